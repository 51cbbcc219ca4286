// Placeholder until the unit lands; removed with it.
#include "files/plandatei.h"

TPlandatei plandatei;
TPlanladen plaladen;

void pladateilesen(const QString &dateiname) {}
void plarecordlesen(uint8_t) {}
