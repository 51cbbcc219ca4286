// Placeholder until the units land; removed with them.
#include "files/kommentarautoren.h"
#include "files/projektdaten.h"
#include "macro/makrovariablen.h"

// Defines three global objects and gives the functions behind them empty bodies: calls that store
// or clear change nothing, and functions with a result return an empty string.
TProjektdaten projektdaten;
TKommentarautoren kommentarautoren;
TMakrovariablen makrovariablen;

void TProjektdaten::init() {}
void TProjektdaten::clear() {}
QString TProjektdaten::zelle(int, int) const { return {}; }
void TProjektdaten::wertsetzen(int, const QString &) {}
QString projektdatenwert(int, uint8_t, uint8_t, double, double) { return {}; }
QString heutigesdatum() { return {}; }
