// Placeholder until the unit lands; removed with it.
#include "files/plandatei.h"


void plablaetterlesen() {}
void plaschutzlesen(bool) {}
void plaeinheitenlesen() {}
void plaschriftfeldlesen() {}
void plazugeklapptlesen() {}
void plablaetterschreiben() {}
void plaschutzschreiben() {}
void plaeinheitenschreiben() {}
