/*
 * Turns an MBA exchange file into DXF text. The file may come in pieces: each piece is parsed into
 * a list of objects, whose entities go through a buffered dxflib writer into a store on a device
 * the caller supplies. The drawing state, the layer names and the text styles run on from piece to
 * piece. Once the last piece is in, the closing call builds header, tables and the objects section
 * in memory and joins them around the stored entities. An error message, once set, stops the
 * reading and keeps the result from being written.
 */
#include "exchange/dxfkonverter.h"

#include <dl_dxf.h>
#include <dl_writer_ascii.h>

#include <QBuffer>
#include <QHash>
#include <QIODevice>
#include <QSet>
#include <QStringList>
#include <algorithm>
#include <array>
#include <charconv>
#include <cstring>
#include <cmath>
#include <vector>

#include "exchange/mbaformat.h"
#include "exchange/mbamasse.h"
#include "geometrie/bspline.h"
#include "geometrie/kurven.h"
#include "geometrie/punkt.h"
#include "geometrie/winkel.h"
#include "platform/codepage.h"
#include "platform/runden.h"
#include "styles/linienstile.h"

namespace {

constexpr double pi = 3.14159265358979323846;

// Where the DXF text goes: a buffer of about a megabyte handed on to a
// device whenever it is full, so that no whole file is held; a failed
// write of the device is kept and ends the writing.
class Dxfausgabe
{
public:
    // The spare 4096 bytes take the append that crosses the limit, so that it normally needs no
    // new allocation.
    explicit Dxfausgabe(QIODevice *geraet) : geraet_(geraet) { puffer_.reserve(puffergroesse + 4096); }

    // The limit is tested after the append, so the buffer may pass a megabyte by the length of one
    // piece of text before it is written out.
    void anhaengen(const char *daten, qsizetype laenge)
    {
        puffer_.append(daten, laenge);
        if (puffer_.size() >= puffergroesse)
            leeren();
    }
    // The buffer written out; false when this or an earlier write failed.
    bool leeren()
    {
        // A short write counts as a failure. After the first one nothing more reaches a device, so
        // no text can follow a gap.
        if (!fehler_ && !puffer_.isEmpty() && geraet_->write(puffer_) != puffer_.size())
            fehler_ = true;
        // The buffer is emptied even after a failure, so that continued writing doesn't let it
        // grow; its reserved capacity stays for the next filling.
        puffer_.resize(0);
        return !fehler_;
    }
    bool fehler() const { return fehler_; }
    // The text still buffered belongs to the old device and is written there before the change. An
    // earlier write failure stays recorded across the change of device.
    void umleiten(QIODevice *geraet)
    {
        leeren();
        geraet_ = geraet;
    }

private:
    static constexpr qsizetype puffergroesse = qsizetype(1) << 20;
    QIODevice *geraet_;
    QByteArray puffer_;
    bool fehler_ = false;
};

// dxflib's writer into a Dxfausgabe, the numbers written in the DXF form
// whatever the locale.
class Dxfpuffer : public DL_WriterA
{
public:
    // AC1015 is the R2000 form of DXF. The overridden functions below send the groups to ziel,
    // which must outlive this writer because just a reference is kept.
    explicit Dxfpuffer(Dxfausgabe &ziel) : DL_WriterA("", DL_Codes::AC1015), ziel_(ziel) {}

    void dxfReal(int gc, double value) const override
    {
        // Infinities and NaN have no form in DXF and become 0 as well.
        if (!std::isfinite(value) || value == 0)
            value = 0; // no "-0"
        // From 1e15 on the value goes out with 17 significant digits. Below that, sign, 15 digits,
        // point and ten decimals make at most 27 characters, which fit the 64 of the buffer.
        if (std::fabs(value) >= 1e15) {
            gruppe(gc, QByteArray::number(value, 'g', 17));
            return;
        }
        // Ten decimals, correctly rounded, the trailing zeros cut down to one.
        char zahl[64];
        const auto [ende, fehler] = std::to_chars(zahl, zahl + sizeof zahl, value, std::chars_format::fixed, 10);
        qsizetype n = fehler == std::errc() ? ende - zahl : 0;
        // Stops at the digit right behind the point, so a real number keeps one decimal:
        // 2.5000000000 becomes 2.5 and 3.0000000000 becomes 3.0.
        while (n > 2 && zahl[n - 1] == '0' && zahl[n - 2] != '.')
            --n;
        gruppe(gc, zahl, n);
    }
    void dxfInt(int gc, int value) const override
    {
        char zahl[16];
        const auto [ende, fehler] = std::to_chars(zahl, zahl + sizeof zahl, value);
        gruppe(gc, zahl, fehler == std::errc() ? ende - zahl : 0);
    }
    void dxfHex(int gc, int value) const override
    {
        char zahl[16];
        const auto [ende, fehler] = std::to_chars(zahl, zahl + sizeof zahl, static_cast<unsigned>(value), 16);
        const qsizetype n = fehler == std::errc() ? ende - zahl : 0;
        // std::to_chars gives lower-case digits; handles are written in capitals, 1f as 1F.
        for (qsizetype k = 0; k < n; ++k)
            if (zahl[k] >= 'a' && zahl[k] <= 'f')
                zahl[k] = char(zahl[k] - 'a' + 'A');
        gruppe(gc, zahl, n);
    }
    void dxfString(int gc, const char *value) const override { gruppe(gc, value, qsizetype(std::strlen(value))); }
    void dxfString(int gc, const std::string &value) const override
    {
        gruppe(gc, value.data(), static_cast<qsizetype>(value.size()));
    }
    // The handle counter, set where the pieces written apart join.
    void handlesetzen(unsigned long handle) const { m_handle = handle; }

private:
    void gruppe(int gc, const QByteArray &wert) const { gruppe(gc, wert.constData(), wert.size()); }
    void gruppe(int gc, const char *wert, qsizetype laenge) const
    {
        // The group code right-aligned in three places, as dxflib writes it.
        char code[24];
        // The digits start at index 3 so that up to three blanks can be put before them without
        // moving anything: 5 becomes two blanks and 5, while 330 stays as it is. The search for
        // the handle seed in abschliessen() relies on this alignment.
        auto [ende, fehler] = std::to_chars(code + 3, code + 16, gc);
        qsizetype n = fehler == std::errc() ? ende - (code + 3) : 0;
        qsizetype anfang = 3;
        while (n + (3 - anfang) < 3)
            code[--anfang] = ' ';
        ende = code + 3 + n;
        *ende++ = '\r';
        *ende++ = '\n';
        ziel_.anhaengen(code + anfang, ende - (code + anfang));
        ziel_.anhaengen(wert, laenge);
        ziel_.anhaengen("\r\n", 2);
    }
    Dxfausgabe &ziel_;
};

// The DXF line weights, hundredths of a millimetre.
constexpr std::array<int, 24> linienstaerken = {0,  5,  9,  13, 15, 18,  20,  25,  30,  35,  40,  50,
                                                53, 60, 70, 80, 90, 100, 106, 120, 140, 158, 200, 211};

int linienstaerke(double breite)
{
    const double hundertstel = breite * 100;
    int beste = 0;
    for (int w : linienstaerken)
        if (std::fabs(w - hundertstel) < std::fabs(beste - hundertstel))
            beste = w;
    return beste;
}

// The nearest of the basic colour numbers 1 .. 9 (7 black or white).
int farbnummer(uint32_t farbe)
{
    struct Grundfarbe
    {
        int nummer, r, g, b;
    };
    // Number 7 stands twice, since DXF shows it as black or white depending on the background.
    static const Grundfarbe farben[] = {{1, 255, 0, 0},   {2, 255, 255, 0}, {3, 0, 255, 0},
                                        {4, 0, 255, 255}, {5, 0, 0, 255},   {6, 255, 0, 255},
                                        {7, 0, 0, 0},     {7, 255, 255, 255}, {8, 128, 128, 128},
                                        {9, 192, 192, 192}};
    // The colour holds red in its lowest byte, then green, then blue.
    const int r = int(farbe & 0xFF), g = int((farbe >> 8) & 0xFF), b = int((farbe >> 16) & 0xFF);
    int beste = 7;
    // The negative distance means that no colour has been compared yet, so the first entry is
    // taken in any case.
    long abstand = -1;
    for (const Grundfarbe &f : farben) {
        const long d = long(f.r - r) * (f.r - r) + long(f.g - g) * (f.g - g) + long(f.b - b) * (f.b - b);
        // With equal distances the earlier entry wins. The comparison is of squared distances:
        // 0x0080FF is red 255, green 128, blue 0, which lies 16384 from red but 16129 from yellow,
        // and so gives 2.
        if (abstand < 0 || d < abstand) {
            abstand = d;
            beste = f.nummer;
        }
    }
    return beste;
}

// Layer names, style names and text contents go out through this conversion. It has to agree with
// the code page ANSI_1252 that the header declares.
std::string bytes(const QString &text)
{
    return textzucp1252(text).toStdString();
}

// The line type of an MBA line style: the dash styles 2 .. 9 have their own,
// every other style is drawn solid.
QString linientyp(int16_t stil)
{
    // The names STRICH2 to STRICH9 must match the line types vorspannschreiben() puts into the
    // table. A negative style, which marks a filled figure, falls through to the solid line.
    if (stil >= 2 && stil <= 9 && strichsegmente(strichtabellenindex(stil)) > 0)
        return QStringLiteral("STRICH%1").arg(stil);
    return QStringLiteral("CONTINUOUS");
}

// The state the records C, H, P and S change; each object takes a copy when it is made. The
// defaults hold until the first such record.
struct Attribut
{
    // Counted from 1, so layer n has its name at index n - 1 of the name list.
    int ebene = 1;
    uint32_t farbe = 0;
    // Counted from 1 into the header's pen widths; 0 or a number beyond them gives width 0.
    uint8_t stift = 0;
    // The sign carries meaning: below zero the records F, A and K are drawn as filled areas.
    int16_t stil = 1;
};

// kreisflaeche: a filled circle (werte[1], werte[2] 0 and 360) or sector.
enum class Art { linie, kreis, bogen, ellipse, polylinie, flaeche, kreisflaeche, text, bezier };

// One figure between reading and writing. Its points already have DXF's upward y axis; how many
// there are and what the values mean depends on art, and entitaetenschreiben() relies on that
// without checking.
struct Objekt
{
    Art art = Art::linie;
    Attribut attribut;
    // Two points for a line, one for circle, arc, ellipse, filled circle and text, four for a
    // Bézier curve in the order start, two control points, end. A filled sector's outline is a
    // polyline of three.
    std::vector<Punkt> punkte;
    std::vector<double> woelbungen; // of a polyline: per point, towards the next
    // Circle: the radius. Arc and filled circle: radius, start and end in degrees. Ellipse: x and
    // y of the major axis, the ratio of the axes, then start and end parameter in radians.
    double werte[5] = {};
    bool geschlossen = false;
    QStringList zeilen;
    QString schrift;
    // Of a text: the angle in degrees, and the width of its frame, by which centred and
    // right-aligned text is shifted on writing.
    double hoehe = 0, winkel = 0, breite = 0;
    int ausrichtung = 0;
};

// The program draws a Bézier curve as the clamped uniform B-spline of
// order 3 (degree 2) over its start, its two control points and its end
// taken twice, on the knots 0, 0, 0, 1, 2, 3, 3, 3; a cubic Bézier curve of
// the four points would be another curve.
constexpr std::array<double, 8> bezierknoten = {0, 0, 0, 1, 2, 3, 3, 3};
// The number of knots must stay the number of control points plus the order, here 8 = 5 + 3; a
// change of one side needs the other changed too.
std::array<Punkt, 5> beziersteuerpunkte(const Punkt &start, const Punkt &k1, const Punkt &k2, const Punkt &ende)
{
    return {start, k1, k2, ende, ende};
}

// Reads the records of the file into objects.
class Mbaleser
{
public:
    // attribut: the state records read so far, carried from piece to piece.
    explicit Mbaleser(Mbazeilen &z, const Mbakopf &kopf, Attribut &attribut) : z_(z), kopf_(kopf), a_(attribut) {}

    std::vector<Objekt> objekte;
    bool endegelesen = false; // the end record "Z"

    // Reads one piece up to "Z" or its end. Nothing but the attributes is carried to the next
    // piece, so a piece has to end between two records and not inside one.
    void lesen()
    {
        while (!z_.amende()) {
            const QString art = z_.zeile();
            if (art == QLatin1String("Z")) {
                endegelesen = true;
                return;
            }
            // A line that isn't exactly one character long is passed over, as is an unknown letter
            // in record(). A record must therefore consume all its own lines, or a left-over line
            // of one character would be taken for a new record.
            if (art.size() == 1)
                record(art[0].toLatin1());
        }
    }

private:
    Mbazeilen &z_;
    const Mbakopf &kopf_;
    Attribut &a_;

    Punkt punkt()
    {
        // The declarators are evaluated from left to right, so x is read before y. The file counts
        // y downwards from the top of the sheet: at a sheet height of 297 a y of 50 becomes 247.
        const double x = z_.real(), y = z_.real();
        return {x, double(kopf_.blatthoehe) - y};
    }
    Objekt neu(Art art)
    {
        Objekt o;
        o.art = art;
        o.attribut = a_;
        return o;
    }
    std::vector<Punkt> punkteliste()
    {
        const int64_t n = z_.ersteganzzahl();
        // The count comes from the file and is checked before memory is reserved for it. The
        // exception ends in aufnehmen(), which then refuses the whole file.
        if (n < 0 || n > 32768)
            throw Mbafehler("Punktzahl");
        std::vector<Punkt> p;
        p.reserve(size_t(n));
        for (int64_t k = 0; k < n; ++k)
            p.push_back(punkt());
        return p;
    }
    // The three lines behind a filled record's geometry.
    struct Fuellung
    {
        bool voll = true; // a plain fill (no hatch name, or a transparency)
        bool rand = false;
        uint32_t randfarbe = 0;
    };
    Fuellung fuellunglesen()
    {
        // The three lines are consumed whatever they hold, so that the next line is a record
        // letter again.
        Fuellung f;
        const QString name = z_.zeile();
        f.voll = name.isEmpty() || name.startsWith(QLatin1String("Alpha"));
        f.rand = z_.schalter();
        const int64_t farbe = z_.ersteganzzahl();
        // A border colour outside 0 to 0xFFFFFF gives way to the current colour.
        f.randfarbe = farbe >= 0 && farbe <= 0xFFFFFF ? static_cast<uint32_t>(farbe) : a_.farbe;
        return f;
    }
    void fuellungueberspringen() { fuellunglesen(); }

    // A figure's fill and border: a plain fill as a solid area in the
    // current colour, the border as a closed polyline in the border colour.
    // A hatch name without its lines leaves the area to its border (or to
    // an outline where it has none).
    void gefuellt(const std::vector<Punkt> &p, const Fuellung &f)
    {
        // The area comes before the border, so that the border follows it in the drawing order.
        if (f.voll)
            polygon(p, true);
        if (f.rand || !f.voll) {
            // polygon() takes its attributes from the running state, so colour and style are
            // changed there for the moment and put back afterwards; otherwise the border colour
            // would pass to the records that follow.
            const Attribut vorher = a_;
            if (f.rand)
                a_.farbe = f.randfarbe;
            // The sign that means "filled" is dropped and 0 becomes 1: style -3 draws the border
            // in style 3.
            a_.stil = static_cast<int16_t>(std::max<int>(1, std::abs(int(a_.stil))));
            std::vector<Punkt> umriss = p;
            // The repeated first point is what polygon() recognises a closed figure by. Two points
            // stay an open line.
            if (umriss.size() > 2 && !(umriss.front() == umriss.back()))
                umriss.push_back(umriss.front());
            polygon(std::move(umriss), false);
            a_ = vorher;
        }
    }

    // A filled circle or sector from "b": its area, and its border in the
    // border colour (a circle, or the sector as a polyline with a bulge).
    void kreisgefuellt(const Punkt &m, double r, double start, double ende, const Fuellung &f)
    {
        // Equal start and end angles mean the full circle, not an empty sector.
        const bool voll = std::fabs(ende - start) >= 360.0 || ende == start;
        if (!voll) {
            // The sweep within one turn, without a loop over the file's angles.
            double weite = std::fmod(ende - start, 360.0);
            // From 350 to 10 degrees the remainder is -340, which becomes 20, and the end is set
            // to 370. The end thus never lies before the start, as the bulge and the hatch arc
            // below need it.
            if (weite < 0)
                weite += 360.0;
            ende = start + weite;
        }
        if (f.voll) {
            Objekt o = neu(Art::kreisflaeche);
            o.punkte = {m};
            o.werte[0] = r;
            // entitaetenschreiben() tells the full circle by a difference of at least 360, hence
            // the fixed pair 0 and 360.
            o.werte[1] = voll ? 0.0 : start;
            o.werte[2] = voll ? 360.0 : ende;
            objekte.push_back(std::move(o));
        }
        // A hatched circle without a border still gets an outline, so that something of it remains
        // visible.
        if (!f.rand && f.voll)
            return;
        Objekt o = neu(voll ? Art::kreis : Art::polylinie);
        if (f.rand)
            o.attribut.farbe = f.randfarbe;
        o.attribut.stil = static_cast<int16_t>(std::max<int>(1, std::abs(int(o.attribut.stil))));
        if (voll) {
            o.punkte = {m};
            o.werte[0] = r;
        } else {
            // The outline runs from the centre to the start of the arc, along the arc to its end,
            // and back to the centre through the closed flag.
            const double a = start * pi / 180.0, e = ende * pi / 180.0;
            o.punkte = {m, {m.x + r * std::cos(a), m.y + r * std::sin(a)}, {m.x + r * std::cos(e), m.y + r * std::sin(e)}};
            // A bulge is the tangent of a quarter of the arc's angle and belongs to the point
            // where the arc begins, here the second. A quarter circle gives tan(22.5°), about
            // 0.414; the two radii have 0 and stay straight.
            o.woelbungen = {0.0, std::tan((e - a) / 4.0), 0.0};
            o.geschlossen = true;
        }
        objekte.push_back(std::move(o));
    }

    // The Bézier curve of the four points as a polyline, as the program
    // draws it (see beziersteuerpunkte).
    static std::vector<Punkt> bezierpunkte(const Punkt &p0, const Punkt &p1, const Punkt &p2, const Punkt &p3)
    {
        // Needed for filled curves, whose area is written as straight edges; an unfilled curve
        // keeps its exact form as a spline.
        constexpr int schritte = 27 * 4; // the export's fine resolution
        const std::array<Punkt, 5> s = beziersteuerpunkte(p0, p1, p2, p3);
        double x[5], y[5];
        for (size_t k = 0; k < s.size(); ++k) {
            x[k] = s[k].x;
            y[k] = s[k].y;
        }
        std::vector<double> lx(schritte + 2), ly(schritte + 2);
        // linie works on the two arrays by pointer, so they must keep their size and outlive it.
        // Its anzahl then tells how many of their places hold points.
        Kurvenpolylinie linie{lx.data(), ly.data(), schritte + 2};
        TBspline rechner;
        kontrollpunktkurve(linie, rechner, x, y, 5, 4, 3, schritte);
        // The exact end point matters because polygon() finds a curve closed by comparing its
        // first and last point.
        linie.endpunktsetzen(p3.x, p3.y);
        std::vector<Punkt> r;
        r.reserve(size_t(linie.anzahl));
        for (int32_t k = 0; k < linie.anzahl; ++k)
            r.push_back({lx[size_t(k)], ly[size_t(k)]});
        return r;
    }

    // Adds an area or a polyline in the current attributes. The points come by value because a
    // repeated end point is taken off.
    void polygon(std::vector<Punkt> p, bool gefuellt)
    {
        if (p.size() < 2)
            return;
        Objekt o = neu(gefuellt ? Art::flaeche : Art::polylinie);
        // The closed flag and the ring of hatch edges lead back to the start themselves: the five
        // points A B C D A become four points and the flag.
        if (p.size() > 2 && p.front() == p.back()) {
            p.pop_back();
            o.geschlossen = true;
        }
        // Tested after the end point is gone, since A B A has three points but encloses no area.
        if (gefuellt && p.size() < 3)
            return;
        o.punkte = std::move(p);
        objekte.push_back(std::move(o));
    }

    // A circle, an arc or an ellipse from the seven values of "B".
    void bogen(const Punkt &m, double rx, double ry, double start, double ende, double drehung)
    {
        // Negative radii count by their amount; a figure with a zero radius is dropped.
        rx = std::fabs(rx);
        ry = std::fabs(ry);
        if (rx == 0 || ry == 0)
            return;
        // Radii that differ by less than 0.00001 make a circle, for which the rotation is simply
        // added to both angles.
        if (std::fabs(rx - ry) < 0.00001) {
            const bool voll = std::fabs(ende - start) >= 360.0 || ende == start;
            Objekt o = neu(voll ? Art::kreis : Art::bogen);
            o.punkte = {m};
            o.werte[0] = rx;
            o.werte[1] = start + drehung;
            o.werte[2] = ende + drehung;
            objekte.push_back(std::move(o));
            return;
        }
        // The major axis along the larger radius; its parameters count from it.
        Objekt o = neu(Art::ellipse);
        o.punkte = {m};
        const double r = drehung * pi / 180.0;
        // Stays 0 while the larger radius lies along the figure's own x axis.
        double versatz = 0;
        if (rx >= ry) {
            o.werte[0] = rx * std::cos(r);
            o.werte[1] = rx * std::sin(r);
            o.werte[2] = ry / rx;
        } else {
            // The larger radius lies along the figure's y axis, so the major axis is that
            // direction turned by the rotation. This also keeps the ratio from exceeding 1.
            o.werte[0] = -ry * std::sin(r);
            o.werte[1] = ry * std::cos(r);
            o.werte[2] = rx / ry;
            // Parameters now count from an axis a quarter turn further on. With radii 10 and 20
            // the file's 90 degrees is the point at the end of the longer radius, which is
            // parameter 0.
            versatz = -90;
        }
        double a1 = start + versatz, a2 = ende + versatz;
        // A closed ellipse gets exactly 0 to 360 degrees, whatever angles and offset the file led
        // to.
        if (std::fabs(ende - start) >= 360.0 || ende == start) {
            a1 = 0;
            a2 = 360;
        }
        o.werte[3] = a1 * pi / 180.0;
        o.werte[4] = a2 * pi / 180.0;
        objekte.push_back(std::move(o));
    }

    // korrigiert: the anchor carries the correction the writer makes for
    // the DXF converter ("D" records of the writer), which is undone.
    void text(double x, double y, double hoehe, double breite, double winkel, const QString &schrift,
              int ausrichtung, const QStringList &zeilen, bool korrigiert)
    {
        QStringList rein;
        for (QString z : zeilen) {
            z.remove(QLatin1Char('\r'));
            rein << z;
        }
        // Empty lines at the end are dropped; those before or between others stay, as they hold
        // the following lines in their place. A text with nothing left gives no object.
        while (!rein.isEmpty() && rein.back().isEmpty())
            rein.removeLast();
        if (rein.isEmpty())
            return;
        // The anchor as the system holds it: the top left of the text.
        double w = winkel;
        // One turn is added or taken off at most, which covers angles from -360 to 720; 360 itself
        // is left as it is.
        if (w > 360)
            w -= 360;
        if (w < 0)
            w += 360;
        // The correction works in the file's coordinates and so has to come before y is turned
        // over.
        if (korrigiert)
            dxfankerzuruecknehmen(x, y, hoehe, w);
        Objekt o = neu(Art::text);
        o.punkte = {{x, double(kopf_.blatthoehe) - y}};
        o.hoehe = hoehe;
        o.breite = breite;
        o.winkel = w;
        o.schrift = schrift.isEmpty() ? QStringLiteral("Arial") : schrift;
        o.ausrichtung = ausrichtung;
        o.zeilen = rein;
        objekte.push_back(std::move(o));
    }

    void record(char art)
    {
        // Each known record has to read exactly its own lines, in their order, even when nothing
        // of it reaches the DXF.
        switch (art) {
        case 'C': {
            const int64_t wert = z_.ersteganzzahl();
            // A negative colour is ignored and the previous one stays in force.
            if (wert >= 0)
                a_.farbe = static_cast<uint32_t>(wert);
            break;
        }
        case 'E': z_.erstesbyte(); break;
        case 'H': {
            const uint8_t n = z_.erstesbyte();
            // The number later serves as an index into the layer names, so one outside 1 to 250
            // refuses the file.
            if (n < 1 || n > 250)
                throw Mbafehler("Ebene");
            a_.ebene = n;
            break;
        }
        case 'P': a_.stift = z_.erstesbyte(); break;
        // The low 16 bits are taken as a signed number, so a style written as 65533 is the same as
        // -3.
        case 'S': a_.stil = static_cast<int16_t>(z_.ersteganzzahl() & 0xFFFF); break;
        // These four records share one form, two end points, and are written as plain lines.
        case 'L': case 'R': case 'O': case 'W': {
            Objekt o = neu(Art::linie);
            const Punkt a = punkt();
            o.punkte = {a, punkt()};
            objekte.push_back(std::move(o));
            break;
        }
        case 'B': {
            const Punkt m = punkt();
            double w[5];
            for (double &v : w)
                v = z_.real();
            // The five values are the two radii, start angle, end angle and rotation.
            bogen(m, w[0], w[1], w[2], w[3], w[4]);
            break;
        }
        case 'b': {
            const Punkt m = punkt();
            double w[5];
            for (double &v : w)
                v = z_.real();
            // Read before the values are checked: the break below would otherwise leave the fill
            // lines standing as the next records.
            const Fuellung f = fuellunglesen();
            const double rx = std::fabs(w[0]), ry = std::fabs(w[1]);
            // The negated comparisons catch NaN too. Values of a billion and more are turned away
            // together with infinite ones.
            if (!(rx > 0) || !(ry > 0) || !std::all_of(std::begin(w), std::end(w), [](double v) {
                    return std::isfinite(v) && std::fabs(v) < 1e9;
                }))
                break;
            if (std::fabs(rx - ry) < 0.00001) {
                kreisgefuellt(m, rx, w[2] + w[4], w[3] + w[4], f);
            } else {
                // An ellipse (or its sector) as a polygon of its outline.
                std::vector<Punkt> p;
                const double start = w[2], bogenweite = std::clamp(w[3] - w[2], -360.0, 360.0);
                const bool voll = std::fabs(bogenweite) >= 360.0 || bogenweite == 0;
                // bogenpunkt() gets the centre in the file's downward y, and its result is turned
                // over again in the loop below.
                const Punkt mitte{m.x, double(kopf_.blatthoehe) - m.y};
                // A sector starts at its centre, to which the outline closes again after the last
                // point of the arc.
                if (!voll)
                    p.push_back(m);
                // 73 points make 72 equal steps, which is 5 degrees each for a full ellipse.
                for (int k = 0; k <= 72; ++k) {
                    const Punkt q = bogenpunkt(mitte, rx, ry, float(w[4]), start + (voll ? 360.0 : bogenweite) * k / 72);
                    p.push_back({q.x, double(kopf_.blatthoehe) - q.y});
                }
                gefuellt(p, f);
            }
            break;
        }
        case 'F': polygon(punkteliste(), a_.stil < 0); break;
        case 'f': {
            // The points are read in a statement of their own because the evaluation order of
            // function arguments is not fixed; in one call the fill lines might be read first.
            std::vector<Punkt> p = punkteliste();
            gefuellt(p, fuellunglesen());
            break;
        }
        // A curve in a negative line style is a plain filled one, as "F".
        case 'A': polygon(kurvedurch(punkteliste()), a_.stil < 0); break;
        case 'a': {
            // Read ahead of the call for the same reason as in "f": the points stand before the
            // fill lines.
            std::vector<Punkt> p = punkteliste();
            gefuellt(kurvedurch(p), fuellunglesen());
            break;
        }
        case 'K': case 'k': {
            // The file gives the end point ahead of the control points, while the object and
            // bezierpunkte() take them between start and end.
            const Punkt start = punkt(), ende = punkt(), k1 = punkt(), k2 = punkt();
            if (art == 'k' || a_.stil < 0) {
                // Just "k" has fill lines of its own; "K" in a negative style uses the default
                // Fuellung, a plain area without a border.
                gefuellt(bezierpunkte(start, k1, k2, ende), art == 'k' ? fuellunglesen() : Fuellung{});
                break;
            }
            Objekt o = neu(Art::bezier);
            o.punkte = {start, k1, k2, ende};
            objekte.push_back(std::move(o));
            break;
        }
        // Not transferred, but its length depends on its count: three whole numbers and n pairs of
        // coordinates have to be passed over to reach the next record.
        case 'V': {
            const int64_t n = z_.ersteganzzahl();
            if (n < 0 || n > 32768)
                throw Mbafehler("Punktzahl");
            for (int k = 0; k < 3; ++k)
                z_.ersteganzzahl();
            for (int64_t k = 0; k < 2 * n; ++k)
                z_.real();
            break;
        }
        case 'I': case 'G':
            for (int k = 0; k < 4; ++k)
                z_.real();
            z_.zeile();
            break;
        case 'X': z_.zeile(); break;
        case 'T': {
            // One declaration keeps the reading order x, y, height, width, angle, as its
            // declarators are evaluated from left to right.
            const double x = z_.real(), y = z_.real(), h = z_.real(), b = z_.real(), w = z_.real();
            // Six switches stand between the angle and the text; they are read and not used.
            for (int k = 0; k < 6; ++k)
                z_.schalter();
            const QString zeile = z_.zeile();
            const QString schrift = z_.zeile();
            text(x, y, h, b, w, schrift, 0, {zeile}, false);
            break;
        }
        case 'D': {
            const double x = z_.real(), y = z_.real(), h = z_.real(), b = z_.real(), w = z_.real();
            const QString schrift = z_.zeile();
            const int ausrichtung = z_.byte();
            const int anzahl = z_.byte();
            QStringList zeilen;
            for (int k = 1; k <= anzahl; ++k) {
                QString t = z_.zeile();
                QString format = z_.zeile();
                // Behind a non-empty text line with an empty format line, except for the last one,
                // one more line follows. Left unread, it would be taken for the next text and
                // shift the rest of the record.
                if (format.isEmpty() && k < anzahl && !t.isEmpty())
                    z_.zeile();
                zeilen << t;
            }
            text(x, y, h, b, w, schrift, ausrichtung, zeilen, true);
            break;
        }
        // Nothing of this record is transferred. Order and kind of the reads mirror its layout and
        // just move the position on.
        case 'M':
            for (int k = 0; k < 8; ++k)
                z_.real();
            z_.byte();
            z_.real();
            z_.real();
            z_.zeile();
            z_.byte();
            z_.byte();
            z_.zeile();
            z_.real();
            z_.byte();
            z_.real();
            z_.byte();
            z_.real();
            z_.real();
            z_.real();
            break;
        default: break;
        }
    }

    // The spline through the points as a polyline, as the export's fine
    // resolution computes it.
    static std::vector<Punkt> kurvedurch(const std::vector<Punkt> &p)
    {
        // At most the first 1000 points enter the spline. Two points or fewer need no curve and
        // are returned as they are.
        const auto n = static_cast<int32_t>(std::min<size_t>(p.size(), 1000));
        if (n <= 2)
            return p;
        std::vector<double> x(size_t(n) + 1), y(size_t(n) + 1);
        for (int32_t k = 0; k < n; ++k) {
            x[size_t(k)] = p[size_t(k)].x;
            y[size_t(k)] = p[size_t(k)].y;
        }
        // 27 steps per point, limited to 1000 in all: 10 points give 270 steps, and from 38 points
        // on the limit holds.
        const int32_t schritte = std::min(27 * n, 1000);
        std::vector<double> lx(size_t(schritte) + 2), ly(size_t(schritte) + 2);
        Kurvenpolylinie linie{lx.data(), ly.data(), schritte + 2};
        durchlaufkurve(linie, x.data(), y.data(), n, schritte);
        linie.endpunktsetzen(x[size_t(n) - 1], y[size_t(n) - 1]);
        std::vector<Punkt> ergebnis;
        ergebnis.reserve(size_t(linie.anzahl));
        for (int32_t k = 0; k < linie.anzahl; ++k)
            ergebnis.push_back({lx[size_t(k)], ly[size_t(k)]});
        return ergebnis;
    }
};

// The DXF names of the file's layers, in list order, with layer 0 first.
QStringList ebenennamen(const Mbakopf &kopf, int hoechstenummer)
{
    QStringList namen;
    // Layer 0 is reserved here but is not part of the returned list, since vorspannschreiben()
    // writes it itself. Index n - 1 therefore belongs to layer number n.
    QSet<QString> vergeben{QStringLiteral("0")};
    // The list reaches at least to the highest number in use, even where the header names fewer
    // layers.
    for (int n = 1; n <= std::max<int>(hoechstenummer, int(kopf.ebenen.size())); ++n) {
        QString name = n <= kopf.ebenen.size() ? dxfebenenname(kopf.ebenen[n - 1].name) : QString();
        if (name.trimmed().isEmpty())
            name = QStringLiteral("Ebene %1").arg(n);
        QString eindeutig = name;
        // DXF doesn't distinguish capitals in layer names, so the comparison is made in capitals:
        // behind "Wand" a layer "WAND" becomes "WAND_2". Replaced characters can make names equal
        // as well.
        for (int k = 2; vergeben.contains(eindeutig.toUpper()); ++k)
            eindeutig = name + QStringLiteral("_%1").arg(k);
        vergeben.insert(eindeutig.toUpper());
        namen << eindeutig;
    }
    return namen;
}

// Both the collecting of the styles and the writing of the texts must use this function, so that a
// text's style is found in the table.
QString stilname(const QString &schrift)
{
    QString name = dxfebenenname(schrift).trimmed();
    return name.isEmpty() ? QStringLiteral("Standard") : name;
}

} // namespace

// Replaces each character DXF forbids in names, and each control character, by an underscore; the
// length stays the same. "A/B" becomes "A_B".
QString dxfebenenname(const QString &name)
{
    QString n = name;
    for (QChar &c : n)
        if (QStringLiteral("<>/\\\":;?*|=`").contains(c) || c.unicode() < 32)
            c = QLatin1Char('_');
    return n;
}

namespace {

// What stands before the entities: header, tables, blocks and the head of
// the entity section; the tables hold every layer and text style the
// entities used.
void vorspannschreiben(DL_Dxf &dxf, Dxfpuffer &dw, const Mbakopf &kopf, const QStringList &ebenen,
                       const QStringList &schriften)
{
    // dxflib leaves the header section open, so more variables can be added before sectionEnd().
    // Units 4 are millimetres, and measurement 1 is metric.
    dxf.writeHeader(dw);
    dw.dxfString(9, "$INSUNITS");
    dw.dxfInt(70, 4);
    dw.dxfString(9, "$MEASUREMENT");
    dw.dxfInt(70, 1);
    dw.dxfString(9, "$DWGCODEPAGE");
    dw.dxfString(3, "ANSI_1252");
    dw.sectionEnd();

    dw.sectionTables();
    dxf.writeVPort(dw);
    // The three fixed line types and the styles 2 to 9; the number must agree with the entries
    // written below.
    dw.tableLinetypes(3 + 8);
    dxf.writeLinetype(dw, DL_LinetypeData("BYBLOCK", "", 0, 0, 0.0));
    dxf.writeLinetype(dw, DL_LinetypeData("BYLAYER", "", 0, 0, 0.0));
    dxf.writeLinetype(dw, DL_LinetypeData("CONTINUOUS", "Durchgehend", 0, 0, 0.0));
    for (int16_t stil = 2; stil <= 9; ++stil) {
        // The dash pattern of the style in pen widths; each line scales it
        // by its pen's width.
        const int slot = strichtabellenindex(stil);
        const int segmente = strichsegmente(slot);
        std::vector<double> muster;
        double laenge = 0;
        for (int k = 1; k <= segmente; ++k) {
            const double l = linienstile.strichlaengen[slot][k];
            // The lengths count from 1 and alternate between dash and gap, and DXF marks a gap by
            // a negative length. Lengths 4 and 2 become 4 and -2 with a total of 6.
            muster.push_back(k % 2 == 1 ? l : -l);
            laenge += l;
        }
        // A style without a usable pattern still gets an entry, so that a line naming it finds its
        // line type.
        if (muster.empty() || !(laenge > 0)) {
            muster = {1.0, -1.0};
            laenge = 2.0;
        }
        dxf.writeLinetype(dw, DL_LinetypeData(QStringLiteral("STRICH%1").arg(stil).toStdString(),
                                              QStringLiteral("Linienstil %1").arg(stil).toStdString(), 0,
                                              int(muster.size()), laenge, muster.data()));
    }
    dw.tableEnd();

    dw.tableLayers(1 + int(ebenen.size()));
    dxf.writeLayer(dw, DL_LayerData("0", 0), DL_Attributes("", 7, -1, 25, "CONTINUOUS"));
    for (qsizetype n = 0; n < ebenen.size(); ++n) {
        // Numbers beyond the header's layers count as visible. DXF marks a layer that is switched
        // off by a negative colour number.
        const bool sichtbar = n >= kopf.ebenen.size() || kopf.ebenen[n].sichtbar;
        dxf.writeLayer(dw, DL_LayerData(bytes(ebenen[n]), 0),
                       DL_Attributes("", sichtbar ? 7 : -7, -1, 25, "CONTINUOUS"));
    }
    dw.tableEnd();

    dw.tableStyle(1 + int(schriften.size()));
    dxf.writeStyle(dw, DL_StyleData("Standard", 0, 0.0, 1.0, 0.0, 0, 2.5, "arial.ttf", ""));
    for (const QString &schrift : schriften) {
        // This style has been written above, and a second entry of the same name must not follow.
        if (schrift == QLatin1String("Standard"))
            continue;
        dxf.writeStyle(dw, DL_StyleData(bytes(schrift), 0, 0.0, 1.0, 0.0, 0, 2.5,
                                        bytes(schrift.toLower() + QStringLiteral(".ttf")), ""));
    }
    dw.tableEnd();
    dxf.writeView(dw);
    dxf.writeUcs(dw);
    dw.tableAppid(1);
    dxf.writeAppid(dw, "ACAD");
    dw.tableEnd();
    dxf.writeDimStyle(dw, 2.5, 1.25, 0.625, 0.625, 2.5);
    // The block records of the two layouts, owned by the table.
    dw.dxfString(0, "TABLE");
    dw.dxfString(2, "BLOCK_RECORD");
    // Handle 1 is what both records below give as their owner in group 330.
    dw.dxfHex(5, 1);
    dw.dxfString(100, "AcDbSymbolTable");
    dw.dxfInt(70, 2);
    for (const auto &[handle, name] : {std::pair{0x1F, "*Model_Space"}, std::pair{0x1B, "*Paper_Space"}}) {
        dw.dxfString(0, "BLOCK_RECORD");
        dw.dxfHex(5, handle);
        dw.dxfString(330, "1");
        dw.dxfString(100, "AcDbSymbolTableRecord");
        dw.dxfString(100, "AcDbBlockTableRecord");
        dw.dxfString(2, name);
    }
    dw.dxfString(0, "ENDTAB");
    dw.sectionEnd();

    // Both layout blocks stay empty; the drawing's figures stand in the entity section.
    dw.sectionBlocks();
    dxf.writeBlock(dw, DL_BlockData("*Model_Space", 0, 0.0, 0.0, 0.0));
    dxf.writeEndBlock(dw, "*Model_Space");
    dxf.writeBlock(dw, DL_BlockData("*Paper_Space", 0, 0.0, 0.0, 0.0));
    dxf.writeEndBlock(dw, "*Paper_Space");
    dw.sectionEnd();

    // The section is left open on purpose: the stored entities follow directly, and
    // nachspannschreiben() closes it.
    dw.sectionEntities();
}

// The entities of the objects read from one piece.
void entitaetenschreiben(DL_Dxf &dxf, Dxfpuffer &dw, const Mbakopf &kopf, const QStringList &ebenen,
                         const std::vector<Objekt> &objekte, Dxfkonvertierung &ergebnis)
{
    const auto stiftbreite = [&](uint8_t stift) {
        // Pen 0 and numbers beyond the header's list give width 0, which means line weight 0 and
        // an unscaled line type.
        return stift >= 1 && stift <= kopf.stiftbreiten.size() ? kopf.stiftbreiten[stift - 1] : 0.0;
    };
    for (const Objekt &o : objekte) {
        const Attribut &a = o.attribut;
        const double breite = stiftbreite(a.stift);
        // The layer index relies on aufnehmen() having extended the names to the highest layer of
        // these objects. Each entity carries the nearest basic colour and the exact one, for which
        // red and blue change places: 0x0000FF becomes 0xFF0000.
        DL_Attributes attribute(bytes(ebenen[a.ebene - 1]), farbnummer(a.farbe),
                                int(((a.farbe & 0xFF) << 16) | (a.farbe & 0xFF00) | ((a.farbe >> 16) & 0xFF)),
                                linienstaerke(breite), linientyp(a.stil).toStdString());
        // The patterns are measured in pen widths: a dash of length 4 drawn with a 0.5 pen comes
        // out 2 long. Without a width the scale is 1.
        attribute.setLinetypeScale(breite > 0 ? breite : 1.0);
        const std::vector<Punkt> &p = o.punkte;
        switch (o.art) {
        case Art::linie:
            dxf.writeLine(dw, DL_LineData(p[0].x, p[0].y, 0, p[1].x, p[1].y, 0), attribute);
            break;
        case Art::kreis:
            dxf.writeCircle(dw, DL_CircleData(p[0].x, p[0].y, 0, o.werte[0]), attribute);
            break;
        case Art::bogen:
            dxf.writeArc(dw, DL_ArcData(p[0].x, p[0].y, 0, o.werte[0], o.werte[1], o.werte[2]), attribute);
            break;
        case Art::ellipse:
            dxf.writeEllipse(dw, DL_EllipseData(p[0].x, p[0].y, 0, o.werte[0], o.werte[1], 0, o.werte[2], o.werte[3],
                                                o.werte[4]),
                             attribute);
            break;
        case Art::polylinie:
            dxf.writePolyline(dw, DL_PolylineData(int(p.size()), 0, 0, o.geschlossen ? 1 : 0), attribute);
            for (size_t k = 0; k < p.size(); ++k)
                dxf.writeVertex(dw, DL_VertexData(p[k].x, p[k].y, 0, k < o.woelbungen.size() ? o.woelbungen[k] : 0.0));
            dxf.writePolylineEnd(dw);
            break;
        case Art::kreisflaeche: {
            // The boundary: the arc, and for a sector its two radii.
            const double r = o.werte[0], a = o.werte[1] * pi / 180.0, e = o.werte[2] * pi / 180.0;
            const bool voll = o.werte[2] - o.werte[1] >= 360.0;
            // Must equal the number of edges written below: the arc alone, or the radius out, the
            // arc and the radius back.
            const int kanten = voll ? 1 : 3;
            dxf.writeHatch1(dw, DL_HatchData(1, true, 1.0, 0.0, "SOLID"), attribute);
            dxf.writeHatchLoop1(dw, DL_HatchLoopData(kanten));
            const Punkt m = p[0], pa{m.x + r * std::cos(a), m.y + r * std::sin(a)},
                        pe{m.x + r * std::cos(e), m.y + r * std::sin(e)};
            if (!voll)
                dxf.writeHatchEdge(dw, DL_HatchEdgeData(m.x, m.y, pa.x, pa.y));
            // The angles go to dxflib in radians here, unlike those of writeArc above, which are
            // degrees.
            dxf.writeHatchEdge(dw, DL_HatchEdgeData(m.x, m.y, r, voll ? 0.0 : a, voll ? 2 * pi : e, true));
            if (!voll)
                dxf.writeHatchEdge(dw, DL_HatchEdgeData(pe.x, pe.y, m.x, m.y));
            dxf.writeHatchLoop2(dw, DL_HatchLoopData(kanten));
            dxf.writeHatch2(dw, DL_HatchData(1, true, 1.0, 0.0, "SOLID"), attribute);
            break;
        }
        case Art::flaeche:
            dxf.writeHatch1(dw, DL_HatchData(1, true, 1.0, 0.0, "SOLID"), attribute);
            dxf.writeHatchLoop1(dw, DL_HatchLoopData(int(p.size())));
            for (size_t k = 0; k < p.size(); ++k) {
                // The index wraps round, so the last edge leads back to the first point and n
                // points give n edges.
                const Punkt &q = p[(k + 1) % p.size()];
                dxf.writeHatchEdge(dw, DL_HatchEdgeData(p[k].x, p[k].y, q.x, q.y));
            }
            dxf.writeHatchLoop2(dw, DL_HatchLoopData(int(p.size())));
            dxf.writeHatch2(dw, DL_HatchData(1, true, 1.0, 0.0, "SOLID"), attribute);
            break;
        case Art::bezier: {
            const std::array<Punkt, 5> steuer = beziersteuerpunkte(p[0], p[1], p[2], p[3]);
            // Degree 2 with 8 knots and 5 control points; flag 8 marks the spline as planar. The
            // knots have to be written before the control points.
            dxf.writeSpline(dw, DL_SplineData(2, int(bezierknoten.size()), int(steuer.size()), 0, 8), attribute);
            for (double k : bezierknoten)
                dxf.writeKnot(dw, DL_KnotData(k));
            for (const Punkt &q : steuer)
                dxf.writeControlPoint(dw, DL_ControlPointData(q.x, q.y, 0, 1.0));
            break;
        }
        case Art::text: {
            // Left, centred (1) or right (2) within the text's frame, hanging
            // from the top of the first line.
            const double w = o.winkel * pi / 180.0;
            const int h = o.ausrichtung == 1 ? 1 : o.ausrichtung == 2 ? 2 : 0;
            // The file's anchor is the left edge of the frame, while DXF wants the point the text
            // is aligned to. Centred in a width of 40 at angle 0, x moves by 20; the shift follows
            // the text's angle.
            const double schub = h == 1 ? o.breite / 2 : h == 2 ? o.breite : 0.0;
            const double x = p[0].x + schub * std::cos(w), y = p[0].y + schub * std::sin(w);
            const std::string stil = bytes(stilname(o.schrift));
            // A single line becomes TEXT, with vertical alignment 3 for the top. Several lines
            // become one MTEXT, whose attachment points 1 to 3 are top left, top centre and top
            // right.
            if (o.zeilen.size() == 1) {
                dxf.writeText(dw, DL_TextData(x, y, 0, x, y, 0, o.hoehe, 1.0, 0, h, 3, bytes(o.zeilen[0]), stil, w),
                              attribute);
            } else {
                QStringList teile;
                for (QString t : o.zeilen) {
                    // Backslash and braces are control characters in MTEXT. The backslash is
                    // replaced first, as otherwise those put before the braces would be doubled in
                    // turn.
                    t.replace(QLatin1Char('\\'), QLatin1String("\\\\"));
                    t.replace(QLatin1Char('{'), QLatin1String("\\{"));
                    t.replace(QLatin1Char('}'), QLatin1String("\\}"));
                    teile << t;
                }
                dxf.writeMText(dw, DL_MTextData(x, y, 0, std::cos(w), std::sin(w), 0, o.hoehe, 0, 1 + h, 1, 1, 1.0,
                                                bytes(teile.join(QLatin1String("\\P"))), stil, w),
                               attribute);
            }
            break;
        }
        }
        ++ergebnis.objekte;
    }
}

// What follows the entities: the end of their section, the objects, EOF.
void nachspannschreiben(Dxfpuffer &dw)
{
    dw.sectionEnd();

    // The objects: the root dictionary with the (empty) group dictionary.
    dw.sectionObjects();
    // The handle the next object will get. No handle may be drawn between here and the two
    // dictionaries: the root takes this one and names the group dictionary as the one after it.
    const unsigned long wurzel = dw.getNextHandle();
    dw.dxfString(0, "DICTIONARY");
    dw.handle();
    dw.dxfString(330, "0");
    dw.dxfString(100, "AcDbDictionary");
    dw.dxfInt(281, 1);
    dw.dxfString(3, "ACAD_GROUP");
    dw.dxfHex(350, int(wurzel + 1));
    dw.dxfString(0, "DICTIONARY");
    dw.handle();
    dw.dxfHex(330, int(wurzel));
    dw.dxfString(100, "AcDbDictionary");
    dw.dxfInt(281, 1);
    dw.sectionEnd();
    dw.dxfEOF();
}

} // namespace

// One conversion: the state that runs from piece to piece. The entities go
// to the store the caller gives as they are read; header, tables and the
// objects section are written at the end, when the layers and text styles
// in use are known, into small buffers in memory.
struct Dxfwandler::Lauf
{
    explicit Lauf(QIODevice &speicher) : ausgabe(&speicher), dw(ausgabe), lager(speicher) {}

    // Must stay declared before dw, which is constructed with a reference to it.
    Dxfausgabe ausgabe;
    Dxfpuffer dw;
    DL_Dxf dxf;
    Mbakopf kopf;
    Attribut attribut;
    bool kopfgelesen = false;
    bool endegelesen = false;
    // Together with schriften this grows with each piece and determines what the tables list at
    // the end.
    int hoechsteebene = 1;
    QStringList ebenen;
    QStringList schriften;
    QIODevice &lager;
    // Counts what was read, while ergebnis.objekte counts what was written as entities.
    int64_t gelesen = 0; // objects read from all pieces
    Dxfkonvertierung ergebnis;
};

// The store must be open for writing and reading, allow seeking, start empty, and outlive this
// object.
Dxfwandler::Dxfwandler(QIODevice &lager) : lauf_(std::make_unique<Lauf>(lager)) {}

Dxfwandler::~Dxfwandler() = default;

// Takes the next piece of the file. The first one must hold the complete header, since it is read
// in one go; pieces after an error or after the end record are ignored.
void Dxfwandler::aufnehmen(const QByteArray &stueck)
{
    Lauf &l = *lauf_;
    if (!l.ergebnis.fehler.isEmpty() || l.endegelesen)
        return;
    Mbazeilen z(stueck);
    std::vector<Objekt> objekte;
    try {
        if (!l.kopfgelesen) {
            if (z.amende() || z.zeile() != QLatin1String("MB")) {
                l.ergebnis.fehler = QStringLiteral("Die Austauschdatei beginnt nicht mit der Kennung \"MB\".");
                return;
            }
            l.kopf = mbakopflesen(z, 250, 250);
            l.kopfgelesen = true;
        }
        // The reader is made anew for each piece and works on the attributes in Lauf, so colour,
        // layer, pen and style stay in force across the boundary.
        Mbaleser leser(z, l.kopf, l.attribut);
        leser.lesen();
        l.endegelesen = leser.endegelesen;
        // Reached just when the piece was read without an error, so a damaged piece adds none of
        // its objects to the store.
        objekte = std::move(leser.objekte);
        l.gelesen += int64_t(objekte.size());
    } catch (const Mbafehler &) {
        l.ergebnis.fehler = QStringLiteral("Die Austauschdatei ist fehlerhaft und kann nicht in DXF gewandelt werden.");
        return;
    }

    const Mbakopf &kopf = l.kopf;
    int &hoechsteebene = l.hoechsteebene;
    QStringList &schriften = l.schriften;
    for (const Objekt &o : objekte) {
        // Runs before the writing, which needs a name for each layer the objects use.
        hoechsteebene = std::max(hoechsteebene, o.attribut.ebene);
        if (o.art == Art::text && !schriften.contains(stilname(o.schrift)))
            schriften << stilname(o.schrift);
    }
    // Built again when a higher layer turns up. The name of layer n depends on the header and on
    // lower numbers, so the names in entities already stored remain valid.
    if (l.ebenen.isEmpty() || l.ebenen.size() < hoechsteebene)
        l.ebenen = ebenennamen(kopf, hoechsteebene);
    entitaetenschreiben(l.dxf, l.dw, kopf, l.ebenen, objekte, l.ergebnis);
}

// Belongs after the last piece: with no object read so far it sets the error message, and
// aufnehmen() would then ignore what follows. Later calls return the stored answer.
bool Dxfwandler::leerpruefen()
{
    Lauf &l = *lauf_;
    if (l.ergebnis.fehler.isEmpty() && l.kopfgelesen && l.gelesen == 0) {
        l.ergebnis.leer = true;
        l.ergebnis.fehler = QStringLiteral("Die Zeichnung enthält nichts, was als DXF exportiert werden kann "
                                           "(Farbverläufe, Kommentare, Bilder und Metafiles überträgt der "
                                           "DXF-Export nicht). Es wurde keine Datei geschrieben.");
    }
    return l.ergebnis.leer;
}

bool Dxfwandler::gut() const
{
    // A failed write of the device leaves no message in ergebnis, so both conditions are asked.
    return lauf_->ergebnis.fehler.isEmpty() && !lauf_->ausgabe.fehler();
}

QString Dxfwandler::fehler() const
{
    return lauf_->ergebnis.fehler;
}

bool Dxfwandler::schreibfehler() const
{
    return lauf_->ausgabe.fehler();
}

int32_t Dxfwandler::objekte() const
{
    return lauf_->ergebnis.objekte;
}

// Puts the DXF together in ziel. On false, ziel may already hold part of the text, which the
// caller has to discard.
bool Dxfwandler::abschliessen(QIODevice &ziel)
{
    Lauf &l = *lauf_;
    if (l.ergebnis.fehler.isEmpty() && !l.kopfgelesen)
        l.ergebnis.fehler = QStringLiteral("Die Austauschdatei beginnt nicht mit der Kennung \"MB\".");
    leerpruefen();
    // Brings the entities still buffered into the store before it is read back.
    if (!l.ergebnis.fehler.isEmpty() || !l.ausgabe.leeren())
        return false;
    if (l.ebenen.isEmpty())
        l.ebenen = ebenennamen(l.kopf, l.hoechsteebene);

    QByteArray vorspann, nachspann;
    QBuffer vor(&vorspann), nach(&nachspann);
    vor.open(QIODevice::WriteOnly);
    nach.open(QIODevice::WriteOnly);
    // The same writer produces all three parts, so its handle counter runs on from the entities
    // through tables and dictionaries.
    l.ausgabe.umleiten(&vor);
    vorspannschreiben(l.dxf, l.dw, l.kopf, l.ebenen, l.schriften);
    l.ausgabe.umleiten(&nach);
    nachspannschreiben(l.dw);
    // Writes the rest of the closing part into its buffer, and leads the output away from a device
    // that ends with this function.
    l.ausgabe.umleiten(&l.lager);

    // The handle seed: above every handle given.
    const QByteArray saat = "$HANDSEED\r\n  5\r\n";
    // The search text has the group code with its two leading blanks, just as gruppe() writes it.
    // If it isn't found, the header stays unchanged.
    const qsizetype stelle = vorspann.indexOf(saat);
    if (stelle >= 0) {
        const qsizetype wert = stelle + saat.size();
        const qsizetype ende = vorspann.indexOf("\r\n", wert);
        // The next free handle is known at this point, after all parts are written; as the opening
        // part lies in memory, its value line can still be exchanged, in capital hexadecimal
        // digits.
        vorspann.replace(wert, ende - wert, QByteArray::number(qulonglong(l.dw.getNextHandle()), 16).toUpper());
    }

    if (ziel.write(vorspann) != vorspann.size())
        return false;
    // The entities from the store, a block at a time.
    if (!l.lager.seek(0))
        return false;
    QByteArray block(qsizetype(1) << 20, Qt::Uninitialized);
    for (;;) {
        const qint64 n = l.lager.read(block.data(), block.size());
        // A negative count is a read error and 0 the end of the store; the two must not be mixed
        // up, or a cut-off file would pass as complete.
        if (n < 0)
            return false;
        if (n == 0)
            break;
        if (ziel.write(block.constData(), n) != n)
            return false;
    }
    return ziel.write(nachspann) == nachspann.size();
}

// The conversion in one step, with the whole file as a single piece and the store in memory.
Dxfkonvertierung mbainsdxf(const QByteArray &mba)
{
    Dxfkonvertierung ergebnis;
    QByteArray entitaeten;
    QBuffer lager(&entitaeten);
    // Both directions are needed: the entities are written here first and read back by
    // abschliessen().
    lager.open(QIODevice::ReadWrite);
    Dxfwandler wandler(lager);
    wandler.aufnehmen(mba);
    QBuffer ziel(&ergebnis.dxf);
    ziel.open(QIODevice::WriteOnly);
    ergebnis.gut = wandler.abschliessen(ziel);
    ergebnis.fehler = wandler.fehler();
    // abschliessen() has already made this check, so the call returns the stored answer.
    ergebnis.leer = wandler.leerpruefen();
    ergebnis.objekte = wandler.objekte();
    // A failed conversion hands back no partial DXF text.
    if (!ergebnis.gut)
        ergebnis.dxf.clear();
    return ergebnis;
}
