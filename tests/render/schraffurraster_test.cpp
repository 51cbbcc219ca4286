// The hatch rasteriser: line sets at angles, spacings and scales clipped to an
// outline with a hole (every piece inside, every line of the period there),
// the anchor at the output area's corner, the order of crossings along steep
// lines, odd crossings, pens and colours beyond their tables, the
// quarter-pixel limit and a large polygon.
#include <gtest/gtest.h>

#include <QPoint>
#include <cmath>
#include <limits>
#include <numbers>
#include <set>
#include <vector>

#include "geometrie/winkel.h"
#include "kernel/auswahl/darstellbarkeit.h"
#include "kernel/speicher/global.h"
#include "kernel/speicher/objektspeicher.h"
#include "platform/leinwandaufzeichnung.h"
#include "render/bildaufbau.h"
#include "render/linienmaler.h"
#include "render/schraffurraster.h"
#include "styles/schraffurmuster.h"
#include "malerleinwand.h"

namespace schraffurraster_test {
namespace {

struct Segment
{
    QPoint a, b;
    uint32_t farbe;
    int32_t breite;
};

// Outer square 10..190 with a square hole 80..120, joined by a bridge walked
// there and back (the way a figure with a hole arrives).
const std::vector<QPointF> mitloch = {{10, 10},  {190, 10}, {190, 190}, {10, 190}, {10, 10},  {80, 80},
                                      {120, 80}, {120, 120}, {80, 120}, {80, 80},  {10, 10}};

bool innen(const std::vector<QPointF> &p, double x, double y)
{
    bool drin = false;
    for (size_t i = 0; i + 1 < p.size(); ++i) {
        const QPointF a = p[i], b = p[i + 1];
        if ((a.y() > y) != (b.y() > y) && x < a.x() + (y - a.y()) * (b.x() - a.x()) / (b.y() - a.y()))
            drin = !drin;
    }
    return drin;
}

class Schraffurraster : public Malertest
{
protected:
    Leinwandaufzeichnung leinwand{QSize(200, 200)};
    TMBSchraffur muster;

    void SetUp() override
    {
        Malertest::SetUp();
        darstellbarkeit.bildbreite = 200;
        darstellbarkeit.bildhoehe = 200;
        bildaufbau.bildmassstab = 0.25; // 4 pixels per millimetre
        bildaufbau.figurmassstab = 1;
        global.stiftfarbenanzeigen = 1; // the caller's colour stays
    }
    void linie(int familie, int richtung, double abstand, int nummer = 1, uint8_t stift = 0)
    {
        muster.muster[familie].richtung = richtung;
        muster.muster[familie].linien[nummer] = {1, abstand, 0, stift};
    }
    void zeichnen(const std::vector<QPointF> &punkte, uint32_t farbe = rot)
    {
        for (size_t i = 0; i < punkte.size(); ++i) {
            speicher.punktex[static_cast<long long>(i) + 1] = punkte[i].x();
            speicher.punktey[static_cast<long long>(i) + 1] = punkte[i].y();
        }
        schraffurzeichnen(leinwand, muster, 0, 0, 0, 0, static_cast<int32_t>(punkte.size()), farbe);
    }
    std::vector<Segment> segmente() const
    {
        std::vector<Segment> s;
        for (const auto *a : leinwand.alle(Aufrufart::linienzug))
            s.push_back({a->punkte[0], a->punkte[1], a->stift.farbe, a->stift.breite});
        return s;
    }
};

TEST_F(Schraffurraster, LinienscharenInDerUmrissfigurMitLoch)
{
    struct Fall
    {
        int richtung;
        double abstand;
        uint8_t masstab;
        double ebenenmassstab;
        double zoom;
        double periode; // expected, pixels
    } const faelle[] = {
        {0, 5.0, 0, 1, 0.25, 20},     {90, 5.0, 0, 1, 0.25, 20},    {45, 2.5, 0, 1, 0.25, 10},
        {135, 3.0, 0, 1, 0.5, 6},     {30, 4.0, 0, 1, 0.2, 20},     {-30, 4.0, 0, 1, 0.2, 20},
        {0, 500.0, 1, 100, 0.25, 20}, {60, 250.0, 1, 50, 0.5, 10}, {170, 7.0, 0, 1, 1.0, 7},
    };
    for (const Fall &f : faelle) {
        SCOPED_TRACE(testing::Message() << "Richtung " << f.richtung << ", Abstand " << f.abstand);
        leinwand.leeren();
        muster = TMBSchraffur();
        muster.masstab = f.masstab;
        bildaufbau.figurmassstab = f.ebenenmassstab;
        bildaufbau.bildmassstab = f.zoom;
        linie(1, f.richtung, f.abstand);
        zeichnen(mitloch);

        double c, s;
        kosinussinus(360.0 - f.richtung, c, s);
        const double nx = -s, ny = c;
        // The anchor: the corner lowest across the lines.
        double anker = 1e9;
        for (QPointF k : {QPointF(0, 0), QPointF(200, 0), QPointF(200, 200), QPointF(0, 200)})
            anker = std::min(anker, k.x() * nx + k.y() * ny);
        std::set<long> zeilen;
        const auto seg = segmente();
        ASSERT_FALSE(seg.empty());
        for (const Segment &g : seg) {
            const double mx = (g.a.x() + g.b.x()) / 2.0, my = (g.a.y() + g.b.y()) / 2.0;
            // Inside the figure, never inside the hole.
            EXPECT_TRUE(innen(mitloch, mx, my)) << mx << "," << my;
            EXPECT_FALSE(mx > 81 && mx < 119 && my > 81 && my < 119) << mx << "," << my;
            // On a line of the set: a whole number of periods from the anchor.
            const double d = (mx * nx + my * ny - anker) / f.periode;
            EXPECT_NEAR(d, std::round(d), 1.0 / f.periode + 0.05) << mx << "," << my;
            zeilen.insert(std::lround(d));
            // Along the direction.
            if (std::hypot(g.b.x() - g.a.x(), g.b.y() - g.a.y()) > 20) {
                const double quer = (g.b.x() - g.a.x()) * nx + (g.b.y() - g.a.y()) * ny;
                EXPECT_LE(std::fabs(quer), 1.5);
            }
        }
        // Every line of the period that crosses the figure is there.
        double von = 1e9, bis = -1e9;
        for (QPointF p : mitloch) {
            von = std::min(von, p.x() * nx + p.y() * ny - anker);
            bis = std::max(bis, p.x() * nx + p.y() * ny - anker);
        }
        const long erwartet = std::lround(std::floor((bis - 1) / f.periode) - std::ceil((von + 1) / f.periode)) + 1;
        EXPECT_NEAR(static_cast<double>(zeilen.size()), static_cast<double>(erwartet), 1.0);
    }
}

TEST_F(Schraffurraster, ErsteLinieEinePeriodeVomOberenRand)
{
    linie(1, 0, 5.0);
    zeichnen({{0, 0}, {200, 0}, {200, 200}, {0, 200}, {0, 0}});
    const auto seg = segmente();
    ASSERT_FALSE(seg.empty());
    std::vector<int> y;
    for (const Segment &g : seg)
        y.push_back(g.a.y());
    EXPECT_EQ(y.front(), 20);
    for (size_t i = 1; i < y.size(); ++i)
        EXPECT_EQ(y[i] - y[i - 1], 20);
    EXPECT_EQ(y.back(), 180); // 200 - 20/2 ends the set
}

TEST_F(Schraffurraster, SteileLinienOrdnenIhreSchnitteNachY)
{
    // A U open at the top: direction 270 crosses both arms on each line.
    const std::vector<QPointF> u = {{20, 20},   {60, 20},  {60, 150}, {140, 150}, {140, 20},
                                    {180, 20},  {180, 190}, {20, 190}, {20, 20}};
    linie(1, 270, 2.5);
    zeichnen({{20, 20}, {60, 20}, {60, 150}, {140, 150}, {140, 20}, {180, 20}, {180, 190}, {20, 190}, {20, 20}});
    for (const Segment &g : segmente()) {
        EXPECT_EQ(g.a.x(), g.b.x());
        EXPECT_TRUE(innen(u, g.a.x(), (g.a.y() + g.b.y()) / 2.0)) << g.a.x() << "," << g.a.y() << "-" << g.b.y();
    }
}

TEST_F(Schraffurraster, NegativeRichtungWieIhrVollwinkel)
{
    linie(1, -30, 3.0);
    zeichnen(mitloch);
    const auto negativ = segmente();
    leinwand.leeren();
    linie(1, 330, 3.0);
    zeichnen(mitloch);
    const auto positiv = segmente();
    ASSERT_EQ(negativ.size(), positiv.size());
    for (size_t i = 0; i < negativ.size(); ++i) {
        EXPECT_EQ(negativ[i].a, positiv[i].a);
        EXPECT_EQ(negativ[i].b, positiv[i].b);
    }
}

TEST_F(Schraffurraster, UngeradeSchnittzahlLaesstDenLetztenFort)
{
    // An open outline: each horizontal line crosses one edge only.
    linie(1, 0, 5.0);
    zeichnen({{50, 10}, {50, 190}});
    EXPECT_TRUE(segmente().empty());
}

TEST_F(Schraffurraster, NichtsOhneAktiveLinieOderPeriode)
{
    zeichnen(mitloch); // a fresh pattern
    linie(1, 0, 0.0);
    zeichnen(mitloch);
    muster.muster[1].linien[1].abstand = -3.0;
    zeichnen(mitloch);
    // A period under a quarter pixel would draw millions of lines.
    muster.muster[1].linien[1].abstand = 1e-9;
    zeichnen(mitloch);
    EXPECT_TRUE(segmente().empty());
}

TEST_F(Schraffurraster, NurEineFamilieFuerDieVorschauEinesReiters)
{
    linie(1, 0, 10.0);
    linie(3, 90, 10.0);
    const std::vector<QPointF> quadrat = {{0, 0}, {200, 0}, {200, 200}, {0, 200}, {0, 0}};
    schraffurraster.nurfamilie = 3;
    zeichnen(quadrat);
    schraffurraster.nurfamilie = 0;
    const std::vector<Segment> eine = segmente();
    ASSERT_FALSE(eine.empty());
    for (const Segment &g : eine)
        EXPECT_EQ(g.a.x(), g.b.x()); // vertical: family 3 only
    // All six again: family 1's horizontal lines join the same vertical ones.
    zeichnen(quadrat);
    const std::vector<Segment> alle = segmente();
    size_t senkrecht = 0, waagrecht = 0;
    for (size_t i = eine.size(); i < alle.size(); ++i)
        ++(alle[i].a.x() == alle[i].b.x() ? senkrecht : waagrecht);
    EXPECT_EQ(senkrecht, eine.size());
    EXPECT_GT(waagrecht, 0u);
}

TEST_F(Schraffurraster, AktivNichtEinsZaehltNurZurPeriode)
{
    linie(1, 0, 5.0, 1);
    muster.muster[1].linien[2] = {2, 5.0, 0, 0};
    zeichnen({{0, 0}, {200, 0}, {200, 200}, {0, 200}, {0, 0}});
    std::vector<int> y;
    for (const Segment &g : segmente())
        y.push_back(g.a.y());
    ASSERT_GE(y.size(), 2u);
    EXPECT_EQ(y[0], 20);
    EXPECT_EQ(y[1], 60); // period 10 mm
}

TEST_F(Schraffurraster, StiftUndFarbeAusserhalbIhrerTabellen)
{
    global.stiftfarbenanzeigen = 0;
    global.stiftfarben[0] = 0x111111;
    global.stiftfarben[3] = 0x333333;
    bildaufbau.stiftpixelbreiten[3] = 3;
    struct Fall
    {
        uint8_t stift;
        uint32_t farbe;     // caller's colour
        uint32_t erwartet;  // colour drawn
    } const faelle[] = {
        {3, rot, 0x333333},
        {200, rot, 0x111111},  // beyond the signed pens: pen 0
        {30, rot, 0x111111},   // beyond the colour table: pen 0's colour
        {3, 0xC0C0C0, 0xC0C0C0}, // the grey keeps its colour
    };
    for (const Fall &f : faelle) {
        SCOPED_TRACE(int(f.stift));
        leinwand.leeren();
        muster = TMBSchraffur();
        linie(1, 0, 5.0, 1, f.stift);
        zeichnen(mitloch, f.farbe);
        const auto seg = segmente();
        ASSERT_FALSE(seg.empty());
        EXPECT_EQ(seg.front().farbe, f.erwartet);
    }
}

TEST_F(Schraffurraster, PolygonMitZwanzigtausendPunkten)
{
    // A star of 20,000 points: 10,000 spikes between radius 40 and 95.
    std::vector<QPointF> stern;
    for (int i = 0; i < 20000; ++i) {
        const double a = 2 * std::numbers::pi * i / 20000.0;
        const double r = i % 2 ? 40.0 : 95.0;
        stern.emplace_back(100 + r * std::cos(a), 100 + r * std::sin(a));
    }
    stern.push_back(stern.front());
    linie(1, 0, 1.0);
    zeichnen(stern);
    EXPECT_EQ(schraffurraster.x.size(), stern.size());
    const auto seg = segmente();
    EXPECT_GT(seg.size(), 40u);
    // The line through the centre runs through the solid core.
    bool mitte = false;
    for (const Segment &g : seg)
        mitte = mitte || (g.a.y() == 100 && std::min(g.a.x(), g.b.x()) < 70 && std::max(g.a.x(), g.b.x()) > 130);
    EXPECT_TRUE(mitte);
}

// The pieces as values, for the exchange files: lines through the plane's
// anchor (0, 0) at the pattern's spacing, the hole left out, the pen and
// style of each line, the scale dividing a scaled pattern's spacing.
TEST_F(Schraffurraster, StueckeAlsWerteInDerEbeneDesPolygons)
{
    // Square 0..10 with a hole 3..7, the bridge walked there and back
    // along y = 3, between the hatch lines.
    const std::vector<double> x = {0, 10, 10, 0, 0, 3, 3, 7, 7, 3, 0, 0};
    const std::vector<double> y = {0, 0, 10, 10, 3, 3, 7, 7, 3, 3, 3, 0};
    struct Fall
    {
        double abstand;
        uint8_t masstab;
        double massstab;
    } const faelle[] = {{2, 0, 1}, {200, 1, 100}, {2, 0, 50}, {1, 1, 0.5}};
    for (const Fall &f : faelle) {
        SCOPED_TRACE(testing::Message() << f.abstand << " bei " << f.massstab);
        muster = TMBSchraffur();
        muster.masstab = f.masstab;
        muster.muster[1].richtung = 0;
        muster.muster[1].linien[1] = {1, f.abstand, 2, 3};
        std::vector<Schraffurstueck> stuecke;
        schraffurstueckeberechnen(muster, x, y, f.massstab, [&](const Schraffurstueck &st) { stuecke.push_back(st); });
        ASSERT_FALSE(stuecke.empty());
        std::set<double> zeilen;
        for (const Schraffurstueck &st : stuecke) {
            EXPECT_EQ(st.stift, 3);
            EXPECT_EQ(st.stil, 3);
            EXPECT_DOUBLE_EQ(st.y1, st.y2);
            // A whole number of spacings from the anchor: every line there.
            EXPECT_NEAR(std::remainder(st.y1, 2.0), 0.0, 1e-9);
            const double links = std::min(st.x1, st.x2), rechts = std::max(st.x1, st.x2);
            if (st.y1 > 3 && st.y1 < 7) // beside the hole, never across it
                EXPECT_TRUE((links == 0 && rechts == 3) || (links == 7 && rechts == 10)) << links << ".." << rechts;
            else if (st.y1 > 0 && st.y1 < 10)
                EXPECT_TRUE(links == 0 && rechts == 10) << links << ".." << rechts;
            zeilen.insert(st.y1);
        }
        for (double zeile : {2.0, 4.0, 6.0, 8.0})
            EXPECT_EQ(zeilen.count(zeile), 1u) << zeile;
    }

    // Nothing for a point that is no number, nor for millions of lines.
    muster = TMBSchraffur();
    muster.muster[1].linien[1] = {1, 2, 0, 0};
    int anzahl = 0;
    std::vector<double> kaputt = x;
    kaputt[2] = std::numeric_limits<double>::quiet_NaN();
    schraffurstueckeberechnen(muster, kaputt, y, 1, [&](const Schraffurstueck &) { ++anzahl; });
    EXPECT_EQ(anzahl, 0);
    muster.muster[1].linien[1].abstand = 1e-6;
    schraffurstueckeberechnen(muster, x, y, 1, [&](const Schraffurstueck &) { ++anzahl; });
    EXPECT_EQ(anzahl, 0);
}

TEST_F(Schraffurraster, SortierenBehaeltDieFolgeGleicherSchluessel)
{
    std::vector<double> schluessel = {3, 1, 2, 1, 3};
    std::vector<double> partner = {10, 20, 30, 40, 50};
    schnittpunktesortieren(schluessel, partner);
    EXPECT_EQ(schluessel, (std::vector<double>{1, 1, 2, 3, 3}));
    EXPECT_EQ(partner, (std::vector<double>{20, 40, 30, 10, 50}));
}

} // namespace
} // namespace schraffurraster_test
