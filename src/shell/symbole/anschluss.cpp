// The symbol room's part of the main window's tables, registered by name: its
// steps in the making of the window (shell/fenster/raum.h).
#include "shell/fenster/raum.h"
#include "shell/symbole/symbolkatalog.h"

namespace {

const Raumschritt raumschritte[] = {
    {Raumphase::anlegen, 530, &symbolkataloganlegen},
    // The catalogue is shown when it was shown at the last exit.
    {Raumphase::initialisierung, 100, &symbolkatalogwiederherstellen},
};

} // namespace
