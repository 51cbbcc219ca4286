// The rubber bands of the drawing tools: a figure drawn in XOR on the
// surface's screen image and drawn once more, for the same point, to erase
// it. global.gummibandx/y hold the point the band on the screen was drawn for;
// (-1, -1) means no band is shown (Werkzeugablauf reads and keeps it).
#pragma once

#include <cstdint>
#include <initializer_list>

#include "geometrie/punkt.h"
#include "platform/leihgabe.h"

class Leinwand;

// The painters draw a plain outline in the band's pen while this lives.
class Vorschau
{
public:
    Vorschau();

private:
    Leihgabe<uint8_t> modus_;
};

// Draws on the surface's screen image, every coordinate rounded to a whole
// pixel; without a surface it draws nothing, so that the figures can still
// compute their values.
class Band
{
public:
    Band();
    explicit operator bool() const { return leinwand_ != nullptr; }
    int32_t breite() const;
    int32_t hoehe() const;

    // The crosshair at p rounded to whole pixels. It leaves the pen of the
    // bands: XOR in the preview colour, solid, width 1, hollow brush.
    void fadenkreuz(Punkt p);
    void strecke(Punkt a, Punkt b) { zug({a, b}); }
    void bewegezu(Punkt p);
    void liniezu(Punkt p);
    // Connected lines through the points.
    void zug(std::initializer_list<Punkt> punkte);
    // The outline of the ellipse in the box from m - (rx, ry) to m + (rx, ry).
    void ellipse(Punkt m, double rx, double ry);
    void bogen(Punkt m, double rx, double ry, float start, float ende, float dreh);
    void bezier(Punkt a, Punkt b, Punkt c, Punkt d);
    // The curve of the first n points of the point buffer with the spline
    // definition art. The painter copies its last point behind it; the
    // element it overwrites is put back.
    void kurve(int32_t n, uint8_t art);
    // The point marker at window pixel p.
    void marker(Punkt p);
    // The outline of the rectangle from (links, oben) to (rechts, unten),
    // right and bottom edges left out.
    void rechteck(int32_t links, int32_t oben, int32_t rechts, int32_t unten);

private:
    Leinwand *leinwand_;
};

// The band of a step drawn once more for the remembered point (erasing it):
// the crosshair and the figure.
void bandwiederholen(void (*figur)(Band &, Punkt));

// A move of steps 2 to 4 after the point is settled: the old band goes
// (radierer), the cursor mode follows the pointer (the band is drawn
// wherever the pointer is), the new band is drawn for p and remembered.
void bandverfolgen(void (*figur)(Band &, Punkt), void (*radierer)(), Punkt p);

// A step-1 move of the tools that show only a crosshair before their first
// click: the pointer (x, y) is snapped into punkt1 unless a point is typed,
// the old crosshair goes (radierer), the cursor mode follows the pointer and
// the crosshair is drawn there and remembered; the readout is refreshed.
void fadenkreuzverfolgen(int32_t x, int32_t y, void (*radierer)());

// Erases the band of the step the tool expects (ersterpunkt ... vierterpunkt)
// with that step's routine, vorschauen[0] for the first, and forgets the
// remembered point.
void schrittbandloeschen(std::initializer_list<void (*)()> vorschauen);
