/*
 * Converts angles in degrees to sines and cosines and builds points from them. Two routes exist:
 * sinusberechnen and kosinusberechnen take a single-precision angle and serve punktbeiwinkel and
 * the ellipse functions, while kosinussinus takes a double and serves punktinrichtung. The sine
 * term is subtracted from y, since y grows downward.
 */
#include "geometrie/winkel.h"

#include <cmath>
#include <numbers>

namespace {
// 2^63: the extended-precision sine and cosine cannot reduce larger arguments.
constexpr long double reduktionsgrenze = 9223372036854775808.0L;
constexpr long double gradinbogen = 0.01745329251994329577L;
} // namespace

double sinusberechnen(float winkel)
{
    const long double bogen = static_cast<long double>(winkel) * gradinbogen;
    if (!std::isfinite(bogen) || std::fabs(bogen) >= reduktionsgrenze)
        return 0.0;
    return static_cast<double>(std::sin(bogen));
}

// A rejected angle gives 0 here too, not 1, so with finite distances the points built from both
// values fall on their centre.
double kosinusberechnen(float winkel)
{
    const long double bogen = static_cast<long double>(winkel) * gradinbogen;
    if (!std::isfinite(bogen) || std::fabs(bogen) >= reduktionsgrenze)
        return 0.0;
    return static_cast<double>(std::cos(bogen));
}

// Cosine and sine of an angle in degrees, exact at the multiples of 90 so that
// a coordinate system turned by a right angle keeps its axes exact.
void kosinussinus(double grad, double &c, double &s)
{
    // fmod keeps the sign of grad, so -90 stays -90 and is raised to 270 below. An infinite or NaN
    // angle matches no case and makes c and s NaN.
    double r = std::fmod(grad, 360.0);
    if (r < 0)
        r += 360.0;
    if (r == 0.0) {
        c = 1.0, s = 0.0;
    } else if (r == 90.0) {
        c = 0.0, s = 1.0;
    } else if (r == 180.0) {
        c = -1.0, s = 0.0;
    } else if (r == 270.0) {
        c = 0.0, s = -1.0;
    } else {
        const double b = r * std::numbers::pi / 180.0;
        c = std::cos(b);
        s = std::sin(b);
    }
}

Punkt punktinrichtung(Punkt p, double d, double w)
{
    double c, s;
    kosinussinus(w, c, s);
    return {p.x + d * c, p.y - d * s};
}

Punkt punktbeiwinkel(Punkt p, double d, float w)
{
    return {p.x + d * double(kosinusberechnen(w)), p.y - d * double(sinusberechnen(w))};
}

Punkt ellipsenpunkt(Punkt mitte, double radiusx, double radiusy, double cosdreh, double sindreh, double winkel)
{
    // Narrowed once, so sine and cosine belong to the same single-precision angle.
    const float w = static_cast<float>(winkel);
    const double kosinus = kosinusberechnen(w);
    const double sinus = sinusberechnen(w);
    return ellipsenpunktaus(mitte, radiusx, radiusy, cosdreh, sindreh, kosinus, sinus);
}

Punkt ellipsenpunktaus(Punkt mitte, double radiusx, double radiusy, double cosdreh, double sindreh, double kosinus,
                       double sinus)
{
    const double c = radiusx * kosinus;
    const double s = -(radiusy * sinus);
    // Turns the offset (c, s) counter-clockwise on the screen. Example: radii 2 and 1, parameter
    // angle 0 and a turn of 90 degrees give c = 2, s = 0 and a point 2 above mitte.
    return {mitte.x + c * cosdreh + s * sindreh, mitte.y + s * cosdreh - c * sindreh};
}

Punkt bogenpunkt(Punkt mitte, double radiusx, double radiusy, float drehwinkel, double winkel)
{
    return ellipsenpunkt(mitte, radiusx, radiusy, kosinusberechnen(drehwinkel), sinusberechnen(drehwinkel), winkel);
}
