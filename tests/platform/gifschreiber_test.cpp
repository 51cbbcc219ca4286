// The GIF writer: pictures of at most 256 colours come back exactly through
// Qt's GIF reader; richer ones are reduced to 256 colours close to the
// original; an empty picture writes nothing.
#include <gtest/gtest.h>

#include <QBuffer>
#include <QByteArray>
#include <QColor>
#include <QImage>
#include <QImageReader>
#include <QPainter>
#include <cstdlib>

#include "platform/gifschreiber.h"

namespace {

QImage gifzuruecklesen(const QByteArray &daten)
{
    QBuffer puffer;
    puffer.setData(daten);
    puffer.open(QIODevice::ReadOnly);
    QImageReader leser(&puffer, "gif");
    return leser.read().convertToFormat(QImage::Format_RGB32);
}

int groessteabweichung(const QImage &a, const QImage &b)
{
    int groesste = 0;
    for (int y = 0; y < a.height(); ++y)
        for (int x = 0; x < a.width(); ++x) {
            const QRgb p = a.pixel(x, y), q = b.pixel(x, y);
            groesste = std::max({groesste, std::abs(qRed(p) - qRed(q)), std::abs(qGreen(p) - qGreen(q)),
                                 std::abs(qBlue(p) - qBlue(q))});
        }
    return groesste;
}

// A small drawing: white ground, a black frame, a red line, a blue disc.
QImage strichbild()
{
    QImage bild(37, 23, QImage::Format_RGB32);
    bild.fill(Qt::white);
    QPainter p(&bild);
    p.setPen(Qt::black);
    p.drawRect(1, 1, 34, 20);
    p.setPen(QColor(255, 0, 0));
    p.drawLine(3, 18, 30, 4);
    p.setBrush(QColor(0, 0, 255));
    p.setPen(Qt::NoPen);
    p.drawEllipse(20, 8, 9, 9);
    return bild;
}

// Every colour once: a smooth ramp over red and green with blue stripes.
QImage verlaufsbild()
{
    QImage bild(128, 96, QImage::Format_RGB32);
    for (int y = 0; y < bild.height(); ++y)
        for (int x = 0; x < bild.width(); ++x)
            bild.setPixel(x, y, qRgb(x * 2, y * 255 / 95, (x / 16) % 2 ? 200 : 40));
    return bild;
}

} // namespace

TEST(Gifschreiber, WenigeFarbenKommenGenauZurueck)
{
    for (const QImage &bild : {strichbild(), QImage(1, 1, QImage::Format_RGB32)}) {
        QImage quelle = bild;
        if (quelle.width() == 1)
            quelle.fill(qRgb(12, 34, 56)); // a single colour still needs a table of two
        const QByteArray daten = gifkodieren(quelle);
        ASSERT_TRUE(daten.startsWith("GIF89a"));
        const QImage zurueck = gifzuruecklesen(daten);
        ASSERT_EQ(zurueck.size(), quelle.size());
        EXPECT_EQ(groessteabweichung(zurueck, quelle), 0);
    }
}

TEST(Gifschreiber, VieleFarbenWerdenAuf256Vermindert)
{
    const QImage bild = verlaufsbild();
    const std::vector<QRgb> palette = gifpalette(bild);
    EXPECT_LE(palette.size(), 256u);
    EXPECT_GT(palette.size(), 64u);
    const QImage zurueck = gifzuruecklesen(gifkodieren(bild));
    ASSERT_EQ(zurueck.size(), bild.size());
    // The ramp's steps are 2 and 2.7 per pixel; a median cut to 256 boxes
    // keeps every pixel within a few steps.
    EXPECT_LE(groessteabweichung(zurueck, bild), 24);
}

TEST(Gifschreiber, LeeresBildErgibtNichts)
{
    EXPECT_TRUE(gifkodieren(QImage()).isEmpty());
}
