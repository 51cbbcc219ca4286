// The tool commands of the menu bar's rows (shell/fenster/menues.cpp),
// registered by their component names.
#include "shell/fenster/menues.h"

#include "shell/werkzeuge/koordinateneingabe.h"
#include "shell/werkzeuge/transformpanele.h"

namespace {

const Menuebefehle menuebefehle = {
    {"Drehen1", &Drehen1Click},
    {"Tastatur1", &Tastatur1Click},
};

} // namespace
