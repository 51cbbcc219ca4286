// Freehand and pattern strokes: the points of freehand segments and arcs
// (counts, overhang, offsets within the amplitude, reproducible with a fixed
// seed), the point buffer a caller keeps, the stamps of pattern strokes, the
// arc step, and the painters reached through the line painter once a render
// has installed them.
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "kernel/auswahl/darstellbarkeit.h"
#include "kernel/speicher/global.h"
#include "kernel/speicher/meldewege.h"
#include "kernel/speicher/objektspeicher.h"
#include "malerleinwand.h"
#include "platform/leinwandaufzeichnung.h"
#include "render/bildaufbau.h"
#include "render/freihandmaler.h"
#include "render/kurvenmaler.h"
#include "render/linienmaler.h"
#include "styles/freihandoptionen.h"
#include "gemeinsam/punkt.h"

namespace freihandmaler_test {

// Copies points 1 to anzahl out of the shared buffer, which counts from 1, so puffer(1)[0] is the
// buffer's point 1. The copy matters because the next stroke overwrites the buffer.
std::vector<Punkt> puffer(int32_t anzahl)
{
    std::vector<Punkt> p;
    for (int32_t i = 1; i <= anzahl; ++i)
        p.push_back({speicher.punktex[i], speicher.punktey[i]});
    return p;
}

class FreihandTest : public Malertest
{
protected:
    // The base fixture runs first and the seed is set after it. With festersamen at 1 the offsets
    // depend on samen alone, so tests can repeat a stroke or pick another one by changing the
    // seed.
    void SetUp() override
    {
        Malertest::SetUp();
        freihandzufall.festersamen = 1;
        freihandzufall.samen = 4711;
    }
};

TEST_F(FreihandTest, SegmentpunkteNachStil)
{
    // The count is made of one overhang point at each end and the points on the line between them.
    // 14 points leave 12 on the line, that is 11 gaps of 200 / 11 = 18.2 pixels. The overhang of
    // style 10 is 6 pixels when absolute (3 mm at 0.5 mm per pixel) and 100 / 10 = 10 pixels when
    // relative.
    struct Fall
    {
        const char *name;
        uint8_t stil;
        double massstab; // mm per pixel
        uint8_t relativ;
        double laenge;
        int32_t punkte;
        double ueberstand; // pixels
        int32_t amplitude;
    } faelle[] = {
        {"41, 200 px bei 0,1 mm", 41, 0.1, 0, 200, 14, 50, 6},
        {"42, 200 px bei 0,1 mm", 42, 0.1, 0, 200, 14, 100, 14},
        {"10 Vorgaben, 100 px bei 0,5 mm", 10, 0.5, 0, 100, 12, 6, 3},
        {"10 relativ 1/10", 10, 0.5, 1, 100, 12, 10, 3},
    };
    for (const auto &f : faelle) {
        darstellbarkeit.ausgabemassstab = f.massstab;
        freihandoptionen.relativ = f.relativ;
        // The offsets are random within bounds, so a single seed could meet the limits by chance;
        // fifty seeds probe them.
        for (uint32_t samen = 1; samen <= 50; ++samen) {
            freihandzufall.samen = samen;
            const int32_t n = freihandlinienpunkte(100, 300, 100 + f.laenge, 300, f.stil);
            ASSERT_EQ(n, f.punkte) << f.name;
            // The ends beyond the line by the overhang, moved 0..A-1 along the diagonal.
            const double r1 = speicher.punktex[1] - (100 - f.ueberstand);
            EXPECT_GE(r1, 0) << f.name;
            EXPECT_LT(r1, f.amplitude) << f.name;
            // One random value shifts both coordinates, added to x and taken from y. For style 41
            // the first point is (50 + r, 300 - r) with r from 0 to 5.
            EXPECT_EQ(speicher.punktey[1], 300 - r1) << f.name;
            const double rn = speicher.punktex[n] - (100 + f.laenge + f.ueberstand);
            EXPECT_GE(rn, 0) << f.name;
            EXPECT_LT(rn, f.amplitude) << f.name;
            EXPECT_EQ(speicher.punktey[n], 300 - rn) << f.name;
            // Between them the line's points, each coordinate within half the amplitude.
            const double abstand = f.laenge / (n - 3);
            // Rounded up for odd amplitudes: 3 allows 2 pixels either way, 6 allows 3.
            const double halb = std::ceil(f.amplitude / 2.0);
            // Point 2 is the start of the line and point n - 1 its end, since (n - 3) gaps add up
            // to the full length. In the first case point 3 is expected at x 118, give or take 3.
            for (int32_t i = 2; i < n; ++i) {
                EXPECT_LE(std::fabs(speicher.punktex[i] - (100 + std::nearbyint((i - 2) * abstand))), halb)
                    << f.name << " " << i;
                EXPECT_LE(std::fabs(speicher.punktey[i] - 300), halb) << f.name << " " << i;
            }
        }
    }
}

TEST_F(FreihandTest, GleicherSamenGleicheLinieAndererSamenAndere)
{
    darstellbarkeit.ausgabemassstab = 0.1;
    const int32_t n = freihandlinienpunkte(10, 10, 300, 200, 42);
    const auto erste = puffer(n);
    // The seed is not set again between the two calls, so each call has to start its random
    // sequence afresh from samen instead of continuing the last one.
    EXPECT_EQ(freihandlinienpunkte(10, 10, 300, 200, 42), n);
    EXPECT_EQ(puffer(n), erste);
    freihandzufall.samen = 4712;
    freihandlinienpunkte(10, 10, 300, 200, 42);
    EXPECT_NE(puffer(n), erste);
    // From the clock, strokes differ from redraw to redraw.
    freihandzufall.festersamen = 0;
    freihandlinienpunkte(10, 10, 300, 200, 42);
    const auto uhr1 = puffer(n);
    // Nothing is changed between these two calls, so a difference can come only from the seed.
    freihandlinienpunkte(10, 10, 300, 200, 42);
    EXPECT_NE(puffer(n), uhr1);
}

TEST_F(FreihandTest, SegmentDerLaengeNull)
{
    darstellbarkeit.ausgabemassstab = 0.5;
    // Absolute overhang: a horizontal stroke from P1 - V to P1 + V.
    const int32_t n = freihandlinienpunkte(50, 60, 50, 60, 10);
    // 3 mm at 0.5 mm per pixel are 6 pixels, giving 44 and 56. The comparison is exact because a
    // segment without length gets no random offset.
    EXPECT_EQ(puffer(1)[0], (Punkt{44, 60}));
    EXPECT_EQ(speicher.punktex[n], 56);
    EXPECT_EQ(speicher.punktey[n], 60);
    // Relative overhang: every point on P1.
    freihandoptionen.relativ = 1;
    // The relative overhang is a share of the length, here a share of 0. The points are computed
    // before puffer reads the buffer, as the call is its argument.
    for (const Punkt &p : puffer(freihandlinienpunkte(50, 60, 50, 60, 10)))
        EXPECT_EQ(p, (Punkt{50, 60}));
}

// A relative overshoot whose divisor a plan file set to 0 is taken as 1:
// the stroke reaches a whole length beyond each end.
TEST_F(FreihandTest, RelativerUeberstandTeiltNieDurchNull)
{
    darstellbarkeit.ausgabemassstab = 0.5;
    freihandoptionen.relativ = 1;
    // With the divisor taken as 1 the overhang is the length of 100 pixels, so the ends lie near
    // 300 - 100 = 200 and 400 + 100 = 500, plus an offset below the amplitude of 3.
    freihandoptionen.ueberstandrelativ = 0.0;
    const int32_t n = freihandlinienpunkte(300, 300, 400, 300, 10);
    const double r1 = speicher.punktex[1] - 200;
    EXPECT_GE(r1, 0);
    EXPECT_LT(r1, 3);
    const double rn = speicher.punktex[n] - 500;
    EXPECT_GE(rn, 0);
    EXPECT_LT(rn, 3);
}

TEST_F(FreihandTest, SegmentLaesstDemAufruferSeinePunkte)
{
    // Recognisable values stand in for a caller's half-built polygon; the negative y also shows up
    // swapped coordinates.
    for (int i = 1; i <= 40; ++i) {
        speicher.punktex[i] = i;
        speicher.punktey[i] = -i;
    }
    speicher.punktanzahl = 40;
    const auto vorher = puffer(40);
    Leinwandaufzeichnung l(QSize(500, 500));
    darstellbarkeit.ausgabemassstab = 0.1;
    // The stroke has 14 points of its own, so keeping the caller's 40 means that both the
    // coordinates and punktanzahl must be as before once it returns.
    freihandliniezeichnen(l, 0, 10, 10, 210, 10, 41, rot);
    EXPECT_EQ(puffer(40), vorher);
    EXPECT_EQ(speicher.punktanzahl, 40);
    EXPECT_GT(l.anzahl(Aufrufart::liniezu), 10);
    EXPECT_EQ(kurvenmaler.kurvenaufloesung, 1);
}

TEST_F(FreihandTest, BogenpunkteAlleNeunGrad)
{
    // Radius 100, style 41: amplitude 3.
    const int32_t n = freihandbogenpunkte(200, 200, 100, 100, 0, 90, 0, 41);
    // 90 / 9 = 10 points. The first lies at 9 degrees, so the arc's start is not among them.
    ASSERT_EQ(n, 10);
    for (int32_t k = 1; k <= n; ++k) {
        // The last point takes the end angle itself, whatever the step would give.
        const double w = (k < n ? 9.0 * k : 90.0) * M_PI / 180;
        // Canvas y grows downwards, hence the minus before the sine. For k = 1 this gives (299,
        // 184), which the offset then moves to (299 + r, 184 - r).
        const double x = std::nearbyint(200 + 100 * std::cos(w)), y = std::nearbyint(200 - 100 * std::sin(w));
        const double r = speicher.punktex[k] - x;
        EXPECT_GE(r, 0) << k;
        EXPECT_LT(r, 3) << k;
        EXPECT_EQ(speicher.punktey[k], y - r) << k;
    }
}

TEST_F(FreihandTest, KurzerBogenWirdEinStrichVomAnfang)
{
    Leinwandaufzeichnung l(QSize(500, 500));
    freihandbogenzeichnen(l, 0, 200, 200, 100, 100, 0, 5, 0, 41, rot);
    // 5 degrees are less than one step of 9, leaving just two points. Unlike the segment painter,
    // the arc painter leaves its points in the shared buffer, where this test reads them.
    EXPECT_EQ(speicher.punktanzahl, 2);
    EXPECT_EQ(puffer(1)[0], (Punkt{300, 200}));
    EXPECT_GT(l.anzahl(Aufrufart::liniezu), 0);
}

struct Stempelbild
{
    QPoint mitte;
    int durchmesser;
};

// Turns each recorded ellipse back into a stamp and checks that it is a circle with a brush image
// and no outline. The checks do not abort, so the list stays complete for the caller.
std::vector<Stempelbild> stempel(const Leinwandaufzeichnung &l)
{
    std::vector<Stempelbild> s;
    for (const Leinwandaufruf *a : l.alle(Aufrufart::ellipse)) {
        EXPECT_FALSE(a->pinsel.bild.isNull());
        EXPECT_EQ(a->stift.stil, Stiftstil::keiner);
        const int d = a->punkte[1].x() - a->punkte[0].x();
        EXPECT_EQ(a->punkte[1].y() - a->punkte[0].y(), d);
        // Integer halving matches odd diameters too: 3 puts the centre 1 pixel from the corner, 1
        // puts it on the corner.
        s.push_back({a->punkte[0] + QPoint(d / 2, d / 2), d});
    }
    return s;
}

TEST_F(FreihandTest, MusterlinieStempeltJedeHalbeBreite)
{
    // Width 10 steps by 5, so 100 pixels take 100 / 5 + 1 = 21 stamps. Widths 1 and 2 both use
    // diameter 2 and step 1. Width 3 steps by 1.5: six whole steps fit into 10 pixels, and the
    // second centre rounds to 2. A line shorter than its width gets one stamp.
    struct Fall
    {
        int32_t breite;
        double laenge;
        size_t anzahl;
        int durchmesser;
        int abstand; // of the first two centres
    } faelle[] = {{10, 100, 21, 10, 5}, {1, 10, 11, 2, 1}, {2, 10, 11, 2, 1}, {10, 7, 1, 10, 0}, {3, 10, 7, 3, 2}};
    for (const auto &f : faelle) {
        Leinwandaufzeichnung l(QSize(500, 500));
        // A pen unlike the default makes it visible below whether the painter puts the caller's
        // pen back.
        l.stiftsetzen(Stift{0, 1, Stiftstil::strich, Stiftmodus::xoder});
        musterliniezeichnen(l, f.breite, 50, 80, 50 + f.laenge, 80);
        const auto s = stempel(l);
        ASSERT_EQ(s.size(), f.anzahl) << f.breite;
        EXPECT_EQ(s[0].mitte, QPoint(50, 80));
        EXPECT_EQ(s[0].durchmesser, f.durchmesser);
        if (s.size() > 1)
            EXPECT_EQ(s[1].mitte.x() - s[0].mitte.x(), f.abstand) << f.breite;
        EXPECT_EQ(l.stift().stil, Stiftstil::strich);
        EXPECT_EQ(l.stift().modus, Stiftmodus::xoder);
        EXPECT_TRUE(l.pinsel().bild.isNull());
    }
}

TEST_F(FreihandTest, MusterlinieAusserhalbWirdNichtAbgelaufen)
{
    Leinwandaufzeichnung l(QSize(100, 100));
    // Unclipped, steps of 2 pixels over 2e8 pixels would mean about 1e8 stamps.
    musterliniezeichnen(l, 4, -1e8, 50, 1e8, 50);
    // Only the stamps that can reach the canvas (about 100 / 2 of them).
    EXPECT_GT(l.anzahl(Aufrufart::ellipse), 40);
    EXPECT_LT(l.anzahl(Aufrufart::ellipse), 70);
    l.leeren();
    // At y -50 a stamp 4 pixels wide cannot touch the canvas, so none is drawn.
    musterliniezeichnen(l, 4, -1e8, -50, 1e8, -50);
    EXPECT_EQ(l.anzahl(Aufrufart::ellipse), 0);
}

TEST_F(FreihandTest, MusterbogenSchrittEinPixelBogenlaenge)
{
    // The expected step is 360 / (pi * (rx + ry)) degrees, held between 1 and 20. Radii of 2 would
    // give 28.6 and are cut to 20, 100 and 20 would give 0.95 and are raised to 1, and radii of 0
    // take the upper limit.
    struct Fall
    {
        double rx, ry, schritt;
    } faelle[] = {{50, 50, 360 / (100 * M_PI)}, {2, 2, 20},  {0, 0, 20}, {1000, 1000, 1},
                  {30, 20, 360 / (50 * M_PI)},   {100, 20, 1}};
    for (const auto &f : faelle)
        EXPECT_NEAR(musterbogenschritt(f.rx, f.ry), f.schritt, 1e-12) << f.rx << " " << f.ry;
}

TEST_F(FreihandTest, MusterbogenStempelUndEndpunkt)
{
    Leinwandaufzeichnung l(QSize(500, 500));
    musterbogenzeichnen(l, 1, 200, 200, 2, 2, 0, 90, 0);
    // Steps of 20 degrees: 20, 60 and 80 land on new pixels, 40 on the pixel
    // of 20; the end point always gets its stamp, the start point none.
    std::vector<QPoint> mitten;
    for (const auto &st : stempel(l)) {
        mitten.push_back(st.mitte);
        EXPECT_EQ(st.durchmesser, 1);
    }
    // The last pixel appears twice because the end point at 90 degrees rounds to the same pixel as
    // 80 and is stamped regardless.
    EXPECT_EQ(mitten, (std::vector<QPoint>{{202, 199}, {201, 198}, {200, 198}, {200, 198}}));
}

TEST_F(FreihandTest, LinienmalerErreichtDieStricheNachDerEinrichtung)
{
    Leinwandaufzeichnung l(QSize(500, 500));
    // No painter is installed yet, so the line painter has nobody to pass the freehand style to
    // and no stroke appears.
    linieausgeben(l, 0, 10, 10, 200, 10, 41, rot);
    EXPECT_EQ(l.anzahl(Aufrufart::liniezu), 0);
    freihandmalereinrichten();
    linieausgeben(l, 0, 10, 10, 200, 10, 41, rot);
    EXPECT_GT(l.anzahl(Aufrufart::liniezu), 10);
    l.leeren();
    linieausgeben(l, 0, 10, 10, 200, 10, 11, rot);
    EXPECT_GT(l.anzahl(Aufrufart::ellipse), 10);
}

TEST_F(FreihandTest, BildaufbauRichtetDieStricheEin)
{
    Leinwandaufzeichnung l(QSize(300, 100));
    // The object range 1 to 0 is empty: the render installs the painters without drawing an
    // object. Clearing the recording afterwards leaves only the stroke to be counted.
    bildaufbauen(l, Zeichenziel::bildpuffer, 1, 0, 0, 0, 300, 100, 0, 0, 300, 100, 1.0, 1.0);
    l.leeren();
    linieausgeben(l, 0, 10, 10, 200, 10, 42, rot);
    EXPECT_GT(l.anzahl(Aufrufart::liniezu), 10);
}

TEST_F(FreihandTest, EinrichtungErsetztKeinenAnderenMaler)
{
    struct Zaehler : Freihandmaler
    {
        int striche = 0;
        void freihandstrichzeichnen(Leinwand &, int8_t, uint32_t, int16_t, double, double, double,
                                    double) override
        {
            ++striche;
        }
    } zaehler;
    // The pointer refers to a local object, so the hooks must be reset before the test ends. The
    // check before the reset is an EXPECT, which lets the reset run even when it fails.
    meldewege().freihand = &zaehler;
    freihandmalereinrichten();
    Leinwandaufzeichnung l(QSize(500, 500));
    linieausgeben(l, 0, 10, 10, 200, 10, 42, rot);
    EXPECT_EQ(zaehler.striche, 1);
    meldewegezuruecksetzen();
}

} // namespace freihandmaler_test
