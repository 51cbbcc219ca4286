/*
 * Measures distance with std::hypot, which avoids overflow from squaring large differences.
 */
#include "geometrie/punkt.h"

#include <cmath>

double abstand(Punkt a, Punkt b) { return std::hypot(b.x - a.x, b.y - a.y); }
