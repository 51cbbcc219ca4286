// The object information room's part of the main window's tables, registered by
// name: the commands of menu bar rows and context menu entries and forms of the
// start (shell/fenster/menues.h, shell/fenster/formen.h).
#include "shell/fenster/menues.h"

#include "shell/fenster/fenster.h"
#include "shell/fenster/formen.h"
#include "shell/objektinfo/markerinfo.h"
#include "shell/objektinfo/symbolinfo.h"
#include "shell/objektinfo/texteigenschaften.h"
#include "shell/objektinfo/objektinfo.h"
#include "shell/objektinfo/verlaufinfo.h"

namespace {

const Menuebefehle menuebefehle = {
    {"Marker1", &Marker1Click},
    {"Texteigenschaften1", &texteigenschaftenzeigen},
};

const Menuebefehle kontextbefehle = {
    {
        {"Information1", &Information1Click},
    },
    Befehlsliste::kontextmenue};

// The forms of the start that live here (shell/fenster/formen.h).
const Startformanmeldung startformen[] = {
    {"TSymbolinfo", &startformerzeugen<TSymbolinfo>},
    {"TVerlaufinformation", []() -> QWidget * { return &verlaufinformation(*Fenster); }},
    {"TMarkerpunkte", &startformerzeugen<TMarkerpunkte>},
};

} // namespace
