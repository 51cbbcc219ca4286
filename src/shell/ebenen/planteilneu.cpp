/*
 * Creates a new layer with up to eight sub-layers, or edits the active layer, including its scale,
 * unit and protection. Tplanteilneu builds the form for both cases and hides the parts that do not
 * apply; Tplanteilneu1 overrides loading, OK and help. Small handlers keep the scale, unit and
 * sub-layer widgets consistent, and they are also called by hand after setChecked(), which does
 * not emit clicked. OK checks the input first, then writes to the arrays in global, which are
 * indexed by layer number, and finally refreshes lists and drawing. In those arrays a scale of 0
 * and a unit byte of 0 mean that the drawing's own setting applies.
 */
#include "shell/ebenen/planteilneu.h"

#include "shell/ebenen/ebenendialoge.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QCloseEvent>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>
#include <cmath>

#include "kernel/auswahl/auswahl.h"
#include "kernel/auswahl/auswahlnachart.h"
#include "kernel/bearbeitung/skalieren.h"
#include "kernel/bearbeitung/verschieben.h"
#include "kernel/speicher/global.h"
#include "kernel/speicher/meldewege.h"
#include "kernel/speicher/objektspeicher.h"
#include "platform/hilfe.h"
#include "platform/meldung.h"
#include "platform/steuerelemente/fspinedit.h"
#include "platform/steuerelemente/zahlfeldauswertung.h"
#include "platform/zahlen.h"
#include "layers/ebenennamen.h"

namespace {

// The index joins this table to massstabtexte and massstabknoepfe, and for the first eleven
// entries also to massstabwerte. Index 11 is the free scale, whose value comes from edit2.
// Reordering one table means reordering them all.
const char *const massstabnamen[12] = {"RadioButton5", "RadioButton6",  "RadioButton1",  "RadioButton14",
                                       "RadioButton2", "RadioButton13", "RadioButton3",  "RadioButton8",
                                       "RadioButton9", "RadioButton10", "RadioButton7",  "RadioButton4"};
const char *const massstabtexte[12] = {"Maßstab 1:1",   "Maßstab 1:10",  "Maßstab 1:20",   "Maßstab 1:25",
                                       "Maßstab 1:50",  "Maßstab 1:75",  "Maßstab 1:100",  "Maßstab 1:200",
                                       "Maßstab 1:250", "Maßstab 1:500", "Maßstab 1:1000", "beliebiger Maßstab"};
// The position is the button id, and id + 1 is the unit code stored by einheitsbyte(), so
// reordering would change the meaning of stored layers.
const char *const einheitentexte[8] = {"mm", "cm", "m", "km", "Inch", "Yard", "Feet", "Miles"};
const char *const nachkommatexte[4] = {"Keine (1)", "Eine (1,0)", "Zwei (1,00)", "Drei (1,000)"};
// Slot 0 is not used, because the first sub-layer has no check box.
const char *const unterebenenboxnamen[8] = {"", "CheckBox2", "CheckBox3", "CheckBox4",
                                            "CheckBox5", "CheckBox6", "CheckBox7", "CheckBox9"};

template <class W> W *benannt(W *w, const char *name)
{
    w->setObjectName(QString::fromLatin1(name));
    return w;
}

// Paints a disabled field in the button colour instead of white, so that it looks locked.
void feldfarbe(QWidget *feld, bool an)
{
    feld->setEnabled(an);
    QPalette p = feld->palette();
    p.setColor(QPalette::Base, an ? QColor(Qt::white) : feld->palette().color(QPalette::Button));
    feld->setPalette(p);
}

} // namespace

// With eigenschaften set, the form edits an existing layer: the sub-layer groups are hidden and
// the protection box is shown. The hidden widgets still exist, so shared methods can use them in
// both forms.
Tplanteilneu::Tplanteilneu(QWidget *besitzer, bool eigenschaften)
    : QDialog(besitzer), eigenschaften_(eigenschaften)
{
    setWindowTitle(eigenschaften ? QStringLiteral("Ebene bearbeiten") : QStringLiteral("Neue Ebene erstellen"));
    auto *haupt = new QVBoxLayout(this);

    Edit1 = bezeichnungsfeldanlegen(this, haupt);

    auto *massstab = new QGroupBox(QStringLiteral("Maßstab"), this);
    auto *mraster = new QGridLayout(massstab);
    for (int i = 0; i < 12; ++i) {
        massstabknoepfe[i] = benannt(new QRadioButton(QString::fromUtf8(massstabtexte[i]), massstab), massstabnamen[i]);
        mraster->addWidget(massstabknoepfe[i], i / 3, i % 3);
        connect(massstabknoepfe[i], &QRadioButton::clicked, this, [this] { RadioButton4Click(); });
    }
    auto *zeile = new QHBoxLayout;
    zeile->addWidget(new QLabel(QStringLiteral("1:"), massstab));
    edit2 = benannt(new TFSpinEdit(massstab), "edit2");
    edit2->setIncrement(1);
    if (eigenschaften) {
        edit2->setMinValue(0.01);
        edit2->setMaxValue(1000000);
        edit2->setPrecision(2);
    } else {
        edit2->setMinValue(0.00001);
        edit2->setMaxValue(1000000);
        edit2->setPrecision(0);
    }
    zeile->addWidget(edit2);
    CheckBox1 = benannt(new QCheckBox(QStringLiteral("Zeichnungsmaßstab"), massstab), "CheckBox1");
    CheckBox1->setChecked(true);
    connect(CheckBox1, &QCheckBox::clicked, this, [this] { CheckBox1Click(); });
    zeile->addWidget(CheckBox1);
    mraster->addLayout(zeile, 4, 0, 1, 3);
    edit2->installEventFilter(this);
    connect(edit2, &QAbstractSpinBox::editingFinished, this, [this] { Edit2Exit(); });
    haupt->addWidget(massstab);

    GroupBox3 = benannt(new QGroupBox(QStringLiteral("Unterebenen"), this), "GroupBox3");
    auto *uraster = new QGridLayout(GroupBox3);
    // Row k, counted from 0, stands for sub-layer k + 1. Row 0 has a name field only, since the
    // first sub-layer is created in any case; its null entry in unterebenenboxen must be tested
    // before use. The fields are named "Edit3" to "Edit10".
    for (int k = 0; k < 8; ++k) {
        unterebenenboxen[k] = nullptr;
        if (k > 0) {
            unterebenenboxen[k] = benannt(new QCheckBox(GroupBox3), unterebenenboxnamen[k]);
            uraster->addWidget(unterebenenboxen[k], k, 0);
            connect(unterebenenboxen[k], &QCheckBox::clicked, this, [this, k] { unterebenenkette(k + 1); });
        }
        const QByteArray name = "Edit" + QByteArray::number(k + 3);
        unterebenenfelder[k] = benannt(new QLineEdit(GroupBox3), name.constData());
        unterebenenfelder[k]->setMaxLength(ebenennamenlaenge);
        uraster->addWidget(unterebenenfelder[k], k, 1);
    }
    haupt->addWidget(GroupBox3);
    GroupBox3->setVisible(!eigenschaften);
    // Offered presets of sub-layers; the choice creates nothing of its own.
    RadioGroup3 = benannt(new QGroupBox(QStringLiteral("Folien erstellen für"), this), "RadioGroup3");
    auto *r3 = new QVBoxLayout(RadioGroup3);
    for (const char *t : {"Projektgrafiken (3 Folien)", "Geschosse (10 Folien)", "Schnitte (5 Folien)",
                          "Benutzerdefiniert (10 Folien)"}) {
        auto *k = new QRadioButton(QString::fromUtf8(t), RadioGroup3);
        // The layout is still empty for the first button only, so that one starts out checked.
        k->setChecked(r3->count() == 0);
        r3->addWidget(k);
    }
    haupt->addWidget(RadioGroup3);
    RadioGroup3->setVisible(!eigenschaften);

    auto *masseinheit = new QGroupBox(QStringLiteral("Maßeinheit"), this);
    auto *eraster = new QGridLayout(masseinheit);
    CheckBox10 = benannt(new QCheckBox(QStringLiteral("Zeichnungseinheit"), masseinheit), "CheckBox10");
    CheckBox10->setChecked(true);
    connect(CheckBox10, &QCheckBox::clicked, this, [this] { CheckBox10Click(); });
    eraster->addWidget(CheckBox10, 0, 0, 1, 2);
    RadioGroup1 = benannt(new QGroupBox(QStringLiteral("Ebeneneinheit"), masseinheit), "RadioGroup1");
    // The ids of both button groups carry meaning: 0 to 7 for the unit and 0 to 3 for the number
    // of decimal places. The form starts with "cm" (id 1) and two places (id 2).
    einheiten = new QButtonGroup(this);
    auto *r1 = new QGridLayout(RadioGroup1);
    for (int i = 0; i < 8; ++i) {
        auto *k = new QRadioButton(QString::fromLatin1(einheitentexte[i]), RadioGroup1);
        einheiten->addButton(k, i);
        // Fills two columns of four from top to bottom: "Yard" with i = 5 lands in row 1, column
        // 1.
        r1->addWidget(k, i % 4, i / 4);
    }
    einheiten->button(1)->setChecked(true);
    RadioGroup2 = benannt(new QGroupBox(QStringLiteral("Nachkommastellen"), masseinheit), "RadioGroup2");
    nachkommastellen = new QButtonGroup(this);
    auto *r2 = new QVBoxLayout(RadioGroup2);
    for (int i = 0; i < 4; ++i) {
        auto *k = new QRadioButton(QString::fromLatin1(nachkommatexte[i]), RadioGroup2);
        nachkommastellen->addButton(k, i);
        r2->addWidget(k);
    }
    nachkommastellen->button(2)->setChecked(true);
    CheckBox11 = benannt(new QCheckBox(QStringLiteral("Einheit anzeigen"), masseinheit), "CheckBox11");
    eraster->addWidget(RadioGroup1, 1, 0);
    eraster->addWidget(RadioGroup2, 1, 1);
    eraster->addWidget(CheckBox11, 2, 0, 1, 2);
    haupt->addWidget(masseinheit);

    CheckBox8 = benannt(new QCheckBox(QStringLiteral("Objekte dieser Ebene schützen"), this), "CheckBox8");
    CheckBox8->setVisible(eigenschaften);
    haupt->addWidget(CheckBox8);

    const Dialogknoepfe knoepfe = dialogknoepfeanlegen(this, haupt);
    Button1 = knoepfe.ok;
    Button2 = knoepfe.abbrechen;
    Button3 = knoepfe.hilfe;
    connect(Button1, &QPushButton::clicked, this, [this] { Button1Click(); });
    connect(Button2, &QPushButton::clicked, this, [this] { Button2Click(); });
    connect(Button3, &QPushButton::clicked, this, [this] { Button3Click(); });
}

void Tplanteilneu::showEvent(QShowEvent *event)
{
    QDialog::showEvent(event);
    // A spontaneous event, such as restoring a minimised window, must not run FormShow, which
    // would overwrite what the user has entered.
    if (!event->spontaneous())
        FormShow();
}

void Tplanteilneu::closeEvent(QCloseEvent *event)
{
    global.mausstopp = 1;
    QDialog::closeEvent(event);
}

void Tplanteilneu::done(int ergebnis)
{
    global.mausstopp = 1;
    QDialog::done(ergebnis);
}

// Checks the button whose fixed scale equals wert exactly. Any value without a match falls to
// index 11, the free scale.
void Tplanteilneu::massstabwaehlen(double wert)
{
    int wahl = 11;
    for (int i = 0; i < 11; ++i)
        if (massstabwerte[i] == wert)
            wahl = i;
    massstabknoepfe[wahl]->setChecked(true);
}

// Resets the form for a new layer. The unit returns to the drawing's own, the scale widgets start
// from the drawing scale, and the eight sub-layer rows go back to their default names.
void Tplanteilneu::FormShow()
{
    CheckBox10->setChecked(true);
    // setChecked() emits no clicked signal, so the handler is called here to disable the unit
    // groups.
    CheckBox10Click();
    massstabwaehlen(global.massstab);
    edit2->setText(zahlzutext(global.massstab));
    for (QRadioButton *k : massstabknoepfe)
        k->setEnabled(!CheckBox1->isChecked());
    RadioButton4Click();
    // The layout's name field keeps what the opener put there.
    for (int k = 0; k < 8; ++k) {
        unterebenenfelder[k]->setText(unterebenenvorgabename(k + 1));
        unterebenenfelder[k]->setEnabled(k == 0);
        if (unterebenenboxen[k]) {
            unterebenenboxen[k]->setChecked(false);
            // Only the box of sub-layer 2 can be ticked at first; unterebenenkette() releases the
            // next ones in turn.
            unterebenenboxen[k]->setEnabled(k == 1);
        }
    }
    Edit1->setFocus();
}

// Following the drawing scale locks all scale buttons, moves the choice to the free scale and
// shows the drawing's value in the field. Unticking leaves that value in place as the starting
// point for an own scale.
void Tplanteilneu::CheckBox1Click()
{
    const bool zeichnung = CheckBox1->isChecked();
    for (QRadioButton *k : massstabknoepfe)
        k->setEnabled(!zeichnung);
    if (zeichnung) {
        massstabknoepfe[11]->setChecked(true);
        edit2->setText(zahlzutext(global.massstab));
    }
    RadioButton4Click();
}

// The number field is open only while the free scale is chosen and the layer does not follow the
// drawing scale.
void Tplanteilneu::RadioButton4Click()
{
    feldfarbe(edit2, massstabknoepfe[11]->isChecked() && !CheckBox1->isChecked());
}

void Tplanteilneu::Edit2Exit()
{
    // An empty field is left alone here, so that the user can leave it without having it
    // evaluated.
    if (!edit2->Text().isEmpty())
        spinfeldauswerten(edit2, 0.0005, 10000000);
}

// Keeps the ticked sub-layers a run without gaps from the first one on; k is the sub-layer number,
// 2 to 8. Ticking 3 opens its name field and the box of 4. Unticking 3 closes the fields 3 to 8
// and clears and disables the boxes 4 to 8, while box 3 stays available. setChecked() emits no
// clicked signal, so the loop does not call this method again.
void Tplanteilneu::unterebenenkette(int k)
{
    QCheckBox *box = unterebenenboxen[k - 1];
    if (box->isChecked()) {
        unterebenenfelder[k - 1]->setEnabled(true);
        if (k < 8)
            unterebenenboxen[k]->setEnabled(true);
        return;
    }
    for (int j = k; j <= 8; ++j) {
        unterebenenfelder[j - 1]->setEnabled(false);
        if (j > k) {
            unterebenenboxen[j - 1]->setChecked(false);
            unterebenenboxen[j - 1]->setEnabled(false);
        }
    }
}

void Tplanteilneu::CheckBox10Click()
{
    const bool an = !CheckBox10->isChecked();
    RadioGroup1->setEnabled(an);
    RadioGroup2->setEnabled(an);
    CheckBox11->setEnabled(an);
}

// Packs the unit settings into one byte: the low four bits hold the unit code 1 to 8, then 16, 32
// or 64 stand for one, two or three decimal places, and 128 for showing the unit. For "cm" with
// two places and the unit shown this gives 2 + 32 + 128 = 162. Since the code is at least 1, the
// result 0 is left free for the drawing's unit.
uint8_t Tplanteilneu::einheitsbyte() const
{
    if (CheckBox10->isChecked())
        return 0;
    // checkedId() is -1 when nothing is checked; that case is treated as "mm".
    int byte = std::max(einheiten->checkedId(), 0) + 1;
    const int stellen = nachkommastellen->checkedId();
    if (stellen == 1)
        byte += 16;
    else if (stellen == 2)
        byte += 32;
    else if (stellen == 3)
        byte += 64;
    if (CheckBox11->isChecked())
        byte += 128;
    return static_cast<uint8_t>(byte);
}

// Reverses einheitsbyte(): 162 has bit 128 set, so the unit is shown, bit 32 selects two places,
// and 162 & 15 = 2 selects the button with id 1, "cm".
void Tplanteilneu::einheitzeigen(uint8_t byte)
{
    CheckBox10->setChecked(byte == 0);
    CheckBox10Click();
    // For 0 the unit widgets keep their previous state, disabled, because the byte holds nothing
    // to show in them.
    if (byte == 0)
        return;
    CheckBox11->setChecked(byte & 128);
    nachkommastellen->button(byte & 64 ? 3 : byte & 32 ? 2 : byte & 16 ? 1 : 0)->setChecked(true);
    const int code = byte & 15;
    // A code outside 1 to 8 has no button, and button() would return null for it.
    if (code >= 1 && code <= 8)
        einheiten->button(code - 1)->setChecked(true);
}

// Ignores CheckBox1, so callers must first handle a layer that follows the drawing scale.
double Tplanteilneu::gewaehltermassstab() const
{
    for (int i = 0; i < 11; ++i)
        if (massstabknoepfe[i]->isChecked())
            return massstabwerte[i];
    return edit2->Value();
}

// Passes 0 where Tfolieneu passes a layer number, since the name checked here is that of a layer
// itself.
bool Tplanteilneu::namepruefen(int planteil) { return dialognamepruefen(Edit1, 0, planteil); }

bool Tplanteilneu::zahlpruefen()
{
    // The number matters only when the free scale is in use; otherwise bad text in the field must
    // not block OK.
    if (!massstabknoepfe[11]->isChecked() || CheckBox1->isChecked())
        return true;
    return zahlfelderpruefen({edit2});
}

void Tplanteilneu::Button1Click()
{
    auto &g = global;
    const int n = freiesplanteil();
    // Layer 0 means that no number is free; then nothing is created, and only the lists and the
    // drawing are refreshed.
    if (n) {
        if (!namepruefen(n) || !zahlpruefen())
            return;
        QString namen[8];
        bool anlegen[8] = {true};
        for (int k = 0; k < 8; ++k) {
            // Names are collected before anything is stored, so a refusal further down leaves
            // global untouched. Empty fields receive their default names already here, so that
            // these take part in the comparison below.
            anlegen[k] = k == 0 || unterebenenboxen[k]->isChecked();
            namen[k] = unterebenenfelder[k]->text();
            if (namen[k].isEmpty())
                namen[k] = unterebenenvorgabename(k + 1);
        }
        // Compares each pair of sub-layers to be created once, ignoring case: "Wand" and "WAND"
        // collide. On a clash the cursor goes to the later field and the dialog stays open.
        for (int k = 1; k < 8; ++k)
            for (int j = 0; j < k; ++j)
                if (anlegen[k] && anlegen[j] && namen[k].compare(namen[j], Qt::CaseInsensitive) == 0) {
                    meldungzeigen(QStringLiteral("Der Name \"%1\" ist für zwei Unterebenen vergeben.").arg(namen[k]),
                                  Meldungsart::Warnung);
                    unterebenenfelder[k]->setFocus();
                    return;
                }
        g.planteilnamen[n] = Edit1->text().isEmpty() ? ebenenvorgabename(n) : Edit1->text();
        g.aktiverplanteil = static_cast<uint8_t>(n);
        // Clears every sub-layer name of this layer number first, so that no name from an earlier
        // use of the number survives beside the new ones.
        for (int s = 1; s <= folienmaximum; ++s)
            g.folienamen[folienindex(n, s)].clear();
        for (int k = 0; k < 8; ++k)
            if (anlegen[k])
                g.folienamen[folienindex(n, k + 1)] = namen[k];
        g.aktivefolie = 1;
        g.planteilfolie[n] = 1;
        g.planteilmassstab[n] = CheckBox1->isChecked() ? 0.0 : gewaehltermassstab();
        g.planteileinheit[n] = einheitsbyte();
    }
    meldewege().ebenenlisten->ebenenlistefuellen();
    meldewege().ebenenlisten->unterebenenlistefuellen();
    g.teilbild = 0;
    meldewege().zeichnung->figurzeichnen();
    accept();
}

void Tplanteilneu::Button2Click() { reject(); }

void Tplanteilneu::Button3Click() { hilfethemazeigen(521); }

// --- Layer properties ---

Tplanteilneu1::Tplanteilneu1(QWidget *besitzer) : Tplanteilneu(besitzer, true) {}

// Loads the active layer into the form. The sub-layer rows are not reset, as their group is hidden
// in this form.
void Tplanteilneu1::FormShow()
{
    const auto &g = global;
    const int l = g.aktiverplanteil;
    if (l < 1 || l > planteilmaximum)
        return;
    // Resolves a stored 0 to the drawing scale, so that Button1Click compares the scales that
    // really apply.
    altermassstab_ = g.planteilmassstab[l] != 0.0 ? g.planteilmassstab[l] : g.massstab;
    Edit1->setText(g.planteilnamen[l]);
    CheckBox1->setChecked(g.planteilmassstab[l] == 0.0);
    massstabwaehlen(g.planteilmassstab[l]);
    edit2->setText(zahlzutext(altermassstab_));
    for (QRadioButton *k : massstabknoepfe)
        k->setEnabled(!CheckBox1->isChecked());
    RadioButton4Click();
    CheckBox8->setChecked(g.planteilgeschuetzt[l] != 0);
    einheitzeigen(g.planteileinheit[l]);
    Edit1->setFocus();
}

void Tplanteilneu1::Button1Click()
{
    auto &g = global;
    const int l = g.aktiverplanteil;
    if (l < 1 || l > planteilmaximum) {
        reject();
        return;
    }
    // Both checks come before the first assignment, so a refused input changes nothing.
    if (!namepruefen(l) || !zahlpruefen())
        return;
    g.planteilnamen[l] = Edit1->text().isEmpty() ? ebenenvorgabename(l) : Edit1->text();
    const double neu = CheckBox1->isChecked() ? g.massstab : gewaehltermassstab();
    g.planteilmassstab[l] = neu;
    // Compares effective scales: replacing the drawing scale by an own scale of equal value moves
    // nothing. The test for neu > 0 protects the division. Going from 1:100 to 1:50 gives f = 100
    // / 50 = 2, so the objects become twice as large on the drawing.
    if (neu != altermassstab_ && neu > 0.0) {
        // The objects keep their real size: scaled by old / new about the
        // user coordinate origin, without an undo step of their own.
        const double f = altermassstab_ / neu;
        // The user's selection is given up, because the scaling works on the selection and must
        // cover exactly this layer.
        auswahlaufheben();
        planteilauswaehlen(static_cast<uint8_t>(l), false);
        // Moves the user origin to the zero point for the scaling. The opposite move below stands
        // after the catch block, so it also runs when the scaling has failed.
        auswahlverschieben(-g.nullpunktx, -g.nullpunkty);
        try {
            auswahlskalieren(f, f);
        } catch (const std::exception &) {
            // all or nothing: the objects stay as they were
        }
        auswahlverschieben(g.nullpunktx, g.nullpunkty);
        auswahlaufheben();
    }
    g.teilbild = 0;
    meldewege().zeichnung->figurzeichnen();
    g.mausstopp = 1;
    meldewege().ebenenlisten->ebenenlistefuellen();
    meldewege().ebenenlisten->unterebenenlistefuellen();
    // The actual scale was stored during rescaling and redrawing; only now does 0 record that the
    // layer follows the drawing scale.
    if (CheckBox1->isChecked())
        g.planteilmassstab[l] = 0.0;
    g.planteilgeschuetzt[l] = CheckBox8->isChecked() ? 1 : 0;
    // Protecting the layer also ends any selection still present, and the drawing is renewed
    // without it.
    if (CheckBox8->isChecked() && speicher.auswahlvorhanden) {
        meldewege().werkzeugstart->clr();
        auswahlaufheben();
        g.teilbild = 0;
        meldewege().zeichnung->figurzeichnen();
    }
    meldewege().ebenenlisten->unterebenenlistefuellen();
    g.planteileinheit[l] = einheitsbyte();
    accept();
    // Comes last, so that the tool panels are refreshed when scale, protection and unit byte are
    // all stored.
    meldewege().eingabepanel->werkzeugpanelsauffrischen();
}

void Tplanteilneu1::Button3Click() { hilfethemazeigen(519); }
