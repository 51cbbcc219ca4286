// Entry points of the drawing surface whose bodies are still being built.
#include "kernel/speicher/global.h"
#include "shell/fenster.h"
#include "shell/flaechendienste.h"


void fadenkreuzzeichnen(double, double) {}
void fangkreuzzeichnen() {}
void nullpunktzeichnen() {}

