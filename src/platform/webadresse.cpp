/*
 * Checks the scheme first, then records or opens the address; a refused address is not recorded
 * either.
 */
#include "platform/webadresse.h"

#include <QDesktopServices>
#include <QUrl>

namespace {
Webadressenaufzeichnung *aktuelleaufzeichnung = nullptr;
}

bool webadresseoeffnen(const QString &adresse)
{
    const QUrl url(adresse);
    if (url.scheme() != QLatin1String("https") && url.scheme() != QLatin1String("http"))
        return false;
    if (aktuelleaufzeichnung)
        aktuelleaufzeichnung->adressen_ << adresse;
    else
        QDesktopServices::openUrl(url);
    // True means the address was accepted, even if the desktop fails to open it.
    return true;
}

Webadressenaufzeichnung::Webadressenaufzeichnung() : aeussere_(aktuelleaufzeichnung)
{
    aktuelleaufzeichnung = this;
}

Webadressenaufzeichnung::~Webadressenaufzeichnung()
{
    aktuelleaufzeichnung = aeussere_;
}
