/*
 * Holds the single instance of the program-wide state and the routines that reset, complete or
 * evaluate parts of it. They work directly on global; only the sheet frame calculation leaves it
 * unchanged and returns its result.
 */
#include "kernel/speicher/global.h"

#include "platform/zustandsanmeldung.h"

TGlobal global;
// Must stay below global: objects in one source file are constructed in order of definition.
static const Zustandsanmeldung globalanmeldung(global);

void strichmusterruecksetzen()
{
    global.speicherzaehler = 0;
    static constexpr uint8_t muster[6] = {26, 2, 26, 2, 26, 2};
    // The source counts from 0, the target from 1; sections 7 to 12 keep their values.
    for (int i = 1; i <= 6; ++i)
        global.strichmuster[1][i] = muster[i - 1];
}

void zeichnungsvorgabenpruefen()
{
    if (global.massstab == 0.0)
        global.massstab = 100.0;
    if (global.blattbreite == 0)
        global.blattbreite = 297;
    if (global.blatthoehe == 0)
        global.blatthoehe = 210;
    // Unit number, factor and name are replaced together so they agree.
    if (global.einheitenfaktor == 0.0) {
        global.einheit = 3;
        global.einheitenfaktor = 0.001;
        global.einheitenname = QStringLiteral("m");
    }
}

void hauptfensterstartwerte()
{
    global.zoomfaktor = 1.0;
    global.undotiefe = 50;
    // Remembered tools of the dimension, edit and construction groups.
    global.letztefunktion = 301;
    global.letztewerkzeugfunktion = 101;
    global.letztekonstruktionsfunktion = 200;
    global.aktiverplanteil = 0;
    global.aktivefolie = 1;
    global.aktuellesblatt = 1;
    global.blattanzahl = 1;
    global.fuellart = 1;
    global.pfeilanfang = 0;
    global.pfeilende = 0;
    for (int l = 1; l <= planteilmaximum; ++l)
        global.planteileinheit[l] = 0;
    global.teilbild = 0;
    global.auswahlxmin = 0.0;
    global.auswahlymin = 0.0;
    global.auswahlxmax = 0.0;
    global.auswahlymax = 0.0;
    global.gummibandx = -1.0;
    global.gummibandy = -1.0;
    global.neuzeichenbereich = Pixelrechteck{};
}

Blattrahmen blattrahmen()
{
    const double x = global.blattx, y = global.blatty;
    const double w = global.blattbreite, h = global.blatthoehe;
    const bool klein = w < 300 && h < 300;
    const bool quer = w > h;
    // 420 x 297 is landscape but not small, so the margin goes left; 297 x 210 is both, so it goes
    // on top unless heftrand is 1.
    if (quer != klein || global.heftrand == 1)
        return {{x + 20, y + 5, x + w - 5, y + h - 5}, true};
    return {{x + 5, y + 20, x + w - 5, y + h - 5}, false};
}
