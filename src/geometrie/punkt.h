// The point of the plane, in whatever plane the caller works in (drawing
// units or window pixels, y growing downward): a plain value of doubles that
// the kernel, the painters, the canvas input and the tools share, with the few
// helpers every user of points needs.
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
