/*
 * Puts objects into the drawing for tests and turns stored entries back into numbers and text. The
 * builders convert drawing units to window pixels or fill the shared point buffer, call a creator
 * and stamp the position it returns. The readers pick the record type from the entry's kind, and
 * the text form of the drawing is built on them. All of it works on the global program state, so
 * the zoom, the origin and the undo step must be set before a builder is called.
 */
#include "gemeinsam/zeichnungsbau.h"

#include "kernel/speicher/geometriezugriff.h"
#include "kernel/speicher/objekterzeugung.h"

#include <cstdio>

int32_t Zeichnungsbau::gestempelt(int32_t position)
{
    // The expectation only records the failure; the stamping below still runs with the bad
    // position.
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
    // Radii are lengths, so they are divided by the zoom without the origin: 50 units at zoom 2
    // are passed as 25 pixels.
    const double z = global.zoomfaktor;
    return gestempelt(bogenerzeugen(farbe, 0, pixelx(mitte.x), pixely(mitte.y), rx / z, (ry > 0 ? ry : rx) / z,
                                    start, ende, dreh, 0));
}

void Zeichnungsbau::puffern(const std::vector<Punkt> &punkte)
{
    // The buffer counts from 1, so point i of the vector goes to index i + 1.
    for (std::size_t i = 0; i < punkte.size(); ++i) {
        speicher.punktex[static_cast<long long>(i + 1)] = punkte[i].x;
        speicher.punktey[static_cast<long long>(i + 1)] = punkte[i].y;
    }
    // Points of a longer earlier figure stay in the buffer behind this count.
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
    // The points must be in the buffer before the creator runs; the kind is set afterwards on the
    // finished entry.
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
    // A group end takes slot 0 because it has no record, which is why eintrag() cannot be used
    // here.
    EXPECT_TRUE(eintrageinfuegen(9, 0, false));
    erstellschrittsetzen(speicher.objektanzahl, 1);
    return letztes();
}

Strecke Zeichnungsbau::strecke(int32_t position)
{
    Strecke s;
    linienpunktelesen(position, s.a.x, s.a.y, s.b.x, s.b.y);
    return s;
}

std::vector<double> Zeichnungsbau::koordinaten(int32_t p)
{
    // The kind must be checked before the record is read, since it decides the record type. Kinds
    // without a case, such as the group end 9, give an empty list.
    switch (speicher.objekttyp[p]) {
    case 1:
    case 11:
    case 12: {
        const tliniendaten &l = *recordlesen<tliniendaten>(p);
        return {l.x1, l.y1, l.z1, l.x2, l.y2, l.z2};
    }
    case 2: {
        const tbogendaten &b = *recordlesen<tbogendaten>(p);
        return {b.mittex, b.mittey, b.radiusx, b.radiusy, b.startwinkel, b.endwinkel, b.drehwinkel,
                b.schraffurwinkel};
    }
    case 3:
    case 5:
    case 6: {
        const Tpolygondaten &q = *recordlesen<Tpolygondaten>(p);
        std::vector<double> w;
        for (size_t k = 0; k < q.punktzahl; ++k) {
            w.push_back(q.xwerte[k]);
            w.push_back(q.ywerte[k]);
        }
        w.push_back(q.schraffurwinkel);
        return w;
    }
    case 4: {
        const Tbezierdaten &b = *recordlesen<Tbezierdaten>(p);
        return {b.x1, b.y1, b.x2, b.y2, b.x3, b.y3, b.x4, b.y4, b.schraffurwinkel};
    }
    case 7: {
        const tmessdaten &m = *recordlesen<tmessdaten>(p);
        return {m.x1, m.y1, m.x2, m.y2, m.x3, m.y3, m.x4, m.y4, m.textx, m.texty};
    }
    case 16:
    case 39: {
        const tbilddaten &b = *recordlesen<tbilddaten>(p);
        return {b.x1, b.y1, b.x2, b.y2, b.x3, b.y3};
    }
    case 38: {
        const tmetafiledaten &m = *recordlesen<tmetafiledaten>(p);
        return {m.x1, m.y1, m.x2, m.y2, m.x3, m.y3};
    }
    case 17:
    case 18: {
        const Tfliestextdaten &t = *recordlesen<Tfliestextdaten>(p);
        return {t.x, t.y, t.drehwinkel};
    }
    case 8: {
        const tgruppendaten &g = *recordlesen<tgruppendaten>(p);
        return {g.xmin, g.ymin, g.xmax, g.ymax};
    }
    default:
        return {};
    }
}

std::vector<std::string> Zeichnungsbau::zeichnung()
{
    std::vector<std::string> bildliste;
    for (int32_t p = 1; p <= speicher.objektanzahl; ++p) {
        // Entries that are not live are left out, so an undone object disappears from the text.
        if (!eintraglebt(p))
            continue;
        std::string zeile = std::to_string(speicher.objekttyp[p]);
        for (double w : koordinaten(p)) {
            char zahl[40];
            // Six decimals hide rounding noise from an undo and redo; the size limit cuts off a
            // huge number instead of overrunning the buffer.
            std::snprintf(zahl, sizeof zahl, " %.6f", w);
            zeile += zahl;
        }
        // Corners alone would not show an exchanged picture, so a hash of its stream joins the
        // line.
        if (speicher.objekttyp[p] == 16 || speicher.objekttyp[p] == 39)
            zeile += " png" + std::to_string(qHash(recordlesen<tbilddaten>(p)->pngstrom));
        bildliste.push_back(zeile);
    }
    return bildliste;
}
