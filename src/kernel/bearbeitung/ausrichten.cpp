#include "kernel/bearbeitung/ausrichten.h"

#include <cmath>

#include "kernel/auswahl/auswahlauswertung.h"
#include "kernel/bearbeitung/drehen.h"
#include "kernel/konstruktion/geometrie.h"
#include "kernel/speicher/geometriezugriff.h"
#include "kernel/speicher/global.h"
#include "kernel/speicher/meldewege.h"
#include "kernel/speicher/objektspeicher.h"
#include "kernel/speicher/undo.h"

namespace {

bool liniegueltig(int32_t position)
{
    if (position < 1 || position > speicher.objektanzahl || !eintraglebt(position))
        return false;
    const uint8_t typ = objekttyplesen(position);
    return (typ == 1 || typ == 11 || typ == 12) && recordansehen<tliniendaten>(position) != nullptr;
}

double richtung(double x1, double y1, double x2, double y2)
{
    float w = 0.0f;
    richtungswinkelberechnen(x1, y1, x2, y2, w);
    return w;
}

} // namespace

void linieaufliniedrehen(double qx, double qy)
{
    const int32_t a = global.gewaehltesobjekt;
    const int32_t b = global.zweitesobjekt;
    if (a == b || !liniegueltig(a) || !liniegueltig(b) || !std::isfinite(qx) || !std::isfinite(qy))
        return;
    double ax1, ay1, ax2, ay2, bx1, by1, bx2, by2;
    linienpunktelesen(a, ax1, ay1, ax2, ay2);
    linienpunktelesen(b, bx1, by1, bx2, by2);
    Punkt s;
    if (!schnittpunktberechnen({ax1, ay1}, {ax2, ay2}, {bx1, by1}, {bx2, by2}, s))
        return; // parallel lines: nothing to turn
    const double sx = s.x, sy = s.y;

    // Direction of the first line: towards its end farther from S, the second
    // end when both are equally far.
    const bool erstesweiter = std::hypot(ax1 - sx, ay1 - sy) > std::hypot(ax2 - sx, ay2 - sy);
    const double ex = erstesweiter ? ax1 : ax2;
    const double ey = erstesweiter ? ay1 : ay2;
    // Direction wanted: towards the foot of the perpendicular from Q onto the
    // second line. Both measured in drawing coordinates, so a turned user
    // coordinate system does not change the angle.
    Punkt f;
    lotfusspunktberechnen({bx1, by1}, {bx2, by2}, {qx, qy}, f);
    const double fx = f.x, fy = f.y;
    if ((ex == sx && ey == sy) || (fx == sx && fy == sy) || !std::isfinite(fx) || !std::isfinite(fy))
        return; // no direction to turn from or to
    const double alpha = richtung(sx, sy, ex, ey);
    const double beta = richtung(sx, sy, fx, fy);
    const double gamma = beta - alpha;

    undokopieanlegen();
    auswahldrehen(false, sx, sy, gamma);
    if (global.einzelobjektmodus == 1)
        objektgrenzenermitteln();
    else
        auswahlauswerten();
    global.teilbild = 0;
    meldewege().zeichnung->figurzeichnen();
    meldewege().werkzeugstart->pfeilaktiv();
}
