// The selectability test and its reduced twin of the group dialog: locks and
// their overrides, undo stamps, layer and sub-layer scope and protection,
// auxiliary lines, comments, group ends, tool 143, the display switches and
// the symbol rule inside groups.
#include "auswahlzeichnung.h"

#include <functional>

namespace {

// Builds one entry, changes global state around it and compares the answers of waehlbarkeitpruefen
// and gruppewaehlbarpruefen with a table. Three tests walk rows of Fall: the row's builder returns
// a position, its state function alters global, speicher or the entry, and then both checks run on
// that position. The rows undo nothing, so the loops call SetUp again before each row. The last
// two tests use no table: one depends on the order of its calls, because the full check remembers
// a group name in global, and the other probes positions outside the valid range.
class WaehlbarkeitTest : public Auswahlzeichnung
{
};

// One table row. anlegen has to run before zustand, which receives the position that anlegen
// returned.
struct Fall
{
    const char *name;
    std::function<int32_t()> anlegen;    // builds the entry and returns its position
    std::function<void(int32_t)> zustand; // state around it
    // Zero in all rows, which keeps the symbol rule out of the tables. The display switch table
    // does not read it and passes a literal 0.
    int32_t tiefe;
    bool voll;   // waehlbarkeitpruefen
    // Only the first table's loop honours -1. The other two compare with gruppe == 1, so there a
    // -1 would demand the answer false.
    int gruppe;  // gruppewaehlbarpruefen: 0/1, -1 = not checked
};

int32_t einelinie()
{
    return Auswahlzeichnung::linie();
}
int32_t hilfslinie()
{
    return Auswahlzeichnung::linie(55);
}
// A line on layer L, sub-layer F.
std::function<int32_t()> linieauf(uint8_t planteil, uint8_t folie, int16_t stil = 1)
{
    // Captures by value because the builder runs long after linieauf has returned. Layer and
    // sub-layer are written into the finished record, so a row can hold numbers such as 251
    // without making that layer active first.
    return [=] {
        const int32_t p = Auswahlzeichnung::linie(stil);
        recordlesen<tliniendaten>(p)->planteil = planteil;
        recordlesen<tliniendaten>(p)->folie = folie;
        return p;
    };
}
// Fills the state slot of rows that change nothing. The loops call zustand unconditionally, and
// calling an empty std::function would throw.
void nichts(int32_t) {}

TEST_F(WaehlbarkeitTest, SperrenUndoEbenenUndFolien)
{
    const auto ebene2 = linieauf(2, 1);
    const auto folie3 = linieauf(1, 3);
    // Where the last two values differ, the row shows what the reduced test leaves out.
    // auswahlunbeschraenkt lifts a fixed line's lock in both tests (true, 1), but it opens a
    // foreign layer or a switched-off active sub-layer in the full test only (true, 0).
    const Fall faelle[] = {
        {"freie Linie", einelinie, nichts, 0, true, 1},
        {"fixiert", einelinie, [](int32_t p) { fixierungsetzen(p, 1); }, 0, false, 0},
        {"fixiert, Fixierung deaktiviert", einelinie,
         [](int32_t p) { fixierungsetzen(p, 1), global.fixierungdeaktiviert = 1; }, 0, true, 1},
        {"fixiert, unbeschraenkt", einelinie,
         [](int32_t p) { fixierungsetzen(p, 1), global.auswahlunbeschraenkt = 1; }, 0, true, 1},
        {"geloescht (-1)", einelinie, [](int32_t p) { erstellschrittsetzen(p, -1); }, 0, false, 0},
        {"spaeterer Schritt", einelinie, [](int32_t p) { erstellschrittsetzen(p, 2); }, 0, false, 0},
        {"Schritt 0", einelinie, [](int32_t p) { erstellschrittsetzen(p, 0); }, 0, false, 0},
        {"geloescht trotz aller Freigaben", einelinie,
         [](int32_t p) {
             // The undo stamp is not a lock: with -1 the line stays unselectable although all
             // three releases are set. The rows above show that stamps 0 and 2 are refused as
             // well.
             erstellschrittsetzen(p, -1);
             global.fixierungdeaktiviert = global.auswahlunbeschraenkt = 1;
             speicher.pfeilauswahlaktiv = 1;
         },
         0, false, 0},
        {"Ebene geschuetzt", einelinie, [](int32_t) { global.planteilgeschuetzt[1] = 1; }, 0, false, 0},
        {"Ebene geschuetzt, Fixierung deaktiviert", einelinie,
         [](int32_t) { global.planteilgeschuetzt[1] = 1, global.fixierungdeaktiviert = 1; }, 0, true, 1},
        {"Unterebene geschuetzt", einelinie, [](int32_t) { global.foliegeschuetzt[folienindex(1, 1)] = 1; }, 0,
         false, 0},
        {"Unterebene geschuetzt, Fixierung deaktiviert", einelinie,
         [](int32_t) { global.foliegeschuetzt[folienindex(1, 1)] = 1, global.fixierungdeaktiviert = 1; }, 0, true,
         1},
        {"aktive Unterebene ohne ihren Schalter", einelinie, [](int32_t) { global.auswahlaktivefolie = 0; }, 0,
         false, 0},
        {"aktive Unterebene ohne Schalter, unbeschraenkt", einelinie,
         [](int32_t) { global.auswahlaktivefolie = 0, global.auswahlunbeschraenkt = 1; }, 0, true, 0},
        // Other layers: with only the active layer visible nothing else is selectable.
        {"andere Ebene, Modus 0, alle Freigaben", ebene2,
         [](int32_t) {
             // Sets the selection releases but leaves planteilmodus alone, so layer 2 is not
             // displayed and no release helps. planteilfolie[2] = 1 names the sub-layer the line
             // lies on, which leaves the layer as the reason for the refusal.
             global.auswahlsichtbareplanteile = global.auswahlunbeschraenkt = 1;
             speicher.pfeilauswahlaktiv = 1;
             global.planteilfolie[2] = 1;
         },
         0, false, 0},
        {"andere Ebene, Modus 1, sichtbare Ebenen", ebene2,
         [](int32_t) { global.planteilmodus = 1, global.auswahlsichtbareplanteile = 1, global.planteilfolie[2] = 1; },
         0, true, 1},
        {"andere Ebene, Modus 1, ohne Bereichsschalter", ebene2,
         [](int32_t) { global.planteilmodus = 1, global.planteilfolie[2] = 1; }, 0, false, 0},
        {"andere Ebene, Modus 1, nur unbeschraenkt", ebene2,
         [](int32_t) { global.planteilmodus = 1, global.auswahlunbeschraenkt = 1, global.planteilfolie[2] = 1; },
         0, true, 0},
        {"andere Ebene, Modus 2 gewaehlt, Pfeilauswahl", ebene2,
         [](int32_t) {
             // Mode 2 asks for planteilsichtbar of the single layer. pfeilauswahlaktiv takes the
             // place of auswahlsichtbareplanteile here, and unlike auswahlunbeschraenkt it also
             // counts in the reduced test.
             global.planteilmodus = 2, global.planteilsichtbar[2] = 1, global.planteilfolie[2] = 1;
             speicher.pfeilauswahlaktiv = 1;
         },
         0, true, 1},
        {"andere Ebene, Modus 2 nicht gewaehlt", ebene2,
         [](int32_t) {
             // Counterpart to the row above: the range switch is on, but planteilsichtbar[2] is
             // not set, so mode 2 keeps the layer out.
             global.planteilmodus = 2, global.planteilfolie[2] = 1, global.auswahlsichtbareplanteile = 1;
         },
         0, false, 0},
        {"andere Ebene, alles sichtbar", ebene2,
         [](int32_t) { global.allessichtbar = 1, global.auswahlsichtbareplanteile = 1; }, 0, true, 1},
        {"andere Ebene, letztes Werkzeug zaehlt nur den Modus", ebene2,
         [](int32_t) {
             // Differs from the row above in having two equal tool numbers instead of
             // auswahlsichtbareplanteile. Layer 2 is displayed, yet the tool numbers do not open
             // the range, so both tests refuse.
             global.allessichtbar = 1, global.funktion = 101, global.letztewerkzeugfunktion = 101;
         },
         0, false, 0},
        // Sub-layers of the active layer.
        {"andere Unterebene ohne Schalter", folie3, [](int32_t) { global.planteilanzeige[1] = 1; }, 0, false, 0},
        {"andere Unterebene, alle sichtbar", folie3,
         [](int32_t) { global.planteilanzeige[1] = 1, global.auswahlsichtbarefolien = 1; }, 0, true, 1},
        {"andere Unterebene, ausgeblendet", folie3, [](int32_t) { global.auswahlsichtbarefolien = 1; }, 0, false,
         0},
        {"andere Unterebene, gewaehlt sichtbar", folie3,
         [](int32_t) {
             // planteilanzeige 1 shows all sub-layers of the layer, 2 only those marked in
             // foliesichtbar. Being shown is not enough: auswahlsichtbarefolien must be on too,
             // and that switch alone fails for a hidden sub-layer, as the row above shows.
             global.planteilanzeige[1] = 2, global.foliesichtbar[folienindex(1, 3)] = 1;
             global.auswahlsichtbarefolien = 1;
         },
         0, true, 1},
        // Tool 143 with "nicht anwenden": every shown layer and sub-layer.
        {"Werkzeug 143, Bereich frei, andere Ebene", ebene2,
         [](int32_t) {
             // planteilmodus = 1 is still needed, because the freed range covers only what is
             // displayed. The reduced test ignores this release and answers false in all rows of
             // this block.
             global.funktion = 143, global.auswahlbereichfrei = 1, global.planteilmodus = 1;
             global.planteilfolie[2] = 1;
         },
         0, true, 0},
        {"Werkzeug 143, Bereich frei, aktive Unterebene ohne Schalter", einelinie,
         [](int32_t) { global.funktion = 143, global.auswahlbereichfrei = 1, global.auswahlaktivefolie = 0; }, 0,
         true, 0},
        {"Werkzeug 143, Bereich frei, ausgeblendete Unterebene", folie3,
         [](int32_t) { global.funktion = 143, global.auswahlbereichfrei = 1; }, 0, false, 0},
        {"Werkzeug 143 ohne Bereich frei", ebene2,
         [](int32_t) { global.funktion = 143, global.planteilmodus = 1, global.planteilfolie[2] = 1; }, 0, false,
         0},
        // Damaged records: layers and sub-layers beyond the tables.
        {"Ebene 251", linieauf(251, 1),
         [](int32_t) { global.planteilmodus = 1, global.auswahlsichtbareplanteile = 1; }, 0, false, 0},
        {"Unterebene 251", linieauf(1, 251), [](int32_t) { global.auswahlsichtbarefolien = 1; }, 0, false, 0},
    };
    for (const Fall &fall : faelle) {
        SCOPED_TRACE(fall.name);
        // The previous row's switches, locks and tool numbers are still set at this point. Without
        // a fresh start, one row's protected layer would decide the next row's answer.
        SetUp();
        const int32_t p = fall.anlegen();
        // Runs after the entry exists, so the entry is built under the plain start state and only
        // the checks see the changed one.
        fall.zustand(p);
        EXPECT_EQ(waehlbarkeitpruefen(p, fall.tiefe), fall.voll);
        if (fall.gruppe >= 0)
            EXPECT_EQ(gruppewaehlbarpruefen(p), fall.gruppe == 1);
    }
}

// Covers entries that the full test judges apart from the usual scope. Auxiliary lines and
// comments are accepted on layers or sub-layers that would rule out a plain line, while the
// reduced test refuses them there. A protected layer still locks both kinds.
TEST_F(WaehlbarkeitTest, HilfslinienKommentareUndGruppenenden)
{
    // Style 55 on layer 2 passes the full test although that layer is not active. Setting
    // hilfslinienaufebenen takes this exemption away, and the line is then judged by its layer.
    const auto hilfslinieebene2 = linieauf(2, 1, 55);
    // Sub-layer 7 is neither active nor shown. Its row protects it as well, and the full test
    // still accepts the line: for auxiliary lines the lock of a sub-layer does not count, that of
    // the layer does.
    const auto hilfslinieversteckt = linieauf(1, 7, 57);
    auto kommentarversteckt = [] {
        // Moves the comment to sub-layer 7 after creation, while the active sub-layer stays as it
        // was. kommentaresichtbar alone then decides, unless the layer is protected.
        eintrag<Tfliestextdaten>(18).folie = 7;
        return letztes();
    };
    // Group ends follow the switch of the active sub-layer: with auswahlaktivefolie off they are
    // refused even when auswahlsichtbarefolien is on. The last row makes layer 2 active after the
    // end was built, and the end is still accepted, so it is not tied to the layer of its
    // creation.
    const Fall faelle[] = {
        {"Hilfslinie auf anderer Ebene", hilfslinieebene2, nichts, 0, true, 0},
        {"Hilfslinie auf anderer Ebene, Hilfslinien auf Ebenen", hilfslinieebene2,
         [](int32_t) { darstellbarkeit.hilfslinienaufebenen = 1; }, 0, false, 0},
        {"Hilfslinie auf ausgeblendeter, geschuetzter Unterebene", hilfslinieversteckt,
         [](int32_t) { global.foliegeschuetzt[folienindex(1, 7)] = 1; }, 0, true, 0},
        {"Hilfslinie auf geschuetzter Ebene", hilfslinie, [](int32_t) { global.planteilgeschuetzt[1] = 1; }, 0,
         false, 0},
        {"Kommentar auf ausgeblendeter Unterebene", kommentarversteckt, nichts, 0, true, 0},
        {"Kommentar ausgeblendet", kommentarversteckt, [](int32_t) { global.kommentaresichtbar = 0; }, 0, false,
         0},
        {"Kommentar auf geschuetzter Ebene", kommentarversteckt, [](int32_t) { global.planteilgeschuetzt[1] = 1; },
         0, false, 0},
        {"Gruppenende, aktive Unterebene", gruppenende, nichts, 0, true, 1},
        {"Gruppenende ohne Schalter der aktiven Unterebene", gruppenende,
         [](int32_t) { global.auswahlaktivefolie = 0, global.auswahlsichtbarefolien = 1; }, 0, false, 0},
        {"Gruppenende, unbeschraenkt", gruppenende,
         [](int32_t) { global.auswahlaktivefolie = 0, global.auswahlunbeschraenkt = 1; }, 0, true, 0},
        {"Gruppenende, Werkzeug 143 mit Bereich frei", gruppenende,
         [](int32_t) { global.auswahlaktivefolie = 0, global.funktion = 143, global.auswahlbereichfrei = 1; }, 0,
         true, 0},
        {"Gruppenende auf aktiver Ebene 2", gruppenende,
         [](int32_t) { global.aktiverplanteil = 2, global.planteilfolie[2] = 1; }, 0, true, 1},
    };
    for (const Fall &fall : faelle) {
        SCOPED_TRACE(fall.name);
        SetUp();
        const int32_t p = fall.anlegen();
        fall.zustand(p);
        EXPECT_EQ(waehlbarkeitpruefen(p, fall.tiefe), fall.voll);
        EXPECT_EQ(gruppewaehlbarpruefen(p), fall.gruppe == 1);
    }
}

// Turns off one display switch per row. The reduced test answers true throughout, since it does
// not look at these switches; only the full test changes its answer.
TEST_F(WaehlbarkeitTest, AnzeigeschalterVerbergenWasNichtGezeigtWird)
{
    auto art = [](uint8_t typ) {
        return [typ] {
            // The template argument has to be the record type belonging to the type number. A
            // number without a case would create nothing, and letztes() would then return some
            // earlier entry, so a new type needs its own case here.
            switch (typ) {
            case 7: eintrag<tmessdaten>(7); break;
            case 16: case 39: eintrag<tbilddaten>(typ); break;
            case 17: case 18: eintrag<Tfliestextdaten>(typ); break;
            case 38: eintrag<tmetafiledaten>(38); break;
            case 6: eintrag<Tpolygondaten>(6); break;
            }
            return letztes();
        };
    };
    auto marker = [] {
        const int32_t p = linie();
        // Arrow 23 at the start turns the line into a marker point. It then obeys
        // markerpunktesichtbar and no longer liniensichtbar, as the two marker rows and the plain
        // line row show.
        recordlesen<tliniendaten>(p)->pfeilanfang = 23;
        return p;
    };
    // Style -1 makes a filled circle. With flaechensichtbar off and randanzeigen on, mitrand
    // decides: 1 keeps the circle selectable, 0 does not. The lambda copies only the pointer to
    // the hatch name, so callers should pass string literals.
    auto bogen = [](int16_t stil, const char *schraffur, uint8_t rand) {
        return [=] {
            tbogendaten &b = eintrag<tbogendaten>(2);
            b.linienstil = stil;
            b.schraffurname = QString::fromUtf8(schraffur);
            b.mitrand = rand;
            b.radiusx = b.radiusy = 5;
            return letztes();
        };
    };
    // Style -2 with a hatch name depends on schraffurensichtbar and not on flaechensichtbar. With
    // style 5, type 3 is hidden by liniensichtbar.
    auto polygon = [](uint8_t typ, int16_t stil, const char *schraffur) {
        return [=] {
            Tpolygondaten &p = eintrag<Tpolygondaten>(typ);
            p.linienstil = stil;
            p.schraffurname = QString::fromUtf8(schraffur);
            return letztes();
        };
    };
    // Walls do not follow the switches for plain lines: type 11 stays selectable without
    // liniensichtbar, and type 12 in style 55 does not count as an auxiliary line.
    auto wand = [](uint8_t typ, int16_t stil) {
        return [=] {
            eintrag<tliniendaten>(typ).linienstil = stil;
            return letztes();
        };
    };
    // Takes a pointer to a member of TGlobal, so one helper serves all uint8_t switches. The
    // switch is cleared when the row runs, not when the table is built.
    auto aus = [](uint8_t TGlobal::*schalter) { return [schalter](int32_t) { global.*schalter = 0; }; };
    const Fall faelle[] = {
        {"Bemassung", art(7), aus(&TGlobal::bemassungensichtbar), 0, false, 1},
        {"Fuellbitmap", art(39), aus(&TGlobal::flaechensichtbar), 0, false, 1},
        {"Bitmap", art(16), aus(&TGlobal::bitmapssichtbar), 0, false, 1},
        {"Metafile", art(38), aus(&TGlobal::bitmapssichtbar), 0, false, 1},
        {"Text", art(17), aus(&TGlobal::textesichtbar), 0, false, 1},
        {"Verlauf", art(6), aus(&TGlobal::verlaeufesichtbar), 0, false, 1},
        {"Text bei ausgeblendeten Bitmaps", art(17), aus(&TGlobal::bitmapssichtbar), 0, true, 1},
        {"Hilfslinie", hilfslinie, aus(&TGlobal::hilfsliniensichtbar), 0, false, 1},
        {"Hilfskreis", bogen(60, "", 0), aus(&TGlobal::hilfsliniensichtbar), 0, false, 1},
        {"Linie", einelinie, aus(&TGlobal::liniensichtbar), 0, false, 1},
        {"Markerpunkt bei ausgeblendeten Linien", marker, aus(&TGlobal::liniensichtbar), 0, true, 1},
        {"Markerpunkt", marker, aus(&TGlobal::markerpunktesichtbar), 0, false, 1},
        {"Linie bei ausgeblendeten Markerpunkten", einelinie, aus(&TGlobal::markerpunktesichtbar), 0, true, 1},
        {"Wandseite bei ausgeblendeten Linien", wand(11, 1), aus(&TGlobal::liniensichtbar), 0, true, 1},
        {"Wandkante Stil 55 bei ausgeblendeten Hilfslinien", wand(12, 55), aus(&TGlobal::hilfsliniensichtbar), 0,
         true, 1},
        {"gefuellter Kreis", bogen(-1, "", 0), aus(&TGlobal::flaechensichtbar), 0, false, 1},
        {"gefuellter Kreis mit Rand, Raender angezeigt", bogen(-1, "", 1),
         [](int32_t) { global.flaechensichtbar = 0, global.randanzeigen = 1; }, 0, true, 1},
        {"gefuellter Kreis ohne Rand, Raender angezeigt", bogen(-1, "", 0),
         [](int32_t) { global.flaechensichtbar = 0, global.randanzeigen = 1; }, 0, false, 1},
        {"schraffiertes Polygon", polygon(3, -2, "Kies"), aus(&TGlobal::schraffurensichtbar), 0, false, 1},
        {"schraffiertes Polygon bei ausgeblendeten Flaechen", polygon(3, -2, "Kies"),
         aus(&TGlobal::flaechensichtbar), 0, true, 1},
        {"Polygon Stil 5", polygon(3, 5, ""), aus(&TGlobal::liniensichtbar), 0, false, 1},
        {"Spline Stil 5 bei ausgeblendeten Flaechen", polygon(5, 5, ""), aus(&TGlobal::flaechensichtbar), 0, true,
         1},
    };
    for (const Fall &fall : faelle) {
        SCOPED_TRACE(fall.name);
        SetUp();
        const int32_t p = fall.anlegen();
        // Checked before the switch is cleared. Without this, a badly built entry would be refused
        // for another reason and the rows expecting false would pass for nothing.
        EXPECT_TRUE(waehlbarkeitpruefen(p, 0)) << "with every switch on";
        fall.zustand(p);
        EXPECT_EQ(waehlbarkeitpruefen(p, 0), fall.voll);
        EXPECT_EQ(gruppewaehlbarpruefen(p), fall.gruppe == 1);
    }
}

TEST_F(WaehlbarkeitTest, SymbolregelBrauchtPositiveTiefeUndDenGemerktenNamen)
{
    const int32_t anfang = gruppenanfang(QStringLiteral("tisch.sym"));
    const int32_t glied = linie();
    global.symbolesichtbar = 0;

    // This call also prepares the following ones: testing a group start at depth 0 stores its name
    // in global.waehlgruppenname, and the checks of the member read it from there.
    EXPECT_TRUE(waehlbarkeitpruefen(anfang, 0));
    EXPECT_EQ(global.waehlgruppenname, QStringLiteral("tisch.sym"));
    // Refused because the depth is positive, the remembered name is a symbol's and symbolesichtbar
    // is 0. Depths 0 and -1 switch the rule off for the same entry.
    EXPECT_FALSE(waehlbarkeitpruefen(glied, 1));
    EXPECT_TRUE(waehlbarkeitpruefen(glied, 0));
    EXPECT_TRUE(waehlbarkeitpruefen(glied, -1));
    global.symbolesichtbar = 1;
    EXPECT_TRUE(waehlbarkeitpruefen(glied, 1));
    global.symbolesichtbar = 0;

    // A start tested deeper than 1 leaves the remembered name alone (and falls
    // under the symbol rule itself); a start at depth 1 replaces it.
    const int32_t tuer = gruppenanfang(QStringLiteral("Tür"));
    // At depth 2 the start is judged like a member, by the remembered tisch.sym, and therefore
    // refused although its own name is no symbol's.
    EXPECT_FALSE(waehlbarkeitpruefen(tuer, 2));
    EXPECT_EQ(global.waehlgruppenname, QStringLiteral("tisch.sym"));
    EXPECT_TRUE(waehlbarkeitpruefen(tuer, 1));
    // The member was refused at this depth before. It passes now because the rule goes by the last
    // remembered name, not by the group the entry stands in.
    EXPECT_TRUE(waehlbarkeitpruefen(glied, 1));

    for (const char *name : {"DETAIL", "xzesy", "abc.Sy2"}) {
        // Writes the name directly, so no group start has to be tested first. Depth 3 shows that
        // the rule is not limited to depth 1.
        global.waehlgruppenname = QString::fromUtf8(name);
        EXPECT_FALSE(waehlbarkeitpruefen(glied, 3)) << name;
    }
    // The reduced test knows no symbol rule.
    EXPECT_TRUE(gruppewaehlbarpruefen(glied));
}

TEST_F(WaehlbarkeitTest, PositionenAusserhalbDerReihenfolge)
{
    // Positions count from 1. The line makes sure the drawing is not empty, so eintraggesamt + 1
    // is the first position past a real entry.
    linie();
    EXPECT_FALSE(waehlbarkeitpruefen(0, 0));
    EXPECT_FALSE(waehlbarkeitpruefen(-5, 0));
    EXPECT_FALSE(waehlbarkeitpruefen(speicher.eintraggesamt + 1, 0));
    EXPECT_FALSE(gruppewaehlbarpruefen(0));
    EXPECT_FALSE(gruppewaehlbarpruefen(speicher.eintraggesamt + 1));
}

} // namespace
