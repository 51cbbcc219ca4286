// The wall intersection engine: the outline it derives from the side lines
// of walls in golden cases (a free wall, L, T, cross, an acute corner, a wall
// lying on another, a chain with its closing wall), the area polygons it
// rewrites, a second run that changes nothing, the bound of the
// coordinates, the time limit of the crossing and overlap passes, a failure
// that leaves no working line and gives the selection back, and the
// recalculation of the flagged layers.
#include <gtest/gtest.h>

#include <QString>
#include <cmath>
#include <stdexcept>
#include <string>
#include <vector>

#include "building/wandverschneidung.h"
#include "kernel/auswahl/auswahl.h"
#include "kernel/konstruktion/wandliniensuche.h"
#include "kernel/speicher/attributzugriff.h"
#include "kernel/speicher/global.h"
#include "kernel/speicher/objektspeicher.h"
#include "kernel/speicher/undo.h"
#include "platform/meldung.h"
#include "platform/uhr.h"
#include "wandbau.h"

namespace wandverschneidung_test {
namespace {

struct W
{
    Punkt a, b;
};

class Wandverschneidung : public Wandtest
{
protected:
    // The area polygons of the walls in drawing order.
    static std::vector<std::vector<Punkt>> polygone()
    {
        std::vector<std::vector<Punkt>> p;
        for (int32_t i = 1; i <= speicher.objektanzahl; ++i)
            if (speicher.objekttyp[i] == 3 && eintraglebt(i))
                p.push_back(polygonpunkte(i));
        return p;
    }
    static int zaehlen(uint8_t typ)
    {
        int n = 0;
        for (int32_t i = 1; i <= speicher.objektanzahl; ++i)
            n += speicher.objekttyp[i] == typ && eintraglebt(i);
        return n;
    }
    static int arbeitslinien()
    {
        int n = 0;
        for (int32_t i = 1; i <= speicher.eintraggesamt; ++i)
            n += speicher.objekttyp[i] == 12 && linienstillesen(i) >= wandarbeitsstil;
        return n;
    }
};

} // namespace

// Axis-parallel walls 10 thick: every joint point is exact.
TEST_F(Wandverschneidung, GoldeneUmrisse)
{
    struct Fall
    {
        const char *name;
        std::vector<W> waende;
        std::vector<Strecke> umriss;
    };
    const Fall faelle[] = {
        {"freie Wand: Seiten und zwei Endlinien",
         {{{1000, 1000}, {1100, 1000}}},
         {{{1000, 995}, {1000, 1005}}, {{1000, 995}, {1100, 995}}, {{1000, 1005}, {1100, 1005}},
          {{1100, 995}, {1100, 1005}}}},
        {"L: Gehrung außen und innen, die Stoßlinien sind fort",
         {{{1000, 1000}, {1100, 1000}}, {{1100, 1000}, {1100, 1100}}},
         {{{1000, 995}, {1000, 1005}}, {{1000, 995}, {1105, 995}}, {{1000, 1005}, {1095, 1005}},
          {{1095, 1005}, {1095, 1100}}, {{1095, 1100}, {1105, 1100}}, {{1105, 995}, {1105, 1100}}}},
        {"T: die Wand endet an der nahen Seite, die Seite ist dort offen",
         {{{1000, 1000}, {1200, 1000}}, {{1100, 1000}, {1100, 1100}}},
         {{{1000, 995}, {1000, 1005}}, {{1000, 995}, {1200, 995}}, {{1000, 1005}, {1095, 1005}},
          {{1095, 1005}, {1095, 1100}}, {{1095, 1100}, {1105, 1100}}, {{1105, 1005}, {1105, 1100}},
          {{1105, 1005}, {1200, 1005}}, {{1200, 995}, {1200, 1005}}}},
        {"Kreuz: jede Seite verliert das Stück in der anderen Wand",
         {{{1000, 1000}, {1200, 1000}}, {{1100, 900}, {1100, 1100}}},
         {{{1000, 995}, {1000, 1005}}, {{1000, 995}, {1095, 995}}, {{1000, 1005}, {1095, 1005}},
          {{1095, 900}, {1095, 995}}, {{1095, 900}, {1105, 900}}, {{1095, 1005}, {1095, 1100}},
          {{1095, 1100}, {1105, 1100}}, {{1105, 900}, {1105, 995}}, {{1105, 995}, {1200, 995}},
          {{1105, 1005}, {1105, 1100}}, {{1105, 1005}, {1200, 1005}}, {{1200, 995}, {1200, 1005}}}},
        {"Wand auf einer längeren: deren Seiten geben das Stück her",
         {{{1000, 1000}, {1200, 1000}}, {{1050, 1000}, {1150, 1000}}},
         {{{1000, 995}, {1000, 1005}}, {{1000, 995}, {1050, 995}}, {{1000, 1005}, {1050, 1005}},
          {{1050, 995}, {1050, 1005}}, {{1050, 995}, {1150, 995}}, {{1050, 1005}, {1150, 1005}},
          {{1150, 995}, {1150, 1005}}, {{1150, 995}, {1200, 995}}, {{1150, 1005}, {1200, 1005}},
          {{1200, 995}, {1200, 1005}}}},
        {"Raum aus vier Wänden: zwei saubere Rechtecke",
         {{{1000, 1000}, {1100, 1000}}, {{1100, 1000}, {1100, 1100}}, {{1100, 1100}, {1000, 1100}},
          {{1000, 1100}, {1000, 1000}}},
         {{{995, 995}, {995, 1105}}, {{995, 995}, {1105, 995}}, {{995, 1105}, {1105, 1105}},
          {{1005, 1005}, {1005, 1095}}, {{1005, 1005}, {1095, 1005}}, {{1005, 1095}, {1095, 1095}},
          {{1095, 1005}, {1095, 1095}}, {{1105, 995}, {1105, 1105}}}},
    };
    for (const Fall &fall : faelle) {
        SCOPED_TRACE(fall.name);
        SetUp();
        for (const W &w : fall.waende)
            wand(w.a, w.b, 10);
        waendeverschneiden(1);
        EXPECT_EQ(kantenmenge(), fall.umriss);
        EXPECT_EQ(arbeitslinien(), 0);
        EXPECT_EQ(zaehlen(11), 3 * int(fall.waende.size()));
        TearDown();
    }
}

// The area polygon takes seven points: the joined ends and the midpoints of
// the end lines.
TEST_F(Wandverschneidung, PolygonFolgtDenStoessen)
{
    wand({1000, 1000}, {1100, 1000}, 10);
    wand({1100, 1000}, {1100, 1100}, 10);
    waendeverschneiden(1);
    const std::vector<std::vector<Punkt>> p = polygone();
    ASSERT_EQ(p.size(), 2u);
    EXPECT_EQ(p[0], (std::vector<Punkt>{{1000, 1005}, {1095, 1005}, {1100, 1000}, {1105, 995}, {1000, 995},
                                        {1000, 1000}, {1000, 1005}}));
    // Going down the screen side A lies left of the axis.
    EXPECT_EQ(p[1], (std::vector<Punkt>{{1095, 1005}, {1095, 1100}, {1100, 1100}, {1105, 1100}, {1105, 995},
                                        {1100, 1000}, {1095, 1005}}));
}

// An acute corner whose mitre points lie far apart is cut 2t behind the
// shorter side's end at right angles; the polygon points at the cut move there.
TEST_F(Wandverschneidung, SpitzeEckeWirdAbgeschnitten)
{
    wand({1000, 1000}, {1100, 1000}, 10);
    wand({1100, 1000}, {1000, 1030}, 10);
    waendeverschneiden(1);
    const std::vector<Strecke> soll = {
        {{998.56326015143054, 1025.2108687001155}, {1001.4367398485695, 1034.7891312998845}},
        {{998.56326015143054, 1025.2108687001155}, {1065.9328224851495, 1005}},
        {{1000, 995}, {1000, 1005}},
        {{1000, 995}, {1084.6793969988894, 995}},
        {{1000, 1005}, {1065.9328224851495, 1005}},
        {{1001.4367398485695, 1034.7891312998845}, {1086.7622637778807, 1009.1914741210921}},
        {{1084.6793969988894, 995}, {1085.7208303642071, 1002.0957368958109}},
        {{1085.7208303642069, 1002.0957368958109}, {1086.7622637778807, 1009.1914741210921}},
    };
    const std::vector<Strecke> ist = kantenmenge();
    ASSERT_EQ(ist.size(), soll.size());
    for (std::size_t i = 0; i < ist.size(); ++i)
        for (auto [x, y] : {std::pair{ist[i].a.x, soll[i].a.x}, std::pair{ist[i].a.y, soll[i].a.y},
                            std::pair{ist[i].b.x, soll[i].b.x}, std::pair{ist[i].b.y, soll[i].b.y}})
            EXPECT_NEAR(x, y, 1e-9) << i;
    // The cut's middle is point 3 of the first wall and point 6 of the second.
    const std::vector<std::vector<Punkt>> p = polygone();
    ASSERT_EQ(p.size(), 2u);
    EXPECT_NEAR(p[0][2].x, 1085.7208303642071, 1e-9);
    EXPECT_NEAR(p[0][2].y, 1002.0957368958109, 1e-9);
    EXPECT_NEAR(p[1][5].x, 1085.7208303642069, 1e-9);
    EXPECT_NEAR(p[1][5].y, 1002.0957368958109, 1e-9);
}

// A chain of three walls and its closing wall (no polygon, its fourth member
// is the inner group end) give the clean room; the closing wall's outlines
// lie inside its own group, and the group structure is whole.
TEST_F(Wandverschneidung, SchlusswandEinesWandzugs)
{
    wand({1000, 1000}, {1100, 1000}, 10);
    wand({1100, 1000}, {1100, 1100}, 10);
    wand({1100, 1100}, {1000, 1100}, 10);
    const int32_t schluss = schlusswand({1000, 1100}, {1000, 1000}, 10);
    const std::vector<Punkt> vorher = polygone()[2];
    waendeverschneiden(1);
    EXPECT_EQ(kantenmenge(), (std::vector<Strecke>{
                                 {{995, 995}, {995, 1105}}, {{995, 995}, {1105, 995}}, {{995, 1105}, {1105, 1105}},
                                 {{1005, 1005}, {1005, 1095}}, {{1005, 1005}, {1095, 1005}},
                                 {{1005, 1095}, {1095, 1095}}, {{1095, 1005}, {1095, 1095}},
                                 {{1105, 995}, {1105, 1105}}}));
    // Behind the closing wall's group start: "Mauerlinien", three side
    // lines, its two outline sides, the inner and the outer group end.
    int32_t g = 0;
    for (int32_t i = 1; i <= speicher.objektanzahl; ++i) {
        QString name;
        if (speicher.objekttyp[i] == 8 && (gruppennamelesen(i, name), name == QLatin1String("Mauer")))
            g = i;
    }
    ASSERT_GT(g, 0);
    EXPECT_EQ(g, speicher.objektanzahl - 8);
    const uint8_t soll[] = {8, 8, 11, 11, 11, 12, 12, 9, 9};
    for (int k = 0; k < 9; ++k)
        EXPECT_EQ(speicher.objekttyp[g + k], soll[k]) << k;
    EXPECT_EQ(polygone().size(), 3u);
    EXPECT_NE(polygone()[2], vorher); // the third wall's polygon is joined to the closing wall
    (void)schluss;
}

// A wall meeting a chain's closing wall joins it like any wall: its end is
// cut to the closing wall's outer face, which opens there.
TEST_F(Wandverschneidung, WandAnDerSchlusswand)
{
    wand({1000, 1000}, {1100, 1000}, 10);
    wand({1100, 1000}, {1100, 1100}, 10);
    wand({1100, 1100}, {1000, 1100}, 10);
    schlusswand({1000, 1100}, {1000, 1000}, 10);
    wand({1000, 1050}, {900, 1050}, 10);
    waendeverschneiden(1);
    EXPECT_EQ(kantenmenge(), (std::vector<Strecke>{
                                 {{900, 1045}, {900, 1055}}, {{900, 1045}, {995, 1045}}, {{900, 1055}, {995, 1055}},
                                 {{995, 995}, {995, 1045}}, {{995, 995}, {1105, 995}}, {{995, 1055}, {995, 1105}},
                                 {{995, 1105}, {1105, 1105}}, {{1005, 1005}, {1005, 1095}},
                                 {{1005, 1005}, {1095, 1005}}, {{1005, 1095}, {1095, 1095}},
                                 {{1095, 1005}, {1095, 1095}}, {{1105, 995}, {1105, 1105}}}));
    EXPECT_EQ(arbeitslinien(), 0);
}

// A second run finds the store as the first left it.
TEST_F(Wandverschneidung, ZweiterLaufAendertNichts)
{
    wand({1000, 1000}, {1200, 1000}, 10);
    wand({1100, 900}, {1100, 1100}, 10);
    wand({1200, 1000}, {1200, 1200}, 10);
    wand({1150, 1200}, {1250, 1200}, 8);
    waendeverschneiden(1);
    const std::vector<std::string> erst = zeichnung();
    const int32_t anzahl = speicher.objektanzahl;
    waendeverschneiden(1);
    EXPECT_EQ(zeichnung(), erst);
    EXPECT_EQ(speicher.objektanzahl, anzahl);
}

// The new outline lines take their wall's side A stamps and attributes.
TEST_F(Wandverschneidung, KantenTragenDieStempelUndAttributeDerSeiteA)
{
    global.farbe = 0x00FF00;
    global.stift = 7;
    global.linienstil = 2;
    wand({1000, 1000}, {1100, 1000}, 10, 0, 1);
    global.farbe = 0x0000FF;
    undoschrittanlegen();
    wand({1100, 1000}, {1100, 1100}, 10, 0, speicher.undoschritt);
    global.farbe = 0x123456;
    waendeverschneiden(1);
    for (int32_t i = 1; i <= speicher.objektanzahl; ++i) {
        if (speicher.objekttyp[i] != 12)
            continue;
        const tliniendaten *l = recordansehen<tliniendaten>(i);
        const bool zweite = l->x1 >= 1095 && l->x2 >= 1095 && (l->y1 > 1005 || l->y2 > 1005);
        EXPECT_EQ(l->farbe, zweite ? 0x0000FFu : 0x00FF00u) << i;
        EXPECT_EQ(l->stift, 7) << i;
        EXPECT_EQ(l->linienstil, 2) << i;
        EXPECT_EQ(speicher.objektschritt[i], zweite ? 2 : 1) << i;
    }
    EXPECT_EQ(global.farbe, 0x123456u);
}

// Coordinates beyond ±200000 join nothing and are cut nowhere: such walls
// keep plain ends, and the run ends.
TEST_F(Wandverschneidung, KoordinatenJenseitsDerGrenze)
{
    wand({250000, 1000}, {250100, 1000}, 10);
    wand({250100, 1000}, {250100, 1100}, 10);
    wand({-1e12, 5}, {1e12, 5}, 10);
    waendeverschneiden(1);
    EXPECT_EQ(kanten().size(), 12u);
    EXPECT_EQ(arbeitslinien(), 0);
}

// The crossing and overlap passes stop when 2000 ms have passed: with a
// clock that moves 3 s between two readings each pass examines one line
// only: the crossing pass cuts the first line once, the other three lines
// crossing the other wall stay whole.
TEST_F(Wandverschneidung, ZeitgrenzeBeendetDieSchnittlaeufe)
{
    wand({1000, 1000}, {1200, 1000}, 10);
    wand({1100, 900}, {1100, 1100}, 10);
    Uhrskript uhr;
    uhr.jeablesung(3000);
    waendeverschneiden(1);
    EXPECT_TRUE(wandverschneidung.zeitueberschritten);
    EXPECT_EQ(wandverschneidung.geprueft, 2);
    EXPECT_EQ(kanten().size(), 9u); // four lines per wall, one of them cut
    uhr.jeablesung(0);
    waendeverschneiden(1);
    EXPECT_FALSE(wandverschneidung.zeitueberschritten);
    EXPECT_EQ(kanten().size(), 12u);
}

// A failure in the middle of a run: the message once, no working line left,
// the selection, the attributes and the active layer as before.
TEST_F(Wandverschneidung, FehlerLaesstKeineArbeitslinien)
{
    for (const char *stufe : {"phase1", "phase2a", "phase2b", "schreiben"}) {
        SCOPED_TRACE(stufe);
        SetUp();
        wand({1000, 1000}, {1100, 1000}, 10);
        wand({1100, 1000}, {1100, 1100}, 10);
        global.aktiverplanteil = 3;
        global.aktivefolie = 2;
        global.linienstil = 5;
        auswahlsetzen(2, 1);
        speicher.auswahlvorhanden = 1;
        const std::string stufetext = stufe;
        wandverschneidung.fehlertest = [stufetext](const char *s) {
            if (stufetext == s)
                throw std::runtime_error("Probe");
        };
        Meldungsskript meldungen;
        waendeverschneiden(1);
        ASSERT_EQ(meldungen.meldungen().size(), 1u);
        EXPECT_EQ(meldungen.texte().front(),
                  QStringLiteral("Die Wände auf Ebene 1 konnten nicht komplett verschnitten werden.\n\r\n\r"
                                 "Prüfen Sie die Wandverschniedungen auf dieser Ebene auf Fehler."));
        EXPECT_EQ(arbeitslinien(), 0);
        EXPECT_EQ(speicher.objektmarkiert[2], 1);
        EXPECT_EQ(speicher.auswahlvorhanden, 1);
        EXPECT_EQ(global.aktiverplanteil, 3);
        EXPECT_EQ(global.aktivefolie, 2);
        EXPECT_EQ(global.linienstil, 5);
        EXPECT_EQ(global.wandverschneidungaktiv, 0);
        wandverschneidung.fehlertest = nullptr;
        // The next run rebuilds the outline.
        waendeverschneiden(1);
        EXPECT_EQ(kanten().size(), 6u);
        TearDown();
    }
}

// Walls whose line style is 127 or more keep no outline; live working lines
// of other layers go as well.
TEST_F(Wandverschneidung, ArbeitsstilHatKeinenUmriss)
{
    global.linienstil = wandarbeitsstil;
    wand({1000, 1000}, {1100, 1000}, 10);
    global.linienstil = 1;
    global.aktiverplanteil = 2;
    wand({1000, 2000}, {1100, 2000}, 10);
    waendeverschneiden(1);
    EXPECT_TRUE(kanten(1).empty());
    EXPECT_EQ(kanten(2).size(), 4u);
}

// Only flagged layers holding live side lines are run, in ascending order,
// and every flag is cleared; layer 250 like layer 1.
TEST_F(Wandverschneidung, WaendeBerechnenNurGeflaggteEbenen)
{
    for (uint8_t p : {uint8_t(1), uint8_t(7), uint8_t(250)}) {
        global.aktiverplanteil = p;
        wand({1000, 1000.0 + p}, {1100, 1000.0 + p}, 10);
        wand({1100, 1000.0 + p}, {1100, 1100.0 + p}, 10);
    }
    global.aktiverplanteil = 1;
    for (int p = 1; p <= planteilmaximum; ++p)
        global.wandaenderung[p] = uint8_t(p == 1 || p == 250 || p == 9);
    waendeberechnen();
    EXPECT_EQ(kanten(1).size(), 6u);
    EXPECT_EQ(kanten(7).size(), 8u); // not flagged: the provisional outlines stay
    EXPECT_EQ(kanten(250).size(), 6u);
    for (int p = 1; p <= planteilmaximum; ++p)
        EXPECT_EQ(global.wandaenderung[p], 0) << p;
    EXPECT_EQ(global.aktiverplanteil, 1);
}

} // namespace wandverschneidung_test
