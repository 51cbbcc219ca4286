// The PDF writer layer: pages of their own sizes and resolutions, pictures
// placed losslessly, vector lines on the page canvas, and a file that is only
// replaced when the whole document was written.
#include <gtest/gtest.h>

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <poppler-qt6.h>

#include "platform/leinwand.h"
#include "platform/pdfschreiber.h"

namespace pdfschreibertest {

constexpr double mmjepunkt = 25.4 / 72.0;

// A picture of w x h pixels: white with a red block in its top-left quarter
// and a blue column three pixels wide round x = w / 2.
QImage musterbild(int w, int h)
{
    QImage bild(w, h, QImage::Format_RGB32);
    bild.fill(Qt::white);
    for (int y = 0; y < h / 2; ++y)
        for (int x = 0; x < w / 2; ++x)
            bild.setPixel(x, y, qRgb(255, 0, 0));
    for (int y = 0; y < h; ++y)
        for (int x = w / 2 - 1; x <= w / 2 + 1; ++x)
            bild.setPixel(x, y, qRgb(0, 0, 255));
    return bild;
}

TEST(Pdfschreiber, SeitenGroessenBilderUndLinienKommenZurueck)
{
    QTemporaryDir ordner;
    Pdfschreiber schreiber;
    schreiber.dateiname = ordner.filePath(QStringLiteral("probe.pdf"));
    schreiber.dokumentbeginnen();
    // Page 1: 100 x 50 mm at 100 dpi; page 2: 50 x 80 mm at 300 dpi.
    const int w1 = 394, h1 = 197; // round(100 / 25.4 * 100), round(50 / 25.4 * 100)
    ASSERT_TRUE(schreiber.seitebeginnen(w1, h1, 100, 100));
    const QImage bild = musterbild(w1, h1);
    EXPECT_FALSE(schreiber.bildzeichnen(0, 0, w1 + 1, h1, bild)) << "a size other than the picture's is refused";
    ASSERT_TRUE(schreiber.bildzeichnen(0, 0, w1, h1, bild));
    Leinwand *l = schreiber.seitenleinwand();
    ASSERT_NE(l, nullptr);
    l->stiftfarbesetzen(0);
    l->stiftbreitesetzen(2);
    l->bewegezu(0, h1 - 20);
    l->liniezu(w1, h1 - 20);
    schreiber.seitebeenden();
    ASSERT_TRUE(schreiber.seitebeginnen(591, 945, 300, 300));
    ASSERT_TRUE(schreiber.bildzeichnen(0, 0, 591, 945, musterbild(591, 945)));
    schreiber.seitebeenden();
    QString fehler;
    ASSERT_TRUE(schreiber.dokumentbeenden(fehler)) << fehler.toStdString();
    EXPECT_FALSE(schreiber.dokumentoffen());

    {
        // Pictures go in deflated, never as JPEG.
        QFile datei(schreiber.dateiname);
        ASSERT_TRUE(datei.open(QIODevice::ReadOnly));
        const QByteArray inhalt = datei.readAll();
        EXPECT_TRUE(inhalt.contains("/FlateDecode"));
        EXPECT_FALSE(inhalt.contains("/DCTDecode"));
    }
    auto dokument = Poppler::Document::load(schreiber.dateiname);
    ASSERT_TRUE(dokument);
    ASSERT_EQ(dokument->numPages(), 2);
    struct Soll { double b, h; } soll[] = {{w1 * 25.4 / 100, h1 * 25.4 / 100}, {591 * 25.4 / 300, 945 * 25.4 / 300}};
    for (int i = 0; i < 2; ++i) {
        const QSizeF punkte = dokument->page(i)->pageSizeF();
        EXPECT_NEAR(punkte.width() * mmjepunkt, soll[i].b, 0.5) << "page " << i + 1;
        EXPECT_NEAR(punkte.height() * mmjepunkt, soll[i].h, 0.5) << "page " << i + 1;
    }

    // Page 1 rendered at its own 100 dpi: the picture pixel for pixel where
    // it is uniform (lossless: exact colours), the line black.
    const QImage seite = dokument->page(0)->renderToImage(100, 100).convertToFormat(QImage::Format_RGB32);
    ASSERT_GE(seite.width(), w1 - 1);
    EXPECT_EQ(seite.pixel(w1 / 4, h1 / 4), qRgb(255, 0, 0));
    EXPECT_EQ(seite.pixel(3 * w1 / 4, h1 / 4), qRgb(255, 255, 255));
    EXPECT_EQ(seite.pixel(w1 / 2, h1 / 4 + 30), qRgb(0, 0, 255));
    EXPECT_LT(qGray(seite.pixel(3 * w1 / 4, h1 - 20)), 64) << "the vector line";
}

// Pictures are stored in the least their colours need, and come back pixel
// for pixel: up to 256 colours as indices of 1, 2, 4 or 8 bits (rows of any
// width, so the last byte of a row is partly filled), more as 8-bit RGB; the
// band format RGB888 and the 32-bit formats alike; transparent pixels show
// the paper. Each picture is judged by poppler's QPainter backend at the
// page's own resolution, which draws a picture pixel onto a page pixel.
TEST(Pdfschreiber, BilderBrauchenWasIhreFarbenBrauchenUndKommenGenauZurueck)
{
    struct Fall
    {
        const char *name;
        int breite, hoehe, farben;
        QImage::Format format;
        bool durchsichtig;
        const char *farbraum; // what the image's dictionary says
        int bits;
    };
    const Fall faelle[] = {
        {"zwei Farben", 37, 11, 2, QImage::Format_RGB888, false, "/Indexed", 1},
        {"vier Farben", 61, 9, 4, QImage::Format_RGB888, false, "/Indexed", 2},
        {"sechzehn Farben", 13, 15, 16, QImage::Format_RGB32, false, "/Indexed", 4},
        {"siebzehn Farben", 40, 7, 17, QImage::Format_RGB888, false, "/Indexed", 8},
        {"256 Farben", 70, 40, 256, QImage::Format_RGB32, false, "/Indexed", 8},
        {"viele Farben", 50, 30, 1500, QImage::Format_RGB888, false, "/DeviceRGB", 8},
        {"viele Farben 32 Bit", 31, 40, 1500, QImage::Format_RGB32, false, "/DeviceRGB", 8},
        {"durchsichtig", 29, 17, 5, QImage::Format_ARGB32, true, "/Indexed", 4},
        {"Graustufen", 23, 5, 3, QImage::Format_Grayscale8, false, "/Indexed", 2},
    };
    for (const Fall &f : faelle) {
        SCOPED_TRACE(f.name);
        // Runs of three pixels through the colours of the case, the first
        // of them white (the paper), every colour at least once.
        QImage bild(f.breite, f.hoehe, f.format);
        uint32_t z = 99;
        for (int y = 0; y < f.hoehe; ++y)
            for (int x = 0; x < f.breite; ++x) {
                z = z * 1664525u + 1013904223u;
                const int k = (y * f.breite + x) / 3 % f.farben;
                QRgb farbe = k == 0 ? qRgb(255, 255, 255) : qRgb(k * 7 % 256, k * 13 % 256, k / 7 % 256);
                if (f.durchsichtig && (z >> 24) % 3 == 0)
                    farbe = qRgba(10, 20, 30, 0);
                bild.setPixel(x, y, farbe);
            }
        QTemporaryDir ordner;
        Pdfschreiber schreiber;
        schreiber.dateiname = ordner.filePath(QStringLiteral("bild.pdf"));
        schreiber.dokumentbeginnen();
        ASSERT_TRUE(schreiber.seitebeginnen(f.breite + 4, f.hoehe + 3, 72, 72));
        ASSERT_TRUE(schreiber.bildzeichnen(2, 1, f.breite, f.hoehe, bild));
        schreiber.seitebeenden();
        QString fehler;
        ASSERT_TRUE(schreiber.dokumentbeenden(fehler)) << fehler.toStdString();

        QFile datei(schreiber.dateiname);
        ASSERT_TRUE(datei.open(QIODevice::ReadOnly));
        const QString inhalt = QString::fromLatin1(datei.readAll());
        const QRegularExpressionMatch bildkopf =
            QRegularExpression(QStringLiteral("/Subtype /Image .*?/ColorSpace (\\[/Indexed|/DeviceRGB).*?"
                                              "/BitsPerComponent (\\d+)"))
                .match(inhalt);
        ASSERT_TRUE(bildkopf.hasMatch()) << inhalt.left(600).toStdString();
        EXPECT_EQ(bildkopf.captured(1).remove(QLatin1Char('[')), QString::fromLatin1(f.farbraum));
        EXPECT_EQ(bildkopf.captured(2).toInt(), f.bits);
        EXPECT_EQ(inhalt.contains(QStringLiteral("/SMask")), f.durchsichtig);
        EXPECT_FALSE(inhalt.contains(QStringLiteral("/DCTDecode")));

        auto dokument = Poppler::Document::load(schreiber.dateiname);
        ASSERT_TRUE(dokument);
        dokument->setRenderBackend(Poppler::Document::QPainterBackend);
        const QImage seite = dokument->page(0)->renderToImage(72, 72).convertToFormat(QImage::Format_RGB32);
        ASSERT_GE(seite.width(), f.breite + 2);
        ASSERT_GE(seite.height(), f.hoehe + 1);
        int anders = 0;
        for (int y = 0; y < f.hoehe; ++y)
            for (int x = 0; x < f.breite; ++x) {
                const QRgb soll = qAlpha(bild.pixel(x, y)) == 0 ? qRgb(255, 255, 255) : bild.pixel(x, y) | 0xFF000000u;
                anders += seite.pixel(x + 2, y + 1) != soll;
            }
        EXPECT_EQ(anders, 0);
    }
}

// A picture comes in at once: the caller may change or free its memory
// right after placing it, and the page shows what it held then.
TEST(Pdfschreiber, BildWirdBeimZeichnenGeschrieben)
{
    QTemporaryDir ordner;
    Pdfschreiber schreiber;
    schreiber.dateiname = ordner.filePath(QStringLiteral("band.pdf"));
    schreiber.dokumentbeginnen();
    ASSERT_TRUE(schreiber.seitebeginnen(20, 20, 72, 72));
    QImage band(20, 10, QImage::Format_RGB888);
    band.fill(qRgb(200, 0, 0));
    ASSERT_TRUE(schreiber.bildzeichnen(0, 0, 20, 10, band));
    band.fill(qRgb(0, 0, 200)); // the same memory, the next band
    ASSERT_TRUE(schreiber.bildzeichnen(0, 10, 20, 10, band));
    schreiber.seitebeenden();
    QString fehler;
    ASSERT_TRUE(schreiber.dokumentbeenden(fehler));
    auto dokument = Poppler::Document::load(schreiber.dateiname);
    ASSERT_TRUE(dokument);
    dokument->setRenderBackend(Poppler::Document::QPainterBackend);
    const QImage seite = dokument->page(0)->renderToImage(72, 72).convertToFormat(QImage::Format_RGB32);
    EXPECT_EQ(seite.pixel(5, 5), qRgb(200, 0, 0));
    EXPECT_EQ(seite.pixel(5, 15), qRgb(0, 0, 200));
}

TEST(Pdfschreiber, OhneSeiteOderDokumentWirdNichtsGezeichnet)
{
    Pdfschreiber schreiber;
    EXPECT_FALSE(schreiber.seitebeginnen(10, 10, 100, 100));
    schreiber.dokumentbeginnen();
    EXPECT_FALSE(schreiber.bildzeichnen(0, 0, 1, 1, QImage(1, 1, QImage::Format_RGB32)));
    EXPECT_EQ(schreiber.seitenleinwand(), nullptr);
    EXPECT_FALSE(schreiber.seitebeginnen(0, 10, 100, 100));
}

// Writing fails: the message is German and the previous file stays whole.
TEST(Pdfschreiber, FehlgeschlagenesSchreibenLaesstAlteDateiStehen)
{
    QTemporaryDir ordner;
    // A folder standing where the file should be cannot be replaced.
    const QString ordnerziel = ordner.filePath(QStringLiteral("ordner.pdf"));
    ASSERT_TRUE(QDir().mkdir(ordnerziel));
    // A path below a file cannot be created.
    const QString alt = ordner.filePath(QStringLiteral("alt.pdf"));
    {
        QFile f(alt);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write("bisher");
    }
    for (const QString &ziel : {ordnerziel, alt + QStringLiteral("/neu.pdf")}) {
        Pdfschreiber schreiber;
        schreiber.dateiname = ziel;
        schreiber.dokumentbeginnen();
        ASSERT_TRUE(schreiber.seitebeginnen(20, 20, 72, 72));
        schreiber.seitebeenden();
        QString fehler;
        EXPECT_FALSE(schreiber.dokumentbeenden(fehler)) << ziel.toStdString();
        EXPECT_TRUE(fehler.contains(QStringLiteral("kann nicht geschrieben werden")) ||
                    fehler.contains(QStringLiteral("nicht vollständig geschrieben")))
            << fehler.toStdString();
        EXPECT_FALSE(schreiber.dokumentoffen());
    }
    EXPECT_TRUE(QFileInfo(ordnerziel).isDir());
    QFile f(alt);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    EXPECT_EQ(f.readAll(), QByteArray("bisher"));
    EXPECT_EQ(QDir(ordner.path()).entryList(QDir::Files).size(), 1) << "no temporary file left behind";
}

} // namespace pdfschreibertest
