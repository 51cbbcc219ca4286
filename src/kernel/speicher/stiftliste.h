// The entries of the pen lists: "Haarlinie", then the pens 1..24 with their
// widths, as the main window's pen box and the dialogs show them.
#pragma once

#include <QLocale>
#include <QString>

#include "kernel/speicher/global.h"

constexpr int stiftlisteneintraege = 25;

inline QString stiftlisteneintrag(int n)
{
    if (n <= 0)
        return QStringLiteral("Haarlinie");
    return QStringLiteral("Stift %1   %2 mm").arg(n).arg(QLocale().toString(global.stiftbreiten[n]));
}
