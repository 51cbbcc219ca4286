// Pixel rules of the image canvas: lines without their end pixel,
// rectangles and ellipses without their right and bottom edge, self-inverse
// XOR and NOT drawing, fill rules, clipping, text extents and raster copies.
#include <gtest/gtest.h>

#include <QImage>
#include <set>
#include <tuple>

#include "platform/leinwand.h"
#include "platform/leinwandbild.h"

namespace {

// Colour values here are ordered blue, green, red from the high byte down, the reverse of QRgb.
constexpr uint32_t weiss = 0xFFFFFF;
constexpr uint32_t schwarz = 0x000000;
constexpr uint32_t rot = 0x0000FF;  // red in the low byte
constexpr uint32_t blau = 0xFF0000; // blue in the high byte

using Pixelmenge = std::set<std::pair<int, int>>;

// Gives each test a white image of 40 by 40 pixels and a canvas that draws into it. The checks
// mostly read the image and not the canvas, so a clip or drawing mode can't hide a stray pixel.
class LeinwandBild : public ::testing::Test
{
protected:
    // The canvas receives the address of the image, so the image must be declared first: members
    // are constructed in the order of their declaration.
    LeinwandBild() : bild(40, 40, QImage::Format_RGB32), leinwand(&bild) { bild.fill(Qt::white); }

    // Pixels that differ from white.
    Pixelmenge gesetzt() const
    {
        // The mask drops the alpha byte, which pixel() returns as 0xFF. Something drawn in white
        // on the white ground does not show up in this set.
        Pixelmenge m;
        for (int y = 0; y < bild.height(); ++y)
            for (int x = 0; x < bild.width(); ++x)
                if ((bild.pixel(x, y) & 0xFFFFFF) != 0xFFFFFF)
                    m.insert({x, y});
        return m;
    }
    // Colour value (red in the low byte) of a pixel, read past any clip.
    uint32_t farbe(int x, int y) { return qrgbinfarbe(bild.pixel(x, y) & 0xFFFFFF); }
    // Clears the image first, so the returned set belongs to this one line. Pen settings made
    // before the call stay in force.
    Pixelmenge linie(int x0, int y0, int x1, int y1)
    {
        bild.fill(Qt::white);
        leinwand.bewegezu(x0, y0);
        leinwand.liniezu(x1, y1);
        return gesetzt();
    }

    QImage bild;
    Leinwandbild leinwand;
};

TEST_F(LeinwandBild, LinieLaesstEndpixelAus)
{
    const Pixelmenge m = linie(0, 0, 7, 0);
    Pixelmenge erwartet;
    for (int x = 0; x <= 6; ++x)
        erwartet.insert({x, 0});
    EXPECT_EQ(m, erwartet);
    // The position moves to the end point although that pixel is not set. The next line starts
    // there and sets it, which is how joined lines cover each corner once.
    EXPECT_EQ(leinwand.position(), QPoint(7, 0));
}

TEST_F(LeinwandBild, LinienZaehlenHauptachsePixel)
{
    // (start, end): as many pixels as the longer axis, start set, end not.
    const std::tuple<int, int, int, int> faelle[] = {
        {5, 5, 30, 5},  {30, 5, 5, 5},  {5, 5, 5, 30},  {5, 30, 5, 5},   {3, 3, 33, 20}, {33, 20, 3, 3},
        {3, 20, 33, 3}, {33, 3, 3, 20}, {10, 2, 20, 35}, {20, 35, 10, 2}, {2, 2, 30, 30}, {30, 30, 2, 2},
        {8, 8, 8, 8},
    };
    for (auto [x0, y0, x1, y1] : faelle) {
        SCOPED_TRACE(testing::Message() << x0 << "," << y0 << " -> " << x1 << "," << y1);
        const Pixelmenge m = linie(x0, y0, x1, y1);
        // From (3,3) to (33,20) the axes differ by 30 and 17, so 30 pixels are expected. The case
        // (8,8) to (8,8) expects none, and the checks on start and end are skipped for it.
        EXPECT_EQ(int(m.size()), std::max(std::abs(x1 - x0), std::abs(y1 - y0)));
        if (x0 != x1 || y0 != y1) {
            EXPECT_TRUE(m.count({x0, y0}));
            EXPECT_FALSE(m.count({x1, y1}));
        }
    }
}

TEST_F(LeinwandBild, LinieUndGegenrichtungTeilenIhrePixel)
{
    // The platform's bias: forward + end pixel = backward + start pixel.
    const std::tuple<int, int, int, int> faelle[] = {
        {0, 0, 2, 1}, {0, 0, 10, 3}, {1, 1, 31, 16}, {0, 0, 7, 7}, {3, 0, 0, 9}, {0, 5, 20, 0}, {0, 0, 4, 2},
    };
    // Several cases run exactly between two pixels: from (0,0) to (2,1) the line is at y = 0.5
    // when x = 1. Such ties must go to the same pixel in both directions.
    for (auto [x0, y0, x1, y1] : faelle) {
        SCOPED_TRACE(testing::Message() << x0 << "," << y0 << " -> " << x1 << "," << y1);
        Pixelmenge hin = linie(x0, y0, x1, y1);
        Pixelmenge zurueck = linie(x1, y1, x0, y0);
        // Each direction leaves out its own end, so that pixel is added before the sets are
        // compared.
        hin.insert({x1, y1});
        zurueck.insert({x0, y0});
        EXPECT_EQ(hin, zurueck);
    }
}

TEST_F(LeinwandBild, StrichDerLaengeNullIstMitBreitemStiftEinPunkt)
{
    // Thin pens draw nothing; wide pens a round dot of their width.
    EXPECT_TRUE(linie(5, 5, 5, 5).empty());
    leinwand.stiftbreitesetzen(5);
    const Pixelmenge m = linie(20, 20, 20, 20);
    // A dot of width 5 fits into a square of 25 pixels; the lower bound allows for the missing
    // corners. Two pixels to each side of the centre is the limit checked below.
    EXPECT_GE(m.size(), 15u);
    EXPECT_LE(m.size(), 25u);
    EXPECT_TRUE(m.count({20, 20}));
    for (auto [x, y] : m)
        EXPECT_TRUE(std::abs(x - 20) <= 2 && std::abs(y - 20) <= 2);
}

TEST_F(LeinwandBild, FerneLinieWirdAufsBildGeschnitten)
{
    // The ends are 2,000,000,000 pixels apart, which nearly fills a signed 32-bit number, and only
    // the 40 columns of the image count. Drawing has to be cut to the image before it walks the
    // line.
    const Pixelmenge m = linie(-1000000000, 5, 1000000000, 5);
    EXPECT_EQ(m.size(), 40u);
    // A steep line from far away keeps the pixels it has inside.
    const Pixelmenge schraeg = linie(-2000, -4000, 2000, 4000);
    // Both lines pass through the origin with slope 2, so inside the image they must agree pixel
    // by pixel. Cutting the long one must keep its rounding and not start afresh at the border.
    const Pixelmenge nah = linie(-20, -40, 20, 40);
    EXPECT_FALSE(schraeg.empty());
    EXPECT_EQ(schraeg, nah);
}

TEST_F(LeinwandBild, RiesigeFigurenZeichnenNurIhrenSichtbarenTeil)
{
    // A circle of radius 10^9 whose leftmost pixels lie in column 10.
    leinwand.pinselstilsetzen(Pinselstil::leer);
    // The box spans 2,000,000,001 pixels each way and its centre row is 0. Over 40 rows the curve
    // leaves its leftmost column by less than a millionth of a pixel (1600 / 2·10^9), so column 10
    // is set throughout. Squares of the radius reach 10^18 and don't fit into 32 bits.
    leinwand.ellipse(10, -1000000000, 2000000011, 1000000001);
    Pixelmenge erwartet;
    for (int y = 0; y < 40; ++y)
        erwartet.insert({10, y});
    EXPECT_EQ(gesetzt(), erwartet);
    bild.fill(Qt::white);
    // Giving the clear brush a colour makes it solid again, so the same ellipse is now filled.
    leinwand.pinselfarbesetzen(rot);
    leinwand.ellipse(10, -1000000000, 2000000011, 1000000001);
    EXPECT_EQ(farbe(10, 20), schwarz);
    EXPECT_EQ(farbe(30, 20), rot);
    EXPECT_EQ(farbe(9, 20), weiss);
    // A wide-pen rectangle reaching far beyond both sides.
    bild.fill(Qt::white);
    // A pen of width 3 covers one pixel on each side of its line. The box from 5 to 31 has its
    // lower line in row 30, so rows 29 to 31 are black and row 33 stays white.
    leinwand.stiftbreitesetzen(3);
    leinwand.rechteck(-1000000000, 5, 1000000000, 31);
    for (int x = 0; x < 40; ++x) {
        EXPECT_EQ(farbe(x, 4), schwarz);
        EXPECT_EQ(farbe(x, 6), schwarz);
        EXPECT_EQ(farbe(x, 15), rot);
        EXPECT_EQ(farbe(x, 31), schwarz);
        EXPECT_EQ(farbe(x, 33), weiss);
    }
}

TEST_F(LeinwandBild, RechteckOhneRechteUndUntereKante)
{
    leinwand.stiftfarbesetzen(schwarz);
    leinwand.pinselfarbesetzen(rot);
    // The box from 1 to 8 covers pixels 1 to 7, so pen and brush together set 49 pixels.
    leinwand.rechteck(1, 1, 8, 8);
    const Pixelmenge m = gesetzt();
    Pixelmenge erwartet;
    for (int y = 1; y <= 7; ++y)
        for (int x = 1; x <= 7; ++x)
            erwartet.insert({x, y});
    EXPECT_EQ(m, erwartet);
    EXPECT_EQ(farbe(1, 1), schwarz);
    EXPECT_EQ(farbe(7, 7), schwarz);
    EXPECT_EQ(farbe(4, 4), rot);
}

TEST_F(LeinwandBild, RechteckOhneStiftIstEinPixelKleiner)
{
    leinwand.stiftstilsetzen(Stiftstil::keiner);
    leinwand.pinselfarbesetzen(rot);
    // The same box as in the test before, but without a pen the last row and column go as well: 1
    // to 6 each way, 36 pixels.
    leinwand.rechteck(1, 1, 8, 8);
    const Pixelmenge m = gesetzt();
    EXPECT_EQ(m.size(), 36u);
    EXPECT_TRUE(m.count({6, 6}));
    EXPECT_FALSE(m.count({7, 7}));
}

TEST_F(LeinwandBild, RechteckFuellenUndRahmenNehmenDenPinsel)
{
    leinwand.pinselfarbesetzen(blau);
    leinwand.stiftmodussetzen(Stiftmodus::xoder); // ignored by both
    leinwand.rechteckfuellen(2, 2, 6, 5);
    // Columns 2 to 5 and rows 2 to 4 make 12 pixels. Had the XOR mode been applied, blue on white
    // would give 0x00FFFF and the colour check would fail.
    EXPECT_EQ(gesetzt().size(), 12u);
    EXPECT_EQ(farbe(5, 4), blau);
    bild.fill(Qt::white);
    leinwand.rechteckrahmen(2, 2, 7, 7);
    const Pixelmenge m = gesetzt();
    // The frame runs around a square of 5 by 5 pixels: 25 less the inner 9 is 16.
    EXPECT_EQ(m.size(), 16u);
    EXPECT_TRUE(m.count({6, 6}));
    EXPECT_FALSE(m.count({4, 4}));
}

TEST_F(LeinwandBild, EllipseBeruehrtAlleSeitenIhresKastens)
{
    leinwand.stiftfarbesetzen(schwarz);
    leinwand.pinselstilsetzen(Pinselstil::leer);
    leinwand.ellipse(0, 0, 10, 10);
    const Pixelmenge m = gesetzt();
    // The start values lie outside the image on the wrong side, so an empty drawing fails the four
    // checks instead of passing them.
    int xmin = 99, xmax = -1, ymin = 99, ymax = -1;
    for (auto [x, y] : m) {
        xmin = std::min(xmin, x);
        xmax = std::max(xmax, x);
        ymin = std::min(ymin, y);
        ymax = std::max(ymax, y);
    }
    EXPECT_EQ(xmin, 0);
    EXPECT_EQ(xmax, 9);
    EXPECT_EQ(ymin, 0);
    EXPECT_EQ(ymax, 9);
    // The box covers pixels 0 to 9, so the mirror image of column x is 9 - x.
    for (auto [x, y] : m) { // symmetric about both axes of the box
        EXPECT_TRUE(m.count({9 - x, y}));
        EXPECT_TRUE(m.count({x, 9 - y}));
        EXPECT_TRUE(m.count({y, x})); // a circle
    }
    EXPECT_FALSE(m.count({4, 4})); // hollow
    EXPECT_FALSE(m.count({0, 0}));
}

TEST_F(LeinwandBild, FlacheUndDuenneEllipsenBehaltenIhreEnden)
{
    // Very flat and very thin boxes, down to one pixel wide, where an outline that follows the
    // curve can stop before it reaches the tips.
    const std::tuple<int, int> groessen[] = {{30, 2}, {2, 30}, {30, 4}, {1, 12}, {37, 3}};
    for (auto [b, h] : groessen) {
        SCOPED_TRACE(testing::Message() << b << " x " << h);
        bild.fill(Qt::white);
        leinwand.pinselfarbesetzen(rot);
        // The box starts at 1 and not 0, so a pixel too far left or above would still lie on the
        // image and be noticed.
        leinwand.ellipse(1, 1, 1 + b, 1 + h);
        const Pixelmenge m = gesetzt();
        bool links = false, rechts = false, oben = false, unten = false;
        for (auto [x, y] : m) {
            EXPECT_TRUE(x >= 1 && x <= b && y >= 1 && y <= h);
            links |= x == 1;
            rechts |= x == b;
            oben |= y == 1;
            unten |= y == h;
        }
        EXPECT_TRUE(links && rechts && oben && unten);
    }
}

TEST_F(LeinwandBild, GefuellteEllipseHatRandImStiftInnenImPinsel)
{
    leinwand.stiftfarbesetzen(schwarz);
    leinwand.pinselfarbesetzen(rot);
    leinwand.ellipse(0, 0, 10, 10);
    EXPECT_EQ(farbe(0, 4), schwarz);
    EXPECT_EQ(farbe(9, 5), schwarz);
    EXPECT_EQ(farbe(4, 4), rot);
    EXPECT_EQ(farbe(10, 4), weiss);
}

TEST_F(LeinwandBild, BogenUndKreisausschnittNachWinkeln)
{
    // Upper half, counter-clockwise from the ray to the right to the ray to the left.
    leinwand.stiftfarbesetzen(schwarz);
    // The first point gives the start ray and the second the end ray, both seen from the centre
    // (5,5). As y grows downwards, counter-clockwise leads from the right over the top, so the set
    // pixels lie in rows 0 to 5.
    leinwand.bogen(0, 0, 11, 11, 10, 5, 0, 5);
    const Pixelmenge m = gesetzt();
    ASSERT_FALSE(m.empty());
    bool links = false, rechts = false, oben = false;
    for (auto [x, y] : m) {
        EXPECT_LE(y, 5);
        links |= x == 0;
        rechts |= x == 10;
        oben |= y == 0;
    }
    EXPECT_TRUE(links && rechts && oben);

    // Pie of the right half (from the bottom ray counter-clockwise to the top ray).
    bild.fill(Qt::white);
    leinwand.pinselfarbesetzen(rot);
    // The centre is (10,10), and both ray points lie far outside the box: only their direction
    // counts, not their distance.
    leinwand.kreisausschnitt(0, 0, 21, 21, 10, 30, 10, -10);
    EXPECT_EQ(farbe(15, 10), rot);
    EXPECT_EQ(farbe(5, 10), weiss);
    EXPECT_EQ(farbe(10, 4), schwarz); // the radius up
    EXPECT_EQ(farbe(20, 10), schwarz);

    // Chord of the same half: the region right of the chord.
    bild.fill(Qt::white);
    leinwand.kreisabschnitt(0, 0, 21, 21, 10, 30, 10, -10);
    EXPECT_EQ(farbe(15, 10), rot);
    // For a half circle the chord lies on the two radii, so the same two sample points must give
    // the same colours as for the pie.
    EXPECT_EQ(farbe(5, 10), weiss);
}

TEST_F(LeinwandBild, FuellregelAmSelbstueberlappendenStern)
{
    // The corners are joined in an order that makes the edges cross. The outline goes twice around
    // the middle and once around each tip, which is where the two fill rules differ.
    const QPoint stern[] = {{20, 2}, {31, 36}, {2, 14}, {38, 14}, {9, 36}};
    leinwand.stiftstilsetzen(Stiftstil::keiner);
    leinwand.pinselfarbesetzen(rot);
    leinwand.fuellmodussetzen(Fuellmodus::alternierend);
    leinwand.vieleck(stern);
    EXPECT_EQ(farbe(20, 21), weiss); // the centre is covered twice
    EXPECT_EQ(farbe(20, 8), rot);    // a point
    bild.fill(Qt::white);
    leinwand.fuellmodussetzen(Fuellmodus::umlaufend);
    leinwand.vieleck(stern);
    EXPECT_EQ(farbe(20, 21), rot);
    EXPECT_EQ(farbe(20, 8), rot);
}

TEST_F(LeinwandBild, VieleckFuelltOhneRechteUndUntereKanteUndUmrandetGanz)
{
    const QPoint quadrat[] = {{2, 2}, {10, 2}, {10, 10}, {2, 10}};
    leinwand.stiftstilsetzen(Stiftstil::keiner);
    leinwand.pinselfarbesetzen(rot);
    leinwand.vieleck(quadrat);
    // With corners at 2 and 10 the fill covers 8 by 8 pixels. The outline adds column and row 10,
    // making 9 by 9, unlike rechteck(), whose border stays inside the right and bottom
    // coordinates.
    EXPECT_EQ(gesetzt().size(), 64u); // 2..9 × 2..9
    bild.fill(Qt::white);
    leinwand.stiftstilsetzen(Stiftstil::durchgezogen);
    leinwand.vieleck(quadrat);
    EXPECT_EQ(gesetzt().size(), 81u); // the outline runs over x = 10 and y = 10
    EXPECT_EQ(farbe(10, 10), schwarz);
}

// Drawing a figure twice in XOR or NOT restores every pixel, and the first
// drawing changes every covered pixel once (no pixel is mixed twice).
struct Figur
{
    const char *name;
    // A plain function pointer is enough because the lambdas capture nothing. Taking the base
    // class lets one figure be drawn on both canvases of the test below.
    void (*zeichnen)(Leinwand &);
};

// A figure must set the pen width or brush style it needs itself, and a thin polyline must not
// cross itself, since crossings are mixed twice and would look uncovered.
const Figur figuren[] = {
    {"linienzug",
     [](Leinwand &l) {
         const QPoint p[] = {{3, 3}, {30, 3}, {30, 30}, {3, 30}, {3, 6}, {25, 6}, {25, 25}};
         l.linienzug(p);
     }},
    {"liniezu",
     [](Leinwand &l) {
         // Each line starts where the last one ended, so the closed triangle sets its three
         // corners once each.
         l.bewegezu(5, 5);
         l.liniezu(35, 10);
         l.liniezu(10, 35);
         l.liniezu(5, 5);
     }},
    {"breiterlinienzug",
     [](Leinwand &l) {
         l.stiftbreitesetzen(5);
         // The wide segments overlap at the sharp corners. They have to be drawn as one area, or
         // the overlap would be mixed twice and look untouched.
         const QPoint p[] = {{3, 3}, {30, 6}, {4, 12}, {33, 30}};
         l.linienzug(p);
     }},
    {"rechteck", [](Leinwand &l) { l.rechteck(4, 4, 30, 25); }},
    {"breitesrechteck",
     [](Leinwand &l) {
         l.stiftbreitesetzen(4);
         l.rechteck(4, 4, 30, 25);
     }},
    {"ellipse", [](Leinwand &l) { l.ellipse(2, 3, 37, 30); }},
    {"breiteellipse",
     [](Leinwand &l) {
         l.stiftbreitesetzen(3);
         l.ellipse(2, 3, 37, 30);
     }},
    {"vieleck",
     [](Leinwand &l) {
         // The edges of the star cross each other, and the test still asks for a change at each
         // covered pixel, crossings included.
         const QPoint p[] = {{20, 2}, {31, 36}, {2, 14}, {38, 14}, {9, 36}};
         l.vieleck(p);
     }},
    {"kreisausschnitt", [](Leinwand &l) { l.kreisausschnitt(2, 2, 36, 36, 36, 19, 19, 36); }},
    {"schraffur",
     [](Leinwand &l) {
         l.pinselstilsetzen(Pinselstil::diagonalkreuz);
         l.rechteck(1, 1, 39, 39);
     }},
};

// The parameters are an index into figuren and a pen mode, so each pair runs and fails as a test
// of its own.
class LeinwandXor : public ::testing::TestWithParam<std::tuple<int, Stiftmodus>>
{
};

TEST_P(LeinwandXor, ZweimalGezeichnetStelltJedenPixelWiederHer)
{
    const auto [nummer, modus] = GetParam();
    const Figur &figur = figuren[nummer];
    SCOPED_TRACE(figur.name);
    // The fill below stays in range for each channel: 39 * 6 is 234, and (x ^ y) is at most 63,
    // which gives 252.
    QImage bild(40, 40, QImage::Format_RGB32);
    // A background with structure, so every mix really changes something.
    for (int y = 0; y < 40; ++y)
        for (int x = 0; x < 40; ++x)
            bild.setPixel(x, y, qRgb(x * 6, y * 6, (x ^ y) * 4));
    // copy() makes a deep copy, so drawing into the image can't change the reference.
    const QImage vorher = bild.copy();
    Leinwandbild leinwand(&bild);
    leinwand.stiftmodussetzen(modus);
    // Neither colour may be black or white: XOR with black changes nothing, and the inverted XOR
    // changes nothing with white. NOT does not depend on the colour.
    leinwand.stiftfarbesetzen(0x00FFFF);
    leinwand.pinselfarbesetzen(0x30C020);
    figur.zeichnen(leinwand);
    // Without this check a figure that draws nothing would pass the restoring test.
    EXPECT_NE(bild, vorher);
    // Covered pixels each changed exactly once: compare with the copy-mode
    // drawing of the same figure in a colour that differs from every pixel.
    QImage abdeckung(40, 40, QImage::Format_RGB32);
    abdeckung.fill(Qt::white);
    {
        Leinwandbild a(&abdeckung);
        a.stiftfarbesetzen(0);
        a.pinselfarbesetzen(0);
        // In opaque mode the gaps between the hatch lines take the background colour and could be
        // counted as covered.
        if (std::string(figur.name) == "schraffur")
            a.hintergrundmodussetzen(Hintergrundmodus::transparent);
        figur.zeichnen(a);
    }
    for (int y = 0; y < 40; ++y)
        for (int x = 0; x < 40; ++x) {
            const bool bedeckt = (abdeckung.pixel(x, y) & 0xFFFFFF) == 0;
            const bool geaendert = bild.pixel(x, y) != vorher.pixel(x, y);
            // Both directions are tested: a covered pixel that kept its value was mixed an even
            // number of times, and a changed pixel that is not covered was drawn outside the
            // figure.
            EXPECT_EQ(bedeckt, geaendert) << "pixel " << x << "," << y;
        }
    // Puts back what a figure may have changed, so the second drawing starts from the same width
    // and style as the first.
    leinwand.stiftbreitesetzen(1);
    leinwand.pinselstilsetzen(Pinselstil::voll);
    figur.zeichnen(leinwand);
    EXPECT_EQ(bild, vorher);
}

// The upper bound comes from the size of the table, so a figure added there is tested without a
// change here. Ten figures with three modes give 30 tests.
INSTANTIATE_TEST_SUITE_P(Figuren, LeinwandXor,
                         ::testing::Combine(::testing::Range(0, int(std::size(figuren))),
                                            ::testing::Values(Stiftmodus::xoder, Stiftmodus::nicht,
                                                              Stiftmodus::nichtxoder)));

TEST_F(LeinwandBild, XorLinienzugSetztEckenEinmal)
{
    // White XOR white = black: a corner mixed twice would turn white again.
    leinwand.stiftmodussetzen(Stiftmodus::xoder);
    // A white pen is the sharpest choice here, since one mix turns the ground black and a second
    // turns it white again, which shows in the checks below.
    leinwand.stiftfarbesetzen(weiss);
    const QPoint p[] = {{2, 2}, {20, 2}, {20, 20}, {2, 20}, {2, 2}};
    leinwand.linienzug(p);
    EXPECT_EQ(farbe(20, 2), schwarz);
    EXPECT_EQ(farbe(20, 20), schwarz);
    EXPECT_EQ(farbe(2, 20), schwarz);
    EXPECT_EQ(farbe(2, 2), schwarz); // first point; the last (same) point is left out
    // Each of the four sides runs 18 pixels and leaves its end to the next one: 4 * 18 = 72.
    EXPECT_EQ(gesetzt().size(), 72u);
}

TEST_F(LeinwandBild, XorKreuzungWirdWieAufDerPlattformZweimalGemischt)
{
    // Thin lines go segment by segment: where a polyline crosses itself the
    // pixel is mixed twice, as the platform does; drawing twice still restores.
    leinwand.stiftmodussetzen(Stiftmodus::xoder);
    leinwand.stiftfarbesetzen(weiss);
    const QPoint p[] = {{2, 10}, {20, 10}, {11, 2}, {11, 20}};
    leinwand.linienzug(p);
    // The first segment runs along row 10 and the last one down column 11, so they meet at
    // (11,10): white, black, white again.
    EXPECT_EQ(farbe(11, 10), weiss);
    EXPECT_EQ(farbe(12, 10), schwarz);
    leinwand.linienzug(p);
    // The crossing is mixed four times in total and the other pixels of the line twice, so each
    // count is even and the ground is back.
    EXPECT_TRUE(gesetzt().empty());
}

TEST_F(LeinwandBild, StiftmodiAufEinemPixel)
{
    // Pen 0x0000F0 on target 0x00FF0F (colour values, red in the low byte).
    const std::tuple<Stiftmodus, uint32_t> faelle[] = {
        {Stiftmodus::kopieren, 0x0000F0},      {Stiftmodus::xoder, 0x00FFFF},
        {Stiftmodus::nicht, 0xFF00F0},         {Stiftmodus::nichts, 0x00FF0F},
        {Stiftmodus::schwarz, 0x000000},       {Stiftmodus::weiss, 0xFFFFFF},
        {Stiftmodus::oder, 0x00FFFF},          {Stiftmodus::und, 0x000000},
        {Stiftmodus::nichtkopieren, 0xFFFF0F}, {Stiftmodus::nichtxoder, 0xFF0000},
        {Stiftmodus::undnichtstift, 0x00FF0F}, {Stiftmodus::oderstiftnicht, 0xFF00F0},
    };
    // With pen 0x0000F0 and target 0x00FF0F, XOR gives 0x00FFFF and its inverse 0xFF0000. The last
    // two pairs are target AND inverted pen, which leaves 0x00FF0F, and pen OR inverted target,
    // which is 0xFF00F0.
    for (auto [modus, erwartet] : faelle) {
        SCOPED_TRACE(int(modus));
        // Restores the target while the mode of the previous round is still set, so the expected
        // values hold only because pixelsetzen() ignores the pen mode.
        leinwand.pixelsetzen(3, 3, 0x00FF0F);
        leinwand.stiftmodussetzen(modus);
        leinwand.stiftfarbesetzen(0x0000F0);
        leinwand.bewegezu(3, 3);
        // From 3 to 4 without the end pixel, the line is exactly one pixel long.
        leinwand.liniezu(4, 3);
        EXPECT_EQ(farbe(3, 3), erwartet);
    }
}

TEST_F(LeinwandBild, GestrichelteStifteUndHintergrund)
{
    leinwand.stiftstilsetzen(Stiftstil::punkt);
    leinwand.hintergrundmodussetzen(Hintergrundmodus::transparent);
    leinwand.bewegezu(0, 0);
    leinwand.liniezu(12, 0);
    // The dotted pen sets 3 pixels and skips 3, starting at the first pixel of the line: 0 to 2
    // on, 3 to 5 off.
    for (int x = 0; x < 12; ++x)
        EXPECT_EQ(farbe(x, 0), (x / 3) % 2 == 0 ? schwarz : weiss) << x;
    // Only the gaps depend on the background mode: they kept the ground in the first line and take
    // the background colour in this one.
    leinwand.hintergrundmodussetzen(Hintergrundmodus::deckend);
    leinwand.hintergrundfarbesetzen(rot);
    leinwand.bewegezu(0, 1);
    leinwand.liniezu(12, 1);
    for (int x = 0; x < 12; ++x)
        EXPECT_EQ(farbe(x, 1), (x / 3) % 2 == 0 ? schwarz : rot) << x;
    // Wide styled pens are solid.
    leinwand.stiftbreitesetzen(3);
    leinwand.bewegezu(0, 10);
    leinwand.liniezu(30, 10);
    for (int x = 0; x < 30; ++x)
        EXPECT_EQ(farbe(x, 10), schwarz) << x;
}

TEST_F(LeinwandBild, GestrichelterRahmenLaeuftUmDieEcken)
{
    leinwand.stiftstilsetzen(Stiftstil::punkt);
    // Apart from leaving the inside empty, a clear brush makes the background transparent, so the
    // gaps of the border are not painted.
    leinwand.pinselstilsetzen(Pinselstil::leer);
    leinwand.rechteck(0, 0, 7, 7); // 24 border pixels, 4 periods of 3 on, 3 off
    for (int x = 0; x < 6; ++x)
        EXPECT_EQ(farbe(x, 0), x < 3 ? schwarz : weiss) << x;
    // Half of the 24 border pixels are on. A side adds 6 pixels, exactly one period, so each
    // corner begins a new run of 3.
    EXPECT_EQ(gesetzt().size(), 12u);
}

TEST_F(LeinwandBild, PinselFolgtDerKlasseDerLeinwand)
{
    // Brush calls change the background settings too. Code that needs a certain background mode or
    // colour has to set it after the brush.
    leinwand.pinselstilsetzen(Pinselstil::leer);
    EXPECT_EQ(leinwand.hintergrundmodus(), Hintergrundmodus::transparent);
    leinwand.pinselfarbesetzen(rot); // a colour on a clear brush makes it solid
    EXPECT_EQ(leinwand.pinsel().stil, Pinselstil::voll);
    EXPECT_EQ(leinwand.hintergrundmodus(), Hintergrundmodus::deckend);
    EXPECT_EQ(leinwand.hintergrundfarbe(), rot);
}

TEST_F(LeinwandBild, SchraffurLiegtAmBildursprung)
{
    leinwand.stiftstilsetzen(Stiftstil::keiner);
    leinwand.pinselfarbesetzen(rot);
    leinwand.pinselstilsetzen(Pinselstil::waagerecht);
    // Without a pen the box from 0 to 17 covers 0 to 15, so the period of 8 shows twice, with
    // lines in rows 4 and 12.
    leinwand.rechteck(0, 0, 17, 17);
    for (int y = 0; y < 16; ++y)
        for (int x = 0; x < 16; ++x)
            EXPECT_EQ(farbe(x, y), y % 8 == 4 ? rot : weiss) << x << "," << y;
}

// With the pattern origin moved, two pieces of an image drawn one after the
// other (as raster bands are) carry the brush on as one image would: hatches
// and bitmap brushes, coloured and monochrome, in rows that are no multiple
// of the pattern.
TEST(LeinwandMusterursprung, StueckeSetzenDasMusterFort)
{
    // Pattern heights of 8, 3 and 6 rows are used below. The cut at row 13 falls inside a repeat
    // in each case (remainders 5, 1 and 1), so a pattern that starts anew shows up as a
    // difference.
    QImage farbmuster(5, 3, QImage::Format_RGB32);
    for (int y = 0; y < 3; ++y)
        for (int x = 0; x < 5; ++x)
            farbmuster.setPixel(x, y, qRgb(40 * x, 80 * y, 200));
    // One bit per pixel, set throughout except for a diagonal, so a shift in either direction
    // changes the picture.
    QImage einfarbig(7, 6, QImage::Format_Mono);
    einfarbig.fill(1);
    for (int i = 0; i < 6; ++i)
        einfarbig.setPixel(i, i, 0);
    struct Fall
    {
        const char *name;
        Pinselstil stil;
        QImage bild;
    };
    const Fall faelle[] = {
        {"waagerecht", Pinselstil::waagerecht, {}}, {"diagonalkreuz", Pinselstil::diagonalkreuz, {}},
        {"Farbbild", Pinselstil::voll, farbmuster}, {"einfarbiges Bild", Pinselstil::voll, einfarbig},
    };
    // Draws the part of the figure that belongs to one piece; oben is the number of image rows
    // above that piece.
    const auto malen = [](QImage &bild, const Fall &f, int oben) {
        bild.fill(Qt::white);
        Leinwandbild l(&bild);
        // The y value says how far the pattern has already run: with 13, row 0 of the lower piece
        // must look like row 13 of the whole image. The 3 moves the pattern sideways alike in each
        // piece.
        l.musterursprungsetzen(QPoint(3, oben));
        l.stiftstilsetzen(Stiftstil::keiner);
        l.textfarbesetzen(0x102030);
        l.hintergrundfarbesetzen(0xC0D0E0);
        l.pinselfarbesetzen(0x2040F0);
        l.pinselstilsetzen(f.stil);
        // The hatch cases carry a null image and keep the style set above.
        if (!f.bild.isNull())
            l.pinselbildsetzen(f.bild);
        // The figure as the whole image has it, moved up by the rows above.
        l.rechteck(2, 1 - oben, 38, 37 - oben);
    };
    for (const Fall &f : faelle) {
        SCOPED_TRACE(f.name);
        QImage ganz(40, 40, QImage::Format_RGB32), oben(40, 13, QImage::Format_RGB32), unten(40, 27, QImage::Format_RGB32);
        malen(ganz, f, 0);
        malen(oben, f, 0);
        malen(unten, f, 13);
        // Counts differing pixels and checks once, so a shifted pattern gives one number instead
        // of hundreds of failures. Rows from 13 on are looked up in the lower piece at y - 13.
        int anders = 0;
        for (int y = 0; y < 40; ++y)
            for (int x = 0; x < 40; ++x)
                anders += ganz.pixel(x, y) != (y < 13 ? oben.pixel(x, y) : unten.pixel(x, y - 13));
        EXPECT_EQ(anders, 0);
    }
}

TEST_F(LeinwandBild, ClipWirdEingehalten)
{
    // The right and bottom sides are exclusive, so the clip lets pixels 5 to 14 through in both
    // directions.
    leinwand.clipregionsetzen(Leinwandregion::rechteck(5, 5, 15, 15));
    EXPECT_EQ(leinwand.clipbox(), (Pixelrechteck{5, 5, 15, 15}));
    leinwand.pinselfarbesetzen(rot);
    leinwand.rechteck(0, 0, 40, 40);
    leinwand.bewegezu(0, 10);
    leinwand.liniezu(39, 10);
    leinwand.pixelsetzen(2, 2, blau);
    for (auto [x, y] : gesetzt())
        EXPECT_TRUE(x >= 5 && x < 15 && y >= 5 && y < 15) << x << "," << y;
    // Reading outside the clip gives 0xFFFFFFFF instead of the white that is there. Colours read
    // from the image have 24 bits, so the two can't be confused.
    EXPECT_EQ(leinwand.pixellesen(2, 2), 0xFFFFFFFFu);
    // The line was drawn after the filled rectangle, so inside the clip its black covers the red.
    EXPECT_EQ(farbe(10, 10), schwarz);

    // Two rectangles: the pixels between them stay.
    bild.fill(Qt::white);
    leinwand.clipregionsetzen(Leinwandregion::verknuepfen(Leinwandregion::rechteck(0, 0, 10, 40),
                                                          Leinwandregion::rechteck(20, 0, 30, 40),
                                                          Regionverknuepfung::oder));
    // The line is drawn over both parts and the gap in one call, so clipping to the bounding box
    // alone would not be enough.
    leinwand.bewegezu(0, 5);
    leinwand.liniezu(39, 5);
    leinwand.rechteck(0, 10, 40, 20);
    for (auto [x, y] : gesetzt())
        EXPECT_TRUE(x < 10 || (x >= 20 && x < 30)) << x << "," << y;
    EXPECT_EQ(farbe(25, 5), schwarz);
    leinwand.clipentfernen();
    // Without a clip the box is the whole image, not an empty one.
    EXPECT_EQ(leinwand.clipbox(), (Pixelrechteck{0, 0, 40, 40}));
}

TEST_F(LeinwandBild, PfadWirdZurClipregion)
{
    const QPoint dreieck[] = {{0, 0}, {30, 0}, {0, 30}};
    leinwand.pfadbeginnen();
    // With the path open this call records the triangle instead of drawing it. The order is fixed:
    // begin, draw, end, and only then turn the path into the clip.
    leinwand.vieleck(dreieck);
    leinwand.pfadbeenden();
    EXPECT_TRUE(gesetzt().empty()); // nothing drawn while the path was open
    leinwand.pfadalsclip();
    leinwand.pinselfarbesetzen(rot);
    leinwand.stiftstilsetzen(Stiftstil::keiner);
    // The rectangle is larger than the image, so the shape that appears comes from the clip alone.
    leinwand.rechteck(0, 0, 41, 41);
    EXPECT_EQ(farbe(3, 3), rot);
    EXPECT_EQ(farbe(25, 25), weiss);
    EXPECT_EQ(leinwand.clipbox().links, 0);
    // The bound is 31 and not 30, which leaves room for one more column at the tip of the
    // triangle.
    EXPECT_LE(leinwand.clipbox().rechts, 31);
}

TEST_F(LeinwandBild, TextUmrisseAlsClip)
{
    Leinwandschrift s;
    s.name = QStringLiteral("Arial");
    s.hoehe = -30;
    s.gewicht = 700;
    leinwand.schriftsetzen(s);
    leinwand.pfadbeginnen();
    // In an open path a text adds the outlines of its glyphs, and no text is painted.
    leinwand.textausgeben(1, 1, QStringLiteral("O"));
    leinwand.pfadbeenden();
    leinwand.pfadalsclip();
    leinwand.stiftstilsetzen(Stiftstil::keiner);
    leinwand.pinselfarbesetzen(rot);
    leinwand.rechteck(0, 0, 41, 41);
    // The bounds are wide because the exact shape depends on the font in use. They rule out an
    // empty clip and one that lets the whole cell through.
    const size_t n = gesetzt().size();
    EXPECT_GT(n, 60u);
    EXPECT_LT(n, 500u);
    // The hole of the O stays clear.
    const QSize g = leinwand.textgroesse(QStringLiteral("O"));
    // The middle of the text cell, moved by the output position (1,1), falls into the hole, so the
    // inner outline must cut the area out and not add to it.
    EXPECT_EQ(farbe(1 + g.width() / 2, 1 + g.height() / 2), weiss);
}

TEST_F(LeinwandBild, SystemfarbenWerdenAufgeloest)
{
    leinwand.pixelsetzen(1, 1, 0x80000000u | 13); // highlight: RGB 0, 120, 215
    // Red 0, green 120 (0x78) and blue 215 (0xD7), with red in the low byte, give 0xD77800.
    EXPECT_EQ(farbe(1, 1), 0xD77800u);
    leinwand.stiftfarbesetzen(0x80000000u | 8); // window text: black
    leinwand.bewegezu(0, 3);
    leinwand.liniezu(5, 3);
    EXPECT_EQ(farbe(2, 3), schwarz);
}

TEST_F(LeinwandBild, TextGroesseUndAusgabe)
{
    Leinwandschrift s;
    s.name = QStringLiteral("Arial");
    s.hoehe = -12;
    leinwand.schriftsetzen(s);
    const QSize klein = leinwand.textgroesse(QStringLiteral("Wand"));
    EXPECT_GT(klein.width(), 0);
    // A negative height measures the characters without the extra space above them, so the cell is
    // higher than 12.
    EXPECT_GT(klein.height(), 12);
    s.hoehe = -24;
    leinwand.schriftsetzen(s);
    const QSize gross = leinwand.textgroesse(QStringLiteral("Wand"));
    EXPECT_GT(gross.width(), klein.width());
    EXPECT_GT(gross.height(), klein.height());
    // A positive height is the cell height.
    s.hoehe = 20;
    leinwand.schriftsetzen(s);
    EXPECT_NEAR(leinwand.textgroesse(QStringLiteral("Wand")).height(), 20, 1);

    s.hoehe = -14;
    leinwand.schriftsetzen(s);
    leinwand.textfarbesetzen(rot);
    leinwand.pinselstilsetzen(Pinselstil::leer);
    leinwand.textausgeben(2, 2, QStringLiteral("Ma"));
    const QSize g = leinwand.textgroesse(QStringLiteral("Ma"));
    // Text output moves the current position to the right by the width of the text and leaves y
    // alone.
    EXPECT_EQ(leinwand.position(), QPoint(2 + g.width(), 2));
    int roteanzahl = 0;
    for (auto [x, y] : gesetzt()) {
        EXPECT_EQ(farbe(x, y), rot); // no antialiasing: only the text colour
        // One column beyond the measured width is allowed for a glyph that reaches over its cell.
        EXPECT_TRUE(x >= 2 && x < 2 + g.width() + 1 && y >= 2 && y < 2 + g.height());
        ++roteanzahl;
    }
    // Makes sure the loop above had pixels to check.
    EXPECT_GT(roteanzahl, 15);
    // Opaque background fills the cell.
    bild.fill(Qt::white);
    leinwand.hintergrundmodussetzen(Hintergrundmodus::deckend);
    leinwand.hintergrundfarbesetzen(blau);
    leinwand.textausgeben(2, 2, QStringLiteral("Ma"));
    EXPECT_EQ(farbe(2, 2), blau);
    // The cell starts at 2, so its last column is 1 + width and its last row 1 + height; the
    // column after that is still white.
    EXPECT_EQ(farbe(1 + g.width(), 1 + g.height()), blau);
    EXPECT_EQ(farbe(2 + g.width(), 2), weiss);
}

TEST_F(LeinwandBild, GedrehterTextLaeuftNachOben)
{
    Leinwandschrift s;
    s.name = QStringLiteral("Arial");
    s.hoehe = -12;
    // The angle is given in tenths of a degree, counter-clockwise, so 900 is a quarter turn.
    s.neigung = 900; // reads upward
    leinwand.schriftsetzen(s);
    leinwand.pinselstilsetzen(Pinselstil::leer);
    leinwand.textausgeben(5, 38, QStringLiteral("HHHH"));
    int ymin = 99, xmax = -1;
    for (auto [x, y] : gesetzt()) {
        // The text starts near the lower edge and may only grow upwards from there. Its width now
        // takes up rows, and its cell height limits the columns checked below.
        EXPECT_LE(y, 38);
        ymin = std::min(ymin, y);
        xmax = std::max(xmax, x);
    }
    EXPECT_LT(ymin, 20);
    EXPECT_LT(xmax, 5 + 18);
}

TEST_F(LeinwandBild, KopierenMitRasteroperationen)
{
    QImage quelle(1, 1, QImage::Format_RGB32);
    quelle.setPixel(0, 0, qRgb(0xF0, 0x0F, 0x33)); // colour value 0x330FF0
    // The expected values follow bit by bit from source 0x330FF0 and target 0x00FFFF. For example,
    // inverted source OR target is 0xCCF00F | 0x00FFFF = 0xCCFFFF, and source AND inverted target
    // is 0x330FF0 & 0xFF0000 = 0x330000.
    const std::tuple<Rasterop, uint32_t> faelle[] = {
        {Rasterop::quellkopie, 0x330FF0},      {Rasterop::quellxoder, 0x33F00F},
        {Rasterop::quellund, 0x000FF0},        {Rasterop::quelloder, 0x33FFFF},
        {Rasterop::quellnicht, 0xCCF00F},      {Rasterop::zielinvertieren, 0xFF0000},
        {Rasterop::schwarz, 0x000000},         {Rasterop::weiss, 0xFFFFFF},
        {Rasterop::quellnichtoder, 0xCCFFFF},  {Rasterop::quellundzielnicht, 0x330000},
        {Rasterop::quellodernicht, 0xCC0000},
    };
    for (auto [op, erwartet] : faelle) {
        SCOPED_TRACE(int(op));
        // Sets the target anew for each operation, because the one before has overwritten it.
        leinwand.pixelsetzen(4, 4, 0x00FFFF);
        leinwand.bildkopieren(4, 4, 1, 1, quelle, 0, 0, 1, 1, op);
        EXPECT_EQ(farbe(4, 4), erwartet);
    }
}

TEST_F(LeinwandBild, StreckenVervielfachtUndSpiegelt)
{
    QImage quellbild(2, 2, QImage::Format_RGB32);
    quellbild.setPixel(0, 0, qRgb(255, 0, 0));
    quellbild.setPixel(1, 0, qRgb(0, 255, 0));
    quellbild.setPixel(0, 1, qRgb(0, 0, 255));
    quellbild.setPixel(1, 1, qRgb(0, 0, 0));
    // Doubling the size turns each source pixel into a block of 2 by 2: the red one fills columns
    // and rows 10 and 11, and nothing reaches column 14.
    leinwand.bildkopieren(10, 10, 4, 4, quellbild, 0, 0, 2, 2);
    EXPECT_EQ(farbe(10, 10), rot);
    EXPECT_EQ(farbe(11, 11), rot);
    EXPECT_EQ(farbe(12, 10), 0x00FF00u);
    EXPECT_EQ(farbe(13, 11), 0x00FF00u);
    EXPECT_EQ(farbe(10, 12), blau);
    EXPECT_EQ(farbe(13, 13), schwarz);
    EXPECT_EQ(farbe(14, 10), weiss);
    // A negative target width mirrors.
    leinwand.bildkopieren(24, 20, -2, 2, quellbild, 0, 0, 2, 2);
    // A width of -2 from x = 24 covers columns 22 and 23. The left source column lands on the
    // right, so red is in 23 and green in 22.
    EXPECT_EQ(farbe(22, 20), 0x00FF00u);
    EXPECT_EQ(farbe(23, 20), rot);
    // Copy within the canvas's own image, overlapping.
    leinwand.bildkopieren(11, 10, 4, 4, bild, 10, 10, 4, 4);
    EXPECT_EQ(farbe(11, 10), rot);
    EXPECT_EQ(farbe(12, 10), rot);
    // Source and target overlap, shifted by one column, so column 13 must receive what column 12
    // held before the copy. Copying in place from left to right would carry the red along.
    EXPECT_EQ(farbe(13, 10), 0x00FF00u);
}

TEST_F(LeinwandBild, KopierenAusserhalbDerQuelleLaesstDasZielStehen)
{
    QImage q(2, 2, QImage::Format_RGB32);
    q.fill(qRgb(255, 0, 0));
    // The source range starts at -4, so the two existing columns and rows land on 4 and 5. The
    // rest of the target has no source pixel and must not be filled.
    leinwand.bildkopieren(0, 0, 10, 10, q, -4, -4, 10, 10);
    Pixelmenge erwartet{{4, 4}, {5, 4}, {4, 5}, {5, 5}};
    EXPECT_EQ(gesetzt(), erwartet);
    // Mirrored, the same part lands mirrored.
    bild.fill(Qt::white);
    leinwand.bildkopieren(10, 0, -10, 10, q, -4, -4, 10, 10);
    // Mirrored, source column -4 lands on 9, column 0 on 5 and column 1 on 4, so the set of pixels
    // is the same as before.
    erwartet = {{4, 4}, {5, 4}, {4, 5}, {5, 5}};
    EXPECT_EQ(gesetzt(), erwartet);
}

TEST_F(LeinwandBild, TransparentesKopierenLaesstDieFarbeAus)
{
    QImage q(3, 1, QImage::Format_RGB32);
    q.setPixel(0, 0, qRgb(255, 0, 0));
    q.setPixel(1, 0, qRgb(255, 255, 255));
    q.setPixel(2, 0, qRgb(0, 0, 255));
    // Put where the white source pixel will land, so a skipped pixel can be told from one that was
    // copied as white.
    leinwand.pixelsetzen(6, 5, 0x00FF00);
    leinwand.bildtransparentkopieren(5, 5, 3, 1, q, 0, 0, 3, 1, weiss);
    EXPECT_EQ(farbe(5, 5), rot);
    EXPECT_EQ(farbe(6, 5), 0x00FF00u);
    EXPECT_EQ(farbe(7, 5), blau);
}

TEST_F(LeinwandBild, ParallelogrammKopieren)
{
    QImage q(4, 4, QImage::Format_RGB32);
    q.fill(qRgb(255, 0, 0));
    // Turned a quarter: the source's top edge goes down the left side.
    leinwand.parallelogrammkopieren(QPoint(10, 10), QPoint(10, 14), QPoint(6, 10), q, Pixelrechteck{0, 0, 4, 4});
    // The three points receive the source's top left, top right and bottom left corners. The
    // fourth corner follows as (6,14), so the target spans 6 to 10 and 10 to 14, which holds
    // (8,12) but not (12,12).
    EXPECT_EQ(farbe(8, 12), rot);
    EXPECT_EQ(farbe(12, 12), weiss);
}

TEST(Leinwandbild24, ScanlinesInBlauGruenRot)
{
    QImage bild(8, 4, QImage::Format_BGR888);
    bild.fill(Qt::white);
    Leinwandbild leinwand(&bild);
    leinwand.stiftfarbesetzen(0x302010); // red 0x10, green 0x20, blue 0x30
    leinwand.bewegezu(0, 1);
    // The end x of 8 lies one past the last column, so the full row is set although the end pixel
    // is left out.
    leinwand.liniezu(8, 1);
    const uchar *z = bild.constScanLine(1);
    // In memory BGR888 has blue first, so the bytes run opposite to the colour value, whose low
    // byte is red. The canvas must convert in both directions, as the read below shows.
    EXPECT_EQ(z[0], 0x30);
    EXPECT_EQ(z[1], 0x20);
    EXPECT_EQ(z[2], 0x10);
    EXPECT_EQ(leinwand.pixellesen(7, 1), 0x302010u);
    leinwand.stiftmodussetzen(Stiftmodus::xoder);
    leinwand.bewegezu(0, 1);
    leinwand.liniezu(8, 1);
    // XOR with the value already there gives 0, so the pen colour must be mixed in the same byte
    // order in which it was stored.
    EXPECT_EQ(leinwand.pixellesen(3, 1), 0x000000u);
}

TEST(Leinwandregion, FlaechenUndVerknuepfungen)
{
    const QPoint quadrat[] = {{0, 0}, {10, 0}, {10, 10}, {0, 10}};
    // The polygon region is half-open like a filled polygon: (9,9) is inside and x = 10 is not.
    const Leinwandregion r = Leinwandregion::vieleck(quadrat, Fuellmodus::alternierend);
    EXPECT_TRUE(r.enthaelt(0, 0));
    EXPECT_TRUE(r.enthaelt(9, 9));
    EXPECT_FALSE(r.enthaelt(10, 5));
    EXPECT_EQ(r.box(), (Pixelrechteck{0, 0, 10, 10}));
    EXPECT_EQ(r.art(), Regionart::einfach);
    const Leinwandregion b = Leinwandregion::rechteck(20, 20, 5, 5); // corners in any order
    EXPECT_EQ(b.box(), (Pixelrechteck{5, 5, 20, 20}));
    const Leinwandregion und = Leinwandregion::verknuepfen(r, b, Regionverknuepfung::und);
    EXPECT_EQ(und.box(), (Pixelrechteck{5, 5, 10, 10}));
    // Two squares shifted against each other don't join into one rectangle, so their union is
    // composite, while their intersection from 5 to 10 is again a plain box.
    EXPECT_EQ(Leinwandregion::verknuepfen(r, b, Regionverknuepfung::oder).art(), Regionart::zusammengesetzt);
    // A width of 0 holds no pixel, so the region is empty whatever its height.
    EXPECT_EQ(Leinwandregion::rechteck(3, 3, 3, 9).art(), Regionart::leer);
    const QPoint stern[] = {{20, 2}, {31, 36}, {2, 14}, {38, 14}, {9, 36}};
    // The same star and centre as in the drawing test, so regions and filled polygons are held to
    // one fill rule.
    EXPECT_FALSE(Leinwandregion::vieleck(stern, Fuellmodus::alternierend).enthaelt(20, 21));
    EXPECT_TRUE(Leinwandregion::vieleck(stern, Fuellmodus::umlaufend).enthaelt(20, 21));
}

} // namespace
