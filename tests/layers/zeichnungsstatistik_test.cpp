// The drawing statistics: the entries of a small ground plan counted by
// kind, deleted and undone entries moving between the drawing and the undo
// history, group brackets counted as two entries, comments in no row, and
// the dialog's grid showing the counts and sums.
#include <QTableWidget>

#include "gemeinsam/grundriss.h"
#include "gemeinsam/zeichnungsbau.h"
#include "kernel/auswahl/auswahl.h"
#include "kernel/auswahl/auswahlauswertung.h"
#include "kernel/speicher/global.h"
#include "kernel/speicher/objektspeicher.h"
#include "kernel/speicher/undo.h"
#include "layers/zeichnungsstatistik.h"

namespace zeichnungsstatistik_test {

// Row numbers of the table.
enum Zeile : int { z_bemassungen = 1, z_bezier, z_bitmaps, z_boegen, z_fuellungen, z_gruppen, z_linien, z_metafiles,
                   z_polygone, z_splines, z_texte, z_verlaeufe, z_waende };

// Zeichnungsbau is inherited so that the tests can call its building functions, such as linie and
// gruppenanfang, without a prefix.
class Statistik : public Zeichnungstest, public Zeichnungsbau
{
};

TEST_F(Statistik, GroundPlanCountsEveryKindInItsRow)
{
    grundrissbauen();
    const Zeichnungsstatistik s = zeichnungzaehlen();
    // The first index is the table row, the second the place: 0 for the drawing, 1 for the undo
    // history. The three kinds here add up to 29 + 3 + 1 = 33.
    EXPECT_EQ(s.anzahl[z_linien][0], 29);
    EXPECT_EQ(s.anzahl[z_boegen][0], 3);
    EXPECT_EQ(s.anzahl[z_polygone][0], 1);
    EXPECT_EQ(s.gesamt(0), 33);
    EXPECT_EQ(s.gesamt(1), 0);
    // summe adds drawing and history, so a 0 rules out entries of these kinds in both places.
    for (int z : std::initializer_list<int>{z_bemassungen, z_bezier, z_bitmaps, z_fuellungen, z_gruppen, z_metafiles, z_splines, z_texte, z_verlaeufe, z_waende})
        EXPECT_EQ(s.summe(z), 0) << z;
}

TEST_F(Statistik, KindCodesMapToTheirRows)
{
    // Several codes can share a row, as 8 and 9 do for groups and 11 and 12 for walls. Code 18 has
    // no row and gives 0, which is free for this because the rows start at 1.
    const std::pair<uint8_t, int> faelle[] = {{7, z_bemassungen}, {4, z_bezier}, {16, z_bitmaps}, {2, z_boegen},
                                              {39, z_fuellungen}, {8, z_gruppen}, {9, z_gruppen}, {1, z_linien},
                                              {38, z_metafiles}, {3, z_polygone}, {5, z_splines}, {17, z_texte},
                                              {6, z_verlaeufe}, {11, z_waende}, {12, z_waende}, {18, 0}};
    for (const auto &[art, zeile] : faelle)
        EXPECT_EQ(statistikzeile(art), zeile) << int(art);
}

TEST_F(Statistik, DeletedLineMovesToTheHistoryAndBackOnUndo)
{
    const int32_t a = linie({0, 0}, {10, 0});
    linie({0, 5}, {10, 5});
    // Selects the line by hand: the mark on the entry and the flag for an existing selection are
    // both set before the selection is evaluated and deleted.
    speicher.objektmarkiert[a] = 1;
    speicher.auswahlvorhanden = 1;
    auswahlauswerten();
    auswahlloeschen();
    Zeichnungsstatistik s = zeichnungzaehlen();
    EXPECT_EQ(s.anzahl[z_linien][0], 1);
    EXPECT_EQ(s.anzahl[z_linien][1], 1);
    // Deleting only moves the entry from one column to the other, so the sum stays 2.
    EXPECT_EQ(s.summe(z_linien), 2);

    undoausfuehren();
    // The statistics are a snapshot, so they have to be counted again after the undo.
    s = zeichnungzaehlen();
    EXPECT_EQ(s.anzahl[z_linien][0], 2);
    EXPECT_EQ(s.anzahl[z_linien][1], 0);
}

TEST_F(Statistik, GroupOfThreeLinesGivesTwoGroupEntries)
{
    gruppenanfang(QStringLiteral("Tisch.ZES"));
    linie({0, 0}, {1, 0});
    linie({0, 1}, {1, 1});
    linie({0, 2}, {1, 2});
    gruppenende();
    const Zeichnungsstatistik s = zeichnungzaehlen();
    EXPECT_EQ(s.anzahl[z_gruppen][0], 2);
    EXPECT_EQ(s.anzahl[z_linien][0], 3);
    // Index 2 is the total over both places: two group entries and three lines make 5.
    EXPECT_EQ(s.gesamt(2), 5);
}

TEST_F(Statistik, EmptyDrawingShowsZeroInEveryCellOfTheDialog)
{
    TZeichnungsstatistik dialog;
    // Fills the grid, so it has to run before any cell is read.
    dialog.FormShow();
    const QTableWidget *t = dialog.anzeige;
    // One heading row, 13 kinds and the total in row 14. The test stops here if the size is wrong,
    // since item returns null for a cell outside the table.
    ASSERT_EQ(t->rowCount(), 15);
    ASSERT_EQ(t->columnCount(), 4);
    EXPECT_EQ(t->item(0, 1)->text(), QStringLiteral("Zeichnung"));
    EXPECT_EQ(t->item(0, 2)->text(), QStringLiteral("Undo-/Redospeicher"));
    EXPECT_EQ(t->item(14, 0)->text(), QStringLiteral("Gesamt"));
    // Starts at 1 in both directions because row 0 and column 0 hold the captions.
    for (int z = 1; z < 15; ++z)
        for (int sp = 1; sp < 4; ++sp)
            EXPECT_EQ(t->item(z, sp)->text(), QStringLiteral("0")) << z << "/" << sp;
}

TEST_F(Statistik, DialogShowsCountsAndSumsOfThePlan)
{
    grundrissbauen();
    // An entry made in a step that was undone counts for the history.
    eintrag<tliniendaten>(1, 2);
    TZeichnungsstatistik dialog;
    dialog.FormShow();
    const QTableWidget *t = dialog.anzeige;
    EXPECT_EQ(t->item(z_linien, 0)->text(), QStringLiteral("Linien"));
    EXPECT_EQ(t->item(z_linien, 1)->text(), QStringLiteral("29"));
    EXPECT_EQ(t->item(z_linien, 2)->text(), QStringLiteral("1"));
    // The third column is the sum of the other two: 29 + 1 = 30 for the lines, and 33 + 1 = 34 in
    // the total row.
    EXPECT_EQ(t->item(z_linien, 3)->text(), QStringLiteral("30"));
    EXPECT_EQ(t->item(14, 1)->text(), QStringLiteral("33"));
    EXPECT_EQ(t->item(14, 2)->text(), QStringLiteral("1"));
    EXPECT_EQ(t->item(14, 3)->text(), QStringLiteral("34"));
}

} // namespace zeichnungsstatistik_test
