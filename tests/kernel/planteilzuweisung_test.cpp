// Moving the selection to the active layer (to the active sub-layer or to the
// sub-layer of the same name), and renumbering layers and sub-layers after a
// deletion.
#include <gtest/gtest.h>

#include <utility>
#include <vector>

#include "kernel/bearbeitung/planteilzuweisung.h"
#include "zuweisungspruefung.h"

using namespace zuweisungspruefung;

namespace {

// Checks how selected objects change layer and how stored layer numbers close up after a deletion.
// The assignment cases put objects on layer 2, select them, make layer 5 active, call
// planteilzuweisen with a mode and read back the numbers held in the records. The renumbering
// cases pass a deleted number straight to planteilumnummerieren or folieumnummerieren. Names,
// active layer and store are shared global state, so a case that loops rebuilds the drawing on
// every pass.
class PlanteilzuweisungTest : public Auswahlzeichnung
{
protected:
    static constexpr uint8_t alt = 2; // the layer the objects come from
    static constexpr uint8_t ziel = 5; // the layer activated

    // Returns a reference into the global name table, so assigning to the result names the
    // sub-layer. Sub-layers are counted from 1.
    static QString &name(uint8_t planteil, int folie) { return global.folienamen[folienindex(planteil, folie)]; }
    static tliniendaten &linie1() { return record<tliniendaten>(1); }
};

TEST_F(PlanteilzuweisungTest, GleichnamigeUnterebene)
{
    using Namen = std::vector<std::pair<int, QString>>;
    struct Fall
    {
        const char *name;
        uint8_t typ;
        Namen namenalt;
        Namen namenziel;
        uint8_t altefolie;
        uint8_t erwartet;
        bool angelegt; // the sub-layer was created with the old name
    };
    Namen sechs;
    for (int k = 1; k <= 6; ++k)
        sechs.emplace_back(k, QStringLiteral("E%1").arg(k));
    // Sub-layer 3 is called E3 here, so an object from sub-layer 3 must follow its name to 7
    // rather than keep its number.
    Namen mitsieben = sechs;
    mitsieben.emplace_back(7, QStringLiteral("Wände"));
    Namen voll;
    for (int k = 1; k <= 250; ++k)
        voll.emplace_back(k, QStringLiteral("F%1").arg(k));
    const Namen wand{{3, QStringLiteral("Wände")}};
    // The type decides how names compare: for types 1 and 12 WÄNDE matches Wände and gives 2,
    // while type 3 needs the exact spelling and gets a new sub-layer 3. A new one goes behind the
    // last named one, so with 2 and 3 named it is 4, not the empty 1. With all 250 taken and no
    // match the object lands on 250. An object from an unnamed sub-layer keeps its number 4.
    const Fall faelle[] = {
        {"gleicher Name an gleicher Stelle", 1, wand, {{1, "A"}, {3, QStringLiteral("Wände")}}, 3, 3, false},
        {"gefunden als Unterebene 7", 3, wand, mitsieben, 3, 7, false},
        {"neu nach vier Unterebenen", 3, wand, {{1, "a"}, {2, "b"}, {3, "c"}, {4, "d"}}, 3, 5, true},
        {"Linie ohne Groß/klein", 1, wand, {{1, "a"}, {2, QStringLiteral("WÄNDE")}}, 3, 2, false},
        {"Wandlinie ohne Groß/klein", 12, wand, {{1, "a"}, {2, QStringLiteral("WÄNDE")}}, 3, 2, false},
        {"Polygon genau", 3, wand, {{1, "a"}, {2, QStringLiteral("WÄNDE")}}, 3, 3, true},
        {"alle 250 belegt", 2, wand, voll, 3, 250, false},
        {"erste Unterebene leer", 17, wand, {{2, "x"}, {3, "y"}}, 3, 4, true},
        {"beide Namen leer", 3, {}, {{1, "a"}}, 4, 4, false},
    };
    for (const Fall &fall : faelle) {
        SCOPED_TRACE(fall.name);
        // The framework has already run SetUp once, so each pass tears down first; the framework's
        // own TearDown then closes the last pass.
        TearDown();
        SetUp();
        for (const auto &[k, n] : fall.namenalt)
            name(alt, k) = n;
        for (const auto &[k, n] : fall.namenziel)
            name(ziel, k) = n;
        objekt(fall.typ, {.planteil = alt, .folie = fall.altefolie});
        alleauswaehlen();
        global.aktiverplanteil = ziel;
        // No case expects 1, so a result of 1 would show that the active sub-layer was used
        // instead of the name.
        global.aktivefolie = 1;
        planteilzuweisen(planteilmodusgleichnamig);
        EXPECT_EQ(planteillesen(1), ziel);
        EXPECT_EQ(folielesen(1), fall.erwartet);
        if (fall.angelegt)
            EXPECT_EQ(name(ziel, fall.erwartet), name(alt, fall.altefolie));
    }
}

// The first object creates sub-layer 5 behind E1 to E4. The second must find that name, so 6 stays
// empty; a search over names collected before the move would create it twice.
TEST_F(PlanteilzuweisungTest, ZweitesObjektFindetAngelegteUnterebene)
{
    name(alt, 3) = QStringLiteral("Wände");
    for (int k = 1; k <= 4; ++k)
        name(ziel, k) = QStringLiteral("E%1").arg(k);
    objekt(3, {.planteil = alt, .folie = 3});
    objekt(2, {.planteil = alt, .folie = 3});
    alleauswaehlen();
    global.aktiverplanteil = ziel;
    planteilzuweisen(planteilmodusgleichnamig);
    EXPECT_EQ(folielesen(1), 5);
    EXPECT_EQ(folielesen(2), 5);
    EXPECT_EQ(name(ziel, 5), QStringLiteral("Wände"));
    EXPECT_TRUE(name(ziel, 6).isEmpty());
}

// Entries are 1 line, 2 group start, 3 picture, 4 group end, 5 unselected line.
TEST_F(PlanteilzuweisungTest, ModiUndGesperrteObjekte)
{
    struct Fall
    {
        uint8_t modus;
        bool verschoben;
    };
    const Fall faelle[] = {{planteilmodusaktivefolie, true}, {planteilmodusnein, false}, {planteilmodusabbrechen, false}};
    for (const Fall &fall : faelle) {
        SCOPED_TRACE(int(fall.modus));
        TearDown();
        SetUp();
        objekt(1, {.planteil = alt, .folie = 3});
        gruppenanfang(QStringLiteral("G"));
        objekt(16, {.planteil = alt, .folie = 3});
        gruppenende();
        objekt(1, {.planteil = alt, .folie = 3}); // not selected
        for (int32_t i = 1; i <= 4; ++i)
            speicher.objektmarkiert[i] = 1;
        speicher.objektfixiert[1] = 1; // locked objects move too
        global.aktiverplanteil = ziel;
        global.aktivefolie = 6;
        planteilzuweisen(fall.modus);
        const uint8_t planteil = fall.verschoben ? ziel : alt;
        const uint8_t folie = fall.verschoben ? 6 : 3;
        EXPECT_EQ(planteillesen(1), planteil);
        EXPECT_EQ(folielesen(1), folie);
        EXPECT_EQ(planteillesen(3), planteil);
        EXPECT_EQ(folielesen(3), folie);
        // The group start was made without a layer and stands on 1, not on 2, so that is its value
        // when nothing moves.
        EXPECT_EQ(recordlesen<tgruppendaten>(2)->planteil, fall.verschoben ? ziel : 1);
        EXPECT_EQ(planteillesen(5), alt);
        EXPECT_EQ(folielesen(5), 3);
    }
}

TEST_F(PlanteilzuweisungTest, EinUndoschrittMitDerSicherungDesAufrufers)
{
    // The same-name mode also has to create sub-layer 2 for Wände, since the target only knows E;
    // the other mode changes just the records.
    for (uint8_t modus : {planteilmodusaktivefolie, planteilmodusgleichnamig}) {
        SCOPED_TRACE(int(modus));
        TearDown();
        SetUp();
        name(alt, 3) = QStringLiteral("Wände");
        name(ziel, 1) = QStringLiteral("E");
        objekt(1, {.planteil = alt, .folie = 3});
        objekt(3, {.planteil = alt, .folie = 3});
        alleauswaehlen();
        global.aktiverplanteil = ziel;
        global.aktivefolie = 1;
        einschrittpruefen([modus] {
            // The copy has to come before the move, or undo would have no old layer numbers to
            // return to.
            undokopieanlegen();
            planteilzuweisen(modus);
        });
    }
}

TEST_F(PlanteilzuweisungTest, EbenenUmnummerieren)
{
    objekt(1, {.planteil = 3});
    objekt(3, {.planteil = 5});
    gruppenanfang(QStringLiteral("G"));
    // Has to run before gruppenende, while the group start is still the last entry.
    recordlesen<tgruppendaten>(letztes())->planteil = 9;
    gruppenende();
    objekt(17, {.planteil = 9});
    objekt(2, {.planteil = 9}); // kept for redo
    // Entry 6 now lies beyond the count but keeps its record.
    speicher.objektanzahl -= 1;

    planteilumnummerieren(0); // no layer 0: nothing changes
    EXPECT_EQ(recordlesen<Tfliestextdaten>(5)->planteil, 9);

    // Numbers above 5 drop by one, so 9 becomes 8, while 3 and 5 itself stay.
    planteilumnummerieren(5);
    EXPECT_EQ(recordlesen<tliniendaten>(1)->planteil, 3);
    EXPECT_EQ(recordlesen<Tpolygondaten>(2)->planteil, 5); // left as it was
    EXPECT_EQ(recordlesen<tgruppendaten>(3)->planteil, 8);
    EXPECT_EQ(recordlesen<Tfliestextdaten>(5)->planteil, 8);
    // The entry beyond the count is renumbered too, so a redo brings it back on the shifted layer.
    EXPECT_EQ(recordlesen<tbogendaten>(6)->planteil, 8);
}

TEST_F(PlanteilzuweisungTest, UnterebenenUmnummerieren)
{
    // folieumnummerieren is given only the sub-layer; the layer it works on is the active one.
    global.aktiverplanteil = 1;
    objekt(1, {.planteil = 1, .folie = 1});
    objekt(1, {.planteil = 1, .folie = 3});
    objekt(7, {.planteil = 1, .folie = 4});
    objekt(3, {.planteil = 2, .folie = 3});
    objekt(1, {.planteil = 1, .folie = 3}); // kept for redo
    speicher.objektanzahl -= 1;
    // On layer 1 sub-layer 3 becomes 2 and 4 becomes 3; the polygon on layer 2 keeps its 3.
    folieumnummerieren(2);
    EXPECT_EQ(recordlesen<tliniendaten>(1)->folie, 1);
    EXPECT_EQ(recordlesen<tliniendaten>(2)->folie, 2);
    EXPECT_EQ(recordlesen<tmessdaten>(3)->folie, 3);
    EXPECT_EQ(recordlesen<Tpolygondaten>(4)->folie, 3);
    // Unlike with layers, the entry beyond the count keeps its old number here.
    EXPECT_EQ(recordlesen<tliniendaten>(5)->folie, 3);
}

} // namespace
