// Windows-1252 <-> Unicode through our own table.
#include "platform/codepage.h"

namespace {

// Bytes 0x80..0x9F; every other byte is the Latin-1 character of its number.
constexpr char16_t obereszeichen[32] = {
    0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, // 80..87
    0x02C6, 0x2030, 0x0160, 0x2039, 0x0152, 0x008D, 0x017D, 0x008F, // 88..8F
    0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014, // 90..97
    0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178, // 98..9F
};

// Character -> byte; -1 when the code page has none.
int bytesuchen(char16_t zeichen)
{
    // These characters carry the number of their byte, so U+00E4 gives 0xE4 without a search.
    if (zeichen < 0x80 || (zeichen >= 0xA0 && zeichen <= 0xFF))
        return zeichen;
    if (zeichen <= 0x9F) {
        // Only the five control characters that stand for undefined bytes.
        switch (zeichen) {
        case 0x81: case 0x8D: case 0x8F: case 0x90: case 0x9D:
            return zeichen;
        // U+0080, for instance, has no byte: 0x80 belongs to the euro sign, and passing the number
        // through would turn the character into U+20AC on the way back.
        default:
            return -1;
        }
    }
    // The position in the table gives the byte: U+2014 stands at index 23, hence 0x80 + 23 = 0x97.
    for (int i = 0; i < 32; ++i)
        if (obereszeichen[i] == zeichen)
            return 0x80 + i;
    return -1;
}

} // namespace

QChar cp1252zuzeichen(unsigned char byte)
{
    if (byte >= 0x80 && byte <= 0x9F)
        return QChar(obereszeichen[byte - 0x80]);
    return QChar(static_cast<char16_t>(byte));
}

char zeichenzucp1252(QChar zeichen, bool *gefunden)
{
    const int byte = bytesuchen(zeichen.unicode());
    if (gefunden)
        *gefunden = byte >= 0;
    // A real question mark also yields '?', so only 'gefunden' tells it from a replacement.
    return byte >= 0 ? static_cast<char>(byte) : '?';
}

QString cp1252zutext(const QByteArray &bytes)
{
    QString text(bytes.size(), Qt::Uninitialized);
    QChar *ziel = text.data();
    for (qsizetype i = 0; i < bytes.size(); ++i)
        ziel[i] = cp1252zuzeichen(static_cast<unsigned char>(bytes[i]));
    return text;
}

QByteArray textzucp1252(const QString &text)
{
    QByteArray bytes;
    bytes.reserve(text.size());
    const qsizetype n = text.size();
    for (qsizetype i = 0; i < n; ++i) {
        const QChar c = text[i];
        // Both halves are consumed here, otherwise one character would leave two question marks. A
        // lone surrogate falls through to the search, finds no byte and becomes a single '?'.
        if (c.isHighSurrogate() && i + 1 < n && text[i + 1].isLowSurrogate()) {
            bytes.append('?');
            ++i;
            continue;
        }
        const int byte = bytesuchen(c.unicode());
        bytes.append(byte >= 0 ? static_cast<char>(byte) : '?');
    }
    return bytes;
}
