// The large 1-based arrays of the program state: fresh without memory, back to
// the fresh state by restoring only what was written, keeping their memory.
#include <gtest/gtest.h>

#include <QString>
#include <utility>

#include "platform/feld.h"

namespace {

using Namenfeld = Grossfeld<QString, 1000>;
using Zahlenfeld = Grossfeld<double, 1000>;

TEST(Grossfeld, FrischesFeldLiestUeberallDenLeerwert)
{
    const Namenfeld namen;
    const Zahlenfeld zahlen;
    for (long long i : {0LL, 1LL, 500LL, 1000LL}) {
        EXPECT_TRUE(namen[i].isNull()) << i;
        EXPECT_EQ(zahlen[i], 0.0) << i;
    }
    static_assert(Namenfeld::obergrenze() == 1000);
}

// Each way back to the fresh state, after writes through the index, through
// the pointer, and at both ends.
TEST(Grossfeld, RuecksetzenGibtDenFrischenZustandUndBehaeltDenSpeicher)
{
    struct Fall
    {
        const char *name;
        void (*schreiben)(Namenfeld &);
        void (*zuruecksetzen)(Namenfeld &);
        bool vergleichsiehtes = true; // QString's equality takes "" for a null text
    };
    const Fall faelle[] = {
        {"Index, zuruecksetzen()", [](Namenfeld &f) { f[7] = QStringLiteral("sieben"); },
         [](Namenfeld &f) { f.zuruecksetzen(); }},
        {"beide Enden, frisches Feld zugewiesen",
         [](Namenfeld &f) {
             f[0] = QStringLiteral("null");
             f[1000] = QStringLiteral("tausend");
         },
         [](Namenfeld &f) { f = Namenfeld{}; }},
        {"Zeiger, zuruecksetzen()", [](Namenfeld &f) { f.data()[999] = QStringLiteral("x"); },
         [](Namenfeld &f) { f.zuruecksetzen(); }},
        {"leerer Text statt Nulltext", [](Namenfeld &f) { f[3] = QStringLiteral(""); },
         [](Namenfeld &f) { f = Namenfeld{}; }, false},
    };
    for (const Fall &fall : faelle) {
        SCOPED_TRACE(fall.name);
        Namenfeld feld;
        fall.schreiben(feld);
        const QString *speicher = &std::as_const(feld)[0];
        EXPECT_NE(feld == Namenfeld{}, fall.vergleichsiehtes);

        fall.zuruecksetzen(feld);

        EXPECT_TRUE(feld == Namenfeld{});
        EXPECT_EQ(&std::as_const(feld)[0], speicher);
        for (long long i : {0LL, 3LL, 7LL, 999LL, 1000LL})
            EXPECT_TRUE(std::as_const(feld)[i].isNull()) << i;
    }
}

TEST(Grossfeld, ZuweisungUebernimmtGenauDenInhaltDerQuelle)
{
    Zahlenfeld quelle;
    quelle[2] = 2.0;
    Zahlenfeld ziel;
    ziel[2] = 5.0;
    ziel[900] = 9.0; // above everything the source wrote: must become 0

    ziel = quelle;
    EXPECT_TRUE(ziel == quelle);
    EXPECT_EQ(std::as_const(ziel)[900], 0.0);
    ziel.zuruecksetzen();
    EXPECT_EQ(std::as_const(ziel)[2], 0.0);
    EXPECT_EQ(std::as_const(quelle)[2], 2.0);

    Zahlenfeld kopie(quelle);
    Zahlenfeld verschoben(std::move(quelle));
    EXPECT_TRUE(kopie == verschoben);
    ziel = std::move(verschoben);
    EXPECT_EQ(std::as_const(ziel)[2], 2.0);
}

// Equality looks at every element either side has written, also where only
// one of them holds memory.
TEST(Grossfeld, VergleichSiehtJedesGeschriebeneElement)
{
    Zahlenfeld a;
    Zahlenfeld b;
    b[1000] = 0.0; // written, but with the fresh value
    EXPECT_TRUE(a == b);
    b[999] = 1.0;
    EXPECT_FALSE(a == b);
    EXPECT_FALSE(b == a);
    a[999] = 1.0;
    EXPECT_TRUE(a == b);
}

TEST(Feldliste, LeereListeZugewiesenLeertUndBehaeltDenSpeicher)
{
    Feldliste<int> liste(100);
    liste[100] = 4;
    const int *speicher = liste.data();

    liste = Feldliste<int>{};
    EXPECT_EQ(liste.obergrenze(), -1);
    EXPECT_TRUE(liste == Feldliste<int>{});
    liste.groesseaendern(100);
    EXPECT_EQ(liste.data(), speicher);
    EXPECT_EQ(liste[100], 0);

    Feldliste<int> andere(3);
    andere[3] = 1;
    liste = std::move(andere);
    EXPECT_EQ(liste.obergrenze(), 3);
    EXPECT_EQ(liste[3], 1);
}

} // namespace
