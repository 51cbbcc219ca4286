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

bool imbereich(double wert) { return wert >= -wandkoordinatengrenze && wert <= wandkoordinatengrenze; }

} // namespace

bool punktevergleichen(double x1, double y1, double x2, double y2)
{
    if (!imbereich(x1) || !imbereich(y1) || !imbereich(x2) || !imbereich(y2))
        return false;
    const double grenze = wandliniensuche.wandtoleranz / 10.0;
    return std::fabs(x1 - x2) < grenze && std::fabs(y1 - y2) < grenze;
}

void wandliniensuchen(uint8_t planteil, int32_t ausgenommen1, int32_t ausgenommen2, int32_t ausgenommen3,
                      int32_t ausgenommen4, int32_t ausgenommen5, int32_t ausgenommen6, double p1x, double p1y,
                      double p2x, double p2y, double p3x, double p3y, int32_t &antwort1, int32_t &antwort2,
                      int32_t &antwort3)
{
    const TObjektspeicher &s = speicher;
    if (s.objektanzahl < 1)
        return;
    const double px[3] = {p1x, p2x, p3x};
    const double py[3] = {p1y, p2y, p3y};
    int32_t *antwort[3] = {&antwort1, &antwort2, &antwort3};
    double beste[3] = {2.0, 2.0, 2.0};
    for (int32_t *a : antwort)
        *a = 0;
    const int32_t ausgenommen[6] = {ausgenommen1, ausgenommen2, ausgenommen3,
                                    ausgenommen4, ausgenommen5, ausgenommen6};
    const double grenze = wandliniensuche.wandtoleranz / 3.0;
    const uint8_t *typ = s.objekttyp.data();

    for (int32_t i = 1; i <= s.objektanzahl; ++i) {
        if (!(beste[0] > 0 || beste[1] > 0 || beste[2] > 0))
            break;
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
            if (punktevergleichen(px[k], py[k], linie->x1, linie->y1)
                || punktevergleichen(px[k], py[k], linie->x2, linie->y2)) {
                *antwort[k] = i;
                beste[k] = 0;
                continue;
            }
            Punkt f;
            lotfusspunktberechnen({linie->x1, linie->y1}, {linie->x2, linie->y2}, {px[k], py[k]}, f);
            // Comparisons are written so that a value that is no number fails them.
            if (!(f.x >= xmin && f.x <= xmax && f.y >= ymin && f.y <= ymax))
                continue;
            const double d = std::hypot(px[k] - f.x, py[k] - f.y);
            if (d < beste[k] && d <= grenze) {
                *antwort[k] = i;
                beste[k] = d;
            }
        }
    }
}
