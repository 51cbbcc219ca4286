#include "input/werkzeugfamilien.h"

namespace {

std::array<TFamilienroutinen, werkzeugfamilienanzahl> &tabelle()
{
    static std::array<TFamilienroutinen, werkzeugfamilienanzahl> zeilen{};
    return zeilen;
}

bool schrittgueltig(int schritt)
{
    return schritt >= 1 && schritt <= 5;
}

} // namespace

TFamilienroutinen &familienroutinen(Werkzeugfamilie familie)
{
    return tabelle()[static_cast<size_t>(familie)];
}

void familienroutinenleeren()
{
    tabelle().fill(TFamilienroutinen{});
}

bool familienpunktsetzen(Werkzeugfamilie familie, int schritt, int32_t x, int32_t y)
{
    if (familie == Werkzeugfamilie::keine || !schrittgueltig(schritt))
        return false;
    const Punktroutine routine = familienroutinen(familie).punktsetzen[schritt];
    if (!routine)
        return false;
    routine(x, y);
    return true;
}

bool familienschrittbewegen(Werkzeugfamilie familie, int schritt, int32_t x, int32_t y)
{
    if (familie == Werkzeugfamilie::keine || !schrittgueltig(schritt))
        return false;
    const Punktroutine routine = familienroutinen(familie).schrittbewegen[schritt];
    if (!routine)
        return false;
    routine(x, y);
    return true;
}

bool familienwerkzeugbeenden(Werkzeugfamilie familie)
{
    if (familie == Werkzeugfamilie::keine)
        return false;
    const Familienroutine routine = familienroutinen(familie).werkzeugbeenden;
    if (!routine)
        return false;
    routine();
    return true;
}

bool familienvorschauloeschen(Werkzeugfamilie familie)
{
    if (familie == Werkzeugfamilie::keine)
        return false;
    const Familienroutine routine = familienroutinen(familie).vorschauloeschen;
    if (!routine)
        return false;
    routine();
    return true;
}
