// Deleting a layer or a sub-layer: the objects of the deleted one leave the
// drawing, the higher ones move down with their objects, tables and stored
// views; the drawing never loses its last layer. And the check of a name
// typed for a new layer or sub-layer.
#include <gtest/gtest.h>

#include <QString>
#include <vector>

#include "gemeinsam/zeichnungsbau.h"
#include "kernel/speicher/ansichtstabelle.h"
#include "kernel/speicher/attributzugriff.h"
#include "kernel/speicher/global.h"
#include "kernel/speicher/objektspeicher.h"
#include "layers/ebenenloeschen.h"
#include "layers/ebenennamen.h"

namespace ebenenloeschen_test {

// Three layers "A", "B", "C" with two sub-layers each and one line on every
// sub-layer; each layer has its own settings, and view 5 shows A and C.
class Ebenenloeschen : public Zeichnungstest, public Zeichnungsbau
{
protected:
    // Fills slots 1 to 3 of each table with values that tell the layers apart, so a test can see
    // from a slot which layer it now holds. The loops finish with layer 3 and sub-layer 2 active,
    // and a test that needs another active pair sets it itself.
    void SetUp() override
    {
        Zeichnungstest::SetUp();
        const char *namen[] = {"A", "B", "C"};
        // Layers and sub-layers are numbered from 1, while the array of names starts at 0, hence l
        // - 1.
        for (uint8_t l = 1; l <= 3; ++l) {
            global.planteilnamen[l] = QString::fromLatin1(namen[l - 1]);
            global.planteilmassstab[l] = 10.0 * l;
            global.planteileinheit[l] = l;
            // Only C is protected and carries the title block, so after B is deleted both flags
            // must turn up in slot 2.
            global.planteilgeschuetzt[l] = l == 3;
            global.planteilanzeige[l] = l - 1;
            // Each layer remembers sub-layer 2, which becomes the active one when a deletion makes
            // that layer active.
            global.planteilfolie[l] = 2;
            global.schriftfeldebene[l] = l == 3;
            for (uint8_t f = 1; f <= 2; ++f) {
                global.folienamen[folienindex(l, f)] = QStringLiteral("%1%2").arg(namen[l - 1]).arg(f);
                // Visibility differs between the two sub-layers, so a sub-layer that moves without
                // its flags is noticed.
                global.foliesichtbar[folienindex(l, f)] = f == 2;
                global.foliegeschuetzt[folienindex(l, f)] = l == 3 && f == 1;
                // The line helper gets no layer, so the active pair has to be set before each call
                // to place the line.
                global.aktiverplanteil = l;
                global.aktivefolie = f;
                // The start x keeps the original layer for good: 10 for A, 20 for B, 30 for C. It
                // stays the same when the stored layer number of the line changes.
                linie({10.0 * l, 10.0 * f}, {10.0 * l + 5, 10.0 * f});
            }
        }
        // The arrays of a view count from 0, unlike the global tables: index 2 is layer C, and
        // foliesichtbar[2][1] is its sub-layer C2.
        tansichtdaten &v = ansichtstabelle.ansichten[5];
        v.zoomfaktor = 1.0;
        v.planteilsichtbar[0] = 1;
        v.planteilsichtbar[2] = 1;
        v.foliesichtbar[2][1] = 1;
        v.planteilanzeige[2] = 2;
        v.planteilfolie[2] = 2;
        // Cleared last, after the lines are drawn, so that a 1 found later comes from the
        // deletion.
        speicher.geaendert = 0;
    }
    // Layer and sub-layer of every live line, as "x:l/f".
    static std::vector<QString> linien()
    {
        std::vector<QString> r;
        // Object numbers run from 1 up to and including objektanzahl. Deleted objects may still
        // occupy a number, so each entry is tested for being alive. The result is in storage
        // order, which the expected lists rely on.
        for (int32_t i = 1; i <= speicher.objektanzahl; ++i)
            if (eintraglebt(i))
                r.push_back(QStringLiteral("%1:%2/%3")
                                .arg(strecke(i).a.x)
                                .arg(planteillesen(i))
                                .arg(folielesen(i)));
        return r;
    }
};

// Deletes B while it is active. C moves from slot 3 to slot 2, and everything stored by layer
// number has to follow: tables, lines, the active pair and the views.
TEST_F(Ebenenloeschen, MittlereEbeneNimmtObjekteMitUndDieOberenRueckenNach)
{
    global.aktiverplanteil = 2;
    global.aktivefolie = 1;
    ASSERT_TRUE(planteilloeschen(2));

    // The lines at x = 20 are gone, and those at x = 30 went from layer 3 to layer 2 with their
    // sub-layer numbers unchanged.
    EXPECT_EQ(linien(), (std::vector<QString>{"10:1/1", "10:1/2", "30:2/1", "30:2/2"}));
    EXPECT_EQ(global.planteilnamen[1], "A");
    EXPECT_EQ(global.planteilnamen[2], "C");
    EXPECT_TRUE(global.planteilnamen[3].isEmpty());
    // Layer C took its settings and sub-layers along.
    EXPECT_EQ(global.planteilmassstab[2], 30.0);
    EXPECT_EQ(global.planteileinheit[2], 3);
    EXPECT_EQ(global.planteilgeschuetzt[2], 1);
    EXPECT_EQ(global.planteilanzeige[2], 2);
    EXPECT_EQ(global.schriftfeldebene[2], 1);
    EXPECT_EQ(global.folienamen[folienindex(2, 1)], "C1");
    EXPECT_EQ(global.foliegeschuetzt[folienindex(2, 1)], 1);
    EXPECT_EQ(global.foliesichtbar[folienindex(2, 2)], 1);
    // The emptied slot 3 keeps nothing of C.
    EXPECT_TRUE(global.folienamen[folienindex(3, 1)].isEmpty());
    EXPECT_EQ(global.planteilgeschuetzt[3], 0);
    EXPECT_EQ(global.foliegeschuetzt[folienindex(3, 1)], 0);
    // The active slot now holds C, on its remembered sub-layer.
    EXPECT_EQ(global.aktiverplanteil, 2);
    // Sub-layer 1 was active before the deletion, so the 2 can only be the one remembered for C.
    EXPECT_EQ(global.aktivefolie, 2);
    EXPECT_EQ(speicher.geaendert, 1);

    // View 5 still shows A and C.
    const tansichtdaten &v = ansichtstabelle.ansichten[5];
    EXPECT_EQ(v.planteilsichtbar[0], 1);
    // Index 1 stood for B before and now stands for C, which the view showed; index 2 is vacated.
    EXPECT_EQ(v.planteilsichtbar[1], 1);
    EXPECT_EQ(v.planteilsichtbar[2], 0);
    EXPECT_EQ(v.foliesichtbar[1][1], 1);
    EXPECT_EQ(v.foliesichtbar[2][1], 0);
    EXPECT_EQ(v.planteilanzeige[1], 2);
    EXPECT_EQ(v.planteilfolie[1], 2);
}

// No higher layer can move into the freed slot when the topmost is deleted, so the active number
// drops from 3 to 2.
TEST_F(Ebenenloeschen, LetzteEbeneMachtDieVorherigeAktiv)
{
    global.aktiverplanteil = 3;
    // Setup left sub-layer 2 active and remembered 2 for B. With 1 here, the active sub-layer
    // checked below must have been read from B's entry.
    global.planteilfolie[2] = 1;
    ASSERT_TRUE(planteilloeschen(3));
    EXPECT_EQ(linien(), (std::vector<QString>{"10:1/1", "10:1/2", "20:2/1", "20:2/2"}));
    EXPECT_EQ(global.aktiverplanteil, 2);
    EXPECT_EQ(global.aktivefolie, 1);
    EXPECT_EQ(planteilanzahl(), 2);
}

TEST_F(Ebenenloeschen, EinzigeEbeneBleibt)
{
    // Deleting from the top down keeps A at number 1 throughout.
    ASSERT_TRUE(planteilloeschen(3));
    ASSERT_TRUE(planteilloeschen(2));
    const auto vorher = linien();
    // The reason for a refusal is available as a text without attempting the deletion; an empty
    // text would mean it is allowed.
    EXPECT_FALSE(planteilloeschenfehler(1).isEmpty());
    EXPECT_FALSE(planteilloeschen(1));
    EXPECT_EQ(global.planteilnamen[1], "A");
    EXPECT_EQ(global.aktiverplanteil, 1);
    EXPECT_EQ(linien(), vorher);
    // Nor does its last sub-layer go, which would take the layer with it.
    global.aktiverplanteil = 1;
    // folieloeschen takes only a sub-layer number and works on the active layer, here A. A1 is
    // then its single sub-layer.
    ASSERT_TRUE(folieloeschen(2));
    EXPECT_FALSE(folieloeschen(1));
    EXPECT_EQ(global.folienamen[folienindex(1, 1)], "A1");
    EXPECT_EQ(linien(), (std::vector<QString>{"10:1/1"}));
}

// Deletes C1 while C2 is active. C2 becomes number 1, and the active number, the remembered number
// and the view entry all change from 2 to 1 with it.
TEST_F(Ebenenloeschen, UnterebeneRueckenNachUndAnsichtenFolgen)
{
    global.aktiverplanteil = 3;
    global.aktivefolie = 2;
    ASSERT_TRUE(folieloeschen(1));
    EXPECT_EQ(linien(), (std::vector<QString>{"10:1/1", "10:1/2", "20:2/1", "20:2/2", "30:3/1"}));
    EXPECT_EQ(global.folienamen[folienindex(3, 1)], "C2");
    EXPECT_TRUE(global.folienamen[folienindex(3, 2)].isEmpty());
    // These are the flags of C2, unprotected and visible; C1 had the opposite of both.
    EXPECT_EQ(global.foliegeschuetzt[folienindex(3, 1)], 0);
    EXPECT_EQ(global.foliesichtbar[folienindex(3, 1)], 1);
    EXPECT_EQ(global.aktivefolie, 1);
    EXPECT_EQ(global.planteilfolie[3], 1);
    EXPECT_EQ(ansichtstabelle.ansichten[5].foliesichtbar[2][0], 1);
    EXPECT_EQ(ansichtstabelle.ansichten[5].foliesichtbar[2][1], 0);
    // Other layers keep theirs.
    EXPECT_EQ(global.folienamen[folienindex(2, 1)], "B1");
}

// Once B2 is gone, deleting B1 removes layer B as a whole and C takes number 2. This is allowed
// because A and C remain, unlike the case of a single layer.
TEST_F(Ebenenloeschen, LetzteUnterebeneNimmtIhreEbeneMit)
{
    global.aktiverplanteil = 2;
    global.aktivefolie = 2;
    ASSERT_TRUE(folieloeschen(2));
    ASSERT_TRUE(folieloeschen(1));
    EXPECT_EQ(planteilanzahl(), 2);
    EXPECT_EQ(global.planteilnamen[2], "C");
    EXPECT_EQ(linien(), (std::vector<QString>{"10:1/1", "10:1/2", "30:2/1", "30:2/2"}));
}

struct Namensfall
{
    // Printed with a failure, since the generated test names are bare numbers.
    const char *fall;
    QString name;
    uint8_t planteil;   // 0: a layer name
    const char *meldung; // part of the message; null: accepted
};

// Builds on the deletion fixture so that the layers A to C and sub-layers such as B1 exist for the
// duplicate checks.
class Ebenennamen : public Ebenenloeschen, public ::testing::WithParamInterface<Namensfall>
{
};

TEST_P(Ebenennamen, WerdenGeprueft)
{
    const Namensfall &f = GetParam();
    const QString fehler = ebenennamenfehler(f.name, f.planteil);
    // The accepted case needs its own branch: a null message would turn into an empty string,
    // which every text contains.
    if (!f.meldung)
        EXPECT_TRUE(fehler.isEmpty()) << f.fall << ": " << fehler.toStdString();
    else
        EXPECT_TRUE(fehler.contains(QString::fromUtf8(f.meldung))) << f.fall << ": " << fehler.toStdString();
}

// The cases pin the limit at 255 characters and show that " b " clashes with "B", so outer spaces
// and case don't count. A1 is free in layer 2 because sub-layer names need to differ only within
// their layer. The tests are named by index, as the case labels contain spaces, which a test name
// may not have.
INSTANTIATE_TEST_SUITE_P(
    Faelle, Ebenennamen,
    ::testing::Values(Namensfall{"neu", QStringLiteral("Dach"), 0, nullptr},
                      Namensfall{"leer", QString(), 0, "Bitte geben Sie einen Namen"},
                      Namensfall{"nur Leerzeichen", QStringLiteral("   "), 0, "Bitte geben Sie einen Namen"},
                      Namensfall{"255 Zeichen", QString(255, QLatin1Char('x')), 0, nullptr},
                      Namensfall{"256 Zeichen", QString(256, QLatin1Char('x')), 0, "zu lang"},
                      Namensfall{"vorhanden", QStringLiteral("B"), 0, "bereits eine Ebene"},
                      Namensfall{"vorhanden anders geschrieben", QStringLiteral(" b "), 0, "bereits eine Ebene"},
                      Namensfall{"Unterebene neu", QStringLiteral("B3"), 2, nullptr},
                      Namensfall{"Unterebene einer anderen Ebene", QStringLiteral("A1"), 2, nullptr},
                      Namensfall{"Unterebene vorhanden", QStringLiteral("B1"), 2, "bereits eine Unterebene"},
                      Namensfall{"Unterebene leer", QString(), 2, "Namen für die Unterebene"},
                      Namensfall{"Unterebene zu lang", QString(300, QLatin1Char('u')), 2, "zu lang"}),
    [](const ::testing::TestParamInfo<Namensfall> &info) { return std::to_string(info.index); });

} // namespace ebenenloeschen_test
