// The run-time dialog of a macro: one form "Makrodialog" that BEGINDIALOG
// creates and the element commands fill, its element tables numbered per
// kind from 1 in creation order, the open frame and panel, and the waits of
// ENDDIALOG and of the live dialog loop. The tables hold guarded references:
// an element that is gone (its dialog freed) is never reached, and the tables
// are emptied when the dialog is freed.
#pragma once

#include <QPointer>
#include <QString>
#include <array>
#include <cstdint>
#include <vector>

class QDialog;
class QWidget;

// The kinds of elements, each with a table of its own.
enum class Dialogelement : uint8_t {
    label,
    button,
    livebutton,
    frame,
    panel,
    radiobutton,
    checkbox,
    edit,
    spinedit,
    varnikedit,
    stringgrid,
    combobox,
    listbox,
    radiogroup,
    image,
    imagebutton,
    paintbox,
    anzahl,
};
constexpr int dialogelementarten = int(Dialogelement::anzahl);

// The size of a kind's table: 1000 labels, 200 radio buttons, 100 of the rest.
int32_t elementtabellengroesse(Dialogelement art);
// The kind of a kind word (compared in lower case); false for an unknown one.
bool elementartlesen(const QString &wort, Dialogelement &art);

struct TMakrodialog
{
    QPointer<QDialog> makrodialog;  // the form, or none
    uint8_t dialogoffen = 0;        // from BEGINDIALOG until the form is freed
    uint8_t livedialogaktiv = 0;    // a live dialog loop runs
    uint8_t imrahmen = 0, impanel = 0, panelimrahmen = 0;
    QString elementart;             // kind word of the last element that records it
    uint8_t knopfvorgabe = 0;       // button number set by an image list box click
    // Counts and tables per kind; element n of a kind is entry n - 1. A slot
    // may be empty: the number HELPBUTTON used up among the buttons.
    std::array<int32_t, dialogelementarten> anzahl{};
    std::array<std::vector<QPointer<QWidget>>, dialogelementarten> elemente;
    // The counts the last dialog of the run reached, kept when it is freed
    // (the editor shows them after the run).
    std::array<int32_t, dialogelementarten> genutzt{};
    QString hilfedatei;
    int16_t spinnachkomma = 3;      // decimals of every new spin edit
    double spinschritt = 1.0;       // its increment
    QString feldtextvorher;         // text of the field that gained the focus

    // Frees the form (with its elements) and resets the dialog state.
    void zuruecksetzen();
};
extern TMakrodialog makrodialog;

// Frees the dialog form with all its elements: the tables are emptied, the
// dialog, live loop, frame and panel flags cleared.
void makrodialogfreigeben();

// The element n of the kind in the current dialog, or null when it does not
// exist (out of range, used up by HELPBUTTON, freed, or no dialog).
QWidget *dialogelement(Dialogelement art, int32_t n);

// The elements of the kind the run's dialog has used: the count of the
// open dialog, else what the last dialog of the run reached.
int32_t elementegenutzt(Dialogelement art);

// The container new elements go into: the current frame, else the current
// panel, else the dialog form.
QWidget *dialogcontainer();

// Counts the next element of the kind and enters it; false (nothing
// entered, the widget deleted) when the kind's table is full.
bool elementeintragen(Dialogelement art, QWidget *element);

// The font rule: the element's own font, black text; "Arial" 9 points bold
// while a built-in tool macro runs.
void elementschrift(QWidget *element);

// The button handler (psbuttonClick): the pressed button's number (or
// knopfvorgabe), the image button's, the last checked radio button and the
// value of every edit, spin edit, check box, combo box, list box and radio
// group into the result variables; then the dialog hides.
void psbuttonClick(QWidget *sender);

// Sets a result variable (created at the end when missing).
void ergebnisvariablesetzen(const QString &name, const QString &wert);

// Waits about a millisecond while window messages are processed.
void dialogpause();
// Shows the form (on top, not modal) and waits until it is hidden or the run
// is stopped; false when the run was stopped meanwhile.
bool dialogzeigenundwarten();

// While a live dialog is shown it stays on top, and a modal box or form of
// the macro (ALERT, INFO, QUESTION, INFOBOX, INPUT) would open behind it:
// for as long as an instance lives, the live dialog is a normal window,
// afterwards on top again. It stays shown all the while. Without a live
// dialog nothing changes.
class Livedialogunten
{
public:
    Livedialogunten();
    ~Livedialogunten();
    Livedialogunten(const Livedialogunten &) = delete;
    Livedialogunten &operator=(const Livedialogunten &) = delete;

private:
    QPointer<QDialog> form_;
};

// The number text of a numeric field (formatiereZahl): the separator made
// the locale's, an empty text "0", the number with 0 to 3 decimals and a
// decimal comma; other decimals give the empty text. Throws
// Konvertierungsfehler for a text that is no number.
QString formatiereZahl(const QString &text, int nachkomma);
