// The commands of the run-time dialogs (BEGINDIALOG ... ENDDIALOG, their
// elements and properties, live dialogs, and PICTURE with them). This
// version has no run-time dialogs yet: each of these commands stops the run
// with a numbered message that says so, instead of doing nothing.
#include "macro/makrobefehle.h"
#include "macro/makrofehler.h"

namespace {

void nichtverfuegbar(Befehlsrahmen &r)
{
    psfehler(makrofehlernummer::nichtverfuegbar, r.wort);
}

const Befehlseintrag befehle[] = {
    {"BEGINDIALOG", &nichtverfuegbar},   {"ENDDIALOG", &nichtverfuegbar},
    {"SHOWLIVEDIALOG", &nichtverfuegbar}, {"ENDLIVEDIALOG", &nichtverfuegbar},
    {"BEGINFRAME", &nichtverfuegbar},    {"ENDFRAME", &nichtverfuegbar},
    {"BEGINPANEL", &nichtverfuegbar},    {"ENDPANEL", &nichtverfuegbar},
    {"BUTTON", &nichtverfuegbar},        {"IMAGEBUTTON", &nichtverfuegbar},
    {"HELPBUTTON", &nichtverfuegbar},    {"LIVEBUTTON", &nichtverfuegbar},
    {"LABEL", &nichtverfuegbar},         {"EDIT", &nichtverfuegbar},
    {"DEFAULTEDIT", &nichtverfuegbar},   {"SPINEDIT", &nichtverfuegbar},
    {"VARNIKEDIT", &nichtverfuegbar},    {"CHECKBOX", &nichtverfuegbar},
    {"RADIOBUTTON", &nichtverfuegbar},   {"RADIOGROUP", &nichtverfuegbar},
    {"COMBOBOX", &nichtverfuegbar},      {"LISTBOX", &nichtverfuegbar},
    {"IMAGELISTBOX", &nichtverfuegbar},  {"IMAGE", &nichtverfuegbar},
    {"PAINTBOX", &nichtverfuegbar},      {"PBCLEAR", &nichtverfuegbar},
    {"PICTURE", &nichtverfuegbar},       {"STRINGGRID", &nichtverfuegbar},
    {"SETCOLWIDTH", &nichtverfuegbar},   {"SETCELL", &nichtverfuegbar},
    {"GETCELL", &nichtverfuegbar},       {"GRIDCLEAR", &nichtverfuegbar},
    {"GRIDDIM", &nichtverfuegbar},       {"SETVALUE", &nichtverfuegbar},
    {"GETVALUE", &nichtverfuegbar},      {"SETDEFAULT", &nichtverfuegbar},
    {"SETSPINEDIT", &nichtverfuegbar},   {"SETALIAS", &nichtverfuegbar},
    {"SETHINT", &nichtverfuegbar},       {"SETELEMENTCOLOR", &nichtverfuegbar},
    {"SETELEMENTFONT", &nichtverfuegbar}, {"SETELEMENTVISIBLE", &nichtverfuegbar},
    {"SETELEMENTENABLED", &nichtverfuegbar}, {"ISCHANGED", &nichtverfuegbar},
    {"ISFOCUSED", &nichtverfuegbar},
};

} // namespace

std::span<const Befehlseintrag> dialogbefehle()
{
    return befehle;
}
