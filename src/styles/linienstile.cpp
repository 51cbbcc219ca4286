/*
 * Manages the line styles: it maps style numbers to kinds and table slots, interprets and edits
 * the symbol bits of a pattern section, and moves the user's patterns between the program tables
 * and their files. A pattern set carries them: it is copied from the tables, changed by a reader
 * and copied back. At the start linienmusterinitialisieren fills the tables with start values,
 * applies Linien.ini and then standard.zlm. The choice of offered styles goes its own way:
 * Linien2.dat fills flags, and angebotenelistebilden turns them into the list that
 * angebotenerlinienstil reads.
 */
#include "styles/linienstile.h"

#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <QStringList>

#include <algorithm>
#include <cmath>
#include <utility>

#include "kernel/speicher/global.h"
#include "kernel/speicher/inicontrol.h"
#include "kernel/speicher/objektspeicher.h"
#include "platform/codepage.h"
#include "platform/inidatei.h"
#include "platform/meldung.h"
#include "platform/ordner.h"
#include "platform/runden.h"
#include "platform/zahlen.h"
#include "platform/zustandsanmeldung.h"
#include "platform/dateiersetzen.h"

TLinienstile linienstile;
static const Zustandsanmeldung linienstileanmeldung(linienstile);

namespace {

const QString standardzlmname = QStringLiteral("standard.zlm");
const QString linien2name = QStringLiteral("Linien2.dat");
const QString linienininame = QStringLiteral("Linien.ini");

// One signature line, 20 blocks of 15 lines for the complex patterns, 20 blocks of 15 for the
// simple ones and 20 DXF lines: 1 + 300 + 300 + 20 = 621. The assertion below stops the build when
// one of these numbers changes without the others.
constexpr int zlmzeilen = 621;
// Both kinds of block have three leading lines and 12 section or segment lines.
constexpr int zlmblock = 15;                  // lines per pattern
constexpr int zlmeinfachanfang = 1 + linienmusteranzahl * zlmblock;      // 301 lines before the simple patterns
constexpr int zlmdxfanfang = zlmeinfachanfang + linienmusteranzahl * zlmblock; // 601 lines before the DXF types
static_assert(zlmdxfanfang + linienmusteranzahl == zlmzeilen);

// Style files are small; anything beyond this is no style file.
constexpr qint64 stildateimaximum = 16 * 1024 * 1024;

constexpr double segmentlaengemaximum = 100.0; // mm, the dialog's range
constexpr float abschnittlaengeminimum = 0.01f;
constexpr float abschnittlaengemaximum = 10.0f;

// The standard dashes of slots 2..9: number of segments and their lengths in pen widths.
struct Standardstrich
{
    double summe;
    int anzahl;
    double laengen[6];
};
constexpr Standardstrich standardstriche[8] = {
    {14, 2, {8, 6}},
    {7, 2, {4, 3}},
    {4, 2, {0, 4}},
    {21, 2, {12, 9}},
    {11, 4, {4, 3, 1, 3}},
    {21, 4, {8, 6, 1, 6}},
    {24, 6, {4, 6, 1, 6, 1, 6}},
    {35, 6, {8, 9, 1, 9, 1, 9}}, // the elements add up to 37; the total is kept as given
};

// Reads an 8-bit text file into lines (CR LF or LF; a final line end makes no
// empty last line). False when it cannot be read or is too large.
bool textdateilesen(const QString &dateiname, QStringList &zeilen)
{
    QFile datei(dateiname);
    if (!datei.open(QIODevice::ReadOnly))
        return false;
    // Checked before readAll, so that an oversized file is never loaded into memory.
    if (datei.size() > stildateimaximum)
        return false;
    const QByteArray inhalt = datei.readAll();
    // A read that breaks off still returns the bytes it got; only the error state tells that they
    // are incomplete.
    if (datei.error() != QFileDevice::NoError)
        return false;
    zeilen = cp1252zutext(inhalt).split(QLatin1Char('\n'));
    // Splitting "a\nb\n" gives "a", "b" and an empty third part. That part has to go, because the
    // readers compare the number of lines with fixed limits.
    if (inhalt.endsWith('\n'))
        zeilen.removeLast();
    for (QString &zeile : zeilen)
        if (zeile.endsWith(QLatin1Char('\r')))
            zeile.chop(1);
    return true;
}

// Writes lines with CR LF in Windows-1252 through a temporary file renamed over
// the target, so that a failed write keeps the old file.
bool textdateischreiben(const QString &dateiname, const QStringList &zeilen)
{
    QByteArray inhalt;
    for (const QString &zeile : zeilen) {
        inhalt += textzucp1252(zeile);
        inhalt += "\r\n";
    }
    QSaveFile datei(dateiname);
    if (!datei.open(QIODevice::WriteOnly))
        return false;
    // A short write counts as a failure. Cancelling discards the temporary file, and the target
    // keeps its old content.
    if (datei.write(inhalt) != inhalt.size()) {
        datei.cancelWriting();
        return false;
    }
    return dateiabschliessen(datei);
}

void schreibfehlermelden(const QString &dateiname)
{
    meldungzeigen(QStringLiteral("Die Datei \"%1\" konnte nicht gespeichert werden.").arg(dateiname),
                  Meldungsart::Fehler);
}

// A name on one line of a file: line breaks would shift every line after it.
QString einzeilig(QString text)
{
    text.replace(QLatin1Char('\r'), QLatin1Char(' '));
    text.replace(QLatin1Char('\n'), QLatin1Char(' '));
    return text;
}

// The shortest general notation that reads back as the same single value.
QString kurzezahl(float wert)
{
    // Tries one digit more each time until the text reads back as the same float: 1.25 gives "1",
    // "1.2" and then "1.25". Nine digits are enough for any finite float. The decimal separator is
    // exchanged after the loop, since toFloat expects a point.
    QString text;
    for (int stellen = 1; stellen <= 9; ++stellen) {
        text = QString::number(static_cast<double>(wert), 'g', stellen);
        if (text.toFloat() == wert)
            break;
    }
    text.replace(QLatin1Char('e'), QLatin1Char('E'));
    text.replace(QLatin1Char('.'), dezimaltrenner());
    return text;
}

// Writes wert only on success, so a caller's variable keeps its value when the text is no number,
// or is infinite or NaN.
bool endlichezahllesen(const QString &text, double &wert)
{
    double gelesen = 0.0;
    if (!zahllesen(text, gelesen) || !std::isfinite(gelesen))
        return false;
    wert = gelesen;
    return true;
}

// The user's copy of a style file, else the shipped one; empty when neither exists.
QString stildateisuchen(const Stilordner &ordner, const QString &name)
{
    if (!ordner.daten.isEmpty()) {
        const QString pfad = dateiimordnersuchen(ordner.daten, name);
        if (!pfad.isEmpty() && QFileInfo(pfad).isFile())
            return pfad;
    }
    if (!ordner.programm.isEmpty()) {
        const QString pfad = dateiimordnersuchen(ordner.programm, name);
        if (!pfad.isEmpty() && QFileInfo(pfad).isFile())
            return pfad;
    }
    return QString();
}

// Shows a fallback message unless this file was reported before in this run.
void einmalmelden(bool &gemeldet, const QString &text)
{
    if (gemeldet)
        return;
    gemeldet = true;
    meldungzeigen(text, Meldungsart::Warnung);
}

} // namespace

// ---------------------------------------------------------------- start values

Feld<float, linienmusteranzahl> abschnittlaengevorgabe()
{
    Feld<float, linienmusteranzahl> feld;
    for (int n = 1; n <= linienmusteranzahl; ++n)
        feld[n] = 1.0f;
    return feld;
}

// In each slot, element 1 is the total length and element 2 the number of segments. Slots 2 to 9
// take the standard dashes. From slot 12 on come the simple patterns, each with six segments of
// 2.0 and so a total of 12. Slots 1, 10 and 11 are not set here.
Feld<Feld<double, 2>, strichslotanzahl> strichsummenvorgabe()
{
    Feld<Feld<double, 2>, strichslotanzahl> summen;
    for (int i = 0; i < 8; ++i) {
        summen[i + 2][1] = standardstriche[i].summe;
        summen[i + 2][2] = standardstriche[i].anzahl;
    }
    for (int slot = 12; slot <= strichslotanzahl; ++slot) {
        summen[slot][1] = 12.0;
        summen[slot][2] = 6.0;
    }
    return summen;
}

// Has to match strichsummenvorgabe: the same slots are filled, with as many lengths as the count
// given there. The positions behind the count are left alone.
Feld<Feld<double, strichsegmentanzahl>, strichslotanzahl> strichlaengenvorgabe()
{
    Feld<Feld<double, strichsegmentanzahl>, strichslotanzahl> laengen;
    for (int i = 0; i < 8; ++i)
        for (int k = 0; k < standardstriche[i].anzahl; ++k)
            laengen[i + 2][k + 1] = standardstriche[i].laengen[k];
    for (int slot = 12; slot <= strichslotanzahl; ++slot)
        for (int k = 1; k <= 6; ++k)
            laengen[slot][k] = 2.0;
    return laengen;
}

std::array<uint8_t, linienstillistenlaenge> alleangeboten()
{
    std::array<uint8_t, linienstillistenlaenge> liste{};
    liste.fill(1);
    return liste;
}

// ---------------------------------------------------------------- numbering

Linienstilart linienstilart(int16_t stil)
{
    if (stil == 1)
        return Linienstilart::Durchgehend;
    if ((stil >= 2 && stil <= 9) || (stil >= 70 && stil <= 90))
        return Linienstilart::Strichmuster;
    if (stil == 10 || stil == 41 || stil == 42)
        return Linienstilart::Freihand;
    if (stil == 11)
        return Linienstilart::Punktreihe;
    if (stil >= 12 && stil <= 31)
        return Linienstilart::Komplexmuster;
    if (stil >= 50 && stil <= 69)
        return Linienstilart::Hilfslinie;
    if (stil >= 91 && stil <= 124)
        return Linienstilart::Symbolmuster;
    return Linienstilart::Keine;
}

// Gives the slot in strichsummen and strichlaengen: styles 2 to 9 keep their number, 70 gives 11,
// 71 gives 12 and 90 gives 31. 0 means that the style has no dash slot. Slot 10 is reached by no
// style.
int strichtabellenindex(int16_t stil)
{
    if (stil >= 2 && stil <= 9)
        return stil;
    if (stil >= 70 && stil <= 90)
        return stil - 59;
    return 0;
}

// The count is stored as a double and can come from a file, so it is checked here before it
// becomes an integer. NaN, zero and negative values give 0, and large ones stop at the array
// length; the result can therefore serve as the upper bound of a loop over the slot's segments.
int strichsegmente(int slot)
{
    if (slot < 1 || slot > strichslotanzahl)
        return 0;
    const double anzahl = linienstile.strichsummen[slot][2];
    if (!std::isfinite(anzahl) || anzahl <= 0.0)
        return 0;
    if (anzahl >= strichsegmentanzahl)
        return strichsegmentanzahl;
    return static_cast<int>(runden(anzahl));
}

int komplexmusternummer(int16_t stil)
{
    return stil >= 12 && stil <= 31 ? stil - 11 : 0;
}

// Simple pattern n belongs to style n + 70 and lies in slot n + 11: style 71 is pattern 1 in slot
// 12. This must agree with strichtabellenindex and with the slots used by mustersatzfelder.
int einfachesmusternummer(int16_t stil)
{
    return stil >= 71 && stil <= 90 ? stil - 70 : 0;
}

int symbolmusternummer(int16_t stil)
{
    return stil >= 91 && stil <= 124 ? stil - 90 : 0;
}

const std::array<std::array<uint16_t, strichsegmentanzahl>, symbolmusteranzahl> symbollinienmuster = {{
    {0x0003, 0x0001, 0x0001, 0x0001, 0x8000, 0x0001, 0x0001, 0x0001, 0x0002, 0x0001, 0x0001, 0x0001}, // 91
    {0x0003, 0x0003, 0x0001, 0x8000, 0x8000, 0x0001, 0x0001, 0x0001, 0x0002, 0x0001, 0x0001, 0x0001}, // 92
    {0x0003, 0x0003, 0x0001, 0x0001, 0x8000, 0x8000, 0, 0, 0, 0, 0, 0},                               // 93
    {0x0003, 0x0003, 0x0001, 0x0001, 0x0001, 0x8000, 0x8000, 0, 0, 0, 0, 0},                          // 94
    {0x0002, 0x0018, 0x8000, 0, 0, 0, 0, 0, 0, 0, 0, 0},                                              // 95
    {0x0000, 0x0006, 0x8000, 0, 0, 0, 0, 0, 0, 0, 0, 0},                                              // 96
    {0x0002, 0x0004, 0x8000, 0, 0, 0, 0, 0, 0, 0, 0, 0},                                              // 97
    {0x0002, 0x2002, 0x8000, 0, 0, 0, 0, 0, 0, 0, 0, 0},                                              // 98
    {0x0002, 0x0080, 0x8000, 0, 0, 0, 0, 0, 0, 0, 0, 0},                                              // 99
    {0x0500, 0x0104, 0x8000, 0, 0, 0, 0, 0, 0, 0, 0, 0},                                              // 100
    {0x0021, 0x0021, 0x0300, 0x0300, 0x8000, 0x0001, 0x0001, 0x0001, 0x0002, 0x0001, 0x0001, 0x0001}, // 101
    {0x0104, 0x8000, 0x0001, 0x0001, 0x0002, 0x0001, 0x0001, 0x0001, 0x0002, 0x0001, 0x0001, 0x0001}, // 102
    {0x0003, 0x0041, 0x8000, 0, 0, 0, 0, 0, 0, 0, 0, 0},                                              // 103
    {0x0002, 0x0040, 0x8000, 0, 0, 0, 0, 0, 0, 0, 0, 0},                                              // 104
    {0x0002, 0x001a, 0x8000, 0, 0, 0, 0, 0, 0, 0, 0, 0},                                              // 105
    {0x001a, 0x0000, 0x0002, 0x0000, 0x8000, 0, 0, 0, 0, 0, 0, 0},                                    // 106
    {0x2002, 0x2002, 0x0002, 0x0002, 0x8000, 0, 0, 0, 0, 0, 0, 0},                                    // 107
    {0x2002, 0x2002, 0x0002, 0x001a, 0x0002, 0x8000, 0, 0, 0, 0, 0, 0},                               // 108
    {0x2002, 0x2002, 0x0000, 0x0002, 0x0000, 0x8000, 0, 0, 0, 0, 0, 0},                               // 109
    {0x2002, 0x2002, 0x0000, 0x001a, 0x0000, 0x8000, 0, 0, 0, 0, 0, 0},                               // 110
    {0x2002, 0x2002, 0x0001, 0x0002, 0x0001, 0x8000, 0, 0, 0, 0, 0, 0},                               // 111
    {0x2002, 0x2002, 0x0001, 0x001a, 0x0001, 0x8000, 0, 0, 0, 0, 0, 0},                               // 112
    {0x0001, 0x2000, 0x2000, 0x0001, 0x0001, 0x0001, 0x0001, 0x0001, 0x0001, 0x0001, 0x8000, 0},      // 113
    {0x0001, 0x2000, 0x2000, 0x0001, 0x0001, 0x0001, 0x001b, 0x0001, 0x0001, 0x8000, 0, 0},           // 114
    {0x0000, 0x0080, 0x8000, 0, 0, 0, 0, 0, 0, 0, 0, 0},                                              // 115
    {0x0000, 0x0080, 0x0000, 0x0080, 0x0000, 0x1000, 0x0000, 0x8000, 0, 0, 0, 0},                     // 116
    {0x0002, 0x0002, 0x4100, 0x0002, 0x0002, 0x8000, 0, 0, 0, 0, 0, 0},                               // 117
    {0x0002, 0x0002, 0x4200, 0x0002, 0x0002, 0x8000, 0, 0, 0, 0, 0, 0},                               // 118
    {0x0002, 0x0002, 0x4400, 0x0002, 0x0002, 0x8000, 0, 0, 0, 0, 0, 0},                               // 119
    {0x4800, 0x0200, 0x5100, 0x0200, 0x5200, 0x0200, 0x5400, 0x0200, 0x8000, 0, 0, 0},                // 120
    {0x5800, 0x6100, 0x6200, 0x6400, 0x8000, 0x0001, 0x0001, 0x0001, 0x0002, 0x0001, 0x0001, 0x0001}, // 121
    {0x0900, 0x0104, 0x0901, 0x0302, 0x8000, 0, 0, 0, 0, 0, 0, 0},                                    // 122
    {0x0200, 0x0021, 0x0021, 0x0021, 0x8000, 0, 0, 0, 0, 0, 0, 0},                                    // 123
    {0x0021, 0x0021, 0x0300, 0x0300, 0x8000, 0, 0, 0, 0, 0, 0, 0},                                    // 124
}};

// Steps count from 1. Style 95 with step 2 is pattern 5, so row 4 and column 1 of the table, which
// gives 0x0018. An invalid style or step gives 0, but 0 is also a regular entry, so the result
// alone does not show an invalid request.
uint16_t symbollinienmustercode(int16_t stil, int schritt)
{
    const int muster = symbolmusternummer(stil);
    if (muster == 0 || schritt < 1 || schritt > strichsegmentanzahl)
        return 0;
    return symbollinienmuster[static_cast<std::size_t>(muster - 1)][static_cast<std::size_t>(schritt - 1)];
}

int16_t angebotenerlinienstil(int position)
{
    const QVector<int16_t> &liste = linienstile.angebotenelinienstile;
    // An empty list means that no selection is in force; the position then counts through the full
    // order of styles. With a list, a position outside it falls back to the continuous line, style
    // 1.
    if (liste.isEmpty())
        return listenpositionzulinienstil(position);
    if (position < 0 || position >= liste.size())
        return 1;
    return liste[position];
}

// ---------------------------------------------------------------- symbols

unsigned abschnittsymbole(uint8_t b)
{
    unsigned symbole = 0;
    if (b == 1)
        symbole |= SymbolPunkt;
    if ((b & 2) && (b & 1))
        symbole |= SymbolKurzeLinie;
    if ((b & 2) && !(b & 1))
        symbole |= SymbolLangeLinie;
    // Bits 4 .. 128 each stand for one symbol of their own.
    static constexpr std::pair<uint8_t, unsigned> eigenebits[] = {
        {4, SymbolSenkrecht}, {8, SymbolSchraeg1}, {16, SymbolSchraeg2},
        {32, SymbolQuadrat},  {64, SymbolRaute},   {128, SymbolKreis},
    };
    for (const auto &[bit, symbol] : eigenebits)
        if (b & bit)
            symbole |= symbol;
    // 33 is the square's bit 32 plus bit 1, the smallest byte in which a shape is filled.
    if ((b & 1) && b >= 33)
        symbole |= SymbolFuellung;
    return symbole;
}

// Returns the section byte after a click into a symbol's column. The cases keep to the coding that
// abschnittsymbole reads, where bit 1 is shared by the point, the short line and the filling, so
// switching one symbol can mean clearing another. An unknown column leaves the byte as it is.
uint8_t abschnittsymbolklicken(uint8_t abschnitt, int spalte)
{
    unsigned b = abschnitt;
    switch (spalte) {
    case SpaltePunkt:
    case SpalteFuellung:
        // Both columns flip the same bit, and the other bits decide what it shows: 0 becomes 1, a
        // point; 32 becomes 33, a filled square.
        b ^= 1u;
        break;
    case SpalteKurzeLinie:
        b = b <= 2 ? 3 : b == 3 ? 0 : b;
        break;
    case SpalteLangeLinie:
        if (b == 3 || b == 1)
            b = 2;
        else if (b & 2u)
            b &= ~2u;
        else
            b = (b | 2u) & ~1u;
        break;
    case SpalteSenkrecht:
        b ^= 4u;
        break;
    case SpalteSchraeg1:
        b ^= 8u;
        break;
    case SpalteSchraeg2:
        b ^= 16u;
        break;
    case SpalteQuadrat:
    case SpalteRaute:
    case SpalteKreis: {
        // The shift gives 32, 64 and 128 for the square, the rhomb and the circle. It needs the
        // three column constants to follow each other in this order.
        const unsigned v = 32u << (spalte - SpalteQuadrat);
        // A filled shape standing alone is removed together with its filling. Taking only the
        // shape's bit from 33 would leave 1, which reads as a point.
        if (b == v + 1) {
            b = 0;
        } else if (b & v) {
            b &= ~v;
        } else {
            // A point or a short line gives way to the shape.
            if (b == 1)
                b = 0;
            // Only the short line, bits 1 and 2 together, is removed. A long line stays beside the
            // shape: 2 becomes 34, while 3 becomes 32.
            if ((b & 3u) == 3u)
                b &= ~3u;
            b |= v;
        }
        break;
    }
    default:
        break;
    }
    return static_cast<uint8_t>(b);
}

// Tells which symbols can still be chosen beside those already set. A filling needs a shape, a
// short line cannot stand beside a shape, and a point cannot stand beside a line or a shape. An
// empty section thus allows everything except the filling; with a square set, the point and the
// short line are barred.
unsigned abschnittsymbolefrei(unsigned symbole)
{
    constexpr unsigned alle = (1u << abschnittspaltenanzahl) - 1;
    constexpr unsigned formen = SymbolQuadrat | SymbolRaute | SymbolKreis;
    constexpr unsigned striche = SymbolKurzeLinie | SymbolLangeLinie | SymbolSenkrecht | SymbolSchraeg1 |
                                 SymbolSchraeg2 | formen;
    unsigned frei = alle;
    if (!(symbole & formen))
        frei &= ~unsigned(SymbolFuellung);
    else
        frei &= ~unsigned(SymbolKurzeLinie);
    if (symbole & striche)
        frei &= ~unsigned(SymbolPunkt);
    return frei;
}

// ---------------------------------------------------------------- previews

int16_t linienvorschaustil(int n)
{
    if (n >= 1 && n <= linienmusteranzahl)
        return static_cast<int16_t>(n + 11);
    if (n >= 71 && n <= 124)
        return static_cast<int16_t>(n);
    return 0;
}

// ---------------------------------------------------------------- tables

namespace {

// The fields a pattern set holds, each handed to feld(field of the set,
// field of the program) in one order for both directions.
template <class Satz, class Feld>
void mustersatzfelder(Satz &satz, Feld &&feld)
{
    // Names 1 to 20 belong to the complex patterns, 21 to 40 to the simple ones.
    for (int i = 1; i <= 2 * linienmusteranzahl; ++i)
        feld(satz.namen[i], global.linienmusternamen[i]);
    for (int n = 1; n <= linienmusteranzahl; ++n) {
        feld(satz.strichmuster[n], global.strichmuster[n]);
        feld(satz.abschnittfest[n], linienstile.abschnittfest[n]);
        feld(satz.abschnittlaenge[n], linienstile.abschnittlaenge[n]);
        // A set counts its simple patterns from 1, the program's table from slot 12. The standard
        // dashes in slots 2 to 9 are not part of a set and survive any exchange of sets.
        feld(satz.summen[n], linienstile.strichsummen[n + 11]);
        feld(satz.laengen[n], linienstile.strichlaengen[n + 11]);
        feld(satz.dxflinientyp[n], linienstile.dxflinientyp[n]);
    }
}

} // namespace

// The direction lies in the lambda alone: here the program's field is const and the set's field is
// written; linienmustersatzsetzen does the opposite. A field added to mustersatzfelder therefore
// takes part in both.
Linienmustersatz linienmustersatzholen()
{
    Linienmustersatz satz;
    mustersatzfelder(satz, [](auto &satzfeld, const auto &programmfeld) { satzfeld = programmfeld; });
    return satz;
}

void linienmustersatzsetzen(const Linienmustersatz &satz)
{
    mustersatzfelder(satz, [](const auto &satzfeld, auto &programmfeld) { programmfeld = satzfeld; });
}

// Restores names, section symbols, totals and lengths only. The set starts from the current
// tables, so the fixed-length flags, the section lengths and the DXF types stay as they are now,
// whatever the backup holds.
void linienmustersicherungzurueckholen(const Linienmustersatz &sicherung)
{
    Linienmustersatz satz = linienmustersatzholen();
    satz.namen = sicherung.namen;
    satz.strichmuster = sicherung.strichmuster;
    satz.summen = sicherung.summen;
    satz.laengen = sicherung.laengen;
    linienmustersatzsetzen(satz);
}

// Stores the 12 lengths of simple pattern n in slot n + 11; a number outside the patterns changes
// nothing. The input array counts from 0, the table from 1.
void einfachesmusterspeichern(int n, const std::array<double, strichsegmentanzahl> &laengen, int dxfposition)
{
    if (n < 1 || n > linienmusteranzahl)
        return;
    const int slot = n + 11;
    double summe = 0.0;
    for (int k = 1; k <= strichsegmentanzahl; ++k) {
        double wert = laengen[static_cast<std::size_t>(k - 1)];
        // Has to come before the clamp, which would let a NaN through and spoil the total as well.
        if (!std::isfinite(wert))
            wert = 0.0;
        wert = std::clamp(wert, 0.0, segmentlaengemaximum);
        // Lengths are kept in hundredths: 1.234 becomes 123 / 100 = 1.23. The total below adds the
        // rounded values, so it agrees with what is stored.
        wert = static_cast<double>(runden(wert * 100.0)) / 100.0;
        linienstile.strichlaengen[slot][k] = wert;
        summe += wert;
    }
    linienstile.strichsummen[slot][1] = summe;
    // The count is the full 12 even when the last lengths are 0.
    linienstile.strichsummen[slot][2] = strichsegmentanzahl;
    // The list position counts from 0, the stored type from 1: position 0 gives type 1. A negative
    // position also ends at 1.
    linienstile.dxflinientyp[n] = static_cast<uint8_t>(std::clamp(dxfposition + 1, 1, dxflinientypmaximum));
}

// ---------------------------------------------------------------- files

Stilordner stilordner()
{
    return Stilordner{programmdatenordner(), datenordner()};
}

// Reads all or nothing. The values go into a copy, which replaces satz only at the very end, so
// each early return leaves the caller's set untouched. Parts that an older, shorter file does not
// have keep what the caller put into satz; it should therefore come filled, for example from
// linienmustersatzholen.
Zlmergebnis linienmusterdateilesen(const QString &dateiname, Linienmustersatz &satz)
{
    if (!QFileInfo(dateiname).isFile())
        return Zlmergebnis::Fehlt;
    QStringList z;
    if (!textdateilesen(dateiname, z))
        return Zlmergebnis::Beschaedigt;
    if (z.isEmpty() || z[0] != QLatin1String("ZLM"))
        return Zlmergebnis::KeinZlm;

    Linienmustersatz neu = satz;
    // The complex patterns: name, fixed-length flag, section length, 12 sections.
    if (z.size() < zlmeinfachanfang)
        return Zlmergebnis::Beschaedigt;
    for (int n = 1; n <= linienmusteranzahl; ++n) {
        const int a = 1 + (n - 1) * zlmblock;
        neu.namen[n] = z[a];
        // Only FALSE, in any case of letters, switches the flag off; any other text counts as
        // TRUE.
        neu.abschnittfest[n] = z[a + 1].toUpper() == QLatin1String("FALSE") ? 0 : 1;
        double laenge = 0.0;
        if (!endlichezahllesen(z[a + 2], laenge))
            return Zlmergebnis::Beschaedigt;
        // The inner clamp works on the double, because converting a value beyond the float range
        // would be undefined. The outer one then holds the length within 0.01 to 10, so a 0 in the
        // file becomes 0.01.
        neu.abschnittlaenge[n] = std::clamp(static_cast<float>(std::clamp(laenge, -1e6, 1e6)),
                                            abschnittlaengeminimum, abschnittlaengemaximum);
        for (int k = 1; k <= strichsegmentanzahl; ++k) {
            int32_t wert = 0;
            // The value is a set of symbol bits, so a number outside a byte is refused. Cutting or
            // clamping it would produce other symbols.
            if (!textzuganzzahlversuchen(z[a + 2 + k], wert) || wert < 0 || wert > 255)
                return Zlmergebnis::Beschaedigt;
            neu.strichmuster[n][k] = static_cast<uint8_t>(wert);
        }
    }

    // The simple patterns: older files end before them.
    if (z.size() > zlmeinfachanfang) {
        // Exactly 301 lines is a complete older file; 302 to 600 lines means that this part was
        // cut off.
        if (z.size() < zlmdxfanfang)
            return Zlmergebnis::Beschaedigt;
        for (int n = 1; n <= linienmusteranzahl; ++n) {
            const int a = zlmeinfachanfang + (n - 1) * zlmblock;
            neu.namen[linienmusteranzahl + n] = z[a];
            double summe = 0.0;
            double anzahl = 0.0;
            if (!endlichezahllesen(z[a + 1], summe) || !endlichezahllesen(z[a + 2], anzahl))
                return Zlmergebnis::Beschaedigt;
            // The total is taken from the file and not added up from the lengths. Its limit is
            // that of 12 segments of 100 mm each, 1200.
            neu.summen[n][1] = std::clamp(summe, 0.0, segmentlaengemaximum * strichsegmentanzahl);
            neu.summen[n][2] = static_cast<double>(runden(std::clamp(anzahl, 0.0, double(strichsegmentanzahl))));
            for (int k = 1; k <= strichsegmentanzahl; ++k) {
                double laenge = 0.0;
                if (!endlichezahllesen(z[a + 2 + k], laenge))
                    return Zlmergebnis::Beschaedigt;
                neu.laengen[n][k] = std::clamp(laenge, 0.0, segmentlaengemaximum);
            }
        }

        // The DXF line types: older files end before them.
        if (z.size() > zlmdxfanfang) {
            // In the same way 601 lines is complete and 602 to 620 is damaged. Lines beyond 621
            // are ignored.
            if (z.size() < zlmzeilen)
                return Zlmergebnis::Beschaedigt;
            for (int n = 1; n <= linienmusteranzahl; ++n) {
                int32_t typ = 0;
                if (!textzuganzzahlversuchen(z[zlmdxfanfang + n - 1], typ))
                    return Zlmergebnis::Beschaedigt;
                neu.dxflinientyp[n] = static_cast<uint8_t>(std::clamp(typ, 0, dxflinientypmaximum));
            }
        }
    }

    satz = neu;
    return Zlmergebnis::Gelesen;
}

// Writes all 621 lines in the order in which linienmusterdateilesen finds them by index. A change
// to the order or the number of lines has to be made in both.
bool linienmusterdateischreiben(const QString &dateiname, const Linienmustersatz &satz)
{
    QStringList z;
    z.reserve(zlmzeilen);
    z << QStringLiteral("ZLM");
    for (int n = 1; n <= linienmusteranzahl; ++n) {
        // A line break inside a name would move each later value away from its index.
        z << einzeilig(satz.namen[n]);
        z << (satz.abschnittfest[n] ? QStringLiteral("TRUE") : QStringLiteral("FALSE"));
        z << kurzezahl(satz.abschnittlaenge[n]);
        for (int k = 1; k <= strichsegmentanzahl; ++k)
            z << QString::number(satz.strichmuster[n][k]);
    }
    for (int n = 1; n <= linienmusteranzahl; ++n) {
        z << einzeilig(satz.namen[linienmusteranzahl + n]);
        z << zahlzutext(satz.summen[n][1]);
        z << zahlzutext(satz.summen[n][2]);
        for (int k = 1; k <= strichsegmentanzahl; ++k)
            z << zahlzutext(satz.laengen[n][k]);
    }
    for (int n = 1; n <= linienmusteranzahl; ++n)
        z << QString::number(satz.dxflinientyp[n]);
    return textdateischreiben(dateiname, z);
}

// Asks only when the drawing holds objects, as loading replaces the patterns their lines may use.
// linienmusterladen does not ask by itself, so this belongs before that call.
bool linienmusterladenbestaetigen()
{
    if (speicher.objektanzahl <= 0)
        return true;
    return meldungzeigen(QStringLiteral("Laden neuer Linienmuster überschreibt die vorhandenen selbstdefinierten "
                                        "Linienmuster in der Zeichnung! Fortfahren?"),
                         Meldungsart::Frage, KnopfJa | KnopfNein) == KnopfJa;
}

Zlmergebnis linienmusterladen(const QString &dateiname)
{
    if (!QFileInfo(dateiname).isFile())
        return Zlmergebnis::Fehlt;
    // Remembered before the file is read, so an existing file that turns out to be damaged is
    // remembered too.
    linienstile.linienmusterdatei = dateiname;
    Linienmustersatz satz = linienmustersatzholen();
    const Zlmergebnis ergebnis = linienmusterdateilesen(dateiname, satz);
    if (ergebnis == Zlmergebnis::Gelesen)
        linienmustersatzsetzen(satz);
    else if (ergebnis == Zlmergebnis::Beschaedigt)
        meldungzeigen(QStringLiteral("Die Linienmusterdatei \"%1\" ist beschädigt und wurde nicht geladen.")
                          .arg(dateiname),
                      Meldungsart::Fehler);
    // A missing file and one without the signature are reported by the result only; just the
    // damaged file gets a message here.
    return ergebnis;
}

bool linienmusterspeichern(const QString &dateiname)
{
    linienstile.linienmusterdatei = dateiname;
    if (linienmusterdateischreiben(dateiname, linienmustersatzholen()))
        return true;
    schreibfehlermelden(dateiname);
    return false;
}

bool standardzlmspeichern(const Stilordner &ordner)
{
    if (stildateisuchen(ordner, standardzlmname).isEmpty() || ordner.daten.isEmpty())
        return false;
    // The user's copy keeps the spelling of an existing one.
    QString ziel = dateiimordnersuchen(ordner.daten, standardzlmname);
    if (ziel.isEmpty())
        ziel = ordner.daten + QLatin1Char('/') + standardzlmname;
    if (linienmusterdateischreiben(ziel, linienmustersatzholen()))
        return true;
    schreibfehlermelden(ziel);
    return false;
}

bool linienstileladen(const Stilordner &ordner)
{
    // A missing file or one of another version leaves the built-in patterns;
    // the start-up does not look at the result.
    const QString pfad = ordner.programm.isEmpty() ? QString() : dateiimordnersuchen(ordner.programm, linienininame);
    if (pfad.isEmpty() || !QFileInfo(pfad).isFile() || QFileInfo(pfad).size() > stildateimaximum)
        return false;
    if (!iniversionpruefen(pfad, QStringLiteral("Linien"), QStringLiteral("Version"), QStringLiteral("1.03")))
        return false;

    const IniDatei ini(pfad);
    const QStringList namen = ini.schluessel(QStringLiteral("Namen"));
    // More names than patterns: the file is not taken, but it was read.
    if (namen.size() > linienmusteranzahl)
        return true;

    // Each pattern is taken over as soon as it is read: a value that is no
    // number ends the reading, the patterns before it keep their new values.
    Linienmustersatz satz = linienmustersatzholen();
    bool fehler = false;
    for (int i = 1; i <= namen.size() && !fehler; ++i) {
        const QString &name = namen[i - 1];
        // The names of the simple patterns follow the 20 complex ones, so section i of the file
        // belongs to name 20 + i.
        satz.namen[linienmusteranzahl + i] = name;
        const QString abstand =
            ini.textlesen(name, QStringLiteral("Abstand"), QStringLiteral("2,00;3,00;4,00;5,00;6,00;7,00;"));
        std::array<double, 6> werte{};
        try {
            // A text that cannot be converted throws. The pattern then keeps its old lengths, and
            // the loop ends.
            kommazahlenlesen(abstand, werte, 6);
        } catch (const Konvertierungsfehler &) {
            fehler = true;
            break;
        }
        if (!std::all_of(werte.begin(), werte.end(), [](double w) { return std::isfinite(w); })) {
            fehler = true;
            break;
        }
        int32_t dxf = 0;
        // There is no break here: this pattern still gets its lengths below, only its DXF type
        // stays, and the loop condition then ends the reading.
        if (!textzuganzzahlversuchen(ini.textlesen(name, QStringLiteral("DXF"), QStringLiteral("0")), dxf))
            fehler = true;
        // The lengths are taken before "DXF" is read.
        double summe = 0.0;
        for (int k = 1; k <= 6; ++k) {
            // Lengths from this file are rounded to whole numbers, while einfachesmusterspeichern
            // keeps hundredths.
            const double wert =
                static_cast<double>(runden(std::clamp(werte[static_cast<std::size_t>(k - 1)], 0.0, segmentlaengemaximum)));
            satz.laengen[i][k] = wert;
            summe += wert;
        }
        satz.summen[i][1] = summe;
        // The file brings six lengths. Positions 7 to 12 are not cleared, but strichsegmente
        // reports 6 for the slot.
        satz.summen[i][2] = 6.0;
        if (!fehler)
            satz.dxflinientyp[i] = static_cast<uint8_t>(std::clamp(dxf, 0, dxflinientypmaximum));
    }
    // Also runs after an error, which is how the patterns read before the bad value reach the
    // tables.
    linienmustersatzsetzen(satz);
    if (fehler) {
        einmalmelden(linienstile.linieninigemeldet,
                     QStringLiteral("Die Linienstildatei \"%1\" enthält einen ungültigen Wert. Die Linienmuster "
                                    "danach wurden nicht gelesen.")
                         .arg(pfad));
        return false;
    }
    return true;
}

// The order matters, as each step builds on the tables left by the one before: start values,
// Linien.ini, the standard names with empty complex patterns, and last standard.zlm. Whatever
// standard.zlm contains wins; what an older version of it lacks comes from the earlier steps.
void linienmusterinitialisieren(const Stilordner &ordner)
{
    global.linienstil = 1;

    // The standard dashes, and simple patterns of six 2 mm segments.
    const auto summen = strichsummenvorgabe();
    const auto laengen = strichlaengenvorgabe();
    for (int slot = 1; slot <= strichslotanzahl; ++slot) {
        linienstile.strichsummen[slot] = summen[slot];
        linienstile.strichlaengen[slot] = laengen[slot];
    }
    for (int n = 1; n <= linienmusteranzahl; ++n)
        global.linienmusternamen[linienmusteranzahl + n] = QStringLiteral("Selbstdefiniert %1").arg(n);

    linienstileladen(ordner);

    // Runs after Linien.ini and replaces the names read from it; the lengths, totals and DXF types
    // from that file stay. The complex patterns start without symbols.
    for (int n = 1; n <= linienmusteranzahl; ++n) {
        global.linienmusternamen[n] = QStringLiteral("Komplexes Muster %1").arg(n);
        global.linienmusternamen[linienmusteranzahl + n] = QStringLiteral("Einfaches Muster %1").arg(n);
        linienstile.abschnittfest[n] = 0;
        linienstile.abschnittlaenge[n] = 1.0f;
        for (int k = 1; k <= strichsegmentanzahl; ++k)
            global.strichmuster[n][k] = 0;
    }

    // The file dialogs start in the user's folder, where patterns can be saved.
    if (linienstile.linienmusterdatei.isEmpty())
        linienstile.linienmusterdatei = ordner.daten + QLatin1Char('/') + standardzlmname;
    const QString pfad = stildateisuchen(ordner, standardzlmname);
    if (pfad.isEmpty()) {
        einmalmelden(linienstile.standardzlmgemeldet,
                     QStringLiteral("Die Linienmusterdatei \"%1\" wurde nicht gefunden. Es werden die eingebauten "
                                    "Linienmuster verwendet.")
                         .arg(standardzlmname));
        return;
    }
    Linienmustersatz satz = linienmustersatzholen();
    // Calls the reader directly and not linienmusterladen, which would show its message each time
    // and change the remembered file name. Any result but a complete read leads to the warning
    // below.
    if (linienmusterdateilesen(pfad, satz) == Zlmergebnis::Gelesen) {
        linienmustersatzsetzen(satz);
        return;
    }
    einmalmelden(linienstile.standardzlmgemeldet,
                 QStringLiteral("Die Linienmusterdatei \"%1\" ist beschädigt. Es werden die eingebauten "
                                "Linienmuster verwendet.")
                     .arg(pfad));
}

bool linien2datladen(const Stilordner &ordner)
{
    // Sets all flags and empties the list, which makes angebotenerlinienstil use the full order.
    // It returns false so that the failure paths can return its call directly.
    const auto allesanbieten = [] {
        linienstile.linienstilangeboten = alleangeboten();
        linienstile.angebotenelinienstile.clear();
        return false;
    };
    const QString pfad = stildateisuchen(ordner, linien2name);
    if (pfad.isEmpty()) {
        einmalmelden(linienstile.linien2gemeldet,
                     QStringLiteral("Die Datei \"%1\" wurde nicht gefunden. Es werden alle Linienstile angeboten.")
                         .arg(linien2name));
        return allesanbieten();
    }
    QStringList z;
    int32_t anzahl = 0;
    // The order of the conditions matters: the second line may be touched only after the number of
    // lines is known to be at least two.
    bool gelesen = textdateilesen(pfad, z) && z.size() >= 2 && textzuganzzahlversuchen(z[1], anzahl) && anzahl >= 0;
    // Entries beyond the length of the list are ignored, present or not.
    const int benoetigt = std::min<int32_t>(anzahl, linienstillistenlaenge);
    // Two head lines come before the flags. A count of 3 needs five lines; a count above the
    // list's length needs only the lines that the list can take.
    gelesen = gelesen && z.size() >= 2 + benoetigt;
    if (!gelesen) {
        einmalmelden(linienstile.linien2gemeldet,
                     QStringLiteral("Die Datei \"%1\" ist beschädigt. Es werden alle Linienstile angeboten.")
                         .arg(pfad));
        return allesanbieten();
    }
    // Positions the file does not reach are not offered.
    std::array<uint8_t, linienstillistenlaenge> angeboten{};
    for (int i = 0; i < benoetigt; ++i)
        angeboten[static_cast<std::size_t>(i)] = z[2 + i] == QLatin1String("1") ? 1 : 0;
    // Only the flags are set here. The list of offered styles changes when angebotenelistebilden
    // runs afterwards.
    linienstile.linienstilangeboten = angeboten;
    return true;
}

bool linien2datspeichern(const Stilordner &ordner)
{
    // Without a user's folder nothing is saved, and no message is shown.
    if (ordner.daten.isEmpty())
        return false;
    QString ziel = dateiimordnersuchen(ordner.daten, linien2name);
    if (ziel.isEmpty())
        ziel = ordner.daten + QLatin1Char('/') + linien2name;
    QStringList z;
    z << QStringLiteral("ZELA") << QString::number(linienstillistenlaenge);
    for (uint8_t angeboten : linienstile.linienstilangeboten)
        z << (angeboten ? QStringLiteral("1") : QStringLiteral("0"));
    if (textdateischreiben(ziel, z))
        return true;
    schreibfehlermelden(ziel);
    return false;
}

// Goes through the flags by list position, so the offered styles keep the order of the full list.
// The entry at a position of the new list is the style number that angebotenerlinienstil returns
// for it.
void angebotenelistebilden()
{
    QVector<int16_t> liste;
    for (int p = 0; p < linienstillistenlaenge; ++p)
        if (linienstile.linienstilangeboten[static_cast<std::size_t>(p)])
            liste.append(listenpositionzulinienstil(p));
    linienstile.angebotenelinienstile = liste;
}

void linienstilauswahlanwenden(bool vomokknopf, const Stilordner &ordner)
{
    // The list follows the flags on each call; the file is written only after the OK button. A
    // failed write is reported by linien2datspeichern itself and does not undo the selection.
    angebotenelistebilden();
    if (vomokknopf)
        linien2datspeichern(ordner);
}
