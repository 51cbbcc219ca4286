// The hatch editor "Schraffuren" and its name entry "Neue Schraffur". The
// editor lists the patterns of the standard hatch folder, shows the six line
// families of the chosen pattern on six tabs with a preview, creates, copies
// and deletes patterns, changes the installation's hatch code and, on OK,
// gives the pattern to the selected figures. It owns the shared pattern
// (schraffurobjektholen) the information dialogs borrow.
#pragma once

#include <QDialog>
#include <QString>
#include <cstdint>

#include "platform/feld.h"
#include "styles/schraffurmuster.h"

class QCheckBox;
class QComboBox;
class QGroupBox;
class QLineEdit;
class QListWidget;
class QPushButton;
class QTabBar;
class QWidget;
class TFSpinEdit;
class TMBSchraffur;

// The program-wide state of the editor besides the shared pattern.
struct TSchraffurdialogzustand
{
    uint8_t neueschraffur = 0;   // a new pattern was written and OK has not confirmed it yet
    QString neueschraffurname;   // that pattern's name
    uint8_t listegefuellt = 0;   // the first showing filled the pattern list
};
extern TSchraffurdialogzustand schraffurdialogzustand;

// "Neue Schraffur": asks for the name of a new pattern; the line-style
// dialog borrows it for renaming. OK cleans the typed name into a file name.
class Tschraffur_name : public QDialog
{
public:
    explicit Tschraffur_name(QWidget *besitzer = nullptr);

    void FormShow();
    // OK: the cleaned name back into the field, then the dialog closes with OK.
    void Button1Click();

    QLineEdit *schraffurname_neu;
    QPushButton *Button1, *Button2; // "&OK", "Abbrechen"
    bool fokussieren = false;       // focus the name field when shown

protected:
    void showEvent(QShowEvent *ereignis) override;
};

class Tschraffur_dlg : public QDialog
{
public:
    explicit Tschraffur_dlg(QWidget *besitzer = nullptr);
    ~Tschraffur_dlg() override;

    // Handlers under their form names.
    void FormCreate();
    void FormShow();
    void bezeichnung_comboClick();
    void bezeichnung_comboChange();
    void TabControl1Change(int neu);
    void Linie1Click(); // every line box, spacing field, "Art" and "Stift" list and the direction
    void CheckBox1Click();
    void KombinationClick();
    void speichern_buttonClick();
    void Button1Click();
    void loeschen_buttonClick();
    void ok_buttonClick();
    void abbrechen_buttonClick(); // also Escape and the window's close box
    void hilfe_buttonClick();
    void Edit1Change();
    void Button2Click();

    // Family f (1..6) of the shared pattern into the controls, enabled or
    // not, then the preview.
    void schraffurmusterzeigen(int f, bool freigeben);
    // The controls into family f of the shared pattern (0 is taken as 1).
    void schraffurmusterlesen(int f);

    // The preview's picture as last drawn (161 x 161 pixels).
    const QImage &vorschaubild() const;

    QComboBox *bezeichnung_combo;
    QTabBar *TabControl1;
    QComboBox *richtung_combo;
    Feld<QCheckBox *, 5> Linie;        // "Linie 1" .. "Linie 5"
    Feld<TFSpinEdit *, 5> abstand;     // "Abstand" in mm
    Feld<QComboBox *, 5> Art;          // line styles with pictures
    Feld<QComboBox *, 5> Stiftdicke;   // pens
    QCheckBox *CheckBox1;              // "Linienabstände maßstabsabhängig"
    QGroupBox *Vorschau;
    QWidget *vorschau_paintbox;
    QCheckBox *Kombination;            // "Muster kombiniert darstellen"
    QPushButton *speichern_button, *Button1, *loeschen_button;
    QPushButton *ok_button, *abbrechen_button, *hilfe_button;
    QLineEdit *Edit1;                  // "Individueller Schraffurcode:"
    QPushButton *Button2;              // "Ändern"
    QCheckBox *CheckBox2;              // "Mit Schraffur" (hidden unless figures are selected)
    QListWidget *FileListBox1;         // hidden: the .zsc files of the standard folder

    int familie = 1;           // the family shown
    bool unterdrueckt = false; // the controls are being filled
    int standardposition = 0;  // list position of the default pattern
    double planteilmassstab = 0.0;

    void reject() override;

private:
    void vorschauzeichnen();
    void neueschraffur(bool ruecksetzen);
    void artlistenfuellen();
    QImage *vorschau_;
};

// The start-up forms; null before they are created.
Tschraffur_dlg *schraffurdialog();
Tschraffur_name *schraffurnamedialog();

// Fills the editor's pattern list from the standard folder and loads the
// default pattern (section "Schraffuren", key "Standard" of the settings).
void schraffurlistefuellen(Tschraffur_dlg &dialog);
// Tells the user when the name has a pattern file that does not read
// (damaged or cut short), naming the file; nothing for a missing file.
void schraffurbeschaedigtmelden(const QString &name);
// Draws the pattern into the editor's preview.
void schraffurvorschauzeichnen(Tschraffur_dlg &dialog, const TMBSchraffur &muster);
// Multiplies every spacing of the shared pattern by the factor (0 or less: 1).
void schraffurabstaendeskalieren(double faktor);

// Shows the hatch editor modally. True when it closed with OK; the chosen
// pattern is then the shared pattern, its name in gewaehlteschraffur(). An
// information dialog loads its figure's pattern into the shared pattern
// (schraffurobjektholen, schraffurladen) before and sets infodialogaktiv, so
// that OK assigns nothing to the selection.
bool schraffurdialogzeigen();

// "Sch&raffuren..." (options menu) and a double click on the hatch list:
// the editor, modally; in context-help mode help topic 528 instead.
void Schraffur1Click();
void schraffurlistboxDblClick();
