// Entry points of the line tools that other parts call while their own part
// is being built; each line goes when the real body lands.
#include "tools/zeichenfunktionen.h"

void zeichenpunkt2setzen(int32_t, int32_t) {}
void zeichenpunkt3setzen(int32_t, int32_t) {}
void zeichenpunkt4setzen(int32_t, int32_t) {}
void zeichenpunkt1setzen(int32_t, int32_t) {}
void zeichenwerkzeugbeenden() {}
void zeichenvorschauloeschen() {}
void zeichenfunktionenanmelden() {}
