#include "kernel/speicher/raumindex.h"

#include <algorithm>
#include <bit>
#include <cmath>
#include <cstdlib>

#include "kernel/speicher/objektspeicher.h"
#include "platform/zustandsanmeldung.h"

TRaumindex raumindex;
static const Zustandsanmeldung raumindexanmeldung(raumindex);

namespace {

enum : uint8_t { imgitter = 0, immerkandidat = 1, einzelbox = 2, geaendert = 3 };

// A line whose box reaches more cells than this is kept apart and tested on
// its own at every query, so that a few long lines do not fill the grid.
constexpr int64_t zellenhoechstzahl = 16;
// Coordinates beyond this are left to the walkers (they would not fit a float).
constexpr double koordinatengrenze = 1e30;

float abwaerts(double v)
{
    float f = static_cast<float>(v);
    if (static_cast<double>(f) > v)
        f = std::nextafter(f, -HUGE_VALF);
    return f;
}

float aufwaerts(double v)
{
    float f = static_cast<float>(v);
    if (static_cast<double>(f) < v)
        f = std::nextafter(f, HUGE_VALF);
    return f;
}

bool brauchbar(double v) { return std::isfinite(v) && std::fabs(v) <= koordinatengrenze; }

// The box of a line the index may hold (float, rounded outwards); false for
// every other entry, which is always a candidate.
bool linienbox(int32_t p, float &x0, float &y0, float &x1, float &y1)
{
    const TObjektspeicher &s = speicher;
    const uint8_t typ = s.objekttyp[p];
    if (typ != 1 && typ != 12)
        return false;
    const int32_t slot = s.objektindex[p];
    if (slot < 1 || slot > s.linienkapazitaet)
        return false;
    const tliniendaten *l = s.linienliste[slot].get();
    // Construction lines (50..69 and the variants read through a shifted
    // style) span the view and are clipped by the walkers themselves.
    if (!l || std::abs(int32_t(l->linienstil)) >= 50)
        return false;
    if (!brauchbar(l->x1) || !brauchbar(l->y1) || !brauchbar(l->x2) || !brauchbar(l->y2))
        return false;
    x0 = abwaerts(std::min(l->x1, l->x2));
    y0 = abwaerts(std::min(l->y1, l->y2));
    x1 = aufwaerts(std::max(l->x1, l->x2));
    y1 = aufwaerts(std::max(l->y1, l->y2));
    return true;
}

// Cell column / row of a coordinate: monotone, clamped to the grid.
int32_t zelle(double v, double anfang, double kehr, int32_t anzahl)
{
    const double z = (v - anfang) * kehr;
    if (!(z >= 0))
        return 0;
    if (z >= anzahl)
        return anzahl - 1;
    return static_cast<int32_t>(z);
}
int32_t spalte(double x)
{
    const TRaumindex &r = raumindex;
    return zelle(x, r.gitterx, r.kehrbreite, r.spalten);
}
int32_t zeile(double y)
{
    const TRaumindex &r = raumindex;
    return zelle(y, r.gittery, r.kehrhoehe, r.zeilen);
}

void platzschaffen(int32_t bis)
{
    TRaumindex &r = raumindex;
    const std::size_t n = std::size_t(bis) + 1;
    r.zustand.resize(n, immerkandidat);
    r.xmin.resize(n);
    r.ymin.resize(n);
    r.xmax.resize(n);
    r.ymax.resize(n);
}

// Looks at one position afresh and puts it in the always list or the list of
// boxes kept apart.
void einzelnaufnehmen(int32_t p)
{
    TRaumindex &r = raumindex;
    if (linienbox(p, r.xmin[p], r.ymin[p], r.xmax[p], r.ymax[p])) {
        r.zustand[p] = einzelbox;
        r.einzeln.push_back(p);
    } else {
        r.zustand[p] = immerkandidat;
        r.immer.push_back(p);
    }
}

void aufbauen()
{
    TRaumindex &r = raumindex;
    const int32_t n = std::max(speicher.eintraggesamt, 0);
    ++r.aufbauten;
    r.gebaut = true;
    r.gebautbis = n;
    r.immer.clear();
    r.einzeln.clear();
    r.offen.clear();
    platzschaffen(n);
    r.zustand[0] = immerkandidat;

    // Boxes and the extent of the lines.
    double gx0 = HUGE_VAL, gy0 = HUGE_VAL, gx1 = -HUGE_VAL, gy1 = -HUGE_VAL;
    double laengen = 0;
    int64_t linien = 0;
    for (int32_t p = 1; p <= n; ++p) {
        if (linienbox(p, r.xmin[p], r.ymin[p], r.xmax[p], r.ymax[p])) {
            r.zustand[p] = imgitter;
            laengen += std::max(double(r.xmax[p]) - r.xmin[p], double(r.ymax[p]) - r.ymin[p]);
            gx0 = std::min(gx0, double(r.xmin[p]));
            gy0 = std::min(gy0, double(r.ymin[p]));
            gx1 = std::max(gx1, double(r.xmax[p]));
            gy1 = std::max(gy1, double(r.ymax[p]));
            ++linien;
        } else {
            r.zustand[p] = immerkandidat;
            r.immer.push_back(p);
        }
    }

    // Square cells for about two lines each, but not smaller than the mean
    // extent of a line, so that a line covers few cells; at most 4M cells.
    r.gitterx = linien > 0 ? gx0 : 0.0;
    r.gittery = linien > 0 ? gy0 : 0.0;
    const double breite = linien > 0 ? gx1 - gx0 : 0.0;
    const double hoehe = linien > 0 ? gy1 - gy0 : 0.0;
    constexpr double zellengrenze = double(1 << 22);
    const double ziel = std::clamp(double(linien) / 2.0, 1.0, zellengrenze);
    double seite = breite > 0 && hoehe > 0 ? std::sqrt(breite * hoehe / ziel) : std::max(breite, hoehe) / ziel;
    seite = std::max(seite, linien > 0 ? laengen / double(linien) : 0.0);
    double spalten = breite > 0 && seite > 0 ? std::ceil(breite / seite) : 1.0;
    double zeilen = hoehe > 0 && seite > 0 ? std::ceil(hoehe / seite) : 1.0;
    spalten = std::clamp(spalten, 1.0, 65535.0);
    zeilen = std::clamp(zeilen, 1.0, 65535.0);
    if (spalten * zeilen > zellengrenze) {
        const double f = std::sqrt(spalten * zeilen / zellengrenze);
        spalten = std::max(1.0, std::floor(spalten / f));
        zeilen = std::max(1.0, std::floor(zeilen / f));
    }
    r.spalten = int32_t(spalten);
    r.zeilen = int32_t(zeilen);
    r.kehrbreite = breite > 0 ? r.spalten / breite : 0.0;
    r.kehrhoehe = hoehe > 0 ? r.zeilen / hoehe : 0.0;

    // Counting sort of the lines into their cells.
    const std::size_t zellzahl = std::size_t(r.spalten) * std::size_t(r.zeilen);
    r.zellanfang.assign(zellzahl + 1, 0);
    for (int32_t p = 1; p <= n; ++p) {
        if (r.zustand[p] != imgitter)
            continue;
        const int32_t sx0 = spalte(r.xmin[p]), sx1 = spalte(r.xmax[p]);
        const int32_t zy0 = zeile(r.ymin[p]), zy1 = zeile(r.ymax[p]);
        if (int64_t(sx1 - sx0 + 1) * int64_t(zy1 - zy0 + 1) > zellenhoechstzahl) {
            r.zustand[p] = einzelbox;
            r.einzeln.push_back(p);
            continue;
        }
        for (int32_t zy = zy0; zy <= zy1; ++zy)
            for (int32_t sx = sx0; sx <= sx1; ++sx)
                ++r.zellanfang[std::size_t(zy) * r.spalten + sx + 1];
    }
    for (std::size_t k = 1; k <= zellzahl; ++k)
        r.zellanfang[k] += r.zellanfang[k - 1];
    r.zellen.resize(r.zellanfang[zellzahl]);
    r.einzelnbeimaufbau = r.einzeln.size();
    std::vector<uint32_t> stand(r.zellanfang.begin(), r.zellanfang.end() - 1);
    for (int32_t p = 1; p <= n; ++p) {
        if (r.zustand[p] != imgitter)
            continue;
        const int32_t sx0 = spalte(r.xmin[p]), sx1 = spalte(r.xmax[p]);
        const int32_t zy0 = zeile(r.ymin[p]), zy1 = zeile(r.ymax[p]);
        for (int32_t zy = zy0; zy <= zy1; ++zy)
            for (int32_t sx = sx0; sx <= sx1; ++sx)
                r.zellen[stand[std::size_t(zy) * r.spalten + sx]++] = p;
    }
}

// Brings the index up to the store: a fresh build when it has none, when the
// store holds fewer positions than it or when many positions are new or
// changed; else the new and the changed positions are looked at one by one
// and kept apart, until too many are.
void nachfuehren()
{
    TRaumindex &r = raumindex;
    const int32_t n = speicher.eintraggesamt;
    const std::size_t grenze = std::max<std::size_t>(4096, std::size_t(std::max(n, 0)) / 16);
    if (!r.gebaut || n < r.gebautbis || std::size_t(n - r.gebautbis) + r.offen.size() > grenze) {
        aufbauen();
        return;
    }
    if (n > r.gebautbis) {
        platzschaffen(n);
        for (int32_t p = r.gebautbis + 1; p <= n; ++p)
            einzelnaufnehmen(p);
        r.gebautbis = n;
    }
    for (const int32_t p : r.offen)
        if (p >= 1 && p <= r.gebautbis && r.zustand[p] == geaendert)
            einzelnaufnehmen(p);
    r.offen.clear();
    if (r.einzeln.size() - r.einzelnbeimaufbau > grenze)
        aufbauen();
}

bool schneidet(int32_t p, const Rechteck &q)
{
    const TRaumindex &r = raumindex;
    return r.xmax[p] >= q.xmin && r.xmin[p] <= q.xmax && r.ymax[p] >= q.ymin && r.ymin[p] <= q.ymax;
}

} // namespace

void raumindexverwerfen()
{
    TRaumindex &r = raumindex;
    if (!r.gebaut)
        return;
    r.gebaut = false;
    r.gebautbis = 0;
    r.immer.clear();
    r.einzeln.clear();
    r.offen.clear();
}

void raumindexneuaufbauen()
{
    // Built at the first query, not here: the load stays as fast as it was
    // and a drawing nobody zooms into or picks in never pays for it.
    raumindexverwerfen();
}

void raumindexeintraggeaendert(int32_t position)
{
    TRaumindex &r = raumindex;
    if (!r.gebaut || position < 1 || position > r.gebautbis)
        return;
    uint8_t &z = r.zustand[std::size_t(position)];
    // Always a candidate stays so until the next build; that is never wrong.
    if (z == immerkandidat || z == geaendert)
        return;
    z = geaendert;
    r.offen.push_back(position);
}

bool raumindexkandidaten(const Rechteck &q, int32_t von, int32_t bis, std::vector<int32_t> &kandidaten)
{
    kandidaten.clear();
    TRaumindex &r = raumindex;
    if (r.aus || speicher.objektanzahl < r.mindestanzahl)
        return false;
    if (!(q.xmin <= q.xmax) || !(q.ymin <= q.ymax) || !std::isfinite(q.xmin) || !std::isfinite(q.xmax) ||
        !std::isfinite(q.ymin) || !std::isfinite(q.ymax))
        return false;
    nachfuehren();
    von = std::max(von, 1);
    bis = std::min(bis, r.gebautbis);
    if (von > bis)
        return true;

    // A rectangle over most of the drawing: the plain walk is cheaper.
    const int32_t sx0 = spalte(q.xmin), sx1 = spalte(q.xmax);
    const int32_t zy0 = zeile(q.ymin), zy1 = zeile(q.ymax);
    const int64_t zellen = int64_t(sx1 - sx0 + 1) * int64_t(zy1 - zy0 + 1);
    const int64_t alle = int64_t(r.spalten) * int64_t(r.zeilen);
    if (zellen * 4 > alle)
        return false;
    ++r.antworten;

    // The candidates are marked with a bit per position, so that each is
    // taken once; few are sorted, many are read out of the bits in ascending
    // order. The bits are cleared again either way.
    std::vector<uint64_t> &bits = r.bits;
    if (bits.size() < std::size_t(r.gebautbis) / 64 + 1)
        bits.resize(std::size_t(r.gebautbis) / 64 + 1, 0);
    auto nehmen = [&bits, &kandidaten](int32_t p) {
        uint64_t &wort = bits[std::size_t(p) >> 6];
        const uint64_t bit = uint64_t(1) << (p & 63);
        if (!(wort & bit)) {
            wort |= bit;
            kandidaten.push_back(p);
        }
    };
    for (int32_t zy = zy0; zy <= zy1; ++zy) {
        for (int32_t sx = sx0; sx <= sx1; ++sx) {
            const std::size_t k = std::size_t(zy) * r.spalten + sx;
            const uint32_t ende = r.zellanfang[k + 1];
            for (uint32_t j = r.zellanfang[k]; j < ende; ++j) {
                // The positions of a cell lie scattered: their state and box
                // are fetched a few positions ahead.
                if (j + 32 < ende) {
                    const std::size_t v = std::size_t(r.zellen[j + 32]);
                    __builtin_prefetch(r.zustand.data() + v);
                    __builtin_prefetch(r.xmin.data() + v);
                    __builtin_prefetch(r.ymin.data() + v);
                    __builtin_prefetch(r.xmax.data() + v);
                    __builtin_prefetch(r.ymax.data() + v);
                }
                const int32_t p = r.zellen[j];
                if (p >= von && p <= bis && r.zustand[p] == imgitter && schneidet(p, q))
                    nehmen(p);
            }
        }
    }
    for (const int32_t p : r.immer)
        if (p >= von && p <= bis && r.zustand[p] == immerkandidat)
            nehmen(p);
    for (const int32_t p : r.einzeln)
        if (p >= von && p <= bis && r.zustand[p] == einzelbox && schneidet(p, q))
            nehmen(p);
    const std::size_t erstes = std::size_t(von) >> 6, letztes = std::size_t(bis) >> 6;
    if (kandidaten.size() * 16 < letztes - erstes + 1) {
        std::sort(kandidaten.begin(), kandidaten.end());
        for (const int32_t p : kandidaten)
            bits[std::size_t(p) >> 6] = 0;
        return true;
    }
    kandidaten.clear();
    for (std::size_t w = erstes; w <= letztes; ++w) {
        uint64_t wort = bits[w];
        bits[w] = 0;
        while (wort != 0) {
            kandidaten.push_back(int32_t(w * 64 + std::size_t(std::countr_zero(wort))));
            wort &= wort - 1;
        }
    }
    return true;
}
