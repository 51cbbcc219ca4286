// Imperial length text: whole units with a binary fraction by the decimal
// setting, feet as feet and inches, the snapping to whole units and the sign.
#include <gtest/gtest.h>

#include <cstdint>
#include <limits>

#include "kernel/bemassung/bemassung.h"
#include "kernel/speicher/global.h"
#include "kernel/bemassung/laengeformat.h"
#include "platform/zustandsanmeldung.h"

namespace {

struct Fall
{
    uint8_t einheit;
    uint8_t nachkommastellen;
    int64_t wert; // ten-thousandths of the unit
    const char *text;
};

class LaengeformatTest : public ::testing::TestWithParam<Fall>
{
protected:
    void SetUp() override { zuruecksetzen(); }
    void TearDown() override { zuruecksetzen(); }
    static void zuruecksetzen()
    {
        programmzustandzuruecksetzen();
    }
};

TEST_P(LaengeformatTest, SchreibtDieZahlAlsBruch)
{
    const Fall &f = GetParam();
    global.einheit = f.einheit;
    massstatus.nachkommastellen = f.nachkommastellen;
    EXPECT_EQ(laengeformatieren(f.wert), QString::fromUtf8(f.text));
    EXPECT_EQ(global.einheit, f.einheit) << "nothing else changes";
}

constexpr uint8_t zoll = 5, fuss = 6, yard = 7, meilen = 8;

INSTANTIATE_TEST_SUITE_P(
    Faelle, LaengeformatTest,
    ::testing::Values(
        // 12.34375 in rounded to 123438; 6/16 reduced.
        Fall{zoll, 1, 123438, "12 3/8"},
        // A whole part of 0 leaves the text starting with the blank.
        Fall{zoll, 1, 5000, " 1/2"},
        // round(0.5) = 0: the fraction disappears; round(1.5) = 2.
        Fall{zoll, 0, 21250, "2"},
        Fall{zoll, 0, 23750, "2 1/2"},
        // 4/4 reduces to 1/1: the next whole unit.
        Fall{zoll, 0, 79000, "8"},
        Fall{zoll, 0, 9990, "1"},
        Fall{zoll, 0, 9995, "1"},
        Fall{zoll, 0, 4, "0"},
        Fall{zoll, 0, 10, "0"},
        Fall{zoll, 3, 10, "0"},
        Fall{zoll, 0, -22500, "-2 1/4"},
        Fall{zoll, 0, 0, "0"},
        Fall{zoll, 3, 31000, "3 13/128"},
        Fall{zoll, 2, 31000, "3 3/32"},
        // The finest step per decimal setting, fraction 0.3.
        Fall{zoll, 0, 3000, " 1/4"},
        Fall{zoll, 1, 3000, " 5/16"},
        Fall{zoll, 2, 3000, " 19/64"},
        Fall{zoll, 3, 3000, " 77/256"},
        Fall{zoll, 4, 3000, " 1/4"},
        // Yard and miles are written like inches.
        Fall{yard, 0, 23750, "2 1/2"},
        Fall{meilen, 1, 123438, "12 3/8"},
        // Feet and inches.
        Fall{fuss, 0, 45417, "4'-6 1/2\""},
        Fall{fuss, 0, -45417, "-4'-6 1/2\""},
        Fall{fuss, 0, 40000, "4'-"},
        Fall{fuss, 0, 5000, "6\""},
        Fall{fuss, 1, 1042, "1 1/4\""},
        Fall{fuss, 0, 0, "0"},
        // Within a thousandth of a foot: snapped to whole feet, the
        // threshold itself is not.
        Fall{fuss, 0, 29995, "3'-"},
        Fall{fuss, 0, 20009, "2'-"},
        Fall{fuss, 0, 29990, "2'-12\""},
        // Inches rounding up to a whole inch.
        Fall{fuss, 0, 49900, "4'-12\""},
        Fall{fuss, 0, 7900, "9 1/2\""},
        // The lowest value neither overflows nor loses its sign.
        Fall{zoll, 0, std::numeric_limits<int64_t>::min(), "-922337203685477 1/2"}));

} // namespace
