// The area tools end to end on the real main window: pointer moves and
// clicks on the canvas draw each figure with the current fill attributes in
// one undo step, their rubber bands leave the screen as a fresh redraw paints
// it, and degenerate input or a full corner list creates nothing.
#include <QImage>
#include <QLineEdit>
#include <QTemporaryDir>
#include <QTest>

#include "files/zeichenhilfeneinstellungen.h"
#include "input/werkzeugoptionen.h"
#include "kernel/speicher/attributzugriff.h"
#include "kernel/speicher/geometriezugriff.h"
#include "kernel/speicher/global.h"
#include "kernel/speicher/musterlisten.h"
#include "kernel/speicher/objektdaten.h"
#include "kernel/speicher/objektspeicher.h"
#include "kernel/speicher/undo.h"
#include "platform/meldung.h"
#include "platform/steuerelemente/fspinedit.h"
#include "shell/fenster/fenster.h"
#include "shell/ansicht/flaechenzustand.h"
#include "shell/fenster/shellzustand.h"
#include "shell/werkzeugfenster.h"
#include "shell/ansicht/zeichenflaeche.h"
#include "tools/flaechenfunktionen.h"
#include "tools/zeichenfiguren.h"
#include "shell/werkzeuge/flaecheneingabe.h"

namespace flaechenwerkzeuge_test {

class Flaechenwerkzeuge : public Werkzeugfenster
{
protected:
    void SetUp() override
    {
        Werkzeugfenster::SetUp();
        flaeche = TFlaechenzustand{};
        global.linienstil = 1;
        global.farbe = 0x0000FF;
        global.zweitfarbe = 0x00FF00;
        global.fuellart = 1;
        fenster->ansicht().Figurzeichnen();
    }
};

// Every figure drawn with the pointer: its kind, the fill colour and border
// colour, the border flag, one undo step, and a clean screen afterwards.
TEST_F(Flaechenwerkzeuge, JedeFigurMitDenFuellattributenInEinemUndoschritt)
{
    const struct
    {
        uint16_t f;
        std::vector<QPoint> klicks;
        uint8_t art;
    } faelle[] = {
        {16, {{100, 100}, {200, 160}}, 3},
        {51, {{150, 150}, {200, 180}}, 3},
        {37, {{300, 300}, {350, 300}}, 3},
        {49, {{100, 100}, {200, 110}, {230, 180}}, 3},
        {50, {{100, 100}, {200, 100}, {170, 180}}, 3},
        {48, {{300, 300}, {360, 300}, {320, 300}}, 3},
        {23, {{300, 300}, {360, 300}, {320, 300}}, 3},
        {24, {{300, 300}, {360, 300}, {320, 300}, {300, 240}}, 3},
        {38, {{100, 300}, {300, 300}, {200, 250}}, 3},
        {17, {{300, 300}, {340, 330}}, 2},
        {52, {{300, 300}, {340, 330}}, 2},
        {30, {{100, 300}, {300, 300}, {200, 250}}, 2},
        {18, {{300, 300}, {360, 330}}, 2},
        {32, {{300, 300}, {360, 330}}, 2},
        {19, {{300, 300}, {360, 300}, {400, 300}, {300, 200}}, 2},
        {20, {{300, 300}, {360, 300}, {400, 300}, {300, 200}}, 2},
        {21, {{300, 300}, {360, 330}, {400, 300}, {300, 200}}, 2},
        {22, {{300, 300}, {360, 330}, {400, 300}, {300, 200}}, 2},
        {31, {{100, 300}, {300, 300}, {200, 250}}, 2},
        {34, {{100, 300}, {300, 300}, {100, 200}, {300, 200}}, 4},
    };
    for (const auto &fall : faelle) {
        SCOPED_TRACE(fall.f);
        global.fuellart = 4; // with border
        werkzeug(fall.f);
        for (const QPoint &p : fall.klicks)
            klicken(p);
        EXPECT_TRUE(inschritt1());
        // The undone figures before it are gone: the new one lives alone.
        ASSERT_EQ(lebende(), std::vector<int32_t>{speicher.objektanzahl});
        const int32_t p = speicher.objektanzahl;
        EXPECT_EQ(speicher.objekttyp[p], fall.art);
        EXPECT_LT(linienstillesen(p), 0);
        EXPECT_EQ(global.linienstil, 1);
        EXPECT_EQ(zweitfarbelesen(p), 0x0000FFu);
        EXPECT_EQ(randlesen(p), 1);
        EXPECT_EQ(speicher.objektschritt[p], speicher.undoschritt);
        // The next move shows the crosshair of step 1 again; it goes with the click of a new figure.
        ohnerest();
        undoausfuehren();
        EXPECT_FALSE(eintraglebt(p));
        global.teilbild = 0;
        fenster->ansicht().Figurzeichnen();
    }
}

TEST_F(Flaechenwerkzeuge, PolygonMitRechtsklickUndEscOhneRest)
{
    werkzeug(9);
    klicken({100, 100});
    klicken({200, 100});
    klicken({200, 200});
    bewegen({150, 250});
    klicken({150, 250}, Qt::RightButton);
    EXPECT_TRUE(inschritt1());
    ASSERT_EQ(lebende().size(), 1u);
    const Tpolygondaten &q = *recordlesen<Tpolygondaten>(speicher.objektanzahl);
    EXPECT_EQ(q.punktzahl, 4); // three clicked points and the closing one
    ohnerest();

    // Esc during a ring in step 3 takes the band away and creates nothing.
    werkzeug(23);
    klicken({300, 300});
    klicken({360, 300});
    bewegen({330, 300});
    QTest::keyClick(fenster->dummy, Qt::Key_Escape);
    EXPECT_EQ(global.ersterpunkt, 1);
    EXPECT_EQ(lebende().size(), 1u);
    ohnerest();
}

TEST_F(Flaechenwerkzeuge, BaenderWerdenBeimBewegenRestlosGeloescht)
{
    const QImage leer = fenster->ansicht().Zeichenflaeche->bildschirmbild.copy();
    for (const uint16_t f : {16, 37, 48, 24, 34, 38}) {
        SCOPED_TRACE(f);
        werkzeug(f);
        global.gummibandx = global.gummibandy = -1.0;
        global.punkt1x = 200, global.punkt1y = 200;
        global.punkt2x = 260, global.punkt2y = 200;
        global.fangpunktx = 230, global.fangpunkty = 160;
        speicher.punktanzahl = 1;
        for (int schritt = 2; schritt <= (f == 24 || f == 34 ? 4 : (f == 48 || f == 38 ? 3 : 2)); ++schritt) {
            global.ersterpunkt = 0;
            global.zweiterpunkt = schritt == 2;
            global.dritterpunkt = schritt == 3;
            global.vierterpunkt = schritt == 4;
            bewegen({250, 150});
            bewegen({270, 170});
            EXPECT_NE(fenster->ansicht().Zeichenflaeche->bildschirmbild, leer);
            flaechenfamilie().vorschauloeschen();
            EXPECT_EQ(fenster->ansicht().Zeichenflaeche->bildschirmbild, leer) << "Schritt " << schritt;
        }
    }
}

// A zero radius or three points on one line with "In Vorder- oder
// Hintergrund legen": nothing is created and no other entry is stamped.
TEST_F(Flaechenwerkzeuge, NullradiusUndGeradeDreipunkteErzeugenNichts)
{
    werkzeug(16);
    klicken({10, 10});
    klicken({40, 40});
    ASSERT_EQ(lebende().size(), 1u);
    const int32_t schritt = speicher.objektschritt[1];
    const uint8_t rand = randlesen(1);
    werkzeugoptionen.flaechenhinten = 1;
    global.fuellart = 2;
    const struct
    {
        uint16_t f;
        std::vector<QPoint> klicks;
    } faelle[] = {
        {18, {{300, 300}, {360, 300}}},
        {32, {{300, 300}, {300, 360}}},
        {30, {{100, 100}, {200, 200}, {300, 300}}},
        {31, {{100, 100}, {200, 100}, {300, 100}}},
        {38, {{100, 100}, {300, 300}, {200, 200}}},
    };
    for (const auto &fall : faelle) {
        SCOPED_TRACE(fall.f);
        werkzeug(fall.f);
        for (const QPoint &p : fall.klicks)
            klicken(p);
        EXPECT_TRUE(inschritt1());
        EXPECT_EQ(speicher.objektanzahl, 1);
        EXPECT_EQ(speicher.objekttyp[1], 3);
        EXPECT_EQ(speicher.objektschritt[1], schritt);
        EXPECT_EQ(randlesen(1), rand);
        EXPECT_EQ(global.linienstil, 1);
        ohnerest();
    }
}

TEST_F(Flaechenwerkzeuge, VolleEckpunktlisteMeldetSichAufDeutsch)
{
    werkzeug(9);
    klicken({100, 100});
    speicher.punktanzahl = punktlistenmaximum;
    Meldungsskript skript;
    klicken({200, 100});
    ASSERT_EQ(skript.meldungen().size(), 1u);
    EXPECT_TRUE(skript.meldungen()[0].text.startsWith(QStringLiteral("Die Fläche hat bereits")));
    EXPECT_EQ(speicher.punktanzahl, punktlistenmaximum);
    EXPECT_EQ(global.zweiterpunkt, 1);
    QTest::keyClick(fenster->dummy, Qt::Key_Escape);
    EXPECT_TRUE(inschritt1());
}

// The corner count field keeps to 3..99 and takes the n-gon band away first.
TEST_F(Flaechenwerkzeuge, EckenfeldBegrenztUndLoeschtDasBand)
{
    auto *feld = fenster->findChild<TFSpinEdit *>(QStringLiteral("FSpinEdit17"));
    ASSERT_NE(feld, nullptr);
    werkzeug(37);
    global.eckenanzahl = 6;
    klicken({300, 300});
    bewegen({350, 300});
    const QImage mitband = fenster->ansicht().Zeichenflaeche->bildschirmbild.copy();
    const struct
    {
        const char *text;
        uint8_t soll;
    } faelle[] = {{"0", 3}, {"256", 99}, {"7.4", 7}};
    for (const auto &fall : faelle) {
        SCOPED_TRACE(fall.text);
        // Typed text is not held to the field's limits until the field is left.
        feld->setText(QString::fromLatin1(fall.text));
        EXPECT_EQ(global.eckenanzahl, fall.soll);
    }
    EXPECT_EQ(global.gummibandx, -1.0);
    EXPECT_NE(fenster->ansicht().Zeichenflaeche->bildschirmbild, mitband);
    klicken({360, 300});
    EXPECT_EQ(recordlesen<Tpolygondaten>(speicher.objektanzahl)->punktzahl, 8);
}

// The freehand area takes the texture of the texture list as the area tools do.
TEST_F(Flaechenwerkzeuge, FreihandflaecheBekommtDieTextur)
{
    QTemporaryDir ordner;
    ASSERT_TRUE(ordner.isValid());
    QImage bild(4, 4, QImage::Format_RGB32);
    bild.fill(Qt::blue);
    const QString pfad = ordner.filePath(QStringLiteral("stein.png"));
    ASSERT_TRUE(bild.save(pfad));
    musterlisten.texturbibliothek = {pfad};
    werkzeugoptionen.texturwahl = 0;
    werkzeugoptionen.texturfaktor = 80;
    global.fuellart = 5;
    werkzeug(41);
    const Flaecheneingabe::Mauszustand links{{}, Qt::LeftButton};
    flaecheneingabe().ZeichenflaecheMouseDown(Qt::LeftButton, links, 100, 100);
    flaecheneingabe().ZeichenflaecheMouseMove(links, 200, 100);
    flaecheneingabe().ZeichenflaecheMouseMove(links, 200, 200);
    flaecheneingabe().ZeichenflaecheMouseUp(Qt::LeftButton, {{}, {}}, 150, 250);
    ASSERT_EQ(lebende().size(), 1u);
    uint16_t nummer = 0;
    int16_t drehung = 0;
    uint8_t faktor = 0;
    texturwertelesen(speicher.objektanzahl, nummer, drehung, faktor);
    EXPECT_EQ(nummer, 1);
    EXPECT_EQ(faktor, 80);
    EXPECT_EQ(global.texturanzahl, 1);
    musterlisten = TMusterlisten{};
}

} // namespace flaechenwerkzeuge_test
