/*
 * Runs the texture dialog modally and returns true only when it is accepted; a form that is not
 * found or has another type gives false, like a cancel.
 */
#include "shell/texturendialog.h"

#include "platform/formlauf.h"
#include "platform/zustandsanmeldung.h"
#include "shell/formen.h"

TTexturauswahl texturauswahl;
static const Zustandsanmeldung texturauswahlanmeldung(texturauswahl);

TTexturendialog *texturendialog()
{
    return dynamic_cast<TTexturendialog *>(formsuchen(QStringLiteral("Texturendialog")));
}

bool texturendialogzeigen(TFenster &)
{
    TTexturendialog *dialog = texturendialog();
    if (!dialog)
        return false;
    return formausfuehren(*dialog) == QDialog::Accepted;
}
