// The terminators of dimension lines: arrowhead, oblique tick and circle with
// the canvas's own pen and brush colour; only the brush style is changed.
#include <gtest/gtest.h>

#include <QImage>
#include <limits>
#include <vector>

#include "platform/leinwandaufzeichnung.h"
#include "platform/leinwandbild.h"
#include "render/endsymbole.h"

namespace {

// Runs each shape through the recording canvas and compares the drawing calls, the points of the
// last call and the state left behind. Sizes are lengths in canvas units, angles run
// counterclockwise with y pointing down.
TEST(Massbegrenzung, Formen)
{
    struct Fall
    {
        const char *name;
        uint8_t art;
        int32_t x, y;
        float winkel, groesse;
        uint8_t gefuellt;
        QStringList folge;
        // An empty list skips the point check, for kinds that draw nothing.
        std::vector<QPoint> punkte; // of the last drawing call
        Pinselstil pinsel;
    };
    // An arrow's tip sits on the given point, its base lies one size away along the angle and is
    // half a size wide: size 20 at 0 degrees gives x 120, y 95 to 105. The tick is turned 45
    // degrees further, reaching half a size each way: 10 x 0.707 rounds to 7. The circle's size is
    // its diameter; halves round to even, so 97.5 and 102.5 become 98 and 102.
    const Fall faelle[] = {
        {"Pfeil nach rechts offen", 0, 100, 100, 0.0f, 20.0f, 0, {"linienzug"},
         {{120, 95}, {100, 100}, {120, 105}, {120, 95}}, Pinselstil::leer},
        {"Pfeil gefüllt", 0, 100, 100, 0.0f, 20.0f, 1, {"vieleck"}, {{120, 95}, {100, 100}, {120, 105}}, Pinselstil::voll},
        {"Pfeil nach oben", 0, 50, 50, 90.0f, 8.0f, 0, {"linienzug"}, {{48, 42}, {50, 50}, {52, 42}, {48, 42}},
         Pinselstil::leer},
        {"Pfeil nach links unten", 0, 50, 50, 225.0f, 10.0f, 1, {"vieleck"}, {{45, 59}, {50, 50}, {41, 55}},
         Pinselstil::voll},
        {"Schrägstrich", 1, 100, 100, 0.0f, 20.0f, 0, {"bewegezu", "liniezu"}, {{93, 107}, {107, 93}},
         Pinselstil::leer},
        {"Schrägstrich senkrechte Maßlinie", 1, 100, 100, 90.0f, 20.0f, 1, {"bewegezu", "liniezu"},
         {{107, 107}, {93, 93}}, Pinselstil::leer},
        {"Kreis hohl", 2, 100, 100, 0.0f, 10.0f, 0, {"ellipse"}, {{95, 95}, {105, 105}}, Pinselstil::leer},
        {"Kreis gefüllt, Ecken gerundet", 2, 100, 100, 30.0f, 5.0f, 1, {"ellipse"}, {{98, 98}, {102, 102}},
         Pinselstil::voll},
        {"Art 3", 3, 100, 100, 0.0f, 10.0f, 1, {}, {}, Pinselstil::leer},
        {"Art 255", 255, 100, 100, 0.0f, 10.0f, 1, {}, {}, Pinselstil::leer},
    };
    for (const auto &f : faelle) {
        SCOPED_TRACE(f.name);
        Leinwandaufzeichnung l;
        l.pinselstilsetzen(Pinselstil::leer);
        l.stiftfarbesetzen(0x0000FF);
        l.stiftbreitesetzen(3);
        massbegrenzungzeichnen(l, f.art, f.x, f.y, f.winkel, f.groesse, f.gefuellt);
        EXPECT_EQ(l.folge(), f.folge) << l.folge().join(",").toStdString();
        // back() needs at least one recorded call.
        if (!f.punkte.empty())
            EXPECT_EQ(l.aufrufe().back().punkte, f.punkte);
        EXPECT_EQ(l.pinsel().stil, f.pinsel);
        // Pen and brush colour stay the caller's.
        EXPECT_EQ(l.stift().farbe, 0x0000FFu);
        EXPECT_EQ(l.stift().breite, 3);
        // White was never set here; it is the recorder's initial brush colour.
        EXPECT_EQ(l.pinsel().farbe, 0xFFFFFFu);
    }
}

TEST(Massbegrenzung, UnbrauchbareGroesseZeichnetNichts)
{
    Leinwandaufzeichnung l;
    // An infinite size and a NaN angle must each end before any drawing call.
    massbegrenzungzeichnen(l, 0, 10, 10, 0.0f, std::numeric_limits<float>::infinity(), 1);
    massbegrenzungzeichnen(l, 1, 10, 10, std::numeric_limits<float>::quiet_NaN(), 10.0f, 1);
    EXPECT_TRUE(l.folge().isEmpty());
}

TEST(Massbegrenzung, GefuellterPfeilAufDemBild)
{
    QImage bild(40, 20, QImage::Format_RGB32);
    bild.fill(Qt::white);
    Leinwandbild l(&bild);
    l.stiftfarbesetzen(0);
    l.pinselfarbesetzen(0);
    l.pinselstilsetzen(Pinselstil::leer);
    // Tip at (5, 10), base at x 25. At x 10 the half width is only 1.25, so y 14 stays white
    // there.
    massbegrenzungzeichnen(l, 0, 5, 10, 0.0f, 20.0f, 1);
    EXPECT_EQ(bild.pixel(20, 10) & 0xFFFFFF, 0u); // inside the triangle
    EXPECT_EQ(bild.pixel(24, 14) & 0xFFFFFF, 0u); // the base (x 25) 
    EXPECT_EQ(bild.pixel(10, 14) & 0xFFFFFF, 0xFFFFFFu);
    // The filled arrow left the brush solid, so the white centre shows that this call switches it
    // back to empty.
    massbegrenzungzeichnen(l, 2, 32, 10, 0.0f, 6.0f, 0); // hollow circle
    EXPECT_EQ(bild.pixel(32, 10) & 0xFFFFFF, 0xFFFFFFu);
    EXPECT_EQ(bild.pixel(29, 10) & 0xFFFFFF, 0u);
}

} // namespace
