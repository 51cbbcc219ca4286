// The tool room's part of the main window's tables, registered by name: the
// commands of menu bar rows and its steps in the making of the window
// (shell/fenster/menues.h, shell/fenster/raum.h).
#include "shell/fenster/menues.h"

#include "shell/fenster/raum.h"
#include "shell/werkzeuge/flaecheneingabe.h"
#include "shell/werkzeuge/koordinateneingabe.h"
#include "shell/werkzeuge/transformpanele.h"
#include "shell/werkzeuge/werkzeugknoepfe.h"

namespace {

const Menuebefehle menuebefehle = {
    {"Drehen1", &Drehen1Click},
    {"Tastatur1", &Tastatur1Click},
};

const Raumschritt raumschritte[] = {
    {Raumphase::anlegen, 100, &werkzeugpaletteanlegen},
    {Raumphase::anlegen, 400, &eingabeanschliessen},
    {Raumphase::anlegen, 410, &koordinateneingabeanlegen},
    {Raumphase::anmelden, 200, &werkzeugfamilienanmelden},
    {Raumphase::anmelden, 210, &transformpaneleanschliessen},
    {Raumphase::initialisierung, 500, &linienstillistefuellen},
};

} // namespace
