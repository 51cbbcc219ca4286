// The construction tools: picking the reference line or circle, the tracking
// of every step with its XOR rubber band, the clicks that create the results,
// the finish and clear routines and the registration in the tool-family
// table.
//
// The rubber band on the screen is kept as the figure that was drawn (cross,
// segments, arcs), so that erasing draws exactly the same again whatever the
// construction state has become since; global.gummibandx/y is (-1, -1)
// exactly when no band is shown.
#include "tools/konstrfunktionen.h"

#include <algorithm>
#include <cmath>
#include <optional>
#include <utility>
#include <vector>

#include "geometrie/schnitt.h"
#include "geometrie/winkel.h"
#include "geometrie/zuschneiden.h"
#include "input/fangen.h"
#include "input/gummiband.h"
#include "input/werkzeugablauf.h"
#include "input/werkzeugfamilien.h"
#include "input/werkzeugoptionen.h"
#include "input/werkzeugtabelle.h"
#include "kernel/auswahl/hilfslinieclip.h"
#include "kernel/auswahl/objektsuche.h"
#include "kernel/konstruktion/geometrie.h"
#include "kernel/konstruktion/tangenten.h"
#include "kernel/speicher/geometriezugriff.h"
#include "kernel/speicher/global.h"
#include "kernel/speicher/meldewege.h"
#include "kernel/speicher/objekterzeugung.h"
#include "kernel/speicher/objektspeicher.h"
#include "kernel/speicher/undo.h"
#include "kernel/speicher/zeichenhilfen.h"
#include "platform/runden.h"
#include "platform/zustandsanmeldung.h"
#include "tools/figurenteile.h"
#include "tools/routinenablauf.h"
#include "tools/zeichenfiguren.h"

TKonstruktionszustand konstr;
static const Zustandsanmeldung konstranmeldung(konstr);

namespace {

// Window pixels and drawing units.
Punkt zeichnung(Punkt p)
{
    return {p.x * global.zoomfaktor + speicher.ursprungx, p.y * global.zoomfaktor + speicher.ursprungy};
}
Punkt pixel(Punkt d)
{
    return {(d.x - speicher.ursprungx) / global.zoomfaktor, (d.y - speicher.ursprungy) / global.zoomfaktor};
}

Punkt lotfuss(Punkt a, Punkt b, Punkt q)
{
    Punkt f;
    lotfusspunktberechnen(a, b, q, f);
    return f;
}

Punkt ref1() { return {konstr.referenzx1, konstr.referenzy1}; }
Punkt ref2() { return {konstr.referenzx2, konstr.referenzy2}; }
Punkt fuss() { return {konstr.fusspunktx, konstr.fusspunkty}; }
Punkt ziel() { return {konstr.zielpunktx, konstr.zielpunkty}; }
Punkt mittelpunkt() { return {konstr.kreismittex, konstr.kreismittey}; }

// θ, or θ + 180 when the direction from p0 to r differs from θ by more than
// 90 and less than 270 degrees.
float seitenwinkel(float theta, Punkt p0, Punkt r)
{
    const double d = std::fabs(double(richtungswinkel(p0, r)) - theta);
    return d > 90.0 && d < 270.0 ? theta + 180.0f : theta;
}

// The point at the cursor's distance from p0 along θ or θ + 180, on the
// cursor's side (window pixels).
Punkt richtungspunkt(Punkt p0, float theta, Punkt r)
{
    return punktinrichtung(p0, abstand(p0, r), seitenwinkel(theta, p0, r));
}

// ---------------------------------------------------------------- bands

struct Bandbogen
{
    Punkt mitte;
    double rx, ry;
    float start, ende, dreh;
};

// The figure a band drew, in window pixels.
struct Bandbild
{
    Punkt kreuz;
    std::vector<std::pair<Punkt, Punkt>> strecken;
    std::vector<Bandbogen> boegen;
};

Bandbild gezeigt;
const Zustandsanmeldung gezeigtanmeldung(gezeigt);

// Draws the figure in XOR: the crosshair first, which leaves its pen, then
// the segments and arcs. False without a surface.
bool bandmalen(const Bandbild &bild)
{
    Band band;
    if (!band)
        return false;
    band.fadenkreuz(bild.kreuz);
    for (const auto &[a, b] : bild.strecken)
        band.strecke(a, b);
    for (const Bandbogen &b : bild.boegen)
        band.bogen(b.mitte, b.rx, b.ry, b.start, b.ende, b.dreh);
    meldewege().zeichnung->flaecheanzeigen();
    return true;
}

// Erases the band on the screen, if any.
void bandloeschen()
{
    if (Werkzeugablauf::bandgezeigt())
        bandmalen(gezeigt);
    global.gummibandx = -1.0;
    global.gummibandy = -1.0;
}

// Shows a new band (the old one must be gone) and remembers it.
void bandzeigen(Bandbild bild)
{
    if (!bandmalen(bild))
        return;
    gezeigt = std::move(bild);
    punktablegen(global.gummibandx, global.gummibandy, gezeigt.kreuz);
}

// The cursor mode of the later steps follows the pointer; the band is drawn
// wherever it is.
void cursorfolgen()
{
    Zeichnungsanzeige &anzeige = *meldewege().zeichnung;
    anzeige.cursorclip(true);
    if (!anzeige.zeigerimcursorbereich())
        anzeige.cursorclip(false);
}

// In place of the band shown: the line from anfang to e with the crosshair
// at e, the cursor following the pointer.
void streckenbandzeigen(Punkt anfang, Punkt e)
{
    bandloeschen();
    cursorfolgen();
    Bandbild bild;
    bild.kreuz = e;
    bild.strecken.push_back({anfang, e});
    bandzeigen(std::move(bild));
}

// The picked references blink (an) until the construction ends (!an).
void blinken(bool an)
{
    if (an) {
        global.blinkenbeenden = 0;
        meldewege().zeichnung->hervorhebungstarten();
    } else {
        meldewege().zeichnung->hervorhebungbeenden();
    }
}

// ---------------------------------------------------------------- creation

enum class Ergebnisart { konstruktion, hilfsgerade, hilfsstrecke };

// Construction tools (below 800) draw with the current attributes.
Ergebnisart ergebnisart(Ergebnisart fuerhilfslinien)
{
    return global.funktion < 800 ? Ergebnisart::konstruktion : fuerhilfslinien;
}

// A line between two window-pixel points, stamped and drawn. The caller has
// opened the undo step.
int32_t linieanlegen(Ergebnisart art, Punkt a, Punkt b)
{
    std::optional<Hilfslinienattribute> hilfe;
    if (art != Ergebnisart::konstruktion)
        hilfe.emplace(art == Ergebnisart::hilfsgerade);
    const Zeichenfarben f = art == Ergebnisart::konstruktion ? Zeichenfarben{global.farbe, 0, 0} : hilfslinienfarben();
    const int32_t position = linieerzeugen(f.farbe, f.zweitfarbe, a.x, a.y, b.x, b.y, f.zweifarbig);
    eintragfertig(position);
    return position;
}

// An arc around the picked centre with the picked angles, radii in drawing
// units, in its own undo step.
void konzentrischenbogenanlegen(Ergebnisart art, double rx, double ry)
{
    // A flat figure is no arc: no undo step is opened for it, so that the
    // next undo still takes back the last figure.
    if (!(rx > 0.0 && ry > 0.0))
        return;
    undoschrittanlegen();
    std::optional<Hilfslinienattribute> hilfe;
    if (art != Ergebnisart::konstruktion)
        hilfe.emplace(false);
    const Zeichenfarben f = art == Ergebnisart::konstruktion ? Zeichenfarben{global.farbe, 0, 0} : hilfslinienfarben();
    const Punkt m = pixel(mittelpunkt());
    const double z = global.zoomfaktor;
    eintragfertig(bogenerzeugen(f.farbe, f.zweitfarbe, m.x, m.y, rx / z, ry / z, konstr.konstrwinkel1,
                                konstr.konstrwinkel2, konstr.konstrwinkel3, f.zweifarbig));
}

// ---------------------------------------------------------------- picking

// The line under the pixel (x, y) into the reference (polygon segments
// counted; an infinite construction line by its visible part). False when
// there is none.
bool referenzlinielesen(int32_t x, int32_t y, int32_t &position)
{
    position = 0;
    liniesuchen(x, y, 1, position);
    if (position == 0)
        return false;
    double x1 = 0, y1 = 0, x2 = 0, y2 = 0;
    linienpunktelesen(position, x1, y1, x2, y2);
    hilfslinieclip(position, x1, y1, x2, y2);
    konstr.referenzx1 = x1;
    konstr.referenzy1 = y1;
    konstr.referenzx2 = x2;
    konstr.referenzy2 = y2;
    konstr.konstrwinkel1 = richtungswinkel(ref1(), ref2());
    return true;
}

// The snap cross onto a point in drawing units.
void fangkreuzsetzen(Punkt d)
{
    Zeichnungsanzeige &z = *meldewege().zeichnung;
    z.fangkreuzzeichnen();
    global.cursorx = d.x / global.zoomfaktor;
    global.cursory = d.y / global.zoomfaktor;
    z.fangkreuzzeichnen();
}

// The one-click guide line of 803 and 804 for the cursor at punkt1: the line
// through the foot on the line under the cursor, perpendicular (803) or at
// the guide angle (804), clipped to the canvas into fangpunktx/y and
// punkt3x/y. False when no line is under the cursor.
bool einklickhilfslinieberechnen(int32_t x, int32_t y)
{
    punktablegen(konstr.bezugspunktx, konstr.bezugspunkty, zeichnung({global.punkt1x, global.punkt1y}));
    konstr.hilfsliniegefunden = false;
    if (!referenzlinielesen(x, y, global.gewaehltesobjekt))
        return false;
    const Punkt f = lotfuss(ref1(), ref2(), {konstr.bezugspunktx, konstr.bezugspunkty});
    punktablegen(konstr.fusspunktx, konstr.fusspunkty, f);
    const double w = global.funktion == 803 ? konstr.konstrwinkel1 + 90.0
                                            : konstr.konstrwinkel1 + zeichenhilfeneinstellungen.hilfslinienwinkel;
    Punkt a = pixel(f);
    Punkt b = punktinrichtung(a, 100.0, w);
    const Band flaeche;
    if (flaeche)
        geradezuschneiden(a, b, {0, 0, double(flaeche.breite()), double(flaeche.hoehe())});
    punktablegen(global.fangpunktx, global.fangpunkty, a);
    punktablegen(global.punkt3x, global.punkt3y, b);
    konstr.hilfsliniegefunden = true;
    return true;
}

bool istlinienwahl(uint16_t f)
{
    return werkzeugin(f, {200, 803, 804, 209, 201, 204, 805, 208, 807});
}
bool istlotwahl(uint16_t f) { return werkzeugin(f, {200, 803, 804, 209}); }

// What bad input leaves behind: the band and the blinking of the picks.
void abbruchloeschen()
{
    bandloeschen();
    blinken(false);
}

// The start of clicks 2 to 4 at the point p: false while a cancel runs, for
// a bad point (its traces erased) and for a click that only hands the point
// to the coordinate-entry panel; else the band goes, step 1 comes back and
// the pen for the results is set.
bool folgeklickbeginnen(int schritt, Punkt p)
{
    if (global.abbruchlaeuft != 0)
        return false;
    if (!eingabegueltig({p}, abbruchloeschen))
        return false;
    if (Werkzeugablauf::uebernahmeklick(schritt, p))
        return false;
    bandloeschen();
    Werkzeugablauf::ersterschritt();
    Werkzeugablauf::kopierstiftsetzen();
    return true;
}

// ---------------------------------------------------------------- step 2

bool istkonzentrisch(uint16_t f) { return werkzeugin(f, {206, 811, 213, 812}); }

// The division points of the middle lines from A = bezugspunkt to B (pixels).
std::vector<Punkt> teilpunkte(Punkt a, Punkt b)
{
    const bool hilfe = global.funktion == 806 || global.funktion == 808;
    const int anzahl = hilfe ? werkzeugoptionen.hilfslinienanzahl : werkzeugoptionen.konstruktionslinienanzahl;
    konstr.linienanzahl = std::max(1, anzahl);
    if (konstr.linienanzahl > 1) {
        konstr.teilungsprozent = 100.0 / (konstr.linienanzahl + 1);
        zeichenhilfeneinstellungen.hilfslinienteiler = float(konstr.teilungsprozent);
    } else {
        konstr.teilungsprozent =
            hilfe ? zeichenhilfeneinstellungen.hilfslinienteiler : zeichenhilfeneinstellungen.konstruktionsteiler;
    }
    std::vector<Punkt> d;
    for (int i = 1; i <= konstr.linienanzahl; ++i)
        d.push_back(a + (konstr.teilungsprozent / 100.0 * i) * (b - a));
    if (d.size() >= 2)
        punktablegen(konstr.linienversatzx, konstr.linienversatzy, d[1] - d[0]);
    else
        konstr.linienversatzx = konstr.linienversatzy = 0.0;
    return d;
}

// Moves the cursor C (pixels punkt2, drawing units zielpunkt) by G - anchor.
void verschieben(Punkt g)
{
    const Punkt d = g - fuss();
    konstr.zielpunktx -= d.x;
    konstr.zielpunkty -= d.y;
    punktablegen(global.punkt2x, global.punkt2y, pixel(ziel()));
}

// Computes the step-2 state from punkt2 (the settled cursor) and returns the
// band figure for it.
Bandbild schritt2berechnen()
{
    Bandbild bild;
    punktablegen(konstr.zielpunktx, konstr.zielpunkty, zeichnung({global.punkt2x, global.punkt2y}));
    const uint16_t f = global.funktion;
    const Punkt c = ziel();
    if (werkzeugin(f, {200, 803, 211, 808})) {
        verschieben(lotfuss(ref1(), ref2(), c));
        bild.strecken.push_back({pixel(ziel()), pixel(fuss())});
        if (f == 211 || f == 808) {
            const Punkt v{konstr.linienversatzx, konstr.linienversatzy};
            for (int i = 1; i < konstr.linienanzahl; ++i)
                bild.strecken.push_back({pixel(ziel()) + double(i) * v, pixel(fuss()) + double(i) * v});
        }
    } else if (f == 209 || f == 804) {
        const double winkel =
            f == 209 ? zeichenhilfeneinstellungen.konstruktionswinkel : zeichenhilfeneinstellungen.hilfslinienwinkel;
        konstr.konstrwinkel1 = richtungswinkel(ref1(), ref2());
        const Punkt c2 = punktinrichtung(c, 100.0, konstr.konstrwinkel1 + winkel);
        Punkt g;
        konstr.winkelschnittgefunden =
            schnittpunktberechnen(ref1(), ref2(), c, c2, g);
        if (konstr.winkelschnittgefunden) {
            verschieben(g);
            bild.strecken.push_back({pixel(ziel()), pixel(fuss())});
        }
    } else if (werkzeugin(f, {201, 805, 208, 807})) {
        const Punkt fp = lotfuss(ref1(), ref2(), c);
        punktablegen(konstr.versatzx1, konstr.versatzy1, ref1() - fp);
        punktablegen(konstr.versatzx2, konstr.versatzy2, ref2() - fp);
        bild.strecken.push_back({pixel(c + Punkt{konstr.versatzx1, konstr.versatzy1}),
                                 pixel(c + Punkt{konstr.versatzx2, konstr.versatzy2})});
    } else if (f == 204) {
        const Punkt v = ref2() - ref1();
        punktablegen(konstr.versatzx1, konstr.versatzy1, v);
        const Punkt p = pixel(c);
        const Punkt pv = pixel(c + v);
        bild.strecken = {{pixel(ref1()), p}, {p, pv}, {pv, pixel(ref2())}};
    } else if (f == 210 || f == 806) {
        const Punkt a{konstr.bezugspunktx, konstr.bezugspunkty};
        const Punkt b{global.punkt2x, global.punkt2y};
        konstr.konstrwinkel1 = richtungswinkel(a, b);
        bild.strecken.push_back({a, b});
        const Band flaeche;
        for (const Punkt &d : teilpunkte(a, b)) {
            punktablegen(global.fangpunktx, global.fangpunkty, d); // last division point
            Punkt p = d;
            Punkt q = punktinrichtung(d, 100.0, konstr.konstrwinkel1 + 90.0);
            if (flaeche)
                geradezuschneiden(p, q, {0, 0, double(flaeche.breite()), double(flaeche.hoehe())});
            bild.strecken.push_back({p, q});
        }
    } else if (f == 202) {
        Punkt t;
        konstr.tangentenpunktgefunden =
            tangentenpunktberechnen(konstr.kreismittex, konstr.kreismittey, konstr.kreisradiusx, c.x, c.y, t.x, t.y);
        if (konstr.tangentenpunktgefunden) {
            punktablegen(konstr.tangentenpunktx, konstr.tangentenpunkty, t);
            bild.strecken.push_back({pixel(c), pixel(t)});
        }
    } else if (istkonzentrisch(f)) {
        konstr.bogenradius = abstand(mittelpunkt(), c);
        konstr.radiusdifferenz = konstr.zielradiusx - konstr.bogenradius;
        if (konstr.zielradiusy - konstr.radiusdifferenz < 0) {
            konstr.radiusdifferenz = konstr.zielradiusy;
            konstr.bogenradius = konstr.zielradiusx - konstr.zielradiusy;
        }
        konstr.bandradiusy = konstr.zielradiusy - konstr.radiusdifferenz;
        const double z = global.zoomfaktor;
        bild.boegen.push_back({pixel(mittelpunkt()), konstr.bogenradius / z, konstr.bandradiusy / z,
                               konstr.konstrwinkel1, konstr.konstrwinkel2, konstr.konstrwinkel3});
    }
    bild.kreuz = {global.punkt2x, global.punkt2y};
    return bild;
}

// The scale of the active layer.
double ebenenmassstab()
{
    const double s = aktivermassstab();
    return s != 0.0 ? s : 1.0;
}

// The box asking for a fixed distance in the current unit at the layer's
// scale s, up to 10000 units either way.
Werteabfrage abstandsabfrage(const QString &titel, const QString &beschriftung, double s)
{
    Werteabfrage a;
    a.titel = titel;
    a.beschriftung = beschriftung;
    a.einheit = global.einheitenname;
    a.maximum = 10000.0 * global.einheitenfaktor * s;
    a.minimum = -a.maximum;
    return a;
}

// The fixed distance of 208 and 807 as typed (in the current unit at the
// layer's scale); 0 when the box was cancelled.
double parallelabstand()
{
    const double s = ebenenmassstab();
    const double feld = global.funktion == 807 ? zeichenhilfeneinstellungen.hilfslinienabstand
                                               : zeichenhilfeneinstellungen.konstruktionsabstand;
    double wert = feld;
    if (feld == 0.0 || global.strgtaste == 1) {
        Werteabfrage a = abstandsabfrage(QStringLiteral("Abstand paralleler Linien"),
                                         QStringLiteral("Abstand zur Referenzlinie"), s);
        if (konstr.hilfslinienabstand != 0.0) {
            a.vorschlag = konstr.hilfslinienabstand * global.einheitenfaktor;
        } else {
            const Punkt c = ziel();
            const double d = abstand(c, lotfuss(ref1(), ref2(), c));
            a.vorschlag = std::round(d * s * global.einheitenfaktor * 1000.0) / 1000.0;
        }
        wert = 0.0;
        if (meldewege().fragen->werteabfragen(a, wert))
            wert = std::round(wert * 10000.0) / 10000.0;
        else
            wert = 0.0;
        konstr.hilfslinienabstand = wert / global.einheitenfaktor;
        global.strgtaste = 0;
    } else if (global.funktion == 807) {
        konstr.hilfslinienabstand = wert / global.einheitenfaktor / s;
    }
    return wert;
}

// The fixed distance of 213 and 812 in drawing units; nothing when the box
// was cancelled.
std::optional<double> konzentrikabstand()
{
    const double s = ebenenmassstab();
    const bool hilfe = global.funktion == 812;
    const double feld =
        hilfe ? zeichenhilfeneinstellungen.hilfslinienabstand : zeichenhilfeneinstellungen.konstruktionsabstand;
    double &gemerkt = hilfe ? konstr.konzentrikabstand : konstr.hilfslinienabstand;
    double wert = feld;
    if (feld == 0.0 || global.strgtaste == 1) {
        Werteabfrage a = abstandsabfrage(QStringLiteral("Abstand konzentrischer Bögen"),
                                         QStringLiteral("Abstand zum Referenzbogen"), s);
        a.vorschlag = gemerkt * global.einheitenfaktor * s;
        global.strgtaste = 0;
        // "Abbrechen" creates nothing.
        if (!meldewege().fragen->werteabfragen(a, wert))
            return std::nullopt;
    }
    gemerkt = wert / global.einheitenfaktor / s;
    if (!std::isfinite(gemerkt))
        return std::nullopt;
    return gemerkt;
}

} // namespace

// ---------------------------------------------------------------- step 1

void konstrschritt1bewegen(int32_t x, int32_t y)
{
    if (global.mausstopp == 1)
        return;
    zeigerfangen(x, y, global.punkt1x, global.punkt1y);
    bandloeschen();
    Zeichnungsanzeige &anzeige = *meldewege().zeichnung;
    anzeige.cursorclip(true);
    if (!anzeige.zeigerimcursorbereich()) {
        anzeige.cursorclip(false);
        meldewege().fortschritt->statusanzeigesetzen();
        return;
    }
    Bandbild bild;
    bild.kreuz = {global.punkt1x, global.punkt1y};
    const uint16_t f = global.funktion;
    if ((f == 803 || f == 804) && global.hilfsgeraden == 1 &&
        einklickhilfslinieberechnen(pixelrunden(global.punkt1x), pixelrunden(global.punkt1y))) {
        bild.strecken.push_back({{global.fangpunktx, global.fangpunkty}, {global.punkt3x, global.punkt3y}});
    }
    bandzeigen(std::move(bild));
    // The status-line readout follows the pointer.
    meldewege().fortschritt->statusanzeigesetzen();
}

void konstrpunkt1setzen(int32_t x, int32_t y)
{
    if (global.abbruchlaeuft != 0)
        return;
    const Punkt p1{global.punkt1x, global.punkt1y};
    if (!eingabegueltig({p1}, abbruchloeschen))
        return;
    // A pick still blinking from a construction dropped by Esc is drawn
    // normally again before it is forgotten.
    blinken(false);
    global.gewaehltesobjekt = 0;
    global.zweitesobjekt = 0;
    const uint16_t f = global.funktion;
    const bool getippt = global.tastaturpunkt == 1;
    Zeichnungsanzeige &z = *meldewege().zeichnung;
    z.cursorclip(false);
    if (Werkzeugablauf::uebernahmeklick(1, p1)) {
        // The click only hands its point to the panel; the perpendicular
        // tools take the picked line's foot as that point.
        if (istlotwahl(f)) {
            if (referenzlinielesen(x, y, global.gewaehltesobjekt)) {
                punktablegen(konstr.fusspunktx, konstr.fusspunkty, lotfuss(ref1(), ref2(), zeichnung(p1)));
                fangkreuzsetzen(fuss());
            } else {
                global.tastaturschritt1 = 0;
            }
        }
        return;
    }
    bandloeschen();
    // A middle line dropped in its second phase (Esc) starts anew.
    if (f == 211 || f == 808)
        global.funktion = f == 211 ? 210 : 806;
    punktablegen(konstr.bezugspunktx, konstr.bezugspunkty, p1);
    Werkzeugablauf::naechsterschritt(2);
    // Picks at the click, or at the typed point.
    const int32_t px = getippt ? pixelrunden(p1.x) : x;
    const int32_t py = getippt ? pixelrunden(p1.y) : y;
    const Punkt d = zeichnung(p1);
    if ((f == 803 || f == 804) && global.hilfsgeraden == 1) {
        // One click places the guide line the tracking shows.
        if (!getippt && einklickhilfslinieberechnen(px, py)) {
            undoschrittanlegen();
            linieanlegen(Ergebnisart::hilfsgerade, {global.fangpunktx, global.fangpunkty},
                         {global.punkt3x, global.punkt3y});
        }
        Werkzeugablauf::ersterschritt();
    } else if (istlinienwahl(f)) {
        punktablegen(konstr.bezugspunktx, konstr.bezugspunkty, d);
        if ((getippt && istlotwahl(f)) || !referenzlinielesen(px, py, global.gewaehltesobjekt)) {
            Werkzeugablauf::ersterschritt();
        } else if (istlotwahl(f)) {
            punktablegen(konstr.fusspunktx, konstr.fusspunkty, lotfuss(ref1(), ref2(), d));
            fangkreuzsetzen(fuss());
        }
    } else if (f == 212 || f == 809) {
        liniesuchen(px, py, 1, global.gewaehltesobjekt);
        if (global.gewaehltesobjekt == 0)
            Werkzeugablauf::ersterschritt();
        else
            blinken(true);
    } else if (werkzeugin(f, {202, 206, 213, 811, 812, 203, 205})) {
        punktablegen(konstr.bezugspunktx, konstr.bezugspunkty, d);
        global.klickpunkt1x = d.x;
        global.klickpunkt1y = d.y;
        int32_t position = 0;
        bogensuchen(px, py, 1, position);
        bool angenommen = position != 0;
        if (angenommen) {
            float s = 0, e = 0, w = 0;
            bogenlesen(position, konstr.kreismittex, konstr.kreismittey, konstr.kreisradiusx, konstr.kreisradiusy,
                       s, e, w);
            konstr.konstrwinkel1 = s;
            konstr.konstrwinkel2 = e;
            konstr.konstrwinkel3 = w;
            if (f != 203 && f != 205) {
                angenommen = konstr.kreisradiusx != 0.0 && konstr.kreisradiusy != 0.0 &&
                             !(f == 202 && std::fabs(konstr.kreisradiusx - konstr.kreisradiusy) > 0.1);
            }
        }
        if (!angenommen) {
            Werkzeugablauf::ersterschritt();
        } else {
            global.gewaehltesobjekt = position;
            konstr.kreisverhaeltnis = konstr.kreisradiusy / konstr.kreisradiusx;
            konstr.zielradiusx = konstr.kreisradiusx;
            konstr.zielradiusy = konstr.kreisradiusy;
            konstr.tangentenpunktgefunden = false;
            if (f == 203 || f == 205)
                blinken(true);
        }
    }
    // 210, 211, 806, 808: the click is the start of the segment to divide.
    if (global.zweiterpunkt == 1)
        z.cursorclip(true);
    Eingabepanel &panel = *meldewege().eingabepanel;
    if (panel.eingabepanelsichtbar())
        panel.eingabepanelbeschriften();
}

// ---------------------------------------------------------------- step 2

void konstrschritt2bewegen(int32_t x, int32_t y)
{
    if (global.mausstopp == 1)
        return;
    zeigerfangen(x, y, global.punkt2x, global.punkt2y);
    Bandbild bild = schritt2berechnen();
    bandloeschen();
    cursorfolgen();
    bandzeigen(std::move(bild));
    // The readout shows the values the band has just computed.
    meldewege().fortschritt->statusanzeigesetzen();
}

void konstrpunkt2setzen(int32_t x, int32_t y)
{
    const Punkt p2{global.punkt2x, global.punkt2y};
    if (!folgeklickbeginnen(2, p2))
        return;
    const uint16_t f = global.funktion;
    const Bandbild bild = schritt2berechnen();
    const Punkt c = ziel();
    if (werkzeugin(f, {200, 803}) || ((f == 209 || f == 804) && konstr.winkelschnittgefunden)) {
        undoschrittanlegen();
        linieanlegen(ergebnisart(Ergebnisart::hilfsstrecke), pixel(c), pixel(fuss()));
    } else if (f == 201 || (f == 805 && global.hilfsgeraden == 1)) {
        undoschrittanlegen();
        linieanlegen(ergebnisart(Ergebnisart::hilfsgerade), bild.strecken[0].first, bild.strecken[0].second);
    } else if (f == 805) {
        konstr.konstrwinkel3 = richtungswinkel(ref1(), ref2());
        Werkzeugablauf::naechsterschritt(3);
    } else if (f == 208 || f == 807) {
        const double wert = parallelabstand();
        if (wert != 0.0 && std::isfinite(wert)) {
            const double dist = wert / ebenenmassstab() / global.einheitenfaktor;
            const Punkt fp = lotfuss(ref1(), ref2(), c);
            const Punkt q = punktinrichtung(fp, dist, richtungswinkel(fp, c));
            punktablegen(konstr.zielpunktx, konstr.zielpunkty, q);
            if (f == 208 || global.hilfsgeraden == 1) {
                undoschrittanlegen();
                linieanlegen(ergebnisart(Ergebnisart::hilfsgerade),
                             pixel(q + Punkt{konstr.versatzx1, konstr.versatzy1}),
                             pixel(q + Punkt{konstr.versatzx2, konstr.versatzy2}));
            } else {
                konstr.konstrwinkel3 = richtungswinkel(ref1(), ref2());
                Werkzeugablauf::naechsterschritt(3);
            }
        }
    } else if (f == 204) {
        const Punkt v{konstr.versatzx1, konstr.versatzy1};
        undoschrittanlegen();
        linieanlegen(Ergebnisart::konstruktion, pixel(ref1()), pixel(c));
        linieanlegen(Ergebnisart::konstruktion, pixel(c), pixel(c + v));
        linieanlegen(Ergebnisart::konstruktion, pixel(c + v), pixel(ref2()));
    } else if (f == 806 && global.hilfsgeraden == 1) {
        undoschrittanlegen();
        // bild.strecken[0] is the segment A-B; the division points follow.
        const std::vector<Punkt> d = teilpunkte({konstr.bezugspunktx, konstr.bezugspunkty}, p2);
        for (const Punkt &t : d)
            linieanlegen(Ergebnisart::hilfsgerade, t, punktinrichtung(t, 100.0, konstr.konstrwinkel1 + 90.0));
    } else if (f == 210 || f == 806) {
        const std::vector<Punkt> d = teilpunkte({konstr.bezugspunktx, konstr.bezugspunkty}, p2);
        global.funktion = f == 210 ? 211 : 808;
        punktablegen(konstr.fusspunktx, konstr.fusspunkty, zeichnung(d.front()));
        punktablegen(konstr.referenzx1, konstr.referenzy1, zeichnung({konstr.bezugspunktx, konstr.bezugspunkty}));
        punktablegen(konstr.referenzx2, konstr.referenzy2, zeichnung(p2));
        Werkzeugablauf::naechsterschritt(2);
    } else if (f == 211 || f == 808) {
        undoschrittanlegen();
        for (const auto &[a, b] : bild.strecken)
            linieanlegen(ergebnisart(Ergebnisart::hilfsstrecke), a, b);
        global.funktion = f == 211 ? 210 : 806;
    } else if (f == 212 || f == 809) {
        const int32_t erste = global.gewaehltesobjekt;
        liniesuchen(x, y, 1, global.zweitesobjekt);
        if (erste != 0)
            meldewege().zeichnung->objektzeichnen(erste);
        Punkt s;
        Punkt a1, b1, a2, b2;
        bool gueltig = global.zweitesobjekt != 0 && global.zweitesobjekt != erste;
        if (gueltig) {
            const Punkt k1{konstr.bezugspunktx, konstr.bezugspunkty};
            const Punkt k2 = zeichnung(p2);
            // The segment of a polygon is the one under each click.
            liniesuchen(pixelrunden(pixel(k1).x), pixelrunden(pixel(k1).y), 1, global.gewaehltesobjekt);
            global.gewaehltesobjekt = erste;
            linienpunktelesen(erste, a1.x, a1.y, b1.x, b1.y);
            liniesuchen(x, y, 1, global.zweitesobjekt);
            linienpunktelesen(global.zweitesobjekt, a2.x, a2.y, b2.x, b2.y);
            // The found flag tells parallel lines; a vertex at the origin or
            // on an axis is a vertex.
            gueltig = schnittpunktberechnen(a1, b1, a2, b2, s);
            if (gueltig) {
                punktablegen(konstr.linienschnittx, konstr.linienschnitty, s);
                const Punkt f1 = lotfuss(a1, b1, k1);
                const Punkt f2 = lotfuss(a2, b2, k2);
                konstr.konstrwinkel1 = richtungswinkel(s, f1);
                konstr.konstrwinkel2 = richtungswinkel(s, f2);
                float w2 = konstr.konstrwinkel2;
                if (konstr.konstrwinkel1 > 180.0f && w2 < 180.0f)
                    w2 += 360.0f;
                konstr.halbierungswinkel = (konstr.konstrwinkel1 + w2) / 2.0f;
            }
        }
        if (!gueltig) {
            blinken(false);
        } else if (f == 809 && global.hilfsgeraden == 1) {
            undoschrittanlegen();
            const Punkt sp = pixel(s);
            linieanlegen(Ergebnisart::hilfsgerade, sp, punktinrichtung(sp, 1000.0, konstr.halbierungswinkel));
            blinken(false);
        } else {
            Werkzeugablauf::naechsterschritt(3);
        }
    } else if (f == 202) {
        // Only a tangent point of this cursor makes a tangent: with the
        // pointer inside the circle there is none.
        if (konstr.tangentenpunktgefunden) {
            undoschrittanlegen();
            linieanlegen(Ergebnisart::konstruktion, pixel(c), pixel({konstr.tangentenpunktx, konstr.tangentenpunkty}));
        }
    } else if (f == 203 || f == 205) {
        global.klickpunkt2x = c.x;
        global.klickpunkt2y = c.y;
        blinken(false);
        global.zweitesobjekt = 0;
        bogensuchen(x, y, 1, global.zweitesobjekt);
        if (global.zweitesobjekt != 0 && global.zweitesobjekt != global.gewaehltesobjekt) {
            if (f == 203) {
                kreistangenteerzeugen();
            } else {
                undoschrittanlegen();
                eintragfertig(tangentialbogenerzeugen());
            }
        }
    } else if (f == 206 || f == 811) {
        konzentrischenbogenanlegen(ergebnisart(Ergebnisart::hilfsstrecke), konstr.bogenradius, konstr.bandradiusy);
    } else if (f == 213 || f == 812) {
        if (const std::optional<double> d = konzentrikabstand()) {
            const double vorzeichen = konstr.bogenradius >= konstr.kreisradiusx ? 1.0 : -1.0;
            const double neu = konstr.kreisradiusx + vorzeichen * *d;
            konstr.zielradiusx += vorzeichen * *d;
            konstr.zielradiusy += vorzeichen * *d;
            // An ellipse whose small radius would vanish is no result either.
            if (neu > 0.0 && konstr.zielradiusy > 0.0)
                konzentrischenbogenanlegen(ergebnisart(Ergebnisart::hilfsstrecke), konstr.zielradiusx,
                                           konstr.zielradiusy);
        }
    }
    Werkzeugablauf::bandstiftsetzen(false);
    global.gummibandx = -1.0;
    global.gummibandy = -1.0;
    if (global.ersterpunkt == 1)
        meldewege().zeichnung->cursorclip(false);
}

// ---------------------------------------------------------------- steps 3 and 4

namespace {

// The end of the segment of step 3 for the raw cursor r (pixels): along the
// reference direction (805, 807) from the parallel's foot, along the bisector
// (212, 809) from the vertex.
Punkt schritt3ende(Punkt r, Punkt &anfang)
{
    const bool bisektor = global.funktion == 212 || global.funktion == 809;
    anfang = pixel(bisektor ? Punkt{konstr.linienschnittx, konstr.linienschnitty} : ziel());
    return richtungspunkt(anfang, bisektor ? konstr.halbierungswinkel : konstr.konstrwinkel3, r);
}

Punkt schritt4ende(Punkt r)
{
    return richtungspunkt({konstr.segmentanfangx, konstr.segmentanfangy}, konstr.halbierungswinkel, r);
}

} // namespace

void konstrschritt3bewegen(int32_t x, int32_t y)
{
    if (global.mausstopp == 1)
        return;
    Punkt r{global.fangpunktx, global.fangpunkty};
    zeigerfangen(x, y, r.x, r.y);
    Punkt anfang;
    const Punkt e = schritt3ende(r, anfang);
    punktablegen(global.fangpunktx, global.fangpunkty, e);
    streckenbandzeigen(anfang, e);
}

void konstrpunkt3setzen(int32_t, int32_t)
{
    const Punkt r{global.fangpunktx, global.fangpunkty};
    if (!folgeklickbeginnen(3, r))
        return;
    Punkt anfang;
    const Punkt e = schritt3ende(r, anfang);
    punktablegen(global.fangpunktx, global.fangpunkty, e);
    if (global.funktion == 212 || global.funktion == 809) {
        punktablegen(konstr.segmentanfangx, konstr.segmentanfangy, e);
        Werkzeugablauf::naechsterschritt(4);
    } else {
        undoschrittanlegen();
        linieanlegen(Ergebnisart::hilfsstrecke, anfang, e);
    }
    Werkzeugablauf::bandstiftsetzen(false);
    global.gummibandx = -1.0;
    global.gummibandy = -1.0;
    if (global.ersterpunkt == 1)
        meldewege().zeichnung->cursorclip(false);
}

void konstrschritt4bewegen(int32_t x, int32_t y)
{
    if (global.mausstopp == 1)
        return;
    Punkt r{global.punkt3x, global.punkt3y};
    zeigerfangen(x, y, r.x, r.y);
    punktablegen(global.punkt3x, global.punkt3y, r);
    streckenbandzeigen({konstr.segmentanfangx, konstr.segmentanfangy}, schritt4ende(r));
}

void konstrpunkt4setzen(int32_t, int32_t)
{
    const Punkt r{global.punkt3x, global.punkt3y};
    if (!folgeklickbeginnen(4, r))
        return;
    const Punkt e = schritt4ende(r);
    blinken(false);
    undoschrittanlegen();
    linieanlegen(ergebnisart(Ergebnisart::hilfsstrecke), {konstr.segmentanfangx, konstr.segmentanfangy}, e);
    Werkzeugablauf::bandstiftsetzen(false);
    global.gummibandx = -1.0;
    global.gummibandy = -1.0;
    meldewege().zeichnung->cursorclip(false);
}

// ---------------------------------------------------------------- finish

void konstrwerkzeugbeenden()
{
    bandloeschen();
    Werkzeugablauf::ersterschritt();
    meldewege().zeichnung->cursorclip(false);
    blinken(false);
    if (global.funktion == 211)
        global.funktion = 210;
    else if (global.funktion == 808)
        global.funktion = 806;
}

void konstrvorschauloeschen()
{
    bandloeschen();
}

void konstrfunktionenanmelden()
{
    static Routinenablauf familie(
        4, {{{konstrpunkt1setzen, konstrpunkt2setzen, konstrpunkt3setzen, konstrpunkt4setzen}},
            {{konstrschritt1bewegen, konstrschritt2bewegen, konstrschritt3bewegen, konstrschritt4bewegen}},
            konstrwerkzeugbeenden,
            konstrvorschauloeschen});
    familieanmelden(Werkzeugfamilie::konstr, &familie);
}
