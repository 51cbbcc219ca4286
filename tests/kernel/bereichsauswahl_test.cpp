// Selection by area: the window selection (strict frame, marking of partly
// inside objects, arc samples, curve overshoot, groups as a whole, hidden
// symbols, dimensions, construction lines, the integrity check's inverted
// mode), the dimension-sum frame, the crossing selection (points, segments,
// areas, outermost groups, locks, narrow frames) and the polygon selection
// (closed or open outlines, all points inside, groups decided by their own
// members). Every frame is given corner-first both ways.
#include "auswahlzeichnung.h"

#include <functional>
#include <tuple>
#include <utility>

#include "kernel/bemassung/bemassung.h"
#include "kernel/auswahl/bereichsauswahl.h"
#include "kernel/speicher/geometriezugriff.h"
#include "platform/zustandsanmeldung.h"
#include "render/kurvenmaler.h"
#include "gemeinsam/punkt.h"

namespace {

// A frame case: the drawing it builds (returns the expected selected and
// marked positions), the state around it and the frame's two corners.
struct Ergebnis
{
    // Compared element by element with what the base class reports as selected, so the order
    // counts. The cases list positions in the order in which the entries were created.
    std::vector<int32_t> gewaehlt;
    // Compared in ascending order of position, and only when the runner is called with its marker
    // check switched on.
    std::vector<int32_t> markiert;
};
using Rahmenroutine = void (*)(double, double, double, double);
struct Rahmenfall
{
    const char *name;
    // Called by the runner after a fresh set-up, so the positions it returns belong to the drawing
    // just built. A std::function because some cases capture a local of their test by reference.
    std::function<Ergebnis()> zeichnung;
    Punkt a, b;
};

// Fixture shared by the area selection tests. Its static builders append one entry each and return
// that entry's position, which is what the expectations are written in. Frame tests hand a table
// of cases to rahmenfaelleausfuehren, while the other tests call the selection routines directly
// and look at ausgewaehlt() and markiert().
class BereichsauswahlTest : public Auswahlzeichnung
{
protected:
    void SetUp() override
    {
        Auswahlzeichnung::SetUp();
        // Set after the base set-up, so nothing done there can overwrite it. Construction lines
        // are clipped to this window, which is why the expectations below depend on 1000 x 1000.
        global.zeichenflaechenbreite = 1000;
        global.zeichenflaechenhoehe = 1000;
    }

    // The tests use style 65 for a construction line, which counts with its visible part across
    // the window and not with its two stored points.
    static int32_t strecke(Punkt a, Punkt b, int16_t stil = 1) { return linie(stil, a.x, a.y, b.x, b.y); }
    // Equal radii, so this always builds part of a circle. Angles are in degrees and y grows
    // downwards: radius 100 around the origin at 30 degrees gives (86.6, -50). Style -1 makes the
    // arc filled.
    static int32_t bogen(Punkt c, double r, float start, float ende, int16_t stil = 1, float dreh = 0)
    {
        tbogendaten &b = eintrag<tbogendaten>(2);
        b.mittex = c.x, b.mittey = c.y;
        b.radiusx = b.radiusy = r;
        b.startwinkel = start, b.endwinkel = ende, b.drehwinkel = dreh;
        b.linienstil = stil;
        return letztes();
    }
    // The tests use typ 3 for plain polygons, 5 for splines and 6 for polygons that count as
    // filled whatever their style. The record's point arrays start at 0, unlike the shared point
    // buffer, which starts at 1.
    static int32_t vieleck(uint8_t typ, std::initializer_list<Punkt> punkte, int16_t stil = 1, uint8_t splineart = 0)
    {
        Tpolygondaten &p = eintrag<Tpolygondaten>(typ);
        // Has to come before the loop, which writes straight into the arrays set up here.
        polygonpunktfelderanlegen(p, uint16_t(punkte.size()));
        std::size_t k = 0;
        for (const Punkt &q : punkte) {
            p.xwerte[k] = q.x;
            p.ywerte[k] = q.y;
            ++k;
        }
        p.linienstil = stil;
        p.splineart = splineart;
        return letztes();
    }
    static int32_t bezier(Punkt a, Punkt b, Punkt c, Punkt d, int16_t stil = 1)
    {
        Tbezierdaten &z = eintrag<Tbezierdaten>(4);
        z.x1 = a.x, z.y1 = a.y, z.x2 = b.x, z.y2 = b.y, z.x3 = c.x, z.y3 = c.y, z.x4 = d.x, z.y4 = d.y;
        z.linienstil = stil;
        return letztes();
    }
    // Stores three corners A, B and C. The fourth is derived as B + C - A: (10, 10), (50, 10),
    // (60, 40) give (100, 40).
    static int32_t bild(Punkt a, Punkt b, Punkt c)
    {
        tbilddaten &d = eintrag<tbilddaten>(16);
        d.x1 = a.x, d.y1 = a.y, d.x2 = b.x, d.y2 = b.y, d.x3 = c.x, d.y3 = c.y;
        return letztes();
    }
    // Which of the four points matter depends on typ, so the cases put far-off values into the
    // points that a selection is expected to ignore.
    static int32_t mass(uint8_t typ, Punkt p1, Punkt p2, Punkt p3, Punkt p4, uint8_t textlage = 0)
    {
        tmessdaten &m = eintrag<tmessdaten>(7);
        m.masstyp = typ;
        m.x1 = p1.x, m.y1 = p1.y, m.x2 = p2.x, m.y2 = p2.y, m.x3 = p3.x, m.y3 = p3.y, m.x4 = p4.x, m.y4 = p4.y;
        m.textlage = textlage;
        return letztes();
    }
    // Appends a group start, which needs a matching gruppenende(). The box is stored as given and
    // not worked out from the members, so a case can make the two disagree on purpose.
    static int32_t gruppe(const QString &name, Punkt min, Punkt max)
    {
        tgruppendaten &g = eintrag<tgruppendaten>(8);
        g.name = name;
        g.xmin = min.x, g.ymin = min.y, g.xmax = max.x, g.ymax = max.y;
        return letztes();
    }
    // Marks the entry as deleted through its creation step. The entry keeps its position, so
    // positions returned before and after it stay valid.
    static void toeten(int32_t p) { erstellschrittsetzen(p, -1); }

    // Runs each case with the corners given as a-b, b-a and the two mixed
    // diagonals; the selected and marker bytes go back to what the drawing
    // set before each run.
    void rahmenfaelleausfuehren(const std::vector<Rahmenfall> &faelle, Rahmenroutine routine, bool markierungpruefen)
    {
        for (const Rahmenfall &fall : faelle) {
            // For a = (0, 0) and b = (100, 100) the mixed pairs are (0, 100)-(100, 0) and its
            // reverse. All four describe the same rectangle and must give the same result.
            const std::pair<Punkt, Punkt> ecken[] = {{fall.a, fall.b}, {fall.b, fall.a}, {{fall.a.x, fall.b.y}, {fall.b.x, fall.a.y}},
                                             {{fall.b.x, fall.a.y}, {fall.a.x, fall.b.y}}};
            // The framework has already run SetUp for the test, so the fixture is taken down
            // first. Ending on SetUp keeps the pair balanced for the framework's own TearDown, and
            // no state of one case reaches the next.
            TearDown();
            SetUp();
            const Ergebnis soll = fall.zeichnung();
            // Taken after the drawing is built, so a selection the case sets itself is part of the
            // starting state. Positions start at 1 and the vector at 0, hence the i - 1 further
            // down.
            std::vector<std::pair<uint8_t, uint8_t>> bytes;
            for (int32_t i = 1; i <= speicher.objektanzahl; ++i)
                bytes.emplace_back(speicher.objektmarkiert[i], speicher.objektmarke[i]);
            for (const auto &[e1, e2] : ecken) {
                SCOPED_TRACE(testing::Message() << fall.name << " (" << e1.x << "," << e1.y << ")-(" << e2.x << ","
                                                << e2.y << ")");
                // The selections keep what was selected before, so without this reset the result
                // of one corner order would leak into the next and hide a failure there.
                for (int32_t i = 1; i <= speicher.objektanzahl; ++i) {
                    speicher.objektmarkiert[i] = bytes[std::size_t(i - 1)].first;
                    speicher.objektmarke[i] = bytes[std::size_t(i - 1)].second;
                }
                // An arbitrary value other than 0, so the check after the call shows that the
                // routine itself cleared the field.
                global.gewaehltesobjekt = 77;
                routine(e1.x, e1.y, e2.x, e2.y);
                EXPECT_EQ(Auswahlzeichnung::ausgewaehlt(), soll.gewaehlt);
                // Switched off for tables whose marker bytes are not part of the expectation.
                if (markierungpruefen) {
                    std::vector<int32_t> m;
                    for (int32_t i = 1; i <= speicher.objektanzahl; ++i)
                        if (speicher.objektmarke[i] != 0)
                            m.push_back(i);
                    EXPECT_EQ(m, soll.markiert);
                }
                EXPECT_EQ(global.gewaehltesobjekt, 0);
                // A flag left at 1 would make later curve painting compute points instead of
                // drawing, so each routine has to put it back.
                EXPECT_EQ(global.kurvennurberechnen, 0);
            }
        }
    }

    // Collects the positions with a marker byte in ascending order, for tests that work without
    // the case runner.
    static std::vector<int32_t> markiert()
    {
        std::vector<int32_t> ergebnis;
        for (int32_t i = 1; i <= speicher.objektanzahl; ++i)
            if (speicher.objektmarke[i] != 0)
                ergebnis.push_back(i);
        return ergebnis;
    }
    // Needed between two selections on the same drawing, because earlier selections and markers
    // would otherwise still be there. Locks, layers and deleted entries are left alone.
    static void bytesleeren()
    {
        for (int32_t i = 1; i <= speicher.objektanzahl; ++i)
            speicher.objektmarkiert[i] = speicher.objektmarke[i] = 0;
    }
};

// The polyline points 1 .. count - 1 of a Bezier curve as the curve painter
// computes them, and their box.
struct Kurve
{
    std::vector<Punkt> punkte;
    // The box starts inside out, so the first point replaces all four bounds. With no point at all
    // it stays inside out, which is why the test first asserts that points is not empty.
    double xmin = 1e9, ymin = 1e9, xmax = -1e9, ymax = -1e9;
};
// Lets the curve painter compute the polyline without drawing, so the expectations rest on the
// same points as the selection. It overwrites places 1 to 4 of the shared point buffer, so call it
// before an outline is stored there.
Kurve bezierkurve(int32_t p)
{
    double x[4], y[4];
    bezierpunktelesen(p, x[0], y[0], x[1], y[1], x[2], y[2], x[3], y[3]);
    for (int k = 0; k < 4; ++k)
        speicher.punktex[k + 1] = x[k], speicher.punktey[k + 1] = y[k];
    // Must be set before the call, which passes no painter, and reset right after it so that later
    // painting works normally.
    global.kurvennurberechnen = 1;
    kurvezeichnen(nullptr, 4, 3, 0, 0, 0, QString(), 0, 0, 0, 0);
    global.kurvennurberechnen = 0;
    Kurve k;
    // Starts at 1 because the buffer does, and stops before the last computed point, matching the
    // range named above the struct.
    for (int32_t i = 1; i < global.kurvenpunktanzahl; ++i) {
        const Punkt q{global.kurvenpunktex[i], global.kurvenpunktey[i]};
        k.punkte.push_back(q);
        k.xmin = std::min(k.xmin, q.x), k.ymin = std::min(k.ymin, q.y);
        k.xmax = std::max(k.xmax, q.x), k.ymax = std::max(k.ymax, q.y);
    }
    return k;
}

// The y of the highest polyline point of a spline through the points.
double splinehoechsty(int32_t p)
{
    uint16_t n = 0;
    // Loads the defining points into the shared point buffer and their number into n, from where
    // the curve painter takes them. Whatever outline was in the buffer is lost.
    polygonpunkteholen(p, n);
    uint8_t art = 0;
    splineartlesen(p, art);
    global.kurvennurberechnen = 1;
    kurvezeichnen(nullptr, n, 3, 0, 0, 0, QString(), 0, 0, 0, art);
    global.kurvennurberechnen = 0;
    double hoechste = -1e9;
    // Highest means the largest y value. Unlike bezierkurve, this loop includes the last computed
    // point.
    for (int32_t k = 1; k <= global.kurvenpunktanzahl; ++k)
        hoechste = std::max(hoechste, global.kurvenpunktey[k]);
    return hoechste;
}

// --- Window selection --------------------------------------------------------------

TEST_F(BereichsauswahlTest, FensterauswahlNachObjektart)
{
    const std::vector<Rahmenfall> faelle = {
        {"Linie ganz innen, ein Ende innen, quer durch, daneben",
         [] {
             // The frame is 0 to 100 both ways. The first line has both ends inside, the second
             // one end at x = 200, and the third has both ends outside but runs through at y = 30.
             // A line that is merely crossed is marked, not selected.
             const int32_t ganz = strecke({10, 10}, {50, 50});
             const int32_t einende = strecke({50, 50}, {200, 50});
             const int32_t quer = strecke({-50, 30}, {200, 30});
             strecke({200, 200}, {300, 300});
             return Ergebnis{{ganz}, {einende, quer}};
         },
         {0, 0}, {100, 100}},
        {"Strenger Rand: Extrempunkt auf dem Rahmen",
         [] {
             // The start point has x = 20, exactly the frame's left side. Lying on the edge does
             // not count as inside, so the line is only marked.
             const int32_t l = strecke({20, 20}, {50, 50});
             return Ergebnis{{}, {l}};
         },
         {20, 10}, {60, 60}},
        {"Kreis: nur die Abtastpunkte entscheiden",
         [] {
             // Samples every degree, turned by half a degree: the true extreme
             // x = 1000 lies between two samples at x = 999.96.
             const int32_t k = bogen({0, 0}, 1000, 0, 360, 1, 0.5f);
             return Ergebnis{{k}, {}};
         },
         {-1001, -1001}, {999.99, 1001}},
        {"Kreis knapp zu gross", [] {
             // Without the half degree turn a sample falls exactly on x = 1000, beyond 999.99, so
             // the circle is not taken. It is not marked either, although most of it lies inside.
             bogen({0, 0}, 1000, 0, 360, 1, 0.0f);
             return Ergebnis{{}, {}};
         },
         {-1001, -1001}, {999.99, 1001}},
        {"Bogen ohne Fuellung: Mittelpunkt zaehlt nicht",
         [] {
             // The ends are (86.6, -50) and (50, -86.6), both within 40 to 95 and -95 to -40. The
             // centre (0, 0) lies outside, but an unfilled arc is judged by its samples alone.
             const int32_t b = bogen({0, 0}, 100, 30, 60);
             return Ergebnis{{b}, {}};
         },
         {40, -95}, {95, -40}},
        {"Gefuellter Bogen: Mittelpunkt ausserhalb",
         [] {
             // Same arc and frame as before, but style -1 brings the centre into the test, and (0,
             // 0) is outside.
             bogen({0, 0}, 100, 30, 60, -1);
             return Ergebnis{{}, {}};
         },
         {40, -95}, {95, -40}},
        {"Vieleck teilweise innen wird markiert",
         [] {
             const int32_t ganz = vieleck(3, {{10, 10}, {20, 10}, {20, 20}});
             // Only (10, 10) lies inside; the two corners at x = 200 do not. That is enough for a
             // marker, in contrast to arcs and bitmaps.
             const int32_t teil = vieleck(6, {{10, 10}, {200, 10}, {200, 200}});
             return Ergebnis{{ganz}, {teil}};
         },
         {0, 0}, {100, 100}},
        {"Bitmap mit vierter Ecke",
         [] {
             // The derived fourth corner is (50, 40), so all four lie inside the frame that ends
             // at 99. The next bitmap fails by its derived corner alone, as 100 is beyond 99.
             const int32_t ganz = bild({10, 10}, {50, 10}, {10, 40});
             bild({10, 10}, {50, 10}, {60, 40}); // fourth corner (100, 40)
             return Ergebnis{{ganz}, {}};
         },
         {0, 0}, {99, 99}},
        {"Hoehenkote: dritter Punkt und (x4, y3)",
         [] {
             // P1 and P2 lie far outside and play no part. Tested are P3 = (20, 20) and (x4, y3) =
             // (40, 20); the 9000 in y4 is ignored.
             const int32_t kote = mass(12, {-5000, -5000}, {5000, 5000}, {20, 20}, {40, 9000});
             // Here P1, P2 and P3 are inside, but (x4, y3) = (400, 20) is not, so the dimension is
             // left out and gets no marker.
             mass(12, {20, 20}, {30, 30}, {20, 20}, {400, 30}); // (x4, y3) outside
             return Ergebnis{{kote}, {}};
         },
         {0, 0}, {100, 100}},
        {"Abstandsmass: nur die zwei Definitionspunkte",
         [] {
             // P1 and P2 lie inside at (10, 10) and (90, 10), and the far values of P3 and P4 do
             // not prevent the selection. In the next dimension P2 at x = 190 is enough to fail.
             const int32_t m = mass(0, {10, 10}, {90, 10}, {-5000, 9000}, {5000, -9000});
             mass(0, {10, 10}, {190, 10}, {20, 20}, {30, 30});
             return Ergebnis{{m}, {}};
         },
         {0, 0}, {100, 100}},
    };
    rahmenfaelleausfuehren(faelle, &rahmenauswaehlen, true);
}

TEST_F(BereichsauswahlTest, SplineUeberschiesstDenRahmen)
{
    // A spline through the points bulges above its highest defining point.
    const int32_t s = vieleck(5, {{0, 0}, {10, 40}, {20, 40}, {30, 0}}, 1, 1);
    // The painter's own result gives the height, so the test does not depend on how far this kind
    // of spline bulges.
    const double hoechste = splinehoechsty(s);
    // Without a bulge beyond 40.5 the frame below would hold the entire curve and the test would
    // prove nothing, so it stops here.
    ASSERT_GT(hoechste, 40.5);
    // The defining points reach y = 40 and fit below 40.5; only the curve between them goes
    // further. A selection judged by the defining points would wrongly take the spline.
    rahmenauswaehlen(-5, -5, 35, 40.5);
    EXPECT_EQ(ausgewaehlt(), std::vector<int32_t>{});
    EXPECT_EQ(markiert(), std::vector<int32_t>{s});
    // A frame around the whole curve selects it.
    rahmenauswaehlen(35, hoechste + 1, -5, -5);
    EXPECT_EQ(ausgewaehlt(), std::vector<int32_t>{s});
}

TEST_F(BereichsauswahlTest, BezierNachKurvenpunktenUndKontrollpunkten)
{
    // The second control point lies beyond the curve: the curve's box decides
    // the window selection, any control point inside marks it.
    const int32_t b = bezier({10, 50}, {20, -30}, {80, 20}, {90, 50});
    // Computed before anything is stored as an outline, since the helper uses the same point
    // buffer.
    const Kurve k = bezierkurve(b);
    ASSERT_FALSE(k.punkte.empty());
    // Guards the setup: the control point at y = -30 must lie more than one unit beyond the curve.
    // By the Bezier formula the curve's smallest y is about 6.8, near t = 0.4.
    ASSERT_LT(-30, k.ymin - 1);
    // The frame leaves one unit of space around the curve and excludes the control point (20,
    // -30), yet the curve is selected. The corners are given in reverse order.
    rahmenauswaehlen(k.xmax + 1, k.ymax + 1, k.xmin - 1, k.ymin - 1);
    EXPECT_EQ(ausgewaehlt(), std::vector<int32_t>{b});
    bytesleeren();
    // Raising the smaller y bound to ymin + 1 cuts off the tip of the curve. It is no longer
    // selected, but the points at y = 50 lie inside and give it a marker.
    rahmenauswaehlen(k.xmin - 1, k.ymin + 1, k.xmax + 1, k.ymax + 1);
    EXPECT_EQ(ausgewaehlt(), std::vector<int32_t>{});
    EXPECT_EQ(markiert(), std::vector<int32_t>{b});

    // Crossing: a computed curve point inside selects the unfilled curve; a
    // frame around the control point beyond the curve does not.
    bytesleeren();
    // A point from the middle of the computed polyline, so the small frame around it is sure to
    // hold a curve point.
    const Punkt mitte = k.punkte[k.punkte.size() / 2];
    rahmenschnittauswaehlen(mitte.x - 0.5, mitte.y - 0.5, mitte.x + 0.5, mitte.y + 0.5);
    EXPECT_EQ(ausgewaehlt(), std::vector<int32_t>{b});
    bytesleeren();
    // This frame holds the control point (20, -30) and ends at -29.5. The assertion above puts
    // ymin beyond -29, so no curve point can be inside.
    rahmenschnittauswaehlen(15, -35, 25, -29.5);
    EXPECT_EQ(ausgewaehlt(), std::vector<int32_t>{});

    // Polygon: every curve point inside the outline, the control point outside.
    bytesleeren();
    speicher.punktex[1] = k.xmin - 2, speicher.punktey[1] = k.ymin - 2;
    speicher.punktex[2] = k.xmax + 2, speicher.punktey[2] = k.ymin - 2;
    speicher.punktex[3] = k.xmax + 2, speicher.punktey[3] = k.ymax + 2;
    speicher.punktex[4] = k.xmin - 2, speicher.punktey[4] = k.ymax + 2;
    speicher.punktanzahl = 4;
    // The arguments are all zero, yet the curve is found: the outline comes from the point buffer
    // and punktanzahl.
    polygonumrissauswaehlen(0, 0, 0, 0);
    EXPECT_EQ(ausgewaehlt(), std::vector<int32_t>{b});
    bytesleeren();
    // The outline is still in the buffer from the previous call, so changing two y values is
    // enough. Its side at ymin + 2 now cuts off the curve's extreme points.
    speicher.punktey[1] = speicher.punktey[2] = k.ymin + 2;
    polygonumrissauswaehlen(0, 0, 0, 0);
    EXPECT_EQ(ausgewaehlt(), std::vector<int32_t>{});
}

TEST_F(BereichsauswahlTest, FensterauswahlNimmtGruppenGanzOderGarNicht)
{
    const QString mauer = QStringLiteral("Mauerlinien");
    const std::vector<Rahmenfall> faelle = {
        {"Gruppe mit gesperrtem, verborgenem und geloeschtem Mitglied",
         [&] {
             // The box fits the frame and one member can be selected, so the group goes as a
             // whole. The locked and the hidden member are taken along with start and end, but the
             // deleted one is not.
             const int32_t g = gruppe(mauer, {10, 10}, {50, 50});
             const int32_t frei = strecke({10, 10}, {50, 50});
             const int32_t gesperrt = strecke({20, 20}, {30, 30});
             fixierungsetzen(gesperrt, 1);
             const int32_t verborgen = strecke({20, 20}, {40, 40});
             recordlesen<tliniendaten>(verborgen)->folie = 7;
             const int32_t tot = strecke({20, 20}, {40, 40});
             toeten(tot);
             const int32_t e = gruppenende();
             const int32_t draussen = strecke({200, 200}, {300, 300});
             (void)draussen;
             return Ergebnis{{g, frei, gesperrt, verborgen, e}, {}};
         },
         {0, 0}, {100, 100}},
        {"Gruppe ohne waehlbares Mitglied",
         [&] {
             gruppe(mauer, {10, 10}, {50, 50});
             // One member is locked and the other hidden, so nothing in the group can be selected.
             // The fitting box alone does not select it.
             fixierungsetzen(strecke({10, 10}, {50, 50}), 1);
             recordlesen<tliniendaten>(strecke({20, 20}, {40, 40}))->folie = 7;
             gruppenende();
             return Ergebnis{{}, {}};
         },
         {0, 0}, {100, 100}},
        {"Gruppenrahmen nicht ganz innen: Mitglieder werden nicht einzeln betrachtet",
         [&] {
             // The box reaches x = 150, beyond the frame. The member line would fit by itself, but
             // the group is not opened, so there is neither a selection nor a marker.
             gruppe(mauer, {10, 10}, {150, 50});
             strecke({10, 10}, {50, 50});
             gruppenende();
             return Ergebnis{{}, {}};
         },
         {0, 0}, {100, 100}},
        {"Gesperrter Gruppenanfang: Mitglieder einzeln",
         [&] {
             // With its start locked, the group is no longer treated as a unit. Each line is
             // judged like a loose one: the first is selected, the one reaching x = 150 is marked,
             // and start and end stay out.
             fixierungsetzen(gruppe(mauer, {10, 10}, {50, 50}), 1);
             const int32_t l = strecke({10, 10}, {50, 50});
             const int32_t draussen = strecke({10, 10}, {150, 50});
             gruppenende();
             return Ergebnis{{l}, {draussen}};
         },
         {0, 0}, {100, 100}},
    };
    rahmenfaelleausfuehren(faelle, &rahmenauswaehlen, true);

    // A locked group start is examined while locks are lifted.
    TearDown();
    SetUp();
    const int32_t g = gruppe(mauer, {10, 10}, {50, 50});
    fixierungsetzen(g, 1);
    const int32_t l = strecke({10, 10}, {50, 50});
    const int32_t e = gruppenende();
    // The same locked start as in the last case, but with locks lifted the group is one unit
    // again, and start, member and end are all selected.
    global.fixierungdeaktiviert = 1;
    rahmenauswaehlen(0, 0, 100, 100);
    EXPECT_EQ(ausgewaehlt(), (std::vector<int32_t>{g, l, e}));
}

TEST_F(BereichsauswahlTest, VerborgenesSymbolUndAufgezogenerRahmen)
{
    const int32_t g = gruppe(QStringLiteral("c:\\symbole\\tuer.sym"), {10, 10}, {50, 50});
    const int32_t l = strecke({10, 10}, {50, 50});
    const int32_t e = gruppenende();
    // With symbols hidden, a group named after a symbol file is passed over together with its
    // members, even though box and line both fit the frame.
    global.symbolesichtbar = 0;
    rahmenauswaehlen(0, 0, 100, 100);
    EXPECT_EQ(ausgewaehlt(), std::vector<int32_t>{});
    // The group's name is recorded even though nothing was selected.
    EXPECT_EQ(global.waehlgruppenname, QStringLiteral("c:\\symbole\\tuer.sym"));

    // With the dragged frame shown the members are judged one by one.
    objektfarben.aufgezogenerrahmen = 1;
    // Only the line is selected now, not the group's start or end. No reset is needed before this
    // call because the first one selected nothing.
    rahmenauswaehlen(0, 0, 100, 100);
    EXPECT_EQ(ausgewaehlt(), std::vector<int32_t>{l});

    // Shown symbols go as a whole.
    bytesleeren();
    objektfarben.aufgezogenerrahmen = 0;
    global.symbolesichtbar = 1;
    rahmenauswaehlen(100, 100, 0, 0);
    EXPECT_EQ(ausgewaehlt(), (std::vector<int32_t>{g, l, e}));
}

TEST_F(BereichsauswahlTest, RahmenVonRechtsNachLinksUndKonstruktionslinien)
{
    // A construction line is clipped to the 1000 x 1000 window first.
    struct Fall
    {
        const char *name;
        // Copied to the two global options before the selection. Only when both are set is the
        // construction line left out.
        uint8_t rechtslinks, nichtmarkieren;
        bool gewaehlt;
    };
    const Fall faelle[] = {
        {"links nach rechts", 0, 1, true},
        {"rechts nach links, Option aus", 1, 0, true},
        {"rechts nach links, Option an", 1, 1, false},
    };
    for (const Fall &fall : faelle) {
        SCOPED_TRACE(fall.name);
        TearDown();
        SetUp();
        // The stored points span x = 100 to 200, but the visible line runs across the window at y
        // = 500, from 0 to 1000.
        const int32_t k = strecke({100, 500}, {200, 500}, 65);
        const int32_t normal = strecke({100, 400}, {200, 400}, 1);
        global.rahmenrechtslinks = fall.rechtslinks;
        global.hilfsgeradennichtmarkieren = fall.nichtmarkieren;
        // One unit larger than the window on each side, because the strict edge would reject a
        // line that ends on it. The corners are the same in all cases, so the direction comes from
        // the flag and not from them.
        rahmenauswaehlen(1001, 1001, -1, -1);
        EXPECT_EQ(ausgewaehlt(), fall.gewaehlt ? (std::vector<int32_t>{k, normal}) : std::vector<int32_t>{normal});
        EXPECT_EQ(markiert(), std::vector<int32_t>{});
    }
    // The visible part is what counts: a frame around the stored points only
    // does not take the clipped line.
    TearDown();
    SetUp();
    const int32_t k = strecke({100, 500}, {200, 500}, 65);
    // Both stored points lie within 50 to 250 and 450 to 550, but the visible line leaves the
    // frame on both sides. It is therefore only marked.
    rahmenauswaehlen(50, 450, 250, 550);
    EXPECT_EQ(ausgewaehlt(), std::vector<int32_t>{});
    EXPECT_EQ(markiert(), std::vector<int32_t>{k});
}

TEST_F(BereichsauswahlTest, FensterauswahlWandeltFensterpixelUm)
{
    // A drawing coordinate is pixel times zoomfaktor plus origin: x = 30 * 2 + 1000 = 1060 and y =
    // 30 * 2 - 500 = -440.
    global.zoomfaktor = 2.0;
    speicher.ursprungx = 1000;
    speicher.ursprungy = -500;
    const int32_t l = strecke({1010, -490}, {1050, -450});
    // Pixels (0, 0)-(30, 30) are drawing units (1000, -500)-(1060, -440).
    rahmenauswaehlen(30, 30, 0, 0);
    EXPECT_EQ(ausgewaehlt(), std::vector<int32_t>{l});
    bytesleeren();
    // This frame ends at (1040, -460) in drawing units, short of the line's end at (1050, -450),
    // so the line is marked instead of selected.
    rahmenauswaehlen(0, 0, 20, 20);
    EXPECT_EQ(ausgewaehlt(), std::vector<int32_t>{});
    EXPECT_EQ(markiert(), std::vector<int32_t>{l});
}

TEST_F(BereichsauswahlTest, BemassungsrahmenNimmtNurBemassungen)
{
    const std::vector<Rahmenfall> faelle = {
        {"Masse, Linie und Text unter der Masslinie",
         [] {
             // All four points and the text position meet the condition for type 2. The line
             // further down lies inside too, but it is neither selected nor marked because it is
             // no dimension.
             const int32_t oben = mass(2, {10, 10}, {90, 10}, {10, 20}, {90, 20}, 0);
             mass(2, {10, 30}, {90, 30}, {10, 40}, {90, 40}, 2); // value text below: never
             strecke({10, 10}, {50, 50});
             // The same text position that rules out type 2 does not matter for type 0.
             const int32_t unten0 = mass(0, {10, 50}, {90, 50}, {10, 60}, {90, 60}, 2);
             mass(0, {10, 50}, {190, 50}, {10, 60}, {90, 60});
             return Ergebnis{{oben, unten0}, {}};
         },
         {0, 0}, {100, 100}},
        {"Typ 14 nur mit P1 und P2",
         [] {
             // P4 at (5000, 5000) is far outside the frame, which shows that it is not tested for
             // this type.
             const int32_t m = mass(14, {10, 10}, {90, 10}, {10, 20}, {5000, 5000});
             return Ergebnis{{m}, {}};
         },
         {0, 0}, {100, 100}},
    };
    rahmenfaelleausfuehren(faelle, &bemassungrahmenwaehlen, true);
}

TEST_F(BereichsauswahlTest, PruefmodusKehrtDieAuswahlUm)
{
    // The integrity check passes its frame in drawing units and leaves the
    // origin out; what lies outside ends up selected.
    speicher.ursprungx = 500;
    // Origin and zoom are set so that a conversion would show: 0 to 100 would become 500 to 800,
    // and the line at 10 to 50 would then count as outside.
    speicher.ursprungy = 500;
    global.zoomfaktor = 3;
    const int32_t innen = strecke({10, 10}, {50, 50});
    // One end at x = 500 is enough to count as outside here. The expected list shows it selected
    // but without a marker.
    const int32_t aussen = strecke({10, 10}, {500, 50});
    const int32_t tot = strecke({1000, 1000}, {2000, 2000});
    toeten(tot);
    // The box reaches 150, so the group counts as outside and is selected from start to end,
    // although both members lie within the frame.
    const int32_t g = gruppe(QStringLiteral("G"), {10, 10}, {150, 150});
    const int32_t m1 = strecke({10, 10}, {20, 20});
    const int32_t m2 = strecke({10, 10}, {20, 20});
    speicher.objektmarkiert[m2] = 1; // left over from before
    const int32_t e = gruppenende();
    // Partly inside, this polygon ends up both selected and marked, the one entry here with a
    // marker.
    const int32_t kv = vieleck(3, {{10, 10}, {500, 10}, {500, 500}});
    fixierungsetzen(innen, 1); // selectability plays no part
    // Selected beforehand and lying inside, so it has to come out unselected: this mode also
    // clears the byte of what fits, locked or not.
    speicher.objektmarkiert[innen] = 1;
    // Set just for this call and reset at once, since it turns the meaning of the selection round.
    speicher.datenpruefungaktiv = 1;
    rahmenauswaehlen(0, 0, 100, 100);
    speicher.datenpruefungaktiv = 0;
    EXPECT_EQ(ausgewaehlt(), (std::vector<int32_t>{aussen, g, m1, m2, e, kv}));
    EXPECT_EQ(markiert(), std::vector<int32_t>{kv});
    EXPECT_EQ(speicher.auswahlvorhanden, 1);
    EXPECT_EQ(speicher.ursprungx, 500);
    EXPECT_EQ(speicher.ursprungy, 500);
}

TEST_F(BereichsauswahlTest, LeereZeichnungUndDefekteKlammern)
{
    global.gewaehltesobjekt = 9;
    rahmenauswaehlen(0, 0, 100, 100);
    bemassungrahmenwaehlen(0, 0, 100, 100);
    rahmenschnittauswaehlen(0, 0, 100, 100);
    EXPECT_EQ(global.gewaehltesobjekt, 0);
    EXPECT_TRUE(skript.meldungen().empty());

    // A group start without its end ends the walk and runs the integrity
    // check; what was selected before stays.
    const int32_t vorher = strecke({10, 10}, {20, 20});
    // The earlier line is reached before this start and is selected. The line after the start lies
    // inside the frame as well but stays unselected, because the walk ends at the open group.
    gruppe(QStringLiteral("G"), {10, 10}, {50, 50});
    strecke({10, 10}, {50, 50});
    rahmenauswaehlen(0, 0, 100, 100);
    EXPECT_EQ(ausgewaehlt(), std::vector<int32_t>{vorher});
    ASSERT_EQ(skript.meldungen().size(), 1u);
    EXPECT_TRUE(skript.texte().front().startsWith(QStringLiteral("Die Gruppenstruktur der Zeichnung ist defekt!")));
}

// --- Crossing selection ---------------------------------------------------------------

TEST_F(BereichsauswahlTest, SchnittauswahlNachObjektart)
{
    const std::vector<Rahmenfall> faelle = {
        {"Linien: quer, beruehrend, daneben",
         [] {
             const int32_t quer = strecke({-50, 50}, {200, 50});
             // Touching the edge at y = 100 is enough here, whereas the window selection demands a
             // place strictly inside.
             const int32_t beruehrt = strecke({-50, 100}, {200, 100}); // on the bottom edge
             strecke({-50, 150}, {200, 150});
             const int32_t einende = strecke({50, 50}, {500, 500});
             return Ergebnis{{quer, beruehrt, einende}, {}};
         },
         {0, 0}, {100, 100}},
        {"Ungefuellter Bogen ohne Abtastpunkt im Rahmen",
         [] {
             // The frame is centred between two samples, at about (999.96, -8.7). The neighbouring
             // samples are (1000, 0) and (999.85, -17.45), both outside its y range of -10.7 to
             // -6.7, so the arc is missed.
             bogen({0, 0}, 1000, 0, 360);
             return Ergebnis{{}, {}};
         },
         {997.96, -10.7}, {1001.96, -6.7}},
        {"Gefuellter Bogen ueberlappt den Rahmen",
         [] {
             const int32_t b = bogen({0, 0}, 1000, 0, 360, -1);
             return Ergebnis{{b}, {}};
         },
         {997.96, -10.7}, {1001.96, -6.7}},
        {"Vieleck: Schlusskante und umschlossener Rahmen",
         [] {
             // Of the four sides only the one from (0, 100) back to (0, 0) passes through the
             // frame at x = -3 to 3. That side is not tested for an unfilled polygon, so nothing
             // is selected.
             vieleck(3, {{0, 0}, {100, 0}, {100, 100}, {0, 100}});  // meets only with its closing edge
             vieleck(3, {{-5, -5}, {200, -5}, {200, 200}, {-5, 200}}); // encloses, unfilled
             const int32_t gefuellt = vieleck(3, {{-5, -5}, {200, -5}, {200, 200}, {-5, 200}}, -1);
             // Selected with the ordinary style 1 because type 6 counts as an area, while the type
             // 3 polygon with the same points needs style -1.
             const int32_t verlauf = vieleck(6, {{-5, -5}, {200, -5}, {200, 200}, {-5, 200}});
             return Ergebnis{{gefuellt, verlauf}, {}};
         },
         {-3, 40}, {3, 60}},
        {"Bitmap: Flaeche neben der Seite A-C und B-D",
         [] {
             // This bitmap covers x = -20 to 80 and the next one -90 to 10. Both surround the
             // frame at -5 to 5 without a side crossing it, so their area decides. The third
             // starts at x = 20 and misses.
             const int32_t links = bild({-20, 0}, {80, 0}, {-20, 50});
             const int32_t rechts = bild({-90, 0}, {10, 0}, {-90, 50});
             bild({20, 0}, {120, 0}, {20, 50});
             return Ergebnis{{links, rechts}, {}};
         },
         {-5, 20}, {5, 30}},
        {"Bemassungen",
         [] {
             const int32_t abstand = mass(0, {-50, 50}, {200, 50}, {-50, 500}, {200, 500});
             // The tested segment runs from (x3, y3) = (-50, 40) to (x4, y3) = (200, 40) and
             // crosses the frame.
             const int32_t kote = mass(12, {5000, 5000}, {6000, 6000}, {-50, 40}, {200, 9000});
             // P1 and P2 lie inside the frame but are ignored. The segment from (150, 40) to (200,
             // 40) is outside, so this one is not selected.
             mass(12, {5, 5}, {6, 6}, {150, 40}, {200, 9000});
             return Ergebnis{{abstand, kote}, {}};
         },
         {0, 0}, {100, 100}},
    };
    rahmenfaelleausfuehren(faelle, &rahmenschnittauswaehlen, true);
}

TEST_F(BereichsauswahlTest, SchnittauswahlGruppenSperrenUndVorherigeAuswahl)
{
    const std::vector<Rahmenfall> faelle = {
        {"Verschachtelte Gruppe waehlt die aeusserste",
         [] {
             const int32_t davor = strecke({500, 500}, {600, 600});
             const int32_t g1 = gruppe(QStringLiteral("aussen"), {0, 0}, {900, 900});
             // Far from the frame, but selected because it belongs to the outermost group around
             // the line that was hit. Only the deleted member is left out.
             const int32_t fern = strecke({800, 800}, {900, 900});
             const int32_t g2 = gruppe(QStringLiteral("innen"), {0, 0}, {100, 100});
             const int32_t getroffen = strecke({-50, 50}, {200, 50});
             const int32_t tot = strecke({700, 700}, {800, 800});
             toeten(tot);
             const int32_t e2 = gruppenende();
             const int32_t e1 = gruppenende();
             const int32_t danach = strecke({500, 500}, {600, 600});
             (void)davor, (void)danach;
             return Ergebnis{{g1, fern, g2, getroffen, e2, e1}, {}};
         },
         {0, 0}, {100, 100}},
        {"Gesperrt bleibt draussen, vorher Gewaehltes bleibt",
         [] {
             fixierungsetzen(strecke({-50, 50}, {200, 50}), 1);
             const int32_t vorher = strecke({500, 500}, {600, 600});
             // Part of the starting state the runner restores. The line lies outside the frame and
             // has to stay selected.
             speicher.objektmarkiert[vorher] = 1;
             return Ergebnis{{vorher}, {}};
         },
         {0, 0}, {100, 100}},
        {"Gesperrt bei deaktivierter Fixierung",
         [] {
             const int32_t l = strecke({-50, 50}, {200, 50});
             fixierungsetzen(l, 1);
             global.fixierungdeaktiviert = 1;
             return Ergebnis{{l}, {}};
         },
         {0, 0}, {100, 100}},
        {"Vorher gewaehltes Mitglied zieht seine Gruppe nach",
         [] {
             const int32_t g = gruppe(QStringLiteral("G"), {0, 0}, {900, 900});
             const int32_t m = strecke({500, 500}, {600, 600});
             // The member lies outside the frame and the group is not hit by it. The earlier
             // selection alone is enough for start and end to be selected too.
             speicher.objektmarkiert[m] = 1;
             const int32_t e = gruppenende();
             return Ergebnis{{g, m, e}, {}};
         },
         {0, 0}, {100, 100}},
        {"Schmaler Rahmen: nur Punkt- und Streckentests",
         [] {
             // Filled and surrounding the frame, so an area test would select it. The frame is
             // just 0.3 wide, which leaves the point and segment tests, and none of its sides
             // passes through.
             vieleck(3, {{0, 0}, {100, 0}, {100, 100}, {0, 100}}, -1);
             const int32_t l = strecke({0, 50}, {100, 50});
             return Ergebnis{{l}, {}};
         },
         {50.1, 40}, {50.4, 60}},
        {"Konstruktionslinie mit Option",
         [] {
             const int32_t k = strecke({-50, 50}, {-40, 50}, 65); // visible part crosses the frame
             global.hilfsgeradennichtmarkieren = 0;
             return Ergebnis{{k}, {}};
         },
         {0, 0}, {100, 100}},
        {"Konstruktionslinie, Hilfsgeraden nicht markieren",
         [] {
             strecke({-50, 50}, {-40, 50}, 65);
             // Unlike the window selection test, this case sets no right-to-left flag; the option
             // alone keeps the construction line out.
             global.hilfsgeradennichtmarkieren = 1;
             return Ergebnis{{}, {}};
         },
         {0, 0}, {100, 100}},
    };
    rahmenfaelleausfuehren(faelle, &rahmenschnittauswaehlen, false);
}

TEST_F(BereichsauswahlTest, SchnittauswahlDefekteKlammernVerlierenNichts)
{
    // An end without its start, and a start without its end.
    for (bool ohneanfang : {true, false}) {
        SCOPED_TRACE(ohneanfang ? "Ende ohne Anfang" : "Anfang ohne Ende");
        TearDown();
        SetUp();
        // Counted afterwards, so that a message from the first pass cannot be taken for one from
        // the second.
        const std::size_t meldungenvorher = skript.meldungen().size();
        const int32_t vorher = strecke({500, 500}, {600, 600});
        speicher.objektmarkiert[vorher] = 1;
        if (!ohneanfang)
            gruppe(QStringLiteral("G"), {0, 0}, {0, 0});
        const int32_t l = strecke({-50, 50}, {200, 50});
        if (ohneanfang)
            gruppenende();
        rahmenschnittauswaehlen(0, 0, 100, 100);
        EXPECT_EQ(speicher.objektmarkiert[vorher], 1);
        // The broken bracket is reported, but the line that was hit stays selected, whereas the
        // window selection drops a line behind an open group start.
        EXPECT_EQ(speicher.objektmarkiert[l], 1);
        EXPECT_EQ(global.kurvennurberechnen, 0);
        // Has to be an assertion: the next check reads the last text, which would not exist if no
        // message had come.
        ASSERT_EQ(skript.meldungen().size(), meldungenvorher + 1);
        EXPECT_TRUE(skript.texte().back().startsWith(QStringLiteral("Die Gruppenstruktur der Zeichnung ist defekt!")));
    }
}

// --- Polygon selection ----------------------------------------------------------------

class PolygonauswahlTest : public BereichsauswahlTest
{
protected:
    // The outline as the arrow tool leaves it in the point buffer.
    static void umriss(std::initializer_list<Punkt> punkte)
    {
        int32_t k = 0;
        for (const Punkt &q : punkte) {
            // Raised before the first write because the buffer's points start at place 1.
            ++k;
            speicher.punktex[k] = q.x;
            speicher.punktey[k] = q.y;
        }
        speicher.punktanzahl = k;
    }
    static void auswaehlen() { polygonumrissauswaehlen(speicher.punktex[1], speicher.punktey[1], speicher.punktex[2], speicher.punktey[2]); }
};

struct Umrissfall
{
    const char *name;
    std::function<Ergebnis()> zeichnung;
};

TEST_F(PolygonauswahlTest, AllePunkteMuessenInnenLiegen)
{
    const std::vector<Umrissfall> faelle = {
        {"Linien", [] {
             const int32_t innen = strecke({10, 10}, {50, 50});
             strecke({10, 10}, {150, 50});
             return Ergebnis{{innen}, {}};
         }},
        {"Bitmap braucht alle vier Ecken", [] {
             const int32_t ganz = bild({10, 10}, {50, 10}, {10, 40});
             bild({10, 10}, {50, 10}, {70, 40}); // fourth corner (110, 40)
             return Ergebnis{{ganz}, {}};
         }},
        {"Gefuellter Bogen mit Mittelpunkt ausserhalb", [] {
             // The arc runs from about (20, 42) to (42, 20), all within the outline, while its
             // centre (-10, -10) is outside. The filled copy after it is rejected because of that
             // centre.
             const int32_t offen = bogen({-10, -10}, 60, 300, 330);
             bogen({-10, -10}, 60, 300, 330, -1);
             return Ergebnis{{offen}, {}};
         }},
        {"Vielecke gefuellt oder nicht", [] {
             const int32_t a = vieleck(3, {{10, 10}, {80, 10}, {80, 80}}, -1);
             const int32_t b = vieleck(6, {{10, 10}, {80, 10}, {80, 80}});
             vieleck(3, {{10, 10}, {80, 10}, {80, 150}});
             return Ergebnis{{a, b}, {}};
         }},
        {"Winkelmass Typ 10: P2 und P3", [] {
             // P1 and P4 are far away and do not count. The second dimension has P1 inside but P2
             // at x = -20, so it is rejected.
             const int32_t m = mass(10, {-500, -500}, {20, 20}, {40, 40}, {5000, 0});
             mass(10, {20, 20}, {-20, 20}, {40, 40}, {5, 0});
             return Ergebnis{{m}, {}};
         }},
        {"Hoehenkote und Abstandsmass", [] {
             // Type 13 is judged like type 12: (20, 20) and (x4, y3) = (40, 20) decide, and P1 and
             // P2 are ignored.
             const int32_t kote = mass(13, {-500, -500}, {900, 900}, {20, 20}, {40, 9000});
             const int32_t abstand = mass(0, {20, 20}, {80, 20}, {-500, 900}, {900, -500});
             return Ergebnis{{kote, abstand}, {}};
         }},
        {"Vieleck ohne Punkte wird nie gewaehlt", [] {
             // No point arrays are set up. "All points inside" would hold trivially for an empty
             // list, so this pins down that such an entry is not selected.
             eintrag<Tpolygondaten>(3);
             return Ergebnis{{}, {}};
         }},
    };
    // The closed form repeats the first corner as a fifth point. Both forms must select the same
    // entries.
    for (bool geschlossen : {false, true}) {
        for (const Umrissfall &fall : faelle) {
            SCOPED_TRACE(testing::Message() << fall.name << (geschlossen ? ", geschlossen" : ", offen"));
            TearDown();
            SetUp();
            const Ergebnis soll = fall.zeichnung();
            if (geschlossen)
                umriss({{0, 0}, {100, 0}, {100, 100}, {0, 100}, {0, 0}});
            else
                umriss({{0, 0}, {100, 0}, {100, 100}, {0, 100}});
            const int32_t anzahl = speicher.punktanzahl;
            global.gewaehltesobjekt = 5;
            auswaehlen();
            EXPECT_EQ(ausgewaehlt(), soll.gewaehlt);
            EXPECT_EQ(global.gewaehltesobjekt, 0);
            EXPECT_EQ(global.kurvennurberechnen, 0);
            // The outline is left in the point buffer as it was.
            EXPECT_EQ(speicher.punktanzahl, anzahl);
            EXPECT_EQ(speicher.punktex[2], 100);
            EXPECT_EQ(speicher.punktey[4], 100);
        }
    }
}

TEST_F(PolygonauswahlTest, UmrissInFensterpixeln)
{
    global.zoomfaktor = 0.5;
    speicher.ursprungx = 100;
    speicher.ursprungy = 200;
    // Pixels 0..100 are drawing units 100..150 and 200..250.
    const int32_t innen = strecke({110, 210}, {140, 240});
    // x = 160 is beyond the converted outline, which ends at 100 * 0.5 + 100 = 150.
    strecke({110, 210}, {160, 240});
    umriss({{0, 0}, {100, 0}, {100, 100}, {0, 100}});
    auswaehlen();
    EXPECT_EQ(ausgewaehlt(), std::vector<int32_t>{innen});
}

TEST_F(PolygonauswahlTest, GruppenNachIhrenEigenenMitgliedern)
{
    const std::vector<Umrissfall> faelle = {
        {"Alle Mitglieder innen, verschachtelt, mit totem Mitglied", [] {
             // The boxes in this table are all empty at (0, 0). The expected selections therefore
             // cannot come from the box, as they do in the window selection, but from the members.
             const int32_t g1 = gruppe(QStringLiteral("a"), {0, 0}, {0, 0});
             const int32_t a = strecke({10, 10}, {20, 20});
             const int32_t g2 = gruppe(QStringLiteral("b"), {0, 0}, {0, 0});
             const int32_t b = strecke({30, 30}, {40, 40});
             const int32_t tot = strecke({500, 500}, {600, 600});
             toeten(tot);
             const int32_t e2 = gruppenende();
             const int32_t e1 = gruppenende();
             return Ergebnis{{g1, a, g2, b, e2, e1}, {}};
         }},
        {"Ein Mitglied der inneren Gruppe draussen", [] {
             gruppe(QStringLiteral("a"), {0, 0}, {0, 0});
             strecke({10, 10}, {20, 20});
             gruppe(QStringLiteral("b"), {0, 0}, {0, 0});
             // A single end at x = 400 rules out the inner group and the outer one around it. The
             // outer group's own fitting line is not selected on its own either.
             strecke({30, 30}, {400, 40});
             gruppenende();
             gruppenende();
             return Ergebnis{{}, {}};
         }},
        {"Vorher gewaehltes Mitglied und eines draussen", [] {
             gruppe(QStringLiteral("a"), {0, 0}, {0, 0});
             // The second member fails, so the group is rejected as a whole and even this earlier
             // selection is cleared.
             speicher.objektmarkiert[strecke({10, 10}, {20, 20})] = 1;
             strecke({10, 10}, {300, 20});
             gruppenende();
             return Ergebnis{{}, {}};
         }},
        {"Gesperrtes Mitglied", [] {
             gruppe(QStringLiteral("a"), {0, 0}, {0, 0});
             strecke({10, 10}, {20, 20});
             // One locked member keeps the entire group out, unlike the window selection, which
             // takes locked members along.
             fixierungsetzen(strecke({10, 10}, {20, 20}), 1);
             gruppenende();
             return Ergebnis{{}, {}};
         }},
        {"Jede Gruppe fuer sich, auch hinter einem Bogen", [] {
             gruppe(QStringLiteral("a"), {0, 0}, {0, 0});
             strecke({10, 10}, {300, 20});
             gruppenende();
             const int32_t g = gruppe(QStringLiteral("b"), {0, 0}, {0, 0});
             const int32_t l = strecke({10, 10}, {20, 20});
             const int32_t e = gruppenende();
             bogen({5000, 5000}, 10, 0, 90); // last entry: a metafile or arc misled the old pre-test
             return Ergebnis{{g, l, e}, {}};
         }},
        {"Aeusserer Anfang nicht waehlbar: innere Gruppe fuer sich", [] {
             gruppe(QStringLiteral("a"), {0, 0}, {0, 0});
             const int32_t g = gruppe(QStringLiteral("b"), {0, 0}, {0, 0});
             const int32_t l = strecke({10, 10}, {20, 20});
             const int32_t e = gruppenende();
             gruppenende();
             recordlesen<tgruppendaten>(1)->folie = 7; // outer start on a hidden sub-layer
             return Ergebnis{{g, l, e}, {}};
         }},
    };
    for (const Umrissfall &fall : faelle) {
        SCOPED_TRACE(fall.name);
        TearDown();
        SetUp();
        const Ergebnis soll = fall.zeichnung();
        umriss({{0, 0}, {100, 0}, {100, 100}, {0, 100}});
        auswaehlen();
        EXPECT_EQ(ausgewaehlt(), soll.gewaehlt);
    }
}

TEST_F(PolygonauswahlTest, LeereZeichnungUndDefekteKlammern)
{
    umriss({{0, 0}, {100, 0}, {100, 100}, {0, 100}});
    global.gewaehltesobjekt = 3;
    auswaehlen();
    EXPECT_EQ(global.gewaehltesobjekt, 0);
    EXPECT_EQ(speicher.punktanzahl, 4);
    EXPECT_TRUE(skript.meldungen().empty());

    // Three results in one drawing: the loose line and the line behind the open start are both
    // selected one by one, the start itself is not, and one message is issued.
    const int32_t a = strecke({10, 10}, {20, 20});
    gruppe(QStringLiteral("G"), {0, 0}, {0, 0});
    const int32_t b = strecke({10, 10}, {20, 20});
    auswaehlen();
    // The first walk stands; the group walk stops at the open group.
    EXPECT_EQ(ausgewaehlt(), (std::vector<int32_t>{a, b}));
    ASSERT_EQ(skript.meldungen().size(), 1u);
}

// An entry whose record is missing reads as lying at the origin in every
// selection by area, never as what the entry walked before it left behind:
// here an entry of its kind inside the frame, which only that one takes.
TEST_F(PolygonauswahlTest, EintragOhneRecordLiegtImUrsprung)
{
    struct Fall
    {
        const char *name;
        // Needed to release the record from the store that matches the entry's kind.
        Recordart art;
        std::function<int32_t()> innen;
    };
    const Fall faelle[] = {
        {"Linie", Recordart::linie, [] { return strecke({120, 120}, {180, 170}); }},
        {"Bogen", Recordart::bogen, [] { return bogen({150, 150}, 20, 0, 360); }},
    };
    using Auswahl = std::function<void()>;
    // Three ways to select the same square from 100 to 200. The origin lies outside it, so an
    // entry that reads as lying there is not selected by any of them.
    const std::pair<const char *, Auswahl> auswahlen[] = {
        {"Fenster", [] { rahmenauswaehlen(100, 100, 200, 200); }},
        {"Schnitt", [] { rahmenschnittauswaehlen(100, 100, 200, 200); }},
        {"Umriss", [] {
             umriss({{100, 100}, {200, 100}, {200, 200}, {100, 200}});
             auswaehlen();
         }},
    };
    for (const Fall &fall : faelle) {
        for (const auto &[auswahlname, auswahl] : auswahlen) {
            SCOPED_TRACE(testing::Message() << fall.name << ", " << auswahlname);
            TearDown();
            SetUp();
            const int32_t innen = fall.innen();
            // A second, identical entry right behind the first. Once its record is gone, values
            // left over from the first would place it inside the square and get it selected.
            fall.innen();
            const int32_t ohne = letztes();
            // The index is needed to release the record, so it is set to 0 only afterwards. With 0
            // the entry stays in the drawing but has no record.
            recordfreigeben(fall.art, speicher.objektindex[ohne]);
            speicher.objektindex[ohne] = 0;
            auswahl();
            EXPECT_EQ(ausgewaehlt(), std::vector<int32_t>{innen});
            EXPECT_EQ(speicher.objektmarke[ohne], 0);
        }
    }
}

TEST_F(PolygonauswahlTest, VollerPunktpufferAlsUmriss)
{
    // An outline that fills the whole point buffer is not closed by an extra
    // point beyond it; the closing edge is implied.
    const int32_t n = 32768;
    for (int32_t k = 1; k <= n; ++k) {
        // Dividing by n puts the last point one step before the first, so the outline stays open.
        // The circle around (50, 50) with radius 45 holds the line, whose ends are about 14 from
        // the centre.
        const double t = 2 * M_PI * (k - 1) / n;
        speicher.punktex[k] = 50 + 45 * std::cos(t);
        speicher.punktey[k] = 50 + 45 * std::sin(t);
    }
    speicher.punktanzahl = n;
    const int32_t l = strecke({40, 40}, {60, 60});
    auswaehlen();
    EXPECT_EQ(ausgewaehlt(), std::vector<int32_t>{l});
    EXPECT_EQ(speicher.punktanzahl, n);
}

} // namespace
