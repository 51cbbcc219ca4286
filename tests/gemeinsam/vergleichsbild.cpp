/*
 * Judges test pictures either against a stored PNG or against a second picture in memory, and
 * reports the result as GoogleTest failures. The tolerant check brings both sides to RGB32, counts
 * the pixels beyond the channel tolerance and fails only above the allowed share. The exact check
 * demands the same size and format and looks at single pixels only in lines whose bytes differ.
 */
#include "gemeinsam/vergleichsbild.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFileInfo>
#include <algorithm>
#include <cstdlib>
#include <cstring>

void vergleichsbildpruefen(const QImage &bild, const QString &name, int kanaltoleranz, int anteilpromille)
{
    const QString pfad = QStringLiteral(ZERAVIN_TESTDATEN) + QLatin1Char('/') + name;
    if (qEnvironmentVariable("ZERAVIN_GOLDEN_SCHREIBEN") == QLatin1String("1") || !QFileInfo::exists(pfad)) {
        QDir().mkpath(QFileInfo(pfad).absolutePath());
        ASSERT_TRUE(bild.save(pfad, "PNG"));
        // FAIL returns from the function, so a picture just written is never compared with itself.
        FAIL() << "Vergleichsbild geschrieben: " << pfad.toStdString()
               << " (ansehen und prüfen, dann den Test erneut laufen lassen)";
    }
    QImage golden(pfad);
    ASSERT_FALSE(golden.isNull()) << pfad.toStdString();
    // One common format lets both scan lines be read as QRgb below.
    golden = golden.convertToFormat(QImage::Format_RGB32);
    const QImage ist = bild.convertToFormat(QImage::Format_RGB32);
    ASSERT_EQ(golden.size(), ist.size()) << pfad.toStdString();
    int64_t abweichend = 0;
    for (int y = 0; y < ist.height(); ++y) {
        const auto *a = reinterpret_cast<const QRgb *>(ist.constScanLine(y));
        const auto *b = reinterpret_cast<const QRgb *>(golden.constScanLine(y));
        for (int x = 0; x < ist.width(); ++x) {
            const int d = std::max({std::abs(qRed(a[x]) - qRed(b[x])), std::abs(qGreen(a[x]) - qGreen(b[x])),
                                    std::abs(qBlue(a[x]) - qBlue(b[x]))});
            abweichend += d > kanaltoleranz ? 1 : 0;
        }
    }
    // Integer division rounds down: 100 x 100 pixels at 5 per mille allow 50 deviating pixels, 10
    // x 10 allow none.
    const int64_t grenze = int64_t{ist.width()} * ist.height() * anteilpromille / 1000;
    if (abweichend > grenze) {
        const QFileInfo info(name);
        const QString istpfad = QDir::tempPath() + QLatin1Char('/') + info.completeBaseName() +
                                QStringLiteral("_ist.") + info.suffix();
        ist.save(istpfad, "PNG");
        ADD_FAILURE() << abweichend << " abweichende Pixel (erlaubt " << grenze
                      << "); Ist-Bild: " << istpfad.toStdString();
    }
}

int64_t pixelgleichpruefen(const QImage &soll, const QImage &ist)
{
    EXPECT_EQ(soll.size(), ist.size());
    EXPECT_EQ(soll.format(), ist.format());
    // EXPECT_EQ does not return, so the test is repeated here to keep the loops off lines of
    // another length.
    if (soll.size() != ist.size() || soll.format() != ist.format())
        return -1;
    int64_t anders = 0;
    const size_t zeilenbytes = size_t(soll.bytesPerLine());
    for (int y = 0; y < soll.height(); ++y) {
        // Differing bytes may still be equal pixels, for instance in line padding, so pixel()
        // decides below.
        if (std::memcmp(soll.constScanLine(y), ist.constScanLine(y), zeilenbytes) == 0)
            continue;
        for (int x = 0; x < soll.width(); ++x)
            if (soll.pixel(x, y) != ist.pixel(x, y) && ++anders <= 5)
                ADD_FAILURE() << "Pixel " << x << "," << y;
    }
    EXPECT_EQ(anders, 0);
    return anders;
}
