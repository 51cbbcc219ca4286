/*
 * Arithmetic typed as text is checked at two levels. ausdruckberechnen returns whether there is a
 * value and hands it out through a reference, while eingabeberechnen rewrites the text in place
 * and turns failing input into 0. Tables of inputs drive both. The decimal separator is a setting
 * that outlasts a call, so the fixture puts it back to a comma around each test.
 */
#include "platform/ausdruck.h"
#include "platform/zahlen.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

class Ausdruck : public ::testing::Test
{
protected:
    void SetUp() override { dezimaltrennersetzen(QLatin1Char(',')); }
    void TearDown() override { dezimaltrennersetzen(QLatin1Char(',')); }
};

} // namespace

TEST_F(Ausdruck, WertederGrammatik)
{
    struct Fall
    {
        const char *text;
        double wert;
    };
    // Powers group from the right, 2^(3^2) = 2^9 = 512 and not 8^2 = 64, and bind tighter than a
    // leading sign, so -2^2 is -(2^2) = -4.
    const Fall faelle[] = {
        {"2*(3+4)", 14},
        {"1.5+2", 3.5},
        {".5", 0.5},
        {"-2", -2},
        {"+3", 3},
        {"1e3", 1000},
        {"1E3", 1000},
        {"2.5E-2", 0.025},
        {" 1 + 2 ", 3},
        {"7 mod 3", 1},
        {"7 MOD 3 + 1", 2},     // mod binds like * and /
        {"2^3^2", 512},
        {"-2^2", -4},
        {"sqr(3)", 9},
        {"SQRT(16)", 4},
        {"abs(-2.5)", 2.5},
        {"ln(exp(2))", 2},
        {"round(2.5)", 2},      // halves to even
        {"round(3.5)", 4},
        {"round(-2.5)", -2},
        {"trunc(-2.7)", -2},
        {"sin(0)+cos(0)", 1},   // radians
        {"atan(1)*4", M_PI},
        {"1e300*1e8", 1e308},
    };
    for (const Fall &f : faelle) {
        double wert = -99;
        EXPECT_TRUE(ausdruckberechnen(QString::fromLatin1(f.text), wert)) << f.text;
        // The tolerance is relative, 1e-11 for an expected 1000; an expected 0 would demand an
        // exact hit.
        EXPECT_NEAR(wert, f.wert, std::fabs(f.wert) * 1e-14) << f.text;
    }
}

TEST_F(Ausdruck, WaskeinWertistbleibtohneWert)
{
    // "1,5" fails although the fixture has set the comma: the separator does not change what the
    // grammar reads.
    const char *faelle[] = {
        "", "   ", "-", "abc", "x+1", "1.5.2", "2e", "2 3", "(1+2", "1+2)", "5-", "3 mod",
        "mod(7 3)", "1/0", "0/0", "sqrt(-1)", "ln(0)", "1e308*10", "1e999", "exp(1000)",
        "1,5", "1?2:3", "1<2", "\"a\"", "1;2", "pi", "_pi", "sin", "sinus(1)", "2 × 3",
        "((((((((((((((((((((((((((((((((((((((((1", ")(", "1e", "--5",
    };
    for (const char *f : faelle) {
        double wert = -99;
        EXPECT_FALSE(ausdruckberechnen(QString::fromUtf8(f), wert)) << f;
        // A failed call must leave the caller's variable alone, here at -99.
        EXPECT_EQ(wert, -99) << f;
    }
}

TEST_F(Ausdruck, TiefeKlammernundlangeTexte)
{
    double wert = 0;
    const QString tief = QString(500, QLatin1Char('(')) + QStringLiteral("2") + QString(500, QLatin1Char(')'));
    EXPECT_TRUE(ausdruckberechnen(tief, wert));
    EXPECT_EQ(wert, 2);

    QString lang = QStringLiteral("1");
    // Gives 1 + 2 * 20000 = 40001 characters.
    for (int i = 0; i < 20000; ++i)
        lang += QStringLiteral("+1");
    EXPECT_FALSE(ausdruckberechnen(lang, wert)); // longer than the parser takes: no value, no crash
}

TEST_F(Ausdruck, EingabeberechnenschreibtdasallgemeineFormat)
{
    struct Fall
    {
        const char *text;
        const char *komma;
        const char *punkt;
    };
    const Fall faelle[] = {
        {"1/3", "0,333333333333333", "0.333333333333333"},
        {"2*(3+4)", "14", "14"},
        {"1.5+2", "3,5", "3.5"},
        {"1e20*3", "3E20", "3E20"},
        {"1e-6", "1E-6", "1E-6"},
        {"-0", "0", "0"},
        {"quatsch", "0", "0"},
        {"1/0", "0", "0"},
        {"", "0", "0"},
    };
    for (const Fall &f : faelle) {
        dezimaltrennersetzen(QLatin1Char(','));
        QString text = QString::fromLatin1(f.text);
        eingabeberechnen(text);
        EXPECT_EQ(text, QString::fromLatin1(f.komma)) << f.text;

        dezimaltrennersetzen(QLatin1Char('.'));
        // The first pass has overwritten the text with its result, so the second has to start from
        // the source again.
        text = QString::fromLatin1(f.text);
        eingabeberechnen(text);
        EXPECT_EQ(text, QString::fromLatin1(f.punkt)) << f.text;
    }
}
