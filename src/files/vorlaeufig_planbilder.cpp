// Placeholder until the unit lands; removed with it.
#include "files/plandatei.h"


void plabildlesen(uint8_t) {}
void plaalphamaskelesen() {}
void plarohbildlesen(uint8_t) {}
void plametafilelesen(uint8_t) {}
void plabildschreiben(int32_t) {}
void plametafileschreiben(int32_t) {}
