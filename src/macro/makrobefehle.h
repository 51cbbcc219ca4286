// The command words of the macro language and the executor that carries one
// out: a table from keyword to handler, looked up by hash. Each command family
// lives in a unit of its own (befehle*.cpp) and contributes its handlers; the
// table checks that every keyword has one.
#pragma once

#include <QString>
#include <QStringList>
#include <cstdint>
#include <span>

#include "macro/makrolauf.h"

// The command words in the order of the editor's command list (227 words),
// then UNDO and VARNIKEDIT, which the list does not show.
const QStringList &befehlsliste();

// The index of a keyword (given in upper case) in befehlsliste(), -1 for a
// word that is no keyword.
int16_t befehlsuchen(const QString &gross);

// What a command handler works with: the word as the executor upper-cased it
// (the keyword of the command table, which is the token upper-cased) and the
// effective scale of the active layer when the command started.
struct Befehlsrahmen
{
    const QString &wort;
    double massstab = 1.0;
};

using Befehlshandler = void (*)(Befehlsrahmen &rahmen);

struct Befehlseintrag
{
    const char *wort;
    Befehlshandler handler;
};

// The handlers of each family.
std::span<const Befehlseintrag> rechenbefehle();      // arithmetic, comparison, logic, string building
std::span<const Befehlseintrag> blattbefehle();       // sheets and UNDO
std::span<const Befehlseintrag> ablaufbefehle();      // subroutines, includes, RUNFILE, conditionals
std::span<const Befehlseintrag> linienbefehle();      // path state and lines
std::span<const Befehlseintrag> bogenbefehle();       // circles, arcs, segments, rings, curves
std::span<const Befehlseintrag> flaechenbefehle();    // point lists, areas, filled boxes, tests
std::span<const Befehlseintrag> dateibefehle();       // text files
std::span<const Befehlseintrag> textbefehle();        // texts, groups, area measure, dimension settings
std::span<const Befehlseintrag> stiftbefehle();       // pens, colours, styles
std::span<const Befehlseintrag> stapelbefehle();      // stack, time, undo steps, layers
std::span<const Befehlseintrag> abfragebefehle();     // messages, queries, cursor input
std::span<const Befehlseintrag> symbolbefehle();      // symbols, masks, parts lists
std::span<const Befehlseintrag> zeichenkettenbefehle(); // string functions
std::span<const Befehlseintrag> malbefehle();         // paint blocks
std::span<const Befehlseintrag> dialogbefehle();      // the run-time dialog and its elements
std::span<const Befehlseintrag> elementbefehle();     // element properties and string grids

// The handler of a keyword index; null only for a word without one, which
// the tests rule out.
Befehlshandler befehlshandler(int16_t befehl);

// Carries out one keyword (ausfuehren): the scale taken, the handler run
// inside a guard that reports any exception as error 13 with the word, and
// letzterbefehl recorded.
void ausfuehren(int16_t befehl);
// The scale a command starts with: the active layer's, or the drawing's.
double befehlsmassstab();
// ausfuehren for a keyword whose handler and word (the keyword of the
// table) the caller has looked up.
void imrahmenausfuehren(int16_t befehl, Befehlshandler handler, const QString &wort);
// The upper-cased word of the last command the executor carried out (empty
// before the first of a run).
const QString &letzterbefehlwort();

// The end of a run closes the text files FILEOPEN opened.
void textdateienschliessen();

// Keyword indexes the interpreter and the flow commands test.
namespace befehlsnummer {
int16_t schleifenanfang();
int16_t schleifenende();
int16_t def();
int16_t wenn();
int16_t sonst();
int16_t endewenn();
} // namespace befehlsnummer
