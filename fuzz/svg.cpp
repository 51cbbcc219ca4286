// Fuzz target of the SVG reader: the input is an SVG file, imported as cadeingabe.h says.
#include "cadeingabe.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *daten, size_t groesse)
{
    return cadeingabepruefen(QStringLiteral("eingabe.svg"), daten, groesse);
}
