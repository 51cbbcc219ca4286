// The dimension style dialog: shows and edits the current dimension settings
// (settings mode), applies the controls the user touched to the selected
// dimensions in one undo step (settings mode with a selection), or shows and
// writes back one picked dimension's own values (information mode). It also
// saves and loads the dialog's state as named profiles.
#pragma once

#include <QDialog>
#include <array>
#include <cstdint>

#include "kernel/bemassung/bemassung.h"
#include "measure/vermassungsprofil.h"

class QButtonGroup;
class QCheckBox;
class QComboBox;
class QFrame;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;
class QTabWidget;
class TFSpinEdit;

// State of the dialog unit that outlives one showing.
struct TVermassungszustand
{
    uint8_t einstellungsmodus = 1;   // 1 settings mode, 0 information mode
    uint8_t winkelmodus = 1;         // the angle group is shown
    uint8_t altemasstextlage = 0;    // the three settings as they were at show time
    uint8_t altesmasslinienende = 0;
    uint8_t alteplatzmangelrechts = 0;
    int32_t vermassungsobjekt = 0;   // the picked entry at show time
    uint8_t undokopiegemacht = 0;    // this showing took its undo snapshot
    uint8_t masstextautomatisch = 0; // only while a transfer places figures automatically
    uint8_t profilanwenden = 0;      // a profile becomes the current settings even with a selection
    // The picked dimension's colour, sub-layer and dimension-line pen, left
    // by the information opener.
    uint32_t infofarbe = 0;
    uint8_t infofolie = 1;
    uint8_t infostift = 3;
};
extern TVermassungszustand vermassungszustand;

// How a caller applies a profile without the user seeing the dialog.
struct Tprofilanwendung
{
    int links = -1000;       // left edge the form is moved to (a macro uses -3000)
    bool alsvorgabe = false; // profilanwenden: the current settings even with a selection
};

class TVermassung : public QDialog
{
public:
    explicit TVermassung(QWidget *besitzer = nullptr);

    QTabWidget *PageControl1;
    std::array<QRadioButton *, 14> RadioButton{}; // 1..13
    std::array<QCheckBox *, 26> CheckBox{};       // 1..25
    QButtonGroup *begrenzungsgruppe, *lagegruppe, *formatgruppe;
    TFSpinEdit *edit1, *edit2, *edit3, *edit4, *edit5, *mastexthoehe, *toleranztexthoehe;
    TFSpinEdit *FSpinEdit1, *FSpinEdit2, *FSpinEdit3, *FSpinEdit4;
    TFSpinEdit *HorVerschiebung_edit, *VertVerschiebung_edit;
    QLineEdit *Edit6, *Edit7, *Edit8, *Edit9, *Edit10;
    QComboBox *ComboBox1, *ComboBox3, *Combobox4, *ComboBox6, *ComboBox7, *ComboBox2, *EbenenBox;
    QGroupBox *RadioGroup2, *Kotengroupbox, *Winkel_groupBox, *Eigenschaften_groupbox;
    QButtonGroup *kotengruppe;
    QFrame *Shape1, *Shape2, *Shape3;
    QLabel *Label25, *Label46;
    // The unit labels after the two manual-position fields.
    std::array<QLabel *, 2> positionseinheiten{};
    QPushButton *Button1, *Button2, *Button4, *Button5, *SpeedButton2, *Speicherbutton;
    QPushButton *Button6, *Button7; // "Laden...", "Speichern..." with file dialogs

    // The colours of the three colour fields.
    uint32_t farbe1 = 0, farbe2 = 0, farbe3 = 0xFFFFFF;
    // Gives a colour field (Shape1, Shape2, Shape3) its colour.
    void farbesetzen(QFrame *feld, uint32_t farbe);

    void FormShow();
    void Button1Click();   // OK
    void Button2Click();   // cancel
    void Button5Click();   // "&Übertragen"
    void Button4Click();   // help
    void SpeedButton2Click(); // deletes the picked dimension
    void einstellungenuebernehmen();
    // EbenenBox takes the sub-layers of the active layer.
    void unterebenenboxfuellen();

    // Profiles: the dialog's control states as a profile and back.
    Tmassprofil profilbilden() const;
    void profilsetzen(const Tmassprofil &profil);
    // Write / read a profile file; a failure shows a German message and
    // returns false (reading then changes no control).
    bool speichern(const QString &pfad);
    bool laden(const QString &pfad);
    void ComboBox2Click();
    void ComboBox2Change();
    void SpeicherbuttonClick();
    void Button7Click(); // save to a chosen file
    void Button6Click(); // load a chosen file
    // Applies a profile file as if it were loaded into the dialog in settings
    // mode and confirmed with OK: with a selection to the selected dimensions
    // only (unless art.alsvorgabe), without one as the current settings that
    // go to the settings file. The form runs its showing without appearing
    // on the screen and is hidden again. False when the file does not exist
    // or could not be loaded.
    bool profilanwenden(const QString &pfad, const Tprofilanwendung &art = {});

    // RadioGroup2's chosen item, -1 none.
    int radiogroup2index() const;
    void radiogroup2setzen(int index);
    // Whether a number or tolerance field is undetermined (silver text).
    static bool silbern(const QWidget *feld);
    static void silbernsetzen(QWidget *feld, bool an);

protected:
    void showEvent(QShowEvent *ereignis) override;
    bool eventFilter(QObject *objekt, QEvent *ereignis) override;
    void done(int ergebnis) override;

private:
    bool objektmodus() const;
    void formatklick();
    void manuellklick();
    void anwenden();
    void dimensionschreiben();
    void profilgeladen();
    void profillistemelden();

    bool gezeigt_ = false;
    // The current dimension settings as they were when the information mode
    // was shown: closing it without OK gives them back whole.
    TMassvorgaben vorgabengezeigt_;
};
