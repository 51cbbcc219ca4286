/*
 * Opens the dimension settings dialog and runs the combo box of dimension profiles in the
 * measuring tool bar. The box is created first, then filled with names, and a pick looks its name
 * up again in the profile folder and hands the path to the dialog. The box is found by its object
 * name at each use, so filling it before it exists does nothing.
 */
#include "shell/stile/bemassungsbefehle.h"

#include <QComboBox>
#include <QSignalBlocker>
#include <QToolBar>
#include <exception>

#include "measure/vermassung.h"
#include "measure/vermassungsprofil.h"
#include "platform/formlauf.h"
#include "shell/ansicht/zeichnungsansicht.h"
#include "shell/fenster/raumfenster.h"

namespace {

// The dialog on demand.
TVermassung *vermassungbereitstellen()
{
    if (!raumfenster().formbereitstellen(QStringLiteral("vermassung")))
        return nullptr;
    // The cast also yields null when the form is of another type, so callers need one null check
    // for both cases.
    return dynamic_cast<TVermassung *>(raumfenster().bedarfsform());
}

QComboBox *profilbox()
{
    return raumfenster().komponente<QComboBox>(QStringLiteral("ComboBox21"));
}

} // namespace

void Vermaung2Click()
{
    TVermassung *dialog = vermassungbereitstellen();
    if (!dialog)
        return;
    dialog->setWindowTitle(QStringLiteral("Bemaßungseinstellungen"));
    vermassungszustand.einstellungsmodus = 1;
    vermassungszustand.winkelmodus = 1;
    if (formausfuehren(*dialog) == QDialog::Accepted)
        raumfenster().ansicht().Figurzeichnen();
}

void massprofilboxanlegen()
{
    auto *leiste = raumfenster().komponente<QToolBar>(QStringLiteral("ToolBar10_messen"));
    if (!leiste)
        return;
    auto *abstand = new QWidget(leiste);
    abstand->setFixedWidth(8);
    leiste->addWidget(abstand);
    auto *box = new QComboBox(leiste);
    box->setObjectName(QStringLiteral("ComboBox21"));
    box->setToolTip(QStringLiteral("Bemaßungsprofile"));
    box->setMinimumWidth(120);
    box->setSizeAdjustPolicy(QComboBox::AdjustToContents);
    leiste->addWidget(box);
    // Qt emits activated for a choice by the user and not for setCurrentIndex, so filling the box
    // applies no profile.
    QObject::connect(box, &QComboBox::activated, box, [](int index) { ComboBox21Click(index); });
}

void massprofilboxfuellen(const QStringList &namen, int index)
{
    QComboBox *box = profilbox();
    if (!box)
        return;
    const QSignalBlocker sperre(box);
    box->clear();
    box->addItems(namen);
    // Adding items to an empty box selects the first one, so the index is set explicitly. With
    // three names, 0 to 2 are kept, while 3 or -5 choose nothing.
    box->setCurrentIndex(index >= 0 && index < box->count() ? index : -1);
    if (auto *leiste = qobject_cast<QToolBar *>(box->parentWidget()))
        leiste->adjustSize();
}

void massprofileeinlesen()
{
    try {
        massprofilboxfuellen(massprofilnamen(), -1);
    } catch (const std::exception &) {
        // A folder that cannot be listed leaves the box empty.
    }
}

void ComboBox21Click(int index)
{
    QComboBox *box = profilbox();
    if (!box || index < 0 || index >= box->count())
        return;
    try {
        const QString pfad = massprofilsuchen(box->itemText(index), {massprofilordner()});
        if (pfad.isEmpty())
            return;
        if (TVermassung *dialog = vermassungbereitstellen())
            dialog->profilanwenden(pfad);
    } catch (const std::exception &) {
        // A profile that cannot be applied changes nothing more.
    }
    // Reached after a failed profile too, but not after an unknown name, which returns above.
    if (QMainWindow *fenster = raumfenster().hauptfenster())
        fenster->activateWindow();
}
