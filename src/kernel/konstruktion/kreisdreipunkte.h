// The circle through three points: its centre and radius, the ordering of the
// three angles so that an arc from the first to the third point passes the
// second, and the creation of such an arc (also for the fillet tool and for
// imported bulge arcs).
#pragma once

#include <cstdint>

struct TKreisdreipunkte
{
    // Angle of the centre->third point direction after ordering, degrees; the
    // arc's end. Start and middle angle are global.startwinkel, global.endwinkel.
    float drittwinkel = 0.0f;
};

extern TKreisdreipunkte kreisdreipunkte;

// Orders the angles of the directions from the centre (global.mittelpunktx,
// global.mittelpunkty) to P1, P2, P3 into global.startwinkel,
// global.endwinkel and kreisdreipunkte.drittwinkel, so that the arc going
// counter-clockwise from the first to the third angle passes the second.
void bogenwinkelordnen(double x1, double y1, double x2, double y2, double x3, double y3);

// Centre and radius of the circle through three points in window pixels, for
// the rubber bands of the three-point tools. For the arc tools (all but the
// full-circle tools 15, 30 and 814) the angles are ordered too, with the end
// raised by 360 when it is not above the start. Returns false, changing
// nothing, when the points lie on one vertical or horizontal line.
// The XOR preview itself is drawn by the caller through the canvas from these
// results (whole circle, or the arc from startwinkel to drittwinkel, plus the
// sector lines of tool 31 or the chord of tool 38); the caller also records
// that a preview is on the screen.
bool dreipunktkreisberechnen(double x1, double y1, double x2, double y2, double x3, double y3);

// Creates the arc through three points given in drawing units with the
// current attributes, counter-clockwise from the first to the third point
// through the second. In the fillet tool (102) the radius is
// abrunden.abrundungsradius, and with abrunden.negativabrunden the arc is
// instead the complementary arc mirrored about the chord P1P3 (the concave
// fillet). Opens no undo step; the caller stamps and draws the new entry.
// Nothing is created when the points lie on one vertical or horizontal line.
void dreipunktbogenerzeugen(double x1, double y1, double x2, double y2, double x3, double y3);

// The viewport test of a running import: whether a point in window pixels
// lies in its clip frame.
using Ausschnittpruefung = bool (*)(double x, double y);
// As dreipunktbogenerzeugen for a bulge arc of an import: created only when
// it sweeps more than 0.0001 and less than 180 degrees and its start, end and
// middle points pass the import's viewport test (without one every point
// passes, as in an import that ignores its clip frame).
void ausschnittbogenerzeugen(double x1, double y1, double x2, double y2, double x3, double y3,
                             Ausschnittpruefung imausschnitt);
