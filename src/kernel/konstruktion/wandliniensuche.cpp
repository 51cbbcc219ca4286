/*
 * Both public searches run the same template walk and differ only in how the next position is
 * produced: counting up through the drawing or stepping through a candidate list. For each of the
 * three probes the walk keeps the best distance so far, and a probe whose value has reached 0 is
 * closed to later lines. The limits are derived from wandtoleranz on each call, so the thickness
 * must be set before searching, and a candidate list must be built with that same thickness.
 */
#include "kernel/konstruktion/wandliniensuche.h"

#include <algorithm>
#include <cmath>

#include "kernel/speicher/attributzugriff.h"
#include "kernel/konstruktion/geometrie.h"
#include "kernel/speicher/objektspeicher.h"
#include "platform/zustandsanmeldung.h"

TWandliniensuche wandliniensuche;
static const Zustandsanmeldung wandliniensucheanmeldung(wandliniensuche);

namespace {

// A value that is no number fails both comparisons and so counts as out of range.
bool imbereich(double wert) { return wert >= -wandkoordinatengrenze && wert <= wandkoordinatengrenze; }

} // namespace

bool punktevergleichen(double x1, double y1, double x2, double y2)
{
    if (!imbereich(x1) || !imbereich(y1) || !imbereich(x2) || !imbereich(y2))
        return false;
    // A thickness of 24 gives a limit of 2.4 per axis. With thickness 0 the strict comparison
    // makes even identical points unequal.
    const double grenze = wandliniensuche.wandtoleranz / 10.0;
    return std::fabs(x1 - x2) < grenze && std::fabs(y1 - y2) < grenze;
}

namespace {

// The walk of both forms: naechste(i) gives the position after i (0 ends).
template <class Naechste>
void linienwalk(Naechste naechste, int32_t erste, uint8_t planteil, const int32_t (&ausgenommen)[6], const double (&px)[3],
                const double (&py)[3], int32_t *const (&antwort)[3])
{
    const TObjektspeicher &s = speicher;
    double beste[3] = {2.0, 2.0, 2.0};
    for (int32_t *a : antwort)
        *a = 0;
    // At a thickness of 3 this limit is 1.0; above 6 the starting value 2.0 in beste is the
    // tighter one.
    const double grenze = wandliniensuche.wandtoleranz / 3.0;
    const uint8_t *typ = s.objekttyp.data();

    for (int32_t i = erste; i != 0; i = naechste(i)) {
        if (!(beste[0] > 0 || beste[1] > 0 || beste[2] > 0))
            break;
        // Must come before typ[i] is read; a candidate outside the drawing is skipped without
        // ending the walk.
        if (i < 1 || i > s.objektanzahl)
            continue;
        if (typ[i] != 11 || !eintraglebt(i) || planteillesen(i) != planteil)
            continue;
        if (std::find(std::begin(ausgenommen), std::end(ausgenommen), i) != std::end(ausgenommen))
            continue;
        const tliniendaten *linie = recordansehen<tliniendaten>(i);
        if (!linie)
            continue;
        const double xmin = std::min(linie->x1, linie->x2) - 1.0;
        const double xmax = std::max(linie->x1, linie->x2) + 1.0;
        const double ymin = std::min(linie->y1, linie->y2) - 1.0;
        const double ymax = std::max(linie->y1, linie->y2) + 1.0;
        for (int k = 0; k < 3; ++k) {
            if (!(beste[k] > 0))
                continue;
            // Tested before the foot, so an end-point match replaces a nearer-foot answer from an
            // earlier line while the probe is still open.
            if (punktevergleichen(px[k], py[k], linie->x1, linie->y1)
                || punktevergleichen(px[k], py[k], linie->x2, linie->y2)) {
                *antwort[k] = i;
                beste[k] = 0;
                continue;
            }
            Punkt f;
            // The foot may lie beyond the line's ends, hence the box test. With thickness 24 and a
            // line from (0,0) to (100,0), probe (50,1.5) answers with d = 1.5, while (103,1)
            // misses the end point by 3 and its foot (103,0) lies past xmax = 101.
            lotfusspunktberechnen({linie->x1, linie->y1}, {linie->x2, linie->y2}, {px[k], py[k]}, f);
            // Comparisons are written so that a value that is no number fails them.
            if (!(f.x >= xmin && f.x <= xmax && f.y >= ymin && f.y <= ymax))
                continue;
            const double d = std::hypot(px[k] - f.x, py[k] - f.y);
            // The strict comparison keeps the earlier line when two are equally near.
            if (d < beste[k] && d <= grenze) {
                *antwort[k] = i;
                beste[k] = d;
            }
        }
    }
}

} // namespace

void wandliniensuchen(uint8_t planteil, int32_t ausgenommen1, int32_t ausgenommen2, int32_t ausgenommen3,
                      int32_t ausgenommen4, int32_t ausgenommen5, int32_t ausgenommen6, double p1x, double p1y,
                      double p2x, double p2y, double p3x, double p3y, int32_t &antwort1, int32_t &antwort2,
                      int32_t &antwort3)
{
    const int32_t ende = speicher.objektanzahl;
    if (ende < 1)
        return;
    linienwalk([ende](int32_t i) { return i < ende ? i + 1 : 0; }, 1, planteil,
               {ausgenommen1, ausgenommen2, ausgenommen3, ausgenommen4, ausgenommen5, ausgenommen6},
               {p1x, p2x, p3x}, {p1y, p2y, p3y}, {&antwort1, &antwort2, &antwort3});
}

void wandliniensuchen(std::span<const int32_t> kandidaten, uint8_t planteil, int32_t ausgenommen1,
                      int32_t ausgenommen2, int32_t ausgenommen3, int32_t ausgenommen4, int32_t ausgenommen5,
                      int32_t ausgenommen6, double p1x, double p1y, double p2x, double p2y, double p3x, double p3y,
                      int32_t &antwort1, int32_t &antwort2, int32_t &antwort3)
{
    if (speicher.objektanzahl < 1)
        return;
    std::size_t k = 0;
    // Ignores the position passed in and advances k instead; a 0 in the list would end the walk
    // early.
    auto naechste = [&](int32_t) { return ++k < kandidaten.size() ? kandidaten[k] : 0; };
    linienwalk(naechste, kandidaten.empty() ? 0 : kandidaten[0], planteil,
               {ausgenommen1, ausgenommen2, ausgenommen3, ausgenommen4, ausgenommen5, ausgenommen6},
               {p1x, p2x, p3x}, {p1y, p2y, p3y}, {&antwort1, &antwort2, &antwort3});
}

double wandliniensuchweite()
{
    // Thickness 24 gives max(2.4, 3.0) = 3.0; above 30 the end-point tenth takes over, so 40 gives
    // 4.0.
    const double t = wandliniensuche.wandtoleranz;
    // An end point within a tenth of the thickness, or a perpendicular foot
    // within the box widened by 1.0 and at most a third of it (below 2.0).
    return std::max(t / 10.0, 1.0 + std::min(t / 3.0, 2.0));
}
