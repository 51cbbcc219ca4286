/*
 * Runs the dimension settings dialog modally and redraws the drawing only when it is accepted.
 */
#include "shell/bemassungsbefehle.h"

#include "files/werkzeugeinstellungen.h"
#include "measure/vermassung.h"
#include "platform/formlauf.h"
#include "shell/fenster.h"

void Vermaung2Click(TFenster &fenster)
{
    if (!formularbereitstellen(fenster, QStringLiteral("vermassung")))
        return;
    // The cast yields null for a missing form or one of another type, and the command then ends
    // before the shared dialog state is touched.
    auto *dialog = dynamic_cast<TVermassung *>(fenster.bedarfsformular());
    if (!dialog)
        return;
    // OK without a selection keeps the settings in the settings file.
    TVermassung::einstellungsdateischreiben = [] { vermassungspeichern(vermassungsdatenfuellen()); };
    dialog->setWindowTitle(QStringLiteral("Bemaßungseinstellungen"));
    vermassungszustand.einstellungsmodus = 1;
    vermassungszustand.winkelmodus = 1;
    if (formausfuehren(*dialog) == QDialog::Accepted)
        fenster.Figurzeichnen();
}
