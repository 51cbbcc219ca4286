/*
 * Static Raumschritt objects fill one list sorted by phase, then rank; running a phase and listing
 * its ranks just walk it in order.
 */
#include "shell/fenster/raum.h"

#include <algorithm>

#include "shell/fenster/fenster.h"

namespace {

struct Eintrag
{
    Raumphase phase;
    int rang;
    Raumruf schritt;
};

std::vector<Eintrag> &schritte()
{
    // Created on first call, since registrations come from static objects in other units, whose
    // construction order is unspecified.
    static std::vector<Eintrag> liste;
    return liste;
}

} // namespace

Raumschritt::Raumschritt(Raumphase phase, int rang, Raumruf schritt)
{
    auto &liste = schritte();
    // Kept in rank order; a rank registered twice keeps its registration order.
    const auto nach = std::upper_bound(liste.begin(), liste.end(), std::make_pair(phase, rang),
                                       [](const std::pair<Raumphase, int> &w, const Eintrag &e) {
                                           // Phase outweighs rank: anmelden 100 goes after anlegen
                                           // 600.
                                           return w < std::make_pair(e.phase, e.rang);
                                       });
    liste.insert(nach, {phase, rang, schritt});
}

void raumschritteausfuehren(Raumphase phase, int von, int bis)
{
    // A step must not register another: the insertion would invalidate this loop's iterators.
    for (const Eintrag &e : schritte())
        if (e.phase == phase && e.rang >= von && e.rang < bis)
            e.schritt();
}

std::vector<int> raumschrittraenge(Raumphase phase)
{
    std::vector<int> raenge;
    for (const Eintrag &e : schritte())
        if (e.phase == phase)
            raenge.push_back(e.rang);
    return raenge;
}
