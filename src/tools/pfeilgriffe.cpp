#include "tools/pfeilgriffe.h"

#include "platform/zustandsanmeldung.h"
#include "tools/gummiband.h"

TPfeilgriffe pfeilgriffe;
static const Zustandsanmeldung pfeilgriffeanmeldung(pfeilgriffe);

void griffpunktezeigen() {}

void griffpunktbewegen(Zpunkt) {}

void griffvorschaufigur(Band &, Zpunkt) {}

bool griffezurueckschreiben()
{
    return false;
}
