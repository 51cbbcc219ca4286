/*
 * Builds a modal box whose answer goes to auswahlnachart instead of being returned. The caller
 * sets the limits there before showing it, because they are read both on leaving the field and on
 * OK. Whether Edit1 is hidden decides if a number is asked for at all. Accepting, rejecting and
 * closing the window all end in done, which resets the box for its next use.
 */
#include "layers/eingabefenster.h"

#include <QComboBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>

#include "kernel/auswahl/auswahlnachart.h"
#include "kernel/speicher/global.h"
#include "platform/runden.h"
#include "platform/steuerelemente/zahlfeldauswertung.h"
#include "platform/zahlen.h"

TEingabefenster::TEingabefenster(QWidget *besitzer)
    : QDialog(besitzer), Label1(new QLabel(this)), Label2(new QLabel(this)), Edit1(new QLineEdit(this)),
      RadioButton1(new QRadioButton(QStringLiteral("kleiner"), this)),
      RadioButton2(new QRadioButton(QStringLiteral("gleich"), this)),
      RadioButton3(new QRadioButton(QStringLiteral("größer"), this)), Fontliste(new QComboBox(this)),
      Button1(new QPushButton(QStringLiteral("&OK"), this)),
      BitBtn2(new QPushButton(QStringLiteral("A&bbrechen"), this))
{
    setObjectName(QStringLiteral("Eingabefenster"));
    setModal(true);
    Label1->setObjectName(QStringLiteral("Label1"));
    Label2->setObjectName(QStringLiteral("Label2"));
    Edit1->setObjectName(QStringLiteral("Edit1"));
    Edit1->setText(QStringLiteral("0"));
    RadioButton1->setObjectName(QStringLiteral("RadioButton1"));
    RadioButton2->setObjectName(QStringLiteral("RadioButton2"));
    RadioButton3->setObjectName(QStringLiteral("RadioButton3"));
    // The same comparison that OK falls back to when neither of the other two buttons is checked.
    RadioButton2->setChecked(true);
    Fontliste->setObjectName(QStringLiteral("Fontliste"));
    Fontliste->setToolTip(QStringLiteral("Schriftart"));
    Fontliste->hide();
    Button1->setObjectName(QStringLiteral("Button1"));
    Button1->setDefault(true);
    BitBtn2->setObjectName(QStringLiteral("BitBtn2"));
    vergleichzeigen(false);

    auto *raster = new QGridLayout(this);
    raster->addWidget(Label1, 0, 0, 1, 2);
    raster->addWidget(Edit1, 1, 0);
    raster->addWidget(Label2, 1, 1);
    raster->addWidget(Fontliste, 2, 0, 1, 2);
    auto *vergleich = new QHBoxLayout;
    vergleich->addWidget(RadioButton1);
    vergleich->addWidget(RadioButton2);
    vergleich->addWidget(RadioButton3);
    raster->addLayout(vergleich, 3, 0, 1, 2);
    auto *knoepfe = new QHBoxLayout;
    knoepfe->addStretch();
    knoepfe->addWidget(Button1);
    knoepfe->addWidget(BitBtn2);
    raster->addLayout(knoepfe, 4, 0, 1, 2);

    // editingFinished comes on loss of focus and on the return key, so the limits can already
    // apply before OK.
    QObject::connect(Edit1, &QLineEdit::editingFinished, this, [this] { edit1Exit(); });
    QObject::connect(Button1, &QPushButton::clicked, this, [this] { Button1Click(); });
    QObject::connect(BitBtn2, &QPushButton::clicked, this, [this] { BitBtn2Click(); });
}

void TEingabefenster::vergleichzeigen(bool an)
{
    for (QRadioButton *knopf : {RadioButton1, RadioButton2, RadioButton3})
        knopf->setVisible(an);
}

void TEingabefenster::edit1Exit()
{
    // A text that fails the test is not evaluated here; OK checks again and then keeps the box
    // open.
    if (feldzahlpruefen(Edit1))
        eingabefeldauswerten(Edit1, auswahlnachart.eingabeminimum, auswahlnachart.eingabemaximum);
}

void TEingabefenster::Button1Click()
{
    // isHidden tells whether the field itself was hidden, whatever the state of the box. With a
    // hidden field no number is read and eingabewert keeps its earlier value.
    if (!Edit1->isHidden()) {
        if (!zahlfelderpruefen({Edit1})) {
            Edit1->selectAll();
            return;
        }
        // Comes before the text is read back, so that wert is the evaluated number within the
        // limits and not the typed expression.
        eingabefeldauswerten(Edit1, auswahlnachart.eingabeminimum, auswahlnachart.eingabemaximum);
        double wert = 0.0;
        textzuzahlversuchen(Edit1->text(), wert);
        // Rounds to four decimals: 2.34567 becomes 23456.7, then 23457, then 2.3457.
        auswahlnachart.eingabewert = double(runden(wert * 10000.0)) / 10000.0;
    }
    auswahlnachart.vergleich = RadioButton1->isChecked()   ? Wertvergleich::kleiner
                               : RadioButton3->isChecked() ? Wertvergleich::groesser
                                                           : Wertvergleich::gleich;
    accept();
}

void TEingabefenster::BitBtn2Click()
{
    auswahlnachart.eingabewert = 0.0;
    reject();
}

void TEingabefenster::showEvent(QShowEvent *ereignis)
{
    QDialog::showEvent(ereignis);
    // The start text is selected on each showing, so that typing replaces it. A hidden field must
    // not take the focus from the font list.
    if (!Edit1->isHidden()) {
        Edit1->setFocus();
        Edit1->selectAll();
    }
}

void TEingabefenster::done(int ergebnis)
{
    // Closed other than by OK (the window's close box, Esc): the answer is "cancelled".
    if (ergebnis != QDialog::Accepted)
        auswahlnachart.eingabewert = 0.0;
    // A caller that wants the comparison has to call vergleichzeigen(true) before each showing.
    vergleichzeigen(false);
    global.mausstopp = 1;
    QDialog::done(ergebnis);
}
