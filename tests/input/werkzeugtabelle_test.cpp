// The routing of tool numbers to the tool families: the cases sit on the
// edges of the number ranges and on the places where the click, move,
// finish, cancel and reset tables differ from one another.
#include <gtest/gtest.h>

#include "gemeinsam/zustandstest.h"
#include "input/werkzeugtabelle.h"
#include "kernel/speicher/global.h"

namespace werkzeugtabelle_test {

using F = Werkzeugfamilie;

struct Schrittfall
{
    uint16_t funktion;
    int schritt;
    F klick;
    F bewegung;
};

class Schrittrouting : public ::testing::TestWithParam<Schrittfall>
{};

TEST_P(Schrittrouting, KlickUndBewegung)
{
    const Schrittfall &f = GetParam();
    EXPECT_EQ(klickfamilie(f.funktion, f.schritt), f.klick) << f.funktion << " Schritt " << f.schritt;
    EXPECT_EQ(bewegungsfamilie(f.funktion, f.schritt), f.bewegung) << f.funktion << " Schritt " << f.schritt;
}

INSTANTIATE_TEST_SUITE_P(Tabelle, Schrittrouting,
    ::testing::Values(
        // Line tools and the gaps between their numbers.
        Schrittfall{1, 1, F::zeichen, F::zeichen}, Schrittfall{8, 2, F::zeichen, F::zeichen},
        Schrittfall{9, 1, F::flaechen, F::flaechen}, Schrittfall{13, 1, F::keine, F::keine},
        Schrittfall{39, 1, F::zeichen, F::zeichen}, Schrittfall{39, 2, F::keine, F::keine},
        Schrittfall{40, 1, F::keine, F::keine}, Schrittfall{41, 1, F::keine, F::keine},
        Schrittfall{54, 1, F::zeichen, F::zeichen}, Schrittfall{54, 2, F::keine, F::keine},
        Schrittfall{55, 2, F::keine, F::keine}, Schrittfall{56, 1, F::flaechen, F::flaechen},
        Schrittfall{56, 2, F::keine, F::keine}, Schrittfall{817, 1, F::zeichen, F::zeichen},
        Schrittfall{817, 2, F::keine, F::keine}, Schrittfall{814, 3, F::zeichen, F::zeichen},
        Schrittfall{813, 3, F::keine, F::keine}, Schrittfall{5, 4, F::zeichen, F::zeichen},
        Schrittfall{14, 4, F::keine, F::keine}, Schrittfall{24, 4, F::flaechen, F::flaechen},
        Schrittfall{23, 4, F::keine, F::keine},
        // Pointer: the frame moves at step 2 without a click; the rotation
        // panel clicks at step 2 without a move; drag states only at step 2.
        Schrittfall{100, 2, F::keine, F::pfeil}, Schrittfall{600, 2, F::pfeil, F::keine},
        Schrittfall{110, 1, F::keine, F::keine}, Schrittfall{113, 2, F::keine, F::keine},
        Schrittfall{119, 2, F::pfeil, F::pfeil}, Schrittfall{606, 1, F::keine, F::keine},
        Schrittfall{603, 1, F::keine, F::keine}, Schrittfall{608, 1, F::keine, F::keine},
        Schrittfall{143, 1, F::keine, F::keine},
        // Edit tools: 121-125 click once.
        Schrittfall{125, 2, F::keine, F::keine}, Schrittfall{126, 2, F::werkzeug, F::werkzeug},
        // Construction: 207 has no second move.
        Schrittfall{207, 2, F::konstr, F::keine}, Schrittfall{212, 4, F::konstr, F::konstr},
        Schrittfall{810, 1, F::zeichen, F::zeichen}, Schrittfall{811, 1, F::konstr, F::konstr},
        // Dimensions: third move missing for 300, 313, 316; steps 4 and 5.
        Schrittfall{300, 3, F::mess, F::keine}, Schrittfall{313, 3, F::mess, F::keine},
        Schrittfall{304, 3, F::keine, F::keine}, Schrittfall{311, 4, F::mess, F::mess},
        Schrittfall{319, 5, F::mess, F::mess}, Schrittfall{320, 1, F::keine, F::keine},
        // Gradients move at steps 3 and 4 even when they do not click there.
        Schrittfall{404, 3, F::keine, F::verlauf}, Schrittfall{400, 4, F::keine, F::verlauf},
        Schrittfall{405, 4, F::verlauf, F::verlauf},
        // Bitmaps, texts, walls.
        Schrittfall{450, 4, F::bitmap, F::bitmap}, Schrittfall{451, 3, F::keine, F::keine},
        Schrittfall{501, 1, F::keine, F::keine}, Schrittfall{505, 2, F::keine, F::keine},
        Schrittfall{507, 3, F::text, F::text}, Schrittfall{706, 2, F::wand, F::wand},
        Schrittfall{707, 1, F::keine, F::keine},
        // Steps outside 1..5.
        Schrittfall{1, 0, F::keine, F::keine}, Schrittfall{300, 6, F::keine, F::keine}));

struct Endefall
{
    uint16_t funktion;
    F rechtsklick;
    F abbruch;
    F loeschen;
};

class Enderouting : public ::testing::TestWithParam<Endefall>
{};

TEST_P(Enderouting, BeendenAbbrechenLoeschen)
{
    const Endefall &f = GetParam();
    EXPECT_EQ(beendenfamilie(f.funktion), f.rechtsklick) << f.funktion;
    EXPECT_EQ(abbruchfamilie(f.funktion), f.abbruch) << f.funktion;
    EXPECT_EQ(loeschfamilie(f.funktion), f.loeschen) << f.funktion;
}

INSTANTIATE_TEST_SUITE_P(Tabelle, Enderouting,
    ::testing::Values(
        Endefall{1, F::zeichen, F::zeichen, F::zeichen}, Endefall{39, F::zeichen, F::keine, F::keine},
        Endefall{54, F::keine, F::keine, F::zeichen}, Endefall{55, F::zeichen, F::keine, F::zeichen},
        Endefall{56, F::flaechen, F::keine, F::flaechen}, Endefall{817, F::keine, F::keine, F::zeichen},
        Endefall{40, F::keine, F::keine, F::keine}, Endefall{100, F::pfeil, F::pfeil, F::pfeil},
        Endefall{108, F::pfeil, F::pfeil, F::keine}, Endefall{120, F::keine, F::pfeil, F::keine},
        Endefall{132, F::pfeil, F::keine, F::pfeil}, Endefall{134, F::pfeil, F::keine, F::keine},
        Endefall{600, F::keine, F::pfeil, F::pfeil}, Endefall{603, F::keine, F::keine, F::keine},
        Endefall{608, F::keine, F::keine, F::keine}, Endefall{144, F::werkzeug, F::werkzeug, F::werkzeug},
        Endefall{205, F::konstr, F::keine, F::konstr}, Endefall{206, F::konstr, F::konstr, F::konstr},
        Endefall{301, F::mess, F::keine, F::mess}, Endefall{316, F::mess, F::mess, F::mess},
        Endefall{407, F::verlauf, F::verlauf, F::verlauf}, Endefall{450, F::bitmap, F::bitmap, F::keine},
        Endefall{501, F::keine, F::keine, F::keine}, Endefall{508, F::text, F::text, F::text},
        Endefall{700, F::wand, F::keine, F::wand}, Endefall{901, F::keine, F::keine, F::keine}));

class Schrittflaggen : public Zustandstest
{};

TEST_F(Schrittflaggen, ErsteGesetzteFlaggeWaehlt)
{
    // A stale later flag is harmless once an earlier one is set.
    EXPECT_EQ(erwarteterschritt(), 0);
    global.vierterpunkt = 1;
    EXPECT_EQ(erwarteterschritt(), 4);
    global.zweiterpunkt = 1;
    EXPECT_EQ(erwarteterschritt(), 2);
    global.ersterpunkt = 1;
    EXPECT_EQ(erwarteterschritt(), 1);
    global = TGlobal{};
    global.fuenfterpunkt = 1;
    EXPECT_EQ(erwarteterschritt(), 5);
}

} // namespace werkzeugtabelle_test
