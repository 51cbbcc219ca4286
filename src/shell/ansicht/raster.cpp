#include "shell/ansicht/raster.h"

#include <cmath>

#include "files/zeichenhilfeneinstellungen.h"
#include "geometrie/winkel.h"
#include "kernel/speicher/global.h"
#include "kernel/speicher/objektspeicher.h"
#include "platform/leinwandbild.h"
#include "platform/runden.h"
#include "shell/ansicht/zeichenflaeche.h"
#include "shell/ansicht/zeichnungsansicht.h"
#include "shell/ansicht/flaechenzustand.h"

namespace {

// The grid line of the family anfang + k * abstand that lies nearest below
// grenze (strictly): where a walk from anfang first falls below grenze, found
// without walking, so that a far grid origin costs nothing.
double unterhalb(double anfang, double abstand, double grenze)
{
    return anfang + (std::ceil((grenze - anfang) / abstand) - 1.0) * abstand;
}

void geraderaster(Leinwand &leinwand, int32_t breite, int32_t hoehe, double ox, double oy, double dx, double dy)
{
    // Rows and columns start on the grid just left of and above the surface;
    // points on its left or top edge are left out.
    const double y0 = unterhalb(oy, dy, 0.0);
    const double x0 = unterhalb(ox, dx, 0.0);
    for (int64_t j = 1;; ++j) {
        const double y = y0 + double(j) * dy;
        if (y > 0.0 && y < hoehe)
            for (int64_t i = 1;; ++i) {
                const double x = x0 + double(i) * dx;
                if (x > 0.0 && x < breite)
                    leinwand.pixelsetzen(pixelrunden(x), pixelrunden(y), 0x000000);
                if (x + dx > breite)
                    break;
            }
        if (y + dy > hoehe)
            break;
    }
}

void gedrehterraster(Leinwand &leinwand, int32_t breite, int32_t hoehe, double ox, double oy, double dx, double dy,
                     double winkel)
{
    const double s = sinusberechnen(float(winkel));
    const double c = kosinusberechnen(float(winkel));
    // The grid is walked over three times the surface in each direction, so
    // that its turned image covers the surface.
    const double y0 = unterhalb(oy, dy, -hoehe);
    const double x0 = unterhalb(ox, dx, -breite);
    for (int64_t j = 1;; ++j) {
        const double y = y0 + double(j) * dy;
        const double v = y - oy;
        for (int64_t i = 1;; ++i) {
            const double x = x0 + double(i) * dx;
            const double u = x - ox;
            const int32_t px = pixelrunden(ox + u * c + v * s);
            const int32_t py = pixelrunden(oy - u * s + v * c);
            leinwand.pixelsetzen(px, py, 0x000000);
            if (x > 2.0 * breite || px > breite)
                break;
        }
        if (y > 2.0 * hoehe)
            break;
    }
}

} // namespace

void rasterpunktezeichnen(Leinwand &leinwand, int32_t breite, int32_t hoehe)
{
    const double z = global.zoomfaktor;
    if (!(z > 0.0) || !std::isfinite(z) || breite <= 0 || hoehe <= 0)
        return;
    const double dx = zeichenhilfeneinstellungen.rasterabstandx / z;
    const double dy = zeichenhilfeneinstellungen.rasterabstandy / z;
    if (!(dx > 5.0) || !(dy > 5.0) || !std::isfinite(dx) || !std::isfinite(dy))
        return;
    // The angle brought into -90..90; the stored angle keeps its value.
    double winkel = global.rasterwinkel;
    if (!std::isfinite(winkel))
        return;
    if (winkel > 90.0 || winkel < -90.0) {
        // Whole quarter turns taken off: 180 becomes 90, -135 becomes -45.
        const double rest = std::fmod(winkel, 90.0);
        winkel = rest != 0.0 ? rest : (winkel > 0.0 ? 90.0 : -90.0);
    }
    const double ox = (global.rasterursprungx - speicher.ursprungx) / z;
    const double oy = (global.rasterursprungy - speicher.ursprungy) / z;
    if (!std::isfinite(ox) || !std::isfinite(oy))
        return;
    if (winkel == 0.0)
        geraderaster(leinwand, breite, hoehe, ox, oy, dx, dy);
    else
        gedrehterraster(leinwand, breite, hoehe, ox, oy, dx, dy, winkel);
}

void rasterpunktezeichnen()
{
    if (!Zeichnungsansicht || !Zeichnungsansicht->Zeichenflaeche)
        return;
    TZeichnungsansicht &ansicht = *Zeichnungsansicht;
    const int32_t breite = ansicht.Zeichenflaeche->width();
    const int32_t hoehe = ansicht.Zeichenflaeche->height();
    if (flaeche.schnellerrefresh == 1) {
        if (ansicht.hintergrundbild.width() < breite || ansicht.hintergrundbild.height() < hoehe)
            return; // no back buffer of the surface's size yet: nothing to paint on
        Leinwandbild puffer(&ansicht.hintergrundbild);
        rasterpunktezeichnen(puffer, breite, hoehe);
    } else {
        rasterpunktezeichnen(ansicht.Zeichenflaeche->leinwand(), breite, hoehe);
        ansicht.Zeichenflaeche->anzeigen();
    }
}

void TZeichnungsansicht::rasterzeichnen()
{
    rasterpunktezeichnen();
}
