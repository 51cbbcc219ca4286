#include "platform/steuerelemente/anzeigetakt.h"

#include <QElapsedTimer>
#include <QEvent>
#include <QProgressBar>
#include <QTest>
#include <gtest/gtest.h>

namespace anzeigetakt_test {

// Counts the pictures a widget paints.
struct Bildzaehler : QObject
{
    int bilder = 0;
    bool eventFilter(QObject *, QEvent *e) override
    {
        if (e->type() == QEvent::Paint)
            ++bilder;
        return false;
    }
};

struct Anzeigetakttest : ::testing::Test
{
    QProgressBar balken;
    Bildzaehler zaehler;
    void SetUp() override
    {
        balken.setRange(0, 100);
        balken.resize(200, 20);
        balken.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&balken));
        QCoreApplication::processEvents();
        balken.installEventFilter(&zaehler);
    }
    std::function<void()> wert(int w)
    {
        return [this, w] { balken.setValue(w); };
    }
};

// A gauge fed every percent, with events run between, paints once per pace
// and not once per percent; the last value held shows as soon as events run,
// and a change marked so is made at once.
TEST_F(Anzeigetakttest, FolgtDemTaktUndZeigtDasLetzte)
{
    Anzeigetakt takt(balken);
    takt.zeigen(wert(0));
    EXPECT_EQ(balken.value(), 0) << "the first change is made at once";
    zaehler.bilder = 0;
    QElapsedTimer uhr;
    uhr.start();
    for (int p = 1; p <= 99; ++p) {
        takt.zeigen(wert(p));
        QCoreApplication::processEvents();
    }
    const qint64 dauer = uhr.elapsed();
    EXPECT_LE(zaehler.bilder, 2 + dauer / Anzeigetakt::standardtakt) << "over " << dauer << " ms";
    EXPECT_TRUE(balken.value() == 99 || takt.haeltzurueck()) << "the last value is shown or held";
    QTRY_COMPARE(balken.value(), 99);
    EXPECT_FALSE(takt.haeltzurueck());
    takt.zeigen(wert(100), true);
    EXPECT_EQ(balken.value(), 100);
}

// A held change does not come later once it was dropped; after neubeginnen
// the next change is made at once.
TEST_F(Anzeigetakttest, VerworfenesKommtNichtNach)
{
    struct Fall
    {
        const char *name;
        void (Anzeigetakt::*danach)();
        bool naechstesofort;
    };
    const Fall faelle[] = {
        {"verwerfen", &Anzeigetakt::verwerfen, false},
        {"neubeginnen", &Anzeigetakt::neubeginnen, true},
    };
    for (const Fall &fall : faelle) {
        SCOPED_TRACE(fall.name);
        constexpr int schritt = 200; // long enough that nothing passes it by chance
        Anzeigetakt takt(balken, schritt);
        takt.zeigen(wert(10));
        ASSERT_EQ(balken.value(), 10);
        takt.zeigen(wert(50));
        ASSERT_TRUE(takt.haeltzurueck());
        (takt.*fall.danach)();
        EXPECT_FALSE(takt.haeltzurueck());
        int soll = 10;
        if (fall.naechstesofort) {
            takt.zeigen(wert(20));
            EXPECT_EQ(balken.value(), 20);
            soll = 20;
        }
        QTest::qWait(2 * schritt);
        EXPECT_EQ(balken.value(), soll) << "the dropped 50 never shows";
    }
}

} // namespace anzeigetakt_test
