// Fuzz target of the plot-file reader: the input is an HP-GL or PCL file, imported as cadeingabe.h says.
#include "cadeingabe.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *daten, size_t groesse)
{
    return cadeingabepruefen(QStringLiteral("eingabe.hpgl"), daten, groesse);
}
