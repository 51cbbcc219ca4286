/*
 * Takes counts, offsets and angles for multiple copies and leaves drawing-unit results that other
 * code reads once the dialog has closed. A show event runs FormShow, which loads the remembered
 * entries from mehrfachkopiewerte; OK checks the fields, stores entries and converted results
 * there and then calls accept. Closing goes through TMehrfachkopiedialog::done, which clears the
 * count unless the dialog was confirmed. The field helpers evaluate a field before reading it.
 * mehrfachkopieumrechnung ties both the typed offsets and their limits to the scale and unit in
 * force, so a change to it shifts both together.
 */
#include "layers/mehrfachkopiedialoge.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPalette>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>
#include <algorithm>
#include <cmath>
#include <initializer_list>

#include "kernel/speicher/global.h"
#include "platform/hilfe.h"
#include "platform/runden.h"
#include "platform/steuerelemente/fspinedit.h"
#include "platform/steuerelemente/zahlfeldauswertung.h"
#include "platform/zahlen.h"
#include "platform/zustandsanmeldung.h"

TMehrfachkopiewerte mehrfachkopiewerte;
static const Zustandsanmeldung mehrfachkopiewerteanmeldung(mehrfachkopiewerte);

// Two fallbacks decide the scale: a layer number out of range or a layer scale of 0 leads to the
// drawing's scale, and if that is 0 too, to 1. With scale 100 and unit factor 0.001 the product is
// 0.1 and the result 10, so a typed 2 means 20 drawing units.
double mehrfachkopieumrechnung()
{
    const uint8_t planteil = global.aktiverplanteil;
    // The range test guards the array access: a layer number of 0 or above planteilmaximum never
    // reaches planteilmassstab.
    double massstab = planteil >= 1 && planteil <= planteilmaximum ? global.planteilmassstab[planteil] : 0.0;
    if (massstab == 0.0)
        massstab = global.massstab;
    if (massstab == 0.0)
        massstab = 1.0;
    // Like the scale above, a factor of 0 is replaced, because both end up in the divisor.
    const double faktor = global.einheitenfaktor != 0.0 ? global.einheitenfaktor : 1.0;
    return 1.0 / (massstab * faktor);
}

namespace {

// The value of a field as typed (an expression already evaluated), in double
// precision rather than the field's float.
double feldwert(const TFSpinEdit *feld)
{
    // The decimal comma becomes a dot before parsing, so "1,5" and "1.5" give the same number.
    QString text = feld->Text().trimmed();
    text.replace(QLatin1Char(','), QLatin1Char('.'));
    double wert = 0.0;
    // Empty or unreadable text falls back to the control's own value instead of counting as 0.
    if (text.isEmpty() || !textzuzahlversuchen(text, wert))
        return feld->Value();
    return wert;
}

// The typed offset range of ±1000 drawing units in the user's unit.
double versatzgrenze()
{
    // The conversion applied backwards: at 10 drawing units per typed unit the limit is 1000 / 10
    // = 100.
    return double(runden(1000.0 / mehrfachkopieumrechnung()));
}

// Ownership goes to besitzer through Qt's parent link. The dialogs pass 0 decimals for counts and
// 4 for offsets and angles.
TFSpinEdit *zahlfeld(QWidget *besitzer, const char *name, int stellen, double minimum, double maximum,
                     double schritt)
{
    auto *feld = new TFSpinEdit(besitzer);
    feld->setObjectName(QString::fromLatin1(name));
    feld->setPrecision(stellen);
    feld->setMinValue(minimum);
    feld->setMaxValue(maximum);
    feld->setIncrement(schritt);
    return feld;
}

QLabel *beschriftung(QWidget *besitzer, const QString &text)
{
    return new QLabel(text, besitzer);
}

QPushButton *knopf(QWidget *besitzer, const char *name, const QString &text)
{
    auto *k = new QPushButton(text, besitzer);
    k->setObjectName(QString::fromLatin1(name));
    return k;
}

// The three buttons in a row below the fields; OK is the default button,
// Cancel rejects the dialog, Help shows the topic.
void knopfzeile(QDialog *dialog, QGridLayout *raster, int zeile, QPushButton *ok, QPushButton *abbrechen,
                QPushButton *hilfe, int thema)
{
    // OK gets no connection here. Each constructor ties it to its own BitBtn1Click, which may
    // refuse to close the dialog.
    ok->setDefault(true);
    QObject::connect(abbrechen, &QPushButton::clicked, dialog, [dialog] { dialog->reject(); });
    QObject::connect(hilfe, &QPushButton::clicked, dialog, [thema] { hilfethemazeigen(thema); });
    auto *zeilenlayout = new QHBoxLayout;
    zeilenlayout->addStretch();
    zeilenlayout->addWidget(ok);
    zeilenlayout->addWidget(abbrechen);
    zeilenlayout->addWidget(hilfe);
    // The row spans the three columns of caption, field and unit.
    raster->addLayout(zeilenlayout, zeile, 0, 1, 3);
}

// A count field evaluated and held within its range, read as a whole number.
int32_t anzahllesen(TFSpinEdit *feld, double minimum, double maximum)
{
    // Evaluation has to come first, because feldwert parses the text found in the field. A
    // fraction is cut off, not rounded: 3.7 gives 3.
    spinfeldauswerten(feld, minimum, maximum);
    return int32_t(std::trunc(feldwert(feld)));
}

double versatzlesen(TFSpinEdit *feld)
{
    // Recomputed at the moment of reading, so that the limit matches the conversion applied to the
    // same entry right afterwards.
    const double grenze = versatzgrenze();
    spinfeldauswerten(feld, -grenze, grenze);
    return feldwert(feld);
}

// Offset fields are held within ±versatzgrenze when they are left.
void versatzfelderpruefen(QObject *kontext, std::initializer_list<TFSpinEdit *> felder)
{
    for (TFSpinEdit *feld : felder)
        QObject::connect(feld, &TFSpinEdit::OnExit, kontext, [feld] {
            // Worked out when the field is left, not when it is connected, since scale and unit
            // may have changed after construction. The lambda holds a copy of the pointer and so
            // does not depend on the initializer list, which ends with the call.
            const double grenze = versatzgrenze();
            spinfeldauswerten(feld, -grenze, grenze);
        });
}

// The range of the offset fields: ±versatzgrenze in the current unit.
void versatzbereichsetzen(std::initializer_list<TFSpinEdit *> felder)
{
    // The constructors create the offset fields with the range 0 … 0. Only this call, made from
    // FormShow, gives them limits that fit the current unit.
    const double grenze = versatzgrenze();
    for (TFSpinEdit *feld : felder) {
        feld->setMinValue(-grenze);
        feld->setMaxValue(grenze);
    }
}

} // namespace

void TMehrfachkopiedialog::showEvent(QShowEvent *ereignis)
{
    // Runs before the base handler and on every show, so a dialog object that is kept and shown
    // again starts from mehrfachkopiewerte and not from leftover text.
    FormShow();
    QDialog::showEvent(ereignis);
}

void TMehrfachkopiedialog::done(int ergebnis)
{
    // accept, reject, the Escape key and the window's close button all end in done, so this one
    // test covers them. The count is cleared before the base call, because that call closes the
    // dialog and lets waiting code go on.
    if (ergebnis != QDialog::Accepted)
        anzahlverwerfen();
    global.mausstopp = 1;
    QDialog::done(ergebnis);
}

// --- Linear ------------------------------------------------------------------

TLineardialog::TLineardialog(QWidget *besitzer)
    : TMehrfachkopiedialog(besitzer), Edit1(zahlfeld(this, "Edit1", 0, 1, 99, 1)),
      Edit2(zahlfeld(this, "Edit2", 4, 0, 0, 0.5)), Edit3(zahlfeld(this, "Edit3", 4, 0, 0, 0.5)),
      Label4(new QLabel(this)), Label5(new QLabel(this)),
      BitBtn1(knopf(this, "BitBtn1", QStringLiteral("&OK"))),
      BitBtn2(knopf(this, "BitBtn2", QStringLiteral("A&bbrechen"))),
      Button1(knopf(this, "Button1", QStringLiteral("&Hilfe")))
{
    setObjectName(QStringLiteral("lineardialog"));
    setWindowTitle(QStringLiteral("Mehrfachkopie linear"));
    setModal(true);
    Label4->setObjectName(QStringLiteral("Label4"));
    Label5->setObjectName(QStringLiteral("Label5"));
    auto *raster = new QGridLayout(this);
    raster->addWidget(beschriftung(this, QStringLiteral("Anzahl der Kopien:")), 0, 0);
    raster->addWidget(Edit1, 0, 1);
    raster->addWidget(beschriftung(this, QStringLiteral("Verschiebung in X-Richtung:")), 1, 0);
    raster->addWidget(Edit2, 1, 1);
    raster->addWidget(Label4, 1, 2);
    raster->addWidget(beschriftung(this, QStringLiteral("Verschiebung in Y-Richtung:")), 2, 0);
    raster->addWidget(Edit3, 2, 1);
    raster->addWidget(Label5, 2, 2);
    knopfzeile(this, raster, 3, BitBtn1, BitBtn2, Button1, 515);
    QObject::connect(Edit1, &TFSpinEdit::OnExit, this, [this] { spinfeldauswerten(Edit1, 1, 99); });
    // The offsets get no fixed limits like the 1 … 99 of the count, as theirs depend on scale and
    // unit.
    versatzfelderpruefen(this, {Edit2, Edit3});
    QObject::connect(BitBtn1, &QPushButton::clicked, this, [this] { BitBtn1Click(); });
}

void TLineardialog::FormShow()
{
    Label4->setText(global.einheitenname);
    Label5->setText(global.einheitenname);
    // Limits first, then values: the offsets are loaded into fields whose range already fits the
    // unit shown beside them.
    versatzbereichsetzen({Edit2, Edit3});
    Edit1->setValue(mehrfachkopiewerte.linearanzahl);
    Edit2->setValue(mehrfachkopiewerte.lineareingabex);
    Edit3->setValue(mehrfachkopiewerte.lineareingabey);
}

// A field that fails the check keeps the dialog open with nothing stored. At 10 drawing units per
// typed unit, entries of x = 2 and y = 1 become the distances 20 and -10, while 2 and 1 themselves
// are kept for the next show.
void TLineardialog::BitBtn1Click()
{
    if (!zahlfelderpruefen({Edit1, Edit2, Edit3}))
        return;
    TMehrfachkopiewerte &w = mehrfachkopiewerte;
    w.linearanzahl = anzahllesen(Edit1, 1, 99);
    w.lineareingabex = versatzlesen(Edit2);
    w.lineareingabey = versatzlesen(Edit3);
    const double umrechnung = mehrfachkopieumrechnung();
    w.linearabstandx = w.lineareingabex * umrechnung;
    // A positive typed y moves up on the sheet, against the storage's y.
    w.linearabstandy = -w.lineareingabey * umrechnung;
    // Has to stay the last step: accept closes the dialog through done, and the results must be
    // complete by then.
    accept();
}

// linearanzahl is both the result and the remembered entry, so after a cancel FormShow passes 0 to
// Edit1. The offsets keep their last confirmed values.
void TLineardialog::anzahlverwerfen()
{
    mehrfachkopiewerte.linearanzahl = 0;
}

// --- Matrix ------------------------------------------------------------------

Tmatrixdialog::Tmatrixdialog(QWidget *besitzer)
    : TMehrfachkopiedialog(besitzer), Edit1(zahlfeld(this, "Edit1", 0, 1, 99, 1)),
      Edit2(zahlfeld(this, "Edit2", 0, 1, 99, 1)), Edit3(zahlfeld(this, "Edit3", 4, 0, 0, 0.5)),
      Edit4(zahlfeld(this, "Edit4", 4, 0, 0, 0.5)),
      Label5(new QLabel(this)), Label6(new QLabel(this)), BitBtn1(knopf(this, "BitBtn1", QStringLiteral("&OK"))),
      BitBtn2(knopf(this, "BitBtn2", QStringLiteral("A&bbrechen"))),
      Button1(knopf(this, "Button1", QStringLiteral("&Hilfe")))
{
    setObjectName(QStringLiteral("matrixdialog"));
    setWindowTitle(QStringLiteral("Mehrfachkopie Matrix"));
    setModal(true);
    Label5->setObjectName(QStringLiteral("Label5"));
    Label6->setObjectName(QStringLiteral("Label6"));
    auto *raster = new QGridLayout(this);
    raster->addWidget(beschriftung(this, QStringLiteral("Anzahl der Kopien in X-Richtung:")), 0, 0);
    raster->addWidget(Edit1, 0, 1);
    raster->addWidget(beschriftung(this, QStringLiteral("Anzahl der Kopien in Y-Richtung:")), 1, 0);
    raster->addWidget(Edit2, 1, 1);
    raster->addWidget(beschriftung(this, QStringLiteral("Verschiebung in X-Richtung:")), 2, 0);
    raster->addWidget(Edit3, 2, 1);
    raster->addWidget(Label5, 2, 2);
    raster->addWidget(beschriftung(this, QStringLiteral("Verschiebung in Y-Richtung:")), 3, 0);
    raster->addWidget(Edit4, 3, 1);
    raster->addWidget(Label6, 3, 2);
    knopfzeile(this, raster, 4, BitBtn1, BitBtn2, Button1, 517);
    for (TFSpinEdit *feld : {Edit1, Edit2})
        QObject::connect(feld, &TFSpinEdit::OnExit, this, [feld] { spinfeldauswerten(feld, 0, 99); });
    versatzfelderpruefen(this, {Edit3, Edit4});
    QObject::connect(BitBtn1, &QPushButton::clicked, this, [this] { BitBtn1Click(); });
}

// Loads the remembered counts rather than the result counts, since a cancel sets the latter to 0.
void Tmatrixdialog::FormShow()
{
    Label5->setText(global.einheitenname);
    Label6->setText(global.einheitenname);
    versatzbereichsetzen({Edit3, Edit4});
    const TMehrfachkopiewerte &w = mehrfachkopiewerte;
    Edit1->setValue(w.matrixeingabeanzahlx);
    Edit2->setValue(w.matrixeingabeanzahly);
    Edit3->setValue(w.matrixeingabex);
    Edit4->setValue(w.matrixeingabey);
}

void Tmatrixdialog::BitBtn1Click()
{
    if (!zahlfelderpruefen({Edit1, Edit2, Edit3, Edit4}))
        return;
    TMehrfachkopiewerte &w = mehrfachkopiewerte;
    // Result and remembered entry receive the same count here and part only on a cancel: after an
    // OK with 4 and a later cancel the result is 0, while the next show loads 4 again.
    w.matrixeingabeanzahlx = w.matrixanzahlx = anzahllesen(Edit1, 1, 99);
    w.matrixeingabeanzahly = w.matrixanzahly = anzahllesen(Edit2, 1, 99);
    w.matrixeingabex = versatzlesen(Edit3);
    w.matrixeingabey = versatzlesen(Edit4);
    // One factor serves both offsets. The y distance changes its sign for the same reason as in
    // the linear dialog.
    const double umrechnung = mehrfachkopieumrechnung();
    w.matrixabstandx = w.matrixeingabex * umrechnung;
    w.matrixabstandy = -w.matrixeingabey * umrechnung;
    accept();
}

// The remembered counts stay untouched, so cancelling does not lose what was confirmed earlier.
void Tmatrixdialog::anzahlverwerfen()
{
    mehrfachkopiewerte.matrixanzahlx = mehrfachkopiewerte.matrixanzahly = 0;
}

// --- Circular ----------------------------------------------------------------

Tzirkulardialog::Tzirkulardialog(QWidget *besitzer)
    : TMehrfachkopiedialog(besitzer), Edit1(zahlfeld(this, "Edit1", 0, 0, 719, 1)),
      Edit2(zahlfeld(this, "Edit2", 4, -360, 360, 1)),
      CheckBox1(new QCheckBox(QStringLiteral("Im Vollkreis anordnen"), this)),
      RadioGroup1(new QGroupBox(QStringLiteral("Anordnen um"), this)),
      BitBtn1(knopf(this, "BitBtn1", QStringLiteral("&OK"))),
      BitBtn2(knopf(this, "BitBtn2", QStringLiteral("A&bbrechen"))),
      Button1(knopf(this, "Button1", QStringLiteral("&Hilfe"))), zentren_(new QButtonGroup(this))
{
    setObjectName(QStringLiteral("zirkulardialog"));
    setModal(true);
    CheckBox1->setObjectName(QStringLiteral("CheckBox1"));
    RadioGroup1->setObjectName(QStringLiteral("RadioGroup1"));
    auto *spalte = new QVBoxLayout(RadioGroup1);
    const QString zentren[] = {QStringLiteral("den Schwerpunkt des Bereichs"), QStringLiteral("den Referenzpunkt"),
                               QStringLiteral("den Nullpunkt")};
    for (int i = 0; i < 3; ++i) {
        auto *wahl = new QRadioButton(zentren[i], RadioGroup1);
        wahl->setObjectName(QStringLiteral("RadioGroup1_%1").arg(i));
        // The button's id is the number stored in kreiskopiezentrum. Reordering the captions would
        // therefore change what a stored value selects.
        zentren_->addButton(wahl, i);
        spalte->addWidget(wahl);
    }
    auto *raster = new QGridLayout(this);
    raster->addWidget(beschriftung(this, QStringLiteral("Anzahl der Kopien:")), 0, 0);
    raster->addWidget(Edit1, 0, 1);
    raster->addWidget(beschriftung(this, QStringLiteral("Winkel pro Kopie:")), 1, 0);
    raster->addWidget(Edit2, 1, 1);
    raster->addWidget(beschriftung(this, QStringLiteral("Grad")), 1, 2);
    raster->addWidget(CheckBox1, 2, 0, 1, 3);
    raster->addWidget(RadioGroup1, 3, 0, 1, 3);
    knopfzeile(this, raster, 4, BitBtn1, BitBtn2, Button1, 535);
    QObject::connect(Edit1, &TFSpinEdit::OnExit, this, [this] { spinfeldauswerten(Edit1, 0, 719); });
    QObject::connect(Edit2, &TFSpinEdit::OnExit, this, [this] { spinfeldauswerten(Edit2, -360, 360); });
    // toggled also fires when code changes the box, unlike clicked, so Edit2 follows a setChecked
    // as well.
    QObject::connect(CheckBox1, &QCheckBox::toggled, this, [this] { CheckBox1Click(); });
    QObject::connect(BitBtn1, &QPushButton::clicked, this, [this] { BitBtn1Click(); });
}

// Gives -1 while no button is checked; BitBtn1Click turns that into 0.
int Tzirkulardialog::ItemIndex() const
{
    return zentren_->checkedId();
}

void Tzirkulardialog::setItemIndex(int index)
{
    // An index without a button yields a null pointer here and leaves the selection as it is.
    if (QAbstractButton *wahl = zentren_->button(index))
        wahl->setChecked(true);
}

void Tzirkulardialog::FormShow()
{
    const TMehrfachkopiewerte &w = mehrfachkopiewerte;
    Edit1->setValue(w.kreiseingabeanzahl);
    Edit2->setValue(w.kreiseingabewinkel);
    CheckBox1->setChecked(w.kreisvollkreis);
    setItemIndex(w.kreiskopiezentrum);
    // toggled fires only on a change. The explicit call sets the state of Edit2 even when
    // CheckBox1 already had the loaded value.
    CheckBox1Click();
}

void Tzirkulardialog::CheckBox1Click()
{
    // The angle follows from the count while the copies fill the full circle.
    Edit2->setEnabled(!CheckBox1->isChecked());
}

// Unlike the other two dialogs, this one can be confirmed with a count of 0: it closes normally,
// remembers the entries and leaves the previous kreiskopiewinkel in place.
void Tzirkulardialog::BitBtn1Click()
{
    if (!zahlfelderpruefen({Edit1, Edit2}))
        return;
    TMehrfachkopiewerte &w = mehrfachkopiewerte;
    // The count as typed: one outside 1 … 1000 makes no copies.
    const double anzahl = std::trunc(feldwert(Edit1));
    w.kreiskopieanzahl = anzahl >= 1.0 && anzahl <= 1000.0 ? int32_t(anzahl) : 0;
    if (w.kreiskopieanzahl > 0) {
        // n copies and their source take n + 1 places on the circle: 3 copies give 360 / 4 = 90
        // degrees between neighbours.
        if (CheckBox1->isChecked()) {
            // The sources and their copies divide the circle evenly.
            w.kreiskopiewinkel = float(360.0 / (w.kreiskopieanzahl + 1));
            // Written back so that the remembered angle, read from Edit2 further down, is the
            // computed one.
            Edit2->setValue(w.kreiskopiewinkel);
        } else {
            // Into 0 … 360 (a full turn stays one).
            double winkel = feldwert(Edit2);
            // NaN or infinity would otherwise pass through the steps below into the result.
            if (!std::isfinite(winkel))
                winkel = 0.0;
            // fmod keeps the sign: 450 becomes 90, and -450 becomes -90, which the next step lifts
            // to 270. Exactly 360 is not reduced, where fmod would have made it 0.
            if (std::fabs(winkel) > 360.0)
                winkel = std::fmod(winkel, 360.0);
            if (winkel < 0.0)
                winkel += 360.0;
            w.kreiskopiewinkel = float(winkel);
        }
    }
    // The remembered count is held to the field's range apart from the result: a count of 800 that
    // gets this far gives 800 copies but is remembered as 719.
    w.kreiseingabeanzahl = int32_t(std::clamp(anzahl, 0.0, 719.0));
    // Keeps the sign as typed: -90 is remembered as -90, although the result is 270.
    w.kreiseingabewinkel = feldwert(Edit2);
    w.kreisvollkreis = CheckBox1->isChecked();
    w.kreiskopiezentrum = std::max(ItemIndex(), 0);
    accept();
}

void Tzirkulardialog::anzahlverwerfen()
{
    mehrfachkopiewerte.kreiskopieanzahl = 0;
}
