// The trim, fillet and chamfer tools end to end on the real main window:
// clicks on the canvas pick the objects, the kernel changes them in one undo
// step, the crosshair leaves no trace, and input that gives no corner or no
// crossing changes nothing.
#include <QImage>
#include <QLineEdit>
#include <QLabel>
#include <QTest>
#include <QTimer>
#include <cmath>

#include "files/zeichenhilfeneinstellungen.h"
#include "gemeinsam/zeichnungsbau.h"
#include "input/werkzeugoptionen.h"
#include "kernel/konstruktion/abrunden.h"
#include "kernel/konstruktion/trimmen.h"
#include "kernel/speicher/geometriezugriff.h"
#include "kernel/speicher/global.h"
#include "kernel/speicher/objektspeicher.h"
#include "kernel/speicher/systemtexte.h"
#include "kernel/speicher/undo.h"
#include "platform/mauszeiger.h"
#include "platform/meldung.h"
#include "shell/fenster/fenster.h"
#include "shell/ansicht/flaechenzustand.h"
#include "shell/fenster/shellzustand.h"
#include "shell/werkzeugfenster.h"
#include "shell/werkzeuge/werkzeugknoepfe.h"
#include "shell/ansicht/zeichenflaeche.h"
#include "tools/trimmwerkzeuge.h"
#include "shell/werkzeuge/flaecheneingabe.h"

namespace werkzeugfunktionen_test {

struct Strecke4
{
    double x1, y1, x2, y2;
};

class Werkzeugfunktionen : public Werkzeugfenster
{
protected:
    void SetUp() override
    {
        Werkzeugfenster::SetUp();
        flaeche = TFlaechenzustand{};
        speicher.ursprungx = speicher.ursprungy = 0; // drawing units = window pixels
        global.linienstil = 1;
        global.farbe = 0x0000FF;
        fenster->ansicht().Figurzeichnen();
        undoschrittanlegen(); // objects built by a test live from step 1 on
    }
    // The screen pointer goes along: the crosshair is drawn only while it lies on the canvas.
    void bewegen(QPoint p) override
    {
        mauszeigersetzen(fenster->ansicht().Zeichenflaeche->mapToGlobal(p));
        flaecheneingabe().ZeichenflaecheMouseMove({{}, {}}, p.x(), p.y());
    }
    // The live lines and arcs as the drawing holds them, in drawing order.
    static std::vector<Strecke4> linien()
    {
        std::vector<Strecke4> l;
        for (const int32_t p : lebende())
            if (speicher.objekttyp[p] == 1) {
                Strecke4 s{};
                linienpunktelesen(p, s.x1, s.y1, s.x2, s.y2);
                l.push_back(s);
            }
        return l;
    }
    static void gleich(const Strecke4 &ist, const Strecke4 &soll, double toleranz = 1e-3)
    {
        EXPECT_NEAR(ist.x1, soll.x1, toleranz);
        EXPECT_NEAR(ist.y1, soll.y1, toleranz);
        EXPECT_NEAR(ist.x2, soll.x2, toleranz);
        EXPECT_NEAR(ist.y2, soll.y2, toleranz);
    }
    static bool inschritt1() { return global.ersterpunkt == 1 && global.zweiterpunkt == 0; }
};

// Trim and extend of a line at a line (101) and at a circle (104): the part
// on the side of the first click stays, a short line grows to the crossing;
// one undo step gives the line back.
TEST_F(Werkzeugfunktionen, LinieTrimmenUndVerlaengernInEinemUndoschritt)
{
    const struct
    {
        const char *name;
        uint16_t f;
        Strecke4 linie;
        bool kreis; // the other object: the circle at (400, 300), r 100, else the line x = 200
        QPoint klick1, klick2;
        Strecke4 soll;
    } faelle[] = {
        {"an Linie kürzen", 101, {100, 100, 300, 100}, false, {150, 100}, {200, 200}, {100, 100, 200, 100}},
        {"an Linie jenseits", 101, {100, 100, 300, 100}, false, {260, 100}, {200, 200}, {200, 100, 300, 100}},
        {"an Linie verlängern", 101, {100, 100, 170, 100}, false, {130, 100}, {200, 200}, {100, 100, 200, 100}},
        {"an Kreis kürzen", 104, {100, 300, 350, 300}, true, {150, 300}, {400, 200}, {100, 300, 300, 300}},
        {"an Kreis verlängern", 104, {100, 300, 250, 300}, true, {150, 300}, {400, 200}, {100, 300, 300, 300}},
        {"Sehne im Kreis", 104, {350, 300, 450, 300}, true, {400, 300}, {400, 200}, {500, 300, 300, 300}},
    };
    for (const auto &fall : faelle) {
        SCOPED_TRACE(fall.name);
        speicher = TObjektspeicher{};
        undozuruecksetzen();
        undoschrittanlegen(); // the objects below live from step 1 on
        trimmen.beidetrimmen = 0;
        trimmen.mehrfachtrimmen = 0;
        const int32_t linie =
            Zeichnungsbau::linie({fall.linie.x1, fall.linie.y1}, {fall.linie.x2, fall.linie.y2});
        const int32_t anderes =
            fall.kreis ? Zeichnungsbau::kreis({400, 300}, 100) : Zeichnungsbau::linie({200, 50}, {200, 250});
        neuzeichnen();
        const int8_t schritt = speicher.undoschritt;
        werkzeug(fall.f);
        klicken(fall.klick1);
        EXPECT_EQ(global.gewaehltesobjekt, linie);
        EXPECT_EQ(global.zweiterpunkt, 1);
        bewegen({fall.klick2.x() + 20, fall.klick2.y() + 20});
        klicken(fall.klick2);
        EXPECT_TRUE(inschritt1());
        EXPECT_EQ(global.gummibandx, -1.0);
        EXPECT_EQ(speicher.undoschritt, schritt + 1);
        const std::vector<Strecke4> l = linien();
        ASSERT_EQ(l.size(), fall.kreis ? 1u : 2u);
        gleich(l[0], fall.soll);
        if (!fall.kreis)
            gleich(l[1], {200, 50, 200, 250}); // "erste": the cutting line stays
        EXPECT_EQ(speicher.objekttyp[lebende().back()], fall.kreis ? 2 : 1);

        undoausfuehren();
        const std::vector<Strecke4> vorher = linien();
        ASSERT_FALSE(vorher.empty());
        gleich(vorher[0], fall.linie);
        EXPECT_EQ(lebende().size(), 2u);
        (void)anderes;
    }
}

// "Linien trimmen (beide)" cuts both lines at their crossing.
TEST_F(Werkzeugfunktionen, BeideLinienTrimmen)
{
    Zeichnungsbau::linie({100, 100}, {300, 100});
    Zeichnungsbau::linie({200, 50}, {200, 250});
    neuzeichnen();
    trimmen.beidetrimmen = 1;
    werkzeug(101);
    klicken({150, 100});
    klicken({200, 220});
    const std::vector<Strecke4> l = linien();
    ASSERT_EQ(l.size(), 2u);
    gleich(l[0], {100, 100, 200, 100});
    gleich(l[1], {200, 100, 200, 250});
}

// "Kreis / Ellipse / Bogen an Linie trimmen" (106) and "Kreise trimmen
// (ersten)" (105): the full circle becomes the half on the side of the
// first click, in one undo step.
TEST_F(Werkzeugfunktionen, KreisAnLinieUndAnKreisTrimmen)
{
    const struct
    {
        const char *name;
        uint16_t f;
        QPoint klick2;
        float spanne;
    } faelle[] = {
        {"an Linie", 106, {520, 300}, 180.0f},
        {"an Kreis", 105, {400, 50}, 0.0f}, // the span depends on the crossings: only "not full" is checked
    };
    for (const auto &fall : faelle) {
        SCOPED_TRACE(fall.name);
        speicher = TObjektspeicher{};
        undozuruecksetzen();
        undoschrittanlegen();
        trimmen.kreisebeidetrimmen = 0;
        const int32_t kreis = Zeichnungsbau::kreis({400, 300}, 100);
        if (fall.f == 106)
            Zeichnungsbau::linie({250, 300}, {550, 300});
        else
            Zeichnungsbau::kreis({400, 150}, 100);
        neuzeichnen();
        const int8_t schritt = speicher.undoschritt;
        werkzeug(fall.f);
        klicken({400, 400}); // the lower half of the first circle
        ASSERT_EQ(global.gewaehltesobjekt, kreis);
        klicken(fall.klick2);
        EXPECT_TRUE(inschritt1());
        EXPECT_EQ(speicher.undoschritt, schritt + 1);
        const std::vector<int32_t> l = lebende();
        ASSERT_EQ(l.size(), 2u);
        double mx = 0, my = 0, rx = 0, ry = 0;
        float start = 0, ende = 0, dreh = 0;
        bogenlesen(l[0], mx, my, rx, ry, start, ende, dreh);
        EXPECT_NEAR(mx, 400, 1e-6);
        EXPECT_NEAR(rx, 100, 1e-6);
        EXPECT_LT(ende - start, 359.0f);
        if (fall.spanne > 0)
            EXPECT_NEAR(ende - start, fall.spanne, 1e-3);
        // The lowest point of the circle (400, 400) stays on the arc.
        const float mitte = 270.0f;
        EXPECT_TRUE((start <= mitte && mitte <= ende) || (start <= mitte + 360 && mitte + 360 <= ende))
            << start << " " << ende;
        undoausfuehren();
        ASSERT_EQ(lebende().size(), 2u);
        bogenlesen(lebende()[0], mx, my, rx, ry, start, ende, dreh);
        EXPECT_NEAR(ende - start, 360.0f, 1e-3);
    }
}

// A polygon edge serves as the cutting line of "Linien trimmen (erste)";
// "beide" would change it and takes no polygon.
TEST_F(Werkzeugfunktionen, PolygonkanteAlsSchnittlinieNurFuerErste)
{
    for (const uint8_t beide : {0, 1}) {
        SCOPED_TRACE(int(beide));
        speicher = TObjektspeicher{};
        undozuruecksetzen();
        undoschrittanlegen();
        Zeichnungsbau::linie({100, 100}, {300, 100});
        const int32_t polygon = Zeichnungsbau::polygon({{200, 50}, {200, 250}, {350, 250}});
        neuzeichnen();
        const int8_t schritt = speicher.undoschritt;
        trimmen.beidetrimmen = beide;
        trimmen.mehrfachtrimmen = 0;
        werkzeug(101);
        klicken({150, 100});
        klicken({200, 200});
        EXPECT_TRUE(inschritt1());
        gleich(linien()[0], beide ? Strecke4{100, 100, 300, 100} : Strecke4{100, 100, 200, 100});
        EXPECT_EQ(speicher.undoschritt, schritt + (beide ? 0 : 1));
        EXPECT_TRUE(eintraglebt(polygon) || speicher.objekttyp[lebende().back()] == 3);
    }
}

// The fillet and the chamfer of the corner (10, 10) with the lines along
// x and y, picked at (20, 10) and (10, 20): the tangent points at 5, the
// chamfer points at 7.071 ("Fasenlänge: " 10) or 10 ("Abstand: " 10); the
// trim modes cut none, the first or both lines; the new object sits right
// behind the first line; one undo step.
TEST_F(Werkzeugfunktionen, AbrundenUndBefasenMitDenRechenbeispielen)
{
    const double f = 10.0 + 5.0 * std::sqrt(2.0); // 17.071
    const struct
    {
        const char *name;
        uint16_t werkzeugnummer;
        uint8_t modus;
        uint8_t abstand;
        Strecke4 a, b;    // the lines afterwards
        Strecke4 neu;     // the chamfer line; for the fillet its centre and radius
    } faelle[] = {
        {"Abrunden 0", 102, 0, 0, {10, 10, 30, 10}, {10, 10, 10, 30}, {15, 15, 5, 5}},
        {"Abrunden 1", 102, 1, 0, {30, 10, 15, 10}, {10, 10, 10, 30}, {15, 15, 5, 5}},
        {"Abrunden 2", 102, 2, 0, {30, 10, 15, 10}, {10, 30, 10, 15}, {15, 15, 5, 5}},
        {"Fasenlänge 2", 103, 2, 0, {30, 10, f, 10}, {10, 30, 10, f}, {f, 10, 10, f}},
        {"Abstand 0", 103, 0, 1, {10, 10, 30, 10}, {10, 10, 10, 30}, {20, 10, 10, 20}},
        {"Abstand 1", 103, 1, 1, {30, 10, 20, 10}, {10, 10, 10, 30}, {20, 10, 10, 20}},
    };
    for (const auto &fall : faelle) {
        SCOPED_TRACE(fall.name);
        speicher = TObjektspeicher{};
        undozuruecksetzen();
        undoschrittanlegen(); // the objects below live from step 1 on
        global.zoomfaktor = 0.1; // 10 pixels to the drawing unit
        abrunden.abrundungsradius = 5.0;
        abrunden.fasenlaenge = 10.0;
        abrunden.abrundtrimmmodus = fall.modus;
        abrunden.fasentrimmmodus = fall.modus;
        abrunden.fasenabstand = fall.abstand;
        const int32_t a = Zeichnungsbau::linie({10, 10}, {30, 10});
        const int32_t b = Zeichnungsbau::linie({10, 10}, {10, 30});
        Zeichnungsbau::linie({500, 500}, {600, 500}); // an unrelated line behind them
        ASSERT_EQ(a, 1);
        ASSERT_EQ(b, 2);
        neuzeichnen();
        const int8_t schritt = speicher.undoschritt;
        werkzeug(fall.werkzeugnummer);
        klicken({200, 100});
        klicken({100, 200});
        EXPECT_TRUE(inschritt1());
        EXPECT_EQ(speicher.undoschritt, schritt + 1);

        // Live: A, the new object right behind it, B, the unrelated line.
        const std::vector<int32_t> l = lebende();
        ASSERT_EQ(l.size(), 4u);
        const int32_t pa = l[0], pneu = l[1], pb = l[2];
        EXPECT_EQ(speicher.objekttyp[pneu], fall.werkzeugnummer == 102 ? 2 : 1);
        EXPECT_EQ(pneu, pa + 1);
        EXPECT_EQ(speicher.objektschritt[pneu], speicher.undoschritt);
        Strecke4 ist{};
        linienpunktelesen(pa, ist.x1, ist.y1, ist.x2, ist.y2);
        gleich(ist, fall.a);
        linienpunktelesen(pb, ist.x1, ist.y1, ist.x2, ist.y2);
        gleich(ist, fall.b);
        if (fall.werkzeugnummer == 102) {
            double mx = 0, my = 0, rx = 0, ry = 0;
            float s = 0, e = 0, d = 0;
            bogenlesen(pneu, mx, my, rx, ry, s, e, d);
            gleich({mx, my, rx, ry}, fall.neu);
        } else {
            linienpunktelesen(pneu, ist.x1, ist.y1, ist.x2, ist.y2);
            gleich(ist, fall.neu);
        }

        // One undo: the lines as they were, the new object gone, the unrelated line kept.
        undoausfuehren();
        const std::vector<Strecke4> vorher = linien();
        ASSERT_EQ(vorher.size(), 3u);
        gleich(vorher[0], {10, 10, 30, 10});
        gleich(vorher[1], {10, 10, 10, 30});
        gleich(vorher[2], {500, 500, 600, 500});
        EXPECT_EQ(lebende().size(), 3u);
    }
}

// Polygon edges as fillet and chamfer lines where they stay unchanged: both
// with mode 0, the second with mode 1; each edge is the one its own click
// picked (the first polygon's is its second edge, the second's its first).
// The plain picks of the trimmed lines take no polygon: nothing happens.
TEST_F(Werkzeugfunktionen, AbrundenUndBefasenAnPolygonkanten)
{
    const std::vector<Punkt> erstes{{50, 50}, {30, 10}, {10, 10}};  // edge 2: (30, 10)-(10, 10)
    const std::vector<Punkt> zweites{{10, 30}, {10, 10}, {-20, -5}}; // edge 1: (10, 30)-(10, 10)
    const struct
    {
        const char *name;
        uint16_t werkzeugnummer;
        uint8_t modus;
        bool ersteslinie;   // the first object is a line instead of the first polygon
        bool entsteht;
        Strecke4 erste;     // the first line afterwards (when it is a line)
        Strecke4 neu;       // the chamfer line; for the fillet its centre and radius
    } faelle[] = {
        {"Abrunden 0, zwei Kanten", 102, 0, false, true, {}, {15, 15, 5, 5}},
        {"Abstand 0, zwei Kanten", 103, 0, false, true, {}, {20, 10, 10, 20}},
        {"Abrunden 1, zweite Kante", 102, 1, true, true, {30, 10, 15, 10}, {15, 15, 5, 5}},
        {"Abrunden 1, erste Kante", 102, 1, false, false, {}, {}},
        {"Befasen 2, zweite Kante", 103, 2, true, false, {10, 10, 30, 10}, {}},
    };
    for (const auto &fall : faelle) {
        SCOPED_TRACE(fall.name);
        speicher = TObjektspeicher{};
        undozuruecksetzen();
        undoschrittanlegen();
        global.zoomfaktor = 0.1; // 10 pixels to the drawing unit
        abrunden.abrundungsradius = 5.0;
        abrunden.fasenlaenge = 10.0;
        abrunden.fasenabstand = 1;
        abrunden.abrundtrimmmodus = fall.modus;
        abrunden.fasentrimmmodus = fall.modus;
        // The polygon creator takes window pixels.
        auto inpixeln = [](std::vector<Punkt> v) {
            for (Punkt &q : v)
                q = {Zeichnungsbau::pixelx(q.x), Zeichnungsbau::pixely(q.y)};
            return v;
        };
        const int32_t a = fall.ersteslinie ? Zeichnungsbau::linie({10, 10}, {30, 10})
                                           : Zeichnungsbau::polygon(inpixeln(erstes));
        const int32_t b = Zeichnungsbau::polygon(inpixeln(zweites));
        neuzeichnen();
        const int8_t schritt = speicher.undoschritt;
        werkzeug(fall.werkzeugnummer);
        klicken({200, 100});
        klicken({100, 200});
        EXPECT_TRUE(inschritt1());
        const std::vector<int32_t> l = lebende();
        // The polygons keep their points.
        auto punkte = [](int32_t p) {
            const Tpolygondaten *d = recordlesen<Tpolygondaten>(p);
            std::vector<Punkt> v;
            uint16_t n = 0;
            polygonpunktelesen(p, n);
            for (size_t i = 0; d && i < std::min<size_t>(n, d->xwerte.size()); ++i)
                v.push_back({std::round(d->xwerte[i] * 1e6) / 1e6, std::round(d->ywerte[i] * 1e6) / 1e6});
            return v;
        };
        if (!fall.entsteht) {
            EXPECT_EQ(speicher.undoschritt, schritt);
            EXPECT_EQ(l, (std::vector<int32_t>{a, b}));
            if (fall.ersteslinie) {
                Strecke4 ist{};
                linienpunktelesen(a, ist.x1, ist.y1, ist.x2, ist.y2);
                gleich(ist, fall.erste);
            }
            continue;
        }
        EXPECT_EQ(speicher.undoschritt, schritt + 1);
        ASSERT_EQ(l.size(), 3u);
        const int32_t pa = l[0], pneu = l[1], pb = l[2];
        EXPECT_EQ(speicher.objekttyp[pneu], fall.werkzeugnummer == 102 ? 2 : 1);
        EXPECT_EQ(speicher.objekttyp[pb], 3);
        EXPECT_EQ(punkte(pb), zweites);
        if (fall.ersteslinie) {
            Strecke4 ist{};
            linienpunktelesen(pa, ist.x1, ist.y1, ist.x2, ist.y2);
            gleich(ist, fall.erste);
        } else {
            EXPECT_EQ(punkte(pa), erstes);
        }
        if (fall.werkzeugnummer == 102) {
            double mx = 0, my = 0, rx = 0, ry = 0;
            float s = 0, e = 0, d = 0;
            bogenlesen(pneu, mx, my, rx, ry, s, e, d);
            gleich({mx, my, rx, ry}, fall.neu);
        } else {
            Strecke4 ist{};
            linienpunktelesen(pneu, ist.x1, ist.y1, ist.x2, ist.y2);
            gleich(ist, fall.neu);
        }
        undoausfuehren();
        EXPECT_EQ(lebende().size(), 2u);
    }
}

// The click on the chamfer panel's label switches the value between the
// chamfer line's length and the distance along the lines, and the chamfer
// follows it.
TEST_F(Werkzeugfunktionen, FasenbeschriftungSchaltetDieBerechnung)
{
    global.funktion = 103;
    fenster->ansicht().Figurzeichnen();
    auto *label = fenster->findChild<QLabel *>(QStringLiteral("Label35"));
    ASSERT_NE(label, nullptr);
    label->setText(QStringLiteral("Fasenlänge: "));
    Label35Click();
    EXPECT_EQ(label->text(), QStringLiteral("Abstand: "));
    EXPECT_EQ(abrunden.fasenabstand, 1);
    Label35Click();
    EXPECT_EQ(abrunden.fasenabstand, 0);
}

// Input without a corner or a crossing: the German message where the
// kernel has one, otherwise nothing; the drawing, the undo history and the
// tool's step stay as they were.
TEST_F(Werkzeugfunktionen, OhneSchnittOhneEckeBleibtDieZeichnungUnveraendert)
{
    const QString parallel = systemtexte.parallelelinien;
    ASSERT_FALSE(parallel.isEmpty());
    const struct
    {
        const char *name;
        uint16_t f;
        double radius;
        Strecke4 a;
        bool kreis;  // the other object: the circle at (400, 300), r 100
        Strecke4 b;  // else this line
        QPoint klick1, klick2;
        QString meldung;
    } faelle[] = {
        {"Trimmen parallel", 101, 5, {100, 100, 300, 100}, false, {100, 200, 300, 200}, {150, 100}, {150, 200}, parallel},
        {"Trimmen ohne Kreisschnitt", 104, 5, {100, 100, 200, 100}, true, {}, {150, 100}, {400, 200}, {}},
        {"Abrunden zu großer Radius", 102, 250, {100, 100, 300, 100}, false, {100, 100, 100, 300}, {200, 100}, {100, 200}, {}},
        {"Abrunden parallel", 102, 5, {100, 100, 300, 100}, false, {100, 200, 300, 200}, {150, 100}, {150, 200}, parallel},
        {"Befasen parallel", 103, 5, {100, 100, 300, 100}, false, {100, 200, 300, 200}, {150, 100}, {150, 200}, parallel},
        {"Befasen in einer Flucht", 103, 5, {100, 100, 300, 100}, false, {300, 100, 500, 100}, {150, 100}, {400, 100}, parallel},
    };
    for (const auto &fall : faelle) {
        SCOPED_TRACE(fall.name);
        speicher = TObjektspeicher{};
        undozuruecksetzen();
        undoschrittanlegen(); // the objects below live from step 1 on
        abrunden.abrundungsradius = fall.radius;
        abrunden.abrundtrimmmodus = 2;
        abrunden.fasentrimmmodus = 2;
        trimmen.beidetrimmen = 0;
        trimmen.mehrfachtrimmen = 0;
        Zeichnungsbau::linie({fall.a.x1, fall.a.y1}, {fall.a.x2, fall.a.y2});
        if (fall.kreis)
            Zeichnungsbau::kreis({400, 300}, 100);
        else
            Zeichnungsbau::linie({fall.b.x1, fall.b.y1}, {fall.b.x2, fall.b.y2});
        neuzeichnen();
        const int32_t anzahl = speicher.objektanzahl;
        const int8_t schritt = speicher.undoschritt;
        const std::vector<Strecke4> vorher = linien();
        Meldungsskript skript;
        werkzeug(fall.f);
        klicken(fall.klick1);
        ASSERT_EQ(global.zweiterpunkt, 1);
        klicken(fall.klick2);
        EXPECT_TRUE(inschritt1());
        if (fall.meldung.isEmpty())
            EXPECT_TRUE(skript.meldungen().empty());
        else {
            ASSERT_EQ(skript.meldungen().size(), 1u);
            EXPECT_EQ(skript.meldungen()[0].text, fall.meldung);
        }
        EXPECT_EQ(speicher.objektanzahl, anzahl);
        EXPECT_EQ(speicher.undoschritt, schritt);
        const std::vector<Strecke4> nachher = linien();
        ASSERT_EQ(nachher.size(), vorher.size());
        for (size_t i = 0; i < vorher.size(); ++i)
            gleich(nachher[i], vorher[i], 0.0);
    }
}

// A click on nothing stays at step 1; a second click on the first line
// changes nothing and returns to step 1.
TEST_F(Werkzeugfunktionen, KlickInsLeereUndAufDieselbeLinieAendernNichts)
{
    Zeichnungsbau::linie({100, 100}, {300, 100});
    neuzeichnen();
    werkzeug(101);
    klicken({500, 500});
    EXPECT_TRUE(inschritt1());
    EXPECT_EQ(global.gewaehltesobjekt, 0);
    const int8_t schritt = speicher.undoschritt;
    klicken({150, 100});
    EXPECT_EQ(global.zweiterpunkt, 1);
    // The picked line blinks until the second click ends it.
    EXPECT_TRUE(fenster->ansicht().Timer5->isActive());
    EXPECT_EQ(global.blinkenbeenden, 0);
    klicken({250, 100});
    EXPECT_EQ(global.blinkenbeenden, 1);
    EXPECT_TRUE(inschritt1());
    EXPECT_EQ(speicher.undoschritt, schritt);
    gleich(linien()[0], {100, 100, 300, 100}, 0.0);
}

// "Mehrere Linien trimmen": lines are collected one per click (a second
// click drops one), the right click on the cutting line trims all of them
// in one undo step.
TEST_F(Werkzeugfunktionen, MehrereLinienMitRechtsklickInEinemUndoschritt)
{
    Zeichnungsbau::linie({100, 100}, {300, 100});
    Zeichnungsbau::linie({100, 150}, {300, 150});
    Zeichnungsbau::linie({100, 200}, {300, 200});
    Zeichnungsbau::linie({200, 50}, {200, 250}); // the cutting line
    neuzeichnen();
    trimmen.beidetrimmen = 0;
    trimmen.mehrfachtrimmen = 1;
    trimmen.werkzeugauswahlanzahl = 0;
    werkzeug(101);
    klicken({150, 100});
    klicken({250, 150});
    klicken({150, 200});
    klicken({160, 200}); // the third line again: dropped
    EXPECT_TRUE(inschritt1());
    EXPECT_EQ(trimmen.werkzeugauswahlanzahl, 2);
    const int8_t schritt = speicher.undoschritt;
    klicken({200, 230}, Qt::RightButton);
    EXPECT_EQ(trimmen.werkzeugauswahlanzahl, 0);
    EXPECT_TRUE(inschritt1());
    EXPECT_EQ(speicher.undoschritt, schritt + 1);
    const std::vector<Strecke4> l = linien();
    ASSERT_EQ(l.size(), 4u);
    gleich(l[0], {100, 100, 200, 100});
    gleich(l[1], {200, 150, 300, 150});
    gleich(l[2], {100, 200, 300, 200});
    gleich(l[3], {200, 50, 200, 250});
    undoausfuehren();
    const std::vector<Strecke4> vorher = linien();
    ASSERT_EQ(vorher.size(), 4u);
    gleich(vorher[0], {100, 100, 300, 100});
    gleich(vorher[1], {100, 150, 300, 150});
}

// The collected lines are picked again at the zoom of their clicks: after
// zooming in, a click that was 3 pixels from its line lies 12 pixels away,
// beyond the pick radius, and the line is still trimmed.
TEST_F(Werkzeugfunktionen, MehrereLinienNachDemZoomenBeiIhremZoomGefunden)
{
    global.fangradius = 5;
    Zeichnungsbau::linie({100, 100}, {300, 100});
    Zeichnungsbau::linie({100, 150}, {300, 150});
    Zeichnungsbau::linie({200, 50}, {200, 250}); // the cutting line
    neuzeichnen();
    trimmen.beidetrimmen = 0;
    trimmen.mehrfachtrimmen = 1;
    trimmen.werkzeugauswahlanzahl = 0;
    werkzeug(101);
    klicken({150, 103});
    klicken({250, 148});
    ASSERT_EQ(trimmen.werkzeugauswahlanzahl, 2);
    // Four pixels per drawing unit, (100, 50) at the top left.
    global.zoomfaktor = 0.25;
    speicher.ursprungx = 100;
    speicher.ursprungy = 50;
    neuzeichnen();
    const int8_t schritt = speicher.undoschritt;
    klicken({400, 300}, Qt::RightButton); // the cutting line at (200, 125)
    EXPECT_EQ(trimmen.werkzeugauswahlanzahl, 0);
    EXPECT_EQ(speicher.undoschritt, schritt + 1);
    const std::vector<Strecke4> l = linien();
    ASSERT_EQ(l.size(), 3u);
    gleich(l[0], {100, 100, 200, 100});
    gleich(l[1], {200, 150, 300, 150});
    gleich(l[2], {200, 50, 200, 250});
}

// The trim list holds 1000 lines: one more is refused with a German message
// and the list keeps its records.
TEST_F(Werkzeugfunktionen, VolleTrimmlisteMeldetSichAufDeutsch)
{
    Zeichnungsbau::linie({100, 100}, {300, 100});
    Zeichnungsbau::linie({100, 200}, {300, 200});
    neuzeichnen();
    trimmen.mehrfachtrimmen = 1;
    trimmen.werkzeugauswahlanzahl = 0;
    werkzeug(101);
    klicken({150, 100});
    ASSERT_EQ(trimmen.werkzeugauswahlanzahl, 1);
    // The rest of the list filled with the same first line's record.
    for (uint16_t i = 1; i < trimmlistenmaximum; ++i)
        trimmwerkzeuge.trimmliste[i] = trimmwerkzeuge.trimmliste[0];
    trimmen.werkzeugauswahlanzahl = trimmlistenmaximum;
    Meldungsskript skript;
    klicken({150, 200});
    ASSERT_EQ(skript.meldungen().size(), 1u);
    EXPECT_EQ(skript.meldungen()[0].text,
              QStringLiteral("Es können höchstens 1000 Linien auf einmal getrimmt werden."));
    EXPECT_EQ(trimmen.werkzeugauswahlanzahl, trimmlistenmaximum);
    EXPECT_EQ(trimmen.trimmlinien.size(), size_t(trimmlistenmaximum) + 1);
    EXPECT_TRUE(inschritt1());
}

// The reset of the trim tools rewrites the entries the picks wrote, so a
// fresh program state holds no collected line.
TEST_F(Werkzeugfunktionen, TrimmlisteWirdZurueckgesetzt)
{
    Zeichnungsbau::linie({100, 100}, {300, 100});
    Zeichnungsbau::linie({100, 200}, {300, 200});
    neuzeichnen();
    trimmen.mehrfachtrimmen = 1;
    trimmen.werkzeugauswahlanzahl = 0;
    werkzeug(101);
    klicken({150, 100});
    klicken({150, 200});
    ASSERT_EQ(trimmen.werkzeugauswahlanzahl, 2);
    ASSERT_NE(trimmwerkzeuge.trimmliste[1].eintrag, 0.0);
    trimmwerkzeuge.zuruecksetzen();
    for (int i = 0; i < 2; ++i) {
        EXPECT_EQ(trimmwerkzeuge.trimmliste[i].eintrag, 0.0) << i;
        EXPECT_EQ(trimmwerkzeuge.trimmliste[i].x, 0.0) << i;
        EXPECT_EQ(trimmwerkzeuge.trimmliste[i].zoom, 1.0) << i;
    }
    trimmen.werkzeugauswahlanzahl = 0;
}

// The crosshair of both steps goes with the click, the finish and Esc.
TEST_F(Werkzeugfunktionen, FadenkreuzOhneRest)
{
    Zeichnungsbau::linie({100, 100}, {300, 100});
    Zeichnungsbau::linie({200, 50}, {200, 250});
    neuzeichnen();
    werkzeug(101);
    bewegen({400, 400});
    EXPECT_NE(global.gummibandx, -1.0);
    bewegen({420, 380});
    klicken({150, 100});
    bewegen({300, 300});
    EXPECT_NE(global.gummibandx, -1.0);
    klicken({400, 400}, Qt::RightButton);
    EXPECT_TRUE(inschritt1());
    EXPECT_EQ(global.gummibandx, -1.0);
    ohnerest();

    // The pointer leaves the canvas during step 1: the crosshair goes.
    bewegen({400, 400});
    EXPECT_NE(global.gummibandx, -1.0);
    mauszeigersetzen(fenster->ansicht().Zeichenflaeche->mapToGlobal(QPoint(900, 700)));
    flaecheneingabe().ZeichenflaecheMouseMove({{}, {}}, 400, 400);
    EXPECT_EQ(global.gummibandx, -1.0);
    ohnerest();

    klicken({150, 100});
    bewegen({320, 300});
    QTest::keyClick(fenster->dummy, Qt::Key_Escape);
    EXPECT_EQ(global.gummibandx, -1.0);
    ohnerest();
    gleich(linien()[0], {100, 100, 300, 100}, 0.0);
}

} // namespace werkzeugfunktionen_test
