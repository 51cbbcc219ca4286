// The style room's part of the main window's tables, registered by name: the
// commands of menu bar rows, forms of the start, an on-demand form and its
// steps in the making of the window (shell/fenster/menues.h,
// shell/fenster/formen.h, shell/fenster/fenster.h, shell/fenster/raum.h).
#include "shell/fenster/menues.h"

#include "files/werkzeugeinstellungen.h"
#include "kernel/speicher/meldewege.h"

#include "shell/fenster/fenster.h"
#include "shell/fenster/formen.h"
#include "shell/fenster/raum.h"
#include "shell/stile/bemassungsbefehle.h"
#include "shell/stile/farbspalte.h"
#include "shell/stile/flaechenfuellung.h"
#include "shell/stile/freihanddialog.h"
#include "shell/stile/linienstildialog.h"
#include "shell/stile/schnellzugriff.h"
#include "shell/stile/schraffurdialog.h"
#include "shell/stile/stiftauswahl.h"
#include "shell/stile/stiftwahl.h"
#include "shell/stile/texturendialog.h"

namespace {

const Menuebefehle menuebefehle = {
    {"Transparenz1", &Transparenz1Click},
    {"Schraffur1", &Schraffur1Click},
    {"Texturen1", &Texturen1Click},
    {"Vermaung2", &Vermaung2Click},
};

// The forms of the start that live here (shell/fenster/formen.h).
const Startformanmeldung startformen[] = {
    {"Tfreihand_form", &startformerzeugen<Tfreihand_form>},
    {"Tschraffur_dlg", &startformerzeugen<Tschraffur_dlg>},
    {"TTexturendialog", &startformerzeugen<TTexturendialog>},
    {"Tschraffur_name", &startformerzeugen<Tschraffur_name>},
    {"TSchnellzugriff", &startformerzeugen<TSchnellzugriff>},
    {"Tlinien_form", &startformerzeugen<Tlinien_form>},
};

// Its on-demand form (shell/fenster/fenster.h, bedarfsformzeigen).
const Bedarfsformanmeldung bedarfsform("stifte", &bedarfsformerzeugen<TStifte>);

// The registry's settings store: the current dimension settings into the
// settings file. It holds nothing of its own.
class Einstellungsseite : public Einstellungsspeicher
{
public:
    void vermassungseinstellungenschreiben() override { vermassungspeichern(vermassungsdatenfuellen()); }
};

Einstellungsseite einstellungsseite;

const Raumschritt raumschritte[] = {
    {Raumphase::anlegen, 110, &farbspalteanlegen},
    {Raumphase::anmelden, 340, [](TFenster &) { meldewege().einstellungen = &einstellungsseite; }},
    {Raumphase::ersteinrichtung, 100, [](TFenster &) { schraffurbibliothekeinrichten(); }},
    {Raumphase::initialisierung, 510, &stiftwahlzeigen},
    {Raumphase::ersteanzeige, 100, &massprofileeinlesen},
    {Raumphase::ersteanzeige, 200, &schraffuren_init},
    {Raumphase::ersteaktivierung, 110, [](TFenster &) { linienstilangebotladen(); }},
    {Raumphase::schliessen, 100, &stiftmakrosbeimschliessen},
};

// The colour palette follows the current colours every 100 ms.
const bool paletteangemeldet = (auffrischunganmelden(&refreshpalette), true);

} // namespace
