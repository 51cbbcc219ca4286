// Moving objects: what each kind moves (and keeps), auxiliary lines held back
// unless they are movable, the partial move of points strictly inside the
// stretch frame, the layer-move mode, and one undo step per move.
#include <functional>

#include "transformzeichnung.h"
#include "kernel/speicher/undo.h"
#include "kernel/speicher/zeichenhilfen.h"

namespace verschieben_test {
namespace {

// The case tables below call the inherited builders as T::linie3d and so on from captureless
// lambdas outside any test body, so those builders have to stay static members.
class VerschiebenTest : public Transformzeichnung
{
};

// One row holds a recipe instead of a finished object: the loop rebuilds the drawing for each row,
// and an object created together with the table would not belong to that fresh drawing.
struct Artfall
{
    const char *name;
    std::function<int32_t()> anlegen;
    // Flat list in the order koordinaten() returns it. Values that are not positions follow or sit
    // between the points and must come back unchanged, such as the z values 7 and 9 of the first
    // line. The comparison is exact, so use numbers that binary doubles hold exactly.
    std::vector<double> nachher; // coordinates after a move by (5, -3)
};

const std::vector<Artfall> &artfaelle()
{
    using T = Transformzeichnung;
    // The style rows pin both ends of the range that stays put: 50 and 69 stay, 49 and 70 move. A
    // polygon in style 55 moves all the same, so the rule does not reach polygons. A dimension
    // with its text set at (4, 7) ends at (9, 4), while an unset (0, 0) must remain (0, 0), since
    // shifting it would turn it into a set position. Dimension type 10 shifts its first three
    // points and leaves the fourth at (2.5, 0).
    static const std::vector<Artfall> faelle = {
        {"3D-Linie behält z", [] { return T::linie3d(1, 1, 0, 0, 7, 10, 4, 9); }, {5, -3, 7, 15, 1, 9}},
        {"Wandseite", [] { return T::linie3d(11, 1, 1, 2, 0, 3, 4, 0); }, {6, -1, 0, 8, 1, 0}},
        {"Wandkante", [] { return T::linie3d(12, 1, 1, 2, 0, 3, 4, 0); }, {6, -1, 0, 8, 1, 0}},
        {"Bogen: nur der Mittelpunkt", [] { return T::bogen(20, 20, 5, 3, 10, 80, 30, 1, 15); },
         {25, 17, 5, 3, 10, 80, 30, 15}},
        {"Polygon", [] { return T::polygon(3, {{0, 0}, {10, 0}, {10, 10}}); }, {5, -3, 15, -3, 15, 7, 0}},
        {"Spline", [] { return T::polygon(5, {{1, 1}, {2, 2}}); }, {6, -2, 7, -1, 0}},
        {"Verlaufspolygon", [] { return T::polygon(6, {{1, 1}, {2, 2}}); }, {6, -2, 7, -1, 0}},
        {"Polygon im Hilfslinienstil bewegt sich", [] { return T::polygon(3, {{1, 1}}, 55); }, {6, -2, 0}},
        {"Bézierkurve", [] { return T::bezier({0, 0, 1, 2, 3, 4, 5, 6}); }, {5, -3, 6, -1, 8, 1, 10, 3, 0}},
        {"Maß mit gesetztem Text", [] { return T::bemassung(1, {0, 0, 10, 0, 10, 5, 0, 5}, 4, 7); },
         {5, -3, 15, -3, 15, 2, 5, 2, 9, 4}},
        {"Maß mit automatischem Text bleibt automatisch",
         [] { return T::bemassung(1, {0, 0, 10, 0, 10, 5, 0, 5}); }, {5, -3, 15, -3, 15, 2, 5, 2, 0, 0}},
        {"Winkelmaß Typ 10 behält den vierten Punkt",
         [] { return T::bemassung(10, {0, 0, 10, 0, 10, 5, 2.5, 0}); }, {5, -3, 15, -3, 15, 2, 2.5, 0, 0, 0}},
        {"Bitmap", [] { return T::bild(16, T::testbild(2, 2), {0, 0, 4, 0, 0, 2}); }, {5, -3, 9, -3, 5, -1}},
        {"Füllbitmap", [] { return T::bild(39, T::testbild(2, 2), {0, 0, 4, 0, 0, 2}); }, {5, -3, 9, -3, 5, -1}},
        {"Metafile", [] { return T::metafile({0, 0, 4, 0, 0, 2}); }, {5, -3, 9, -3, 5, -1}},
        {"Text", [] { return T::text(17, 3, 4, 30); }, {8, 1, 30}},
        {"Kommentar", [] { return T::text(18, 3, 4, 30); }, {8, 1, 30}},
        {"Gruppenanfang: die Box", [] { return T::gruppe(0, 0, 10, 20); }, {5, -3, 15, 17}},
        {"Hilfslinie bleibt", [] { return T::linie3d(1, 55, 0, 0, 0, 10, 0, 0); }, {0, 0, 0, 10, 0, 0}},
        {"Konstruktionslinie 69 bleibt", [] { return T::linie3d(1, 69, 0, 0, 0, 10, 0, 0); }, {0, 0, 0, 10, 0, 0}},
        {"Stil 70 bewegt sich", [] { return T::linie3d(1, 70, 0, 0, 0, 10, 0, 0); }, {5, -3, 0, 15, -3, 0}},
        {"Stil 49 bewegt sich", [] { return T::linie3d(1, 49, 0, 0, 0, 10, 0, 0); }, {5, -3, 0, 15, -3, 0}},
        {"Hilfskreis bleibt", [] { return T::bogen(20, 20, 5, 5, 0, 360, 0, 50); }, {20, 20, 5, 5, 0, 360, 0, 0}},
    };
    return faelle;
}

TEST_F(VerschiebenTest, JedeArtBewegtGenauIhreKoordinaten)
{
    for (const Artfall &f : artfaelle()) {
        SCOPED_TRACE(f.name);
        // GoogleTest has already run SetUp for this test and will run TearDown after it, so each
        // round closes the open drawing first and leaves a new one open at the end.
        TearDown();
        SetUp();
        // The table's guide lines stay: "verschiebbare Hilfslinien" is off.
        zeichenhilfeneinstellungen.hilfslinienverschiebbar = 0;
        const int32_t p = auswaehlen(f.anlegen());
        auswahlverschieben(5, -3);
        EXPECT_EQ(koordinaten(p), f.nachher);
    }
}

TEST_F(VerschiebenTest, VerschiebbareHilfslinienBewegenSichMit)
{
    const int32_t l = auswaehlen(linie3d(1, 55, 0, 0, 0, 10, 0, 0));
    const int32_t b = auswaehlen(bogen(20, 20, 5, 5, 0, 360, 0, 60));
    // Styles 55 and 60 lie in the range that stays put when this switch is 0; here the same move
    // has to carry them along.
    zeichenhilfeneinstellungen.hilfslinienverschiebbar = 1;
    auswahlverschieben(5, -3);
    EXPECT_EQ(koordinaten(l), (std::vector<double>{5, -3, 0, 15, -3, 0}));
    EXPECT_EQ(koordinaten(b), (std::vector<double>{25, 17, 5, 5, 0, 360, 0, 0}));
}

TEST_F(VerschiebenTest, NichtsGewaehltOderNullversatzAendertNichtsAusserDemRahmen)
{
    allearten();
    const std::vector<std::string> vorher = zeichnung();
    auswahlverschieben(0, 0);
    EXPECT_EQ(zeichnung(), vorher);
    markierteverschieben(0, 0);
    EXPECT_EQ(zeichnung(), vorher);

    // Object indices run from 1 up to and including objektanzahl. Clearing objektmarkiert empties
    // the selection, so the two moves below find no object to shift.
    for (int32_t i = 1; i <= speicher.objektanzahl; ++i)
        speicher.objektmarkiert[i] = 0;
    // Set after the snapshot, which still compares equal at the end because zeichnung() does not
    // cover the frame. The moves (5, -3) and (1, 1) add up to (6, -2), taking the frame from (1,
    // 2)..(3, 4) to (7, 0)..(9, 2).
    speicher.streckrahmenxmin = 1, speicher.streckrahmenymin = 2;
    speicher.streckrahmenxmax = 3, speicher.streckrahmenymax = 4;
    auswahlverschieben(5, -3);
    markierteverschieben(1, 1);
    EXPECT_EQ(zeichnung(), vorher);
    EXPECT_EQ(speicher.streckrahmenxmin, 7);
    EXPECT_EQ(speicher.streckrahmenymin, 0);
    EXPECT_EQ(speicher.streckrahmenxmax, 9);
    EXPECT_EQ(speicher.streckrahmenymax, 2);
}

TEST_F(VerschiebenTest, LeereZeichnungVerschiebtNurDenRahmen)
{
    // Only the upper corner is set; the expected 2 and 4 for xmin rely on SetUp leaving the lower
    // corner at 0.
    speicher.streckrahmenxmax = 10, speicher.streckrahmenymax = 10;
    auswahlverschieben(2, 3);
    EXPECT_EQ(speicher.streckrahmenxmin, 2);
    EXPECT_EQ(speicher.streckrahmenymax, 13);
    markierteverschieben(2, 3);
    EXPECT_EQ(speicher.streckrahmenxmin, 4);
    EXPECT_EQ(speicher.streckrahmenymax, 16);
}

// The partial move: frame (0, 0)..(10, 10); points strictly inside move, points
// on the edge or outside stay.
struct Teilfall
{
    const char *name;
    std::function<int32_t()> anlegen;
    std::vector<double> nachher; // after a move by (5, -3)
};

const std::vector<Teilfall> &teilfaelle()
{
    using T = Transformzeichnung;
    // The polygon row shows the point test: (5, 5) and (9.5, 0.5) shift, (0, 5) on the edge and
    // (15, 5) outside stay. Bézier curves, arcs, texts and dimensions are not split this way and
    // move even when they lie wholly outside the frame; the type 10 dimension again keeps its
    // fourth point.
    static const std::vector<Teilfall> faelle = {
        {"Linie: inneres Ende gestreckt", [] { return T::linie3d(1, 1, 5, 5, 1, 15, 5, 2); },
         {10, 2, 1, 15, 5, 2}},
        {"Linie: Ende auf dem Rand bleibt", [] { return T::linie3d(1, 1, 10, 5, 0, 5, 0, 0); },
         {10, 5, 0, 5, 0, 0}},
        {"Hilfslinie innen bewegt sich", [] { return T::linie3d(1, 55, 2, 2, 0, 3, 3, 0); },
         {7, -1, 0, 8, 0, 0}},
        {"Polygon punktweise",
         [] { return T::polygon(3, {{5, 5}, {0, 5}, {15, 5}, {9.5, 0.5}}); },
         {10, 2, 0, 5, 15, 5, 14.5, -2.5, 0}},
        {"Bézierkurve ganz", [] { return T::bezier({20, 20, 21, 21, 22, 22, 23, 23}); },
         {25, 17, 26, 18, 27, 19, 28, 20, 0}},
        {"Bogen außerhalb ganz", [] { return T::bogen(20, 20, 5, 5, 0, 90, 0, 55); },
         {25, 17, 5, 5, 0, 90, 0, 0}},
        {"Text außerhalb ganz", [] { return T::text(17, 30, 30, 0); }, {35, 27, 0}},
        {"Maß ganz", [] { return T::bemassung(10, {20, 0, 30, 0, 30, 5, 3, 0}, 1, 1); },
         {25, -3, 35, -3, 35, 2, 3, 0, 6, -2}},
    };
    return faelle;
}

TEST_F(VerschiebenTest, TeilverschiebungBewegtNurPunkteImRahmen)
{
    for (const Teilfall &f : teilfaelle()) {
        SCOPED_TRACE(f.name);
        TearDown();
        SetUp();
        // Needed in every round, because the partial move shifts the frame too: it ends with its
        // lower corner at (5, -3), and a further move would test points against that new position.
        speicher.streckrahmenxmax = 10, speicher.streckrahmenymax = 10;
        const int32_t p = auswaehlen(f.anlegen());
        markierteverschieben(5, -3);
        EXPECT_EQ(koordinaten(p), f.nachher);
        EXPECT_EQ(speicher.streckrahmenxmin, 5);
        EXPECT_EQ(speicher.streckrahmenymin, -3);
    }
}

TEST_F(VerschiebenTest, TeilverschiebungNimmtMarkierteUndNurWaehlbare)
{
    speicher.streckrahmenxmax = 10, speicher.streckrahmenymax = 10;
    const int32_t markiert = linie3d(1, 1, 1, 1, 0, 2, 2, 0);
    // objektmarke is separate from the selection in objektmarkiert: the partial move honours both,
    // the rigid move only the selection.
    speicher.objektmarke[markiert] = 1;
    const int32_t fixiert = auswaehlen(linie3d(1, 1, 1, 1, 0, 2, 2, 0));
    // Selected and with both ends strictly inside the frame, so the lock alone can hold this line
    // back.
    fixierungsetzen(fixiert, 1);
    const int32_t frei = linie3d(1, 1, 1, 1, 0, 2, 2, 0);

    markierteverschieben(1, 1);
    EXPECT_EQ(koordinaten(markiert), (std::vector<double>{2, 2, 0, 3, 3, 0}));
    EXPECT_EQ(koordinaten(fixiert), (std::vector<double>{1, 1, 0, 2, 2, 0})) << "locked: not selectable";
    EXPECT_EQ(koordinaten(frei), (std::vector<double>{1, 1, 0, 2, 2, 0}));

    // The rigid move asks no selectability.
    auswahlverschieben(1, 1);
    // Both lines end at the same coordinates by different routes: this one through the rigid move,
    // the marked one through the partial move before it.
    EXPECT_EQ(koordinaten(fixiert), (std::vector<double>{2, 2, 0, 3, 3, 0}));
    EXPECT_EQ(koordinaten(markiert), (std::vector<double>{2, 2, 0, 3, 3, 0})) << "marked only: stays";
}

TEST_F(VerschiebenTest, EbenenmodusBewegtDieAktiveEbeneOderUnterebene)
{
    const int32_t eigene = linie3d(1, 1, 0, 0, 0, 1, 0, 0);
    const int32_t andererfolie = linie3d(1, 1, 0, 0, 0, 1, 0, 0);
    recordlesen<tliniendaten>(andererfolie)->folie = 2;
    fixierungsetzen(andererfolie, 1);
    const int32_t anderesplanteil = linie3d(1, 1, 0, 0, 0, 1, 0, 0);
    recordlesen<tliniendaten>(anderesplanteil)->planteil = 2;
    const int32_t tot = linie3d(1, 1, 0, 0, 0, 1, 0, 0);
    erstellschrittsetzen(tot, -1);
    const int32_t gewaehlt = auswaehlen(linie3d(1, 1, 0, 0, 0, 1, 0, 0));
    // Lies in neither the active planteil nor that of the other lines, so it can move only through
    // being selected.
    recordlesen<tliniendaten>(gewaehlt)->planteil = 3;
    global.rahmenohneauswahl = 1;

    // Every line starts at x1 = 0, so this works only while the moves have an x part that does not
    // add up to zero.
    auto bewegt = [](int32_t p) { return recordlesen<tliniendaten>(p)->x1 != 0; };
    // With 1 the folie must match as well as the planteil; with 0, further down, the planteil
    // alone decides, and the line with folie 2 comes along.
    verschieben.folieverschieben = 1;
    auswahlverschieben(1, 0);
    EXPECT_TRUE(bewegt(eigene));
    EXPECT_FALSE(bewegt(andererfolie));
    EXPECT_FALSE(bewegt(anderesplanteil));
    EXPECT_FALSE(bewegt(tot));
    EXPECT_TRUE(bewegt(gewaehlt));

    verschieben.folieverschieben = 0;
    auswahlverschieben(1, 0);
    EXPECT_EQ(recordlesen<tliniendaten>(eigene)->x1, 2);
    EXPECT_TRUE(bewegt(andererfolie)) << "locked objects move with their layer";
    EXPECT_FALSE(bewegt(anderesplanteil));
    EXPECT_FALSE(bewegt(tot));

    // Off again: only the selection.
    global.rahmenohneauswahl = 0;
    auswahlverschieben(1, 0);
    // Stays at 2 after two moves in layer mode, while the selected line has taken part in all
    // three and stands at 3.
    EXPECT_EQ(recordlesen<tliniendaten>(eigene)->x1, 2);
    EXPECT_EQ(recordlesen<tliniendaten>(gewaehlt)->x1, 3);
}

TEST_F(VerschiebenTest, EinUndoNimmtDieVerschiebungZurueckEinRedoBringtSieWieder)
{
    using Bewegung = void (*)(double, double);
    for (const Bewegung bewegung : {Bewegung(auswahlverschieben), Bewegung(markierteverschieben)}) {
        TearDown();
        SetUp();
        allearten();
        // A wide frame gives the partial move points strictly inside to shift; otherwise it could
        // leave point-wise kinds untouched.
        speicher.streckrahmenxmin = -100, speicher.streckrahmenymin = -100;
        speicher.streckrahmenxmax = 100, speicher.streckrahmenymax = 100;
        const std::vector<std::string> vorher = zeichnung();

        // Has to come before the move, so that the stored state is the one undo must restore.
        undokopieanlegen();
        bewegung(5, -3);
        const std::vector<std::string> nachher = zeichnung();
        // Without a real change the undo and redo comparisons would pass trivially, so the test
        // stops here if nothing moved.
        ASSERT_NE(nachher, vorher);
        EXPECT_EQ(speicher.geaendert, 1);

        undoausfuehren();
        EXPECT_EQ(zeichnung(), vorher);
        redoausfuehren();
        EXPECT_EQ(zeichnung(), nachher);
    }
}

} // namespace

} // namespace verschieben_test
