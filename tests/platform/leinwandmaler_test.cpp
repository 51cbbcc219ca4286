// The QPainter canvas for printer, PDF and SVG: the same calls as on the
// image canvas; mix modes have no pixels to mix and draw as copy.
#include <gtest/gtest.h>

#include <QFile>
#include <QImage>
#include <QPainter>
#include <QPdfWriter>
#include <QTemporaryDir>

#include "platform/leinwandmaler.h"

namespace {

// Runs the painter canvas over an image and over a PDF page. On the image, results are judged by
// counting pixels that are not white, with the alpha byte masked off, or by checking the pixels
// beyond the clip. The QPainter belongs to the test and lives in an inner block, so that painting
// has ended before the final look at the image or file.
int nichtweiss(const QImage &bild)
{
    int n = 0;
    for (int y = 0; y < bild.height(); ++y)
        for (int x = 0; x < bild.width(); ++x)
            n += (bild.pixel(x, y) & 0xFFFFFF) != 0xFFFFFF ? 1 : 0;
    return n;
}

TEST(Leinwandmaler, XorWirdZuKopierenNichtsZeichnetNichts)
{
    QImage bild(30, 30, QImage::Format_RGB32);
    bild.fill(Qt::white);
    {
        QPainter maler(&bild);
        Leinwandmaler l(&maler, bild.size());
        EXPECT_EQ(l.groesse(), QSize(30, 30));
        EXPECT_EQ(l.bild(), nullptr);
        l.stiftmodussetzen(Stiftmodus::nichts);
        l.bewegezu(0, 5);
        l.liniezu(20, 5);
        EXPECT_EQ(nichtweiss(bild), 0);
        l.stiftmodussetzen(Stiftmodus::xoder);
        l.stiftfarbesetzen(0xFFFFFF);
        l.bewegezu(0, 5);
        l.liniezu(20, 5);
        l.bewegezu(0, 5);
        l.liniezu(20, 5);
        // Pixels cannot be read back through this canvas, even with an image underneath; the
        // result has its top byte set, unlike a 24-bit colour.
        EXPECT_EQ(l.pixellesen(5, 5), 0xFFFFFFFFu);
    }
    // Drawn twice in copy mode with white on white: nothing visible, nothing lost.
    EXPECT_EQ(nichtweiss(bild), 0);
}

TEST(Leinwandmaler, FigurenUndClip)
{
    QImage bild(30, 30, QImage::Format_RGB32);
    bild.fill(Qt::white);
    {
        QPainter maler(&bild);
        Leinwandmaler l(&maler, bild.size());
        l.clipregionsetzen(Leinwandregion::rechteck(0, 0, 15, 30));
        l.pinselfarbesetzen(0x0000FF);
        // Both figures reach to x = 28, well past the clip's exclusive right edge at 15.
        l.rechteck(2, 2, 28, 12);
        l.ellipse(2, 14, 28, 28);
    }
    // The clipped rectangle alone spans 13 columns and 10 rows, which is 130 pixels.
    EXPECT_GT(nichtweiss(bild), 100);
    for (int y = 0; y < 30; ++y)
        for (int x = 15; x < 30; ++x)
            EXPECT_EQ(bild.pixel(x, y) & 0xFFFFFF, 0xFFFFFFu) << x << "," << y;
}

TEST(Leinwandmaler, PdfSeite)
{
    QTemporaryDir ordner;
    const QString datei = ordner.filePath(QStringLiteral("seite.pdf"));
    {
        QPdfWriter pdf(datei);
        QPainter maler(&pdf);
        Leinwandmaler l(&maler, QSize(pdf.width(), pdf.height()));
        EXPECT_GT(l.breite(), 0);
        Leinwandschrift s;
        s.name = QStringLiteral("Arial");
        s.hoehe = -40;
        l.schriftsetzen(s);
        l.textausgeben(100, 100, QStringLiteral("Grundriß"));
        l.bewegezu(100, 200);
        l.liniezu(2000, 200);
        QImage punkt(2, 2, QImage::Format_RGB32);
        punkt.fill(Qt::red);
        l.bildstrecken(Pixelrechteck{100, 300, 500, 700}, punkt);
    }
    // The end of the block destroys maler first and then pdf, which completes the file before it
    // is read here.
    QFile f(datei);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    EXPECT_TRUE(f.read(5).startsWith("%PDF"));
    EXPECT_GT(f.size(), 500);
}

} // namespace
