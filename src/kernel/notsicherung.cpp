/*
 * Saves the plan under an emergency name in the plan's own folder and then closes the main window,
 * once until notsicherungerfolgt is cleared. The plan's name and the writing itself come through
 * two function pointers, each skipped while null.
 */
#include "kernel/notsicherung.h"

#include "kernel/oberflaeche.h"
#include "kernel/objektspeicher.h"
#include "platform/meldung.h"

Notsicherungschreiber notsicherungschreiber = nullptr;
Plandateinamelesen plandateinamelesen = nullptr;

QString notsicherungsdateiname()
{
    const QString plan = plandateinamelesen ? plandateinamelesen() : QString();
    // Without a slash lastIndexOf gives -1, so left(0) leaves just the bare file name.
    const qsizetype trenner = plan.lastIndexOf(QLatin1Char('/'));
    return plan.left(trenner + 1) + QStringLiteral("Notsicherung.zez");
}

void notsicherungspeichern()
{
    speicher.undoschritt = static_cast<int8_t>(speicher.undoschritt - 1);
    if (speicher.notsicherungerfolgt)
        return;
    // Set before the message and the writer run, so a nested call returns at the check above.
    speicher.notsicherungerfolgt = 1;
    speicher.abbruch = 1;

    const QString dateiname = notsicherungsdateiname();
    if (!speicher.datenfehlergemeldet)
        meldungzeigen(QStringLiteral("Schwerwiegender Systemfehler! Der Plan wird unter ") + dateiname
                          + QStringLiteral(" gespeichert und das Programm beendet!"),
                      Meldungsart::Warnung, KnopfOk);
    if (notsicherungschreiber)
        notsicherungschreiber(dateiname);

    speicher.geaendert = 0;
    speicher.abbruch = 1;
    oberflaeche().hauptfensterschliessen();
}
