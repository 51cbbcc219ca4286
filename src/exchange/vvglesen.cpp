/*
 * Turns a VVG drawing file, held in memory as a whole, into objects of the current drawing. A
 * cursor class hands out typed values and throws when the data run short or a number is out of
 * range. vvgzeichnunglesen first takes the header (sheet, pens, layers, units, dimension settings)
 * in a fixed order, then calls satz for one record after another, whose helpers create the
 * objects. Records for colour, pen, line style and layer only change global, so an object depends
 * on those read before it. A read error leads to the roll-back at the end of the import.
 */
#include "exchange/vvglesen.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <algorithm>
#include <cmath>
#include <cstring>

#include "exchange/lesehilfen.h"
#include "kernel/bearbeitung/duplizieren.h"
#include "kernel/auswahl/auswahl.h"
#include "kernel/bearbeitung/gruppierung.h"
#include "kernel/bemassung/bemassung.h"
#include "kernel/speicher/global.h"
#include "kernel/speicher/meldewege.h"
#include "kernel/speicher/objekterzeugung.h"
#include "kernel/speicher/objektkopien.h"
#include "kernel/speicher/objektspeicher.h"
#include "kernel/speicher/stiftliste.h"
#include "kernel/speicher/undo.h"
#include "layers/ebenennamen.h"
#include "platform/codepage.h"
#include "platform/leihgabe.h"
#include "platform/meldung.h"
#include "platform/runden.h"
#include "platform/zustandsanmeldung.h"

TVvglesen vvglesen;
// Must stay below vvglesen: within one source file, statics are constructed in the order they are
// written.
static const Zustandsanmeldung vvglesenanmeldung(vvglesen);

namespace {

// Carries no details, because the catch at the end of the import treats all read errors alike.
struct Vvgfehler
{
};

// A forward-only cursor: each read checks the remaining length, then moves pos by exactly what it
// took. Fields that are not needed must still be read or skipped, or all later values would be
// taken from the wrong place.
class Leser
{
public:
    explicit Leser(const QByteArray &d) : daten(d) {}
    // A reference, not a copy, so the byte array has to outlive the reader.
    const QByteArray &daten;
    qsizetype pos = 0;

    bool ende() const { return pos >= daten.size(); }
    // Throws unless n more bytes are there. With 10 bytes and pos at 8, n = 2 passes and n = 3
    // throws; a negative n, possible with a signed size from the file, throws as well.
    void brauchen(qsizetype n) const
    {
        if (n < 0 || pos + n > daten.size())
            throw Vvgfehler{};
    }
    uint8_t u8()
    {
        brauchen(1);
        return uchar(daten[pos++]);
    }
    uint16_t u16()
    {
        brauchen(2);
        // Low byte first: 34 12 (hex) gives 0x1234. The uchar casts keep bytes from 0x80 up from
        // being sign-extended into the high bits.
        const uint16_t v = uint16_t(uchar(daten[pos]) | uchar(daten[pos + 1]) << 8);
        pos += 2;
        return v;
    }
    uint32_t u32()
    {
        brauchen(4);
        // Built from the last byte down to the first, so the first ends up lowest: 01 02 00 00
        // gives 513.
        uint32_t v = 0;
        for (int k = 3; k >= 0; --k)
            v = v << 8 | uchar(daten[pos + k]);
        pos += 4;
        return v;
    }
    int32_t i32() { return int32_t(u32()); }
    double f64()
    {
        brauchen(8);
        double d;
        // memcpy because pos need not be aligned for a double; the bytes are taken in the
        // machine's own order.
        std::memcpy(&d, daten.constData() + pos, 8);
        pos += 8;
        // Keeps NaN, infinity and huge values out of the coordinate arithmetic that follows; one
        // such number fails the whole import.
        if (!std::isfinite(d) || std::fabs(d) > 1e12)
            throw Vvgfehler{};
        return d;
    }
    float f32()
    {
        brauchen(4);
        float f;
        std::memcpy(&f, daten.constData() + pos, 4);
        pos += 4;
        if (!std::isfinite(f))
            throw Vvgfehler{};
        return f;
    }
    QByteArray roh(qsizetype n)
    {
        brauchen(n);
        const QByteArray r = daten.mid(pos, n);
        pos += n;
        return r;
    }
    QString text()
    {
        // A length byte precedes the characters, so a text has at most 255 bytes and may be empty.
        const int n = u8();
        return cp1252zutext(roh(n));
    }
    void ueberspringen(qsizetype n)
    {
        brauchen(n);
        pos += n;
    }
};

// File coordinates to drawing coordinates: with blattx 10 and zoomfaktor 2, x = 30 becomes 20.
// Lengths such as radii are divided by the zoom factor only, without the sheet offset.
double px(double x) { return (global.blattx + x) / global.zoomfaktor; }
double py(double y) { return (global.blatty + y) / global.zoomfaktor; }

// n points into the point buffer (beyond its size they are read and dropped).
void punktliste(Leser &l, int n)
{
    int32_t k = 0;
    for (int i = 0; i < n; ++i) {
        const double x = l.f64(), y = l.f64();
        // The buffer counts from 1, so k is raised before it is used and its highest value is
        // punktpuffermaximum itself.
        if (k < punktpuffermaximum) {
            ++k;
            speicher.punktex[k] = px(x);
            speicher.punktey[k] = py(y);
        }
    }
    speicher.punktanzahl = k;
}

// A text's or an ellipse's turn from the file within one turn (sign kept):
// later steps make tenths of a degree of it.
float winkelbegrenzen(float w)
{
    // fmod keeps the sign of its first argument: 725 becomes 5, -725 becomes -5, while 360 stays
    // 360.
    return std::fabs(w) <= 360.0f ? w : std::fmod(w, 360.0f);
}

// Closed shapes use -1 where the file has 255. The change is made in global itself and so lasts
// until the next 'S' record.
void geschlossenerstil()
{
    if (global.linienstil == 255)
        global.linienstil = -1;
}

void fertig(int32_t pos, bool geschlossen)
{
    eintragabschliessen(pos, geschlossen, false);
}

void linie(Leser &l, int typ)
{
    // Values are read in declarations, which run from left to right; as arguments of one call
    // their order would be unspecified and coordinates could be swapped.
    const double x1 = l.f64(), y1 = l.f64(), x2 = l.f64(), y2 = l.f64();
    const int32_t pos = linieerzeugen(global.farbe, 0, px(x1), py(y1), px(x2), py(y2), 0);
    if (pos > 0 && typ != 1)
        objekttypsetzen(pos, uint8_t(typ));
    fertig(pos, false);
}

void textsatz(Leser &l)
{
    const double x = l.f64(), y = l.f64();
    const float hoehe = l.f32();
    l.f32();
    const float winkel = winkelbegrenzen(l.f32());
    const int fett = l.u8(), kursiv = l.u8(), unter = l.u8();
    l.ueberspringen(3);
    const QString text = l.text();
    const QString schrift = l.text();
    global.textzeilen[1] = text;
    // The three flags form one digit per character: bold and underlined give 1 + 4 = 5, so "Abc"
    // gets the format "555". Only the value 1 counts as set.
    const int stil = (fett == 1 ? 1 : 0) + (kursiv == 1 ? 2 : 0) + (unter == 1 ? 4 : 0);
    global.textformate[1] = QString(text.size(), QChar(u'0' + stil));
    const int32_t pos = texterzeugen(schrift, 1, px(x), py(y), 0.0f, hoehe, winkel, 0, global.farbe, 0, 0, 0, 0, 0);
    // The object was created with width 0, so its width is measured afterwards.
    if (pos > 0)
        textbreitemessen(pos, hoehe);
    fertig(pos, false);
}

void textblock(Leser &l, bool zweite)
{
    const double x = l.f64(), y = l.f64();
    const float hoehe = l.f32(), breite = l.f32();
    // The second form of the record has one more float before the angle, which is read and
    // dropped.
    if (zweite)
        l.f32();
    const float winkel = winkelbegrenzen(l.f32());
    const int ausrichtung = l.u8();
    const int n = l.u8();
    const QString schrift = l.text();
    // Lines count from 1; each one is followed by its own format string.
    for (int i = 1; i <= n; ++i) {
        global.textzeilen[i] = l.text();
        global.textformate[i] = l.text();
    }
    if (n == 0)
        return;
    fertig(texterzeugen(schrift, uint8_t(n), px(x), py(y), breite, hoehe, winkel, uint8_t(ausrichtung), global.farbe,
                        0, 0, 0, 0, 100),
           false);
}

void gruppenanfang(Leser &l, bool zweite)
{
    // gruppenanfangerzeugen takes no arguments; the limits and the name are put in global before
    // the call.
    global.auswahlxmin = l.f64();
    global.auswahlymin = l.f64();
    global.auswahlxmax = l.f64();
    global.auswahlymax = l.f64();
    global.neuergruppenname = l.text();
    if (zweite) {
        l.ueberspringen(4);
        for (int k = 0; k < 4; ++k)
            l.f64();
    }
    const int32_t pos = gruppenanfangerzeugen();
    if (pos > 0) {
        fertig(pos, false);
        // Counted only when the group really was created, so that an end record or the repair
        // after reading closes no more groups than were opened.
        ++vvglesen.vvggruppentiefe;
    }
}

void bild(Leser &l, const QString &ordner)
{
    const double x1 = l.f64(), y1 = l.f64(), x2 = l.f64(), y2 = l.f64();
    const QString name = l.text();
    // The size is in the record even when a file name is given, so it is read before the branch.
    const int32_t groesse = l.i32();
    QImage bild;
    if (!name.isEmpty()) {
        // Only a plain file name, looked up in the drawing's own folder.
        const QString datei = QFileInfo(name).fileName();
        if (datei != name || datei.isEmpty())
            throw Vvgfehler{};
        bild.load(QDir(ordner).filePath(datei), "PNG");
    } else {
        if (groesse <= 0)
            throw Vvgfehler{};
        // roh compares the size with the remaining data, so an overlong size throws before
        // anything is decoded.
        bild = QImage::fromData(l.roh(groesse), "PNG");
    }
    if (bild.isNull())
        throw Vvgfehler{};
    // Three corners are passed: (x1, y1), (x2, y1) and (x1, y2); they fix the upright rectangle.
    fertig(bitmaperzeugen(bild, px(x1), py(y1), px(x2), py(y1), px(x1), py(y2), 0), false);
}

// Handles one record whose code byte has already been read. Returns false only for 'Z', the end
// mark; an unknown code takes no further bytes and reading goes on behind it.
bool satz(Leser &l, char code, const QString &ordner)
{
    switch (code) {
    case 'E': global.aktiverplanteil = uint8_t(std::clamp<int>(l.u8(), 1, planteilmaximum)); break;
    case 'C': global.farbe = l.u32(); break;
    // The byte is taken as signed, so 255 means pen -1.
    case 'P': global.stift = int8_t(l.u8()); break;
    case 'S': global.linienstil = int16_t(l.u8()); break;
    case 'L': linie(l, 1); break;
    case 'R': linie(l, 1); break;
    case 'W': linie(l, 12); break;
    case 'O': linie(l, 11); break;
    case 'K': {
        // The file gives start, end and then the two control points; the creator wants start,
        // control, control, end.
        const double sx = l.f64(), sy = l.f64(), ex = l.f64(), ey = l.f64(), ax = l.f64(), ay = l.f64(), bx = l.f64(),
                     by = l.f64();
        geschlossenerstil();
        fertig(beziererzeugen(global.farbe, 0, px(sx), py(sy), px(ax), py(ay), px(bx), py(by), px(ex), py(ey), 0),
               true);
        break;
    }
    case 'F':
        punktliste(l, l.u16());
        geschlossenerstil();
        fertig(polygonerzeugen(global.farbe, 0), true);
        // The creator took its points from the shared buffer; the count is cleared so that they do
        // not linger for later code.
        speicher.punktanzahl = 0;
        break;
    case 'A': {
        punktliste(l, l.u16());
        geschlossenerstil();
        const int32_t pos = splineerzeugen(global.farbe, 0);
        speicher.punktanzahl = 0;
        fertig(pos, true);
        break;
    }
    case 'V': {
        // The point count stands before the kind and the two colours, so it is kept until those
        // are read.
        const int n = l.u16();
        const int art = l.u8();
        const uint32_t f1 = l.u32(), f2 = l.u32();
        punktliste(l, n);
        fertig(verlaufpolygonerzeugen(uint8_t(art), f1, f2, 0, 0), true);
        speicher.punktanzahl = 0;
        break;
    }
    case 'B': {
        const double cx = l.f64(), cy = l.f64(), rx = l.f64(), ry = l.f64();
        // Start and end are brought within turns by the creator.
        const float s = l.f32(), e = l.f32(), d = winkelbegrenzen(l.f32());
        geschlossenerstil();
        fertig(bogenerzeugen(global.farbe, 0, px(cx), py(cy), rx / global.zoomfaktor, ry / global.zoomfaktor, s, e,
                             d, 0),
               true);
        break;
    }
    case 'M': {
        double p[8];
        for (double &v : p)
            v = l.f64();
        int typ = l.u8();
        const double zusatz = l.f64();
        const QString wert = l.text();
        l.text();
        l.text();
        if (typ == 10)
            typ = 14;
        bemassung.masszahltext = wert;
        bemassung.zusatzwertvorgabe = typ == 10 || typ == 11 ? zusatz : zusatz / global.zoomfaktor;
        // Creation is recognised by the object count having grown; the new object's position is
        // then the count itself.
        const int32_t vorher = speicher.objektanzahl;
        bemassungerzeugen(uint8_t(typ), global.farbe, px(p[0]), py(p[1]), px(p[2]), py(p[3]), px(p[4]), py(p[5]),
                          px(p[6]), py(p[7]), 0, 0);
        bemassung.zusatzwertvorgabe = 0;
        if (speicher.objektanzahl > vorher)
            fertig(speicher.objektanzahl, false);
        break;
    }
    case 'T': textsatz(l); break;
    case 'D': textblock(l, false); break;
    case 'd': textblock(l, true); break;
    case 'G': gruppenanfang(l, false); break;
    case 'g': gruppenanfang(l, true); break;
    case 'Y':
        // A surplus group end is ignored, so the depth never falls below 0.
        if (vvglesen.vvggruppentiefe > 0) {
            --vvglesen.vvggruppentiefe;
            gruppeschliessen(false);
        }
        break;
    case 'I': bild(l, ordner); break;
    case 'Z': return false;
    default: break;
    }
    return true;
}

} // namespace

bool vvgzeichnunglesen(const QString &dateiname, bool stumm)
{
    const QString ungueltig = QStringLiteral("Datei enthält keine gültige Zeichnung oder ist defekt!");
    // These three need names: an unnamed temporary would end at its own semicolon instead of
    // lasting for the whole import.
    const Zeichenattributewahren attribute;
    const Leihgabe masslinienstil(massvorgaben.masslinienstil, int8_t(0));
    const Leihgabe keinenullen(massvorgaben.masskeinenullen, uint8_t(0));
    // A failed import leaves its group depth standing, so depth and last percentage start afresh
    // here.
    vvglesen = TVvglesen{};
    auto &f = *meldewege().fortschritt;
    f.statustextsetzen(QStringLiteral("  Zeichnung öffnen... "));
    f.fortschrittzeigen(QString());
    f.objektzaehlersetzen(QStringLiteral("0 Objekte"));
    f.nachrichtenverarbeiten();

    QFile datei(dateiname);
    QByteArray daten;
    // A file that cannot be opened or has 1 GiB or more leaves daten empty; the first read then
    // throws and takes the normal failure path.
    if (datei.open(QIODevice::ReadOnly) && datei.size() < (qint64(1) << 30))
        daten = datei.readAll();
    Leser l(daten);
    Importrueckbau rueckbau;
    bool gelesen = false;
    bool signatur = false;
    try {
        const QByteArray kopf = l.roh(9);
        signatur = kopf[0] == 3 && kopf.mid(1, 3) == "VVG";
        if (!signatur)
            throw Vvgfehler{};
        l.text();
        const int seite1 = l.u16(), seite2 = l.u16(), ausrichtung = l.u8();
        int m[4];
        for (int &v : m)
            v = l.u16();
        // Each side less its two margins, swapped by the orientation. Sides 210 and 297 with
        // margins of 10 give 190 and 277 for orientation 0, otherwise 277 and 190.
        fremdblatteinrichten(ausrichtung == 0 ? seite1 - m[2] - m[3] : seite2 - m[2] - m[3],
                             ausrichtung == 0 ? seite2 - m[0] - m[1] : seite1 - m[0] - m[1]);
        const int stifte = l.u8();
        for (int k = 1; k <= stifte; ++k) {
            const double b = l.f64();
            // Further widths are read but not kept, so the position stays right.
            if (k <= 8)
                global.stiftbreiten[k] = b;
        }
        ebenennamenloeschen();
        global.planteilmodus = 1;
        meldewege().ebenenmodus->planteilmodusknopfsetzen(1);
        const int ebenen = l.u16();
        for (int i = 1; i <= ebenen; ++i) {
            const QString name = l.text();
            l.ueberspringen(2);
            // The name and the two bytes are consumed before surplus layers are passed over; the
            // check also comes before i is used as an index.
            if (i > planteilmaximum)
                continue;
            global.planteilnamen[i] = name.isEmpty() ? QStringLiteral("Ebene %1").arg(i) : name;
            global.planteilmassstab[i] = 0;
            global.folienamen[folienindex(uint8_t(i), 1)] = QStringLiteral("Unterebene 1");
            global.planteilfolie[i] = 1;
        }
        global.aktiverplanteil = uint8_t(std::clamp<int>(l.u8(), 1, planteilmaximum));
        global.aktivefolie = 1;
        meldewege().ebenenlisten->planteilaktivierenklick(global.aktiverplanteil);
        meldewege().ebenenlisten->folieaktivierenklick(1);
        l.u16();
        l.ueberspringen(72);
        global.einheit = l.u8();
        // A factor of 0 or below would divide every length by nothing.
        const double einheitenfaktor = l.f64();
        if (einheitenfaktor > 0)
            global.einheitenfaktor = einheitenfaktor;
        auto &mv = massvorgaben;
        mv.masstextmanuell = l.u8() ? 1 : 0;
        // Values above the highest accepted choice are cut to it, and the flags are reduced to 0
        // or 1.
        mv.masslinienende = std::min<uint8_t>(l.u8(), 3);
        mv.massnachkommastellen = std::min<uint8_t>(l.u8(), 4);
        mv.massplusminuszeichen = l.u8() ? 1 : 0;
        mv.masstoleranznichthoch = l.u8() ? 1 : 0;
        mv.masstildezeichen = l.u8() ? 1 : 0;
        const double massstab = l.f64();
        l.ueberspringen(2);
        if (massstab > 0)
            global.massstab = massstab;
        mv.masseinheitanzeigen = l.u8() ? 1 : 0;
        mv.massdezimalenglisch = l.u8() ? 1 : 0;
        mv.massradiuszeichen = l.u8() ? 1 : 0;
        mv.massdurchmesserzeichen = l.u8() ? 1 : 0;
        mv.massdurchmessersymbol = l.u8() ? 1 : 0;
        mv.massgradzeichen = l.u8() ? 1 : 0;
        // The two line widths of the dimension display choose the pens of
        // the dimension and extension lines, as the DVG reader does.
        const double masslinie = l.f64(), hilfslinie = l.f64();
        mv.masslinienstift = int8_t(stiftnummersuchen(masslinie));
        mv.hilfslinienstift = int8_t(stiftnummersuchen(hilfslinie));
        mv.bemassungtexthoehe = float(l.f64());
        mv.bemassungtoleranzhoehe = float(l.f64());
        l.f64();
        l.f64();
        mv.begrenzungsgroesse = float(l.f64());
        mv.massbegrenzunggefuellt = l.u8() ? 1 : 0;
        l.u8();
        speicher.undoschritt = 0;
        speicher.undomaximum = 0;
        undoschrittanlegen();
        const QString ordner = QFileInfo(dateiname).absolutePath();
        // Ends at 'Z' or when the data run out between two records, and both count as success; a
        // record cut off in the middle throws.
        while (!l.ende()) {
            const int prozent = int(runden(double(l.pos) / double(daten.size()) * 100.0));
            // The display is refreshed only when the rounded percentage changes, not for each
            // record: position 512 of 2048 shows 25.
            if (prozent != vvglesen.letzterprozent) {
                f.fortschrittsetzen(prozent);
                f.objektzaehlersetzen(QStringLiteral("%1 Objekte").arg(speicher.objektanzahl));
                vvglesen.letzterprozent = prozent;
                f.nachrichtenverarbeiten();
            }
            if (!satz(l, char(l.u8()), ordner))
                break;
        }
        gelesen = true;
    } catch (const Vvgfehler &) {
        gelesen = false;
    } catch (const std::bad_alloc &) {
        gelesen = false;
    }
    // Closes groups still open at the end: two starts and one end leave n = 1, so one is closed
    // here. This applies only to a file read through, since a failed one is rolled back.
    if (gelesen && vvglesen.vvggruppentiefe > 0) {
        const int n = vvglesen.vvggruppentiefe;
        if (!stumm) {
            meldungzeigen(QStringLiteral("Es sind defekte Gruppen enthalten!\rAnzahl: %1").arg(n),
                          Meldungsart::Fehler);
            meldungzeigen(QStringLiteral("Es wird versucht, die Zeichnung zu reparieren!"), Meldungsart::Fehler);
        }
        for (int k = 0; k < n; ++k)
            gruppeschliessen(false);
        vvglesen.vvggruppentiefe = 0;
    }
    if (!gelesen)
        rueckbau.zurueck();
    else
        rueckbau.behalten();
    // From here on the steps run after success and failure alike, so neither the selection nor the
    // last dimension text outlives the import.
    auswahlleeren();
    f.statustextsetzen(QString());
    f.fortschrittverbergen();
    f.objektzaehlerverbergen();
    bemassung.masszahltext.clear();
    if (!gelesen && !stumm)
        meldungzeigen(ungueltig, Meldungsart::Fehler);
    return gelesen;
}
