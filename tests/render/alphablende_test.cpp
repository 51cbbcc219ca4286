// Alpha blending: opacity from the mask's red channel mixed by a/256,
// opacity 0 and 255, pictures that start outside or reach beyond the target,
// empty pictures, small masks, every image format, the pixel path and
// canvases without pixels.
#include <gtest/gtest.h>

#include <QImage>
#include <algorithm>
#include <cmath>

#include "malerleinwand.h"
#include "platform/leinwandaufzeichnung.h"
#include "platform/leinwandbild.h"
#include "render/alphablende.h"

namespace alphablende_test {

// Checks bitmapeinblenden by blending small single-colour or patterned pictures through a mask
// into a small target, then comparing target pixels with values worked out by hand or by a second
// formula. einfarbig supplies targets and masks, and in the first test the pictures too. In the
// fixture, muster gives each picture pixel a colour that tells its position, and pruefen walks the
// whole target, so a shifted, missing or surplus pixel shows up. The last test counts canvas calls
// instead, since its canvas has no picture behind it.
QImage einfarbig(int breite, int hoehe, QRgb farbe, QImage::Format format = QImage::Format_RGB32)
{
    QImage bild(breite, hoehe, format);
    // This overload of fill takes a raw pixel value in the image's own layout, not a colour to
    // convert; the 24-bit formats get only greys here, where channel order makes no difference.
    bild.fill(farbe);
    return bild;
}

TEST(Alphablende, DeckungAusDemRotkanalDerMaske)
{
    // The expected values follow (picture * a + target * (255 - a)) / 256, rounded, with a as the
    // mask's red. The weights add up to 255, so white under opacity 0 drops to 254; 128 gives
    // 127.5, which rounds to the even 128. For "halb", red is (200 * 128 + 255 * 127) / 256 =
    // 226.5039, hence 227.
    struct Fall
    {
        const char *name;
        QRgb bild, ziel, maske, erwartet;
    } faelle[] = {
        {"Deckung 0 auf Weiss", qRgb(0, 0, 0), qRgb(255, 255, 255), qRgb(0, 0, 0), qRgb(254, 254, 254)},
        {"Deckung 0 auf 128", qRgb(0, 0, 0), qRgb(128, 128, 128), qRgb(0, 0, 0), qRgb(128, 128, 128)},
        {"Deckung 255, weisses Bild", qRgb(255, 255, 255), qRgb(0, 0, 0), qRgb(255, 0, 0), qRgb(254, 254, 254)},
        {"Deckung 255, schwarzes Bild", qRgb(0, 0, 0), qRgb(255, 255, 255), qRgb(255, 0, 0), qRgb(0, 0, 0)},
        {"halb", qRgb(200, 0, 100), qRgb(255, 255, 255), qRgb(128, 0, 0), qRgb(227, 127, 177)},
        {"nur Rot zaehlt", qRgb(0, 0, 0), qRgb(255, 255, 255), qRgb(0, 255, 255), qRgb(254, 254, 254)},
    };
    for (const auto &f : faelle) {
        QImage ziel = einfarbig(3, 3, f.ziel);
        Leinwandbild l(&ziel);
        bitmapeinblenden(l, 1, 1, einfarbig(1, 1, f.bild), einfarbig(1, 1, f.maske));
        EXPECT_EQ(ziel.pixel(1, 1), f.erwartet) << f.name;
        // Two diagonal neighbours must keep the target colour, which catches a blend that lands
        // beside (1, 1).
        EXPECT_EQ(ziel.pixel(0, 0), f.ziel) << f.name;
        EXPECT_EQ(ziel.pixel(2, 2), f.ziel) << f.name;
    }
}

// A picture whose pixel (j, r) has the colour (40 j, 40 r, 7), blended fully
// opaque (mask 255: the picture's colour × 255/256) onto a grey target.
class AlphablendeRand : public ::testing::Test
{
protected:
    static QImage muster(int breite, int hoehe)
    {
        QImage bild(breite, hoehe, QImage::Format_RGB32);
        for (int r = 0; r < hoehe; ++r)
            for (int j = 0; j < breite; ++j)
                bild.setPixel(j, r, qRgb(40 * j, 40 * r, 7));
        return bild;
    }
    static QRgb gemischt(int j, int r)
    {
        // The 100 * 0 term is the grey target's share, whose weight is 255 - 255. Column 3 gives
        // 120 * 255 / 256 = 119.53, so 120.
        const auto k = [](int wert) { return int(std::nearbyint((wert * 255 + 100 * 0) / 256.0)); };
        return qRgb(k(40 * j), k(40 * r), k(7));
    }
    // Every target pixel: mixed where a picture pixel lands, else untouched.
    static void pruefen(const QImage &ziel, int x, int y, int breite, int hoehe, const char *name)
    {
        for (int ty = 0; ty < ziel.height(); ++ty)
            for (int tx = 0; tx < ziel.width(); ++tx) {
                // Target back to picture coordinates: with the picture at (-2, -1), target pixel
                // (0, 0) must show picture pixel (2, 1), colour (80, 40, 7).
                const int j = tx - x, r = ty - y;
                const bool drin = j >= 0 && j < breite && r >= 0 && r < hoehe;
                // The alpha byte is masked off so only colour counts. A mismatch ends this helper,
                // but the calling test carries on.
                ASSERT_EQ(ziel.pixel(tx, ty) & 0xFFFFFF, (drin ? gemischt(j, r) : qRgb(100, 100, 100)) & 0xFFFFFF)
                    << name << " " << tx << "," << ty;
            }
    }
};

TEST_F(AlphablendeRand, NurPixelImZielJederAnSeinerStelle)
{
    struct Fall
    {
        const char *name;
        int x, y, breite, hoehe;
    } faelle[] = {
        {"innen", 1, 1, 3, 2},        {"links oben heraus", -2, -1, 4, 4}, {"rechts breiter", 3, 0, 4, 2},
        {"unten hoeher", 0, 3, 2, 4}, {"ganz daneben", 10, 10, 2, 2},      {"leer", 0, 0, 0, 3},
    };
    const QImage::Format formate[] = {QImage::Format_RGB32, QImage::Format_ARGB32, QImage::Format_BGR888,
                                      QImage::Format_RGB888};
    for (const auto &f : faelle) {
        for (QImage::Format format : formate) {
            QImage ziel = einfarbig(5, 5, qRgb(100, 100, 100), format);
            Leinwandbild l(&ziel);
            const QImage bild = f.breite > 0 ? muster(f.breite, f.hoehe) : QImage();
            // The mask stays at least one pixel wide, so in the "leer" case only the picture is
            // null.
            bitmapeinblenden(l, f.x, f.y, bild, einfarbig(std::max(f.breite, 1), f.hoehe, qRgb(255, 255, 255)));
            pruefen(ziel.convertToFormat(QImage::Format_RGB32), f.x, f.y, f.breite, f.hoehe, f.name);
        }
        // The same through the canvas's pixels.
        QImage ziel = einfarbig(5, 5, qRgb(100, 100, 100));
        Pixelleinwand l(&ziel);
        bitmapeinblenden(l, f.x, f.y, f.breite > 0 ? muster(f.breite, f.hoehe) : QImage(),
                         einfarbig(std::max(f.breite, 1), f.hoehe, qRgb(255, 255, 255)));
        pruefen(ziel, f.x, f.y, f.breite, f.hoehe, f.name);
    }
}

TEST_F(AlphablendeRand, KleinereMaskeBegrenztDasBild)
{
    QImage ziel = einfarbig(5, 5, qRgb(100, 100, 100));
    Leinwandbild l(&ziel);
    bitmapeinblenden(l, 0, 0, muster(4, 4), einfarbig(2, 3, qRgb(255, 255, 255)));
    // Only the 2 x 3 overlap may change; picture columns 2 and 3 and row 3 have no mask pixel and
    // must leave the grey.
    pruefen(ziel, 0, 0, 2, 3, "Maske 2 x 3");
}

TEST(Alphablende, OhnePixelWirdNichtsGeschrieben)
{
    Leinwandaufzeichnung l(QSize(10, 10));
    bitmapeinblenden(l, 0, 0, einfarbig(2, 2, qRgb(1, 2, 3)), einfarbig(2, 2, qRgb(255, 0, 0)));
    // One read for each of the 2 x 2 pixels, yet no write follows.
    EXPECT_EQ(l.anzahl(Aufrufart::pixellesen), 4);
    EXPECT_EQ(l.anzahl(Aufrufart::pixelsetzen), 0);
}

} // namespace alphablende_test
