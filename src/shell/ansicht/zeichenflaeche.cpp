#include "shell/ansicht/zeichenflaeche.h"

#include <QMouseEvent>
#include <QPainter>

#include "kernel/speicher/befehlsrahmen.h"
#include "kernel/speicher/global.h"
#include "platform/leinwandbild.h"

TZeichenflaeche::TZeichenflaeche(QWidget *parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("Zeichenflaeche"));
    setMinimumSize(100, 100);
    // The screen image covers every pixel: Qt need not clear the widget first.
    setAttribute(Qt::WA_OpaquePaintEvent);
    bildschirmbild = QImage(1, 1, QImage::Format_RGB32);
    bildschirmbild.fill(Qt::white);
    leinwand_ = std::make_unique<Leinwandbild>(&bildschirmbild);
}

TZeichenflaeche::~TZeichenflaeche() = default;

Leinwand &TZeichenflaeche::leinwand()
{
    bildanpassen();
    return *leinwand_;
}

void TZeichenflaeche::bildanpassen()
{
    // The screen image only grows, so that shrinking and growing the window
    // again keeps what it showed; new pixels are white.
    const int breite = std::max(width(), bildschirmbild.width());
    const int hoehe = std::max(height(), bildschirmbild.height());
    if (breite == bildschirmbild.width() && hoehe == bildschirmbild.height())
        return;
    QImage neu(breite, hoehe, QImage::Format_RGB32);
    neu.fill(Qt::white);
    {
        QPainter maler(&neu);
        maler.drawImage(0, 0, bildschirmbild);
    }
    bildschirmbild = std::move(neu);
}

void TZeichenflaeche::pufferkopieren(const QImage &puffer, const QRect &bereich)
{
    bildanpassen();
    const QRect ziel = bereich.intersected(bildschirmbild.rect()).intersected(puffer.rect());
    if (ziel.isEmpty())
        return;
    QPainter maler(&bildschirmbild);
    maler.setCompositionMode(QPainter::CompositionMode_Source);
    maler.drawImage(ziel.topLeft(), puffer, ziel);
    maler.end();
    anzeigen(ziel);
}

void TZeichenflaeche::anzeigen(const QRect &bereich)
{
    eigeneanzeige_ = true;
    if (bereich.isEmpty())
        update();
    else
        update(bereich);
}

void TZeichenflaeche::paintEvent(QPaintEvent *event)
{
    bildanpassen();
    const bool freigelegt = !eigeneanzeige_;
    eigeneanzeige_ = false;
    if (freigelegt && beimfreilegen)
        beimfreilegen();
    QPainter maler(this);
    maler.drawImage(event->rect().topLeft(), bildschirmbild, event->rect());
}

void TZeichenflaeche::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    // The client size that the clipping of construction lines and the
    // pixel fill read.
    global.zeichenflaechenbreite = width();
    global.zeichenflaechenhoehe = height();
    bildanpassen();
    eigeneanzeige_ = false;
}

void TZeichenflaeche::showEvent(QShowEvent *event)
{
    QWidget::showEvent(event);
    eigeneanzeige_ = false;
}

// The press's part of the window (help mode, command-state refresh) is an
// event filter the canvas input installs; the input itself gets the event.
void TZeichenflaeche::mousePressEvent(QMouseEvent *event)
{
    if (empfaenger)
        befehlimrahmen([&] {
            empfaenger->ZeichenflaecheMouseDown(event->button(), {event->modifiers(), event->buttons()},
                                                event->position().toPoint().x(), event->position().toPoint().y());
        });
}

void TZeichenflaeche::mouseMoveEvent(QMouseEvent *event)
{
    if (empfaenger)
        empfaenger->ZeichenflaecheMouseMove({event->modifiers(), event->buttons()}, event->position().toPoint().x(),
                                            event->position().toPoint().y());
}

void TZeichenflaeche::mouseReleaseEvent(QMouseEvent *event)
{
    if (empfaenger)
        befehlimrahmen([&] {
            empfaenger->ZeichenflaecheMouseUp(event->button(), {event->modifiers(), event->buttons()},
                                              event->position().toPoint().x(), event->position().toPoint().y());
        });
}

void TZeichenflaeche::mouseDoubleClickEvent(QMouseEvent *event)
{
    // The second press of a double click: a mouse-down with the marker.
    if (empfaenger)
        befehlimrahmen([&] {
            empfaenger->ZeichenflaecheMouseDown(event->button(), {event->modifiers(), event->buttons(), true},
                                                event->position().toPoint().x(), event->position().toPoint().y());
        });
}
