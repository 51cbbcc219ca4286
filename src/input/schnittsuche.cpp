#include "input/schnittsuche.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <vector>

#include "geometrie/punkt.h"
#include "geometrie/schnitt.h"
#include "geometrie/winkel.h"
#include "input/fangen.h"
#include "kernel/auswahl/hilfslinieclip.h"
#include "kernel/speicher/attributzugriff.h"
#include "kernel/speicher/geometriezugriff.h"
#include "kernel/speicher/global.h"
#include "kernel/speicher/objektspeicher.h"
#include "kernel/speicher/zeichenhilfen.h"

namespace {

// Chord step of the arcs, degrees.
constexpr double sehnenschritt = 0.1;
// Two lines crossing this far (drawing units) beyond the end of one of them
// still give a snap point.
constexpr double linienzugabe = 1.0;
// A crossing this far beyond the ends of a piece still lies on it: the
// rounding of the crossing's computation, which would otherwise lose a
// crossing at the point two chords or edges share.
constexpr double rechentoleranz = 1e-6;

bool schalter(tfangart art) { return zeichenhilfeneinstellungen.fangenbuttonsunten[art] == 1; }
bool linienart(uint8_t typ) { return typ == 1 || typ == 12; }

// Whether the box i lies strictly inside the box a.
bool innerhalb(const Rechteck &i, const Rechteck &a)
{
    return i.xmin > a.xmin && i.xmax < a.xmax && i.ymin > a.ymin && i.ymax < a.ymax;
}

Rechteck fangbox()
{
    return {fang.fangxmin, fang.fangymin, fang.fangxmax, fang.fangymax};
}

struct Strecke
{
    double x1 = 0, y1 = 0, x2 = 0, y2 = 0;
    Rechteck ausdehnung() const
    {
        return {std::min(x1, x2), std::min(y1, y2), std::max(x1, x2), std::max(y1, y2)};
    }
};

// S within the x and y ranges of the piece, each widened by rand.
bool imbereich(double sx, double sy, const Strecke &s, double rand = rechentoleranz)
{
    return sx >= std::min(s.x1, s.x2) - rand && sx <= std::max(s.x1, s.x2) + rand
           && sy >= std::min(s.y1, s.y2) - rand && sy <= std::max(s.y1, s.y2) + rand;
}

Strecke linielesen(int32_t i)
{
    Strecke s;
    linienpunktelesen(i, s.x1, s.y1, s.x2, s.y2);
    hilfslinieclip(i, s.x1, s.y1, s.x2, s.y2);
    return s;
}

struct Bogen
{
    double mx = 0, my = 0, rx = 0, ry = 0;
    float start = 0, ende = 0, dreh = 0;
    double cosdreh = 1, sindreh = 0;

    void punkt(double t, double &x, double &y) const
    {
        const Punkt p = ellipsenpunkt({mx, my}, rx, ry, cosdreh, sindreh, t);
        x = p.x, y = p.y;
    }
    Rechteck ausdehnung() const
    {
        const double ax = dreh == 0.0f ? rx : std::max(rx, ry);
        const double ay = dreh == 0.0f ? ry : std::max(rx, ry);
        return {mx - ax, my - ay, mx + ax, my + ay};
    }
    // Calls sehne(a, b) for each chord of the walk at 0.1 degree from the
    // start: the last point lies at or just past the end angle.
    template <class F> void sehnen(F &&sehne) const
    {
        Strecke s;
        punkt(start, s.x2, s.y2);
        for (double t = start; t < ende;) {
            t += sehnenschritt;
            s.x1 = s.x2;
            s.y1 = s.y2;
            punkt(t, s.x2, s.y2);
            if (!sehne(s))
                return;
        }
    }
};

Bogen bogenlesen(int32_t i)
{
    Bogen b;
    ::bogenlesen(i, b.mx, b.my, b.rx, b.ry, b.start, b.ende, b.dreh);
    b.cosdreh = kosinusberechnen(b.dreh);
    b.sindreh = sinusberechnen(b.dreh);
    return b;
}

// A chord polygon as points, sized for the arc at hand.
void sehnenpolygon(const Bogen &b, std::vector<double> &xs, std::vector<double> &ys)
{
    xs.clear();
    ys.clear();
    double x, y;
    b.punkt(b.start, x, y);
    xs.push_back(x);
    ys.push_back(y);
    b.sehnen([&](const Strecke &s) {
        xs.push_back(s.x2);
        ys.push_back(s.y2);
        return true;
    });
}

Strecke stueck(const std::vector<double> &xs, const std::vector<double> &ys, size_t k)
{
    return {xs[k], ys[k], xs[k + 1], ys[k + 1]};
}

// One search's pointer, result and abort test.
struct Schnittlauf
{
    double &snapx, &snapy;
    double cx, cy;
    Fangabbruch abbruch;

    void annehmen(double sx, double sy)
    {
        const double d = std::hypot(sx - cx, sy - cy);
        if (!(d < fang.fangabstand && d < fang.fangweite))
            return;
        fang.fangabstand = d;
        const double zoom = global.zoomfaktor;
        snapx = (sx - speicher.ursprungx) / zoom;
        snapy = (sy - speicher.ursprungy) / zoom;
    }
    // The crossing of the carrying lines of a and b, offered when it lies
    // within both pieces (a widened by randa, b by randb).
    void kreuzen(const Strecke &a, const Strecke &b, double randa = rechentoleranz, double randb = rechentoleranz)
    {
        Punkt s;
        if (schnittpunktberechnen({a.x1, a.y1}, {a.x2, a.y2}, {b.x1, b.y1}, {b.x2, b.y2}, s)
            && imbereich(s.x, s.y, a, randa) && imbereich(s.x, s.y, b, randb))
            annehmen(s.x, s.y);
    }
};

// Scratch of the searches: kept for its memory, sized by what each pair needs.
struct Puffer
{
    std::vector<double> x1, y1, x2, y2;
    std::vector<int32_t> kandidaten;
    std::vector<uint8_t> sehneimfeld;
};
Puffer puffer;

// --- Lines and arcs --------------------------------------------------------

void linieundbogen(Schnittlauf &l, const Strecke &linie, const Bogen &b)
{
    const Rechteck ab = b.ausdehnung();
    if (!ab.beruehrt(fangbox()) || !ab.beruehrt(linie.ausdehnung()))
        return;
    b.sehnen([&](const Strecke &s) {
        l.kreuzen(linie, s);
        return true;
    });
}

void bogenundbogen(Schnittlauf &l, const Bogen &a, const Rechteck &aa, const Bogen &b)
{
    const Rechteck ab = b.ausdehnung();
    if (!ab.beruehrt(fangbox()) || !ab.beruehrt(aa))
        return;
    constexpr double eps = 1e-6;
    const bool kreise = std::fabs(a.rx - a.ry) < eps && std::fabs(b.rx - b.ry) < eps;
    if (kreise && std::fabs(a.mx - b.mx) < eps && std::fabs(a.my - b.my) < eps)
        return;
    if (a.dreh == 0.0f && b.dreh == 0.0f && (innerhalb(aa, ab) || innerhalb(ab, aa)))
        return;
    sehnenpolygon(b, puffer.x2, puffer.y2);
    const size_t m = puffer.x2.size() - 1;
    puffer.sehneimfeld.assign(m, 2); // 2: not decided yet
    for (size_t k = 0; k + 1 < puffer.x1.size(); ++k) {
        const Strecke sa = stueck(puffer.x1, puffer.y1, k);
        if (!fangbereichsehnepruefen(sa.x1, sa.y1, sa.x2, sa.y2))
            continue;
        for (size_t j = 0; j < m; ++j) {
            const Strecke sb = stueck(puffer.x2, puffer.y2, j);
            uint8_t &imfeld = puffer.sehneimfeld[j];
            if (imfeld == 2)
                imfeld = fangbereichsehnepruefen(sb.x1, sb.y1, sb.x2, sb.y2) ? 1 : 0;
            if (imfeld == 1)
                l.kreuzen(sa, sb);
        }
    }
}

// --- Polygon edges ---------------------------------------------------------

void polygonlesen(int32_t i, std::vector<double> &xs, std::vector<double> &ys)
{
    uint16_t anzahl = 0;
    fangpolygonlesen(i, anzahl);
    xs.assign(anzahl, 0.0);
    ys.assign(anzahl, 0.0);
    for (int32_t k = 0; k < anzahl; ++k) {
        xs[k] = geometriezugriff.punktex2[k + 1];
        ys[k] = geometriezugriff.punktey2[k + 1];
    }
}

// A crossing of a line with a polygon edge: within the line, then pulled onto
// an axis-parallel edge that it misses by rounding only, then within the edge.
void linieundkante(Schnittlauf &l, const Strecke &linie, const Strecke &kante)
{
    Punkt s;
    if (!schnittpunktberechnen({kante.x1, kante.y1}, {kante.x2, kante.y2}, {linie.x1, linie.y1}, {linie.x2, linie.y2},
                               s)
        || !imbereich(s.x, s.y, linie))
        return;
    constexpr double nah = 0.0001;
    if (kante.x1 == kante.x2 && std::fabs(s.x - kante.x1) < nah)
        s.x = kante.x1;
    if (kante.y1 == kante.y2 && std::fabs(s.y - kante.y1) < nah)
        s.y = kante.y1;
    if (imbereich(s.x, s.y, kante))
        l.annehmen(s.x, s.y);
}

void linieundpolygon(Schnittlauf &l, const Strecke &linie, const std::vector<double> &xs,
                     const std::vector<double> &ys)
{
    for (size_t k = 0; k + 1 < xs.size(); ++k)
        linieundkante(l, linie, stueck(xs, ys, k));
}

bool polygonkandidat(int32_t i)
{
    Rechteck a{1e9, 1e9, -1e9, -1e9};
    punktlistebearbeiten(i, [&](double x, double y) {
        a.xmin = std::min(a.xmin, x);
        a.ymin = std::min(a.ymin, y);
        a.xmax = std::max(a.xmax, x);
        a.ymax = std::max(a.ymax, y);
    });
    return a.beruehrt(fangbox());
}

// Whether entry i is a line or polygon of the polygon search near the
// pointer. A line's answer is the engine's candidate byte, which asked the
// same (snappable, touching the capture box) but left out the selection
// while it is dragged (tool 119): only then is the line asked again.
bool polygonsuchkandidat(int32_t i, bool &polygongesehen)
{
    const uint8_t typ = speicher.objekttyp[i];
    if (linienart(typ)) {
        if (fangkandidatlesen(i) == 1)
            return true;
        if (!(global.funktion == 119 && speicher.objektmarkiert[i] == 1) || !fangbarkeitpruefen(i))
            return false;
        const Strecke s = linielesen(i);
        return s.ausdehnung().beruehrt(fangbox());
    }
    if (typ != 3 || !fangbarkeitpruefen(i) || !polygonkandidat(i))
        return false;
    polygongesehen = true;
    return true;
}

} // namespace

bool fangbereichsehnepruefen(double x1, double y1, double x2, double y2)
{
    const double xmin = fang.fangxmin, xmax = fang.fangxmax, ymin = fang.fangymin, ymax = fang.fangymax;
    if ((x1 > xmax && x2 > xmax) || (x1 < xmin && x2 < xmin) || (y1 < ymin && y2 < ymin)
        || (y1 > ymax && y2 > ymax))
        return false;
    if (x1 == x2 || y1 == y2)
        return true;
    const double m = (y2 - y1) / (x2 - x1);
    const double b = y1 - m * x1;
    const double oben = (ymin - b) / m;
    if (xmin < oben && oben < xmax)
        return true;
    const double seite = m >= 0 ? m * xmin + b : m * xmax + b;
    return ymin < seite && seite < ymax;
}

Fangabbruch::Fangabbruch(int64_t grenzms) : start_(fangzeit()), grenze_(grenzms) {}

bool Fangabbruch::abbrechen()
{
    if (beendet_)
        return true;
    if (++zaehler_ % 16 != 0)
        return false;
    const int64_t jetzt = fangzeit();
    if (jetzt - start_ <= grenze_)
        return false;
    const QPoint zeiger = fangzeiger();
    fang.fangmausx = zeiger.x();
    fang.fangmausy = zeiger.y();
    const int64_t r = global.fangradius;
    if (std::llabs(int64_t(fang.fangmausx) - fang.fangmausstartx) > r
        || std::llabs(int64_t(fang.fangmausy) - fang.fangmausstarty) > r) {
        beendet_ = true;
        return true;
    }
    start_ = jetzt;
    return false;
}

void schnittpunktsuchen(double &snapx, double &snapy, double cx, double cy)
{
    const bool linien = schalter(fanglinienschnitt);
    const bool linienkreise = schalter(fanglinienkreisschnitt);
    const bool kreise = schalter(fangkreisschnitt);
    Schnittlauf l{snapx, snapy, cx, cy, Fangabbruch(5)};
    const Rechteck box = fangbox();
    const std::vector<int32_t> &kandidaten = fangkandidaten();
    const int32_t letzter = speicher.objektanzahl;

    for (size_t a = 0; a < kandidaten.size(); ++a) {
        const int32_t i = kandidaten[a];
        if (i >= letzter || fangkandidatlesen(i) != 1)
            continue;
        const uint8_t typ = speicher.objekttyp[i];
        const bool istlinie = linienart(typ) && (linien || linienkreise);
        const bool istbogen = typ == 2 && (linienkreise || kreise);
        if (!istlinie && !istbogen)
            continue;
        if (l.abbruch.abbrechen())
            return;
        Strecke linie;
        Bogen bogen;
        Rechteck ausdehnung;
        if (istlinie) {
            linie = linielesen(i);
            ausdehnung = linie.ausdehnung();
        } else {
            bogen = bogenlesen(i);
            if (l.abbruch.abbrechen())
                return;
            if (!fangbereichbogenpruefen(bogen.mx, bogen.my, bogen.rx, bogen.ry, cx, cy)) {
                fangkandidatsetzen(i, 0);
                continue;
            }
            ausdehnung = bogen.ausdehnung();
            sehnenpolygon(bogen, puffer.x1, puffer.y1);
        }
        if (!ausdehnung.beruehrt(box))
            continue;
        const bool mehrsehnen = !istlinie && puffer.x1.size() > 2;

        for (size_t b = a + 1; b < kandidaten.size(); ++b) {
            const int32_t j = kandidaten[b];
            if (speicher.objektfangkandidat[j] != 1)
                continue;
            const uint8_t typj = speicher.objekttyp[j];
            if (istlinie && linienart(typj) && linien) {
                l.kreuzen(linie, linielesen(j), linienzugabe, linienzugabe);
            } else if (istlinie && typj == 2 && linienkreise) {
                linieundbogen(l, linie, bogenlesen(j));
            } else if (mehrsehnen && linienart(typj) && linienkreise) {
                const Strecke lj = linielesen(j);
                const Rechteck aj = lj.ausdehnung();
                if (!aj.beruehrt(box) || !aj.beruehrt(ausdehnung))
                    continue;
                for (size_t k = 0; k + 1 < puffer.x1.size(); ++k) {
                    const Strecke s = stueck(puffer.x1, puffer.y1, k);
                    if (fangbereichsehnepruefen(s.x1, s.y1, s.x2, s.y2))
                        l.kreuzen(s, lj);
                }
            } else if (mehrsehnen && typj == 2 && kreise) {
                bogenundbogen(l, bogen, ausdehnung, bogenlesen(j));
            }
        }
    }
}

void polygonschnittsuchen(double &snapx, double &snapy, double cx, double cy)
{
    const bool linien = schalter(fanglinienschnitt);
    const bool linienpolygone = schalter(fanglinienpolygonschnitt);
    const bool polygone = schalter(fangpolygonschnitt);
    Schnittlauf l{snapx, snapy, cx, cy, Fangabbruch(10)};

    std::vector<int32_t> &kandidaten = puffer.kandidaten;
    kandidaten.clear();
    bool polygongesehen = false;
    const int32_t n = speicher.objektanzahl;
    for (int32_t i = 1; i <= n; ++i)
        speicher.objektfangfenster[i] = 0;
    auto aufnehmen = [&](int32_t i) {
        if (polygonsuchkandidat(i, polygongesehen)) {
            speicher.objektfangfenster[i] = 1;
            kandidaten.push_back(i);
        }
    };
    // Every entry that can take part passed the engine's candidate pass,
    // except the lines of a dragged selection: only then is every entry asked.
    if (global.funktion == 119) {
        for (int32_t i = 1; i <= n; ++i) {
            if (l.abbruch.abbrechen())
                return;
            aufnehmen(i);
        }
    } else {
        for (const int32_t i : fangkandidaten()) {
            if (l.abbruch.abbrechen())
                return;
            aufnehmen(i);
        }
    }
    if (!polygongesehen)
        return;

    // Whether a polygon of line style s takes part with a line, or with
    // another polygon of line style t: outlined ones count as lines, filled
    // ones (style below 0) under the polygon switches.
    auto mitlinie = [&](int16_t s) { return s < 0 ? linienpolygone : linien; };
    auto mitpolygon = [&](int16_t s, int16_t t) {
        if (s < 0 && t < 0)
            return polygone;
        if (s >= 0 && t >= 0)
            return linien;
        return linienpolygone;
    };

    for (size_t a = 0; a < kandidaten.size(); ++a) {
        const int32_t i = kandidaten[a];
        if (i >= n)
            break;
        if (l.abbruch.abbrechen())
            return;
        const bool istlinie = linienart(speicher.objekttyp[i]);
        const int16_t si = linienstillesen(i);
        if (istlinie ? !(linienpolygone || linien)
                     : !(si < 0 ? (linienpolygone || polygone) : (linien || linienpolygone)))
            continue;
        Strecke linie;
        if (istlinie)
            linie = linielesen(i);
        else
            polygonlesen(i, puffer.x1, puffer.y1);
        const bool mehrkanten = !istlinie && puffer.x1.size() > 2;

        for (size_t b = a + 1; b < kandidaten.size(); ++b) {
            if (l.abbruch.abbrechen())
                return;
            const int32_t j = kandidaten[b];
            const bool jlinie = linienart(speicher.objekttyp[j]);
            const int16_t sj = linienstillesen(j);
            if (istlinie && !jlinie) {
                if (mitlinie(sj)) {
                    polygonlesen(j, puffer.x2, puffer.y2);
                    linieundpolygon(l, linie, puffer.x2, puffer.y2);
                }
            } else if (mehrkanten && jlinie) {
                if (mitlinie(si))
                    linieundpolygon(l, linielesen(j), puffer.x1, puffer.y1);
            } else if (mehrkanten && !jlinie && mitpolygon(si, sj)) {
                polygonlesen(j, puffer.x2, puffer.y2);
                for (size_t k = 0; k + 1 < puffer.x1.size(); ++k) {
                    const Strecke ka = stueck(puffer.x1, puffer.y1, k);
                    for (size_t m = 0; m + 1 < puffer.x2.size(); ++m)
                        l.kreuzen(ka, stueck(puffer.x2, puffer.y2, m));
                }
            }
        }
    }
}
