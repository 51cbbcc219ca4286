// Rotating the selection about a point.
#pragma once

#include <QImage>
#include <cstdint>
#include <functional>

struct TDrehen
{
    // Test hook: when set, called before each processed entry of the
    // rotation, the mirroring and the aligning; it may throw to stand in for
    // a failure there.
    std::function<void(int32_t position)> fehlertest;
};

extern TDrehen drehen;

// Turns the selected objects about (cx, cy) by winkel degrees,
// counter-clockwise on the screen; the hatch angles of closed figures too
// when schraffurendrehen is set. Each entry is turned whole or not at all:
// when a step fails part-way the exception passes on and the caller's undo
// snapshot brings the old state back. A non-finite angle turns nothing.
void auswahldrehen(bool schraffurendrehen, double cx, double cy, double winkel);

// A picture turned by a quarter turn counter-clockwise on the screen
// (viertel = 1: 90 degrees, 2: 180, 3: 270), pixel for pixel, in 32 bits per
// pixel (with alpha when the source has an alpha channel).
QImage bildvierteldrehen(const QImage &bild, int viertel);

// Recomputes the box stored in the group start at anfang from the live
// members up to the matching group end at ende (the box the selection
// evaluation gives for them), in one pass over the group; the selection box
// and the selection stay as they were.
void gruppenboxerneuern(int32_t anfang, int32_t ende);
