// The entries of the pen lists: "Haarlinie", then the pens 1..24 with their
// widths, as the main window's pen box and the dialogs show them.
#pragma once

#include <cmath>
#include <cstdint>
#include <QString>
#include <cmath>
#include <cstdint>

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

// The pen 1..24 of this drawing whose width is nearest to a line width in
// millimetres (the lower pen on a tie); 0 for width 0.
inline uint8_t stiftnummersuchen(double breite)
{
    if (breite == 0.0)
        return 0;
    uint8_t stift = 1;
    double abstand = 10000.0;
    // Strictly smaller: a tie goes to the lower pen.
    for (int k = 1; k <= 24; ++k) {
        const double d = std::fabs(global.stiftbreiten[k] - breite);
        if (d < abstand) {
            stift = uint8_t(k);
            abstand = d;
        }
    }
    return stift;
}
