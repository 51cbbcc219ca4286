/*
 * Turns a factor and a plan scale chosen by the user into sizes shown at once, and hands both on
 * when OK is pressed. FormShow takes the extents from the selection bounds in global and resets
 * the controls. The radio buttons and the factor field lead to edit2Change or edit2Exit, which
 * copy the field into faktor, recompute the size fields and repaint the preview. The preview
 * widget has no data of its own and lets the dialog paint it. Results leave through the shared
 * importanpassen and the scale of the active part in global, so a caller reads them after the
 * dialog has closed.
 */
#include "exchange/importanpassen.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPushButton>
#include <QRadioButton>
#include <QShowEvent>
#include <QVBoxLayout>

#include "kernel/speicher/global.h"
#include "platform/hilfe.h"
#include "platform/inidatei.h"
#include "platform/runden.h"
#include "platform/steuerelemente/fspinedit.h"
#include "platform/zahlen.h"
#include "platform/zustandsanmeldung.h"

// Defined ahead of the registration that takes it as argument: static objects within one source
// file are initialised in order of definition.
TImportanpassen importanpassen;
static const Zustandsanmeldung importanpassenanmeldung(importanpassen);

namespace {

// This text is the section key in the settings file, so changing a letter would make entries
// already stored there unreachable.
const QString sektion = QStringLiteral("Skalierungs-Maßstab oder Blattformat einstellen");
// Entry n - 1 belongs to RadioButton[n]. The last one stands for the free choice and is not read,
// because RadioButtonClick returns earlier for n = 8.
constexpr float vorgaben[8] = {0.001f, 0.01f, 0.1f, 1.0f, 10.0f, 100.0f, 1000.0f, 0.0f};

class Vorschau : public QWidget
{
public:
    explicit Vorschau(Timportformat &form) : form_(form)
    {
        setObjectName(QStringLiteral("vorschau"));
        // vorschauzeichnen derives its scale from the image height, so 265 leaves 255 pixels for
        // the reference length after the margins.
        setFixedSize(273, 265);
    }

protected:
    void paintEvent(QPaintEvent *) override
    {
        // A new QImage has undefined pixels; this works because vorschauzeichnen fills the whole
        // image white before it can return.
        QImage bild(size(), QImage::Format_RGB32);
        form_.vorschauzeichnen(bild);
        QPainter(this).drawImage(0, 0, bild);
    }

private:
    Timportformat &form_;
};

} // namespace

Timportformat::Timportformat(const QString &einstellungsdatei, QWidget *besitzer)
    : QDialog(besitzer), einstellungsdatei_(einstellungsdatei)
{
    setObjectName(QStringLiteral("importformat"));
    setWindowTitle(QStringLiteral("Import anpassen"));
    // With CustomizeWindowHint and just the title hint, the title bar carries no close button; the
    // dialog is left by its own buttons or the keyboard.
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint);
    auto *haupt = new QHBoxLayout(this);
    auto *links = new QVBoxLayout;
    auto *faktorgruppe = new QGroupBox(QStringLiteral("Skalierungsfaktor"), this);
    auto *fg = new QGridLayout(faktorgruppe);
    static const char *texte[8] = {"0.001", "0.01", "0.1", "1", "10", "100", "1000", "Eigener"};
    // Slot 0 stays null so that n matches the object names. The grid fills column by column: n = 6
    // lands in row 1, column 1.
    for (int n = 1; n <= 8; ++n) {
        RadioButton[n] = new QRadioButton(QString::fromLatin1(texte[n - 1]), faktorgruppe);
        RadioButton[n]->setObjectName(QStringLiteral("RadioButton%1").arg(n));
        fg->addWidget(RadioButton[n], (n - 1) % 4, (n - 1) / 4);
        // The signal is clicked, not toggled, so the setChecked calls in FormShow do not run
        // RadioButtonClick.
        connect(RadioButton[n], &QRadioButton::clicked, this, [this, n] { RadioButtonClick(n); });
    }
    edit2 = new TFSpinEdit(faktorgruppe);
    edit2->setObjectName(QStringLiteral("edit2"));
    // The limits match the clamp in edit2Exit, and four decimals are just enough to show the
    // minimum of 0.0001.
    edit2->setMinValue(0.0001);
    edit2->setMaxValue(100000);
    edit2->setIncrement(0.1);
    edit2->setPrecision(4);
    edit2->setReadOnly(true);
    fg->addWidget(edit2, 4, 0, 1, 2);
    // Leaving the field or using its arrows clamps the value; typing goes through edit2Change,
    // which leaves the text alone so that half-typed numbers are not rewritten.
    connect(edit2, &TFSpinEdit::OnExit, this, [this] { edit2Exit(); });
    connect(edit2, &TFSpinEdit::OnUpDownClick, this, [this] { edit2Exit(); });
    connect(edit2, &TFSpinEdit::OnChange, this, [this] { edit2Change(); });
    links->addWidget(faktorgruppe);

    auto *daten = new QGroupBox(QStringLiteral("Importdaten"), this);
    auto *dg = new QGridLayout(daten);
    dg->addWidget(new QLabel(QStringLiteral("Maßstab:"), daten), 0, 0);
    dg->addWidget(new QLabel(QStringLiteral("1:"), daten), 0, 1);
    Planmass = new TFSpinEdit(daten);
    Planmass->setObjectName(QStringLiteral("Planmass"));
    Planmass->setMinValue(1);
    Planmass->setMaxValue(10000000);
    Planmass->setIncrement(1);
    Planmass->setPrecision(0);
    dg->addWidget(Planmass, 0, 2);
    connect(Planmass, &TFSpinEdit::OnChange, this, [this] { planmassChange(); });
    auto feld = [&](const char *name) {
        auto *e = new QLineEdit(daten);
        e->setObjectName(QString::fromLatin1(name));
        e->setReadOnly(true);
        return e;
    };
    auto einheit = [&](const char *name) {
        auto *l = new QLabel(daten);
        l->setObjectName(QString::fromLatin1(name));
        return l;
    };
    dg->addWidget(new QLabel(QStringLiteral("Größe in der Realität"), daten), 1, 0, 1, 4);
    dg->addWidget(new QLabel(QStringLiteral("Breite :"), daten), 2, 0);
    dg->addWidget(RealWidth = feld("RealWidth"), 2, 2);
    dg->addWidget(breite_einheit = einheit("breite_einheit"), 2, 3);
    dg->addWidget(new QLabel(QStringLiteral("Höhe :"), daten), 3, 0);
    dg->addWidget(RealHeight = feld("RealHeight"), 3, 2);
    dg->addWidget(hoehe_einheit = einheit("hoehe_einheit"), 3, 3);
    dg->addWidget(new QLabel(QStringLiteral("Größe auf dem Blatt"), daten), 4, 0, 1, 4);
    dg->addWidget(new QLabel(QStringLiteral("Breite :"), daten), 5, 0);
    dg->addWidget(Edit3 = feld("Edit3"), 5, 2);
    dg->addWidget(ausbreite_einheit = einheit("ausbreite_einheit"), 5, 3);
    dg->addWidget(new QLabel(QStringLiteral("Höhe :"), daten), 6, 0);
    dg->addWidget(Edit4 = feld("Edit4"), 6, 2);
    dg->addWidget(aushoehe_einheit = einheit("aushoehe_einheit"), 6, 3);
    links->addWidget(daten);
    auto *knoepfe = new QHBoxLayout;
    BitBtn1 = new QPushButton(QStringLiteral("&OK"), this);
    BitBtn1->setObjectName(QStringLiteral("BitBtn1"));
    BitBtn1->setDefault(true);
    Cancel_Btn = new QPushButton(QStringLiteral("A&bbrechen"), this);
    Cancel_Btn->setObjectName(QStringLiteral("Cancel_Btn"));
    BitBtn3 = new QPushButton(QStringLiteral("&Hilfe"), this);
    BitBtn3->setObjectName(QStringLiteral("BitBtn3"));
    Button2 = new QPushButton(QStringLiteral("als &Standard"), this);
    Button2->setObjectName(QStringLiteral("Button2"));
    Button2->hide();
    knoepfe->addWidget(BitBtn1);
    knoepfe->addWidget(Cancel_Btn);
    knoepfe->addWidget(BitBtn3);
    links->addLayout(knoepfe);
    haupt->addLayout(links);
    auto *vorschaugruppe = new QGroupBox(QStringLiteral(" Vorschau "), this);
    auto *vl = new QVBoxLayout(vorschaugruppe);
    vorschau = new Vorschau(*this);
    vl->addWidget(vorschau);
    haupt->addWidget(vorschaugruppe);
    // The results are written before accept, so they are in place when the caller gets control
    // back.
    connect(BitBtn1, &QPushButton::clicked, this, [this] {
        BitBtn1Click();
        accept();
    });
    // Goes through the overridden reject, as the Escape key does, so that the factor is reset on
    // both ways out.
    connect(Cancel_Btn, &QPushButton::clicked, this, [this] { reject(); });
    connect(BitBtn3, &QPushButton::clicked, this, [] { hilfethemazeigen(10116); });
}

void Timportformat::showEvent(QShowEvent *ereignis)
{
    QDialog::showEvent(ereignis);
    // Spontaneous show events come from the window system, for example on restoring a minimised
    // window; resetting then would discard what the user had entered.
    if (!ereignis->spontaneous())
        FormShow();
}

void Timportformat::FormShow()
{
    if (importanpassen.ersteanzeige) {
        importanpassen.ersteanzeige = 0;
        RadioButton[4]->setChecked(true);
    }
    // The extents are read once per showing, so the selection bounds must already enclose the
    // imported drawing at this point.
    breite = global.auswahlxmax - global.auswahlxmin;
    hoehe = global.auswahlymax - global.auswahlymin;
    Planmass->setValue(global.massstab);
    for (QLabel *l : {breite_einheit, hoehe_einheit, ausbreite_einheit, aushoehe_einheit})
        l->setText(global.einheitenname);
    // faktor and edit2 are reset together because the preview computes with faktor while the size
    // fields read edit2.
    faktor = 1.0;
    RadioButton[4]->setChecked(true);
    edit2->setReadOnly(true);
    edit2->setValue(1.0);
    groessenzeigen();
    BitBtn1->setFocus();
}

void Timportformat::RadioButtonClick(int n)
{
    // The free choice just unlocks the field; the previous preset stays in it as the starting
    // value.
    if (n == 8) {
        edit2->setReadOnly(false);
        return;
    }
    edit2->setReadOnly(true);
    edit2->setValue(vorgaben[n - 1]);
    // Called directly, so the update does not depend on setValue raising OnChange.
    edit2Change();
}

void Timportformat::edit2Change()
{
    const QString t = edit2->text().trimmed();
    if (t.isEmpty())
        return;
    const float v = edit2->Value();
    // A zero, as it can stand while 0.5 is being typed, is passed over; faktor and the preview
    // keep the last usable value.
    if (v == 0.0f)
        return;
    faktor = v;
    groessenzeigen();
    vorschau->update();
}

void Timportformat::edit2Exit()
{
    if (edit2->text().trimmed().isEmpty())
        return;
    // The clamped number is written back before faktor is read, so field and preview agree; a 0
    // left in the field becomes 0.0001.
    edit2->setValue(std::clamp<double>(edit2->Value(), 0.0001, 100000.0));
    faktor = edit2->Value();
    groessenzeigen();
    vorschau->update();
}

void Timportformat::planmassChange()
{
    // No repaint here: the preview compares drawing and sheet, and neither depends on the plan
    // scale.
    if (!Planmass->text().trimmed().isEmpty())
        groessenzeigen();
}

void Timportformat::groessenzeigen()
{
    // A width of 200 with unit factor 0.1, factor 2 and scale 1:100 gives 40.000 on the sheet and
    // 4000.000 in reality.
    const double f = edit2->Value();
    const double n = Planmass->Value();
    const double e = global.einheitenfaktor;
    Edit3->setText(zahlzutextfest(breite * e * f, 3));
    Edit4->setText(zahlzutextfest(hoehe * e * f, 3));
    RealWidth->setText(zahlzutextfest(breite * e * f * n, 3));
    RealHeight->setText(zahlzutextfest(hoehe * e * f * n, 3));
}

void Timportformat::vorschauzeichnen(QImage &bild) const
{
    bild.fill(Qt::white);
    QPainter p(&bild);
    const double W = bild.width(), H = bild.height();
    (void)W;
    const double bb = global.blattbreite, bh = global.blatthoehe;
    const double wf = breite * faktor, hf = hoehe * faktor;
    // The reference length starts as the longer sheet side and gives way to a larger drawing. For
    // a 420 × 297 sheet and a drawing scaled to 1000 × 500 it is 1000, so k is 0.255 at 265 pixels
    // of height.
    double s = bb > bh ? bb : bh;
    if (wf > s)
        s = wf;
    else if (hf > s)
        s = hf;
    // Written as a negation so that a value that is not a number also ends here, before the
    // division; the image then stays white.
    if (!(s > 0))
        return;
    double k = (H - 10) / s;
    // Sheet and drawing share the lower left corner. y0 is their common baseline, placed so that
    // the taller box reaches up to pixel 5.
    const double y0 = std::max(bh * k, hf * k) + 5;
    p.setPen(QPen(Qt::black, 2));
    p.setBrush(Qt::white);
    double rechts = bb * k + 5;
    // A sheet without width still gets a box 5 pixels wide.
    if (!(rechts > 5))
        rechts = 10;
    p.drawRect(QRectF(QPointF(5, double(runden(y0 - bh * k))), QPointF(double(runden(rechts)), double(runden(y0)))));
    // A tiny drawing gets its own scale, 5 pixels wide with its proportions kept. At 4 × 4 on a
    // 420 sheet it would measure 2.4 pixels, so k becomes 1.25; the sheet, already painted, keeps
    // its scale.
    if (wf * k < 5 || hf * k < 5) {
        if (!(wf > 0))
            return;
        k = 5 / wf;
    }
    p.setPen(QPen(Qt::red, 1));
    p.setBrush(Qt::NoBrush);
    auto r = [](double v) { return double(runden(v)); };
    // The corners are rounded once and shared by the sides and both diagonals, so the lines meet
    // exactly.
    const QPointF a(5, r(y0)), b(5, r(y0 - hf * k)), c(r(wf * k + 5), r(y0 - hf * k)), d(r(wf * k + 5), r(y0));
    p.drawLine(a, b);
    p.drawLine(b, c);
    p.drawLine(c, d);
    p.drawLine(d, a);
    p.drawLine(a, c);
    p.drawLine(d, b);
}

void Timportformat::speichern()
{
    if (einstellungsdatei_.isEmpty())
        return;
    IniDatei ini(einstellungsdatei_);
    // Button 4, the factor 1, is assumed if none is checked.
    int index = 4;
    for (int n = 1; n <= 8; ++n)
        if (RadioButton[n]->isChecked())
            index = n;
    // Stored counting from 0, so the button for factor 1 is written as 3.
    ini.ganzzahlschreiben(sektion, QStringLiteral("Import-EinheitIndex"), index - 1);
    ini.textschreiben(sektion, QStringLiteral("Import-EinheitFaktor"), zahlzutext(edit2->Value()));
    ini.speichern();
}

void Timportformat::BitBtn1Click()
{
    importanpassen.importfaktor = edit2->Value();
    // Guards the array index; with no active part in this range the scale is dropped and just the
    // factor is passed on.
    if (global.aktiverplanteil >= 1 && global.aktiverplanteil <= planteilmaximum)
        global.planteilmassstab[global.aktiverplanteil] = Planmass->Value();
    speichern();
}

void Timportformat::Cancel_BtnClick()
{
    importanpassen.importfaktor = 1.0;
}

void Timportformat::reject()
{
    // QDialog also calls reject for Escape, so the factor returns to 1 there too, not just through
    // the button.
    Cancel_BtnClick();
    QDialog::reject();
}
