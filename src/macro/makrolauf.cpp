#include "macro/makrolauf.h"

#include "platform/zustandsanmeldung.h"

TMakrolauf makrolauf;
static const Zustandsanmeldung makrolaufanmeldung(makrolauf);

int32_t variablesuchen(const QString &klein)
{
    const auto treffer = makrolauf.variablenindex.constFind(klein);
    return treffer == makrolauf.variablenindex.cend() ? -1 : treffer.value();
}

bool variablesetzen(const QString &klein, const QString &wert)
{
    TMakrolauf &l = makrolauf;
    const int32_t zeile = variablesuchen(klein);
    if (zeile >= 0) {
        l.variablennamen[size_t(zeile)] = klein;
        l.variablenwerte[size_t(zeile)] = wert;
        return true;
    }
    if (l.variablenanzahl() >= variablenmaximum)
        return false;
    l.variablenindex.insert(klein, l.variablenanzahl());
    l.variablennamen.push_back(klein);
    l.variablenwerte.push_back(wert);
    return true;
}

void vordefiniertsetzen(int zeile, const QString &wert)
{
    if (zeile >= 0 && zeile < makrolauf.variablenanzahl())
        makrolauf.variablenwerte[size_t(zeile)] = wert;
}
