#include <gtest/gtest.h>

#include <QString>
#include <QStringList>
#include <utility>
#include <vector>

#include "auswahlzeichnung.h"
#include "kernel/bearbeitung/mehrfachkopie.h"
#include "kernel/speicher/objektspeicher.h"
#include "kernel/speicher/systemtexte.h"
#include "kernel/speicher/undo.h"
#include "platform/zustandsanmeldung.h"

namespace {

class MehrfachkopieTest : public Auswahlzeichnung
{
protected:
    void SetUp() override
    {
        Auswahlzeichnung::SetUp();
        LoadSystemTexts();
        // The source: a line from (0, 0) to (10, 0), selected.
        linie(1, 0, 0, 10, 0);
        speicher.objektmarkiert[1] = 1;
        speicher.auswahlvorhanden = 1;
    }

    // Presses cancel during the n-th message processing.
    void abbrechenbei(int n)
    {
        protokoll.beiaufruf = [this, n](const Aufruf &a) {
            if (a.name == "nachrichtenverarbeiten" && protokoll.anzahl(a.name) == n)
                speicher.abbruch = 1;
        };
    }

    // Start points of the live copies behind the source, in drawing order.
    static std::vector<std::pair<double, double>> kopien()
    {
        std::vector<std::pair<double, double>> ergebnis;
        for (int32_t i = 2; i <= speicher.objektanzahl; ++i)
            if (eintraglebt(i)) {
                const tliniendaten *l = recordlesen<tliniendaten>(i);
                ergebnis.emplace_back(l->x1, l->y1);
            }
        return ergebnis;
    }
    using Punkte = std::vector<std::pair<double, double>>;

    // One undo removes every copy of the call, one redo brings them back.
    void undoredopruefen(const Punkte &erwartet)
    {
        undoausfuehren();
        EXPECT_TRUE(kopien().empty());
        EXPECT_TRUE(eintraglebt(1));
        redoausfuehren();
        EXPECT_EQ(kopien(), erwartet);
    }
};

TEST_F(MehrfachkopieTest, LinearDreiKopien)
{
    undoschrittanlegen();
    linearkopieren(3, 10, 0);
    const Punkte erwartet{{10, 0}, {20, 0}, {30, 0}};
    EXPECT_EQ(kopien(), erwartet);
    EXPECT_EQ(ausgewaehlt(), (std::vector<int32_t>{1}));
    EXPECT_EQ(recordlesen<tliniendaten>(1)->x1, 0);
    EXPECT_EQ(protokoll.texte("fortschrittzeigen"), QStringList{QStringLiteral("  Mehrfachkopie Linear")});
    EXPECT_EQ(protokoll.zahlen("fortschrittsetzen"), (std::vector<int>{0, 33, 67, 100}));
    EXPECT_EQ(protokoll.anzahl("fortschrittverbergen"), 1);
    undoredopruefen(erwartet);
}

// Matrices: the copies row by row, the directions turned by the user
// coordinate system (storage coordinates, y downward).
TEST_F(MehrfachkopieTest, Matrix)
{
    struct Fall
    {
        const char *name;
        float winkel;
        int32_t n, m;
        double b, a;
        Punkte erwartet;
    };
    const std::vector<Fall> faelle{
        {"zwei Spalten, eine Zeile", 0, 2, 1, 10, 5, {{10, 0}, {20, 0}, {0, 5}, {10, 5}, {20, 5}}},
        {"um 90 Grad gedreht", 90, 1, 1, 10, 5, {{0, -10}, {5, 0}, {5, -10}}},
        {"nur Zeilen", 0, 0, 2, 10, 5, {{0, 5}, {0, 10}}},
    };
    for (const Fall &fall : faelle) {
        SCOPED_TRACE(fall.name);
        SetUp();
        global.achsenwinkel = fall.winkel;
        undoschrittanlegen();
        matrixkopieren(fall.n, fall.m, fall.b, fall.a);
        const Punkte ist = kopien();
        ASSERT_EQ(ist.size(), fall.erwartet.size());
        for (std::size_t k = 0; k < ist.size(); ++k) {
            EXPECT_NEAR(ist[k].first, fall.erwartet[k].first, 1e-9);
            EXPECT_NEAR(ist[k].second, fall.erwartet[k].second, 1e-9);
        }
        EXPECT_EQ(ausgewaehlt(), (std::vector<int32_t>{1}));
        EXPECT_EQ(protokoll.texte("fortschrittzeigen"), QStringList{QStringLiteral("  Mehrfachkopie Matrix")});
        EXPECT_EQ(protokoll.anzahl("fortschrittverbergen"), 1);
        for (const int32_t p : protokoll.zahlen("fortschrittsetzen"))
            EXPECT_LE(p, 100);
        undoredopruefen(ist);
        TearDown();
    }
}

// Cancel during the copies: the copies made so far stay, each moved to its
// place, in one undo step; the sources are selected again and the gauge hidden.
TEST_F(MehrfachkopieTest, AbbruchBehaeltDieBisherigenKopien)
{
    abbrechenbei(2);
    undoschrittanlegen();
    linearkopieren(5, 10, 0);
    const Punkte linear{{10, 0}, {20, 0}};
    EXPECT_EQ(kopien(), linear);
    EXPECT_EQ(ausgewaehlt(), (std::vector<int32_t>{1}));
    EXPECT_EQ(protokoll.anzahl("fortschrittverbergen"), 1);
    undoredopruefen(linear);

    TearDown();
    SetUp();
    abbrechenbei(3);
    undoschrittanlegen();
    matrixkopieren(3, 2, 10, 5);
    // Row 0 had its first two copies; the third was not begun.
    const Punkte matrix{{10, 0}, {20, 0}};
    EXPECT_EQ(kopien(), matrix);
    EXPECT_EQ(ausgewaehlt(), (std::vector<int32_t>{1}));
    EXPECT_EQ(protokoll.anzahl("fortschrittverbergen"), 1);
    undoredopruefen(matrix);
}

// Nothing to copy: no copies, no gauge.
TEST_F(MehrfachkopieTest, NichtsZuKopieren)
{
    linearkopieren(0, 10, 0);
    matrixkopieren(0, 0, 10, 10);
    speicher.objektmarkiert[1] = 0;
    linearkopieren(3, 10, 0);
    matrixkopieren(2, 2, 10, 10);
    EXPECT_EQ(speicher.objektanzahl, 1);
    EXPECT_TRUE(protokoll.texte("fortschrittzeigen").isEmpty());
}

} // namespace
