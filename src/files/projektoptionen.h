// The drawing options: sheet format, scale and unit of measure of the
// drawing (or, in sheet mode, size and name of one sheet), the dialog
// "Zeichnungsoptionen" that sets them on the program-wide values, and their
// defaults in the settings section "Projektoptionen".
#pragma once

#include <QDialog>
#include <QString>
#include <array>
#include <cstdint>
#include <optional>

class Druckerzugang;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;
class QToolButton;
class Radiogruppe;
class Zahlenfeld;

// The defaults exchanged between the start-up and the settings.
struct tprojektoptionendaten
{
    int16_t blattbreite = 0;   // mm
    int16_t blatthoehe = 0;
    uint8_t einheit = 0;
    QString einheitenname;
    double einheitenfaktor = 0.0;
    double massstab = 0.0;
    bool operator==(const tprojektoptionendaten &) const = default;
};

// One unit of "Maßeinheiten in", in list order (Yard before Feet).
struct Masseinheit
{
    const char *beschriftung; // item and unit label text
    uint8_t einheit;          // code in global.einheit
    double faktor;
    const char *name;         // einheitenname
};
extern const std::array<Masseinheit, 8> masseinheiten;
// The list index of a unit code; -1 when there is none.
int masseinheitindex(uint8_t einheit);

// Reads the six keys of "Projektoptionen" into the record, the printer named
// under "Druckereinstellungen" / "Aktiver Drucker)" and the five main-window
// values of the section. False without a settings path; a width, height or
// unit that is not a whole number throws Konvertierungsfehler.
bool projektoptionenladen(tprojektoptionendaten &daten);
// Writes the six keys of the dialog. False without a settings path.
bool projektoptionenspeichern(const tprojektoptionendaten &daten);
// The start-up's part: loads the defaults and applies them (a section that
// does not convert is ignored), matches the printer and applies the
// fallbacks for missing values. False without a settings path.
bool projektoptionenstarten();

// "Zeichnungsoptionen" / "Blattoptionen".
class TProjektoptionen : public QDialog
{
    Q_OBJECT
public:
    // The printer is asked for its page size; the current printer by default.
    explicit TProjektoptionen(QWidget *eltern = nullptr);
    TProjektoptionen(Druckerzugang &drucker, QWidget *eltern = nullptr);

    // Sheet formats, A5 .. A0 portrait and landscape in list order.
    std::array<QRadioButton *, 12> formatknoepfe{};
    QRadioButton *RadioButton13; // "vom Drucker vorgegeben"
    QPushButton *Button5;        // "Drucker einrichten..."
    QRadioButton *RadioButton14; // "beliebiges Format"
    Zahlenfeld *edit2;           // width
    QLabel *Label4;
    QToolButton *SpeedButton31;  // "Proportionen erhalten"
    Zahlenfeld *edit3;           // height
    QLabel *Label5;
    QPushButton *Button1;        // "&OK"
    QPushButton *Button2;        // "A&bbrechen"
    QPushButton *Button4;        // "&Hilfe"
    QPushButton *Button3;        // "als &Standard", hidden
    QGroupBox *GroupBox2;        // "Maßstab"
    std::array<QRadioButton *, 11> massstabknoepfe{};
    QRadioButton *RadioButton4;  // "beliebiger Maßstab"
    Zahlenfeld *edit1;           // 1:n
    QGroupBox *GroupBox3;        // "Name", sheet mode only
    QLineEdit *Edit4;
    Radiogruppe *RadioGroup1;    // "Maßeinheiten in"

    void FormShow();
    void formatklick(int index);
    void RadioButton13Click();
    void RadioButton14Click();
    void Button5Click();
    void massstabklick(int index);
    void RadioButton4Click();
    void Edit1Change();
    void Edit1Exit();
    void RadioGroup1Click();
    void Button1Click();
    void Button2Click();
    void Button3Click();

    // OK gives 1; Abbrechen, Esc and the close box give 2.
    void done(int ergebnis) override;

protected:
    void showEvent(QShowEvent *ereignis) override;

private:
    void aufbauen();
    void groesseanzeigen();
    void feldbetreten(bool breite);
    void feldgeaendert(bool breite);
    void feldverlassen(bool breite);
    bool proportional() const;
    std::optional<std::pair<int32_t, int32_t>> druckerblatt() const;
    void schliessen();
    void massstabanwenden(double alt);

    Druckerzugang &drucker_;
    bool ok_ = false;
    bool breiteaktiv_ = false;
    bool hoeheaktiv_ = false;
    double verhaeltnis_ = 0.0;
    // Taken when shown, restored on Abbrechen.
    struct Schnappschuss
    {
        uint8_t einheit = 0;
        double einheitenfaktor = 0.0;
        QString einheitenname;
        double massstab = 0.0;
        int16_t blattbreite = 0;
        int16_t blatthoehe = 0;
    } alt_;
};

// The twelve ISO formats of the format buttons, width × height in mm.
struct Blattformat
{
    const char *name;
    const char *text;
    int32_t breite;
    int32_t hoehe;
};
extern const std::array<Blattformat, 12> blattformate;
