// Tangent constructions: the touching point from a point to a circle chosen
// by the pick, the crossing and outer common tangents of two circles chosen by
// the picks (each one undo step), and the half circle over the gap between two
// circles; circles inside each other create nothing.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "kernel/speicher/entfernen.h"
#include "kernel/speicher/geometriezugriff.h"
#include "kernel/speicher/global.h"
#include "kernel/speicher/meldewege.h"
#include "kernel/speicher/objekterzeugung.h"
#include "kernel/speicher/objektspeicher.h"
#include "kernel/konstruktion/tangenten.h"
#include "kernel/speicher/undo.h"
#include "layers/ansichten.h"
#include "platform/zustandsanmeldung.h"
#include "gemeinsam/zeichnungsbau.h"
#include "gemeinsam/zustandstest.h"

namespace tangenten_test {
namespace {

constexpr double toleranz = 1e-3;

// Combines the call log with the drawing helpers. Tests that loop over rows call TearDown and
// SetUp themselves, so each row starts on a fresh drawing.
class TangentenTest : public Protokolltest, public Zeichnungsbau
{
protected:
    void SetUp() override
    {
        Protokolltest::SetUp();
        systemkerninitialisieren();
        // Zoom and origin are deliberately not neutral: expected values are plain drawing
        // coordinates, so a view offset slipping into a result would show.
        global.zoomfaktor = 2.0;
        speicher.ursprungx = 100;
        speicher.ursprungy = 50;
        global.aktiverplanteil = 1;
        global.aktivefolie = 1;
        global.linienstil = 1;
        global.farbe = 0x0000FF;
        global.undotiefe = 50;
    }

    // Two circles picked first and second at the given points.
    void kreispaar(Punkt c1, double r1, Punkt c2, double r2, Punkt k1, Punkt k2, double ry2 = -1)
    {
        // The circles get a step of their own; a tangent created afterwards can then be undone
        // without taking them along.
        undoschrittanlegen();
        // The circles become objects 1 and 2 of the fresh drawing, which is why the tests expect
        // number 3 for the new object.
        global.gewaehltesobjekt = kreis(c1, r1);
        global.zweitesobjekt = bogen(c2, r2, ry2, 0.0f, 0.0f);
        global.klickpunkt1x = k1.x;
        global.klickpunkt1y = k1.y;
        global.klickpunkt2x = k2.x;
        global.klickpunkt2y = k2.y;
    }

    // Distance of a point from the infinite line P1P2.
    static double geradenabstand(Punkt p, double x1, double y1, double x2, double y2)
    {
        // Cross product over the length of the line. For (0, 0) and the line (0, -5) to (20, -5)
        // that is |20 * -5| / 20 = 5. The two line points must differ, or the division is 0 / 0.
        return std::fabs((x2 - x1) * (y1 - p.y) - (x1 - p.x) * (y2 - y1)) / std::hypot(x2 - x1, y2 - y1);
    }

};

// --- Touching point from a point --------------------------------------------------

struct Beruehrfall
{
    const char *name;
    Punkt p;
    Punkt klick;
    bool gefunden;
    // Rows without a touching point carry 99, 99, the values the test puts in before the call.
    Punkt t;
};

// With radius 5 and the point 10 away, the touching points lie 25 / 10 = 2.5 from the centre
// towards the point and sqrt(25 - 6.25) = 4.3301 to either side; the pick selects the side.
// Negative y is up in the row names. A point on the circle counts as not found, like one inside.
const Beruehrfall beruehrfaelle[] = {
    {"Pick oben", {10, 0}, {2, -4}, true, {2.5, -4.3301}},
    {"Pick unten", {10, 0}, {2, 4}, true, {2.5, 4.3301}},
    {"Punkt links", {-10, 0}, {-2, 4}, true, {-2.5, 4.3301}},
    {"Punkt schräg", {0, -10}, {4, -2}, true, {4.3301, -2.5}},
    {"Punkt im Kreis", {3, 0}, {0, 0}, false, {99, 99}},
    {"Punkt auf dem Kreis", {5, 0}, {0, 0}, false, {99, 99}},
};

TEST_F(TangentenTest, BeruehrpunktNaeherAmErstenPick)
{
    for (const Beruehrfall &f : beruehrfaelle) {
        SCOPED_TRACE(f.name);
        // The same result is expected at both angles: the axis angle must not turn the touching
        // point.
        for (const float achse : {0.0f, 30.0f}) {
            global.achsenwinkel = achse;
            global.klickpunkt1x = f.klick.x;
            global.klickpunkt1y = f.klick.y;
            // Start values that no row yields as a touching point, so an unsuccessful call must be
            // seen to leave both outputs untouched.
            double tx = 99, ty = 99;
            EXPECT_EQ(tangentenpunktberechnen(0, 0, 5, f.p.x, f.p.y, tx, ty), f.gefunden);
            EXPECT_NEAR(tx, f.t.x, toleranz);
            EXPECT_NEAR(ty, f.t.y, toleranz);
            // The circle is centred on the origin, so the touching point is also the radius
            // vector. For (2.5, 4.3301) and the point (10, 0): 2.5 * 7.5 - 4.3301 * 4.3301 = 0.
            if (f.gefunden) // the radius to the touching point is perpendicular to the tangent
                EXPECT_NEAR(tx * (f.p.x - tx) + ty * (f.p.y - ty), 0.0, toleranz);
        }
    }
}

TEST_F(TangentenTest, KreisOhneRadiusGibtDenMittelpunkt)
{
    double tx = 99, ty = 99;
    // With radius 0 both touching points coincide in the centre (3, 4). This still counts as
    // found.
    EXPECT_TRUE(tangentenpunktberechnen(3, 4, 0, 10, 4, tx, ty));
    EXPECT_DOUBLE_EQ(tx, 3.0);
    EXPECT_NEAR(ty, 4.0, 1e-12);

    // Values that are no numbers find nothing and leave the point alone.
    tx = 99, ty = 99;
    // Comparisons with NaN such as d <= r are false, so a plain test for a point inside the circle
    // would not stop these values. Radius, point and centre are each tried in turn.
    EXPECT_FALSE(tangentenpunktberechnen(0, 0, NAN, 10, 0, tx, ty));
    EXPECT_FALSE(tangentenpunktberechnen(0, 0, 5, INFINITY, 0, tx, ty));
    EXPECT_FALSE(tangentenpunktberechnen(NAN, 0, 5, 10, 0, tx, ty));
    EXPECT_EQ(tx, 99.0);
    EXPECT_EQ(ty, 99.0);
}

// --- Common tangent ---------------------------------------------------------------

struct Tangentenfall
{
    const char *name;
    Punkt c1;
    double r1;
    Punkt c2;
    double r2;
    Punkt k1, k2;
    Punkt t1, t2; // the line created
};

// Picks on opposite sides ask for the crossing tangent, picks on the same side for the outer one.
// Crossing, radii 5 and 5, 20 apart: the cosine is 10 / 20, so the radius stands at 60 degrees and
// touches at (2.5, 4.3301). In the overlapping row the radii sum to 10 but the centres are 6
// apart; the outer line expected there lies on the side of the second pick, y = 5.
const Tangentenfall tangentenfaelle[] = {
    {"innere Tangente", {0, 0}, 5, {20, 0}, 5, {2.5, -4.33}, {17.5, 4.33}, {2.5, -4.3301}, {17.5, 4.3301}},
    {"innere Tangente gespiegelt", {0, 0}, 5, {20, 0}, 5, {2.5, 4.33}, {17.5, -4.33}, {2.5, 4.3301}, {17.5, -4.3301}},
    {"äußere Tangente oben", {0, 0}, 5, {20, 0}, 5, {0, -5}, {20, -5}, {0, -5}, {20, -5}},
    {"äußere Tangente unten", {0, 0}, 5, {20, 0}, 5, {0, 5}, {20, 5}, {0, 5}, {20, 5}},
    // Radii 2 and 4, 10 apart: the tangent leans by arcsin(0.2) = 11.537 degrees.
    {"ungleiche Kreise oben", {0, 0}, 2, {10, 0}, 4, {0, -2}, {10, -4}, {-0.4, -1.9596}, {9.2, -3.9192}},
    {"größerer Kreis zuerst", {10, 0}, 4, {0, 0}, 2, {10, -4}, {0, -2}, {-0.4, -1.9596}, {9.2, -3.9192}},
    // Overlapping circles have no crossing tangent: the outer one is drawn.
    {"überlappend", {0, 0}, 5, {6, 0}, 5, {2.5, -4.33}, {3.5, 4.33}, {0, 5}, {6, 5}},
};

TEST_F(TangentenTest, GemeinsameTangenteNachDenPicks)
{
    for (const Tangentenfall &f : tangentenfaelle) {
        SCOPED_TRACE(f.name);
        for (const float achse : {0.0f, 30.0f}) {
            // A fresh drawing per pass keeps the new object at number 3 and the log down to a
            // single draw call.
            TearDown();
            SetUp();
            global.achsenwinkel = achse;
            kreispaar(f.c1, f.r1, f.c2, f.r2, f.k1, f.k2);
            // Read after kreispaar, which opens a step itself; otherwise the difference checked
            // below would be 2.
            const int8_t schritt = speicher.undoschritt;

            const int32_t neu = kreistangenteerzeugen();

            // Stops here on failure, since the reads below need an existing object, and the record
            // type used further down needs a line.
            ASSERT_EQ(neu, 3);
            ASSERT_EQ(objekttyplesen(neu), 1);
            // The tangent opens its own undo step, unlike tangentialbogenerzeugen, which leaves
            // that to its caller.
            EXPECT_EQ(speicher.undoschritt, schritt + 1);
            EXPECT_EQ(erstellschrittlesen(neu), speicher.undoschritt);
            EXPECT_EQ(tauschschrittlesen(neu), 0);
            EXPECT_EQ(protokoll.zahlen("objektzeichnen"), std::vector<int>{neu});
            double x1, y1, x2, y2;
            linienpunktelesen(neu, x1, y1, x2, y2);
            // The ends may come in either order.
            const bool vertauscht = std::hypot(x1 - f.t1.x, y1 - f.t1.y) > 0.01;
            // With the larger circle picked first the line may start there, while t1 always lies
            // on the left circle in the table.
            if (vertauscht) {
                std::swap(x1, x2);
                std::swap(y1, y2);
            }
            EXPECT_NEAR(x1, f.t1.x, toleranz);
            EXPECT_NEAR(y1, f.t1.y, toleranz);
            EXPECT_NEAR(x2, f.t2.x, toleranz);
            EXPECT_NEAR(y2, f.t2.y, toleranz);
            // It touches both circles.
            EXPECT_NEAR(geradenabstand(f.c1, x1, y1, x2, y2), f.r1, toleranz);
            EXPECT_NEAR(geradenabstand(f.c2, x1, y1, x2, y2), f.r2, toleranz);
            const tliniendaten *r = recordlesen<tliniendaten>(neu);
            EXPECT_EQ(r->farbe, 0x0000FFu);
            EXPECT_EQ(r->zweitfarbe, 0u);
            EXPECT_EQ(r->zweifarbig, 0);
            // The second pick was copied into the first.
            EXPECT_EQ(global.klickpunkt1x, f.k2.x);
            EXPECT_EQ(global.klickpunkt1y, f.k2.y);
        }
    }
}

struct Nichtsfall
{
    const char *name;
    Punkt c1;
    double r1;
    Punkt c2;
    double r2;
    double ry2; // second radius of the second object; -1 = a circle
};

// Distance 2 is less than 10 - 3 = 7, so the second circle lies wholly inside the first. Equal
// centres give no direction to build on. The ellipse is far enough away but has radii 5 and 3, so
// it is refused for its shape.
const Nichtsfall nichtsfaelle[] = {
    {"Kreis im Kreis", {0, 0}, 10, {2, 0}, 3, -1},
    {"gleicher Mittelpunkt", {0, 0}, 5, {0, 0}, 5, -1},
    {"Ellipse", {0, 0}, 5, {20, 0}, 5, 3},
};

TEST_F(TangentenTest, OhneZweiGetrennteKreiseEntstehtNichts)
{
    for (const Nichtsfall &f : nichtsfaelle) {
        SCOPED_TRACE(f.name);
        TearDown();
        SetUp();
        kreispaar(f.c1, f.r1, f.c2, f.r2, {0, -5}, {20, -5}, f.ry2);
        // Taken after the circles exist and compared after both calls, so neither construction may
        // add or change an object.
        const std::vector<std::string> vorher = zeichnung();
        const int8_t schritt = speicher.undoschritt;
        EXPECT_EQ(kreistangenteerzeugen(), 0);
        EXPECT_EQ(tangentialbogenerzeugen(), 0);
        EXPECT_EQ(zeichnung(), vorher);
        EXPECT_EQ(speicher.undoschritt, schritt) << "no undo step";
        EXPECT_EQ(protokoll.anzahl("objektzeichnen"), 0);
    }
}

TEST_F(TangentenTest, TangenteMitEinemUndoZurueckUndEinemRedoWieder)
{
    // The circles belong to the step opened in kreispaar, so the single undo below must remove the
    // line and leave them standing.
    kreispaar({0, 0}, 5, {20, 0}, 5, {0, -5}, {20, -5});
    const std::vector<std::string> vorher = zeichnung();
    ASSERT_GT(kreistangenteerzeugen(), 0);
    const std::vector<std::string> nachher = zeichnung();
    ASSERT_EQ(nachher.size(), vorher.size() + 1);
    undoausfuehren();
    EXPECT_EQ(zeichnung(), vorher);
    redoausfuehren();
    EXPECT_EQ(zeichnung(), nachher);
}

// --- Tangential arc ---------------------------------------------------------------

struct Bogenfall
{
    const char *name;
    Punkt c1;
    double r1;
    Punkt c2;
    double r2;
    Punkt m;
    double radius;
    float start, ende;
};

// The arc spans the two facing points: 5 and 17 give the centre (5 + 17) / 2 = 11 and the radius
// (17 - 5) / 2 = 6. It starts at the facing point of the first circle and runs 180 degrees, so
// swapping the picks turns 180 to 360 into 0 to 180. The end may pass 360, as in 270 to 450. For
// the overlapping pair the facing points are 5 and 3, giving centre 4 and radius 1.
const Bogenfall bogenfaelle[] = {
    // Facing points (5, 0) and (17, 0).
    {"waagerecht", {0, 0}, 5, {20, 0}, 3, {11, 0}, 6, 180, 360},
    {"umgekehrt gepickt", {20, 0}, 3, {0, 0}, 5, {11, 0}, 6, 0, 180},
    // Facing points (0, -5) and (0, -17).
    {"senkrecht", {0, 0}, 5, {0, -20}, 3, {0, -11}, 6, 270, 450},
    {"überlappend", {0, 0}, 5, {6, 0}, 3, {4, 0}, 1, 0, 180},
};

TEST_F(TangentenTest, TangentialbogenUeberDerLueckeZwischenDenKreisen)
{
    for (const Bogenfall &f : bogenfaelle) {
        SCOPED_TRACE(f.name);
        TearDown();
        SetUp();
        global.achsenwinkel = 30.0f; // measured in the drawing plane all the same
        // Both picks sit at the origin: only the order of the circles decides the expected arc,
        // not where they were clicked.
        kreispaar(f.c1, f.r1, f.c2, f.r2, {0, 0}, {0, 0});
        const int8_t schritt = speicher.undoschritt;

        const int32_t neu = tangentialbogenerzeugen();

        ASSERT_EQ(neu, 3);
        ASSERT_EQ(objekttyplesen(neu), 2);
        EXPECT_EQ(speicher.undoschritt, schritt) << "the caller opens the step";
        // The radius is also left in global.radius, besides being stored in the arc.
        EXPECT_NEAR(global.radius, f.radius, toleranz);
        double mx, my, rx, ry;
        float s, e, d;
        bogenlesen(neu, mx, my, rx, ry, s, e, d);
        EXPECT_NEAR(mx, f.m.x, toleranz);
        EXPECT_NEAR(my, f.m.y, toleranz);
        EXPECT_NEAR(rx, f.radius, toleranz);
        EXPECT_NEAR(ry, f.radius, toleranz);
        EXPECT_NEAR(s, f.start, toleranz);
        EXPECT_NEAR(e, f.ende, toleranz);
        EXPECT_EQ(recordlesen<tbogendaten>(neu)->farbe, 0x0000FFu);
    }
}

TEST_F(TangentenTest, BeruehrendeKreiseLassenKeinenBogen)
{
    // The facing points coincide: 0 + 5 = 8 - 3 = 5. The radius would be 0, so no object may be
    // created and the entry count must stay as it was.
    kreispaar({0, 0}, 5, {8, 0}, 3, {0, 0}, {0, 0});
    const int32_t gesamt = speicher.eintraggesamt;
    EXPECT_EQ(tangentialbogenerzeugen(), 0);
    EXPECT_EQ(speicher.eintraggesamt, gesamt);
}

} // namespace

} // namespace tangenten_test
