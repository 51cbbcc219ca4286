/*
 * Supplies the construction tools with two services of the main window: a modal box that asks for
 * a number, and the blinking of picked references. konstrdiensteanschliessen hands both over as
 * functions; the first leads through abstandabfragen to an Abstandsbox that lives for one
 * question, the second starts and stops the window's Timer5. The bounds given to the box serve
 * twice, as limits of the field and again when the typed text is evaluated.
 */
#include "shell/konstrdienste.h"

#include <QDialog>
#include <QDialogButtonBox>
#include <QGridLayout>
#include <QLabel>
#include <QPushButton>
#include <QTimer>

#include "kernel/speicher/global.h"
#include "platform/steuerelemente/fspinedit.h"
#include "platform/steuerelemente/zahlfeldauswertung.h"
#include "shell/fenster.h"
#include "tools/konstrfunktionen.h"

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

// Leaves wert untouched unless the box ended with OK, so the caller's old value survives
// "Abbrechen".
bool Abstandsbox::antwort(int ergebnis, double &wert) const
{
    if (ergebnis != QDialog::Accepted)
        return false;
    // Has to precede Value(): it evaluates the typed text, which may be an expression, within the
    // bounds.
    spinfeldauswerten(feld_, minimum_, maximum_);
    wert = feld_->Value();
    return true;
}

bool abstandabfragen(QWidget *besitzer, const QString &titel, const QString &beschriftung, const QString &einheit,
                     double minimum, double maximum, double vorschlag, double &wert)
{
    Abstandsbox box(besitzer, titel, beschriftung, einheit, minimum, maximum, vorschlag);
    return box.antwort(box.exec(), wert);
}

void konstrdiensteanschliessen(TFenster &fenster)
{
    TFenster *f = &fenster;
    // Both functions hold the window by pointer and may only run while it exists.
    konstrdienstesetzen(
        [f](const Werteabfrage &a, double &wert) {
            return abstandabfragen(f, a.titel, a.beschriftung, a.einheit, a.minimum, a.maximum, a.vorschlag, wert);
        },
        [f](bool an) {
            if (!f->Timer5)
                return;
            if (an) {
                // Cleared before the start, since a request left from an earlier stop would end
                // the new blinking.
                global.blinkenbeenden = 0;
                f->Timer5->start();
            } else if (f->Timer5->isActive()) {
                // The tick that ends the blinking draws the picks normally
                // and stops the timer; it runs at once.
                global.blinkenbeenden = 1;
                f->Timer5Timer();
                f->Timer5->stop();
            }
        });
}
