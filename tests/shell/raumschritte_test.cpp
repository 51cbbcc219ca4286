// The rooms' steps in the making of the main window come in the order that
// shell/fenster/raum.h lists: each rank there once. A room whose step the
// linker dropped, or a step registered under a wrong rank, would build the
// window's controls in another order or not at all.
#include <gtest/gtest.h>

#include <vector>

#include "shell/fenster/raum.h"

namespace raumschritte_test {

TEST(Raumschritte, JederRangDerListeEinmal)
{
    struct Fall
    {
        Raumphase phase;
        std::vector<int> raenge;
    };
    const Fall faelle[] = {
        {Raumphase::anlegen, {100, 102, 104, 110, 200, 210, 300, 310, 320, 330, 400, 410, 500, 510, 520, 530, 600}},
        {Raumphase::anmelden, {100, 110, 120, 200, 205, 220, 230, 300, 310, 315, 320, 330, 340, 350, 360, 370, 375, 400}},
        {Raumphase::abmelden, {400, 530}},
        {Raumphase::werkzeugoptionen, {100, 110, 120}},
        {Raumphase::bemassungsleiste, {100}},
        {Raumphase::gruppenvorstart, {1700}},
        {Raumphase::gruppennachwechsel, {1700}},
        {Raumphase::werkzeugnachstart, {1700}},
        {Raumphase::werkzeugpanels, {100, 200}},
        {Raumphase::startwerte, {700, 900}},
        {Raumphase::ersteinrichtung, {100}},
        {Raumphase::initialisierung, {100, 500, 510, 550}},
        {Raumphase::ersteanzeige, {100, 200}},
        {Raumphase::aktivierung, {100}},
        {Raumphase::ersteaktivierung, {100, 110}},
        {Raumphase::beenden, {100}},
        {Raumphase::aufraeumen, {100}},
        {Raumphase::schliessen, {100}},
    };
    for (const Fall &fall : faelle)
        EXPECT_EQ(raumschrittraenge(fall.phase), fall.raenge) << int(fall.phase);
}

} // namespace raumschritte_test
