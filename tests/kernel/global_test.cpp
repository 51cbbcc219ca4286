// Program-wide state: start values, widths, the drawing-state reset and the
// addressing of the sub-layer tables.
#include <gtest/gtest.h>

#include <cstddef>
#include <type_traits>

#include "kernel/speicher/global.h"

namespace {

// Checks the program-wide state object, its types and layout at compile time and its values at run
// time. The static assertions stop the build when a member's type, an offset in tstiftmakrodaten
// or a table bound changes. The tests share the one object global, which the fixture replaces with
// a fresh one before and after each test. In between they set fields, call functions that take no
// arguments and work directly on global, and compare the result.
class GlobalTest : public ::testing::Test
{
protected:
    void SetUp() override { global = TGlobal{}; }
    // global outlives the fixture, so values left in it would reach whatever test runs next in the
    // same program.
    void TearDown() override { global = TGlobal{}; }
};

// Widths and signedness that file formats and arithmetic depend on.
static_assert(std::is_same_v<decltype(TGlobal::stift), int8_t>);
// is_same_v also rejects a type of equal width but different signedness. An int8_t ends at 127,
// which leaves room for the undo depth of 50 set at program start.
static_assert(std::is_same_v<decltype(TGlobal::undotiefe), int8_t>);
static_assert(std::is_same_v<decltype(TGlobal::fangradius), int8_t>);
static_assert(std::is_same_v<decltype(TGlobal::markierungsfarbe), int8_t>);
static_assert(std::is_same_v<decltype(TGlobal::linienstil), int16_t>);
static_assert(std::is_same_v<decltype(TGlobal::funktion), uint16_t>);
// The remembered function numbers have 32 bits while funktion has 16, so copying one back into
// funktion narrows it.
static_assert(std::is_same_v<decltype(TGlobal::letztefunktion), uint32_t>);
static_assert(std::is_same_v<decltype(TGlobal::letztewerkzeugfunktion), uint32_t>);
static_assert(std::is_same_v<decltype(TGlobal::letztekonstruktionsfunktion), uint32_t>);
static_assert(std::is_same_v<decltype(TGlobal::hilfslinienstil), uint16_t>);
static_assert(std::is_same_v<decltype(TGlobal::segmentnummer), uint16_t>);
// An unsigned byte reaches 255 and so covers the 250 up to which the layer tables are addressed; a
// signed one would end at 127.
static_assert(std::is_same_v<decltype(TGlobal::aktiverplanteil), uint8_t>);
static_assert(std::is_same_v<decltype(TGlobal::aktivefolie), uint8_t>);
static_assert(std::is_same_v<decltype(TGlobal::einheit), uint8_t>);
static_assert(std::is_same_v<decltype(TGlobal::farbe), uint32_t>);
static_assert(std::is_same_v<decltype(TGlobal::zweitfarbe), uint32_t>);
static_assert(std::is_same_v<decltype(TGlobal::startwinkel), float>);
static_assert(std::is_same_v<decltype(TGlobal::achsenwinkel), float>);
static_assert(std::is_same_v<decltype(TGlobal::bogendrehwinkel), float>);
static_assert(std::is_same_v<decltype(TGlobal::zoomfaktor), double>);
static_assert(std::is_same_v<decltype(TGlobal::blattbreite), int32_t>);
// A monotonic 64-bit clock: the autosave interval never wraps.
static_assert(std::is_same_v<decltype(TGlobal::letztespeicherung), int64_t>);
static_assert(std::is_same_v<decltype(TGlobal::autospeicherintervall), int32_t>);
static_assert(std::is_same_v<decltype(TGlobal::gewaehltesobjekt), int32_t>);
static_assert(std::is_same_v<decltype(Pixelrechteck::links), int32_t>);
// A member that is inserted, resized or aligned differently shifts those behind it, so the offsets
// are pinned one by one.
static_assert(offsetof(tstiftmakrodaten, farbe) == 4);
static_assert(offsetof(tstiftmakrodaten, zweitfarbe) == 8);
static_assert(offsetof(tstiftmakrodaten, linienanfangposition) == 12);
static_assert(offsetof(tstiftmakrodaten, belegt) == 15);
static_assert(offsetof(tstiftmakrodaten, zweifarbig) == 16);
static_assert(offsetof(tstiftmakrodaten, name) == 17);
// 201 bytes lie between the start of name and this member, so a longer name would show up here.
static_assert(offsetof(tstiftmakrodaten, frei2) == 218);

// Upper bounds of the 1-based tables.
static_assert(decltype(TGlobal::stiftbreiten)::obergrenze() == 255);
static_assert(decltype(TGlobal::stiftfarben)::obergrenze() == 24);
static_assert(decltype(TGlobal::farbpalette)::obergrenze() == 45);
// The bound is the highest valid index, not one past it: textzeilen[256] is written and read in
// the next test.
static_assert(decltype(TGlobal::textzeilen)::obergrenze() == 256);
static_assert(decltype(TGlobal::kurvenpunktex)::obergrenze() == 2048);
static_assert(decltype(TGlobal::blatttabelle)::obergrenze() == 128);
static_assert(decltype(TGlobal::linienmusternamen)::obergrenze() == 40);
static_assert(decltype(TGlobal::stiftmakros)::obergrenze() == 24);
static_assert(decltype(TGlobal::dateiliste)::obergrenze() == 5);

TEST_F(GlobalTest, NeueInstanzSetztAllesZurueck)
{
    // Entries deep inside the tables, among them the last layer slot and the last text line, so a
    // reset that stopped early would be noticed.
    global.folienamen[folienindex(7, 9)] = QStringLiteral("Putz");
    global.foliesichtbar[folienindex(250, 250)] = 1;
    global.textzeilen[256] = QStringLiteral("Zeile");
    // The start value of this field is 1, so it is set to 0 here. The check below then shows that
    // the reset restores declared start values and does not just clear memory.
    global.liniensichtbar = 0;
    global.zoomfaktor = 3.5;

    global = TGlobal{};

    EXPECT_TRUE(global.folienamen[folienindex(7, 9)].isEmpty());
    EXPECT_EQ(global.foliesichtbar[folienindex(250, 250)], 0);
    EXPECT_TRUE(global.textzeilen[256].isEmpty());
    EXPECT_EQ(global.liniensichtbar, 1);
    // A fresh object has zoom 0; the value 1.0 appears once the start routines in the next test
    // have run.
    EXPECT_EQ(global.zoomfaktor, 0.0);
}

TEST_F(GlobalTest, StartwerteNachHauptfensterstartUndLeerenZeichnungsvorgaben)
{
    hauptfensterstartwerte();
    // Supplies scale, sheet size and unit where they are missing. On an otherwise empty object it
    // yields 100, 297 by 210 and metres, as the first case of the following test shows.
    zeichnungsvorgabenpruefen();

    EXPECT_EQ(global.zoomfaktor, 1.0);
    EXPECT_EQ(global.massstab, 100.0);
    EXPECT_EQ(global.blattbreite, 297);
    EXPECT_EQ(global.blatthoehe, 210);
    EXPECT_EQ(global.einheit, 3);
    // Number, factor and name of the unit belong together. The factor turns millimetres into the
    // unit: 1000 * 0.001 = 1 m.
    EXPECT_EQ(global.einheitenfaktor, 0.001);
    EXPECT_EQ(global.einheitenname, QStringLiteral("m"));
    EXPECT_EQ(global.aktivefolie, 1);
    EXPECT_EQ(global.aktiverplanteil, 0);
    EXPECT_EQ(global.undotiefe, 50);
    EXPECT_EQ(global.letztefunktion, 301u);
    EXPECT_EQ(global.letztewerkzeugfunktion, 101u);
    EXPECT_EQ(global.letztekonstruktionsfunktion, 200u);
    EXPECT_EQ(global.blattanzahl, 1);
    EXPECT_EQ(global.aktuellesblatt, 1);
    EXPECT_EQ(global.fuellart, 1);
    EXPECT_EQ(global.gummibandx, -1.0);
    EXPECT_EQ(global.gummibandy, -1.0);
    EXPECT_EQ(global.liniensichtbar, 1);
    // Nothing else is touched.
    EXPECT_EQ(global.stift, 0);
    EXPECT_EQ(global.farbe, 0u);
    EXPECT_EQ(global.blattx, 0);
    EXPECT_EQ(global.blatty, 0);
    EXPECT_EQ(global.funktion, 0);
    EXPECT_EQ(global.flaechensichtbar, 0);
}

TEST_F(GlobalTest, ZeichnungsvorgabenPruefenAendertNurNullwerte)
{
    struct Fall
    {
        double massstab;
        int32_t breite, hoehe;
        uint8_t einheit;
        double faktor;
        const char *name;
        double erwartetmassstab;
        int32_t erwartetbreite, erwartethoehe;
        uint8_t erwarteteinheit;
        double erwartetfaktor;
        const char *erwartetname;
    };
    // Scale, width and height are replaced one by one when 0, so a sheet of 594 by 0 becomes 594
    // by 210. The unit is judged by its factor: in the last case unit 6 named ft has factor 0, and
    // number, factor and name are replaced together, which keeps them consistent.
    const Fall faelle[] = {
        {0, 0, 0, 0, 0.0, "", 100, 297, 210, 3, 0.001, "m"},
        {50, 420, 297, 2, 0.1, "cm", 50, 420, 297, 2, 0.1, "cm"},
        {0, 594, 0, 1, 1.0, "mm", 100, 594, 210, 1, 1.0, "mm"},
        {200, 0, 841, 6, 0.0, "ft", 200, 297, 841, 3, 0.001, "m"},
    };
    for (const Fall &f : faelle) {
        // A fresh object per case, so a default filled in by the previous case cannot pass for
        // this one's result.
        global = TGlobal{};
        global.massstab = f.massstab;
        global.blattbreite = f.breite;
        global.blatthoehe = f.hoehe;
        global.einheit = f.einheit;
        global.einheitenfaktor = f.faktor;
        global.einheitenname = QString::fromUtf8(f.name);
        zeichnungsvorgabenpruefen();
        SCOPED_TRACE(f.name);
        EXPECT_EQ(global.massstab, f.erwartetmassstab);
        EXPECT_EQ(global.blattbreite, f.erwartetbreite);
        EXPECT_EQ(global.blatthoehe, f.erwartethoehe);
        EXPECT_EQ(global.einheit, f.erwarteteinheit);
        EXPECT_EQ(global.einheitenfaktor, f.erwartetfaktor);
        EXPECT_EQ(global.einheitenname, QString::fromUtf8(f.erwartetname));
    }
}

TEST_F(GlobalTest, StrichmusterruecksetzenAendertNurErsteSechsWerteUndZaehler)
{
    // m * 12 + i runs from 13 to 252, so it fits a uint8_t and no two entries are equal; a value
    // written to the wrong place would be noticed.
    for (int m = 1; m <= 20; ++m)
        for (int i = 1; i <= 12; ++i)
            global.strichmuster[m][i] = static_cast<uint8_t>(m * 12 + i);
    global.speicherzaehler = 17;
    // A copy, not a reference; otherwise the later comparison would hold the table against itself.
    const auto vorher = global.strichmuster;

    strichmusterruecksetzen();

    EXPECT_EQ(global.speicherzaehler, 0);
    // Pattern 1 held 13 to 18 in these six places, so none of the expected values could be left
    // over from the filling.
    const uint8_t erwartet[6] = {26, 2, 26, 2, 26, 2};
    for (int m = 1; m <= 20; ++m)
        for (int i = 1; i <= 12; ++i) {
            if (m == 1 && i <= 6)
                EXPECT_EQ(global.strichmuster[m][i], erwartet[i - 1]) << m << "/" << i;
            else
                EXPECT_EQ(global.strichmuster[m][i], vorher[m][i]) << m << "/" << i;
        }

    // A second run must leave table and counter as they are, so the reset may be repeated freely.
    const auto nachersterm = global.strichmuster;
    strichmusterruecksetzen();
    EXPECT_EQ(global.strichmuster, nachersterm);
    EXPECT_EQ(global.speicherzaehler, 0);
}

TEST_F(GlobalTest, FolienindexAdressiertDieTabellenvonEinsBis62500)
{
    // The index is (first - 1) * 250 + second. So (2, 1) gives 251, directly after (1, 250) with
    // 250, and the last pair gives 249 * 250 + 250 = 62500.
    EXPECT_EQ(folienindex(1, 1), 1);
    EXPECT_EQ(folienindex(250, 250), 62500);
    EXPECT_EQ(folienindex(2, 1), 251);
    EXPECT_EQ(folienindex(1, 250), 250);

    global.folienamen[folienindex(250, 250)] = QStringLiteral("letzte");
    global.foliesichtbar[folienindex(250, 250)] = 1;
    global.foliegeschuetzt[folienindex(1, 1)] = 1;
    // Written through folienindex and read by plain number, which shows that both reach the same
    // slot.
    EXPECT_EQ(global.folienamen[62500], QStringLiteral("letzte"));
    EXPECT_EQ(global.foliesichtbar[62500], 1);
    EXPECT_EQ(global.foliegeschuetzt[1], 1);
    // Neighbours of a layer boundary are distinct entries.
    global.foliesichtbar[folienindex(1, 250)] = 2;
    global.foliesichtbar[folienindex(2, 1)] = 3;
    EXPECT_EQ(global.foliesichtbar[250], 2);
    EXPECT_EQ(global.foliesichtbar[251], 3);
}

} // namespace
