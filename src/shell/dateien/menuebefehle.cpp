// The file commands of the menu bar's rows (shell/fenster/menues.cpp),
// registered by their component names.
#include "shell/fenster/menues.h"

#include "shell/dateien/dateibefehle.h"
#include "shell/dateien/projektdatendialog.h"

namespace {

// The names on the left must match the component names of the menu items. The template arguments
// count from 0 and the recent items from 1, so Datei11 opens entry 0 of the list and Datei61 entry
// 5.
const Menuebefehle menuebefehle = {
    {"Neu1", &Neu1Click},
    {"ffnen1", &ffnen1Click},
    {"PlanSchlieen1", &PlanSchlieen1Click},
    {"Sichern1", &Sichern1Click},
    {"Sichernunter1", &Sichernunter1Click},
    {"Projektoptionen1", &Projektoptionen1Click},
    {"Projektdatenbearbeiten1", &Projektdatenbearbeiten1Click},
    {"Datei11", &DateiClick<0>},
    {"Datei21", &DateiClick<1>},
    {"Datei31", &DateiClick<2>},
    {"Datei41", &DateiClick<3>},
    {"Datei51", &DateiClick<4>},
    {"Datei61", &DateiClick<5>},
    {"Speichern1", &Speichern1Click},
    {"Info1", &Info1Click},
};

} // namespace
