// The MBA exchange format's values, shared by its writer, its reader and the
// DXF converter: the number conversions, the rounding of coordinates, the
// writer state (the file being written and the caches of the state records
// written last) with the primitives that write one line, one hatch line or
// one bare line record, and the line reader of a file.
//
// The file is Windows-1252 text of lines ended by CR LF, one value per line.
// The writer builds the file in memory; the pass that owns it writes it out
// at its end, so that a file that cannot be written is reported and never
// left half written, or hands it on piece by piece to an Mbaabnehmer.
#pragma once

#include "platform/zahlen.h"

#include <QByteArray>
#include <QList>
#include <QString>
#include <cstdint>
#include <stdexcept>
#include <vector>

// A line of an MBA file that does not convert, or a file that ends where
// a line is expected.
class Mbafehler : public std::runtime_error
{
public:
    explicit Mbafehler(const char *was) : std::runtime_error(was) {}
};

// --- Conversions -----------------------------------------------------------

// A real written with "." or "," whatever the program's separator: a line
// with neither converts directly, otherwise the first separator of the other
// kind is taken as the program's. Blanks around the number are allowed.
// Throws Mbafehler for a line that forms no number (the empty one too).
double gleitkommalesen(const QString &text);
// True when the text, read as an integer, is not 0; throws Mbafehler for a
// text that is not an integer.
bool booltextlesen(const QString &text);
// The whole text as an integer (blanks around it allowed, an optional sign,
// decimal digits); throws Mbafehler otherwise.
int64_t ganzzahllesen(const QString &text);
// The first integer of the text: leading blanks skipped, an optional sign,
// the digits, the rest of the line ignored; throws Mbafehler without digits.
int64_t ersteganzzahllesen(const QString &text);

// Round(v × 1000000) / 1000000 and Round(v × 10000) / 10000, halves to even
// through a 64-bit integer; values too large for that stay as they are.
double mbarunden6(double wert);
double mbarunden4(double wert);

// A real in the general form of up to 15 significant digits with the
// program's decimal separator (exponent form such as 1E-5 where shorter).
QString mbarealtext(double wert);
// v / 10000 in fixed-point form with d decimals (0 .. 3) and the point ".";
// empty for any other d.
QString mbafesttext(int64_t v, int d);
// v / 10000 in the shortest form (mbarealtext).
QString mbakurztext(int64_t v);
// v cut to d decimals (0 .. 3): Round(Round(v × 10^d / 10000) / 10^d ×
// 10000); v unchanged for any other d.
int64_t mbaabschneiden(int64_t v, int d);
// The first "," becomes "." on a machine whose separator is the point, the
// first "." becomes "," on one whose separator is the comma.
QString mbatrennerangleichen(QString text);

// --- The writer state --------------------------------------------------------

// Takes the file of a pass piece by piece instead of the pass's keeping it
// whole: each piece holds whole records (the first one the header), handed
// on between two objects.
class Mbaabnehmer
{
public:
    virtual ~Mbaabnehmer() = default;
    virtual void aufnehmen(const QByteArray &stueck) = 0;
};

constexpr int32_t mbafarbestart = -1;
constexpr int8_t mbastiftstart = 127;
constexpr int8_t mbalinienstilstart = 127;

struct TMbaschreiber
{
    QByteArray inhalt;   // the file written so far
    bool offen = false;  // a pass runs: the primitives write
    int32_t letztefarbe = mbafarbestart;
    int8_t letzterstift = mbastiftstart;
    int8_t letzterlinienstil = mbalinienstilstart;
    float letzteschraffurdrehung = 0.0f; // rotation of the last hatch-rotation record
    float schraffurdrehung = 0.0f;       // hatch rotation of the object being written
    int32_t aktuellereintrag = 0;        // the entry being written; messages name it
    // A value that is no finite number was written: 1 an infinity, 2 not a
    // number. The pass then takes the object's records back.
    uint8_t nichtendlich = 0;
    // The object being written: its pen, colour and line style as the
    // primitives take them.
    int16_t objektstift = 0;
    uint32_t objektfarbe = 0;
    // Texts are anchored where the DXF converter expects them (off for an
    // MBA file of its own, which keeps the anchors as the drawing holds them).
    bool dxfanker = true;
    // The DXF converter reads the file: an outline polyline goes as one
    // polygon record, a filled circle keeps its fill and a hatched figure's
    // border is written as an outline of its own instead of a solid fill
    // under the hatch lines (off for an MBA file of its own).
    bool fuerdxf = true;
    // The corner of the current sheet: every coordinate written is taken
    // relative to it (the drawing itself is never moved).
    double versatzx = 0.0;
    double versatzy = 0.0;

    void zuruecksetzen() { *this = TMbaschreiber{}; }
};
extern TMbaschreiber mbaschreiber;

// Opens a new file in memory with the caches at their start values.
void mbaoeffnen();
// The caches back to colour -1, pen 127, line style 127.
void mbastatusruecksetzen();

// One line of the open file: the text in Windows-1252, then CR LF. Nothing
// when no pass runs.
void mbazeile(const QString &text);
void mbaganzzahl(int64_t wert);
// A real as it is (the header's).
void mbareal(double wert);
// A coordinate rounded to 1/1000000 or to 1/10000.
void mbakoordinate6(double wert);
void mbakoordinate4(double wert);

// The state records where they differ from the caches, which then take the
// values: "P" and the pen (0 .. 255), "S" and the style; "C" and the colour
// (always with immer).
void mbastiftundstil(uint8_t stift, int8_t linienstil);
void mbafarbe(uint32_t farbe, bool immer = false);

// One line with its state records: "P" and the pen when it differs from the
// last pen, "S" and the style when it differs from the last style, then "L"
// and the four coordinates rounded to 1/10000. No "C".
void WriteMbaLine(int8_t linienstil, uint8_t stift, double x1, double y1, double x2, double y2);
// One hatch line: "P" (as a signed byte), "S" and "C" where they differ from
// the caches, then "L" and the coordinates rounded to 1/1000000.
void schraffurlinieschreiben(uint8_t stift, uint8_t linienstil, double x1, double y1, double x2, double y2,
                             uint32_t farbe);
// A bare "L" record rounded to 1/1000000, without state records; the caches
// stay.
void streckeschreiben(double x1, double y1, double x2, double y2);

// --- Reading -----------------------------------------------------------------

// The lines of a file: split at LF, one CR before it dropped, decoded from
// Windows-1252. Every read past the last line throws Mbafehler, so that a
// file ending in the middle of a record, or before its end record, ends the
// reading instead of running on.
class Mbazeilen
{
public:
    explicit Mbazeilen(const QByteArray &daten);
    bool amende() const { return naechste_ >= anzahl(); }
    QString zeile();
    double real() { return gleitkommalesen(zeile()); }
    int64_t ganzzahl() { return ganzzahllesen(zeile()); }
    int64_t ersteganzzahl() { return ersteganzzahllesen(zeile()); }
    bool schalter() { return booltextlesen(zeile()); }
    // The low byte of the whole line or of its first number.
    uint8_t byte() { return static_cast<uint8_t>(ganzzahl() & 0xFF); }
    uint8_t erstesbyte() { return static_cast<uint8_t>(ersteganzzahl() & 0xFF); }
    // The line to read next is read again.
    void zurueck()
    {
        if (naechste_ > 0)
            --naechste_;
    }
    qsizetype position() const { return naechste_; }
    // Line i (0-based) without reading it.
    QString zeilean(qsizetype i) const;
    qsizetype anzahl() const { return qsizetype(zeilen_.size()); }

private:
    struct Zeile
    {
        qsizetype anfang, laenge;
    };
    QByteArray daten_;
    std::vector<Zeile> zeilen_; // where each line stands in daten_, without CR LF
    qsizetype naechste_ = 0;
};

// The header of a file, from its version line to "***Daten***".
struct Mbafolie
{
    QString name;
    bool sichtbar = true;
};
struct Mbaebene
{
    QString name;
    bool sichtbar = true;
    double massstab = 0;
    uint8_t anzeige = 0;
    uint8_t folie = 1;
    QList<Mbafolie> folien;
};
struct Mbakopf
{
    QString version;
    int64_t blattbreite = 0, blatthoehe = 0;
    QList<double> stiftbreiten; // pens 1 .. n
    int64_t sichtmodus = 1;
    QList<Mbaebene> ebenen;
    uint8_t aktivefolie = 1;
    uint8_t einheit = 1;
    double einheitenfaktor = 1;
    double massstab = 100;
    // plusminuszeichen, toleranznichthochstellen, tildezeichen,
    // einheitanzeigen, englischdezimal, radiuszeichen, durchmesserbuchstabe,
    // durchmesserzeichen, gradzeichen
    bool schalter[9] = {};
};
// Reads the header behind the signature line "MB". The layer list holds at
// most hoechstensebenen layers of hoechstensfolien sub-layers each; a sub-
// layer's visibility line may be missing. Throws Mbafehler for a line that
// does not convert.
Mbakopf mbakopflesen(Mbazeilen &z, int hoechstensebenen, int hoechstensfolien);
