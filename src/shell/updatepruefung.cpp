// The once-a-day update check of the first showing: the update text comes
// through the window's hook, the message from the about box's rule.
#include "files/info.h"

#include <QDesktopServices>
#include <QUrl>

#include "files/zeichenhilfeneinstellungen.h"
#include "platform/meldung.h"
#include "shell/fenster.h"

void TFenster::checkupdate()
{
    if (zeichenhilfeneinstellungen.updatesautomatisch != 1 || !updatedatenladen)
        return;
    const QString meldung = updatemeldung(updatedatenladen());
    if (meldung.isEmpty())
        return;
    if (meldungzeigen(meldung, Meldungsart::Information, KnopfJa | KnopfNein) == KnopfJa && !updateseite.isEmpty())
        QDesktopServices::openUrl(QUrl(updateseite));
}
