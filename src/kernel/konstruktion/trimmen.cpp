#include "kernel/konstruktion/trimmen.h"

#include <cmath>
#include <initializer_list>
#include <utility>

#include "geometrie/punkt.h"
#include "kernel/konstruktion/geometrie.h"
#include "kernel/speicher/geometriezugriff.h"
#include "kernel/speicher/global.h"
#include "kernel/speicher/objektspeicher.h"
#include "kernel/speicher/systemtexte.h"
#include "kernel/speicher/undo.h"
#include "platform/leihgabe.h"
#include "platform/meldung.h"
#include "platform/zustandsanmeldung.h"

TTrimmen trimmen;
static const Zustandsanmeldung trimmenanmeldung(trimmen);
TTrimmschnitte trimmschnitte;
static const Zustandsanmeldung trimmschnitteanmeldung(trimmschnitte);

namespace {

// The tool number under which the angle routine measures parameter angles on
// ellipses (the circle trim at a line).
constexpr uint16_t kreistrimmwerkzeug = 106;

bool linienart(uint8_t typ) { return typ == 1 || typ == 11 || typ == 12; }
bool bogenart(uint8_t typ) { return typ == 2; }
bool kurvenart(uint8_t typ) { return typ == 3 || typ == 4 || typ == 5; }
// The cutting line of "Linien trimmen (erste)" may be a polygon edge
// (global.segmentnummer); it is not changed.
bool schnittlinienart(uint8_t typ) { return linienart(typ) || typ == 3; }

// A picked entry the trims may work on: inside the drawing order, alive and of
// one of the wanted kinds.
bool eintragpruefen(int32_t position, bool (*art)(uint8_t))
{
    return position >= 1 && position <= speicher.objektanzahl && eintraglebt(position) &&
           art(objekttyplesen(position));
}

// The entries of a trim: two different ones of the wanted kinds.
bool paarpruefen(int32_t erstes, bool (*erste)(uint8_t), int32_t zweites, bool (*zweite)(uint8_t))
{
    return erstes != zweites && eintragpruefen(erstes, erste) && eintragpruefen(zweites, zweite);
}

// The position after the snapshot of the entry that held the record slot at
// the given position before: the snapshot only moves entries towards the end,
// and the original keeps its record while its copy gets a new one.
int32_t eintragwiederfinden(int32_t position, uint8_t typ, int32_t slot)
{
    const Recordart art = recordartvontyp(typ);
    for (int32_t p = position; p <= speicher.objektanzahl; ++p)
        if (speicher.objektindex[p] == slot && recordartvontyp(speicher.objekttyp[p]) == art)
            return p;
    return position;
}

// Selects both entries, takes the copy-on-write snapshot (one new undo step
// whose dead copies keep the old state right behind the originals) and
// deselects both again. The picked positions follow their entries.
void schnappschussnehmen(int32_t &erstes, int32_t &zweites)
{
    const uint8_t typ1 = objekttyplesen(erstes);
    const uint8_t typ2 = objekttyplesen(zweites);
    const int32_t slot1 = speicher.objektindex[erstes];
    const int32_t slot2 = speicher.objektindex[zweites];
    auswahlsetzen(erstes, 1);
    auswahlsetzen(zweites, 1);
    undokopieanlegen();
    erstes = eintragwiederfinden(erstes, typ1, slot1);
    zweites = eintragwiederfinden(zweites, typ2, slot2);
    auswahlsetzen(erstes, 0);
    auswahlsetzen(zweites, 0);
    global.gewaehltesobjekt = erstes;
    global.zweitesobjekt = zweites;
}

// Position of P along the direction d, measured from A.
double lage(Punkt a, double dx, double dy, Punkt p) { return (p.x - a.x) * dx + (p.y - a.y) * dy; }

// Cuts or extends the line at S by the keep rule.
void linieanpassen(int32_t position, Punkt e1, Punkt e2, Punkt s, Punkt k)
{
    if (klickzwischenpruefen(e1.x, e1.y, e2.x, e2.y, s.x, s.y, k.x, k.y))
        linienpunktesetzen(position, e1.x, e1.y, s.x, s.y);
    else
        linienpunktesetzen(position, s.x, s.y, e2.x, e2.y);
}

// The intersections the snap engine left, at most two; 0 when one of them is
// not a number.
int32_t schnittpunkteholen(Punkt &s1, Punkt &s2)
{
    const TGlobal &g = global;
    const int32_t anzahl = g.schnittanzahl < 0 ? 0 : (g.schnittanzahl > 2 ? 2 : g.schnittanzahl);
    s1 = {g.schnittpunkt1x, g.schnittpunkt1y};
    s2 = {g.schnittpunkt2x, g.schnittpunkt2y};
    if (anzahl >= 1 && !(std::isfinite(s1.x) && std::isfinite(s1.y)))
        return 0;
    if (anzahl == 2 && !(std::isfinite(s2.x) && std::isfinite(s2.y)))
        return 0;
    return anzahl;
}

// Runs one of the snap engine's finders; the arc angles it leaves behind are
// put back and nothing counts as found when no finder is installed.
void schnittesuchen(const std::function<void(int32_t, int32_t)> &finder, int32_t erstes, int32_t zweites)
{
    TGlobal &g = global;
    const Leihgabe startwinkel(g.startwinkel);
    const Leihgabe endwinkel(g.endwinkel);
    g.schnittanzahl = 0;
    if (finder)
        finder(erstes, zweites);
}

// The line (first entry) at the intersections of the snap engine with the
// second entry: one point by the keep rule; two points keep the chord when the
// pick lies between them along the line, else the keep rule at the nearer one.
void linieanschnittentrimmen()
{
    Punkt s1, s2;
    const int32_t anzahl = schnittpunkteholen(s1, s2);
    if (anzahl == 0)
        return;
    int32_t linie = global.gewaehltesobjekt;
    int32_t anderes = global.zweitesobjekt;
    Punkt e1, e2;
    linienpunktelesen(linie, e1.x, e1.y, e2.x, e2.y);
    const Punkt k{global.klickpunkt1x, global.klickpunkt1y};
    schnappschussnehmen(linie, anderes);
    if (anzahl == 1) {
        linieanpassen(linie, e1, e2, s1, k);
        return;
    }
    double dx = e2.x - e1.x;
    double dy = e2.y - e1.y;
    if (dx == 0.0 && dy == 0.0)
        dx = s2.x - s1.x, dy = s2.y - s1.y;
    const double t1 = lage(e1, dx, dy, s1);
    const double t2 = lage(e1, dx, dy, s2);
    const double tk = lage(e1, dx, dy, k);
    if ((t1 <= tk && tk <= t2) || (t2 <= tk && tk <= t1)) {
        linienpunktesetzen(linie, s1.x, s1.y, s2.x, s2.y);
        return;
    }
    const double d1 = std::hypot(k.x - s1.x, k.y - s1.y);
    const double d2 = std::hypot(k.x - s2.x, k.y - s2.y);
    linieanpassen(linie, e1, e2, d1 < d2 ? s1 : s2, k);
}

// Trims the chosen line (first entry) at the intersections the finder gives
// with the second entry, which must be of the kind art.
void linieanobjekttrimmen(bool (*art)(uint8_t), const std::function<void(int32_t, int32_t)> &finder)
{
    const int32_t linie = global.gewaehltesobjekt;
    const int32_t anderes = global.zweitesobjekt;
    if (!paarpruefen(linie, linienart, anderes, art))
        return;
    schnittesuchen(finder, linie, anderes);
    linieanschnittentrimmen();
}

// Angle of C->P in the frame of an arc turned by its rotation, measured with
// the user axes set to that rotation and the elliptic scaling of the circle
// trims on, so that on an ellipse it is the parameter angle. The user's axis
// angle, the tool number and the arc radii are put back.
float bogenwinkelmessen(Punkt c, Punkt p, double radiusx, double radiusy, float drehwinkel)
{
    TGlobal &g = global;
    const Leihgabe achsenwinkel(g.achsenwinkel, drehwinkel);
    const Leihgabe funktion(g.funktion, kreistrimmwerkzeug);
    const Leihgabe altradiusx(g.radiusx, radiusx);
    const Leihgabe altradiusy(g.radiusy, radiusy);
    float winkel = 0.0f;
    linienwinkelberechnen(c.x, c.y, p.x, p.y, winkel);
    return winkel;
}

// A whole circle or ellipse becomes the arc between the two intersections on
// the side of the pick: from the lower to the higher angle when the pick lies
// strictly between them, else the other way round through 0.
void ganzkreisschneiden(int32_t position, Punkt s1, Punkt s2, Punkt k)
{
    double mx = 0, my = 0, rx = 0, ry = 0;
    float start = 0, ende = 0, dreh = 0;
    bogenlesen(position, mx, my, rx, ry, start, ende, dreh);
    const Punkt c{mx, my};
    float a1 = bogenwinkelmessen(c, s1, rx, ry, dreh);
    float a2 = bogenwinkelmessen(c, s2, rx, ry, dreh);
    const float p = bogenwinkelmessen(c, k, rx, ry, dreh);
    if (a2 < a1)
        std::swap(a1, a2);
    if (a1 < p && p < a2)
        bogenwinkelsetzen(position, a1, a2, dreh);
    else
        bogenwinkelsetzen(position, a2, a1 + 360.0f, dreh);
}

} // namespace

bool klickzwischenpruefen(double e1x, double e1y, double e2x, double e2y, double sx, double sy, double kx,
                          double ky)
{
    const Punkt e1{e1x, e1y};
    double dx = e2x - e1x;
    double dy = e2y - e1y;
    // A line without length is measured along the direction to S.
    if (dx == 0.0 && dy == 0.0)
        dx = sx - e1x, dy = sy - e1y;
    const double ts = lage(e1, dx, dy, {sx, sy});
    const double tk = lage(e1, dx, dy, {kx, ky});
    return (tk > 0.0 && tk < ts) || (tk < 0.0 && tk > ts);
}

void linientrimmen()
{
    TGlobal &g = global;
    int32_t erste = g.gewaehltesobjekt;
    int32_t zweite = g.zweitesobjekt;
    if (!paarpruefen(erste, linienart, zweite, trimmen.beidetrimmen == 1 ? linienart : schnittlinienart))
        return;
    Punkt a1, a2, b1, b2;
    linienpunktelesen(erste, a1.x, a1.y, a2.x, a2.y);
    linienpunktelesen(zweite, b1.x, b1.y, b2.x, b2.y);
    Punkt s;
    if (!schnittpunktberechnen(a1, a2, b1, b2, s)) {
        meldungzeigen(systemtexte.parallelelinien, Meldungsart::Fehler, KnopfOk);
        return;
    }
    if (trimmen.mehrfachtrimmen != 1)
        schnappschussnehmen(erste, zweite);
    linieanpassen(erste, a1, a2, s, {g.klickpunkt1x, g.klickpunkt1y});
    if (trimmen.beidetrimmen == 1)
        linieanpassen(zweite, b1, b2, s, {g.klickpunkt2x, g.klickpunkt2y});
}

void linieankreistrimmen()
{
    linieanobjekttrimmen(bogenart, trimmschnitte.liniebogenschneiden);
}

void linieankurvetrimmen()
{
    linieanobjekttrimmen(kurvenart, trimmschnitte.liniekurveschneiden);
}

void kreisetrimmen()
{
    TGlobal &g = global;
    int32_t erster = g.gewaehltesobjekt;
    int32_t zweiter = g.zweitesobjekt;
    if (!paarpruefen(erster, bogenart, zweiter, bogenart))
        return;
    schnittesuchen(trimmschnitte.boegenschneiden, erster, zweiter);
    Punkt s1, s2;
    if (g.schnittanzahl != 2 || schnittpunkteholen(s1, s2) != 2)
        return;
    // Only true circles are cut here.
    for (int32_t bogen : {erster, zweiter}) {
        double mx = 0, my = 0, rx = 0, ry = 0;
        float start = 0, ende = 0, dreh = 0;
        bogenlesen(bogen, mx, my, rx, ry, start, ende, dreh);
        if (rx != ry)
            return;
    }
    schnappschussnehmen(erster, zweiter);
    ganzkreisschneiden(erster, s1, s2, {g.klickpunkt1x, g.klickpunkt1y});
    if (trimmen.kreisebeidetrimmen == 1)
        ganzkreisschneiden(zweiter, s1, s2, {g.klickpunkt2x, g.klickpunkt2y});
}

void kreisanlinietrimmen()
{
    TGlobal &g = global;
    int32_t bogen = g.gewaehltesobjekt;
    int32_t linie = g.zweitesobjekt;
    if (!paarpruefen(bogen, bogenart, linie, linienart))
        return;
    double mx = 0, my = 0, rx = 0, ry = 0;
    float s = 0, e = 0, dreh = 0;
    bogenlesen(bogen, mx, my, rx, ry, s, e, dreh);

    // The line is intersected with the arc's whole outline, which the snap
    // engine does under this tool number.
    {
        const Leihgabe funktion(g.funktion, kreistrimmwerkzeug);
        schnittesuchen(trimmschnitte.liniebogenschneiden, linie, bogen);
    }
    Punkt s1, s2;
    if (g.schnittanzahl != 2 || schnittpunkteholen(s1, s2) != 2)
        return;

    schnappschussnehmen(bogen, linie);
    const Punkt k{g.klickpunkt1x, g.klickpunkt1y};
    if (std::fabs(std::fabs(static_cast<double>(e) - static_cast<double>(s)) - 360.0) < 1e-4) {
        ganzkreisschneiden(bogen, s1, s2, k);
        return;
    }
    const Punkt c{mx, my};
    float p = bogenwinkelmessen(c, k, rx, ry, dreh);
    const double d1 = std::hypot(k.x - s1.x, k.y - s1.y);
    const double d2 = std::hypot(k.x - s2.x, k.y - s2.y);
    float x = bogenwinkelmessen(c, d1 < d2 ? s1 : s2, rx, ry, dreh);
    if (e > 360.0f) {
        if (p < s)
            p += 360.0f;
        if (x < s)
            x += 360.0f;
    }
    if (s < p && p < e) {
        if (x < p)
            bogenwinkelsetzen(bogen, x, e, dreh);
        else if (x > p)
            bogenwinkelsetzen(bogen, s, x, dreh);
    }
}
