/*
 * Holds the freehand options and hands them out through getters that clamp at each read. The
 * stored values are not corrected, so code that reads the structure directly gets the raw numbers.
 * The general overshoot getter picks the relative or the absolute one by the flag.
 */
#include "styles/freihandoptionen.h"

#include <algorithm>
#include <cmath>

#include "platform/zustandsanmeldung.h"

TFreihandoptionen freihandoptionen;
static const Zustandsanmeldung freihandoptionenanmeldung(freihandoptionen);

namespace {

// The test for finite numbers comes first, as std::clamp passes a NaN through. Infinity also gives
// the start value, not the limit; a divisor of 0 gives 1, one of 45 gives 30.
double imbereich(double wert, Freihandbereich bereich, double vorgabe)
{
    if (!std::isfinite(wert))
        return vorgabe;
    return std::clamp(wert, bereich.minimum, bereich.maximum);
}

} // namespace

bool ueberstandartpruefen()
{
    return freihandoptionen.relativ != 0;
}

double ueberstandlesen()
{
    return ueberstandartpruefen() ? relativueberstandlesen() : absolutueberstandlesen();
}

double absolutueberstandlesen()
{
    return imbereich(freihandoptionen.ueberstandabsolut, ueberstandabsolutbereich,
                     TFreihandoptionen{}.ueberstandabsolut);
}

double relativueberstandlesen()
{
    return imbereich(freihandoptionen.ueberstandrelativ, ueberstandrelativbereich,
                     TFreihandoptionen{}.ueberstandrelativ);
}

double auslenkungenlesen()
{
    return imbereich(freihandoptionen.auslenkungen, auslenkungenbereich, TFreihandoptionen{}.auslenkungen);
}

double auslenkungsfaktorlesen()
{
    return imbereich(freihandoptionen.auslenkungsfaktor, auslenkungsfaktorbereich,
                     TFreihandoptionen{}.auslenkungsfaktor);
}
