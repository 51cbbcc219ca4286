/*
 * Loads a binary drawing or symbol file into the object store and the global drawing settings. The
 * whole file sits in dvglesen.daten, and one shared cursor, dvglesen.position, moves through it,
 * so header lines and records must be read strictly in file order. The text header sets fonts,
 * sheet, scale, pens and layers; then ReadDvgRecords takes one code byte at a time and satz
 * consumes its operands, changing the running state in Strom and global or creating objects.
 * Damage in the header raises Dvgfehler and the import is taken back, while a record cut short
 * merely ends the stream.
 */
#include "exchange/dvglesen.h"

#include <QFile>
#include <QImage>
#include <algorithm>
#include <cmath>

#include "exchange/lesehilfen.h"
#include "kernel/bearbeitung/duplizieren.h"
#include "kernel/auswahl/auswahl.h"
#include "kernel/auswahl/auswahlauswertung.h"
#include "kernel/bearbeitung/gruppierung.h"
#include "kernel/bearbeitung/verschieben.h"
#include "kernel/bemassung/bemassung.h"
#include "kernel/konstruktion/geometrie.h"
#include "kernel/speicher/global.h"
#include "kernel/speicher/meldewege.h"
#include "kernel/speicher/objekterzeugung.h"
#include "kernel/speicher/objektkopien.h"
#include "kernel/speicher/objektspeicher.h"
#include "kernel/speicher/stiftliste.h"
#include "kernel/speicher/undo.h"
#include "platform/codepage.h"
#include "platform/leihgabe.h"
#include "platform/meldung.h"
#include "platform/runden.h"
#include "platform/zustandsanmeldung.h"

TDvglesen dvglesen;
static const Zustandsanmeldung dvglesenanmeldung(dvglesen);

namespace {

const QString ungueltig = QStringLiteral("Datei enthält keine gültige Zeichnung oder ist defekt!");

struct Dvgfehler
{
};

bool amende() { return dvglesen.position >= dvglesen.daten.size(); }

// Throws at the end of the data, whereas bytes reports a short read by its return value.
// ReadDvgRecords tests amende first, so the throw does not occur there.
int byte()
{
    if (amende())
        throw Dvgfehler{};
    return uchar(dvglesen.daten[dvglesen.position++]);
}

// Reads n bytes of a record; false (nothing consumed beyond the end) when
// the file ends inside it.
bool bytes(int n, uchar *ziel)
{
    if (dvglesen.position + n > dvglesen.daten.size()) {
        // Moving the cursor to the end makes amende true, so nothing tries to interpret the
        // remaining fragment as a new record.
        dvglesen.position = dvglesen.daten.size();
        return false;
    }
    std::copy_n(reinterpret_cast<const uchar *>(dvglesen.daten.constData()) + dvglesen.position, n, ziel);
    dvglesen.position += n;
    return true;
}

// Converts micrometres to millimetres and then to drawing units. With a zoomfaktor of 0.5, 25400
// becomes 25.4 and then 50.8.
double pixel(double mikrometer) { return mikrometer / 1000.0 / global.zoomfaktor; }

// Points in lists are signed 32-bit values with the low byte first. The bytes are combined
// unsigned, so that shifting the top byte cannot overflow a signed int.
int32_t punkt4(const uchar *b)
{
    return int32_t(uint32_t(b[0]) | uint32_t(b[1]) << 8 | uint32_t(b[2]) << 16 | uint32_t(b[3]) << 24);
}
// Two-byte values have the high byte first, the reverse of the coordinates: 01 02 gives 258. s16
// reads the same bytes as signed, so FF FF gives -1.
int u16(const uchar *b) { return b[0] * 256 + b[1]; }
int s16(const uchar *b)
{
    const int v = u16(b);
    return v > 32767 ? v - 65536 : v;
}

// The state of one record stream.
struct Strom
{
    double texthoehe = 3.5;
    float textwinkel = 0.0f;
    QString schrift;
    uint8_t fett = 0, kursiv = 0, unterstrichen = 0;
    int32_t drittwinkel = 0; // tenths of a degree
    // Code of the record before the current one, -1 at the start. The angle record 0x57 needs it
    // to recognise a directly preceding record of its own kind.
    int vorigercode = -1;
    // Between a text start and its end record, characters are collected in zeichen; erstesszeichen
    // stays true until the first one has supplied position and colour.
    bool textblock = false, erstesszeichen = false;
    double textx = 0, texty = 0;
    uint32_t textfarbe = 0;
    QString zeichen;
    int offenegruppen = 0;
    // Number of objects before the stream was read. Everything with a higher index came from this
    // file, which is how ReadDvgRecords finds what it has to shift.
    int32_t anfang = 0;
};

// The low three bits carry bold, italic and underlined, so 0x13 gives bold italic and 0x14
// underlined. A value outside 0x11 to 0x17 switches all three off.
void textstil(Strom &s, int wert)
{
    if (wert >= 0x11 && wert <= 0x17) {
        s.fett = wert & 1;
        s.kursiv = (wert >> 1) & 1;
        s.unterstrichen = (wert >> 2) & 1;
    } else
        s.fett = s.kursiv = s.unterstrichen = 0;
}

// Finishes an entry made from the file; in symbol mode it joins the selection.
void dvgeintragabschliessen(int32_t pos, bool geschlossen)
{
    eintragabschliessen(pos, geschlossen, dvglesen.dvgsymbolmodus != 0);
}

// Finishes a closed entry made from the point buffer, which is emptied first.
void punkteintragabschliessen(int32_t pos)
{
    speicher.punktanzahl = 0;
    dvgeintragabschliessen(pos, true);
}

// Reads n points (P pairs) into the point buffer, leaving out the points
// numbered weglassen1 and weglassen2 (from 1; 0 leaves out none) and those
// beyond its room.
bool punktelesen(int n, int weglassen1, int weglassen2)
{
    int32_t k = 0;
    for (int i = 1; i <= n; ++i) {
        uchar p[8];
        if (!bytes(8, p))
            return false;
        // The bytes of an omitted point have already been consumed, which keeps the cursor on the
        // next point. Points beyond the buffer's room are passed over in the same way.
        if (i == weglassen1 || i == weglassen2)
            continue;
        if (k < punktpuffermaximum) {
            ++k;
            speicher.punktex[k] = pixel(punkt4(p));
            speicher.punktey[k] = pixel(punkt4(p + 4));
        }
    }
    // Set only after the full list was read; a short list returns before this and leaves the old
    // count standing.
    speicher.punktanzahl = k;
    return true;
}

// Reads a point list (N count, then P pairs) into the point buffer.
bool punktlistelesen()
{
    uchar n3[3];
    if (!bytes(3, n3))
        return false;
    // The file stores the count less one, low byte first: 04 00 means five points. The third byte
    // is consumed but has no influence.
    return punktelesen(n3[0] + 256 * n3[1] + 1, 0, 0);
}

// Builds one text object from the collected characters. The format line holds one digit per
// character, the sum of 1 for bold, 2 for italic and 4 for underlined, so bold underlined text of
// three characters gets "555".
void dvgtexterzeugen(Strom &s)
{
    global.textzeilen[1] = s.zeichen;
    const int stil = s.fett + 2 * s.kursiv + 4 * s.unterstrichen;
    global.textformate[1] = QString(s.zeichen.size(), QChar(u'0' + stil));
    const int32_t pos = texterzeugen(s.schrift, 1, s.textx, s.texty, 0.0f, float(s.texthoehe), s.textwinkel, 0,
                                     s.textfarbe, 0, 0, 0, 0, 0);
    if (pos <= 0)
        return;
    textbreitemessen(pos, s.texthoehe);
    dvgeintragabschliessen(pos, false);
}

// Reorders the end points in place, left to right and, for a vertical line, with the larger y
// first, so the angle does not depend on the drawing direction. Horizontal lines, and two equal
// points, give 180, vertical ones 270. From (0,0) to (10,10) the arctangent is 45 and the result
// 135; from (0,10) to (10,0) it is 225.
void dvglinienwinkelberechnen(double &x1, double &y1, double &x2, double &y2, double &winkel)
{
    if (x2 < x1) {
        std::swap(x1, x2);
        std::swap(y1, y2);
    }
    if (x1 == x2 && y2 > y1)
        std::swap(y1, y2);
    const double dx = std::fabs(x2 - x1), dy = std::fabs(y2 - y1);
    if (dy == 0)
        winkel = 180;
    else if (dx == 0)
        winkel = 270;
    else {
        winkel = std::atan(dy / dx) * 180.0 / 3.14159265358979323846;
        if (y1 < y2)
            winkel = 180 - winkel;
        else if (y2 < y1)
            winkel = winkel + 180;
    }
}

// Translates the dimension kind of the file into the kinds of bemassungerzeugen. The points are
// passed by value, so the reordering by dvglinienwinkelberechnen affects this call only, but it
// does apply to every case below.
void dvgbemassungerzeugen(int art, double x1, double y1, double x2, double y2, double x3, double y3, double d)
{
    double winkel = 0;
    dvglinienwinkelberechnen(x1, y1, x2, y2, winkel);
    const double versatz = d * 1000.0; // the eighth value is read as whole millimetres
    // (sx, sy) is the unit normal of the measured line. For a horizontal line the angle 180 gives
    // (0, -1), so an offset of 5 puts the dimension line at y + 5 for kind 0 and at y - 5 for kind
    // 1.
    const double sx = std::sin(winkel * 3.14159265358979323846 / 180), sy = std::cos(winkel * 3.14159265358979323846 / 180);
    const uint32_t f = global.farbe;
    const double zehn = 10.0 / global.zoomfaktor;
    const int32_t vorher = speicher.objektanzahl;
    switch (art) {
    case 0:
        bemassungerzeugen(1, f, x1 - versatz * sx, y1 - versatz * sy, x2 - versatz * sx, y2 - versatz * sy, x1, y1, x2,
                          y2, 0, 0);
        break;
    case 1:
        bemassungerzeugen(1, f, x1 + versatz * sx, y1 + versatz * sy, x2 + versatz * sx, y2 + versatz * sy, x1, y1, x2,
                          y2, 0, 0);
        break;
    case 2: bemassungerzeugen(5, f, x1, y1, x2, y2, x1, y1, x2, y2, 0, 0); break;
    case 5: bemassungerzeugen(6, f, x1, y1, x2, y2, x1, y1, x2, y2, 0, 0); break;
    case 6: bemassungerzeugen(3, f, x1, y3, x2, y3, x1, y1, x2, y2, 0, 0); break;
    case 7: bemassungerzeugen(3, f, x3, y1, x3, y2, x1, y1, x2, y2, 0, 0); break;
    case 10: {
        // Point 3 is the vertex of the angle and points 1 and 2 lie on its legs. The legs are
        // swapped when the sweep from the first to the second exceeds 180 degrees: 10 and 300 span
        // 290, so they trade places and 70 remains. With 350 and 20, the second becomes 380, the
        // sweep is 30 and the order stays.
        float a1 = 0, a2 = 0;
        linienwinkelberechnen(x3, y3, x1, y1, a1);
        linienwinkelberechnen(x3, y3, x2, y2, a2);
        if (a2 < a1)
            a2 += 360.0f;
        const double r = d;
        if (a2 - a1 > 180)
            bemassungerzeugen(14, f, x3, y3, x2, y2, x1, y1, x3 + r, y3, 0, 0);
        else
            bemassungerzeugen(14, f, x3, y3, x1, y1, x2, y2, x3 + r, y3, 0, 0);
        break;
    }
    case 11:
    case 12: {
        // The fourth point lies 10 mm beyond point 3, on the side away from the middle of points 1
        // and 2. If that middle is to the left, it goes right, otherwise left.
        const double x4 = (x1 + x2) / 2 < x3 ? x3 + zehn : x3 - zehn;
        bemassungerzeugen(art == 11 ? 8 : 7, f, x1, y1, x2, y2, x3, y3, x4, y3, 0, 0);
        break;
    }
    default: return;
    }
    // The object count shows whether a dimension was really created; without this test an older
    // object would be finished a second time.
    if (speicher.objektanzahl > vorher)
        dvgeintragabschliessen(speicher.objektanzahl, false);
}

// One record; false when the file ends inside it (the record is dropped).
bool satz(Strom &s, int code)
{
    uchar b[64];
    // Decodes the i-th three-byte coordinate of the record in b, so c(4) starts at byte 12. It is
    // valid only for bytes already read by the case that uses it.
    auto c = [&](int i) { return dvgkoordinate(b + 3 * i); };
    switch (code) {
    case 0x01:
        if (!bytes(1, b))
            return false;
        textstil(s, b[0]);
        break;
    // Same effect as 0x01 but with four operand bytes, of which the first counts. Each case must
    // consume its exact operand length, even for bytes it ignores, or the next operand would be
    // taken for a record code.
    case 0x6C:
        if (!bytes(4, b))
            return false;
        textstil(s, b[0]);
        break;
    case 0x02: {
        if (!bytes(2, b))
            return false;
        int a = u16(b) - 180;
        if (a < 360)
            a += 360;
        s.textwinkel = float(a);
        break;
    }
    case 0x03:
    case 0x15:
    case 0x1A:
        if (!bytes(1, b))
            return false;
        break;
    case 0x04:
        if (!bytes(1, b))
            return false;
        s.schrift = dvglesen.dvgschriften[b[0]];
        break;
    case 0x05:
        if (!bytes(3, b))
            return false;
        // Here the high byte comes first, in thousandths: 00 0D AC is 3500 and gives a height of
        // 3.5.
        s.texthoehe = (b[0] * 65536.0 + b[1] * 256.0 + b[2]) / 1000.0;
        break;
    case 0x45:
        if (!bytes(1, b))
            return false;
        // Layers 1 to 250 exist; 0 and above are held within them.
        global.aktiverplanteil = uint8_t(std::clamp<int>(b[0], 1, planteilmaximum));
        break;
    case 0x53:
        if (!bytes(1, b))
            return false;
        // File styles 0 to 8 become 1 to 9; a higher value leaves the current line style as it
        // was.
        if (b[0] < 9)
            global.linienstil = int16_t(b[0] + 1);
        break;
    case 0x42:
        if (!bytes(1, b))
            return false;
        global.stift = int8_t(b[0] < 9 ? b[0] : 0);
        break;
    case 0x64:
        if (!bytes(3, b))
            return false;
        global.farbe = uint32_t(b[0]) | uint32_t(b[1]) << 8 | uint32_t(b[2]) << 16;
        break;
    case 0x57: {
        if (!bytes(2, b))
            return false;
        int32_t w = 10 * s16(b);
        // Two such records in a row form one angle, the first giving the tenths and the second the
        // whole degrees: 3 followed by 45 gives 30, then 450 + 3 = 453, or 45.3 degrees. A single
        // record is whole degrees.
        if (s.vorigercode == 0x57)
            w += int32_t(runden(s.drittwinkel / 10.0));
        s.drittwinkel = w;
        break;
    }
    case 0x47:
        if (!bytes(2, b))
            return false;
        break;
    case 0x4C:
    case 0x46:
    case 0x23: {
        // The two longer line records carry three more bytes after the four coordinates, which are
        // consumed and not used.
        if (!bytes(code == 0x4C ? 12 : 15, b))
            return false;
        const int32_t pos =
            linieerzeugen(global.farbe, 0, pixel(c(0)), pixel(c(1)), pixel(c(2)), pixel(c(3)), 0);
        dvgeintragabschliessen(pos, false);
        break;
    }
    case 0x4B:
    case 0x16: {
        if (!bytes(16, b))
            return false;
        const int a1 = s16(b + 12), a2 = s16(b + 14);
        // Subtracting from 3600 reverses the direction of rotation, so start and end change
        // places. A file arc from 0 to 900 tenths becomes 2700 to 3600, that is 270 to 360
        // degrees. The loop adds full turns until the end is no longer below the start; equal
        // angles stay equal.
        int32_t start = 3600 - a2, ende = 3600 - a1;
        while (ende < start)
            ende += 3600;
        int32_t pos = 0;
        {
            // Code 0x16 creates the arc with the negated line style, 0x4B with the current one.
            // The inner block confines the changed style to the creation call.
            const Leihgabe stil(global.linienstil, code == 0x16 ? int16_t(-global.linienstil) : global.linienstil);
            pos = bogenerzeugen(global.farbe, 0, pixel(c(0)), pixel(c(1)), pixel(c(2)), pixel(c(3)),
                                float(start / 10.0), float(ende / 10.0), float(s.drittwinkel / 10.0), 0);
        }
        dvgeintragabschliessen(pos, true);
        break;
    }
    case 0x65:
    case 0x66:
    case 0x67: {
        if (!bytes(12, b) || !punktlistelesen())
            return false;
        int32_t pos = 0;
        {
            const Leihgabe stil(global.linienstil);
            if (code != 0x65)
                global.linienstil = int16_t(-std::abs(global.linienstil == 0 ? 1 : global.linienstil));
            pos = code == 0x67 ? polygonerzeugen(global.farbe, 0) : splineerzeugen(global.farbe, 0);
        }
        punkteintragabschliessen(pos);
        break;
    }
    case 0x06: {
        if (!bytes(18, b))
            return false;
        // The last coordinate pair of the record is the middle point of the curve, so it goes into
        // place 2 and the second pair into place 3.
        speicher.punktex[1] = pixel(c(0));
        speicher.punktey[1] = pixel(c(1));
        speicher.punktex[2] = pixel(c(4));
        speicher.punktey[2] = pixel(c(5));
        speicher.punktex[3] = pixel(c(2));
        speicher.punktey[3] = pixel(c(3));
        speicher.punktanzahl = 3;
        const int32_t pos = splineerzeugen(global.farbe, 0);
        punkteintragabschliessen(pos);
        break;
    }
    case 0x69:
    case 0x6A:
    case 0x6B:
    case 0x6E:
    case 0x6F: {
        if (!bytes(12, b))
            return false;
        uchar n3[3];
        if (!bytes(3, n3))
            return false;
        // The point count stands before six further bytes, the last three of which are the second
        // colour, so punktlistelesen cannot be used here. The points follow only after them.
        const int n = n3[0] + 256 * n3[1] + 1;
        uchar rest[6];
        if (!bytes(6, rest))
            return false;
        const uint32_t farbe = uint32_t(rest[3]) | uint32_t(rest[4]) << 8 | uint32_t(rest[5]) << 16;
        const int art = code == 0x69 ? 1 : code == 0x6A ? 2 : code == 0x6B ? 6 : code == 0x6E ? 3 : 4;
        // Gradients of code 0x6A leave out their points 5 and 10.
        if (!punktelesen(n, code == 0x6A ? 5 : 0, code == 0x6A ? 10 : 0))
            return false;
        const int32_t pos = verlaufpolygonerzeugen(uint8_t(art), farbe, global.farbe, 0, 0);
        punkteintragabschliessen(pos);
        break;
    }
    case 0x4D: {
        if (!bytes(24, b))
            return false;
        // Only the low four bits select the kind, so 26 counts as kind 10. Kinds that
        // dvgbemassungerzeugen does not know create nothing, though their operands are consumed.
        const int art = int(runden(c(4))) & 15;
        dvgbemassungerzeugen(art, pixel(c(0)), pixel(c(1)), pixel(c(2)), pixel(c(3)), pixel(c(5)), pixel(c(6)),
                             pixel(c(7)));
        break;
    }
    case 0x54:
        if (!bytes(7, b))
            return false;
        // Each record carries a single character. Outside a text block it is consumed without
        // effect; inside, the position of later characters is ignored because the text is created
        // as one object. Characters after the 4096th are dropped.
        if (s.textblock) {
            if (s.erstesszeichen) {
                s.textx = pixel(c(0));
                s.texty = pixel(c(1));
                s.textfarbe = global.farbe;
                s.erstesszeichen = false;
            }
            if (s.zeichen.size() < 4096)
                s.zeichen += cp1252zuzeichen(b[6]);
        }
        break;
    case 0x6D:
        if (!bytes(13, b))
            return false;
        break;
    case 0xC8: {
        if (!bytes(24, b))
            return false;
        global.neuergruppenname.clear();
        global.auswahlxmin = c(0) / 1000.0;
        global.auswahlymin = c(1) / 1000.0;
        global.auswahlxmax = c(2) / 1000.0;
        global.auswahlymax = c(3) / 1000.0;
        // The fifth value tells what is opened: 100 starts a text block, 500 a group whose
        // nine-character name is in bytes 15 to 23, and anything else a group without a name.
        const double t = c(4);
        if (t == 500) {
            QString name;
            for (int k = 0; k < 9; ++k)
                name += cp1252zuzeichen(b[15 + k]);
            global.neuergruppenname = name;
        }
        if (t == 100) {
            s.textblock = true;
            s.erstesszeichen = true;
            s.zeichen.clear();
            break;
        }
        const int32_t pos = gruppenanfangerzeugen();
        // Only a group start that was really created is counted, so the number of closings matches
        // the number of openings.
        if (pos > 0) {
            dvgeintragabschliessen(pos, false);
            ++s.offenegruppen;
        }
        break;
    }
    case 0xC9:
        // The same end code closes texts and groups. The text block is tested first because it may
        // stand inside an open group, which must then stay open. An end with nothing open is
        // ignored.
        if (s.textblock) {
            dvgtexterzeugen(s);
            s.textblock = s.erstesszeichen = false;
            s.zeichen.clear();
        } else if (s.offenegruppen > 0) {
            gruppeschliessen(dvglesen.dvgsymbolmodus != 0);
            --s.offenegruppen;
        }
        break;
    // An unknown code consumes no operands, and reading goes on with the byte right after it.
    default: break;
    }
    return true;
}

} // namespace

// Three bytes, low byte first, in micrometres for positions: 10 27 00 gives 10000, or 10 mm. Above
// 8388608 that amount is taken off, so E8 03 80 gives 1000. The result is never negative.
double dvgkoordinate(const uchar *b)
{
    double v = b[0] + 256.0 * b[1] + 65536.0 * b[2];
    if (v > 8388608.0)
        v -= 8388608.0;
    return v;
}

// A line ends at a carriage return, and the one byte after it is skipped whatever it is, which
// puts the cursor exactly on the next line or the first binary byte. Stray line feeds and
// quotation marks are dropped. At the end of the data the rest, possibly empty, is returned.
QString dvgzeilelesen()
{
    QByteArray zeile;
    while (!amende()) {
        const char c = dvglesen.daten[dvglesen.position++];
        if (c == 13) {
            if (!amende())
                ++dvglesen.position;
            break;
        }
        if (c == 10 || c == 34)
            continue;
        if (zeile.size() < 65536)
            zeile += c;
    }
    return cp1252zutext(zeile);
}

// Accepts a decimal comma, so "0,35" gives 0.35. The line is consumed even when it holds no finite
// number; a caller that is only probing must restore the cursor itself.
bool dvgzahllesen(double &wert)
{
    QString t = dvgzeilelesen().trimmed();
    t.replace(QLatin1Char(','), QLatin1Char('.'));
    bool ok = false;
    wert = t.toDouble(&ok);
    if (!ok || !std::isfinite(wert)) {
        wert = 0;
        return false;
    }
    return true;
}

// Looks up the part before the first dot, case-sensitively. A name not in the table is used as the
// font name itself, and a line without a dot gives an empty string.
QString MapDvgFontName(const QString &zeile)
{
    const qsizetype punkt = zeile.indexOf(QLatin1Char('.'));
    if (punkt < 0)
        return QString();
    const QString name = zeile.left(punkt);
    struct Paar
    {
        const char *dvg, *schrift;
    };
    static const Paar tabelle[] = {
        {"STANDARD", "Arial"},         {"KLARDON", "Times New Roman"},  {"ANTIQUA", "Times New Roman"},
        {"LUBALIN", "Times New Roman"}, {"CASUAL", "Times New Roman"},  {"QUADRATA", "Times New Roman"},
        {"CELTIC", "Times New Roman"}, {"REVUE", "Arial"},              {"CHICAGO", "Arial"},
        {"SCRIPT", "Times New Roman"}, {"DRAFT", "Courier New"},        {"TEXAS", "Times New Roman"},
        {"GREEK", "Symbol"},           {"TIMES", "Times New Roman"},    {"HELVETIC", "Arial"},
        {"FUTURA", "Arial"},
    };
    for (const Paar &p : tabelle)
        if (name == QLatin1String(p.dvg))
            return QString::fromLatin1(p.schrift);
    return name;
}

void ReadDvgRecords()
{
    Strom s;
    s.anfang = speicher.objektanzahl;
    if (!dvglesen.dvgsymbolmodus) {
        speicher.ursprungx = 0;
        speicher.ursprungy = 0;
    }
    while (!amende()) {
        meldewege().fortschritt->nachrichtenverarbeiten();
        const int code = byte();
        // A truncated last record is no error: the loop ends, open groups are closed below and the
        // objects read so far remain.
        if (!satz(s, code))
            break;
        s.vorigercode = code;
    }
    // Every group the stream opened is closed, so the brackets balance.
    while (s.offenegruppen-- > 0)
        gruppeschliessen(dvglesen.dvgsymbolmodus != 0);
    if (!dvglesen.dvgsymbolmodus) {
        global.aktivefolie = 1;
        meldewege().ebenenlisten->ebenenlistefuellen();
        auswahlleeren();
        // Marks just the new objects, so that the shift to the sheet position moves nothing that
        // was there before. Symbols skip this step, since sy2symbollesen places them itself.
        for (int32_t p = s.anfang + 1; p <= speicher.objektanzahl; ++p)
            speicher.objektmarkiert[p] = 1;
        speicher.auswahlvorhanden = speicher.objektanzahl > s.anfang ? 1 : 0;
        if (speicher.auswahlvorhanden)
            auswahlverschieben(global.blattx, global.blatty);
        auswahlleeren();
    }
}

namespace {

// A header number as a whole number, rounded and held within +-1e9 so that
// the conversion and the arithmetic after it stay defined.
int ganzzahl(double wert)
{
    return int(std::clamp<int64_t>(runden(wert), -1000000000, 1000000000));
}

// Used where a number is mandatory: a bad line becomes a Dvgfehler, which abandons the whole read.
bool kopflesen(double &wert)
{
    if (!dvgzahllesen(wert))
        throw Dvgfehler{};
    return true;
}

void schriftenlesen()
{
    double n = 0;
    kopflesen(n);
    const int anzahl = ganzzahl(n);
    if (anzahl < 0 || anzahl > 100000)
        throw Dvgfehler{};
    for (int i = 0; i < anzahl; ++i) {
        const QString zeile = dvgzeilelesen();
        // Font records address the table with one byte, so 256 entries suffice. Further lines are
        // still read, because the sheet data follow directly after them.
        if (i < 256)
            dvglesen.dvgschriften[i] = MapDvgFontName(zeile);
    }
}

// Sizes are in millimetres, long side first. Codes 6 to 11 and from 17 on take the size given in
// the file, negative ones fall back to 297 x 210. Margins 2 and 3 reduce the width, 0 and 1 the
// height: code 3 with orientation 0 and margins of 10 leaves 400 x 277. Another orientation swaps
// the sides but not the margins.
void blatteinrichten(int code, int ausrichtung, double lang, double kurz, const double rand[4])
{
    static const int groessen[17][2] = {{1189, 841}, {841, 594}, {594, 420}, {420, 297}, {297, 210}, {210, 148},
                                        {0, 0},      {0, 0},     {0, 0},     {0, 0},     {0, 0},     {0, 0},
                                        {279, 216},  {432, 279}, {559, 432}, {864, 559}, {1118, 864}};
    int l = 297, k = 210;
    if (code >= 0 && code <= 16 && groessen[code][0] > 0) {
        l = groessen[code][0];
        k = groessen[code][1];
    } else if ((code >= 6 && code <= 11) || code >= 17) {
        l = int(std::clamp<int64_t>(runden(lang), 1, 100000));
        k = int(std::clamp<int64_t>(runden(kurz), 1, 100000));
    }
    int m[4];
    for (int i = 0; i < 4; ++i)
        m[i] = int(std::clamp<int64_t>(runden(rand[i]), 0, 65535));
    fremdblatteinrichten(ausrichtung == 0 ? l - m[2] - m[3] : k - m[2] - m[3],
                         ausrichtung == 0 ? k - m[0] - m[1] : l - m[0] - m[1]);
}

// The position in the table is the unit code of the file, so 9 gives 4. A code outside 0 to 11, or
// with a fraction, keeps the previous unit.
int einheitvoncode(double code, int bisher)
{
    static const int tabelle[12] = {1, 2, 3, 3, 5, 6, 7, 7, 0, 4, 8, 9};
    for (int k = 0; k < 12; ++k)
        if (code == k)
            return tabelle[k];
    return bisher;
}

// Skips one number line when two number lines stand before the layer names
// (the layer section begins with one; its names end with the byte 255, so a
// line that runs into them is no number).
void fuenfzehntezeileueberspringen()
{
    const qsizetype anfang = dvglesen.position;
    double w = 0;
    if (dvgzahllesen(w)) {
        // Remembers the start of the second number line, so that only the first is skipped.
        // Whatever the outcome, the cursor ends on the number line that ebenenlesen requires.
        const qsizetype zweite = dvglesen.position;
        if (dvgzahllesen(w)) {
            dvglesen.position = zweite;
            return;
        }
    }
    dvglesen.position = anfang;
}

void ebenenlesen()
{
    double d = 0;
    kopflesen(d);
    global.aktivefolie = 1;
    global.planteilmodus = 1;
    meldewege().ebenenmodus->planteilmodusknopfsetzen(1);
    // The 250 names of the file are only passed over, each ending with byte 255, to reach the
    // first record. The layers then get numbered standard names.
    for (int n = 0; n < 250; ++n) {
        while (!amende() && uchar(dvglesen.daten[dvglesen.position]) != 255)
            ++dvglesen.position;
        if (!amende())
            ++dvglesen.position;
    }
    for (int n = 1; n <= planteilmaximum; ++n) {
        global.planteilnamen[n] = QStringLiteral("Ebene %1").arg(n);
        global.planteilmassstab[n] = 0;
        global.folienamen[folienindex(uint8_t(n), 1)] = QStringLiteral("Unterebene 1");
        global.planteilfolie[n] = 1;
    }
    meldewege().ebenenlisten->ebenenlistefuellen();
    meldewege().ebenenlisten->unterebenenlistefuellen();
}

bool dateilesen(const QString &dateiname)
{
    QFile datei(dateiname);
    // Files above 1 GiB are refused before any of their content is loaded.
    if (!datei.open(QIODevice::ReadOnly) || datei.size() > (qint64(1) << 30))
        return false;
    dvglesen.daten = datei.readAll();
    dvglesen.position = 0;
    return true;
}

} // namespace

// Runs a read; it succeeds when it ends without finding the file damaged
// or too large for memory.
template <class Lesen>
static bool ohnefehlerlesen(Lesen &&lesen)
{
    try {
        lesen();
        return true;
    } catch (const Dvgfehler &) {
    } catch (const std::bad_alloc &) {
    }
    return false;
}

// The end of a read: a refused one takes back what it created and says so.
static bool leseende(bool gelesen, bool stumm, Importrueckbau &rueckbau)
{
    // The file content is released after success and failure alike, as it would otherwise stay in
    // the global reader.
    dvglesen.daten.clear();
    if (!gelesen) {
        rueckbau.zurueck();
        if (!stumm)
            meldungzeigen(ungueltig, Meldungsart::Fehler);
        return false;
    }
    rueckbau.behalten();
    return true;
}

bool dvgzeichnunglesen(const QString &dateiname, bool stumm)
{
    const Zeichenattributewahren attribute;
    const Leihgabe masslinienstil(massvorgaben.masslinienstil, int8_t(0));
    dvglesen.dvgsymbolmodus = 0;
    Importrueckbau rueckbau;
    const bool gelesen = ohnefehlerlesen([&] {
        if (!dateilesen(dateiname))
            throw Dvgfehler{};
        const QString signatur = dvgzeilelesen();
        if (signatur != QLatin1String("Vellumcrafts DVG") && signatur != QLatin1String("Vellumcrafts 2.0 DVG"))
            throw Dvgfehler{};
        dvgzeilelesen();
        schriftenlesen();
        double w = 0;
        kopflesen(w);
        const int code = ganzzahl(w) - 100;
        kopflesen(w);
        const int ausrichtung = ganzzahl(w);
        double lang = 0, kurz = 0;
        // The two size lines exist only for these codes. The condition must match the one in
        // blatteinrichten, or the margins would be read from the wrong lines.
        if ((code >= 6 && code <= 11) || code >= 17) {
            kopflesen(lang);
            kopflesen(kurz);
        }
        double rand[4];
        for (double &r : rand)
            kopflesen(r);
        blatteinrichten(code, ausrichtung, lang, kurz, rand);
        meldewege().zeichnung->vollbild();
        kopflesen(w);
        // A negative number here ends the file after the sheet setup: the read succeeds with no
        // scale, layers or objects taken from it.
        if (!(w < 0)) {
            kopflesen(w);
            kopflesen(w);
            // The scale is the value divided by one millionth, so 0.0001 gives 100. Zero, negative
            // values and quotients that overflow are refused before the global scale is touched.
            if (!(w > 0) || !std::isfinite(w / 0.000001))
                throw Dvgfehler{};
            global.massstab = w / 0.000001;
            dvgzeilelesen();
            kopflesen(w);
            kopflesen(w);
            global.einheit = uint8_t(einheitvoncode(w, global.einheit));
            kopflesen(w);
            kopflesen(w);
            double stiftwahl = 0;
            kopflesen(stiftwahl);
            // The block has fourteen lines with any pen selector: eight pen
            // widths, the check value, line width, text height, tolerance
            // height and two lines not used. A file that carries a fifteenth
            // line shows it as a second number line before the layer names.
            if (stiftwahl == 8) {
                double werte[14];
                for (double &v : werte)
                    kopflesen(v);
                fuenfzehntezeileueberspringen();
                for (int k = 0; k < 8; ++k)
                    global.stiftbreiten[k + 1] = werte[k] / 1000.0;
                double linie = werte[9] / 1000.0, text = werte[10] / 1000.0, toleranz = werte[11] / 1000.0;
                // Without the check value the three dimension settings are not taken from the file
                // and fixed defaults apply. The eight pen widths, converted from micrometres (350
                // gives 0.35), are used either way.
                if (werte[8] != 123456789.0) {
                    linie = 0.35;
                    text = 3.5;
                    toleranz = 2.5;
                }
                massvorgaben.masslinienstift = int8_t(stiftnummersuchen(linie));
                massvorgaben.hilfslinienstift = massvorgaben.masslinienstift;
                massvorgaben.bemassungtexthoehe = float(text);
                massvorgaben.bemassungtoleranzhoehe = float(toleranz);
            } else {
                for (int k = 0; k < 14; ++k)
                    kopflesen(w);
                const double breiten[4] = {0.25, 0.35, 0.5, 0.7};
                for (int k = 0; k < 4; ++k)
                    global.stiftbreiten[k + 1] = breiten[k];
            }
            ebenenlesen();
            // The undo counters are reset before the first step is created, so this step starts
            // the history of the drawing. Reading a symbol adds a step without resetting them.
            speicher.undoschritt = 0;
            speicher.undomaximum = 0;
            undoschrittanlegen();
            ReadDvgRecords();
        }
    });
    return leseende(gelesen, stumm, rueckbau);
}

bool sy2symbollesen(const QString &dateiname, bool stumm)
{
    const Zeichenattributewahren attribute;
    auswahlaufheben();
    meldewege().zeichnung->rahmenloeschen();
    dvglesen.dvgsymbolmodus = 1;
    Importrueckbau rueckbau;
    const bool gelesen = ohnefehlerlesen([&] {
        if (!dateilesen(dateiname))
            throw Dvgfehler{};
        if (dvgzeilelesen() != QLatin1String("DESIGN SYMBOL"))
            throw Dvgfehler{};
        undoschrittanlegen();
        schriftenlesen();
        double w = 0;
        // Eight header numbers are checked and discarded; the ninth is the scale of the symbol.
        for (int k = 0; k < 8; ++k)
            kopflesen(w);
        kopflesen(w);
        dvglesen.symbolmassstab = w;
        ReadDvgRecords();
    });
    // Reached after a failed read too, because ohnefehlerlesen catches the error, so the next
    // import does not start in symbol mode.
    dvglesen.dvgsymbolmodus = 0;
    if (!leseende(gelesen, stumm, rueckbau))
        return false;
    // Must come before the shift, which uses auswahlxmin and auswahlymin; group records in the
    // stream write to these as well. Moving by their negatives brings that corner to the origin,
    // and the second evaluation follows because the objects have moved.
    auswahlauswerten();
    if (speicher.auswahlvorhanden)
        auswahlverschieben(-global.auswahlxmin, -global.auswahlymin);
    auswahlauswerten();
    return true;
}
