// Placeholder until the unit lands; removed with it.
#include "files/plandatei.h"


void plaschraffurdateilesen() {}
void platexturlesen(uint8_t) {}
void plamaskendateilesen() {}
void plasymbolinfolesen() {}
void platexturenschreiben() {}
void plaschraffurdateienschreiben() {}
void plasymbolinfoschreiben(int32_t) {}
