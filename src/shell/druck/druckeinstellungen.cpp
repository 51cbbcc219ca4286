/*
 * Builds the dialog for the extended print settings and moves its values between the controls and
 * three program-wide records, speicherwerte, bildaufbau and darstellbarkeit. FormShow loads the
 * controls at each show event, RadioGroup1Click then picks the controls that suit the chosen print
 * method, and Button1Click writes the values back, saves them and closes. The PDF optimisation
 * takes another path: CheckBox2Click writes it at the moment of the click. Radio choices are
 * stored as their line index, so the order of the lines is part of the stored meaning.
 */
#include "shell/druck/druckeinstellungen.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QPushButton>
#include <QVBoxLayout>

#include "files/formhilfen.h"
#include "files/speicherung.h"
#include "kernel/auswahl/darstellbarkeit.h"
#include "platform/hilfe.h"
#include "render/bildaufbau.h"

namespace {

constexpr int hilfethema = 545;

// Hands back the pointer it was given, in its own type, so that creating, naming and assigning a
// widget fit into one expression.
template <class W> W *benannt(W *w, const char *name)
{
    w->setObjectName(QString::fromLatin1(name));
    return w;
}

} // namespace

TDruckeinstellungen::TDruckeinstellungen(QWidget *eltern) : QDialog(eltern)
{
    setObjectName(QStringLiteral("druckeinstellungen"));
    setWindowTitle(QStringLiteral("Erweiterte Druckeinstellungen"));

    // The index of a line is the value of druckmethode: 0 automatic, 1 driver, 2 in the program.
    // RadioGroup1Click compares with 1 and 2, so a line inserted or moved here changes both the
    // panels and the meaning of stored settings.
    RadioGroup1 = benannt(new Radiogruppe(QStringLiteral("Druckmethode"),
                                          {QStringLiteral("Automatisch auswählen"),
                                           QStringLiteral("Rastern im Druckertreiber"),
                                           QStringLiteral("Rastern in Zeravin")},
                                          1, this),
                          "RadioGroup1");
    RadioGroup1->setToolTip(QStringLiteral(
        "Rastern im Druckertreiber benötigt weniger Speicher und ist meistens schneller, allerdings unterstützen "
        "viele Druckertreiber nicht alle in Zeravin möglichen Effekte."));
    Button1 = benannt(new QPushButton(QStringLiteral("&OK"), this), "Button1");
    Button1->setDefault(true);
    Button2 = benannt(new QPushButton(QStringLiteral("A&bbrechen"), this), "Button2");
    BitBtn3 = benannt(new QPushButton(QStringLiteral("&Hilfe"), this), "BitBtn3");

    Panel1 = benannt(new QWidget(this), "Panel1");
    CheckBox3 = benannt(new QCheckBox(QStringLiteral("Texturen auf 64 KB begrenzen"), Panel1), "CheckBox3");
    CheckBox3->setChecked(true);
    // Two blanks before "Rastern", as the hint has always read.
    CheckBox3->setToolTip(QStringLiteral("Einige Druckertreiber unterstützen Texturen nur bis zu einer Größe von "
                                         "64 KB, für größere Texturen bitte das  Rastern in Zeravin verwenden."));
    (new QVBoxLayout(Panel1))->addWidget(CheckBox3);

    Panel2 = benannt(new QWidget(this), "Panel2");
    // Here too the index is what is stored in segmentgroesse: 0 stands for 256 MByte, 1 for 64 and
    // 2 for 8.
    RadioGroup2 = benannt(new Radiogruppe(QStringLiteral("Maximale Segmentgröße"),
                                          {QStringLiteral("256 MByte"), QStringLiteral("64 MByte"),
                                           QStringLiteral("8 MByte")},
                                          1, Panel2),
                          "RadioGroup2");
    RadioGroup2->itemindexsetzen(1);
    RadioGroup2->setToolTip(QStringLiteral(
        "Maximale Größe eines Teilstücks, dass zum Drucker gesendet wird. Größere Stücke sind schneller, aber "
        "erfordern entsprechend viel Speicherplatz."));
    (new QVBoxLayout(Panel2))->addWidget(RadioGroup2);

    CheckBox1 = benannt(new QCheckBox(QStringLiteral("Hilfslinien beim Drucken immer ausblenden"), this), "CheckBox1");
    CheckBox2 = benannt(new QCheckBox(QStringLiteral("Für PDF-Ausgabe optimieren"), this), "CheckBox2");
    CheckBox4 = benannt(new QCheckBox(QStringLiteral("Marker beim Drucken immer ausblenden"), this), "CheckBox4");

    // The two panels share one place; at most one of them is shown.
    auto *knoepfe = new QVBoxLayout;
    knoepfe->addWidget(Button1);
    knoepfe->addWidget(Button2);
    knoepfe->addWidget(BitBtn3);
    knoepfe->addStretch();
    auto *raster = new QGridLayout(this);
    raster->addWidget(RadioGroup1, 0, 0);
    raster->addLayout(knoepfe, 0, 1, 3, 1);
    raster->addWidget(Panel1, 1, 0);
    raster->addWidget(Panel2, 1, 0);
    raster->addWidget(CheckBox2, 2, 0);
    raster->addWidget(CheckBox1, 3, 0, 1, 2);
    raster->addWidget(CheckBox4, 4, 0, 1, 2);
    // Keeps the window at the layout's size hint, so it grows and shrinks by itself when
    // RadioGroup1Click shows or hides a panel.
    raster->setSizeConstraint(QLayout::SetFixedSize);

    connect(RadioGroup1, &Radiogruppe::geklickt, this, [this](int) { RadioGroup1Click(); });
    // The signal clicked comes from the user and not from setChecked, so loading the box in
    // FormShow does not write the value back.
    connect(CheckBox2, &QCheckBox::clicked, this, &TDruckeinstellungen::CheckBox2Click);
    connect(Button1, &QPushButton::clicked, this, &TDruckeinstellungen::Button1Click);
    connect(Button2, &QPushButton::clicked, this, &TDruckeinstellungen::Button2Click);
    connect(BitBtn3, &QPushButton::clicked, this, &TDruckeinstellungen::BitBtn3Click);
}

void TDruckeinstellungen::showEvent(QShowEvent *ereignis)
{
    // Loading here and not in the constructor lets a dialog object that is shown again start from
    // the current values.
    FormShow();
    QDialog::showEvent(ereignis);
}

void TDruckeinstellungen::FormShow()
{
    RadioGroup1->itemindexsetzen(speicherwerte.druckmethode);
    RadioGroup2->itemindexsetzen(speicherwerte.segmentgroesse);
    // Any value other than 0 ticks the box, while OK writes back exactly 1 or 0.
    CheckBox3->setChecked(bildaufbau.texturgrenze != 0);
    CheckBox2->setChecked(speicherwerte.pdfoptimieren != 0);
    CheckBox1->setChecked(darstellbarkeit.keinehilfslinien != 0);
    CheckBox4->setChecked(darstellbarkeit.keinemarker != 0);
    // Called directly so that the panels fit the method just loaded without waiting for a click.
    RadioGroup1Click();
}

// The texture limit belongs to driver rasterising, the segment size and the
// PDF optimisation to rasterising in the program.
void TDruckeinstellungen::RadioGroup1Click()
{
    // Method 0 hides both panels and the PDF box; their values stay in the controls and are still
    // written on OK.
    const int methode = RadioGroup1->itemindex();
    Panel1->setVisible(methode == 1);
    Panel2->setVisible(methode == 2);
    CheckBox2->setVisible(methode == 2);
}

// Button1Click leaves pdfoptimieren alone and relies on this handler having set it.
void TDruckeinstellungen::CheckBox2Click() { speicherwerte.pdfoptimieren = CheckBox2->isChecked() ? 1 : 0; }

void TDruckeinstellungen::Button1Click()
{
    // The values must be in the records before druckeinstellungenspeichern runs, since it gets no
    // arguments.
    speicherwerte.druckmethode = RadioGroup1->itemindex();
    speicherwerte.segmentgroesse = RadioGroup2->itemindex();
    // Both values go back to 0 on each OK, even if no setting was changed.
    speicherwerte.stretch0 = 0;
    speicherwerte.stretch1 = 0;
    bildaufbau.texturgrenze = CheckBox3->isChecked() ? 1 : 0;
    darstellbarkeit.keinehilfslinien = CheckBox1->isChecked() ? 1 : 0;
    darstellbarkeit.keinemarker = CheckBox4->isChecked() ? 1 : 0;
    druckeinstellungenspeichern();
    accept();
}

void TDruckeinstellungen::Button2Click() { reject(); }

void TDruckeinstellungen::BitBtn3Click() { hilfethemazeigen(hilfethema); }
