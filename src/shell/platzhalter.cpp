// Entry points of the drawing surface whose bodies are still being built.
#include "kernel/speicher/global.h"
#include "shell/fenster.h"
#include "shell/flaechendienste.h"


void uebersichtobjektzeichnen(int32_t) {}

void TFenster::objektzeichnen(int32_t) {}
void TFenster::rahmenzeichnen() {}
void TFenster::rahmenloeschen() {}
void TFenster::rasterzeichnen() {}
void TFenster::linealzeichnen() {}
void TFenster::FormResize() {}
void TFenster::zentriere(double, double) {}
void TFenster::cursorclip(bool) {}
void TFenster::toolboxcursor() {}
