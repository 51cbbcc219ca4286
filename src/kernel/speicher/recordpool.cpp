/*
 * Hands out equal-sized slots for records and takes them back. holen() tries the free list first,
 * then the untouched rest of the newest block, then blockanlegen(), which prefers a reserve block
 * to the heap. zurueck() threads the free list through the freed slots themselves and, once the
 * use count reaches zero, moves the blocks to the reserve.
 */
#include "kernel/speicher/recordpool.h"

// AddressSanitizer (gcc says so by a macro, clang through __has_feature)
// learns which slots are free, so that a record used after its release is
// still reported.
#if defined(__SANITIZE_ADDRESS__)
#define ZERAVIN_POOL_ASAN 1
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
#define ZERAVIN_POOL_ASAN 1
#endif
#endif

#ifdef ZERAVIN_POOL_ASAN
#include <sanitizer/asan_interface.h>
#define ZERAVIN_POOL_SPERREN(zeiger, groesse) ASAN_POISON_MEMORY_REGION(zeiger, groesse)
#define ZERAVIN_POOL_FREIGEBEN(zeiger, groesse) ASAN_UNPOISON_MEMORY_REGION(zeiger, groesse)
#else
#define ZERAVIN_POOL_SPERREN(zeiger, groesse) ((void)(zeiger), (void)(groesse))
#define ZERAVIN_POOL_FREIGEBEN(zeiger, groesse) ((void)(zeiger), (void)(groesse))
#endif

int64_t zuteilungsgrenze = -1;

void zuteilungpruefen(std::size_t bytes)
{
    if (zuteilungsgrenze < 0)
        return;
    // The cast is sound because negative bounds have already returned; a refused request leaves
    // the bound as it was.
    if (bytes > static_cast<uint64_t>(zuteilungsgrenze))
        throw std::bad_alloc();
    zuteilungsgrenze -= static_cast<int64_t>(bytes);
}

namespace {

// The slots start behind the block head, at the alignment of any record.
constexpr std::size_t kopfbytes =
    (sizeof(void *) * 3 + alignof(std::max_align_t) - 1) / alignof(std::max_align_t) * alignof(std::max_align_t);

} // namespace

void *Recordpool::holen()
{
    void *slot;
    if (frei_) {
        slot = frei_;
        // Must come before the next line, which reads the link stored inside the slot.
        ZERAVIN_POOL_FREIGEBEN(slot, slotgroesse_);
        frei_ = frei_->naechster;
    } else if (unberuehrt_ != blockende_) {
        slot = unberuehrt_;
        unberuehrt_ += slotgroesse_;
    } else {
        slot = blockanlegen();
    }
    // Counted last, so a throw from blockanlegen() leaves the count right.
    ++belegt_;
    return slot;
}

void *Recordpool::blockanlegen()
{
    // With 8-byte pointers and 16-byte maximum alignment, 40-byte slots give 32 + 6553 * 40 =
    // 262152 bytes.
    const std::size_t bytes = kopfbytes + slotsjeblock_ * slotgroesse_;
    // Checked before the lists change, so a throw leaves the pool intact.
    zuteilungpruefen(bytes);
    Blockkopf *kopf;
    if (vorrat_) {
        kopf = vorrat_;
        vorrat_ = kopf->naechster;
        kopf->naechster = bloeckeliste_;
        ZERAVIN_POOL_FREIGEBEN(kopf->anfang, std::size_t(kopf->ende - kopf->anfang));
    } else {
        auto *roh = static_cast<std::byte *>(::operator new(bytes));
        kopf = new (roh) Blockkopf{bloeckeliste_, roh + kopfbytes, roh + bytes};
    }
    bloeckeliste_ = kopf;
    ++bloecke_;
    // The first slot goes straight to the caller, so the untouched part starts at the second.
    unberuehrt_ = kopf->anfang + slotgroesse_;
    blockende_ = kopf->ende;
    return kopf->anfang;
}

Recordpool::~Recordpool()
{
    for (Blockkopf *liste : {bloeckeliste_, vorrat_}) {
        while (liste) {
            // Read before the block holding it is released.
            Blockkopf *naechster = liste->naechster;
            ZERAVIN_POOL_FREIGEBEN(liste->anfang, std::size_t(liste->ende - liste->anfang));
            ::operator delete(static_cast<void *>(liste));
            liste = naechster;
        }
    }
}

void Recordpool::zurueck(void *zeiger) noexcept
{
    if (!zeiger)
        return;
    // The link overwrites the record's first bytes, and has to be written before the slot is
    // barred.
    auto *slot = new (zeiger) Freierslot{frei_};
    frei_ = slot;
    ZERAVIN_POOL_SPERREN(slot, slotgroesse_);
    if (--belegt_ != 0)
        return;
    // The last record is gone: the blocks go to the reserve, their slots
    // marked unused for the sanitizer.
    while (bloeckeliste_) {
        Blockkopf *naechster = bloeckeliste_->naechster;
        ZERAVIN_POOL_SPERREN(bloeckeliste_->anfang, std::size_t(bloeckeliste_->ende - bloeckeliste_->anfang));
        bloeckeliste_->naechster = vorrat_;
        vorrat_ = bloeckeliste_;
        bloeckeliste_ = naechster;
    }
    // These slots now lie in reserve blocks; keeping the list would hand them out twice.
    frei_ = nullptr;
    unberuehrt_ = blockende_ = nullptr;
    bloecke_ = 0;
}
