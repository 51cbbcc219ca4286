// Fuzz target of the DVG readers: the input is a DVG drawing, and when its
// first line says "DESIGN SYMBOL" a DVG-format symbol. A refused file leaves
// no object; a read one must pass the store's integrity check.
#include "exchange/dvglesen.h"
#include <cstring>

#include "fuzzhilfe.h"
#include "kernel/speicher/notsicherung.h"
#include "kernel/speicher/objektspeicher.h"
#include "platform/meldung.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *daten, size_t groesse)
{
    fuzzhilfe::neuezeichnung();
    Meldungsskript meldungen;
    const int32_t vorher = speicher.objektanzahl;
    const bool symbol = groesse >= 13 && std::memcmp(daten, "DESIGN SYMBOL", 13) == 0;
    const QString datei = fuzzhilfe::dateischreiben(QStringLiteral("eingabe.dvg"), daten, groesse);
    const bool gelesen = symbol ? sy2symbollesen(datei) : dvgzeichnunglesen(datei);
    if (!gelesen && speicher.objektanzahl != vorher)
        fuzzhilfe::fehler("Abgelehnte Datei hinterließ Objekte");
    datenstrukturpruefen();
    if (speicher.datenfehlergemeldet)
        fuzzhilfe::fehler("Integritätsprüfung des Speichers schlug an");
    return 0;
}
