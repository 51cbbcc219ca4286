// The building room's part of the main window's tables: its part of the
// command-state refresh (shell/fenster/fenster.h).
#include "shell/bauen/architekturpanel.h"
#include "shell/fenster/fenster.h"

namespace {

const bool architekturstifteangemeldet = (auffrischunganmelden(&architekturstiftenachziehen), true);

} // namespace
