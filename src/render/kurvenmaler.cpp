#include "render/kurvenmaler.h"
#include "render/strichlauf.h"

#include <cmath>
#include <optional>

#include "kernel/speicher/global.h"
#include "kernel/speicher/meldewege.h"
#include "kernel/speicher/objektspeicher.h"
#include "kernel/konstruktion/geometrie.h"
#include "kernel/speicher/objektfarben.h"
#include "platform/leinwand.h"
#include "platform/runden.h"
#include "render/bildaufbau.h"
#include "kernel/auswahl/darstellbarkeit.h"
#include "render/flaechenfueller.h"
#include "render/linienmaler.h"
#include "styles/linienstile.h"

namespace {

// What a style draws along the polyline.
enum class Kurvenstil { nichts, durchgehend, hilfslinie, stricheln, symbole, fuellen };

Kurvenstil kurvenstil(int16_t stil)
{
    if (stil < 0)
        return Kurvenstil::fuellen;
    if (stil == 0 || stil == 1 || stil == 10 || stil == 41 || stil == 42)
        return Kurvenstil::durchgehend;
    if ((stil >= 2 && stil <= 9) || stil == 11 || (stil >= 70 && stil <= 90))
        return Kurvenstil::stricheln;
    if ((stil >= 12 && stil <= 31) || (stil >= 91 && stil <= 124))
        return Kurvenstil::symbole;
    // Auxiliary and construction styles draw the polyline with their cosmetic
    // pen style, as arcs and lines do; the rest have no pattern and draw nothing.
    if (stil >= 50 && stil <= 69)
        return Kurvenstil::hilfslinie;
    return Kurvenstil::nichts;
}

// Symbol steps along the polyline: a symbol at every stretch that first
// exceeds 2m, turned along the chord of that stretch. A symbol that lies
// wholly outside the canvas only moves the pattern on.
struct Symbollauf
{
    int16_t stift = 0;
    int16_t stil = 0;
    uint32_t farbe = 0;
    double m = 1;
    bool symbolmuster = false;
    double s0x = 0, s0y = 0;
    int k = 1;
    uint16_t vorher = 0;
    double s = 0;

    void punkt(Sichtzug &zug, double abstand, double x, double y)
    {
        s += abstand;
        if (!(s > 2 * m))
            return;
        s = 0;
        const uint16_t code = musterschrittcode(stil, k);
        const uint16_t nachher = symbolmuster ? musterschrittcode(stil, k == 12 ? 1 : k + 1) : 0;
        if (zug.sichtbar(s0x, s0y))
            symbolschrittzeichnen(zug.leinwand(), s0x, s0y, x, y, m, stift, stil, code, vorher, nachher, farbe);
        vorher = code;
        ++k;
        if (k == 13 || nachher == 0x8000)
            k = 1;
        s0x = x;
        s0y = y;
    }
};

void kurveberechnenundzeichnen(Leinwand *leinwand, int32_t n, int32_t k, int16_t stift, int16_t stil,
                               uint32_t farbe, const QString &schraffurname, uint8_t rand, uint32_t randfarbe,
                               uint8_t transparenz, uint8_t splineart)
{
    if (global.kurvennurberechnen == 1) {
        kurvenpunkteberechnen(n, k, stil, splineart);
        return;
    }
    // Painting needs a canvas; without one the painter only computes.
    Leinwand *ziel = leinwand;
    if (n > kurvenpunktzahlmaximum)
        n = kurvenpunktzahlmaximum;
    // Without points there is no curve: an empty polyline.
    if (n < 1) {
        global.kurvenpunktanzahl = 0;
        return;
    }
    if (k < 1)
        k = 1;
    // A pen number from a record indexes the width table only inside it.
    if (stift < 0 || stift > stiftpixelmaximum)
        stift = 0;

    // Pen. In an XOR preview the tool has prepared the pen and every style
    // draws the plain polyline.
    int32_t w = 1;
    if (kurvenmaler.vorschaumodus == 1) {
        stil = 1;
    } else {
        if (global.stiftfarbenanzeigen == 1)
            w = bildaufbau.stiftpixelbreiten[stift];
        if (w < 1)
            w = 1;
        if (ziel) {
            ziel->stiftfarbesetzen(farbe);
            ziel->stiftbreitesetzen(w);
        }
    }

    // A curve shorter than one pixel is not painted, and leaves the previous
    // polyline as it was.
    int32_t m = 0;
    if (!kurvenpolylinieberechnen(n, k, stil, splineart, true, m))
        return;
    auto &px = global.kurvenpunktex;
    auto &py = global.kurvenpunktey;

    // Second colour under every style: the whole polyline in the second colour.
    if (ziel && objektfarben.ausgabezweifarbig == 1 && m >= 1) {
        ziel->stiftfarbesetzen(objektfarben.ausgabezweitfarbe);
        ziel->bewegezu(pixelrunden(px[1]), pixelrunden(py[1]));
        for (int32_t i = 1; i <= m; ++i)
            ziel->liniezu(pixelrunden(px[i]), pixelrunden(py[i]));
        ziel->stiftfarbesetzen(farbe);
        objektfarben.ausgabezweifarbig = 0;
    }

    const Kurvenstil art = kurvenstil(stil);
    Strichlauf striche;
    Symbollauf symbole;
    // Dashes and symbols reach the canvas only where they can be seen.
    std::optional<Sichtzug> zug;
    if (ziel) {
        if (art == Kurvenstil::hilfslinie) {
            hilfslinienstilsetzen(*ziel, stil);
            ziel->pinselstilsetzen(Pinselstil::leer);
            ziel->stiftmodussetzen(Stiftmodus::kopieren);
        } else if (art == Kurvenstil::stricheln) {
            // The pattern starts once at point 1 and runs on over the whole curve.
            striche = Strichlauf(stil >= 70 ? stil - 59 : stil, w);
        } else if (art == Kurvenstil::symbole) {
            symbole.stift = stift;
            symbole.stil = stil;
            symbole.farbe = farbe;
            symbole.symbolmuster = stil >= 91;
            symbole.m = symbolschritteinheit(stil, w);
            symbole.s0x = px[1];
            symbole.s0y = py[1];
        }
        ziel->bewegezu(pixelrunden(px[1]), pixelrunden(py[1]));
        zug.emplace(*ziel, art == Kurvenstil::symbole ? symbolrand(symbole.m, w) : w + 2.0);
    }

    // Main pass. Points exactly at (0, 0) are left out, the end point is
    // always kept; every kept point is painted by the style.
    bool erster = true;
    double vorx = 0, vory = 0;
    for (int32_t i = 1; i <= m - 1 && ziel; ++i) {
        const double x = px[i];
        const double y = py[i];
        if (x == 0 && y == 0)
            continue;
        const double abstand = erster ? 0.0 : std::hypot(x - vorx, y - vory);
        switch (art) {
        case Kurvenstil::durchgehend:
        case Kurvenstil::hilfslinie:
            ziel->liniezu(pixelrunden(x), pixelrunden(y));
            break;
        case Kurvenstil::stricheln:
            striche.punkt(*zug, abstand, x, y);
            break;
        case Kurvenstil::symbole:
            symbole.punkt(*zug, abstand, x, y);
            break;
        case Kurvenstil::fuellen:
        case Kurvenstil::nichts:
            break;
        }
        erster = false;
        vorx = x;
        vory = y;
    }
    kurvenpunkteverdichten(m, stil);
    const int32_t behalten = global.kurvenpunktanzahl;

    if (stil < 0) {
        // Filled curve: the closed outline is in the point buffer.
        if (ziel)
            flaechefuellen(*ziel, global.kurvenpunktanzahl, stift, stil, farbe, schraffurname, rand, randfarbe,
                           transparenz);
        return;
    }
    if (!ziel || behalten < 1)
        return;
    // The last stroke reaches the end point whatever the state of a dash pattern.
    if (art == Kurvenstil::stricheln)
        zug->liniezu(pixelrunden(px[behalten]), pixelrunden(py[behalten]));
    else if (art == Kurvenstil::durchgehend || art == Kurvenstil::hilfslinie)
        ziel->liniezu(pixelrunden(px[behalten]), pixelrunden(py[behalten]));
    if (art == Kurvenstil::hilfslinie) {
        ziel->pinselstilsetzen(Pinselstil::voll);
        ziel->stiftstilsetzen(Stiftstil::durchgezogen);
    }
}

} // namespace

void kurvezeichnen(Leinwand *leinwand, int32_t anzahl, int32_t ordnung, int16_t stift, int16_t stil,
                   uint32_t farbe, const QString &schraffurname, uint8_t rand, uint32_t randfarbe,
                   uint8_t transparenz, uint8_t splineart)
{
    // An error ends the painter: what was done stays, the error goes no
    // further, and pending messages get a moment before the return.
    try {
        kurveberechnenundzeichnen(leinwand, anzahl, ordnung, stift, stil, farbe, schraffurname, rand, randfarbe,
                                  transparenz, splineart);
    } catch (...) {
        meldewege().fortschritt->nachrichtenverarbeiten();
    }
}

void kurvelistezeichnen(Leinwand *leinwand, int32_t anzahl, int32_t ordnung, int16_t stift, int16_t stil,
                        uint32_t farbe, const QString &schraffurname, uint8_t rand, uint32_t randfarbe,
                        uint8_t transparenz, uint8_t splineart)
{
    kurvezeichnen(leinwand, anzahl, ordnung, stift, stil, farbe, schraffurname, rand, randfarbe, transparenz,
                  splineart);
}

void bezierzeichnen(Leinwand *leinwand, int16_t stift, double x1, double y1, double x2, double y2, double x3,
                    double y3, double x4, double y4, int16_t stil, uint32_t farbe, const QString &schraffurname,
                    uint8_t rand, uint32_t randfarbe, uint8_t transparenz)
{
    speicher.punktex[1] = x1;
    speicher.punktey[1] = y1;
    speicher.punktex[2] = x2;
    speicher.punktey[2] = y2;
    speicher.punktex[3] = x3;
    speicher.punktey[3] = y3;
    speicher.punktex[4] = x4;
    speicher.punktey[4] = y4;
    kurvezeichnen(leinwand, 4, 3, stift, stil, farbe, schraffurname, rand, randfarbe, transparenz, 0);
}
