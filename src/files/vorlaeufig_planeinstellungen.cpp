// Placeholder until the unit lands; removed with it.
#include "files/plandatei.h"


// Empty bodies for the readers and writers of plan settings: a call returns at once, moves no data
// and leaves the program's state as it was.
void plamasseinstellungenlesen() {}
void planullpunktlesen() {}
void plapalettelesen() {}
void plastrichmusterlesen() {}
void plakomplexmusterlesen() {}
void plazusatzwertelesen() {}
void plastiftbreitenlesen() {}
void plazusatzfaktorenlesen() {}
void plazusatzmasselesen() {}
void plamasseinstellungenschreiben() {}
void planullpunktschreiben() {}
void plapaletteschreiben() {}
void plalinienmusterschreiben() {}
void plazusatzschreiben() {}
