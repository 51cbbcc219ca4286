// The indexed optimisation pass of the vector list (raster/vektorliste.h).
#pragma once

#include <algorithm>
#include <cstdlib>
#include <unordered_map>

namespace vektorlisteintern {

// Key of a partner: its colour and the point the pass compares.
inline uint64_t schluessel(uint32_t farbe, int32_t x, int32_t y)
{
    return (uint64_t(farbe) << 32) | (uint64_t(uint16_t(x)) << 16) | uint64_t(uint16_t(y));
}

} // namespace vektorlisteintern

template <class F> int32_t vektorlaufverbinden(int32_t nummer, std::vector<tvektordaten> &liste, F fortschritt)
{
    using namespace vektorlisteintern;
    const Vektorlauf &lauf = vektorlauf(nummer);
    const int32_t n = int32_t(liste.size());
    auto punkt = [&lauf](const tvektordaten &v, int32_t &x, int32_t &y) {
        x = lauf.ende ? v.x2 : v.x1;
        y = lauf.ende ? v.y2 : v.y1;
    };
    // Every candidate partner under the key of its compared point; a vector
    // whose point moves is filed again under the new key, and an entry found
    // under a key it no longer has is dropped when met.
    std::unordered_map<uint64_t, std::vector<int32_t>> index;
    index.reserve(std::size_t(n));
    for (int32_t i = 0; i < n; ++i) {
        const tvektordaten &v = liste[std::size_t(i)];
        if (v.richtung != lauf.richtung || v.verbunden != 0)
            continue;
        int32_t x = 0, y = 0;
        punkt(v, x, y);
        index[schluessel(v.pixelfarbe, x, y)].push_back(i);
    }
    int32_t verbunden = 0;
    std::vector<int32_t> partner;
    for (int32_t a = 0; a < n - 1; ++a) {
        // The progress (and the messages) come before the scan; a cancel
        // seen there ends the pass after this earlier vector.
        const bool weiter = fortschritt(a + 1, n);
        tvektordaten &va = liste[std::size_t(a)];
        if (va.richtung == lauf.richtung && va.verbunden == 0) {
            // The earlier vector's point the partners must lie next to.
            const int32_t ax = lauf.ende ? va.x1 : va.x2, ay = lauf.ende ? va.y1 : va.y2;
            partner.clear();
            for (int32_t i = 0; i < 2; ++i) {
                if (i == 1 && lauf.dx[1] == lauf.dx[0])
                    break;
                for (int32_t j = 0; j < 2; ++j) {
                    if (j == 1 && lauf.dy[1] == lauf.dy[0])
                        break;
                    const int32_t px = ax + lauf.dx[i], py = ay + lauf.dy[j];
                    if (px < 0 || py < 0 || px > 65535 || py > 65535)
                        continue;
                    const uint64_t k = schluessel(va.pixelfarbe, px, py);
                    auto eintrag = index.find(k);
                    if (eintrag == index.end())
                        continue;
                    std::vector<int32_t> &fach = eintrag->second;
                    // Entries at or before a never qualify again; entries filed
                    // under a point they left are stale.
                    std::size_t behalten = 0;
                    for (int32_t b : fach) {
                        const tvektordaten &vb = liste[std::size_t(b)];
                        int32_t bx = 0, by = 0;
                        punkt(vb, bx, by);
                        if (b <= a || vb.verbunden != 0 || bx != px || by != py)
                            continue;
                        fach[behalten++] = b;
                        if (std::abs(int32_t(vb.laenge) - int32_t(va.laenge)) <= 2)
                            partner.push_back(b);
                    }
                    fach.resize(behalten);
                }
            }
            if (!partner.empty()) {
                std::sort(partner.begin(), partner.end());
                partner.erase(std::unique(partner.begin(), partner.end()), partner.end());
                for (int32_t b : partner) {
                    tvektordaten &vb = liste[std::size_t(b)];
                    if (lauf.ende) {
                        vb.x2 = va.x2;
                        vb.y2 = va.y2;
                    } else {
                        vb.x1 = va.x1;
                        vb.y1 = va.y1;
                    }
                    int32_t bx = 0, by = 0;
                    punkt(vb, bx, by);
                    index[schluessel(vb.pixelfarbe, bx, by)].push_back(b);
                    va.verbunden = 1;
                    ++verbunden;
                }
            }
        }
        if (!weiter)
            break;
    }
    return verbunden;
}
