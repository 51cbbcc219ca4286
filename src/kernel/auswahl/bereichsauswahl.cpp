// Selection by area. Four walks over the drawing order:
// - the window selection: objects wholly inside a frame are selected, partly
//   inside ones get their marker byte; groups go as a whole;
// - the dimension-sum frame: dimensions wholly inside a frame;
// - the crossing selection: objects touching a frame (a point inside, a
//   segment crossing it, or an area overlapping it); a touched member takes
//   its outermost group along;
// - the polygon selection: objects wholly inside a clicked outline; a group
//   only when all its members are.
// Regions are plain geometry (kernel/vielecktest.h), never scan-converted.
#include "kernel/auswahl/bereichsauswahl.h"

#include <QString>
#include <algorithm>
#include <array>
#include <cmath>
#include <iterator>
#include <vector>

#include "kernel/auswahl/hilfslinieclip.h"
#include "kernel/speicher/attributzugriff.h"
#include "kernel/auswahl/auswahl.h"
#include "kernel/auswahl/auswahlauswertung.h"
#include "kernel/bemassung/bemassung.h"
#include "kernel/speicher/bildobjekte.h"
#include "kernel/konstruktion/geometrie.h"
#include "kernel/speicher/geometriezugriff.h"
#include "kernel/speicher/global.h"
#include "kernel/bemassung/masstextrahmen.h"
#include "kernel/speicher/notsicherung.h"
#include "kernel/speicher/objektfarben.h"
#include "kernel/speicher/objektspeicher.h"
#include "kernel/speicher/raumindex.h"
#include "geometrie/punkt.h"
#include "geometrie/vielecktest.h"
#include "kernel/auswahl/waehlbarkeit.h"
#include "kernel/konstruktion/zuschneiden.h"
#include "platform/leihgabe.h"
#include "platform/runden.h"
#include "geometrie/winkel.h"
#include "kernel/konstruktion/kurvenpunkte.h"

namespace {

// Work box reset of the area selections (not the 1e9 of the evaluation).
constexpr double arbeitsrahmenreset = 1e7;

// The frame's corners from window pixels to drawing units, ordered.
Rechteck rahmenumrechnen(double x1, double y1, double x2, double y2)
{
    const double z = global.zoomfaktor;
    const double ax = speicher.ursprungx + x1 * z, bx = speicher.ursprungx + x2 * z;
    const double ay = speicher.ursprungy + y1 * z, by = speicher.ursprungy + y2 * z;
    return {std::fmin(ax, bx), std::fmin(ay, by), std::fmax(ax, bx), std::fmax(ay, by)};
}

// The candidates of the spatial index for a frame: every entry except the
// lines whose box lies wholly outside it (the frame widened a little against
// rounding), which no frame test selects or marks; with the entries the walk
// ends at and, for the crossing selection, every selected entry, whose group
// rule runs wherever it lies. False when the index does not answer.
std::vector<int32_t> rahmenkandidaten;
bool rahmenkandidatenholen(const Rechteck &r, bool mitauswahl)
{
    const double rand = 1e-9 * (1.0 + std::fmax(std::fmax(std::fabs(r.xmin), std::fabs(r.xmax)),
                                                std::fmax(std::fabs(r.ymin), std::fabs(r.ymax))));
    const int32_t n = speicher.objektanzahl;
    if (!raumindexkandidaten({r.xmin - rand, r.ymin - rand, r.xmax + rand, r.ymax + rand}, 1, n,
                             rahmenkandidaten))
        return false;
    std::vector<int32_t> dazu{1, n};
    if (mitauswahl)
        for (int32_t i = 1; i <= n; ++i)
            if (speicher.objektmarkiert[i] == 1)
                dazu.push_back(i);
    std::sort(dazu.begin(), dazu.end());
    std::vector<int32_t> alle;
    alle.reserve(rahmenkandidaten.size() + dazu.size());
    std::set_union(rahmenkandidaten.begin(), rahmenkandidaten.end(), dazu.begin(), dazu.end(),
                   std::back_inserter(alle));
    alle.erase(std::unique(alle.begin(), alle.end()), alle.end());
    rahmenkandidaten.swap(alle);
    return true;
}

// Strictly inside on all four sides: the frame selections take the open
// rectangle.
inline bool punktinnen(const Rechteck &r, double x, double y)
{
    return r.xmin < x && x < r.xmax && r.ymin < y && y < r.ymax;
}

void arbeitsrahmenzuruecksetzen()
{
    global.auswahlxmin = arbeitsrahmenreset;
    global.auswahlymin = arbeitsrahmenreset;
    global.auswahlxmax = -arbeitsrahmenreset;
    global.auswahlymax = -arbeitsrahmenreset;
}

// The work box (the selection bounds) lies strictly inside the frame.
inline bool arbeitsrahmeninnen(const Rechteck &r)
{
    return r.xmin < global.auswahlxmin && global.auswahlxmax < r.xmax && r.ymin < global.auswahlymin &&
           global.auswahlymax < r.ymax;
}

inline bool istklammer(uint8_t typ)
{
    return typ == 8 || typ == 9;
}

// A whole number as a region takes it (halves to even); values too large for
// an integer are left alone, and not-a-number stays so (it fails every test).
inline double ganzzahl(double wert)
{
    return std::fabs(wert) < 1e15 ? double(runden(wert)) : wert;
}

// The matching end of the live group start s (live brackets counted); 0 when
// the drawing order ends first (damaged brackets).
int32_t gruppenende(int32_t s)
{
    int32_t tiefe = 1;
    for (int32_t j = s + 1; j <= speicher.objektanzahl; ++j) {
        const uint8_t typ = speicher.objekttyp[j];
        if (!istklammer(typ) || !eintraglebt(j))
            continue;
        if (typ == 8)
            ++tiefe;
        else if (--tiefe == 0)
            return j;
    }
    return 0;
}

// Whether a group between s and e has a member that is no bracket and passes
// the selectability test.
bool waehlbaresmitglied(int32_t s, int32_t e)
{
    for (int32_t j = s + 1; j < e; ++j)
        if (!istklammer(speicher.objekttyp[j]) && waehlbarkeitpruefen(j, 0))
            return true;
    return false;
}

// Every live entry from s to e gets the selected byte; dead undo copies
// inside the group are left alone.
void lebendewaehlen(int32_t s, int32_t e, uint8_t wert)
{
    for (int32_t j = s; j <= e; ++j)
        if (eintraglebt(j))
            speicher.objektmarkiert[j] = wert;
}

bool istsymbolname(const QString &name)
{
    return name.contains(QLatin1String("SYM"), Qt::CaseInsensitive) ||
           name.contains(QLatin1String("ZES"), Qt::CaseInsensitive) ||
           name.contains(QLatin1String("SY2"), Qt::CaseInsensitive) ||
           name.contains(QLatin1String("DET"), Qt::CaseInsensitive);
}

// --- Points, lists and curves shared by the walks -----------------------------

struct Massdaten
{
    double x1 = 0, y1 = 0, x2 = 0, y2 = 0, x3 = 0, y3 = 0, x4 = 0, y4 = 0;
    uint8_t typ = 0;
};

Massdaten bemassungladen(int32_t position)
{
    Massdaten m;
    bemassungberechnen(position, speicher.ursprungx, speicher.ursprungy, m.x1, m.y1, m.x2, m.y2, m.x3, m.y3, m.x4,
                       m.y4, m.typ);
    return m;
}

// A point list of at most 32768 points (the size of the shared point
// buffer), 0-based, filled per object; points beyond the size are dropped.
struct Punktliste
{
    static constexpr int32_t groesse = 32768;
    std::array<double, groesse> x{};
    std::array<double, groesse> y{};
    int32_t anzahl = 0;

    void anhaengen(double px, double py)
    {
        if (anzahl >= groesse)
            return;
        x[anzahl] = px;
        y[anzahl] = py;
        ++anzahl;
    }
};

// Reads the defining points of a Bézier curve (kind 4: its four control
// points) or a spline (kind 5, with its definition byte) into the shared
// point buffer and flattens them with the curve painter in compute-only
// mode. Returns the number of polyline points that count (1 .. count - 1).
int32_t kurveabflachen(int32_t position, uint8_t typ)
{
    int32_t anzahl = 4;
    uint8_t art = 0;
    if (typ == 4) {
        double x[4]{}, y[4]{};
        bezierpunktelesen(position, x[0], y[0], x[1], y[1], x[2], y[2], x[3], y[3]);
        for (int k = 0; k < 4; ++k) {
            speicher.punktex[k + 1] = x[k];
            speicher.punktey[k + 1] = y[k];
        }
    } else {
        uint16_t n = 0;
        polygonpunkteholen(position, n);
        splineartlesen(position, art);
        anzahl = n;
        speicher.punktanzahl = anzahl;
    }
    global.kurvenpunktanzahl = 0;
    kurvenpunkteberechnen(anzahl, 3, 0, art);
    int32_t m = global.kurvenpunktanzahl;
    if (m > kurvenpunktemaximum)
        m = kurvenpunktemaximum;
    return m > 1 ? m - 1 : 0;
}

// The arc sampler of the extents (kernel/auswahlauswertung.h) hands its
// points to a plain function; the crossing and polygon selections collect
// them here.
Punktliste bogenpunkte;
void bogenpunktsammeln(double x, double y)
{
    bogenpunkte.anhaengen(x, y);
}

// The 1-degree arc of an arc-length dimension (type 11): around the crossing
// S of the lines P1P2 and P3P4, from the direction S->P1 to S->P3 (raised by
// a full turn when below), radius |S P4|, one point per degree. Lines that do
// not cross have no arc. Points go to bogenpunkte.
void gradbogensammeln(const Massdaten &m)
{
    Punkt s;
    if (!schnittpunktberechnen({m.x1, m.y1}, {m.x2, m.y2}, {m.x3, m.y3}, {m.x4, m.y4}, s))
        return;
    float alpha = 0, beta = 0;
    linienwinkelberechnen(s.x, s.y, m.x1, m.y1, alpha);
    linienwinkelberechnen(s.x, s.y, m.x3, m.y3, beta);
    const double r = std::hypot(m.x4 - s.x, m.y4 - s.y);
    gradbogenlaufen(s.x, s.y, r, alpha, beta, bogenpunktsammeln);
}

// --- Window selection -----------------------------------------------------------

// Extent points of the non-dimension kinds in the window selection: lines
// after the construction-line clip, curves and splines by their polylines,
// arcs by the fine step with inner points only beyond 1 degree.
constexpr Ausdehnungsregel regelfenster{false, Linienregel::geklappt, true, true, true, Massregel::auswertung};

// Widens the work box by a dimension's points as the window selection takes
// them; pruefung: the integrity check's rules, summe: the dimension-sum frame.
void bemassungsrahmen(const Massdaten &m, bool pruefung, bool summe)
{
    switch (m.typ) {
    case 7:
    case 8:
    case 9:
    case 10:
    case 11:
        bemassungsausdehnung(m.typ, m.x1, m.y1, m.x2, m.y2, m.x3, m.y3, m.x4, m.y4, Massregel::auswertung);
        return;
    default:
        break;
    }
    if (pruefung) {
        if (m.typ >= 12)
            kotengrenzenermitteln(m.x1, m.y1, m.x2, m.y2, m.x3, m.y3, m.x4, m.y4);
        else {
            grenzenerweitern(m.x1, m.y1);
            grenzenerweitern(m.x2, m.y2);
        }
        return;
    }
    if (m.typ == 14 && !summe) {
        bemassungsausdehnung(m.typ, m.x1, m.y1, m.x2, m.y2, m.x3, m.y3, m.x4, m.y4, Massregel::auswertung);
        return;
    }
    if (m.typ == 12 || m.typ == 13) {
        grenzenerweitern(m.x3, m.y3);
        grenzenerweitern(m.x4, m.y3);
        return;
    }
    grenzenerweitern(m.x1, m.y1);
    grenzenerweitern(m.x2, m.y2);
}

// Whether one of the first n points of the shared point buffer lies inside.
bool pufferpunktinnen(const Rechteck &r, int32_t n)
{
    if (n > punktpuffermaximum)
        n = punktpuffermaximum;
    for (int32_t k = 1; k <= n; ++k)
        if (punktinnen(r, speicher.punktex[k], speicher.punktey[k]))
            return true;
    return false;
}

// Examines one entry that is no group bracket: selects it when its work box
// lies inside the frame, marks it when it is partly inside.
void fenstereintrag(int32_t i, uint8_t typ, const Rechteck &r, bool pruefung)
{
    bool markieren = false;
    switch (typ) {
    case 1:
    case 11:
    case 12: {
        double x1 = 0, y1 = 0, x2 = 0, y2 = 0;
        linienpunktelesen(i, x1, y1, x2, y2);
        global.konstruktionslinie = 0;
        hilfslinieclip(i, x1, y1, x2, y2);
        grenzenerweitern(x1, y1);
        grenzenerweitern(x2, y2);
        const bool innen = arbeitsrahmeninnen(r);
        if (pruefung) {
            if (innen || global.konstruktionslinie == 1)
                speicher.objektmarkiert[i] = 1;
            return;
        }
        if (innen) {
            // A frame drawn from right to left leaves infinite construction
            // lines alone while the option says so.
            if (global.rahmenrechtslinks == 1 && global.konstruktionslinie == 1 &&
                global.hilfsgeradennichtmarkieren == 1)
                return;
            speicher.objektmarkiert[i] = 1;
            return;
        }
        if (punktinnen(r, x1, y1) || punktinnen(r, x2, y2))
            markieren = true;
        else {
            Punkt a{x1, y1}, b{x2, y2};
            markieren = liniezuschneiden(a, b, r);
        }
        break;
    }
    case 7:
        bemassungsrahmen(bemassungladen(i), pruefung, false);
        break;
    case 5: {
        // Marked by a defining point inside: tested before the flattening,
        // which writes behind the first 1000 points.
        if (!pruefung) {
            uint16_t n = 0;
            polygonpunkteholen(i, n);
            markieren = pufferpunktinnen(r, n);
        }
        ausdehnungspunkte(i, typ, regelfenster);
        break;
    }
    case 4: {
        if (!pruefung) {
            double x[4]{}, y[4]{};
            bezierpunktelesen(i, x[0], y[0], x[1], y[1], x[2], y[2], x[3], y[3]);
            for (int k = 0; k < 4 && !markieren; ++k)
                markieren = punktinnen(r, x[k], y[k]);
        }
        ausdehnungspunkte(i, typ, regelfenster);
        break;
    }
    case 3:
    case 6:
        ausdehnungspunkte(i, typ, regelfenster);
        markieren = pufferpunktinnen(r, speicher.punktanzahl);
        break;
    case 2:
    case 16:
    case 39:
    case 38:
    case 17:
    case 18:
        ausdehnungspunkte(i, typ, regelfenster);
        break;
    default:
        return;
    }
    if (arbeitsrahmeninnen(r))
        speicher.objektmarkiert[i] = 1;
    else if (markieren)
        speicher.objektmarke[i] = 1;
}

// The group rule for the live group start s with its matching end e. Returns
// the position the walk continues after.
int32_t fenstergruppe(int32_t s, int32_t e, const Rechteck &r, bool pruefung)
{
    double xa = 0, ya = 0, xb = 0, yb = 0;
    gruppendatenlesen(s, xa, ya, xb, yb);
    grenzenerweitern(xa, ya);
    grenzenerweitern(xb, yb);
    const bool innen = arbeitsrahmeninnen(r);
    if (pruefung) {
        // The integrity check goes by the stored box alone; a group left out
        // is cleared as a whole, so that the inversion turns it as one.
        if (innen)
            lebendewaehlen(s, e, 1);
        else
            for (int32_t j = s; j <= e; ++j)
                speicher.objektmarkiert[j] = 0;
        return e;
    }
    global.waehlgruppenname = global.gruppenname;
    const bool verborgenessymbol = global.symbolesichtbar == 0 && istsymbolname(global.waehlgruppenname);
    if (innen && !verborgenessymbol && waehlbaresmitglied(s, e))
        lebendewaehlen(s, e, 1);
    return e;
}

// The walk of the window selection; false when it met damaged group brackets.
bool fensterlauf(const Rechteck &r, bool pruefung)
{
    // The integrity check clears every entry: it walks them all.
    const bool mitindex = !pruefung && rahmenkandidatenholen(r, false);
    const std::size_t schritte = mitindex ? rahmenkandidaten.size() : std::size_t(std::max(speicher.objektanzahl, 0));
    for (std::size_t k = 0; k < schritte; ++k) {
        int32_t i = mitindex ? rahmenkandidaten[k] : int32_t(k + 1);
        arbeitsrahmenzuruecksetzen();
        const uint8_t typ = speicher.objekttyp[i];
        if (pruefung) {
            speicher.objektmarkiert[i] = 0;
            if (!eintraglebt(i))
                continue;
        } else if (!waehlbarkeitpruefen(i, 0)) {
            // Group starts are not subject to the layer and display rules.
            if (typ != 8 || !eintraglebt(i) ||
                (speicher.objektfixiert[i] != 0 && global.fixierungdeaktiviert != 1))
                continue;
        }
        if (typ == 8) {
            if (!pruefung && objektfarben.aufgezogenerrahmen != 0)
                continue; // members are judged one by one
            const int32_t e = gruppenende(i);
            if (e == 0)
                return false;
            i = fenstergruppe(i, e, r, pruefung);
            // On after the group.
            while (k + 1 < schritte && (mitindex ? rahmenkandidaten[k + 1] : int32_t(k + 2)) <= i)
                ++k;
            continue;
        }
        fenstereintrag(i, typ, r, pruefung);
    }
    return true;
}

// After the integrity check's walk: what lay outside the frame becomes the
// selection. A group start turns its whole group.
void pruefauswahlumkehren()
{
    for (int32_t i = 1; i <= speicher.objektanzahl; ++i) {
        if (!eintraglebt(i))
            continue;
        const uint8_t neu = speicher.objektmarkiert[i] == 1 ? 0 : 1;
        if (speicher.objekttyp[i] == 8) {
            const int32_t e = gruppenende(i);
            if (e != 0) {
                lebendewaehlen(i, e, neu);
                i = e;
                continue;
            }
        }
        speicher.objektmarkiert[i] = neu;
    }
    speicher.auswahlvorhanden = 1;
}

// --- Crossing selection -----------------------------------------------------------

Punktliste flaechenpunkte;

struct Schnittrahmen
{
    Rechteck r;       // drawing units, unrounded: point and segment tests
    Rechteck region;  // rounded to whole units: area tests
};

bool segmenttest(const Rechteck &r, double x1, double y1, double x2, double y2)
{
    if (punktinnen(r, x1, y1) || punktinnen(r, x2, y2))
        return true;
    Punkt a{x1, y1}, b{x2, y2};
    return liniezuschneiden(a, b, r);
}

// The area test of the points collected in flaechenpunkte (rounded to whole
// drawing units, winding rule) against the rounded rectangle.
bool flaechentest(const Rechteck &region)
{
    if (flaechenpunkte.anzahl < 3)
        return false;
    for (int32_t k = 0; k < flaechenpunkte.anzahl; ++k) {
        flaechenpunkte.x[k] = ganzzahl(flaechenpunkte.x[k]);
        flaechenpunkte.y[k] = ganzzahl(flaechenpunkte.y[k]);
    }
    return vieleckrechteckueberlappen(flaechenpunkte.x.data(), flaechenpunkte.y.data(), flaechenpunkte.anzahl,
                                      region, Fuellregel::nichtnull);
}

// The area test on the work box; a box that nothing widened is empty.
bool arbeitsrahmentest(const Rechteck &region)
{
    if (!(global.auswahlxmin <= global.auswahlxmax && global.auswahlymin <= global.auswahlymax))
        return false;
    flaechenpunkte.anzahl = 0;
    flaechenpunkte.anhaengen(global.auswahlxmin, global.auswahlymin);
    flaechenpunkte.anhaengen(global.auswahlxmax, global.auswahlymin);
    flaechenpunkte.anhaengen(global.auswahlxmax, global.auswahlymax);
    flaechenpunkte.anhaengen(global.auswahlxmin, global.auswahlymax);
    return flaechentest(region);
}

bool schnittbemassung(int32_t i, const Schnittrahmen &s)
{
    const Massdaten m = bemassungladen(i);
    switch (m.typ) {
    case 7:
    case 8:
    case 9:
    case 10:
        bemassungsausdehnung(m.typ, m.x1, m.y1, m.x2, m.y2, m.x3, m.y3, m.x4, m.y4, Massregel::auswertung);
        return arbeitsrahmentest(s.region);
    case 11:
        bogenpunkte.anzahl = 0;
        gradbogensammeln(m);
        for (int32_t k = 0; k < bogenpunkte.anzahl; ++k)
            grenzenerweitern(bogenpunkte.x[k], bogenpunkte.y[k]);
        return arbeitsrahmentest(s.region);
    case 12:
    case 13:
        return segmenttest(s.r, m.x3, m.y3, m.x4, m.y3);
    default:
        return segmenttest(s.r, m.x1, m.y1, m.x2, m.y2);
    }
}

// Whether the entry touches the frame.
bool schnitteintrag(int32_t i, uint8_t typ, const Schnittrahmen &s)
{
    const Rechteck &r = s.r;
    switch (typ) {
    case 1:
    case 11:
    case 12: {
        double x1 = 0, y1 = 0, x2 = 0, y2 = 0;
        linienpunktelesen(i, x1, y1, x2, y2);
        global.konstruktionslinie = 0;
        hilfslinieclip(i, x1, y1, x2, y2);
        if (!segmenttest(r, x1, y1, x2, y2))
            return false;
        return !(global.konstruktionslinie == 1 && global.hilfsgeradennichtmarkieren == 1);
    }
    case 16:
    case 39:
    case 38: {
        double ax = 0, ay = 0, bx = 0, by = 0, cx = 0, cy = 0;
        bildeckenlesen(i, ax, ay, bx, by, cx, cy);
        flaechenpunkte.anzahl = 0;
        flaechenpunkte.anhaengen(ax, ay);
        flaechenpunkte.anhaengen(bx, by);
        flaechenpunkte.anhaengen(bx - ax + cx, by - ay + cy);
        flaechenpunkte.anhaengen(cx, cy);
        return flaechentest(s.region);
    }
    case 17:
    case 18: {
        double x[4]{}, y[4]{};
        textumrisslesen(i, x[0], y[0], x[1], y[1], x[2], y[2], x[3], y[3]);
        flaechenpunkte.anzahl = 0;
        for (int k = 0; k < 4; ++k)
            flaechenpunkte.anhaengen(x[k], y[k]);
        return flaechentest(s.region);
    }
    case 7:
        return schnittbemassung(i, s);
    case 3:
    case 6: {
        uint16_t n = 0;
        polygonpunktelesen(i, n);
        const int32_t anzahl = n > punktpuffermaximum ? punktpuffermaximum : n;
        if (typ == 6 || linienstillesen(i) < 0) {
            flaechenpunkte.anzahl = 0;
            for (int32_t k = 1; k <= anzahl; ++k) {
                if (punktinnen(r, speicher.punktex[k], speicher.punktey[k]))
                    return true;
                flaechenpunkte.anhaengen(speicher.punktex[k], speicher.punktey[k]);
            }
            return flaechentest(s.region);
        }
        // Unfilled: the stored segments only, no closing edge.
        for (int32_t k = 1; k < anzahl; ++k)
            if (segmenttest(r, speicher.punktex[k], speicher.punktey[k], speicher.punktex[k + 1],
                            speicher.punktey[k + 1]))
                return true;
        return false;
    }
    case 4:
    case 5: {
        const int32_t m = kurveabflachen(i, typ);
        for (int32_t k = 1; k <= m; ++k)
            if (punktinnen(r, global.kurvenpunktex[k], global.kurvenpunktey[k]))
                return true;
        if (linienstillesen(i) >= 0)
            return false;
        flaechenpunkte.anzahl = 0;
        for (int32_t k = 1; k <= m; ++k)
            flaechenpunkte.anhaengen(global.kurvenpunktex[k], global.kurvenpunktey[k]);
        return flaechentest(s.region);
    }
    case 2: {
        double mx = 0, my = 0, rx = 0, ry = 0;
        float alpha = 0, beta = 0, dreh = 0;
        bogenlesen(i, mx, my, rx, ry, alpha, beta, dreh);
        bogenpunkte.anzahl = 0;
        bogenabtasten(mx, my, rx, ry, alpha, beta, dreh, bogenschrittfein(rx, ry), true, &bogenpunktsammeln);
        for (int32_t k = 0; k < bogenpunkte.anzahl; ++k)
            if (punktinnen(r, bogenpunkte.x[k], bogenpunkte.y[k]))
                return true;
        if (linienstillesen(i) >= 0)
            return false;
        flaechenpunkte.anzahl = 0;
        for (int32_t k = 0; k < bogenpunkte.anzahl; ++k)
            flaechenpunkte.anhaengen(bogenpunkte.x[k], bogenpunkte.y[k]);
        flaechenpunkte.anhaengen(mx, my);
        return flaechentest(s.region);
    }
    default:
        return false;
    }
}

// The backward walk of the crossing selection; false when it met damaged
// group brackets.
bool schnittlauf(const Schnittrahmen &s)
{
    int32_t tiefe = 0;
    const bool mitindex = rahmenkandidatenholen(s.r, true);
    const int32_t schritte = mitindex ? int32_t(rahmenkandidaten.size()) : speicher.objektanzahl;
    for (int32_t k = schritte; k >= 1; --k) {
        int32_t i = mitindex ? rahmenkandidaten[std::size_t(k - 1)] : k;
        arbeitsrahmenzuruecksetzen();
        const bool waehlbar = waehlbarkeitpruefen(i, 0);
        const uint8_t typ = speicher.objekttyp[i];
        const bool lebt = eintraglebt(i);
        if (lebt && typ == 8) {
            if (--tiefe < 0)
                return false; // a group start without its end
        } else if (lebt && typ == 9) {
            ++tiefe;
        }
        if (waehlbar && lebt && (speicher.objektfixiert[i] == 0 || global.fixierungdeaktiviert == 1) &&
            speicher.objektmarkiert[i] == 0 && schnitteintrag(i, typ, s))
            speicher.objektmarkiert[i] = 1;
        if (!istklammer(typ) && lebt && speicher.objektmarkiert[i] == 1 && tiefe > 0) {
            int32_t anfang = 0;
            gruppeauswaehlen(i, tiefe, 1, anfang);
            if (anfang < 1 || anfang >= i)
                return false; // a group end without its start
            i = anfang;
            tiefe = 0;
            // On below the group start.
            while (k - 1 >= 1 && (mitindex ? rahmenkandidaten[std::size_t(k - 2)] : k - 1) >= i)
                --k;
        }
    }
    return tiefe == 0;
}

// --- Polygon selection ----------------------------------------------------------

// The outline in whole window pixels, and the caller's point buffer, which
// the walk uses as work space and gets back afterwards.
Punktliste umriss;
Punktliste umrisssicherung;

// The drawing point, in window pixels rounded to whole pixels, lies inside
// the outline (alternate rule).
bool umrisspunkt(double x, double y)
{
    const double z = global.zoomfaktor;
    const double px = pixelrunden((x - speicher.ursprungx) / z);
    const double py = pixelrunden((y - speicher.ursprungy) / z);
    return punktimvieleck(umriss.x.data(), umriss.y.data(), umriss.anzahl, {px, py}, Fuellregel::geradeungerade);
}

// A point already in window pixels.
bool umrisspixel(double px, double py)
{
    return punktimvieleck(umriss.x.data(), umriss.y.data(), umriss.anzahl,
                          {double(pixelrunden(px)), double(pixelrunden(py))}, Fuellregel::geradeungerade);
}

// Whether every point of the entry lies inside the outline; an entry without
// points is never inside.
bool umrisseintrag(int32_t i, uint8_t typ)
{
    switch (typ) {
    case 1:
    case 11:
    case 12: {
        double x1 = 0, y1 = 0, x2 = 0, y2 = 0;
        linienpunktelesen(i, x1, y1, x2, y2);
        hilfslinieclip(i, x1, y1, x2, y2);
        return umrisspunkt(x1, y1) && umrisspunkt(x2, y2);
    }
    case 16:
    case 39:
    case 38: {
        double ax = 0, ay = 0, bx = 0, by = 0, cx = 0, cy = 0;
        bildeckenlesen(i, ax, ay, bx, by, cx, cy);
        return umrisspunkt(ax, ay) && umrisspunkt(bx, by) && umrisspunkt(cx, cy) &&
               umrisspunkt(bx - ax + cx, by - ay + cy);
    }
    case 17:
    case 18: {
        double x[4]{}, y[4]{};
        textumrisslesen(i, x[0], y[0], x[1], y[1], x[2], y[2], x[3], y[3]);
        for (int k = 0; k < 4; ++k)
            if (!umrisspunkt(x[k], y[k]))
                return false;
        return true;
    }
    case 3:
    case 6: {
        uint16_t n = 0;
        polygonpunktelesen(i, n);
        const int32_t anzahl = n > punktpuffermaximum ? punktpuffermaximum : n;
        for (int32_t k = 1; k <= anzahl; ++k)
            if (!umrisspunkt(speicher.punktex[k], speicher.punktey[k]))
                return false;
        return anzahl > 0;
    }
    case 4:
    case 5: {
        const int32_t m = kurveabflachen(i, typ);
        for (int32_t k = 1; k <= m; ++k)
            if (!umrisspunkt(global.kurvenpunktex[k], global.kurvenpunktey[k]))
                return false;
        return m > 0;
    }
    case 2: {
        double mx = 0, my = 0, rx = 0, ry = 0;
        float alpha = 0, beta = 0, dreh = 0;
        bogenlesen(i, mx, my, rx, ry, alpha, beta, dreh);
        // Sampled in window pixels: one point per 5 pixels.
        const double z = global.zoomfaktor;
        const double cx = (mx - speicher.ursprungx) / z, cy = (my - speicher.ursprungy) / z;
        rx /= z;
        ry /= z;
        bogenpunkte.anzahl = 0;
        bogenabtasten(cx, cy, rx, ry, alpha, beta, dreh, bogenschrittfein(rx, ry), false, &bogenpunktsammeln);
        for (int32_t k = 0; k < bogenpunkte.anzahl; ++k)
            if (!umrisspixel(bogenpunkte.x[k], bogenpunkte.y[k]))
                return false;
        return linienstillesen(i) >= 0 || umrisspixel(cx, cy);
    }
    case 7: {
        const Massdaten m = bemassungladen(i);
        switch (m.typ) {
        case 7:
            return umrisspunkt((m.x1 + m.x2) / 2, (m.y1 + m.y2) / 2) && umrisspunkt(m.x3, m.y3) &&
                   umrisspunkt(m.x4, m.y4);
        case 8:
        case 9:
            return umrisspunkt(m.x2, m.y2) && umrisspunkt(m.x3, m.y3) && umrisspunkt(m.x4, m.y4);
        case 10:
            return umrisspunkt(m.x2, m.y2) && umrisspunkt(m.x3, m.y3);
        case 11: {
            bogenpunkte.anzahl = 0;
            gradbogensammeln(m);
            for (int32_t k = 0; k < bogenpunkte.anzahl; ++k)
                if (!umrisspunkt(bogenpunkte.x[k], bogenpunkte.y[k]))
                    return false;
            return umrisspunkt(m.x1, m.y1) && umrisspunkt(m.x2, m.y2) && umrisspunkt(m.x3, m.y3) &&
                   umrisspunkt(m.x4, m.y4);
        }
        case 12:
        case 13:
            return umrisspunkt(m.x3, m.y3) && umrisspunkt(m.x4, m.y3);
        default:
            return umrisspunkt(m.x1, m.y1) && umrisspunkt(m.x2, m.y2);
        }
    }
    default:
        return false;
    }
}

// The walk of the polygon selection. A line whose box lies outside the
// outline's box (widened by two pixels against rounding) has no end inside
// the outline: the spatial index passes it by.
void umrisslauf()
{
    bool mitindex = false;
    const double z = global.zoomfaktor;
    if (umriss.anzahl > 0 && z > 0 && std::isfinite(z)) {
        double links = umriss.x[0], rechts = umriss.x[0], oben = umriss.y[0], unten = umriss.y[0];
        for (int32_t k = 1; k < umriss.anzahl; ++k) {
            links = std::fmin(links, umriss.x[k]);
            rechts = std::fmax(rechts, umriss.x[k]);
            oben = std::fmin(oben, umriss.y[k]);
            unten = std::fmax(unten, umriss.y[k]);
        }
        const double ox = speicher.ursprungx, oy = speicher.ursprungy;
        mitindex = rahmenkandidatenholen({ox + (links - 2) * z, oy + (oben - 2) * z, ox + (rechts + 2) * z,
                                          oy + (unten + 2) * z},
                                         false);
    }
    const std::size_t schritte = mitindex ? rahmenkandidaten.size() : std::size_t(std::max(speicher.objektanzahl, 0));
    for (std::size_t k = 0; k < schritte; ++k) {
        const int32_t i = mitindex ? rahmenkandidaten[k] : int32_t(k + 1);
        arbeitsrahmenzuruecksetzen();
        const uint8_t typ = speicher.objekttyp[i];
        if (waehlbarkeitpruefen(i, 0) && umrisseintrag(i, typ))
            speicher.objektmarkiert[i] = 1;
    }
}

// The second walk: every group is decided by its own members. False when it
// met damaged group brackets.
bool umrissgruppenlauf()
{
    for (int32_t s = 1; s <= speicher.objektanzahl; ++s) {
        if (speicher.objekttyp[s] != 8 || !waehlbarkeitpruefen(s, 0))
            continue;
        const int32_t e = gruppenende(s);
        if (e == 0)
            return false;
        if (!waehlbaresmitglied(s, e))
            continue; // nested groups are examined on their own
        bool alle = true;
        for (int32_t j = s + 1; j < e && alle; ++j)
            if (eintraglebt(j) && !istklammer(speicher.objekttyp[j]) && speicher.objektmarkiert[j] != 1)
                alle = false;
        if (alle)
            lebendewaehlen(s, e, 1);
        else
            for (int32_t j = s; j <= e; ++j)
                speicher.objektmarkiert[j] = 0;
        s = e;
    }
    return true;
}

// Runs one walk of the area selections; with nurberechnen the curves are only
// computed meanwhile (kurvennurberechnen is 1 for the walk and 0 after it).
// Gives what the walk gives, whether the drawing order is whole; a walk that
// throws counts as one that found it broken.
template <class F> bool auswahllauf(bool nurberechnen, F &&lauf)
{
    if (nurberechnen)
        global.kurvennurberechnen = 1;
    bool heil = false;
    try {
        heil = lauf();
    } catch (...) {
        heil = false;
    }
    if (nurberechnen)
        global.kurvennurberechnen = 0;
    return heil;
}

} // namespace

void rahmenauswaehlen(double x1, double y1, double x2, double y2)
{
    global.gewaehltesobjekt = 0;
    if (speicher.objektanzahl <= 0)
        return;
    const bool pruefung = speicher.datenpruefungaktiv == 1;
    // The integrity check passes its frame in drawing units, already ordered.
    const Rechteck r = pruefung ? Rechteck{x1, y1, x2, y2} : rahmenumrechnen(x1, y1, x2, y2);
    bool heil = true;
    {
        const Leihgabe ursprungx(speicher.ursprungx), ursprungy(speicher.ursprungy);
        if (pruefung)
            speicher.ursprungx = speicher.ursprungy = 0;
        heil = auswahllauf(true, [&] { return fensterlauf(r, pruefung); });
    }
    if (pruefung) {
        pruefauswahlumkehren();
        return; // the check that runs is the one that would be started
    }
    if (!heil)
        datenstrukturpruefen();
}

void bemassungrahmenwaehlen(double x1, double y1, double x2, double y2)
{
    global.gewaehltesobjekt = 0;
    if (speicher.objektanzahl <= 0)
        return;
    const Rechteck r = rahmenumrechnen(x1, y1, x2, y2);
    const bool heil = auswahllauf(false, [&] {
        for (int32_t i = 1; i <= speicher.objektanzahl; ++i) {
            arbeitsrahmenzuruecksetzen();
            if (speicher.objekttyp[i] != 7 || !eintraglebt(i) || !waehlbarkeitpruefen(i, 0))
                continue;
            const Massdaten m = bemassungladen(i);
            // A distance whose value text lies below the line is never summed.
            if (m.typ == 2 && massstatus.textlage == 2)
                continue;
            bemassungsrahmen(m, false, true);
            if (arbeitsrahmeninnen(r))
                speicher.objektmarkiert[i] = 1;
        }
        return true;
    });
    if (!heil)
        datenstrukturpruefen();
}

void rahmenschnittauswaehlen(double x1, double y1, double x2, double y2)
{
    global.gewaehltesobjekt = 0;
    if (speicher.objektanzahl <= 0)
        return;
    Schnittrahmen s;
    s.r = rahmenumrechnen(x1, y1, x2, y2);
    s.region = {ganzzahl(s.r.xmin), ganzzahl(s.r.ymin), ganzzahl(s.r.xmax), ganzzahl(s.r.ymax)};
    if (!auswahllauf(true, [&] { return schnittlauf(s); }))
        datenstrukturpruefen();
}

void polygonumrissauswaehlen(double, double, double, double)
{
    // The outline in whole pixels, closed when its last point differs from
    // its first. The arguments (the outline's first two points) fed a group
    // pre-test whose outcome was undefined; every group is decided by its
    // own members instead.
    int32_t n = speicher.punktanzahl;
    if (n > Punktliste::groesse)
        n = Punktliste::groesse;
    if (n < 0)
        n = 0;
    umriss.anzahl = 0;
    umrisssicherung.anzahl = 0;
    for (int32_t k = 1; k <= n; ++k) {
        umrisssicherung.anhaengen(speicher.punktex[k], speicher.punktey[k]);
        umriss.anhaengen(pixelrunden(speicher.punktex[k]), pixelrunden(speicher.punktey[k]));
    }
    if (n > 0 && (umriss.x[n - 1] != umriss.x[0] || umriss.y[n - 1] != umriss.y[0]))
        umriss.anhaengen(umriss.x[0], umriss.y[0]);
    const Leihgabe punktanzahl(speicher.punktanzahl);

    global.gewaehltesobjekt = 0;
    if (speicher.objektanzahl > 0) {
        const auto lauf = [] {
            umrisslauf();
            return true;
        };
        if (!auswahllauf(true, lauf))
            datenstrukturpruefen();
        if (!auswahllauf(true, umrissgruppenlauf))
            datenstrukturpruefen();
    }

    // The outline goes back into the point buffer.
    for (int32_t k = 0; k < umrisssicherung.anzahl; ++k) {
        speicher.punktex[k + 1] = umrisssicherung.x[k];
        speicher.punktey[k + 1] = umrisssicherung.y[k];
    }
}
