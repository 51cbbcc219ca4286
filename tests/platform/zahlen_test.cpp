/*
 * Pins down how numbers become text and how text becomes numbers. zahlzutext picks the shortest
 * general form, zahlzutextfest writes a given count of decimals, and the readers go the other way:
 * the versuchen forms report failure by their result, while textzuzahl and textzuganzzahl throw
 * Konvertierungsfehler. The decimal separator is shared state set through dezimaltrennersetzen, so
 * a test that changes it affects every later conversion until the fixture puts the comma back. The
 * tests mostly run tables of cases, and the last ones feed written texts back to the strict
 * reader.
 */
#include "platform/zahlen.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <limits>

namespace {

// Every test starts with the German comma and leaves it so.
class Zahlen : public ::testing::Test
{
protected:
    void SetUp() override { dezimaltrennersetzen(QLatin1Char(',')); }
    // Runs even after a failed ASSERT has left the test early, so a point set in a loop can't leak
    // into the next test.
    void TearDown() override { dezimaltrennersetzen(QLatin1Char(',')); }
};

} // namespace

TEST_F(Zahlen, ZahlZuTextWieDiePlattform)
{
    struct Fall
    {
        double wert;
        const char *text;
    };
    // Zero loses its sign, and trailing zeros and a bare separator are dropped. The switch to the
    // exponent form lies between 999999999999999, with 15 digits, and 1e15, with 16. The literal
    // 9.9999999999999999 is already the double 10 before the call.
    const Fall faelle[] = {
        {9.9, "9,9"},
        {0.18, "0,18"},
        {100, "100"},
        {0, "0"},
        {-0.0, "0"},
        {-2.5, "-2,5"},
        {1e20, "1E20"},
        {1.5e-7, "1,5E-7"},
        {-1.5e300, "-1,5E300"},
        {0.0001, "0,0001"},  // still fixed
        {0.00001, "1E-5"},   // exponent form below 1E-4
        {999999999999999, "999999999999999"},
        {1e15, "1E15"},      // more than 15 digits before the separator
        {0.1 + 0.2, "0,3"},  // 15 significant digits hide the binary noise
        {1.0 / 3, "0,333333333333333"},
        {2.0 / 3, "0,666666666666667"},
        {123456.789, "123456,789"},
        {9.9999999999999999, "10"},
        {0.35, "0,35"},
        {std::numeric_limits<double>::quiet_NaN(), "NAN"},
        {-std::numeric_limits<double>::infinity(), "-INF"},
    };
    for (const Fall &f : faelle)
        EXPECT_EQ(zahlzutext(f.wert), QString::fromUtf8(f.text)) << f.wert;

    // The separator is read at the time of writing and applies to the mantissa of the exponent
    // form too.
    dezimaltrennersetzen(QLatin1Char('.'));
    EXPECT_EQ(zahlzutext(9.9), QStringLiteral("9.9"));
    EXPECT_EQ(zahlzutext(2.5e-9), QStringLiteral("2.5E-9"));
}

TEST_F(Zahlen, FestkommaRundetHalbeWegVonNull)
{
    struct Fall
    {
        double wert;
        int nachkommastellen;
        int stellen;
        const char *text;
    };
    // 2.5 and 0.125 are exact in binary, so they are true halves: rounding to even would give 2
    // and 0,12 instead of 3 and 0,13. Rounding happens in two steps, first to stellen significant
    // digits, then to the decimals: 123456.789 with 7 digits becomes 123456.8 and is then filled
    // up to 123456,80. In the same way 9.999999999e20 with 7 digits reaches 1E21 and so leaves the
    // fixed form.
    const Fall faelle[] = {
        {0.18, 2, 15, "0,18"},
        {0.18, 4, 15, "0,1800"},
        {2.5, 0, 15, "3"},
        {-2.5, 0, 15, "-3"},
        {0.125, 2, 15, "0,13"},
        {99.999, 2, 15, "100,00"},
        {0.006, 2, 15, "0,01"},
        {0.004, 2, 15, "0,00"},
        {-0.001, 2, 15, "0,00"}, // no "-0,00"
        {0, 3, 15, "0,000"},
        {7, 0, 15, "7"},
        {-3.14159, 3, 15, "-3,142"},
        {123456.789, 2, 7, "123456,80"}, // cut to 7 significant digits first
        {1e20, 1, 15, "100000000000000000000,0"},
        // At most 21 digits before the separator; from 1E21 on (also when
        // rounding reaches it) the exponent form with the significant digits.
        {5e20, 2, 15, "500000000000000000000,00"},
        {-9.87654321e20, 0, 7, "-987654300000000000000"},
        {1e21, 2, 15, "1E21"},
        {9.999999999e20, 2, 7, "1E21"},
        {1.5e30, 2, 15, "1,5E30"},
        {-2.5e40, 0, 7, "-2,5E40"},
        {1.23456789e25, 3, 7, "1,234568E25"},
        {std::numeric_limits<double>::max(), 2, 15, "1,79769313486231E308"},
        {std::numeric_limits<double>::max(), 2, 7, "1,797693E308"},
        {-std::numeric_limits<double>::max(), 0, 17, "-1,7976931348623157E308"},
        {std::numeric_limits<double>::denorm_min(), 18, 15, "0,000000000000000000"},
    };
    for (const Fall &f : faelle)
        EXPECT_EQ(zahlzutextfest(f.wert, f.nachkommastellen, f.stellen), QString::fromUtf8(f.text))
            << f.wert << " / " << f.nachkommastellen;

    dezimaltrennersetzen(QLatin1Char('.'));
    // Called without the number of significant digits, which has a default.
    EXPECT_EQ(zahlzutextfest(0.18, 2), QStringLiteral("0.18"));
}

TEST_F(Zahlen, StrengesLesenNurMitEigenemTrenner)
{
    struct Fall
    {
        const char *text;
        bool gueltig;
        double wert;
    };
    // Blanks and tabs around the number are accepted, blanks inside it are not. One side of the
    // separator may be empty, but not both, so ",5" and "5," read while "," fails. Overflow is
    // refused although underflow gives 0. Thousands points, hex, INF and digits other than 0 to 9
    // are refused.
    const Fall faelle[] = {
        {"1,5", true, 1.5},      {" 1,5  ", true, 1.5},   {"\t-2", true, -2},
        {"+3,25", true, 3.25},   {"1E3", true, 1000},     {"1,5e-2", true, 0.015},
        {"1E+2", true, 100},     {",5", true, 0.5},       {"5,", true, 5},
        {"0", true, 0},          {"1E-400", true, 0},     // underflow reads as 0
        {"1.5", false, 0},       {"", false, 0},          {"   ", false, 0},
        {"abc", false, 0},       {"1,5,", false, 0},      {"1E", false, 0},
        {"E5", false, 0},        {"1 5", false, 0},       {"--1", false, 0},
        {"1,5x", false, 0},      {",", false, 0},         {"-", false, 0},
        {"1E400", false, 0},     {"0x10", false, 0},      {"1e5,5", false, 0},
        {"1.000,5", false, 0},   {"INF", false, 0},       {"٣", false, 0},
    };
    for (const Fall &f : faelle) {
        const QString text = QString::fromUtf8(f.text);
        // No row expects -99, so a reader that writes to its target before failing is noticed.
        double wert = -99;
        EXPECT_EQ(textzuzahlversuchen(text, wert), f.gueltig) << f.text;
        if (f.gueltig) {
            EXPECT_DOUBLE_EQ(wert, f.wert) << f.text;
            EXPECT_DOUBLE_EQ(textzuzahl(text), f.wert) << f.text;
        } else {
            EXPECT_EQ(wert, -99) << f.text; // untouched on failure
            EXPECT_THROW(textzuzahl(text), Konvertierungsfehler) << f.text;
        }
    }

    // With the point set, the comma text that was valid above must now fail: the strict reader
    // takes one separator at a time.
    dezimaltrennersetzen(QLatin1Char('.'));
    EXPECT_DOUBLE_EQ(textzuzahl(QStringLiteral("1.5")), 1.5);
    EXPECT_THROW(textzuzahl(QStringLiteral("1,5")), Konvertierungsfehler);
}

TEST_F(Zahlen, FehlermeldungenNennenDenText)
{
    try {
        textzuzahl(QStringLiteral("abc"));
        // Reached only if nothing was thrown; without it a missing exception would pass unnoticed.
        FAIL();
    } catch (const Konvertierungsfehler &f) {
        EXPECT_EQ(f.meldung(), QStringLiteral("'abc' ist kein gültiger Gleitkommawert"));
    }
    try {
        // A valid number for textzuzahl but not for the integer reader, which refuses fractions
        // instead of rounding them.
        textzuganzzahl(QStringLiteral("1,5"));
        FAIL();
    } catch (const Konvertierungsfehler &f) {
        EXPECT_EQ(f.meldung(), QStringLiteral("'1,5' ist kein gültiger Integerwert"));
    }
    try {
        // Even a null text must give a complete message, with empty quotes.
        textzuganzzahl(QString());
        FAIL();
    } catch (const Konvertierungsfehler &f) {
        EXPECT_EQ(f.meldung(), QStringLiteral("'' ist kein gültiger Integerwert"));
    }
}

TEST_F(Zahlen, GanzzahlLesen)
{
    struct Fall
    {
        const char *text;
        bool gueltig;
        int32_t wert;
    };
    // Hex takes either $ or 0x, with a sign before the prefix, and may fill all 32 bits: $ffffffff
    // reads as -1, while $100000000 needs a 33rd bit and fails. Decimal is held to the signed
    // range, so 2147483648 fails. Leading blanks are skipped but a trailing one is an error,
    // unlike in textzuzahl. The smallest value is written as a subtraction because 2147483648
    // doesn't fit an int literal.
    const Fall faelle[] = {
        {"42", true, 42},
        {"-17", true, -17},
        {"+5", true, 5},
        {"  7", true, 7},
        {"007", true, 7},
        {"$FF", true, 255},
        {"$ffffffff", true, -1},
        {"0x10", true, 16},
        {"0X1f", true, 31},
        {"-$10", true, -16},
        {"2147483647", true, 2147483647},
        {"-2147483648", true, -2147483647 - 1},
        {"2147483648", false, 0},
        {"-2147483649", false, 0},
        {"99999999999999999999", false, 0},
        {"$100000000", false, 0},
        {"", false, 0},
        {"abc", false, 0},
        {"1,5", false, 0},
        {"12 ", false, 0},
        {"1 2", false, 0},
        {"$", false, 0},
        {"0x", false, 0},
        {"$1G", false, 0},
        {"1e3", false, 0},
        {"-", false, 0},
    };
    for (const Fall &f : faelle) {
        const QString text = QString::fromUtf8(f.text);
        int32_t wert = -99;
        EXPECT_EQ(textzuganzzahlversuchen(text, wert), f.gueltig) << f.text;
        if (f.gueltig) {
            EXPECT_EQ(wert, f.wert) << f.text;
            EXPECT_EQ(textzuganzzahl(text), f.wert) << f.text;
        } else {
            // The same rule as for textzuzahlversuchen: a refused text leaves the caller's value
            // alone.
            EXPECT_EQ(wert, -99) << f.text;
            EXPECT_THROW(textzuganzzahl(text), Konvertierungsfehler) << f.text;
        }
    }
}

TEST_F(Zahlen, TolerantesLesenNimmtPunktUndKomma)
{
    struct Fall
    {
        const char *text;
        bool gueltig;
        double wert;
    };
    // One separator of either kind is allowed, whichever is set. A second one makes the text
    // invalid, even in the form "1.234,5", so a thousands point is never guessed at.
    const Fall faelle[] = {
        {"1,5", true, 1.5},      {"1.5", true, 1.5},    {" 0.35 ", true, 0.35},
        {"-0,18", true, -0.18},  {"1.5E3", true, 1500}, {"3", true, 3},
        {"", false, 0},          {"abc", false, 0},     {"1.234,5", false, 0},
        {"1.2.3", false, 0},     {"1,2,3", false, 0},   {" ", false, 0},
    };
    // The same table under both settings shows that the result doesn't depend on the separator.
    for (char trenner : {',', '.'}) {
        dezimaltrennersetzen(QLatin1Char(trenner));
        for (const Fall &f : faelle) {
            double wert = -99;
            EXPECT_EQ(zahllesen(QString::fromUtf8(f.text), wert), f.gueltig) << f.text << " " << trenner;
            // Checks both outcomes at once: the value read, or the untouched -99.
            EXPECT_DOUBLE_EQ(wert, f.gueltig ? f.wert : -99) << f.text << " " << trenner;
        }
    }
}

TEST_F(Zahlen, GeschriebeneZahlenLesenSichZurueck)
{
    // Spread over many magnitudes, so both the fixed and the exponent form are read back.
    for (char trenner : {',', '.'}) {
        dezimaltrennersetzen(QLatin1Char(trenner));
        double wert = 1.234567890123e-12;
        // The negative factor flips the sign at each step, and 300 steps lead from about 1E-12 to
        // about 1E246, well short of overflow.
        for (int i = 0; i < 300; ++i, wert *= -7.3) {
            const QString text = zahlzutext(wert);
            double gelesen = 0;
            ASSERT_TRUE(textzuzahlversuchen(text, gelesen)) << text.toStdString();
            // Cutting to 15 significant digits changes a value by at most 5E-15 of its size, so
            // 1E-14 leaves room for the reading as well.
            EXPECT_NEAR(gelesen, wert, std::fabs(wert) * 1e-14) << text.toStdString();
        }
    }
}

// Every finite double writes a text that reads back to it within the 15
// written digits, and that text is what the value read back writes again:
// the largest values (whose rounding would pass the largest double), the
// smallest subnormals, the range 1E30..1E308 and both zeros.
TEST_F(Zahlen, GanzerZahlenbereichLiestSichZurueck)
{
    using grenzen = std::numeric_limits<double>;
    struct Fall
    {
        double wert;
        const char *text; // with the comma; nullptr where only the round trip is checked
    };
    // The largest double, 1.7976931348623157E308, would round to 1,79769313486232E308 at 15
    // digits, which lies above it and would fail as overflow on reading; here the last digit is
    // therefore cut, not raised. Where rounding up stays in range it still happens, as
    // 9.999999999999999e307 giving 1E308 shows.
    const Fall faelle[] = {
        {grenzen::max(), "1,79769313486231E308"},
        {-grenzen::max(), "-1,79769313486231E308"},
        {std::nextafter(grenzen::max(), 0.0), "1,79769313486231E308"},
        {1.797693134862315e308, "1,79769313486231E308"}, // the 15th digit's halfway point
        {1.79769313486231e308, "1,79769313486231E308"},
        {1.7976931348623e308, "1,7976931348623E308"},
        {9.999999999999999e307, "1E308"},
        {1e308, "1E308"},
        {1e307, "1E307"},
        {1e30, "1E30"},
        {1.5e30, "1,5E30"},
        {-7.25e200, "-7,25E200"},
        {grenzen::denorm_min(), "4,94065645841247E-324"},
        {-grenzen::denorm_min(), "-4,94065645841247E-324"},
        {2 * grenzen::denorm_min(), "9,88131291682493E-324"},
        {std::nextafter(grenzen::min(), 0.0), nullptr}, // the largest subnormal
        {grenzen::min(), "2,2250738585072E-308"},
        {-0.0, "0"},
        {0.0, "0"},
        {123.456, "123,456"},
    };
    for (char trenner : {',', '.'}) {
        dezimaltrennersetzen(QLatin1Char(trenner));
        for (const Fall &f : faelle) {
            const QString text = zahlzutext(f.wert);
            // The table holds comma texts only; the replacement makes them fit the separator of
            // this pass.
            if (f.text)
                EXPECT_EQ(text, QString::fromUtf8(f.text).replace(QLatin1Char(','), QLatin1Char(trenner)))
                    << f.wert;
            double gelesen = 0;
            ASSERT_TRUE(textzuzahlversuchen(text, gelesen)) << text.toStdString();
            EXPECT_NO_THROW(textzuzahl(text)) << text.toStdString();
            // For subnormals 1E-14 of the value is smaller than the gap between neighbouring
            // doubles, or even 0, so one smallest step is allowed at least.
            EXPECT_LE(std::fabs(gelesen - f.wert), std::max(std::fabs(f.wert) * 1e-14, grenzen::denorm_min()))
                << text.toStdString();
            // Writing must be stable: a value stored as text and loaded again may not change its
            // text at the next save.
            EXPECT_EQ(zahlzutext(gelesen), text) << f.wert;
        }
    }
}

// Over the whole range the fixed-point form is never longer than sign, 21
// digits, separator and 18 decimals, and every text reads back.
TEST_F(Zahlen, FestkommaWirdNieUebermaessigLang)
{
    using grenzen = std::numeric_limits<double>;
    // Multiplying by -1E7 alternates the sign and runs from the smallest subnormal to about 5E306;
    // the next step is infinite and ends the loop.
    for (double wert = grenzen::denorm_min(); std::isfinite(wert); wert *= -1.0e7) {
        for (int nachkommastellen : {0, 3, 18}) {
            for (int stellen : {7, 15, 17}) {
                const QString text = zahlzutextfest(wert, nachkommastellen, stellen);
                // 41 is 1 + 21 + 1 + 18, the longest fixed form.
                EXPECT_LE(text.size(), 41) << text.toStdString();
                double gelesen = 0;
                // Only readability is checked, not the value, since few decimals may write a tiny
                // number as 0,000.
                EXPECT_TRUE(textzuzahlversuchen(text, gelesen)) << text.toStdString();
            }
        }
    }
}
