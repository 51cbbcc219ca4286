#include "render/schraffurraster.h"

#include <algorithm>
#include <cmath>
#include <numeric>

#include "geometrie/winkel.h"
#include "kernel/auswahl/darstellbarkeit.h"
#include "kernel/speicher/global.h"
#include "kernel/speicher/objektspeicher.h"
#include "platform/runden.h"
#include "platform/zustandsanmeldung.h"
#include "render/bildaufbau.h"
#include "render/linienmaler.h"
#include "styles/schraffurmuster.h"

TSchraffurraster schraffurraster;
static const Zustandsanmeldung schraffurrasteranmeldung(schraffurraster);

namespace {

constexpr double parallelgrenze = 1.05e-15;
constexpr uint32_t schraffurgrau = 0xC0C0C0;

// One crossing of a line with an edge; the edge number orders equal keys.
struct Schnitt
{
    uint32_t kante;
    double x;
    double y;
};

// An edge and the range of line numbers it may cross.
struct Kantenbereich
{
    int64_t erste;
    int64_t letzte;
    uint32_t kante;
};

// The colour of a segment: the pen's colour when pens are not shown in their
// own colours and no selection tints, except for the grey of hidden hatches.
uint32_t segmentfarbe(int stift, uint32_t farbe)
{
    if (global.stiftfarbenanzeigen != 0 || farbe == schraffurgrau)
        return farbe;
    if (speicher.auswahlvorhanden != 0 && global.markierungsfarbe != 3)
        return farbe;
    // Pens beyond the colour table take pen 0's colour.
    const int index = stift >= 0 && stift <= static_cast<int>(decltype(global.stiftfarben)::obergrenze()) ? stift : 0;
    return global.stiftfarben[index];
}

void segmentzeichnen(Leinwand &leinwand, int8_t stift, const Schnitt &a, const Schnitt &b, int16_t stil,
                     uint32_t farbe)
{
    const int8_t pen = linienmaler.schraffurvorschau == 1 ? int8_t(0) : stift;
    linieausgeben(leinwand, pen, pixelrunden(a.x), pixelrunden(a.y), pixelrunden(b.x), pixelrunden(b.y), stil,
                  segmentfarbe(pen, farbe));
}

} // namespace

int64_t schraffurstueckgrenze = schraffurstueckvorgabe;

void schnittpunktesortieren(std::span<double> schluessel, std::span<double> partner)
{
    const std::size_t n = std::min(schluessel.size(), partner.size());
    std::vector<std::size_t> ordnung(n);
    std::iota(ordnung.begin(), ordnung.end(), std::size_t(0));
    std::stable_sort(ordnung.begin(), ordnung.end(),
                     [&](std::size_t a, std::size_t b) { return schluessel[a] < schluessel[b]; });
    std::vector<double> k(n), p(n);
    for (std::size_t i = 0; i < n; ++i) {
        k[i] = schluessel[ordnung[i]];
        p[i] = partner[ordnung[i]];
    }
    std::copy(k.begin(), k.end(), schluessel.begin());
    std::copy(p.begin(), p.end(), partner.begin());
}

namespace {

// A 64-bit line number from a real one that may lie far outside its range.
int64_t liniennummer(double wert)
{
    constexpr double grenze = 4.0e18;
    return static_cast<int64_t>(std::clamp(wert, -grenze, grenze));
}

// The walk shared by the canvas and the export: the lines d = versatz + k ·
// periode (k from kvon to kbis) across the normal (nx, ny), counted from the
// anchor (kx, ky), cut with the polygon's edges; each inside piece goes to
// stueck(a, b). An edge is looked at only for the lines it may cross.
template <class Stueck>
void linienlaufen(const std::vector<double> &vx, const std::vector<double> &vy, double richtung, double nx,
                  double ny, double kx, double ky, double periode, double versatz, int64_t kvon, int64_t kbis,
                  Stueck &&stueck)
{
    const std::size_t punkte = std::min(vx.size(), vy.size());
    // The lines each edge may cross, sorted by the first.
    std::vector<Kantenbereich> kanten;
    kanten.reserve(punkte - 1);
    for (std::size_t i = 0; i + 1 < punkte; ++i) {
        const double e = (vx[i + 1] - vx[i]) * nx + (vy[i + 1] - vy[i]) * ny;
        if (!(std::fabs(e) > parallelgrenze))
            continue;
        const double p0 = (vx[i] - kx) * nx + (vy[i] - ky) * ny;
        const double p1 = (vx[i + 1] - kx) * nx + (vy[i + 1] - ky) * ny;
        const double a = (std::min(p0, p1) - versatz) / periode - 1.0;
        const double b = (std::max(p0, p1) - versatz) / periode + 1.0;
        if (!(b >= static_cast<double>(kvon)) || !(a <= static_cast<double>(kbis)))
            continue;
        kanten.push_back({std::max<int64_t>(kvon, liniennummer(std::floor(a))),
                          std::min<int64_t>(kbis, liniennummer(std::ceil(b))), static_cast<uint32_t>(i)});
    }
    if (kanten.empty())
        return;
    std::sort(kanten.begin(), kanten.end(),
              [](const Kantenbereich &a, const Kantenbereich &b) { return a.erste < b.erste; });
    int64_t letzte = kvon;
    for (const Kantenbereich &b : kanten)
        letzte = std::max(letzte, b.letzte);

    // Ordered by y for steep lines, else by x.
    const double a180 = std::fmod(std::fmod(richtung, 180.0) + 180.0, 180.0);
    const bool nachy = a180 > 45.0 && a180 < 135.0;

    std::vector<Kantenbereich> aktiv;
    std::vector<Schnitt> schnitte;
    std::size_t naechste = 0;
    for (int64_t k = kanten.front().erste; k <= letzte;) {
        while (naechste < kanten.size() && kanten[naechste].erste <= k)
            aktiv.push_back(kanten[naechste++]);
        std::erase_if(aktiv, [&](const Kantenbereich &b) { return b.letzte < k; });
        if (aktiv.empty()) {
            if (naechste >= kanten.size())
                break;
            k = kanten[naechste].erste;
            continue;
        }
        const double d = versatz + static_cast<double>(k) * periode;
        const double qx = kx + d * nx, qy = ky + d * ny;
        schnitte.clear();
        for (const Kantenbereich &b : aktiv) {
            const std::size_t i = b.kante;
            const double dx = vx[i + 1] - vx[i], dy = vy[i + 1] - vy[i];
            const double e = dx * nx + dy * ny;
            const double u = ((qx - vx[i]) * nx + (qy - vy[i]) * ny) / e;
            if (u >= 0.0 && u < 1.0)
                schnitte.push_back({b.kante, vx[i] + u * dx, vy[i] + u * dy});
        }
        // Crossings come in edge order; more than two are put in order along the line.
        std::sort(schnitte.begin(), schnitte.end(),
                  [](const Schnitt &a, const Schnitt &b) { return a.kante < b.kante; });
        if (schnitte.size() > 2)
            std::stable_sort(schnitte.begin(), schnitte.end(), [nachy](const Schnitt &a, const Schnitt &b) {
                return nachy ? a.y < b.y : a.x < b.x;
            });
        // Pairs inside; an odd last crossing is dropped.
        for (std::size_t j = 0; j + 1 < schnitte.size(); j += 2)
            stueck(schnitte[j], schnitte[j + 1]);
        ++k;
    }
}

// The direction taken within one turn and the normal of its lines.
void linienormale(double &richtung, double &c, double &sn, double &nx, double &ny)
{
    richtung = std::fmod(richtung, 360.0);
    kosinussinus(360.0 - richtung, c, sn);
    nx = -sn;
    ny = c;
}

// Every active line of the pattern's families: its direction, its period and
// offset at the scale 1:massstab (before any zoom), its pen and style.
template <class Linie> void musterlinienlaufen(const TMBSchraffur &muster, double massstab, Linie &&linie)
{
    for (int f = 1; f <= schraffurfamilienanzahl; ++f) {
        // The hatch editor's preview with "Muster kombiniert darstellen" off
        // draws only the family of its current tab.
        if (schraffurraster.nurfamilie != 0 && schraffurraster.nurfamilie != f)
            continue;
        const Schraffurfamilie &familie = muster.muster[f];
        double p = 0.0;
        for (int l = 1; l <= schraffurlinienanzahl; ++l)
            if (familie.linien[l].aktiv != 0)
                p += familie.linien[l].abstand;
        if (muster.masstab == 1)
            p /= massstab;
        if (!(p > 0.0) || !std::isfinite(p))
            continue;
        double o = 0.0;
        for (int l = 1; l <= schraffurlinienanzahl; ++l) {
            const Schraffurlinie &zeile = familie.linien[l];
            if (zeile.aktiv != 1)
                continue;
            o += zeile.abstand;
            const double versatz = muster.masstab == 1 ? o / massstab : o;
            // Pens beyond the signed pen range are drawn as pen 0.
            const int8_t stift = zeile.stiftdicke <= 127 ? static_cast<int8_t>(zeile.stiftdicke) : int8_t(0);
            linie(static_cast<double>(familie.richtung), p, versatz, stift, static_cast<int16_t>(zeile.art + 1));
        }
    }
}

} // namespace

void schraffurlinienerzeugen(Leinwand &leinwand, int8_t stift, double richtung, double periode, double versatz,
                             int16_t stil, uint32_t farbe)
{
    const std::vector<double> &vx = schraffurraster.x;
    const std::vector<double> &vy = schraffurraster.y;
    const std::size_t punkte = std::min(vx.size(), vy.size());
    if (punkte < 2 || !(periode > 0.0) || !std::isfinite(periode) || !std::isfinite(versatz) ||
        !std::isfinite(richtung))
        return;
    double c = 0.0, sn = 0.0, nx = 0.0, ny = 0.0;
    linienormale(richtung, c, sn, nx, ny);

    // The output area's corners across the lines; a band of a taller target
    // counts its rows from the target's top, so that the lines run on across
    // the bands' seams.
    const double w = darstellbarkeit.bildbreite, h = darstellbarkeit.bildhoehe;
    const double o = darstellbarkeit.bildoben;
    const double eckex[4] = {0.0, w, w, 0.0};
    const double eckey[4] = {o, o, o + h, o + h};
    int kmin = 0;
    double kminwert = 0.0, kmaxwert = 0.0;
    for (int i = 0; i < 4; ++i) {
        const double wert = c * eckey[i] - sn * eckex[i];
        if (i == 0 || wert < kminwert) {
            kminwert = wert;
            kmin = i;
        }
        if (i == 0 || wert > kmaxwert)
            kmaxwert = wert;
    }
    const double l = kmaxwert - kminwert;
    const double grenze = l - periode / 2.0;
    // Lines k = 0 .. letzte: the first always, the others while d < grenze.
    const double spanne = (grenze - versatz) / periode;
    if (spanne > 4.0 * (l + 2.0) + 16.0)
        return; // a period under a quarter pixel
    const int64_t letzte = spanne > 0.0 ? std::max<int64_t>(0, static_cast<int64_t>(std::ceil(spanne)) - 1) : 0;
    linienlaufen(vx, vy, richtung, nx, ny, eckex[kmin], eckey[kmin], periode, versatz, 0, letzte,
                 [&](const Schnitt &a, const Schnitt &b) { segmentzeichnen(leinwand, stift, a, b, stil, farbe); });
}

void schraffurstueckeberechnen(const TMBSchraffur &muster, std::span<const double> x, std::span<const double> y,
                               double massstab, const std::function<void(const Schraffurstueck &)> &stueck)
{
    const std::size_t n = std::min(x.size(), y.size());
    if (n < 3)
        return;
    if (!(massstab > 0.0) || !std::isfinite(massstab))
        massstab = 1.0;
    const std::vector<double> vx(x.begin(), x.begin() + static_cast<std::ptrdiff_t>(n));
    const std::vector<double> vy(y.begin(), y.begin() + static_cast<std::ptrdiff_t>(n));
    for (std::size_t i = 0; i < n; ++i)
        if (!std::isfinite(vx[i]) || !std::isfinite(vy[i]))
            return;
    musterlinienlaufen(muster, massstab,
                       [&](double richtung, double periode, double versatz, int8_t stift, int16_t stil) {
                           if (!std::isfinite(versatz) || !std::isfinite(richtung))
                               return;
                           double c = 0.0, sn = 0.0, nx = 0.0, ny = 0.0;
                           linienormale(richtung, c, sn, nx, ny);
                           // The lines through the anchor (0, 0) that can reach the polygon.
                           double pmin = 0.0, pmax = 0.0;
                           for (std::size_t i = 0; i < n; ++i) {
                               const double p = vx[i] * nx + vy[i] * ny;
                               pmin = i == 0 ? p : std::min(pmin, p);
                               pmax = i == 0 ? p : std::max(pmax, p);
                           }
                           const double von = std::floor((pmin - versatz) / periode) - 1.0;
                           const double bis = std::ceil((pmax - versatz) / periode) + 1.0;
                           // A period far below the polygon's size would give millions of lines.
                           if (!(bis - von <= static_cast<double>(schraffurstueckgrenze)))
                               return;
                           linienlaufen(vx, vy, richtung, nx, ny, 0.0, 0.0, periode, versatz, liniennummer(von),
                                        liniennummer(bis), [&](const Schnitt &a, const Schnitt &b) {
                                            stueck({stift, stil, a.x, a.y, b.x, b.y});
                                        });
                       });
}

void schraffurzeichnen(Leinwand &leinwand, const TMBSchraffur &muster, int32_t xmin, int32_t ymin, int32_t xmax,
                       int32_t ymax, int32_t anzahl, uint32_t farbe)
{
    double s = bildaufbau.figurmassstab != 0.0 ? bildaufbau.figurmassstab : global.massstab;
    if (!(s > 0.0) || !std::isfinite(s))
        s = 1.0;
    schraffurraster.xmin = xmin;
    schraffurraster.ymin = ymin;
    schraffurraster.xmax = xmax;
    schraffurraster.ymax = ymax;
    anzahl = std::clamp<int32_t>(anzahl, 0, static_cast<int32_t>(decltype(speicher.punktex)::obergrenze()));
    schraffurraster.x.assign(speicher.punktex.data() + 1, speicher.punktex.data() + 1 + anzahl);
    schraffurraster.y.assign(speicher.punktey.data() + 1, speicher.punktey.data() + 1 + anzahl);

    // The hatch list's previews and the symbol preview hatch at four pixels
    // per millimetre; the renderer's zoom takes that value.
    if (linienmaler.schraffurvorschau == 1 || bildaufbau.zeichenziel == Zeichenziel::symbolbild)
        bildaufbau.bildmassstab = 0.25;
    const double z = bildaufbau.bildmassstab;
    if (!(z > 0.0) || !std::isfinite(z))
        return;

    musterlinienlaufen(muster, s, [&](double richtung, double periode, double versatz, int8_t stift, int16_t stil) {
        schraffurlinienerzeugen(leinwand, stift, richtung, periode / z, versatz / z, stil, farbe);
    });
}
