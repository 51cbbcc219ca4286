// The text commands of the context menus (shell/fenster/menues.h),
// registered by their component names.
#include "shell/fenster/menues.h"

#include "kernel/speicher/global.h"
#include "shell/text/textwerkzeuge.h"

namespace {

const Menuebefehle kontextbefehle = {
    {
        // "Text editieren": the picked text in the flow-text editor.
        {"Texteditieren1", [](TFenster &f) { textobjektbearbeiten(f, global.gewaehltesobjekt); }},
    },
    Befehlsliste::kontextmenue};

} // namespace
