// The point and the axis-parallel rectangle of the plane, in whatever plane
// the caller works in (drawing units or window pixels, y growing downward):
// plain values of doubles that the kernel, the painters, the canvas input and
// the tools share, with the few helpers every user of points needs.
#pragma once

struct Punkt
{
    double x = 0.0;
    double y = 0.0;
    bool operator==(const Punkt &) const = default;
};

// Sum and difference coordinate by coordinate, and the point times a factor.
inline Punkt operator+(Punkt a, Punkt b) { return {a.x + b.x, a.y + b.y}; }
inline Punkt operator-(Punkt a, Punkt b) { return {a.x - b.x, a.y - b.y}; }
inline Punkt operator*(double k, Punkt a) { return {k * a.x, k * a.y}; }

// The middle of AB.
inline Punkt mitte(Punkt a, Punkt b) { return {(a.x + b.x) / 2, (a.y + b.y) / 2}; }
// 2·M − P: P mirrored through M.
inline Punkt gespiegelt(Punkt p, Punkt m) { return {2 * m.x - p.x, 2 * m.y - p.y}; }
// The distance of A and B.
double abstand(Punkt a, Punkt b);

// The rectangle from (xmin, ymin) to (xmax, ymax). Inside means inside the
// closed rectangle: a point on an edge or at a corner lies inside, as the
// region code, the clipping of segments and lines, the spatial index and the
// snap and crossing boxes count it. A test that wants the open rectangle says
// so where it is made.
struct Rechteck
{
    double xmin = 0.0;
    double ymin = 0.0;
    double xmax = 0.0;
    double ymax = 0.0;
    bool operator==(const Rechteck &) const = default;

    // Holds no point: a minimum above its maximum (or a bound that is no number).
    bool leer() const { return !(xmin <= xmax && ymin <= ymax); }
    // The two share at least one point; touching edges count.
    bool beruehrt(const Rechteck &r) const
    {
        return xmin <= r.xmax && r.xmin <= xmax && ymin <= r.ymax && r.ymin <= ymax;
    }
};
