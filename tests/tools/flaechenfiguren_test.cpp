// The area tools driven through their click entries as the canvas calls
// them: every figure's record (kind, points or centre, radii and angles),
// its fill attributes, the one undo step, the insertion behind everything,
// and the degenerate input that must create and touch nothing.
#include <QDir>
#include <QImage>
#include <QTemporaryDir>

#include "input/werkzeugoptionen.h"
#include "kernel/speicher/attributzugriff.h"
#include "kernel/speicher/geometriezugriff.h"
#include "kernel/speicher/musterlisten.h"
#include "kernel/speicher/objektfarben.h"
#include "kernel/speicher/undo.h"
#include "platform/meldung.h"
#include "render/kurvenmaler.h"
#include "styles/schraffurmuster.h"
#include "tools/flaechenfunktionen.h"
#include "tools/flaechengeometrie.h"
#include "tools/zeichenfiguren.h"
#include "zeichenklick.h"

namespace flaechenfiguren_test {

using zeichenklick::Zeichenklick;

// Runs the area family's figure numbers from clicks to stored objects and reads the objects back.
// The fixture narrows the click and draw helpers of its base to flaechenfamilie(), so a test names
// just a figure number and its points. A typical test draws, compares the kind string from
// arten(), then reads the record at speicher.objektanzahl, which is where a new object lands
// unless flaechenhinten is set. Settings travel through globals such as global and
// werkzeugoptionen, so they have to be set before the clicks that use them. Angles count
// counter-clockwise with y growing downwards: seen from (100, 100), the point (100, 60) lies at 90
// degrees.
class Flaechenklick : public Zeichenklick
{
protected:
    void SetUp() override
    {
        // The base runs first so that the two values below are the ones the test starts with. Fill
        // kind 1 gives neither border nor hatch while fuellmodus is 0.
        Zeichenklick::SetUp();
        global.fuellart = 1;
        kurvenmaler.vorschaumodus = 0;
    }
    static void klick(const Punkt &p) { Zeichenklick::klick(p, flaechenfamilie()); }
    static void zeichnen(uint16_t f, const std::vector<Punkt> &punkte)
    {
        Zeichenklick::zeichnen(f, punkte, flaechenfamilie());
    }
    struct Bogen
    {
        double mx, my, rx, ry;
        float start, ende, dreh;
    };
    // Reads the record without converting anything, so a caller testing several views has to bring
    // its expected centre into the view itself.
    static Bogen bogen(int32_t position)
    {
        Bogen b{};
        bogenlesen(position, b.mx, b.my, b.rx, b.ry, b.start, b.ende, b.dreh);
        return b;
    }
    // The size check keeps the loop from indexing past ist. A failed ASSERT leaves just this
    // helper, and the calling test carries on with its next line.
    static void punktegleich(const std::vector<Punkt> &ist, const std::vector<Punkt> &soll)
    {
        ASSERT_EQ(ist.size(), soll.size());
        for (size_t i = 0; i < soll.size(); ++i) {
            EXPECT_NEAR(ist[i].x, soll[i].x, 1e-6) << "Punkt " << i;
            EXPECT_NEAR(ist[i].y, soll[i].y, 1e-6) << "Punkt " << i;
        }
    }
};

// --- Polygonal figures ---------------------------------------------------------------

TEST_F(Flaechenklick, PolygonaleFigurenUndIhrePunkte)
{
    // Each expected outline is closed by repeating its first point, so four corners make five
    // entries. In figure 51 the first click is the centre: (20, 20) and (30, 25) give half sides
    // of 10 and 5, and the outline starts at the clicked corner. The fourth corner of figure 49 is
    // P1 + P3 - P2 with the bound P2, so (50 - 40, 20) = (10, 20). In figure 50 the base has its
    // middle at x = 20, which mirrors 30 to 10.
    const struct
    {
        uint16_t f;
        std::vector<Punkt> klicks;
        std::vector<Punkt> punkte;
    } faelle[] = {
        {16, {{10, 10}, {30, 20}}, {{10, 10}, {30, 10}, {30, 20}, {10, 20}, {10, 10}}},
        {51, {{20, 20}, {30, 25}}, {{30, 25}, {30, 15}, {10, 15}, {10, 25}, {30, 25}}},
        // The parallelogram's base is bound to the axis: (40, 5) goes to (40, 0).
        {49, {{0, 0}, {40, 5}, {50, 20}}, {{0, 0}, {40, 0}, {50, 20}, {10, 20}, {0, 0}}},
        // The cone mirrors the third point on the perpendicular bisector of the base.
        {50, {{0, 0}, {40, 0}, {30, 20}}, {{0, 0}, {40, 0}, {30, 20}, {10, 20}, {0, 0}}},
    };
    for (const auto &fall : faelle) {
        SCOPED_TRACE(fall.f);
        for (const auto &v : zeichenklick::ansichten) {
            neu(v);
            global.fuellart = 1;
            zeichnen(fall.f, fall.klicks);
            EXPECT_TRUE(inschritt1());
            // The string holds one number and a space per object, so this also proves that no
            // second object was made.
            ASSERT_EQ(arten(), "3 ");
            punktegleich(polygonpunkte(speicher.objektanzahl), fall.punkte);
            // The area carries a negative line style in its record, while the global style must
            // still be 1 afterwards; otherwise the next drawn object would inherit the change.
            EXPECT_LT(linienstillesen(speicher.objektanzahl), 0);
            EXPECT_EQ(global.linienstil, 1);
            // One undo removes exactly the new area.
            undoausfuehren();
            EXPECT_EQ(arten(), "");
        }
    }
}

TEST_F(Flaechenklick, VieleckSternRingUndSegmentHabenIhrePunktzahl)
{
    const double wurzel = 10.0;
    // With definition 0 the second click is itself a corner. The four corners then follow in steps
    // of 90 degrees, from (10, 0) at 0 degrees to (0, -10) at 90.
    werkzeugoptionen.flaecheneckenanzahl = 4;
    werkzeugoptionen.flaechenvieleckdefinition = 0;
    zeichnen(37, {{0, 0}, {wurzel, 0}});
    const std::vector<Punkt> v = polygonpunkte(speicher.objektanzahl);
    ASSERT_EQ(v.size(), 5u);
    const Punkt ecken[] = {{10, 0}, {0, -10}, {-10, 0}, {0, 10}, {10, 0}};
    for (size_t i = 0; i < 5; ++i) {
        EXPECT_NEAR(v[i].x, ecken[i].x, 1e-4);
        EXPECT_NEAR(v[i].y, ecken[i].y, 1e-4);
    }

    // A star has an outer and an inner point per corner plus the closing point: n = 5 gives 2 * 5
    // + 1 = 11, n = 3 gives 7. The ring keeps 723 points for radii 30 and 10 as well as for 1 and
    // 0, so its count depends neither on its size nor on an inner radius of zero.
    const struct
    {
        uint16_t f;
        uint8_t n;
        std::vector<Punkt> klicks;
        size_t punkte;
    } faelle[] = {
        {48, 5, {{100, 100}, {140, 100}, {115, 100}}, 11},
        {48, 3, {{100, 100}, {140, 100}, {115, 100}}, 7},
        {23, 6, {{100, 100}, {130, 100}, {110, 100}}, 723},
        {23, 6, {{100, 100}, {101, 100}, {100, 100}}, 723},
    };
    for (const auto &fall : faelle) {
        SCOPED_TRACE(fall.f);
        neu(zeichenklick::ansichten[0]);
        werkzeugoptionen.flaecheneckenanzahl = fall.n;
        zeichnen(fall.f, fall.klicks);
        ASSERT_EQ(arten(), "3 ");
        EXPECT_EQ(polygonpunkte(speicher.objektanzahl).size(), fall.punkte);
    }
}

TEST_F(Flaechenklick, KreissegmentUndRingsegmentpunkte)
{
    // The arc from 10 to 100 degrees: 91 arc points, the end once more, the closing point.
    EXPECT_EQ(kreissegmentpunkte({0, 0}, 10, 10.0f, 100.0f).size(), 93u);
    // Ring segment 0..90: outer 91 + end, inner 90 + start, closing point.
    const std::vector<Punkt> r = ringsegmentpunkte({0, 0}, 20, 10, 0.0f, 90.0f);
    // The sum is 184, the same count the tool has to reach further down when the segment is built
    // from clicks.
    EXPECT_EQ(r.size(), 91u + 1 + 90 + 1 + 1);
    EXPECT_EQ(r.front(), r.back());

    // The circle segment through three points: from P1 over the third point to P2.
    zeichnen(38, {{0, 0}, {100, 0}, {50, -50}});
    ASSERT_EQ(arten(), "3 ");
    const std::vector<Punkt> s = polygonpunkte(speicher.objektanzahl);
    // The outline begins at the second click because the angles rise: the centre is (50, 0) with
    // radius 50, (100, 0) lies at 0 degrees, (50, -50) at 90 and (0, 0) at 180.
    EXPECT_NEAR(s.front().x, 100, 1e-6);
    EXPECT_NEAR(s.front().y, 0, 1e-6);
    EXPECT_EQ(s.size(), 183u); // 0..180 degrees: 181 arc points, the end once more, the close
    // The third click decides which half is filled. It lies above the chord, so no point may fall
    // below y = 0.
    for (const Punkt &p : s)
        EXPECT_LE(p.y, 1e-6);

    // Ring segment over the four clicks: start at 0 degrees, end at 90.
    neu(zeichenklick::ansichten[0]);
    // The second click lies 40 from the centre and gives the outer radius, the third lies 20 away
    // and gives the inner one.
    zeichnen(24, {{100, 100}, {140, 100}, {120, 100}, {100, 60}});
    ASSERT_EQ(arten(), "3 ");
    const std::vector<Punkt> g = polygonpunkte(speicher.objektanzahl);
    EXPECT_EQ(g.size(), 184u);
    EXPECT_NEAR(g.front().x, 140, 1e-6);
    // Index 90 holds the point at 90 degrees and 91 repeats it. The inner arc then starts at 92
    // from the same angle and runs back, which keeps the outline from crossing itself.
    EXPECT_NEAR(g[91].x, 100, 1e-6);  // outer end at 90 degrees
    EXPECT_NEAR(g[91].y, 60, 1e-6);
    EXPECT_NEAR(g[92].y, 80, 1e-6);   // inner radius 20
}

// --- Circles, ellipses, arc areas, Bézier ----------------------------------------------

TEST_F(Flaechenklick, BogenflaechenTragenMittelpunktRadienUndWinkel)
{
    // The clicks (100, 100) and (103, 104) are 3 and 4 apart, hence radius 5. In figure 18 the
    // offset is (10, -10) and both radii still come out positive. Figures 19 and 20 take the
    // radius from the second click and only the direction from the third and fourth, which is why
    // points 50 away still give radius 20.
    const struct
    {
        uint16_t f;
        float achse;
        std::vector<Punkt> klicks;
        Bogen soll;
    } faelle[] = {
        {17, 0.0f, {{100, 100}, {103, 104}}, {100, 100, 5, 5, 0, 360, 0}},
        {17, 30.0f, {{100, 100}, {103, 104}}, {100, 100, 5, 5, 0, 360, 30}},
        {52, 0.0f, {{0, 0}, {10, 0}}, {5, 0, 5, 5, 0, 360, 0}},
        {32, 0.0f, {{0, 0}, {10, 4}}, {5, 2, 5, 2, 0, 360, 0}},
        {18, 0.0f, {{50, 50}, {60, 40}}, {50, 50, 10, 10, 0, 360, 0}},
        {30, 0.0f, {{0, 0}, {20, 0}, {10, 10}}, {10, 0, 10, 10, 0, 360, 0}},
        // Counter-clockwise arc area from 0 to 90 degrees.
        {19, 0.0f, {{100, 100}, {120, 100}, {150, 100}, {100, 50}}, {100, 100, 20, 20, 0, 90, 0}},
        // Clockwise: start and end exchanged, ordered to 90..360.
        {20, 0.0f, {{100, 100}, {120, 100}, {150, 100}, {100, 50}}, {100, 100, 20, 20, 90, 360, 0}},
    };
    for (const auto &fall : faelle) {
        SCOPED_TRACE(fall.f);
        for (const auto &v : zeichenklick::ansichten) {
            neu(v);
            // The axis angle has to arrive in the record's turn even for a circle, as the second
            // case with 30 degrees shows.
            global.achsenwinkel = fall.achse;
            zeichnen(fall.f, fall.klicks);
            EXPECT_TRUE(inschritt1());
            ASSERT_EQ(arten(), "2 ");
            const Bogen b = bogen(speicher.objektanzahl);
            // bogen() returns raw record values, so the expected centre goes through zu and the
            // radii through laenge. The angles are compared unconverted in every view.
            const Punkt m = zu({fall.soll.mx, fall.soll.my});
            EXPECT_NEAR(b.mx, m.x, 1e-6);
            EXPECT_NEAR(b.my, m.y, 1e-6);
            EXPECT_NEAR(b.rx, laenge(fall.soll.rx), 1e-6);
            EXPECT_NEAR(b.ry, laenge(fall.soll.ry), 1e-6);
            // Angles compared as start direction and span.
            EXPECT_NEAR(std::fmod(b.start + 720.0, 360.0), fall.soll.start, 1e-3);
            // The start is compared modulo 360, so a stored -270 would count as 90. The span is
            // not reduced, which keeps a full circle of 360 distinct from an empty arc of 0.
            EXPECT_NEAR(b.ende - b.start, fall.soll.ende - fall.soll.start, 1e-3);
            EXPECT_NEAR(b.dreh, fall.soll.dreh, 1e-3);
            uint32_t fuellfarbe = 0;
            objektfarbelesen(speicher.objektanzahl, fuellfarbe);
            // The two colours are stored crosswise: the object's main colour is the second drawing
            // colour, and its second colour field holds the first.
            EXPECT_EQ(fuellfarbe, zeichenklick::zweitfarbe);
            EXPECT_EQ(zweitfarbelesen(speicher.objektanzahl), zeichenklick::farbe);
            EXPECT_LT(linienstillesen(speicher.objektanzahl), 0);
        }
    }
    global.achsenwinkel = 0.0f;
}

TEST_F(Flaechenklick, FesterKreisEntstehtBeimErstenKlick)
{
    for (const auto &v : zeichenklick::ansichten) {
        neu(v);
        werkzeugoptionen.flaechenfesterradius = 5.0;
        global.massstab = 2.0;
        // One click is the whole input; the radius comes from the options and not from a second
        // point.
        zeichnen(56, {{40, 30}});
        EXPECT_TRUE(inschritt1());
        ASSERT_EQ(arten(), "2 ");
        const Bogen b = bogen(speicher.objektanzahl);
        const Punkt m = zu({40, 30});
        EXPECT_NEAR(b.mx, m.x, 1e-6);
        EXPECT_NEAR(b.my, m.y, 1e-6);
        // 5 units at the scale 1:2 on the paper are 2.5 in the drawing.
        EXPECT_NEAR(b.rx, 2.5, 1e-6);
        EXPECT_LT(linienstillesen(speicher.objektanzahl), 0);
        EXPECT_EQ(zweitfarbelesen(speicher.objektanzahl), zeichenklick::farbe);
    }
}

TEST_F(Flaechenklick, BezierflaecheNimmtDieKontrollpunkteInDerKlickfolge)
{
    zeichnen(34, {{0, 0}, {100, 0}, {0, 50}, {100, 50}});
    ASSERT_EQ(arten(), "4 ");
    // The preview mode must be back at 0 once the figure is finished.
    EXPECT_EQ(kurvenmaler.vorschaumodus, 0);
    double x[4], y[4];
    bezierpunktelesen(speicher.objektanzahl, x[0], y[0], x[1], y[1], x[2], y[2], x[3], y[3]);
    // The second click is the end point and is stored last, while the third and fourth become the
    // inner control points: clicks 1, 2, 3, 4 are stored as 1, 3, 4, 2.
    const Punkt soll[] = {{0, 0}, {0, 50}, {100, 50}, {100, 0}};
    for (int i = 0; i < 4; ++i) {
        EXPECT_DOUBLE_EQ(x[i], soll[i].x);
        EXPECT_DOUBLE_EQ(y[i], soll[i].y);
    }
}

// --- Values the bands leave ------------------------------------------------------

TEST_F(Flaechenklick, BaenderHinterlassenDieWerteIhrerFigur)
{
    zeichenhilfeneinstellungen.fangaktiv = 0;
    // Parallelogram in the unturned system: a tie gives the vertical side.
    werkzeug(49);
    klick({100, 100});
    // The point is 30 away in both directions, and the tie binds x to 100. In the next move 40
    // across beats 10 down, so y is bound instead.
    flaechenfamilie().schrittbewegen(2, 130, 130);
    EXPECT_EQ(global.punkt2x, 100);
    flaechenfamilie().schrittbewegen(2, 140, 110);
    EXPECT_EQ(global.punkt2y, 100);
    flaechenfamilie().werkzeugbeenden();

    // N-gon "Höhe", n = 3: P1 a corner, C the middle of the opposite side.
    werkzeugoptionen.flaecheneckenanzahl = 3;
    werkzeugoptionen.flaechenvieleckdefinition = 2;
    werkzeug(37);
    klick({0, 0});
    // In a triangle the distance from a corner to the middle of the opposite side is 1.5 times the
    // circumradius, so 15 gives 10.
    flaechenfamilie().schrittbewegen(2, 0, 15);
    EXPECT_NEAR(global.bogenradius, 10.0, 1e-9);
    flaechenfamilie().werkzeugbeenden();

    // Ring: the inner radius is rounded, the outer one keeps step 2's.
    werkzeug(23);
    klick({0, 0});
    // The exact point is placed in the global while the call passes a rounded 30. The outer radius
    // of 30.5 expected below shows that the global counts.
    global.punkt2x = 30.5, global.punkt2y = 0;
    flaechenfamilie().punktsetzen(2, 30, 0);
    EXPECT_EQ(global.dritterpunkt, 1);
    flaechenfamilie().schrittbewegen(3, 20, 4); // 20.4 from the centre
    EXPECT_EQ(zeichenoptionen.bogenradius2, 20.0);
    EXPECT_EQ(global.bogenradius, 30.5);
    flaechenfamilie().werkzeugbeenden();

    // Counter-clockwise arc in step 4: an end below the start is raised by 360.
    werkzeug(19);
    klick({100, 100});
    klick({120, 100});
    klick({100, 80}); // start 90
    EXPECT_EQ(global.vierterpunkt, 1);
    // Direction 0 lies below the start of 90, so the end becomes 360 and the arc spans 270
    // degrees.
    flaechenfamilie().schrittbewegen(4, 120, 100); // direction 0
    EXPECT_FLOAT_EQ(global.endwinkel, 360.0f);
    flaechenfamilie().werkzeugbeenden();
    EXPECT_TRUE(inschritt1());
    EXPECT_EQ(arten(), "");
}

// --- Point lists ----------------------------------------------------------------------

TEST_F(Flaechenklick, PolygonEntstehtErstBeimAbschlussMitDreiPunkten)
{
    // This figure stays open however many clicks it gets; werkzeugbeenden() completes it. Two
    // points enclose no area, so nothing is stored.
    zeichnen(9, {{0, 0}, {40, 0}});
    flaechenfamilie().werkzeugbeenden();
    EXPECT_EQ(arten(), "");
    EXPECT_TRUE(inschritt1());

    zeichnen(9, {{0, 0}, {40, 0}, {40, 30}});
    global.punkt2x = 0, global.punkt2y = 77; // the cursor point is not added
    flaechenfamilie().werkzeugbeenden();
    ASSERT_EQ(arten(), "3 ");
    punktegleich(polygonpunkte(speicher.objektanzahl), {{0, 0}, {40, 0}, {40, 30}, {0, 0}});

    // The cancel drops the points.
    zeichnen(9, {{0, 0}, {40, 0}, {40, 30}});
    // The same call both finishes and cancels, and this flag tells the two apart. The "3 "
    // expected afterwards is the polygon from before, not a new one. The flag is cleared so that
    // the spline below can be finished.
    global.abbruchlaeuft = 1;
    flaechenfamilie().werkzeugbeenden();
    global.abbruchlaeuft = 0;
    EXPECT_EQ(arten(), "3 ");

    // The spline area ends at the cursor and keeps its definition.
    werkzeugoptionen.flaechensplinedurchpunkte = 1;
    zeichnen(35, {{0, 0}, {40, 0}});
    // Unlike the polygon, the spline area takes the cursor point as its last point, so it is set
    // before the finish.
    global.punkt2x = 40, global.punkt2y = 40;
    flaechenfamilie().werkzeugbeenden();
    ASSERT_EQ(arten(), "3 5 ");
    uint8_t art = 0;
    splineartlesen(speicher.objektanzahl, art);
    EXPECT_EQ(art, 1);
    EXPECT_LT(linienstillesen(speicher.objektanzahl), 0);
}

TEST_F(Flaechenklick, VolleEckpunktlisteWeistDenPunktMitMeldungAb)
{
    zeichnen(9, {{0, 0}});
    // Raising the counter alone makes the list count as full without clicking it full.
    speicher.punktanzahl = punktlistenmaximum;
    Meldungsskript skript;
    klick({5, 5});
    ASSERT_EQ(skript.meldungen().size(), 1u);
    EXPECT_TRUE(skript.meldungen()[0].text.contains(QStringLiteral("Eckpunkte")));
    EXPECT_EQ(speicher.punktanzahl, punktlistenmaximum);
    // The refused click must not end the construction: the tool still waits for a further point.
    EXPECT_EQ(global.zweiterpunkt, 1);
    // The finish still makes the area of the points held.
    flaechenfamilie().werkzeugbeenden();
    EXPECT_EQ(arten(), "3 ");
}

// --- Fill attributes --------------------------------------------------------------

TEST_F(Flaechenklick, FuellartenGebenRandSchraffurUndTransparenz)
{
    // Kinds 2 and 4 carry a border, 1 and 3 none. The step counts only in fill mode 3, so step 10
    // gives 0 in the other modes but 128 there. The listed values fit 256 - 12.75 per step, cut to
    // a whole number: step 2 gives 230.5, so 230. Step 20 ends at 1, which stays distinct from the
    // 0 of an area without transparency.
    const struct
    {
        uint8_t fuellart;
        uint8_t fuellmodus;
        uint8_t stufe;
        uint8_t rand;
        bool schraffur;
        uint8_t transparenz;
    } faelle[] = {
        {1, 0, 10, 0, false, 0},   {4, 0, 10, 1, false, 0},  {3, 1, 10, 0, true, 0},
        {2, 1, 10, 1, true, 0},    {1, 3, 0, 0, false, 0},   {1, 3, 1, 0, false, 243},
        {1, 3, 2, 0, false, 230},  {4, 3, 10, 1, false, 128}, {1, 3, 20, 0, false, 1},
    };
    for (const auto &fall : faelle) {
        SCOPED_TRACE(int(fall.fuellart) * 100 + fall.stufe);
        neu(zeichenklick::ansichten[0]);
        // Hatch name and angle are set up in every case, so an empty name and angle 0 show that
        // the tool left them out and not that there were none to take.
        schraffurmuster.geteilteschraffur.emplace();
        schraffurobjektholen()->bezeichnung = QStringLiteral("Ziegel");
        werkzeugoptionen.schraffurdrehung = 33.0;
        global.fuellart = fall.fuellart;
        werkzeugoptionen.fuellmodus = fall.fuellmodus;
        werkzeugoptionen.transparenzstufe = fall.stufe;
        zeichnen(16, {{10, 10}, {30, 20}});
        const int32_t p = speicher.objektanzahl;
        ASSERT_EQ(arten(), "3 ");
        EXPECT_EQ(randlesen(p), fall.rand);
        EXPECT_EQ(transparenzlesen(p), fall.transparenz);
        QString name;
        schraffurnamelesen(p, name);
        float winkel = 0;
        schraffurwinkellesen(p, winkel);
        EXPECT_EQ(name, fall.schraffur ? QStringLiteral("Ziegel") : QString());
        EXPECT_FLOAT_EQ(winkel, fall.schraffur ? 33.0f : 0.0f);
        // The 9 cannot pass for a result: if the read wrote nothing, the check for 0 would fail.
        uint16_t nummer = 9;
        int16_t drehung = 9;
        uint8_t faktor = 9;
        texturwertelesen(p, nummer, drehung, faktor);
        EXPECT_EQ(nummer, 0);
    }
}

TEST_F(Flaechenklick, TexturWirdEinmalEingetragenUndOhneEndungWiedererkannt)
{
    QTemporaryDir ordner;
    ASSERT_TRUE(ordner.isValid());
    QImage bild(4, 4, QImage::Format_RGB32);
    bild.fill(Qt::red);
    const QString wand = ordner.filePath(QStringLiteral("wand.png"));
    ASSERT_TRUE(bild.save(wand));
    musterlisten.texturbibliothek = {wand};
    // The table starts with a different texture, so the chosen one has to be appended as entry 2.
    // The second figure must then find it there, and the count stays at 2.
    global.bildtexturnamen = {QStringLiteral("HOLZ.BMP")};
    global.texturbilder = {bild};
    global.texturanzahl = 1;
    global.fuellart = 6;
    werkzeugoptionen.texturwahl = 0;
    werkzeugoptionen.texturfaktor = 150;
    werkzeugoptionen.texturdrehung = 90;

    zeichnen(16, {{10, 10}, {30, 20}});
    zeichnen(17, {{50, 50}, {60, 50}});
    EXPECT_EQ(global.texturanzahl, 2);
    for (const int32_t p : lebende()) {
        uint16_t nummer = 0;
        int16_t drehung = 0;
        uint8_t faktor = 0;
        texturwertelesen(p, nummer, drehung, faktor);
        // The stored number counts from 1, so 2 means the second table entry.
        EXPECT_EQ(nummer, 2);
        EXPECT_EQ(drehung, 90);
        EXPECT_EQ(faktor, 150);
        EXPECT_EQ(randlesen(p), 1);
    }

    // WAND.BMP in the table is the same texture as wand.png in the list.
    global.bildtexturnamen = {QStringLiteral("WAND.BMP")};
    global.texturbilder = {bild};
    global.texturanzahl = 1;
    zeichnen(16, {{10, 10}, {30, 20}});
    // The match ignores both the extension and the case of the name, so the area refers to entry 1
    // and nothing is appended.
    EXPECT_EQ(global.texturanzahl, 1);
    uint16_t nummer = 0;
    int16_t drehung = 0;
    uint8_t faktor = 0;
    texturwertelesen(speicher.objektanzahl, nummer, drehung, faktor);
    EXPECT_EQ(nummer, 1);
    // The lists are global and still hold a path into the temporary directory, which is deleted
    // when the test ends.
    musterlisten = TMusterlisten{};
}

TEST_F(Flaechenklick, HintenEingefuegteFlaecheLiegtVorn)
{
    Zeichnungsbau::linie({0, 0}, {10, 10});
    Zeichnungsbau::linie({0, 0}, {20, 20});
    werkzeugoptionen.flaechenhinten = 1;
    zeichnen(16, {{10, 10}, {30, 20}});
    // The area takes the first place and the two lines move up by one. The last index is therefore
    // a line, and the new object has to be looked up at 1.
    EXPECT_EQ(arten(), "3 1 1 ");
    EXPECT_EQ(speicher.objektanzahl, 3);
    EXPECT_EQ(speicher.objektschritt[1], speicher.undoschritt);
    // The undo has to remove the record at the front and leave both lines in place.
    undoausfuehren();
    EXPECT_EQ(arten(), "1 1 ");
}

// --- Degenerate input ------------------------------------------------------------

TEST_F(Flaechenklick, EntarteteEingabeErzeugtUndBeruehrtNichts)
{
    // Each input collapses a figure: a radius or side of 0, or three points on one line, through
    // which no circle passes.
    const struct
    {
        const char *name;
        uint16_t f;
        std::vector<Punkt> klicks;
    } faelle[] = {
        {"Ellipse waagrecht zum Mittelpunkt", 18, {{50, 50}, {70, 50}}},
        {"Ellipse im Rechteck auf einer Linie", 32, {{0, 0}, {0, 40}}},
        {"Kreis durch drei Punkte auf einer Linie", 30, {{0, 0}, {20, 20}, {40, 40}}},
        {"Kreisbogen durch drei Punkte auf einer Linie", 31, {{0, 0}, {20, 0}, {40, 0}}},
        {"Kreissegment auf einer Linie", 38, {{0, 0}, {40, 40}, {20, 20}}},
    };
    // Both insertion ways are tried, since the one at the front also has to leave the existing
    // record where it is.
    for (const bool hinten : {false, true}) {
        for (const auto &fall : faelle) {
            SCOPED_TRACE(std::string(fall.name) + (hinten ? " hinten" : ""));
            neu(zeichenklick::ansichten[0]);
            const int32_t alt = Zeichnungsbau::linie({0, 0}, {10, 10});
            // Taken before the clicks, so that the comparison at the end shows whether the line
            // was drawn into a new undo step.
            const int32_t undoschritt = speicher.objektschritt[alt];
            werkzeugoptionen = TWerkzeugoptionen{};
            werkzeugoptionen.flaechenhinten = hinten ? 1 : 0;
            // Fill kind 2 carries a border. If the attributes were written without a new object,
            // they would land on the existing line and its border would no longer be 0.
            global.fuellart = 2;
            global.radiusx = global.radiusy = global.bogenradius = 33; // an earlier construction's values
            zeichnen(fall.f, fall.klicks);
            EXPECT_TRUE(inschritt1());
            EXPECT_EQ(arten(), "1 ");
            EXPECT_EQ(speicher.objektanzahl, 1);
            EXPECT_EQ(randlesen(alt), 0);
            EXPECT_EQ(speicher.objektschritt[alt], undoschritt);
            EXPECT_EQ(global.linienstil, 1);
        }
    }
}

TEST_F(Flaechenklick, ZweiterPunktAufDemErstenTutNichts)
{
    werkzeug(16);
    klick({10, 10});
    klick({10, 10});
    // The repeated point is ignored and the tool keeps waiting for the second one, since a
    // rectangle from it would have no width and no height.
    EXPECT_EQ(global.zweiterpunkt, 1);
    EXPECT_EQ(arten(), "");
}

} // namespace flaechenfiguren_test
