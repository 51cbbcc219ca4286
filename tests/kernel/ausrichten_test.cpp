// Turning the selection onto a line: the selection turned about the crossing
// point by the worked angle, a turned user coordinate system changing
// nothing, parallel lines leaving everything alone, and the turn being one
// undo step followed by the redraw and the arrow tool.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "kernel/auswahl/auswahl.h"
#include "kernel/bearbeitung/ausrichten.h"
#include "kernel/bearbeitung/drehen.h"
#include "kernel/speicher/entfernen.h"
#include "kernel/speicher/geometriezugriff.h"
#include "kernel/speicher/global.h"
#include "kernel/speicher/meldewege.h"
#include "kernel/speicher/objekterzeugung.h"
#include "kernel/speicher/objektspeicher.h"
#include "kernel/speicher/undo.h"
#include "layers/ansichten.h"
#include "platform/zustandsanmeldung.h"
#include "gemeinsam/zeichnungsbau.h"
#include "gemeinsam/zustandstest.h"

namespace ausrichten_test {
namespace {

// Allows for rounding in coordinates that were turned. Values that must not be touched, such as
// the second line, are compared exactly.
constexpr double toleranz = 1e-3;

class AusrichtenTest : public Protokolltest, public Zeichnungsbau
{
protected:
    // The settings follow systemkerninitialisieren so that they hold whatever it puts into global.
    // Tests that change the zoom or the axis angle must do so after SetUp for the same reason.
    void SetUp() override
    {
        Protokolltest::SetUp();
        systemkerninitialisieren();
        global.zoomfaktor = 1.0;
        global.aktiverplanteil = 1;
        global.aktivefolie = 1;
        global.linienstil = 1;
        global.undotiefe = 50;
        global.funktion = 142;
    }

    // A point turned about (cx, cy) by winkel degrees, counter-clockwise on
    // the screen: where the rotation must put it.
    static void gedreht(double cx, double cy, double winkel, double &x, double &y)
    {
        const double a = winkel * M_PI / 180.0;
        const double c = std::cos(a), s = std::sin(a);
        // x and y are both input and output, so the distances are taken before either is
        // overwritten. With y growing downwards, (30, 10) about (10, 10) by 270 degrees has dx 20,
        // dy 0, c 0 and s -1, which gives (10, 30).
        const double dx = x - cx, dy = y - cy;
        x = cx + dx * c + dy * s;
        y = cy + dy * c - dx * s;
    }

    // A selected arc beside the lines, with a hatch angle.
    static int32_t gewaehlterbogen(double mx, double my)
    {
        const int32_t p = bogen({mx, my}, 3, 2, 0, 90);
        // A value other than 0 and other than the expected angles, so a turn that also moved or
        // reset the hatch would show.
        recordlesen<tbogendaten>(p)->schraffurwinkel = 10;
        auswahlsetzen(p, 1);
        return p;
    }

    // Line A selected and picked first, line B picked second.
    static void linienpaar(Strecke a, Strecke b)
    {
        undoschrittanlegen();
        // Both lines are recorded as picks, but A alone joins the selection below. B gives the
        // direction and must stay where it is.
        global.gewaehltesobjekt = linie(a);
        global.zweitesobjekt = linie(b);
        auswahlsetzen(global.gewaehltesobjekt, 1);
    }

};

// (qx, qy) is the point of the second pick, (cx, cy) the crossing of the two lines, and winkel the
// expected turn in degrees, counter-clockwise on the screen.
struct Drehfall
{
    const char *name;
    Strecke a, b;
    double qx, qy;
    double cx, cy, winkel;
};

// The angle runs from A's end farther from the crossing to Q's foot on B. In the slanted case that
// end (20, 0) lies at 45 degrees from (10, 10) and Q at 270, so the turn is 270 - 45 = 225. Q at
// (13, 25) still gives 270, because it is first dropped onto B at (10, 25).
const Drehfall drehfaelle[] = {
    {"Q oberhalb auf B", {10, 10, 30, 10}, {10, 10, 10, 30}, 10, 25, 10, 10, 270},
    {"Q auf der anderen Seite", {10, 10, 30, 10}, {10, 10, 10, 30}, 10, 0, 10, 10, 90},
    {"Q neben B", {10, 10, 30, 10}, {10, 10, 10, 30}, 13, 25, 10, 10, 270},
    {"A umgekehrt", {30, 10, 10, 10}, {10, 10, 10, 30}, 10, 25, 10, 10, 270},
    {"A schräg, weiteres Ende zuerst", {20, 0, 12, 8}, {10, 10, 10, 30}, 10, 25, 10, 10, 225},
    {"Schnitt außerhalb der Linien", {20, 5, 30, 5}, {5, 20, 5, 30}, 5, 25, 5, 5, 270},
    {"Schnitt im Nullpunkt", {5, 0, 20, 0}, {0, 5, 0, 20}, 0, -8, 0, 0, 90},
};

TEST_F(AusrichtenTest, DrehtDieAuswahlUmDenSchnittpunktAufDieZweiteLinie)
{
    for (const Drehfall &f : drehfaelle) {
        SCOPED_TRACE(f.name);
        // Both axis angles share the same expected values, so an angle taken from the user
        // coordinate system would fail at 30.
        for (const float achse : {0.0f, 30.0f}) {
            TearDown();
            SetUp();
            global.achsenwinkel = achse;
            linienpaar(f.a, f.b);
            gewaehlterbogen(40, 50);

            linieaufliniedrehen(f.qx, f.qy);

            // The first line and the arc turned about S by the angle; the
            // second line, not selected, stays.
            double x1 = f.a.a.x, y1 = f.a.a.y, x2 = f.a.b.x, y2 = f.a.b.y;
            // The ends are turned in their stored order, so the check also fails if the operation
            // swaps the ends of A.
            gedreht(f.cx, f.cy, f.winkel, x1, y1);
            gedreht(f.cx, f.cy, f.winkel, x2, y2);
            double ix1, iy1, ix2, iy2;
            // gewaehltesobjekt must lead to the turned line even though a snapshot was taken in
            // between. The arc has no such reference and is searched for below.
            linienpunktelesen(global.gewaehltesobjekt, ix1, iy1, ix2, iy2);
            EXPECT_NEAR(ix1, x1, toleranz);
            EXPECT_NEAR(iy1, y1, toleranz);
            EXPECT_NEAR(ix2, x2, toleranz);
            EXPECT_NEAR(iy2, y2, toleranz);
            EXPECT_EQ(strecke(global.zweitesobjekt), f.b);
            // The snapshot has moved the arc; it is the live one.
            int32_t b = 0;
            for (int32_t p = 1; p <= speicher.objektanzahl; ++p)
                if (speicher.objekttyp[p] == 2 && eintraglebt(p))
                    b = p;
            ASSERT_GT(b, 0);
            const tbogendaten &bg = *recordlesen<tbogendaten>(b);
            double mx = 40, my = 50;
            gedreht(f.cx, f.cy, f.winkel, mx, my);
            EXPECT_NEAR(bg.mittex, mx, toleranz);
            EXPECT_NEAR(bg.mittey, my, toleranz);
            // The arc starts with rotation 0, so its new value is the angle itself, written as 270
            // and not as -90.
            EXPECT_NEAR(bg.drehwinkel, f.winkel, toleranz) << "the arc's rotation follows";
            EXPECT_EQ(bg.schraffurwinkel, 10) << "hatch angles stay";
            EXPECT_EQ(speicher.auswahlvorhanden, 1) << "the selection was evaluated";
            EXPECT_EQ(global.teilbild, 0);
            EXPECT_EQ(protokoll.anzahl("figurzeichnen"), 1);
            EXPECT_EQ(protokoll.anzahl("pfeilaktiv"), 1);
        }
    }
}

// Checks one turn against fixed coordinates, independently of the helper gedreht that the table
// test relies on.
TEST_F(AusrichtenTest, ErsteLinieLiegtDanachAufDerZweiten)
{
    linienpaar({10, 10, 30, 10}, {10, 10, 10, 30});
    // Preset to 1 so that the 0 at the end shows the operation cleared it for a full redraw.
    global.teilbild = 1;
    linieaufliniedrehen(10, 25);
    double x1, y1, x2, y2;
    linienpunktelesen(global.gewaehltesobjekt, x1, y1, x2, y2);
    EXPECT_NEAR(x1, 10, toleranz);
    EXPECT_NEAR(y1, 10, toleranz);
    EXPECT_NEAR(x2, 10, toleranz);
    EXPECT_NEAR(y2, 30, toleranz) << "pointing towards Q's side";
    EXPECT_EQ(global.teilbild, 0);
}

TEST_F(AusrichtenTest, GrenzenDerAuswahlOderDesEinzelobjektsWerdenNeuBerechnet)
{
    // Selection: the box of the turned line.
    linienpaar({10, 10, 30, 10}, {10, 10, 10, 30});
    linieaufliniedrehen(10, 25);
    // The turned line is vertical, so its box has no width: x runs from 10 to 10 and y from 10 to
    // 30.
    EXPECT_NEAR(global.auswahlxmin, 10, toleranz);
    EXPECT_NEAR(global.auswahlymin, 10, toleranz);
    EXPECT_NEAR(global.auswahlxmax, 10, toleranz);
    EXPECT_NEAR(global.auswahlymax, 30, toleranz);

    // Single object: the box of its point marks (held divided by the zoom).
    TearDown();
    SetUp();
    linienpaar({10, 10, 30, 10}, {10, 10, 10, 30});
    global.einzelobjektmodus = 1;
    global.zoomfaktor = 2;
    global.griffpunktanzahl = 2;
    // The marks count from 1 and are deliberately unrelated to the line. With zoom 2, (1, 2) and
    // (3, 4) give the box (2, 4) to (6, 8); a box worked out from the line would show 10 and 30
    // instead.
    griffpunkte.x[1] = 1;
    griffpunkte.y[1] = 2;
    griffpunkte.x[2] = 3;
    griffpunkte.y[2] = 4;
    linieaufliniedrehen(10, 25);
    EXPECT_DOUBLE_EQ(global.auswahlxmin, 2);
    EXPECT_DOUBLE_EQ(global.auswahlymin, 4);
    EXPECT_DOUBLE_EQ(global.auswahlxmax, 6);
    EXPECT_DOUBLE_EQ(global.auswahlymax, 8);
}

TEST_F(AusrichtenTest, EinUndoNimmtDieDrehungZurueckEinRedoBringtSieWieder)
{
    linienpaar({10, 10, 30, 10}, {10, 10, 10, 30});
    const std::vector<std::string> vorher = zeichnung();
    // Read after the lines are built, since linienpaar opens a step itself. What counts is the
    // increase by one.
    const int8_t schritt = speicher.undoschritt;
    linieaufliniedrehen(10, 25);
    EXPECT_EQ(speicher.undoschritt, schritt + 1);
    const std::vector<std::string> nachher = zeichnung();
    // If the turn had changed nothing, the comparisons after undo and redo would hold without
    // proving anything.
    ASSERT_NE(nachher, vorher);
    undoausfuehren();
    EXPECT_EQ(zeichnung(), vorher);
    redoausfuehren();
    EXPECT_EQ(zeichnung(), nachher);
}

struct Nichtsfall
{
    const char *name;
    Strecke a, b;
    double qx, qy;
};

// The slanted pair has direction (10, 5) twice, so there is no crossing. In the last row the lines
// do cross at (10, 10), but Q at (0, 10) drops onto that same point and leaves no direction to
// turn to.
const Nichtsfall nichtsfaelle[] = {
    {"parallel", {10, 10, 30, 10}, {10, 20, 30, 20}, 20, 20},
    {"parallel schräg", {0, 0, 10, 5}, {0, 3, 10, 8}, 5, 5.5},
    {"Q fällt auf den Schnittpunkt", {10, 10, 30, 10}, {10, 10, 10, 30}, 0, 10},
};

TEST_F(AusrichtenTest, OhneRichtungBleibtAllesUnveraendert)
{
    for (const Nichtsfall &f : nichtsfaelle) {
        SCOPED_TRACE(f.name);
        TearDown();
        SetUp();
        linienpaar(f.a, f.b);
        const std::vector<std::string> vorher = zeichnung();
        const int8_t schritt = speicher.undoschritt;
        linieaufliniedrehen(f.qx, f.qy);
        EXPECT_EQ(zeichnung(), vorher);
        EXPECT_EQ(speicher.undoschritt, schritt) << "no undo step";
        // Even the redraw and the change to the arrow tool are left out, so the user stays in the
        // tool and can pick again.
        EXPECT_EQ(protokoll.anzahl("figurzeichnen"), 0);
        EXPECT_EQ(protokoll.anzahl("pfeilaktiv"), 0);
    }
}

} // namespace

} // namespace ausrichten_test
