// Pictures on the printer: an opaque axis-parallel picture goes out in tiles
// of 128 x 128 pixels (one piece when the printer bands by itself), placed
// by the scale of the parallelogram, mirrored tiles right to left; the
// printed pixels are the picture's.
#include <gtest/gtest.h>

#include <QImage>
#include <QPainter>
#include <QStringList>
#include <cmath>
#include <vector>

#include "gemeinsam/zustandstest.h"
#include "platform/leinwandaufzeichnung.h"
#include "platform/leinwandmaler.h"
#include "render/bildmaler.h"
#include "render/druckauftrag.h"

namespace bilddruck_test {

QImage verlaufbild(int b, int h)
{
    QImage bild(b, h, QImage::Format_RGB888);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < b; ++x)
            bild.setPixel(x, y, qRgb(x % 256, y % 256, (x / 256) * 60));
    return bild;
}

class Bilddruck : public Zustandstest
{
};

TEST_F(Bilddruck, KachelnJeBildgroesse)
{
    struct Fall
    {
        const char *name;
        int breite, hoehe;
        double p1x, p2x, p3y; // P1y = P2y = 0, P1x = P3x
        std::vector<Pixelrechteck> ziele;
        std::vector<QSize> kacheln;
    };
    const Fall faelle[] = {
        {"300 x 128 aufrecht", 300, 128, 0, 300, 128,
         {{0, 0, 128, 128}, {128, 0, 256, 128}, {256, 0, 300, 128}},
         {{128, 128}, {128, 128}, {44, 128}}},
        {"256 x 256", 256, 256, 10, 266, 256,
         {{10, 0, 138, 128}, {138, 0, 266, 128}, {10, 128, 138, 256}, {138, 128, 266, 256}},
         {{128, 128}, {128, 128}, {128, 128}, {128, 128}}},
        {"200 x 100 doppelt", 200, 100, 0, 400, 200,
         {{0, 0, 256, 200}, {256, 0, 400, 200}},
         {{128, 100}, {72, 100}}},
        // Mirrored: negative x scale, the tiles go right to left, each mirrored.
        {"300 x 128 gespiegelt", 300, 128, 300, 0, 128,
         {{172, 0, 300, 128}, {44, 0, 172, 128}, {0, 0, 44, 128}},
         {{128, 128}, {128, 128}, {44, 128}}},
    };
    for (const Fall &f : faelle) {
        SCOPED_TRACE(f.name);
        QImage bild = verlaufbild(f.breite, f.hoehe);
        Leinwandaufzeichnung l(QSize(2000, 2000));
        DrawBitmapObject(l, Zeichenziel::drucker, 0, f.p1x, 0, f.p2x, 0, f.p1x, f.p3y, bild, 0);
        const auto kopien = l.alle(Aufrufart::bildkopieren);
        ASSERT_EQ(kopien.size(), f.ziele.size());
        for (size_t i = 0; i < kopien.size(); ++i) {
            EXPECT_EQ(kopien[i]->rechteck, f.ziele[i]) << i;
            EXPECT_EQ(kopien[i]->quellgroesse, f.kacheln[i]) << i;
        }
    }
}

TEST_F(Bilddruck, BandenderDruckerBekommtDasBildInEinemStueck)
{
    druckauftrag.druckerbandet = 1;
    QImage bild = verlaufbild(300, 200);
    Leinwandaufzeichnung l(QSize(2000, 2000));
    DrawBitmapObject(l, Zeichenziel::drucker, 0, 5, 7, 605, 7, 5, 407, bild, 0);
    const auto kopien = l.alle(Aufrufart::bildkopieren);
    ASSERT_EQ(kopien.size(), 1u);
    EXPECT_EQ(kopien[0]->rechteck, (Pixelrechteck{5, 7, 605, 407}));
    EXPECT_EQ(kopien[0]->quellgroesse, QSize(300, 200));
}

TEST_F(Bilddruck, GekachelteBildpunkteSindDieDesBildes)
{
    // Printed at scale 1 onto a painter canvas: every pixel lands where it
    // belongs, also at the tile seams, and the mirrored print is mirrored.
    for (const bool gespiegelt : {false, true}) {
        SCOPED_TRACE(gespiegelt ? "gespiegelt" : "aufrecht");
        QImage bild = verlaufbild(300, 200);
        const QImage vorlage = gespiegelt ? bild.mirrored(true, false) : bild;
        QImage seite(320, 220, QImage::Format_RGB32);
        seite.fill(Qt::white);
        {
            QPainter maler(&seite);
            Leinwandmaler l(&maler, seite.size());
            if (gespiegelt)
                DrawBitmapObject(l, Zeichenziel::drucker, 0, 310, 10, 10, 10, 310, 210, bild, 0);
            else
                DrawBitmapObject(l, Zeichenziel::drucker, 0, 10, 10, 310, 10, 10, 210, bild, 0);
        }
        int abweichend = 0;
        for (int y = 0; y < 200; ++y)
            for (int x = 0; x < 300; ++x)
                if ((seite.pixel(x + 10, y + 10) & 0xFFFFFFu) != (vorlage.pixel(x, y) & 0xFFFFFFu))
                    ++abweichend;
        EXPECT_EQ(abweichend, 0);
        EXPECT_EQ(seite.pixel(9, 9) & 0xFFFFFFu, 0xFFFFFFu);
        EXPECT_EQ(seite.pixel(310, 210) & 0xFFFFFFu, 0xFFFFFFu);
    }
}

TEST_F(Bilddruck, TransparentOderGedrehtNichtGekachelt)
{
    QImage bild = verlaufbild(300, 128);
    Leinwandaufzeichnung l(QSize(2000, 2000));
    DrawBitmapObject(l, Zeichenziel::drucker, 0, 0, 0, 300, 0, 0, 128, bild, 1);
    EXPECT_EQ(l.anzahl(Aufrufart::bildkopieren), 0);
}

} // namespace bilddruck_test

namespace bilddruck_test {

TEST_F(Bilddruck, GedrehtesBildOpakImParallelogramm)
{
    // A red picture turned by 30 degrees onto a grey printer page: inside
    // the parallelogram red, around it the page untouched, the clip gone
    // afterwards; a transparent one prints its background inside as well.
    for (const uint8_t transparent : {uint8_t(0), uint8_t(1)}) {
        SCOPED_TRACE(int(transparent));
        QImage bild(100, 50, QImage::Format_RGB888);
        bild.fill(qRgb(255, 0, 0));
        bild.setPixel(0, 49, qRgb(0, 0, 255)); // key colour of a transparent picture
        QImage seite(300, 300, QImage::Format_RGB32);
        seite.fill(qRgb(128, 128, 128));
        const double c = std::cos(M_PI / 6), s = std::sin(M_PI / 6);
        const double p1x = 100, p1y = 100;
        {
            QPainter maler(&seite);
            Leinwandmaler l(&maler, seite.size());
            DrawBitmapObject(l, Zeichenziel::drucker, 0, p1x, p1y, p1x + 100 * c, p1y - 100 * s, p1x + 50 * s,
                             p1y + 50 * c, bild, transparent);
            EXPECT_FALSE(l.clipvorhanden());
        }
        // Centre of the parallelogram, and the bounding box's top-left corner.
        const int mx = int(p1x + 50 * c + 25 * s), my = int(p1y - 50 * s + 25 * c);
        EXPECT_EQ(seite.pixel(mx, my) & 0xFFFFFFu, qRgb(255, 0, 0) & 0xFFFFFFu);
        EXPECT_EQ(seite.pixel(int(p1x) + 2, int(p1y - 100 * s) + 2) & 0xFFFFFFu, qRgb(128, 128, 128) & 0xFFFFFFu);
        EXPECT_EQ(seite.pixel(5, 5) & 0xFFFFFFu, qRgb(128, 128, 128) & 0xFFFFFFu);
    }
}

TEST_F(Bilddruck, GedrehtesBildSetztUndRaeumtDenClip)
{
    QImage bild(40, 40, QImage::Format_RGB888);
    bild.fill(Qt::green);
    Leinwandaufzeichnung l(QSize(500, 500));
    DrawBitmapObject(l, Zeichenziel::drucker, 0, 100, 100, 140, 60, 140, 140, bild, 0);
    const QStringList folge = [&] {
        QStringList f;
        for (const Leinwandaufruf &a : l.aufrufe())
            f << QString::fromLatin1(aufrufname(a.art));
        return f;
    }();
    const auto setzen = folge.indexOf(QString::fromLatin1(aufrufname(Aufrufart::clipregionsetzen)));
    const auto entfernen = folge.lastIndexOf(QString::fromLatin1(aufrufname(Aufrufart::clipentfernen)));
    const auto kopie = folge.indexOf(QString::fromLatin1(aufrufname(Aufrufart::bildkopieren)));
    ASSERT_GE(setzen, 0);
    ASSERT_GT(kopie, setzen);
    EXPECT_GT(entfernen, kopie);
    EXPECT_FALSE(l.clipvorhanden());
}

} // namespace bilddruck_test
