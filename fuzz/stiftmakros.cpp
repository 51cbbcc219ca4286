// Fuzz target of the pen-combination file "standard.zsm": the input is read
// as the quick-access window reads it. A file that reads is written back;
// those bytes must read to the same slots and write the same bytes again.
#include <QFile>

#include "fuzzhilfe.h"
#include "kernel/speicher/global.h"
#include "styles/stiftmakros.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *daten, size_t groesse)
{
    fuzzhilfe::zustandleeren();
    const QString pfad = fuzzhilfe::dateischreiben(QStringLiteral("standard.zsm"), daten, groesse);
    const bool gelesen = stiftmakrosladen(pfad);
    for (int i = 1; i <= stiftmakroanzahl; ++i)
        if (global.stiftmakros[i].name[0] > stiftmakronamemaximum)
            fuzzhilfe::fehler("Namenslänge über dem Feld");
    if (!gelesen)
        return 0;
    const QByteArray erste = stiftmakrodateibilden(global.stiftmakros, stiftmakrozustand.lage);
    Stiftmakros wieder;
    Schnellzugriffslage lage;
    if (stiftmakrodateilesen(erste, wieder, lage) != Stiftmakrolesung::gelesen)
        fuzzhilfe::fehler("geschriebene Datei liest sich nicht");
    if (!(wieder == global.stiftmakros) || !(lage == stiftmakrozustand.lage))
        fuzzhilfe::fehler("Slots ändern sich beim Lesen");
    if (stiftmakrodateibilden(wieder, lage) != erste)
        fuzzhilfe::fehler("Datei ändert sich beim zweiten Schreiben");
    return 0;
}
