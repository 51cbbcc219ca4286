// Dash patterns of another origin in this drawing's numbering: for each of
// the 20 dash patterns of a symbol file the pattern of this system that
// stands for it (the nearest pen of a width is stiftnummersuchen).
#include <array>
#include <cmath>

#include "files/plandatei.h"
#include "kernel/speicher/global.h"
#include "platform/zustandsanmeldung.h"

TStiftzuordnung stiftzuordnung;
static const Zustandsanmeldung stiftzuordnunganmeldung(stiftzuordnung);

namespace {

using Muster = Feld<uint8_t, 12>;

bool gleich(const Muster &datei, const Muster &eigen, int verschiebung)
{
    for (int j = 1; j <= 12; ++j)
        if (datei[j] != eigen[((j + verschiebung - 1) % 12) + 1])
            return false;
    return true;
}

std::array<int, 256> haeufigkeiten(const Muster &muster)
{
    std::array<int, 256> anzahl{};
    for (int j = 1; j <= 12; ++j)
        ++anzahl[muster[j]];
    return anzahl;
}

} // namespace

void strichmusterzuordnen()
{
    const auto &datei = stiftzuordnung.dateimuster;
    const auto &eigen = global.strichmuster;
    auto &zuordnung = stiftzuordnung.linienstilzuordnung;
    for (int i = 1; i <= 20; ++i)
        zuordnung[i] = 0;

    // Identical patterns.
    for (int i = 1; i <= 20; ++i)
        for (int k = 1; k <= 20 && zuordnung[i] == 0; ++k)
            if (gleich(datei[i], eigen[k], 0))
                zuordnung[i] = int16_t(k);

    // The same pattern turned by 1..11 places.
    for (int i = 1; i <= 20; ++i) {
        if (zuordnung[i] != 0)
            continue;
        for (int k = 1; k <= 20 && zuordnung[i] == 0; ++k)
            for (int s = 1; s <= 11; ++s)
                if (gleich(datei[i], eigen[k], s)) {
                    zuordnung[i] = int16_t(k);
                    break;
                }
    }

    // The most similar pattern: 3 points for every byte value both use
    // equally often, 1 for one they use with different counts.
    std::array<std::array<int, 256>, 21> eigenanzahl{};
    for (int k = 1; k <= 20; ++k)
        eigenanzahl[k] = haeufigkeiten(eigen[k]);
    for (int i = 1; i <= 20; ++i) {
        if (zuordnung[i] != 0)
            continue;
        const std::array<int, 256> dateianzahl = haeufigkeiten(datei[i]);
        int bester = 0;
        for (int k = 1; k <= 20; ++k) {
            int punkte = 0;
            for (int v = 0; v < 256; ++v) {
                if (dateianzahl[v] > 0 && eigenanzahl[k][v] > 0)
                    punkte += dateianzahl[v] == eigenanzahl[k][v] ? 3 : 1;
            }
            if (punkte > bester) {
                bester = punkte;
                zuordnung[i] = int16_t(k);
            }
        }
    }
}
