/*
 * Shows Qt's printer setup, folder, colour and print dialogs through one replaceable object.
 * Callers fetch it with standarddialoge(), which follows the pointer in register_, and
 * standarddialogesetzen() swaps that pointer. Null brings back qtdialoge, so the pointer can be
 * followed without a check.
 */
#include "files/formdienste.h"

#include <QColorDialog>
#include <QFileDialog>
#include <QPageSetupDialog>
#include <QPrintDialog>

#include "platform/formlauf.h"
#include "platform/drucker.h"
#include "platform/leinwand.h"
#include "platform/zustandsanmeldung.h"

namespace {

Standarddialoge qtdialoge;

struct TFormdienstregister
{
    Standarddialoge *dialoge = &qtdialoge;
};
TFormdienstregister register_;
const Zustandsanmeldung registeranmeldung(register_);

} // namespace

bool Standarddialoge::druckereinrichten(QWidget *eltern)
{
    QPrinter *drucker = aktuellerdrucker();
    // Without a current printer no dialog opens, and the caller gets the same false as for a
    // cancelled one.
    if (!drucker)
        return false;
    QPageSetupDialog dialog(drucker, eltern);
    return formausfuehren(dialog) == QDialog::Accepted;
}

QString Standarddialoge::ordnerwaehlen(QWidget *eltern, const QString &titel, const QString &start)
{
    return QFileDialog::getExistingDirectory(eltern, titel, start,
                                             QFileDialog::ShowDirsOnly | QFileDialog::DontUseNativeDialog);
}

std::optional<uint32_t> Standarddialoge::farbewaehlen(QWidget *eltern, uint32_t farbe)
{
    const QColor neu = QColorDialog::getColor(farbeinqcolor(farbe), eltern);
    // QColorDialog reports a cancel as an invalid colour; it must be caught here, or the cancel
    // would come back as a real colour.
    if (!neu.isValid())
        return std::nullopt;
    return qrgbinfarbe(neu.rgb());
}

bool Standarddialoge::drucken(QWidget *eltern)
{
    QPrinter *drucker = aktuellerdrucker();
    if (!drucker)
        return false;
    QPrintDialog dialog(drucker, eltern);
    return formausfuehren(dialog) == QDialog::Accepted;
}

Standarddialoge &standarddialoge()
{
    return *register_.dialoge;
}

void standarddialogesetzen(Standarddialoge *dialoge)
{
    register_.dialoge = dialoge ? dialoge : &qtdialoge;
}
