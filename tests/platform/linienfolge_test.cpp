// A run of lines handed to the image canvas in one call (linienfolge) gives
// the pixels that liniezu for each point gives, whatever the pen, mode,
// clip and pixel format; the recording canvas keeps it as those liniezu
// calls. The points hold repeats (lines of length 0), turns and lines that
// leave the image.
#include <gtest/gtest.h>

#include <QImage>
#include <string>
#include <vector>

#include "gemeinsam/vergleichsbild.h"
#include "platform/leinwand.h"
#include "platform/leinwandaufzeichnung.h"
#include "platform/leinwandbild.h"

namespace linienfolge_test {
namespace {

struct Stiftfall
{
    const char *name;
    int32_t breite;
    Stiftstil stil;
    Stiftmodus modus;
    bool maske; // a clip of two rectangles (a mask) instead of one
    QImage::Format format;
};

const Stiftfall stiftfaelle[] = {
    {"duenn kopieren", 1, Stiftstil::durchgezogen, Stiftmodus::kopieren, false, QImage::Format_RGB32},
    {"duenn xoder", 1, Stiftstil::durchgezogen, Stiftmodus::xoder, false, QImage::Format_RGB32},
    {"duenn nicht mit Maske", 0, Stiftstil::durchgezogen, Stiftmodus::nicht, true, QImage::Format_RGB32},
    {"duenn gestrichelt", 1, Stiftstil::strichpunkt, Stiftmodus::kopieren, false, QImage::Format_RGB32},
    {"duenn 24 Bit", 1, Stiftstil::durchgezogen, Stiftmodus::kopieren, false, QImage::Format_BGR888},
    {"breit kopieren", 5, Stiftstil::durchgezogen, Stiftmodus::kopieren, false, QImage::Format_RGB32},
    {"breit gerade Breite", 4, Stiftstil::durchgezogen, Stiftmodus::kopieren, false, QImage::Format_ARGB32},
    {"breit xoder", 6, Stiftstil::durchgezogen, Stiftmodus::xoder, false, QImage::Format_RGB32},
    {"breit mit Maske", 3, Stiftstil::durchgezogen, Stiftmodus::kopieren, true, QImage::Format_RGB32},
    {"breit 24 Bit", 7, Stiftstil::durchgezogen, Stiftmodus::kopieren, false, QImage::Format_RGB888},
};

// A walk of short steps round a circle that reaches out of the image, with
// repeated points and a long jump.
std::vector<QPoint> punktfolge()
{
    std::vector<QPoint> p;
    for (int k = 0; k <= 80; ++k) {
        const double t = k * 0.09;
        p.emplace_back(int(std::lround(70 + 75 * std::cos(t))), int(std::lround(50 + 45 * std::sin(t))));
        if (k % 13 == 0)
            p.push_back(p.back());
    }
    p.emplace_back(-40, 200);
    p.emplace_back(5, 5);
    return p;
}

class Linienfolge : public ::testing::TestWithParam<int>
{
protected:
    static void vorbereiten(Leinwand &l, const Stiftfall &f)
    {
        l.stiftsetzen(Stift{0x2040F0, f.breite, f.stil, f.modus});
        l.hintergrundfarbesetzen(0x10E0E0);
        l.hintergrundmodussetzen(Hintergrundmodus::deckend);
        if (f.maske)
            l.clipregionsetzen(Leinwandregion::verknuepfen(Leinwandregion::rechteck(3, 4, 70, 80),
                                                           Leinwandregion::rechteck(60, 30, 130, 95),
                                                           Regionverknuepfung::oder));
        l.bewegezu(70, 50);
    }
    static QImage bild(const Stiftfall &f)
    {
        QImage b(140, 100, f.format);
        for (int y = 0; y < b.height(); ++y)
            for (int x = 0; x < b.width(); ++x)
                b.setPixel(x, y, qRgb(x * 2, y * 2, (x ^ y) & 0xFF));
        return b;
    }
};

TEST_P(Linienfolge, GibtDiePixelDerEinzelnenLinien)
{
    const Stiftfall &f = stiftfaelle[GetParam()];
    SCOPED_TRACE(f.name);
    const std::vector<QPoint> punkte = punktfolge();
    QImage einzeln = bild(f), folge = bild(f);
    {
        Leinwandbild l(&einzeln);
        vorbereiten(l, f);
        for (const QPoint &p : punkte)
            l.liniezu(p.x(), p.y());
        EXPECT_EQ(l.position(), punkte.back());
    }
    {
        Leinwandbild l(&folge);
        vorbereiten(l, f);
        // In two pieces: the second goes on from where the first ended.
        const size_t mitte = punkte.size() / 2;
        l.linienfolge(std::span<const QPoint>(punkte.data(), mitte));
        EXPECT_EQ(l.position(), punkte[mitte - 1]);
        l.linienfolge(std::span<const QPoint>(punkte.data() + mitte, punkte.size() - mitte));
        EXPECT_EQ(l.position(), punkte.back());
    }
    pixelgleichpruefen(einzeln, folge);
    EXPECT_NE(folge, bild(f)); // something was drawn
    EXPECT_FALSE(folge.paintingActive());
}

INSTANTIATE_TEST_SUITE_P(Stifte, Linienfolge, ::testing::Range(0, int(std::size(stiftfaelle))));

// Short lines in a wide pen are drawn from a stamp of their stroke, made once
// per offset, width and range of coordinates; the stamp must hold the pixels
// the painter gives the line wherever it is used again: every offset up to 7
// pixels, widths 2 to 9, lines scattered over the whole image and across its
// edges, with and without a clip rectangle. Each line has its own colour, so
// a pixel too many or too few shows even where strokes meet.
TEST(LinienfolgeStempel, GibtDiePixelDesMalersUeberall)
{
    for (int breite = 2; breite <= 9; ++breite) {
        for (bool clip : {false, true}) {
            SCOPED_TRACE("Breite " + std::to_string(breite) + (clip ? " mit Clip" : ""));
            auto zeichnen = [&](QImage &bild, bool folge) {
                bild.fill(0xFF808080u);
                Leinwandbild l(&bild);
                l.stiftbreitesetzen(breite);
                if (clip)
                    l.clipregionsetzen(Leinwandregion::rechteck(350, 230, 1640, 920));
                uint32_t z = 4711u + uint32_t(breite);
                auto zufall = [&z](uint32_t bereich) {
                    z = z * 1664525u + 1013904223u;
                    return int((z >> 8) % bereich);
                };
                for (int k = 0; k < 1500; ++k) {
                    l.stiftfarbesetzen(uint32_t(k * 0x0B1D27 + 0x102030) & 0xFFFFFFu);
                    const QPoint a(zufall(1990) - 35, zufall(1150) - 35);
                    const QPoint b = a + QPoint(zufall(15) - 7, zufall(15) - 7);
                    l.bewegezu(a.x(), a.y());
                    if (folge)
                        l.linienfolge(std::span<const QPoint>(&b, 1));
                    else
                        l.liniezu(b.x(), b.y());
                }
            };
            QImage einzeln(1920, 1080, QImage::Format_RGB32), folge(1920, 1080, QImage::Format_RGB32);
            zeichnen(einzeln, false);
            zeichnen(folge, true);
            pixelgleichpruefen(einzeln, folge);
        }
    }
}

TEST(LinienfolgeAufzeichnung, WirdAlsEinzelneLinienAufgezeichnet)
{
    Leinwandaufzeichnung l;
    l.bewegezu(1, 2);
    const QPoint p[] = {{5, 6}, {5, 6}, {9, 1}};
    l.linienfolge(p);
    l.linienfolge({}); // nothing
    ASSERT_EQ(l.anzahl(Aufrufart::liniezu), 3);
    EXPECT_EQ(l.alle(Aufrufart::liniezu)[0]->punkte, (std::vector<QPoint>{{1, 2}, {5, 6}}));
    EXPECT_EQ(l.alle(Aufrufart::liniezu)[1]->punkte, (std::vector<QPoint>{{5, 6}, {5, 6}}));
    EXPECT_EQ(l.alle(Aufrufart::liniezu)[2]->punkte, (std::vector<QPoint>{{5, 6}, {9, 1}}));
    EXPECT_EQ(l.position(), QPoint(9, 1));
}

} // namespace
} // namespace linienfolge_test
