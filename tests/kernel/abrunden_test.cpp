// Fillet and chamfer of two lines: tangent points, chamfer points and trims
// for the worked corner, the new object's place right behind the first line,
// the attribute take-over, parallel and collinear lines refused with the
// message and no change, a corner at the drawing origin accepted, and one undo
// step per construction.
#include <gtest/gtest.h>

#include <QString>
#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "kernel/konstruktion/abrunden.h"
#include "kernel/speicher/attributzugriff.h"
#include "kernel/speicher/entfernen.h"
#include "kernel/speicher/geometriezugriff.h"
#include "kernel/speicher/global.h"
#include "kernel/konstruktion/kreisdreipunkte.h"
#include "kernel/speicher/meldewege.h"
#include "kernel/speicher/objekterzeugung.h"
#include "kernel/speicher/objektspeicher.h"
#include "kernel/speicher/systemtexte.h"
#include "kernel/speicher/undo.h"
#include "layers/ansichten.h"
#include "platform/meldung.h"
#include "platform/zustandsanmeldung.h"
#include "gemeinsam/zeichnungsbau.h"
#include "gemeinsam/zustandstest.h"

namespace abrunden_test {
namespace {

constexpr double toleranz = 1e-3;

class AbrundenTest : public Protokolltest, public Zeichnungsbau
{
protected:
    void SetUp() override
    {
        Protokolltest::SetUp();
        LoadSystemTexts();
        systemkerninitialisieren();
        // A zoom and a scroll origin, so that the conversions to window pixels
        // and back are part of every test.
        global.zoomfaktor = 2.0;
        speicher.ursprungx = 100;
        speicher.ursprungy = 50;
        global.aktiverplanteil = 1;
        global.aktivefolie = 1;
        global.linienstil = 1;
        global.stift = 1;
        global.farbe = 0x00AA00;
        global.undotiefe = 50;
    }

    // The worked corner, with a line before, between and after the two picked
    // lines: X, A, Y, B, Z in one step. A and B are picked as the tool does.
    void eckeanlegen(Strecke a = {10, 10, 30, 10}, Strecke b = {10, 10, 10, 30}, double k1x = 20, double k1y = 10,
                     double k2x = 10, double k2y = 20)
    {
        undoschrittanlegen();
        linie({-50, -50, -40, -40});
        global.gewaehltesobjekt = linie(a);
        linie({-60, -50, -70, -40});
        global.zweitesobjekt = linie(b);
        linie({-80, -50, -90, -40});
        global.klickpunkt1x = k1x;
        global.klickpunkt1y = k1y;
        global.klickpunkt2x = k2x;
        global.klickpunkt2y = k2y;
    }

    // The live entries in drawing order, as positions.
    static std::vector<int32_t> lebende()
    {
        std::vector<int32_t> p;
        for (int32_t i = 1; i <= speicher.objektanzahl; ++i)
            if (eintraglebt(i))
                p.push_back(i);
        return p;
    }

    static void linieerwarten(int32_t p, Strecke soll, const char *was)
    {
        const Strecke ist = strecke(p);
        EXPECT_NEAR(ist.a.x, soll.a.x, toleranz) << was;
        EXPECT_NEAR(ist.a.y, soll.a.y, toleranz) << was;
        EXPECT_NEAR(ist.b.x, soll.b.x, toleranz) << was;
        EXPECT_NEAR(ist.b.y, soll.b.y, toleranz) << was;
    }
};

// --- Fillet ------------------------------------------------------------------------

struct Abrundfall
{
    const char *name;
    uint8_t trimmmodus;
    float achsenwinkel;
    Strecke a, b; // lines A and B afterwards
};

const Abrundfall abrundfaelle[] = {
    {"keine Linie getrimmt", 0, 0.0f, {10, 10, 30, 10}, {10, 10, 10, 30}},
    {"erste Linie getrimmt", 1, 0.0f, {30, 10, 15, 10}, {10, 10, 10, 30}},
    {"beide Linien getrimmt", 2, 0.0f, {30, 10, 15, 10}, {10, 30, 10, 15}},
    {"gedrehte Benutzerachsen", 2, 30.0f, {30, 10, 15, 10}, {10, 30, 10, 15}},
};

TEST_F(AbrundenTest, RundetDieEckeMitBogenHinterDerErstenLinieAb)
{
    for (const Abrundfall &f : abrundfaelle) {
        SCOPED_TRACE(f.name);
        TearDown();
        SetUp();
        global.funktion = 102;
        global.achsenwinkel = f.achsenwinkel;
        abrunden.abrundungsradius = 5.0;
        abrunden.abrundtrimmmodus = f.trimmmodus;
        eckeanlegen();
        const int8_t schritt = speicher.undoschritt;
        const std::vector<int32_t> vorher = lebende();

        linienabrunden();

        EXPECT_DOUBLE_EQ(abrunden.schnittpunktx, 10.0);
        EXPECT_DOUBLE_EQ(abrunden.schnittpunkty, 10.0);
        EXPECT_EQ(speicher.undoschritt, schritt + 1) << "one new step";
        // X, A, arc, Y, B, Z
        const std::vector<int32_t> nachher = lebende();
        ASSERT_EQ(nachher.size(), vorher.size() + 1);
        const int32_t a = nachher[1];
        const int32_t bogen = nachher[2];
        const int32_t b = nachher[4];
        EXPECT_EQ(bogen, a + 1) << "the arc sits right behind line A";
        ASSERT_EQ(objekttyplesen(bogen), 2);
        EXPECT_EQ(global.gewaehltesobjekt, a);
        EXPECT_EQ(global.zweitesobjekt, b);
        linieerwarten(a, f.a, "A");
        linieerwarten(b, f.b, "B");

        // The arc through T1 = (15, 10), M = (11.464, 11.464), T2 = (10, 15):
        // centre (15, 15), radius 5, from 90 to 180 degrees.
        double mx, my, rx, ry;
        float s, e, d;
        bogenlesen(bogen, mx, my, rx, ry, s, e, d);
        EXPECT_NEAR(mx, 15.0, toleranz);
        EXPECT_NEAR(my, 15.0, toleranz);
        EXPECT_NEAR(rx, 5.0, toleranz);
        EXPECT_NEAR(ry, 5.0, toleranz);
        EXPECT_NEAR(s, 90.0, toleranz);
        EXPECT_NEAR(e, 180.0, toleranz);
        EXPECT_EQ(erstellschrittlesen(bogen), speicher.undoschritt);
        EXPECT_EQ(tauschschrittlesen(bogen), 0);
        EXPECT_TRUE(protokoll.enthaelt("objektzeichnen " + std::to_string(bogen)));
    }
}

TEST_F(AbrundenTest, RundetKoordinatenAufVierStellen)
{
    // B's x lies 0.00004 off the corner; rounded to four decimals it meets A at
    // (10, 10) exactly, and so do the tangent point and the trimmed line.
    global.funktion = 102;
    abrunden.abrundtrimmmodus = 2;
    eckeanlegen({10, 10, 30, 10}, {10.00004, 10, 10.00004, 30});
    linienabrunden();
    EXPECT_DOUBLE_EQ(abrunden.schnittpunktx, 10.0);
    EXPECT_DOUBLE_EQ(abrunden.schnittpunkty, 10.0);
    const Strecke b = strecke(global.zweitesobjekt);
    EXPECT_DOUBLE_EQ(b.a.x, 10.0);
    EXPECT_DOUBLE_EQ(b.b.x, 10.0);
    EXPECT_DOUBLE_EQ(b.b.y, 15.0);
}

TEST_F(AbrundenTest, EckeImNullpunktWirdAbgerundet)
{
    // Lines crossing at the drawing origin meet there: that is no parallel case.
    global.funktion = 102;
    abrunden.abrundtrimmmodus = 2;
    eckeanlegen({5, 0, 20, 0}, {0, 5, 0, 20}, 10, 0, 0, 10);
    Meldungsskript skript;
    linienabrunden();
    EXPECT_TRUE(skript.meldungen().empty());
    linieerwarten(global.gewaehltesobjekt, {20, 0, 5, 0}, "A");
    linieerwarten(global.zweitesobjekt, {0, 20, 0, 5}, "B");
    EXPECT_EQ(objekttyplesen(global.gewaehltesobjekt + 1), 2);
}

TEST_F(AbrundenTest, UebernimmtEigenschaftenDerErstenLinie)
{
    global.funktion = 102;
    eckeanlegen();
    const int32_t a = global.gewaehltesobjekt;
    objektfarbesetzen(a, 0x0000FF);
    stiftsetzen(a, 7);
    linienstilsetzen(a, 3);
    global.farbe = 0x123456;
    global.stift = 2;
    global.linienstil = 1;
    abrunden.eigenschaftenuebernehmen = 1;

    linienabrunden();

    const int32_t bogen = a + 1;
    ASSERT_EQ(objekttyplesen(bogen), 2);
    const tbogendaten *r = recordlesen<tbogendaten>(bogen);
    EXPECT_EQ(r->farbe, 0x0000FFu);
    EXPECT_EQ(r->stift, 7);
    EXPECT_EQ(r->linienstil, 3);
    EXPECT_EQ(global.farbe, 0x123456u) << "current attributes restored";
    EXPECT_EQ(global.stift, 2);
    EXPECT_EQ(global.linienstil, 1);

    // Without the option the arc takes the current attributes.
    abrunden.eigenschaftenuebernehmen = 0;
    linienabrunden();
    EXPECT_EQ(recordlesen<tbogendaten>(a + 1)->farbe, 0x123456u);
    EXPECT_EQ(recordlesen<tbogendaten>(a + 1)->stift, 2);
}

// --- Chamfer -----------------------------------------------------------------------

struct Fasenfall
{
    const char *name;
    uint8_t abstand; // label "Abstand: " instead of "Fasenlänge: "
    uint8_t trimmmodus;
    Strecke fase;      // the chamfer line Q1-Q2
    Strecke a, b;      // lines A and B afterwards
};

const Fasenfall fasenfaelle[] = {
    {"Fasenlänge, nichts getrimmt", 0, 0, {17.0711, 10, 10, 17.0711}, {10, 10, 30, 10}, {10, 10, 10, 30}},
    {"Fasenlänge, erste getrimmt", 0, 1, {17.0711, 10, 10, 17.0711}, {30, 10, 17.0711, 10}, {10, 10, 10, 30}},
    {"Fasenlänge, beide getrimmt", 0, 2, {17.0711, 10, 10, 17.0711}, {30, 10, 17.0711, 10}, {10, 30, 10, 17.0711}},
    {"Abstand, beide getrimmt", 1, 2, {20, 10, 10, 20}, {30, 10, 20, 10}, {10, 30, 10, 20}},
};

TEST_F(AbrundenTest, BefastDieEckeMitLinieHinterDerErstenLinie)
{
    for (const Fasenfall &f : fasenfaelle) {
        SCOPED_TRACE(f.name);
        TearDown();
        SetUp();
        global.funktion = 103;
        abrunden.fasenlaenge = 10.0;
        abrunden.fasenabstand = f.abstand;
        abrunden.fasentrimmmodus = f.trimmmodus;
        eckeanlegen();
        const int8_t schritt = speicher.undoschritt;

        linienbefasen();

        EXPECT_EQ(speicher.undoschritt, schritt + 1);
        const std::vector<int32_t> nachher = lebende();
        ASSERT_EQ(nachher.size(), 6u);
        const int32_t a = nachher[1];
        const int32_t fase = nachher[2];
        EXPECT_EQ(fase, a + 1) << "the chamfer line sits right behind line A";
        ASSERT_EQ(objekttyplesen(fase), 1);
        linieerwarten(fase, f.fase, "chamfer");
        linieerwarten(a, f.a, "A");
        linieerwarten(nachher[4], f.b, "B");
        const tliniendaten *r = recordlesen<tliniendaten>(fase);
        EXPECT_EQ(r->farbe, 0x00AA00u);
        EXPECT_EQ(r->zweitfarbe, 0u);
        EXPECT_EQ(r->zweifarbig, 0);
        EXPECT_EQ(erstellschrittlesen(fase), speicher.undoschritt);
        EXPECT_EQ(tauschschrittlesen(fase), 0);
        if (f.abstand == 0) {
            const Strecke q = strecke(fase);
            EXPECT_NEAR(std::hypot(q.b.x - q.a.x, q.b.y - q.a.y), 10.0, toleranz) << "chamfer line is L long";
        }
        // Both lines are redrawn whatever the mode (B before the new line
        // moved it up by one), then the new line.
        EXPECT_EQ(protokoll.zahlen("objektzeichnen"), (std::vector<int>{a, nachher[4] - 1, fase}));
    }
}

// --- Refused corners ---------------------------------------------------------------

struct Parallelfall
{
    const char *name;
    bool fase;
    Strecke a, b;
    double k1x, k1y, k2x, k2y;
};

const Parallelfall parallelfaelle[] = {
    {"parallel, Abrunden", false, {0, 0, 10, 0}, {0, 5, 10, 5}, 5, 0, 5, 5},
    {"parallel, Befasen", true, {0, 0, 10, 5}, {0, 3, 10, 8}, 5, 2.5, 5, 5.5},
    {"Kreuzung außerhalb des Fensters", true, {0, 0, 10, 1e-9}, {0, 5, 10, 5.0000001}, 5, 0, 5, 5},
    // Collinear lines touching at an end point: the intersection finds the
    // shared point, but there is no corner (the chamfer would divide by zero).
    {"kollinear in einer Richtung, Befasen", true, {10, 10, 30, 10}, {10, 10, 40, 10}, 20, 10, 35, 10},
    {"kollinear entgegengesetzt, Abrunden", false, {10, 10, 30, 10}, {10, 10, -10, 10}, 20, 10, 0, 10},
    {"kollinear schräg, Befasen", true, {10, 10, 13, 17}, {10, 10, 16, 24}, 11.5, 13.5, 14.5, 20.5},
};

TEST_F(AbrundenTest, ParalleleLinienGebenMeldungUndAendernNichts)
{
    for (const Parallelfall &f : parallelfaelle) {
        SCOPED_TRACE(f.name);
        TearDown();
        SetUp();
        global.funktion = f.fase ? 103 : 102;
        abrunden.abrundtrimmmodus = 2;
        abrunden.fasentrimmmodus = 2;
        eckeanlegen(f.a, f.b, f.k1x, f.k1y, f.k2x, f.k2y);
        const std::vector<std::string> vorher = zeichnung();
        const int8_t schritt = speicher.undoschritt;
        const int32_t gesamt = speicher.eintraggesamt;

        Meldungsskript skript;
        if (f.fase)
            linienbefasen();
        else
            linienabrunden();

        ASSERT_EQ(skript.meldungen().size(), 1u);
        EXPECT_EQ(skript.meldungen()[0].text,
                  QString("Die gewählte Funktion kann bei parallel verlaufenden Linien nicht angewendet werden."));
        EXPECT_EQ(skript.meldungen()[0].knoepfe, Knoepfe(KnopfOk));
        EXPECT_EQ(zeichnung(), vorher);
        EXPECT_EQ(speicher.undoschritt, schritt) << "no undo step";
        EXPECT_EQ(speicher.eintraggesamt, gesamt);
        EXPECT_EQ(protokoll.anzahl("objektzeichnen"), 0);
    }
}

TEST_F(AbrundenTest, KeineLinieOderGleicheLinieAendertNichts)
{
    eckeanlegen();
    const std::vector<std::string> vorher = zeichnung();
    Meldungsskript skript;
    global.zweitesobjekt = global.gewaehltesobjekt;
    linienabrunden();
    linienbefasen();
    global.zweitesobjekt = 0;
    linienabrunden();
    global.zweitesobjekt = speicher.objektanzahl + 5;
    linienbefasen();
    EXPECT_EQ(zeichnung(), vorher);
    EXPECT_TRUE(skript.meldungen().empty());
}

struct Wertfall
{
    const char *name;
    bool fase;
    double wert;      // radius or chamfer value
    double zoomfaktor;
};

const Wertfall wertfaelle[] = {
    {"Radius keine Zahl", false, NAN, 2.0},
    {"Radius unendlich", false, INFINITY, 2.0},
    {"Radius 0", false, 0.0, 2.0},
    {"Fasenlänge keine Zahl", true, NAN, 2.0},
    {"Fasenlänge unendlich", true, INFINITY, 2.0},
    {"Zoomfaktor 0", true, 10.0, 0.0},
    // The lines are 20 long: the tangent or chamfer point would lie beyond
    // their kept ends and turn the trimmed lines round.
    {"Radius über das Linienende", false, 25.0, 2.0},
    {"Fasenlänge über das Linienende", true, 30.0, 2.0},
};

TEST_F(AbrundenTest, UnbrauchbareWerteAendernNichts)
{
    for (const Wertfall &f : wertfaelle) {
        SCOPED_TRACE(f.name);
        TearDown();
        SetUp();
        global.funktion = f.fase ? 103 : 102;
        abrunden.abrundtrimmmodus = 2;
        abrunden.fasentrimmmodus = 2;
        abrunden.abrundungsradius = f.wert;
        abrunden.fasenlaenge = f.wert;
        eckeanlegen();
        global.zoomfaktor = f.zoomfaktor;
        const std::vector<std::string> vorher = zeichnung();
        const int8_t schritt = speicher.undoschritt;
        if (f.fase)
            linienbefasen();
        else
            linienabrunden();
        EXPECT_EQ(zeichnung(), vorher);
        EXPECT_EQ(speicher.undoschritt, schritt);
    }
}

// --- Undo --------------------------------------------------------------------------

struct Undofall
{
    const char *name;
    bool fase;
    uint8_t trimmmodus;
};

const Undofall undofaelle[] = {
    {"Abrunden ohne Trimmen", false, 0},
    {"Abrunden, beide getrimmt", false, 2},
    {"Befasen ohne Trimmen", true, 0},
    {"Befasen, erste getrimmt", true, 1},
};

TEST_F(AbrundenTest, EinUndoNimmtDieKonstruktionZurueckEinRedoBringtSieWieder)
{
    for (const Undofall &f : undofaelle) {
        SCOPED_TRACE(f.name);
        TearDown();
        SetUp();
        global.funktion = f.fase ? 103 : 102;
        abrunden.abrundtrimmmodus = f.trimmmodus;
        abrunden.fasentrimmmodus = f.trimmmodus;
        eckeanlegen();
        const std::vector<std::string> vorher = zeichnung();

        if (f.fase)
            linienbefasen();
        else
            linienabrunden();
        const std::vector<std::string> nachher = zeichnung();
        ASSERT_EQ(nachher.size(), vorher.size() + 1);

        undoausfuehren();
        EXPECT_EQ(zeichnung(), vorher);
        redoausfuehren();
        EXPECT_EQ(zeichnung(), nachher);
    }
}

TEST_F(AbrundenTest, FindetDieLinienNachDemBereinigenDesSchrittsWieder)
{
    // A line drawn in front of A and undone: opening the fillet's step purges
    // it, which moves A and B down by one.
    undoschrittanlegen();
    const int32_t a = linie({10, 10, 30, 10});
    const int32_t b = linie({10, 10, 10, 30});
    undoschrittanlegen();
    const int32_t ende = speicher.objektanzahl;
    speicher.objektanzahl = 0;
    ASSERT_EQ(linie({-5, -5, -1, -1}), 1);
    speicher.objektanzahl = ende + 1;
    undoausfuehren();
    global.funktion = 102;
    abrunden.abrundtrimmmodus = 2;
    global.gewaehltesobjekt = a + 1;
    global.zweitesobjekt = b + 1;
    global.klickpunkt1x = 20, global.klickpunkt1y = 10;
    global.klickpunkt2x = 10, global.klickpunkt2y = 20;

    linienabrunden();

    const std::vector<int32_t> p = lebende();
    ASSERT_EQ(p.size(), 3u);
    EXPECT_EQ(speicher.eintraggesamt, 5) << "the undone line was purged, A and B copied";
    linieerwarten(p[0], {30, 10, 15, 10}, "A");
    EXPECT_EQ(objekttyplesen(p[1]), 2);
    linieerwarten(p[2], {10, 30, 10, 15}, "B");
    EXPECT_EQ(global.gewaehltesobjekt, p[0]);
    EXPECT_EQ(global.zweitesobjekt, p[2]);
}

} // namespace

} // namespace abrunden_test
