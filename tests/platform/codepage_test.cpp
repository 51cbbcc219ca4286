/*
 * Conversion between Windows-1252 bytes and UTF-16 text is checked in both directions, for whole
 * strings and for single characters. The round trip over all 256 byte values shows that no byte is
 * lost, and a table pins single pairs to their exact codes. Characters that have no byte must come
 * out as '?' with the found flag cleared.
 */
#include "platform/codepage.h"

#include <gtest/gtest.h>

#include <set>

TEST(Codepage, AlleBytesUeberlebenDenHinUndRueckweg)
{
    QByteArray alle;
    // The counter is an int because an unsigned char would wrap from 255 to 0 and never end the
    // loop.
    for (int b = 0; b < 256; ++b)
        alle.append(static_cast<char>(b));
    const QString text = cp1252zutext(alle);
    ASSERT_EQ(text.size(), 256);
    EXPECT_EQ(textzucp1252(text), alle);

    // No two bytes share a character, so the table is a true bijection.
    std::set<char16_t> zeichen;
    for (QChar c : text)
        zeichen.insert(c.unicode());
    EXPECT_EQ(zeichen.size(), 256u);
}

TEST(Codepage, ZeichenUndIhreBytes)
{
    struct Fall
    {
        char16_t zeichen;
        unsigned char byte;
    };
    // The bytes 0x81, 0x8D, 0x8F, 0x90 and 0x9D map to the control characters of the same number,
    // which keeps the round trip complete.
    const Fall faelle[] = {
        {u'A', 0x41},    {u'ä', 0xE4},    {u'ö', 0xF6},    {u'ü', 0xFC},    {u'Ä', 0xC4},
        {u'Ö', 0xD6},    {u'Ü', 0xDC},    {u'ß', 0xDF},    {u'°', 0xB0},    {u'²', 0xB2},
        {u'€', 0x80},    {u'„', 0x84},    {u'“', 0x93},    {u'”', 0x94},    {u'–', 0x96},
        {u'—', 0x97},    {u'…', 0x85},    {u'™', 0x99},    {u'Ÿ', 0x9F},    {u'Š', 0x8A},
        {0x0081, 0x81},  {0x008D, 0x8D},  {0x008F, 0x8F},  {0x0090, 0x90},  {0x009D, 0x9D},
        {0x00A0, 0xA0},  {0x0000, 0x00},  {0x00FF, 0xFF},
    };
    for (const Fall &f : faelle) {
        SCOPED_TRACE(static_cast<int>(f.byte));
        EXPECT_EQ(cp1252zuzeichen(f.byte).unicode(), f.zeichen);
        // Starts as the opposite of the expected answer, so a call that never writes the flag
        // fails.
        bool gefunden = false;
        EXPECT_EQ(static_cast<unsigned char>(zeichenzucp1252(QChar(f.zeichen), &gefunden)), f.byte);
        EXPECT_TRUE(gefunden);
    }
}

TEST(Codepage, ZeichenOhneByteWerdenFragezeichen)
{
    // U+0080 and U+009E are C1 controls whose bytes stand for € and ž.
    const char16_t ohne[] = {0x0080, 0x009E, 0x0100, 0x4E2D, 0x2212, 0xFFFD};
    for (char16_t c : ohne) {
        bool gefunden = true;
        EXPECT_EQ(zeichenzucp1252(QChar(c), &gefunden), '?') << std::hex << static_cast<int>(c);
        EXPECT_FALSE(gefunden);
    }
    // A character outside the BMP (two UTF-16 units) becomes one '?'.
    const QString text = QStringLiteral("a\U0001F600b中ä");
    // Six UTF-16 units give five bytes, since the surrogate pair shares one '?'.
    EXPECT_EQ(textzucp1252(text), QByteArray("a?b?\xE4"));
}

TEST(Codepage, DeutscherTextHinUndZurueck)
{
    const QString text = QStringLiteral("„Maßstab“ – Größe 5 € für Übergänge");
    const QByteArray bytes = textzucp1252(text);
    // Sizes agree because each character here is one UTF-16 unit and has one byte.
    EXPECT_EQ(bytes.size(), text.size());
    EXPECT_EQ(bytes.left(4), QByteArray("\x84Ma\xDF"));
    EXPECT_EQ(cp1252zutext(bytes), text);
}
