#include "shell/objektinfo/linieninfo.h"

#include "shell/objektinfo/objektinfo.h"

void linieninfozeigen(TFenster &) {}
void hilfslinieninfozeigen(TFenster &) {}
