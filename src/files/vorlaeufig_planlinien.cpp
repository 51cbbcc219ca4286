// Placeholder until the unit lands; removed with it.
#include "files/plandatei.h"


// Empty bodies for the readers and writers of lines, arcs and groups: a call moves no data, and
// the writers ignore the number they get.
void plalinielesen() {}
void plaeinzellinielesen() {}
void plawandkantelesen() {}
void plawandlinielesen() {}
void plalinie3dlesen() {}
void plabogenlesen() {}
void plabogendatenlesen() {}
void plagruppenanfanglesen() {}
void plagruppenendelesen() {}
void plalinieschreiben(int32_t) {}
void plawandlinieschreiben(int32_t) {}
void plabogenschreiben(int32_t) {}
void plagruppenanfangschreiben(int32_t) {}
void plagruppenendeschreiben(int32_t) {}
