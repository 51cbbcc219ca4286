/*
 * Resets a polygon's three point arrays together; 65535 points give 65536 elements without
 * wrapping.
 */
#include "kernel/speicher/objektdaten.h"

void polygonpunktfelderanlegen(Tpolygondaten &polygon, uint16_t punktzahl)
{
    const std::size_t anzahl = std::size_t(punktzahl) + 1;
    polygon.xwerte.assign(anzahl, 0.0);
    polygon.ywerte.assign(anzahl, 0.0);
    polygon.punktmarken.assign(anzahl, 0);
    polygon.punktzahl = punktzahl;
}
