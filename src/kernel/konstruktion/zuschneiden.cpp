#include "kernel/konstruktion/zuschneiden.h"

#include <algorithm>
#include <vector>

#include "kernel/speicher/objektspeicher.h"
#include "platform/zustandsanmeldung.h"

namespace {

constexpr int32_t punktgrenze = static_cast<int32_t>(decltype(speicher.punktex)::obergrenze());

// Working list of the polygon clipper, kept between calls so that the hatch
// painter's many small clips do not allocate.
struct TZuschnittliste
{
    std::vector<double> x;
    std::vector<double> y;
};
TZuschnittliste zuschnittliste;
static const Zustandsanmeldung zuschnittlisteanmeldung(zuschnittliste);

} // namespace

bool polygonzuschneiden(int32_t n, int32_t &anzahl, double xmin, double ymin, double xmax, double ymax)
{
    n = std::min(n, punktgrenze);
    auto &px = speicher.punktex;
    auto &py = speicher.punktey;
    std::vector<double> &lx = zuschnittliste.x;
    std::vector<double> &ly = zuschnittliste.y;
    // The result and its closing repeat must fit points 1..punktgrenze.
    const std::size_t hoechstens = static_cast<std::size_t>(punktgrenze - 1);
    const bool passt = vieleckzuschneiden(&px[1], &py[1], n, {xmin, ymin, xmax, ymax}, hoechstens, lx, ly);
    if (!passt) {
        anzahl = 0;
        speicher.punktanzahl = 1;
        return false;
    }
    const int32_t k = static_cast<int32_t>(lx.size());
    for (int32_t i = 0; i < k; ++i) {
        px[i + 1] = lx[static_cast<std::size_t>(i)];
        py[i + 1] = ly[static_cast<std::size_t>(i)];
    }
    px[k + 1] = px[1];
    py[k + 1] = py[1];
    speicher.punktanzahl = k + 1;
    anzahl = k;
    return true;
}
