#include "kernel/konstruktion/schnittfinder.h"

#include <QString>
#include <algorithm>
#include <cmath>
#include <vector>

#include "geometrie/punkt.h"
#include "kernel/konstruktion/geometrie.h"
#include "kernel/speicher/geometriezugriff.h"
#include "kernel/speicher/global.h"
#include "kernel/speicher/meldewege.h"
#include "kernel/speicher/objektspeicher.h"
#include "kernel/konstruktion/kurvenpunkte.h"
#include "platform/zustandsanmeldung.h"

TSchnittfinder schnittfinder;
static const Zustandsanmeldung schnittfinderanmeldung(schnittfinder);

namespace {

// Points closer than this in both coordinates are one point (as in the
// intersection routine), and a crossing this far beyond the ends of an edge
// still lies on it (rounding of the crossing's computation).
constexpr double genauigkeit = 1e-7;
constexpr double kantentoleranz = 1e-6;
// Crossings of a line with polygon edges or curve pieces closer than this
// are one crossing seen from two neighbouring pieces (at their shared point).
constexpr double gleichheitstoleranz = 1e-5;
// A crossing of the extended chords of an arc lies at most about a chord
// length from the crossing it stands for, so crossings closer than this many
// chord lengths are one.
constexpr double sehnenfaktor = 3.0;
// Chord steps in degrees.
constexpr double grobschritt = 1.0;
constexpr double feinschritt = 0.1;
constexpr double feinspanne = 10.0; // arcs shorter than this are walked in fine steps
// A wait when two arcs are far apart.
constexpr int32_t abstandpause = 10;

bool linienart(uint8_t typ) { return typ == 1 || typ == 11 || typ == 12; }

bool eintragvonart(int32_t position, bool (*art)(uint8_t))
{
    return position >= 1 && position <= speicher.objektanzahl && art(objekttyplesen(position));
}

struct Linie
{
    double x1 = 0, y1 = 0, x2 = 0, y2 = 0;
};

// The line's end points; false for other kinds and for a line without length,
// whose carrying line is not defined.
bool linielesen(int32_t position, Linie &l)
{
    if (!eintragvonart(position, linienart))
        return false;
    linienpunktelesen(position, l.x1, l.y1, l.x2, l.y2);
    return !(std::fabs(l.x1 - l.x2) < genauigkeit && std::fabs(l.y1 - l.y2) < genauigkeit);
}

struct Bogen
{
    double mx = 0, my = 0, rx = 0, ry = 0;
    double start = 0, ende = 0;
    double sinusdreh = 0, kosinusdreh = 1;
};

double bogenmass(double grad) { return grad * M_PI / 180.0; }

// Reads the arc; its radii and angles also go to the program-wide arc values.
bool bogenlesenundmerken(int32_t position, Bogen &b)
{
    if (!eintragvonart(position, [](uint8_t typ) { return typ == 2; }))
        return false;
    TGlobal &g = global;
    float start = 0, ende = 0, dreh = 0;
    bogenlesen(position, b.mx, b.my, b.rx, b.ry, start, ende, dreh);
    g.radiusx = b.rx;
    g.radiusy = b.ry;
    g.startwinkel = start;
    g.endwinkel = ende;
    b.start = start;
    b.ende = ende;
    b.sinusdreh = std::sin(bogenmass(dreh));
    b.kosinusdreh = std::cos(bogenmass(dreh));
    return true;
}

// The point of the arc at the angle t (degrees): the ellipse point turned by
// the arc's rotation, y growing downward.
void bogenpunkt(const Bogen &b, double t, double &x, double &y)
{
    const double u = b.rx * std::cos(bogenmass(t));
    const double v = -b.ry * std::sin(bogenmass(t));
    x = b.mx + b.kosinusdreh * u + b.sinusdreh * v;
    y = b.my + b.kosinusdreh * v - b.sinusdreh * u;
}

// Number of chords of the walk from the start angle to the end angle: the
// last chord ends exactly at the end angle. An arc spans at most one turn;
// one without span has no chords.
int32_t sehnenzahl(const Bogen &b, double schritt)
{
    const double spanne = std::min(b.ende - b.start, 360.0);
    if (!(spanne > 0.0))
        return 0;
    return std::max(1, static_cast<int32_t>(std::ceil(spanne / schritt - 1e-9)));
}

double sehnenwinkel(const Bogen &b, double schritt, int32_t i, int32_t anzahl)
{
    return i == anzahl ? std::min(b.ende, b.start + 360.0) : b.start + i * schritt;
}

// The chord polygon of the arc into the buffers: the point at the start angle,
// then one point per chord. Returns the number of points.
int32_t sehnenpolygonfuellen(const Bogen &b, double schritt, Grossfeld<double, bogenpunktemaximum> &xs,
                             Grossfeld<double, bogenpunktemaximum> &ys)
{
    const int32_t sehnen = std::min(sehnenzahl(b, schritt), bogenpunktemaximum - 1);
    bogenpunkt(b, b.start, xs[1], ys[1]);
    for (int32_t i = 1; i <= sehnen; ++i)
        bogenpunkt(b, sehnenwinkel(b, schritt, i, sehnen), xs[i + 1], ys[i + 1]);
    return sehnen + 1;
}

// S within the x and y ranges of the piece AB, each widened by the margin.
bool imbereich(double sx, double sy, double ax, double ay, double bx, double by, double rand)
{
    return sx >= std::min(ax, bx) - rand && sx <= std::max(ax, bx) + rand && sy >= std::min(ay, by) - rand &&
           sy <= std::max(ay, by) + rand;
}

// How far S lies outside the x and y ranges of the piece AB (0 on it).
double ueberstand(double sx, double sy, double ax, double ay, double bx, double by)
{
    return std::max({0.0, std::min(ax, bx) - sx, sx - std::max(ax, bx), std::min(ay, by) - sy,
                     sy - std::max(ay, by)});
}

// The trim result of the line finders: the first crossing, then a second one.
// A crossing closer to a kept one than the larger of their tolerances stands
// for the same crossing, seen from a neighbouring piece: it replaces the kept
// one when it lies nearer its own piece (a chord's own crossing is a better
// estimate than that of its neighbour's extension), else it is dropped. Any
// further crossing is ignored.
struct Schnittliste
{
    struct Treffer
    {
        double x = 0, y = 0, toleranz = 0, ueberstand = 0;
    };
    Treffer treffer[2];
    int32_t anzahl = 0;

    void aufnehmen(double sx, double sy, double toleranz, double abweichung)
    {
        for (int32_t i = 0; i < anzahl; ++i) {
            Treffer &t = treffer[i];
            if (std::hypot(sx - t.x, sy - t.y) > std::max(toleranz, t.toleranz))
                continue;
            if (abweichung < t.ueberstand)
                t = {sx, sy, toleranz, abweichung};
            ablegen();
            return;
        }
        if (anzahl == 2)
            return;
        treffer[anzahl++] = {sx, sy, toleranz, abweichung};
        ablegen();
    }

    void ablegen() const
    {
        TGlobal &g = global;
        g.schnittanzahl = anzahl;
        g.schnittpunkt1x = treffer[0].x;
        g.schnittpunkt1y = treffer[0].y;
        if (anzahl == 2) {
            g.schnittpunkt2x = treffer[1].x;
            g.schnittpunkt2y = treffer[1].y;
        }
    }
};

// The line at the pieces between consecutive points 1..anzahl of a point list.
template <class Felder>
void kantenschneiden(const Linie &l, const Felder &xs, const Felder &ys, int32_t anzahl)
{
    Schnittliste liste;
    for (int32_t i = 1; i < anzahl; ++i) {
        const double ax = xs[i], ay = ys[i], bx = xs[i + 1], by = ys[i + 1];
        Punkt s;
        if (schnittpunktberechnen({ax, ay}, {bx, by}, {l.x1, l.y1}, {l.x2, l.y2}, s) &&
            imbereich(s.x, s.y, ax, ay, bx, by, kantentoleranz))
            liste.aufnehmen(s.x, s.y, gleichheitstoleranz, ueberstand(s.x, s.y, ax, ay, bx, by));
    }
}

// Sets the curve painter to compute points only and puts it back to painting
// on every way out.
struct Nurberechnen
{
    Nurberechnen() { global.kurvennurberechnen = 1; }
    ~Nurberechnen() { global.kurvennurberechnen = 0; }
    Nurberechnen(const Nurberechnen &) = delete;
    Nurberechnen &operator=(const Nurberechnen &) = delete;
};

// The box of an arc's whole outline: the centre ± the larger radius.
Rechteck bogenrahmen(const Bogen &b)
{
    const double r = std::max(std::fabs(b.rx), std::fabs(b.ry));
    return {b.mx - r, b.my - r, b.mx + r, b.my + r};
}

} // namespace

void liniebogenschneiden(int32_t linie, int32_t bogen)
{
    TGlobal &g = global;
    g.schnittanzahl = 0;
    Linie l;
    Bogen b;
    const bool linievorhanden = linielesen(linie, l);
    if (!bogenlesenundmerken(bogen, b) || !linievorhanden)
        return;
    // The circle trim at a line cuts the whole outline.
    if (g.funktion == 106 || g.funktion == 203) {
        g.startwinkel = 0.0f;
        g.endwinkel = 360.0f;
        b.start = 0.0;
        b.ende = 360.0;
    }
    const double schritt = std::fabs(b.ende - b.start) >= feinspanne ? grobschritt : feinschritt;
    const int32_t sehnen = sehnenzahl(b, schritt);
    Schnittliste liste;
    double ax, ay;
    bogenpunkt(b, b.start, ax, ay);
    for (int32_t i = 1; i <= sehnen; ++i) {
        double bx, by;
        bogenpunkt(b, sehnenwinkel(b, schritt, i, sehnen), bx, by);
        const double laenge = std::hypot(bx - ax, by - ay);
        Punkt s;
        // The chord's carrying line against the line's; a crossing up to one
        // chord length beyond the chord still counts, so that a line meeting
        // the arc between two samples, or touching it, is not missed.
        if (schnittpunktberechnen({ax, ay}, {bx, by}, {l.x1, l.y1}, {l.x2, l.y2}, s) &&
            imbereich(s.x, s.y, ax, ay, bx, by, laenge))
            liste.aufnehmen(s.x, s.y, sehnenfaktor * laenge, ueberstand(s.x, s.y, ax, ay, bx, by));
        ax = bx;
        ay = by;
    }
}

void liniekurveschneiden(int32_t linie, int32_t kurve)
{
    TGlobal &g = global;
    g.schnittanzahl = 0;
    Linie l;
    if (!linielesen(linie, l) || kurve < 1 || kurve > speicher.objektanzahl)
        return;
    const uint8_t typ = objekttyplesen(kurve);
    if (typ == 3) {
        // The polygon's own edges, straight from the point buffer.
        uint16_t anzahl = 0;
        polygonpunktelesen(kurve, anzahl);
        kantenschneiden(l, speicher.punktex, speicher.punktey, anzahl);
        return;
    }
    if (typ != 4 && typ != 5)
        return;
    {
        const Nurberechnen nurberechnen;
        if (typ == 5) {
            uint16_t anzahl = 0;
            uint8_t art = 0;
            polygonpunkteholen(kurve, anzahl);
            splineartlesen(kurve, art);
            kurvenpunkteberechnen(anzahl, 3, 0, art);
        } else {
            double x[4] = {}, y[4] = {}; // an entry without record lies at the origin
            bezierpunktelesen(kurve, x[0], y[0], x[1], y[1], x[2], y[2], x[3], y[3]);
            for (int i = 0; i < 4; ++i) {
                speicher.punktex[i + 1] = x[i];
                speicher.punktey[i + 1] = y[i];
            }
            kurvenpunkteberechnen(4, 3, 0, 0);
        }
    }
    kantenschneiden(l, g.kurvenpunktex, g.kurvenpunktey, std::min(g.kurvenpunktanzahl, kurvenpunktemaximum));
}

void boegenschneiden(int32_t bogen1, int32_t bogen2)
{
    TGlobal &g = global;
    g.schnittanzahl = 0;
    Bogen b1, b2;
    if (!bogenlesenundmerken(bogen1, b1))
        return;
    TSchnittfinder &f = schnittfinder;
    const int32_t n1 = sehnenpolygonfuellen(b1, grobschritt, f.bogenpunktex, f.bogenpunktey);
    if (!bogenlesenundmerken(bogen2, b2))
        return;
    if (!bogenrahmen(b1).beruehrt(bogenrahmen(b2))) {
        meldewege().fortschritt->pause(abstandpause);
        return;
    }
    const int32_t n2 = sehnenpolygonfuellen(b2, grobschritt, f.bogenpunktex2, f.bogenpunktey2);

    // Every chord of the first arc against every chord of the second. A
    // crossing at a shared sample point is met by up to four chord pairs, and
    // where the outlines touch the chords cross a few times within a chord
    // length: a crossing closer to a counted one than a few chord lengths is
    // that one again.
    struct Treffer
    {
        double x, y, toleranz;
    };
    std::vector<Treffer> gefunden;
    for (int32_t k = 1; k < n1; ++k) {
        const double ax = f.bogenpunktex[k], ay = f.bogenpunktey[k];
        const double bx = f.bogenpunktex[k + 1], by = f.bogenpunktey[k + 1];
        const Rechteck r1{std::min(ax, bx) - kantentoleranz, std::min(ay, by) - kantentoleranz,
                          std::max(ax, bx) + kantentoleranz, std::max(ay, by) + kantentoleranz};
        for (int32_t m = 1; m < n2; ++m) {
            const double cx = f.bogenpunktex2[m], cy = f.bogenpunktey2[m];
            const double dx = f.bogenpunktex2[m + 1], dy = f.bogenpunktey2[m + 1];
            // Chords whose boxes do not meet cannot cross.
            if (!r1.beruehrt({std::min(cx, dx), std::min(cy, dy), std::max(cx, dx), std::max(cy, dy)}))
                continue;
            Punkt s;
            if (!schnittpunktberechnen({ax, ay}, {bx, by}, {cx, cy}, {dx, dy}, s) ||
                !imbereich(s.x, s.y, ax, ay, bx, by, kantentoleranz) ||
                !imbereich(s.x, s.y, cx, cy, dx, dy, kantentoleranz))
                continue;
            const double toleranz =
                sehnenfaktor * std::max(std::hypot(bx - ax, by - ay), std::hypot(dx - cx, dy - cy));
            const bool bekannt = std::any_of(gefunden.begin(), gefunden.end(), [&](const Treffer &t) {
                return std::hypot(s.x - t.x, s.y - t.y) <= std::max(toleranz, t.toleranz);
            });
            if (bekannt)
                continue;
            gefunden.push_back({s.x, s.y, toleranz});
            ++g.schnittanzahl;
            if (g.schnittanzahl == 1) {
                g.schnittpunkt1x = s.x;
                g.schnittpunkt1y = s.y;
            } else if (g.schnittanzahl == 2) {
                g.schnittpunkt2x = s.x;
                g.schnittpunkt2y = s.y;
            }
        }
    }
}
