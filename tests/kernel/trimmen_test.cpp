// Trimming lines at lines, circles and curves and circles and arcs at circles
// and lines: which piece survives the pick, extension to a distant crossing,
// picks slightly off nearly axis-parallel lines, crossings at the origin, the
// parallel-lines message, the new angles of cut circles and arcs (rotated
// ones and ellipses included), one undo step per trim (with stand-in and with
// the installed intersection finders) and the place of the undo copies in
// the drawing order.
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <ostream>
#include <vector>

#include "kernel/speicher/entfernen.h"
#include "kernel/speicher/geometriezugriff.h"
#include "kernel/speicher/global.h"
#include "kernel/speicher/objekterzeugung.h"
#include "kernel/speicher/objektspeicher.h"
#include "kernel/speicher/meldewege.h"
#include "kernel/speicher/systemtexte.h"
#include "kernel/konstruktion/trimmen.h"
#include "kernel/speicher/undo.h"
#include "layers/ansichten.h"
#include "platform/meldung.h"
#include "platform/zustandsanmeldung.h"
#include "gemeinsam/zeichnungsbau.h"
#include "gemeinsam/zustandstest.h"

namespace trimmen_test {
namespace {

// Point of the circle around c with radius r at an angle in degrees
// (counter-clockwise on the screen, y growing downward).
Punkt aufkreis(Punkt c, double r, double winkel)
{
    // The sine is subtracted because y grows downward: 60 degrees at radius 10 around the origin
    // gives (5, -8.66), a point above the centre.
    const double a = winkel * M_PI / 180.0;
    return {c.x + r * std::cos(a), c.y - r * std::sin(a)};
}

// One live entry of the drawing with its geometry.
struct Eintrag
{
    uint8_t typ = 0;
    std::vector<double> werte;
    // Compares type, number, order and values exactly, with no tolerance. An undo that brought
    // back a coordinate with even a tiny rounding difference would therefore fail.
    bool operator==(const Eintrag &) const = default;
};

// GoogleTest finds this printer through argument-dependent lookup, so it has to stay in the
// namespace of Eintrag. Without it a failed comparison would not show the geometry in readable
// form.
void PrintTo(const Eintrag &e, std::ostream *os)
{
    *os << "typ " << int(e.typ) << " (";
    for (double w : e.werte)
        *os << w << " ";
    *os << ")";
}

// The live drawing in drawing order.
std::vector<Eintrag> lebendezeichnung()
{
    // Positions run from 1 to objektanzahl. The result holds copies of the geometry, so a list
    // taken before a trim stays unchanged while the trim edits the store.
    std::vector<Eintrag> ergebnis;
    for (int32_t p = 1; p <= speicher.objektanzahl; ++p) {
        // Skips the dead copies a snapshot leaves between the live entries; with them in the list,
        // the drawing before a trim and after its undo could not be compared entry by entry.
        if (!eintraglebt(p))
            continue;
        // Only types 1 to 4 get values below. Another type would appear with an empty list and be
        // compared by its type alone.
        Eintrag e{objekttyplesen(p), {}};
        if (e.typ == 1) {
            double x1, y1, x2, y2;
            linienpunktelesen(p, x1, y1, x2, y2);
            e.werte = {x1, y1, x2, y2};
        } else if (e.typ == 2) {
            double mx, my, rx, ry;
            float s, en, d;
            bogenlesen(p, mx, my, rx, ry, s, en, d);
            e.werte = {mx, my, rx, ry, s, en, d};
        } else if (e.typ == 3) {
            uint16_t n = 0;
            // The points arrive in shared arrays that start at index 1, so they are copied out
            // before the next entry is read.
            polygonpunktelesen(p, n);
            for (int32_t i = 1; i <= n; ++i)
                e.werte.insert(e.werte.end(), {speicher.punktex[i], speicher.punktey[i]});
        } else if (e.typ == 4) {
            double x[8];
            bezierpunktelesen(p, x[0], x[1], x[2], x[3], x[4], x[5], x[6], x[7]);
            e.werte.assign(x, x + 8);
        }
        ergebnis.push_back(e);
    }
    return ergebnis;
}

// Start, end and third angle of an arc.
struct Winkel
{
    float start, ende, dreh;
};

// Compared character for character with the recorded message, so a change of the wording has to be
// made here as well.
const QString parallelmeldung =
    QStringLiteral("Die gewählte Funktion kann bei parallel verlaufenden Linien nicht angewendet werden.");

// Joins the state fixture with the drawing builders, so tests can call linie(), kreis() and
// bogen() directly. picken() is public because the free helper linievorzweitem() calls it too.
class TrimmenTest : public Zustandstest, public Zeichnungsbau
{
protected:
    void SetUp() override
    {
        Zustandstest::SetUp();
        // The kernel is initialised before the settings below, so that they are what the trims
        // find. A test that needs other values, such as another tool number, sets them after this.
        systemkerninitialisieren();
        LoadSystemTexts();
        global.zoomfaktor = 1.0;
        global.aktiverplanteil = 1;
        global.aktivefolie = 1;
        global.linienstil = 1;
        global.undotiefe = 50;
        global.funktion = 101;
        // The drawing is made in one undo step, so every object is alive.
        undoschrittanlegen();
    }

public:
    // Only fills the global values the trim routines read; nothing is trimmed until a routine is
    // called. Positions are not checked here, which the test of refused entries uses to pass 0, -3
    // and 99. The second pick matters only when both objects are to be cut.
    static void picken(int32_t erstes, Punkt k1, int32_t zweites, Punkt k2 = {0, 0})
    {
        global.gewaehltesobjekt = erstes;
        global.zweitesobjekt = zweites;
        global.klickpunkt1x = k1.x, global.klickpunkt1y = k1.y;
        global.klickpunkt2x = k2.x, global.klickpunkt2y = k2.y;
    }

protected:
    // Returns the ends in stored order. The order carries meaning: {10, 0, 4, 0} says that the
    // start was moved to 10, not that the end was.
    static std::vector<double> punkte(int32_t p)
    {
        double x1, y1, x2, y2;
        linienpunktelesen(p, x1, y1, x2, y2);
        return {x1, y1, x2, y2};
    }
    static Winkel winkel(int32_t p)
    {
        // Centre and radii are read only because bogenlesen() delivers them along with the angles.
        double mx, my, rx, ry;
        Winkel w{};
        bogenlesen(p, mx, my, rx, ry, w.start, w.ende, w.dreh);
        return w;
    }
};

void punkteerwarten(const std::vector<double> &ist, const std::vector<double> &soll, double toleranz = 1e-9)
{
    // Guards the indexing in the loop. A failed ASSERT leaves only this helper, not the calling
    // test, which goes on with its next statement.
    ASSERT_EQ(ist.size(), soll.size());
    for (std::size_t i = 0; i < ist.size(); ++i)
        EXPECT_NEAR(ist[i], soll[i], toleranz) << "value " << i;
}

// The intersections a finder of the snap engine hands over.
struct Schnitte
{
    // The count decides how many of the two points are valid. With a count of 1 the second point
    // is mere filling, often (0, 0), which can also be a real crossing.
    int32_t anzahl = 0;
    Punkt s1{0, 0};
    Punkt s2{0, 0};
};

// A stand-in finder that delivers the given intersections and records its calls.
struct Finderattrappe
{
    Schnitte schnitte;
    std::vector<std::pair<int32_t, int32_t>> aufrufe;
    std::vector<uint16_t> funktionen;
    // The lambda keeps a pointer to this object, so the object must neither move nor end while a
    // trim can still call the finder. schnitte is read at the time of the call, so it may be
    // filled after the finder has been installed.
    std::function<void(int32_t, int32_t)> finder()
    {
        return [this](int32_t a, int32_t b) {
            aufrufe.emplace_back(a, b);
            // Keeps the tool number in force during the call, because a trim may switch it for the
            // finder and put it back afterwards.
            funktionen.push_back(global.funktion);
            // A finder has no return value: its result is the count and the two points left in the
            // global state, where the trim picks them up.
            global.schnittanzahl = schnitte.anzahl;
            global.schnittpunkt1x = schnitte.s1.x, global.schnittpunkt1y = schnitte.s1.y;
            global.schnittpunkt2x = schnitte.s2.x, global.schnittpunkt2y = schnitte.s2.y;
            // The arc finder sweeps with the arc angles.
            global.startwinkel = 11.0f;
            // 11 and 22 differ from the 1 and 2 that the line-at-circle test sets beforehand. If
            // the trim did not restore the angles, that test would see these values.
            global.endwinkel = 22.0f;
        };
    }
};

// --- Line at line: the keep rule ----------------------------------------------------

struct Linienfall
{
    // Becomes the last part of the test name, so it must be unique within its table and consist of
    // letters, digits and underscores.
    const char *name;
    Punkt a1, a2; // the line to trim
    Punkt b1, b2; // the cutting line
    Punkt klick;
    // Start and end of the trimmed line in stored order, so a row also fixes which end was moved.
    std::vector<double> erwartet;
};

void PrintTo(const Linienfall &f, std::ostream *os) { *os << f.name; }

class LinienTrimmenTabelle : public TrimmenTest, public ::testing::WithParamInterface<Linienfall>
{
};

// Draws both lines, trims the first at the second and checks that exactly the first has changed,
// without a message.
TEST_P(LinienTrimmenTabelle, BehaeltDasGeklickteStueck)
{
    const Linienfall &f = GetParam();
    const int32_t a = linie(f.a1, f.a2);
    const int32_t b = linie(f.b1, f.b2);
    // No second pick is given, because only the first line is to be cut.
    picken(a, f.klick, b);
    // Must exist before the trim so that it can record a message the trim raises.
    Meldungsskript skript;
    linientrimmen();
    EXPECT_TRUE(skript.meldungen().empty());
    // Reads the position from the global state and not from a or b, because the snapshot inserts
    // copies. Here b starts at 2 and stands at 3 once the copy of a has taken position 2.
    punkteerwarten(punkte(global.gewaehltesobjekt), f.erwartet);
    // The cutting line stays as it was.
    punkteerwarten(punkte(global.zweitesobjekt), {f.b1.x, f.b1.y, f.b2.x, f.b2.y});
}

INSTANTIATE_TEST_SUITE_P(
    Faelle, LinienTrimmenTabelle,
    ::testing::Values(
        Linienfall{"links_gepickt", {0, 0}, {10, 0}, {5, -5}, {5, 5}, {2, 0}, {0, 0, 5, 0}},
        Linienfall{"rechts_gepickt", {0, 0}, {10, 0}, {5, -5}, {5, 5}, {8, 0}, {5, 0, 10, 0}},
        Linienfall{"verlaengert", {0, 0}, {4, 0}, {10, -5}, {10, 5}, {2, 0}, {0, 0, 10, 0}},
        Linienfall{"am_ende_gepickt", {0, 0}, {4, 0}, {10, -5}, {10, 5}, {0, 0}, {10, 0, 4, 0}},
        Linienfall{"waagerecht_auf_schnittlinie", {0, 0}, {10, 0}, {5, -5}, {5, 5}, {5, 0}, {5, 0, 10, 0}},
        Linienfall{"waagerecht_neben_schnitt", {0, 0}, {10, 0}, {5, -5}, {5, 5}, {5, 0.2}, {5, 0, 10, 0}},
        Linienfall{"senkrecht_auf_schnittlinie", {5, -5}, {5, 5}, {0, 0}, {10, 0}, {5, 0}, {5, 0, 5, 5}},
        Linienfall{"senkrecht_oben", {5, -5}, {5, 5}, {0, 0}, {10, 0}, {5, -3}, {5, -5, 5, 0}},
        Linienfall{"senkrecht_unten", {5, -5}, {5, 5}, {0, 0}, {10, 0}, {5, 3}, {5, 0, 5, 5}},
        Linienfall{"kreuzung_im_ursprung_a", {-10, -10}, {10, 10}, {-10, 10}, {10, -10}, {-5, -5},
                   {-10, -10, 0, 0}},
        Linienfall{"kreuzung_im_ursprung_b", {-10, -10}, {10, 10}, {-10, 10}, {10, -10}, {5, 5},
                   {0, 0, 10, 10}},
        Linienfall{"achsen_durch_ursprung", {-10, 0}, {10, 0}, {0, -10}, {0, 10}, {-4, 0}, {-10, 0, 0, 0}},
        // Picks a little off nearly axis-parallel lines: judged by where they lie along the line,
        // not by the meaningless small offset across it.
        Linienfall{"fast_waagerecht_rechts", {0, 0}, {10, 0.001}, {5, -5}, {5, 5}, {8, 0.0003},
                   {5, 0.0005, 10, 0.001}},
        Linienfall{"fast_senkrecht_unten", {0, 0}, {0.001, 10}, {0, 5}, {10, 5}, {0.0003, 8},
                   {0.0005, 5, 0.001, 10}},
        Linienfall{"schraeg_verlaengert", {0, 0}, {2, 2}, {10, 0}, {0, 10}, {1, 1}, {0, 0, 5, 5}}),
    [](const auto &info) { return std::string(info.param.name); });

TEST_F(TrimmenTest, BeideLinienWerdenGetrimmt)
{
    const int32_t a = linie({0, 0}, {10, 0});
    const int32_t b = linie({5, -5}, {5, 5});
    // Makes the trim cut the second line as well, judged by the second pick. (5, 3) lies between
    // the crossing (5, 0) and the end (5, 5), so the start of that line moves to (5, 0).
    trimmen.beidetrimmen = 1;
    picken(a, {2, 0}, b, {5, 3});
    linientrimmen();
    punkteerwarten(punkte(global.gewaehltesobjekt), {0, 0, 5, 0});
    punkteerwarten(punkte(global.zweitesobjekt), {5, 0, 5, 5});
}

struct Parallelfall
{
    const char *name;
    Punkt a1, a2, b1, b2;
};

void PrintTo(const Parallelfall &f, std::ostream *os) { *os << f.name; }

class ParallelTabelle : public TrimmenTest, public ::testing::WithParamInterface<Parallelfall>
{
};

TEST_P(ParallelTabelle, MeldungUndKeineAenderung)
{
    const Parallelfall &f = GetParam();
    const int32_t a = linie(f.a1, f.a2);
    const int32_t b = linie(f.b1, f.b2);
    picken(a, {1, 0}, b, {1, 0});
    // With both lines up for trimming, the unchanged drawing below shows that neither of them was
    // touched.
    trimmen.beidetrimmen = 1;
    const auto vorher = lebendezeichnung();
    const int8_t schritt = speicher.undoschritt;
    // The total number of entries is noted as well, since a snapshot taken too early would leave
    // extra copies that the live drawing does not show.
    const int32_t gesamt = speicher.eintraggesamt;
    Meldungsskript skript;
    linientrimmen();
    // Has to be an ASSERT: the next lines access the first message, which must exist.
    ASSERT_EQ(skript.meldungen().size(), 1u);
    EXPECT_EQ(skript.meldungen()[0].text, parallelmeldung);
    EXPECT_EQ(skript.meldungen()[0].knoepfe, Knoepfe(KnopfOk));
    EXPECT_EQ(lebendezeichnung(), vorher);
    EXPECT_EQ(speicher.undoschritt, schritt);
    EXPECT_EQ(speicher.eintraggesamt, gesamt);
}

// The oblique pair is y = x and y = x + 5. Two lines on the same straight line count as parallel
// too. The last pair does cross, but so far away that it has to be answered with the same message.
INSTANTIATE_TEST_SUITE_P(
    Faelle, ParallelTabelle,
    ::testing::Values(Parallelfall{"waagerecht", {0, 0}, {10, 0}, {0, 5}, {10, 5}},
                      Parallelfall{"senkrecht", {0, 0}, {0, 10}, {5, 0}, {5, 10}},
                      Parallelfall{"schraeg", {0, 0}, {10, 10}, {0, 5}, {10, 15}},
                      Parallelfall{"auf_einer_geraden", {0, 0}, {10, 0}, {20, 0}, {30, 0}},
                      // Crossing at y = -20,000,000: outside the accepted window.
                      Parallelfall{"schnitt_ausserhalb", {0, 0}, {0, 1}, {-1, -2e7}, {1, -2e7}}),
    [](const auto &info) { return std::string(info.param.name); });

TEST_F(TrimmenTest, MehrfachtrimmenNimmtKeinenSchnappschuss)
{
    const int32_t a = linie({0, 0}, {10, 0});
    const int32_t b = linie({5, -5}, {5, 5});
    // In this mode the line is cut without a snapshot of its own, so neither the undo step nor the
    // number of entries may grow.
    trimmen.mehrfachtrimmen = 1;
    picken(a, {2, 0}, b);
    const int8_t schritt = speicher.undoschritt;
    const int32_t gesamt = speicher.eintraggesamt;
    linientrimmen();
    EXPECT_EQ(speicher.undoschritt, schritt);
    EXPECT_EQ(speicher.eintraggesamt, gesamt);
    // The position a can be used directly here: without a snapshot no copy is inserted and nothing
    // shifts.
    punkteerwarten(punkte(a), {0, 0, 5, 0});
}

// The snapshot puts a dead copy of each trimmed entry right behind it; the
// live drawing keeps its order and the picked positions follow their entries.
TEST_F(TrimmenTest, UndoKopienStehenDirektHinterDenGetrimmtenLinien)
{
    const int32_t a = linie({0, 0}, {10, 0});
    // An uninvolved line between the two trimmed ones shows that the copies go behind their own
    // entries and not to the end of the drawing.
    const int32_t x = linie({50, 50}, {60, 60});
    const int32_t b = linie({5, -5}, {5, 5});
    // The checks below use fixed positions, so the starting order is made certain first.
    ASSERT_EQ(a, 1);
    ASSERT_EQ(x, 2);
    ASSERT_EQ(b, 3);
    picken(a, {2, 0}, b);
    linientrimmen();
    // Three lines and two copies. The cutting line is copied too, although this trim does not
    // change it.
    ASSERT_EQ(speicher.objektanzahl, 5);
    EXPECT_EQ(global.gewaehltesobjekt, 1);
    // The copy of a takes position 2 and pushes x to 3 and b from 3 to 4; the stored pick has to
    // follow.
    EXPECT_EQ(global.zweitesobjekt, 4);
    const std::vector<bool> lebt{eintraglebt(1), eintraglebt(2), eintraglebt(3), eintraglebt(4),
                                 eintraglebt(5)};
    EXPECT_EQ(lebt, (std::vector<bool>{true, false, true, true, false}));
    punkteerwarten(punkte(1), {0, 0, 5, 0});
    // The dead copy holds the line as it was before the trim, which is what an undo needs.
    punkteerwarten(punkte(2), {0, 0, 10, 0});
    punkteerwarten(punkte(3), {50, 50, 60, 60});
    punkteerwarten(punkte(4), {5, -5, 5, 5});
    punkteerwarten(punkte(5), {5, -5, 5, 5});
    // No entry, live or dead, may be left selected by the trim.
    for (int32_t p = 1; p <= 5; ++p)
        EXPECT_EQ(auswahllesen(p), 0) << p;
}

TEST_F(TrimmenTest, ZweitesObjektVorDemErstenFolgtSeinemEintrag)
{
    // The cutting line is drawn first, so its copy also shifts the line that was picked first.
    const int32_t b = linie({5, -5}, {5, 5});
    linie({50, 50}, {60, 60});
    const int32_t a = linie({0, 0}, {10, 0});
    trimmen.beidetrimmen = 1;
    // The crossing is (5, 0). The pick at x = 8 lies beyond it, so a keeps 5 to 10. The pick at y
    // = -2 lies between the start of b at -5 and the crossing, so b keeps -5 to 0.
    picken(a, {8, 0}, b, {5, -2});
    linientrimmen();
    // 1 b, 2 copy of b, 3 the other line, 4 a, 5 copy of a.
    ASSERT_EQ(global.zweitesobjekt, 1);
    ASSERT_EQ(global.gewaehltesobjekt, 4);
    punkteerwarten(punkte(4), {5, 0, 10, 0});
    punkteerwarten(punkte(1), {5, -5, 5, 0});
    // A second trim with the positions left behind works on the same lines.
    global.klickpunkt1x = 9;
    // Both picks still lie on the pieces kept by the first trim, and the lines now meet exactly at
    // their ends. The second trim therefore leaves the geometry as it is and only adds new copies.
    global.klickpunkt2x = 5, global.klickpunkt2y = -4;
    linientrimmen();
    EXPECT_EQ(global.zweitesobjekt, 1);
    // The new copy of b goes in at position 2, so a moves on from 4 to 5.
    EXPECT_EQ(global.gewaehltesobjekt, 5);
    EXPECT_EQ(objekttyplesen(5), 1);
    EXPECT_TRUE(eintraglebt(5));
    punkteerwarten(punkte(global.gewaehltesobjekt), {5, 0, 10, 0});
    punkteerwarten(punkte(global.zweitesobjekt), {5, -5, 5, 0});
    EXPECT_EQ(lebendezeichnung().size(), 3u);
    // The five entries after the first trim plus one more copy of each line make seven; only three
    // of them are alive.
    EXPECT_EQ(speicher.objektanzahl, 7);
}

// --- Line at circle and curve ----------------------------------------------------------

struct Kreisschnittfall
{
    const char *name;
    Punkt a1, a2;
    Schnitte schnitte;
    Punkt klick;
    std::vector<double> erwartet;
};

void PrintTo(const Kreisschnittfall &f, std::ostream *os) { *os << f.name; }

class LinieAnKreisTabelle : public TrimmenTest, public ::testing::WithParamInterface<Kreisschnittfall>
{
};

TEST_P(LinieAnKreisTabelle, BehaeltDasGeklickteStueck)
{
    const Kreisschnittfall &f = GetParam();
    const int32_t a = linie(f.a1, f.a2);
    const int32_t k = kreis({0, 0}, 10);
    // The three members are filled in order: the crossings to deliver, then the two empty records.
    Finderattrappe finder{f.schnitte, {}, {}};
    trimmschnitte.liniebogenschneiden = finder.finder();
    global.startwinkel = 1.0f;
    global.endwinkel = 2.0f;
    picken(a, f.klick, k);
    linieankreistrimmen();
    ASSERT_EQ(finder.aufrufe.size(), 1u);
    // The finder expects the line first and the circle second. The positions are those from before
    // the snapshot, which is why a and k can be compared directly.
    EXPECT_EQ(finder.aufrufe[0], std::make_pair(a, k));
    EXPECT_EQ(global.startwinkel, 1.0f);
    EXPECT_EQ(global.endwinkel, 2.0f);
    punkteerwarten(punkte(global.gewaehltesobjekt), f.erwartet);
}

INSTANTIATE_TEST_SUITE_P(
    Faelle, LinieAnKreisTabelle,
    ::testing::Values(
        Kreisschnittfall{"sehne_behalten", {-20, 0}, {20, 0}, {2, {-10, 0}, {10, 0}}, {3, 0},
                         {-10, 0, 10, 0}},
        Kreisschnittfall{"sehne_auf_schnittpunkt", {-20, 0}, {20, 0}, {2, {-10, 0}, {10, 0}}, {-10, 0},
                         {-10, 0, 10, 0}},
        Kreisschnittfall{"sehne_umgekehrt_geliefert", {-20, 0}, {20, 0}, {2, {10, 0}, {-10, 0}}, {3, 0},
                         {10, 0, -10, 0}},
        Kreisschnittfall{"aussen_rechts", {-20, 0}, {20, 0}, {2, {-10, 0}, {10, 0}}, {15, 0}, {10, 0, 20, 0}},
        Kreisschnittfall{"aussen_links", {-20, 0}, {20, 0}, {2, {-10, 0}, {10, 0}}, {-15, 0},
                         {-20, 0, -10, 0}},
        Kreisschnittfall{"ein_schnitt_verlaengert", {0, 0}, {4, 0}, {1, {10, 0}, {0, 0}}, {2, 0},
                         {0, 0, 10, 0}},
        Kreisschnittfall{"ein_schnitt_im_ursprung", {-8, 0}, {8, 0}, {1, {0, 0}, {0, 0}}, {5, 0},
                         {0, 0, 8, 0}},
        // A pick a little off a nearly horizontal line beyond the circle is not between
        // the intersections, whatever their order.
        Kreisschnittfall{"fast_waagerecht_aussen", {-20, -0.02}, {20, 0.02}, {2, {10, 0.01}, {-10, -0.01}},
                         {15, 0.005}, {10, 0.01, 20, 0.02}}),
    [](const auto &info) { return std::string(info.param.name); });

TEST_F(TrimmenTest, LinieAnKreisOhneSchnittAendertNichts)
{
    const int32_t a = linie({0, 0}, {4, 0});
    // The circle reaches from y = 40 to y = 60, while the line and its extension lie on y = 0.
    const int32_t k = kreis({0, 50}, 10);
    picken(a, {2, 0}, k);
    const auto vorher = lebendezeichnung();
    const int8_t schritt = speicher.undoschritt;
    Meldungsskript skript;
    // The snap engine's finder: the extended line passes the circle.
    linieankreistrimmen();
    Finderattrappe finder{{0, {0, 0}, {0, 0}}, {}, {}};
    // Replaces the installed finder only after the first call, so the same refusal is tested once
    // with the real search and once with a delivered count of 0.
    trimmschnitte.liniebogenschneiden = finder.finder();
    linieankreistrimmen();
    EXPECT_EQ(finder.aufrufe.size(), 1u);
    // One comparison after both calls is enough: a change made by either of them would still be
    // visible.
    EXPECT_EQ(lebendezeichnung(), vorher);
    EXPECT_EQ(speicher.undoschritt, schritt);
    EXPECT_TRUE(skript.meldungen().empty());
}

TEST_F(TrimmenTest, LinieAnKurve)
{
    const int32_t a = linie({0, 0}, {30, 0});
    const int32_t kurve = gestempelt(beziererzeugen(0, 0, 10, -10, 12, 10, 18, 10, 20, -10, 0));
    // The crossings are given and not calculated from the curve, so the test depends only on what
    // the trim makes of them.
    Finderattrappe finder{{2, {11, 0}, {19, 0}}, {}, {}};
    trimmschnitte.liniekurveschneiden = finder.finder();
    // x = 25 lies beyond the second crossing at 19, so the start of the line moves there and 19 to
    // 30 remains.
    picken(a, {25, 0}, kurve);
    linieankurvetrimmen();
    ASSERT_EQ(finder.aufrufe.size(), 1u);
    EXPECT_EQ(finder.aufrufe[0], std::make_pair(a, kurve));
    punkteerwarten(punkte(global.gewaehltesobjekt), {19, 0, 30, 0});
    // Picked between the two crossings: the piece between them stays.
    global.klickpunkt1x = 15;
    // The line now runs from 19 to 30, so the pick at 15 no longer lies on it. Both ends are set
    // to the crossings all the same, which brings back a piece the first trim had removed.
    linieankurvetrimmen();
    punkteerwarten(punkte(global.gewaehltesobjekt), {11, 0, 19, 0});
}

// --- Circles at circles --------------------------------------------------------------

struct Kreisefall
{
    const char *name;
    bool umgekehrt; // intersections delivered bottom first
    Punkt klick1, klick2;
    // Angles in degrees. The end may go beyond 360 so that it stays larger than the start when the
    // kept arc runs through zero.
    Winkel erwartet1, erwartet2;
};

void PrintTo(const Kreisefall &f, std::ostream *os) { *os << f.name; }

class KreiseTrimmenTabelle : public TrimmenTest, public ::testing::WithParamInterface<Kreisefall>
{
};

// Circles of radius 10 around (0, 0) and (10, 0) cross at (5, -8.66) and
// (5, 8.66): seen from the first at 60 and 300 degrees, from the second at
// 120 and 240.
TEST_P(KreiseTrimmenTabelle, BeideKreiseBehaltenDenGeklicktenBogen)
{
    // Cuts both circles in one call and checks the angles each keeps, measured from its own
    // centre.
    const Kreisefall &f = GetParam();
    const int32_t a = kreis({0, 0}, 10);
    const int32_t b = kreis({10, 0}, 10);
    const Punkt oben = aufkreis({0, 0}, 10, 60);
    const Punkt unten = aufkreis({0, 0}, 10, 300);
    // Delivers the same two points in either order; the expected arcs do not depend on it.
    Finderattrappe finder{{2, f.umgekehrt ? unten : oben, f.umgekehrt ? oben : unten}, {}, {}};
    trimmschnitte.boegenschneiden = finder.finder();
    trimmen.kreisebeidetrimmen = 1;
    // An arbitrary value that the trim has to leave behind unchanged, whatever it uses the
    // variable for in between.
    global.achsenwinkel = 12.5f;
    picken(a, f.klick1, b, f.klick2);
    kreisetrimmen();
    ASSERT_EQ(finder.aufrufe.size(), 1u);
    EXPECT_EQ(finder.aufrufe[0], std::make_pair(a, b));
    EXPECT_EQ(global.achsenwinkel, 12.5f);
    const Winkel w1 = winkel(global.gewaehltesobjekt);
    const Winkel w2 = winkel(global.zweitesobjekt);
    // The angles are stored as float and calculated from rounded coordinates, so they are compared
    // with a tolerance.
    EXPECT_NEAR(w1.start, f.erwartet1.start, 1e-3);
    EXPECT_NEAR(w1.ende, f.erwartet1.ende, 1e-3);
    EXPECT_NEAR(w2.start, f.erwartet2.start, 1e-3);
    EXPECT_NEAR(w2.ende, f.erwartet2.ende, 1e-3);
    // Centre and radii stay.
    EXPECT_EQ(lebendezeichnung()[0].werte[0], 0.0);
    // lebendezeichnung() leaves out the copies, so index 0 is still the first circle and index 1
    // the second.
    EXPECT_EQ(lebendezeichnung()[0].werte[2], 10.0);
    EXPECT_EQ(lebendezeichnung()[1].werte[0], 10.0);
}

// Seen from (10, 0), the pick at (20, 0) lies at 0 degrees. The arc through it runs from 240 over
// 360 to 120, written as 240 to 480. Likewise the first circle picked at (10, 0) keeps 300 to 420,
// while a pick at (-10, 0), at 180 degrees, keeps 60 to 300.
INSTANTIATE_TEST_SUITE_P(
    Faelle, KreiseTrimmenTabelle,
    ::testing::Values(
        Kreisefall{"aussen_gepickt", false, {-10, 0}, {20, 0}, {60, 300, 0}, {240, 480, 0}},
        Kreisefall{"innen_gepickt", false, {10, 0}, {0, 0}, {300, 420, 0}, {120, 240, 0}},
        // Delivered the other way round, each circle still keeps the picked part.
        Kreisefall{"umgekehrt_aussen", true, {-10, 0}, {20, 0}, {60, 300, 0}, {240, 480, 0}},
        Kreisefall{"umgekehrt_innen", true, {10, 0}, {0, 0}, {300, 420, 0}, {120, 240, 0}}),
    [](const auto &info) { return std::string(info.param.name); });

TEST_F(TrimmenTest, KreisetrimmenMisstImGedrehtenKreis)
{
    // Equal start and end angles make a closed outline, here turned by 30 degrees.
    const int32_t a = bogen({0, 0}, 10, 10, 0.0f, 0.0f, 30.0f);
    const int32_t b = kreis({10, 0}, 10);
    Finderattrappe finder{{2, aufkreis({0, 0}, 10, 60), aufkreis({0, 0}, 10, 300)}, {}, {}};
    trimmschnitte.boegenschneiden = finder.finder();
    picken(a, {-10, 0}, b);
    kreisetrimmen();
    const Winkel w = winkel(global.gewaehltesobjekt);
    // Stored angles count from the turned axis: the crossings at 60 and 300 degrees become 60 - 30
    // = 30 and 300 - 30 = 270.
    EXPECT_NEAR(w.start, 30, 1e-3);
    EXPECT_NEAR(w.ende, 270, 1e-3);
    EXPECT_EQ(w.dreh, 30.0f);
    // Only the first circle is cut.
    const Winkel w2 = winkel(global.zweitesobjekt);
    // kreisebeidetrimmen is not set here, so the second circle keeps its full turn.
    EXPECT_EQ(w2.start, 0.0f);
    EXPECT_EQ(w2.ende, 360.0f);
}

// A row spoils one condition at a time: the second radius turns the second circle into an ellipse,
// or the number of crossings is not 2.
struct Kreiseverweigert
{
    const char *name;
    double radiusy2;
    int32_t anzahl;
};

void PrintTo(const Kreiseverweigert &f, std::ostream *os) { *os << f.name; }

class KreiseVerweigertTabelle : public TrimmenTest, public ::testing::WithParamInterface<Kreiseverweigert>
{
};

TEST_P(KreiseVerweigertTabelle, AendertNichtsOhneSchnappschuss)
{
    const Kreiseverweigert &f = GetParam();
    const int32_t a = kreis({0, 0}, 10);
    const int32_t b = bogen({10, 0}, 10, f.radiusy2, 0.0f, 0.0f);
    // Both points would be usable, so only the count or the shape of the second object can be the
    // reason for the refusal.
    Finderattrappe finder{{f.anzahl, aufkreis({0, 0}, 10, 60), aufkreis({0, 0}, 10, 300)}, {}, {}};
    trimmschnitte.boegenschneiden = finder.finder();
    picken(a, {-10, 0}, b);
    const auto vorher = lebendezeichnung();
    const int8_t schritt = speicher.undoschritt;
    kreisetrimmen();
    EXPECT_EQ(lebendezeichnung(), vorher);
    // The refusal has to come before the snapshot; otherwise the user would get an undo step that
    // undoes nothing.
    EXPECT_EQ(speicher.undoschritt, schritt);
}

INSTANTIATE_TEST_SUITE_P(Faelle, KreiseVerweigertTabelle,
                         ::testing::Values(Kreiseverweigert{"ellipse", 6, 2},
                                           Kreiseverweigert{"ein_schnitt", 10, 1},
                                           Kreiseverweigert{"drei_schnitte", 10, 3},
                                           Kreiseverweigert{"kein_schnitt", 10, 0}),
                         [](const auto &info) { return std::string(info.param.name); });

// --- Circles, ellipses and arcs at a line -----------------------------------------

struct Bogenanliniefall
{
    const char *name;
    double rx, ry;
    // Equal values for start and end describe a closed circle or ellipse; different ones describe
    // an arc with only that span.
    float start, ende, dreh;
    Schnitte schnitte;
    Punkt klick;
    Winkel erwartet;
};

void PrintTo(const Bogenanliniefall &f, std::ostream *os) { *os << f.name; }

class KreisAnLinieTabelle : public TrimmenTest, public ::testing::WithParamInterface<Bogenanliniefall>
{
};

TEST_P(KreisAnLinieTabelle, NeueWinkel)
{
    const Bogenanliniefall &f = GetParam();
    const int32_t a = bogen({0, 0}, f.rx, f.ry, f.start, f.ende, f.dreh);
    const int32_t l = linie({-100, -100}, {100, 100}); // the finder stands in for the real crossing
    Finderattrappe finder{f.schnitte, {}, {}};
    trimmschnitte.liniebogenschneiden = finder.finder();
    // Differs from 106, so both the switch for the finder and the return to the old tool number
    // can be seen.
    global.funktion = 0;
    global.achsenwinkel = -7.0f;
    // These radii are not those of the trimmed object. If the trim left its working values behind,
    // the checks below would fail.
    global.radiusx = 3.0, global.radiusy = 4.0;
    // The object to cut comes first and the cutting line second, while the finder is called the
    // other way round, line first.
    picken(a, f.klick, l);
    kreisanlinietrimmen();
    ASSERT_EQ(finder.aufrufe.size(), 1u);
    EXPECT_EQ(finder.aufrufe[0], std::make_pair(l, a));
    // The line is intersected with the whole outline (the finder runs as tool 106).
    EXPECT_EQ(finder.funktionen[0], 106);
    EXPECT_EQ(global.funktion, 0);
    EXPECT_EQ(global.achsenwinkel, -7.0f);
    EXPECT_EQ(global.radiusx, 3.0);
    EXPECT_EQ(global.radiusy, 4.0);
    const Winkel w = winkel(global.gewaehltesobjekt);
    EXPECT_NEAR(w.start, f.erwartet.start, 1e-3);
    EXPECT_NEAR(w.ende, f.erwartet.ende, 1e-3);
    // Compared exactly, because the trim changes only start and end and must not touch the
    // rotation.
    EXPECT_EQ(w.dreh, f.erwartet.dreh);
}

// The crossings of the line x = 5 with a circle of radius 10 around the origin: 10 * cos 60 = 5,
// with y = -8.66 for the upper and y = 8.66 for the lower point.
const Punkt k60 = aufkreis({0, 0}, 10, 60);
const Punkt k300 = aufkreis({0, 0}, 10, 300);

// A closed outline gets both angles from the crossings, while in the arc rows at most one end
// moves. On the ellipse the angle is the parameter t of 20 * cos t, so x = 10 gives t = 60. Turned
// by 90 degrees, its long axis points up, so y = -10 gives the same 60 and 300; the pick at (0,
// -20) has t = 0, and the kept part is 300 to 420. The pick (0, 10) in the last row lies at 270
// degrees, outside 0 to 180.
INSTANTIATE_TEST_SUITE_P(
    Faelle, KreisAnLinieTabelle,
    ::testing::Values(
        // Full circle cut by x = 5, intersections at 60 and 300 degrees.
        Bogenanliniefall{"kreis_links_gepickt", 10, 10, 0, 0, 0, {2, k60, k300}, {-10, 0}, {60, 300, 0}},
        Bogenanliniefall{"kreis_rechts_gepickt", 10, 10, 0, 0, 0, {2, k60, k300}, {10, 0}, {300, 420, 0}},
        Bogenanliniefall{"kreis_umgekehrt_geliefert", 10, 10, 0, 0, 0, {2, k300, k60}, {-10, 0},
                         {60, 300, 0}},
        // Ellipse 20 x 10 cut by x = 10: parameter angles 60 and 300, not the geometric 40.9.
        Bogenanliniefall{"ellipse_parameterwinkel", 20, 10, 0, 0, 0,
                         {2, {10, -8.660254037844386}, {10, 8.660254037844386}},
                         {-20, 0}, {60, 300, 0}},
        // The same ellipse turned by 90 degrees, cut by y = -10.
        Bogenanliniefall{"gedrehte_ellipse", 20, 10, 0, 0, 90,
                         {2, {-8.660254037844386, -10}, {8.660254037844386, -10}},
                         {0, -20}, {300, 420, 90}},
        // Arc 0..180 cut by x = 5, picked near 30 degrees: the end moves to 60.
        Bogenanliniefall{"bogen_ende_wandert", 10, 10, 0, 180, 0, {2, k60, k300}, aufkreis({0, 0}, 10, 30),
                         {0, 60, 0}},
        // Arc 0..180 cut by x = -5, picked near 150 degrees: the start moves to 120.
        Bogenanliniefall{"bogen_anfang_wandert", 10, 10, 0, 180, 0,
                         {2, aufkreis({0, 0}, 10, 120), aufkreis({0, 0}, 10, 240)}, aufkreis({0, 0}, 10, 150),
                         {120, 180, 0}},
        // Arc 300..420 through 0, cut by x = 8 (36.87 and 323.13), picked at 10 degrees.
        Bogenanliniefall{"bogen_ueber_null", 10, 10, 300, 420, 0, {2, {8, -6}, {8, 6}},
                         aufkreis({0, 0}, 10, 10),
                         {300, 396.8699f, 0}},
        // Picked outside the arc's span: the arc stays.
        Bogenanliniefall{"ausserhalb_der_spanne", 10, 10, 0, 180, 0, {2, k60, k300}, {0, 10}, {0, 180, 0}}),
    [](const auto &info) { return std::string(info.param.name); });

TEST_F(TrimmenTest, KreisAnLinieBrauchtZweiSchnitte)
{
    const int32_t a = kreis({0, 0}, 10);
    // The line x = 10 only touches the circle, at (10, 0). A single point does not divide a circle
    // into two pieces, so there is nothing to choose from.
    const int32_t l = linie({10, -20}, {10, 20});
    Finderattrappe finder{{1, {10, 0}, {0, 0}}, {}, {}};
    trimmschnitte.liniebogenschneiden = finder.finder();
    picken(a, {-10, 0}, l);
    const auto vorher = lebendezeichnung();
    const int8_t schritt = speicher.undoschritt;
    kreisanlinietrimmen();
    EXPECT_EQ(lebendezeichnung(), vorher);
    // Too few crossings are noticed before the snapshot, so no undo step is used.
    EXPECT_EQ(speicher.undoschritt, schritt);
}

// A pick outside an arc's span changes nothing, yet the snapshot is taken.
TEST_F(TrimmenTest, PickAusserhalbDesBogensNimmtTrotzdemEinenSchritt)
{
    const int32_t a = bogen({0, 0}, 10, 10, 0, 180);
    const int32_t l = linie({5, -20}, {5, 20});
    Finderattrappe finder{{2, k60, k300}, {}, {}};
    trimmschnitte.liniebogenschneiden = finder.finder();
    // (0, 10) lies below the centre at 270 degrees, outside the span 0 to 180.
    picken(a, {0, 10}, l);
    const auto vorher = lebendezeichnung();
    const int8_t schritt = speicher.undoschritt;
    kreisanlinietrimmen();
    EXPECT_EQ(lebendezeichnung(), vorher);
    // Here the crossings are valid and the snapshot comes before the pick is judged, unlike the
    // refusal for a single crossing, which leaves the step alone.
    EXPECT_EQ(speicher.undoschritt, schritt + 1);
}

// --- Entries the trims refuse -----------------------------------------------------

TEST_F(TrimmenTest, UngeeigneteEintraegeAendernNichts)
{
    const int32_t l1 = linie({0, 0}, {10, 0});
    const int32_t l2 = linie({5, -5}, {5, 5});
    const int32_t k = kreis({0, 0}, 10);
    const int32_t tot = linie({0, 3}, {3, 3});
    // Marks the line as dead without running an undo: its creation step lies one beyond the
    // current step.
    erstellschrittsetzen(tot, static_cast<int8_t>(speicher.undoschritt + 1)); // created in an undone step
    Finderattrappe finder{{2, {-10, 0}, {10, 0}}, {}, {}};
    trimmschnitte.liniebogenschneiden = finder.finder();
    trimmschnitte.liniekurveschneiden = finder.finder();
    trimmschnitte.boegenschneiden = finder.finder();
    const auto vorher = lebendezeichnung();
    const int8_t schritt = speicher.undoschritt;
    struct Fall
    {
        int32_t erstes, zweites;
        // A plain function pointer is enough, since the trim routines take no arguments and read
        // their objects and picks from the global state.
        void (*routine)();
    };
    // The cases cover positions outside the drawing (0, -3, 99, 1000), the same entry given twice,
    // a dead entry and entries of a type the routine does not handle. The drawing has four
    // entries, so 99 and 1000 lie beyond its end.
    const Fall faelle[] = {
        {0, l2, linientrimmen},          {l1, 0, linientrimmen},
        {l1, 99, linientrimmen},         {-3, l2, linientrimmen},
        {l1, l1, linientrimmen},         {l1, k, linientrimmen},
        {tot, l2, linientrimmen},        {l1, l2, linieankreistrimmen},
        {k, l1, linieankreistrimmen},    {l1, l2, linieankurvetrimmen},
        {l1, k, linieankurvetrimmen},    {k, k, kreisetrimmen},
        {k, l1, kreisetrimmen},          {l1, k, kreisanlinietrimmen},
        {k, k, kreisanlinietrimmen},     {k, 1000, kreisanlinietrimmen},
    };
    Meldungsskript skript;
    for (const Fall &f : faelle) {
        // With suitable entries these picks would lead to a real trim, so the picks are not what
        // stops the routines.
        picken(f.erstes, {2, 0}, f.zweites, {5, 3});
        f.routine();
    }
    EXPECT_TRUE(finder.aufrufe.empty());
    EXPECT_TRUE(skript.meldungen().empty());
    // Checked once after all cases, because none of them may change anything; a failure here does
    // not say which case caused it.
    EXPECT_EQ(lebendezeichnung(), vorher);
    EXPECT_EQ(speicher.undoschritt, schritt);
}

// --- One undo step per trim --------------------------------------------------------

// A trim with stand-in finders (they hand over what vorbereiten left in the
// result values) or with the installed ones, whose result is then checked too.
struct Undofall
{
    const char *name;
    // Runs inside the test and not when the table is built, because the drawing can only be made
    // after SetUp() has initialised the kernel.
    std::function<void()> vorbereiten; // builds the drawing and picks
    void (*routine)();
    bool echtefinder = false;
    // Left empty when only undo and redo are to be checked; the test then skips the comparison of
    // the geometry.
    std::vector<double> erwartet = {}; // the first live entry afterwards (with the installed finders)
};

void PrintTo(const Undofall &f, std::ostream *os) { *os << f.name; }

class UndoTabelle : public TrimmenTest, public ::testing::WithParamInterface<Undofall>
{
};

TEST_P(UndoTabelle, EinUndoStelltHerEinRedoWiederholt)
{
    const Undofall &f = GetParam();
    // Declared outside the if block because the installed lambdas point to it and are called
    // later, in f.routine().
    Finderattrappe finder;
    if (!f.echtefinder) {
        trimmschnitte.liniebogenschneiden = finder.finder();
        trimmschnitte.liniekurveschneiden = finder.finder();
        trimmschnitte.boegenschneiden = finder.finder();
    }
    f.vorbereiten();
    finder.schnitte = {global.schnittanzahl,
                       {global.schnittpunkt1x, global.schnittpunkt1y},
                       {global.schnittpunkt2x, global.schnittpunkt2y}};
    // Taken after the drawing has been built, so it holds exactly the state a single undo must
    // bring back.
    const auto vorher = lebendezeichnung();
    const int8_t schritt = speicher.undoschritt;
    f.routine();
    const auto nachher = lebendezeichnung();
    // Stops a row whose trim did nothing; undo and redo would otherwise compare equal without
    // having proved anything.
    ASSERT_NE(nachher, vorher);
    // nachher[0] is the first live entry, so rows with an expected result must draw the trimmed
    // object before the cutting one.
    if (!f.erwartet.empty())
        punkteerwarten(nachher[0].werte, f.erwartet, 1e-4);
    // Exactly one step, also when two objects are cut, so that a single undo takes back both.
    EXPECT_EQ(speicher.undoschritt, schritt + 1);
    undoausfuehren();
    EXPECT_EQ(speicher.undoschritt, schritt);
    EXPECT_EQ(lebendezeichnung(), vorher);
    redoausfuehren();
    // Redo has to restore the same stored values, as the comparison allows no rounding difference.
    EXPECT_EQ(lebendezeichnung(), nachher);
}

void schnittevorgeben(int32_t anzahl, Punkt s1, Punkt s2)
{
    global.schnittanzahl = anzahl;
    global.schnittpunkt1x = s1.x, global.schnittpunkt1y = s1.y;
    global.schnittpunkt2x = s2.x, global.schnittpunkt2y = s2.y;
}

void vorbereitenzweilinien(bool beide)
{
    // An uninvolved line ahead of the trimmed ones, so undo and redo also have to leave a
    // neighbour alone. It makes a position 2 and b position 3.
    Zeichnungsbau::linie({100, 100}, {200, 100});
    const int32_t a = Zeichnungsbau::linie({0, 0}, {10, 0});
    const int32_t b = Zeichnungsbau::linie({5, -5}, {5, 5});
    trimmen.beidetrimmen = beide ? 1 : 0;
    global.gewaehltesobjekt = a, global.zweitesobjekt = b;
    global.klickpunkt1x = 2, global.klickpunkt1y = 0;
    // The second pick is set in both variants but counts only when beide is true; it then keeps
    // the part of b from (5, 0) to (5, 5).
    global.klickpunkt2x = 5, global.klickpunkt2y = 3;
}

// The second object is created while the argument is evaluated, before this body runs. It
// therefore stands ahead of the line in the drawing, and its copy shifts the line.
void vorbereitenlinieundzweites(int32_t zweites)
{
    const int32_t a = Zeichnungsbau::linie({-20, 0}, {20, 0});
    Zeichnungsbau::gestempelt(zweites);
    global.gewaehltesobjekt = a, global.zweitesobjekt = zweites;
    // x = 15 lies beyond the crossing at 10, so the line keeps 10 to 20.
    global.klickpunkt1x = 15, global.klickpunkt1y = 0;
    schnittevorgeben(2, {-10, 0}, {10, 0});
}

void vorbereitenkreise()
{
    const int32_t a = Zeichnungsbau::kreis({0, 0}, 10);
    const int32_t b = Zeichnungsbau::kreis({10, 0}, 10);
    trimmen.kreisebeidetrimmen = 1;
    global.gewaehltesobjekt = a, global.zweitesobjekt = b;
    // The picks lie on the outer sides of the two circles, so the first keeps 60 to 300 degrees
    // and the second 240 to 480.
    global.klickpunkt1x = -10, global.klickpunkt1y = 0;
    global.klickpunkt2x = 20, global.klickpunkt2y = 0;
    schnittevorgeben(2, aufkreis({0, 0}, 10, 60), aufkreis({0, 0}, 10, 300));
}

void vorbereitenkreisanlinie()
{
    // The cutting line is drawn first here, so its copy shifts the arc that is trimmed.
    const int32_t l = Zeichnungsbau::linie({5, -20}, {5, 20});
    const int32_t a = Zeichnungsbau::bogen({0, 0}, 10, 10, 0, 180);
    global.gewaehltesobjekt = a, global.zweitesobjekt = l;
    // The pick at 30 degrees lies between the start of the arc and the crossing at 60, so the end
    // moves from 180 to 60.
    const Punkt k = aufkreis({0, 0}, 10, 30);
    global.klickpunkt1x = k.x, global.klickpunkt1y = k.y;
    schnittevorgeben(2, aufkreis({0, 0}, 10, 60), aufkreis({0, 0}, 10, 300));
}

// Plain functions without parameters, so that they can be passed to linievorzweitem() as pointers.
int32_t kreis10() { return Zeichnungsbau::kreis({0, 0}, 10); }
int32_t zickzack() { return Zeichnungsbau::polygon({{0, 0}, {10, -10}, {20, 0}, {30, -10}}); }

// The line from a to b picked at k, then the second object the builder makes.
void linievorzweitem(Punkt a, Punkt b, Punkt k, int32_t (*zweites)())
{
    // The line is created before zweites() is called, so it is the first live entry, the one the
    // expected result is compared with.
    const int32_t l = Zeichnungsbau::linie(a, b);
    TrimmenTest::picken(l, k, zweites());
}

// Rows without the flag take their crossings from the preparation and check only undo and redo.
// Rows with true run the real intersection search and state the resulting geometry as well. The
// chord row expects {10, 0, -10, 0}: the order shows that the installed finder delivers the
// crossing at x = 10 first, and the trim adopts that order.
INSTANTIATE_TEST_SUITE_P(
    Faelle, UndoTabelle,
    ::testing::Values(
        Undofall{"linie_an_linie", [] { vorbereitenzweilinien(false); }, linientrimmen},
        Undofall{"beide_linien", [] { vorbereitenzweilinien(true); }, linientrimmen},
        Undofall{"linie_an_kreis",
                 [] { vorbereitenlinieundzweites(bogenerzeugen(0, 0, 0, 0, 10, 10, 0, 0, 0, 0)); },
                 linieankreistrimmen},
        Undofall{"linie_an_kurve",
                 [] { vorbereitenlinieundzweites(beziererzeugen(0, 0, -10, 5, -5, -20, 5, -20, 10, 5, 0)); },
                 linieankurvetrimmen},
        Undofall{"kreise", vorbereitenkreise, kreisetrimmen},
        Undofall{"kreis_an_linie", vorbereitenkreisanlinie, kreisanlinietrimmen},
        // With the installed finders.
        Undofall{"finder_linie_an_kreis_aussen", [] { linievorzweitem({-20, 0}, {20, 0}, {15, 0}, kreis10); },
                 linieankreistrimmen, true, {10, 0, 20, 0}},
        Undofall{"finder_linie_an_kreis_sehne", [] { linievorzweitem({-20, 0}, {20, 0}, {3, 0}, kreis10); },
                 linieankreistrimmen, true, {10, 0, -10, 0}},
        Undofall{"finder_linie_an_polygon", [] { linievorzweitem({0, -5}, {40, -5}, {30, -5}, zickzack); },
                 linieankurvetrimmen, true, {15, -5, 40, -5}},
        // The circles cross at 60 and 300 degrees of the first; picked at 180 it keeps 60..300.
        Undofall{"finder_kreise",
                 [] {
                     // Drawn before the second circle so that it is the first live entry, whose
                     // values are checked.
                     const int32_t a = Zeichnungsbau::kreis({0, 0}, 10);
                     TrimmenTest::picken(a, {-10, 0}, Zeichnungsbau::kreis({10, 0}, 10));
                 },
                 kreisetrimmen, true, {0, 0, 10, 10, 60, 300, 0}},
        Undofall{"finder_kreis_an_linie",
                 [] {
                     // The circle comes first for the same reason. The line x = 5 cuts it at 60
                     // and 300 degrees, and the pick at 180 keeps the arc between them.
                     const int32_t k = Zeichnungsbau::kreis({0, 0}, 10);
                     TrimmenTest::picken(k, {-10, 0}, Zeichnungsbau::linie({5, -20}, {5, 20}));
                 },
                 kreisanlinietrimmen, true, {0, 0, 10, 10, 60, 300, 0}}),
    [](const auto &info) { return std::string(info.param.name); });

} // namespace

} // namespace trimmen_test
