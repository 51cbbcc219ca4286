// Fuzz target of the expression evaluation of number fields: the input is
// evaluated as typed text (with either decimal separator); a value must be
// finite, and the text the field receives must read back as a number.
#include <cmath>

#include "fuzzhilfe.h"
#include "platform/ausdruck.h"
#include "platform/zahlen.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *daten, size_t groesse)
{
    if (groesse == 0)
        return 0;
    dezimaltrennersetzen((daten[0] & 1) ? QLatin1Char('.') : QLatin1Char(','));
    const QString text = QString::fromLatin1(reinterpret_cast<const char *>(daten) + 1, qsizetype(groesse - 1));
    double wert = 0.0;
    if (ausdruckberechnen(text, wert) && !std::isfinite(wert))
        fuzzhilfe::fehler("Ausdruck ergibt keine endliche Zahl");
    QString feld = text;
    eingabeberechnen(feld);
    double gelesen = 0.0;
    if (!textzuzahlversuchen(feld, gelesen))
        fuzzhilfe::fehler("ausgewerteter Text liest sich nicht als Zahl");
    return 0;
}
