// Zoom and scroll position of the main view: the zoom commands, fitting a
// rectangle, the sheet or the drawing's extent, centring, the scroll bars
// and their change handlers, and the carry-over of the running tool's
// pending points, which keep their drawing position across a view change.
#include <QApplication>
#include <QLineEdit>
#include <QScreen>
#include <QSignalBlocker>
#include <QTabBar>
#include <algorithm>
#include <cmath>
#include <cstring>
#include <limits>
#include <vector>

#include "platform/leihgabe.h"
#include "raster/bildwerkzeuge.h"
#include "files/zeichenhilfeneinstellungen.h"
#include "kernel/auswahl/auswahl.h"
#include "kernel/auswahl/auswahlauswertung.h"
#include "kernel/auswahl/auswahlnachart.h"
#include "kernel/auswahl/darstellbarkeit.h"
#include "kernel/speicher/ansichtstabelle.h"
#include "kernel/speicher/global.h"
#include "kernel/speicher/objektfarben.h"
#include "kernel/speicher/objektspeicher.h"
#include "platform/mauszeiger.h"
#include "platform/runden.h"
#include "platform/uhr.h"
#include "platform/steuerelemente/rollbalken.h"
#include "shell/ansicht/ansicht.h"
#include "shell/ansicht/fensterkomponenten.h"
#include "shell/ansicht/flaechenzustand.h"
#include "shell/ansicht/zeichenflaeche.h"
#include "shell/ansicht/zeichnungsansicht.h"
#include "tools/zeichengeometrie.h"

namespace {

// A drawing coordinate here is pixel times global.zoomfaktor plus the origin in speicher, so a
// smaller zoom shows things larger. Zoom commands and fits save the pending points in an
// Ansichtsmitnahme, change zoom and origin, let rollbalkensetzen set the bars and redraw, and then
// write the points back for the new view. The bar handlers work the other way round: they take the
// origin from the bar, re-base the points of one axis and, where possible, render only the
// uncovered strip. While flaeche.rollbalkenintern is 1, the handlers neither redraw nor switch to
// the free view.
constexpr double zoomschritt = 1.414;
// Zooming in stops at this many pixels across the drawing area.
constexpr double innerepixelgrenze = 3200000.0;
// Margins of the sheet fit, drawing units.
constexpr double blattrandx = 15.0, blattrandy = 10.0;
// An extent reaching beyond this (drawing units) is damaged.
constexpr double ausdehnungsgrenze = 1e9;
// The scroll bars' range, fixed.
constexpr int rollbereich = 10000;

int32_t ganz32(double wert)
{
    // Rounds in 64 bits first and clamps afterwards, so a value beyond the 32-bit range ends at
    // the nearest limit instead of wrapping round.
    return static_cast<int32_t>(std::clamp<int64_t>(runden(wert), std::numeric_limits<int32_t>::min(),
                                                    std::numeric_limits<int32_t>::max()));
}

bool zoomgueltig(double z)
{
    // A NaN fails the first comparison and infinity the second test, so callers may divide by a
    // zoom that passes.
    return z > 0.0 && std::isfinite(z);
}

// The point buffer entries the carry-over and the scroll handlers re-base:
// 1 to punktanzahl + 1, never beyond the buffer's last entry.
int32_t puffereintraege()
{
    if (speicher.punktanzahl <= 0)
        return 0;
    // The sum is made in 64 bits so that the largest possible count does not overflow before the
    // cap applies. With 4 points, entries 1 to 5 are converted.
    return static_cast<int32_t>(
        std::min<int64_t>(int64_t(speicher.punktanzahl) + 1, decltype(speicher.punktex)::obergrenze()));
}

// The outline points of the image tools that collect one (454 to 456).
int32_t umrisseintraege()
{
    if (global.funktion < 454 || global.funktion > 456 || speicher.punktanzahl <= 0)
        return 0;
    // Unlike puffereintraege there is no extra entry here; the count is only capped at the size of
    // the outline arrays.
    return std::min<int32_t>(speicher.punktanzahl, umrissgrenze);
}

// Old zoom / new zoom, the factor for whole-drawing pixels.
double zoomverhaeltnis(double z0, double z1)
{
    return zoomgueltig(z0) && zoomgueltig(z1) ? z0 / z1 : 1.0;
}

void ganzpixelskalieren(double r)
{
    // These positions are counted in pixels from the drawing's zero point, not from the window's
    // edge, so a zoom change scales them without any origin. Going from zoom 2 to 1 gives r = 2,
    // and a cursor at 300 moves to 600.
    global.cursorx *= r;
    global.cursory *= r;
    if (global.rahmensichtbar == 1)
        punktmarkenskalieren(static_cast<float>(r));
}

// The first tab "Freie Ansicht" and the view manager's entry of that name:
// no stored view is shown as current.
void freieansicht(TZeichnungsansicht &ansicht)
{
    if (ansicht.ansichtencontrol && ansicht.ansichtencontrol->count() > 0) {
        // Without the blocker, setting the index would emit the tab bar's change signal as if the
        // user had picked a tab.
        const QSignalBlocker sperre(ansicht.ansichtencontrol);
        ansicht.ansichtencontrol->setCurrentIndex(0);
    }
    meldewege().ebenenlisten->freieansichtwaehlen();
}

// The overview window is shown.
bool uebersichtsichtbar()
{
    return flaeche.uebersichtoffen == 1;
}

// The tool-310 values the scroll handlers keep in window pixels.
struct Werkzeug310
{
    float startwinkel, endwinkel;
    double punkt1x, punkt1y, fangpunktx, fangpunkty;
    static Werkzeug310 merken()
    {
        // The order of the values must match the order of the member declarations, because this is
        // an aggregate initialisation.
        return {global.startwinkel, global.endwinkel, global.punkt1x, global.punkt1y, global.fangpunktx,
                global.fangpunkty};
    }
    void zurueck() const
    {
        global.startwinkel = startwinkel;
        global.endwinkel = endwinkel;
        global.punkt1x = punkt1x;
        global.punkt1y = punkt1y;
        global.fangpunktx = fangpunktx;
        global.fangpunkty = fangpunkty;
    }
};

// Window pixels of one axis to drawing units (hin) or back, for the pending
// points and the buffer entries.
void achseumrechnen(bool xachse, bool hin)
{
    // Uses the zoom and origin in force at the moment of the call. The scroll handler therefore
    // calls it with hin before it changes the origin and without hin afterwards. With zoom 2,
    // pixel 100 at origin 50 becomes 250; at the new origin 90 it comes back as pixel 80. With an
    // unusable zoom both directions leave the values alone.
    const double z = global.zoomfaktor;
    if (!zoomgueltig(z))
        return;
    const double u = xachse ? speicher.ursprungx : speicher.ursprungy;
    auto umrechnen = [&](double &p) { p = hin ? p * z + u : (p - u) / z; };
    if (xachse) {
        for (double *p : {&global.punkt1x, &global.punkt2x, &global.fangpunktx, &global.punkt3x})
            umrechnen(*p);
    } else {
        for (double *p : {&global.punkt1y, &global.punkt2y, &global.fangpunkty, &global.punkt3y})
            umrechnen(*p);
    }
    auto &puffer = xachse ? speicher.punktex : speicher.punktey;
    const int32_t n = puffereintraege();
    for (int32_t i = 1; i <= n; ++i)
        umrechnen(puffer[i]);
    auto &umriss = xachse ? bildwerkzeug.umrisspunktex : bildwerkzeug.umrisspunktey;
    const int32_t m = umrisseintraege();
    for (int32_t i = 1; i <= m; ++i)
        umrechnen(umriss[i]);
}

} // namespace

// --- Carry-over -------------------------------------------------------------

Ansichtsmitnahme::Ansichtsmitnahme()
{
    // Must be constructed before zoom or origin change, since the pixels are turned into drawing
    // units with the values found here.
    const double z = global.zoomfaktor;
    const double ux = speicher.ursprungx, uy = speicher.ursprungy;
    // For tool 310 the eight points and the radii are kept as raw numbers and come back unchanged;
    // the buffer entries are converted all the same.
    unveraendert_ = global.funktion == 310;
    const bool kette = global.funktion == 311 || global.funktion == 312;
    // x and y alternate in this list, so an even index takes the x origin and an odd one the y
    // origin. The list in zurueck must keep the same order.
    double *punkte[] = {&global.punkt1x, &global.punkt1y, &global.punkt2x,   &global.punkt2y,
                        &global.punkt3x, &global.punkt3y, &global.fangpunktx, &global.fangpunkty};
    for (int i = 0; i < 8; ++i)
        punkte_[i] = unveraendert_ ? *punkte[i] : *punkte[i] * z + (i % 2 == 0 ? ux : uy);
    // Lengths are only scaled, never shifted by the origin. For tools 311 and 312 global.radius is
    // carried over unscaled, while the other radii still follow the zoom.
    radius_ = unveraendert_ || kette ? global.radius : global.radius * z;
    radius2_ = unveraendert_ ? zeichenoptionen.bogenradius2 : zeichenoptionen.bogenradius2 * z;
    radiusx_ = unveraendert_ ? global.radiusx : global.radiusx * z;
    radiusy_ = unveraendert_ ? global.radiusy : global.radiusy * z;
    startwinkel_ = global.startwinkel;
    endwinkel_ = global.endwinkel;
    const int32_t n = puffereintraege();
    // The saved copies count from 0 while the buffers count from 1, hence the i - 1 in the loops.
    pufferx_.resize(static_cast<size_t>(n));
    puffery_.resize(static_cast<size_t>(n));
    for (int32_t i = 1; i <= n; ++i) {
        pufferx_[static_cast<size_t>(i - 1)] = speicher.punktex[i] * z + ux;
        puffery_[static_cast<size_t>(i - 1)] = speicher.punktey[i] * z + uy;
    }
    const int32_t u = umrisseintraege();
    umrissx_.resize(static_cast<size_t>(u));
    umrissy_.resize(static_cast<size_t>(u));
    for (int32_t i = 1; i <= u; ++i) {
        umrissx_[static_cast<size_t>(i - 1)] = bildwerkzeug.umrisspunktex[i] * z + ux;
        umrissy_[static_cast<size_t>(i - 1)] = bildwerkzeug.umrisspunktey[i] * z + uy;
    }
}

void Ansichtsmitnahme::zurueck() const
{
    // Reads the final zoom and origin, so it belongs after the last step that can change them. A
    // point saved as 250 lands at pixel 100 when the zoom is now 1 and the origin 150. Nothing is
    // used up, so a nested carry-over may write first and the outer one again.
    const double z = global.zoomfaktor;
    const double ux = speicher.ursprungx, uy = speicher.ursprungy;
    // Determined afresh from the running tool, whereas unveraendert_ dates from construction; the
    // tool must not change in between, or the radius is divided without having been multiplied.
    const bool kette = global.funktion == 311 || global.funktion == 312;
    double *punkte[] = {&global.punkt1x, &global.punkt1y, &global.punkt2x,   &global.punkt2y,
                        &global.punkt3x, &global.punkt3y, &global.fangpunktx, &global.fangpunkty};
    for (int i = 0; i < 8; ++i)
        *punkte[i] = unveraendert_ ? punkte_[i] : (punkte_[i] - (i % 2 == 0 ? ux : uy)) / z;
    global.radius = unveraendert_ || kette ? radius_ : radius_ / z;
    zeichenoptionen.bogenradius2 = unveraendert_ ? radius2_ : radius2_ / z;
    global.radiusx = unveraendert_ ? radiusx_ : radiusx_ / z;
    global.radiusy = unveraendert_ ? radiusy_ : radiusy_ / z;
    global.startwinkel = startwinkel_;
    global.endwinkel = endwinkel_;
    // The count comes from the saved copies and not from speicher.punktanzahl, so exactly the
    // entries that were converted are written back.
    const auto n = static_cast<int32_t>(pufferx_.size());
    for (int32_t i = 1; i <= n; ++i) {
        speicher.punktex[i] = (pufferx_[static_cast<size_t>(i - 1)] - ux) / z;
        speicher.punktey[i] = (puffery_[static_cast<size_t>(i - 1)] - uy) / z;
    }
    const auto u = static_cast<int32_t>(umrissx_.size());
    for (int32_t i = 1; i <= u; ++i) {
        bildwerkzeug.umrisspunktex[i] = (umrissx_[static_cast<size_t>(i - 1)] - ux) / z;
        bildwerkzeug.umrisspunktey[i] = (umrissy_[static_cast<size_t>(i - 1)] - uy) / z;
    }
}

void punktmarkenskalieren(float faktor)
{
    // The clamp keeps the loop inside the arrays, whatever the counter holds; a negative count
    // does nothing.
    const int32_t n = std::clamp<int32_t>(global.griffpunktanzahl, 0, decltype(griffpunkte.x)::obergrenze());
    for (int32_t i = 1; i <= n; ++i) {
        griffpunkte.x[i] *= faktor;
        griffpunkte.y[i] *= faktor;
    }
}

double innerezoomgrenze(double z)
{
    // Zero stands for "no usable zoom" and lets the first positive extent set its limit below.
    // After that the loop can only raise z, so the larger extent decides: a width of 6400000
    // raises a zoom of 1 to 2.
    if (!zoomgueltig(z))
        z = 0.0;
    for (const double bereich : {double(global.zeichnungsbreite), double(global.zeichnungshoehe)})
        if (bereich > 0.0 && (z == 0.0 || bereich / z > innerepixelgrenze))
            z = bereich / innerepixelgrenze;
    // Reached with 0 when the zoom was unusable and the drawing has no extent; 1.0 keeps later
    // divisions valid.
    return zoomgueltig(z) ? z : 1.0;
}

double aeusserezoomgrenze(double z, int breite, int hoehe)
{
    // The largest double plays the part of an endless zoom that the two tests below pull down to
    // the limit.
    if (!zoomgueltig(z))
        z = std::numeric_limits<double>::max();
    // Each test can only lower z, so the drawing fills the canvas in both directions. A drawing
    // 100000 wide on 1000 pixels allows a zoom of at most 100.
    const double bb = global.zeichnungsbreite, bh = global.zeichnungshoehe;
    if (breite > 0 && bb > 0.0 && bb / z < breite)
        z = bb / breite;
    if (hoehe > 0 && bh > 0.0 && bh / z < hoehe)
        z = bh / hoehe;
    return zoomgueltig(z) && z < std::numeric_limits<double>::max() ? z : 1.0;
}

// --- Zoom commands ----------------------------------------------------------

void TZeichnungsansicht::blatteinpassen()
{
    // A sheet of 420 by 297 at (100, 100) gives the rectangle from (85, 90) to (535, 407).
    ausschnitteinpassen(global.blattx - blattrandx, global.blatty - blattrandy,
                        double(global.blattx) + global.blattbreite + blattrandx,
                        double(global.blatty) + global.blatthoehe + blattrandy);
}

namespace {

// The zoom one step in (hinein) or out by the factor, inside its limit.
double gestuft(double z0, double faktor, bool hinein, const QWidget &flaechenwidget)
{
    // The zoom is drawing units per pixel, so dividing enlarges the picture. Two steps of 1.414
    // change the scale by nearly 2. Each direction is checked only against the limit it moves
    // towards.
    return hinein ? innerezoomgrenze(z0 / faktor)
                  : aeusserezoomgrenze(z0 * faktor, flaechenwidget.width(), flaechenwidget.height());
}

// The two zooms by the menu step about the canvas centre; hinein: zoom in.
// Zooming out at the outer limit moves nothing and redraws nothing.
void mittezoomen(TZeichnungsansicht &ansicht, bool hinein)
{
    // Taken first, as the saved points depend on the old zoom and origin; the centre below needs
    // the old values too.
    const Ansichtsmitnahme mitnahme;
    const TZeichenflaeche &flaechenwidget = *ansicht.Zeichenflaeche;
    const double z0 = global.zoomfaktor;
    const double mittex = flaechenwidget.width() / 2.0 * z0 + speicher.ursprungx;
    const double mittey = flaechenwidget.height() / 2.0 * z0 + speicher.ursprungy;
    global.zoomfaktor = gestuft(z0, zoomschritt, hinein, flaechenwidget);
    freieansicht(ansicht);
    const double r = zoomverhaeltnis(z0, global.zoomfaktor);
    ganzpixelskalieren(r);
    flaeche.mausx = ganz32(flaeche.mausx * r);
    flaeche.mausy = ganz32(flaeche.mausy * r);
    if (!hinein)
        global.teilbild = 0;
    // Zooming in centres again even if the inner limit left the zoom as it was.
    if (hinein || global.zoomfaktor != z0)
        ansicht.zentriere(mittex, mittey);
    // Has to follow zentriere, which sets the origin the points are converted back with.
    mitnahme.zurueck();
}

} // namespace

void TZeichnungsansicht::ansichtvergroessern()
{
    mittezoomen(*this, true);
}

void TZeichnungsansicht::ansichtverkleinern()
{
    mittezoomen(*this, false);
}

namespace {

// The two zooms about the mouse pointer; hinein: zoom in by the factor.
void mauszoomen(TZeichnungsansicht &ansicht, double faktor, bool hinein)
{
    // The negated comparison also catches NaN. A factor of 1.0 leaves the zoom as it is unless a
    // limit corrects it.
    if (!(faktor > 0.0) || !std::isfinite(faktor))
        faktor = 1.0;
    TZeichenflaeche &flaechenwidget = *ansicht.Zeichenflaeche;
    const QPoint maus = flaechenwidget.mapFromGlobal(mauszeigerposition());
    flaeche.mausx = maus.x();
    flaeche.mausy = maus.y();
    const double z0 = global.zoomfaktor;
    // The drawing point under the pointer is worked out with the old zoom and origin; it is the
    // point that zentriere then brings to the middle.
    const double mx = maus.x() * z0 + speicher.ursprungx;
    const double my = maus.y() * z0 + speicher.ursprungy;

    const Ansichtsmitnahme mitnahme;
    global.zoomfaktor = gestuft(z0, faktor, hinein, flaechenwidget);
    freieansicht(ansicht);
    ganzpixelskalieren(zoomverhaeltnis(z0, global.zoomfaktor));
    global.teilbild = 0;
    if (hinein || global.zoomfaktor != z0)
        ansicht.zentriere(mx, my);
    mitnahme.zurueck();

    const double z1 = global.zoomfaktor;
    // Computed from the new origin rather than taken as the canvas centre, because near the
    // drawing's edge zentriere limits the origin and the point does not reach the middle.
    flaeche.mausx = ganz32((mx - speicher.ursprungx) / z1);
    flaeche.mausy = ganz32((my - speicher.ursprungy) / z1);
    // On a canvas of 1000 by 700 pixels the pointer goes to (500, 350), which mapToGlobal turns
    // into a screen position.
    const QPoint mitte(ganz32(flaechenwidget.width() / 2.0), ganz32(flaechenwidget.height() / 2.0));
    mauszeigersetzen(flaechenwidget.mapToGlobal(mitte));
}

} // namespace

void TZeichnungsansicht::mauspunktvergroessern(double faktor)
{
    mauszoomen(*this, faktor, true);
}

void TZeichnungsansicht::mauspunktverkleinern(double faktor)
{
    mauszoomen(*this, faktor, false);
}

void TZeichnungsansicht::zentriere(double x, double y)
{
    const double sichtbreite = Zeichenflaeche->width() * global.zoomfaktor;
    const double sichthoehe = Zeichenflaeche->height() * global.zoomfaktor;
    // Keeps the view inside the drawing. With a visible width of 2000 and a drawing 10000 wide, a
    // centre of 500 would give origin -500 and is set to 0, while a centre of 9800 would give 8800
    // and is set to 8000.
    auto begrenzen = [](double mitte, double sicht, int32_t bereich) {
        int32_t ursprung = ganz32(mitte - sicht / 2.0);
        if (ursprung < 0)
            ursprung = 0;
        if (ursprung > bereich - sicht)
            ursprung = ganz32(bereich - sicht);
        return ursprung;
    };
    speicher.ursprungx = begrenzen(x, sichtbreite, global.zeichnungsbreite);
    speicher.ursprungy = begrenzen(y, sichthoehe, global.zeichnungshoehe);
    // Comes last because it copies both origins into the bars and may redraw with them.
    rollbalkensetzen();
}

// --- Fitting ----------------------------------------------------------------

void TZeichnungsansicht::ausschnitteinpassen(double x1, double y1, double x2, double y2)
{
    // A damaged rectangle (not a number, or far beyond any drawing) shows the sheet.
    for (const double wert : {x1, y1, x2, y2}) {
        // NaN would slip through the size comparison, hence the separate test for finite values.
        // One bad coordinate replaces the whole rectangle, so the loop can stop there.
        if (!std::isfinite(wert) || std::abs(wert) > ausdehnungsgrenze) {
            x1 = global.blattx - blattrandx;
            y1 = global.blatty - blattrandy;
            x2 = double(global.blattx) + global.blattbreite + blattrandx;
            y2 = double(global.blatty) + global.blatthoehe + blattrandy;
            break;
        }
    }
    const Ansichtsmitnahme mitnahme;
    const auto z0 = static_cast<float>(global.zoomfaktor);
    const int flaechenbreite = Zeichenflaeche->width();
    const int flaechenhoehe = Zeichenflaeche->height();
    // A rectangle of 2 units or less in either direction, or a canvas without size, leaves zoom
    // and origin alone; the bars and the tab are still updated.
    if (std::abs(x2 - x1) > 2.0 && std::abs(y2 - y1) > 2.0 && flaechenbreite > 0 && flaechenhoehe > 0) {
        if (x1 > x2)
            std::swap(x1, x2);
        if (y1 > y2)
            std::swap(y1, y2);
        const double w = x2 - x1, h = y2 - y1;
        // Each quotient is the zoom its axis needs. The larger one is taken so that the whole
        // rectangle fits, and the other axis is centred.
        const double zx = w / flaechenbreite, zy = h / flaechenhoehe;
        if (zx < zy) {
            const double z = innerezoomgrenze(zy);
            global.zoomfaktor = z;
            // Half of the unused pixels, turned into drawing units, lies left of the rectangle. A
            // rectangle of 400 by 300 on 800 by 400 pixels needs 0.5 and 0.75; at 0.75 it is 533.3
            // pixels wide, leaving 133.3 on each side, so the origin is x1 - 100.
            speicher.ursprungx = ganz32(x1 - (flaechenbreite - w / z) / 2.0 * z);
            speicher.ursprungy = ganz32(y1);
        } else {
            const double z = innerezoomgrenze(zx);
            global.zoomfaktor = z;
            speicher.ursprungx = ganz32(x1);
            speicher.ursprungy = ganz32(y1 - (flaechenhoehe - h / z) / 2.0 * z);
        }
    }
    ganzpixelskalieren(zoomverhaeltnis(z0, global.zoomfaktor));
    rollbalkensetzen();
    mitnahme.zurueck();
    freieansicht(*this);
}

void TZeichnungsansicht::ausdehnungeinpassen(bool aktiveebene)
{
    const Ansichtsmitnahme mitnahme;
    // The sheet with a margin of 10 is the fallback when there are no objects or none gets
    // selected.
    double x1 = global.blattx - 10.0, y1 = global.blatty - 10.0;
    double x2 = double(global.blattx) + global.blattbreite + 10.0;
    double y2 = double(global.blatty) + global.blatthoehe + 10.0;
    if (speicher.objektanzahl > 0) {
        // The extents are measured by selecting: the selection, its box and
        // its marks come back.
        const Leihgabe rahmen(global.rahmensichtbar), marken(global.markensichtbar);
        const Leihgabe anzahl(global.auswahlelementanzahl), gewaehlt(global.gewaehltesobjekt);
        const Leihgabe bild(global.gewaehltesbild);
        {
            // The loans of the box limits end with this inner block, before auswahlauswerten can
            // run; the outer loans last until the measuring is over.
            const Leihgabe xmin(global.auswahlxmin), ymin(global.auswahlymin);
            const Leihgabe xmax(global.auswahlxmax), ymax(global.auswahlymax);
            // The user's selection has to be stored before the loop clears the marks;
            // auswahlwiederherstellen below is its counterpart.
            auswahlmerken();
            for (int32_t i = 1; i <= speicher.objektanzahl; ++i)
                speicher.objektmarkiert[i] = 0;
            speicher.auswahlvorhanden = 0;
            if (aktiveebene) {
                planteilauswaehlen(global.aktiverplanteil, true);
            } else {
                for (int32_t i = 1; i <= speicher.objektanzahl; ++i)
                    if (eintraglebt(i)) {
                        speicher.objektmarkiert[i] = 1;
                        speicher.auswahlvorhanden = 1;
                    }
            }
            // The flag is raised only for this one measurement and set back to 0 at once.
            global.hilfslinienungeschnitten = 1;
            markergrenzenermitteln();
            global.hilfslinienungeschnitten = 0;
            // The box must be read here, before the old selection and the old limits return.
            // Without a selected object the sheet rectangle stays.
            if (speicher.auswahlvorhanden) {
                x1 = global.auswahlxmin - 10.0;
                y1 = global.auswahlymin - 10.0;
                x2 = global.auswahlxmax + 10.0;
                y2 = global.auswahlymax + 10.0;
            }
            auswahlwiederherstellen();
        }
        if (marken.vorher() == 0)
            auswahlauswerten();
    }
    // A measured extent beyond ausdehnungsgrenze is caught in there and shows the sheet instead.
    ausschnitteinpassen(x1, y1, x2, y2);
    // The call above has already written its own carry-over, taken after the measuring; this one
    // replaces it with the values saved before the measuring.
    mitnahme.zurueck();
}

// --- Scroll bars ------------------------------------------------------------

void TZeichnungsansicht::rollbalkensetzen()
{
    // Raised before the bars are touched, so that a change handler running meanwhile only takes
    // over the position and re-bases the points.
    flaeche.rollbalkenintern = 1;
    const double z = global.zoomfaktor;
    auto setzen = [](TRollbalken &balken, double sicht, int32_t position) {
        // The page size is the visible length in drawing units, limited to one more than the bar's
        // range. A visible length of 1600 gives a page of 1600, a large step of 400 and a small
        // step of 51; the added 1 keeps the small step from becoming 0.
        const int seite = ganz32(std::clamp(sicht, 0.0, double(rollbereich) + 1.0));
        const int gross = ganz32(seite / 4.0);
        const int klein = ganz32(gross / 8.0 + 1.0);
        balken.parametersetzen(0, rollbereich, seite, gross, klein);
        balken.positionsetzen(position);
    };
    setzen(*hscrollbar, Zeichenflaeche->width() * z, speicher.ursprungx);
    setzen(*vscrollbar, Zeichenflaeche->height() * z, speicher.ursprungy);
    // With any other value of ansichtaufbau only the bars are set and nothing is drawn here.
    if (ansichtstabelle.ansichtaufbau == 0) {
        global.teilbild = 0;
        Figurzeichnen();
    }
    // The flag ends at 0 even if the caller had raised it, as mausradbewegt does.
    flaeche.rollbalkenintern = 0;
}

namespace {

void bildverschieben(TZeichnungsansicht &ansicht, int dx, int dy)
{
    // The picture moves by (-dx, -dy): what was at (dx, dy) comes to (0, 0).
    QImage &bild = flaeche.schnellerrefresh == 1 ? ansicht.hintergrundbild
                                                  : ansicht.Zeichenflaeche->bildschirmbild;
    // Canvas and image may differ in size; the smaller measure keeps the copying inside both.
    const int breite = std::min(ansicht.Zeichenflaeche->width(), bild.width());
    const int hoehe = std::min(ansicht.Zeichenflaeche->height(), bild.height());
    // The copying counts 4 bytes per pixel, so other depths are left alone. A shift as large as
    // the picture leaves nothing worth moving.
    if (bild.depth() != 32 || std::abs(dx) >= breite || std::abs(dy) >= hoehe)
        return;
    const size_t bytes = size_t(breite - std::abs(dx)) * 4;
    // With dx = 30 on 800 pixels, 770 pixels go from column 30 to column 0; with dx = -30 they go
    // from column 0 to column 30.
    const int quellx = std::max(dx, 0), zielx = std::max(-dx, 0);
    auto zeile = [&](int ziel, int quelle) {
        // Source and target overlap within one row when dy is 0, which memmove allows and memcpy
        // does not.
        std::memmove(bild.scanLine(ziel) + zielx * 4, bild.constScanLine(quelle) + quellx * 4, bytes);
    };
    // The row order makes sure each row is read before it is overwritten. For dy = 10, row 0 takes
    // row 10 before row 10 takes row 20; for a negative dy the loop must run from the bottom up.
    if (dy >= 0) {
        for (int y = 0; y < hoehe - dy; ++y)
            zeile(y, y + dy);
    } else {
        for (int y = hoehe - 1; y >= -dy; --y)
            zeile(y, y + dy);
    }
    if (flaeche.schnellerrefresh != 1)
        ansicht.Zeichenflaeche->anzeigen();
}

// Steps 10.2 to 10.7 of both change handlers: the picture moves by the
// whole pixels the origin moved, and only the uncovered strip is rendered;
// a full redraw where a partial one would be wrong.
void rollneuzeichnen(TZeichnungsansicht &ansicht, bool xachse, int32_t altpixel)
{
    const double z = global.zoomfaktor;
    // Both origins are rounded to whole pixels before subtracting, so rounding errors do not add
    // up over many scrolls. At zoom 3, going from origin 100 to 104 means pixel 33 to 35, a shift
    // of 2, although 4 / 3 alone would round to 1.
    const int32_t neupixelx = ganz32(speicher.ursprungx / z);
    const int32_t neupixely = ganz32(speicher.ursprungy / z);
    const int32_t d = (xachse ? neupixelx : neupixely) - altpixel;
    transparenzpruefen(Zeichenziel::zeichenflaeche);
    const bool schraffuren = global.schraffurensichtbar != 0 && ansicht.fenster().komponenteaktiv(QStringLiteral("Schraffuren2"));
    // Hatching and transparency force the full redraw even when the picture has not moved by a
    // whole pixel; the overview window does so only for a real shift without the fast refresh.
    if (schraffuren || objektfarben.transparenzvorhanden == 1 ||
        (d != 0 && uebersichtsichtbar() && flaeche.schnellerrefresh == 0)) {
        global.teilbild = 0;
        ansicht.Figurzeichnen();
        return;
    }
    if (d == 0)
        return;
    const int32_t w = ansicht.Zeichenflaeche->width(), h = ansicht.Zeichenflaeche->height();
    Pixelrechteck streifen;
    // On 800 pixels d = 30 uncovers columns 770 to 800 and d = -30 columns 0 to 30. If d exceeds
    // the width, the strip covers the whole canvas, which fits bildverschieben moving nothing
    // then.
    if (xachse)
        streifen = d > 0 ? Pixelrechteck{w - d, 0, w, h} : Pixelrechteck{0, 0, -d, h};
    else
        streifen = d > 0 ? Pixelrechteck{0, h - d, w, h} : Pixelrechteck{0, 0, w, -d};
    bildverschieben(ansicht, xachse ? d : 0, xachse ? 0 : d);
    // The strip is in window pixels; adding the new pixel origin turns it into pixels of the whole
    // drawing. The area must be set before Figurzeichnen runs.
    global.neuzeichenbereich = {streifen.links + neupixelx, streifen.oben + neupixely, streifen.rechts + neupixelx,
                                streifen.unten + neupixely};
    global.teilbild = 1;
    const bool teilweise = zeichenhilfeneinstellungen.bildaufbauoptimiert != 0;
    ansicht.Figurzeichnen();
    // The partial redraw copies only the strip; the picture moved in the
    // back buffer reaches the rest of the surface with one more copy.
    if (teilweise && flaeche.schnellerrefresh == 1)
        ansicht.rueckpufferzeigen();
}

// One change handler; xachse: the horizontal bar.
void rollbalkengeaendert(TZeichnungsansicht &ansicht, bool xachse)
{
    const bool w310 = global.funktion == 310;
    const Werkzeug310 gemerkt310 = Werkzeug310::merken();
    const Leihgabe punktanzahl(speicher.punktanzahl);
    int32_t &ursprung = xachse ? speicher.ursprungx : speicher.ursprungy;
    // ursprung is a reference into speicher, so the old pixel position must be taken before the
    // bar's position overwrites it.
    const int32_t altpixel = ganz32(ursprung / global.zoomfaktor);
    // Converts with the old origin; the second call further down converts back with the new one,
    // so the points keep their place in the drawing.
    achseumrechnen(xachse, true);
    const Leihgabe startwinkel(global.startwinkel), endwinkel(global.endwinkel);

    const TRollbalken &balken = xachse ? *ansicht.hscrollbar : *ansicht.vscrollbar;
    const TZeichenflaeche &flaechenwidget = *ansicht.Zeichenflaeche;
    const double sicht = (xachse ? flaechenwidget.width() : flaechenwidget.height()) * global.zoomfaktor;
    // The last origin at which the view still ends with the drawing. The bar's fixed range can go
    // beyond it: for a length of 5000 and 800 pixels at zoom 2 the limit is 3400, and a position
    // of 4000 is pulled back to it.
    const double grenze = (xachse ? global.zeichnungsbreite : global.zeichnungshoehe) - sicht;
    ursprung = balken.position();
    if (ursprung > grenze)
        ursprung = ganz32(grenze);

    achseumrechnen(xachse, false);
    if (flaeche.rollbalkenintern != 1) {
        freieansicht(ansicht);
        rollneuzeichnen(ansicht, xachse, altpixel);
    }
    // Tool 310 keeps its points and angles in window pixels, so the re-based values are
    // overwritten with the saved ones; the buffer entries stay re-based.
    if (w310)
        gemerkt310.zurueck();
}

} // namespace

void TZeichnungsansicht::hScrollBarChange()
{
    rollbalkengeaendert(*this, true);
}

void TZeichnungsansicht::vScrollBarChange()
{
    // The lock swallows exactly one vertical change: the origin is not read from the bar, and both
    // flags are cleared for the next one.
    if (flaeche.vrollsperre == 1) {
        flaeche.vrollsperre = 0;
        flaeche.rollbalkenintern = 0;
        return;
    }
    rollbalkengeaendert(*this, false);
}

// --- The mouse wheel --------------------------------------------------------

void TZeichnungsansicht::mausradbewegt(bool vorwaerts)
{
    // The wheel acts only while this input field has the focus and no panning is under way.
    const auto *fokusfeld = fenster_.komponente<QLineEdit>(QStringLiteral("dummy"));
    if (flaeche.panaktiv != 0 || !fokusfeld || !fokusfeld->hasFocus())
        return;
    // Indexed by flaeche.mauszoom, with values above 5 treated as 5. Entry 0 is a mere filler,
    // since the zoom branch needs a value above 0; a setting of 3 gives 1.414.
    static constexpr double faktoren[] = {1.0, 1.05, 1.2, 1.414, 1.6, 1.8};
    // Wheel messages within 5 ms of the end of the last wheel action are dropped.
    const bool frei = laufzeitms() - flaeche.mausradzeit > 5;
    if (flaeche.mauszoom > 0) {
        const double faktor = faktoren[std::min<int>(flaeche.mauszoom, 5)];
        flaeche.rollbalkenintern = 1;
        flaeche.vrollsperre = 1;
        if (frei) {
            global.mausstopp = 1;
            if (vorwaerts)
                mauspunktvergroessern(faktor);
            else
                mauspunktverkleinern(faktor);
        }
        meldewege().fortschritt->pause(1);
        global.mausstopp = 1;
        // Taken after the zoom, so the time spent redrawing does not use up the 5 ms. A dropped
        // message also restarts the span.
        flaeche.mausradzeit = laufzeitms();
        flaeche.rollbalkenintern = 0;
        // A vertical change the zoom did not cause must not be swallowed later.
        flaeche.vrollsperre = 0;
    } else {
        // One wheel step is an eighth of the visible height: 800 pixels at zoom 2 give 200 drawing
        // units.
        const int32_t schritt = ganz32(Zeichenflaeche->height() * global.zoomfaktor / 8.0);
        if (frei)
            vscrollbar->positionsetzen(vscrollbar->position() + (vorwaerts ? schritt : -schritt));
        meldewege().fortschritt->pause(1);
        global.mausstopp = 1;
        flaeche.mausradzeit = laufzeitms();
    }
}

void TZeichnungsansicht::alleszeigen(bool aktiveebene)
{
    // An empty drawing has nothing to measure, so it gets the sheet with the margins of
    // blatteinpassen.
    if (speicher.objektanzahl <= 0)
        blatteinpassen();
    else
        ausdehnungeinpassen(aktiveebene);
}
