// The object information commands of the menu bar's rows and of the context
// menus (shell/fenster/menues.h), registered by their component names.
#include "shell/fenster/menues.h"

#include "shell/objektinfo/markerinfo.h"
#include "shell/objektinfo/texteigenschaften.h"
#include "shell/objektinfo/objektinfo.h"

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

} // namespace
