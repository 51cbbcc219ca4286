// Removal of duplicate objects: the four searches on small drawings (which
// entry is kept, scope, the parameter switch, locked entries, groups, the
// circle tolerances), the question and its answers, undo and redo of the
// deletion, the gauge, and a comparison on random drawings with the plain
// walk that compares every candidate with every earlier one.
#include "auswahlzeichnung.h"

#include <QRegularExpression>
#include <array>
#include <cmath>
#include <functional>
#include <limits>
#include <random>

#include "kernel/bearbeitung/doppelteentfernen.h"
#include "kernel/speicher/undo.h"
#include "platform/zustandsanmeldung.h"

namespace {

using Positionen = std::vector<int32_t>;

// Fixture for the searches: its helpers append one entry to the drawing with fixed basic
// attributes, so that a test names only the values in which its entries differ. Entries are
// addressed by 1-based position, and a higher position means a later entry.
class DoppelteTest : public Auswahlzeichnung
{
protected:
    void SetUp() override
    {
        // The base set-up runs first, so the undo settings below hold whatever it leaves behind.
        // Several tests call this method again to start over with a new drawing.
        Auswahlzeichnung::SetUp();
        global.undotiefe = 50;
        speicher.undomaximum = 1;
    }

    // Returns the position of the new line, not its record. Tests that need another attribute
    // fetch the record with recordlesen and change it afterwards. Style and pen are fixed at 1, so
    // two calls with the same arguments give a pair that counts as duplicates with the parameter
    // switch on as well.
    static int32_t linie2(double x1, double y1, double x2, double y2, uint32_t farbe = 0, uint8_t planteil = 1)
    {
        tliniendaten &l = eintrag<tliniendaten>(1);
        l.x1 = x1, l.y1 = y1, l.x2 = x2, l.y2 = y2;
        l.linienstil = 1;
        l.stift = 1;
        l.farbe = farbe;
        l.planteil = planteil;
        return letztes();
    }
    // Sets the end angle to 360 and leaves the start angle as the new record has it; a test that
    // wants another start angle adds to it later.
    static int32_t kreis(double mx, double my, double rx, double ry)
    {
        tbogendaten &b = eintrag<tbogendaten>(2);
        b.mittex = mx, b.mittey = my, b.radiusx = rx, b.radiusy = ry;
        b.endwinkel = 360;
        b.linienstil = 1;
        return letztes();
    }
    // Takes x and y alternately, so the list must hold an even number of values: the loop advances
    // by two and would step past the end otherwise. Unlike the other two helpers it returns the
    // record, and callers take the position from letztes().
    static Tpolygondaten &polygon(std::initializer_list<double> xy)
    {
        Tpolygondaten &p = eintrag<Tpolygondaten>(3);
        // The point arrays must exist before the loop writes to them; their length is half the
        // number of values, for example 3 points for 6 values.
        polygonpunktfelderanlegen(p, uint16_t(xy.size() / 2));
        size_t k = 0;
        for (auto w = xy.begin(); w != xy.end(); w += 2, ++k)
            p.xwerte[k] = w[0], p.ywerte[k] = w[1];
        p.linienstil = 1;
        return p;
    }
    // Live positions of a kind.
    static Positionen lebende(uint8_t typ)
    {
        Positionen ergebnis;
        // Runs upwards from 1, so the result is in ascending order. The comparisons with a literal
        // Positionen list rely on that.
        for (int32_t i = 1; i <= speicher.objektanzahl; ++i)
            if (speicher.objekttyp[i] == typ && eintraglebt(i))
                ergebnis.push_back(i);
        return ergebnis;
    }
};

// The number the question reports; 0 for the "keine" box.
int32_t gemeldeteanzahl(const Meldungsskript &s)
{
    // -1 stands for no box, or further down for a text that fits no known form, so neither can
    // pass for a reported 0.
    if (s.meldungen().empty())
        return -1;
    const QString text = s.meldungen().back().text;
    // Must come before the pattern at the end: "Es wurden keine ..." holds no digits and would
    // otherwise end as -1.
    if (text.contains(QStringLiteral("keine")))
        return 0;
    // The blank after "wurde" matters: "Es wurden 2 ..." goes on with an n at that place and so
    // does not match here.
    if (text.startsWith(QStringLiteral("Es wurde ")))
        return 1;
    const auto treffer = QRegularExpression(QStringLiteral("^Es wurden (\\d+) ")).match(text);
    return treffer.hasMatch() ? treffer.captured(1).toInt() : -1;
}

// --- The Part's cases ---------------------------------------------------------------

TEST_F(DoppelteTest, GegenlaeufigeLinienSindEinDuplikatUndDieFruehereWirdGewaehlt)
{
    // The search looks from later entries back to earlier ones, so the first line is the one found
    // although the second runs the other way.
    const int32_t a = linie2(0, 0, 10, 5);
    linie2(10, 5, 0, 0);
    Meldungsskript s({KnopfNein});
    doppellinienloeschen();
    ASSERT_EQ(s.meldungen().size(), 1u);
    EXPECT_EQ(s.meldungen()[0].text,
              QStringLiteral("Es wurde eine doppelte Linie gefunden. Soll diese Linie gelöscht werden?"));
    EXPECT_EQ(s.meldungen()[0].knoepfe, Knoepfe(KnopfJa | KnopfNein));
    // After No the found line stays selected, which lets the tests read the result of a search
    // without deleting anything.
    EXPECT_EQ(ausgewaehlt(), Positionen{a});
    // On No nothing is deleted and no step is opened.
    EXPECT_EQ(speicher.undoschritt, 1);
    EXPECT_EQ(lebende(1).size(), 2u);
}

// The third line finds both earlier ones, the second of them in the same direction as the first
// and the third reversed. The report therefore says 2 and the line with the highest position
// survives.
TEST_F(DoppelteTest, DreiGleicheLinienNachJaBleibtDieLetzteUndUndoRedoWirken)
{
    linie2(0, 0, 10, 0);
    linie2(0, 0, 10, 0);
    const int32_t letzte = linie2(10, 0, 0, 0);
    Meldungsskript s({KnopfJa});
    doppellinienloeschen();
    EXPECT_EQ(s.meldungen()[0].text, QStringLiteral("Es wurden 2 doppelte Linien gefunden. Sollen diese Linien nun "
                                                    "gelöscht werden?"));
    EXPECT_EQ(lebende(1), Positionen{letzte});
    EXPECT_TRUE(ausgewaehlt().empty());
    EXPECT_EQ(speicher.auswahlvorhanden, 0);
    EXPECT_GE(protokoll.anzahl("figurzeichnen"), 1);
    // The deletion opens one step, from 1 to 2. Undo brings back the two deleted lines together,
    // and redo must end on this same step number again.
    const int8_t schritt = speicher.undoschritt;
    EXPECT_EQ(schritt, 2);

    undoausfuehren();
    EXPECT_EQ(lebende(1).size(), 3u);
    redoausfuehren();
    EXPECT_EQ(lebende(1).size(), 1u);
    EXPECT_EQ(speicher.undoschritt, schritt);
}

TEST_F(DoppelteTest, SuchbereichUndParameterschalter)
{
    struct Fall
    {
        const char *name;
        // 0 searches the whole drawing, 1 the entries on the active planteil, 2 those that also
        // lie on the active folie.
        uint8_t suchbereich;
        // With 1, colour, pen, folie and planteil must agree as well; with 0 the geometry and the
        // line style decide.
        uint8_t nuridentisch;
        uint32_t farbe2;
        uint8_t planteil2;
        uint8_t folie2;
        // What the second line adds to the count, 0 or 1. The first line adds its own 1 in each
        // row.
        int32_t erwartet;
    };
    const Fall faelle[] = {
        {"gleich", 0, 1, 0, 1, 1, 1},
        {"andere Farbe mit Schalter", 0, 1, 255, 1, 1, 0},
        {"andere Farbe ohne Schalter", 0, 0, 255, 1, 1, 1},
        {"andere Ebene, ganze Zeichnung ohne Schalter", 0, 0, 0, 2, 1, 1},
        {"andere Ebene, aktuelle Ebene", 1, 0, 0, 2, 1, 0},
        {"andere Unterebene, aktuelle Ebene", 1, 0, 0, 1, 2, 1},
        {"andere Unterebene, aktuelle Unterebene", 2, 0, 0, 1, 2, 0},
    };
    // Example: in the row with folie 2 and scope 1, only the planteil is compared, so the second
    // line stays in scope and the report is 2. With scope 2 the same line drops out and the report
    // is 1.
    for (const Fall &f : faelle) {
        SCOPED_TRACE(f.name);
        // Each row begins with a new drawing. The framework has already run SetUp once before the
        // test and runs TearDown once after it, so both must bear being called repeatedly.
        SetUp();
        doppelteentfernen.suchbereich = f.suchbereich;
        doppelteentfernen.nuridentisch = f.nuridentisch;
        // Both lines are duplicates of a third one on the active layer, so
        // that the scope leaves out the second one only.
        linie2(0, 0, 10, 0);
        tliniendaten &zweite = *recordlesen<tliniendaten>(linie2(0, 0, 10, 0, f.farbe2, f.planteil2));
        zweite.folie = f.folie2;
        linie2(0, 0, 10, 0);
        Meldungsskript s({KnopfNein});
        doppellinienloeschen();
        // The first line is always a duplicate of the last; the second only
        // when it is in scope and matches.
        EXPECT_EQ(gemeldeteanzahl(s), 1 + f.erwartet);
        TearDown();
    }
}

// With the switch on, a reversed line counts as a duplicate only if the start and end marks agree
// field by field. One differing pfeilanfang is enough to bring the report down to "keine".
TEST_F(DoppelteTest, UmgekehrteLinieBrauchtMitSchalterGleicheMarken)
{
    doppelteentfernen.nuridentisch = 1;
    linie2(0, 0, 10, 0);
    recordlesen<tliniendaten>(linie2(10, 0, 0, 0))->pfeilanfang = 3;
    Meldungsskript s({KnopfNein});
    doppellinienloeschen();
    EXPECT_EQ(gemeldeteanzahl(s), 0);
    EXPECT_EQ(s.meldungen()[0].text, QStringLiteral("Es wurden keine doppelte Linien gefunden"));
    EXPECT_EQ(s.meldungen()[0].knoepfe, Knoepfe(KnopfOk));

    // In the same direction the marks are not compared.
    SetUp();
    linie2(0, 0, 10, 0);
    recordlesen<tliniendaten>(linie2(0, 0, 10, 0))->pfeilanfang = 3;
    Meldungsskript t({KnopfNein});
    doppellinienloeschen();
    EXPECT_EQ(gemeldeteanzahl(t), 1);
}

// The line search keeps its candidates in objektmerker and so overwrites whatever was stored
// there. The test reads the marks after the search: an unmatched candidate keeps 1, a found line
// drops to 0, and an entry that is no line gets 0.
TEST_F(DoppelteTest, LinienkandidatenmarkeErsetztDieGemerkteAuswahl)
{
    const int32_t a = linie2(0, 0, 10, 0);
    const int32_t b = linie2(0, 0, 10, 0);
    const int32_t c = linie2(5, 5, 6, 6);
    const int32_t g = gruppenanfang(QStringLiteral("x"));
    // An old mark on a group entry, set beforehand so that the final 0 shows the search has
    // cleared it.
    speicher.objektmerker[g] = 1;
    Meldungsskript s({KnopfNein});
    doppellinienloeschen();
    EXPECT_EQ(speicher.objektmerker[a], 0); // found: loses its mark
    EXPECT_EQ(speicher.objektmerker[b], 1);
    EXPECT_EQ(speicher.objektmerker[c], 1);
    EXPECT_EQ(speicher.objektmerker[g], 0); // no candidate
}

TEST_F(DoppelteTest, GesperrteLinienZaehlenGesperrteKreiseUndPolygoneNicht)
{
    // Locked lines are candidates; locked arcs and polygons are not.
    const int32_t l1 = linie2(0, 0, 10, 0);
    linie2(0, 0, 10, 0);
    fixierungsetzen(l1, 1);
    const int32_t k1 = kreis(1, 1, 2, 2);
    kreis(1, 1, 2, 2);
    fixierungsetzen(k1, 1);
    // polygon returns a record, so the position is worked out in advance: the next entry is
    // appended directly after the last one.
    const int32_t p1 = letztes() + 1;
    polygon({0, 0, 1, 0, 1, 1});
    polygon({0, 0, 1, 0, 1, 1});
    fixierungsetzen(p1, 1);
    {
        // Each search has its own script, so that meldungen()[0] is the box of that search.
        Meldungsskript s({KnopfNein});
        doppellinienloeschen();
        EXPECT_EQ(ausgewaehlt(), Positionen{l1});
    }
    // In both pairs the locked entry is the earlier one. The later one is still a candidate but
    // finds no partner, hence a report of 0.
    for (auto suche : {doppelkreiseloeschen, doppelpolygoneloeschen}) {
        Meldungsskript s({KnopfNein});
        suche();
        EXPECT_EQ(gemeldeteanzahl(s), 0);
        EXPECT_EQ(s.meldungen()[0].text, QStringLiteral("Es wurden keine doppelte Objekte gefunden"));
    }
}

// Deleting the inner line leaves nothing between the two group entries, so these go as well, and
// the outer line remains. One undo has to restore the line and both group entries together.
TEST_F(DoppelteTest, DuplikatInEinerGruppeNimmtDieLeereGruppeMitUndUndoBringtSieZurueck)
{
    const int32_t anfang = gruppenanfang(QStringLiteral("g"));
    linie2(0, 0, 10, 0);
    const int32_t ende = gruppenende();
    linie2(0, 0, 10, 0);
    Meldungsskript s({KnopfJa});
    doppellinienloeschen();
    EXPECT_FALSE(eintraglebt(anfang));
    EXPECT_FALSE(eintraglebt(ende));
    EXPECT_EQ(lebende(1).size(), 1u);
    undoausfuehren();
    EXPECT_TRUE(eintraglebt(anfang));
    EXPECT_TRUE(eintraglebt(ende));
    EXPECT_EQ(lebende(1).size(), 2u);
}

TEST_F(DoppelteTest, KreistoleranzenUndExakteWinkel)
{
    struct Fall
    {
        const char *name;
        // Offsets of the second circle from the first, whose centre is (100, 200) and whose radii
        // are 5 and 3.
        double dmx, dmy, drx, dry;
        float dstart;
        bool doppelt;
    };
    // The limits are 0.0001 for both centre coordinates and the x radius, and 0.001 for the y
    // radius. The rows stay clearly on one side of a limit, such as 0.00009 and 0.00011, because
    // rounding at values like 100 would make a row exactly on the limit unreliable.
    const Fall faelle[] = {
        {"gleich", 0, 0, 0, 0, 0, true},
        {"Mitte x knapp", 0.00009, 0, 0, 0, 0, true},
        {"Mitte x zu weit", 0.00011, 0, 0, 0, 0, false},
        {"Mitte y zu weit", 0, -0.00011, 0, 0, 0, false},
        {"Radius x zu weit", 0, 0, 0.0005, 0, 0, false},
        {"Radius y zehnfach weiter", 0, 0, 0, 0.0009, 0, true},
        {"Radius y zu weit", 0, 0, 0, 0.0011, 0, false},
        {"Startwinkel verschieden", 0, 0, 0, 0, 0.001f, false},
    };
    for (const Fall &f : faelle) {
        SCOPED_TRACE(f.name);
        SetUp();
        const int32_t a = kreis(100, 200, 5, 3);
        const int32_t b = kreis(100 + f.dmx, 200 + f.dmy, 5 + f.drx, 3 + f.dry);
        // The angles have no tolerance, so a difference of 0.001 already separates the circles.
        recordlesen<tbogendaten>(b)->startwinkel += f.dstart;
        Meldungsskript s({KnopfNein});
        doppelkreiseloeschen();
        EXPECT_EQ(ausgewaehlt(), f.doppelt ? Positionen{a} : Positionen{});
        TearDown();
    }
}

TEST_F(DoppelteTest, DreiGleicheKreiseMeldenZweiDuplikate)
{
    // Every earlier circle duplicates the last one; the count is the number
    // of circles selected and deleted, not the number of matching pairs.
    const int32_t a = kreis(1, 1, 2, 2);
    const int32_t b = kreis(1, 1, 2, 2);
    kreis(1, 1, 2, 2);
    Meldungsskript s({KnopfNein});
    doppelkreiseloeschen();
    // Three pairs match here, third with second, third with first and second with first, yet the
    // number in the text is 2.
    EXPECT_EQ(s.meldungen()[0].text, QStringLiteral("Es wurden 2 doppelte Objekte gefunden. Sollen diese Objekte nun "
                                                    "gelöscht werden?"));
    EXPECT_EQ(ausgewaehlt(), (Positionen{a, b}));
}

TEST_F(DoppelteTest, KreiskettenInnerhalbDerToleranz)
{
    // a ~ b and b ~ c, but a and c lie further apart than the tolerance:
    // a is found through b only.
    const int32_t a = kreis(0, 0, 1, 1);
    // This circle is found by the third one at a distance of 0.00008 and must still act as the
    // later partner of the first. A found circle thus stays a candidate, unlike a found line,
    // which loses its mark.
    const int32_t b = kreis(0.00008, 0, 1, 1);
    kreis(0.00016, 0, 1, 1);
    Meldungsskript s({KnopfNein});
    doppelkreiseloeschen();
    EXPECT_EQ(ausgewaehlt(), (Positionen{a, b}));
}

// The hatch fields are compared only when the texture number is not 0. Without a texture, ANSI31
// and ANSI32 still give a duplicate even though the switch is on.
TEST_F(DoppelteTest, PolygonSchraffurZaehltNurMitTextur)
{
    doppelteentfernen.nuridentisch = 1;
    polygon({0, 0, 4, 0, 4, 4}).schraffurname = QStringLiteral("ANSI31");
    const int32_t erstes = letztes();
    polygon({0, 0, 4, 0, 4, 4}).schraffurname = QStringLiteral("ANSI32");
    {
        Meldungsskript s({KnopfNein});
        doppelpolygoneloeschen();
        EXPECT_EQ(s.meldungen()[0].text,
                  QStringLiteral("Es wurde ein doppeltes Objekt gefunden. Soll dieses Objekt gelöscht werden?"));
        EXPECT_EQ(ausgewaehlt(), Positionen{erstes});
    }
    // With a texture on both, the hatch names must agree.
    recordlesen<Tpolygondaten>(erstes)->texturnummer = 7;
    // Both get the same number, so the texture itself agrees and the differing hatch name alone
    // decides.
    recordlesen<Tpolygondaten>(letztes())->texturnummer = 7;
    Meldungsskript s({KnopfNein});
    doppelpolygoneloeschen();
    EXPECT_EQ(gemeldeteanzahl(s), 0);
}

// Points are compared index by index, so the same outline listed backwards does not match. The
// third polygon already fails on the number of points, 2 against 3, although its points equal the
// start of the first.
TEST_F(DoppelteTest, PolygonpunkteInDerselbenReihenfolge)
{
    polygon({0, 0, 4, 0, 4, 4});
    polygon({4, 4, 4, 0, 0, 0}); // the same points reversed
    polygon({0, 0, 4, 0});       // fewer points
    Meldungsskript s({KnopfNein});
    doppelpolygoneloeschen();
    EXPECT_EQ(gemeldeteanzahl(s), 0);
}

// This search asks whether two entries refer to the same record, not whether their geometry
// agrees. The second line has equal coordinates and is not found; the third entry shares the
// record of the first, so the first is selected.
TEST_F(DoppelteTest, ObjekteMitGemeinsamemLinienrecord)
{
    const int32_t a = linie2(0, 0, 10, 0);
    linie2(0, 0, 10, 0); // equal, but its own record
    // Inserts an entry that carries the record index of the first line instead of creating a
    // record of its own.
    ASSERT_TRUE(eintrageinfuegen(1, speicher.objektindex[a], false));
    // The entry must belong to step 1, the current one, to count as live; otherwise it would be no
    // candidate.
    erstellschrittsetzen(letztes(), 1);
    doppelteentfernen.suchbereich = 1;
    // None of the lines lies on planteil 9, so with scope 1 in force nothing could be found.
    global.aktiverplanteil = 9; // the object search has no scope
    Meldungsskript s({KnopfNein});
    doppelobjekteloeschen();
    EXPECT_EQ(protokoll.texte("fortschrittzeigen"), QStringList{QStringLiteral("Doppelte Objekte suchen...")});
    EXPECT_EQ(ausgewaehlt(), Positionen{a});
}

TEST_F(DoppelteTest, LeereZeichnungUndFortschritt)
{
    {
        Meldungsskript s;
        doppelkreiseloeschen();
        EXPECT_EQ(s.meldungen().size(), 1u);
        EXPECT_TRUE(protokoll.texte("fortschrittzeigen").isEmpty()); // no gauge on an empty drawing
        EXPECT_EQ(speicher.undoschritt, 1);
        EXPECT_EQ(protokoll.anzahl("rahmenloeschen"), 1);
    }
    // The lines join end to end, but no two have the same pair of end points. The search therefore
    // runs through without a hit and opens no undo step.
    for (int k = 0; k < 4; ++k)
        linie2(k, 0, k + 1, 0);
    Meldungsskript s;
    doppellinienloeschen();
    EXPECT_EQ(protokoll.texte("fortschrittzeigen"), QStringList{QStringLiteral("Doppelte Linien suchen...")});
    EXPECT_EQ(protokoll.zahlen("fortschrittsetzen"), (std::vector<int>{25, 50}));
    // The test does not start over between its two searches, so the count covers the one on the
    // empty drawing too.
    EXPECT_EQ(protokoll.anzahl("fortschrittverbergen"), 2);
    EXPECT_EQ(speicher.undoschritt, 1);
}

// A drawing with a single line holds no circle or polygon, yet the gauge appears: what suppresses
// it is an empty drawing, not a lack of candidates.
TEST_F(DoppelteTest, TitelDerSuchen)
{
    linie2(0, 0, 1, 1);
    Meldungsskript s;
    doppelkreiseloeschen();
    doppelpolygoneloeschen();
    EXPECT_EQ(protokoll.texte("fortschrittzeigen"), (QStringList{QStringLiteral("Doppelte Kreise und Ellipsen suchen..."),
                                          QStringLiteral("Doppelte Polygone suchen...")}));
}

// --- Comparison with the plain pairwise walk on random drawings ---------------------

enum class Suche { linien, kreise, polygone, objekte };

// An unknown scope value counts as the whole drawing, like 0.
bool imbereich(int32_t i)
{
    switch (doppelteentfernen.suchbereich) {
    case 1: return planteillesen(i) == global.aktiverplanteil;
    case 2: return planteillesen(i) == global.aktiverplanteil && folielesen(i) == global.aktivefolie;
    default: return true;
    }
}

// The kinds differ in two rules: the lock excludes arcs, polygons and shared records but not
// lines, and the scope applies to the first three searches but not to the one for shared records.
bool kandidat(Suche art, int32_t i)
{
    if (!eintraglebt(i))
        return false;
    switch (art) {
    case Suche::linien: return speicher.objekttyp[i] == 1 && imbereich(i);
    case Suche::kreise: return speicher.objekttyp[i] == 2 && speicher.objektfixiert[i] == 0 && imbereich(i);
    case Suche::polygone: return speicher.objekttyp[i] == 3 && speicher.objektfixiert[i] == 0 && imbereich(i);
    case Suche::objekte: return speicher.objekttyp[i] == 1 && speicher.objektfixiert[i] == 0;
    }
    return false;
}

// The limit itself still counts as within. A NaN on either side gives false, since a comparison
// with NaN never holds.
bool innerhalb(double a, double b, double toleranz) { return std::fabs(a - b) <= toleranz; }

// The duplicate test of a later candidate i and an earlier j, as written.
bool doppelt(Suche art, int32_t i, int32_t j)
{
    const bool identisch = doppelteentfernen.nuridentisch == 1;
    switch (art) {
    case Suche::linien: {
        const tliniendaten &a = *recordlesen<tliniendaten>(i), &b = *recordlesen<tliniendaten>(j);
        if (a.linienstil != b.linienstil)
            return false;
        // Plain == has two effects that the random drawings make use of: 0.0 and -0.0 are equal,
        // and a line with a NaN coordinate matches nothing, not even an exact copy of itself.
        const bool gleich = a.x1 == b.x1 && a.y1 == b.y1 && a.x2 == b.x2 && a.y2 == b.y2;
        const bool umgekehrt = a.x1 == b.x2 && a.y1 == b.y2 && a.x2 == b.x1 && a.y2 == b.y1;
        if (!identisch)
            return gleich || umgekehrt;
        if (a.farbe != b.farbe || a.stift != b.stift || a.folie != b.folie || a.planteil != b.planteil)
            return false;
        // The marks matter for the reversed case alone. A line equal in both directions, with its
        // two end points the same, passes through the first condition without them.
        return gleich || (umgekehrt && a.pfeilanfang == b.pfeilanfang && a.pfeilende == b.pfeilende);
    }
    case Suche::kreise: {
        const tbogendaten &a = *recordlesen<tbogendaten>(i), &b = *recordlesen<tbogendaten>(j);
        // The y radius has ten times the tolerance of the other three values; this is intended to
        // agree with the tolerance table tested above.
        if (!innerhalb(a.mittex, b.mittex, 0.0001) || !innerhalb(a.mittey, b.mittey, 0.0001) ||
            !innerhalb(a.radiusx, b.radiusx, 0.0001) || !innerhalb(a.radiusy, b.radiusy, 0.001) ||
            a.startwinkel != b.startwinkel || a.endwinkel != b.endwinkel || a.drehwinkel != b.drehwinkel ||
            a.linienstil != b.linienstil)
            return false;
        return !identisch ||
               (a.farbe == b.farbe && a.stift == b.stift && a.folie == b.folie && a.planteil == b.planteil);
    }
    case Suche::polygone: {
        const Tpolygondaten &a = *recordlesen<Tpolygondaten>(i), &b = *recordlesen<Tpolygondaten>(j);
        // Equal counts are needed before the loop, which reads both polygons up to the count of
        // the first.
        if (a.punktzahl != b.punktzahl)
            return false;
        for (size_t k = 0; k < a.punktzahl; ++k)
            if (a.xwerte[k] != b.xwerte[k] || a.ywerte[k] != b.ywerte[k])
                return false;
        if (!identisch)
            return true;
        // For polygons the line style is compared only with the switch on, whereas lines and
        // circles compare it in either case.
        if (a.farbe != b.farbe || a.zweitfarbe != b.zweitfarbe || a.stift != b.stift ||
            a.linienstil != b.linienstil || a.transparenz != b.transparenz || a.mitrand != b.mitrand ||
            a.texturnummer != b.texturnummer || a.folie != b.folie || a.planteil != b.planteil)
            return false;
        return a.texturnummer == 0 || (a.texturparameter == b.texturparameter &&
                                       a.schraffurname == b.schraffurname && a.schraffurwinkel == b.schraffurwinkel);
    }
    case Suche::objekte: return speicher.objektindex[i] == speicher.objektindex[j];
    }
    return false;
}

// What the reference walk yields, in the form in which the test can set it against the selection,
// the marks and the reported number.
struct Walkergebnis
{
    Positionen ausgewaehlt;
    std::vector<uint8_t> merker; // line search: candidate marks after the walk
    int32_t paare = 0;           // matching pairs the walk counts
};

// i from the end down to 2, j from i - 1 down to 1; in the line search a
// found j loses its candidate mark and is no candidate any more.
Walkergebnis paarweiselaufen(Suche art)
{
    const int32_t n = speicher.objektanzahl;
    // One slot more than there are entries, because positions start at 1; slot 0 stays unused.
    // Both vectors start out as zeros.
    std::vector<uint8_t> kand(size_t(n) + 1), gewaehlt(size_t(n) + 1);
    for (int32_t i = 1; i <= n; ++i)
        kand[size_t(i)] = kandidat(art, i);
    Walkergebnis e;
    for (int32_t i = n; i >= 2; --i) {
        if (!kand[size_t(i)])
            continue;
        for (int32_t j = i - 1; j >= 1; --j) {
            if (!kand[size_t(j)] || !doppelt(art, i, j))
                continue;
            // A flag instead of a list: a circle found by several later ones is entered again
            // without being counted twice, while paare goes up each time.
            gewaehlt[size_t(j)] = 1;
            ++e.paare;
            // Takes effect at once in both loops: the line can be neither found again nor serve
            // later as i. Each line is thus found at most once, and paare equals the number of
            // selected lines.
            if (art == Suche::linien)
                kand[size_t(j)] = 0;
        }
    }
    for (int32_t i = 1; i <= n; ++i)
        if (gewaehlt[size_t(i)])
            e.ausgewaehlt.push_back(i);
    e.merker = kand;
    return e;
}

// A drawing of random entries whose values come from small sets, so that
// exact and near duplicates, reversed lines and attribute differences are
// frequent; with groups, locked and dead entries, and entries sharing a line
// record.
void zufallszeichnung(std::mt19937 &zufall, int32_t anzahl)
{
    // Picks one of the given values with equal chance, so a repeated value carries more weight:
    // wahl(1, 1, 2) gives 1 in two cases of three. A nested call is drawn first, so wahl(0.0, 1.0,
    // wahl(1.0, nan)) gives NaN in one case of six.
    auto wahl = [&](auto... werte) {
        const std::array<std::common_type_t<decltype(werte)...>, sizeof...(werte)> w{werte...};
        return w[std::uniform_int_distribution<size_t>(0, w.size() - 1)(zufall)];
    };
    const double nan = std::numeric_limits<double>::quiet_NaN();
    // The values sit around the tolerances: 1.00005 is within 0.0001 of 1.0 while 1.00015 is not,
    // 1.0009 matches 1.0 only as a y radius, and 2.0011 misses 2.0 even there. Chains arise too,
    // since 0.99992 and 1.00005 both match 1.0 but not each other.
    auto koordinate = [&] { return wahl(0.0, -0.0, 1.0, 2.0, 1.00005, 1.0001, 1.00015, 0.99992, 1.0009, 2.0011); };
    // Number of groups still open. An end is written only while this is above 0, and the loop at
    // the bottom closes the rest, so that starts and ends balance.
    int tiefe = 0;
    for (int32_t k = 0; k < anzahl; ++k) {
        // Of the twenty values, 0 starts a group, 1 ends one, 2 to 7 give a line, 8 a shared
        // record, 9 to 14 an arc and the rest a polygon. A 1 without an open group falls through
        // and becomes a line.
        const int art = std::uniform_int_distribution<int>(0, 19)(zufall);
        if (art == 0) {
            Auswahlzeichnung::gruppenanfang(QStringLiteral("g"));
            ++tiefe;
            continue;
        }
        if (art == 1 && tiefe > 0) {
            Auswahlzeichnung::gruppenende();
            --tiefe;
            continue;
        }
        if (art <= 7) {
            tliniendaten &l = Auswahlzeichnung::eintrag<tliniendaten>(1);
            l.x1 = wahl(0.0, -0.0, 1.0, 2.0), l.y1 = wahl(0.0, 1.0);
            l.x2 = wahl(0.0, 1.0, 2.0), l.y2 = wahl(0.0, 1.0, wahl(1.0, nan));
            if (wahl(0, 1))
                std::swap(l.x1, l.x2), std::swap(l.y1, l.y2);
            l.linienstil = wahl(1, 2);
            l.farbe = wahl(0u, 255u);
            l.stift = wahl(1, 2);
            l.pfeilanfang = wahl(0, 0, 3), l.pfeilende = wahl(0, 0, 4);
            l.planteil = wahl(1, 1, 2), l.folie = wahl(1, 1, 2);
        } else if (art == 8) {
            // Another entry on the record of an earlier line.
            for (int32_t p = speicher.objektanzahl; p >= 1; --p)
                if (speicher.objekttyp[p] == 1) {
                    // The walk back stops at the nearest earlier line. The new entry gets the same
                    // record index, which is what the search for shared records looks for.
                    EXPECT_TRUE(eintrageinfuegen(1, speicher.objektindex[p], false));
                    erstellschrittsetzen(speicher.objektanzahl, 1);
                    break;
                }
        } else if (art <= 14) {
            tbogendaten &b = Auswahlzeichnung::eintrag<tbogendaten>(2);
            b.mittex = koordinate(), b.mittey = koordinate();
            b.radiusx = koordinate(), b.radiusy = koordinate();
            b.startwinkel = wahl(0.0f, -0.0f, 90.0f), b.endwinkel = 360;
            b.drehwinkel = wahl(0.0f, 0.0f, 30.0f);
            b.linienstil = wahl(1, 1, 2);
            b.farbe = wahl(0u, 255u);
            b.stift = wahl(1, 1, 2);
            b.planteil = wahl(1, 1, 2), b.folie = wahl(1, 1, 2);
        } else {
            Tpolygondaten &p = Auswahlzeichnung::eintrag<Tpolygondaten>(3);
            const uint16_t n = wahl(2, 3, 3);
            // Allocated for the drawn number of points, 2 or 3, before the loop fills them.
            polygonpunktfelderanlegen(p, n);
            for (size_t i = 0; i < n; ++i)
                p.xwerte[i] = wahl(0.0, -0.0, 1.0), p.ywerte[i] = wahl(0.0, 1.0, wahl(1.0, nan));
            p.farbe = wahl(0u, 255u), p.zweitfarbe = wahl(0u, 0u, 7u);
            p.stift = wahl(1, 1, 2), p.linienstil = wahl(1, 1, 0);
            p.transparenz = wahl(0, 0, 128), p.mitrand = wahl(0, 1);
            p.texturnummer = wahl(0, 0, 5), p.texturparameter = wahl(0, 50);
            p.schraffurname = wahl(QString(), QStringLiteral("A"));
            p.schraffurwinkel = wahl(0.0f, 45.0f);
            p.planteil = wahl(1, 1, 2), p.folie = wahl(1, 1, 2);
        }
        const int32_t p = speicher.objektanzahl;
        // About one entry in ten is locked. Group entries never get here, because their branches
        // leave the loop body early.
        if (std::uniform_int_distribution<int>(0, 9)(zufall) == 0)
            fixierungsetzen(p, 1);
        if (std::uniform_int_distribution<int>(0, 14)(zufall) == 0)
            erstellschrittsetzen(p, 2); // dead: created in an undone step
    }
    while (tiefe-- > 0)
        Auswahlzeichnung::gruppenende();
}

// Runs each search on 12 seeds, 3 scopes and both switch positions, and compares the selection
// with that of the plain walk. The drawing depends on the seed alone, so runs with the same seed
// differ only in the search and its settings.
TEST_F(DoppelteTest, GleichesErgebnisWieDerPaarweiseLauf)
{
    const struct
    {
        Suche art;
        void (*routine)();
    } suchen[] = {{Suche::linien, doppellinienloeschen},
                  {Suche::kreise, doppelkreiseloeschen},
                  {Suche::polygone, doppelpolygoneloeschen},
                  {Suche::objekte, doppelobjekteloeschen}};
    int32_t mitpaaren = 0;
    for (uint32_t saat = 1; saat <= 12; ++saat) {
        for (const auto &suche : suchen) {
            for (uint8_t bereich = 0; bereich <= 2; ++bereich) {
                for (uint8_t identisch = 0; identisch <= 1; ++identisch) {
                    SCOPED_TRACE(::testing::Message() << "Saat " << saat << ", Suche " << int(suche.art)
                                                      << ", Bereich " << int(bereich) << ", identisch "
                                                      << int(identisch));
                    SetUp();
                    std::mt19937 zufall(saat);
                    zufallszeichnung(zufall, 300);
                    doppelteentfernen.suchbereich = bereich;
                    doppelteentfernen.nuridentisch = identisch;
                    // Comes after the two settings, which the walk reads through imbereich and
                    // doppelt, and before the search, so that it sees the drawing as it was built.
                    const Walkergebnis erwartet = paarweiselaufen(suche.art);

                    Meldungsskript s({KnopfNein});
                    suche.routine();
                    ASSERT_EQ(ausgewaehlt(), erwartet.ausgewaehlt);
                    // The line walk counts each duplicate once; the others
                    // count pairs, and the report gives the selected ones.
                    EXPECT_EQ(gemeldeteanzahl(s), int32_t(erwartet.ausgewaehlt.size()));
                    if (suche.art == Suche::linien) {
                        EXPECT_EQ(erwartet.paare, int32_t(erwartet.ausgewaehlt.size()));
                        // Compares the marks entry by entry, which also covers entries that were
                        // never candidates: the walk holds 0 for them.
                        for (int32_t i = 1; i <= speicher.objektanzahl; ++i)
                            ASSERT_EQ(speicher.objektmerker[i], erwartet.merker[size_t(i)]) << i;
                    }
                    // Adds 1 for a run with more matching pairs than selected entries. Three equal
                    // circles, for instance, give 3 pairs and 2 selected. Line runs cannot
                    // contribute, as their two numbers are equal.
                    mitpaaren += erwartet.paare > int32_t(erwartet.ausgewaehlt.size());
                    TearDown();
                }
            }
        }
    }
    // The drawings do hold clusters of three or more.
    EXPECT_GT(mitpaaren, 0);
}

} // namespace
