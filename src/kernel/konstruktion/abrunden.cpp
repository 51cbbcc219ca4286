#include "kernel/konstruktion/abrunden.h"

#include <cmath>
#include <numbers>
#include <optional>

#include "kernel/bearbeitung/duplizieren.h"
#include "kernel/speicher/attributzugriff.h"
#include "kernel/konstruktion/geometrie.h"
#include "kernel/speicher/geometriezugriff.h"
#include "kernel/speicher/global.h"
#include "kernel/konstruktion/kreisdreipunkte.h"
#include "kernel/speicher/meldewege.h"
#include "kernel/speicher/objekterzeugung.h"
#include "kernel/speicher/objektfarben.h"
#include "kernel/speicher/objektspeicher.h"
#include "kernel/speicher/systemtexte.h"
#include "kernel/konstruktion/trimmen.h"
#include "kernel/speicher/undo.h"
#include "platform/leihgabe.h"
#include "platform/meldung.h"
#include "platform/runden.h"
#include "platform/zustandsanmeldung.h"

TAbrunden abrunden;
static const Zustandsanmeldung abrundenanmeldung(abrunden);

namespace {

// Two directions closer than this (degrees) count as one line: the angle
// routine delivers 32-bit floats, so collinear lines may differ by a few ulps.
constexpr double winkeltoleranz = 1e-4;

bool linienart(uint8_t typ) { return typ == 1 || typ == 11 || typ == 12; }

// A live line entry of the drawing order with its record; a polygon (its
// picked edge) only where the line is not trimmed.
bool liniegueltig(int32_t position, bool kante)
{
    if (position < 1 || position > speicher.objektanzahl || !eintraglebt(position))
        return false;
    const uint8_t typ = objekttyplesen(position);
    if (typ == 3)
        return kante && recordansehen<Tpolygondaten>(position) != nullptr;
    return linienart(typ) && recordansehen<tliniendaten>(position) != nullptr;
}

// The end points of a picked line; a polygon gives its edge number segment.
void strecke(int32_t position, uint16_t segment, double (&p)[4])
{
    const Leihgabe nummer(global.segmentnummer, segment);
    linienpunktelesen(position, p[0], p[1], p[2], p[3]);
}

// The line again after the undo step's purges and copies may have moved it:
// its record slot stays with it, the copies get new slots.
int32_t liniewiederfinden(int32_t alt, int32_t slot)
{
    auto passt = [slot](int32_t p) {
        return p >= 1 && p <= speicher.objektanzahl
            && (linienart(speicher.objekttyp[p]) || speicher.objekttyp[p] == 3)
            && speicher.objektindex[p] == slot && eintraglebt(p);
    };
    if (passt(alt))
        return alt;
    for (int32_t p = 1; p <= speicher.objektanzahl; ++p)
        if (passt(p))
            return p;
    return 0;
}



// A coordinate rounded to four decimals, halves to even; values too large to
// carry four decimals stay as they are.
double vierstellig(double v)
{
    const double skaliert = v * 10000.0;
    if (!std::isfinite(skaliert) || std::fabs(skaliert) > 1e15)
        return v;
    return static_cast<double>(runden(skaliert)) / 10000.0;
}

// The end of a line kept by the pick (the keep rule of the line trims): the
// first end when the pick lies between the corner and it, else the second.
// An end on the corner gives no direction, so the other end is taken then.
void behaltenesende(double x1, double y1, double x2, double y2, double kx, double ky, double sx, double sy,
                    double &ex, double &ey)
{
    const bool erstes = klickzwischenpruefen(x1, y1, x2, y2, sx, sy, kx, ky);
    ex = erstes ? x1 : x2;
    ey = erstes ? y1 : y2;
    if (ex == sx && ey == sy) {
        ex = erstes ? x2 : x1;
        ey = erstes ? y2 : y1;
    }
}

void parallelmelden()
{
    meldungzeigen(systemtexte.parallelelinien, Meldungsart::Fehler, KnopfOk);
}

// The two picked lines, their corner, kept ends and directions from the corner.
struct Ecke
{
    int32_t a = 0, b = 0;         // positions of the first and second line
    int32_t slota = 0, slotb = 0; // their record slots
    double sx = 0, sy = 0;        // corner
    double akx = 0, aky = 0;      // kept end of the first line
    double bkx = 0, bky = 0;      // kept end of the second line
    double w1 = 0, w2 = 0;        // directions corner->kept end, degrees
};

// The common first steps of fillet and chamfer. False when there is nothing to
// do; parallel and collinear lines have been reported then.
bool eckebestimmen(bool aufvierstellen, uint8_t trimmmodus, Ecke &e)
{
    e.a = global.gewaehltesobjekt;
    e.b = global.zweitesobjekt;
    if (e.a == e.b || !liniegueltig(e.a, trimmmodus == 0) || !liniegueltig(e.b, trimmmodus < 2))
        return false;
    e.slota = speicher.objektindex[e.a];
    e.slotb = speicher.objektindex[e.b];

    double a[4] = {}, b[4] = {};
    strecke(e.a, abrunden.erstessegment, a);
    strecke(e.b, global.segmentnummer, b);
    if (aufvierstellen)
        for (int i = 0; i < 4; ++i) {
            a[i] = vierstellig(a[i]);
            b[i] = vierstellig(b[i]);
        }

    Punkt s;
    const bool gefunden = schnittpunktberechnen({a[0], a[1]}, {a[2], a[3]}, {b[0], b[1]}, {b[2], b[3]}, s);
    e.sx = s.x;
    e.sy = s.y;
    abrunden.schnittpunktx = e.sx;
    abrunden.schnittpunkty = e.sy;
    if (!gefunden) {
        parallelmelden();
        return false;
    }

    behaltenesende(a[0], a[1], a[2], a[3], global.klickpunkt1x, global.klickpunkt1y, e.sx, e.sy, e.akx, e.aky);
    behaltenesende(b[0], b[1], b[2], b[3], global.klickpunkt2x, global.klickpunkt2y, e.sx, e.sy, e.bkx, e.bky);
    if ((e.akx == e.sx && e.aky == e.sy) || (e.bkx == e.sx && e.bky == e.sy))
        return false; // a line of length 0 at the corner has no direction

    float w = 0.0f;
    richtungswinkelberechnen(e.sx, e.sy, e.akx, e.aky, w);
    e.w1 = w;
    richtungswinkelberechnen(e.sx, e.sy, e.bkx, e.bky, w);
    e.w2 = w;

    // Lines on one line that only touch at the corner form no corner: the
    // fillet's angle and the chamfer's would divide by zero.
    const double differenz = std::fabs(e.w1 - e.w2);
    if (differenz < winkeltoleranz || std::fabs(differenz - 180.0) < winkeltoleranz
        || std::fabs(differenz - 360.0) < winkeltoleranz) {
        parallelmelden();
        return false;
    }
    return true;
}

// Opens the construction's undo step. With trimming both lines are selected,
// the snapshot is taken and they are deselected again; without, a new step is
// opened. The lines are looked up again afterwards, since the step's purges
// and copies may have moved them. False when a line was lost.
bool undooeffnen(Ecke &e, uint8_t trimmmodus)
{
    if (trimmmodus > 0) {
        auswahlsetzen(e.a, 1);
        auswahlsetzen(e.b, 1);
        undokopieanlegen();
        e.a = liniewiederfinden(e.a, e.slota);
        e.b = liniewiederfinden(e.b, e.slotb);
        if (e.a > 0)
            auswahlsetzen(e.a, 0);
        if (e.b > 0)
            auswahlsetzen(e.b, 0);
    } else {
        undoschrittanlegen();
        e.a = liniewiederfinden(e.a, e.slota);
        e.b = liniewiederfinden(e.b, e.slotb);
    }
    global.gewaehltesobjekt = e.a;
    global.zweitesobjekt = e.b;
    return e.a > 0 && e.b > 0;
}

// Colour, line style and pen of the first line as the current attributes
// while the new object is created ("Eigenschaften übernehmen").
class Eigenschaften
{
public:
    explicit Eigenschaften(int32_t linie)
    {
        if (abrunden.eigenschaftenuebernehmen == 0)
            return;
        vorher_.emplace();
        uint32_t farbe = global.farbe;
        objektfarbelesen(linie, farbe);
        global.farbe = farbe;
        // A filled polygon's style (negative) would fill the new object.
        if (const int16_t stil = linienstillesen(linie); stil >= 0 || objekttyplesen(linie) != 3)
            global.linienstil = stil;
        global.stift = stiftlesen(linie);
    }

private:
    // The caller's attributes, given back when the object is created.
    std::optional<Zeichenattributewahren> vorher_;
};

// Creates the new object right behind the first line: the insertion point is
// moved to the line for the creation and set back behind the old end. The new
// entry is stamped with the current step and drawn. A second line behind the
// first moves up by one. Returns the new position, 0 when nothing was created.
template <class F> int32_t hinterlinieeinfuegen(Ecke &e, F &&erzeugen)
{
    const int32_t ende = speicher.objektanzahl;
    const int32_t gesamt = speicher.eintraggesamt;
    speicher.objektanzahl = e.a;
    erzeugen();
    if (speicher.eintraggesamt == gesamt) {
        speicher.objektanzahl = ende; // nothing created: the order stays as it was
        return 0;
    }
    const int32_t neu = e.a + 1;
    speicher.objektanzahl = ende + 1;
    if (e.b >= neu)
        e.b += 1;
    global.zweitesobjekt = e.b;
    erstellschrittsetzen(neu, speicher.undoschritt);
    tauschschrittsetzen(neu, 0);
    meldewege().zeichnung->objektzeichnen(neu);
    return neu;
}

// Whether the point at distance d from the corner towards the kept end still
// lies on the line (a line stopping short of the corner counts as extended to it).
bool ueberlinie(int32_t linie, double sx, double sy, double kx, double ky, double d)
{
    const int16_t stil = linienstillesen(linie);
    if (stil >= 60 && stil <= 69)
        return true;
    const double laenge = std::hypot(kx - sx, ky - sy);
    return d <= laenge * (1.0 + 1e-9);
}

bool endlich(std::initializer_list<double> werte)
{
    for (const double w : werte)
        if (!std::isfinite(w))
            return false;
    return true;
}

} // namespace

void linienabrunden()
{
    Ecke e;
    if (!eckebestimmen(true, abrunden.abrundtrimmmodus, e))
        return;
    const double r = abrunden.abrundungsradius;
    if (!std::isfinite(r) || r <= 0.0)
        return;

    // Bisector of the two kept directions.
    double wm = (e.w1 + e.w2) / 2.0;
    if (std::fabs(e.w1 - e.w2) > 180.0)
        wm += 180.0;
    if (wm > 360.0)
        wm -= 360.0;
    const double beta = std::fabs(e.w1 - wm) * std::numbers::pi / 180.0;
    const double sinbeta = std::sin(beta);
    if (sinbeta == 0.0)
        return;
    const double dc = std::fabs(r / sinbeta);                                  // corner to centre
    const double dt = std::fabs(r * std::sin(std::numbers::pi / 2.0 - beta) / sinbeta); // corner to tangent points

    // A tangent point beyond the kept end of a line would turn a trimmed
    // line round and leave the arc off the line: a radius that large makes
    // nothing. Infinite construction lines have no end.
    if (!ueberlinie(e.a, e.sx, e.sy, e.akx, e.aky, dt) || !ueberlinie(e.b, e.sx, e.sy, e.bkx, e.bky, dt))
        return;

    // Plain points, not structured bindings: the arc's lambda below takes them.
    const Punkt t1 = punktinrichtung({e.sx, e.sy}, dt, e.w1);
    const Punkt t2 = punktinrichtung({e.sx, e.sy}, dt, e.w2);
    const Punkt m = punktinrichtung({e.sx, e.sy}, std::fabs(dc - r), wm);
    if (!endlich({t1.x, t1.y, t2.x, t2.y, m.x, m.y}))
        return;

    const uint8_t modus = abrunden.abrundtrimmmodus;
    if (!undooeffnen(e, modus))
        return;
    if (modus >= 1) {
        linienpunktesetzen(e.a, e.akx, e.aky, t1.x, t1.y);
        meldewege().zeichnung->objektzeichnen(e.a);
    }
    if (modus == 2) {
        linienpunktesetzen(e.b, e.bkx, e.bky, t2.x, t2.y);
        meldewege().zeichnung->objektzeichnen(e.b);
    }

    const Eigenschaften eigenschaften(e.a);
    hinterlinieeinfuegen(e, [&] { dreipunktbogenerzeugen(t1.x, t1.y, m.x, m.y, t2.x, t2.y); });
}

void linienbefasen()
{
    Ecke e;
    if (!eckebestimmen(false, abrunden.fasentrimmmodus, e))
        return;
    const double l = abrunden.fasenlaenge;
    if (!std::isfinite(l))
        return;

    double d = l;
    if (abrunden.fasenabstand == 0) {
        // Distance along each line that makes the chamfer line l long.
        const double alpha = std::fabs(e.w1 - e.w2);
        const double sinhalb = std::sin(alpha / 2.0 * std::numbers::pi / 180.0);
        if (sinhalb == 0.0)
            return;
        d = (l / 2.0) / sinhalb;
    }
    // A chamfer point beyond the kept end of a line would turn a trimmed line
    // round: a chamfer that long makes nothing, as the fillet does.
    if (!ueberlinie(e.a, e.sx, e.sy, e.akx, e.aky, d) || !ueberlinie(e.b, e.sx, e.sy, e.bkx, e.bky, d))
        return;

    const auto [q1x, q1y] = punktinrichtung({e.sx, e.sy}, d, e.w1);
    const auto [q2x, q2y] = punktinrichtung({e.sx, e.sy}, d, e.w2);
    // The creator takes window pixels.
    const double z = global.zoomfaktor;
    const double ox = speicher.ursprungx;
    const double oy = speicher.ursprungy;
    const double f1x = (q1x - ox) / z, f1y = (q1y - oy) / z;
    const double f2x = (q2x - ox) / z, f2y = (q2y - oy) / z;
    if (!(z > 0.0) || !endlich({q1x, q1y, q2x, q2y, f1x, f1y, f2x, f2y}))
        return;

    const uint8_t modus = abrunden.fasentrimmmodus;
    if (!undooeffnen(e, modus))
        return;
    if (modus >= 1)
        linienpunktesetzen(e.a, e.akx, e.aky, q1x, q1y);
    if (modus == 2)
        linienpunktesetzen(e.b, e.bkx, e.bky, q2x, q2y);
    meldewege().zeichnung->objektzeichnen(e.a);
    meldewege().zeichnung->objektzeichnen(e.b);

    const Eigenschaften eigenschaften(e.a);
    hinterlinieeinfuegen(e, [&] { linieerzeugen(global.farbe, 0, f1x, f1y, f2x, f2y, 0); });
}
