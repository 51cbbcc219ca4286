#include "shell/objektinfo/markerinfo.h"

#include "shell/objektinfo/objektinfo.h"

void markerinfozeigen(TFenster &) {}
