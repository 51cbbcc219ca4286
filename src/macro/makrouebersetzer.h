// The compiler of the macro language: each source line is cut into tokens
// (words separated by blanks, string literals in parentheses, comments from
// "%"), and the tokens of all lines, followed by two end tokens "#", form the
// program. A compiled macro file (.MAK) holds that token list, one token per
// line. Any character sequence compiles; the compiler never fails on the
// text itself.
#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>
#include <vector>

#include "macro/makrolauf.h"

// What a piece of a line is, for the editor's colouring.
enum class Makrotokenart : uint8_t {
    wort,      // a word (a keyword when befehl of the token is not -1)
    text,      // a string literal; anfang/laenge cover its parentheses
    kommentar, // from "%" to the line end
};

// One piece of a source line: where it lies in the line (after tabs became
// blanks), and the token it gives ("$@§" + text for a literal, nothing for
// a comment).
struct Makrozeilenstueck
{
    Makrotokenart art = Makrotokenart::wort;
    int32_t anfang = 0;
    int32_t laenge = 0;
    QString token;
};

// The prefix that marks a string literal in the token list.
QString textpraefix();

// Cuts one source line (checkzeile). A line whose first "%" lies before its
// first blank and its first "(", or that is exactly "%", is a comment line.
std::vector<Makrozeilenstueck> zeilezerlegen(const QString &zeile);

// The token of the list as the program holds it: keyword, end and element
// marks derived from its text.
Makrotoken tokenbilden(const QString &text, int32_t zeile);

// When a pass over the source lines shows its progress in the editor's
// status line: at a line more than 100 lines after the one it was last
// shown at, when the percentage (line / (lines - 1), rounded) changed.
class Quelltextfortschritt
{
public:
    explicit Quelltextfortschritt(qsizetype zeilenanzahl) : zeilenanzahl_(zeilenanzahl) {}
    // The percentage to show at line i (0-based), -1 when nothing is shown.
    int zeile(qsizetype i);

private:
    qsizetype zeilenanzahl_;
    qsizetype gezeigtbei_ = 0;
    int gezeigt_ = -1;
};
// The status line's text of the progress: " Compiliere Quelltext: p%" while
// a run or a save compiles, " Prüfe Quelltext: p%" while the source check
// colours.
QString quelltextfortschrittstext(int prozent, bool pruefen);

// Compiles the source (checksource) into a token list of its own: the
// tokens of every line, then two end tokens; 'laenge' receives the number
// of tokens the lines gave. Lines are separated by CR LF, LF or CR. A long
// source shows its progress in the editor's status line, which is emptied
// at the end.
std::vector<Makrotoken> quelltextzerlegen(const QString &quelltext, int32_t &laenge);
// Compiles the source into the program of makrolauf (replaced).
void quelltextuebersetzen(const QString &quelltext);

// Loads a compiled macro file into the program (one token per line,
// Windows-1252, no end tokens added). A file that cannot be read is missing;
// one with control bytes other than tab, CR and LF is no macro, and the
// program is left empty.
enum class Makroladung { geladen, fehlt, keinmakro };
Makroladung makrodateiladen(const QString &pfad);
// The lines of a compiled macro file's bytes.
QStringList makrodateizeilen(const QByteArray &daten);
// Appends tokens (the lines of an included file) to the program; each token
// gets its line in that file.
void tokenanhaengen(const QStringList &zeilen);

// The compiled form of a token list (of the program when none is given) as
// a .MAK file holds it.
QByteArray makrodateibilden(const std::vector<Makrotoken> &programm);
QByteArray makrodateibilden();

// Compiles a macro source file (.PSQ, Windows-1252) into a compiled macro
// file (.MAK), as the batch compilation does; the program held in makrolauf
// is left as it was. A source that cannot be read, that holds control
// characters other than tab and line ends (no text), that is larger than a
// megabyte or that gives no token is refused, as is a target that cannot be
// written: false, with the reason in German in 'fehler'.
bool quelldateiuebersetzen(const QString &quelle, const QString &ziel, QString &fehler);
