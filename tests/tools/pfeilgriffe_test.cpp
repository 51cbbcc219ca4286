// The arrow tool's edit grips: the grip list per kind of the picked object,
// the grips that follow a dragged one and the geometry written back into the
// object, and the XOR figure of the drag, which a second drawing for the
// same point takes off the screen without a trace.
#include <gtest/gtest.h>

#include <QImage>
#include <QPoint>
#include <cmath>
#include <functional>
#include <set>
#include <utility>
#include <vector>

#include "gemeinsam/meldeprotokoll.h"
#include "gemeinsam/punkt.h"
#include "gemeinsam/zeichnungsbau.h"
#include "kernel/auswahl/auswahl.h"
#include "kernel/speicher/attributzugriff.h"
#include "kernel/speicher/geometriezugriff.h"
#include "kernel/speicher/global.h"
#include "kernel/speicher/objektdaten.h"
#include "kernel/speicher/objektspeicher.h"
#include "gemeinsam/rauschbild.h"
#include "input/gummiband.h"
#include "platform/leinwandaufzeichnung.h"
#include "platform/leinwandbild.h"
#include "tools/pfeilgriffe.h"

namespace pfeilgriffe_test {

// The recorder with a drawing surface: a screen image of noise behind a
// recording canvas whose pen is the bands' XOR pen.
class Flaechenprotokoll : public Meldeprotokoll
{
public:
    // Declaration order matters here: each canvas is built on the address of the member above it,
    // so the image has to be constructed first and is destroyed last.
    QImage bild;
    Leinwandbild bildleinwand{&bild};
    Leinwandaufzeichnung aufzeichnung{&bildleinwand};

    // On a noise image a stray or plainly overpainted pixel shows up in a comparison; drawing in
    // XOR twice is what brings the old pixels back.
    Flaechenprotokoll() : bild(rauschbild(400, 300))
    {
        aufzeichnung.stiftsetzen(Stift{0x00C0FF, 1, Stiftstil::durchgezogen, Stiftmodus::xoder});
        // With an empty brush the marker's rectangle is an outline in the XOR pen and leaves its
        // inside alone.
        aufzeichnung.pinselstilsetzen(Pinselstil::leer);
    }
    // Handing out the recorder gives the tests both views of a figure: the list of calls and the
    // pixels that arrive in bild through bildleinwand.
    Leinwand *flaechenleinwand() override { return &aufzeichnung; }
};

// Zoom 2 and the origin at (100, 60): a window pixel p is the drawing point
// 2p + (100, 60), and a grip holds the drawing point / 2.
class Griffe : public Zeichnungstest
{
protected:
    Flaechenprotokoll protokoll;

    // Besides the test framework, the table loops call this by hand before each case, so it must
    // be repeatable and put back everything a case may have changed.
    void SetUp() override
    {
        Zeichnungstest::SetUp();
        // The recorder lives for the whole test, so its log is emptied here; the checks for
        // exactly one call count from zero in each case.
        protokoll.aufrufe.clear();
        protokoll.aufzeichnung.leeren();
        protokoll.anmelden();
        // With a zoom other than 1 and an origin that differs in x and y, a forgotten scale, a
        // forgotten shift or swapped axes each give different numbers.
        global.zoomfaktor = 2.0;
        speicher.ursprungx = 100;
        speicher.ursprungy = 60;
    }

    // Index i counts from 1. The factor 2.0 is the zoom from SetUp written out, so both must
    // change together; a grip stored as (55, 35) comes back as (110, 70). The origin plays no part
    // in grips, only in window pixels.
    static Punkt griff(int32_t i) { return {griffpunkte.x[i] * 2.0, griffpunkte.y[i] * 2.0}; }
    // The grips 1..n as drawing points.
    static std::vector<Punkt> griffe(int32_t n)
    {
        std::vector<Punkt> g;
        // Entry 0 of the grip list is left out because grip numbers start at 1.
        for (int32_t i = 1; i <= n; ++i)
            g.push_back(griff(i));
        return g;
    }
    // The window pixel of a drawing point.
    static Punkt fenster(Punkt p) { return {(p.x - 100) / 2.0, (p.y - 60) / 2.0}; }
};

// --- Objects of every kind, drawing units -----------------------------------

int32_t linie(Punkt a, Punkt b, int16_t stil = 1, uint8_t anfang = 0)
{
    const int32_t e = Zeichnungsbau::linie(a, b);
    linienstilsetzen(e, stil);
    // The cases get their marker point from a start arrow of 21, 23 or 29 on a line whose two ends
    // coincide; such a line has one grip instead of two.
    pfeilesetzen(e, anfang, 0);
    return e;
}

// For a linear dimension (type 2) p1 and p2 are the ends of the dimension line and p3 and p4 the
// measured points. The arrow types 7 to 9 have their draggable line in p3 and p4 instead.
int32_t mass(uint8_t typ, Punkt p1, Punkt p2, Punkt p3, Punkt p4)
{
    tmessdaten &m = Zeichnungsbau::eintrag<tmessdaten>(7);
    m.masstyp = typ;
    m.x1 = p1.x, m.y1 = p1.y, m.x2 = p2.x, m.y2 = p2.y;
    m.x3 = p3.x, m.y3 = p3.y, m.x4 = p4.x, m.y4 = p4.y;
    return Zeichnungsbau::letztes();
}

// Serves polygons (3), splines (5) and gradients (6), which share one record type. The caller
// repeats the first point itself if the outline is to be closed.
int32_t vieleck(uint8_t typ, const std::vector<Punkt> &punkte, int16_t stil)
{
    Tpolygondaten &p = Zeichnungsbau::eintrag<Tpolygondaten>(typ);
    // The coordinate arrays must be created before the loop writes to them. The count is narrowed
    // to 16 bits, so more than 65535 points would not fit.
    polygonpunktfelderanlegen(p, static_cast<uint16_t>(punkte.size()));
    // The record counts its points from 0 but the grips count from 1: grip 2 is xwerte[1].
    for (size_t i = 0; i < punkte.size(); ++i) {
        p.xwerte[i] = punkte[i].x;
        p.ywerte[i] = punkte[i].y;
    }
    // The sign carries meaning: the cases use negative styles for filled polygons, where the last
    // grip takes the first point along, and positive ones for open outlines.
    p.linienstil = stil;
    p.verlaufart = typ == 6 ? 3 : 0;
    return Zeichnungsbau::letztes();
}

// Three corners are stored: a, and its two neighbours b and c. The fourth, opposite a, is derived
// as b - a + c, for example (170, 90) - (110, 70) + (90, 130) = (150, 150).
int32_t bild(uint8_t typ, Punkt a, Punkt b, Punkt c)
{
    // Metafiles have a record type of their own, so the same three corners are written through a
    // different structure.
    if (typ == 38) {
        tmetafiledaten &m = Zeichnungsbau::eintrag<tmetafiledaten>(38);
        m.x1 = a.x, m.y1 = a.y, m.x2 = b.x, m.y2 = b.y, m.x3 = c.x, m.y3 = c.y;
    } else {
        tbilddaten &m = Zeichnungsbau::eintrag<tbilddaten>(typ);
        m.x1 = a.x, m.y1 = a.y, m.x2 = b.x, m.y2 = b.y, m.x3 = c.x, m.y3 = c.y;
    }
    return Zeichnungsbau::letztes();
}

// A linear dimension: measured points (100, 160) and (300, 160), its line
// 100 units above them.
int32_t waagrechtesmass()
{
    // The measured points are passed last, yet they become grips 1 and 2; the dimension line's
    // start becomes grip 3.
    return mass(2, {100, 60}, {300, 60}, {100, 160}, {300, 160});
}

// A spline is a type 5 point list plus its kind: the cases use 1 for a curve through the points
// and 0 for one that takes them as support points.
int32_t spline(const std::vector<Punkt> &punkte, uint8_t art)
{
    const int32_t e = vieleck(5, punkte, 1);
    splineartsetzen(e, art);
    return e;
}

const std::vector<Punkt> zickzack{{100, 100}, {200, 60}, {260, 140}, {340, 80}};
// The fourth point repeats the first. Filled, the two move as one corner; with a positive style
// grip 4 moves alone.
const std::vector<Punkt> dreieck{{100, 100}, {300, 100}, {200, 260}, {100, 100}};

// --- The grip list ----------------------------------------------------------

struct Griffliste
{
    const char *name;
    // A builder rather than a finished index, because the state is reset between cases and the
    // object has to be created after that.
    std::function<int32_t()> bauen;
    std::vector<Punkt> griffe; // entries 1..griffpunktanzahl
    std::vector<Punkt> dahinter; // entries after them the drag reads
};

// The order of the grips is a contract: griffnummer selects a grip by its place, so reordering the
// list would make a drag move a different point.
TEST_F(Griffe, JedeArtLiefertIhreGriffeInDerVorgegebenenReihenfolge)
{
    const std::vector<Griffliste> faelle{
        {"Linie", [] { return linie({110, 70}, {130, 90}); }, {{110, 70}, {130, 90}}, {}},
        {"Markerpunkt nur der Startpunkt", [] { return linie({110, 70}, {110, 70}, 1, 23); }, {{110, 70}}, {}},
        {"Hilfsgerade ohne Griffe", [] { return linie({110, 70}, {130, 90}, 64); }, {}, {}},
        {"Hilfslinie 50 hat Griffe", [] { return linie({110, 70}, {130, 90}, 50); }, {{110, 70}, {130, 90}}, {}},
        {"Abstandsmaß: P3, P4, P1; P2 dahinter", waagrechtesmass, {{100, 160}, {300, 160}, {100, 60}},
         {{300, 60}}},
        {"Maßpfeil: P3, P4; P1, P2 dahinter", [] { return mass(8, {10, 20}, {30, 40}, {50, 60}, {70, 80}); },
         {{50, 60}, {70, 80}}, {{10, 20}, {30, 40}}},
        {"Höhenkote: P1, P3, P4", [] { return mass(12, {10, 20}, {30, 40}, {50, 60}, {70, 80}); },
         {{10, 20}, {50, 60}, {70, 80}}, {}},
        {"Bézier: Enden, dann Stützpunkte",
         [] { return Zeichnungsbau::bezier({100, 100}, {140, 20}, {220, 20}, {300, 100}); },
         {{100, 100}, {300, 100}, {140, 20}, {220, 20}}, {}},
        {"gedrehtes Bild: vierte Ecke P2 - P1 + P3", [] { return bild(16, {110, 70}, {170, 90}, {90, 130}); },
         {{110, 70}, {170, 90}, {90, 130}, {150, 150}}, {}},
        {"Metafile", [] { return bild(38, {110, 70}, {170, 70}, {110, 130}); },
         {{110, 70}, {170, 70}, {110, 130}, {170, 130}}, {}},
        {"geschlossenes Polygon behält den wiederholten Punkt", [] { return vieleck(3, dreieck, -1); }, dreieck,
         {}},
        {"Spline", [] { return spline(zickzack, 1); }, zickzack, {}},
        {"Verlauf", [] { return vieleck(6, zickzack, -1); }, zickzack, {}},
    };
    for (const Griffliste &f : faelle) {
        SCOPED_TRACE(f.name);
        // SetUp comes after the reset, so that zoom, origin and the registered recorder are in
        // force when the object is built.
        Zustandstest::zuruecksetzen();
        SetUp();
        // The picked entry is handed over in global; griffpunktezeigen() takes no argument and
        // leaves its result in griffpunkte and griffpunktanzahl.
        global.gewaehltesobjekt = f.bauen();
        griffpunktezeigen();
        const auto n = static_cast<int32_t>(f.griffe.size());
        // ASSERT ends the whole test, remaining cases included, since with a wrong count the
        // comparisons of the entries say nothing.
        ASSERT_EQ(global.griffpunktanzahl, n);
        EXPECT_EQ(griffe(n), f.griffe);
        // These entries lie past griffpunktanzahl, so they cannot be picked, but they must be
        // filled: the linear dimension has 3 grips and still keeps P2 in entry 4.
        for (size_t i = 0; i < f.dahinter.size(); ++i)
            EXPECT_EQ(griff(n + 1 + static_cast<int32_t>(i)), f.dahinter[i]);
        // Also the construction line with no grips shows its frame and commands.
        EXPECT_EQ(global.rahmensichtbar, 1);
        // Picking an object reports its commands and its grip marks once each and does not redraw
        // any figure.
        EXPECT_EQ(protokoll.anzahl("einzelelementfunktionenaktiv"), 1);
        EXPECT_EQ(protokoll.anzahl("punktmarkenzeichnen"), 1);
        EXPECT_EQ(protokoll.anzahl("figurzeichnen"), 0);
    }
}

// Both values are settled when the grips are listed, before any drag, so a later move can keep the
// dimension line's distance and side.
TEST_F(Griffe, MasseMerkenSichAbstandUndWinkelFuerDasZiehen)
{
    global.gewaehltesobjekt = waagrechtesmass();
    griffpunktezeigen();
    // The extension line is 100 units long: 50 pixels at zoom 2; the
    // dimension line runs at 0 degrees, the extension line down at 270.
    EXPECT_EQ(pfeilgriffe.massabstand, 50.0);
    // Dimension line minus extension line, 0 - 270, kept as it is: the difference is not brought
    // into the range 0 to 360, where it would read 90.
    EXPECT_EQ(pfeilgriffe.masswinkeldifferenz, -270.0f);

    // For an arrow dimension the same field holds the length of the line in pixels, not an angle,
    // so its meaning depends on the type of the picked object.
    global.gewaehltesobjekt = mass(7, {10, 20}, {30, 40}, {50, 60}, {130, 60});
    griffpunktezeigen();
    EXPECT_EQ(pfeilgriffe.masswinkeldifferenz, 40.0f); // (130 - 50) / 2 pixels

    global.gewaehltesobjekt = vieleck(3, zickzack, -3);
    griffpunktezeigen();
    EXPECT_EQ(pfeilgriffe.griffobjektlinienstil, -3);
}

// For these kinds the call leaves the earlier list in place. A count of 2 afterwards therefore
// does not prove that the picked object has two grips.
TEST_F(Griffe, ArtenOhneGriffeBehaltenDieAlteListe)
{
    struct Fall
    {
        const char *name;
        std::function<int32_t()> bauen;
        // True where the call still has a visible effect although it sets no grips: the selection
        // is redrawn and framed.
        bool winkelmass;
    };
    const std::vector<Fall> faelle{
        {"Bogen", [] { return Zeichnungsbau::kreis({200, 200}, 50); }, false},
        {"Füllbild", [] { return bild(39, {110, 70}, {170, 70}, {110, 130}); }, false},
        {"Wandlinie", [] { return Zeichnungsbau::eintrag<tliniendaten>(11), Zeichnungsbau::letztes(); }, false},
        {"Gruppenanfang", [] { return Zeichnungsbau::gruppenanfang("G"); }, false},
        {"Winkelmaß", [] { return mass(10, {100, 100}, {300, 100}, {100, 300}, {10, 0}); }, true},
        {"Bogenlängenmaß", [] { return mass(11, {100, 100}, {300, 100}, {100, 300}, {0, 0}); }, true},
        {"Winkelmaß mit Bogen", [] { return mass(14, {100, 100}, {300, 100}, {100, 300}, {0, 0}); }, true},
        {"kein Objekt", [] { return 0; }, false},
    };
    for (const Fall &f : faelle) {
        SCOPED_TRACE(f.name);
        Zustandstest::zuruecksetzen();
        SetUp();
        // A plain line is picked first so that there is a known list of two grips to be left
        // standing.
        global.gewaehltesobjekt = linie({110, 70}, {130, 90});
        griffpunktezeigen();
        // The line has just switched the frame on and filled the log; both are cleared so that
        // what follows comes from the second call alone.
        global.rahmensichtbar = 0;
        protokoll.aufrufe.clear();

        global.gewaehltesobjekt = f.bauen();
        // Entry numbers start at 1 and 0 means that nothing is picked, so that case must not reach
        // the selection.
        if (global.gewaehltesobjekt > 0)
            auswahlsetzen(global.gewaehltesobjekt, 1);
        griffpunktezeigen();
        EXPECT_EQ(global.griffpunktanzahl, 2);
        EXPECT_EQ(griffe(2), (std::vector<Punkt>{{110, 70}, {130, 90}}));
        // The construction line behaves differently: it sets the count to 0 and does show its
        // frame, while these kinds touch neither.
        EXPECT_EQ(global.rahmensichtbar, 0);
        EXPECT_EQ(protokoll.anzahl("punktmarkenzeichnen"), 0);
        EXPECT_EQ(protokoll.anzahl("einzelelementfunktionenaktiv"), 0);
        // Angle dimensions redraw the selection's area and draw the frame.
        EXPECT_EQ(protokoll.anzahl("figurzeichnen"), f.winkelmass ? 1 : 0);
        EXPECT_EQ(protokoll.anzahl("rahmenzeichnen"), f.winkelmass ? 1 : 0);
    }
}

TEST_F(Griffe, WinkelmassZeichnetDieAuswahlMitZehnPixelnRandNeu)
{
    global.gewaehltesobjekt = mass(14, {100, 100}, {300, 100}, {100, 300}, {0, 0});
    // The redrawn area is taken from the bounds of the selection, so the dimension has to be
    // selected as well as picked.
    auswahlsetzen(global.gewaehltesobjekt, 1);
    griffpunktezeigen();
    ASSERT_EQ(speicher.auswahlvorhanden, 1);
    // Drawing units to pixels at zoom 2, without taking off the origin, just as the grips are
    // stored.
    const auto r = [](double v) { return int32_t(std::lround(v / 2.0)); };
    EXPECT_EQ(global.neuzeichenbereich.links, r(global.auswahlxmin) - 10);
    EXPECT_EQ(global.neuzeichenbereich.oben, r(global.auswahlymin) - 10);
    EXPECT_EQ(global.neuzeichenbereich.rechts, r(global.auswahlxmax) + 10);
    EXPECT_EQ(global.neuzeichenbereich.unten, r(global.auswahlymax) + 10);
    EXPECT_EQ(global.teilbild, 1);

    // A dragged frame that is kept on screen widens the area outwards only.
    Zustandstest::zuruecksetzen();
    SetUp();
    global.gewaehltesobjekt = mass(14, {100, 100}, {300, 100}, {100, 300}, {0, 0});
    auswahlsetzen(global.gewaehltesobjekt, 1);
    global.rahmenaufgezogen = 1;
    // The frame's corners need not be sorted: x1 = 1000 is the right edge here. Only that edge
    // reaches beyond the selection, giving 1000 / 2 + 10 = 510, while 150 on the left and 160 at
    // the bottom lie inside and change nothing.
    global.rahmenx1 = 1000, global.rahmeny1 = 150, global.rahmenx2 = 150, global.rahmeny2 = 160;
    griffpunktezeigen();
    EXPECT_EQ(global.neuzeichenbereich.rechts, 510);
    EXPECT_EQ(global.neuzeichenbereich.links, r(global.auswahlxmin) - 10);
    EXPECT_EQ(global.neuzeichenbereich.unten, r(global.auswahlymax) + 10);
    EXPECT_EQ(protokoll.anzahl("rahmenzeichnen"), 1);
}

// --- The drag and the write-back ---------------------------------------------

struct Ziehen
{
    const char *name;
    std::function<int32_t()> bauen;
    // Counted from 1 in the order of the grip list, not in record order: for a Bézier curve grip 2
    // is the end point, which the record stores last.
    int32_t griff;
    Punkt ziel; // where the cursor is dropped, drawing units
    // 1 means Ctrl is held. In the slanted case the cursor is 20.6 / sqrt(2) = 14.57 pixels from
    // the measured line. Without Ctrl this becomes 15, an offset of 10.6 per axis, so the end
    // lands on pixel (39, 41), drawing point (78, 82). With Ctrl the offset stays 10.3, which
    // gives pixel (40, 40) and point (80, 80).
    uint8_t strg;
    std::vector<double> danach; // the record's points after the write-back
};

// The stored points of the picked entry in record order.
std::vector<double> gespeichert(int32_t e)
{
    // Each kind is brought to a bare list of x and y values, so that one comparison serves the
    // whole table.
    switch (speicher.objekttyp[e]) {
    case 7: {
        const tmessdaten &m = *recordlesen<tmessdaten>(e);
        return {m.x1, m.y1, m.x2, m.y2, m.x3, m.y3, m.x4, m.y4};
    }
    case 4: {
        double x[8];
        // The order here is start, first support point, second support point, end, whereas the
        // grips list both ends first.
        bezierpunktelesen(e, x[0], x[1], x[2], x[3], x[4], x[5], x[6], x[7]);
        return {x, x + 8};
    }
    default: {
        std::vector<double> k = Zeichnungsbau::koordinaten(e);
        // The value at index 2 stands between the line's two points and is not a coordinate of
        // either, so it is skipped.
        if (speicher.objekttyp[e] == 1)
            return {k[0], k[1], k[3], k[4]};
        if (speicher.objekttyp[e] == 3 || speicher.objekttyp[e] == 5 || speicher.objekttyp[e] == 6)
            k.pop_back(); // the hatch angle
        return k;
    }
    }
}

// The sequence is the one a drag needs: list the grips, choose the number, move, write back. The
// record is checked after the last step, as the moves work on the grip list.
TEST_F(Griffe, GezogenerGriffLandetGenauImObjekt)
{
    // Corner 4 of a picture has no field in the record, so dragging it moves corner 1 instead:
    // (170, 90) + (90, 130) - (160, 170) = (100, 50). In the case that turns to 45 degrees, 50
    // pixels are 35.36 per axis; from the measured pixel (50, 80) that leads to (85, 45) after
    // rounding, which is the drawing point (170, 90).
    const std::vector<Ziehen> faelle{
        {"Linienende", [] { return linie({110, 70}, {130, 90}); }, 2, {200, 120}, 0, {110, 70, 200, 120}},
        {"Linienanfang", [] { return linie({110, 70}, {130, 90}); }, 1, {40, 20}, 0, {40, 20, 130, 90}},
        {"Markerpunkt: beide Enden", [] { return linie({110, 70}, {110, 70}, 1, 21); }, 1, {150, 90}, 0,
         {150, 90, 150, 90}},
        {"Bézier, erster Stützpunkt",
         [] { return Zeichnungsbau::bezier({100, 100}, {140, 20}, {220, 20}, {300, 100}); }, 3, {120, 0}, 0,
         {100, 100, 120, 0, 220, 20, 300, 100}},
        {"Bézier, Endpunkt", [] { return Zeichnungsbau::bezier({100, 100}, {140, 20}, {220, 20}, {300, 100}); },
         2, {320, 140}, 0, {100, 100, 140, 20, 220, 20, 320, 140}},
        {"Bild, Ecke 1: 2 und 3 bleiben", [] { return bild(16, {110, 70}, {170, 90}, {90, 130}); }, 1,
         {100, 60}, 0, {100, 60, 170, 90, 90, 130}},
        {"Bild, Ecke 4 zieht Ecke 1 mit", [] { return bild(16, {110, 70}, {170, 90}, {90, 130}); }, 4,
         {160, 170}, 0, {100, 50, 170, 90, 90, 130}},
        {"Metafile, Ecke 3", [] { return bild(38, {110, 70}, {170, 70}, {110, 130}); }, 3, {130, 150}, 0,
         {110, 70, 170, 70, 130, 150}},
        {"offenes Polygon, mittlerer Punkt", [] { return vieleck(3, zickzack, 1); }, 2, {210, 40}, 0,
         {100, 100, 210, 40, 260, 140, 340, 80}},
        {"gefülltes Polygon, letzter Punkt zieht den ersten mit", [] { return vieleck(3, dreieck, -1); }, 4,
         {120, 80}, 0, {120, 80, 300, 100, 200, 260, 120, 80}},
        {"offenes Polygon, letzter Punkt allein", [] { return vieleck(3, dreieck, 1); }, 4, {120, 80}, 0,
         {100, 100, 300, 100, 200, 260, 120, 80}},
        {"Spline", [] { return spline(zickzack, 0); }, 3, {280, 180}, 0,
         {100, 100, 200, 60, 280, 180, 340, 80}},
        {"Verlauf", [] { return vieleck(6, zickzack, -1); }, 1, {120, 120}, 0,
         {120, 120, 200, 60, 260, 140, 340, 80}},
        // The measured point (300, 160) goes 200 down: the measured segment
        // turns to 45 degrees and the dimension line follows it, parallel and
        // 50 pixels away on the same side, its ends on whole pixels.
        {"Abstandsmaß, Messpunkt nach unten", waagrechtesmass, 2, {300, 360}, 0,
         {170, 90, 370, 290, 100, 160, 300, 360}},
        // The dimension line's grip pulled to 90.4 pixels from the measured
        // points: the line moves parallel to them, 90 whole pixels away.
        {"Abstandsmaß, Maßlinie parallel", waagrechtesmass, 3, {180, -20.8}, 0,
         {100, -20, 300, -20, 100, 160, 300, 160}},
        // Measured points on a slant: the distance is rounded along the
        // normal unless Ctrl is held; the ends are whole pixels either way.
        {"schräges Maß, Abstand gerundet", [] { return mass(2, {80, 80}, {280, 280}, {100, 60}, {300, 260}); }, 3,
         {100, 101.2}, 0, {78, 82, 278, 282, 100, 60, 300, 260}},
        {"schräges Maß, Strg: Abstand genau", [] { return mass(2, {80, 80}, {280, 280}, {100, 60}, {300, 260}); },
         3, {100, 101.2}, 1, {80, 80, 280, 280, 100, 60, 300, 260}},
        // Measured points on a vertical line: the foot is (x1, cursor y).
        {"senkrechtes Maß", [] { return mass(2, {60, 60}, {60, 260}, {100, 60}, {100, 260}); }, 3,
         {160.8, 200}, 0, {160, 60, 160, 260, 100, 60, 100, 260}},
        // An arrow's start carries its end along at the same height and length.
        {"Maßpfeil, Griff 1", [] { return mass(7, {0, 0}, {400, 0}, {100, 100}, {180, 100}); }, 1, {120, 140}, 0,
         {0, 0, 400, 0, 120, 140, 200, 140}},
        {"Maßpfeil, Griff 2", [] { return mass(9, {0, 0}, {400, 0}, {100, 100}, {180, 100}); }, 2, {260, 120}, 0,
         {0, 0, 400, 0, 100, 120, 260, 120}},
        {"Höhenkote, Griff 2", [] { return mass(12, {100, 100}, {0, 0}, {140, 80}, {220, 80}); }, 2, {160, 120}, 0,
         {100, 100, 100, 120, 160, 120, 220, 80}},
        {"Höhenkote, Griff 1", [] { return mass(13, {100, 100}, {0, 0}, {140, 80}, {220, 80}); }, 1, {60, 40}, 0,
         {60, 40, 60, 80, 140, 80, 220, 80}},
    };
    for (const Ziehen &f : faelle) {
        SCOPED_TRACE(f.name);
        Zustandstest::zuruecksetzen();
        SetUp();
        const int32_t e = f.bauen();
        global.gewaehltesobjekt = e;
        griffpunktezeigen();
        global.griffnummer = f.griff;
        global.strgtaste = f.strg;
        // Two moves: only the last one counts.
        griffpunktbewegen(fenster({f.ziel.x + 30, f.ziel.y - 50}));
        griffpunktbewegen(fenster(f.ziel));
        const bool ganz = griffezurueckschreiben();
        // The doubles are compared exactly: halving and doubling at zoom 2 loses nothing, so a
        // difference would be a real shift of a point.
        EXPECT_EQ(gespeichert(e), f.danach);
        // The result is true for dimensions (type 7) and false for the other kinds, although those
        // are written back too. False is therefore no sign of failure.
        EXPECT_EQ(ganz, speicher.objekttyp[e] == 7);
    }
}

TEST_F(Griffe, BildeckeLiegtAuchImFangpunkt)
{
    global.gewaehltesobjekt = bild(16, {110, 70}, {170, 90}, {90, 130});
    griffpunktezeigen();
    global.griffnummer = 1;
    griffpunktbewegen(fenster({100, 60}));
    // Corner 4 = corner 2 + corner 3 - corner 1 = (160, 160), as a window pixel.
    EXPECT_EQ(griff(4), (Punkt{160, 160}));
    // The snap point is a window pixel and has the origin taken off: (160 - 100) / 2 = 30 and (160
    // - 60) / 2 = 50, while grip 4 itself is stored as (80, 80).
    EXPECT_EQ(global.fangpunktx, 30.0);
    EXPECT_EQ(global.fangpunkty, 50.0);
}

TEST_F(Griffe, OhneGueltigenGriffBleibtAllesStehen)
{
    const int32_t e = linie({110, 70}, {130, 90});
    global.gewaehltesobjekt = e;
    griffpunktezeigen();
    // The line has two grips, so 3 is the first number past the end, and 0 and -1 lie below the
    // first.
    for (const int32_t k : {0, 3, -1}) {
        global.griffnummer = k;
        griffpunktbewegen({5, 5});
        EXPECT_EQ(griffe(2), (std::vector<Punkt>{{110, 70}, {130, 90}}));
    }
    // A view without zoom changes neither grips nor objects.
    global.zoomfaktor = 0.0;
    // A valid grip number, so that it is the zoom of 0 alone that stops the move and the
    // write-back.
    global.griffnummer = 1;
    griffpunktbewegen({5, 5});
    EXPECT_FALSE(griffezurueckschreiben());
    EXPECT_EQ(Zeichnungsbau::strecke(e), (Strecke{{110, 70}, {130, 90}}));
}

// --- The XOR figure -----------------------------------------------------------

// The segments a figure drew, as window pixels (each pair of ends sorted).
std::set<std::pair<std::pair<int, int>, std::pair<int, int>>> strecken(const Leinwandaufzeichnung &l)
{
    // As a set, the result does not depend on the order in which the figure draws its segments,
    // and a segment drawn twice appears once.
    std::set<std::pair<std::pair<int, int>, std::pair<int, int>>> s;
    for (const Leinwandaufruf *a : l.alle(Aufrufart::liniezu)) {
        const auto p = std::make_pair(a->punkte[0].x(), a->punkte[0].y());
        const auto q = std::make_pair(a->punkte[1].x(), a->punkte[1].y());
        // The smaller end goes first, so that a segment compares equal whichever way it was drawn.
        s.insert(p < q ? std::make_pair(p, q) : std::make_pair(q, p));
    }
    return s;
}

using Strecken = std::set<std::pair<std::pair<int, int>, std::pair<int, int>>>;

// A figure consists of the parts the drag changes. For corner 2 of the picture these are all four
// sides: the fourth corner follows to (220, 80) + (100, 160) - (100, 60) = (220, 180), window
// pixel (60, 60).
TEST_F(Griffe, FigurZeigtDenGeaendertenTeilDesObjekts)
{
    struct Fall
    {
        const char *name;
        std::function<int32_t()> bauen;
        int32_t griff;
        Punkt ziel;
        // Window pixels may be negative, as points left of or above the origin at (100, 60) are
        // drawn too: the arrow hint to the middle (200, 0) ends at (50, -30).
        Strecken erwartet; // window pixels
    };
    // Window pixels of the drawing points: zickzack (0,20) (50,0) (80,40)
    // (120,10); dreieck (0,20) (100,20) (50,100) (0,20).
    const std::vector<Fall> faelle{
        {"Linie: Strecke zum festen Ende", [] { return linie({110, 70}, {130, 90}); }, 1, {140, 120},
         {{{15, 15}, {20, 30}}}},
        {"offener Zug, erster Punkt: eine Kante", [] { return vieleck(3, zickzack, 1); }, 1, {120, 120},
         {{{10, 30}, {50, 0}}}},
        {"offener Zug, letzter Punkt: eine Kante", [] { return vieleck(3, zickzack, 1); }, 4, {300, 100},
         {{{80, 40}, {100, 20}}}},
        {"mittlerer Punkt: zwei Kanten", [] { return vieleck(3, zickzack, 1); }, 3, {300, 100},
         {{{50, 0}, {100, 20}}, {{100, 20}, {120, 10}}}},
        {"Verlauf, erster Punkt: auch die Kante zum letzten", [] { return vieleck(6, zickzack, -1); }, 1,
         {120, 120}, {{{10, 30}, {50, 0}}, {{10, 30}, {120, 10}}}},
        {"gefülltes Dreieck, letzter Punkt", [] { return vieleck(3, dreieck, -1); }, 4, {80, 80},
         {{{-10, 10}, {100, 20}}, {{-10, 10}, {50, 100}}}},
        {"Abstandsmaß: die neue Maßlinie", waagrechtesmass, 3, {180, 20}, {{{0, -20}, {100, -20}}}},
        {"Maßpfeil Typ 7: Linie und Hinweis zur Mitte",
         [] { return mass(7, {0, 0}, {400, 0}, {100, 100}, {180, 100}); }, 1, {120, 140}, {{{10, 40}, {50, 40}}, {{10, 40}, {50, -30}}}},
        {"Maßpfeil Typ 8: Hinweis zu P2", [] { return mass(8, {0, 0}, {400, 0}, {100, 100}, {180, 100}); }, 2,
         {260, 120}, {{{0, 30}, {80, 30}}, {{80, 30}, {150, -30}}}},
        {"Höhenkote, Griff 1: nichts", [] { return mass(12, {100, 100}, {0, 0}, {140, 80}, {220, 80}); }, 1,
         {60, 40}, {}},
        {"Höhenkote, Griff 3", [] { return mass(12, {100, 100}, {0, 0}, {140, 80}, {220, 80}); }, 3, {260, 140},
         {{{20, 10}, {80, 10}}}},
        {"Bild, Ecke 2: geschlossenes Parallelogramm", [] { return bild(16, {100, 60}, {200, 60}, {100, 160}); },
         2, {220, 80}, {{{60, 10}, {60, 60}}, {{0, 50}, {60, 60}}, {{0, 0}, {0, 50}}, {{0, 0}, {60, 10}}}},
    };
    for (const Fall &f : faelle) {
        SCOPED_TRACE(f.name);
        Zustandstest::zuruecksetzen();
        SetUp();
        global.gewaehltesobjekt = f.bauen();
        griffpunktezeigen();
        global.griffnummer = f.griff;
        const Punkt p = fenster(f.ziel);
        // The move must come first, because the figure shows the neighbours that follow the grip
        // as well as the grip itself.
        griffpunktbewegen(p);
        // Empties the record so that the segments compared below come from the figure alone.
        protokoll.aufzeichnung.leeren();
        Band band;
        griffvorschaufigur(band, p);
        EXPECT_EQ(strecken(protokoll.aufzeichnung), f.erwartet);
    }
}

TEST_F(Griffe, MarkerpunktZiehtEinQuadratSiebenMalSieben)
{
    global.gewaehltesobjekt = linie({110, 70}, {110, 70}, 1, 29);
    griffpunktezeigen();
    global.griffnummer = 1;
    // Both coordinates end in .5 and go to the even neighbour: 40.5 down to 40, 21.5 up to 22.
    const Punkt p{40.5, 21.5}; // rounds to (40, 22)
    griffpunktbewegen(p);
    protokoll.aufzeichnung.leeren();
    Band band;
    griffvorschaufigur(band, p);
    const Leinwandaufruf *r = protokoll.aufzeichnung.letzter(Aufrufart::rechteck);
    ASSERT_NE(r, nullptr);
    // From 3 pixels before the centre to 4 after it: 40 - 3 = 37 and 40 + 4 = 44. The right and
    // lower edges are exclusive, which leaves 7 by 7 pixels around (40, 22).
    EXPECT_EQ(r->punkte, (std::vector<QPoint>{{37, 19}, {44, 26}}));
    EXPECT_EQ(protokoll.aufzeichnung.anzahl(Aufrufart::liniezu), 0);
}

TEST_F(Griffe, ZweimalGezeichnetBleibtNichtsZurueck)
{
    struct Fall
    {
        const char *name;
        std::function<int32_t()> bauen;
        int32_t griff;
    };
    const std::vector<Fall> faelle{
        {"Linie", [] { return linie({110, 70}, {330, 290}); }, 2},
        {"Markerpunkt", [] { return linie({110, 70}, {110, 70}, 1, 21); }, 1},
        {"Bézier", [] { return Zeichnungsbau::bezier({100, 100}, {140, 20}, {220, 20}, {300, 100}); }, 4},
        {"Spline durch die Punkte", [] { return spline(zickzack, 1); }, 2},
        {"Spline über Stützpunkte", [] { return spline(zickzack, 0); }, 4},
        {"gefülltes Polygon", [] { return vieleck(3, dreieck, -1); }, 4},
        {"Verlauf", [] { return vieleck(6, zickzack, -1); }, 1},
        {"Abstandsmaß", waagrechtesmass, 1},
        {"Maßpfeil", [] { return mass(7, {0, 0}, {400, 0}, {100, 100}, {180, 100}); }, 2},
        {"Höhenkote", [] { return mass(13, {100, 100}, {0, 0}, {140, 80}, {220, 80}); }, 2},
        {"Metafile", [] { return bild(38, {110, 70}, {170, 90}, {90, 130}); }, 4},
    };
    for (const Fall &f : faelle) {
        SCOPED_TRACE(f.name);
        Zustandstest::zuruecksetzen();
        SetUp();
        global.gewaehltesobjekt = f.bauen();
        griffpunktezeigen();
        global.griffnummer = f.griff;
        // Copied after the grips are listed and before the first figure, so the comparison covers
        // just what the drag draws.
        const QImage vorher = protokoll.bild.copy();
        // One band serves all moves of a case, since drawing and erasing must produce the same
        // figure.
        Band band;
        // Several moves, each erasing the figure of the one before.
        Punkt alt{-1, -1};
        // Fractional positions are included because the erase has to round them exactly as the
        // drawing did; one pixel of difference would leave a trace.
        for (const Punkt p : {Punkt{150.3, 70.7}, Punkt{161, 90}, Punkt{40.5, 33.5}}) {
            if (alt.x >= 0)
                griffvorschaufigur(band, alt);
            // The old figure is erased before this move, while the grips still stand where they
            // were when it was drawn.
            griffpunktbewegen(p);
            griffvorschaufigur(band, p);
            // Without this check a figure that draws nothing at all would also pass the final
            // comparison.
            EXPECT_NE(protokoll.bild, vorher);
            // Whatever uses the shared point buffer meanwhile does not
            // change what the erase draws.
            for (int i = 1; i <= 10; ++i)
                speicher.punktex[i] = speicher.punktey[i] = 7.0 * i;
            alt = p;
        }
        // The last figure is still on the screen; drawing it a second time must bring back every
        // pixel of the copy.
        griffvorschaufigur(band, alt);
        EXPECT_EQ(protokoll.bild, vorher);
    }
}

} // namespace pfeilgriffe_test
