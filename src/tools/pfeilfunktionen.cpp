/*
 * Carries out the clicks of the arrow tool and its sibling states. The first click sorts the press
 * and writes the outcome into global.funktion, say 119 for a move or 606 for a grip; the pointer
 * moves draw the band for that state, and the second click dispatches on it to do the work. The
 * step flags ersterpunkt and zweiterpunkt decide which click comes next. Points punkt1 and punkt2
 * are window pixels and are converted to drawing units just before objects change. A band is
 * erased by repeating it, so a click must erase it before it alters funktion, the points or the
 * zoom.
 */
#include "tools/pfeilfunktionen.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

#include "input/eingabezustand.h"
#include "input/fangen.h"
#include "input/gummiband.h"
#include "input/werkzeugablauf.h"
#include "input/werkzeugfamilien.h"
#include "input/werkzeugoptionen.h"
#include "input/werkzeugtabelle.h"
#include "kernel/auswahl/auswahl.h"
#include "kernel/auswahl/auswahlauswertung.h"
#include "kernel/auswahl/bereichsauswahl.h"
#include "kernel/auswahl/objektsuche.h"
#include "kernel/bearbeitung/ausrichten.h"
#include "kernel/bearbeitung/auswahlausrichten.h"
#include "kernel/bearbeitung/duplizieren.h"
#include "kernel/bearbeitung/pipette.h"
#include "kernel/bearbeitung/skalieren.h"
#include "kernel/bearbeitung/verschieben.h"
#include "kernel/bemassung/bemassung.h"
#include "kernel/speicher/ansichtstabelle.h"
#include "kernel/speicher/attributzugriff.h"
#include "kernel/speicher/bildobjekte.h"
#include "kernel/speicher/geometriezugriff.h"
#include "kernel/speicher/global.h"
#include "kernel/speicher/kommentarautoren.h"
#include "kernel/speicher/meldewege.h"
#include "kernel/speicher/objektfarben.h"
#include "kernel/speicher/objektspeicher.h"
#include "kernel/speicher/undo.h"
#include "platform/leinwand.h"
#include "platform/meldung.h"
#include "platform/ordner.h"
#include "platform/runden.h"
#include "tools/auswahlvorschau.h"
#include "tools/pfeilgriffe.h"
#include "tools/pixelfuellung.h"
#include "tools/pfeilintern.h"
#include "tools/routinenablauf.h"

namespace {

// Prepares the canvas for band figures: in XOR mode a second identical drawing takes the first one
// off. Colour and line style are left as they are, and without a canvas nothing happens.
void xorstift()
{
    if (Leinwand *l = meldewege().zeichnung->flaechenleinwand()) {
        l->stiftmodussetzen(Stiftmodus::xoder);
        l->stiftbreitesetzen(1);
        l->pinselstilsetzen(Pinselstil::leer);
    }
}

void kopierstift()
{
    if (Leinwand *l = meldewege().zeichnung->flaechenleinwand())
        l->stiftmodussetzen(Stiftmodus::kopieren);
}

// Only the first two step flags are written. Code that must also drop steps 3 to 5, such as
// spiegeln, clears those flags itself.
void schritt1()
{
    global.ersterpunkt = 1;
    global.zweiterpunkt = 0;
}

void schritt2()
{
    global.ersterpunkt = 0;
    global.zweiterpunkt = 1;
}

// zoomfaktor is drawing units per pixel, so a larger value shows more of the drawing. With
// zoomfaktor 2 and ursprungx 100, pixel 50 gives 50 * 2 + 100 = 200.
double zeichnungx(double pixel)
{
    return pixel * global.zoomfaktor + speicher.ursprungx;
}

double zeichnungy(double pixel)
{
    return pixel * global.zoomfaktor + speicher.ursprungy;
}

// Window pixels of drawing values, rounded.
int32_t fensterx(double wert)
{
    // Inverse of zeichnungx: (200 - 100) / 2 = 50. The rounding to whole pixels means that a round
    // trip need not return the exact drawing value.
    return pixelrunden((wert - speicher.ursprungx) / global.zoomfaktor);
}

int32_t fenstery(double wert)
{
    return pixelrunden((wert - speicher.ursprungy) / global.zoomfaktor);
}

// Edges in window pixels, with the scroll origin already subtracted. Pixelrechteck, as absolutbox
// fills it, keeps the origin in, so the two must not be mixed.
struct Pixelbox
{
    int32_t l, t, r, b;
};

// A box of drawing units in absolute pixels (drawing / zoomfaktor), widened.
Pixelrechteck absolutbox(double xmin, double ymin, double xmax, double ymax, int32_t rand)
{
    // The origin is not subtracted here. With zoomfaktor 2 and rand 10, an xmin of 200 becomes 90
    // and an xmax of 300 becomes 160.
    const double z = global.zoomfaktor;
    return {pixelrunden(xmin / z) - rand, pixelrunden(ymin / z) - rand, pixelrunden(xmax / z) + rand,
            pixelrunden(ymax / z) + rand};
}

// An inverted box, such as the limits 1000000 and -1000000 that mark an empty selection, drops out
// of the union as long as the other box lies within those limits.
Pixelrechteck vereinigung(const Pixelrechteck &a, const Pixelrechteck &b)
{
    return {std::min(a.links, b.links), std::min(a.oben, b.oben), std::max(a.rechts, b.rechts),
            std::max(a.unten, b.unten)};
}

Pixelrechteck auswahlbox(int32_t rand)
{
    return absolutbox(global.auswahlxmin, global.auswahlymin, global.auswahlxmax, global.auswahlymax, rand);
}

// The redraw area widened by the dragged frame (when it is shown) and by the
// marked objects (when there are some).
Pixelrechteck rahmenundmarkierung(Pixelrechteck bereich)
{
    // The corners rahmenx1/y1 and rahmenx2/y2 are stored in the order of the drag, so they are
    // sorted before the box is built; a right-to-left frame would otherwise come out inverted.
    const TGlobal &g = global;
    if (g.rahmenaufgezogen == 1)
        bereich = vereinigung(bereich, absolutbox(std::min(g.rahmenx1, g.rahmenx2), std::min(g.rahmeny1, g.rahmeny2),
                                                  std::max(g.rahmenx1, g.rahmenx2),
                                                  std::max(g.rahmeny1, g.rahmeny2), 10));
    if (g.markierungvorhanden == 1)
        bereich = vereinigung(bereich, absolutbox(g.markierungxmin, g.markierungymin, g.markierungxmax,
                                                  g.markierungymax, 10));
    return bereich;
}

void ganzneuzeichnen()
{
    // Clears the flag that teilneuzeichnen leaves set; otherwise an earlier partial redraw would
    // still limit this one.
    global.teilbild = 0;
    meldewege().zeichnung->figurzeichnen();
}

void teilneuzeichnen(const Pixelrechteck &bereich)
{
    // figurzeichnen takes no argument: the area and the flag reach it through global, so both must
    // be set before the call.
    global.neuzeichenbereich = bereich;
    global.teilbild = 1;
    meldewege().zeichnung->figurzeichnen();
}

// --- First click ---------------------------------------------------------------

void blattkantenpruefen(int32_t x, int32_t y)
{
    // Turns a press on the edge of the sheet into a sheet drag. The test uses the raw pointer x, y
    // against the sheet's edges in window pixels, while the drag itself starts at the snapped
    // point.
    TGlobal &g = global;
    if (g.layoutansicht != 1 || werkzeugoptionen.blattfix == 1)
        return;
    const double z = g.zoomfaktor;
    const double l = (g.blattx - speicher.ursprungx) / z;
    const double r = (double(g.blattx) + g.blattbreite - speicher.ursprungx) / z;
    const double t = (g.blatty - speicher.ursprungy) / z;
    const double b = (double(g.blatty) + g.blatthoehe - speicher.ursprungy) / z;
    const bool hoehe = t - 2 < y && y < b + 2;
    const bool breite = l - 2 < x && x < r + 2;
    // The left edge has a wider zone outside than the others: with l = 100, x from 96 to 101 hits,
    // while a right edge at 100 takes 99 to 101.
    const bool kante = (l - 5 < x && x < l + 2 && hoehe) || (r - 2 < x && x < r + 2 && hoehe) ||
                       (breite && t - 2 < y && y < t + 2) || (breite && b - 2 < y && y < b + 2);
    if (!kante)
        return;
    g.blattziehen = 1;
    g.funktion = 119;
    // Snaps once more now that funktion is 119, and copies the result to klickpunkt1, because the
    // caller filled that from the earlier snap.
    fangpunktsuchen(x, y, g.punkt1x, g.punkt1y);
    g.klickpunkt1x = g.punkt1x;
    g.klickpunkt1y = g.punkt1y;
}

// Handles a Shift click as a complete action: schritt1 takes back the step 2 that
// pfeilpunkt1setzen has set, so no drag follows.
void umschaltklick(int32_t x, int32_t y)
{
    TGlobal &g = global;
    Zeichnungsanzeige &anzeige = *meldewege().zeichnung;
    if (g.markensichtbar == 1) {
        anzeige.punktmarkenloeschen();
        g.rahmensichtbar = 0;
        meldewege().auswahl->einzelelementfunktioneninaktiv();
    }
    // The old frame goes before the search, while the selection bounds it was drawn for still
    // hold.
    anzeige.rahmenloeschen();
    objektsuchen(x, y, g.gewaehltesobjekt);
    schritt1();
    if (g.gewaehltesobjekt > 0) {
        // Must run before auswahlbox, which reads the bounds refreshed here.
        auswahlauswerten();
        g.neuzeichenbereich = rahmenundmarkierung(auswahlbox(10));
        ganzneuzeichnen();
        anzeige.rahmenzeichnen();
    }
    xorstift();
}

// Grips of the one picked object: a press within 4 pixels drags the grip
// (the highest number of several), else Alt or the object itself moves.
void griffklick()
{
    TGlobal &g = global;
    const double z = g.zoomfaktor;
    int32_t &nummer = pfeilgriffnummer();
    nummer = 0;
    // Alt skips the grips, so an object can be moved even when the press lands on one of them.
    if (g.alttaste != 1)
        for (int32_t i = 1; i <= g.griffpunktanzahl; ++i) {
            // The grips are kept in absolute pixels, that is drawing units divided by zoomfaktor,
            // so the origin is divided too before it is subtracted. A grip at 100 with origin 100
            // and zoomfaktor 2 lies at window pixel 50.
            const int32_t gx = pixelrunden(griffpunkte.x[i] - speicher.ursprungx / z);
            const int32_t gy = pixelrunden(griffpunkte.y[i] - speicher.ursprungy / z);
            if (gx - 4 <= g.klickpunkt1x && g.klickpunkt1x <= gx + 4 && gy - 4 <= g.klickpunkt1y &&
                g.klickpunkt1y <= gy + 4) {
                nummer = i;
                // Refreshes the bounds that auswahlbox reads on the next line; the redraw area
                // then covers the object as it was before the drag.
                objektgrenzenermitteln();
                g.neuzeichenbereich = auswahlbox(10);
                g.funktion = 606;
                schritt2();
            }
        }
    if (nummer != 0)
        return;
    g.konstruktionsliniegekappt = 0;
    // When neither case applies, funktion keeps its value 100 and the press begins a selection
    // frame or, if released on the spot, a click selection.
    if (g.alttaste == 1 ||
        objekttrefferpruefen(pixelrunden(g.klickpunkt1x + speicher.ursprungx / z),
                             pixelrunden(g.klickpunkt1y + speicher.ursprungy / z), g.gewaehltesobjekt))
        g.funktion = 119;
}

// A handle of the selection frame at (hx, hy): strict bounds h - 3 .. h + 4.
bool griffgetroffen(double hx, double hy, double kx, double ky)
{
    // Strict bounds on whole pixels: a handle at 100 accepts 98 to 103.
    return hx - 3 < kx && kx < hx + 4 && hy - 3 < ky && ky < hy + 4;
}

void rahmenaufgeben()
{
    meldewege().zeichnung->rahmenloeschen();
    xorstift();
    meldewege().zeichnung->cursorclip(false);
}

// Sorts the press in a fixed order: frame without selection, Alt, handles, inside, outside. A hit
// only writes funktion; the scaling or moving happens on the second click.
void rahmenklick()
{
    TGlobal &g = global;
    Pixelbox k;
    // A dragged frame takes precedence over the selection bounds, so the handles sit on the frame
    // the user drew. Its corners are sorted, as the drag may have run in any direction.
    if (g.rahmenaufgezogen == 1)
        k = {fensterx(std::min(g.rahmenx1, g.rahmenx2)), fenstery(std::min(g.rahmeny1, g.rahmeny2)),
             fensterx(std::max(g.rahmenx1, g.rahmenx2)), fenstery(std::max(g.rahmeny1, g.rahmeny2))};
    else
        k = {fensterx(g.auswahlxmin), fenstery(g.auswahlymin), fensterx(g.auswahlxmax), fenstery(g.auswahlymax)};
    // A partial move also shifts the marked objects, which may reach beyond the frame, so their
    // box joins the redraw area now.
    if (g.rahmenaufgezogen == 1 && g.teilmarkiertverschieben == 1)
        g.neuzeichenbereich = vereinigung(g.neuzeichenbereich, absolutbox(g.markierungxmin, g.markierungymin,
                                                                          g.markierungxmax, g.markierungymax, 10));
    const double kx = g.klickpunkt1x, ky = g.klickpunkt1y;
    // One pixel of tolerance around the frame keeps a flat selection, such as a horizontal line
    // with t equal to b, easy to grab.
    const bool innen = k.l - 1 <= kx && kx <= k.r + 1 && k.t - 1 <= ky && ky <= k.b + 1;
    // In this mode the frame offers no scaling handles: the press either moves it or ends it.
    if (g.rahmenohneauswahl == 1) {
        if (g.alttaste == 1 || innen) {
            g.funktion = 119;
            return;
        }
        // A press outside ends the layer move (or the picked label); the
        // press begins a selection frame.
        meldewege().zeichnung->rahmenloeschen();
        if (objektsuche.masstextgewaehlt != 1)
            auswahlaufheben();
        g.rahmenohneauswahl = 0;
        objektsuche.masstextgewaehlt = 0;
        xorstift();
        meldewege().zeichnung->cursorclip(false);
        return;
    }
    if (g.alttaste == 1) {
        g.funktion = 119;
        return;
    }
    // An axis without extent cannot be scaled, because griffskalieren divides by the width or
    // height. A horizontal line therefore has only its left and right edge handles.
    const bool breite = g.auswahlxmin != g.auswahlxmax, hoehe = g.auswahlymin != g.auswahlymax;
    // A selection with text offers only the corner handles, which scale both axes by one factor.
    const bool kanten = g.textausgewaehlt == 0;
    const double mx = (k.l + k.r) / 2.0, my = (k.t + k.b) / 2.0;
    struct Griff
    {
        bool moeglich;
        double x, y;
        uint16_t zustand;
    };
    // The first match in this order wins, so corners go before edges on a small frame. With l =
    // 100 and r = 110, a press at x = 103 on the top edge fits both the corner at 100 and the
    // middle handle at 105, and becomes the corner state 111.
    const Griff griffe[] = {
        {breite && hoehe, double(k.l), double(k.t), 111}, {breite && hoehe, double(k.r), double(k.t), 114},
        {breite && hoehe, double(k.l), double(k.b), 110}, {breite && hoehe, double(k.r), double(k.b), 112},
        {hoehe && kanten, mx, double(k.t), 115},          {hoehe && kanten, mx, double(k.b), 116},
        {breite && kanten, double(k.l), my, 117},         {breite && kanten, double(k.r), my, 118},
    };
    for (const Griff &griff : griffe) {
        if (!griff.moeglich)
            continue;
        // The bottom edge handle reaches one pixel further up.
        const bool getroffen = griff.zustand == 116
                                   ? griff.x - 3 < kx && kx < griff.x + 4 && griff.y - 4 < ky && ky < griff.y + 4
                                   : griffgetroffen(griff.x, griff.y, kx, ky);
        if (getroffen) {
            g.funktion = griff.zustand;
            return;
        }
    }
    if (innen) {
        g.funktion = 119;
        return;
    }
    // Outside: the press only clears the selection.
    meldewege().zeichnung->rahmenloeschen();
    auswahlauswerten();
    auswahlaufheben();
    rahmenaufgeben();
    // Takes back step 2: the press is used up by clearing the selection and starts no frame.
    schritt1();
}

void auswahlwerkzeugklick(int32_t x, int32_t y)
{
    TGlobal &g = global;
    g.klickpunkt1x = g.punkt1x;
    g.klickpunkt1y = g.punkt1y;
    // The sheet edge is tested first, since a hit claims the press; the later branches look at
    // blattziehen for that reason.
    blattkantenpruefen(x, y);
    if (g.shifttaste == 1 && g.blattziehen == 0) {
        umschaltklick(x, y);
        return;
    }
    // Reached only with a sheet drag just begun: Shift then changes nothing and the drag goes on.
    if (g.shifttaste == 1)
        return;
    if (g.rahmensichtbar == 1) {
        griffklick();
        return;
    }
    // With nothing selected no branch applies; funktion stays 100 and the drag draws a selection
    // frame.
    if (speicher.auswahlvorhanden == 1 && g.blattziehen == 0)
        rahmenklick();
}

bool hilfslinienstil(int16_t stil)
{
    // Both ends count: 50 and 69 are inside, 49 and 70 are not.
    return stil >= 50 && stil <= 69;
}

// One click does the whole job, so the step goes back to 1 at the end. bearbeitetertext starts at
// 0 and is set only for a text or for a comment that the user may edit.
void informationklick(int32_t x, int32_t y)
{
    TGlobal &g = global;
    g.bearbeitetertext = 0;
    objektsuchen(x, y, g.gewaehltesobjekt);
    const int32_t eintrag = g.gewaehltesobjekt;
    if (eintrag > 0) {
        auswahlsetzen(eintrag, 1);
        auswahlauswerten();
        const auto zeigen = [eintrag](Objektinfo art) { meldewege().objektinfo->objektinfozeigen(eintrag, art); };
        switch (objekttyplesen(eintrag)) {
        case 1:
        case 12:
            if (g.pfeilanfang >= 21 && g.pfeilanfang <= 35)
                zeigen(Objektinfo::marker);
            else if (hilfslinienstil(linienstillesen(eintrag)))
                zeigen(Objektinfo::hilfslinie);
            else
                zeigen(Objektinfo::linie);
            break;
        case 2: zeigen(hilfslinienstil(linienstillesen(eintrag)) ? Objektinfo::hilfsbogen : Objektinfo::bogen); break;
        case 4: zeigen(Objektinfo::bezier); break;
        case 3:
        case 5: zeigen(Objektinfo::polygon); break;
        case 6: zeigen(Objektinfo::verlauf); break;
        case 17:
            g.bearbeitetertext = eintrag;
            zeigen(Objektinfo::text);
            break;
        case 18: {
            // Comments belong to their author: the user's row of the author
            // table against the author byte of the comment.
            g.benutzername = benutzername();
            // Looked up on each click, because the row number depends on the current user name and
            // on the author table as it stands now.
            const Kommentarautor autor = kommentarautorermitteln(g.benutzername);
            g.benutzernummer = autor.nummer;
            // A name that is not yet in the table gets a free row without initials; the test for
            // null then keeps the initials already in global.
            if (autor.nummer != 0 && !autor.kuerzel.isNull())
                g.benutzerkuerzel = autor.kuerzel;
            QString schrift;
            float hoehe = 0, breite = 0, winkel = 0;
            uint8_t ausrichtung = 0, verfasser = 0, richtung = 0, abstand = 0, zeilen = 0;
            textattributelesen(eintrag, schrift, hoehe, breite, winkel, ausrichtung, verfasser, richtung, abstand,
                               zeilen);
            if (verfasser == g.benutzernummer) {
                g.bearbeitetertext = eintrag;
                zeigen(Objektinfo::kommentar);
            } else {
                meldungzeigen(QStringLiteral("Kommentare andere Benutzer können nicht editiert werden."),
                              Meldungsart::Information, KnopfOk);
            }
            break;
        }
        case 7: zeigen(Objektinfo::vermassung); break;
        case 8: zeigen(Objektinfo::gruppe); break;
        case 38: zeigen(Objektinfo::metafile); break;
        case 16:
        case 39: zeigen(Objektinfo::bitmap); break;
        default: break;
        }
    }
    schritt1();
}

// Takes over the colour of the picked object and then leaves for the arrow. A miss leaves too,
// with the current colours unchanged.
void farbklick(int32_t x, int32_t y)
{
    TGlobal &g = global;
    objektsuchen(x, y, g.gewaehltesobjekt);
    const int32_t eintrag = g.gewaehltesobjekt;
    if (eintrag > 0) {
        const uint8_t typ = objekttyplesen(eintrag);
        if (typ == 16 || typ == 39 || typ == 38 || typ == 6) {
            // Pictures and gradients: the colour on the screen.
            if (Leinwand *l = meldewege().zeichnung->flaechenleinwand())
                g.farbe = l->pixellesen(x, y);
        } else {
            objektfarbelesen(eintrag, g.farbe);
        }
        g.zweitfarbe = g.farbe;
        meldewege().stillisten->farbfelderzeigen();
        // The pick only served to read the colour, so the object does not stay selected.
        auswahlsetzen(eintrag, 0);
    }
    g.gewaehltesobjekt = 0;
    meldewege().werkzeugstart->pfeilaktiv();
    g.funktion = 100;
    schritt1();
}

// Makes the attributes of the picked object the current ones, depending on its type: text (17)
// fills the text bar, type 16 gives only its colour, and the others also give layer, line style
// and pen. funktion is not changed, so the next click can pick again.
void eigenschaftenklick(int32_t x, int32_t y)
{
    TGlobal &g = global;
    objektsuchen(x, y, g.gewaehltesobjekt);
    const int32_t eintrag = g.gewaehltesobjekt;
    if (eintrag > 0) {
        const uint8_t typ = objekttyplesen(eintrag);
        objektfarbelesen(eintrag, g.farbe);
        if (typ == 17) {
            QString schrift;
            float hoehe = 0, breite = 0, winkel = 0;
            uint8_t a = 0, b = 0, c = 0, d = 0, e = 0;
            textattributelesen(eintrag, schrift, hoehe, breite, winkel, a, b, c, d, e);
            meldewege().textleiste->textschriftzeigen(schrift, double(hoehe));
        }
        if (typ != 17 && typ != 16) {
            g.aktivefolie = folielesen(eintrag);
            meldewege().ebenenlisten->unterebenenlistefuellen();
            g.linienstil = linienstillesen(eintrag);
            g.stift = stiftlesen(eintrag);
        }
    }
    schritt1();
}

// Serves two states: 132 sets the coordinate origin, the grid origin or both, as the options say,
// and 134 moves the snap cross to the clicked point.
void ursprungklick()
{
    TGlobal &g = global;
    const double x = zeichnungx(g.punkt1x), y = zeichnungy(g.punkt1y);
    if (g.funktion == 132 && werkzeugoptionen.koordinatennullpunktsetzen == 1) {
        g.nullpunktx = x;
        g.nullpunkty = y;
    }
    if (g.funktion == 132 && werkzeugoptionen.rasternullpunktsetzen == 1) {
        g.rasterursprungx = x;
        g.rasterursprungy = y;
    }
    if (g.funktion == 134) {
        Zeichnungsanzeige &anzeige = *meldewege().zeichnung;
        // Called once with the old cursorx/cursory and once with the new, so the position may
        // change only between the two calls.
        anzeige.fangkreuzzeichnen();
        g.cursorx = g.punkt1x + speicher.ursprungx / g.zoomfaktor;
        g.cursory = g.punkt1y + speicher.ursprungy / g.zoomfaktor;
        anzeige.fangkreuzzeichnen();
    }
    schritt1();
    ganzneuzeichnen();
    // The flag is raised only around startparameter and must be 0 again afterwards, so that a
    // later start of a tool does not count as this restart.
    g.werkzeugneustart = 1;
    meldewege().werkzeugstart->startparameter();
    g.werkzeugneustart = 0;
}

// Picks the source of the attribute transfer. Only a hit copies the attributes and goes on to step
// 2; after a miss the tool waits for a source again.
void uebertragungsklick(int32_t x, int32_t y)
{
    TGlobal &g = global;
    schritt1();
    objektsuchen(x, y, g.gewaehltesobjekt);
    if (g.gewaehltesobjekt <= 0) {
        meldewege().werkzeugknoepfe->pipettezeigen(false);
        return;
    }
    auswahlsetzen(g.gewaehltesobjekt, 0);
    eigenschaftenkopieren(g.gewaehltesobjekt);
    meldewege().werkzeugknoepfe->pipettezeigen(true);
    schritt2();
}

// Picks the line to be turned. blinkenbeenden must be 0 before the highlighting starts, since
// parallelrotieren leaves it at 1 to stop the previous one.
void paralleldrehenklick(int32_t x, int32_t y)
{
    TGlobal &g = global;
    liniesuchen(x, y, 1, g.gewaehltesobjekt);
    if (g.gewaehltesobjekt > 0) {
        g.blinkenbeenden = 0;
        meldewege().zeichnung->hervorhebungstarten();
    } else {
        schritt1();
    }
}

// Runs after each first click, whichever handler took it, and so sees the funktion that the
// handler has settled on.
void gemeinsamerausgang()
{
    TGlobal &g = global;
    // For these two kinds of drag the band is a plain rectangle; the step-2 figure of state 119
    // reads the flag.
    if (g.rahmenohneauswahl == 1 || g.blattziehen == 1)
        g.rahmenvorschau = 1;
    if (meldewege().eingabepanel->eingabepanelsichtbar())
        meldewege().eingabepanel->eingabepanelbeschriften();
    // At 0 the F8 cycle of reference points starts anew and saves the current press point as the
    // one to return to.
    pfeilgriffzaehler() = 0;
    // A failure while repainting is swallowed, so the step flags and the state set by the click
    // stay in force.
    try {
        // The back buffer takes every XOR figure off; the frame and the
        // grip marks come back (not for the information pick, nor after an
        // import).
        meldewege().zeichnung->pufferbildzeigen();
        // No band is on the screen after the buffer was shown. A remembered point left here would
        // make the next move draw the old figure instead of erasing it.
        g.gummibandx = -1.0;
        g.gummibandy = -1.0;
        if ((g.funktion == 120 || g.importfrisch == 1) && g.rahmengezeichnet == 1)
            meldewege().zeichnung->rahmenloeschen();
    } catch (...) {
    }
}

// --- Second click ----------------------------------------------------------------

void auswahlleerenundentmarkieren()
{
    // Entries count from 1. Only the live objects up to objektanzahl are touched, not the undo
    // copies stored among the further entries.
    for (int32_t i = 1; i <= speicher.objektanzahl; ++i) {
        auswahlsetzen(i, 0);
        markierungsetzen(i, 0);
    }
}

void klickauswahl(int32_t x, int32_t y)
{
    TGlobal &g = global;
    Zeichnungsanzeige &anzeige = *meldewege().zeichnung;
    // Refreshes the bounds before the old frame is erased and the old selection lifted.
    auswahlauswerten();
    anzeige.rahmenloeschen();
    auswahlaufheben();
    objektsuche.suchpunktx = x;
    objektsuche.suchpunkty = y;
    objektsuchen(x, y, g.gewaehltesobjekt);
    objektsuche.trefferposition = 1;
    // The caller came here with rahmenohneauswahl at 0, so another value was set during the calls
    // above; that pick has its own frame and needs no grips.
    if (g.rahmenohneauswahl != 0 || g.gewaehltesobjekt <= 0)
        return;
    const int32_t eintrag = g.gewaehltesobjekt;
    const uint8_t typ = objekttyplesen(eintrag);
    uint8_t verlauf = 0, hls = 0, gegen = 0;
    if (typ == 6)
        verlaufartlesen(eintrag, verlauf, hls, gegen);
    // These types show their grips when picked alone; the remaining ones, apart from some
    // gradients, get the selection frame with its handles.
    if (typ == 1 || typ == 3 || typ == 5 || typ == 4 || typ == 7 || typ == 16 || typ == 38) {
        anzeige.griffpunktezeigen();
        // The pixel commands only for a picked bitmap: they read its pixels.
        if (typ == 16)
            meldewege().auswahl->bitmapfunktionenaktiv();
        else
            meldewege().auswahl->bitmapfunktioneninaktiv();
    } else if (typ == 6 && (verlauf == 3 || verlauf == 4 || verlauf == 5 || verlauf == 7)) {
        anzeige.griffpunktezeigen();
    } else {
        // Bounds, redraw, frame, in this order: the frame needs the new bounds and has to lie on
        // top of the fresh picture.
        auswahlauswerten();
        ganzneuzeichnen();
        anzeige.rahmenzeichnen();
    }
}

void rahmenauswahl()
{
    TGlobal &g = global;
    // A single object shown by its grips is turned into an ordinary selection, so that with Shift
    // it stays part of what the frame adds to.
    if (g.rahmensichtbar == 1) {
        g.rahmensichtbar = 0;
        speicher.auswahlvorhanden = 1;
    }
    // Without Shift the frame replaces the selection and the marks; with Shift it adds to them.
    if (g.shifttaste != 1)
        auswahlleerenundentmarkieren();
    // Kept in drawing units, so the frame still fits after scrolling or zooming; rahmenklick and
    // the redraw areas read it later.
    g.rahmenx1 = zeichnungx(g.punkt1x);
    g.rahmeny1 = zeichnungy(g.punkt1y);
    g.rahmenx2 = zeichnungx(g.punkt2x);
    g.rahmeny2 = zeichnungy(g.punkt2y);
    // The direction chooses the mode: a press at 300 and a release at 100 also runs the crossing
    // pass, while 100 to 300 does not. Equal x counts as right to left.
    if (g.punkt2x <= g.punkt1x) {
        // Right to left: everything the frame touches.
        g.rahmenrechtslinks = 1;
        // An exception is caught here so that rahmenrechtslinks is back at 0 afterwards; left at 1
        // it would carry over into later selections.
        try {
            rahmenauswaehlen(g.punkt1x, g.punkt1y, g.punkt2x, g.punkt2y);
            rahmenschnittauswaehlen(g.punkt1x, g.punkt1y, g.punkt2x, g.punkt2y);
        } catch (...) {
        }
        g.rahmenrechtslinks = 0;
    } else {
        rahmenauswaehlen(g.punkt1x, g.punkt1y, g.punkt2x, g.punkt2y);
    }
    auswahlauswerten();
    ganzneuzeichnen();
    meldewege().zeichnung->rahmenzeichnen();
    if (speicher.auswahlvorhanden != 1) {
        meldewege().auswahl->bereichsfunktioneninaktiv();
        meldewege().auswahl->bitmapfunktioneninaktiv();
    }
}

void zoomfenster(int32_t x, int32_t y)
{
    TGlobal &g = global;
    // Saves the view before anything changes it, so that the previous one can be restored.
    g.vorigerzoomfaktor = g.zoomfaktor;
    g.vorigehscroll = speicher.ursprungx;
    g.vorigevscroll = speicher.ursprungy;
    // The window ends at the raw pointer, not at a snapped point.
    g.punkt2x = x;
    g.punkt2y = y;
    // In this mode the press is the centre of the window, and its first corner is the mirrored
    // release: a press at 200 and a release at 260 give 2 * 200 - 260 = 140, so the window runs
    // from 140 to 260.
    if (werkzeugoptionen.zoommodus == 1) {
        g.punkt1x = 2 * g.punkt1x - g.punkt2x;
        g.punkt1y = 2 * g.punkt1y - g.punkt2y;
    }
    // Keeps the window at least one pixel wide and high. It comes after the mirroring, which would
    // otherwise double the extra pixel.
    if (g.punkt2x == g.punkt1x)
        g.punkt2x = g.punkt1x + 1;
    if (g.punkt2y == g.punkt1y)
        g.punkt2y = g.punkt1y + 1;
    if (g.strgtaste != 1) {
        meldewege().zeichnung->ausschnitteinpassen(zeichnungx(g.punkt1x), zeichnungy(g.punkt1y),
                                                   zeichnungx(g.punkt2x), zeichnungy(g.punkt2y));
    } else {
        // Ctrl: the current view shrinks into the window. The drawing point
        // at the window's centre keeps its place on the screen.
        const QSize flaeche = meldewege().zeichnung->flaechengroesse();
        const int32_t breite = flaeche.width(), hoehe = flaeche.height();
        // No surface, no ratio: the divisions below need a size above 0.
        if (breite <= 0 || hoehe <= 0)
            return;
        const double rx = std::abs(g.punkt2x - g.punkt1x) / breite;
        const double ry = std::abs(g.punkt2y - g.punkt1y) / hoehe;
        const double mx = (g.punkt1x + g.punkt2x) / 2, my = (g.punkt1y + g.punkt2y) / 2;
        // Must be taken with the old zoomfaktor and origin, which zeichnungx reads and the next
        // lines change.
        const double zx = zeichnungx(mx), zy = zeichnungy(my);
        // The larger ratio counts. A 250 by 100 pixel window on a 1000 by 500 surface gives 0.25
        // and 0.2, so a zoomfaktor of 2 becomes 2 / 0.25 = 8.
        g.zoomfaktor = g.zoomfaktor / (rx > ry ? rx : ry);
        const auto begrenzen = [](double ursprung, double sicht, int32_t bereich) {
            // The far end is limited first and 0 last, so 0 wins when the view is larger than the
            // drawing: with 1000 units of drawing and a view of 1500 the limit is -500, and the
            // origin becomes 0.
            ursprung = std::min(ursprung, bereich - sicht);
            return int32_t(runden(std::max(ursprung, 0.0)));
        };
        speicher.ursprungx = begrenzen(zx - mx * g.zoomfaktor, breite * g.zoomfaktor, g.zeichnungsbreite);
        speicher.ursprungy = begrenzen(zy - my * g.zoomfaktor, hoehe * g.zoomfaktor, g.zeichnungshoehe);
        g.teilbild = 0;
        meldewege().zeichnung->rollbalkensetzen();
    }
    meldewege().zeichnung->cursorclip(false);
    xorstift();
    g.gummibandx = -1.0;
    g.gummibandy = -1.0;
}

// Scaling by a frame handle about the kept corner or edge.
void griffskalieren()
{
    TGlobal &g = global;
    const uint16_t zustand = g.funktion;
    meldewege().zeichnung->rahmenloeschen();
    // Reset at the start, so the early returns below leave the arrow state as well.
    g.funktion = 100;
    // The old bounds are kept because auswahlauswerten overwrites them after the scaling, and the
    // fixed side has to go back to its old place.
    const double xmin = g.auswahlxmin, ymin = g.auswahlymin, xmax = g.auswahlxmax, ymax = g.auswahlymax;
    const double x2 = zeichnungx(g.punkt2x), y2 = zeichnungy(g.punkt2y);
    const double w = xmax - xmin, h = ymax - ymin;
    // Per axis: scaled (1), kept side (-1 min, +1 max, 0 the axis stays).
    int festx = 0, festy = 0;
    // The factor is new extent over old. With x from 100 to 300 and the right handle pulled to 400
    // it is (400 - 100) / 200 = 1.5; pulled past the fixed side it turns negative. Corners use x
    // alone for both axes, which keeps the aspect ratio.
    double f = 0.0;
    switch (zustand) {
    case 110: f = w != 0 ? (xmax - x2) / w : 0; festx = 1; festy = -1; break;
    case 111: f = w != 0 ? (xmax - x2) / w : 0; festx = 1; festy = 1; break;
    case 112: f = w != 0 ? (x2 - xmin) / w : 0; festx = -1; festy = -1; break;
    case 114: f = w != 0 ? (x2 - xmin) / w : 0; festx = -1; festy = 1; break;
    case 115: f = h != 0 ? (ymax - y2) / h : 0; festy = 1; break;
    case 116: f = h != 0 ? (y2 - ymin) / h : 0; festy = -1; break;
    case 117: f = w != 0 ? (xmax - x2) / w : 0; festx = 1; break;
    case 118: f = w != 0 ? (x2 - xmin) / w : 0; festx = -1; break;
    default: return;
    }
    // Factor 0 means no extent or a handle dropped on the fixed side. Leaving before the undo copy
    // avoids an empty undo step and a collapsed selection.
    if (f == 0.0)
        return;
    undokopieanlegen();
    auswahlskalieren(festx != 0 ? f : 1.0, festy != 0 ? f : 1.0);
    auswahlauswerten();
    // The kept side returns to its place; a negative factor turned the box
    // over, so its opposite side goes there.
    const auto versatz = [f](int fest, double altmin, double altmax, double neumin, double neumax) {
        if (fest == 0)
            return 0.0;
        const double alt = fest > 0 ? altmax : altmin;
        const bool gleich = f > 0;
        // Example with the left side kept, an old box from 100 to 300 and factor -0.5: the new box
        // is 100 wide and turned over, so its right side goes to 100 and it lies from 0 to 100.
        // With a positive factor the new left side would go there.
        const double neu = (fest > 0) == gleich ? neumax : neumin;
        return alt - neu;
    };
    const double dx = versatz(festx, xmin, xmax, g.auswahlxmin, g.auswahlxmax);
    const double dy = versatz(festy, ymin, ymax, g.auswahlymin, g.auswahlymax);
    if (dx != 0.0 || dy != 0.0)
        auswahlverschieben(dx, dy);
    // Evaluated a second time, because the shift has moved the bounds found after the scaling.
    auswahlauswerten();
    ganzneuzeichnen();
}

// The sheet drag: the drawing moves under the sheet. Every stored entry
// moves, the undo copies and the undone entries too, so that undo and redo
// bring back objects in the same frame as the live ones; the views, the
// other sheets and the coordinate origin move with them.
void blattverschieben()
{
    TGlobal &g = global;
    const double dx = g.punkt2x - g.punkt1x, dy = g.punkt2y - g.punkt1y;
    // The drawing moves against the pointer while the sheet keeps its stored place: 30 pixels to
    // the right at zoomfaktor 2 shift the entries by -60 units.
    const double vx = -dx * g.zoomfaktor, vy = -dy * g.zoomfaktor;
    if (g.rahmensichtbar == 1)
        for (int32_t i = 1; i <= g.griffpunktanzahl; ++i) {
            // Grips are in pixels, so they take dx and dy rather than vx and vy.
            griffpunkte.x[i] -= dx;
            griffpunkte.y[i] -= dy;
        }
    // The larger count is used, so that the live objects are covered even when eintraggesamt is
    // the smaller one.
    const int32_t gesamt = std::max(speicher.eintraggesamt, speicher.objektanzahl);
    for (int32_t i = 1; i <= gesamt; ++i)
        eintragverschieben(i, vx, vy, false);
    g.rahmenx1 += vx;
    g.rahmenx2 += vx;
    g.rahmeny1 += vy;
    g.rahmeny2 += vy;
    // Rounded once, so that the views and the other sheets shift by the same whole number and stay
    // aligned with each other.
    const int32_t ix = int32_t(runden(vx)), iy = int32_t(runden(vy));
    for (int i = 1; i <= ansichtenmaximum; ++i)
        if (ansichtstabelle.ansichten[i].zoomfaktor != 0.0) {
            ansichtstabelle.ansichten[i].ursprungx += ix;
            ansichtstabelle.ansichten[i].ursprungy += iy;
        }
    // The current sheet is skipped: it is the one being dragged, and its move is expressed by
    // shifting everything else.
    for (int i = 1; i <= std::min(g.blattanzahl, blattmaximum); ++i)
        if (i != g.aktuellesblatt) {
            g.blatttabelle[i].x += ix;
            g.blatttabelle[i].y += iy;
        }
    g.nullpunktx += vx;
    g.nullpunkty += vy;
    speicher.geaendert = 1;
    g.blattziehen = 0;
    if (g.rahmensichtbar == 1) {
        speicher.auswahlvorhanden = 0;
        // Inverted limits stand for an empty selection: the first point that extends them sets
        // both ends.
        g.auswahlxmin = g.auswahlymin = 1000000.0;
        g.auswahlxmax = g.auswahlymax = -1000000.0;
    } else {
        auswahlauswerten();
    }
    g.importfrisch = 0;
    ganzneuzeichnen();
}

// Moves only the label of a dimension, not the dimension itself. The shift is the drag in pixels
// times zoomfaktor.
void masstextverschieben()
{
    TGlobal &g = global;
    TObjektsuche &os = objektsuche;
    // The selection flag is set only around undokopieanlegen, so that the undo copy covers this
    // object; afterwards the label pick is again without a selection.
    auswahlsetzen(g.gewaehltesobjekt, 1);
    undokopieanlegen();
    auswahlsetzen(g.gewaehltesobjekt, 0);
    const double vx = (g.punkt2x - g.punkt1x) * g.zoomfaktor, vy = (g.punkt2y - g.punkt1y) * g.zoomfaktor;
    // Starts from empty limits, so the box afterwards holds just the four corners of the label.
    g.auswahlxmin = g.auswahlymin = 1000000.0;
    g.auswahlxmax = g.auswahlymax = -1000000.0;
    for (int k = 1; k <= 4; ++k)
        grenzenerweitern(os.masstextrahmenx[k], os.masstextrahmeny[k]);
    const Pixelrechteck vorher = auswahlbox(10);
    // Uses corner 1 before the loop below moves it; after the loop the shift would be added twice.
    masstextpositionsetzen(g.gewaehltesobjekt, os.masstextrahmenx[1] + vx, os.masstextrahmeny[1] + vy);
    for (int k = 1; k <= 5; ++k) {
        os.masstextrahmenx[k] += vx;
        os.masstextrahmeny[k] += vy;
    }
    // The limits are not emptied in between, so the bounds now span the old and the new place of
    // the label.
    for (int k = 1; k <= 4; ++k)
        grenzenerweitern(os.masstextrahmenx[k], os.masstextrahmeny[k]);
    teilneuzeichnen(vereinigung(vorher, auswahlbox(10)));
}

void auswahlziehen()
{
    TGlobal &g = global;
    Zeichnungsanzeige &anzeige = *meldewege().zeichnung;
    // An object that was just inserted is being placed for the first time: no undo copy is taken
    // here and its former position needs no redraw.
    const bool platzieren = g.eingefuegtplatzieren == 1;
    const bool teilweise = g.rahmenaufgezogen == 1 && g.teilmarkiertverschieben == 1 && !platzieren;
    if (teilweise) {
        // In a partial move the marked objects change as well. They are added to the selection
        // just for the undo copy, and then the remembered selection comes back.
        auswahlmerken();
        for (int32_t i = 1; i <= speicher.objektanzahl; ++i)
            if (markierunglesen(i) == 1)
                auswahlsetzen(i, 1);
        undokopieanlegen();
        auswahlwiederherstellen();
    } else if (!platzieren) {
        undokopieanlegen();
    }
    // Duplicating follows the undo copy and precedes the move, so the selection is duplicated
    // where it still stands.
    if (g.strgtaste == 1)
        auswahlduplizieren();
    // Marks or frame are taken off at the old position, before the objects and grips move away
    // from it.
    if (g.rahmensichtbar == 1)
        anzeige.punktmarkenloeschen();
    else
        anzeige.rahmenloeschen();
    // Read before the move, while the bounds still describe the old place.
    Pixelrechteck bereich = auswahlbox(10);
    const double dx = g.punkt2x - g.punkt1x, dy = g.punkt2y - g.punkt1y;
    const double vx = dx * g.zoomfaktor, vy = dy * g.zoomfaktor;
    if (teilweise)
        markierteverschieben(vx, vy);
    else
        auswahlverschieben(vx, vy);
    if (g.rahmensichtbar == 1) {
        for (int32_t i = 1; i <= g.griffpunktanzahl; ++i) {
            // The grips move in pixels along with the object, whose own shift is in drawing units.
            griffpunkte.x[i] += dx;
            griffpunkte.y[i] += dy;
        }
        objektgrenzenermitteln();
    } else {
        auswahlauswerten();
    }
    // Joins the old and the new place, so the redraw also clears where the objects stood.
    bereich = platzieren ? auswahlbox(10) : vereinigung(bereich, auswahlbox(10));
    bereich = rahmenundmarkierung(bereich);
    g.eingefuegtplatzieren = 0;
    // griffklick cleared this flag at the press, so a 1 was set since then; the box of the
    // selection is then not enough and the whole drawing is redrawn.
    if (g.konstruktionsliniegekappt == 1) {
        g.konstruktionsliniegekappt = 0;
        ganzneuzeichnen();
    } else {
        teilneuzeichnen(bereich);
    }
}

// Each click adds a corner and sets step 2 again, so the polygon goes on until the tool is ended;
// pfeilwerkzeugbeenden then makes the selection.
void polygonpunkthinzufuegen()
{
    TGlobal &g = global;
    schritt2();
    xorstift();
    g.punkt1x = g.punkt2x;
    g.punkt1y = g.punkt2y;
    // The last element of the array stays free: with an upper bound of 1000 at most 999 corners
    // are stored. Further clicks still move punkt1 but add no corner.
    if (speicher.punktanzahl < int32_t(decltype(speicher.punktex)::obergrenze()) - 1) {
        ++speicher.punktanzahl;
        speicher.punktex[speicher.punktanzahl] = g.punkt1x;
        speicher.punktey[speicher.punktanzahl] = g.punkt1y;
    }
    g.gummibandx = -1.0;
    g.gummibandy = -1.0;
}

// Pastes the attributes copied by uebertragungsklick. The step is set back to 2 after a hit or a
// miss, so one source can serve many targets until the tool is ended.
void eigenschaftenuebertragen(int32_t x, int32_t y)
{
    TGlobal &g = global;
    objektsuchen(x, y, g.gewaehltesobjekt);
    if (g.gewaehltesobjekt > 0) {
        // Selected for the bounds and the undo copy, which must exist before the attributes are
        // overwritten.
        auswahlsetzen(g.gewaehltesobjekt, 1);
        markergrenzenermitteln();
        undokopieanlegen();
        eigenschafteneinfuegen(g.gewaehltesobjekt);
        auswahlsetzen(g.gewaehltesobjekt, 0);
        g.funktion = 140;
        speicher.auswahlvorhanden = 0;
        g.markensichtbar = 0;
        ganzneuzeichnen();
    }
    schritt2();
}

void parallelrotieren(int32_t x, int32_t y)
{
    TGlobal &g = global;
    liniesuchen(x, y, 1, g.zweitesobjekt);
    // Stops the highlighting from the first click; the line is then drawn once more, so that it
    // does not stay in a highlighted phase.
    g.blinkenbeenden = 1;
    if (g.gewaehltesobjekt > 0)
        meldewege().zeichnung->objektzeichnen(g.gewaehltesobjekt);
    // Picking the same line twice or missing the second one turns nothing. The tool returns to
    // step 1 in each case, ready for the next pair.
    if (g.zweitesobjekt > 0 && g.zweitesobjekt != g.gewaehltesobjekt)
        linieaufliniedrehen(zeichnungx(x), zeichnungy(y));
    g.funktion = 142;
    schritt1();
}

void spiegeln()
{
    TGlobal &g = global;
    // Read first, because funktion is set back to 100 further down.
    const bool kopie = g.funktion == 602;
    if (g.rahmensichtbar == 1)
        objektgrenzenermitteln();
    // With a copy the originals stay as they are, so a new undo step is opened and the duplicates
    // fall into it; without one the selected objects themselves change and need undo copies.
    if (kopie) {
        undoschrittanlegen();
        auswahlduplizieren();
    } else {
        undokopieanlegen();
    }
    auswahlspiegeln(zeichnungx(g.punkt1x), zeichnungy(g.punkt1y), zeichnungx(g.punkt2x), zeichnungy(g.punkt2y));
    if (g.rahmensichtbar == 1)
        objektgrenzenermitteln();
    else
        auswahlauswerten();
    ganzneuzeichnen();
    if (kopie && speicher.auswahlvorhanden == 1)
        meldewege().zeichnung->rahmenzeichnen();
    g.funktion = 100;
    // Sets all five flags, since schritt1 would leave steps 3 to 5 untouched.
    g.ersterpunkt = 1;
    g.zweiterpunkt = g.dritterpunkt = g.vierterpunkt = g.fuenfterpunkt = 0;
}

// The grips written back into the picked object, in one undo step.
void griffziehenbeenden()
{
    TGlobal &g = global;
    // Before the write-back, so the copy holds the object with its old shape.
    undokopieanlegen();
    objektgrenzenermitteln();
    const Pixelrechteck alt = auswahlbox(10);
    // A result of true asks for a full redraw; otherwise the box measured before the write-back is
    // enough.
    if (griffezurueckschreiben())
        ganzneuzeichnen();
    else
        teilneuzeichnen(alt);
    g.funktion = 100;
}

} // namespace

// --- Entries -------------------------------------------------------------------

void pfeilpunkt1setzen(int32_t x, int32_t y)
{
    TGlobal &g = global;
    eingabe.zugbewegt = 0;
    // Takes the marker off while gummibandx/y still hold its place; only then may they be set to
    // -1.
    pfeilvorschau1zeichnen();
    // Step 2 is the default. Handlers that finish with one click, or miss their object, go back to
    // step 1 themselves.
    schritt2();
    g.gummibandx = -1.0;
    g.gummibandy = -1.0;
    // The raw press position, which pfeilpunkt2setzen compares with the release to tell a click
    // from a drag.
    g.pfeilklickx = x;
    g.pfeilklicky = y;
    xorstift();
    // The state at the time of the press: handlers such as auswahlwerkzeugklick change funktion
    // while this switch runs.
    const uint16_t f = g.funktion;
    if (!werkzeugin(f, {130, 131, 132, 134, 141}))
        meldewege().zeichnung->cursorclip(true);
    switch (f) {
    case 100: auswahlwerkzeugklick(x, y); break;
    case 107:
        // Modes 2 and 3 zoom by the factor 2 at the pointer and are done with one click; modes 0
        // and 1 go on to draw a window.
        if (werkzeugoptionen.zoommodus == 2 || werkzeugoptionen.zoommodus == 3) {
            meldewege().zeichnung->mauspunktzoomen(x, y, 2.0, werkzeugoptionen.zoommodus == 2);
            schritt1();
        }
        break;
    case 120: informationklick(x, y); break;
    case 130: farbklick(x, y); break;
    case 131: eigenschaftenklick(x, y); break;
    case 132:
    case 134: ursprungklick(); break;
    case 139:
        speicher.punktanzahl = 1;
        speicher.punktex[1] = g.punkt1x;
        speicher.punktey[1] = g.punkt1y;
        break;
    case 140: uebertragungsklick(x, y); break;
    case 141:
        schritt1();
        pixelflaechefuellen(x, y);
        break;
    case 142: paralleldrehenklick(x, y); break;
    default: break; // 601, 602, 604, 605: the press is point 1
    }
    gemeinsamerausgang();
}

void pfeilpunkt2setzen(int32_t x, int32_t y)
{
    TGlobal &g = global;
    objektsuche.trefferanzahl = 1;
    Eingabepanel &listen = *meldewege().eingabepanel;
    Zeichnungsanzeige &anzeige = *meldewege().zeichnung;
    // A press in the drawing then only passes its point on and leaves step and band as they are;
    // the action runs when the call comes with tastaturpunkt set.
    if (listen.eingabepanelsichtbar() && g.tastaturpunkt == 0 && (g.funktion == 119 || g.funktion == 606)) {
        // The coordinate entry is open: the mouse only fixes the target.
        Werkzeugablauf::punktuebergeben(2, Werkzeugablauf::punkt2());
        return;
    }
    g.tastaturschritt2 = 0;
    // Erases the band with the points, state and zoom it was drawn with, so it has to come before
    // the handlers.
    pfeilvorschau2zeichnen();
    g.gummibandx = -1.0;
    g.gummibandy = -1.0;
    // Step 1 is the default after the second click; the polygon and the attribute transfer set
    // step 2 again.
    schritt1();
    kopierstift();
    const uint16_t f = g.funktion;
    if (f == 100) {
        g.punkt2x = x;
        g.punkt2y = y;
        // Less than 2 pixels on both axes counts as a click: from (100, 100) to (101, 99) picks an
        // object, to (102, 100) draws a frame.
        if (std::abs(x - g.pfeilklickx) < 2 && std::abs(y - g.pfeilklicky) < 2 && g.rahmenohneauswahl == 0 &&
            g.blattziehen == 0)
            klickauswahl(x, y);
        else
            rahmenauswahl();
        xorstift();
        anzeige.cursorclip(false);
    } else if (f == 107) {
        zoomfenster(x, y);
    } else if ((f >= 110 && f <= 112) || (f >= 114 && f <= 118)) {
        griffskalieren();
    } else if (f == 119) {
        if (g.blattziehen == 1)
            blattverschieben();
        else if (objektsuche.masstextgewaehlt == 1)
            masstextverschieben();
        else
            auswahlziehen();
        g.funktion = 100;
    } else if (f == 139) {
        polygonpunkthinzufuegen();
    } else if (f == 140) {
        eigenschaftenuebertragen(x, y);
    } else if (f == 142) {
        parallelrotieren(x, y);
    } else if (f == 601 || f == 602) {
        spiegeln();
    } else if (f == 606) {
        griffziehenbeenden();
    }
    // The handlers redraw and may leave another pen, so XOR is set again for the next marker.
    xorstift();
    anzeige.cursorclip(false);
    g.gummibandx = -1.0;
    g.gummibandy = -1.0;
}

void pfeilwerkzeugbeenden()
{
    TGlobal &g = global;
    Zeichnungsanzeige &anzeige = *meldewege().zeichnung;
    g.importfrisch = 0;
    // Comes first, while funktion and the step flags still say which figure is on the screen.
    pfeilvorschauloeschen();
    anzeige.cursorclip(false);
    const uint16_t f = g.funktion;
    // A dropped sheet drag leaves the sheet where it was.
    g.blattziehen = 0;
    // Ending the transfer only drops the source: funktion stays 140 and the next click picks a new
    // one.
    if (f == 140) {
        schritt1();
        meldewege().werkzeugknoepfe->pipettezeigen(false);
    } else if (f == 139) {
        if (g.rahmensichtbar == 1) {
            g.rahmensichtbar = 0;
            speicher.auswahlvorhanden = 1;
        }
        // Taken before the selection is emptied, so the redraw also covers the objects that lose
        // it.
        const Pixelrechteck vorher = auswahlbox(10);
        if (g.auswahlerweitern != 1)
            auswahlleerenundentmarkieren();
        // Uses the last corner and the last pointer position, so it has to run before punkt1 and
        // punkt2 are overwritten with the first two corners.
        g.rahmenx1 = zeichnungx(g.punkt1x);
        g.rahmeny1 = zeichnungy(g.punkt1y);
        g.rahmenx2 = zeichnungx(g.punkt2x);
        g.rahmeny2 = zeichnungy(g.punkt2y);
        g.punkt1x = speicher.punktex[1];
        g.punkt1y = speicher.punktey[1];
        // The index is limited to stored corners: five corners give 2, a single one gives 1, and
        // punkt2 then equals punkt1.
        g.punkt2x = speicher.punktex[std::min<int32_t>(2, std::max<int32_t>(speicher.punktanzahl, 1))];
        g.punkt2y = speicher.punktey[std::min<int32_t>(2, std::max<int32_t>(speicher.punktanzahl, 1))];
        polygonumrissauswaehlen(g.punkt1x, g.punkt1y, g.punkt2x, g.punkt2y);
        auswahlauswerten();
        teilneuzeichnen(vereinigung(vorher, auswahlbox(10)));
        anzeige.rahmenzeichnen();
        // When nothing was caught the polygon tool stays active and begins anew; with a selection
        // the arrow takes over, so that it can be moved at once.
        if (speicher.auswahlvorhanden != 1) {
            meldewege().auswahl->bereichsfunktioneninaktiv();
            meldewege().auswahl->bitmapfunktioneninaktiv();
            schritt1();
        } else {
            meldewege().werkzeugstart->pfeilaktiv();
            g.funktion = 100;
            schritt1();
        }
        xorstift();
        anzeige.cursorclip(false);
    } else if (f != 100) {
        g.ersterpunkt = 1;
        g.zweiterpunkt = g.dritterpunkt = g.vierterpunkt = 0;
        if (f == 107) {
            // The tool the zoom began from; a drag state or none gives the arrow.
            const uint16_t vorher = g.funktionvorzoom;
            // Drag states exist only between two clicks and cannot be resumed, and 107 would lead
            // back into the zoom itself.
            const bool gueltig = vorher != 0 && vorher != 107 && !(vorher >= 110 && vorher <= 119) && vorher != 606;
            meldewege().werkzeugknoepfe->zoomknopfloesen();
            g.funktion = gueltig ? vorher : 100;
            // Used up: a later zoom that records no tool of its own ends in the arrow.
            g.funktionvorzoom = 100;
            if (g.funktion == 100)
                meldewege().werkzeugstart->pfeilaktiv();
            else
                meldewege().werkzeugstart->startparameter();
        } else {
            meldewege().werkzeugstart->pfeilaktiv();
            g.funktion = 100;
        }
    }
    // Done last, so the panel is labelled for the state the tool has ended in.
    if (meldewege().eingabepanel->eingabepanelsichtbar()) {
        g.tastaturschritt1 = g.tastaturschritt2 = g.tastaturschritt3 = 0;
        meldewege().eingabepanel->eingabepanelbeschriften();
    }
}

void pfeilvorschauloeschen()
{
    schrittbandloeschen({pfeilvorschau1zeichnen, pfeilvorschau2zeichnen});
}

// Finds the row of a name. There is no break, so with duplicates the last row wins. An unknown
// name gets the first empty row with null initials, which tells the caller that it is new; a full
// table gives 0. The table itself is not written.
Kommentarautor kommentarautorermitteln(const QString &name)
{
    Kommentarautor autor;
    const auto &tabelle = kommentarautoren.zellen;
    for (int zeile = 1; zeile <= kommentarautorenanzahl; ++zeile)
        if (tabelle[size_t(zeile)][0] == name) {
            autor.nummer = uint8_t(zeile);
            autor.kuerzel = tabelle[size_t(zeile)][1];
        }
    if (autor.nummer == 0)
        for (int zeile = 1; zeile <= kommentarautorenanzahl; ++zeile)
            if (tabelle[size_t(zeile)][0].isEmpty()) {
                autor.nummer = uint8_t(zeile);
                break;
            }
    return autor;
}

void pfeilfunktionenanmelden()
{
    // Static, because the table receives the object's address and uses it long after this function
    // has returned. The first pair are the clicks and the second the moves, each in the order of
    // the steps.
    static Routinenablauf familie(
        2, {{{pfeilpunkt1setzen, pfeilpunkt2setzen}},
            {{pfeilschritt1bewegen, pfeilschritt2bewegen}},
            pfeilwerkzeugbeenden,
            pfeilvorschauloeschen});
    familieanmelden(Werkzeugfamilie::pfeil, &familie);
}

// --- Links to the grip and transform previews ------------------------------------

int32_t &pfeilgriffzaehler()
{
    // Handed out as a reference: the F8 cycle of the pointer moves counts up and resets the same
    // variable that gemeinsamerausgang sets to 0.
    return global.griffzaehler;
}

int32_t &pfeilgriffnummer()
{
    return global.griffnummer;
}

void pfeilspiegelvorschau(Punkt a, Punkt p)
{
    TGlobal &g = global;
    // The preview gets the axis through global, in drawing units, so it must be set before the
    // call. The same two points give the same figure again, which is how the band is erased.
    g.spiegelachsex1 = zeichnungx(a.x);
    g.spiegelachsey1 = zeichnungy(a.y);
    g.spiegelachsex2 = zeichnungx(p.x);
    g.spiegelachsey2 = zeichnungy(p.y);
    auswahlvorschauzeichnen(0, 0);
}
