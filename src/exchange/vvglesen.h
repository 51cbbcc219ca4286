// The reader of VVG drawings of the older vector program: a binary header
// (sheet, pens, layers, unit, dimension settings, scale) and letter-coded
// records up to "Z". Embedded pictures are decoded from memory; a picture
// named in a record is loaded only from the drawing's own folder.
#pragma once

#include <QString>
#include <cstdint>

struct TVvglesen
{
    int32_t vvggruppentiefe = 0;
    int32_t letzterprozent = 0;
};
extern TVvglesen vvglesen;

// Reads a VVG drawing into the (empty) drawing in one undo step. False when
// the file was refused or damaged: the message has been shown and what was
// created is taken back; the current colour, pen and line style are kept.
bool vvgzeichnunglesen(const QString &dateiname, bool stumm = false);
// With stumm the refusal is not reported (the batch converter lists it).
