// The entries of the pen lists: "Haarlinie", then the pens 1..24 with their
// widths, as the main window's pen box and the dialogs show them.
#pragma once

#include <QString>

#include "kernel/speicher/global.h"
#include "platform/zahlen.h"

constexpr int stiftlisteneintraege = 25;

// "Stift", the number, three blanks, the width with the program's decimal
// separator and " mm"; pen 0 is "Haarlinie". Every pen byte 0..255 has one.
inline QString stiftlisteneintrag(int n)
{
    if (n <= 0 || n > 255)
        return QStringLiteral("Haarlinie");
    return QStringLiteral("Stift %1   %2 mm").arg(n).arg(zahlzutext(global.stiftbreiten[n]));
}
