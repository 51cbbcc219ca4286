// The value commands: snippets and the stack (or the error text) they leave,
// over arithmetic, comparison, logic, strings, the stack commands and the
// number forms, on a system with the decimal comma.
#include "macro/makrotest.h"

#include "platform/zahlen.h"

namespace rechnen_test {

struct Fall
{
    const char *quelle;
    const char *stapel;  // the stack after the run, "|"-separated, bottom first
    const char *meldung; // the message of the error box, "" for none
};

class Werte : public Makrotest, public ::testing::WithParamInterface<Fall>
{
};

TEST_P(Werte, LassenDenStapelOderDenFehler)
{
    const Fall &f = GetParam();
    const QStringList s = lauf(QString::fromUtf8(f.quelle));
    EXPECT_EQ(s.join(QLatin1Char('|')), QString::fromUtf8(f.stapel)) << f.quelle;
    EXPECT_EQ(letztemeldung(), QString::fromUtf8(f.meldung)) << f.quelle;
}

const Fall faelle[] = {
    // Number forms: both separators read, the decimal comma written, the
    // exponent form from 1E15 and below 0.0001.
    {"3 4 ADD", "7", ""},
    {"1.5 1 ADD", "2,5", ""},
    {"1,5 2.5 ADD", "4", ""},
    {"1E20 1 MUL", "1E20", ""},
    {"1000000000000000 1 MUL", "1E15", ""},
    {"999999999999999 1 MUL", "999999999999999", ""},
    {"0,0001 1 MUL", "0,0001", ""},
    {"0,00001 1 MUL", "1E-5", ""},
    {"() 5 ADD", "5", ""},
    {"3 4 SUB", "-1", ""},
    {"3 4 DIV", "0,75", ""},
    // MOD and IDIV truncate towards zero.
    {"7 2 MOD", "1", ""},
    {"-7 2 MOD", "-1", ""},
    {"7.5 2 MOD", "1", ""},
    {"7 2 IDIV", "3", ""},
    {"-7 2 IDIV", "-3", ""},
    // ROUND takes halves to the even neighbour.
    {"2.5 0 ROUND", "2", ""},
    {"3.5 0 ROUND", "4", ""},
    {"1.25 1 ROUND", "1,2", ""},
    {"1234 -2 ROUND", "1200", ""},
    {"3.14159 2 FORMAT", "3,14", ""},
    {"2.5 2 FORMAT", "2,50", ""},
    // COS of exactly "90" is exactly 0; "90.0" is the computed value.
    {"90 COS", "0", ""},
    {"270 COS", "0", ""},
    {"90.0 COS", "6,12323399573677E-17", ""},
    {"30 SIN 2 MUL", "1", ""},
    {"1 ATN", "45", ""},
    {"16 SQR", "4", ""},
    {"100 LOG10", "2", ""},
    {"8 LOG2", "3", ""},
    {"2 10 POWER", "1024", ""},
    {"3 7 MAX 3 7 MIN", "7|3", ""},
    {"5 INC 5 DEC -5 ABS 5 NEG 7.9 INT -7.9 INT", "6|4|5|-5|7|-7", ""},
    {"5 ! 0 ! -3 !", "120|1|1", ""},
    {"3 ODD 3 EVEN 2.5 EVEN abc ODD", "-1|0|-1|Error", ""},
    // Comparisons: EQ and NE compare texts, GE .. LT numbers.
    {"abc ABC EQ 1 1.0 EQ 1 1 EQ", "0|0|-1", ""},
    {"1 1.0 NE 2 1 GE 1 2 GT 2 2 LE 3 2 LT", "-1|-1|0|-1|0", ""},
    // Logic works bitwise on 32-bit integers.
    {"0 NOT -1 NOT 1 NOT", "-1|0|-2", ""},
    {"12 10 AND 12 10 OR 12 10 XOR -1 -1 EQV", "8|14|6|-1", ""},
    // Strings.
    {"Haus nummer STRADD", "Hausnummer", ""},
    {"(K) 228 STRADDASC", "Kä", ""},
    {"/x1 (eins) DEF x 1 STRADDV x 2 STRADDV", "eins|x2", ""},
    {"0 0 3 4 DISTANCE", "5", ""},
    {"0 0 0 10 ANGLE 0 0 -1 0 ANGLE", "90|180", ""},
    // The stack commands.
    {"a b c 2 MULTIDUP", "a|b|c|b|c", ""},
    {"a b EXCH", "b|a", ""},
    {"a DUP POP", "a", ""},
    {"a b c CLEAR", "", ""},
    {"/v 42 DEF (v) (\\VAR) EXCH (w) (\\var) EXCH", "42|w", ""},
    // String functions count Windows-1252 bytes from 1.
    {"12,5 ISTEXT abc ISTEXT () ISTEXT", "0|-1|0", ""},
    {"Hausnummer 4 LEFTSTR Hausnummer 20 RIGHTSTR Hausnummer 0 5 MIDSTR", "Haus|Hausnummer|Hausn", ""},
    {"Hausnummer x LEFTSTR", "Hausnummer", ""},
    {"Hausnummer nummer POS Hausnummer z POS Haus () POS", "5|0|0", ""},
    {"() LENGTH (Größe) LENGTH", "0|5", ""},
    // Errors.
    {"3 ADD", "3", "Zuwenig Parameter für ADD"},
    {"7 0 DIV", "7|0", "Divison durch 0 bei DIV"},
    {"7 0.0 DIV", "7|0.0", "Unbekannter Fehler führte zum Abbruch bei DIV  7   0.0  "},
    {"7 0.0 IDIV", "7|0.0", "Schwerer Fehler bei IDIV"},
    {"7 0 MOD", "7|0", "Divison durch 0 bei MOD"},
    {"3 a ADD", "3|a", "Unbekannter Fehler führte zum Abbruch bei ADD  3   a  "},
    // SUB stops like ADD, where it gave "1" and ran on.
    {"a 4 SUB 5", "a|4", "Unbekannter Fehler führte zum Abbruch bei SUB  a   4  "},
    {"-1 SQR", "-1", "Schwerer Fehler bei SQR"},
    {"2 ASIN", "2", "Schwerer Fehler bei ASIN"},
    {"171 !", "-1", "Ungültiger Parameter bei !"},
    {"2147483648 1 AND", "2147483648|1", "Schwerer Fehler bei AND"},
    {"a b c 4 MULTIDUP", "a|b|c", "Zuwenig Parameter für MULTIDUP"},
    {"/12 5 DEF", "/12|5", "Die Zahl 12 ist als Variablenname nicht zulässig."},
    {"/ 5 DEF", "/|5", "Die Zahl  ist als Variablenname nicht zulässig."},
};

INSTANTIATE_TEST_SUITE_P(Makro, Werte, ::testing::ValuesIn(faelle));

TEST_F(Makrotest, VariablenSindOhneGrossschreibungUndTexteNie)
{
    EXPECT_EQ(lauf(QStringLiteral("/x 5 DEF /X 6 DEF x A (a) /a 7 DEF a")).join('|'),
              QStringLiteral("6|A|a|7"));
    EXPECT_EQ(variable(QStringLiteral("x")), QStringLiteral("6"));
    // One row per name: the second DEF wrote the first row.
    int zeilen = 0;
    for (const QString &n : makrolauf.variablennamen)
        zeilen += n == QLatin1String("x");
    EXPECT_EQ(zeilen, 1);
    // An element index is looked up, a missing one left as written.
    EXPECT_EQ(lauf(QStringLiteral("/i 3 DEF /a[3] drei DEF a[i] v[k]")).join('|'), QStringLiteral("drei|v[k]"));
    // A variable named like a keyword is set but never read.
    EXPECT_EQ(lauf(QStringLiteral("/add 5 DEF 1 2 add")).join('|'), QStringLiteral("3"));
}

TEST_F(Makrotest, VordefinierteVariablenZeigenBlattEinheitUndFarben)
{
    global.einheit = 2;
    global.einheitenfaktor = 0.1;
    global.einheitenname = QStringLiteral("cm");
    global.planteilmassstab[1] = 50;
    global.nullpunktx = 4790;
    global.nullpunkty = 5148;
    global.farbe = 0x00336699; // blue 0x33, green 0x66, red 0x99
    lauf(QString());
    EXPECT_EQ(variable(QStringLiteral("workb")), QStringLiteral("2100"));
    EXPECT_EQ(variable(QStringLiteral("paperleft")), QStringLiteral("0"));
    EXPECT_EQ(variable(QStringLiteral("papertop")), QStringLiteral("1485"));
    EXPECT_EQ(variable(QStringLiteral("maßstab")), QStringLiteral("50"));
    EXPECT_EQ(variable(QStringLiteral("einheit")), QStringLiteral("cm"));
    EXPECT_EQ(variable(QStringLiteral("umrfaktor")), QStringLiteral("0,1"));
    EXPECT_EQ(variable(QStringLiteral("pi")), QStringLiteral("3,14159265358979"));
    EXPECT_EQ(variable(QStringLiteral("plred")) + variable(QStringLiteral("plgreen")) +
                  variable(QStringLiteral("plblue")),
              QStringLiteral("15310251"));
    EXPECT_EQ(variable(QStringLiteral("subroutine")), QStringLiteral("no"));
    EXPECT_EQ(makrolauf.variablennamen[size_t(makrozeile::acred)], QStringLiteral("acred"));
}

TEST_F(Makrotest, EinheitWirdMitDefGesetzt)
{
    lauf(QStringLiteral("/einheit CM DEF"));
    EXPECT_EQ(global.einheit, 2);
    EXPECT_DOUBLE_EQ(global.einheitenfaktor, 0.1);
    EXPECT_EQ(variable(QStringLiteral("einheit")), QStringLiteral("CM"));
    EXPECT_EQ(variable(QStringLiteral("umrfaktor")), QStringLiteral("0,1"));
    lauf(QStringLiteral("/einheit zoll DEF"));
    EXPECT_EQ(global.einheit, 2);
}

TEST_F(Makrotest, RotateDrehtDasSystemUndKehrtZurueck)
{
    lauf(QStringLiteral("30 ROTATE -30 ROTATE"));
    EXPECT_EQ(global.achsenwinkel, 0.0f);
    lauf(QStringLiteral("350 ROTATE 20 ROTATE"));
    EXPECT_FLOAT_EQ(global.achsenwinkel, 10.0f);
    lauf(QStringLiteral("0 ROTATE"));
    EXPECT_EQ(global.achsenwinkel, 0.0f);
}

TEST_F(Makrotest, DezimalpunktSystemSchreibtPunkte)
{
    dezimaltrennersetzen(QLatin1Char('.'));
    EXPECT_EQ(lauf(QStringLiteral("1,5 1 ADD 3.14159 2 FORMAT")).join('|'), QStringLiteral("2.5|3.14"));
    dezimaltrennersetzen(QLatin1Char(','));
}

TEST_F(Makrotest, ZufallszahlBleibtImBereich)
{
    for (int i = 0; i < 20; ++i) {
        const QStringList s = lauf(QStringLiteral("6 RND 0 RND"));
        ASSERT_EQ(s.size(), 2);
        EXPECT_GE(s[0].toInt(), 0);
        EXPECT_LE(s[0].toInt(), 5);
        EXPECT_EQ(s[1], QStringLiteral("0"));
    }
}

} // namespace rechnen_test
