// The layout view's frame and fold marks by sheet size and shape. (The sheet
// on the real surface and its golden image are in neuzeichnen_test.cpp.)
#include <QPoint>
#include <vector>

#include "gemeinsam/zustandstest.h"
#include "kernel/speicher/global.h"
#include "platform/leinwandaufzeichnung.h"
#include "shell/ansicht/blattanzeige.h"
#include "render/faltmarken.h"

namespace blattanzeige_test {

class Blattanzeige : public Zustandstest
{
protected:
    void SetUp() override
    {
        Zustandstest::SetUp();
        global.zoomfaktor = 1.0; // window pixels are drawing units
    }
};

TEST_F(Blattanzeige, FaltmarkenJeBlattgroesse)
{
    EXPECT_EQ(faltmarkenpositionen(841), (std::vector<double>{210, 400, 651, 525.5}));
    EXPECT_EQ(faltmarkenpositionen(1189), (std::vector<double>{210, 400, 590, 780, 999, 889.5}));
    EXPECT_EQ(faltmarkenpositionen(1189, true), std::vector<double>{});
    EXPECT_EQ(faltmarkenpositionen(594), (std::vector<double>{210, 402}));
    EXPECT_EQ(faltmarkenpositionen(420), (std::vector<double>{125, 230}));
    for (const int32_t ohne : {297, 319, 430, 1330})
        EXPECT_TRUE(faltmarkenpositionen(ohne).empty()) << ohne;

    struct Fall
    {
        const char *name;
        int32_t breite, hoehe;
        uint8_t heftrand;
        int striche;    // four frame segments plus two per mark
        QPoint rahmen;  // first frame corner, drawing units from the sheet's corner
    };
    const Fall faelle[] = {
        {"A4 hoch", 210, 297, 0, 4, {20, 5}},
        {"A4 quer", 297, 210, 0, 4, {5, 20}},
        {"A4 quer, Heftrand links", 297, 210, 1, 4, {20, 5}},
        {"A3 quer", 420, 297, 0, 4 + 2 * 2, {20, 5}},
        {"A1 quer", 841, 594, 0, 4 + 2 * 4 + 2 * 1, {20, 5}},
        {"A0 hoch", 841, 1189, 0, 4 + 2 * 6 + 2 * 2, {5, 20}},
        {"430 breit", 430, 297, 0, 4, {20, 5}},
        {"quadratisch", 500, 500, 0, 4, {5, 20}},
        // Upright with the binding margin on the left and a width in no
        // class: no marks across the width, wherever the sheet lies.
        {"A3 hoch, Heftrand links", 297, 420, 1, 4 + 2 * 1, {20, 5}},
    };
    for (const Fall &f : faelle) {
        SCOPED_TRACE(f.name);
        global.blattx = 1000;
        global.blatty = 2000;
        global.blattbreite = f.breite;
        global.blatthoehe = f.hoehe;
        global.heftrand = f.heftrand;
        Leinwandaufzeichnung l;
        blattrandzeichnen(l);
        EXPECT_EQ(l.anzahl(Aufrufart::liniezu), f.striche);
        ASSERT_FALSE(l.alle(Aufrufart::bewegezu).empty());
        EXPECT_EQ(l.alle(Aufrufart::bewegezu).front()->punkte.front(), QPoint(1000, 2000) + f.rahmen);
    }
}

TEST_F(Blattanzeige, FaltmarkenHaengenNichtVonDerLageDesBlattsAb)
{
    // Widths in no class, upright, binding margin always left: the marks
    // follow the width (none across it), never the sheet's x position.
    global.heftrand = 1;
    for (const int32_t breite : {211, 297, 319, 430}) {
        SCOPED_TRACE(breite);
        global.blattbreite = breite;
        global.blatthoehe = 1000;
        std::vector<std::vector<QPoint>> relativ;
        for (const int32_t x : {1000, 3777}) {
            global.blattx = x;
            global.blatty = 2000;
            Leinwandaufzeichnung l;
            blattrandzeichnen(l);
            std::vector<QPoint> punkte;
            for (const Leinwandaufruf &a : l.aufrufe())
                if (a.art == Aufrufart::bewegezu || a.art == Aufrufart::liniezu)
                    punkte.push_back(a.punkte.back() - QPoint(x, 2000));
            relativ.push_back(punkte);
        }
        EXPECT_EQ(relativ[0], relativ[1]);
        // Frame (move and four lines) and the three 297 mm steps up the sides.
        EXPECT_EQ(relativ[0].size(), 5u + 2 * 3 * 2);
    }
}

} // namespace blattanzeige_test
