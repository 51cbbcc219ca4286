#include "gemeinsam/grundriss.h"

#include "gemeinsam/zeichnungsbau.h"
#include "kernel/speicher/global.h"
#include "kernel/speicher/objektspeicher.h"

namespace {

// Origin of the plan: walls from (gx, gy) to (gx + 120, gy + 90), drawing units.
constexpr double gx = 4940.0, gy = 4955.0;
constexpr double wand = 3.0; // outer wall thickness

void rechteck(double x1, double y1, double x2, double y2)
{
    Zeichnungsbau::linie({x1, y1}, {x2, y1});
    Zeichnungsbau::linie({x2, y1}, {x2, y2});
    Zeichnungsbau::linie({x2, y2}, {x1, y2});
    Zeichnungsbau::linie({x1, y2}, {x1, y1});
}

} // namespace

void grundrissbauen()
{
    global.farbe = 0x000000;
    global.stift = 2;
    // Outer walls.
    rechteck(gx, gy, gx + 120, gy + 90);
    rechteck(gx + wand, gy + wand, gx + 120 - wand, gy + 90 - wand);
    // Inner wall with a door opening from gx + 50 to gx + 60.
    global.stift = 1;
    const double innen = gy + 50;
    Zeichnungsbau::linie({gx + wand, innen}, {gx + 50, innen});
    Zeichnungsbau::linie({gx + wand, innen + 1.5}, {gx + 50, innen + 1.5});
    Zeichnungsbau::linie({gx + 60, innen}, {gx + 120 - wand, innen});
    Zeichnungsbau::linie({gx + 60, innen + 1.5}, {gx + 120 - wand, innen + 1.5});
    // Doors: leaf and swing arc.
    global.farbe = 0x0000C0;
    Zeichnungsbau::linie({gx + 50, innen}, {gx + 50, innen - 10});
    Zeichnungsbau::bogen({gx + 50, innen}, 10, 10, 0.0f, 90.0f);
    Zeichnungsbau::linie({gx + 20, gy + 90}, {gx + 20, gy + 80});
    Zeichnungsbau::bogen({gx + 20, gy + 90}, 10, 10, 0.0f, 90.0f);
    // Windows in the top wall: three lines across the wall.
    global.farbe = 0xC00000;
    for (double x : {gx + 15.0, gx + 75.0}) {
        for (double y : {gy, gy + wand / 2, gy + wand})
            Zeichnungsbau::linie({x, y}, {x + 20, y});
    }
    // A round column and the stair.
    global.farbe = 0x000000;
    Zeichnungsbau::kreis({gx + 90, gy + 70}, 3);
    Zeichnungsbau::polygon({{gx + 95, gy + 10}, {gx + 112, gy + 10}, {gx + 112, gy + 40}, {gx + 95, gy + 40},
                            {gx + 95, gy + 10}});
    for (int stufe = 1; stufe < 10; ++stufe)
        Zeichnungsbau::linie({gx + 95, gy + 10 + stufe * 3.0}, {gx + 112, gy + 10 + stufe * 3.0});
}

QString grundrissdatei()
{
    return QStringLiteral(ZERAVIN_TESTDATEN) + QStringLiteral("/grundriss.ZEZ");
}
