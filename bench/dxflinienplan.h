// The plan the DXF export benchmarks export: lines in ten colours on one
// layer with an umlaut in its name, on an A3 sheet at the origin.
#pragma once

#include "linienzeichnung.h"

#include <QString>

#include "kernel/speicher/global.h"

inline void dxflinienplan(int32_t anzahl)
{
    linienzeichnunganlegen(anzahl, [](int32_t k, tliniendaten &linie) {
        linie.x1 = k % 400;
        linie.y1 = (k / 400) % 280;
        linie.x2 = linie.x1 + 0.5;
        linie.y2 = linie.y1 + 0.25;
        linie.farbe = uint32_t(k % 10) * 0x151515;
        linie.stift = 1;
    });
    global.planteilnamen[1] = QString::fromUtf8("Grundriß");
    global.blattx = 0;
    global.blatty = 0;
    global.blattbreite = 420;
    global.blatthoehe = 297;
    global.massstab = 100;
    global.stiftbreiten[1] = 0.25;
}
