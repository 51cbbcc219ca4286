// The layer and sheet commands of the menu bar's rows (shell/fenster/menues.cpp),
// registered by their component names.
#include "shell/fenster/menues.h"

#include "shell/ebenen/ebenenbefehle.h"
#include "shell/ebenen/ebenendialoge.h"
#include "shell/ebenen/kleinedialoge.h"

namespace {

// Nothing in this file refers to the table by name, so its effect has to come from its
// construction during static initialisation. The strings are the keys of the rows and must keep
// their exact spelling, including the missing umlauts as in "AktuelleEbeneschtzen1". Each handler
// is the key with "Click" appended, except for "Ebenenmanager1", which calls
// ebenenmanagerumschalten. The row "Zeichnungsstatistik1" stands here although its function
// belongs to kleinedialoge.
const Menuebefehle menuebefehle = {
    {"Ebenenmanager1", &ebenenmanagerumschalten},
    {"Zeichnungsstatistik1", &Zeichnungsstatistik1Click},
    {"Allesichtbar", &AllesichtbarClick},
    {"NeuerPlanteil1", &NeuerPlanteil1Click},
    {"SichtbarePlanteile1", &SichtbarePlanteile1Click},
    {"AktuellenPlanteillschen1", &AktuellenPlanteillschen1Click},
    {"AktuellenPlanteilverschieben1", &AktuellenPlanteilverschieben1Click},
    {"AktuellenPlanteilbearbeiten1", &AktuellenPlanteilbearbeiten1Click},
    {"AktuellenPlanteilspeichern1", &AktuellenPlanteilspeichern1Click},
    {"NchsterPlanteil1", &NchsterPlanteil1Click},
    {"VorherigerPlanteil1", &VorherigerPlanteil1Click},
    {"Sichtbarkeitwechseln2", &Sichtbarkeitwechseln2Click},
    {"AktuelleEbeneschtzen1", &AktuelleEbeneschtzen1Click},
    {"NeueFolie1", &NeueFolie1Click},
    {"SichtbareFolien1", &SichtbareFolien1Click},
    {"AktuelleFolielschen1", &AktuelleFolielschen1Click},
    {"N52", &N52Click},
    {"AktuelleFoliebearbeiten1", &AktuelleFoliebearbeiten1Click},
    {"AktuelleFoliespeichern1", &AktuelleFoliespeichern1Click},
    {"Sichtbarkeitwechseln1", &Sichtbarkeitwechseln1Click},
    {"AktuelleUnterebeneschtzen1", &AktuelleUnterebeneschtzen1Click},
};

} // namespace
