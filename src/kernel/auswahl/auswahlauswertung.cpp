// The selection evaluation and the extents routines. Every scan walks the
// drawing order once and widens the selection or marking box by the extent
// points of each entry it takes; which points an entry of a kind gives is
// decided in one place (ausdehnungspunkte), with the differences between
// the scans held in an Ausdehnungsregel.
#include "kernel/auswahl/auswahlauswertung.h"

#include <QElapsedTimer>
#include <QString>
#include <cmath>

#include "kernel/auswahl/hilfslinieclip.h"
#include "kernel/speicher/attributzugriff.h"
#include "kernel/auswahl/auswahl.h"
#include "kernel/bemassung/bemassung.h"
#include "kernel/speicher/bildobjekte.h"
#include "kernel/konstruktion/geometrie.h"
#include "kernel/speicher/geometriezugriff.h"
#include "kernel/speicher/global.h"
#include "kernel/bemassung/masstextrahmen.h"
#include "kernel/speicher/meldewege.h"
#include "kernel/speicher/objektfarben.h"
#include "kernel/speicher/objektspeicher.h"
#include "geometrie/winkel.h"
#include "kernel/konstruktion/kurvenpunkte.h"
#include "platform/leihgabe.h"
#include "platform/zustandsanmeldung.h"

TAuswahlauswertung auswahlauswertung;
static const Zustandsanmeldung auswahlauswertunganmeldung(auswahlauswertung);

namespace {

constexpr double grenzenreset = 1e9;
// Start value for objektgrenzenermitteln alone; the other scans start from grenzenreset.
constexpr double objektgrenzenreset = 1e6;
// A selection of this many entries or more draws its transform previews as a frame.
constexpr int32_t vorschauhoechstzahl = 5000;
// In milliseconds, compared with the measured time of one trial drawing.
constexpr int64_t vorschauhoechstdauer = 100;
// Guard of the sampling loops against damaged angles.
constexpr int bogenhoechstschritte = 1000;

// Only differences between two calls mean anything: the built-in clock starts at the first call. A
// clock set in vorschauuhr takes precedence, which makes the time limit controllable from outside.
int64_t millisekunden()
{
    if (auswahlauswertung.vorschauuhr)
        return auswahlauswertung.vorschauuhr();
    static QElapsedTimer uhr;
    if (!uhr.isValid())
        uhr.start();
    return uhr.elapsed();
}

// Puts the minimum above the maximum, so the first point sets all four sides and a box with no
// points stays recognisable as empty. wert has to exceed the drawing's coordinates, because a
// point beyond it would move only one side of its axis.
void auswahlgrenzenzuruecksetzen(double wert)
{
    global.auswahlxmin = wert;
    global.auswahlymin = wert;
    global.auswahlxmax = -wert;
    global.auswahlymax = -wert;
}

void markierungsgrenzenzuruecksetzen()
{
    global.markierungxmin = grenzenreset;
    global.markierungymin = grenzenreset;
    global.markierungxmax = -grenzenreset;
    global.markierungymax = -grenzenreset;
}

// Picks the target box: marked entries widen the marking box, selected ones the selection box, so
// both can be measured in one pass.
inline void erweitern(bool markierung, double x, double y)
{
    if (markierung)
        markierunggrenzenerweitern(x, y);
    else
        grenzenerweitern(x, y);
}

// The polyline of the curve the painter has just computed, points 1 .. count - 1.
void kurvenpunkteerweitern(bool markierung)
{
    // The cap keeps the index below kurvenpunktemaximum whatever count the calculation left; with
    // a count of 0 or 1 the loop does not run.
    int32_t anzahl = global.kurvenpunktanzahl;
    if (anzahl > kurvenpunktemaximum)
        anzahl = kurvenpunktemaximum;
    for (int32_t k = 1; k <= anzahl - 1; ++k)
        erweitern(markierung, global.kurvenpunktex[k], global.kurvenpunktey[k]);
}

// Takes no points as arguments: the control points have to be in speicher.punktex and punktey from
// index 1, and the curve is then read from global.kurvenpunktex and kurvenpunktey. Each call
// replaces the previous curve.
void kurveberechnen(int32_t anzahl, uint8_t splineart)
{
    kurvenpunkteberechnen(anzahl, 3, 0, splineart);
}

// Widens by the points of a 1-degree arc of radius r around (sx, sy) from
// alpha to beta (beta raised by a full turn when below alpha).
void gradbogenerweitern(double sx, double sy, double r, double alpha, double beta)
{
    // Hands over grenzenerweitern itself, so these arcs always go to the selection box, never to
    // the marking box.
    gradbogenlaufen(sx, sy, r, alpha, beta, grenzenerweitern);
}

double abstand(double x1, double y1, double x2, double y2)
{
    return std::hypot(x2 - x1, y2 - y1);
}

} // namespace

// --- Primitives -----------------------------------------------------------------

void grenzenerweitern(double x, double y)
{
    // Comparisons with a value that is not a number are false: such a point
    // changes nothing, and nothing here can raise.
    if (!(x > -1e10 && x < 1e10 && y > -1e10 && y < 1e10))
        return;
    // Four separate tests and no else: after a reset the first point, say (5, 7), must become
    // minimum and maximum at once and give the box 5..5, 7..7.
    if (x < global.auswahlxmin)
        global.auswahlxmin = x;
    if (y < global.auswahlymin)
        global.auswahlymin = y;
    if (x > global.auswahlxmax)
        global.auswahlxmax = x;
    if (y > global.auswahlymax)
        global.auswahlymax = y;
}

// Each axis is compared for itself: a coordinate that is not a number changes nothing on its axis,
// while the other coordinate still counts.
void markierunggrenzenerweitern(double x, double y)
{
    if (x < global.markierungxmin)
        global.markierungxmin = x;
    if (y < global.markierungymin)
        global.markierungymin = y;
    if (x > global.markierungxmax)
        global.markierungxmax = x;
    if (y > global.markierungymax)
        global.markierungymax = y;
}

// --- Arc sampling ---------------------------------------------------------------

double bogenschrittfein(double radiusx, double radiusy)
{
    // Pi times the sum of both radii is the exact circumference of a circle and an approximation
    // for an ellipse; fabs keeps negative radii from shrinking it.
    const double umfang = M_PI * (std::fabs(radiusx) + std::fabs(radiusy));
    double schritt = 18.0;
    // One step covers about 5 units of the circumference, limited to 1 to 18 degrees. Radius 50
    // gives a circumference of 314.16 and a step of 5.73 degrees; radius 10 gives 28.6, cut to 18;
    // radius 1000 gives 0.29, raised to 1.
    if (!(umfang < 1.0))
        schritt = 360.0 / (umfang / 5.0);
    // Written as a negated comparison so that a step that is not a number, from damaged radii,
    // also becomes 1.
    if (!(schritt >= 1.0))
        schritt = 1.0;
    if (schritt > 18.0)
        schritt = 18.0;
    return schritt;
}

void bogenabtasten(double mittex, double mittey, double radiusx, double radiusy, float startwinkel,
                   float endwinkel, float drehwinkel, double schritt, bool mindestspanne,
                   void (*erweitern)(double x, double y))
{
    const double cosdreh = kosinusberechnen(drehwinkel);
    const double sindreh = sinusberechnen(drehwinkel);
    // The point is computed on the unrotated ellipse and then turned by drehwinkel around the
    // centre. The minus sign in v makes angles run towards smaller y: at 90 degrees without
    // rotation the point lies at mittey - radiusy.
    const auto punkt = [&](double a) {
        const double u = radiusx * kosinusberechnen(float(a));
        const double v = -radiusy * sinusberechnen(float(a));
        erweitern(mittex + u * cosdreh + v * sindreh, mittey + v * cosdreh - u * sindreh);
    };
    const double alpha = startwinkel;
    const double beta = endwinkel;
    punkt(alpha);
    // With mindestspanne set, an arc of at most 1 degree is described by its two end points alone.
    if (!mindestspanne || std::fabs(beta - alpha) > 1.0) {
        double a = alpha;
        int schritte = 0;
        // The start and end points are taken outside the loop, which fills in the points between.
        // From 0 to 90 with step 18 it gives 18, 36, 54 and 72 and stops there, since 72 is not
        // below 90 - 18. The step counter ends the loop even if the angles would need far more
        // steps.
        do {
            a += schritt;
            punkt(a);
        } while (a < beta - schritt && ++schritte < bogenhoechstschritte);
    }
    punkt(beta);
}

// --- Extent points ----------------------------------------------------------------

void bemassungsausdehnung(uint8_t typ, double x1, double y1, double x2, double y2, double x3, double y3,
                          double x4, double y4, Massregel regel)
{
    // Cases that return have described the dimension completely; those that break go on to the
    // general bemassungsgrenzenermitteln at the end. Kinds 12, 13 and 14 do either, depending on
    // regel.
    switch (typ) {
    case 7:
        // Of P1 and P2 only the midpoint counts here, so the two points themselves may lie outside
        // the box.
        grenzenerweitern((x1 + x2) / 2.0, (y1 + y2) / 2.0);
        grenzenerweitern(x3, y3);
        grenzenerweitern(x4, y4);
        return;
    case 8:
    case 9:
        grenzenerweitern(x2, y2);
        grenzenerweitern(x3, y3);
        grenzenerweitern(x4, y4);
        return;
    case 10:
        winkelmassgrenzenermitteln(typ, x1, y1, x2, y2, x3, y3, x4, y4);
        return;
    case 11: {
        // The dimension arc around the crossing of P1P2 and P3P4; lines that do
        // not cross have no arc, and only their points count.
        Punkt s;
        float alpha, beta;
        // The arc runs around the crossing point with the distance to P4 as its radius. s, alpha
        // and beta are used only when bogenlaengenbogen reports a crossing, as they have no
        // initial value of their own.
        if (bogenlaengenbogen(x1, y1, x2, y2, x3, y3, x4, y4, s, alpha, beta))
            gradbogenerweitern(s.x, s.y, abstand(s.x, s.y, x4, y4), alpha, beta);
        grenzenerweitern(x1, y1);
        grenzenerweitern(x2, y2);
        grenzenerweitern(x3, y3);
        grenzenerweitern(x4, y4);
        return;
    }
    case 12:
    case 13:
        // The selection evaluation and the group scan each have their own points for these kinds;
        // under Massregel::objekt they go to the general routine.
        if (regel == Massregel::auswertung) {
            grenzenerweitern(x1, y1);
            kotengrenzenermitteln(x1, y1, x2, y2, x3, y3, x4, y4);
            return;
        }
        if (regel == Massregel::gruppe) {
            grenzenerweitern(x1, y1);
            grenzenerweitern(x3, y3);
            grenzenerweitern(x4, y3);
            return;
        }
        break;
    case 14:
        if (regel == Massregel::auswertung) {
            float alpha, beta;
            // P1 is the centre, the directions to P2 and P3 bound the arc and the distance to P4
            // is its radius. With P1 (0, 0) and P4 (3, 4) the arc has radius 5.
            richtungswinkelberechnen(x1, y1, x2, y2, alpha);
            richtungswinkelberechnen(x1, y1, x3, y3, beta);
            gradbogenerweitern(x1, y1, abstand(x1, y1, x4, y4), alpha, beta);
            grenzenerweitern(x1, y1);
            return;
        }
        break;
    default:
        break;
    }
    bemassungsgrenzenermitteln(typ, x1, y1, x2, y2, x3, y3, x4, y4);
}

// Returns the line style for curves, arcs and polygons and 0 for the rest; callers read a negative
// style as a filled area. The work goes through shared buffers: punktex, punktey, punktanzahl and
// the curve points in global may be overwritten, so a caller must not keep data there across a
// call.
int16_t ausdehnungspunkte(int32_t position, uint8_t typ, const Ausdehnungsregel &regel)
{
    const bool mk = regel.markierung;
    switch (typ) {
    case 1:
    case 11:
    case 12: {
        double x1 = 0, y1 = 0, x2 = 0, y2 = 0;
        linienpunktelesen(position, x1, y1, x2, y2);
        // Kinds 11 and 12 skip the clipping only under nurliniegeklappt; kind 1 is clipped under
        // every rule.
        if (regel.linien != Linienregel::nurliniegeklappt || typ == 1)
            hilfslinieclip(position, x1, y1, x2, y2);
        // Under ohnehilfslinien the condition above is always true, so hilfslinieclip has run for
        // this very entry before its flag is read.
        if (regel.linien == Linienregel::ohnehilfslinien && global.hilfslinieerkannt == 1)
            return 0;
        erweitern(mk, x1, y1);
        erweitern(mk, x2, y2);
        return 0;
    }
    case 3:
    case 6: {
        uint16_t anzahl = 0;
        polygonpunktelesen(position, anzahl);
        speicher.punktanzahl = anzahl;
        for (int32_t k = 1; k <= anzahl; ++k)
            erweitern(mk, speicher.punktex[k], speicher.punktey[k]);
        return linienstillesen(position);
    }
    case 4: {
        double x1 = 0, y1 = 0, x2 = 0, y2 = 0, x3 = 0, y3 = 0, x4 = 0, y4 = 0;
        bezierpunktelesen(position, x1, y1, x2, y2, x3, y3, x4, y4);
        // The control points of a Bezier curve can lie far outside it, so the box is taken from
        // the computed curve. The points travel there through the shared buffer, in order from
        // index 1.
        speicher.punktex[1] = x1, speicher.punktey[1] = y1;
        speicher.punktex[2] = x2, speicher.punktey[2] = y2;
        speicher.punktex[3] = x3, speicher.punktey[3] = y3;
        speicher.punktex[4] = x4, speicher.punktey[4] = y4;
        kurveberechnen(4, 0);
        kurvenpunkteerweitern(mk);
        return linienstillesen(position);
    }
    case 5: {
        uint16_t anzahl = 0;
        polygonpunkteholen(position, anzahl);
        speicher.punktanzahl = anzahl;
        // Either the computed curve or just the stored points count. The second way saves the
        // curve calculation, but the box then follows the points and not the drawn line.
        if (regel.splinekurve) {
            uint8_t art = 0;
            splineartlesen(position, art);
            kurveberechnen(anzahl, art);
            kurvenpunkteerweitern(mk);
        } else {
            for (int32_t k = 1; k <= anzahl; ++k)
                erweitern(mk, speicher.punktex[k], speicher.punktey[k]);
        }
        return linienstillesen(position);
    }
    case 2: {
        double mx = 0, my = 0, rx = 0, ry = 0;
        float alpha = 0, beta = 0, dreh = 0;
        bogenlesen(position, mx, my, rx, ry, alpha, beta, dreh);
        // The coarse step divides the span into 36 parts: a full circle from 0 to 360 is sampled
        // every 10 degrees, whatever its radius.
        const double schritt = regel.bogenfein ? bogenschrittfein(rx, ry) : (double(beta) - double(alpha)) / 36.0;
        bogenabtasten(mx, my, rx, ry, alpha, beta, dreh, schritt, regel.bogenmindestspanne,
                      mk ? &markierunggrenzenerweitern : &grenzenerweitern);
        const int16_t stil = linienstillesen(position);
        // A filled arc takes in its centre as well. An arc from 30 to 60 degrees with radius 10
        // around (0, 0) spans x from 5 to 8.66; with the centre it spans 0 to 8.66.
        if (stil < 0)
            erweitern(mk, mx, my);
        return stil;
    }
    default:
        break;
    }
    // Pictures, texts and dimensions widen only the selection box.
    if (mk)
        return 0;
    switch (typ) {
    case 16:
    case 39:
    case 38: {
        double x1 = 0, y1 = 0, x2 = 0, y2 = 0, x3 = 0, y3 = 0;
        bildeckenlesen(position, x1, y1, x2, y2, x3, y3);
        grenzenerweitern(x1, y1);
        grenzenerweitern(x2, y2);
        grenzenerweitern(x3, y3);
        // Only three corners are stored; the fourth follows from the parallelogram. Corners (0,
        // 0), (10, 0) and (0, 5) give (10, 5), and the sum also holds for rotated pictures.
        grenzenerweitern(x3 + (x2 - x1), y3 + (y2 - y1));
        return 0;
    }
    case 17:
    case 18: {
        double x1 = 0, y1 = 0, x2 = 0, y2 = 0, x3 = 0, y3 = 0, x4 = 0, y4 = 0;
        textumrisslesen(position, x1, y1, x2, y2, x3, y3, x4, y4);
        grenzenerweitern(x1, y1);
        grenzenerweitern(x2, y2);
        grenzenerweitern(x3, y3);
        grenzenerweitern(x4, y4);
        return 0;
    }
    case 7: {
        double x1 = 0, y1 = 0, x2 = 0, y2 = 0, x3 = 0, y3 = 0, x4 = 0, y4 = 0;
        uint8_t masstyp = 0;
        bemassungberechnen(position, speicher.ursprungx, speicher.ursprungy, x1, y1, x2, y2, x3, y3, x4, y4,
                           masstyp);
        // masstyp is the dimension's own kind from bemassungberechnen, not the entry kind typ; the
        // two number ranges overlap but mean different things.
        bemassungsausdehnung(masstyp, x1, y1, x2, y2, x3, y3, x4, y4, regel.mass);
        return 0;
    }
    default:
        return 0;
    }
}

// --- Selection evaluation -------------------------------------------------------

void auswahlauswerten()
{
    global.vorschauprobe = 0;
    global.flaecheausgewaehlt = 0;
    global.metafileausgewaehlt = 0;
    global.textausgewaehlt = 0;
    global.verlaufausgewaehlt = 0;
    global.schraffurausgewaehlt = 0;
    global.kurvennurberechnen = 1;
    auswahlgrenzenzuruecksetzen(grenzenreset);
    markierungsgrenzenzuruecksetzen();
    // The flag is rebuilt from the selected bytes, so a value that no longer matches them is
    // corrected by the scan.
    speicher.auswahlvorhanden = 0;
    global.konstruktionsliniegekappt = 0;
    global.auswahlgruppenanzahl = 0;

    int32_t ausgewaehlt = 0;
    int32_t elemente = 0;
    int32_t gruppen = 0;
    int32_t tiefe = 0;
    bool bild = false;
    int32_t erstes = 0;
    QString schraffur;

    const int32_t anzahl = speicher.objektanzahl;
    for (int32_t i = 1; i <= anzahl; ++i) {
        // A selected byte takes precedence: an entry that is both selected and marked widens only
        // the selection box.
        if (speicher.objektmarkiert[i] != 0) {
            if (erstes == 0)
                erstes = i;
            ++ausgewaehlt;
            // Counts what lies at the top level, with a group as one element. A selected line next
            // to a selected group of three lines gives 2 elements, 1 group and 6 selected entries,
            // because both brackets are entries too.
            if (tiefe == 0)
                ++elemente;
            speicher.auswahlvorhanden = 1;
            const uint8_t typ = speicher.objekttyp[i];
            switch (typ) {
            case 8:
                if (tiefe == 0)
                    ++gruppen;
                // Depth follows selected brackets only, so a group has to be selected with both
                // its start and its end for the element count to come out right.
                ++tiefe;
                break;
            case 9:
                --tiefe;
                break;
            case 16:
            case 39:
            case 38:
                ausdehnungspunkte(i, typ, regelausgewaehlt);
                // The pixel commands read a bitmap; a metafile has none.
                bild = typ != 38;
                global.gewaehltesbild = i;
                break;
            case 17:
            case 18:
                ausdehnungspunkte(i, typ, regelausgewaehlt);
                global.textausgewaehlt = 1;
                break;
            case 6:
                ausdehnungspunkte(i, typ, regelausgewaehlt);
                global.verlaufausgewaehlt = 1;
                break;
            case 3:
                // The hatch name is read only for a filled polygon, so an unfilled one never sets
                // schraffurausgewaehlt.
                if (ausdehnungspunkte(i, typ, regelausgewaehlt) < 0) {
                    global.flaecheausgewaehlt = 1;
                    schraffurnamelesen(i, schraffur);
                    if (!schraffur.isEmpty())
                        global.schraffurausgewaehlt = 1;
                }
                break;
            case 2:
            case 4:
            case 5:
                if (ausdehnungspunkte(i, typ, regelausgewaehlt) < 0)
                    global.flaecheausgewaehlt = 1;
                break;
            default:
                ausdehnungspunkte(i, typ, regelausgewaehlt);
                break;
            }
        } else if (speicher.objektmarke[i] != 0) {
            global.markierungvorhanden = 1;
            ausdehnungspunkte(i, speicher.objekttyp[i], regelmarkiert);
        }
    }

    // A drawing of more than 32767 top-level groups keeps the highest count.
    global.auswahlgruppenanzahl = int16_t(gruppen > 32767 ? 32767 : gruppen);
    global.auswahlelementanzahl = elemente;
    global.gewaehltesobjekt = erstes;
    global.kurvennurberechnen = 0;

    // Menus are updated only for a real selection by the user, not while an import, a group box or
    // a drop target search uses this scan.
    if (speicher.beschaeftigt == 0 && global.importaktiv == 0 && global.importgruppenende == 0 &&
        global.gruppenrahmenaktiv == 0 && global.ablagezielsuche == 0) {
        if (speicher.auswahlvorhanden == 1 && global.rahmenohneauswahl == 0)
            meldewege().auswahl->bereichsfunktionenaktiv();
        // The bitmap commands need exactly one selected entry. A bitmap inside a selected group
        // does not qualify, as the group brackets raise the count to at least 3.
        objektfarben.bitmapbefehleaktiv = (ausgewaehlt == 1 && bild) ? 1 : 0;
        if (objektfarben.bitmapbefehleaktiv == 1)
            meldewege().auswahl->bitmapfunktionenaktiv();
        else
            meldewege().auswahl->bitmapfunktioneninaktiv();
    }

    if (speicher.auswahlvorhanden == 1)
        meldewege().auswahl->loeschenkurzbefehlsetzen();

    global.rahmenvorschau = 0;
    global.drehrahmenvorschau = 0;
    global.spiegelrahmenvorschau = 0;
    if (global.gruppenrahmenaktiv == 0) {
        bool nurrahmen = true;
        // Decides whether moving, rotating and mirroring preview the entries or only a frame. From
        // 5000 entries on the frame is used without a trial; below that one trial drawing is
        // timed, and more than 100 ms leads to the frame.
        if (ausgewaehlt < vorschauhoechstzahl) {
            const int64_t anfang = millisekunden();
            // Raised only around the trial drawing, so the drawing code can tell it from a real
            // preview.
            global.vorschauprobe = 1;
            meldewege().zeichnung->auswahlvorschauzeichnen(0, 0);
            global.vorschauprobe = 0;
            nurrahmen = millisekunden() - anfang > vorschauhoechstdauer;
        }
        if (nurrahmen) {
            global.rahmenvorschau = 1;
            global.drehrahmenvorschau = 1;
            global.spiegelrahmenvorschau = 1;
        }
    }

    // Marked points that move with the frame count as a selection even when no entry is selected.
    // This comes last because the scan above sets auswahlvorhanden from the selected bytes alone.
    if (global.markierungvorhanden == 1 && global.teilmarkiertverschieben == 1) {
        speicher.auswahlvorhanden = 1;
        meldewege().auswahl->bereichsfunktionenaktiv();
    }
}

// --- Extents of a group, of the marked objects and of the current object ---------

void gruppengrenzenermitteln(int32_t gruppenanfang)
{
    global.vorschauprobe = 0;
    global.flaecheausgewaehlt = 0;
    global.metafileausgewaehlt = 0;
    global.textausgewaehlt = 0;
    global.verlaufausgewaehlt = 0;
    global.kurvennurberechnen = 1;
    // The selection box serves only to measure the group: it comes back.
    const Leihgabe xmin(global.auswahlxmin), ymin(global.auswahlymin);
    const Leihgabe xmax(global.auswahlxmax), ymax(global.auswahlymax);
    auswahlgrenzenzuruecksetzen(grenzenreset);
    global.konstruktionsliniegekappt = 0;

    try {
        const int32_t e = gruppenanfang;
        // Only a live group start opens a group; any other entry gets no box.
        if (e >= 1 && e <= speicher.objektanzahl && speicher.objekttyp[e] == 8 && eintraglebt(e)) {
            int32_t tiefe = 0;
            int32_t i = e;
            // The test stands at the end because the depth is 0 before the first pass; the group
            // start raises it to 1 and the matching end brings it back to 0. Dead entries are
            // stepped over, so their brackets do not disturb the depth.
            do {
                if (eintraglebt(i)) {
                    const uint8_t typ = speicher.objekttyp[i];
                    switch (typ) {
                    case 8: ++tiefe; break;
                    case 9: --tiefe; break;
                    case 6:
                        ausdehnungspunkte(i, typ, regelgruppe);
                        global.verlaufausgewaehlt = 1;
                        break;
                    case 3:
                        ausdehnungspunkte(i, typ, regelgruppe);
                        // Set for every polygon here, whatever its line style, unlike in
                        // auswahlauswerten.
                        global.flaecheausgewaehlt = 1;
                        break;
                    case 2:
                    case 4:
                    case 5:
                        if (ausdehnungspunkte(i, typ, regelgruppe) < 0)
                            global.flaecheausgewaehlt = 1;
                        break;
                    default:
                        ausdehnungspunkte(i, typ, regelgruppe);
                        break;
                    }
                }
                ++i;
            } while (tiefe != 0 && i <= speicher.objektanzahl);
            // The box is written only when the group was closed; a group running to the end of the
            // drawing order keeps its old box. A group without any extent points receives the
            // reset values, with the minimum above the maximum.
            if (tiefe == 0) {
                if (tgruppendaten *gruppe = recordlesen<tgruppendaten>(e)) {
                    gruppe->xmin = global.auswahlxmin;
                    gruppe->ymin = global.auswahlymin;
                    gruppe->xmax = global.auswahlxmax;
                    gruppe->ymax = global.auswahlymax;
                }
            }
        }
    } catch (...) {
        // The box stays as it was.
    }
    // Stands behind the catch so that the mode is switched back after an exception as well.
    global.kurvennurberechnen = 0;
}

// Measures both boxes like auswahlauswerten but leaves out counters, menus and the preview trial.
void markergrenzenermitteln()
{
    global.metafileausgewaehlt = 0;
    global.kurvennurberechnen = 1;
    auswahlgrenzenzuruecksetzen(grenzenreset);
    markierungsgrenzenzuruecksetzen();
    speicher.auswahlvorhanden = 0;

    const int32_t anzahl = speicher.objektanzahl;
    for (int32_t i = 1; i <= anzahl; ++i) {
        const uint8_t typ = speicher.objekttyp[i];
        if (speicher.objektmarkiert[i] != 0) {
            speicher.auswahlvorhanden = 1;
            // gewaehltesbild is overwritten by each further picture, so the last one in the
            // drawing order remains.
            ausdehnungspunkte(i, typ, regelkombiniert);
            if (typ == 16 || typ == 39 || typ == 38)
                global.gewaehltesbild = i;
            if (typ == 38)
                global.metafileausgewaehlt = 1;
        } else if (speicher.objektmarke[i] != 0) {
            global.markierungvorhanden = 1;
            ausdehnungspunkte(i, typ, regelmarkiert);
        }
    }
    global.kurvennurberechnen = 0;
}

void objektgrenzenermitteln()
{
    auswahlgrenzenzuruecksetzen(objektgrenzenreset);
    global.verlaufausgewaehlt = 0;
    global.flaecheausgewaehlt = 0;

    int32_t marken = global.griffpunktanzahl;
    if (marken > int32_t(decltype(griffpunkte.x)::obergrenze()))
        marken = int32_t(decltype(griffpunkte.x)::obergrenze());
    // The marks are stored divided by zoomfaktor, so multiplying brings them back to drawing
    // units: 200 at zoomfaktor 0.5 is 100. zoomfaktor must still be the one the marks were
    // computed with.
    for (int32_t k = 1; k <= marken; ++k)
        grenzenerweitern(griffpunkte.x[k] * global.zoomfaktor, griffpunkte.y[k] * global.zoomfaktor);

    const int32_t e = global.gewaehltesobjekt;
    // Without a current object the box consists of the point marks alone.
    if (e < 1 || e > speicher.eintraggesamt)
        return;
    const uint8_t typ = speicher.objekttyp[e];
    // For the current object only construction lines and dimensions add points of their own; the
    // other kinds just set their flags and leave the box to the point marks.
    switch (typ) {
    case 16: global.gewaehltesbild = e; break;
    case 6: global.verlaufausgewaehlt = 1; break;
    case 3: global.flaecheausgewaehlt = 1; break;
    case 4:
    case 5:
        if (linienstillesen(e) < 0)
            global.flaecheausgewaehlt = 1;
        break;
    case 1: {
        double x1 = 0, y1 = 0, x2 = 0, y2 = 0;
        linienpunktelesen(e, x1, y1, x2, y2);
        hilfslinieclip(e, x1, y1, x2, y2);
        if (global.konstruktionslinie == 1) {
            grenzenerweitern(x1, y1);
            grenzenerweitern(x2, y2);
        }
        break;
    }
    case 7: {
        double x1 = 0, y1 = 0, x2 = 0, y2 = 0, x3 = 0, y3 = 0, x4 = 0, y4 = 0;
        uint8_t masstyp = 0;
        bemassungberechnen(e, speicher.ursprungx, speicher.ursprungy, x1, y1, x2, y2, x3, y3, x4, y4, masstyp);
        bemassungsausdehnung(masstyp, x1, y1, x2, y2, x3, y3, x4, y4, Massregel::objekt);
        break;
    }
    default: break;
    }
}

// --- Group box ------------------------------------------------------------------

void gruppenrahmenberechnen(int32_t gruppenende)
{
    // While this is set, auswahlaufheben neither redraws nor touches the menus, and
    // auswahlauswerten skips menus and the preview trial. It therefore has to be set before the
    // first of these calls and cleared after the last.
    global.gruppenrahmenaktiv = 1;
    // Keep the selection, then deselect all; the selected bytes are cleared in
    // the same pass so that the walk starts from an empty selection.
    const int32_t gesamt = speicher.eintraggesamt;
    for (int32_t i = 1; i <= gesamt; ++i) {
        speicher.objektsicherung[i] = speicher.objektmarkiert[i];
        speicher.objektmarkiert[i] = 0;
    }
    auswahlaufheben();

    // Walk back to the matching group start, selecting the live members.
    const bool import = global.importmodus != 0;
    // Starts in front of the group end, which is already counted as depth 1. For the kinds 8 1 8 1
    // 9 9 and gruppenende 6, positions 4 and 2 are selected and g stops at 1; the brackets stay
    // unselected.
    int32_t g = gruppenende - 1;
    if (g > gesamt)
        g = gesamt;
    int32_t tiefe = 1;
    for (; g >= 1; --g) {
        // During an import the live test is skipped, so every entry and bracket of the group
        // counts.
        if (!import && !eintraglebt(g))
            continue;
        const uint8_t typ = speicher.objekttyp[g];
        if (typ == 8) {
            if (--tiefe == 0)
                break;
        } else if (typ == 9) {
            ++tiefe;
        } else {
            speicher.objektmarkiert[g] = 1;
        }
    }

    auswahlauswerten();

    if (!import) {
        // When no matching start was found, g has run down to 0 and no record is written.
        if (g >= 1 && g <= speicher.eintraggesamt && speicher.objekttyp[g] == 8) {
            if (tgruppendaten *gruppe = recordlesen<tgruppendaten>(g)) {
                gruppe->xmin = global.auswahlxmin;
                gruppe->ymin = global.auswahlymin;
                gruppe->xmax = global.auswahlxmax;
                gruppe->ymax = global.auswahlymax;
            }
        }
        // The selection comes back even when the group start was not found.
        for (int32_t i = 1; i <= gesamt; ++i)
            speicher.objektmarkiert[i] = speicher.objektsicherung[i];
    }

    global.gruppenrahmenaktiv = 0;
    // Holds for one call only; the caller has to set importmodus again for the next group.
    global.importmodus = 0;
}
