// The object information commands of the menu bar's rows (shell/fenster/menues.cpp),
// registered by their component names.
#include "shell/fenster/menues.h"

#include "shell/objektinfo/markerinfo.h"
#include "shell/objektinfo/texteigenschaften.h"

namespace {

const Menuebefehle menuebefehle = {
    {"Marker1", &Marker1Click},
    {"Texteigenschaften1", &texteigenschaftenzeigen},
};

} // namespace
