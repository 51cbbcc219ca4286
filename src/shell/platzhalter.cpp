// Entry points of the main window that other parts call while their own part
// is being built; each body goes when the real one lands.
#include "shell/fenster.h"

void TFenster::pfeilaktiv() {}
