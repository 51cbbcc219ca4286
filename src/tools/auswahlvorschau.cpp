/*
 * Walks the drawing order and draws the chosen objects from copies of their points: read them, put
 * them through the pending transform, map them to window pixels, draw the outline.
 * auswahlvorschauzeichnen and auswahlversatzzeichnen share that walk; transformrahmenzeichnen
 * sends just the box corners through the same transform. Points travel in local variables or, for
 * polygons and curves, in the shared 1-based point buffer, which curve figures overwrite. XOR
 * drawing is undone by drawing again, so two passes with equal inputs have to touch the same
 * pixels.
 */
#include "tools/auswahlvorschau.h"

#include <QPoint>
#include <algorithm>
#include <cmath>
#include <tuple>
#include <utility>
#include <vector>

#include "geometrie/bspline.h"
#include "geometrie/schnitt.h"
#include "geometrie/spline.h"
#include "geometrie/winkel.h"
#include "kernel/auswahl/hilfslinieclip.h"
#include "kernel/bearbeitung/auswahlausrichten.h"
#include "kernel/bearbeitung/verschieben.h"
#include "kernel/bemassung/bemassung.h"
#include "kernel/konstruktion/geometrie.h"
#include "kernel/speicher/bildobjekte.h"
#include "kernel/speicher/geometriezugriff.h"
#include "kernel/speicher/global.h"
#include "kernel/speicher/meldewege.h"
#include "kernel/speicher/objektspeicher.h"
#include "kernel/speicher/zeichenhilfen.h"
#include "platform/leihgabe.h"
#include "platform/leinwand.h"
#include "platform/runden.h"
#include "platform/uhr.h"

namespace {

// Values of global.funktion. The three mirror codes share one transform. verschiebepanel and
// auswahlziehen have no branch in Transform::punkt, so their movement has to come in as an offset.
constexpr uint16_t drehfunktion = 600, spiegelfunktion = 601, spiegelkopie = 602, spiegelpanel = 610;
constexpr uint16_t verschiebepanel = 608, skalierfunktion = 609, auswahlziehen = 119;
// The dry run gives up after this many milliseconds.
constexpr int64_t probehoechstdauer = 150;
// Drawing areas this wide or wider draw full ellipses as polylines.
constexpr int32_t ellipsenhoechstbreite = 16384;

// Null without a registered drawing; the drawing functions test the result and draw nothing then.
Leinwand *leinwand()
{
    return meldewege().zeichnung ? meldewege().zeichnung->flaechenleinwand() : nullptr;
}

// A drawing value as a window pixel with the caller's offset.
int32_t pixelx(double x, double dx)
{
    // zoomfaktor is drawing units per pixel. The offset is added before the single rounding: x
    // 150, origin 100, zoomfaktor 2 and dx 3 give 28.
    return pixelrunden((x - speicher.ursprungx) / global.zoomfaktor + dx);
}
int32_t pixely(double y, double dy)
{
    return pixelrunden((y - speicher.ursprungy) / global.zoomfaktor + dy);
}
QPoint pixel(double x, double y, double dx, double dy)
{
    return {pixelx(x, dx), pixely(y, dy)};
}

// The white XOR pen, width 1, hollow brush; the no-op pen during the dry run.
void vorschaustift(Leinwand &l)
{
    // The dry run makes the same drawing calls with a pen that leaves the pixels alone, so the
    // work can be timed while the picture stays.
    l.stiftsetzen(Stift{0xFFFFFF, 1, Stiftstil::durchgezogen,
                        global.vorschauprobe == 1 ? Stiftmodus::nichts : Stiftmodus::xoder});
    l.pinselstilsetzen(Pinselstil::leer);
}

// The pending transform of global.funktion, its sine, cosine and axis
// direction computed once per call.
struct Transform
{
    // A code without a branch in punkt(), such as 0 or 608, leaves the points where they are.
    uint16_t art = 0;
    float sinus = 0.0f, kosinus = 1.0f; // of 360 - drehwinkel
    float achsenwinkel = 0.0f;          // direction of the mirror axis

    Transform()
    {
        art = global.funktion;
        if (art == drehfunktion) {
            // A quarter turn gives sinus -1 and kosinus 0, so a point one unit right of the pivot
            // lands one unit further along y. With window y growing downwards that is a clockwise
            // turn.
            sinus = float(sinusberechnen(360.0f - global.drehwinkel));
            kosinus = float(kosinusberechnen(360.0f - global.drehwinkel));
        } else if (spiegelung()) {
            // The axis direction is needed for arcs only, whose own axis has to be mirrored as an
            // angle; points are mirrored from the two axis points directly.
            linienwinkelberechnen(global.spiegelachsex1, global.spiegelachsey1, global.spiegelachsex2,
                                  global.spiegelachsey2, achsenwinkel);
        }
    }
    bool spiegelung() const { return art == spiegelfunktion || art == spiegelkopie || art == spiegelpanel; }

    void punkt(double &x, double &y) const
    {
        if (art == drehfunktion) {
            // Both distances are taken before x is overwritten, because the new y still needs the
            // old x.
            const double ax = x - global.drehpunktx, ay = y - global.drehpunkty;
            x = global.drehpunktx + ax * kosinus + ay * sinus;
            y = global.drehpunkty + ay * kosinus - ax * sinus;
        } else if (spiegelung()) {
            punktspiegeln(x, y, global.spiegelachsex1, global.spiegelachsey1, global.spiegelachsex2,
                          global.spiegelachsey2);
        } else if (art == skalierfunktion) {
            // The scaling point stays in place and the distance from it is multiplied: scaling
            // point 10, factor 2 and x 15 give 20.
            x = (x - global.skalierpunktx) * global.skalierfaktorx + global.skalierpunktx;
            y = (y - global.skalierpunkty) * global.skalierfaktory + global.skalierpunkty;
        }
    }
    void puffer(int32_t n) const
    {
        // Works in place on the buffer, from index 1. The points have to be read again before
        // another pass, or the transform would be applied twice.
        for (int32_t i = 1; i <= n; ++i)
            punkt(speicher.punktex[i], speicher.punktey[i]);
    }
};

// Stretching of a marked entry: a point strictly inside the dragged frame
// follows the offset (pixels, turned into drawing units).
void strecken(double &x, double &y, double dx, double dy)
{
    // The test uses both coordinates, so it comes before either changes. An offset of 5 pixels at
    // zoomfaktor 2 adds 10 drawing units. The caller must then draw with offset 0, or the shift
    // would count twice.
    if (rahmenpunktpruefen(x, y) == 1) {
        x += dx * global.zoomfaktor;
        y += dy * global.zoomfaktor;
    }
}

// An arc of radius r pixels about (mx, my) from a1 to a2 degrees in 10 degree
// steps: at least one step, the last one to a2.
void zehngradbogen(Leinwand &l, double mx, double my, int32_t r, double a1, double a2)
{
    // The sine is subtracted because angles count counterclockwise while window y grows downwards.
    auto punkt = [&](double t) {
        return QPoint(pixelrunden(mx + r * kosinusberechnen(float(t))), pixelrunden(my - r * sinusberechnen(float(t))));
    };
    std::vector<QPoint> zug;
    double t = a1;
    // The start point is left to bewegezu, so the list begins one step later: an arc from 0 to 25
    // degrees holds 10, 20 and 25. From 0 to 30 it holds 10, 20 and 30, the end not entered twice.
    do {
        t += 10.0;
        zug.push_back(punkt(t));
    } while (a2 - 10.0 > t);
    zug.push_back(punkt(a2));
    l.bewegezu(punkt(a1).x(), punkt(a1).y());
    l.linienfolge(zug);
}

double abstand(double x1, double y1, double x2, double y2)
{
    return std::hypot(x2 - x1, y2 - y1);
}

float richtung(double x1, double y1, double x2, double y2)
{
    float w = 0.0f;
    linienwinkelberechnen(x1, y1, x2, y2, w);
    return w;
}

// One dimension entry under the transform.
void bemassungzeichnen(int32_t position, const Transform &tr, double dx, double dy)
{
    double p[8] = {}; // an entry without record lies at the origin
    uint8_t typ = 0;
    bemassungberechnen(position, speicher.ursprungx, speicher.ursprungy, p[0], p[1], p[2], p[3], p[4], p[5], p[6],
                       p[7], typ);
    // Without one of these transforms the text position in massstatus also stays untouched; it is
    // shared state, not a local copy like p.
    if (tr.art == drehfunktion || tr.spiegelung() || tr.art == skalierfunktion) {
        for (int i = 0; i < 3; ++i)
            tr.punkt(p[2 * i], p[2 * i + 1]);
        if (typ != 10) {
            tr.punkt(p[6], p[7]);
        } else if (massstatus.textx != 0.0 || massstatus.texty != 0.0) {
            // The angle symbol sits at the value text; P4 holds its size.
            double tx = massstatus.textx + speicher.ursprungx, ty = massstatus.texty + speicher.ursprungy;
            // The text position is kept relative to the window origin, so it is made absolute for
            // the transform and relative again afterwards. winkelsymbolumrisszeichnen then takes
            // it from massstatus, not from its parameters.
            tr.punkt(tx, ty);
            massstatus.textx = tx - speicher.ursprungx;
            massstatus.texty = ty - speicher.ursprungy;
        }
    }
    // A mirror turns the sense of the arcs: the arc-length dimension takes its
    // two lines, the angle arc its two legs the other way round.
    if (tr.spiegelung() && typ == 11)
        std::swap_ranges(p, p + 4, p + 4);
    // The arc runs from the first leg up to the second. Legs at 30 and 70 degrees span 40;
    // mirrored at a vertical axis they lie at 150 and 110, which unswapped would span 320.
    // Swapped, the arc runs from 110 to 150 and spans 40 again.
    if (tr.spiegelung() && typ == 14) {
        std::swap(p[2], p[4]);
        std::swap(p[3], p[5]);
    }
    // A type above 14 draws nothing. The height mark gets no type, since 12 and 13 share one
    // outline and its form depends on massstatus.
    switch (typ) {
    case 0: case 1: case 2: case 3: case 4: case 5: case 6:
        masslinienumrisszeichnen(typ, p[0], p[1], p[2], p[3], p[4], p[5], p[6], p[7], dx, dy);
        break;
    case 7: case 8: case 9:
        masspfeilumrisszeichnen(typ, p[0], p[1], p[2], p[3], p[4], p[5], p[6], p[7], dx, dy);
        break;
    case 10:
        winkelsymbolumrisszeichnen(typ, p[0], p[1], p[2], p[3], p[4], p[5], p[6], p[7], dx, dy);
        break;
    case 11:
        bogenlaengenumrisszeichnen(typ, p[0], p[1], p[2], p[3], p[4], p[5], p[6], p[7], dx, dy);
        break;
    case 12: case 13:
        hoehenkotenumrisszeichnen(p[0], p[1], p[2], p[3], p[4], p[5], p[6], p[7], dx, dy);
        break;
    case 14:
        winkelbogenumrisszeichnen(typ, p[0], p[1], p[2], p[3], p[4], p[5], p[6], p[7], dx, dy);
        break;
    default: break;
    }
}

// One arc, circle or ellipse under the transform.
void bogenzeichnen(int32_t position, const Transform &tr, double dx, double dy)
{
    double mx = 0, my = 0, rx = 0, ry = 0;
    float start = 0, ende = 0, achse = 0;
    bogenlesen(position, mx, my, rx, ry, start, ende, achse);
    tr.punkt(mx, my);
    if (tr.art == drehfunktion) {
        // A turn by 90 takes axis 0 to 270. A full circle then no longer has axis 0, so
        // bogenumrisszeichnen draws it as a polyline instead of an ellipse.
        achse += 360.0f - global.drehwinkel;
    } else if (tr.spiegelung()) {
        // Mirroring takes a direction to twice the mirror direction minus itself: mirror at 90 and
        // axis at 30 give 150. One turn is added or taken off when the result leaves 0 to 360.
        achse = 2.0f * tr.achsenwinkel - achse;
        if (achse < 0.0f)
            achse += 360.0f;
        else if (achse > 360.0f)
            achse -= 360.0f;
        // start and ende count from the arc's own axis, so mirroring negates them. An arc from 30
        // to 120 becomes 330 and 240, and the swap below makes it 240 to 330, running upwards with
        // the same span of 90.
        start = 360.0f - start;
        ende = 360.0f - ende;
        // Both angles move together, so the span is kept. An arc from 300 to 400 gives 60 and -40,
        // shifted to 420 and 320, and ends up as 320 to 420.
        if (start < 0.0f || ende < 0.0f) {
            start += 360.0f;
            ende += 360.0f;
        }
        if (start > 720.0f || ende > 720.0f) {
            start -= 360.0f;
            ende -= 360.0f;
        }
        std::swap(start, ende);
    } else if (tr.art == skalierfunktion) {
        // The radii take the factors along their own axes; achse, start and ende stay as read.
        rx *= global.skalierfaktorx;
        ry *= global.skalierfaktory;
    }
    global.bogendrehwinkel = achse;
    bogenumrisszeichnen(mx, my, rx, ry, start, ende, achse, dx, dy);
}

// The corners of a picture (bitmap or metafile) as a parallelogram. The
// preview follows every transform the kernel applies to pictures.
void bildzeichnen(int32_t position, uint8_t art, const Transform &tr, double dx, double dy)
{
    double x1 = 0, y1 = 0, x2 = 0, y2 = 0, x3 = 0, y3 = 0;
    if (art == 38)
        metafilepositionlesen(position, x1, y1, x2, y2, x3, y3);
    else
        bitmappositionlesen(position, x1, y1, x2, y2, x3, y3);
    tr.punkt(x1, y1);
    tr.punkt(x2, y2);
    tr.punkt(x3, y3);
    // The fourth corner lies opposite the first. Computing it after the transform is enough,
    // because turning, mirroring and scaling keep a parallelogram one: (0, 0), (4, 0) and (0, 3)
    // give (4, 3).
    const double x4 = x2 - x1 + x3, y4 = y2 - y1 + y3;
    linienumrisszeichnen(x1, y1, x2, y2, dx, dy);
    linienumrisszeichnen(x1, y1, x3, y3, dx, dy);
    linienumrisszeichnen(x3, y3, x4, y4, dx, dy);
    linienumrisszeichnen(x2, y2, x4, y4, dx, dy);
}

// One entry of the walk. gestreckt: a marked, unselected entry whose points
// inside the frame follow the offset.
void eintragzeichnen(int32_t position, const Transform &tr, double dx, double dy, bool gestreckt)
{
    // The type selects how the points are read and which figure draws them. Only types 1, 3 and 6
    // look at gestreckt; the others move as a whole.
    const uint8_t art = objekttyplesen(position);
    switch (art) {
    case 1: {
        double x1 = 0, y1 = 0, x2 = 0, y2 = 0;
        linienpunktelesen(position, x1, y1, x2, y2);
        // Called on both sides of the transform: the transform moves the ends, so the new ones go
        // through it again before they are drawn.
        hilfslinieclip(position, x1, y1, x2, y2);
        tr.punkt(x1, y1);
        tr.punkt(x2, y2);
        hilfslinieclip(position, x1, y1, x2, y2);
        // Each end is tested on its own, so a line with one end inside the frame turns about the
        // other. The offset is already in the points, hence 0, 0 for the figure.
        if (gestreckt) {
            strecken(x1, y1, dx, dy);
            strecken(x2, y2, dx, dy);
            linienumrisszeichnen(x1, y1, x2, y2, 0, 0);
        } else {
            linienumrisszeichnen(x1, y1, x2, y2, dx, dy);
        }
        break;
    }
    case 2: bogenzeichnen(position, tr, dx, dy); break;
    case 3:
    case 6: {
        uint16_t n = 0;
        polygonpunktelesen(position, n);
        // The buffer now holds this entry's transformed points and the figure reads them from
        // there, so nothing may refill it in between.
        tr.puffer(n);
        if (gestreckt) {
            for (int32_t i = 1; i <= n; ++i)
                strecken(speicher.punktex[i], speicher.punktey[i], dx, dy);
            polygonumrisszeichnen(n, 0, 0);
        } else {
            polygonumrisszeichnen(n, dx, dy);
        }
        break;
    }
    case 4: {
        double p[8] = {};
        bezierpunktelesen(position, p[0], p[1], p[2], p[3], p[4], p[5], p[6], p[7]);
        // Moving the control points is enough, because the curve follows them under each of these
        // transforms.
        for (int i = 0; i < 4; ++i)
            tr.punkt(p[2 * i], p[2 * i + 1]);
        bezierumrisszeichnen(p[0], p[1], p[2], p[3], p[4], p[5], p[6], p[7], dx, dy);
        break;
    }
    case 5: {
        uint16_t n = 0;
        uint8_t definition = 0;
        polygonpunkteholen(position, n);
        splineartlesen(position, definition);
        // The transform works in drawing units and has to come before splineumrisszeichnen, which
        // turns the buffer into pixels.
        tr.puffer(n);
        splineumrisszeichnen(n, 3, definition, dx, dy);
        break;
    }
    case 7: bemassungzeichnen(position, tr, dx, dy); break;
    case 16:
    case 38:
    case 39: bildzeichnen(position, art, tr, dx, dy); break;
    case 17: {
        double p[8] = {};
        textumrisslesen(position, p[0], p[1], p[2], p[3], p[4], p[5], p[6], p[7]);
        for (int i = 0; i < 4; ++i)
            tr.punkt(p[2 * i], p[2 * i + 1]);
        for (int i = 0; i < 4; ++i) {
            // The remainder closes the outline: the edges run 0-1, 1-2, 2-3 and 3-0.
            const int j = (i + 1) % 4;
            linienumrisszeichnen(p[2 * i], p[2 * i + 1], p[2 * j], p[2 * j + 1], dx, dy);
        }
        break;
    }
    default: break; // group brackets, walls, comments: no outline
    }
}

// The walk over the drawing order. mittransform: the pending transform and
// the marked entries of the stretch mode take part, and the dry run's time
// limit holds.
void auswahlgehen(double dx, double dy, bool mittransform)
{
    // Marks the walk as running for code that reads the flag. The time limit leaves the loop by
    // break, not by return, so the flag is cleared below in that case too.
    global.vorschauaktiv = 1;
    const int64_t anfang = laufzeitms();
    // The constructor takes its code from global.funktion, so a walk without transform has to set
    // art back to 0; punkt() then changes nothing.
    const Transform tr = mittransform ? Transform() : [] {
        Transform t;
        t.art = 0;
        return t;
    }();
    // Stretching needs the option and one of the two move tools. Otherwise entries that are marked
    // but not selected are left out.
    const bool dehnen = mittransform && global.teilmarkiertverschieben == 1 &&
                          (global.funktion == auswahlziehen || global.funktion == verschiebepanel);
    // Positions in the object store start at 1. An entry that is both selected and marked counts
    // as selected and moves as a whole.
    for (int32_t i = 1; i <= speicher.objektanzahl; ++i) {
        if (auswahllesen(i) == 1)
            eintragzeichnen(i, tr, dx, dy, false);
        else if (dehnen && markierunglesen(i) != 0) {
            // Lines and polygons have points that can be stretched one by one. Marked entries of
            // other types are shifted whole by the offset.
            const uint8_t art = objekttyplesen(i);
            eintragzeichnen(i, tr, dx, dy, art == 1 || art == 3 || art == 6);
        } else
            continue;
        // Only the dry run may stop early. A visible pass cut short would draw other entries than
        // the pass meant to erase it and leave outlines behind. The time is read after each drawn
        // entry, so one slow entry can exceed the limit.
        if (mittransform && global.vorschauprobe == 1 && laufzeitms() - anfang > probehoechstdauer)
            break;
    }
    global.vorschauaktiv = 0;
}

void anzeigen()
{
    // The dry run changes no pixels, so there is nothing to show.
    if (global.vorschauprobe != 1 && meldewege().zeichnung)
        meldewege().zeichnung->flaecheanzeigen();
}

} // namespace

void auswahlvorschauzeichnen(double dx, double dy)
{
    Leinwand *l = leinwand();
    if (!l)
        return;
    // The dry run leaves the pen and brush of the surface as it found them,
    // for whatever draws on it next.
    const Stift stift = l->stift();
    const Pinsel pinsel = l->pinsel();
    // While a macro selection is dragged, the walk draws with the pen and brush the caller has
    // set.
    if (global.makroauswahlziehen != 1)
        vorschaustift(*l);
    if (speicher.objektanzahl != 0) {
        auswahlgehen(dx, dy, true);
        anzeigen();
    }
    // Only the dry run restores them. After a visible pass the XOR pen and hollow brush stay set,
    // so later drawing has to choose its own.
    if (global.vorschauprobe == 1) {
        l->stiftsetzen(stift);
        l->pinselsetzen(pinsel);
    }
}

void auswahlversatzzeichnen(double dx, double dy)
{
    if (!leinwand())
        return;
    // Passing false ignores global.funktion and the marked entries and lifts the time limit.
    auswahlgehen(dx, dy, false);
    anzeigen();
}

void transformrahmenzeichnen()
{
    Leinwand *l = leinwand();
    if (!l)
        return;
    // Pen and brush are set before the test for an empty drawing, so they are changed even when no
    // frame is drawn.
    l->stiftsetzen(Stift{0xFFFFFF, 1, Stiftstil::durchgezogen, Stiftmodus::xoder});
    l->pinselstilsetzen(Pinselstil::leer);
    if (speicher.objektanzahl == 0)
        return;
    const Transform tr;
    // The first corner is repeated at the end, so edge i runs from corner i to corner i + 1
    // without a special case for the last.
    const double ecken[5][2] = {{global.auswahlxmin, global.auswahlymin},
                                {global.auswahlxmax, global.auswahlymin},
                                {global.auswahlxmax, global.auswahlymax},
                                {global.auswahlxmin, global.auswahlymax},
                                {global.auswahlxmin, global.auswahlymin}};
    // A frame edge is no auxiliary line and never a marker.
    global.hilfslinieerkannt = 0;
    {
        // linienumrisszeichnen draws a cross for an edge of zero length while pfeilanfang is 21 to
        // 29. A selection without width or height has such edges, so the value is 0 for this
        // block.
        const Leihgabe pfeil(global.pfeilanfang, uint8_t(0));
        for (int i = 0; i < 4; ++i) {
            double x1 = ecken[i][0], y1 = ecken[i][1], x2 = ecken[i + 1][0], y2 = ecken[i + 1][1];
            tr.punkt(x1, y1);
            tr.punkt(x2, y2);
            // punkt() does nothing for 608, so the move is added here. The values are drawing
            // units and go into the points, not into the pixel offset.
            if (tr.art == verschiebepanel) {
                x1 += global.verschiebungx, y1 += global.verschiebungy;
                x2 += global.verschiebungx, y2 += global.verschiebungy;
            }
            linienumrisszeichnen(x1, y1, x2, y2, 0, 0);
        }
    }
    anzeigen();
}

// --- Outline figures ---

void linienumrisszeichnen(double x1, double y1, double x2, double y2, double dx, double dy)
{
    Leinwand *l = leinwand();
    if (!l)
        return;
    // The flag holds for one line. It is cleared once used, so that the next line follows the
    // offset again.
    if (global.hilfslinieerkannt == 1 && zeichenhilfeneinstellungen.hilfslinienverschiebbar == 0) {
        // An auxiliary line that does not move keeps its place.
        dx = dy = 0;
        global.hilfslinieerkannt = 0;
    }
    // The ends are compared as pixels, so a short line that shrinks to one pixel at the current
    // zoom also counts as a marker point.
    const QPoint a = pixel(x1, y1, dx, dy), b = pixel(x2, y2, dx, dy);
    if (a == b && global.pfeilanfang >= 21 && global.pfeilanfang <= 29) {
        // A marker point: a small cross.
        l->bewegezu(a.x() - 4, a.y() - 4);
        l->liniezu(a.x() + 5, a.y() + 5);
        l->bewegezu(a.x() + 4, a.y() - 4);
        l->liniezu(a.x() - 5, a.y() + 5);
        return;
    }
    l->bewegezu(a.x(), a.y());
    l->liniezu(b.x(), b.y());
}

void bogenumrisszeichnen(double x, double y, double rx, double ry, float start, float ende, float achse, double dx,
                         double dy)
{
    Leinwand *l = leinwand();
    if (!l)
        return;
    // Centre and radii are rounded to pixels first, so the shape stays the same while the offset
    // moves it.
    const int32_t mx = pixelx(x, dx), my = pixely(y, dy);
    const int32_t rpx = int32_t(runden(rx / global.zoomfaktor)), rpy = int32_t(runden(ry / global.zoomfaktor));
    // The surface's own ellipse call takes no rotation and no angles, so it serves only for a
    // full, unturned figure.
    if (achse == 0.0f && start == 0.0f && ende == 360.0f && l->breite() < ellipsenhoechstbreite) {
        l->ellipse(mx - rpx, my - rpy, mx + rpx, my + rpy);
        return;
    }
    const double sr = sinusberechnen(achse), cr = kosinusberechnen(achse);
    auto punkt = [&](double t) {
        const double st = sinusberechnen(float(t)), ct = kosinusberechnen(float(t));
        // A point of the unturned ellipse is turned by achse about the centre. With radii 10 and 5
        // and achse 90, the point at t 0 lies 10 pixels above the centre.
        return QPoint(pixelrunden(mx + rpx * ct * cr - rpy * st * sr), pixelrunden(my - rpy * st * cr - rpx * ct * sr));
    };
    const QPoint erster = punkt(start);
    std::vector<QPoint> zug;
    QPoint letzter = erster;
    // Steps of 5 degrees: an arc from 0 to 12 gets points at 5, 10 and 12. An arc of at most 5
    // degrees is just the chord. start must not exceed ende, or again only the chord is drawn.
    if (std::fabs(double(ende) - start) > 5.0) {
        double t = start;
        while (double(ende) - 5.0 > t) {
            t += 5.0;
            const QPoint p = punkt(t);
            // On a small figure several steps fall on the same pixel; repeats would only add empty
            // segments.
            if (p != letzter) {
                zug.push_back(p);
                letzter = p;
            }
        }
    }
    // The end is added without that test, so the list has at least one point.
    zug.push_back(punkt(ende));
    l->bewegezu(erster.x(), erster.y());
    l->linienfolge(zug);
}

void polygonumrisszeichnen(int32_t n, double dx, double dy)
{
    Leinwand *l = leinwand();
    if (!l || n <= 0)
        return;
    // Kept between calls so that its memory is reused; each call resizes it and fills it
    // completely. The buffer counts from 1, the list from 0.
    static std::vector<QPoint> punkte;
    punkte.resize(size_t(n));
    for (int32_t i = 1; i <= n; ++i)
        punkte[size_t(i - 1)] = pixel(speicher.punktex[i], speicher.punktey[i], dx, dy);
    l->linienzug(punkte);
}

namespace {

// The first n points of the point buffer, already window pixels (not
// rounded), as a sampled curve: a B-spline of the order over control points
// (definition 0) or the natural cubic spline through them.
void kurvenumrisszeichnen(int32_t n, int32_t ordnung, uint8_t definition)
{
    Leinwand *l = leinwand();
    // m is the index of the last point counted from 0. A single point has no curve and is left
    // out.
    const int32_t m = n - 1;
    if (!l || m <= 0)
        return;
    // Shifts the view by one, so that px[0] is the first point of the 1-based buffer.
    const double *px = &speicher.punktex[1], *py = &speicher.punktey[1];
    std::vector<QPoint> zug;
    if (definition == 0) {
        TBspline b;
        // Spreads 10 * m steps over the parameter range 0 to m - ordnung + 2. Four points of order
        // 3 give m 3 and a step of 2/30, so t climbs from 0 towards 2; the test below keeps it
        // under m - 1, which is 2 as well.
        const double schritt = double(m - ordnung + 2) / (10.0 * m);
        for (int32_t i = 0; i <= 10 * m; ++i) {
            const double t = i * schritt;
            if (!(t < m - 1))
                continue;
            knotenvektorerzeugen(b, m, ordnung, t);
            basisfunktionenberechnen(b, m, ordnung, t);
            const auto [x, y] = splinepunktberechnen(b, px, py, n, m, ordnung, t);
            if (x != 0.0 || y != 0.0)
                zug.emplace_back(pixelrunden(x), pixelrunden(y));
        }
    } else {
        // x and y are two separate splines over the same parameter, which grows by 1 from each
        // point to the next.
        std::vector<long double> xs(static_cast<size_t>(n)), ys(static_cast<size_t>(n)), kx, ky;
        for (int32_t i = 0; i < n; ++i) {
            xs[size_t(i)] = px[i];
            ys[size_t(i)] = py[i];
        }
        splineberechnen(xs, kx);
        splineberechnen(ys, ky);
        for (int32_t j = 1;; ++j) {
            // For five points m is 4 and the step 0.04. j starts at 1 because bewegezu sets the
            // first point, and at j 100 t reaches m and the loop ends; the exact last point is
            // added after it.
            const long double t = (long double)(m) * j / 100.0L;
            if (!(t < m))
                break;
            zug.emplace_back(pixelrunden(double(splinewertberechnen(kx, t))),
                             pixelrunden(double(splinewertberechnen(ky, t))));
        }
        // The outline ends at the curve's last point.
        zug.emplace_back(pixelrunden(px[m]), pixelrunden(py[m]));
    }
    l->bewegezu(pixelrunden(px[0]), pixelrunden(py[0]));
    l->linienfolge(zug);
}

} // namespace

void bezierumrisszeichnen(double x1, double y1, double x2, double y2, double x3, double y3, double x4, double y4,
                          double dx, double dy)
{
    const double x[4] = {x1, x2, x3, x4}, y[4] = {y1, y2, y3, y4};
    for (int i = 0; i < 4; ++i) {
        // Overwrites places 1 to 4 of the shared point buffer with unrounded pixels; the curve
        // rounds only its samples.
        speicher.punktex[i + 1] = (x[i] - speicher.ursprungx) / global.zoomfaktor + dx;
        speicher.punktey[i + 1] = (y[i] - speicher.ursprungy) / global.zoomfaktor + dy;
    }
    // The four points serve as control points of an order 3 B-spline, so the outline runs through
    // the curve code shared with splines.
    kurvenumrisszeichnen(4, 3, 0);
}

void splineumrisszeichnen(int32_t n, int32_t ordnung, uint8_t definition, double dx, double dy)
{
    for (int32_t i = 1; i <= n; ++i) {
        // Turns the buffer from drawing units into pixels in place. It cannot be used as drawing
        // units afterwards, and a second call without reading the points again would map them
        // twice.
        speicher.punktex[i] = (speicher.punktex[i] - speicher.ursprungx) / global.zoomfaktor + dx;
        speicher.punktey[i] = (speicher.punktey[i] - speicher.ursprungy) / global.zoomfaktor + dy;
    }
    kurvenumrisszeichnen(n, ordnung, definition);
}

void masslinienumrisszeichnen(uint8_t, double x1, double y1, double x2, double y2, double, double, double, double,
                              double dx, double dy)
{
    Leinwand *l = leinwand();
    if (!l)
        return;
    const QPoint a = pixel(x1, y1, dx, dy), b = pixel(x2, y2, dx, dy);
    // Only P1 and P2 matter here. The line is drawn directly, so the auxiliary line flag and the
    // marker cross of linienumrisszeichnen do not apply.
    l->bewegezu(a.x(), a.y());
    l->liniezu(b.x(), b.y());
}

void masspfeilumrisszeichnen(uint8_t typ, double x1, double y1, double x2, double y2, double x3, double y3,
                             double x4, double y4, double dx, double dy)
{
    Leinwand *l = leinwand();
    if (!l)
        return;
    QPoint anfang = pixel(x2, y2, dx, dy);
    // Type 7 starts halfway between P1 and P2, types 8 and 9 at P2. From there the line goes on to
    // P3 and P4.
    if (typ == 7) {
        const QPoint a = pixel(x1, y1, dx, dy);
        anfang = QPoint(pixelrunden((a.x() + anfang.x()) / 2.0), pixelrunden((a.y() + anfang.y()) / 2.0));
    }
    const QPoint c = pixel(x3, y3, dx, dy), d = pixel(x4, y4, dx, dy);
    l->bewegezu(anfang.x(), anfang.y());
    l->liniezu(c.x(), c.y());
    l->liniezu(d.x(), d.y());
}

void winkelsymbolumrisszeichnen(uint8_t, double x1, double y1, double x2, double y2, double x3, double y3,
                                double x4, double, double dx, double dy)
{
    Leinwand *l = leinwand();
    if (!l)
        return;
    // The text position is already relative to the origin, so only zoom and offset are applied.
    const double ex = massstatus.textx / global.zoomfaktor + dx, ey = massstatus.texty / global.zoomfaktor + dy;
    const int32_t r = int32_t(runden(x4 / global.zoomfaktor));
    // Both legs start at the text position and have the length x4. P1, P2 and P3 supply only their
    // directions.
    for (const auto &[zx, zy] : {std::pair{x2, y2}, std::pair{x3, y3}}) {
        const float w = richtung(x1, y1, zx, zy);
        l->bewegezu(pixelrunden(ex), pixelrunden(ey));
        l->liniezu(pixelrunden(ex + r * kosinusberechnen(w)), pixelrunden(ey - r * sinusberechnen(w)));
    }
}

void bogenlaengenumrisszeichnen(uint8_t, double x1, double y1, double x2, double y2, double x3, double y3,
                                double x4, double y4, double dx, double dy)
{
    Leinwand *l = leinwand();
    if (!l)
        return;
    Punkt s;
    // The lines P1-P2 and P3-P4 meet in the centre of the arc.
    schnittpunktberechnen({x1, y1}, {x2, y2}, {x3, y3}, {x4, y4}, s);
    double a1 = richtung(s.x, s.y, x1, y1), a2 = richtung(s.x, s.y, x3, y3);
    // Lifts the end above the start so that the arc runs upwards: 350 and 20 become 350 and 380, a
    // span of 30.
    if (a2 < a1)
        a2 += 360.0;
    // The distance from the centre to P4 alone sets the radius.
    const int32_t r = int32_t(runden(abstand(s.x, s.y, x4, y4) / global.zoomfaktor));
    zehngradbogen(*l, (s.x - speicher.ursprungx) / global.zoomfaktor + dx,
                  (s.y - speicher.ursprungy) / global.zoomfaktor + dy, r, a1, a2);
    for (const auto &[ax, ay, bx, by] : {std::tuple{x1, y1, x2, y2}, std::tuple{x3, y3, x4, y4}}) {
        const QPoint a = pixel(ax, ay, dx, dy), b = pixel(bx, by, dx, dy);
        // A line that shrinks to one pixel is left out.
        if (a != b) {
            l->bewegezu(a.x(), a.y());
            l->liniezu(b.x(), b.y());
        }
    }
}

void winkelbogenumrisszeichnen(uint8_t, double x1, double y1, double x2, double y2, double x3, double y3,
                               double x4, double y4, double dx, double dy)
{
    Leinwand *l = leinwand();
    if (!l)
        return;
    // P1 is the apex, P2 and P3 give the legs and P4 sets the radius. An end below the start is
    // lifted by a full turn, as for the arc length.
    double a1 = richtung(x1, y1, x2, y2), a2 = richtung(x1, y1, x3, y3);
    if (a2 < a1)
        a2 += 360.0;
    const int32_t r = int32_t(runden(abstand(x1, y1, x4, y4) / global.zoomfaktor));
    zehngradbogen(*l, (x1 - speicher.ursprungx) / global.zoomfaktor + dx,
                  (y1 - speicher.ursprungy) / global.zoomfaktor + dy, r, a1, a2);
}

void hoehenkotenumrisszeichnen(double, double, double, double, double x3, double y3, double x4, double y4, double dx,
                               double dy)
{
    Leinwand *l = leinwand();
    if (!l)
        return;
    const QPoint p3 = pixel(x3, y3, dx, dy), p4 = pixel(x4, y4, dx, dy);
    // The foot lies at the height of P3 straight above or below P4.
    const QPoint f(p4.x(), p3.y());
    // The symbol points up when P4 lies above the foot (or on it).
    const double oben = p4.y() <= f.y() ? -1.0 : 1.0;
    const double z = global.zoomfaktor;
    if (massstatus.darstellungsart == 0) {
        l->bewegezu(p3.x(), p3.y());
        l->liniezu(f.x(), f.y());
        // Half the side of an equilateral triangle standing with its tip on the foot; sqrt(3) * h
        // is its height. Size 6 gives h 3, side 6 and height about 5.2 drawing units. Size 0 falls
        // back to h 2.
        const double h = massstatus.kotengroesse != 0.0 ? massstatus.kotengroesse / 2.0 : 2.0;
        const double ty = f.y() + oben * std::sqrt(3.0) * h / z;
        const QPoint e1(pixelrunden(f.x() - h / z), pixelrunden(ty)), e2(pixelrunden(f.x() + h / z), pixelrunden(ty));
        l->bewegezu(f.x(), f.y());
        l->liniezu(e1.x(), e1.y());
        l->liniezu(e2.x(), e2.y());
        l->liniezu(f.x(), f.y());
    } else {
        // A cross with a circle about the foot, without the line to P3 and the same whether P4 is
        // above or below. Size 6 gives h 2: radius 2 and arms of 3, so the cross is 6 wide.
        const double h = massstatus.kotengroesse != 0.0 ? massstatus.kotengroesse / 3.0 : 2.0;
        const int32_t k = int32_t(runden(1.5 * h / z)), r = int32_t(runden(h / z));
        l->bewegezu(f.x() - k, f.y());
        l->liniezu(f.x() + k, f.y());
        l->bewegezu(f.x(), f.y() - k);
        l->liniezu(f.x(), f.y() + k);
        l->ellipse(f.x() - r, f.y() - r, f.x() + r, f.y() + r);
    }
}
