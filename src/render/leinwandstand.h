// The state a painter may change on a canvas (pen, brush, font, colours,
// modes, clip), taken before and written back afterwards, by the picture
// build-up when an entry's painting fails and by painters that must leave
// the canvas as they found it.
#pragma once

#include <optional>

#include "platform/leinwand.h"

struct Leinwandstand
{
    Stift stift;
    Pinsel pinsel;
    Leinwandschrift schrift;
    uint32_t textfarbe;
    uint32_t hintergrundfarbe;
    Hintergrundmodus hintergrundmodus;
    Fuellmodus fuellmodus;
    std::optional<Leinwandregion> clip;

    explicit Leinwandstand(const Leinwand &l)
        : stift(l.stift()), pinsel(l.pinsel()), schrift(l.schrift()), textfarbe(l.textfarbe()),
          hintergrundfarbe(l.hintergrundfarbe()), hintergrundmodus(l.hintergrundmodus()),
          fuellmodus(l.fuellmodus()), clip(l.clipregion())
    {
    }

    void zurueckschreiben(Leinwand &l) const
    {
        if (l.pfadoffen())
            l.pfadverwerfen();
        if (!(l.stift() == stift))
            l.stiftsetzen(stift);
        if (!(l.pinsel() == pinsel))
            l.pinselsetzen(pinsel);
        if (!(l.schrift() == schrift))
            l.schriftsetzen(schrift);
        // Set after the brush, which may change the background.
        l.textfarbesetzen(textfarbe);
        l.hintergrundfarbesetzen(hintergrundfarbe);
        l.hintergrundmodussetzen(hintergrundmodus);
        l.fuellmodussetzen(fuellmodus);
        if (clip)
            l.clipregionsetzen(*clip);
        else if (l.clipvorhanden())
            l.clipentfernen();
    }
};
