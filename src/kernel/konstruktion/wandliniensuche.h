// The wall-line search of the wall intersection engine: for up to three probe
// points at the ends and sides of a wall, the wall side line (kind 11) of the
// same layer that meets each probe, answered in one walk over the drawing
// order. Also the engine's equal-point test, which shares its scale.
#pragma once

#include <cstdint>
#include <span>

struct TWandliniensuche
{
    // Thickness of the wall the engine processed last, drawing units. It is
    // the scale of the equal-point test (a tenth of it) and of the search
    // distance (a third of it); the wall engine writes it.
    double wandtoleranz = 0.0;
};

extern TWandliniensuche wandliniensuche;

// Coordinates beyond this magnitude never compare equal.
constexpr double wandkoordinatengrenze = 200000.0;

// True when all four coordinates lie within -200000..200000 (bounds included)
// and the points differ by less than wandtoleranz / 10 in x and in y.
bool punktevergleichen(double x1, double y1, double x2, double y2);

// For each probe k (P1, P2, P3, drawing units) the live wall side line (kind
// 11) on the layer, none of the six excluded entries, that meets it; antwortk
// stays 0 when none does. A line one of whose end points equals the probe
// (punktevergleichen) answers it at once, and the first such line in the
// drawing order wins. Otherwise a line answers when the foot of the
// perpendicular from the probe lies within the line's box widened by 1.0 in x
// and y, and the probe's distance d from the foot is below the best so far
// (starting at 2.0) and at most wandtoleranz / 3; the nearest wins, the first
// of equals. The walk ends when every probe has an end-point answer. An empty
// drawing changes nothing, not even the answers.
void wandliniensuchen(uint8_t planteil, int32_t ausgenommen1, int32_t ausgenommen2, int32_t ausgenommen3,
                      int32_t ausgenommen4, int32_t ausgenommen5, int32_t ausgenommen6, double p1x, double p1y,
                      double p2x, double p2y, double p3x, double p3y, int32_t &antwort1, int32_t &antwort2,
                      int32_t &antwort3);
// The same walk over the given positions only (ascending, within
// 1..objektanzahl), for a caller that knows which lines can meet the probes:
// every line whose box, widened by wandliniensuchweite(), holds a probe.
void wandliniensuchen(std::span<const int32_t> kandidaten, uint8_t planteil, int32_t ausgenommen1,
                      int32_t ausgenommen2, int32_t ausgenommen3, int32_t ausgenommen4, int32_t ausgenommen5,
                      int32_t ausgenommen6, double p1x, double p1y, double p2x, double p2y, double p3x, double p3y,
                      int32_t &antwort1, int32_t &antwort2, int32_t &antwort3);
// How far from a line's box a probe can lie and still meet the line, with
// the current wandtoleranz.
double wandliniensuchweite();
