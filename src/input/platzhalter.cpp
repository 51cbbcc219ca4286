// Entry points other units call while their own unit is being built; each
// line goes when the real body lands.
#include "input/fangen.h"

void fangpunktsuchen(int32_t x, int32_t y, double &snapx, double &snapy)
{
    snapx = x;
    snapy = y;
}
