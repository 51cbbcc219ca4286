/*
 * Holds the one run state and the access to its variable table. Names and values are parallel
 * rows, and a hash leads from the lower-case name to the row. Adding a row or emptying the table
 * advances the index number, so a row kept by a token is looked up again; overwriting a value
 * leaves the number alone, as no row moves.
 */
#include "macro/makrolauf.h"

#include "platform/zustandsanmeldung.h"

TMakrolauf makrolauf;
static const Zustandsanmeldung makrolaufanmeldung(makrolauf);

// Outside the run state, so that a reset of it never brings back a number
// a token has kept.
uint64_t makrolaufintern::indexstand = 1;

using makrolaufintern::indexstand;

int32_t variablesuchen(const QString &klein)
{
    const auto treffer = makrolauf.variablenindex.constFind(klein);
    return treffer == makrolauf.variablenindex.cend() ? -1 : treffer.value();
}

bool variableanhaengen(const QString &klein, const Makrowert &wert)
{
    TMakrolauf &l = makrolauf;
    if (l.variablenanzahl() >= variablenmaximum)
        return false;
    // The count is taken before the name is pushed, as it is then the new row's index: with 44
    // rows the name is entered at 44.
    l.variablenindex.insert(klein, l.variablenanzahl());
    l.variablennamen.push_back(klein);
    l.variablenwerte.push_back(wert);
    ++indexstand;
    return true;
}

void variablenleeren()
{
    TMakrolauf &l = makrolauf;
    l.variablennamen.clear();
    l.variablenwerte.clear();
    l.variablenindex.clear();
    ++indexstand;
}

bool variablesetzen(const QString &klein, const Makrowert &wert)
{
    TMakrolauf &l = makrolauf;
    const int32_t zeile = variablesuchen(klein);
    if (zeile < 0)
        return variableanhaengen(klein, wert);
    l.variablennamen[size_t(zeile)] = klein;
    l.variablenwerte[size_t(zeile)] = wert;
    return true;
}

bool variablesetzen(const QString &klein, const QString &wert)
{
    return variablesetzen(klein, Makrowert(wert));
}

void vordefiniertsetzen(int zeile, const Makrowert &wert)
{
    // A row that does not exist yet is ignored without a report.
    if (zeile >= 0 && zeile < makrolauf.variablenanzahl())
        makrolauf.variablenwerte[size_t(zeile)] = wert;
}

void vordefiniertsetzen(int zeile, const QString &wert)
{
    vordefiniertsetzen(zeile, Makrowert(wert));
}

QString aktuellerbefehltext()
{
    const TMakrolauf &l = makrolauf;
    if (l.aktuellerbefehl < 0 || size_t(l.aktuellerbefehl) >= l.programm.size())
        return l.aktuellerbefehlgemerkt;
    return l.programm[size_t(l.aktuellerbefehl)].text;
}

void aktuellerbefehlmerken()
{
    TMakrolauf &l = makrolauf;
    // The text must be fetched before the index becomes -1, or only the previously kept text would
    // come back.
    l.aktuellerbefehlgemerkt = aktuellerbefehltext();
    l.aktuellerbefehl = -1;
}
