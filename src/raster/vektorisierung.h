// "In &Vektoren umwandeln": the current picture traced into line objects laid
// over it. The analysis ("Bild analysieren") counts the pixels that are not
// pure white; up to 25 % of them the first method follows runs of exactly
// one colour in four directions, above it the second method replaces
// isolated pixels and follows row and column runs of similar colours. Either
// fills the vector list (raster/vektorliste.h) whose transfer makes the
// lines. The picture itself never changes. After the command nothing is
// selected and the drawing is repainted.
//
// A picture wider or higher than 65,535 pixels does not fit the vector
// list's coordinates and is refused with a message; a lack of memory while
// tracing ends the tracing with the memory message, the list emptied and the
// drawing as it was.
#pragma once

#include <cstdint>

class Bitmapvorgang;
class Pixelbild;

// |Δ red|, |Δ green| and |Δ blue| each below 24 (the invalid colour counts
// as black), and the sum of the three distances.
bool farbaehnlichkeitpruefen(uint32_t a, uint32_t b);
int32_t farbabstandberechnen(uint32_t a, uint32_t b);

// The two methods over a picture; they fill the vector list (emptied
// first). The form, when given, shows progress and can cancel.
void strichbildscannen(const Pixelbild &bild, Bitmapvorgang *vorgang);
void farbbildscannen(const Pixelbild &bild, Bitmapvorgang *vorgang);

// The command on global.gewaehltesbild.
void bildvektorisieren();

// Largest picture side the vector list can hold.
constexpr int32_t vektorgrenze = 65535;
