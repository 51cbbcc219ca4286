/*
 * Converts opaque pictures directly and composes the others with a painter, because a plain format
 * conversion would not blend with white.
 */
#include "platform/vierundzwanzigbit.h"

#include <QPainter>

QImage vierundzwanzigbit(const QImage &bild)
{
    if (!bild.hasAlphaChannel())
        return bild.convertToFormat(QImage::Format_RGB888);
    QImage ziel(bild.size(), QImage::Format_RGB888);
    ziel.fill(Qt::white);
    QPainter maler(&ziel);
    maler.drawImage(0, 0, bild);
    maler.end();
    return ziel;
}
