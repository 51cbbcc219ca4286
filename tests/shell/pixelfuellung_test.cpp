// The pixel flood fill (tool 141) end to end on the real main window: a click
// inside a closed outline becomes one fill bitmap exactly over the region in
// the second colour, in one undo step; what fills nothing creates nothing;
// a failing phase stops the fill with its message and leaves the render
// switches as they were.
#include <QCheckBox>
#include <QImage>
#include <QTest>
#include <QToolBar>
#include <QToolButton>
#include <array>
#include <cmath>

#include "gemeinsam/zeichnungsbau.h"
#include "input/werkzeugfamilien.h"
#include "input/werkzeugoptionen.h"
#include "kernel/speicher/attributzugriff.h"
#include "kernel/speicher/bildobjekte.h"
#include "kernel/speicher/global.h"
#include "kernel/speicher/objekterzeugung.h"
#include "kernel/speicher/objektspeicher.h"
#include "kernel/speicher/undo.h"
#include "platform/flutfuellung.h"
#include "platform/meldung.h"
#include "render/bildaufbau.h"
#include "render/linienmaler.h"
#include "shell/fenster/fenster.h"
#include "shell/werkzeugfenster.h"
#include "shell/ansicht/zeichenflaeche.h"
#include "tools/pixelfuellung.h"
#include "shell/werkzeuge/flaecheneingabe.h"

namespace pixelfuellung_test {

// The outline: a rectangle of four lines, window pixels 100..300 × 100..200.
// Rendered at least 2 pixels wide for the fill, its inside is the pixels
// innen.links..innen.rechts × innen.oben..innen.unten (inclusive).
constexpr QRect innen(QPoint(102, 102), QPoint(299, 199));

struct Lage
{
    double zoom;
    double ursprungx, ursprungy;
};

class Pixelfuellung : public Werkzeugfenster
{
protected:
    void SetUp() override
    {
        Werkzeugfenster::SetUp();
        // The arrow family serves the click of tool 141.
        ASSERT_NE(familienablauf(Werkzeugfamilie::pfeil), nullptr);
        speicher.ursprungx = speicher.ursprungy = 0;
        global.farbe = 0x000000;
        global.zweitfarbe = 0xFF0000; // blue
        global.stift = 0;
        global.linienstil = 1;
        undoschrittanlegen();
    }
    void lage(const Lage &l)
    {
        global.zoomfaktor = l.zoom;
        speicher.ursprungx = int32_t(l.ursprungx);
        speicher.ursprungy = int32_t(l.ursprungy);
    }
    // The outline in drawing units at the current zoom and origin.
    static void rechteck()
    {
        const auto p = [](double x, double y) {
            return Punkt{x * global.zoomfaktor + speicher.ursprungx, y * global.zoomfaktor + speicher.ursprungy};
        };
        Zeichnungsbau::linie(p(100, 100), p(300, 100));
        Zeichnungsbau::linie(p(300, 100), p(300, 200));
        Zeichnungsbau::linie(p(300, 200), p(100, 200));
        Zeichnungsbau::linie(p(100, 200), p(100, 100));
    }
    // Tool 141 from its button, with or without double precision.
    void fuellwerkzeug(bool doppelt = false)
    {
        neuzeichnen();
        auto *knopf = fenster->findChild<QToolButton *>(QStringLiteral("SpeedButton58"));
        ASSERT_NE(knopf, nullptr);
        knopf->click();
        ASSERT_EQ(global.funktion, 141);
        auto *genau = fenster->findChild<QCheckBox *>(QStringLiteral("CheckBox16"));
        ASSERT_NE(genau, nullptr);
        EXPECT_FALSE(genau->isHidden());
        // It stands right of the edit tools' bar, not over its buttons.
        const auto *leiste = fenster->findChild<QToolBar *>(QStringLiteral("ToolBar_pfeil"));
        ASSERT_NE(leiste, nullptr);
        EXPECT_GE(genau->mapTo(fenster.get(), QPoint(0, 0)).x(),
                  leiste->mapTo(fenster.get(), QPoint(0, 0)).x() + leiste->width());
        genau->setChecked(doppelt);
    }
    static std::vector<int32_t> fuellbilder()
    {
        std::vector<int32_t> p;
        for (int32_t i : lebende())
            if (objekttyplesen(i) == 39)
                p.push_back(i);
        return p;
    }
    // The corners of a picture entry in window pixels.
    static std::array<double, 6> ecken(int32_t position)
    {
        double x1, y1, x2, y2, x3, y3;
        bitmappositionlesen(position, x1, y1, x2, y2, x3, y3);
        const double z = global.zoomfaktor;
        return {(x1 - speicher.ursprungx) / z, (y1 - speicher.ursprungy) / z, (x2 - speicher.ursprungx) / z,
                (y2 - speicher.ursprungy) / z, (x3 - speicher.ursprungx) / z, (y3 - speicher.ursprungy) / z};
    }
    static QRgb rgb(uint32_t farbe)
    {
        return ((farbe & 0xFFu) << 16) | (farbe & 0xFF00u) | ((farbe >> 16) & 0xFFu);
    }
};

// Inside the outline at two zooms and origins: one kind-39 picture on the current layer
// covering the inside plus a one-pixel margin, the inside in the second
// colour and the margin in the transparent background; one undo step.
struct Innenfall
{
    const char *name;
    Lage lage;
    uint32_t zweitfarbe;
    QRgb hintergrund;
};

class Innerhalb : public Pixelfuellung, public ::testing::WithParamInterface<Innenfall>
{
};

TEST_P(Innerhalb, EntstehtGenauEinFuellbild)
{
    const Innenfall &f = GetParam();
    SCOPED_TRACE(f.name);
    lage(f.lage);
    global.zweitfarbe = f.zweitfarbe;
    // Another layer and sub-layer, all shown.
    global.allessichtbar = 1;
    global.aktiverplanteil = 3;
    global.aktivefolie = 7;
    rechteck();
    const int8_t schritt = speicher.undoschritt;
    const auto vorher = Zeichnungsbau::zeichnung();
    fuellwerkzeug();
    Meldungsskript skript;
    klicken(QPoint(200, 150));
    EXPECT_TRUE(skript.texte().isEmpty());

    const auto bilder = fuellbilder();
    ASSERT_EQ(bilder.size(), 1u);
    const int32_t p = bilder[0];
    EXPECT_EQ(speicher.undoschritt, schritt + 1);
    EXPECT_EQ(lebende().size(), 5u);
    EXPECT_EQ(global.funktion, 141); // the tool stays ready
    EXPECT_EQ(planteillesen(p), 3);
    EXPECT_EQ(folielesen(p), 7);

    QImage bild;
    uint8_t transparent = 0;
    ASSERT_TRUE(bitmapbildlesen(p, bild, transparent));
    EXPECT_EQ(transparent, 1);
    ASSERT_EQ(bild.size(), QSize(innen.width() + 2, innen.height() + 2));
    const auto e = ecken(p);
    const std::array<double, 6> soll = {double(innen.left() - 1), double(innen.top() - 1),
                                        double(innen.right() + 2), double(innen.top() - 1),
                                        double(innen.left() - 1), double(innen.bottom() + 2)};
    for (size_t i = 0; i < 6; ++i)
        EXPECT_NEAR(e[i], soll[i], 1e-9) << "corner value " << i;
    int falsch = 0;
    for (int y = 0; y < bild.height(); ++y)
        for (int x = 0; x < bild.width(); ++x) {
            const bool drin = x >= 1 && y >= 1 && x <= bild.width() - 2 && y <= bild.height() - 2;
            if ((bild.pixel(x, y) & 0xFFFFFFu) != (drin ? rgb(f.zweitfarbe) : f.hintergrund))
                ++falsch;
        }
    EXPECT_EQ(falsch, 0);

    // Shown on the screen in the second colour inside, the outline
    // still visible beside it.
    EXPECT_EQ(fenster->ansicht().Zeichenflaeche->bildschirmbild.pixel(200, 150) & 0xFFFFFFu, rgb(f.zweitfarbe));
    EXPECT_EQ(fenster->ansicht().Zeichenflaeche->bildschirmbild.pixel(100, 150) & 0xFFFFFFu, 0u);

    // The render switches are back.
    EXPECT_EQ(bildaufbau.bitmapsausblenden, 0);
    EXPECT_EQ(linienmaler.pixelfuellungaktiv, 0);
    EXPECT_EQ(speicher.beschaeftigt, 0);

    undoausfuehren();
    EXPECT_EQ(Zeichnungsbau::zeichnung(), vorher);
    EXPECT_TRUE(fuellbilder().empty());
    redoausfuehren();
    EXPECT_EQ(fuellbilder().size(), 1u);
}

INSTANTIATE_TEST_SUITE_P(Pixelfuellung, Innerhalb,
                         ::testing::Values(Innenfall{"Zoom 1", {1.0, 0, 0}, 0xFF0000, 0xFFFFFF},
                                           Innenfall{"Zoom 2,5 verschoben", {2.5, 1000, 500}, 0x00A0FF, 0xFFFFFF}));

// A white second colour on a green area: the picture's background is black
// and still the transparent colour (its bottom-left pixel).
TEST_F(Pixelfuellung, WeisseZweitfarbeGibtSchwarzenHintergrund)
{
    global.linienstil = -1; // filled
    Zeichnungsbau::puffern({{100, 100}, {300, 100}, {300, 200}, {100, 200}, {100, 100}});
    Zeichnungsbau::gestempelt(polygonerzeugen(0x00FF00, 0));
    global.linienstil = 1;
    global.zweitfarbe = 0xFFFFFF;
    fuellwerkzeug();
    klicken(QPoint(200, 150));
    const auto bilder = fuellbilder();
    ASSERT_EQ(bilder.size(), 1u);
    QImage bild;
    uint8_t transparent = 0;
    ASSERT_TRUE(bitmapbildlesen(bilder[0], bild, transparent));
    EXPECT_EQ(transparent, 1);
    EXPECT_NEAR(bild.width(), 202, 4);
    EXPECT_NEAR(bild.height(), 102, 4);
    EXPECT_EQ(bild.pixel(0, bild.height() - 1) & 0xFFFFFFu, 0x000000u);
    EXPECT_EQ(bild.pixel(0, 0) & 0xFFFFFFu, 0x000000u);
    EXPECT_EQ(bild.pixel(bild.width() / 2, bild.height() / 2) & 0xFFFFFFu, 0xFFFFFFu);
    int andere = 0;
    for (int y = 0; y < bild.height(); ++y)
        for (int x = 0; x < bild.width(); ++x) {
            const QRgb c = bild.pixel(x, y) & 0xFFFFFFu;
            andere += c != 0 && c != 0xFFFFFFu;
        }
    EXPECT_EQ(andere, 0);
}

// An earlier fill neither shows in the work picture nor stops the next one:
// a second click at the same place fills the same region again.
TEST_F(Pixelfuellung, FruehereFuellungBleibtUnsichtbarFuerDieNaechste)
{
    rechteck();
    fuellwerkzeug();
    klicken(QPoint(200, 150));
    klicken(QPoint(150, 120));
    const auto bilder = fuellbilder();
    ASSERT_EQ(bilder.size(), 2u);
    EXPECT_EQ(ecken(bilder[0]), ecken(bilder[1]));
}

// Outside every outline the whole connected background in the window is
// filled: the picture covers the window, the outline's inside stays
// transparent.
TEST_F(Pixelfuellung, AusserhalbFuelltDenSichtbarenHintergrund)
{
    rechteck();
    fuellwerkzeug();
    klicken(QPoint(20, 20));
    const auto bilder = fuellbilder();
    ASSERT_EQ(bilder.size(), 1u);
    QImage bild;
    uint8_t transparent = 0;
    ASSERT_TRUE(bitmapbildlesen(bilder[0], bild, transparent));
    // Touching every edge: no margin left and top, the last column and row.
    EXPECT_EQ(bild.size(), QSize(800, 600));
    const auto e = ecken(bilder[0]);
    EXPECT_EQ(e[0], 0.0);
    EXPECT_EQ(e[1], 0.0);
    EXPECT_EQ(e[2], 800.0);
    EXPECT_EQ(e[5], 600.0);
    EXPECT_EQ(bild.pixel(20, 20) & 0xFFFFFFu, rgb(global.zweitfarbe));
    EXPECT_EQ(bild.pixel(200, 150) & 0xFFFFFFu, 0xFFFFFFu);
}

// Double precision: the work picture has twice the window's size, so the
// picture has about twice the pixels each way over the same drawing area.
TEST_F(Pixelfuellung, DoppelteGenauigkeitVerdoppeltDasBild)
{
    rechteck();
    fuellwerkzeug(true);
    EXPECT_EQ(werkzeugoptionen.fuellendoppeltgenau, 1);
    klicken(QPoint(200, 150));
    const auto bilder = fuellbilder();
    ASSERT_EQ(bilder.size(), 1u);
    QImage bild;
    uint8_t transparent = 0;
    ASSERT_TRUE(bitmapbildlesen(bilder[0], bild, transparent));
    EXPECT_NEAR(bild.width(), 2 * (innen.width() + 2), 4);
    EXPECT_NEAR(bild.height(), 2 * (innen.height() + 2), 4);
    const auto e = ecken(bilder[0]);
    EXPECT_NEAR(e[0], innen.left() - 1, 1.0);
    EXPECT_NEAR(e[1], innen.top() - 1, 1.0);
    EXPECT_NEAR(e[2], innen.right() + 2, 1.0);
    EXPECT_NEAR(e[5], innen.bottom() + 2, 1.0);
}

// What fills nothing creates nothing, opens no undo step and shows no
// message: a seed already in the second colour (on the outline, drawn in
// it), a seed outside the work picture.
struct Leerfall
{
    const char *name;
    QPoint punkt;
    uint32_t zweitfarbe;
};

class Ohnepixel : public Pixelfuellung, public ::testing::WithParamInterface<Leerfall>
{
};

TEST_P(Ohnepixel, EntstehtNichts)
{
    const Leerfall &f = GetParam();
    SCOPED_TRACE(f.name);
    rechteck();
    global.zweitfarbe = f.zweitfarbe;
    fuellwerkzeug();
    const int8_t schritt = speicher.undoschritt;
    const int32_t anzahl = speicher.objektanzahl;
    Meldungsskript skript;
    flaecheneingabe().ZeichenflaecheMouseDown(Qt::LeftButton, {{}, Qt::LeftButton}, f.punkt.x(), f.punkt.y());
    flaecheneingabe().ZeichenflaecheMouseUp(Qt::LeftButton, {{}, {}}, f.punkt.x(), f.punkt.y());
    EXPECT_EQ(speicher.objektanzahl, anzahl);
    EXPECT_EQ(speicher.undoschritt, schritt);
    EXPECT_TRUE(skript.texte().isEmpty());
    EXPECT_EQ(bildaufbau.bitmapsausblenden, 0);
    EXPECT_EQ(linienmaler.pixelfuellungaktiv, 0);
}

INSTANTIATE_TEST_SUITE_P(Pixelfuellung, Ohnepixel,
                         ::testing::Values(Leerfall{"Saat hat schon die Füllfarbe", {200, 100}, 0x000000},
                                           Leerfall{"Saat links außerhalb", {-5, 150}, 0xFF0000},
                                           Leerfall{"Saat unten außerhalb", {200, 600}, 0xFF0000}));

// A phase that fails shows its message and stops the fill: no picture, no
// undo step; the render switches, the transparency display and the busy flag
// keep the values they had.
struct Fehlerfall
{
    const char *name;
    void (*stoeren)();
    int phase;
};

class Phasenfehler : public Pixelfuellung, public ::testing::WithParamInterface<Fehlerfall>
{
};

TEST_P(Phasenfehler, HaeltDieFuellungAn)
{
    const Fehlerfall &f = GetParam();
    SCOPED_TRACE(f.name);
    rechteck();
    fuellwerkzeug();
    global.transparenzanzeigen = 1;
    const int8_t schritt = speicher.undoschritt;
    const int32_t anzahl = speicher.objektanzahl;
    const int32_t breite = global.zeichenflaechenbreite;
    const double zoom = global.zoomfaktor;
    f.stoeren();
    Meldungsskript skript;
    pixelflaechefuellen(200, 150);
    global.zeichenflaechenbreite = breite;
    global.zoomfaktor = zoom;
    EXPECT_EQ(skript.texte(), QStringList{pixelfuellungfehler(f.phase)});
    EXPECT_EQ(pixelfuellungfehler(f.phase), QStringLiteral("Fehler beim Füllen in Phase %1").arg(f.phase));
    EXPECT_EQ(speicher.objektanzahl, anzahl);
    EXPECT_EQ(speicher.undoschritt, schritt);
    EXPECT_EQ(bildaufbau.bitmapsausblenden, 0);
    EXPECT_EQ(linienmaler.pixelfuellungaktiv, 0);
    EXPECT_EQ(global.transparenzanzeigen, 1);
    EXPECT_EQ(speicher.beschaeftigt, 0);
}

INSTANTIATE_TEST_SUITE_P(
    Pixelfuellung, Phasenfehler,
    ::testing::Values(Fehlerfall{"Zeichenfläche ohne Größe", [] { global.zeichenflaechenbreite = 0; }, 1},
                      Fehlerfall{"Zoom 0", [] { global.zoomfaktor = 0.0; }, 2}));

// The flood fill paints the 4-connected area of the seed's colour only:
// a diagonal gap does not let it through, and a seed that already has the
// colour paints nothing.
TEST(Flutfuellung, FuelltNurDieVierfachVerbundeneFlaeche)
{
    QImage bild(6, 4, QImage::Format_RGB32);
    bild.fill(0xFFFFFFFFu);
    // A diagonal wall from (3,0) down to (0,3): the area left of it is cut off.
    for (int i = 0; i < 4; ++i)
        bild.setPixel(3 - i, i, 0xFF000000u);
    EXPECT_EQ(flutfuellen(bild, 0, 0, 0x00FF00u), 6);
    EXPECT_EQ(bild.pixel(0, 0), 0xFF00FF00u);
    EXPECT_EQ(bild.pixel(5, 3), 0xFFFFFFFFu);
    EXPECT_EQ(flutfuellen(bild, 5, 3, 0xFFFFFFu), 0);
    EXPECT_EQ(flutfuellen(bild, 6, 0, 0x0000FFu), 0);
    EXPECT_EQ(flutfuellen(bild, 5, 3, 0x0000FFu), 14);
}

} // namespace pixelfuellung_test
