// The tool room's part of the main window's tables, registered by name: the
// commands of menu bar rows (shell/fenster/menues.h).
#include "shell/fenster/menues.h"

#include "shell/werkzeuge/koordinateneingabe.h"
#include "shell/werkzeuge/transformpanele.h"

namespace {

const Menuebefehle menuebefehle = {
    {"Drehen1", &Drehen1Click},
    {"Tastatur1", &Tastatur1Click},
};

} // namespace
