// Line chains around a picked line, filling and unfilling closed figures,
// exploding polygons into lines and the point-in-polygon test, with one undo
// step per edit.
#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

#include "kernel/speicher/geometriezugriff.h"
#include "kernel/speicher/global.h"
#include "kernel/konstruktion/linienzuege.h"
#include "kernel/speicher/objekterzeugung.h"
#include "kernel/speicher/objektspeicher.h"
#include "kernel/speicher/undo.h"
#include "platform/meldung.h"
#include "platform/zustandsanmeldung.h"
#include "gemeinsam/zustandstest.h"
#include "gemeinsam/zeichnungsbau.h"

namespace {

// An entry of a test drawing in window coordinates; kind 2 stands for an arc
// (a non-line entry) at the first point.
struct Eintrag
{
    // For kind 2 only x1 and y1 are read; zeichnen ignores the second point, which is why the arc
    // entries in the tables carry zeros there.
    double x1, y1, x2, y2;
    // The default makes a four-number initialiser a line. zeichnen compares with 1 only, so
    // another value would also create an arc.
    uint8_t typ = 1;
};
using Punkte = std::vector<std::pair<double, double>>;

// The table tests call SetUp and TearDown themselves around every case, on top of the calls the
// framework makes. Both must therefore stand being run several times within one test, and SetUp
// has to leave an empty drawing, because the cases name entries by their position counted from 1.
class LinienzuegeTest : public Zustandstest
{
protected:
    void SetUp() override
    {
        // The base set-up runs before the assignments below, so nothing it sets can overwrite
        // them.
        Zustandstest::SetUp();
        systemkerninitialisieren();
        // Window and drawing differ, so that a mix-up of the two shows.
        global.zoomfaktor = 2.0;
        // With the zoom of 2 a window point becomes window * 2 + origin in the drawing: (10, 0) is
        // stored as (120, 50). The factor 2 and whole-number origins keep the way there and back
        // free of rounding, so the tests may compare coordinates with EXPECT_EQ.
        speicher.ursprungx = 100;
        speicher.ursprungy = 50;
        global.undotiefe = 50;
        global.funktion = 5;
        // Colour, pen, style, layer and the rest get values that differ from one another, so an
        // attribute copied into the wrong field shows up in sichtbar and in the field checks.
        global.farbe = 0x00112233;
        global.stift = 4;
        global.linienstil = 2;
        global.aktiverplanteil = 7;
        global.aktivefolie = 3;
    }

    // The entries in one new undo step.
    static void zeichnen(const std::vector<Eintrag> &eintraege)
    {
        // The step is opened before the first entry is made, so one undo covers the whole drawing.
        // In an empty drawing the vector's element k becomes entry k + 1, which the tests rely on
        // when they pick a line.
        undoschrittanlegen();
        for (const Eintrag &e : eintraege) {
            if (e.typ == 1)
                Zeichnungsbau::gestempelt(linieerzeugen(global.farbe, 0, e.x1, e.y1, e.x2, e.y2, 0));
            else
                Zeichnungsbau::gestempelt(bogenerzeugen(global.farbe, 0, e.x1, e.y1, 5, 5, 0, 0, 0, 0));
        }
    }
    static void pufferfuellen(const Punkte &punkte)
    {
        // The point buffer counts from 1: i is raised before the write, slot 0 stays unused, and i
        // ends as both the number of points and the last used index. Three points fill slots 1 to
        // 3.
        int32_t i = 0;
        for (const auto &[x, y] : punkte) {
            ++i;
            speicher.punktex[i] = x;
            speicher.punktey[i] = y;
        }
        speicher.punktanzahl = i;
    }
    static Punkte puffer()
    {
        // After linienzugsammeln the buffer holds two points per line, so an inner corner of a
        // chain appears twice in this list: once as the end of one line and once as the start of
        // the next.
        Punkte p;
        for (int32_t i = 1; i <= speicher.punktanzahl; ++i)
            p.emplace_back(speicher.punktex[i], speicher.punktey[i]);
        return p;
    }
    static std::vector<int32_t> ausgewaehlt()
    {
        // Entry numbers come out in ascending order whatever order the chain was walked in, so the
        // expected lists can be written the same way.
        std::vector<int32_t> p;
        for (int32_t i = 1; i <= speicher.objektanzahl; ++i)
            if (auswahllesen(i))
                p.push_back(i);
        return p;
    }
    static void auswahlleeren()
    {
        for (int32_t i = 1; i <= speicher.eintraggesamt; ++i)
            auswahlsetzen(i, 0);
    }
    // The visible drawing: every live entry in order with its geometry and
    // attributes, so that undo and redo can be checked for exact restoration.
    static std::vector<std::string> sichtbar()
    {
        std::vector<std::string> bild;
        for (int32_t i = 1; i <= speicher.objektanzahl; ++i) {
            // An edit leaves a dead copy that keeps an entry number of its own. Without this test
            // the copy would be listed beside the edited entry, and a comparison before and after
            // an edit would see an extra figure.
            if (!eintraglebt(i))
                continue;
            std::ostringstream o;
            // The casts to int in this function keep byte-sized values from being written as
            // characters. Coordinates go out with the stream's default six significant digits, so
            // 10 and 10.0000001 give the same text; a test that depends on finer differences must
            // read the record instead.
            o << int(speicher.objekttyp[i]) << ':';
            switch (speicher.objekttyp[i]) {
            case 1: {
                const tliniendaten &l = *recordlesen<tliniendaten>(i);
                o << l.x1 << ',' << l.y1 << ',' << l.x2 << ',' << l.y2 << " f" << l.farbe << " s"
                  << l.linienstil << " p" << int(l.stift) << " e" << int(l.planteil) << '/' << int(l.folie);
                break;
            }
            // Arcs and Bezier curves are represented by their style alone. A change to their
            // geometry or colour would go unnoticed in this image, which is enough for the fill
            // tests because those change only the style.
            case 2: o << " s" << recordlesen<tbogendaten>(i)->linienstil; break;
            case 4: o << " s" << recordlesen<Tbezierdaten>(i)->linienstil; break;
            case 3:
            case 5: {
                // Polygons and splines share one record type. Their point arrays count from 0,
                // unlike the point buffer, hence the loop from 0 to punktzahl - 1.
                const Tpolygondaten &p = *recordlesen<Tpolygondaten>(i);
                o << " s" << p.linienstil << " n" << p.punktzahl;
                for (int32_t k = 0; k < p.punktzahl; ++k)
                    o << ' ' << p.xwerte[size_t(k)] << ',' << p.ywerte[size_t(k)];
                break;
            }
            default: break;
            }
            bild.push_back(o.str());
        }
        return bild;
    }
};

} // namespace

// --- Chains ---------------------------------------------------------------------

TEST_F(LinienzuegeTest, LinienzugAusVerschiedenenReihenfolgen)
{
    struct Fall
    {
        const char *name;
        std::vector<Eintrag> zeichnung;
        // Entry number of the picked line, counted from 1 in the order of zeichnung.
        int32_t gewaehlt;
        std::vector<int32_t> auswahl;
        Punkte punkte; // buffer, window coordinates
        // Expected ends of the whole chain in window coordinates: the start of its first line and
        // the end of its last. For the closed square both are (0, 0).
        double p1x, p1y, p2x, p2y;
    };
    const Fall faelle[] = {
        {"drei Linien, die mittlere gewählt",
         {{0, 0, 10, 0}, {10, 0, 10, 10}, {10, 10, 20, 10}},
         2, {1, 2, 3}, {{0, 0}, {10, 0}, {10, 0}, {10, 10}, {10, 10}, {20, 10}}, 0, 0, 20, 10},
        {"die erste gewählt",
         {{0, 0, 10, 0}, {10, 0, 10, 10}, {10, 10, 20, 10}},
         1, {1, 2, 3}, {{0, 0}, {10, 0}, {10, 0}, {10, 10}, {10, 10}, {20, 10}}, 0, 0, 20, 10},
        {"die letzte gewählt",
         {{0, 0, 10, 0}, {10, 0, 10, 10}, {10, 10, 20, 10}},
         3, {1, 2, 3}, {{0, 0}, {10, 0}, {10, 0}, {10, 10}, {10, 10}, {20, 10}}, 0, 0, 20, 10},
        {"Anschluss, der früher gezeichnet wurde, gehört nicht dazu",
         {{20, 0, 20, 10}, {0, 0, 10, 0}, {10, 0, 20, 0}},
         2, {2, 3}, {{0, 0}, {10, 0}, {10, 0}, {20, 0}}, 0, 0, 20, 0},
        {"umgekehrte Linie trennt den Zug (vorn)",
         {{0, 0, 10, 0}, {20, 0, 10, 0}, {20, 0, 20, 10}},
         1, {1}, {{0, 0}, {10, 0}}, 0, 0, 10, 0},
        {"umgekehrte Linie trennt den Zug (Mitte)",
         {{0, 0, 10, 0}, {20, 0, 10, 0}, {20, 0, 20, 10}},
         2, {2}, {{20, 0}, {10, 0}}, 20, 0, 10, 0},
        {"umgekehrte Linie trennt den Zug (hinten)",
         {{0, 0, 10, 0}, {20, 0, 10, 0}, {20, 0, 20, 10}},
         3, {3}, {{20, 0}, {20, 10}}, 20, 0, 20, 10},
        {"geschlossenes Viereck",
         {{0, 0, 10, 0}, {10, 0, 10, 10}, {10, 10, 0, 10}, {0, 10, 0, 0}},
         3, {1, 2, 3, 4}, {{0, 0}, {10, 0}, {10, 0}, {10, 10}, {10, 10}, {0, 10}, {0, 10}, {0, 0}}, 0, 0, 0, 0},
        {"ein Bogen dazwischen beendet den Zug",
         {{0, 0, 10, 0}, {10, 0, 0, 0, 2}, {10, 0, 10, 10}},
         1, {1}, {{0, 0}, {10, 0}}, 0, 0, 10, 0},
        {"fremde Linien davor und dahinter bleiben unberührt",
         {{50, 50, 60, 60}, {0, 0, 10, 0}, {10, 0, 10, 10}, {30, 30, 40, 40}},
         3, {2, 3}, {{0, 0}, {10, 0}, {10, 0}, {10, 10}}, 0, 0, 10, 10},
    };
    for (const Fall &f : faelle) {
        // A fresh drawing per case keeps the entry numbers in gewaehlt and auswahl valid;
        // leftovers of the previous case would shift them and could join the chain.
        SetUp();
        zeichnen(f.zeichnung);
        global.gewaehltesobjekt = f.gewaehlt;
        linienzugsammeln();
        EXPECT_EQ(ausgewaehlt(), f.auswahl) << f.name;
        EXPECT_EQ(puffer(), f.punkte) << f.name;
        EXPECT_EQ(global.punkt1x, f.p1x) << f.name;
        EXPECT_EQ(global.punkt1y, f.p1y) << f.name;
        EXPECT_EQ(global.punkt2x, f.p2x) << f.name;
        EXPECT_EQ(global.punkt2y, f.p2y) << f.name;
        TearDown();
    }
}

TEST_F(LinienzuegeTest, LinienzugVerlangtExaktGleicheEndpunkte)
{
    // The gap is 1e-7 window units, 2e-7 in the drawing, and still separates the lines: end points
    // are matched without a tolerance. Only the picked line is collected, hence two points.
    zeichnen({{0, 0, 10, 0}, {10.0000001, 0, 10, 10}});
    global.gewaehltesobjekt = 2;
    linienzugsammeln();
    EXPECT_EQ(ausgewaehlt(), std::vector<int32_t>{2});
    EXPECT_EQ(speicher.punktanzahl, 2);
}

// The dead copy an edit leaves behind a line, and a deleted line, are not part
// of the drawing: they neither break the chain nor get selected.
TEST_F(LinienzuegeTest, LinienzugUebergehtToteEintraege)
{
    zeichnen({{0, 0, 10, 0}, {10, 0, 10, 10}, {99, 99, 98, 98}, {10, 10, 20, 10}});
    // Edit line 2: its dead copy comes right behind it.
    auswahlsetzen(2, 1);
    undokopieanlegen();
    auswahlleeren();
    // These checks stop the test if the layout is not as assumed, since the fixed positions 4 and
    // 5 below would then name other entries.
    ASSERT_EQ(speicher.objektanzahl, 5);
    ASSERT_FALSE(eintraglebt(3));
    // Delete the stray line, now at position 4.
    auswahlsetzen(4, 1);
    auswahlloeschen();
    auswahlleeren();
    ASSERT_FALSE(eintraglebt(4));

    global.gewaehltesobjekt = 5;
    linienzugsammeln();
    EXPECT_EQ(ausgewaehlt(), (std::vector<int32_t>{1, 2, 5}));
    EXPECT_EQ(puffer(), (Punkte{{0, 0}, {10, 0}, {10, 0}, {10, 10}, {10, 10}, {20, 10}}));
}

TEST_F(LinienzuegeTest, LinienzugOhneGewaehlteLinieSammeltNichts)
{
    zeichnen({{0, 0, 10, 0}, {10, 0, 0, 0, 2}});
    // 0 and -1 lie below the first entry, 3 lies behind the last, and 2 is an arc.
    for (int32_t gewaehlt : {0, 2, 3, -1}) {
        // A stale count is planted so that the expected 0 must really be written by
        // linienzugsammeln and is not just left over.
        speicher.punktanzahl = 9;
        global.gewaehltesobjekt = gewaehlt;
        linienzugsammeln();
        EXPECT_EQ(speicher.punktanzahl, 0) << gewaehlt;
        EXPECT_TRUE(ausgewaehlt().empty()) << gewaehlt;
    }
}

// A chain longer than the point buffer is cut at the buffer's end with a
// message; nothing is written past the buffer.
TEST_F(LinienzuegeTest, ZuLangerLinienzugWirdAbgeschnitten)
{
    // Window and drawing coincide here, so the x values expected below are plain line numbers.
    global.zoomfaktor = 1.0;
    speicher.ursprungx = 0;
    speicher.ursprungy = 0;
    std::vector<Eintrag> zug;
    // Three lines more than fit. Line k + 1 runs from x = k to x = k + 1, so the last line that is
    // kept ends at x = linienzugmaximum, and entry linienzugmaximum + 1 is the first to stay
    // unselected.
    for (int32_t k = 0; k < linienzugmaximum + 3; ++k)
        zug.push_back({double(k), 0, double(k + 1), 0});
    zeichnen(zug);
    Meldungsskript skript;
    global.gewaehltesobjekt = 1;
    linienzugsammeln();
    // Two points per line fill the buffer to its last slot, which makes punktpuffermaximum twice
    // linienzugmaximum.
    EXPECT_EQ(speicher.punktanzahl, punktpuffermaximum);
    EXPECT_EQ(ausgewaehlt().size(), size_t(linienzugmaximum));
    EXPECT_EQ(auswahllesen(linienzugmaximum + 1), 0);
    EXPECT_EQ(speicher.punktex[punktpuffermaximum], double(linienzugmaximum));
    EXPECT_EQ(global.punkt2x, double(linienzugmaximum));
    // An assertion rather than an expectation, because front() on an empty list is undefined.
    ASSERT_EQ(skript.texte().size(), 1);
    EXPECT_EQ(skript.texte().front(),
              QStringLiteral("Der Linienzug ist zu lang. Es wurden nur die ersten 16384 Linien übernommen."));

    // Exactly as many lines as fit: no message. An outline line (kind 12)
    // behind them ends the chain.
    objekttypsetzen(linienzugmaximum + 1, 12);
    auswahlleeren();
    // Picking a line in the middle makes the chain grow backwards to entry 1 as well as forwards;
    // it must still come to exactly linienzugmaximum lines.
    global.gewaehltesobjekt = 4;
    linienzugsammeln();
    EXPECT_EQ(speicher.punktanzahl, punktpuffermaximum);
    // The one message is that of the first run; the second run has added none.
    EXPECT_EQ(skript.texte().size(), 1);
}

// --- Filling and unfilling ---------------------------------------------------------

TEST_F(LinienzuegeTest, FuellenUndFuellungAufheben)
{
    struct Fall
    {
        uint8_t typ;
        // Style before the calls, after figurfuellen, and after fuellungaufheben on the result of
        // that.
        int16_t stil, gefuellt, ungefuellt;
    };
    // A filled figure carries the negative of its style. Arcs and splines get their style back, 3
    // to -3 to 3, while Bezier curves return to 1: 5 to -5 to 1. Style 0 has no negative, so
    // filling leaves it and unfilling makes it 1. -32768 has no positive counterpart in 16 bits
    // and becomes 32767.
    const Fall faelle[] = {
        {5, 3, -3, 3},     {5, -3, -3, 3},   {2, 2, -2, 2},     {2, -4, -4, 4},
        {4, 5, -5, 1},     {4, -7, -7, 1},
        {5, 0, 0, 1},      // a figure of style 0 must not stay filled
        {2, -32768, -32768, 32767},
        {3, 3, 3, 3},      // polygons are not switched here
        {1, 2, 2, 2},      // nor are lines
    };
    for (const Fall &f : faelle) {
        SetUp();
        // polygonerzeugen and splineerzeugen take their points from the buffer, so it must be
        // filled before the entry is made.
        pufferfuellen({{0, 0}, {10, 0}, {10, 10}});
        undoschrittanlegen();
        int32_t p = 0;
        switch (f.typ) {
        case 1: p = linieerzeugen(global.farbe, 0, 0, 0, 5, 5, 0); break;
        case 2: p = bogenerzeugen(global.farbe, 0, 0, 0, 5, 5, 0, 0, 0, 0); break;
        case 3: p = polygonerzeugen(global.farbe, 0); break;
        case 4: p = beziererzeugen(global.farbe, 0, 0, 0, 1, 1, 2, 1, 3, 0, 0); break;
        case 5: p = splineerzeugen(global.farbe, 0); break;
        }
        Zeichnungsbau::gestempelt(p);
        // Points into the entry's own record, so the effect of both calls is read straight from
        // it. It holds as long as no entry is created or moved between here and the last check.
        int16_t *stil = nullptr;
        switch (f.typ) {
        case 1: stil = &recordlesen<tliniendaten>(p)->linienstil; break;
        case 2: stil = &recordlesen<tbogendaten>(p)->linienstil; break;
        case 4: stil = &recordlesen<Tbezierdaten>(p)->linienstil; break;
        default: stil = &recordlesen<Tpolygondaten>(p)->linienstil; break;
        }
        *stil = f.stil;
        figurfuellen(p);
        EXPECT_EQ(*stil, f.gefuellt) << int(f.typ) << " " << f.stil;
        fuellungaufheben(p);
        EXPECT_EQ(*stil, f.ungefuellt) << int(f.typ) << " " << f.stil;
        TearDown();
    }
}

TEST_F(LinienzuegeTest, FuellenAusserhalbDerZeichnungAendertNichts)
{
    zeichnen({{0, 0, 10, 0}});
    const auto vorher = sichtbar();
    // The drawing has one entry, so these numbers lie before its start or behind its end.
    for (int32_t p : {0, -3, 2, 1000}) {
        figurfuellen(p);
        fuellungaufheben(p);
    }
    EXPECT_EQ(sichtbar(), vorher);
}

// Filling and unfilling as an edit: the caller's snapshot, then one undo
// restores the drawing exactly and one redo brings the edit back.
TEST_F(LinienzuegeTest, FuellenUndAufhebenMitEinemUndoschritt)
{
    pufferfuellen({{0, 0}, {10, 0}, {10, 10}});
    // The spline must start with a positive style: filling turns 3 into -3 and unfilling turns it
    // back, so both edits change the drawing.
    global.linienstil = 3;
    undoschrittanlegen();
    const int32_t spline = splineerzeugen(global.farbe, 0);
    Zeichnungsbau::gestempelt(spline);
    Zeichnungsbau::gestempelt(bogenerzeugen(global.farbe, 0, 0, 0, 5, 5, 0, 0, 0, 0));

    using Bearbeitung = void (*)(int32_t);
    // The order matters. The second round begins with the filled spline that the redo of the first
    // has restored; unfilling first would change nothing and fail the ASSERT_NE.
    for (Bearbeitung bearbeiten : {Bearbeitung(figurfuellen), Bearbeitung(fuellungaufheben)}) {
        const auto vorher = sichtbar();
        const int8_t schritt = speicher.undoschritt;
        auswahlsetzen(spline, 1);
        // Taken before the edit, as the copy has to hold the old style. It goes behind the spline,
        // so the number in spline goes on naming the live entry.
        undokopieanlegen();
        bearbeiten(spline);
        auswahlleeren();
        const auto nachher = sichtbar();
        ASSERT_NE(nachher, vorher);
        // The snapshot opens exactly one step and the edits open none of their own; otherwise a
        // single undo would not bring the old drawing back.
        EXPECT_EQ(speicher.undoschritt, schritt + 1);

        undoausfuehren();
        EXPECT_EQ(sichtbar(), vorher);
        redoausfuehren();
        EXPECT_EQ(sichtbar(), nachher);
    }
}

// --- Exploding polygons -------------------------------------------------------------

TEST_F(LinienzuegeTest, PolygonZerlegen)
{
    struct Fall
    {
        const char *name;
        Punkte punkte; // window coordinates
        Punkte kanten; // expected line ends, window coordinates, two per line
    };
    // n points give n - 1 lines: the five points of the closed square give four, three open points
    // give two, and a single point gives none.
    const Fall faelle[] = {
        {"geschlossen, erster Punkt wiederholt",
         {{0, 0}, {10, 0}, {10, 10}, {0, 10}, {0, 0}},
         {{0, 0}, {10, 0}, {10, 0}, {10, 10}, {10, 10}, {0, 10}, {0, 10}, {0, 0}}},
        {"offen: keine Schlusskante",
         {{0, 0}, {10, 0}, {10, 10}},
         {{0, 0}, {10, 0}, {10, 0}, {10, 10}}},
        {"ein einzelner Punkt ergibt nichts", {{4, 4}}, {}},
    };
    for (const Fall &f : faelle) {
        SetUp();
        // A line in front keeps the polygon from being entry 1, so code that used a fixed position
        // would fail here.
        zeichnen({{50, 50, 60, 60}});
        pufferfuellen(f.punkte);
        global.linienstil = 1;
        Zeichnungsbau::gestempelt(polygonerzeugen(0x00ABCDEF, 1));
        const int32_t polygon = speicher.objektanzahl;
        // Gives the polygon a second colour, which the new lines must not inherit: they are
        // expected with 0 in both zweitfarbe and zweifarbig.
        recordlesen<Tpolygondaten>(polygon)->zweitfarbe = 0x00445566;
        // The lines take the current attributes, not the polygon's.
        global.farbe = 0x00010203;
        global.stift = 6;
        global.linienstil = 4;
        global.aktiverplanteil = 9;
        global.aktivefolie = 2;
        // Opening the step is the caller's duty. polygonzerlegen stamps its lines with the current
        // step, as the check of erstellschrittlesen below requires.
        undoschrittanlegen();

        polygonzerlegen(polygon);
        const int32_t linien = int32_t(f.kanten.size() / 2);
        // The polygon stays where it is and the lines are added behind it in the order of its
        // edges.
        ASSERT_EQ(speicher.objektanzahl, polygon + linien) << f.name;
        EXPECT_EQ(speicher.objekttyp[polygon], 3) << f.name;
        EXPECT_EQ(speicher.punktanzahl, int32_t(f.punkte.size())) << f.name;
        for (int32_t k = 0; k < linien; ++k) {
            const int32_t p = polygon + 1 + k;
            ASSERT_EQ(speicher.objekttyp[p], 1) << f.name;
            const tliniendaten &l = *recordlesen<tliniendaten>(p);
            const auto &[ax, ay] = f.kanten[size_t(2 * k)];
            const auto &[bx, by] = f.kanten[size_t(2 * k + 1)];
            EXPECT_EQ(l.x1, ax * 2 + 100) << f.name << " " << k;
            EXPECT_EQ(l.y1, ay * 2 + 50) << f.name << " " << k;
            EXPECT_EQ(l.x2, bx * 2 + 100) << f.name << " " << k;
            EXPECT_EQ(l.y2, by * 2 + 50) << f.name << " " << k;
            EXPECT_EQ(l.farbe, 0x00010203u);
            EXPECT_EQ(l.zweitfarbe, 0u);
            EXPECT_EQ(l.zweifarbig, 0);
            EXPECT_EQ(l.stift, 6);
            EXPECT_EQ(l.linienstil, 4);
            EXPECT_EQ(l.planteil, 9);
            EXPECT_EQ(l.folie, 2);
            EXPECT_EQ(erstellschrittlesen(p), speicher.undoschritt);
            EXPECT_EQ(tauschschrittlesen(p), 0);
        }
        TearDown();
    }
}

TEST_F(LinienzuegeTest, NurPolygoneWerdenZerlegt)
{
    pufferfuellen({{0, 0}, {10, 0}, {10, 10}, {0, 0}});
    undoschrittanlegen();
    Zeichnungsbau::gestempelt(splineerzeugen(global.farbe, 0));
    Zeichnungsbau::gestempelt(linieerzeugen(global.farbe, 0, 0, 0, 5, 5, 0));
    const int32_t anzahl = speicher.objektanzahl;
    // The spline is the telling case: it uses the same record type as a polygon, so only its kind
    // tells the two apart. 0 and 99 are not entries at all.
    for (int32_t p : {1, 2, 0, 99})
        polygonzerlegen(p);
    EXPECT_EQ(speicher.objektanzahl, anzahl);
}

TEST_F(LinienzuegeTest, ZerlegenMitEinemUndoschritt)
{
    pufferfuellen({{0, 0}, {10, 0}, {10, 10}, {0, 0}});
    undoschrittanlegen();
    const int32_t polygon = polygonerzeugen(global.farbe, 0);
    Zeichnungsbau::gestempelt(polygon);
    const auto vorher = sichtbar();

    // A second step keeps the lines apart from the making of the polygon, so one undo removes the
    // lines and leaves the polygon.
    undoschrittanlegen();
    polygonzerlegen(polygon);
    const auto nachher = sichtbar();
    // Four points give three lines, and the polygon stays visible beside them.
    ASSERT_EQ(nachher.size(), vorher.size() + 3);

    undoausfuehren();
    EXPECT_EQ(sichtbar(), vorher);
    redoausfuehren();
    EXPECT_EQ(sichtbar(), nachher);
}

// --- Point in polygon -------------------------------------------------------------------

TEST_F(LinienzuegeTest, PunktInPolygon)
{
    // An L shape, so that a horizontal edge lies on the level of inner points.
    const Punkte form = {{0, 0}, {20, 0}, {20, 10}, {10, 10}, {10, 20}, {0, 20}};
    struct Fall
    {
        double x, y;
        // How many points of the buffer form the polygon, counted from its start; 0 and negative
        // counts enclose nothing.
        int32_t anzahl;
        uint8_t innen;
    };
    // (20.05, 10.05) lies outside the L but only about 0.07 from the corner (20, 10) and counts as
    // inside; (20.2, 10.2), about 0.28 away, does not. With three points the figure is the
    // triangle under the line y = x / 2: at x = 18 that line is at 9, so y = 5 is inside, while at
    // x = 15 it is at 7.5 and y = 15 is outside.
    const Fall faelle[] = {
        {5, 5, 6, 1},       {15, 5, 6, 1},     {15, 15, 6, 0},    {5, 15, 6, 1},
        {25, 5, 6, 0},      {-1, 5, 6, 0},
        {20.05, 10.05, 6, 1}, // beside a vertex
        {20.2, 10.2, 6, 0},
        {5, 10, 6, 1},      // on the level of the horizontal edge 20,10 - 10,10
        {15, 10, 6, 0},     // on that edge itself: decided by the other edges
        {5, 0, 6, 1},       // on the bottom edge's level
        {5, 5, 0, 0},       {5, 5, -2, 0},
        {15, 15, 3, 0},     // only the first three points count: a triangle
        {18, 5, 3, 1},
    };
    // Filled once for the whole table, so a call that altered the buffer would upset the cases
    // after it.
    pufferfuellen(form);
    for (const Fall &f : faelle)
        EXPECT_EQ(punktinpolygon(f.anzahl, f.x, f.y), f.innen) << f.x << "," << f.y << " n=" << f.anzahl;
}
