// Freehand and pattern strokes: the line styles 10, 41 and 42 are drawn as
// smooth curves through points that follow the ideal segment or arc with
// random offsets (a hand-drawn look), style 11 as a trail of round stamps
// filled with a small mottled pattern bitmap (the object's colour plays no
// part). The line and arc painters reach these through the registry slot
// meldewege().freihand, which freihandmalereinrichten() fills.
//
// Coordinates are output pixels, angles degrees counter-clockwise with y
// pointing down.
#pragma once

#include <QImage>
#include <cstdint>

class Leinwand;

// The random source of the freehand strokes. Every stroke seeds it anew:
// from the clock, so a stroke looks different on every redraw, or with
// samen while festersamen is 1, so the same stroke comes out each time.
struct TFreihandzufall
{
    uint8_t festersamen = 0;
    uint32_t samen = 0;
};

extern TFreihandzufall freihandzufall;

// A segment in style 10, 41 or 42: D + 4 points (D deflections, an overhang V
// beyond each end) drawn as one curve of order D + 4 with the pen and colour.
// Uses entries 1..25 of the point buffer and restores the first 32 and the
// point count afterwards.
void freihandliniezeichnen(Leinwand &leinwand, int8_t stift, double x1, double y1, double x2, double y2,
                           uint8_t stil, uint32_t farbe);
// An elliptic arc in style 10, 41 or 42: points every 9 degrees after the
// start angle and the end point, each shifted by a random amount, drawn as
// one curve. Leaves its points in the point buffer.
void freihandbogenzeichnen(Leinwand &leinwand, int16_t stift, double mittex, double mittey, double radiusx,
                           double radiusy, float startwinkel, float endwinkel, float drehwinkel, uint8_t stil,
                           uint32_t farbe);
// A segment in style 11: stamps of the stroke width (at least 2) every half
// width from P1 on.
void musterliniezeichnen(Leinwand &leinwand, int32_t breite, double x1, double y1, double x2, double y2);
// An arc in style 11: a stamp of the stroke width at every new pixel of a
// walk in steps of about one pixel of arc length (1 to 20 degrees), and one
// at the end angle.
void musterbogenzeichnen(Leinwand &leinwand, int32_t breite, double mittex, double mittey, double radiusx,
                         double radiusy, float startwinkel, float endwinkel, float drehwinkel);

// The points of a freehand segment or arc into the point buffer from entry
// 1 on, with offsets from the random source; their count.
int32_t freihandlinienpunkte(double x1, double y1, double x2, double y2, uint8_t stil);
int32_t freihandbogenpunkte(double mittex, double mittey, double radiusx, double radiusy, float startwinkel,
                            float endwinkel, float drehwinkel, uint8_t stil);
// Angular step of a pattern arc in degrees: one pixel of arc length, 1..20.
double musterbogenschritt(double radiusx, double radiusy);

// The 8 × 8 pattern of the stamps: white, black, two dark olive tones and one
// blue-violet.
QImage strichmusterbild();

// Puts these painters into meldewege().freihand unless another painter
// (a test's fake, say) is already there. The renderer calls it when it sets
// up a render; the main window may call it at start-up.
void freihandmalereinrichten();
