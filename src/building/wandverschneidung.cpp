/*
 * Derives the outline of one layer's walls from their side lines and stores it as new line
 * entries. waendeverschneiden() wraps a single Lauf: ausfuehren() deletes the old outline, builds
 * a grid of side lines and turns wall after wall into Kante records held in kanten_. Those records
 * are then linked by raengeneu(), cut in memory by kreuzungen() and ueberlappungen(), and written
 * by schreiben(), in that order. The side lines themselves are read but not changed, while area
 * polygons are rewritten as soon as their wall is joined. A failure travels as an exception up to
 * waendeverschneiden(), which reports it and still restores the user's state.
 */
#include "building/wandverschneidung.h"

#include <QString>
#include <algorithm>
#include <cmath>
#include <exception>
#include <memory>
#include <utility>
#include <vector>

#include "geometrie/boxgitter.h"
#include "geometrie/schnitt.h"
#include "geometrie/winkel.h"
#include "kernel/bearbeitung/duplizieren.h"
#include "kernel/auswahl/auswahl.h"
#include "kernel/auswahl/auswahlauswertung.h"
#include "kernel/konstruktion/geometrie.h"
#include "kernel/konstruktion/wandliniensuche.h"
#include "kernel/speicher/attributzugriff.h"
#include "kernel/speicher/entfernen.h"
#include "kernel/speicher/geometriezugriff.h"
#include "kernel/speicher/global.h"
#include "kernel/speicher/meldewege.h"
#include "kernel/speicher/objektfarben.h"
#include "kernel/speicher/objektspeicher.h"
#include "platform/leihgabe.h"
#include "platform/meldung.h"
#include "platform/uhr.h"
#include "platform/zustandsanmeldung.h"

TWandverschneidung wandverschneidung;
// Statics of one source file are constructed in order of definition, so wandverschneidung has to
// stay above the object that takes it as an argument.
static const Zustandsanmeldung wandverschneidunganmeldung(wandverschneidung);

namespace {

constexpr uint8_t typgruppe = 8;
constexpr uint8_t typpolygon = 3;
constexpr uint8_t typwandlinie = 11;
constexpr uint8_t typwandkante = 12;

// A copy of both ends. Their order matters: wandende() chooses its case by whether a start or an
// end is touched.
struct Linie
{
    Punkt a, b; // start, end
};

// The limits themselves count as inside. A NaN coordinate fails its comparisons and so counts as
// outside.
bool imbereich(Punkt p)
{
    return p.x >= -wandkoordinatengrenze && p.x <= wandkoordinatengrenze && p.y >= -wandkoordinatengrenze &&
           p.y <= wandkoordinatengrenze;
}

// The range check comes before the array access, so callers may ask for neighbours such as h - 2
// or g + 3 without checking bounds. It tests the kind alone, neither whether the entry is live nor
// its layer.
bool wandlinie(int32_t p)
{
    return p >= 1 && p <= speicher.eintraggesamt && speicher.objekttyp[p] == typwandlinie;
}

// A position out of range, an entry of another kind or a missing record gives a default line
// instead of an error. wandende() relies on this when it reads ha, hb and hc before knowing which
// of them are 0.
Linie linie(int32_t p)
{
    if (p < 1 || p > speicher.eintraggesamt)
        return {};
    const uint8_t typ = speicher.objekttyp[p];
    if (typ != 1 && typ != typwandlinie && typ != typwandkante)
        return {};
    const tliniendaten *l = recordansehen<tliniendaten>(p);
    return l ? Linie{{l->x1, l->y1}, {l->x2, l->y2}} : Linie{};
}

bool gleich(Punkt p, Punkt q) { return punktevergleichen(p.x, p.y, q.x, q.y); }

// The crossing of the infinite lines; (0, 0) when there is none.
Punkt schnitt(const Linie &l1, const Linie &l2)
{
    Punkt s;
    schnittpunktberechnen(l1.a, l1.b, l2.a, l2.b, s);
    return s;
}

// schnitt() has no flag for failure, so a point with either coordinate exactly 0 is taken as no
// crossing: (0, 350) counts as none just as (0, 0) does.
bool nullkoordinate(Punkt p) { return p.x == 0.0 || p.y == 0.0; }

// d is the absolute difference of two directions in degrees, where 0, 180 and 360 all mean
// parallel. With rand = 5, directions 359 and 2 differ by 357, which is above 355 and so parallel;
// 10 and 20 differ by 10 and are not.
bool parallelwinkel(double d, double rand)
{
    return d < rand || (d > 180.0 - rand && d < 180.0 + rand) || (d > 360.0 - rand && d < 360.0 + rand);
}

Rechteck umgebung(std::initializer_list<Punkt> punkte, double rand)
{
    // The box starts inside out, so the first point sets all four sides. The list must not be
    // empty, or the box stays inverted.
    Rechteck r{1e300, 1e300, -1e300, -1e300};
    for (const Punkt &p : punkte) {
        r.xmin = std::min(r.xmin, p.x), r.ymin = std::min(r.ymin, p.y);
        r.xmax = std::max(r.xmax, p.x), r.ymax = std::max(r.ymax, p.y);
    }
    return {r.xmin - rand, r.ymin - rand, r.xmax + rand, r.ymax + rand};
}

// Removes the live outline lines the test takes, in one pass, without an
// undo step.
template <class Test> void kantenentfernen(Test test)
{
    const TObjektspeicher &s = speicher;
    std::vector<Eintragslauf> laeufe;
    for (int32_t i = 1; i <= s.objektanzahl; ++i) {
        if (s.objekttyp[i] != typwandkante || !eintraglebt(i) || !test(i))
            continue;
        // Neighbouring positions are joined into runs: hits at 4, 5, 6 and 9 become {4, 3} and {9,
        // 1}. Deleting waits until the scan is over, so the positions do not move while the test
        // reads them.
        if (!laeufe.empty() && laeufe.back().anfang + laeufe.back().laenge == i)
            ++laeufe.back().laenge;
        else
            laeufe.push_back({i, 1});
    }
    laeufeentfernen(laeufe, true);
}

// --- The connection search ---------------------------------------------------------

// Where the search finds its candidates: the whole drawing (no grid), or the
// grid of the layer's side lines.
struct Liniengitter
{
    std::unique_ptr<Boxgitter> gitter;
    // Filled in step with the boxes given to the grid, so that grid id n stands for positionen[n].
    std::vector<int32_t> positionen; // per id
    // Buffers reused by the const search. kandidaten holds the latest result and is overwritten by
    // the next search, so it has to be used up before then.
    mutable std::vector<int32_t> ids, kandidaten;

    void kandidatensuchen(const Rechteck &r) const
    {
        gitter->suchen(r, ids);
        kandidaten.clear();
        for (int32_t id : ids)
            kandidaten.push_back(positionen[std::size_t(id)]);
    }
};

// aus lists six positions the search must leave out, 0 for an unused place. Both branches ask the
// same question; the grid merely narrows the entries looked at.
void liniensuchen(const Liniengitter *q, uint8_t planteil, const int32_t (&aus)[6], Punkt pa, Punkt pb, Punkt pc,
                  int32_t &ha, int32_t &hb, int32_t &hc)
{
    if (!q) {
        wandliniensuchen(planteil, aus[0], aus[1], aus[2], aus[3], aus[4], aus[5], pa.x, pa.y, pb.x, pb.y, pc.x, pc.y,
                         ha, hb, hc);
        return;
    }
    // A little beyond the reach, so that rounding never keeps a line out.
    const double weite = wandliniensuchweite() * (1.0 + 1e-9) + 1e-9;
    q->kandidatensuchen(umgebung({pa, pb, pc}, weite));
    wandliniensuchen(q->kandidaten, planteil, aus[0], aus[1], aus[2], aus[3], aus[4], aus[5], pa.x, pa.y, pb.x, pb.y,
                     pc.x, pc.y, ha, hb, hc);
}

bool anschlusssuchen(const Liniengitter *q, uint8_t planteil, int32_t a, int32_t b, int32_t c, Punkt pa, Punkt pb,
                     Punkt pc, int32_t &ha, int32_t &hb, int32_t &hc)
{
    // The wall's direction: across it from side A to the axis, less 90°.
    float w = richtungswinkel(pa, pc) - 90.0f;
    if (w < 0)
        w += 360.0f;
    ha = hb = hc = 0;
    liniensuchen(q, planteil, {a, b, c, 0, 0, 0}, pa, pb, pc, ha, hb, hc);
    if (ha == 0 && hb == 0 && hc == 0)
        return false;
    // One hit stands for the touched wall: the one at side A if there is one, else at side B, else
    // at the axis.
    const int32_t f = ha != 0 ? ha : hb != 0 ? hb : hc;
    int32_t s1 = 0, s2 = 0;
    // A wall's three side lines stand next to each other, so the neighbours of f tell which of
    // them it is and which are the other two. With lines at 11, 12 and 13 and f = 12, position 10
    // is no wall line but 11 is, giving s1 = 11 and s2 = 13. The test two places back must come
    // first, otherwise f = 13 would be taken for the middle line.
    if (f > 2 && wandlinie(f - 2))
        s1 = f - 2, s2 = f - 1;
    else if (f > 1 && wandlinie(f - 1))
        s1 = f - 1, s2 = f + 1;
    else if (wandlinie(f + 1))
        s1 = f + 1, s2 = f + 2;
    const Linie lf = linie(f);
    const double d = std::fabs(double(w) - double(richtungswinkel(lf.a, lf.b)));
    if (parallelwinkel(d, 5.0)) {
        // A wall continuing in line: whatever lies behind it counts.
        int32_t na = 0, nb = 0, nc = 0;
        // The second search leaves out the wall just found as well as this wall's own lines.
        liniensuchen(q, planteil, {a, b, c, f, s1, s2}, pa, pb, pc, na, nb, nc);
        // The three results are replaced together, so hits of the two searches are not mixed. If
        // nothing lies behind, the first hits stand.
        if (na != 0 || nb != 0 || nc != 0)
            ha = na, hb = nb, hc = nc;
    }
    return true;
}

// --- One outline line of the run -------------------------------------------------------

struct Kante
{
    // An outline line that exists in memory until schreiben() stores it.
    Linie l;
    uint32_t farbe = 0;
    int16_t stil = 1;
    uint8_t stift = 0;
    uint8_t folie = 0;
    int8_t schritt = 0, altschritt = 0;
    uint8_t merker = 0;
    int32_t nach = 0;      // the position its wall's lines go in behind
    // Links of the list in drawing order, as indexes into kanten_ with -1 at either end. Indexes
    // stay valid when the vector grows, pointers would not.
    int32_t vor = -1, weiter = -1;
    uint64_t rang = 0;     // its place in the drawing order
};

double laenge(const Linie &l) { return abstand(l.a, l.b); }

// --- The run ---------------------------------------------------------------------------

class Lauf
{
public:
    // One object serves one run: kanten_ is only appended to and not cleared, so a second
    // ausfuehren() on the same object would add to the old lines.
    explicit Lauf(uint8_t planteil) : planteil_(planteil) {}
    void ausfuehren();

private:
    // Phase 1.
    void wandverarbeiten(int32_t g);
    void wandende(bool fern);
    bool erkennen(int art, int32_t h, int32_t &a, int32_t &b) const;
    bool zeileanwenden(int32_t h, std::initializer_list<int> erkennungen, bool kreuz);
    void tanschluss(Punkt f);
    void endeanpassen(Punkt &pa, Punkt &pb, Punkt s1, Punkt s2, Punkt fa, Punkt fb, bool ecke);
    void kante(Punkt a, Punkt b, bool arbeitslinie);
    // Phase 2.
    void kreuzungen();
    void ueberlappungen();
    bool zeitum() const;
    bool weiter(int32_t &i, bool geschnitten);
    bool segmentloeschen(int32_t i, Punkt p, Punkt q);
    bool ueberlappungpruefen(const Linie &x, const Linie &y) const;
    int32_t einfuegennach(int32_t i, const Kante &neu);
    void raengeneu();
    // Writing.
    void schreiben();

    uint8_t planteil_;
    std::unique_ptr<Liniengitter> wandlinien_;
    // The wall being processed.
    struct Wand
    {
        int32_t g = 0;
        Linie seitea, seiteb, achse;
        // Working copies of the ends. endeanpassen() moves the side points, while seitea, seiteb
        // and achse keep the stored lines with which crossings are computed.
        Punkt a1, a2, b1, b2, c1, c2;
        double t = 0;
        bool polygon = false;
        // The area polygon's points at the two wall ends: p3 between a2 and b2, p6 between b1 and
        // a1. The flags below record that an acute corner has moved one.
        Punkt p3, p6;
        bool p3verschoben = false, p6verschoben = false;
        Kante vorlage;
        // The batch that kante() appends to; it must be set before wandende() or kante() is
        // called.
        std::vector<Kante> *ziel = nullptr;
        // The end being joined: its points and what the search found.
        Punkt *pa = nullptr, *pb = nullptr;
        // The opposite ends of the same two sides. Distances to them tell whether a crossing
        // shortens or lengthens the wall.
        Punkt fa, fb;
        int32_t ha = 0, hb = 0, hc = 0;
    } w_;
    std::vector<Kante> kanten_;
    int32_t kopf_ = -1;
    int64_t start_ = 0;
    // Null until ueberlappungen() builds it, so cuts made by kreuzungen() skip its upkeep.
    std::unique_ptr<Boxgitter> kantengitter_;
};

void Lauf::ausfuehren()
{
    TObjektspeicher &s = speicher;
    auto &hook = wandverschneidung.fehlertest;
    // Reset here, so that the figures describe this run even if it fails later.
    wandverschneidung.geprueft = 0;
    wandverschneidung.zeitueberschritten = false;

    // The layer's outline lines go, without an undo step.
    kantenentfernen([this](int32_t i) { return planteillesen(i) == planteil_; });

    // The grid of the layer's live side lines for the joint search.
    wandlinien_ = std::make_unique<Liniengitter>();
    std::vector<Rechteck> boxen;
    for (int32_t i = 1; i <= s.objektanzahl; ++i) {
        if (s.objekttyp[i] != typwandlinie || !eintraglebt(i) || planteillesen(i) != planteil_)
            continue;
        const Linie l = linie(i);
        boxen.push_back(umgebung({l.a, l.b}, 0.0));
        // Must be pushed together with the box above, since the grid knows a line by the index of
        // its box.
        wandlinien_->positionen.push_back(i);
    }
    wandlinien_->gitter = std::make_unique<Boxgitter>(boxen);

    // Phase 1: every wall of the layer, one after the other.
    if (hook)
        hook("phase1");
    for (int32_t g = 1; g <= s.eintraggesamt; ++g) {
        if (s.objekttyp[g] != typgruppe || !eintraglebt(g) || planteillesen(g) != planteil_)
            continue;
        QString name;
        gruppennamelesen(g, name);
        if (name != QLatin1String("Mauerlinien"))
            continue;
        // A group that does not begin with three side lines is no wall.
        if (!wandlinie(g + 1) || !wandlinie(g + 2) || !wandlinie(g + 3))
            continue;
        // Outline lines are collected here and inserted in schreiben(), so they do not shift the
        // positions held by the grid and by nach while the walls are still being processed.
        wandverarbeiten(g);
    }
    raengeneu();

    // Phase 2: crossings and overlaps, within the time limit.
    start_ = laufzeitms();
    if (hook)
        hook("phase2a");
    kreuzungen();
    if (hook)
        hook("phase2b");
    ueberlappungen();

    if (hook)
        hook("schreiben");
    schreiben();
}

void Lauf::wandverarbeiten(int32_t g)
{
    Wand &w = w_;
    // Clears everything left by the previous wall, including the search hits and the flags for
    // moved polygon points.
    w = Wand{};
    w.g = g;
    w.seitea = linie(g + 1);
    w.seiteb = linie(g + 2);
    w.achse = linie(g + 3);
    w.a1 = w.seitea.a, w.a2 = w.seitea.b;
    w.b1 = w.seiteb.a, w.b2 = w.seiteb.b;
    w.c1 = w.achse.a, w.c2 = w.achse.b;
    // The wall's thickness, measured between the start points of its sides; the corner limits in
    // endeanpassen() are multiples of it.
    w.t = abstand(w.a1, w.b1);
    wandliniensuche.wandtoleranz = w.t;

    // The wall's side A gives the outline its attributes and undo stamps.
    Kante &v = w.vorlage;
    objektfarbelesen(g + 1, v.farbe);
    // Raised to at least 1 because kreuzungen() passes over lines whose style is 0 or less.
    v.stil = std::max<int16_t>(linienstillesen(g + 1), 1);
    v.stift = uint8_t(std::clamp<int16_t>(stiftlesen(g + 1), 0, 255));
    v.folie = folielesen(g + 1);
    v.schritt = speicher.objektschritt[g + 1];
    v.altschritt = speicher.objektaltschritt[g + 1];
    v.merker = speicher.objektmerker[g + 1];
    // The lines go in behind the area polygon; a chain's closing wall has
    // none (its fourth member is the group end): behind its axis then.
    w.polygon = speicher.objekttyp[g + 4] == typpolygon;
    v.nach = w.polygon ? g + 4 : g + 3;
    // Midpoints serve as a fallback; the stored polygon replaces them where it has at least six
    // points. Indexes 2 and 5 are the places p3 and p6 take in the point list written at the end
    // of this method.
    w.p3 = mitte(w.a2, w.b2);
    w.p6 = mitte(w.b1, w.a1);
    if (w.polygon)
        if (const Tpolygondaten *p = recordansehen<Tpolygondaten>(g + 4); p && p->xwerte.size() >= 6 &&
                                                                             p->ywerte.size() >= 6)
            w.p3 = {p->xwerte[2], p->ywerte[2]}, w.p6 = {p->xwerte[5], p->ywerte[5]};

    std::vector<Kante> anfang, fern, seiten;
    w.ziel = &anfang;
    // The start end goes first, so the far end already sees moved a1 and b1 as its opposite ends.
    wandende(false);
    w.ziel = &fern;
    wandende(true);
    w.ziel = &seiten;
    // The sides can only be made now, because both calls of wandende() may have moved their ends.
    kante(w.a1, w.a2, false);
    kante(w.b1, w.b2, false);

    // Each batch went in right behind the polygon: the sides come first,
    // then the far end, then the start end.
    for (const std::vector<Kante> *teil : {&seiten, &fern, &anfang})
        kanten_.insert(kanten_.end(), teil->begin(), teil->end());

    if (w.polygon) {
        // A point moved by an acute corner is kept. Otherwise the midpoint is taken anew, since
        // a2, b2, b1 or a1 may have changed since p3 and p6 were set.
        const Punkt p3 = w.p3verschoben ? w.p3 : mitte(w.a2, w.b2);
        const Punkt p6 = w.p6verschoben ? w.p6 : mitte(w.b1, w.a1);
        const Punkt punkte[] = {w.a1, w.a2, p3, w.b2, w.b1, p6, w.a1};
        // The shared point arrays are filled from index 1. The first point is repeated as the
        // seventh to close the shape.
        for (int k = 0; k < 7; ++k) {
            speicher.punktex[k + 1] = punkte[k].x;
            speicher.punktey[k + 1] = punkte[k].y;
        }
        polygonpunktesetzen(g + 4, 7);
    }
}

// Copies the wall's template, so attributes, stamps and insertion position come along. A working
// line takes part in both cutting passes like other lines and is dropped in schreiben().
void Lauf::kante(Punkt a, Punkt b, bool arbeitslinie)
{
    Kante k = w_.vorlage;
    k.l = {a, b};
    if (arbeitslinie)
        k.stil = wandarbeitsstil;
    w_.ziel->push_back(k);
}

// The recognitions of the wall touched at entry h: its sides A' and B'.
enum Erkennung { achse, seiteb, seitea, seiteab, seitebachse };

// Each kind assumes a role for h within the order side A, side B, axis and checks the neighbours
// that role needs. With a wall's lines at 21, 22 and 23, achse with h = 23, seiteb with h = 22 and
// seitea with h = 21 all give a = 21, b = 22. On false a and b are left as they were.
bool Lauf::erkennen(int art, int32_t h, int32_t &a, int32_t &b) const
{
    switch (art) {
    case achse:
        if (h > 2 && wandlinie(h - 1) && wandlinie(h - 2)) {
            a = h - 2, b = h - 1;
            return true;
        }
        return false;
    case seiteb:
        if (h > 1 && wandlinie(h - 1) && wandlinie(h)) {
            a = h - 1, b = h;
            return true;
        }
        return false;
    case seitea:
        if (wandlinie(h) && wandlinie(h + 1)) {
            a = h, b = h + 1;
            return true;
        }
        return false;
    case seiteab:
        if (!(wandlinie(h) && wandlinie(h + 1)))
            return false;
        if (h > 1 && wandlinie(h - 1))
            a = h - 1, b = h;
        else
            a = h, b = h + 1;
        return true;
    case seitebachse:
        if (!(h > 1 && wandlinie(h - 1) && wandlinie(h)))
            return false;
        if (h > 2 && wandlinie(h - 2))
            a = h - 2, b = h - 1;
        else
            a = h - 1, b = h;
        return true;
    }
    return false;
}

// The first recognition that fits wins, so the order of the list matters. An h of 0 fits none and
// ends in the plain end line.
bool Lauf::zeileanwenden(int32_t h, std::initializer_list<int> erkennungen, bool kreuz)
{
    Wand &w = w_;
    for (int art : erkennungen) {
        int32_t a = 0, b = 0;
        if (!erkennen(art, h, a, b))
            continue;
        const Linie la = linie(a), lb = linie(b);
        // Where two starts or two ends meet, the walls run in opposite directions, so side A
        // carries on into the neighbour's side B. kreuz makes that swap; where an end meets a
        // start, like sides are crossed.
        const Punkt s1 = schnitt(w.seitea, kreuz ? lb : la);
        const Punkt s2 = schnitt(w.seiteb, kreuz ? la : lb);
        endeanpassen(*w.pa, *w.pb, s1, s2, w.fa, w.fb, true);
        return true;
    }
    // The neighbour is not recognised: a plain end line.
    kante(*w.pa, *w.pb, false);
    return true;
}

// Joins one end of the wall. The search hits stay in w_ for tanschluss(), and the end points are
// handed on as pointers, so a change made by endeanpassen() lands in a1, b1, a2 or b2.
void Lauf::wandende(bool fern)
{
    Wand &w = w_;
    w.pa = fern ? &w.a2 : &w.a1;
    w.pb = fern ? &w.b2 : &w.b1;
    const Punkt pc = fern ? w.c2 : w.c1;
    w.fa = fern ? w.a1 : w.a2;
    w.fb = fern ? w.b1 : w.b2;
    int32_t &ha = w.ha, &hb = w.hb, &hc = w.hc;
    if (!anschlusssuchen(wandlinien_.get(), planteil_, w.g + 1, w.g + 2, w.g + 3, *w.pa, *w.pb, pc, ha, hb, hc)) {
        kante(*w.pa, *w.pb, false);
        return;
    }
    const Linie la = linie(ha), lb = linie(hb), lc = linie(hc);
    const Punkt pa = *w.pa, pb = *w.pb;
    // A comparison with a line not found is false.
    auto anfang = [](int32_t h, const Linie &l, Punkt p) { return h != 0 && gleich(p, l.a); };
    auto ende = [](int32_t h, const Linie &l, Punkt p) { return h != 0 && gleich(p, l.b); };
    const std::initializer_list<int> abc = {achse, seiteb, seitea};
    // The first matching case decides, so the order is part of the result: axis on axis end comes
    // first, then side points on side ends. If no tested end of the neighbour is touched, its body
    // is, and tanschluss() takes over.
    if (!fern) {
        if (hc > 2 && anfang(hc, lc, pc))
            zeileanwenden(hc, abc, true);
        else if (hc > 2 && ende(hc, lc, pc))
            zeileanwenden(hc, abc, false);
        else if (anfang(hb, lb, pa))
            zeileanwenden(ha, {achse, seiteab}, true);
        else if (ende(ha, la, pa))
            zeileanwenden(ha, {seiteab, achse}, false);
        else if (anfang(ha, la, pa))
            zeileanwenden(ha, {seiteab, achse}, true);
        else if (ende(hb, lb, pa))
            zeileanwenden(ha, {seiteab, achse}, false);
        else if (hb > 1 && anfang(ha, la, pb))
            zeileanwenden(hb, {seitebachse, seitea}, true);
        else if (hb > 1 && ende(hb, lb, pb))
            zeileanwenden(hb, {seitebachse, seitea}, false);
        else if (anfang(hb, lb, pb))
            zeileanwenden(hb, {seitebachse, seitea}, true);
        else
            tanschluss(w.fa);
        return;
    }
    // The same scheme for the far end with the roles turned: here an end touching an end needs the
    // swap, and an end touching a start does not.
    if (hc > 2 && ende(hc, lc, pc))
        zeileanwenden(hc, abc, true);
    else if (hc > 2 && anfang(hc, lc, pc))
        zeileanwenden(hc, abc, false);
    else if (ende(hb, lb, pa))
        zeileanwenden(ha, {seiteab}, true);
    else if (anfang(ha, la, pa))
        zeileanwenden(ha, {seiteab, achse}, false);
    else if (ende(hb, lb, pb))
        zeileanwenden(hb, {seiteab, achse}, true);
    else if (anfang(ha, la, pb))
        zeileanwenden(ha, {seiteab, achse}, false);
    else if (hb > 1 && ende(ha, la, pb))
        zeileanwenden(hb, {seiteb}, false);
    else if (hb > 1 && anfang(hb, lb, pb))
        zeileanwenden(hb, {seitebachse, seitea}, false);
    else if (ha > 1 && ende(ha, la, pa))
        zeileanwenden(ha, {seitebachse, seitea}, true);
    else
        tanschluss(w.fa);
}

// The end touches the body of another wall: cut back or extended to the face
// of the touched wall nearer to this wall's far end.
void Lauf::tanschluss(Punkt f)
{
    Wand &w = w_;
    const int32_t ha = w.ha, hb = w.hb, hc = w.hc;
    int32_t basis;
    bool kastentest;
    // Both side points met the same line, so this line is the face and the extent test below is
    // not needed.
    if (ha == hb && ha != 0) {
        basis = ha;
        kastentest = false;
    } else {
        basis = hc != 0 ? hc : ha != 0 ? ha : hb;
        kastentest = true;
    }
    int32_t m = basis, o = hb;
    if (wandlinie(basis + 1) && wandlinie(basis + 2))
        o = basis + 1;
    if (basis > 1 && wandlinie(basis + 1) && wandlinie(basis - 1))
        o = basis - 1;
    if (basis > 2 && wandlinie(basis - 1) && wandlinie(basis - 2)) {
        o = basis - 1;
        m = basis - 2;
    }
    const Linie lm = linie(m);
    const Punkt s1 = schnitt(lm, w.seitea), s2 = schnitt(lm, w.seiteb);
    // Without a second side of the touched wall its one face serves.
    Punkt t1 = s1, t2 = s2;
    if (o != 0) {
        const Linie lo = linie(o);
        t1 = schnitt(lo, w.seitea);
        t2 = schnitt(lo, w.seiteb);
    }
    // Crossings are those of endless lines. Unless both fall within the extent of face m, the wall
    // would be led past the touched one, so it gets a plain end line.
    if (kastentest && !(punktauflinie(s1, lm.a, lm.b) && punktauflinie(s2, lm.a, lm.b))) {
        kante(*w.pa, *w.pb, false);
        return;
    }
    // Measured along side A from its far end. With f at 0 and faces crossing at 95 and 105, the
    // wall ends at 95. Equal distances keep face m.
    if (abstand(f, t1) < abstand(f, s1))
        endeanpassen(*w.pa, *w.pb, t1, t2, w.fa, w.fb, false);
    else
        endeanpassen(*w.pa, *w.pb, s1, s2, w.fa, w.fb, false);
}

// Moves the end pa, pb to the crossings s1, s2, or leaves it where they are unusable, and adds the
// matching end line. ecke allows the cut of acute corners; tanschluss() passes false.
void Lauf::endeanpassen(Punkt &pa, Punkt &pb, Punkt s1, Punkt s2, Punkt fa, Punkt fb, bool ecke)
{
    Wand &w = w_;
    const double t = w.t;
    // The crossing lies toward the far end or beyond the wall's length: the
    // end stays, its working end line goes at the end of the run.
    if (abstand(fa, s1) < abstand(pa, s1) || abstand(pa, s1) > abstand(pa, fa)) {
        // For a side 100 long, a crossing 30 from the far end gives 30 < 70, and one 120 beyond
        // the near end gives 120 > 100. Both leave the points alone, and as a working line the end
        // is not written.
        kante(pa, pb, true);
        return;
    }
    // One side has no usable crossing, so the wall is closed by a visible line where it stands.
    if (nullkoordinate(s1) || nullkoordinate(s2)) {
        kante(pa, pb, false);
        return;
    }
    // s1 to s2 is the mitre. For two walls of equal thickness t it measures t / sin(half the
    // angle): about 1.41t at 90°, and 4t at roughly 29°. Sharper corners go on to the cut below,
    // the others are joined at the full mitre.
    if (4 * t > abstand(s1, s2) || !ecke) {
        kante(s1, s2, true);
        pa = s1;
        pb = s2;
        return;
    }
    // An acute corner: the shorter side ends at the mitre point, the
    // corner is cut 2t behind it at right angles.
    // From the mitre point s toward the other one: the point d 2t along and
    // where the right angle there meets the line p..f of the other side.
    const auto kappen = [t](const Punkt &s, const Punkt &gegenueber, const Punkt &p, const Punkt &f) {
        const float richtung = richtungswinkel(s, gegenueber);
        const Punkt d = punktbeiwinkel(s, 2 * t, richtung);
        const Punkt e = punktbeiwinkel(d, 2 * t, richtung + 90.0f);
        return std::pair{d, schnitt({d, e}, {p, f})};
    };
    Punkt d;
    // The side whose crossing is nearer its far end is the shorter one and keeps its mitre point.
    if (abstand(fa, s1) < abstand(fb, s2)) {
        const auto [mitte, x] = kappen(s1, s2, pb, fb);
        d = mitte;
        pa = s1;
        kante(s1, d, true);
        // The longer side stops at x. The piece from s1 to d runs along the mitre and is a working
        // line; the one from d to x is the visible cut.
        pb = x;
        kante(d, x, false);
    } else {
        const auto [mitte, x] = kappen(s2, s1, pa, fa);
        d = mitte;
        pb = s2;
        kante(s2, d, true);
        pa = x;
        kante(x, d, false);
    }
    // The cut corner d becomes the end point of the area polygon too, replacing whichever of p3
    // and p6 lies nearer.
    if (abstand(d, w.p3) <= abstand(d, w.p6)) {
        w.p3 = d;
        w.p3verschoben = true;
    } else {
        w.p6 = d;
        w.p6verschoben = true;
    }
}

// --- Phase 2 -------------------------------------------------------------------------------

void Lauf::raengeneu()
{
    // The lines stand in the order they were made; list and ranks follow it.
    kopf_ = kanten_.empty() ? -1 : 0;
    for (std::size_t i = 0; i < kanten_.size(); ++i) {
        kanten_[i].vor = int32_t(i) - 1;
        kanten_[i].weiter = i + 1 < kanten_.size() ? int32_t(i) + 1 : -1;
    }
    // Ranks stand 2^32 apart, so a line can be put in between by halving the gap, without touching
    // the others.
    uint64_t rang = 0;
    for (int32_t i = kopf_; i != -1; i = kanten_[std::size_t(i)].weiter)
        kanten_[std::size_t(i)].rang = (rang += uint64_t(1) << 32);
}

// Puts a line right behind line i in drawing order, although it is stored at the end of kanten_.
// Returns its index.
int32_t Lauf::einfuegennach(int32_t i, const Kante &neu)
{
    const int32_t n = int32_t(kanten_.size());
    kanten_.push_back(neu);
    // References are taken after push_back(), which may move the whole vector. For the same reason
    // a caller must not use its own Kante reference after this call.
    Kante &k = kanten_.back();
    Kante &vorher = kanten_[std::size_t(i)];
    k.vor = i;
    k.weiter = vorher.weiter;
    if (vorher.weiter != -1)
        kanten_[std::size_t(vorher.weiter)].vor = n;
    vorher.weiter = n;
    const uint64_t unten = vorher.rang;
    // Behind the last line a bound 2^33 higher is assumed, so the new rank is again 2^32 above the
    // old one.
    const uint64_t oben = k.weiter != -1 ? kanten_[std::size_t(k.weiter)].rang : unten + (uint64_t(1) << 33);
    // Each insertion behind the same line halves the gap: 32 of them fit into 2^32, the next one
    // finds a gap of 1. The new line is already linked, so the renumbering covers it as well.
    if (oben - unten < 2) {
        // No room left between the two: every rank anew, in list order.
        uint64_t rang = 0;
        for (int32_t j = kopf_; j != -1; j = kanten_[std::size_t(j)].weiter)
            kanten_[std::size_t(j)].rang = (rang += uint64_t(1) << 32);
    } else {
        k.rang = unten + (oben - unten) / 2;
    }
    // ueberlappungen() uses grid ids as indexes into kanten_, so both must grow together.
    if (kantengitter_)
        kantengitter_->hinzufuegen(umgebung({k.l.a, k.l.b}, 0.0));
    return n;
}

bool Lauf::zeitum() const
{
    // Exactly wandzeitgrenze milliseconds is still within the limit.
    return laufzeitms() - start_ > wandzeitgrenze;
}

// After line i was examined: a cut line is examined again, else the next
// one; false when the passes' time is up.
bool Lauf::weiter(int32_t &i, bool geschnitten)
{
    ++wandverschneidung.geprueft;
    if (!geschnitten)
        i = kanten_[std::size_t(i)].weiter;
    // Checked after a line was examined, so an overlap pass that begins late still handles its
    // first line before it stops.
    if (zeitum()) {
        wandverschneidung.zeitueberschritten = true;
        return false;
    }
    return true;
}

bool Lauf::segmentloeschen(int32_t i, Punkt p, Punkt q)
{
    Kante &k = kanten_[std::size_t(i)];
    const Punkt e1 = k.l.a, e2 = k.l.b;
    // The piece is the whole line: nothing is changed, and false makes the caller move on. With
    // true it would examine the same line again and again.
    if ((p == e1 && q == e2) || (p == e2 && q == e1))
        return false;
    const bool pnaeher = abstand(p, e1) < abstand(q, e1);
    const Punkt n = pnaeher ? p : q, r = pnaeher ? q : p;
    if (n == e1) {
        k.l = {r, e2};
        return true;
    }
    // A shortened line keeps its earlier, larger box in the grid; ueberlappungpruefen() judges by
    // the current ends.
    k.l = {e1, n};
    if (r != e2) {
        // The remainder inherits attributes, stamps and insertion position. k is not used after
        // the insertion, which may move it.
        Kante rest = k;
        rest.l = {r, e2};
        einfuegennach(i, rest);
    }
    return true;
}

void Lauf::kreuzungen()
{
    // The wall sides A' of the layer (side line, side line behind it, group
    // start before it) and the box of both sides.
    const TObjektspeicher &s = speicher;
    std::vector<int32_t> seiten;
    std::vector<Rechteck> boxen;
    // The bounds keep j - 1 and j + 1 within the entries.
    for (int32_t j = 2; j < s.eintraggesamt; ++j) {
        if (s.objekttyp[j] != typwandlinie || s.objekttyp[j + 1] != typwandlinie || s.objekttyp[j - 1] != typgruppe ||
            !eintraglebt(j) || planteillesen(j) != planteil_)
            continue;
        const Linie a = linie(j), b = linie(j + 1);
        seiten.push_back(j);
        boxen.push_back(umgebung({a.a, a.b, b.a, b.b}, 0.001));
    }
    const Boxgitter gitter(boxen);
    std::vector<int32_t> ids;
    int32_t i = kopf_;
    while (i != -1) {
        bool geschnitten = false;
        // A copy, because a cut changes the line and may move the vector.
        const Linie x = kanten_[std::size_t(i)].l;
        if (kanten_[std::size_t(i)].stil > 0) {
            gitter.suchen(umgebung({x.a, x.b}, 0.001), ids);
            for (int32_t id : ids) {
                const int32_t j = seiten[std::size_t(id)];
                const Linie a = linie(j), b = linie(j + 1);
                Punkt s1, s2;
                // The line must cross both sides of the other wall; running parallel to them or
                // meeting one alone is no passage.
                if (!schnittpunktberechnen(x.a, x.b, a.a, a.b, s1) || !schnittpunktberechnen(x.a, x.b, b.a, b.b, s2))
                    continue;
                if (!(punktauflinie(s1, x.a, x.b) && punktauflinie(s2, x.a, x.b) && punktauflinie(s1, a.a, a.b) &&
                      punktauflinie(s2, b.a, b.b)))
                    continue;
                // Crossings that coincide with these ends are touches, as joints produce them, and
                // must not open the outline.
                if (gleich(s1, x.a) || gleich(s1, a.a) || gleich(s1, a.b) || gleich(s2, x.b) || gleich(s2, b.a) ||
                    gleich(s2, b.b))
                    continue;
                geschnitten = segmentloeschen(i, s2, s1);
                break;
            }
        }
        if (!weiter(i, geschnitten))
            return;
    }
}

bool Lauf::ueberlappungpruefen(const Linie &x, const Linie &y) const
{
    // A line this short has no dependable direction to compare.
    if (laenge(x) < 0.001 || laenge(y) < 0.001)
        return false;
    const double d = std::fabs(double(richtungswinkel(x.a, x.b)) - double(richtungswinkel(y.a, y.b)));
    if (!parallelwinkel(d, 0.2))
        return false;
    // Parallel lines are compared through the perpendicular dropped from a fixed point onto x. For
    // x at height 5 the foot is (20, 5); a y at height 5.0005 is met 0.0005 away and counts as the
    // same line, one at height 6 does not.
    const Punkt probe{20.0, 20.0};
    Punkt f;
    lotfusspunktberechnen(x.a, x.b, probe, f);
    const Punkt g1 = schnitt(x, {probe, f}), g2 = schnitt(y, {probe, f});
    if (nullkoordinate(g1) || nullkoordinate(g2))
        return false;
    // With the shared direction settled, it remains that both ends of y lie within x.
    return abstand(g1, g2) < 0.001 && punktauflinie(y.a, x.a, x.b) && punktauflinie(y.b, x.a, x.b);
}

void Lauf::ueberlappungen()
{
    std::vector<Rechteck> boxen;
    boxen.reserve(kanten_.size());
    for (const Kante &k : kanten_)
        boxen.push_back(umgebung({k.l.a, k.l.b}, 0.0));
    // Built after the crossings, so ids match the indexes of kanten_ including the pieces added
    // there.
    kantengitter_ = std::make_unique<Boxgitter>(boxen);
    std::vector<int32_t> ids;
    int32_t i = kopf_;
    while (i != -1) {
        bool geschnitten = false;
        const Linie x = kanten_[std::size_t(i)].l;
        kantengitter_->suchen(umgebung({x.a, x.b}, 0.001), ids);
        // The first line in drawing order that lies on this one and is shorter.
        std::sort(ids.begin(), ids.end(),
                  [this](int32_t a, int32_t b) { return kanten_[std::size_t(a)].rang < kanten_[std::size_t(b)].rang; });
        for (int32_t j : ids) {
            if (j == i)
                continue;
            const Linie y = kanten_[std::size_t(j)].l;
            // Strictly longer: of two lines of equal length neither is cut. Otherwise the longer
            // one gives way, so with y from 20 to 60 on x from 0 to 100, x becomes 0 to 20 and 60
            // to 100 and y stays whole.
            if (!ueberlappungpruefen(x, y) || !(laenge(x) > laenge(y)))
                continue;
            geschnitten = segmentloeschen(i, y.a, y.b);
            break;
        }
        if (!weiter(i, geschnitten))
            return;
    }
}

// --- Writing -------------------------------------------------------------------------------

void Lauf::schreiben()
{
    // The lines that stay, in drawing order; working lines are left out.
    std::vector<const Kante *> bleibend;
    // The pointers remain valid because nothing is added to kanten_ from here on.
    for (int32_t i = kopf_; i != -1; i = kanten_[std::size_t(i)].weiter)
        if (kanten_[std::size_t(i)].stil < wandarbeitsstil)
            bleibend.push_back(&kanten_[std::size_t(i)]);
    // Room first, so that nothing is half written.
    if (!eintragsplatzsichern(int32_t(bleibend.size())))
        throw std::bad_alloc();
    std::vector<Neuereintrag> neu;
    neu.reserve(bleibend.size());
    try {
        for (const Kante *k : bleibend) {
            const int32_t slot = freienplatzsuchen(Recordart::linie);
            if (slot == 0)
                throw std::bad_alloc();
            tliniendaten &r = recordanlegen<tliniendaten>(slot);
            r.x1 = k->l.a.x, r.y1 = k->l.a.y, r.x2 = k->l.b.x, r.y2 = k->l.b.y;
            r.farbe = k->farbe;
            r.linienstil = k->stil;
            r.stift = k->stift;
            r.folie = k->folie;
            r.planteil = planteil_;
            // The list also remembers the slots in use, so that a failure can give the records
            // back.
            neu.push_back({k->nach, typwandkante, slot, k->schritt, k->altschritt, 0, k->merker});
        }
    } catch (...) {
        // No entry refers to these records yet, so they are released one by one before the error
        // goes on.
        for (const Neuereintrag &e : neu)
            recordfreigeben(Recordart::linie, e.slot);
        throw;
    }
    if (!eintraegeeinfuegen(neu)) {
        for (const Neuereintrag &e : neu)
            recordfreigeben(Recordart::linie, e.slot);
        throw std::bad_alloc();
    }
}

// Every live outline line of line style 127 or more goes for good.
void arbeitslinienentfernen()
{
    // Unlike the removal in ausfuehren(), this has no layer test and reaches the whole drawing.
    kantenentfernen([](int32_t i) { return linienstillesen(i) >= wandarbeitsstil; });
}

} // namespace

// A slanted line has a wide box: for (0, 0) to (100, 100) the point (90, 10) passes too. Callers
// here therefore use points computed on the line or check separately that the lines coincide.
bool punktauflinie(Punkt p, Punkt a, Punkt b)
{
    if (!imbereich(p) || !imbereich(a) || !imbereich(b))
        return false;
    return p.x >= std::min(a.x, b.x) - 0.001 && p.x <= std::max(a.x, b.x) + 0.001 &&
           p.y >= std::min(a.y, b.y) - 0.001 && p.y <= std::max(a.y, b.y) + 0.001;
}

bool wandanschlusssuchen(uint8_t planteil, int32_t a, int32_t b, int32_t c, Punkt pa, Punkt pb, Punkt pc,
                         int32_t &ha, int32_t &hb, int32_t &hc)
{
    // Without a grid the search needs no running Lauf.
    return anschlusssuchen(nullptr, planteil, a, b, c, pa, pb, pc, ha, hb, hc);
}

void waendeverschneiden(uint8_t planteil)
{
    TGlobal &g = global;
    TObjektspeicher &s = speicher;
    g.wandverschneidungaktiv = 1;
    meldewege().fortschritt->wartecursor(true);
    // Every path gives back the user's layer and attributes.
    const Leihgabe altplanteil(g.aktiverplanteil, planteil);
    const Leihgabe altfolie(g.aktivefolie);
    const Zeichenattributewahren attribute;
    // Set once the selection has been stored, so that a failure before that does not restore one
    // that was not saved.
    bool gemerkt = false;
    try {
        if (s.objektanzahl > 0) {
            auswahlmerken();
            gemerkt = true;
            auswahlaufheben();
            Lauf(planteil).ausfuehren();
            arbeitslinienentfernen();
        }
    } catch (const std::exception &) {
        meldungzeigen(QStringLiteral("Die Wände auf Ebene ") + QString::number(planteil) +
                          QStringLiteral(" konnten nicht komplett verschnitten werden.") + QStringLiteral("\n\r\n\r") +
                          QStringLiteral("Prüfen Sie die Wandverschniedungen auf dieser Ebene auf Fehler."),
                      Meldungsart::Fehler, KnopfOk);
    }
    // Every path: the selection as it was.
    if (gemerkt) {
        // Guarded on its own, so that a failure while restoring does not skip the resets below.
        try {
            auswahlwiederherstellen();
            auswahlauswerten();
        } catch (const std::exception &) {
        }
    }
    meldewege().fortschritt->wartecursor(false);
    if (s.objektanzahl > s.eintraggesamt)
        s.objektanzahl = s.eintraggesamt;
    g.wandverschneidungaktiv = 0;
    g.teilbild = 0;
}

void waendeberechnen()
{
    TGlobal &g = global;
    const TObjektspeicher &s = speicher;
    // Indexed by layer number, so place 0 stays unused. One walk over the drawing serves all
    // layers.
    bool mitwaenden[planteilmaximum + 1] = {};
    for (int32_t i = 1; i <= s.objektanzahl; ++i)
        if (s.objekttyp[i] == typwandlinie && eintraglebt(i)) {
            const uint8_t p = planteillesen(i);
            // Keeps the index within the array whatever layer an entry carries.
            if (p >= 1 && p <= planteilmaximum)
                mitwaenden[p] = true;
        }
    for (int p = 1; p <= planteilmaximum; ++p) {
        if (g.wandaenderung[p] == 1 && mitwaenden[p])
            waendeverschneiden(uint8_t(p));
        // Cleared even for a layer without walls and after a reported failure, so a failed layer
        // is not tried again until its flag is set anew.
        g.wandaenderung[p] = 0;
    }
}
