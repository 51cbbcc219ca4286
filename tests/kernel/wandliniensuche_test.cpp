// The wall-line search of the wall engine: end-point answers before
// perpendicular ones, the widened box, the nearest line and the first of
// equals, the distance limit, the entries that never answer, and the
// equal-point test with its coordinate range.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <limits>
#include <vector>

#include "kernel/speicher/global.h"
#include "kernel/speicher/objekterzeugung.h"
#include "kernel/speicher/objektspeicher.h"
#include "kernel/speicher/undo.h"
#include "kernel/konstruktion/wandliniensuche.h"
#include "platform/zustandsanmeldung.h"
#include "gemeinsam/punkt.h"
#include "gemeinsam/zustandstest.h"

namespace wandliniensuche_test {
namespace {

// Draws small sets of lines and checks which entry wandliniensuchen names for each of three probe
// points, along with the point comparison punktevergleichen. Lines are created in table order and
// so get the positions 1, 2, 3 that the expected answers refer to; 0 means no hit. The thickness
// in wandliniensuche.wandtoleranz is shared state that sets all distances, so it has to be in
// place before a search. The last test runs the overload taking a candidate list against the full
// walk on a pseudo-random drawing.
constexpr uint8_t ebene = 4;

// The defaults describe a line that can answer: type 11, on the searched layer, alive. A row names
// further fields only to make its line unfit.
struct Linie
{
    double x1, y1, x2, y2;
    uint8_t typ = 11;
    uint8_t planteil = ebene;
    bool tot = false;
};

class WandliniensucheTest : public Zustandstest
{
protected:
    void SetUp() override
    {
        Zustandstest::SetUp();
        systemkerninitialisieren();
        global.zoomfaktor = 1.0;
        global.linienstil = 1;
        global.aktivefolie = 1;
        // Opens an undo step before anything is drawn. zeichnen marks dead lines with the negated
        // step, which could not be told from a live stamp if the step were 0.
        undoschrittanlegen();
    }
    static void zeichnen(const std::vector<Linie> &linien)
    {
        for (const Linie &l : linien) {
            // The create calls take no layer argument, so the layer is chosen through the active
            // one beforehand.
            global.aktiverplanteil = l.planteil;
            int32_t p = 0;
            switch (l.typ) {
            case 11: p = wandlinieerzeugen(0, l.x1, l.y1, l.x2, l.y2); break;
            case 12: p = wandkanteerzeugen(0, l.x1, l.y1, l.x2, l.y2); break;
            default: p = linieerzeugen(0, 0, l.x1, l.y1, l.x2, l.y2, 0); break;
            }
            // A failed ASSERT leaves only this helper, not the calling test, which would go on
            // with an incomplete drawing.
            ASSERT_NE(p, 0);
            erstellschrittsetzen(p, l.tot ? int8_t(-speicher.undoschritt) : speicher.undoschritt);
            tauschschrittsetzen(p, 0);
        }
    }
    static std::array<int32_t, 3> suchen(const std::array<Punkt, 3> &sonden, const std::array<int32_t, 6> &aus = {})
    {
        // 77 is a value no search here returns. It separates answers that were set to 0 from
        // answers that were never written.
        std::array<int32_t, 3> a{77, 77, 77};
        wandliniensuchen(ebene, aus[0], aus[1], aus[2], aus[3], aus[4], aus[5], sonden[0].x, sonden[0].y,
                         sonden[1].x, sonden[1].y, sonden[2].x, sonden[2].y, a[0], a[1], a[2]);
        return a;
    }
};

// Out of reach of all lines in the tables; it fills probe slots a row does not use, whose expected
// answer is then 0.
constexpr Punkt fern{5000, 5000};

} // namespace

TEST_F(WandliniensucheTest, Antworten)
{
    struct Fall
    {
        const char *name;
        double wandtoleranz;
        std::vector<Linie> linien;
        std::array<Punkt, 3> sonden;
        std::array<int32_t, 3> antworten;
    };
    const Fall faelle[] = {
        {"Endpunkt schlägt die nähere Lotlinie davor", 3.0,
         {{0, 0.25, 20, 0.25}, {10, 0, 10, -10}},
         {{{10.2, 0.2}, fern, fern}}, {2, 0, 0}},
        {"Endpunkt schlägt die nähere Lotlinie dahinter", 3.0,
         {{10, 0, 10, -10}, {0, 0.25, 20, 0.25}},
         {{{10.2, 0.2}, fern, fern}}, {1, 0, 0}},
        {"Lotfußpunkt bis 1,0 hinter dem Ende", 3.0,
         {{0, 0, 10, 0}},
         {{{10.8, 0.5}, {11.2, 0.5}, {-0.9, -0.5}}}, {1, 0, 1}},
        {"senkrechte und schräge Linien", 3.0,
         {{0, 0, 0, 10}, {20, 0, 30, 10}},
         {{{0.5, 5}, {25.5, 4.5}, {-10.5, 5}}}, {1, 2, 0}},
        {"die nächste Linie, bei Gleichstand die erste", 3.0,
         {{0, 0.75, 10, 0.75}, {0, -0.25, 10, -0.25}, {0, 0.25, 10, 0.25}},
         {{{5, 0}, {5, 0.5}, fern}}, {2, 1, 0}},
        {"drei Sonden in einem Lauf", 3.0,
         {{0, 0, 10, 0}, {0, 3, 10, 3}},
         {{{0, 0}, {10, 3}, {5, 2.5}}}, {1, 2, 2}},
        {"Grenze ein Drittel der Wandstärke", 0.9,
         {{0, 0, 10, 0}},
         {{{5, 0.3}, {5, 0.31}, {5, -0.25}}}, {1, 0, 1}},
        {"Abstand stets unter 2,0", 30.0,
         {{0, 0, 100, 0}},
         {{{50, 1.99}, {50, 2.0}, {50, 5}}}, {1, 0, 0}},
        {"nichts gefunden setzt 0", 3.0,
         {{0, 0, 10, 0}},
         {{fern, fern, fern}}, {0, 0, 0}},
        {"fremde Ebene, tote Linie, Wandkante und gewöhnliche Linie antworten nie", 3.0,
         {{0, 0, 10, 0, 11, 5}, {0, 0, 10, 0, 11, ebene, true}, {0, 0, 10, 0, 12}, {0, 0, 10, 0, 1},
          {100, 100, 110, 100}},
         {{{0, 0}, {5, 0.5}, {100, 100}}}, {0, 0, 5}},
    };
    for (const Fall &f : faelle) {
        // Comes on top of the framework's own SetUp and TearDown around the test, so both must
        // bear being called repeatedly. Each row needs an empty drawing, otherwise its positions
        // would not start at 1.
        SetUp();
        wandliniensuche.wandtoleranz = f.wandtoleranz;
        zeichnen(f.linien);
        EXPECT_EQ(suchen(f.sonden), f.antworten) << f.name;
        TearDown();
    }
}

// Each of the six excluded entries is passed over, whichever slot names it.
TEST_F(WandliniensucheTest, AusgenommeneEintraege)
{
    wandliniensuche.wandtoleranz = 3.0;
    zeichnen({{0, 0, 10, 0}, {0, 0.5, 10, 0.5}});
    const std::array<Punkt, 3> sonden{{{0, 0}, {5, 0.4}, fern}};
    EXPECT_EQ(suchen(sonden), (std::array<int32_t, 3>{1, 2, 0}));
    for (int k = 0; k < 6; ++k) {
        // Starts from zeros in each round, so slot k alone excludes something. Zero excludes
        // nothing, as positions begin at 1.
        std::array<int32_t, 6> aus{};
        aus[size_t(k)] = 1;
        EXPECT_EQ(suchen(sonden, aus), (std::array<int32_t, 3>{2, 2, 0})) << k;
        aus[size_t(k)] = 2;
        EXPECT_EQ(suchen(sonden, aus), (std::array<int32_t, 3>{1, 1, 0})) << k;
    }
}

TEST_F(WandliniensucheTest, LeereZeichnungLaesstAntwortenStehen)
{
    wandliniensuche.wandtoleranz = 3.0;
    // Without entries the answers are not touched, whereas a search that finds nothing among
    // existing lines writes 0. A caller must therefore preset its answers.
    EXPECT_EQ(suchen({{{0, 0}, {0, 0}, {0, 0}}}), (std::array<int32_t, 3>{77, 77, 77}));
}

TEST_F(WandliniensucheTest, PunkteVergleichen)
{
    const double nan = std::numeric_limits<double>::quiet_NaN();
    struct Fall
    {
        double toleranz, x1, y1, x2, y2;
        bool gleich;
    };
    // The limit is a tenth of the thickness, exclusive and per axis: at 3.0 a shift of 0.29 on
    // both axes passes, 0.3 on one fails. At thickness 0 even identical points differ, since 0 is
    // not below 0. Coordinates beyond 200000 in either direction are refused, even for equal
    // points.
    const Fall faelle[] = {
        {3.0, 0, 0, 0.29, -0.29, true},
        {3.0, 0, 0, 0.3, 0, false},
        {3.0, 0, 0, 0, -0.3, false},
        {3.0, 200000, -200000, 199999.8, -199999.9, true},
        {3.0, 200000, -200000, 200000.2, -199999.9, false},
        {3.0, -200000.1, 0, -200000.1, 0, false},
        {3.0, nan, 0, 0, 0, false},
        {0.0, 1, 1, 1, 1, false},
        {0.9, 5, 5, 5.08, 4.92, true},
        {0.9, 5, 5, 5.1, 5, false},
    };
    for (const Fall &f : faelle) {
        wandliniensuche.wandtoleranz = f.toleranz;
        EXPECT_EQ(punktevergleichen(f.x1, f.y1, f.x2, f.y2), f.gleich)
            << f.toleranz << ": " << f.x1 << "," << f.y1 << " / " << f.x2 << "," << f.y2;
    }
}

// The walk over candidates answers as the walk over the whole drawing when
// the candidates are the lines whose box, widened by the reach, holds a
// probe: for many lines and probes at several wall thicknesses.
TEST_F(WandliniensucheTest, KandidatenAntwortenWieDerGanzeLauf)
{
    uint32_t zufall = 12345;
    auto wuerfel = [&zufall](double bis) {
        // A fixed start value and unsigned arithmetic, which wraps by definition, give the same
        // drawing on each run, so a failure can be repeated.
        zufall = zufall * 1103515245u + 12345u;
        return double((zufall >> 8) % 100000u) / 100000.0 * bis;
    };
    std::vector<Linie> linien;
    for (int i = 0; i < 120; ++i) {
        const double x = wuerfel(200), y = wuerfel(200);
        // Elements of a braced list are evaluated from left to right, which fixes the order of the
        // random draws. Each end lies up to 20 away from the start per axis.
        linien.push_back({x, y, x + wuerfel(40) - 20, y + wuerfel(40) - 20});
    }
    zeichnen(linien);
    for (double dicke : {0.5, 3.0, 7.3, 40.0}) {
        wandliniensuche.wandtoleranz = dicke;
        // Takes no argument, so it has to be read after the thickness of this round is set.
        const double weite = wandliniensuchweite();
        for (int probe = 0; probe < 300; ++probe) {
            std::array<Punkt, 3> sonden;
            for (Punkt &p : sonden)
                p = {wuerfel(220) - 10, wuerfel(220) - 10};
            // Probes on end points and at a third of the thickness beside lines too.
            if (probe % 3 == 0) {
                const Linie &l = linien[std::size_t(probe) % linien.size()];
                sonden[0] = {l.x1 + dicke / 20, l.y2};
                // At thickness 3.0 this is about 0.86 below an end point: too far for the
                // end-point match at 0.3, but within the reach of 1.0.
                sonden[1] = {l.x2, l.y2 - dicke / 3.5};
            }
            std::vector<int32_t> kandidaten;
            // Ascending positions keep the candidates in drawing order, which matters because the
            // first of equally near lines wins.
            for (int32_t i = 1; i <= speicher.objektanzahl; ++i) {
                const tliniendaten *l = recordansehen<tliniendaten>(i);
                for (const Punkt &p : sonden)
                    if (p.x >= std::min(l->x1, l->x2) - weite && p.x <= std::max(l->x1, l->x2) + weite &&
                        p.y >= std::min(l->y1, l->y2) - weite && p.y <= std::max(l->y1, l->y2) + weite) {
                        kandidaten.push_back(i);
                        // One probe in the box is enough; going on could list the same line up to
                        // three times.
                        break;
                    }
            }
            // Starts at 0, the answer for a miss, so an empty candidate list still agrees with the
            // full walk.
            std::array<int32_t, 3> b{};
            wandliniensuchen(kandidaten, ebene, 0, 0, 0, 0, 0, 0, sonden[0].x, sonden[0].y, sonden[1].x,
                             sonden[1].y, sonden[2].x, sonden[2].y, b[0], b[1], b[2]);
            ASSERT_EQ(b, suchen(sonden)) << dicke << " / " << probe;
        }
    }
}

} // namespace wandliniensuche_test
