// A routine that borrows program-wide state (the current colour, a flag of a
// run, the scroll origin) for as long as it works gives it back on every way
// out: a normal end, an early return, an exception. The guard keeps the value
// the place held and writes it back when it goes out of scope; guards of one
// place nest, the innermost gives back first.
#pragma once

#include <utility>

template <typename T>
class Leihgabe
{
public:
    // Keeps the place's value; the routine may change the place freely.
    explicit Leihgabe(T &ort) : ort_(ort), vorher_(ort) {}
    // Keeps the place's value and gives the place the borrowed one.
    template <typename U>
    Leihgabe(T &ort, U &&wert) : Leihgabe(ort)
    {
        ort_ = std::forward<U>(wert);
    }
    ~Leihgabe() { ort_ = std::move(vorher_); }
    Leihgabe(const Leihgabe &) = delete;
    Leihgabe &operator=(const Leihgabe &) = delete;

    // The value the place held when it was borrowed.
    const T &vorher() const { return vorher_; }

private:
    T &ort_;
    T vorher_;
};
