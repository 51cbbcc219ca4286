// Fuzz target of the palette files (".zep"): the input is loaded as the
// colour column's load button loads it. A palette that loads is written
// back; those bytes must load to the same palette.
#include "fuzzhilfe.h"
#include "kernel/speicher/global.h"
#include "styles/farbpalette.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *daten, size_t groesse)
{
    fuzzhilfe::zustandleeren();
    farbpalettestartwerte();
    const Farbpalette vorher = global.farbpalette;
    const QString pfad = fuzzhilfe::dateischreiben(QStringLiteral("eingabe.zep"), daten, groesse);
    if (!palettedateiladen(pfad)) {
        if (!(global.farbpalette == vorher))
            fuzzhilfe::fehler("Palette trotz Fehler geändert");
        return 0;
    }
    const QByteArray geschrieben = palettedateibilden(global.farbpalette);
    Farbpalette wieder;
    if (palettedateilesen(geschrieben, wieder) != Palettenlesung::gelesen)
        fuzzhilfe::fehler("geschriebene Palette liest sich nicht");
    for (int i = 1; i <= palettenfarben; ++i)
        if (wieder[i] != global.farbpalette[i])
            fuzzhilfe::fehler("Palette ändert sich beim Lesen");
    return 0;
}
