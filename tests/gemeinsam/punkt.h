// The point of the tests is the plane geometry's; here the segment of the
// tests, both compared exactly and printed readably when an expectation fails.
#pragma once

#include <ostream>

#include "geometrie/punkt.h"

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
