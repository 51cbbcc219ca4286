#include "macro/makrointerpreter.h"

#include <QDateTime>
#include <QFileInfo>
#include <algorithm>
#include <cmath>
#include <exception>
#include <functional>
#include <utility>

#include "files/pfadeinstellungen.h"
#include "input/makrowarten.h"
#include "input/werkzeugoptionen.h"
#include "kernel/auswahl/auswahl.h"
#include "kernel/bemassung/masse.h"
#include "kernel/speicher/attributzugriff.h"
#include "kernel/speicher/geometriezugriff.h"
#include "kernel/speicher/global.h"
#include "kernel/speicher/meldewege.h"
#include "kernel/speicher/objektfarben.h"
#include "kernel/speicher/objektspeicher.h"
#include "macro/makrodialog.h"
#include "macro/makrofehler.h"
#include "macro/makrolauf.h"
#include "macro/makroobjekte.h"
#include "macro/makrostapel.h"
#include "macro/makrouebersetzer.h"
#include "macro/makrowerte.h"
#include "macro/makrozeichnung.h"
#include "platform/leihgabe.h"
#include "platform/meldung.h"
#include "platform/systemfarben.h"
#include "platform/uhr.h"
#include "platform/zahlen.h"

namespace {

// --- Values --------------------------------------------------------------

QString farbteil(uint32_t farbe, int teil)
{
    return makroganztext((farbeinrgb(farbe) >> (8 * teil)) & 0xFF);
}

// The 44 predefined variables of a fresh run, rows 0 to 43.
void vordefiniertanlegen(double s)
{
    const TGlobal &g = global;
    const double f = g.einheitenfaktor;
    const QString null = QStringLiteral("0");
    const char *const namen[makrozeile::anzahl] = {
        "workb",     "workh",    "pi",        "e",        "cursorx",     "cursory",    "mousebutton", "paperleft",
        "paperright", "papertop", "paperbottom", "ma\xC3\x9F" "stab", "einheit", "umrfaktor", "linex1", "liney1",
        "linex2",    "liney2",   "linewidth", "linestyle", "linered",    "linegreen",  "lineblue",    "arcxm",
        "arcym",     "arcrx",    "arcry",     "arcw1",    "arcw2",       "arcw3",      "arcwidth",    "arcstyle",
        "acred",     "arcgreen", "arcblue",   "progpath", "plred",       "plgreen",    "plblue",      "prred",
        "prgreen",   "prblue",   "fkey",      "subroutine"};
    for (const char *name : namen)
        variablesetzen(QString::fromUtf8(name), null);
    makrolauf.fkeyzeile = makrozeile::fkey;
    blattvariablensetzen(s, true);
    vordefiniertsetzen(makrozeile::pi, makrozahltext(M_PI));
    vordefiniertsetzen(makrozeile::e, makrozahltext(std::exp(1.0)));
    vordefiniertsetzen(makrozeile::massstab, makrozahltext(s));
    vordefiniertsetzen(makrozeile::einheit, g.einheitenname);
    vordefiniertsetzen(makrozeile::umrfaktor, makrozahltext(f));
    vordefiniertsetzen(makrozeile::progpath, g.programmpfad);
    for (int teil = 0; teil < 3; ++teil) {
        vordefiniertsetzen(makrozeile::plred + teil, farbteil(g.farbe, teil));
        vordefiniertsetzen(makrozeile::prred + teil, farbteil(g.zweitfarbe, teil));
    }
    vordefiniertsetzen(makrozeile::subroutine, QStringLiteral("no"));
}

// --- Fresh start and resume ----------------------------------------------

void frischerstart(double s)
{
    TMakrolauf &l = makrolauf;
    l.stapel.clear();
    variablenleeren();
    l.programmzaehler = 0;
    l.schleifenstapel.clear();
    l.ruecksprungstapel.clear();
    l.unterprogrammnamen.clear();
    l.markenpositionen.clear();
    l.makroundoangelegt = 0;
    l.makrostueckliste = 0;
    l.stueckliste.clear();
    l.letzterbefehl = -1;
    l.schritte = 0;
    l.gespeichertezweitfarbe = global.zweitfarbe;
    // No dialog of an earlier run survives; the spin edit defaults start anew.
    makrodialogfreigeben();
    makrodialog.genutzt.fill(0);
    makrodialog.spinnachkomma = 3;
    makrodialog.spinschritt = 1.0;
    makrozeichnung.laufbeginnen(global.farbe, knopfflaechenfarbe);
    vordefiniertanlegen(s);
}

// The colour channels of an entry's displayed colour into three rows.
void farbzeilensetzen(int32_t eintrag, int ersterow)
{
    uint32_t farbe = 0;
    objektfarbelesen(eintrag, farbe);
    for (int teil = 0; teil < 3; ++teil)
        vordefiniertsetzen(ersterow + teil, farbteil(farbe, teil));
}

void nullsetzen(std::initializer_list<int> zeilen)
{
    for (int z : zeilen)
        vordefiniertsetzen(z, QStringLiteral("0"));
}

// The resume after the click: the point as macro coordinates, the results
// of the waiting command pushed and written.
void fortsetzungvorbereiten(double s)
{
    TMakrowarten &w = makrowarten;
    const TGlobal &g = global;
    const double f = g.einheitenfaktor;
    global.gewaehltesobjekt = w.makroobjekt;
    const int32_t objekt = w.makroobjekt;

    double x = g.punkt1x * g.zoomfaktor + speicher.ursprungx;
    double y = g.punkt1y * g.zoomfaktor + speicher.ursprungy;
    if (g.achsenwinkel != 0.0f) {
        const double a = -double(g.achsenwinkel) * M_PI / 180.0;
        const double dx = x - g.nullpunktx;
        const double dy = y - g.nullpunkty;
        x = g.nullpunktx + dx * std::cos(a) + dy * std::sin(a);
        y = g.nullpunkty + dy * std::cos(a) - dx * std::sin(a);
    }
    vordefiniertsetzen(makrozeile::cursorx, makrozahltext((x - g.nullpunktx) * s * f));
    vordefiniertsetzen(makrozeile::cursory, makrozahltext(-(y - g.nullpunkty) * s * f));
    vordefiniertsetzen(makrozeile::mousebutton, makroganztext(w.makromaustaste));

    const QString befehl = QStringLiteral("GETCURSOR");
    if (w.makroliniesuchen == 1) {
        ablegen(makroganztext(objekt), befehl);
        if (objekt <= 0) {
            nullsetzen({makrozeile::linex1, makrozeile::liney1, makrozeile::linex2, makrozeile::liney2});
        } else {
            double x1 = 0, y1 = 0, x2 = 0, y2 = 0;
            linienpunktelesen(objekt, x1, y1, x2, y2);
            const Punkt a = makrokoordinaten({x1, y1});
            const Punkt b = makrokoordinaten({x2, y2});
            vordefiniertsetzen(makrozeile::linex1, makrozahltext(a.x));
            vordefiniertsetzen(makrozeile::liney1, makrozahltext(a.y));
            vordefiniertsetzen(makrozeile::linex2, makrozahltext(b.x));
            vordefiniertsetzen(makrozeile::liney2, makrozahltext(b.y));
            const int16_t stift = stiftlesen(objekt);
            vordefiniertsetzen(makrozeile::linewidth,
                               makrozahltext(stift >= 0 && stift <= 255 ? g.stiftbreiten[stift] : 0.0));
            vordefiniertsetzen(makrozeile::linestyle, makroganztext(linienstillesen(objekt)));
            farbzeilensetzen(objekt, makrozeile::linered);
        }
    } else if (w.makrobogensuchen == 1) {
        ablegen(makroganztext(objekt), befehl);
        if (objekt <= 0) {
            nullsetzen({makrozeile::arcxm, makrozeile::arcym, makrozeile::arcrx, makrozeile::arcry});
        } else {
            double mx = 0, my = 0, rx = 0, ry = 0;
            float w1 = 0, w2 = 0, w3 = 0;
            bogenlesen(objekt, mx, my, rx, ry, w1, w2, w3);
            const Punkt m = makrokoordinaten({mx, my});
            vordefiniertsetzen(makrozeile::arcxm, makrozahltext(m.x));
            vordefiniertsetzen(makrozeile::arcym, makrozahltext(m.y));
            vordefiniertsetzen(makrozeile::arcrx, makrozahltext(rx * f * s));
            vordefiniertsetzen(makrozeile::arcry, makrozahltext(ry * f * s));
            vordefiniertsetzen(makrozeile::arcw1, makrozahltext(w1));
            vordefiniertsetzen(makrozeile::arcw2, makrozahltext(w2));
            vordefiniertsetzen(makrozeile::arcw3, makrozahltext(w3));
            const int16_t stift = stiftlesen(objekt);
            vordefiniertsetzen(makrozeile::arcwidth,
                               makrozahltext(stift >= 0 && stift <= 255 ? g.stiftbreiten[stift] : 0.0));
            vordefiniertsetzen(makrozeile::arcstyle, makroganztext(linienstillesen(objekt)));
            farbzeilensetzen(objekt, makrozeile::acred);
        }
    } else if (w.makrosymbolsuchen == 1) {
        if (objekt <= 0) {
            nullsetzen({makrozeile::linex1, makrozeile::liney1, makrozeile::linex2, makrozeile::liney2});
            ablegen(QStringLiteral("nosymbol"), befehl);
        } else {
            double xmin = 0, ymin = 0, xmax = 0, ymax = 0;
            gruppendatenlesen(objekt, xmin, ymin, xmax, ymax);
            QString name = global.gruppenname;
            const QString gross = name.toUpper();
            if (gross.contains(QLatin1String(".ZES")) || gross.contains(QLatin1String(".DET")))
                name.chop(4);
            ablegen(name, befehl);
        }
    }
    w.makroliniesuchen = 0;
    w.makrobogensuchen = 0;
    w.makrosymbolsuchen = 0;
    w.makrowartet = 0;
    global.funktion = w.makrowerkzeug;
}

// The editor's balance check: the counts of IF and ENDIF, of variable
// declarations and DEF, of "{" and "}".
void bilanzpruefen()
{
    int wenn = 0, endewenn = 0, def = 0, var = 0, auf = 0, zu = 0;
    for (const Makrotoken &t : makrolauf.programm) {
        if (t.befehl == befehlsnummer::wenn())
            ++wenn;
        else if (t.befehl == befehlsnummer::endewenn())
            ++endewenn;
        else if (t.befehl == befehlsnummer::def())
            ++def;
        else if (t.befehl == befehlsnummer::schleifenanfang())
            ++auf;
        else if (t.befehl == befehlsnummer::schleifenende())
            ++zu;
        else if (t.text.size() > 1 && t.text.startsWith(QLatin1Char('/')))
            ++var;
    }
    int32_t *b = makrolauf.bilanz;
    b[0] = wenn, b[1] = endewenn, b[2] = var, b[3] = def, b[4] = auf, b[5] = zu;
    // The counts are shown before a mismatch is reported.
    meldewege().makro->makrozaehlerzeigen();
    const auto warnen = [](const char *text) {
        meldungzeigen(QString::fromUtf8(text), Meldungsart::Warnung, KnopfOk);
        makrolauf.makrofehler = 1;
    };
    if (wenn != endewenn)
        warnen("Fehler: unterschiedliche Anzahl IF und ENDIF");
    if (var != def)
        warnen("Fehler: unterschiedliche Anzahl /var und DEF");
    if (auf != zu)
        warnen("Fehler: unterschiedliche Anzahl { und }");
}

// --- End of a run --------------------------------------------------------

void laufende()
{
    TMakrolauf &l = makrolauf;
    textdateienschliessen();
    // A paint block the macro left open would keep its objects invisible,
    // a group left open its objects selected and ungrouped.
    malblockschliessen();
    if (makrozeichnung.makrogruppebegonnen == 1)
        makrogruppeschliessen();
    // The collecting after ENDPAINT 0 ends with the run too; what it
    // selected stays selected.
    makrozeichnung.makrogruppeoffen = 0;
    // A dialog still open (an error, a stop) goes with the run.
    makrodialogfreigeben();
    meldewege().makro->makrolaufbeenden();
    if (makroverzeichnis.makropfadgemerkt == 1) {
        makroverzeichnis.makropfad = makroverzeichnis.makropfadwiederherstellen;
        makroverzeichnis.makropfadgemerkt = 0;
    }
    if (l.debugmodus == 0 && l.makrodatei.isEmpty())
        meldewege().makro->editorzurueck();
    if (!l.makrodatei.isEmpty()) {
        aktuellerbefehlmerken();
        l.programm.clear();
        l.programmlaenge = 0;
        l.stapel.clear();
        variablenleeren();
    }
}

// --- The fast commands ---------------------------------------------------

// The token at the index, null beyond the token list (compared by ends, not
// by a division by the size of a token).
inline Makrotoken *tokenbei(int32_t pc)
{
    TMakrolauf &l = makrolauf;
    const auto bytes = reinterpret_cast<uintptr_t>(std::to_address(l.programm.end())) -
                       reinterpret_cast<uintptr_t>(l.programm.data());
    if (pc < 0 || uintptr_t(pc) * sizeof(Makrotoken) >= bytes)
        return nullptr;
    return l.programm.data() + pc;
}

// ADD, SUB, MUL and DIV: the result is a number that writes its text only
// when something reads it as text.
template <class Rechnung> [[gnu::noinline]] void rechnenallgemein(Befehlsrahmen &r, Rechnung rechnung, bool teilung)
{
    TMakrolauf &l = makrolauf;
    if (!operandenpruefen(2, r.wort))
        return;
    if (teilung && operand().textistnull()) {
        psfehler(9, r.wort);
        return;
    }
    try {
        const double a = operand(1).zahlwert();
        const double b = operand().zahlwert();
        if (teilung && b == 0.0)
            throw Konvertierungsfehler(QStringLiteral("Division durch 0"));
        const double ergebnis = rechnung(a, b);
        if (!std::isfinite(ergebnis))
            throw Konvertierungsfehler(QStringLiteral("Überlauf"));
        operand(1).zahlsetzen(ergebnis);
        l.stapel.pop_back();
    } catch (const std::exception &) {
        l.fehleroperand1 = operand(1).text();
        l.fehleroperand2 = operand().text();
        psfehler(97, r.wort);
    }
}

// The common case of the four: two numbers known, a finite result (and for
// DIV a divisor that is not 0, whose text may be the "0" of error 9). False
// (nothing changed) for every other case.
template <class Rechnung> [[gnu::always_inline]] inline bool rechnenschnell(Rechnung rechnung, bool teilung)
{
    if (!stapelhaelt(2))
        return false;
    Makrowert &a = operand(1);
    const Makrowert &b = operand();
    if (!a.zahlbekannt() || !b.zahlbekannt() || (teilung && b.zahlwert() == 0.0))
        return false;
    const double ergebnis = rechnung(a.zahlwert(), b.zahlwert());
    if (!std::isfinite(ergebnis))
        return false;
    a.zahlsetzen(ergebnis);
    makrolauf.stapel.pop_back();
    return true;
}

// ADD, SUB, MUL and DIV: the common case in place, every other through the
// general routine.
template <class Rechnung, bool teilung>
void befehl_rechnen(Befehlsrahmen &r)
{
    if (!rechnenschnell(Rechnung{}, teilung))
        rechnenallgemein(r, Rechnung{}, teilung);
}

constexpr Befehlshandler befehl_add = &befehl_rechnen<std::plus<double>, false>;
constexpr Befehlshandler befehl_sub = &befehl_rechnen<std::minus<double>, false>;
constexpr Befehlshandler befehl_mul = &befehl_rechnen<std::multiplies<double>, false>;
constexpr Befehlshandler befehl_div = &befehl_rechnen<std::divides<double>, true>;

// The target of MOVETO and LINETO; false after error 97 (stack unchanged).
bool zielpunktlesen(const QString &wort, Punkt &ziel)
{
    try {
        ziel = makropunktlesen(operand(1), operand());
        return true;
    } catch (const std::exception &) {
        makrolauf.fehleroperand1 = operand(1).text();
        makrolauf.fehleroperand2 = operand().text();
        psfehler(97, wort);
        return false;
    }
}

void befehl_moveto(Befehlsrahmen &r)
{
    Punkt ziel;
    if (!operandenpruefen(2, r.wort) || !zielpunktlesen(r.wort, ziel))
        return;
    operandenentfernen(2);
    TMakrozeichnung &z = makrozeichnung;
    z.makropunktx = z.pfadanfangx = ziel.x;
    z.makropunkty = z.pfadanfangy = ziel.y;
}

void befehl_lineto(Befehlsrahmen &r)
{
    Punkt ziel;
    if (!operandenpruefen(2, r.wort) || !zielpunktlesen(r.wort, ziel))
        return;
    operandenentfernen(2);
    makroundoanlegen();
    TMakrozeichnung &z = makrozeichnung;
    makrolinieerzeugen({z.makropunktx, z.makropunkty}, ziel);
    z.makropunktx = ziel.x;
    z.makropunkty = ziel.y;
}

void befehl_schleifenanfang(Befehlsrahmen &r)
{
    TMakrolauf &l = makrolauf;
    if (!operandenpruefen(1, r.wort))
        return;
    if (l.schleifentiefe() >= schleifenmaximum) {
        psfehler(makrofehlernummer::verschachtelung, r.wort);
        return;
    }
    int32_t anzahl = 0;
    if (!makroganzzahlversuchen(operand(), anzahl)) {
        l.fehleroperand1 = operand().text();
        l.fehleroperand2.clear();
        psfehler(97, r.wort);
        return;
    }
    if (anzahl < 0) {
        // Taken as unsigned it would run some four billion passes.
        psfehler(5, r.wort);
        return;
    }
    operandenentfernen(1);
    l.schleifenstapel.push_back({l.programmzaehler, uint32_t(anzahl), 0});
}

// "}" of an open loop: the next pass from its "{" or the loop closed. False
// (nothing done) without an open loop.
inline bool schleifenendeschnell()
{
    TMakrolauf &l = makrolauf;
    if (l.schleifenstapel.empty())
        return false;
    Makroschleife &s = l.schleifenstapel.back();
    ++s.zaehler;
    if (s.zaehler < s.anzahl && l.makrofehler == 0)
        l.programmzaehler = s.anfang;
    else
        l.schleifenstapel.pop_back();
    return true;
}

void befehl_schleifenende(Befehlsrahmen &r)
{
    if (!schleifenendeschnell())
        psfehler(11, r.wort);
}

struct Einheit
{
    const char *wort;
    uint8_t code;
    double faktor;
    const char *name;
};
const Einheit einheiten[] = {{"mm", 1, 1.0, "mm"},           {"cm", 2, 0.1, "cm"},
                             {"m", 3, 0.001, "m"},           {"km", 4, 0.000001, "km"},
                             {"inch", 5, 0.03937, "in"},     {"feet", 6, 0.0032786, "ft"},
                             {"yard", 7, 0.001094, "yd"},    {"miles", 8, 0.0000005399568, "mls"}};

void einheitsetzen(const QString &wert)
{
    const QString klein = makroklein(wert);
    for (const Einheit &e : einheiten)
        if (klein == QLatin1String(e.wort)) {
            global.einheit = e.code;
            global.einheitenfaktor = e.faktor;
            global.einheitenname = QString::fromLatin1(e.name);
            vordefiniertsetzen(makrozeile::umrfaktor, makrozahltext(e.faktor));
            return;
        }
    if (global.einheit >= 5 && global.einheit <= 8)
        global.einheitenname = QString::fromLatin1(einheiten[global.einheit - 1].name);
}

// DEF as written: the name checked, the unit taken, the variable set; the
// token keeps the name and its row for the next time.
[[gnu::noinline]] void defallgemein(Befehlsrahmen &r, Makrotoken *token)
{
    if (!operandenpruefen(2, r.wort))
        return;
    const QString &namenstext = operand(1).text();
    QString name = namenstext;
    if (name.startsWith(QLatin1Char('/')))
        name.remove(0, 1);
    if (IsValidInteger(name)) {
        psfehler(37, name);
        return;
    }
    const QString klein = makroklein(name);
    const bool einheit = klein == QLatin1String("einheit");
    if (einheit)
        einheitsetzen(operand().text());
    if (!variablesetzen(klein, operand())) {
        psfehler(makrofehlernummer::variablenvoll, name);
        return;
    }
    // "einheit" also sets the unit each time: it is not kept.
    if (token && !einheit) {
        token->defname = namenstext;
        token->defstand = variablenindexstand();
        token->defzeile = variablesuchen(klein);
    }
    operandenentfernen(2);
}

// DEF of the name the token defined last, pushed from the same characters
// (which the kept copy keeps from being freed or changed): its row is known
// while the variable index stays as it was. False (nothing changed) for any
// other name.
[[gnu::always_inline]] inline bool defschnell(const Makrotoken &token)
{
    TMakrolauf &l = makrolauf;
    if (token.defstand != variablenindexstand() || !stapelhaelt(2) || operand(1).textwartet())
        return false;
    const QString &namenstext = operand(1).text();
    if (namenstext.size() != token.defname.size() || namenstext.constData() != token.defname.constData())
        return false;
    l.variablenwerte[size_t(token.defzeile)] = std::move(operand());
    l.stapel.pop_back();
    l.stapel.pop_back();
    return true;
}

void befehl_def(Befehlsrahmen &r)
{
    Makrotoken *token = tokenbei(makrolauf.aktuellerbefehl);
    if (!token || !defschnell(*token))
        defallgemein(r, token);
}

const Befehlseintrag schnelle[] = {
    {"ADD", befehl_add},        {"SUB", befehl_sub},        {"MUL", befehl_mul},
    {"DIV", befehl_div},        {"MOVETO", &befehl_moveto}, {"LINETO", &befehl_lineto},
    {"{", &befehl_schleifenanfang}, {"}", &befehl_schleifenende}, {"DEF", &befehl_def},
};

// --- The main loop -------------------------------------------------------

// The next step count at which the main loop looks at the window messages
// or the step limit.
int64_t naechstepruefung = 0;

void naechstepruefungsetzen()
{
    const TMakrolauf &l = makrolauf;
    naechstepruefung = (l.schritte / makropruefabstand + 1) * makropruefabstand;
    if (l.schrittgrenze > 0)
        naechstepruefung = std::min(naechstepruefung, std::max(l.schrittgrenze, l.schritte + 1));
}

void schrittepruefen()
{
    TMakrolauf &l = makrolauf;
    if (l.schritte % makropruefabstand == 0) {
        meldewege().fortschritt->nachrichtenverarbeiten();
        if (meldewege().fortschritt->escgedrueckt())
            l.abbruch = 1;
    }
    if (l.schrittgrenze > 0 && l.schritte >= l.schrittgrenze)
        l.abbruch = 1;
    naechstepruefungsetzen();
}

// The prefix of string literals in the token list, and whether a number's
// text could hold it (the decimal separator is set for the whole run).
const QString &praefix()
{
    static const QString p = textpraefix();
    return p;
}
bool praefixinzahltext = true;

// A pushed value without the string literal's prefix.
bool ohnepraefixablegen(const Makrowert &wert, const QString &wort)
{
    if (wert.textenthaelt(praefix()))
        return ablegen(Makrowert(wert.text().mid(3)), wort);
    return ablegen(wert, wort);
}

// The value of an array element token ("a[i]"), whose name depends on the
// index variable's value.
bool feldablegen(const Makrotoken &t)
{
    const TMakrolauf &l = makrolauf;
    QString text = t.text;
    QString klein = t.klein;
    const qsizetype auf = text.indexOf(QLatin1Char('['));
    const qsizetype zu = text.indexOf(QLatin1Char(']'), auf + 1);
    const int32_t index = variablesuchen(makroklein(text.mid(auf + 1, zu - auf - 1)));
    if (index >= 0) {
        text = text.left(auf + 1) + l.variablenwerte[size_t(index)].text() + QLatin1Char(']');
        klein = makroklein(text);
    }
    if (!l.variablennamen.empty()) {
        const int32_t zeile = variablesuchen(klein);
        if (zeile >= 0)
            return ohnepraefixablegen(l.variablenwerte[size_t(zeile)], t.text);
    }
    return ohnepraefixablegen(Makrowert(text), t.text);
}

// Pushes the value of a token that is no keyword: the variable it names, or
// itself. False when the push failed (reported).
[[gnu::noinline]] bool tokenablegenallgemein(Makrotoken &t)
{
    const TMakrolauf &l = makrolauf;
    const uint64_t stand = variablenindexstand();
    // The name looked up again only when the variable index changed; an
    // array element every time (its name follows its index variable).
    if (t.variablenstand != stand) {
        if (t.feld)
            return feldablegen(t);
        t.variablenzeile = variablesuchen(t.klein);
        t.variablenstand = stand;
        if (!t.wertbereit) {
            t.wert = Makrowert::literal(t.text.contains(praefix()) ? t.text.mid(3) : t.text);
            t.wertbereit = true;
        }
    }
    if (t.variablenzeile >= 0)
        return ohnepraefixablegen(l.variablenwerte[size_t(t.variablenzeile)], t.text);
    return ablegen(t.wert, t.text);
}

[[gnu::always_inline]] inline bool tokenablegen(Makrotoken &t)
{
    if (t.variablenstand == variablenindexstand()) {
        if (t.variablenzeile < 0)
            return ablegen(t.wert, t.text);
        // A number whose text waits cannot hold the prefix.
        const Makrowert &wert = makrolauf.variablenwerte[size_t(t.variablenzeile)];
        if (wert.textwartet() && !praefixinzahltext)
            return ablegen(wert, t.text);
    }
    return tokenablegenallgemein(t);
}

// The commands the main loop tries in place before it calls their handler:
// the four of arithmetic, DEF and "}" of the fast commands, and POP and EXCH
// of the executor, which can then neither fail nor use the scale, so that
// their frame only records them as the last command.
enum class Schnellart : uint8_t { keine, add, sub, mul, div, def, schleifenende, pop, exch };

// A keyword as the interpreter carries it out: its handler, its word,
// whether it is one of the nine fast commands (run without the executor's
// frame) and whether the loop tries it in place.
struct Interpreterbefehl
{
    Befehlshandler handler = nullptr;
    const QString *wort = nullptr;
    bool schnell = false;
    Schnellart art = Schnellart::keine;
};

// Every keyword by its index.
const std::vector<Interpreterbefehl> &interpretertabelle()
{
    static const std::vector<Interpreterbefehl> tabelle = [] {
        const QStringList &woerter = befehlsliste();
        std::vector<Interpreterbefehl> t(size_t(woerter.size()));
        for (qsizetype b = 0; b < woerter.size(); ++b)
            t[size_t(b)] = {befehlshandler(int16_t(b)), &woerter[b], false};
        for (const Befehlseintrag &e : schnelle) {
            const int16_t b = befehlsuchen(QString::fromLatin1(e.wort));
            t[size_t(b)] = {e.handler, &woerter[b], true};
        }
        const std::pair<Befehlshandler, Schnellart> arten[] = {
            {befehl_add, Schnellart::add}, {befehl_sub, Schnellart::sub}, {befehl_mul, Schnellart::mul},
            {befehl_div, Schnellart::div}, {&befehl_def, Schnellart::def},
            {&befehl_schleifenende, Schnellart::schleifenende}};
        for (Interpreterbefehl &b : t)
            for (const auto &[handler, art] : arten)
                if (b.handler == handler)
                    b.art = art;
        t[size_t(befehlsuchen(QStringLiteral("POP")))].art = Schnellart::pop;
        t[size_t(befehlsuchen(QStringLiteral("EXCH")))].art = Schnellart::exch;
        return t;
    }();
    return tabelle;
}

// A keyword token of the list at the index, as one of the commands done in
// place (true), which change neither a flag the main loop stops on, nor the
// symbol drag flag, nor the token list, and the program counter only as "}"
// goes back to its loop's start. False (nothing done) when the command needs
// its handler.
[[gnu::always_inline]] inline bool befehlanort(const Makrotoken &t, int32_t pc,
                                             const std::vector<Interpreterbefehl> &tabelle)
{
    makrolauf.aktuellerbefehl = pc;
    switch (tabelle[size_t(t.befehl)].art) {
    case Schnellart::add:
        return rechnenschnell(std::plus<double>(), false);
    case Schnellart::sub:
        return rechnenschnell(std::minus<double>(), false);
    case Schnellart::mul:
        return rechnenschnell(std::multiplies<double>(), false);
    case Schnellart::div:
        return rechnenschnell(std::divides<double>(), true);
    case Schnellart::def:
        return defschnell(t);
    case Schnellart::schleifenende:
        return schleifenendeschnell();
    case Schnellart::pop:
        if (!obenentfernen())
            return false;
        makrolauf.letzterbefehl = t.befehl;
        return true;
    case Schnellart::exch:
        if (!obenvertauschen())
            return false;
        makrolauf.letzterbefehl = t.befehl;
        return true;
    case Schnellart::keine:
        break;
    }
    return false;
}

// A keyword token of the list at the index, by its handler.
void befehlausfuehren(const Makrotoken &t, int32_t pc, const std::vector<Interpreterbefehl> &tabelle)
{
    makrolauf.aktuellerbefehl = pc;
    const int16_t b = t.befehl;
    const Interpreterbefehl &f = tabelle[size_t(b)];
    // The token may be gone once the command ran (INCLUDE adds tokens).
    if (f.schnell) {
        Befehlsrahmen rahmen{*f.wort};
        f.handler(rahmen);
    } else {
        imrahmenausfuehren(b, f.handler, *f.wort);
    }
}

void hauptschleife()
{
    TMakrolauf &l = makrolauf;
    const std::vector<Interpreterbefehl> &tabelle = interpretertabelle();
    naechstepruefungsetzen();
    // The program counter and the step count are kept here as well: only
    // commands move the program counter (read back after each), and only
    // this loop counts the steps (written back before they are looked at).
    int32_t pc = l.programmzaehler;
    int64_t schritte = l.schritte;
    Makrotoken *t = tokenbei(pc);
    for (;;) {
        // Any token: the symbol drag flag is reset before it, and after it
        // the loop looks at everything it stops on.
        makrowarten.makrosymbolverschieben = 0;
        if (t) {
            if (t->befehl < 0) {
                tokenablegen(*t);
            } else {
                if (!befehlanort(*t, pc, tabelle))
                    befehlausfuehren(*t, pc, tabelle);
                pc = l.programmzaehler;
            }
        }
    naechster:
        l.programmzaehler = ++pc;
        if (makrowarten.makrowartet == 1 || l.makrofehler == 1)
            break;
        t = tokenbei(pc);
        if (!t || t->ende)
            break;
        // Between tokens: the window messages, Esc and the stop request, the
        // step limit.
        if (++schritte >= naechstepruefung) {
            l.schritte = schritte;
            schrittepruefen();
            // The messages may have changed the token list.
            t = tokenbei(pc);
        }
        if (l.abbruch) {
            l.makrofehler = 1;
            break;
        }
        if (!t)
            continue;
        // Values pushed and commands done in place, one after the other:
        // they change nothing of what the loop looks at but the program
        // counter, which moves on by one or back to a loop's start.
        {
            Makrotoken *const listenende = std::to_address(l.programm.end());
            for (;;) {
                if (t->befehl < 0) {
                    if (!tokenablegen(*t))
                        goto naechster; // reported: the loop stops on it
                    l.programmzaehler = ++pc;
                    ++t;
                } else {
                    if (!befehlanort(*t, pc, tabelle))
                        break; // for the handler above
                    if (l.programmzaehler != pc) {
                        pc = l.programmzaehler;
                        l.programmzaehler = ++pc;
                        t = tokenbei(pc);
                        if (!t)
                            goto ende;
                    } else {
                        l.programmzaehler = ++pc;
                        ++t;
                    }
                }
                if (t == listenende || t->ende)
                    goto ende;
                if (++schritte >= naechstepruefung) {
                    l.schritte = schritte;
                    schrittepruefen();
                    t = tokenbei(pc);
                    if (l.abbruch) {
                        l.makrofehler = 1;
                        goto ende;
                    }
                    break;
                }
            }
        }
    }
ende:
    l.schritte = schritte;
}

} // namespace

std::span<const Befehlseintrag> schnellbefehle()
{
    return schnelle;
}

void befehlinterpretieren(int32_t pc)
{
    makrowarten.makrosymbolverschieben = 0;
    Makrotoken *t = tokenbei(pc);
    if (!t)
        return;
    const std::vector<Interpreterbefehl> &tabelle = interpretertabelle();
    if (t->befehl < 0)
        tokenablegen(*t);
    else if (!befehlanort(*t, pc, tabelle))
        befehlausfuehren(*t, pc, tabelle);
}

void interpreter()
{
    TMakrolauf &l = makrolauf;
    const double s = massstabvonplanteil(global.aktiverplanteil);
    const bool fortsetzung = makrowarten.makrowartet == 1;
    if (fortsetzung)
        fortsetzungvorbereiten(s);
    else
        frischerstart(s);
    if (l.debugmodus == 1 && l.makrodatei.isEmpty())
        bilanzpruefen();
    // A cursor input as the last command: the resume finds the end token
    // and ends the run without pushing it.
    const bool amende = fortsetzung && (l.programmzaehler < 0 || size_t(l.programmzaehler) >= l.programm.size() ||
                                        l.programm[size_t(l.programmzaehler)].ende);
    praefixinzahltext = Makrowert::zahltextkannenthalten(praefix());
    if (!l.programm.empty() && !amende)
        hauptschleife();
    const bool wartet = makrowarten.makrowartet == 1 && l.makrofehler == 0;
    if (!wartet)
        laufende();
    global.zweitfarbe = l.gespeichertezweitfarbe;
    meldewege().stillisten->farbfelderzeigen();
}

void makrolaufstarten(const QString &quelltext)
{
    TMakrolauf &l = makrolauf;
    auswahlaufheben();
    l.zufall.seed(uint32_t(QDateTime::currentMSecsSinceEpoch()));
    // The run is on until it ends or waits, however it leaves; what it
    // selects is not coloured meanwhile.
    const Leihgabe laeuft(global.makrolaeuft, uint8_t(1));
    const Leihgabe auswahlfarbe(global.markierungsfarbe, int8_t(3));
    if (makrowarten.makrowartet == 1) {
        try {
            interpreter();
        } catch (...) {
        }
    } else {
        // A stop asked for while the run's panel shows counts for this run.
        l.abbruch = 0;
        meldewege().makro->makrolaufanzeigen(l.werkzeugmakro == 1);
        meldewege().fortschritt->pause(5);
        l.makrofehler = 0;
        l.fehlernummer = 0;
        l.fehlermeldung.clear();
        l.fehlertoken = -1;
        l.fehlerzeile = 0;
        makrowarten.makrowartet = 0;
        makrowarten.makroliniesuchen = makrowarten.makrobogensuchen = makrowarten.makrosymbolsuchen = 0;
        makrozeichnung.makrogruppeoffen = 0;
        makrozeichnung.makrogruppebegonnen = 0;
        makrozeichnung.markertyp = int8_t(std::clamp<int>(global.markerbildindex - 31, 0, 14));
        makrozeichnung.markergroesse = int8_t(std::clamp<int>(werkzeugoptionen.markergroesse, -2, 2));
        // The editor moves out of sight while its own source runs (not in
        // the debug mode, where it shows the run).
        if (l.debugmodus == 0 && l.makrodatei.isEmpty()) {
            meldewege().makro->editorbeiseite();
            meldewege().fortschritt->pause(1);
        }
        const int64_t beginn = laufzeitms();
        try {
            aktuellerbefehlmerken();
            l.markenpositionen.clear();
            l.Subprocs.clear();
            Makroladung ladung = Makroladung::geladen;
            if (l.makrodatei.isEmpty())
                quelltextuebersetzen(quelltext);
            else
                ladung = makrodateiladen(l.makrodatei);
            if (ladung != Makroladung::geladen) {
                l.programm.clear();
                psfehler(ladung == Makroladung::fehlt ? 6 : 24, l.makrodatei);
            }
            // The time the compile took, then the whole run's.
            l.laufzeit = double(laufzeitms() - beginn) / 1000.0;
            meldewege().makro->makrozaehlerzeigen();
            interpreter();
            l.laufzeit = double(laufzeitms() - beginn) / 1000.0;
            meldewege().makro->makrozaehlerzeigen();
            meldewege().zeichnung->figurzeichnen();
        } catch (...) {
            psfehler(98, aktuellerbefehltext());
            meldewege().makro->makrolaufbeenden();
            if (l.makrodatei.isEmpty())
                meldewege().makro->editorzurueck();
        }
        l.laufzeit = double(laufzeitms() - beginn) / 1000.0;
    }
}

bool makroaktiv()
{
    return global.makrolaeuft == 1 || makrowarten.makrowartet == 1;
}

namespace {

bool laufpruefen()
{
    if (!makroaktiv())
        return true;
    meldungzeigen(QStringLiteral("Es läuft bereits ein Makro. Bitte warten Sie, bis es beendet ist, oder brechen "
                                 "Sie es ab."),
                  Meldungsart::Warnung, KnopfOk);
    return false;
}

} // namespace

bool zeichnungswechselerlaubt()
{
    if (!makroaktiv())
        return true;
    meldungzeigen(QStringLiteral("Ein Makro läuft oder wartet auf einen Klick in die Zeichnung. Die Zeichnung kann "
                                 "erst gewechselt werden, wenn das Makro beendet oder abgebrochen ist."),
                  Meldungsart::Warnung, KnopfOk);
    return false;
}

bool makroausfuehren(const QString &quelltext)
{
    if (!laufpruefen())
        return false;
    makrolauf.werkzeugmakro = 0;
    makrolauf.makrodatei.clear();
    makrolaufstarten(quelltext);
    return true;
}

bool makrodateiausfuehren(const QString &datei, bool werkzeugmakro)
{
    if (!laufpruefen())
        return false;
    TMakrolauf &l = makrolauf;
    l.werkzeugmakro = werkzeugmakro ? 1 : 0;
    l.makrodatei = datei;
    if (makroverzeichnis.makropfadgemerkt == 0) {
        makroverzeichnis.makropfadwiederherstellen = makroverzeichnis.makropfad;
        makroverzeichnis.makropfadgemerkt = 1;
    }
    const QString ordner = QFileInfo(datei).absolutePath();
    makroverzeichnis.makropfad = ordner.endsWith(QLatin1Char('/')) ? ordner : ordner + QLatin1Char('/');
    makrolaufstarten(QString());
    return true;
}

void makrofortsetzen()
{
    if (makrowarten.makrowartet != 1 || global.makrolaeuft == 1)
        return;
    makrolaufstarten(QString());
}

void makroabbrechen()
{
    TMakrolauf &l = makrolauf;
    if (global.makrolaeuft == 1) {
        l.abbruch = 1;
        return;
    }
    if (makrowarten.makrowartet != 1)
        return;
    TMakrowarten &w = makrowarten;
    w.makrowartet = 0;
    w.makroliniesuchen = w.makrobogensuchen = w.makrosymbolsuchen = 0;
    w.makrosymbolverschieben = 0;
    global.funktion = w.makrowerkzeug;
    laufende();
    global.zweitfarbe = l.gespeichertezweitfarbe;
    meldewege().stillisten->farbfelderzeigen();
    meldewege().werkzeugstart->startparameter();
}
