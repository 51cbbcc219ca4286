// Fuzz target of the MBA reader and the DXF converter, the two readers of
// MBA exchange files: the input is read into a new drawing (in the normal
// and, for an input of odd length, the inserting mode) and converted
// into DXF. A refused file must leave the drawing as it was; a file read
// must leave a sound store, and what the writer makes of it must read
// back without a fault.
#include "exchange/dxfkonverter.h"
#include "exchange/mbalesen.h"
#include "exchange/mbaschreiben.h"
#include "fuzzhilfe.h"
#include "kernel/speicher/global.h"
#include "kernel/speicher/notsicherung.h"
#include "kernel/speicher/objektspeicher.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *daten, size_t groesse)
{
    const QByteArray eingabe(reinterpret_cast<const char *>(daten), qsizetype(groesse));
    fuzzhilfe::neuezeichnung();
    const bool einfuegen = (groesse & 1) != 0;
    global.importaktiv = einfuegen ? 1 : 0;
    const int32_t vorher = speicher.objektanzahl;
    const Mbabericht bericht = mbazeichnunglesen(eingabe, QStringLiteral("Import"), fuzzhilfe::ordner());
    global.importaktiv = 0;
    if (global.dateiladen != 0 || speicher.dateioperation != 0)
        fuzzhilfe::fehler("Ladezustand nach dem Lesen nicht zurückgesetzt");
    if (speicher.objektanzahl > speicher.eintraggesamt)
        fuzzhilfe::fehler("mehr Einträge als der Speicher hat");
    if ((bericht.ergebnis == Mbaergebnis::fehlerhaft || bericht.ergebnis == Mbaergebnis::keinmba) &&
        speicher.objektanzahl != vorher)
        fuzzhilfe::fehler("eine abgelehnte Datei hat Objekte hinterlassen");
    if (global.aktiverplanteil < 1 || global.aktiverplanteil > 250 || global.aktivefolie < 1 ||
        global.aktivefolie > 250)
        fuzzhilfe::fehler("aktive Ebene außerhalb der Tabelle");
    datenstrukturpruefen();
    if (speicher.datenfehlergemeldet)
        fuzzhilfe::fehler("Integritätsprüfung des Speichers schlug an");

    // What was read, written again, reads back whole.
    if (bericht.ergebnis == Mbaergebnis::gelesen) {
        const QByteArray geschrieben = mbazeichnungerzeugen(Mbaumfang::zeichnung, false);
        fuzzhilfe::neuezeichnung();
        if (mbazeichnunglesen(geschrieben, QStringLiteral("Import"), QString()).ergebnis != Mbaergebnis::gelesen)
            fuzzhilfe::fehler("die geschriebene Datei liest sich nicht zurück");
        // A drawing with nothing the DXF carries is refused, not failed.
        const Dxfkonvertierung dxf = mbainsdxf(geschrieben);
        if (!dxf.gut && !dxf.leer)
            fuzzhilfe::fehler("die geschriebene Datei wandelt sich nicht in DXF");
    }
    mbainsdxf(eingabe);
    return 0;
}
