/*
 * Holds the one state object of the file commands and the steps that new, open and close share:
 * the caption text, the save question and the removal of automatic saves. Callers go by the answer
 * of speicherfrage and replace the drawing unless it is Abbrechen.
 */
#include "shell/dateien/dateizustand.h"

#include <QFile>

#include "kernel/speicher/global.h"
#include "kernel/speicher/objektspeicher.h"
#include "kernel/speicher/systemtexte.h"
#include "platform/meldung.h"
#include "platform/zustandsanmeldung.h"
#include "shell/dateien/speichern.h"

TDateizustand dateizustand;
static const Zustandsanmeldung dateizustandanmeldung(dateizustand);

Dateifenster &dateifenster()
{
    // One shared object whose methods do nothing, so callers need no null test.
    static Dateifenster nichts;
    return dateizustand.fenster ? *dateizustand.fenster : nichts;
}

void fenstertitelsetzen(const QString &dateiname)
{
    // Only the stored text changes; dateibefehlezeigen puts it on the window.
    dateizustand.fenstertitel = systemtexte.fenstertitel + QStringLiteral(" - ") + dateiname;
}

Speicherantwort speicherfrage(QWidget *eltern)
{
    if (!speicher.geaendert)
        return Speicherantwort::Nein;
    const Knopf antwort = meldungzeigen(QStringLiteral("Wollen Sie die aktuelle Zeichnung jetzt speichern?"),
                                        Meldungsart::Frage, KnopfJa | KnopfNein | KnopfAbbrechen);
    if (antwort == KnopfNein)
        return Speicherantwort::Nein;
    // Anything but Ja and Nein counts as Abbrechen, which keeps the drawing.
    if (antwort != KnopfJa)
        return Speicherantwort::Abbrechen;
    return speichernknopf(eltern) ? Speicherantwort::Ja : Speicherantwort::Abbrechen;
}

void autosavedateienloeschen()
{
    if (!global.autosaveloeschen || speicher.notsicherungerfolgt)
        return;
    for (const QString &datei : {dateizustand.autosavedatei, dateizustand.autosavesicherung})
        if (!datei.isEmpty() && QFile::exists(datei))
            QFile::remove(datei);
}
