// Placeholder until the unit lands; removed with it.
#include "files/plandatei.h"


void plaprojektdatenlesen() {}
void plamakrovariablenlesen() {}
void plakommentarautorenlesen() {}
void plaprojektdatenschreiben() {}
void plamakrovariablenschreiben() {}
void plakommentarautorenschreiben() {}
