// The operand conventions every command shares: the count check before the
// stack is touched (error 1, stack unchanged), reading the operands from the
// top down, the push that refuses to grow the stack beyond its capacity, and
// the replacement of n operands by one result.
#pragma once

#include <QString>
#include <cstdint>
#include <memory>

#include "macro/makrofehler.h"
#include "macro/makrolauf.h"
#include "macro/makrowerte.h"

// The stack's top end (one past the top operand). The counts below compare
// ends instead of dividing by the size of a value.
inline Makrowert *stapelende()
{
    return std::to_address(makrolauf.stapel.end());
}

// Whether the stack holds at least n operands (n >= 0).
inline bool stapelhaelt(int32_t n)
{
    const auto bytes = reinterpret_cast<uintptr_t>(stapelende()) - reinterpret_cast<uintptr_t>(makrolauf.stapel.data());
    return bytes >= uintptr_t(n) * sizeof(Makrowert);
}

// Whether the stack holds at least n operands; reports error 1 with the word
// when it does not.
inline bool operandenpruefen(int32_t n, const QString &wort)
{
    if (stapelhaelt(n))
        return true;
    psfehler(1, wort);
    return false;
}

// The operand k places below the top (0 the top itself); the stack must hold it.
inline Makrowert &operand(int32_t k = 0)
{
    return stapelende()[-1 - k];
}

// Removes n operands (the caller checked that they are there).
inline void operandenentfernen(int32_t n)
{
    std::vector<Makrowert> &s = makrolauf.stapel;
    s.erase(s.end() - n, s.end());
}

// Takes the top operand off the stack, as a value or as its text.
inline Makrowert wertnehmen()
{
    Makrowert wert = std::move(makrolauf.stapel.back());
    makrolauf.stapel.pop_back();
    return wert;
}
inline QString operandnehmen()
{
    return wertnehmen().text();
}

// Pushes a value; a full stack is error 39 with the word instead.
inline bool ablegen(Makrowert wert, const QString &wort)
{
    if (stapelhaelt(stapelmaximum)) {
        psfehler(makrofehlernummer::stapelvoll, wort);
        return false;
    }
    makrolauf.stapel.push_back(std::move(wert));
    return true;
}
inline bool ablegen(const QString &wert, const QString &wort)
{
    return ablegen(Makrowert(wert), wort);
}

// POP and EXCH where they cannot fail: the top operand taken off, the top
// two exchanged (the top no "\VAR", which reads a variable instead). False
// (nothing changed) otherwise. The interpreter runs them in place with
// them too.
inline bool obenentfernen()
{
    if (!stapelhaelt(1))
        return false;
    makrolauf.stapel.pop_back();
    return true;
}
inline bool obenvertauschen()
{
    if (!stapelhaelt(2) || operand().grossgleich(QLatin1String("\\VAR")))
        return false;
    swap(operand(), operand(1));
    return true;
}

// Replaces the top n operands by one result (n >= 1, the operands present).
inline void ergebnissetzen(int32_t n, Makrowert wert)
{
    operandenentfernen(n - 1);
    operand() = std::move(wert);
}
inline void ergebnissetzen(int32_t n, const QString &wert)
{
    ergebnissetzen(n, Makrowert(wert));
}
