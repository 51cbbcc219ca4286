// Circles and arcs through three points: the centre with its special cases,
// the ordering of the three angles, the arc created in drawing units and the
// import's bulge arcs with their sweep and viewport conditions.
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "kernel/konstruktion/abrunden.h"
#include "kernel/speicher/geometriezugriff.h"
#include "kernel/speicher/global.h"
#include "kernel/konstruktion/kreisdreipunkte.h"
#include "kernel/speicher/objekterzeugung.h"
#include "kernel/speicher/objektspeicher.h"
#include "layers/ansichten.h"
#include "platform/zustandsanmeldung.h"
#include "gemeinsam/punkt.h"
#include "gemeinsam/zustandstest.h"

namespace kreisdreipunkte_test {
namespace {

// The point of the circle around c with radius r at an angle in degrees
// (counter-clockwise on the screen, y growing downward).
Punkt aufkreis(Punkt c, double r, double winkel)
{
    // The sine is subtracted because y grows downward: 90 degrees gives the point straight above
    // the centre, (c.x, c.y - r).
    const double a = winkel * M_PI / 180.0;
    return {c.x + r * std::cos(a), c.y - r * std::sin(a)};
}

class KreisdreipunkteTest : public Zustandstest
{
protected:
    // A store ready for new objects, with a zoom and a scroll origin so that
    // the conversion to window pixels and back is exercised.
    static void speicherbereit()
    {
        // With these settings a drawing point (x, y) lies at window pixel ((x - 100) / 2, (y - 50)
        // / 2), so (300, 250) is pixel (100, 100). Zoom and origin differ from 1 and 0 so that a
        // forgotten conversion shows up.
        systemkerninitialisieren();
        global.zoomfaktor = 2.0;
        speicher.ursprungx = 100;
        speicher.ursprungy = 50;
        global.aktiverplanteil = 1;
        global.aktivefolie = 1;
        global.linienstil = 1;
        global.farbe = 0x123456;
    }
};

// --- Centre ----------------------------------------------------------------------

struct Mittelpunktfall
{
    const char *name;
    Punkt p1, p2, p3;
    bool gefunden;
    double mx, my;
};

TEST_F(KreisdreipunkteTest, MittelpunktUndRadius)
{
    // In the second case the bisector of P1P2 gets slope -10 / 0.1 = -100 through (5, 0) and meets
    // y = 5 at x = 4.95. In the third the bisectors y = 1 - x and y = 3 - x are parallel; a slope
    // difference of 0.1 instead of 0 gives x = 2 / 0.1 = 20 and y = 3 - 20 = -17. The overflow
    // case has an x difference of 2e308, beyond the range of double.
    const Mittelpunktfall faelle[] = {
        {"gewöhnlicher Kreis", {0, 0}, {10, 10}, {20, 0}, true, 10, 0},
        {"waagerechte erste Sehne: Ersatzhöhe 0,1", {0, 0}, {10, 0}, {10, 10}, true, 4.95, 5},
        {"schräg auf einer Geraden: sehr großer Kreis", {0, 0}, {1, 1}, {2, 2}, true, 20, -17},
        {"senkrecht auf einer Geraden", {5, 0}, {5, 3}, {5, 9}, false, 0, 0},
        {"waagerecht auf einer Geraden", {0, 4}, {3, 4}, {9, 4}, false, 0, 0},
        {"Überlauf", {0, 0}, {1e308, 1}, {-1e308, 2}, false, 0, 0},
    };
    for (const Mittelpunktfall &fall : faelle) {
        global = TGlobal{};
        global.funktion = 15; // full circle: centre and radius only
        // Three different markers show that a failed call leaves centre and radius as they were,
        // so a caller must check the result before using them.
        global.mittelpunktx = -1;
        global.mittelpunkty = -2;
        global.radius = -3;
        EXPECT_EQ(dreipunktkreisberechnen(fall.p1.x, fall.p1.y, fall.p2.x, fall.p2.y, fall.p3.x, fall.p3.y),
                  fall.gefunden)
            << fall.name;
        if (!fall.gefunden) {
            EXPECT_EQ(global.mittelpunktx, -1) << fall.name;
            EXPECT_EQ(global.mittelpunkty, -2) << fall.name;
            EXPECT_EQ(global.radius, -3) << fall.name;
            continue;
        }
        EXPECT_NEAR(global.mittelpunktx, fall.mx, 1e-9) << fall.name;
        EXPECT_NEAR(global.mittelpunkty, fall.my, 1e-9) << fall.name;
        // The radius is the distance from the centre to P1. With the replacement height the three
        // distances differ: about 7.04 to P1 but 7.11 to P2, so such a circle only approximates
        // the other points.
        EXPECT_NEAR(global.radius, std::hypot(fall.mx - fall.p1.x, fall.my - fall.p1.y), 1e-9) << fall.name;
        EXPECT_TRUE(std::isfinite(global.radius)) << fall.name;
    }
}

// --- Angle ordering ----------------------------------------------------------

struct Winkelfall
{
    const char *name;
    double s, e, w;                 // directions of P1, P2, P3 from the centre
    double start, mitte, ende;      // after ordering
};

TEST_F(KreisdreipunkteTest, WinkelWerdenGeordnet)
{
    // The result has to run counter-clockwise from start over middle to end. If P3 comes before P2
    // in that direction, P1 and P3 change places: 10, 200, 100 becomes 100, 200, 10. In these
    // swapped cases the end is not lifted by 360 and may be smaller than the start.
    const Winkelfall faelle[] = {
        {"schon geordnet", 10, 50, 100, 10, 50, 100},
        {"w < s < e: Ende über 360", 200, 300, 100, 200, 300, 460},
        {"e < w < s: Mitte und Ende über 360", 300, 10, 60, 300, 370, 420},
        {"zyklisch s, w, e: Anfang und Ende getauscht", 10, 200, 100, 100, 200, 10},
        {"zyklisch s, w, e über 0", 100, 50, 300, 300, 50, 100},
    };
    const Punkt c{40, 30};
    for (const Winkelfall &fall : faelle) {
        global.mittelpunktx = c.x;
        global.mittelpunkty = c.y;
        const Punkt p1 = aufkreis(c, 5, fall.s), p2 = aufkreis(c, 5, fall.e), p3 = aufkreis(c, 5, fall.w);
        bogenwinkelordnen(p1.x, p1.y, p2.x, p2.y, p3.x, p3.y);
        EXPECT_NEAR(global.startwinkel, fall.start, 1e-3) << fall.name;
        // After the ordering global.endwinkel holds the middle angle; the end of the arc is in
        // kreisdreipunkte.drittwinkel.
        EXPECT_NEAR(global.endwinkel, fall.mitte, 1e-3) << fall.name;
        EXPECT_NEAR(kreisdreipunkte.drittwinkel, fall.ende, 1e-3) << fall.name;
        // The counter-clockwise arc from start to end passes the middle angle.
        double ende = kreisdreipunkte.drittwinkel;
        // Lifts the end above the start for the swapped cases: 100 to 10 becomes 100 to 370.
        if (ende < global.startwinkel)
            ende += 360;
        double mitte = global.endwinkel;
        while (mitte < global.startwinkel)
            mitte += 360;
        // A middle angle beyond the end is turned back by 360, which puts it below the start, so
        // the check that follows fails exactly when the arc misses it.
        while (mitte > ende)
            mitte -= 360;
        EXPECT_GE(mitte, global.startwinkel) << fall.name;
    }
}

TEST_F(KreisdreipunkteTest, VorschauDerBogenwerkzeugeHebtDasEndeUeberDenAnfang)
{
    const Punkt c{0, 0};
    // These are the directions 10, 200, 100 from the table above, where the ordering alone leaves
    // the end at 10. dreipunktkreisberechnen raises it to 370, so the end lies above the start of
    // 100.
    const Punkt p1 = aufkreis(c, 10, 10), p2 = aufkreis(c, 10, 200), p3 = aufkreis(c, 10, 100);
    global.funktion = 31; // circle sector
    ASSERT_TRUE(dreipunktkreisberechnen(p1.x, p1.y, p2.x, p2.y, p3.x, p3.y));
    EXPECT_NEAR(global.mittelpunktx, 0, 1e-9);
    EXPECT_NEAR(global.mittelpunkty, 0, 1e-9);
    EXPECT_NEAR(global.radius, 10, 1e-9);
    EXPECT_NEAR(global.startwinkel, 100, 1e-3);
    EXPECT_NEAR(kreisdreipunkte.drittwinkel, 370, 1e-3);

    // The full-circle tools leave the angles alone.
    for (uint16_t werkzeug : {15, 30, 814}) {
        global.funktion = werkzeug;
        // The markers 1 and 2 would turn into 100 and 370 if the angles were computed for these
        // tools.
        global.startwinkel = 1;
        kreisdreipunkte.drittwinkel = 2;
        ASSERT_TRUE(dreipunktkreisberechnen(p1.x, p1.y, p2.x, p2.y, p3.x, p3.y));
        EXPECT_EQ(global.startwinkel, 1) << werkzeug;
        EXPECT_EQ(kreisdreipunkte.drittwinkel, 2) << werkzeug;
    }
}

// --- Arc objects ------------------------------------------------------------------

struct Bogen
{
    double mx = 0, my = 0, rx = 0, ry = 0;
    float s = 0, e = 0, d = 0;
};

Bogen bogenvon(int32_t position)
{
    Bogen b;
    bogenlesen(position, b.mx, b.my, b.rx, b.ry, b.s, b.e, b.d);
    return b;
}

TEST_F(KreisdreipunkteTest, BogenDurchDreiPunkteInZeichnungseinheiten)
{
    speicherbereit();
    struct Fall
    {
        const char *name;
        double s, e, w;
        float start, ende;
    };
    // The stored end may exceed 360, as in 300 to 420, so that it stays above the start. Clicking
    // the points in reverse order gives the same upper half circle, 0 to 180.
    const Fall faelle[] = {
        {"Halbkreis oben", 0, 90, 180, 0, 180},
        {"über 360", 300, 10, 60, 300, 420},
        {"rückwärts angeklickt", 180, 90, 0, 0, 180},
    };
    const Punkt c{300, 250};
    for (const Fall &fall : faelle) {
        // The store keeps the objects of earlier cases, so the count is compared with its value
        // before the call. The newest object has the position objektanzahl, and the ASSERT below
        // keeps an older arc from being read in its place.
        const int32_t vorher = speicher.objektanzahl;
        const Punkt p1 = aufkreis(c, 10, fall.s), p2 = aufkreis(c, 10, fall.e), p3 = aufkreis(c, 10, fall.w);
        dreipunktbogenerzeugen(p1.x, p1.y, p2.x, p2.y, p3.x, p3.y);
        ASSERT_EQ(speicher.objektanzahl, vorher + 1) << fall.name;
        ASSERT_EQ(objekttyplesen(speicher.objektanzahl), 2) << fall.name;
        const Bogen b = bogenvon(speicher.objektanzahl);
        EXPECT_NEAR(b.mx, c.x, 1e-9) << fall.name;
        EXPECT_NEAR(b.my, c.y, 1e-9) << fall.name;
        EXPECT_NEAR(b.rx, 10, 1e-9) << fall.name;
        EXPECT_NEAR(b.ry, 10, 1e-9) << fall.name;
        EXPECT_NEAR(b.s, fall.start, 1e-3) << fall.name;
        EXPECT_NEAR(b.e, fall.ende, 1e-3) << fall.name;
        EXPECT_EQ(b.d, 0) << fall.name;
        // The creator opens no undo step and stamps nothing.
        EXPECT_EQ(speicher.undoschritt, 0) << fall.name;
    }
}

TEST_F(KreisdreipunkteTest, BogenAufEinerSenkrechtenEntstehtNicht)
{
    speicherbereit();
    // The points share x = 5, so no centre exists and neither creator may add an object. The null
    // check function rules out the viewport as the reason.
    dreipunktbogenerzeugen(5, 0, 5, 3, 5, 9);
    ausschnittbogenerzeugen(5, 0, 5, 3, 5, 9, nullptr);
    EXPECT_EQ(speicher.objektanzahl, 0);
}

TEST_F(KreisdreipunkteTest, AbrundungsbogenMitRadiusUndNegativ)
{
    // The fillet of the lines (10,10)-(30,10) and (10,10)-(10,30) with R = 5:
    // tangent points T1 = (15,10), T2 = (10,15), middle point M on the bisector.
    speicherbereit();
    global.funktion = 102;
    // The fillet's centre is (15, 15). Going 5 units from there toward the corner (10, 10) lowers
    // both coordinates by 5 / sqrt(2) = 3.536, so M is about (11.464, 11.464).
    const double m = 10 + 5 - 5 / std::sqrt(2.0);
    struct Fall
    {
        const char *name;
        double abrundungsradius;
        uint8_t negativ;
        double mx, my, r;
        float start, ende;
    };
    // From (15, 15), T1 lies straight up at 90 degrees and T2 to the left at 180. In the second
    // case the centre still follows from the points, but the radius is taken from
    // abrundungsradius: 7 instead of the distance 5. Mirroring at the chord turns an angle a into
    // 450 - a, so 180 to 450 becomes 270 to 0, stored as 0 to 270, and moves the centre to (10,
    // 10).
    const Fall faelle[] = {
        {"konvex", 5, 0, 15, 15, 5, 90, 180},
        {"Radius aus dem Abrundungsradius", 7, 0, 15, 15, 7, 90, 180},
        // Complement 180..450 mirrored at the chord (direction 225): around the corner.
        {"negativ", 5, 1, 10, 10, 5, 0, 270},
    };
    for (const Fall &fall : faelle) {
        abrunden.abrundungsradius = fall.abrundungsradius;
        abrunden.negativabrunden = fall.negativ;
        const int32_t vorher = speicher.objektanzahl;
        dreipunktbogenerzeugen(15, 10, m, m, 10, 15);
        ASSERT_EQ(speicher.objektanzahl, vorher + 1) << fall.name;
        const Bogen b = bogenvon(speicher.objektanzahl);
        EXPECT_NEAR(b.mx, fall.mx, 1e-9) << fall.name;
        EXPECT_NEAR(b.my, fall.my, 1e-9) << fall.name;
        EXPECT_NEAR(b.rx, fall.r, 1e-9) << fall.name;
        EXPECT_NEAR(b.s, fall.start, 1e-3) << fall.name;
        EXPECT_NEAR(b.e, fall.ende, 1e-3) << fall.name;
        EXPECT_EQ(auswahllesen(speicher.objektanzahl), 0) << fall.name;
    }

    // Outside the fillet tool the option and the fillet radius do not apply.
    global.funktion = 36;
    // In tool 102 these values would give radius 7 and a mirrored arc around (10, 10); here the
    // plain arc through the three points is expected.
    abrunden.abrundungsradius = 7;
    abrunden.negativabrunden = 1;
    dreipunktbogenerzeugen(15, 10, m, m, 10, 15);
    const Bogen b = bogenvon(speicher.objektanzahl);
    EXPECT_NEAR(b.mx, 15, 1e-9);
    EXPECT_NEAR(b.rx, 5, 1e-9);
    EXPECT_NEAR(b.s, 90, 1e-3);
    EXPECT_NEAR(b.e, 180, 1e-3);
}

TEST_F(KreisdreipunkteTest, NegativerAbrundungsbogenSpiegeltNurSichSelbst)
{
    speicherbereit();
    const int32_t linie = linieerzeugen(0, 0, 0, 0, 20, 20, 0);
    // The line is selected on purpose: a mirroring step that worked on the whole selection would
    // move it too. Its points must stay exactly equal and its selection must survive.
    auswahlsetzen(linie, 1);
    double vorher[4];
    linienpunktelesen(linie, vorher[0], vorher[1], vorher[2], vorher[3]);
    global.funktion = 102;
    abrunden.abrundungsradius = 5;
    abrunden.negativabrunden = 1;
    const double m = 10 + 5 - 5 / std::sqrt(2.0);
    dreipunktbogenerzeugen(15, 10, m, m, 10, 15);
    double nachher[4];
    linienpunktelesen(linie, nachher[0], nachher[1], nachher[2], nachher[3]);
    for (int i = 0; i < 4; ++i)
        EXPECT_EQ(nachher[i], vorher[i]) << i;
    EXPECT_EQ(auswahllesen(linie), 1);
}

// --- Bulge arcs of imports ----------------------------------------------------

std::vector<Punkt> gepruefte;
// The viewport check is passed as a plain function pointer and cannot capture anything, so the
// tested points are collected in the shared vector. A test has to clear it before counting
// entries.
bool allesdrin(double x, double y)
{
    gepruefte.push_back({x, y});
    return true;
}
bool nichtsdrin(double x, double y)
{
    gepruefte.push_back({x, y});
    return false;
}

TEST_F(KreisdreipunkteTest, AusschnittbogenNurUnter180GradUndImAusschnitt)
{
    speicherbereit();
    const Punkt c{300, 250};
    struct Fall
    {
        const char *name;
        double s, e, w;
        bool (*pruefung)(double, double);
        bool erzeugt;
    };
    // The sweep must be strictly below 180 degrees, so a half circle is already refused even
    // though the viewport check accepts it. A null check function means that only the sweep
    // decides.
    const Fall faelle[] = {
        {"Viertelbogen", 0, 45, 90, allesdrin, true},
        {"ohne Ausschnittprüfung", 0, 45, 90, nullptr, true},
        {"genau 180 Grad", 0, 90, 180, allesdrin, false},
        {"über 180 Grad", 0, 120, 270, allesdrin, false},
        {"außerhalb des Ausschnitts", 0, 45, 90, nichtsdrin, false},
    };
    for (const Fall &fall : faelle) {
        gepruefte.clear();
        const int32_t vorher = speicher.objektanzahl;
        const Punkt p1 = aufkreis(c, 10, fall.s), p2 = aufkreis(c, 10, fall.e), p3 = aufkreis(c, 10, fall.w);
        ausschnittbogenerzeugen(p1.x, p1.y, p2.x, p2.y, p3.x, p3.y, fall.pruefung);
        EXPECT_EQ(speicher.objektanzahl, vorher + (fall.erzeugt ? 1 : 0)) << fall.name;
    }

    // The three tested points are the arc's start, end and middle in window pixels.
    gepruefte.clear();
    // P2 sits at 30 degrees, not halfway, so the test can tell the clicked point from the true
    // middle of the arc at 45.
    const Punkt p1 = aufkreis(c, 10, 0), p2 = aufkreis(c, 10, 30), p3 = aufkreis(c, 10, 90);
    ausschnittbogenerzeugen(p1.x, p1.y, p2.x, p2.y, p3.x, p3.y, allesdrin);
    ASSERT_EQ(gepruefte.size(), 3u);
    const double winkel[] = {0, 90, 45};
    for (int i = 0; i < 3; ++i) {
        // The check receives window pixels, not drawing units: the start point (310, 250) arrives
        // as ((310 - 100) / 2, (250 - 50) / 2) = (105, 100).
        const Punkt erwartet = aufkreis(c, 10, winkel[i]);
        EXPECT_NEAR(gepruefte[i].x, (erwartet.x - 100) / 2.0, 1e-4) << i;
        EXPECT_NEAR(gepruefte[i].y, (erwartet.y - 50) / 2.0, 1e-4) << i;
    }
    const Bogen b = bogenvon(speicher.objektanzahl);
    EXPECT_NEAR(b.s, 0, 1e-3);
    EXPECT_NEAR(b.e, 90, 1e-3);
}

} // namespace

} // namespace kreisdreipunkte_test
