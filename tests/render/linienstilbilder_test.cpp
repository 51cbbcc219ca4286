// The line-style dialog's pictures: the preview strip with its frame and the
// style across it, and the ten section symbols drawn by the pattern step.
#include <gtest/gtest.h>

#include <set>

#include "kernel/auswahl/darstellbarkeit.h"
#include "kernel/speicher/global.h"
#include "malerleinwand.h"
#include "render/bildaufbau.h"
#include "render/linienstilbilder.h"
#include "styles/linienstile.h"

namespace linienstilbilder_test {

constexpr QRgb weiss = qRgb(255, 255, 255);

int dunklepixel(const QImage &bild, int x0, int y0, int x1, int y1)
{
    int n = 0;
    for (int y = y0; y < y1; ++y)
        for (int x = x0; x < x1; ++x)
            if (bild.pixel(x, y) != weiss)
                ++n;
    return n;
}

class Linienstilbilder : public Malertest
{
};

// The strip: a black frame, inside it the style at half height; the canvas's
// zoom and scales stay as they were.
TEST_F(Linienstilbilder, VorschaustreifenMitRahmenUndStil)
{
    global.zoomfaktor = 2.5;
    bildaufbau.bildmassstab = 2.5;
    darstellbarkeit.ausgabemassstab = 0.7;
    QImage streifen(300, 40, QImage::Format_RGB32);
    linienvorschaustreifenzeichnen(streifen, 1);
    EXPECT_EQ(global.zoomfaktor, 2.5);
    EXPECT_EQ(bildaufbau.bildmassstab, 2.5);
    EXPECT_EQ(darstellbarkeit.ausgabemassstab, 0.7);
    for (int x = 0; x < streifen.width(); ++x) {
        EXPECT_NE(streifen.pixel(x, 0), weiss) << x;
        EXPECT_NE(streifen.pixel(x, 39), weiss) << x;
        EXPECT_NE(streifen.pixel(x, 20), weiss) << x; // solid across the width
    }
    EXPECT_NE(streifen.pixel(0, 10), weiss);
    EXPECT_NE(streifen.pixel(299, 10), weiss);
    // Nothing but the frame and the line: the quarter heights stay white.
    EXPECT_EQ(dunklepixel(streifen, 1, 1, 299, 12), 0);
    EXPECT_EQ(dunklepixel(streifen, 1, 28, 299, 39), 0);

    // A dash pattern leaves gaps on the middle row; style 0 draws no line.
    linienvorschaustreifenzeichnen(streifen, 2);
    const int strich = dunklepixel(streifen, 1, 20, 299, 21);
    EXPECT_GT(strich, 0);
    EXPECT_LT(strich, 298);
    linienvorschaustreifenzeichnen(streifen, 0);
    EXPECT_EQ(dunklepixel(streifen, 1, 1, 299, 39), 0);
}

// Every column has a picture of its own; a filled square covers more than
// the square's outline; columns outside 1..10 stay white.
TEST_F(Linienstilbilder, AbschnittsymboleJeSpalte)
{
    std::set<qint64> verschieden;
    std::vector<QImage> bilder;
    for (int spalte = 1; spalte <= abschnittspaltenanzahl; ++spalte) {
        const QImage bild = abschnittsymbolbild(spalte);
        ASSERT_EQ(bild.size(), QSize(abschnittsymbolbildgroesse, abschnittsymbolbildgroesse));
        EXPECT_GT(dunklepixel(bild, 0, 0, bild.width(), bild.height()), 0) << spalte;
        for (const QImage &frueher : bilder)
            EXPECT_NE(bild, frueher) << spalte;
        bilder.push_back(bild);
    }
    const auto flaeche = [](const QImage &b) { return dunklepixel(b, 0, 0, b.width(), b.height()); };
    EXPECT_GT(flaeche(bilder[SpalteFuellung - 1]), flaeche(bilder[SpalteQuadrat - 1]));
    EXPECT_LT(flaeche(bilder[SpalteKurzeLinie - 1]), flaeche(bilder[SpalteLangeLinie - 1]));
    for (int spalte : {0, 11}) {
        const QImage leer = abschnittsymbolbild(spalte);
        EXPECT_EQ(flaeche(leer), 0) << spalte;
    }
}

} // namespace linienstilbilder_test
