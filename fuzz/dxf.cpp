// Fuzz target of the DXF reader: the input is a DXF file, ASCII or binary, imported as cadeingabe.h says.
#include "cadeingabe.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *daten, size_t groesse)
{
    return cadeingabepruefen(QStringLiteral("eingabe.dxf"), daten, groesse);
}
