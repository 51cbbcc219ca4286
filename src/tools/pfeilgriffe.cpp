/*
 * Turns the defining points of the picked object into grips the user can drag, and writes them
 * back into its record. Building the list also sets the grip count and the values in pfeilgriffe
 * that the drag relies on, so it has to come first. Each pointer move then places the dragged grip
 * and recomputes the grips that depend on it, and only after that can the preview figure be drawn.
 * Writing back reads the same shared buffer, count and grip number, so these must stay untouched
 * until the drag has been stored. The order of the grips differs from that of the record points
 * for several kinds, and building, preview and write-back must agree on it.
 */
#include "tools/pfeilgriffe.h"

#include <algorithm>
#include <cmath>

#include "geometrie/schnitt.h"
#include "geometrie/winkel.h"
#include "input/gummiband.h"
#include "kernel/auswahl/auswahl.h"
#include "kernel/auswahl/auswahlauswertung.h"
#include "kernel/bemassung/bemassung.h"
#include "kernel/konstruktion/geometrie.h"
#include "kernel/speicher/attributzugriff.h"
#include "kernel/speicher/bildobjekte.h"
#include "kernel/speicher/geometriezugriff.h"
#include "kernel/speicher/global.h"
#include "kernel/speicher/meldewege.h"
#include "kernel/speicher/objektspeicher.h"
#include "platform/runden.h"
#include "platform/zustandsanmeldung.h"

TPfeilgriffe pfeilgriffe;
static const Zustandsanmeldung pfeilgriffeanmeldung(pfeilgriffe);

namespace {

// Highest grip index the loops use, as grips count from 1. A polygon's uint16_t point count can be
// larger, so counts are cut to this before they index the buffer.
constexpr int32_t griffgrenze = 32768; // entries of the grip buffer

// The zoom is a divisor in the helpers below, which do not test it themselves. Each exported
// function therefore asks here first; zero, negative, infinite and NaN values all fail.
bool zoomgueltig()
{
    return global.zoomfaktor > 0.0 && std::isfinite(global.zoomfaktor);
}

// Worked out on each call, so a changed origin or zoom takes effect at the next conversion. With
// ursprungx 200 and zoomfaktor 2 the offset is 100: a grip stored as 350 lies at window pixel 250
// and at drawing coordinate 700.
double versatzx()
{
    return speicher.ursprungx / global.zoomfaktor;
}

double versatzy()
{
    return speicher.ursprungy / global.zoomfaktor;
}

// Grip i as a window pixel (not rounded), and a window point stored as grip i.
Punkt griff(int32_t i)
{
    return {griffpunkte.x[i] - versatzx(), griffpunkte.y[i] - versatzy()};
}

void griffsetzen(int32_t i, Punkt p)
{
    griffpunkte.x[i] = p.x + versatzx();
    griffpunkte.y[i] = p.y + versatzy();
}

// A record point (drawing units) as grip i.
void griffaus(int32_t i, double x, double y)
{
    griffpunkte.x[i] = x / global.zoomfaktor;
    griffpunkte.y[i] = y / global.zoomfaktor;
}

// Rounds the window position, before griffsetzen adds the offset, so the stored grip can still
// have a fraction.
Punkt gerundet(Punkt p)
{
    return {static_cast<double>(runden(p.x)), static_cast<double>(runden(p.y))};
}


int32_t gerundetpixel(double wert)
{
    return static_cast<int32_t>(runden(wert));
}

// The partial-redraw rectangle widened to the box (drawing units) plus
// 10 pixels; a side moves only outwards.
void bereicherweitern(Pixelrechteck &r, double xmin, double ymin, double xmax, double ymax)
{
    // The corners may come in either order, hence the inner min and max. With zoom 2, a box from x
    // 300 to 100 gives 40 and 160: a left side of 60 moves out to 40, while a right side of 200
    // stays.
    const double z = global.zoomfaktor;
    r.links = std::min(r.links, gerundetpixel(std::min(xmin, xmax) / z) - 10);
    r.oben = std::min(r.oben, gerundetpixel(std::min(ymin, ymax) / z) - 10);
    r.rechts = std::max(r.rechts, gerundetpixel(std::max(xmin, xmax) / z) + 10);
    r.unten = std::max(r.unten, gerundetpixel(std::max(ymin, ymax) / z) + 10);
}

// Angle and arc-length dimensions: no grips; the selection's area is
// redrawn and the frame drawn.
void ohnegriffeneuzeichnen()
{
    auswahlauswerten();
    // Without a selection nothing is redrawn here, but the frame call at the end still runs.
    if (speicher.auswahlvorhanden == 1) {
        const double z = global.zoomfaktor;
        Pixelrechteck r;
        r.links = gerundetpixel(global.auswahlxmin / z) - 10;
        r.oben = gerundetpixel(global.auswahlymin / z) - 10;
        r.rechts = gerundetpixel(global.auswahlxmax / z) + 10;
        r.unten = gerundetpixel(global.auswahlymax / z) + 10;
        // The marking's box counts only while a frame has been drawn up as well.
        if (global.rahmenaufgezogen == 1) {
            bereicherweitern(r, global.rahmenx1, global.rahmeny1, global.rahmenx2, global.rahmeny2);
            if (global.markierungvorhanden == 1)
                bereicherweitern(r, global.markierungxmin, global.markierungymin, global.markierungxmax,
                                 global.markierungymax);
        }
        // figurzeichnen takes no arguments; the area and the partial flag are handed over through
        // global and so must be set before the call.
        global.neuzeichenbereich = r;
        global.teilbild = 1;
        meldewege().zeichnung->figurzeichnen();
    }
    meldewege().zeichnung->rahmenzeichnen();
}

// The grips of a dimension; false when its type has none.
bool bemassungsgriffe(int32_t e)
{
    double x1 = 0, y1 = 0, x2 = 0, y2 = 0, x3 = 0, y3 = 0, x4 = 0, y4 = 0;
    uint8_t typ = 0;
    bemassungberechnen(e, 0, 0, x1, y1, x2, y2, x3, y3, x4, y4, typ);
    if (typ <= 9) {
        // Measured points first, then the ends of the dimension line (only
        // the start is offered for the linear types, neither for the arrows).
        griffaus(1, x3, y3);
        griffaus(2, x4, y4);
        griffaus(3, x1, y1);
        griffaus(4, x2, y2);
        // Grip 4 is filled although the count is 3. It cannot be dragged, but it follows the
        // others during the drag and is written back as the second end of the dimension line.
        if (typ <= 6) {
            global.griffpunktanzahl = 3;
            // Divided by the zoom because the drag applies this length to window points.
            pfeilgriffe.massabstand = std::hypot(x3 - x1, y3 - y1) / global.zoomfaktor;
            richtungswinkelberechnen(x1, y1, x2, y2, global.startwinkel);
            richtungswinkelberechnen(x1, y1, x3, y3, global.endwinkel);
            // Added to the direction of the measured segment, this leads from a measured point
            // back to the dimension line when the extension lines are perpendicular. Example: 0
            // minus 270 gives -270, the same as 90, which is opposite to 270.
            pfeilgriffe.masswinkeldifferenz = global.startwinkel - global.endwinkel;
        } else {
            global.griffpunktanzahl = 2;
            // Here the field holds a width in pixels, not an angle: grips at x 120 and 180 give
            // 60. Grips 3 and 4 are not offered, but the preview and the write-back still need
            // them.
            pfeilgriffe.masswinkeldifferenz = static_cast<float>(griffpunkte.x[2] - griffpunkte.x[1]);
        }
        return true;
    }
    // The second computed point gets no grip; the write-back rebuilds it from the x of grip 1 and
    // the y of grip 2.
    if (typ == 12 || typ == 13) {
        griffaus(1, x1, y1);
        griffaus(2, x3, y3);
        griffaus(3, x4, y4);
        global.griffpunktanzahl = 3;
        return true;
    }
    return false;
}

// The kind of the picked entry, 0 when there is none.
uint8_t griffobjekttyp()
{
    const int32_t e = global.gewaehltesobjekt;
    // An entry number outside 1..objektanzahl gives kind 0, which matches no case in the switches
    // of the callers, so no record is read for it.
    if (e < 1 || e > speicher.objektanzahl)
        return 0;
    return objekttyplesen(e);
}

} // namespace

void griffpunktezeigen()
{
    const int32_t e = global.gewaehltesobjekt;
    const uint8_t typ = griffobjekttyp();
    if (!zoomgueltig()) {
        auswahlauswerten();
        return;
    }
    switch (typ) {
    case 1: {
        double x1 = 0, y1 = 0, x2 = 0, y2 = 0;
        linienpunktelesen(e, x1, y1, x2, y2);
        const int16_t stil = linienstillesen(e);
        // With no grips the case still leaves by break, so the common steps at the end of the
        // function run for these lines too.
        if (stil >= 60 && stil <= 69) {
            global.griffpunktanzahl = 0;
        } else if (global.pfeilanfang >= 21 && global.pfeilanfang <= 29) {
            griffaus(1, x1, y1);
            // A count of one also steers the later steps: the preview draws a small box instead of
            // a segment, and the write-back puts both ends of the line on this grip.
            global.griffpunktanzahl = 1;
        } else {
            griffaus(1, x1, y1);
            griffaus(2, x2, y2);
            global.griffpunktanzahl = 2;
        }
        break;
    }
    case 7: {
        const uint8_t masstyp = bemassungstyplesen(e);
        if (masstyp == 10 || masstyp == 11 || masstyp == 14) {
            ohnegriffeneuzeichnen();
            return;
        }
        if (!bemassungsgriffe(e)) {
            auswahlauswerten();
            return;
        }
        break;
    }
    case 4: {
        double x1 = 0, y1 = 0, x2 = 0, y2 = 0, x3 = 0, y3 = 0, x4 = 0, y4 = 0;
        bezierpunktelesen(e, x1, y1, x2, y2, x3, y3, x4, y4);
        // The two ends first, then the two inner control points.
        griffaus(1, x1, y1);
        griffaus(2, x4, y4);
        griffaus(3, x2, y2);
        griffaus(4, x3, y3);
        global.griffpunktanzahl = 4;
        break;
    }
    case 16:
    case 38: {
        double x1 = 0, y1 = 0, x2 = 0, y2 = 0, x3 = 0, y3 = 0;
        if (typ == 16)
            bitmappositionlesen(e, x1, y1, x2, y2, x3, y3);
        else
            metafilepositionlesen(e, x1, y1, x2, y2, x3, y3);
        // The record supplies three corners. With 1 at (0,0), 2 at (100,0) and 3 at (0,50), the
        // derived corner 4 is (100,50).
        griffaus(1, x1, y1);
        griffaus(2, x2, y2);
        griffaus(3, x3, y3);
        // The fourth corner of the parallelogram, opposite corner 1.
        griffpunkte.x[4] = griffpunkte.x[2] - griffpunkte.x[1] + griffpunkte.x[3];
        griffpunkte.y[4] = griffpunkte.y[2] - griffpunkte.y[1] + griffpunkte.y[3];
        global.griffpunktanzahl = 4;
        break;
    }
    case 3:
    case 5:
    case 6: {
        uint16_t n = 0;
        polygonpunktelesen(e, n);
        const int32_t anzahl = std::min<int32_t>(n, griffgrenze);
        for (int32_t i = 1; i <= anzahl; ++i)
            griffaus(i, speicher.punktex[i], speicher.punktey[i]);
        global.griffpunktanzahl = anzahl;
        // Set for kind 3 only; after other kinds it keeps an older value, so it may be read only
        // for a polygon of kind 3.
        if (typ == 3)
            pfeilgriffe.griffobjektlinienstil = linienstillesen(e);
        break;
    }
    default:
        auswahlauswerten();
        return;
    }
    // Only kinds that have just set griffpunktanzahl get this far; the others have returned above.
    global.rahmensichtbar = 1;
    objektgrenzenermitteln();
    meldewege().auswahl->einzelelementfunktionenaktiv();
    meldewege().zeichnung->punktmarkenzeichnen();
}

void griffpunktbewegen(Punkt p)
{
    const int32_t k = global.griffnummer;
    const int32_t n = std::min(global.griffpunktanzahl, griffgrenze);
    // The hidden grip 4 of a linear dimension is refused here too, since the count is 3.
    if (k < 1 || k > n || !zoomgueltig())
        return;
    // Must come before the switch, because the dependent grips are derived from the new position.
    griffsetzen(k, p);
    switch (griffobjekttyp()) {
    case 7: {
        const uint8_t masstyp = bemassungstyplesen(global.gewaehltesobjekt);
        if (masstyp <= 6) {
            const Punkt g1 = griff(1), g2 = griff(2);
            if (k == 1 || k == 2) {
                // The dimension line keeps its side and distance to the new
                // measured segment.
                pfeilgriffe.grifflinienwinkel = richtungswinkel(g1, g2);
                // The difference and the distance stay as they were when the grips were built, so
                // rounding errors do not add up from move to move.
                const float phi = pfeilgriffe.grifflinienwinkel + pfeilgriffe.masswinkeldifferenz;
                const double ox = pfeilgriffe.massabstand * kosinusberechnen(phi);
                // The minus sign is needed because window y grows downwards while the angle counts
                // upwards.
                const double oy = -pfeilgriffe.massabstand * sinusberechnen(phi);
                griffsetzen(3, gerundet({g1.x + ox, g1.y + oy}));
                griffsetzen(4, gerundet({g2.x + ox, g2.y + oy}));
            } else if (k == 3) {
                // The dimension line moves parallel to the measured points,
                // at the cursor's distance (whole pixels unless Ctrl is held).
                Punkt f;
                // Example: g1 (10,100), g2 (60,100) and p (40,72.4) give f (40,100) and d 27.6,
                // rounded to 28. So q is (40,72), and the ends become (10,72) and (60,72).
                lotfusspunktberechnen(g1, g2, p, f);
                double d = std::hypot(p.x - f.x, p.y - f.y);
                if (global.strgtaste != 1)
                    d = static_cast<double>(runden(d));
                const Punkt q = punktbeiwinkel(f, d, richtungswinkel(f, p));
                TPfeilgriffe &v = pfeilgriffe;
                v.masslinienversatzx1 = g1.x - f.x;
                v.masslinienversatzy1 = g1.y - f.y;
                v.masslinienversatzx2 = g2.x - f.x;
                v.masslinienversatzy2 = g2.y - f.y;
                // Replaces the position stored for grip 3 at the start: the line's end stays level
                // with its measured point instead of following the cursor along the line.
                griffsetzen(3, gerundet({q.x + v.masslinienversatzx1, q.y + v.masslinienversatzy1}));
                griffsetzen(4, gerundet({q.x + v.masslinienversatzx2, q.y + v.masslinienversatzy2}));
            }
        } else if (masstyp <= 9) {
            // The arrow's line stays horizontal; dragging its start keeps its length.
            if (k == 1) {
                griffsetzen(2, {p.x + pfeilgriffe.masswinkeldifferenz, p.y});
            } else if (k == 2) {
                // Both values are in the stored scale, so no offset is needed. The start keeps its
                // x, and the arrow's length changes.
                griffpunkte.y[1] = griffpunkte.y[2];
            }
        }
        break;
    }
    case 16:
    case 38: {
        // The dragged corner keeps its two neighbours; the opposite corner
        // follows, so the frame stays a parallelogram.
        auto &gx = griffpunkte.x;
        auto &gy = griffpunkte.y;
        // Corners 1 and 4 together always equal 2 and 3 together. Dragging 1, 2 or 3 therefore
        // recomputes corner 4, and dragging 4 recomputes corner 1. With 1 at (0,0) and 3 at
        // (0,50), moving 2 to (120,10) puts 4 at (120,60).
        int32_t abgeleitet = 4;
        switch (k) {
        case 1: gx[4] = gx[2] + gx[3] - gx[1]; gy[4] = gy[2] + gy[3] - gy[1]; break;
        case 2: gx[4] = gx[3] + gx[2] - gx[1]; gy[4] = gy[3] + gy[2] - gy[1]; break;
        case 3: gx[4] = gx[2] - gx[1] + gx[3]; gy[4] = gy[2] - gy[1] + gy[3]; break;
        default:
            gx[1] = gx[2] + gx[3] - gx[4];
            gy[1] = gy[2] + gy[3] - gy[4];
            abgeleitet = 1;
            break;
        }
        const Punkt ecke = griff(abgeleitet);
        global.fangpunktx = ecke.x;
        global.fangpunkty = ecke.y;
        break;
    }
    default:
        break;
    }
}

void griffvorschaufigur(Band &band, Punkt p)
{
    const int32_t k = global.griffnummer;
    const int32_t n = std::min(global.griffpunktanzahl, griffgrenze);
    if (!band || k < 1 || k > n || !zoomgueltig())
        return;
    const uint8_t typ = griffobjekttyp();
    switch (typ) {
    case 1:
        if (n == 1) {
            const int32_t x = pixelrunden(p.x), y = pixelrunden(p.y);
            band.rechteck(x - 3, y - 3, x + 4, y + 4);
        } else {
            // The other end does not move, so one segment shows the whole line.
            band.strecke(p, griff(k == 1 ? 2 : 1));
        }
        break;
    case 7: {
        const uint8_t masstyp = bemassungstyplesen(global.gewaehltesobjekt);
        if (masstyp <= 6) {
            band.strecke(griff(3), griff(4));
        } else if (masstyp <= 9) {
            const Punkt t = masstyp == 7 ? Punkt{(griff(3).x + griff(4).x) / 2.0, (griff(3).y + griff(4).y) / 2.0}
                                         : griff(4);
            // Takes only the x of the other grip and the y of the cursor, which keeps the line
            // horizontal. When the start is dragged, that x has already been shifted by
            // griffpunktbewegen.
            band.strecke(p, {griff(k == 1 ? 2 : 1).x, p.y});
            band.strecke(p, t);
        } else if (masstyp == 12 || masstyp == 13) {
            // Grip 1 has no figure for these two types.
            if (k == 2)
                band.strecke(p, {griff(3).x, p.y});
            else if (k == 3)
                band.strecke(griff(2), {p.x, griff(2).y});
        }
        break;
    }
    case 4:
        band.bezier(griff(1), griff(3), griff(4), griff(2));
        break;
    case 3:
    case 6: {
        if (n < 2)
            break;
        const bool geschlossen = typ == 6 || pfeilgriffe.griffobjektlinienstil < 0;
        // An end of an open polygon has one neighbour and gets a single segment; an inner grip
        // gets the two segments that meet in it.
        if (k == 1) {
            if (geschlossen)
                band.zug({griff(n), p, griff(2)});
            else
                band.strecke(p, griff(2));
        } else if (k == n) {
            if (geschlossen)
                band.zug({griff(2), p, griff(n - 1)});
            else
                band.strecke(p, griff(n - 1));
        } else {
            band.zug({griff(k - 1), p, griff(k + 1)});
        }
        break;
    }
    case 5: {
        // The curve through the grips as window pixels; copied afresh for
        // every drawing, so the erase draws exactly what the move drew even
        // when another routine used the point buffer in between.
        for (int32_t i = 1; i <= n; ++i) {
            const Punkt g = griff(i);
            // The shared point buffer holds window pixels from here on; the write-back fills it
            // again with drawing units before it stores the curve.
            speicher.punktex[i] = g.x;
            speicher.punktey[i] = g.y;
        }
        uint8_t art = 0;
        splineartlesen(global.gewaehltesobjekt, art);
        band.kurve(n, art);
        break;
    }
    case 16:
    case 38:
        // Corner 4 lies opposite corner 1, so the outline runs 1-2-4-3; each case starts that ring
        // at the dragged corner. In the order 1-2-3-4 the sides would cross.
        switch (k) {
        case 1: band.zug({p, griff(2), griff(4), griff(3), p}); break;
        case 2: band.zug({p, griff(4), griff(3), griff(1), p}); break;
        case 3: band.zug({p, griff(1), griff(2), griff(4), p}); break;
        default: band.zug({p, griff(3), griff(1), griff(2), p}); break;
        }
        break;
    default:
        break;
    }
}

bool griffezurueckschreiben()
{
    const int32_t e = global.gewaehltesobjekt;
    const uint8_t typ = griffobjekttyp();
    const int32_t n = std::min(global.griffpunktanzahl, griffgrenze);
    if (typ == 0 || !zoomgueltig())
        return false;
    const double z = global.zoomfaktor;
    // No origin is added, because the stored grips already contain it; the zoom alone leads back
    // to drawing units.
    const auto gx = [z](int32_t i) { return griffpunkte.x[i] * z; };
    const auto gy = [z](int32_t i) { return griffpunkte.y[i] * z; };
    // The grips 1..anzahl into the point buffer, drawing units.
    const auto puffern = [&](int32_t anzahl) {
        for (int32_t i = 1; i <= anzahl; ++i) {
            speicher.punktex[i] = gx(i);
            speicher.punktey[i] = gy(i);
        }
    };
    switch (typ) {
    case 1:
        if (n >= 2)
            linienpunktesetzen(e, gx(1), gy(1), gx(2), gy(2));
        else if (n == 1)
            linienpunktesetzen(e, gx(1), gy(1), gx(1), gy(1));
        // With no grips neither branch runs and the record keeps its points.
        return false;
    case 16:
    case 39:
        // Three corners are enough: if corner 4 was dragged, corner 1 has already been moved to
        // match.
        bitmappositionsetzen(e, gx(1), gy(1), gx(2), gy(2), gx(3), gy(3));
        return false;
    case 38:
        metafilepositionsetzen(e, gx(1), gy(1), gx(2), gy(2), gx(3), gy(3));
        return false;
    case 7: {
        const uint8_t masstyp = bemassungstyplesen(e);
        // Puts back the record's order, the dimension line first (grips 3 and 4) and then the
        // measured points (1 and 2).
        if (masstyp < 10)
            bemassungpunktesetzen(e, gx(3), gy(3), gx(4), gy(4), gx(1), gy(1), gx(2), gy(2));
        else if (masstyp == 12 || masstyp == 13)
            bemassungpunktesetzen(e, gx(1), gy(1), gx(1), gy(2), gx(2), gy(2), gx(3), gy(3));
        // Returned for every dimension type, even one for which no points were written.
        return true;
    }
    case 4:
        // The grips list the ends first, so the order 1, 3, 4, 2 restores end, control, control,
        // end.
        bezierpunktesetzen(e, gx(1), gy(1), gx(3), gy(3), gx(4), gy(4), gx(2), gy(2));
        return false;
    case 5:
        puffern(n);
        polygonpunktesetzen(e, static_cast<uint16_t>(n));
        return false;
    case 6:
        puffern(n);
        // The first point is repeated behind the last in the buffer, but the count passed on stays
        // n. The upper limit keeps index n + 1 within griffgrenze.
        if (n >= 1 && n < griffgrenze) {
            speicher.punktex[n + 1] = gx(1);
            speicher.punktey[n + 1] = gy(1);
        }
        polygonpunktesetzen(e, static_cast<uint16_t>(n));
        return false;
    case 3:
        // A filled, closed polygon repeats its first point last: dragging
        // that last grip moves the first one with it.
        if (n >= 1 && global.griffnummer == n && pfeilgriffe.griffobjektlinienstil < 0) {
            // Has to happen before puffern copies the grips, or the record would get the old first
            // point. global.griffnummer must therefore still name the dragged grip when this
            // function is called.
            griffpunkte.x[1] = griffpunkte.x[n];
            griffpunkte.y[1] = griffpunkte.y[n];
        }
        puffern(n);
        polygonpunktesetzen(e, static_cast<uint16_t>(n));
        return false;
    default:
        return false;
    }
}
