/*
 * Asks the user for one bounded number in a small dialog. abstandabfragen builds the box on the
 * stack, formausfuehren runs it, and antwort turns the result code into a value. The caller's
 * variable is written on OK alone, so after a cancel it still holds what it held before.
 */
#include "shell/fenster/konstrdienste.h"

#include <QDialog>
#include <QDialogButtonBox>
#include <QGridLayout>
#include <QLabel>
#include <QPushButton>

#include "platform/formlauf.h"
#include "platform/steuerelemente/fspinedit.h"
#include "platform/steuerelemente/zahlfeldauswertung.h"

Abstandsbox::Abstandsbox(QWidget *besitzer, const QString &titel, const QString &beschriftung,
                         const QString &einheit, double minimum, double maximum, double vorschlag)
    : QDialog(besitzer), feld_(new TFSpinEdit(this)), minimum_(minimum), maximum_(maximum)
{
    setObjectName(QStringLiteral("Eingabefenster"));
    setWindowTitle(titel);
    auto *raster = new QGridLayout(this);
    raster->addWidget(new QLabel(beschriftung, this), 0, 0);
    feld_->setObjectName(QStringLiteral("Eingabefeld"));
    feld_->setPrecision(4);
    // The same bounds stay in minimum_ and maximum_, because antwort passes them to the evaluation
    // again.
    feld_->setMinValue(minimum);
    feld_->setMaxValue(maximum);
    feld_->setValue(vorschlag);
    raster->addWidget(feld_, 0, 1);
    raster->addWidget(new QLabel(einheit, this), 0, 2);
    auto *knoepfe = new QDialogButtonBox(this);
    knoepfe->addButton(QStringLiteral("OK"), QDialogButtonBox::AcceptRole);
    knoepfe->addButton(QStringLiteral("Abbrechen"), QDialogButtonBox::RejectRole);
    QObject::connect(knoepfe, &QDialogButtonBox::accepted, this, &QDialog::accept);
    QObject::connect(knoepfe, &QDialogButtonBox::rejected, this, &QDialog::reject);
    raster->addWidget(knoepfe, 1, 0, 1, 3);
}

bool Abstandsbox::antwort(int ergebnis, double &wert) const
{
    if (ergebnis != QDialog::Accepted)
        return false;
    // The field may still hold a typed expression, so it is evaluated before Value() is read; the
    // other way round the number could be the one from before the typing.
    spinfeldauswerten(feld_, minimum_, maximum_);
    wert = feld_->Value();
    return true;
}

bool abstandabfragen(QWidget *besitzer, const Werteabfrage &frage, double &wert)
{
    Abstandsbox box(besitzer, frage.titel, frage.beschriftung, frage.einheit, frage.minimum, frage.maximum,
                    frage.vorschlag);
    return box.antwort(formausfuehren(box), wert);
}
