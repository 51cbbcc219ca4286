// The style commands of the menu bar's rows (shell/fenster/menues.cpp),
// registered by their component names.
#include "shell/fenster/menues.h"

#include "shell/stile/bemassungsbefehle.h"
#include "shell/stile/farbspalte.h"
#include "shell/stile/schraffurdialog.h"
#include "shell/stile/texturendialog.h"

namespace {

const Menuebefehle menuebefehle = {
    {"Transparenz1", &Transparenz1Click},
    {"Schraffur1", &Schraffur1Click},
    {"Texturen1", &Texturen1Click},
    {"Vermaung2", &Vermaung2Click},
};

} // namespace
