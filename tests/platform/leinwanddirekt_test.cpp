// Wide pens and thin rectangle outlines in copy mode with a rectangular clip
// are drawn straight onto the image; every other case goes through the
// figure's coverage. Both must
// give the same pixels: a clip of one rectangle less one corner pixel forces
// the coverage path for the reference.
#include <gtest/gtest.h>

#include <QImage>
#include <functional>

#include "platform/leinwand.h"
#include "platform/leinwandbild.h"

namespace {

// Draws each figure of the table twice over the same patterned image and compares the results
// pixel by pixel. The test parameters pick a table entry and a clip; the figure's function then
// sets its own width and styles on a canvas that already has its colours and clip. Only the clip
// region differs between the two runs, by one corner pixel, which is copied across before the
// comparison. A count of pen-coloured pixels guards against two equally empty images.
struct Breitefigur
{
    const char *name;
    std::function<void(Leinwand &)> zeichnen;
};

const Breitefigur breitefiguren[] = {
    {"langediagonale",
     [](Leinwand &l) {
         l.stiftbreitesetzen(7);
         // Both ends lie far outside the image, yet the line crosses it: y is 50 at x = 0 and
         // reaches 90 near x = 53.
         l.bewegezu(-3000, -2200);
         l.liniezu(5000, 3800);
     }},
    {"linienzug",
     [](Leinwand &l) {
         l.stiftbreitesetzen(6);
         // The repeated {115, 40} puts a segment of length 0 in the middle of the run.
         const QPoint p[] = {{5, 80}, {60, 3}, {61, 70}, {115, 40}, {115, 40}, {30, 30}};
         l.linienzug(p);
     }},
    {"punkt",
     [](Leinwand &l) {
         l.stiftbreitesetzen(9);
         const QPoint p[] = {{40, 40}, {40, 40}};
         l.linienzug(p);
     }},
    {"vieleckleer",
     [](Leinwand &l) {
         l.stiftbreitesetzen(5);
         l.pinselstilsetzen(Pinselstil::leer);
         // The points are in star order, so the edges cross and the wide outline overlaps itself.
         const QPoint p[] = {{60, 2}, {91, 86}, {2, 34}, {118, 34}, {29, 86}};
         l.vieleck(p);
     }},
    {"vieleckgefuellt",
     [](Leinwand &l) {
         l.stiftbreitesetzen(4);
         l.pinselstilsetzen(Pinselstil::kreuz);
         const QPoint p[] = {{60, 2}, {91, 86}, {2, 34}, {118, 34}, {29, 86}};
         l.vieleck(p);
     }},
    {"rechteck",
     [](Leinwand &l) {
         l.stiftbreitesetzen(5);
         l.rechteck(20, 15, 95, 65);
     }},
    {"riesigesrechteck",
     [](Leinwand &l) {
         l.stiftbreitesetzen(8);
         l.pinselstilsetzen(Pinselstil::leer);
         // The left and right sides lie far outside the 120 pixel wide image; only the top and
         // bottom edges, at y = 20 and 60, can show.
         l.rechteck(-50000, 20, 50000, 60);
     }},
    // Thin solid outlines in copy mode go straight onto the image as well.
    {"duennesrechteck",
     [](Leinwand &l) {
         l.stiftbreitesetzen(1);
         l.pinselstilsetzen(Pinselstil::leer);
         l.rechteck(20, 15, 95, 65);
     }},
    {"duennesrechteckueberdasbild",
     [](Leinwand &l) {
         l.stiftbreitesetzen(0);
         l.pinselstilsetzen(Pinselstil::leer);
         l.rechteck(-7, 12, 300, 60);
     }},
    {"duennesgefuelltesrechteck",
     [](Leinwand &l) {
         l.stiftbreitesetzen(1);
         l.pinselfarbesetzen(0xF0F0F0);
         l.rechteck(8, 5, 60, 50);
     }},
    {"innenrahmen",
     [](Leinwand &l) {
         l.stiftbreitesetzen(6);
         l.stiftstilsetzen(Stiftstil::innenrahmen);
         l.rechteck(20, 15, 95, 65);
     }},
    {"ellipse",
     [](Leinwand &l) {
         l.stiftbreitesetzen(4);
         l.ellipse(3, 5, 117, 85);
     }},
    {"riesigerbogen",
     [](Leinwand &l) {
         l.stiftbreitesetzen(11);
         // The box touches y = 30 at x = 0, and the ellipse drops by less than 2 pixels up to x =
         // 119, so the visible piece of this huge arc is nearly flat.
         l.bogen(-4000, 30, 4000, 8000, 8000, 4000, -8000, 4000);
     }},
    {"bogen",
     [](Leinwand &l) {
         l.stiftbreitesetzen(5);
         l.bogen(10, 10, 110, 80, 110, 10, 10, 80);
     }},
    {"kreisausschnitt",
     [](Leinwand &l) {
         l.stiftbreitesetzen(3);
         l.kreisausschnitt(10, 10, 110, 80, 110, 45, 60, 80);
     }},
    {"kreisabschnitt",
     [](Leinwand &l) {
         l.stiftbreitesetzen(6);
         l.pinselstilsetzen(Pinselstil::leer);
         l.kreisabschnitt(10, 10, 110, 80, 110, 10, 10, 80);
     }},
};

// The int indexes breitefiguren; the bool chooses the smaller clip instead of the whole image.
class LeinwandDirekt : public ::testing::TestWithParam<std::tuple<int, bool>>
{
};

TEST_P(LeinwandDirekt, BreiterStiftGibtDieselbenPixelWieDieAbdeckung)
{
    const auto [nummer, mitclip] = GetParam();
    const Breitefigur &figur = breitefiguren[nummer];
    SCOPED_TRACE(figur.name);
    const Pixelrechteck clip = mitclip ? Pixelrechteck{13, 9, 101, 72} : Pixelrechteck{0, 0, 120, 90};
    auto zeichnen = [&](QImage &bild, bool abdeckung) {
        // A background with structure, so a missed or extra pixel shows.
        for (int y = 0; y < bild.height(); ++y)
            for (int x = 0; x < bild.width(); ++x)
                bild.setPixel(x, y, qRgb(x * 2, y * 2, (x ^ y) & 0xFF));
        Leinwandbild l(&bild);
        l.stiftfarbesetzen(0x2040F0);
        l.pinselfarbesetzen(0x30C020);
        Leinwandregion region = Leinwandregion::rechteck(clip.links, clip.oben, clip.rechts, clip.unten);
        if (abdeckung)
            region = Leinwandregion::verknuepfen(
                region, Leinwandregion::rechteck(clip.links, clip.oben, clip.links + 1, clip.oben + 1),
                Regionverknuepfung::differenz);
        l.clipregionsetzen(region);
        figur.zeichnen(l);
    };
    QImage direkt(120, 90, QImage::Format_RGB32), referenz(120, 90, QImage::Format_RGB32);
    zeichnen(direkt, false);
    zeichnen(referenz, true);
    // The corner pixel is outside the reference's clip.
    referenz.setPixel(clip.links, clip.oben, direkt.pixel(clip.links, clip.oben));
    // Counts every differing pixel but names just the first five, so a large mismatch does not
    // flood the output.
    int anders = 0;
    for (int y = 0; y < 90; ++y)
        for (int x = 0; x < 120; ++x)
            if (direkt.pixel(x, y) != referenz.pixel(x, y) && ++anders <= 5)
                ADD_FAILURE() << "pixel " << x << "," << y;
    EXPECT_EQ(anders, 0);
    // The figure left a mark, and no painter stays open on the image.
    int gezeichnet = 0;
    // The pen colour 0x2040F0 holds red in its low byte, so it appears as 0xF04020 in the image.
    // The background cannot add to the count: its red is at most 2 * 119 = 238, below 0xF0 = 240.
    for (int y = 0; y < 90; ++y)
        for (int x = 0; x < 120; ++x)
            gezeichnet += (direkt.pixel(x, y) & 0xFFFFFF) == 0xF04020;
    EXPECT_GT(gezeichnet, 20);
    EXPECT_FALSE(direkt.paintingActive());
}

// Sixteen figures with two clips each give 32 cases; a new table entry joins by itself through
// std::size.
INSTANTIATE_TEST_SUITE_P(Figuren, LeinwandDirekt,
                         ::testing::Combine(::testing::Range(0, int(std::size(breitefiguren))), ::testing::Bool()));

} // namespace
