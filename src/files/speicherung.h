// The save options: what happens to a modified drawing at program exit, the
// backup copy, the automatic save (interval, own folder, deletion of its
// files), the dialog "Speichern" that sets them, and the settings section
// "Speichern" with the DXF export switches and the print values that its
// loader reads as well.
#pragma once

#include <QDialog>
#include <QString>
#include <cstdint>

class QCheckBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QToolButton;
class Radiogruppe;
class Zahlenfeld;

// The record exchanged between the dialog, the start-up and the settings.
struct tspeicheroptionendaten
{
    uint8_t autospeichern = 0;
    int32_t intervall = 0;          // milliseconds
    uint8_t sicherheitskopie = 0;
    uint8_t autosaveloeschen = 0;
    int32_t beendenspeichern = 0;   // 0 .. 2
    int32_t dxfsplinemodus = 0;
    uint8_t dxfschraffur = 0;
    uint8_t dxfhilfslinien = 0;
    uint8_t dxfunsichtbar = 0;
    uint8_t autosaveverzeichnis = 0;
    QString autosavepfad;
    uint8_t bogen360 = 0;
    bool operator==(const tspeicheroptionendaten &) const = default;
};

// Values that the section's loader sets and that have no other home yet: the
// print values of section "Drucken" and the visibility of the export command
// "Plan..." (the texture limit is the renderer's: bildaufbau.texturgrenze;
// the DXF export switches are the kernel's exportschalter).
struct TSpeicherwerte
{
    uint8_t planexport = 0;       // "E&xportieren als" / "Plan..." shown
    int32_t druckmethode = 0;     // "Funktion"
    int32_t segmentgroesse = 1;   // "Segmente", 0 .. 2
    uint8_t pdfoptimieren = 0;
    uint8_t stretch0 = 0;
    uint8_t stretch1 = 0;
};
extern TSpeicherwerte speicherwerte;

// Reads section "Speichern" into the record and sets the "PLA-Export" and
// "Drucken" values. False without a settings path; a value that must be an
// integer and is not throws Konvertierungsfehler, and nothing is set.
bool speicheroptionenladen(tspeicheroptionendaten &daten);
// Writes the twelve keys of "Speichern". False without a settings path; a
// failed write is reported by the settings file and still gives true.
bool speicheroptionenspeichern(const tspeicheroptionendaten &daten);
// Writes section "Drucken" from the print values (speicherwerte,
// bildaufbau.texturgrenze, darstellbarkeit.keinehilfslinien and .keinemarker);
// "Stretch0" and "stretch1" as they stand. False without a settings path or
// when the file could not be written.
bool druckeinstellungenspeichern();
// The start-up's use of a loaded record: every field to its program value.
void speicheroptionenuebernehmen(const tspeicheroptionendaten &daten);
// Restarts the autosave clock (global.letztespeicherung).
void autospeicheruhrneustarten();

// "Speichern": the dialog of the save options.
class TSpeicherung : public QDialog
{
    Q_OBJECT
public:
    explicit TSpeicherung(QWidget *eltern = nullptr);

    Radiogruppe *RadioGroup1;   // "bei Programmende"
    QPushButton *Button1;       // "&OK"
    QPushButton *Button2;       // "A&bbrechen"
    QPushButton *Button3;       // "&Hilfe"
    QCheckBox *CheckBox1;       // "aktiv"
    Zahlenfeld *edit1;          // minutes
    QCheckBox *CheckBox5;       // "In abweichendem Verzeichnis speichern"
    QLineEdit *Edit2;           // the folder, read-only
    QToolButton *SpeedButton1;  // browse
    QCheckBox *CheckBox3;       // "Autosavedatei beim Schließen löschen"
    QCheckBox *CheckBox2;       // "Sicherheitskopie anlegen"

    void FormShow();
    void CheckBox1Click();
    void CheckBox5Click();
    void SpeedButton1Click();
    void Edit2Change();
    void Edit1Exit();
    void Button1Click();
    void Button2Click();

    // Every closing sets global.mausstopp.
    void done(int ergebnis) override;

protected:
    void showEvent(QShowEvent *ereignis) override;

private:
    bool kuerzen_ = false; // Edit2 is being given the shortened folder
};

// Title of the folder dialog (two blanks before "Speichern").
inline const char *const autosaveordnertitel = "Verzeichnis für automatisches  Speichern";
