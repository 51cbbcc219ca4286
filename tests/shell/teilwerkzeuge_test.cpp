// The edit tools that replace objects by pieces of them, end to end on the
// real main window: a line divided into equal parts, a piece cut out of a
// line, a sector cut out of a circle, an arc made a full circle and a hole
// cut into a polygon. Each change is one undo step that brings the old
// object back and leaves unrelated objects alone.
#include <QTimer>
#include <QCheckBox>
#include <QImage>
#include <QLineEdit>
#include <QTest>
#include <cmath>

#include "files/zeichenhilfeneinstellungen.h"
#include "gemeinsam/zeichnungsbau.h"
#include "input/werkzeugoptionen.h"
#include "kernel/speicher/attributzugriff.h"
#include "kernel/speicher/geometriezugriff.h"
#include "kernel/speicher/global.h"
#include "kernel/speicher/objektdaten.h"
#include "kernel/speicher/objektfarben.h"
#include "kernel/speicher/objektspeicher.h"
#include "kernel/speicher/undo.h"
#include "platform/meldung.h"
#include "platform/steuerelemente/fspinedit.h"
#include "render/bildaufbau.h"
#include "shell/fenster/fenster.h"
#include "shell/fenster/shellzustand.h"
#include "shell/werkzeugfenster.h"
#include "shell/ansicht/zeichenflaeche.h"
#include "tools/werkzeugfunktionen.h"

namespace teilwerkzeuge_test {

class Teilwerkzeuge : public Werkzeugfenster
{
protected:
    void SetUp() override
    {
        Werkzeugfenster::SetUp();
        // Window pixels are drawing units.
        speicher.ursprungx = speicher.ursprungy = 0.0;
        global.fangradius = 5;
        // Objects on every shown layer and sub-layer can be picked.
        global.allessichtbar = 1;
        global.auswahlaktivefolie = 1;
        global.auswahlsichtbarefolien = 1;
        global.auswahlsichtbareplanteile = 1;
        // The objects the tools work on: their own attributes.
        undoschrittanlegen();
        alteattribute();
    }
    static void alteattribute()
    {
        global.farbe = 0x112233;
        global.stift = 3;
        global.linienstil = 4;
        global.aktiverplanteil = 2;
        global.aktivefolie = 5;
    }
    // The attributes current while the tool runs.
    static void neueattribute()
    {
        global.farbe = 0x0000FF;
        global.stift = 1;
        global.linienstil = 1;
        global.aktiverplanteil = 1;
        global.aktivefolie = 1;
    }
    void werkzeug(uint16_t f)
    {
        neueattribute();
        neuzeichnen();
        Werkzeugfenster::werkzeug(f);
    }
    // The next case starts on an empty drawing.
    static void allesloeschen()
    {
        for (const int32_t p : lebende())
            auswahlsetzen(p, 1);
        auswahlloeschen();
    }
    static bool inschritt1() { return global.ersterpunkt == 1 && global.zweiterpunkt == 0; }
    static uint32_t farbe(int32_t p)
    {
        uint32_t f = 0;
        objektfarbelesen(p, f);
        return f;
    }
    // Colour, pen, style, layer and sub-layer of the entry equal the given attributes.
    static void attributewie(int32_t p, uint32_t f, int8_t stift, int16_t stil, uint8_t planteil, uint8_t folie)
    {
        SCOPED_TRACE(p);
        EXPECT_EQ(farbe(p), f);
        EXPECT_EQ(stiftlesen(p), stift);
        EXPECT_EQ(linienstillesen(p), stil);
        EXPECT_EQ(planteillesen(p), planteil);
        EXPECT_EQ(folielesen(p), folie);
    }
    static void altewie(int32_t p) { attributewie(p, 0x112233, 3, 4, 2, 5); }
    static Strecke ende(int32_t p) { return Zeichnungsbau::strecke(p); }
    void teilstuecke(const char *text)
    {
        auto *feld = fenster->findChild<TFSpinEdit *>(QStringLiteral("FSpinEdit10"));
        ASSERT_NE(feld, nullptr);
        feld->setText(QString::fromLatin1(text));
    }
};

// A line divided into n parts: n lines of equal length end to end, with the
// old line's attributes, in one undo step that brings the line back.
TEST_F(Teilwerkzeuge, LinieInGleicheTeile)
{
    const struct
    {
        const char *n;
        Punkt a, b;
        QPoint klick;
    } faelle[] = {
        {"2", {100, 100}, {500, 100}, {300, 100}},
        {"3", {100, 400}, {400, 100}, {200, 300}},
        {"5", {600, 100}, {600, 500}, {600, 333}},
    };
    for (const auto &fall : faelle) {
        SCOPED_TRACE(fall.n);
        alteattribute();
        const int32_t linie = Zeichnungsbau::linie(fall.a, fall.b);
        const int32_t fremd = Zeichnungsbau::linie({700, 550}, {780, 550});
        teilstuecke(fall.n);
        werkzeug(123);
        klicken(fall.klick);
        EXPECT_TRUE(inschritt1());
        const int n = std::atoi(fall.n);
        std::vector<int32_t> neu = lebende();
        ASSERT_EQ(neu.size(), size_t(n + 1));
        EXPECT_FALSE(eintraglebt(linie));
        EXPECT_TRUE(eintraglebt(fremd));
        neu.erase(std::find(neu.begin(), neu.end(), fremd));
        Punkt von = fall.a;
        for (int i = 0; i < n; ++i) {
            const Strecke s = ende(neu[size_t(i)]);
            EXPECT_NEAR(s.a.x, von.x, 1e-9);
            EXPECT_NEAR(s.a.y, von.y, 1e-9);
            EXPECT_NEAR(s.b.x - s.a.x, (fall.b.x - fall.a.x) / n, 1e-9);
            EXPECT_NEAR(s.b.y - s.a.y, (fall.b.y - fall.a.y) / n, 1e-9);
            altewie(neu[size_t(i)]);
            EXPECT_EQ(speicher.objektschritt[neu[size_t(i)]], speicher.undoschritt);
            von = s.b;
        }
        EXPECT_EQ(von, fall.b);
        // The current attributes are back.
        EXPECT_EQ(global.farbe, 0x0000FFu);
        EXPECT_EQ(global.aktiverplanteil, 1);
        ohnerest();
        undoausfuehren();
        EXPECT_EQ(lebende(), (std::vector<int32_t>{linie, fremd}));
        EXPECT_EQ(ende(linie), (Strecke{fall.a, fall.b}));
        allesloeschen();
    }
}

// Fewer than two parts, or a click beside every line, change nothing.
TEST_F(Teilwerkzeuge, TeilenOhneLinieOderMitEinemTeilLaesstAlles)
{
    const int32_t linie = Zeichnungsbau::linie({100, 100}, {500, 100});
    const int8_t schritt = speicher.undoschritt;
    for (const auto &[text, klick] : {std::pair{"1", QPoint(300, 100)}, std::pair{"3", QPoint(300, 300)}}) {
        SCOPED_TRACE(text);
        teilstuecke(text);
        werkzeug(123);
        klicken(klick);
        EXPECT_TRUE(inschritt1());
        EXPECT_EQ(lebende(), std::vector<int32_t>{linie});
        EXPECT_EQ(speicher.undoschritt, schritt);
    }
}

// A piece cut out of a line: removed, or given the current attributes; the
// pieces take the line's place in the drawing order.
TEST_F(Teilwerkzeuge, TeilstueckAusEinerLinie)
{
    const struct
    {
        uint8_t aendern;
        QPoint k1, k2;
        std::vector<Strecke> stuecke; // in drawing order
    } faelle[] = {
        {0, {200, 200}, {300, 200}, {{{100, 200}, {200, 200}}, {{300, 200}, {400, 200}}}},
        // The clicks in the other order give the same pieces.
        {0, {300, 200}, {200, 200}, {{{100, 200}, {200, 200}}, {{300, 200}, {400, 200}}}},
        {1, {200, 200}, {300, 200}, {{{100, 200}, {200, 200}}, {{300, 200}, {400, 200}}, {{200, 200}, {300, 200}}}},
        // Clicks at the very end leave no zero-length remnant.
        {0, {100, 200}, {300, 200}, {{{300, 200}, {400, 200}}}},
        {0, {200, 200}, {400, 200}, {{{100, 200}, {200, 200}}}},
    };
    for (const auto &fall : faelle) {
        SCOPED_TRACE(testing::Message() << int(fall.aendern) << " " << fall.k1.x() << " " << fall.k2.x());
        alteattribute();
        const int32_t linie = Zeichnungsbau::linie({100, 200}, {400, 200});
        const int32_t danach = Zeichnungsbau::linie({100, 500}, {400, 500});
        werkzeugoptionen.teilstueckaendern = fall.aendern;
        werkzeug(126);
        klicken(fall.k1);
        EXPECT_EQ(global.zweiterpunkt, 1);
        klicken(fall.k2);
        EXPECT_TRUE(inschritt1());
        std::vector<int32_t> neu = lebende();
        ASSERT_EQ(neu.size(), fall.stuecke.size() + 1);
        // The unrelated line comes after the pieces, as it came after the line.
        EXPECT_EQ(neu.back(), danach + int32_t(fall.stuecke.size()));
        for (size_t i = 0; i < fall.stuecke.size(); ++i) {
            EXPECT_GT(neu[i], linie);
            EXPECT_EQ(ende(neu[i]), fall.stuecke[i]);
            if (fall.aendern == 1 && i == 2)
                attributewie(neu[i], 0x0000FF, 1, 1, 2, 5);
            else
                altewie(neu[i]);
        }
        ohnerest();
        undoausfuehren();
        EXPECT_EQ(lebende().size(), 2u);
        EXPECT_TRUE(eintraglebt(linie));
        EXPECT_EQ(ende(linie), (Strecke{{100, 200}, {400, 200}}));
        allesloeschen();
    }
}

// The second click on another line (or nowhere, or on the first click's
// place) changes nothing.
TEST_F(Teilwerkzeuge, TeilstueckNurAufDerselbenLinie)
{
    Zeichnungsbau::linie({100, 200}, {400, 200});
    Zeichnungsbau::linie({100, 300}, {400, 300});
    const int8_t schritt = speicher.undoschritt;
    for (const QPoint zweiter : {QPoint(250, 300), QPoint(250, 450), QPoint(200, 200)}) {
        werkzeug(126);
        klicken({200, 200});
        klicken(zweiter);
        EXPECT_TRUE(inschritt1());
        EXPECT_EQ(lebende().size(), 2u);
        EXPECT_EQ(speicher.undoschritt, schritt);
    }
}

// A sector cut out of a circle or an arc, by the directions of the clicks
// from the centre.
TEST_F(Teilwerkzeuge, KreisausschnittBearbeiten)
{
    const struct
    {
        float start, ende;
        uint8_t aendern;
        QPoint k1, k2;
        std::vector<std::pair<float, float>> boegen;
    } faelle[] = {
        // Full circle, first at 0°, then at 90°: the arc from 90° on to 360° stays.
        {0, 0, 0, {400, 300}, {300, 200}, {{90, 360}}},
        {0, 0, 1, {400, 300}, {300, 200}, {{90, 360}, {0, 90}}},
        // An arc from 0° to 180°, cut between 45° and 90°.
        {0, 180, 0, {371, 229}, {300, 200}, {{0, 45}, {90, 180}}},
    };
    for (const auto &fall : faelle) {
        SCOPED_TRACE(testing::Message() << fall.ende << " " << int(fall.aendern));
        alteattribute();
        const int32_t kreis = Zeichnungsbau::bogen({300, 300}, 100, 100, fall.start, fall.ende);
        werkzeugoptionen.teilstueckaendern = fall.aendern;
        werkzeug(127);
        klicken(fall.k1);
        ASSERT_EQ(global.zweiterpunkt, 1);
        // The picked circle blinks until the second click.
        EXPECT_TRUE(fenster->ansicht().Timer5->isActive());
        klicken(fall.k2);
        EXPECT_TRUE(inschritt1());
        EXPECT_EQ(global.blinkenbeenden, 1);
        const std::vector<int32_t> neu = lebende();
        ASSERT_EQ(neu.size(), fall.boegen.size());
        for (size_t i = 0; i < neu.size(); ++i) {
            double mx = 0, my = 0, rx = 0, ry = 0;
            float s = 0, e = 0, d = 0;
            bogenlesen(neu[i], mx, my, rx, ry, s, e, d);
            EXPECT_EQ(mx, 300);
            EXPECT_EQ(rx, 100);
            EXPECT_NEAR(s, fall.boegen[i].first, 0.5);
            EXPECT_NEAR(e, fall.boegen[i].second, 0.5);
        }
        altewie(neu[0]);
        ohnerest();
        undoausfuehren();
        EXPECT_EQ(lebende(), std::vector<int32_t>{kreis});
        allesloeschen();
    }
}

// Ellipses are refused; two clicks in one direction from the centre cut
// out nothing (the circle is not deleted).
TEST_F(Teilwerkzeuge, KreisausschnittLehntEllipsenUndLeereAusschnitteAb)
{
    const struct
    {
        double ry;
        QPoint k1, k2;
    } faelle[] = {{100, {450, 300}, {300, 200}}, {150, {450, 300}, {450, 300}}};
    for (const auto &fall : faelle) {
        SCOPED_TRACE(fall.ry);
        const int32_t bogen = Zeichnungsbau::bogen({300, 300}, 150, fall.ry, 0, 0);
        const int8_t schritt = speicher.undoschritt;
        werkzeug(127);
        klicken(fall.k1);
        ASSERT_EQ(global.zweiterpunkt, 1);
        klicken(fall.k2);
        EXPECT_TRUE(inschritt1());
        EXPECT_EQ(lebende(), std::vector<int32_t>{bogen});
        EXPECT_EQ(speicher.undoschritt, schritt);
        allesloeschen();
    }
}

// An arc becomes the full circle in place; undo gives the arc back.
TEST_F(Teilwerkzeuge, BogenZumVollkreis)
{
    const int32_t bogen = Zeichnungsbau::bogen({300, 300}, 100, 100, 0, 180);
    werkzeug(125);
    klicken({300, 200});
    EXPECT_TRUE(inschritt1());
    EXPECT_EQ(lebende(), std::vector<int32_t>{bogen});
    double mx = 0, my = 0, rx = 0, ry = 0;
    float s = 0, e = 0, d = 0;
    bogenlesen(bogen, mx, my, rx, ry, s, e, d);
    EXPECT_EQ(s, 0.0f);
    EXPECT_EQ(e, 360.0f);
    ohnerest();
    undoausfuehren();
    // The snapshot's copy with the old angles is the live entry again.
    ASSERT_EQ(lebende().size(), 1u);
    bogenlesen(lebende()[0], mx, my, rx, ry, s, e, d);
    EXPECT_EQ(s, 0.0f);
    EXPECT_EQ(e, 180.0f);
}

// --- Holes ---------------------------------------------------------------------

std::vector<Punkt> polygonpunkte(int32_t p)
{
    const Tpolygondaten &q = *recordlesen<Tpolygondaten>(p);
    std::vector<Punkt> punkte;
    for (int i = 1; i <= q.punktzahl; ++i)
        punkte.push_back({q.xwerte[size_t(i - 1)], q.ywerte[size_t(i - 1)]});
    return punkte;
}

// A hole started at a vertex: after it come the corners, the first corner
// again and the vertex again, then the rest of the polygon; one undo step.
TEST_F(Teilwerkzeuge, LochInPolygon)
{
    const struct
    {
        const char *name;
        Punkt ecke; // the start vertex as stored
        double zoom;
    } faelle[] = {
        {"exakt", {100, 100}, 1.0},
        // A vertex off the whole pixels is still hit within half a pixel.
        {"neben dem Pixel", {99.8, 99.7}, 1.0},
        {"gezoomt", {199.4, 199.4}, 2.0},
    };
    for (const auto &fall : faelle) {
        SCOPED_TRACE(fall.name);
        global.zoomfaktor = 1.0;
        const std::vector<Punkt> quadrat = {fall.ecke, {400, 100}, {400, 400}, {100, 400}};
        const int32_t polygon = Zeichnungsbau::polygon(quadrat);
        const std::vector<Punkt> vorher = polygonpunkte(polygon);
        global.zoomfaktor = fall.zoom;
        const auto px = [&](double v) { return int(std::lround(v / fall.zoom)); };
        werkzeug(144);
        klicken({px(fall.ecke.x), px(fall.ecke.y)});
        ASSERT_EQ(global.zweiterpunkt, 1);
        const std::vector<QPoint> ecken = {{px(200), px(200)}, {px(300), px(200)}, {px(250), px(300)}};
        for (const QPoint &e : ecken)
            klicken(e);
        EXPECT_EQ(global.zweiterpunkt, 1);
        bewegen({px(260), px(260)});
        klicken({px(260), px(260)}, Qt::RightButton);
        EXPECT_TRUE(inschritt1());
        EXPECT_EQ(lebende(), std::vector<int32_t>{polygon});
        const std::vector<Punkt> nachher = polygonpunkte(polygon);
        ASSERT_EQ(nachher.size(), vorher.size() + 5);
        EXPECT_EQ(nachher[0], vorher[0]);
        const double z = fall.zoom;
        const Punkt p1{px(200) * z, px(200) * z}, p2{px(300) * z, px(200) * z}, p3{px(250) * z, px(300) * z};
        // The bridge returns to the vertex itself, not to the pixel clicked.
        const Punkt start = fall.ecke;
        EXPECT_EQ(nachher[1], p1);
        EXPECT_EQ(nachher[2], p2);
        EXPECT_EQ(nachher[3], p3);
        EXPECT_EQ(nachher[4], p1);
        EXPECT_EQ(nachher[5], start);
        EXPECT_TRUE(std::equal(vorher.begin() + 1, vorher.end(), nachher.begin() + 6));
        ohnerest();
        undoausfuehren();
        ASSERT_EQ(lebende().size(), 1u);
        EXPECT_EQ(polygonpunkte(lebende()[0]), vorher);
        allesloeschen();
    }
}

// A click beside every vertex does not start a hole; clicking the first
// corner again before finishing does not add it twice.
TEST_F(Teilwerkzeuge, LochNurAnEinerEcke)
{
    const int32_t polygon = Zeichnungsbau::polygon({{100, 100}, {400, 100}, {400, 400}, {100, 400}});
    const size_t n = polygonpunkte(polygon).size();
    werkzeug(144);
    klicken({150, 150});
    EXPECT_TRUE(inschritt1());
    klicken({400, 100});
    ASSERT_EQ(global.zweiterpunkt, 1);
    for (const QPoint e : {QPoint(200, 200), QPoint(300, 200), QPoint(250, 300), QPoint(200, 200)})
        klicken(e);
    bewegen({260, 260});
    klicken({260, 260}, Qt::RightButton);
    EXPECT_TRUE(inschritt1());
    EXPECT_EQ(polygonpunkte(polygon).size(), n + 5);
    ohnerest();
}

// A second hole started next to the first hole's bridge gets a midpoint
// before its start vertex, so that the two bridges share no vertex.
TEST_F(Teilwerkzeuge, ZweitesLochNebenDerBrueckeBekommtEinenMittelpunkt)
{
    const int32_t polygon = Zeichnungsbau::polygon({{100, 100}, {400, 100}, {400, 400}, {100, 400}});
    const auto loch = [&](QPoint start, std::initializer_list<QPoint> ecken) {
        werkzeug(144);
        klicken(start);
        ASSERT_EQ(global.zweiterpunkt, 1);
        for (const QPoint &e : ecken)
            klicken(e);
        klicken(*ecken.begin(), Qt::RightButton);
        EXPECT_TRUE(inschritt1());
    };
    loch({100, 100}, {{150, 150}, {200, 150}, {170, 200}});
    ASSERT_EQ(lebende().size(), 1u);
    const int32_t erstes = lebende()[0];
    const size_t n = polygonpunkte(erstes).size();
    loch({400, 100}, {{300, 300}, {350, 300}, {320, 350}});
    ASSERT_EQ(lebende().size(), 1u);
    const std::vector<Punkt> nachher = polygonpunkte(lebende()[0]);
    ASSERT_EQ(nachher.size(), n + 1 + 5);
    // V1, the first hole, V1 again, the midpoint, V2 and the second hole.
    EXPECT_EQ(nachher[5], (Punkt{100, 100}));
    EXPECT_EQ(nachher[6], (Punkt{250, 100}));
    EXPECT_EQ(nachher[7], (Punkt{400, 100}));
    EXPECT_EQ(nachher[8], (Punkt{300, 300}));
    (void)polygon;
}

// "Ankerlinien anzeigen" draws the bridges of the holes, which are hidden otherwise.
TEST_F(Teilwerkzeuge, AnkerlinienAnzeigenZeichntDieBruecken)
{
    auto *anker = fenster->findChild<QCheckBox *>(QStringLiteral("CheckBox29"));
    ASSERT_NE(anker, nullptr);
    global.linienstil = 1; // solid
    Zeichnungsbau::polygon({{100, 100}, {400, 100}, {400, 400}, {100, 400}});
    werkzeug(144);
    klicken({100, 100});
    for (const QPoint e : {QPoint(200, 200), QPoint(300, 200), QPoint(250, 300)})
        klicken(e);
    klicken({200, 200}, Qt::RightButton);
    global.funktion = 144;
    const QImage ohne = fenster->ansicht().Zeichenflaeche->bildschirmbild.copy();
    anker->setChecked(true);
    EXPECT_EQ(bildaufbau.ankerlinienanzeigen, 1);
    // The bridge from (100, 100) to (200, 200) shows now.
    EXPECT_NE(fenster->ansicht().Zeichenflaeche->bildschirmbild.pixel(150, 150), ohne.pixel(150, 150));
    anker->setChecked(false);
    EXPECT_EQ(fenster->ansicht().Zeichenflaeche->bildschirmbild, ohne);
}

// Esc while corners are collected takes the band away and cuts nothing.
TEST_F(Teilwerkzeuge, EscBeimLochLaesstDasPolygon)
{
    const int32_t polygon = Zeichnungsbau::polygon({{100, 100}, {400, 100}, {400, 400}, {100, 400}});
    const std::vector<Punkt> vorher = polygonpunkte(polygon);
    werkzeug(144);
    klicken({100, 100});
    klicken({200, 200});
    klicken({300, 200});
    bewegen({250, 300});
    QTest::keyClick(fenster->dummy, Qt::Key_Escape);
    EXPECT_EQ(global.ersterpunkt, 1);
    EXPECT_EQ(polygonpunkte(polygon), vorher);
    EXPECT_EQ(lebende(), std::vector<int32_t>{polygon});
    ohnerest();
}

// The outline keeps room for the three points the finish adds: the next
// corner is refused with a message and the hole is still cut.
TEST_F(Teilwerkzeuge, VollerLochumrissNimmtKeinenPunktMehr)
{
    const int32_t polygon = Zeichnungsbau::polygon({{100, 100}, {400, 100}, {400, 400}, {100, 400}});
    const size_t n = polygonpunkte(polygon).size();
    werkzeug(144);
    klicken({100, 100});
    ASSERT_EQ(global.zweiterpunkt, 1);
    klicken({200, 200});
    klicken({300, 200});
    for (int32_t i = 4; i <= lochpunktemaximum - 3; ++i) {
        lochumriss.lochpunktex[i] = 200 + i % 50;
        lochumriss.lochpunktey[i] = 300;
    }
    lochumriss.lochpunktanzahl = lochpunktemaximum - 3;
    Meldungsskript skript;
    klicken({250, 350});
    ASSERT_EQ(skript.meldungen().size(), 1u);
    EXPECT_TRUE(skript.meldungen()[0].text.startsWith(QStringLiteral("Der Umriss des Lochs hat bereits")));
    EXPECT_EQ(lochumriss.lochpunktanzahl, lochpunktemaximum - 3);
    klicken({250, 350}, Qt::RightButton);
    EXPECT_TRUE(inschritt1());
    EXPECT_EQ(polygonpunkte(polygon).size(), n + size_t(lochpunktemaximum - 2));
}

} // namespace teilwerkzeuge_test
