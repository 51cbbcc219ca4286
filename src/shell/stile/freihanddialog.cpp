/*
 * Edits the options of the freehand line styles in place: the controls write straight into the
 * shared freihandoptionen, so cancelling depends on the backup taken when the dialog is filled.
 * The constructor builds and connects the controls and then loads the stored settings;
 * freihanddialogzeigen calls FormShow to fill the controls before the modal run. From then on
 * feldgeaendert and CheckBox1Click carry changes into the shared options. Accepting evaluates the
 * fields once more and saves, while cancelling, Esc included, ends in BitBtn2Click and puts the
 * backup back.
 */
#include "shell/stile/freihanddialog.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

#include "files/pfadeinstellungen.h"
#include "platform/formlauf.h"
#include "platform/hilfe.h"
#include "platform/steuerelemente/fspinedit.h"
#include "platform/steuerelemente/zahlfeldauswertung.h"
#include "platform/steuerelemente/dialogknoepfe.h"
#include "shell/fenster/formen.h"

namespace {

constexpr int freihandhilfethema = 511;

// Whole numbers in steps of 1. The limits go in before the value, and BitBtn1Click later reads
// them back from the field instead of repeating the ranges.
TFSpinEdit *zahlfeld(QWidget *besitzer, const char *name, Freihandbereich bereich, double wert)
{
    auto *feld = new TFSpinEdit(besitzer);
    feld->setObjectName(QString::fromLatin1(name));
    feld->setMinValue(bereich.minimum);
    feld->setMaxValue(bereich.maximum);
    feld->setIncrement(1.0);
    feld->setPrecision(0);
    feld->setValue(wert);
    return feld;
}

} // namespace

Tfreihand_form::Tfreihand_form(QWidget *besitzer) : QDialog(besitzer)
{
    setWindowTitle(QStringLiteral("Freihandlinien"));
    setModal(true);
    const TFreihandoptionen vorgabe;

    auto *optionen = new QGroupBox(QStringLiteral(" Optionen der Freihandlinie "), this);
    auto *spalte = new QVBoxLayout(optionen);
    freihandart_radiogrp = new QGroupBox(QStringLiteral(" Überstand der Freihandlinie "), optionen);
    freihandart_radiogrp->setObjectName(QStringLiteral("freihandart_radiogrp"));
    auto *art = new QGridLayout(freihandart_radiogrp);
    relativknopf = new QRadioButton(QStringLiteral("Länge der Freihandlinie * 1/"), freihandart_radiogrp);
    relativknopf->setObjectName(QStringLiteral("relativknopf"));
    absolutknopf = new QRadioButton(QStringLiteral("Absoluter Überstand in mm"), freihandart_radiogrp);
    absolutknopf->setObjectName(QStringLiteral("absolutknopf"));
    relativknopf->setChecked(true);
    ueb_val = zahlfeld(freihandart_radiogrp, "ueb_val", ueberstandrelativbereich, vorgabe.ueberstandrelativ);
    ueb_val2 = zahlfeld(freihandart_radiogrp, "ueb_val2", ueberstandabsolutbereich, vorgabe.ueberstandabsolut);
    art->addWidget(relativknopf, 0, 0);
    art->addWidget(ueb_val, 0, 1);
    art->addWidget(absolutknopf, 1, 0);
    art->addWidget(ueb_val2, 1, 1);
    spalte->addWidget(freihandart_radiogrp);

    auto *werte = new QGridLayout;
    ausl_val = zahlfeld(optionen, "ausl_val", auslenkungenbereich, vorgabe.auslenkungen);
    faktor_val = zahlfeld(optionen, "faktor_val", auslenkungsfaktorbereich, vorgabe.auslenkungsfaktor);
    werte->addWidget(new QLabel(QStringLiteral("Auslenkungen pro Linie:"), optionen), 0, 0);
    werte->addWidget(ausl_val, 0, 1);
    werte->addWidget(new QLabel(QStringLiteral("Auslenkungsfaktor:"), optionen), 1, 0);
    werte->addWidget(faktor_val, 1, 1);
    spalte->addLayout(werte);
    CheckBox1 = new QCheckBox(QStringLiteral("Beschleunigte Bildschirmdarstellung"), optionen);
    CheckBox1->setObjectName(QStringLiteral("CheckBox1"));
    spalte->addWidget(CheckBox1);

    auto *knoepfe = new QHBoxLayout;
    BitBtn1 = dialogknopf(this, "BitBtn1", "&OK");
    BitBtn1->setDefault(true);
    BitBtn2 = dialogknopf(this, "BitBtn2", "A&bbrechen");
    BitBtn3 = dialogknopf(this, "BitBtn3", "&Hilfe");
    knoepfe->addStretch();
    for (QPushButton *k : {BitBtn1, BitBtn2, BitBtn3})
        knoepfe->addWidget(k);

    auto *ganz = new QVBoxLayout(this);
    ganz->addWidget(optionen);
    ganz->addLayout(knoepfe);

    // Connected only after the start values are in: a change signalled during construction would
    // reach feldgeaendert and write the defaults over the shared options.
    for (TFSpinEdit *feld : {ueb_val, ueb_val2, ausl_val, faktor_val}) {
        connect(feld, &TFSpinEdit::OnChange, this, [this] { feldgeaendert(); });
        // A field left with a text outside its range or an expression shows its value.
        connect(feld, &TFSpinEdit::OnExit, this, [this, feld] {
            if (feld == ueb_val)
                ueb_valExit();
            else
                spinfeldauswerten(feld, feld->MinValue(), feld->MaxValue());
        });
    }
    // One connection covers both kinds: the two buttons share a parent and exclude each other, so
    // choosing the absolute overshoot also toggles this one.
    connect(relativknopf, &QRadioButton::toggled, this, [this] { feldgeaendert(); });
    // clicked does not fire on setChecked, so FormShow can set the box without CheckBox1Click
    // running.
    connect(CheckBox1, &QCheckBox::clicked, this, [this] { CheckBox1Click(); });
    connect(BitBtn1, &QPushButton::clicked, this, [this] { BitBtn1Click(); });
    connect(BitBtn2, &QPushButton::clicked, this, [this] { BitBtn2Click(); });
    connect(BitBtn3, &QPushButton::clicked, this, [this] { BitBtn3Click(); });
    FormCreate();
}

// Loads into a local copy first, so a failed load leaves the shared options as they were.
void Tfreihand_form::FormCreate()
{
    TFreihandoptionen werte;
    if (freihandwerteladen(werte))
        freihandoptionen = werte;
}

void Tfreihand_form::FormShow()
{
    gezeigt_ = freihandoptionen;
    // Without this, the first control set here could run feldgeaendert, which reads all the fields
    // and would store the old contents of those not yet filled.
    unterdrueckt_ = true;
    BitBtn1->setFocus();
    CheckBox1->setChecked(freihandoptionen.freihandbeschleunigt != 0);
    ueb_val->setValue(relativueberstandlesen());
    ueb_val2->setValue(absolutueberstandlesen());
    ausl_val->setValue(auslenkungenlesen());
    faktor_val->setValue(auslenkungsfaktorlesen());
    (ueberstandartpruefen() ? relativknopf : absolutknopf)->setChecked(true);
    unterdrueckt_ = false;
}

void Tfreihand_form::ueb_valExit()
{
    spinfeldauswerten(ueb_val, ueberstandrelativbereich.minimum, ueberstandrelativbereich.maximum);
}

// Takes over the overshoot kind and all four numbers, whichever control changed. The acceleration
// flag is left to CheckBox1Click.
void Tfreihand_form::feldgeaendert()
{
    if (unterdrueckt_)
        return;
    // The fields' texts as numbers; a text that is no number counts as its
    // field's lowest value, which the getters keep in range.
    freihandoptionen.relativ = relativknopf->isChecked() ? 1 : 0;
    freihandoptionen.ueberstandrelativ = ueb_val->begrenzen(ueb_val->Value());
    freihandoptionen.ueberstandabsolut = ueb_val2->begrenzen(ueb_val2->Value());
    freihandoptionen.auslenkungen = ausl_val->begrenzen(ausl_val->Value());
    freihandoptionen.auslenkungsfaktor = faktor_val->begrenzen(faktor_val->Value());
}

void Tfreihand_form::CheckBox1Click()
{
    freihandoptionen.freihandbeschleunigt = CheckBox1->isChecked() ? 1 : 0;
}

void Tfreihand_form::Button2Click()
{
    freihandwertespeichern(freihandoptionen);
}

// Enter triggers the default button without the focus leaving a field, so the exit evaluation may
// not have run yet. Hence the order: evaluate the texts, take the values over, then save. The
// backup follows the accepted values last.
void Tfreihand_form::BitBtn1Click()
{
    for (TFSpinEdit *feld : {ueb_val, ueb_val2, ausl_val, faktor_val})
        spinfeldauswerten(feld, feld->MinValue(), feld->MaxValue());
    feldgeaendert();
    CheckBox1Click();
    Button2Click();
    gezeigt_ = freihandoptionen;
    accept();
}

// Calls the base class directly: the overridden reject leads back here and would recurse without
// end.
void Tfreihand_form::BitBtn2Click()
{
    freihandoptionen = gezeigt_;
    QDialog::reject();
}

void Tfreihand_form::reject()
{
    BitBtn2Click();
}

void Tfreihand_form::BitBtn3Click()
{
    hilfethemazeigen(freihandhilfethema);
}

// FormShow has to be called by hand, as no show event does it. True means that the dialog ran, not
// that it was accepted.
bool freihanddialogzeigen()
{
    auto *dialog = dynamic_cast<Tfreihand_form *>(formsuchen(QStringLiteral("freihand_form")));
    if (!dialog)
        return false;
    dialog->FormShow();
    formausfuehren(*dialog);
    return true;
}
