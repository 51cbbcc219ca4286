// 1-based arrays as the drawing model numbers them: element 0 exists but is
// unused, elements 1..n hold the data. Bounds are checked in test builds.
#pragma once

#include <array>
#include <cstddef>
#include <cstdlib>
#include <cstdio>
#include <vector>

namespace feldintern {
[[noreturn]] inline void grenzverletzung(long long index, long long obergrenze)
{
    std::fprintf(stderr, "Feldindex %lld ausserhalb 0..%lld\n", index, obergrenze);
    std::abort();
}
} // namespace feldintern

// Fixed 1-based array with elements 0..N (N + 1 elements, element 0 unused by
// convention but addressable, as the stored arrays allow it).
template <typename T, std::size_t N>
class Feld
{
public:
    using value_type = T;

    T &operator[](long long i)
    {
        pruefen(i);
        return daten_[static_cast<std::size_t>(i)];
    }
    const T &operator[](long long i) const
    {
        pruefen(i);
        return daten_[static_cast<std::size_t>(i)];
    }
    static constexpr std::size_t obergrenze() { return N; }
    void fuellen(const T &wert) { daten_.fill(wert); }
    T *data() { return daten_.data(); }
    const T *data() const { return daten_.data(); }
    bool operator==(const Feld &) const = default;

private:
    static void pruefen([[maybe_unused]] long long i)
    {
#ifdef ZERAVIN_FELDPRUEFUNG
        if (i < 0 || i > static_cast<long long>(N))
            feldintern::grenzverletzung(i, static_cast<long long>(N));
#endif
    }
    std::array<T, N + 1> daten_{};
};

// Growable 1-based array: capacity n means elements 0..n exist.
template <typename T>
class Feldliste
{
public:
    Feldliste() = default;
    explicit Feldliste(long long obergrenze) { groesseaendern(obergrenze); }

    T &operator[](long long i)
    {
        pruefen(i);
        return daten_[static_cast<std::size_t>(i)];
    }
    const T &operator[](long long i) const
    {
        pruefen(i);
        return daten_[static_cast<std::size_t>(i)];
    }
    // Highest valid index (the capacity); -1 when empty.
    long long obergrenze() const { return static_cast<long long>(daten_.size()) - 1; }
    // Resizes to elements 0..obergrenze, keeping the contents; new elements are T{}.
    void groesseaendern(long long obergrenze) { daten_.resize(static_cast<std::size_t>(obergrenze + 1)); }
    void leeren() { daten_.clear(); daten_.shrink_to_fit(); }
    T *data() { return daten_.data(); }
    const T *data() const { return daten_.data(); }

private:
    void pruefen([[maybe_unused]] long long i) const
    {
#ifdef ZERAVIN_FELDPRUEFUNG
        if (i < 0 || i >= static_cast<long long>(daten_.size()))
            feldintern::grenzverletzung(i, static_cast<long long>(daten_.size()) - 1);
#endif
    }
    std::vector<T> daten_;
};

// Flat layer x sub-layer tables: layer L and sub-layer S (both 1..250) share
// entry (L - 1) * 250 + S, counted from 1.
constexpr int folienindex(int planteil, int folie) { return (planteil - 1) * 250 + folie; }
constexpr int planteilmaximum = 250;
constexpr int folienmaximum = 250;
constexpr int folientabellengroesse = planteilmaximum * folienmaximum;
