// Fuzz target of the CGM reader: the input is a binary CGM file, imported as cadeingabe.h says.
#include "cadeingabe.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *daten, size_t groesse)
{
    return cadeingabepruefen(QStringLiteral("eingabe.cgm"), daten, groesse);
}
