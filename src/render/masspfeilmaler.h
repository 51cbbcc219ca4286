// The dimension-arrow painter (dimension types 7, 8 and 9): a leader whose
// terminator touches the measured object, a slanted line to a knee, a leg
// from the knee and the value text at the leg's end. The value is the
// distance of the first two points, in the unit and scale of the dimension's
// layer.
//
// Besides it: two label helpers the height-level painter shares with it (the
// number text whose fixed-point form keeps its ".", and the second text).
// They read the loaded dimension (massstatus) and the unit settings in global.
#pragma once

#include <QString>
#include <cstdint>

class Leinwand;

struct TMasspfeilmaler
{
    // Gap in millimetres on the sheet between the start point and the tip of
    // the arrow; 0 unless a drawing of the older vector format set it.
    double masspfeilabstand = 0.0;
};

extern TMasspfeilmaler masspfeilmaler;

// Paints the dimension arrow of the loaded dimension. Points in pixels, not
// rounded; stift the dimension-line pen; farbe the display colour; massstab
// the scale denominator of the dimension's layer; zoom millimetres per pixel.
// For the centimetre formats (5..8) it switches global.einheit,
// .einheitenfaktor and massstatus.nachkommastellen; the renderer restores them.
void masspfeilzeichnen(Leinwand &leinwand, uint8_t typ, double x1, double y1, double x2, double y2, double x3,
                       double y3, double x4, double y4, int16_t stift, uint32_t farbe, double massstab, double zoom);

// --- Label helpers shared with the height-level painter ---------------------

// v in ten-thousandths written with f decimals: without trailing zeros and
// with the program's separator when keinenullen is set, rounded to f
// decimals for f 0..3; else fixed-point with "." for f 0..3. Returns false
// (text left alone) for another f without keinenullen.
bool masszahlschreiben(int64_t v, int f, QString &text);
// The second text: the unit name (when shown and f is not architectural),
// then a blank and the text after the value.
QString massnachtextbilden(int f);
