// The building room's part of the main window's tables: the architecture
// panel's controls and the engineering bar, its part of the command-state
// refresh, the architecture panel's refresh with the layer's unit and its
// part of the architecture group's start
// (shell/fenster/raum.h).
#include "shell/bauen/architekturpanel.h"
#include "shell/fenster/raum.h"

namespace {

const bool architekturstifteangemeldet = (auffrischunganmelden(&architekturstiftenachziehen), true);

const Raumschritt raumschritte[] = {
    {Raumphase::anlegen, 102, &architekturpanelanlegen},
    {Raumphase::werkzeugpanels, 200, &archi_init},
    // The architecture group and its tool buttons, help topic 1700.
    {Raumphase::gruppenvorstart, 1700, &architekturvorstart},
    {Raumphase::gruppennachwechsel, 1700, &architekturnachwechsel},
    {Raumphase::werkzeugnachstart, 1700, &architekturnachstart},
};

} // namespace
