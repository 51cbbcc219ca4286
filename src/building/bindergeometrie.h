// The elevation of a glued-laminated timber girder in its own coordinates
// (millimetres, x along the span with 0 at mid-span and the support axes at
// ±L/2, y upward from the bearing level): the outline of each of the six
// girder types with its three variants at the cantilever ends, the edge
// lines and fillets of the curved types and the arcs flattened into points
// in whole degrees, with the key points the dimensions and labels use.
#pragma once

#include <cstdint>
#include <vector>

#include "geometrie/punkt.h"

// The working values, converted to millimetres and degrees.
struct Binderwerte
{
    double L = 0, KL = 0, KR = 0, AL = 0, AR = 0;
    double ha = 0, hap = 0, hkl = 0, hkr = 0, lwa = 0, R = 0;
    double alphao = 0, alphau = 0;
    int32_t typ = 0;
    bool V = false, W = false; // end heights given; cantilevers cut horizontally
};

// An arc of the drawing: centre, radius, angles (degrees, counter-clockwise
// with y upward).
struct Binderbogen
{
    Punkt mitte;
    double radius = 0;
    float anfang = 0, ende = 0;
};

struct Binderumriss
{
    std::vector<Punkt> punkte;
    double xL = 0, xR = 0, aL = 0, aR = 0, iL = 0, iR = 0;
    double yBL = 0, yBR = 0, yTL = 0, yTR = 0;
    Punkt PA, PB, T1u, T2u, T1o, T2o, F, U, Mo, Mu, Co, Cu;
    bool oberbogen = true, unterbogen = true;
    // The angle pair of the last arc flattened; the drawing's arcs of the
    // curved parallel girder take it.
    float startwinkel = 0, endwinkel = 0;
    std::vector<Binderbogen> boegen;
};

// The outline and the key points; a type outside 1..6 gives no points.
Binderumriss binderumrissberechnen(const Binderwerte &w);

// The fillet of radius r between the lines P1P2 and P3P4: tangent points,
// arc midpoint and centre. False (outputs unchanged) when the lines do not
// intersect.
bool ausrundungberechnen(Punkt p1, Punkt p2, Punkt p3, Punkt p4, double r, Punkt &t1, Punkt &t2, Punkt &m,
                         Punkt &c);
// The centre of the circle through A, B, C; false when the three x or the
// three y values are equal.
bool kreismittelpunktberechnen(Punkt a, Punkt b, Punkt c, Punkt &mitte);
// The angle (degrees) of P seen from C as the girder type counts it.
float bogenwinkelberechnen(Punkt c, Punkt p, int32_t typ);
