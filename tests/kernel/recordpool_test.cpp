// The record pools: a freed slot is the next one handed out, slots never
// overlap across blocks, and the pool gives its blocks back when its last
// record is freed; records of the store come from the pool of their type, and
// those the undo history's purge or a cleared drawing frees go back to it.
#include <gtest/gtest.h>

#include <cstring>
#include <memory>
#include <set>
#include <vector>

#include "gemeinsam/zeichnungsbau.h"
#include "kernel/speicher/entfernen.h"
#include "kernel/speicher/objektdaten.h"
#include "kernel/speicher/recordpool.h"
#include "kernel/speicher/undo.h"

namespace {

TEST(Recordpool, SlotsWerdenWiederverwendetUndBloeckeZurueckgegeben)
{
    Recordpool pool(72, 8);
    std::vector<void *> slots;
    // More than one block of 256 KB.
    for (int i = 0; i < 10000; ++i) {
        slots.push_back(pool.holen(72));
        std::memset(slots.back(), i & 0xFF, 72);
    }
    EXPECT_EQ(pool.belegt(), 10000u);
    EXPECT_GT(pool.bloecke(), 1u);
    // No two slots share a byte.
    std::set<const char *> anfaenge;
    for (void *s : slots)
        anfaenge.insert(static_cast<const char *>(s));
    const char *letzter = nullptr;
    for (const char *a : anfaenge) {
        if (letzter)
            EXPECT_GE(a - letzter, 72);
        letzter = a;
    }
    for (int i = 0; i < 10000; ++i)
        ASSERT_EQ(static_cast<unsigned char *>(slots[i])[71], i & 0xFF) << i;

    // The slot freed last is handed out next.
    void *frei = slots[4711];
    pool.zurueck(frei);
    EXPECT_EQ(pool.holen(72), frei);

    const std::size_t bloecke = pool.bloecke();
    for (void *s : slots)
        pool.zurueck(s);
    EXPECT_EQ(pool.belegt(), 0u);
    EXPECT_EQ(pool.bloecke(), 0u);
    // And it starts again after that.
    void *neu = pool.holen(72);
    EXPECT_EQ(pool.bloecke(), 1u);
    EXPECT_LT(pool.bloecke(), bloecke);
    pool.zurueck(neu);
    EXPECT_EQ(pool.bloecke(), 0u);
    EXPECT_THROW(pool.holen(73), std::bad_alloc);
}

// An emptied pool keeps its blocks in reserve: the next records reuse the
// same memory instead of new blocks, and every slot is whole again.
TEST(Recordpool, GeleerterPoolNimmtSeineBloeckeWieder)
{
    Recordpool pool(64, 8);
    std::vector<void *> slots;
    for (int i = 0; i < 20000; ++i)
        slots.push_back(pool.holen(64));
    const std::set<void *> vorher(slots.begin(), slots.end());
    const std::size_t bloecke = pool.bloecke();
    for (void *s : slots)
        pool.zurueck(s);
    EXPECT_EQ(pool.bloecke(), 0u);

    std::vector<void *> wieder;
    for (int i = 0; i < 20000; ++i) {
        wieder.push_back(pool.holen(64));
        std::memset(wieder.back(), i & 0xFF, 64);
    }
    EXPECT_EQ(pool.bloecke(), bloecke);
    EXPECT_EQ(std::set<void *>(wieder.begin(), wieder.end()), vorher);
    for (int i = 0; i < 20000; ++i)
        ASSERT_EQ(static_cast<unsigned char *>(wieder[i])[63], i & 0xFF) << i;
    // More than before: new blocks beyond the reserve.
    void *mehr = pool.holen(64);
    EXPECT_EQ(vorher.count(mehr), 0u);
    pool.zurueck(mehr);
    for (void *s : wieder)
        pool.zurueck(s);
    EXPECT_EQ(pool.belegt(), 0u);
}

TEST(Recordpool, RecordsKommenAusDemPoolIhresTyps)
{
    const std::size_t linien = recordpool<tliniendaten>().belegt();
    const std::size_t boegen = recordpool<tbogendaten>().belegt();
    {
        auto linie = std::make_unique<tliniendaten>();
        auto bogen = std::make_unique<tbogendaten>();
        bogen->schraffurname = QStringLiteral("Ziegel");
        auto kopie = std::make_unique<tliniendaten>(*linie);
        EXPECT_EQ(recordpool<tliniendaten>().belegt(), linien + 2);
        EXPECT_EQ(recordpool<tbogendaten>().belegt(), boegen + 1);
        EXPECT_EQ(bogen->schraffurname, QStringLiteral("Ziegel"));
        EXPECT_EQ(kopie->x1, 0.0);
    }
    EXPECT_EQ(recordpool<tliniendaten>().belegt(), linien);
    EXPECT_EQ(recordpool<tbogendaten>().belegt(), boegen);
}

class Recordpoolspeicher : public Zeichnungstest
{
};

// Lines deleted beyond recall leave the pool with the undo history's purge,
// the next lines take exactly their slots, and clearing the drawing (as a new
// drawing or a load does) or initialising the store gives every record back.
TEST_F(Recordpoolspeicher, BereinigteUndGeleerteRecordsGehenZurueck)
{
    const Recordpool &pool = recordpool<tliniendaten>();
    const std::size_t vorher = pool.belegt();
    for (const bool leeren : {true, false}) {
        SCOPED_TRACE(leeren);
        for (int k = 0; k < 3000; ++k)
            Zeichnungsbau::linie({double(k), 0}, {double(k), 10});
        EXPECT_EQ(pool.belegt(), vorher + 3000);
        std::set<const void *> frei;
        for (int32_t i = 1; i <= speicher.objektanzahl; i += 2) {
            frei.insert(recordlesen<tliniendaten>(i));
            erstellschrittsetzen(i, -1);
        }
        speicher.undomaximum = 10;
        eintraegebereinigen();
        ASSERT_EQ(speicher.objektanzahl, 1500);
        EXPECT_EQ(pool.belegt(), vorher + 1500);
        std::set<const void *> neu;
        for (int k = 0; k < 1500; ++k)
            neu.insert(recordlesen<tliniendaten>(Zeichnungsbau::linie({double(k), 20}, {double(k), 30})));
        EXPECT_EQ(neu, frei);
        if (leeren)
            zeichnungleeren();
        else
            systemkerninitialisieren();
        EXPECT_EQ(speicher.objektanzahl, 0);
        EXPECT_EQ(pool.belegt(), vorher);
        speicher.undoschritt = 1;
    }
}

#if defined(__SANITIZE_ADDRESS__)
// A record read after its release is reported, though its slot stays with the pool.
TEST(RecordpoolDeathTest, RecordNachFreigabeWirdGemeldet)
{
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    EXPECT_DEATH(
        {
            auto *linie = new tliniendaten;
            auto *andere = new tliniendaten; // keeps the pool's blocks
            delete linie;
            volatile double x = linie->x2;
            (void)x;
            delete andere;
        },
        "use-after-poison");
}
#endif

} // namespace
