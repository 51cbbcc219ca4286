// Values that keep a computed number beside their text: the text made late
// must be the one the number form writes, the number the one that text reads
// back as, and every command must see the same value whether it reads the
// text or the number.
#include "macro/makrotest.h"

#include <cmath>
#include <cstring>
#include <limits>
#include <random>

#include "kernel/speicher/geometriezugriff.h"
#include "macro/makrobefehle.h"
#include "macro/makrowerte.h"
#include "platform/zahlen.h"

namespace werte_test {

// A computed number as value against the text written at once and read back.
void wieeinsofortgeschriebenertext(double x)
{
    const QString text = makrozahltext(x);
    const Makrowert w = Makrowert::zahl(x);
    double gelesen = 0.0;
    ASSERT_TRUE(zahllesen(text, gelesen)) << text.toStdString();
    // The number first: a text made before would hide a kept number that
    // differs from the text's.
    const double zahl = w.zahlwert();
    EXPECT_EQ(std::memcmp(&zahl, &gelesen, sizeof zahl), 0)
        << std::hexfloat << x << " keeps " << zahl << ", its text " << text.toStdString() << " reads " << gelesen;
    EXPECT_EQ(w.text(), text) << std::hexfloat << x;
}

class Zahlwert : public ::testing::TestWithParam<QChar>
{
protected:
    void SetUp() override { dezimaltrennersetzen(GetParam()); }
    void TearDown() override { dezimaltrennersetzen(QLatin1Char(',')); }
};

TEST_P(Zahlwert, GleichtDemSofortGeschriebenenText)
{
    const double grenzfaelle[] = {
        0.0, -0.0, 1, -1, 7, 999999999999999, -999999999999999, 1e15, -1e15, 1e15 + 1, 9007199254740993.0,
        0.1 + 0.2, 1.0 / 3, 2.0 / 3, 0.1 * 3, 2.5, -2.5, 0.0001, 0.00001, 1.5e-10, 1e20, 1e21, 1e22, 1e23,
        123456.789, 9.9999999999999999, 0.35, 1e300 * 1.5,
        std::numeric_limits<double>::max(), -std::numeric_limits<double>::max(),
        std::numeric_limits<double>::min(), std::numeric_limits<double>::denorm_min(),
        std::numeric_limits<double>::denorm_min() * 123456789, std::numeric_limits<double>::min() * 0.9999,
        std::numeric_limits<double>::epsilon(), 1 + std::numeric_limits<double>::epsilon(),
    };
    for (const double x : grenzfaelle)
        wieeinsofortgeschriebenertext(x);

    // Arbitrary bit patterns, ratios of small numbers and decimal fractions
    // with 14 to 17 digits: the ones whose text cuts digits and the ones
    // whose text keeps them all.
    std::mt19937_64 zufall(56);
    for (int i = 0; i < 1500; ++i) {
        const uint64_t bits = zufall();
        double x = 0.0;
        std::memcpy(&x, &bits, sizeof x);
        if (std::isfinite(x))
            wieeinsofortgeschriebenertext(x);
        const double a = double(int64_t(zufall() % 2000001) - 1000000);
        const double b = double(zufall() % 999 + 1);
        wieeinsofortgeschriebenertext(a / b);
        wieeinsofortgeschriebenertext(a / b * std::pow(10.0, double(int(zufall() % 60) - 30)));
        const uint64_t ziffern = zufall() % 100000000000000000ull;
        wieeinsofortgeschriebenertext(double(ziffern) * std::pow(10.0, -double(zufall() % 20)));
    }
}

INSTANTIATE_TEST_SUITE_P(Trenner, Zahlwert, ::testing::Values(QLatin1Char(','), QLatin1Char('.')));

TEST(Makrowert, NichtEndlichIstNurText)
{
    for (const double x : {std::numeric_limits<double>::infinity(), -std::numeric_limits<double>::infinity(),
                           std::numeric_limits<double>::quiet_NaN()}) {
        const Makrowert w = Makrowert::zahl(x);
        EXPECT_EQ(w.text(), makrozahltext(x));
        EXPECT_THROW(w.zahlwert(), Konvertierungsfehler);
    }
}

TEST(Makrowert, GanzeZahlenUeber1E15BleibenZiffern)
{
    struct Fall
    {
        int64_t wert;
        const char *text;
    };
    const Fall faelle[] = {
        {0, "0"},
        {-12, "-12"},
        {999999999999999, "999999999999999"},
        {1000000000000000, "1000000000000000"},
        {-1000000000000000000, "-1000000000000000000"},
        {std::numeric_limits<int64_t>::max(), "9223372036854775807"},
    };
    for (const Fall &f : faelle) {
        const Makrowert w = Makrowert::ganz(f.wert);
        EXPECT_EQ(w.text(), QLatin1String(f.text));
        EXPECT_EQ(w.zahlwert(), makrozahl(QString::fromLatin1(f.text))) << f.text;
    }
}

TEST(Makrowert, LiteralBehaeltSeinenText)
{
    struct Fall
    {
        const char *text;
        bool zahl;     // reads as a number
        double wert;
    };
    // Texts the number form writes otherwise keep their own: what a token
    // was written as is what it shows.
    const Fall faelle[] = {
        {"3", true, 3},       {"-12", true, -12},  {"1E20", true, 1e20},   {"007", true, 7},
        {"+3", true, 3},      {"-0", true, 0},     {"2,5", true, 2.5},     {"2.5", true, 2.5},
        {"1e20", true, 1e20}, {"1E+20", true, 1e20}, {"0,0", true, 0},     {"", true, 0},
        {"$10", false, 0},    {"abc", false, 0},   {"1,2,3", false, 0},    {"1E400", false, 0},
    };
    for (const Fall &f : faelle) {
        const QString text = QString::fromUtf8(f.text);
        const Makrowert w = Makrowert::literal(text);
        EXPECT_EQ(w.text(), text);
        if (f.zahl)
            EXPECT_EQ(w.zahlwert(), f.wert) << f.text;
        else
            EXPECT_THROW(w.zahlwert(), Konvertierungsfehler) << f.text;
        int32_t a = 0, b = 0;
        const bool ganz = makroganzzahlversuchen(text, a);
        EXPECT_EQ(w.ganzzahlversuchen(b), ganz) << f.text;
        EXPECT_EQ(a, b) << f.text;
    }
}

TEST(Makrowert, GanzzahlNurAusGanzenZiffern)
{
    struct Fall
    {
        double wert;
        bool ganz;
        int32_t zahl;
    };
    // As the text of the number reads as an integer.
    const Fall faelle[] = {
        {3, true, 3},
        {-2147483648.0, true, std::numeric_limits<int32_t>::min()},
        {2147483647.0, true, std::numeric_limits<int32_t>::max()},
        {2147483648.0, false, 0},
        {2.5, false, 0},
        {1e15, false, 0},
        {-0.0, true, 0},
    };
    for (const Fall &f : faelle) {
        const Makrowert w = Makrowert::zahl(f.wert);
        int32_t zahl = 0;
        EXPECT_EQ(w.ganzzahlversuchen(zahl), f.ganz) << f.wert;
        EXPECT_EQ(zahl, f.zahl) << f.wert;
        int32_t ausdemtext = 0;
        EXPECT_EQ(makroganzzahlversuchen(makrozahltext(f.wert), ausdemtext), f.ganz) << f.wert;
    }
}

TEST(Makrowert, TexteVergleichenWieTexte)
{
    dezimaltrennersetzen(QLatin1Char(','));
    // A number whose text waits against texts and other numbers.
    EXPECT_TRUE(Makrowert::zahl(5) == Makrowert::literal(QStringLiteral("5")));
    EXPECT_FALSE(Makrowert::zahl(5) == Makrowert::literal(QStringLiteral("5.0")));
    EXPECT_FALSE(Makrowert::zahl(5) == Makrowert::literal(QStringLiteral("05")));
    EXPECT_TRUE(Makrowert::zahl(0.1 + 0.2) == Makrowert::zahl(0.3));
    EXPECT_TRUE(Makrowert::zahl(2.5) == QLatin1String("2,5"));
    EXPECT_TRUE(Makrowert::zahl(-0.0) == Makrowert::zahl(0.0));
    EXPECT_TRUE(Makrowert::zahl(0).textistnull());
    EXPECT_TRUE(Makrowert::zahl(-0.0).textistnull());
    EXPECT_FALSE(Makrowert::literal(QStringLiteral("0.0")).textistnull());
    EXPECT_FALSE(Makrowert::literal(QStringLiteral("00")).textistnull());
    EXPECT_FALSE(Makrowert::zahl(12).grossgleich(QLatin1String("\\VAR")));
    EXPECT_TRUE(Makrowert(QStringLiteral("\\var")).grossgleich(QLatin1String("\\VAR")));
    EXPECT_TRUE(Makrowert::zahl(-12).grossgleich(QLatin1String("-12")));
    EXPECT_FALSE(Makrowert::zahl(12).textenthaelt(QStringLiteral("$@")));
    EXPECT_TRUE(Makrowert::zahl(1e20).textenthaelt(QStringLiteral("E2")));
    // A value changed as text loses its number.
    Makrowert w = Makrowert::zahl(5);
    w = QStringLiteral("abc");
    EXPECT_THROW(w.zahlwert(), Konvertierungsfehler);
    EXPECT_EQ(w.text(), QStringLiteral("abc"));
}

// Macros whose values are computed and then read as texts, compared, used
// as counts and computed on again.
struct Fall
{
    const char *quelle;
    const char *stapel;  // the stack after the run, "|"-separated, bottom first
    const char *meldung; // the message of the error box, "" for none
};

class Berechnet : public Makrotest, public ::testing::WithParamInterface<Fall>
{
};

TEST_P(Berechnet, WieAusDemGezeigtenText)
{
    const Fall &f = GetParam();
    const QStringList s = lauf(QString::fromUtf8(f.quelle));
    EXPECT_EQ(s.join(QLatin1Char('|')), QString::fromUtf8(f.stapel)) << f.quelle;
    EXPECT_EQ(letztemeldung(), QString::fromUtf8(f.meldung)) << f.quelle;
}

const Fall berechnet[] = {
    // The computation goes on from the 15 digits the text shows.
    {"0.1 0.2 ADD 0.3 SUB", "0", ""},
    {"0.1 3 MUL 0.3 SUB", "0", ""},
    {"1 3 DIV 3 MUL", "0,999999999999999", ""},
    {"1 3 DIV 3 MUL 1 SUB", "-9,99200722162641E-16", ""},
    {"9007199254740993 1 MUL 9007199254740990 SUB", "0", ""},
    {"999999999999999 1 ADD -999999999999999 1 SUB", "1E15|-1E15", ""},
    {"1,5E-10 2 MUL 0,00001 3 MUL", "3E-10|3E-5", ""},
    {"0 -1 MUL 5 -1 MUL 5 ADD", "0|0", ""},
    {"1.7976931348623157E308 1 MUL 10 DIV 10 MUL", "1,79769313486231E308", ""},
    // Texts compared with computed numbers.
    {"2 3 ADD 5 EQ 2 3 ADD (5) EQ 2 3 ADD 5.0 EQ 2 3 ADD 05 NE", "-1|-1|0|-1", ""},
    {"1.5 1 ADD (2,5) EQ 1.5 1 ADD (2.5) EQ", "-1|0", ""},
    {"0.1 0.2 ADD (0,3) EQ 1 3 DIV (0,333333333333333) EQ", "-1|-1", ""},
    {"0.1 0.2 ADD 0.3 EQ 0.1 0.2 ADD 0.3 GE 0.1 0.2 ADD 0.3 GT", "0|-1|0", ""},
    {"1 4 DIV 2 4 DIV EQ 1 4 DIV 0.25 1 MUL EQ", "0|-1", ""},
    // Computed numbers read as texts.
    {"1.5 1 ADD LENGTH 1 2 ADD 5 STRADD 10 3 DIV 4 LEFTSTR", "3|35|3,33", ""},
    {"1E10 1 MUL 1E20 1 MUL STRADD", "100000000001E20", ""},
    {"4 5 MUL ISTEXT 4 5 MUL 0 POS", "0|2", ""},
    // Computed numbers as integers, counts and divisors.
    {"6 2 MUL 10 AND 2 1 ADD { x }", "8|x|x|x", ""},
    {"1E18 1 IDIV 1E18 1 IDIV 1 MUL 1E18 1 IDIV (1000000000000000000) EQ", "1000000000000000000|1E18|-1", ""},
    {"7 3 3 SUB DIV", "7|0", "Divison durch 0 bei DIV"},
    {"7 0 -1 MUL IDIV", "7|0", "Divison durch 0 bei IDIV"},
    {"7 0 0.1 MUL DIV", "7|0", "Divison durch 0 bei DIV"},
    {"2.5 0 ADD { x }", "2,5", "Unbekannter Fehler führte zum Abbruch bei {  2,5     "},
    {"1E10 1 MUL 1 AND", "10000000000|1", "Schwerer Fehler bei AND"},
    // Values beyond the double range stop with their operands as texts.
    {"1E308 10 MUL", "1E308|10", "Unbekannter Fehler führte zum Abbruch bei MUL  1E308   10  "},
    {"1E308 1 MUL 1E308 1 MUL ADD", "1E308|1E308", "Unbekannter Fehler führte zum Abbruch bei ADD  1E308   1E308  "},
    {"1E-300 1E-300 MUL 1 ADD", "1", ""},
    {"0 LOG", "0", "Schwerer Fehler bei LOG"},
    {"1E200 1E200 POWER", "1E200|1E200", "Schwerer Fehler bei POWER"},
    // The stack commands move values, numbers or texts.
    {"1 2 ADD 4 EXCH DUP 2 MULTIDUP", "4|3|3|3|3", ""},
    {"1 3 DIV DUP 3 MUL EXCH 3 MUL EQ", "-1", ""},
};

INSTANTIATE_TEST_SUITE_P(Makro, Berechnet, ::testing::ValuesIn(berechnet));

TEST_F(Makrotest, VariablenBehaltenBerechneteZahlen)
{
    EXPECT_EQ(lauf(QStringLiteral("/a 1 3 DIV DEF a 3 MUL /b 2 3 ADD DEF b b MUL")).join('|'),
              QStringLiteral("0,999999999999999|25"));
    EXPECT_EQ(variable(QStringLiteral("a")), QStringLiteral("0,333333333333333"));
    EXPECT_EQ(variable(QStringLiteral("b")), QStringLiteral("5"));

    // A token read before its variable exists pushes its text, after it the
    // value; the same DEF token names another variable each pass.
    EXPECT_EQ(lauf(QStringLiteral("2 { x /x 5 DEF }")).join('|'), QStringLiteral("x|5"));
    lauf(QStringLiteral("/n 0 DEF 3 { (v) n STRADD n 10 MUL DEF /n n 1 ADD DEF } v0 v1 v2"));
    EXPECT_EQ(stapel().join('|'), QStringLiteral("0|10|20"));
    EXPECT_EQ(variable(QStringLiteral("v2")), QStringLiteral("20"));
    EXPECT_EQ(variable(QStringLiteral("n")), QStringLiteral("3"));

    // One DEF token setting two existing variables by turns.
    lauf(QStringLiteral("/p (a) DEF /q (b) DEF /a 0 DEF /b 0 DEF 2 { p 1 DEF /p q DEF }"));
    EXPECT_EQ(variable(QStringLiteral("a")), QStringLiteral("1"));
    EXPECT_EQ(variable(QStringLiteral("b")), QStringLiteral("1"));

    // The unit follows every DEF of einheit, also from one token again.
    lauf(QStringLiteral("/e (cm) DEF 2 { /einheit e DEF /e (m) DEF }"));
    EXPECT_EQ(global.einheit, 3);
    EXPECT_EQ(variable(QStringLiteral("einheit")), QStringLiteral("m"));

    // A value that holds the literal prefix loses it when pushed, each time.
    EXPECT_EQ(lauf(QStringLiteral("/t ($@§$@§b) DEF t t")).join('|'), QStringLiteral("$@§b|$@§b"));
}

TEST_F(Makrotest, SchleifenZaehlenJedenDurchgang)
{
    // Long enough to pass the looks at the window messages between tokens.
    EXPECT_TRUE(lauf(QStringLiteral("/s 0 DEF /i 0 DEF 10000 { s i ADD 3 MUL 3 DIV /s EXCH DEF i 1 ADD /i EXCH DEF "
                                    "s 1 SUB POP }"))
                    .isEmpty());
    EXPECT_EQ(variable(QStringLiteral("i")), QStringLiteral("10000"));
    EXPECT_EQ(variable(QStringLiteral("s")), QStringLiteral("49995000"));
    // POP and EXCH are commands of the executor: the last one is recorded.
    EXPECT_EQ(makrolauf.letzterbefehl, befehlsuchen(QStringLiteral("POP")));
    EXPECT_EQ(lauf(QStringLiteral("/n 0 DEF 3 { 3000 { /n n 1 ADD DEF } } n")).join('|'), QStringLiteral("9000"));
    EXPECT_EQ(makrolauf.schleifentiefe(), 0);
    EXPECT_EQ(makrolauf.letzterbefehl, -1);
    EXPECT_GE(protokoll.anzahl("nachrichtenverarbeiten"), 2);
}

TEST_F(Makrotest, BerechneteKoordinatenWieGeschriebene)
{
    // Points from computed numbers land where the same numbers typed land.
    lauf(QStringLiteral("1 3 DIV 10 2 DIV MOVETO 10 3 DIV 4 2 MUL LINETO 0,333333333333333 5 MOVETO "
                        "3,33333333333333 8 LINETO"));
    const std::vector<int32_t> l = lebende();
    ASSERT_EQ(l.size(), 2u) << letztemeldung().toStdString();
    double a[4], b[4];
    linienpunktelesen(l[0], a[0], a[1], a[2], a[3]);
    linienpunktelesen(l[1], b[0], b[1], b[2], b[3]);
    for (int i = 0; i < 4; ++i)
        EXPECT_EQ(a[i], b[i]) << i;

    // A point beyond the double range in centimetres stops as a typed one does.
    global.einheit = 2;
    global.einheitenfaktor = 0.1;
    for (const char *quelle : {"1E308 1 MUL 1E308 1 MUL MOVETO", "1E308 1E308 MOVETO"}) {
        EXPECT_EQ(lauf(QString::fromLatin1(quelle)).join('|'), QStringLiteral("1E308|1E308")) << quelle;
        EXPECT_EQ(letztemeldung(), QStringLiteral("Unbekannter Fehler führte zum Abbruch bei MOVETO  1E308   1E308  "))
            << quelle;
    }
}

TEST_F(Makrotest, DezimalpunktSystemZeigtBerechneteZahlenMitPunkt)
{
    dezimaltrennersetzen(QLatin1Char('.'));
    EXPECT_EQ(lauf(QStringLiteral("1 4 DIV 1 4 DIV (0.25) EQ 1.5E-10 2 MUL 0,1 0,2 ADD 0.3 SUB")).join('|'),
              QStringLiteral("0.25|-1|3E-10|0"));
    dezimaltrennersetzen(QLatin1Char(','));
}

} // namespace werte_test
