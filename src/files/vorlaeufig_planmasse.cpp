// Placeholder until the unit lands; removed with it.
#include "files/plandatei.h"


void plamasslesen() {}
void plamassdatenlesen() {}
void plamasshintergrundlesen() {}
void plakotendatenlesen() {}
void plamasszusatzlesen() {}
void plamasszeichenlesen() {}
void plamassstiftelesen() {}
void plamasslinienstillesen() {}
void plakotenbezuglesen() {}
void plaplatzmangellesen() {}
void plamassschreiben(int32_t) {}
