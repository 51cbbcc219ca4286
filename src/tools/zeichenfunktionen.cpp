// The line tools' first click (with the one-click figures: marker points, the
// fixed-radius circle, the infinite guide lines and the macro point), the
// finish that creates the collected polyline or spline, the creation
// sequence every creating click shares, and the registration in the
// tool-family table.
#include "tools/zeichenfunktionen.h"
#include "input/werkzeugoptionen.h"

#include <algorithm>
#include <cmath>

#include "geometrie/winkel.h"
#include "input/makrowarten.h"
#include "input/werkzeugfamilien.h"
#include "kernel/auswahl/auswahl.h"
#include "kernel/auswahl/auswahlauswertung.h"
#include "kernel/auswahl/objektsuche.h"
#include "kernel/bearbeitung/gruppierung.h"
#include "kernel/bearbeitung/verschieben.h"
#include "kernel/speicher/attributzugriff.h"
#include "kernel/speicher/geometriezugriff.h"
#include "kernel/speicher/global.h"
#include "kernel/speicher/meldewege.h"
#include "kernel/speicher/objekterzeugung.h"
#include "kernel/speicher/objektspeicher.h"
#include "kernel/speicher/undo.h"
#include "kernel/speicher/zeichenhilfen.h"
#include "platform/leihgabe.h"
#include "tools/zeichenfiguren.h"

namespace {

// The one-click guide lines 800, 801 and 815 with infinite guide lines: a
// line through P1 along the turned x axis (800), the y axis (801) or both.
void hilfsgeradenerzeugen()
{
    undoschrittanlegen();
    // The lines below are created with colours as arguments only; pen and style reach them through
    // global. This object therefore has to live until the loop is done.
    const Hilfslinienattribute attribute(true);
    const Zeichenfarben f = hilfslinienfarben();
    const float a = global.achsenwinkel;
    std::vector<float> richtungen;
    // The two tests are exclusions: 800 gets only the angle a, 801 only a + 90, and 815 passes
    // both and gets the two lines of the cross.
    if (global.funktion != 801)
        richtungen.push_back(a);
    if (global.funktion != 800)
        richtungen.push_back(a + 90.0f);
    for (const float w : richtungen) {
        // The second point only gives the direction. How far it lies from P1 does not limit the
        // line, because the style set above marks it as infinite.
        const Punkt e = punktbeiwinkel(Werkzeugablauf::punkt1(), 100.0, w);
        eintragfertig(linieerzeugen(f.farbe, f.zweitfarbe, global.punkt1x, global.punkt1y, e.x, e.y, f.zweifarbig));
    }
}

// Tool 55: the circle of the fixed radius around the click. The radius
// field holds a length in the layer's unit at its scale.
void festkreiserzeugen()
{
    // Unit factor and scale turn the typed length into drawing size, the zoom factor turns that
    // into window pixels, the unit of P1. A radius of 50 with unit factor 1, scale 10 and zoom
    // factor 0.5 gives r = 10.
    const double r = werkzeugoptionen.festerradius / global.einheitenfaktor / aktivermassstab() / global.zoomfaktor;
    // A divisor of 0 shows up here as infinity or NaN. Leaving before undoschrittanlegen avoids an
    // undo step without an object.
    if (!std::isfinite(r) || r <= 0.0)
        return;
    global.bogenradius = r;
    undoschrittanlegen();
    const Zeichenfarben f = aktuellefarben();
    eintragfertig(bogenerzeugen(f.farbe, f.zweitfarbe, global.punkt1x, global.punkt1y, r, r, 0.0f, 360.0f,
                                global.achsenwinkel, f.zweifarbig));
}

// The marker type of a tool button picture: "Markerpunkt" pictures 31..39,
// "Hilfsmarker" pictures 13..21 both give types 21..29; a picture outside
// its range counts as the first one.
uint8_t markertyp(int bild, int erstes)
{
    // With erstes = 31, picture 35 gives type 25, while picture 40 falls back to 31 and gives type
    // 21.
    if (bild < erstes || bild > erstes + 8)
        bild = erstes;
    return uint8_t(21 + bild - erstes);
}

// Tools 54 and 817: a line of length 0 carrying size and type of the marker.
void markererzeugen()
{
    const bool hilfsmarker = global.funktion == 817;
    undoschrittanlegen();
    int32_t position = 0;
    if (hilfsmarker) {
        // The style is the fixed 51 here, not derived from hilfslinienstil as in
        // Hilfslinienattribute. The block keeps both loans to the creation of this one line.
        const Leihgabe stift(global.stift, int8_t(0));
        const Leihgabe stil(global.linienstil, int16_t(51));
        const Zeichenfarben f = hilfslinienfarben();
        position = linieerzeugen(f.farbe, f.zweitfarbe, global.punkt1x, global.punkt1y, global.punkt1x,
                                 global.punkt1y, f.zweifarbig);
    } else {
        const Zeichenfarben f = aktuellefarben();
        position = linieerzeugen(f.farbe, f.zweitfarbe, global.punkt1x, global.punkt1y, global.punkt1x,
                                 global.punkt1y, f.zweifarbig);
    }
    // Stands before the test of the position so that the tool returns to step 1 even when no
    // object was made; punkt1setzen does not do it for the markers.
    Werkzeugablauf::ersterschritt();
    if (position == 0)
        return;
    // Stamped by hand instead of through eintragfertig, which would draw at once, before
    // pfeilesetzen has turned the line into a marker.
    erstellschrittsetzen(position, speicher.undoschritt);
    tauschschrittsetzen(position, 0);
    const int groesse = std::clamp<int>(hilfsmarker ? werkzeugoptionen.hilfsmarkergroesse
                                                    : werkzeugoptionen.markergroesse, -2, 2);
    const uint8_t typ =
        hilfsmarker ? markertyp(global.hilfsmarkerbildindex, 13) : markertyp(global.markerbildindex, 31);
    // The start mark carries the size, 21 to 25, and the end mark the type, 21 to 29. A size
    // option of 0 gives 23; an option of 5 is clamped to 2 and gives 25.
    pfeilesetzen(position, uint8_t(23 + groesse), typ);
    meldewege().zeichnung->objektzeichnen(position);
}

// Tool 39: the point a waiting macro asked for; a pending MOVESYMBOL moves
// (or deletes) the selection instead.
void makropunkt()
{
    TMakrowarten &m = makrowarten;
    // A left click, also the one that places a symbol.
    m.makromaustaste = 1;
    if (m.makrosymbolverschieben == 1) {
        if (m.makrosymbolentfernen != 1) {
            // The reference point is the centre of the selection's box unless the anchor names one
            // of its corners (1 to 4) or the macro's own point (5).
            double bx = (global.auswahlxmin + global.auswahlxmax) / 2;
            double by = (global.auswahlymin + global.auswahlymax) / 2;
            switch (m.makrosymbolanker) {
            case 1: bx = global.auswahlxmin; by = global.auswahlymin; break;
            case 2: bx = global.auswahlxmax; by = global.auswahlymin; break;
            case 3: bx = global.auswahlxmin; by = global.auswahlymax; break;
            case 4: bx = global.auswahlxmax; by = global.auswahlymax; break;
            case 5: bx = m.makrosymbolbezugx; by = m.makrosymbolbezugy; break;
            default: break;
            }
            // The click is in window pixels and the reference point in drawing coordinates, so the
            // click is converted first. With P1 at 200, zoom factor 0.5, origin 10 and bx = 30 the
            // selection moves by 110 − 30 = 80.
            auswahlverschieben(global.punkt1x * global.zoomfaktor + speicher.ursprungx - bx,
                               global.punkt1y * global.zoomfaktor + speicher.ursprungy - by);
            auswahlaufheben();
            speicher.auswahlvorhanden = 0;
            global.teilbild = 0;
        } else {
            auswahlloeschen();
            auswahlleeren();
            global.teilbild = 1;
        }
        meldewege().zeichnung->figurzeichnen();
        m.makrosymbolverschieben = 0;
    } else {
        // The searches work through global state, so P1 is kept here and written back after them;
        // the macro then finds the clicked point in global.punkt1x and punkt1y.
        const Punkt vorher = Werkzeugablauf::punkt1();
        const int32_t x = int32_t(std::lround(global.punkt1x));
        const int32_t y = int32_t(std::lround(global.punkt1y));
        if (m.makroliniesuchen == 1)
            liniesuchen(x, y, 0, global.gewaehltesobjekt);
        if (m.makrobogensuchen == 1)
            bogensuchen(x, y, 0, global.gewaehltesobjekt);
        // This search can hit objects of different types; a hit of a type other than 8 is turned
        // into 0, which stands for no object.
        if (m.makrosymbolsuchen == 1) {
            objektsuchen(x, y, global.gewaehltesobjekt);
            if (global.gewaehltesobjekt != 0 && objekttyplesen(global.gewaehltesobjekt) != 8)
                global.gewaehltesobjekt = 0;
        }
        global.punkt1x = vorher.x;
        global.punkt1y = vorher.y;
        m.makroobjekt = global.gewaehltesobjekt;
    }
    // The macro goes on from here, so mouse button, found object and P1 have to be in place before
    // this call.
    meldewege().makro->fortsetzen();
    Werkzeugablauf::ersterschritt();
}

// Finish of the spline 25: the cursor point closes the list of control points.
void splineabschliessen()
{
    TObjektspeicher &s = speicher;
    // One clicked point is not enough for a curve, even with the cursor point added. The test
    // comes before the list is changed and the undo step is opened.
    if (s.punktanzahl <= 1)
        return;
    // The list counts from 1, so after three clicks the cursor point goes to index 4. Capping
    // before adding 1 keeps the highest index at 32,767.
    s.punktanzahl = std::min(s.punktanzahl, punktlistenmaximum) + 1;
    s.punktex[s.punktanzahl] = global.punkt2x;
    s.punktey[s.punktanzahl] = global.punkt2y;
    undoschrittanlegen();
    const Zeichenfarben f = aktuellefarben();
    const int32_t position = splineerzeugen(f.farbe, f.zweifarbig);
    if (position == 0)
        return;
    // splineerzeugen takes only the first colour. Second colour and spline type are added
    // afterwards and must be set before eintragfertig draws the object.
    if (f.zweifarbig == 1)
        zweitfarbesetzen(position, f.zweitfarbe);
    splineartsetzen(position, global.splineart);
    eintragfertig(position);
}

// Finish of the polyline 8: lines (grouped or single) or one open polygon
// through the clicked points; the cursor point is not added.
void polylinieabschliessen()
{
    TObjektspeicher &s = speicher;
    const int32_t n = std::min(s.punktanzahl, punktlistenmaximum);
    if (n <= 1)
        return;
    undoschrittanlegen();
    const Zeichenfarben f = aktuellefarben();
    // The option has three outcomes: 1 makes one polygon, 0 makes lines that are grouped at the
    // end, and other values leave single lines.
    if (werkzeugoptionen.erzeugenals == 1) {
        // polygonerzeugen receives no points as arguments; it works from the list in speicher, so
        // the capped count has to be stored there.
        s.punktanzahl = n;
        const int32_t position = polygonerzeugen(f.farbe, f.zweifarbig);
        if (position == 0)
            return;
        if (f.zweifarbig == 1)
            zweitfarbesetzen(position, f.zweitfarbe);
        pfeilesetzen(position, global.linienanfang, global.linienende);
        eintragfertig(position);
        return;
    }
    // The point buffer is the renderer's scratch too: copy the points first.
    std::vector<Punkt> punkte;
    punkte.reserve(n);
    for (int32_t i = 1; i <= n; ++i)
        punkte.push_back({s.punktex[i], s.punktey[i]});
    const bool gruppe = werkzeugoptionen.erzeugenals == 0;
    for (int32_t i = 0; i + 1 < n; ++i) {
        // Only the outer ends of the polyline carry marks. With n = 4 the lines are i = 0, 1, 2:
        // the first gets the start mark, and i = 2 gets the end mark because 2 + 2 == 4.
        const int32_t position = linieanlegen(f, punkte[i], punkte[i + 1], i == 0 ? global.linienanfang : 0,
                                              i + 2 == n ? global.linienende : 0);
        // The selection is how the new lines are handed to liniengruppebilden, which groups what
        // is selected and then clears the selection.
        if (gruppe && position != 0)
            auswahlsetzen(position, 1);
    }
    if (gruppe)
        liniengruppebilden();
}

// Finish of tool 39: the waiting macro learns that no point comes.
void makroabbrechen()
{
    global.ersterpunkt = 1;
    // The value 2 tells the macro that the input was ended, where makropunkt reports a placed
    // point with 1. It has to be set before fortsetzen.
    makrowarten.makromaustaste = 2;
    if (makrowarten.makroliniesuchen == 1)
        global.gewaehltesobjekt = 0;
    meldewege().makro->fortsetzen();
    global.zweiterpunkt = 0;
}

} // namespace

// --- The creation sequence -------------------------------------------------

bool eintragfertig(int32_t position)
{
    if (position == 0)
        return false;
    eintragzeigen(position, false, 0);
    return true;
}

void eintragzeigen(int32_t position, bool hinten, int32_t ende)
{
    TObjektspeicher &s = speicher;
    erstellschrittsetzen(position, s.undoschritt);
    tauschschrittsetzen(position, 0);
    if (hinten) {
        // With ende = 12 the end becomes 13, which takes in the old entries and the new one.
        // Drawing only the new object would put it on top of the picture although it lies behind
        // the others, hence the full redraw.
        s.objektanzahl = ende + 1;
        global.teilbild = 0;
        meldewege().zeichnung->figurzeichnen();
    } else {
        // The surface hides the snap cross while it draws the object.
        meldewege().zeichnung->objektzeichnen(position);
    }
}

int32_t linieanlegen(const Zeichenfarben &f, const Punkt &a, const Punkt &b, uint8_t anfang, uint8_t ende)
{
    const int32_t position = linieerzeugen(f.farbe, f.zweitfarbe, a.x, a.y, b.x, b.y, f.zweifarbig);
    if (position == 0)
        return 0;
    // The marks must be set before eintragfertig, because that call draws the line at once.
    pfeilesetzen(position, anfang, ende);
    eintragfertig(position);
    return position;
}

// The initialisers save pen and style before the body overwrites them. With hilfslinienstil 1 the
// style becomes 51 for segments and 61 for infinite lines.
Hilfslinienattribute::Hilfslinienattribute(bool unendlich)
    : stift_(global.stift), linienstil_(global.linienstil)
{
    global.stift = 0;
    global.linienstil = int16_t(global.hilfslinienstil + (unendlich ? 60 : 50));
}

// Values written to global.stift or global.linienstil by others while the object lives are lost
// here.
Hilfslinienattribute::~Hilfslinienattribute()
{
    global.stift = stift_;
    global.linienstil = linienstil_;
}

Zeichenfarben aktuellefarben() { return {global.farbe, global.zweitfarbe, global.zweifarbig}; }

Zeichenfarben hilfslinienfarben() { return {zeichenhilfeneinstellungen.hilfslinienfarbe, 0, 0}; }

// Opens no undo step itself: the caller calls undoschrittanlegen first, so that all lines of the
// figure share one step. The polygon branch also overwrites the point list in speicher.
void geschlossenefigurerzeugen(const std::vector<Punkt> &ecken)
{
    // Without two corners there is no edge, and for an empty vector the subtraction below would
    // wrap around to a huge count.
    if (ecken.size() < 2)
        return;
    const size_t n = ecken.size() - 1;
    if (werkzeugoptionen.erzeugenals == 1) {
        TObjektspeicher &s = speicher;
        s.punktanzahl = 0;
        for (size_t i = 0; i < n; ++i) {
            ++s.punktanzahl;
            s.punktex[s.punktanzahl] = ecken[i].x;
            s.punktey[s.punktanzahl] = ecken[i].y;
        }
        ++s.punktanzahl;
        // The polygon is closed with a copy of its first point, not with the last corner passed
        // in, so rounding in a recomputed closing corner leaves no gap. A rectangle arrives as
        // five corners, n is 4, and the copy goes to index 5.
        s.punktex[s.punktanzahl] = s.punktex[1];
        s.punktey[s.punktanzahl] = s.punktey[1];
        const Zeichenfarben f = aktuellefarben();
        const int32_t position = polygonerzeugen(f.farbe, f.zweifarbig);
        // No early return for position 0 is needed here, since eintragfertig ignores it.
        if (position != 0 && f.zweifarbig == 1)
            zweitfarbesetzen(position, f.zweitfarbe);
        eintragfertig(position);
        return;
    }
    const bool gruppe = werkzeugoptionen.erzeugenals == 0;
    for (size_t i = 1; i <= n; ++i) {
        const int32_t position = linieanlegen(aktuellefarben(), ecken[i - 1], ecken[i], 0, 0);
        if (gruppe && position != 0)
            auswahlsetzen(position, 1);
    }
    if (gruppe)
        liniengruppebilden();
}

void liniengruppebilden()
{
    // The empty name makes the group nameless. The callers have selected the new lines beforehand;
    // auswahlauswerten has to take in that selection before auswahlgruppieren works on it.
    global.neuergruppenname.clear();
    auswahlauswerten();
    // Set only around the grouping call, so that later groupings do not inherit it.
    global.gruppeohneauswahl = 1;
    auswahlgruppieren();
    global.gruppeohneauswahl = 0;
    auswahlaufheben();
}

bool eingabegueltig(std::initializer_list<Punkt> punkte, void (*vorschauloeschen)())
{
    if (Werkzeugablauf::koordinatengueltig(punkte))
        return true;
    vorschauloeschen();
    Werkzeugablauf::ersterschritt();
    meldewege().werkzeugstart->pfeilaktiv();
    return false;
}

double aktivermassstab()
{
    const uint8_t p = global.aktiverplanteil;
    // Layers count from 1, and the range test protects the array access. A stored scale of 0 means
    // the layer has none of its own, which also keeps this 0 from reaching divisions such as the
    // one in festkreiserzeugen.
    if (p >= 1 && p <= planteilmaximum && global.planteilmassstab[p] != 0.0)
        return global.planteilmassstab[p];
    return global.massstab;
}

// --- Entries -----------------------------------------------------------------

void Zeichenfamilie::punktsetzen(int schritt, int32_t x, int32_t y)
{
    switch (schritt) {
    case 1: punkt1setzen(); break;
    // Only the second click needs the raw cursor: tool 7 compares its distances from P1 to choose
    // between horizontal and vertical.
    case 2: punkt2setzen(x, y); break;
    case 3: punkt3setzen(); break;
    case 4: punkt4setzen(); break;
    default: break;
    }
}

void Zeichenfamilie::punkt1setzen()
{
    const Punkt p1 = punkt1();
    if (!klickgueltig({p1}))
        return;
    global.aktmassstab = aktivermassstab();
    if (ersterklick(p1, true)) {
        const uint16_t f = global.funktion;
        // P1 becomes entry 1 of the list; listenpunkt raises the count before it writes, so the
        // next click lands at index 2.
        if (f == 8 || f == 25) {
            speicher.punktanzahl = 1;
            speicher.punktex[1] = p1.x;
            speicher.punktey[1] = p1.y;
        }
        // Cleared for figures that are complete after this click. Tools 800, 801 and 815 without
        // infinite guide lines match no branch and go on to wait for P2.
        bool cursoran = true;
        if (f == 39) {
            makropunkt();
        } else if ((f == 800 || f == 801 || f == 815) && global.hilfsgeraden == 1) {
            hilfsgeradenerzeugen();
            ersterschritt();
            cursoran = false;
        } else if (f == 55) {
            festkreiserzeugen();
            ersterschritt();
            cursoran = false;
        } else if (f == 54 || f == 817) {
            markererzeugen();
            cursoran = false;
        }
        if (cursoran)
            meldewege().zeichnung->cursorclip(true);
    }
    // Also reached when ersterklick returns false. The local copy p1 is used, so changes to the
    // global point made by the branches above do not matter.
    global.winkelfangpunktx = p1.x;
    global.winkelfangpunkty = p1.y;
}

bool Zeichenfamilie::klickuebergeben(int schritt, const Punkt &punkt)
{
    // Tool 135 never hands its second click over: the keyboard flag of the step is cleared and
    // false lets the click be handled as usual.
    if (schritt == 2 && global.funktion == 135) {
        tastaturschritt(2) = 0;
        return false;
    }
    if (!Werkzeugablauf::klickuebergeben(schritt, punkt))
        return false;
    // Sets the same reference for angle snapping, P1, that punkt2setzen sets at its end.
    if (schritt == 2) {
        global.winkelfangpunktx = global.punkt1x;
        global.winkelfangpunkty = global.punkt1y;
    }
    return true;
}

void Zeichenfamilie::konstruktionabschliessen()
{
    // Clicks on tools 8 and 25 only collect points, so their object is first created here. Tools
    // without a case ignore the finish.
    switch (global.funktion) {
    case 25: splineabschliessen(); break;
    case 8: polylinieabschliessen(); break;
    case 39: makroabbrechen(); break;
    default: break;
    }
}

Zeichenfamilie &zeichenfamilie()
{
    // Created at the first call and kept until the program ends, so the address registered below
    // stays valid.
    static Zeichenfamilie familie;
    return familie;
}

void zeichenfunktionenanmelden()
{
    familieanmelden(Werkzeugfamilie::zeichen, &zeichenfamilie());
}
