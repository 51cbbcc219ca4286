/*
 * Turns a segment with a pen number and a style number into drawing calls on a canvas.
 * linieausgeben is the way in for lines: it rejects non-finite coordinates, cuts the segment to a
 * coordinate box, sets colour and width, and hands over by kind of style to a plain stroke, an
 * auxiliary line, the dash engine, the step engine or the freehand handler. Both pattern engines
 * walk the path by distance from its start and use the length cut off beforehand to keep the
 * pattern in phase. linienendenzeichnen works apart from this and adds the end symbols. Scales,
 * pen widths and pattern tables are read from shared global objects, so these must be set up
 * before drawing.
 */
#include "render/linienmaler.h"

#include <algorithm>
#include <cmath>
#include <initializer_list>
#include <numbers>
#include <vector>

#include "kernel/konstruktion/geometrie.h"
#include "kernel/speicher/global.h"
#include "kernel/speicher/objektfarben.h"
#include "platform/leinwand.h"
#include "platform/runden.h"
#include "render/bildaufbau.h"
#include "kernel/auswahl/darstellbarkeit.h"
#include "kernel/speicher/meldewege.h"
#include "styles/linienstile.h"
#include "platform/zustandsanmeldung.h"

TLinienmaler linienmaler;
// Must stay below linienmaler: objects in one source file are initialised in order of definition,
// so the registration receives an object that already exists.
static const Zustandsanmeldung linienmaleranmeldung(linienmaler);

namespace {

QPoint pixelpunkt(double x, double y)
{
    return QPoint(pixelrunden(x), pixelrunden(y));
}

bool endlich(std::initializer_list<double> werte)
{
    return std::all_of(werte.begin(), werte.end(), [](double w) { return std::isfinite(w); });
}

// Pen number as the tables are indexed: a pen outside them is drawn as pen 0.
int stiftnummer(int16_t stift)
{
    return stift < 0 || stift > stiftpixelmaximum ? 0 : stift;
}

// The index is not checked here; both callers pass the pen through stiftnummer first.
int32_t stiftpixel(int stift)
{
    return bildaufbau.stiftpixelbreiten[stift];
}

// Direction of P1 -> P2 in degrees, counter-clockwise on the screen (y down),
// 0 <= a < 360; coincident points give 0.
float richtung(double x1, double y1, double x2, double y2)
{
    const double dx = x2 - x1;
    // Start minus end, because y grows downwards: from (0,0) to (0,-10) dy is 10 and the result is
    // 90 degrees.
    const double dy = y1 - y2;
    if (dx == 0.0 && dy == 0.0)
        return 0.0f;
    double a = std::atan2(dy, dx) * 180.0 / std::numbers::pi;
    if (a < 0.0)
        a += 360.0;
    // The range is checked again after narrowing: a tiny negative angle becomes something like
    // 359.999999999, which as a float rounds to 360 and would break the promise that the result
    // stays below 360.
    const float f = static_cast<float>(a);
    return f >= 360.0f ? 0.0f : f;
}

// Cuts the segment to the coordinate box (Liang-Barsky); false when nothing is
// left. vorlauf is the length cut off before the start, so that a pattern can
// keep the phase it has on the whole segment.
bool segmentbegrenzen(double &x1, double &y1, double &x2, double &y2, double &vorlauf)
{
    const double g = linienkoordinatengrenze;
    vorlauf = 0.0;
    // The usual case: the segment lies in the box, keeps its exact end points and has no phase to
    // carry.
    if (std::fabs(x1) <= g && std::fabs(y1) <= g && std::fabs(x2) <= g && std::fabs(y2) <= g)
        return true;
    const double dx = x2 - x1;
    const double dy = y2 - y1;
    double t0 = 0.0, t1 = 1.0;
    // One entry per side of the box. A negative p means the segment enters across that side and
    // can raise t0, a positive one means it leaves and can lower t1. With y = 0 and x running from
    // -3g to g, the left side gives r = -2g / -4g = 0.5, so the start moves to -g and vorlauf
    // becomes 2g.
    const double p[4] = {-dx, dx, -dy, dy};
    const double q[4] = {x1 + g, g - x1, y1 + g, g - y1};
    for (int i = 0; i < 4; ++i) {
        // Parallel to this side: there is no crossing to compute, and a negative q means the whole
        // segment lies outside it.
        if (p[i] == 0.0) {
            if (q[i] < 0.0)
                return false;
            continue;
        }
        const double r = q[i] / p[i];
        if (p[i] < 0.0)
            t0 = std::max(t0, r);
        else
            t1 = std::min(t1, r);
        if (t0 > t1)
            return false;
    }
    const double ax = x1 + t0 * dx, ay = y1 + t0 * dy;
    const double bx = x1 + t1 * dx, by = y1 + t1 * dy;
    vorlauf = std::hypot(ax - x1, ay - y1);
    // An overflowing length would turn the fmod in the pattern engines into NaN, so the phase
    // starts at 0 instead.
    if (!std::isfinite(vorlauf))
        vorlauf = 0.0;
    // The end points are written only here, so a caller that gets false still has its original
    // coordinates.
    x1 = ax, y1 = ay, x2 = bx, y2 = by;
    return true;
}

// The part [von, bis] of the path P + p·u, 0 <= p <= laenge, that comes within
// rand pixels of the canvas; false when none does.
bool sichtbereich(const Leinwand &leinwand, double px, double py, double ux, double uy, double laenge,
                  double rand, double &von, double &bis)
{
    // Expects (ux, uy) to be a unit vector, so that von and bis are distances in pixels. With a
    // width of 800, rand 3, a start at x = -100 and a path running right for 1000, the x axis
    // gives von = 97 and bis = 903.
    const QSize g = leinwand.groesse();
    const double grenzen[4] = {-rand, g.width() + rand, -rand, g.height() + rand};
    von = 0.0;
    bis = laenge;
    const double start[2] = {px, py};
    const double richtung[2] = {ux, uy};
    for (int achse = 0; achse < 2; ++achse) {
        const double lo = grenzen[2 * achse], hi = grenzen[2 * achse + 1];
        const double s = start[achse], d = richtung[achse];
        // Practically parallel to this pair of edges: dividing by d would blow up, so only the
        // position of the start decides.
        if (std::fabs(d) < 1e-12) {
            if (s < lo || s > hi)
                return false;
            continue;
        }
        double a = (lo - s) / d, b = (hi - s) / d;
        if (a > b)
            std::swap(a, b);
        von = std::max(von, a);
        bis = std::min(bis, b);
    }
    return von <= bis;
}

void strich(Leinwand &leinwand, QPoint a, QPoint b)
{
    leinwand.bewegezu(a.x(), a.y());
    leinwand.liniezu(b.x(), b.y());
}

// The list must hold at least one point, since the first is read before the loop tests for the
// end.
void zug(Leinwand &leinwand, std::initializer_list<QPoint> punkte)
{
    auto it = punkte.begin();
    leinwand.bewegezu(it->x(), it->y());
    for (++it; it != punkte.end(); ++it)
        leinwand.liniezu(it->x(), it->y());
}

// Changes the pen only when the width differs, so callers can ask for a width before each stroke
// without setting the same one again.
void stiftbreitesetzen(Leinwand &leinwand, int32_t breite)
{
    if (leinwand.stift().breite != breite)
        leinwand.stiftbreitesetzen(breite);
}

// ---------------------------------------------------------------- scale-true pens

// A pen above 100: the outline of a band of width w along the segment.
void bandzeichnen(Leinwand &leinwand, double x1, double y1, double x2, double y2, int32_t breite)
{
    const double h = static_cast<double>(runden(breite * 0.5));
    const float alpha = richtung(x1, y1, x2, y2);
    double c, s;
    kosinussinus(alpha, c, s);
    // The path runs along (c, -s) on the screen, so (s, c) is at right angles to it. For a segment
    // running right this puts a and b below the line, cc and d above it.
    const QPoint a = pixelpunkt(x1 + h * s, y1 + h * c);
    const QPoint b = pixelpunkt(x2 + h * s, y2 + h * c);
    const QPoint cc = pixelpunkt(x1 - h * s, y1 - h * c);
    const QPoint d = pixelpunkt(x2 - h * s, y2 - h * c);
    stiftbreitesetzen(leinwand, 1);
    // The corners go round the band: along one side, across, back along the other. Swapping d and
    // cc would make the outline cross itself.
    const QPoint umriss[5] = {a, b, d, cc, a};
    leinwand.linienzug(umriss);
}

// ---------------------------------------------------------------- point symbols

void punktsymbolzeichnen(Leinwand &leinwand, int32_t x, int32_t y, int32_t breite, int16_t stil)
{
    // Two globals steer the symbol: pfeilanfang sets the size, pfeilende the form. The base size
    // is twice the pen width and at least 2, with auxiliary styles 50 to 69 counting as width 1. A
    // pen width of 3 gives s = 6, and pfeilanfang 24 makes that 18.
    const bool hilfslinie = stil >= 50 && stil <= 69;
    const int32_t basis = hilfslinie ? 1 : breite;
    int32_t s = std::max<int32_t>(2, pixelrunden(2.0 * basis));
    switch (global.pfeilanfang) {
    case 22: s = pixelrunden(1.5 * s); break;
    case 23: s = 2 * s; break;
    case 24: s = 3 * s; break;
    case 25: s = 4 * s; break;
    default: break;
    }
    // With a one-pixel pen the crosses draw each arm a second time in the opposite direction, so
    // the end point of one pass is the start point of the other.
    const bool doppelt = leinwand.stift().breite == 1;
    auto kreuzschraeg = [&](int32_t d) {
        strich(leinwand, {x - d, y - d}, {x + d, y + d});
        strich(leinwand, {x + d, y - d}, {x - d, y + d});
        if (doppelt) {
            strich(leinwand, {x + d, y + d}, {x - d, y - d});
            strich(leinwand, {x - d, y + d}, {x + d, y - d});
        }
    };
    auto kreuzgerade = [&](int32_t d) {
        strich(leinwand, {x, y - d}, {x, y + d});
        strich(leinwand, {x - d, y}, {x + d, y});
        if (doppelt) {
            strich(leinwand, {x, y + d}, {x, y - d});
            strich(leinwand, {x + d, y}, {x - d, y});
        }
    };
    auto quadrat = [&] {
        const QPoint umriss[5] = {{x - s, y - s}, {x + s, y - s}, {x + s, y + s}, {x - s, y + s}, {x - s, y - s}};
        leinwand.linienzug(umriss);
    };
    auto kreis = [&] { leinwand.ellipse(x - s, y - s, x + s + 1, y + s + 1); };

    const uint8_t form = global.pfeilende;
    switch (form) {
    case 21:
        // A dot is a line of no length, which needs a pen at least 2 wide here. The wider pen
        // stays selected; linieausgeben sets the width anew for its next line.
        stiftbreitesetzen(leinwand, std::max<int32_t>(2, leinwand.stift().breite));
        leinwand.bewegezu(x, y);
        leinwand.liniezu(x, y);
        return;
    case 22: quadrat(); return;
    case 23: kreis(); return;
    case 24: kreuzschraeg(s); return;
    case 25: kreuzgerade(s); return;
    // The cross is larger than the frame, so its arms stick out: with s = 6 the diagonal arms
    // reach 9 and the straight ones of form 27 reach 12.
    case 26: quadrat(); kreuzschraeg(pixelrunden(1.5 * s)); return;
    case 27: quadrat(); kreuzgerade(2 * s); return;
    case 28: kreis(); kreuzschraeg(pixelrunden(1.5 * s)); return;
    case 29: kreis(); kreuzgerade(2 * s); return;
    default: break;
    }
    if (form < 30 || form > 35)
        return;

    // Bearings: hinge, then the base with nine hatch ticks.
    leinwand.ellipse(pixelrunden(x - s / 4.0), pixelrunden(y - s / 4.0), pixelrunden(x + s / 4.0 + 1), pixelrunden(y + s / 4.0 + 1));
    // S is half the base, t the length of a tick, u the gap to a second base line and q the tick
    // spacing. With s = 6 these are 12, 4, 3 and 3, so the nine ticks start at x - 12, x - 9 and
    // so on up to x + 12.
    const int32_t S = 2 * s;
    const int32_t t = pixelrunden(S / 3.0);
    const int32_t u = pixelrunden(S / 4.0);
    const double q = 2.0 * S / 8.0;
    auto dreieckunten = [&] {
        strich(leinwand, {x, y}, {x - S, y + S});
        strich(leinwand, {x, y}, {x + S, y + S});
        strich(leinwand, {x - S, y + S}, {x + S, y + S});
    };
    // Ticks down-left from (p, ybasis), p running along x.
    auto strichewaagerecht = [&](int32_t ybasis) {
        for (int k = 0; k <= 8; ++k) {
            // The position stays a double and is rounded per tick, so rounding errors don't add up
            // and the last tick lands on the end of the base.
            const double p = (x - S) + k * q;
            strich(leinwand, {pixelrunden(p), ybasis}, {pixelrunden(p - t), ybasis + t});
        }
    };
    // Ticks right-down from (xbasis, p), p running up along y.
    auto strichesenkrecht = [&](int32_t xbasis) {
        for (int k = 0; k <= 8; ++k) {
            const double p = (y + S) - k * q;
            strich(leinwand, {xbasis, pixelrunden(p)}, {xbasis + t, pixelrunden(p + t)});
        }
    };
    // Forms 30 and 33 hatch from their single base line. The other four have a second line u
    // further out, and the hatching has to start from that one.
    switch (form) {
    case 30:
        dreieckunten();
        strichewaagerecht(y + S);
        break;
    case 31:
        dreieckunten();
        strich(leinwand, {x - S, y + S + u}, {x + S, y + S + u});
        strichewaagerecht(y + S + u);
        break;
    case 32:
        strich(leinwand, {x, y}, {x + S, y - S});
        strich(leinwand, {x, y}, {x + S, y + S});
        strich(leinwand, {x + S, y - S}, {x + S, y + S});
        strich(leinwand, {x + S + u, y - S}, {x + S + u, y + S});
        strichesenkrecht(x + S + u);
        break;
    case 33:
        strich(leinwand, {x - S, y}, {x + S, y});
        strichewaagerecht(y);
        break;
    case 34:
        strich(leinwand, {x - S, y}, {x + S, y});
        strich(leinwand, {x - S, y + u}, {x + S, y + u});
        strichewaagerecht(y + u);
        break;
    case 35:
        strich(leinwand, {x, y - S}, {x, y + S});
        strich(leinwand, {x + u, y - S}, {x + u, y + S});
        strichesenkrecht(x + u);
        break;
    default:
        break;
    }
}

// ---------------------------------------------------------------- auxiliary lines

void hilfsliniezeichnen(Leinwand &leinwand, QPoint p1, QPoint p2, int16_t stil)
{
    // Sets the pen style from the last digit of stil, draws, then puts back a full brush and a
    // solid pen.
    hilfslinienstilsetzen(leinwand, stil);
    leinwand.pinselstilsetzen(Pinselstil::leer);
    leinwand.stiftmodussetzen(Stiftmodus::kopieren);
    const QPoint linie[2] = {p1, p2};
    leinwand.linienzug(linie);
    leinwand.pinselstilsetzen(Pinselstil::voll);
    // linieausgeben sets colour and width but not the pen style, so without this reset the next
    // solid line would come out dashed.
    leinwand.stiftstilsetzen(Stiftstil::durchgezogen);
}

// ---------------------------------------------------------------- dash engine

void strichezeichnen(Leinwand &leinwand, int16_t stift, int32_t x1, int32_t y1, int32_t x2, int32_t y2,
                     int16_t stil, uint32_t farbe, int32_t breite, double vorlauf)
{
    const int slot = strichtabellenindex(stil);
    // An unset picture scale is seeded from the zoom factor and kept: later segments use the
    // stored value even if the zoom factor changes.
    if (bildaufbau.bildmassstab == 0.0)
        bildaufbau.bildmassstab = global.zoomfaktor;
    double b = global.stiftbreiten[stiftnummer(stift)];
    // Written as a negation so that NaN also ends up at 0.1.
    if (!(b >= 0.15))
        b = 0.1;
    // Table lengths are divided by teiler to give pixels. Slots up to 9 grow with the pen: a
    // length of 10 at scale 0.25 with b = 0.5 gives teiler 0.5 and 20 pixels. Higher slots ignore
    // the pen, and the same length gives 40.
    double teiler = slot <= 9 ? bildaufbau.bildmassstab / b : bildaufbau.bildmassstab;
    if (stift == vorschaustiftstreifenmaler || stift == vorschaustiftbildmaler)
        teiler = 0.33;
    // Comes last because it overrides the scale and the preview pens: table lengths then count
    // directly as pixels.
    if (linienmaler.schraffurvorschau == 1)
        teiler = 1.0;

    const QPoint linie[2] = {{x1, y1}, {x2, y2}};
    // Two colours: the second colour underneath shows through the gaps.
    if (objektfarben.ausgabezweifarbig == 1) {
        leinwand.stiftfarbesetzen(objektfarben.ausgabezweitfarbe);
        leinwand.linienzug(linie);
        leinwand.stiftfarbesetzen(farbe);
        // The request holds for one segment; whoever wants two colours must set the flag again
        // before the next one.
        objektfarben.ausgabezweifarbig = 0;
    }

    const int n = strichsegmente(slot);
    // Counted from 1 like the style table; entry 0 stays unused.
    std::array<double, strichsegmentanzahl + 1> laengen{};
    double laengste = 0.0;
    for (int i = 1; i <= n; ++i) {
        double l = linienstile.strichlaengen[slot][i] / teiler;
        if (!(l >= 0.0)) // negative or not a number: no length
            l = 0.0;
        laengen[i] = l;
        laengste = std::max(laengste, l);
    }
    // Too fine to see (or no usable scale): a plain line.
    if (n == 0 || laengste < 1.5 || !(teiler > 0.0) || !std::isfinite(teiler)) {
        leinwand.linienzug(linie);
        return;
    }

    const double dx = x1 - x2, dy = y1 - y2;
    // Rounded to whole pixels, so the length can differ slightly from the true distance. That is
    // why a dash running past it is ended at (x2, y2) itself and not at a computed point.
    const double laenge = static_cast<double>(runden(100.0 * std::sqrt((dx / 100.0) * (dx / 100.0) +
                                                                       (dy / 100.0) * (dy / 100.0))));
    double c, s;
    kosinussinus(richtung(x1, y1, x2, y2), c, s);
    const double ux = c, uy = -s;

    double von, bis;
    // The margin keeps a wide line whose centre lies just off the canvas but whose edge still
    // reaches into it.
    if (!sichtbereich(leinwand, x1, y1, ux, uy, laenge, breite + 2.0, von, bis))
        return;

    double p = 0.0;
    // Dashes wholly before the canvas are skipped by whole periods (two
    // passes when the count is odd, so the pen starts down again). The
    // pattern began vorlauf before the start, where the segment was cut.
    double periode = 0.0;
    for (int i = 1; i <= n; ++i)
        periode += laengen[i];
    // The pen state carries over from pass to pass. With lengths 4, 2, 1 the first pass is dash,
    // gap, dash and the second gap, dash, gap, so the pattern repeats after 14 and not after 7.
    if (n % 2 == 1)
        periode *= 2.0;
    if (std::isfinite(periode) && periode > 0.0) {
        // With a period of 10 and vorlauf 23, p starts at -3: the segment begins 3 into the
        // pattern. If von is 57, five periods are skipped and p becomes 47, which leaves at least
        // one whole period before the visible part.
        p = -std::fmod(vorlauf, periode);
        if (von - p > 2.0 * periode)
            p += std::floor((von - p) / periode - 1.0) * periode;
    }

    // Static so that the memory is reused from segment to segment. This makes the function
    // non-reentrant: two threads must not run it at the same time.
    static std::vector<QPoint> punkte;
    static std::vector<int32_t> anzahlen;
    punkte.clear();
    anzahlen.clear();
    auto punktbei = [&](double q) { return pixelpunkt(x1 + q * ux, y1 + q * uy); };
    // From the third point on, a point equal to the one before moves one pixel on.
    auto hinzufuegen = [&](QPoint punkt, double q) {
        // A dash of length 0 gives two equal points; its end is then taken one further along the
        // path. The first dash is exempt, as only one point is stored when its end is added.
        if (punkte.size() >= 2 && punkt == punkte.back())
            punkt = punktbei(q + 1.0);
        punkte.push_back(punkt);
    };

    bool unten = true;
    bool ende = !(p < laenge);
    // A full pass adds every table length to p, and at least one of them is 1.5 or more, so p
    // grows and the loop ends.
    while (!ende) {
        for (int i = 1; i <= n; ++i) {
            if (unten) {
                // Room for both ends is checked before a dash is begun, so each entry in anzahlen
                // matches exactly two stored points.
                if (punkte.size() + 2 > static_cast<std::size_t>(strichpuffergroesse)) {
                    ende = true; // the buffer is full: the rest of the segment stays empty
                    break;
                }
                hinzufuegen(punktbei(std::max(p, 0.0)), p);
                p += laengen[i];
                if (p > laenge) {
                    hinzufuegen(QPoint(x2, y2), laenge);
                    anzahlen.push_back(2);
                    ende = true;
                    break;
                }
                hinzufuegen(punktbei(p), p);
                anzahlen.push_back(2);
                unten = false;
                if (p > bis) {
                    ende = true; // the rest lies beyond the canvas
                    break;
                }
            } else {
                p += laengen[i];
                if (p > laenge) {
                    ende = true;
                    break;
                }
                unten = true;
            }
        }
        // Stops when a gap or dash ends exactly on the end point; another pass would begin a dash
        // there.
        if (!(p < laenge))
            ende = true;
    }
    // All dashes go out in one call, with punkte holding the points and anzahlen the number of
    // points for each dash.
    if (!anzahlen.empty())
        leinwand.linienzuege(punkte, anzahlen);
}

// ---------------------------------------------------------------- step engine

void musterzeichnen(Leinwand &leinwand, int16_t stift, int32_t x1, int32_t y1, int32_t x2, int32_t y2,
                    int16_t stil, uint32_t farbe, int32_t breite, double vorlauf)
{
    // Styles 12 to 31 use the full table as their period. In other styles a code with bit 8000
    // closes the pattern: in position 4 it leaves a period of 3 steps.
    const bool komplex = stil >= 12 && stil <= 31;
    std::array<uint16_t, strichsegmentanzahl + 1> codes{};
    for (int k = 1; k <= strichsegmentanzahl; ++k)
        codes[k] = musterschrittcode(stil, k);

    // Steps per period; a pattern with nothing to draw draws nothing.
    int zyklus = strichsegmentanzahl;
    bool endcode = false;
    if (komplex) {
        if (std::all_of(codes.begin() + 1, codes.end(), [](uint16_t c) { return c == 0; }))
            return;
    } else {
        for (int k = 1; k <= strichsegmentanzahl; ++k)
            if (codes[k] & 0x8000) {
                zyklus = k - 1;
                endcode = true;
                break;
            }
        // This exit also protects the loop below: an end code in position 1 would set k back to 1
        // again and again without moving p.
        if (zyklus == 0)
            return;
    }

    // Half the length of a step: the steps are 2m long and are placed by their centres.
    const float m = musterschritteinheit(stift, stil, breite);
    const double dx = x1 - x2, dy = y1 - y2;
    const double laenge = static_cast<double>(runden(100.0 * std::sqrt((dx / 100.0) * (dx / 100.0) +
                                                                       (dy / 100.0) * (dy / 100.0))));
    const float alpha = richtung(x1, y1, x2, y2);
    double c, s;
    kosinussinus(alpha, c, s);
    const double ux = c, uy = -s;

    double von, bis;
    // The margin is wider than for dashes because symbols extend to both sides of the path and
    // musterursprung can shift them sideways.
    if (!sichtbereich(leinwand, x1, y1, ux, uy, laenge, 4.0 * m + breite + 2.0, von, bis))
        return;

    Musterversatz versatz;
    // The direction is the same along the whole segment, so the offsets are rounded once and each
    // step only adds them. All symbols of a segment thus share one pixel shape.
    musterversatzberechnen(alpha, m, stil, versatz);

    int k = 1;
    uint16_t vorher = 0;
    // Steps wholly before the canvas are skipped by whole periods. The
    // pattern began vorlauf before the start, where the segment was cut.
    const double periode = 2.0 * m * zyklus;
    // The first centre lies half a step in. With m = 5 and 3 steps the period is 30; a vorlauf of
    // 40 leaves 10 and puts p at -5. With von = 100 two periods are skipped and p becomes 55,
    // again in front of step 1.
    double p = m - std::fmod(vorlauf, periode);
    if (von > p + 2.0 * periode) {
        p += std::floor((von - p) / periode - 1.0) * periode;
        // After skipped periods step 1 must see the same predecessor as it would have in the loop,
        // because the code before it can shorten its stroke.
        vorher = endcode ? 0x8000 : codes[strichsegmentanzahl];
    }
    while (p < laenge && p <= bis) {
        const uint16_t code = codes[k];
        // The end code takes up no length: it only restarts the pattern, and p stays where it is.
        if (!komplex && (code & 0x8000)) {
            k = 1;
            vorher = code;
            continue;
        }
        const QPoint pfadpunkt = pixelpunkt(x1 + p * ux, y1 + p * uy);
        const QPoint o = musterursprung(pfadpunkt, versatz, stift, stil);
        // After the last step of a closed pattern this is the end code, not the code of step 1.
        // Complex styles get 0, so their strokes are not shortened towards the next step.
        const uint16_t nachher = komplex ? 0 : codes[k == strichsegmentanzahl ? 1 : k + 1];
        musterschrittzeichnen(leinwand, o, versatz, code, vorher, nachher, farbe);
        vorher = code;
        p += 2.0 * m;
        k = k == strichsegmentanzahl ? 1 : k + 1;
    }
}

} // namespace

// ---------------------------------------------------------------- public routines

int32_t linienstiftbreite(int16_t stift, int16_t stil)
{
    // The result is in pixels. Preview pens have fixed widths; other pens use the width table only
    // while stiftfarbenanzeigen is 1 and are 1 wide otherwise, as are styles 50 to 69.
    int32_t w;
    if (stift == vorschaustiftbildmaler) {
        w = ((stil >= 12 && stil <= 31) || (stil >= 95 && stil <= 124)) ? 1 : 2;
    } else if (stift == vorschaustiftstreifenmaler) {
        w = 3;
    } else {
        if (stil >= 50 && stil <= 69)
            w = 1;
        else
            w = global.stiftfarbenanzeigen == 1 ? stiftpixel(stiftnummer(stift)) : 1;
        w = std::max<int32_t>(1, w);
    }
    // Applied last so that it also lifts preview and auxiliary lines from 1 to 2.
    if (linienmaler.pixelfuellungaktiv == 1)
        w = std::max<int32_t>(2, w);
    return w;
}

void hilfslinienstilsetzen(Leinwand &leinwand, int16_t stil)
{
    // Only the last digit counts, so 52 gives dashes. Digits 0 and 6 to 9 leave the pen style as
    // it was.
    switch (stil % 10) {
    case 1: leinwand.stiftstilsetzen(Stiftstil::durchgezogen); break;
    case 2: leinwand.stiftstilsetzen(Stiftstil::strich); break;
    case 3: leinwand.stiftstilsetzen(Stiftstil::punkt); break;
    case 4: leinwand.stiftstilsetzen(Stiftstil::strichpunkt); break;
    case 5: leinwand.stiftstilsetzen(Stiftstil::strichpunktpunkt); break;
    default: break;
    }
}

// Half a step in pixels: twice the pen width, or for patterns of fixed length half that length
// divided by the scale. A length of 8 at scale 0.5 gives 8. Unlike musterschritteinheit it has no
// case for preview pens and no lower bound of half a pixel.
double symbolschritteinheit(int16_t stil, int32_t breite)
{
    double m = 2.0 * breite;
    const int komplex = komplexmusternummer(stil);
    if (komplex > 0 && linienstile.abschnittfest[komplex] == 1) {
        const double teiler =
            darstellbarkeit.ausgabemassstab != 0 ? darstellbarkeit.ausgabemassstab : global.zoomfaktor;
        // Without any scale the fixed length cannot be converted; the step
        // then follows the pen width.
        if (teiler != 0)
            m = linienstile.abschnittlaenge[komplex] * 0.5 / teiler;
    }
    if (m == 0 || !std::isfinite(m))
        m = 1;
    return m;
}

float musterschritteinheit(int16_t stift, int16_t stil, int32_t breite)
{
    float m;
    const int muster = komplexmusternummer(stil);
    if (muster > 0 && linienstile.abschnittfest[muster] == 1) {
        const double teiler =
            darstellbarkeit.ausgabemassstab != 0.0 ? darstellbarkeit.ausgabemassstab : global.zoomfaktor;
        // A scale of 0 gives infinity or NaN here; the check below turns either into 1.
        m = static_cast<float>(linienstile.abschnittlaenge[muster] * 0.5 / teiler);
    } else if (stift == vorschaustiftbildmaler) {
        // The preview pen spreads the symbols: a width of 1 gives m = 5, so a step is 10 pixels
        // long.
        m = static_cast<float>((stil >= 91 && stil <= 94 ? 2 : 5) * breite);
    } else {
        m = static_cast<float>(2 * breite);
    }
    if (!(m > 0.0f) || !std::isfinite(m))
        m = 1.0f;
    // Steps finer than half a pixel draw nothing one could see; the bound keeps
    // the number of steps of a segment in proportion to its pixel length.
    return std::max(m, 0.5f);
}

// Fills a grid of rounded pixel offsets in half units of m: the first index runs along the path,
// the second across it, positive to the left. With m = 6 and a path running right, (2, 0) is (6,
// 0) and (0, 2) is (0, -6).
void musterversatzberechnen(float alpha, float m, int16_t stil, Musterversatz &versatz)
{
    versatz = Musterversatz{};
    versatz.m = m;
    const double mm = m;
    double c, s;
    kosinussinus(alpha, c, s);
    const double ux = c, uy = -s;  // along the path
    const double vx = -s, vy = -c; // a quarter turn to the left on the screen
    auto allgemein = [&](double a, double cc) { return pixelpunkt(mm * (a * ux + cc * vx), mm * (a * uy + cc * vy)); };
    for (int a2 = -2; a2 <= 2; ++a2)
        for (int c2 = -2; c2 <= 2; ++c2)
            versatz.punkt[a2 + 2][c2 + 2] = allgemein(a2 / 2.0, c2 / 2.0);

    // The eight neighbours in steps of 45°, the diagonal ones at m·√2.
    static constexpr int na[8] = {1, 1, 0, -1, -1, -1, 0, 1};
    static constexpr int nc[8] = {0, 1, 1, 1, 0, -1, -1, -1};
    for (int k = 0; k < 8; ++k) {
        const double r = (k % 2 == 1) ? mm * std::numbers::sqrt2 : mm;
        double ck, sk;
        kosinussinus(double(alpha) + 45.0 * k, ck, sk);
        // Overwrites the corners and edge middles of the grid, each now rounded from its own
        // angle. This has to come before the half points below, which build on (0, 2) and (0, -2).
        versatz.punkt[2 * na[k] + 2][2 * nc[k] + 2] = pixelpunkt(r * ck, -r * sk);
    }
    versatz.punkt[2][2] = QPoint(0, 0);
    // (±½, 1) and (±½, -1) from the rounded (0, ±1) plus ±½ m·u.
    const QPoint oben = versatz(0, 2), unten = versatz(0, -2);
    const double hx = 0.5 * mm * ux, hy = 0.5 * mm * uy;
    versatz.punkt[3][4] = pixelpunkt(oben.x() + hx, oben.y() + hy);
    versatz.punkt[1][4] = pixelpunkt(oben.x() - hx, oben.y() - hy);
    versatz.punkt[1][0] = pixelpunkt(unten.x() - hx, unten.y() - hy);
    versatz.punkt[3][0] = pixelpunkt(unten.x() + hx, unten.y() + hy);

    // Only these two styles get g1, g2, the centre z and the ring e; otherwise they keep their
    // initial values.
    if (stil == 120 || stil == 121) {
        const QPoint halbunten = versatz(0, -1), halboben = versatz(0, 1);
        versatz.g1 = pixelpunkt(halbunten.x() + hx, halbunten.y() + hy);
        versatz.g2 = pixelpunkt(halbunten.x() - mm * ux, halbunten.y() - mm * uy);
        const double zx = 3.0 * halboben.x() - 0.2 * mm * ux;
        const double zy = 3.0 * halboben.y() - 0.2 * mm * uy;
        // With m = 10 and a path running right, the rounded half point above is (0, -5), so z
        // becomes (-2, -15).
        versatz.z = pixelpunkt(zx, zy);
        for (int k = 0; k < 18; ++k) {
            double cp, sp;
            kosinussinus(double(alpha) + 90.0 + 20.0 * k, cp, sp);
            // Eighteen points in steps of 20 degrees, running counter-clockwise on the screen, on
            // an ellipse 0.5 m wide and 0.6 m high from its centre.
            versatz.e[k] = pixelpunkt(versatz.z.x() + 0.5 * mm * sp, versatz.z.y() + 0.6 * mm * cp);
        }
    }
}

// Steps count from 1. A step outside the table yields 0, a code that draws nothing.
uint16_t musterschrittcode(int16_t stil, int schritt)
{
    if (schritt < 1 || schritt > strichsegmentanzahl)
        return 0;
    const int muster = komplexmusternummer(stil);
    if (muster > 0)
        return global.strichmuster[muster][schritt];
    return symbollinienmustercode(stil, schritt);
}

QPoint musterursprung(QPoint pfadpunkt, const Musterversatz &versatz, int16_t stift, int16_t stil)
{
    if (stift == vorschaustiftbildmaler)
        return pfadpunkt;
    // Moves the symbol by m to the right of the direction of travel; the next group moves to the
    // left. Swapping the end points of a segment therefore swaps the side.
    if (stil == 100 || stil == 102 || stil == 122 || stil == 124)
        return pfadpunkt + versatz(0, -2);
    if (stil == 120 || stil == 121 || stil == 123)
        return pfadpunkt + versatz(0, 2);
    return pfadpunkt;
}

// Draws one step around o from the bits of code. Several bits can be combined, and the meaning of
// bits 0100 to 2000 depends on whether bit 4000 is set.
void musterschrittzeichnen(Leinwand &leinwand, QPoint o, const Musterversatz &versatz, uint16_t code,
                           uint16_t vorher, uint16_t nachher, uint32_t farbe)
{
    auto P = [&](int a2, int c2) { return o + versatz(a2, c2); };
    auto E = [&](int k) { return o + versatz.e[k]; };
    auto linie = [&](QPoint a, QPoint b) { strich(leinwand, a, b); };

    if (code == 0x0001)
        linie(o, o + QPoint(1, 0));
    // The stroke along the path. Beside a step with bit 4000 it stops half a unit short: with m =
    // 6 it runs from -3 to 6 instead of -6 to 6. The previous step is asked first, so between two
    // such steps only the start is shortened.
    if (code & 0x0002) {
        if (code & 0x0001)
            linie(P(1, 0), P(-1, 0));
        else if (vorher & 0x4000)
            linie(P(-1, 0), P(2, 0));
        else if (nachher & 0x4000)
            linie(P(-2, 0), P(1, 0));
        else
            linie(P(-2, 0), P(2, 0));
    }
    if (code & 0x0004)
        linie(P(0, 2), P(0, -2));
    if (code & 0x0008)
        linie(P(2, 2), P(-2, -2));
    if (code & 0x0010)
        linie(P(-2, 2), P(2, -2));
    // Bit 0001 selects filled shapes. The brush must be set in either case, since the one left by
    // an earlier step would otherwise decide.
    if (code & 0x00E0) {
        if (code & 0x0001) {
            Pinsel pinsel;
            pinsel.farbe = farbe;
            pinsel.stil = Pinselstil::voll;
            leinwand.pinselsetzen(pinsel);
        } else {
            leinwand.pinselstilsetzen(Pinselstil::leer);
        }
    }
    if (code & 0x0020) {
        const QPoint q[5] = {P(-2, 2), P(2, 2), P(2, -2), P(-2, -2), P(-2, 2)};
        leinwand.vieleck(q);
    }
    if (code & 0x0040) {
        const QPoint q[5] = {P(0, 2), P(2, 0), P(0, -2), P(-2, 0), P(0, 2)};
        leinwand.vieleck(q);
    }
    if (code & 0x0080) {
        const double m = versatz.m;
        leinwand.ellipse(pixelrunden(o.x() - m), pixelrunden(o.y() - m), pixelrunden(o.x() + m), pixelrunden(o.y() + m));
    }

    // Without bit 4000 the higher bits are plain strokes that can be combined freely. The return
    // keeps them from being read again as glyphs.
    if (!(code & 0x4000)) {
        if (code & 0x0100)
            linie(P(-2, 2), P(2, 2));
        if (code & 0x0200)
            linie(P(-2, -2), P(2, -2));
        if (code & 0x0400)
            linie(P(0, 2), o);
        if (code & 0x0800) {
            if (code & 0x0001)
                linie(P(-1, 2), P(-1, -2));
            else
                linie(P(1, 2), P(1, -2));
        }
        if (code & 0x1000)
            zug(leinwand, {P(0, 1), P(1, 0), P(0, -1)});
        if (code & 0x2000)
            linie(P(-1, -2), P(1, 2));
        return;
    }

    // Glyphs: the group by bit 2000 first, then bit 1000.
    const QPoint g1 = o + versatz.g1, g2 = o + versatz.g2;
    // Bits 2000 and 1000 together select no glyph.
    if (code & 0x2000) {
        if (code & 0x1000)
            return;
        if (code & 0x0100) {
            linie(P(-2, -2), P(2, -2));
            linie(P(-1, -2), g2);
            linie(P(0, -2), P(1, 0));
        }
        if (code & 0x0200) {
            linie(P(-2, -2), P(2, -2));
            linie(P(-1, -2), P(2, 0));
        }
        if (code & 0x0400) {
            linie(P(-2, -2), P(2, -2));
            linie(P(0, -2), P(-1, 0));
            linie(P(1, -2), P(0, -1));
        }
        return;
    }
    if (code & 0x1000) {
        if (code & 0x0100) {
            linie(P(-2, -2), P(2, -2));
            linie(P(-1, -2), P(-2, 0));
            linie(P(0, -2), P(1, 2));
        }
        if (code & 0x0200) {
            linie(P(-2, -2), P(2, -2));
            linie(P(-1, -2), P(-2, 0));
            linie(P(1, -2), P(2, 2));
            // Twelve neighbouring ring points make an open arc of 11 times 20, or 220 degrees. The
            // glyph below uses eight of them for 140 degrees.
            zug(leinwand, {E(0), E(1), E(2), E(3), E(4), E(5), E(6), E(7), E(8), E(9), E(10), E(11)});
        }
        if (code & 0x0400) {
            linie(P(-2, -2), P(2, -2));
            linie(P(-1, -2), P(-2, 2));
            linie(P(1, -2), o);
            zug(leinwand, {E(2), E(3), E(4), E(5), E(6), E(7), E(8), E(9)});
        }
        if (code & 0x0800) {
            linie(P(-2, -2), P(2, -2));
            linie(P(0, -2), g2);
            // Passes through the foot point twice, so both branches come out of a single stroke.
            zug(leinwand, {P(0, -2), P(-1, 0), P(0, -2), g1});
        }
        return;
    }
    // Seen along the path, bits 0100, 0200 and 0400 trace the letters E, T and G.
    if (code & 0x0100) {
        zug(leinwand, {P(1, 2), P(-1, 2), P(-1, -2), P(1, -2)});
        linie(P(-1, 0), P(1, 0));
    }
    if (code & 0x0200) {
        linie(P(0, 2), P(0, -2));
        linie(P(-1, 2), P(1, 2));
    }
    if (code & 0x0400)
        zug(leinwand, {P(1, 2), P(-1, 2), P(-1, -2), P(1, -2), P(1, 0), o});
    if (code & 0x0800) {
        linie(P(-2, -2), P(2, -2));
        linie(P(0, -2), P(-2, 0));
        linie(P(0, -2), P(-1, 2));
        linie(P(0, -2), P(1, 0));
    }
}

// The order matters: the cut comes before the conversion to whole pixels, and colour and width are
// set before any engine draws, because the engines rely on the current pen.
void linieausgeben(Leinwand &leinwand, int16_t stift, double x1, double y1, double x2, double y2, int16_t stil,
                   uint32_t farbe)
{
    const Linienstilart art = linienstilart(stil);
    if (art == Linienstilart::Keine)
        return;
    double vorlauf = 0.0;
    // Finiteness is tested first, as NaN would slip through the comparisons of the cut. Afterwards
    // the coordinates are bounded, which pixelrunden needs for a whole-number result.
    if (!endlich({x1, y1, x2, y2}) || !segmentbegrenzen(x1, y1, x2, y2, vorlauf))
        return;
    if (stift < 0)
        stift = 0;

    const int32_t w = linienstiftbreite(stift, stil);
    if (leinwand.stift().farbe != farbe)
        leinwand.stiftfarbesetzen(farbe);

    // Bands are computed from the unrounded coordinates and ignore the style, so this branch comes
    // before the rounding and the choice by kind.
    if (stift > 100) {
        bandzeichnen(leinwand, x1, y1, x2, y2, w);
        return;
    }

    stiftbreitesetzen(leinwand, w);
    const int32_t X1 = pixelrunden(x1), Y1 = pixelrunden(y1), X2 = pixelrunden(x2), Y2 = pixelrunden(y2);
    // Decided after rounding, so a very short segment counts as a point too. Only styles 1 and 51
    // draw points; without a symbol size in pfeilanfang they go on as a line with equal ends.
    if (X1 == X2 && Y1 == Y2) {
        if (stil != 1 && stil != 51)
            return;
        if (global.pfeilanfang >= 21 && global.pfeilanfang <= 29) {
            punktsymbolzeichnen(leinwand, X1, Y1, w, stil);
            return;
        }
    }

    switch (art) {
    case Linienstilart::Durchgehend: {
        const QPoint linie[2] = {{X1, Y1}, {X2, Y2}};
        leinwand.linienzug(linie);
        break;
    }
    case Linienstilart::Hilfslinie:
        hilfsliniezeichnen(leinwand, {X1, Y1}, {X2, Y2}, stil);
        break;
    case Linienstilart::Freihand:
        // The freehand handlers get the cut but unrounded coordinates, and no vorlauf.
        meldewege().freihand->freihandstrichzeichnen(leinwand, stift, farbe, stil, x1, y1, x2, y2);
        break;
    case Linienstilart::Punktreihe:
        meldewege().freihand->punktreihezeichnen(leinwand, w, x1, y1, x2, y2);
        break;
    case Linienstilart::Strichmuster:
        // Start, end and vorlauf belong together: vorlauf is measured from the cut start, so the
        // pattern does not shift when only part of a long segment is passed on.
        strichezeichnen(leinwand, stift, X1, Y1, X2, Y2, stil, farbe, w, vorlauf);
        break;
    case Linienstilart::Komplexmuster:
    case Linienstilart::Symbolmuster:
        musterzeichnen(leinwand, stift, X1, Y1, X2, Y2, stil, farbe, w, vorlauf);
        break;
    case Linienstilart::Keine:
        break;
    }
}

// ---------------------------------------------------------------- end symbols

namespace {

// Size class in the high bits of a symbol byte: its factor and the amount
// that carries it (0 when none).
uint8_t groessenklasse(uint8_t symbol, float &faktor)
{
    struct Klasse
    {
        uint8_t ab;
        float faktor;
    };
    // Sorted from high to low because the first match wins. 0x62 is below 0x80 but not below 0x60,
    // so it has factor 1.5 and type 2.
    static constexpr Klasse klassen[] = {{0x80, 2.0f}, {0x60, 1.5f}, {0x40, 0.75f}, {0x20, 0.5f}};
    for (const Klasse &k : klassen) {
        if (symbol >= k.ab) {
            faktor = k.faktor;
            return k.ab;
        }
    }
    faktor = 1.0f;
    return 0;
}

void endsymbolzeichnen(Leinwand &leinwand, QPoint e, double alpha, float groesse, uint8_t typ, uint32_t farbe)
{
    double c, s;
    kosinussinus(alpha, c, s);
    const double tx = c, ty = -s;  // from the end into the line
    const double nx = -s, ny = -c; // across it
    const double g = groesse;
    // Coordinates are in units of groesse, measured from the end point: a runs into the line, cc
    // across it. Callers need only turn alpha to use the same shapes at either end.
    auto P = [&](double a, double cc) { return pixelpunkt(e.x() + g * (a * tx + cc * nx), e.y() + g * (a * ty + cc * ny)); };
    auto fuellen = [&] {
        Pinsel pinsel;
        pinsel.farbe = farbe;
        pinsel.stil = Pinselstil::voll;
        leinwand.pinselsetzen(pinsel);
    };
    // A negative a puts the wings beyond the end point, so the arrow points back into the line.
    auto offen = [&](double a) {
        const QPoint q[3] = {P(a, 1), e, P(a, -1)};
        leinwand.linienzug(q);
    };
    auto spitze = [&](double a) {
        fuellen();
        const QPoint q[3] = {P(a, 1), e, P(a, -1)};
        leinwand.vieleck(q);
    };
    auto kerbe = [&](double a) {
        fuellen();
        // The fourth point lies on the axis at half the length and cuts a notch into the back of
        // the arrow.
        const QPoint q[4] = {P(a, 1), e, P(a, -1), P(a / 2.0, 0)};
        leinwand.vieleck(q);
    };
    switch (typ) {
    case 1: offen(1); break;
    case 2: spitze(1); break;
    case 3: offen(2); break;
    case 4: spitze(2); break;
    case 5: kerbe(2); break;
    case 6: offen(-1); break;
    case 7: spitze(-1); break;
    case 8: offen(-2); break;
    case 9: spitze(-2); break;
    case 10: kerbe(-2); break;
    case 11: strich(leinwand, P(0, 1), P(0, -1)); break;
    case 12: strich(leinwand, P(-1, -1), P(1, 1)); break;
    case 13:
        strich(leinwand, P(-1, 1), P(1, -1));
        strich(leinwand, P(1, 1), P(-1, -1));
        break;
    case 14: {
        fuellen();
        const QPoint q[4] = {P(1, 1), P(-1, 1), P(-1, -1), P(1, -1)};
        leinwand.vieleck(q);
        break;
    }
    case 15: {
        fuellen();
        const QPoint q[4] = {P(0, 1), P(-1, 0), P(0, -1), P(1, 0)};
        leinwand.vieleck(q);
        break;
    }
    case 16:
        fuellen();
        leinwand.ellipse(pixelrunden(e.x() - g), pixelrunden(e.y() - g), pixelrunden(e.x() + g), pixelrunden(e.y() + g));
        break;
    case 17: offen(4); break;
    case 18: {
        // The repeated first point closes the triangle as a line, so it stays unfilled whatever
        // brush is set.
        const QPoint q[4] = {P(4, 1), e, P(4, -1), P(4, 1)};
        leinwand.linienzug(q);
        break;
    }
    case 19: spitze(4); break;
    default: break;
    }
}

} // namespace

void linienendenzeichnen(Leinwand &leinwand, int16_t stift, double x1, double y1, double x2, double y2,
                         uint8_t anfang, uint8_t ende, uint32_t farbe)
{
    if (anfang == 0 && ende == 0)
        return;
    const double g = linienkoordinatengrenze;
    // Segments reaching beyond the box are dropped, not cut: a cut would put the symbols at places
    // that are not the ends of the line.
    if (!endlich({x1, y1, x2, y2}) || std::fabs(x1) > g || std::fabs(y1) > g || std::fabs(x2) > g ||
        std::fabs(y2) > g)
        return;
    const int32_t pixelbreite = stiftpixel(stiftnummer(stift));
    // The size follows the pen's table width even when lines are shown one pixel wide. A width of
    // 3 gives 6, and a start byte of 0x42 scales that to 4.5.
    float groesse = 2.0f * static_cast<float>(std::max<int32_t>(1, pixelbreite));

    // The start symbol's class sets the size, else the end symbol's. The class
    // is taken off both bytes; a byte that does not carry it keeps its type.
    float faktor = 1.0f;
    const uint8_t klasse = anfang != 0 ? groessenklasse(anfang, faktor) : groessenklasse(ende, faktor);
    groesse *= faktor;
    if (anfang >= klasse)
        anfang = static_cast<uint8_t>(anfang - klasse);
    // An end byte of a different size class keeps a value of 32 or more and matches no symbol.
    // With a start byte of 0x42, 0x43 becomes type 3 and a plain 5 stays 5.
    if (ende >= klasse)
        ende = static_cast<uint8_t>(ende - klasse);

    if (leinwand.stift().farbe != farbe)
        leinwand.stiftfarbesetzen(farbe);
    stiftbreitesetzen(leinwand, global.stiftfarbenanzeigen == 1 ? std::max<int32_t>(1, pixelbreite) : 1);
    Pinsel pinsel;
    pinsel.farbe = farbe;
    pinsel.stil = Pinselstil::leer;
    leinwand.pinselsetzen(pinsel);

    const QPoint p1 = pixelpunkt(x1, y1), p2 = pixelpunkt(x2, y2);
    // Taken from the rounded points, so the symbols follow the line as drawn. If both fall on one
    // pixel the angle is 0.
    const double alpha = richtung(p1.x(), p1.y(), p2.x(), p2.y());
    if (anfang != 0)
        endsymbolzeichnen(leinwand, p1, alpha, groesse, anfang, farbe);
    if (ende != 0)
        endsymbolzeichnen(leinwand, p2, alpha + 180.0, groesse, ende, farbe);
}
