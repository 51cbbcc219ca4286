// Clicks 2 to 4 of the line tools and the figures they make, the finish of
// polylines and splines, and the faults around them: degenerate figures,
// clicks during a cancel, bad input, one undo step per figure.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "kernel/konstruktion/kurvenpunkte.h"
#include "input/werkzeugoptionen.h"
#include "kernel/speicher/undo.h"
#include "tools/zeichenklick.h"

namespace zeichenfiguren_test {

using zeichenklick::Ansicht;
using zeichenklick::ansichten;
using zeichenklick::farbe;
using zeichenklick::hilfsfarbe;
using zeichenklick::zweitfarbe;
using zeichenklick::Zeichenklick;

// --- Lines ---------------------------------------------------------------------

struct Linienfall
{
    const char *name;
    uint16_t werkzeug;
    float achsenwinkel;
    Punkt p1, p2;
    // The expected ends are written in the same coordinates as the clicks, so one row serves both
    // views; erwartestrecke does the comparison with the stored record.
    Punkt anfang, ende;
};

TEST_F(Zeichenklick, LinienwerkzeugeBeiZweiAnsichten)
{
    // The turned-axes row has axes at 20 and 110 degrees. Its cursor lies 50 away at 80 degrees,
    // 60 from the first axis and 30 from the second, so the line must follow 110 degrees with the
    // length 50 * cos(30) = 43.3. The sines carry a minus sign because y grows downward while
    // angles grow counter-clockwise.
    const double c110 = std::cos(110 * M_PI / 180), s110 = std::sin(110 * M_PI / 180);
    const double fuss = 50 * std::cos(30 * M_PI / 180);
    // In the last row the first click is the middle: (120, 90) is mirrored about (100, 100) to
    // (80, 110), and the stored line begins at the clicked end, not at the mirrored one.
    const Linienfall faelle[] = {
        {"Endpunkte", 1, 30.0f, {100, 100}, {140, 70}, {100, 100}, {140, 70}},
        // Unturned axes: the cursor decides between horizontal and vertical;
        // an equal offset gives vertical.
        {"Achsen waagerecht", 7, 0.0f, {100, 100}, {160, 90}, {100, 100}, {160, 100}},
        {"Achsen Diagonale", 7, 0.0f, {100, 100}, {130, 70}, {100, 100}, {100, 70}},
        {"Achsen gedreht", 7, 20.0f, {100, 100},
         {100 + 50 * std::cos(80 * M_PI / 180), 100 - 50 * std::sin(80 * M_PI / 180)}, {100, 100},
         {100 + fuss * c110, 100 - fuss * s110}},
        {"Mittelpunkt", 42, 30.0f, {100, 100}, {120, 90}, {120, 90}, {80, 110}},
    };
    for (const Ansicht &v : ansichten) {
        for (const Linienfall &f : faelle) {
            SCOPED_TRACE(testing::Message() << f.name << " zoom " << v.zoom);
            neu(v);
            // Settings have to follow neu, which puts the state back between cases. A value set
            // before it would not reach the clicks.
            global.achsenwinkel = f.achsenwinkel;
            zeichnen(f.werkzeug, {f.p1, f.p2});
            // arten gives the type numbers of the living objects in order, a space after each. The
            // assertion stops the case here because the next lines read record 1 as a line.
            ASSERT_EQ(arten(), "1 ");
            erwartestrecke(1, f.anfang, f.ende);
            const tliniendaten &l = *recordlesen<tliniendaten>(1);
            EXPECT_EQ(l.farbe, farbe);
            EXPECT_EQ(l.stift, 2);
            EXPECT_EQ(l.pfeilanfang, 3);
            EXPECT_EQ(l.pfeilende, 0x24);
            // The new object must bear the current undo step; that stamp is what lets one undo
            // find and remove it.
            EXPECT_EQ(speicher.objektschritt[1], speicher.undoschritt);
            EXPECT_TRUE(inschritt1());
            // A finished figure leaves the tool selected, so the next click starts another figure
            // with it.
            EXPECT_EQ(global.funktion, f.werkzeug);
            EXPECT_EQ(protokoll.letzte("objektzeichnen"), 1);
        }
    }
}

TEST_F(Zeichenklick, ZweiterKlickAufDemErstenPunktBleibtOhneWirkung)
{
    // A line of no length is refused without ending the tool: the step stays at 2 and the first
    // point is kept. The third click at (60, 50) therefore completes the line from (50, 50).
    zeichnen(1, {{50, 50}, {50, 50}});
    EXPECT_EQ(speicher.objektanzahl, 0);
    EXPECT_EQ(schritt(), 2);
    klick({60, 50});
    EXPECT_EQ(arten(), "1 ");
}

// --- Circles, ellipses, arcs -------------------------------------------------------

struct Bogenfall
{
    const char *name;
    uint16_t werkzeug;
    float achsenwinkel;
    std::vector<Punkt> klicks;
    // Centre and half-axes are given in click coordinates; zu and laenge convert them for the view
    // before they are compared with the record.
    Punkt mitte;
    double rx, ry;
    // Angles are in degrees, counter-clockwise, and a full circle is 0 to 360. An arc's end is
    // stored above its start, so a counter-clockwise arc from 90 to direction 0 ends at 360, while
    // the clockwise tool stores the same two directions as 0 to 90.
    float start, ende, drehung;
};

TEST_F(Zeichenklick, KreiseEllipsenUndBoegen)
{
    // For the four-click arcs, clicks 3 and 4 give directions only. In the circular case they lie
    // 20 and 80 from the centre, yet the radius stays 50 from click 2. The turned ellipse swaps
    // its half-axes to 20 and 30 because at 90 degrees its own x axis runs vertically. The figures
    // spanned between two opposite points ignore the axis angle and store a turn of 0.
    const Bogenfall faelle[] = {
        {"Kreis Mittelpunkt", 2, 30.0f, {{100, 100}, {130, 60}}, {100, 100}, 50, 50, 0, 360, 30},
        {"Kreis Durchmesser", 26, 30.0f, {{0, 0}, {40, 30}}, {20, 15}, 25, 25, 0, 360, 0},
        {"Kreis 3 Punkte", 15, 0.0f, {{0, 0}, {20, 20}, {40, 0}}, {20, 0}, 20, 20, 0, 360, 0},
        {"Ellipse Mittelpunkt", 4, 0.0f, {{0, 0}, {30, -20}}, {0, 0}, 30, 20, 0, 360, 0},
        {"Ellipse Mittelpunkt gedreht", 4, 90.0f, {{0, 0}, {30, -20}}, {0, 0}, 20, 30, 0, 360, 90},
        {"Ellipse Rechteck", 28, 45.0f, {{0, 0}, {40, 20}}, {20, 10}, 20, 10, 0, 360, 0},
        // Counter-clockwise from the third point's direction to the fourth's.
        {"Bogen gegen", 5, 0.0f, {{100, 100}, {150, 100}, {100, 80}, {180, 100}}, {100, 100}, 50, 50, 90, 360, 0},
        // Clockwise: start 90 at the third point, end 0 at the fourth.
        {"Bogen Uhrzeigersinn", 11, 0.0f, {{100, 100}, {150, 100}, {100, 80}, {180, 100}}, {100, 100}, 50, 50,
         0, 90, 0},
        {"Bogen 3 Punkte", 14, 0.0f, {{0, 0}, {20, -20}, {40, 0}}, {20, 0}, 20, 20, 0, 180, 0},
        {"Bogen 3 Punkte rueckwaerts", 14, 0.0f, {{40, 0}, {20, -20}, {0, 0}}, {20, 0}, 20, 20, 0, 180, 0},
        {"Ellipsenbogen gegen", 6, 0.0f, {{0, 0}, {40, -20}, {0, -50}, {50, 0}}, {0, 0}, 40, 20, 90, 360, 0},
        {"Ellipsenbogen Uhrzeigersinn", 12, 0.0f, {{0, 0}, {40, -20}, {0, -50}, {50, 0}}, {0, 0}, 40, 20, 0, 90, 0},
    };
    for (const Ansicht &v : ansichten) {
        for (const Bogenfall &f : faelle) {
            SCOPED_TRACE(testing::Message() << f.name << " zoom " << v.zoom);
            neu(v);
            global.achsenwinkel = f.achsenwinkel;
            zeichnen(f.werkzeug, f.klicks);
            ASSERT_EQ(arten(), "2 ");
            const tbogendaten &b = *recordlesen<tbogendaten>(1);
            const Punkt m = zu(f.mitte);
            EXPECT_NEAR(b.mittex, m.x, 1e-6);
            EXPECT_NEAR(b.mittey, m.y, 1e-6);
            EXPECT_NEAR(b.radiusx, laenge(f.rx), 1e-6);
            EXPECT_NEAR(b.radiusy, laenge(f.ry), 1e-6);
            EXPECT_NEAR(b.startwinkel, f.start, 1e-3);
            EXPECT_NEAR(b.endwinkel, f.ende, 1e-3);
            EXPECT_NEAR(b.drehwinkel, f.drehung, 1e-4);
            EXPECT_EQ(b.farbe, farbe);
            EXPECT_EQ(b.stift, 2);
            EXPECT_TRUE(inschritt1());
            // The preview shown between clicks must be switched off once the figure is stored.
            EXPECT_EQ(kurvenmaler.vorschaumodus, 0);
        }
    }
}

// --- Closed figures by "Erzeugen als" --------------------------------------------------

TEST_F(Zeichenklick, RechteckAlsGruppePolygonzugOderLinien)
{
    struct Fall
    {
        // 0 wraps the lines in a group, whose opening and closing records are types 8 and 9; 1
        // makes a single polygon record of type 3; 2 leaves loose lines of type 1.
        uint8_t erzeugenals;
        const char *arten;
    } const faelle[] = {{0, "8 1 1 1 1 9 "}, {1, "3 "}, {2, "1 1 1 1 "}};
    for (const Fall &f : faelle) {
        // The cast is needed because a uint8_t is streamed as a character, which would make the
        // trace unreadable.
        SCOPED_TRACE(int(f.erzeugenals));
        neu(ansichten[1]);
        werkzeugoptionen.erzeugenals = f.erzeugenals;
        zeichnen(3, {{10, 10}, {40, 30}});
        EXPECT_EQ(arten(), f.arten);
        EXPECT_EQ(speicher.auswahlvorhanden, 0);
        for (int32_t p : lebende())
            EXPECT_EQ(speicher.objektmarkiert[p], 0) << p;
        if (f.erzeugenals == 1) {
            // A closed polygon repeats its first corner at the end, so a rectangle has five
            // points, not four.
            const std::vector<Punkt> soll{{10, 10}, {40, 10}, {40, 30}, {10, 30}, {10, 10}};
            const std::vector<Punkt> ist = polygonpunkte(1);
            ASSERT_EQ(ist.size(), soll.size());
            for (size_t i = 0; i < soll.size(); ++i) {
                EXPECT_NEAR(ist[i].x, soll[i].x, 1e-9);
                EXPECT_NEAR(ist[i].y, soll[i].y, 1e-9);
            }
        } else {
            // No line of a closed figure carries marks.
            for (int32_t p : lebende())
                if (speicher.objekttyp[p] == 1)
                    EXPECT_EQ(recordlesen<tliniendaten>(p)->pfeilanfang + recordlesen<tliniendaten>(p)->pfeilende, 0);
        }
        // The group's name is empty.
        if (f.erzeugenals == 0)
            EXPECT_TRUE(recordlesen<tgruppendaten>(1)->name.isEmpty());
    }
}

TEST_F(Zeichenklick, RechteckUmMittelpunktUndGedreht)
{
    werkzeugoptionen.erzeugenals = 2;
    // Here the first click is the centre and the second a corner. The offsets 10 and 20 are half
    // the sides, which gives x from 40 to 60 and y from 30 to 70, and the outline starts at the
    // clicked corner.
    zeichnen(47, {{50, 50}, {60, 70}});
    ASSERT_EQ(arten(), "1 1 1 1 ");
    erwartestrecke(1, {60, 70}, {60, 30});
    erwartestrecke(2, {60, 30}, {40, 30});
    erwartestrecke(3, {40, 30}, {40, 70});
    erwartestrecke(4, {40, 70}, {60, 70});

    neu(ansichten[0]);
    werkzeugoptionen.erzeugenals = 2;
    global.achsenwinkel = 30.0f;
    zeichnen(3, {{0, 0}, {40, -10}});
    ASSERT_EQ(arten(), "1 1 1 1 ");
    // The second corner is A(P1, P2) and is left in fangpunktx/y.
    const Punkt k2 = achsenecke({0, 0}, {40, -10}, 30.0f);
    erwartestrecke(1, {0, 0}, k2);
    EXPECT_NEAR(global.fangpunktx, k2.x, 1e-9);
    EXPECT_NEAR(global.fangpunkty, k2.y, 1e-9);
    // Swapping the two points in achsenecke yields the opposite corner. The fourth line runs from
    // it back to the first click, which closes the rectangle.
    erwartestrecke(4, achsenecke({40, -10}, {0, 0}, 30.0f), {0, 0});
}

TEST_F(Zeichenklick, VieleckMitEckenanzahl)
{
    global.eckenanzahl = 6;
    werkzeugoptionen.erzeugenals = 1;
    // The clicks are centre and first corner, so the radius is 10. The corners follow
    // counter-clockwise in steps of 360 / 6 = 60 degrees, which puts the second at (105, 91.34).
    zeichnen(36, {{100, 100}, {110, 100}});
    ASSERT_EQ(arten(), "3 ");
    const std::vector<Punkt> p = polygonpunkte(1);
    ASSERT_EQ(p.size(), 7u);
    EXPECT_NEAR(p[0].x, 110, 1e-9);
    EXPECT_NEAR(p[1].x, 105, 1e-6);
    EXPECT_NEAR(p[1].y, 100 - 8.660254, 1e-5);
    // This comparison is exact on purpose: the closing point must equal the first corner to the
    // last bit, and a corner computed anew at 360 degrees could differ by rounding.
    EXPECT_EQ(p[6], p[0]);
    EXPECT_NEAR(global.bogenradius, 10, 1e-9);

    neu(ansichten[0]);
    global.eckenanzahl = 5;
    werkzeugoptionen.erzeugenals = 2;
    // With this definition the clicked distance 10 is the pentagon's height, from a corner to the
    // opposite side, not its radius. Height is r * (1 + cos 36), so the radius comes to 10 / 1.809
    // = 5.528.
    werkzeugoptionen.vieleckdefinition = 2;
    zeichnen(36, {{0, 0}, {10, 0}});
    EXPECT_EQ(arten(), "1 1 1 1 1 ");
    EXPECT_NEAR(global.bogenradius, 10 / (1 + std::cos(36 * M_PI / 180)), 1e-9);

    // A corner count the field should have held off makes no figure.
    for (const uint8_t n : {0, 2}) {
        neu(ansichten[0]);
        global.eckenanzahl = n;
        // The undo counter is noted before the clicks because a refused figure must not open a
        // step either; an empty step would cost the user one undo without visible effect.
        const int8_t schrittvorher = speicher.undoschritt;
        zeichnen(36, {{0, 0}, {10, 0}});
        zeichnen(46, {{0, 0}, {10, 0}, {5, 0}});
        EXPECT_EQ(speicher.objektanzahl, 0);
        EXPECT_EQ(speicher.undoschritt, schrittvorher);
        EXPECT_TRUE(inschritt1());
    }
}

TEST_F(Zeichenklick, ParallelogrammKonusUndStern)
{
    werkzeugoptionen.erzeugenals = 1;
    // The base is bound to the axis at click 2.
    zeichnen(44, {{0, 0}, {10, 1}, {14, -5}});
    ASSERT_EQ(arten(), "3 ");
    std::vector<Punkt> p = polygonpunkte(1);
    ASSERT_EQ(p.size(), 5u);
    EXPECT_NEAR(p[1].x, 10, 1e-9);
    EXPECT_NEAR(p[1].y, 0, 1e-9);
    EXPECT_NEAR(p[3].x, 4, 1e-9);
    EXPECT_NEAR(p[3].y, -5, 1e-9);

    neu(ansichten[1]);
    werkzeugoptionen.erzeugenals = 1;
    // The third click is mirrored about the middle of the base at x = 5, so 8 becomes 2. The
    // mirrored corner, not the clicked one, is what remains in punkt3x.
    zeichnen(45, {{0, 0}, {10, 0}, {8, -5}});
    ASSERT_EQ(arten(), "3 ");
    p = polygonpunkte(1);
    EXPECT_NEAR(p[3].x, 2, 1e-9);
    EXPECT_NEAR(p[3].y, -5, 1e-9);
    EXPECT_NEAR(global.punkt3x, 2, 1e-9);

    neu(ansichten[0]);
    global.eckenanzahl = 5;
    werkzeugoptionen.erzeugenals = 0;
    // Click 2 sets the first tip, 20 away at 90 degrees, and click 3 only the inner radius 8. Five
    // tips and five inner corners make ten lines.
    zeichnen(46, {{0, 0}, {0, -20}, {8, 0}});
    EXPECT_EQ(arten(), "8 1 1 1 1 1 1 1 1 1 1 9 ");
    // Record 1 opens the group, so record 2 is the first line. It runs from the tip at 90 degrees
    // to the inner corner half a division further, 90 + 36 = 126 degrees.
    erwartestrecke(2, {0, -20}, {8 * std::cos(126 * M_PI / 180), -8 * std::sin(126 * M_PI / 180)});
    EXPECT_NEAR(zeichenoptionen.bogenradius2, 8, 1e-9);
}

// --- Crosses and guide lines ------------------------------------------------------------

struct Hilfslinienfall
{
    const char *name;
    uint16_t werkzeug;
    // 1 asks for infinite guide lines, 0 for segments. It also changes the number of clicks: an
    // infinite horizontal or vertical line is complete at click 1, while a free or diagonal one
    // still needs click 2 for its direction.
    uint8_t hilfsgeraden;
    std::vector<Punkt> klicks;
    const char *arten;
    int16_t stil;     // of the new lines or arcs
    uint32_t farbe;
};

TEST_F(Zeichenklick, KreuzeUndHilfslinienTragenIhreAttribute)
{
    const Hilfslinienfall faelle[] = {
        {"Linienkreuz", 43, 1, {{50, 50}, {70, 40}}, "1 1 ", 1, farbe},
        {"Linienkreuz Diagonale", 53, 0, {{50, 50}, {70, 40}}, "1 1 ", 1, farbe},
        {"Hilfslinienkreuz Strecken", 815, 0, {{50, 50}, {70, 40}}, "1 1 ", 52, hilfsfarbe},
        {"Hilfslinienkreuz Geraden", 815, 1, {{50, 50}}, "1 1 ", 62, hilfsfarbe},
        {"Hilfslinienkreuz Diagonale", 816, 1, {{50, 50}, {70, 40}}, "1 1 ", 62, hilfsfarbe},
        {"waagerecht Strecke", 800, 0, {{50, 50}, {70, 40}}, "1 ", 52, hilfsfarbe},
        {"waagerecht Gerade", 800, 1, {{50, 50}}, "1 ", 62, hilfsfarbe},
        {"senkrecht Gerade", 801, 1, {{50, 50}}, "1 ", 62, hilfsfarbe},
        {"beliebig Strecke", 802, 0, {{50, 50}, {70, 40}}, "1 ", 52, hilfsfarbe},
        {"beliebig Gerade", 802, 1, {{50, 50}, {70, 40}}, "1 ", 62, hilfsfarbe},
        // Round guide lines stay segments even with infinite guide lines.
        {"rund Mittelpunkt", 810, 1, {{50, 50}, {70, 40}}, "2 ", 52, hilfsfarbe},
        {"rund Durchmesser", 813, 0, {{50, 50}, {70, 40}}, "2 ", 52, hilfsfarbe},
        {"rund 3 Punkte", 814, 1, {{50, 50}, {70, 40}, {90, 60}}, "2 ", 52, hilfsfarbe},
        {"Hilfsmarker", 817, 1, {{50, 50}}, "1 ", 51, hilfsfarbe},
    };
    for (const Hilfslinienfall &f : faelle) {
        SCOPED_TRACE(f.name);
        neu(ansichten[1]);
        global.hilfsgeraden = f.hilfsgeraden;
        zeichnen(f.werkzeug, f.klicks);
        EXPECT_EQ(arten(), f.arten);
        for (int32_t p : lebende()) {
            if (speicher.objekttyp[p] == 1) {
                const tliniendaten &l = *recordlesen<tliniendaten>(p);
                EXPECT_EQ(l.linienstil, f.stil);
                EXPECT_EQ(l.farbe, f.farbe);
                // Guide lines ignore the current pen and second colour and store 0 for both. The
                // two plain crosses take the current values, so the expected colour tells which
                // kind of row this is.
                EXPECT_EQ(l.stift, f.farbe == hilfsfarbe ? 0 : 2);
                EXPECT_EQ(l.zweitfarbe, f.farbe == hilfsfarbe ? 0u : zweitfarbe);
            } else {
                const tbogendaten &b = *recordlesen<tbogendaten>(p);
                EXPECT_EQ(b.linienstil, f.stil);
                EXPECT_EQ(b.farbe, f.farbe);
                // No condition is needed here, since the rows that make arcs are all guide lines.
                EXPECT_EQ(b.stift, 0);
            }
        }
        // Every line of one figure shares the undo step.
        for (int32_t p : lebende())
            EXPECT_EQ(speicher.objektschritt[p], speicher.undoschritt);
        // The current pen and line style come back.
        EXPECT_EQ(global.stift, 2);
        EXPECT_EQ(global.linienstil, 1);
        EXPECT_TRUE(inschritt1());
    }
}

TEST_F(Zeichenklick, LinienkreuzeSpannenIhrRechteck)
{
    for (const Ansicht &v : ansichten) {
        SCOPED_TRACE(v.zoom);
        neu(v);
        // The first click is the crossing point and the second gives half the lengths: 30 across
        // and 20 up. Hence the lines run from x = 130 to 70 and from y = 80 to 120.
        zeichnen(43, {{100, 100}, {130, 80}});
        ASSERT_EQ(arten(), "1 1 ");
        erwartestrecke(1, {130, 100}, {70, 100});
        erwartestrecke(2, {100, 80}, {100, 120});
        EXPECT_EQ(recordlesen<tliniendaten>(2)->pfeilende, 0x24);

        // Turned axes, diagonal: both lines cross at the middle of P1P2,
        // which becomes P1; the two corners stay in fangpunkt and punkt3.
        neu(v);
        global.achsenwinkel = 30.0f;
        zeichnen(53, {{100, 100}, {140, 60}});
        ASSERT_EQ(arten(), "1 1 ");
        // The ends are compared with the results of linienkreuz and not with fixed numbers; its
        // rest1 and rest2 are the corners left over for the global points.
        const Linienkreuz k = linienkreuz(true, {100, 100}, {140, 60}, 30.0f);
        erwartestrecke(1, k.anfang1, k.ende1);
        erwartestrecke(2, k.anfang2, k.ende2);
        // The middle is (100 + 140) / 2 = 120 and (100 + 60) / 2 = 80, both exact in floating
        // point, so equality can be demanded. The same values in both views show that this point
        // does not change with the view.
        EXPECT_EQ(global.punkt1x, 120.0);
        EXPECT_EQ(global.punkt1y, 80.0);
        EXPECT_EQ(global.winkelfangpunktx, 120.0);
        EXPECT_NEAR(global.fangpunktx, k.rest1.x, 1e-9);
        EXPECT_NEAR(global.punkt3y, k.rest2.y, 1e-9);
    }
}

TEST_F(Zeichenklick, HilfslinienLaufenLangsDerGedrehtenAchsen)
{
    global.achsenwinkel = 30.0f;
    zeichnen(800, {{0, 0}, {40, 10}});
    ASSERT_EQ(arten(), "1 ");
    // The second click is dropped at a right angle onto the 30 degree axis. For (40, 10) the
    // length along it is 40 * cos(30) - 10 * sin(30) = 29.64, so the foot is near (25.67, -14.82).
    const Punkt fuss = lotaufrichtung({0, 0}, 30.0f, {40, 10});
    erwartestrecke(1, {0, 0}, fuss);

    neu(ansichten[0]);
    // After neu the axes are unturned again, so the same clicks simply lose their height and end
    // at (40, 0).
    zeichnen(800, {{0, 0}, {40, 10}});
    erwartestrecke(1, {0, 0}, {40, 0});

    // An infinite guide line at click 1 runs 100 pixels along the axis.
    neu(ansichten[1]);
    global.hilfsgeraden = 1;
    global.achsenwinkel = 30.0f;
    zeichnen(801, {{10, 10}});
    // The vertical guide line follows the second axis at 30 + 90 = 120 degrees, so it ends near
    // (-40, -76.6).
    erwartestrecke(1, {10, 10}, {10 + 100 * std::cos(120 * M_PI / 180), 10 - 100 * std::sin(120 * M_PI / 180)});
    EXPECT_TRUE(inschritt1());
}

// The round guide lines keep the turn of the axes, the diameter one too,
// while the circle over a diameter does not; the star's first tip turns
// clockwise by a against the ray to P2, since its angle is measured against
// the turned axes and used as a window angle.
TEST_F(Zeichenklick, GedrehteAchsenBeiRundenHilfslinienUndStern)
{
    struct Fall
    {
        uint16_t werkzeug;
        std::vector<Punkt> klicks;
        float drehung;
    } const faelle[] = {
        {810, {{50, 50}, {70, 40}}, 30},
        {813, {{50, 50}, {70, 40}}, 30},
        {814, {{50, 50}, {70, 40}, {90, 60}}, 30},
        {26, {{50, 50}, {70, 40}}, 0},
    };
    for (const auto &f : faelle) {
        SCOPED_TRACE(f.werkzeug);
        neu(ansichten[1]);
        global.achsenwinkel = 30.0f;
        zeichnen(f.werkzeug, f.klicks);
        ASSERT_EQ(arten(), "2 ");
        EXPECT_NEAR(recordlesen<tbogendaten>(1)->drehwinkel, f.drehung, 1e-4);
    }

    neu(ansichten[0]);
    global.achsenwinkel = 30.0f;
    global.eckenanzahl = 5;
    werkzeugoptionen.erzeugenals = 2;
    zeichnen(46, {{0, 0}, {0, -20}, {8, 0}});
    ASSERT_EQ(arten(), "1 1 1 1 1 1 1 1 1 1 ");
    // Unturned, the first tip would stand at 90 degrees. The axes take 30 off, leaving 60, and the
    // inner corner follows 36 degrees later at 96.
    erwartestrecke(1, {20 * std::cos(60 * M_PI / 180), -20 * std::sin(60 * M_PI / 180)},
                   {8 * std::cos(96 * M_PI / 180), -8 * std::sin(96 * M_PI / 180)});
}

// --- Bézier, rotation, macro point ------------------------------------------------------------

TEST_F(Zeichenklick, BezierSpeichertAnfangKontrollpunkteEnde)
{
    // The clicks come as start, end, first and second control point, but the record holds them in
    // curve order, with the end after both controls.
    zeichnen(10, {{0, 0}, {100, 0}, {20, -40}, {80, 40}});
    ASSERT_EQ(arten(), "4 ");
    EXPECT_EQ(Zeichnungsbau::koordinaten(1), (std::vector<double>{0, 0, 20, -40, 80, 40, 100, 0, 0}));
    EXPECT_TRUE(inschritt1());
}

TEST_F(Zeichenklick, KoordinatensystemDrehen)
{
    struct Fall
    {
        float vorher;
        Punkt p2;
        uint8_t rasterdrehen;
        // The result may exceed 360. In the second row the new direction is 30 degrees and the old
        // axes stand at 60: the turn of -30 counts as 330, and 60 + 330 gives 390. In the first
        // row 30 + 15 gives 45.
        float nachher;
    } const faelle[] = {
        {30.0f, {10, -10}, 0, 45.0f},
        {60.0f, {10 * std::cos(30 * M_PI / 180), -10 * std::sin(30 * M_PI / 180)}, 1, 390.0f},
    };
    for (const Fall &f : faelle) {
        neu(ansichten[1]);
        global.achsenwinkel = f.vorher;
        werkzeugoptionen.rasterdrehen = f.rasterdrehen;
        const int8_t schrittvorher = speicher.undoschritt;
        zeichnen(135, {{0, 0}, f.p2});
        EXPECT_NEAR(global.achsenwinkel, f.nachher, 1e-3);
        // The grid follows the axes only when asked to; otherwise its angle is 0, whatever the
        // axes do.
        EXPECT_EQ(global.rasterwinkel, f.rasterdrehen == 1 ? global.achsenwinkel : 0.0f);
        EXPECT_EQ(speicher.objektanzahl, 0);
        // Turning the axes creates no object, so it must not use up an undo step.
        EXPECT_EQ(speicher.undoschritt, schrittvorher);
        EXPECT_EQ(protokoll.anzahl("figurzeichnen"), 1);
        EXPECT_TRUE(inschritt1());
        EXPECT_EQ(global.funktion, 135);
    }
}

// --- Point lists and the finish -------------------------------------------------------------

TEST_F(Zeichenklick, PolygonzugEndetMitDerAbschlussroutine)
{
    struct Fall
    {
        uint8_t erzeugenals;
        const char *arten;
    } const faelle[] = {{0, "8 1 1 1 9 "}, {1, "3 "}, {2, "1 1 1 "}};
    const std::vector<Punkt> punkte{{0, 0}, {10, 0}, {10, 10}, {20, 10}};
    for (const Ansicht &v : ansichten) {
        for (const Fall &f : faelle) {
            SCOPED_TRACE(testing::Message() << int(f.erzeugenals) << " zoom " << v.zoom);
            neu(v);
            werkzeugoptionen.erzeugenals = f.erzeugenals;
            zeichnen(8, punkte);
            // Each click adds one point and creates nothing.
            EXPECT_EQ(speicher.punktanzahl, 4);
            EXPECT_EQ(speicher.objektanzahl, 0);
            EXPECT_EQ(schritt(), 2);
            global.punkt2x = 99, global.punkt2y = 99; // the cursor is not added
            zeichenfamilie().werkzeugbeenden();
            EXPECT_EQ(arten(), f.arten);
            EXPECT_TRUE(inschritt1());
            const std::vector<int32_t> p = lebende();
            if (f.erzeugenals == 1) {
                const Tpolygondaten &q = *recordlesen<Tpolygondaten>(p[0]);
                EXPECT_EQ(q.punktzahl, 4);
                EXPECT_EQ(q.pfeilanfang, 3);
                EXPECT_EQ(q.pfeilende, 0x24);
            } else {
                // In a group the opening record comes first and the lines start at index 1; loose
                // lines start at index 0.
                const size_t erste = f.erzeugenals == 0 ? 1 : 0;
                erwartestrecke(p[erste], {0, 0}, {10, 0});
                erwartestrecke(p[erste + 2], {10, 10}, {20, 10});
                // The marks belong to the polyline as a whole: its first line carries the start
                // mark, its last the end mark, and the line between them carries none.
                EXPECT_EQ(recordlesen<tliniendaten>(p[erste])->pfeilanfang, 3);
                EXPECT_EQ(recordlesen<tliniendaten>(p[erste])->pfeilende, 0);
                EXPECT_EQ(recordlesen<tliniendaten>(p[erste + 1])->pfeilanfang, 0);
                EXPECT_EQ(recordlesen<tliniendaten>(p[erste + 2])->pfeilende, 0x24);
            }
            // One undo removes the whole polyline.
            undoausfuehren();
            EXPECT_EQ(arten(), "");
        }
    }
}

TEST_F(Zeichenklick, ZweiPunktePolygonzugTraegtBeideMarken)
{
    zeichnen(8, {{0, 0}, {10, 0}});
    zeichenfamilie().werkzeugbeenden();
    ASSERT_EQ(arten(), "8 1 9 ");
    const tliniendaten &l = *recordlesen<tliniendaten>(lebende()[1]);
    // A lone segment is both first and last line, so it must receive both marks.
    EXPECT_EQ(l.pfeilanfang, 3);
    EXPECT_EQ(l.pfeilende, 0x24);
}

TEST_F(Zeichenklick, PunktlistenOhneFigur)
{
    struct Fall
    {
        const char *name;
        uint16_t werkzeug;
        std::vector<Punkt> klicks;
        uint8_t abbruch;
    } const faelle[] = {
        {"Polygonzug ein Punkt", 8, {{0, 0}}, 0},
        {"Spline ein Punkt", 25, {{0, 0}}, 0},
        {"Polygonzug abgebrochen", 8, {{0, 0}, {10, 0}, {10, 10}}, 1},
        {"Spline abgebrochen", 25, {{0, 0}, {10, 0}, {10, 10}}, 1},
        {"Bogen in Schritt 3 abgebrochen", 5, {{0, 0}, {10, 0}}, 1},
    };
    for (const Fall &f : faelle) {
        SCOPED_TRACE(f.name);
        neu(ansichten[0]);
        // An older, stamped line is present so that the test can see whether an empty finish
        // restamps it. If it did, the next undo would remove a line the user drew earlier.
        const int32_t vorhanden = Zeichnungsbau::gestempelt(Zeichnungsbau::linie({1, 1}, {2, 2}));
        const int8_t stempel = speicher.objektschritt[vorhanden];
        zeichnen(f.werkzeug, f.klicks);
        // The flag makes the finish throw the collected points away. Without it, three points
        // would be enough for a figure.
        global.abbruchlaeuft = f.abbruch;
        zeichenfamilie().werkzeugbeenden();
        global.abbruchlaeuft = 0;
        EXPECT_EQ(arten(), "1 ");
        EXPECT_EQ(speicher.objektschritt[vorhanden], stempel);
        EXPECT_TRUE(inschritt1());
        // A rubber band position of -1 means that none is drawn; a leftover position would belong
        // to a figure that no longer exists.
        EXPECT_EQ(global.gummibandx, -1.0);
    }
}

TEST_F(Zeichenklick, SplineNimmtDenCursorpunktAlsLetztenPunkt)
{
    global.splineart = 1;
    zeichnen(25, {{0, 0}, {10, 0}, {10, 10}});
    // Unlike the polyline, the spline takes the cursor position as a last point at the finish:
    // three clicks and the cursor give four points, the cursor at index 3.
    global.punkt2x = 30, global.punkt2y = 5;
    zeichenfamilie().werkzeugbeenden();
    ASSERT_EQ(arten(), "5 ");
    const Tpolygondaten &q = *recordlesen<Tpolygondaten>(1);
    EXPECT_EQ(q.punktzahl, 4);
    EXPECT_EQ(q.xwerte[3], 30);
    EXPECT_EQ(q.splineart, 1);
    EXPECT_TRUE(inschritt1());
}

TEST_F(Zeichenklick, VollePunktlisteNimmtKeinenPunktMehr)
{
    zeichnen(25, {{0, 0}});
    // The count is set directly to just below the limit, which saves thousands of clicks. One more
    // click reaches 32766 and the next is ignored, but the tool stays in step 2 and can still be
    // finished.
    speicher.punktanzahl = 32765;
    klick({5, 5});
    EXPECT_EQ(speicher.punktanzahl, 32766);
    klick({6, 6});
    EXPECT_EQ(speicher.punktanzahl, 32766);
    EXPECT_EQ(schritt(), 2);
    global.punkt2x = 7, global.punkt2y = 7;
    zeichenfamilie().werkzeugbeenden();
    // The cursor point still fits behind the last stored one.
    ASSERT_EQ(arten(), "5 ");
    EXPECT_EQ(recordlesen<Tpolygondaten>(1)->punktzahl, 32767);
}

// --- Degenerate input, cancel, bad input, undo ---------------------------------------------

TEST_F(Zeichenklick, EntarteteFigurenErzeugenNichts)
{
    struct Fall
    {
        const char *name;
        uint16_t werkzeug;
        std::vector<Punkt> klicks;
    } const faelle[] = {
        {"Ellipse waagerecht", 4, {{10, 10}, {40, 10}}},
        {"Ellipse senkrecht", 28, {{10, 10}, {10, 40}}},
        {"Ellipsenbogen flach", 6, {{10, 10}, {40, 10}, {10, 0}, {40, 10}}},
        {"Kreis 3 Punkte schraeg auf einer Linie", 15, {{0, 0}, {10, 10}, {30, 30}}},
        {"Bogen 3 Punkte waagerecht", 14, {{0, 0}, {10, 0}, {30, 0}}},
        {"runde Hilfslinie auf einer Linie", 814, {{0, 0}, {10, 5}, {20, 10}}},
        {"Kreis 3 Punkte doppelter Punkt", 15, {{0, 0}, {10, 10}, {0, 0}}},
    };
    for (const Fall &f : faelle) {
        SCOPED_TRACE(f.name);
        neu(ansichten[1]);
        const int32_t vorhanden = Zeichnungsbau::gestempelt(Zeichnungsbau::linie({1, 1}, {2, 2}));
        const int8_t stempel = speicher.objektschritt[vorhanden];
        const int8_t tausch = speicher.objektaltschritt[vorhanden];
        zeichnen(f.werkzeug, f.klicks);
        EXPECT_EQ(arten(), "1 ");
        // Neither stamp of the older line may change: a refused figure must leave the undo data as
        // it was.
        EXPECT_EQ(speicher.objektschritt[vorhanden], stempel);
        EXPECT_EQ(speicher.objektaltschritt[vorhanden], tausch);
        EXPECT_EQ(protokoll.anzahl("objektzeichnen"), 0);
        // Unlike the second click on a line's first point, which waits in step 2, a degenerate
        // figure ends the sequence and the next click starts anew.
        EXPECT_TRUE(inschritt1());
    }
}

TEST_F(Zeichenklick, KlicksWaehrendDesAbbruchsErzeugenNichts)
{
    zeichnen(1, {{0, 0}});
    global.abbruchlaeuft = 1;
    klick({20, 20});
    EXPECT_EQ(speicher.objektanzahl, 0);
    global.abbruchlaeuft = 0;
    // Tool 54 makes its object at the first click, so this covers a cancel in step 1 after the
    // line above covered it in step 2.
    werkzeug(54);
    global.abbruchlaeuft = 1;
    klick({20, 20});
    EXPECT_EQ(speicher.objektanzahl, 0);
}

TEST_F(Zeichenklick, UngueltigeEingabeNimmtDenPfeil)
{
    struct Fall
    {
        const char *name;
        double zoom;
        std::vector<Punkt> klicks;
    } const faelle[] = {
        {"Punkt weit ausserhalb", 1.0, {{0, 0}, {5e12, 0}}},
        {"unendlicher Zoom", INFINITY, {{0, 0}}},
        {"Zoom 0", 0.0, {{0, 0}}},
        {"kein Wert", 1.0, {{NAN, 0}}},
    };
    for (const Fall &f : faelle) {
        SCOPED_TRACE(f.name);
        neu(ansichten[0]);
        // The zoom is set straight into the state, after neu, so that the click code itself meets
        // the infinite or zero value.
        global.zoomfaktor = f.zoom;
        zeichnen(2, f.klicks);
        EXPECT_EQ(speicher.objektanzahl, 0);
        // The count is exactly one: bad input must fall back to the arrow once, whether it shows
        // at the first click or at the second.
        EXPECT_EQ(protokoll.anzahl("pfeilaktiv"), 1);
        EXPECT_TRUE(inschritt1());
    }
}

TEST_F(Zeichenklick, EinUndoEntferntJedeFigur)
{
    struct Fall
    {
        uint16_t werkzeug;
        std::vector<Punkt> klicks;
    } const faelle[] = {
        {1, {{0, 0}, {10, 5}}},     {3, {{0, 0}, {10, 5}}},     {47, {{0, 0}, {10, 5}}},
        {36, {{0, 0}, {10, 5}}},    {43, {{0, 0}, {10, 5}}},    {53, {{0, 0}, {10, 5}}},
        {2, {{0, 0}, {10, 5}}},     {26, {{0, 0}, {10, 5}}},    {4, {{0, 0}, {10, 5}}},
        {28, {{0, 0}, {10, 5}}},    {15, {{0, 0}, {10, 5}, {20, 0}}},
        {14, {{0, 0}, {10, 5}, {20, 0}}},                       {44, {{0, 0}, {10, 0}, {15, 5}}},
        {45, {{0, 0}, {10, 0}, {8, 5}}},                        {46, {{0, 0}, {10, 0}, {4, 3}}},
        {5, {{0, 0}, {10, 0}, {0, -5}, {-5, 0}}},               {12, {{0, 0}, {10, 5}, {0, -5}, {-5, 0}}},
        {10, {{0, 0}, {10, 0}, {3, 4}, {7, -4}}},               {55, {{0, 0}}},
        {54, {{0, 0}}},             {817, {{0, 0}}},            {802, {{0, 0}, {10, 5}}},
        {810, {{0, 0}, {10, 5}}},   {813, {{0, 0}, {10, 5}}},   {816, {{0, 0}, {10, 5}}},
    };
    for (uint8_t erzeugenals : {0, 1}) {
        for (const Fall &f : faelle) {
            SCOPED_TRACE(testing::Message() << f.werkzeug << " / " << int(erzeugenals));
            neu(ansichten[1]);
            werkzeugoptionen.erzeugenals = erzeugenals;
            const int32_t vorhanden = Zeichnungsbau::gestempelt(Zeichnungsbau::linie({1, 1}, {2, 2}));
            zeichnen(f.werkzeug, f.klicks);
            // This guards the next check, which would also pass if the tool had made nothing at
            // all.
            EXPECT_GT(lebende().size(), 1u);
            undoausfuehren();
            // The older line has a step of its own, so a single undo must take away the whole
            // figure, group records included, and stop there.
            EXPECT_EQ(lebende(), std::vector<int32_t>{vorhanden});
        }
    }
}

// --- Protocol --------------------------------------------------------------------------------

TEST_F(Zeichenklick, UebernahmeklickFuelltNurDasEingabefeld)
{
    zeichnen(1, {{10, 10}});
    // A visible field for step 2 turns the next click into input for that field: the point is
    // shown, the flag is set and the step does not advance.
    protokoll.sichtbaresfeld = 2;
    klick({40, 30});
    EXPECT_EQ(speicher.objektanzahl, 0);
    EXPECT_EQ(schritt(), 2);
    EXPECT_EQ(global.tastaturschritt2, 1);
    EXPECT_EQ(global.cursorx, 40.0);
    EXPECT_EQ(protokoll.anzahl("eingabepanelbeschriften"), 1);
    // Enter on the panel repeats the click with the typed point.
    global.tastaturpunkt = 1;
    klick({40, 30});
    global.tastaturpunkt = 0;
    EXPECT_EQ(arten(), "1 ");
    EXPECT_EQ(global.tastaturschritt2, 0);

    // The rotation never hands its point over.
    neu(ansichten[0]);
    protokoll.sichtbaresfeld = 2;
    zeichnen(135, {{0, 0}, {10, -10}});
    EXPECT_NEAR(global.achsenwinkel, 45.0, 1e-3);
}

TEST_F(Zeichenklick, UebernahmeInJedemSchritt)
{
    const std::vector<Punkt> klicks{{0, 0}, {10, 0}, {0, -10}, {-10, 0}};
    // The pointers let the loop check the flag that belongs to the field under test.
    uint8_t *const flaggen[] = {&global.tastaturschritt1, &global.tastaturschritt2, &global.tastaturschritt3,
                                &global.tastaturschritt4};
    for (int feld = 1; feld <= 4; ++feld) {
        SCOPED_TRACE(feld);
        neu(ansichten[1]);
        werkzeug(5);
        // The earlier clicks go through normally, because no field is visible for their steps yet;
        // the one under test is shown only afterwards.
        for (int i = 0; i + 1 < feld; ++i)
            klick(klicks[i]);
        protokoll.sichtbaresfeld = feld;
        klick(klicks[feld - 1]);
        EXPECT_EQ(schritt(), feld);
        EXPECT_EQ(*flaggen[feld - 1], 1);
        // In this view the cursor value is the click plus 300 / 2.5 = 120, so field 2 expects 10 +
        // 120 = 130.
        EXPECT_EQ(global.cursorx, klicks[feld - 1].x + 300 / 2.5);
        // Enter repeats the click with the typed point, which goes on.
        global.tastaturpunkt = 1;
        klick(klicks[feld - 1]);
        global.tastaturpunkt = 0;
        EXPECT_EQ(*flaggen[feld - 1], 0);
        EXPECT_EQ(schritt(), feld == 4 ? 1 : feld + 1);
    }
    // Since neu clears the drawing in each round, this sees the last round alone, the one in which
    // the fourth click completed the arc.
    EXPECT_EQ(arten(), "2 ");
}

TEST_F(Zeichenklick, ErsterKlickMerktDenWinkelfangpunkt)
{
    zeichnen(26, {{10, 10}});
    EXPECT_EQ(global.winkelfangpunktx, 10.0);
    EXPECT_EQ(schritt(), 2);
    klick({30, 10});
    // After the diameter circle P1 and the angle-snap centre hold its centre.
    EXPECT_EQ(global.punkt1x, 20.0);
    EXPECT_EQ(global.winkelfangpunktx, 20.0);

    neu(ansichten[0]);
    zeichnen(15, {{0, 0}, {20, 20}, {40, 0}});
    EXPECT_EQ(global.punkt1x, 20.0);
    // The circle through three points moves P1 to its centre too, but leaves the angle-snap centre
    // at the first click, unlike the circle over a diameter.
    EXPECT_EQ(global.winkelfangpunktx, 0.0);
}

TEST_F(Zeichenklick, AbschlussUndLoeschenSetzenDieSchritteZurueck)
{
    zeichnen(5, {{0, 0}, {10, 0}, {0, -10}});
    EXPECT_EQ(schritt(), 4);
    global.gummibandx = 3, global.gummibandy = 4;
    // Clearing the preview removes the rubber band but keeps the collected clicks and the step, so
    // drawing can go on. Finishing the tool then resets the steps, and the incomplete arc leaves
    // no object.
    zeichenfamilie().vorschauloeschen();
    EXPECT_EQ(schritt(), 4);
    EXPECT_EQ(global.gummibandx, -1.0);
    zeichenfamilie().werkzeugbeenden();
    EXPECT_TRUE(inschritt1());
    EXPECT_EQ(speicher.objektanzahl, 0);
}

} // namespace zeichenfiguren_test
