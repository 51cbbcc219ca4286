#include "exchange/cadimport.h"

#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QImage>
#include <algorithm>
#include <cmath>

#include "exchange/cgmlesen.h"
#include "exchange/dxflesen.h"
#include "exchange/hpgllesen.h"
#include "exchange/lesehilfen.h"
#include "exchange/svglesen.h"
#include "geometrie/punkt.h"
#include "geometrie/schnitt.h"
#include "geometrie/winkel.h"
#include "kernel/auswahl/auswahl.h"
#include "kernel/auswahl/auswahlauswertung.h"
#include "kernel/bearbeitung/gruppierung.h"
#include "kernel/konstruktion/geometrie.h"
#include "kernel/konstruktion/kreisdreipunkte.h"
#include "kernel/speicher/attributzugriff.h"
#include "kernel/speicher/entfernen.h"
#include "kernel/speicher/geometriezugriff.h"
#include "kernel/speicher/global.h"
#include "kernel/speicher/importschalter.h"
#include "kernel/speicher/meldewege.h"
#include "kernel/speicher/objekterzeugung.h"
#include "kernel/speicher/objektspeicher.h"
#include "kernel/speicher/stiftliste.h"
#include "kernel/speicher/undo.h"
#include "layers/ebenennamen.h"
#include "platform/leihgabe.h"
#include "platform/leinwandbild.h"
#include "platform/meldung.h"
#include "platform/runden.h"
#include "platform/zustandsanmeldung.h"
#include "render/textmaler.h"

TCadimport cadimport;
static const Zustandsanmeldung cadimportanmeldung(cadimport);

void TCadimport::zuruecksetzen()
{
    *this = TCadimport{};
}

namespace {

constexpr double koordinatengrenze = 1e15;
constexpr double bogenmass = 3.14159265358979323846 / 180.0;

struct Endung
{
    const char *endung;
    Cadformat format;
};
constexpr Endung endungstabelle[] = {
    {".dxf", Cadformat::Dxf},   {".dwg", Cadformat::Dwg},   {".plt", Cadformat::Hpgl},
    {".hgl", Cadformat::Hpgl},  {".rtl", Cadformat::Hpgl},  {".hg", Cadformat::Hpgl},
    {".plo", Cadformat::Hpgl},  {".hp", Cadformat::Hpgl},   {".hp1", Cadformat::Hpgl},
    {".hp2", Cadformat::Hpgl},  {".hpg", Cadformat::Hpgl},  {".hpgl", Cadformat::Hpgl},
    {".hpgl2", Cadformat::Hpgl}, {".gl2", Cadformat::Hpgl}, {".prn", Cadformat::Hpgl},
    {".spl", Cadformat::Hpgl},  {".svg", Cadformat::Svg},   {".cgm", Cadformat::Cgm},
};

// Files larger than this are not read (a drawing of some million entities
// stays well below it).
constexpr qint64 cadgroessengrenze = qint64(1) << 30;

Leinwand &messleinwand()
{
    static QImage bild(1, 1, QImage::Format_RGB32);
    static Leinwandbild leinwand(&bild);
    return leinwand;
}

// The trial walk before an import: the converters only tell whether they
// would create something, so that a file that brings nothing changes nothing.
struct Probe
{
    bool aktiv = false;
    bool treffer = false;
};
Probe probe;
const Zustandsanmeldung probeanmeldung(probe);

// Scale and direction of the last matrix the conversion was given: they
// change with the matrix only, between inserts.
struct Matrixmass
{
    CadMatrix matrix;
    double skalierung = 1.0, drehung = 0.0;
};
Matrixmass matrixmass;
const Zustandsanmeldung matrixmassanmeldung(matrixmass);

// Calls a creator, or in the trial walk notes that it would be called.
template <class Erzeugen> int32_t erzeugen(Erzeugen &&erzeuger)
{
    if (probe.aktiv) {
        probe.treffer = true;
        return 0;
    }
    return erzeuger();
}

// --- point conversion -----------------------------------------------------

struct Pixel
{
    double x = 0.0, y = 0.0, z = 0.0;
};

void verdrehen(double &x, double &y)
{
    const double a = cadimport.ansichtsdrehung;
    if (a == 0.0)
        return;
    const double c = kosinusberechnen(float(a)), s = sinusberechnen(float(a));
    const double nx = x * c + y * s;
    const double ny = y * c - x * s;
    x = nx;
    y = ny;
}

// A point already in the frame of the walk (after the transform) to pixels.
Pixel pixelumsetzen(const CadPunkt &t, bool yztausch)
{
    const double z = global.zoomfaktor;
    Pixel r{t.x / z, -t.y / z, t.z / z};
    if (yztausch && importschalter.yzachsentausch) {
        const double py = r.y;
        r.y = -r.z;
        r.z = -py;
    }
    verdrehen(r.x, r.y);
    return r;
}

Pixel umsetzen(const CadPunkt &p, bool yztausch)
{
    return pixelumsetzen(cadimport.matrix.anwenden(p), yztausch);
}

bool imrahmen(const Pixel &p)
{
    for (double v : {p.x, p.y, p.z})
        if (!(v >= -koordinatengrenze && v <= koordinatengrenze))
            return false;
    return true;
}

void stiftsetzen(const CadBesuch &b)
{
    global.stift = int8_t(stiftnummersuchen(b.staerke));
}

// Finishing of a created object: selected in the block-wise import.
void abschliessen(int32_t position, bool geschlossen, bool waehlen = true)
{
    eintragabschliessen(position, geschlossen, cadimport.blockmodus && waehlen);
}

// Whether two semi-diameters from c (window pixels) are equally long and
// square to each other: the image of a circle is a circle.
bool kreistreu(const Pixel &c, const Pixel &pu, const Pixel &pv)
{
    const double ux = pu.x - c.x, uy = pu.y - c.y, vx = pv.x - c.x, vy = pv.y - c.y;
    const double lu = std::hypot(ux, uy), lv = std::hypot(vx, vy);
    const double toleranz = 1e-9 * std::max(lu, lv);
    return std::fabs(lu - lv) <= toleranz && std::fabs(ux * vx + uy * vy) <= toleranz * std::max(lu, lv);
}

// Whether two semi-diameters from c are square to each other.
bool rechtwinklig(const Pixel &c, const Pixel &pu, const Pixel &pv)
{
    const double ux = pu.x - c.x, uy = pu.y - c.y, vx = pv.x - c.x, vy = pv.y - c.y;
    return std::fabs(ux * vx + uy * vy) <= 1e-9 * std::hypot(ux, uy) * std::hypot(vx, vy);
}

// Creates the own arc of the curve c + u·cos t + v·sin t (u, v the ends of two
// conjugate semi-diameters, window pixels) for t from t1 over 'bogen' degrees,
// counted counter-clockwise in the CAD frame, and finishes it.
// The map of the unit circle onto the curve is split into a turn, the two
// radii and a turn of the parameter (its singular values), so that sheared and
// unevenly scaled circles and ellipses keep their true shape.
void ellipsenbogenerzeugen(const Pixel &c, const Pixel &pu, const Pixel &pv, double t1, double bogen)
{
    // In a frame whose y grows upward, as the angles count.
    const double ux = pu.x - c.x, uy = c.y - pu.y;
    double vx = pv.x - c.x, vy = c.y - pv.y;
    if (ux * vy - uy * vx < 0.0) {
        // A mirrored curve runs the other way: the same points from -t2 to -t1.
        vx = -vx;
        vy = -vy;
        t1 = -(t1 + bogen);
    }
    const double e = (ux + vy) / 2, f = (ux - vy) / 2, g = (uy + vx) / 2, h = (uy - vx) / 2;
    const double q = std::hypot(e, h), w = std::hypot(f, g);
    const double a1 = std::atan2(g, f), a2 = std::atan2(h, e);
    const double rx = q + w, ry = q - w;
    double drehung = (a2 + a1) / 2 / bogenmass, start = t1 + (a2 - a1) / 2 / bogenmass;
    if (!(rx > 0.0) || !(ry > 0.0) || !std::isfinite(rx) || !cadgradnormieren(drehung) || !cadgradnormieren(start))
        return;
    abschliessen(erzeugen([&] {
                     return bogenerzeugen(global.farbe, 0, c.x, c.y, rx, ry, float(start), float(start + bogen),
                                          float(drehung), 0);
                 }),
                 true);
}

// --- converters -----------------------------------------------------------

void cadlinieumsetzen(const CadBesuch &b)
{
    const CadEintrag &e = *b.eintrag;
    stiftsetzen(b);
    if (!b.linientypname.isEmpty())
        global.linienstil = MapDxfLineType(b.linientypname);
    if (e.punkte.size() < 2)
        return;
    const Pixel p1 = umsetzen(e.punkte[0], true), p2 = umsetzen(e.punkte[1], true);
    if (!imrahmen(p1) || !imrahmen(p2))
        return;
    if (!inviewport(p1.x, p1.y) || !inviewport(p2.x, p2.y))
        return;
    if (!importschalter.zkoordinatenungefiltert && p1.z != p2.z)
        return;
    const bool eben = !importschalter.zkoordinatenungefiltert || (p1.z == 0.0 && p2.z == 0.0);
    abschliessen(erzeugen([&] {
                     return eben ? linieerzeugen(global.farbe, 0, p1.x, p1.y, p2.x, p2.y, 0)
                                 : linie3derzeugen(global.farbe, p1.x, p1.y, p1.z, p2.x, p2.y, p2.z);
                 }),
                 false);
}

void cadpunktumsetzen(const CadBesuch &b)
{
    if (!importschalter.punkteimport || b.eintrag->punkte.empty())
        return;
    const Pixel p = umsetzen(b.eintrag->punkte[0], true);
    if (!imrahmen(p) || !inviewport(p.x, p.y))
        return;
    const int32_t pos = erzeugen([&] { return linieerzeugen(global.farbe, 0, p.x, p.y, p.x, p.y, 0); });
    abschliessen(pos, false, false);
    if (pos > 0)
        pfeilesetzen(pos, 2, 21);
}

void cadflaecheumsetzen(const CadBesuch &b)
{
    const CadEintrag &e = *b.eintrag;
    if (e.punkte.size() < 3)
        return;
    std::vector<Pixel> ecken;
    for (size_t k = 0; k < std::min<size_t>(4, e.punkte.size()); ++k) {
        const Pixel p = umsetzen(e.punkte[k], false);
        if (p.z != 0.0) {
            if (k < 3)
                return;
            continue;
        }
        if (!imrahmen(p))
            return;
        ecken.push_back(p);
    }
    if (!inviewport(ecken[0].x, ecken[0].y))
        return;
    const Leihgabe stil(global.linienstil);
    if (ecken.size() == 4 && ecken[3].x == ecken[2].x && ecken[3].y == ecken[2].y) {
        // A fourth corner equal to the third is a filled triangle (as the
        // arrows of dimensions are drawn).
        global.linienstil = -1;
        ecken.pop_back();
    } else if (ecken.size() == 4) {
        global.linienstil = -1;
        Punkt s;
        if (schnittpunktberechnen({ecken[1].x, ecken[1].y}, {ecken[2].x, ecken[2].y}, {ecken[0].x, ecken[0].y},
                                  {ecken[3].x, ecken[3].y}, s) &&
            s.x != 0.0 && s.y != 0.0)
            std::swap(ecken[2], ecken[3]);
    }
    const bool figur =
        ecken.size() == 4 || (ecken.size() == 3 && (ecken[2].x != ecken[0].x || ecken[2].y != ecken[0].y));
    if (figur) {
        speicher.punktanzahl = int32_t(ecken.size());
        for (size_t k = 0; k < ecken.size(); ++k) {
            speicher.punktex[int32_t(k + 1)] = ecken[k].x;
            speicher.punktey[int32_t(k + 1)] = ecken[k].y;
        }
        abschliessen(erzeugen([] { return polygonerzeugen(global.farbe, 0); }), true);
        speicher.punktanzahl = 0;
    }
}

double radiusumsetzen(double radius)
{
    return radius / global.zoomfaktor * cadimport.iterationsskalierung;
}

void cadkreisumsetzen(const CadBesuch &b)
{
    const CadEintrag &e = *b.eintrag;
    stiftsetzen(b);
    if (e.punkte.empty())
        return;
    const CadPunkt m = e.punkte[0];
    const double radius = e.z().radius;
    const Pixel c = umsetzen(m, false);
    const Pixel pu = umsetzen({m.x + radius, m.y, m.z}, false), pv = umsetzen({m.x, m.y + radius, m.z}, false);
    if (!imrahmen(c) || !imrahmen(pu) || !imrahmen(pv) || !inviewport(c.x, c.y))
        return;
    if (!kreistreu(c, pu, pv)) {
        // An unevenly scaled circle is an ellipse.
        ellipsenbogenerzeugen(c, pu, pv, 0.0, 360.0);
        return;
    }
    const double r = std::fabs(radiusumsetzen(radius));
    if (!std::isfinite(r))
        return;
    abschliessen(erzeugen([&] { return bogenerzeugen(global.farbe, 0, c.x, c.y, r, r, 0.0f, 360.0f, 0.0f, 0); }),
                 true);
}

void cadbogenumsetzen(const CadBesuch &b)
{
    const CadEintrag &e = *b.eintrag;
    stiftsetzen(b);
    if (e.punkte.empty() || !(e.z().radius > 0.0) || !std::isfinite(e.z().radius))
        return;
    // The arc test: an arc in the drawing plane after the transform.
    const CadMatrix &m = cadimport.matrix;
    if (m.m[0][2] != 0.0 || m.m[1][2] != 0.0)
        return;
    double w1 = e.z().winkel1, w2 = e.z().winkel2;
    if (!cadgradnormieren(w1) || !cadgradnormieren(w2))
        return;
    const CadPunkt mitte = e.punkte[0];
    const double radius = e.z().radius;
    double c1 = 1, s1 = 0, c2 = 1, s2 = 0;
    kosinussinus(w1, c1, s1);
    kosinussinus(w2, c2, s2);
    const Pixel c = umsetzen(mitte, false);
    const Pixel sp = umsetzen({mitte.x + radius * c1, mitte.y + radius * s1, mitte.z}, false);
    const Pixel ep = umsetzen({mitte.x + radius * c2, mitte.y + radius * s2, mitte.z}, false);
    const Pixel pu = umsetzen({mitte.x + radius, mitte.y, mitte.z}, false);
    const Pixel pv = umsetzen({mitte.x, mitte.y + radius, mitte.z}, false);
    if (!imrahmen(c) || !imrahmen(sp) || !imrahmen(ep) || !imrahmen(pu) || !imrahmen(pv))
        return;
    double eigen = w2 - w1;
    if (w2 < w1)
        eigen += 360.0;
    if (!kreistreu(c, pu, pv)) {
        // An arc of an unevenly scaled block is an elliptical arc.
        if (inviewport(c.x, c.y) || inviewport(sp.x, sp.y) || inviewport(ep.x, ep.y))
            ellipsenbogenerzeugen(c, pu, pv, w1, eigen == 0.0 ? 360.0 : eigen);
        return;
    }
    float as = 0.0f, ae = 0.0f;
    richtungswinkelberechnen(c.x, c.y, sp.x, sp.y, as);
    richtungswinkelberechnen(c.x, c.y, ep.x, ep.y, ae);
    if (ae < as)
        ae += 360.0f;
    const double r = std::fabs(radiusumsetzen(radius));
    const bool sichtbar = inviewport(c.x, c.y) ||
                          inviewport(c.x + r * kosinusberechnen(as), c.y - r * sinusberechnen(as)) ||
                          inviewport(c.x + r * kosinusberechnen(ae), c.y - r * sinusberechnen(ae));
    if (!sichtbar || !std::isfinite(r))
        return;
    // A mirroring transform turns the arc around: it runs from the screen end
    // angle to the start angle (as the bulges do, by the sign of the matrix;
    // a sweep comparison cannot see the mirror of a half circle).
    const bool gespiegelt = m.skalierung() < 0.0;
    abschliessen(erzeugen([&] {
                     return bogenerzeugen(global.farbe, 0, c.x, c.y, r, r, gespiegelt ? ae : as, gespiegelt ? as : ae,
                                          0.0f, 0);
                 }),
                 true);
}

void cadellipseumsetzen(const CadBesuch &b)
{
    const CadEintrag &e = *b.eintrag;
    stiftsetzen(b);
    if (e.punkte.empty())
        return;
    const CadPunkt c0 = e.punkte[0];
    const CadPunkt nebenachse{-e.z().achse.y * e.z().verhaeltnis, e.z().achse.x * e.z().verhaeltnis, 0.0};
    const Pixel c = umsetzen(c0, false);
    const Pixel pa = umsetzen({c0.x + e.z().achse.x, c0.y + e.z().achse.y, c0.z + e.z().achse.z}, false);
    const Pixel pb = umsetzen({c0.x + nebenachse.x, c0.y + nebenachse.y, c0.z}, false);
    if (!imrahmen(c) || !imrahmen(pa) || !imrahmen(pb))
        return;
    double t1 = e.z().winkel1 / bogenmass, t2 = e.z().winkel2 / bogenmass;
    if (!std::isfinite(t1) || !std::isfinite(t2))
        return;
    double bogen = std::fmod(t2 - t1, 360.0);
    if (bogen < 0.0)
        bogen += 360.0;
    if (bogen == 0.0)
        bogen = 360.0;
    cadgradnormieren(t1);
    // Seen when the centre or an end lies in the clip window (an arc far from
    // its centre has it outside what the drawing covers).
    auto ende = [&](double t) {
        double ct = 1.0, st = 0.0;
        kosinussinus(t, ct, st);
        return Pixel{c.x + (pa.x - c.x) * ct + (pb.x - c.x) * st, c.y + (pa.y - c.y) * ct + (pb.y - c.y) * st, 0.0};
    };
    const Pixel ps = ende(t1), pe = ende(t1 + bogen);
    if (!inviewport(c.x, c.y) && !inviewport(ps.x, ps.y) && !inviewport(pe.x, pe.y))
        return;
    if (!rechtwinklig(c, pa, pb)) {
        // The axes of a sheared ellipse are no longer the images of its axes.
        ellipsenbogenerzeugen(c, pa, pb, t1, bogen);
        return;
    }
    // Axes on the screen (y downward): the major axis gives the rotation; a
    // mirroring transform turns the parameter around.
    const double ax = pa.x - c.x, ay = pa.y - c.y, bx = pb.x - c.x, by = pb.y - c.y;
    const double rx = std::hypot(ax, ay), ry = std::hypot(bx, by);
    if (!(rx > 0.0) || !(ry > 0.0) || !std::isfinite(rx) || !std::isfinite(ry))
        return;
    const double drehung = std::atan2(-ay, ax) / bogenmass;
    const bool gespiegelt = (ax * (-by) - (-ay) * bx) < 0.0;
    double start = gespiegelt ? -(t1 + bogen) : t1;
    cadgradnormieren(start);
    abschliessen(erzeugen([&] {
                     return bogenerzeugen(global.farbe, 0, c.x, c.y, rx, ry, float(start), float(start + bogen),
                                          float(drehung), 0);
                 }),
                 true);
}

void DrawBulge(const CadPunkt &a, double woelbung, const CadPunkt &bpunkt)
{
    const CadPunkt A = cadimport.matrix.anwenden(a), B = cadimport.matrix.anwenden(bpunkt);
    if (woelbung == 0.0 || !std::isfinite(woelbung))
        return;
    // A mirroring transform turns the bulge around.
    const double b = cadimport.matrix.skalierung() < 0.0 ? -woelbung : woelbung;
    const double theta = -4.0 * std::atan(b);
    const double schritt = theta / 36.0;
    const double k = (1.0 / b - b) / 2.0;
    const double cx = (A.x + B.x + (A.y - B.y) * k) / 2.0;
    const double cy = (A.y + B.y - (A.x - B.x) * k) / 2.0;
    const double cs = std::cos(schritt), sn = std::sin(schritt);
    double x = B.x, y = B.y, mx = 0, my = 0;
    const double ex = B.x, ey = B.y;
    for (int n = 1; n <= 36; ++n) {
        const double nx = cx + (x - cx) * cs - (y - cy) * sn;
        const double ny = cy + (x - cx) * sn + (y - cy) * cs;
        x = nx;
        y = ny;
        if (n == 19) {
            mx = x;
            my = y;
        }
    }
    double pts[3][2] = {{ex, ey}, {mx, my}, {x, y}};
    const double a0 = cadimport.ansichtsdrehung;
    for (auto &p : pts) {
        if (a0 != 0.0) {
            const double c = kosinusberechnen(float(a0)), s = sinusberechnen(float(a0));
            const double nx = p[0] * c - p[1] * s, ny = p[0] * s + p[1] * c;
            p[0] = nx;
            p[1] = ny;
        }
        p[0] = p[0] + speicher.ursprungx;
        p[1] = speicher.ursprungy - p[1];
        if (!std::isfinite(p[0]) || !std::isfinite(p[1]) || std::fabs(p[0]) > koordinatengrenze ||
            std::fabs(p[1]) > koordinatengrenze)
            return;
    }
    if (probe.aktiv) {
        probe.treffer = true;
        return;
    }
    const int32_t vorher = speicher.objektanzahl;
    ausschnittbogenerzeugen(pts[0][0], pts[0][1], pts[1][0], pts[1][1], pts[2][0], pts[2][1], inviewport);
    if (speicher.objektanzahl == vorher)
        dreipunktbogenerzeugen(pts[0][0], pts[0][1], pts[1][0], pts[1][1], pts[2][0], pts[2][1]);
    if (speicher.objektanzahl != vorher)
        abschliessen(speicher.objektanzahl, true);
}

void cadpolylinieumsetzen(const CadBesuch &b)
{
    const CadEintrag &e = *b.eintrag;
    stiftsetzen(b);
    if (e.punkte.size() < 2)
        return;
    const bool geschlossen = (e.flags & 1u) != 0;
    auto woelbung = [&](size_t i) { return i < e.z().woelbungen.size() ? e.z().woelbungen[i] : 0.0; };
    Pixel erster, vorher;
    for (size_t i = 0; i < e.punkte.size(); ++i) {
        const Pixel p = umsetzen(e.punkte[i], true);
        if (i == 0) {
            erster = vorher = p;
            continue;
        }
        if (woelbung(i - 1) == 0.0) {
            if (imrahmen(p) && imrahmen(vorher) && inviewport(p.x, p.y) && inviewport(vorher.x, vorher.y) &&
                (p.z == vorher.z || importschalter.zkoordinatenungefiltert))
                abschliessen(erzeugen([&] { return linieerzeugen(global.farbe, 0, p.x, p.y, vorher.x, vorher.y, 0); }),
                             false);
        } else
            DrawBulge(e.punkte[i - 1], woelbung(i - 1), e.punkte[i]);
        vorher = p;
    }
    if (!geschlossen)
        return;
    const size_t letzter = e.punkte.size() - 1;
    if (woelbung(letzter) == 0.0) {
        if (imrahmen(vorher) && imrahmen(erster) && inviewport(vorher.x, vorher.y) && inviewport(erster.x, erster.y))
            abschliessen(
                erzeugen([&] { return linieerzeugen(global.farbe, 0, erster.x, erster.y, vorher.x, vorher.y, 0); }),
                false);
    } else
        DrawBulge(e.punkte[letzter], woelbung(letzter), e.punkte[0]);
}

void cadsplineumsetzen(const CadBesuch &b)
{
    const CadEintrag &e = *b.eintrag;
    stiftsetzen(b);
    const bool pass = e.z().passpunkte.size() > e.punkte.size();
    const std::vector<CadPunkt> &quelle = pass ? e.z().passpunkte : e.punkte;
    if (quelle.size() < 3)
        return;
    // A spline of more points than the point buffer holds is thinned evenly,
    // its ends kept.
    const size_t n = quelle.size();
    const size_t m = std::min<size_t>(n, size_t(punktpuffermaximum));
    for (size_t k = 0; k < m; ++k) {
        const size_t i = m == n ? k : (k * (n - 1)) / (m - 1);
        const Pixel p = umsetzen(quelle[i], false);
        if (!imrahmen(p) || !inviewport(p.x, p.y))
            return;
        speicher.punktex[int32_t(k + 1)] = p.x;
        speicher.punktey[int32_t(k + 1)] = p.y;
    }
    speicher.punktanzahl = int32_t(m);
    const int32_t pos = erzeugen([] { return splineerzeugen(global.farbe, 0); });
    speicher.punktanzahl = 0;
    if (pos > 0) {
        splineartsetzen(pos, pass ? 1 : 0);
        abschliessen(pos, true);
    }
}

// The font of a text: its style's, Arial where there is none or it is the
// CAD program's own simple font.
QString textschrift(const CadEintrag &e)
{
    QString schrift;
    const CadZeichnung *z = cadimport.cadbild.get();
    if (z && e.stil >= 0 && size_t(e.stil) < z->textstile.size())
        schrift = z->textstile[size_t(e.stil)].schrift;
    if (schrift.isEmpty() || schrift.compare(QLatin1String("txt"), Qt::CaseInsensitive) == 0)
        schrift = QStringLiteral("Arial");
    return schrift;
}

// Measured line lengths by font and line, for the extents and the conversion
// of one import.
QHash<QString, double> &textlaengen()
{
    static QHash<QString, double> laengen;
    return laengen;
}
// The characters the keys of the lengths hold: a file of many long lines
// must not fill the memory with them.
qsizetype &textlaengenzeichen()
{
    static qsizetype zeichen = 0;
    return zeichen;
}
void textlaengenleeren()
{
    textlaengen().clear();
    textlaengenzeichen() = 0;
}

// The width of a text's line at height 1 in the font it gets (a text of
// height h is drawn with a font of 1.38·h pixels). Measured at a font size
// the font engine handles and scaled, since at the size of a tall text the
// metrics give nothing.
double textlaengemessen(const CadEintrag &e)
{
    const QString zeile = e.z().text.left(cadtextzeichengrenze);
    if (zeile.isEmpty())
        return 0.0;
    const QString schrift = textschrift(e);
    const QString schluessel = schrift + QChar(0) + zeile;
    QHash<QString, double> &laengen = textlaengen();
    const auto gefunden = laengen.constFind(schluessel);
    if (gefunden != laengen.constEnd())
        return gefunden.value();
    constexpr int32_t messhoehe = 100;
    global.textzeilen[1] = zeile;
    global.textformate[1] = QString(zeile.size(), QLatin1Char('0'));
    const double laenge = 1.38 * double(textbreiteermitteln(messleinwand(), 1, schrift, messhoehe, 0)) / messhoehe;
    if (laengen.size() >= 100000 || textlaengenzeichen() + schluessel.size() > (qsizetype(1) << 24)) {
        textlaengenleeren();
    }
    laengen.insert(schluessel, laenge);
    textlaengenzeichen() += schluessel.size();
    return laenge;
}

void cadtextumsetzen(const CadBesuch &b)
{
    const CadEintrag &e = *b.eintrag;
    if (e.punkte.empty() || e.z().text.isEmpty())
        return;
    // The box where the CAD program shows the text: the same placement that
    // the clip window was made from.
    CadTextlage lage;
    if (!cadtextlage(e, cadimport.matrix, textlaengemessen(e), lage))
        return;
    const Pixel p = pixelumsetzen(lage.anker, true);
    if (!imrahmen(p) || !inviewport(p.x, p.y))
        return;
    double a = lage.winkel + cadimport.ansichtsdrehung;
    if (!cadgradnormieren(a))
        a = lage.winkel;
    const QString zeile = e.z().text.left(cadtextzeichengrenze);
    global.textzeilen[1] = zeile;
    global.textformate[1] = QString(zeile.size(), QLatin1Char('0'));
    // Left-aligned texts keep the alignment byte the import has always given.
    const uint8_t ausrichtung = lage.ausrichtung == 1 ? 1 : lage.ausrichtung == 2 ? 2 : 4;
    const int32_t pos = erzeugen([&] {
        return texterzeugen(textschrift(e), 1, p.x, p.y, 1.0f, float(lage.hoehe), float(a), ausrichtung, global.farbe,
                            0, 0, 0, 0, 0);
    });
    if (pos <= 0)
        return;
    abschliessen(pos, false);
    textbreitesetzen(pos, float(lage.breite));
}

// The import layer: the first free layer, named after the file.
bool importebeneanlegen(const QString &dateiname)
{
    const int n = freiesplanteil();
    if (n == 0)
        return false;
    cadimport.ebenenversatz = uint8_t(n);
    cadimport.importebene = uint8_t(n);
    global.planteilnamen[n] = QFileInfo(dateiname).fileName();
    global.planteilsichtbar[n] = 1;
    meldewege().ebenenlisten->ebenenlistefuellen();
    global.aktiverplanteil = uint8_t(n);
    global.planteilanzeige[n] = 1;
    meldewege().ebenenlisten->planteilaktivierenklick(uint8_t(n));
    meldewege().ebenenlisten->folieaktivierenklick(global.aktivefolie);
    return true;
}

struct Importlauf
{
    int32_t anfang = 0;
    std::vector<int> neueebenen;
    std::vector<std::pair<int, int>> neuefolien;
    // Per layer of the drawing: the layer and sub-layer its mapping found (0 before).
    std::vector<std::pair<uint8_t, uint8_t>> ebenenorte;
};
Importlauf *laufenderimport = nullptr;

bool besuchen(const CadBesuch &b)
{
    ConvertCadEntity(b);
    return true;
}

// The trial walk: whether the sheet (or, block by block, a block) holds
// anything that the converters would create. Throws as the walk does.
bool etwaszuimportieren(const CadZeichnung &z, int32_t layout)
{
    const Leihgabe probelauf(probe.aktiv, true);
    const Leihgabe blockmodus(cadimport.blockmodus);
    probe.treffer = false;
    auto pruefen = [](const CadBesuch &b) {
        ConvertCadEntity(b);
        return !probe.treffer;
    };
    if (!importschalter.blockweiseimport)
        cadbegehen(z, layout, -1, pruefen);
    else
        for (size_t i = 0; i < z.bloecke.size() && !probe.treffer; ++i) {
            if (z.bloecke[i].name.startsWith(QLatin1Char('*')))
                continue;
            cadimport.blockmodus = 1;
            cadbegehen(z, -1, int32_t(i), pruefen);
        }
    return probe.treffer;
}

} // namespace

Cadformat cadformatfuer(const QString &dateiname)
{
    const QString name = QFileInfo(dateiname).fileName().toLower();
    const qsizetype punkt = name.lastIndexOf(QLatin1Char('.'));
    if (punkt < 0)
        return Cadformat::Keines;
    const QString endung = name.mid(punkt);
    for (const Endung &e : endungstabelle)
        if (endung == QLatin1String(e.endung))
            return e.format;
    return Cadformat::Keines;
}

bool cadzeichnungladen(const QString &dateiname, CadZeichnung &zeichnung, QString &fehler)
{
    const Cadformat format = cadformatfuer(dateiname);
    if (format == Cadformat::Keines) {
        fehler = QStringLiteral("Dateien dieser Art können nicht importiert werden.");
        return false;
    }
    if (format == Cadformat::Dwg) {
        fehler = QStringLiteral("DWG-Dateien werden nicht unterstützt. Bitte speichern Sie die Zeichnung im "
                                "DXF-Format und importieren Sie die DXF-Datei.");
        return false;
    }
    QFile datei(dateiname);
    if (!datei.open(QIODevice::ReadOnly)) {
        fehler = QStringLiteral("Die Datei %1 kann nicht gelesen werden.").arg(QFileInfo(dateiname).fileName());
        return false;
    }
    if (datei.size() > cadgroessengrenze) {
        fehler = QStringLiteral("Die Datei %1 ist zu groß für den Import.").arg(QFileInfo(dateiname).fileName());
        return false;
    }
    const QByteArray daten = datei.readAll();
    switch (format) {
    case Cadformat::Dxf: return dxflesen(daten, zeichnung, fehler);
    case Cadformat::Hpgl: return hpgllesen(daten, zeichnung, fehler);
    case Cadformat::Svg: return svglesen(daten, zeichnung, fehler);
    case Cadformat::Cgm: return cgmlesen(daten, zeichnung, fehler);
    default: break;
    }
    return false;
}

bool inviewport(double x, double y)
{
    const TCadimport &c = cadimport;
    if (x >= c.clipxmin && x <= c.clipxmax && y >= c.clipymin && y <= c.clipymax)
        return true;
    return importschalter.cliprahmenignorieren != 0;
}

int8_t MapDxfLineType(const QString &name)
{
    struct Typ
    {
        const char *name;
        int8_t stil;
    };
    static const Typ tabelle[] = {
        {"continuous", 1}, {"gestrichelt", 2}, {"verdeckt", 3}, {"mittellinie", 7}, {"punktiert", 4},
        {"phantom", 8}, {"strichpunktiert", 6}, {"rand", 5}, {"trennlinie", 9},
        {"mba_linestyle_1", 1}, {"mba_linestyle_2", 2}, {"mba_linestyle_3", 3}, {"mba_linestyle_4", 4},
        {"mba_linestyle_5", 5}, {"mba_linestyle_6", 6}, {"mba_linestyle_7", 7}, {"mba_linestyle_8", 8},
        {"mba_linestyle_9", 9}, {"1s3p", 91}, {"2s1p", 92}, {"2s2p", 93}, {"2s3p", 94}, {"strich_kreuz", 95},
        {"kreuzlinie", 96}, {"waagerecht_senkrecht", 97}, {"fremdleitung", 98}, {"strich_kreis", 99},
        {"böschung", 100}, {"isolierung", 101}, {"erdreich", 102}, {"hptltg_oberirdisch", 103},
        {"hptltg_unterirdisch", 104}, {"abbruch", 105}, {"abbruch_gestrichelt", 106}, {"sw", 107},
        {"sw_abbruch", 108}, {"rw", 109}, {"rw_abbruch", 110}, {"mw", 111}, {"mw_abbruch", 112},
        {"drainage", 113}, {"drainage_abbruch", 114}, {"lüftung", 115}, {"lüftung_pfeil", 116},
        {"elektro", 117}, {"telefon", 118}, {"gas", 119}, {"freihand1", 120}, {"freihand2", 121},
        {"gelände1", 122}, {"gelände2", 123}, {"erdreich1", 124}, {"pssolid", 1}, {"psdash", 2},
        {"psdot", 4}, {"psdashdot", 6},
    };
    static const std::vector<QString> namen = [] {
        std::vector<QString> n;
        for (const Typ &t : tabelle)
            n.push_back(QString::fromUtf8(t.name));
        return n;
    }();
    // The entities of a drawing repeat their line type: the last answer is kept.
    thread_local QString letzter;
    thread_local int8_t letzterstil = -1;
    if (letzterstil >= 0 && name == letzter)
        return letzterstil;
    const QString klein = name.toLower();
    int8_t stil = 0;
    for (size_t k = 0; k < namen.size(); ++k)
        if (klein == namen[k]) {
            stil = tabelle[k].stil;
            break;
        }
    letzter = name;
    letzterstil = stil;
    return stil;
}

namespace {

// The mapping of cadebenezuordnen; true when the name was found on or given
// to the sub-layer it chose.
bool ebenezuordnen(const QString &name)
{
    auto &g = global;
    g.aktivefolie = 0;
    if (cadimport.stapelkonvertierung || cadimport.ebenenversatz > 64 || cadimport.ebenenversatz == 0) {
        // No mapping: the objects take sub-layer 1 of the active layer.
        g.aktivefolie = 1;
        return false;
    }
    const int basis = cadimport.ebenenversatz;
    for (int n = basis; n <= 64; ++n) {
        if (n > basis && g.planteilnamen[n].isEmpty()) {
            g.planteilnamen[n] = g.planteilnamen[basis] + QString::number(n - basis);
            g.planteilsichtbar[n] = 1;
            g.planteilanzeige[n] = 1;
            if (laufenderimport)
                laufenderimport->neueebenen.push_back(n);
        }
        for (int s = 1; s <= folienmaximum; ++s) {
            QString &folie = g.folienamen[folienindex(uint8_t(n), uint8_t(s))];
            if (folie == name) {
                g.aktivefolie = uint8_t(s);
                g.aktiverplanteil = uint8_t(n);
                return true;
            }
            if (folie.isEmpty()) {
                if (g.aktiverplanteil != n)
                    meldewege().ebenenlisten->planteilaktivierenklick(uint8_t(n));
                folie = name.isEmpty() ? QStringLiteral("0") : name;
                g.aktivefolie = uint8_t(s);
                g.aktiverplanteil = uint8_t(n);
                g.planteilfolie[n] = uint8_t(s);
                if (laufenderimport)
                    laufenderimport->neuefolien.push_back({n, s});
                meldewege().ebenenlisten->ebenenlistefuellen();
                meldewege().ebenenlisten->unterebenenlistefuellen();
                return true;
            }
        }
    }
    // Every sub-layer up to layer 64 is taken.
    g.aktivefolie = 1;
    g.planteilfolie[g.aktiverplanteil] = 1;
    return false;
}

// The sub-layer of a drawing layer during an import: the search runs once
// per layer. A sub-layer keeps the name it was found with or given (the
// mapping only fills empty ones), and none before it can take that name, so
// the same search would end there again.
void ebenewaehlen(const CadZeichnung &z, int32_t ebene)
{
    const QString &name = z.ebenen[size_t(ebene)].name;
    if (!laufenderimport) {
        ebenezuordnen(name);
        return;
    }
    std::vector<std::pair<uint8_t, uint8_t>> &orte = laufenderimport->ebenenorte;
    if (orte.size() != z.ebenen.size())
        orte.assign(z.ebenen.size(), {0, 0});
    auto &[planteil, folie] = orte[size_t(ebene)];
    if (planteil > 0 && global.folienamen[folienindex(planteil, folie)] == name) {
        global.aktivefolie = folie;
        global.aktiverplanteil = planteil;
        return;
    }
    planteil = folie = 0;
    if (ebenezuordnen(name)) {
        planteil = global.aktiverplanteil;
        folie = global.aktivefolie;
    }
}

} // namespace

void cadebenezuordnen(const QString &name)
{
    ebenezuordnen(name);
}

void ConvertCadEntity(const CadBesuch &b)
{
    const CadEintrag &e = *b.eintrag;
    cadimport.matrix = b.matrix;
    Matrixmass &m = matrixmass;
    if (std::memcmp(&m.matrix, &b.matrix, sizeof m.matrix) != 0) {
        m.matrix = b.matrix;
        m.skalierung = m.matrix.skalierung();
        m.drehung = m.matrix.drehung();
    }
    cadimport.iterationsskalierung = m.skalierung;
    cadimport.iterationsdrehung = m.drehung;
    const CadZeichnung *z = cadimport.cadbild.get();
    if (probe.aktiv)
        ; // the trial walk names no sub-layer
    else if (z && b.ebene >= 0 && size_t(b.ebene) < z->ebenen.size())
        ebenewaehlen(*z, b.ebene);
    else
        global.aktivefolie = 1;
    switch (b.stiftstil) {
    case CadStiftstil::Durchgezogen: global.linienstil = 1; break;
    case CadStiftstil::Strich: global.linienstil = 2; break;
    case CadStiftstil::Punkt: global.linienstil = 4; break;
    case CadStiftstil::Strichpunkt: global.linienstil = 6; break;
    case CadStiftstil::Anderer: break;
    }
    global.farbe = b.farbe;
    switch (e.art) {
    case CadArt::Punkt: cadpunktumsetzen(b); break;
    case CadArt::Linie: cadlinieumsetzen(b); break;
    case CadArt::Flaeche:
    case CadArt::Flaeche3d: cadflaecheumsetzen(b); break;
    case CadArt::Kreis: cadkreisumsetzen(b); break;
    case CadArt::Bogen: cadbogenumsetzen(b); break;
    case CadArt::Ellipse: cadellipseumsetzen(b); break;
    case CadArt::Polylinie: cadpolylinieumsetzen(b); break;
    case CadArt::Spline:
    case CadArt::Leader: cadsplineumsetzen(b); break;
    case CadArt::Text: cadtextumsetzen(b); break;
    case CadArt::Attrib:
        if (!importschalter.cliprahmenignorieren && !cadimport.blockmodus)
            cadtextumsetzen(b);
        break;
    default: break;
    }
    if (!probe.aktiv && speicher.objektanzahl - cadimport.letzteanzahl > 1000) {
        meldewege().fortschritt->objektzaehlersetzen(
            QStringLiteral("%1 Objekte importiert").arg(speicher.objektanzahl - cadimport.startanzahl));
        cadimport.letzteanzahl = speicher.objektanzahl;
        meldewege().fortschritt->pause(1);
    }
}

void checkdwgversion(const QString &dateiname)
{
    cadimport.dwgimportabbruch = 0;
    QFile datei(dateiname);
    if (!datei.open(QIODevice::ReadOnly))
        return;
    const QByteArray kopf = datei.read(512);
    const qsizetype p = kopf.indexOf("AC1");
    const QByteArray tag = p >= 0 ? kopf.mid(p + 2, 4) : kopf.mid(1, 4);
    static const char *bekannt[] = {"1.50", "2.10", "1002", "1003", "1004", "1006", "1009",
                                    "1012", "1014", "1015", "1018", "1021", "1024", "1027"};
    for (const char *t : bekannt)
        if (tag == t)
            return;
    const QString frage =
        tag == "1032"
            ? QStringLiteral("Diese Datei liegt im Format von AutoCAD 2018 oder neuer vor und kann wahrscheinlich "
                             "nicht importiert werden.\r\nSoll ein Import trotzden versucht werden?")
            : QStringLiteral("Diese Datei liegt in einer unbekannten Formatvariante vor und kann wahscheinlich "
                             "nicht importiert werden.\r\nSoll ein Import trotzden versucht werden?");
    if (meldungzeigen(frage, Meldungsart::Information, KnopfJa | KnopfNein) == KnopfNein)
        cadimport.dwgimportabbruch = 1;
}

Cadergebnis cadimportieren(const QString &dateiname)
{
    Cadergebnis ergebnis;
    auto zeichnung = std::make_unique<CadZeichnung>();
    if (!cadzeichnungladen(dateiname, *zeichnung, ergebnis.fehler))
        return ergebnis;
    return cadmodellimportieren(std::move(zeichnung), dateiname);
}

namespace {

// The conversion of the sheet (or of every block) into the store. What it
// borrows of the program-wide state (the view, the current attributes, the
// run's flags) goes back on every way out, before a failed import takes back
// what it created. False when it stopped before it created anything: the
// drawing holds nothing to convert, or no layer is free.
bool importumsetzen(CadZeichnung &z, int32_t layout, const QString &dateiname, Importlauf &lauf,
                    Importrueckbau &rueckbau, Cadergebnis &ergebnis)
{
    const double zoom = global.zoomfaktor > 0.0 ? global.zoomfaktor : 1.0;
    const Leihgabe zoomfaktor(global.zoomfaktor, zoom);
    const Leihgabe ursprungx(speicher.ursprungx, 0);
    const Leihgabe ursprungy(speicher.ursprungy, 0);
    const Leihgabe farbe(global.farbe);
    const Leihgabe linienstil(global.linienstil);
    const Leihgabe stift(global.stift);
    const Leihgabe blockmodus(cadimport.blockmodus);
    const Leihgabe importaktiv(global.importaktiv);
    const Leihgabe laufend(laufenderimport);
    textlaengenleeren();
    cadimport.matrix = CadMatrix{};
    double drehung = z.ansichtsdrehung;
    cadimport.ansichtsdrehung = cadgradnormieren(drehung) ? drehung : 0.0;
    bool etwas = false;
    try {
        // The clip window holds what the drawing covers, its texts' boxes included.
        double links = 0, unten = 0, rechts = 0, oben = 0;
        cadgrenzen(z, layout, links, unten, rechts, oben, textlaengemessen);
        // A margin far below any drawing's precision, so that the points on
        // the edge pass however their coordinates were rounded.
        const double rand = 1e-9 * (std::max(rechts - links, oben - unten) +
                                    std::max({std::fabs(links), std::fabs(rechts), std::fabs(unten), std::fabs(oben)}));
        if (std::isfinite(rand)) {
            links -= rand;
            rechts += rand;
            unten -= rand;
            oben += rand;
        }
        cadimport.clipxmin = links / zoom;
        cadimport.clipxmax = rechts / zoom;
        cadimport.clipymin = -oben / zoom;
        cadimport.clipymax = -unten / zoom;
        etwas = etwaszuimportieren(z, layout);
    } catch (const Cadfehler &f) {
        ergebnis.fehler = f.text;
    } catch (const std::bad_alloc &) {
        ergebnis.fehler = QStringLiteral("Für den Import reicht der Speicher nicht.");
    }
    if (!etwas) {
        // Nothing to bring: no layer, no undo step, the drawing as it was.
        if (ergebnis.fehler.isEmpty())
            ergebnis.fehler = QStringLiteral("Die Datei enthält nichts, was importiert werden kann.");
        return false;
    }
    cadimport.einfuegeposition = speicher.objektanzahl;
    if (!cadimport.stapelkonvertierung) {
        if (!importebeneanlegen(dateiname)) {
            ergebnis.fehler = QStringLiteral("Alle Ebenen der Zeichnung sind belegt; für den Import ist keine "
                                             "Ebene mehr frei.");
            return false;
        }
        lauf.neueebenen.push_back(cadimport.ebenenversatz);
    } else
        cadimport.ebenenversatz = global.aktiverplanteil;
    undoschrittanlegen();
    cadimport.startanzahl = cadimport.letzteanzahl = speicher.objektanzahl;
    cadimport.blockmodus = 0;
    cadimport.blockname.clear();
    cadimport.matrix = CadMatrix{};
    global.importaktiv = 1;
    global.importanfang = speicher.objektanzahl;
    laufenderimport = &lauf;
    // The store takes the room of the drawing's entities ahead, so that its
    // growth copies nothing (a copy would hold its tables twice beside the
    // drawing).
    platzvorhalten(int32_t(std::min<size_t>(z.eintragsanzahl(), size_t(1) << 26)));
    try {
        if (!importschalter.blockweiseimport)
            cadbegehen(z, layout, -1, besuchen);
        else
            for (size_t i = 0; i < z.bloecke.size(); ++i) {
                if (z.bloecke[i].name.startsWith(QLatin1Char('*')))
                    continue; // the model and paper spaces and anonymous blocks
                cadimport.blockname = z.bloecke[i].name;
                cadimport.blockmodus = 1;
                auswahlleeren();
                cadbegehen(z, -1, int32_t(i), besuchen);
                global.neuergruppenname = cadimport.blockname;
                auswahlauswerten();
                if (speicher.auswahlvorhanden)
                    auswahlgruppieren();
                auswahlleeren();
                cadimport.blockmodus = 0;
            }
        // The trial walk promised objects that the creators may still have
        // refused (an arc of radius 0 in an insert of scale 0, say).
        if (speicher.objektanzahl == global.importanfang)
            throw Cadfehler{QStringLiteral("Die Datei enthält nichts, was importiert werden kann.")};
        ergebnis.gelesen = true;
        rueckbau.behalten();
    } catch (const Cadfehler &f) {
        ergebnis.fehler = f.text;
    } catch (const std::bad_alloc &) {
        ergebnis.fehler = QStringLiteral("Für den Import reicht der Speicher nicht.");
    }
    return true;
}

} // namespace

Cadergebnis cadmodellimportieren(std::unique_ptr<CadZeichnung> zeichnung, const QString &dateiname)
{
    Cadergebnis ergebnis;
    // Each import replaces the model of the one before.
    cadimport.cadbild = std::move(zeichnung);
    CadZeichnung &z = *cadimport.cadbild;
    int32_t layout = 0;
    if (z.layouts.size() > 1) {
        QStringList namen;
        for (const CadLayout &l : z.layouts)
            namen.push_back(l.name);
        // The user chooses the sheet; the batch converter asks nothing and
        // takes the first.
        layout = cadimport.stapelkonvertierung ? 0 : meldewege().importfragen->blattwaehlen(namen);
        if (layout < 0 || size_t(layout) >= z.layouts.size())
            layout = 0;
    }
    z.aktuelleslayout = layout;

    Importlauf lauf;
    lauf.anfang = speicher.objektanzahl;
    Importrueckbau rueckbau; // what a failed walk created goes again
    const uint8_t altplanteil = global.aktiverplanteil, altfolie = global.aktivefolie;
    const auto altplanteilfolie = global.planteilfolie;
    const auto altplanteilsichtbar = global.planteilsichtbar;
    const auto altplanteilanzeige = global.planteilanzeige;
    const bool umgesetzt = importumsetzen(z, layout, dateiname, lauf, rueckbau, ergebnis);
    textlaengenleeren();
    if (!umgesetzt)
        return ergebnis;
    if (!ergebnis.gelesen) {
        // Nothing half-imported stays: the new objects, layers and sub-layers go,
        // and the user's layer is active again as it was.
        rueckbau.zurueck();
        for (const auto &[n, s] : lauf.neuefolien)
            global.folienamen[folienindex(uint8_t(n), uint8_t(s))].clear();
        for (int n : lauf.neueebenen)
            global.planteilnamen[n].clear();
        global.planteilfolie = altplanteilfolie;
        global.planteilsichtbar = altplanteilsichtbar;
        global.planteilanzeige = altplanteilanzeige;
        global.aktiverplanteil = altplanteil;
        global.aktivefolie = altfolie;
        meldewege().ebenenlisten->ebenenlistefuellen();
        meldewege().ebenenlisten->unterebenenlistefuellen();
        meldewege().ebenenlisten->planteilaktivierenklick(altplanteil);
        meldewege().ebenenlisten->folieaktivierenklick(altfolie);
        global.aktiverplanteil = altplanteil;
        global.aktivefolie = altfolie;
    }
    ergebnis.objekte = speicher.objektanzahl - lauf.anfang;
    meldewege().fortschritt->objektzaehlersetzen(QString());
    meldewege().fortschritt->objektzaehlerverbergen();
    return ergebnis;
}
