// String functions: whether a text is a number, cutting texts, finding a text
// in another and its length. Texts count in bytes of the Windows-1252 code
// page, positions from 1, as the macro files hold them.
#include <algorithm>

#include "macro/makrobefehle.h"
#include "macro/makrostapel.h"
#include "macro/makrowerte.h"
#include "platform/codepage.h"

namespace {

// The count bytes of s from position start (1-based): a start below 1
// counts as 1, a start beyond the end or a negative count gives the empty
// text, a count beyond the end is cut there.
QString ausschneiden(const QString &s, int64_t start, int64_t anzahl)
{
    const QByteArray bytes = textzucp1252(s);
    if (start < 1)
        start = 1;
    if (anzahl < 0 || start > bytes.size())
        return QString();
    return cp1252zutext(bytes.mid(qsizetype(start - 1), qsizetype(std::min<int64_t>(anzahl, bytes.size()))));
}

void ISTEXT(Befehlsrahmen &r)
{
    if (!operandenpruefen(1, r.wort))
        return;
    bool zahl = true;
    try {
        makrozahl(operand());
    } catch (const std::exception &) {
        zahl = false;
    }
    operand() = zahl ? QStringLiteral("0") : QStringLiteral("-1");
}

// The cutting commands: when a number operand is no integer, the numbers go
// and the text stays as it was. LEFTSTR and RIGHTSTR take n characters from
// the position that anfang(text, n) gives.
template <class Anfang>
void endeausschneiden(Befehlsrahmen &r, Anfang anfang)
{
    if (!operandenpruefen(2, r.wort))
        return;
    int32_t n = 0;
    const bool gut = makroganzzahlversuchen(operand(), n);
    operandenentfernen(1);
    if (gut)
        operand() = ausschneiden(operand(), anfang(operand(), n), n);
}

void LEFTSTR(Befehlsrahmen &r)
{
    endeausschneiden(r, [](const QString &, int32_t) { return int64_t(1); });
}

void MIDSTR(Befehlsrahmen &r)
{
    if (!operandenpruefen(3, r.wort))
        return;
    int32_t start = 0, n = 0;
    const bool gut = makroganzzahlversuchen(operand(1), start) && makroganzzahlversuchen(operand(), n);
    operandenentfernen(2);
    if (gut)
        operand() = ausschneiden(operand(), start, n);
}

void RIGHTSTR(Befehlsrahmen &r)
{
    endeausschneiden(r, [](const QString &text, int32_t n) { return int64_t(textzucp1252(text).size()) - n + 1; });
}

void POS(Befehlsrahmen &r)
{
    if (!operandenpruefen(2, r.wort))
        return;
    const QByteArray t = textzucp1252(operand());
    const QByteArray s = textzucp1252(operand(1));
    ergebnissetzen(2, makroganztext(t.isEmpty() ? 0 : s.indexOf(t) + 1));
}

void LENGTH(Befehlsrahmen &r)
{
    if (operandenpruefen(1, r.wort))
        operand() = makroganztext(textzucp1252(operand()).size());
}

const Befehlseintrag befehle[] = {
    {"ISTEXT", &ISTEXT}, {"LEFTSTR", &LEFTSTR}, {"MIDSTR", &MIDSTR},
    {"RIGHTSTR", &RIGHTSTR}, {"POS", &POS},     {"LENGTH", &LENGTH},
};

} // namespace

std::span<const Befehlseintrag> zeichenkettenbefehle()
{
    return befehle;
}
