// The freehand getters: each value held inside its field's range, the
// divisor of the relative overshoot never 0, whatever a plan file put there.
#include <gtest/gtest.h>

#include <limits>

#include "platform/zustandsanmeldung.h"
#include "styles/freihandoptionen.h"

namespace freihandoptionen_test {

// Checks the freehand getters by writing raw values straight into the global options, so the
// limits seen must come from the getters and not from a setter. The options are global and outlive
// a test, so the program state is reset before and after each one.
class Freihandoptionen : public ::testing::Test
{
protected:
    void SetUp() override { programmzustandzuruecksetzen(); }
    void TearDown() override { programmzustandzuruecksetzen(); }
};

TEST_F(Freihandoptionen, GetterHaltenDieFeldbereiche)
{
    constexpr double nan = std::numeric_limits<double>::quiet_NaN();
    constexpr double unendlich = std::numeric_limits<double>::infinity();
    struct Fall
    {
        double gespeichert;
        // One stored number goes into all four fields, so a row shows the four ranges side by
        // side: 250 comes back as 30, 30, 20 and 15. NaN and infinity give 10, 3, 8 and 3, not a
        // range end.
        double relativ, absolut, auslenkungen, faktor;
    } faelle[] = {
        {10, 10, 10, 10, 10},
        {0, 1, 0, 0, 1},
        {-5, 1, 0, 0, 1},
        {250, 30, 30, 20, 15},
        {16, 16, 16, 16, 15},
        {nan, 10, 3, 8, 3},
        {unendlich, 10, 3, 8, 3},
    };
    for (const Fall &f : faelle) {
        SCOPED_TRACE(f.gespeichert);
        freihandoptionen.ueberstandrelativ = f.gespeichert;
        freihandoptionen.ueberstandabsolut = f.gespeichert;
        freihandoptionen.auslenkungen = f.gespeichert;
        freihandoptionen.auslenkungsfaktor = f.gespeichert;
        EXPECT_EQ(relativueberstandlesen(), f.relativ);
        EXPECT_EQ(absolutueberstandlesen(), f.absolut);
        EXPECT_EQ(auslenkungenlesen(), f.auslenkungen);
        EXPECT_EQ(auslenkungsfaktorlesen(), f.faktor);
        // The flag picks the field that ueberstandlesen returns, still limited.
        freihandoptionen.relativ = 1;
        EXPECT_TRUE(ueberstandartpruefen());
        EXPECT_EQ(ueberstandlesen(), f.relativ);
        freihandoptionen.relativ = 0;
        EXPECT_FALSE(ueberstandartpruefen());
        EXPECT_EQ(ueberstandlesen(), f.absolut);
    }
}

} // namespace freihandoptionen_test
