// Object creation: conversion of window coordinates, attributes stamped from
// the current state, arc angles, polygon closing, spline end points, text
// lines and format strings, the background rules, the reader variants, the
// empty entries for copies and creators that create nothing.
#include <gtest/gtest.h>

#include <cmath>

#include "kernel/speicher/bildobjekte.h"
#include "kernel/speicher/global.h"
#include "kernel/speicher/objekterzeugung.h"
#include "kernel/speicher/objektspeicher.h"
#include "platform/zustandsanmeldung.h"
#include "gemeinsam/zustandstest.h"
#include "gemeinsam/zeichnungsbau.h"

namespace {

// Fixes a conversion that the expected numbers below rest on: storage x = 2 * window x + 100,
// storage y = 2 * window y + 200. Creators that only scale leave out the 100 and the 200.
class ObjekterzeugungTest : public Zustandstest
{
protected:
    void SetUp() override
    {
        Zustandstest::SetUp();
        systemkerninitialisieren();
        global.zoomfaktor = 2.0;
        // The two origins differ, so mixed-up axes give wrong numbers: window (10, 20) must become
        // (120, 240).
        speicher.ursprungx = 100;
        speicher.ursprungy = 200;
        // Four different values, so that a creator which writes one attribute into the field of
        // another is noticed.
        global.stift = 7;
        global.linienstil = 3;
        global.aktivefolie = 4;
        global.aktiverplanteil = 5;
    }
    // Fills the shared point buffer that polygon and spline creators read instead of taking points
    // as arguments. The buffer counts from 1; element 0 is not written.
    static void punktesetzen(std::initializer_list<std::pair<double, double>> punkte)
    {
        int32_t i = 0;
        for (const auto &[x, y] : punkte) {
            ++i;
            speicher.punktex[i] = x;
            speicher.punktey[i] = y;
        }
        // After the loop i is the number of points, and 0 for an empty list, which the creators
        // take as nothing to create.
        speicher.punktanzahl = i;
    }
    // A stamped line as a caller makes it.
    static int32_t liniestempeln(double x = 0)
    {
        // Yields the position of the new entry. Different x values keep several lines apart, each
        // one window unit long.
        return Zeichnungsbau::gestempelt(linieerzeugen(1, 0, x, 0, x + 1, 0, 0));
    }
};

// --- Lines -----------------------------------------------------------------

TEST_F(ObjekterzeugungTest, LinieWandeltFensterkoordinatenUndStempeltAttribute)
{
    // Cleared first, so the 1 expected below is set by the creator and not left over from the
    // setup.
    speicher.geaendert = 0;
    const int32_t p = linieerzeugen(0x112233, 0x445566, 10, 20, 30, 40, 1);
    ASSERT_EQ(p, 1);
    EXPECT_EQ(speicher.objektanzahl, 1);
    EXPECT_EQ(speicher.eintraggesamt, 1);
    EXPECT_EQ(objekttyplesen(p), 1);
    EXPECT_EQ(speicher.geaendert, 1);
    const tliniendaten &l = *recordlesen<tliniendaten>(p);
    // Traced: 10 * 2 + 100 = 120 here, and 40 * 2 + 200 = 280 for y2.
    EXPECT_EQ(l.x1, 120.0);
    EXPECT_EQ(l.y1, 240.0);
    EXPECT_EQ(l.x2, 160.0);
    EXPECT_EQ(l.y2, 280.0);
    EXPECT_EQ(l.z1, 0.0);
    EXPECT_EQ(l.z2, 0.0);
    EXPECT_EQ(l.farbe, 0x112233u);
    EXPECT_EQ(l.zweitfarbe, 0x445566u);
    EXPECT_EQ(l.zweifarbig, 1);
    EXPECT_EQ(l.linienstil, 3);
    EXPECT_EQ(l.stift, 7);
    EXPECT_EQ(l.folie, 4);
    EXPECT_EQ(l.planteil, 5);
    // A plain line gets no line ends, in contrast to linie3derzeugen, which takes them from the
    // global state.
    EXPECT_EQ(l.pfeilanfang, 0);
    EXPECT_EQ(l.pfeilende, 0);
}

TEST_F(ObjekterzeugungTest, LinieHebtNegativenLinienstilAuchGlobalAufEins)
{
    // The creator writes the raised style back to global, so objects made later see 1 as well.
    // Arcs and polygons keep a negative style, as it marks them as filled.
    global.linienstil = -3;
    const int32_t p = linieerzeugen(0, 0, 0, 0, 1, 1, 0);
    EXPECT_EQ(recordlesen<tliniendaten>(p)->linienstil, 1);
    EXPECT_EQ(global.linienstil, 1);
}

TEST_F(ObjekterzeugungTest, WandlinienSindLinienAndererArt)
{
    struct Fall
    {
        // Both wall creators share this signature, so one loop can cover them with the same
        // expectations.
        int32_t (*erzeuger)(uint32_t, double, double, double, double);
        uint8_t typ;
    };
    for (const Fall &fall : {Fall{wandlinieerzeugen, 11}, Fall{wandkanteerzeugen, 12}}) {
        // Set again in each round, so the second creator also starts from 0 whatever the first one
        // left behind.
        global.linienstil = 0;
        const int32_t p = fall.erzeuger(0xAB, 1, 2, 3, 4);
        ASSERT_EQ(p, speicher.objektanzahl);
        EXPECT_EQ(objekttyplesen(p), fall.typ);
        const tliniendaten &l = *recordlesen<tliniendaten>(p);
        EXPECT_EQ(l.farbe, 0xABu);
        EXPECT_EQ(l.zweitfarbe, 0u);
        EXPECT_EQ(l.zweifarbig, 0);
        EXPECT_EQ(l.linienstil, 1);
        // 3 * 2 + 100 = 106, and 4 * 2 + 200 = 208 for y2.
        EXPECT_EQ(l.x2, 106.0);
        EXPECT_EQ(l.y2, 208.0);
    }
}

TEST_F(ObjekterzeugungTest, Linie3dRechnetHoehenUndNimmtLinienenden)
{
    // Heights have an origin of their own and use the same zoom: 1000 + 3 * 2 = 1006 and 1000 - 6
    // * 2 = 988.
    erzeugung.zursprung = 1000;
    // Different values for the two ends, so a swap of start and end would show.
    global.linienanfang = 0x43;
    global.linienende = 0x25;
    global.linienstil = -1;
    const int32_t p = linie3derzeugen(9, 1, 2, 3, 4, 5, -6);
    const tliniendaten &l = *recordlesen<tliniendaten>(p);
    EXPECT_EQ(objekttyplesen(p), 1);
    EXPECT_EQ(l.z1, 1006.0);
    EXPECT_EQ(l.z2, 988.0);
    EXPECT_EQ(l.x1, 102.0);
    EXPECT_EQ(l.y2, 210.0);
    EXPECT_EQ(l.pfeilanfang, 0x43);
    EXPECT_EQ(l.pfeilende, 0x25);
    EXPECT_EQ(l.zweifarbig, 0);
    EXPECT_EQ(l.linienstil, 1);
    EXPECT_EQ(global.linienstil, 1);
}

// Lines start their slot search at the slot of the entry before the last one
// and move the remembered selection with the tail when inserted in the middle.
TEST_F(ObjekterzeugungTest, LinieSuchtAbNachbarslotUndSchiebtMerkerMit)
{
    // After the loop positions 1 to 4 hold the slots 1 to 4, which the slot numbers below build
    // on.
    for (int i = 0; i < 4; ++i)
        liniestempeln(i);
    recordfreigeben(Recordart::linie, 1); // slot 1 is free again
    speicher.objektmerker[4] = 1;
    speicher.objektmarke[4] = 1;
    // Only objektanzahl is lowered; eintraggesamt stays at 4. Entry 4 thereby becomes the tail
    // that has to make room for the insertion.
    speicher.objektanzahl = 3; // insert behind entry 3
    const int32_t p = linieerzeugen(0, 0, 0, 0, 1, 1, 0);
    EXPECT_EQ(p, 4);
    // The entry before the last one (position 2) holds slot 2: the search
    // starts there and takes slot 5, not the free slot 1.
    EXPECT_EQ(speicher.objektindex[4], 5);
    // The old entry 4 now stands at position 5 and still refers to slot 4: moving the tail changes
    // positions, not the slots of the records.
    EXPECT_EQ(speicher.objektindex[5], 4);
    EXPECT_EQ(speicher.objektmerker[5], 1); // moved with its entry
    EXPECT_EQ(speicher.objektmarke[4], 1);  // the marker stays where it was
    // Four entries before, one inserted: the tail is kept and not overwritten.
    EXPECT_EQ(speicher.eintraggesamt, 5);
}

TEST_F(ObjekterzeugungTest, MarkerpunktNurBeiLinienMitAnfang21Bis29)
{
    struct Fall
    {
        uint8_t typ;
        uint8_t pfeilanfang;
        bool marker;
    };
    // Tests both edges of the range from inside and outside: 20 and 30 fail, 21 and 29 pass. The
    // kinds 11 and 12 fail even with a start value inside the range.
    const Fall faelle[] = {{1, 20, false}, {1, 21, true}, {1, 25, true}, {1, 29, true},
                           {1, 30, false}, {1, 0, false}, {11, 25, false}, {12, 21, false}};
    for (const Fall &fall : faelle) {
        const int32_t p = linieerzeugen(0, 0, 0, 0, 0, 0, 0);
        // Changing the kind afterwards works because the kinds 1, 11 and 12 all keep their data in
        // tliniendaten, so the record can still be read as a line.
        objekttypsetzen(p, fall.typ);
        recordlesen<tliniendaten>(p)->pfeilanfang = fall.pfeilanfang;
        EXPECT_EQ(markerpunktpruefen(p), fall.marker) << int(fall.typ) << " " << int(fall.pfeilanfang);
    }
    // An arc has a different record type, so the kind has to be decided before a line's start
    // value is looked at.
    const int32_t bogen = bogenerzeugen(0, 0, 0, 0, 1, 1, 0, 90, 0, 0);
    EXPECT_FALSE(markerpunktpruefen(bogen));
}

// --- Arcs ------------------------------------------------------------------

TEST_F(ObjekterzeugungTest, BogenwinkelWerdenNormiert)
{
    struct Fall
    {
        float start, ende;
        float erwartetstart, erwartetende;
    };
    // The end is brought to lie 0 to 360 above the start. 350..10 becomes 350..370; 400..50 first
    // becomes 400..410 and then drops by 360 to 40..50. Equal input angles mean a full circle,
    // which is why 30..30 gives 0..360, whereas 90..-270 only becomes equal through the added turn
    // and keeps a sweep of 0.
    const Fall faelle[] = {
        {30, 30, 0, 360},      // equal angles: full circle
        {0, 360, 0, 360},      // full circle stays
        {0, 0, 0, 360},
        {400, 50, 40, 50},     // 400..410, then one turn down
        {10, 800, 10, 80},     // two full turns removed
        {350, 10, 350, 370},   // across 0
        {720, 1080, 0, 360},
        {-30, -60, -30, 300},  // negative angles stay negative at the start
        {-400, -10, -400, -370},
        {-90, 90, -90, 90},
        {90, -270, 90, 90},    // the same direction, but not equal: no sweep
        {45.5f, 45.25f, 45.5f, 405.25f},
    };
    for (const Fall &fall : faelle) {
        const int32_t p = bogenerzeugen(0, 0, 10, 10, 5, 5, fall.start, fall.ende, 0, 0);
        ASSERT_NE(p, 0);
        const tbogendaten &b = *recordlesen<tbogendaten>(p);
        EXPECT_FLOAT_EQ(b.startwinkel, fall.erwartetstart) << fall.start << ".." << fall.ende;
        EXPECT_FLOAT_EQ(b.endwinkel, fall.erwartetende) << fall.start << ".." << fall.ende;
    }
}

// Angles far out must not loop forever where a step of 360 no longer changes
// a Single; non-finite angles create nothing.
TEST_F(ObjekterzeugungTest, BogenwinkelWeitAussenEndenUndUnendlicheWerdenAbgelehnt)
{
    // Near 1e12 neighbouring floats lie 65536 apart, so adding or subtracting 360 rounds back to
    // the same value and a loop of such steps would not end. At 1e9 the steps still have an
    // effect, but millions of them would be needed.
    const float weit[][2] = {{1e9f, 5}, {5, -1e12f}, {-3e38f, 3e38f}, {1e20f, 1e20f}};
    for (const auto &w : weit) {
        // Copies, because bogenwinkelnormieren changes its arguments in place and the failure
        // messages should show the original angles.
        float s = w[0], e = w[1];
        ASSERT_TRUE(bogenwinkelnormieren(s, e));
        // Exact results are not demanded at this size, just a sweep between 0 and 360.
        EXPECT_GE(e - s, 0.0f) << w[0] << " " << w[1];
        EXPECT_LE(e - s, 360.0f) << w[0] << " " << w[1];
    }
    // Taken after the loop and compared at the end, so a rejected arc must not leave an entry
    // behind.
    const int32_t vorher = speicher.objektanzahl;
    EXPECT_EQ(bogenerzeugen(0, 0, 0, 0, 1, 1, std::nanf(""), 90, 0, 0), 0);
    EXPECT_EQ(bogenerzeugen(0, 0, 0, 0, 1, 1, 0, INFINITY, 0, 0), 0);
    EXPECT_EQ(speicher.objektanzahl, vorher);
}

TEST_F(ObjekterzeugungTest, BogenStempeltAttributeUndSpeichertRadienBetraglich)
{
    global.linienstil = -2; // filled arcs keep a negative style
    const int32_t p = bogenerzeugen(0x10, 0x20, 5, 6, -3, 4, 10, 20, 33, 1);
    const tbogendaten &b = *recordlesen<tbogendaten>(p);
    EXPECT_EQ(objekttyplesen(p), 2);
    EXPECT_EQ(b.mittex, 110.0);
    EXPECT_EQ(b.mittey, 212.0);
    // The radius -3 is scaled and stored without its sign: 3 * 2 = 6. Radii get no origin, the
    // centre does: 5 * 2 + 100 = 110.
    EXPECT_EQ(b.radiusx, 6.0);
    EXPECT_EQ(b.radiusy, 8.0);
    EXPECT_EQ(b.drehwinkel, 33.0f);
    EXPECT_EQ(b.farbe, 0x10u);
    EXPECT_EQ(b.zweitfarbe, 0x20u);
    EXPECT_EQ(b.zweifarbig, 1);
    EXPECT_EQ(b.linienstil, -2);
    EXPECT_EQ(b.stift, 7);
    EXPECT_EQ(b.folie, 4);
    EXPECT_EQ(b.planteil, 5);
    EXPECT_EQ(b.schraffurwinkel, 0.0f);
    EXPECT_EQ(b.transparenz, 0);
    EXPECT_TRUE(b.schraffurname.isEmpty());
    EXPECT_EQ(global.linienstil, -2);
}

// A zero radius creates nothing; the caller gets 0 and so cannot stamp the
// entry that was last before. The drawing still counts as modified.
TEST_F(ObjekterzeugungTest, BogenMitRadiusNullErzeugtNichts)
{
    // Made while the undo step is still the initial one. The step is raised afterwards, so a
    // wrongly stamped line would no longer read 0 at the end.
    const int32_t linie = liniestempeln();
    speicher.undoschritt = 3;
    // Each radius is zero once on its own, so checking just one of them would not be enough.
    for (auto [rx, ry] : {std::pair{0.0, 5.0}, std::pair{5.0, 0.0}}) {
        speicher.geaendert = 0;
        EXPECT_EQ(bogenerzeugen(0, 0, 0, 0, rx, ry, 0, 90, 0, 0), 0);
        EXPECT_EQ(bogendatenerzeugen(0, 0, 0, 0, rx, ry, 0, 90, 0, 0, 0, 0, 0, QString(), 0, 0, 0), 0);
        EXPECT_EQ(speicher.objektanzahl, 1);
        EXPECT_EQ(speicher.eintraggesamt, 1);
        EXPECT_EQ(speicher.geaendert, 1);
    }
    EXPECT_EQ(erstellschrittlesen(linie), 0);
    // Slot 1 of the arc list is still empty: the creator gives up before a record is allocated,
    // not after.
    EXPECT_FALSE(speicher.bogenliste[1]);
}

TEST_F(ObjekterzeugungTest, BogendatenUebernehmenJedesFeld)
{
    // The angles 400 and 50 arrive as 40 and 50, so this creator normalises like bogenerzeugen.
    // Line style, pen, layer and plan part are not arguments and come from the global state.
    const int32_t p = bogendatenerzeugen(0x01, 1, 5, 6, 2, 3, 400, 50, 15, 0x02, 1234, 80, -45,
                                         QStringLiteral("Beton"), 22.5f, 40, 1);
    const tbogendaten &b = *recordlesen<tbogendaten>(p);
    EXPECT_EQ(b.farbe, 0x01u);
    EXPECT_EQ(b.mitrand, 1);
    EXPECT_EQ(b.mittex, 110.0);
    EXPECT_EQ(b.mittey, 212.0);
    EXPECT_EQ(b.radiusx, 4.0);
    EXPECT_EQ(b.radiusy, 6.0);
    EXPECT_EQ(b.startwinkel, 40.0f);
    EXPECT_EQ(b.endwinkel, 50.0f);
    EXPECT_EQ(b.drehwinkel, 15.0f);
    EXPECT_EQ(b.zweitfarbe, 0x02u);
    EXPECT_EQ(b.texturnummer, 1234);
    EXPECT_EQ(b.texturparameter, 80);
    EXPECT_EQ(b.texturdrehung, -45);
    EXPECT_EQ(b.schraffurname, QStringLiteral("Beton"));
    EXPECT_EQ(b.schraffurwinkel, 22.5f);
    EXPECT_EQ(b.transparenz, 40);
    EXPECT_EQ(b.zweifarbig, 1);
    EXPECT_EQ(b.linienstil, 3);
    EXPECT_EQ(b.stift, 7);
    EXPECT_EQ(b.folie, 4);
    EXPECT_EQ(b.planteil, 5);
}

// Texture numbers from 32768 on and the parameter 0 are not stored, for arcs
// and splines alike.
TEST_F(ObjekterzeugungTest, TexturwerteNurInGueltigemBereich)
{
    struct Fall
    {
        uint16_t nummer;
        uint8_t parameter;
        uint16_t erwartetnummer;
        uint8_t erwartetparameter;
    };
    // 32767 is the last number kept; 32768 turns into 0 while its parameter 50 is still stored.
    // Number and parameter are thus judged separately.
    const Fall faelle[] = {{32767, 1, 32767, 1}, {32768, 50, 0, 50}, {65535, 0, 0, 0}, {0, 255, 0, 255}};
    for (const Fall &fall : faelle) {
        const int32_t b = bogendatenerzeugen(0, 0, 0, 0, 1, 1, 0, 90, 0, 0, fall.nummer, fall.parameter, 7,
                                             QString(), 0, 0, 0);
        EXPECT_EQ(recordlesen<tbogendaten>(b)->texturnummer, fall.erwartetnummer) << fall.nummer;
        EXPECT_EQ(recordlesen<tbogendaten>(b)->texturparameter, fall.erwartetparameter) << fall.nummer;
        // The spline creator reads its points from the buffer and would return 0 without them.
        punktesetzen({{0, 0}, {1, 1}});
        const int32_t s = splinedatenerzeugen(0, 0, 0, 0, fall.nummer, fall.parameter, 7, QString(), 0, 0, 0);
        EXPECT_EQ(recordlesen<Tpolygondaten>(s)->texturnummer, fall.erwartetnummer) << fall.nummer;
        EXPECT_EQ(recordlesen<Tpolygondaten>(s)->texturparameter, fall.erwartetparameter) << fall.nummer;
        // The rotation is kept even where the texture number has been dropped.
        EXPECT_EQ(recordlesen<Tpolygondaten>(s)->texturdrehung, 7);
    }
}

// --- Bézier curves ----------------------------------------------------------

TEST_F(ObjekterzeugungTest, BezierWandeltAlleVierPunkte)
{
    const int32_t p = beziererzeugen(0x33, 0x44, 1, 2, 3, 4, 5, 6, 7, 8, 1);
    const Tbezierdaten &b = *recordlesen<Tbezierdaten>(p);
    EXPECT_EQ(objekttyplesen(p), 4);
    // x and y alternate, in the order of the array below. Traced for the last point: 7 * 2 + 100 =
    // 114 and 8 * 2 + 200 = 216.
    const double erwartet[] = {102, 204, 106, 208, 110, 212, 114, 216};
    const double gelesen[] = {b.x1, b.y1, b.x2, b.y2, b.x3, b.y3, b.x4, b.y4};
    for (int i = 0; i < 8; ++i)
        EXPECT_EQ(gelesen[i], erwartet[i]) << i;
    EXPECT_EQ(b.farbe, 0x33u);
    EXPECT_EQ(b.zweitfarbe, 0x44u);
    EXPECT_EQ(b.zweifarbig, 1);
    EXPECT_EQ(b.linienstil, 3);
    EXPECT_EQ(b.stift, 7);
    EXPECT_EQ(b.folie, 4);
    EXPECT_EQ(b.planteil, 5);
}

// --- Polygons ----------------------------------------------------------------

TEST_F(ObjekterzeugungTest, PolygonWirdNurAlsGefuellteFigurGeschlossen)
{
    struct Fall
    {
        int16_t linienstil;
        bool letztergleicherster;
        uint16_t erwartetpunkte;
    };
    // Styles of 0 and below count as filled, 1 as an outline. Three open points become four when
    // filled: 102, 110, 110 and again 102 for x.
    const Fall faelle[] = {
        {-1, false, 4}, // filled, open ends: first point appended
        {0, false, 4},
        {-1, true, 3},  // filled, already closed: not closed again
        {1, false, 3},  // outline: stays open
        {1, true, 3},
    };
    for (const Fall &fall : faelle) {
        global.linienstil = fall.linienstil;
        if (fall.letztergleicherster)
            punktesetzen({{1, 1}, {5, 1}, {1, 1}});
        else
            punktesetzen({{1, 1}, {5, 1}, {5, 5}});
        const int32_t p = polygonerzeugen(0x55, 1);
        ASSERT_NE(p, 0);
        const Tpolygondaten &poly = *recordlesen<Tpolygondaten>(p);
        EXPECT_EQ(objekttyplesen(p), 3);
        EXPECT_EQ(poly.punktzahl, fall.erwartetpunkte) << fall.linienstil;
        // Room for one point more than stored, so closing never reallocates.
        EXPECT_EQ(poly.xwerte.size(), std::size_t(poly.punktzahl) + 1);
        EXPECT_EQ(poly.ywerte.size(), std::size_t(poly.punktzahl) + 1);
        EXPECT_EQ(poly.punktmarken.size(), std::size_t(poly.punktzahl) + 1);
        EXPECT_EQ(poly.xwerte[0], 102.0);
        EXPECT_EQ(poly.ywerte[1], 202.0);
        // Index of the last stored point. The vectors are one element longer, so their last
        // element would be the wrong one to compare.
        const std::size_t letzter = poly.punktzahl - 1u;
        const bool geschlossen = poly.xwerte[letzter] == poly.xwerte[0] && poly.ywerte[letzter] == poly.ywerte[0];
        // An outline with equal end points counts as closed too, although nothing was appended to
        // it.
        EXPECT_EQ(geschlossen, fall.erwartetpunkte == 4 || fall.letztergleicherster);
        EXPECT_EQ(poly.linienstil, fall.linienstil);
        // Creating a polygon uses up the buffer, so the points must be set anew before the next
        // creation. Splines leave the count alone.
        EXPECT_EQ(speicher.punktanzahl, 0);
    }
}

TEST_F(ObjekterzeugungTest, PolygonStempeltAttributeUndNullt)
{
    punktesetzen({{0, 0}, {1, 0}, {1, 1}});
    const int32_t p = polygonerzeugen(0x66, 1);
    const Tpolygondaten &poly = *recordlesen<Tpolygondaten>(p);
    EXPECT_EQ(poly.farbe, 0x66u);
    EXPECT_EQ(poly.zweifarbig, 1);
    EXPECT_EQ(poly.stift, 7);
    EXPECT_EQ(poly.folie, 4);
    EXPECT_EQ(poly.planteil, 5);
    // From here on the values have no argument and no global source in polygonerzeugen and must
    // start at zero.
    EXPECT_EQ(poly.schraffurwinkel, 0.0f);
    EXPECT_EQ(poly.texturnummer, 0);
    EXPECT_EQ(poly.texturdrehung, 0);
    EXPECT_EQ(poly.transparenz, 0);
    EXPECT_EQ(poly.pfeilanfang, 0);
    EXPECT_EQ(poly.pfeilende, 0);
    EXPECT_EQ(poly.mithintergrund, 0);
    EXPECT_EQ(poly.hintergrundfarbe, 0u);
    EXPECT_EQ(poly.zweitfarbe, 0u);
}

TEST_F(ObjekterzeugungTest, HintergrundNeuerPolygoneUndSplines)
{
    struct Fall
    {
        uint8_t erzwingen;
        uint16_t funktion;
        bool spline;
        uint8_t mithintergrund;
        uint32_t hintergrundfarbe;
    };
    // The force switch wins over the tool, as {1, 40, true} shows. Without it the tools 701 and
    // 702 take the preset for polygons, but 701 does not for a spline. The tools 40 and 41 store
    // the colour 555999 with the background switched off, and tool 7 stores nothing.
    const Fall faelle[] = {
        {1, 0, false, 1, 0xC0FFEE},   {1, 0, true, 1, 0xC0FFEE},   {0, 701, false, 1, 0xC0FFEE},
        {0, 702, false, 1, 0xC0FFEE}, {0, 701, true, 0, 0},        {0, 40, false, 0, 555999},
        {0, 41, true, 0, 555999},     {1, 40, true, 1, 0xC0FFEE},  {0, 7, false, 0, 0},
    };
    erzeugung.hintergrundvorgabe = 1;
    // Unlike both other results, 555999 and 0, so each row shows which rule applied.
    erzeugung.hintergrundfarbevorgabe = 0xC0FFEE;
    for (const Fall &fall : faelle) {
        erzeugung.hintergrunderzwingen = fall.erzwingen;
        global.funktion = fall.funktion;
        // Needed in every round, because a polygon made in the round before has emptied the
        // buffer.
        punktesetzen({{0, 0}, {1, 0}, {1, 1}});
        const int32_t p = fall.spline ? splineerzeugen(0, 0) : polygonerzeugen(0, 0);
        const Tpolygondaten &poly = *recordlesen<Tpolygondaten>(p);
        EXPECT_EQ(poly.mithintergrund, fall.mithintergrund) << fall.funktion << " " << fall.spline;
        EXPECT_EQ(poly.hintergrundfarbe, fall.hintergrundfarbe) << fall.funktion << " " << fall.spline;
    }
}

// The point buffer holds 32768 points; a count beyond it is read as 32768
// points and nothing is read past the buffer.
TEST_F(ObjekterzeugungTest, PunktzahlUeberDemPufferWirdBegrenzt)
{
    // Filled, so that closing adds a point on top of the limited count: 32768 + 1 = 32769 points.
    global.linienstil = -1;
    for (int32_t i = 1; i <= punktpuffermaximum; ++i) {
        // Every x is different. The last point therefore never equals the first, which makes the
        // polygon close, and never repeats the one before, so the spline drops nothing.
        speicher.punktex[i] = i;
        speicher.punktey[i] = 0;
    }
    speicher.punktanzahl = 40000;
    const int32_t p = polygonerzeugen(0, 0);
    ASSERT_NE(p, 0);
    const Tpolygondaten &poly = *recordlesen<Tpolygondaten>(p);
    EXPECT_EQ(poly.punktzahl, punktpuffermaximum + 1); // closed
    EXPECT_EQ(poly.xwerte[punktpuffermaximum], poly.xwerte[0]);

    // Set again, since the polygon above has put the count back to 0.
    speicher.punktanzahl = 40000;
    const int32_t s = splineerzeugen(0, 0);
    EXPECT_EQ(recordlesen<Tpolygondaten>(s)->punktzahl, punktpuffermaximum);
}

// --- Splines -----------------------------------------------------------------

TEST_F(ObjekterzeugungTest, SplineVerliertWiederholtenLetztenPunkt)
{
    struct Fall
    {
        std::initializer_list<std::pair<double, double>> punkte;
        uint16_t erwartet;
    };
    // Just the last pair is compared: four points ending in (4, 4), (4, 4) leave three. Two equal
    // points leave one, and a single point has no neighbour and stays.
    const Fall faelle[] = {
        {{{0, 0}, {4, 0}, {4, 4}, {4, 4}}, 3}, // last repeats the one before: dropped
        {{{0, 0}, {4, 0}, {4, 4}, {4, 5}}, 4},
        {{{0, 0}, {4, 0}, {4, 4}, {0, 0}}, 4}, // equal to the first only: kept
        {{{3, 3}, {3, 3}}, 1},
        {{{3, 3}}, 1},
    };
    global.linienstil = -1; // even a filled spline is never closed
    for (const Fall &fall : faelle) {
        punktesetzen(fall.punkte);
        // The creator drops the repeated point from the record only. The buffer keeps its count,
        // which the comparison below relies on.
        const int32_t vorher = speicher.punktanzahl;
        const int32_t p = splineerzeugen(0x77, 1);
        ASSERT_NE(p, 0);
        const Tpolygondaten &s = *recordlesen<Tpolygondaten>(p);
        EXPECT_EQ(objekttyplesen(p), 5);
        EXPECT_EQ(s.punktzahl, fall.erwartet);
        EXPECT_EQ(s.xwerte.size(), std::size_t(s.punktzahl) + 1);
        // The buffer can still be read after the creation; the expected value is its first x put
        // through the usual conversion.
        EXPECT_EQ(s.xwerte[0], speicher.punktex[1] * 2 + 100);
        EXPECT_EQ(speicher.punktanzahl, vorher);
        EXPECT_EQ(s.splineart, 0);
        EXPECT_EQ(s.farbe, 0x77u);
        EXPECT_EQ(s.linienstil, -1);
    }
}

TEST_F(ObjekterzeugungTest, SplinedatenUndSplinekopieUebernehmenIhreFelder)
{
    // Set once for both creators below, because making a spline does not use up the points.
    punktesetzen({{0, 0}, {1, 2}, {3, 4}});
    const int32_t d = splinedatenerzeugen(0x01, 1, 1, 0x02, 12, 90, -30, QStringLiteral("Holz"), 45, 25, 1);
    const Tpolygondaten &sd = *recordlesen<Tpolygondaten>(d);
    EXPECT_EQ(sd.farbe, 0x01u);
    EXPECT_EQ(sd.splineart, 1);
    EXPECT_EQ(sd.mitrand, 1);
    EXPECT_EQ(sd.zweitfarbe, 0x02u);
    EXPECT_EQ(sd.texturnummer, 12);
    EXPECT_EQ(sd.texturparameter, 90);
    EXPECT_EQ(sd.texturdrehung, -30);
    EXPECT_EQ(sd.schraffurname, QStringLiteral("Holz"));
    EXPECT_EQ(sd.schraffurwinkel, 45.0f);
    EXPECT_EQ(sd.transparenz, 25);
    EXPECT_EQ(sd.zweifarbig, 1);
    EXPECT_EQ(sd.punktzahl, 3);
    // The third point has y = 4, so 4 * 2 + 200 = 208.
    EXPECT_EQ(sd.ywerte[2], 208.0);
    EXPECT_EQ(sd.stift, 7);
    EXPECT_EQ(sd.folie, 4);
    EXPECT_EQ(sd.planteil, 5);
    EXPECT_EQ(sd.linienstil, 3);

    // Takes fewer arguments than splinedatenerzeugen: transparency and texture number cannot be
    // given and are expected to be 0.
    const int32_t k = splinekopieerzeugen(0x03, 1, QStringLiteral("Stahl"), 10, 1, 0x04, 1);
    const Tpolygondaten &sk = *recordlesen<Tpolygondaten>(k);
    EXPECT_EQ(objekttyplesen(k), 5);
    EXPECT_EQ(sk.farbe, 0x03u);
    EXPECT_EQ(sk.splineart, 1);
    EXPECT_EQ(sk.schraffurname, QStringLiteral("Stahl"));
    EXPECT_EQ(sk.schraffurwinkel, 10.0f);
    EXPECT_EQ(sk.mitrand, 1);
    EXPECT_EQ(sk.zweitfarbe, 0x04u);
    EXPECT_EQ(sk.zweifarbig, 1);
    EXPECT_EQ(sk.transparenz, 0);
    EXPECT_EQ(sk.texturnummer, 0);
    EXPECT_EQ(sk.punktzahl, 3);
}

// --- Texts -------------------------------------------------------------------

TEST_F(ObjekterzeugungTest, TextzeilenVerlierenZeilenumbruchUndFormateWerdenGleichLang)
{
    struct Fall
    {
        QString zeile, format;
        QString erwartetzeile, erwartetformat;
    };
    // Carriage return, the character that is taken out of a line.
    const QChar cr(13);
    // The format loses the character at the position of the break: for "ab", break, "cd" with
    // "01234" that is index 2, leaving "0134". Afterwards the format is cut or padded to the
    // length of the line. In the last row a second break stays in the line, so it counts as 3
    // characters and "134" fits.
    const Fall faelle[] = {
        {QStringLiteral("abc") + cr, "0120", "abc", "012"},       // break at the end
        {QStringLiteral("ab") + cr + "cd", "01234", "abcd", "0134"}, // break inside
        {"abcde", "12", "abcde", "12000"},                        // padded with "0"
        {"ab", "12345", "ab", "12"},                              // cut
        {"", "777", "", ""},
        {"xyz", "", "xyz", "000"},
        {QStringLiteral("ab") + cr, "1", "ab", "00"},             // format's last character removed, then padded
        {QStringLiteral("a") + cr + "b" + cr, "1234", QStringLiteral("ab") + cr, "134"}, // only the first break
    };
    const int anzahl = int(std::size(faelle));
    for (int i = 0; i < anzahl; ++i) {
        // Text lines and formats count from 1, hence i + 1 for each table row.
        global.textzeilen[i + 1] = faelle[i].zeile;
        global.textformate[i + 1] = faelle[i].format;
    }
    // One line more than the count passed in; it must not find its way into the record.
    global.textzeilen[anzahl + 1] = "nicht übernommen";
    const int32_t p = texterzeugen(QStringLiteral("Arial"), uint8_t(anzahl), 5, 6, -40.5f, 3.5f, 30, 2, 0x11,
                                   0x22, 3, 4, 5, 120);
    ASSERT_NE(p, 0);
    const Tfliestextdaten &t = *recordlesen<Tfliestextdaten>(p);
    for (int i = 0; i < anzahl; ++i) {
        EXPECT_EQ(t.zeilen[i + 1], faelle[i].erwartetzeile) << i;
        EXPECT_EQ(t.formate[i + 1], faelle[i].erwartetformat) << i;
        // The adjusted format is also written back to the global array, not only into the record.
        EXPECT_EQ(global.textformate[i + 1], faelle[i].erwartetformat) << i;
    }
    EXPECT_TRUE(t.zeilen[anzahl + 1].isEmpty());
    EXPECT_EQ(t.zeilenanzahl, anzahl);
}

TEST_F(ObjekterzeugungTest, TextUndKommentarStempeln)
{
    global.textzeilen[1] = "Zeile";
    global.textformate[1] = "00000";
    for (uint8_t typ : {17, 18}) {
        // Both creators share one signature, so a pointer chosen by the kind is enough to run the
        // same checks on text and comment.
        const auto erzeuger = typ == 17 ? texterzeugen : kommentarerzeugen;
        const int32_t p = erzeuger(QStringLiteral("Liberation Sans"), 1, 5, 6, -40.5f, 3.5f, 30, 2, 0x11, 0x22,
                                   3, 4, 5, 120);
        ASSERT_EQ(p, speicher.objektanzahl);
        EXPECT_EQ(objekttyplesen(p), typ);
        const Tfliestextdaten &t = *recordlesen<Tfliestextdaten>(p);
        EXPECT_EQ(t.x, 110.0);
        EXPECT_EQ(t.y, 212.0);
        // The width is stored twice: without its sign for use as a size, and as given in
        // breitevorgabe, so the sign is not lost.
        EXPECT_EQ(t.breite, 40.5f);
        EXPECT_EQ(t.breitevorgabe, -40.5f);
        EXPECT_EQ(t.hoehe, 3.5f); // not scaled
        EXPECT_EQ(t.drehwinkel, 30.0f);
        EXPECT_EQ(t.ausrichtung, 2);
        EXPECT_EQ(t.schriftart, QStringLiteral("Liberation Sans"));
        EXPECT_EQ(t.farbe, 0x11u);
        EXPECT_EQ(t.zweitfarbe, 0x22u);
        EXPECT_EQ(t.textoption, 3);
        EXPECT_EQ(t.schattenrichtung, 4);
        EXPECT_EQ(t.schattenabstand, 5);
        EXPECT_EQ(t.zeilenabstand, 120);
        EXPECT_EQ(t.folie, 4);
        EXPECT_EQ(t.planteil, 5);
        EXPECT_EQ(t.zeilen[1], QStringLiteral("Zeile"));
    }
}

TEST_F(ObjekterzeugungTest, TextaendernKopiertZeilenUnveraendertUndLeertDenRest)
{
    for (int i = 1; i <= 4; ++i) {
        global.textzeilen[i] = QStringLiteral("alt %1").arg(i);
        global.textformate[i] = "00000";
    }
    const int32_t p = kommentarerzeugen("A", 4, 0, 0, 10, 2, 0, 0, 1, 2, 0, 0, 0, 0);
    const QChar cr(13);
    // Break and short format are chosen on purpose: a creator would remove the one and pad the
    // other, whereas textaendern copies both as they are.
    global.textzeilen[1] = QStringLiteral("neu") + cr;
    global.textformate[1] = "1";
    global.textzeilen[2] = "zwei";
    global.textformate[2] = "222222";
    speicher.geaendert = 0;
    // The change is made in place: the entry keeps its position and its kind 18. The 2 behind the
    // coordinates is the line count.
    textaendern(p, QStringLiteral("B"), 7, 8, 2, -12, 4, 90, 1, 0x33, 0x44, 6, 7, 8, 150);
    const Tfliestextdaten &t = *recordlesen<Tfliestextdaten>(p);
    EXPECT_EQ(objekttyplesen(p), 18);
    EXPECT_EQ(t.zeilen[1], QStringLiteral("neu") + cr); // as it is
    EXPECT_EQ(t.formate[1], "1");
    EXPECT_EQ(t.formate[2], "222222");
    EXPECT_TRUE(t.zeilen[3].isEmpty());
    EXPECT_TRUE(t.formate[4].isEmpty());
    EXPECT_EQ(t.zeilenanzahl, 2);
    // 7 * 2 = 14. A creator would have added 100, so callers must hand over coordinates already
    // relative to the origin.
    EXPECT_EQ(t.x, 14.0); // scaled: no origin
    EXPECT_EQ(t.y, 16.0);
    EXPECT_EQ(t.breite, 12.0f);
    EXPECT_EQ(t.breitevorgabe, -12.0f);
    EXPECT_EQ(t.hoehe, 4.0f);
    EXPECT_EQ(t.drehwinkel, 90.0f);
    EXPECT_EQ(t.ausrichtung, 1);
    EXPECT_EQ(t.schriftart, QStringLiteral("B"));
    EXPECT_EQ(t.farbe, 0x33u);
    EXPECT_EQ(t.zweitfarbe, 0x44u);
    EXPECT_EQ(t.textoption, 6);
    EXPECT_EQ(t.schattenrichtung, 7);
    EXPECT_EQ(t.schattenabstand, 8);
    EXPECT_EQ(t.zeilenabstand, 150);
    EXPECT_EQ(speicher.geaendert, 1);
}

// --- Pictures ------------------------------------------------------------------

TEST_F(ObjekterzeugungTest, BitmapartNachWerkzeugUndFuellschalter)
{
    struct Fall
    {
        uint16_t funktion;
        uint8_t fuellbitmap;
        uint8_t erwartettyp;
    };
    // Either condition alone is enough for kind 39; kind 16 needs tool and switch both off.
    const Fall faelle[] = {{0, 0, 16}, {141, 0, 39}, {0, 1, 39}, {141, 1, 39}};
    QImage bild(4, 3, QImage::Format_RGB32);
    bild.fill(Qt::red);
    for (const Fall &fall : faelle) {
        global.funktion = fall.funktion;
        // Has to be set in each round, because the creator resets it after use.
        erzeugung.fuellbitmap = fall.fuellbitmap;
        const int32_t p = bitmaperzeugen(bild, 1, 2, 3, 4, 5, 6, 1);
        ASSERT_NE(p, 0);
        EXPECT_EQ(objekttyplesen(p), fall.erwartettyp) << fall.funktion << " " << int(fall.fuellbitmap);
        EXPECT_EQ(erzeugung.fuellbitmap, 0); // one-shot
        const tbilddaten &b = *recordlesen<tbilddaten>(p);
        EXPECT_EQ(b.x1, 2.0); // scaled only
        // 6 * 2 = 12, without the 200 of the origin.
        EXPECT_EQ(b.y3, 12.0);
        EXPECT_EQ(b.transparent, 1);
        EXPECT_EQ(b.folie, 4);
        EXPECT_EQ(b.planteil, 5);
        EXPECT_EQ(b.mitmaske, 0);
        EXPECT_TRUE(b.maskenstrom.isEmpty());
        // The cache starts out as not valid.
        EXPECT_EQ(b.cachegueltig, 0);
        // Reads the stored stream back as PNG and looks at the last pixel of the 4 x 3 picture, so
        // an incomplete encoding would be noticed.
        EXPECT_EQ(QImage::fromData(b.pngstrom, "PNG").pixel(3, 2), QColor(Qt::red).rgb());
    }
}

TEST_F(ObjekterzeugungTest, BitmapstromWirdUnveraendertUebernommen)
{
    struct Fall
    {
        uint16_t funktion;
        uint8_t fuellbitmap;
        uint8_t erwartettyp;
    };
    // Tool 141 alone does not make a fill bitmap here, and the switch stays.
    const Fall faelle[] = {{0, 0, 16}, {141, 0, 16}, {0, 1, 39}};
    // Deliberately no picture data: the stream must be taken over byte by byte without any attempt
    // to decode it.
    const QByteArray strom("kein PNG, aber vollständig aufbewahrt");
    for (const Fall &fall : faelle) {
        global.funktion = fall.funktion;
        erzeugung.fuellbitmap = fall.fuellbitmap;
        const int32_t p = bitmapstromerzeugen(strom, 1, 2, 3, 4, 5, 6, 0);
        ASSERT_NE(p, 0);
        EXPECT_EQ(objekttyplesen(p), fall.erwartettyp);
        // Unlike bitmaperzeugen, this creator does not use up the switch, so a caller that sets it
        // must also reset it.
        EXPECT_EQ(erzeugung.fuellbitmap, fall.fuellbitmap);
        EXPECT_EQ(recordlesen<tbilddaten>(p)->pngstrom, strom);
        EXPECT_EQ(recordlesen<tbilddaten>(p)->x2, 6.0);
    }
}

// --- Empty entries and degenerate input --------------------------------------

TEST_F(ObjekterzeugungTest, LeereLinienUndBogenplaetze)
{
    for (int i = 0; i < 3; ++i)
        liniestempeln(i);
    speicher.objektmerker[3] = 1;
    // Makes entry 3 the tail, so the empty line is inserted at position 3 and the old entry with
    // its remembered selection moves to 4.
    speicher.objektanzahl = 2;
    // A negative value, since linieerzeugen would raise it to 1 in the record and globally. The
    // empty entry must do neither.
    global.linienstil = -5;
    const int32_t l = linienplatzanlegen();
    EXPECT_EQ(l, 3);
    EXPECT_EQ(objekttyplesen(l), 1);
    EXPECT_EQ(speicher.objektmerker[4], 1);
    EXPECT_EQ(recordlesen<tliniendaten>(l)->linienstil, 0); // nothing stamped
    EXPECT_EQ(global.linienstil, -5);                         // and the style not raised

    // Set again so the second half does not depend on the first. The arc goes to position 4 and
    // pushes this entry on to 5.
    speicher.objektmerker[4] = 1;
    const int32_t b = bogenplatzanlegen();
    EXPECT_EQ(b, 4);
    EXPECT_EQ(objekttyplesen(b), 2);
    EXPECT_EQ(speicher.objektmerker[5], 1);
    const tbogendaten &bogen = *recordlesen<tbogendaten>(b);
    // A radius of 0 is allowed here, though bogenerzeugen refuses it: the caller still has to fill
    // the record.
    EXPECT_EQ(bogen.radiusx, 0.0);
    EXPECT_EQ(bogen.folie, 0);
    // Three lines plus two inserted places; no entry has been lost.
    EXPECT_EQ(speicher.eintraggesamt, 5);
}

// Creators given nothing to create return 0 and leave the store and the
// previous last entry as they were.
TEST_F(ObjekterzeugungTest, LeereEingabenErzeugenNichts)
{
    const int32_t linie = liniestempeln();
    // Raised after the line was made, so a creation step other than 0 at the end would mean that a
    // failed creator had touched the older entry.
    speicher.undoschritt = 4;
    speicher.geaendert = 0;
    // Must survive the failed bitmaperzeugen: the one-shot switch is used up by a successful
    // creation only.
    erzeugung.fuellbitmap = 1;
    speicher.punktanzahl = 0;
    EXPECT_EQ(polygonerzeugen(0, 0), 0);
    EXPECT_EQ(splineerzeugen(0, 0), 0);
    EXPECT_EQ(splinedatenerzeugen(0, 0, 0, 0, 0, 0, 0, QString(), 0, 0, 0), 0);
    EXPECT_EQ(splinekopieerzeugen(0, 0, QString(), 0, 0, 0, 0), 0);
    // A negative count is treated like an empty buffer.
    speicher.punktanzahl = -3;
    EXPECT_EQ(polygonerzeugen(0, 0), 0);
    EXPECT_EQ(bitmaperzeugen(QImage(), 0, 0, 1, 1, 2, 2, 0), 0);
    EXPECT_EQ(speicher.objektanzahl, 1);
    EXPECT_EQ(speicher.eintraggesamt, 1);
    // Nothing to create leaves the drawing unmodified here, in contrast to the arcs with a zero
    // radius above.
    EXPECT_EQ(speicher.geaendert, 0);
    EXPECT_EQ(erzeugung.fuellbitmap, 1);
    EXPECT_EQ(erstellschrittlesen(linie), 0);
    // The first slots of both lists are still empty, so no record was allocated and then left
    // without an entry.
    EXPECT_FALSE(speicher.polygonliste[1]);
    EXPECT_FALSE(speicher.bildliste[1]);
}

} // namespace
