// Every program-wide state instance in src/ is known to the full reset. The
// sources are read: an object of a class of src/ with data members that lives
// at namespace scope (anonymous namespaces too) or as a static inside a
// function has to be registered with a Zustandsanmeldung in its own file, or
// be one of the few deliberate exceptions below; a state declared extern in a
// header has to have such a definition. The test lives with the shell tests
// because their program links every layer, the shell whole, so nearly every
// registration is linked into it.
#include <gtest/gtest.h>

#include <QDirIterator>
#include <QFile>
#include <algorithm>
#include <cctype>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "platform/zustandsanmeldung.h"

namespace zustandsanmeldungen_test {
namespace {

// Program-wide objects that are deliberately left out of the reset (path
// below src/, name).
struct Ausnahme
{
    const char *datei;
    const char *name;
};
const Ausnahme ausnahmen[] = {
    // The notification registry: the shell fills it, every fixture restores
    // it with meldewegezuruecksetzen().
    {"kernel/speicher/meldewege.cpp", "wege"},
    // What the main window installs when it is created; a reset would cut a
    // living window off from it.
    {"shell/fenster/statuszeile.cpp", "statusanzeigebildner"},
    // Scratch kept only for its memory; each use fills what it reads. The
    // point lists are too big to be cleared on every reset.
    {"input/schnittsuche.cpp", "puffer"},
    {"kernel/auswahl/bereichsauswahl.cpp", "bogenpunkte"},
    {"kernel/auswahl/bereichsauswahl.cpp", "flaechenpunkte"},
    {"kernel/auswahl/bereichsauswahl.cpp", "umriss"},
    {"kernel/auswahl/bereichsauswahl.cpp", "umrisssicherung"},
    // The measures of the fonts: what it caches follows from the fonts alone.
    {"platform/schriftmass.cpp", "standard"},
    // The system's printer is looked up once per process; tests that choose
    // another call druckerneusuchen().
    {"platform/drucker.cpp", "z"},
    // The tool families: each object holds only the step count and routines
    // it was built with; the protocol's state (step flags, band point) lives
    // in the reset global state.
    {"building/wandwerkzeuge.cpp", "familie"},
    {"shell/text/textwerkzeuge.cpp", "familie"},
    {"tools/flaechenfunktionen.cpp", "familie"},
    {"tools/konstrfunktionen.cpp", "familie"},
    {"tools/messwerkzeuge.cpp", "familie"},
    {"raster/bildwerkzeuge.cpp", "familie"},
    {"tools/pfeilfunktionen.cpp", "familie"},
    {"tools/verlaeufe.cpp", "familie"},
    {"tools/werkzeugfunktionen.cpp", "familie"},
    {"tools/zeichenfunktionen.cpp", "familie"},
};

// ------------------------------------------------------------ reading code

// The code with comments, the insides of string and character literals and
// preprocessor lines blanked; line breaks stay, so lines can still be counted.
std::string nurcode(std::string q)
{
    const size_t n = q.size();
    const auto leeren = [&q, n](size_t von, size_t bis) {
        for (size_t k = von; k < bis && k < n; ++k)
            if (q[k] != '\n')
                q[k] = ' ';
    };
    const auto bis = [n](size_t stelle, size_t laenge) { return stelle == std::string::npos ? n : stelle + laenge; };
    bool zeilenanfang = true;
    for (size_t i = 0; i < n;) {
        const char c = q[i];
        size_t weiter = i + 1;
        if (c == '/' && i + 1 < n && q[i + 1] == '/') {
            weiter = bis(q.find('\n', i), 0);
            leeren(i, weiter);
        } else if (c == '/' && i + 1 < n && q[i + 1] == '*') {
            weiter = bis(q.find("*/", i + 2), 2);
            leeren(i, weiter);
        } else if (c == '#' && zeilenanfang) {
            for (weiter = i; weiter < n && q[weiter] != '\n';)
                weiter += q[weiter] == '\\' ? 2 : 1;
            leeren(i, weiter);
        } else if (c == '"' && i > 0 && q[i - 1] == 'R') {
            const size_t klammer = q.find('(', i);
            const std::string schluss = ")" + q.substr(i + 1, klammer - i - 1) + "\"";
            weiter = bis(q.find(schluss, klammer), schluss.size());
            leeren(i + 1, weiter - 1);
        } else if (c == '"' || c == '\'') {
            // An apostrophe inside a number separates its digits.
            size_t wort = i;
            while (wort > 0 && (std::isalnum(static_cast<unsigned char>(q[wort - 1])) || q[wort - 1] == '_' ||
                                q[wort - 1] == '\''))
                --wort;
            if (c == '"' || wort == i || !std::isdigit(static_cast<unsigned char>(q[wort]))) {
                size_t ende = i + 1;
                while (ende < n && q[ende] != c && q[ende] != '\n')
                    ende += q[ende] == '\\' ? 2 : 1;
                leeren(i + 1, ende);
                weiter = ende + 1;
            }
        }
        if (c == '\n')
            zeilenanfang = true;
        else if (!std::isspace(static_cast<unsigned char>(c)))
            zeilenanfang = false;
        i = weiter;
    }
    return q;
}

using Worte = std::vector<std::string_view>;

// Identifiers, numbers, literals (as "" or '') and punctuation, with the line
// each starts on.
Worte zerlegen(std::string_view code, std::vector<int> *zeilen = nullptr)
{
    Worte w;
    const size_t n = code.size();
    w.reserve(n / 4);
    if (zeilen)
        zeilen->reserve(n / 4);
    const auto wortzeichen = [](char c) { return std::isalnum(static_cast<unsigned char>(c)) || c == '_'; };
    int zeile = 1;
    for (size_t i = 0; i < n;) {
        const char c = code[i];
        size_t ende = i + 1;
        if (c == '\n')
            ++zeile;
        if (std::isspace(static_cast<unsigned char>(c))) {
            i = ende;
            continue;
        }
        if (wortzeichen(c)) {
            const bool zahl = std::isdigit(static_cast<unsigned char>(c));
            while (ende < n && (wortzeichen(code[ende]) || (zahl && (code[ende] == '\'' || code[ende] == '.'))))
                ++ende;
        } else if (c == '"' || c == '\'') {
            const size_t schluss = code.find(c, i + 1);
            ende = schluss == std::string_view::npos ? n : schluss + 1;
        } else if (code.substr(i, 2) == "::" || code.substr(i, 2) == "->" || code.substr(i, 2) == "&&") {
            ende = i + 2;
        }
        w.push_back(code.substr(i, ende - i));
        if (zeilen)
            zeilen->push_back(zeile);
        i = ende;
    }
    return w;
}

bool bezeichner(std::string_view w)
{
    return !w.empty() && (std::isalpha(static_cast<unsigned char>(w[0])) || w[0] == '_');
}

bool literal(std::string_view w)
{
    return !w.empty() && (std::isdigit(static_cast<unsigned char>(w[0])) || w[0] == '"' || w[0] == '\'');
}

// Index behind the bracket that closes the one at i.
size_t hinterklammer(const Worte &w, size_t i)
{
    const std::string_view auf = w[i];
    const std::string_view zu = auf == "(" ? ")" : auf == "[" ? "]" : auf == "{" ? "}" : ">";
    int tiefe = 0;
    for (; i < w.size(); ++i) {
        if (w[i] == auf)
            ++tiefe;
        else if (w[i] == zu && --tiefe == 0)
            return i + 1;
    }
    return w.size();
}

// What a statement declares: the type's own name (without scope and template
// arguments), the names it declares and how.
struct Erklaerung
{
    std::string typ;
    std::vector<std::string> namen;
    bool extern_ = false;
    bool statisch = false;
    bool konstant = false; // const, constexpr
    bool zeiger = false;   // pointer, reference or function pointer
};

const std::set<std::string_view> keinedeklaration = {
    "using", "typedef", "template", "friend", "return", "namespace", "static_assert", "operator",
    "goto", "case", "default", "delete", "throw", "co_return", "enum",
};
const std::set<std::string_view> bezeichnerfolger = {"=", "{", ",", ":", "["};

// Reads "specifiers type name [init], name [init]...". Gives nothing for
// what declares no object: types, aliases, functions. An object built with
// parentheses counts only when they hold a literal; otherwise they are taken
// for a function's parameters.
std::optional<Erklaerung> erklaerunglesen(const Worte &w)
{
    static const std::set<std::string_view> angaben = {"inline", "constinit", "mutable", "volatile", "typename",
                                                  "struct", "class", "union", "virtual", "explicit"};
    Erklaerung e;
    size_t i = 0;
    while (i + 1 < w.size() && w[i] == "[" && w[i + 1] == "[")
        i = hinterklammer(w, i);
    for (; i < w.size(); ++i) {
        if (w[i] == "extern")
            e.extern_ = true;
        else if (w[i] == "static" || w[i] == "thread_local")
            e.statisch = true;
        else if (w[i] == "const" || w[i] == "constexpr" || w[i] == "consteval")
            e.konstant = true;
        else if (!angaben.count(w[i]))
            break;
    }
    if (i >= w.size() || !bezeichner(w[i]) || keinedeklaration.count(w[i]))
        return std::nullopt;
    // The type: a scoped name with template arguments.
    for (;;) {
        e.typ = std::string(w[i++]);
        if (i < w.size() && w[i] == "<")
            i = hinterklammer(w, i);
        if (i + 1 < w.size() && w[i] == "::" && bezeichner(w[i + 1]))
            ++i;
        else
            break;
    }
    // auto x = T{...} or T(...).
    if (e.typ == "auto" && i + 2 < w.size() && w[i + 1] == "=" && bezeichner(w[i + 2]))
        e.typ = std::string(w[i + 2]);
    while (i < w.size()) {
        for (; i < w.size() && (w[i] == "*" || w[i] == "&" || w[i] == "&&" || w[i] == "const"); ++i) {
            if (w[i] == "const")
                e.konstant = true;
            else
                e.zeiger = true;
        }
        std::string name;
        if (i + 3 < w.size() && w[i] == "(" && w[i + 1] == "*" && bezeichner(w[i + 2]) && w[i + 3] == ")") {
            // A function pointer: (*name)(parameters).
            e.zeiger = true;
            name = std::string(w[i + 2]);
            i += 4;
            if (i < w.size() && w[i] == "(")
                i = hinterklammer(w, i);
        } else {
            if (i >= w.size() || !bezeichner(w[i]) || w[i] == "operator")
                return std::nullopt;
            name = std::string(w[i++]);
            while (i + 1 < w.size() && w[i] == "::" && bezeichner(w[i + 1])) {
                name += "::";
                name += w[i + 1];
                i += 2;
            }
            if (i < w.size() && w[i] == "(") {
                const size_t ende = hinterklammer(w, i);
                if (std::none_of(w.begin() + long(i), w.begin() + long(ende), literal))
                    return std::nullopt;
                i = ende;
            }
        }
        if (i < w.size() && !bezeichnerfolger.count(w[i]))
            return std::nullopt;
        e.namen.push_back(name);
        // Array bounds and the initialiser, up to the next declarator.
        int tiefe = 0;
        for (; i < w.size(); ++i) {
            if (w[i] == "(" || w[i] == "[" || w[i] == "{")
                ++tiefe;
            else if (w[i] == ")" || w[i] == "]" || w[i] == "}")
                --tiefe;
            else if (w[i] == "," && tiefe == 0)
                break;
        }
        if (i < w.size())
            ++i;
    }
    if (e.namen.empty())
        return std::nullopt;
    return e;
}

// ------------------------------------------------------------ one file

enum class Bereich { namensraum, klasse, funktion };

struct Satz
{
    Worte worte;
    Bereich bereich;
    std::string klasse; // the class whose member it is
    int zeile;
};

struct Klasse
{
    bool daten = false;
    std::vector<std::string> basen;
};

struct Datei
{
    std::shared_ptr<const std::string> code; // what the words of the statements point into
    std::string pfad;
    std::vector<Satz> saetze;
    std::map<std::string, Klasse> klassen;
    std::set<std::string> angemeldet; // names handed to a Zustandsanmeldung
};

// "struct Name final : bases" (after an optional template head): the name
// and the bases.
std::optional<std::pair<std::string_view, std::vector<std::string>>> klassenkopf(const Worte &w)
{
    size_t i = 0;
    if (i < w.size() && w[i] == "template" && i + 1 < w.size() && w[i + 1] == "<")
        i = hinterklammer(w, i + 1);
    if (i >= w.size() || (w[i] != "struct" && w[i] != "class" && w[i] != "union"))
        return std::nullopt;
    ++i;
    while (i + 1 < w.size() && ((w[i] == "[" && w[i + 1] == "[") || w[i] == "alignas"))
        i = hinterklammer(w, w[i] == "alignas" ? i + 1 : i);
    if (i >= w.size() || !bezeichner(w[i]))
        return std::nullopt;
    const std::string_view name = w[i++];
    if (i < w.size() && w[i] == "final")
        ++i;
    if (i == w.size())
        return std::pair{name, std::vector<std::string>{}};
    if (w[i] != ":")
        return std::nullopt;
    std::vector<std::string> basen;
    for (++i; i < w.size(); ++i) {
        if (w[i] == "<")
            i = hinterklammer(w, i) - 1;
        else if (bezeichner(w[i]) && w[i] != "public" && w[i] != "private" && w[i] != "protected" &&
                 w[i] != "virtual" && (i + 1 == w.size() || w[i + 1] != "::"))
            basen.emplace_back(w[i]);
    }
    return std::pair{name, basen};
}

// A block head ending in ")" (or a qualifier or return type behind it) opens
// a function body; anything else before "{" at namespace or class scope is an
// initialiser or an enumeration.
bool funktionskopf(const Worte &w)
{
    if (std::find(w.begin(), w.end(), "(") == w.end() || w.front() == "enum")
        return false;
    if (std::find(w.begin(), w.end(), "->") != w.end())
        return true;
    const std::string_view letztes = w.back();
    return letztes == ")" || letztes == "}" || letztes == "const" || letztes == "noexcept" ||
           letztes == "override" || letztes == "final" || letztes == "mutable";
}

bool namensraumkopf(const Worte &kopf)
{
    return !kopf.empty() &&
           (kopf[0] == "namespace" || (kopf[0] == "inline" && kopf.size() > 1 && kopf[1] == "namespace") ||
            (kopf.size() == 2 && kopf[0] == "extern" && kopf[1] == "\"\""));
}

Datei dateilesen(const std::string &pfad, const std::string &quelltext)
{
    Datei d{std::make_shared<const std::string>(nurcode(quelltext)), pfad, {}, {}, {}};
    const std::string_view code = *d.code;
    std::vector<int> zeilen;
    const Worte w = zerlegen(code, &zeilen);
    struct Block
    {
        Bereich bereich;
        std::string_view klasse;
    };
    std::vector<Block> stapel{{Bereich::namensraum, {}}};
    size_t anfang = 0;   // first word of the running statement
    std::string_view vorsatz; // the class whose body just closed: a declarator may follow
    int tiefe = 0;
    const auto neuersatz = [&](size_t i) {
        anfang = i + 1;
        vorsatz = {};
    };
    const auto ausgeben = [&](size_t ende) {
        Worte s;
        if (!vorsatz.empty())
            s = {"struct", vorsatz};
        s.insert(s.end(), w.begin() + long(anfang), w.begin() + long(ende));
        // Access labels and Qt's class macros before a member.
        for (;;) {
            if (!s.empty() && (s[0] == "public" || s[0] == "private" || s[0] == "protected" || s[0] == ":"))
                s.erase(s.begin());
            else if (!s.empty() && s[0].rfind("Q_", 0) == 0)
                s.erase(s.begin(), s.begin() + long(s.size() > 1 && s[1] == "(" ? hinterklammer(s, 1) : 1));
            else
                break;
        }
        if (!s.empty())
            d.saetze.push_back({std::move(s), stapel.back().bereich, std::string(stapel.back().klasse),
                                zeilen[std::min(anfang, zeilen.size() - 1)]});
    };
    static const std::set<std::string_view> nachinitialisierer = {";", ",", "=", "(", ")"};
    for (size_t i = 0; i < w.size(); ++i) {
        const std::string_view t = w[i];
        if (t == "(" || t == "[") {
            ++tiefe;
        } else if (t == ")" || t == "]") {
            --tiefe;
        } else if (t == "{" && tiefe > 0) {
            i = hinterklammer(w, i) - 1;
        } else if (t == "{") {
            const Worte kopf(w.begin() + long(anfang), w.begin() + long(i));
            const Bereich bereich = stapel.back().bereich;
            if (bereich != Bereich::klasse && namensraumkopf(kopf)) {
                stapel.push_back({Bereich::namensraum, {}});
                neuersatz(i);
            } else if (const auto k = klassenkopf(kopf)) {
                d.klassen[std::string(k->first)].basen = k->second;
                stapel.push_back({Bereich::klasse, k->first});
                neuersatz(i);
            } else if (bereich == Bereich::funktion
                           ? !kopf.empty() && (kopf[0] == "static" || kopf[0] == "thread_local")
                           : !kopf.empty() && !funktionskopf(kopf)) {
                // An initialiser: what follows it ends or continues its
                // statement; anything else means the braces were a body.
                i = hinterklammer(w, i) - 1;
                if (i + 1 >= w.size() || !nachinitialisierer.count(w[i + 1]))
                    neuersatz(i);
            } else {
                stapel.push_back({Bereich::funktion, stapel.back().klasse});
                neuersatz(i);
            }
        } else if (t == "}") {
            const Block block = stapel.back();
            if (stapel.size() > 1)
                stapel.pop_back();
            neuersatz(i);
            tiefe = 0;
            if (block.bereich == Bereich::klasse)
                vorsatz = block.klasse;
        } else if (t == ";" && tiefe == 0) {
            ausgeben(i);
            neuersatz(i);
        }
    }
    // Registrations: Zustandsanmeldung name(instance) or name{instance}.
    for (size_t i = code.find("Zustandsanmeldung"); i != std::string::npos;
         i = code.find("Zustandsanmeldung", i + 1)) {
        const Worte r = zerlegen(code.substr(i, code.find_first_of(";\n", i) - i));
        if (r.size() >= 5 && r[0] == "Zustandsanmeldung" && bezeichner(r[1]) && (r[2] == "(" || r[2] == "{") &&
            bezeichner(r[3]) && (r[4] == ")" || r[4] == "}"))
            d.angemeldet.emplace(r[3]);
    }
    return d;
}

// ------------------------------------------------------------ all files

struct Instanz
{
    std::string datei;
    std::string name;
    int zeile;
    bool angemeldet;
};

struct Befund
{
    std::vector<Instanz> instanzen;
    // Names declared extern with a state type, and where.
    std::vector<Instanz> deklarationen;
    // Registrations whose instance was not found in their file.
    std::vector<Instanz> unbekannteanmeldungen;
};

// Quellen: path and text of each file.
Befund untersuchen(const std::vector<std::pair<std::string, std::string>> &quellen)
{
    std::vector<Datei> dateien;
    for (const auto &[pfad, text] : quellen)
        dateien.push_back(dateilesen(pfad, text));
    // Classes with data members of their own or in a base.
    std::map<std::string, Klasse> klassen;
    for (const Datei &d : dateien) {
        for (const auto &[name, k] : d.klassen) {
            std::vector<std::string> &basen = klassen[name].basen;
            basen.insert(basen.end(), k.basen.begin(), k.basen.end());
        }
        for (const Satz &s : d.saetze)
            if (s.bereich == Bereich::klasse && klassen.count(s.klasse) == 0)
                klassen[s.klasse];
    }
    for (const Datei &d : dateien)
        for (const Satz &s : d.saetze)
            if (s.bereich == Bereich::klasse)
                if (const auto e = erklaerunglesen(s.worte); e && !e->statisch)
                    klassen[s.klasse].daten = true;
    for (bool geaendert = true; geaendert;) {
        geaendert = false;
        for (auto &[name, k] : klassen)
            for (const std::string &b : k.basen)
                if (!k.daten && klassen.count(b) && klassen[b].daten)
                    geaendert = k.daten = true;
    }
    const auto zustandstyp = [&](const std::string &typ) {
        return typ != "Zustandsanmeldung" && klassen.count(typ) && klassen[typ].daten;
    };

    Befund b;
    for (const Datei &d : dateien) {
        std::set<std::string> gefunden;
        for (const Satz &s : d.saetze) {
            const bool lokal = s.bereich == Bereich::funktion;
            if (s.bereich == Bereich::klasse || (lokal && s.worte[0] != "static" && s.worte[0] != "thread_local"))
                continue;
            const auto e = erklaerunglesen(s.worte);
            if (!e || e->konstant || e->zeiger || !zustandstyp(e->typ))
                continue;
            for (const std::string &name : e->namen) {
                if (e->extern_) {
                    b.deklarationen.push_back({d.pfad, name, s.zeile, false});
                } else {
                    b.instanzen.push_back({d.pfad, name, s.zeile, d.angemeldet.count(name) > 0});
                    gefunden.insert(name);
                }
            }
        }
        for (const std::string &name : d.angemeldet)
            if (!gefunden.count(name))
                b.unbekannteanmeldungen.push_back({d.pfad, name, 0, true});
    }
    return b;
}

std::string stelle(const Instanz &i)
{
    return i.datei + ":" + std::to_string(i.zeile) + ": " + i.name;
}

// ------------------------------------------------------------ the tests

TEST(Zustandsanmeldungen, JedeZustandsinstanzInSrcIstAngemeldet)
{
    const QString wurzel = QStringLiteral(ZERAVIN_QUELLCODE);
    std::vector<std::pair<std::string, std::string>> quellen;
    QDirIterator it(wurzel, {QStringLiteral("*.cpp"), QStringLiteral("*.h")}, QDir::Files,
                    QDirIterator::Subdirectories);
    while (it.hasNext()) {
        QFile f(it.next());
        ASSERT_TRUE(f.open(QIODevice::ReadOnly)) << f.fileName().toStdString();
        quellen.emplace_back(f.fileName().mid(wurzel.size() + 1).toStdString(), f.readAll().toStdString());
    }
    ASSERT_GT(quellen.size(), 100u);
    const Befund b = untersuchen(quellen);

    std::set<std::pair<std::string, std::string>> ausgenommen;
    for (const Ausnahme &a : ausnahmen)
        ausgenommen.insert({a.datei, a.name});
    int angemeldet = 0;
    std::set<std::string> definiert;
    for (const Instanz &i : b.instanzen) {
        definiert.insert(i.name);
        angemeldet += i.angemeldet;
        const bool ausnahme = ausgenommen.erase({i.datei, i.name}) > 0;
        EXPECT_TRUE(i.angemeldet || ausnahme)
            << stelle(i) << " is not registered with a Zustandsanmeldung beside its definition";
        EXPECT_FALSE(i.angemeldet && ausnahme) << stelle(i) << " is registered and still listed as an exception";
    }
    for (const auto &[datei, name] : ausgenommen)
        ADD_FAILURE() << "exception " << datei << ": " << name << " names no instance any more";
    for (const Instanz &d : b.deklarationen)
        EXPECT_TRUE(definiert.count(d.name)) << stelle(d) << " is declared, but its definition was not recognised";
    // The reading misses no form of definition the program uses: it finds
    // the instance of every registration, and at least as many as this
    // program registers.
    for (const Instanz &u : b.unbekannteanmeldungen)
        ADD_FAILURE() << u.datei << " registers " << u.name << ", whose definition was not recognised";
    EXPECT_GE(angemeldet, angemeldetezustaende());
}

// The reading on small sources: every form a state instance takes, and what
// is no state instance.
TEST(Zustandsanmeldungen, ErkenntZustandsinstanzenInJederForm)
{
    const std::string typen = R"(
        struct TZaehler { int wert = 0; };
        class Schnittstelle { public: virtual ~Schnittstelle() = default; virtual void tun() {} };
        struct Leer final : Schnittstelle { void tun() override {} };
        template <typename T> struct TFeld { T werte[4]{}; };
        struct TErbe : TZaehler { void zaehlen() { ++wert; } };
        struct TWege { TZaehler *zaehler = nullptr; void (*rueckruf)() = nullptr; };
    )";
    struct Fall
    {
        const char *name;
        const char *quelltext;
        std::vector<std::pair<std::string, bool>> instanzen; // name, registered
        std::vector<std::string> deklarationen = {};
    };
    const Fall faelle[] = {
        {"namespace scope, registered or not",
         "TZaehler a;\nstatic const Zustandsanmeldung aanmeldung(a);\nTZaehler b;",
         {{"a", true}, {"b", false}}},
        {"anonymous and named namespaces",
         "namespace {\nTZaehler a;\n}\nnamespace x::y {\nnamespace {\nTErbe b{};\n}\n}",
         {{"a", false}, {"b", false}}},
        {"initialisers, several declarators, templates and arrays",
         "TZaehler a = {3}, b{4};\nstatic TFeld<double> c;\nTZaehler d[3];\ninline auto e = TZaehler{};\n"
         "TZaehler f(7);",
         {{"a", false}, {"b", false}, {"c", false}, {"d", false}, {"e", false}, {"f", false}}},
        {"a static inside a function",
         "TZaehler &zaehler()\n{\n    static TZaehler z;\n    if (true) {\n        static TZaehler y = [] { "
         "return TZaehler{}; }();\n    }\n    TZaehler lokal;\n    return z;\n}",
         {{"z", false}, {"y", false}}},
        {"an extern declaration", "extern TZaehler a;\nextern TZaehler *b;", {}, {"a"}},
        {"a class defined with its instance", "struct TNeu { bool b = false; } neu;", {{"neu", false}}},
        {"a class of pointers holds state too", "TWege wege;", {{"wege", false}}},
        {"no state: constants, pointers, references, members, functions and stateless objects",
         "const TZaehler a{};\nconstexpr TZaehler b{};\nTZaehler *c = nullptr;\nTZaehler &d = *c;\n"
         "struct S { TZaehler glied; static constexpr int k = 1; TZaehler tun(); };\n"
         "TZaehler zaehlerlesen(int wert);\nTZaehler machen() { static const TZaehler k{}; return k; }\n"
         "Leer leer;\nstd::vector<int> v;\nauto f = [] { TZaehler x; };",
         {}},
        {"code that is no code",
         "// TZaehler a;\n/* TZaehler b; */\nconst char *c = \"TZaehler d;\";\n#define E TZaehler e;\n"
         "const char *f = R\"x(TZaehler g;)x\";\nconstexpr int h = 1'000;\nTZaehler i;",
         {{"i", false}}},
    };
    for (const Fall &f : faelle) {
        SCOPED_TRACE(f.name);
        const Befund b = untersuchen({{"typen.h", typen}, {"einheit.cpp", f.quelltext}});
        std::vector<std::pair<std::string, bool>> ist;
        for (const Instanz &i : b.instanzen)
            ist.emplace_back(i.name, i.angemeldet);
        EXPECT_EQ(ist, f.instanzen);
        std::vector<std::string> deklariert;
        for (const Instanz &d : b.deklarationen)
            deklariert.push_back(d.name);
        EXPECT_EQ(deklariert, f.deklarationen);
        EXPECT_TRUE(b.unbekannteanmeldungen.empty());
    }
    // A registration of an instance the reading does not see is reported.
    const Befund b = untersuchen({{"typen.h", typen}, {"einheit.cpp", "static const Zustandsanmeldung x(niemand);"}});
    ASSERT_EQ(b.unbekannteanmeldungen.size(), 1u);
    EXPECT_EQ(b.unbekannteanmeldungen[0].name, "niemand");
}

} // namespace
} // namespace zustandsanmeldungen_test
