// The object information room's part of the main window's tables, registered by
// name: the commands of menu bar rows and context menu entries, forms of the
// start, and the registry slot of the information pick, which it sets when the
// window connects the registry (shell/fenster/menues.h, shell/fenster/formen.h,
// shell/fenster/raum.h).
#include "shell/fenster/menues.h"

#include "kernel/speicher/global.h"
#include "kernel/speicher/meldewege.h"
#include "shell/fenster/formen.h"
#include "shell/fenster/raum.h"
#include "shell/objektinfo/markerinfo.h"
#include "shell/objektinfo/objektinfo.h"
#include "shell/objektinfo/symbolinfo.h"
#include "shell/objektinfo/texteigenschaften.h"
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

// The on-demand form of "&Texteigenschaften...".
const Bedarfsformanmeldung texteigenschaftenform("texteigenschaften", &bedarfsformerzeugen<TTextEigenschaften>);

// The forms of the start that live here (shell/fenster/formen.h).
const Startformanmeldung startformen[] = {
    {"TSymbolinfo", &startformerzeugen<TSymbolinfo>},
    {"TVerlaufinformation", []() -> QWidget * { return &verlaufinformation(); }},
    {"TMarkerpunkte", &startformerzeugen<TMarkerpunkte>},
};

// The registry's information pick opens the dialog of the picked entry in
// the main window. It holds nothing of its own.
class Objektinfoseite : public Objektinfodialoge
{
public:
    void objektinfozeigen(int32_t eintrag, Objektinfo art) override
    {
        // The openers read the entry from gewaehltesobjekt.
        global.gewaehltesobjekt = eintrag;
        objektinfooeffnen(art);
    }
};

Objektinfoseite objektinfoseite;

void objektinfoanmelden()
{
    meldewege().objektinfo = &objektinfoseite;
}

const Raumschritt raumschritte[] = {
    {Raumphase::anmelden, 300, &objektinfoanmelden},
};

} // namespace
