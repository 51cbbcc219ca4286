/*
 * Carries a drawing tool through its click steps and keeps the rubber band on the canvas in line
 * with them. Pointer tracking runs through fadenkreuzverfolgen and bandverfolgen, which redraw the
 * old band to erase it, draw the new one and remember its point in global.gummibandx and
 * gummibandy. Clicks go through ersterklick and klickrahmen, which may hand the point to the input
 * panel instead of accepting it. Step flags, step points and band point all live in global, so a
 * band has to be erased before the step or the pen mode changes.
 */
#include "input/werkzeugablauf.h"

#include <algorithm>
#include <cmath>

#include "input/fangen.h"
#include "input/gummiband.h"
#include "input/werkzeugtabelle.h"
#include "kernel/speicher/global.h"
#include "kernel/speicher/meldewege.h"
#include "kernel/speicher/objektspeicher.h"
#include "platform/leinwand.h"

namespace {

// Drawing coordinates beyond this (a thousand kilometres in millimetres) come
// only from a broken view or a click far outside the drawing.
constexpr double zeichengrenze = 1e9;

} // namespace

// There are five step flags, so the count is clamped: 7 becomes 5 and -1 becomes 0.
Werkzeugablauf::Werkzeugablauf(int schritte) : schritte_(std::clamp(schritte, 0, 5)) {}

// --- Entries -------------------------------------------------------------------

void Werkzeugablauf::werkzeugbeenden()
{
    // Erasing comes first, while the step the band was drawn for is still set; zumanfang() then
    // goes back to step 1.
    bandloeschen();
    if (global.abbruchlaeuft == 0)
        konstruktionabschliessen();
    zumanfang();
    eingabepanelzuruecksetzen();
}

void Werkzeugablauf::vorschauloeschen()
{
    bandloeschen();
}

// Draws the band once more at its remembered point, which removes it in the XOR pen mode. The
// point stays remembered, so the caller must follow with bandvergessen() or a new bandmerken(), or
// the next call paints the band again.
void Werkzeugablauf::vorschauzeichnen(int schritt)
{
    if (!bandgezeigt())
        return;
    Band band;
    if (!band)
        return;
    const Punkt p = bandpunkt();
    if (mitfadenkreuz(schritt))
        band.fadenkreuz(p);
    bandfigur(schritt, band, p, false);
    meldewege().zeichnung->flaecheanzeigen();
}

// The base draws no figure. The last argument is true while tracking the pointer and false when
// the band is redrawn to erase it; both calls must yield the same strokes or remnants stay.
void Werkzeugablauf::bandfigur(int, Band &, Punkt, bool) {}

bool Werkzeugablauf::mitfadenkreuz(int) const
{
    return true;
}

bool Werkzeugablauf::klickuebergeben(int schritt, const Punkt &punkt)
{
    return uebernahmeklick(schritt, punkt);
}

void Werkzeugablauf::konstruktionabschliessen() {}

// --- Step flags and pens ---------------------------------------------------------

void Werkzeugablauf::schrittsetzen(int schritt)
{
    // Leaves exactly one flag set for 1 to 5; another value, such as 0, clears them all.
    TGlobal &g = global;
    g.ersterpunkt = schritt == 1 ? 1 : 0;
    g.zweiterpunkt = schritt == 2 ? 1 : 0;
    g.dritterpunkt = schritt == 3 ? 1 : 0;
    g.vierterpunkt = schritt == 4 ? 1 : 0;
    g.fuenfterpunkt = schritt == 5 ? 1 : 0;
}

void Werkzeugablauf::ersterschritt()
{
    schrittsetzen(1);
}

void Werkzeugablauf::naechsterschritt(int schritt)
{
    schrittsetzen(schritt);
    bandstiftsetzen(false);
    // This only forgets the point, so a band still on the canvas must be erased before the step
    // changes.
    bandvergessen();
}

void Werkzeugablauf::bandstiftsetzen(bool weiss)
{
    Leinwand *l = meldewege().zeichnung->flaechenleinwand();
    if (!l)
        return;
    l->stiftmodussetzen(Stiftmodus::xoder);
    l->stiftbreitesetzen(1);
    l->pinselstilsetzen(Pinselstil::leer);
    if (weiss)
        l->stiftfarbesetzen(0xFFFFFF);
}

void Werkzeugablauf::kopierstiftsetzen()
{
    if (Leinwand *l = meldewege().zeichnung->flaechenleinwand())
        l->stiftmodussetzen(Stiftmodus::kopieren);
}

// --- Band point and step points ----------------------------------------------------

bool Werkzeugablauf::bandgezeigt()
{
    // Only the pair (-1, -1) means that no band is there; (-1, 40) still counts as shown.
    return global.gummibandx != -1.0 || global.gummibandy != -1.0;
}

Punkt Werkzeugablauf::bandpunkt()
{
    return {global.gummibandx, global.gummibandy};
}

void Werkzeugablauf::bandmerken(Punkt p)
{
    global.gummibandx = p.x;
    global.gummibandy = p.y;
}

void Werkzeugablauf::bandvergessen()
{
    global.gummibandx = -1.0;
    global.gummibandy = -1.0;
}

Punkt Werkzeugablauf::punkt1()
{
    return {global.punkt1x, global.punkt1y};
}

Punkt Werkzeugablauf::punkt2()
{
    return {global.punkt2x, global.punkt2y};
}

Punkt Werkzeugablauf::drittpunkt()
{
    // The third point lives in fangpunktx and fangpunkty; punkt3x and punkt3y hold the fourth.
    return {global.fangpunktx, global.fangpunkty};
}

Punkt Werkzeugablauf::viertpunkt()
{
    return {global.punkt3x, global.punkt3y};
}

uint8_t &Werkzeugablauf::tastaturschritt(int schritt)
{
    TGlobal &g = global;
    switch (schritt) {
    case 1: return g.tastaturschritt1;
    case 2: return g.tastaturschritt2;
    case 3: return g.tastaturschritt3;
    case 4: return g.tastaturschritt4;
    default: return g.tastaturschritt5;
    }
}

// --- The band ------------------------------------------------------------------------

void Werkzeugablauf::bandloeschen()
{
    // Only the band of the step the canvas input serves can be there: the
    // tool start and Esc set ersterpunkt alone and may leave a later flag
    // standing, and drawing that step's band too would leave a stale figure.
    if (const int schritt = erwarteterschritt(); schritt != 0 && bandgezeigt())
        vorschauzeichnen(schritt);
    bandvergessen();
}

void Werkzeugablauf::bandverfolgen(int schritt, Punkt p)
{
    if (bandgezeigt())
        vorschauzeichnen(schritt);
    Zeichnungsanzeige &anzeige = *meldewege().zeichnung;
    anzeige.cursorclip(true);
    if (!anzeige.zeigerimcursorbereich())
        anzeige.cursorclip(false);
    Band band;
    if (mitfadenkreuz(schritt))
        band.fadenkreuz(p);
    bandfigur(schritt, band, p, true);
    // The status-line readout reads the values the figure just computed.
    meldewege().fortschritt->statusanzeigesetzen();
    if (band) {
        // The point is remembered only if something was drawn, because the next move erases at
        // exactly this point.
        bandmerken(p);
        anzeige.flaecheanzeigen();
    } else {
        bandvergessen();
    }
}

void Werkzeugablauf::fadenkreuzverfolgen(int32_t x, int32_t y)
{
    // A typed first point is not overwritten by the snap. The old band is erased further down at
    // its gummiband point, which this change of punkt1 leaves alone.
    if (global.tastatureingabe != 1)
        fangpunktsuchen(x, y, global.punkt1x, global.punkt1y);
    // The readout shows the point just snapped.
    meldewege().fortschritt->statusanzeigesetzen();
    if (bandgezeigt())
        vorschauzeichnen(1);
    Zeichnungsanzeige &anzeige = *meldewege().zeichnung;
    anzeige.cursorclip(true);
    bandvergessen();
    // While the first point is typed the pointer may be anywhere: the
    // preview of the typed point is drawn all the same.
    if (!anzeige.zeigerimcursorbereich() && !meldewege().eingabepanel->ersterpunktfeldfokus()) {
        // The pointer has left the canvas: nothing is drawn.
        anzeige.cursorclip(false);
        return;
    }
    Band band;
    const Punkt p = punkt1();
    if (mitfadenkreuz(1))
        band.fadenkreuz(p);
    bandfigur(1, band, p, true);
    if (!band)
        return;
    bandmerken(p);
    anzeige.flaecheanzeigen();
}

// --- Clicks ----------------------------------------------------------------------------

void Werkzeugablauf::punktuebergeben(int schritt, const Punkt &punkt)
{
    Zeichnungsanzeige &z = *meldewege().zeichnung;
    Eingabepanel &panel = *meldewege().eingabepanel;
    z.fangkreuzzeichnen();
    // The cursor is kept as the drawing coordinate divided by the zoom: pixel 100 with origin 50
    // and zoom 2 gives 125, and 125 * 2 is the drawing coordinate 250. richtungbinden subtracts
    // the same origin share to get back to pixel 100.
    global.cursorx = punkt.x + speicher.ursprungx / global.zoomfaktor;
    global.cursory = punkt.y + speicher.ursprungy / global.zoomfaktor;
    z.fangkreuzzeichnen();
    meldewege().fortschritt->statusanzeigesetzen();
    tastaturschritt(schritt) = 1;
    panel.eingabepanelbeschriften();
    panel.eingabefeldfokussieren(schritt);
}

bool Werkzeugablauf::uebernahmeklick(int schritt, const Punkt &punkt)
{
    // With tastaturpunkt set or no visible field for this step, the click itself counts: false
    // lets the caller go on. Otherwise the point goes to the panel and true stops the caller.
    if (global.tastaturpunkt != 0 || !meldewege().eingabepanel->eingabefeldsichtbar(schritt)) {
        tastaturschritt(schritt) = 0;
        return false;
    }
    punktuebergeben(schritt, punkt);
    return true;
}

bool Werkzeugablauf::koordinatengueltig(std::initializer_list<Punkt> punkte)
{
    const double z = global.zoomfaktor;
    // A zoom that is zero, negative or not finite rejects every point, and with an empty list it
    // alone decides. Pixel 1e6 at zoom 2000 gives 2e9 and fails the limit; exactly 1e9 passes.
    bool gueltig = std::isfinite(z) && z > 0.0;
    for (const Punkt &p : punkte) {
        const double x = p.x * z + speicher.ursprungx;
        const double y = p.y * z + speicher.ursprungy;
        gueltig = gueltig && std::isfinite(x) && std::isfinite(y) && std::fabs(x) <= zeichengrenze &&
                  std::fabs(y) <= zeichengrenze;
    }
    return gueltig;
}

bool Werkzeugablauf::eingabegueltig(std::initializer_list<Punkt> punkte)
{
    if (koordinatengueltig(punkte))
        return true;
    // The band is erased before ersterschritt() changes the flags, so it is still redrawn for its
    // own step.
    vorschauloeschen();
    ersterschritt();
    meldewege().werkzeugstart->pfeilaktiv();
    return false;
}

bool Werkzeugablauf::klickgueltig(std::initializer_list<Punkt> punkte)
{
    // During an abort the points are not checked at all, so the reset in eingabegueltig() does not
    // run either.
    return global.abbruchlaeuft == 0 && eingabegueltig(punkte);
}

bool Werkzeugablauf::ersterklick(const Punkt &p1, bool weiss)
{
    meldewege().zeichnung->cursorclip(false);
    if (klickuebergeben(1, p1))
        return false;
    if (bandgezeigt())
        vorschauzeichnen(1);
    schrittsetzen(2);
    bandvergessen();
    bandstiftsetzen(weiss);
    return true;
}

// Returns true when the caller may build its figure from the click; the tool is then already back
// at step 1 with the copy pen set. Each false means that nothing may be built.
bool Werkzeugablauf::klickrahmen(int schritt, const Punkt &punkt)
{
    if (global.abbruchlaeuft != 0)
        return false;
    // A second point equal to the first would span nothing; the step and the band stay as they
    // are.
    if (schritt == 2 && punkt == punkt1())
        return false;
    if (!eingabegueltig({punkt1(), punkt}))
        return false;
    meldewege().zeichnung->cursorclip(false);
    if (klickuebergeben(schritt, punkt))
        return false;
    if (bandgezeigt()) {
        // Must run before kopierstiftsetzen(): in copy mode the redraw would paint the band
        // instead of removing it.
        vorschauzeichnen(schritt);
        bandvergessen();
    }
    ersterschritt();
    kopierstiftsetzen();
    return true;
}

void Werkzeugablauf::zumanfang()
{
    ersterschritt();
    bandvergessen();
    meldewege().zeichnung->cursorclip(false);
}

void Werkzeugablauf::eingabepanelzuruecksetzen()
{
    Eingabepanel &panel = *meldewege().eingabepanel;
    if (!panel.eingabepanelsichtbar())
        return;
    for (int schritt = 1; schritt <= 5; ++schritt)
        tastaturschritt(schritt) = 0;
    panel.eingabepanelbeschriften();
}
