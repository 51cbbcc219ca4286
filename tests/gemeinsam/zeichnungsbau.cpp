#include "gemeinsam/zeichnungsbau.h"

#include "kernel/speicher/geometriezugriff.h"
#include "kernel/speicher/objekterzeugung.h"

int32_t Zeichnungsbau::gestempelt(int32_t position)
{
    EXPECT_GT(position, 0);
    erstellschrittsetzen(position, speicher.undoschritt);
    tauschschrittsetzen(position, 0);
    return position;
}

int32_t Zeichnungsbau::linie(Punkt a, Punkt b, uint32_t farbe)
{
    return gestempelt(linieerzeugen(farbe, 0, pixelx(a.x), pixely(a.y), pixelx(b.x), pixely(b.y), 0));
}

int32_t Zeichnungsbau::bogen(Punkt mitte, double rx, double ry, float start, float ende, float dreh, uint32_t farbe)
{
    const double z = global.zoomfaktor;
    return gestempelt(bogenerzeugen(farbe, 0, pixelx(mitte.x), pixely(mitte.y), rx / z, (ry > 0 ? ry : rx) / z,
                                    start, ende, dreh, 0));
}

void Zeichnungsbau::puffern(const std::vector<Punkt> &punkte)
{
    for (std::size_t i = 0; i < punkte.size(); ++i) {
        speicher.punktex[static_cast<long long>(i + 1)] = punkte[i].x;
        speicher.punktey[static_cast<long long>(i + 1)] = punkte[i].y;
    }
    speicher.punktanzahl = static_cast<int32_t>(punkte.size());
}

int32_t Zeichnungsbau::polygon(const std::vector<Punkt> &punkte, uint32_t farbe)
{
    puffern(punkte);
    return gestempelt(polygonerzeugen(farbe, 0));
}

int32_t Zeichnungsbau::spline(const std::vector<Punkt> &punkte, uint8_t art, uint32_t farbe)
{
    puffern(punkte);
    const int32_t p = gestempelt(splineerzeugen(farbe, 0));
    splineartsetzen(p, art);
    return p;
}

int32_t Zeichnungsbau::bezier(Punkt a, Punkt b, Punkt c, Punkt d, uint32_t farbe)
{
    return gestempelt(beziererzeugen(farbe, 0, pixelx(a.x), pixely(a.y), pixelx(b.x), pixely(b.y), pixelx(c.x),
                                     pixely(c.y), pixelx(d.x), pixely(d.y), 0));
}

int32_t Zeichnungsbau::gruppenanfang(const QString &name)
{
    eintrag<tgruppendaten>(8).name = name;
    return letztes();
}

int32_t Zeichnungsbau::gruppenende()
{
    EXPECT_TRUE(eintrageinfuegen(9, 0, false));
    erstellschrittsetzen(speicher.objektanzahl, 1);
    return letztes();
}
