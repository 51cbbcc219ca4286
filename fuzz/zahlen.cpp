// Fuzz target of the number conversions: the input is read as text by every
// text-to-number reader (with either decimal separator); its first eight
// bytes, as a float, go through the number-to-text writers, and the text of
// a finite value (below 1e308) must read back as a number close to it.
#include <algorithm>
#include <cmath>
#include <cstring>

#include "fuzzhilfe.h"
#include "platform/zahlen.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *daten, size_t groesse)
{
    if (groesse == 0)
        return 0;
    dezimaltrennersetzen((daten[0] & 1) ? QLatin1Char('.') : QLatin1Char(','));
    const QString text = QString::fromLatin1(reinterpret_cast<const char *>(daten) + 1, qsizetype(groesse - 1));
    double zahl = 0.0;
    int32_t ganz = 0;
    textzuzahlversuchen(text, zahl);
    textzuganzzahlversuchen(text, ganz);
    zahllesen(text, zahl);
    try {
        textzuzahl(text);
    } catch (const Konvertierungsfehler &) {
    }
    try {
        textzuganzzahl(text);
    } catch (const Konvertierungsfehler &) {
    }

    if (groesse < 11)
        return 0;
    double wert = 0.0;
    std::memcpy(&wert, daten + 1, sizeof wert);
    const int nachkommastellen = daten[9] % 20;
    const int stellen = 1 + daten[10] % 18;
    const QString geschrieben = zahlzutext(wert);
    zahlzutextfest(wert, nachkommastellen, stellen);
    // Fifteen digits of a value next to the largest float read back as more
    // than it: those are left out of the check.
    if (std::isfinite(wert) && std::fabs(wert) < 1.0e308) {
        double gelesen = 0.0;
        if (!textzuzahlversuchen(geschrieben, gelesen))
            fuzzhilfe::fehler("geschriebene Zahl liest sich nicht");
        if (std::fabs(gelesen - wert) > std::max(1e-13 * std::fabs(wert), 1e-300))
            fuzzhilfe::fehler("geschriebene Zahl liest sich als eine andere");
    }
    return 0;
}
