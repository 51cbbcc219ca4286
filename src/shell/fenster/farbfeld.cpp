/*
 * Paints a grey-framed swatch from one stored colour and passes left and right presses to an
 * assignable callback.
 */
#include "shell/fenster/farbfeld.h"

#include <QColor>
#include <QMouseEvent>
#include <QPainter>

#include "platform/leinwand.h"
#include "platform/systemfarben.h"

TFarbfeld::TFarbfeld(const char *name, const QString &hinweis, QWidget *eltern) : QWidget(eltern)
{
    setObjectName(QString::fromLatin1(name));
    setToolTip(hinweis);
}

void TFarbfeld::farbesetzen(uint32_t farbe)
{
    farbe_ = farbe;
    update();
}

void TFarbfeld::paintEvent(QPaintEvent *)
{
    QPainter maler(this);
    maler.fillRect(rect(), farbeinqcolor(isEnabled() ? farbe_ : knopfflaechenfarbe));
    maler.setPen(QColor(128, 128, 128));
    // The outline reaches one pixel past the width and height given, so a 20-pixel field passes
    // 19.
    maler.drawRect(rect().adjusted(0, 0, -1, -1));
}

void TFarbfeld::mousePressEvent(QMouseEvent *ereignis)
{
    // Calling an empty std::function throws, so an unassigned callback is tested first.
    if (gedrueckt && (ereignis->button() == Qt::LeftButton || ereignis->button() == Qt::RightButton))
        gedrueckt(ereignis->button());
}
