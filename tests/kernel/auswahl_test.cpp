// The selection as a whole: deselecting with its partial redraw and the
// situations that suppress it, selecting all (imports, file reading),
// inverting with whole groups and dead undo copies, the group around an
// entry, locking, remembering, and the selection by group name.
#include "auswahlzeichnung.h"

#include <functional>

namespace {

using Positionen = std::vector<int32_t>;

// The empty fixture gives the tests their own suite name, while the state and the drawing helpers
// come from the base. Entry positions count from 1. Tests that need a fresh drawing midway call
// SetUp() again by hand.
class AuswahlTest : public Auswahlzeichnung
{
};

// --- Deselecting -------------------------------------------------------------------

TEST_F(AuswahlTest, AufhebenLeertAlleBytesBisZurKapazitaet)
{
    linie();
    linie();
    alleauswaehlen();
    // The index equal to the capacity is itself used as a slot, so the flag arrays need room for
    // capacity + 1 entries. Clearing has to reach this last slot and must not stop at the number
    // of drawn entries.
    const int32_t kapazitaet = speicher.eintragkapazitaet;
    speicher.objektmarkiert[kapazitaet] = 1;
    speicher.objektmarke[2] = 1;
    speicher.objektmarke[kapazitaet] = 1;
    global.markierungvorhanden = 1;
    global.gewaehltesobjekt = 2;
    global.zweitesobjekt = 1;
    global.markensichtbar = 1;
    global.rahmensichtbar = 1;
    global.griffpunktanzahl = 4;
    // Set to 1 throughout so that the sums checked after the call drop from 3 to 0 only when each
    // flag was reset.
    global.rahmenvorschau = global.drehrahmenvorschau = global.spiegelrahmenvorschau = 1;
    global.rahmenohneauswahl = global.primaerfarbeanzeigen = global.sekundaerfarbeanzeigen = 1;
    // Any value other than -1 would do here, since -1 is what deselecting has to leave behind.
    speicher.undokopiefunktion = 7;

    auswahlaufheben();

    EXPECT_EQ(speicher.objektmarkiert[kapazitaet], 0);
    EXPECT_EQ(speicher.objektmarke[kapazitaet], 0);
    EXPECT_EQ(speicher.objektmarke[2], 0);
    EXPECT_TRUE(ausgewaehlt().empty());
    EXPECT_EQ(speicher.auswahlvorhanden, 0);
    EXPECT_EQ(global.markierungvorhanden, 0);
    EXPECT_EQ(global.gewaehltesobjekt, 0);
    EXPECT_EQ(global.zweitesobjekt, 0);
    EXPECT_EQ(protokoll.anzahl("punktmarkenloeschen"), 1);
    EXPECT_EQ(global.markensichtbar, 0);
    EXPECT_EQ(global.rahmensichtbar, 0);
    EXPECT_EQ(global.griffpunktanzahl, 0);
    EXPECT_EQ(global.rahmenvorschau + global.drehrahmenvorschau + global.spiegelrahmenvorschau, 0);
    EXPECT_EQ(global.rahmenohneauswahl + global.primaerfarbeanzeigen + global.sekundaerfarbeanzeigen, 0);
    EXPECT_EQ(speicher.undokopiefunktion, -1);
    EXPECT_EQ(protokoll.anzahl("figurzeichnen"), 1);
    EXPECT_EQ(protokoll.anzahl("bereichsfunktioneninaktiv"), 1);
    EXPECT_GE(protokoll.anzahl("bitmapfunktioneninaktiv"), 1); // the evaluation may disable the bitmap menu too
}

TEST_F(AuswahlTest, AufhebenZeichnetNurWennEtwasAusgewaehltWarUndNichtsEsUnterdrueckt)
{
    // One row holds a state to set up and the number of log entries expected from a single
    // deselect: figur for the redraw, bereichaus for disabling the area functions.
    struct Fall
    {
        const char *name;
        // Stored as a function because the state must be applied after the row's SetUp(), not
        // while the table is being built.
        std::function<void()> zustand;
        bool ausgewaehlt;
        int figur;
        int bereichaus;
    };
    // The two effects are suppressed independently. An import or a group frame stops both, the
    // busy state and importgruppenende stop only the menu part, and the colour, wall and tool rows
    // stop only the redraw. Tools 700 and 750 suppress the redraw, while 751 and 100 do not, which
    // pins the upper edge at 750.
    const Fall faelle[] = {
        {"nichts ausgewaehlt", [] {}, false, 0, 1},
        {"ausgewaehlt", [] {}, true, 1, 1},
        {"Nicht einfaerben", [] { global.markierungsfarbe = 3; }, true, 0, 1},
        {"Wandverschneidung", [] { global.wandverschneidungaktiv = 1; }, true, 0, 1},
        {"Import", [] { global.importaktiv = 1; }, true, 0, 0},
        {"Gruppenrahmen", [] { global.gruppenrahmenaktiv = 1; }, true, 0, 0},
        {"beschaeftigt", [] { speicher.beschaeftigt = 1; }, true, 1, 0},
        {"Gruppenende des Austauschlesers", [] { global.importgruppenende = 1; }, true, 1, 0},
        {"Werkzeug 1", [] { global.funktion = 1; }, true, 0, 1},
        {"Werkzeug 3", [] { global.funktion = 3; }, true, 0, 1},
        {"Werkzeug 8", [] { global.funktion = 8; }, true, 0, 1},
        {"Werkzeug 36", [] { global.funktion = 36; }, true, 0, 1},
        {"Werkzeug 700", [] { global.funktion = 700; }, true, 0, 1},
        {"Werkzeug 750", [] { global.funktion = 750; }, true, 0, 1},
        {"Werkzeug 751", [] { global.funktion = 751; }, true, 1, 1},
        {"Werkzeug 100", [] { global.funktion = 100; }, true, 1, 1},
    };
    for (const Fall &fall : faelle) {
        SCOPED_TRACE(fall.name);
        // Each row needs an empty log and default state. Without the reset the exact counts would
        // add up from row to row and the flags of earlier rows would stay set.
        SetUp();
        linie();
        if (fall.ausgewaehlt)
            alleauswaehlen();
        // Applied only after selecting, so that the state can influence the deselecting but not
        // the selection it works on.
        fall.zustand();
        auswahlaufheben();
        EXPECT_EQ(protokoll.anzahl("figurzeichnen"), fall.figur);
        EXPECT_EQ(protokoll.anzahl("bereichsfunktioneninaktiv"), fall.bereichaus);
        // The evaluation of the old selection may disable the bitmap menu as well.
        if (fall.bereichaus == 0)
            EXPECT_EQ(protokoll.anzahl("bitmapfunktioneninaktiv"), 0);
        else
            EXPECT_GE(protokoll.anzahl("bitmapfunktioneninaktiv"), 1);
        // These two hold in every row: suppressing the redraw or the menu must not keep the
        // selection itself alive.
        EXPECT_EQ(speicher.auswahlvorhanden, 0);
        EXPECT_EQ(speicher.undokopiefunktion, -1);
    }
}

TEST_F(AuswahlTest, NeuzeichenbereichUmDieAlteAuswahl)
{
    // Drawing coordinates are divided by the zoom factor to get pixels, so 2.0 halves them.
    global.zoomfaktor = 2.0;
    // The odd end coordinates fall on exact halves at this zoom. Rounding halves upwards would
    // give 161 and 211 instead of the expected 160 and 210.
    linie(1, 100, 200, 301, 401);
    alleauswaehlen();
    auswahlaufheben();
    // 100/2 - 10, 200/2 - 10, round(150.5) + 10 (half to even), round(200.5) + 10
    EXPECT_EQ(global.neuzeichenbereich, (Pixelrechteck{40, 90, 160, 210}));
    // The redraw is flagged as a partial one, to go with the rectangle.
    EXPECT_EQ(global.teilbild, 1);

    // Moving marked objects with the frame: widened by the marking box and the
    // stretch frame, side by side.
    SetUp();
    global.zoomfaktor = 2.0;
    linie(1, 100, 200, 301, 401);
    alleauswaehlen();
    objektfarben.aufgezogenerrahmen = 1;
    global.teilmarkiertverschieben = 1;
    // Drawn after the selecting, so this line is only marked and not selected. Halved and widened
    // by 10 pixels its box is 0..30 x 140..460.
    const int32_t markiert = linie(1, 20, 300, 40, 900);
    markierungsetzen(markiert, 1);
    // Halved and widened by 10 pixels the stretch frame covers -10..510 x 120..260.
    speicher.streckrahmenxmin = 0;
    speicher.streckrahmenymin = 260;
    speicher.streckrahmenxmax = 1000;
    speicher.streckrahmenymax = 500;
    auswahlaufheben();
    // The three boxes are united and each supplies a different side: left and right come from the
    // stretch frame, the top 90 from the old selection 40..160 x 90..210, and the bottom 460 from
    // the marked line.
    EXPECT_EQ(global.neuzeichenbereich, (Pixelrechteck{-10, 90, 510, 460}));
}

TEST_F(AuswahlTest, LeerenOhneNeuzeichnenBehaeltZweitesObjektUnterWerkzeug101)
{
    linie();
    alleauswaehlen();
    global.zweitesobjekt = 1;
    // Tool 101 is the exception that keeps the second object; 102 below is the counterexample.
    global.funktion = 101;
    global.rahmenohneauswahl = global.primaerfarbeanzeigen = global.sekundaerfarbeanzeigen = 1;
    auswahlleeren();
    EXPECT_TRUE(ausgewaehlt().empty());
    EXPECT_EQ(speicher.auswahlvorhanden, 0);
    EXPECT_EQ(global.zweitesobjekt, 1);
    // The sum stays 3 because emptying leaves these display flags alone, unlike auswahlaufheben(),
    // which resets them.
    EXPECT_EQ(global.rahmenohneauswahl + global.primaerfarbeanzeigen + global.sekundaerfarbeanzeigen, 3);
    EXPECT_EQ(protokoll.anzahl("figurzeichnen"), 0);
    EXPECT_EQ(protokoll.anzahl("bereichsfunktioneninaktiv"), 1);

    global.funktion = 102;
    // The selection is already empty at this point, yet the second object is still cleared.
    auswahlleeren();
    EXPECT_EQ(global.zweitesobjekt, 0);
}

// --- Selecting all -------------------------------------------------------------------

TEST_F(AuswahlTest, AllesNimmtJedenLebendenEintragAuchFixierteUndVerborgene)
{
    const int32_t fixiert = linie();
    fixierungsetzen(fixiert, 1);
    const int32_t fremd = linie();
    // A plan part different from that of the other lines must not keep the entry out.
    recordlesen<tliniendaten>(fremd)->planteil = 9;
    const int32_t tot = linie();
    // A creation step of -1 makes the entry dead, the one reason in this drawing for being left
    // out.
    erstellschrittsetzen(tot, -1);
    // The comma operator writes the record first and then takes its position from letztes(), so
    // the order of the two operands matters.
    const int32_t text = (eintrag<Tfliestextdaten>(17), letztes());
    // Hidden texts and a protected plan part restrict other ways of selecting, but selecting all
    // must ignore both.
    global.textesichtbar = 0;
    global.planteilgeschuetzt[1] = 1;

    allesauswaehlen();
    EXPECT_EQ(ausgewaehlt(), (Positionen{fixiert, fremd, text}));
    EXPECT_EQ(speicher.auswahlvorhanden, 1);
    EXPECT_EQ(protokoll.anzahl("rahmenloeschen"), 1);
}

TEST_F(AuswahlTest, AllesBeimLadenUndBeimImport)
{
    for (int k = 0; k < 5; ++k)
        linie();
    // While a file is read the earlier selection stays.
    global.dateiladen = 1;
    // A point mark set beforehand shows whether the earlier selection was cleared; during file
    // reading it has to survive.
    speicher.objektmarke[1] = 1;
    allesauswaehlen();
    EXPECT_EQ(speicher.objektmarke[1], 1);
    EXPECT_EQ(protokoll.anzahl("rahmenloeschen"), 0);
    EXPECT_EQ(ausgewaehlt().size(), 5u);

    // An import being placed: only the imported entries, the rest kept.
    SetUp();
    for (int k = 0; k < 5; ++k)
        linie();
    // Entry 1 lies before the import and is already selected, so it shows that the rest is kept
    // and not reset.
    speicher.objektmarkiert[1] = 1;
    global.importaktiv = 1;
    // The value names the last entry before the import, not the first imported one: with 3, entry
    // 3 stays out and 4 is the first candidate.
    global.importanfang = 3;
    // A creation step of -2 excludes an entry just as -1 does, which leaves 4 as the only imported
    // entry to take.
    erstellschrittsetzen(5, -2);
    allesauswaehlen();
    EXPECT_EQ(ausgewaehlt(), (Positionen{1, 4}));

    speicher.objektmarkiert[4] = 0;
    // With the import start at the last entry nothing lies behind it, so only the kept entry 1
    // remains.
    global.importanfang = 5;
    allesauswaehlen();
    EXPECT_EQ(ausgewaehlt(), (Positionen{1}));
}

TEST_F(AuswahlTest, AllesInLeererZeichnungTutNichts)
{
    // With no entries the call must return before it touches the frame or the menus, not merely
    // end with an empty selection.
    allesauswaehlen();
    EXPECT_EQ(speicher.auswahlvorhanden, 0);
    EXPECT_EQ(protokoll.anzahl("rahmenloeschen"), 0);
    EXPECT_EQ(protokoll.anzahl("bereichsfunktioneninaktiv"), 0);
}

// --- Inverting -------------------------------------------------------------------------

TEST_F(AuswahlTest, UmkehrenSchaltetGruppenAlsGanzesUndToteKopienNie)
{
    const int32_t einzeln = linie();
    const int32_t anfang = gruppenanfang(QStringLiteral("A"));
    const int32_t glied = linie();
    const int32_t kopie = linie();
    erstellschrittsetzen(kopie, -1); // undo copy inside the group
    const int32_t innen = gruppenanfang(QStringLiteral("B"));
    const int32_t innenglied = linie();
    const int32_t innenende = gruppenende();
    const int32_t ende = gruppenende();
    const int32_t danach = linie();
    // The only entry selected beforehand, so it is the one that has to switch off while the others
    // switch on.
    speicher.objektmarkiert[danach] = 1;

    // Positions run from 1 to 9. The call selects 1 to 8 except the dead copy at 4 and deselects
    // 9; the nested group follows the outer one and is not switched a second time.
    auswahlumkehren();
    EXPECT_EQ(ausgewaehlt(), (Positionen{einzeln, anfang, glied, innen, innenglied, innenende, ende}));
    EXPECT_EQ(speicher.auswahlvorhanden, 1);
    EXPECT_EQ(protokoll.anzahl("rahmenloeschen"), 1);

    // Inverting twice has to give the starting state again, which fails if a group member is
    // switched separately from its group in one of the runs.
    auswahlumkehren();
    EXPECT_EQ(ausgewaehlt(), (Positionen{danach}));
    EXPECT_EQ(speicher.auswahlvorhanden, 1);
}

TEST_F(AuswahlTest, UmkehrenEinzelnWennDerGruppenanfangNichtWaehlbarIst)
{
    const int32_t anfang = gruppenanfang(QStringLiteral("A"));
    // A locked start means the group cannot be switched as a whole, so the members are judged one
    // by one.
    fixierungsetzen(anfang, 1);
    const int32_t frei = linie();
    const int32_t gesperrt = linie();
    fixierungsetzen(gesperrt, 1);
    const int32_t vorher = linie();
    // Selected beforehand, so switching it singly must turn it off, whereas the free line turns on
    // and the locked one stays off.
    speicher.objektmarkiert[vorher] = 1;
    const int32_t ende = gruppenende();

    auswahlumkehren();
    EXPECT_EQ(ausgewaehlt(), (Positionen{frei}));
    // The end entry is not locked itself but stays unselected along with its start; otherwise half
    // a group frame would be selected.
    EXPECT_EQ(speicher.objektmarkiert[ende], 0);
    (void)anfang;
}

TEST_F(AuswahlTest, UmkehrenEndetSauberAnEinerOffenenGruppe)
{
    linie();
    gruppenanfang(QStringLiteral("offen"));
    linie();
    linie();
    // An entry behind the drawing order (redo) is never touched.
    const int32_t hinten = linie();
    // Entry 5 is still stored but lies behind the count of 4, so a search for the missing group
    // end must stop before it.
    speicher.objektanzahl = hinten - 1;

    auswahlumkehren();
    // The open group counts as reaching to the last valid entry, so its start and both lines
    // switch together with the single line.
    EXPECT_EQ(ausgewaehlt(), (Positionen{1, 2, 3, 4}));
    EXPECT_EQ(speicher.objektmarkiert[hinten], 0);
    EXPECT_TRUE(strukturdefektgemeldet());
    // The missing end is reported but not repaired: nothing is cut off and no end entry is added.
    EXPECT_EQ(speicher.objektanzahl, 4);
}

TEST_F(AuswahlTest, UmkehrenInLeererZeichnung)
{
    auswahlumkehren();
    EXPECT_EQ(protokoll.anzahl("rahmenloeschen"), 0);
    EXPECT_EQ(speicher.auswahlvorhanden, 0);
}

// --- The group around an entry ------------------------------------------------------------

TEST_F(AuswahlTest, GruppeUmEinenEintrag)
{
    // 1 start A, 2 line, 3 start B, 4 line, 5 end B, 6 line, 7 end A, 8 line
    const int32_t a = gruppenanfang(QStringLiteral("A"));
    linie();
    const int32_t b = gruppenanfang(QStringLiteral("B"));
    const int32_t glied = linie();
    const int32_t bende = gruppenende();
    linie();
    const int32_t aende = gruppenende();
    const int32_t aussen = linie();
    // The line drawn right after the start of A has position 2. Being dead, it must not show up in
    // the results below.
    const int32_t tot = 2;
    erstellschrittsetzen(tot, -1);

    // No entry can have the position -7, so a value left untouched by the call can be told from
    // one that was set.
    int32_t anfang = -7;
    // Level 1 goes from entry 4 back to the nearest enclosing start at 3 and forward to its end at
    // 5.
    gruppeauswaehlen(glied, 1, 1, anfang);
    EXPECT_EQ(anfang, b);
    EXPECT_EQ(ausgewaehlt(), (Positionen{b, bende})) << "the entry itself is the caller's";

    // Emptied so that the next list shows the effect of one call alone.
    auswahlleeren();
    // Level 2 passes the start and end of B and stops at those of A, 1 and 7. Entry 2 is missing
    // as dead, entry 4 as the caller's own.
    gruppeauswaehlen(glied, 2, 1, anfang);
    EXPECT_EQ(anfang, a);
    EXPECT_EQ(ausgewaehlt(), (Positionen{a, b, bende, 6, aende}));

    // Flag 0 deselects.
    gruppeauswaehlen(glied, 2, 0, anfang);
    EXPECT_TRUE(ausgewaehlt().empty());

    // The first entry walks only forwards and leaves start alone; the last
    // only backwards, here to entry 1 without meeting its start.
    anfang = -7;
    // The nested end at 5 is balanced by its start at 3, so the walk goes on to the end of A at 7
    // and does not reach the line at 8.
    gruppeauswaehlen(a, 1, 1, anfang);
    EXPECT_EQ(anfang, -7);
    EXPECT_EQ(ausgewaehlt(), (Positionen{b, glied, bende, 6, aende}));
    auswahlleeren();
    // On the way back the end at 7 balances the start at 1, so no enclosing start is found and
    // anfang keeps its value.
    gruppeauswaehlen(aussen, 1, 1, anfang);
    EXPECT_EQ(anfang, -7);
    EXPECT_EQ(ausgewaehlt(), (Positionen{a, b, glied, bende, 6, aende}));
    // Reaching either border of the drawing in these two walks is not taken for a broken group.
    EXPECT_FALSE(strukturdefektgemeldet());
}

TEST_F(AuswahlTest, GruppeOhneEndeLiestNichtUeberDieReihenfolgeHinaus)
{
    gruppenanfang(QStringLiteral("offen"));
    const int32_t glied = linie();
    linie();
    const int32_t hinten = linie();
    // The count becomes 3, so entry 4 lies behind the order and must stay unselected although no
    // group end stops the walk.
    speicher.objektanzahl = hinten - 1;
    int32_t anfang = 0;
    gruppeauswaehlen(glied, 1, 1, anfang);
    EXPECT_EQ(anfang, 1);
    // Entry 2 is missing because it is the caller's own, entry 4 because it lies behind the order.
    EXPECT_EQ(ausgewaehlt(hinten), (Positionen{1, 3}));
    EXPECT_TRUE(strukturdefektgemeldet());
}

// --- Locking and remembering -------------------------------------------------------------

TEST_F(AuswahlTest, FixierenNurAusgewaehlteAufhebenAlleGespeicherten)
{
    for (int k = 0; k < 4; ++k)
        linie();
    speicher.objektanzahl = 3; // entry 4 is kept for redo
    speicher.objektmarkiert[2] = 1;
    speicher.objektmarkiert[4] = 1;
    // Locking follows the selection flag even behind the count: entry 4 is locked although only
    // three entries are in the drawing order.
    auswahlfixieren();
    EXPECT_EQ(speicher.objektfixiert[1], 0);
    EXPECT_EQ(speicher.objektfixiert[2], 1);
    EXPECT_EQ(speicher.objektfixiert[3], 0);
    EXPECT_EQ(speicher.objektfixiert[4], 1);

    // Entry 1 is not selected, so releasing it shows that unlocking does not depend on the
    // selection.
    fixierungsetzen(1, 1);
    fixierungaufheben();
    for (int32_t i = 1; i <= 4; ++i)
        EXPECT_EQ(speicher.objektfixiert[i], 0) << i;
}

TEST_F(AuswahlTest, MerkenUndWiederherstellen)
{
    for (int k = 0; k < 4; ++k)
        linie();
    speicher.objektmarkiert[2] = 1;
    speicher.objektmarkiert[4] = 1;
    // Set by hand because the flags above were written directly, without a selecting call that
    // would keep this in step.
    speicher.auswahlvorhanden = 1;
    auswahlmerken();
    auswahlaufheben();
    // A different selection made in between has to vanish: restoring replaces the current one and
    // does not add to it.
    speicher.objektmarkiert[1] = 1;
    auswahlwiederherstellen();
    EXPECT_EQ(ausgewaehlt(), (Positionen{2, 4}));
    EXPECT_EQ(speicher.auswahlvorhanden, 1);
}

// --- Groups by name ----------------------------------------------------------------------

class GruppennameTest : public AuswahlTest
{
protected:
    // 1-3 Mauerlinien, 4 line, 5-9 " Fenster " with a nested "Fenster", 10-12
    // Mauerlinien, 13-15 "Tisch.SYM", 16-18 Mauerlinien
    void SetUp() override
    {
        // The base has to reset the drawing first, because the tests rely on the fixed positions 1
        // to 18.
        AuswahlTest::SetUp();
        gruppe("Mauerlinien");
        linie();
        // The blanks around the name are deliberate: a search for "Fenster" must find this outer
        // group as well as the nested one.
        gruppenanfang(QStringLiteral(" Fenster "));
        gruppe("Fenster");
        gruppenende();
        gruppe("Mauerlinien");
        gruppe("Tisch.SYM");
        gruppe("Mauerlinien");
    }
    // Adds exactly three entries, start, line and end, which is what the position numbers in the
    // tests are counted from.
    static void gruppe(const char *name)
    {
        gruppenanfang(QString::fromUtf8(name));
        linie();
        gruppenende();
    }
};

// "only one of several groups": the first selectable group of the name is
// taken alone; a locked first one passes the choice on to the next.
TEST_F(GruppennameTest, EinzelnNimmtNurDieErsteWaehlbareGruppe)
{
    auswahlzustand.gruppenwahlbestaetigt = 1;
    auswahlzustand.gruppenwahleinzeln = 1;
    gruppennameauswaehlen(QStringLiteral("Mauerlinien"));
    EXPECT_EQ(ausgewaehlt(), (Positionen{1, 2, 3}));
    // Locking the start entry alone is enough to make the whole group 1 to 3 unavailable.
    fixierungsetzen(1, 1);
    gruppennameauswaehlen(QStringLiteral("Mauerlinien"));
    EXPECT_EQ(ausgewaehlt(), (Positionen{10, 11, 12}));
    auswahlzustand.gruppenwahleinzeln = 0;
    // Without the single choice both remaining groups are taken, while the locked first one still
    // stays out.
    gruppennameauswaehlen(QStringLiteral("Mauerlinien"));
    EXPECT_EQ(ausgewaehlt(), (Positionen{10, 11, 12, 16, 17, 18}));
}

TEST_F(GruppennameTest, AuswaehlenNurNachBestaetigtemDialogOderImMakro)
{
    // An entry selected beforehand shows that the unconfirmed call still clears the old selection.
    speicher.objektmarkiert[4] = 1;
    gruppennameauswaehlen(QStringLiteral("Mauerlinien"));
    EXPECT_TRUE(ausgewaehlt().empty()) << "the wall menu itself selects nothing";
    EXPECT_EQ(protokoll.anzahl("rahmenloeschen"), 1);

    auswahlzustand.gruppenwahlbestaetigt = 1;
    gruppennameauswaehlen(QStringLiteral("Mauerlinien"));
    EXPECT_EQ(ausgewaehlt(), (Positionen{1, 2, 3, 10, 11, 12, 16, 17, 18}));
    EXPECT_EQ(speicher.auswahlvorhanden, 1);

    auswahlzustand.gruppenwahlbestaetigt = 0;
    // A running macro stands in for the confirmation, which was just withdrawn.
    global.makrolaeuft = 1;
    gruppennameauswaehlen(QStringLiteral("Fenster"));
    EXPECT_EQ(ausgewaehlt(), (Positionen{5, 6, 7, 8, 9}));

    // A locked group start is not taken.
    fixierungsetzen(16, 1);
    // The trailing blank belongs to the search name this time, so blanks are ignored on both sides
    // of the comparison.
    gruppennameauswaehlen(QStringLiteral("Mauerlinien "));
    EXPECT_EQ(ausgewaehlt(), (Positionen{1, 2, 3, 10, 11, 12}));
}

TEST_F(GruppennameTest, AbwaehlenAufJederEbeneDerVerschachtelung)
{
    alleauswaehlen();
    // The match at 5 takes the whole outer group out, including the nested one at 6 to 8.
    gruppennameabwaehlen(QStringList{QStringLiteral("Fenster")});
    EXPECT_EQ(ausgewaehlt(), (Positionen{1, 2, 3, 4, 10, 11, 12, 13, 14, 15, 16, 17, 18}));

    // Only the nested one when the outer group has another name.
    SetUp();
    // The new group covers 19 to 25 with the nested match at 21 to 23. Only those three drop out
    // of it, while its start, both lines and its end stay selected.
    gruppenanfang(QStringLiteral("Haus"));
    const int32_t vor = linie();
    gruppe("Fenster");
    const int32_t nach = linie();
    const int32_t ende = gruppenende();
    alleauswaehlen();
    gruppennameabwaehlen(QStringList{QStringLiteral("Fenster")});
    EXPECT_EQ(ausgewaehlt(), (Positionen{1, 2, 3, 4, 10, 11, 12, 13, 14, 15, 16, 17, 18, 19, vor, nach, ende}));
}

TEST_F(GruppennameTest, BehaltenNurDieGruppenMitDemNamen)
{
    alleauswaehlen();
    gruppennamebehalten(QStringList{QStringLiteral("Fenster")});
    // The single line at 4 belongs to no group and is dropped together with the groups of other
    // names.
    EXPECT_EQ(ausgewaehlt(), (Positionen{5, 6, 7, 8, 9}));
    EXPECT_EQ(protokoll.anzahl("rahmenloeschen"), 1);
}

TEST_F(GruppennameTest, SymboleNurWennSichtbar)
{
    symboleauswaehlen();
    EXPECT_EQ(ausgewaehlt(), (Positionen{13, 14, 15}));
    EXPECT_EQ(speicher.auswahlvorhanden, 1);

    global.symbolesichtbar = 0;
    // With symbols hidden nothing new is selected, and the symbol group chosen before is cleared
    // as well.
    symboleauswaehlen();
    EXPECT_TRUE(ausgewaehlt().empty());
    EXPECT_EQ(speicher.auswahlvorhanden, 0);
}

TEST_F(GruppennameTest, LetztesElementMitSeinerGruppe)
{
    // Entry 18 is a group end, so choosing it takes the group back to its start at 16.
    letzteselementauswaehlen();
    EXPECT_EQ(ausgewaehlt(), (Positionen{16, 17, 18}));

    // A line drawn last; dead undo copies behind it are passed over.
    const int32_t neu = linie();
    const int32_t kopie = linie();
    erstellschrittsetzen(kopie, -1);
    // The dead entry 20 is skipped and 19 stands in no group, so it is taken alone and replaces
    // the earlier selection.
    letzteselementauswaehlen();
    EXPECT_EQ(ausgewaehlt(), (Positionen{neu}));
}

TEST_F(GruppennameTest, OffeneGruppeEndetDenLaufOhneVerlust)
{
    gruppenanfang(QStringLiteral("Fenster"));
    const int32_t glied = linie();
    auswahlzustand.gruppenwahlbestaetigt = 1;
    // The closed group 5 to 9 is taken normally; the open one at 19 runs to the last entry, 20,
    // and is kept although its end is missing.
    gruppennameauswaehlen(QStringLiteral("Fenster"));
    EXPECT_EQ(ausgewaehlt(), (Positionen{5, 6, 7, 8, 9, 19, glied}));
    EXPECT_EQ(speicher.objektanzahl, glied);
    EXPECT_TRUE(strukturdefektgemeldet());
}

TEST_F(AuswahlTest, GruppennamenInLeererZeichnung)
{
    // Confirmed on purpose, so that the empty drawing and not the missing confirmation is what
    // stops the selecting.
    auswahlzustand.gruppenwahlbestaetigt = 1;
    gruppennameauswaehlen(QStringLiteral("Fenster"));
    gruppennameabwaehlen(QStringList{QStringLiteral("Fenster")});
    gruppennamebehalten(QStringList{QStringLiteral("Fenster")});
    symboleauswaehlen();
    letzteselementauswaehlen();
    EXPECT_EQ(speicher.auswahlvorhanden, 0);
    EXPECT_EQ(protokoll.anzahl("figurzeichnen"), 0);
}

} // namespace
