// Picking under the cursor: the segment and polygon hit tests, the nearest
// object with its hit list, group and layer effects and the value-text pick,
// "Nächstes Objekt suchen", the single-entry test and the picks by kind.
#include <gtest/gtest.h>

#include <QString>
#include <cmath>
#include <vector>

#include "kernel/speicher/attributzugriff.h"
#include "kernel/auswahl/auswahl.h"
#include "kernel/auswahl/auswahlauswertung.h"
#include "kernel/auswahl/auswahlnachart.h"
#include "kernel/bemassung/bemassung.h"
#include "kernel/speicher/geometriezugriff.h"
#include "kernel/speicher/global.h"
#include "kernel/bemassung/masstextrahmen.h"
#include "kernel/speicher/meldewege.h"
#include "kernel/speicher/objektfarben.h"
#include "kernel/speicher/objektspeicher.h"
#include "kernel/auswahl/objektsuche.h"
#include "platform/meldung.h"
#include "platform/schriftmass.h"
#include "kernel/auswahl/darstellbarkeit.h"
#include "platform/zustandsanmeldung.h"
#include "auswahlzeichnung.h"

namespace objektsuche_test {
namespace {

// Builds small drawings entry by entry, runs the hit tests and picks at chosen pixels, and checks
// the result together with the state left behind. The builder methods append an entry and return
// its position, which is what the searches hand back as their result, with 0 for nothing found.
// Input and output pass largely through the shared globals: points go into speicher, radius, zoom
// and tool into global, and the hit list with its counter comes back in objektsuche. The order of
// the builder calls matters, because a later entry lies above an earlier one and several picks
// decide ties by that.
class ObjektsucheTest : public Auswahlzeichnung
{
protected:
    // Registered by address in SetUp, so it has to live as long as the fixture and be deregistered
    // before it goes.
    Schriftmassfest schrift;

    void SetUp() override
    {
        Auswahlzeichnung::SetUp();
        // The pixel distances in the tests below are chosen around this radius: 5 is the limit, 4
        // is inside, 6 is outside.
        global.fangradius = 5;
        global.funktion = 100;
        global.zeichenflaechenbreite = 1000;
        global.zeichenflaechenhoehe = 1000;
        schriftmasssetzen(&schrift);
    }
    void TearDown() override
    {
        // Clears the registered pointer while schrift still exists; otherwise it would point into
        // a destroyed fixture in the next test.
        schriftmasssetzen(nullptr);
        Auswahlzeichnung::TearDown();
    }
    // Coordinates are drawing units, which equal pixels at zoom 1 and origin 0. The entry type is
    // a parameter because wall edges (type 12) use the same record as plain lines (type 1).
    static int32_t linie(Punkt a, Punkt b, int16_t stil = 1, uint8_t typ = 1)
    {
        tliniendaten &l = eintrag<tliniendaten>(typ);
        l.linienstil = stil;
        l.x1 = a.x, l.y1 = a.y, l.x2 = b.x, l.y2 = b.y;
        return letztes();
    }
    static int32_t polygon(const std::vector<Punkt> &punkte, int16_t stil = 1, uint8_t typ = 3)
    {
        Tpolygondaten &p = eintrag<Tpolygondaten>(typ);
        p.linienstil = stil;
        for (const Punkt &q : punkte) {
            p.xwerte.push_back(q.x);
            p.ywerte.push_back(q.y);
        }
        // The marks need one element per point, so they are sized from the same list as the
        // coordinates and the point count.
        p.punktmarken.assign(punkte.size(), 0);
        p.punktzahl = static_cast<uint16_t>(punkte.size());
        return letztes();
    }
    // The four corners go round the square without repeating the first, so the record holds an
    // open ring of 4 points. A negative stil makes the square filled.
    static int32_t quadrat(double x0, double y0, double seite, int16_t stil)
    {
        return polygon({{x0, y0}, {x0 + seite, y0}, {x0 + seite, y0 + seite}, {x0, y0 + seite}}, stil);
    }
    // Both radii are set to r, so the ellipse record describes a circle. The angles are in
    // degrees, and 0 to 360 gives the full circle.
    static int32_t bogen(Punkt c, double r, float s, float e, int16_t stil)
    {
        tbogendaten &b = eintrag<tbogendaten>(2);
        b.mittex = c.x, b.mittey = c.y, b.radiusx = r, b.radiusy = r;
        b.startwinkel = s, b.endwinkel = e;
        b.linienstil = stil;
        return letztes();
    }
    static int32_t bild(uint8_t typ, Punkt p1, Punkt p2, Punkt p3)
    {
        // Type 38 has a record of its own; the other picture types share tbilddaten. Reading an
        // entry through the wrong record type would break, so the branch must follow the type.
        if (typ == 38) {
            tmetafiledaten &m = eintrag<tmetafiledaten>(38);
            m.x1 = p1.x, m.y1 = p1.y, m.x2 = p2.x, m.y2 = p2.y, m.x3 = p3.x, m.y3 = p3.y;
        } else {
            tbilddaten &b = eintrag<tbilddaten>(typ);
            b.x1 = p1.x, b.y1 = p1.y, b.x2 = p2.x, b.y2 = p2.y, b.x3 = p3.x, b.y3 = p3.y;
        }
        return letztes();
    }
    static int32_t text(uint8_t typ, Punkt p, const QString &zeile)
    {
        Tfliestextdaten &t = eintrag<Tfliestextdaten>(typ);
        t.x = p.x, t.y = p.y;
        // Text lines count from 1. The format string runs parallel to the text with one character
        // for each letter, so both must have the same length.
        t.zeilen[1] = zeile;
        t.formate[1] = QString(zeile.size(), QLatin1Char('0'));
        t.zeilenanzahl = 1;
        t.schriftart = QStringLiteral("Arial");
        t.hoehe = 20;
        t.breite = 100;
        return letztes();
    }
    // typ is the kind of dimension stored in masstyp, not the entry type, which is 7 here in all
    // cases.
    static int32_t mass(uint8_t typ, Punkt p1, Punkt p2, Punkt p3, Punkt p4)
    {
        tmessdaten &m = eintrag<tmessdaten>(7);
        m.masstyp = typ;
        m.x1 = p1.x, m.y1 = p1.y, m.x2 = p2.x, m.y2 = p2.y;
        m.x3 = p3.x, m.y3 = p3.y, m.x4 = p4.x, m.y4 = p4.y;
        m.schriftart = QStringLiteral("Arial");
        m.texthoehe = 5;
        m.linienstil = 1;
        return letztes();
    }
    // Hides the base method of the same name, so the call has to be qualified; unqualified, the
    // lookup would stop at this version without parameters.
    static int32_t gruppenanfang() { return Auswahlzeichnung::gruppenanfang(QStringLiteral("G")); }
    static void punktesetzen(const std::vector<Punkt> &punkte)
    {
        for (size_t k = 0; k < punkte.size(); ++k) {
            // The shared point arrays count from 1 while the vector counts from 0: punkte[0] goes
            // to punktex[1]. Points left from a longer earlier list stay behind, so callers pass
            // the count themselves.
            speicher.punktex[k + 1] = punkte[k].x;
            speicher.punktey[k + 1] = punkte[k].y;
        }
    }
    static std::vector<int32_t> trefferliste()
    {
        std::vector<int32_t> l;
        // trefferanzahl is the next free index, not the number of hits. A value of 1 means an
        // empty list, and 3 means that entries 1 and 2 are filled.
        for (int k = 1; k < objektsuche.trefferanzahl; ++k)
            l.push_back(objektsuche.trefferliste[k]);
        return l;
    }
    static int32_t suchen(double x, double y)
    {
        // Starts at -1, which is no valid result, so a search that forgets to write 0 for "nothing
        // found" shows up.
        int32_t p = -1;
        objektsuchen(static_cast<int32_t>(x), static_cast<int32_t>(y), p);
        return p;
    }
};

// --- Segment test ----------------------------------------------------------------

struct Streckenfall
{
    const char *name;
    Punkt a, b;
    int32_t px, py;
    bool treffer;
    // Checked after a miss as well, where it holds twice the snap radius: 10 at radius 5.
    double abstand; // trefferabstand afterwards
};

TEST_F(ObjektsucheTest, StreckentrefferRadiusSchlupfUndPunktstrecke)
{
    // Along the segment 1 px of slip is allowed beyond an end: x = 51 still hits and gets distance
    // 0, since the distance is measured at right angles to the line, while x = 52 misses. A
    // segment of zero length is measured as a point: (23, 24) to (20, 20) is the root of 9 + 16,
    // exactly 5 and a hit; (24, 24) is about 5.66 away and a miss.
    const Streckenfall faelle[] = {
        {"genau r neben dem Inneren", {10, 10}, {50, 10}, 30, 15, true, 5.0},
        {"r + 1 daneben", {10, 10}, {50, 10}, 30, 16, false, 10.0},
        {"2 px hinter dem Ende", {10, 10}, {50, 10}, 52, 10, false, 10.0},
        {"1 px hinter dem Ende", {10, 10}, {50, 10}, 51, 10, true, 0.0},
        {"2 px vor dem Anfang, rückwärts", {50, 10}, {10, 10}, 8, 10, false, 10.0},
        {"schräg auf der Strecke", {0, 0}, {40, 30}, 20, 15, true, 0.0},
        {"Punktstrecke innerhalb r", {20, 20}, {20, 20}, 23, 24, true, 5.0},
        {"Punktstrecke außerhalb r", {20, 20}, {20, 20}, 24, 24, false, 10.0},
    };
    for (const auto &f : faelle) {
        // Overwrites the distance of the previous case, so the check below sees a value written by
        // this call.
        objektsuche.trefferabstand = -1;
        EXPECT_EQ(streckentrefferpruefen(f.px, f.py, f.a.x, f.a.y, f.b.x, f.b.y), f.treffer) << f.name;
        EXPECT_DOUBLE_EQ(objektsuche.trefferabstand, f.abstand) << f.name;
    }
}

TEST_F(ObjektsucheTest, StreckentrefferMitRadiusNullNurAufDerStrecke)
{
    global.fangradius = 0;
    EXPECT_TRUE(streckentrefferpruefen(30, 10, 10, 10, 50, 10));
    EXPECT_FALSE(streckentrefferpruefen(30, 11, 10, 10, 50, 10));
    // The distance after a miss is twice the radius, so with radius 0 it is 0 too. The return
    // value, not the distance, tells a hit from a miss here.
    EXPECT_DOUBLE_EQ(objektsuche.trefferabstand, 0.0);
}

// --- Polygon test ----------------------------------------------------------------

TEST_F(ObjektsucheTest, PolygonOffenUndGeschlossenGleich)
{
    const std::vector<Punkt> offen = {{10, 10}, {50, 10}, {50, 50}, {10, 50}};
    std::vector<Punkt> geschlossen = offen;
    geschlossen.push_back(offen.front());
    struct Fall
    {
        int32_t x, y;
        bool innen;
    };
    // (53, 30) is 3 px and (30, 54) 4 px outside the square. Both lie within the snap radius and
    // still count as outside, so this test works without any tolerance.
    const Fall faelle[] = {{30, 30, true}, {12, 48, true}, {53, 30, false}, {30, 54, false}, {100, 100, false}};
    for (const auto &f : faelle) {
        punktesetzen(offen);
        EXPECT_EQ(punktimpolygonpruefen(4, f.x, f.y), f.innen) << f.x << "," << f.y;
        punktesetzen(geschlossen);
        EXPECT_EQ(punktimpolygonpruefen(5, f.x, f.y), f.innen) << f.x << "," << f.y;
    }
    // The arrays still hold the square around (30, 30); the count of 0 alone must make the result
    // false.
    EXPECT_FALSE(punktimpolygonpruefen(0, 30, 30));
}

TEST_F(ObjektsucheTest, PolygonSelbstschneidendNachGeradeUngerade)
{
    // A pentagram: its inner pentagon is covered twice and counts as outside.
    std::vector<Punkt> stern;
    for (int k = 0; k < 5; ++k) {
        // Steps of 144° join every second corner of a regular pentagon, which makes the edges
        // cross. The first corner is at 90°, the top: (100, 20), since y grows downwards.
        const double w = (90.0 + k * 144.0) * M_PI / 180.0;
        stern.push_back({100 + 80 * std::cos(w), 100 - 80 * std::sin(w)});
    }
    punktesetzen(stern);
    EXPECT_FALSE(punktimpolygonpruefen(5, 100, 100));
    // 15 px below the tip and 65 px from the centre, well clear of the inner pentagon, whose
    // corners are about 31 px from the centre. One covering is an odd number, so it is inside.
    EXPECT_TRUE(punktimpolygonpruefen(5, 100, 35)); // in the upper tip
}

TEST_F(ObjektsucheTest, PolygonRechnetMitUrsprungUndZoom)
{
    // Pixel = (coordinate - origin) / zoom. For x that is (120 - 100) / 2 = 10 and (200 - 100) / 2
    // = 50; for y (220 - 200) / 2 = 10.
    speicher.ursprungx = 100;
    speicher.ursprungy = 200;
    global.zoomfaktor = 2.0;
    punktesetzen({{120, 220}, {200, 220}, {200, 300}, {120, 300}}); // pixels 10..50
    EXPECT_TRUE(punktimpolygonpruefen(4, 30, 30));
    EXPECT_FALSE(punktimpolygonpruefen(4, 60, 30));
}

// --- The nearest object -------------------------------------------------------------

TEST_F(ObjektsucheTest, LeereZeichnungFindetNichts)
{
    // Leftovers of an earlier pick: both this flag and the counter below must be reset even when
    // the drawing is empty.
    global.rahmenohneauswahl = 1;
    objektsuche.trefferanzahl = 7;
    EXPECT_EQ(suchen(10, 20), 0);
    EXPECT_EQ(objektsuche.trefferanzahl, 1);
    EXPECT_EQ(objektsuche.suchpunktx, 10);
    EXPECT_EQ(objektsuche.suchpunkty, 20);
    EXPECT_EQ(global.rahmenohneauswahl, 0);
    EXPECT_EQ(global.kurvennurberechnen, 0);
    EXPECT_EQ(speicher.pfeilauswahlaktiv, 0);
}

TEST_F(ObjektsucheTest, ObereGewinntBeiGleichemAbstandUndWirdGewaehlt)
{
    const int32_t unten = linie({0, 0}, {100, 0});
    const int32_t oben = linie({0, 0}, {100, 0});
    EXPECT_EQ(suchen(50, 3), oben);
    // The list is filled from the top entry downwards, so the later line comes first.
    EXPECT_EQ(trefferliste(), (std::vector<int32_t>{oben, unten}));
    EXPECT_EQ(ausgewaehlt(), std::vector<int32_t>{oben});
    EXPECT_EQ(protokoll.zahlen("objektzeichnen"), std::vector<int>{oben});
    EXPECT_EQ(global.kurvennurberechnen, 0);
    EXPECT_EQ(speicher.pfeilauswahlaktiv, 0);
}

TEST_F(ObjektsucheTest, ZweiterKlickHebtDieAuswahlAuf)
{
    const int32_t l = linie({0, 0}, {100, 0});
    EXPECT_EQ(suchen(50, 2), l);
    EXPECT_EQ(ausgewaehlt(), std::vector<int32_t>{l});
    // The return value reports what was hit, not what is selected: the second click on the same
    // spot still gives l but takes its mark away.
    EXPECT_EQ(suchen(50, 2), l);
    EXPECT_TRUE(ausgewaehlt().empty());
}

TEST_F(ObjektsucheTest, UmrissGegenFlaeche)
{
    struct Fall
    {
        double linieny;
        bool liniegewinnt;
    };
    // The cursor at (50, 50) lies inside the filled square; the outline of a
    // line below it is 1 px (wins: 1 < r/2) or 4 px away (loses).
    for (const Fall f : {Fall{51, true}, Fall{54, false}}) {
        // The drawing is emptied and the settings are restored for each case; the square of the
        // first case would otherwise be hit as well and lengthen the list.
        zuruecksetzen();
        SetUp();
        const int32_t l = linie({0, f.linieny}, {100, f.linieny});
        const int32_t q = quadrat(0, 0, 100, -1);
        EXPECT_EQ(suchen(50, 50), f.liniegewinnt ? l : q) << f.linieny;
        // The list keeps the stacking order whichever object wins, so the square stands first even
        // where the line is chosen.
        EXPECT_EQ(trefferliste(), (std::vector<int32_t>{q, l}));
    }
}

TEST_F(ObjektsucheTest, NaechstesObjektDurchlaeuftDieTrefferlisteMitUmlauf)
{
    const int32_t unten = quadrat(0, 0, 100, -1);
    const int32_t oben = quadrat(20, 20, 100, -1);
    EXPECT_EQ(suchen(50, 50), oben);
    // The step sequence starts with the entry at this index itself. From 1 the first step
    // therefore gives oben again, the second unten, and the third wraps round to the start.
    objektsuche.trefferposition = 1;
    std::vector<int32_t> folge;
    for (int k = 0; k < 3; ++k) {
        naechstesobjektsuchen();
        folge.push_back(global.gewaehltesobjekt);
        EXPECT_EQ(ausgewaehlt(), std::vector<int32_t>{global.gewaehltesobjekt});
    }
    EXPECT_EQ(folge, (std::vector<int32_t>{oben, unten, oben}));
    EXPECT_EQ(protokoll.anzahl("griffpunktezeigen"), 3); // polygons show their handles
}

TEST_F(ObjektsucheTest, LetzteSehneDesVollkreisesZaehlt)
{
    const int32_t k = bogen({100, 100}, 50, 0, 360, 1);
    // 355° lies at about (149.8, 104.4). The neighbouring chord starting at 0° begins at (150,
    // 100) and runs upwards, so the cursor is 4 px beyond its end, past the 1 px of slip. Dropping
    // the last chord would lose this hit.
    EXPECT_EQ(suchen(150, 104), k); // at 355°, on the chord from 350° to 360°
    EXPECT_EQ(suchen(100, 100), 0); // the centre of an outline is no hit
}

TEST_F(ObjektsucheTest, NaechstesObjektBeiEinemTrefferOhneWirkung)
{
    const int32_t l = linie({0, 0}, {100, 0});
    EXPECT_EQ(suchen(50, 0), l);
    objektsuche.trefferposition = 1;
    // suchen returns its result through a local, so this zero is a marker: it must still be there
    // after a step through a list of one entry.
    global.gewaehltesobjekt = 0;
    const auto vorher = ausgewaehlt();
    naechstesobjektsuchen();
    EXPECT_EQ(global.gewaehltesobjekt, 0);
    EXPECT_EQ(ausgewaehlt(), vorher);
    EXPECT_EQ(protokoll.anzahl("figurzeichnen"), 0);
}

TEST_F(ObjektsucheTest, PolygonMitDreiTreffsegmentenSteht3MalInDerListe)
{
    // Around (5, 4) the first three edges pass at about 2.4, 0.5 and 3.4 px, and each adds its own
    // list entry. The fourth edge starts 5 px further right and misses. The line from the last
    // point back to the first would pass at about 3.2 px; three entries show that it is not tested
    // for this open outline.
    const int32_t p = polygon({{0, 0}, {10, 3}, {0, 6}, {10, 9}, {60, 9}});
    EXPECT_EQ(suchen(5, 4), p);
    EXPECT_EQ(trefferliste(), (std::vector<int32_t>{p, p, p}));
    objektsuche.trefferposition = 1;
    for (int k = 0; k < 3; ++k) {
        // Reset before each step, since all three list entries name the same polygon and a step
        // without effect would otherwise go unnoticed.
        global.gewaehltesobjekt = 0;
        naechstesobjektsuchen();
        EXPECT_EQ(global.gewaehltesobjekt, p);
    }
}

TEST_F(ObjektsucheTest, VerschachtelteGruppeWirdAlsAeussereGewaehlt)
{
    const int32_t aussen = gruppenanfang();
    gruppenanfang();
    const int32_t l = linie({0, 0}, {100, 0});
    gruppenende();
    const int32_t ende = gruppenende();
    EXPECT_EQ(suchen(50, 1), aussen);
    EXPECT_EQ(objektsuche.treffertiefe, 2);
    // The whole range from the outer start to the outer end is marked, brackets included: two
    // starts, the line and two ends make 5 entries.
    EXPECT_EQ(ausgewaehlt().size(), static_cast<size_t>(ende - aussen + 1));
    EXPECT_TRUE(trefferliste().empty()); // members of counted groups are not listed

    // With Shift only the member itself.
    for (int32_t i = 1; i <= speicher.objektanzahl; ++i)
        speicher.objektmarkiert[i] = 0;
    // The marks had to be cleared first: the line was selected along with its group, and a click
    // on a selected object would deselect it.
    global.gruppeninnenwahl = 1;
    EXPECT_EQ(suchen(50, 1), l);
    EXPECT_EQ(ausgewaehlt(), std::vector<int32_t>{l});
    EXPECT_EQ(trefferliste(), std::vector<int32_t>{l});
}

TEST_F(ObjektsucheTest, InaktiveEbeneWirdAktiviertOhneAuswahl)
{
    global.planteilmodus = 1;
    global.planteilanzeige[2] = 1;
    global.anklickenaktivieren = 1;
    tliniendaten &l = eintrag<tliniendaten>(1);
    l.linienstil = 1;
    l.x2 = 100;
    l.planteil = 2;
    l.folie = 3;
    std::vector<int> ohneneuzeichnen; // global.ohneneuzeichnen at the layer activation
    // The flag is raised just for the duration of the activation, so it has to be recorded inside
    // the call; afterwards it reads 0 again.
    protokoll.beiaufruf = [&](const Aufruf &a) {
        if (a.name == "planteilaktivierenklick")
            ohneneuzeichnen.push_back(global.ohneneuzeichnen);
    };
    EXPECT_EQ(suchen(50, 0), 0);
    EXPECT_TRUE(ausgewaehlt().empty());
    EXPECT_EQ(protokoll.zahlen("planteilaktivierenklick"), std::vector<int>{2});
    EXPECT_EQ(protokoll.zahlen("folieaktivierenklick"), std::vector<int>{3});
    EXPECT_EQ(global.planteilfolie[2], 3);
    EXPECT_EQ(ohneneuzeichnen, std::vector<int>{1});
    EXPECT_EQ(global.ohneneuzeichnen, 0);

    // The same click with Shift changes nothing.
    global.planteilfolie[2] = 0;
    global.umschaltklick = 1;
    EXPECT_EQ(suchen(50, 0), 0);
    EXPECT_EQ(protokoll.anzahl("planteilaktivierenklick"), 1);
    EXPECT_EQ(global.planteilfolie[2], 0);
    EXPECT_TRUE(ausgewaehlt().empty());
}

TEST_F(ObjektsucheTest, Werkzeug316FindetNurBemassungen)
{
    const int32_t m = mass(0, {0, 20}, {100, 20}, {0, 40}, {100, 40});
    // Lies on the stretch between the first two points of the dimension and above it. With tool
    // 100 the line wins the tie; with tool 316 it is passed over and does not even enter the list.
    const int32_t l = linie({0, 20}, {100, 20});
    EXPECT_EQ(suchen(50, 21), l);
    for (int32_t i = 1; i <= speicher.objektanzahl; ++i)
        speicher.objektmarkiert[i] = 0;
    global.funktion = 316;
    EXPECT_EQ(suchen(50, 21), m);
    EXPECT_EQ(trefferliste(), std::vector<int32_t>{m});
}

TEST_F(ObjektsucheTest, TrefferlisteHoechstens4999Eintraege)
{
    for (int k = 0; k < 6000; ++k)
        linie({0, 0}, {100, 0});
    EXPECT_EQ(suchen(50, 0), 6000);
    // The search goes on when the list is full, but the counter stops at the array length. As the
    // list starts with the top entry, index 4999 holds 6000 - 4998 = 1002, and the lines below
    // that are not listed.
    EXPECT_EQ(objektsuche.trefferanzahl, trefferlistenlaenge);
    EXPECT_EQ(objektsuche.trefferliste[1], 6000);
    EXPECT_EQ(objektsuche.trefferliste[4999], 6000 - 4998);
}

TEST_F(ObjektsucheTest, OffeneGruppenklammerBeendetDenLaufOhneAbsturz)
{
    linie({0, 0}, {100, 0});
    gruppenanfang(); // a group start without its end above it
    const int32_t oben = linie({0, 0}, {100, 0});
    // The run goes from the top down, so entry 3 is already found when the unmatched group start
    // at position 2 is reached.
    EXPECT_EQ(suchen(50, 0), oben);
    EXPECT_EQ(speicher.objektanzahl, 3); // nothing lost
}

TEST_F(ObjektsucheTest, MasstextWirdSofortGewaehlt)
{
    const int32_t m = mass(0, {0, 100}, {200, 100}, {0, 120}, {200, 120});
    // Where the value text lies.
    double x1, y1, x2, y2, x3, y3, x4, y4;
    uint8_t typ = 0;
    bemassungberechnen(m, 0, 0, x1, y1, x2, y2, x3, y3, x4, y4, typ);
    // Leaves the frame in speicher.punktex and punktey, indices 1 to 5. Those arrays are shared
    // with other calculations such as the polygon test, so the points are copied out before the
    // pick.
    masstextrahmenberechnen(typ, x1, y1, x2, y2, x3, y3, x4, y4);
    double xmin = 1e9, ymin = 1e9, xmax = -1e9, ymax = -1e9;
    std::vector<Punkt> rahmen;
    for (int k = 1; k <= 5; ++k) {
        rahmen.push_back({speicher.punktex[k], speicher.punktey[k]});
        // The extent comes from the first four points; all five are kept for the comparison with
        // the stored frame.
        if (k <= 4) {
            xmin = std::min(xmin, speicher.punktex[k]);
            xmax = std::max(xmax, speicher.punktex[k]);
            ymin = std::min(ymin, speicher.punktey[k]);
            ymax = std::max(ymax, speicher.punktey[k]);
        }
    }
    // The centre is cut to whole pixels below, which shifts it by less than 1 px. A frame wider
    // and higher than 4 px makes sure that it still lies inside.
    ASSERT_GT(xmax - xmin, 4.0);
    ASSERT_GT(ymax - ymin, 4.0);
    global.gewaehltesobjekt = 0;
    objektsuchen(static_cast<int32_t>((xmin + xmax) / 2), static_cast<int32_t>((ymin + ymax) / 2),
                 global.gewaehltesobjekt);
    EXPECT_EQ(global.gewaehltesobjekt, m);
    // A pick on the value text leaves the dimension itself unmarked, yet a selection is reported
    // as present. The selection extent is that of the text frame, not of the whole dimension.
    EXPECT_EQ(speicher.objektmarkiert[m], 0);
    EXPECT_EQ(speicher.auswahlvorhanden, 1);
    EXPECT_EQ(global.rahmenohneauswahl, 1);
    EXPECT_EQ(objektsuche.masstextgewaehlt, 1);
    EXPECT_DOUBLE_EQ(global.auswahlxmin, xmin);
    EXPECT_DOUBLE_EQ(global.auswahlxmax, xmax);
    EXPECT_DOUBLE_EQ(global.auswahlymin, ymin);
    EXPECT_DOUBLE_EQ(global.auswahlymax, ymax);
    for (int k = 1; k <= 5; ++k) {
        EXPECT_DOUBLE_EQ(objektsuche.masstextrahmenx[k], rahmen[k - 1].x);
        EXPECT_DOUBLE_EQ(objektsuche.masstextrahmeny[k], rahmen[k - 1].y);
    }
    EXPECT_EQ(protokoll.anzahl("clr"), 1);
    EXPECT_EQ(protokoll.anzahl("figurzeichnen"), 1);
    EXPECT_EQ(protokoll.anzahl("rahmenzeichnen"), 1);
    EXPECT_EQ(global.kurvennurberechnen, 0);
    EXPECT_EQ(speicher.pfeilauswahlaktiv, 0);
}

// --- Single-entry test --------------------------------------------------------------

TEST_F(ObjektsucheTest, ObjekttrefferVergleichtStrengUndRechnetOhneUrsprung)
{
    // Pixels here are coordinate / zoom, without subtracting the origin: the square at (1000,
    // 2000) covers 500 to 600 in x and 1000 to 1100 in y. With the origin subtracted it would lie
    // at 0 to 100 and the checks below would fail.
    global.zoomfaktor = 2.0;
    speicher.ursprungx = 1000;
    speicher.ursprungy = 2000;
    const int32_t l = linie({0, 0}, {200, 0});          // pixels (0,0)-(100,0) unscrolled
    const int32_t m = mass(8, {0, 0}, {0, 0}, {0, 100}, {200, 100}); // P3-P4 at pixel y 50
    const int32_t q = quadrat(1000, 2000, 200, 1);     // unfilled, pixels 500..600
    EXPECT_FALSE(objekttrefferpruefen(50, 5, l)); // exactly r: strict
    EXPECT_TRUE(objekttrefferpruefen(50, 4, l));
    EXPECT_TRUE(objekttrefferpruefen(50, 55, m)); // first segment of type 8 counts up to r
    EXPECT_TRUE(objekttrefferpruefen(550, 1050, q)); // inside an outline polygon
    EXPECT_FALSE(objekttrefferpruefen(650, 1050, q));
    // Only three entries exist, so position 99 is out of range and has to give false.
    EXPECT_FALSE(objekttrefferpruefen(0, 0, 99));
    EXPECT_EQ(global.kurvennurberechnen, 0);
}

// --- Picks by kind -------------------------------------------------------------------

TEST_F(ObjektsucheTest, BitmapsuchenObersteOhneFuellbitmap)
{
    bild(16, {0, 0}, {100, 0}, {0, 100});
    const int32_t oben = bild(16, {0, 0}, {100, 0}, {0, 100});
    // Lies above both bitmaps of type 16 on the same area, so the pick has to pass over it to
    // reach oben.
    bild(39, {0, 0}, {100, 0}, {0, 100});
    const int32_t meta = bild(38, {0, 0}, {100, 0}, {0, 100});
    int32_t p = -1;
    bitmapsuchen(50, 50, p);
    EXPECT_EQ(p, oben);
    metafilesuchen(50, 50, p);
    EXPECT_EQ(p, meta);
    bitmapsuchen(150, 50, p);
    // The miss overwrites the position left by the pick before it, so callers can rely on 0.
    EXPECT_EQ(p, 0);
}

TEST_F(ObjektsucheTest, LiniesuchenNachArtUndFlag)
{
    const int32_t hilfslinie = linie({0, 4}, {100, 4}, 51);
    const int32_t konstruktion = linie({0, 2}, {100, 2}, 61);
    const int32_t poly = polygon({{0, 50}, {100, 50}, {100, 1}, {0, 1}});
    int32_t p = -1;
    liniesuchen(50, 0, 0, p);
    // The auxiliary line is the farthest of the three, at 4 px. It is found because with flag 0
    // neither the style 61 line at 2 px nor the polygon edge at 1 px takes part.
    EXPECT_EQ(p, hilfslinie);
    EXPECT_EQ(global.auswahlunbeschraenkt, 0);
    global.segmentnummer = 0;
    liniesuchen(50, 0, 1, p);
    EXPECT_EQ(p, poly);
    // Segments count from 1: the third runs from (100, 1) to (0, 1), 1 px from the cursor.
    EXPECT_EQ(global.segmentnummer, 3);
    EXPECT_EQ(global.auswahlunbeschraenkt, 0);
    // Without the polygon the construction line is the nearest with the flag.
    liniesuchen(50, 3, 1, p);
    // At y = 3 the polygon edge is 2 px away and both lines are 1 px away; the result is the one
    // drawn later.
    EXPECT_EQ(p, konstruktion);
}

TEST_F(ObjektsucheTest, LiniesuchenGenauImRadiusNicht)
{
    linie({0, 5}, {100, 5});
    int32_t p = -1;
    liniesuchen(50, 0, 0, p);
    // Exactly 5 px is a miss here, unlike in streckentrefferpruefen, where the radius itself still
    // counts. One pixel closer, at 4, the line is found.
    EXPECT_EQ(p, 0);
    liniesuchen(50, 1, 0, p);
    EXPECT_NE(p, 0);
}

// A pick at a stored zoom measures the distance as it was in pixels then:
// a line 12 pixels away now was 3 pixels away at a zoom four times coarser,
// and one 2 pixels away now was 8 at a zoom four times finer. The switch is
// gone afterwards.
TEST_F(ObjektsucheTest, LiniesuchenBeiGespeichertemZoom)
{
    struct Fall
    {
        double abstand;    // pixels at the current zoom
        double zoom;       // the stored zoom, relative to the current one
        bool gefunden;
    };
    const Fall faelle[] = {
        {12, 4.0, true}, {12, 1.0, false}, {2, 0.25, false}, {2, 1.0, true}, {4.9, 1.0, true},
        {2, 0.0, true}, // no stored zoom: the plain pick
    };
    for (const Fall &f : faelle) {
        SCOPED_TRACE(testing::Message() << f.abstand << " " << f.zoom);
        global.zoomfaktor = 2.0;
        // Turns the pixel distance into drawing units. For the first case 12 * 2 = 24 units; at
        // the stored zoom of 4 * 2 = 8 that is 3 px, inside the radius. For a quarter of the zoom,
        // 4 units / 0.5 = 8 px, outside.
        const double y = f.abstand * global.zoomfaktor;
        const int32_t l = linie({0, y}, {200, y});
        int32_t p = -1;
        liniesuchenbeizoom(50, 0, 0, f.zoom * global.zoomfaktor, p);
        EXPECT_EQ(p, f.gefunden ? l : 0);
        // A reference left set would distort the plain pick that follows, which must again measure
        // at the current zoom.
        EXPECT_EQ(objektsuche.bezugsabstand, 0);
        liniesuchen(50, 0, 0, p);
        EXPECT_EQ(p, f.abstand < 5 ? l : 0);
        erstellschrittsetzen(l, -1); // deleted: the next case has its own line
    }
}

TEST_F(ObjektsucheTest, ZweitliniesuchenUebergehtAusgeschlossene)
{
    const int32_t weiter = linie({0, 3}, {100, 3});
    const int32_t naechste = linie({0, 0}, {100, 0});
    int32_t p = -1;
    // The third argument is the position to leave out. The line under the cursor is excluded, so
    // the one 3 px away is returned; 0 excludes nothing, as positions start at 1.
    zweitliniesuchen(50, 0, naechste, p);
    EXPECT_EQ(p, weiter);
    zweitliniesuchen(50, 0, 0, p);
    EXPECT_EQ(p, naechste);
}

TEST_F(ObjektsucheTest, WandkantesuchenPartner)
{
    struct Fall
    {
        const char *name;
        Punkt a, b;
        bool partner;
    };
    const Fall faelle[] = {
        {"parallel gegenläufig", {100, 20}, {0, 20}, true},
        {"parallel 0,05 daneben", {0, 0.05}, {100, 0.05}, false},
        {"Fortsetzung", {100, 0}, {200, 0}, false},
        {"quer", {0, 0}, {0, 20}, false},
    };
    for (const auto &f : faelle) {
        zuruecksetzen();
        SetUp();
        gruppenanfang();
        // Same type and same group as the edge, so the geometry alone decides whether it becomes
        // the partner.
        const int32_t kandidat = linie(f.a, f.b, 1, 12);
        const int32_t kante = linie({0, 0}, {100, 0}, 1, 12);
        gruppenende();
        int32_t k = -1, partner = -1;
        wandkantesuchen(50, 1, k, partner);
        EXPECT_EQ(k, kante) << f.name;
        EXPECT_EQ(partner, f.partner ? kandidat : 0) << f.name;
    }
}

TEST_F(ObjektsucheTest, TextsuchenUntersterOhneKommentare)
{
    const int32_t unten = text(17, {0, 0}, QStringLiteral("Hallo Welt"));
    text(17, {0, 0}, QStringLiteral("Hallo Welt"));
    text(18, {0, 0}, QStringLiteral("Hallo Welt"));
    double x[4], y[4];
    textumrisslesen(unten, x[0], y[0], x[1], y[1], x[2], y[2], x[3], y[3]);
    // Points 0 and 2 are opposite corners of the text outline, so their midpoint is the centre of
    // the text, whatever the font measure gives for its size.
    const double mx = (x[0] + x[2]) / 2, my = (y[0] + y[2]) / 2;
    int32_t p = -1;
    textsuchen(static_cast<int32_t>(mx), static_cast<int32_t>(my), 0, p);
    // With equal hits this pick returns the lowest text, whereas objektsuchen and bitmapsuchen
    // return the top one.
    EXPECT_EQ(p, unten);
}

TEST_F(ObjektsucheTest, KurvesuchenGefuellteBezierNurAmUmriss)
{
    Tbezierdaten &b = eintrag<Tbezierdaten>(4);
    // The curve sags from y = 100 to y = 250 at its middle, x = 200. The point (200, 200) is thus
    // inside the filled shape but 50 px from the curve, while (100, 102) is next to the start,
    // where the curve runs straight down.
    b.x1 = 100, b.y1 = 100, b.x2 = 100, b.y2 = 300, b.x3 = 300, b.y3 = 300, b.x4 = 300, b.y4 = 100;
    b.linienstil = -1;
    const int32_t kurve = letztes();
    int32_t p = -1;
    kurvesuchen(200, 200, 0, p); // inside, far from the outline
    EXPECT_EQ(p, 0);
    kurvesuchen(100, 102, 0, p); // near the start point
    EXPECT_EQ(p, kurve);
}

TEST_F(ObjektsucheTest, PolygonsuchenUngefuelltesInnen)
{
    const int32_t q = quadrat(0, 0, 100, 1);
    int32_t p = -1;
    polygonsuchen(0, p, 50.0, 50.0);
    // The inside of an unfilled polygon counts for this pick, although objektsuchen does not
    // accept the middle of an unfilled circle.
    EXPECT_EQ(p, q);
    polygonsuchen(0, p, 150.0, 50.0);
    EXPECT_EQ(p, 0);
}

TEST_F(ObjektsucheTest, BogensuchenGefuellterKreisUnterTreffendemBogen)
{
    const int32_t kreis = bogen({100, 100}, 50, 0, 360, -1);
    // Lies above the disc with a radius 2 px larger. At x = 153 this arc is 1 px away and the
    // disc's edge 3 px, and still the filled disc is the expected result.
    const int32_t umriss = bogen({100, 100}, 52, 0, 360, 1);
    int32_t p = -1;
    bogensuchen(149, 100, 0, p); // inside the disc, on the outline arc
    EXPECT_EQ(p, kreis);
    bogensuchen(153, 100, 0, p); // 3 px outside the disc's edge
    EXPECT_EQ(p, kreis);
    bogensuchen(100, 100, 0, p);
    EXPECT_EQ(p, kreis);
    bogensuchen(300, 100, 0, p);
    EXPECT_EQ(p, 0);
    (void)umriss;
}

} // namespace

} // namespace objektsuche_test
