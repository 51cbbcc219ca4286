// The sheet table (adding, deleting, activating a sheet) and the view
// manager's row actions (define, rename, delete and close the gap, moves).
#include <gtest/gtest.h>

#include <QString>
#include <vector>

#include "kernel/speicher/ansichtstabelle.h"
#include "kernel/speicher/global.h"
#include "kernel/speicher/objekterzeugung.h"
#include "kernel/speicher/objektspeicher.h"
#include "kernel/speicher/zeichenhilfen.h"
#include "layers/ansichten.h"
#include "kernel/speicher/blaetter.h"
#include "gemeinsam/zustandstest.h"

namespace {

// Fixture for the sheet table. Its helpers put sheets, line objects and stored views into the
// global state that the sheet functions work on.
class BlattTabelleTest : public Protokolltest
{
protected:
    // Three sheets of different sizes; the second is active and centred.
    void dreiblaetter()
    {
        // The drawing size has to be set before blattmittex and blattmittey are called below,
        // since the centred position depends on it: a sheet 594 wide in a drawing 10000 wide
        // starts at (10000 - 594) / 2 = 4703.
        global.zeichnungsbreite = 10000;
        global.zeichnungshoehe = 10000;
        global.blattanzahl = 3;
        global.blattnamen[1] = QStringLiteral("Grundriss");
        global.blattnamen[2] = QStringLiteral("Schnitt");
        global.blattnamen[3] = QStringLiteral("Ansicht");
        // Each entry holds x, y, width and height. Sheets 1 and 3 lie off centre, so activating
        // either of them gives a real shift.
        global.blatttabelle[1] = {100, 200, 420, 297};
        global.blatttabelle[2] = {blattmittex(297), blattmittey(210), 297, 210};
        global.blatttabelle[3] = {-50, 7000, 594, 420};
        global.aktuellesblatt = 2;
        // This comes last, once the table and the number of the active sheet are in place.
        getblatt();
    }
    static int32_t linie(double x1, double y1, double x2, double y2, int16_t stil)
    {
        tliniendaten *l = neuereintrag<tliniendaten>(1, false, false);
        EXPECT_NE(l, nullptr);
        // The new object is the last one in the store, so objektanzahl is its number. The same
        // number is returned for koordinaten and for the selection array.
        erstellschrittsetzen(speicher.objektanzahl, 1);
        l->x1 = x1, l->y1 = y1, l->x2 = x2, l->y2 = y2;
        l->planteil = 1;
        l->folie = 1;
        l->linienstil = stil;
        return speicher.objektanzahl;
    }
    static std::vector<double> koordinaten(int32_t p)
    {
        // The record is read again by its number, so the values are those in the store after the
        // call under test.
        const tliniendaten *l = recordlesen<tliniendaten>(p);
        return {l->x1, l->y1, l->x2, l->y2};
    }
    static void benennen(int slot, uint8_t blatt)
    {
        // A name together with a nonzero zoom makes the slot a stored view. A name with zoom 0.0
        // would count as named but never stored.
        ansichtstabelle.ansichtsnamen[slot] = QStringLiteral("Ansicht %1").arg(slot);
        ansichtstabelle.ansichten[slot].zoomfaktor = 1.0;
        ansichtstabelle.ansichten[slot].blatt = blatt;
    }
};

TEST_F(BlattTabelleTest, MenuetextHatNameFuenfLeerzeichenUndGroesse)
{
    EXPECT_EQ(blattmenuetext(QStringLiteral("Blatt 2"), 420, 297), QStringLiteral("Blatt 2     420 * 297"));
}

TEST_F(BlattTabelleTest, HinzufuegenMachtDasNeueBlattAktivUndZeigtDieEintraege)
{
    global.zeichnungsbreite = 10000;
    global.zeichnungshoehe = 10000;
    global.blattanzahl = 1;
    global.aktuellesblatt = 1;
    global.blattnamen[1] = QStringLiteral("Blatt 1");
    global.blatttabelle[1] = {4790, 4851, 420, 297};
    // The new sheet takes its size and position from these working values, not from arguments.
    // They differ from the entry of sheet 1 on purpose, so a mix-up of the two would show.
    global.blattbreite = 594;
    global.blatthoehe = 420;
    global.blattx = blattmittex(594);
    global.blatty = blattmittey(420);

    blatthinzufuegen(QStringLiteral("Detail"));

    EXPECT_EQ(global.blattanzahl, 2);
    EXPECT_EQ(global.aktuellesblatt, 2);
    EXPECT_EQ(global.blattnamen[2], QStringLiteral("Detail"));
    // The position is the centre for 594 * 420: (10000 - 594) / 2 = 4703 and (10000 - 420) / 2 =
    // 4790.
    EXPECT_EQ(global.blatttabelle[2], (tblattdaten{4703, 4790, 594, 420}));
    // Sheet 1 was active while the working values said 594 * 420, yet its entry stays as it was:
    // adding a sheet does not write those values back to the old one.
    EXPECT_EQ(global.blatttabelle[1], (tblattdaten{4790, 4851, 420, 297}));
    // With two sheets both entries appear, the new one checked.
    EXPECT_TRUE(protokoll.enthaelt("blattmenueeintragsetzen 1 Blatt 1     420 * 297 1"));
    // The last figure says whether the entry is shown, so it is 1 for both sheets. The check mark
    // is set by the separate call below.
    EXPECT_TRUE(protokoll.enthaelt("blattmenueeintragsetzen 2 Detail     594 * 420 1"));
    EXPECT_TRUE(protokoll.enthaelt("blattmenuemarkieren 2 1"));
    EXPECT_EQ(protokoll.anzahl("blattbefehleaktivieren"), 1);
}

TEST_F(BlattTabelleTest, HinzufuegenOhneNamenUndBeiVierundsechzigBlaettern)
{
    // Only the count matters for the default name: with 5 sheets the new one is number 6 and
    // becomes "Blatt 6".
    global.blattanzahl = 5;
    global.aktuellesblatt = 2;
    global.blattbreite = 100, global.blatthoehe = 50;
    blatthinzufuegen(QString());
    EXPECT_EQ(global.blattnamen[6], QStringLiteral("Blatt 6"));

    // 64 sheets: none is added, the values go to the active sheet.
    global.blattanzahl = 64;
    global.aktuellesblatt = 7;
    global.blattbreite = 300, global.blatthoehe = 200;
    global.blattx = 1, global.blatty = 2;
    blatthinzufuegen(QStringLiteral("zuviel"));
    EXPECT_EQ(global.blattanzahl, 64);
    EXPECT_EQ(global.aktuellesblatt, 7);
    EXPECT_EQ(global.blatttabelle[7], (tblattdaten{1, 2, 300, 200}));
    // The name passed in is dropped as well; nothing is written behind the last permitted sheet.
    EXPECT_TRUE(global.blattnamen[65].isEmpty());
}

TEST_F(BlattTabelleTest, AktivierenDesZentriertenBlattesVerschiebtNichts)
{
    dreiblaetter();
    const double nullx = global.nullpunktx = 12.5;
    // The start value -1 shows that the call itself writes the zero shift, instead of leaving the
    // variables alone.
    int32_t dx = -1, dy = -1;
    blattaktivieren(2, dx, dy);
    EXPECT_EQ(dx, 0);
    EXPECT_EQ(dy, 0);
    EXPECT_EQ(global.nullpunktx, nullx);
    EXPECT_EQ(global.blatttabelle[1], (tblattdaten{100, 200, 420, 297}));
}

TEST_F(BlattTabelleTest, AktivierenEinesAnderenBlattesZentriertEsUndBehaeltDieLagen)
{
    dreiblaetter();
    // The view belongs to sheet 1, not to the sheet being activated. Its origin must move all the
    // same, because the whole drawing is shifted.
    benennen(4, 1);
    ansichtstabelle.ansichten[4].ursprungx = 30;
    ansichtstabelle.ansichten[4].ursprungy = 40;
    int32_t dx = 0, dy = 0;
    blattaktivieren(3, dx, dy);
    EXPECT_EQ(global.aktuellesblatt, 3);
    // The shift is the old position minus the centred one: dx = -50 - 4703 = -4753 and dy = 7000 -
    // 4790 = 2210. It is subtracted from every position, so sheet 1 goes from (100, 200) to (4853,
    // -2010) and the view origin from (30, 40) to (4783, -2170).
    EXPECT_EQ(dx, -50 - blattmittex(594));
    EXPECT_EQ(dy, 7000 - blattmittey(420));
    EXPECT_EQ(global.blatttabelle[3], (tblattdaten{blattmittex(594), blattmittey(420), 594, 420}));
    EXPECT_EQ(global.blattx, blattmittex(594));
    EXPECT_EQ(global.blatttabelle[1].x, 100 - dx);
    EXPECT_EQ(global.blatttabelle[1].y, 200 - dy);
    EXPECT_EQ(ansichtstabelle.ansichten[4].ursprungx, 30 - dx);
    EXPECT_EQ(ansichtstabelle.ansichten[4].ursprungy, 40 - dy);
    // The check mark is set on the new sheet and also has to be taken off the old one.
    EXPECT_TRUE(protokoll.enthaelt("blattmenuemarkieren 3 1"));
    EXPECT_TRUE(protokoll.enthaelt("blattmenuemarkieren 2 0"));
}

TEST_F(BlattTabelleTest, AktivierenVerschiebtAuchHilfslinienUndLaesstDieAuswahl)
{
    systemkerninitialisieren();
    speicher.undoschritt = 1;
    dreiblaetter();
    // Guide lines are locked against moving here. Activating a sheet must shift them regardless,
    // or they would lose their place relative to the drawing.
    zeichenhilfeneinstellungen.hilfslinienverschiebbar = 0;
    const int32_t kante = linie(10, 20, 30, 40, 0);
    const int32_t hilfslinie = linie(-5, -6, 7, 8, 55);
    // Only the guide line is selected. Both lines must move, so the shift may not depend on the
    // selection, and the selection must be the same afterwards.
    speicher.objektmarkiert[hilfslinie] = 1;
    speicher.auswahlvorhanden = 1;
    int32_t dx = 0, dy = 0;
    blattaktivieren(1, dx, dy);
    // With a shift of zero the comparisons below would hold even if nothing had moved, so the test
    // stops here in that case. Sheet 1 gives dx = 100 - 4790 = -4690, which takes x1 of the edge
    // from 10 to 4700.
    ASSERT_NE(dx, 0);
    EXPECT_EQ(koordinaten(kante), (std::vector<double>{10.0 - dx, 20.0 - dy, 30.0 - dx, 40.0 - dy}));
    EXPECT_EQ(koordinaten(hilfslinie), (std::vector<double>{-5.0 - dx, -6.0 - dy, 7.0 - dx, 8.0 - dy}));
    EXPECT_EQ(speicher.objektmarkiert[kante], 0);
    EXPECT_EQ(speicher.objektmarkiert[hilfslinie], 1);
    EXPECT_EQ(speicher.auswahlvorhanden, 1);
}

TEST_F(BlattTabelleTest, AktivierenEinerNummerAusserhalbAendertNichts)
{
    dreiblaetter();
    // Valid numbers run from 1 to blattanzahl, so with three sheets 4 is the first one too high.
    for (int32_t blatt : {0, 4, -1}) {
        blattaktivieren(blatt);
        EXPECT_EQ(global.aktuellesblatt, 2) << blatt;
    }
}

TEST_F(BlattTabelleTest, LoeschenRueckenDieSpaeterenBlaetterUndAnsichtenNach)
{
    dreiblaetter();
    benennen(1, 2);   // on the deleted sheet: sheet 1
    benennen(2, 3);   // on a later sheet: one lower, still the same sheet
    benennen(3, 1);
    EXPECT_TRUE(blattinansicht(2));
    EXPECT_FALSE(blattinansicht(4));

    // The active sheet 2 is deleted. Sheet 3 moves down into its place, and views that name a
    // sheet by number have to be adjusted along with it.
    ASSERT_TRUE(blattentfernen());
    EXPECT_EQ(global.blattanzahl, 2);
    EXPECT_EQ(global.blattnamen[2], QStringLiteral("Ansicht"));
    EXPECT_TRUE(global.blattnamen[3].isEmpty());
    EXPECT_EQ(ansichtstabelle.ansichten[1].blatt, 1);
    EXPECT_EQ(ansichtstabelle.ansichten[2].blatt, 2);
    EXPECT_EQ(ansichtstabelle.ansichten[3].blatt, 1);
    // The sheet that took the place is active and brought to the centre.
    EXPECT_EQ(global.aktuellesblatt, 2);
    // The position is the centre for the 594 * 420 sheet that moved up, not for the deleted 297 *
    // 210 one.
    EXPECT_EQ(global.blatttabelle[2].x, blattmittex(594));
    EXPECT_EQ(global.blatttabelle[2].y, blattmittey(420));
    // The table now ends at 2, so entry 3 is hidden. The two spaces enclose its empty text.
    EXPECT_TRUE(protokoll.enthaelt("blattmenueeintragsetzen 3  0"));
    EXPECT_EQ(speicher.geaendert, 1);
}

TEST_F(BlattTabelleTest, LoeschenDesLetztenBlattesMachtDasVorigeAktiv)
{
    dreiblaetter();
    // The last sheet has no successor to take its number, so the active number has to drop by one
    // instead of staying.
    global.aktuellesblatt = 3;
    getblatt();
    ASSERT_TRUE(blattentfernen());
    EXPECT_EQ(global.aktuellesblatt, 2);
    EXPECT_EQ(global.blattanzahl, 2);
    EXPECT_TRUE(protokoll.enthaelt("blattmenuemarkieren 2 1"));

    // Down to one sheet: its entry and the sheet commands go.
    ASSERT_TRUE(blattentfernen());
    EXPECT_EQ(global.blattanzahl, 1);
    EXPECT_EQ(global.aktuellesblatt, 1);
    // The final 0 hides the entry even though sheet 1 still exists: a single sheet needs no entry
    // to choose it by.
    EXPECT_TRUE(protokoll.enthaelt("blattmenueeintragsetzen 1 Grundriss     420 * 297 0"));

    // Never an empty sheet table.
    EXPECT_FALSE(blattentfernen());
    EXPECT_EQ(global.blattanzahl, 1);
    EXPECT_EQ(global.blattnamen[1], QStringLiteral("Grundriss"));
}

// Fixture for the view manager's row actions, where a row number is also the slot number in the
// view table.
class AnsichtsverwaltungTest : public Protokolltest
{
protected:
    static void benannt(int slot, const char *name, double zoom = 1.0)
    {
        ansichtstabelle.ansichtsnamen[slot] = QString::fromUtf8(name);
        ansichtstabelle.ansichten[slot].zoomfaktor = zoom;
        // The slot number is stored as the origin, so after a move ursprungx tells which slot a
        // record came from.
        ansichtstabelle.ansichten[slot].ursprungx = slot;
    }
};

TEST_F(AnsichtsverwaltungTest, DefinierenBenenntLeereBeschreibungNachDerZeile)
{
    global.zoomfaktor = 2.5;
    // The return value is the name actually stored, so a caller can show the default that replaced
    // an empty description.
    EXPECT_EQ(ansichtdefinieren(5, QString()), QStringLiteral("Ansicht 5"));
    EXPECT_EQ(ansichtdefinieren(12, QStringLiteral("EG")), QStringLiteral("EG"));
    EXPECT_EQ(ansichtstabelle.ansichtsnamen[5], QStringLiteral("Ansicht 5"));
    EXPECT_EQ(ansichtstabelle.ansichten[5].zoomfaktor, 2.5);
    // Defining any view also leaves slot 0 with this name, although neither call asked for slot 0.
    EXPECT_EQ(ansichtstabelle.ansichtsnamen[0], QStringLiteral("Originalansicht"));
    EXPECT_EQ(protokoll.anzahl("ansichtsreiterfuellen"), 2);
}

TEST_F(AnsichtsverwaltungTest, UmbenennenSpeichertNichtDasNaechsteDefinierenSchon)
{
    global.zoomfaktor = 3.0;
    EXPECT_EQ(ansichtumbenennen(7, QString()), QStringLiteral("Ansicht 7"));
    // A zoom of 0.0 marks the slot as named but never stored. That is what the next define looks
    // for.
    EXPECT_EQ(ansichtstabelle.ansichten[7].zoomfaktor, 0.0);
    EXPECT_EQ(protokoll.anzahl("ansichtsreiterfuellen"), 0);

    // Define without a row still stores the named slots never stored.
    EXPECT_TRUE(ansichtdefinieren(0, QStringLiteral("egal")).isEmpty());
    EXPECT_EQ(ansichtstabelle.ansichten[7].zoomfaktor, 3.0);
    // Without a row the description is not used, so no slot gets the name "egal".
    EXPECT_TRUE(ansichtstabelle.ansichtsnamen[0 + 1].isEmpty());
    EXPECT_EQ(protokoll.anzahl("ansichtsreiterfuellen"), 1);
}

TEST_F(AnsichtsverwaltungTest, LoeschenUndAufrueckenSchiebtDieSpaeterenHoch)
{
    for (int n = 1; n <= 6; ++n)
        benannt(n, "x");
    // Slot 4 gets a name of its own, so that its arrival in slot 3 can be told from the other
    // slots named "x".
    ansichtstabelle.ansichtsnamen[4] = QStringLiteral("vier");
    // A filled last slot shows that the closing of the gap runs to the end of the table and not
    // just to the first empty slot.
    benannt(60, "letzte");
    ansichtloeschenaufruecken(3);
    EXPECT_EQ(ansichtstabelle.ansichtsnamen[3], QStringLiteral("vier"));
    EXPECT_EQ(ansichtstabelle.ansichten[3].ursprungx, 4);
    EXPECT_EQ(ansichtstabelle.ansichten[5].ursprungx, 6);
    // Slot 7 was empty and has moved into slot 6. Slot 60 has no successor, so it must be cleared
    // after its content went to 59; otherwise the last view would appear twice.
    EXPECT_TRUE(ansichtstabelle.ansichtsnamen[6].isEmpty());
    EXPECT_EQ(ansichtstabelle.ansichtsnamen[59], QStringLiteral("letzte"));
    EXPECT_TRUE(ansichtstabelle.ansichtsnamen[60].isEmpty());
    EXPECT_EQ(ansichtstabelle.ansichten[60].zoomfaktor, 0.0);
}

TEST_F(AnsichtsverwaltungTest, ZieleDerVierVerschiebungen)
{
    struct Fall
    {
        uint8_t zeile;
        Ansichtsschritt schritt;
        uint8_t ziel;
    };
    // A target of 0 means that there is no move. Steps of ten stop at the edge: 7 - 10 gives 1 and
    // 55 + 10 gives 60. Only a row already at the edge, or row 0, yields 0.
    const Fall faelle[] = {
        {1, Ansichtsschritt::hoch, 0},        {2, Ansichtsschritt::hoch, 1},
        {1, Ansichtsschritt::zehnhoch, 0},    {7, Ansichtsschritt::zehnhoch, 1},
        {11, Ansichtsschritt::zehnhoch, 1},   {25, Ansichtsschritt::zehnhoch, 15},
        {60, Ansichtsschritt::runter, 0},     {59, Ansichtsschritt::runter, 60},
        {50, Ansichtsschritt::zehnrunter, 60}, {55, Ansichtsschritt::zehnrunter, 60},
        {60, Ansichtsschritt::zehnrunter, 0}, {3, Ansichtsschritt::zehnrunter, 13},
        {0, Ansichtsschritt::runter, 0},
    };
    // The row is converted to int for the message, because a uint8_t would be printed as a
    // character.
    for (const Fall &f : faelle)
        EXPECT_EQ(ansichtsziel(f.zeile, f.schritt), f.ziel) << int(f.zeile) << " " << int(f.schritt);
}

TEST_F(AnsichtsverwaltungTest, VerschiebenTauschtNurDieBeidenZeilen)
{
    benannt(7, "sieben");
    benannt(1, "eins");
    benannt(4, "vier");
    // Ten up from row 7 stops at row 1, and the target is returned. The two rows are exchanged and
    // those between do not move up, which row 4 confirms.
    EXPECT_EQ(ansichtverschieben(7, Ansichtsschritt::zehnhoch), 1);
    EXPECT_EQ(ansichtstabelle.ansichtsnamen[1], QStringLiteral("sieben"));
    EXPECT_EQ(ansichtstabelle.ansichtsnamen[7], QStringLiteral("eins"));
    EXPECT_EQ(ansichtstabelle.ansichtsnamen[4], QStringLiteral("vier"));
    // At the edge nothing is exchanged, but the tab bar is rebuilt.
    EXPECT_EQ(ansichtverschieben(1, Ansichtsschritt::hoch), 0);
    EXPECT_EQ(ansichtstabelle.ansichtsnamen[1], QStringLiteral("sieben"));
    // One rebuild comes from the real move and one from the call at the edge.
    EXPECT_EQ(protokoll.anzahl("ansichtsreiterfuellen"), 2);
}

} // namespace
