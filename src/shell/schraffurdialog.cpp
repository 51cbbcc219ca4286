/*
 * Finds the two hatch forms by name and runs the hatch dialog modally; the finders return null
 * when the form is missing or of another type.
 */
#include "shell/schraffurdialog.h"

#include "kernel/speicher/global.h"
#include "platform/formlauf.h"
#include "platform/zustandsanmeldung.h"
#include "shell/formen.h"
#include "styles/schraffurmuster.h"

TSchraffurdialogzustand schraffurdialogzustand;
static const Zustandsanmeldung schraffurdialoganmeldung(schraffurdialogzustand);

Tschraffur_dlg *schraffurdialog()
{
    return dynamic_cast<Tschraffur_dlg *>(formsuchen(QStringLiteral("schraffur_dlg")));
}

Tschraffur_name *schraffurnamedialog()
{
    return dynamic_cast<Tschraffur_name *>(formsuchen(QStringLiteral("schraffur_name")));
}

QString gewaehlteschraffur()
{
    return schraffurmuster.geteilteschraffur ? schraffurmuster.geteilteschraffur->bezeichnung : QString();
}

// False means either that the form does not exist or that the user did not accept it.
bool schraffurdialogzeigen(TFenster &)
{
    Tschraffur_dlg *dialog = schraffurdialog();
    if (!dialog)
        return false;
    return formausfuehren(*dialog) == QDialog::Accepted;
}
