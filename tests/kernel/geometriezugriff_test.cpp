// Geometry access by kind: line points and heights, the polygon segment read
// as a line, arrow codes, arcs with their normalisation and repair, Bézier
// points, polygon points through the shared buffers (spare element, cut at
// the buffer size), spline kind, text lines and attributes, the text outline
// with text variables, and group records.
#include <gtest/gtest.h>

#include <QDate>
#include <cmath>
#include <limits>
#include <map>

#include "kernel/speicher/geometriezugriff.h"
#include "kernel/speicher/global.h"
#include "kernel/speicher/projektdatentabelle.h"
#include "kernel/speicher/objekterzeugung.h"
#include "kernel/speicher/objektspeicher.h"
#include "layers/ansichten.h"
#include "platform/zustandsanmeldung.h"
#include "gemeinsam/zustandstest.h"
#include "gemeinsam/zeichnungsbau.h"

namespace {

// Exercises the accessors that read and write drawing entries by position, against real records in
// the shared object store. A test creates an entry with neu or one of the helpers built on it,
// keeps the reference to the stored record, calls an accessor with the entry's position and
// compares outputs, record and globals. Results travel two ways: through reference parameters, and
// through shared state in global, speicher and geometriezugriff. Tests therefore preset both with
// marker values, to tell a write from a value left alone. SetUp has to prepare that shared state
// before the first entry is created.
class GeometriezugriffTest : public Zustandstest
{
protected:
    void SetUp() override
    {
        Zustandstest::SetUp();
        systemkerninitialisieren();
    }

    // A new live entry of the kind with an empty record.
    template <class R> static R &neu(uint8_t typ, int32_t &position)
    {
        R *record = neuereintrag<R>(typ, false, false);
        EXPECT_NE(record, nullptr);
        // A new entry is appended, so its position comes from the object count right after
        // creation. Taking it later, after another neu, would yield the other entry's position.
        position = Zeichnungsbau::gestempelt(speicher.objektanzahl);
        return *record;
    }
    // Builds a polygon record with a regular ramp of coordinates: point n, counted from 1, is
    // (10n, -5n), so point 3 is (30, -15). The expected values in the segment and buffer tests are
    // derived from this ramp.
    static Tpolygondaten &neuespolygon(uint8_t typ, int32_t &position, int punkte)
    {
        Tpolygondaten &p = neu<Tpolygondaten>(typ, position);
        // The point arrays must exist before the loop writes into them. The count is narrowed to
        // 16 bits, so a caller has to stay at or below 65535; the largest count used here is
        // 32769.
        polygonpunktfelderanlegen(p, static_cast<uint16_t>(punkte));
        for (int i = 0; i < punkte; ++i) {
            p.xwerte[i] = 10.0 * (i + 1);
            p.ywerte[i] = -5.0 * (i + 1);
        }
        return p;
    }
};

// --- Lines ---------------------------------------------------------------------

TEST_F(GeometriezugriffTest, LinienpunkteMitPfeilcodes)
{
    // These three kinds share the record type tliniendaten, and one read has to serve them alike.
    for (uint8_t typ : {1, 11, 12}) {
        int32_t pos;
        auto &l = neu<tliniendaten>(typ, pos);
        // Assigning a whole aggregate also resets the members not listed, here the heights, while
        // the reference keeps pointing at the stored record.
        l = tliniendaten{.x1 = 1, .y1 = 2, .x2 = 3, .y2 = 4, .pfeilanfang = 7, .pfeilende = 9};
        double x1 = 0, y1 = 0, x2 = 0, y2 = 0;
        // Four values come back through the references; the arrow codes go to global instead, so a
        // caller has to pick them up before another line read replaces them.
        linienpunktelesen(pos, x1, y1, x2, y2);
        EXPECT_EQ(x1, 1);
        EXPECT_EQ(y1, 2);
        EXPECT_EQ(x2, 3);
        EXPECT_EQ(y2, 4);
        EXPECT_EQ(global.pfeilanfang, 7) << int(typ);
        EXPECT_EQ(global.pfeilende, 9) << int(typ);
    }
}

// The record of a line for callers that read several of its values: lines,
// wall sides and wall outlines only, never a foreign table's record.
TEST_F(GeometriezugriffTest, LinienrecordNurFuerLinien)
{
    for (uint8_t typ : {1, 11, 12}) {
        int32_t pos;
        auto &l = neu<tliniendaten>(typ, pos);
        // Compares addresses, not contents: the function has to hand out the stored record itself,
        // not a copy.
        EXPECT_EQ(linienrecordlesen(pos), &l) << int(typ);
    }
    int32_t bogenpos, polygonpos;
    neu<tbogendaten>(2, bogenpos);
    neuespolygon(3, polygonpos, 3);
    // Arcs and polygons keep their data in other record types, so a non-null pointer here would be
    // read with the wrong layout.
    EXPECT_EQ(linienrecordlesen(bogenpos), nullptr);
    EXPECT_EQ(linienrecordlesen(polygonpos), nullptr);
    // Position 0 and the one after eintraggesamt lie just outside the range of entries on either
    // side. Both must give null, so callers have to test the pointer before using it.
    EXPECT_EQ(linienrecordlesen(0), nullptr);
    EXPECT_EQ(linienrecordlesen(speicher.eintraggesamt + 1), nullptr);
}

// The line read also accepts a polygon and then returns one of its segments. Which one is taken
// from global.segmentnummer, so that must be set before the call. Segment n runs from point n to
// point n + 1: segment 3 gives (30, -15) to (40, -20).
TEST_F(GeometriezugriffTest, PolygonsegmentAlsLinieOhnePfeilglobale)
{
    int32_t pos;
    auto &p = neuespolygon(3, pos, 6);
    p.pfeilanfang = 3;
    p.pfeilende = 4;
    struct Fall { uint16_t segment; double x1, y1, x2, y2; };
    // Six points make five segments, so 1 and 5 are the first and the last valid number.
    for (const Fall &f : {Fall{1, 10, -5, 20, -10}, Fall{3, 30, -15, 40, -20}, Fall{5, 50, -25, 60, -30}}) {
        global.segmentnummer = f.segment;
        // 77 and 88 differ from the polygon's own codes 3 and 4. A segment read must not publish
        // those codes, unlike the read of a real line.
        global.pfeilanfang = 77;
        global.pfeilende = 88;
        double x1 = 0, y1 = 0, x2 = 0, y2 = 0;
        linienpunktelesen(pos, x1, y1, x2, y2);
        EXPECT_EQ(x1, f.x1) << f.segment;
        EXPECT_EQ(y1, f.y1) << f.segment;
        EXPECT_EQ(x2, f.x2) << f.segment;
        EXPECT_EQ(y2, f.y2) << f.segment;
        EXPECT_EQ(global.pfeilanfang, 77);
        EXPECT_EQ(global.pfeilende, 88);
    }
}

TEST_F(GeometriezugriffTest, PolygonsegmentAusserhalbLaesstAusgabenStehen)
{
    int32_t pos;
    neuespolygon(3, pos, 4);
    // Four points give segments 1 to 3. Number 0 lies below that range, 5 would need points 5 and
    // 6, and 60000 would reach far past the arrays.
    for (uint16_t segment : {uint16_t(0), uint16_t(5), uint16_t(60000)}) {
        global.segmentnummer = segment;
        // No coordinate of this polygon is -1, so a value still at -1 shows that the output was
        // not written.
        double x1 = -1, y1 = -1, x2 = -1, y2 = -1;
        linienpunktelesen(pos, x1, y1, x2, y2);
        EXPECT_EQ(x1, -1) << segment;
        EXPECT_EQ(y2, -1) << segment;
    }
}

TEST_F(GeometriezugriffTest, HoehenregelDreidimensionalerLinien)
{
    const double nan = std::numeric_limits<double>::quiet_NaN();
    struct Fall { double z1, z2, erwartet1, erwartet2; };
    // A height counts when its magnitude lies between 1e-5 and 1e8; outside that range it reads as
    // 0, and the two ends are judged separately. So -3 and -2e8 give -3 and 0, and infinity at one
    // end leaves the 7 at the other. NaN is the exception: at either end it clears both heights.
    const Fall faelle[] = {
        {0.000001, 2500, 0, 2500},
        {0.000001, 2e8, 0, 0},
        {-3, -2e8, -3, 0},
        {1e-5, 1e8, 1e-5, 1e8},     // the bounds themselves are kept
        {-0.000009, 100, 0, 100},
        {nan, 100, 0, 0},           // not a number: both heights 0
        {100, nan, 0, 0},
        {std::numeric_limits<double>::infinity(), 7, 0, 7},
    };
    for (const Fall &f : faelle) {
        int32_t pos;
        auto &l = neu<tliniendaten>(1, pos);
        l = tliniendaten{.x1 = 1, .y1 = 2, .z1 = f.z1, .x2 = 3, .y2 = 4, .z2 = f.z2, .pfeilanfang = 5, .pfeilende = 6};
        // Cleared for each case, so the 5 and 6 checked below must come from this call and not
        // from the previous pass.
        global.pfeilanfang = global.pfeilende = 0;
        // The heights start at -1 because 0 is an expected result; starting at 0 would hide a read
        // that wrote nothing.
        double x1 = 0, y1 = 0, z1 = -1, x2 = 0, y2 = 0, z2 = -1;
        linienpunkte3dlesen(pos, x1, y1, z1, x2, y2, z2);
        EXPECT_EQ(z1, f.erwartet1) << f.z1 << " " << f.z2;
        EXPECT_EQ(z2, f.erwartet2) << f.z1 << " " << f.z2;
        EXPECT_EQ(x1, 1);
        EXPECT_EQ(y2, 4);
        EXPECT_EQ(global.pfeilanfang, 5);
        EXPECT_EQ(global.pfeilende, 6);
    }
}

TEST_F(GeometriezugriffTest, LinienpunktesetzenBehaeltHoehenUndAttribute)
{
    int32_t pos;
    auto &l = neu<tliniendaten>(1, pos);
    // Heights, colour, style and arrow code get non-zero values. A setter that rebuilt the record
    // instead of changing its four coordinates would lose them.
    l = tliniendaten{.z1 = 7, .z2 = 8, .farbe = 0x123456, .linienstil = 3, .stift = 2, .pfeilanfang = 1};
    linienpunktesetzen(pos, 11, 12, 13, 14);
    EXPECT_EQ(l.x1, 11);
    EXPECT_EQ(l.y1, 12);
    EXPECT_EQ(l.x2, 13);
    EXPECT_EQ(l.y2, 14);
    EXPECT_EQ(l.z1, 7);
    EXPECT_EQ(l.z2, 8);
    EXPECT_EQ(l.farbe, 0x123456u);
    EXPECT_EQ(l.linienstil, 3);
    EXPECT_EQ(l.pfeilanfang, 1);
}

// Kinds 11 and 12 share the record type of kind 1, and 5 and 6 that of kind 3, yet of these six
// just 1 and 3 take new arrow codes. The decision has to rest on the entry's kind, since the
// record type cannot tell them apart.
TEST_F(GeometriezugriffTest, PfeilesetzenNurLinienUndPolygone)
{
    struct Fall { uint8_t typ; bool geaendert; };
    for (const Fall &f : {Fall{1, true}, Fall{11, false}, Fall{12, false}}) {
        int32_t pos;
        auto &l = neu<tliniendaten>(f.typ, pos);
        pfeilesetzen(pos, 4, 5);
        // A refused write leaves the 0 of the fresh record.
        EXPECT_EQ(l.pfeilanfang, f.geaendert ? 4 : 0) << int(f.typ);
        EXPECT_EQ(l.pfeilende, f.geaendert ? 5 : 0) << int(f.typ);
    }
    for (const Fall &f : {Fall{3, true}, Fall{5, false}, Fall{6, false}}) {
        int32_t pos;
        auto &p = neuespolygon(f.typ, pos, 3);
        pfeilesetzen(pos, 4, 5);
        EXPECT_EQ(p.pfeilanfang, f.geaendert ? 4 : 0) << int(f.typ);
        EXPECT_EQ(p.pfeilende, f.geaendert ? 5 : 0) << int(f.typ);
    }
}

// --- Arcs ----------------------------------------------------------------------

TEST_F(GeometriezugriffTest, BogensetzenNormiertWinkelUndRadien)
{
    struct Fall { double rx, ry; float s, e, es, ee; };
    // Radii lose their sign. Angles are brought down by full turns, so 400 becomes 40 and 800
    // becomes 80. Equal angles mean a full circle and are stored as 0 to 360. An end below its
    // start gains a turn: 200 to 100 is stored as 200 to 460, which keeps the end above the start.
    const Fall faelle[] = {
        {-5, 3, 10, 20, 10, 20},
        {4, -2, 90, 90, 0, 360},
        {1, 1, 30, 30, 0, 360},
        {1, 1, 400, 50, 40, 50},
        {1, 1, 10, 800, 10, 80},
        {1, 1, 200, 100, 200, 460},
    };
    for (const Fall &f : faelle) {
        int32_t pos;
        auto &b = neu<tbogendaten>(2, pos);
        bogensetzen(pos, 100, 200, f.rx, f.ry, f.s, f.e, 33);
        EXPECT_EQ(b.mittex, 100);
        EXPECT_EQ(b.mittey, 200);
        EXPECT_EQ(b.radiusx, std::fabs(f.rx));
        EXPECT_EQ(b.radiusy, std::fabs(f.ry));
        EXPECT_FLOAT_EQ(b.startwinkel, f.es) << f.s << " " << f.e;
        EXPECT_FLOAT_EQ(b.endwinkel, f.ee) << f.s << " " << f.e;
        EXPECT_FLOAT_EQ(b.drehwinkel, 33);
    }
}

// This setter stores the angles as given: 90 to 90 stays, where bogensetzen would make it 0 to
// 360, and the negative rotation is kept. A caller that needs normalised angles has to provide
// them.
TEST_F(GeometriezugriffTest, BogenwinkelsetzenOhneNormierung)
{
    int32_t pos;
    auto &b = neu<tbogendaten>(2, pos);
    bogenwinkelsetzen(pos, 90, 90, -15);
    EXPECT_EQ(b.startwinkel, 90);
    EXPECT_EQ(b.endwinkel, 90);
    EXPECT_EQ(b.drehwinkel, -15);
    float dreh = 0;
    bogendrehwinkellesen(pos, dreh);
    EXPECT_EQ(dreh, -15);
}

TEST_F(GeometriezugriffTest, BogensetzenMitUngueltigemWinkelAendertNichts)
{
    int32_t pos;
    auto &b = neu<tbogendaten>(2, pos);
    // A valid arc is stored first, so the refused call has values it could damage.
    bogensetzen(pos, 1, 2, 3, 4, 10, 20, 0);
    // One NaN angle refuses the entire call. The centre, radii and rotation passed with it are
    // valid, yet none may be stored, so the angles have to be checked before the first write.
    bogensetzen(pos, 9, 9, 9, 9, std::numeric_limits<float>::quiet_NaN(), 20, 5);
    EXPECT_EQ(b.mittex, 1);
    EXPECT_EQ(b.radiusy, 4);
    EXPECT_EQ(b.startwinkel, 10);
    EXPECT_EQ(b.drehwinkel, 0);
}

TEST_F(GeometriezugriffTest, BogenlesenRepariertUngueltigeWerteDauerhaft)
{
    const double nan = std::numeric_limits<double>::quiet_NaN();
    // Each pass damages one of the seven fields in a fresh entry, so a missing check on a single
    // field shows up under its number.
    for (int feld = 0; feld < 7; ++feld) {
        int32_t pos;
        auto &b = neu<tbogendaten>(2, pos);
        b = tbogendaten{.mittex = 1, .mittey = 2, .radiusx = 3, .radiusy = 4, .startwinkel = 5, .endwinkel = 6,
                        .drehwinkel = 7};
        switch (feld) {
        case 0: b.mittex = nan; break;
        case 1: b.mittey = nan; break;
        case 2: b.radiusx = nan; break;
        case 3: b.radiusy = nan; break;
        case 4: b.startwinkel = float(nan); break;
        case 5: b.endwinkel = float(nan); break;
        case 6: b.drehwinkel = float(nan); break;
        }
        double mx, my;
        float s, e, d;
        // One NaN discards the whole arc, the six good values included, and a fixed circle takes
        // its place: centre (-5000000, -5000000), radius 1, 0 to 360 degrees, no rotation. The
        // radii are read straight into global here, which shows that globals may serve as output
        // references.
        bogenlesen(pos, mx, my, global.radiusx, global.radiusy, s, e, d);
        EXPECT_EQ(mx, -5000000) << feld;
        EXPECT_EQ(my, -5000000);
        EXPECT_EQ(global.radiusx, 1);
        EXPECT_EQ(global.radiusy, 1);
        EXPECT_EQ(s, 0);
        EXPECT_EQ(e, 360);
        EXPECT_EQ(d, 0);
        // The record itself is repaired, so the next read gives the same circle.
        EXPECT_EQ(b.mittex, -5000000);
        EXPECT_EQ(b.endwinkel, 360);
    }
}

TEST_F(GeometriezugriffTest, BogenlesenGibtGespeicherteWerte)
{
    int32_t pos;
    auto &b = neu<tbogendaten>(2, pos);
    // Seven different numbers, so two outputs swapped by mistake would be noticed.
    b = tbogendaten{.mittex = 1, .mittey = 2, .radiusx = 3, .radiusy = 4, .startwinkel = 5, .endwinkel = 6,
                    .drehwinkel = 7};
    double mx, my, rx, ry;
    float s, e, d;
    bogenlesen(pos, mx, my, rx, ry, s, e, d);
    EXPECT_EQ(mx, 1);
    EXPECT_EQ(my, 2);
    EXPECT_EQ(rx, 3);
    EXPECT_EQ(ry, 4);
    EXPECT_EQ(s, 5);
    EXPECT_EQ(e, 6);
    EXPECT_EQ(d, 7);
}

// --- Bézier curves -------------------------------------------------------------

TEST_F(GeometriezugriffTest, BezierpunkteHinUndZurueck)
{
    int32_t pos;
    auto &b = neu<Tbezierdaten>(4, pos);
    // Set before the points are written; the last check uses it to show that the setter leaves the
    // rest of the record alone.
    b.linienstil = -2;
    bezierpunktesetzen(pos, 1, 2, 3, 4, 5, 6, 7, 8);
    double w[8] = {};
    bezierpunktelesen(pos, w[0], w[1], w[2], w[3], w[4], w[5], w[6], w[7]);
    for (int i = 0; i < 8; ++i)
        EXPECT_EQ(w[i], i + 1);
    EXPECT_EQ(b.linienstil, -2);
}

// --- Polygons ------------------------------------------------------------------

TEST_F(GeometriezugriffTest, PolygonpunktelesenFuelltPufferUndGlobale)
{
    int32_t pos;
    auto &p = neuespolygon(3, pos, 7);
    p.mithintergrund = 1;
    p.hintergrundfarbe = 0xABCDEF;
    p.pfeilanfang = 2;
    p.pfeilende = 3;
    // Markers for two things the read must not do: change the shared point count and write past
    // the last point. The buffers count from 1, so seven points fill slots 1 to 7 and slot 8 has
    // to keep its 123.
    speicher.punktanzahl = 99;
    speicher.punktex[8] = 123;
    uint16_t anzahl = 0;
    polygonpunktelesen(pos, anzahl);
    EXPECT_EQ(anzahl, 7);
    for (int i = 1; i <= 7; ++i) {
        // Record index 0 lands in buffer slot 1, so slot 1 holds (10, -5) and slot 7 holds (70,
        // -35).
        EXPECT_EQ(speicher.punktex[i], 10.0 * i);
        EXPECT_EQ(speicher.punktey[i], -5.0 * i);
    }
    EXPECT_EQ(speicher.punktex[8], 123);
    EXPECT_EQ(speicher.punktanzahl, 99);
    // Background flag, background colour and arrow codes leave through shared state, so they
    // describe the polygon read last.
    EXPECT_EQ(geometriezugriff.ausgabehintergrund, 1);
    EXPECT_EQ(geometriezugriff.ausgabehintergrundfarbe, 0xABCDEFu);
    EXPECT_EQ(global.pfeilanfang, 2);
    EXPECT_EQ(global.pfeilende, 3);
}

TEST_F(GeometriezugriffTest, PolygonpunkteholenUndFangpolygonSetzenNurFarbe)
{
    int32_t pos;
    auto &p = neuespolygon(5, pos, 3);
    p.farbe = 0x00FF00;
    p.mithintergrund = 1;
    p.pfeilanfang = 9;
    uint16_t anzahl = 0;
    // Fills the same buffer as polygonpunktelesen but publishes just the colour. The record has
    // background 1 and arrow code 9, and both shared values must still be 0 afterwards.
    polygonpunkteholen(pos, anzahl);
    EXPECT_EQ(anzahl, 3);
    EXPECT_EQ(speicher.punktex[3], 30);
    EXPECT_EQ(geometriezugriff.polygonfarbe, 0x00FF00u);
    EXPECT_EQ(geometriezugriff.ausgabehintergrund, 0);
    EXPECT_EQ(global.pfeilanfang, 0);

    // Changing the colour between the reads keeps the second colour check from passing on the
    // value left by the first.
    p.farbe = 0x0000FF;
    // The snap read has its own buffers, punktex2 and punktey2, so the points of one polygon can
    // stay in the main buffer while another is read.
    speicher.punktex[2] = -1;
    anzahl = 0;
    fangpolygonlesen(pos, anzahl);
    EXPECT_EQ(anzahl, 3);
    EXPECT_EQ(geometriezugriff.punktex2[2], 20);
    EXPECT_EQ(geometriezugriff.punktey2[3], -15);
    EXPECT_EQ(speicher.punktex[2], -1); // the main buffer is not touched
    EXPECT_EQ(geometriezugriff.polygonfarbe, 0x0000FFu);
}

TEST_F(GeometriezugriffTest, PolygonOhneRecordLiefertNull)
{
    int32_t pos;
    neuespolygon(3, pos, 3);
    // Releases the record while the entry stays in the list. objektindex translates the entry's
    // position into the record slot that the release expects.
    recordfreigeben(Recordart::polygon, speicher.objektindex[pos]);
    global.pfeilanfang = 5;
    geometriezugriff.ausgabehintergrund = 1;
    speicher.punktex[1] = 42;
    // The count has to become 0, so a loop over it does nothing. The other shared values are
    // preset to non-zero because they must survive the call unchanged.
    uint16_t anzahl = 77;
    polygonpunktelesen(pos, anzahl);
    EXPECT_EQ(anzahl, 0);
    EXPECT_EQ(global.pfeilanfang, 5);
    EXPECT_EQ(geometriezugriff.ausgabehintergrund, 1);
    EXPECT_EQ(speicher.punktex[1], 42);
    polygonpunktesetzen(pos, 2); // no record: nothing happens
}

TEST_F(GeometriezugriffTest, PolygonpunktesetzenMitReservepunkt)
{
    int32_t pos;
    auto &p = neuespolygon(3, pos, 7);
    // A mark from the old set of points; the rewrite has to clear it, since the marks belong to
    // points that are being replaced.
    p.punktmarken[2] = 1;
    // The setter takes its points from slots 1 to n of the shared buffers, so these have to be
    // filled before the call.
    for (int i = 1; i <= 4; ++i) {
        speicher.punktex[i] = i * 1.5;
        speicher.punktey[i] = -i * 2.5;
    }
    polygonpunktesetzen(pos, 4);
    EXPECT_EQ(p.punktzahl, 4);
    // Four points need five elements, because a spare one follows the last point and is not
    // counted in punktzahl. ASSERT ends the test on a wrong size, as the loops below would
    // otherwise index past the arrays.
    ASSERT_EQ(p.xwerte.size(), 5u);
    ASSERT_EQ(p.ywerte.size(), 5u);
    ASSERT_EQ(p.punktmarken.size(), 5u);
    for (int i = 0; i < 4; ++i) {
        EXPECT_EQ(p.xwerte[i], (i + 1) * 1.5);
        EXPECT_EQ(p.ywerte[i], -(i + 1) * 2.5);
    }
    for (uint8_t m : p.punktmarken)
        EXPECT_EQ(m, 0);
}

TEST_F(GeometriezugriffTest, UebergrossesPolygonWirdAnPuffergrenzeGeschnitten)
{
    // A filled polygon of 32768 points closed by one more: 32769 stored points.
    int32_t pos;
    auto &p = neuespolygon(3, pos, 32769);
    uint16_t anzahl = 0;
    polygonpunktelesen(pos, anzahl);
    EXPECT_EQ(anzahl, 32768);
    // The last slot receives point 32768, with x = 327680; stored point 32769 no longer fits and
    // is dropped from the output.
    EXPECT_EQ(speicher.punktex[32768], 10.0 * 32768);
    // Reset so the second reader has to deliver the count itself. Its separate buffers have the
    // same limit.
    anzahl = 0;
    fangpolygonlesen(pos, anzahl);
    EXPECT_EQ(anzahl, 32768);
    // Writing back more points than the buffer holds takes the buffer's points.
    polygonpunktesetzen(pos, 40000);
    // 40000 is cut to 32768 too, and the spare element brings the arrays to 32769.
    EXPECT_EQ(p.punktzahl, 32768);
    EXPECT_EQ(p.xwerte.size(), 32769u);
}

TEST_F(GeometriezugriffTest, SplineartNurBeiSplines)
{
    int32_t polygonpos, splinepos;
    auto &poly = neuespolygon(3, polygonpos, 3);
    auto &spline = neuespolygon(5, splinepos, 3);
    spline.splineart = 1;
    // 7 marks the output: asking a polygon of kind 3 for its spline kind must leave it there.
    uint8_t art = 7;
    splineartlesen(polygonpos, art);
    EXPECT_EQ(art, 7);
    splineartlesen(splinepos, global.splineart);
    EXPECT_EQ(global.splineart, 1);
    // Both entries share a record type, but kind 3 refuses the write and keeps 0, while kind 5
    // accepts the change from 1 to 0.
    splineartsetzen(polygonpos, 1);
    EXPECT_EQ(poly.splineart, 0);
    splineartsetzen(splinepos, 0);
    EXPECT_EQ(spline.splineart, 0);
}

TEST_F(GeometriezugriffTest, Teilpunktzahl)
{
    int32_t pos;
    auto &p = neuespolygon(6, pos, 8);
    // Differs from the point count of 8, so returning the wrong one of the two counts would fail.
    p.teilpunktzahl = 5;
    uint16_t anzahl = 0;
    teilpunktzahllesen(pos, anzahl);
    EXPECT_EQ(anzahl, 5);
}

// --- Texts ---------------------------------------------------------------------

class TextzugriffTest : public GeometriezugriffTest
{
protected:
    // Creates a text whose lines start at index 1, with one format character per text character.
    // The fixed height 2.5 and width 40 are the inputs from which the outline tests derive their
    // expected sizes.
    Tfliestextdaten &neuertext(uint8_t typ, int32_t &pos, std::initializer_list<QString> zeilen)
    {
        auto &t = neu<Tfliestextdaten>(typ, pos);
        t.x = 100;
        t.y = 50;
        int i = 0;
        for (const QString &z : zeilen) {
            // Incremented before use, so the first line goes to slot 1 and i ends as the number of
            // lines.
            ++i;
            t.zeilen[i] = z;
            t.formate[i] = QString(z.length(), QChar('1'));
        }
        t.zeilenanzahl = uint8_t(i);
        t.hoehe = 2.5f;
        t.breite = 40;
        return t;
    }
};

TEST_F(TextzugriffTest, TextzeilenUndSpeicherzeilen)
{
    int32_t pos;
    neuertext(17, pos, {"Erste", "Zweite"});
    double x = 0, y = 0;
    uint8_t n = 0;
    textzeilenlesen(pos, x, y, n);
    EXPECT_EQ(x, 100);
    EXPECT_EQ(y, 50);
    EXPECT_EQ(n, 2);
    EXPECT_EQ(global.textzeilen[1], "Erste");
    EXPECT_EQ(global.textzeilen[2], "Zweite");
    EXPECT_EQ(global.textformate[2], "111111");
    // This read fills the working copy and leaves the storage lines empty; they are filled by the
    // separate call below.
    EXPECT_TRUE(global.speicherzeilen[1].isEmpty());

    int32_t kommentar;
    neuertext(18, kommentar, {"Notiz"});
    speichertextlesen(kommentar, x, y, n);
    EXPECT_EQ(n, 1);
    EXPECT_EQ(global.speicherzeilen[1], "Notiz");
    EXPECT_EQ(global.speicherformate[1], "11111");
    EXPECT_EQ(global.textzeilen[1], "Erste"); // the working copy stays
}

TEST_F(TextzugriffTest, TextattributeMitZeilenabstandRegel)
{
    int32_t pos;
    auto &t = neuertext(17, pos, {"a"});
    // The last argument, line spacing 0, is stored as 0 but read back as 100, so a caller gets a
    // usable factor while the record keeps the original. The negative width passes through both
    // ways unchanged.
    textattributesetzen(pos, "Arial", 3.5f, -12.0f, 45.0f, 2, 6, 3, 4, 0);
    EXPECT_EQ(t.breite, -12.0f); // as given
    EXPECT_EQ(t.zeilenabstand, 0);
    QString schrift;
    float h = 0, b = 0, d = 0;
    uint8_t ausr = 0, opt = 0, sr = 0, sa = 0, za = 0;
    textattributelesen(pos, schrift, h, b, d, ausr, opt, sr, sa, za);
    EXPECT_EQ(schrift, "Arial");
    EXPECT_EQ(h, 3.5f);
    EXPECT_EQ(b, -12.0f);
    EXPECT_EQ(d, 45.0f);
    EXPECT_EQ(ausr, 2);
    EXPECT_EQ(opt, 6);
    EXPECT_EQ(sr, 3);
    EXPECT_EQ(sa, 4);
    EXPECT_EQ(za, 100);
    textbreitesetzen(pos, 17.0f);
    EXPECT_EQ(t.breite, 17.0f);
}

TEST_F(TextzugriffTest, TextattributeAndererArtenBleibenUnveraendert)
{
    int32_t pos;
    neu<tliniendaten>(1, pos);
    // Presets for the outputs; a line entry has no text attributes, so the getter has to return
    // without writing.
    QString schrift = "vorher";
    float h = 1, b = 2, d = 3;
    uint8_t ausr = 4, opt = 5, sr = 6, sa = 7, za = 8;
    textattributelesen(pos, schrift, h, b, d, ausr, opt, sr, sa, za);
    EXPECT_EQ(schrift, "vorher");
    EXPECT_EQ(h, 1);
    EXPECT_EQ(za, 8);
}

TEST_F(TextzugriffTest, TextumrissRechteckUndTiefe)
{
    // Depth is 1.1 * 69 * lines * spacing / 100 / 20, with spacing 0 counted as 100. The 69 is
    // 1.38 * height 2.5 * 20. Three lines give 1.1 * 69 * 3 / 20 = 11.385.
    struct Fall { float dreh; uint8_t abstand; int zeilen; double tiefe; };
    const Fall faelle[] = {
        {0, 0, 2, 7.59},          // 1.1 * 69 * 2 / 100 * 100 / 20
        {0, 150, 1, 5.6925},      // 1.1 * 69 * 1 / 100 * 150 / 20
        {90, 100, 2, 7.59},
        {30, 0, 3, 11.385},
    };
    for (const Fall &f : faelle) {
        int32_t pos;
        auto &t = neuertext(17, pos, {"a", "b", "c"});
        // The entry holds three lines, but the stored count decides how many are measured, so
        // lowering it changes the depth.
        t.zeilenanzahl = uint8_t(f.zeilen);
        t.drehwinkel = f.dreh;
        t.zeilenabstand = f.abstand;
        double x[4], y[4];
        textumrisslesen(pos, x[0], y[0], x[1], y[1], x[2], y[2], x[3], y[3]);
        const double a = f.dreh * M_PI / 180;
        // Corner 1 is the text's own position and the pivot of the rotation, so it is compared
        // exactly at each angle.
        EXPECT_EQ(x[0], 100);
        EXPECT_EQ(y[0], 50);
        // Corner 2 lies the width along the text direction (cos a, -sin a).
        EXPECT_NEAR(x[1], 100 + std::cos(a) * 40, 1e-9) << f.dreh;
        EXPECT_NEAR(y[1], 50 - std::sin(a) * 40, 1e-9) << f.dreh;
        // Corners 3 and 4 lie the depth downward (sin a, cos a).
        EXPECT_NEAR(x[3], 100 + std::sin(a) * f.tiefe, 1e-4) << f.dreh;
        EXPECT_NEAR(y[3], 50 + std::cos(a) * f.tiefe, 1e-4) << f.dreh;
        // Corner 3 is corner 2 moved by the depth, which closes the rectangle.
        EXPECT_NEAR(x[2], x[1] + std::sin(a) * f.tiefe, 1e-4);
        EXPECT_NEAR(y[2], y[1] + std::cos(a) * f.tiefe, 1e-4);
    }
    EXPECT_EQ(global.textzeilen[1], "a"); // lines left in the working copy
}

TEST_F(TextzugriffTest, TextumrissMisstTextvariablen)
{
    // Column 0 holds the variable's name and column 1 its value. The date row repeats the name as
    // its value; the expected ten characters come from today's date instead.
    projektdatentabelle.zellen[9][0] = "$ProjName";
    projektdatentabelle.zellen[9][1] = "Neubau Rathaus";       // 14 characters
    projektdatentabelle.zellen[34][0] = "$LetzteAenderungDatum";
    projektdatentabelle.zellen[34][1] = "$LetzteAenderungDatum";
    projektdatentabelle.zellen[49][0] = "$XKoor";                // beyond row 48: not measured
    projektdatentabelle.zellen[49][1] = "x 12.34";
    // Equals 69. A line of n characters measures n * 69 * 0.6 / 20 = 2.07n, so 9 characters give
    // 18.63 and 14 give 28.98. An expected 40 is the text's stored width, which applies when the
    // line matches no measured variable.
    const double w = 1.38 * 2.5 * 20;
    struct Fall { QString zeile; uint8_t werte; double breite; };
    const Fall faelle[] = {
        {"$ProjName", 0, 9 * w * 0.6 / 20},
        {"$ProjName", 1, 14 * w * 0.6 / 20},
        {"$projname", 1, 40},                             // case counts
        {"$ProjName ", 1, 40},                            // whole line only
        {"$LetzteAenderungDatum", 1, 10 * w * 0.6 / 20},  // today's date, dd.mm.yyyy
        {"$LetzteAenderungDatum", 0, 21 * w * 0.6 / 20},
        {"$XKoor", 1, 40},
        {"", 1, 40},                                      // unnamed rows match nothing
    };
    for (const Fall &f : faelle) {
        // The outline reads this switch from global, so it is set before measuring: 0 measures the
        // variable's name, 1 its value.
        global.textvariablenersetzen = f.werte;
        int32_t pos;
        neuertext(17, pos, {f.zeile});
        double x[4], y[4];
        textumrisslesen(pos, x[0], y[0], x[1], y[1], x[2], y[2], x[3], y[3]);
        // The texts are not rotated, so the width is the plain x distance between corners 1 and 2.
        EXPECT_NEAR(x[1] - x[0], f.breite, 1e-9) << f.zeile.toStdString() << " " << int(f.werte);
    }
}

// --- Groups --------------------------------------------------------------------

TEST_F(GeometriezugriffTest, GruppendatenUndName)
{
    int32_t pos;
    auto &g = neu<tgruppendaten>(8, pos);
    g = tgruppendaten{.xmin = 1, .ymin = 2, .xmax = 3, .ymax = 4, .name = "Mauerlinien"};
    double a = 0, b = 0, c = 0, d = 0;
    // The four bounds come back through the references, the name through global.gruppenname.
    gruppendatenlesen(pos, a, b, c, d);
    EXPECT_EQ(a, 1);
    EXPECT_EQ(b, 2);
    EXPECT_EQ(c, 3);
    EXPECT_EQ(d, 4);
    EXPECT_EQ(global.gruppenname, "Mauerlinien");
    // Renaming after the first read shows that gruppennamelesen takes the name from the record, as
    // global was filled before the change.
    gruppennamesetzen(pos, "Tür");
    QString name;
    gruppennamelesen(pos, name);
    EXPECT_EQ(name, "Tür");
}

TEST_F(GeometriezugriffTest, FalscheArtWirdNichtGelesen)
{
    // A Bézier getter on a line entry leaves its outputs alone instead of
    // reading the Bézier table at the line's slot.
    int32_t pos;
    neu<tliniendaten>(1, pos);
    double w[8] = {9, 9, 9, 9, 9, 9, 9, 9};
    bezierpunktelesen(pos, w[0], w[1], w[2], w[3], w[4], w[5], w[6], w[7]);
    for (double v : w)
        EXPECT_EQ(v, 9);
}

} // namespace
