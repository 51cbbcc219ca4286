// The dialog "Im- und Export": the switches of the DXF and DWG import, the
// form in which a copy goes to the clipboard and what the DXF export writes.
// Showing it puts every switch into its control; OK takes them back and
// stores the clipboard form in the settings file. The export switches are
// those of the save options and are stored only with them.
#pragma once

#include <QDialog>

class QCheckBox;
class QGroupBox;
class QPushButton;
class Radiogruppe;

class Tdxfoptionen : public QDialog
{
public:
    explicit Tdxfoptionen(QWidget *besitzer = nullptr);

    QGroupBox *GroupBox1;     // "DXF/DWG-Import"
    QCheckBox *CheckBox1;     // "Cliprahmen ignorieren"
    QCheckBox *CheckBox2;     // "Z-Koordinaten nicht filtern"
    QCheckBox *CheckBox4;     // "Y- und Z-Achse tauschen"
    QCheckBox *CheckBox3;     // "Blockweise importieren"
    QCheckBox *CheckBox5;     // "Punkte importieren"
    QGroupBox *GroupBox2;     // "MBA-Import", never shown
    QCheckBox *CheckBox6;     // "Importdialog beim  Programmstart"
    Radiogruppe *RadioGroup1; // "Export in die Zwischenablage"
    QGroupBox *GroupBox3;     // "DXF Export"
    QCheckBox *CheckBox7;     // "Mit Hilfslinien exportieren"
    QCheckBox *CheckBox8;     // "Mit Schraffuren exportieren"
    QCheckBox *CheckBox9;     // "Mit ausgeblendeten  Objekten exportieren"
    Radiogruppe *RadioGroup2; // "Splines && Bézierkurven"
    QCheckBox *CheckBox10;    // "Bögen mit hoher Auflösung exportieren"
    QPushButton *Button1;     // "&OK"
    QPushButton *Button2;     // "A&bbrechen"
    QPushButton *Button4;     // "&Hilfe"

    // Every control takes the state of its switch.
    void FormShow();
    // "Y- und Z-Achse tauschen" on ticks "Z-Koordinaten nicht filtern" too;
    // both switches follow their boxes at OK.
    void CheckBox4Click();
    // Every switch takes the state of its control; the clipboard form is stored.
    void Button1Click();
    // Help topic 547.
    void Button4Click();

protected:
    void showEvent(QShowEvent *ereignis) override;
};
