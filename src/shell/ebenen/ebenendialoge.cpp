/*
 * Runs the layer and sub-layer dialogs for the commands and supplies the controls those dialogs
 * share. A command takes the active numbers from global, opens its form through zeigen and judges
 * the outcome by the dialog's result or by whether the name table now holds a name. Once past its
 * first checks it ends in abschliessen, which refreshes the command states and the layer manager's
 * grid, after a cancel too. The remaining functions refill or toggle the manager window and build
 * or check dialog controls.
 */
#include "shell/ebenen/ebenendialoge.h"

#include <QBoxLayout>
#include <QDialog>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QPushButton>

#include "kernel/auswahl/auswahl.h"
#include "kernel/speicher/global.h"
#include "kernel/speicher/objektspeicher.h"
#include "layers/ebenennamen.h"
#include "platform/formlauf.h"
#include "platform/meldung.h"
#include "shell/ansicht/zeichnungsansicht.h"
#include "shell/ebenen/ebenenmanager.h"
#include "shell/ebenen/folieneu.h"
#include "shell/ebenen/planteilneu.h"
#include "shell/fenster/raumfenster.h"

namespace {

bool planteilgueltig(int n) { return n >= 1 && n <= planteilmaximum; }

// Shows the on-demand form of the name modally; its result.
template <class D> int zeigen(const char *name, const QString &vorname = QString())
{
    // A form that cannot be provided, or one that is not of type D, counts as cancelled, so
    // callers need no separate error path.
    if (!raumfenster().formbereitstellen(QString::fromLatin1(name)))
        return QDialog::Rejected;
    auto *dialog = dynamic_cast<D *>(raumfenster().bedarfsform());
    if (!dialog)
        return QDialog::Rejected;
    // Only a null string leaves Edit1 as it is; an empty one that is not null would clear the
    // field.
    if (!vorname.isNull())
        dialog->Edit1->setText(vorname);
    return formausfuehren(*dialog);
}

void abschliessen()
{
    raumfenster().befehlsstandauffrischen();
    ebenenmanagerlesedaten();
}

} // namespace

bool neueebeneanlegen()
{
    auto &g = global;
    // The selection goes before a free number is looked for, so it is dropped even when none is
    // left.
    if (speicher.auswahlvorhanden) {
        auswahlaufheben();
        raumfenster().ansicht().rahmenloeschen();
    }
    const int n = freiesplanteil();
    bool angelegt = false;
    if (n) {
        zeigen<Tplanteilneu>("planteilneu", ebenenvorgabename(n));
        speicher.geaendert = 1;
        for (int s = 1; s <= folienmaximum; ++s)
            g.foliegeschuetzt[folienindex(n, s)] = 0;
        // The dialog's result is not used: a name under n is the sign that the layer was created.
        angelegt = !g.planteilnamen[n].isEmpty();
    }
    abschliessen();
    return angelegt;
}

bool ebeneneigenschaftenbearbeiten()
{
    if (!planteilgueltig(global.aktiverplanteil))
        return false;
    const bool ok = zeigen<Tplanteilneu1>("planteilneu1") == QDialog::Accepted;
    // A cancel leaves the modified flag alone here, unlike in unterebeneneigenschaftenbearbeiten.
    if (ok)
        speicher.geaendert = 1;
    abschliessen();
    return ok;
}

bool neueunterebeneanlegen()
{
    auto &g = global;
    const int l = g.aktiverplanteil;
    if (!planteilgueltig(l))
        return false;
    const int n = freiefolie(l);
    bool angelegt = false;
    if (n) {
        zeigen<Tfolieneu>("folieneu", unterebenenvorgabename(n));
        speicher.geaendert = 1;
        angelegt = !g.folienamen[folienindex(l, n)].isEmpty();
    }
    abschliessen();
    return angelegt;
}

bool unterebeneneigenschaftenbearbeiten()
{
    if (!planteilgueltig(global.aktiverplanteil) || global.aktivefolie < 1)
        return false;
    const bool ok = zeigen<Tfolieneu1>("folieneu1") == QDialog::Accepted;
    speicher.geaendert = 1;
    abschliessen();
    return ok;
}

void ebenenmanagerlesedaten()
{
    // A hidden manager is skipped because FormShow reads the tables again when the window is next
    // shown.
    if (TEbenenmanager *m = ebenenmanager(); m && m->isVisible())
        m->lesedaten();
}

void ebenenmanagerumschalten()
{
    TEbenenmanager *m = ebenenmanager();
    if (!m)
        return;
    if (m->isVisible()) {
        m->hide();
        return;
    }
    // Showing leads through showEvent to FormShow, which places and fills the window. The mark set
    // below is taken back by FormClose, so hiding needs no counterpart here.
    m->show();
    m->raise();
    raumfenster().komponentemarkieren(QStringLiteral("Ebenenmanager1"), true);
}

Dialogknoepfe dialogknoepfeanlegen(QDialog *dialog, QBoxLayout *layout)
{
    Dialogknoepfe k{new QPushButton(QStringLiteral("&OK"), dialog),
                    new QPushButton(QStringLiteral("A&bbrechen"), dialog),
                    new QPushButton(QStringLiteral("&Hilfe"), dialog)};
    k.ok->setObjectName(QStringLiteral("Button1"));
    k.abbrechen->setObjectName(QStringLiteral("Button2"));
    k.hilfe->setObjectName(QStringLiteral("Button3"));
    k.ok->setDefault(true);
    auto *reihe = new QHBoxLayout;
    reihe->addStretch();
    reihe->addWidget(k.ok);
    reihe->addWidget(k.abbrechen);
    reihe->addWidget(k.hilfe);
    layout->addLayout(reihe);
    return k;
}

QLineEdit *bezeichnungsfeldanlegen(QDialog *dialog, QBoxLayout *layout)
{
    auto *bezeichnung = new QGroupBox(QStringLiteral("Bezeichnung"), dialog);
    auto *feld = new QLineEdit(bezeichnung);
    feld->setObjectName(QStringLiteral("Edit1"));
    feld->setMaxLength(ebenennamenlaenge);
    (new QVBoxLayout(bezeichnung))->addWidget(feld);
    layout->addWidget(bezeichnung);
    return feld;
}

bool dialognamepruefen(QLineEdit *feld, uint8_t planteil, uint8_t ausgenommen)
{
    const QString fehler = dialogebenennamenfehler(feld->text(), planteil, ausgenommen);
    if (fehler.isEmpty())
        return true;
    meldungzeigen(fehler, Meldungsart::Warnung);
    feld->setFocus();
    return false;
}
