// The import and export room's part of the main window's tables, registered by
// name: the commands of menu bar rows and context menu entries, forms of the
// start, an on-demand form and its steps in the making of the window
// (shell/fenster/menues.h, shell/fenster/formen.h,
// shell/fenster/raum.h).
#include "shell/fenster/menues.h"

#include "shell/austausch/bildspeichern.h"
#include "shell/austausch/dateikonverter.h"
#include "shell/austausch/exportbefehle.h"
#include "shell/austausch/importbefehle.h"
#include "shell/austausch/bildausgabe.h"
#include "kernel/speicher/meldewege.h"
#include "shell/fenster/formen.h"
#include "shell/fenster/raum.h"

namespace {

const Menuebefehle menuebefehle = {
    {"Bitmap2", &Bitmap2Click},
    {"DXFDWGalsBild1", &DXFDWGalsBild1Click},
    {"DXFDWG1", &DXFDWG1Click},
    {"SVG1", &SVG1Click},
    {"Scannen1", &Scannen1Click},
    {"DXF2", &DXF2Click},
    {"WMF3", &WMF3Click},
    {"DWG1", &DWG1Click},
    {"NeuesSchriftfeld1", &NeuesSchriftfeld1Click},
    {"AktuellenPlanteilspeichern1", &AktuellenPlanteilspeichern1Click},
    {"AktuelleFoliespeichern1", &AktuelleFoliespeichern1Click},
    {"Zeichnungenkonvertieren1", &Zeichnungenkonvertieren1Click},
    {"AlsBildSpeichern1", &AlsBildSpeichern1Click},
    {"Importieren2", &Bitmap2Click},
};

const Menuebefehle kontextbefehle = {
    {
        {"Bitmapexportieren1", &Bitmapexportieren1Click},
    },
    Befehlsliste::kontextmenue};

// The forms of the start that live here (shell/fenster/formen.h).
const Startformanmeldung startformen[] = {
    {"TDWG2007Dialog", []() -> QWidget * { return dwg2007dialoganlegen(); }},
};

// Its on-demand forms (shell/fenster/formen.h, shown by raumfenster().formzeigen).
const Bedarfsformanmeldung bedarfsform("dateikonverter", &bedarfsformerzeugen<TDateikonverter>);
const Bedarfsformanmeldung bilddialog("bilddialog", &bedarfsformerzeugen<TBilddialog>);

// The sheet question of a CAD import is this room's form (the registry's
// importfragen slot).
class Importfrageseite : public Importfragen
{
public:
    int blattwaehlen(const QStringList &namen) override { return cadblattfragen(namen); }
};

Importfrageseite importfrageseite;

const Raumschritt raumschritte[] = {
    {Raumphase::anlegen, 500, &importablageanschliessen},
    {Raumphase::anmelden, 315, [] { meldewege().importfragen = &importfrageseite; }},
};

} // namespace
