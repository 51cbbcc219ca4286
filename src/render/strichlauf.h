// The dash walk shared by the arc and curve painters: each step of the walk
// goes to the next point with the pen down or up, and the pen changes when the
// current dash or gap of the line style's dash table is used up.
#pragma once

#include <cmath>

#include "kernel/speicher/global.h"
#include "platform/leinwand.h"
#include "platform/runden.h"
#include "render/bildaufbau.h"
#include "styles/linienstile.h"

struct Strichlauf
{
    int e = 0;          // dash table slot
    int elemente = 0;   // its element count
    double breite = 1;  // pen width w
    double massstab = 0;
    bool stiftunten = true;
    int k = 1;
    double s = 0;

    Strichlauf() = default;
    // Lengths in millimetres need the render scale; before the first render
    // the window's zoom stands in for it, and without either the pattern
    // draws solid.
    Strichlauf(int slot, double stiftbreite)
        : e(slot), elemente(strichsegmente(slot)), breite(stiftbreite),
          massstab(bildaufbau.bildmassstab != 0 ? bildaufbau.bildmassstab : global.zoomfaktor)
    {
    }

    void punkt(Leinwand &leinwand, double abstand, double x, double y)
    {
        s += abstand;
        if (stiftunten)
            leinwand.liniezu(pixelrunden(x), pixelrunden(y));
        else
            leinwand.bewegezu(pixelrunden(x), pixelrunden(y));
        const double laenge = linienstile.strichlaengen[e][k];
        const double l = e < 10 ? breite * laenge : (massstab != 0 ? laenge / massstab : HUGE_VAL);
        if (s > l) {
            ++k;
            s = 0;
            stiftunten = !stiftunten;
            if (k > elemente) {
                k = 1;
                stiftunten = true;
            }
        }
    }
};
