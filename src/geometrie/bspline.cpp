/*
 * Evaluates one curve point in three steps that share a TBspline: the knot window around t, the
 * basis values on it, then the weighted sum of control points. All steps derive the same index
 * offset from the integer part of t, so they must be given the same t, n and k. The buffers only
 * grow, so one TBspline can serve many evaluations.
 */
#include "geometrie/bspline.h"

#include <algorithm>
#include <cmath>

namespace {

// The integer part of t, truncated towards zero; kept within int32 so that a
// wild parameter cannot overflow the index arithmetic.
int32_t ganzzahlteil(long double t)
{
    if (!(t == t))
        return 0;
    const long double g = std::trunc(t);
    if (g > 1e9L)
        return 1000000000;
    if (g < -1e9L)
        return -1000000000;
    return static_cast<int32_t>(g);
}

} // namespace

void knotenvektorerzeugen(TBspline &bspline, int32_t n, int32_t k, long double t)
{
    if (k < 1)
        return;
    auto &u = bspline.knotenfenster;
    if (static_cast<int32_t>(u.size()) < 2 * k)
        u.resize(static_cast<size_t>(2 * k));
    const int32_t i = ganzzahlteil(t);
    // Past this index the knot value stops rising, which repeats the end knot. For n = 5, k = 3, t
    // = 2.5 the window is 0, 1, 2, 3, 4, 4.
    const int32_t grenze = std::min(2 * k, n - i);
    int32_t start = (t - k + 1 > 1) ? i - k + 1 : 1;
    for (int32_t j = 0; j <= 2 * k - 1; ++j) {
        if (j < k - i) {
            u[j] = 0;
        } else {
            u[j] = start;
            if (j <= grenze)
                ++start;
        }
    }
}

void basisfunktionenberechnen(TBspline &bspline, int32_t n, int32_t k, double t)
{
    if (k < 1)
        return;
    auto &nb = bspline.basisfunktionswerte;
    if (static_cast<int32_t>(nb.size()) < k + 1)
        nb.resize(static_cast<size_t>(k + 1));
    if (static_cast<int32_t>(bspline.knotenfenster.size()) < 2 * k)
        bspline.knotenfenster.resize(static_cast<size_t>(2 * k));
    const auto &u = bspline.knotenfenster;
    const int32_t i = ganzzahlteil(t);
    int32_t m = std::min(k - 1, n - i);
    std::fill(nb.begin(), nb.begin() + k + 1, 0.0L);
    // Beyond the end of the parameter range no knot span holds t: every basis
    // value stays 0 instead of writing before the array.
    if (m < 0)
        return;
    // The order 1 start: t lies between u(k - 1) and u(k). At the end of the range the last
    // non-empty span lies further left, hence the smaller m.
    nb[m] = 1;
    const long double tt = t;
    for (int32_t d = 2; d <= k; ++d) {
        if (m > 0)
            --m;
        // Works in place, so j must ascend: N(j) needs the lower-order value of N(j + 1). With the
        // window 0, 1, 2, 3, 4, 4 and t = 2.5, the values become 0.5, 0.5 and then 0.125, 0.75,
        // 0.125.
        for (int32_t j = m; j <= k - 2; ++j) {
            const long double nenner1 = static_cast<long double>(u[j + d - 1]) - u[j];
            nb[j] = nenner1 != 0 ? nb[j] * (tt - u[j]) / nenner1 : 0.0L;
            if (u[j + d] != u[j + 1])
                nb[j] += nb[j + 1] * (u[j + d] - tt) / (static_cast<long double>(u[j + d]) - u[j + 1]);
        }
        const long double nenner2 = static_cast<long double>(u[k + d - 2]) - u[k - 1];
        // The last value has no right-hand term, because N(k) stays 0.
        nb[k - 1] = nenner2 != 0 ? nb[k - 1] * (tt - u[k - 1]) / nenner2 : 0.0L;
    }
}

Punkt splinepunktberechnen(const TBspline &bspline, const double *px, const double *py, int32_t punktanzahl,
                           int32_t n, int32_t k, double t)
{
    const int32_t i = ganzzahlteil(t);
    const int32_t letzter = std::min(n, i + k - 1);
    const auto &nb = bspline.basisfunktionswerte;
    double x = 0;
    double y = 0;
    // Only control points that exist take part.
    const int32_t erster = std::max(i, 0);
    for (int32_t j = erster; j <= letzter && j < punktanzahl; ++j) {
        const int32_t b = j - i;
        if (b < 0 || b >= static_cast<int32_t>(nb.size()))
            continue;
        x = static_cast<double>(x + nb[b] * px[j]);
        y = static_cast<double>(y + nb[b] * py[j]);
    }
    return {x, y};
}
