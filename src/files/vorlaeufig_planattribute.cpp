// Placeholder until the unit lands; removed with it.
#include "files/plandatei.h"


// Empty bodies for a group of plan file readers and writers: a call takes nothing from the file
// and adds nothing to it, and functions with a result return 0, false or a value-initialised
// Plafuellblock.
void plasperrelesen() {}
void plafarbelesen() {}
void plazweitfarbelesen() {}
void plaplanteillesen() {}
void plafolielesen() {}
void plastiftlesen() {}
void plalinienstillesen(bool) {}
void plalinienpfeilelesen() {}
void plapolygonpfeilelesen() {}
void plaschraffurwinkellesen() {}
void platexturwinkellesen() {}
void plahintergrundlesen() {}
void plaaltbytelesen() {}
int16_t plalinienstilumrechnen(int16_t) { return {}; }
Plafuellblock plafuellblocklesen() { return {}; }
void plafuellblockschreiben(int32_t) {}
bool plaerweitert(int32_t) { return {}; }
void plarotationenschreiben(int32_t) {}
void plaattributeschreiben(int32_t) {}
