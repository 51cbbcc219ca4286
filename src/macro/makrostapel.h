// The operand conventions every command shares: the count check before the
// stack is touched (error 1, stack unchanged), reading the operands from the
// top down, the push that refuses to grow the stack beyond its capacity, and
// the replacement of n operands by one result.
#pragma once

#include <QString>

#include "macro/makrofehler.h"
#include "macro/makrolauf.h"

// Whether the stack holds at least n operands; reports error 1 with the word
// when it does not.
inline bool operandenpruefen(int32_t n, const QString &wort)
{
    if (makrolauf.stapelhoehe() >= n)
        return true;
    psfehler(1, wort);
    return false;
}

// The operand k places below the top (0 the top itself); the stack must hold it.
inline QString &operand(int32_t k = 0)
{
    return makrolauf.stapel[makrolauf.stapel.size() - 1 - size_t(k)];
}

// Removes n operands (the caller checked that they are there).
inline void operandenentfernen(int32_t n)
{
    makrolauf.stapel.resize(makrolauf.stapel.size() - size_t(n));
}

// Takes the top operand off the stack.
inline QString operandnehmen()
{
    QString wert = std::move(makrolauf.stapel.back());
    makrolauf.stapel.pop_back();
    return wert;
}

// Pushes a value; a full stack is error 39 with the word instead.
inline bool ablegen(const QString &wert, const QString &wort)
{
    if (makrolauf.stapelhoehe() >= stapelmaximum) {
        psfehler(makrofehlernummer::stapelvoll, wort);
        return false;
    }
    makrolauf.stapel.push_back(wert);
    return true;
}

// Replaces the top n operands by one result (n >= 1, the operands present).
inline void ergebnissetzen(int32_t n, const QString &wert)
{
    operandenentfernen(n - 1);
    operand() = wert;
}
