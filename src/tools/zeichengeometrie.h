// Figure geometry of the line tools, shared by the clicks that create a
// figure and the rubber bands that preview it, so that both show the same
// corners: the corners along the turned user axes, the line crosses, the
// rectangles, the regular polygon, the star, the parallelogram and the cone.
// Everything works in window pixels (x to the right, y downward); an angle w
// is the window direction (cos w, −sin w), counter-clockwise on the screen.
// The user axes are turned by a = achsenwinkel: the x axis runs along
// u = (cos a, −sin a), the y axis along v = (sin a, cos a).
//
// Also here: the options of the line panel that the figures are built from
// (the shell mirrors its controls into them) and the construction values
// that only the line tools keep.
#pragma once

#include <array>
#include <cstdint>
#include <vector>

#include "geometrie/punkt.h"

// Construction values of the line tools the bands leave for the clicks.
struct TZeichenoptionen
{
    // Inner radius of the star under construction, window pixels.
    double bogenradius2 = 0.0;
};

extern TZeichenoptionen zeichenoptionen;

// The axis corner A(X, Y): where the line through X along v meets the line
// through Y along u; in axis coordinates it has the x of X and the y of Y.
// A(X, Y) and A(Y, X) are the two further corners of the axis-parallel
// rectangle with the diagonal XY.
Punkt achsenecke(const Punkt &x, const Punkt &y, float achsenwinkel);

// The direction of P1 → P2 bound to the nearest of the four axis directions
// a, a + 90, a + 180, a + 270 (a boundary belongs to the next one
// counter-clockwise); the result lies in [a, a + 360).
float achsenrichtung(const Punkt &p1, const Punkt &p2, float achsenwinkel);

// Foot of the perpendicular from Q on the line through P in direction w.
Punkt lotaufrichtung(const Punkt &p, float w, const Punkt &q);

// The four corners of the rectangle of the tools 3 ("Eckpunkte": P1 and P2
// opposite corners) and 47 ("Mittelpunkt": P1 the centre, P2 a corner), in
// drawing order. The second and fourth corner are what the tools leave in
// fangpunktx/y and punkt3x/y.
std::array<Punkt, 4> rechteckecken(bool ummittelpunkt, const Punkt &p1, const Punkt &p2, float achsenwinkel);

// The two lines of a cross. "Mittelpunkt" (43, 815): crossing at P1, spanning
// the box whose corner is P2; "Diagonale" (53, 816): crossing at the middle of
// P1P2, spanning the box with the diagonal P1P2.
struct Linienkreuz
{
    Punkt anfang1, ende1, anfang2, ende2;
    Punkt mitte;              // the crossing
    Punkt rest1, rest2;       // left in fangpunktx/y and punkt3x/y (rest2 only when turned)
};
Linienkreuz linienkreuz(bool diagonale, const Punkt &p1, const Punkt &p2, float achsenwinkel);

// Semi-axes of the ellipse by centre P1 and box corner Q along the turned
// axes (tools 4, 6, 12); ecke gets A(P1, Q) when the axes are turned.
void ellipsenradien(const Punkt &p1, const Punkt &q, float achsenwinkel, double &radiusx, double &radiusy,
                    Punkt &ecke);

// The regular polygon of n corners (tool 36) by the "Definition über" item:
// 0 P1 centre and P2 a corner, 1 P1 centre and P2 the middle of a side,
// 2 with n odd P1 a corner and P2 the middle of the opposite side, with n
// even P1 and P2 opposite corners.
struct Vieleck
{
    Punkt mitte;
    double radius = 0.0;       // circumradius
    float startwinkel = 0.0f;  // angle of the first corner
    float schritt = 0.0f;      // 360 / n
    // Corners 0..n; the closing corner n is computed again by adding the step
    // once more in single precision, not copied from corner 0.
    std::vector<Punkt> ecken;
};
// Empty (no corners) for n below 3.
Vieleck vieleckberechnen(uint8_t definition, int n, const Punkt &p1, const Punkt &p2);

// The 2n + 1 outline points of the star with n tips around C: the first tip
// at radius R in direction s, then alternately the inner radius r and R every
// half step (360 / n) / 2, the angle summed in single precision. Empty for n
// below 3. endwinkel gets the half step, startwinkel the summed last angle.
std::vector<Punkt> sternecken(int n, const Punkt &c, double aussenradius, double innenradius, float s,
                              float &startwinkel, float &endwinkel);

// The fourth corner of the parallelogram P1, P2, T (P1 − (P2 − T)) and of the
// cone (T mirrored on the perpendicular bisector of P1P2).
Punkt parallelogrammecke(const Punkt &p1, const Punkt &p2, const Punkt &t);
Punkt konusecke(const Punkt &p1, const Punkt &p2, const Punkt &t);
