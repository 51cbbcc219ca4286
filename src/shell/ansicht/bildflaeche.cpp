/*
 * Keeps a widget's picture in an image that lasts between paint events: drawing goes to the image,
 * and paintEvent copies just the exposed part.
 */
#include "shell/ansicht/bildflaeche.h"

#include <QPaintEvent>
#include <QPainter>

#include "platform/leinwandbild.h"

TBildflaeche::TBildflaeche(const QString &name, QWidget *parent) : QWidget(parent)
{
    setObjectName(name);
    // The image covers every pixel: Qt need not clear the widget first.
    setAttribute(Qt::WA_OpaquePaintEvent);
    bild = QImage(1, 1, QImage::Format_RGB32);
    bild.fill(Qt::white);
    leinwand_ = std::make_unique<Leinwandbild>(&bild);
}

TBildflaeche::~TBildflaeche() = default;

Leinwand &TBildflaeche::leinwand()
{
    bildanpassen();
    return *leinwand_;
}

void TBildflaeche::bildanpassen()
{
    // A QImage of width or height 0 would be null.
    const QSize groesse(std::max(width(), 1), std::max(height(), 1));
    if (bild.size() == groesse)
        return;
    QImage neu(groesse, QImage::Format_RGB32);
    neu.fill(Qt::white);
    {
        // The block ends the painter before neu is moved from.
        QPainter maler(&neu);
        maler.drawImage(0, 0, bild);
    }
    // The move leaves the address of bild unchanged, which the canvas was given in the
    // constructor.
    bild = std::move(neu);
}

void TBildflaeche::paintEvent(QPaintEvent *event)
{
    QPainter maler(this);
    maler.drawImage(event->rect().topLeft(), bild, event->rect());
}

void TBildflaeche::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    bildanpassen();
    if (groessegeaendert)
        groessegeaendert();
}
