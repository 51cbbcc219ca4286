// Golden images: a picture compared with its reference PNG in tests/daten
// within a tolerance. A missing reference, or ZERAVIN_GOLDEN_SCHREIBEN=1, writes
// the picture as the reference and fails, so it is looked at before it counts.
#pragma once

#include <QDir>
#include <QFileInfo>
#include <QImage>
#include <QString>
#include <algorithm>
#include <cstdlib>
#include <gtest/gtest.h>

// At most 0.5 % of the pixels may differ by more than 16 in a channel; on a
// failure the picture is saved as <name>_ist.png in the temporary folder.
inline void goldenbildvergleichen(const QImage &ist, const QString &name)
{
    const QImage bild = ist.convertToFormat(QImage::Format_RGB32);
    const QString pfad = QStringLiteral(ZERAVIN_TESTDATEN) + QLatin1Char('/') + name + QStringLiteral(".png");
    if (qEnvironmentVariable("ZERAVIN_GOLDEN_SCHREIBEN") == QLatin1String("1") || !QFileInfo::exists(pfad)) {
        QDir().mkpath(QFileInfo(pfad).absolutePath());
        ASSERT_TRUE(bild.save(pfad, "PNG"));
        FAIL() << "Vergleichsbild geschrieben: " << pfad.toStdString()
               << " (ansehen und prüfen, dann den Test erneut laufen lassen)";
    }
    QImage golden(pfad);
    ASSERT_FALSE(golden.isNull()) << pfad.toStdString();
    golden = golden.convertToFormat(QImage::Format_RGB32);
    ASSERT_EQ(golden.size(), bild.size());
    int abweichend = 0;
    for (int y = 0; y < bild.height(); ++y)
        for (int x = 0; x < bild.width(); ++x) {
            const QRgb a = bild.pixel(x, y), b = golden.pixel(x, y);
            const int d = std::max({std::abs(qRed(a) - qRed(b)), std::abs(qGreen(a) - qGreen(b)),
                                    std::abs(qBlue(a) - qBlue(b))});
            abweichend += d > 16 ? 1 : 0;
        }
    const int grenze = bild.width() * bild.height() / 200;
    const QString istpfad = QDir::tempPath() + QLatin1Char('/') + name + QStringLiteral("_ist.png");
    if (abweichend > grenze)
        bild.save(istpfad, "PNG");
    EXPECT_LE(abweichend, grenze) << "abweichende Pixel; Ist-Bild: " << istpfad.toStdString();
}
