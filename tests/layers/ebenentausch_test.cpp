// Exchanging two layers or two sub-layers: tables, objects, views, the
// modified flag and the refreshed lists.
#include <gtest/gtest.h>

#include <QString>

#include "gemeinsam/meldeprotokoll.h"
#include "gemeinsam/zeichnungsbau.h"
#include "kernel/speicher/ansichtstabelle.h"
#include "kernel/speicher/attributzugriff.h"
#include "kernel/speicher/global.h"
#include "kernel/speicher/objektspeicher.h"
#include "layers/ebenentausch.h"

namespace {

// Two layers with two sub-layers each, distinct values in every table, one
// line per (layer, sub-layer) and a third layer that must stay untouched.
class EbenentauschTest : public Zeichnungstest
{
protected:
    // Records the refresh calls, which the tests count by name.
    Meldeprotokoll protokoll;
    // Object numbers of the lines, kept so that a test can ask each line for its layer and
    // sub-layer after the exchange.
    int32_t l1s1 = 0, l1s2 = 0, l2s1 = 0, l2s2 = 0, l3s1 = 0;

    // Draws a line on the given sub-layer by making it the active one first. The active pair stays
    // changed afterwards, so the setup sets it again once all lines exist.
    static int32_t linieauf(uint8_t planteil, uint8_t folie, double y)
    {
        global.aktiverplanteil = planteil;
        global.aktivefolie = folie;
        return Zeichnungsbau::linie({0, y}, {100, y});
    }

    void SetUp() override
    {
        Zeichnungstest::SetUp();
        protokoll.anmelden();
        auto &g = global;
        // The empty entry at 0 lets the index equal the layer number.
        const QString namen[4] = {{}, QStringLiteral("EG"), QStringLiteral("OG"), QStringLiteral("DG")};
        for (int p = 1; p <= 3; ++p) {
            g.planteilnamen[p] = namen[p];
            g.planteilmassstab[p] = 50.0 * p;
            // Gives 161, 162 and 163, a different unit value for each layer.
            g.planteileinheit[p] = static_cast<uint8_t>(160 + p);
            g.planteilsichtbar[p] = p == 2 ? 1 : 0;
            g.planteilgeschuetzt[p] = p == 1 ? 1 : 0;
            g.planteilfolie[p] = p == 1 ? 2 : 1;
            g.planteilanzeige[p] = static_cast<uint8_t>(p - 1);
            g.schriftfeldebene[p] = p == 1 ? 1 : 0;
            for (int s = 1; s <= 2; ++s) {
                g.folienamen[folienindex(p, s)] = namen[p] + QStringLiteral("-%1").arg(s);
                g.foliesichtbar[folienindex(p, s)] = s == 1 ? 1 : 0;
                // Only "OG-2" is protected, so this flag must appear at layer 1, sub-layer 2 after
                // the layers are exchanged.
                g.foliegeschuetzt[folienindex(p, s)] = p == 2 && s == 2 ? 1 : 0;
            }
        }
        l1s1 = linieauf(1, 1, 10);
        l1s2 = linieauf(1, 2, 20);
        l2s1 = linieauf(2, 1, 30);
        l2s2 = linieauf(2, 2, 40);
        l3s1 = linieauf(3, 1, 50);
        // The last line left layer 3 and sub-layer 1 active. Now layer 1 is active on sub-layer 2,
        // the one it also remembers, so both kinds of exchange have an active entry to carry
        // along.
        g.aktiverplanteil = 1;
        g.aktivefolie = 2;
        speicher.geaendert = 0;
        // Starts at 1 and leaves slot 0 alone, which a test later checks for staying untouched.
        for (int v = 1; v <= ansichtenmaximum; ++v) {
            tansichtdaten &a = ansichtstabelle.ansichten[v];
            a.planteilsichtbar[0] = 11;
            a.planteilsichtbar[1] = 22;
            a.foliesichtbar[0][0] = 1;
            a.foliesichtbar[0][1] = 2;
            a.foliesichtbar[1][0] = 3;
            a.foliesichtbar[1][1] = 4;
            a.planteilanzeige[0] = 0;
            a.planteilanzeige[1] = 2;
            a.planteilfolie[0] = 2;
            a.planteilfolie[1] = 1;
            // Odd views are active on layer 1, which takes part in the exchange; even views are on
            // layer 3, which doesn't.
            a.aktiverplanteil = v % 2 ? 1 : 3;
            a.aktivefolie = 2;
        }
        // Cleared last so that calls made while the drawing was built don't count.
        protokoll.aufrufe.clear();
    }
};

// After the exchange each table entry of layer 1 must hold what layer 2 had and the other way
// round; distinct values expose an entry that was copied instead of exchanged.
TEST_F(EbenentauschTest, EbenentauschenVertauschtTabellenObjekteAnsichtenUndSetztGeaendert)
{
    ebenetauschen(1, 2);

    auto &g = global;
    EXPECT_EQ(g.planteilnamen[1], QStringLiteral("OG"));
    EXPECT_EQ(g.planteilnamen[2], QStringLiteral("EG"));
    EXPECT_EQ(g.planteilmassstab[1], 100.0);
    EXPECT_EQ(g.planteilmassstab[2], 50.0);
    // The unit travels with its layer.
    EXPECT_EQ(g.planteileinheit[1], 162);
    EXPECT_EQ(g.planteileinheit[2], 161);
    EXPECT_EQ(g.planteilsichtbar[1], 1);
    EXPECT_EQ(g.planteilsichtbar[2], 0);
    EXPECT_EQ(g.planteilgeschuetzt[1], 0);
    EXPECT_EQ(g.planteilgeschuetzt[2], 1);
    EXPECT_EQ(g.planteilfolie[1], 1);
    EXPECT_EQ(g.planteilfolie[2], 2);
    EXPECT_EQ(g.planteilanzeige[1], 1);
    EXPECT_EQ(g.planteilanzeige[2], 0);
    // The title block stays with its layer.
    EXPECT_EQ(g.schriftfeldebene[1], 0);
    EXPECT_EQ(g.schriftfeldebene[2], 1);
    EXPECT_EQ(g.folienamen[folienindex(1, 2)], QStringLiteral("OG-2"));
    EXPECT_EQ(g.folienamen[folienindex(2, 2)], QStringLiteral("EG-2"));
    EXPECT_EQ(g.foliegeschuetzt[folienindex(1, 2)], 1);
    EXPECT_EQ(g.foliegeschuetzt[folienindex(2, 2)], 0);
    // The third layer stays as it was.
    EXPECT_EQ(g.planteilnamen[3], QStringLiteral("DG"));
    EXPECT_EQ(g.planteileinheit[3], 163);

    // The active layer stays the moved layer under its new number.
    EXPECT_EQ(g.aktiverplanteil, 2);
    // Only the layer number changes from 1 to 2; the sub-layer number is the same within the moved
    // layer.
    EXPECT_EQ(g.aktivefolie, 2);

    // Lines change their layer number but not their sub-layer number, and the line on layer 3
    // keeps both.
    EXPECT_EQ(planteillesen(l1s1), 2);
    EXPECT_EQ(planteillesen(l1s2), 2);
    EXPECT_EQ(planteillesen(l2s1), 1);
    EXPECT_EQ(planteillesen(l2s2), 1);
    EXPECT_EQ(planteillesen(l3s1), 3);
    EXPECT_EQ(folielesen(l1s2), 2);

    // One odd view, one even view and one with a high number stand for the whole table.
    for (int v : {1, 2, 60}) {
        SCOPED_TRACE(v);
        const tansichtdaten &a = ansichtstabelle.ansichten[v];
        EXPECT_EQ(a.planteilsichtbar[0], 22);
        EXPECT_EQ(a.planteilsichtbar[1], 11);
        // Whole rows change places: {1, 2} of the first layer and {3, 4} of the second.
        EXPECT_EQ(a.foliesichtbar[0][0], 3);
        EXPECT_EQ(a.foliesichtbar[0][1], 4);
        EXPECT_EQ(a.foliesichtbar[1][0], 1);
        EXPECT_EQ(a.foliesichtbar[1][1], 2);
        EXPECT_EQ(a.planteilanzeige[0], 2);
        EXPECT_EQ(a.planteilanzeige[1], 0);
        EXPECT_EQ(a.planteilfolie[0], 1);
        EXPECT_EQ(a.planteilfolie[1], 2);
        // View 1 follows its layer from 1 to 2, while views 2 and 60 stay on layer 3.
        EXPECT_EQ(a.aktiverplanteil, v % 2 ? 2 : 3);
    }
    // The scratch slot is not a view.
    EXPECT_EQ(ansichtstabelle.ansichten[0].planteilsichtbar[0], 0);

    EXPECT_EQ(speicher.geaendert, 1);
    // Each list is refreshed exactly once per exchange, not once per changed table.
    EXPECT_EQ(protokoll.anzahl("ebenenlistefuellen"), 1);
    EXPECT_EQ(protokoll.anzahl("unterebenenlistefuellen"), 1);
    EXPECT_EQ(protokoll.anzahl("ebenenmanageraktualisieren"), 1);
}

TEST_F(EbenentauschTest, ZweimalTauschenStelltAllesWiederHer)
{
    const auto vorher = Zeichnungsbau::zeichnung();
    // Copies the drawing-data part of global by value, so the later comparison covers all that its
    // equality operator looks at.
    const TZeichnungsdaten tabellen = static_cast<const TZeichnungsdaten &>(global);
    ebenetauschen(1, 2);
    // The numbers are given in reverse, which shows that their order makes no difference.
    ebenetauschen(2, 1);
    EXPECT_TRUE(static_cast<const TZeichnungsdaten &>(global) == tabellen);
    EXPECT_EQ(Zeichnungsbau::zeichnung(), vorher);
    EXPECT_EQ(planteillesen(l1s1), 1);
    EXPECT_EQ(planteillesen(l2s2), 2);
}

// Number 0 and two equal numbers must leave no trace: tables equal, modified flag still 0 and no
// list refreshed.
TEST_F(EbenentauschTest, UngueltigeNummernAendernNichts)
{
    const TZeichnungsdaten tabellen = static_cast<const TZeichnungsdaten &>(global);
    ebenetauschen(0, 1);
    ebenetauschen(2, 2);
    unterebenetauschen(0, 1);
    unterebenetauschen(1, 1);
    EXPECT_TRUE(static_cast<const TZeichnungsdaten &>(global) == tabellen);
    EXPECT_EQ(speicher.geaendert, 0);
    EXPECT_TRUE(protokoll.aufrufe.empty());
}

// unterebenetauschen gets two sub-layer numbers only and takes the layer from the active one, here
// layer 1.
TEST_F(EbenentauschTest, UnterebenentauschenNurInDerAktivenEbene)
{
    unterebenetauschen(2, 1);

    auto &g = global;
    EXPECT_EQ(g.folienamen[folienindex(1, 1)], QStringLiteral("EG-2"));
    EXPECT_EQ(g.folienamen[folienindex(1, 2)], QStringLiteral("EG-1"));
    // "EG-1" was visible and "EG-2" hidden, so the flags have changed places along with the names.
    EXPECT_EQ(g.foliesichtbar[folienindex(1, 1)], 0);
    EXPECT_EQ(g.foliesichtbar[folienindex(1, 2)], 1);
    // Other layers keep their sub-layers.
    EXPECT_EQ(g.folienamen[folienindex(2, 1)], QStringLiteral("OG-1"));
    EXPECT_EQ(g.foliegeschuetzt[folienindex(2, 2)], 1);
    // The active sub-layer follows its sub-layer, the layer's own one too.
    EXPECT_EQ(g.aktivefolie, 1);
    EXPECT_EQ(g.planteilfolie[1], 1);
    // Layer 2 remembers sub-layer 1 as well; it would read 2 if the exchange had renumbered every
    // layer.
    EXPECT_EQ(g.planteilfolie[2], 1);

    EXPECT_EQ(folielesen(l1s1), 2);
    EXPECT_EQ(folielesen(l1s2), 1);
    EXPECT_EQ(folielesen(l2s1), 1);
    EXPECT_EQ(folielesen(l2s2), 2);
    EXPECT_EQ(planteillesen(l1s1), 1);

    for (int v : {1, 2, 60}) {
        SCOPED_TRACE(v);
        const tansichtdaten &a = ansichtstabelle.ansichten[v];
        // The row of layer 1 turns from {1, 2} into {2, 1}, while the row of layer 2 still starts
        // with 3.
        EXPECT_EQ(a.foliesichtbar[0][0], 2);
        EXPECT_EQ(a.foliesichtbar[0][1], 1);
        EXPECT_EQ(a.foliesichtbar[1][0], 3);
        EXPECT_EQ(a.planteilfolie[0], 1);
        // Only a view whose active layer is this one takes the new sub-layer.
        EXPECT_EQ(a.aktivefolie, v % 2 ? 1 : 2);
    }
    EXPECT_EQ(speicher.geaendert, 1);
    EXPECT_EQ(protokoll.anzahl("ebenenmanageraktualisieren"), 1);
}

} // namespace
