// The outline preview of the selection: the selected objects drawn as thin
// outlines in XOR on the drawing surface, where a pending rotation, mirror,
// scaling or move (global.funktion and the pending-transform values in
// global) would put them. A second call with the same values and offset
// erases what the first drew, so callers erase, change a value, draw again.
// Nothing here changes an object.
#pragma once

#include <cstdint>

// The outline of every selected object under the pending transform, shifted
// by (dx, dy) window pixels; with the move tools (119, 608) and
// "Verschieben teilmarkierter Objekte" also the marked objects, their points
// inside the dragged frame stretched. Sets the white XOR pen (a no-op pen
// while global.vorschauprobe is 1, when the walk also stops after 150 ms;
// the caller's pen while global.makroauswahlziehen is 1).
void auswahlvorschauzeichnen(double dx, double dy);
// The outline of every selected object shifted by (dx, dy) pixels, without a
// transform, in the pen the caller has set.
void auswahlversatzzeichnen(double dx, double dy);
// The four edges of the selection box under the pending transform (608:
// moved by global.verschiebungx/y drawing units), in the white XOR pen.
void transformrahmenzeichnen();

// The outline figures, in the pen that is set. Points in drawing units,
// (dx, dy) a pixel offset added after the mapping to window pixels.
void linienumrisszeichnen(double x1, double y1, double x2, double y2, double dx, double dy);
void bogenumrisszeichnen(double x, double y, double rx, double ry, float start, float ende, float achse, double dx,
                         double dy);
// The first n points of the point buffer (punktex/punktey) as an open polyline.
void polygonumrisszeichnen(int32_t n, double dx, double dy);
void bezierumrisszeichnen(double x1, double y1, double x2, double y2, double x3, double y3, double x4, double y4,
                          double dx, double dy);
// The first n points of the point buffer as a curve of the given order:
// definition 0 over control points, else through the points.
void splineumrisszeichnen(int32_t n, int32_t ordnung, uint8_t definition, double dx, double dy);
// Dimension outlines; P1..P4 the record's points, drawing units.
void masslinienumrisszeichnen(uint8_t typ, double x1, double y1, double x2, double y2, double x3, double y3,
                              double x4, double y4, double dx, double dy);
void masspfeilumrisszeichnen(uint8_t typ, double x1, double y1, double x2, double y2, double x3, double y3,
                             double x4, double y4, double dx, double dy);
void winkelsymbolumrisszeichnen(uint8_t typ, double x1, double y1, double x2, double y2, double x3, double y3,
                                double x4, double y4, double dx, double dy);
void bogenlaengenumrisszeichnen(uint8_t typ, double x1, double y1, double x2, double y2, double x3, double y3,
                                double x4, double y4, double dx, double dy);
void hoehenkotenumrisszeichnen(double x1, double y1, double x2, double y2, double x3, double y3, double x4,
                               double y4, double dx, double dy);
void winkelbogenumrisszeichnen(uint8_t typ, double x1, double y1, double x2, double y2, double x3, double y3,
                               double x4, double y4, double dx, double dy);
