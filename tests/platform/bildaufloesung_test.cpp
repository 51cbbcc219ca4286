// The resolution picture files state in their own headers: stated ones are
// read from PNG, JPEG, BMP and TIFF, files that state none (or only an aspect
// ratio) give 0, although Qt's reader gives them its default resolution, and
// cut or hostile headers give 0 without reading past the bytes.
#include <QBuffer>
#include <QImage>
#include <QImageReader>
#include <cmath>
#include <gtest/gtest.h>
#include <limits>

#include "gemeinsam/bildbau.h"
#include "platform/bildaufloesung.h"

namespace bildaufloesungtest {

QByteArray qtbild(const char *format, int promter)
{
    const QByteArray daten = bildbau::qtbild(format, 40, 20, promter);
    EXPECT_FALSE(daten.isEmpty()) << format;
    return daten;
}

// A TIFF header with its first directory: XResolution as a rational and,
// when not 0, ResolutionUnit.
QByteArray tiff(bool gross, uint32_t zaehler, uint32_t nenner, uint16_t einheit)
{
    QByteArray b;
    auto u16 = [&](uint32_t v) {
        b += gross ? char(v >> 8) : char(v & 0xFF);
        b += gross ? char(v & 0xFF) : char(v >> 8);
    };
    auto u32 = [&](uint32_t v) {
        if (gross) {
            u16(v >> 16);
            u16(v & 0xFFFF);
        } else {
            u16(v & 0xFFFF);
            u16(v >> 16);
        }
    };
    b += gross ? "MM" : "II";
    u16(42);
    u32(8);
    const uint16_t eintraege = einheit ? 2 : 1;
    u16(eintraege);
    const uint32_t bruch = 8 + 2 + 12 * eintraege + 4;
    u16(282);
    u16(5);
    u32(1);
    u32(bruch);
    if (einheit) {
        u16(296);
        u16(3);
        u32(1);
        u16(einheit);
        u16(0);
    }
    u32(0); // no further directory
    u32(zaehler);
    u32(nenner);
    return b;
}

TEST(Bildaufloesung, StatedResolutionsAreReadAndMissingOnesGiveNone)
{
    using bildbau::Phys;
    const QByteArray jpeg = qtbild("JPEG", 11811);
    const QByteArray bmp = qtbild("BMP", 11811);
    struct Fall
    {
        const char *name;
        QByteArray daten;
        int dpi;
    };
    const std::vector<Fall> faelle = {
        {"PNG 300 dpi by Qt", qtbild("PNG", 11811), 300},
        {"PNG pHYs per metre", bildbau::png(8, 8, Phys{1969, 1969, 1}), 50},
        {"PNG without pHYs", bildbau::png(8, 8), 0},
        {"PNG pHYs aspect only", bildbau::png(8, 8, Phys{11811, 11811, 0}), 0},
        {"JPEG 300 dpi by Qt", jpeg, 300},
        {"JPEG JFIF per cm", bildbau::jfifsetzen(jpeg, 2, 118), 300},
        {"JPEG JFIF aspect only", bildbau::jfifsetzen(jpeg, 0, 1), 0},
        {"BMP 300 dpi by Qt", bmp, 300},
        {"BMP without resolution", bildbau::bmpaufloesungsetzen(bmp, 0), 0},
        {"BMP negative resolution", bildbau::bmpaufloesungsetzen(bmp, -11811), 0},
        {"TIFF little-endian inch", tiff(false, 600, 2, 2), 300},
        {"TIFF big-endian no unit entry", tiff(true, 300, 1, 0), 300},
        {"TIFF per cm", tiff(false, 118, 1, 3), 300},
        {"TIFF no absolute unit", tiff(false, 300, 1, 1), 0},
        {"TIFF zero denominator", tiff(false, 300, 0, 2), 0},
        {"GIF", QByteArray("GIF89a\x01\x00\x01\x00\x00\x00\x00;", 14), 0},
        {"empty", QByteArray(), 0},
    };
    for (const Fall &f : faelle) {
        ASSERT_FALSE(f.daten.isEmpty() && std::string(f.name) != "empty") << f.name;
        EXPECT_EQ(dpiauspixelprometer(bildpixelprometer(f.daten)), f.dpi) << f.name;
    }
    // Qt's own reader gives the file without pHYs its default resolution:
    // that is why the header is read.
    QBuffer puffer;
    puffer.setData(bildbau::png(8, 8));
    EXPECT_GT(QImageReader(&puffer, "PNG").read().dotsPerMeterX(), 0);
}

TEST(Bildaufloesung, CutAndHostileHeadersGiveNone)
{
    const QByteArray png = bildbau::png(8, 8, bildbau::Phys{11811, 11811, 1});
    const QByteArray jpeg = qtbild("JPEG", 11811);
    const QByteArray tif = tiff(false, 300, 1, 2);
    // Every cut of the header before the field gives nothing.
    for (int n = 0; n < 33; ++n)
        EXPECT_EQ(bildpixelprometer(png.left(n)), 0.0) << n;
    for (int n = 0; n < 18; ++n)
        EXPECT_EQ(bildpixelprometer(jpeg.left(n)), 0.0) << n;
    for (int n = 0; n < tif.size(); ++n)
        EXPECT_EQ(bildpixelprometer(tif.left(n)), 0.0) << n;
    // A chunk length beyond the file, a segment length beyond the file, a
    // directory offset and a rational offset beyond it.
    QByteArray lang = png;
    lang[8] = lang[9] = lang[10] = lang[11] = char(0xFF);
    EXPECT_EQ(bildpixelprometer(lang), 0.0);
    QByteArray segment = jpeg;
    segment[4] = segment[5] = char(0xFF);
    EXPECT_EQ(bildpixelprometer(segment), 0.0);
    QByteArray verzeichnis = tif;
    verzeichnis[4] = verzeichnis[5] = verzeichnis[6] = char(0xF0);
    EXPECT_EQ(bildpixelprometer(verzeichnis), 0.0);
    QByteArray bruch = tif;
    bruch[18] = bruch[19] = char(0xF0);
    EXPECT_EQ(bildpixelprometer(bruch), 0.0);
    // A directory claiming 65535 entries is read only as far as it goes.
    QByteArray viele = tif;
    viele[8] = viele[9] = char(0xFF);
    EXPECT_EQ(dpiauspixelprometer(bildpixelprometer(viele)), 300);
}

TEST(Bildaufloesung, DotsPerInchFollowTheBitmapHeaderField)
{
    struct Fall
    {
        double promter;
        int dpi;
    };
    const double nan = std::numeric_limits<double>::quiet_NaN(), inf = std::numeric_limits<double>::infinity();
    // 2400 dpi (94488 per metre) stays 2400: more than 16 bits of the field.
    for (const Fall &f : std::vector<Fall>{{11811, 300}, {3780, 96}, {1969, 50}, {94488, 2400}, {0, 0}, {-5, 0},
                                           {0.4, 0}, {nan, 0}, {inf, 0}, {1e300, 0}})
        EXPECT_EQ(dpiauspixelprometer(f.promter), f.dpi) << f.promter;
    EXPECT_EQ(dpiausdpi(50), 50);
    EXPECT_EQ(dpiausdpi(300), 300);
    EXPECT_EQ(dpiausdpi(0), 0);
    EXPECT_EQ(dpiausdpi(nan), 0);
}

} // namespace bildaufloesungtest
