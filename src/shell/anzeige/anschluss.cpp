// The display room's part of the main window's tables, registered by name: the
// commands of menu bar rows and its steps in the making of the window
// (shell/fenster/menues.h, shell/fenster/raum.h).
#include "shell/fenster/menues.h"

#include <QToolButton>

#include "kernel/speicher/meldewege.h"
#include "shell/anzeige/ansichtsschalter.h"
#include "shell/anzeige/zoombefehle.h"
#include "shell/fenster/raum.h"
#include "shell/fenster/raumfenster.h"

namespace {

const Menuebefehle menuebefehle = {
    {"GesamterPlan1", &GesamterPlan1Click},
    {"Normalansicht1", &Normalansicht1Click},
    {"Layoutansicht1", &Layoutansicht1Click},
    {"Linien1", &Linien1Click},
    {"Flchen1", &Flchen1Click},
    {"Schraffuren1", &Schraffuren1Click},
    {"Beschriftungen1", &Beschriftungen1Click},
    {"Vermaung1", &Vermaung1Click},
    {"Bitmaps1", &Bitmaps1Click},
    {"Farbverlufe1", &Farbverlufe1Click},
    {"Texturen5", &Texturen5Click},
    {"Details1", &Details1Click},
    {"Markerpunkte5", &Markerpunkte5Click},
    {"Hilfslinien2", &Hilfslinien2Click},
    {"StiftbreitenFarben1", &StiftbreitenFarben1Click},
    {"EditierteVermaung1", &EditierteVermaung1Click},
    {"Linienstile1", &Linienstile1Click},
    {"Kommentare1", &Kommentare1Click},
    {"Projektdaten1", &Projektdaten1Click},
    {"Symbolleiste1", &Symbolleiste1Click},
    {"Lineal1", &Lineal1Click},
    {"Raster3", &Raster3Click},
    {"kar1", &kar1Click},
    {"polar1", &polar1Click},
    {"Keine1", &Keine1Click},
    {"Grenangaben1", &Grenangaben1Click},
    {"Fadenkreuz1", &Fadenkreuz1Click},
    {"Nullpunkt1", &Nullpunkt1Click},
    {"Referenzpunkt1", &Referenzpunkt1Click},
    {"Bildschirmrefresh1", &Bildschirmrefresh1Click},
    {"Winkelraster1", &Winkelraster1Click},
    {"Fadenkreuz2", &Fadenkreuz2Click},
    {"Fangeneinaus1", &Fangeneinaus1Click},
    {"Hilfslinie1", &Hilfslinie1Click},
    {"NchstesObjektsuchen1", &NchstesObjektsuchen1Click},
    {"GesamtesBlatt1", &GesamtesBlatt1Click},
    {"Vergrern1", &Vergrern1Click},
    {"Verkleinern1", &Verkleinern1Click},
    {"AllesZeigen1", &AllesZeigen1Click},
    {"Alleszeigen2", &Alleszeigen2Click},
    {"GesamteZeichnung2", &Alleszeigen2Click},
    {"SchnellerRefresh1", &SchnellerRefresh1Click},
    {"LangsamerRefresh1", &LangsamerRefresh1Click},
};

// The registry's display switches: menu checks and buttons follow the
// globals, and "Bildausschnitt beibehalten" of the tab bar is read from its
// button. It holds nothing of its own.
class Ansichtsseite : public Ansichtsknoepfe
{
public:
    void ansichtsschalteranzeigen() override { ansichtsschalterzeigen(); }
    void gesamtansichtkurzbefehlsetzen(const QString &kurzbefehl) override
    {
        ::gesamtansichtkurzbefehlsetzen(kurzbefehl);
    }
    bool bildausschnittbeibehalten() override
    {
        auto *knopf = raumfenster().komponente<QToolButton>(QStringLiteral("SpeedButton95"));
        return knopf && knopf->isChecked();
    }
    void layoutansichtumschalten() override
    {
        // The switch redraws the view, which only a window has.
        if (raumfenster().hauptfenster())
            Layoutansicht1Click();
    }
};

Ansichtsseite ansichtsseite;

const Raumschritt raumschritte[] = {
    {Raumphase::anlegen, 300, &ansichtsleistenanlegen},
    {Raumphase::anmelden, 320, [] { meldewege().ansichtsknoepfe = &ansichtsseite; }},
};

} // namespace
