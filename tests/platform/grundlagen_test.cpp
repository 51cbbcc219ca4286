/*
 * Checks the rounding helpers, the arrays with index 0 to N, folienindex and the scripted
 * messages, mostly by tables of input and expected result. The rounding mode is shared state of
 * the thread, so the test that changes it sets it back to nearest at its end. The message tests
 * depend on lifetimes: a Meldungsskript answers and records the calls of meldungzeigen while it
 * exists, and an inner one takes precedence over an outer one.
 */
#include <gtest/gtest.h>

#include <cfenv>
#include <cmath>
#include <limits>

#include "platform/feld.h"
#include "platform/meldung.h"
#include "platform/runden.h"

namespace {

TEST(Runden, HalbeWerteGehenZurGeradenNachbarzahl)
{
    struct Fall { double wert; int64_t erwartet; };
    // Ties go to the even neighbour: 2.5 gives 2 but 3.5 gives 4. 1e9 + 0.5 is exact as a double,
    // so it is a true tie and goes down to the even 1000000000.
    const Fall faelle[] = {
        {0.5, 0}, {1.5, 2}, {2.5, 2}, {3.5, 4}, {-0.5, 0}, {-1.5, -2}, {-2.5, -2},
        {2.4999, 2}, {2.5001, 3}, {-2.5001, -3}, {7.0, 7}, {1e9 + 0.5, 1000000000},
    };
    for (const Fall &f : faelle)
        EXPECT_EQ(runden(f.wert), f.erwartet) << f.wert;
}

// Within the integer range the result is nearbyint's in the rounding mode
// in force: halves, values just beside them, large ones and the last ones
// below 2^63.
TEST(Runden, WieNearbyintInJedemRundungsmodus)
{
    // 0.49999999999999994 is the double just below 0.5; adding 0.5 and cutting off would wrongly
    // give 1. 4503599627370495.5 is 2^52 - 0.5, the last double with a half, and
    // 9.2233720368547748e18 is the last one below 2^63.
    const double werte[] = {0.5,   1.5,   -0.5,  -1.5,  2.5,   -2.5,  0.49999999999999994, 1e9 + 0.5, -1e9 - 0.5,
                            4503599627370495.5, -4503599627370495.5, 4503599627370497.0, 9.2233720368547748e18,
                            -9.2233720368547748e18, 123456.75, -0.25, 0.0, -0.0};
    const int modi[] = {FE_TONEAREST, FE_DOWNWARD, FE_UPWARD, FE_TOWARDZERO};
    for (int modus : modi) {
        // Returns 0 on success. If a mode could not be set, the loop would just repeat the
        // previous one. The modes differ on 2.5, for example: upward gives 3, the others 2.
        ASSERT_EQ(std::fesetround(modus), 0);
        for (double w : werte)
            EXPECT_EQ(runden(w), static_cast<int64_t>(std::nearbyint(w))) << w << " Modus " << modus;
    }
    // Later tests expect ties to go to even and would fail under a directed mode.
    std::fesetround(FE_TONEAREST);
}

TEST(Runden, AbschneidenSchneidetZurNullHin)
{
    EXPECT_EQ(abschneiden(2.9), 2);
    EXPECT_EQ(abschneiden(-2.9), -2);
    EXPECT_EQ(abschneiden(-0.1), 0);
}

// Values no integer can hold are held at the ends of the 64-bit range, not a
// number gives 0; the conversion is never undefined. Pixel rounding keeps its
// own narrower bound on top.
TEST(Runden, WerteJenseitsDerGanzzahlenWerdenBegrenzt)
{
    using grenzen = std::numeric_limits<double>;
    constexpr int64_t groesste = std::numeric_limits<int64_t>::max();
    constexpr int64_t kleinste = std::numeric_limits<int64_t>::min();
    struct Fall
    {
        double wert;
        int64_t gerundet, abgeschnitten;
        int32_t pixel;
    };
    // The largest int64_t, 2^63 - 1, has no exact double: 2^63 is already too large, and the
    // double below it is 1024 smaller. -2^63 is exact and still in range. The pixel column stops
    // at one thousand million on either side.
    const Fall faelle[] = {
        {grenzen::quiet_NaN(), 0, 0, 0},
        {-grenzen::quiet_NaN(), 0, 0, 0},
        {grenzen::infinity(), groesste, groesste, 1000000000},
        {-grenzen::infinity(), kleinste, kleinste, -1000000000},
        {grenzen::max(), groesste, groesste, 1000000000},
        {-grenzen::max(), kleinste, kleinste, -1000000000},
        {9223372036854775808.0, groesste, groesste, 1000000000}, // 2^63
        {9223372036854774784.0, 9223372036854774784, 9223372036854774784, 1000000000}, // the double below
        {-9223372036854775808.0, kleinste, kleinste, -1000000000},                      // -2^63 itself
        {-1.0e19, kleinste, kleinste, -1000000000},
        {-2.5, -2, -2, -2},
        {1e9 + 0.5, 1000000000, 1000000000, 1000000000},
        {-0.0, 0, 0, 0},
    };
    for (const Fall &f : faelle) {
        EXPECT_EQ(runden(f.wert), f.gerundet) << f.wert;
        EXPECT_EQ(abschneiden(f.wert), f.abgeschnitten) << f.wert;
        EXPECT_EQ(pixelrunden(f.wert), f.pixel) << f.wert;
    }
}

TEST(Feld, EinsBasiertMitElementNull)
{
    Feld<int, 3> f;
    EXPECT_EQ(f[0], 0);
    f[1] = 10;
    f[3] = 30;
    EXPECT_EQ(f[1] + f[3], 40);
    // The extra parentheses keep the comma in the template arguments from splitting the macro's
    // arguments.
    EXPECT_EQ((Feld<int, 3>::obergrenze()), 3u);
}

TEST(Feld, WachsendeListeBehaeltInhaltUndNeueElementeSindLeer)
{
    // The argument is the highest index, not the count: 4 gives the elements 0 to 4, and growing
    // to 10 adds 5 to 10, all zero.
    Feldliste<uint8_t> l(4);
    EXPECT_EQ(l.obergrenze(), 4);
    l[4] = 7;
    l.groesseaendern(10);
    EXPECT_EQ(l[4], 7);
    for (int i = 5; i <= 10; ++i)
        EXPECT_EQ(l[i], 0);
}

TEST(FeldDeathTest, ZugriffHinterDemEndeWirdInTestbautenErkannt)
{
    Feld<int, 3> f;
    // The statement runs in a child process, which must die with a message matching the text.
    // Index 4 is the first one beyond the upper bound 3.
    EXPECT_DEATH(f[4] = 1, "Feldindex 4");
    Feldliste<int> l(2);
    EXPECT_DEATH(l[-1] = 1, "Feldindex -1");
}

TEST(Feld, FolienindexZaehltEbenenMalZweihundertfuenfzig)
{
    // The result is (first - 1) * 250 + second, counted from 1: (2, 1) gives 250 + 1 = 251.
    EXPECT_EQ(folienindex(1, 1), 1);
    EXPECT_EQ(folienindex(1, 250), 250);
    EXPECT_EQ(folienindex(2, 1), 251);
    EXPECT_EQ(folienindex(250, 250), 62500);
}

TEST(Meldung, SkriptBeantwortetUndZeichnetAuf)
{
    Meldungsskript skript({KnopfNein});
    EXPECT_EQ(meldungzeigen("Frage?", Meldungsart::Frage, KnopfJa | KnopfNein), KnopfNein);
    // An empty queue answers with the first button offered.
    EXPECT_EQ(meldungzeigen("Noch eine?", Meldungsart::Frage, KnopfJa | KnopfNein | KnopfAbbrechen), KnopfJa);
    // With the text alone, OK is the button offered and the title is Information, as the last
    // check shows.
    EXPECT_EQ(meldungzeigen("Hinweis"), KnopfOk);
    ASSERT_EQ(skript.meldungen().size(), 3u);
    EXPECT_EQ(skript.texte(), (QStringList{"Frage?", "Noch eine?", "Hinweis"}));
    EXPECT_EQ(skript.meldungen()[0].art, Meldungsart::Frage);
    EXPECT_EQ(skript.meldungen()[2].titel, QStringLiteral("Information"));
}

TEST(Meldung, InneresSkriptAntwortetUndGibtDanachAnDasAeussereZurueck)
{
    Meldungsskript aussen({KnopfAbbrechen});
    {
        Meldungsskript innen({KnopfJa});
        EXPECT_EQ(meldungzeigen("innen", Meldungsart::Frage, KnopfJa | KnopfNein | KnopfAbbrechen), KnopfJa);
        EXPECT_EQ(innen.meldungen().size(), 1u);
    }
    // Getting KnopfAbbrechen rather than the first button, KnopfJa, proves that the inner message
    // did not use up the outer script's answer.
    EXPECT_EQ(meldungzeigen("aussen", Meldungsart::Frage, KnopfJa | KnopfNein | KnopfAbbrechen), KnopfAbbrechen);
    EXPECT_EQ(aussen.texte(), QStringList{"aussen"});
}

TEST(Meldung, ZeilenumbruecheDerProgrammtexteWerdenZeilen)
{
    // A carriage return and a line feed next to each other, in either order, make one break; two
    // equal characters make two. Markup passes through unchanged.
    const std::pair<const char *, const char *> faelle[] = {
        {"a\rb", "a\nb"},       {"a\r\nb", "a\nb"},     {"a\n\rb", "a\nb"},
        {"a\r\rb", "a\n\nb"},   {"a\r\n\r\nb", "a\n\nb"}, {"ohne", "ohne"},
        {"<b>x</b>", "<b>x</b>"},
    };
    for (const auto &[text, erwartet] : faelle)
        EXPECT_EQ(meldungszeilen(QString::fromLatin1(text)), QString::fromLatin1(erwartet)) << text;
}

} // namespace
