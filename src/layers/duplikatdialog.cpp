/*
 * Builds the dialog that chooses the search range and the comparison for deleting duplicates. The
 * widgets hold the choice until OK copies it into doppelteentfernen and accepts. Cancelling only
 * rejects, so the earlier settings stay in force. The help button opens its topic and leaves the
 * dialog open.
 */
#include "layers/duplikatdialog.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

#include "kernel/bearbeitung/doppelteentfernen.h"
#include "platform/hilfe.h"

TDuplikate::TDuplikate(QWidget *besitzer) : QDialog(besitzer)
{
    setWindowTitle(QStringLiteral("Doppelte Linien löschen"));
    auto *spalte = new QVBoxLayout(this);
    RadioGroup1 = new QGroupBox(QStringLiteral("Doppelte Linien suchen"), this);
    RadioGroup1->setObjectName(QStringLiteral("RadioGroup1"));
    auto *wahl = new QVBoxLayout(RadioGroup1);
    // The three buttons share RadioGroup1 as parent, which is what makes Qt treat them as mutually
    // exclusive; with different parents several could be checked at once.
    gesamt = new QRadioButton(QStringLiteral("in der gesamten Zeichnung"), RadioGroup1);
    ebene = new QRadioButton(QStringLiteral("in der aktuellen Ebene"), RadioGroup1);
    unterebene = new QRadioButton(QStringLiteral("in der aktuellen Unterebene"), RadioGroup1);
    gesamt->setObjectName(QStringLiteral("gesamt"));
    ebene->setObjectName(QStringLiteral("ebene"));
    unterebene->setObjectName(QStringLiteral("unterebene"));
    gesamt->setChecked(true);
    for (QRadioButton *k : {gesamt, ebene, unterebene})
        wahl->addWidget(k);
    spalte->addWidget(RadioGroup1);
    CheckBox1 = new QCheckBox(QStringLiteral("Nur bei identischen Parametern löschen"), this);
    CheckBox1->setObjectName(QStringLiteral("CheckBox1"));
    CheckBox1->setChecked(true);
    spalte->addWidget(CheckBox1);

    auto *knoepfe = new QHBoxLayout;
    BitBtn1 = new QPushButton(QStringLiteral("&OK"), this);
    BitBtn2 = new QPushButton(QStringLiteral("A&bbrechen"), this);
    BitBtn3 = new QPushButton(QStringLiteral("&Hilfe"), this);
    BitBtn1->setObjectName(QStringLiteral("BitBtn1"));
    BitBtn2->setObjectName(QStringLiteral("BitBtn2"));
    BitBtn3->setObjectName(QStringLiteral("BitBtn3"));
    BitBtn1->setDefault(true);
    for (QPushButton *k : {BitBtn1, BitBtn2, BitBtn3})
        knoepfe->addWidget(k);
    spalte->addLayout(knoepfe);

    // The range is coded 0 for the whole drawing, 1 for the current layer and 2 for the current
    // sub-layer. Both values are written before accept, so they are in place when the caller sees
    // the dialog accepted.
    connect(BitBtn1, &QPushButton::clicked, this, [this] {
        doppelteentfernen.suchbereich = ebene->isChecked() ? 1 : unterebene->isChecked() ? 2 : 0;
        doppelteentfernen.nuridentisch = CheckBox1->isChecked() ? 1 : 0;
        accept();
    });
    connect(BitBtn2, &QPushButton::clicked, this, &QDialog::reject);
    connect(BitBtn3, &QPushButton::clicked, this, [] { hilfethemazeigen(10210); });
}
