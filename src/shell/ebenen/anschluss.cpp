// The layer and sheet room's part of the main window's tables, registered by
// name: the commands of menu bar rows, forms of the start and its steps in the
// making of the window (shell/fenster/menues.h, shell/fenster/formen.h,
// shell/fenster/raum.h).
#include "shell/ebenen/blaetter.h"
#include "shell/fenster/menues.h"

#include "shell/ebenen/ansichtenmanager.h"
#include "shell/ebenen/ebenenbefehle.h"
#include "shell/ebenen/ebenendialoge.h"
#include "shell/ebenen/ebenenmanager.h"
#include "shell/ebenen/ebenennamendialog.h"
#include "shell/ebenen/kleinedialoge.h"
#include "shell/ebenen/planteilaktivieren.h"
#include "shell/ebenen/stueckliste.h"
#include "shell/ebenen/sysdebugger.h"
#include "shell/fenster/fenster.h"
#include "shell/fenster/formen.h"
#include "shell/fenster/raum.h"

namespace {

const Menuebefehle menuebefehle = {
    {"Ebenenmanager1", &ebenenmanagerumschalten},
    {"Zeichnungsstatistik1", &Zeichnungsstatistik1Click},
    {"Allesichtbar", &AllesichtbarClick},
    {"NeuerPlanteil1", &NeuerPlanteil1Click},
    {"SichtbarePlanteile1", &SichtbarePlanteile1Click},
    {"AktuellenPlanteillschen1", &AktuellenPlanteillschen1Click},
    {"AktuellenPlanteilverschieben1", &AktuellenPlanteilverschieben1Click},
    {"AktuellenPlanteilbearbeiten1", &AktuellenPlanteilbearbeiten1Click},
    {"NchsterPlanteil1", &NchsterPlanteil1Click},
    {"VorherigerPlanteil1", &VorherigerPlanteil1Click},
    {"Sichtbarkeitwechseln2", &Sichtbarkeitwechseln2Click},
    {"AktuelleEbeneschtzen1", &AktuelleEbeneschtzen1Click},
    {"NeueFolie1", &NeueFolie1Click},
    {"SichtbareFolien1", &SichtbareFolien1Click},
    {"AktuelleFolielschen1", &AktuelleFolielschen1Click},
    {"N52", &N52Click},
    {"AktuelleFoliebearbeiten1", &AktuelleFoliebearbeiten1Click},
    {"Sichtbarkeitwechseln1", &Sichtbarkeitwechseln1Click},
    {"AktuelleUnterebeneschtzen1", &AktuelleUnterebeneschtzen1Click},
};

// The forms of the start that live here (shell/fenster/formen.h).
const Startformanmeldung startformen[] = {
    {"TProjektmanager", &startformerzeugen<TProjektmanager>},
    {"TPlanteilaktivieren", &startformerzeugen<TPlanteilaktivieren>},
    {"Tplanteil_name", &startformerzeugen<Tplanteil_name>},
    {"TStueckliste", &startformerzeugen<TStueckliste>},
    {"Tsysdebugger", &startformerzeugen<Tsysdebugger>},
    {"TEbenenmanager", &ebenenmanagererzeugen},
    {"TVarnikdaten", &startformerzeugen<TVarnikdaten>},
};

const Raumschritt raumschritte[] = {
    {Raumphase::anlegen, 310, &ebenenleisteanlegen},
    {Raumphase::anlegen, 320, &blaetteranlegen},
};

} // namespace
