// Matching of sheet and printer page: the printer's orientation follows the
// sheet, a sheet "vom Drucker vorgegeben" takes the printable size, and the
// non-printable margins come out of the printer's measures.
#include <gtest/gtest.h>

#include "kernel/speicher/global.h"
#include "platform/drucker.h"
#include "render/druckformat.h"

namespace {

// An A4 printer with 5 mm unprintable margins on every side.
class Testdrucker : public Druckerzugang
{
public:
    bool vorhanden = true;
    bool quer = false;
    int orientierungsaufrufe = 0;

    std::optional<Druckermasse> masse() override
    {
        if (!vorhanden)
            return std::nullopt;
        return quer ? Druckermasse{297, 210, 287, 200, 5, 5} : Druckermasse{210, 297, 200, 287, 5, 5};
    }
    void querformatsetzen(bool q) override
    {
        quer = q;
        ++orientierungsaufrufe;
    }
};

class Druckformat : public ::testing::Test
{
protected:
    void SetUp() override { global = TGlobal{}; }
    void TearDown() override { global = TGlobal{}; }
};

TEST_F(Druckformat, RaenderUndAusrichtung)
{
    struct Fall
    {
        const char *name;
        int32_t breite, hoehe;
        uint8_t ohnerandvorher;
        bool quer;                         // printer orientation afterwards
        int32_t links, rechts, oben, unten;
        uint8_t ohnerand;
    };
    const Fall faelle[] = {
        // Larger than the paper: no margins, the flag stays as it was.
        {"A3 quer", 420, 297, 7, true, 0, 0, 0, 0, 7},
        {"A4 quer", 297, 210, 7, true, 5, 5, 5, 5, 0},
        {"A4 hoch", 210, 297, 7, false, 5, 5, 5, 5, 0},
        // Exactly the printable area less 2 mm: nothing changes.
        {"druckbarer Bereich", 285, 198, 7, true, 0, 0, 0, 0, 7},
        {"klein", 200, 150, 0, true, 0, 0, 0, 0, 1},
        // Only the width exceeds the printable area.
        {"breit", 290, 150, 0, true, 5, -2, 0, 0, 1},
    };
    for (const Fall &f : faelle) {
        global = TGlobal{};
        global.blattbreite = f.breite;
        global.blatthoehe = f.hoehe;
        global.ohnedruckrand = f.ohnerandvorher;
        global.druckrandlinks = 99;
        Testdrucker drucker;
        druckformatabgleichen(drucker);
        EXPECT_EQ(drucker.quer, f.quer) << f.name;
        EXPECT_EQ(global.druckrandlinks, f.links) << f.name;
        EXPECT_EQ(global.druckrandrechts, f.rechts) << f.name;
        EXPECT_EQ(global.druckrandoben, f.oben) << f.name;
        EXPECT_EQ(global.druckrandunten, f.unten) << f.name;
        EXPECT_EQ(global.ohnedruckrand, f.ohnerand) << f.name;
        EXPECT_EQ(global.blattbreite, f.breite) << f.name;
    }
}

TEST_F(Druckformat, BlattVomDruckerNimmtDenDruckbarenBereich)
{
    global.blattvomdrucker = 1;
    global.blattbreite = 420;
    global.blatthoehe = 297;
    global.ohnedruckrand = 1;
    Testdrucker drucker;
    druckformatabgleichen(drucker);
    // The printer keeps its orientation; the sheet fits without margins.
    EXPECT_EQ(drucker.orientierungsaufrufe, 0);
    EXPECT_EQ(global.blattbreite, 198);
    EXPECT_EQ(global.blatthoehe, 285);
    EXPECT_EQ(global.druckrandlinks + global.druckrandrechts + global.druckrandoben + global.druckrandunten, 0);
    EXPECT_EQ(global.ohnedruckrand, 1);
}

TEST_F(Druckformat, OhneDruckerKeineRaender)
{
    global.blattbreite = 297;
    global.blatthoehe = 210;
    global.druckrandoben = 12;
    global.blattvomdrucker = 1;
    Testdrucker drucker;
    drucker.vorhanden = false;
    druckformatabgleichen(drucker);
    EXPECT_EQ(global.blattbreite, 297);
    EXPECT_EQ(global.blatthoehe, 210);
    EXPECT_EQ(global.druckrandoben, 0);
    EXPECT_EQ(global.ohnedruckrand, 1);
}

TEST_F(Druckformat, BlattFolgtDemDruckerNurBeiGleichemMass)
{
    // The printable area is 200 × 287 mm (portrait): the sheet matches at 198 × 285.
    const struct
    {
        bool drucker;
        int32_t breite, hoehe;
        uint8_t vomdrucker;
    } faelle[] = {
        {true, 198, 285, 1},
        {true, 198, 286, 0},
        {true, 200, 287, 0},
        {false, 198, 285, 0},
        {false, 0, 0, 1}, // without a printer its page counts as 0 × 0
    };
    for (const auto &f : faelle) {
        Testdrucker drucker;
        drucker.vorhanden = f.drucker;
        global.blattbreite = f.breite;
        global.blatthoehe = f.hoehe;
        global.blattvomdrucker = 1 - f.vomdrucker;
        blattvomdruckerpruefen(drucker);
        EXPECT_EQ(global.blattvomdrucker, f.vomdrucker) << f.breite << " x " << f.hoehe;
    }
}

// The start's matches wait while an Aufschub lives and run once when they
// are fetched up: the check with the sheet of the start, then the match
// with the sheet of that moment (a plan read meanwhile).
TEST_F(Druckformat, AufgeschobenerAbgleichLaeuftEinmalNachInReihenfolge)
{
    const struct
    {
        const char *name;
        int32_t startbreite, starthoehe; // the sheet of the start
        uint8_t vomdrucker;
        int32_t breite, hoehe;          // the sheet afterwards
        int32_t rand;
        bool quer;
    } faelle[] = {
        // The start's sheet is the printable area: the plan's sheet follows the printer.
        {"vom Drucker", 198, 285, 1, 198, 285, 0, false},
        {"eigenes Blatt", 420, 297, 0, 297, 210, 5, true},
    };
    for (const auto &f : faelle) {
        SCOPED_TRACE(f.name);
        global = TGlobal{};
        Testdrucker drucker;
        {
            const Druckerabgleichaufschub aufschub;
            EXPECT_TRUE(Druckerabgleichaufschub::wartet());
            global.blattbreite = f.startbreite;
            global.blatthoehe = f.starthoehe;
            global.druckrandlinks = 99;
            blattvomdruckerpruefen();
            druckformatabgleichen();
            // A plan read at the first activation brings its own sheet.
            global.blattbreite = 297;
            global.blatthoehe = 210;
            druckformatabgleichen();
        }
        EXPECT_EQ(global.druckrandlinks, 99);
        EXPECT_EQ(global.blattvomdrucker, 0);
        EXPECT_EQ(drucker.orientierungsaufrufe, 0);

        druckerabgleichnachholen(drucker);
        EXPECT_FALSE(Druckerabgleichaufschub::wartet());
        EXPECT_EQ(global.blattvomdrucker, f.vomdrucker);
        EXPECT_EQ(global.blattbreite, f.breite);
        EXPECT_EQ(global.blatthoehe, f.hoehe);
        EXPECT_EQ(global.druckrandlinks, f.rand);
        EXPECT_EQ(drucker.quer, f.quer);

        // Nothing waits any more.
        global.druckrandlinks = 99;
        druckerabgleichnachholen(drucker);
        EXPECT_EQ(global.druckrandlinks, 99);
    }
}

} // namespace
