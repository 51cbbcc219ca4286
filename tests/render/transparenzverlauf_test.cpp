// Transparent gradients: the weight t/256 of the gradient's colour, white
// bands that count as uncovered, boxes outside the output, the bottom row and
// right column left out on images, canvases reached pixel by pixel or not at
// all, and the renderer's scratch picture.
#include <gtest/gtest.h>

#include <QImage>

#include "kernel/speicher/objektspeicher.h"
#include "malerleinwand.h"
#include "platform/leinwandaufzeichnung.h"
#include "platform/leinwandbild.h"
#include "render/bildaufbau.h"
#include "render/transparenzverlauf.h"
#include "render/verlaufmaler.h"

namespace transparenzverlauf_test {

class TransparenzTest : public Malertest
{
protected:
    QImage ziel{100, 60, QImage::Format_RGB32};

    // A linear gradient in one colour over the parallelogram P1 P2 P3.
    void malen(Leinwand &l, QPointF p1, QPointF p2, QPointF p3, uint32_t farbe, uint8_t t)
    {
        const QPointF p[] = {p1, p2, p3};
        for (int i = 0; i < 3; ++i) {
            speicher.punktex[i + 1] = p[i].x();
            speicher.punktey[i + 1] = p[i].y();
        }
        transparenzverlaufzeichnen(l, 1, 3, 0, farbe, farbe, t);
    }
    void malen(Leinwand &l, uint32_t farbe, uint8_t t)
    {
        malen(l, {10, 10}, {60, 10}, {60, 40}, farbe, t);
    }
};

TEST_F(TransparenzTest, FarbeWirdMitGewichtDurch256Gemischt)
{
    struct Fall
    {
        uint32_t farbe;
        QRgb hintergrund;
        uint8_t t;
        QRgb erwartet;
    } faelle[] = {
        {0x0000C8, qRgb(255, 255, 255), 128, qRgb(227, 127, 127)},
        {0x0000C8, qRgb(255, 255, 255), 255, qRgb(199, 0, 0)},
        {0x0000C8, qRgb(255, 255, 255), 1, qRgb(254, 253, 253)},
        {0x0000C8, qRgb(0, 0, 0), 128, qRgb(100, 0, 0)},
        {0x204080, qRgb(10, 20, 30), 64, qRgb(39, 31, 30)},
    };
    for (const auto &f : faelle) {
        ziel.fill(f.hintergrund);
        Leinwandbild l(&ziel);
        malen(l, f.farbe, f.t);
        EXPECT_EQ(ziel.pixel(30, 20), f.erwartet) << int(f.t);
        EXPECT_EQ(ziel.pixel(80, 50), f.hintergrund) << int(f.t);
    }
}

TEST_F(TransparenzTest, WeissesBandGiltAlsNichtGemalt)
{
    ziel.fill(qRgb(10, 20, 30));
    Leinwandbild l(&ziel);
    malen(l, 0xFFFFFF, 200);
    for (int y = 0; y < ziel.height(); ++y)
        for (int x = 0; x < ziel.width(); ++x)
            ASSERT_EQ(ziel.pixel(x, y), qRgb(10, 20, 30)) << x << "," << y;
}

TEST_F(TransparenzTest, VerlaufLinksOderOberhalbDerAusgabeAendertNichts)
{
    struct Fall
    {
        const char *name;
        QPointF p1, p2, p3;
    } faelle[] = {
        {"links", {-60, 10}, {-10, 10}, {-10, 40}},
        {"oberhalb", {10, -60}, {60, -60}, {60, -5}},
        {"auf der Kante", {-20, -20}, {0, -20}, {0, 0}},
    };
    for (const auto &f : faelle) {
        ziel.fill(Qt::white);
        const QImage vorher = ziel.copy();
        Leinwandbild l(&ziel);
        malen(l, f.p1, f.p2, f.p3, 0x0000C8, 128);
        EXPECT_EQ(ziel, vorher) << f.name;
    }
}

TEST_F(TransparenzTest, LetzteZeileUndSpalteDerBoxNurOhneZeilenzugriff)
{
    // The gradient covers the whole output; its box ends at the last row and column.
    ziel.fill(Qt::white);
    QImage pixelziel = ziel.copy();
    Leinwandbild l(&ziel);
    malen(l, {-20, -20}, {200, -20}, {200, 200}, 0x0000C8, 128);
    EXPECT_EQ(ziel.pixel(0, 0), qRgb(227, 127, 127));
    EXPECT_EQ(ziel.pixel(98, 58), qRgb(227, 127, 127));
    EXPECT_EQ(ziel.pixel(99, 30), qRgb(255, 255, 255));
    EXPECT_EQ(ziel.pixel(30, 59), qRgb(255, 255, 255));

    // Pixel by pixel the whole scratch picture is mixed.
    Pixelleinwand p(&pixelziel);
    malen(p, {-20, -20}, {200, -20}, {200, 200}, 0x0000C8, 128);
    EXPECT_EQ(pixelziel.pixel(0, 0), qRgb(227, 127, 127));
    EXPECT_EQ(pixelziel.pixel(99, 30), qRgb(227, 127, 127));
    EXPECT_EQ(pixelziel.pixel(30, 59), qRgb(227, 127, 127));
}

TEST_F(TransparenzTest, OhnePixelWirdNichtsGeschrieben)
{
    Leinwandaufzeichnung l(QSize(100, 60));
    malen(l, 0x0000C8, 128);
    EXPECT_GT(l.anzahl(Aufrufart::pixellesen), 0);
    EXPECT_EQ(l.anzahl(Aufrufart::pixelsetzen), 0);
    // The bands went onto the scratch picture, not onto the canvas.
    EXPECT_EQ(l.anzahl(Aufrufart::vieleck), 0);
}

TEST_F(TransparenzTest, HilfsbildDesBildaufbausWirdBenutzt)
{
    bildaufbau.transparenzbild = QImage(100, 60, QImage::Format_BGR888);
    bildaufbau.transparenzbild.fill(Qt::black);
    ziel.fill(Qt::white);
    Leinwandbild l(&ziel);
    malen(l, 0x0000C8, 128);
    EXPECT_EQ(ziel.pixel(30, 20), qRgb(227, 127, 127));
    // Cleared to white in the rows it mixes, the gradient painted on it.
    EXPECT_EQ(bildaufbau.transparenzbild.pixel(5, 20), qRgb(255, 255, 255));
    EXPECT_EQ(bildaufbau.transparenzbild.pixel(30, 20), qRgb(200, 0, 0));
}

} // namespace transparenzverlauf_test
