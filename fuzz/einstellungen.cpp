// Fuzz target of the settings decoders: the input is the user's settings
// file (and, the same bytes, the registry substitute). The start-up reads
// every settings group as the main window does and the window placements
// are read. (The exit save is left out: it rewrites the whole file once per
// group, which would cost nearly all of a run.)
#include <QFile>

#include "files/einstellungsablauf.h"
#include "files/einstellungsdatei.h"
#include "files/pfadeinstellungen.h"
#include "files/registrierung.h"
#include "files/zeichenhilfeneinstellungen.h"
#include "fuzzhilfe.h"
#include "kernel/speicher/global.h"
#include "platform/ordner.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *daten, size_t groesse)
{
    fuzzhilfe::zustandleeren();
    konfigurationsordnersetzen(fuzzhilfe::ordner());
    const QString ini = fuzzhilfe::dateischreiben(QStringLiteral("einstellungen.ini"), daten, groesse);
    QFile::remove(inipfadermitteln());
    QFile::remove(registrierungspfad());
    if (!QFile::copy(ini, inipfadermitteln()) || !QFile::copy(ini, registrierungspfad()))
        fuzzhilfe::fehler("Einstellungsdatei nicht angelegt");

    hauptfensterstartwerte();
    werkzeugvorgabenladen();
    fensterbuttonsladen();
    auto &z = zeichenhilfeneinstellungen;
    grauwerteladen(z.inaktivunterebenengrau, global.inaktivgrau, z.inaktivunterebenengraudrucken,
                   z.inaktivgraudrucken);
    schraffurkennzahlermitteln();
    hauptfensterplatzierunglesen(1920, 1080, 40);
    managerplatzierunglesen(QStringLiteral("Ebenenmanager"), TFensterplatzierung{10, 10, 300, 400});
    return 0;
}
