/*
 * Turns the bytes of an SVG file into a CadZeichnung in millimetres with y pointing up. The size
 * of the entity expansions is bounded first, then the XML is read into a flat vector of nodes, and
 * only then is that tree walked and drawn. Groups, symbols and referenced elements become blocks
 * that are made once per inherited style and inserted with a matrix, while shapes, texts and paths
 * become entities of the list being filled. The walk carries the list with its transform and the
 * inherited style down as parameters. Counters for elements, points, expanded entities and nesting
 * are shared by the whole pass, and exceeding one throws an Abbruch, which ends as the German
 * error text of lesen.
 */
#include "exchange/svglesen.h"

#include <QHash>
#include <QRegularExpression>
#include <QSet>
#include <QXmlStreamReader>
#include <algorithm>
#include <cmath>
#include <map>
#include <new>
#include <string>
#include <unordered_map>
#include <vector>

namespace {

constexpr double pi = 3.14159265358979323846;
// Millimetres of one CSS pixel at 96 per inch, about 0.2646. Lengths without a unit are pixels, so
// this converts between user units and real units.
constexpr double pixelmm = 25.4 / 96.0;
// The check in aufbauen adds 5, so the 54th level is refused. The drawing functions recurse along
// this nesting, so the bound also limits the stack.
constexpr int tiefengrenze = 48;          // nested elements of the file (plus a few for the root)
constexpr int blocktiefengrenze = 60;     // nested blocks and references, below the walk's bound
// Bounds any list of numbers too, as zahlenliste stops at the same count.
constexpr qsizetype pfadgrenze = 2000000; // points of one path
// Each Bézier segment becomes this many chords, whatever its size.
constexpr int kurvenschritte = 16;
constexpr size_t knotengrenze = 4'000'000;    // elements and text pieces kept from the file
constexpr int64_t punktgrenze = 16'000'000;   // points of all entities
// Elements drawn, each expansion of a reference counted (small in the fuzz
// build, as the walk's bound is).
#ifdef ZERAVIN_KLEINE_GRENZEN
constexpr int64_t arbeitsgrenze = 40'000;
#else
constexpr int64_t arbeitsgrenze = 32'000'000;
#endif
// Entities the walk would hand on, inserts expanded: at most this many, and
// no more than a file of its size can describe without references many
// times over (a reference of 17 bytes may stand for about 270 entities).
constexpr int64_t umfanggrenze = 4'000'000;
// Even a tiny file may describe this many entities; umfangjebyte adds to it by file size. A file
// of 10,000 bytes may reach 100,000 + 16 * 10,000 = 260,000, and from 243,750 bytes on
// umfanggrenze is the lower bound.
constexpr int64_t umfanggrundstock = 100'000;
constexpr int64_t umfangjebyte = 16;
constexpr size_t blockgrenze = 1'000'000;
constexpr int entitaetsgroesse = 1024;        // characters one entity may expand into
constexpr int64_t entitaetengrenze = 8'000'000; // characters all entity references may expand into
constexpr qsizetype textgrenze = 4000;        // characters of one text
// Larger than textgrenze because white space is collapsed only when the text is finished, and
// indentation uses up characters before that.
constexpr qsizetype textspeichergrenze = 16000; // characters kept of one text element

// Thrown from any depth of the walk when a bound is exceeded; lesen catches it and hands the text
// on as the error.
struct Abbruch
{
    QString text;
};

// A 2D affine transform a c e / b d f.
struct Affin
{
    // The defaults are the identity. A point goes to x' = a*x + c*y + e and y' = b*x + d*y + f,
    // the order of the six numbers in SVG's matrix().
    double a = 1, b = 0, c = 0, d = 1, e = 0, f = 0;
    // The outer transform is the object and the inner one the argument. Scaling by 2 with a shift
    // by 3 as the argument gives e = 2 * 3 = 6, so x = 1 goes to 2 * 1 + 6 = 8, the same as
    // shifting first and doubling then.
    Affin mal(const Affin &n) const // this ∘ n (n applied first)
    {
        return {a * n.a + c * n.b, b * n.a + d * n.b, a * n.c + c * n.d, b * n.c + d * n.d, a * n.e + c * n.f + e,
                b * n.e + d * n.f + f};
    }
    void anwenden(double &x, double &y) const
    {
        // Both results are computed before either is stored, since the new y still needs the old
        // x.
        const double nx = a * x + c * y + e, ny = b * x + d * y + f;
        x = nx;
        y = ny;
    }
    bool endlich() const
    {
        // Chained scalings can overflow although each single number is bounded, so matrices are
        // tested before they are used.
        return std::isfinite(a) && std::isfinite(b) && std::isfinite(c) && std::isfinite(d) && std::isfinite(e) &&
               std::isfinite(f);
    }
    static Affin verschiebung(double x, double y) { return {1, 0, 0, 1, x, y}; }
};

// Stricter than the test of a matrix: numbers from the file must also stay below 1e12, which
// leaves room for the products formed later.
bool endlich(double v) { return std::isfinite(v) && std::fabs(v) < 1e12; }

// Collects the numbers wherever they stand and ignores what lies between them, so "10-5" gives 10
// and -5, and "1.5.5" gives 1.5 and .5. Callers must check the length, as text without numbers
// gives an empty list.
std::vector<double> zahlenliste(const QString &t)
{
    std::vector<double> w;
    static const QRegularExpression muster(QStringLiteral("[-+]?(?:\\d+\\.?\\d*|\\.\\d+)(?:[eE][-+]?\\d+)?"));
    auto it = muster.globalMatch(t);
    while (it.hasNext() && w.size() < size_t(pfadgrenze)) {
        const double v = it.next().captured().toDouble();
        // A number out of range becomes 0 instead of being dropped, because the meaning of the
        // following ones depends on their position.
        w.push_back(endlich(v) ? v : 0.0);
    }
    return w;
}

// The list is multiplied from left to right, so the last entry acts on the point first:
// "translate(10,0) scale(2)" takes x = 3 to 6 and then to 16. An entry with too few numbers counts
// as the identity.
Affin transformlesen(const QString &t)
{
    Affin m;
    static const QRegularExpression teil(QStringLiteral("(matrix|translate|scale|rotate|skewX|skewY)\\s*\\(([^)]*)\\)"));
    auto it = teil.globalMatch(t);
    while (it.hasNext()) {
        const auto treffer = it.next();
        const QString art = treffer.captured(1);
        const std::vector<double> w = zahlenliste(treffer.captured(2));
        Affin n;
        if (art == QLatin1String("matrix") && w.size() >= 6)
            n = {w[0], w[1], w[2], w[3], w[4], w[5]};
        else if (art == QLatin1String("translate") && !w.empty())
            n = {1, 0, 0, 1, w[0], w.size() > 1 ? w[1] : 0.0};
        else if (art == QLatin1String("scale") && !w.empty())
            n = {w[0], 0, 0, w.size() > 1 ? w[1] : w[0], 0, 0};
        else if (art == QLatin1String("rotate") && !w.empty()) {
            const double r = w[0] * pi / 180.0, c = std::cos(r), s = std::sin(r);
            n = {c, s, -s, c, 0, 0};
            if (w.size() >= 3) {
                const Affin hin{1, 0, 0, 1, w[1], w[2]}, zurueck{1, 0, 0, 1, -w[1], -w[2]};
                // A turn about a given point: move the point to the origin, turn, move back. With
                // "rotate(90,10,0)" the point (10,0) goes to (0,0) and returns to (10,0).
                n = hin.mal(n).mal(zurueck);
            }
        } else if (art == QLatin1String("skewX") && !w.empty())
            n = {1, 0, std::tan(w[0] * pi / 180.0), 1, 0, 0};
        else if (art == QLatin1String("skewY") && !w.empty())
            n = {1, std::tan(w[0] * pi / 180.0), 0, 1, 0, 0};
        m = m.mal(n);
    }
    return m;
}

// The colour as a number with red in the lowest byte, then green, then blue. 'keine' is set when
// nothing is to be painted; text that cannot be read gives black with 'keine' false, so the object
// is still painted.
int64_t farbelesen(QString t, bool &keine)
{
    keine = false;
    t = t.trimmed().toLower();
    // A reference to a gradient or pattern counts as no paint, since none of these is evaluated.
    if (t.isEmpty() || t == QLatin1String("none") || t == QLatin1String("transparent") || t.startsWith(QLatin1String("url("))) {
        keine = true;
        return 0;
    }
    // "#ff8000" gives 255 + 128 * 256 + 0 = 33023.
    auto rgb = [](int r, int g, int b) { return int64_t(r) | int64_t(g) << 8 | int64_t(b) << 16; };
    if (t.startsWith(QLatin1Char('#'))) {
        bool ok = false;
        const uint v = t.mid(1).toUInt(&ok, 16);
        if (!ok)
            return 0;
        // The size includes the "#", so 4 means three digits. Each is doubled by the factor 17: f
        // becomes 15 * 17 = 255 and 8 becomes 136, as in "#ff8800" for "#f80".
        if (t.size() == 4)
            return rgb(int((v >> 8) & 15) * 17, int((v >> 4) & 15) * 17, int(v & 15) * 17);
        return rgb(int((v >> 16) & 255), int((v >> 8) & 255), int(v & 255));
    }
    if (t.startsWith(QLatin1String("rgb("))) {
        const std::vector<double> w = zahlenliste(t);
        if (w.size() >= 3) {
            // One percent sign makes all three values percentages: 50% gives 50 * 2.55, cut to
            // 127. Values outside the range are clamped before the conversion to int.
            const bool prozent = t.contains(QLatin1Char('%'));
            auto k = [&](double v) { return int(std::clamp(prozent ? v * 2.55 : v, 0.0, 255.0)); };
            return rgb(k(w[0]), k(w[1]), k(w[2]));
        }
        return 0;
    }
    struct Name
    {
        const char *name;
        int r, g, b;
    };
    // Compared with text already in lower case, so new names must be entered in lower case.
    static const Name namen[] = {{"black", 0, 0, 0},       {"white", 255, 255, 255}, {"red", 255, 0, 0},
                                 {"green", 0, 128, 0},     {"lime", 0, 255, 0},      {"blue", 0, 0, 255},
                                 {"yellow", 255, 255, 0},  {"cyan", 0, 255, 255},    {"aqua", 0, 255, 255},
                                 {"magenta", 255, 0, 255}, {"fuchsia", 255, 0, 255}, {"gray", 128, 128, 128},
                                 {"grey", 128, 128, 128},  {"silver", 192, 192, 192}, {"maroon", 128, 0, 0},
                                 {"navy", 0, 0, 128},      {"olive", 128, 128, 0},   {"purple", 128, 0, 128},
                                 {"teal", 0, 128, 128},    {"orange", 255, 165, 0},  {"brown", 165, 42, 42}};
    for (const Name &n : namen)
        if (t == QLatin1String(n.name))
            return rgb(n.r, n.g, n.b);
    // A name that is not in the table ends as black and not as "no paint", so its shape does not
    // lose its colour altogether.
    return 0;
}

// A length: its number and its unit in millimetres per unit ("%", "em" and
// "ex" are left to the caller in 'einheitname').
double laengelesen(const QString &t, double &einheit, QString *einheitname = nullptr)
{
    // The exponent needs a digit behind its "e", so "2em" splits into 2 and "em", and "1e2mm" into
    // 100 mm.
    static const QRegularExpression muster(QStringLiteral("^\\s*([-+]?(?:\\d+\\.?\\d*|\\.\\d+)(?:[eE][-+]?\\d+)?)\\s*([a-zA-Z%]*)"));
    const auto m = muster.match(t);
    // Set before any return, so the caller has a usable unit even when the text holds no number.
    // Unknown units keep it as well and count as pixels.
    einheit = pixelmm;
    if (!m.hasMatch())
        return 0.0;
    const QString u = m.captured(2).toLower();
    // Written only when a number was found; callers pass an empty string so that a failed match
    // leaves no unit name.
    if (einheitname)
        *einheitname = u;
    if (u == QLatin1String("mm"))
        einheit = 1.0;
    else if (u == QLatin1String("cm"))
        einheit = 10.0;
    else if (u == QLatin1String("in"))
        einheit = 25.4;
    else if (u == QLatin1String("pt"))
        einheit = 25.4 / 72.0;
    else if (u == QLatin1String("pc"))
        einheit = 25.4 / 6.0;
    const double v = m.captured(1).toDouble();
    return endlich(v) ? v : 0.0;
}

// ---- Bounding what the XML reader expands -------------------------------------------------

// The file's characters as code units of its encoding (UTF-8 and the other
// 8-bit encodings byte by byte, UTF-16 and UTF-32 by their units), enough to
// find entity declarations and references, which are ASCII in every case.
struct Zeichenfolge
{
    // Points into the byte array given to the constructor, which must outlive this object.
    const uchar *p = nullptr;
    qsizetype anzahl = 0;
    int breite = 1;
    bool gross = false; // big-endian

    explicit Zeichenfolge(const QByteArray &d)
    {
        p = reinterpret_cast<const uchar *>(d.constData());
        const qsizetype n = d.size();
        qsizetype anfang = 0;
        auto ist = [&](std::initializer_list<int> b) {
            if (n < qsizetype(b.size()))
                return false;
            qsizetype i = 0;
            for (int v : b)
                if (p[i++] != uchar(v))
                    return false;
            return true;
        };
        // The order of the tests matters: the UTF-32 mark FF FE 00 00 begins with the UTF-16 mark
        // FF FE, so the longer patterns must be tried before the shorter ones they contain.
        if (ist({0, 0, 0xFE, 0xFF})) {
            breite = 4, gross = true, anfang = 4;
        } else if (ist({0xFF, 0xFE, 0, 0})) {
            breite = 4, anfang = 4;
        } else if (ist({0xEF, 0xBB, 0xBF})) {
            anfang = 3;
        } else if (ist({0xFE, 0xFF})) {
            breite = 2, gross = true, anfang = 2;
        } else if (ist({0xFF, 0xFE})) {
            breite = 2, anfang = 2;
        } else if (ist({0, 0, 0, '<'})) {
            // Without a byte order mark, the zero bytes around the first "<" tell width and byte
            // order. A file that matches none of the patterns is read byte by byte.
            breite = 4, gross = true;
        } else if (ist({'<', 0, 0, 0})) {
            breite = 4;
        } else if (ist({0, '<'})) {
            breite = 2, gross = true;
        } else if (ist({'<', 0})) {
            breite = 2;
        }
        p += anfang;
        // The division drops an incomplete unit at the end of the data, so every index below
        // anzahl can be read in full.
        anzahl = (n - anfang) / breite;
    }
    // Puts one unit together from its bytes, the lowest first. For big-endian 00 3C the loop takes
    // 3C at k = 0 and 00 at k = 1, giving 0x3C. The index is not checked here; callers compare
    // with the count first.
    uint32_t operator[](qsizetype i) const
    {
        const uchar *q = p + i * breite;
        uint32_t v = 0;
        for (int k = 0; k < breite; ++k)
            v |= uint32_t(q[gross ? breite - 1 - k : k]) << (8 * k);
        return v;
    }
};

bool leerzeichen(uint32_t c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n'; }
// Everything from 0x80 on counts as part of a name. A name in UTF-8 is thus compared byte by byte,
// which works because declaration and reference use the same encoding.
bool namenszeichen(uint32_t c)
{
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '_' || c == ':' ||
           c == '-' || c == '.' || c >= 0x80;
}

// The characters that the entity references of the file expand into, summed
// over every reference (one in the document type counted too), with each
// entity's expansion computed from its declared value. The XML reader bounds
// one entity only; many references to a large one would let a small file
// grow without end, in the document and in its document type.
class Entitaetspruefung
{
public:
    explicit Entitaetspruefung(const QByteArray &daten) : z(daten), n(z.anzahl) {}

    // The declarations are gathered over the whole file before anything is counted, so every
    // reference finds its entity. True means that the expansions stay within entitaetengrenze.
    bool begrenzt()
    {
        deklarationenlesen();
        // Without declarations only predefined and character references can expand, and each of
        // those gives one character.
        if (entitaeten.empty())
            return true;
        int64_t gesamt = 0;
        for (qsizetype i = 0; i < n; ++i) {
            const uint32_t c = z[i];
            if (c != '&' && c != '%')
                continue;
            int64_t kosten = 0;
            // verweis moves i to the ";" of the reference, so its name is not scanned again. A
            // plain "%" as in "50%" is no reference and costs nothing.
            if (verweis(i, kosten))
                gesamt += kosten;
            // Tested after each reference: the sum passes the bound by one entity at most, and a
            // long file is left early.
            if (gesamt > entitaetengrenze)
                return false;
        }
        return true;
    }

private:
    struct Entitaet
    {
        // Positions in the file, not a copy of the value, so large values take no extra memory.
        qsizetype anfang = 0, ende = 0; // the value (empty for external entities)
        int64_t laenge = -1;            // -1 not yet known, -2 while computed
    };
    // Must stay declared before n, because members are initialised in order of declaration and n
    // takes its value from this one.
    const Zeichenfolge z;
    const qsizetype n;
    // The leading character keeps the two kinds apart, as a general and a parameter entity may
    // share a name.
    std::map<std::u32string, Entitaet> entitaeten; // key: '&' or '%', then the name
    int tiefe = 0;

    // Compares with an ASCII word unit by unit, so it works in every width; a word that runs past
    // the end does not match.
    bool gleich(qsizetype i, const char *s) const
    {
        for (qsizetype k = 0; s[k]; ++k)
            if (i + k >= n || z[i + k] != uint32_t(uchar(s[k])))
                return false;
        return true;
    }
    bool namelesen(qsizetype &i, std::u32string &name) const
    {
        name.clear();
        while (i < n && namenszeichen(z[i]) && name.size() < 1000)
            name.push_back(char32_t(z[i++]));
        return !name.empty();
    }
    void leerueberspringen(qsizetype &i) const
    {
        while (i < n && leerzeichen(z[i]))
            ++i;
    }

    void deklarationenlesen()
    {
        // "<!ENTITY" has eight characters, so a start needs at least eight units left.
        for (qsizetype i = 0; i + 8 <= n; ++i) {
            if (z[i] != '<' || !gleich(i, "<!ENTITY"))
                continue;
            qsizetype k = i + 8;
            leerueberspringen(k);
            char32_t art = U'&';
            if (k < n && z[k] == '%') {
                art = U'%';
                ++k;
                leerueberspringen(k);
            }
            std::u32string name;
            if (!namelesen(k, name))
                continue;
            leerueberspringen(k);
            Entitaet e;
            // Only a quoted value directly behind the name is measured. An external entity has a
            // keyword there, keeps anfang and ende at 0 and so counts as empty.
            if (k < n && (z[k] == '"' || z[k] == '\'')) {
                const uint32_t zeichen = z[k];
                e.anfang = ++k;
                while (k < n && z[k] != zeichen)
                    ++k;
                e.ende = k;
            }
            entitaeten.emplace(art + name, e); // the first declaration holds
            // Goes on behind the value, so that the text "<!ENTITY" inside a quoted value is not
            // taken for a declaration.
            i = k;
        }
    }

    // The reference at i ('&' or '%'): what it expands into; i is left on its
    // ';'. False when no reference starts there. An unknown general entity
    // counts as the most one entity may give.
    bool verweis(qsizetype &i, int64_t &kosten)
    {
        const uint32_t art = z[i];
        qsizetype k = i + 1;
        // A character reference such as "&#65;" gives one character. The search for its ";" stops
        // after a few units, so a stray "&#" does not swallow the rest of the file.
        if (art == '&' && k < n && z[k] == '#') {
            while (k < n && z[k] != ';' && k - i < 16)
                ++k;
            i = k;
            kosten = 1;
            return true;
        }
        std::u32string name;
        // A name without ";" directly behind it is ordinary text; i stays where it was and the
        // caller goes on with the next unit.
        if (!namelesen(k, name) || k >= n || z[k] != ';')
            return false;
        i = k;
        static const char32_t *const vordefiniert[] = {U"lt", U"gt", U"amp", U"apos", U"quot"};
        if (art == '&' && std::find(std::begin(vordefiniert), std::end(vordefiniert), name) != std::end(vordefiniert)) {
            kosten = 1;
            return true;
        }
        const auto gefunden = entitaeten.find(char32_t(art) + name);
        if (gefunden == entitaeten.end()) {
            // An undeclared parameter entity counts as nothing, an undeclared general one as the
            // full 1024.
            kosten = art == '&' ? entitaetsgroesse : 0;
            return true;
        }
        Entitaet &e = gefunden->second;
        // The length is computed once per entity, so thousands of references to the same one cost
        // only a lookup.
        if (e.laenge >= 0) {
            kosten = e.laenge;
            return true;
        }
        if (e.laenge == -2 || tiefe >= 64) {
            kosten = entitaetsgroesse; // recursive or deep: the XML reader refuses it
            return true;
        }
        // The value's own characters and what its references give, capped at
        // what the XML reader lets one entity become.
        e.laenge = -2;
        ++tiefe;
        int64_t summe = 0;
        // Stops as soon as the cap is passed. If a has 10 characters and b is "&a;&a;!", b comes
        // to 10 + 10 + 1 = 21.
        for (qsizetype j = e.anfang; j < e.ende && summe <= entitaetsgroesse; ++j) {
            int64_t teil = 1;
            const uint32_t c = z[j];
            if (c == '&' || c == '%') {
                qsizetype r = j;
                // Works on a copy of the position, because j may move only when a reference was
                // really found.
                if (verweis(r, teil))
                    j = r;
                else
                    teil = 1;
            }
            summe += teil;
        }
        --tiefe;
        e.laenge = std::min<int64_t>(summe, entitaetsgroesse);
        kosten = e.laenge;
        return true;
    }
};

bool entitaetenbegrenzt(const QByteArray &daten)
{
    // Most files declare no entity: nothing to count then.
    const bool breit = daten.size() >= 2 && (daten[0] == 0 || daten[1] == 0 || uchar(daten[0]) >= 0xFE);
    // The byte search finds the word only where a character takes one byte. In UTF-16 and UTF-32
    // zeros lie between the letters, so those files always go through the full check.
    if (!breit && !daten.contains("<!ENTITY"))
        return true;
    return Entitaetspruefung(daten).begrenzt();
}

// ---- The elements of the file ---------------------------------------------------------------

enum class Art : uint8_t {
    // Verborgen is never drawn where it stands, Unbekannt passes its children through, and Zeichen
    // is no element but a piece of text inside one.
    Svg, G, A, Symbol, Defs, Use, Line, Rect, Circle, Ellipse, Polyline, Polygon, Path, Text, Tspan, TextPath,
    Image, Verborgen, Unbekannt, Zeichen
};

// The attributes and style properties the reader uses.
enum class Att : uint8_t {
    // Ebenenname holds the Inkscape label of an element, and Inhalt the characters of a Zeichen
    // node, where it is the only and first value.
    Id, Href, Transform, X, Y, Dx, Dy, X1, Y1, X2, Y2, Cx, Cy, R, Rx, Ry, Width, Height, D, Points, ViewBox,
    Seitenverhaeltnis, Ebenenname, Stroke, Fill, FontSize, FontFamily, TextAnchor, DominantBaseline,
    AlignmentBaseline, Inhalt
};

// One element or piece of text. The tree is linked by indices into the node vector, because
// pointers would be lost when the vector grows; -1 means none.
struct Knoten
{
    Art art = Art::Unbekannt;
    int32_t kind = -1, letzteskind = -1, naechster = -1;
    std::vector<std::pair<Att, QString>> werte;

    // Null when the attribute is absent, which callers tell apart from an empty value. The pointer
    // holds only as long as the node is not changed.
    const QString *wert(Att a) const
    {
        for (const auto &[schluessel, w] : werte)
            if (schluessel == a)
                return &w;
        return nullptr;
    }
    QString text(Att a) const
    {
        const QString *w = wert(a);
        return w ? *w : QString();
    }
    // Replaces an existing value, so each key occurs once and the later source wins. The style
    // attribute relies on this to override the single attributes.
    void setzen(Att a, const QString &w)
    {
        for (auto &[schluessel, alt] : werte)
            if (schluessel == a) {
                alt = w;
                return;
            }
        werte.push_back({a, w});
    }
};

// Elements whose content is of no use here and is not kept at all.
bool weglassen(QStringView name)
{
    // Leaving out the style element means that style sheets have no effect; only attributes and
    // style="" reach the drawing.
    for (const char *n : {"metadata", "title", "desc", "style", "script"})
        if (name == QLatin1String(n))
            return true;
    return false;
}

// The comparison respects case, as XML does: "textPath" is known, "textpath" is not and becomes
// Unbekannt.
Art artvon(QStringView name)
{
    struct Eintrag
    {
        const char *name;
        Art art;
    };
    static const Eintrag tabelle[] = {
        {"svg", Art::Svg},          {"g", Art::G},           {"a", Art::A},
        {"symbol", Art::Symbol},    {"defs", Art::Defs},     {"use", Art::Use},
        {"line", Art::Line},        {"rect", Art::Rect},     {"circle", Art::Circle},
        {"ellipse", Art::Ellipse},  {"polyline", Art::Polyline}, {"polygon", Art::Polygon},
        {"path", Art::Path},        {"text", Art::Text},     {"tspan", Art::Tspan},
        {"textPath", Art::TextPath}, {"image", Art::Image},
        // Drawn only where something else refers to them, or never.
        {"clipPath", Art::Verborgen}, {"mask", Art::Verborgen}, {"pattern", Art::Verborgen},
        {"marker", Art::Verborgen}, {"linearGradient", Art::Verborgen}, {"radialGradient", Art::Verborgen},
        {"filter", Art::Verborgen}, {"foreignObject", Art::Verborgen}};
    for (const Eintrag &e : tabelle)
        if (name == QLatin1String(e.name))
            return e.art;
    return Art::Unbekannt;
}

// The style properties, as attributes or in style="".
bool stilvon(QStringView name, Att &a)
{
    // Also the filter for style="": a property missing here is ignored there, even if attvon knows
    // an attribute of that name.
    struct Eintrag
    {
        const char *name;
        Att att;
    };
    static const Eintrag tabelle[] = {{"stroke", Att::Stroke},
                                      {"fill", Att::Fill},
                                      {"font-size", Att::FontSize},
                                      {"font-family", Att::FontFamily},
                                      {"text-anchor", Att::TextAnchor},
                                      {"dominant-baseline", Att::DominantBaseline},
                                      {"alignment-baseline", Att::AlignmentBaseline}};
    for (const Eintrag &e : tabelle)
        if (name == QLatin1String(e.name)) {
            a = e.att;
            return true;
        }
    return false;
}

bool attvon(QStringView name, Att &a)
{
    struct Eintrag
    {
        const char *name;
        Att att;
    };
    static const Eintrag tabelle[] = {
        {"id", Att::Id},         {"transform", Att::Transform}, {"x", Att::X},       {"y", Att::Y},
        {"dx", Att::Dx},         {"dy", Att::Dy},               {"x1", Att::X1},     {"y1", Att::Y1},
        {"x2", Att::X2},         {"y2", Att::Y2},               {"cx", Att::Cx},     {"cy", Att::Cy},
        {"r", Att::R},           {"rx", Att::Rx},               {"ry", Att::Ry},     {"width", Att::Width},
        {"height", Att::Height}, {"d", Att::D},                 {"points", Att::Points},
        {"viewBox", Att::ViewBox}, {"preserveAspectRatio", Att::Seitenverhaeltnis}};
    for (const Eintrag &e : tabelle)
        if (name == QLatin1String(e.name)) {
            a = e.att;
            return true;
        }
    // The style properties may be written as plain attributes too, so they are tried after the
    // geometry.
    return stilvon(name, a);
}

// What is inherited down the tree.
struct Stil
{
    // The defaults are SVG's initial values: no stroke, black fill and a font size of 16 pixels.
    int64_t strich = 0;
    bool strichkeiner = true;
    int64_t fuellung = 0;
    bool fuellungkeine = false;
    double schrifthoehe = 16.0; // user units (pixels)
    QString schrift;
    uint8_t anker = 0;          // text-anchor: start, middle, end
    uint8_t grundlinie = 0;     // dominant-baseline as the model's vertical alignment

    // Names the whole style in one string, the style part of the key under which blocks are
    // shared. A new field must be added here, or elements with different styles would share one
    // block. 17 digits keep different heights apart, and the free font name stands last.
    QString schluessel() const
    {
        const QChar t = QLatin1Char('|');
        return QString::number(strich) + t + QString::number(int(strichkeiner)) + t + QString::number(fuellung) +
               t + QString::number(int(fuellungkeine)) + t + QString::number(schrifthoehe, 'g', 17) + t +
               QString::number(int(anker)) + t + QString::number(int(grundlinie)) + t + schrift;
    }
};

// The vertical alignment of the model for a baseline keyword (0 when not one
// of the simple ones).
int grundlinievon(const QString &t, bool &bekannt)
{
    // The results are 0 for the baseline, 1 for the bottom, 2 for the middle and 3 for the top.
    // 'bekannt' separates a real 0 ("auto", "alphabetic") from a word not understood, on which
    // callers keep the value they had.
    const QString w = t.trimmed().toLower();
    bekannt = true;
    if (w == QLatin1String("middle") || w == QLatin1String("central"))
        return 2;
    if (w == QLatin1String("hanging") || w == QLatin1String("text-before-edge") || w == QLatin1String("text-top") ||
        w == QLatin1String("before-edge"))
        return 3;
    if (w == QLatin1String("text-after-edge") || w == QLatin1String("text-bottom") ||
        w == QLatin1String("after-edge") || w == QLatin1String("ideographic"))
        return 1;
    bekannt = w == QLatin1String("auto") || w == QLatin1String("alphabetic") || w == QLatin1String("baseline");
    return 0;
}

// Reads one file into one drawing. The counters and tables belong to that single pass and are
// never reset, so each file needs a new object.
class Svg
{
public:
    explicit Svg(CadZeichnung &zeichnung) : z(zeichnung) {}

    // The entity check must come before the XML reader sees the data, and the tree must be
    // complete before drawing, since references may point forward. False comes with a text in
    // 'fehler'; the drawing may then already hold part of the file.
    bool lesen(const QByteArray &daten, QString &fehler)
    {
        try {
            if (!entitaetenbegrenzt(daten)) {
                fehler = QStringLiteral("Die Entitäten im Dokumenttyp der SVG-Datei ergeben zu viel Text.");
                return false;
            }
            // The bound of this file must stand before zeichnen starts, because zaehlen compares
            // with it at every entity.
            umfanggrenzedatei = std::min(umfanggrenze, umfanggrundstock + umfangjebyte * int64_t(daten.size()));
            if (!aufbauen(daten, fehler))
                return false;
            zeichnen();
        } catch (const Abbruch &a) {
            fehler = a.text;
            return false;
        } catch (const std::bad_alloc &) {
            fehler = QStringLiteral("Für das Lesen der SVG-Datei reicht der Speicher nicht.");
            return false;
        }
        // objekte counts shapes and texts but not inserts, so a file of nothing but empty groups
        // is refused as well.
        if (objekte == 0) {
            fehler = bilder > 0 ? QStringLiteral("Die SVG-Datei enthält nur Bilder; Bilder werden nicht importiert.")
                                : QStringLiteral("Die SVG-Datei enthält keine Zeichnungsobjekte.");
            return false;
        }
        return true;
    }

private:
    CadZeichnung &z;
    // Grows only while the tree is built. During drawing it stays fixed, which is why the drawing
    // functions may hold references to nodes across their recursion.
    std::vector<Knoten> knoten; // knoten[0] is the root
    struct Streuung
    {
        size_t operator()(const QString &t) const { return qHash(t); }
    };
    std::unordered_map<QString, int32_t, Streuung> kennungen; // the first element of an id
    // Entities stored, their points and the elements visited. The last also grows where nothing is
    // drawn and thus bounds the running time.
    int64_t objekte = 0, punkte = 0, arbeit = 0;
    int64_t umfanggrenzedatei = umfanggrenze;
    int bilder = 0;
    // Counts every block made; the number serves for names of groups without an id and for
    // repeated names.
    int gruppen = 0;
    // Percentages of positions and sizes are taken from these two.
    double ansichtbreite = 0, ansichthoehe = 0; // the root's viewport in user units
    // The entities each list would hand on to the walk: [0] the model, then the blocks.
    std::vector<int64_t> umfang{0};
    // Blocks already made: element, content or element, inherited style.
    QHash<QString, int32_t> blockzuelement;
    // Kept in lower case, so names that differ only in case count as the same.
    QSet<QString> blocknamen;
    // Elements being expanded now (the blocks under construction and the
    // references followed): a reference to one of them would never end.
    std::vector<int32_t> offen;

    // ---- Reading the tree ----

    bool aufbauen(const QByteArray &daten, QString &fehler)
    {
        QXmlStreamReader xml(daten);
        // The same value with which Entitaetspruefung caps one entity. The two must agree, or its
        // sum would no longer describe what this reader expands.
        xml.setEntityExpansionLimit(entitaetsgroesse);
        xml.setNamespaceProcessing(true);
        static const QString xlink = QStringLiteral("http://www.w3.org/1999/xlink");
        static const QString inkscape = QStringLiteral("http://www.inkscape.org/namespaces/inkscape");
        // Indices again and not pointers, as the nodes move whenever the vector grows.
        std::vector<int32_t> stapel; // the open elements kept
        int tiefe = 0, weg = 0;      // depth of the file's elements; depth inside one not kept
        int imtext = 0;              // open text elements
        qsizetype textzeichen = 0;   // characters kept of the current text element
        while (!xml.atEnd()) {
            const auto art = xml.readNext();
            if (art == QXmlStreamReader::StartElement) {
                ++tiefe;
                const QStringView name = xml.name();
                // The first element decides whether this is an SVG file at all. Its local name is
                // compared, so a namespace prefix does no harm.
                if (knoten.empty()) {
                    if (name != QLatin1String("svg")) {
                        fehler = QStringLiteral("Die Datei enthält keine SVG-Grafik.");
                        return false;
                    }
                }
                // Tested before the skipping below, so the nesting inside elements that are not
                // kept is bounded too.
                if (tiefe > tiefengrenze + 5) {
                    fehler = QStringLiteral("Die Gruppen der SVG-Datei sind zu tief verschachtelt.");
                    return false;
                }
                // Once inside a dropped element every further start raises the counter and every
                // end lowers it, so keeping resumes exactly behind the element that began it.
                if (weg > 0 || weglassen(name)) {
                    ++weg;
                    continue;
                }
                if (knoten.size() >= knotengrenze) {
                    fehler = QStringLiteral("Die SVG-Datei enthält zu viele Elemente.");
                    return false;
                }
                Knoten k;
                // The root is always Svg; the test above has already refused everything else.
                k.art = knoten.empty() ? Art::Svg : artvon(name);
                QString stil, href, xhref;
                for (const QXmlStreamAttribute &a : xml.attributes()) {
                    const QStringView ns = a.namespaceUri(), an = a.name();
                    Att schluessel;
                    // Both forms of href are gathered and decided after the loop, so the result
                    // does not depend on the order of the attributes. The plain one wins over
                    // xlink:href.
                    if (an == QLatin1String("href") && ns.isEmpty())
                        href = a.value().toString();
                    else if (an == QLatin1String("href") && ns == xlink)
                        xhref = a.value().toString();
                    else if (an == QLatin1String("label") && ns == inkscape)
                        k.setzen(Att::Ebenenname, a.value().toString());
                    else if (!ns.isEmpty())
                        continue;
                    else if (an == QLatin1String("style"))
                        stil = a.value().toString();
                    else if (attvon(an, schluessel))
                        k.setzen(schluessel, a.value().toString());
                }
                if (!href.isEmpty() || !xhref.isEmpty())
                    k.setzen(Att::Href, href.isEmpty() ? xhref : href);
                // style="" goes over the presentation attributes.
                for (const QString &teil : stil.split(QLatin1Char(';'), Qt::SkipEmptyParts)) {
                    const qsizetype p = teil.indexOf(QLatin1Char(':'));
                    Att schluessel;
                    // Split at the first colon only, so a value may contain further ones. The name
                    // must not be empty, hence p > 0.
                    if (p > 0 && stilvon(QStringView(teil).left(p).trimmed(), schluessel)) {
                        QString w = teil.mid(p + 1).trimmed();
                        // Priority marks are dropped: this style already goes over the attributes,
                        // and no style sheet competes with it.
                        w.remove(QLatin1String("!important"));
                        k.setzen(schluessel, w.trimmed());
                    }
                }
                // Only an outermost text starts a new character budget; its tspans share it.
                if (k.art == Art::Text && imtext == 0)
                    textzeichen = 0;
                // Inside a text, links and spans add to the depth of the text. A link around a
                // whole text does not, because no text is open when it starts.
                if (k.art == Art::Text || ((k.art == Art::Tspan || k.art == Art::TextPath || k.art == Art::A) && imtext > 0))
                    ++imtext;
                else if (imtext > 0) {
                    // Other elements inside a text draw nothing; their text is not kept.
                    ++weg;
                    continue;
                }
                const int32_t index = int32_t(knoten.size());
                // try_emplace keeps the first element when an id occurs twice.
                if (const QString *id = k.wert(Att::Id); id && !id->isEmpty())
                    kennungen.try_emplace(*id, index);
                // The index is taken before the node is appended, and linking follows after, since
                // anhaengen needs both nodes in the vector.
                knoten.push_back(std::move(k));
                if (!stapel.empty())
                    anhaengen(stapel.back(), index);
                stapel.push_back(index);
            } else if (art == QXmlStreamReader::EndElement) {
                --tiefe;
                // The end of a skipped element must not touch the stack, as its start never went
                // onto it.
                if (weg > 0) {
                    --weg;
                    continue;
                }
                if (stapel.empty())
                    continue;
                const Art a = knoten[size_t(stapel.back())].art;
                // The mirror of the count at the start. The test for > 0 keeps the end of a link
                // around a text from lowering a depth it never raised.
                if (imtext > 0 && (a == Art::Text || a == Art::Tspan || a == Art::TextPath || a == Art::A))
                    --imtext;
                stapel.pop_back();
            } else if (art == QXmlStreamReader::Characters && weg == 0 && imtext > 0 && !stapel.empty()) {
                if (textzeichen >= textspeichergrenze)
                    continue;
                // The piece is cut to what is left of the budget; with 15,990 characters kept, 10
                // more are taken and the rest is dropped.
                const QStringView t = xml.text().left(textspeichergrenze - textzeichen);
                textzeichen += t.size();
                Knoten &eltern = knoten[size_t(stapel.back())];
                // The reader may deliver one stretch of text in several pieces, for instance
                // around entities. They are joined in one node, which also saves nodes.
                if (eltern.letzteskind >= 0 && knoten[size_t(eltern.letzteskind)].art == Art::Zeichen) {
                    knoten[size_t(eltern.letzteskind)].werte[0].second += t;
                    continue;
                }
                if (knoten.size() >= knotengrenze) {
                    fehler = QStringLiteral("Die SVG-Datei enthält zu viele Elemente.");
                    return false;
                }
                Knoten k;
                k.art = Art::Zeichen;
                k.werte.push_back({Att::Inhalt, t.toString()});
                const int32_t index = int32_t(knoten.size());
                // From here on 'eltern' may point to freed memory, so the parent is addressed
                // again by its index.
                knoten.push_back(std::move(k));
                anhaengen(stapel.back(), index);
            }
        }
        // The loop also ends on an error, so this test decides whether the tree is complete. A
        // truncated file arrives here as well.
        if (xml.hasError()) {
            fehler = QStringLiteral("Die SVG-Datei ist defekt: %1").arg(xml.errorString());
            return false;
        }
        if (knoten.empty()) {
            fehler = QStringLiteral("Die Datei enthält keine SVG-Grafik.");
            return false;
        }
        return true;
    }

    // Appends at the end through letzteskind without walking the siblings, so document order is
    // kept and a group with a million children stays fast.
    void anhaengen(int32_t eltern, int32_t kind)
    {
        Knoten &e = knoten[size_t(eltern)];
        if (e.letzteskind < 0)
            e.kind = kind;
        else
            knoten[size_t(e.letzteskind)].naechster = kind;
        e.letzteskind = kind;
    }

    // ---- Drawing the tree into the model ----

    // Where an element is drawn: the list (-1 the model, else a block) and the
    // transform from the element's coordinates to the list's.
    struct Ort
    {
        int32_t liste = -1;
        Affin matrix;
    };

    // The reference holds only until the next block is made, because that may move the whole block
    // vector. Callers therefore fetch it directly before they append.
    std::vector<CadEintrag> &liste(int32_t block)
    {
        return block < 0 ? z.modell : z.bloecke[size_t(block)].eintraege;
    }

    // Adds to the expanded size of one list. umfang is shifted by one against the block index, so
    // the model at -1 uses entry 0.
    void zaehlen(int32_t liste, int64_t anzahl)
    {
        int64_t &u = umfang[size_t(liste + 1)];
        u += anzahl;
        if (u > umfanggrenzedatei)
            throw Abbruch{QStringLiteral("Die SVG-Datei enthält zu viele Objekte.")};
    }

    // Sets up the transform from user units to the model and starts the walk. With width "210mm"
    // and viewBox "0 0 2100 2970", sx is 210 * 1 / 2100 = 0.1 mm per unit; y is negated, so the
    // sheet lies below y = 0.
    void zeichnen()
    {
        const Knoten &w = knoten[0];
        double ew = pixelmm, eh = ew;
        const double breite = laengelesen(w.text(Att::Width), ew);
        const double hoehe = laengelesen(w.text(Att::Height), eh);
        const std::vector<double> vb = zahlenliste(w.text(Att::ViewBox));
        // User units to millimetres, and y turned upward.
        double sx = ew, sy = eh, dx = 0, dy = 0;
        ansichtbreite = breite * ew / pixelmm;
        ansichthoehe = hoehe * eh / pixelmm;
        // A viewBox without a positive size is ignored, as it would lead to a division by zero or
        // to a mirrored picture.
        if (vb.size() >= 4 && vb[2] > 0 && vb[3] > 0) {
            if (breite > 0)
                sx = breite * ew / vb[2];
            if (hoehe > 0)
                sy = hoehe * eh / vb[3];
            if (breite <= 0)
                sx = ew;
            if (hoehe <= 0)
                sy = sx;
            // Brings the corner of the viewBox to the origin; the shift is the inner transform
            // below, so it acts in user units before the scaling.
            dx = -vb[0];
            dy = -vb[1];
            ansichtbreite = vb[2];
            ansichthoehe = vb[3];
        }
        Ort ort;
        ort.matrix = Affin{sx, 0, 0, -sy, 0, 0}.mal(Affin::verschiebung(dx, dy));
        Stil stil;
        // The root never passes through elementzeichnen, so its own style has to be applied here.
        stilanwenden(stil, w);
        kinderzeichnen(0, ort, stil, 0);
    }

    // The children of an element; a reference among them to the element
    // itself or to one that contains it is left out.
    void kinderzeichnen(int32_t k, const Ort &ort, const Stil &stil, int tiefe)
    {
        // Marks the element as open while its children are drawn. The push and the pop must stay
        // paired, or later references to it would be dropped.
        offen.push_back(k);
        for (int32_t c = knoten[size_t(k)].kind; c >= 0; c = knoten[size_t(c)].naechster)
            elementzeichnen(c, ort, stil, tiefe);
        offen.pop_back();
    }

    void stilanwenden(Stil &s, const Knoten &k)
    {
        // Changes a copy of the inherited style by what the element states itself. "inherit" and
        // values not understood leave the copy as it is, except that an unreadable colour becomes
        // black.
        for (const auto &[schluessel, wert] : k.werte) {
            if (wert.trimmed() == QLatin1String("inherit"))
                continue;
            switch (schluessel) {
            case Att::Stroke: s.strich = farbelesen(wert, s.strichkeiner); break;
            case Att::Fill: s.fuellung = farbelesen(wert, s.fuellungkeine); break;
            case Att::FontSize: {
                // The height still holds the inherited size at this moment, and em and percent
                // refer to it: at 16, "2em" gives 32 and "50%" gives 8.
                const double h = laenge(wert, s.schrifthoehe, s.schrifthoehe);
                // Keywords such as "large" contain no number and come out as 0, so the inherited
                // size stays.
                if (h > 0)
                    s.schrifthoehe = h;
                break;
            }
            case Att::FontFamily:
                // Only the first family of the list is used, without quotes: "'Arial', sans-serif"
                // becomes Arial.
                s.schrift = wert.section(QLatin1Char(','), 0, 0).remove(QLatin1Char('\'')).remove(QLatin1Char('"')).trimmed();
                break;
            case Att::TextAnchor: {
                const QString a = wert.trimmed().toLower();
                if (a == QLatin1String("start"))
                    s.anker = 0;
                else if (a == QLatin1String("middle"))
                    s.anker = 1;
                else if (a == QLatin1String("end"))
                    s.anker = 2;
                break;
            }
            case Att::DominantBaseline: {
                bool bekannt = false;
                const int g = grundlinievon(wert, bekannt);
                if (bekannt)
                    s.grundlinie = uint8_t(g);
                break;
            }
            // alignment-baseline ends here on purpose of the rules: it is not inherited, and
            // grundlinie reads it from the element itself.
            default: break;
            }
        }
    }

    // A length in user units; em and ex of the font size, % of 'bezug'.
    static double laenge(const QString &t, double schrifthoehe, double bezug)
    {
        // Millimetres are converted back to pixels here, so all geometry is in user units and the
        // transform alone brings the scale: "10mm" gives 10 / 0.2646, about 37.8.
        double einheit = pixelmm;
        QString name;
        const double v = laengelesen(t, einheit, &name);
        if (name == QLatin1String("em"))
            return v * schrifthoehe;
        if (name == QLatin1String("ex"))
            return v * schrifthoehe / 2;
        if (name == QLatin1String("%"))
            return v * bezug / 100;
        return v * einheit / pixelmm;
    }
    // A missing attribute counts as 0. A percentage needs 'bezug'; without it the result is 0 too.
    double zahl(const Knoten &k, Att a, const Stil &s, double bezug = 0) const
    {
        const QString *w = k.wert(a);
        return w ? laenge(*w, s.schrifthoehe, bezug) : 0.0;
    }
    // The first of a list of lengths (x, y, dx, dy of texts); false when none.
    static bool ersterwert(const Knoten &k, Att a, const Stil &s, double &v)
    {
        const QString *w = k.wert(a);
        if (!w)
            return false;
        static const QRegularExpression trenner(QStringLiteral("[\\s,]+"));
        // Only the first value is used: x="10 20 30", which places single letters, puts the whole
        // text at 10.
        const QString erster = w->trimmed().section(trenner, 0, 0);
        if (erster.isEmpty())
            return false;
        // 'v' is written only on success, so callers may preset it.
        v = laenge(erster, s.schrifthoehe, 0);
        return true;
    }

    void arbeiten()
    {
        // Called for each element and each part of a text, so a chain of references that yields no
        // entity still comes to an end.
        if (++arbeit > arbeitsgrenze)
            throw Abbruch{QStringLiteral("Die SVG-Datei ist zu umfangreich für den Import.")};
    }

    // Decides how one element gets into the list: containers as a block with an insert, references
    // through verweisen, shapes and texts directly. 'eltern' is the inherited style, not yet
    // changed by the element's own.
    void elementzeichnen(int32_t k, const Ort &ort, const Stil &eltern, int tiefe)
    {
        arbeiten();
        const Knoten &n = knoten[size_t(k)];
        Ort hier = ort;
        if (const QString *t = n.wert(Att::Transform))
            hier.matrix = ort.matrix.mal(transformlesen(*t));
        // An element whose transform is beyond numbers is left out with all it contains.
        if (!hier.matrix.endlich())
            return;
        switch (n.art) {
        case Art::G:
        case Art::A:
            // The transform goes to the insert and not into the block, so the same group under
            // another transform can share the block.
            einfuegen(ort.liste, blockfuer(k, eltern, true, tiefe + 1), hier.matrix, n);
            return;
        case Art::Svg:
            einfuegen(ort.liste, blockfuer(k, eltern, true, tiefe + 1),
                      hier.matrix.mal(ansichtsfenster(n, n, eltern, false)), n);
            return;
        // Gets 'ort' and not 'hier', because verweisen applies the element's transform itself;
        // otherwise it would act twice.
        case Art::Use: verweisen(k, ort, eltern, tiefe); return;
        case Art::Image: ++bilder; return; // pictures are not imported
        // These draw nothing where they stand. Definitions wait for a reference, and the parts of
        // a text are reached only through their text element.
        case Art::Defs:
        case Art::Symbol:
        case Art::Verborgen:
        case Art::Tspan:
        case Art::TextPath:
        case Art::Zeichen: return;
        default: break;
        }
        // The containers above apply their own style in blockfuer, so it is not applied twice.
        Stil s = eltern;
        stilanwenden(s, n);
        // An element not known, such as "switch", is transparent: its children go into the same
        // list with its transform and style.
        if (n.art == Art::Unbekannt)
            kinderzeichnen(k, hier, s, tiefe);
        else if (n.art == Art::Text)
            textzeichnen(k, hier, s);
        else
            formzeichnen(n, hier, s);
    }

    // The block of an element drawn under the inherited style: its children
    // (groups, symbols, nested viewports; their own transform goes to the
    // insert) or the element itself. Made once per element and style; -1 for
    // an element that is being expanded already.
    int32_t blockfuer(int32_t k, const Stil &eltern, bool kinder, int tiefe)
    {
        // The letter separates the two forms of a block, with the children only or with the
        // element itself, since their coordinates differ by the element's transform. A hundred
        // references to one symbol in one colour share a block; a second colour makes a second
        // one.
        const QString schluessel =
            QStringLiteral("%1|%2|").arg(k).arg(kinder ? QLatin1Char('k') : QLatin1Char('e')) + eltern.schluessel();
        // Tested before the lookup and before a block is made, so a cycle costs nothing and leaves
        // no empty block behind.
        if (std::find(offen.begin(), offen.end(), k) != offen.end())
            return -1;
        const auto gefunden = blockzuelement.constFind(schluessel);
        if (gefunden != blockzuelement.constEnd())
            return gefunden.value();
        if (tiefe > blocktiefengrenze)
            throw Abbruch{QStringLiteral("Die Symbolverweise der SVG-Datei sind zu tief verschachtelt.")};
        if (z.bloecke.size() >= blockgrenze)
            throw Abbruch{QStringLiteral("Die SVG-Datei enthält zu viele Gruppen und Symbole.")};
        const Knoten &n = knoten[size_t(k)];
        z.bloecke.push_back(CadBlock{blockname(n), {}, {}});
        // One entry per block, added together with it; zaehlen and einfuegen index this vector by
        // the block number.
        umfang.push_back(0);
        const int32_t block = int32_t(z.bloecke.size() - 1);
        offen.push_back(k);
        // Starts again with the identity matrix: the contents of a block are in its own
        // coordinates, and the insert places them.
        Ort ort;
        ort.liste = block;
        if (kinder) {
            Stil s = eltern;
            stilanwenden(s, n);
            kinderzeichnen(k, ort, s, tiefe);
        } else
            elementzeichnen(k, ort, eltern, tiefe);
        offen.pop_back();
        // Entered only when the block is complete, so what is found in the table has its final
        // count.
        blockzuelement.insert(schluessel, block);
        return block;
    }

    // The id, or "Gruppe" and the running number. A name already taken gets the number appended:
    // if "Teil" returns as the seventh block, it becomes "Teil_7".
    QString blockname(const Knoten &n)
    {
        ++gruppen;
        QString name = n.text(Att::Id);
        if (name.isEmpty())
            name = QStringLiteral("Gruppe%1").arg(gruppen);
        if (blocknamen.contains(name.toLower()))
            name += QStringLiteral("_%1").arg(gruppen);
        blocknamen.insert(name.toLower());
        return name;
    }

    // The insert of a block; a group that Inkscape names as a layer puts it on that layer.
    void einfuegen(int32_t inliste, int32_t block, const Affin &matrix, const Knoten &n)
    {
        // -1 comes from blockfuer for an element inside itself; the insert is then left out and
        // the rest is drawn.
        if (block < 0 || !matrix.endlich())
            return;
        CadEintrag e;
        e.art = CadArt::Einfuegung;
        const QString ebenenname = n.text(Att::Ebenenname);
        // Without a label the insert goes to layer 0.
        e.ebene = ebenenname.isEmpty() ? 0 : z.ebene(ebenenname);
        e.block = block;
        e.z().text = z.bloecke[size_t(block)].name;
        e.z().mitmatrix = true;
        e.z().einfuegematrix = matrix3d(matrix);
        // The insertion point stays at the origin, as the matrix already contains the shift.
        e.punkte.push_back({});
        e.farbe = cadfarbevonebene;
        // An insert costs itself and all its block expands into. For a block of 10 lines that is
        // 11; a block with 10 such inserts has 110, and its own insert costs 111. Nested
        // references thus reach the bound by arithmetic, without being expanded.
        zaehlen(inliste, 1 + umfang[size_t(block + 1)]);
        liste(inliste).push_back(std::move(e));
    }

    // <use>: the element it refers to, drawn as a child of the reference with
    // the reference's style, moved by x and y; a symbol or a nested viewport
    // fitted into width and height.
    void verweisen(int32_t k, const Ort &ort, const Stil &eltern, int tiefe)
    {
        // Does for a reference what elementzeichnen does for a plain element, but with the
        // target's node and the style of the reference as the inherited one.
        const Knoten &n = knoten[size_t(k)];
        const QString href = n.text(Att::Href).trimmed();
        if (!href.startsWith(QLatin1Char('#')))
            return; // other files are not read
        const auto gefunden = kennungen.find(href.mid(1));
        if (gefunden == kennungen.end())
            return;
        const int32_t ziel = gefunden->second;
        // Both ends are tested: the reference itself may already be followed in a chain of
        // references, and the target may be a group around it.
        if (std::find(offen.begin(), offen.end(), k) != offen.end() ||
            std::find(offen.begin(), offen.end(), ziel) != offen.end())
            return; // refers to itself or to what contains it
        // Chains of references recurse without making a block, so they need this test of their
        // own.
        if (tiefe + 1 > blocktiefengrenze)
            throw Abbruch{QStringLiteral("Die Symbolverweise der SVG-Datei sind zu tief verschachtelt.")};
        Stil s = eltern;
        stilanwenden(s, n);
        Affin m = ort.matrix;
        if (const QString *t = n.wert(Att::Transform))
            m = m.mal(transformlesen(*t));
        // x and y form the inner shift, so they are scaled and turned by the reference's own
        // transform.
        m = m.mal(Affin::verschiebung(zahl(n, Att::X, s, ansichtbreite), zahl(n, Att::Y, s, ansichthoehe)));
        if (!m.endlich())
            return;
        const Knoten &zk = knoten[size_t(ziel)];
        // All early returns lie above this line, which keeps the push and the pop at the end in
        // balance.
        offen.push_back(k);
        switch (zk.art) {
        case Art::G:
        case Art::A: {
            Affin mz = m;
            // The block of a group holds only its children, so the group's own transform must be
            // added to the insert here.
            if (const QString *t = zk.wert(Att::Transform))
                mz = m.mal(transformlesen(*t));
            einfuegen(ort.liste, blockfuer(ziel, s, true, tiefe + 1), mz, zk);
            break;
        }
        case Art::Symbol:
        case Art::Svg:
            einfuegen(ort.liste, blockfuer(ziel, s, true, tiefe + 1), m.mal(ansichtsfenster(zk, n, s, true)), zk);
            break;
        case Art::Use: {
            // A reference to a reference: the place reached so far is passed on, and the next call
            // adds the transform and shift of its own node.
            Ort weiter = ort;
            weiter.matrix = m;
            verweisen(ziel, weiter, s, tiefe + 1);
            break;
        }
        case Art::Image: ++bilder; break;
        case Art::Defs:
        case Art::Verborgen:
        case Art::Tspan:
        case Art::TextPath:
        case Art::Zeichen: break;
        // The block contains the element with its transform, so only the reference's matrix is
        // used. The empty node means that no layer name is taken over.
        default: einfuegen(ort.liste, blockfuer(ziel, s, false, tiefe + 1), m, Knoten{}); break;
        }
        offen.pop_back();
    }

    // The transform of a viewport element (nested svg, or a symbol through a
    // reference 'verweis' that gives its size): x, y (nested svg only), then
    // the viewBox fitted into width and height as preserveAspectRatio says.
    Affin ansichtsfenster(const Knoten &element, const Knoten &verweis, const Stil &s, bool symbol) const
    {
        Affin m;
        // A symbol has no position of its own here; its reference has already been shifted by x
        // and y.
        if (!symbol)
            m = Affin::verschiebung(zahl(element, Att::X, s, ansichtbreite), zahl(element, Att::Y, s, ansichthoehe));
        auto groesse = [&](Att a, double bezug) {
            // A size on the reference goes before the one on the element. For a nested svg both
            // are the same node.
            for (const Knoten *k : {&verweis, &element})
                if (k->wert(a))
                    return zahl(*k, a, s, bezug);
            return bezug; // 100%
        };
        const double w = groesse(Att::Width, ansichtbreite), h = groesse(Att::Height, ansichthoehe);
        const std::vector<double> vb = zahlenliste(element.text(Att::ViewBox));
        // Without a usable viewBox or size only the shift remains. The negated comparisons also
        // catch values that are not numbers.
        if (vb.size() < 4 || !(vb[2] > 0) || !(vb[3] > 0) || !(w > 0) || !(h > 0))
            return m;
        const QString par = element.text(Att::Seitenverhaeltnis).trimmed();
        double sx = w / vb[2], sy = h / vb[3], ax = 0.5, ay = 0.5;
        if (!par.contains(QLatin1String("none"))) {
            const bool schneiden = par.contains(QLatin1String("slice"));
            // One scale for both directions: the smaller shows everything, the larger fills the
            // viewport. A viewBox of 100 by 50 in 200 by 200 has the scales 2 and 4 and is drawn
            // with 2.
            sx = sy = schneiden ? std::max(sx, sy) : std::min(sx, sy);
            ax = par.contains(QLatin1String("xMin")) ? 0.0 : par.contains(QLatin1String("xMax")) ? 1.0 : 0.5;
            ay = par.contains(QLatin1String("YMin")) ? 0.0 : par.contains(QLatin1String("YMax")) ? 1.0 : 0.5;
        } else
            ax = ay = 0.0;
        // The space left over is shared out by ax and ay. In the same example 200 - 50 * 2 = 100
        // is left in height, and the centred default shifts by 50.
        const double tx = -vb[0] * sx + (w - vb[2] * sx) * ax, ty = -vb[1] * sy + (h - vb[3] * sy) * ay;
        return m.mal(Affin{sx, 0, 0, sy, tx, ty});
    }

    // The matrix of the model multiplies points as rows, so the shift stands in the fourth row and
    // b and c change places against the usual column form. The other elements keep their defaults.
    static CadMatrix matrix3d(const Affin &a)
    {
        CadMatrix m;
        m.m[0][0] = a.a;
        m.m[0][1] = a.b;
        m.m[1][0] = a.c;
        m.m[1][1] = a.d;
        m.m[3][0] = a.e;
        m.m[3][1] = a.f;
        return m;
    }

    // A new entity, kept when its points are numbers.
    void hinzufuegen(const Ort &ort, CadEintrag &&e)
    {
        // One point beyond numbers drops the whole entity without a message, and it is not counted
        // either.
        for (const CadPunkt &p : e.punkte)
            if (!std::isfinite(p.x) || !std::isfinite(p.y))
                return;
        punkte += int64_t(e.punkte.size());
        if (punkte > punktgrenze)
            throw Abbruch{QStringLiteral("Die SVG-Datei enthält zu viele Punkte.")};
        zaehlen(ort.liste, 1);
        ++objekte;
        liste(ort.liste).push_back(std::move(e));
    }

    static CadEintrag neu(const Stil &s, CadArt art)
    {
        CadEintrag e;
        e.art = art;
        e.linientyp = cadtypvonebene;
        // A shape has one colour: that of its stroke, else of its fill. With neither it is still
        // drawn, in colour 0.
        e.farbe = !s.strichkeiner ? s.strich : !s.fuellungkeine ? s.fuellung : 0;
        return e;
    }

    // Brings a point into the coordinates of the list being filled; x and y are copies, so the
    // caller's values stay.
    static CadPunkt punkt(const Ort &ort, double x, double y)
    {
        ort.matrix.anwenden(x, y);
        return {x, y, 0.0};
    }

    void linienzug(const Ort &ort, const Stil &s, const std::vector<std::pair<double, double>> &p, bool geschlossen)
    {
        // A single point gives no line and is left out.
        if (p.size() < 2)
            return;
        // Tested before the points are converted and reserved; the count itself is raised later in
        // hinzufuegen.
        if (punkte + int64_t(p.size()) > punktgrenze)
            throw Abbruch{QStringLiteral("Die SVG-Datei enthält zu viele Punkte.")};
        CadEintrag e = neu(s, CadArt::Polylinie);
        e.flags = geschlossen ? 1u : 0u;
        e.punkte.reserve(p.size());
        for (const auto &[x, y] : p)
            e.punkte.push_back(punkt(ort, x, y));
        // One bulge per point, all 0: every side is straight, since curves arrive here already
        // divided into chords.
        e.z().woelbungen.assign(e.punkte.size(), 0.0);
        hinzufuegen(ort, std::move(e));
    }

    void formzeichnen(const Knoten &n, const Ort &ort, const Stil &s)
    {
        const double bw = ansichtbreite, bh = ansichthoehe;
        switch (n.art) {
        case Art::Line: {
            CadEintrag e = neu(s, CadArt::Linie);
            e.punkte = {punkt(ort, zahl(n, Att::X1, s, bw), zahl(n, Att::Y1, s, bh)),
                        punkt(ort, zahl(n, Att::X2, s, bw), zahl(n, Att::Y2, s, bh))};
            hinzufuegen(ort, std::move(e));
            break;
        }
        case Art::Rect: {
            const double x = zahl(n, Att::X, s, bw), y = zahl(n, Att::Y, s, bh), w = zahl(n, Att::Width, s, bw),
                         h = zahl(n, Att::Height, s, bh);
            // A side that is missing, zero or negative suppresses the rectangle.
            if (w > 0 && h > 0)
                linienzug(ort, s, {{x, y}, {x + w, y}, {x + w, y + h}, {x, y + h}}, true);
            break;
        }
        case Art::Circle:
        case Art::Ellipse: {
            const double cx = zahl(n, Att::Cx, s, bw), cy = zahl(n, Att::Cy, s, bh);
            // A percentage of a radius refers to the diagonal divided by the root of 2: for a view
            // of 300 by 400 that is 500 / 1.414, about 354.
            const double rx = n.art == Art::Circle ? zahl(n, Att::R, s, std::hypot(bw, bh) / std::sqrt(2.0))
                                                   : zahl(n, Att::Rx, s, bw);
            const double ry = n.art == Art::Circle ? rx : zahl(n, Att::Ry, s, bh);
            // A missing radius reads as 0 and draws nothing. The negation also catches values that
            // are not numbers.
            if (!(rx > 0 && ry > 0))
                break;
            CadEintrag e = neu(s, CadArt::Ellipse);
            // Centre and the ends of both half axes go through the transform, so scale and
            // rotation come out of the distances and directions of the results.
            const CadPunkt c = punkt(ort, cx, cy), a = punkt(ort, cx + rx, cy), b = punkt(ort, cx, cy + ry);
            e.punkte = {c};
            e.z().achse = {a.x - c.x, a.y - c.y, 0};
            const double la = std::hypot(e.z().achse.x, e.z().achse.y), lb = std::hypot(b.x - c.x, b.y - c.y);
            if (!(la > 0) || !(lb > 0) || !std::isfinite(la) || !std::isfinite(lb))
                break; // a transform that flattens it, or one beyond numbers
            e.z().verhaeltnis = lb / la;
            e.z().winkel1 = 0;
            e.z().winkel2 = 2 * pi;
            // A circle is used only with equal half axes and a matrix without turn or skew. Under
            // a skew the axes may be equally long and the figure still be no circle, so it stays
            // an ellipse there.
            if (std::fabs(la - lb) < 1e-9 * la && ort.matrix.b == 0 && ort.matrix.c == 0) {
                e.art = CadArt::Kreis;
                e.z().radius = la;
            }
            hinzufuegen(ort, std::move(e));
            break;
        }
        case Art::Polyline:
        case Art::Polygon: {
            const std::vector<double> w = zahlenliste(n.text(Att::Points));
            std::vector<std::pair<double, double>> p;
            p.reserve(w.size() / 2);
            // Numbers are taken in pairs; an odd one at the end is dropped, so "0,0 10,0 10" gives
            // two points.
            for (size_t k = 0; k + 1 < w.size(); k += 2)
                p.push_back({w[k], w[k + 1]});
            linienzug(ort, s, p, n.art == Art::Polygon);
            break;
        }
        case Art::Path: pfadlesen(n.text(Att::D), ort, s); break;
        default: break;
        }
    }

    // ---- Texts ----

    // One text of the model being gathered: a text element, or a part of it
    // that a tspan with its own position starts (a text chunk, or a line).
    struct Textlauf
    {
        // Filled by textteile across all nesting levels and emptied by textabschliessen.
        double x = 0, y = 0;     // where it starts, in the text element's coordinates
        double zeilex = 0;       // where its line starts (for a line given by dy alone)
        uint8_t anker = 0, grundlinie = 0;
        QString inhalt;
        Stil stil;               // of the element that holds its first character
        // Set once characters other than white space have been seen, after which the style no
        // longer changes.
        bool stilgesetzt = false;
    };

    // The element's own alignment-baseline goes before the inherited baseline; a word not
    // understood falls back to the latter.
    static uint8_t grundlinie(const Knoten &k, const Stil &s)
    {
        if (const QString *w = k.wert(Att::AlignmentBaseline)) {
            bool bekannt = false;
            const int g = grundlinievon(*w, bekannt);
            if (bekannt)
                return uint8_t(g);
        }
        return s.grundlinie;
    }

    void textzeichnen(int32_t k, const Ort &ort, const Stil &s)
    {
        // Opens the first run at the element's position, lets textteile gather and split, and
        // finally closes the run still open. Without that last step the end of every text would be
        // missing.
        const Knoten &n = knoten[size_t(k)];
        Textlauf lauf;
        double v = 0;
        if (ersterwert(n, Att::X, s, v))
            lauf.x = v;
        if (ersterwert(n, Att::Y, s, v))
            lauf.y = v;
        if (ersterwert(n, Att::Dx, s, v))
            lauf.x += v;
        if (ersterwert(n, Att::Dy, s, v))
            lauf.y += v;
        // The line start includes dx, so lines given by dy alone begin below the first character.
        lauf.zeilex = lauf.x;
        lauf.anker = s.anker;
        lauf.grundlinie = grundlinie(n, s);
        lauf.stil = s;
        textteile(k, ort, s, lauf);
        textabschliessen(ort, lauf);
    }

    void textteile(int32_t k, const Ort &ort, const Stil &s, Textlauf &lauf)
    {
        // Goes through the pieces in reading order. All levels work on the same run, so the text
        // behind a tspan continues the run that this tspan started.
        for (int32_t c = knoten[size_t(k)].kind; c >= 0; c = knoten[size_t(c)].naechster) {
            arbeiten();
            const Knoten &n = knoten[size_t(c)];
            if (n.art == Art::Zeichen) {
                const QString &t = n.werte[0].second;
                // Indentation before the first tspan does not decide the style; the first visible
                // character does.
                if (!lauf.stilgesetzt && !t.trimmed().isEmpty()) {
                    lauf.stil = s;
                    lauf.stilgesetzt = true;
                }
                // The run is capped again, since the pieces of several nodes add up in it.
                if (lauf.inhalt.size() < textspeichergrenze)
                    lauf.inhalt += QStringView(t).left(textspeichergrenze - lauf.inhalt.size());
                continue;
            }
            Stil sc = s;
            stilanwenden(sc, n);
            double x = 0, y = 0, dx = 0, dy = 0;
            const bool mitx = ersterwert(n, Att::X, sc, x), mity = ersterwert(n, Att::Y, sc, y);
            ersterwert(n, Att::Dx, sc, dx);
            const bool mitdy = ersterwert(n, Att::Dy, sc, dy);
            // A position of its own starts a new text; so does a shift down or
            // up by half a line or more (a line given by dy alone). A smaller
            // shift (super- and subscripts) stays in the running text.
            if (mitx || mity || (mitdy && std::fabs(dy) >= 0.5 * lauf.stil.schrifthoehe)) {
                // The old run must be written before the new position is computed into it. Its
                // place stays readable afterwards, as only content and style flag are cleared.
                textabschliessen(ort, lauf);
                // What is not given comes from the line start or the current height. With a text
                // at (10,20) of size 16, a tspan with dy 16 reaches the limit of 8 and starts at
                // (10,36), while dy -5 stays in the run.
                const double nx = (mitx ? x : lauf.zeilex) + dx, ny = (mity ? y : lauf.y) + dy;
                lauf = Textlauf{};
                lauf.x = lauf.zeilex = nx;
                lauf.y = ny;
                lauf.anker = sc.anker;
                lauf.grundlinie = grundlinie(n, sc);
                lauf.stil = sc;
            }
            textteile(c, ort, sc, lauf);
        }
    }

    void textabschliessen(const Ort &ort, Textlauf &lauf)
    {
        // Line breaks and repeated blanks become one blank and the ends are trimmed. A run of
        // white space only gives no entity.
        const QString text = lauf.inhalt.simplified().left(textgrenze);
        lauf.inhalt.clear();
        lauf.stilgesetzt = false;
        if (text.isEmpty())
            return;
        const Stil &s = lauf.stil;
        CadEintrag e = neu(s, CadArt::Text);
        const CadPunkt p = punkt(ort, lauf.x, lauf.y);
        // Height and direction through the transform.
        const CadPunkt oben = punkt(ort, lauf.x, lauf.y - s.schrifthoehe);
        const CadPunkt rechts = punkt(ort, lauf.x + 1.0, lauf.y);
        e.punkte = {p};
        // The distance between the transformed base point and one font size above it. At the top
        // level without a viewBox, 16 pixels give 16 * 0.2646, about 4.23 mm.
        e.z().hoehe = std::hypot(oben.x - p.x, oben.y - p.y);
        // The direction of the transformed baseline in degrees. Directly in the model y is turned
        // over, so rotate(30) gives -30.
        e.z().drehwinkel = std::atan2(rechts.y - p.y, rechts.x - p.x) * 180.0 / pi;
        if (!std::isfinite(e.z().hoehe) || !std::isfinite(e.z().drehwinkel))
            return;
        e.z().ausrichtungh = lauf.anker;
        e.z().ausrichtungv = lauf.grundlinie;
        if (lauf.anker != 0 || lauf.grundlinie != 0)
            e.punkte.push_back(p); // SVG gives the one point it is aligned on
        e.z().text = text;
        // The other way round from shapes: letters are filled areas, so the fill goes first and
        // the stroke only replaces a missing one.
        e.farbe = !s.fuellungkeine ? s.fuellung : !s.strichkeiner ? s.strich : 0;
        if (!s.schrift.isEmpty()) {
            // One text style per font name: Arial leads to "SVG_Arial". Texts without a family
            // keep the default style.
            const QString stilname = QStringLiteral("SVG_") + s.schrift;
            e.stil = z.textstil(stilname);
            z.textstile[size_t(e.stil)].schrift = s.schrift;
        }
        hinzufuegen(ort, std::move(e));
    }

    // ---- Paths ----

    // The path data: every subpath a polyline, curves and arcs flattened.
    void pfadlesen(const QString &d, const Ort &ort, const Stil &s)
    {
        // The points of the current subpath, already absolute but still in the element's
        // coordinates; linienzug applies the transform.
        std::vector<std::pair<double, double>> p;
        double x = 0, y = 0, sx = 0, sy = 0, kx = 0, ky = 0; // current, subpath start, last control
        QChar befehl, voriger;
        qsizetype i = 0;
        const qsizetype n = d.size();
        auto leer = [&]() {
            while (i < n && (d[i].isSpace() || d[i] == QLatin1Char(',')))
                ++i;
        };
        // Reads one number by hand, because path data may leave out separators: "1.5.5" is 1.5 and
        // .5, "10-5" is 10 and -5. A second point or sign ends the number.
        auto zahl = [&](double &v) -> bool {
            leer();
            const qsizetype a = i;
            if (i < n && (d[i] == QLatin1Char('-') || d[i] == QLatin1Char('+')))
                ++i;
            bool punkt = false, ziffer = false;
            while (i < n && (d[i].isDigit() || (d[i] == QLatin1Char('.') && !punkt))) {
                if (d[i] == QLatin1Char('.'))
                    punkt = true;
                else
                    ziffer = true;
                ++i;
            }
            // The exponent is taken only when digits follow; otherwise the letter stays in place
            // and is read as a command.
            if (i < n && ziffer && (d[i] == QLatin1Char('e') || d[i] == QLatin1Char('E'))) {
                qsizetype j = i + 1;
                if (j < n && (d[j] == QLatin1Char('-') || d[j] == QLatin1Char('+')))
                    ++j;
                if (j < n && d[j].isDigit()) {
                    i = j;
                    while (i < n && d[i].isDigit())
                        ++i;
                }
            }
            if (!ziffer) {
                // Nothing is consumed on failure except the caller's view of the position stays
                // valid, so the main loop can decide how to go on.
                i = a;
                return false;
            }
            v = d.mid(a, i - a).toDouble();
            if (!endlich(v))
                v = 0;
            return true;
        };
        // An arc flag is exactly one digit and needs no separator: in "01" this reads 0 and then
        // 1, where zahl would read a single 1.
        auto flagge = [&](double &v) -> bool {
            leer();
            if (i < n && (d[i] == QLatin1Char('0') || d[i] == QLatin1Char('1'))) {
                v = d[i] == QLatin1Char('1') ? 1 : 0;
                ++i;
                return true;
            }
            return false;
        };
        // Hands the subpath on and empties it. One lone point, as left by a moveto without a line,
        // is dropped.
        auto abschliessen = [&](bool zu) {
            if (p.size() >= 2)
                linienzug(ort, s, p, zu);
            p.clear();
        };
        auto hinzu = [&](double nx, double ny) {
            // Beyond the bound points are no longer stored, but the current point still moves, so
            // relative commands keep their meaning.
            if (qsizetype(p.size()) < pfadgrenze)
                p.push_back({nx, ny});
            x = nx;
            y = ny;
        };
        auto kubisch = [&](double x1, double y1, double x2, double y2, double x3, double y3) {
            // The start is copied because hinzu moves x and y at each step. It is not added again,
            // as it is already the last point of the list.
            const double x0 = x, y0 = y;
            for (int k = 1; k <= kurvenschritte; ++k) {
                // At the last step t is exactly 1 and u is 0, so the curve ends on the given point
                // without rounding.
                const double t = double(k) / kurvenschritte, u = 1 - t;
                hinzu(u * u * u * x0 + 3 * u * u * t * x1 + 3 * u * t * t * x2 + t * t * t * x3,
                      u * u * u * y0 + 3 * u * u * t * y1 + 3 * u * t * t * y2 + t * t * t * y3);
            }
            // The second control point is kept for a following S, which mirrors it.
            kx = x2;
            ky = y2;
        };
        auto quadratisch = [&](double x1, double y1, double x2, double y2) {
            const double x0 = x, y0 = y;
            for (int k = 1; k <= kurvenschritte; ++k) {
                const double t = double(k) / kurvenschritte, u = 1 - t;
                hinzu(u * u * x0 + 2 * u * t * x1 + t * t * x2, u * u * y0 + 2 * u * t * y1 + t * t * y2);
            }
            // The single control point is kept for a following T. After a T it is the mirrored
            // one, so chains of T go on smoothly.
            kx = x1;
            ky = y1;
        };
        auto bogen = [&](double rx, double ry, double phi, bool gross, bool positiv, double x2, double y2) {
            const double x1 = x, y1 = y;
            // The sign of a radius has no meaning and is dropped.
            rx = std::fabs(rx);
            ry = std::fabs(ry);
            // Without a radius the arc is a straight line; with equal end points it has no defined
            // centre.
            if (rx == 0 || ry == 0 || (x1 == x2 && y1 == y2)) {
                hinzu(x2, y2);
                return;
            }
            const double c = std::cos(phi * pi / 180), s = std::sin(phi * pi / 180);
            const double dx = (x1 - x2) / 2, dy = (y1 - y2) / 2;
            // Half the chord, turned into the axes of the ellipse, where the centre is easy to
            // compute.
            const double x1s = c * dx + s * dy, y1s = -s * dx + c * dy;
            const double lambda = (x1s * x1s) / (rx * rx) + (y1s * y1s) / (ry * ry);
            // The ellipse is too small to reach both points and is enlarged until it just does.
            // With radius 5 and a chord of 20, lambda is 100 / 25 = 4, so the radius becomes 10
            // and the centre lies in the middle of the chord.
            if (lambda > 1) {
                rx *= std::sqrt(lambda);
                ry *= std::sqrt(lambda);
            }
            double zaehler = rx * rx * ry * ry - rx * rx * y1s * y1s - ry * ry * x1s * x1s;
            const double nenner = rx * rx * y1s * y1s + ry * ry * x1s * x1s;
            // After the enlargement the numerator is 0 apart from rounding and may come out
            // slightly negative; the max keeps the root defined.
            double f = nenner > 0 ? std::sqrt(std::max(0.0, zaehler / nenner)) : 0;
            // Two ellipses fit through the points, with their centres on opposite sides of the
            // chord. The two flags together choose the side.
            if (gross == positiv)
                f = -f;
            const double cxs = f * rx * y1s / ry, cys = -f * ry * x1s / rx;
            const double cx = c * cxs - s * cys + (x1 + x2) / 2, cy = s * cxs + c * cys + (y1 + y2) / 2;
            // The signed angle from the first vector to the second, between -pi and pi.
            auto winkel = [](double ux, double uy, double vx, double vy) {
                return std::atan2(ux * vy - uy * vx, ux * vx + uy * vy);
            };
            const double t1 = winkel(1, 0, (x1s - cxs) / rx, (y1s - cys) / ry);
            double dt = winkel((x1s - cxs) / rx, (y1s - cys) / ry, (-x1s - cxs) / rx, (-y1s - cys) / ry);
            if (!std::isfinite(t1) || !std::isfinite(dt) || !std::isfinite(cx) || !std::isfinite(cy) ||
                !std::isfinite(rx) || !std::isfinite(ry)) {
                // Radii so small or large against the chord that no number is left: the chord.
                hinzu(x2, y2);
                return;
            }
            // The angle above may be the wrong way round. If the flag asks for the positive
            // direction and dt is -90 degrees, the arc runs through 270 degrees instead.
            if (!positiv && dt > 0)
                dt -= 2 * pi;
            else if (positiv && dt < 0)
                dt += 2 * pi;
            // About one chord per 10 degrees, so some 27 for an arc of 270 degrees, but at least 4
            // for short arcs.
            const int schritte = std::max(4, int(std::fabs(dt) / (2 * pi) * 36));
            for (int k = 1; k <= schritte; ++k) {
                const double t = t1 + dt * k / schritte;
                hinzu(cx + rx * std::cos(t) * c - ry * std::sin(t) * s, cy + rx * std::cos(t) * s + ry * std::sin(t) * c);
            }
            // Restores the exact end point, so rounding in sine and cosine does not carry on into
            // the following relative commands.
            x = x2;
            y = y2;
        };
        // Each pass takes one command with one set of arguments. A pass either consumes something
        // or leaves the loop, so it ends on any input.
        while (i < n) {
            leer();
            if (i >= n)
                break;
            if (d[i].isLetter()) {
                // Without a new letter the last command is repeated, as SVG allows: "L 1 1 2 2"
                // draws two lines.
                befehl = d[i++];
            } else if (befehl.isNull()) {
                break;
            }
            const QChar b = befehl.toUpper();
            const bool rel = befehl.isLower();
            double a1, a2, a3, a4, a5, a6, a7;
            if (b == QLatin1Char('Z')) {
                if (!p.empty()) {
                    // Closing returns the current point to the start of the subpath, from which a
                    // following relative command counts.
                    x = sx;
                    y = sy;
                }
                abschliessen(true);
                // Z takes no numbers, so it must not repeat; a number directly behind it ends the
                // path.
                befehl = QChar();
                voriger = b;
                continue;
            }
            bool gelesen = true;
            switch (b.unicode()) {
            case 'M':
                if ((gelesen = zahl(a1) && zahl(a2))) {
                    // A moveto ends the previous subpath, which stays open because no Z came.
                    abschliessen(false);
                    if (rel) {
                        a1 += x;
                        a2 += y;
                    }
                    sx = a1;
                    sy = a2;
                    hinzu(a1, a2);
                    // Further pairs behind a moveto are lines: "m 10 10 5 0" starts at (10,10) and
                    // goes to (15,10).
                    befehl = rel ? QLatin1Char('l') : QLatin1Char('L');
                }
                break;
            case 'L':
                if ((gelesen = zahl(a1) && zahl(a2)))
                    hinzu(rel ? x + a1 : a1, rel ? y + a2 : a2);
                break;
            case 'H':
                if ((gelesen = zahl(a1)))
                    hinzu(rel ? x + a1 : a1, y);
                break;
            case 'V':
                if ((gelesen = zahl(a1)))
                    hinzu(x, rel ? y + a1 : a1);
                break;
            case 'C':
                // The values are used only when all six were read; the chain stops at the first
                // missing one and the segment is left out.
                if ((gelesen = zahl(a1) && zahl(a2) && zahl(a3) && zahl(a4) && zahl(a5) && zahl(a6))) {
                    if (rel) {
                        a1 += x; a2 += y; a3 += x; a4 += y; a5 += x; a6 += y;
                    }
                    kubisch(a1, a2, a3, a4, a5, a6);
                }
                break;
            case 'S':
                if ((gelesen = zahl(a3) && zahl(a4) && zahl(a5) && zahl(a6))) {
                    if (rel) {
                        a3 += x; a4 += y; a5 += x; a6 += y;
                    }
                    // The control point is mirrored at the current point only behind another
                    // cubic: with x = 10 and kx = 8 it becomes 12. Otherwise it is the current
                    // point, as kx may come from another kind of curve.
                    const bool glatt = voriger == QLatin1Char('C') || voriger == QLatin1Char('S');
                    a1 = glatt ? 2 * x - kx : x;
                    a2 = glatt ? 2 * y - ky : y;
                    kubisch(a1, a2, a3, a4, a5, a6);
                }
                break;
            case 'Q':
                if ((gelesen = zahl(a1) && zahl(a2) && zahl(a3) && zahl(a4))) {
                    if (rel) {
                        a1 += x; a2 += y; a3 += x; a4 += y;
                    }
                    quadratisch(a1, a2, a3, a4);
                }
                break;
            case 'T':
                if ((gelesen = zahl(a3) && zahl(a4))) {
                    if (rel) {
                        a3 += x; a4 += y;
                    }
                    // The same rule for quadratic curves, which mirror only behind Q or T.
                    const bool glatt = voriger == QLatin1Char('Q') || voriger == QLatin1Char('T');
                    quadratisch(glatt ? 2 * x - kx : x, glatt ? 2 * y - ky : y, a3, a4);
                }
                break;
            case 'A':
                // The fourth and fifth values must go through flagge, as files often write them
                // without a separator.
                if ((gelesen = zahl(a1) && zahl(a2) && zahl(a3) && flagge(a4) && flagge(a5) && zahl(a6) && zahl(a7))) {
                    if (rel) {
                        a6 += x; a7 += y;
                    }
                    bogen(a1, a2, a3, a4 != 0, a5 != 0, a6, a7);
                }
                break;
            default:
                // An unknown letter ends the path like a missing number does.
                gelesen = false;
            }
            if (!gelesen) {
                // A broken path ends here; what it drew so far stays.
                break;
            }
            // Stored in upper case, so the smooth commands need not tell relative from absolute
            // ones.
            voriger = b;
        }
        // The last subpath usually has no Z and would be lost without this.
        abschliessen(false);
    }
};

} // namespace

bool svglesen(const QByteArray &daten, CadZeichnung &zeichnung, QString &fehler)
{
    // The drawing given is emptied first, so its former content is gone even when reading fails.
    // On false the caller should use only 'fehler', as the drawing may be partly filled.
    zeichnung = CadZeichnung{};
    Svg leser(zeichnung);
    return leser.lesen(daten, fehler);
}
