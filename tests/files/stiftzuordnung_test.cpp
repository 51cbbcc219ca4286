// Pens and dash patterns of another origin: the nearest pen for a width and
// the matching of a symbol file's 20 dash patterns.
#include <gtest/gtest.h>

#include <initializer_list>
#include <vector>

#include "files/planzeichnung.h"
#include "files/plandatei.h"
#include "kernel/speicher/stiftliste.h"
#include "kernel/speicher/global.h"
#include "gemeinsam/zustandstest.h"

namespace {

class Stiftzuordnung : public Zustandstest
{
protected:
    static void muster(Feld<uint8_t, 12> &ziel, std::initializer_list<int> werte)
    {
        ziel.fuellen(0);
        int j = 1;
        for (int w : werte)
            ziel[j++] = uint8_t(w);
    }
    static Feld<uint8_t, 12> gedreht(const Feld<uint8_t, 12> &m, int stellen)
    {
        // Element j of the result is element j + stellen of the pattern.
        Feld<uint8_t, 12> r;
        for (int j = 1; j <= 12; ++j)
            r[j] = m[((j + stellen - 1) % 12) + 1];
        return r;
    }
};

TEST_F(Stiftzuordnung, NaechsterStift)
{
    for (int k = 1; k <= 24; ++k)
        global.stiftbreiten[k] = 0.1 * k;
    global.stiftbreiten[25] = 0.35; // only pens 1..24 take part
    struct Fall
    {
        double breite;
        uint8_t stift;
    };
    const std::vector<Fall> faelle = {
        {0.0, 0},
        {0.35, 3},     // halfway between pens 3 and 4
        {0.3, 3},
        {0.31, 3},
        {2.4, 24},
        {7.0, 24},
        {-1.0, 1},
        {20000.0, 1},  // 10000 or more away from every pen
    };
    for (const Fall &f : faelle)
        EXPECT_EQ(stiftnummersuchen(f.breite), f.stift) << f.breite;

    // Equal widths: the lower pen.
    global.stiftbreiten[5] = 0.77;
    global.stiftbreiten[9] = 0.77;
    EXPECT_EQ(stiftnummersuchen(0.77), 5);
}

TEST_F(Stiftzuordnung, GleicheMusterNehmenDasErste)
{
    muster(global.strichmuster[4], {5, 2, 1, 2});
    muster(global.strichmuster[7], {5, 2, 1, 2});
    muster(global.strichmuster[1], {9, 9});
    muster(stiftzuordnung.dateimuster[1], {5, 2, 1, 2});
    muster(stiftzuordnung.dateimuster[2], {9, 9});
    strichmusterzuordnen();
    EXPECT_EQ(stiftzuordnung.linienstilzuordnung[1], 4);
    EXPECT_EQ(stiftzuordnung.linienstilzuordnung[2], 1);
}

TEST_F(Stiftzuordnung, GedrehteMuster)
{
    for (int k = 1; k <= 20; ++k)
        muster(global.strichmuster[k], {k, 1, 2 * k, 3, k + 40, 4, 5, 6, 7, 8, 9, 10});
    stiftzuordnung.dateimuster[1] = gedreht(global.strichmuster[2], 3);
    stiftzuordnung.dateimuster[2] = gedreht(global.strichmuster[6], 5);
    stiftzuordnung.dateimuster[3] = global.strichmuster[11];
    strichmusterzuordnen();
    EXPECT_EQ(stiftzuordnung.linienstilzuordnung[1], 2);
    EXPECT_EQ(stiftzuordnung.linienstilzuordnung[2], 6);
    EXPECT_EQ(stiftzuordnung.linienstilzuordnung[3], 11);
}

TEST_F(Stiftzuordnung, AehnlichkeitNachWertenUndHaeufigkeiten)
{
    // Pattern 3 scores 1 + 1 + 1 = 3, pattern 5 and the empty ones 1.
    muster(global.strichmuster[3], {10, 2, 10, 2, 10, 2});
    muster(global.strichmuster[5], {5, 5});
    muster(stiftzuordnung.dateimuster[1], {10, 2, 10, 2});
    strichmusterzuordnen();
    EXPECT_EQ(stiftzuordnung.linienstilzuordnung[1], 3);
}

TEST_F(Stiftzuordnung, GleicherPunktstandBehaeltDasFruehereUndNullPunkteNichts)
{
    // Every running pattern is full of non-zero bytes.
    for (int k = 1; k <= 20; ++k)
        muster(global.strichmuster[k], {200, 200, 200, 200, 200, 200, 200, 200, 200, 200, 200, 200});
    muster(global.strichmuster[8], {7, 200, 200, 200, 200, 200, 200, 200, 200, 200, 200, 200});
    muster(global.strichmuster[12], {7, 200, 200, 200, 200, 200, 200, 200, 200, 200, 200, 201});
    // Value 7 once in both 8 and 12 (3 points each), 200 with other counts (1).
    muster(stiftzuordnung.dateimuster[1], {7, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 200});
    // Shares no value with any running pattern.
    muster(stiftzuordnung.dateimuster[2], {1, 2, 3, 4, 5, 6, 8, 9, 11, 12, 13, 14});
    strichmusterzuordnen();
    EXPECT_EQ(stiftzuordnung.linienstilzuordnung[1], 8);
    EXPECT_EQ(stiftzuordnung.linienstilzuordnung[2], 0);
}

TEST_F(Stiftzuordnung, ZuordnungWirdJedesMalNeuAufgebaut)
{
    muster(global.strichmuster[2], {4, 4});
    muster(stiftzuordnung.dateimuster[1], {4, 4});
    stiftzuordnung.linienstilzuordnung[5] = 9;
    strichmusterzuordnen();
    EXPECT_EQ(stiftzuordnung.linienstilzuordnung[1], 2);
    // File pattern 5 is all zeros, like running patterns 1 and 3..20: the first.
    EXPECT_EQ(stiftzuordnung.linienstilzuordnung[5], 1);
}

} // namespace
