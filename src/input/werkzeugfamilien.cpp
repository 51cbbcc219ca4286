#include "input/werkzeugfamilien.h"

#include <array>

#include "input/werkzeugablauf.h"

namespace {

std::array<Werkzeugablauf *, werkzeugfamilienanzahl> &tabelle()
{
    static std::array<Werkzeugablauf *, werkzeugfamilienanzahl> zeilen{};
    return zeilen;
}

// The family's object when it serves step n (1..5).
Werkzeugablauf *schrittablauf(Werkzeugfamilie familie, int schritt)
{
    Werkzeugablauf *ablauf = familienablauf(familie);
    return ablauf && schritt >= 1 && schritt <= ablauf->schritte() ? ablauf : nullptr;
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
    Werkzeugablauf *ablauf = schrittablauf(familie, schritt);
    if (!ablauf)
        return false;
    ablauf->punktsetzen(schritt, x, y);
    return true;
}

bool familienschrittbewegen(Werkzeugfamilie familie, int schritt, int32_t x, int32_t y)
{
    Werkzeugablauf *ablauf = schrittablauf(familie, schritt);
    if (!ablauf)
        return false;
    ablauf->schrittbewegen(schritt, x, y);
    return true;
}

bool familienwerkzeugbeenden(Werkzeugfamilie familie)
{
    Werkzeugablauf *ablauf = familienablauf(familie);
    if (!ablauf)
        return false;
    ablauf->werkzeugbeenden();
    return true;
}

bool familienvorschauloeschen(Werkzeugfamilie familie)
{
    Werkzeugablauf *ablauf = familienablauf(familie);
    if (!ablauf)
        return false;
    ablauf->vorschauloeschen();
    return true;
}
