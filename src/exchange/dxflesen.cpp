/*
 * Turns the bytes of a DXF drawing, text or binary, into a CadZeichnung. dxflesen first has binary
 * data rewritten in the two-line text form, so that one reader serves both. Gruppenstrom cuts that
 * text into pairs of code and value, and Leser keeps the current pair in code and wert while its
 * methods descend through sections, table entries and entities. The groups of an entity are
 * gathered in the shared roh, which is cleared beforehand, and then neu() makes an entry from them
 * in one of three collections. Entries reach their final lists when a block ends or in
 * abschliessen(), which also binds names of blocks defined late. The values are views into the
 * text, so it has to outlive the reader.
 */
#include "exchange/dxflesen.h"

#include <QHash>

#include <algorithm>
#include <charconv>
#include <climits>
#include <cmath>
#include <cstring>
#include <string>
#include <string_view>
#include <unordered_map>

#include "platform/codepage.h"

namespace {

constexpr char binaerkennung[] = "AutoCAD Binary DXF\r\n\x1a";
// 18 letters and spaces, CR, LF, the byte 0x1A and the closing zero. The comparison covers the
// first 21 bytes; reading starts after all 22.
constexpr int binaerkennunglaenge = 22; // with the closing zero byte

// Bounds of what one entity may bring: the vertices of a polyline, spline
// or leader, the text of a multi-line text, the dashes of a line type, the
// copies of all insert arrays of a drawing together.
constexpr size_t punktgrenze = 4'000'000;
// In bytes of the raw text, not characters. It equals textgrenze * 16, the length at which
// dxftext() cuts its input, so the two bounds belong together.
constexpr size_t mtextgrenze = size_t(1) << 20;
constexpr size_t textgrenze = size_t(1) << 16;
constexpr size_t mustergrenze = 64;
// Counts the copies beyond the first of each array, so a plain insert costs nothing.
constexpr int64_t feldkopiengrenze = 200'000;

// How a value is stored in a binary file. The text form needs no such type, since there the line
// end bounds the value.
enum class Werttyp { Text, Zahl, Ganz16, Ganz32, Ganz64, Wahr, Binaer };

// The binary form carries no type or length beside the code, so this table alone decides how many
// bytes a value takes. A wrong range would shift the reading of everything after it.
Werttyp werttyp(int code)
{
    if (code >= 0 && code <= 9)
        return Werttyp::Text;
    if ((code >= 10 && code <= 59) || (code >= 110 && code <= 149) || (code >= 210 && code <= 239) ||
        (code >= 460 && code <= 469) || (code >= 1010 && code <= 1059))
        return Werttyp::Zahl;
    if ((code >= 60 && code <= 79) || (code >= 170 && code <= 179) || (code >= 270 && code <= 289) ||
        (code >= 370 && code <= 389) || (code >= 400 && code <= 409) || (code >= 1060 && code <= 1070))
        return Werttyp::Ganz16;
    if ((code >= 90 && code <= 99) || (code >= 420 && code <= 429) || (code >= 440 && code <= 459) ||
        code == 1071)
        return Werttyp::Ganz32;
    if (code >= 160 && code <= 169)
        return Werttyp::Ganz64;
    if (code >= 290 && code <= 299)
        return Werttyp::Wahr;
    if ((code >= 310 && code <= 319) || code == 1004)
        return Werttyp::Binaer;
    // Codes outside the ranges above are taken as zero-terminated text, among them 100 to 109 and
    // 1000 to 1009 without 1004.
    return Werttyp::Text;
}

// Gives a narrower view of the same bytes, nothing is copied. CR is taken off at the back alone,
// where a CR LF line end leaves it.
std::string_view beschnitten(std::string_view t)
{
    while (!t.empty() && (t.front() == ' ' || t.front() == '\t'))
        t.remove_prefix(1);
    while (!t.empty() && (t.back() == ' ' || t.back() == '\t' || t.back() == '\r'))
        t.remove_suffix(1);
    return t;
}

// Folds the letters a to z and no others, so bytes above 127 have to match exactly and no locale
// plays a part.
bool gleichohnefall(std::string_view a, std::string_view b)
{
    if (a.size() != b.size())
        return false;
    for (size_t k = 0; k < a.size(); ++k) {
        char x = a[k], y = b[k];
        if (x >= 'a' && x <= 'z')
            x = char(x - 32);
        if (y >= 'a' && y <= 'z')
            y = char(y - 32);
        if (x != y)
            return false;
    }
    return true;
}

// A number of the group stream; 0 when it is none or not finite. Decimal
// commas, as some writers put them, count as points.
double zahlvon(std::string_view t)
{
    // Most numbers of a drawing are short decimals: up to 15 digits are
    // exact in a double and so is the power of ten, so one division rounds
    // as the full conversion would.
    static constexpr double zehner[] = {1e0, 1e1, 1e2, 1e3, 1e4, 1e5, 1e6, 1e7, 1e8, 1e9, 1e10, 1e11,
                                        1e12, 1e13, 1e14, 1e15, 1e16, 1e17, 1e18, 1e19, 1e20, 1e21, 1e22};
    {
        // "-12,5" gives minus, m = 125 and nachkomma = 1, hence 125 / 10 = 12.5 and the result
        // -12.5. Exponents, a second point or stray characters stop the loop before the end and
        // leave the number to the general conversion below.
        const char *p = t.data(), *e = p + t.size();
        while (p < e && (*p == ' ' || *p == '\t'))
            ++p;
        while (e > p && (e[-1] == ' ' || e[-1] == '\t' || e[-1] == '\r'))
            --e;
        const bool minus = p < e && *p == '-';
        if (minus || (p < e && *p == '+'))
            ++p;
        uint64_t m = 0;
        int ziffern = 0, nachkomma = 0;
        bool komma = false;
        for (; p < e; ++p) {
            const char c = *p;
            if (c >= '0' && c <= '9') {
                m = m * 10 + uint64_t(c - '0');
                ++ziffern;
                nachkomma += komma;
            } else if ((c == '.' || c == ',') && !komma)
                komma = true;
            else
                break;
            // The check follows the count, so at most 16 digits enter m, which fits 64 bits with
            // ease. Breaking here also leaves p short of e, which sends the number to the general
            // conversion.
            if (ziffern > 15)
                break;
        }
        // Requiring p == e means the whole text was understood. The digit count rules out a bare
        // sign or point and keeps nachkomma within the table.
        if (p == e && ziffern > 0 && ziffern <= 15) {
            const double v = double(m) / zehner[nachkomma];
            return minus ? -v : v;
        }
    }
    t = beschnitten(t);
    // std::from_chars takes a minus sign but no plus sign.
    if (!t.empty() && t.front() == '+')
        t.remove_prefix(1);
    char kopie[80];
    // std::from_chars knows the point alone, so a text with a comma is converted from a changed
    // copy on the stack. One of 80 bytes or more counts as no number.
    if (t.find(',') != std::string_view::npos) {
        if (t.size() >= sizeof kopie)
            return 0.0;
        std::memcpy(kopie, t.data(), t.size());
        std::replace(kopie, kopie + t.size(), ',', '.');
        t = std::string_view(kopie, t.size());
    }
    double v = 0.0;
    const auto r = std::from_chars(t.data(), t.data() + t.size(), v);
    // The end of the conversion is not checked: "12abc" gives 12. Overflow, "inf" and "nan" give
    // 0, so callers can calculate with the result without testing it.
    return r.ec == std::errc() && std::isfinite(v) ? v : 0.0;
}

// A whole number, held within 32 bits; written as a decimal number it is
// rounded toward zero within that range.
int ganzvon(std::string_view t)
{
    t = beschnitten(t);
    if (!t.empty() && t.front() == '+')
        t.remove_prefix(1);
    long long v = 0;
    const auto r = std::from_chars(t.data(), t.data() + t.size(), v);
    // Beyond even 64 bits from_chars leaves v unset, so the sign character decides which bound is
    // returned.
    if (r.ec == std::errc::result_out_of_range)
        return !t.empty() && t.front() == '-' ? INT_MIN : INT_MAX;
    if (r.ec == std::errc() && r.ptr == t.data() + t.size())
        return int(std::clamp<long long>(v, INT_MIN, INT_MAX));
    // Reached when something follows the digits or there are none: "7.9" stops at the point, is
    // read again as 7.9 and gives 7.
    const double d = zahlvon(t);
    // Negated so that the cast at the end is reached for values strictly inside the range alone,
    // as casting a double outside int is undefined. "-3000000000.5" has v = -3000000000 and is
    // clamped to INT_MIN.
    if (!(d > double(INT_MIN)))
        return r.ec == std::errc() ? int(std::clamp<long long>(v, INT_MIN, INT_MAX)) : d < 0 ? INT_MIN : 0;
    if (!(d < double(INT_MAX)))
        return INT_MAX;
    return int(d);
}

QString dxftext(std::string_view s, bool utf8)
{
    // fromRawData wraps the bytes without copying them, so b may not outlive s. The conversion to
    // QString makes the copy that is returned.
    const QByteArray b = QByteArray::fromRawData(s.data(), qsizetype(std::min(s.size(), textgrenze * 16)));
    QString t = utf8 ? QString::fromUtf8(b) : cp1252zutext(b);
    t.remove(QChar(0));
    // \U+XXXX escapes of non-ASCII characters.
    for (qsizetype p = t.indexOf(QLatin1String("\\U+")); p >= 0 && p + 7 <= t.size();
         p = t.indexOf(QLatin1String("\\U+"), p + 1)) {
        bool ok = false;
        const uint code = t.mid(p + 3, 4).toUInt(&ok, 16);
        // Seven characters shrink to one: "\U+00B0" becomes the degree sign. The search goes on
        // behind the new character, so a backslash that came from an escape does not start another
        // one. Escapes with bad digits or code 0 stay as they are.
        if (ok && code > 0)
            t.replace(p, 7, QChar(char16_t(code)));
    }
    return t;
}

// The codes of a text that DXF writers put in for special characters.
QString textsteuerzeichen(QString t)
{
    // "45%%d" becomes "45°". The codes %%u and %%o switch underlining and overlining, for which
    // the plain text has no counterpart, so they vanish.
    t.replace(QLatin1String("%%d"), QStringLiteral("°"), Qt::CaseInsensitive);
    t.replace(QLatin1String("%%p"), QStringLiteral("±"), Qt::CaseInsensitive);
    t.replace(QLatin1String("%%c"), QStringLiteral("Ø"), Qt::CaseInsensitive);
    t.replace(QLatin1String("%%%"), QStringLiteral("%"));
    t.remove(QLatin1String("%%u"), Qt::CaseInsensitive);
    t.remove(QLatin1String("%%o"), Qt::CaseInsensitive);
    return t;
}

// The lines of a multi-line text with its formatting codes taken out.
QStringList mtextzeilen(const QString &roh)
{
    // The walk looks at one character and, after a backslash, at the next. "{\fArial;Hallo}\PWelt"
    // loses its braces and the font code up to the semicolon and gives the two lines "Hallo" and
    // "Welt". The result has at least one element, even for an empty text, which mtextmachen()
    // relies on when it counts line gaps.
    QString t;
    for (qsizetype k = 0; k < roh.size(); ++k) {
        const QChar c = roh[k];
        if (c == QLatin1Char('{') || c == QLatin1Char('}'))
            continue;
        // A backslash as the very last character has no code letter after it and is kept as text.
        if (c != QLatin1Char('\\') || k + 1 >= roh.size()) {
            t += c;
            continue;
        }
        const QChar n = roh[k + 1];
        if (n == QLatin1Char('P') || n == QLatin1Char('X')) {
            t += QLatin1Char('\n');
            ++k;
        } else if (n == QLatin1Char('\\') || n == QLatin1Char('{') || n == QLatin1Char('}')) {
            t += n;
            ++k;
        } else if (n == QLatin1Char('~')) {
            t += QLatin1Char(' ');
            ++k;
        } else if (QStringLiteral("LlOoKk").contains(n)) {
            // These switches stand alone without a semicolon. Treated like the codes below, they
            // would swallow the text up to the next semicolon.
            ++k;
        } else if (n == QLatin1Char('S')) {
            // Stacked text a^b or a/b: written side by side.
            const qsizetype ende = roh.indexOf(QLatin1Char(';'), k);
            // A code without its semicolon has no known end, so the text stops here and what was
            // gathered so far is returned.
            if (ende < 0)
                break;
            // From behind the "\S" up to the semicolon: "\S1^2;" gives "1/2".
            QString s = roh.mid(k + 2, ende - k - 2);
            s.replace(QLatin1Char('^'), QLatin1Char('/'));
            s.replace(QLatin1Char('#'), QLatin1Char('/'));
            t += s;
            k = ende;
        } else {
            // \f...; \H...; \C...; and the like run to the next ';'.
            const qsizetype ende = roh.indexOf(QLatin1Char(';'), k);
            if (ende < 0)
                break;
            k = ende;
        }
    }
    return t.split(QLatin1Char('\n'));
}

// The ASCII group stream in place: a code line and a value line per group,
// handed out as views into the bytes. Comments (999) are passed over.
class Gruppenstrom
{
public:
    // The bytes not read yet.
    size_t rest() const { return size_t(ende_ - p_); }
    Gruppenstrom(const char *anfang, const char *ende) : p_(anfang), ende_(ende)
    {
        if (ende_ - p_ >= 3 && std::memcmp(p_, "\xEF\xBB\xBF", 3) == 0)
            p_ += 3; // a UTF-8 byte order mark
    }

    // Ende means the data ran out, even between a code and its value; Defekt means a code line
    // that is no whole number. Both leave the decision about the error to Leser::weiter().
    enum Ergebnis { Gruppe, Ende, Defekt };
    Ergebnis naechste(int &code, std::string_view &wert)
    {
        for (;;) {
            if (p_ >= ende_)
                return Ende;
            // kurzercode() moves p_ on success alone, so after a refusal the general reading below
            // starts at the same code line again.
            if (kurzercode(code)) {
                wert = zeile();
                // Just the CR goes; spaces stay, since they can belong to a text. Whoever compares
                // names trims them with beschnitten().
                while (!wert.empty() && wert.back() == '\r')
                    wert.remove_suffix(1);
                if (code != 999)
                    return Gruppe;
                continue;
            }
            const std::string_view c = beschnitten(zeile());
            // A blank rest at the end of the data, such as a closing empty line, counts as the end
            // and not as a defect.
            if (p_ >= ende_ && c.empty())
                return Ende;
            const auto r = std::from_chars(c.data(), c.data() + c.size(), code);
            // The number has to fill the trimmed line. Accepting "10x" would let a file that has
            // slipped by one line go on unnoticed.
            if (r.ec != std::errc() || r.ptr != c.data() + c.size())
                return Defekt;
            if (p_ >= ende_)
                return Ende; // cut between a code and its value
            wert = zeile();
            while (!wert.empty() && wert.back() == '\r')
                wert.remove_suffix(1);
            if (code != 999)
                return Gruppe;
        }
    }

private:
    const char *p_, *ende_;
    // The common form of a code line, read in one pass: up to three spaces,
    // one to four digits, the line end ("\n" or "\r\n") with a value line
    // after it. Anything else is left to the general reading.
    bool kurzercode(int &code)
    {
        const char *p = p_;
        // Nine bytes are the longest form accepted: three spaces, four digits, CR and LF.
        const char *grenze = p + std::min<ptrdiff_t>(ende_ - p, 9);
        int leer = 0;
        while (p < grenze && *p == ' ' && leer < 3) {
            ++p;
            ++leer;
        }
        int wert = 0, ziffern = 0;
        while (p < grenze && *p >= '0' && *p <= '9' && ziffern < 4) {
            wert = wert * 10 + (*p - '0');
            ++p;
            ++ziffern;
        }
        if (ziffern == 0 || p >= grenze)
            return false;
        if (*p == '\r')
            ++p;
        // At least one byte must follow the line feed, so that there is a value line for the
        // caller. A code of five digits also fails here, because a digit stands where the line end
        // should be.
        if (p >= grenze || *p != '\n' || p + 1 >= ende_)
            return false;
        code = wert;
        p_ = p + 1;
        return true;
    }
    // Gives the line without its line feed and moves behind it; a last line without one runs to
    // the end of the data. Callers make sure that p_ is before ende_.
    std::string_view zeile()
    {
        const char *e = static_cast<const char *>(std::memchr(p_, '\n', size_t(ende_ - p_)));
        const char *bis = e ? e : ende_;
        const std::string_view z(p_, size_t(bis - p_));
        p_ = e ? e + 1 : ende_;
        return z;
    }
};

// The entities of one list, gathered in pieces that are never moved while
// the file is read (so that an open polyline can take its vertices), and
// handed over at the end in one piece that holds little unused room.
class Sammlung
{
public:
    // The reference stays valid until uebergeben(): a piece is filled up to its reserved capacity
    // and no further, and growth of the outer list moves the piece objects but not their blocks of
    // memory. Leser keeps such a pointer in polylinie.
    CadEintrag &neu()
    {
        if (stuecke_.empty() || stuecke_.back().size() == stuecke_.back().capacity()) {
            stuecke_.emplace_back();
            // The new piece is already counted, so the sizes run 512, 1024 and so on up to 65536
            // from the eighth piece. Small blocks stay cheap and large lists need few pieces.
            stuecke_.back().reserve(std::min<size_t>(size_t(256) << std::min<size_t>(stuecke_.size(), 8), 65536));
        }
        ++anzahl_;
        return stuecke_.back().emplace_back();
    }
    size_t size() const { return anzahl_; }
    // Room for 'n' entities in the first piece, where the memory is there
    // (room not filled takes no pages).
    void vorhalten(size_t n)
    {
        // Works before the first entity alone. Later the reserved piece would no longer be the
        // first, and the handover in one swap would be lost.
        if (!stuecke_.empty() || n == 0)
            return;
        // The reservation is a mere estimate, so its failure is no error: the list goes back to
        // empty and neu() falls back to its own piece sizes.
        try {
            stuecke_.emplace_back().reserve(n);
        } catch (const std::bad_alloc &) {
            stuecke_.clear();
        } catch (const std::length_error &) {
            stuecke_.clear();
        }
    }
    void uebergeben(std::vector<CadEintrag> &ziel)
    {
        // With a capacity of 512, 256 entries are swapped over as they are, while 10 entries are
        // moved into a list reserved for 10.
        if (ziel.empty() && stuecke_.size() == 1 &&
            stuecke_.front().size() >= stuecke_.front().capacity() / 2) {
            // One piece at least half full: handed over as it is (a small
            // block moves into a list of its size instead of keeping room
            // for hundreds of entries).
            ziel.swap(stuecke_.front());
            stuecke_.clear();
            anzahl_ = 0;
            return;
        }
        ziel.reserve(ziel.size() + anzahl_);
        for (std::vector<CadEintrag> &s : stuecke_) {
            std::move(s.begin(), s.end(), std::back_inserter(ziel));
            // Swapping with an empty vector gives the memory back at once, which clear() would not
            // do. Thus old and new storage do not both exist in full until the end.
            std::vector<CadEintrag>().swap(s);
        }
        stuecke_.clear();
        anzahl_ = 0;
    }

private:
    std::vector<std::vector<CadEintrag>> stuecke_;
    size_t anzahl_ = 0;
};

// What the groups of one entity (or table entry) say, as far as the reader
// uses it.
struct Roh
{
    // Views into the group stream, untrimmed and undecoded. Text that is not used, as in skipped
    // entities, thus costs no conversion.
    std::string_view ebene, typ, name, text, stil, text3;
    // The defaults stand for "not given": colour 256 takes the layer's colour, farbe24 below zero
    // means no true colour, and thickness -1 takes the layer's.
    int farbe = 256, farbe24 = -1, staerke = -1;
    bool papier = false;
    double extrusion[3] = {0.0, 0.0, 1.0};
    // Groups 10 to 59 (numbers) and 60 to 99 (whole numbers) with the
    // groups given.
    double zahl[50];
    // Code c sits at index c - 60 here and at c - 10 in zahl, with the same number as its bit in
    // the mask: code 40 is zahl[30] and bit 30 of zahlda.
    int ganz[40];
    uint64_t zahlda = 0, ganzda = 0;

    // The two arrays keep their old values. Clearing the masks is enough because z(), g() and
    // hat() look there first, and it saves writing some 560 bytes per entity.
    void leeren()
    {
        ebene = typ = name = text = stil = text3 = {};
        farbe = 256;
        farbe24 = staerke = -1;
        papier = false;
        extrusion[0] = extrusion[1] = 0.0;
        extrusion[2] = 1.0;
        zahlda = ganzda = 0;
    }
    double z(int code, double vorgabe = 0.0) const
    {
        // The code must lie in 10 to 59, else the shift and the index leave their range. In the
        // same way g() needs 60 to 99.
        return (zahlda >> (code - 10)) & 1 ? zahl[code - 10] : vorgabe;
    }
    bool hat(int code) const { return (zahlda >> (code - 10)) & 1; }
    int g(int code, int vorgabe = 0) const { return (ganzda >> (code - 60)) & 1 ? ganz[code - 60] : vorgabe; }
    // DXF spreads a point over codes ten apart: p(11) takes x from 11, y from 21 and z from 31.
    // The code may be 39 at most, and missing coordinates count as 0.
    CadPunkt p(int code) const { return {z(code), z(code + 10), z(code + 20)}; }
    // Entities whose extrusion points down are mirrored in x (their object
    // coordinate system).
    bool gespiegelt() const { return extrusion[2] < 0.0; }
};

enum class Art : uint8_t {
    Sonstige, Linie, Punkt, Bogen, Kreis, Ellipse, Lwpolylinie, Polylinie, Vertex, Seqend, Spline, Leader,
    Flaeche, Spur, Flaeche3d, Text, Attrib, MText, Einfuegung, Bemassung, Schraffur
};

// Compares exactly, in capitals, from the top of the table. Unknown names give Sonstige, whose
// groups are read and dropped, so that new entity types do not stop an import.
Art artvon(std::string_view n)
{
    struct Name
    {
        const char *name;
        Art art;
    };
    static const Name namen[] = {
        {"LINE", Art::Linie},           {"POINT", Art::Punkt},         {"ARC", Art::Bogen},
        {"CIRCLE", Art::Kreis},         {"ELLIPSE", Art::Ellipse},     {"LWPOLYLINE", Art::Lwpolylinie},
        {"POLYLINE", Art::Polylinie},   {"VERTEX", Art::Vertex},       {"SEQEND", Art::Seqend},
        {"SPLINE", Art::Spline},        {"LEADER", Art::Leader},       {"SOLID", Art::Flaeche},
        {"TRACE", Art::Spur},           {"3DFACE", Art::Flaeche3d},    {"TEXT", Art::Text},
        {"ATTRIB", Art::Attrib},        {"MTEXT", Art::MText},         {"INSERT", Art::Einfuegung},
        {"DIMENSION", Art::Bemassung},  {"HATCH", Art::Schraffur},
    };
    for (const Name &e : namen)
        if (n == e.name)
            return e.art;
    return Art::Sonstige;
}

// Layer and line type names repeat from entity to entity: each name read
// is kept with its index (the names are views into the group stream, which
// outlives the reading).
class Namen
{
public:
    template <typename F>
    int32_t index(std::string_view name, F &&aufloesen)
    {
        // Runs of entities on the same layer are answered here without hashing. bekannt_ is needed
        // because an empty name is a valid one and would match the initial letzter_ before
        // anything was resolved.
        if (bekannt_ && name == letzter_)
            return letzterindex_;
        letzter_ = name;
        bekannt_ = true;
        const auto f = karte_.find(name);
        // aufloesen() runs just for a name not seen before. The key is the raw view, so "A" and "A
        // " get two keys, though the resolvers trim both and end at the same name.
        letzterindex_ = f != karte_.end() ? f->second : karte_.emplace(name, aufloesen()).first->second;
        return letzterindex_;
    }

private:
    std::unordered_map<std::string_view, int32_t> karte_;
    std::string_view letzter_;
    int32_t letzterindex_ = 0;
    bool bekannt_ = false;
};

// Thrown by Leser with the message for the user. It does not derive from std::exception, so
// dxflesen needs a catch of its own for it.
struct Fehler
{
    QString text;
};

const QString &defekt()
{
    static const QString t = QStringLiteral("Die DXF-Datei ist defekt oder keine DXF-Zeichnung.");
    return t;
}

// Current-group reader with one agreement: a method for an entry or entity starts on its group 0
// and returns standing on the next group 0, which its caller then examines. Reading one group more
// at the end of such a method would lose an entity or the ENDSEC.
class Leser
{
public:
    Leser(CadZeichnung &zeichnung, const QByteArray &ascii)
        : z(zeichnung), strom(ascii.constData(), ascii.constData() + ascii.size())
    {
    }

    void lesen()
    {
        // A DXF file opens with a group 0 SECTION.
        if (!weiter(false) || code != 0 || beschnitten(wert) != "SECTION")
            throw Fehler{defekt()};
        bool entities = false;
        for (;;) {
            if (code != 0) {
                if (!weiter(false))
                    break;
                continue;
            }
            const std::string_view w = beschnitten(wert);
            // A proper EOF ends the reading with success, even where no ENTITIES section came
            // before it.
            if (w == "EOF") {
                abschliessen();
                return;
            }
            if (w != "SECTION") {
                // Stray groups between sections are passed over.
                if (!weiter(false))
                    break;
                continue;
            }
            if (!weiter(true))
                break;
            std::string_view name;
            // A section that does not start with its name keeps the empty name and is skipped as a
            // whole.
            if (code == 2) {
                name = beschnitten(wert);
                if (!weiter(true))
                    break;
            }
            if (name == "HEADER")
                kopflesen();
            else if (name == "TABLES")
                tabellenlesen();
            else if (name == "BLOCKS")
                objektelesen(true);
            else if (name == "ENTITIES") {
                // Room for as many entities as the rest of the file can hold
                // at 40 bytes each (a line of short numbers takes more), so
                // that the model is handed over without a move.
                modell.vorhalten(std::min<size_t>(strom.rest() / 40, size_t(1) << 22));
                objektelesen(false);
                entities = true;
            } else
                abschnittueberspringen();
            // Now at the ENDSEC of the section.
            if (!weiter(false)) {
                // A file that ends right after its entities has lost no drawing.
                if (entities)
                    break;
                unvollstaendig();
            }
        }
        if (!entities)
            unvollstaendig();
        abschliessen();
    }

    // Entities made by neu(), those in blocks included. dxflesen uses it to tell an empty drawing.
    int64_t anzahl = 0;

private:
    CadZeichnung &z;
    Gruppenstrom strom;
    int code = 0;
    std::string_view wert;
    // Set while the HEADER is read and used by txt() from then on. Names and texts are decoded as
    // they come, so a text before $ACADVER would be read as code page 1252.
    bool utf8 = false;
    Roh roh;

    [[noreturn]] static void unvollstaendig()
    {
        throw Fehler{QStringLiteral("Die DXF-Datei ist unvollständig: sie endet vor ihrem Schluss.")};
    }

    // The next group; false at the end of the data, which 'mussfolgen'
    // makes an error.
    bool weiter(bool mussfolgen)
    {
        switch (strom.naechste(code, wert)) {
        case Gruppenstrom::Gruppe: return true;
        // A defect is an error wherever it appears; mussfolgen softens the end of the data alone.
        case Gruppenstrom::Defekt: throw Fehler{defekt()};
        case Gruppenstrom::Ende: break;
        }
        if (mussfolgen)
            unvollstaendig();
        return false;
    }
    // The groups up to the next group 0.
    template <typename F>
    void gruppen(F &&f)
    {
        // Steps forward first, so the group 0 on which the caller stands is left behind, and stops
        // on the next one without consuming it. Data that ends inside an entry throws through
        // weiter(true).
        while (weiter(true) && code != 0)
            f();
    }
    bool endsec() const { return code == 0 && beschnitten(wert) == "ENDSEC"; }

    void abschnittueberspringen()
    {
        // Ends without a check of its own, because weiter(true) throws once the data runs out.
        while (!endsec())
            weiter(true);
    }

    QString txt(std::string_view s) const { return dxftext(s, utf8); }

    // --- HEADER ---------------------------------------------------------
    void kopflesen()
    {
        // True between a group 9 with $ACADVER and the group 1 with its value. Other header
        // variables also use group 1 and must not be taken for the version.
        bool version = false;
        while (!endsec()) {
            if (code == 9)
                version = beschnitten(wert) == "$ACADVER";
            else if (code == 1 && version) {
                // Compared as text, which works because the version marks have the same form:
                // "AC1015" sorts before "AC1021" and stays with code page 1252. From AC1021 on DXF
                // text is UTF-8.
                utf8 = beschnitten(wert) >= std::string_view("AC1021");
                version = false;
            }
            weiter(true);
        }
    }

    // --- TABLES ---------------------------------------------------------
    void tabellenlesen()
    {
        // The entry readers and gruppen() advance by themselves, so the loop steps forward just
        // where it stands on something other than a group 0. A table's own header begins with
        // TABLE and carries LAYER or LTYPE as group 2, so it is not mistaken for an entry.
        while (!endsec()) {
            if (code != 0) {
                weiter(true);
                continue;
            }
            const std::string_view w = beschnitten(wert);
            if (w == "LAYER")
                ebenelesen();
            else if (w == "LTYPE")
                linientyplesen();
            else if (w == "STYLE")
                textstillesen();
            else if (w == "VPORT")
                ansichtlesen();
            else
                gruppen([] {}); // TABLE, ENDTAB and the tables not read
        }
    }

    // Puts the current group into its place. A code that comes twice keeps its last value, which
    // is why entities with repeated codes (vertices, dashes, text chunks) catch these before
    // calling here. Codes without a place are ignored.
    void merkmal(Roh &r)
    {
        switch (code) {
        case 8: r.ebene = wert; break;
        case 6: r.typ = wert; break;
        case 62: r.farbe = ganzvon(wert); break;
        case 420: r.farbe24 = ganzvon(wert); break;
        case 370: r.staerke = ganzvon(wert); break;
        case 67: r.papier = ganzvon(wert) != 0; break;
        case 210: r.extrusion[0] = zahlvon(wert); break;
        case 220: r.extrusion[1] = zahlvon(wert); break;
        case 230: r.extrusion[2] = zahlvon(wert); break;
        case 1: r.text = wert; break;
        case 2: r.name = wert; break;
        case 3: r.text3 = wert; break;
        case 7: r.stil = wert; break;
        default:
            // Codes with a case above do not get here: 62 and 67 are found in farbe and papier,
            // and g(62) would give its default.
            if (code >= 10 && code <= 59) {
                r.zahl[code - 10] = zahlvon(wert);
                r.zahlda |= uint64_t(1) << (code - 10);
            } else if (code >= 60 && code <= 99) {
                r.ganz[code - 60] = ganzvon(wert);
                r.ganzda |= uint64_t(1) << (code - 60);
            }
            break;
        }
    }

    // DXF has red in the high byte, the drawing has it in the low one: 0xFF8000 becomes 0x0080FF.
    // The mask drops bits above the 24 of the colour.
    static int64_t rgbvon(int c)
    {
        c &= 0xFFFFFF;
        return int64_t(((c >> 16) & 0xFF) | (c & 0xFF00) | ((c & 0xFF) << 16));
    }

    void ebenelesen()
    {
        roh.leeren();
        gruppen([&] { merkmal(roh); });
        const std::string_view n = beschnitten(roh.name);
        if (n.empty())
            return;
        CadEbene &e = z.ebenen[size_t(z.ebene(txt(n)))];
        // A negative colour number switches the layer off.
        const int farbe = std::clamp(roh.farbe, -256, 256);
        e.aus = farbe < 0;
        // A true colour (420) goes before the colour number; the sign of the number still switches
        // the layer off.
        e.farbe = roh.farbe24 >= 0 ? rgbvon(roh.farbe24) : int64_t(cadindexfarbe(std::abs(farbe)));
        const QString typ = txt(beschnitten(roh.typ));
        // A named line type is added if need be, since its LTYPE entry may come later or be
        // absent. An empty name is looked up and adds nothing.
        e.linientyp = typ.isEmpty() ? z.linientypsuchen(typ) : linientypholen(typ);
        const int w = roh.staerke;
        // Thickness comes in hundredths: 25 gives 0.25. Negative values and those above 1000 take
        // the default.
        e.staerke = w >= 0 && w <= 1000 ? w / 100.0 : cadstaerkevorgabe;
    }

    void linientyplesen()
    {
        roh.leeren();
        std::vector<double> muster;
        gruppen([&] {
            // Group 49 comes once per dash, and merkmal() would keep the last one alone. Dashes
            // beyond the limit are dropped without an error.
            if (code == 49) {
                if (muster.size() < mustergrenze)
                    muster.push_back(zahlvon(wert));
            } else
                merkmal(roh);
        });
        const QString name = txt(beschnitten(roh.name));
        // If a layer has already brought in this name, linientypholen() finds that entry and its
        // empty pattern is filled here. Indexes handed out earlier therefore stay right whatever
        // the order of the tables.
        z.linientypen[size_t(linientypholen(name))].muster = std::move(muster);
    }

    // The line type of that name, added when the drawing has none yet.
    int32_t linientypholen(const QString &name)
    {
        // Entries are added at the end and not removed while reading, so the index may be stored
        // in layers and entities. A reference into linientypen, however, can become invalid
        // through this call.
        int32_t i = z.linientypsuchen(name);
        if (i < 0) {
            z.linientypen.push_back(CadLinientyp{name, {}});
            i = int32_t(z.linientypen.size() - 1);
        }
        return i;
    }

    void textstillesen()
    {
        roh.leeren();
        gruppen([&] { merkmal(roh); });
        const int32_t i = z.textstil(txt(beschnitten(roh.name)));
        QString schrift = txt(beschnitten(roh.text3));
        // Cuts the extension of the font file: "arial.ttf" gives "arial". A dot in first place is
        // no extension, hence > 0.
        const qsizetype punkt = schrift.lastIndexOf(QLatin1Char('.'));
        if (punkt > 0)
            schrift.truncate(punkt);
        z.textstile[size_t(i)].schrift = schrift;
    }

    // The twist of the viewport "*ACTIVE" (other writers spell it "*Active").
    void ansichtlesen()
    {
        roh.leeren();
        gruppen([&] { merkmal(roh); });
        // A tiled screen can have several entries of this name, the last of which then sets the
        // twist. Without group 51 the twist is 0.
        if (gleichohnefall(beschnitten(roh.name), "*ACTIVE"))
            z.ansichtsdrehung = roh.z(51);
    }

    // --- BLOCKS and ENTITIES ----------------------------------------------
    // Where the entities go: the block being read, or the model and the
    // paper space of the ENTITIES section.
    Sammlung modell, papier, block;
    // At -1 no block is open. From 0 on it is the index in z.bloecke and sends new entities into
    // the collection block.
    int32_t blockindex = -1;
    int64_t feldkopien = 0;
    // An open polyline, whose vertices follow, and its mirror.
    CadEintrag *polylinie = nullptr;
    // Taken from the POLYLINE entity, because each VERTEX clears roh and with it the extrusion of
    // the polyline.
    bool polylinienspiegel = false;
    // These three store indexes into different lists, so each needs its own table; the same name
    // may occur as a layer and as a style.
    Namen ebenen, typen, stile;
    // Blocks by their folded names, for inserts and dimensions; names of
    // blocks not yet defined are resolved at the end.
    QHash<QString, int32_t> bloecke;
    // Set once an insert or dimension finds no block. If it stays false, abschliessen() can save
    // the pass over the entities.
    bool offene = false;
    // The scratch lists of the entity being read.
    std::vector<CadPunkt> punkte, passpunkte;
    // Runs parallel to punkte: an entry that gets a point also gets a bulge, 0 where the file
    // gives none.
    std::vector<double> woelbungen;
    std::string mtextstuecke;

    void objektelesen(bool imblock)
    {
        while (!endsec()) {
            if (code != 0) {
                weiter(true);
                continue;
            }
            const std::string_view w = beschnitten(wert);
            // BLOCK and ENDBLK have a meaning in the BLOCKS section alone. Elsewhere they pass as
            // unknown entities and cannot redirect the entities of the model.
            if (imblock && w == "BLOCK")
                blockanfang();
            else if (imblock && w == "ENDBLK") {
                gruppen([] {});
                blockende();
            } else
                objektlesen(artvon(w));
        }
        // The section ended inside a block. Without this its entities would stay in the collection
        // and those of ENTITIES would be added to them.
        if (blockindex >= 0)
            blockende();
        polylinie = nullptr;
    }

    void blockanfang()
    {
        if (blockindex >= 0)
            blockende(); // a block without its ENDBLK
        roh.leeren();
        gruppen([&] { merkmal(roh); });
        std::string_view n = beschnitten(roh.name);
        // The block name stands in group 2 and again in group 3, so the second serves where the
        // first is missing.
        if (n.empty())
            n = beschnitten(roh.text3);
        const QString name = txt(n);
        CadBlock b;
        b.name = name;
        b.basis = roh.p(10);
        z.bloecke.push_back(std::move(b));
        blockindex = int32_t(z.bloecke.size() - 1);
        const QString schluessel = name.toCaseFolded();
        // With a name defined twice, inserts keep to the first definition. The key is case-folded,
        // as blocksuchen() expects.
        if (!bloecke.contains(schluessel))
            bloecke.insert(schluessel, blockindex);
        // The plain name is the first sheet and belongs at index 1. Further ones carry a suffix
        // and are added at the end: with two layouts present, "*Paper_Space0" becomes "Layout2".
        if (name.startsWith(QLatin1String("*Paper_Space"), Qt::CaseInsensitive)) {
            if (name.compare(QLatin1String("*Paper_Space"), Qt::CaseInsensitive) == 0) {
                if (z.layouts.size() < 2)
                    z.layouts.push_back(CadLayout{QStringLiteral("Layout1"), blockindex, {}});
                else
                    z.layouts[1].block = blockindex;
            } else
                z.layouts.push_back(CadLayout{QStringLiteral("Layout%1").arg(z.layouts.size()), blockindex, {}});
        }
    }
    void blockende()
    {
        // Handing over may move the entries, after which the pointer would lead nowhere. It has to
        // go before that.
        polylinie = nullptr;
        if (blockindex >= 0)
            block.uebergeben(z.bloecke[size_t(blockindex)].eintraege);
        blockindex = -1;
    }

    // Knows the blocks begun so far; -1 means not found, perhaps not yet.
    int32_t blocksuchen(const QString &name) const { return bloecke.value(name.toCaseFolded(), -1); }

    int32_t ebenevon(std::string_view n)
    {
        return ebenen.index(n, [&] {
            // An entity without a layer belongs to layer "0", which DXF treats as the standard
            // one.
            const std::string_view b = beschnitten(n);
            return z.ebene(b.empty() ? QStringLiteral("0") : txt(b));
        });
    }
    // Text styles repeat from text to text like layers: the index by the raw name.
    int32_t stilvon(std::string_view n)
    {
        return stile.index(n, [&] { return z.textstil(txt(beschnitten(n))); });
    }
    int32_t typvon(std::string_view n)
    {
        return typen.index(n, [&] {
            const QString typ = txt(beschnitten(n));
            // No line type given means the same as BYLAYER. The two special names yield constants
            // and must not be added as line types.
            if (typ.isEmpty() || typ.compare(QLatin1String("BYLAYER"), Qt::CaseInsensitive) == 0)
                return cadtypvonebene;
            if (typ.compare(QLatin1String("BYBLOCK"), Qt::CaseInsensitive) == 0)
                return cadtypvonblock;
            return linientypholen(typ);
        });
    }

    // A new entity with the attributes of 'roh'.
    CadEintrag &neu(CadArt art)
    {
        // Needs a complete roh, so call it after gruppen(). An open block goes before the paper
        // space flag: group 67 inside a block does not take its entities out of it.
        Sammlung &s = blockindex >= 0 ? block : roh.papier ? papier : modell;
        CadEintrag &e = s.neu();
        e.art = art;
        e.ebene = ebenevon(roh.ebene);
        const int index = roh.farbe;
        if (roh.farbe24 >= 0)
            e.farbe = rgbvon(roh.farbe24);
        else if (index == 256 || index < -256 || index > 256)
            e.farbe = cadfarbevonebene;
        else if (index == 0)
            e.farbe = cadfarbevonblock;
        else
            e.farbe = int64_t(cadindexfarbe(std::abs(index)));
        e.linientyp = typvon(roh.typ);
        const int w = roh.staerke;
        // -1 follows the layer and -2 the block; other negative values and those above 1000 take
        // the default. The rest are hundredths: 35 gives 0.35.
        e.staerke = w == -1 ? cadstaerkevonebene
                    : w == -2 ? cadstaerkevonblock
                    : w < 0 || w > 1000 ? cadstaerkevorgabe
                                        : w / 100.0;
        ++anzahl;
        return e;
    }

    void punktanhaengen(std::vector<CadPunkt> &l)
    {
        // Throws instead of cutting the list, since a shortened curve would look like a correct
        // one.
        if (l.size() >= punktgrenze)
            throw Fehler{QStringLiteral("Ein Objekt der DXF-Datei hat zu viele Punkte.")};
        // The x code opens a new point; y and z start at 0 and are filled in when their codes
        // follow.
        l.push_back({zahlvon(wert), 0.0, 0.0});
    }

    void objektlesen(Art art)
    {
        roh.leeren();
        // An entity of another kind ends an open polyline, even if its SEQEND is missing. Later
        // vertices would otherwise be attached to the wrong object.
        if (art != Art::Vertex && art != Art::Seqend && art != Art::Attrib)
            polylinie = nullptr;
        // This first switch takes the kinds whose groups repeat or need a filter, and finishes
        // them. For the rest the groups are read into roh and the second switch builds the entity.
        switch (art) {
        case Art::Linie: {
            // The common case of large drawings, read without detours.
            CadPunkt a, b;
            // The six coordinates go straight into a and b and past the arrays of roh. Layer,
            // colour and the like still take the usual way.
            gruppen([&] {
                switch (code) {
                case 10: a.x = zahlvon(wert); break;
                case 20: a.y = zahlvon(wert); break;
                case 30: a.z = zahlvon(wert); break;
                case 11: b.x = zahlvon(wert); break;
                case 21: b.y = zahlvon(wert); break;
                case 31: b.z = zahlvon(wert); break;
                default: merkmal(roh); break;
                }
            });
            CadEintrag &e = neu(CadArt::Linie);
            const CadPunkt p[2] = {a, b};
            e.punkte.assign(p, p + 2);
            return;
        }
        case Art::Lwpolylinie:
            punkte.clear();
            woelbungen.clear();
            gruppen([&] {
                // Codes 20 and 42 belong to the vertex opened by the last 10. If they come before
                // the first 10, they are dropped and not passed on to roh.
                if (code == 10) {
                    punktanhaengen(punkte);
                    woelbungen.push_back(0.0);
                } else if (code == 20 && !punkte.empty())
                    punkte.back().y = zahlvon(wert);
                else if (code == 42 && !woelbungen.empty())
                    woelbungen.back() = zahlvon(wert);
                else if (code != 20 && code != 42)
                    merkmal(roh);
            });
            polyliniemachen(roh.z(38));
            return;
        case Art::Spline:
        case Art::Leader:
            punkte.clear();
            passpunkte.clear();
            gruppen([&] {
                const bool fest = code == 10 || code == 20 || code == 30;
                // In a spline 11, 21 and 31 are fit points. In a leader they are no points of the
                // line and go into roh.
                const bool pass = art == Art::Spline && (code == 11 || code == 21 || code == 31);
                if (!fest && !pass) {
                    merkmal(roh);
                    return;
                }
                std::vector<CadPunkt> &l = fest ? punkte : passpunkte;
                if (code == 10 || code == 11)
                    punktanhaengen(l);
                else if (!l.empty() && (code == 20 || code == 21))
                    l.back().y = zahlvon(wert);
                else if (!l.empty())
                    l.back().z = zahlvon(wert);
            });
            {
                CadEintrag &e = neu(art == Art::Spline ? CadArt::Spline : CadArt::Leader);
                if (art == Art::Spline)
                    e.flags = uint16_t(roh.g(70));
                // Copied, not moved: the scratch list keeps its memory for the next entity, and
                // the entity gets a list without spare room.
                e.punkte = punkte;
                if (!passpunkte.empty())
                    e.z().passpunkte = passpunkte;
            }
            return;
        case Art::MText:
            mtextstuecke.clear();
            gruppen([&] {
                if (code == 3) {
                    // The chunks of a long text come before its last piece.
                    if (mtextstuecke.size() < mtextgrenze)
                        mtextstuecke.append(wert.substr(0, mtextgrenze - mtextstuecke.size()));
                } else
                    merkmal(roh);
            });
            mtextmachen();
            return;
        case Art::Attrib: {
            // Groups after an embedded multi-line text (101) are the text's.
            bool eingebettet = false;
            gruppen([&] {
                if (code == 101)
                    eingebettet = true;
                if (!eingebettet)
                    merkmal(roh);
            });
            // The vertical alignment stands in group 74 for an attribute but in 73 for a TEXT, so
            // it is passed as an argument.
            textmachen(CadArt::Attrib, roh.g(74));
            return;
        }
        case Art::Schraffur:
            // Only its presence: the boundary groups are not read.
            gruppen([&] {
                // The other groups are still consumed, as gruppen() has to reach the next group 0,
                // but their often long lists are not converted to numbers.
                if (code == 8 || code == 6 || code == 62 || code == 420 || code == 370 || code == 67)
                    merkmal(roh);
            });
            neu(CadArt::Schraffur);
            return;
        default:
            gruppen([&] { merkmal(roh); });
            break;
        }
        switch (art) {
        case Art::Punkt: neu(CadArt::Punkt).punkte.push_back(roh.p(10)); break;
        case Art::Bogen: {
            CadEintrag &e = neu(CadArt::Bogen);
            CadPunkt m = roh.p(10);
            double w1 = roh.z(50), w2 = roh.z(51);
            // Mirroring in x turns an angle w into 180 - w and reverses the direction, so start
            // and end change places. The quarter from 0 to 90 becomes the one from 90 to 180.
            if (roh.gespiegelt()) {
                m.x = -m.x;
                std::swap(w1, w2);
                w1 = 180.0 - w1;
                w2 = 180.0 - w2;
            }
            e.punkte.push_back(m);
            e.z().radius = roh.z(40);
            e.z().winkel1 = w1;
            e.z().winkel2 = w2;
            break;
        }
        case Art::Kreis: {
            CadEintrag &e = neu(CadArt::Kreis);
            CadPunkt m = roh.p(10);
            if (roh.gespiegelt())
                m.x = -m.x;
            e.punkte.push_back(m);
            e.z().radius = roh.z(40);
            break;
        }
        case Art::Ellipse: {
            CadEintrag &e = neu(CadArt::Ellipse);
            e.punkte.push_back(roh.p(10));
            // The end of the major axis relative to the centre. An ellipse is given in world
            // coordinates, so the extrusion does not mirror it as it does a circle.
            e.z().achse = roh.p(11);
            e.z().verhaeltnis = roh.z(40, 1.0);
            e.z().winkel1 = roh.z(41);
            // Here the angles are parameters in radians. Without groups 41 and 42 they run from 0
            // to 2 * pi, the closed ellipse.
            e.z().winkel2 = roh.z(42, 2 * M_PI);
            break;
        }
        case Art::Polylinie: {
            // The lists still hold the points of an earlier entity. Empty, they make
            // polyliniemachen() create a polyline that waits for its VERTEX entities.
            punkte.clear();
            woelbungen.clear();
            polyliniemachen(roh.z(30));
            break;
        }
        case Art::Vertex:
            // A vertex without an open polyline has nowhere to go and is passed over.
            if (polylinie) {
                if (polylinie->punkte.size() >= punktgrenze)
                    throw Fehler{QStringLiteral("Ein Objekt der DXF-Datei hat zu viele Punkte.")};
                const double x = roh.z(10), zz = roh.z(30);
                // For a polyline the field radius holds the elevation, set by polyliniemachen(). A
                // vertex with z = 0 takes it over, another z stays its own.
                polylinie->punkte.push_back(
                    {polylinienspiegel ? -x : x, roh.z(20), zz == 0.0 ? polylinie->z().radius : zz});
                const double b = roh.z(42);
                polylinie->z().woelbungen.push_back(polylinienspiegel ? -b : b);
            }
            break;
        case Art::Seqend: polylinie = nullptr; break;
        case Art::Flaeche:
        case Art::Spur:
        case Art::Flaeche3d: {
            CadEintrag &e = neu(art == Art::Flaeche ? CadArt::Flaeche
                                : art == Art::Spur  ? CadArt::Spur
                                                    : CadArt::Flaeche3d);
            // A triangle may leave out the fourth corner. The third is then repeated, so that
            // there are four points in either case.
            const CadPunkt ecken[4] = {roh.p(10), roh.p(11), roh.p(12), roh.hat(13) ? roh.p(13) : roh.p(12)};
            e.punkte.assign(ecken, ecken + 4);
            break;
        }
        case Art::Text: textmachen(CadArt::Text, roh.g(73)); break;
        case Art::Einfuegung: einfuegungmachen(); break;
        case Art::Bemassung: {
            // The dimension's parts are the entities of its (anonymous) block.
            const QString name = txt(beschnitten(roh.name));
            CadEintrag &e = neu(CadArt::Bemassung);
            // The block may come later or be missing. -1 together with the name in text marks the
            // entry for abschliessen().
            e.block = name.isEmpty() ? -1 : blocksuchen(name);
            e.z().text = name;
            // Inserted at the origin, because the parts in a dimension's block already lie at
            // their places in the drawing.
            e.punkte.push_back({0, 0, 0});
            offene = offene || (e.block < 0 && !name.isEmpty());
            break;
        }
        default: break;
        }
    }

    // A polyline whose vertices are in 'punkte' and 'woelbungen', or follow
    // as VERTEX entities.
    void polyliniemachen(double hoehe)
    {
        CadEintrag &e = neu(CadArt::Polylinie);
        e.flags = uint16_t(roh.g(70));
        e.z().radius = hoehe;
        polylinienspiegel = roh.gespiegelt();
        // Mirroring reverses the sense of rotation, so the bulge, whose sign gives the side of the
        // arc, has to change its sign along with x. Both lists have the same length here.
        if (polylinienspiegel)
            for (size_t k = 0; k < punkte.size(); ++k) {
                punkte[k].x = -punkte[k].x;
                woelbungen[k] = -woelbungen[k];
            }
        for (CadPunkt &p : punkte)
            p.z = hoehe;
        e.punkte = punkte;
        e.z().woelbungen = woelbungen;
        // Kept so that following VERTEX entities can append to it. The address holds because
        // Sammlung does not move its entries while reading.
        polylinie = &e;
    }

    void textmachen(CadArt art, int senkrecht)
    {
        CadEintrag &e = neu(art);
        const int waagerecht = roh.g(72);
        CadZusatz &x = e.z();
        // Values outside 0 to 5 fall back to left before the cast to eight bits, which would
        // otherwise turn 256 into 0 and 257 into 1.
        x.ausrichtungh = uint8_t(waagerecht >= 0 && waagerecht <= 5 ? waagerecht : 0);
        x.ausrichtungv = uint8_t(senkrecht >= 0 && senkrecht <= 3 ? senkrecht : 0);
        // The insertion point, and where the text is not left on its
        // baseline, the alignment point (the insertion point when the file
        // gives none).
        e.punkte.push_back(roh.p(10));
        // A second point exists just when an alignment is set. One of its two coordinates is
        // enough to count as given.
        if (x.ausrichtungh != 0 || x.ausrichtungv != 0)
            e.punkte.push_back(roh.hat(11) || roh.hat(21) ? roh.p(11) : roh.p(10));
        x.hoehe = roh.z(40);
        x.drehwinkel = roh.z(50);
        // Cut first, then decoded, then the %% codes: the limit is in bytes and keeps the later
        // steps short.
        x.text = textsteuerzeichen(txt(roh.text.substr(0, textgrenze)));
        e.stil = stilvon(roh.stil);
    }

    // A multi-line text becomes one text per line, each on its baseline and
    // aligned across as the attachment point's column says.
    void mtextmachen()
    {
        std::string ganz = std::move(mtextstuecke);
        ganz.append(roh.text.substr(0, mtextgrenze));
        // A moved-from string has no defined content, so it is set to empty again for the next
        // text.
        mtextstuecke = std::string();
        const QStringList zeilen = mtextzeilen(txt(ganz));
        const double hoehe = roh.z(40);
        double winkel = roh.z(50);
        const double dirx = roh.z(11), diry = roh.z(21);
        // A direction vector goes before the angle of group 50: (0, 1) gives 90 degrees. The
        // length of the vector does not matter to atan2.
        if (dirx != 0.0 || diry != 0.0)
            winkel = std::atan2(diry, dirx) * 180.0 / M_PI;
        const double c = std::cos(winkel * M_PI / 180.0), s = std::sin(winkel * M_PI / 180.0);
        const double faktor = roh.z(44, 1.0);
        // The distance from baseline to baseline: height 3 and factor 1 give 5.001. A factor of 0
        // or less, or above 100, counts as 1.
        const double abstand = hoehe * 1.667 * (faktor > 0 && faktor <= 100 ? faktor : 1.0);
        int anhang = roh.g(71, 1);
        if (anhang < 1 || anhang > 9)
            anhang = 1;
        // The attachment point's row: top (1..3), middle (4..6), bottom (7..9).
        const int zeile = (anhang - 1) / 3, spalte = (anhang - 1) % 3;
        const double gesamthoehe = abstand * double(zeilen.size() - 1) + hoehe;
        // Height of the first baseline over the attachment point. Three lines of height 3 are 2 *
        // 5.001 + 3 = 13.002 high: top gives -3, middle 3.501 and bottom 10.002. From there two
        // steps of 5.001 bring the last baseline to 0.
        const double versatz = zeile == 0 ? -hoehe : zeile == 1 ? gesamthoehe / 2 - hoehe : gesamthoehe - hoehe;
        const CadPunkt ort = roh.p(10);
        const int32_t stil = stilvon(roh.stil);
        for (qsizetype k = 0; k < zeilen.size(); ++k) {
            // An empty line makes no entity but keeps its place, since dy is worked out from k.
            if (zeilen[k].trimmed().isEmpty())
                continue;
            CadEintrag &e = neu(CadArt::Text);
            const double dy = versatz - double(k) * abstand;
            // The offset (0, dy) turned by the angle of the text, so the lines are stacked at
            // right angles to the writing direction.
            const CadPunkt p{ort.x - s * dy, ort.y + c * dy, ort.z};
            e.punkte.push_back(p);
            CadZusatz &x = e.z();
            x.ausrichtungh = uint8_t(spalte);
            // As in textmachen(), an aligned text carries a second point. Both are the same here,
            // because p is already the alignment point.
            if (spalte != 0)
                e.punkte.push_back(p);
            x.hoehe = hoehe;
            x.drehwinkel = winkel;
            x.text = textsteuerzeichen(zeilen[k]);
            e.stil = stil;
        }
    }

    void einfuegungmachen()
    {
        const QString name = txt(beschnitten(roh.name));
        const int32_t b = blocksuchen(name);
        // Missing, zero or negative counts become 1, so an insert gives at least one entity.
        int spalten = std::clamp(roh.g(70, 1), 1, 1000), zeilen = std::clamp(roh.g(71, 1), 1, 1000);
        // The copies of insert arrays are bounded for the whole drawing.
        if (int64_t(spalten) * zeilen - 1 > feldkopiengrenze - feldkopien)
            throw Fehler{QStringLiteral("Die Zeichnung enthält zu viele Objekte.")};
        feldkopien += int64_t(spalten) * zeilen - 1;
        const double winkel = roh.z(50);
        const double c = std::cos(winkel * M_PI / 180.0), s = std::sin(winkel * M_PI / 180.0);
        const double spaltenabstand = roh.z(44), zeilenabstand = roh.z(45);
        const CadPunkt ort = roh.p(10);
        const CadPunkt skalierung{roh.z(41, 1.0), roh.z(42, 1.0), roh.z(43, 1.0)};
        for (int zz = 0; zz < zeilen; ++zz)
            for (int sp = 0; sp < spalten; ++sp) {
                CadEintrag &e = neu(CadArt::Einfuegung);
                const double dx = sp * spaltenabstand, dy = zz * zeilenabstand;
                // The grid turns with the insert: with an angle of 90 a column distance of 10
                // moves the copy by (0, 10).
                e.punkte.push_back({ort.x + dx * c - dy * s, ort.y + dx * s + dy * c, ort.z});
                e.z().skalierung = skalierung;
                e.z().drehwinkel = winkel;
                e.block = b;
                // The name stays with every copy, so that one without a block can be bound at the
                // end.
                e.z().text = name;
            }
        offene = offene || b < 0;
    }

    // Late-bound inserts and dimensions take their blocks now; the gathered
    // entities go to their lists.
    void abschliessen()
    {
        if (blockindex >= 0)
            blockende();
        modell.uebergeben(z.modell);
        if (papier.size() > 0) {
            // Relies on z.layouts holding its entry 0 already, so that one push_back makes index 1
            // valid. Entities with group 67 go to this first sheet; block -1 says that no block
            // stands behind it.
            if (z.layouts.size() < 2)
                z.layouts.push_back(CadLayout{QStringLiteral("Layout1"), -1, {}});
            papier.uebergeben(z.layouts[1].eintraege);
        }
        if (!offene)
            return;
        // Runs over the final lists and therefore after the handover. By now the table of blocks
        // is complete, so a name still not found keeps -1.
        auto binden = [&](std::vector<CadEintrag> &l) {
            for (CadEintrag &e : l)
                if ((e.art == CadArt::Einfuegung || e.art == CadArt::Bemassung) && e.block < 0 &&
                    !e.z().text.isEmpty())
                    e.block = blocksuchen(e.z().text);
        };
        binden(z.modell);
        for (CadLayout &l : z.layouts)
            binden(l.eintraege);
        for (CadBlock &b : z.bloecke)
            binden(b.eintraege);
    }
};

// Tells whether n bytes are left from pos on. It neither reads nor moves pos; the caller does
// both.
bool lesen(const QByteArray &daten, qsizetype &pos, int n)
{
    return pos + n <= daten.size();
}

} // namespace

bool dxfbinaeralsascii(const QByteArray &daten, QByteArray &ascii)
{
    // Data without the mark is taken as text and passed on unchanged. QByteArray shares its bytes,
    // so this costs no copy.
    if (daten.size() < binaerkennunglaenge || std::memcmp(daten.constData(), binaerkennung, 21) != 0) {
        ascii = daten;
        return true;
    }
    qsizetype pos = binaerkennunglaenge;
    // Since R13 the group codes take two bytes; R12 writes one (255 escapes to two).
    const bool zweibytes = daten.size() >= pos + 9 && daten[pos] == 0 && daten[pos + 1] == 0 &&
                           std::memcmp(daten.constData() + pos + 2, "SECTION", 7) == 0;
    ascii.clear();
    ascii.reserve(daten.size() * 2);
    // Without the conversion a byte above 127 could become negative and spoil the shifts and ORs
    // below.
    auto u8 = [&](qsizetype p) { return uint8_t(daten[p]); };
    while (pos < daten.size()) {
        int code = 0;
        if (zweibytes) {
            if (!lesen(daten, pos, 2))
                return false;
            // Put together with the low byte first. The cast to int16_t makes 0x8000 and above
            // negative, which is refused below.
            code = int(int16_t(u8(pos) | u8(pos + 1) << 8));
            pos += 2;
        } else {
            code = u8(pos++);
            if (code == 255) {
                if (!lesen(daten, pos, 2))
                    return false;
                code = int(int16_t(u8(pos) | u8(pos + 1) << 8));
                pos += 2;
            }
        }
        if (code < 0)
            return false;
        ascii += QByteArray::number(code);
        ascii += '\n';
        switch (werttyp(code)) {
        case Werttyp::Text: {
            const qsizetype ende = daten.indexOf('\0', pos);
            if (ende < 0)
                return false;
            QByteArray t = daten.mid(pos, ende - pos);
            // A line break inside a value would look like the end of the value line, and codes and
            // values would change places from there on.
            t.replace('\n', ' ');
            t.replace('\r', ' ');
            ascii += t;
            pos = ende + 1;
            break;
        }
        case Werttyp::Zahl: {
            if (!lesen(daten, pos, 8))
                return false;
            double d;
            // Copied by memcpy because pos need not be aligned for a double.
            std::memcpy(&d, daten.constData() + pos, 8);
            pos += 8;
            // 17 significant digits bring back the same double when read again. Infinite and
            // undefined values have no form in the text and are written as 0.
            ascii += std::isfinite(d) ? QByteArray::number(d, 'g', 17) : QByteArray("0");
            break;
        }
        case Werttyp::Ganz16: {
            if (!lesen(daten, pos, 2))
                return false;
            ascii += QByteArray::number(int16_t(u8(pos) | u8(pos + 1) << 8));
            pos += 2;
            break;
        }
        case Werttyp::Ganz32: {
            if (!lesen(daten, pos, 4))
                return false;
            // The bytes are widened to unsigned before shifting, so that the highest one does not
            // shift into the sign of an int.
            ascii += QByteArray::number(
                int32_t(uint32_t(u8(pos)) | uint32_t(u8(pos + 1)) << 8 | uint32_t(u8(pos + 2)) << 16 |
                        uint32_t(u8(pos + 3)) << 24));
            pos += 4;
            break;
        }
        case Werttyp::Ganz64: {
            if (!lesen(daten, pos, 8))
                return false;
            int64_t v;
            std::memcpy(&v, daten.constData() + pos, 8);
            ascii += QByteArray::number(qlonglong(v));
            pos += 8;
            break;
        }
        case Werttyp::Wahr:
            if (!lesen(daten, pos, 1))
                return false;
            ascii += QByteArray::number(u8(pos++));
            break;
        case Werttyp::Binaer: {
            if (!lesen(daten, pos, 1))
                return false;
            // One byte gives the length, 0 to 255, and that many bytes follow. They become pairs
            // of hex digits, as the text form has them.
            const int n = u8(pos++);
            if (!lesen(daten, pos, n))
                return false;
            ascii += daten.mid(pos, n).toHex().toUpper();
            pos += n;
            break;
        }
        }
        ascii += '\n';
    }
    return true;
}

bool dxflesen(const QByteArray &daten, CadZeichnung &zeichnung, QString &fehler)
{
    // Declared before leser and outside the try block: the stream and the name tables point into
    // these bytes as long as the reader exists.
    QByteArray ascii;
    if (!dxfbinaeralsascii(daten, ascii)) {
        fehler = defekt();
        return false;
    }
    // Starts from an empty drawing, and the handlers below go back to one, so a reading that was
    // broken off leaves no half of a drawing.
    zeichnung = CadZeichnung{};
    Leser leser(zeichnung, ascii);
    try {
        leser.lesen();
    } catch (const Fehler &f) {
        zeichnung = CadZeichnung{};
        fehler = f.text;
        return false;
    } catch (const std::bad_alloc &) {
        zeichnung = CadZeichnung{};
        fehler = QStringLiteral("Für den Import reicht der Speicher nicht.");
        return false;
    } catch (const std::exception &) {
        // A list that would outgrow its type (length_error) and the like.
        zeichnung = CadZeichnung{};
        fehler = defekt();
        return false;
    }
    // Sheets without entities (writers add an empty paper space) are no choice.
    for (size_t k = zeichnung.layouts.size(); k-- > 1;) {
        const CadLayout &l = zeichnung.layouts[k];
        // The content of a sheet can lie in its own list or in the block behind it. It is dropped
        // when both are empty.
        const bool blockleer = l.block < 0 || zeichnung.bloecke[size_t(l.block)].eintraege.empty();
        if (l.eintraege.empty() && blockleer)
            zeichnung.layouts.erase(zeichnung.layouts.begin() + qsizetype(k));
    }
    // A drawing with blocks but no entities is accepted, since it can still serve as a library.
    if (leser.anzahl == 0 && zeichnung.bloecke.empty()) {
        fehler = QStringLiteral("Die DXF-Datei enthält keine Zeichnungsobjekte.");
        return false;
    }
    return true;
}
