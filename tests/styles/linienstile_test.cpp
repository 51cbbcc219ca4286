// Line styles: the numbering and the style list, the dash and symbol tables,
// the .ZLM, "Linien2.dat" and "Linien.ini" files with their fallbacks, and the
// shipped files.
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <cmath>
#include <functional>
#include <limits>
#include <set>
#include <vector>

#include "kernel/speicher/global.h"
#include "kernel/speicher/objektspeicher.h"
#include "platform/meldung.h"
#include "platform/ordner.h"
#include "platform/zahlen.h"
#include "platform/zustandsanmeldung.h"
#include "styles/linienstile.h"
#include "tools/linienstildateien/linienstildateien.h"

namespace {

// Runs the line style code against its global tables `linienstile` and `global` and against real
// files in a temporary pair of folders, one for the program and one for the user's data. A typical
// test sets the tables or writes a file, calls a loader, then compares the tables and the messages
// recorded by a Meldungsskript. Files are written as raw bytes, which leaves line ends and
// encoding to the test. Since the tables are global, the fixture resets them around each test, and
// several loops do so again between their cases.
QByteArray dateiinhalt(const QString &pfad)
{
    QFile datei(pfad);
    if (!datei.open(QIODevice::ReadOnly))
        return {};
    return datei.readAll();
}

// A failed ASSERT leaves only this helper, not the calling test, which then goes on with the old
// file or none. The file is closed when `datei` goes out of scope, so the content is complete
// before a loader opens it.
void dateischreiben(const QString &pfad, const QByteArray &inhalt)
{
    QFile datei(pfad);
    ASSERT_TRUE(datei.open(QIODevice::WriteOnly | QIODevice::Truncate));
    datei.write(inhalt);
}

// Ends each line with CR LF, the last one included, so an empty list gives an empty file. The text
// is written with one byte for each character, which covers the umlauts and the ß used in the
// names here.
QByteArray zeilenverbinden(const QStringList &zeilen)
{
    QByteArray inhalt;
    for (const QString &zeile : zeilen)
        inhalt += zeile.toLatin1() + "\r\n";
    return inhalt;
}

// A set of patterns in which every field differs from the built-in values.
Linienmustersatz beispielsatz()
{
    Linienmustersatz satz;
    // The indices start at 1. Complex and simple pattern n are filled in the same pass; they share
    // one name array, with the simple names 20 places further on, so simple pattern 1 is named in
    // entry 21.
    for (int n = 1; n <= linienmusteranzahl; ++n) {
        satz.namen[n] = QStringLiteral("Mauerwerk Größe %1").arg(n);
        satz.namen[20 + n] = QStringLiteral("Strichpunkt ÄÖÜß %1").arg(n);
        satz.abschnittfest[n] = n % 2;
        satz.abschnittlaenge[n] = 0.1f * static_cast<float>(n);
        for (int k = 1; k <= 12; ++k) {
            // The remainder keeps the value within a byte: n = 20 and k = 12 give 740 + 132 = 872,
            // stored as 104.
            satz.strichmuster[n][k] = static_cast<uint8_t>((n * 37 + k * 11) % 256);
            // The largest value is 24.2, for n = 20 and k = 12. It stays below 100, where the
            // reader of pattern files cuts lengths off, so a round trip can return the set
            // unchanged.
            satz.laengen[n][k] = (35 * k + 100 * n) / 100.0; // decimals that survive 15 digits
        }
        // The total is independent of the lengths: for n = 1 it is 13.5 while the twelve lengths
        // add up to 39.3. A reader that recomputed it from the lengths would fail the round trip.
        satz.summen[n][1] = 12.5 + n;
        satz.summen[n][2] = 12;
        // Stays within 0 to 9, the range the reader enforces for DXF types; patterns 10 and 20 get
        // 0.
        satz.dxflinientyp[n] = static_cast<uint8_t>(n % 10);
    }
    return satz;
}

// Gives each test its own pair of folders. The tests pass `ordner` to the loaders, so files of an
// installed program or of a real user play no part in the results.
class LinienstileTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // Comes before the folder check, so the tables hold their defaults even if the temporary
        // folder can't be created and SetUp stops there.
        zuruecksetzen();
        ASSERT_TRUE(wurzel.isValid());
        ordner.programm = wurzel.path() + "/programm";
        ordner.daten = wurzel.path() + "/daten";
        QDir().mkpath(ordner.programm);
        QDir().mkpath(ordner.daten);
    }
    void TearDown() override { zuruecksetzen(); }
    // Separate from SetUp so that a loop over cases can call it between two of them. The comma is
    // set explicitly because one test switches the separator to a point, while expected texts such
    // as "12,5" need the comma.
    static void zuruecksetzen()
    {
        programmzustandzuruecksetzen();
        dezimaltrennersetzen(QLatin1Char(','));
    }
    QString programmdatei(const QString &name) const { return ordner.programm + "/" + name; }
    QString datendatei(const QString &name) const { return ordner.daten + "/" + name; }
    // The shipped files in the program folder of the test.
    void vorgabendateienanlegen() const { ASSERT_TRUE(linienstilvorgabendateienschreiben(ordner.programm)); }

    // Deletes the whole tree when the fixture is destroyed, which happens after TearDown.
    QTemporaryDir wurzel;
    Stilordner ordner;
};

// ------------------------------------------------------------ numbering

TEST_F(LinienstileTest, ListenpositionenUndStilnummern)
{
    struct Fall
    {
        int position;
        int16_t stil;
    };
    // The list does not follow the style numbers throughout. Positions 0 to 30 are styles 1 to 31,
    // positions 31 to 79 are styles 71 to 119, then 80 and 81 are the freehand styles 41 and 42,
    // and 82 to 86 go on with 120 to 124. So position 50 is 50 + 40 = 90, and position 86 is 86 +
    // 38 = 124.
    const Fall faelle[] = {{0, 1},    {10, 11},  {11, 12}, {30, 31}, {31, 71},  {50, 90},
                           {51, 91},  {79, 119}, {80, 41}, {81, 42}, {82, 120}, {86, 124}};
    for (const Fall &f : faelle) {
        EXPECT_EQ(listenpositionzulinienstil(f.position), f.stil) << f.position;
        EXPECT_EQ(linienstilzulistenposition(f.stil), f.position) << f.stil;
    }
    // The two directions have different values for "nothing": 0 is no style number, but it is a
    // valid position, so the way back needs -1.
    EXPECT_EQ(listenpositionzulinienstil(-1), 0);
    EXPECT_EQ(linienstilzulistenposition(0), -1);

    // The full list holds every drawable style of the numbering exactly once.
    std::set<int> stile;
    for (int p = 0; p < linienstillistenlaenge; ++p) {
        const int16_t s = listenpositionzulinienstil(p);
        // The way back must return the same position, so two positions can't share a style.
        EXPECT_EQ(linienstilzulistenposition(s), p);
        stile.insert(s);
    }
    // The expected set has 31 + 2 + 54 = 87 styles. Comparing whole sets finds a missing style as
    // well as one that does not belong in the list.
    std::set<int> erwartet;
    for (int s = 1; s <= 31; ++s)
        erwartet.insert(s);
    erwartet.insert(41);
    erwartet.insert(42);
    for (int s = 71; s <= 124; ++s)
        erwartet.insert(s);
    EXPECT_EQ(stile, erwartet);
}

TEST_F(LinienstileTest, StilartenUndTabellenindizes)
{
    struct Fall
    {
        int16_t stil;
        Linienstilart art;
        int slot, komplex, einfach, symbol;
    };
    // The rows sit on both sides of the range ends, and a 0 means that the style has no entry in
    // that table. Dash styles 2 to 9 use the slot of their own number; from 70 on the slot is the
    // style minus 59, so 70 is slot 11 and 90 is slot 31. The simple pattern number is the style
    // minus 70, the complex one the style minus 11 and the symbol one the style minus 90.
    const Fall faelle[] = {
        {-12, Linienstilart::Keine, 0, 0, 0, 0},         {0, Linienstilart::Keine, 0, 0, 0, 0},
        {1, Linienstilart::Durchgehend, 0, 0, 0, 0},     {2, Linienstilart::Strichmuster, 2, 0, 0, 0},
        {9, Linienstilart::Strichmuster, 9, 0, 0, 0},    {10, Linienstilart::Freihand, 0, 0, 0, 0},
        {11, Linienstilart::Punktreihe, 0, 0, 0, 0},     {12, Linienstilart::Komplexmuster, 0, 1, 0, 0},
        {31, Linienstilart::Komplexmuster, 0, 20, 0, 0}, {32, Linienstilart::Keine, 0, 0, 0, 0},
        {41, Linienstilart::Freihand, 0, 0, 0, 0},       {42, Linienstilart::Freihand, 0, 0, 0, 0},
        {49, Linienstilart::Keine, 0, 0, 0, 0},          {50, Linienstilart::Hilfslinie, 0, 0, 0, 0},
        {69, Linienstilart::Hilfslinie, 0, 0, 0, 0},     {70, Linienstilart::Strichmuster, 11, 0, 0, 0},
        {71, Linienstilart::Strichmuster, 12, 0, 1, 0},  {90, Linienstilart::Strichmuster, 31, 0, 20, 0},
        {91, Linienstilart::Symbolmuster, 0, 0, 0, 1},   {124, Linienstilart::Symbolmuster, 0, 0, 0, 34},
        {125, Linienstilart::Keine, 0, 0, 0, 0},
    };
    for (const Fall &f : faelle) {
        EXPECT_EQ(linienstilart(f.stil), f.art) << f.stil;
        EXPECT_EQ(strichtabellenindex(f.stil), f.slot) << f.stil;
        EXPECT_EQ(komplexmusternummer(f.stil), f.komplex) << f.stil;
        EXPECT_EQ(einfachesmusternummer(f.stil), f.einfach) << f.stil;
        EXPECT_EQ(symbolmusternummer(f.stil), f.symbol) << f.stil;
    }
}

TEST_F(LinienstileTest, StartwerteDerStrichtabelle)
{
    struct Fall
    {
        int slot;
        double summe;
        int anzahl;
        std::vector<double> laengen;
    };
    // Slot 4 starts with a length of 0 and still has two segments, so the segment count can't be
    // found by counting the lengths above 0. It is a stored value of its own.
    const Fall faelle[] = {
        {2, 14, 2, {8, 6}},           {3, 7, 2, {4, 3}},
        {4, 4, 2, {0, 4}},            {5, 21, 2, {12, 9}},
        {6, 11, 4, {4, 3, 1, 3}},     {7, 21, 4, {8, 6, 1, 6}},
        {8, 24, 6, {4, 6, 1, 6, 1, 6}}, {9, 35, 6, {8, 9, 1, 9, 1, 9}},
    };
    for (const Fall &f : faelle) {
        EXPECT_EQ(linienstile.strichsummen[f.slot][1], f.summe) << f.slot;
        EXPECT_EQ(strichsegmente(f.slot), f.anzahl) << f.slot;
        for (int k = 1; k <= 12; ++k) {
            // The vector counts from 0 and the table from 1, hence k - 1. Entries behind the
            // listed lengths must be 0.
            const double erwartet = k <= static_cast<int>(f.laengen.size()) ? f.laengen[k - 1] : 0.0;
            EXPECT_EQ(linienstile.strichlaengen[f.slot][k], erwartet) << f.slot << "/" << k;
        }
    }
    // Slots 12 to 31 belong to the twenty simple patterns. They all start alike, with six segments
    // of 2 and so a total of 12.
    for (int slot = 12; slot <= 31; ++slot) {
        EXPECT_EQ(linienstile.strichsummen[slot][1], 12.0);
        EXPECT_EQ(strichsegmente(slot), 6);
        for (int k = 1; k <= 12; ++k)
            EXPECT_EQ(linienstile.strichlaengen[slot][k], k <= 6 ? 2.0 : 0.0);
    }
    EXPECT_EQ(linienstile.abschnittlaenge[1], 1.0f);
    EXPECT_EQ(linienstile.abschnittlaenge[20], 1.0f);
}

TEST_F(LinienstileTest, SegmentanzahlWirdBegrenzt)
{
    struct Fall
    {
        double anzahl;
        int erwartet;
    };
    // The count is stored as a double beside the total and is rounded and limited when it is asked
    // for. Halves go to the even neighbour, so 6.5 gives 6 and 7.5 gives 8. A count of 40 is cut
    // to 12, but infinity gives 0 like NaN, not 12.
    const Fall faelle[] = {{40, 12},  {12, 12}, {6.4, 6}, {6.5, 6}, {7.5, 8}, {0, 0}, {-3, 0},
                           {std::numeric_limits<double>::quiet_NaN(), 0}, {std::numeric_limits<double>::infinity(), 0}};
    for (const Fall &f : faelle) {
        linienstile.strichsummen[12][2] = f.anzahl;
        EXPECT_EQ(strichsegmente(12), f.erwartet) << f.anzahl;
    }
    // A slot number outside the table means no segments. This fits strichtabellenindex, which
    // returns 0 for a style without a dash slot, so its result can be passed on as it is.
    EXPECT_EQ(strichsegmente(0), 0);
    EXPECT_EQ(strichsegmente(32), 0);
    EXPECT_EQ(strichsegmente(-5), 0);
}

TEST_F(LinienstileTest, Symbollinienmuster)
{
    struct Fall
    {
        int16_t stil;
        int schritt;
        uint16_t code;
    };
    // 0x8000 marks the end of a pattern: style 91 has it at step 5, style 92 at step 4. The last
    // four rows leave the valid ranges, first with the styles 90 and 125, then with the steps 0
    // and 13, and get 0.
    const Fall faelle[] = {{91, 1, 0x0003},  {91, 5, 0x8000},  {92, 4, 0x8000},  {98, 2, 0x2002},
                           {100, 1, 0x0500}, {105, 2, 0x001a}, {114, 7, 0x001b}, {116, 6, 0x1000},
                           {120, 7, 0x5400}, {121, 12, 0x0001}, {122, 4, 0x0302}, {124, 4, 0x0300},
                           {124, 5, 0x8000}, {90, 1, 0},        {125, 1, 0},      {91, 0, 0},
                           {91, 13, 0}};
    for (const Fall &f : faelle)
        EXPECT_EQ(symbollinienmustercode(f.stil, f.schritt), f.code) << f.stil << "/" << f.schritt;
    // Every symbol pattern ends somewhere within its twelve steps.
    for (int16_t stil = 91; stil <= 124; ++stil) {
        bool ende = false;
        for (int k = 1; k <= 12; ++k)
            ende = ende || symbollinienmustercode(stil, k) == 0x8000;
        EXPECT_TRUE(ende) << stil;
    }
}

TEST_F(LinienstileTest, AngeboteneStileBestimmenDieListenpositionen)
{
    // Empty offered list: the position rule.
    EXPECT_EQ(angebotenerlinienstil(80), 41);
    EXPECT_EQ(angebotenerlinienstil(31), 71);

    // Only the standard styles checked: eleven entries, position 0 is solid.
    linienstile.linienstilangeboten.fill(0);
    for (int p = 0; p <= 10; ++p)
        linienstile.linienstilangeboten[p] = 1;
    angebotenelistebilden();
    ASSERT_EQ(linienstile.angebotenelinienstile.size(), 11);
    EXPECT_EQ(angebotenerlinienstil(0), 1);
    EXPECT_EQ(angebotenerlinienstil(10), 11);
    EXPECT_EQ(angebotenerlinienstil(11), 1); // outside the list: solid
    EXPECT_EQ(angebotenerlinienstil(-1), 1);

    // Offered entries keep list order, the freehand styles 41 and 42 after 119.
    linienstile.linienstilangeboten.fill(0);
    for (int p : {0, 31, 79, 80, 81, 82})
        linienstile.linienstilangeboten[p] = 1;
    // The list is built anew and not extended: it holds the six styles of this choice and none of
    // the eleven from before.
    angebotenelistebilden();
    EXPECT_EQ(linienstile.angebotenelinienstile, (QVector<int16_t>{1, 71, 119, 41, 42, 120}));
}

// ------------------------------------------------------------ symbols, previews, simple patterns

TEST_F(LinienstileTest, AbschnittsymboleEinesBytes)
{
    struct Fall
    {
        uint8_t byte;
        unsigned symbole;
    };
    // The two lowest bits are read as one number: 1 is the dot, 2 the long line, and 3 the short
    // line rather than dot plus long line. Bit 4 adds the vertical line, so 7 is 3 + 4. Beside a
    // shape a lowest bit of 1 means filled: 33 = 32 + 1 is a filled square without a dot.
    const Fall faelle[] = {
        {0, 0},
        {1, SymbolPunkt},
        {2, SymbolLangeLinie},
        {3, SymbolKurzeLinie},
        {4, SymbolSenkrecht},
        {24, SymbolSchraeg1 | SymbolSchraeg2},
        {33, SymbolQuadrat | SymbolFuellung},
        {160, SymbolQuadrat | SymbolKreis},
        {129, SymbolKreis | SymbolFuellung},
        {65, SymbolRaute | SymbolFuellung},
        {7, SymbolKurzeLinie | SymbolSenkrecht},
        {6, SymbolLangeLinie | SymbolSenkrecht},
    };
    for (const Fall &f : faelle)
        EXPECT_EQ(abschnittsymbole(f.byte), f.symbole) << int(f.byte);
}

// A click on a symbol box changes the section byte as the dialog's boxes do.
TEST_F(LinienstileTest, SymbolkastenKlickAendertDasAbschnittsbyte)
{
    struct Fall
    {
        uint8_t vorher;
        int spalte;
        uint8_t nachher;
    };
    // A click switches a symbol on or off and removes what can't stand beside it. Clicking the
    // long line on 33 gives 34: the square stays and its filling goes, since both use the low
    // bits. Clicking the circle on 7 gives 128 + 4 = 132, without the short line, and clicking it
    // on 129 gives 0, because the filling goes with the last shape. The short line on 32 is
    // refused. Columns 0 and 11 are outside the table and change nothing.
    const Fall faelle[] = {
        {0, SpaltePunkt, 1},        {1, SpaltePunkt, 0},        {0, SpalteKurzeLinie, 3},
        {3, SpalteKurzeLinie, 0},   {1, SpalteKurzeLinie, 3},   {2, SpalteKurzeLinie, 3},
        {32, SpalteKurzeLinie, 32}, {3, SpalteLangeLinie, 2},   {1, SpalteLangeLinie, 2},
        {0, SpalteLangeLinie, 2},   {2, SpalteLangeLinie, 0},   {33, SpalteLangeLinie, 34},
        {34, SpalteLangeLinie, 32}, {0, SpalteSenkrecht, 4},    {12, SpalteSchraeg1, 4},
        {16, SpalteSchraeg2, 0},    {3, SpalteQuadrat, 32},     {1, SpalteQuadrat, 32},
        {33, SpalteQuadrat, 0},     {34, SpalteQuadrat, 2},     {2, SpalteRaute, 66},
        {128, SpalteFuellung, 129}, {129, SpalteKreis, 0},      {160, SpalteKreis, 32},
        {7, SpalteKreis, 132},      {5, 0, 5},                  {5, 11, 5},
    };
    for (const Fall &f : faelle)
        EXPECT_EQ(abschnittsymbolklicken(f.vorher, f.spalte), f.nachher)
            << int(f.vorher) << " Spalte " << f.spalte;
}

// "Füllung" only with a shape, "Punkt" only on its own, no short line with a shape.
TEST_F(LinienstileTest, SymbolkaestenNurWoSieEtwasBedeuten)
{
    // Sets one bit for each column, so removing the blocked ones leaves the boxes that may be
    // clicked.
    constexpr unsigned alle = (1u << abschnittspaltenanzahl) - 1;
    struct Fall
    {
        uint8_t byte;
        unsigned gesperrt;
    };
    // An empty section blocks only the filling. The square in byte 32 frees the filling and blocks
    // the dot and the short line instead.
    const Fall faelle[] = {
        {0, SymbolFuellung},
        {1, SymbolFuellung},
        {3, SymbolFuellung | SymbolPunkt},
        {8, SymbolFuellung | SymbolPunkt},
        {32, SymbolPunkt | SymbolKurzeLinie},
        {129, SymbolPunkt | SymbolKurzeLinie},
    };
    for (const Fall &f : faelle)
        EXPECT_EQ(abschnittsymbolefrei(abschnittsymbole(f.byte)), alle & ~f.gesperrt) << int(f.byte);
    // Column s has the bit 1 << (s - 1). Columns and symbol bits must therefore keep the same
    // order; moving one means moving the other.
    for (int spalte = 1; spalte <= abschnittspaltenanzahl; ++spalte)
        EXPECT_EQ(abschnittsymbolderspalte(spalte), 1u << (spalte - 1));
    EXPECT_EQ(abschnittsymbolderspalte(SpalteFuellung), unsigned(SymbolFuellung));
}

// Cancelling the dialog brings back names, symbols and simple patterns; the
// section-length choices, fixed lengths and DXF types stay as they are now.
TEST_F(LinienstileTest, SicherungZurueckholenLaesstLaengenwahlUndDxf)
{
    const Linienmustersatz sicherung = beispielsatz();
    linienmustersatzsetzen(sicherung);
    // Changes something in each group of fields, including the names of a complex pattern (3) and
    // a simple one (25), so each group shows whether it is restored or kept.
    Linienmustersatz geaendert = sicherung;
    geaendert.namen[3] = QStringLiteral("neu");
    geaendert.namen[25] = QStringLiteral("neu einfach");
    geaendert.strichmuster[4][2] = 77;
    geaendert.summen[5][1] = 1.0;
    geaendert.laengen[5][1] = 1.0;
    geaendert.abschnittfest[6] ^= 1;
    geaendert.abschnittlaenge[6] = 7.5f;
    geaendert.dxflinientyp[7] = 9;
    linienmustersatzsetzen(geaendert);

    linienmustersicherungzurueckholen(sicherung);
    // The expected set is the backup with the three kept fields taken from the changed one, so
    // abschnittlaenge[6] stays 7.5 and dxflinientyp[7] stays 9. Comparing whole sets also finds a
    // field that was changed by accident.
    Linienmustersatz erwartet = sicherung;
    erwartet.abschnittfest = geaendert.abschnittfest;
    erwartet.abschnittlaenge = geaendert.abschnittlaenge;
    erwartet.dxflinientyp = geaendert.dxflinientyp;
    EXPECT_EQ(linienmustersatzholen(), erwartet);
}

TEST_F(LinienstileTest, Vorschaustil)
{
    struct Fall
    {
        int n;
        int16_t stil;
    };
    // The argument has two meanings. From 1 to 20 it is a complex pattern number and gives the
    // style n + 11, so 20 becomes 31; from 71 to 124 it already is a style number and is returned
    // as it is. The numbers tried between and beyond these ranges give 0.
    const Fall faelle[] = {{1, 12},   {20, 31},   {71, 71}, {90, 90}, {91, 91},
                           {124, 124}, {0, 0},    {21, 0},  {70, 0},  {125, 0}};
    for (const Fall &f : faelle)
        EXPECT_EQ(linienvorschaustil(f.n), f.stil) << f.n;
}

TEST_F(LinienstileTest, EinfachesMusterSpeichern)
{
    // Simple pattern n is kept in slot n + 11, so pattern 3 is slot 14. The total is computed as 5
    // + 1 + 1 + 1 = 8, while the segment count becomes 12 in spite of the zeros at the end. The
    // last argument counts from 0 and the stored DXF type from 1, so 4 is stored as 5.
    einfachesmusterspeichern(3, {5, 1, 1, 1, 0, 0, 0, 0, 0, 0, 0, 0}, 4);
    EXPECT_EQ(linienstile.strichsummen[14][1], 8.0);
    EXPECT_EQ(linienstile.strichsummen[14][2], 12.0);
    EXPECT_EQ(linienstile.dxflinientyp[3], 5);

    // Hundredths of a millimetre, the range 0..100, and the DXF list's range.
    einfachesmusterspeichern(20, {1.234, 1.235, -1, 150, std::nan(""), 0, 0, 0, 0, 0, 0, 0.005}, 40);
    EXPECT_DOUBLE_EQ(linienstile.strichlaengen[31][1], 1.23);
    EXPECT_DOUBLE_EQ(linienstile.strichlaengen[31][2], 1.24);
    EXPECT_EQ(linienstile.strichlaengen[31][3], 0.0);
    EXPECT_EQ(linienstile.strichlaengen[31][4], 100.0);
    EXPECT_EQ(linienstile.strichlaengen[31][5], 0.0);
    EXPECT_EQ(linienstile.strichlaengen[31][12], 0.0); // 0.5 hundredths go to the even neighbour
    // The total adds the lengths as stored, not as entered: 1.23 + 1.24 + 100 = 102.47. The -1 and
    // the NaN count as 0, the 150 as 100.
    EXPECT_DOUBLE_EQ(linienstile.strichsummen[31][1], 102.47);
    // 40 would become 41 and is cut to 9.
    EXPECT_EQ(linienstile.dxflinientyp[20], 9);

    // Numbers outside 1 to 20 are ignored. Without that check pattern 0 would land in slot 0 + 11
    // = 11, which belongs to style 70, so the whole table is compared.
    const auto vorher = linienstile.strichlaengen;
    einfachesmusterspeichern(21, {1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1}, 0);
    einfachesmusterspeichern(0, {1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1}, 0);
    EXPECT_EQ(linienstile.strichlaengen, vorher);
}

// ------------------------------------------------------------ .ZLM files

TEST_F(LinienstileTest, ZlmHinUndZurueckUnterBeidenTrennzeichen)
{
    // The file is written with the current separator, but a reader may have the other one set.
    // Both directions are tried: commas read under a point, and points read under a comma.
    for (QChar trenner : {QLatin1Char(','), QLatin1Char('.')}) {
        dezimaltrennersetzen(trenner);
        const QString datei = datendatei("muster.zlm");
        const Linienmustersatz satz = beispielsatz();
        ASSERT_TRUE(linienmusterdateischreiben(datei, satz));

        // Read back under the other separator as well.
        dezimaltrennersetzen(trenner == QLatin1Char(',') ? QLatin1Char('.') : QLatin1Char(','));
        Linienmustersatz gelesen;
        ASSERT_EQ(linienmusterdateilesen(datei, gelesen), Zlmergebnis::Gelesen) << QString(trenner).toStdString();
        EXPECT_TRUE(gelesen == satz) << QString(trenner).toStdString();
    }
}

TEST_F(LinienstileTest, ZlmAufbauUndZahlenform)
{
    Linienmustersatz satz = beispielsatz();
    // The format finds its values by line number, so a line break inside a name would shift
    // everything after it. CR and LF each become a space, which is why two spaces are expected
    // below.
    satz.namen[1] = QStringLiteral("Erste\r\nZeile");
    satz.abschnittfest[1] = 1;
    // As a double, 0.1f is about 0.1000000015. The file must still hold "0,1", so the writer has
    // to use the digits of the float and not those of the widened value.
    satz.abschnittlaenge[1] = 0.1f;
    satz.summen[1][1] = 12.5;
    satz.laengen[1][1] = 2.0;
    satz.dxflinientyp[20] = 7;
    const QString datei = datendatei("aufbau.zlm");
    ASSERT_TRUE(linienmusterdateischreiben(datei, satz));
    const QByteArray inhalt = dateiinhalt(datei);

    EXPECT_TRUE(inhalt.startsWith("ZLM\r\nErste  Zeile\r\nTRUE\r\n0,1\r\n"));
    const QList<QByteArray> zeilen = inhalt.split('\n');
    // One line for the identifier, 20 complex patterns of 15 lines (name, flag, section length, 12
    // bytes), 20 simple ones of 15 lines (name, total, count, 12 lengths) and 20 DXF types make 1
    // + 300 + 300 + 20 = 621. Splitting adds an empty piece after the last line end.
    ASSERT_EQ(zeilen.size(), 622); // 621 lines, each ended by CR LF
    EXPECT_TRUE(zeilen.last().isEmpty());
    for (int i = 0; i < 621; ++i)
        ASSERT_TRUE(zeilen[i].endsWith('\r')) << i;
    // Takes line numbers counted from 1, as an editor shows them, and drops the CR that splitting
    // at LF leaves behind.
    const auto zeile = [&](int nummer) { return zeilen[nummer - 1].chopped(1); };
    EXPECT_EQ(zeile(17), QStringLiteral("Mauerwerk Größe 2").toLatin1());    // name of complex pattern 2
    EXPECT_EQ(zeile(302), QStringLiteral("Strichpunkt ÄÖÜß 1").toLatin1()); // Windows-1252
    EXPECT_EQ(zeile(303), "12,5");
    EXPECT_EQ(zeile(304), "12");
    EXPECT_EQ(zeile(305), "2");
    EXPECT_EQ(zeile(317), QStringLiteral("Strichpunkt ÄÖÜß 2").toLatin1());
    EXPECT_EQ(zeile(602), "1");
    EXPECT_EQ(zeile(621), "7");
}

TEST_F(LinienstileTest, ZlmLesenPrueftUndBegrenzt)
{
    // A file written from the example set, then changed line by line.
    const QString datei = datendatei("pruefung.zlm");
    ASSERT_TRUE(linienmusterdateischreiben(datei, beispielsatz()));
    QStringList original = QString::fromLatin1(dateiinhalt(datei)).split("\r\n");
    // Splitting leaves an empty piece after the last CR LF. If it stayed, zeilenverbinden would
    // write one line too many.
    original.removeLast();
    ASSERT_EQ(original.size(), 621);

    // `aendern` edits a fresh copy of the 621 lines. A case without `pruefen` is one that must
    // fail, and the loop then requires the target set to be untouched.
    struct Fall
    {
        const char *name;
        std::function<void(QStringList &)> aendern;
        Zlmergebnis ergebnis;
        std::function<void(const Linienmustersatz &)> pruefen;
    };
    const Linienmustersatz leer;
    // Indices count from 0: z[3] is the section length of complex pattern 1, z[305] the second
    // length of simple pattern 1. A file may end after a whole block, at 301 or 601 lines, and
    // what is missing keeps its defaults; an end inside a block, at 200, 400 or 610 lines, is
    // damage. Text that is no number, an infinite length or a section byte outside 0 to 255 is
    // damage too, while finite lengths, counts and DXF types out of range are only limited.
    const std::vector<Fall> faelle = {
        {"keine Kennung", [](QStringList &z) { z[0] = "zlm"; }, Zlmergebnis::KeinZlm, nullptr},
        {"leer", [](QStringList &z) { z.clear(); }, Zlmergebnis::KeinZlm, nullptr},
        {"nur komplexe Muster", [](QStringList &z) { z = z.mid(0, 301); }, Zlmergebnis::Gelesen,
         [&](const Linienmustersatz &s) {
             EXPECT_EQ(s.strichmuster, beispielsatz().strichmuster);
             EXPECT_EQ(s.summen, leer.summen);
             EXPECT_EQ(s.namen[21], QString());
         }},
        {"ohne DXF-Typen", [](QStringList &z) { z = z.mid(0, 601); }, Zlmergebnis::Gelesen,
         [&](const Linienmustersatz &s) {
             EXPECT_EQ(s.laengen, beispielsatz().laengen);
             EXPECT_EQ(s.dxflinientyp, leer.dxflinientyp);
         }},
        {"mitten in den komplexen Mustern", [](QStringList &z) { z = z.mid(0, 200); }, Zlmergebnis::Beschaedigt,
         nullptr},
        {"mitten in den einfachen Mustern", [](QStringList &z) { z = z.mid(0, 400); }, Zlmergebnis::Beschaedigt,
         nullptr},
        {"mitten in den DXF-Typen", [](QStringList &z) { z = z.mid(0, 610); }, Zlmergebnis::Beschaedigt, nullptr},
        {"Abschnittslänge keine Zahl", [](QStringList &z) { z[3] = "eins"; }, Zlmergebnis::Beschaedigt, nullptr},
        {"Abschnittsbyte zu groß", [](QStringList &z) { z[4] = "300"; }, Zlmergebnis::Beschaedigt, nullptr},
        {"Abschnittsbyte negativ", [](QStringList &z) { z[4] = "-1"; }, Zlmergebnis::Beschaedigt, nullptr},
        {"Länge keine Zahl", [](QStringList &z) { z[305] = "1,2,3"; }, Zlmergebnis::Beschaedigt, nullptr},
        {"Länge unendlich", [](QStringList &z) { z[305] = "1E999"; }, Zlmergebnis::Beschaedigt, nullptr},
        {"DXF keine Ganzzahl", [](QStringList &z) { z[601] = "1,5"; }, Zlmergebnis::Beschaedigt, nullptr},
        {"Werte außerhalb der Bereiche",
         [](QStringList &z) {
             z[2] = "FaLsE";      // flag of complex pattern 1
             z[17] = "xyz";       // flag of complex pattern 2
             z[3] = "0";          // section length below 0.01
             z[18] = "1e9";       // section length above 10
             z[302] = "-4";       // total of simple pattern 1
             z[303] = "40";       // segment count above 12
             z[304] = "-5";       // a negative length
             z[305] = "1.5";      // a point where the locale has a comma
             z[306] = "250";      // a length above 100 mm
             z[318] = "3,7";      // segment count of simple pattern 2
             z[601] = "99";       // DXF type above 9
             z[602] = "-3";       // DXF type below 0
         },
         Zlmergebnis::Gelesen,
         [](const Linienmustersatz &s) {
             EXPECT_EQ(s.abschnittfest[1], 0);
             // The example set has 0 for pattern 2, so this 1 comes from the text: "xyz" counts as
             // true, whereas "FaLsE" is false in spite of its spelling.
             EXPECT_EQ(s.abschnittfest[2], 1);
             EXPECT_EQ(s.abschnittlaenge[1], 0.01f);
             EXPECT_EQ(s.abschnittlaenge[2], 10.0f);
             EXPECT_EQ(s.summen[1][1], 0.0);
             EXPECT_EQ(s.summen[1][2], 12.0);
             EXPECT_EQ(s.laengen[1][1], 0.0);
             EXPECT_EQ(s.laengen[1][2], 1.5);
             EXPECT_EQ(s.laengen[1][3], 100.0);
             // The count 3,7 is rounded to 4, not cut to 3, already while reading.
             EXPECT_EQ(s.summen[2][2], 4.0);
             EXPECT_EQ(s.dxflinientyp[1], 9);
             EXPECT_EQ(s.dxflinientyp[2], 0);
         }},
    };
    for (const Fall &f : faelle) {
        QStringList z = original;
        f.aendern(z);
        dateischreiben(datei, zeilenverbinden(z));
        // A new set for each case, so that no value of an earlier file can pass for one that was
        // just read.
        Linienmustersatz satz;
        EXPECT_EQ(linienmusterdateilesen(datei, satz), f.ergebnis) << f.name;
        if (f.pruefen)
            f.pruefen(satz);
        else
            EXPECT_TRUE(satz == leer) << f.name << ": changed on failure";
    }
    Linienmustersatz satz;
    EXPECT_EQ(linienmusterdateilesen(datendatei("gibtesnicht.zlm"), satz), Zlmergebnis::Fehlt);
}

TEST_F(LinienstileTest, ZlmOhneZeilenendeAmSchlussUndMitLf)
{
    const QString datei = datendatei("lf.zlm");
    ASSERT_TRUE(linienmusterdateischreiben(datei, beispielsatz()));
    QByteArray inhalt = dateiinhalt(datei);
    // Must come before the chop: then the last line end is a single byte, and chop(1) removes it
    // whole. With CR LF still in place a lone CR would remain.
    inhalt.replace("\r\n", "\n");
    inhalt.chop(1);
    dateischreiben(datei, inhalt);
    Linienmustersatz satz;
    ASSERT_EQ(linienmusterdateilesen(datei, satz), Zlmergebnis::Gelesen);
    EXPECT_TRUE(satz == beispielsatz());
}

TEST_F(LinienstileTest, ZlmLadenUndSpeichernUeberDieTabellen)
{
    // Saving the current tables and loading them back after a change.
    linienmustersatzsetzen(beispielsatz());
    const QString datei = datendatei("tabellen.zlm");
    ASSERT_TRUE(linienmusterspeichern(datei));
    // Saving also records the path as the current pattern file. It is cleared below, so that the
    // later check proves that loading sets it as well.
    EXPECT_EQ(linienstile.linienmusterdatei, datei);
    // The pattern set is spread over two globals: symbols and names are in `global`, lengths in
    // `linienstile`. One value of each is spoilt, and loading must bring back all three.
    global.strichmuster[5][5] = 0;
    linienstile.strichlaengen[20][3] = 99;
    global.linienmusternamen[40] = "anders";
    linienstile.linienmusterdatei.clear();
    {
        // The braces give each loading its own script, so messages of one step can't be counted in
        // the next.
        Meldungsskript skript;
        EXPECT_EQ(linienmusterladen(datei), Zlmergebnis::Gelesen);
        EXPECT_TRUE(skript.meldungen().empty());
    }
    EXPECT_TRUE(linienmustersatzholen() == beispielsatz());
    EXPECT_EQ(linienstile.linienmusterdatei, datei);
    // Slots 2..9 are no part of a pattern file.
    EXPECT_EQ(linienstile.strichsummen[9][1], 35.0);

    // A file that is no pattern file changes nothing and says nothing.
    const QString fremd = datendatei("fremd.zlm");
    dateischreiben(fremd, "ZSC\r\nirgendwas\r\n");
    // The tables are emptied first. If they still held the example set, a partly applied file
    // could go unnoticed.
    linienmustersatzsetzen(Linienmustersatz{});
    {
        Meldungsskript skript;
        EXPECT_EQ(linienmusterladen(fremd), Zlmergebnis::KeinZlm);
        EXPECT_TRUE(skript.meldungen().empty());
    }
    EXPECT_TRUE(linienmustersatzholen() == Linienmustersatz{});
    // The path is recorded even though nothing was loaded from the file. A caller can't take it as
    // a sign of success and has to look at the result.
    EXPECT_EQ(linienstile.linienmusterdatei, fremd);

    // A damaged file changes nothing and is reported.
    QByteArray kaputt = dateiinhalt(datei);
    // The first line is still "ZLM", so the file is recognised as a pattern file and its early end
    // counts as damage. That is what separates it from the foreign file above, which is passed
    // over in silence.
    kaputt.truncate(kaputt.size() / 2);
    const QString kaputtdatei = datendatei("kaputt.zlm");
    dateischreiben(kaputtdatei, kaputt);
    {
        Meldungsskript skript;
        EXPECT_EQ(linienmusterladen(kaputtdatei), Zlmergebnis::Beschaedigt);
        ASSERT_EQ(skript.meldungen().size(), 1u);
        EXPECT_TRUE(skript.meldungen()[0].text.contains("beschädigt"));
    }
    EXPECT_TRUE(linienmustersatzholen() == Linienmustersatz{});
}

TEST_F(LinienstileTest, ZlmSpeicherfehlerWirdGemeldet)
{
    Meldungsskript skript;
    // The folder does not exist, and saving does not create it, so the file can't be opened.
    EXPECT_FALSE(linienmusterspeichern(wurzel.path() + "/fehlt/ordner/x.zlm"));
    ASSERT_EQ(skript.meldungen().size(), 1u);
    EXPECT_EQ(skript.meldungen()[0].art, Meldungsart::Fehler);
}

TEST_F(LinienstileTest, LadenFragtNurBeiObjektenInDerZeichnung)
{
    {
        // With no objects in the drawing there is nothing to overwrite, so the answer is yes
        // without a question.
        Meldungsskript skript;
        EXPECT_TRUE(linienmusterladenbestaetigen());
        EXPECT_TRUE(skript.meldungen().empty());
    }
    speicher.objektanzahl = 3;
    // The script supplies the button for the question. Both are tried, because only "Ja" may let
    // the loading go ahead.
    for (Knopf antwort : {KnopfJa, KnopfNein}) {
        Meldungsskript skript({antwort});
        EXPECT_EQ(linienmusterladenbestaetigen(), antwort == KnopfJa);
        ASSERT_EQ(skript.meldungen().size(), 1u);
        EXPECT_EQ(skript.meldungen()[0].text,
                  QStringLiteral("Laden neuer Linienmuster überschreibt die vorhandenen selbstdefinierten "
                                 "Linienmuster in der Zeichnung! Fortfahren?"));
    }
}

TEST_F(LinienstileTest, AlsStandardSchreibtNurWennEinStandardBesteht)
{
    linienmustersatzsetzen(beispielsatz());
    // Neither folder has a "standard.zlm" yet, so there is no default to replace and the call
    // returns false without creating one.
    EXPECT_FALSE(standardzlmspeichern(ordner));
    EXPECT_FALSE(QFile::exists(datendatei("standard.zlm")));

    // The shipped one stays untouched; the user's copy is written.
    vorgabendateienanlegen();
    const QByteArray ausgeliefert = dateiinhalt(programmdatei("standard.zlm"));
    EXPECT_TRUE(standardzlmspeichern(ordner));
    EXPECT_EQ(dateiinhalt(programmdatei("standard.zlm")), ausgeliefert);
    Linienmustersatz satz;
    ASSERT_EQ(linienmusterdateilesen(datendatei("standard.zlm"), satz), Zlmergebnis::Gelesen);
    EXPECT_TRUE(satz == beispielsatz());

    // The next start reads the user's copy.
    linienstile = TLinienstile{};
    // The program folder still has the shipped file with the built-in patterns. The example set
    // can only come back if the copy in the data folder is preferred.
    linienmusterinitialisieren(ordner);
    EXPECT_TRUE(linienmustersatzholen() == beispielsatz());
}

// ------------------------------------------------------------ start-up

TEST_F(LinienstileTest, InitialisierenMitDenAusgeliefertenDateien)
{
    vorgabendateienanlegen();
    // Spoils three values that the start-up has to put right by itself. Slot 3 is not part of a
    // pattern file, so no file could restore its total.
    global.linienstil = 77;
    linienstile.strichsummen[3][1] = 99;
    global.strichmuster[4][4] = 9;
    Meldungsskript skript;
    linienmusterinitialisieren(ordner);
    EXPECT_TRUE(skript.meldungen().empty());

    EXPECT_EQ(global.linienstil, 1);
    // A freshly constructed TLinienstile holds the built-in values and serves as the reference,
    // which saves repeating the tables here.
    EXPECT_EQ(linienstile.strichsummen, TLinienstile{}.strichsummen);
    EXPECT_EQ(linienstile.strichlaengen, TLinienstile{}.strichlaengen);
    EXPECT_EQ(global.strichmuster[4][4], 0);
    EXPECT_EQ(global.linienmusternamen[1], QStringLiteral("Komplexes Muster 1"));
    EXPECT_EQ(global.linienmusternamen[20], QStringLiteral("Komplexes Muster 20"));
    EXPECT_EQ(global.linienmusternamen[21], QStringLiteral("Einfaches Muster 1"));
    EXPECT_EQ(global.linienmusternamen[40], QStringLiteral("Einfaches Muster 20"));
    EXPECT_EQ(linienstile.abschnittlaenge[7], 1.0f);
    // Only the program folder has a "standard.zlm" in this test, yet the recorded path is the one
    // in the data folder.
    EXPECT_EQ(linienstile.linienmusterdatei, datendatei("standard.zlm"));
}

TEST_F(LinienstileTest, FehlendeDateienFallenAufDieEingebautenMusterZurueck)
{
    Meldungsskript skript;
    linienmusterinitialisieren(ordner);
    // A missing "Linien.ini" is silent; the missing "standard.zlm" is reported
    // once, and not again when the start-up runs again.
    ASSERT_EQ(skript.meldungen().size(), 1u);
    EXPECT_TRUE(skript.meldungen()[0].text.contains("standard.zlm"));
    linienmusterinitialisieren(ordner);
    EXPECT_EQ(skript.meldungen().size(), 1u);

    // Without any file the dash tables are the built-in ones, and the default names are still set.
    EXPECT_EQ(linienstile.strichsummen, TLinienstile{}.strichsummen);
    EXPECT_EQ(linienstile.strichlaengen, TLinienstile{}.strichlaengen);
    EXPECT_EQ(global.linienmusternamen[21], QStringLiteral("Einfaches Muster 1"));
    EXPECT_EQ(linienstile.linienmusterdatei, datendatei("standard.zlm"));
}

TEST_F(LinienstileTest, BeschaedigteStandarddateiLaesstDieEingebautenMuster)
{
    // Has to come first: standardzlmspeichern writes the user's copy only if a default file
    // already exists.
    vorgabendateienanlegen();
    linienmustersatzsetzen(beispielsatz());
    ASSERT_TRUE(standardzlmspeichern(ordner));
    QStringList zeilen = QString::fromLatin1(dateiinhalt(datendatei("standard.zlm"))).split("\r\n");
    zeilen.removeLast();
    zeilen[302] = QStringLiteral("zwölf"); // the total of simple pattern 1 is no number
    dateischreiben(datendatei("standard.zlm"), zeilenverbinden(zeilen));

    // Removes the example set from the tables, so that anything of it found later must have come
    // from the damaged file.
    linienmustersatzsetzen(Linienmustersatz{});
    Meldungsskript skript;
    linienmusterinitialisieren(ordner);
    linienmusterinitialisieren(ordner);
    ASSERT_EQ(skript.meldungen().size(), 1u);
    EXPECT_TRUE(skript.meldungen()[0].text.contains("beschädigt"));
    // Nothing of the damaged file was taken over.
    EXPECT_EQ(global.linienmusternamen[1], QStringLiteral("Komplexes Muster 1"));
    EXPECT_EQ(global.strichmuster[1], (Feld<uint8_t, 12>{}));
    EXPECT_EQ(linienstile.strichlaengen, TLinienstile{}.strichlaengen);
}

// ------------------------------------------------------------ Linien.ini

TEST_F(LinienstileTest, LinienIniSetztDieEinfachenMuster)
{
    const QByteArray kopf = "[Linien]\r\nVersion=1.03\r\n[Namen]\r\n";
    // The keys of [Namen] are the pattern names and their order gives the numbers; the text after
    // "=" is ignored, as "egal" shows. Each name then has a section of its own with the values.
    dateischreiben(programmdatei("Linien.ini"),
                   kopf + "Erstes=\r\nZweites=egal\r\n[Erstes]\r\nAbstand=2,5;3,5;1;1;1;1;\r\nDXF=4\r\n"
                          "[Zweites]\r\nDXF=12\r\n");
    Meldungsskript skript;
    EXPECT_TRUE(linienstileladen(ordner));
    EXPECT_TRUE(skript.meldungen().empty());
    EXPECT_EQ(global.linienmusternamen[21], QStringLiteral("Erstes"));
    EXPECT_EQ(global.linienmusternamen[22], QStringLiteral("Zweites"));
    // The lengths become whole numbers here, with halves going to the even neighbour: 2,5 gives 2
    // and 3,5 gives 4. The total is taken after rounding, 2 + 4 + 1 + 1 + 1 + 1 = 10.
    const double erstes[6] = {2, 4, 1, 1, 1, 1};
    for (int k = 1; k <= 6; ++k)
        EXPECT_EQ(linienstile.strichlaengen[12][k], erstes[k - 1]) << k;
    EXPECT_EQ(linienstile.strichsummen[12][1], 10.0);
    EXPECT_EQ(linienstile.strichsummen[12][2], 6.0);
    EXPECT_EQ(linienstile.dxflinientyp[1], 4);
    // Without "Abstand" the default list 2..7 applies; DXF is kept in range.
    EXPECT_EQ(linienstile.strichsummen[13][1], 27.0);
    // The last of 2, 3, 4, 5, 6 and 7, which add up to the 27 above.
    EXPECT_EQ(linienstile.strichlaengen[13][6], 7.0);
    EXPECT_EQ(linienstile.dxflinientyp[2], 9);
    // Patterns the file does not name keep their values.
    EXPECT_EQ(linienstile.strichsummen[14], TLinienstile{}.strichsummen[14]);
}

TEST_F(LinienstileTest, LinienIniZwanzigNamenJaEinundzwanzigNein)
{
    for (int anzahl : {20, 21}) {
        // The first pass fills all twenty patterns. Without a reset its values would still be
        // there when the 21 names are tried.
        zuruecksetzen();
        QByteArray inhalt = "[Linien]\r\nVersion=1.03\r\n[Namen]\r\n";
        for (int i = 1; i <= anzahl; ++i)
            inhalt += "M" + QByteArray::number(i) + "=\r\n";
        for (int i = 1; i <= anzahl; ++i)
            inhalt += "[M" + QByteArray::number(i) + "]\r\nAbstand=1;1;1;1;1;1;\r\n";
        dateischreiben(programmdatei("Linien.ini"), inhalt);
        Meldungsskript skript;
        // 21 names: the file is read but nothing is taken, without a message.
        EXPECT_TRUE(linienstileladen(ordner));
        EXPECT_TRUE(skript.meldungen().empty());
        // Slot 31 is pattern 20. Its six lengths of 1 give 6 when the file is taken, while 21
        // names leave the built-in 12 and an empty name. The surplus name is not simply dropped;
        // the whole list is.
        EXPECT_EQ(linienstile.strichsummen[31][1], anzahl == 20 ? 6.0 : 12.0) << anzahl;
        EXPECT_EQ(global.linienmusternamen[40], anzahl == 20 ? QStringLiteral("M20") : QString()) << anzahl;
    }
}

TEST_F(LinienstileTest, LinienIniAndererVersionAendertNichtsUndMeldetNichts)
{
    // The version is compared as text, so 1.02, 1.03 followed by a space, and a file without a
    // version are all refused. The result is false, but unlike a bad value this raises no message.
    const QByteArray faelle[] = {
        "[Linien]\r\nVersion=1.02\r\n[Namen]\r\nA=\r\n[A]\r\nAbstand=1;1;1;1;1;1;\r\n",
        "[Linien]\r\nVersion=1.03 \r\n[Namen]\r\nA=\r\n[A]\r\nAbstand=1;1;1;1;1;1;\r\n",
        "[Namen]\r\nA=\r\n[A]\r\nAbstand=1;1;1;1;1;1;\r\n",
    };
    for (const QByteArray &inhalt : faelle) {
        zuruecksetzen();
        dateischreiben(programmdatei("Linien.ini"), inhalt);
        const TLinienstile vorher = linienstile;
        Meldungsskript skript;
        EXPECT_FALSE(linienstileladen(ordner)) << inhalt.constData();
        EXPECT_TRUE(skript.meldungen().empty()) << inhalt.constData();
        EXPECT_EQ(linienstile.strichsummen, vorher.strichsummen) << inhalt.constData();
        EXPECT_EQ(global.linienmusternamen[21], QString()) << inhalt.constData();
    }
}

TEST_F(LinienstileTest, UngueltigerWertInLinienIniBehaeltDieMusterDavor)
{
    struct Fall
    {
        const char *name;
        QByteArray fehlerteil; // section of the second pattern "B"
        double summeb;         // total of pattern 2 after the reading
        uint8_t dxfb;
    };
    const Fall faelle[] = {
        // "Abstand" that is no number: B keeps its name only.
        {"Abstand keine Zahl", "[B]\r\nAbstand=1;x;1;1;1;1;\r\nDXF=3\r\n", 12.0, 0},
        // "DXF" that is no whole number: B's lengths are taken, its DXF is not.
        {"DXF keine Ganzzahl", "[B]\r\nAbstand=4;4;4;4;4;4;\r\nDXF=zwei\r\n", 24.0, 0},
    };
    for (const Fall &f : faelle) {
        zuruecksetzen();
        dateischreiben(programmdatei("Linien.ini"),
                       "[Linien]\r\nVersion=1.03\r\n[Namen]\r\nA=\r\nB=\r\nC=\r\n"
                       "[A]\r\nAbstand=1;1;1;1;1;1;\r\nDXF=5\r\n" +
                           f.fehlerteil + "[C]\r\nAbstand=3;3;3;3;3;3;\r\n");
        Meldungsskript skript;
        EXPECT_FALSE(linienstileladen(ordner)) << f.name;
        ASSERT_EQ(skript.meldungen().size(), 1u) << f.name;
        EXPECT_TRUE(skript.meldungen()[0].text.contains("Linien.ini")) << f.name;
        // The pattern before the bad value is taken whole.
        EXPECT_EQ(global.linienmusternamen[21], QStringLiteral("A")) << f.name;
        EXPECT_EQ(linienstile.strichsummen[12][1], 6.0) << f.name;
        EXPECT_EQ(linienstile.dxflinientyp[1], 5) << f.name;
        EXPECT_EQ(global.linienmusternamen[22], QStringLiteral("B")) << f.name;
        // Within a pattern the name is taken first, then the lengths, then the DXF type. A bad
        // "Abstand" therefore leaves the built-in total of 12, while a bad "DXF" comes too late to
        // stop 6 * 4 = 24.
        EXPECT_EQ(linienstile.strichsummen[13][1], f.summeb) << f.name;
        EXPECT_EQ(linienstile.dxflinientyp[2], f.dxfb) << f.name;
        // Nothing after it.
        EXPECT_EQ(global.linienmusternamen[23], QString()) << f.name;
        EXPECT_EQ(linienstile.strichsummen[14], TLinienstile{}.strichsummen[14]) << f.name;
        // Reported once per run.
        linienstileladen(ordner);
        EXPECT_EQ(skript.meldungen().size(), 1u) << f.name;
    }
}

TEST_F(LinienstileTest, LinienIniWirdNurImProgrammordnerGesucht)
{
    // Unlike "standard.zlm" and "Linien2.dat", this file has no user's copy: one in the data
    // folder is ignored, and the result is false.
    dateischreiben(datendatei("Linien.ini"), "[Linien]\r\nVersion=1.03\r\n[Namen]\r\nA=\r\n");
    Meldungsskript skript;
    EXPECT_FALSE(linienstileladen(ordner));
    EXPECT_EQ(global.linienmusternamen[21], QString());
    // Found whatever the case of its name.
    dateischreiben(programmdatei("linien.INI"), "[Linien]\r\nVersion=1.03\r\n[Namen]\r\nA=\r\n");
    EXPECT_TRUE(linienstileladen(ordner));
    EXPECT_EQ(global.linienmusternamen[21], QStringLiteral("A"));
}

TEST_F(LinienstileTest, InitialisierenUeberschreibtDieNamenAusLinienIni)
{
    dateischreiben(programmdatei("Linien.ini"),
                   "[Linien]\r\nVersion=1.03\r\n[Namen]\r\nPunkte=\r\n[Punkte]\r\nAbstand=1;3;1;3;1;3;\r\n");
    Meldungsskript skript({KnopfOk});
    linienmusterinitialisieren(ordner); // no standard.zlm: the lengths of "Linien.ini" stay
    // 1 + 3 + 1 + 3 + 1 + 3 is 12, the same as the built-in total. Only the next check, a length
    // of 3 instead of 2, shows that the file was used.
    EXPECT_EQ(linienstile.strichsummen[12][1], 12.0);
    EXPECT_EQ(linienstile.strichlaengen[12][2], 3.0);
    // The start-up sets the default names after reading the file, so "Punkte" is lost while its
    // lengths remain.
    EXPECT_EQ(global.linienmusternamen[21], QStringLiteral("Einfaches Muster 1"));
}

// ------------------------------------------------------------ Linien2.dat

TEST_F(LinienstileTest, Linien2DatSchreibenUndLesen)
{
    linienstile.linienstilangeboten.fill(0);
    for (int p : {0, 5, 11, 31, 80, 86})
        linienstile.linienstilangeboten[p] = 1;
    const auto gespeichert = linienstile.linienstilangeboten;
    // The first argument stands for the OK button: true also writes the choice to the data folder.
    // The positions 0, 5, 11, 31, 80 and 86 become the styles 1, 6, 12, 71, 41 and 124.
    linienstilauswahlanwenden(true, ordner);
    EXPECT_EQ(linienstile.angebotenelinienstile, (QVector<int16_t>{1, 6, 12, 71, 41, 124}));

    const QByteArray inhalt = dateiinhalt(datendatei("Linien2.dat"));
    // "ZELA" with its line end takes 6 bytes, "87" takes 4, and each of the 87 entries is one
    // digit with CR LF, so 3 bytes. Position p therefore starts at byte 10 + 3 * p.
    ASSERT_EQ(inhalt.size(), 6 + 4 + 87 * 3);
    EXPECT_TRUE(inhalt.startsWith("ZELA\r\n87\r\n1\r\n0\r\n"));
    EXPECT_EQ(inhalt.mid(10 + 5 * 3, 3), "1\r\n");
    EXPECT_TRUE(inhalt.endsWith("0\r\n1\r\n"));

    // Clears the flags in memory, so the ones compared below can only come from the file.
    linienstile = TLinienstile{};
    Meldungsskript skript;
    EXPECT_TRUE(linien2datladen(ordner));
    EXPECT_TRUE(skript.meldungen().empty());
    EXPECT_EQ(linienstile.linienstilangeboten, gespeichert);
    // Applying without the OK button writes nothing.
    QFile::remove(datendatei("Linien2.dat"));
    linienstilauswahlanwenden(false, ordner);
    EXPECT_FALSE(QFile::exists(datendatei("Linien2.dat")));
    EXPECT_EQ(linienstile.angebotenelinienstile.size(), 6);
}

TEST_F(LinienstileTest, Linien2DatInhalte)
{
    struct Fall
    {
        const char *name;
        QByteArray inhalt;
        bool gelesen;
        std::vector<int> angeboten; // offered positions; all of them when not read
    };
    // Announces 100 entries but holds 87, as many as the list has positions. Reading has to stop
    // at the end of the list; the 13 that never come do not make the file damaged, unlike the case
    // that announces 5 and holds 2.
    QByteArray lang = "ZELA\r\n100\r\n";
    for (int i = 0; i < 87; ++i)
        lang += (i % 2 ? "1\r\n" : "0\r\n");
    std::vector<int> ungerade;
    for (int i = 1; i < 87; i += 2)
        ungerade.push_back(i);
    // The second line says how many entries follow, and positions beyond them are not offered. An
    // entry counts only if it is exactly "1"; "1 " with a space, "01" and "ja" do not. With a
    // count of 0 the file is valid and offers nothing, whereas a file that can't be read leads to
    // all styles being offered.
    const Fall faelle[] = {
        {"drei Einträge", "ZELA\r\n3\r\n1\r\n0\r\n1\r\n", true, {0, 2}},
        {"Kopfzeile wird nicht gelesen", "XYZ\r\n2\r\n1\r\n1\r\n", true, {0, 1}},
        {"nur genau 1 bietet an", "ZELA\r\n4\r\n1 \r\nja\r\n01\r\n1\r\n", true, {3}},
        {"Einträge über die Liste hinaus", lang, true, ungerade},
        {"keine Einträge", "ZELA\r\n0\r\n", true, {}},
        {"abgeschnitten", "ZELA\r\n5\r\n1\r\n0\r\n", false, {}},
        {"Anzahl keine Zahl", "ZELA\r\nviele\r\n1\r\n", false, {}},
        {"Anzahl negativ", "ZELA\r\n-2\r\n", false, {}},
        {"leer", "", false, {}},
    };
    for (const Fall &f : faelle) {
        zuruecksetzen();
        // Stands for a list left from before. A failed reading must empty it, so that
        // angebotenerlinienstil goes back to the position rule and does not offer style 5 alone.
        linienstile.angebotenelinienstile = {5};
        dateischreiben(programmdatei("Linien2.dat"), f.inhalt);
        Meldungsskript skript;
        EXPECT_EQ(linien2datladen(ordner), f.gelesen) << f.name;
        EXPECT_EQ(skript.meldungen().size(), f.gelesen ? 0u : 1u) << f.name;
        std::array<uint8_t, linienstillistenlaenge> erwartet{};
        if (f.gelesen)
            for (int p : f.angeboten)
                erwartet[p] = 1;
        else
            erwartet.fill(1);
        EXPECT_EQ(linienstile.linienstilangeboten, erwartet) << f.name;
        if (!f.gelesen)
            EXPECT_TRUE(linienstile.angebotenelinienstile.isEmpty()) << f.name;
    }
}

TEST_F(LinienstileTest, Linien2DatFehltOderIstBeschaedigtEinmalGemeldet)
{
    Meldungsskript skript;
    // Called twice on purpose: both calls return false, but only the first one may raise the
    // message.
    EXPECT_FALSE(linien2datladen(ordner));
    EXPECT_FALSE(linien2datladen(ordner));
    ASSERT_EQ(skript.meldungen().size(), 1u);
    EXPECT_TRUE(skript.meldungen()[0].text.contains("Linien2.dat"));
    EXPECT_EQ(linienstile.linienstilangeboten, alleangeboten());
}

TEST_F(LinienstileTest, Linien2DatDesBenutzersGehtVor)
{
    // The files disagree about position 0 as well as position 1, so the flags tell which of the
    // two was read and that they were not merged.
    dateischreiben(programmdatei("Linien2.dat"), "ZELA\r\n1\r\n1\r\n");
    dateischreiben(datendatei("Linien2.dat"), "ZELA\r\n2\r\n0\r\n1\r\n");
    EXPECT_TRUE(linien2datladen(ordner));
    EXPECT_EQ(linienstile.linienstilangeboten[0], 0);
    EXPECT_EQ(linienstile.linienstilangeboten[1], 1);
    // Writing never touches the shipped copy.
    linienstilauswahlanwenden(true, ordner);
    EXPECT_EQ(dateiinhalt(programmdatei("Linien2.dat")), "ZELA\r\n1\r\n1\r\n");
}

// ------------------------------------------------------------ shipped files

TEST_F(LinienstileTest, AusgelieferteDateienEntsprechenDemGenerator)
{
    // data/ holds exactly what the generator writes from the built-in tables.
    vorgabendateienanlegen();
    const QString daten = QStringLiteral(ZERAVIN_QUELLDATEN);
    for (const QString name : {"standard.zlm", "Linien2.dat", "Linien.ini"}) {
        const QByteArray ausgeliefert = dateiinhalt(daten + "/" + name);
        // dateiinhalt returns an empty array for a file it can't open. Without this check, two
        // missing files would compare as equal.
        ASSERT_FALSE(ausgeliefert.isEmpty()) << name.toStdString();
        EXPECT_EQ(ausgeliefert, dateiinhalt(programmdatei(name))) << name.toStdString();
    }
}

TEST_F(LinienstileTest, AusgelieferteDateienLesen)
{
    // Takes the shipped folder as program folder but keeps the test's empty data folder, so no
    // user's copy can hide the shipped files.
    const Stilordner ausgeliefert{QStringLiteral(ZERAVIN_QUELLDATEN), ordner.daten};
    Meldungsskript skript;
    linienmusterinitialisieren(ausgeliefert);
    EXPECT_TRUE(skript.meldungen().empty());
    const Linienmustersatz gelesen = linienmustersatzholen();
    EXPECT_EQ(linienstile.strichsummen, TLinienstile{}.strichsummen);
    EXPECT_EQ(linienstile.strichlaengen, TLinienstile{}.strichlaengen);
    EXPECT_EQ(gelesen.namen[20], QStringLiteral("Komplexes Muster 20"));
    EXPECT_EQ(gelesen.namen[40], QStringLiteral("Einfaches Muster 20"));

    EXPECT_TRUE(linien2datladen(ausgeliefert));
    EXPECT_EQ(linienstile.linienstilangeboten, alleangeboten());

    // Must follow the checks above, since it replaces the names set by the start-up: "Einfaches
    // Muster 20" becomes "Selbstdefiniert 20".
    EXPECT_TRUE(linienstileladen(ausgeliefert));
    EXPECT_EQ(global.linienmusternamen[21], QStringLiteral("Selbstdefiniert 1"));
    EXPECT_EQ(global.linienmusternamen[40], QStringLiteral("Selbstdefiniert 20"));
    EXPECT_TRUE(skript.meldungen().empty());
    // The program's own data folder is the shipped one in a test build.
    EXPECT_EQ(stilordner().programm, programmdatenordner());
    EXPECT_EQ(stilordner().daten, datenordner());
}

} // namespace
