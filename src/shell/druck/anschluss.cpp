// The printing room's part of the main window's tables, registered by name: the
// commands of menu bar rows, forms of the start and an on-demand form
// (shell/fenster/menues.h, shell/fenster/formen.h, shell/fenster/fenster.h).
#include "shell/fenster/menues.h"

#include "shell/druck/ansichtendruck.h"
#include "shell/druck/druckeinstellungen.h"
#include "shell/druck/optionsbefehle.h"
#include "shell/druck/pdfexport.h"
#include "shell/fenster/fenster.h"
#include "shell/fenster/formen.h"

namespace {

const Menuebefehle menuebefehle = {
    {"AlsPDFspeichern1", &AlsPDFspeichern1Click},
    {"DruckerInstallation1", &DruckerInstallation1Click},
    {"Drucken1", &Drucken1Click},
    {"AngepasstDrucken1", &AngepasstDrucken1Click},
    {"Ansichtendrucken1", &Ansichtendrucken1Click},
};

// The forms of the start that live here (shell/fenster/formen.h).
const Startformanmeldung startformen[] = {
    {"TAnsichtendrucken", &startformerzeugen<TAnsichtendrucken>},
    {"Tpdfexport", []() -> QWidget * { return pdfexport ? pdfexport : pdfexport = new Tpdfexport(Fenster); }},
};

// Its on-demand form (shell/fenster/fenster.h, bedarfsformzeigen).
const Bedarfsformanmeldung bedarfsform("druckeinstellungen", &bedarfsformerzeugen<TDruckeinstellungen>);

} // namespace
