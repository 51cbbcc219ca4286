// The line painter: one straight segment, already in pixels of the canvas,
// drawn with a pen number, a line style and a colour. It is the one place
// where line styles become pixels: solid lines, cosmetic auxiliary and
// construction lines, dash patterns, complex and symbol patterns built of
// small strokes and shapes, scale-true pens drawn as outlined bands, and
// point symbols (a segment whose two ends coincide). Beside it stand the start
// and end symbols of lines and the pattern step that the arc and curve
// painters also use for their steps.
//
// Reads the render state of the picture build-up (bildaufbau.stiftpixelbreiten,
// .bildmassstab, darstellbarkeit.ausgabemassstab), global.stiftbreiten,
// global.zoomfaktor, global.stiftfarbenanzeigen ("Stiftbrei&ten && Farben"),
// global.pfeilanfang/-ende and the two-colour output of the colour getters
// (objektfarben.ausgabezweifarbig/-zweitfarbe, cleared by the dash engine).
#pragma once

#include <QPoint>
#include <array>
#include <cmath>
#include <cstdint>

#include "platform/runden.h"

class Leinwand;

// Switches of other operations that the line painter reads (1 = on).
struct TLinienmaler
{
    uint8_t schraffurvorschau = 0;  // the hatch list paints its previews: dash lengths in pixels
    uint8_t pixelfuellungaktiv = 0; // the pixel-based area fill renders: every line at least 2 px
};

extern TLinienmaler linienmaler;

// Pens the painter treats specially.
constexpr int8_t vorschaustiftstreifenmaler = 98; // preview strip of the line-style dialog
constexpr int8_t vorschaustiftbildmaler = 99;     // pictures of the style lists
// Capacity of the dash engine's point buffer: 16000 dashes per segment.
constexpr int strichpuffergroesse = 32000;

// Draws the segment (x1, y1)-(x2, y2), or the point symbol of
// global.pfeilanfang (size class 21..29) and global.pfeilende (shape) when the
// two ends coincide. Pens 0..24, 98, 99 and scale-true pens 101..127; a
// negative pen is drawn as pen 0. Unknown styles draw nothing.
void linieausgeben(Leinwand &leinwand, int16_t stift, double x1, double y1, double x2, double y2, int16_t stil,
                   uint32_t farbe);

// Draws the start symbol at (x1, y1) and the end symbol at (x2, y2); 0 draws
// nothing at that end. Symbol bytes carry a size class in their high bits.
void linienendenzeichnen(Leinwand &leinwand, int16_t stift, double x1, double y1, double x2, double y2,
                         uint8_t anfang, uint8_t ende, uint32_t farbe);

// --- Pattern steps (complex patterns 12..31, symbol patterns 91..124) ---

// The rounded offsets of the step points of one step direction. A step point
// (a, c) lies at origin + m·(a·u + c·v) with u along the path and v a quarter
// turn to the left of it as seen on the screen; a and c in half units.
struct Musterversatz
{
    float m = 1.0f;
    // Offsets of (a, c) for a, c in -1, -½, 0, ½, 1: index [2a + 2][2c + 2].
    std::array<std::array<QPoint, 5>, 5> punkt{};
    // Styles 120 and 121 only: G1 = (½, -½), G2 = (-1, -½), the centre
    // Z = (-0.2, 1.5) and the points E_0..E_17 of the small upright ellipse round Z.
    QPoint g1, g2, z;
    std::array<QPoint, 18> e{};

    // Offset of the step point (a2 / 2, c2 / 2); a2, c2 in -2..2.
    QPoint operator()(int a2, int c2) const { return punkt[a2 + 2][c2 + 2]; }
};

// Pen width in pixels the segment is drawn with (pens 98 and 99, the
// auxiliary styles, the "Stiftbrei&ten && Farben" switch, the pixel fill).
int32_t linienstiftbreite(int16_t stift, int16_t stil);
// The unit m of a pattern step in pixels (each step covers 2 m of the path);
// never 0.
float musterschritteinheit(int16_t stift, int16_t stil, int32_t breite);
// The unit of a symbol step along an arc or a curve: twice the pen width, or
// half the fixed section length of a complex pattern at the output scale
// (the zoom without one); 1 where that gives 0 or no number.
double symbolschritteinheit(int16_t stil, int32_t breite);
// Pen style of the auxiliary and construction lines 50..69.
void hilfslinienstilsetzen(Leinwand &leinwand, int16_t stil);
// Prepares the offsets for a step direction alpha (degrees, counter-clockwise
// on the screen) and unit m; the extra points only for styles 120 and 121.
void musterversatzberechnen(float alpha, float m, int16_t stil, Musterversatz &versatz);
// Code of step 1..12 of a pattern style: the byte of complex pattern
// style - 11, the word of the symbol pattern; 0 for anything else.
uint16_t musterschrittcode(int16_t stil, int schritt);
// The origin of a step: the path point, moved to its step point (0, -1) for
// styles 100, 102, 122, 124 and (0, 1) for 120, 121, 123 unless the pen is 99.
QPoint musterursprung(QPoint pfadpunkt, const Musterversatz &versatz, int16_t stift, int16_t stil);
// Draws the symbol of one step at origin o: code of this, the previous and
// the next step; filled shapes in the colour.
void musterschrittzeichnen(Leinwand &leinwand, QPoint o, const Musterversatz &versatz, uint16_t code,
                           uint16_t vorher, uint16_t nachher, uint32_t farbe);

// Segments are cut to this box of pixel coordinates before they are
// rounded, so that the canvas's 32-bit coordinates never overflow; painting
// stays the same on any canvas.
constexpr double linienkoordinatengrenze = 1.0e9;

// Whether linienstiftbreite(stift, 1) is 1, for pens 0..100, kept per pen
// over a walk of many lines: until vergessen (the pen widths and the
// switches it reads may have changed since).
class Duennstifte
{
public:
    void vergessen() { wert_.fill(0); }
    bool duenn(int16_t stift)
    {
        uint8_t &w = wert_[std::size_t(stift)];
        if (w == 0)
            w = linienstiftbreite(stift, 1) == 1 ? 1 : 2;
        return w == 1;
    }

private:
    std::array<uint8_t, 101> wert_{}; // 0 not known yet, 1 width 1, 2 wider
};

// Whether linieausgeben draws the segment as one line of width 1 in the
// plain style and nothing else, that is: the colour, the width 1 and the line
// a -> b between the rounded ends (a zero-length one draws no pixel), as
// Leinwand::farbstrecken draws them for many segments at once. pfeilanfang
// is the value linieausgeben finds in global.pfeilanfang; stifte the pen
// widths of the walk. Inline: the renderer asks it for every line of a
// redraw.
inline bool einfachestrecke(int16_t stift, double x1, double y1, double x2, double y2, int16_t stil,
                            uint8_t pfeilanfang, Duennstifte &stifte, QPoint &a, QPoint &b)
{
    // The plain style (style 1, the one linienstilart calls Durchgehend),
    // ends that need no cut to the coordinate box (which also leaves out
    // what is not a number), no band of a scale-true pen, the width 1 and no
    // point symbol. Within the box pixelrunden is runden.
    const double g = linienkoordinatengrenze;
    if (stil != 1 || !(std::fabs(x1) <= g && std::fabs(y1) <= g && std::fabs(x2) <= g && std::fabs(y2) <= g))
        return false;
    if (stift < 0)
        stift = 0;
    if (stift > 100 || !stifte.duenn(stift))
        return false;
    a = QPoint(int32_t(runden(x1)), int32_t(runden(y1)));
    b = QPoint(int32_t(runden(x2)), int32_t(runden(y2)));
    return !(a == b && pfeilanfang >= 21 && pfeilanfang <= 29);
}
