/*
 * Turns the clicks and moves of the picture tools into new pixels, a new mask or a new frame for
 * one entry. The first click finds the entry and copies three of its frame corners into
 * bildwerkzeug; later steps work from these corners, the points in global and the outline buffer,
 * so they depend on bitmapwerkzeugstarten having run. Clicks stay in window pixels and become
 * drawing units through zeichnung when a change needs them, while the frame corners are in drawing
 * units throughout. A change runs inside aendern: it builds its new images or corners first, then
 * takes the undo snapshot, then stores.
 */
#include "raster/bildwerkzeuge.h"

#include <QPainter>
#include <algorithm>
#include <cmath>
#include <new>

#include "geometrie/schnitt.h"
#include "geometrie/winkel.h"
#include "input/fangen.h"
#include "input/gummiband.h"
#include "input/werkzeugfamilien.h"
#include "kernel/auswahl/objektsuche.h"
#include "kernel/konstruktion/geometrie.h"
#include "kernel/speicher/bildobjekte.h"
#include "kernel/speicher/global.h"
#include "kernel/speicher/meldewege.h"
#include "kernel/speicher/objektspeicher.h"
#include "kernel/speicher/undo.h"
#include "platform/leinwandbild.h"
#include "platform/meldung.h"
#include "platform/runden.h"
#include "platform/zustandsanmeldung.h"
#include "raster/bildfilter.h"
#include "raster/bitmapstatus.h"
#include "raster/pixelbild.h"

// State shared by the steps of a construction. It has to stand before its registration below,
// because objects of one source file are built in the order of their definitions.
TBildwerkzeug bildwerkzeug;
static const Zustandsanmeldung bildwerkzeuganmeldung(bildwerkzeug);

namespace {

TBildwerkzeug &w() { return bildwerkzeug; }

uint16_t werkzeug() { return global.funktion; }

// Window pixels and drawing units.
Punkt zeichnung(Punkt p)
{
    // zoomfaktor is drawing units per window pixel. With factor 2 and origin 100, pixel 30 becomes
    // 160, and fenster turns 160 back into 30. fenster divides by the factor, so that must not be
    // 0.
    return {p.x * global.zoomfaktor + speicher.ursprungx, p.y * global.zoomfaktor + speicher.ursprungy};
}
Punkt fenster(Punkt p)
{
    return {(p.x - speicher.ursprungx) / global.zoomfaktor, (p.y - speicher.ursprungy) / global.zoomfaktor};
}

// Corner 1 is where the two known edges meet: corner 2 lies along the picture's width, corner 3
// along its height. The fourth corner is not stored; users work it out as corner 2 + corner 3 -
// corner 1.
Punkt ecke1() { return {w().bildecke1x, w().bildecke1y}; }
Punkt ecke2() { return {w().bildecke2x, w().bildecke2y}; }
Punkt ecke3() { return {w().bildecke3x, w().bildecke3y}; }

void eckensetzen(double x1, double y1, double x2, double y2, double x3, double y3)
{
    w().bildecke1x = x1, w().bildecke1y = y1;
    w().bildecke2x = x2, w().bildecke2y = y2;
    w().bildecke3x = x3, w().bildecke3y = y3;
}

// The limits start inverted (1e9 and -1e9, set by the first click), so the first point taken in
// sets all four of them.
void umrisserweitern(Punkt p)
{
    w().umrissminx = std::min(w().umrissminx, p.x);
    w().umrissminy = std::min(w().umrissminy, p.y);
    w().umrissmaxx = std::max(w().umrissmaxx, p.x);
    w().umrissmaxy = std::max(w().umrissmaxy, p.y);
}

// Counts from 1, and the index is not checked here: the callers clamp the point count to
// umrissgrenze before they loop.
Punkt umrisspunkt(int32_t i) { return {w().umrisspunktex[i], w().umrisspunktey[i]}; }

// The undo step of a tool's change: the entry alone selected for the
// snapshot, unselected afterwards; its position after the snapshot.
int32_t werkzeugschnappschuss(int32_t eintrag)
{
    return bildschnappschuss(eintrag, true);
}

// The reference sign: a cross of 20 pixels and a small circle.
void bezugszeichen(Band &band, Punkt q)
{
    band.strecke({q.x - 10, q.y}, {q.x + 10, q.y});
    band.strecke({q.x, q.y - 10}, {q.x, q.y + 10});
    band.ellipse({q.x + 0.5, q.y + 0.5}, 7.5, 7.5);
}

// The corners of the crop: the first click and c opposite, edges parallel
// to the picture's (window pixels).
void beschnittecken(Punkt a, Punkt c, Punkt &k1, Punkt &k2)
{
    // The frame is in drawing units and the clicks in window pixels, so the edges e (width) and f
    // (height) are converted first. For an upright picture with a = (10, 10) and c = (50, 40) this
    // gives k1 = (50, 10) and k2 = (10, 40): k1 is a's neighbour along the width, k2 along the
    // height.
    const Punkt e1 = fenster(ecke1());
    const Punkt e = fenster(ecke2()) - e1, f = fenster(ecke3()) - e1;
    schnittpunktberechnen(a, a + e, c, c - f, k1);
    schnittpunktberechnen(c, c - e, a, a + f, k2);
}

// --- Pictures and masks -------------------------------------------------------

// A new picture of the size in one colour.
QImage neuesbild(int32_t breite, int32_t hoehe, uint32_t farbe)
{
    QImage bild = bildanlegen(breite, hoehe);
    bild.fill(pixelwort(farbe));
    return bild;
}

// The polygon filled in the colour (solid brush, no outline, even-odd rule).
void vieleckfuellen(QImage &bild, const std::vector<QPoint> &punkte, uint32_t farbe)
{
    // Fewer than three points enclose no area, so the image stays as it was handed in.
    if (punkte.size() < 3)
        return;
    Leinwandbild leinwand(&bild);
    leinwand.stiftstilsetzen(Stiftstil::keiner);
    leinwand.pinselstilsetzen(Pinselstil::voll);
    leinwand.pinselfarbesetzen(farbe);
    leinwand.fuellmodussetzen(Fuellmodus::alternierend);
    leinwand.vieleck(punkte);
}

// Everything outside the polygon made transparent: a mask that is black
// outside, and inside keeps the old mask's values (opaque without one).
QImage ausschnittmaske(int32_t eintrag, int32_t breite, int32_t hoehe, const std::vector<QPoint> &punkte)
{
    // White on black serves as a stencil first; the loop below then puts the old mask's values
    // into the white part. Without an old mask the white stays, which means opaque.
    QImage maske = neuesbild(breite, hoehe, schwarzfarbe);
    vieleckfuellen(maske, punkte, weissfarbe);
    Pixelbild alt;
    if (bildmaskelesen(eintrag, breite, hoehe, alt)) {
        for (int32_t y = 0; y < hoehe; ++y) {
            // The comparison leaves out the top byte, so black counts as outside whatever that
            // byte holds.
            auto *z = reinterpret_cast<uint32_t *>(maske.scanLine(y));
            const uint32_t *k = alt.zeile(y);
            for (int32_t x = 0; x < breite; ++x)
                if ((z[x] & 0xFFFFFFu) != 0)
                    z[x] = k[x];
        }
    }
    return maske;
}

// Outline points (drawing units) as a pixel polygon of the picture.
std::vector<QPoint> pixelvieleck(const std::vector<Punkt> &punkte, const Bildobjekt &objekt)
{
    std::vector<QPoint> ergebnis;
    ergebnis.reserve(punkte.size());
    for (const Punkt &p : punkte)
        ergebnis.push_back(bildpixelberechnen(p, {objekt.x1, objekt.y1}, {objekt.x2, objekt.y2},
                                              {objekt.x3, objekt.y3}, objekt.bild.breite(), objekt.bild.hoehe()));
    return ergebnis;
}

// The picture and mask of a change stored as one undo step; the entry's
// position afterwards (0 when it is gone).
int32_t bildspeichern(int32_t eintrag, QImage *bild, QImage *maske)
{
    // The snapshot must come before the store, or undo would keep the changed picture. It may also
    // move the entry, so the old position is replaced at once. A null pointer for bild or maske
    // leaves that part as stored; the images given are moved from and not usable by the caller
    // afterwards.
    eintrag = werkzeugschnappschuss(eintrag);
    if (eintrag == 0)
        return 0;
    if (bild)
        bitmapersetzen(eintrag, std::move(*bild));
    if (maske)
        alphamaskesetzen(eintrag, std::move(*maske));
    return eintrag;
}

// True swaps left and right, false top and bottom. The mask is mirrored the same way so that the
// transparency stays with its pixels; the frame is not touched.
void spiegeln(int32_t eintrag, bool waagerecht)
{
    Bildobjekt objekt;
    if (!bildobjektlesen(eintrag, objekt))
        return;
    QImage bild = objekt.bild.bild().mirrored(waagerecht, !waagerecht);
    Pixelbild maske;
    QImage neuemaske;
    const bool mitmaske = bildmaskelesen(eintrag, objekt.bild.breite(), objekt.bild.hoehe(), maske);
    if (mitmaske)
        neuemaske = maske.bild().mirrored(waagerecht, !waagerecht);
    // Qt hands back a null image when it cannot get the memory. Throwing here, before
    // bildspeichern, leaves the entry and the undo list untouched and lets bitmapbefehlausfuehren
    // show the message.
    if (bild.isNull() || (mitmaske && neuemaske.isNull()))
        throw std::bad_alloc();
    bildspeichern(eintrag, &bild, mitmaske ? &neuemaske : nullptr);
    meldewege().zeichnung->figurzeichnen();
}

// Cuts picture and mask to the rectangle of two clicks given in window pixels, then sets the frame
// to that rectangle so that the remaining part keeps its place in the drawing.
void beschneiden(int32_t eintrag, Punkt p1, Punkt p2)
{
    Punkt c1, c2;
    beschnittecken(p1, p2, c1, c2);
    Punkt q1 = zeichnung(p1), q2 = zeichnung(c1), q3 = zeichnung(c2);
    // The corner opposite q1. Since the crop runs parallel to the frame, q1 and q4 alone fix its
    // pixel rectangle.
    Punkt q4 = q2 - q1 + q3;
    Bildobjekt objekt;
    if (!bildobjektlesen(eintrag, objekt))
        return;
    const Punkt e1{objekt.x1, objekt.y1}, e2{objekt.x2, objekt.y2}, e3{objekt.x3, objekt.y3};
    const int32_t breite = objekt.bild.breite(), hoehe = objekt.bild.hoehe();
    const QPoint a = bildpixelberechnen(q1, e1, e2, e3, breite, hoehe);
    const QPoint d = bildpixelberechnen(q4, e1, e2, e3, breite, hoehe);
    // Q1 comes to the smallest pixel coordinates.
    if (a.x() > d.x() && a.y() < d.y()) {
        // Drawn from top right to bottom left, for instance a = (50, 10) and d = (10, 40): q1 and
        // q2 change places along the width, and q3 and q4 with them, so that q1 is the top left
        // corner again.
        std::swap(q1, q2);
        std::swap(q3, q4);
    } else if (a.x() < d.x() && a.y() > d.y()) {
        // Drawn from bottom left to top right: the same exchange along the height.
        std::swap(q1, q3);
        std::swap(q2, q4);
    } else if (a.x() > d.x() && a.y() > d.y()) {
        // Drawn from bottom right to top left: both directions are reversed, so opposite corners
        // change places.
        std::swap(q1, q4);
        std::swap(q2, q3);
    }
    // rechts and unten are the first pixels no longer included: 10 to 50 gives a width of 40, and
    // equal values give none.
    const int32_t links = std::min(a.x(), d.x()), rechts = std::max(a.x(), d.x());
    const int32_t oben = std::min(a.y(), d.y()), unten = std::max(a.y(), d.y());
    if (rechts <= links || oben >= unten) {
        // No pixel between the clicks: the picture is not emptied.
        meldungzeigen(QStringLiteral("Der Ausschnitt enthält kein ganzes Pixel der Bitmap. Bitte ziehen Sie ihn "
                                     "größer auf."),
                      Meldungsart::Warnung, KnopfOk);
        return;
    }
    // The negative offset brings source pixel (links, oben) to (0, 0). Where the rectangle reaches
    // past the source the white ground remains, which in the mask means opaque.
    const auto ausschnitt = [&](const QImage &quelle) {
        QImage ziel = neuesbild(rechts - links, unten - oben, weissfarbe);
        QPainter maler(&ziel);
        maler.drawImage(-links, -oben, quelle);
        return ziel;
    };
    QImage bild = ausschnitt(objekt.bild.bild());
    Pixelbild maske;
    QImage neuemaske;
    const bool mitmaske = bildmaskelesen(eintrag, breite, hoehe, maske);
    if (mitmaske)
        neuemaske = ausschnitt(maske.bild());
    // The new frame belongs to the same undo step as the picture, so it is set after the snapshot
    // and at the position the entry has now. Three corners are enough; q4 was needed just for the
    // exchange above.
    eintrag = bildspeichern(eintrag, &bild, mitmaske ? &neuemaske : nullptr);
    if (eintrag != 0)
        bitmappositionsetzen(eintrag, q1.x, q1.y, q2.x, q2.y, q3.x, q3.y);
    meldewege().zeichnung->figurzeichnen();
}

// Turns the content about the picture's centre while pixel size and frame stay the same, so
// corners turned past the edge are cut off.
void geraderichten(int32_t eintrag, Punkt p1, Punkt p2)
{
    float winkel = 0.0f;
    linienwinkelberechnen(p1.x, p1.y, p2.x, p2.y, winkel);
    // An angle of 0 ends the tool without an undo step, as the line already lies on an axis.
    const float r = drehwinkelberechnen(winkel);
    if (r == 0.0f)
        return;
    Bildobjekt objekt;
    if (!bildobjektlesen(eintrag, objekt))
        return;
    const int32_t breite = objekt.bild.breite(), hoehe = objekt.bild.hoehe();
    const double s = sinusberechnen(r), c = kosinusberechnen(r);
    const double cx = breite / 2.0, cy = hoehe / 2.0;
    // With y pointing down, a positive angle turns counterclockwise on the screen: at 90 degrees a
    // point to the right of the centre moves above it.
    const auto gedreht = [&](double x, double y) {
        const double dx = x - cx, dy = y - cy;
        return QPoint(int(runden(cx + dx * c + dy * s)), int(runden(cy - dx * s + dy * c)));
    };
    const QPoint z1 = gedreht(0, 0), z2 = gedreht(breite, 0), z3 = gedreht(0, hoehe);
    // The corners left uncovered by the turn keep the ground colour: black in the picture and
    // white, thus opaque, in the mask.
    const auto drehen = [&](const QImage &quelle, uint32_t grund) {
        QImage ziel = neuesbild(breite, hoehe, grund);
        Leinwandbild leinwand(&ziel);
        leinwand.parallelogrammkopieren(z1, z2, z3, quelle, Pixelrechteck{0, 0, breite, hoehe});
        return ziel;
    };
    QImage bild = drehen(objekt.bild.bild(), schwarzfarbe);
    Pixelbild maske;
    QImage neuemaske;
    const bool mitmaske = bildmaskelesen(eintrag, breite, hoehe, maske);
    if (mitmaske)
        neuemaske = drehen(maske.bild(), weissfarbe);
    bildspeichern(eintrag, &bild, mitmaske ? &neuemaske : nullptr);
    meldewege().zeichnung->figurzeichnen();
}

void rundbeschneiden(int32_t eintrag)
{
    // Centre and radii come from global in window pixels, so bitmapwerkzeugausfuehren has to set
    // them before this runs.
    const Punkt m{global.mittelpunktx, global.mittelpunkty};
    std::vector<Punkt> punkte;
    punkte.reserve(360);
    // One point per degree, 0 to 359. The sine is subtracted because y points down: with centre
    // (100, 80) and radii 40 and 30 the points for 0 and 90 degrees are (140, 80) and (100, 50).
    for (int32_t i = 1; i <= 360; ++i) {
        const float t = float(i - 1);
        punkte.push_back(zeichnung({m.x + global.radiusx * kosinusberechnen(t), m.y - global.radiusy * sinusberechnen(t)}));
    }
    Bildobjekt objekt;
    if (!bildobjektlesen(eintrag, objekt))
        return;
    QImage maske = ausschnittmaske(eintrag, objekt.bild.breite(), objekt.bild.hoehe(), pixelvieleck(punkte, objekt));
    // Only the mask is stored; the picture's own pixels outside the ellipse are kept.
    bildspeichern(eintrag, nullptr, &maske);
    meldewege().zeichnung->figurzeichnen();
}

// The outline of 455 and 456 applied to the mask of the picked picture.
void umrissanwenden(int32_t eintrag)
{
    std::vector<Punkt> punkte;
    const int32_t n = std::clamp<int32_t>(speicher.punktanzahl, 0, umrissgrenze);
    punkte.reserve(std::size_t(n));
    for (int32_t i = 1; i <= n; ++i) {
        // The buffer is overwritten with drawing units here. bandfigur reads it as window pixels,
        // so the band must already be erased, and the points must not be converted a second time.
        const Punkt p = zeichnung(umrisspunkt(i));
        w().umrisspunktex[i] = p.x;
        w().umrisspunktey[i] = p.y;
        punkte.push_back(p);
    }
    Bildobjekt objekt;
    if (!bildobjektlesen(eintrag, objekt))
        return;
    const int32_t breite = objekt.bild.breite(), hoehe = objekt.bild.hoehe();
    const std::vector<QPoint> vieleck = pixelvieleck(punkte, objekt);
    QImage maske;
    if (werkzeug() == 455) {
        Pixelbild alt;
        // Works on the present mask, or on an opaque one if there is none, so several polygons can
        // be masked one after the other. Inside the polygon the new grey replaces the old value;
        // the two are not combined.
        maske = bildmaskelesen(eintrag, breite, hoehe, alt) ? alt.bild() : neuesbild(breite, hoehe, weissfarbe);
        const int32_t p = std::clamp(w().alphaposition, 0, 20);
        // 12.75 is 255 / 20, one step of the track bar: position 0 gives 255 (opaque), 4 gives 204
        // and 20 gives 0 (fully transparent).
        const uint8_t a = uint8_t(runden(255.0 - 12.75 * p));
        vieleckfuellen(maske, vieleck, rgbfarbe(a, a, a));
    } else {
        maske = ausschnittmaske(eintrag, breite, hoehe, vieleck);
    }
    bildspeichern(eintrag, nullptr, &maske);
    meldewege().zeichnung->figurzeichnen();
}

// Runs a tool's change under the raster commands' guard; a lack of memory
// gives the message and changes nothing.
template <class F> void aendern(F aenderung)
{
    // The Bitmapvorgang lives inside the command, so its destructor has restored cursor and busy
    // flag before a message appears. While another operation runs the call is refused and
    // aenderung is not run at all.
    bitmapbefehlausfuehren([&] {
        Bitmapvorgang vorgang;
        aenderung();
    });
}

} // namespace

// --- Pure parts -------------------------------------------------------------------

QPoint bildpixelberechnen(Punkt q, Punkt p1, Punkt p2, Punkt p3, int32_t breite, int32_t hoehe)
{
    // kx and ky are drawing units per pixel along each edge. A frame 200 wide and 100 high for 100
    // × 50 pixels gives 2 and 2, so a point 50 from the left and 30 from the top edge becomes
    // pixel (25, 15).
    const double kx = breite > 0 ? abstand(p1, p2) / breite : 0.0;
    const double ky = hoehe > 0 ? abstand(p1, p3) / hoehe : 0.0;
    Punkt fuss;
    // The foot on the edge P1 P3 gives the distance from the left, the one on P1 P2 the distance
    // from the top. Measuring by perpendiculars makes this work for turned frames too.
    lotfusspunktberechnen(p1, p3, q, fuss);
    const double u = abstand(q, fuss);
    lotfusspunktberechnen(p1, p2, q, fuss);
    const double v = abstand(q, fuss);
    // A picture or frame without extent yields 0 instead of a division by zero.
    return QPoint(kx > 0 ? pixelrunden(u / kx) : 0, ky > 0 ? pixelrunden(v / ky) : 0);
}

float drehwinkelberechnen(float a)
{
    // A line drawn backwards has the same slope, so the upper half circle is folded down: 210
    // becomes 30.
    if (a > 180.0f)
        a -= 180.0f;
    // Up to 45 degrees the line goes back to the axis below it, beyond that on to the next one: 30
    // gives -30, 60 gives 30, 100 gives -10 and 170 gives 10.
    if (a > 0.0f && a <= 45.0f)
        return -a;
    if (a > 45.0f && a < 90.0f)
        return 90.0f - a;
    if (a > 90.0f && a <= 135.0f)
        return -(a - 90.0f);
    if (a > 135.0f && a < 180.0f)
        return 180.0f - a;
    // Reached for 0, 90 and 180, also after folding (270 becomes 90).
    return 0.0f;
}

void einpassfaktoren(Punkt a, Punkt b, Punkt c, Punkt d, double &sx, double &sy)
{
    // Absolute distances keep the factors positive, so targets picked in reversed order do not
    // mirror the picture.
    const double bx = std::fabs(b.x - a.x), zx = std::fabs(d.x - c.x);
    const double by = std::fabs(b.y - a.y), zy = std::fabs(d.y - c.y);
    // An axis counts as usable if neither distance is 0. This also keeps the factors themselves
    // from being 0, and bitmapeinpassen divides by them.
    const bool xnutzbar = bx != 0.0 && zx != 0.0, ynutzbar = by != 0.0 && zy != 0.0;
    sx = xnutzbar ? bx / zx : 1.0;
    sy = ynutzbar ? by / zy : 1.0;
    if (!xnutzbar && ynutzbar)
        sx = sy;
    else if (xnutzbar && !ynutzbar)
        sy = sx;
}

// --- The family ---------------------------------------------------------------------

void Bitmapfamilie::punktsetzen(int schritt, int32_t x, int32_t y)
{
    // Tools 451, 454 and 457 end with the second click, 455 and 456 return to step 2 for each
    // further point, and 450 goes on to steps 3 and 4.
    switch (schritt) {
    case 1: bitmapwerkzeugstarten(x, y); break;
    case 2: bitmapwerkzeugausfuehren(x, y); break;
    case 3: einpasspunktsetzen(); break;
    case 4: bitmapeinpassen(); break;
    default: break;
    }
}

void Bitmapfamilie::schrittbewegen(int schritt, int32_t x, int32_t y)
{
    // While global.tastaturpunkt is set, steps 2 to 4 leave the point as entered; the pointer's
    // moves then just redraw the band.
    const bool fangen = global.tastaturpunkt == 0;
    switch (schritt) {
    case 1: fadenkreuzverfolgen(x, y); break;
    case 2: schritt2bewegen(x, y); break;
    case 3:
        if (fangen)
            fangpunktsuchen(x, y, global.fangpunktx, global.fangpunkty);
        bandverfolgen(3, drittpunkt());
        break;
    case 4:
        if (fangen)
            fangpunktsuchen(x, y, global.punkt3x, global.punkt3y);
        bandverfolgen(4, viertpunkt());
        break;
    default: break;
    }
}

void Bitmapfamilie::schritt2bewegen(int32_t x, int32_t y)
{
    Punkt s;
    const bool gefangen = global.tastaturpunkt == 0;
    if (gefangen)
        fangpunktsuchen(x, y, s.x, s.y);
    // The frame into the point buffer: the second point stays on the picture.
    const Punkt e1 = ecke1(), e2 = ecke2(), e3 = ecke3();
    // The corners must go round the frame (1, 2, 4, 3); in the order 1, 2, 3, 4 the outline would
    // cross itself. The test reads indices 1 to 4 of the shared point buffer, so what stood there
    // is lost.
    const Punkt e4 = e2 + e3 - e1;
    const Punkt rahmen[4] = {e1, e2, e4, e3};
    for (int i = 0; i < 4; ++i) {
        speicher.punktex[i + 1] = rahmen[i].x;
        speicher.punktey[i + 1] = rahmen[i].y;
    }
    // The pointer itself decides whether the point counts, but the snapped point is stored. Off
    // the picture the last accepted point remains.
    if (gefangen && punktimpolygonpruefen(4, x, y)) {
        global.punkt2x = s.x;
        global.punkt2y = s.y;
        w().zweitergesetzt = true;
    }
    bandverfolgen(2, punkt2());
}

void Bitmapfamilie::bandfigur(int schritt, Band &band, Punkt c, bool)
{
    const uint16_t f = werkzeug();
    const Punkt a = punkt1();
    switch (schritt) {
    case 2:
        switch (f) {
        case 450: bezugszeichen(band, a); break;
        case 451: {
            Punkt k1, k2;
            beschnittecken(a, c, k1, k2);
            band.zug({a, k1, c, k2, a});
            break;
        }
        case 454: band.strecke(a, c); break;
        case 455:
        case 456: {
            // The outline is drawn open, from the first point through the stored ones to the
            // pointer; the polygon is closed only when the finish fills it.
            const int32_t n = std::clamp<int32_t>(speicher.punktanzahl, 0, umrissgrenze);
            if (n < 1)
                break;
            band.bewegezu(umrisspunkt(1));
            for (int32_t i = 2; i <= n; ++i)
                band.liniezu(umrisspunkt(i));
            band.liniezu(c);
            break;
        }
        case 457: {
            // The ellipse fills the rectangle between the two points: (10, 10) and (50, 30) give
            // centre (30, 20) and radii 20 and 10.
            global.mittelpunktx = (a.x + c.x) / 2;
            global.mittelpunkty = (a.y + c.y) / 2;
            global.radiusx = std::fabs(a.x - global.mittelpunktx);
            global.radiusy = std::fabs(a.y - global.mittelpunkty);
            band.ellipse({global.mittelpunktx, global.mittelpunkty}, global.radiusx, global.radiusy);
            break;
        }
        default: break;
        }
        break;
    case 3:
        if (f == 450) {
            bezugszeichen(band, a);
            bezugszeichen(band, punkt2());
            band.strecke(a, c);
        }
        break;
    case 4:
        if (f == 450) {
            bezugszeichen(band, a);
            bezugszeichen(band, punkt2());
            bezugszeichen(band, drittpunkt());
            band.strecke(a, drittpunkt());
            // Each reference point is joined to its own target: the first to the third click, the
            // second to the pointer.
            band.strecke(punkt2(), c);
        }
        break;
    default: break;
    }
}

void Bitmapfamilie::bitmapwerkzeugstarten(int32_t x, int32_t y)
{
    const uint16_t f = werkzeug();
    w().umrissminx = w().umrissminy = 1e9;
    w().umrissmaxx = w().umrissmaxy = -1e9;
    w().zweitergesetzt = false;
    bandloeschen();
    // Set ahead for the usual case; the branches below go back to 1 if nothing was hit or the tool
    // is already done.
    schrittsetzen(2);
    w().gewaehltesmetafile = 0;
    int32_t eintrag = 0;
    bitmapsuchen(x, y, eintrag);
    global.gewaehltesbild = eintrag;
    double x1 = 0, y1 = 0, x2 = 0, y2 = 0, x3 = 0, y3 = 0;
    if (eintrag == 0) {
        int32_t metafile = 0;
        // 450 changes nothing but the frame, so a metafile will do; the other tools need pixels
        // and masks.
        if (f == 450)
            metafilesuchen(x, y, metafile);
        if (metafile != 0) {
            w().gewaehltesmetafile = metafile;
            metafilepositionlesen(metafile, x1, y1, x2, y2, x3, y3);
            eckensetzen(x1, y1, x2, y2, x3, y3);
        } else {
            schrittsetzen(1);
        }
    } else {
        bitmappositionlesen(eintrag, x1, y1, x2, y2, x3, y3);
        eckensetzen(x1, y1, x2, y2, x3, y3);
        if (f == 452 || f == 453) {
            // Mirroring needs no second point, so the first click carries it out and the tool
            // waits for the next picture.
            aendern([&] { spiegeln(eintrag, f == 452); });
            schrittsetzen(1);
        } else if (f >= 454 && f <= 456) {
            speicher.punktanzahl = 1;
            w().umrisspunktex[1] = global.punkt1x;
            w().umrisspunktey[1] = global.punkt1y;
            if (f != 454)
                umrisserweitern(punkt1());
        }
    }
    // The second point starts at the first until the pointer moves.
    global.punkt2x = global.punkt1x;
    global.punkt2y = global.punkt1y;
    bandvergessen();
    bandstiftsetzen(false);
    meldewege().zeichnung->cursorclip(true);
}

void Bitmapfamilie::bitmapwerkzeugausfuehren(int32_t x, int32_t y)
{
    const uint16_t f = werkzeug();
    bandloeschen();
    // A click without a move since the first one acts where it is, when that
    // lies on the picture.
    if (!w().zweitergesetzt) {
        // The same frame test as in schritt2bewegen, with the click's own position. If the click
        // lies off the picture, the second point stays where the first one is.
        const Punkt e1 = ecke1(), e2 = ecke2(), e3 = ecke3();
        const Punkt rahmen[4] = {e1, e2, e2 + e3 - e1, e3};
        for (int i = 0; i < 4; ++i) {
            speicher.punktex[i + 1] = rahmen[i].x;
            speicher.punktey[i + 1] = rahmen[i].y;
        }
        if (punktimpolygonpruefen(4, x, y)) {
            global.punkt2x = x;
            global.punkt2y = y;
        }
    }
    schrittsetzen(3);
    const int32_t eintrag = global.gewaehltesbild;
    const Punkt p1 = punkt1(), p2 = punkt2();
    switch (f) {
    case 455:
    case 456:
        // A full outline takes no further point.
        if (speicher.punktanzahl < umrissgrenze) {
            ++speicher.punktanzahl;
            w().umrisspunktex[speicher.punktanzahl] = p2.x;
            w().umrisspunktey[speicher.punktanzahl] = p2.y;
            umrisserweitern(p2);
        }
        schrittsetzen(2);
        // Further clicks take the second point as the last move left it, without the frame test
        // above.
        w().zweitergesetzt = true;
        return;
    case 454:
        // The step goes back before the change, so the tool is ready for another picture even when
        // the change is refused or fails.
        schrittsetzen(1);
        aendern([&] { geraderichten(eintrag, p1, p2); });
        break;
    case 457:
        schrittsetzen(1);
        // Worked out again instead of taken from the last band, because a click without a move may
        // have set the second point just now.
        global.mittelpunktx = (p1.x + p2.x) / 2;
        global.mittelpunkty = (p1.y + p2.y) / 2;
        global.radiusx = std::fabs(p1.x - global.mittelpunktx);
        global.radiusy = std::fabs(p1.y - global.mittelpunkty);
        aendern([&] { rundbeschneiden(eintrag); });
        break;
    case 451:
        schrittsetzen(1);
        aendern([&] { beschneiden(eintrag, p1, p2); });
        break;
    default: break; // 450 waits for its third click
    }
    bandvergessen();
}

// Only moves on to step 4; the target point itself was already written while the pointer moved in
// step 3.
void Bitmapfamilie::einpasspunktsetzen()
{
    bandloeschen();
    schrittsetzen(4);
    bandvergessen();
}

void Bitmapfamilie::bitmapeinpassen()
{
    bandloeschen();
    ersterschritt();
    kopierstiftsetzen();
    double sx = 1, sy = 1;
    einpassfaktoren(punkt1(), punkt2(), drittpunkt(), viertpunkt(), sx, sy);
    Punkt a = zeichnung(punkt1());
    const Punkt c = zeichnung(drittpunkt());
    TBildwerkzeug &b = w();
    const double x1 = b.bildecke1x, y1 = b.bildecke1y;
    // Stretches the frame about corner 1. Dividing is right because the factor is reference over
    // target: points 50 apart with targets 100 apart give 0.5, and a width of 200 becomes 400.
    double x2 = x1 + (b.bildecke2x - x1) / sx, y2 = y1 + (b.bildecke2y - y1) / sy;
    double x3 = x1 + (b.bildecke3x - x1) / sx, y3 = y1 + (b.bildecke3y - y1) / sy;
    // The first reference point moves with the stretching, so it is scaled before the shift v is
    // taken. With corner 1 at 0, a = 50 becomes 100; a target at 130 then shifts the whole frame
    // by 30.
    a = {x1 + (a.x - x1) / sx, y1 + (a.y - y1) / sy};
    const Punkt v = c - a;
    const int32_t bild = global.gewaehltesbild, metafile = b.gewaehltesmetafile;
    aendern([&] {
        if (bild != 0) {
            if (const int32_t e = werkzeugschnappschuss(bild))
                bitmappositionsetzen(e, x1 + v.x, y1 + v.y, x2 + v.x, y2 + v.y, x3 + v.x, y3 + v.y);
        } else if (metafile != 0) {
            if (const int32_t e = werkzeugschnappschuss(metafile))
                metafilepositionsetzen(e, x1 + v.x, y1 + v.y, x2 + v.x, y2 + v.y, x3 + v.x, y3 + v.y);
        } else {
            return;
        }
        meldewege().zeichnung->figurzeichnen();
    });
}

void Bitmapfamilie::werkzeugbeenden()
{
    const uint16_t f = werkzeug();
    // In step 2 the finish of 455 and 456 completes the outline instead of dropping it. The count
    // is left alone, as the next picked picture starts it at 1 again.
    if ((f == 455 || f == 456) && global.zweiterpunkt == 1) {
        bandloeschen();
        const int32_t eintrag = global.gewaehltesbild;
        aendern([&] { umrissanwenden(eintrag); });
        bandvergessen();
        ersterschritt();
        return;
    }
    bandloeschen();
    ersterschritt();
    bandvergessen();
    meldewege().zeichnung->cursorclip(false);
    // With no points left, bandfigur has no outline to draw.
    speicher.punktanzahl = 0;
}

Bitmapfamilie &bitmapfamilie()
{
    // Built at the first call and kept until the program ends, so the pointer given to
    // familieanmelden stays valid.
    static Bitmapfamilie familie;
    return familie;
}

void bitmapwerkzeugeanmelden()
{
    familieanmelden(Werkzeugfamilie::bitmap, &bitmapfamilie());
}
