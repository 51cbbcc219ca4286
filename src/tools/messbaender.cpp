#include "tools/messbaender.h"
#include "tools/messzustand.h"

TMesszustand messzustand;

void messschritt1bewegen(int32_t, int32_t) {}
void messschritt2bewegen(int32_t, int32_t) {}
void messschritt3bewegen(int32_t, int32_t) {}
void messschritt4bewegen(int32_t, int32_t) {}
void messschritt5bewegen(int32_t, int32_t) {}
void messvorschau1zeichnen() {}
void messvorschau2zeichnen() {}
void messvorschau3zeichnen() {}
void messvorschau4zeichnen() {}
void messvorschau5zeichnen() {}
