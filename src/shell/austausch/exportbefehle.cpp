/*
 * Runs the drawing's export commands and creates layers for title blocks. The full exports call
 * the export writer with a filter number, while the two partial ones raise a mode flag in the
 * shared darstellbarkeit state around the same call. After these four, the drawing is painted
 * again.
 */
#include "shell/austausch/exportbefehle.h"

#include "exchange/exportbruecke.h"
#include "kernel/auswahl/darstellbarkeit.h"
#include "kernel/speicher/global.h"
#include "kernel/speicher/meldewege.h"
#include "layers/dateneingabe.h"
#include "layers/ebenennamen.h"
#include "platform/feld.h"
#include "platform/meldung.h"
#include "shell/austausch/bildausgabe.h"
#include "shell/fenster/raumfenster.h"

namespace {

void neuzeichnen()
{
    global.teilbild = 0;
    meldewege().zeichnung->figurzeichnen();
}

// Runs the export writer with one of the export modes set; the mode is
// cleared however the export ends.
void teilexportieren(uint8_t &modus, const QString &titel)
{
    // The guard holds a reference, so it clears the caller's global flag and not a copy. A flag
    // left at 1 would still be set when DXF2Click or WMF3Click runs next.
    struct Moduszuruecksetzen
    {
        uint8_t &m;
        ~Moduszuruecksetzen() { m = 0; }
    } zuruecksetzen{modus};
    modus = 1;
    // The export's first filter, DXF.
    exportschreiben(1, titel);
}

} // namespace

void DXF2Click()
{
    exportschreiben(1);
    neuzeichnen();
}

void WMF3Click()
{
    exportschreiben(2);
    neuzeichnen();
}

void AktuellenPlanteilspeichern1Click()
{
    teilexportieren(darstellbarkeit.exportnurebene, QStringLiteral("Aktuelle Ebene exportieren"));
    neuzeichnen();
}

void AktuelleFoliespeichern1Click()
{
    teilexportieren(darstellbarkeit.exportnurfolie, QStringLiteral("Aktuelle Unterebene exportieren"));
    neuzeichnen();
}

void DWG1Click()
{
    dwgexportablehnen();
}

bool schriftfeldebeneanlegen(const QString &name)
{
    // 0 means no free layer. The test stands before the first write, so a refused call leaves
    // global as it was.
    const int n = freiesplanteil();
    if (n == 0)
        return false;
    global.planteilnamen[n] = name.isEmpty() ? QStringLiteral("Neues Schriftfeld") : name;
    // Clears sub-layer names that an earlier use of this slot may have left.
    for (int m = 1; m <= 250; ++m)
        global.folienamen[folienindex(n, m)].clear();
    global.aktiverplanteil = static_cast<uint8_t>(n);
    global.aktivefolie = 1;
    global.planteilfolie[n] = 1;
    global.planteilmassstab[n] = global.massstab;
    global.schriftfeldebene[n] = 1;
    return true;
}

void NeuesSchriftfeld1Click()
{
    const QString name = dateneingabefragen(QStringLiteral("Neues Schriftfeld erstellen"),
                                            QStringLiteral("Bitte geben Sie den Namen für das neue Schriftfeld ein."))
                             .trimmed();
    // Input of blanks only is trimmed to nothing, skips the name check and gets the default name
    // in schriftfeldebeneanlegen.
    if (!name.isEmpty()) {
        const QString fehler = dialogebenennamenfehler(name, 0, 0);
        if (!fehler.isEmpty()) {
            meldungzeigen(fehler, Meldungsart::Warnung, KnopfOk);
            return;
        }
    }
    if (!schriftfeldebeneanlegen(name)) {
        meldungzeigen(QStringLiteral("Es sind bereits alle 250 Ebenen vergeben; es kann kein neues Schriftfeld "
                                     "angelegt werden."),
                      Meldungsart::Warnung, KnopfOk);
        return;
    }
    meldewege().ebenenlisten->ebenenlistefuellen();
    meldewege().ebenenlisten->unterebenenlistefuellen();
    raumfenster().befehlsstandauffrischen();
    meldewege().ebenenlisten->ebenenmanageraktualisieren();
}
