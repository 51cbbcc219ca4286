// The edit and selection room's part of the main window's tables, registered by
// name: the commands of menu bar rows and context menu entries, an on-demand
// form and its steps in the making of the window (shell/fenster/menues.h,
// shell/fenster/formen.h, shell/fenster/raum.h).
#include "shell/bearbeiten/werkzeugleistenbefehle.h"
#include "shell/fenster/formen.h"
#include "shell/fenster/menues.h"

#include "shell/bearbeiten/auswahlbefehle.h"
#include "shell/bearbeiten/eigenschaftendialog.h"
#include "shell/bearbeiten/mehrfachkopien.h"
#include "shell/bearbeiten/bearbeitenbefehle.h"
#include "shell/bearbeiten/zwischenablagebefehle.h"
#include "shell/fenster/raum.h"

namespace {

// The table holds handlers without parameters. The entries for selecting, deleting, deselecting
// and keeping by kind are therefore not listed here: they need a family and a kind, and
// auswahlartenanschliessen connects them with both captured. A new entry must use the component's
// name exactly as it is spelled there.
const Menuebefehle menuebefehle = {
    {"DuplizierenaufalleEbenen1", &DuplizierenaufalleEbenen1Click},
    {"deraktivenEbene1", &deraktivenEbene1Click},
    {"allersichtbarenEbenen1", &allersichtbarenEbenen1Click},
    {"allerEbenen1", &allerEbenen1Click},
    {"Linear1", &Linear1Click},
    {"Matrix1", &Matrix1Click},
    {"Radial1", &Radial1Click},
    {"Rotieren2", &Rotieren2Click},
    {"Alles1", &Alles1Click},
    {"Auswahlaufheben1", &Auswahlaufheben1Click},
    {"Auswahlumkehren1", &Auswahlumkehren1Click},
    {"AktiverPlanteil1", &AktiverPlanteil1Click},
    {"AktiveEbene2", &AktiveEbene2Click},
    {"Gruppe1", &Gruppe1Click},
    {"AktuelleFarbe1", &AktuelleFarbe1Click},
    {"AktuellerStift1", &AktuellerStift1Click},
    {"AktuellerLinienstil1", &AktuellerLinienstil1Click},
    {"AktuellerMarkertyp1", &AktuellerMarkertyp1Click},
    {"AktuellerHilfsmarkertyp1", &AktuellerHilfsmarkertyp1Click},
    {"Winkel1", &Winkel1Click},
    {"Lnge1", &Lnge1Click},
    {"Durchmesser1", &Durchmesser1Click},
    {"Schriftgre1", &Schriftgre1Click},
    {"Schriftart1", &Schriftart1Click},
};

// The inner braces hold the pairs, and the argument after them directs the table to the context
// menu's list instead of the default one. Einfgen2 and Einfgen4 share one handler, so a change to
// Einfgen2Click reaches both entries.
const Menuebefehle kontextbefehle = {
    {
        {"Ausschneiden4", &Ausschneiden4Click},
        {"Kopieren4", &Kopieren4Click},
        {"AlsBildKopieren1", &AlsBildKopieren1Click},
        {"Einfgen2", &Einfgen2Click},
        {"Einfgen4", &Einfgen2Click},
        {"Drehen3", &Drehen3Click},
        {"SpiegelnmitKopie1", &SpiegelnmitKopie1Click},
        {"SpiegelnohneKopie1", &SpiegelnohneKopie1Click},
        {"Duplizieren2", &Duplizieren2Click},
        {"Lschen2", &Lschen2Click},
        {"Gruppieren1", &Gruppieren1Click},
        {"Gruppeauflsen1", &Gruppeauflsen1Click},
        {"GruppeauflseninklUntergruppen1", &GruppeauflseninklUntergruppen1Click},
    },
    Befehlsliste::kontextmenue};

// Its on-demand form (shell/fenster/formen.h, shown by raumfenster().formzeigen).
const Bedarfsformanmeldung bedarfsform("eigenschaftendialog", &bedarfsformerzeugen<TEigenschaftendialog>);

// auswahlknoepfeanlegen needs the main window: without one it returns and leaves no scope buttons,
// so its step may not run before the window exists. It sets the buttons from the switches in
// global once; later changes reach them through auswahlknoepfezeigen, which is registered with the
// refresh and not as a step here.
const Raumschritt raumschritte[] = {
    {Raumphase::anlegen, 330, &auswahlknoepfeanlegen},
    {Raumphase::anlegen, 510, &zwischenablageknoepfeanschliessen},
    {Raumphase::anlegen, 520, &werkzeugleistenbefehleanlegen},
};

} // namespace
