// Aligning the selected top-level objects and groups to an edge or centre
// line of the selection's box, and mirroring the selection at an axis. The
// callers take the undo snapshot first and evaluate and redraw afterwards.
#pragma once

#include <cstdint>

// Moves every selected top-level object and group as a whole so that its box
// meets the selection's box (global.auswahlxmin..ymax): 1 left, 2 top,
// 3 right, 4 bottom, 5 centred horizontally, 6 centred vertically. Other
// modes, and entries without extent, move nothing. The selection stays.
void auswahlausrichten(uint8_t modus);

// Mirrors the selection at the line through (x1, y1) and (x2, y2); arcs,
// texts, dimensions and axis-parallel pictures keep their proper sense (see
// the definition). Two equal or non-finite axis points mirror nothing.
void auswahlspiegeln(double x1, double y1, double x2, double y2);

// Mirrors the point (x, y) at the line through (x1, y1) and (x2, y2): 2F - P
// with F the foot of the perpendicular (a vertical axis, x1 = x2, is taken
// as the line x = x1, a horizontal one as y = y1).
void punktspiegeln(double &x, double &y, double x1, double y1, double x2, double y2);
