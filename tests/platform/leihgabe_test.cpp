// The guard that gives borrowed program-wide state back: on a normal end, an
// early return and an exception, nested guards of one place innermost first,
// and values that own memory (a text, a table) back whole.
#include <gtest/gtest.h>

#include <QString>
#include <array>
#include <stdexcept>

#include "platform/leihgabe.h"

namespace leihgabe_test {

struct Zustand
{
    int farbe = 7;
    uint8_t laeuft = 0;
    QString name = QStringLiteral("Plan");
    std::array<int, 3> tabelle{1, 2, 3};
};
Zustand zustand;

// Borrows the colour and the flag; leaves early when asked, throws when asked.
int arbeiten(bool frueh, bool werfen)
{
    const Leihgabe farbe(zustand.farbe, 1);
    const Leihgabe laeuft(zustand.laeuft, uint8_t(1));
    if (frueh)
        return zustand.farbe;
    zustand.farbe = 2;
    if (werfen)
        throw std::runtime_error("mitten im Lauf");
    return zustand.farbe;
}

TEST(Leihgabe, GibtAufJedemWegZurueck)
{
    struct Fall
    {
        const char *name;
        bool frueh, werfen;
        int ergebnis;
    };
    const Fall faelle[] = {
        {"normales Ende", false, false, 2},
        {"früher Rücksprung", true, false, 1},
        {"Ausnahme", false, true, -1},
    };
    for (const Fall &f : faelle) {
        zustand = Zustand{};
        int ergebnis = -1;
        try {
            ergebnis = arbeiten(f.frueh, f.werfen);
        } catch (const std::runtime_error &) {
        }
        EXPECT_EQ(ergebnis, f.ergebnis) << f.name;
        EXPECT_EQ(zustand.farbe, 7) << f.name;
        EXPECT_EQ(zustand.laeuft, 0) << f.name;
    }
}

TEST(Leihgabe, GeschachtelteGebenInnenZuerstZurueck)
{
    zustand = Zustand{};
    {
        const Leihgabe aussen(zustand.farbe, 10);
        EXPECT_EQ(aussen.vorher(), 7);
        {
            const Leihgabe innen(zustand.farbe, 20);
            EXPECT_EQ(innen.vorher(), 10);
            zustand.farbe = 30;
        }
        EXPECT_EQ(zustand.farbe, 10);
        // Two guards on one place in one scope: the later gives back first.
        const Leihgabe zweite(zustand.farbe);
        zustand.farbe = 40;
    }
    EXPECT_EQ(zustand.farbe, 7);
}

TEST(Leihgabe, TexteUndTabellenKommenGanzZurueck)
{
    zustand = Zustand{};
    {
        const Leihgabe name(zustand.name, QStringLiteral("Import"));
        const Leihgabe tabelle(zustand.tabelle);
        zustand.name += QStringLiteral(" läuft");
        zustand.tabelle.fill(0);
        EXPECT_EQ(zustand.name, QStringLiteral("Import läuft"));
    }
    EXPECT_EQ(zustand.name, QStringLiteral("Plan"));
    EXPECT_EQ(zustand.tabelle, (std::array<int, 3>{1, 2, 3}));
}

} // namespace leihgabe_test
