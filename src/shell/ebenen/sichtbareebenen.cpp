/*
 * Two dialogs share one form: TPlanteile edits the layers and TFolien the sub-layers of the active
 * layer. Each showing runs FormShow, which collects names and visibility flags from global and
 * passes them to anzeigen to set the controls. OK runs Button1Click, which turns list rows back
 * into 1-based numbers, stores mode, flags and grey switches, and then closes the dialog. The
 * redraw follows only after accept, and the layer manager lists are refreshed last. TFolien
 * replaces just the reading and the writing; the controls, their enabling and the closing stay
 * those of TPlanteile.
 */
#include "shell/ebenen/sichtbareebenen.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QShowEvent>
#include <QVBoxLayout>

#include "files/zeichenhilfeneinstellungen.h"
#include "kernel/speicher/global.h"
#include "kernel/speicher/meldewege.h"
#include "kernel/speicher/objektfarben.h"
#include "platform/hilfe.h"
#include "shell/ansicht/zeichnungsansicht.h"
#include "shell/fenster/raumfenster.h"

namespace {

// Hands the widget back with its own type, so that creating, naming and assigning it fit in one
// expression.
template <class W> W *benannt(W *w, const char *name)
{
    w->setObjectName(QString::fromLatin1(name));
    return w;
}

} // namespace

TPlanteile::TPlanteile(QWidget *besitzer) : TPlanteile(besitzer, false) {}

// folien chooses only captions and the help topic. The list stays empty here, because the virtual
// FormShow would not yet reach TFolien from a base constructor; showEvent fills it.
TPlanteile::TPlanteile(QWidget *besitzer, bool folien) : QDialog(besitzer)
{
    setWindowTitle(folien ? QStringLiteral("Unterebenen") : QStringLiteral("Ebenen"));
    auto *spalte = new QVBoxLayout(this);
    auto *anzeige = new QGroupBox(QStringLiteral("Anzeige"), this);
    auto *gruppe = new QVBoxLayout(anzeige);
    RadioButton1 = benannt(new QRadioButton(folien ? QStringLiteral("nur der aktuellen Unterebene")
                                                   : QStringLiteral("nur der aktiven Ebene"),
                                            anzeige),
                           "RadioButton1");
    RadioButton2 = benannt(
        new QRadioButton(folien ? QStringLiteral("aller Unterebenen") : QStringLiteral("aller Ebenen"), anzeige),
        "RadioButton2");
    RadioButton3 = benannt(new QRadioButton(folien ? QStringLiteral("der ausgewählten Unterebenen:")
                                                   : QStringLiteral("der ausgewählten Ebenen:"),
                                            anzeige),
                           "RadioButton3");
    RadioButton1->setChecked(true);
    ListBox1 = benannt(new QListWidget(anzeige), "ListBox1");
    ListBox1->setSelectionMode(QAbstractItemView::MultiSelection);
    // Set by hand because the signals are connected further down, so checking RadioButton1 above
    // triggers no handler.
    ListBox1->setEnabled(false);
    for (QWidget *w : {static_cast<QWidget *>(RadioButton1), static_cast<QWidget *>(RadioButton2),
                       static_cast<QWidget *>(RadioButton3), static_cast<QWidget *>(ListBox1)})
        gruppe->addWidget(w);
    spalte->addWidget(anzeige);
    CheckBox1 = benannt(new QCheckBox(folien ? QStringLiteral("Inaktive Unterebenen grau darstellen")
                                             : QStringLiteral("Inaktive Ebenen grau darstellen"),
                                      this),
                        "CheckBox1");
    CheckBox2 = benannt(new QCheckBox(QStringLiteral("auch beim Drucken"), this), "CheckBox2");
    spalte->addWidget(CheckBox1);
    spalte->addWidget(CheckBox2);
    auto *zeile = new QHBoxLayout;
    Button1 = benannt(new QPushButton(QStringLiteral("&OK"), this), "Button1");
    Button1->setDefault(true);
    Button2 = benannt(new QPushButton(QStringLiteral("A&bbrechen"), this), "Button2");
    Button3 = benannt(new QPushButton(QStringLiteral("&Hilfe"), this), "Button3");
    for (QPushButton *k : {Button1, Button2, Button3})
        zeile->addWidget(k);
    spalte->addLayout(zeile);

    // toggled also fires when code changes a button, which clicked would not. A switch reports
    // twice, once for the button going off and once for the one going on; the handler only reads
    // the present state, so the order does not matter.
    for (QRadioButton *k : {RadioButton1, RadioButton2, RadioButton3})
        connect(k, &QRadioButton::toggled, this, [this] { RadioButton1Click(); });
    connect(CheckBox1, &QCheckBox::toggled, this, [this] { CheckBox1Click(); });
    connect(Button1, &QPushButton::clicked, this, [this] { Button1Click(); });
    connect(Button2, &QPushButton::clicked, this, [this] { reject(); });
    connect(Button3, &QPushButton::clicked, this, [folien] { hilfethemazeigen(folien ? 509 : 520); });
}

// The first test matters when neither a parent nor a main window exists: two null pointers would
// otherwise compare equal.
bool TPlanteile::imhauptfenster() const
{
    return parentWidget() && parentWidget() == raumfenster().hauptfenster();
}

void TPlanteile::RadioButton1Click()
{
    ListBox1->setEnabled(RadioButton3->isChecked());
}

// Disabling CheckBox2 keeps its tick, and OK stores that tick even while the box is disabled.
void TPlanteile::CheckBox1Click()
{
    CheckBox2->setEnabled(CheckBox1->isChecked());
}

void TPlanteile::anzeigen(const QStringList &namen, const QList<bool> &gewaehlt, uint8_t modus, bool grau,
                          bool graudruck)
{
    CheckBox1->setChecked(grau);
    CheckBox2->setChecked(graudruck);
    // Called directly because setChecked sends no toggled signal when the state stays the same: a
    // new dialog with grau false would otherwise leave CheckBox2 enabled.
    CheckBox1Click();
    ListBox1->clear();
    ListBox1->addItems(namen);
    // value(k) gives false where gewaehlt is shorter than namen, so such rows are simply not
    // selected.
    for (int k = 0; k < namen.size(); ++k)
        ListBox1->item(k)->setSelected(gewaehlt.value(k));
    QRadioButton *const knoepfe[] = {RadioButton1, RadioButton2, RadioButton3};
    // Modes above 2 fall back to the first button. Mode 2 checks RadioButton3, and the call below
    // then enables the list even if that button was already checked and sent no signal.
    knoepfe[modus <= 2 ? modus : 0]->setChecked(true);
    RadioButton1Click();
    Button1->setFocus();
}

// Reverses the button order used in anzeigen: third button 2, second 1, otherwise 0.
uint8_t TPlanteile::gewaehltermodus() const
{
    return RadioButton3->isChecked() ? 2 : RadioButton2->isChecked() ? 1 : 0;
}

// Reads everything afresh, so choices dropped with a cancelled dialog do not come back. The first
// empty name ends the list.
void TPlanteile::FormShow()
{
    QStringList namen;
    QList<bool> gewaehlt;
    // Layers are numbered without gaps: item k is layer k + 1.
    for (int p = 1; p <= planteilmaximum && !global.planteilnamen[p].isEmpty(); ++p) {
        namen << global.planteilnamen[p];
        gewaehlt << (global.planteilsichtbar[p] != 0);
    }
    anzeigen(namen, gewaehlt, global.planteilmodus, objektfarben.grauplanteile != 0,
             objektfarben.grauplanteildruck != 0);
}

void TPlanteile::Button1Click()
{
    global.planteilmodus = gewaehltermodus();
    meldewege().ebenenmodus->planteilmodusknopfsetzen(global.planteilmodus);
    // The selection is stored in every mode, also while the list is disabled, so it is there again
    // when mode 2 is next chosen. Row 0 belongs to layer 1.
    for (int k = 0; k < ListBox1->count(); ++k)
        global.planteilsichtbar[k + 1] = ListBox1->item(k)->isSelected() ? 1 : 0;
    objektfarben.grauplanteile = CheckBox1->isChecked() ? 1 : 0;
    objektfarben.grauplanteildruck = CheckBox2->isChecked() ? 1 : 0;
    // The settings keep their own copies, written at exit.
    global.inaktivgrau = objektfarben.grauplanteile;
    zeichenhilfeneinstellungen.inaktivgraudrucken = objektfarben.grauplanteildruck;
    // Closes first: done sets global.mausstopp before the drawing is redrawn below.
    accept();
    if (imhauptfenster()) {
        global.teilbild = 0;
        raumfenster().ansicht().Figurzeichnen();
        meldewege().eingabepanel->werkzeugpanelsauffrischen();
    }
    meldewege().ebenenlisten->ebenenmanageraktualisieren();
}

// FormShow is virtual, so this one handler fills both dialogs before they appear.
void TPlanteile::showEvent(QShowEvent *ereignis)
{
    FormShow();
    QDialog::showEvent(ereignis);
}

// QDialog leads accept, reject and the window's close button through done, so one place covers
// them all.
void TPlanteile::done(int ergebnis)
{
    global.mausstopp = 1;
    QDialog::done(ergebnis);
}

TFolien::TFolien(QWidget *besitzer) : TPlanteile(besitzer, true) {}

// Without a valid active layer the list stays empty and the mode is 0. Names and flags lie in flat
// tables addressed through folienindex(layer, sub-layer).
void TFolien::FormShow()
{
    const int l = global.aktiverplanteil;
    QStringList namen;
    QList<bool> gewaehlt;
    if (l >= 1 && l <= planteilmaximum)
        for (int f = 1; f <= folienmaximum && !std::as_const(global.folienamen)[folienindex(l, f)].isEmpty(); ++f) {
            namen << std::as_const(global.folienamen)[folienindex(l, f)];
            gewaehlt << (std::as_const(global.foliesichtbar)[folienindex(l, f)] != 0);
        }
    const uint8_t modus = l >= 1 && l <= planteilmaximum ? global.planteilanzeige[l] : 0;
    anzeigen(namen, gewaehlt, modus, objektfarben.graufolien != 0, objektfarben.graufoliedruck != 0);
}

// The mode is kept per layer in planteilanzeige, unlike the single planteilmodus of the layers.
// With layer 3 active, the second row goes to folienindex(3, 2). Without a valid active layer only
// the grey switches are stored.
void TFolien::Button1Click()
{
    const int l = global.aktiverplanteil;
    if (l >= 1 && l <= planteilmaximum) {
        global.planteilanzeige[l] = gewaehltermodus();
        meldewege().ebenenmodus->foliemodusknopfsetzen(global.planteilanzeige[l]);
        for (int k = 0; k < ListBox1->count(); ++k)
            global.foliesichtbar[folienindex(l, k + 1)] = ListBox1->item(k)->isSelected() ? 1 : 0;
    }
    objektfarben.graufolien = CheckBox1->isChecked() ? 1 : 0;
    objektfarben.graufoliedruck = CheckBox2->isChecked() ? 1 : 0;
    zeichenhilfeneinstellungen.inaktivunterebenengrau = objektfarben.graufolien;
    zeichenhilfeneinstellungen.inaktivunterebenengraudrucken = objektfarben.graufoliedruck;
    accept();
    if (imhauptfenster()) {
        global.teilbild = 0;
        raumfenster().ansicht().Figurzeichnen();
    }
    meldewege().ebenenlisten->ebenenmanageraktualisieren();
}
