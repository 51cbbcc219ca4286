#include "render/bogenmaler.h"
#include "render/strichlauf.h"

#include <QPoint>
#include <QSize>
#include <algorithm>
#include <array>
#include <cmath>
#include <numbers>
#include <optional>
#include <vector>

#include "kernel/konstruktion/geometrie.h"
#include "kernel/speicher/global.h"
#include "kernel/speicher/meldewege.h"
#include "kernel/speicher/objektfarben.h"
#include "kernel/speicher/objektspeicher.h"
#include "platform/leinwand.h"
#include "platform/runden.h"
#include "render/bildaufbau.h"
#include "kernel/auswahl/darstellbarkeit.h"
#include "render/flaechenfueller.h"
#include "render/kurvenmaler.h"
#include "render/linienmaler.h"
#include "styles/linienstile.h"
#include "platform/zustandsanmeldung.h"

TBogenmaler bogenmaler;
static const Zustandsanmeldung bogenmaleranmeldung(bogenmaler);

namespace {


// Angles beyond this magnitude are no angles of a figure: the walks would not
// advance in floating point. Such a figure (and one with a value that is not
// a number) draws nothing but its centre mark.
constexpr double winkelgrenze = 1.0e5;
// A walk never takes more steps than this, whatever the figure.
constexpr int64_t schritthoechstzahl = 4'000'000;
constexpr int32_t punktpuffergroesse = static_cast<int32_t>(decltype(speicher.punktex)::obergrenze());


// The figure in pixels with the sine and cosine of its rotation.
struct Figur
{
    double cx, cy, rx, ry;
    double cosrho, sinrho;
    double umfang; // perimeter estimate U in pixels

    void punkt(double a, double &x, double &y) const
    {
        const Punkt p = ellipsenpunkt({cx, cy}, rx, ry, cosrho, sinrho, a);
        x = p.x, y = p.y;
    }
    QPoint pixelpunkt(double a) const
    {
        double x, y;
        punkt(a, x, y);
        return {pixelrunden(x), pixelrunden(y)};
    }
    // Step angle of a wanted step length d in pixels; 360 for a figure whose
    // perimeter is below one pixel.
    double schrittwinkel(double d) const { return umfang < 1 ? 360.0 : 360.0 * d / umfang; }
    // How far punkt's single-precision angle lies from an angle of at most
    // 'groesster' degrees (half a unit in its last place), in degrees.
    static double winkelrundung(double groesster) { return groesster * 0x1p-24; }
    // How far a point strays by that rounding, in pixels.
    double rundungsweite(double groesster) const
    {
        return (std::fabs(rx) + std::fabs(ry)) * winkelrundung(groesster) * std::numbers::pi / 180.0;
    }
    // Bounds of the chord of a step of delta degrees between rounded angles:
    // at least the smaller semi-axis times the chord of the unit circle, at
    // most the arc of both semi-axes.
    double kuerzestesehne(double delta, double groesster) const
    {
        const double bogen = (delta - 2.0 * winkelrundung(groesster)) * std::numbers::pi / 180.0;
        return bogen > 0 ? 0.999 * std::min(std::fabs(rx), std::fabs(ry)) * 2.0 * std::sin(bogen / 2.0) : 0.0;
    }
    double laengstesehne(double delta, double groesster) const
    {
        const double bogen = (delta + 2.0 * winkelrundung(groesster)) * std::numbers::pi / 180.0;
        return 1.001 * (std::fabs(rx) + std::fabs(ry)) * bogen;
    }
};

// The pixel points of a walk a = start + delta + delta + ... (summed as the
// walk sums them), the same as Figur::pixelpunkt(a) gives, at the cost of a
// rotation per step instead of a sine and a cosine. The cosine and sine of
// the angle follow a rotation by delta from an exact pair taken every few
// steps; the gap between the angle the walk asks for (a rounded to single
// precision, as the exact point takes it) and the rotated one is closed to
// second order. A point is taken from this only when its rounding to pixels
// cannot change within the error bound; otherwise it is computed exactly.
class Umrisspunkte
{
public:
    Umrisspunkte(const Figur &f, double start, double delta)
        : f_(f), delta_(delta), a_(start),
          schranke_((std::fabs(f.rx) + std::fabs(f.ry)) * 2.0 * sinusfehler +
                    (std::max(std::fabs(f.cx), std::fabs(f.cy)) + std::fabs(f.rx) + std::fabs(f.ry)) * 0x1p-50)
    {
        const double b = delta * std::numbers::pi / 180.0;
        cosdelta_ = std::cos(b);
        sindelta_ = std::sin(b);
        ansetzen();
    }

    double winkel() const { return a_; }

    // The next angle and its point.
    QPoint weiter()
    {
        const double summe = a_ + delta_;
        // The rounding error of the sum, exactly (two-sum): the rotation
        // follows the exact angle, the walk the rounded one.
        const double b = summe - a_;
        komp_ += (a_ - (summe - b)) + (delta_ - b);
        a_ = summe;
        const double c = c_ * cosdelta_ - s_ * sindelta_;
        const double s = s_ * cosdelta_ + c_ * sindelta_;
        c_ = c;
        s_ = s;
        if (++schritt_ == ansatzabstand || !std::isfinite(schranke_))
            return angesetzt();
        // The angle the exact point uses minus the rotated one, in radians.
        const double gerundet = static_cast<float>(a_);
        const double d = ((gerundet - a_) - komp_) * std::numbers::pi / 180.0;
        if (!(std::fabs(d) <= groesteluecke))
            return angesetzt();
        const double d2 = 0.5 * d * d;
        const double cw = c - s * d - c * d2, sw = s + c * d - s * d2;
        // As ellipsenpunkt computes it.
        const double cx = f_.rx * cw;
        const double sy = -(f_.ry * sw);
        const double x = f_.cx + cx * f_.cosrho + sy * f_.sinrho;
        const double y = f_.cy + sy * f_.cosrho - cx * f_.sinrho;
        int32_t px, py;
        if (sichergerundet(x, px) && sichergerundet(y, py))
            return {px, py};
        return angesetzt();
    }

    // The point at the start angle (the exact pair taken there).
    QPoint anfang() const { return exakt(); }

private:
    // Exact pairs this many steps apart; the rotation's error grows with the
    // steps between them.
    static constexpr int ansatzabstand = 64;
    // Bound of the error of the cosine and sine so followed (the rotation
    // over ansatzabstand steps, the third-order rest of the gap), far above
    // what they reach.
    static constexpr double sinusfehler = 1.0e-12;
    // Larger gaps (angles of many turns, where single precision is coarse)
    // would make the third-order rest too large: such points are exact.
    static constexpr double groesteluecke = 1.0e-4;

    // Whether every value within schranke_ of v has the pixel pixelrunden
    // gives v (held off the rounding boundaries and the +-1e9 clamp); the
    // pixel in p.
    bool sichergerundet(double v, int32_t &p) const
    {
        if (!(std::fabs(v) < 1.0e9 - 1.0))
            return false;
        const double r = std::nearbyint(v);
        if (!(std::fabs(v - r) < 0.5 - schranke_))
            return false;
        p = static_cast<int32_t>(r);
        return true;
    }

    // An exact pair at the current angle, taken as the exact point takes it.
    void ansetzen()
    {
        const float w = static_cast<float>(a_);
        c_ = kosinusberechnen(w);
        s_ = sinusberechnen(w);
        komp_ = static_cast<double>(w) - a_;
        schritt_ = 0;
    }
    // The point of the exact pair: Figur::pixelpunkt of the current angle.
    QPoint exakt() const
    {
        const Punkt p = ellipsenpunktaus({f_.cx, f_.cy}, f_.rx, f_.ry, f_.cosrho, f_.sinrho, c_, s_);
        return {pixelrunden(p.x), pixelrunden(p.y)};
    }
    QPoint angesetzt()
    {
        ansetzen();
        return exakt();
    }

    const Figur &f_;
    double delta_;
    double a_;
    double schranke_; // how far a point may lie from the exact one, pixels
    double cosdelta_ = 1, sindelta_ = 0;
    double c_ = 1, s_ = 0; // cosine and sine of the rotated angle
    double komp_ = 0;      // rotated angle minus a_, degrees
    int schritt_ = 0;
};

// The stretches of the walk's angles in which the figure comes within 'rand'
// pixels of the canvas, from where it crosses the edges of the widened
// canvas; steps outside them are wholly off the canvas and need no point.
// Each stretch is widened by the rounding of the angles, so no step that can
// be seen is missed. Inside a path bracket every step counts.
class Sichtwinkel
{
public:
    Sichtwinkel(const Figur &f, const Leinwand &leinwand, double rand, double start, double ende)
    {
        const double groesster = std::max(std::fabs(start), std::fabs(ende)) + 360.0;
        const double weite = rand + 2.0 * f.rundungsweite(groesster) + 2.0;
        const QSize g = leinwand.groesse();
        if (leinwand.pfadoffen() || !std::isfinite(weite)) {
            alle_ = true;
            return;
        }
        const double grenzen[4] = {-weite, g.width() + weite, -weite, g.height() + weite};
        // x = cx + ax cos t + bx sin t, y = cy + ay cos t + by sin t (t in radians).
        const double ax = f.rx * f.cosrho, bx = -f.ry * f.sinrho;
        const double ay = -f.rx * f.sinrho, by = -f.ry * f.cosrho;
        const double zweipi = 2.0 * std::numbers::pi;
        std::vector<double> schnitte{0.0, zweipi};
        auto schneiden = [&](double a, double b, double mitte, double wert) {
            const double r = std::hypot(a, b);
            const double q = r > 0 ? (wert - mitte) / r : 2.0;
            if (!(std::fabs(q) <= 1.0))
                return;
            const double phi = std::atan2(b, a), d = std::acos(q);
            for (double t : {phi - d, phi + d}) {
                t = std::fmod(t, zweipi);
                schnitte.push_back(t < 0 ? t + zweipi : t);
            }
        };
        for (int i = 0; i < 2; ++i) {
            schneiden(ax, bx, f.cx, grenzen[i]);
            schneiden(ay, by, f.cy, grenzen[2 + i]);
        }
        std::sort(schnitte.begin(), schnitte.end());
        // A stretch between two crossings is inside or outside as a whole;
        // its middle decides. Angles are kept in degrees from here on.
        std::vector<std::pair<double, double>> drehung;
        for (size_t i = 0; i + 1 < schnitte.size(); ++i) {
            const double t = 0.5 * (schnitte[i] + schnitte[i + 1]);
            const double x = f.cx + ax * std::cos(t) + bx * std::sin(t);
            const double y = f.cy + ay * std::cos(t) + by * std::sin(t);
            if (!(x >= grenzen[0] && x <= grenzen[1] && y >= grenzen[2] && y <= grenzen[3]))
                continue;
            const double von = schnitte[i] * 180.0 / std::numbers::pi - zugabe;
            const double bis = schnitte[i + 1] * 180.0 / std::numbers::pi + zugabe;
            if (!drehung.empty() && von <= drehung.back().second)
                drehung.back().second = bis;
            else
                drehung.emplace_back(von, bis);
        }
        // The same stretches in every turn the walk makes.
        const double oben = std::max(start, ende) + 360.0;
        for (double turn = std::floor(std::min(start, ende) / 360.0) * 360.0; turn <= oben; turn += 360.0)
            for (const auto &[von, bis] : drehung)
                strecken_.emplace_back(turn + von, turn + bis);
    }

    // Whether the step at angle a may come near the canvas; the walk asks
    // with growing angles.
    bool moeglich(double a)
    {
        if (alle_)
            return true;
        while (i_ < strecken_.size() && strecken_[i_].second < a)
            ++i_;
        return i_ < strecken_.size() && strecken_[i_].first <= a;
    }

private:
    // Degrees each stretch is widened by for the rounding of its ends.
    static constexpr double zugabe = 1.0e-6;
    std::vector<std::pair<double, double>> strecken_;
    size_t i_ = 0;
    bool alle_ = false;
};

// Solid outline walk in strokes of about three pixels. The strokes go to the
// canvas in batches, each as its own line.
void umrisslaufen(Leinwand &leinwand, const Figur &f, double start, double ende)
{
    constexpr size_t stapel = 1024;
    std::vector<QPoint> zug;
    double delta = f.schrittwinkel(3.0);
    if (delta < 0.1)
        delta = 0.1;
    if (bildaufbau.objektzeichnenaus == 1 && delta < 1)
        delta = 1;
    if (delta > 20)
        delta = 20;
    const bool laufen = std::fabs(ende - start) > 1;
    std::optional<Umrisspunkte> lauf;
    if (laufen)
        lauf.emplace(f, start, delta);
    QPoint letzter = laufen ? lauf->anfang() : f.pixelpunkt(start);
    leinwand.bewegezu(letzter.x(), letzter.y());
    if (laufen) {
        Umrisspunkte &punkte = *lauf;
        int64_t schritte = 0;
        do {
            const QPoint p = punkte.weiter();
            if (p != letzter) {
                zug.push_back(p);
                letzter = p;
                if (zug.size() == stapel) {
                    leinwand.linienfolge(zug);
                    zug.clear();
                }
            }
        } while (!(ende - delta <= punkte.winkel()) && ++schritte < schritthoechstzahl);
    }
    zug.push_back(f.pixelpunkt(ende));
    leinwand.linienfolge(zug);
}

void durchgehendzeichnen(Leinwand &leinwand, const Figur &f, double start, double ende, float drehwinkel,
                         int16_t stil, uint32_t farbe)
{
    const bool hilfslinie = stil >= 50 && stil <= 69;
    if (hilfslinie) {
        hilfslinienstilsetzen(leinwand, stil);
        leinwand.pinselstilsetzen(Pinselstil::leer);
        leinwand.stiftmodussetzen(Stiftmodus::kopieren);
    }
    // A whole unrotated circle in a macro paint block is one ellipse.
    if (bildaufbau.objektzeichnenaus == 1 && drehwinkel == 0 && stil == 1 && start == 0 && ende == 360 &&
        global.zeichenflaechenbreite < 16384) {
        leinwand.stiftfarbesetzen(farbe);
        leinwand.stiftstilsetzen(Stiftstil::durchgezogen);
        leinwand.stiftmodussetzen(Stiftmodus::kopieren);
        leinwand.pinselstilsetzen(Pinselstil::leer);
        leinwand.ellipse(pixelrunden(f.cx - f.rx + 0.5), pixelrunden(f.cy - f.ry + 0.5), pixelrunden(f.cx + f.rx + 0.5),
                         pixelrunden(f.cy + f.ry + 0.5));
    } else {
        umrisslaufen(leinwand, f, start, ende);
    }
    if (hilfslinie) {
        leinwand.pinselstilsetzen(Pinselstil::voll);
        leinwand.stiftstilsetzen(Stiftstil::durchgezogen);
    }
}

// Dash walk with one step per pen width; the pattern starts afresh on every
// arc and its last stroke reaches the end point whatever the pen state.
void strichelnzeichnen(Leinwand &leinwand, const Figur &f, double start, double ende, int32_t w, int16_t stil,
                       uint32_t farbe)
{
    const int e = strichtabellenindex(stil);
    QPoint p0 = f.pixelpunkt(start);
    leinwand.bewegezu(p0.x(), p0.y());
    if (objektfarben.ausgabezweifarbig == 1) {
        leinwand.stiftfarbesetzen(objektfarben.ausgabezweitfarbe);
        umrisslaufen(leinwand, f, start, ende);
        leinwand.stiftfarbesetzen(farbe);
        objektfarben.ausgabezweifarbig = 0;
        leinwand.bewegezu(p0.x(), p0.y());
    }
    const double d = w == 0 ? 1.0 : static_cast<double>(w);
    double delta = f.schrittwinkel(d);
    if (delta < 0.01)
        delta = 0.01;
    // Only the strokes that can be seen reach the canvas. The pattern's
    // phase depends on the length of every step; but where every step is
    // longer than the longest dash or gap, each one changes the pen, and the
    // steps far off the canvas need no point.
    Sichtzug zug(leinwand, w + 2.0);
    Strichlauf striche(e, w);
    const double groesster = std::max(std::fabs(start), std::fabs(ende)) + delta;
    const bool jederwechselt = f.kuerzestesehne(delta, groesster) > striche.laengstes();
    Sichtwinkel sichtwinkel(f, leinwand, w + 2.0 + f.laengstesehne(delta, groesster), start, ende);
    double vorx, vory;
    f.punkt(start, vorx, vory);
    double a = start;
    bool uebersprungen = false;
    int64_t schritte = 0;
    do {
        const double voriger = a;
        a += delta;
        if (jederwechselt && !sichtwinkel.moeglich(a)) {
            striche.wechseln();
            uebersprungen = true;
            continue;
        }
        if (uebersprungen) {
            f.punkt(voriger, vorx, vory);
            zug.mitfuehren(pixelrunden(vorx), pixelrunden(vory));
            uebersprungen = false;
        }
        double x, y;
        f.punkt(a, x, y);
        striche.punkt(zug, std::hypot(x - vorx, y - vory), x, y);
        vorx = x;
        vory = y;
    } while (!(ende - delta <= a) && ++schritte < schritthoechstzahl);
    if (uebersprungen) {
        const QPoint letzter = f.pixelpunkt(a);
        zug.mitfuehren(letzter.x(), letzter.y());
    }
    const QPoint p = f.pixelpunkt(ende);
    zug.liniezu(p.x(), p.y());
}

// Symbol steps: one pattern step per 2m of the arc, each turned along the
// chord of its step. The step angle has the dash walk's lower bound, so a
// figure far larger than the canvas takes no more steps than 36,000 a turn;
// a step off the canvas only moves the pattern on, without its point.
void symbolezeichnen(Leinwand &leinwand, const Figur &f, double start, double ende, int16_t stift, int32_t w,
                     int16_t stil, uint32_t farbe)
{
    const QPoint p0 = f.pixelpunkt(start);
    leinwand.bewegezu(p0.x(), p0.y());
    const double m = symbolschritteinheit(stil, w);
    // A pattern that ends before its first step draws nothing.
    if (musterschrittcode(stil, 1) & 0x8000)
        return;
    double delta = f.schrittwinkel(2.0 * m);
    if (!(delta >= 0.01))
        delta = 0.01;
    const double rand = symbolrand(m, w);
    const Sichtzug sicht(leinwand, rand);
    Sichtwinkel sichtwinkel(f, leinwand, rand, start, ende);
    const bool symbolmuster = stil >= 91 && stil <= 124;
    std::array<uint16_t, 13> codes{};
    for (int i = 1; i <= 12; ++i)
        codes[i] = musterschrittcode(stil, i);
    int k = 1;
    uint16_t vorher = 0;
    double a = start;
    int64_t schritte = 0;
    do {
        const uint16_t code = codes[k];
        const uint16_t nachher = symbolmuster ? codes[k == 12 ? 1 : k + 1] : 0;
        if (code & 0x8000) {
            // End of a symbol pattern: step 1 follows at the same place.
            k = 12;
        } else {
            if (sichtwinkel.moeglich(a)) {
                double px, py;
                f.punkt(a, px, py);
                if (sicht.sichtbar(px, py)) {
                    double qx, qy;
                    f.punkt(a + delta, qx, qy);
                    symbolschrittzeichnen(leinwand, px, py, qx, qy, m, stift, stil, code, vorher, nachher, farbe);
                }
            }
            a += delta;
        }
        vorher = code;
        ++k;
        if (k == 13)
            k = 1;
    } while (a < ende && ++schritte < schritthoechstzahl);
}

// Filled figure: the sector through the centre, or the whole ellipse for a
// sweep of 360°, one outline point per pixel.
void fuellen(Leinwand &leinwand, const Figur &f, double start, double ende, float drehwinkel, int16_t stift,
             int16_t stil, uint32_t farbe, const QString &schraffurname, uint8_t rand, uint32_t randfarbe,
             uint8_t transparenz)
{
    const bool ganz = ende - start == 360;
    double delta = f.schrittwinkel(1.0);
    if (delta < 1)
        delta = 1;
    if (delta > 20)
        delta = 20;
    // The outline, unrounded; it never grows beyond the shared point buffer
    // (the step points stop short so that the closing points still fit).
    std::vector<double> xs, ys;
    auto hinzu = [&](double x, double y) {
        xs.push_back(x);
        ys.push_back(y);
    };
    if (!ganz)
        hinzu(f.cx, f.cy);
    double x, y;
    f.punkt(start, x, y);
    hinzu(x, y);
    if (std::fabs(ende - start) > 1) {
        double a = start;
        while (ende - delta > a && static_cast<int32_t>(xs.size()) < punktpuffergroesse - 2) {
            a += delta;
            f.punkt(a, x, y);
            hinzu(x, y);
        }
    }
    f.punkt(ende, x, y);
    hinzu(x, y);
    if (ganz)
        hinzu(xs[0], ys[0]);
    else
        hinzu(f.cx, f.cy);

    const bool schlicht = schraffurname.isEmpty() && rand != 1 && transparenz == 0 && bildaufbau.texturnummer == 0;
    if (schlicht) {
        leinwand.stiftfarbesetzen(farbe);
        leinwand.stiftbreitesetzen(1);
        leinwand.pinselfarbesetzen(farbe);
        leinwand.pinselstilsetzen(Pinselstil::voll);
        if (drehwinkel == 0 && start == 0 && ende == 360) {
            leinwand.ellipse(pixelrunden(f.cx - f.rx), pixelrunden(f.cy - f.ry), pixelrunden(f.cx + f.rx), pixelrunden(f.cy + f.ry));
            return;
        }
        const size_t anzahl = ganz ? xs.size() - 1 : xs.size();
        std::vector<QPoint> punkte;
        punkte.reserve(anzahl);
        for (size_t i = 0; i < anzahl; ++i)
            punkte.emplace_back(pixelrunden(xs[i]), pixelrunden(ys[i]));
        leinwand.vieleck(punkte);
        return;
    }
    const int32_t anzahl = static_cast<int32_t>(xs.size());
    for (int32_t i = 1; i <= anzahl; ++i) {
        speicher.punktex[i] = xs[static_cast<size_t>(i - 1)];
        speicher.punktey[i] = ys[static_cast<size_t>(i - 1)];
    }
    flaechefuellen(leinwand, anzahl, stift, stil, farbe, schraffurname, rand, randfarbe, transparenz);
}

void mittelpunktzeichnen(Leinwand &leinwand, double cx, double cy, uint32_t farbe)
{
    leinwand.stiftfarbesetzen(farbe);
    leinwand.stiftbreitesetzen(1);
    leinwand.stiftstilsetzen(Stiftstil::durchgezogen);
    leinwand.pinselstilsetzen(Pinselstil::leer);
    auto strich = [&](double x1, double y1, double x2, double y2) {
        leinwand.bewegezu(pixelrunden(x1), pixelrunden(y1));
        leinwand.liniezu(pixelrunden(x2), pixelrunden(y2));
    };
    switch (bogenmaler.mittelpunktmarkierung) {
    case 1:
        strich(cx, cy, cx + 1, cy + 1);
        break;
    case 2:
        strich(cx - 3, cy, cx + 4, cy);
        strich(cx, cy + 3, cx, cy - 4);
        break;
    case 3:
        strich(cx - 3, cy - 3, cx + 4, cy + 4);
        strich(cx - 3, cy + 3, cx + 4, cy - 4);
        break;
    default:
        break;
    }
}

} // namespace

void bogenzeichnen(Leinwand &leinwand, int16_t stift, double mittex, double mittey, double radiusx,
                   double radiusy, float startwinkel, float endwinkel, float drehwinkel, int16_t stil,
                   uint32_t farbe, const QString &schraffurname, uint8_t rand, uint32_t randfarbe,
                   uint8_t transparenz)
{
    const bool vorschau = kurvenmaler.vorschaumodus == 1;
    if (!vorschau && bogenmaler.mittelpunktmarkierung > 0 && std::isfinite(mittex) && std::isfinite(mittey))
        mittelpunktzeichnen(leinwand, mittex, mittey, farbe);

    for (double wert : {mittex, mittey, radiusx, radiusy, double(drehwinkel)})
        if (!std::isfinite(wert))
            return;
    const double start = startwinkel, ende = endwinkel;
    if (!(std::fabs(start) <= winkelgrenze) || !(std::fabs(ende) <= winkelgrenze))
        return;

    // Pen.
    int32_t w = 1;
    if (vorschau) {
        stil = 1;
    } else {
        if (stift < 0 || stift > 33)
            stift = 0;
        if (!(stil >= 50 && stil <= 69) && global.stiftfarbenanzeigen == 1)
            w = bildaufbau.stiftpixelbreiten[stift];
        if (w < 1)
            w = 1;
        leinwand.stiftfarbesetzen(farbe);
        leinwand.stiftbreitesetzen(w);
        leinwand.pinselstilsetzen(Pinselstil::leer);
    }

    const Figur f{mittex,
                  mittey,
                  radiusx,
                  radiusy,
                  kosinusberechnen(drehwinkel),
                  sinusberechnen(drehwinkel),
                  std::numbers::pi * (std::fabs(radiusx) + std::fabs(radiusy))};

    if (stil < 0) {
        fuellen(leinwand, f, start, ende, drehwinkel, stift, stil, farbe, schraffurname, rand, randfarbe,
                transparenz);
        return;
    }
    switch (linienstilart(stil)) {
    case Linienstilart::Punktreihe:
        meldewege().freihand->punktreihenbogenzeichnen(leinwand, w, mittex, mittey, radiusx, radiusy, startwinkel,
                                                       endwinkel, drehwinkel);
        break;
    case Linienstilart::Freihand:
        meldewege().freihand->freihandbogenzeichnen(leinwand, stift, mittex, mittey, radiusx, radiusy, startwinkel,
                                                    endwinkel, drehwinkel, stil, farbe);
        break;
    case Linienstilart::Durchgehend:
    case Linienstilart::Hilfslinie:
        durchgehendzeichnen(leinwand, f, start, ende, drehwinkel, stil, farbe);
        break;
    case Linienstilart::Strichmuster:
        strichelnzeichnen(leinwand, f, start, ende, w, stil, farbe);
        break;
    case Linienstilart::Komplexmuster:
    case Linienstilart::Symbolmuster:
        symbolezeichnen(leinwand, f, start, ende, stift, w, stil, farbe);
        break;
    case Linienstilart::Keine:
        break;
    }
}
