// An area of the drawing as an SVG picture, for the clipboard and the
// picture export.
#pragma once

#include <QByteArray>
#include <QString>
#include <cstdint>

// The drawing area of w x h millimetres whose top-left corner is (x, y) as an
// SVG of that size in millimetres (the drawing fills the view box), with the
// title when one is given. Empty for an area without extent.
QByteArray bereichsvgerzeugen(int32_t x, int32_t y, double w, double h, const QString &titel);
