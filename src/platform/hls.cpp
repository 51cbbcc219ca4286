/*
 * Converts between RGB bytes and hue, lightness and saturation, with the hue in degrees and the
 * other two as bytes. The hue circle starts at blue: blue is 0, red 120 and green 240, and both
 * directions rely on this. Rounding to whole degrees and bytes means a round trip can change a
 * colour slightly.
 */
#include "platform/hls.h"

#include <algorithm>
#include <cmath>

#include "platform/runden.h"

namespace {

uint8_t kanalbyte(double wert)
{
    return static_cast<uint8_t>(std::clamp<int64_t>(runden(wert * 255.0), 0, 255));
}

} // namespace

void hslberechnen(uint8_t rot, uint8_t gruen, uint8_t blau, uint16_t &farbton, uint8_t &helligkeit,
                  uint8_t &saettigung)
{
    const double r = rot / 255.0, g = gruen / 255.0, b = blau / 255.0;
    const double maximum = std::max({r, g, b});
    const double minimum = std::min({r, g, b});
    const double l = (maximum + minimum) / 2;
    const double d = maximum - minimum;
    double s = 0;
    double h = 0; // in sixths of the circle
    if (d != 0) {
        // With d != 0 neither divisor can be 0.
        s = l <= 0.5 ? d / (maximum + minimum) : d / (2 - maximum - minimum);
        const double dr = (maximum - r) / d, dg = (maximum - g) / d, db = (maximum - b) / d;
        if (maximum == r)
            h = minimum == g ? 1 + db : 3 - dg;
        else if (maximum == g)
            h = minimum == b ? 3 + dr : 5 - db;
        else
            h = minimum == r ? 5 + dg : 1 - dr;
    }
    // Pure blue gives h = 5 + 1 = 6, a full turn, and becomes 0.
    const double grad = h < 6 ? h * 60 : 0;
    farbton = static_cast<uint16_t>(std::clamp<int64_t>(runden(grad), 0, 360));
    helligkeit = kanalbyte(l);
    saettigung = kanalbyte(s);
}

void rgbberechnen(uint16_t farbton, uint8_t helligkeit, uint8_t saettigung, uint8_t &rot, uint8_t &gruen,
                  uint8_t &blau)
{
    const double l = helligkeit / 255.0, s = saettigung / 255.0;
    if (s <= 0) {
        rot = gruen = blau = kanalbyte(l);
        return;
    }
    // m2 is the largest channel and m1 the smallest: l = 0.5 with s = 1 gives 1 and 0.
    const double m2 = l > 0.5 ? l + s - l * s : l * s + l;
    const double m1 = 2 * l - m2;
    auto kanal = [m1, m2](double h) {
        // One turn is enough for hues up to 360: 360 + 240 = 600 becomes 240.
        if (h > 360)
            h -= 360;
        if (h < 60)
            return m1 + (m2 - m1) * h / 60;
        if (h < 180)
            return m2;
        if (h < 240)
            return m1 + (m2 - m1) * (240 - h) / 60;
        return m1;
    };
    rot = kanalbyte(kanal(farbton));
    gruen = kanalbyte(kanal(farbton + 240.0));
    blau = kanalbyte(kanal(farbton + 120.0));
}
