// The run state of the macro language, kept apart from any window: the token
// list the compiler made, the program counter, the operand stack, the
// variables, the loop, call and label stacks, the run's flags and the last
// error. The macro editor shows views of it (its token list, stack and
// variable grids); the interpreter and the commands work on it.
#pragma once

#include <QHash>
#include <QString>
#include <QStringList>
#include <cstdint>
#include <random>
#include <vector>

#include "macro/makrowerte.h"

// One token of the program: a word as written in the source (letter case
// kept), a string literal ("$@§" + its text) or an end token.
struct Makrotoken
{
    QString text;
    // The keyword the token names (index into the command table), -1 for a
    // value that is pushed.
    int16_t befehl = -1;
    // The token ends the run when reached in sequence: "#" alone or a label
    // ("name#"), whose only "#" is its last character.
    bool ende = false;
    // A value that names an array element ("a[i]"): the index is looked up
    // when it is pushed.
    bool feld = false;
    // The letters A-Z in lower case: the key of a variable of that name.
    QString klein;
    // Line of the source (1-based; for a compiled macro its line in the
    // file), 0 for tokens the compiler adds.
    int32_t zeile = 0;

    // What the interpreter learns about the token as it runs, so that it is
    // worked out once: the value the token pushes when no variable replaces
    // it (made at its first push), the row of the variable it names as
    // found in the variable index of the given state (variablenindexstand),
    // and for DEF the name it defined last (the text as pushed, whose
    // characters identify it) with that name's row.
    Makrowert wert;
    bool wertbereit = false;
    uint64_t variablenstand = 0;
    int32_t variablenzeile = -1;
    QString defname;
    uint64_t defstand = 0;
    int32_t defzeile = -1;
};

// An open counted loop: the index of its "{", the passes asked and done.
struct Makroschleife
{
    int32_t anfang = 0;
    uint32_t anzahl = 0;
    uint32_t zaehler = 0;
};

// Capacities of the run's tables. Beyond them a run stops with a numbered
// error instead of writing past the end.
constexpr int32_t stapelmaximum = 131072;        // operands (a point list of 32768 pairs fits)
constexpr int32_t schleifenmaximum = 2000;       // open loops
constexpr int32_t ruecksprungmaximum = 2000;     // open subroutine calls
constexpr int32_t unterprogrammnamenmaximum = 3000;
constexpr int32_t variablenmaximum = 1000000;

// Predefined variables: their rows.
namespace makrozeile {
constexpr int workb = 0, workh = 1, pi = 2, e = 3, cursorx = 4, cursory = 5, mousebutton = 6;
constexpr int paperleft = 7, paperright = 8, papertop = 9, paperbottom = 10, massstab = 11;
constexpr int einheit = 12, umrfaktor = 13, linex1 = 14, liney1 = 15, linex2 = 16, liney2 = 17;
constexpr int linewidth = 18, linestyle = 19, linered = 20, linegreen = 21, lineblue = 22;
constexpr int arcxm = 23, arcym = 24, arcrx = 25, arcry = 26, arcw1 = 27, arcw2 = 28, arcw3 = 29;
constexpr int arcwidth = 30, arcstyle = 31, acred = 32, arcgreen = 33, arcblue = 34;
constexpr int progpath = 35, plred = 36, plgreen = 37, plblue = 38, prred = 39, prgreen = 40;
constexpr int prblue = 41, fkey = 42, subroutine = 43;
constexpr int anzahl = 44;
} // namespace makrozeile

struct TMakrolauf
{
    // --- The program ---
    std::vector<Makrotoken> programm;  // Programm: one token per item
    int32_t programmlaenge = 0;        // tokens the compiler added or the file held
    int32_t programmzaehler = 0;       // index of the current token
    QString makrodatei;                // the compiled macro file that runs; empty: the editor's source
    // The macro folder is makroverzeichnis.makropfad (files/pfadeinstellungen.h).

    // --- Operand stack: row 0 the bottom, the last row the top ---
    std::vector<Makrowert> stapel;

    // --- Variables: rows of name (letters A-Z in lower case) and value ---
    // Rows are only added (variableanhaengen) or all removed
    // (variablenleeren), so that a row once found stays the name's until
    // the index changes.
    std::vector<QString> variablennamen;
    std::vector<Makrowert> variablenwerte;
    // The row each name is found at.
    QHash<QString, int32_t> variablenindex;
    int32_t fkeyzeile = makrozeile::fkey;

    // --- Loops, subroutines, labels ---
    std::vector<Makroschleife> schleifenstapel;  // innermost last
    std::vector<int32_t> ruecksprungstapel;      // program counters saved by CALL
    // Names of the active subroutines, innermost last (element 1 of the
    // named table).
    std::vector<QString> unterprogrammnamen;
    // Labels CALL has found (lower-case label token -> token index), and the
    // list the editor shows them in.
    QHash<QString, int32_t> markenpositionen;
    QStringList Subprocs;

    // --- Flags of the run ---
    uint8_t makrofehler = 0;         // an error was reported: the run ends after the token
    uint8_t makroundoangelegt = 0;   // the run has opened its undo step
    uint8_t werkzeugmakro = 0;       // a built-in tool macro runs (no run panel)
    uint8_t debugmodus = 0;          // the editor's "Debugmodus": balance check, editor stays
    uint8_t abbruch = 0;             // the user stopped the run (stop button, Esc, window closed)
    // The last command the executor carried out (index into the command
    // table, -1 none); letzterbefehlwort() gives its upper-cased word.
    int16_t letzterbefehl = -1;
    int32_t aktuellerbefehl = -1;    // index of the keyword token being executed
    QString aktuellerbefehlgemerkt;  // its text, kept when the token list is replaced
    QString fehleroperand1, fehleroperand2; // the operands error 97 shows
    QString textdateiname;           // the file of the last FILEOPEN
    // The run stops (without a message) after this many tokens; 0: no limit.
    int64_t schrittgrenze = 0;
    int64_t schritte = 0;            // tokens executed since the fresh start
    std::mt19937 zufall;             // RND, seeded at each run start
    uint32_t gespeichertezweitfarbe = 0; // the second colour before the run
    uint8_t makrostueckliste = 0;    // a parts list was built in this run
    std::vector<QStringList> stueckliste; // its table: row 0 the captions, then the entries
    double laufzeit = 0.0;           // seconds the last run took
    // The editor's balance counts: IF, ENDIF, /var, DEF, "{", "}".
    int32_t bilanz[6] = {};

    // --- The last error, for the editor ---
    uint8_t fehlernummer = 0;
    QString fehlermeldung;
    int32_t fehlertoken = -1;        // the token the error selects (-1 none)
    int32_t fehlerzeile = 0;         // its line, 0 unknown

    void zuruecksetzen() { *this = TMakrolauf{}; }

    int32_t stapelhoehe() const { return int32_t(stapel.size()); }
    int32_t variablenanzahl() const { return int32_t(variablennamen.size()); }
    int32_t schleifentiefe() const { return int32_t(schleifenstapel.size()); }
    int32_t ruecksprungtiefe() const { return int32_t(ruecksprungstapel.size()); }
};
extern TMakrolauf makrolauf;

// The row of a variable (name given in lower case), -1 when none exists.
int32_t variablesuchen(const QString &klein);
// Sets the value of the variable (creates it, name in lower case, when it
// does not exist). False when the table is full.
bool variablesetzen(const QString &klein, const Makrowert &wert);
bool variablesetzen(const QString &klein, const QString &wert);
// Appends a row (the name, in lower case, is found at it from now on);
// false when the table is full.
bool variableanhaengen(const QString &klein, const Makrowert &wert);
// Removes every variable.
void variablenleeren();
// A number that changes whenever the variable index changes (a row added,
// the variables removed), never twice the same: a row found for a name
// stays valid while it is unchanged.
namespace makrolaufintern {
extern uint64_t indexstand;
}
inline uint64_t variablenindexstand()
{
    return makrolaufintern::indexstand;
}
// The value of a predefined variable's row.
void vordefiniertsetzen(int zeile, const QString &wert);
void vordefiniertsetzen(int zeile, const Makrowert &wert);
// The text of the keyword token being executed, as written (empty when
// there was none), and keeping it before the token list is replaced.
QString aktuellerbefehltext();
void aktuellerbefehlmerken();
