// Placeholder until the unit lands; removed with it.
#include "files/plandatei.h"


void plapolygonlesen() {}
void plapolygondatenlesen() {}
void plasplinelesen() {}
void plasplinedatenlesen() {}
void plabezierlesen() {}
void plabezierdatenlesen() {}
void plaverlauflesen() {}
void plapolygonschreiben(int32_t) {}
void plasplineschreiben(int32_t) {}
void plabezierschreiben(int32_t) {}
void plaverlaufschreiben(int32_t) {}
