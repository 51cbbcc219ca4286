// The view's answers as the registry's drawing display: the overlays and
// the surface's canvas, the blinking of picked objects, the pointer test of
// the cursor mode, the zoom about a pointer press and the corner panel.
#include "shell/ansicht/zeichnungsansicht.h"

#include <QColor>
#include <QPalette>
#include <QTimer>
#include <QVariant>
#include <QWidget>

#include "kernel/speicher/global.h"
#include "platform/mauszeiger.h"
#include "shell/ansicht/auswahlrahmen.h"
#include "shell/ansicht/flaechendienste.h"
#include "shell/ansicht/flaechenzustand.h"
#include "shell/ansicht/zeichenflaeche.h"
#include "tools/auswahlvorschau.h"
#include "tools/pfeilgriffe.h"

TZeichnungsansicht *Zeichnungsansicht = nullptr;

void TZeichnungsansicht::figurzeichnen()
{
    Figurzeichnen();
}

// The outline preview of the selection, also the selection evaluation's
// timed dry run.
void TZeichnungsansicht::auswahlvorschauzeichnen(double dx, double dy)
{
    ::auswahlvorschauzeichnen(dx, dy);
}

void TZeichnungsansicht::punktmarkenloeschen()
{
    ::punktmarkenloeschen();
}

void TZeichnungsansicht::punktmarkenzeichnen()
{
    ::punktmarkenzeichnen();
}

void TZeichnungsansicht::griffpunktezeigen()
{
    ::griffpunktezeigen();
}

void TZeichnungsansicht::hervorhebungstarten()
{
    if (Timer5 && !Timer5->isActive())
        Timer5->start();
}

void TZeichnungsansicht::hervorhebungbeenden()
{
    if (!Timer5 || !Timer5->isActive())
        return;
    // The tick that ends the blinking draws the picks normally and stops
    // the timer; it runs at once.
    global.blinkenbeenden = 1;
    Timer5Timer();
    Timer5->stop();
}

void TZeichnungsansicht::fadenkreuzzeichnen(int32_t x, int32_t y)
{
    ::fadenkreuzzeichnen(x, y);
}

void TZeichnungsansicht::fangkreuzzeichnen()
{
    ::fangkreuzzeichnen();
}

Leinwand *TZeichnungsansicht::flaechenleinwand()
{
    return Zeichenflaeche ? &Zeichenflaeche->leinwand() : nullptr;
}

void TZeichnungsansicht::flaecheanzeigen()
{
    if (Zeichenflaeche)
        Zeichenflaeche->anzeigen();
}

bool TZeichnungsansicht::zeigerimcursorbereich()
{
    const QPoint p = mauszeigerposition();
    const Pixelrechteck &r = flaeche.cursorbereich;
    return p.x() > r.links && p.y() > r.oben && p.x() < r.rechts - 1 && p.y() < r.unten - 1;
}

void TZeichnungsansicht::vollbild()
{
    Vollbild();
}

void TZeichnungsansicht::mauspunktzoomen(int32_t x, int32_t y, double faktor, bool hinein)
{
    // The zoom keeps the drawing point under the pointer: the pointer goes
    // to the press first.
    mauszeigersetzen(Zeichenflaeche->mapToGlobal(QPoint(x, y)));
    if (hinein)
        mauspunktvergroessern(faktor);
    else
        mauspunktverkleinern(faktor);
}

QSize TZeichnungsansicht::flaechengroesse()
{
    return Zeichenflaeche->size();
}

void TZeichnungsansicht::eckpanelsetzen(bool defekt, const QString &hinweis)
{
    QWidget *eck = Eckpanel;
    if (!eck)
        return;
    // The colour before the defect is kept: it tells the refresh mode.
    const char *vorher = "farbevorstoerung";
    QPalette farben = eck->palette();
    if (defekt) {
        if (!eck->property(vorher).isValid())
            eck->setProperty(vorher, farben.color(QPalette::Window));
        farben.setColor(QPalette::Window, QColor(255, 0, 0));
        eck->setAutoFillBackground(true);
        eck->setPalette(farben);
        eck->setToolTip(hinweis);
        return;
    }
    eck->setToolTip(QString());
    if (const QVariant farbe = eck->property(vorher); farbe.isValid()) {
        farben.setColor(QPalette::Window, farbe.value<QColor>());
        eck->setPalette(farben);
        eck->setProperty(vorher, QVariant());
    }
}
