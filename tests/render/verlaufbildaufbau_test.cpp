// The gradient polygons in the picture build-up: type and interpolation
// flags from the record, culling, transparency mixed into the picture except
// for a tinted selection on the screen, and a golden image with one gradient
// of each type and a transparent one.
#include <gtest/gtest.h>

#include <QImage>
#include <cmath>
#include <vector>

#include "gemeinsam/vergleichsbild.h"
#include "gemeinsam/zeichnungsbau.h"
#include "kernel/speicher/attributzugriff.h"
#include "kernel/speicher/global.h"
#include "kernel/speicher/objekterzeugung.h"
#include "kernel/speicher/objektkopien.h"
#include "kernel/speicher/objektspeicher.h"
#include "platform/leinwandaufzeichnung.h"
#include "platform/leinwandbild.h"
#include "render/bildaufbau.h"
#include "render/verlaufmaler.h"

namespace verlaufbildaufbau_test {

constexpr uint32_t schwarz = 0x000000;
constexpr uint32_t weiss = 0xFFFFFF;
constexpr uint32_t rot = 0x0000FF;
constexpr uint32_t gruen = 0x00FF00;

class VerlaufBildaufbauTest : public Zeichnungstest
{
protected:
    void SetUp() override
    {
        Zeichnungstest::SetUp();
        global.massstab = 100;
        for (int p = 1; p <= planteilmaximum; ++p)
            global.planteilfolie[p] = 1;
        global.verlaeufesichtbar = 1;
        global.transparenzanzeigen = 1;
    }
    // A gradient polygon of the points (drawing units = pixels at scale 1).
    static int32_t verlauf(uint8_t art, const std::vector<QPointF> &p, uint32_t f1, uint32_t f2, uint8_t hls = 0,
                           uint8_t gegen = 0, uint16_t teil = 0)
    {
        for (size_t i = 0; i < p.size(); ++i) {
            speicher.punktex[int(i) + 1] = p[i].x();
            speicher.punktey[int(i) + 1] = p[i].y();
        }
        speicher.punktanzahl = art == 7 ? teil : int32_t(p.size());
        erzeugung.verlaufpunktanzahl = uint16_t(p.size());
        return Zeichnungsbau::gestempelt(verlaufpolygonerzeugen(art, f1, f2, hls, gegen));
    }
    static void rendern(Leinwand &l, Zeichenziel ziel = Zeichenziel::bildpuffer)
    {
        bildaufbauen(l, ziel, 1, speicher.objektanzahl, 0, 0, l.breite(), l.hoehe(), 0, 0, l.breite(), l.hoehe(),
                     1.0, global.massstab);
    }
};

TEST_F(VerlaufBildaufbauTest, TypUndFlagsKommenAusDemEintrag)
{
    verlauf(1, {{10, 10}, {110, 10}, {110, 50}}, rot, gruen, 1, 1);
    Leinwandaufzeichnung l(QSize(300, 200));
    rendern(l);
    // The long way round from red to green: 240 hue steps, capped at 100
    // pixels; red comes back from HLS as (255, 1, 1).
    ASSERT_EQ(l.anzahl(Aufrufart::vieleck), 100);
    EXPECT_EQ(verlaufmaler.verlaufhls, 1);
    EXPECT_EQ(verlaufmaler.verlaufgegenuhrzeigersinn, 1);
    EXPECT_EQ(l.alle(Aufrufart::vieleck)[0]->pinsel.farbe, 0x0101FFu);
}

TEST_F(VerlaufBildaufbauTest, UnsichtbarerVerlaufZeichnetNichts)
{
    verlauf(1, {{-300, 10}, {-200, 10}, {-200, 50}}, schwarz, weiss);
    Leinwandaufzeichnung l(QSize(300, 200));
    rendern(l);
    EXPECT_EQ(l.anzahl(Aufrufart::vieleck), 0);
}

TEST_F(VerlaufBildaufbauTest, TransparenzMischtInsBildAusserBeiAuswahlAufDemBildschirm)
{
    const int32_t p = verlauf(1, {{0, 0}, {100, 0}, {100, 50}}, 0x0000C8, 0x0000C8);
    transparenzsetzen(p, 128);
    global.markierungsfarbe = 0;
    struct Fall
    {
        const char *name;
        Zeichenziel ziel;
        bool ausgewaehlt;
        uint32_t erwartet;
    } faelle[] = {
        {"Bildpuffer", Zeichenziel::bildpuffer, false, qRgb(227, 127, 127)},
        {"Rueckpuffer", Zeichenziel::rueckpuffer, false, qRgb(227, 127, 127)},
        {"ausgewaehlt auf dem Bildschirm", Zeichenziel::rueckpuffer, true, 0},
        {"ausgewaehlt im Bildpuffer", Zeichenziel::bildpuffer, true, qRgb(227, 127, 127)},
    };
    for (const auto &f : faelle) {
        auswahlsetzen(p, f.ausgewaehlt ? 1 : 0);
        QImage bild(200, 100, QImage::Format_RGB32);
        bild.fill(Qt::white);
        Leinwandbild l(&bild);
        rendern(l, f.ziel);
        if (f.erwartet != 0)
            EXPECT_EQ(bild.pixel(50, 25) & 0xFFFFFF, f.erwartet & 0xFFFFFF) << f.name;
        else // opaque, in the selection tint or the colour: no white left in it
            EXPECT_NE(bild.pixel(50, 25) & 0xFFFFFF, qRgb(227, 127, 127) & 0xFFFFFF) << f.name;
    }
}

TEST_F(VerlaufBildaufbauTest, GoldenesBildJeVerlaufsart)
{
    // One gradient of each type, in RGB and HLS, on a 480 x 240 picture.
    verlauf(1, {{10, 10}, {110, 10}, {110, 110}}, 0x0000FF, 0xFF0000);
    verlauf(2, {{130, 10}, {230, 10}, {230, 110}, {130, 110}, {170, 50}, {190, 50}, {190, 70}, {170, 70}}, 0x00FFFF,
            0x400000, 1);
    {
        auto p = std::vector<QPointF>{{250, 10}, {350, 30}, {330, 110}, {260, 90}, {300, 60}};
        verlauf(3, p, 0x00A000, 0xFFFFFF);
    }
    {
        auto p = std::vector<QPointF>{{370, 60}, {420, 10}, {470, 60}, {420, 110}, {420, 60}};
        verlauf(4, p, 0x800080, 0x00FFFF, 1, 1);
    }
    {
        std::vector<QPointF> p;
        for (int i = 0; i < 36; ++i)
            p.emplace_back(60 + 50 * std::cos(i * M_PI / 18), 180 - 50 * std::sin(i * M_PI / 18));
        p.emplace_back(60, 180);
        verlauf(5, p, 0x000000, 0x00FFFF);
    }
    {
        std::vector<QPointF> p;
        for (int i = 0; i < 36; ++i)
            p.emplace_back(180 + 50 * std::cos(i * M_PI / 18), 180 - 50 * std::sin(i * M_PI / 18));
        for (int i = 0; i < 36; ++i)
            p.emplace_back(190 + 15 * std::cos(i * M_PI / 18), 170 - 15 * std::sin(i * M_PI / 18));
        verlauf(6, p, 0xFF8000, 0x000080);
    }
    verlauf(7, {{250, 130}, {350, 130}, {350, 230}, {250, 230}, {290, 170}, {310, 170}, {300, 190}, {0, 0}},
            0x0000FF, 0xFFFF00, 0, 0, 4);
    {
        const int32_t t = verlauf(1, {{370, 130}, {470, 130}, {470, 230}}, 0x000000, 0x00FF00);
        transparenzsetzen(t, 128);
    }
    QImage bild(480, 240, QImage::Format_RGB32);
    bild.fill(Qt::white);
    // Under the transparent one: a black bar that shows through.
    for (int y = 170; y < 190; ++y)
        for (int x = 360; x < 480; ++x)
            bild.setPixel(x, y, qRgb(0, 0, 0));
    Leinwandbild l(&bild);
    rendern(l);
    vergleichsbildpruefen(bild, "verlaufsarten.png", 0, 0);
}

} // namespace verlaufbildaufbau_test
