// The pictures of the hatch and texture lists: the hatch preview painted by
// the area filler inside its rectangle only (nothing for a pattern that does
// not read, the shared point buffer given back), and the texture thumbnail
// boxes of the panel and the chooser.
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QImage>
#include <QTemporaryDir>

#include "gemeinsam/zustandstest.h"
#include "kernel/speicher/global.h"
#include "kernel/speicher/objektspeicher.h"
#include "platform/leinwandbild.h"
#include "render/musterbilder.h"
#include "styles/schraffurmuster.h"

namespace musterbilder_test {
namespace {

// Checks the pictures shown for hatches and textures. The fixture points the pattern folder at a
// temporary directory, so the hatch test writes its own pattern files, paints them by name into a
// white image and counts dark pixels on both sides of the rectangle's edge. The texture test needs
// none of that state and compares computed box sizes with a table.
class Musterbilder : public Zustandstest
{
protected:
    QTemporaryDir ordner;

    void SetUp() override
    {
        Zustandstest::SetUp();
        ASSERT_TRUE(ordner.isValid());
        // This number is part of the pattern names: the test's files and lookups carry it after
        // "()", so the two must change together.
        global.schraffurkennzahl = QStringLiteral("12345678");
        global.schraffurstandardpfad = ordner.path() + QLatin1Char('/');
        global.stiftfarbenanzeigen = 0;
        global.zoomfaktor = 1.0;
    }
    // Dark pixels of the picture inside and outside the rectangle.
    static std::pair<int, int> dunkel(const QImage &bild, const QRect &r)
    {
        int innen = 0, aussen = 0;
        for (int y = 0; y < bild.height(); ++y)
            for (int x = 0; x < bild.width(); ++x)
                if (qGray(bild.pixel(x, y)) < 128)
                    ++(r.contains(x, y) ? innen : aussen);
        return {innen, aussen};
    }
};

TEST_F(Musterbilder, SchraffurNurImRechteckUndNichtsFuerEineBeschaedigteDatei)
{
    TMBSchraffur kreuz;
    schraffurruecksetzen(kreuz, QStringLiteral("Kreuz"));
    kreuz.muster[1].linien[1].aktiv = 1;
    kreuz.muster[1].linien[1].abstand = 1.0;
    ASSERT_TRUE(schraffurspeichern(kreuz));
    QFile kaputt(ordner.filePath(QStringLiteral("Kaputt()12345678.ZSC")));
    ASSERT_TRUE(kaputt.open(QIODevice::WriteOnly));
    kaputt.write("0\r\n");
    kaputt.close();
    // Marker values in the shared point buffer, different in each slot, so that a slot overwritten
    // or swapped by the preview shows up below.
    for (int i = 1; i <= 5; ++i) {
        speicher.punktex[i] = 100.0 + i;
        speicher.punktey[i] = 200.0 + i;
    }

    // Covers x 10 to 69 and y 10 to 49, which leaves a white margin on all four sides where stray
    // strokes would be counted.
    const QRect rechteck(10, 10, 60, 40);
    const struct
    {
        const char *name;
        bool gemalt;
    } faelle[] = {{"Kreuz()12345678", true}, {"Kaputt()12345678", false}, {"Fehlt()12345678", false}};
    for (const auto &fall : faelle) {
        SCOPED_TRACE(fall.name);
        QImage bild(100, 80, QImage::Format_RGB32);
        // The canvas lives only in the inner block, so it is gone before the pixels are read.
        bild.fill(Qt::white);
        {
            Leinwandbild leinwand(&bild);
            schraffurbildzeichnen(leinwand, rechteck, QString::fromLatin1(fall.name), bild.size());
        }
        const auto [innen, aussen] = dunkel(bild, rechteck);
        EXPECT_EQ(innen > 100, fall.gemalt);
        EXPECT_EQ(aussen, 0);
        for (int i = 1; i <= 5; ++i) {
            EXPECT_EQ(speicher.punktex[i], 100.0 + i);
            EXPECT_EQ(speicher.punktey[i], 200.0 + i);
        }
    }
}

TEST(Texturbildgroesse, QuadratischBreitUndHoch)
{
    // The longer side becomes 70, then the height is capped at hoehe: 50x100 gives 35x70, cut to
    // 35x64. Thin pictures may reach 0 on one side (70 * 3 / 1000), while an empty picture gives
    // the invalid default QSize, not 0x0.
    const struct
    {
        QSize bild;
        int hoehe;
        QSize box;
    } faelle[] = {
        {{100, 50}, 64, {70, 35}}, {{50, 100}, 64, {35, 64}}, {{64, 64}, 64, {70, 64}},
        {{64, 64}, 70, {70, 70}},  {{50, 100}, 70, {35, 70}}, {{3, 1000}, 64, {0, 64}},
        {{1000, 5}, 70, {70, 0}},  {{0, 10}, 64, {}},
    };
    for (const auto &fall : faelle)
        EXPECT_EQ(texturbildgroesse(fall.bild, fall.hoehe), fall.box)
            << fall.bild.width() << "x" << fall.bild.height() << " in " << fall.hoehe;
}

} // namespace
} // namespace musterbilder_test
