// Flow texts: the style characters, the width of styled lines and the word
// wrap of the text in hand, measured with the fixed font measure (a character
// of height h is ceil(h / 2) pixels wide, one more when bold).
#include <gtest/gtest.h>

#include <QString>
#include <QStringList>
#include <stdexcept>

#include "kernel/speicher/global.h"
#include "platform/schriftmass.h"
#include "kernel/bearbeitung/fliesstext.h"
#include "platform/zustandsanmeldung.h"

namespace {

class Fliesstext : public ::testing::Test
{
protected:
    Schriftmassfest mass;

    void SetUp() override
    {
        programmzustandzuruecksetzen();
        schriftmasssetzen(&mass);
    }
    void TearDown() override
    {
        schriftmasssetzen(nullptr);
        programmzustandzuruecksetzen();
    }

    // Puts lines (and style strings, plain when not given) into the text in hand.
    static void textsetzen(const QStringList &zeilen, const QStringList &formate = {})
    {
        for (int i = 0; i < zeilen.size(); ++i) {
            global.textzeilen[i + 1] = zeilen[i];
            global.textformate[i + 1] = i < formate.size() ? formate[i] : QString(zeilen[i].size(), u'0');
        }
        fliesstext.textzeilenanzahl = uint8_t(zeilen.size());
    }
    static QStringList zeilen()
    {
        QStringList ergebnis;
        for (int i = 1; i <= fliesstext.textzeilenanzahl; ++i)
            ergebnis << global.textzeilen[i];
        return ergebnis;
    }
    static QStringList formate()
    {
        QStringList ergebnis;
        for (int i = 1; i <= fliesstext.textzeilenanzahl; ++i)
            ergebnis << global.textformate[i];
        return ergebnis;
    }
    // Wraps at a font height of 10 pixels (5 pixels per plain character).
    static void umbrechen(int32_t breite)
    {
        fliesstext.textbreite = breite;
        fliesstextumbrechen(10, QStringLiteral("Arial"));
    }
};

// --- Style characters ---

TEST(Stilzeichen, WertUndZeichenEntsprechenEinander)
{
    const struct
    {
        uint8_t wert;
        char16_t zeichen;
    } faelle[] = {{0, u'0'}, {9, u'9'}, {10, u'A'}, {16, u'G'}, {31, u'V'}, {35, u'Z'}, {36, u'['}, {127, 182}};
    for (const auto &f : faelle) {
        QString z;
        stilzeichenbilden(f.wert, z);
        EXPECT_EQ(z, QString(QChar(f.zeichen))) << int(f.wert);
        EXPECT_EQ(stilzeichenlesen(z), f.wert) << int(f.wert);
    }
}

TEST(Stilzeichen, AndereTexteLesenSichNachDerRegel)
{
    const struct
    {
        QString zeichen;
        uint8_t wert;
    } faelle[] = {
        {QStringLiteral("a"), 42},     {QStringLiteral("#"), 0},   {QString(), 0},
        {QStringLiteral("12"), 0},     // not a single digit: '1' − 55 is out of range
        {QStringLiteral("AB"), 10},    // only the first character counts
        {QString(QChar(183)), 128},    {QString(QChar(184)), 0}, {QString(QChar(0x20AC)), 0},
    };
    for (const auto &f : faelle)
        EXPECT_EQ(stilzeichenlesen(f.zeichen), f.wert) << f.zeichen.toStdString();
}

// --- Measuring ---

TEST_F(Fliesstext, ZeilenbreiteAusLaeufenGleichenStils)
{
    fliesstext.textschrifthoehe = 10;
    fliesstext.textschriftname = QStringLiteral("Arial");
    const struct
    {
        QString zeile;
        QString stile;
        int32_t breite;
    } faelle[] = {
        {QStringLiteral("abc"), QStringLiteral("000"), 15},      // 15 × 1.02 = 15.3
        {QStringLiteral("abcdefghij"), QString(), 51},           // no style string: plain
        {QStringLiteral("abcd"), QStringLiteral("11"), 22},      // two runs: 6 + 6 bold, 5 + 5 plain; 22.44
        {QStringLiteral("ab\r"), QStringLiteral("000"), 10},     // the carriage return is not measured
        {QStringLiteral("\r"), QStringLiteral("0"), 0},
        {QString(), QString(), 0},
        {QStringLiteral("abcde"), QStringLiteral("4824G"), 26},  // underline, strike-out, italic, background: widths unchanged; 25.5 → 26
    };
    for (const auto &f : faelle)
        EXPECT_EQ(textbreitemessen(f.zeile, f.stile), f.breite) << f.zeile.toStdString();
}

TEST_F(Fliesstext, ZeilenanfangMisstNurDieErstenZeichen)
{
    fliesstext.umbruchschriftname = QStringLiteral("Arial");
    fliesstext.textschrifthoehe = 10;
    global.textzeilen[3] = QStringLiteral("abcdef");
    global.textformate[3] = QStringLiteral("000");
    EXPECT_EQ(zeilenbreitemessen(3, 0), 0);
    EXPECT_EQ(zeilenbreitemessen(3, 2), 10);
    EXPECT_EQ(zeilenbreitemessen(3, 99), 31); // beyond the end: the whole line, 30.6
}

// --- Wrapping ---

TEST_F(Fliesstext, UmbruchFaelle)
{
    const struct
    {
        const char *name;
        QStringList eingabe;
        int32_t breite;
        QStringList ergebnis;
    } faelle[] = {
        // Every word is wider than the frame: one word per line, blanks kept.
        {"schmal", {"ab cd ef"}, 5, {"ab ", "cd ", "ef"}},
        // "ab cd" measures 25.5 → 26: equal to the limit breaks.
        {"gleich", {"ab cd"}, 26, {"ab ", "cd"}},
        {"knapp", {"ab cd"}, 27, {"ab cd"}},
        // Lines are joined first, then wrapped anew.
        {"zusammen", {"aa ", "bb ", "cc"}, 100, {"aa bb cc"}},
        // Paragraphs start on new lines; the carriage return stays at their end.
        {"absaetze", {"aa bb\r", "cc\rdd ee"}, 100, {"aa bb\r", "cc\r", "dd ee"}},
        {"absatzende", {"aa\r"}, 100, {"aa\r"}},
        // A word wider than the frame stands alone and overflows.
        {"langeswort", {"a bbbbbbbbbbbb c"}, 30, {"a ", "bbbbbbbbbbbb ", "c"}},
        // Blanks in a row are words of their own.
        {"blanks", {"a  b"}, 100, {"a  b"}},
        // A last paragraph ending in a blank whose line reaches the limit gets an empty line.
        {"leereletzte", {"abcd "}, 26, {"abcd ", ""}},
        {"leer", {""}, 100, {""}},
    };
    for (const auto &f : faelle) {
        SCOPED_TRACE(f.name);
        textsetzen(f.eingabe);
        umbrechen(f.breite);
        EXPECT_EQ(zeilen(), f.ergebnis);
        EXPECT_EQ(zeilen().join(QString()), f.eingabe.join(QString()));
        EXPECT_EQ(fliesstext.textschrifthoehe, 10);
    }
}

TEST_F(Fliesstext, QuellzeilenHinterDemErgebnisSindLeer)
{
    textsetzen({"aa ", "bb ", "cc"});
    umbrechen(1000);
    EXPECT_EQ(fliesstext.textzeilenanzahl, 1);
    EXPECT_TRUE(global.textzeilen[2].isEmpty());
    EXPECT_TRUE(global.textformate[3].isEmpty());
}

TEST_F(Fliesstext, StileWandernMitIhrenZeichen)
{
    // The second line is bold (6 px per character); the first line's style
    // string is short, its rest reads plain and the bold styles stay with
    // their own characters.
    textsetzen({"aa bb", " cc"}, {"000", "111"});
    umbrechen(26);
    EXPECT_EQ(zeilen(), (QStringList{"aa ", "bb ", "cc"}));
    EXPECT_EQ(formate(), (QStringList{"000", "001", "11"}));
}

TEST_F(Fliesstext, ErneutesUmbrechenAendertNichts)
{
    textsetzen({"Der Plan zeigt das Erdgeschoss\r", "mit allen Waenden und Tueren des Hauses"});
    umbrechen(80);
    const QStringList erstes = zeilen();
    ASSERT_GT(erstes.size(), 3);
    umbrechen(80);
    EXPECT_EQ(zeilen(), erstes);
}

TEST_F(Fliesstext, HoechstensEineZeilenzahlDieEinTextFasst)
{
    // 300 words each wider than the frame: 255 lines, the rest stays on the last.
    QString text;
    for (int i = 0; i < 300; ++i)
        text += QStringLiteral("w%1 ").arg(i, 3, 10, QLatin1Char('0'));
    textsetzen({text});
    umbrechen(5);
    EXPECT_EQ(fliesstext.textzeilenanzahl, fliesstextzeilenmaximum);
    EXPECT_EQ(zeilen().join(QString()), text);
    EXPECT_EQ(global.textzeilen[1], QStringLiteral("w000 "));
    EXPECT_TRUE(global.textzeilen[256].isEmpty());

    // Paragraphs beyond the limit join the last line too.
    QString absaetze;
    for (int i = 0; i < 300; ++i)
        absaetze += QStringLiteral("p\r");
    textsetzen({absaetze});
    umbrechen(100);
    EXPECT_EQ(fliesstext.textzeilenanzahl, fliesstextzeilenmaximum);
    EXPECT_EQ(zeilen().join(QString()), absaetze);
}

// The wrap measures with the whole face name, however long: a cut name would
// be another face.
TEST_F(Fliesstext, UmbruchBehaeltDenGanzenSchriftnamen)
{
    const QString name = QStringLiteral("Arial ") + QString(200, QLatin1Char('x'));
    textsetzen({QStringLiteral("ein Wort")});
    fliesstext.textbreite = 1000;
    fliesstextumbrechen(10, name);
    EXPECT_EQ(fliesstext.umbruchschriftname, name);
}

} // namespace
