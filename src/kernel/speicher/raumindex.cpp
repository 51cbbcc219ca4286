#include "kernel/speicher/raumindex.h"

#include <algorithm>
#include <array>
#include <bit>
#include <cmath>
#include <cstdlib>
#include <limits>
#include <numbers>

#include "kernel/speicher/objektspeicher.h"
#include "platform/zustandsanmeldung.h"

TRaumindex raumindex;
static const Zustandsanmeldung raumindexanmeldung(raumindex);

namespace {

enum : uint8_t { imgitter = 0, immerkandidat = 1, einzelbox = 2, geaendert = 3 };
// Between the passes of a build: a line of the grid whose y falls as its x
// grows (its ends are the other two corners of its box).
constexpr uint8_t imgitterfallend = 4;

// A line whose box reaches more cells than this is kept apart and tested on
// its own at every query, so that a few long lines do not fill the grid.
constexpr int64_t zellenhoechstzahl = 16;
// Coordinates beyond this are left to the walkers (they would not fit a float).
constexpr double koordinatengrenze = 1e30;

// Float bounds of a coordinate: the nearest float not above (not below) it.
// Without a branch on the rounding, which goes either way at random in real
// drawings: a step of one unit in the last place, away from zero for a
// negative value going down and a positive one going up (from zero to the
// smallest subnormal of the right sign). The coordinate is finite and within
// the float range.
float abwaerts(double v)
{
    const float f = static_cast<float>(v);
    const uint32_t bits = std::bit_cast<uint32_t>(f);
    const uint32_t schritt = (bits >> 31 << 1) - 1u; // +1 below zero, -1 above
    return std::bit_cast<float>(bits + uint32_t(static_cast<double>(f) > v) * schritt);
}

float aufwaerts(double v)
{
    const float f = static_cast<float>(v);
    const uint32_t bits = std::bit_cast<uint32_t>(f);
    const uint32_t schritt = 1u - (bits >> 31 << 1); // -1 below zero, +1 above
    return std::bit_cast<float>(bits + uint32_t(static_cast<double>(f) < v) * schritt);
}

// A finite number within the coordinates the index takes (no NaN, no infinity).
bool brauchbar(double v) { return std::fabs(v) <= koordinatengrenze; }

// The record of a line the index may hold; nullptr for every other entry,
// which is always a candidate.
[[gnu::always_inline]] inline const tliniendaten *indexlinie(int32_t p)
{
    const TObjektspeicher &s = speicher;
    const uint8_t typ = s.objekttyp[p];
    if (typ != 1 && typ != 12)
        return nullptr;
    const int32_t slot = s.objektindex[p];
    if (slot < 1 || slot > s.linienkapazitaet)
        return nullptr;
    const tliniendaten *l = s.linienliste[slot].get();
    // Construction lines (50..69 and the variants read through a shifted
    // style) span the view and are clipped by the walkers themselves.
    if (!l || std::abs(int32_t(l->linienstil)) >= 50)
        return nullptr;
    if (!brauchbar(l->x1) || !brauchbar(l->y1) || !brauchbar(l->x2) || !brauchbar(l->y2))
        return nullptr;
    return l;
}

// The box of a line the index may hold (float, rounded outwards); false for
// every other entry.
[[gnu::always_inline]] inline bool linienbox(int32_t p, Indexbox &b)
{
    const tliniendaten *l = indexlinie(p);
    if (!l)
        return false;
    b.xmin = abwaerts(std::min(l->x1, l->x2));
    b.ymin = abwaerts(std::min(l->y1, l->y2));
    b.xmax = aufwaerts(std::max(l->x1, l->x2));
    b.ymax = aufwaerts(std::max(l->y1, l->y2));
    return true;
}

// The extent, count and summed lengths of the lines, from which the grid is
// made.
struct Linienmass
{
    double xmin = HUGE_VAL, ymin = HUGE_VAL, xmax = -HUGE_VAL, ymax = -HUGE_VAL;
    int64_t linien = 0;
    double laengen = 0;

    void umfassen(const Indexbox &b)
    {
        xmin = std::min(xmin, double(b.xmin));
        ymin = std::min(ymin, double(b.ymin));
        xmax = std::max(xmax, double(b.xmax));
        ymax = std::max(ymax, double(b.ymax));
    }
    void aufnehmen(const Indexbox &b)
    {
        umfassen(b);
        laengen += std::max(double(b.xmax) - b.xmin, double(b.ymax) - b.ymin);
        ++linien;
    }
};

// One axis of the grid. Positions along it are counted in 1/2048 of a cell
// from the grid's start, cut to whole steps and clamped: one monotone
// function of the coordinate for the build and the query, so that a box that
// meets a rectangle still meets it in these steps. The cell of a position is
// its whole part, clamped to the grid. A line reaching at most 16 cells has
// its end points within 16 cells of each of them, which a cell entry holds.
constexpr int32_t zellschritt = 2048;
constexpr int32_t zellbits = 11;
constexpr int32_t lagegrenze = 1 << 30;
static_assert(zellschritt == 1 << zellbits);

struct Achse
{
    double anfang = 0;
    double kehr = 0; // cells per drawing unit
    int32_t anzahl = 1;

    int32_t lage(double v) const
    {
        const double t = (v - anfang) * kehr * zellschritt;
        if (!(t > -lagegrenze))
            return -lagegrenze;
        if (t >= lagegrenze)
            return lagegrenze;
        return static_cast<int32_t>(t);
    }
    int32_t zelle(int32_t lage) const { return std::clamp(lage >> zellbits, 0, anzahl - 1); }
};

// A position relative to the start of a cell, as a query compares it:
// clamped to the range of a cell entry.
int16_t zelllage(int32_t lage, int32_t zelle)
{
    return static_cast<int16_t>(std::clamp(lage - zelle * zellschritt, -32768, 32767));
}

// Whether the positions lo..hi fit a cell entry in each of the cells
// zlo..zhi (relative to the start of every one of them).
bool passtinzellen(int32_t lo, int32_t hi, int32_t zlo, int32_t zhi)
{
    return int64_t(hi) - int64_t(zlo) * zellschritt <= 32767 && int64_t(lo) - int64_t(zhi) * zellschritt >= -32768;
}

constexpr uint32_t wandbit = uint32_t(1) << 31;
constexpr uint32_t positionsbits = wandbit - 1;

struct Gitter
{
    Achse x, y;
};

// Square cells for about two lines each, but not smaller than the mean
// extent of a line, so that a line covers few cells; at most 4M cells.
Gitter gitterbemessen(const Linienmass &m)
{
    Gitter g;
    const int64_t linien = m.linien;
    g.x.anfang = linien > 0 ? m.xmin : 0.0;
    g.y.anfang = linien > 0 ? m.ymin : 0.0;
    const double breite = linien > 0 ? m.xmax - m.xmin : 0.0;
    const double hoehe = linien > 0 ? m.ymax - m.ymin : 0.0;
    constexpr double zellengrenze = double(1 << 22);
    const double ziel = std::clamp(double(linien) / 2.0, 1.0, zellengrenze);
    double seite = breite > 0 && hoehe > 0 ? std::sqrt(breite * hoehe / ziel) : std::max(breite, hoehe) / ziel;
    seite = std::max(seite, linien > 0 ? m.laengen / double(linien) : 0.0);
    double spalten = breite > 0 && seite > 0 ? std::ceil(breite / seite) : 1.0;
    double zeilen = hoehe > 0 && seite > 0 ? std::ceil(hoehe / seite) : 1.0;
    spalten = std::clamp(spalten, 1.0, 65535.0);
    zeilen = std::clamp(zeilen, 1.0, 65535.0);
    if (spalten * zeilen > zellengrenze) {
        const double f = std::sqrt(spalten * zeilen / zellengrenze);
        spalten = std::max(1.0, std::floor(spalten / f));
        zeilen = std::max(1.0, std::floor(zeilen / f));
    }
    g.x.anzahl = int32_t(spalten);
    g.y.anzahl = int32_t(zeilen);
    g.x.kehr = breite > 0 ? g.x.anzahl / breite : 0.0;
    g.y.kehr = hoehe > 0 ? g.y.anzahl / hoehe : 0.0;
    return g;
}

// A rectangle in grid steps and the cells it reaches.
struct Gitterbereich
{
    int32_t x0, y0, x1, y1; // steps
    int32_t sx0, zy0, sx1, zy1; // cells

    Gitterbereich(const Gitter &g, double xmin, double ymin, double xmax, double ymax)
        : x0(g.x.lage(xmin)), y0(g.y.lage(ymin)), x1(g.x.lage(xmax)), y1(g.y.lage(ymax)), sx0(g.x.zelle(x0)),
          zy0(g.y.zelle(y0)), sx1(g.x.zelle(x1)), zy1(g.y.zelle(y1))
    {
    }
    Gitterbereich(const Gitter &g, const Indexbox &b) : Gitterbereich(g, b.xmin, b.ymin, b.xmax, b.ymax) {}
    int64_t zellen() const { return int64_t(sx1 - sx0 + 1) * int64_t(zy1 - zy0 + 1); }
};

// A line's end points in grid steps, the one of the smaller x first, kept
// in the line's box between the counting and the filling.
struct Gitterbox
{
    int32_t x1, y1, x2, y2;
};
static_assert(sizeof(Gitterbox) == sizeof(Indexbox));

Gitter gebautesgitter()
{
    const TRaumindex &r = raumindex;
    return {{r.gitterx, r.kehrbreite, r.spalten}, {r.gittery, r.kehrhoehe, r.zeilen}};
}

void gitterubernehmen(const Gitter &g)
{
    TRaumindex &r = raumindex;
    r.gitterx = g.x.anfang;
    r.gittery = g.y.anfang;
    r.kehrbreite = g.x.kehr;
    r.kehrhoehe = g.y.kehr;
    r.spalten = g.x.anzahl;
    r.zeilen = g.y.anzahl;
    r.zellanfang.assign(std::size_t(g.x.anzahl) * std::size_t(g.y.anzahl) + 1, 0);
}

// A rectangle over most of the grid: the plain walk is cheaper there.
bool meistesgitter(const Gitter &g, const Rechteck &q)
{
    return Gitterbereich(g, q.xmin, q.ymin, q.xmax, q.ymax).zellen() * 4 > int64_t(g.x.anzahl) * int64_t(g.y.anzahl);
}

// Positions changed or new beyond this many (or a sixteenth of the drawing)
// are cheaper taken in by a fresh pass than one by one.
std::size_t einzelgrenze(int32_t n)
{
    return std::max<std::size_t>(4096, std::size_t(std::max(n, 0)) / 16);
}

void platzschaffen(int32_t bis)
{
    TRaumindex &r = raumindex;
    const std::size_t n = std::size_t(bis) + 1;
    r.zustand.resize(n, immerkandidat);
    r.boxen.resize(n);
}

// Looks at one position afresh and puts it in the always list or the list of
// boxes kept apart.
void einzelnaufnehmen(int32_t p)
{
    TRaumindex &r = raumindex;
    if (linienbox(p, r.boxen[std::size_t(p)])) {
        r.zustand[std::size_t(p)] = einzelbox;
        r.einzeln.push_back(p);
    } else {
        r.zustand[std::size_t(p)] = immerkandidat;
        r.immer.push_back(p);
    }
}

// Measures the lines at positions von..bis into m.
void linienmessen(int32_t von, int32_t bis, Linienmass &m)
{
    Indexbox b{};
    for (int32_t p = von; p <= bis; ++p)
        if (linienbox(p, b))
            m.aufnehmen(b);
}

// The full build: the one pass over the store gives every position its state
// and every line its box (with the direction of its ends across it) and
// measures the lines; the lines are then counted into the cells their boxes
// reach (a line reaching too many, or whose end points a cell entry cannot
// hold, is kept apart), their end points kept in grid steps, and the cells
// filled from those. The ends go in as corners of the float box, each within
// a float step of the true one.
void aufbauen()
{
    TRaumindex &r = raumindex;
    const int32_t n = std::max(speicher.eintraggesamt, 0);
    ++r.aufbauten;
    r.gebaut = true;
    r.verlassen = 0;
    r.gebautbis = n;
    r.umrissgueltig = false;
    r.immer.clear();
    r.einzeln.clear();
    r.offen.clear();
    platzschaffen(n);
    r.zustand[0] = immerkandidat;

    uint8_t *zustand = r.zustand.data();
    Indexbox *boxen = r.boxen.data();
    Linienmass m;
    std::size_t immerzahl = 0;
    for (int32_t p = 1; p <= n; ++p) {
        if (const tliniendaten *l = indexlinie(p)) {
            Indexbox &b = boxen[p];
            b.xmin = abwaerts(std::min(l->x1, l->x2));
            b.ymin = abwaerts(std::min(l->y1, l->y2));
            b.xmax = aufwaerts(std::max(l->x1, l->x2));
            b.ymax = aufwaerts(std::max(l->y1, l->y2));
            zustand[p] = (l->x1 <= l->x2) == (l->y1 <= l->y2) ? imgitter : imgitterfallend;
            m.aufnehmen(b);
        } else {
            zustand[p] = immerkandidat;
            ++immerzahl;
        }
    }
    const Gitter g = gitterbemessen(m);
    gitterubernehmen(g);

    // Counting sort of the lines into their cells.
    const std::size_t spalten = std::size_t(g.x.anzahl);
    uint32_t *zaehler = r.zellanfang.data() + 1;
    r.immer.resize(immerzahl);
    std::size_t k = 0;
    for (int32_t p = 1; p <= n; ++p) {
        if (zustand[p] == immerkandidat) {
            r.immer[k++] = p;
            continue;
        }
        const bool fallend = zustand[p] == imgitterfallend;
        zustand[p] = imgitter;
        const Gitterbereich c(g, boxen[p]);
        const Gitterbox l{c.x0, fallend ? c.y1 : c.y0, c.x1, fallend ? c.y0 : c.y1};
        if (c.zellen() > zellenhoechstzahl || !passtinzellen(c.x0, c.x1, c.sx0, c.sx1) ||
            !passtinzellen(c.y0, c.y1, c.zy0, c.zy1)) {
            zustand[p] = einzelbox;
            r.einzeln.push_back(p);
            continue;
        }
        for (int32_t zy = c.zy0; zy <= c.zy1; ++zy)
            for (int32_t sx = c.sx0; sx <= c.sx1; ++sx)
                ++zaehler[std::size_t(zy) * spalten + std::size_t(sx)];
        boxen[p] = std::bit_cast<Indexbox>(l);
    }
    r.einzelnbeimaufbau = r.einzeln.size();
    const std::size_t zellzahl = r.zellanfang.size() - 1;
    for (std::size_t j = 1; j <= zellzahl; ++j)
        r.zellanfang[j] += r.zellanfang[j - 1];
    const std::size_t eintraege = r.zellanfang[zellzahl];
    if (eintraege > r.zellenplatz) {
        r.zellen.reset();
        r.zellen = std::make_unique_for_overwrite<Zelleneintrag[]>(eintraege);
        r.zellenplatz = eintraege;
    }

    std::vector<uint32_t> stand(r.zellanfang.begin(), r.zellanfang.end() - 1);
    Zelleneintrag *zellen = r.zellen.get();
    const uint8_t *typen = speicher.objekttyp.data();
    for (int32_t p = 1; p <= n; ++p) {
        if (zustand[p] != imgitter)
            continue;
        const Gitterbox l = std::bit_cast<Gitterbox>(boxen[p]);
        const uint32_t eintrag = uint32_t(p) | (typen[p] == 12 ? wandbit : 0u);
        const int32_t sx0 = g.x.zelle(l.x1), sx1 = g.x.zelle(l.x2);
        const int32_t zy0 = g.y.zelle(std::min(l.y1, l.y2)), zy1 = g.y.zelle(std::max(l.y1, l.y2));
        for (int32_t zy = zy0; zy <= zy1; ++zy) {
            const int16_t y1 = zelllage(l.y1, zy), y2 = zelllage(l.y2, zy);
            for (int32_t sx = sx0; sx <= sx1; ++sx)
                zellen[stand[std::size_t(zy) * spalten + std::size_t(sx)]++] = {eintrag, zelllage(l.x1, sx), y1,
                                                                                 zelllage(l.x2, sx), y2};
        }
    }
}

// Brings the index up to the store: a fresh build when it has none, when the
// store holds fewer positions than it or when many positions are new or
// changed; else the new and the changed positions are looked at one by one
// and kept apart, until too many are.
void nachfuehren()
{
    TRaumindex &r = raumindex;
    const int32_t n = speicher.eintraggesamt;
    const std::size_t grenze = einzelgrenze(n);
    if (!r.gebaut || n < r.gebautbis || std::size_t(n - r.gebautbis) + r.offen.size() > grenze) {
        aufbauen();
        return;
    }
    if (n > r.gebautbis) {
        platzschaffen(n);
        for (int32_t p = r.gebautbis + 1; p <= n; ++p)
            einzelnaufnehmen(p);
        r.gebautbis = n;
    }
    for (const int32_t p : r.offen)
        if (p >= 1 && p <= r.gebautbis && r.zustand[std::size_t(p)] == geaendert)
            einzelnaufnehmen(p);
    r.offen.clear();
    if (r.einzeln.size() - r.einzelnbeimaufbau > grenze)
        aufbauen();
}

// Brings the extent of the unbuilt index up to the store: a pass over the
// whole store when there is none, else over the new positions, and the
// changed ones widen it by their new boxes. The extent only grows until the
// index is built or dropped; for the decision it serves, a wider one is no
// fault.
void umrissnachfuehren()
{
    TRaumindex &r = raumindex;
    const int32_t n = std::max(speicher.eintraggesamt, 0);
    Linienmass m;
    int32_t von = 1;
    if (r.umrissgueltig && n >= r.umrissbis) {
        m = {r.umrissxmin, r.umrissymin, r.umrissxmax, r.umrissymax, r.umrisslinien, r.umrisslaengen};
        von = r.umrissbis + 1;
        Indexbox b{};
        for (const int32_t p : r.offen)
            if (p >= 1 && p <= r.umrissbis && linienbox(p, b))
                m.umfassen(b);
    } else {
        ++r.umrissdurchlaeufe;
    }
    r.offen.clear();
    linienmessen(von, n, m);
    r.umrissgueltig = true;
    r.umrissbis = n;
    r.umrissxmin = m.xmin;
    r.umrissymin = m.ymin;
    r.umrissxmax = m.xmax;
    r.umrissymax = m.ymax;
    r.umrisslinien = m.linien;
    r.umrisslaengen = m.laengen;
}

bool schneidet(const Indexbox &b, const Rechteck &q)
{
    return b.xmax >= q.xmin && b.xmin <= q.xmax && b.ymax >= q.ymin && b.ymin <= q.ymax;
}

} // namespace

void raumindexverwerfen()
{
    TRaumindex &r = raumindex;
    r.umrissgueltig = false;
    r.offen.clear();
    if (!r.gebaut)
        return;
    r.gebaut = false;
    r.gebautbis = 0;
    r.immer.clear();
    r.einzeln.clear();
}

void raumindexneuaufbauen()
{
    // Built at the first query that uses it, not here: the load stays as
    // fast as it was, and a drawing only shown whole never pays for it.
    raumindexverwerfen();
}

void raumindexeintraggeaendert(int32_t position)
{
    TRaumindex &r = raumindex;
    if (!r.gebaut) {
        // The extent takes in the new geometry at the next query; after
        // very many changes it is made afresh.
        if (!r.umrissgueltig || position < 1 || position > r.umrissbis)
            return;
        if (r.offen.size() >= einzelgrenze(r.umrissbis)) {
            r.umrissgueltig = false;
            r.offen.clear();
            return;
        }
        r.offen.push_back(position);
        return;
    }
    if (position < 1 || position > r.gebautbis)
        return;
    uint8_t &z = r.zustand[std::size_t(position)];
    // Always a candidate stays so until the next build; that is never wrong.
    if (z == immerkandidat || z == geaendert)
        return;
    if (z == imgitter)
        ++r.verlassen;
    z = geaendert;
    r.offen.push_back(position);
}

namespace {

// A rectangle query: a cell's line counts when its box meets the rectangle.
struct Boxtest
{
    void zelle(int32_t, int32_t) {}
    bool operator()(const Zelleneintrag &) const { return true; }
    bool einzeln(int32_t, const Indexbox &b, const Rechteck &q) const { return schneidet(b, q); }
};

// The segment test's slack beyond the box, and the bound of its rounding.
constexpr double pickschlupf = 1.0;
constexpr double rundungsgrenze = 1e9;

// A pick: a cell's line counts when it is of a kind asked for and no segment
// test of the reach can rule it out (the box has already been met). In
// drawing units: R the radius, s the slack, P the point; T the segment tested,
// S the one stored, whose ends lie within d of T's (a step of the grid and a
// float step of the grid's coordinates on either axis, and the test's
// rounding). A hit has a point F on T's line within R of P and at most s
// beyond T's box on either axis, so at most sqrt(2) s beyond T's ends along
// it; F = A + t (B - A) for T's ends A, B.
// For |S| of at least 2 d + 2 s, |T| is at least 2 s and:
// - the point of S's line at the same t lies within (1 + 2 sqrt(2) s / |T|) d
//   of F, so P lies within R + (1 + sqrt(2)) d of S's line;
// - the foot G of P on T's line lies within e of F along it, e the foot
//   routine's rounding (30 ulps of the largest pixel coordinate times 1 plus
//   the slope, which is below 1e7 |T| in pixels when T is not taken as
//   axis-parallel; taken three times over), and G's place along T moves to
//   S's by at most d + (|T| + R + sqrt(2) s + e) 4 d / |T|: P lies at most
//   sqrt(2) s + e + 7 d + 2 d (R + sqrt(2) s + e) / s beyond S's ends along S.
// Shorter lines go by their box: the foot routine takes a segment of nearly
// no extent on an axis as parallel to it, which holds for the box but not for
// the line.
struct Streckentest
{
    bool linien = true, wandlinien = true;
    bool mitabstand = false;
    // Rounded end points: a line kept apart whose pixels may reach the
    // rounding's bound is a candidate wherever it lies.
    bool gerundet = false;
    double pixel = 1, ursprungx = 0, ursprungy = 0;
    double px = 0, py = 0;   // the point in steps of the grid from its start
    double schrittx = 0, schritty = 0; // drawing units per step
    double grenze2 = 0;      // squared bound of the distance from the line
    double mindestlaenge2 = 0; // squared length from which the bounds hold
    double ueberstand = 0, ueberstandjelaenge = 0; // bound beyond the ends: a + b |S|
    double qx = 0, qy = 0;   // the point in steps from the current cell

    Streckentest(const Pickreichweite &w, const Gitter &g, double rand, double pixelgroesse)
        : linien(w.linien), wandlinien(w.wandlinien), gerundet(w.gerundet), pixel(w.pixel),
          ursprungx(w.ursprungx), ursprungy(w.ursprungy)
    {
        const double z = w.pixel;
        if (!(g.x.kehr > 0) || !(g.y.kehr > 0) || !(w.radius >= 0))
            return;
        schrittx = 1.0 / (g.x.kehr * zellschritt);
        schritty = 1.0 / (g.y.kehr * zellschritt);
        const double radius = w.radius * z, schlupf = pickschlupf * z, unschaerfe = (w.gerundet ? 0.5 : 0.0) * z;
        // A step either way for the truncation, a little for the rounding of
        // the steps themselves; the ends' float steps at the grid's farthest
        // coordinates.
        const auto floatschritt = [](double anfang, double laenge) {
            return std::ldexp(std::max(std::fabs(anfang), std::fabs(anfang + laenge)), -23) +
                   double(std::numeric_limits<float>::denorm_min());
        };
        const double fx = floatschritt(g.x.anfang, g.x.anzahl * schrittx * zellschritt);
        const double fy = floatschritt(g.y.anfang, g.y.anzahl * schritty * zellschritt);
        const double d = std::hypot(schrittx * 1.001 + fx + unschaerfe, schritty * 1.001 + fy + unschaerfe);
        const double grenze = radius + (1.0 + std::numbers::sqrt2) * d + rand;
        const double mindestlaenge = 2.0 * d + 2.0 * schlupf;
        // e = fussfehler (|S| + 2 d).
        const double fussfehler = 1e-7 * pixelgroesse;
        const double e0 = 2.0 * d * fussfehler;
        ueberstand = std::numbers::sqrt2 * schlupf + e0 + 7.0 * d +
                     2.0 * d * (radius + std::numbers::sqrt2 * schlupf + e0) / schlupf + rand;
        ueberstandjelaenge = fussfehler * (1.0 + 2.0 * d / schlupf);
        if (!std::isfinite(grenze) || !std::isfinite(mindestlaenge) || !std::isfinite(ueberstand) ||
            !std::isfinite(ueberstandjelaenge))
            return;
        mitabstand = true;
        grenze2 = grenze * grenze;
        mindestlaenge2 = mindestlaenge * mindestlaenge;
        px = (w.x - g.x.anfang) * g.x.kehr * zellschritt;
        py = (w.y - g.y.anfang) * g.y.kehr * zellschritt;
    }
    void zelle(int32_t sx, int32_t zy)
    {
        qx = px - double(sx) * zellschritt;
        qy = py - double(zy) * zellschritt;
    }
    bool operator()(const Zelleneintrag &e) const
    {
        if (!((e.eintrag & wandbit) ? wandlinien : linien))
            return false;
        if (!mitabstand)
            return true;
        // S's ends relative to P.
        const double ax = (e.x1 - qx) * schrittx, ay = (e.y1 - qy) * schritty;
        const double bx = (e.x2 - qx) * schrittx, by = (e.y2 - qy) * schritty;
        const double dx = bx - ax, dy = by - ay;
        const double laenge2 = dx * dx + dy * dy;
        if (laenge2 < mindestlaenge2)
            return true;
        const double kreuz = ax * by - ay * bx;
        if (kreuz * kreuz > grenze2 * laenge2)
            return false;
        // Along S: P at most the bound before A (a . (B - A) <= bound |S|)
        // and beyond B (b . (B - A) >= -bound |S|).
        const double laenge = std::sqrt(laenge2);
        const double weit = (ueberstand + ueberstandjelaenge * laenge) * laenge;
        return ax * dx + ay * dy <= weit && bx * dx + by * dy >= -weit;
    }
    // A line kept apart: of a kind asked for, and its box meets the
    // rectangle.
    bool einzeln(int32_t p, const Indexbox &b, const Rechteck &q) const
    {
        if (!(speicher.objekttyp[p] == 12 ? wandlinien : linien))
            return false;
        if (schneidet(b, q))
            return true;
        if (!gerundet)
            return false;
        const double x = std::max(std::fabs(b.xmin - ursprungx), std::fabs(b.xmax - ursprungx));
        const double y = std::max(std::fabs(b.ymin - ursprungy), std::fabs(b.ymax - ursprungy));
        return !(std::max(x, y) / pixel < rundungsgrenze / 2);
    }
};

// The candidates among positions von..bis: the always-candidates, the lines
// kept apart whose box meets the rectangle, and the lines of the grid whose
// box meets it and that the test lets pass.
template <class Test>
bool abfragen(const Rechteck &q, int32_t von, int32_t bis, std::vector<int32_t> &kandidaten, Test &&test)
{
    TRaumindex &r = raumindex;
    ++r.antworten;
    const Gitter g = gebautesgitter();

    // The candidates are marked with a bit per position, so that each is
    // taken once; few are sorted, many are read out of the bits in ascending
    // order. The bits are cleared again either way.
    std::vector<uint64_t> &bits = r.bits;
    if (bits.size() < std::size_t(r.gebautbis) / 64 + 1)
        bits.resize(std::size_t(r.gebautbis) / 64 + 1, 0);
    auto nehmen = [&bits, &kandidaten](int32_t p) {
        uint64_t &wort = bits[std::size_t(p) >> 6];
        const uint64_t bit = uint64_t(1) << (p & 63);
        if (!(wort & bit)) {
            wort |= bit;
            kandidaten.push_back(p);
        }
    };
    // A cell's entries lie together with their end points: only those whose
    // box meets the rectangle and that pass the test look at their
    // position's state.
    const Gitterbereich c(g, q.xmin, q.ymin, q.xmax, q.ymax);
    const Zelleneintrag *zellen = r.zellen.get();
    const uint8_t *zustand = r.zustand.data();
    const bool unveraendert = r.verlassen == 0;
    // The entries of a cell whose box meets the rectangle are gathered a
    // block at a time without a branch per entry (about half of them meet
    // it, at random), then tested. A line in several of the cells is taken
    // in one: the one holding the lower left corner of its box's meet with
    // the rectangle.
    constexpr uint32_t blockgroesse = 512;
    std::array<uint32_t, blockgroesse> treffer;
    for (int32_t zy = c.zy0; zy <= c.zy1; ++zy) {
        const int16_t y0 = zelllage(c.y0, zy), y1 = zelllage(c.y1, zy);
        for (int32_t sx = c.sx0; sx <= c.sx1; ++sx) {
            const int16_t x0 = zelllage(c.x0, sx), x1 = zelllage(c.x1, sx);
            const std::size_t k = std::size_t(zy) * std::size_t(g.x.anzahl) + std::size_t(sx);
            const bool links = sx == c.sx0, unten = zy == c.zy0;
            test.zelle(sx, zy);
            const uint32_t ende = r.zellanfang[k + 1];
            for (uint32_t block = r.zellanfang[k]; block < ende; block += blockgroesse) {
                const uint32_t blockende = std::min(ende, block + blockgroesse);
                std::size_t n = 0;
                for (uint32_t j = block; j < blockende; ++j) {
                    const Zelleneintrag &e = zellen[j];
                    const int16_t ylo = std::min(e.y1, e.y2), yhi = std::max(e.y1, e.y2);
                    const int32_t p = int32_t(e.eintrag & positionsbits);
                    const bool trifft = (e.x2 >= x0) & (e.x1 <= x1) & (yhi >= y0) & (ylo <= y1) &
                                        (links | (std::max(e.x1, x0) >= 0)) &
                                        (unten | (std::max(ylo, y0) >= 0)) & (p >= von) & (p <= bis);
                    treffer[n] = j;
                    n += trifft;
                }
                for (std::size_t t = 0; t < n; ++t) {
                    const Zelleneintrag &e = zellen[treffer[t]];
                    const int32_t p = int32_t(e.eintrag & positionsbits);
                    if (test(e) && (unveraendert || zustand[std::size_t(p)] == imgitter))
                        nehmen(p);
                }
            }
        }
    }
    for (const int32_t p : r.immer)
        if (p >= von && p <= bis && zustand[std::size_t(p)] == immerkandidat)
            nehmen(p);
    for (const int32_t p : r.einzeln)
        if (p >= von && p <= bis && zustand[std::size_t(p)] == einzelbox && test.einzeln(p, r.boxen[std::size_t(p)], q))
            nehmen(p);
    const std::size_t erstes = std::size_t(von) >> 6, letztes = std::size_t(bis) >> 6;
    if (kandidaten.size() * 16 < letztes - erstes + 1) {
        std::sort(kandidaten.begin(), kandidaten.end());
        for (const int32_t p : kandidaten)
            bits[std::size_t(p) >> 6] = 0;
        return true;
    }
    kandidaten.clear();
    for (std::size_t w = erstes; w <= letztes; ++w) {
        uint64_t wort = bits[w];
        bits[w] = 0;
        while (wort != 0) {
            kandidaten.push_back(int32_t(w * 64 + std::size_t(std::countr_zero(wort))));
            wort &= wort - 1;
        }
    }
    return true;
}

// Whether the index answers a query for the rectangle (a number, not over
// most of the drawing), brought up to the store, and with von and bis cut to
// it whether any position is left.
enum class Antwort { keine, leer, abfragen };

Antwort beantwortbar(const Rechteck &q, int32_t &von, int32_t &bis)
{
    TRaumindex &r = raumindex;
    if (r.aus || speicher.objektanzahl < r.mindestanzahl)
        return Antwort::keine;
    if (!(q.xmin <= q.xmax) || !(q.ymin <= q.ymax) || !std::isfinite(q.xmin) || !std::isfinite(q.xmax) ||
        !std::isfinite(q.ymin) || !std::isfinite(q.ymax))
        return Antwort::keine;
    // Not built: a rectangle over most of the grid the lines would give is
    // walked whole without building it.
    if (!r.gebaut) {
        umrissnachfuehren();
        const Linienmass m{r.umrissxmin, r.umrissymin, r.umrissxmax, r.umrissymax, r.umrisslinien, r.umrisslaengen};
        if (meistesgitter(gitterbemessen(m), q))
            return Antwort::keine;
    }
    nachfuehren();
    von = std::max(von, 1);
    bis = std::min(bis, r.gebautbis);
    if (von > bis)
        return Antwort::leer;
    return meistesgitter(gebautesgitter(), q) ? Antwort::keine : Antwort::abfragen;
}

} // namespace

bool raumindexkandidaten(const Rechteck &q, int32_t von, int32_t bis, std::vector<int32_t> &kandidaten)
{
    kandidaten.clear();
    const Antwort a = beantwortbar(q, von, bis);
    if (a != Antwort::abfragen)
        return a == Antwort::leer;
    return abfragen(q, von, bis, kandidaten, Boxtest{});
}

bool raumindexpickkandidaten(const Pickreichweite &w, int32_t von, int32_t bis, std::vector<int32_t> &kandidaten)
{
    kandidaten.clear();
    const double z = w.pixel;
    if (!(z > 0) || !std::isfinite(z))
        return false;
    // The rounding of the segment test and of this one: far below a step of
    // the grid for coordinates of any usual size.
    const double groesse = std::fabs(w.x) + std::fabs(w.y) + std::fabs(w.ursprungx) + std::fabs(w.ursprungy);
    const double rand = std::ldexp(groesse, -40) + 1e-6 * z;
    // A hit lies within radius of a point at most the slack beyond the box of
    // the segment tested: within the rectangle of this reach of the stored box.
    const double h = (std::max(w.radius, 0.0) + pickschlupf + (w.gerundet ? 0.5 : 0.0)) * z + rand;
    const Rechteck q{w.x - h, w.y - h, w.x + h, w.y + h};
    const Antwort a = beantwortbar(q, von, bis);
    if (a != Antwort::abfragen)
        return a == Antwort::leer;
    // The largest magnitude of the grid's coordinates, and of their pixels.
    const TRaumindex &r = raumindex;
    const double breite = r.kehrbreite > 0 ? r.spalten / r.kehrbreite : 0.0;
    const double hoehe = r.kehrhoehe > 0 ? r.zeilen / r.kehrhoehe : 0.0;
    const double gitter = std::fabs(r.gitterx) + std::fabs(r.gittery) + breite + hoehe;
    const double pixelgroesse =
        (std::max(std::fabs(r.gitterx - w.ursprungx), std::fabs(r.gitterx + breite - w.ursprungx)) +
         std::max(std::fabs(r.gittery - w.ursprungy), std::fabs(r.gittery + hoehe - w.ursprungy)) +
         std::fabs(w.x - w.ursprungx) + std::fabs(w.y - w.ursprungy) + h) /
        z;
    // Rounded end points are held within the rounding's bound: where the
    // grid's pixels may reach it, the segment tested may lie anywhere.
    if (w.gerundet && !(pixelgroesse < rundungsgrenze / 2))
        return false;
    const double gitterrand = rand + std::ldexp(gitter, -40) + 1e-14 * pixelgroesse * z;
    return abfragen(q, von, bis, kandidaten, Streckentest(w, gebautesgitter(), gitterrand, pixelgroesse));
}

std::size_t raumindexbytes()
{
    const TRaumindex &r = raumindex;
    return r.zustand.capacity() + sizeof(Indexbox) * r.boxen.capacity() +
           sizeof(int32_t) * (r.immer.capacity() + r.einzeln.capacity() + r.offen.capacity()) +
           sizeof(Zelleneintrag) * r.zellenplatz +
           sizeof(uint32_t) * r.zellanfang.capacity() + sizeof(uint64_t) * r.bits.capacity();
}
