// Rounding as the drawing model expects it: Round gives the nearest integer
// with halves going to the even neighbour; Trunc cuts towards zero.
#pragma once

#include <cmath>
#include <cstdint>
#include <limits>
#if defined(__x86_64__)
#include <emmintrin.h>
#endif

// An integral value as a 64-bit integer: held within the integer range (the
// conversion of a value beyond it, or of an infinity, would be undefined);
// not-a-number gives 0.
inline int64_t ganzzahlbegrenzen(double ganz)
{
    constexpr double grenze = 9223372036854775808.0; // 2^63
    if (!(ganz == ganz))
        return 0;
    if (ganz >= grenze)
        return std::numeric_limits<int64_t>::max();
    if (ganz < -grenze)
        return std::numeric_limits<int64_t>::min();
    return static_cast<int64_t>(ganz);
}

inline int64_t runden(double wert)
{
#if defined(__x86_64__)
    // Within the integer range the conversion instruction rounds by the
    // current mode as nearbyint does (by default to nearest, halves to even),
    // without the library call.
    if (std::fabs(wert) < 9223372036854775808.0) // 2^63
        return _mm_cvtsd_si64(_mm_set_sd(wert));
#endif
    return ganzzahlbegrenzen(std::nearbyint(wert)); // default FE_TONEAREST: halves to even
}

inline int64_t abschneiden(double wert)
{
    return ganzzahlbegrenzen(std::trunc(wert));
}

// A coordinate as a canvas pixel: rounded with halves to even and held within
// +-1e9 so that the integer cannot overflow; not-a-number gives 0.
inline int32_t pixelrunden(double wert)
{
    return static_cast<int32_t>(runden(wert < -1.0e9 ? -1.0e9 : (wert > 1.0e9 ? 1.0e9 : wert)));
}
