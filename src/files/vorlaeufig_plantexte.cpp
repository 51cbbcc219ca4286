// Placeholder until the unit lands; removed with it.
#include "files/plandatei.h"


void platextattributelesen() {}
void plafliestextlesen() {}
void plakommentarlesen() {}
void platextlesen() {}
void platextschreiben(int32_t) {}
