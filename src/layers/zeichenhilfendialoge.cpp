/*
 * Modal settings dialogs for snapping, the drawing grid and the reach of a selection. Showing one
 * runs FormShow, which copies the shared settings from global and zeichenhilfeneinstellungen into
 * the controls; Button1Click writes them back and accepts, so a cancelled dialog changes no
 * setting. In between, small handlers keep dependent controls enabled, disabled or in step with
 * each other. Number fields are checked and brought into range before they are read, because
 * feldwert parses their text directly. The grid dialog also converts its spacings between
 * millimetres and the user's unit.
 */
#include "layers/zeichenhilfendialoge.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

#include "kernel/speicher/global.h"
#include "kernel/speicher/zeichenhilfen.h"
#include "platform/hilfe.h"
#include "platform/runden.h"
#include "platform/steuerelemente/fspinedit.h"
#include "platform/steuerelemente/zahlfeldauswertung.h"
#include "platform/zahlen.h"

namespace {

// The field's text as a number in full precision (the control's value is a float).
double feldwert(const TFSpinEdit *feld)
{
    // Text that zahllesen rejects counts as 0. The Button1Click methods therefore have their
    // fields checked and evaluated before they call this.
    double wert = 0.0;
    return zahllesen(feld->Text(), wert) ? wert : 0.0;
}

// Cuts a converted spacing to the four decimals its field shows: 0.33333 becomes 3333.3, then
// 3333, then 0.3333.
double vierstellen(double wert)
{
    return double(runden(wert * 10000.0)) / 10000.0;
}

TFSpinEdit *zahlfeld(QWidget *eltern, const char *name, double minimum, double maximum, double schritt, int stellen)
{
    auto *feld = new TFSpinEdit(eltern);
    feld->setObjectName(QString::fromLatin1(name));
    feld->setMinValue(minimum);
    feld->setMaxValue(maximum);
    feld->setIncrement(schritt);
    feld->setPrecision(stellen);
    return feld;
}

QCheckBox *kasten(QWidget *eltern, const char *name, const char *text)
{
    // The captions contain umlauts and ß and are read as UTF-8; the object names are plain ASCII,
    // for which Latin-1 is enough.
    auto *k = new QCheckBox(QString::fromUtf8(text), eltern);
    k->setObjectName(QString::fromLatin1(name));
    return k;
}

// OK, cancel and help, in a row at the bottom.
QHBoxLayout *knopfzeile(QDialog *dialog, QPushButton *&ok, QPushButton *&abbrechen, QPushButton *&hilfe, int thema)
{
    // The buttons are handed back through the reference parameters. A dialog's Button1 to Button3
    // point to nothing usable before this call, so the constructors connect Button1 only
    // afterwards.
    ok = new QPushButton(QStringLiteral("&OK"), dialog);
    ok->setObjectName(QStringLiteral("Button1"));
    ok->setDefault(true);
    abbrechen = new QPushButton(QStringLiteral("A&bbrechen"), dialog);
    abbrechen->setObjectName(QStringLiteral("Button2"));
    hilfe = new QPushButton(QStringLiteral("&Hilfe"), dialog);
    hilfe->setObjectName(QStringLiteral("Button3"));
    QObject::connect(abbrechen, &QPushButton::clicked, dialog, &QDialog::reject);
    QObject::connect(hilfe, &QPushButton::clicked, dialog, [thema] { hilfethemazeigen(thema); });
    // Created without a parent; the caller's addLayout makes it part of the dialog's column.
    auto *zeile = new QHBoxLayout;
    zeile->addStretch();
    zeile->addWidget(ok);
    zeile->addWidget(abbrechen);
    zeile->addWidget(hilfe);
    return zeile;
}

} // namespace

// --- Snapping ------------------------------------------------------------------------

TFangendialog::TFangendialog(QWidget *besitzer)
    : QDialog(besitzer), RadioButton1(new QRadioButton(QStringLiteral("ausgeschaltet"), this)),
      RadioButton2(new QRadioButton(QStringLiteral("eingeschaltet"), this)),
      Edit1(zahlfeld(this, "Edit1", 1, 20, 1, 0)),
      CheckBox1(kasten(this, "CheckBox1", "der aktiven Unterebene")),
      CheckBox2(kasten(this, "CheckBox2", "sichtbaren Unterebenen der aktiven Ebene")),
      CheckBox3(kasten(this, "CheckBox3", "allen sichtbaren Ebenen"))
{
    setObjectName(QStringLiteral("fangendialog"));
    setWindowTitle(QStringLiteral("Fangen"));
    setModal(true);
    RadioButton1->setObjectName(QStringLiteral("RadioButton1"));
    RadioButton2->setObjectName(QStringLiteral("RadioButton2"));
    auto *spalte = new QVBoxLayout(this);
    // Both radio buttons have the dialog as their parent, which makes Qt treat them as one
    // exclusive group.
    spalte->addWidget(RadioButton1);
    spalte->addWidget(RadioButton2);
    auto *radius = new QHBoxLayout;
    radius->addWidget(new QLabel(QStringLiteral("Fangradius:"), this));
    radius->addWidget(Edit1);
    radius->addWidget(new QLabel(QStringLiteral("Pixel"), this));
    spalte->addLayout(radius);
    auto *gruppe = new QGroupBox(QStringLiteral("Fangen auf"), this);
    auto *innen = new QVBoxLayout(gruppe);
    innen->addWidget(CheckBox1);
    innen->addWidget(CheckBox2);
    innen->addWidget(CheckBox3);
    spalte->addWidget(gruppe);
    spalte->addLayout(knopfzeile(this, Button1, Button2, Button3, 507));

    // clicked reports the user's clicks and not setChecked, so loading the settings in FormShow
    // does not run these handlers.
    QObject::connect(RadioButton1, &QRadioButton::clicked, this, [this] { RadioButton1Click(); });
    QObject::connect(RadioButton2, &QRadioButton::clicked, this, [this] { RadioButton2Click(); });
    QObject::connect(Edit1, &TFSpinEdit::OnExit, this, [this] { Edit1Exit(); });
    QObject::connect(Button1, &QPushButton::clicked, this, [this] { Button1Click(); });
}

void TFangendialog::FormShow()
{
    const auto &z = zeichenhilfeneinstellungen;
    // Only the value 1 counts as switched on; any other value selects RadioButton1.
    RadioButton2->setChecked(z.fangaktiv == 1);
    RadioButton1->setChecked(z.fangaktiv != 1);
    Edit1->setText(QString::number(global.fangradius));
    CheckBox1->setChecked(z.fangenafap != 0);
    CheckBox2->setChecked(z.fangensfap != 0);
    CheckBox3->setChecked(z.fangensfsp != 0);
    // Comes after the radio buttons are set, because it reads RadioButton2.
    fangengrau();
}

// Greys the radius and the three scopes while snapping is off. Their contents stay and are still
// stored on OK, so they are there again when snapping is switched back on.
void TFangendialog::fangengrau()
{
    const bool an = RadioButton2->isChecked();
    for (QWidget *w : std::initializer_list<QWidget *>{CheckBox1, CheckBox2, CheckBox3, Edit1})
        w->setEnabled(an);
}

void TFangendialog::Edit1Exit()
{
    spinfeldauswerten(Edit1, 1, 20);
}

void TFangendialog::Button1Click()
{
    // A failed check keeps the dialog open before any setting has been touched.
    if (!zahlfelderpruefen({Edit1}))
        return;
    Edit1Exit();
    auto &z = zeichenhilfeneinstellungen;
    z.fangaktiv = RadioButton2->isChecked() ? 1 : 0;
    // Edit1Exit has just held the field to 1 … 20, so the number fits into the 8-bit type.
    global.fangradius = static_cast<int8_t>(runden(feldwert(Edit1)));
    z.fangenafap = CheckBox1->isChecked() ? 1 : 0;
    z.fangensfap = CheckBox2->isChecked() ? 1 : 0;
    z.fangensfsp = CheckBox3->isChecked() ? 1 : 0;
    accept();
}

void TFangendialog::showEvent(QShowEvent *ereignis)
{
    FormShow();
    QDialog::showEvent(ereignis);
}

void TFangendialog::done(int ergebnis)
{
    // Set on every way of closing, since accept and reject both go through done.
    global.mausstopp = 1;
    QDialog::done(ergebnis);
}

// --- Grid ----------------------------------------------------------------------------

TRasterdialog::TRasterdialog(QWidget *besitzer)
    : QDialog(besitzer), Edit2(zahlfeld(this, "Edit2", 0.0001, 1000000, 0.5, 4)),
      Edit3(zahlfeld(this, "Edit3", 0.01, 1000000, 0.5, 4)), Label3(new QLabel(this)), Label4(new QLabel(this)),
      CheckBox1(kasten(this, "CheckBox1", "Maßstabsabhängig")),
      CheckBox7(kasten(this, "CheckBox7", "Quadratisches Raster")), CheckBox2(kasten(this, "CheckBox2", "Drehen")),
      Edit1(zahlfeld(this, "Edit1", -180, 180, 1, 2)),
      CheckBox4(kasten(this, "CheckBox4", "&Längenraster verwenden ")),
      CheckBox3(kasten(this, "CheckBox3", "benutzen")), Edit4(zahlfeld(this, "Edit4", 0, 90, 1, 2)),
      CheckBox5(kasten(this, "CheckBox5", "&auch bei gefangenen Punkten benutzen"))
{
    setObjectName(QStringLiteral("rasterdialog"));
    setWindowTitle(QStringLiteral("Rastereinstellungen"));
    setModal(true);
    Label3->setObjectName(QStringLiteral("Label3"));
    Label4->setObjectName(QStringLiteral("Label4"));
    CheckBox1->setChecked(true);

    auto *spalte = new QVBoxLayout(this);
    auto *raster = new QGroupBox(QStringLiteral("Raster"), this);
    auto *r = new QGridLayout(raster);
    r->addWidget(new QLabel(QStringLiteral("X-Abstand:"), raster), 0, 0);
    r->addWidget(Edit2, 0, 1);
    r->addWidget(Label3, 0, 2);
    r->addWidget(new QLabel(QStringLiteral("Y-Abstand:"), raster), 1, 0);
    r->addWidget(Edit3, 1, 1);
    r->addWidget(Label4, 1, 2);
    r->addWidget(CheckBox1, 2, 0, 1, 3);
    r->addWidget(CheckBox7, 3, 0, 1, 3);
    r->addWidget(CheckBox2, 4, 0);
    r->addWidget(Edit1, 4, 1);
    r->addWidget(new QLabel(QStringLiteral("Grad"), raster), 4, 2);
    r->addWidget(CheckBox4, 5, 0, 1, 3);
    spalte->addWidget(raster);
    auto *winkel = new QGroupBox(QStringLiteral("Winkelraster"), this);
    auto *w = new QGridLayout(winkel);
    w->addWidget(CheckBox3, 0, 0, 1, 3);
    w->addWidget(new QLabel(QStringLiteral("Schrittweite:"), winkel), 1, 0);
    w->addWidget(Edit4, 1, 1);
    w->addWidget(new QLabel(QStringLiteral("Grad"), winkel), 1, 2);
    w->addWidget(CheckBox5, 2, 0, 1, 3);
    spalte->addWidget(winkel);
    // Has to run before the connection of Button1 below, because it creates that button.
    spalte->addLayout(knopfzeile(this, Button1, Button2, Button3, 527));

    QObject::connect(CheckBox1, &QCheckBox::clicked, this, [this] { CheckBox1Click(); });
    QObject::connect(CheckBox7, &QCheckBox::clicked, this, [this] { CheckBox7Click(); });
    QObject::connect(CheckBox2, &QCheckBox::clicked, this, [this] { CheckBox2Click(); });
    QObject::connect(CheckBox3, &QCheckBox::clicked, this, [this] { winkelrastergrau(); });
    // Fires on changes to the text, including those made while FormShow fills the field, which is
    // what zeigt_ holds back.
    QObject::connect(Edit2, &TFSpinEdit::OnChange, this, [this] { edit2Change(); });
    QObject::connect(Edit1, &TFSpinEdit::OnExit, this, [this] { Edit1Exit(); });
    QObject::connect(Edit2, &TFSpinEdit::OnExit, this, [this] { Edit2Exit(Edit2); });
    QObject::connect(Edit3, &TFSpinEdit::OnExit, this, [this] { Edit2Exit(Edit3); });
    QObject::connect(Button1, &QPushButton::clicked, this, [this] { Button1Click(); });
}

// Spacings are stored in millimetres and shown either as they are or in the user's unit. With unit
// factor 0.001 and scale 100 the factor is 0.1, so a stored 5 appears as 0.5.
void TRasterdialog::FormShow()
{
    // While this is set, edit2Change and the click handlers return at once. Otherwise loading
    // Edit2 could overwrite Edit3 through the state that CheckBox7 had from an earlier show.
    zeigt_ = true;
    const auto &z = zeichenhilfeneinstellungen;
    Label3->setText(global.einheitenname);
    Label4->setText(global.einheitenname);
    Edit1->setValue(global.rasterwinkel);
    // There is no separate switch for the rotation: an angle of 0 means not rotated, so the box is
    // derived from the angle.
    CheckBox2->setChecked(global.rasterwinkel != 0.0f);
    Edit1->setEnabled(global.rasterwinkel != 0.0f);
    const double faktor = global.einheitenfaktor * global.massstab;
    if (z.rasterabsolut == 0) {
        Edit2->setValue(z.rasterabstandx * faktor);
        Edit3->setValue(z.rasterabstandy * faktor);
        CheckBox1->setChecked(true);
    } else {
        Edit2->setValue(z.rasterabstandx);
        Edit3->setValue(z.rasterabstandy);
        CheckBox1->setChecked(false);
        Label3->setText(QStringLiteral("mm"));
        Label4->setText(QStringLiteral("mm"));
    }
    // The square setting is not stored either but follows from equal spacings. The exact
    // comparison works because Button1Click copies the x spacing to y instead of converting the y
    // field on its own.
    const bool quadratisch = z.rasterabstandx == z.rasterabstandy;
    CheckBox7->setChecked(quadratisch);
    Edit3->setEnabled(!quadratisch);
    CheckBox3->setChecked(z.winkelraster != 0);
    Edit4->setValue(z.winkelschritt);
    CheckBox5->setChecked(z.winkelrasterimmer != 0);
    CheckBox4->setChecked(z.laengenraster != 0);
    // Needs the loaded state of CheckBox3, so it follows the setChecked calls.
    winkelrastergrau();
    zeigt_ = false;
}

// The box has already changed when this runs, so the fields still hold numbers in the other unit.
// At a factor of 0.1, ticking turns 5 mm into 0.5, and unticking turns 0.5 back into 5.
void TRasterdialog::CheckBox1Click()
{
    if (zeigt_)
        return;
    const double faktor = global.einheitenfaktor * global.massstab;
    const bool inheit = CheckBox1->isChecked();
    auto umrechnen = [&](TFSpinEdit *feld) {
        const double wert = feldwert(feld);
        // With a factor of 0 the way to millimetres leaves the number unchanged instead of
        // dividing by zero.
        feld->setValue(vierstellen(inheit ? wert * faktor : (faktor != 0.0 ? wert / faktor : wert)));
    };
    umrechnen(Edit2);
    // In a square grid Edit3 mirrors Edit2 through edit2Change, and converting it here as well
    // could apply the factor twice.
    if (!CheckBox7->isChecked())
        umrechnen(Edit3);
    const QString einheit = inheit ? global.einheitenname : QStringLiteral("mm");
    Label3->setText(einheit);
    Label4->setText(einheit);
}

void TRasterdialog::CheckBox7Click()
{
    if (zeigt_)
        return;
    if (CheckBox7->isChecked()) {
        Edit3->setEnabled(false);
        // Copies the text, not the value, so both fields read the same to the last digit.
        Edit3->setText(Edit2->Text());
    } else {
        Edit3->setEnabled(true);
    }
}

void TRasterdialog::edit2Change()
{
    if (zeigt_)
        return;
    // Empty text is passed over, so clearing Edit2 to type a new number does not empty Edit3 as
    // well.
    if (CheckBox7->isChecked() && !Edit2->Text().isEmpty())
        Edit3->setText(Edit2->Text());
}

void TRasterdialog::CheckBox2Click()
{
    if (zeigt_)
        return;
    Edit1->setEnabled(CheckBox2->isChecked());
    // Button1Click stores the angle from Edit1 without looking at CheckBox2, so switching the
    // rotation off has to put 0 into the field.
    if (!CheckBox2->isChecked())
        Edit1->setText(QStringLiteral("0"));
}

// CheckBox4 stands in the other group of the dialog but depends on the angle grid all the same.
// Disabling changes no check mark, and OK stores the boxes even while they are grey.
void TRasterdialog::winkelrastergrau()
{
    const bool an = CheckBox3->isChecked();
    CheckBox5->setEnabled(an);
    CheckBox4->setEnabled(an);
    Edit4->setEnabled(an);
}

void TRasterdialog::Edit1Exit()
{
    spinfeldauswerten(Edit1, -180, 180);
}

void TRasterdialog::Edit2Exit(TFSpinEdit *feld)
{
    spinfeldauswerten(feld, 0.00001, 1000000);
}

// Works in three stages: check the fields, bring them into range, then store. Spacings go back to
// millimetres: 0.5 in the user's unit at a factor of 0.1 is stored as 5.
void TRasterdialog::Button1Click()
{
    // Every field is checked before anything is stored.
    if (!zahlfelderpruefen({Edit2, Edit3, Edit1, Edit4}))
        return;
    // These calls repeat what leaving a field does, so that the stored numbers are in range
    // without relying on an earlier change of focus.
    Edit1Exit();
    Edit2Exit(Edit2);
    Edit2Exit(Edit3);
    spinfeldauswerten(Edit4, 0, 90);
    auto &z = zeichenhilfeneinstellungen;
    global.rasterwinkel = static_cast<float>(feldwert(Edit1));
    const double faktor = global.einheitenfaktor * global.massstab;
    // Guards both divisions below: with a factor of 0 the typed number is stored as it stands.
    const bool masstab = CheckBox1->isChecked() && faktor != 0.0;
    z.rasterabsolut = CheckBox1->isChecked() ? 0 : 1;
    z.rasterabstandx = masstab ? feldwert(Edit2) / faktor : feldwert(Edit2);
    // Takes the finished x spacing, so the two are exactly equal and FormShow recognises the grid
    // as square next time.
    if (CheckBox7->isChecked())
        z.rasterabstandy = z.rasterabstandx;
    else
        z.rasterabstandy = masstab ? feldwert(Edit3) / faktor : feldwert(Edit3);
    z.winkelraster = CheckBox3->isChecked() ? 1 : 0;
    z.winkelschritt = static_cast<float>(feldwert(Edit4));
    z.winkelrasterimmer = CheckBox5->isChecked() ? 1 : 0;
    // Confirming this dialog always clears orthogonal, whatever was entered.
    z.orthogonal = 0;
    z.laengenraster = CheckBox4->isChecked() ? 1 : 0;
    accept();
}

void TRasterdialog::showEvent(QShowEvent *ereignis)
{
    FormShow();
    QDialog::showEvent(ereignis);
}

void TRasterdialog::done(int ergebnis)
{
    // The settings themselves are not touched here, so a cancel still has this one effect on the
    // shared state.
    global.mausstopp = 1;
    QDialog::done(ergebnis);
}

// --- Selection scope -----------------------------------------------------------------

TAuswahldialog::TAuswahldialog(QWidget *besitzer)
    : QDialog(besitzer), CheckBox1(kasten(this, "CheckBox1", "der aktiven Unterebene ")),
      CheckBox2(kasten(this, "CheckBox2", "sichtbaren Unterebenen der aktiven Ebene")),
      CheckBox3(kasten(this, "CheckBox3", "allen sichtbaren Ebenen")),
      CheckBox4(kasten(this, "CheckBox4", "Ebene / Unterebene aktivieren beim Anklicken eines Objektes")),
      CheckBox5(kasten(this, "CheckBox5",
                       "bei \"Auswahl aller sichtbaren\" oder \"nach Eigenschaft\" nicht anwenden")),
      CheckBox6(kasten(this, "CheckBox6", "Bei \"Rahmen von Rechts nach Links\" Hilfsgeraden nicht markieren"))
{
    setWindowTitle(QStringLiteral("Auswahl"));
    setToolTip(QStringLiteral("Auswahl auf der aktiven Unterebene"));
    setModal(true);
    auto *spalte = new QVBoxLayout(this);
    auto *gruppe = new QGroupBox(QStringLiteral("Auswahl möglich auf"), this);
    auto *innen = new QVBoxLayout(gruppe);
    innen->addWidget(CheckBox1);
    innen->addWidget(CheckBox2);
    innen->addWidget(CheckBox3);
    spalte->addWidget(gruppe);
    spalte->addWidget(CheckBox4);
    spalte->addWidget(CheckBox5);
    spalte->addWidget(CheckBox6);
    spalte->addLayout(knopfzeile(this, Button1, Button2, Button3, 539));
    // The boxes that widen the selection get handlers, as they are the ones aktivierengrau looks
    // at; the others only matter on OK.
    QObject::connect(CheckBox2, &QCheckBox::clicked, this, [this] { CheckBox2Click(); });
    QObject::connect(CheckBox3, &QCheckBox::clicked, this, [this] { CheckBox3Click(); });
    QObject::connect(Button1, &QPushButton::clicked, this, [this] { Button1Click(); });
}

void TAuswahldialog::FormShow()
{
    // The flags are stored as numbers; anything other than 0 shows as checked, while Button1Click
    // writes back just 0 or 1.
    CheckBox1->setChecked(global.auswahlaktivefolie != 0);
    CheckBox2->setChecked(global.auswahlsichtbarefolien != 0);
    CheckBox3->setChecked(global.auswahlsichtbareplanteile != 0);
    CheckBox4->setChecked(global.anklickenaktivieren != 0);
    CheckBox5->setChecked(global.auswahlbereichfrei != 0);
    CheckBox6->setChecked(global.hilfsgeradennichtmarkieren != 0);
    // Last, because it needs the loaded states of CheckBox2 and CheckBox3.
    aktivierengrau();
}

// Activating on a click can be chosen only while neither wider scope is ticked. With CheckBox2
// ticked, for example, CheckBox4 turns grey but keeps its check mark.
void TAuswahldialog::aktivierengrau()
{
    CheckBox4->setEnabled(!CheckBox2->isChecked() && !CheckBox3->isChecked());
}

// There are no number fields to check, so OK always stores and closes. CheckBox4 is stored as
// ticked even when it is disabled.
void TAuswahldialog::Button1Click()
{
    global.auswahlaktivefolie = CheckBox1->isChecked() ? 1 : 0;
    global.auswahlsichtbarefolien = CheckBox2->isChecked() ? 1 : 0;
    global.auswahlsichtbareplanteile = CheckBox3->isChecked() ? 1 : 0;
    global.anklickenaktivieren = CheckBox4->isChecked() ? 1 : 0;
    global.auswahlbereichfrei = CheckBox5->isChecked() ? 1 : 0;
    global.hilfsgeradennichtmarkieren = CheckBox6->isChecked() ? 1 : 0;
    accept();
}

void TAuswahldialog::showEvent(QShowEvent *ereignis)
{
    // Reloads on every show, which discards ticks left over from a cancelled round.
    FormShow();
    QDialog::showEvent(ereignis);
}
