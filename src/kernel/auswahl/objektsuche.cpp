// Picking objects under the cursor. Every pick tests in window pixels with
// one tolerance, the pick radius global.fangradius. The figure of each kind
// (segments, chords, corner polygons, curve polylines, dimension parts) is
// built once here and shared by the nearest-object pick, the single-entry
// test and the picks by kind; only what a hit counts for differs.
#include "kernel/auswahl/objektsuche.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <vector>

#include "kernel/auswahl/hilfslinieclip.h"
#include "kernel/speicher/attributzugriff.h"
#include "kernel/auswahl/auswahl.h"
#include "kernel/auswahl/auswahlauswertung.h"
#include "kernel/auswahl/auswahlnachart.h"
#include "kernel/bemassung/bemassung.h"
#include "kernel/speicher/bildobjekte.h"
#include "kernel/konstruktion/geometrie.h"
#include "kernel/speicher/geometriezugriff.h"
#include "kernel/speicher/global.h"
#include "kernel/bemassung/masstextrahmen.h"
#include "kernel/speicher/notsicherung.h"
#include "kernel/speicher/meldewege.h"
#include "kernel/speicher/objekterzeugung.h"
#include "kernel/speicher/objektspeicher.h"
#include "kernel/speicher/raumindex.h"
#include "kernel/speicher/vorholen.h"
#include "geometrie/vielecktest.h"
#include "kernel/auswahl/waehlbarkeit.h"
#include "platform/leihgabe.h"
#include "platform/runden.h"
#include "geometrie/winkel.h"
#include "kernel/konstruktion/kurvenpunkte.h"
#include "platform/zustandsanmeldung.h"

TObjektsuche objektsuche;
static const Zustandsanmeldung objektsucheanmeldung(objektsuche);

namespace {

// Chords of one arc at most, whatever angles a damaged record holds.
constexpr int32_t sehnenhoechstzahl = 20000;

double fangradius()
{
    return global.fangradius;
}

// The pixel polygon of punktimpolygonpruefen: the whole point buffer plus
// the closing point, allocated once.
std::array<double, punktpuffermaximum + 1> pixelvieleckx;
std::array<double, punktpuffermaximum + 1> pixelvielecky;

// Steps 2 to 4 of the segment test: the distance of the point from the
// segment, false when the foot of the perpendicular lies beyond the
// segment's 1-pixel slack. A segment of length 0 is a point.
bool streckenabstand(double px, double py, double x1, double y1, double x2, double y2, double &d)
{
    if (x1 == x2 && y1 == y2) {
        d = std::hypot(px - x1, py - y1);
        return true;
    }
    Punkt f;
    lotfusspunktberechnen({x1, y1}, {x2, y2}, {px, py}, f);
    const bool xinnen = (x1 - 1 <= f.x && f.x <= x2 + 1) || (x2 - 1 <= f.x && f.x <= x1 + 1);
    const bool yinnen = (y1 - 1 <= f.y && f.y <= y2 + 1) || (y2 - 1 <= f.y && f.y <= y1 + 1);
    if (!xinnen || !yinnen)
        return false;
    d = std::hypot(px - f.x, py - f.y);
    return true;
}

// Drawing units to the pixels the figures are tested in: window pixels
// (origin subtracted) or pixels of the unscrolled drawing (origin 0).
struct Ansicht
{
    double ox = 0, oy = 0;
    double zoom = 1;

    double pixx(double x) const { return (x - ox) / zoom; }
    double pixy(double y) const { return (y - oy) / zoom; }
    double einheitx(double x) const { return x * zoom + ox; }
    double einheity(double y) const { return y * zoom + oy; }
};

Ansicht fensteransicht()
{
    return {double(speicher.ursprungx), double(speicher.ursprungy), global.zoomfaktor};
}

// Whether a segment (drawing units) can lie within the pick radius of the
// window pixel: its box widened by the radius and the slack (and a pixel
// for rounding). Only a quick rejection; the segment test decides.
bool streckeerreichbar(const Ansicht &a, int32_t px, int32_t py, double x1, double y1, double x2, double y2)
{
    const double z = a.zoom;
    if (!(z > 0) || !std::isfinite(z))
        return true;
    const double rand = (fangradius() + 3.0) * z;
    const double x = a.einheitx(px), y = a.einheity(py);
    return !(x < std::min(x1, x2) - rand || x > std::max(x1, x2) + rand || y < std::min(y1, y2) - rand ||
             y > std::max(y1, y2) + rand);
}

// The same for a figure inside the box of centre ± halbmesser.
bool kreiserreichbar(const Ansicht &a, int32_t px, int32_t py, double mx, double my, double halbmesser)
{
    return streckeerreichbar(a, px, py, mx - halbmesser, my - halbmesser, mx + halbmesser, my + halbmesser);
}

// --- Figures -----------------------------------------------------------------

// A line's segment in drawing units; an infinite construction line (and a
// line whose grip is dragged with edge snapping) clipped to its visible part.
void linienstrecke(int32_t i, double &x1, double &y1, double &x2, double &y2)
{
    x1 = y1 = x2 = y2 = 0;
    linienpunktelesen(i, x1, y1, x2, y2);
    hilfslinieclip(i, x1, y1, x2, y2);
}

// Which lines a walk through the index asks for, and whether it tests their
// end points rounded to whole pixels.
struct Linienwahl
{
    bool linien = true;     // kind 1
    bool wandlinien = true; // kind 12
    bool gerundet = false;
};

// The walk of a pick at the window pixel: the candidates of the spatial
// index for the segment test (the pick radius, a pixel of slack beyond the
// segment's box, half a pixel for rounded end points), with the current
// object, which linieerreichbar always passes; false when the index does not
// answer and every entry is walked.
bool reichweitenkandidaten(const Ansicht &a, int32_t px, int32_t py, Linienwahl wahl,
                           std::vector<int32_t> &kandidaten)
{
    const double z = a.zoom;
    if (!(z > 0) || !std::isfinite(z))
        return false;
    Pickreichweite w;
    w.x = a.einheitx(px);
    w.y = a.einheity(py);
    w.pixel = z;
    w.ursprungx = a.ox;
    w.ursprungy = a.oy;
    w.radius = std::max(fangradius(), 0.0);
    w.gerundet = wahl.gerundet;
    w.linien = wahl.linien;
    w.wandlinien = wahl.wandlinien;
    if (!raumindexpickkandidaten(w, 1, speicher.objektanzahl, kandidaten))
        return false;
    const int32_t gewaehlt = global.gewaehltesobjekt;
    if (gewaehlt >= 1 && gewaehlt <= speicher.objektanzahl) {
        const auto stelle = std::lower_bound(kandidaten.begin(), kandidaten.end(), gewaehlt);
        if (stelle == kandidaten.end() || *stelle != gewaehlt)
            kandidaten.insert(stelle, gewaehlt);
    }
    // The candidates lie scattered over the store: their records are asked
    // for at once rather than one after the other in the walk.
    kandidatenvorholen(kandidaten);
    return true;
}

// Scratch of the walks through the index, one per walk, kept for its memory.
std::vector<int32_t> suchkandidaten;
std::vector<int32_t> linienkandidaten;

// Cheap look at a line before anything else is asked of it: false when its
// segment cannot come within the radius of the point. Lines that may be
// taken as infinite (construction lines, the current object) always pass.
bool linieerreichbar(const Ansicht &a, int32_t px, int32_t py, int32_t i)
{
    const tliniendaten *l = recordansehen<tliniendaten>(i);
    if (!l || i == global.gewaehltesobjekt)
        return true;
    if (streckeerreichbar(a, px, py, l->x1, l->y1, l->x2, l->y2))
        return true;
    const int16_t stil = linienstillesen(i);
    return stil >= 60 && stil <= 69;
}

struct Bogen
{
    double mx = 0, my = 0, rx = 0, ry = 0;
    float start = 0, ende = 0, dreh = 0;
};

Bogen bogenholen(int32_t i)
{
    Bogen b;
    bogenlesen(i, b.mx, b.my, b.rx, b.ry, b.start, b.ende, b.dreh);
    global.startwinkel = b.start;
    global.endwinkel = b.ende;
    return b;
}

// Angles of a chord walk: points k = 0..anzahl, the last one at letzter.
struct Sehnenfolge
{
    double start = 0, schritt = 0;
    int32_t anzahl = 0;
    double letzter = 0;

    double winkel(int32_t k) const { return k < anzahl ? start + k * schritt : letzter; }
};

// anzahl chords of equal angle from start to ende.
Sehnenfolge gleichteilung(double start, double ende, int32_t anzahl)
{
    return {start, (ende - start) / anzahl, anzahl, ende};
}

// Chords of about 5 drawing units: 360/(L/5) degrees with L the perimeter
// estimate π(|a| + |b|), 18° for a figure below one unit, within 1°..18°;
// the last chord ends at ende.
Sehnenfolge adaptivefolge(double rx, double ry, double start, double ende)
{
    const double l = M_PI * (std::fabs(rx) + std::fabs(ry));
    double schritt = l < 1 ? 18.0 : 360.0 / (l / 5.0);
    if (!(schritt >= 1.0))
        schritt = 1.0;
    if (schritt > 18.0)
        schritt = 18.0;
    int32_t m = 0;
    while (m < sehnenhoechstzahl && start + m * schritt < ende)
        ++m;
    return {start, schritt, m, ende};
}

// Chords of 1° from start while the angle is below ende − 1.
Sehnenfolge gradfolge(double start, double ende)
{
    int32_t m = 0;
    while (m < sehnenhoechstzahl && start + m < ende - 1)
        ++m;
    return {start, 1.0, m, start + m};
}

void bogenpunktberechnen(const Bogen &b, double winkel, double &x, double &y)
{
    const Punkt p = bogenpunkt({b.mx, b.my}, b.rx, b.ry, b.dreh, winkel);
    x = p.x, y = p.y;
}

// The chord points into the point buffer, with the centre before the first
// and after the last when the figure is a sector; returns their count.
int32_t sehnenvieleck(const Bogen &b, const Sehnenfolge &f, bool sektor)
{
    int32_t n = 0;
    auto anhaengen = [&n](double x, double y) {
        if (n >= punktpuffermaximum)
            return;
        ++n;
        speicher.punktex[n] = x;
        speicher.punktey[n] = y;
    };
    if (sektor)
        anhaengen(b.mx, b.my);
    for (int32_t k = 0; k <= f.anzahl; ++k) {
        double x = 0, y = 0;
        bogenpunktberechnen(b, f.winkel(k), x, y);
        anhaengen(x, y);
    }
    if (sektor)
        anhaengen(b.mx, b.my);
    return n;
}

// Calls chord(x1, y1, x2, y2) (drawing units) for each chord until it returns true.
template <class F> void sehnenlaufen(const Bogen &b, const Sehnenfolge &f, F &&sehne)
{
    double ax = 0, ay = 0;
    bogenpunktberechnen(b, f.winkel(0), ax, ay);
    for (int32_t k = 1; k <= f.anzahl; ++k) {
        double bx = 0, by = 0;
        bogenpunktberechnen(b, f.winkel(k), bx, by);
        if (sehne(ax, ay, bx, by))
            return;
        ax = bx;
        ay = by;
    }
}

// The polyline of a Bézier curve (kind 4) or spline (kind 5) from the curve
// painter in compute-only mode, in global.kurvenpunktex/-y. Bézier control
// points go in through the view when one is given (pixels), else in drawing
// units; spline points always in drawing units. Returns whether the
// polyline is in pixels.
bool kurveberechnen(int32_t i, uint8_t typ, const Ansicht *bezieransicht)
{
    const Leihgabe nurberechnen(global.kurvennurberechnen, uint8_t(1));
    bool inpixeln = false;
    if (typ == 4) {
        double x[4] = {}, y[4] = {};
        bezierpunktelesen(i, x[0], y[0], x[1], y[1], x[2], y[2], x[3], y[3]);
        for (int k = 0; k < 4; ++k) {
            speicher.punktex[k + 1] = bezieransicht ? bezieransicht->pixx(x[k]) : x[k];
            speicher.punktey[k + 1] = bezieransicht ? bezieransicht->pixy(y[k]) : y[k];
        }
        inpixeln = bezieransicht != nullptr;
        kurvenpunkteberechnen(4, 3, 0, 0);
    } else {
        uint16_t n = 0;
        uint8_t art = 0;
        polygonpunkteholen(i, n);
        splineartlesen(i, art);
        kurvenpunkteberechnen(n, 3, 0, art);
    }
    return inpixeln;
}

// The picture's parallelogram P1, P2, P2 + P3 − P1, P3 into points 1..4.
void bildvieleck(int32_t i, uint8_t typ)
{
    double x1 = 0, y1 = 0, x2 = 0, y2 = 0, x3 = 0, y3 = 0;
    bildeckenlesen(i, x1, y1, x2, y2, x3, y3);
    const double x[4] = {x1, x2, x2 + x3 - x1, x3};
    const double y[4] = {y1, y2, y2 + y3 - y1, y3};
    for (int k = 0; k < 4; ++k) {
        speicher.punktex[k + 1] = x[k];
        speicher.punktey[k + 1] = y[k];
    }
}

// The rotated text box, closed with its first corner: points 1..5.
void textvieleck(int32_t i)
{
    double x[4] = {}, y[4] = {};
    textumrisslesen(i, x[0], y[0], x[1], y[1], x[2], y[2], x[3], y[3]);
    for (int k = 0; k < 5; ++k) {
        speicher.punktex[k + 1] = x[k % 4];
        speicher.punktey[k + 1] = y[k % 4];
    }
}

// A loaded dimension: type and definition points (drawing units), also left
// in the point globals.
struct Mass
{
    uint8_t typ = 0;
    double x1 = 0, y1 = 0, x2 = 0, y2 = 0, x3 = 0, y3 = 0, x4 = 0, y4 = 0;
};

Mass massladen(int32_t i)
{
    Mass m;
    bemassungberechnen(i, speicher.ursprungx, speicher.ursprungy, m.x1, m.y1, m.x2, m.y2, m.x3, m.y3, m.x4,
                       m.y4, m.typ);
    global.punkt1x = m.x1;
    global.punkt1y = m.y1;
    global.punkt2x = m.x2;
    global.punkt2y = m.y2;
    global.fangpunktx = m.x3;
    global.fangpunkty = m.y3;
    global.punkt3x = m.x4;
    global.punkt3y = m.y4;
    return m;
}

// The value text's box: five corners in points 1..5.
void masstextvieleck(const Mass &m)
{
    masstextrahmenberechnen(m.typ, m.x1, m.y1, m.x2, m.y2, m.x3, m.y3, m.x4, m.y4);
    speicher.punktanzahl = 5;
}

// Shifts points von..bis of the buffer down to 1..; returns their count.
int32_t punktevorziehen(int32_t von, int32_t bis)
{
    int32_t n = 0;
    for (int32_t k = von; k <= bis; ++k) {
        ++n;
        speicher.punktex[n] = speicher.punktex[k];
        speicher.punktey[n] = speicher.punktey[k];
    }
    return n;
}

// Rule S: the object lies in the pick scope.
bool imwahlbereich(int32_t i)
{
    const auto &g = global;
    const uint8_t planteil = planteillesen(i);
    const uint8_t folie = folielesen(i);
    return (planteil == g.aktiverplanteil && folie == g.aktivefolie) ||
           (planteil == g.aktiverplanteil && g.auswahlsichtbarefolien != 0) || g.auswahlsichtbareplanteile != 0 ||
           hilfsliniepruefen(i);
}

// The partial-redraw area: the selection box in pixels widened by 10.
void neuzeichenbereichsetzen()
{
    global.neuzeichenbereich = auswahlpixelbereich();
}

void trefferlisteanhaengen(int32_t position)
{
    auto &os = objektsuche;
    if (os.trefferanzahl < trefferlistenlaenge) {
        os.trefferliste[os.trefferanzahl] = position;
        ++os.trefferanzahl;
    }
}

// Sets a pick flag for the run of a routine and clears it on every way out.
struct Flaggeloeschen
{
    uint8_t &flagge;
    ~Flaggeloeschen() { flagge = 0; }
};

// --- The figure test of objektsuchen and objekttrefferpruefen -----------------

// How an outline hit counts: lines enter the pick's hit list up to the
// radius, other outlines below it; the single-entry test counts outlines
// below the radius, the segments named bisradius up to it.
enum class Umriss : uint8_t { linie, sonstige, bisradius };

struct Pruefung
{
    bool einzeln = false;    // objekttrefferpruefen: first counted hit decides
    Ansicht ansicht;
    int32_t px = 0, py = 0;  // the point in the figures' pixels
    int32_t fx = 0, fy = 0;  // the point for punktimpolygonpruefen (window pixels)
    double r = 0;
    int32_t position = 0;    // entry under test
    // objektsuchen
    int32_t *ergebnis = nullptr;
    double best = 0;
    int32_t tiefe = 0;       // selection depth A of the entry
    int32_t verschachtelung = 0; // nesting depth B
    int32_t besttiefe = 0;   // A of the best hit
    bool masstextgepickt = false;
    // objekttrefferpruefen
    bool getroffen = false;

    bool fertig() const { return einzeln && getroffen; }
    bool ausgewaehlt() const { return speicher.objektmarkiert[position] != 0; }

    // Offers a distance as the best candidate (strictly below the best, not above r).
    void anbieten(double d)
    {
        if (d < best && d <= r) {
            best = d;
            *ergebnis = position;
            besttiefe = tiefe;
            objektsuche.treffertiefe = verschachtelung;
        }
    }
    void listen()
    {
        if (tiefe == 0)
            trefferlisteanhaengen(position);
    }

    // Segment in pixels; true when streckentrefferpruefen reports a hit.
    bool streckepixel(double x1, double y1, double x2, double y2, Umriss art, bool liste)
    {
        if (!streckentrefferpruefen(px, py, x1, y1, x2, y2))
            return false;
        const double d = objektsuche.trefferabstand;
        if (einzeln) {
            if (art == Umriss::bisradius ? d <= r : d < r)
                getroffen = true;
            return true;
        }
        anbieten(d);
        if (liste && (art == Umriss::linie ? d <= r : d < r))
            listen();
        return true;
    }
    // Segment in drawing units, passed unrounded or rounded to whole pixels.
    bool strecke(double x1, double y1, double x2, double y2, bool gerundet, Umriss art, bool liste)
    {
        double a = ansicht.pixx(x1), b = ansicht.pixy(y1), c = ansicht.pixx(x2), d = ansicht.pixy(y2);
        if (gerundet) {
            a = pixelrunden(a);
            b = pixelrunden(b);
            c = pixelrunden(c);
            d = pixelrunden(d);
        }
        return streckepixel(a, b, c, d, art, liste);
    }
    // Area: points 1..n of the buffer (drawing units); true when inside.
    bool flaeche(int32_t n, bool liste)
    {
        if (!punktimpolygonpruefen(n, fx, fy))
            return false;
        if (einzeln) {
            getroffen = true;
            return true;
        }
        anbieten(r / 2.0);
        if (liste)
            listen();
        return true;
    }
};

void linieprufen(Pruefung &p, int32_t i)
{
    double x1, y1, x2, y2;
    linienstrecke(i, x1, y1, x2, y2);
    p.strecke(x1, y1, x2, y2, p.einzeln, Umriss::linie, true);
}

void polygonpruefen(Pruefung &p, int32_t i)
{
    uint16_t n = 0;
    polygonpunktelesen(i, n);
    if (p.einzeln || linienstillesen(i) < 0) {
        p.flaeche(n, true);
        return;
    }
    // Each segment on its own (no closing segment), each hit listed.
    for (int32_t k = 1; k < n; ++k)
        p.strecke(speicher.punktex[k], speicher.punktey[k], speicher.punktex[k + 1], speicher.punktey[k + 1],
                  false, Umriss::sonstige, true);
}

void verlaufpruefen(Pruefung &p, int32_t i)
{
    uint8_t art = 0, hls = 0, gegenuhrzeigersinn = 0;
    verlaufartlesen(i, art, hls, gegenuhrzeigersinn);
    uint16_t n = 0;
    polygonpunktelesen(i, n);
    p.flaeche(n, true);
    switch (art) {
    case 6: {
        // The second half of the points alone (never read past the polygon).
        const int32_t h = static_cast<int32_t>(runden(n / 2.0));
        p.flaeche(punktevorziehen(h + 1, std::min<int32_t>(2 * h, n)), true);
        break;
    }
    case 3:
    case 4:
    case 5:
        p.flaeche(n - 1, true);
        break;
    case 2:
        p.flaeche(std::min<int32_t>(4, n), true);
        p.flaeche(punktevorziehen(5, std::min<int32_t>(8, n)), false);
        break;
    default:
        break;
    }
}

void bogenpruefen(Pruefung &p, int32_t i)
{
    const Bogen b = bogenholen(i);
    if (!p.einzeln && !kreiserreichbar(p.ansicht, p.px, p.py, b.mx, b.my, std::max(b.rx, b.ry)))
        return;
    const Sehnenfolge f = p.einzeln ? adaptivefolge(b.rx, b.ry, b.start, b.ende) : gleichteilung(b.start, b.ende, 36);
    if (linienstillesen(i) < 0) {
        p.flaeche(sehnenvieleck(b, f, double(b.ende) - double(b.start) != 360.0), true);
        return;
    }
    const bool ausgewaehlt = p.ausgewaehlt();
    sehnenlaufen(b, f, [&](double x1, double y1, double x2, double y2) {
        p.strecke(x1, y1, x2, y2, false, Umriss::sonstige, true);
        if (p.einzeln)
            return p.getroffen || ausgewaehlt;
        return *p.ergebnis == p.position;
    });
}

void kurvepruefen(Pruefung &p, int32_t i, uint8_t typ)
{
    const bool inpixeln = kurveberechnen(i, typ, &p.ansicht);
    const int32_t n = global.kurvenpunktanzahl;
    if (n <= 2)
        return;
    const auto &kx = global.kurvenpunktex;
    const auto &ky = global.kurvenpunktey;
    if (linienstillesen(i) < 0) {
        // The curve points closed with the first, in drawing units.
        for (int32_t k = 1; k <= n; ++k) {
            speicher.punktex[k] = inpixeln ? p.ansicht.einheitx(kx[k]) : kx[k];
            speicher.punktey[k] = inpixeln ? p.ansicht.einheity(ky[k]) : ky[k];
        }
        speicher.punktex[n + 1] = speicher.punktex[1];
        speicher.punktey[n + 1] = speicher.punktey[1];
        p.flaeche(n + 1, true);
        return;
    }
    for (int32_t k = 1; k < n && !p.fertig(); ++k) {
        if (inpixeln)
            p.streckepixel(kx[k], ky[k], kx[k + 1], ky[k + 1], Umriss::sonstige, true);
        else
            p.strecke(kx[k], ky[k], kx[k + 1], ky[k + 1], false, Umriss::sonstige, true);
    }
}

// The value text of a dimension under the point: picked at once when the
// dimension lies in the pick scope (true: the pick ends), else listed.
bool masstextpruefen(Pruefung &p, const Mass &m)
{
    masstextvieleck(m);
    if (!punktimpolygonpruefen(5, p.fx, p.fy))
        return false;
    const int32_t i = p.position;
    if (!imwahlbereich(i)) {
        trefferlisteanhaengen(i);
        return false;
    }
    auto &g = global;
    auto &os = objektsuche;
    for (int k = 1; k <= 5; ++k) {
        os.masstextrahmenx[k] = speicher.punktex[k];
        os.masstextrahmeny[k] = speicher.punktey[k];
    }
    g.gewaehltesobjekt = i;
    meldewege().werkzeugstart->clr();
    g.gummibandx = -1;
    g.gummibandy = -1;
    auswahlaufheben();
    // Deselecting clears the current object; the picked dimension stays it.
    g.gewaehltesobjekt = i;
    g.auswahlxmin = 1000000.0;
    g.auswahlymin = 1000000.0;
    g.auswahlxmax = -1000000.0;
    g.auswahlymax = -1000000.0;
    for (int k = 1; k <= 4; ++k)
        grenzenerweitern(os.masstextrahmenx[k], os.masstextrahmeny[k]);
    speicher.auswahlvorhanden = 1;
    auswahlsetzen(i, 0);
    neuzeichenbereichsetzen();
    g.teilbild = 1;
    g.rahmenohneauswahl = 1;
    os.masstextgewaehlt = 1;
    meldewege().zeichnung->figurzeichnen();
    meldewege().zeichnung->rahmenzeichnen();
    p.masstextgepickt = true;
    return true;
}

// The 1° arc of an angle or arc dimension around (mx, my) from the direction
// towards (ax, ay) to the one towards (bx, by).
void massbogenpruefen(Pruefung &p, double mx, double my, double radius, double ax, double ay, double bx, double by,
                      bool nacherstersehne)
{
    float start = 0, ende = 0;
    linienwinkelberechnen(mx, my, ax, ay, start);
    linienwinkelberechnen(mx, my, bx, by, ende);
    double e = ende;
    if (e < start)
        e += 360.0;
    const Bogen kreis{mx, my, radius, radius, 0, 0, 0};
    sehnenlaufen(kreis, gradfolge(start, e), [&](double x1, double y1, double x2, double y2) {
        p.strecke(x1, y1, x2, y2, false, Umriss::sonstige, true);
        return p.fertig() || nacherstersehne;
    });
}

void masspruefen(Pruefung &p, int32_t i)
{
    const Mass m = massladen(i);
    const auto &g = global;
    if (g.funktion == 316 && m.typ == 2 && massstatus.darstellungsart == 1)
        return;
    const bool wert = !p.einzeln && g.umschaltklick == 0;
    switch (m.typ) {
    case 0:
    case 1:
    case 2:
    case 3:
    case 4:
    case 5:
    case 6:
        p.strecke(m.x1, m.y1, m.x2, m.y2, true, Umriss::sonstige, true);
        if (wert && g.funktion != 316)
            masstextpruefen(p, m);
        break;
    case 12:
    case 13: {
        if (p.einzeln)
            break;
        if (!p.strecke(m.x3, m.y3, m.x4, m.y3, true, Umriss::sonstige, true)) {
            const double s = massstatus.kotengroesse;
            double h = std::sqrt(s * s - (s / 2) * (s / 2));
            if (!(m.y4 > m.y3))
                h = -h;
            const double x[3] = {m.x4, m.x4 - s / 2, m.x4 + s / 2};
            const double y[3] = {m.y3, m.y3 + h, m.y3 + h};
            for (int k = 0; k < 3; ++k) {
                speicher.punktex[k + 1] = x[k];
                speicher.punktey[k + 1] = y[k];
            }
            p.flaeche(3, true);
        }
        if (wert) {
            // A failing value text of a height mark costs only its own test.
            try {
                masstextpruefen(p, m);
            } catch (...) {
            }
        }
        break;
    }
    case 10: {
        if (p.einzeln) {
            massbogenpruefen(p, m.x1, m.y1, std::hypot(m.x4 - m.x1, m.y4 - m.y1), m.x2, m.y2, m.x3, m.y3,
                             p.ausgewaehlt());
            break;
        }
        const double z = p.ansicht.zoom;
        const double cx = pixelrunden(massstatus.textx / z), cy = pixelrunden(massstatus.texty / z);
        const double laenge = m.x4 / z;
        float winkel = 0;
        richtungswinkelberechnen(m.x1, m.y1, m.x2, m.y2, winkel);
        p.streckepixel(cx, cy, cx + pixelrunden(kosinusberechnen(winkel) * laenge),
                       cy - pixelrunden(sinusberechnen(winkel) * laenge), Umriss::sonstige, true);
        richtungswinkelberechnen(m.x1, m.y1, m.x3, m.y3, winkel);
        p.streckepixel(cx, cy, cx + pixelrunden(kosinusberechnen(winkel) * laenge),
                       cy - pixelrunden(sinusberechnen(winkel) * laenge), Umriss::sonstige, false);
        break;
    }
    case 11: {
        Punkt s;
        // Without a vertex (parallel legs) there is no arc to test.
        if (schnittpunktberechnen({m.x1, m.y1}, {m.x2, m.y2}, {m.x3, m.y3}, {m.x4, m.y4}, s))
            massbogenpruefen(p, s.x, s.y, std::hypot(m.x4 - s.x, m.y4 - s.y), m.x1, m.y1, m.x3, m.y3,
                             p.ausgewaehlt() && (p.einzeln || g.funktion != 316));
        if (p.fertig())
            break;
        p.strecke(m.x1, m.y1, m.x2, m.y2, true, Umriss::bisradius, true);
        if (p.fertig())
            break;
        p.strecke(m.x3, m.y3, m.x4, m.y4, true, Umriss::sonstige, false);
        break;
    }
    case 14:
        if (!p.einzeln)
            massbogenpruefen(p, m.x1, m.y1, std::hypot(m.x4 - m.x1, m.y4 - m.y1), m.x2, m.y2, m.x3, m.y3, false);
        break;
    case 7:
    case 8:
    case 9: {
        p.strecke(m.x3, m.y3, m.x4, m.y4, true, Umriss::bisradius, true);
        if (p.fertig())
            break;
        const double zx = m.typ == 7 ? (m.x1 + m.x2) / 2 : m.x2;
        const double zy = m.typ == 7 ? (m.y1 + m.y2) / 2 : m.y2;
        p.strecke(m.x3, m.y3, zx, zy, true, Umriss::sonstige, true);
        break;
    }
    default:
        break;
    }
}

// The figure of one entry by its kind.
void figurpruefen(Pruefung &p, int32_t i, uint8_t typ)
{
    p.position = i;
    switch (typ) {
    case 1:
    case 12:
        linieprufen(p, i);
        break;
    case 3:
        polygonpruefen(p, i);
        break;
    case 6:
        // The single-entry test takes a gradient by its whole outline only.
        if (p.einzeln)
            polygonpruefen(p, i);
        else
            verlaufpruefen(p, i);
        break;
    case 2:
        bogenpruefen(p, i);
        break;
    case 4:
    case 5:
        kurvepruefen(p, i, typ);
        break;
    case 7:
        masspruefen(p, i);
        break;
    case 16:
    case 38:
    case 39:
        bildvieleck(i, typ);
        p.flaeche(4, true);
        break;
    case 17:
    case 18:
        textvieleck(i);
        p.flaeche(5, true);
        break;
    default:
        break;
    }
}

// --- The common frame of the picks by kind ----------------------------------

constexpr uint64_t art(uint8_t typ)
{
    return uint64_t(1) << typ;
}

// Walks the drawing order from the top. With zaehlen the group depth D is
// kept (live group end +1, live group start −1) and handed to the
// selectability test, else depth 0. vorab is a cheap look before the
// selectability test; pruefen returns true to end the walk. Unbalanced group
// brackets end the walk and run the integrity check.
// With kandidaten only those positions are walked (ascending, from the top).
template <class V, class P>
void artlauf(uint64_t arten, bool zaehlen, V &&vorab, P &&pruefen, const std::vector<int32_t> *kandidaten = nullptr)
{
    int32_t tiefe = 0;
    const int32_t schritte = kandidaten ? int32_t(kandidaten->size()) : speicher.objektanzahl;
    for (int32_t k = schritte; k >= 1; --k) {
        if (kandidaten)
            kandidatenweiterholen(*kandidaten, std::size_t(k - 1));
        const int32_t i = kandidaten ? (*kandidaten)[std::size_t(k - 1)] : k;
        const uint8_t typ = speicher.objekttyp[i];
        if (zaehlen && (typ == 8 || typ == 9) && eintraglebt(i)) {
            tiefe += typ == 9 ? 1 : -1;
            if (tiefe < 0) {
                datenstrukturpruefen();
                return;
            }
        }
        // A group start still meets the selectability test, which records
        // its name for the symbol rule of the members.
        if (typ == 8) {
            waehlbarkeitpruefen(i, tiefe);
            continue;
        }
        if (typ >= 64 || !(arten & art(typ)) || !vorab(i, typ))
            continue;
        if (!waehlbarkeitpruefen(i, tiefe))
            continue;
        if (pruefen(i, typ))
            return;
    }
}

auto immer = [](int32_t, uint8_t) { return true; };

// Nearest line for liniesuchen and zweitliniesuchen: unrounded pixels, the
// foot within the segment's slack, d < best and d ≤ r.
void naechstelinie(int32_t x, int32_t y, uint64_t arten, bool hilfslinienauslassen, bool gewichtet,
                   int32_t ausgeschlossen, int32_t &position)
{
    const Ansicht a = fensteransicht();
    const double r = fangradius();
    double best = r;
    const bool bezug = gewichtet && objektsuche.bezugsabstand == 1;
    const double bezugspixel = objektsuche.linienbezugslaenge / a.zoom;
    auto anbieten = [&](int32_t i, double x1, double y1, double x2, double y2) {
        double d = 0;
        if (!streckenabstand(x, y, a.pixx(x1), a.pixy(y1), a.pixx(x2), a.pixy(y2), d))
            return false;
        if (bezug)
            d /= bezugspixel;
        if (d < best && d <= r) {
            best = d;
            position = i;
            return true;
        }
        return false;
    };
    auto vorab = [&](int32_t i, uint8_t typ) {
        if (i == ausgeschlossen)
            return false;
        return typ == 3 || bezug || linieerreichbar(a, x, y, i);
    };
    // Without the weighting every line must pass linieerreichbar: the index
    // passes by those that cannot.
    const bool mitindex =
        !bezug && reichweitenkandidaten(a, x, y, {(arten & art(1)) != 0, (arten & art(12)) != 0, false},
                                        linienkandidaten);
    artlauf(arten, true, vorab, [&](int32_t i, uint8_t typ) {
        if (typ == 3) {
            uint16_t n = 0;
            polygonpunktelesen(i, n);
            for (int32_t k = 1; k < n; ++k)
                if (anbieten(i, speicher.punktex[k], speicher.punktey[k], speicher.punktex[k + 1],
                             speicher.punktey[k + 1]))
                    global.segmentnummer = static_cast<uint16_t>(k);
            return false;
        }
        const int16_t stil = linienstillesen(i);
        if (hilfslinienauslassen && stil >= 60 && stil <= 69)
            return false;
        double x1, y1, x2, y2;
        linienstrecke(i, x1, y1, x2, y2);
        anbieten(i, x1, y1, x2, y2);
        return false;
    }, mitindex ? &linienkandidaten : nullptr);
}

// Whether a candidate of kind 12 runs parallel to the edge (within 1°,
// either direction) without continuing it.
bool wandpartnerpruefen(int32_t c, double ex1, double ey1, double ex2, double ey2, float kantenwinkel)
{
    if (speicher.objekttyp[c] != 12 || !waehlbarkeitpruefen(c, 0))
        return false;
    double x1 = 0, y1 = 0, x2 = 0, y2 = 0;
    linienpunktelesen(c, x1, y1, x2, y2);
    float winkel = 0;
    linienwinkelberechnen(x1, y1, x2, y2, winkel);
    const double abweichung = std::fabs(double(kantenwinkel) - double(winkel));
    if (!(abweichung < 1.0 || std::fabs(abweichung - 180.0) <= 1.0 || std::fabs(abweichung - 360.0) <= 1.0))
        return false;
    Punkt f;
    lotfusspunktberechnen({ex1, ey1}, {ex2, ey2}, {x1, y1}, f);
    return std::hypot(x1 - f.x, y1 - f.y) > 0.1;
}

} // namespace

// --- Hit tests ---------------------------------------------------------------

bool streckentrefferpruefen(int32_t px, int32_t py, double x1, double y1, double x2, double y2)
{
    const double r = fangradius();
    objektsuche.trefferabstand = 2 * r;
    double d = 0;
    if (!streckenabstand(px, py, x1, y1, x2, y2, d) || !(d <= r))
        return false;
    objektsuche.trefferabstand = d;
    return true;
}

bool punktimpolygonpruefen(int32_t n, int32_t px, int32_t py)
{
    if (n > punktpuffermaximum)
        n = punktpuffermaximum;
    if (n <= 0)
        return false;
    const auto &bx = speicher.punktex;
    const auto &by = speicher.punktey;
    double xmin = 10000000.0, ymin = 10000000.0, xmax = -10000000.0, ymax = -10000000.0;
    for (int32_t k = 1; k <= n; ++k) {
        xmin = std::min(xmin, bx[k]);
        xmax = std::max(xmax, bx[k]);
        ymin = std::min(ymin, by[k]);
        ymax = std::max(ymax, by[k]);
    }
    const double r = fangradius();
    const double z = global.zoomfaktor;
    const double ox = speicher.ursprungx, oy = speicher.ursprungy;
    if (!((xmin - ox) / z - r < px && px < (xmax - ox) / z + r && (ymin - oy) / z - r < py &&
          py < (ymax - oy) / z + r))
        return false;
    for (int32_t k = 1; k <= n; ++k) {
        pixelvieleckx[k - 1] = pixelrunden((bx[k] - ox) / z);
        pixelvielecky[k - 1] = pixelrunden((by[k] - oy) / z);
    }
    int32_t m = n;
    // The closing point, unless the buffer is full (the test closes the outline anyway).
    if ((bx[n] != bx[1] || by[n] != by[1]) && m < punktpuffermaximum) {
        pixelvieleckx[m] = pixelvieleckx[0];
        pixelvielecky[m] = pixelvielecky[0];
        ++m;
    }
    return punktimvieleck(pixelvieleckx.data(), pixelvielecky.data(), m, {double(px), double(py)},
                          Fuellregel::geradeungerade);
}

// --- The nearest object ------------------------------------------------------

void objektsuchen(int32_t x, int32_t y, int32_t &position)
{
    auto &g = global;
    auto &os = objektsuche;
    os.treffertiefe = 0;
    position = 0;
    os.trefferanzahl = 1;
    os.suchpunktx = x;
    os.suchpunkty = y;
    const bool rahmenvorher = g.rahmenohneauswahl != 0;
    g.rahmenohneauswahl = 0;
    os.masstextgewaehlt = 0;
    if (speicher.objektanzahl < 1)
        return;

    g.kurvennurberechnen = 1;
    speicher.pfeilauswahlaktiv = g.funktion == 100 ? 1 : 0;
    const Flaggeloeschen kurvenende{g.kurvennurberechnen};
    const Flaggeloeschen pfeilende{speicher.pfeilauswahlaktiv};

    Pruefung p;
    p.ansicht = fensteransicht();
    p.px = p.fx = x;
    p.py = p.fy = y;
    p.r = fangradius();
    p.best = p.r;
    p.ergebnis = &position;

    const bool klammernzaehlen = g.ablagezielsuche == 0 && g.funktion != 130 && g.funktion != 316;
    const bool innenwahl = g.gruppeninnenwahl != 0;
    int32_t a = 0, b = 0;
    // Lines beyond the reach of the point are passed by through the index.
    const bool mitindex = reichweitenkandidaten(p.ansicht, x, y, {}, suchkandidaten);
    const int32_t schritte = mitindex ? int32_t(suchkandidaten.size()) : speicher.objektanzahl;
    for (int32_t k = schritte; k >= 1; --k) {
        if (mitindex)
            kandidatenweiterholen(suchkandidaten, std::size_t(k - 1));
        const int32_t i = mitindex ? suchkandidaten[std::size_t(k - 1)] : k;
        const uint8_t typ = speicher.objekttyp[i];
        if (klammernzaehlen && (typ == 8 || typ == 9) && eintraglebt(i)) {
            const int32_t schritt = typ == 9 ? 1 : -1;
            b += schritt;
            if (!innenwahl)
                a += schritt;
            if (b < 0) {
                // A group start without its end: the drawing's structure is damaged.
                datenstrukturpruefen();
                break;
            }
        }
        const bool linie = typ == 1 || typ == 12;
        if (linie && !linieerreichbar(p.ansicht, x, y, i))
            continue;
        p.tiefe = a;
        p.verschachtelung = b;
        try {
            if (!waehlbarkeitpruefen(i, a) || (g.funktion == 316 && typ != 7))
                continue;
            figurpruefen(p, i, typ);
        } catch (...) {
            meldewege().fortschritt->pause(1);
            if (linie)
                continue;
            break;
        }
        if (p.masstextgepickt)
            return;
    }

    // End steps.
    if (g.funktion == 140 && g.zweiterpunkt == 0)
        return;
    if (position == 0)
        return;
    const int32_t i = position;
    const uint8_t planteil = planteillesen(i);
    const uint8_t folie = folielesen(i);
    if (imwahlbereich(i)) {
        const uint8_t neu = auswahllesen(i) != 0 ? 0 : 1;
        auswahlsetzen(i, neu);
        g.kurvennurberechnen = 0;
        if (g.ablagezielsuche == 0 && g.funktion != 130 && g.markierungsfarbe != 3)
            meldewege().zeichnung->objektzeichnen(i);
        if (p.besttiefe > 0) {
            int32_t anfang = position;
            gruppeauswaehlen(i, p.besttiefe, neu, anfang);
            position = anfang;
        }
    } else if (!rahmenvorher) {
        if (g.anklickenaktivieren != 0 && g.umschaltklick == 0 && planteil >= 1 && planteil <= planteilmaximum) {
            g.ohneneuzeichnen = g.inaktivgrau != 0 ? 0 : 1;
            g.planteilfolie[planteil] = folie;
            meldewege().ebenenlisten->planteilaktivierenklick(planteil);
            meldewege().ebenenlisten->folieaktivierenklick(folie);
            g.ohneneuzeichnen = 0;
        }
        position = 0;
    } else {
        // A layer is being moved: the clicked object's whole layer.
        g.gummibandx = -1;
        g.gummibandy = -1;
        planteilauswaehlen(planteil, false);
        auswahlauswerten();
        if (speicher.auswahlvorhanden != 0) {
            neuzeichenbereichsetzen();
            g.teilbild = 1;
            g.rahmenohneauswahl = 1;
            meldewege().zeichnung->figurzeichnen();
            meldewege().zeichnung->rahmenzeichnen();
        }
        if (g.ablagezielsuche == 0 && g.funktion != 130) {
            meldewege().werkzeugstart->pfeilaktiv();
            meldewege().eingabepanel->eingabepanelbeschriften();
        }
    }
}

bool objekttrefferpruefen(int32_t x, int32_t y, int32_t position)
{
    if (position < 1 || position > speicher.objektanzahl)
        return false;
    auto &g = global;
    g.kurvennurberechnen = 1;
    const Flaggeloeschen kurvenende{g.kurvennurberechnen};
    const Flaggeloeschen pfeilende{speicher.pfeilauswahlaktiv};

    Pruefung p;
    p.einzeln = true;
    p.ansicht = {0.0, 0.0, g.zoomfaktor};
    p.px = x;
    p.py = y;
    // The polygon test converts with the origin: move the point back by it.
    p.fx = pixelrunden(x - speicher.ursprungx / g.zoomfaktor);
    p.fy = pixelrunden(y - speicher.ursprungy / g.zoomfaktor);
    p.r = fangradius();
    try {
        figurpruefen(p, position, speicher.objekttyp[position]);
    } catch (...) {
        meldewege().fortschritt->pause(1);
        return false;
    }
    return p.getroffen;
}

void naechstesobjektsuchen()
{
    auto &os = objektsuche;
    if (os.trefferanzahl <= 2)
        return;
    if (os.trefferanzahl > trefferlistenlaenge)
        os.trefferanzahl = trefferlistenlaenge;
    if (os.trefferposition < 1 || os.trefferposition >= os.trefferanzahl)
        os.trefferposition = 1;
    const int32_t position = os.trefferliste[os.trefferposition];
    auto weiter = [&os] {
        ++os.trefferposition;
        if (os.trefferposition >= os.trefferanzahl)
            os.trefferposition = 1;
    };
    // An entry the drawing no longer holds is passed over.
    if (position < 1 || position > speicher.objektanzahl) {
        weiter();
        return;
    }
    auswahlauswerten();
    auswahlaufheben();
    meldewege().zeichnung->rahmenloeschen();
    global.gewaehltesobjekt = position;
    auswahlsetzen(position, 1);
    weiter();
    const uint8_t typ = speicher.objekttyp[position];
    bool griffe = typ == 1 || typ == 3 || typ == 4 || typ == 5 || typ == 7;
    if (typ == 6) {
        uint8_t art = 0, hls = 0, gegenuhrzeigersinn = 0;
        verlaufartlesen(position, art, hls, gegenuhrzeigersinn);
        griffe = art >= 3 && art <= 5;
    }
    if (griffe)
        meldewege().zeichnung->griffpunktezeigen();
    else
        auswahlauswerten();
    meldewege().zeichnung->figurzeichnen();
}

// --- Picks by kind -----------------------------------------------------------

namespace {

// The topmost picture of the kind whose parallelogram holds the point.
void bildsuchen(int32_t x, int32_t y, uint8_t typ, int32_t &position)
{
    position = 0;
    const double r = fangradius();
    const double best = r;
    artlauf(art(typ), true, immer, [&](int32_t i, uint8_t t) {
        bildvieleck(i, t);
        if (punktimpolygonpruefen(4, x, y) && r / 2.0 < best) {
            position = i;
            return true;
        }
        return false;
    });
}

// The last entry of the kind whose outline, the five-point polygon umriss(i)
// leaves in the point buffer, holds the pick.
template <class F>
void umrisstreffersuchen(int32_t x, int32_t y, uint8_t flag, uint8_t typ, F &&umriss, int32_t &position)
{
    position = 0;
    global.auswahlunbeschraenkt = flag;
    const Flaggeloeschen ende{global.auswahlunbeschraenkt};
    artlauf(art(typ), true, immer, [&](int32_t i, uint8_t) {
        umriss(i);
        if (punktimpolygonpruefen(5, x, y))
            position = i;
        return false;
    });
}

} // namespace

void bitmapsuchen(int32_t x, int32_t y, int32_t &position)
{
    bildsuchen(x, y, 16, position);
}

void metafilesuchen(int32_t x, int32_t y, int32_t &position)
{
    bildsuchen(x, y, 38, position);
}

void liniesuchen(int32_t x, int32_t y, uint8_t flag, int32_t &position)
{
    position = 0;
    global.auswahlunbeschraenkt = flag;
    const Flaggeloeschen ende{global.auswahlunbeschraenkt};
    const uint64_t arten = art(1) | art(12) | (flag == 1 ? art(3) : 0);
    naechstelinie(x, y, arten, flag != 1, true, 0, position);
}

void liniesuchenbeizoom(int32_t x, int32_t y, uint8_t flag, double zoomfaktor, int32_t &position)
{
    if (!(zoomfaktor > 0.0) || !std::isfinite(zoomfaktor)) {
        liniesuchen(x, y, flag, position);
        return;
    }
    // The reference-length weighting divides each distance by
    // laenge / current zoom; with the stored zoom as the length that turns
    // current pixels into pixels at the stored zoom.
    const Leihgabe laenge(objektsuche.linienbezugslaenge, zoomfaktor);
    const Leihgabe bezug(objektsuche.bezugsabstand, uint8_t(1));
    liniesuchen(x, y, flag, position);
}

void zweitliniesuchen(int32_t x, int32_t y, int32_t ausgeschlossen, int32_t &position)
{
    position = 0;
    const Flaggeloeschen ende{global.auswahlunbeschraenkt};
    naechstelinie(x, y, art(1), false, false, ausgeschlossen, position);
}

void wandkantesuchen(int32_t x, int32_t y, int32_t &kante, int32_t &partner)
{
    kante = 0;
    partner = 0;
    const Ansicht a = fensteransicht();
    // The index passes by the lines of kind 1 and the wall outlines the
    // rounded segment test cannot hit.
    const bool mitindex = reichweitenkandidaten(a, x, y, {false, true, true}, linienkandidaten);
    artlauf(
        art(12), false, [&](int32_t i, uint8_t) { return linieerreichbar(a, x, y, i); },
        [&](int32_t i, uint8_t) {
            double x1 = 0, y1 = 0, x2 = 0, y2 = 0;
            linienpunktelesen(i, x1, y1, x2, y2);
            if (!streckentrefferpruefen(x, y, pixelrunden(a.pixx(x1)), pixelrunden(a.pixy(y1)),
                                        pixelrunden(a.pixx(x2)), pixelrunden(a.pixy(y2))))
                return false;
            kante = i;
            return true;
        },
        mitindex ? &linienkandidaten : nullptr);
    if (kante == 0)
        return;
    double ex1 = 0, ey1 = 0, ex2 = 0, ey2 = 0;
    linienpunktelesen(kante, ex1, ey1, ex2, ey2);
    float kantenwinkel = 0;
    linienwinkelberechnen(ex1, ey1, ex2, ey2, kantenwinkel);
    // Down to the wall's group start, then up to its group end.
    for (int32_t c = kante - 1; c >= 1 && speicher.objekttyp[c] != 8; --c)
        if (wandpartnerpruefen(c, ex1, ey1, ex2, ey2, kantenwinkel)) {
            partner = c;
            return;
        }
    for (int32_t c = kante + 1; c < speicher.objektanzahl && speicher.objekttyp[c] != 9; ++c)
        if (wandpartnerpruefen(c, ex1, ey1, ex2, ey2, kantenwinkel)) {
            partner = c;
            return;
        }
}

void bogensuchen(int32_t x, int32_t y, uint8_t flag, int32_t &position)
{
    position = 0;
    global.auswahlunbeschraenkt = flag;
    const Flaggeloeschen ende{global.auswahlunbeschraenkt};
    const Ansicht a = fensteransicht();
    const double r = fangradius();
    double bestumriss = 9999999.0;
    artlauf(art(2), true, immer, [&](int32_t i, uint8_t) {
        Bogen b = bogenholen(i);
        if (!kreiserreichbar(a, x, y, b.mx, b.my, std::max(b.rx, b.ry)))
            return false;
        if (linienstillesen(i) >= 0) {
            sehnenlaufen(b, adaptivefolge(b.rx, b.ry, b.start, b.ende),
                         [&](double x1, double y1, double x2, double y2) {
                             if (streckentrefferpruefen(x, y, pixelrunden(a.pixx(x1)), pixelrunden(a.pixy(y1)),
                                                        pixelrunden(a.pixx(x2)), pixelrunden(a.pixy(y2))) &&
                                 objektsuche.trefferabstand < bestumriss) {
                                 bestumriss = objektsuche.trefferabstand;
                                 position = i;
                                 return true;
                             }
                             return false;
                         });
            return false;
        }
        // Filled: the figure grown by the pick radius holds the point.
        b.rx += r * a.zoom;
        b.ry += r * a.zoom;
        const int32_t n = sehnenvieleck(b, adaptivefolge(b.rx, b.ry, b.start, b.ende),
                                        double(b.ende) - double(b.start) != 360.0);
        if (punktimpolygonpruefen(n, x, y))
            position = i;
        return false;
    });
}

void textsuchen(int32_t x, int32_t y, uint8_t flag, int32_t &position)
{
    umrisstreffersuchen(x, y, flag, 17, textvieleck, position);
}

void masstextsuchen(int32_t x, int32_t y, uint8_t flag, int32_t &position)
{
    umrisstreffersuchen(x, y, flag, 7, [](int32_t i) { masstextvieleck(massladen(i)); }, position);
}

void kurvesuchen(int32_t x, int32_t y, uint8_t flag, int32_t &position)
{
    position = 0;
    global.auswahlunbeschraenkt = flag;
    const Flaggeloeschen ende{global.auswahlunbeschraenkt};
    const Ansicht a = fensteransicht();
    artlauf(art(4) | art(5), true, immer, [&](int32_t i, uint8_t typ) {
        kurveberechnen(i, typ, nullptr);
        const int32_t n = global.kurvenpunktanzahl;
        if (n <= 2)
            return false;
        const auto &kx = global.kurvenpunktex;
        const auto &ky = global.kurvenpunktey;
        for (int32_t k = 1; k < n; ++k)
            if (streckentrefferpruefen(x, y, pixelrunden(a.pixx(kx[k])), pixelrunden(a.pixy(ky[k])),
                                       pixelrunden(a.pixx(kx[k + 1])), pixelrunden(a.pixy(ky[k + 1])))) {
                position = i;
                return true;
            }
        return false;
    });
}

void polygonsuchen(uint8_t flag, int32_t &position, double x, double y)
{
    position = 0;
    global.auswahlunbeschraenkt = flag;
    const Flaggeloeschen ende{global.auswahlunbeschraenkt};
    const Ansicht a = fensteransicht();
    const double ex = a.einheitx(x), ey = a.einheity(y);
    artlauf(art(3), true, immer, [&](int32_t i, uint8_t) {
        uint16_t n = 0;
        polygonpunktelesen(i, n);
        if (punktinflaechepruefen(n, ex, ey)) {
            position = i;
            return true;
        }
        return false;
    });
}
