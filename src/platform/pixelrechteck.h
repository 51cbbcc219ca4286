// A rectangle of whole pixels, in place of the platform's RECT: the canvas,
// the redraw areas and the screen rectangles of the cursor mode share it.
#pragma once

#include <algorithm>
#include <cstdint>

// Right and bottom lie outside, as the platform counts them.
struct Pixelrechteck
{
    int32_t links = 0;
    int32_t oben = 0;
    int32_t rechts = 0;
    int32_t unten = 0;

    int64_t breite() const { return int64_t(rechts) - links; }
    int64_t hoehe() const { return int64_t(unten) - oben; }
    bool leer() const { return rechts <= links || unten <= oben; }
    bool operator==(const Pixelrechteck &) const = default;

    // The rectangle between two corners given in any order.
    static Pixelrechteck geordnet(int32_t l, int32_t o, int32_t r, int32_t u)
    {
        return {std::min(l, r), std::min(o, u), std::max(l, r), std::max(o, u)};
    }
};

