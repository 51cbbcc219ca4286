#include "tools/auswahlvorschau.h"

void auswahlvorschauzeichnen(double, double) {}
void auswahlversatzzeichnen(double, double) {}
void transformrahmenzeichnen() {}
