#include "shell/austausch/exportbefehle.h"

#include "exchange/exportbruecke.h"
#include "kernel/speicher/global.h"
#include "layers/dateneingabe.h"
#include "layers/ebenennamen.h"
#include "platform/feld.h"
#include "platform/meldung.h"
#include "shell/austausch/bildausgabe.h"
#include "shell/ebenen/ebenendialoge.h"
#include "shell/ebenen/ebenenbefehle.h"
#include "shell/fenster/fenster.h"

namespace {

void neuzeichnen(TFenster &f)
{
    global.teilbild = 0;
    f.ansicht().Figurzeichnen();
}

} // namespace

void DXF2Click(TFenster &f)
{
    exportschreiben(f, 1);
    neuzeichnen(f);
}

void WMF3Click(TFenster &f)
{
    exportschreiben(f, 2);
    neuzeichnen(f);
}

void DWG1Click(TFenster &)
{
    dwgexportablehnen();
}

bool schriftfeldebeneanlegen(const QString &name)
{
    const int n = freiesplanteil();
    if (n == 0)
        return false;
    global.planteilnamen[n] = name.isEmpty() ? QStringLiteral("Neues Schriftfeld") : name;
    for (int m = 1; m <= 250; ++m)
        global.folienamen[folienindex(n, m)].clear();
    global.aktiverplanteil = static_cast<uint8_t>(n);
    global.aktivefolie = 1;
    global.planteilfolie[n] = 1;
    global.planteilmassstab[n] = global.massstab;
    global.schriftfeldebene[n] = 1;
    return true;
}

void NeuesSchriftfeld1Click(TFenster &f)
{
    const QString name = dateneingabefragen(QStringLiteral("Neues Schriftfeld erstellen"),
                                            QStringLiteral("Bitte geben Sie den Namen für das neue Schriftfeld ein."))
                             .trimmed();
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
    ebenenlistefuellen(f);
    unterebenenlistefuellen(f);
    f.fixstatus();
    ebenenmanagerlesedaten();
}
