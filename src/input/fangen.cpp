/*
 * Moves a pointer position in window pixels onto a nearby point of the drawing, the sheet, the
 * grid or the selection box. fangpunktsuchen stores the capture box in fang, then either rounds to
 * the ruler step or lets suchen run its phases, and finally hands the result to richtungbinden.
 * The candidate pass reads that box and fills kandidatenliste, whose entries are then offered to
 * the rules of Fanglauf. The phases share fang.fangabstand as the value to beat, so their order
 * decides which hit stays. As this state is global, searches must not overlap.
 */
#include "input/fangen.h"

#include <algorithm>
#include <cmath>

#include "geometrie/punkt.h"
#include "geometrie/schnitt.h"
#include "geometrie/winkel.h"
#include "input/richtungsbindung.h"
#include "input/schnittsuche.h"
#include "kernel/auswahl/hilfslinieclip.h"
#include "kernel/bemassung/bemassung.h"
#include "kernel/speicher/attributzugriff.h"
#include "kernel/speicher/bildobjekte.h"
#include "kernel/speicher/geometriezugriff.h"
#include "kernel/speicher/global.h"
#include "kernel/speicher/objektspeicher.h"
#include "kernel/speicher/raumindex.h"
#include "kernel/speicher/zeichenhilfen.h"
#include "platform/mauszeiger.h"
#include "platform/runden.h"
#include "platform/uhr.h"
#include "platform/zustandsanmeldung.h"

TFangzustand fang;
static const Zustandsanmeldung fangzustandanmeldung(fang);

namespace {

Fangquellen *aktivequellen = nullptr;
// Scratch of the candidate pass, kept for its memory.
std::vector<int32_t> kandidatenliste;
// Must be in ascending order, because kandidatenermitteln does a binary search in it.
std::vector<int32_t> indexkandidaten;

bool schalter(tfangart art) { return zeichenhilfeneinstellungen.fangenbuttonsunten[art] == 1; }

bool eineart(std::initializer_list<tfangart> arten)
{
    return std::any_of(arten.begin(), arten.end(), schalter);
}

// Nearest multiple of s counted from o, halves away from o.
double rasterrunden(double c, double o, double s)
{
    // Half a step is added away from o, then trunc cuts toward zero. With o = 0 and s = 10, c = 14
    // gives 1.9, cut to 1, so 10; c = 15 gives 20 and c = -15 gives -20. s must not be 0.
    const double k = c > o ? std::trunc((c - o + s / 2) / s) : std::trunc((c - o - s / 2) / s);
    return o + k * s;
}

bool linienart(uint8_t typ) { return typ == 1 || typ == 12; }

// One search: the pointer, the view and the running result. Candidates are
// offered in the order of the phases; each rule decides by fang.fangabstand.
struct Fanglauf
{
    double x, y;   // pointer, window pixels
    double cx, cy; // pointer, drawing units
    // zoom is drawing units per pixel, (ox, oy) the drawing position of window pixel (0, 0). With
    // zoom 2 and ox 100, the drawing x 160 lies at pixel 30.
    double zoom, ox, oy;
    double r;      // fangradius, pixels
    // Bound to the caller's variables: a winning rule writes straight there and a later winner
    // overwrites it.
    double &snapx, &snapy;

    double px(double wx) const { return (wx - ox) / zoom; }
    double py(double wy) const { return (wy - oy) / zoom; }

    // Rule P: a point in window pixels.
    bool punkt(double sx, double sy)
    {
        const double d = std::hypot(sx - x, sy - y);
        // The real distance is stored below, so the nearer of two points wins, and the earlier one
        // if they are equally far.
        if (!(d < fang.fangabstand && d <= r))
            return false;
        fang.fangabstand = d;
        snapx = sx;
        snapy = sy;
        return true;
    }
    void zeichnungspunkt(double wx, double wy) { punkt(px(wx), py(wy)); }

    // Rule E: an edge in window pixels; a winning line edge is kept.
    void kante(double x1, double y1, double x2, double y2, bool linie)
    {
        Punkt f;
        lotfusspunktberechnen({x1, y1}, {x2, y2}, {x, y}, f);
        // The foot lies on the infinite line, so it must also fall in the edge's box. The margin
        // of 1 pixel keeps horizontal and vertical edges, whose box has no height or width, from
        // failing on rounding.
        if (!(f.x >= std::min(x1, x2) - 1 && f.x <= std::max(x1, x2) + 1 && f.y >= std::min(y1, y2) - 1
              && f.y <= std::max(y1, y2) + 1))
            return;
        // Lifting the distance to at least r - 1 lets a point beat an edge that lies closer. With
        // r = 10, an edge 3 pixels away competes as 9: a corner already found at 8 stays, and one
        // offered later at 8 takes over.
        const double d = std::max(std::hypot(f.x - x, f.y - y), r - 1);
        if (!(d < fang.fangabstand && d <= r))
            return;
        // Storing r - 1 also shuts out later calls of kante, whose lifted distance can't fall
        // below it, so the first edge within reach stays.
        fang.fangabstand = r - 1;
        snapx = f.x;
        snapy = f.y;
        // Edges of bitmaps, polygons and the sheet leave kantenfang as it was, and a new search
        // doesn't clear it.
        if (linie)
            fang.kantenfang = {x1, y1, x2, y2, f.x, f.y};
    }
    void zeichnungskante(double x1, double y1, double x2, double y2, bool linie = false)
    {
        kante(px(x1), py(y1), px(x2), py(y2), linie);
    }

    // Rule A: a sample of an arc's edge, window pixels.
    void bogenprobe(double sx, double sy)
    {
        const double d = std::hypot(sx - x, sy - y);
        if (!(d < fang.fangabstand && d <= r))
            return;
        // The measured distance was compared but r - 1 is stored, so a point or a further sample
        // less than r - 1 pixels away can still take over.
        fang.fangabstand = r - 1;
        snapx = sx;
        snapy = sy;
    }

    // Rule D: a point in drawing units, measured in drawing units.
    void festpunkt(double wx, double wy)
    {
        const double d = std::hypot(wx - cx, wy - cy);
        // fangabstand is in pixels and zoom turns it into drawing units: with zoom 2 and
        // fangabstand 9, the point has to be nearer than 18 units.
        if (!(d < fang.fangabstand * zoom && d <= fang.fangweite))
            return;
        // Stored like an edge, so a later point less than r - 1 pixels away replaces this one even
        // if it lies farther off.
        fang.fangabstand = r - 1;
        snapx = px(wx);
        snapy = py(wy);
    }
};

// --- Candidate pass ------------------------------------------------------

bool kandidatpruefen(int32_t i)
{
    const uint8_t typ = speicher.objekttyp[i];
    if (typ == 17)
        return false;
    if (linienart(typ)) {
        // Most lines lie far from the pointer: a line that is neither a
        // construction line (clipped to the view) nor the picked line (a
        // dragged grip clips it too) is tested against the box first, from
        // its stored ends, before the dearer snappability test.
        const tliniendaten *l = recordansehen<tliniendaten>(i);
        if (l && std::abs(l->linienstil) < 50 && i != global.gewaehltesobjekt
            && !fangbereichliniepruefen(l->x1, l->y1, l->x2, l->y2))
            return false;
    }
    if (!fangbarkeitpruefen(i))
        return false;
    if (global.funktion == 119 && speicher.objektmarkiert[i] == 1)
        return false;
    if (linienart(typ)) {
        double x1 = 0, y1 = 0, x2 = 0, y2 = 0;
        linienpunktelesen(i, x1, y1, x2, y2);
        // Clipped before the box test because linie later snaps to the same clipped ends.
        hilfslinieclip(i, x1, y1, x2, y2);
        return fangbereichliniepruefen(x1, y1, x2, y2);
    }
    // Other types pass without a distance test here; the radius tests in Fanglauf drop what is too
    // far away.
    return true;
}

void kandidatenermitteln()
{
    kandidatenliste.clear();
    const int32_t n = speicher.objektanzahl;
    // The spatial index passes by the lines whose box lies outside the snap
    // area, which the box test of kandidatpruefen would reject; the current
    // object is tested in any case. The others' candidate bytes read 0.
    if (n >= 1 && raumindexkandidaten({fang.fangxmin, fang.fangymin, fang.fangxmax, fang.fangymax}, 1, n,
                                      indexkandidaten)) {
        const int32_t gewaehlt = global.gewaehltesobjekt;
        if (gewaehlt >= 1 && gewaehlt <= n) {
            const auto stelle = std::lower_bound(indexkandidaten.begin(), indexkandidaten.end(), gewaehlt);
            // Inserted at its sorted place and only if absent: the list stays in drawing order and
            // the entry isn't offered twice.
            if (stelle == indexkandidaten.end() || *stelle != gewaehlt)
                indexkandidaten.insert(stelle, gewaehlt);
        }
        // Entries count from 1. The fill clears marks left by the previous pass on entries that
        // the index passes by and the loop therefore doesn't visit.
        std::fill(speicher.objektfangkandidat.data() + 1, speicher.objektfangkandidat.data() + 1 + n, uint8_t(0));
        for (const int32_t i : indexkandidaten) {
            const bool kandidat = kandidatpruefen(i);
            fangkandidatsetzen(i, kandidat ? 1 : 0);
            if (kandidat)
                kandidatenliste.push_back(i);
        }
        return;
    }
    for (int32_t i = 1; i <= n; ++i) {
        const bool kandidat = kandidatpruefen(i);
        fangkandidatsetzen(i, kandidat ? 1 : 0);
        if (kandidat)
            kandidatenliste.push_back(i);
    }
}

// --- Candidates of an entry ---------------------------------------------

struct Bogenwerte
{
    // Centre and radii in drawing units, angles in degrees. The angles are float, so the
    // full-circle test in bogen compares in that precision.
    double mx = 0, my = 0, rx = 0, ry = 0;
    float start = 0, ende = 0, dreh = 0;
};

void bogenpunktpixel(const Fanglauf &f, const Bogenwerte &b, double t, double &sx, double &sy)
{
    const Punkt p = bogenpunkt({b.mx, b.my}, b.rx, b.ry, b.dreh, t);
    sx = f.px(p.x);
    sy = f.py(p.y);
}

void linie(Fanglauf &f, int32_t i)
{
    double x1 = 0, y1 = 0, x2 = 0, y2 = 0;
    linienpunktelesen(i, x1, y1, x2, y2);
    hilfslinieclip(i, x1, y1, x2, y2);
    if (schalter(fangkanten))
        f.zeichnungskante(x1, y1, x2, y2, true);
    if (schalter(fangendpunkte)) {
        f.zeichnungspunkt(x1, y1);
        f.zeichnungspunkt(x2, y2);
    }
    if (schalter(fangmittelpunkte))
        f.zeichnungspunkt((x1 + x2) / 2, (y1 + y2) / 2);
}

void bogen(Fanglauf &f, int32_t i)
{
    Bogenwerte b;
    bogenlesen(i, b.mx, b.my, b.rx, b.ry, b.start, b.ende, b.dreh);
    const int64_t anfang = runden(b.start), schluss = runden(b.ende);
    double sx, sy;
    if (schalter(fangkanten) && fangbereichbogenpruefen(b.mx, b.my, b.rx, b.ry, f.cx, f.cy)) {
        // Samples at whole degrees with the end left out: 0 to 90 gives 0 to 89. The do loop takes
        // the start angle even when both angles round to the same degree.
        int64_t t = anfang;
        do {
            bogenpunktpixel(f, b, double(t), sx, sy);
            f.bogenprobe(sx, sy);
            ++t;
        } while (t < schluss);
    }
    if (schalter(fangendpunkte) && b.ende != b.start + 360.0f) {
        bogenpunktpixel(f, b, b.start, sx, sy);
        f.punkt(sx, sy);
        bogenpunktpixel(f, b, b.ende, sx, sy);
        f.punkt(sx, sy);
    }
    if (schalter(fangmittelpunkte))
        f.zeichnungspunkt(b.mx, b.my);
    if (schalter(fangquadranten)) {
        // Steps of 90 degrees run from the rounded start angle: 0 to 360 yields 0, 90, 180 and
        // 270, and the closing 360 is left out.
        int64_t t = anfang;
        do {
            bogenpunktpixel(f, b, double(t), sx, sy);
            f.punkt(sx, sy);
            t += 90;
        } while (t < schluss);
    }
}

void bitmap(Fanglauf &f, int32_t i)
{
    double x1 = 0, y1 = 0, x2 = 0, y2 = 0, x3 = 0, y3 = 0;
    bitmappositionlesen(i, x1, y1, x2, y2, x3, y3);
    // The fourth corner completes the parallelogram: (0, 0), (4, 0) and (0, 3) give (4, 3).
    const double x4 = x2 - x1 + x3, y4 = y2 - y1 + y3;
    if (schalter(fangkanten)) {
        f.zeichnungskante(x1, y1, x2, y2);
        f.zeichnungskante(x2, y2, x4, y4);
        f.zeichnungskante(x3, y3, x4, y4);
        f.zeichnungskante(x1, y1, x3, y3);
    }
    if (schalter(fangendpunkte)) {
        f.zeichnungspunkt(x1, y1);
        f.zeichnungspunkt(x2, y2);
        f.zeichnungspunkt(x3, y3);
        f.zeichnungspunkt(x4, y4);
    }
}

void polygon(Fanglauf &f, int32_t i, uint8_t typ)
{
    uint16_t anzahl = 0;
    fangpolygonlesen(i, anzahl);
    const auto &xs = geometriezugriff.punktex2;
    const auto &ys = geometriezugriff.punktey2;
    // Type 5 offers no edges, and neither does a type 6 entry whose art is 4.
    bool kanten = schalter(fangkanten) && (typ == 3 || typ == 6);
    if (kanten && typ == 6) {
        uint8_t art = 0, hls = 0, gegen = 0;
        verlaufartlesen(i, art, hls, gegen);
        kanten = art != 4;
    }
    // Stops at anzahl - 1 because point k + 1 is read. A closing edge is offered only if the
    // points repeat the first one at the end.
    if (kanten)
        for (int32_t k = 1; k < anzahl; ++k)
            f.zeichnungskante(xs[k], ys[k], xs[k + 1], ys[k + 1]);
    if (schalter(fangendpunkte))
        for (int32_t k = 1; k <= anzahl; ++k)
            f.zeichnungspunkt(xs[k], ys[k]);
    if (typ == 3 && schalter(fangmittelpunkte))
        for (int32_t k = 1; k < anzahl; ++k)
            f.zeichnungspunkt((xs[k] + xs[k + 1]) / 2, (ys[k] + ys[k + 1]) / 2);
}

void eintragpunkte(Fanglauf &f, int32_t i)
{
    const uint8_t typ = speicher.objekttyp[i];
    switch (typ) {
    case 1:
    case 12:
        linie(f, i);
        break;
    case 2:
        bogen(f, i);
        break;
    case 16:
        bitmap(f, i);
        break;
    case 3:
    case 5:
    case 6:
        polygon(f, i, typ);
        break;
    case 7:
        if (schalter(fangendpunkte)) {
            double x1 = 0, y1 = 0, x2 = 0, y2 = 0, x3 = 0, y3 = 0, x4 = 0, y4 = 0;
            uint8_t masstyp = 0;
            bemassungberechnen(i, 0, 0, x1, y1, x2, y2, x3, y3, x4, y4, masstyp);
            f.zeichnungspunkt(x1, y1);
            f.zeichnungspunkt(x2, y2);
            if (masstyp > 11) {
                f.zeichnungspunkt(x3, y2);
                f.zeichnungspunkt(x4, y2);
            }
        }
        break;
    case 4:
        if (schalter(fangendpunkte)) {
            double x1 = 0, y1 = 0, x2 = 0, y2 = 0, x3 = 0, y3 = 0, x4 = 0, y4 = 0;
            bezierpunktelesen(i, x1, y1, x2, y2, x3, y3, x4, y4);
            // The two inner points are control points, which in general don't lie on the curve, so
            // they are not offered.
            f.zeichnungspunkt(x1, y1);
            f.zeichnungspunkt(x4, y4);
        }
        break;
    default:
        break;
    }
}

// --- Sheet and frame -----------------------------------------------------

Rechteck blatt()
{
    const double x = global.blattx, y = global.blatty;
    return {x, y, x + global.blattbreite, y + global.blatthoehe};
}

Rechteck rahmen() { return blattrahmen().rahmen; }

void rechteckkanten(Fanglauf &f, const Rechteck &r)
{
    f.zeichnungskante(r.xmin, r.ymin, r.xmax, r.ymin);
    f.zeichnungskante(r.xmin, r.ymin, r.xmin, r.ymax);
    f.zeichnungskante(r.xmin, r.ymax, r.xmax, r.ymax);
    f.zeichnungskante(r.xmax, r.ymin, r.xmax, r.ymax);
}

void rechteckecken(Fanglauf &f, const Rechteck &r)
{
    f.festpunkt(r.xmin, r.ymin);
    f.festpunkt(r.xmax, r.ymin);
    f.festpunkt(r.xmin, r.ymax);
    f.festpunkt(r.xmax, r.ymax);
}

// --- Grid ------------------------------------------------------------------

void rasterknoten(const Fanglauf &f, double dx, double dy, double &kx, double &ky)
{
    const double ox = f.px(global.rasterursprungx), oy = f.py(global.rasterursprungy);
    const float alpha = global.rasterwinkel;
    if (alpha == 0.0f) {
        kx = rasterrunden(f.x, ox, dx);
        ky = rasterrunden(f.y, oy, dy);
        return;
    }
    // Turned about the grid origin by -alpha, rounded, turned back.
    double c = kosinusberechnen(-alpha), s = sinusberechnen(-alpha);
    double e = f.x - ox, g = f.y - oy;
    // With the origin at 0, a quarter turn and steps of 10, the pointer (3, 12) becomes (-12, 3),
    // rounds to (-10, 0) and is turned back to (0, 10).
    const double xr = rasterrunden(ox + e * c + g * s, ox, dx);
    const double yr = rasterrunden(oy + g * c - e * s, oy, dy);
    c = kosinusberechnen(alpha);
    s = sinusberechnen(alpha);
    e = xr - ox;
    g = yr - oy;
    kx = ox + e * c + g * s;
    ky = oy + g * c - e * s;
}

// A true result skips the fixed points as well: with the grid hidden and no snap button on,
// neither the user origin nor the last clicked point attracts the pointer.
bool ohnesuche()
{
    const TZeichenhilfeneinstellungen &z = zeichenhilfeneinstellungen;
    if (z.fangaktiv == 0)
        return true;
    switch (global.funktion) {
    case 101: case 102: case 103: case 104: case 105: case 107: case 140:
        return true;
    case 100:
        if (speicher.auswahlvorhanden == 0 && global.rahmensichtbar == 0)
            return true;
        break;
    default:
        break;
    }
    return global.rastersichtbar != 1
           && std::none_of(z.fangenbuttonsunten.begin(), z.fangenbuttonsunten.end(),
                           [](uint8_t b) { return b == 1; });
}

// Without a search the pointer is only rounded to the ruler's finest step
// (counted from the user origin) while the rulers are shown.
void linealrunden(const Fanglauf &f)
{
    const uint16_t fn = global.funktion;
    if (global.linealsichtbar != 1 || zeichenhilfeneinstellungen.fangaktiv != 1 || (fn >= 100 && fn <= 105)
        || fn == 107)
        return;
    double s = global.linealteilungklein;
    // A step of zero would divide by zero in rasterrunden, and an infinite one would keep the loop
    // below from ending.
    if (!(s > 0.0) || !std::isfinite(s))
        return;
    // Brought down by tens to at most 10: 250 becomes 25 and then 2.5, while 10 stays.
    while (s > 10.0)
        s /= 10;
    f.snapx = rasterrunden(f.x, f.px(global.nullpunktx), s);
    f.snapy = rasterrunden(f.y, f.py(global.nullpunkty), s);
}

void suchen(Fanglauf &f)
{
    fang.fangabstand = fangnichtgefunden;
    // The union of the types tested further down, so kandidatenliste has been rebuilt for this
    // pointer whenever it is read there. A new type must be added in both places.
    const bool objektarten = eineart({fangendpunkte, fangmittelpunkte, fangquadranten, fanglinienschnitt,
                                      fanglinienkreisschnitt, fangkreisschnitt, fangkanten,
                                      fanglinienpolygonschnitt, fangpolygonschnitt});
    if (objektarten)
        kandidatenermitteln();
    const bool layout = global.layoutansicht == 1 && global.blattrandanzeigen == 1;

    if (eineart({fangendpunkte, fangmittelpunkte, fangquadranten, fangkanten})) {
        // Offered before the entries: since kante keeps the first edge within reach, sheet and
        // frame take precedence over a line at the same spot.
        if (layout && schalter(fangkanten)) {
            rechteckkanten(f, blatt());
            rechteckkanten(f, rahmen());
        }
        // These points are already in window pixels, so they go to punkt without conversion.
        if ((global.funktion == 8 || global.funktion == 9) && schalter(fangendpunkte))
            for (int32_t k = 1; k <= std::min(speicher.punktanzahl, 32768); ++k)
                f.punkt(speicher.punktex[k], speicher.punktey[k]);
        for (const int32_t i : kandidatenliste)
            eintragpunkte(f, i);
    }

    const bool linienschnitte = eineart({fanglinienschnitt, fanglinienkreisschnitt, fangkreisschnitt});
    const bool polygonschnitte = eineart({fanglinienschnitt, fanglinienpolygonschnitt, fangpolygonschnitt});
    if (linienschnitte || polygonschnitte) {
        // The intersection searches work in drawing units: with zoom 2, 4 pixels become 8 and
        // return to 4 afterwards. The not-found mark is left unscaled so that the tests below
        // still recognise it.
        if (fang.fangabstand < fangnichtgefunden)
            fang.fangabstand *= f.zoom;
        if (linienschnitte)
            schnittpunktsuchen(f.snapx, f.snapy, f.cx, f.cy);
        if (polygonschnitte)
            polygonschnittsuchen(f.snapx, f.snapy, f.cx, f.cy);
        if (fang.fangabstand != fangnichtgefunden)
            fang.fangabstand /= f.zoom;
    }

    f.festpunkt(global.nullpunktx, global.nullpunkty);

    // The last clicked point: rule P's test, rule E's reset.
    const double lx = global.cursorx - f.ox / f.zoom, ly = global.cursory - f.oy / f.zoom;
    const double ld = std::hypot(lx - f.x, ly - f.y);
    if (ld < fang.fangabstand && ld <= f.r) {
        fang.fangabstand = f.r - 1;
        f.snapx = lx;
        f.snapy = ly;
    }

    if (layout) {
        rechteckecken(f, blatt());
        rechteckecken(f, rahmen());
    }

    if (global.rastersichtbar == 1) {
        const double dx = zeichenhilfeneinstellungen.rasterabstandx / f.zoom;
        const double dy = zeichenhilfeneinstellungen.rasterabstandy / f.zoom;
        if (dx > 1.0 && dy > 1.0) {
            double kx, ky;
            rasterknoten(f, dx, dy, kx, ky);
            const double d = std::hypot(kx - f.x, ky - f.y);
            // There is no radius test: if nothing was found before, the nearest node wins however
            // far it is. After an edge at r = 10 the node must be nearer than 9.
            if (d < fang.fangabstand) {
                fang.fangabstand = d;
                f.snapx = kx;
                f.snapy = ky;
            }
        }
        // Tried again with its real distance, since a node may just have displaced it; a node that
        // is nearer stays.
        const double d = std::hypot(lx - f.x, ly - f.y);
        if (d < fang.fangabstand && d <= f.r) {
            fang.fangabstand = d;
            f.snapx = lx;
            f.snapy = ly;
        }
    }

    // Corners, side middles and centre of the selection box. The centre comes last, so on a small
    // box it takes over from a corner when it is less than r - 1 pixels from the pointer.
    if (speicher.auswahlvorhanden == 1 && global.funktion == 100) {
        const double x1 = global.auswahlxmin, y1 = global.auswahlymin;
        const double x2 = global.auswahlxmax, y2 = global.auswahlymax;
        const double xm = (x1 + x2) / 2, ym = (y1 + y2) / 2;
        f.festpunkt(x1, y1);
        f.festpunkt(x1, y2);
        f.festpunkt(x2, y1);
        f.festpunkt(x2, y2);
        f.festpunkt(x1, ym);
        f.festpunkt(xm, y2);
        f.festpunkt(xm, y1);
        f.festpunkt(x2, ym);
        f.festpunkt(xm, ym);
    }

    // The mark is assigned and not calculated, so the exact comparison holds.
    if (fang.fangabstand == fangnichtgefunden) {
        f.snapx = f.x;
        f.snapy = f.y;
    } else {
        fang.fanggefunden = 1;
    }
}

} // namespace

void fangpunktsuchen(int32_t x, int32_t y, double &snapx, double &snapy)
{
    fang.fanggefunden = 0;
    const QPoint zeiger = fangzeiger();
    fang.fangmausstartx = zeiger.x();
    fang.fangmausstarty = zeiger.y();
    snapx = x;
    snapy = y;
    const double zoom = global.zoomfaktor;
    // A view without scale (not set up yet, or broken) has no drawing to
    // snap to: the pointer stands.
    if (!(zoom > 0.0) || !std::isfinite(zoom)) {
        fang.fangabstand = 0.0;
        return;
    }
    // fangweite and the box below must be set before suchen runs: festpunkt, the candidate pass
    // and the arc test read them.
    fang.fangweite = global.fangradius * zoom;
    Fanglauf f{double(x),
               double(y),
               x * zoom + speicher.ursprungx,
               y * zoom + speicher.ursprungy,
               zoom,
               double(speicher.ursprungx),
               double(speicher.ursprungy),
               double(global.fangradius),
               snapx,
               snapy};
    fang.fangxmin = f.cx - fang.fangweite;
    fang.fangxmax = f.cx + fang.fangweite;
    fang.fangymin = f.cy - fang.fangweite;
    fang.fangymax = f.cy + fang.fangweite;

    if (ohnesuche()) {
        linealrunden(f);
        fang.fangabstand = 0.0;
    } else {
        suchen(f);
    }
    // Applied after either branch, so the direction constraints also hold when no search ran.
    richtungbinden(snapx, snapy);
}

void zeigerfangen(int32_t x, int32_t y, double &px, double &py)
{
    // While a point is being typed, fang also keeps the state of the previous search.
    if (global.tastatureingabe != 1)
        fangpunktsuchen(x, y, px, py);
}

bool fangbereichliniepruefen(double x1, double y1, double x2, double y2)
{
    const TFangzustand &f = fang;
    // A coarse test: with a box from 0 to 10, the line from (-8, 5) to (5, 18) passes although it
    // misses the corner. The distance rules decide later.
    return !((y1 < f.fangymin && y2 < f.fangymin) || (y1 > f.fangymax && y2 > f.fangymax)
             || (x1 < f.fangxmin && x2 < f.fangxmin) || (x1 > f.fangxmax && x2 > f.fangxmax));
}

bool fangbereichbogenpruefen(double cx, double cy, double rx, double ry, double qx, double qy)
{
    const double rmin = std::min(rx, ry), rmax = std::max(rx, ry);
    const double d = std::hypot(qx - cx, qy - cy);
    // With radii 100 and 50 and fangweite 10, distances from 40 to 110 pass.
    return rmax / global.zoomfaktor >= 2.0 && rmin - fang.fangweite <= d && d <= rmax + fang.fangweite;
}

// The next candidate pass rewrites the contents behind this reference. A search without object
// types leaves the list of an earlier pass in place.
const std::vector<int32_t> &fangkandidaten() { return kandidatenliste; }

Fangquellen::Fangquellen(std::function<int64_t()> uhr, std::function<QPoint()> zeiger)
    : uhr_(std::move(uhr)), zeiger_(std::move(zeiger)), aeusseres_(aktivequellen)
{
    aktivequellen = this;
}

// Instances must end in reverse order of their creation, or one that has already ended would be
// put back.
Fangquellen::~Fangquellen() { aktivequellen = aeusseres_; }

// An empty function falls back to the system clock and not to the outer instance; fangzeiger does
// the same for the pointer.
int64_t fangzeit() { return aktivequellen && aktivequellen->uhr_ ? aktivequellen->uhr_() : laufzeitms(); }

QPoint fangzeiger()
{
    return aktivequellen && aktivequellen->zeiger_ ? aktivequellen->zeiger_() : mauszeigerposition();
}
