// The building room's part of the main window's tables: its part of the
// command-state refresh and the architecture panel's refresh with the
// layer's unit (shell/fenster/fenster.h, shell/fenster/raum.h).
#include "shell/bauen/architekturpanel.h"
#include "shell/fenster/fenster.h"
#include "shell/fenster/raum.h"

namespace {

const bool architekturstifteangemeldet = (auffrischunganmelden(&architekturstiftenachziehen), true);

const Raumschritt raumschritte[] = {
    {Raumphase::werkzeugpanels, 200, &archi_init},
};

} // namespace
