// The macro room's part of the main window's tables, registered by name: the
// commands of menu bar rows, forms of the start and its steps in the making of
// the window (shell/fenster/menues.h, shell/fenster/formen.h,
// shell/fenster/raum.h).
#include "shell/fenster/menues.h"

#include "kernel/speicher/meldewege.h"
#include "shell/fenster/raumfenster.h"
#include "shell/fenster/formen.h"
#include "shell/fenster/raum.h"
#include "shell/makro/makroeditor.h"
#include "shell/makro/makrofenster.h"
#include "shell/makro/makromenues.h"

namespace {

const Menuebefehle menuebefehle = {
    {"Editor1", &Editor1Click},
    {"Makroausfhren1", &Makroausfhren1Click},
    {"AutostartMakros1", &AutostartMakros1Click},
    {"Autostartmakroentfernen1", &Autostartmakroentfernen1Click},
    {"NeuesMenerstellen1", &NeuesMenerstellen1Click},
    {"DiesesMenentfernen1", &DiesesMenentfernenClick<1>},
    {"NeueGruppeerstellen1", &NeueGruppeerstellenClick<1>},
    {"DiesesMenentfernen2", &DiesesMenentfernenClick<2>},
    {"NeueGruppeerstellen2", &NeueGruppeerstellenClick<2>},
    {"DiesesMenentfernen3", &DiesesMenentfernenClick<3>},
    {"NeueGruppeerstellen3", &NeueGruppeerstellenClick<3>},
    {"DiesesMenentfernen4", &DiesesMenentfernenClick<4>},
    {"NeueGruppeerstellen4", &NeueGruppeerstellenClick<4>},
    {"DiesesMenentfernen5", &DiesesMenentfernenClick<5>},
    {"NeueGruppeerstellen5", &NeueGruppeerstellenClick<5>},
};

// The registry's macro slot; it serves the window that is installed.
void makrodiensteanmelden()
{
    static Makrooberflaeche dienste;
    meldewege().makro = &dienste;
}

// The forms of the start that live here (shell/fenster/formen.h).
const Startformanmeldung startformen[] = {
    {"TMakroeditor", []() -> QWidget * { return &makroeditor(raumfenster().hauptfenster()); }},
};

const Raumschritt raumschritte[] = {
    {Raumphase::anlegen, 200, &makrofensteranlegen},
    {Raumphase::anlegen, 210, &makromenuesanlegen},
    {Raumphase::anmelden, 360, &makrodiensteanmelden},
    {Raumphase::startwerte, 900, &autostartmenuefolgen},
};

} // namespace
