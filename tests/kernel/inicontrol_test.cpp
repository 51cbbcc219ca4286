/*
 * Checks how lists of numbers, each item closed by ";", are read into arrays and written back as
 * text, and how a version entry in an INI file is compared. The decimal separator is shared state:
 * tests set it before a call that depends on it, and the fixture restores it. Targets are often
 * pre-filled with a marker such as 99 or 9, so an element left alone can be told from one read as
 * 0. On a broken item ganzzahlenlesen stores 0 and goes on, while the other list readers raise
 * Konvertierungsfehler and keep the elements already filled.
 */
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <vector>

#include "kernel/konstruktion/geometrie.h"
#include "kernel/speicher/inicontrol.h"
#include "platform/zahlen.h"

namespace {

// Every test here may change the decimal separator; it is put back afterwards.
class IniControlTest : public ::testing::Test
{
protected:
    void SetUp() override { trenner = dezimaltrenner(); }
    // TearDown also runs when an ASSERT ends a test body early, so a test may stop with either
    // separator set.
    void TearDown() override { dezimaltrennersetzen(trenner); }
    QChar trenner;
};

const QChar separatoren[] = {QLatin1Char('.'), QLatin1Char(',')};

} // namespace

TEST_F(IniControlTest, DezimaltextUnabhaengigVomTrenner)
{
    struct Fall
    {
        const char *text;
        double erwartet;
    };
    // Empty text counts as 0 and is not an error, unlike "abc" in the next test. The exponent form
    // is accepted together with a foreign separator: "2,5E3" is 2.5 * 1000 = 2500.
    const Fall faelle[] = {{"1,5", 1.5}, {"1.5", 1.5}, {"", 0.0}, {"-0.25", -0.25}, {"7", 7.0}, {"2,5E3", 2500.0}};
    for (QChar t : separatoren) {
        dezimaltrennersetzen(t);
        for (const Fall &fall : faelle) {
            SCOPED_TRACE(std::string(1, char(t.unicode())) + " " + fall.text);
            EXPECT_DOUBLE_EQ(dezimaltextlesen(fall.text), fall.erwartet);
        }
    }
}

TEST_F(IniControlTest, DezimaltextNurErsterFremderTrennerWirdGetauscht)
{
    for (QChar t : separatoren) {
        dezimaltrennersetzen(t);
        SCOPED_TRACE(std::string(1, char(t.unicode())));
        // Point: 1.234,5 becomes 1.234.5; comma: 1,234,5. Neither is a number.
        EXPECT_THROW(dezimaltextlesen("1.234,5"), Konvertierungsfehler);
        // The input holds the foreign separator twice. With the point set, "1,234,5" becomes
        // "1.234,5"; the second comma stays and the conversion fails.
        EXPECT_THROW(dezimaltextlesen(t == '.' ? "1,234,5" : "1.234.5"), Konvertierungsfehler);
        EXPECT_THROW(dezimaltextlesen("abc"), Konvertierungsfehler);
    }
}

TEST_F(IniControlTest, KommazahlenLesen)
{
    struct Fall
    {
        const char *liste;
        int anzahl;
        std::vector<double> erwartet; // the first elements after reading; the rest stay 99
    };
    // Reading stops once fewer than two characters are left. After "5;" the rest of "5;;" is a
    // single ";", so nothing more is stored, whereas after "1;" the rest of "1;;3;" is ";3;" and
    // its empty item still yields 0.
    const Fall faelle[] = {
        {"1,5;2.25;", 4, {1.5, 2.25, 99, 99}},
        {"0.18;0,25;0.35;", 3, {0.18, 0.25, 0.35, 99}},
        {"1;2", 4, {1, 99, 99, 99}},          // the trailing 2 has no ";"
        {"1;;3;", 4, {1, 0, 3, 99}},          // an empty item reads as 0
        {"1;2;3;4;", 2, {1, 2, 99, 99}},      // Count ends the reading
        {"", 4, {99, 99, 99, 99}},
        {";", 4, {99, 99, 99, 99}},           // fewer than two characters
        {"5;;", 4, {5, 99, 99, 99}},          // the last ";" stands alone
    };
    for (QChar t : separatoren) {
        dezimaltrennersetzen(t);
        for (const Fall &fall : faelle) {
            SCOPED_TRACE(std::string(1, char(t.unicode())) + " " + fall.liste);
            std::array<double, 4> werte;
            werte.fill(99);
            // The result is true even for an empty or cut-off list, so it does not tell a caller
            // how many elements were filled.
            EXPECT_TRUE(kommazahlenlesen(fall.liste, werte, fall.anzahl));
            for (std::size_t i = 0; i < werte.size(); ++i)
                EXPECT_DOUBLE_EQ(werte[i], fall.erwartet[i]) << i;
        }
    }
}

TEST_F(IniControlTest, KommazahlenLesenGibtUmwandlungsfehlerWeiter)
{
    dezimaltrennersetzen('.');
    std::array<double, 3> werte{99, 99, 99};
    EXPECT_THROW(kommazahlenlesen("1;x;3;", werte, 3), Konvertierungsfehler);
    // There is no rollback: the 1 read before the broken item stays in the array, and the broken
    // element and those behind it keep their old values.
    EXPECT_EQ(werte[0], 1.0);
    EXPECT_EQ(werte[1], 99.0);
    EXPECT_EQ(werte[2], 99.0);
}

TEST_F(IniControlTest, KommazahlenSchreiben)
{
    struct Fall
    {
        std::vector<double> werte;
        const char *punkt;
        const char *komma;
    };
    // Values are written with two decimals and a closing ";" after each item, the last one
    // included. 0.005 rounds up to 0.01, and 123456.789 is first cut to seven digits, 123456.8,
    // and then padded to 123456.80.
    const Fall faelle[] = {
        {{0.18, 0.25}, "0.18;0.25;", "0,18;0,25;"},
        {{1, -2.5, 0.005}, "1.00;-2.50;0.01;", "1,00;-2,50;0,01;"},
        {{123456.789}, "123456.80;", "123456,80;"}, // 7 significant digits
        {{}, "", ""},
    };
    for (const Fall &fall : faelle) {
        for (QChar t : separatoren) {
            // The read-back loop below changes the separator too, so it has to be set again before
            // each write.
            dezimaltrennersetzen(t);
            const QString erwartet = QString::fromLatin1(t == '.' ? fall.punkt : fall.komma);
            SCOPED_TRACE(erwartet.toStdString());
            // The old content must be replaced, not appended to; the case without values has to
            // leave an empty text.
            QString liste = "alt";
            EXPECT_TRUE(kommazahlenschreiben(liste, fall.werte, static_cast<int>(fall.werte.size())));
            EXPECT_EQ(liste, erwartet);
            // What is written reads back under either separator, up to the rounding.
            std::vector<double> zurueck(fall.werte.size());
            for (QChar lesen : separatoren) {
                dezimaltrennersetzen(lesen);
                kommazahlenlesen(liste, zurueck, static_cast<int>(zurueck.size()));
                // The fixed 0.005 covers rounding to two decimals, the relative part the limit of
                // seven digits. For 123456.789 the error is 0.011 and the allowance about 0.128.
                for (std::size_t i = 0; i < zurueck.size(); ++i)
                    EXPECT_NEAR(zurueck[i], fall.werte[i], 0.005 + std::fabs(fall.werte[i]) * 1e-6);
            }
        }
    }
}

TEST_F(IniControlTest, GanzzahlenLesen)
{
    struct Fall
    {
        const char *liste;
        int anzahl;
        std::array<int32_t, 4> erwartet; // untouched elements stay 99
    };
    // Only the first anzahl elements are cleared, so a count of 2 leaves the last two at 99 and a
    // count of 0 touches nothing. "1,5" is not an integer and therefore counts as a broken item.
    const Fall faelle[] = {
        {"3;;7;", 4, {3, 0, 7, 0}},
        {"1;2", 4, {1, 0, 0, 0}},
        {"1;x;3;", 4, {1, 0, 3, 0}},    // a broken item stays 0, reading goes on
        {"1,5;-8;", 4, {0, -8, 0, 0}},
        {"", 4, {0, 0, 0, 0}},           // Count elements are cleared first
        {"5;6;7;8;9;", 2, {5, 6, 99, 99}},
        {"5;6;", 0, {99, 99, 99, 99}},
    };
    for (const Fall &fall : faelle) {
        SCOPED_TRACE(fall.liste);
        std::array<int32_t, 4> werte{99, 99, 99, 99};
        EXPECT_TRUE(ganzzahlenlesen(fall.liste, werte, fall.anzahl));
        EXPECT_EQ(werte, fall.erwartet);
    }
}

TEST_F(IniControlTest, GanzzahlenSchreiben)
{
    const std::array<int32_t, 4> werte{3, -7, 0, 2147483647};
    QString liste;
    EXPECT_TRUE(ganzzahlenschreiben(liste, werte, 4));
    EXPECT_EQ(liste, QStringLiteral("3;-7;0;2147483647;"));
    // A count of 0 must also remove the text left by the previous call. Qt compares a null and an
    // empty QString as equal.
    EXPECT_TRUE(ganzzahlenschreiben(liste, werte, 0));
    EXPECT_EQ(liste, QString());
}

TEST_F(IniControlTest, SchalterBytesFarben)
{
    std::array<uint8_t, 3> schalter{9, 9, 9};
    EXPECT_TRUE(schalterlesen("1;0;1;", schalter, 3));
    EXPECT_EQ(schalter, (std::array<uint8_t, 3>{1, 0, 1}));
    schalter = {9, 9, 9};
    // Only the number 1 switches on; 2 and -1 give 0. The item is compared as a number, not as
    // text, so "01" below counts as 1.
    EXPECT_TRUE(schalterlesen("2;", schalter, 3));
    EXPECT_EQ(schalter, (std::array<uint8_t, 3>{0, 9, 9}));
    schalter = {9, 9, 9};
    EXPECT_TRUE(schalterlesen("-1;01;", schalter, 3));
    EXPECT_EQ(schalter, (std::array<uint8_t, 3>{0, 1, 9}));

    std::array<uint8_t, 4> bytes{};
    // Values outside 0 to 255 wrap instead of failing: 256 becomes 0, 257 becomes 1 and -1 becomes
    // 255.
    EXPECT_TRUE(bytewertelesen("7;256;257;-1;", bytes, 4));
    EXPECT_EQ(bytes, (std::array<uint8_t, 4>{7, 0, 1, 255}));

    std::array<uint32_t, 3> farben{};
    EXPECT_TRUE(farblistelesen("255;16777215;-1;", farben, 3));
    EXPECT_EQ(farben, (std::array<uint32_t, 3>{255u, 0xFFFFFFu, 0xFFFFFFFFu}));
}

TEST_F(IniControlTest, SchalterBytesFarbenGebenUmwandlungsfehlerWeiter)
{
    // An empty or broken item raises the error; the elements before it are filled.
    for (const char *liste : {"1;;1;", "1;x;1;", "1;0,5;1;"}) {
        SCOPED_TRACE(liste);
        // The marker 9 also shows that these readers, unlike ganzzahlenlesen, do not clear the
        // target first: after the error the elements from the broken one onward still hold 9.
        std::array<uint8_t, 3> schalter{9, 9, 9};
        EXPECT_THROW(schalterlesen(liste, schalter, 3), Konvertierungsfehler);
        EXPECT_EQ(schalter, (std::array<uint8_t, 3>{1, 9, 9}));
        std::array<uint8_t, 3> bytes{9, 9, 9};
        EXPECT_THROW(bytewertelesen(liste, bytes, 3), Konvertierungsfehler);
        EXPECT_EQ(bytes, (std::array<uint8_t, 3>{1, 9, 9}));
        std::array<uint32_t, 3> farben{9, 9, 9};
        EXPECT_THROW(farblistelesen(liste, farben, 3), Konvertierungsfehler);
        EXPECT_EQ(farben, (std::array<uint32_t, 3>{1, 9, 9}));
    }
}

TEST_F(IniControlTest, LangeListeEndetAmFeldende)
{
    // The caller claims 6 elements but hands over 3: nothing past the third is written.
    const QString liste = "1;2;3;4;5;6;";
    // The span covers three of the five elements; the last two are guards that would reveal a
    // write past its end.
    std::array<double, 5> kommazahlen{99, 99, 99, 99, 99};
    kommazahlenlesen(liste, std::span(kommazahlen).first(3), 6);
    EXPECT_EQ(kommazahlen, (std::array<double, 5>{1, 2, 3, 99, 99}));

    std::array<int32_t, 5> ganzzahlen{99, 99, 99, 99, 99};
    ganzzahlenlesen(liste, std::span(ganzzahlen).first(3), 6);
    EXPECT_EQ(ganzzahlen, (std::array<int32_t, 5>{1, 2, 3, 99, 99}));

    std::array<uint8_t, 5> bytes{99, 99, 99, 99, 99};
    bytewertelesen(liste, std::span(bytes).first(3), 6);
    EXPECT_EQ(bytes, (std::array<uint8_t, 5>{1, 2, 3, 99, 99}));
    std::array<uint8_t, 5> schalter{99, 99, 99, 99, 99};
    schalterlesen(liste, std::span(schalter).first(3), 6);
    EXPECT_EQ(schalter, (std::array<uint8_t, 5>{1, 0, 0, 99, 99}));
    std::array<uint32_t, 5> farben{99, 99, 99, 99, 99};
    farblistelesen(liste, std::span(farben).first(3), 6);
    EXPECT_EQ(farben, (std::array<uint32_t, 5>{1, 2, 3, 99, 99}));

    QString text;
    const std::array<double, 2> zwei{0.5, 1.5};
    dezimaltrennersetzen('.');
    // Writing is bounded by the span as well: a count of 5 over two values gives two items and no
    // padding.
    kommazahlenschreiben(text, zwei, 5);
    EXPECT_EQ(text, QStringLiteral("0.50;1.50;"));
    const std::array<int32_t, 2> zweiganz{4, 5};
    ganzzahlenschreiben(text, zweiganz, 5);
    EXPECT_EQ(text, QStringLiteral("4;5;"));
}

TEST_F(IniControlTest, IniVersionPruefen)
{
    QTemporaryDir ordner;
    const QString datei = ordner.path() + "/linien.ini";
    {
        // The inner block closes the file before it is read, which flushes the buffered text.
        // Without QIODevice::Text the "\r\n" line ends are written exactly as given.
        QFile f(datei);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write("[Linien]\r\nVersion=1.03\r\nAlt=1.3\r\n[Andere]\r\nVersion=1.02\r\n");
    }
    struct Fall
    {
        QString datei;
        const char *sektion;
        const char *schluessel;
        const char *version;
        bool erwartet;
    };
    // Versions are compared as text, not as numbers: "1.030" does not match the stored "1.03", nor
    // does a stored "1.3" match "1.03". A missing file or section gives false in the same way as a
    // missing key.
    const Fall faelle[] = {
        {datei, "Linien", "Version", "1.03", true},
        {datei, "linien", "VERSION", "1.03", true}, // sections and keys ignore case
        {datei, "Linien", "Version", "1.030", false},
        {datei, "Linien", "Version", "1,03", false},
        {datei, "Linien", "Alt", "1.03", false},
        {datei, "Andere", "Version", "1.03", false},
        {datei, "Fehlt", "Version", "1.03", false},
        {datei, "Linien", "Fehlt", "1.03", false},
        {ordner.path() + "/fehlt.ini", "Linien", "Version", "1.03", false},
        // A missing key reads as "keine Version"; the comparison is exact.
        {datei, "Linien", "Fehlt", "keine Version", true},
        {datei, "Linien", "Fehlt", "Keine Version", false},
    };
    for (const Fall &fall : faelle) {
        SCOPED_TRACE(std::string(fall.sektion) + "/" + fall.schluessel + " " + fall.version);
        EXPECT_EQ(iniversionpruefen(fall.datei, fall.sektion, fall.schluessel, fall.version), fall.erwartet);
    }
}
