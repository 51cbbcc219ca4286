// The edit tools' step protocol and their changes: the first click picks the
// object (and completes 123 and 125 at once), the second click completes 126
// and 127, 144 collects hole corners until the finish. Objects replaced by
// pieces are deleted undoably and the pieces stamped with that step; 125 and
// 144 change the object after a copy-on-write snapshot. Either way one undo
// step brings the object back.
#include "tools/werkzeugfunktionen.h"

#include <QString>

#include <algorithm>
#include <cmath>
#include <vector>

#include "input/fangen.h"
#include "input/gummiband.h"
#include "input/werkzeugablauf.h"
#include "input/werkzeugfamilien.h"
#include "input/werkzeugoptionen.h"
#include "kernel/bearbeitung/duplizieren.h"
#include "kernel/auswahl/auswahl.h"
#include "kernel/auswahl/objektsuche.h"
#include "kernel/auswahl/waehlbarkeit.h"
#include "kernel/konstruktion/geometrie.h"
#include "kernel/speicher/attributzugriff.h"
#include "kernel/speicher/geometriezugriff.h"
#include "kernel/speicher/global.h"
#include "kernel/speicher/meldewege.h"
#include "kernel/speicher/objekterzeugung.h"
#include "kernel/speicher/objektfarben.h"
#include "kernel/speicher/objektspeicher.h"
#include "kernel/speicher/undo.h"
#include "platform/leihgabe.h"
#include "platform/meldung.h"
#include "platform/runden.h"
#include "platform/zustandsanmeldung.h"
#include "tools/routinenablauf.h"
#include "tools/trimmwerkzeuge.h"
#include "tools/zeichenfiguren.h"

TLochumriss lochumriss;
static const Zustandsanmeldung lochumrissanmeldung(lochumriss);

namespace {

// The vertex list of the polygon with the hole may not exceed the point buffer.
constexpr int32_t polygonpunktemaximum = 32768;

Punkt zupixel(double x, double y)
{
    return {(x - speicher.ursprungx) / global.zoomfaktor, (y - speicher.ursprungy) / global.zoomfaktor};
}

bool hatlochumriss()
{
    return global.funktion == 144 && global.zweiterpunkt == 1 && lochumriss.lochpunktanzahl >= 1;
}

// Colour, pen and line style of the entry become the current ones while this
// lives; the current ones come back at its end (layer and sub-layer are
// taken over too and put back by the click's frame).
class Attributuebernahme
{
public:
    explicit Attributuebernahme(int32_t position)
    {
        objektfarbelesen(position, global.farbe);
        global.stift = stiftlesen(position);
        global.linienstil = linienstillesen(position);
        global.aktiverplanteil = planteillesen(position);
        global.aktivefolie = folielesen(position);
    }
    // The current ones back before the end.
    void zurueck()
    {
        global.farbe = vorher_.farbe.vorher();
        global.stift = vorher_.stift.vorher();
        global.linienstil = vorher_.linienstil.vorher();
    }

private:
    Zeichenattributewahren vorher_;
};

// Runs aktion with the one entry selected alone; whatever else was
// selected is selected again afterwards, untouched by it.
template <typename Aktion>
void alleingewaehlt(int32_t position, Aktion aktion)
{
    TObjektspeicher &s = speicher;
    std::vector<int32_t> gewaehlt;
    for (int32_t i = 1; i <= s.eintraggesamt; ++i)
        if (s.objektmarkiert[i] == 1 && i != position) {
            gewaehlt.push_back(i);
            s.objektmarkiert[i] = 0;
        }
    auswahlsetzen(position, 1);
    aktion();
    for (const int32_t i : gewaehlt)
        s.objektmarkiert[i] = 1;
}

// Deletes the one entry undoably (a new undo step); whatever else was
// selected stays as it was and is not deleted with it.
void einzelnloeschen(int32_t position)
{
    alleingewaehlt(position, [] { auswahlloeschen(); });
}

// Snapshot of the one entry before it is changed in place (a new undo step).
void einzelnsichern(int32_t position)
{
    alleingewaehlt(position, [position] {
        undokopieanlegen();
        auswahlsetzen(position, 0);
    });
}

// Pieces created between these go right behind the entry in the drawing
// order; at the end the order's end is the old one plus the pieces.
class Einfuegestelle
{
public:
    explicit Einfuegestelle(int32_t position) : ende_(speicher.objektanzahl) { speicher.objektanzahl = position; }
    ~Einfuegestelle() { speicher.objektanzahl = ende_ + stuecke_; }
    void gezaehlt(int32_t position)
    {
        if (position != 0)
            ++stuecke_;
    }

private:
    int32_t ende_;
    int32_t stuecke_ = 0;
};

void neuzeichnen()
{
    global.teilbild = 0;
    meldewege().zeichnung->figurzeichnen();
}

// --- 123: line into n equal pieces ----------------------------------------------

void linieteilen(int32_t x, int32_t y)
{
    int32_t linie = 0;
    liniesuchen(x, y, 0, linie);
    if (linie == 0)
        return;
    global.gewaehltesobjekt = linie;
    global.blinkenbeenden = 1;
    const int32_t n = werkzeugoptionen.teilstuecke;
    if (n < 2)
        return;
    double x1 = 0, y1 = 0, x2 = 0, y2 = 0;
    linienpunktelesen(linie, x1, y1, x2, y2);
    Attributuebernahme attribute(linie);
    const double dx = (x2 - x1) / n, dy = (y2 - y1) / n;
    einzelnloeschen(linie);
    double ax = x1, ay = y1;
    for (int32_t i = 1; i <= n; ++i) {
        // The last piece ends exactly on the old end point.
        const double bx = i == n ? x2 : ax + dx, by = i == n ? y2 : ay + dy;
        const Punkt a = zupixel(ax, ay), b = zupixel(bx, by);
        eintragfertig(linieerzeugen(global.farbe, 0, a.x, a.y, b.x, b.y, 0));
        ax = bx;
        ay = by;
    }
    global.gewaehltesobjekt = 0;
}

// --- 125: arc to the full circle ---------------------------------------------------

void vollkreis(int32_t x, int32_t y)
{
    int32_t bogen = 0;
    bogensuchen(x, y, 0, bogen);
    if (bogen == 0)
        return;
    double mx = 0, my = 0, rx = 0, ry = 0;
    float start = 0, ende = 0, dreh = 0;
    bogenlesen(bogen, mx, my, rx, ry, start, ende, dreh);
    einzelnsichern(bogen);
    bogenwinkelsetzen(bogen, 0.0f, 360.0f, dreh);
    neuzeichnen();
}

// --- 126: piece out of a line ----------------------------------------------------

// The line both clicks lie on, also where lines lie on one another; 0 when
// no line serves both.
int32_t gemeinsamelinie(int32_t erste, int32_t zweite)
{
    if (erste == 0 || zweite == 0)
        return 0;
    if (erste == zweite)
        return erste;
    const int32_t k1x = int32_t(runden(global.klickpunkt1x)), k1y = int32_t(runden(global.klickpunkt1y));
    const int32_t k2x = int32_t(runden(global.klickpunkt2x)), k2y = int32_t(runden(global.klickpunkt2y));
    int32_t ander1 = 0;
    zweitliniesuchen(k1x, k1y, erste, ander1);
    if (ander1 != 0 && ander1 == zweite)
        return zweite;
    int32_t ander2 = 0;
    zweitliniesuchen(k2x, k2y, zweite, ander2);
    if (ander2 != 0 && ander2 == erste)
        return erste;
    if (ander2 != 0 && ander2 == ander1)
        return ander1;
    return 0;
}

// The foot of p on the line through a and b.
Punkt fusspunkt(Punkt a, Punkt b, Punkt p)
{
    if (a.x == b.x)
        return {a.x, p.y};
    if (a.y == b.y)
        return {p.x, a.y};
    const double m = (b.y - a.y) / (b.x - a.x);
    const double n = -1.0 / m;
    // y = a.y + m (x − a.x) meets y = p.y + n (x − p.x).
    const double fx = (p.y - a.y + m * a.x - n * p.x) / (m - n);
    return {fx, a.y + m * (fx - a.x)};
}

bool verschieden(Punkt a, Punkt b)
{
    return std::abs(a.x - b.x) > 0.001 || std::abs(a.y - b.y) > 0.001;
}

// The second click of 126 and 127: both clicks become the pick points, the
// entry that suche finds under the pointer the second object, and the
// highlight of the first ends.
void zweitenklickuebernehmen(int32_t x, int32_t y, void (*suche)(int32_t, int32_t, uint8_t, int32_t &))
{
    global.klickpunkt1x = global.punkt1x;
    global.klickpunkt1y = global.punkt1y;
    global.klickpunkt2x = global.punkt2x;
    global.klickpunkt2y = global.punkt2y;
    suche(x, y, 0, global.zweitesobjekt);
    global.blinkenbeenden = 1;
}

void linienstueck(int32_t x, int32_t y)
{
    zweitenklickuebernehmen(x, y, liniesuchen);
    const int32_t linie = gemeinsamelinie(global.gewaehltesobjekt, global.zweitesobjekt);
    if (linie == 0)
        return;
    double x1 = 0, y1 = 0, x2 = 0, y2 = 0;
    linienpunktelesen(linie, x1, y1, x2, y2);
    const Punkt a = zupixel(x1, y1), b = zupixel(x2, y2);
    Punkt f1 = fusspunkt(a, b, {global.klickpunkt1x, global.klickpunkt1y});
    Punkt f2 = fusspunkt(a, b, {global.klickpunkt2x, global.klickpunkt2y});
    if (abstand(a, f2) < abstand(a, f1))
        std::swap(f1, f2);
    // Both clicks at one place cut out no piece: the line stays as it is.
    if (!verschieden(f1, f2))
        return;
    Attributuebernahme attribute(linie);
    einzelnloeschen(linie);
    {
        Einfuegestelle stelle(linie);
        if (verschieden(a, f1))
            stelle.gezaehlt(linieerzeugen(global.farbe, 0, a.x, a.y, f1.x, f1.y, 0));
        if (verschieden(b, f2))
            stelle.gezaehlt(linieerzeugen(global.farbe, 0, f2.x, f2.y, b.x, b.y, 0));
        attribute.zurueck();
        if (werkzeugoptionen.teilstueckaendern == 1 && verschieden(f1, f2))
            stelle.gezaehlt(linieerzeugen(global.farbe, 0, f1.x, f1.y, f2.x, f2.y, 0));
        for (int32_t i = linie + 1; i <= speicher.objektanzahl; ++i) {
            erstellschrittsetzen(i, speicher.undoschritt);
            tauschschrittsetzen(i, 0);
        }
    }
}

// --- 127: sector out of a circle or arc --------------------------------------------

void kreisausschnitt(int32_t x, int32_t y)
{
    zweitenklickuebernehmen(x, y, bogensuchen);
    const int32_t bogen = global.gewaehltesobjekt;
    if (bogen == 0 || global.zweitesobjekt != bogen)
        return;
    double mx = 0, my = 0, rx = 0, ry = 0;
    float start = 0, ende = 0, dreh = 0;
    bogenlesen(bogen, mx, my, rx, ry, start, ende, dreh);
    if (rx != ry)
        return; // ellipses are refused
    if (dreh != 0.0f) {
        if (std::abs(ende - start) == 360.0f) {
            start = 0.0f;
            ende = 360.0f;
        } else {
            start += dreh;
            ende += dreh;
        }
        dreh = 0.0f;
    }
    const Punkt m = zupixel(mx, my);
    const double r = rx / global.zoomfaktor;
    float a1 = 0, a2 = 0;
    linienwinkelberechnen(m.x, m.y, global.klickpunkt1x, global.klickpunkt1y, a1);
    linienwinkelberechnen(m.x, m.y, global.klickpunkt2x, global.klickpunkt2y, a2);
    // Both clicks in one direction cut out no sector; a full circle would
    // otherwise be deleted without a piece in its place.
    if (a1 == a2)
        return;
    Attributuebernahme attribute(bogen);
    einzelnloeschen(bogen);
    Einfuegestelle stelle(bogen);
    const auto stueck = [&](float von, float bis) {
        stelle.gezaehlt(bogenerzeugen(global.farbe, 0, m.x, m.y, r, r, von, bis, 0.0f, 0));
    };
    if (start == 0.0f && ende == 360.0f) {
        if (a1 < a2)
            a1 += 360.0f;
        if (a1 != a2)
            stueck(a2, a1);
    } else {
        if (ende > 360.0f) {
            if (a1 < ende - 360.0f)
                a1 += 360.0f;
            if (a2 < ende - 360.0f)
                a2 += 360.0f;
        }
        if (a1 > start && a1 < ende && a2 > start && a2 < ende && a2 < a1)
            std::swap(a1, a2);
        if (start != a1)
            stueck(start, a1);
        if (a2 != ende)
            stueck(a2, ende);
    }
    attribute.zurueck();
    if (werkzeugoptionen.teilstueckaendern == 1 && a1 != a2)
        stueck(a1, a2);
    for (int32_t i = bogen + 1; i <= speicher.objektanzahl; ++i) {
        erstellschrittsetzen(i, speicher.undoschritt);
        tauschschrittsetzen(i, 0);
    }
}

// --- 144: hole in a polygon ---------------------------------------------------------

// The index of the polygon's first vertex within half a pixel of the
// snapped click (which came back from whole pixels), 0 when none is.
int32_t lochecke(int32_t polygon)
{
    TObjektspeicher &s = speicher;
    uint16_t n = 0;
    polygonpunktelesen(polygon, n);
    const double kx = global.punkt1x * global.zoomfaktor + s.ursprungx;
    const double ky = global.punkt1y * global.zoomfaktor + s.ursprungy;
    const double toleranz = 0.5 * global.zoomfaktor;
    for (int32_t i = 1; i <= n; ++i)
        if (std::abs(s.punktex[i] - kx) <= toleranz && std::abs(s.punktey[i] - ky) <= toleranz)
            return i;
    return 0;
}

void lochstarten()
{
    int32_t polygon = 0;
    polygonsuchen(0, polygon, global.punkt1x, global.punkt1y);
    int32_t index = polygon != 0 ? lochecke(polygon) : 0;
    // A vertex lies on the outline, where the inside test may say either:
    // the topmost selectable polygon with a vertex at the click serves too.
    for (int32_t i = speicher.objektanzahl; i >= 1 && index == 0; --i)
        if (speicher.objekttyp[i] == 3 && eintraglebt(i) && waehlbarkeitpruefen(i, 0)) {
            polygon = i;
            index = lochecke(i);
        }
    if (index == 0) {
        global.gewaehltesobjekt = 0;
        Werkzeugablauf::ersterschritt();
        return;
    }
    global.gewaehltesobjekt = polygon;
    lochumriss.lochpunktindex = index;
    lochumriss.lochpunktanzahl = 1;
    lochumriss.lochpunktex[1] = global.punkt1x;
    lochumriss.lochpunktey[1] = global.punkt1y;
}

void lochpunkt()
{
    TLochumriss &l = lochumriss;
    // The finish adds up to three points to the outline.
    if (l.lochpunktanzahl >= lochpunktemaximum - 3) {
        meldungzeigen(QStringLiteral("Der Umriss des Lochs hat bereits die größtmögliche Zahl von %1 Punkten. "
                                     "Weitere Punkte werden nicht aufgenommen; "
                                     "ein Rechtsklick schneidet das Loch aus.")
                          .arg(lochpunktemaximum - 3),
                      Meldungsart::Warnung);
        return;
    }
    ++l.lochpunktanzahl;
    l.lochpunktex[l.lochpunktanzahl] = global.punkt2x;
    l.lochpunktey[l.lochpunktanzahl] = global.punkt2y;
}

bool doppelt(const std::vector<Punkt> &punkte, size_t index)
{
    for (size_t i = 0; i < punkte.size(); ++i)
        if (i != index && punkte[i] == punkte[index])
            return true;
    return false;
}

// Splices the outline into the polygon behind the start vertex.
void lochschneiden()
{
    TObjektspeicher &s = speicher;
    TLochumriss &l = lochumriss;
    const int32_t polygon = global.gewaehltesobjekt;
    // Two corners at least: the outline reads the first corner back.
    if (l.lochpunktanzahl < 3 || polygon == 0 || !eintraglebt(polygon))
        return;
    std::vector<Punkt> umriss;
    for (int32_t i = 1; i <= l.lochpunktanzahl; ++i)
        umriss.push_back({l.lochpunktex[i], l.lochpunktey[i]});
    if (!(umriss.back() == umriss[1]))
        umriss.push_back(umriss[1]);
    umriss.push_back(umriss[0]);
    for (Punkt &p : umriss)
        p = {p.x * global.zoomfaktor + s.ursprungx, p.y * global.zoomfaktor + s.ursprungy};

    uint16_t n = 0;
    polygonpunktelesen(polygon, n);
    std::vector<Punkt> ecken;
    for (int32_t i = 1; i <= n; ++i)
        ecken.push_back({s.punktex[i], s.punktey[i]});
    size_t k = size_t(l.lochpunktindex); // 1-based
    if (k < 1 || k > ecken.size())
        return;
    // The bridge starts and ends on the vertex itself, not on the pixel
    // that was clicked near it.
    umriss.front() = umriss.back() = ecken[k - 1];
    // Keep bridges apart: a neighbour of the start vertex that another
    // bridge already uses gets a midpoint between it and the start vertex.
    if (k > 1 && doppelt(ecken, k - 2)) {
        ecken.insert(ecken.begin() + ptrdiff_t(k - 1), mitte(ecken[k - 2], ecken[k - 1]));
        ++k;
    }
    if (k < ecken.size() && doppelt(ecken, k))
        ecken.insert(ecken.begin() + ptrdiff_t(k), mitte(ecken[k - 1], ecken[k]));
    std::vector<Punkt> neu(ecken.begin(), ecken.begin() + ptrdiff_t(k));
    neu.insert(neu.end(), umriss.begin() + 1, umriss.end());
    neu.insert(neu.end(), ecken.begin() + ptrdiff_t(k), ecken.end());
    if (neu.size() > size_t(polygonpunktemaximum)) {
        meldungzeigen(QStringLiteral("Das Polygon mit dem Loch hätte mehr als %1 Eckpunkte. "
                                     "Das Loch wird nicht geschnitten.")
                          .arg(polygonpunktemaximum),
                      Meldungsart::Warnung);
        return;
    }
    einzelnsichern(polygon);
    for (size_t i = 0; i < neu.size(); ++i) {
        s.punktex[int32_t(i + 1)] = neu[i].x;
        s.punktey[int32_t(i + 1)] = neu[i].y;
    }
    polygonpunktesetzen(polygon, uint16_t(neu.size()));
    s.punktanzahl = 0;
    neuzeichnen();
}

// --- Bands ---------------------------------------------------------------------

void fadenkreuzfigur(Band &, Punkt) {}

void lochfigur(Band &band, Punkt c)
{
    if (!hatlochumriss())
        return;
    const TLochumriss &l = lochumriss;
    band.bewegezu({l.lochpunktex[1], l.lochpunktey[1]});
    for (int32_t i = 2; i <= l.lochpunktanzahl; ++i)
        band.liniezu({l.lochpunktex[i], l.lochpunktey[i]});
    band.liniezu(c);
}

void baenderloeschen()
{
    // One band is on the screen: the step the dispatch serves first.
    if (global.ersterpunkt == 1)
        werkzeugvorschau1zeichnen();
    else if (global.zweiterpunkt == 1)
        werkzeugvorschau2zeichnen();
    global.gummibandx = -1.0;
    global.gummibandy = -1.0;
}

} // namespace

// --- Entries ---------------------------------------------------------------------

void werkzeugpunkt1setzen(int32_t x, int32_t y)
{
    if (trimmwerkzeug(global.funktion)) {
        trimmpunkt1setzen(x, y);
        return;
    }
    if (!ersterklickbeginnen(werkzeugvorschau1zeichnen))
        return;
    const Leihgabe planteil(global.aktiverplanteil), folie(global.aktivefolie);
    switch (global.funktion) {
    case 123:
        linieteilen(x, y);
        Werkzeugablauf::ersterschritt();
        break;
    case 125:
        vollkreis(x, y);
        Werkzeugablauf::ersterschritt();
        break;
    case 126:
        liniesuchen(x, y, 0, global.gewaehltesobjekt);
        if (global.gewaehltesobjekt == 0)
            Werkzeugablauf::ersterschritt();
        break;
    case 127:
        global.klickpunkt1x = global.punkt1x;
        global.klickpunkt1y = global.punkt1y;
        bogensuchen(x, y, 0, global.gewaehltesobjekt);
        if (global.gewaehltesobjekt == 0) {
            Werkzeugablauf::ersterschritt();
        } else {
            global.blinkenbeenden = 0;
            meldewege().zeichnung->hervorhebungstarten();
        }
        break;
    case 144:
        lochstarten();
        break;
    default:
        Werkzeugablauf::ersterschritt();
        break;
    }
    meldewege().zeichnung->cursorclip(global.zweiterpunkt == 1);
}

void werkzeugpunkt2setzen(int32_t x, int32_t y)
{
    if (trimmwerkzeug(global.funktion)) {
        trimmpunkt2setzen(x, y);
        return;
    }
    if (global.abbruchlaeuft != 0)
        return;
    if (Werkzeugablauf::bandgezeigt())
        werkzeugvorschau2zeichnen();
    const uint16_t f = global.funktion;
    if (f != 144) {
        global.zweiterpunkt = 0;
        global.ersterpunkt = 1;
    }
    const Leihgabe planteil(global.aktiverplanteil), folie(global.aktivefolie);
    Werkzeugablauf::kopierstiftsetzen();
    if (f == 126)
        linienstueck(x, y);
    else if (f == 127)
        kreisausschnitt(x, y);
    else if (f == 144)
        lochpunkt();
    global.gummibandx = -1.0;
    global.gummibandy = -1.0;
    Werkzeugablauf::bandstiftsetzen(false);
    if (global.ersterpunkt == 1) {
        meldewege().zeichnung->cursorclip(false);
        global.gewaehltesobjekt = 0;
        global.zweitesobjekt = 0;
        neuzeichnen();
    }
    global.blinkenbeenden = 1;
}

void werkzeugschritt1bewegen(int32_t x, int32_t y)
{
    if (trimmwerkzeug(global.funktion)) {
        trimmschritt1bewegen(x, y);
        return;
    }
    if (global.mausstopp == 1)
        return;
    fadenkreuzverfolgen(x, y, werkzeugvorschau1zeichnen);
}

void werkzeugschritt2bewegen(int32_t x, int32_t y)
{
    if (trimmwerkzeug(global.funktion)) {
        trimmschritt2bewegen(x, y);
        return;
    }
    if (global.mausstopp == 1)
        return;
    if (global.tastatureingabe != 1)
        fangpunktsuchen(x, y, global.punkt2x, global.punkt2y);
    global.klickpunkt2x = global.punkt2x * global.zoomfaktor + speicher.ursprungx;
    global.klickpunkt2y = global.punkt2y * global.zoomfaktor + speicher.ursprungy;
    bandverfolgen(lochfigur, werkzeugvorschau2zeichnen, {global.punkt2x, global.punkt2y});
}

void werkzeugvorschau1zeichnen()
{
    if (trimmwerkzeug(global.funktion)) {
        trimmvorschau1zeichnen();
        return;
    }
    bandwiederholen(fadenkreuzfigur);
}

void werkzeugvorschau2zeichnen()
{
    if (trimmwerkzeug(global.funktion)) {
        trimmvorschau2zeichnen();
        return;
    }
    bandwiederholen(lochfigur);
}

void werkzeugbeenden()
{
    if (trimmwerkzeug(global.funktion)) {
        trimmbeenden();
        return;
    }
    const bool loch = hatlochumriss();
    baenderloeschen();
    // Right click, Esc and the cancel button alike cut the collected hole.
    if (loch)
        lochschneiden();
    lochumriss.lochpunktanzahl = 0;
    global.punkt1x = global.punkt1y = 0.0;
    Werkzeugablauf::ersterschritt();
    global.gewaehltesobjekt = 0;
    global.zweitesobjekt = 0;
    global.blinkenbeenden = 1;
    meldewege().zeichnung->cursorclip(false);
}

void werkzeugvorschauloeschen()
{
    if (trimmwerkzeug(global.funktion)) {
        trimmvorschauloeschen();
        return;
    }
    baenderloeschen();
}

void werkzeugfunktionenanmelden()
{
    static Routinenablauf familie(
        2, {{{werkzeugpunkt1setzen, werkzeugpunkt2setzen}},
            {{werkzeugschritt1bewegen, werkzeugschritt2bewegen}},
            werkzeugbeenden,
            werkzeugvorschauloeschen});
    familieanmelden(Werkzeugfamilie::werkzeug, &familie);
}
