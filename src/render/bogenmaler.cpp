#include "render/bogenmaler.h"
#include "render/strichlauf.h"

#include <QPoint>
#include <algorithm>
#include <cmath>
#include <numbers>
#include <vector>

#include "kernel/geometrie.h"
#include "kernel/global.h"
#include "kernel/objektfarben.h"
#include "kernel/objektspeicher.h"
#include "platform/leinwand.h"
#include "platform/runden.h"
#include "render/bildaufbau.h"
#include "render/darstellbarkeit.h"
#include "render/flaechenfueller.h"
#include "render/kurvenmaler.h"
#include "render/linienmaler.h"
#include "styles/linienstile.h"

TBogenmaler bogenmaler;

namespace {

Freihandbogenmaler freihandmaler = nullptr;
Punktreihenbogenmaler punktreihenmaler = nullptr;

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
        const float winkel = static_cast<float>(a);
        const double c = rx * kosinusberechnen(winkel);
        const double s = -(ry * sinusberechnen(winkel));
        x = cx + c * cosrho + s * sinrho;
        y = cy + s * cosrho - c * sinrho;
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
};

// Solid outline walk in strokes of about three pixels.
void umrisslaufen(Leinwand &leinwand, const Figur &f, double start, double ende)
{
    QPoint letzter = f.pixelpunkt(start);
    leinwand.bewegezu(letzter.x(), letzter.y());
    double delta = f.schrittwinkel(3.0);
    if (delta < 0.1)
        delta = 0.1;
    if (bildaufbau.makromalmodus == 1 && delta < 1)
        delta = 1;
    if (delta > 20)
        delta = 20;
    if (std::fabs(ende - start) > 1) {
        double a = start;
        int64_t schritte = 0;
        do {
            a += delta;
            const QPoint p = f.pixelpunkt(a);
            if (p != letzter) {
                leinwand.liniezu(p.x(), p.y());
                letzter = p;
            }
        } while (!(ende - delta <= a) && ++schritte < schritthoechstzahl);
    }
    const QPoint p = f.pixelpunkt(ende);
    leinwand.liniezu(p.x(), p.y());
}

// Pen style of the auxiliary and construction lines 50..69.
void hilfslinienstilsetzen(Leinwand &leinwand, int16_t stil)
{
    switch (stil % 10) {
    case 1: leinwand.stiftstilsetzen(Stiftstil::durchgezogen); break;
    case 2: leinwand.stiftstilsetzen(Stiftstil::strich); break;
    case 3: leinwand.stiftstilsetzen(Stiftstil::punkt); break;
    case 4: leinwand.stiftstilsetzen(Stiftstil::strichpunkt); break;
    case 5: leinwand.stiftstilsetzen(Stiftstil::strichpunktpunkt); break;
    default: break;
    }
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
    if (bildaufbau.makromalmodus == 1 && drehwinkel == 0 && stil == 1 && start == 0 && ende == 360 &&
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
    // Every step is taken, since the pattern's phase depends on the length of
    // each one, but only the strokes that can be seen reach the canvas.
    Sichtzug zug(leinwand, w + 2.0);
    Strichlauf striche(e, w);
    double vorx, vory;
    f.punkt(start, vorx, vory);
    double a = start;
    int64_t schritte = 0;
    do {
        a += delta;
        double x, y;
        f.punkt(a, x, y);
        striche.punkt(zug, std::hypot(x - vorx, y - vory), x, y);
        vorx = x;
        vory = y;
    } while (!(ende - delta <= a) && ++schritte < schritthoechstzahl);
    const QPoint p = f.pixelpunkt(ende);
    zug.liniezu(p.x(), p.y());
}

// Symbol steps: one pattern step per 2m of the arc, each turned along the
// chord of its step. The step angle has the dash walk's lower bound, so a
// figure far larger than the canvas takes no more steps than 36,000 a turn;
// a step whose symbol lies wholly outside the canvas only moves the pattern on.
void symbolezeichnen(Leinwand &leinwand, const Figur &f, double start, double ende, int16_t stift, int32_t w,
                     int16_t stil, uint32_t farbe)
{
    const QPoint p0 = f.pixelpunkt(start);
    leinwand.bewegezu(p0.x(), p0.y());
    double m = 2.0 * w;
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
    // A pattern that ends before its first step draws nothing.
    if (musterschrittcode(stil, 1) & 0x8000)
        return;
    double delta = f.schrittwinkel(2.0 * m);
    if (!(delta >= 0.01))
        delta = 0.01;
    const Sichtzug sicht(leinwand, symbolrand(m, w));
    const bool symbolmuster = stil >= 91 && stil <= 124;
    int k = 1;
    uint16_t vorher = 0;
    double a = start;
    int64_t schritte = 0;
    do {
        double px, py;
        f.punkt(a, px, py);
        const uint16_t code = musterschrittcode(stil, k);
        const uint16_t nachher = symbolmuster ? musterschrittcode(stil, k == 12 ? 1 : k + 1) : 0;
        if (code & 0x8000) {
            // End of a symbol pattern: step 1 follows at the same place.
            k = 12;
        } else {
            if (sicht.sichtbar(px, py)) {
                double qx, qy;
                f.punkt(a + delta, qx, qy);
                symbolschrittzeichnen(leinwand, px, py, qx, qy, m, stift, stil, code, vorher, nachher, farbe);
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

void freihandbogenmalersetzen(Freihandbogenmaler maler)
{
    freihandmaler = maler;
}

void punktreihenbogenmalersetzen(Punktreihenbogenmaler maler)
{
    punktreihenmaler = maler;
}

void bogenpunkt(double mittex, double mittey, double radiusx, double radiusy, float drehwinkel, double winkel,
                double &x, double &y)
{
    const Figur f{mittex, mittey, radiusx, radiusy, kosinusberechnen(drehwinkel), sinusberechnen(drehwinkel), 0};
    f.punkt(winkel, x, y);
}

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
        if (punktreihenmaler)
            punktreihenmaler(leinwand, w, mittex, mittey, radiusx, radiusy, startwinkel, endwinkel, drehwinkel);
        break;
    case Linienstilart::Freihand:
        if (freihandmaler)
            freihandmaler(leinwand, stift, mittex, mittey, radiusx, radiusy, startwinkel, endwinkel, drehwinkel,
                          stil, farbe);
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
