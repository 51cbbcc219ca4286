/*
 * Converts a QTextDocument to RTF bytes and back. Writing walks the document twice: the first pass
 * collects fonts and colours, because their tables stand ahead of the text, and the second writes
 * the runs, which refer to table entries by number. Reading parses the bytes with a stack of group
 * states: an opening brace copies the current state, a closing one drops it, and characters go to
 * the text, a table or nowhere depending on the state's destination. The parser builds its own
 * list of paragraphs and runs, and the target document is changed only once parsing has succeeded.
 * Colours and fonts are resolved as each character arrives, so the tables must come before the
 * text that uses them.
 */
#include "platform/rtf.h"

#include "platform/codepage.h"

#include <QColor>
#include <QFont>
#include <QHash>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextFragment>

#include <algorithm>
#include <cctype>
#include <cmath>
#include <vector>

namespace {

// ---------------------------------------------------------------- writing

void textschreiben(QByteArray &aus, QStringView text)
{
    static const char ziffern[] = "0123456789abcdef";
    for (const QChar zeichen : text) {
        const char16_t u = zeichen.unicode();
        if (u == '\\' || u == '{' || u == '}') {
            aus += '\\';
            aus += char(u);
        } else if (u == '\t') {
            aus += "\\tab ";
        } else if (u == 0x2028) {
            aus += "\\line ";
        } else if (u >= 0x20 && u < 0x80) {
            aus += char(u);
        } else {
            bool gefunden = false;
            const char byte = u >= 0x80 ? zeichenzucp1252(zeichen, &gefunden) : '\0';
            if (gefunden) {
                const auto b = static_cast<unsigned char>(byte);
                aus += "\\'";
                aus += ziffern[b >> 4];
                aus += ziffern[b & 15];
            } else {
                // \u takes a signed 16-bit number; '?' is what a reader
                // without Unicode shows instead.
                aus += "\\u" + QByteArray::number(u > 32767 ? int(u) - 65536 : int(u)) + '?';
            }
        }
    }
}

bool hatpinsel(const QTextCharFormat &format, int eigenschaft)
{
    // A brush that is set but has style NoBrush counts as no colour, so it gets neither a table
    // entry nor a control word.
    return format.hasProperty(eigenschaft) && format.brushProperty(eigenschaft).style() != Qt::NoBrush;
}

QString schriftname(const QTextCharFormat &format)
{
    if (!format.hasProperty(QTextFormat::FontFamilies))
        return {};
    // Only the first family is written; value(0) gives an empty string for an empty list, which
    // callers treat as no font.
    return format.fontFamilies().toStringList().value(0);
}

// Half points of the format's size, 0 when it sets none. A pixel size is
// taken at 96 pixels per inch.
int halbpunkte(const QTextCharFormat &format)
{
    // The point size wins when both are set: 10.5 pt gives 21. At 96 pixels per inch a pixel is
    // 0.75 pt, hence 1.5 half points, so 16 px gives 24 (12 pt).
    if (format.hasProperty(QTextFormat::FontPointSize) && format.fontPointSize() > 0)
        return int(std::lround(format.fontPointSize() * 2));
    if (format.hasProperty(QTextFormat::FontPixelSize) && format.intProperty(QTextFormat::FontPixelSize) > 0)
        return int(std::lround(format.intProperty(QTextFormat::FontPixelSize) * 1.5));
    return 0;
}

} // namespace

// Both passes must test runs with the same conditions. A font or colour met only in the second
// pass would get a number that the tables, by then already written, do not contain.
QByteArray rtfschreiben(const QTextDocument &dokument)
{
    // The tables come first in the file: collect every font and colour.
    QStringList schriften{dokument.defaultFont().family()};
    std::vector<QRgb> farben;
    // Returns the 1-based number of a colour, adding it on first sight; number 0 is the empty
    // entry at the head of the colour table. rgb() leaves out the alpha, so colours that differ
    // only in transparency share one entry.
    auto farbnummer = [&](const QColor &farbe) {
        const QRgb rgb = farbe.rgb();
        auto it = std::find(farben.begin(), farben.end(), rgb);
        if (it == farben.end()) {
            farben.push_back(rgb);
            return int(farben.size());
        }
        return int(it - farben.begin()) + 1;
    };
    for (QTextBlock block = dokument.begin(); block.isValid(); block = block.next()) {
        for (auto it = block.begin(); !it.atEnd(); ++it) {
            const QTextCharFormat format = it.fragment().charFormat();
            const QString name = schriftname(format);
            if (!name.isEmpty() && !schriften.contains(name))
                schriften.append(name);
            if (hatpinsel(format, QTextFormat::ForegroundBrush))
                farbnummer(format.foreground().color());
            if (hatpinsel(format, QTextFormat::BackgroundBrush))
                farbnummer(format.background().color());
        }
    }

    QByteArray aus = "{\\rtf1\\ansi\\ansicpg1252\\deff0\\uc1{\\fonttbl";
    for (int i = 0; i < schriften.size(); ++i) {
        aus += "{\\f" + QByteArray::number(i) + "\\fnil\\fcharset0 ";
        textschreiben(aus, schriften[i]);
        aus += ";}";
    }
    // The ';' directly after \colortbl closes an entry without components. This is entry 0, so the
    // first collected colour becomes number 1, as farbnummer counts.
    aus += "}\n{\\colortbl;";
    for (const QRgb rgb : farben) {
        aus += "\\red" + QByteArray::number(qRed(rgb)) + "\\green" + QByteArray::number(qGreen(rgb))
            + "\\blue" + QByteArray::number(qBlue(rgb)) + ';';
    }
    aus += "}\n";

    for (QTextBlock block = dokument.begin(); block.isValid(); block = block.next()) {
        aus += "\\pard";
        const QTextBlockFormat absatz = block.blockFormat();
        // Alignment is written only when the block sets it; after a bare \pard the reader leaves
        // the alignment unset too.
        if (absatz.hasProperty(QTextFormat::BlockAlignment)) {
            const Qt::Alignment a = absatz.alignment();
            if (a & Qt::AlignJustify)
                aus += "\\qj";
            else if (a & Qt::AlignHCenter)
                aus += "\\qc";
            else if (a & (Qt::AlignRight | Qt::AlignTrailing))
                aus += "\\qr";
            else
                aus += "\\ql";
        }
        // This space ends \pard or the alignment word and is not text. Without it, letters that
        // follow would run into the control word.
        aus += ' ';
        for (auto it = block.begin(); !it.atEnd(); ++it) {
            const QTextFragment stueck = it.fragment();
            const QTextCharFormat format = stueck.charFormat();
            // Each run in a group of its own: what it sets ends with it.
            aus += '{';
            if (format.fontWeight() >= QFont::DemiBold)
                aus += "\\b";
            if (format.fontItalic())
                aus += "\\i";
            if (format.fontUnderline())
                aus += "\\ul";
            if (format.fontStrikeOut())
                aus += "\\strike";
            if (format.verticalAlignment() == QTextCharFormat::AlignSuperScript)
                aus += "\\super";
            else if (format.verticalAlignment() == QTextCharFormat::AlignSubScript)
                aus += "\\sub";
            const QString name = schriftname(format);
            if (!name.isEmpty())
                aus += "\\f" + QByteArray::number(schriften.indexOf(name));
            if (const int hp = halbpunkte(format); hp > 0)
                aus += "\\fs" + QByteArray::number(hp);
            // By now farbnummer only looks up: the first pass has already entered this colour.
            if (hatpinsel(format, QTextFormat::ForegroundBrush))
                aus += "\\cf" + QByteArray::number(farbnummer(format.foreground().color()));
            if (hatpinsel(format, QTextFormat::BackgroundBrush)) {
                const QByteArray n = QByteArray::number(farbnummer(format.background().color()));
                // Both words name the same entry, since readers differ in which of them they take
                // as the background.
                aus += "\\cb" + n + "\\highlight" + n;
            }
            // A run without any control word must not get the space, because directly after '{' it
            // would be read as text. With one it is needed: \b followed by "old" would otherwise
            // read as the word \bold.
            if (!aus.endsWith('{'))
                aus += ' '; // ends the last control word
            textschreiben(aus, stueck.text());
            aus += '}';
        }
        // Every paragraph ends with \par, the last one too, as other programs
        // write it; the reader drops the empty paragraph after a final \par.
        aus += "\\par\n";
    }
    aus += "}\n";
    return aus;
}

// ---------------------------------------------------------------- reading

namespace {

// Where the characters of a group go: into the paragraphs, nowhere, or into the font or colour
// table. Being part of the group state, a destination also holds for nested groups and ends with
// the closing brace.
enum class Ziel { Text, Ueberspringen, Schrifttabelle, Farbtabelle };

// What a group carries and hands on to the groups within it.
struct Zustand
{
    Ziel ziel = Ziel::Text;
    bool fett = false, kursiv = false, unterstrichen = false, durchgestrichen = false;
    int hoehe = 0; // 0 on the baseline, 1 raised, 2 lowered
    // While this is -1, format() sets no font family.
    int schrift = -1;
    int halbpunkte = 0;
    int vordergrund = 0, hintergrund = 0; // colour table entries, 0 none
    int ausrichtung = -1; // -1 none, else a Qt::Alignment
    int uc = 1; // characters to skip after \u

    void zeichenzuruecksetzen()
    {
        fett = kursiv = unterstrichen = durchgestrichen = false;
        hoehe = 0;
        schrift = -1;
        halbpunkte = 0;
        vordergrund = hintergrund = 0;
    }
};

// A stretch of text with one format; zeichen() starts a new one only when the format changes.
struct Lauf
{
    QString text;
    QTextCharFormat format;
};

struct Absatz
{
    int ausrichtung = -1;
    std::vector<Lauf> laeufe;
    bool nachpar = false; // begun by a \par
};

// Destinations other programs write whose content is no text of the document.
bool ueberspringziel(const QByteArray &wort)
{
    // The comparison is exact and case-sensitive. A match silences the whole group with everything
    // nested in it. Field results (\fldrslt) are deliberately absent from the list, so their text
    // is read while the instruction in \fldinst is dropped.
    static const char *const ziele[] = {
        "stylesheet", "info", "pict", "header", "headerl", "headerr", "headerf", "footer",
        "footerl", "footerr", "footerf", "footnote", "object", "fldinst", "filetbl", "revtbl",
        "listtable", "listoverridetable", "xe", "tc", "bkmkstart", "bkmkend", "themedata",
        "colorschememapping", "datastore", "latentstyles", "rsidtbl", "generator", "nonshppict",
        "shppict", "pntext", "pntxta", "pntxtb", "template", "private", "annotation", "atnid",
        "atnauthor"};
    return std::any_of(std::begin(ziele), std::end(ziele), [&](const char *z) { return wort == z; });
}

// The character a symbol control word stands for; a null character for any
// other word.
QChar symbolzeichen(const QByteArray &wort)
{
    static constexpr struct
    {
        const char *wort;
        char16_t zeichen;
    } symbole[] = {{"emdash", 0x2014},    {"endash", 0x2013},    {"lquote", 0x2018},
                   {"rquote", 0x2019},    {"ldblquote", 0x201C}, {"rdblquote", 0x201D},
                   {"bullet", 0x2022},    {"emspace", 0x2003},   {"enspace", 0x2002}};
    for (const auto &s : symbole)
        if (wort == s.wort)
            return QChar(s.zeichen);
    return QChar();
}

// Parser for one pass over one byte array. It keeps a reference to the bytes, so they must outlive
// it, and lesen() is to be called once, before absaetze(). The paragraph list starts with one
// entry and never becomes empty, which is why back() can be used on it throughout.
class Leser
{
public:
    explicit Leser(const QByteArray &rtf) : m_rtf(rtf) { m_absaetze.emplace_back(); }

    bool lesen(QString *fehler);
    std::vector<Absatz> &absaetze() { return m_absaetze; }

private:
    void steuerwort(const QByteArray &wort, bool mitzahl, qint64 zahl);
    void zeichen(QChar z);
    void absatzende();
    QTextCharFormat format() const;
    Zustand &zustand() { return m_stapel.back(); }

    const QByteArray &m_rtf;
    qsizetype m_pos = 0;
    std::vector<Zustand> m_stapel;
    // Kept because the stack is already empty when the last paragraph still needs its alignment.
    Zustand m_letzter; // the root's state when it closed
    int m_ueberspringen = 0; // fallback characters after \u still to skip
    std::vector<Absatz> m_absaetze;
    QHash<int, QString> m_schriften;
    // Number and name of the font table entry being read; a ';' moves them into m_schriften.
    int m_tabschrift = 0;
    QString m_tabname;
    // Index 0 is an invalid colour, meaning none, even when the file has no colour table.
    std::vector<QColor> m_farben{QColor()};
    // Components of the colour entry being read; -1 means not given, which tells an empty entry
    // from black.
    int m_rot = -1, m_gruen = -1, m_blau = -1;
};

// Reads byte by byte and hands control words to steuerwort() and characters to zeichen(). It fails
// only on a missing RTF header or on too deep nesting; input that breaks off early still succeeds
// with what was read.
bool Leser::lesen(QString *fehler)
{
    auto melden = [&](const QString &text) {
        if (fehler)
            *fehler = text;
        return false;
    };
    while (m_pos < m_rtf.size() && QChar::isSpace(uchar(m_rtf[m_pos])))
        ++m_pos;
    // The position stays on the brace, so the loop reads it as the opening of the root group. From
    // then on the stack is not empty until the root closes, which ends the loop.
    if (!m_rtf.mid(m_pos, 5).startsWith("{\\rtf"))
        return melden(QStringLiteral("Die Datei enthält keinen RTF-Text."));

    const qsizetype ende = m_rtf.size();
    while (m_pos < ende) {
        const char c = m_rtf[m_pos++];
        if (c == '{') {
            // Tested before the push, so exactly rtfmaxtiefe levels are allowed; the limit also
            // bounds the memory the stack can take.
            if (int(m_stapel.size()) >= rtfmaxtiefe)
                return melden(QStringLiteral("Die RTF-Datei ist zu tief verschachtelt (mehr als %1 Ebenen).")
                                  .arg(rtfmaxtiefe));
            m_stapel.push_back(m_stapel.empty() ? Zustand() : m_stapel.back());
            m_ueberspringen = 0;
        } else if (c == '}') {
            // A fallback does not reach past the end of its group. The reset must come before the
            // ';' supplied below, which would otherwise be swallowed as a fallback character.
            m_ueberspringen = 0;
            // In {\f1 Arial} the closing brace stores the name as a ';' would. This has to happen
            // before the pop, while the group's destination is still known; after a proper ';' the
            // name is empty and nothing happens.
            if (!m_stapel.empty() && m_stapel.back().ziel == Ziel::Schrifttabelle && !m_tabname.trimmed().isEmpty())
                zeichen(QLatin1Char(';')); // a font entry without its ';'
            if (m_stapel.size() == 1) {
                m_letzter = m_stapel.back();
                m_stapel.clear();
                break; // whatever follows the document is not read
            }
            m_stapel.pop_back();
        } else if (c == '\\') {
            if (m_pos >= ende)
                break;
            const char n = m_rtf[m_pos];
            if (std::isalpha(uchar(n))) {
                QByteArray wort;
                while (m_pos < ende && std::isalpha(uchar(m_rtf[m_pos]))) {
                    // Longer words are consumed whole but kept to 32 letters, which is longer than
                    // any word compared against, so they match nothing.
                    if (wort.size() < 32)
                        wort += m_rtf[m_pos];
                    ++m_pos;
                }
                bool mitzahl = false;
                bool negativ = false;
                qint64 zahl = 0;
                // A minus belongs to the number only if a digit follows; otherwise it stays in the
                // input and is read as text.
                if (m_pos < ende && m_rtf[m_pos] == '-'
                    && m_pos + 1 < ende && std::isdigit(uchar(m_rtf[m_pos + 1]))) {
                    negativ = true;
                    ++m_pos;
                }
                while (m_pos < ende && std::isdigit(uchar(m_rtf[m_pos]))) {
                    mitzahl = true;
                    // The cap keeps the multiplication from overflowing, however many digits the
                    // file holds.
                    zahl = std::min<qint64>(zahl * 10 + (m_rtf[m_pos] - '0'), 1'000'000'000'000LL);
                    ++m_pos;
                }
                if (negativ)
                    zahl = -zahl;
                // One space after a control word is its delimiter; a second one is already text.
                if (m_pos < ende && m_rtf[m_pos] == ' ')
                    ++m_pos;
                // Handled ahead of fallback skipping and destinations, because raw bytes may
                // contain braces and backslashes that would upset the group structure. The clamp
                // turns a negative length into 0 and stops at the end of the input.
                if (wort == "bin") {
                    // Binary data: skipped unread, whatever bytes it holds.
                    m_pos += std::clamp<qint64>(zahl, 0, ende - m_pos);
                } else if (m_ueberspringen > 0) {
                    // Within a fallback a control word counts as one character and is not carried
                    // out.
                    --m_ueberspringen;
                } else {
                    steuerwort(wort, mitzahl, zahl);
                }
            } else if (n == '\'') {
                ++m_pos;
                int wert = 0;
                int ziffern = 0;
                while (ziffern < 2 && m_pos < ende && std::isxdigit(uchar(m_rtf[m_pos]))) {
                    // For \'e4 this gives 14 * 16 + 4 = 228.
                    wert = wert * 16 + QByteArray(1, m_rtf[m_pos]).toInt(nullptr, 16);
                    ++ziffern;
                    ++m_pos;
                }
                // A broken escape is dropped, the bytes after it read on.
                if (ziffern == 2)
                    zeichen(cp1252zuzeichen(uchar(wert)));
            } else {
                ++m_pos;
                switch (n) {
                case '\\':
                case '{':
                case '}':
                    zeichen(QChar(n));
                    break;
                case '~':
                    zeichen(QChar(0x00A0));
                    break;
                case '-':
                    zeichen(QChar(0x00AD));
                    break;
                case '_':
                    zeichen(QChar(0x2011));
                    break;
                case '*':
                    // Everything after \* in this group is dropped, even destinations steuerwort()
                    // knows, since it returns early in this state.
                    zustand().ziel = Ziel::Ueberspringen;
                    break;
                case '\n':
                case '\r':
                    // A backslash before a line end means \par. With CR LF the CR triggers it and
                    // the LF is then passed over as a control byte, so only one paragraph ends.
                    steuerwort("par", false, 0);
                    break;
                default:
                    break; // unknown control symbols are ignored
                }
            }
        } else if (c == '\t') {
            zeichen(QChar('\t'));
        } else if (uchar(c) >= 0x20) {
            zeichen(cp1252zuzeichen(uchar(c)));
        }
        // Line ends and other control bytes in the file are no text.
    }
    if (!m_stapel.empty()) {
        // Cut off inside: the paragraph takes the innermost text group's state.
        auto it = std::find_if(m_stapel.rbegin(), m_stapel.rend(),
                               [](const Zustand &z) { return z.ziel == Ziel::Text; });
        m_letzter = it != m_stapel.rend() ? *it : Zustand();
    }
    // The last paragraph has no \par after it to fix its alignment, so it is set here.
    m_absaetze.back().ausrichtung = m_letzter.ausrichtung;
    // "a\par" at the end yields one paragraph, "a\par\par" yields two, the second empty. A
    // document without any \par keeps its single paragraph, even an empty one.
    if (m_absaetze.size() > 1 && m_absaetze.back().nachpar && m_absaetze.back().laeufe.empty())
        m_absaetze.pop_back();
    return true;
}

// Takes one decoded character. Fallback skipping comes first, in every destination, so it also
// works inside font names.
void Leser::zeichen(QChar z)
{
    if (m_stapel.empty())
        return;
    if (m_ueberspringen > 0) {
        --m_ueberspringen;
        return;
    }
    switch (zustand().ziel) {
    case Ziel::Text: {
        if (z.isNull())
            return; // no text holds a NUL (\'00, \u0)
            auto &laeufe = m_absaetze.back().laeufe;
            const QTextCharFormat f = format();
            // Comparing whole formats joins neighbouring characters even across group borders, as
            // long as their attributes are equal.
            if (laeufe.empty() || laeufe.back().format != f)
                laeufe.push_back({QString(), f});
            laeufe.back().text += z;
        return;
    }
    case Ziel::Schrifttabelle:
        if (z == QLatin1Char(';')) {
            // A number that appears twice keeps the later name.
            m_schriften.insert(m_tabschrift, m_tabname.trimmed());
            m_tabname.clear();
        } else if (z.unicode() >= 0x20 && m_tabname.size() < 256) {
            m_tabname += z;
        }
        return;
    case Ziel::Farbtabelle:
        if (z == QLatin1Char(';')) {
            // No component at all gives an invalid colour, which format() ignores. If only some
            // are given the others count as 0, so \red255; becomes (255, 0, 0).
            if (m_rot < 0 && m_gruen < 0 && m_blau < 0)
                m_farben.emplace_back();
            else
                m_farben.emplace_back(std::max(m_rot, 0), std::max(m_gruen, 0), std::max(m_blau, 0));
            m_rot = m_gruen = m_blau = -1;
        }
        return;
    case Ziel::Ueberspringen:
        return;
    }
}

// Ends the current paragraph with the alignment in force now, not at its beginning: in "\pard\qc
// text\par" the \qc counts wherever it stands before the \par. The next paragraph keeps that state
// until \pard or another alignment word.
void Leser::absatzende()
{
    m_absaetze.back().ausrichtung = zustand().ausrichtung;
    m_absaetze.emplace_back();
    m_absaetze.back().nachpar = true;
}

// Builds the format of the current group, setting only what differs from the default. Numbers
// without a usable table entry are passed over, so they leave no property behind.
QTextCharFormat Leser::format() const
{
    const Zustand &z = m_stapel.back();
    QTextCharFormat f;
    if (z.fett)
        f.setFontWeight(QFont::Bold);
    if (z.kursiv)
        f.setFontItalic(true);
    if (z.unterstrichen)
        f.setFontUnderline(true);
    if (z.durchgestrichen)
        f.setFontStrikeOut(true);
    if (z.hoehe == 1)
        f.setVerticalAlignment(QTextCharFormat::AlignSuperScript);
    else if (z.hoehe == 2)
        f.setVerticalAlignment(QTextCharFormat::AlignSubScript);
    if (const QString name = m_schriften.value(z.schrift); z.schrift >= 0 && !name.isEmpty())
        f.setFontFamilies({name});
    if (z.halbpunkte > 0)
        f.setFontPointSize(z.halbpunkte / 2.0);
    // Entry 0, a number beyond the table and an empty entry all mean no colour.
    if (z.vordergrund > 0 && z.vordergrund < int(m_farben.size()) && m_farben[z.vordergrund].isValid())
        f.setForeground(m_farben[z.vordergrund]);
    if (z.hintergrund > 0 && z.hintergrund < int(m_farben.size()) && m_farben[z.hintergrund].isValid())
        f.setBackground(m_farben[z.hintergrund]);
    return f;
}

void Leser::steuerwort(const QByteArray &wort, bool mitzahl, qint64 zahl)
{
    if (m_stapel.empty())
        return;
    Zustand &z = zustand();
    // Switches such as \b: alone or with a nonzero number on, with 0 (\b0) off.
    const bool an = !mitzahl || zahl != 0;
    const int wert = int(std::clamp<qint64>(zahl, -1'000'000, 1'000'000));

    if (z.ziel == Ziel::Ueberspringen)
        return;
    if (wort == "u") {
        if (mitzahl) {
            const int einheit = int(zahl < 0 ? zahl + 65536 : zahl);
            if (einheit > 0 && einheit <= 0xFFFF)
                zeichen(QChar(char16_t(einheit)));
            // Set after the call to zeichen(), which would otherwise swallow the character itself
            // as a fallback.
            m_ueberspringen = z.uc;
        }
        return;
    }
    if (wort == "uc") {
        z.uc = std::clamp(wert, 0, 16);
        return;
    }
    if (z.ziel == Ziel::Schrifttabelle) {
        // Only the number is taken; family and charset words of the entry have no effect.
        if (wort == "f")
            m_tabschrift = wert;
        return;
    }
    if (z.ziel == Ziel::Farbtabelle) {
        // The lower bound 0 keeps a given component distinct from -1, the mark for a missing one.
        const int anteil = std::clamp(wert, 0, 255);
        if (wort == "red")
            m_rot = anteil;
        else if (wort == "green")
            m_gruen = anteil;
        else if (wort == "blue")
            m_blau = anteil;
        return;
    }

    if (wort == "fonttbl") {
        z.ziel = Ziel::Schrifttabelle;
        m_tabname.clear();
    } else if (wort == "colortbl") {
        z.ziel = Ziel::Farbtabelle;
        // Cleared completely, including the preset entry 0, because the table's own leading ';'
        // supplies it again. Otherwise all numbers would be off by one.
        m_farben.clear();
        m_rot = m_gruen = m_blau = -1;
    } else if (ueberspringziel(wort)) {
        z.ziel = Ziel::Ueberspringen;
    } else if (wort == "par" || wort == "row" || wort == "page" || wort == "sect") {
        // Rows, pages and sections also become plain paragraph ends. As \cell becomes a tab, a
        // table row is read as one paragraph of tab-separated cells.
        absatzende();
    } else if (wort == "line") {
        // U+2028 breaks the line within a paragraph; textschreiben turns it back into \line.
        zeichen(QChar(0x2028));
    } else if (wort == "tab" || wort == "cell") {
        zeichen(QChar('\t'));
    } else if (wort == "plain") {
        z.zeichenzuruecksetzen();
    } else if (wort == "pard") {
        z.ausrichtung = -1;
    } else if (wort == "ql") {
        z.ausrichtung = Qt::AlignLeft;
    } else if (wort == "qc") {
        z.ausrichtung = Qt::AlignHCenter;
    } else if (wort == "qr") {
        z.ausrichtung = Qt::AlignRight;
    } else if (wort == "qj") {
        z.ausrichtung = Qt::AlignJustify;
    } else if (wort == "b") {
        z.fett = an;
    } else if (wort == "i") {
        z.kursiv = an;
    } else if (wort == "ul" || wort == "uld" || wort == "uldb" || wort == "ulw" || wort == "ulwave"
               || wort == "uldash" || wort == "ulth") {
        z.unterstrichen = an;
    } else if (wort == "ulnone") {
        z.unterstrichen = false;
    } else if (wort == "strike" || wort == "striked") {
        z.durchgestrichen = an;
    } else if (wort == "super") {
        z.hoehe = 1;
    } else if (wort == "sub") {
        z.hoehe = 2;
    } else if (wort == "nosupersub") {
        z.hoehe = 0;
    } else if (wort == "up") {
        z.hoehe = an ? 1 : 0;
    } else if (wort == "dn") {
        z.hoehe = an ? 2 : 0;
    } else if (wort == "f") {
        z.schrift = wert;
    } else if (wort == "fs") {
        // Limits the size to 4000 half points, that is 2000 pt; zero or less means no size given.
        z.halbpunkte = wert > 0 ? std::min(wert, 4000) : 0;
    } else if (wort == "cf") {
        z.vordergrund = std::max(wert, 0);
    } else if (wort == "cb" || wort == "highlight" || wort == "chcbpat") {
        z.hintergrund = std::max(wert, 0);
    } else if (const QChar symbol = symbolzeichen(wort); !symbol.isNull()) {
        zeichen(symbol);
    }
    // Every other control word is ignored.
}

} // namespace

// On failure the document keeps its content and fehler, if given, receives the message.
bool rtflesen(const QByteArray &rtf, QTextDocument &dokument, QString *fehler)
{
    Leser leser(rtf);
    if (!leser.lesen(fehler))
        return false;
    dokument.clear();
    QTextCursor cursor(&dokument);
    bool erster = true;
    for (const Absatz &absatz : leser.absaetze()) {
        // A cleared document already has one empty block, which takes the first paragraph;
        // inserting a block for it too would leave an empty line at the top.
        if (!erster)
            cursor.insertBlock();
        erster = false;
        QTextBlockFormat blockformat;
        if (absatz.ausrichtung >= 0)
            blockformat.setAlignment(Qt::Alignment(absatz.ausrichtung));
        // Set even when empty, because insertBlock() carries the previous block's format over and
        // a centred paragraph would centre those after it.
        cursor.setBlockFormat(blockformat);
        for (const Lauf &lauf : absatz.laeufe)
            cursor.insertText(lauf.text, lauf.format);
    }
    return true;
}
