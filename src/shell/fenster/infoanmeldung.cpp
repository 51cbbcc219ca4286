/*
 * Keeps one opener per object kind in an array indexed by the kind's number; a kind outside the
 * array is ignored on registering and read as null.
 */
#include "shell/fenster/infoanmeldung.h"

#include <array>
#include <cstddef>

#include "shell/fenster/fenster.h"

namespace {

constexpr std::size_t artenanzahl = static_cast<std::size_t>(Objektinfo::bitmap) + 1;

// Openers by kind, filled by the registrations.
std::array<Infooeffner, artenanzahl> &oeffnertabelle()
{
    // Local to the function, so that it exists as soon as a static registration object in another
    // file writes to it, whatever the order of initialisation.
    static std::array<Infooeffner, artenanzahl> tabelle{};
    return tabelle;
}

} // namespace

void infooeffneranmelden(Objektinfo art, Infooeffner oeffner)
{
    const auto i = static_cast<std::size_t>(art);
    if (i < artenanzahl)
        oeffnertabelle()[i] = oeffner;
}

Infooeffner infooeffnerlesen(Objektinfo art)
{
    const auto i = static_cast<std::size_t>(art);
    return i < artenanzahl ? oeffnertabelle()[i] : nullptr;
}

Infoanmeldung::Infoanmeldung(Objektinfo art, Infooeffner oeffner, const char *formname, Bedarfsformerzeuger erzeugen)
{
    infooeffneranmelden(art, oeffner);
    if (formname && erzeugen)
        bedarfsformanmelden(formname, erzeugen);
}
