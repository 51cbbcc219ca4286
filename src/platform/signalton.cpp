/*
 * Sends a beep to the innermost living counter, else to QApplication; counters restore their
 * predecessor, so they must end in reverse order of creation.
 */
#include "platform/signalton.h"

#include <QApplication>

namespace {
Signaltonzaehler *aktuellerzaehler = nullptr;
}

void signalton()
{
    if (aktuellerzaehler) {
        ++aktuellerzaehler->anzahl_;
        return;
    }
    QApplication::beep();
}

Signaltonzaehler::Signaltonzaehler()
    : aeusserer_(aktuellerzaehler)
{
    aktuellerzaehler = this;
}

Signaltonzaehler::~Signaltonzaehler()
{
    aktuellerzaehler = aeusserer_;
}
