#include "styles/freihandoptionen.h"

#include "platform/zustandsanmeldung.h"

TFreihandoptionen freihandoptionen;
static const Zustandsanmeldung freihandoptionenanmeldung(freihandoptionen);

bool ueberstandartpruefen()
{
    return freihandoptionen.relativ != 0;
}

double ueberstandlesen()
{
    return ueberstandartpruefen() ? freihandoptionen.ueberstandrelativ : freihandoptionen.ueberstandabsolut;
}

double absolutueberstandlesen()
{
    return freihandoptionen.ueberstandabsolut;
}

double relativueberstandlesen()
{
    return freihandoptionen.ueberstandrelativ;
}

double auslenkungenlesen()
{
    return freihandoptionen.auslenkungen;
}

double auslenkungsfaktorlesen()
{
    return freihandoptionen.auslenkungsfaktor;
}
