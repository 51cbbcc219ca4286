/*
 * Fills a dialog with the pen widths and colours from global, lets the user edit them and writes
 * them back on OK. FormShow runs at each showing and loads the rows; until OK, widths live in the
 * boxes and colours in farben_, so Cancel has nothing to undo. letztebreite_ keeps the last
 * accepted text of each box for the case of bad input. Everything that touches the main window,
 * such as the shortcut lock, pen lists, redraw and help, runs just when that window is the parent.
 */
#include "shell/stile/stiftauswahl.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>
#include <optional>

#include "files/einstellungsdatei.h"
#include "kernel/speicher/global.h"
#include "kernel/speicher/meldewege.h"
#include "platform/leinwand.h"
#include "platform/meldung.h"
#include "platform/standarddialoge.h"
#include "platform/steuerelemente/fspinedit.h"
#include "platform/steuerelemente/zahlfeldauswertung.h"
#include "platform/zahlen.h"
#include "platform/steuerelemente/dialogknoepfe.h"
#include "shell/ansicht/zeichnungsansicht.h"
#include "shell/fenster/raumfenster.h"
#include "shell/stile/stiftwahl.h"

namespace {

// The standard widths of pens 1..8 (DIN).
constexpr double normbreiten[] = {0.18, 0.25, 0.35, 0.5, 0.7, 1.0, 1.4, 2.0};
constexpr int hilfethema = 530;

} // namespace

TStifte::TStifte(QWidget *parent) : QDialog(parent)
{
    setWindowTitle(QStringLiteral("Stiftbreiten"));
    auto *spalte = new QVBoxLayout(this);
    auto *gitter = new QGridLayout;
    // Two columns of twelve pens.
    for (int i = 1; i <= stiftanzahl; ++i) {
        // Pens 1..12 fill the left block, 13..24 the right one: pen 13 gives row 0 and x = 5, pen
        // 24 row 11 and x = 5. Each block uses four grid columns, so column 4 stays free as the
        // gap between them.
        const int zeile = (i - 1) % 12;
        const int x = (i - 1) / 12 * 5;
        auto *name = new QLabel(QStringLiteral("Stift %1").arg(i), this);
        auto *feld = new TFSpinEdit(this);
        feld->setObjectName(QStringLiteral("Edit%1").arg(i));
        feld->setMinValue(0);
        feld->setMaxValue(10);
        feld->setIncrement(0.5);
        feld->setPrecision(3);
        name->setBuddy(feld);
        auto *einheit = new QLabel(QStringLiteral("mm"), this);
        auto *farbe = dialogknopf(this, QStringLiteral("Shape%1").arg(i).toLatin1().constData(), "");
        farbe->setFixedSize(40, 20);
        gitter->addWidget(name, zeile, x);
        gitter->addWidget(feld, zeile, x + 1);
        gitter->addWidget(einheit, zeile, x + 2);
        gitter->addWidget(farbe, zeile, x + 3);
        Edit[i] = feld;
        Shape[i] = farbe;
        connect(feld, &TFSpinEdit::OnExit, this, [this, i] { Edit1Exit(i); });
        connect(farbe, &QPushButton::pressed, this, [this, i] { Shape1MouseDown(i); });
    }
    gitter->setColumnMinimumWidth(4, 16);
    spalte->addLayout(gitter);
    CheckBox1 = new QCheckBox(QStringLiteral("Normstifte"), this);
    CheckBox1->setObjectName(QStringLiteral("CheckBox1"));
    CheckBox1->setToolTip(QStringLiteral("Setzt die Breite von Stift 1 bis 8 auf Werte nach DIN"));
    spalte->addWidget(CheckBox1);
    connect(CheckBox1, &QCheckBox::clicked, this, [this] { CheckBox1Click(); });
    auto *knoepfe = new QHBoxLayout;
    BitBtn2 = dialogknopf(this, "BitBtn2", "&OK");
    BitBtn2->setDefault(true);
    BitBtn3 = dialogknopf(this, "BitBtn3", "A&bbrechen");
    BitBtn4 = dialogknopf(this, "BitBtn4", "&Hilfe");
    knoepfe->addStretch();
    for (QPushButton *k : {BitBtn2, BitBtn3, BitBtn4})
        knoepfe->addWidget(k);
    spalte->addLayout(knoepfe);
    connect(BitBtn2, &QPushButton::clicked, this, [this] { BitBtn2Click(); });
    connect(BitBtn3, &QPushButton::clicked, this, &QDialog::reject);
    connect(BitBtn4, &QPushButton::clicked, this, [this] { BitBtn4Click(); });
}

// False also without a parent; the dialog then still edits and stores the table but leaves the
// main window alone.
bool TStifte::amhauptfenster() const
{
    return parentWidget() && parentWidget() == raumfenster().hauptfenster();
}

// Colour and swatch change together here. global.stiftfarben gets the value only in BitBtn2Click.
void TStifte::swatchsetzen(int stift, uint32_t farbe)
{
    farben_[stift] = farbe;
    Shape[stift]->setStyleSheet(QStringLiteral("background-color: %1").arg(farbeinqcolor(farbe).name()));
}

void TStifte::showEvent(QShowEvent *event)
{
    FormShow();
    QDialog::showEvent(event);
}

void TStifte::FormShow()
{
    if (amhauptfenster()) {
        meldewege().werkzeugstart->clr();
        // The Delete key edits the boxes while the table is open.
        raumfenster().kurzbefehlesperren(true);
    }
    BitBtn2->setFocus();
    for (int i = 1; i <= stiftanzahl; ++i) {
        Edit[i]->setText(zahlzutext(global.stiftbreiten[i]));
        letztebreite_[i] = Edit[i]->Text();
        swatchsetzen(i, global.stiftfarben[i]);
    }
    CheckBox1->setChecked(global.normstifte != 0);
    // setChecked does not emit clicked, so CheckBox1Click does not run and the lock of pens 1..8
    // has to be set here. The widths shown stay those of the table.
    for (int i = 1; i <= 8; ++i)
        Edit[i]->setEnabled(!CheckBox1->isChecked());
}

// Ticking overwrites the eight boxes and their fallback texts. Unticking only unlocks them: the
// standard widths stay in the boxes as a starting point, and the earlier ones do not come back.
void TStifte::CheckBox1Click()
{
    const bool norm = CheckBox1->isChecked();
    for (int i = 1; i <= 8; ++i) {
        if (norm) {
            Edit[i]->setText(zahlzutext(normbreiten[i - 1]));
            letztebreite_[i] = Edit[i]->Text();
        }
        Edit[i]->setEnabled(!norm);
    }
}

void TStifte::Edit1Exit(int stift)
{
    TFSpinEdit *feld = Edit[stift];
    if (!feldzahlpruefen(feld)) {
        // The table keeps its width; the box shows it again.
        const QString falsch = feld->Text();
        // Put back before the message opens, so the box already shows its last accepted width
        // behind it; the refused text lives on in falsch for the message.
        feld->setText(letztebreite_[stift]);
        meldungzeigen(QStringLiteral("\"%1\" ist keine gültige Stiftbreite. Bitte geben Sie eine Zahl von 0 bis 10 mm ein.")
                          .arg(falsch),
                      Meldungsart::Fehler);
        return;
    }
    spinfeldauswerten(feld, 0, 10);
    letztebreite_[stift] = feld->Text();
}

// A dialog closed without a choice gives no value, and the swatch keeps its colour.
void TStifte::Shape1MouseDown(int stift)
{
    if (const std::optional<uint32_t> farbe = farbewaehlen(this, farben_[stift]))
        swatchsetzen(stift, *farbe);
}

void TStifte::BitBtn2Click()
{
    // A box that holds no number leaves everything as it was.
    for (int i = 1; i <= stiftanzahl; ++i)
        if (!zahlfelderpruefen({Edit[i]}))
            return;
    // All widths are collected here before the first one goes into global, so the table is
    // replaced as a whole. Index 0 stays unused, and the hairline's entry in global is not
    // touched.
    std::array<double, stiftanzahl + 1> breiten{};
    for (int i = 1; i <= stiftanzahl; ++i) {
        spinfeldauswerten(Edit[i], 0, 10);
        double wert = 0.0;
        if (!zahllesen(Edit[i]->Text().trimmed(), wert))
            wert = 0.0; // an empty box counts as 0
        breiten[i] = wert;
    }
    for (int i = 1; i <= stiftanzahl; ++i) {
        global.stiftbreiten[i] = breiten[i];
        global.stiftfarben[i] = farben_[i];
    }
    global.normstifte = CheckBox1->isChecked() ? 1 : 0;
    stiftbreitenspeichern();
    const bool hauptfenster = amhauptfenster();
    if (hauptfenster) {
        raumfenster().kurzbefehlesperren(false);
        // The pen pictures are drawn from the table, so the lists are rebuilt only after the new
        // widths and colours are in global.
        stiftlistenfuellen();
    }
    accept();
    if (hauptfenster) {
        global.teilbild = 0;
        raumfenster().ansicht().Figurzeichnen();
    }
}

void TStifte::BitBtn4Click()
{
    if (amhauptfenster())
        raumfenster().hilfethemazeigen(hilfethema);
}

// The counterpart of the lock set in FormShow. It runs however the dialog goes away, so Cancel and
// the close box release the shortcuts as well.
void TStifte::hideEvent(QHideEvent *event)
{
    if (amhauptfenster())
        raumfenster().kurzbefehlesperren(false);
    QDialog::hideEvent(event);
}

void TStifte::moveEvent(QMoveEvent *event)
{
    // No tool preview until the main window's timer clears it.
    global.mausstopp = 1;
    QDialog::moveEvent(event);
}

void TStifte::enterEvent(QEnterEvent *event)
{
    // The pointer over the table ends the canvas's cursor mode.
    if (amhauptfenster())
        meldewege().werkzeugstart->cursormodusbeenden();
    QDialog::enterEvent(event);
}

// OK and Cancel both end here, so the stop for the tool preview is set on either way out.
void TStifte::done(int ergebnis)
{
    global.mausstopp = 1;
    QDialog::done(ergebnis);
}
