/*
 * Creates a sub-layer in the active layer, or edits the active sub-layer, through two dialogs that
 * share one layout. Tfolieneu builds the widgets and sends the button clicks and each showing to
 * virtual methods, so Tfolieneu1 only replaces loading, OK and help. Both work directly on the
 * arrays in global, indexed by folienindex(layer, sub-layer), and afterwards refill the lists
 * through meldewege(). The layer number may serve as an index only after aktivesplanteil() has
 * accepted it, and a refused name returns before anything is written.
 */
#include "shell/ebenen/folieneu.h"

#include "shell/ebenen/ebenendialoge.h"

#include <QCheckBox>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QPushButton>
#include <QShowEvent>
#include <QVBoxLayout>

#include "kernel/auswahl/auswahl.h"
#include "kernel/speicher/global.h"
#include "kernel/speicher/meldewege.h"
#include "kernel/speicher/objektspeicher.h"
#include "layers/ebenennamen.h"
#include "platform/hilfe.h"

namespace {

bool aktivesplanteil() { return global.aktiverplanteil >= 1 && global.aktiverplanteil <= planteilmaximum; }

} // namespace

Tfolieneu::Tfolieneu(QWidget *besitzer, bool eigenschaften) : QDialog(besitzer)
{
    setWindowTitle(eigenschaften ? QStringLiteral("Unterebene bearbeiten") : QStringLiteral("Neue Unterebene erstellen"));
    auto *haupt = new QVBoxLayout(this);
    Edit1 = bezeichnungsfeldanlegen(this, haupt);
    CheckBox1 = new QCheckBox(QStringLiteral("Unterebene vor Bearbeitung schützen"), this);
    CheckBox1->setObjectName(QStringLiteral("CheckBox1"));
    CheckBox1->setVisible(eigenschaften);
    haupt->addWidget(CheckBox1);
    const Dialogknoepfe knoepfe = dialogknoepfeanlegen(this, haupt);
    Button1 = knoepfe.ok;
    Button2 = knoepfe.abbrechen;
    Button3 = knoepfe.hilfe;
    connect(Button1, &QPushButton::clicked, this, [this] { Button1Click(); });
    connect(Button2, &QPushButton::clicked, this, [this] { Button2Click(); });
    connect(Button3, &QPushButton::clicked, this, [this] { Button3Click(); });
}

void Tfolieneu::showEvent(QShowEvent *event)
{
    QDialog::showEvent(event);
    // Spontaneous show events come from the window system, for instance on restoring a minimised
    // window; running FormShow then would disturb input in progress.
    if (!event->spontaneous())
        FormShow();
}

// accept() and reject() both end here, so the flag is set whichever button closes the dialog.
void Tfolieneu::done(int ergebnis)
{
    global.mausstopp = 1;
    QDialog::done(ergebnis);
}

void Tfolieneu::FormShow() { Edit1->setFocus(); }

bool Tfolieneu::namepruefen(int folie) { return dialognamepruefen(Edit1, global.aktiverplanteil, folie); }

void Tfolieneu::Button1Click()
{
    auto &g = global;
    if (!aktivesplanteil()) {
        reject();
        return;
    }
    const int l = g.aktiverplanteil;
    const int n = freiefolie(l);
    // A result of 0 means no free number: no name is written and the active sub-layer stays as it
    // was.
    if (n) {
        if (!namepruefen(n))
            return;
        g.folienamen[folienindex(l, n)] = Edit1->text().isEmpty() ? unterebenenvorgabename(n) : Edit1->text();
        g.aktivefolie = static_cast<uint8_t>(n);
    }
    accept();
    // planteilfolie keeps the active sub-layer for each layer, so it has to follow aktivefolie.
    g.planteilfolie[l] = g.aktivefolie;
    meldewege().ebenenlisten->ebenenlistefuellen();
    meldewege().ebenenlisten->unterebenenlistefuellen();
    g.teilbild = 0;
    meldewege().zeichnung->figurzeichnen();
}

void Tfolieneu::Button2Click() { reject(); }

void Tfolieneu::Button3Click() { hilfethemazeigen(510); }

Tfolieneu1::Tfolieneu1(QWidget *besitzer) : Tfolieneu(besitzer, true) {}

void Tfolieneu1::FormShow()
{
    meldewege().werkzeugstart->clr();
    global.gummibandx = -1;
    global.gummibandy = -1;
    if (aktivesplanteil()) {
        // An aktivefolie of 0 is raised to 1 to keep the index valid; Button1Click refuses that
        // case.
        const int i = folienindex(global.aktiverplanteil, std::max<int>(global.aktivefolie, 1));
        Edit1->setText(global.folienamen[i]);
        CheckBox1->setChecked(global.foliegeschuetzt[i] != 0);
    }
    Edit1->setFocus();
}

void Tfolieneu1::Button1Click()
{
    auto &g = global;
    if (!aktivesplanteil() || g.aktivefolie < 1) {
        reject();
        return;
    }
    if (!namepruefen(g.aktivefolie))
        return;
    const int i = folienindex(g.aktiverplanteil, g.aktivefolie);
    // An empty field keeps the old name, whereas Tfolieneu fills in the default name.
    if (!Edit1->text().isEmpty())
        g.folienamen[i] = Edit1->text();
    g.foliegeschuetzt[i] = CheckBox1->isChecked() ? 1 : 0;
    // Protecting the sub-layer drops the whole current selection, whatever it contains, and
    // redraws without it.
    if (CheckBox1->isChecked() && speicher.auswahlvorhanden) {
        meldewege().werkzeugstart->clr();
        auswahlaufheben();
        g.teilbild = 0;
        meldewege().zeichnung->figurzeichnen();
    }
    meldewege().ebenenlisten->unterebenenlistefuellen();
    accept();
}

void Tfolieneu1::Button3Click() { hilfethemazeigen(508); }
