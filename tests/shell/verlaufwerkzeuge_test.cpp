// The gradient tools end to end on the real main window: each gradient is
// placed by its clicks and finishes, stored with its type, points, colours
// and transparency in one undo step, and its bands leave nothing behind.
#include <array>
#include <QCheckBox>
#include <QImage>
#include <QLineEdit>
#include <QRadioButton>
#include <QSlider>
#include <QToolButton>
#include <QTest>

#include "files/zeichenhilfeneinstellungen.h"
#include "input/werkzeugoptionen.h"
#include "kernel/speicher/global.h"
#include "kernel/speicher/objektdaten.h"
#include "kernel/speicher/objektspeicher.h"
#include "kernel/speicher/undo.h"
#include "platform/meldung.h"
#include "platform/steuerelemente/fspinedit.h"
#include "shell/fenster/fenster.h"
#include "shell/fenster/shellzustand.h"
#include "shell/werkzeugfenster.h"
#include "shell/fenster/verlaufsvorschau.h"
#include "shell/ansicht/zeichenflaeche.h"
#include "tools/verlaeufe.h"
#include "tools/zeichenfiguren.h"

namespace verlaufwerkzeuge_test {

class Verlaufwerkzeuge : public Werkzeugfenster
{
protected:
    void SetUp() override
    {
        Werkzeugfenster::SetUp();
        // Window pixels are drawing units.
        speicher.ursprungx = speicher.ursprungy = 0.0;
        global.farbe = 0x0000FF;
        global.zweitfarbe = 0x00FF00;
        fenster->ansicht().Figurzeichnen();
    }
    static void werkzeug(uint16_t f)
    {
        Werkzeugfenster::werkzeug(f);
        speicher.punktanzahl = 0;
    }
    // A click at a point, or the finish (right click) where the point is {-1, -1}.
    void schritte(const std::vector<QPoint> &punkte)
    {
        QPoint letzter{400, 400};
        for (const QPoint &p : punkte) {
            if (p.x() < 0) {
                klicken(letzter, Qt::RightButton);
            } else {
                klicken(p);
                letzter = p;
            }
        }
    }
    static QPointF punkt(const Tpolygondaten &v, int i) // 1-based
    {
        return {v.xwerte[size_t(i - 1)], v.ywerte[size_t(i - 1)]};
    }
};

const QPoint ende{-1, -1};

// Every gradient placed by its points: base type, count and the points the
// shape fixes, the two colours, one undo step and a clean screen.
TEST_F(Verlaufwerkzeuge, JederVerlaufAusSeinenPunkten)
{
    const struct
    {
        uint16_t f;
        std::vector<QPoint> schritte;
        uint8_t art;
        int anzahl;
        std::vector<std::pair<int, QPointF>> punkte; // index (1-based, negative from the end) and point
        int teil;
    } faelle[] = {
        {400, {{100, 100}, {300, 100}, {200, 200}}, 1, 5,
         {{1, {100, 100}}, {2, {300, 100}}, {3, {300, 200}}, {4, {100, 200}}, {5, {100, 100}}}, 0},
        {401, {{100, 100}, {400, 400}, {200, 200}, {300, 300}}, 2, 8,
         {{1, {100, 100}}, {2, {400, 100}}, {3, {400, 400}}, {4, {100, 400}}, {5, {200, 200}}, {8, {200, 300}}}, 0},
        // Three clicks, finish, and the fourth click as the last point.
        {402, {{100, 100}, {300, 100}, {300, 300}, ende, {200, 200}}, 3, 4, {{3, {300, 300}}, {4, {200, 200}}}, 0},
        {403, {{100, 100}, {300, 100}, {300, 300}, ende, {200, 200}}, 4, 4, {{1, {100, 100}}, {4, {200, 200}}}, 0},
        {404, {{300, 300}, {400, 300}}, 5, 37, {{1, {300, 400}}, {10, {400, 300}}, {37, {300, 300}}}, 0},
        {405, {{300, 300}, {400, 300}, {310, 300}, {330, 300}}, 6, 72, {{1, {300, 400}}, {37, {310, 320}}}, 0},
        // Five corners: the clicked corner, the five (the fifth the clicked one again), the centre.
        {406, {{300, 300}, {400, 300}}, 3, 7, {{1, {400, 300}}, {6, {400, 300}}, {7, {300, 300}}}, 0},
        // Two polygons: three points, finish, two points, finish at the cursor.
        {407, {{100, 100}, {200, 100}, {200, 200}, ende, {300, 300}, {400, 300}, ende}, 7, 6,
         {{3, {200, 200}}, {4, {300, 300}}, {6, {400, 300}}}, 3},
    };
    werkzeugoptionen.verlaufeckenanzahl = 5;
    for (const auto &fall : faelle) {
        SCOPED_TRACE(fall.f);
        const int8_t vorher = speicher.undoschritt;
        werkzeug(fall.f);
        schritte(fall.schritte);
        EXPECT_TRUE(inschritt1());
        ASSERT_EQ(lebende(), std::vector<int32_t>{speicher.objektanzahl});
        const int32_t p = speicher.objektanzahl;
        EXPECT_EQ(speicher.objekttyp[p], 6);
        const Tpolygondaten &v = *recordlesen<Tpolygondaten>(p);
        EXPECT_EQ(v.verlaufart, fall.art);
        ASSERT_EQ(v.punktzahl, fall.anzahl);
        EXPECT_EQ(v.teilpunktzahl, fall.teil);
        for (const auto &[i, soll] : fall.punkte) {
            SCOPED_TRACE(i);
            EXPECT_NEAR(punkt(v, i).x(), soll.x(), 1e-9);
            EXPECT_NEAR(punkt(v, i).y(), soll.y(), 1e-9);
        }
        EXPECT_EQ(v.farbe, 0x0000FFu);
        EXPECT_EQ(v.verlaufendfarbe, 0x00FF00u);
        EXPECT_EQ(v.transparenz, 0);
        EXPECT_EQ(speicher.undoschritt, vorher + 1);
        EXPECT_EQ(speicher.objektschritt[p], speicher.undoschritt);
        ohnerest();
        undoausfuehren();
        EXPECT_TRUE(lebende().empty());
        global.teilbild = 0;
        fenster->ansicht().Figurzeichnen();
    }
}

// The colour interpolation and the transparency as the panel sets them.
TEST_F(Verlaufwerkzeuge, TypUndTransparenz)
{
    const struct
    {
        uint8_t hls, gegen, stufe;
        uint8_t art, transparenz;
    } faelle[] = {
        {0, 0, 0, 1, 0}, {1, 0, 10, 51, 128}, {1, 1, 20, 151, 1}, {0, 1, 1, 1, 243},
    };
    for (const auto &fall : faelle) {
        SCOPED_TRACE(testing::Message() << int(fall.hls) << int(fall.gegen) << " " << int(fall.stufe));
        werkzeugoptionen.hlsverlauf = fall.hls;
        werkzeugoptionen.gegenuhrzeigersinn = fall.gegen;
        werkzeugoptionen.verlauftransparenz = fall.stufe;
        werkzeug(400);
        schritte({{100, 100}, {300, 100}, {200, 200}});
        const Tpolygondaten &v = *recordlesen<Tpolygondaten>(speicher.objektanzahl);
        EXPECT_EQ(v.verlaufart, fall.art);
        EXPECT_EQ(v.transparenz, fall.transparenz);
    }
}

// The panel's controls set what the next gradient takes.
TEST_F(Verlaufwerkzeuge, PanelSetztTypTransparenzUndLage)
{
    auto *hls = fenster->findChild<QRadioButton *>(QStringLiteral("vHLS"));
    auto *rgb = fenster->findChild<QRadioButton *>(QStringLiteral("vRGB"));
    auto *gegen = fenster->findChild<QCheckBox *>(QStringLiteral("CheckBox9"));
    auto *transparenz = fenster->findChild<QSlider *>(QStringLiteral("TrackBar3"));
    auto *hinten = fenster->findChild<QToolButton *>(QStringLiteral("SpeedButton72"));
    ASSERT_TRUE(hls && rgb && gegen && transparenz && hinten);
    EXPECT_TRUE(gegen->isHidden());
    hls->click();
    EXPECT_FALSE(gegen->isHidden());
    gegen->setChecked(true);
    transparenz->setValue(10);
    werkzeug(404);
    schritte({{300, 300}, {400, 300}});
    hinten->click();
    rgb->click();
    EXPECT_TRUE(gegen->isHidden());
    werkzeug(404);
    schritte({{200, 200}, {250, 200}});
    ASSERT_EQ(lebende().size(), 2u);
    const Tpolygondaten &vorn = *recordlesen<Tpolygondaten>(2);
    EXPECT_EQ(vorn.verlaufart, 155);
    EXPECT_EQ(vorn.transparenz, 128);
    // RGB whatever the check box says; the second one went behind the first.
    const Tpolygondaten &hinter = *recordlesen<Tpolygondaten>(1);
    EXPECT_EQ(hinter.verlaufart, 5);
    EXPECT_EQ(hinter.xwerte[36], 200.0);
}

// "In Vorder- oder Hintergrund legen": the new gradient is entry 1.
TEST_F(Verlaufwerkzeuge, HintenLiegenderVerlaufIstErsterEintrag)
{
    werkzeug(404);
    schritte({{300, 300}, {400, 300}});
    werkzeugoptionen.verlaufhinten = 1;
    werkzeug(404);
    schritte({{200, 200}, {250, 200}});
    ASSERT_EQ(lebende().size(), 2u);
    EXPECT_EQ(speicher.objekttyp[1], 6);
    EXPECT_EQ(recordlesen<Tpolygondaten>(1)->xwerte[36], 200.0);
    EXPECT_EQ(recordlesen<Tpolygondaten>(2)->xwerte[36], 300.0);
    ohnerest();
}

// A finish or Esc before the gradient is complete creates nothing and leaves
// no band; clicks that give no shape create nothing either.
TEST_F(Verlaufwerkzeuge, UnvollstaendigOderEntartetErzeugtNichts)
{
    const struct
    {
        uint16_t f;
        std::vector<QPoint> schritte;
        bool esc;
    } faelle[] = {
        {404, {{300, 300}}, false},
        {401, {{100, 100}, {300, 300}, {150, 150}}, true},
        {405, {{300, 300}, {400, 300}}, false},
        {402, {{100, 100}}, false},
        {402, {{100, 100}, {300, 100}}, true},
        {404, {{300, 300}, {300, 300}}, false},
        {406, {{300, 300}, {300, 300}}, false},
    };
    for (const auto &fall : faelle) {
        SCOPED_TRACE(fall.f);
        werkzeug(fall.f);
        schritte(fall.schritte);
        bewegen({350, 350});
        if (fall.esc)
            QTest::keyClick(fenster->dummy, Qt::Key_Escape);
        else
            klicken({350, 350}, Qt::RightButton);
        // A degenerate click may leave the tool waiting: the finish ends it.
        if (!fall.esc && !inschritt1())
            klicken({350, 350}, Qt::RightButton);
        // Esc resets the tool to its first click.
        EXPECT_EQ(global.ersterpunkt, 1);
        if (!fall.esc)
            EXPECT_TRUE(inschritt1());
        EXPECT_TRUE(lebende().empty());
        ohnerest();
    }
}

// The "Ecken:" field keeps to 3..99 and the next first click takes it.
TEST_F(Verlaufwerkzeuge, EckenfeldBegrenzt)
{
    auto *feld = fenster->findChild<TFSpinEdit *>(QStringLiteral("FSpinEdit19"));
    ASSERT_NE(feld, nullptr);
    for (const auto &[text, soll] : {std::pair{"0", 3}, std::pair{"256", 99}, std::pair{"8", 8}}) {
        SCOPED_TRACE(text);
        feld->setText(QString::fromLatin1(text));
        werkzeug(406);
        schritte({{300, 300}, {400, 300}});
        EXPECT_EQ(recordlesen<Tpolygondaten>(speicher.objektanzahl)->punktzahl, soll + 2);
    }
}

// A full point list refuses the next point with a message.
TEST_F(Verlaufwerkzeuge, VollePunktlisteNimmtKeinenPunktMehr)
{
    werkzeug(402);
    schritte({{100, 100}, {300, 100}});
    speicher.punktanzahl = punktlistenmaximum;
    Meldungsskript skript;
    klicken({300, 300});
    ASSERT_EQ(skript.meldungen().size(), 1u);
    EXPECT_TRUE(skript.meldungen()[0].text.startsWith(QStringLiteral("Der Farbverlauf hat bereits")));
    EXPECT_EQ(speicher.punktanzahl, punktlistenmaximum);
    EXPECT_EQ(global.zweiterpunkt, 1);
    QTest::keyClick(fenster->dummy, Qt::Key_Escape);
    EXPECT_EQ(global.ersterpunkt, 1);
    EXPECT_TRUE(lebende().empty());
    ohnerest();
}

// The preview strip: one line per pixel of the whole width, from
// the primary to the secondary colour in RGB or round the HLS colour circle.
TEST(Verlaufsvorschau, LinienJeModus)
{
    auto kanaele = [](uint32_t c) { return std::array<int, 3>{int(c & 0xFF), int(c >> 8 & 0xFF), int(c >> 16 & 0xFF)}; };
    const uint32_t rot = 0x0000FF, gruen = 0x00FF00;
    struct Fall
    {
        const char *name;
        int breite;
        bool hls, gegen;
        size_t anzahl;
        std::array<int, 3> mitte; // the line at half the width, each channel within 2
    };
    const Fall faelle[] = {
        {"RGB", 100, false, false, 100, {128, 128, 0}},
        {"HLS über Gelb", 100, true, false, 100, {255, 255, 0}},
        {"HLS gegen den Uhrzeigersinn über Blau", 100, true, true, 100, {0, 0, 255}},
        {"Breiter als 255 Pixel", 300, false, false, 300, {128, 128, 0}},
    };
    for (const Fall &fall : faelle) {
        SCOPED_TRACE(fall.name);
        const auto linien = verlaufslinien(rot, gruen, fall.breite, fall.hls, fall.gegen);
        ASSERT_EQ(linien.size(), fall.anzahl);
        // HLS round trips may be off by one in a channel.
        const auto a = kanaele(linien.front());
        EXPECT_NEAR(a[0], 255, 1);
        EXPECT_LE(a[1] + a[2], 2);
        if (fall.mitte[0] < 0)
            continue;
        const auto m = kanaele(linien[linien.size() / 2]);
        for (int k = 0; k < 3; ++k)
            EXPECT_NEAR(m[k], fall.mitte[k], 2) << k;
        // The last line is one step short of the secondary colour.
        const auto e = kanaele(linien.back());
        EXPECT_NEAR(e[1], 255, 8);
        EXPECT_LE(e[0], 10);
        EXPECT_LE(e[2], 10);
    }
    // Equal colours give a plain strip, clockwise; counter-clockwise the hue
    // runs once round the whole circle. No width gives no lines.
    for (uint32_t c : verlaufslinien(0x336699, 0x336699, 50, false, false))
        EXPECT_EQ(c, 0x336699u);
    const auto grau = kanaele(0x336699);
    for (uint32_t c : verlaufslinien(0x336699, 0x336699, 50, true, false))
        for (int k = 0; k < 3; ++k)
            EXPECT_NEAR(kanaele(c)[k], grau[k], 2);
    const auto rund = verlaufslinien(0x336699, 0x336699, 50, true, true);
    EXPECT_NE(kanaele(rund[25]), kanaele(rund[0]));
    EXPECT_TRUE(verlaufslinien(rot, gruen, 0, false, false).empty());
}

// The preview box sits on the gradient panel and follows "RGB", "HLS" and
// the colour-circle sense.
TEST_F(Verlaufwerkzeuge, VorschauFolgtDemPanel)
{
    auto *box = fenster->findChild<QWidget *>(QStringLiteral("verlaufpaintbox"));
    auto *hls = fenster->findChild<QRadioButton *>(QStringLiteral("vHLS"));
    auto *rgb = fenster->findChild<QRadioButton *>(QStringLiteral("vRGB"));
    auto *gegen = fenster->findChild<QCheckBox *>(QStringLiteral("CheckBox9"));
    ASSERT_TRUE(box && hls && rgb && gegen);
    EXPECT_EQ(box->toolTip(), QStringLiteral("Verlaufsvorschau"));
    EXPECT_EQ(box->parentWidget()->objectName(), QStringLiteral("Verlaufpanel"));
    global.farbe = 0x0000FF;
    global.zweitfarbe = 0x00FF00;
    auto mitte = [box] {
        const QImage bild = box->grab().toImage();
        return bild.pixelColor(box->width() / 2, box->height() / 2);
    };
    EXPECT_EQ(box->grab().toImage().pixelColor(0, 0), QColor(255, 0, 0));
    hls->click();
    EXPECT_EQ(werkzeugoptionen.hlsverlauf, 1);
    QColor c = mitte();
    EXPECT_GT(c.red(), 200);
    EXPECT_GT(c.green(), 200);
    EXPECT_LT(c.blue(), 20);
    gegen->setChecked(true);
    c = mitte();
    EXPECT_LT(c.red(), 20);
    EXPECT_GT(c.blue(), 200);
    rgb->click();
    c = mitte();
    EXPECT_NEAR(c.red(), 128, 3);
    EXPECT_NEAR(c.green(), 128, 3);
    EXPECT_EQ(c.blue(), 0);
}

} // namespace verlaufwerkzeuge_test
