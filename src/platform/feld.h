// 1-based arrays as the drawing model numbers them: element 0 exists but is
// unused, elements 1..n hold the data. Bounds are checked in test builds.
#pragma once

#include <algorithm>
#include <array>
#include <cstddef>
#include <cstdlib>
#include <cstdio>
#include <memory>
#include <type_traits>
#include <utility>
#include <vector>

namespace feldintern {
[[noreturn]] inline void grenzverletzung(long long index, long long obergrenze)
{
    std::fprintf(stderr, "Feldindex %lld ausserhalb 0..%lld\n", index, obergrenze);
    std::abort();
}
// Bounds of a fixed array with elements 0..N, checked in test builds.
template <std::size_t N> inline void grenzepruefen([[maybe_unused]] long long i)
{
#ifdef ZERAVIN_FELDPRUEFUNG
    if (i < 0 || i > static_cast<long long>(N))
        grenzverletzung(i, static_cast<long long>(N));
#endif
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
    static void pruefen(long long i) { feldintern::grenzepruefen<N>(i); }
    std::array<T, N + 1> daten_{};
};

// Growable 1-based array: capacity n means elements 0..n exist.
template <typename T>
class Feldliste
{
public:
    Feldliste() = default;
    explicit Feldliste(long long obergrenze) { groesseaendern(obergrenze); }
    Feldliste(const Feldliste &) = default;
    Feldliste(Feldliste &&) noexcept = default;
    Feldliste &operator=(const Feldliste &) = default;
    // An empty list moved in empties this one but keeps its memory, so that a
    // state reset to a fresh (empty) instance does not give back what the next
    // growth takes again.
    Feldliste &operator=(Feldliste &&andere) noexcept
    {
        if (andere.daten_.empty())
            daten_.clear();
        else
            daten_ = std::move(andere.daten_);
        return *this;
    }
    bool operator==(const Feldliste &) const = default;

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
    // Takes memory for elements 0..obergrenze ahead, so that growing up to
    // there moves nothing; the size stays.
    void vorhalten(long long obergrenze) { daten_.reserve(static_cast<std::size_t>(obergrenze + 1)); }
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

// Large fixed 1-based array (elements 0..N) for program-wide tables and
// buffers. It takes its memory at the first access, so a fresh instance costs
// nothing, and it remembers the highest element handed out for writing: a
// fresh instance moved in (the state reset's "*this = T{}") or zuruecksetzen()
// restores only the elements up to there and keeps the memory. Elements above
// that mark are always T{}.
template <typename T, std::size_t N>
class Grossfeld
{
    static_assert(std::is_nothrow_default_constructible_v<T> && std::is_nothrow_destructible_v<T>);

public:
    using value_type = T;

    Grossfeld() = default;
    Grossfeld(const Grossfeld &andere) { *this = andere; }
    Grossfeld(Grossfeld &&andere) noexcept
        : daten_(std::move(andere.daten_)), benutzt_(std::exchange(andere.benutzt_, 0))
    {
    }
    Grossfeld &operator=(const Grossfeld &andere)
    {
        if (this == &andere)
            return *this;
        if (!andere.daten_) {
            zuruecksetzen();
            return *this;
        }
        anlegen();
        std::copy(andere.daten_.get(), andere.daten_.get() + andere.benutzt_, daten_.get());
        if (benutzt_ > andere.benutzt_)
            neuanlegen(andere.benutzt_, benutzt_);
        benutzt_ = andere.benutzt_;
        return *this;
    }
    Grossfeld &operator=(Grossfeld &&andere) noexcept
    {
        if (!andere.daten_) {
            zuruecksetzen();
        } else {
            daten_ = std::move(andere.daten_);
            benutzt_ = std::exchange(andere.benutzt_, 0);
        }
        return *this;
    }

    T &operator[](long long i)
    {
        pruefen(i);
        anlegen();
        const auto stelle = static_cast<std::size_t>(i);
        if (stelle >= benutzt_)
            benutzt_ = stelle + 1;
        return daten_[stelle];
    }
    // Reading takes no memory: a fresh array reads T{} everywhere.
    const T &operator[](long long i) const
    {
        pruefen(i);
        return wert(static_cast<std::size_t>(i));
    }
    static constexpr std::size_t obergrenze() { return N; }
    // Every element counts as written through the pointer.
    T *data()
    {
        anlegen();
        benutzt_ = N + 1;
        return daten_.get();
    }
    const T *data() const
    {
        anlegen();
        return daten_.get();
    }
    // Back to the fresh state: every element T{}, the memory kept.
    void zuruecksetzen() noexcept
    {
        if (daten_)
            neuanlegen(0, benutzt_);
        benutzt_ = 0;
    }
    friend bool operator==(const Grossfeld &a, const Grossfeld &b)
    {
        const std::size_t n = std::max(a.benutzt_, b.benutzt_);
        for (std::size_t i = 0; i < n; ++i)
            if (!(a.wert(i) == b.wert(i)))
                return false;
        return true;
    }

private:
    static void pruefen(long long i) { feldintern::grenzepruefen<N>(i); }
    void anlegen() const
    {
        if (!daten_)
            daten_ = std::make_unique<T[]>(N + 1);
    }
    // Rebuilds elements von..bis-1 as T{} (for bytes and numbers a memset).
    void neuanlegen(std::size_t von, std::size_t bis) noexcept
    {
        std::destroy(daten_.get() + von, daten_.get() + bis);
        std::uninitialized_value_construct(daten_.get() + von, daten_.get() + bis);
    }
    const T &wert(std::size_t i) const
    {
        static const T leer{};
        return daten_ ? daten_[i] : leer;
    }

    mutable std::unique_ptr<T[]> daten_;
    std::size_t benutzt_ = 0; // elements 0..benutzt_-1 may differ from T{}
};

// Flat layer x sub-layer tables: layer L and sub-layer S (both 1..250) share
// entry (L - 1) * 250 + S, counted from 1.
constexpr int folienindex(int planteil, int folie) { return (planteil - 1) * 250 + folie; }
constexpr int planteilmaximum = 250;
constexpr int folienmaximum = 250;
constexpr int folientabellengroesse = planteilmaximum * folienmaximum;
