// The file room's part of the main window's tables, registered by name: the
// commands of menu bar rows, forms of the start and its steps in the making of
// the window (shell/fenster/menues.h, shell/fenster/formen.h,
// shell/fenster/raum.h).
#include "shell/fenster/menues.h"

#include "files/plandatei.h"
#include "kernel/speicher/meldewege.h"
#include "shell/dateien/dateibefehle.h"
#include "shell/dateien/dateizustand.h"
#include "shell/dateien/speichern.h"
#include "shell/dateien/projektdatendialog.h"
#include "shell/fenster/formen.h"
#include "shell/fenster/raum.h"
#include "shell/fenster/raumfenster.h"

namespace {

// The drawing's file as the store and the other rooms see it (the registry's
// plandatei slot).
class Plandateiseite : public Plandateidienste
{
public:
    // The emergency copy goes through the plan writer, next to the current
    // drawing's file.
    void notsicherungschreiben(const QString &dateiname) override { plannotsicherungschreiben(dateiname); }
    QString plandateinamelesen() override { return plandatei.speicherdateiname; }
    QString oeffnendateinamelesen() override { return dateizustand.oeffnendateiname; }
    bool kopiespeichern(const QString &dateiname) override { return ::kopiespeichern(dateiname); }
    bool speichernfragen(QWidget *eltern) override { return speicherfrage(eltern) != Speicherantwort::Abbrechen; }
    void autosave() override { ::autosave(raumfenster().hauptfenster()); }
};

Plandateiseite plandateiseite;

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
    {"ZeravinZeichnungen1", &ZeravinZeichnungen1Click},
};

// The forms of the start that live here (shell/fenster/formen.h).
const Startformanmeldung startformen[] = {
    {"TProjektdaten", &startformerzeugen<TProjektdaten>},
};

const Raumschritt raumschritte[] = {
    {Raumphase::anlegen, 600, &dateiknoepfeanlegen},
    {Raumphase::anmelden, 100, &dateibefehleanschliessen},
    {Raumphase::anmelden, 110, &dateibefehlezeigen},
    {Raumphase::anmelden, 120, [] { meldewege().plandatei = &plandateiseite; }},
    // The autosave files of a new session.
    {Raumphase::startwerte, 700,
     [] {
         dateizustand.autosavedatei.clear();
         dateizustand.autosavesicherung.clear();
     }},
    // An activation ends what kept the recent files unchanged.
    {Raumphase::aktivierung, 100, [] { dateizustand.ringspeichergesperrt = 0; }},
    {Raumphase::beenden, 100, [] { autosavedateienloeschen(); }},
    {Raumphase::aufraeumen, 100, [] { temporaeredateienloeschen(); }},
};

// The file commands follow the drawing's state every 100 ms.
const bool dateibefehleangemeldet = (auffrischunganmelden(&dateibefehlezeigen), true);

} // namespace
