// Drawing order and grouping: bringing the selection to the front and to the
// back, grouping, dissolving groups (plain, with subgroups, wall groups, the
// load-area groups that must stay), the partial-selection test, the bracket
// creators, and one undo / one redo for every edit. Every edit is checked for
// balanced brackets along the live drawing order.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "auswahlzeichnung.h"
#include "kernel/bearbeitung/gruppierung.h"
#include "kernel/speicher/undo.h"

namespace {

class GruppierungTest : public Auswahlzeichnung
{
protected:
    // A line whose x1 names it.
    static int32_t objekt(int kennung) { return linie(1, kennung, 0, kennung + 1, 0); }
    static int32_t wandkante(int kennung)
    {
        const int32_t p = objekt(kennung);
        speicher.objekttyp[p] = 12;
        return p;
    }
    static int32_t wandlinie(int kennung)
    {
        const int32_t p = objekt(kennung);
        speicher.objekttyp[p] = 11;
        return p;
    }
    // Exactly these positions selected.
    static void waehlen(const std::vector<int32_t> &positionen)
    {
        for (int32_t i = 1; i <= speicher.objektanzahl; ++i)
            speicher.objektmarkiert[i] = 0;
        for (const int32_t p : positionen)
            speicher.objektmarkiert[p] = 1;
        speicher.auswahlvorhanden = positionen.empty() ? 0 : 1;
    }

    // The live drawing order as names: a line by its x1 ("1"), a wall
    // outline "K1", a wall side line "W1", a group start "(name", an end ")".
    static std::vector<std::string> reihenfolge()
    {
        std::vector<std::string> namen;
        for (int32_t i = 1; i <= speicher.objektanzahl; ++i) {
            if (!eintraglebt(i))
                continue;
            const uint8_t typ = speicher.objekttyp[i];
            if (typ == 8) {
                namen.push_back("(" + recordlesen<tgruppendaten>(i)->name.toStdString());
            } else if (typ == 9) {
                namen.emplace_back(")");
            } else {
                const std::string x = std::to_string(int(recordlesen<tliniendaten>(i)->x1));
                namen.push_back(typ == 12 ? "K" + x : typ == 11 ? "W" + x : x);
            }
        }
        return namen;
    }
    static std::vector<std::string> namen(std::initializer_list<const char *> liste)
    {
        return {liste.begin(), liste.end()};
    }

    // Brackets along the live drawing order never close more than they
    // opened and are all closed at the end.
    static bool klammernausgeglichen()
    {
        int tiefe = 0;
        for (int32_t i = 1; i <= speicher.objektanzahl; ++i) {
            if (!eintraglebt(i))
                continue;
            if (speicher.objekttyp[i] == 8)
                ++tiefe;
            else if (speicher.objekttyp[i] == 9 && --tiefe < 0)
                return false;
        }
        return tiefe == 0;
    }

    // The caller's sequence (snapshot, edit), then one undo and one redo:
    // undo gives back the order before, redo the order after the edit.
    template <class Bearbeitung>
    static void undoredopruefen(Bearbeitung bearbeiten, const std::vector<std::string> &erwartet)
    {
        const std::vector<std::string> vorher = reihenfolge();
        ASSERT_TRUE(klammernausgeglichen());
        undokopieanlegen();
        bearbeiten();
        EXPECT_EQ(reihenfolge(), erwartet);
        EXPECT_TRUE(klammernausgeglichen());
        undoausfuehren();
        EXPECT_EQ(reihenfolge(), vorher);
        EXPECT_TRUE(klammernausgeglichen());
        redoausfuehren();
        EXPECT_EQ(reihenfolge(), erwartet);
        EXPECT_TRUE(klammernausgeglichen());
    }
};

// --- Bringing to the front and to the back ----------------------------------

struct Reihenfall
{
    std::vector<int32_t> ausgewaehlt; // positions in a drawing of 1..5
    std::vector<int> vorne;           // names after bringing to the front
    std::vector<int> hinten;          // names after sending to the back
};

class Reihenfolgetabelle : public GruppierungTest, public ::testing::WithParamInterface<Reihenfall>
{
protected:
    static std::vector<int> kennungen()
    {
        std::vector<int> k;
        for (int32_t i = 1; i <= speicher.objektanzahl; ++i)
            k.push_back(int(recordlesen<tliniendaten>(i)->x1));
        return k;
    }
    void SetUp() override
    {
        GruppierungTest::SetUp();
        for (int k = 1; k <= 5; ++k)
            objekt(k);
        waehlen(GetParam().ausgewaehlt);
    }
};

TEST_P(Reihenfolgetabelle, NachVorne)
{
    auswahlnachvornebringen();
    EXPECT_EQ(kennungen(), GetParam().vorne);
    // The moved entries are the last ones, selected and stamped.
    const int32_t n = int32_t(GetParam().ausgewaehlt.size());
    for (int32_t i = 1; i <= 5; ++i)
        EXPECT_EQ(speicher.objektmarkiert[i], i > 5 - n ? 1 : 0) << i;
}

TEST_P(Reihenfolgetabelle, NachHinten)
{
    auswahlnachhintenbringen();
    EXPECT_EQ(kennungen(), GetParam().hinten);
    const int32_t n = int32_t(GetParam().ausgewaehlt.size());
    for (int32_t i = 1; i <= 5; ++i)
        EXPECT_EQ(speicher.objektmarkiert[i], i <= n ? 1 : 0) << i;
}

INSTANTIATE_TEST_SUITE_P(
    Faelle, Reihenfolgetabelle,
    ::testing::Values(Reihenfall{{2, 4}, {1, 3, 5, 2, 4}, {2, 4, 1, 3, 5}},
                      Reihenfall{{1}, {2, 3, 4, 5, 1}, {1, 2, 3, 4, 5}},
                      Reihenfall{{5}, {1, 2, 3, 4, 5}, {5, 1, 2, 3, 4}},
                      Reihenfall{{1, 2, 5}, {3, 4, 1, 2, 5}, {1, 2, 5, 3, 4}},
                      Reihenfall{{2, 3, 4}, {1, 5, 2, 3, 4}, {2, 3, 4, 1, 5}},
                      Reihenfall{{}, {1, 2, 3, 4, 5}, {1, 2, 3, 4, 5}},
                      Reihenfall{{1, 2, 3, 4, 5}, {1, 2, 3, 4, 5}, {1, 2, 3, 4, 5}}));

TEST_F(GruppierungTest, VerschobeneSindGestempeltUndEntsperrtUnverschobeneBehaltenIhreBytes)
{
    for (int k = 1; k <= 5; ++k)
        objekt(k);
    speicher.undoschritt = 3;
    speicher.objektaltschritt[2] = -3;
    speicher.objektfixiert[2] = 1; // selected and locked: moved, then unlocked
    speicher.objektfixiert[3] = 1; // locked, not selected: the flag goes with it
    speicher.objektmerker[3] = 1;
    waehlen({2, 4});

    auswahlnachvornebringen(); // 1, 3, 5, 2, 4
    EXPECT_EQ(speicher.objektfixiert[2], 1);
    EXPECT_EQ(speicher.objektmerker[2], 1);
    EXPECT_EQ(speicher.objektfixiert[1], 0);
    for (const int32_t p : {4, 5}) {
        EXPECT_EQ(speicher.objektfixiert[p], 0);
        EXPECT_EQ(speicher.objektschritt[p], 3);
        EXPECT_EQ(speicher.objektaltschritt[p], 0);
        EXPECT_EQ(speicher.objektgezeichnet[p], 1);
        EXPECT_EQ(speicher.objektfangkandidat[p], 1);
    }
    EXPECT_EQ(speicher.objektschritt[2], 1); // unmoved entries keep their stamps

    waehlen({2}); // the locked entry 3
    auswahlnachhintenbringen(); // 3, 1, 5, 2, 4
    EXPECT_EQ(recordlesen<tliniendaten>(1)->x1, 3);
    EXPECT_EQ(speicher.objektfixiert[1], 0);
    EXPECT_EQ(speicher.objektschritt[1], 3);
    EXPECT_EQ(speicher.objektmerker[1], 1);
}

TEST_F(GruppierungTest, LangerLaufBehaeltSeineReihenfolge)
{
    for (int k = 1; k <= 3000; ++k)
        objekt(k);
    for (int32_t p = 201; p <= 2700; ++p)
        speicher.objektmarkiert[p] = 1;
    auswahlnachvornebringen();
    for (int32_t p = 1; p <= 3000; ++p) {
        const int erwartet = p <= 500 ? (p <= 200 ? p : p + 2500) : p - 500 + 200;
        ASSERT_EQ(int(recordlesen<tliniendaten>(p)->x1), erwartet) << p;
    }
}

TEST_F(GruppierungTest, ToteEintraegeBleibenWoSieSind)
{
    // An undone step left a dead entry selected: moving and stamping it would
    // bring it back.
    for (int k = 1; k <= 4; ++k)
        objekt(k);
    speicher.objektschritt[2] = -1;
    waehlen({2, 3});
    auswahlnachvornebringen();
    EXPECT_EQ(reihenfolge(), namen({"1", "4", "3"}));
    EXPECT_EQ(recordlesen<tliniendaten>(2)->x1, 2);
    EXPECT_FALSE(eintraglebt(2));
}

TEST_F(GruppierungTest, NachVorneUndNachHintenMitUndoUndRedo)
{
    for (int k = 1; k <= 5; ++k)
        objekt(k);
    waehlen({2, 4});
    undoredopruefen([] { auswahlnachvornebringen(); }, namen({"1", "3", "5", "2", "4"}));
    // Now 2 and 4 are the last two live entries and still selected.
    undoredopruefen([] { auswahlnachhintenbringen(); }, namen({"2", "4", "1", "3", "5"}));
}

TEST_F(GruppierungTest, GruppeGanzNachVorneBleibtGeschlossen)
{
    objekt(1);
    gruppenanfang(QStringLiteral("g"));
    objekt(2);
    gruppenende();
    objekt(3);
    waehlen({2, 3, 4});
    undoredopruefen([] { auswahlnachvornebringen(); }, namen({"1", "3", "(g", "2", ")"}));
    undoredopruefen([] { auswahlnachhintenbringen(); }, namen({"(g", "2", ")", "1", "3"}));
}

// --- Partial selection ------------------------------------------------------

struct Teilfall
{
    const char *name;
    std::vector<int32_t> ausgewaehlt;
    bool erwartet;
};

class Teilauswahltabelle : public GruppierungTest, public ::testing::WithParamInterface<Teilfall>
{
};

// Drawing: 1 a, 2 (, 3 b, 4 (, 5 c, 6 ), 7 ), 8 d.
TEST_P(Teilauswahltabelle, Fall)
{
    objekt(1);
    gruppenanfang(QStringLiteral("aussen"));
    objekt(2);
    gruppenanfang(QStringLiteral("innen"));
    objekt(3);
    gruppenende();
    gruppenende();
    objekt(4);
    waehlen(GetParam().ausgewaehlt);
    EXPECT_EQ(teilauswahlpruefen(), GetParam().erwartet);
}

INSTANTIATE_TEST_SUITE_P(Faelle, Teilauswahltabelle,
                         ::testing::Values(Teilfall{"MitgliedOhneGruppenanfang", {3}, true},
                                           Teilfall{"InnereGruppeGanzAeussereNicht", {4, 5, 6}, true},
                                           Teilfall{"GanzeGruppe", {2, 3, 4, 5, 6, 7}, false},
                                           Teilfall{"AeussererAnfangGewaehlt", {2, 5}, false},
                                           Teilfall{"NurObjekteAusserhalb", {1, 8}, false},
                                           Teilfall{"NichtsGewaehlt", {}, false}),
                         [](const auto &info) { return std::string(info.param.name); });

TEST_F(GruppierungTest, TeilauswahlNachVerirrtemGruppenende)
{
    // A stray end does not drive the depth below the top level, so the
    // unselected group after it is still seen.
    gruppenende();
    gruppenanfang(QStringLiteral("g"));
    objekt(1);
    objekt(2);
    gruppenende();
    waehlen({3});
    EXPECT_TRUE(teilauswahlpruefen());
}

TEST_F(GruppierungTest, TeilauswahlUebergehtToteEintraege)
{
    gruppenanfang(QStringLiteral("g"));
    objekt(1);
    gruppenende();
    waehlen({2});
    speicher.objektschritt[2] = -1; // a dead member left selected by an undo
    EXPECT_FALSE(teilauswahlpruefen());
}

// --- Bracket creators -------------------------------------------------------

TEST_F(GruppierungTest, GruppenanfangNimmtErstenFreienPlatzUndAuswahlrahmen)
{
    const int32_t a = gruppenanfang(QStringLiteral("a"));
    const int32_t b = gruppenanfang(QStringLiteral("b"));
    gruppenanfang(QStringLiteral("c"));
    const int32_t freierplatz = speicher.objektindex[b];
    recordfreigeben(Recordart::gruppe, freierplatz);
    speicher.geaendert = 0;
    global.auswahlxmin = -1, global.auswahlymin = -2, global.auswahlxmax = 3, global.auswahlymax = 4;
    global.aktivefolie = 7;
    global.aktiverplanteil = 9;
    global.neuergruppenname = QStringLiteral("Mauerlinien");

    const int32_t p = gruppenanfangerzeugen();
    ASSERT_EQ(p, 4);
    EXPECT_EQ(speicher.objektanzahl, 4);
    EXPECT_EQ(speicher.objekttyp[p], 8);
    EXPECT_EQ(speicher.objektindex[p], freierplatz);
    EXPECT_NE(speicher.objektindex[p], speicher.objektindex[a]);
    const tgruppendaten &g = *recordlesen<tgruppendaten>(p);
    EXPECT_EQ(g.xmin, -1);
    EXPECT_EQ(g.ymin, -2);
    EXPECT_EQ(g.xmax, 3);
    EXPECT_EQ(g.ymax, 4);
    EXPECT_EQ(g.folie, 7);
    EXPECT_EQ(g.planteil, 9);
    EXPECT_EQ(g.name, QStringLiteral("Mauerlinien"));
    EXPECT_EQ(speicher.geaendert, 1);

    const int32_t e = gruppenendeerzeugen();
    ASSERT_EQ(e, 5);
    EXPECT_EQ(speicher.objekttyp[e], 9);
    EXPECT_EQ(speicher.objektindex[e], 0);
}

TEST_F(GruppierungTest, GruppenanfangLaesstVolleTabelleWachsen)
{
    const int32_t kapazitaet = speicher.gruppenkapazitaet;
    for (int32_t k = 1; k <= kapazitaet; ++k)
        ASSERT_EQ(speicher.objektindex[gruppenanfangerzeugen()], k);
    const int32_t p = gruppenanfangerzeugen();
    ASSERT_NE(p, 0);
    EXPECT_EQ(speicher.objektindex[p], kapazitaet + 1);
    EXPECT_GT(speicher.gruppenkapazitaet, kapazitaet);
}

// --- Grouping ---------------------------------------------------------------

TEST_F(GruppierungTest, GruppierenMitUndoUndRedo)
{
    for (int k = 1; k <= 5; ++k)
        objekt(k);
    waehlen({2, 4});
    global.neuergruppenname = QStringLiteral("unbenannte Gruppe");
    global.auswahlxmin = 2, global.auswahlxmax = 5;
    undoredopruefen([] { auswahlgruppieren(); },
                    namen({"1", "3", "5", "(unbenannte Gruppe", "2", "4", ")"}));
    // Start, members and end are selected and stamped with the step; the box
    // is the selection box as it was.
    const int32_t anfang = speicher.objektanzahl - 3;
    ASSERT_EQ(speicher.objekttyp[anfang], 8);
    EXPECT_EQ(recordlesen<tgruppendaten>(anfang)->xmin, 2);
    EXPECT_EQ(recordlesen<tgruppendaten>(anfang)->xmax, 5);
    for (int32_t p = anfang; p <= speicher.objektanzahl; ++p) {
        EXPECT_EQ(speicher.objektmarkiert[p], 1) << p;
        EXPECT_EQ(speicher.objektschritt[p], speicher.undoschritt) << p;
    }
    EXPECT_EQ(speicher.gruppierungaktiv, 0);
}

TEST_F(GruppierungTest, GruppierenDerLetztenEintraege)
{
    objekt(1);
    objekt(2);
    objekt(3);
    waehlen({2, 3});
    global.neuergruppenname = QStringLiteral("g");
    auswahlgruppieren();
    EXPECT_EQ(reihenfolge(), namen({"1", "(g", "2", "3", ")"}));
    EXPECT_TRUE(klammernausgeglichen());
}

TEST_F(GruppierungTest, GruppierenOhneAuswahlDesAnfangs)
{
    objekt(1);
    objekt(2);
    waehlen({1});
    global.neuergruppenname = QStringLiteral("Mauer");
    global.gruppeohneauswahl = 1;
    auswahlgruppieren();
    EXPECT_EQ(reihenfolge(), namen({"2", "(Mauer", "1", ")"}));
    EXPECT_EQ(speicher.objektmarkiert[2], 0);
    EXPECT_EQ(speicher.objektmarkiert[3], 1);
    EXPECT_EQ(speicher.objektmarkiert[4], 1);
    EXPECT_EQ(global.gruppeohneauswahl, 0);
}

TEST_F(GruppierungTest, GruppierenOhneLebendeAuswahlErzeugtKeineKlammer)
{
    objekt(1);
    objekt(2);
    for (const bool totgewaehlt : {false, true}) {
        SCOPED_TRACE(totgewaehlt);
        // Nothing selected, or only a dead entry an undo left selected.
        waehlen(totgewaehlt ? std::vector<int32_t>{2} : std::vector<int32_t>{});
        speicher.objektschritt[2] = totgewaehlt ? -1 : 1;
        speicher.geaendert = 0;
        auswahlgruppieren();
        EXPECT_EQ(speicher.objektanzahl, 2);
        EXPECT_EQ(speicher.geaendert, 0);
        EXPECT_EQ(speicher.gruppierungaktiv, 0);
    }
}

TEST_F(GruppierungTest, GruppeUmGruppe)
{
    gruppenanfang(QStringLiteral("innen"));
    objekt(1);
    gruppenende();
    objekt(2);
    objekt(3);
    waehlen({1, 2, 3, 5});
    global.neuergruppenname = QStringLiteral("aussen");
    undoredopruefen([] { auswahlgruppieren(); }, namen({"2", "(aussen", "(innen", "1", ")", "3", ")"}));
}

// --- Dissolving groups ------------------------------------------------------

TEST_F(GruppierungTest, AufloesenEntferntDieKlammernUndHebtDieAuswahlAuf)
{
    objekt(1);
    gruppenanfang(QStringLiteral("g"));
    objekt(2);
    objekt(3);
    gruppenende();
    waehlen({2, 3, 4, 5});
    undoredopruefen([] { gruppeaufloesen(); }, namen({"1", "2", "3"}));
    EXPECT_TRUE(ausgewaehlt().empty());
    EXPECT_EQ(protokoll.anzahl("rahmenloeschen"), 1);
    EXPECT_EQ(global.gruppenname, QStringLiteral("g"));
}

TEST_F(GruppierungTest, AufloesenVerschachtelt)
{
    for (const bool alle : {false, true}) {
        SCOPED_TRACE(alle);
        zuruecksetzen();
        SetUp();
        gruppenanfang(QStringLiteral("aussen"));
        objekt(1);
        gruppenanfang(QStringLiteral("innen"));
        objekt(2);
        gruppenende();
        gruppenende();
        alleauswaehlen();
        global.untergruppenaufloesen = alle ? 1 : 0;
        undoredopruefen([] { gruppeaufloesen(); },
                        alle ? namen({"1", "2"}) : namen({"1", "(innen", "2", ")"}));
    }
}

TEST_F(GruppierungTest, AufloesenEinerMauergruppe)
{
    gruppenanfang(QStringLiteral("Mauerlinien"));
    wandkante(1);
    wandlinie(2);
    wandkante(3);
    objekt(4);
    gruppenende();
    alleauswaehlen();
    undoredopruefen([] { gruppeaufloesen(); }, namen({"1", "3", "4"}));
}

TEST_F(GruppierungTest, LasteinzugsflaecheHaeltAn)
{
    gruppenanfang(QStringLiteral("vorher"));
    objekt(1);
    gruppenende();
    gruppenanfang(QStringLiteral("Lasteinzugsfläche 1"));
    objekt(2);
    gruppenende();
    gruppenanfang(QStringLiteral("nachher"));
    objekt(3);
    gruppenende();
    alleauswaehlen();
    undoredopruefen([] { gruppeaufloesen(); },
                    namen({"1", "(Lasteinzugsfläche 1", "2", ")", "(nachher", "3", ")"}));
    // Stopped: the selection stays and the frame is not removed.
    EXPECT_FALSE(ausgewaehlt().empty());
    EXPECT_EQ(protokoll.anzahl("rahmenloeschen"), 0);
}

TEST_F(GruppierungTest, LasteinzugsflaecheInnenLaesstDieUmgebendeGruppeGanz)
{
    // Walking on to the inner load-area group after removing the outer start
    // would leave the outer end alone.
    for (const bool alle : {false, true}) {
        SCOPED_TRACE(alle);
        zuruecksetzen();
        SetUp();
        gruppenanfang(QStringLiteral("vorher"));
        objekt(1);
        gruppenende();
        gruppenanfang(QStringLiteral("aussen"));
        wandkante(2);
        gruppenanfang(QStringLiteral("zwischen"));
        objekt(3);
        gruppenende();
        gruppenanfang(QStringLiteral("Lasteinzugsfläche"));
        objekt(4);
        gruppenende();
        gruppenende();
        alleauswaehlen();
        global.untergruppenaufloesen = alle ? 1 : 0;
        undoredopruefen([] { gruppeaufloesen(); },
                        namen({"1", "(aussen", "K2", "(zwischen", "3", ")", "(Lasteinzugsfläche", "4", ")",
                               ")"}));
    }
}

TEST_F(GruppierungTest, AufloesenBeschaedigterKlammern)
{
    // The start is selected, its end is not: both go, so nothing is left open.
    gruppenanfang(QStringLiteral("g"));
    objekt(1);
    gruppenende();
    waehlen({1, 2});
    gruppeaufloesen();
    EXPECT_EQ(reihenfolge(), namen({"1"}));
    EXPECT_FALSE(strukturdefektgemeldet());

    // A start without an end and a stray end stay; nothing is lost and the
    // integrity check reports the damage.
    zuruecksetzen();
    SetUp();
    objekt(1);
    gruppenende();
    gruppenanfang(QStringLiteral("offen"));
    objekt(2);
    alleauswaehlen();
    gruppeaufloesen();
    // (The emergency save that follows the report lowers the undo step, so
    // the stored order is checked rather than the live one.)
    ASSERT_EQ(speicher.objektanzahl, 4);
    EXPECT_EQ(speicher.objekttyp[1], 1);
    EXPECT_EQ(speicher.objekttyp[2], 9);
    EXPECT_EQ(speicher.objekttyp[3], 8);
    EXPECT_EQ(speicher.objekttyp[4], 1);
    EXPECT_TRUE(strukturdefektgemeldet());
}

TEST_F(GruppierungTest, AufloesenOhneAuswahlAendertNichts)
{
    gruppenanfang(QStringLiteral("g"));
    objekt(1);
    gruppenende();
    speicher.geaendert = 0;
    gruppeaufloesen();
    EXPECT_EQ(reihenfolge(), namen({"(g", "1", ")"}));
    EXPECT_EQ(protokoll.anzahl("rahmenloeschen"), 0);
    EXPECT_EQ(speicher.geaendert, 0);
}

} // namespace
