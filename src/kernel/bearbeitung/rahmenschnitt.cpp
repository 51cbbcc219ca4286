#include "kernel/bearbeitung/rahmenschnitt.h"

#include <QString>
#include <algorithm>
#include <cstring>
#include <utility>
#include <vector>

#include "geometrie/punkt.h"
#include "kernel/speicher/attributzugriff.h"
#include "kernel/speicher/raumindex.h"
#include "kernel/bearbeitung/duplizieren.h"
#include "kernel/speicher/geometriezugriff.h"
#include "kernel/speicher/global.h"
#include "kernel/speicher/objekterzeugung.h"
#include "kernel/speicher/objektfarben.h"
#include "kernel/speicher/objektkopien.h"
#include "kernel/speicher/objektspeicher.h"
#include "kernel/auswahl/waehlbarkeit.h"
#include "kernel/konstruktion/zuschneiden.h"
#include "geometrie/winkel.h"
#include "kernel/konstruktion/kurvenpunkte.h"

namespace {

Rechteck rechteck(double xmin, double ymin, double xmax, double ymax)
{
    if (xmin > xmax)
        std::swap(xmin, xmax);
    if (ymin > ymax)
        std::swap(ymin, ymax);
    return {xmin, ymin, xmax, ymax};
}

// What the part of an entry inside a rectangle is: a clipped line (its end
// points), a clipped outline (left in the point buffer), or the whole object.
enum class Stueckart { keins, linie, umriss, ganz };

struct Stueck
{
    Stueckart art = Stueckart::keins;
    double x1 = 0, y1 = 0, x2 = 0, y2 = 0;
    int32_t anzahl = 0;
};

// A curve of n control points flattened at full resolution into the point
// buffer; returns the number of its points without the closing repeat.
int32_t kurveglaetten(int32_t n, uint8_t splineart)
{
    global.kurvennurberechnen = 1;
    kurvenmaler.kurvefein = 1;
    global.kurvenpunktanzahl = 0;
    kurvenpunkteberechnen(n, 3, -1, splineart);
    global.kurvennurberechnen = 0;
    kurvenmaler.kurvefein = 0;
    return std::max(global.kurvenpunktanzahl - 1, 0);
}

// Samples of an arc 5 degrees apart, from its start to its end angle, into
// the point buffer; returns their number.
int32_t bogenabtasten(int32_t position)
{
    double cx = 0, cy = 0, rx = 0, ry = 0;
    float s = 0, e = 0, r = 0;
    bogenlesen(position, cx, cy, rx, ry, s, e, r);
    const double cr = kosinusberechnen(r);
    const double sr = sinusberechnen(r);
    int32_t k = 0;
    auto punkt = [&](double t) {
        const double dx = kosinusberechnen(float(t)) * rx;
        const double dy = -sinusberechnen(float(t)) * ry;
        ++k;
        speicher.punktex[k] = cx + dx * cr + dy * sr;
        speicher.punktey[k] = cy + dy * cr - dx * sr;
    };
    punkt(s);
    // Intermediate samples stay inside the arc: an arc shorter than 5
    // degrees has none, so its outline never runs past its end.
    for (int32_t j = 1; double(s) + 5.0 * j < double(e) && k < punktpuffermaximum - 2; ++j) {
        punkt(double(s) + 5.0 * j);
        if (!(double(s) + 5.0 * j < double(e) - 5))
            break;
    }
    punkt(e);
    return k;
}

// An outline of one point (all points equal) encloses and draws nothing.
bool einpunkt(int32_t anzahl)
{
    for (int32_t k = 2; k <= anzahl; ++k)
        if (speicher.punktex[k] != speicher.punktex[1] || speicher.punktey[k] != speicher.punktey[1])
            return false;
    return true;
}

// The part of the entry inside the rectangle, without creating it. A part
// that is a single point (an object only touching the rectangle) counts as
// none.
Stueck stueckberechnen(int32_t position, const Rechteck &q)
{
    Stueck st;
    const uint8_t typ = speicher.objekttyp[position];
    int32_t n = 0;
    switch (typ) {
    case 1: {
        double x1 = 0, y1 = 0, x2 = 0, y2 = 0;
        linienpunktelesen(position, x1, y1, x2, y2);
        Punkt a{x1, y1}, b{x2, y2};
        if (liniezuschneiden(a, b, q) && a != b) {
            st.art = Stueckart::linie;
            st.x1 = a.x, st.y1 = a.y, st.x2 = b.x, st.y2 = b.y;
        }
        return st;
    }
    case 3: {
        uint16_t anzahl = 0;
        polygonpunktelesen(position, anzahl);
        n = anzahl;
        break;
    }
    case 5: {
        uint16_t anzahl = 0;
        polygonpunkteholen(position, anzahl);
        splineartlesen(position, global.splineart);
        n = anzahl > 0 ? kurveglaetten(anzahl, global.splineart) : 0;
        break;
    }
    case 4:
        bezierpunktelesen(position, speicher.punktex[1], speicher.punktey[1], speicher.punktex[2],
                          speicher.punktey[2], speicher.punktex[3], speicher.punktey[3], speicher.punktex[4],
                          speicher.punktey[4]);
        n = kurveglaetten(4, 0);
        break;
    case 2:
        n = bogenabtasten(position);
        break;
    case 7:
    case 16:
    case 17:
    case 18:
    case 38:
    case 39:
        if (speicher.objektmarkiert[position] == 1)
            st.art = Stueckart::ganz;
        return st;
    default:
        return st;
    }
    int32_t anzahl = 0;
    if (n > 0 && polygonzuschneiden(n, anzahl, q.xmin, q.ymin, q.xmax, q.ymax) && anzahl > 0 && !einpunkt(anzahl)) {
        st.art = Stueckart::umriss;
        st.anzahl = anzahl;
    }
    return st;
}

// A polygon of the clipped outline in the point buffer, in the source's
// colour and line style; a filled source gives its hatch, border and second
// colour, the rest comes from the current attributes.
int32_t umrisspolygonanlegen(int32_t quelle, int32_t anzahl)
{
    quellpunkteuebernehmen(quelle, anzahl);
    QString schraffur;
    uint8_t rand = 0;
    uint32_t zweitfarbe = 0;
    if (global.linienstil < 0) {
        schraffurnamelesen(quelle, schraffur);
        rand = randlesen(quelle);
        zweitfarbe = zweitfarbelesen(quelle);
    }
    const int32_t stueck = polygonerzeugen(global.farbe, 0);
    if (stueck == 0)
        return 0;
    schraffurnamesetzen(stueck, schraffur);
    randsetzen(stueck, rand);
    zweitfarbesetzen(stueck, zweitfarbe);
    return stueck;
}

// Creates the piece stueckberechnen found (right after it, while the point
// buffer still holds it); returns its position or 0.
int32_t stueckanlegen(int32_t quelle, const Stueck &st)
{
    switch (st.art) {
    case Stueckart::keins:
        return 0;
    case Stueckart::linie: {
        const int32_t stueck = eintragkopieren(quelle, 1);
        if (stueck != 0) {
            raumindexeintraggeaendert(stueck);
            if (tliniendaten *l = recordlesen<tliniendaten>(stueck)) {
                l->x1 = st.x1;
                l->y1 = st.y1;
                l->x2 = st.x2;
                l->y2 = st.y2;
            }
        }
        return stueck;
    }
    case Stueckart::umriss:
        return umrisspolygonanlegen(quelle, st.anzahl);
    case Stueckart::ganz:
        switch (speicher.objekttyp[quelle]) {
        case 16:
        case 39: return bitmapkopieren(quelle);
        case 38: return metafilekopieren(quelle);
        case 7: return eintragkopieren(quelle, 7);
        default: return eintragkopieren(quelle, 17); // a comment's copy is a text
        }
    }
    return 0;
}

// The walk over the entries 1..n with the group depth the selectability
// test takes: a live group start lowers it, a live group end raises it.
template <class F> void waehlbarewandern(int32_t n, F &&behandeln)
{
    int32_t tiefe = 0;
    for (int32_t i = 1; i <= n; ++i) {
        gruppentiefefuehren(i, tiefe);
        if (waehlbarkeitpruefen(i, tiefe))
            if (!behandeln(i))
                return;
    }
}

} // namespace

void rahmenkopieren(double xmin, double ymin, double xmax, double ymax)
{
    TObjektspeicher &s = speicher;
    const Zeichenattributewahren attribute;
    const Rechteck q = rechteck(xmin, ymin, xmax, ymax);
    const int32_t n = s.objektanzahl;
    int32_t tiefe = 0;
    for (int32_t i = 1; i <= n; ++i) {
        s.objektmarke[i] = 0;
        gruppentiefefuehren(i, tiefe);
        if (!waehlbarkeitpruefen(i, tiefe))
            continue;
        const int32_t stueck = stueckanlegen(i, stueckberechnen(i, q));
        s.objektmarkiert[i] = 0;
        s.objektmarke[i] = 0;
        if (stueck != 0)
            neueneintragstempeln(stueck, 1);
    }
    s.undokopiefunktion = -1;
}

void rahmenausschneiden(double xmin, double ymin, double xmax, double ymax)
{
    TObjektspeicher &s = speicher;
    const Zeichenattributewahren attribute;
    const Rechteck rahmen = rechteck(xmin, ymin, xmax, ymax);
    const int32_t n = s.objektanzahl;

    // The entries to cut: selectable, with a part inside the frame. The
    // other selectable entries are deselected, so that the inside pieces
    // alone form the selection.
    std::vector<int32_t> geschnitten;
    waehlbarewandern(n, [&](int32_t i) {
        if (stueckberechnen(i, rahmen).art != Stueckart::keins)
            geschnitten.push_back(i);
        else
            s.objektmarkiert[i] = 0;
        return true;
    });

    // The regions around the frame reach past the drawing area by far, so
    // that the parts of an object lying outside the area are kept as well.
    constexpr double reichweite = 1e15;
    const double links = std::min(0.0, -reichweite);
    const double oben = std::min(0.0, -reichweite);
    const double rechts = std::max<double>(global.zeichnungsbreite, reichweite);
    const double unten = std::max<double>(global.zeichnungshoehe, reichweite);
    const Rechteck aussen[4] = {
        {rahmen.xmin, rahmen.ymax, rahmen.xmax, unten},  // below the frame
        {rahmen.xmin, oben, rahmen.xmax, rahmen.ymin},   // above it
        {rahmen.xmax, oben, rechts, unten},              // right of it
        {links, oben, rahmen.xmin, unten},               // left of it
    };
    for (const Rechteck &bereich : aussen) {
        for (const int32_t i : geschnitten) {
            const Stueck st = stueckberechnen(i, bereich);
            if (st.art == Stueckart::ganz)
                continue; // whole objects have their one piece in the frame
            const int32_t stueck = stueckanlegen(i, st);
            if (stueck != 0)
                neueneintragstempeln(stueck, 0);
        }
    }
    for (const int32_t i : geschnitten) {
        const int32_t stueck = stueckanlegen(i, stueckberechnen(i, rahmen));
        if (stueck != 0)
            neueneintragstempeln(stueck, 1);
    }

    const int8_t geloescht = static_cast<int8_t>(-s.undoschritt);
    for (const int32_t i : geschnitten) {
        s.objektaltschritt[i] = s.objektschritt[i];
        s.objektschritt[i] = geloescht;
        s.objektmarkiert[i] = 0;
    }
    if (n > 0)
        std::memset(s.objektmarke.data() + 1, 0, std::size_t(n));
    s.undokopiefunktion = -1;
}
