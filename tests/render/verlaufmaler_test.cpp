// The colour-gradient painters: band counts and band colours of every type
// in RGB and HLS (both ways round the colour circle), the band figures, what
// each type leaves in the point buffer and on the canvas, and figures that do
// not fit.
#include <gtest/gtest.h>

#include <cmath>
#include <set>
#include <vector>

#include "kernel/speicher/global.h"
#include "kernel/speicher/objektspeicher.h"
#include "malerleinwand.h"
#include "platform/leinwandaufzeichnung.h"
#include "platform/hls.h"
#include "render/kurvenmaler.h"
#include "render/verlaufmaler.h"

namespace verlaufmaler_test {

constexpr uint32_t schwarz = 0x000000;
constexpr uint32_t weiss = 0xFFFFFF;
constexpr uint32_t gruen = 0x00FF00;

struct Band
{
    std::vector<QPoint> punkte;
    uint32_t farbe;
};

// The filled polygons in order with their brush colour.
std::vector<Band> baender(const Leinwandaufzeichnung &l)
{
    std::vector<Band> b;
    for (const Leinwandaufruf *a : l.alle(Aufrufart::vieleck)) {
        EXPECT_EQ(a->pinsel.stil, Pinselstil::voll);
        EXPECT_EQ(a->stift.farbe, a->pinsel.farbe);
        b.push_back({a->punkte, a->pinsel.farbe});
    }
    return b;
}

uint32_t grau(int wert)
{
    return uint32_t(wert) * 0x010101u;
}

uint32_t hlsfarbe(int h, int l, int s)
{
    uint8_t r = 0, g = 0, b = 0;
    rgbberechnen(uint16_t(h), uint8_t(l), uint8_t(s), r, g, b);
    return r + g * 256u + b * 65536u;
}

int farbton(uint32_t farbe)
{
    uint16_t h = 0;
    uint8_t l = 0, s = 0;
    hslberechnen(uint8_t(farbe), uint8_t(farbe >> 8), uint8_t(farbe >> 16), h, l, s);
    return h;
}

class VerlaufTest : public Malertest
{
protected:
    Leinwandaufzeichnung leinwand{QSize(1000, 1000)};

    static void punkte(const std::vector<QPointF> &p)
    {
        for (size_t i = 0; i < p.size(); ++i) {
            speicher.punktex[int(i) + 1] = p[i].x();
            speicher.punktey[int(i) + 1] = p[i].y();
        }
    }
    static QPointF punkt(int i) { return {speicher.punktex[i], speicher.punktey[i]}; }

    // A ring of n points every 360/n degrees about (mx, my).
    static std::vector<QPointF> ring(int n, double mx, double my, double r)
    {
        std::vector<QPointF> p;
        for (int i = 0; i < n; ++i) {
            const double w = i * 2 * M_PI / n;
            p.emplace_back(mx + r * std::cos(w), my - r * std::sin(w));
        }
        return p;
    }
    static std::vector<QPointF> verbunden(std::vector<QPointF> a, const std::vector<QPointF> &b)
    {
        a.insert(a.end(), b.begin(), b.end());
        return a;
    }
    void linear(double laenge, uint32_t f1, uint32_t f2)
    {
        punkte({{10, 10}, {10 + laenge, 10}, {10 + laenge, 50}});
        linearverlaufzeichnen(leinwand, 3, f1, f2);
    }
};

// --- Band counts -------------------------------------------------------------

TEST_F(VerlaufTest, LinearerVerlaufZaehltFarbschritteBisZurLaenge)
{
    struct Fall
    {
        const char *name;
        double laenge;
        uint32_t f1, f2;
        uint8_t hls;
        size_t baender;
        uint32_t erstes; // colour of the first band
    } faelle[] = {
        {"schwarz-weiss 100 px", 100, schwarz, weiss, 0, 100, schwarz},
        {"schwarz-weiss 300 px", 300, schwarz, weiss, 0, 255, schwarz},
        {"schwarz-weiss 1 px", 1, schwarz, weiss, 0, 2, schwarz},
        {"gleiche Farben", 100, 0x336699, 0x336699, 0, 2, 0x336699},
        {"groesster Kanal zaehlt", 300, 0x102030, 0x204060, 0, 48, 0x102030},
        // Hue red 120 to green 240, lightness and saturation equal; red comes
        // back from HLS as (255, 1, 1).
        {"HLS rot-gruen", 300, rot, gruen, 1, 120, 0x0101FF},
        {"HLS schwarz-weiss", 300, schwarz, weiss, 1, 255, schwarz},
    };
    for (const auto &f : faelle) {
        leinwand.leeren();
        verlaufmaler.verlaufhls = f.hls;
        linear(f.laenge, f.f1, f.f2);
        const auto b = baender(leinwand);
        ASSERT_EQ(b.size(), f.baender) << f.name;
        EXPECT_EQ(b.front().farbe, f.erstes) << f.name;
    }
}

TEST_F(VerlaufTest, LetztesBandBleibtEinenSchrittVorFarbe2)
{
    linear(255, schwarz, weiss);
    const auto b = baender(leinwand);
    ASSERT_EQ(b.size(), 255u);
    for (size_t k = 0; k < b.size(); ++k)
        ASSERT_EQ(b[k].farbe, grau(int(k))) << k;
    EXPECT_EQ(verlaufmaler.malfarbe, grau(254));
    EXPECT_EQ(leinwand.stift().farbe, grau(254));
    EXPECT_EQ(leinwand.pinsel().farbe, grau(254));
    EXPECT_EQ(leinwand.pinsel().stil, Pinselstil::voll);
    EXPECT_EQ(leinwand.stift().breite, 0);
}

TEST_F(VerlaufTest, LinearerVerlaufLegtParallelogrammbaenderUndLaesstDiePunkte)
{
    punkte({{10, 10}, {110, 10}, {130, 60}});
    linearverlaufzeichnen(leinwand, 3, schwarz, weiss);
    const auto b = baender(leinwand);
    ASSERT_EQ(b.size(), 100u);
    EXPECT_EQ(b[0].punkte, (std::vector<QPoint>{{10, 10}, {11, 10}, {31, 60}, {30, 60}}));
    EXPECT_EQ(b[99].punkte, (std::vector<QPoint>{{109, 10}, {110, 10}, {130, 60}, {129, 60}}));
    EXPECT_EQ(punkt(1), QPointF(10, 10));
    EXPECT_EQ(punkt(3), QPointF(130, 60));
}

TEST_F(VerlaufTest, HlsVerlaufLaeuftJeNachRichtungUmDenFarbkreis)
{
    verlaufmaler.verlaufhls = 1;
    struct Fall
    {
        int h1, h2;
        uint8_t gegen;
        bool ueber180; // passes hue 180 on the way
    } faelle[] = {{10, 350, 0, true}, {10, 350, 1, false}, {350, 10, 0, true}, {350, 10, 1, false}};
    for (const auto &f : faelle) {
        leinwand.leeren();
        verlaufmaler.verlaufgegenuhrzeigersinn = f.gegen;
        linear(400, hlsfarbe(f.h1, 128, 255), hlsfarbe(f.h2, 128, 255));
        bool mitte = false, ausserhalb = false;
        for (const Band &b : baender(leinwand)) {
            const int h = farbton(b.farbe);
            mitte = mitte || (h >= 175 && h <= 185);
            ausserhalb = ausserhalb || (h > 12 && h < 348);
        }
        EXPECT_EQ(mitte, f.ueber180) << f.h1 << "->" << f.h2 << " gegen " << int(f.gegen);
        EXPECT_EQ(ausserhalb, f.ueber180) << f.h1 << "->" << f.h2 << " gegen " << int(f.gegen);
    }
}

TEST_F(VerlaufTest, HlsGegenUhrzeigersinnSpringtBeiNullAuf360)
{
    // Red (hue 120) to green (240) the long way: down through blue (0 = 360).
    verlaufmaler.verlaufhls = 1;
    verlaufmaler.verlaufgegenuhrzeigersinn = 1;
    linear(300, rot, gruen);
    const auto b = baender(leinwand);
    ASSERT_EQ(b.size(), 240u);
    EXPECT_EQ(b[0].farbe, hlsfarbe(120, 128, 255));
    EXPECT_EQ(b[60].farbe, hlsfarbe(60, 128, 255));
    EXPECT_EQ(b[120].farbe, hlsfarbe(0, 128, 255)); // blue
    // Below 0 the hue snaps to 360 and goes on down from there.
    EXPECT_EQ(b[121].farbe, hlsfarbe(360, 128, 255));
    EXPECT_EQ(b[122].farbe, hlsfarbe(359, 128, 255));
    EXPECT_EQ(b[239].farbe, hlsfarbe(242, 128, 255));

    // The short way passes yellow (hue 180).
    leinwand.leeren();
    verlaufmaler.verlaufgegenuhrzeigersinn = 0;
    linear(300, rot, gruen);
    const auto kurz = baender(leinwand);
    ASSERT_EQ(kurz.size(), 120u);
    EXPECT_EQ(kurz[60].farbe, hlsfarbe(180, 128, 255));
}

TEST_F(VerlaufTest, RechteckverlaufFuelltJedesBandGanz)
{
    punkte({{0, 0}, {200, 0}, {200, 200}, {0, 200}, {90, 90}, {110, 90}, {110, 110}, {90, 110}});
    rechteckverlaufzeichnen(leinwand, 8, schwarz, weiss);
    const auto b = baender(leinwand);
    // The longest corner path is 127 pixels, fewer than 255 colour steps.
    ASSERT_EQ(b.size(), 127u);
    EXPECT_EQ(b[0].punkte, (std::vector<QPoint>{{0, 0}, {200, 0}, {200, 200}, {0, 200}}));
    EXPECT_EQ(b[126].punkte, (std::vector<QPoint>{{89, 89}, {111, 89}, {111, 111}, {89, 111}}));
    EXPECT_EQ(punkt(5), QPointF(90, 90));
}

TEST_F(VerlaufTest, PolygonverlaufZaehltNachDerGroesseUndEndetImZentrum)
{
    struct Fall
    {
        double radius;
        uint32_t f1, f2;
        size_t baender;
    } faelle[] = {{300, schwarz, weiss, 255}, {50, schwarz, weiss, 100}, {50, rot, rot, 100}, {0.5, schwarz, weiss, 2}};
    for (const auto &f : faelle) {
        leinwand.leeren();
        // The circular form: 36 points every 10 degrees, then the centre.
        auto p = ring(36, 400, 400, f.radius);
        p.emplace_back(400, 400);
        punkte(p);
        polygonverlaufzeichnen(leinwand, 37, f.f1, f.f2);
        const auto b = baender(leinwand);
        ASSERT_EQ(b.size(), f.baender) << f.radius;
        EXPECT_EQ(b[0].punkte.size(), 36u);
        EXPECT_EQ(b[0].punkte[0], QPoint(400 + int(std::nearbyint(f.radius)), 400));
        for (int i = 1; i <= 36; ++i) {
            EXPECT_NEAR(speicher.punktex[i], 400, 1e-9) << i;
            EXPECT_NEAR(speicher.punktey[i], 400, 1e-9) << i;
        }
    }
}

TEST_F(VerlaufTest, SplineverlaufFuelltGeschlosseneKurvenJeBand)
{
    auto p = ring(6, 300, 300, 50);
    p.emplace_back(300, 300);
    punkte(p);
    splineverlaufzeichnen(leinwand, 7, schwarz, weiss);
    // One fill colour per band: the box is 100 pixels wide.
    std::set<uint32_t> farben;
    for (const auto &a : leinwand.aufrufe())
        if (zeichenaufruf(a.art))
            farben.insert(a.pinsel.farbe);
    EXPECT_EQ(farben.size(), 100u);
    EXPECT_TRUE(farben.count(schwarz));
    EXPECT_TRUE(farben.count(grau(252))); // band 99: 99 × 2.55
    EXPECT_EQ(verlaufmaler.malfarbe, grau(252));
    EXPECT_EQ(kurvenmaler.vorschaumodus, 0);
}

TEST_F(VerlaufTest, RadialverlaufNachPunktzahl)
{
    struct Fall
    {
        const char *name;
        int ring;
        int anzahl;
        uint32_t f1, f2;
        uint8_t hls;
        size_t baender;
    } faelle[] = {
        // 242 points: colour steps, capped by the ring distance (80).
        {"242 schwarz-weiss", 121, 242, schwarz, weiss, 0, 80},
        {"242 wenig Farbe", 121, 242, 0x101010, 0x202020, 0, 16},
        {"242 HLS zaehlt RGB", 121, 242, rot, gruen, 1, 80},
        // 72 points: the ring distance alone.
        {"72 gleiche Farben", 36, 72, rot, rot, 0, 80},
        {"andere Zahl wie 72", 36, 100, schwarz, weiss, 0, 80},
    };
    for (const auto &f : faelle) {
        leinwand.leeren();
        verlaufmaler.verlaufhls = f.hls;
        const auto aussen = ring(f.ring, 500, 500, 100);
        const auto innen = ring(f.ring, 500, 500, 20);
        punkte(verbunden(aussen, innen));
        radialverlaufzeichnen(leinwand, uint16_t(f.anzahl), f.f1, f.f2);
        const auto b = baender(leinwand);
        ASSERT_EQ(b.size(), f.baender) << f.name;
        EXPECT_EQ(b[0].punkte.size(), size_t(f.ring)) << f.name;
        // The outer ring has moved onto the inner one.
        EXPECT_NEAR(speicher.punktex[1], 520, 1e-9) << f.name;
        EXPECT_NEAR(speicher.punktex[f.ring + 1], 520, 1e-9) << f.name;
    }
}

TEST_F(VerlaufTest, ZweiPolygoneWerdenAufGleichePunktzahlGebracht)
{
    // A triangle (a = 3) and a second polygon of 5 stored points, the last of
    // which (the finishing click) is not part of it: four ring vertices.
    punkte({{0, 0}, {400, 0}, {0, 400}, {100, 100}, {200, 100}, {200, 200}, {100, 200}, {999, 999}});
    zweipolygonverlaufzeichnen(leinwand, 8, 3, schwarz, weiss);
    const auto b = baender(leinwand);
    ASSERT_GE(b.size(), 3u);
    EXPECT_EQ(b[0].punkte.size(), 13u);
    // Ring 1: each triangle edge in 4 steps, the closing edge back onto P1.
    EXPECT_EQ(b[0].punkte, (std::vector<QPoint>{{0, 0}, {100, 0}, {200, 0}, {300, 0}, {400, 0}, {300, 100},
                                                {200, 200}, {100, 300}, {0, 400}, {0, 300}, {0, 200}, {0, 100},
                                                {0, 0}}));
    // Ring 2: each edge in 3 steps, the closing edge back onto Q1; it is the
    // last band, in exactly colour 2.
    const std::vector<QPoint> ring2{{100, 100}, {133, 100}, {167, 100}, {200, 100}, {200, 133},
                                    {200, 167}, {200, 200}, {167, 200}, {133, 200}, {100, 200},
                                    {100, 167}, {100, 133}, {100, 100}};
    EXPECT_EQ(b.back().punkte, ring2);
    EXPECT_EQ(b.back().farbe, weiss);
    EXPECT_EQ(b.front().farbe, schwarz);
    // N = the longest vertex path (from (400, 0) to (200, 133.3): 240), N + 1 bands.
    EXPECT_EQ(b.size(), 241u);
    EXPECT_EQ(leinwand.stift().stil, Stiftstil::durchgezogen);
    EXPECT_EQ(leinwand.stift().modus, Stiftmodus::kopieren);
    // The resampled rings are left in the buffer, the first moved onto the second.
    EXPECT_NEAR(speicher.punktex[5], 200, 1e-9);
    EXPECT_NEAR(speicher.punktey[5], 400.0 / 3, 1e-9);
    EXPECT_EQ(punkt(14), QPointF(100, 100));
}

TEST_F(VerlaufTest, ZweiPolygoneHoechstens513Baender)
{
    punkte({{0, 0}, {10, 0}, {0, 10}, {900, 900}, {910, 900}, {900, 910}, {0, 0}});
    zweipolygonverlaufzeichnen(leinwand, 7, 3, schwarz, weiss);
    EXPECT_EQ(baender(leinwand).size(), 513u);
}

TEST_F(VerlaufTest, FigurenDieNichtPassenZeichnenNichts)
{
    punkte(ring(200, 500, 500, 100));
    struct Fall
    {
        const char *name;
        uint8_t art;
        uint16_t anzahl, teil;
    } faelle[] = {
        {"linear mit 2 Punkten", 1, 2, 0},  {"Rechteck mit 7 Punkten", 2, 7, 0},
        {"Polygon mit 1 Punkt", 3, 1, 0},    {"Radial mit 71 Punkten", 6, 71, 0},
        {"zwei Polygone ohne zweites", 7, 4, 3}, {"zwei Polygone ohne erstes", 7, 6, 0},
        {"erstes laenger als alle", 7, 6, 9},  {"Ringe groesser als der Puffer", 7, 400, 200},
        {"Spline ueber 1000 Punkte", 4, 1500, 0}, {"Typ 0", 0, 10, 0},
        {"Typ 8", 8, 10, 0},
    };
    for (const auto &f : faelle) {
        leinwand.leeren();
        verlaufzeichnen(leinwand, f.art, f.anzahl, f.teil, schwarz, weiss);
        EXPECT_EQ(leinwand.anzahl(Aufrufart::vieleck), 0) << f.name;
    }
}

} // namespace verlaufmaler_test
