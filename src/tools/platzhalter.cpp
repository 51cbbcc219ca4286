// Entry points of the line tools that other parts call while their own part
// is being built; each line goes when the real body lands.
#include "tools/zeichenfunktionen.h"

void zeichenschritt1bewegen(int32_t, int32_t) {}
void zeichenschritt2bewegen(int32_t, int32_t) {}
void zeichenschritt3bewegen(int32_t, int32_t) {}
void zeichenschritt4bewegen(int32_t, int32_t) {}
void zeichenvorschau1zeichnen() {}
void zeichenvorschau2zeichnen() {}
void zeichenvorschau3zeichnen() {}
void zeichenvorschau4zeichnen() {}
