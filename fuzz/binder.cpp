// Fuzz target of the girder file reader: the input is a girder file (".d15").
// A file that reads is drawn (values that cannot be drawn are refused with a
// message); a file that does not read must leave the girder values as they
// were. The drawing must keep the line style, pen and fill mode.
#include "building/binderdaten.h"
#include "building/binderzeichnung.h"
#include "fuzzhilfe.h"
#include "kernel/speicher/global.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *daten, size_t groesse)
{
    fuzzhilfe::neuezeichnung();
    global.zoomfaktor = 1.0;
    global.massstab = 100.0;
    global.einheitenfaktor = 1.0;
    const QByteArray inhalt(reinterpret_cast<const char *>(daten), qsizetype(groesse));
    tbinderdaten neu;
    Binderlesefehler fehler;
    if (!binderdatenparsen(binderzeilen(inhalt), neu, fehler)) {
        if (fehler.zeile < 1)
            fuzzhilfe::fehler("Lesefehler ohne Zeile");
        return 0;
    }
    binderdaten = neu;
    global.linienstil = 3;
    global.stift = 2;
    global.fuellart = 5;
    binderzeichnen();
    if (global.linienstil != 3 || global.stift != 2 || global.fuellart != 5)
        fuzzhilfe::fehler("Attribute nicht zurückgesetzt");
    return 0;
}
