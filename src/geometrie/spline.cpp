/*
 * Turns a list of values into cubic segments and evaluates them by Horner's scheme.
 * splineberechnen first solves for the quadratic coefficients and derives the cubic and linear
 * ones from them. splinewertberechnen reads the resulting flat list, so both must agree on four
 * entries per segment and on u counted from the segment's right end.
 */
#include "geometrie/spline.h"

#include <algorithm>
#include <cmath>
#include <cstdint>

void splineberechnen(const std::vector<long double> &werte, std::vector<long double> &koeffizienten)
{
    int32_t n = static_cast<int32_t>(werte.size()) - 1;
    if (n < 2)
        n = 2;
    // Fewer than three values: the missing ones repeat the last (0 when none).
    auto y = [&werte](int32_t i) -> long double {
        if (werte.empty())
            return 0;
        return werte[static_cast<size_t>(std::min<int32_t>(i, static_cast<int32_t>(werte.size()) - 1))];
    };
    const auto un = static_cast<size_t>(n);
    // Right-hand sides, forward-sweep values and factors of the tridiagonal
    // system (4 on the diagonal, 1 beside it) for the half curvatures c.
    std::vector<long double> a(un, 0.0L), b(un, 0.0L), c(un, 0.0L);
    if (n > 2) {
        // Row i is the equation of inner knot i + 1. Example: values 0, 1, 0, 0 give the
        // right-hand sides -6 and 3, and the two sweeps solve them to b = -1.8 and 1.2.
        for (int32_t i = 0; i <= n - 2; ++i)
            a[i] = 3 * (y(i) - 2 * y(i + 1) + y(i + 2));
    }
    // The pivot m goes from 4 to 3.75 and stays above 3, so no division meets zero.
    long double m = 4;
    b[0] = a[0] / m;
    for (int32_t i = 1; i <= n - 2; ++i) {
        c[i] = 1 / m;
        m = 4 - c[i];
        b[i] = (a[i] - b[i - 1]) / m;
    }
    for (int32_t i = n - 3; i >= 0; --i)
        b[i] = b[i] - c[i + 1] * b[i + 1];

    // The output must not be the same list as werte, because y still reads the values after this.
    koeffizienten.assign(4 * un, 0.0L);
    auto ka = [&](int32_t i) -> long double & { return koeffizienten[4 * static_cast<size_t>(i)]; };
    auto kb = [&](int32_t i) -> long double & { return koeffizienten[4 * static_cast<size_t>(i) + 1]; };
    auto kc = [&](int32_t i) -> long double & { return koeffizienten[4 * static_cast<size_t>(i) + 2]; };
    auto kd = [&](int32_t i) -> long double & { return koeffizienten[4 * static_cast<size_t>(i) + 3]; };
    for (int32_t i = 0; i <= n - 1; ++i)
        ka(i) = y(i + 1);
    for (int32_t i = 0; i <= n - 2; ++i)
        kc(i) = b[i];
    kc(n - 1) = 0;
    kd(0) = kc(0) / 3;
    // At u = -1 the half curvature c - 3 d must equal the c of the segment before.
    for (int32_t i = 1; i <= n - 1; ++i)
        kd(i) = (kc(i) - kc(i - 1)) / 3;
    kb(0) = 2.0L / 3.0L * kc(0) + (y(1) - y(0));
    if (n > 2) {
        for (int32_t i = 1; i <= n - 1; ++i)
            kb(i) = (2 * kc(i) + kc(i - 1)) / 3 + (y(i + 1) - y(i));
    } else {
        kb(1) = 0;
    }
}

long double splinewertberechnen(const std::vector<long double> &koeffizienten, long double t)
{
    const auto segmente = static_cast<int64_t>(koeffizienten.size() / 4);
    if (segmente == 0)
        return 0;
    // The segment of t; a t outside 0 <= t < n takes the nearest segment
    // rather than reading beyond the coefficients.
    int64_t i = 0;
    // Skips NaN, which has no integer value; i stays 0 and the result becomes NaN through u.
    if (t == t)
        i = static_cast<int64_t>(std::clamp<long double>(std::trunc(t), 0, static_cast<long double>(segmente - 1)));
    // Only i is limited, not t, so a t outside extends the end segment's cubic. Example: t = 2.25
    // gives i = 2 and u = -0.75.
    const long double u = t - i - 1;
    const auto basis = 4 * static_cast<size_t>(i);
    const long double a = koeffizienten[basis], b = koeffizienten[basis + 1], c = koeffizienten[basis + 2],
                      d = koeffizienten[basis + 3];
    return ((d * u + c) * u + b) * u + a;
}
