// The printing commands of the menu bar's rows (shell/fenster/menues.cpp),
// registered by their component names.
#include "shell/fenster/menues.h"

#include "shell/druck/ansichtendruck.h"
#include "shell/druck/optionsbefehle.h"
#include "shell/druck/pdfexport.h"

namespace {

const Menuebefehle menuebefehle = {
    {"AlsPDFspeichern1", &AlsPDFspeichern1Click},
    {"DruckerInstallation1", &DruckerInstallation1Click},
    {"Drucken1", &Drucken1Click},
    {"AngepasstDrucken1", &AngepasstDrucken1Click},
    {"Ansichtendrucken1", &Ansichtendrucken1Click},
};

} // namespace
