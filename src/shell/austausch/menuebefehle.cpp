// The import and export commands of the menu bar's rows and of the context
// menus (shell/fenster/menues.h), registered by their component names.
#include "shell/fenster/menues.h"

#include "shell/austausch/bildspeichern.h"
#include "shell/austausch/dateikonverter.h"
#include "shell/austausch/exportbefehle.h"
#include "shell/austausch/importbefehle.h"
#include "shell/austausch/bildausgabe.h"

namespace {

const Menuebefehle menuebefehle = {
    {"Bitmap2", &Bitmap2Click},
    {"DXFDWGalsBild1", &DXFDWGalsBild1Click},
    {"DXFDWG1", &DXFDWG1Click},
    {"SVG1", &SVG1Click},
    {"Scannen1", &Scannen1Click},
    {"ZeravinZeichnungen1", &ZeravinZeichnungen1Click},
    {"DXF2", &DXF2Click},
    {"WMF3", &WMF3Click},
    {"DWG1", &DWG1Click},
    {"NeuesSchriftfeld1", &NeuesSchriftfeld1Click},
    {"Zeichnungenkonvertieren1", &Zeichnungenkonvertieren1Click},
    {"AlsBildSpeichern1", &AlsBildSpeichern1Click},
    {"Importieren2", &Bitmap2Click},
};

const Menuebefehle kontextbefehle = {
    {
        {"Bitmapexportieren1", &Bitmapexportieren1Click},
    },
    Befehlsliste::kontextmenue};

} // namespace
