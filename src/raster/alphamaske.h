// The two commands of the "B&itmaps" menu that edit the alpha mask of the
// current picture (global.gewaehltesbild): "Alphatransparenz bearbeiten"
// adds a step to the opacity of every mask pixel that is not background (the
// progress form can cancel it), "Weicher Rand" fades the picture towards its
// border. Both change only the mask and the entry's mask-present and
// background-transparent bytes (both 1 afterwards), as one undo step, and
// repaint the whole drawing. A mask stored in another size than the picture
// is brought to the picture's size first. Mask level 0 is background: the
// alpha steps leave it alone and never produce it.
#pragma once

#include <cstdint>

class Pixelbild;

// One mask channel after an alpha step: b + step in single precision, held
// within 1..255, rounded half to even.
uint8_t alphakanal(uint8_t wert, float schritt);
// Every mask pixel that is not background (not all three channels 0).
void alphaschrittanwenden(Pixelbild &maske, float schritt);
// Every pixel of the picture that is pure white becomes background (0) in
// the mask.
void hintergrundausblenden(const Pixelbild &bild, Pixelbild &maske);
// The band width of the soft edge for a mask of breite x hoehe: at most a
// third of each side, rounded half to even.
int32_t randbreite(int32_t breite, int32_t hoehe, int32_t wunsch);
// The w + 1 frames of the soft edge drawn into the mask (w >= 1).
void randzeichnen(Pixelbild &maske, int32_t w);

void alphatransparenzaendern(float schritt);
void randweichzeichnen(int32_t breite);
