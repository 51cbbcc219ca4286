// Fuzz target of the plan loader: the input is a plan file. It is loaded into
// a new drawing, the drawing is saved back (in memory), the selection of the
// whole drawing is evaluated, and the store must pass its integrity check.
#include "files/plandatei.h"
#include "fuzzhilfe.h"
#include "kernel/auswahl/auswahl.h"
#include "kernel/auswahl/auswahlauswertung.h"
#include "kernel/speicher/notsicherung.h"
#include "kernel/speicher/objektspeicher.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *daten, size_t groesse)
{
    fuzzhilfe::neuezeichnung();
    const QString datei = fuzzhilfe::dateischreiben(QStringLiteral("eingabe.zez"), daten, groesse);
    pladateilesen(datei);
    if (plandatei.planladen != 0 || speicher.dateioperation != 0)
        fuzzhilfe::fehler("Ladezustand nach dem Laden nicht zurückgesetzt");
    if (speicher.objektanzahl > speicher.eintraggesamt)
        fuzzhilfe::fehler("mehr Einträge als der Speicher hat");

    const QByteArray gespeichert = pladateierzeugen();
    if (gespeichert.size() <= 9)
        fuzzhilfe::fehler("Speichern nach dem Laden ergab keine Datei");

    allesauswaehlen();
    auswahlauswerten();

    datenstrukturpruefen();
    if (speicher.datenfehlergemeldet)
        fuzzhilfe::fehler("Integritätsprüfung des Speichers schlug an");
    return 0;
}
