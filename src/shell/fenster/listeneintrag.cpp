/*
 * Cuts longer names to 13 characters, keeping both ends readable.
 */
#include "shell/fenster/listeneintrag.h"

QString listeneintragkurz(const QString &name)
{
    if (name.size() < 14)
        return name;
    return name.left(6) + QStringLiteral("..") + name.right(5);
}
