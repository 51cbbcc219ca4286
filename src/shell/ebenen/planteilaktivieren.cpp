/*
 * Asks how selected objects should follow a change of the active layer and leaves the answer in
 * pfadeinstellungen. FormShow copies the stored settings into the widgets before each showing, and
 * Button2Click copies them back and saves them. Cancelling in any form runs through reject(),
 * which marks the answer with 3 and leaves the two check box settings alone. The caller therefore
 * has to read objekttransfer after the dialog has closed.
 */
#include "shell/ebenen/planteilaktivieren.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

#include "files/pfadeinstellungen.h"
#include "platform/hilfe.h"
#include "platform/leihgabe.h"

TPlanteilaktivieren *Planteilaktivieren = nullptr;

namespace {

// Adds the button to the group's layout, so the group must already have one when this is called.
QRadioButton *knopf(QGroupBox *gruppe, const char *name, const char *text)
{
    auto *k = new QRadioButton(QString::fromUtf8(text), gruppe);
    k->setObjectName(QString::fromLatin1(name));
    gruppe->layout()->addWidget(k);
    return k;
}

} // namespace

TPlanteilaktivieren::TPlanteilaktivieren(QWidget *besitzer) : QDialog(besitzer)
{
    // The newest instance takes over the global pointer.
    Planteilaktivieren = this;
    setObjectName(QStringLiteral("Planteilaktivieren"));
    setWindowTitle(QStringLiteral("Ebene aktivieren"));
    auto *spalte = new QVBoxLayout(this);
    RadioGroup1 = new QGroupBox(QStringLiteral("Sollen die markierten Objekte auf die aktivierte Ebene übertragen werden?"), this);
    RadioGroup1->setObjectName(QStringLiteral("RadioGroup1"));
    RadioGroup1->setLayout(new QVBoxLayout);
    RadioButton1 = knopf(RadioGroup1, "RadioButton1", "Ja, auf die aktive Unterebene der gewählten Ebene");
    RadioButton2 = knopf(RadioGroup1, "RadioButton2", "Ja, auf gleichnamige Unterebenen der gewählten Ebene");
    RadioButton3 = knopf(RadioGroup1, "RadioButton3", "Nein");
    // "Nein" is the choice that remains when FormShow finds no settings to load.
    RadioButton3->setChecked(true);
    spalte->addWidget(RadioGroup1);
    CheckBox1 = new QCheckBox(QStringLiteral("Objekte auf neuen Ebenenmaßstab skalieren"), this);
    CheckBox1->setObjectName(QStringLiteral("CheckBox1"));
    CheckBox1->setChecked(true);
    CheckBox2 = new QCheckBox(QStringLiteral("Objekte duplizieren und nur die Duplikate übertragen"), this);
    CheckBox2->setObjectName(QStringLiteral("CheckBox2"));
    spalte->addWidget(CheckBox1);
    spalte->addWidget(CheckBox2);
    auto *zeile = new QHBoxLayout;
    Button2 = new QPushButton(QStringLiteral("&OK"), this);
    Button2->setObjectName(QStringLiteral("Button2"));
    Button2->setDefault(true);
    Button1 = new QPushButton(QStringLiteral("A&bbrechen"), this);
    Button1->setObjectName(QStringLiteral("Button1"));
    Button3 = new QPushButton(QStringLiteral("&Hilfe"), this);
    Button3->setObjectName(QStringLiteral("Button3"));
    zeile->addWidget(Button2);
    zeile->addWidget(Button1);
    zeile->addWidget(Button3);
    spalte->addLayout(zeile);
    connect(Button2, &QPushButton::clicked, this, [this] { Button2Click(); });
    connect(Button1, &QPushButton::clicked, this, [this] { Button1Click(); });
    connect(Button3, &QPushButton::clicked, this, [] { hilfethemazeigen(10301); });
}

TPlanteilaktivieren::~TPlanteilaktivieren()
{
    // Clears the pointer only if it still refers to this object; a later instance may have
    // replaced it.
    if (Planteilaktivieren == this)
        Planteilaktivieren = nullptr;
}

// Returns -1 when no button is checked, and Button2Click then leaves objekttransfer as it is.
int TPlanteilaktivieren::itemindex() const
{
    if (RadioButton1->isChecked())
        return 0;
    if (RadioButton2->isChecked())
        return 1;
    return RadioButton3->isChecked() ? 2 : -1;
}

void TPlanteilaktivieren::FormShow()
{
    // Without a settings file the layout's values stay.
    if (!ebenenwechselladen())
        return;
    QRadioButton *const knoepfe[] = {RadioButton1, RadioButton2, RadioButton3};
    const int wahl = pfadeinstellungen.objekttransfer;
    // The range is tested before the array is indexed. A value such as the 3 left by a cancel
    // selects item 0.
    knoepfe[wahl >= 0 && wahl <= 2 ? wahl : 0]->setChecked(true);
    CheckBox1->setChecked(pfadeinstellungen.ebenenmassstabanpassen);
    CheckBox2->setChecked(pfadeinstellungen.objektekopieren);
}

void TPlanteilaktivieren::Button2Click()
{
    const int wahl = itemindex();
    if (wahl >= 0)
        pfadeinstellungen.objekttransfer = wahl;
    pfadeinstellungen.ebenenmassstabanpassen = CheckBox1->isChecked();
    pfadeinstellungen.objektekopieren = CheckBox2->isChecked();
    {
        const Leihgabe antwort(pfadeinstellungen.objekttransfer);
        ebenenwechselspeichern();
    }
    accept();
}

void TPlanteilaktivieren::Button1Click()
{
    reject();
}

void TPlanteilaktivieren::reject()
{
    // Set before the base class closes the dialog, so that the answer is in place when the caller
    // continues. Esc and the window's close button arrive here too, as QDialog turns both into
    // reject().
    pfadeinstellungen.objekttransfer = 3;
    QDialog::reject();
}

void TPlanteilaktivieren::showEvent(QShowEvent *ereignis)
{
    FormShow();
    QDialog::showEvent(ereignis);
}
