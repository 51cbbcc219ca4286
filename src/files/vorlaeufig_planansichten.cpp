// Placeholder until the unit lands; removed with it.
#include "files/plandatei.h"


void plaansichtlesen() {}
void plaansichtstillesen() {}
void plaansichtenschreiben() {}
