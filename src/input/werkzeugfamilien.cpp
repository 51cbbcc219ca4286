/*
 * Keeps one row per tool family holding a pointer to its registered object and forwards clicks,
 * moves, finishes and clears to it. Clicks and moves also pass a step check, and a call without an
 * object to take it does nothing and returns false. The rows only borrow the objects.
 */
#include "input/werkzeugfamilien.h"

#include <array>

#include "input/werkzeugablauf.h"

namespace {

std::array<Werkzeugablauf *, werkzeugfamilienanzahl> &tabelle()
{
    // Built at the first call, so registration does not depend on the initialisation order of
    // other units.
    static std::array<Werkzeugablauf *, werkzeugfamilienanzahl> zeilen{};
    return zeilen;
}

// The family's object when it serves step n (1..5).
Werkzeugablauf *schrittablauf(Werkzeugfamilie familie, int schritt)
{
    Werkzeugablauf *ablauf = familienablauf(familie);
    // A family with schritte() 0 gets no clicks or moves, yet can still be finished and cleared.
    return ablauf && schritt >= 1 && schritt <= ablauf->schritte() ? ablauf : nullptr;
}

// Hands a call to the family's object; false when there is none to take it.
template <class F> bool weitergeben(Werkzeugablauf *ablauf, F &&aufruf)
{
    if (!ablauf)
        return false;
    aufruf(*ablauf);
    // True means only that the routine ran, not that it accepted the point.
    return true;
}

} // namespace

Werkzeugablauf *familienablauf(Werkzeugfamilie familie)
{
    if (familie == Werkzeugfamilie::keine)
        return nullptr;
    return tabelle()[static_cast<size_t>(familie)];
}

void familieanmelden(Werkzeugfamilie familie, Werkzeugablauf *ablauf)
{
    if (familie != Werkzeugfamilie::keine)
        tabelle()[static_cast<size_t>(familie)] = ablauf;
}

void familienleeren()
{
    tabelle().fill(nullptr);
}

bool familienpunktsetzen(Werkzeugfamilie familie, int schritt, int32_t x, int32_t y)
{
    return weitergeben(schrittablauf(familie, schritt), [&](Werkzeugablauf &a) { a.punktsetzen(schritt, x, y); });
}

bool familienschrittbewegen(Werkzeugfamilie familie, int schritt, int32_t x, int32_t y)
{
    return weitergeben(schrittablauf(familie, schritt), [&](Werkzeugablauf &a) { a.schrittbewegen(schritt, x, y); });
}

bool familienwerkzeugbeenden(Werkzeugfamilie familie)
{
    return weitergeben(familienablauf(familie), [](Werkzeugablauf &a) { a.werkzeugbeenden(); });
}

bool familienvorschauloeschen(Werkzeugfamilie familie)
{
    return weitergeben(familienablauf(familie), [](Werkzeugablauf &a) { a.vorschauloeschen(); });
}
