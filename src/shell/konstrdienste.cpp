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

bool abstandabfragen(QWidget *besitzer, const QString &titel, const QString &beschriftung, const QString &einheit,
                     double minimum, double maximum, double vorschlag, double &wert)
{
    QDialog box(besitzer);
    box.setObjectName(QStringLiteral("Eingabefenster"));
    box.setWindowTitle(titel);
    auto *raster = new QGridLayout(&box);
    raster->addWidget(new QLabel(beschriftung, &box), 0, 0);
    auto *feld = new TFSpinEdit(&box);
    feld->setObjectName(QStringLiteral("Eingabefeld"));
    feld->setPrecision(4);
    feld->setMinValue(minimum);
    feld->setMaxValue(maximum);
    feld->setValue(vorschlag);
    raster->addWidget(feld, 0, 1);
    raster->addWidget(new QLabel(einheit, &box), 0, 2);
    auto *knoepfe = new QDialogButtonBox(&box);
    knoepfe->addButton(QStringLiteral("OK"), QDialogButtonBox::AcceptRole);
    knoepfe->addButton(QStringLiteral("Abbrechen"), QDialogButtonBox::RejectRole);
    QObject::connect(knoepfe, &QDialogButtonBox::accepted, &box, &QDialog::accept);
    QObject::connect(knoepfe, &QDialogButtonBox::rejected, &box, &QDialog::reject);
    raster->addWidget(knoepfe, 1, 0, 1, 3);
    if (box.exec() != QDialog::Accepted)
        return false;
    // An expression in the field becomes its value, held within the bounds.
    spinfeldauswerten(feld, minimum, maximum);
    wert = feld->Value();
    return true;
}

void konstrdiensteanschliessen(TFenster &fenster)
{
    TFenster *f = &fenster;
    konstrdienstesetzen(
        [f](const Werteabfrage &a, double &wert) {
            return abstandabfragen(f, a.titel, a.beschriftung, a.einheit, a.minimum, a.maximum, a.vorschlag, wert);
        },
        [f](bool an) {
            if (!f->Timer5)
                return;
            if (an) {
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
