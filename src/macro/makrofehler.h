// The run-time errors of a macro: one routine builds the German message of a
// numbered error, shows it in an error box (whose caption names the line of
// the failing token), records it for the editor and flags the run as failed,
// so that the interpreter stops after the current token.
#pragma once

#include <QString>
#include <cstdint>

// Numbers beyond the classic table, for limits the run guards.
namespace makrofehlernummer {
constexpr uint8_t stapelvoll = 39;       // the operand stack is full
constexpr uint8_t verschachtelung = 40;  // loops nested deeper than their table
constexpr uint8_t variablenvoll = 41;    // the variable table is full
constexpr uint8_t blaettervoll = 42;     // NEWPAGE with every sheet in use
constexpr uint8_t elementevoll = 43;     // a dialog element beyond its kind's table
} // namespace makrofehlernummer

// The message of an error as the editor shows it (text = the word or name
// the error carries); the subroutine suffix is not part of it.
QString makrofehlertext(uint8_t nummer, const QString &text);

// Reports an error (psfehler). While a compiled macro file runs, error 99
// is ignored and the other errors show the short form "Es ist ein Fehler
// aufgetreten. Fehlercode: " + number (error 6 keeps its own text).
void psfehler(uint8_t nummer, const QString &text);
