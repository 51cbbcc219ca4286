#include "shell/stile/bemassungsbefehle.h"

#include <QComboBox>
#include <QSignalBlocker>
#include <QToolBar>
#include <exception>

#include "measure/vermassung.h"
#include "measure/vermassungsprofil.h"
#include "platform/formlauf.h"
#include "shell/fenster/fenster.h"

namespace {

// The dialog on demand.
TVermassung *vermassungbereitstellen(TFenster &fenster)
{
    if (!formularbereitstellen(fenster, QStringLiteral("vermassung")))
        return nullptr;
    return dynamic_cast<TVermassung *>(fenster.bedarfsformular());
}

QComboBox *profilbox(TFenster &fenster)
{
    return fenster.komponente<QComboBox>(QStringLiteral("ComboBox21"));
}

} // namespace

void Vermaung2Click(TFenster &fenster)
{
    TVermassung *dialog = vermassungbereitstellen(fenster);
    if (!dialog)
        return;
    dialog->setWindowTitle(QStringLiteral("Bemaßungseinstellungen"));
    vermassungszustand.einstellungsmodus = 1;
    vermassungszustand.winkelmodus = 1;
    if (formausfuehren(*dialog) == QDialog::Accepted)
        fenster.ansicht().Figurzeichnen();
}

void massprofilboxanlegen(TFenster &fenster, QToolBar &leiste)
{
    auto *abstand = new QWidget(&leiste);
    abstand->setFixedWidth(8);
    leiste.addWidget(abstand);
    auto *box = new QComboBox(&leiste);
    box->setObjectName(QStringLiteral("ComboBox21"));
    box->setToolTip(QStringLiteral("Bemaßungsprofile"));
    box->setMinimumWidth(120);
    box->setSizeAdjustPolicy(QComboBox::AdjustToContents);
    leiste.addWidget(box);
    QObject::connect(box, &QComboBox::activated, &fenster, [&fenster](int index) { ComboBox21Click(fenster, index); });
}

void massprofilboxfuellen(TFenster &fenster, const QStringList &namen, int index)
{
    QComboBox *box = profilbox(fenster);
    if (!box)
        return;
    const QSignalBlocker sperre(box);
    box->clear();
    box->addItems(namen);
    box->setCurrentIndex(index >= 0 && index < box->count() ? index : -1);
    if (auto *leiste = qobject_cast<QToolBar *>(box->parentWidget()))
        leiste->adjustSize();
}

void massprofileeinlesen(TFenster &fenster)
{
    try {
        massprofilboxfuellen(fenster, massprofilnamen(), -1);
    } catch (const std::exception &) {
        // A folder that cannot be listed leaves the box empty.
    }
}

void ComboBox21Click(TFenster &fenster, int index)
{
    QComboBox *box = profilbox(fenster);
    if (!box || index < 0 || index >= box->count())
        return;
    try {
        const QString pfad = massprofilsuchen(box->itemText(index), {massprofilordner()});
        if (pfad.isEmpty())
            return;
        if (TVermassung *dialog = vermassungbereitstellen(fenster))
            dialog->profilanwenden(pfad);
    } catch (const std::exception &) {
        // A profile that cannot be applied changes nothing more.
    }
    fenster.activateWindow();
}
