/*
 * The three routines forward to overloads working on one shared bspline, so the steps for one
 * parameter value must finish before another curve's begin.
 */
#include "kernel/konstruktion/bspline.h"

#include "kernel/speicher/objektspeicher.h"
#include "platform/zustandsanmeldung.h"

TBspline bspline;
static const Zustandsanmeldung bsplineanmeldung(bspline);

void knotenvektorerzeugen(int32_t n, int32_t k, long double t)
{
    knotenvektorerzeugen(bspline, n, k, t);
}

void basisfunktionenberechnen(int32_t n, int32_t k, double t)
{
    basisfunktionenberechnen(bspline, n, k, t);
}

void splinepunktberechnen(int32_t n, int32_t k, double &x, double &y, double t)
{
    // Control point j sits at position j + 1 of the point buffer.
    const Punkt p = splinepunktberechnen(bspline, &speicher.punktex[1], &speicher.punktey[1],
                                         static_cast<int32_t>(speicher.punktex.obergrenze()), n, k, t);
    // Assigned only after the evaluation, so x and y may themselves be point buffer elements.
    x = p.x, y = p.y;
}
