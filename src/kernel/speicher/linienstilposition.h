// The positions of the main window's line-style lists and the style numbers
// they stand for. Kept in the kernel so that the shell, the dialogs and the
// style tables share one rule.
#pragma once

#include <algorithm>
#include <cstdint>

// Style number of a position p of the full style list: p + 1 for p below 31,
// p + 40 for 31..79, 41 for 80, 42 for 81, p + 38 from 82 on; 0 for a
// negative position (no item chosen).
constexpr int16_t listenpositionzulinienstil(int position)
{
    if (position < 0)
        return 0;
    if (position < 31)
        return static_cast<int16_t>(position + 1);
    if (position < 80)
        return static_cast<int16_t>(position + 40);
    if (position == 80)
        return 41;
    if (position == 81)
        return 42;
    return static_cast<int16_t>(std::min(position + 38, 32767));
}

// The inverse: s - 1 below 32, s + 39 for 41 and 42, s - 40 for 32..119,
// s - 38 from 120 on; -1 for styles below 1.
constexpr int linienstilzulistenposition(int16_t stil)
{
    if (stil < 1)
        return -1;
    if (stil < 32)
        return stil - 1;
    if (stil == 41 || stil == 42)
        return stil + 39;
    if (stil < 120)
        return stil - 40;
    return stil - 38;
}
