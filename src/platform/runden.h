// Rounding as the drawing model expects it: Round gives the nearest integer
// with halves going to the even neighbour; Trunc cuts towards zero.
#pragma once

#include <cmath>
#include <cstdint>

inline int64_t runden(double wert)
{
    return static_cast<int64_t>(std::nearbyint(wert)); // default FE_TONEAREST: halves to even
}

inline int64_t abschneiden(double wert)
{
    return static_cast<int64_t>(std::trunc(wert));
}

// A coordinate as a canvas pixel: rounded with halves to even and held within
// +-1e9 so that the integer cannot overflow; not-a-number gives 0.
inline int32_t pixelrunden(double wert)
{
    if (!(wert == wert))
        return 0;
    return static_cast<int32_t>(runden(wert < -1.0e9 ? -1.0e9 : (wert > 1.0e9 ? 1.0e9 : wert)));
}
