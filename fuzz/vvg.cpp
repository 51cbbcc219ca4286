// Fuzz target of the VVG reader: the input is a VVG drawing. A refused file
// leaves no object; a read one must pass the store's integrity check.
#include "exchange/vvglesen.h"
#include "fuzzhilfe.h"
#include "kernel/speicher/notsicherung.h"
#include "kernel/speicher/objektspeicher.h"
#include "platform/meldung.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *daten, size_t groesse)
{
    fuzzhilfe::neuezeichnung();
    Meldungsskript meldungen;
    const int32_t vorher = speicher.objektanzahl;
    if (!vvgzeichnunglesen(fuzzhilfe::dateischreiben(QStringLiteral("eingabe.vvg"), daten, groesse)) &&
        speicher.objektanzahl != vorher)
        fuzzhilfe::fehler("Abgelehnte Datei hinterließ Objekte");
    datenstrukturpruefen();
    if (speicher.datenfehlergemeldet)
        fuzzhilfe::fehler("Integritätsprüfung des Speichers schlug an");
    return 0;
}
