// The point and segment of the tests: plain doubles in drawing units, compared
// exactly and printed readably when an expectation fails.
#pragma once

#include <ostream>

struct Punkt
{
    double x = 0, y = 0;
    bool operator==(const Punkt &) const = default;
};

struct Strecke
{
    Punkt a, b;
    bool operator==(const Strecke &) const = default;
};

inline void PrintTo(const Punkt &p, std::ostream *os) { *os << "(" << p.x << ", " << p.y << ")"; }
inline void PrintTo(const Strecke &s, std::ostream *os)
{
    PrintTo(s.a, os);
    *os << "-";
    PrintTo(s.b, os);
}
