/*
 * Checks the RTF writer and reader against each other and against foreign and damaged input. Two
 * helpers make documents comparable: text reduces one to its blocks' plain text, and inhalt to one
 * record per character, so it does not matter how Qt cuts the text into fragments. The round-trip
 * tests build a QTextDocument, pass it through rtfschreiben and rtflesen and check the second
 * document. The others feed hand-written RTF to rtflesen and compare with expected text and
 * formats.
 */
#include "platform/rtf.h"

#include <gtest/gtest.h>

#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextFragment>

#include <ostream>
#include <vector>

namespace rtf_test {

// What the editor reads of one character.
struct Merkmale
{
    QChar zeichen;
    bool fett = false, kursiv = false, unterstrichen = false, durchgestrichen = false;
    int hoehe = 0;
    QString schrift;
    double punkte = 0;
    // A colour that the format does not set stays invalid, which keeps it apart from black or
    // white set explicitly.
    QColor vordergrund, hintergrund;
    // Compares the point sizes exactly. That works because RTF counts font sizes in half points,
    // and the sizes in these tests are multiples of 0.5.
    bool operator==(const Merkmale &) const = default;
};

// GoogleTest finds this by argument-dependent lookup, so it must stay in the namespace of
// Merkmale. An unset colour prints as #000000 like black, so two unequal values can look the same
// in a failure message.
void PrintTo(const Merkmale &m, std::ostream *os)
{
    *os << "'" << QString(m.zeichen).toStdString() << "' U+" << std::hex << int(m.zeichen.unicode()) << std::dec
        << (m.fett ? " fett" : "") << (m.kursiv ? " kursiv" : "") << (m.unterstrichen ? " unter" : "")
        << (m.durchgestrichen ? " durch" : "") << " hoehe " << m.hoehe << " schrift '"
        << m.schrift.toStdString() << "' " << m.punkte << "pt vg " << m.vordergrund.name().toStdString()
        << " hg " << m.hintergrund.name().toStdString();
}

// Per block: its alignment (-1 none) and its characters.
struct Absatz
{
    int ausrichtung = -1;
    std::vector<Merkmale> zeichen;
    bool operator==(const Absatz &) const = default;
};

void PrintTo(const Absatz &a, std::ostream *os)
{
    *os << "Absatz(" << a.ausrichtung << ", " << a.zeichen.size() << " Zeichen)";
}

// Walks block by block, fragment by fragment and then through the UTF-16 units, so a character
// outside the basic plane, such as an emoji, gives two records. Empty blocks give an Absatz
// without characters and are not dropped.
std::vector<Absatz> inhalt(const QTextDocument &dokument)
{
    std::vector<Absatz> absaetze;
    for (QTextBlock block = dokument.begin(); block.isValid(); block = block.next()) {
        Absatz absatz;
        // alignment() answers AlignLeft when nothing is set; asking for the property first keeps
        // that apart from an explicit left.
        if (block.blockFormat().hasProperty(QTextFormat::BlockAlignment))
            absatz.ausrichtung = int(block.blockFormat().alignment());
        for (auto it = block.begin(); !it.atEnd(); ++it) {
            const QTextCharFormat f = it.fragment().charFormat();
            for (const QChar z : it.fragment().text()) {
                Merkmale m;
                m.zeichen = z;
                m.fett = f.fontWeight() >= QFont::Bold;
                m.kursiv = f.fontItalic();
                m.unterstrichen = f.fontUnderline();
                m.durchgestrichen = f.fontStrikeOut();
                m.hoehe = int(f.verticalAlignment());
                m.schrift = f.fontFamilies().toStringList().value(0);
                m.punkte = f.hasProperty(QTextFormat::FontPointSize) ? f.fontPointSize() : 0;
                if (f.hasProperty(QTextFormat::ForegroundBrush))
                    m.vordergrund = f.foreground().color();
                if (f.hasProperty(QTextFormat::BackgroundBrush))
                    m.hintergrund = f.background().color();
                absatz.zeichen.push_back(m);
            }
        }
        absaetze.push_back(absatz);
    }
    return absaetze;
}

// The blocks' texts joined by '\n'; a line break within a block stays U+2028.
QString text(const QTextDocument &dokument)
{
    QStringList zeilen;
    for (QTextBlock block = dokument.begin(); block.isValid(); block = block.next())
        zeilen.append(block.text());
    return zeilen.join(QLatin1Char('\n'));
}

QTextCharFormat mit(void (*setzen)(QTextCharFormat &))
{
    QTextCharFormat f;
    setzen(f);
    return f;
}

QString gelesen(const QByteArray &rtf, bool *ok = nullptr, QString *fehler = nullptr)
{
    QTextDocument dokument;
    const bool erfolg = rtflesen(rtf, dokument, fehler);
    if (ok)
        *ok = erfolg;
    return text(dokument);
}

TEST(Rtf, JedesFormatUeberstehtSchreibenUndLesen)
{
    // Each run sets one format, the last ones several at once, as the editor's
    // style byte does (background silver, red on silver text).
    const std::vector<std::pair<QString, QTextCharFormat>> laeufe = {
        {QStringLiteral("normal "), QTextCharFormat()},
        {QStringLiteral("fett "), mit([](QTextCharFormat &f) { f.setFontWeight(QFont::Bold); })},
        {QStringLiteral("kursiv "), mit([](QTextCharFormat &f) { f.setFontItalic(true); })},
        {QStringLiteral("unter "), mit([](QTextCharFormat &f) { f.setFontUnderline(true); })},
        {QStringLiteral("durch "), mit([](QTextCharFormat &f) { f.setFontStrikeOut(true); })},
        {QStringLiteral("hoch"), mit([](QTextCharFormat &f) { f.setVerticalAlignment(QTextCharFormat::AlignSuperScript); })},
        {QStringLiteral("tief"), mit([](QTextCharFormat &f) { f.setVerticalAlignment(QTextCharFormat::AlignSubScript); })},
        {QStringLiteral("blau"), mit([](QTextCharFormat &f) { f.setForeground(QColor(0, 0, 255)); })},
        {QStringLiteral("silber"), mit([](QTextCharFormat &f) { f.setBackground(QColor(192, 192, 192)); })},
        {QStringLiteral("rot"), mit([](QTextCharFormat &f) {
             f.setForeground(QColor(192, 192, 192));
             f.setBackground(QColor(255, 0, 0));
         })},
        {QStringLiteral("weiß"), mit([](QTextCharFormat &f) { f.setBackground(QColor(255, 255, 255)); })},
        {QStringLiteral("Courier 14,5"), mit([](QTextCharFormat &f) {
             f.setFontFamilies({QStringLiteral("Courier New")});
             // 14.5 points become 29 half points in the file, so the fraction survives.
             f.setFontPointSize(14.5);
         })},
        {QStringLiteral("alles"), mit([](QTextCharFormat &f) {
             f.setFontWeight(QFont::Bold);
             f.setFontItalic(true);
             f.setFontUnderline(true);
             f.setFontStrikeOut(true);
             f.setVerticalAlignment(QTextCharFormat::AlignSubScript);
             f.setFontFamilies({QStringLiteral("Times New Roman")});
             f.setFontPointSize(8);
             f.setForeground(QColor(10, 20, 30));
             f.setBackground(QColor(192, 192, 192));
         })},
    };
    QTextDocument dokument;
    QTextCursor cursor(&dokument);
    const Qt::Alignment ausrichtungen[] = {Qt::AlignLeft, Qt::AlignHCenter, Qt::AlignRight, Qt::AlignJustify};
    for (int i = 0; i < 4; ++i) {
        // A new document already has one empty block, which takes the first alignment.
        if (i > 0)
            cursor.insertBlock();
        QTextBlockFormat b;
        b.setAlignment(ausrichtungen[i]);
        cursor.setBlockFormat(b);
        for (const auto &[text, format] : laeufe)
            cursor.insertText(text, format);
    }
    // The empty format has to be passed: insertBlock without an argument would take over the
    // justified alignment of the block before.
    cursor.insertBlock(QTextBlockFormat()); // one paragraph without alignment

    const QByteArray rtf = rtfschreiben(dokument);
    EXPECT_TRUE(rtf.startsWith("{\\rtf1\\ansi\\ansicpg1252"));
    QTextDocument wieder;
    QString fehler;
    ASSERT_TRUE(rtflesen(rtf, wieder, &fehler)) << fehler.toStdString();
    const auto vorher = inhalt(dokument);
    const auto nachher = inhalt(wieder);
    ASSERT_EQ(nachher.size(), vorher.size());
    for (size_t i = 0; i < vorher.size(); ++i) {
        EXPECT_EQ(nachher[i].ausrichtung, vorher[i].ausrichtung) << "Absatz " << i;
        ASSERT_EQ(nachher[i].zeichen.size(), vorher[i].zeichen.size()) << "Absatz " << i;
        for (size_t j = 0; j < vorher[i].zeichen.size(); ++j)
            EXPECT_EQ(nachher[i].zeichen[j], vorher[i].zeichen[j]) << "Absatz " << i << " Zeichen " << j;
    }
}

TEST(Rtf, ZeichenUndAbsaetzeUeberstehenSchreibenUndLesen)
{
    struct Fall
    {
        QString text;
        const char *imrtf; // must appear in the file (nullptr: nothing to check)
    };
    const Fall faelle[] = {
        {QStringLiteral("Grüße, Äpfel"), "Gr\\'fc\\'dfe, \\'c4pfel"},
        {QStringLiteral("5 €"), "5 \\'80"},
        {QStringLiteral("Ω ≤ α"), "\\u937?"},
        {QStringLiteral("Ende: \U0001F600"), "\\u-10179?\\u-8704?"},
        {QStringLiteral("\\{ und }"), "\\\\\\{ und \\}"},
        {QStringLiteral("a\tb"), "a\\tab b"},
        {QStringLiteral("weich") + QChar(0x2028) + QStringLiteral("umbrochen"), "weich\\line umbrochen"},
        {QStringLiteral("erste\nzweite"), nullptr},
        {QStringLiteral("mit leerer\n"), nullptr},
        {QStringLiteral("\n\n"), nullptr},
        {QString(), nullptr},
        {QString(QChar(0x0081)) + QChar(0x0007), nullptr},
    };
    for (const Fall &fall : faelle) {
        QTextDocument dokument;
        dokument.setPlainText(fall.text);
        const QByteArray rtf = rtfschreiben(dokument);
        // char may be signed, and a byte from 0x80 up would then be negative and pass the
        // comparison; hence the cast.
        for (const char b : rtf)
            ASSERT_LT(uchar(b), 0x80) << "nur ASCII in der Datei: " << fall.text.toStdString();
        if (fall.imrtf)
            EXPECT_TRUE(rtf.contains(fall.imrtf)) << rtf.toStdString();
        QTextDocument wieder;
        ASSERT_TRUE(rtflesen(rtf, wieder));
        EXPECT_EQ(text(wieder), fall.text) << rtf.toStdString();
        EXPECT_EQ(wieder.blockCount(), dokument.blockCount()) << fall.text.toStdString();
    }
}

// As a word processor writes it: style sheet, document information, a picture
// with binary data, {\* } destinations, Unicode with a fallback.
const char fremd[] = R"({\rtf1\ansi\ansicpg1252\deff0\nouicompat\deflang1031
{\fonttbl{\f0\fswiss\fprq2\fcharset0 Arial{\*\panose 020b0604020202020204};}{\f1\froman\fcharset0 Times New Roman;}
{\f2\fnil\fcharset2 Symbol;}}
{\colortbl ;\red255\green0\blue0;\red192\green192\blue192;}
{\stylesheet{\s0 Normal;}{\*\cs10 Default Paragraph Font;}}
{\*\generator Riched20 10.0.19041}{\info{\title Titel mit Text}{\author Jemand}}
{\*\rsidtbl \rsid123}\viewkind4\uc1
\pard\sa200\sl276\slmult1\qc\f0\fs24\lang7 Gr\'fc\'dfe \b fett\b0  \i kursiv\i0\par
\pard\f1\fs20 {\cf1\highlight2 rot}{\pict\wmetafile8\picw10 \bin4 {}}x} \up6 hoch\up0  \dn6 tief\nosupersub\par
\ul unter\ulnone  \strike durch\strike0  \u8364\'80 \u937?\'3f{\field{\*\fldinst HYPERLINK "x"}{\fldrslt Link}}\tab Ende\line weiter\par
}
)";

TEST(Rtf, FremdeDateiWirdGelesen)
{
    QTextDocument dokument;
    QString fehler;
    ASSERT_TRUE(rtflesen(QByteArray(fremd), dokument, &fehler)) << fehler.toStdString();
    // Font table, style sheet, title, picture and the field's HYPERLINK instruction leave no trace
    // in the text, while the field result Link does. The four bytes after \bin4 are {}}x, so their
    // braces must not be counted as groups. The € swallows the following \'80 as its substitute;
    // after Ω the ? is the substitute and \'3f is a real question mark.
    EXPECT_EQ(text(dokument),
              QStringLiteral("Grüße fett kursiv\nrot hoch tief\nunter durch € Ω?Link\tEnde") + QChar(0x2028)
                  + QStringLiteral("weiter"));
    const auto absaetze = inhalt(dokument);
    // Three paragraphs, although the file has three \par: the last one must not open an empty
    // fourth.
    ASSERT_EQ(absaetze.size(), 3u);
    EXPECT_EQ(absaetze[0].ausrichtung, int(Qt::AlignHCenter));
    // The \pard that begins the second paragraph clears the centring of the first.
    EXPECT_EQ(absaetze[1].ausrichtung, -1);

    // The indices below count in the paragraph's text: in 'Grüße fett kursiv' the f is at 6, the
    // space after \b0 at 10 and the k at 11.
    const auto &z0 = absaetze[0].zeichen;
    EXPECT_EQ(z0[0].schrift, QStringLiteral("Arial"));
    EXPECT_EQ(z0[0].punkte, 12.0);
    EXPECT_FALSE(z0[0].fett);
    EXPECT_TRUE(z0[6].fett);   // "fett"
    EXPECT_TRUE(z0[11].kursiv); // "kursiv"
    EXPECT_FALSE(z0[10].fett);

    const auto &z1 = absaetze[1].zeichen;
    EXPECT_EQ(z1[0].schrift, QStringLiteral("Times New Roman"));
    EXPECT_EQ(z1[0].punkte, 10.0);
    EXPECT_EQ(z1[0].vordergrund, QColor(255, 0, 0));
    // \highlight2 is the third entry of the colour table: entry 0 is the empty one before the
    // first semicolon, 1 is red and 2 is silver.
    EXPECT_EQ(z1[0].hintergrund, QColor(192, 192, 192));
    // The colours were set inside a group and end with it, so the space after rot has none.
    EXPECT_FALSE(z1[3].vordergrund.isValid());
    EXPECT_EQ(z1[4].hoehe, int(QTextCharFormat::AlignSuperScript));
    EXPECT_EQ(z1[9].hoehe, int(QTextCharFormat::AlignSubScript));

    const auto &z2 = absaetze[2].zeichen;
    EXPECT_TRUE(z2[0].unterstrichen);
    EXPECT_FALSE(z2[5].unterstrichen);
    EXPECT_TRUE(z2[6].durchgestrichen);
}

TEST(Rtf, PixelgroesseWirdZuPunkten)
{
    // The editor may size its text in pixels; the file holds points (96 dpi).
    QTextDocument dokument;
    QTextCharFormat f;
    f.setProperty(QTextFormat::FontPixelSize, 20);
    QTextCursor(&dokument).insertText(QStringLiteral("x"), f);
    QTextDocument wieder;
    ASSERT_TRUE(rtflesen(rtfschreiben(dokument), wieder));
    const auto absaetze = inhalt(wieder);
    ASSERT_EQ(absaetze.size(), 1u);
    ASSERT_EQ(absaetze[0].zeichen.size(), 1u);
    // 20 pixels times 72 / 96 are 15 points.
    EXPECT_EQ(absaetze[0].zeichen[0].punkte, 15.0);
}

TEST(Rtf, UnicodeUeberspringtSeinenErsatz)
{
    const std::pair<const char *, QString> faelle[] = {
        {"{\\rtf1 \\u8364?x}", QStringLiteral("€x")},
        {"{\\rtf1\\uc2 \\u8364\\'80\\'80x}", QStringLiteral("€x")},
        {"{\\rtf1\\uc0 \\u8364 x}", QStringLiteral("€x")},
        {"{\\rtf1 {\\uc2 a}\\u8364?y}", QStringLiteral("a€y")},
        {"{\\rtf1 \\u-3913?}", QString(QChar(0xF0B7))},
        {"{\\rtf1 \\u8364}z}", QStringLiteral("€")}, // the group end stops the skipping
        {"{\\rtf1 \\u55357?\\u56832?}", QStringLiteral("\U0001F600")},
    };
    for (const auto &[rtf, text] : faelle)
        EXPECT_EQ(gelesen(rtf), text) << rtf;
}

TEST(Rtf, BeschaedigteEingabe)
{
    struct Fall
    {
        const char *name;
        QByteArray rtf;
        bool ok;
        QString text;
    };
    const Fall faelle[] = {
        {"leer", "", false, {}},
        {"kein RTF", "Hallo {\\rtf1 x}", false, {}},
        {"nur Anfang", "{\\rtf", true, {}},
        {"offene Gruppen", "{\\rtf1 abc{\\b def", true, QStringLiteral("abcdef")},
        {"zu viele Klammern", "{\\rtf1 ab}}}cd", true, QStringLiteral("ab")},
        {"Escape abgeschnitten", "{\\rtf1 a\\'4", true, QStringLiteral("a")},
        {"Escape ohne Ziffern", "{\\rtf1 a\\'zz}", true, QStringLiteral("azz")},
        {"Backslash am Ende", "{\\rtf1 a\\", true, QStringLiteral("a")},
        {"riesige Zahlen", "{\\rtf1\\fs99999999999999999999\\cf-99999999999999\\uc99999999999 a}", true,
         QStringLiteral("a")},
        {"riesiges Unicode", "{\\rtf1 \\u99999999999?b}", true, QStringLiteral("b")},
        {"Farbe und Schrift fehlen", "{\\rtf1\\f7\\cf9\\highlight3 x}", true, QStringLiteral("x")},
        {"Binärdaten über das Ende", "{\\rtf1 a\\bin999999 {}}", true, QStringLiteral("a")},
        {"langes Steuerwort", "{\\rtf1 \\" + QByteArray(10000, 'q') + " x}", true, QStringLiteral("x")},
        {"Schrifttabelle abgeschnitten", "{\\rtf1{\\fonttbl{\\f0 Arial", true, {}},
        {"Nullbytes", QByteArray("{\\rtf1 a\0b}", 11), true, QStringLiteral("ab")},
        {"Nullzeichen", "{\\rtf1 a\\'00b\\u0?c}", true, QStringLiteral("abc")},
        {"tief, aber erlaubt", "{\\rtf1" + QByteArray(rtfmaxtiefe - 1, '{') + "x", true, QStringLiteral("x")},
        {"zu tief", "{\\rtf1" + QByteArray(rtfmaxtiefe, '{') + "x", false, {}},
    };
    for (const Fall &fall : faelle) {
        QTextDocument dokument;
        // The old text shows both outcomes: after a successful read it must be gone, even if the
        // new text is empty, and after a refusal it must still be there.
        dokument.setPlainText(QStringLiteral("alt"));
        QString fehler;
        const bool ok = rtflesen(fall.rtf, dokument, &fehler);
        EXPECT_EQ(ok, fall.ok) << fall.name;
        if (ok) {
            EXPECT_EQ(text(dokument), fall.text) << fall.name;
        } else {
            // The document stays as it was, and the message says why.
            EXPECT_EQ(text(dokument), QStringLiteral("alt")) << fall.name;
            EXPECT_FALSE(fehler.isEmpty()) << fall.name;
        }
    }
    QString fehler;
    QTextDocument dokument;
    rtflesen("{\\rtf1" + QByteArray(100000, '{'), dokument, &fehler);
    EXPECT_TRUE(fehler.contains(QStringLiteral("verschachtelt"))) << fehler.toStdString();
}

} // namespace rtf_test
