// The program's clock for intervals (in place of the tick count): monotonic
// milliseconds in 64 bits, so an interval never wraps or jumps with the wall
// clock. Tests put a scripted clock in its place.
#pragma once

#include <cstdint>

// Milliseconds since an arbitrary fixed point of this run; never decreases.
int64_t laufzeitms();

// While an instance lives, laufzeitms() reads this clock instead of the real
// one: it starts at 'start' and moves only by vorstellen(). Instances nest.
class Uhrskript
{
public:
    explicit Uhrskript(int64_t start = 0);
    ~Uhrskript();
    Uhrskript(const Uhrskript &) = delete;
    Uhrskript &operator=(const Uhrskript &) = delete;

    void vorstellen(int64_t millisekunden) { jetzt_ += millisekunden; }
    // Every reading after this one finds the clock this much later, as if
    // the work between two readings took that long.
    void jeablesung(int64_t millisekunden) { schritt_ = millisekunden; }

private:
    friend int64_t laufzeitms();
    int64_t jetzt_;
    int64_t schritt_ = 0;
    Uhrskript *aeusseres_ = nullptr;
};
