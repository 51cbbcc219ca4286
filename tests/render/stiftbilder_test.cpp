// The pictures of the pen, line-end and guide-line lists, drawn by the line
// painter: a pen as wide as its width at the pictures' scale, an end symbol
// at the end it belongs to, a guide-line type in its colour and pattern; the
// canvas's render state stays as it was.
#include <gtest/gtest.h>

#include <QImage>
#include <string>

#include "gemeinsam/zustandstest.h"
#include "kernel/auswahl/darstellbarkeit.h"
#include "kernel/speicher/global.h"
#include "render/bildaufbau.h"
#include "render/linienstilbilder.h"
#include "render/stiftbilder.h"

namespace stiftbilder_test {

class Stiftbilder : public Zustandstest
{
protected:
    static bool weiss(const QImage &b, int x, int y) { return b.pixel(x, y) == qRgb(255, 255, 255); }
    // Rows of column x that are not white.
    static int dunklezeilen(const QImage &b, int x)
    {
        int n = 0;
        for (int y = 0; y < b.height(); ++y)
            n += !weiss(b, x, y);
        return n;
    }
    static std::string zeilenliste(const QImage &b)
    {
        std::string s;
        for (int y = 0; y < b.height(); ++y)
            s += weiss(b, b.width() / 2, y) ? '.' : '#';
        return s;
    }
    // Pixels off the middle row in the columns a..e.
    static int abseits(const QImage &b, int a, int e)
    {
        int n = 0;
        for (int x = a; x <= e; ++x)
            for (int y = 0; y < b.height(); ++y)
                n += y != b.height() / 2 && !weiss(b, x, y);
        return n;
    }
};

// Each pen is as wide as its width at 5 pixels per millimetre (as the
// canvas strokes such a pen); the hairline is one pixel; a wider pen never
// looks thinner; a changed width changes the picture.
TEST_F(Stiftbilder, StiftZeigtSeineBreite)
{
    const double breiten[] = {0.0, 0.18, 0.25, 0.35, 0.5, 0.7, 1.0, 1.4, 2.0};
    int vorher = 0;
    for (int stift = 0; stift <= 8; ++stift) {
        SCOPED_TRACE(stift);
        global.stiftbreiten[stift] = breiten[stift];
        const QImage bild = stiftbildzeichnen(stift);
        ASSERT_EQ(bild.size(), QSize(stiftbildbreite, stiftbildhoehe));
        const int zeilen = dunklezeilen(bild, stiftbildbreite / 2);
        EXPECT_GE(zeilen, vorher) << zeilenliste(bild);
        vorher = zeilen;
        EXPECT_TRUE(weiss(bild, 0, stiftbildhoehe / 2)) << "the line keeps off the edge";
        EXPECT_TRUE(weiss(bild, stiftbildbreite - 1, stiftbildhoehe / 2));
    }
    EXPECT_EQ(dunklezeilen(stiftbildzeichnen(0), stiftbildbreite / 2), 1);
    EXPECT_EQ(dunklezeilen(stiftbildzeichnen(1), stiftbildbreite / 2), 1);
    EXPECT_GE(dunklezeilen(stiftbildzeichnen(8), stiftbildbreite / 2), 9);
    const QImage alt = stiftbildzeichnen(3);
    global.stiftbreiten[3] = 1.4;
    EXPECT_EQ(stiftbildzeichnen(3), stiftbildzeichnen(7));
    EXPECT_NE(stiftbildzeichnen(3), alt);
}

// A scale-true pen is drawn as the canvas draws it, an outlined band of its
// real width at the drawing's scale; a pen from 128 on is no negative number.
TEST_F(Stiftbilder, MassstabsgetreueStifte)
{
    global.massstab = 10.0;
    global.stiftbreiten[120] = 20.0; // 2 mm on the paper: 10 pixels
    global.stiftbreiten[150] = 20.0;
    const QImage band = stiftbildzeichnen(120);
    int oben = -1, unten = -1;
    for (int y = 0; y < stiftbildhoehe; ++y)
        if (!weiss(band, stiftbildbreite / 2, y)) {
            if (oben < 0)
                oben = y;
            unten = y;
        }
    EXPECT_GE(unten - oben, 8) << zeilenliste(band);
    EXPECT_EQ(stiftbildzeichnen(150), band);
}

// Drawing a picture leaves the render state of the canvas alone.
TEST_F(Stiftbilder, RenderzustandBleibt)
{
    global.zoomfaktor = 3.5;
    global.stiftfarbenanzeigen = 1;
    bildaufbau.bildmassstab = 2.0;
    darstellbarkeit.ausgabemassstab = 4.0;
    bildaufbau.stiftpixelbreiten[3] = 17;
    bildaufbau.stiftpixelbreiten[0] = 3;
    (void)stiftbildzeichnen(3);
    (void)linienendenbildzeichnen(2, true);
    (void)hilfslinienbildzeichnen(2, 0xFF);
    (void)linienstilbildzeichnen(2);
    EXPECT_EQ(global.zoomfaktor, 3.5);
    EXPECT_EQ(global.stiftfarbenanzeigen, 1);
    EXPECT_EQ(bildaufbau.bildmassstab, 2.0);
    EXPECT_EQ(darstellbarkeit.ausgabemassstab, 4.0);
    EXPECT_EQ(bildaufbau.stiftpixelbreiten[3], 17);
    EXPECT_EQ(bildaufbau.stiftpixelbreiten[0], 3);
}

// The first end symbol is none: a plain line. An arrow sits at the end it
// belongs to, a size class in the byte does not change the list's picture,
// and the pictures do not depend on "Stiftbreiten & Farben".
TEST_F(Stiftbilder, LinienendeAnSeinemEnde)
{
    const QImage ohne = linienendenbildzeichnen(0, true);
    ASSERT_EQ(ohne.size(), QSize(endenbildbreite, endenbildhoehe));
    EXPECT_EQ(abseits(ohne, 0, endenbildbreite - 1), 0);
    EXPECT_FALSE(weiss(ohne, endenbildbreite / 2, endenbildhoehe / 2));
    const QImage ende = linienendenbildzeichnen(2, true);
    const QImage anfang = linienendenbildzeichnen(2, false);
    EXPECT_GT(abseits(ende, endenbildbreite - 16, endenbildbreite - 1), 0);
    EXPECT_EQ(abseits(ende, 0, 15), 0);
    EXPECT_GT(abseits(anfang, 0, 15), 0);
    EXPECT_EQ(abseits(anfang, endenbildbreite - 16, endenbildbreite - 1), 0);
    EXPECT_EQ(linienendenbildzeichnen(0x42, true), ende);
    for (int i = 1; i < 20; ++i)
        EXPECT_NE(linienendenbildzeichnen(uint8_t(i), true), ohne) << i;
    global.stiftfarbenanzeigen = 1;
    EXPECT_EQ(linienendenbildzeichnen(2, true), ende);
}

// A guide-line type: a line from x = 5 to 70 at y = 7 in the colour, solid
// for type 1, with gaps for the others; no picture for other numbers.
TEST_F(Stiftbilder, HilfslinienInIhrerFarbe)
{
    const uint32_t rot = 0x0000FF;
    const QImage voll = hilfslinienbildzeichnen(1, rot);
    ASSERT_EQ(voll.size(), QSize(hilfslinienbildbreite, hilfslinienbildhoehe));
    for (int x = 5; x < 70; ++x)
        ASSERT_EQ(voll.pixel(x, 7), qRgb(255, 0, 0)) << x;
    EXPECT_TRUE(weiss(voll, 4, 7));
    EXPECT_TRUE(weiss(voll, 71, 7));
    EXPECT_EQ(dunklezeilen(voll, 30), 1);
    for (int typ = 2; typ <= 5; ++typ) {
        const QImage bild = hilfslinienbildzeichnen(typ, rot);
        int luecken = 0;
        for (int x = 5; x < 70; ++x)
            luecken += weiss(bild, x, 7);
        EXPECT_GT(luecken, 0) << typ;
        EXPECT_LT(luecken, 65) << typ;
        EXPECT_NE(bild, hilfslinienbildzeichnen(typ == 5 ? 2 : typ + 1, rot)) << typ;
    }
    QImage leer(hilfslinienbildbreite, hilfslinienbildhoehe, QImage::Format_RGB32);
    leer.fill(Qt::white);
    EXPECT_EQ(hilfslinienbildzeichnen(0, rot), leer);
    EXPECT_EQ(hilfslinienbildzeichnen(6, rot), leer);
}

} // namespace stiftbilder_test
