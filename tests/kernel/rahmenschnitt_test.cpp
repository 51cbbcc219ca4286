#include <gtest/gtest.h>

#include <QString>
#include <cmath>
#include <vector>

#include "auswahlzeichnung.h"
#include "kernel/speicher/objekterzeugung.h"
#include "kernel/speicher/objektspeicher.h"
#include "kernel/bearbeitung/rahmenschnitt.h"
#include "kernel/speicher/undo.h"
#include "platform/zustandsanmeldung.h"
#include "render/kurvenmaler.h"

namespace {

// The frame of every case: x 10..20, y 10..20.
constexpr double xmin = 10, ymin = 10, xmax = 20, ymax = 20;

class RahmenschnittTest : public Auswahlzeichnung
{
protected:
    static void ausschneiden()
    {
        undoschrittanlegen();
        rahmenausschneiden(xmin, ymin, xmax, ymax);
    }
    static void kopieren()
    {
        undoschrittanlegen();
        rahmenkopieren(xmin, ymin, xmax, ymax);
    }
    static std::vector<double> linienpunkte(int32_t position)
    {
        const tliniendaten *l = recordlesen<tliniendaten>(position);
        return {l->x1, l->y1, l->x2, l->y2};
    }
    static Tpolygondaten &vieleck(uint8_t typ, const std::vector<std::pair<double, double>> &punkte)
    {
        Tpolygondaten &p = eintrag<Tpolygondaten>(typ);
        polygonpunktfelderanlegen(p, uint16_t(punkte.size()));
        for (std::size_t k = 0; k < punkte.size(); ++k) {
            p.xwerte[k] = punkte[k].first;
            p.ywerte[k] = punkte[k].second;
        }
        return p;
    }
    // All points of a polygon lie in the closed rectangle.
    static bool innerhalb(int32_t position, double x0, double y0, double x1, double y1)
    {
        const Tpolygondaten *p = recordlesen<Tpolygondaten>(position);
        for (uint16_t k = 0; k < p->punktzahl; ++k)
            if (p->xwerte[k] < x0 - 1e-9 || p->xwerte[k] > x1 + 1e-9 || p->ywerte[k] < y0 - 1e-9
                || p->ywerte[k] > y1 + 1e-9)
                return false;
        return true;
    }
};

// A line crossing the frame from left to right: the copy adds the inside
// part; the cut makes the right, left and inside pieces and deletes the
// source; one undo restores the drawing, one redo cuts again.
TEST_F(RahmenschnittTest, LinieQuerDurchDenRahmen)
{
    linie(5, 0, 15, 30, 15);
    recordlesen<tliniendaten>(1)->z1 = 2;
    speicher.objektmarkiert[1] = 1;
    kopieren();
    ASSERT_EQ(speicher.objektanzahl, 2);
    EXPECT_EQ(linienpunkte(2), (std::vector<double>{10, 15, 20, 15}));
    EXPECT_EQ(recordlesen<tliniendaten>(2)->linienstil, 5);
    EXPECT_EQ(recordlesen<tliniendaten>(2)->z1, 2);
    EXPECT_EQ(ausgewaehlt(), (std::vector<int32_t>{2}));
    EXPECT_EQ(linienpunkte(1), (std::vector<double>{0, 15, 30, 15}));
    EXPECT_TRUE(eintraglebt(1));

    SetUp();
    linie(5, 0, 15, 30, 15);
    ausschneiden();
    ASSERT_EQ(speicher.objektanzahl, 4);
    EXPECT_EQ(linienpunkte(2), (std::vector<double>{20, 15, 30, 15})); // right
    EXPECT_EQ(linienpunkte(3), (std::vector<double>{0, 15, 10, 15}));  // left
    EXPECT_EQ(linienpunkte(4), (std::vector<double>{10, 15, 20, 15})); // inside
    EXPECT_EQ(ausgewaehlt(), (std::vector<int32_t>{4}));
    EXPECT_FALSE(eintraglebt(1));
    for (int32_t i = 2; i <= 4; ++i) {
        EXPECT_TRUE(eintraglebt(i));
        EXPECT_EQ(speicher.objektaltschritt[i], 0);
    }
    undoausfuehren();
    EXPECT_TRUE(eintraglebt(1));
    for (int32_t i = 2; i <= 4; ++i)
        EXPECT_FALSE(eintraglebt(i));
    redoausfuehren();
    EXPECT_FALSE(eintraglebt(1));
    for (int32_t i = 2; i <= 4; ++i)
        EXPECT_TRUE(eintraglebt(i));
}

// Lines inside, outside and merely touching the frame.
TEST_F(RahmenschnittTest, LinienInnenAussenBeruehrend)
{
    struct Fall
    {
        const char *name;
        double x1, y1, x2, y2;
        int32_t kopien;         // new entries of the frame copy
        int32_t schnittstuecke; // new entries of the frame cut
    };
    const std::vector<Fall> faelle{
        {"innen", 12, 12, 18, 18, 1, 1},
        {"aussen", 30, 30, 40, 40, 0, 0},
        {"beruehrt eine Ecke", 0, 0, 10, 10, 0, 0},
        {"ragt nach unten", 15, 15, 15, 40, 1, 2},
        {"jenseits der Zeichenflaeche", -500, 15, 15, 15, 1, 2},
    };
    for (const Fall &fall : faelle) {
        SCOPED_TRACE(fall.name);
        SetUp();
        linie(1, fall.x1, fall.y1, fall.x2, fall.y2);
        kopieren();
        EXPECT_EQ(speicher.objektanzahl - 1, fall.kopien);
        TearDown();
        SetUp();
        linie(1, fall.x1, fall.y1, fall.x2, fall.y2);
        ausschneiden();
        EXPECT_EQ(speicher.objektanzahl - 1, fall.schnittstuecke);
        EXPECT_EQ(eintraglebt(1), fall.schnittstuecke == 0);
        TearDown();
    }
    // The part beyond the drawing area is kept by the cut.
    SetUp();
    linie(1, -500, 15, 15, 15);
    ausschneiden();
    ASSERT_EQ(speicher.objektanzahl, 3);
    EXPECT_EQ(linienpunkte(2), (std::vector<double>{-500, 15, 10, 15}));
    EXPECT_EQ(linienpunkte(3), (std::vector<double>{10, 15, 15, 15}));
}

// A polygon over a frame corner: the inside piece is closed and keeps the
// hatch, border and second colour only when the source is filled; it takes
// the active layer and sub-layer and the current pen.
TEST_F(RahmenschnittTest, PolygonUeberEinerEcke)
{
    for (const int16_t stil : {int16_t(-1), int16_t(3)}) {
        SCOPED_TRACE(stil);
        SetUp();
        global.auswahlunbeschraenkt = 1;
        global.allessichtbar = 1;
        global.planteilmodus = 1;
        global.stift = 4;
        Tpolygondaten &p = vieleck(3, {{15, 15}, {30, 15}, {30, 30}, {15, 30}, {15, 15}});
        p.linienstil = stil, p.farbe = 88, p.schraffurname = QStringLiteral("Beton"), p.mitrand = 1;
        p.zweitfarbe = 5, p.planteil = 2, p.folie = 3, p.stift = 9, p.transparenz = 20;
        kopieren();
        ASSERT_EQ(speicher.objektanzahl, 2);
        const Tpolygondaten *k = recordlesen<Tpolygondaten>(2);
        EXPECT_EQ(speicher.objekttyp[2], 3);
        EXPECT_TRUE(innerhalb(2, 15, 15, 20, 20));
        EXPECT_EQ(k->farbe, 88u);
        EXPECT_EQ(k->linienstil, stil);
        EXPECT_EQ(k->planteil, 1);
        EXPECT_EQ(k->folie, 1);
        EXPECT_EQ(k->stift, 4);
        EXPECT_EQ(k->transparenz, 0);
        if (stil < 0) {
            EXPECT_EQ(k->xwerte[0], k->xwerte[k->punktzahl - 1u]);
            EXPECT_EQ(k->ywerte[0], k->ywerte[k->punktzahl - 1u]);
            EXPECT_EQ(k->schraffurname, QStringLiteral("Beton"));
            EXPECT_EQ(k->mitrand, 1);
            EXPECT_EQ(k->zweitfarbe, 5u);
        } else {
            EXPECT_TRUE(k->schraffurname.isEmpty());
            EXPECT_EQ(k->mitrand, 0);
            EXPECT_EQ(k->zweitfarbe, 0u);
        }
        TearDown();
    }
}

// An arc crossing the frame becomes polygons through its samples; the cut
// splits it by regions and keeps every piece inside its region.
TEST_F(RahmenschnittTest, BogenWirdZuPolygonen)
{
    tbogendaten &b = eintrag<tbogendaten>(2);
    b.mittex = 15, b.mittey = 15, b.radiusx = b.radiusy = 6, b.startwinkel = 0, b.endwinkel = 360;
    b.linienstil = 1;
    ausschneiden();
    ASSERT_EQ(speicher.objektanzahl, 6); // four regions and the frame
    const int32_t innen = speicher.objektanzahl;
    EXPECT_EQ(ausgewaehlt(), (std::vector<int32_t>{innen}));
    for (int32_t i = 2; i <= innen; ++i)
        EXPECT_EQ(speicher.objekttyp[i], 3);
    EXPECT_TRUE(innerhalb(2, 10, 20, 20, 1e20)); // below the frame
    EXPECT_TRUE(innerhalb(innen, 10, 10, 20, 20));
    const Tpolygondaten *k = recordlesen<Tpolygondaten>(innen);
    EXPECT_GT(k->punktzahl, 8);
    // An open arc's piece is open.
    EXPECT_FALSE(k->xwerte[0] == k->xwerte[k->punktzahl - 1u] && k->ywerte[0] == k->ywerte[k->punktzahl - 1u]);
    undoausfuehren();
    EXPECT_TRUE(eintraglebt(1));
    for (int32_t i = 2; i <= innen; ++i)
        EXPECT_FALSE(eintraglebt(i));
}

// Splines and Bézier curves are flattened before clipping.
TEST_F(RahmenschnittTest, KurvenWerdenGeglaettet)
{
    vieleck(5, {{0, 15}, {15, 5}, {25, 25}, {40, 15}}).linienstil = 1;
    Tbezierdaten &z = eintrag<Tbezierdaten>(4);
    z.x1 = 0, z.y1 = 12, z.x2 = 10, z.y2 = 18, z.x3 = 20, z.y3 = 12, z.x4 = 40, z.y4 = 18;
    kopieren();
    ASSERT_EQ(speicher.objektanzahl, 4);
    for (int32_t i = 3; i <= 4; ++i) {
        EXPECT_EQ(speicher.objekttyp[i], 3);
        EXPECT_TRUE(innerhalb(i, 10, 10, 20, 20));
        EXPECT_GT(recordlesen<Tpolygondaten>(i)->punktzahl, 4);
    }
    EXPECT_EQ(kurvenmaler.kurvefein, 0);
    EXPECT_EQ(global.kurvennurberechnen, 0);
}

// Whole objects go by their selection, not their place: a selected text or
// comment is copied as a text, a selected picture outside the frame too; an
// unselected text, wall lines and group brackets are left alone.
TEST_F(RahmenschnittTest, GanzeObjekteNachAuswahl)
{
    eintrag<Tfliestextdaten>(18).zeilen[1] = QStringLiteral("Notiz");
    speicher.objektmarkiert[1] = 1;
    eintrag<tbilddaten>(16).x1 = 500;
    speicher.objektmarkiert[2] = 1;
    eintrag<Tfliestextdaten>(17).x = 15;
    gruppenanfang(QStringLiteral("G"));
    eintrag<tliniendaten>(11).x2 = 30;
    gruppenende();
    speicher.objektmarkiert[5] = 1;
    kopieren();
    ASSERT_EQ(speicher.objektanzahl, 8);
    EXPECT_EQ(speicher.objekttyp[7], 17);
    EXPECT_EQ(recordlesen<Tfliestextdaten>(7)->zeilen[1], QStringLiteral("Notiz"));
    EXPECT_EQ(speicher.objekttyp[8], 16);
    EXPECT_EQ(recordlesen<tbilddaten>(8)->x1, 500);
    EXPECT_EQ(ausgewaehlt(), (std::vector<int32_t>{7, 8}));

    SetUp();
    eintrag<tbilddaten>(16).x1 = 500;
    speicher.objektmarkiert[1] = 1;
    ausschneiden();
    ASSERT_EQ(speicher.objektanzahl, 2);
    EXPECT_FALSE(eintraglebt(1));
    EXPECT_EQ(speicher.objekttyp[2], 16);
    EXPECT_EQ(ausgewaehlt(), (std::vector<int32_t>{2}));
}

// A frame no selectable object reaches: the copy makes nothing but still
// deselects and clears every marker; the cut changes nothing.
TEST_F(RahmenschnittTest, RahmenOhneTreffer)
{
    linie(1, 30, 30, 40, 40);
    linie(1, 50, 30, 60, 40);
    alleauswaehlen();
    speicher.objektmarke[1] = speicher.objektmarke[2] = 1;
    kopieren();
    EXPECT_EQ(speicher.objektanzahl, 2);
    EXPECT_TRUE(ausgewaehlt().empty());
    EXPECT_EQ(speicher.objektmarke[1], 0);
    EXPECT_EQ(speicher.objektmarke[2], 0);

    SetUp();
    linie(1, 30, 30, 40, 40);
    ausschneiden();
    EXPECT_EQ(speicher.objektanzahl, 1);
    EXPECT_TRUE(eintraglebt(1));
}

} // namespace
