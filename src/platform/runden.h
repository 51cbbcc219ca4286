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
