// Selection evaluation and extents: bounds and counts of a selection, groups
// counted once, the bitmap menu, arc sampling, marked objects, the frame-only
// preview decision (with a fake clock the fake preview advances), the
// widening limits, group boxes with dead members and nested groups, the
// combined and current-object extents, and the group box recomputation.
#include <gtest/gtest.h>

#include <QImage>
#include <cmath>
#include <vector>

#include "geometrie/punkt.h"
#include "kernel/auswahl/auswahl.h"
#include "kernel/auswahl/hilfslinieclip.h"
#include "kernel/speicher/attributzugriff.h"
#include "kernel/speicher/bildobjekte.h"
#include "kernel/auswahl/auswahlauswertung.h"
#include "kernel/speicher/geometriezugriff.h"
#include "kernel/speicher/global.h"
#include "kernel/speicher/objekterzeugung.h"
#include "kernel/speicher/objektspeicher.h"
#include "kernel/speicher/meldewege.h"
#include "kernel/speicher/undo.h"
#include "platform/zustandsanmeldung.h"
#include "gemeinsam/zeichnungsbau.h"
#include "gemeinsam/zustandstest.h"

namespace {

int64_t uhrzeit = 0;
int64_t fakeuhr() { return uhrzeit; }

Rechteck auswahlbox() { return {global.auswahlxmin, global.auswahlymin, global.auswahlxmax, global.auswahlymax}; }
Rechteck markierungsbox()
{
    return {global.markierungxmin, global.markierungymin, global.markierungxmax, global.markierungymax};
}

void boxerwarten(const Rechteck &ist, const Rechteck &soll, double toleranz = 1e-9)
{
    EXPECT_NEAR(ist.xmin, soll.xmin, toleranz);
    EXPECT_NEAR(ist.ymin, soll.ymin, toleranz);
    EXPECT_NEAR(ist.xmax, soll.xmax, toleranz);
    EXPECT_NEAR(ist.ymax, soll.ymax, toleranz);
}

// The minimum lies above the maximum, so the first accepted point, say (3, 4), becomes all four
// edges at once. A box still equal to this value has not taken in a point.
const Rechteck leer{1e9, 1e9, -1e9, -1e9};

class AuswahlauswertungTest : public Protokolltest, public Zeichnungsbau
{
protected:
    // The trial preview takes this long on the fake clock; the trial flag seen during it.
    int64_t vorschaudauer = 0;
    // auswahlauswerten has cleared vorschauprobe again by the time it returns, so the hook copies
    // the flag while the preview call is running.
    uint8_t probewaehrendvorschau = 0;

    void SetUp() override
    {
        Protokolltest::SetUp();
        // The fake clock stands still except here, where the recorded preview call adds
        // vorschaudauer. The time passes between the readings before and after the preview, so the
        // measured duration is exactly the one a case asked for.
        protokoll.beiaufruf = [this](const Aufruf &a) {
            if (a.name == "auswahlvorschauzeichnen") {
                probewaehrendvorschau = global.vorschauprobe;
                uhrzeit += vorschaudauer;
            }
        };
        systemkerninitialisieren();
        global.zoomfaktor = 1.0;
        global.aktiverplanteil = 1;
        global.aktivefolie = 1;
        global.linienstil = 1;
        global.zeichenflaechenbreite = 800;
        global.zeichenflaechenhoehe = 600;
        undoschrittanlegen();
        uhrzeit = 0;
        auswahlauswertung.vorschauuhr = &fakeuhr;
    }

    // An entry counts as dead when its creation step is negative, so an undo step above 0 has to
    // be open. The cast to int8_t keeps the sign up to step 128; step 129 would wrap to 127 and
    // read as alive.
    static void toeten(int32_t p) { erstellschrittsetzen(p, int8_t(-speicher.undoschritt)); }
    static int32_t linie(double x1, double y1, double x2, double y2, int16_t stil = 1)
    {
        const int32_t p = Zeichnungsbau::linie({x1, y1}, {x2, y2});
        linienstilsetzen(p, stil);
        return p;
    }
    static int32_t bogen(double cx, double cy, double r, float s, float e)
    {
        return Zeichnungsbau::bogen({cx, cy}, r, r, s, e);
    }
    static int32_t polygon(const std::vector<Punkt> &punkte, int16_t stil)
    {
        const int32_t p = Zeichnungsbau::polygon(punkte);
        linienstilsetzen(p, stil);
        return p;
    }
    static int32_t gruppenanfang()
    {
        EXPECT_NE(neuereintrag<tgruppendaten>(8, false, false), nullptr);
        return gestempelt(speicher.objektanzahl);
    }
    static int32_t gruppenende()
    {
        EXPECT_TRUE(eintrageinfuegen(9, 0, false));
        return gestempelt(speicher.objektanzahl);
    }
    static int32_t bild(double x, double y)
    {
        QImage b(2, 2, QImage::Format_RGB32);
        b.fill(0);
        return gestempelt(bitmaperzeugen(b, x, y, x + 10, y, x, y + 5, 0));
    }
    // Only adds: positions selected earlier stay selected. For a group it sets just the named
    // entry, so the members have to be listed too or taken with allewaehlen.
    static void waehlen(std::initializer_list<int32_t> positionen)
    {
        for (int32_t p : positionen)
            speicher.objektmarkiert[p] = 1;
    }
    static void allewaehlen()
    {
        for (int32_t p = 1; p <= speicher.objektanzahl; ++p)
            speicher.objektmarkiert[p] = 1;
    }
    static Rechteck gruppenbox(int32_t g)
    {
        Rechteck b{};
        gruppendatenlesen(g, b.xmin, b.ymin, b.xmax, b.ymax);
        return b;
    }
};

// --- Widening primitives -------------------------------------------------------

TEST_F(AuswahlauswertungTest, WideningKeepsTheSelectionBoxInsideTenToTheTen)
{
    struct Fall
    {
        double x, y;
        Rechteck auswahl;
        Rechteck markierung;
    };
    // The selection box takes a point whole or not at all: 9.9e9 passes, while 1e10, -1e10 or NaN
    // in one coordinate also keeps the other out. The marking box treats each edge on its own.
    // With (1e10, 4) xmax becomes 1e10 and xmin stays 1e9, since 1e10 is not below it; with NaN
    // both x comparisons are false, yet y still becomes 4.
    const Fall faelle[] = {
        {3, 4, {3, 4, 3, 4}, {3, 4, 3, 4}},
        {1e10, 4, leer, {1e9, 4, 1e10, 4}},
        {9.9e9, 4, {1e9, 4, 9.9e9, 4}, {1e9, 4, 9.9e9, 4}},
        {3, -1e10, leer, {3, -1e10, 3, -1e9}},
        {NAN, 4, leer, {1e9, 4, -1e9, 4}},
    };
    for (const Fall &f : faelle) {
        SCOPED_TRACE(testing::Message() << f.x << ", " << f.y);
        global.auswahlxmin = global.auswahlymin = global.markierungxmin = global.markierungymin = 1e9;
        global.auswahlxmax = global.auswahlymax = global.markierungxmax = global.markierungymax = -1e9;
        grenzenerweitern(f.x, f.y);
        markierunggrenzenerweitern(f.x, f.y);
        boxerwarten(auswahlbox(), f.auswahl);
        boxerwarten(markierungsbox(), f.markierung);
    }
}

// --- Selection evaluation -------------------------------------------------------

TEST_F(AuswahlauswertungTest, SingleLineGivesItsBoundsCountAndCurrentObject)
{
    linie(50, 50, 60, 60);
    const int32_t l = linie(0, 0, 10, 5);
    waehlen({l});
    auswahlauswerten();
    boxerwarten(auswahlbox(), {0, 0, 10, 5});
    EXPECT_EQ(global.auswahlelementanzahl, 1);
    EXPECT_EQ(global.auswahlgruppenanzahl, 0);
    EXPECT_EQ(global.gewaehltesobjekt, l);
    EXPECT_EQ(speicher.auswahlvorhanden, 1);
    EXPECT_EQ(protokoll.anzahl("bereichsfunktionenaktiv"), 1);
    EXPECT_EQ(protokoll.anzahl("bitmapfunktioneninaktiv"), 1);
    EXPECT_EQ(protokoll.anzahl("loeschenkurzbefehlsetzen"), 1);
    EXPECT_EQ(global.kurvennurberechnen, 0);
}

TEST_F(AuswahlauswertungTest, NothingSelectedKeepsResetBoundsAndDisablesOnlyTheBitmapMenu)
{
    linie(0, 0, 10, 5);
    global.gewaehltesobjekt = 1;
    global.rahmenvorschau = 1;
    auswahlauswerten();
    boxerwarten(auswahlbox(), leer);
    boxerwarten(markierungsbox(), leer);
    EXPECT_EQ(speicher.auswahlvorhanden, 0);
    EXPECT_EQ(global.gewaehltesobjekt, 0);
    EXPECT_EQ(protokoll.anzahl("bereichsfunktionenaktiv"), 0);
    EXPECT_EQ(protokoll.anzahl("bitmapfunktioneninaktiv"), 1);
    EXPECT_EQ(protokoll.anzahl("loeschenkurzbefehlsetzen"), 0);
    EXPECT_EQ(protokoll.anzahl("auswahlvorschauzeichnen"), 1);
    EXPECT_EQ(global.rahmenvorschau, 0);
}

TEST_F(AuswahlauswertungTest, SelectedGroupCountsOnceAndNestedGroupsNotAtAll)
{
    const int32_t g = gruppenanfang();
    linie(0, 0, 1, 1);
    gruppenanfang();
    linie(2, 2, 3, 3);
    gruppenende();
    linie(4, 4, 5, 5);
    gruppenende();
    linie(10, 10, 20, 20);
    // All eight entries are selected, but the count is 2: one for the outer group up to its
    // matching end and one for the line behind it. The members still widen the box, and the
    // current object is the group start, not the last entry found.
    allewaehlen();
    auswahlauswerten();
    EXPECT_EQ(global.auswahlelementanzahl, 2);
    EXPECT_EQ(global.auswahlgruppenanzahl, 1);
    EXPECT_EQ(global.gewaehltesobjekt, g);
    boxerwarten(auswahlbox(), {0, 0, 20, 20});
}

TEST_F(AuswahlauswertungTest, BitmapMenuOnlyForASinglePicture)
{
    const int32_t b = bild(100, 200);
    waehlen({b});
    auswahlauswerten();
    EXPECT_EQ(protokoll.anzahl("bitmapfunktionenaktiv"), 1);
    EXPECT_EQ(global.gewaehltesbild, b);
    boxerwarten(auswahlbox(), {100, 200, 110, 205});

    // Rebuilding the store needs the same steps as SetUp, and the log is emptied so that the
    // counts below belong to the second run alone. The picture now sits behind a group start, one
    // position later than b, so a leftover gewaehltesbild would not pass.
    speicher = TObjektspeicher{};
    systemkerninitialisieren();
    undoschrittanlegen();
    protokoll.aufrufe.clear();
    gruppenanfang();
    const int32_t b2 = bild(0, 0);
    gruppenende();
    allewaehlen();
    auswahlauswerten();
    EXPECT_EQ(protokoll.anzahl("bitmapfunktionenaktiv"), 0);
    EXPECT_EQ(protokoll.anzahl("bitmapfunktioneninaktiv"), 1);
    EXPECT_EQ(global.gewaehltesbild, b2);
}

TEST_F(AuswahlauswertungTest, SelectedFullCircleReachesItsRadius)
{
    const int32_t k = bogen(0, 0, 10, 0, 0);
    waehlen({k});
    auswahlauswerten();
    // Exact because sampled points fall on 0, 90, 180 and 270 degrees; a step that missed them
    // would cut the box short. Start 0 and end 0 are taken as a full turn here.
    boxerwarten(auswahlbox(), {-10, -10, 10, 10}, 1e-9);
    EXPECT_EQ(global.flaecheausgewaehlt, 0);
}

TEST_F(AuswahlauswertungTest, MarkedCircleWidensOnlyTheMarkingBoxAndTheFlagStays)
{
    const int32_t k = bogen(100, 100, 10, 0, 0);
    speicher.objektmarke[k] = 1;
    auswahlauswerten();
    boxerwarten(auswahlbox(), leer);
    boxerwarten(markierungsbox(), {90, 90, 110, 110}, 1e-9);
    EXPECT_EQ(global.markierungvorhanden, 1);
    EXPECT_EQ(speicher.auswahlvorhanden, 0);

    // Taking the mark away empties the marking box at the next run, but auswahlauswerten does not
    // set markierungvorhanden back. The flag alone does not tell whether something is marked now.
    speicher.objektmarke[k] = 0;
    auswahlauswerten();
    EXPECT_EQ(global.markierungvorhanden, 1);
    boxerwarten(markierungsbox(), leer);
}

TEST_F(AuswahlauswertungTest, PartlyMarkedMoveModeCountsMarksAsSelectionEvenWhenBusy)
{
    const int32_t l = linie(0, 0, 10, 10);
    speicher.objektmarke[l] = 1;
    global.teilmarkiertverschieben = 1;
    // An active import normally holds the menu calls back. In this mode the range functions are
    // switched on all the same, while the bitmap call stays suppressed. No entry is set in
    // objektmarkiert, so there is no current object.
    global.importaktiv = 1;
    auswahlauswerten();
    EXPECT_EQ(speicher.auswahlvorhanden, 1);
    EXPECT_EQ(protokoll.anzahl("bereichsfunktionenaktiv"), 1);
    EXPECT_EQ(protokoll.anzahl("bitmapfunktioneninaktiv"), 0);
    EXPECT_EQ(global.gewaehltesobjekt, 0);
}

TEST_F(AuswahlauswertungTest, BusyConditionsLeaveTheMenusAlone)
{
    const int32_t l = linie(0, 0, 10, 10);
    // Each switch alone is enough to hold back the three menu calls, but not the delete shortcut.
    // The loop puts a switch back to 0 before the next one, otherwise later rounds would pass
    // because of an earlier switch.
    uint8_t *schalter[] = {&speicher.beschaeftigt, &global.importaktiv, &global.importgruppenende,
                           &global.gruppenrahmenaktiv, &global.ablagezielsuche};
    for (uint8_t *s : schalter) {
        protokoll.aufrufe.clear();
        *s = 1;
        waehlen({l});
        auswahlauswerten();
        EXPECT_EQ(protokoll.anzahl("bereichsfunktionenaktiv") + protokoll.anzahl("bitmapfunktionenaktiv") + protokoll.anzahl("bitmapfunktioneninaktiv"), 0);
        EXPECT_EQ(protokoll.anzahl("loeschenkurzbefehlsetzen"), 1);
        *s = 0;
    }
    protokoll.aufrufe.clear();
    global.rahmenohneauswahl = 1;
    auswahlauswerten();
    EXPECT_EQ(protokoll.anzahl("bereichsfunktionenaktiv"), 0);
    EXPECT_EQ(protokoll.anzahl("bitmapfunktioneninaktiv"), 1);
}

TEST_F(AuswahlauswertungTest, PreviewTrialDecidesFramesBelowFiveThousandSelected)
{
    struct Fall
    {
        int32_t ausgewaehlt;
        int64_t dauer;
        uint8_t gruppenrahmen;
        int vorschauen;
        uint8_t rahmen;
    };
    // Below 5000 selected entries the preview is drawn once and timed: 100 ms is still accepted,
    // 101 ms switches to frames, and a single slow object at 150 ms does so too. From 5000 on
    // frames are chosen without a trial. While a group box is being computed neither happens, and
    // the flags go to 0.
    const Fall faelle[] = {
        {4999, 0, 0, 1, 0},   {4999, 100, 0, 1, 0}, {4999, 101, 0, 1, 1},
        {5000, 0, 0, 0, 1},   {1, 150, 0, 1, 1},    {5000, 0, 1, 0, 0},
    };
    for (int32_t p = 1; p <= 5000; ++p)
        eintrageinfuegen(9, 0, false);
    for (const Fall &f : faelle) {
        SCOPED_TRACE(testing::Message() << f.ausgewaehlt << " selected, " << f.dauer << " ms");
        for (int32_t p = 1; p <= 5000; ++p)
            speicher.objektmarkiert[p] = p <= f.ausgewaehlt ? 1 : 0;
        protokoll.aufrufe.clear();
        vorschaudauer = f.dauer;
        global.gruppenrahmenaktiv = f.gruppenrahmen;
        // 7 is neither of the two possible results, so a flag left unwritten would show.
        global.rahmenvorschau = global.drehrahmenvorschau = global.spiegelrahmenvorschau = 7;
        auswahlauswerten();
        EXPECT_EQ(protokoll.anzahl("auswahlvorschauzeichnen"), f.vorschauen);
        // Without a preview the hook did not run, and probewaehrendvorschau would still hold the
        // value of an earlier case.
        if (f.vorschauen)
            EXPECT_EQ(probewaehrendvorschau, 1);
        EXPECT_EQ(global.vorschauprobe, 0);
        EXPECT_EQ(global.rahmenvorschau, f.rahmen);
        EXPECT_EQ(global.drehrahmenvorschau, f.rahmen);
        EXPECT_EQ(global.spiegelrahmenvorschau, f.rahmen);
    }
}

TEST_F(AuswahlauswertungTest, KindFlagsOfTheSelection)
{
    const auto quadrat = std::vector<Punkt>{{0, 0}, {10, 0}, {10, 10}, {0, 10}};
    struct Fall
    {
        int16_t stil;
        const char *schraffur;
        uint8_t typ;
        uint8_t flaeche, schraffiert, verlauf;
    };
    // Line style -1 marks a filled area, and the hatch name counts only together with it: the
    // third case has a name but style 1 and sets no flag. Kind 6 sets the gradient flag alone,
    // even with style -1 and a hatch name.
    const Fall faelle[] = {
        {-1, "Ziegel", 3, 1, 1, 0},
        {-1, "", 3, 1, 0, 0},
        {1, "Ziegel", 3, 0, 0, 0},
        {-1, "Ziegel", 6, 0, 0, 1},
    };
    for (const Fall &f : faelle) {
        SCOPED_TRACE(testing::Message() << "style " << f.stil << " hatch " << f.schraffur << " kind " << int(f.typ));
        speicher = TObjektspeicher{};
        systemkerninitialisieren();
        undoschrittanlegen();
        const int32_t p = polygon(quadrat, f.stil);
        schraffurnamesetzen(p, QString::fromUtf8(f.schraffur));
        speicher.objekttyp[p] = f.typ;
        waehlen({p});
        global.metafileausgewaehlt = 1;
        auswahlauswerten();
        EXPECT_EQ(global.flaecheausgewaehlt, f.flaeche);
        EXPECT_EQ(global.schraffurausgewaehlt, f.schraffiert);
        EXPECT_EQ(global.verlaufausgewaehlt, f.verlauf);
        EXPECT_EQ(global.metafileausgewaehlt, 0);
        boxerwarten(auswahlbox(), {0, 0, 10, 10});
    }
}

// --- Arc sampling ---------------------------------------------------------------

std::vector<std::pair<double, double>> abgetastet;
void abtastungmerken(double x, double y) { abgetastet.emplace_back(x, y); }

TEST(Bogenabtastung, PointsOfTheSamplingRules)
{
    struct Fall
    {
        float start, ende;
        double radius;
        bool fein, mindestspanne;
        std::size_t punkte;
    };
    const Fall faelle[] = {
        {0, 360, 10, false, false, 37},  // 0, 10, ..., 350 and 360
        {0, 90, 10, false, false, 37},   // 36 equal steps
        {0, 0.5f, 100, true, true, 2},   // under 1 degree: only the ends
        {0, 0.5f, 100, true, false, 3},  // the plain loop makes one step
        {0, 360, 0.1, true, false, 21},  // L < 1: 18-degree steps
        {0, 360, 1000, true, false, 361}, // long arcs: 1-degree steps
        {0, 3e30f, 100, true, false, 1002}, // damaged angles end the loop
    };
    for (const Fall &f : faelle) {
        SCOPED_TRACE(testing::Message() << f.start << ".." << f.ende << " r " << f.radius);
        abgetastet.clear();
        // The coarse step is one 36th of the span, so 0..90 gives steps of 2.5 degrees and 36 + 1
        // points. The fine step comes from the radii: 18 degrees at radius 0.1 gives 360 / 18 + 1
        // = 21 points. For a span of 3e30 degrees the count stops at 1002 instead of running on.
        const double schritt = f.fein ? bogenschrittfein(f.radius, f.radius) : (f.ende - f.start) / 36.0;
        bogenabtasten(0, 0, f.radius, f.radius, f.start, f.ende, 0, schritt, f.mindestspanne, &abtastungmerken);
        EXPECT_EQ(abgetastet.size(), f.punkte);
    }
    abgetastet.clear();
    bogenabtasten(0, 0, 10, 10, 0, 360, 0, 10, false, &abtastungmerken);
    ASSERT_EQ(abgetastet.size(), 37u);
    EXPECT_NEAR(abgetastet[9].first, 0, 1e-12); // 90 degrees lies up on the screen
    EXPECT_NEAR(abgetastet[9].second, -10, 1e-12);
}

TEST(Bogenabtastung, RotationTurnsTheEllipse)
{
    abgetastet.clear();
    // With the minimum span switched on, 0..0 is under one degree and yields its two ends, which
    // coincide, and not a full circle. The point at angle 0 is (20, 0); turned by 90 degrees it
    // lands at (0, -20), since y grows downward.
    bogenabtasten(0, 0, 20, 5, 0, 0, 90, 1, true, &abtastungmerken);
    ASSERT_EQ(abgetastet.size(), 2u);
    EXPECT_NEAR(abgetastet[0].first, 0, 1e-12);
    EXPECT_NEAR(abgetastet[0].second, -20, 1e-12);
}

// --- Dimension extent points --------------------------------------------------------

TEST_F(AuswahlauswertungTest, DimensionExtentPointsByType)
{
    struct Fall
    {
        uint8_t typ;
        Massregel regel;
        double p[8];
        Rechteck box;
        double toleranz;
    };
    // The eight numbers are the points P1 to P4 as x, y pairs, and the type decides which of them
    // count. Type 7 leaves out P1, so xmin is 5 and not 0. Type 8 leaves out P1 at (-99, -99).
    // Type 12 leaves out P2 at (-50, -50) and takes only the x of P4: 9 widens the box, 60 does
    // not.
    const Fall faelle[] = {
        {7, Massregel::auswertung, {0, 0, 10, 0, 5, 5, 20, 30}, {5, 0, 20, 30}, 1e-12},
        {8, Massregel::gruppe, {-99, -99, 1, 2, 3, 4, 5, 6}, {1, 2, 5, 6}, 1e-12},
        {12, Massregel::gruppe, {1, 1, -50, -50, 3, 7, 9, 60}, {1, 1, 9, 7}, 1e-12},
        // Arc around the crossing (0, 0) of the two lines, radius 20, 1 .. 89 degrees.
        {11, Massregel::auswertung, {10, 0, 0, 0, 0, -10, 0, 20}, {0, -20 * std::sin(89 * M_PI / 180), 20 * std::cos(M_PI / 180), 20}, 1e-6},
        // Parallel lines have no arc.
        {11, Massregel::objekt, {0, 0, 10, 0, 0, 5, 10, 5}, {0, 0, 10, 5}, 1e-12},
        // Angle with arc around P1 of radius |P1P4| = 10 from 0 to 90 degrees: only P1 and the arc.
        {14, Massregel::auswertung, {0, 0, 10, 0, 0, -10, 10, 0}, {0, -10 * std::sin(89 * M_PI / 180), 10 * std::cos(M_PI / 180), 0}, 1e-6},
    };
    for (const Fall &f : faelle) {
        SCOPED_TRACE(testing::Message() << "type " << int(f.typ));
        global.auswahlxmin = global.auswahlymin = 1e9;
        global.auswahlxmax = global.auswahlymax = -1e9;
        bemassungsausdehnung(f.typ, f.p[0], f.p[1], f.p[2], f.p[3], f.p[4], f.p[5], f.p[6], f.p[7], f.regel);
        boxerwarten(auswahlbox(), f.box, f.toleranz);
    }
}

// --- Group extents -------------------------------------------------------------------

TEST_F(AuswahlauswertungTest, GroupExtentsTakeLiveMembersAndKeepTheSelectionBox)
{
    const int32_t g = gruppenanfang();
    linie(0, 0, 100, 50);
    toeten(linie(500, 500, 600, 600));
    const int32_t innen = gruppenanfang();
    linie(-20, 10, 0, 0);
    gruppenende();
    gruppenende();
    linie(1000, 1000, 2000, 2000);
    global.auswahlxmin = 1, global.auswahlymin = 2, global.auswahlxmax = 3, global.auswahlymax = 4;
    gruppengrenzenermitteln(g);
    boxerwarten(gruppenbox(g), {-20, 0, 100, 50});
    boxerwarten(auswahlbox(), {1, 2, 3, 4});
    EXPECT_EQ(global.kurvennurberechnen, 0);
    gruppengrenzenermitteln(innen);
    boxerwarten(gruppenbox(innen), {-20, 0, 0, 10});
}

TEST_F(AuswahlauswertungTest, GroupExtentsWithoutEndOrOfADeadGroupChangeNoBox)
{
    const int32_t tot = gruppenanfang();
    linie(0, 0, 10, 10);
    gruppenende();
    toeten(tot);
    const int32_t offen = gruppenanfang();
    linie(0, 0, 10, 10);
    tgruppendaten *a = recordlesen<tgruppendaten>(tot);
    tgruppendaten *b = recordlesen<tgruppendaten>(offen);
    // None of the lines would produce a 7, so finding it again shows that no box was written. The
    // dead group is passed over although it is complete, the open one because no end follows its
    // start.
    a->xmin = b->xmin = 7;
    gruppengrenzenermitteln(tot);
    gruppengrenzenermitteln(offen);
    EXPECT_EQ(a->xmin, 7);
    EXPECT_EQ(b->xmin, 7);
    EXPECT_EQ(b->xmax, 0);
}

TEST_F(AuswahlauswertungTest, GroupArcUnderOneDegreeGivesOnlyItsEnds)
{
    // Around the top of a circle of radius 100: an inner point 2.9 degrees on
    // would reach x = -4.3; the ends reach -0.7.
    const int32_t g = gruppenanfang();
    bogen(0, 0, 100, 89.6f, 90.4f);
    gruppenende();
    gruppengrenzenermitteln(g);
    const Rechteck b = gruppenbox(g);
    // The ends are sampled at 89.6 and 90.4 degrees, so ymin is about -99.9976 and not the -100 of
    // the true top. The tolerance leaves room for the float angles but is smaller than that gap of
    // 0.0024.
    EXPECT_NEAR(b.xmin, 100 * std::cos(90.4 * M_PI / 180), 1e-4);
    EXPECT_NEAR(b.ymin, -100 * std::sin(89.6 * M_PI / 180), 1e-4);
}

// --- Combined extents --------------------------------------------------------------

TEST_F(AuswahlauswertungTest, CombinedScanSkipsAuxiliaryLinesAndSetsThePictureFlags)
{
    // An auxiliary line of style 55 sets auswahlvorhanden but adds nothing to the box, so a
    // present selection can go with an empty box. It remains selected further down, where the box
    // still ends at 1 and not at 10.
    const int32_t h = linie(0, 0, 10, 10, 55);
    waehlen({h});
    markergrenzenermitteln();
    EXPECT_EQ(speicher.auswahlvorhanden, 1);
    boxerwarten(auswahlbox(), leer);

    const int32_t l = linie(-5, -5, 1, 1);
    const int32_t k = bogen(100, 100, 10, 0, 0);
    speicher.objektmarke[k] = 1;
    waehlen({l});
    markergrenzenermitteln();
    boxerwarten(auswahlbox(), {-5, -5, 1, 1});
    boxerwarten(markierungsbox(), {90, 90, 110, 110}, 1e-9);
    EXPECT_EQ(global.markierungvorhanden, 1);
    EXPECT_EQ(global.kurvennurberechnen, 0);
}

TEST_F(AuswahlauswertungTest, CombinedScanFlagsAMetafileThatTheEvaluationClearsAgain)
{
    ASSERT_NE(neuereintrag<tmetafiledaten>(38, false, false), nullptr);
    const int32_t m = gestempelt(speicher.objektanzahl);
    metafilepositionsetzen(m, 0, 0, 10, 0, 0, 5);
    waehlen({m});
    // The order matters to whoever reads metafileausgewaehlt: this scan sets it, and a following
    // auswahlauswerten takes it back, while gewaehltesbild keeps the position.
    markergrenzenermitteln();
    EXPECT_EQ(global.metafileausgewaehlt, 1);
    EXPECT_EQ(global.gewaehltesbild, m);
    boxerwarten(auswahlbox(), {0, 0, 10, 5});
    auswahlauswerten();
    EXPECT_EQ(global.metafileausgewaehlt, 0);
    // The metafile is the current picture entry, but the pixel commands,
    // which would read it as a bitmap, stay off.
    EXPECT_EQ(global.gewaehltesbild, m);
    EXPECT_EQ(protokoll.anzahl("bitmapfunktionenaktiv"), 0);
    EXPECT_EQ(protokoll.anzahl("bitmapfunktioneninaktiv"), 1);
}

// --- Current-object extents -------------------------------------------------------

TEST_F(AuswahlauswertungTest, CurrentObjectBoxComesFromItsMarksTimesTheZoom)
{
    global.zoomfaktor = 0.5;
    const int32_t p = polygon({{10, 20}, {30, 20}, {30, 40}, {10, 40}}, 1);
    global.gewaehltesobjekt = p;
    const double marken[4][2] = {{10, 20}, {30, 20}, {30, 40}, {10, 40}};
    // The marks are held in screen units and start at index 1. With zoom 0.5 the corner (10, 20)
    // is stored as (20, 40), and objektgrenzenermitteln multiplies by the zoom to get (10, 20)
    // back.
    global.griffpunktanzahl = 4;
    for (int k = 0; k < 4; ++k) {
        griffpunkte.x[k + 1] = marken[k][0] / 0.5;
        griffpunkte.y[k + 1] = marken[k][1] / 0.5;
    }
    objektgrenzenermitteln();
    boxerwarten(auswahlbox(), {10, 20, 30, 40});
    // The polygon has line style 1, for which auswahlauswerten leaves this flag at 0; the
    // current-object scan sets it all the same.
    EXPECT_EQ(global.flaecheausgewaehlt, 1);
}

TEST_F(AuswahlauswertungTest, CurrentObjectBoxStartsAtOneMillion)
{
    global.gewaehltesobjekt = 0;
    objektgrenzenermitteln();
    boxerwarten(auswahlbox(), {1e6, 1e6, -1e6, -1e6});

    // The marks are read even with no current object. For coordinates beyond one million the box
    // is not tight: 2e6 is not below 1e6, so xmin stays there and only the maxima move.
    global.griffpunktanzahl = 1;
    griffpunkte.x[1] = 2e6;
    griffpunkte.y[1] = 3e6;
    objektgrenzenermitteln();
    boxerwarten(auswahlbox(), {1e6, 1e6, 2e6, 3e6});
}

TEST_F(AuswahlauswertungTest, CurrentConstructionLineAddsItsVisiblePart)
{
    // Style 65 is clipped to the 800 wide drawing area, which turns -1000..5000 into 0..800. The
    // style 1 line has no marks set and adds nothing, so the start box remains.
    const int32_t k = linie(-1000, 100, 5000, 100, 65);
    const int32_t n = linie(-1000, 200, 5000, 200, 1);
    global.gewaehltesobjekt = k;
    objektgrenzenermitteln();
    boxerwarten(auswahlbox(), {0, 100, 800, 100}, 1e-6);
    global.gewaehltesobjekt = n;
    objektgrenzenermitteln();
    boxerwarten(auswahlbox(), {1e6, 1e6, -1e6, -1e6});
}

// --- Group box recomputation ----------------------------------------------------------

TEST_F(AuswahlauswertungTest, GroupBoxKeepsTheSelectionAndIgnoresDeadMembers)
{
    const int32_t aussen = linie(-300, -300, -200, -200);
    const int32_t g = gruppenanfang();
    const int32_t m = linie(0, 0, 100, 50);
    toeten(linie(500, 500, 600, 600));
    gruppenanfang();
    linie(-20, 10, 0, 0);
    gruppenende();
    const int32_t e = gruppenende();
    waehlen({aussen});
    // The routine takes the end of the group and finds the start by itself. The selection comes
    // out as it went in, and gruppenrahmenaktiv must be 0 again, since auswahlauswerten holds back
    // menus and preview while it is set.
    gruppenrahmenberechnen(e);
    boxerwarten(gruppenbox(g), {-20, 0, 100, 50});
    EXPECT_EQ(speicher.objektmarkiert[aussen], 1);
    EXPECT_EQ(speicher.objektmarkiert[m], 0);
    EXPECT_EQ(global.gruppenrahmenaktiv, 0);
    EXPECT_EQ(protokoll.anzahl("auswahlvorschauzeichnen"), 0);
}

TEST_F(AuswahlauswertungTest, GroupBoxWithoutItsStartStoresNothingAndKeepsTheSelection)
{
    const int32_t m = linie(0, 0, 100, 50);
    const int32_t e = gruppenende();
    waehlen({m});
    gruppenrahmenberechnen(e);
    EXPECT_EQ(speicher.objektmarkiert[m], 1);
    EXPECT_EQ(global.gruppenrahmenaktiv, 0);
}

TEST_F(AuswahlauswertungTest, GroupBoxInImportModeSelectsEveryMemberAndStoresNothing)
{
    const int32_t g = gruppenanfang();
    const int32_t m = linie(0, 0, 100, 50);
    const int32_t t = linie(500, 500, 600, 600);
    toeten(t);
    const int32_t e = gruppenende();
    // In import mode the dead line counts too, hence 600; the result is left in the selection box
    // and not in the group record; and the members stay selected. The routine clears importmodus,
    // so it has to be set again before the next such call.
    global.importmodus = 1;
    gruppenrahmenberechnen(e);
    boxerwarten(auswahlbox(), {0, 0, 600, 600});
    boxerwarten(gruppenbox(g), {0, 0, 0, 0});
    EXPECT_EQ(speicher.objektmarkiert[m], 1);
    EXPECT_EQ(speicher.objektmarkiert[t], 1);
    EXPECT_EQ(global.importmodus, 0);
}

} // namespace
