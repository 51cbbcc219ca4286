// The renderer's pre-tests: the bounding test of a picture's parallelogram
// against the output rectangle (strict, so an edge counts as inside) and the
// fill switches "Flächen" and "Schraffuren".
#include <gtest/gtest.h>

#include "kernel/speicher/global.h"
#include "render/vortests.h"
#include "gemeinsam/punkt.h"

namespace {

TEST(Bildausserhalbpruefen, NurDieGrenzen)
{
    struct Fall
    {
        const char *name;
        Punkt p1, p2, p3;
        bool ausserhalb;
    };
    // Rectangle 0..100 x 0..50; P4 = P3 + P2 - P1.
    const Fall faelle[] = {
        {"ganz links", {-30, 10}, {-10, 10}, {-30, 40}, true},
        {"Ecke auf dem linken Rand", {-30, 10}, {0, 10}, {-30, 40}, false},
        {"ganz rechts", {101, 0}, {150, 0}, {101, 50}, true},
        {"ganz oben", {10, -20}, {90, -20}, {10, -0.5}, true},
        {"ganz unten", {10, 51}, {90, 51}, {10, 80}, true},
        {"Ecke auf dem unteren Rand", {10, 50}, {90, 50}, {10, 80}, false},
        {"innen", {10, 10}, {20, 10}, {10, 20}, false},
        {"groesser als das Rechteck", {-100, -100}, {200, -100}, {-100, 200}, false},
        // Rotated by 45 degrees, passing the top-left corner diagonally
        // without entering: only a bounding test, so not skipped.
        {"gedreht an der Ecke vorbei", {-40, 0}, {-10, -30}, {-30, 10}, false},
    };
    for (const auto &f : faelle) {
        const Punkt p4{f.p3.x + f.p2.x - f.p1.x, f.p3.y + f.p2.y - f.p1.y};
        EXPECT_EQ(bildausserhalbpruefen(0, 0, 100, 50, f.p1.x, f.p1.y, f.p2.x, f.p2.y, f.p3.x, f.p3.y, p4.x, p4.y),
                  f.ausserhalb)
            << f.name;
    }
}

class Fuellungsichtbar : public ::testing::Test
{
protected:
    void SetUp() override { global = TGlobal{}; }
    void TearDown() override { global = TGlobal{}; }
};

TEST_F(Fuellungsichtbar, SchalterNachSchraffur)
{
    struct Fall
    {
        int16_t stil;
        const char *schraffur;
        uint8_t flaechen, schraffuren;
        bool sichtbar;
    };
    const Fall faelle[] = {
        {-1, "", 1, 0, true},
        {-1, "", 0, 1, false},
        {-1, "ANSI31", 0, 1, true},
        {-1, "ANSI31", 1, 0, false},
        {-90, "", 0, 0, false},
        // Outline styles always draw their (absent) fill.
        {0, "", 0, 0, true},
        {5, "ANSI31", 0, 0, true},
        // The whole style counts: -169 is filled, 200 is not.
        {-169, "", 0, 1, false},
        {200, "", 0, 0, true},
    };
    for (const auto &f : faelle) {
        global.flaechensichtbar = f.flaechen;
        global.schraffurensichtbar = f.schraffuren;
        EXPECT_EQ(fuellungsichtbarpruefen(f.stil, QString::fromLatin1(f.schraffur)), f.sichtbar)
            << f.stil << " '" << f.schraffur << "' " << int(f.flaechen) << int(f.schraffuren);
    }
}

} // namespace
