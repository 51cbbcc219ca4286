// Memory of the object records: each kind of record comes from a pool of its
// own, blocks of a few hundred kilobytes cut into slots of the record's size,
// so that a drawing of a million lines costs one allocation per block instead
// of one per line, no allocator header per record, and a load or a purge no
// search of the general heap. A freed record's slot is reused first; when the
// last record of a kind is freed, the pool's blocks go to its reserve and are
// handed out again before any new block is allocated: a drawing closed and the
// next one built (a new plan, a load) reuse the pages already touched instead
// of taking fresh ones from the system, one page fault each, as the general
// heap also keeps what was freed.
#pragma once

#include <cstddef>
#include <cstdint>
#include <new>

class Recordpool
{
public:
    // Slots of 'groesse' bytes aligned to 'ausrichtung' (at most that of
    // std::max_align_t).
    constexpr Recordpool(std::size_t groesse, std::size_t ausrichtung)
        : slotgroesse_(aufrunden(groesse < sizeof(void *) ? sizeof(void *) : groesse, ausrichtung)),
          slotsjeblock_(slotgroesse_ >= blockbytes / 16 ? 16 : blockbytes / slotgroesse_)
    {
    }
    // Gives every block back, those in use too.
    ~Recordpool();
    Recordpool(const Recordpool &) = delete;
    Recordpool &operator=(const Recordpool &) = delete;

    // A slot for a record of 'groesse' bytes (the record's own size).
    void *holen(std::size_t groesse)
    {
        if (groesse > slotgroesse_)
            throw std::bad_alloc();
        return holen();
    }
    void zurueck(void *zeiger) noexcept;

    // Records in use and blocks in use (not counting the reserve), for tests.
    std::size_t belegt() const { return belegt_; }
    std::size_t bloecke() const { return bloecke_; }

private:
    static constexpr std::size_t blockbytes = 256 * 1024;
    static constexpr std::size_t aufrunden(std::size_t wert, std::size_t schritt)
    {
        return (wert + schritt - 1) / schritt * schritt;
    }
    void *holen();
    void *blockanlegen();

    struct Freierslot
    {
        Freierslot *naechster;
    };
    struct Blockkopf
    {
        Blockkopf *naechster;
        std::byte *anfang; // the first slot
        std::byte *ende;   // behind the last slot
    };

    std::size_t slotgroesse_;
    std::size_t slotsjeblock_;
    Blockkopf *bloeckeliste_ = nullptr;
    Blockkopf *vorrat_ = nullptr; // blocks of an emptied pool, kept for reuse
    Freierslot *frei_ = nullptr;
    std::byte *unberuehrt_ = nullptr; // next never used slot of the newest block
    std::byte *blockende_ = nullptr;
    std::size_t belegt_ = 0;
    std::size_t bloecke_ = 0;
};

// Test hook standing in for memory running out: while not negative, the
// bytes the drawing's store may still take for new blocks of the record
// pools (from the system or from a pool's reserve, so that what a test finds
// does not depend on the tests before it) and for the growth of its arrays;
// an allocation beyond them throws std::bad_alloc as an exhausted heap does.
// Negative: no bound.
extern int64_t zuteilungsgrenze;
// Takes the bytes from that bound before they are allocated; throws
// std::bad_alloc when they are not left.
void zuteilungpruefen(std::size_t bytes);

namespace recordpooldetail {
// The pool of a record type, constant-initialised and never destroyed, so
// that records freed at the program's end still find their pool.
template <class R> union Dauerpool
{
    Recordpool pool;
    constexpr Dauerpool() : pool(sizeof(R), alignof(R)) {}
    ~Dauerpool() {}
};
template <class R> inline constinit Dauerpool<R> dauerpool{};
} // namespace recordpooldetail

// The pool of a record type.
template <class R> Recordpool &recordpool()
{
    return recordpooldetail::dauerpool<R>.pool;
}

// Declares a record type's allocation from its pool.
#define ZERAVIN_RECORDPOOL(R)                                                                      \
    static void *operator new(std::size_t groesse) { return recordpool<R>().holen(groesse); }      \
    static void operator delete(void *zeiger) noexcept { recordpool<R>().zurueck(zeiger); }
