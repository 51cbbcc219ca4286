// Placeholder until the unit lands; removed with it.
#include "files/plandatei.h"

TStiftzuordnung stiftzuordnung;

uint8_t stiftnummersuchen(double) { return {}; }
void strichmusterzuordnen() {}
