// The clicks, the finish and the clear routine of the measuring and
// dimensioning tools. A dimension is created from drawing-unit points handed
// to the kernel's creator as window pixels; the creator refuses a dimension
// of zero length, and then nothing that follows may touch the entry that is
// already last in the drawing order.
#include "tools/messwerkzeuge.h"

#include <cmath>

#include "geometrie/punkt.h"
#include "geometrie/schnitt.h"
#include "input/werkzeugablauf.h"
#include "input/werkzeugfamilien.h"
#include "input/werkzeugoptionen.h"
#include "kernel/auswahl/auswahl.h"
#include "kernel/auswahl/auswahlauswertung.h"
#include "kernel/auswahl/bereichsauswahl.h"
#include "kernel/auswahl/hilfslinieclip.h"
#include "kernel/auswahl/objektsuche.h"
#include "kernel/bemassung/bemassung.h"
#include "kernel/konstruktion/geometrie.h"
#include "kernel/speicher/geometriezugriff.h"
#include "kernel/speicher/global.h"
#include "kernel/speicher/meldewege.h"
#include "kernel/speicher/objektspeicher.h"
#include "kernel/speicher/undo.h"
#include "measure/masstexte.h"
#include "platform/leihgabe.h"
#include "platform/zahlen.h"
#include "platform/zustandsanmeldung.h"
#include "tools/flaechenmessung.h"
#include "tools/zeichenfiguren.h"

TMessklicks messklicks;
static const Zustandsanmeldung messklicksanmeldung(messklicks);
TMesskette messkette;
static const Zustandsanmeldung messketteanmeldung(messkette);

namespace {

constexpr double grad = 3.14159265358979323846 / 180.0;

TMesszustand &m() { return messzustand; }

// Drawing units to window pixels and back.
double pixelx(double x) { return (x - speicher.ursprungx) / global.zoomfaktor; }
double pixely(double y) { return (y - speicher.ursprungy) / global.zoomfaktor; }
double zeichnungx(double x) { return x * global.zoomfaktor + speicher.ursprungx; }
double zeichnungy(double y) { return y * global.zoomfaktor + speicher.ursprungy; }

Punkt p1() { return {global.klickpunkt1x, global.klickpunkt1y}; }
Punkt p2() { return {global.klickpunkt2x, global.klickpunkt2y}; }
Punkt p3() { return {messzustand.klickpunkt3x, messzustand.klickpunkt3y}; }
Punkt v1(Punkt p) { return p + Punkt{m().massversatz1x, m().massversatz1y}; }
Punkt v2(Punkt p) { return p + Punkt{m().massversatz2x, m().massversatz2y}; }
Punkt linie1a() { return {m().linie1x1, m().linie1y1}; }
Punkt linie1b() { return {m().linie1x2, m().linie1y2}; }
Punkt linie2a() { return {m().linie2x1, m().linie2y1}; }
Punkt linie2b() { return {m().linie2x2, m().linie2y2}; }
Punkt bogenmitte() { return {m().bogenmittex, m().bogenmittey}; }
// The arrow tools' second end: the third point's x at the second point's y.
Punkt pfeilschulter() { return {messzustand.klickpunkt3x, global.klickpunkt2y}; }

// The hand-placed label's text is built and measured before step 5, whose
// preview frames it with that size.
void labelausmessen(const QString &text)
{
    const QSize g = masstextausmessen(text);
    m().masstextbreite = g.width();
    m().masstexthoehe = g.height();
}

void laengenlabel(uint8_t typ, Punkt a, Punkt b)
{
    QString text;
    masslaengentextbilden(typ, text, a.x, a.y, b.x, b.y);
    labelausmessen(text);
}

void bogenlabel()
{
    QString text;
    Massbogen bogen;
    bogenlaengentextbilden(11, text, m().linie1x1, m().linie1y1, m().linie1x2, m().linie1y2, m().linie2x1,
                           m().linie2y1, m().linie2x2, m().linie2y2, bogen);
    labelausmessen(text);
}

void winkellabel()
{
    QString text;
    Masswinkel w;
    winkeltextbilden(10, text, m().bogenmittex, m().bogenmittey, m().linie1x1, m().linie1y1, m().linie2x1,
                     m().linie2y1, w);
    labelausmessen(text);
}

// The settings 2 and 3 of the hand-placed label do not come from the
// dimension dialog; they count as 0 and 1.
bool labelvonhand() { return (massvorgaben.masstextmanuell & 1) != 0; }

// The opening-dimension option of the distance tools.
uint8_t &oeffnungsmass() { return werkzeugoptionen.messwahlzustand; }

// Creates one dimension of type typ (points in drawing units; the label at
// the window pixel (tx, ty), 0, 0 automatic) with the current texts and
// background, stamps it for undo and draws it. The figure text
// bemassung.masszahltext is the caller's. False when the creator refused it.
bool massanlegen(uint8_t typ, Punkt a, Punkt b, Punkt c, Punkt d, double tx = 0, double ty = 0,
                 bool zusatz = true)
{
    const int32_t vorher = speicher.objektanzahl;
    // Type 10 keeps its fourth point as the angle symbol's size.
    const double dx = typ == 10 ? d.x : pixelx(d.x);
    const double dy = typ == 10 ? d.y : pixely(d.y);
    bemassungerzeugen(typ, global.massfarbe, pixelx(a.x), pixely(a.y), pixelx(b.x), pixely(b.y), pixelx(c.x),
                      pixely(c.y), dx, dy, tx, ty);
    bemassung.masszahltext.clear();
    if (speicher.objektanzahl == vorher)
        return false;
    const int32_t neu = speicher.objektanzahl;
    if (werkzeugoptionen.ohnemasslinie == 1)
        ausblendungsetzen(neu, 1);
    if (zusatz)
        masszusatzsetzen(neu, massvorgaben.vortext, massvorgaben.nachtext, massvorgaben.vortextflag,
                         massvorgaben.nachtextflag);
    masshintergrundsetzen(neu, massvorgaben.masshintergrundfarbe);
    erstellschrittsetzen(neu, speicher.undoschritt);
    tauschschrittsetzen(neu, 0);
    Werkzeugablauf::kopierstiftsetzen();
    meldewege().zeichnung->objektzeichnen(neu);
    return true;
}

bool erzeugen(uint8_t typ, Punkt a, Punkt b, Punkt c, Punkt d, double tx = 0, double ty = 0,
              bool zusatz = true)
{
    undoschrittanlegen();
    bemassung.masszahltext.clear();
    return massanlegen(typ, a, b, c, d, tx, ty, zusatz);
}

// The scale of the active layer, else the drawing's.
double schichtmassstab()
{
    const int p = global.aktiverplanteil;
    if (p >= 1 && p <= planteilmaximum && global.planteilmassstab[p] != 0.0)
        return global.planteilmassstab[p];
    return global.massstab;
}

// 301 and 318 with opening dimensions: the width above the line and, below
// it, the opening height the user types.
void oeffnungsmasserzeugen()
{
    const double s = schichtmassstab();
    const double f = global.einheitenfaktor;
    Werteabfrage frage;
    frage.titel = QStringLiteral("Eingabe der Öffnungshöhe");
    frage.beschriftung = QStringLiteral("Geben Sie bitte die Öffnungshöhe ein.");
    frage.einheit = global.einheitenname;
    frage.minimum = -10000 * f * s;
    frage.maximum = 10000 * f * s;
    frage.vorschlag = messklicks.oeffnungshoehe * f;
    double wert = 0.0;
    if (!meldewege().fragen->werteabfragen(frage, wert))
        wert = 0.0;
    if (wert == 0.0 || f == 0.0 || s == 0.0)
        return;
    messklicks.oeffnungshoehe = wert / f;
    const Leihgabe lage(massvorgaben.masstextlage, uint8_t(0));
    const Punkt a = v1(p3()), b = v2(p3()), c = p1(), d = p2();
    if (erzeugen(2, a, b, c, d)) {
        massvorgaben.masstextlage = 2;
        bemassung.masszahltext = QString::number(wert / s / f);
        // The height's figure is fixed text, not the measured width.
        messklicks.hoehenangabe = 1;
        bemassung.massfestwert = 1;
        massanlegen(2, a, b, c, d);
        messklicks.hoehenangabe = 0;
        bemassung.massfestwert = 0;
    }
}

// A circle's radius or diameter line in the direction of the click,
// snapped to 15 degrees.
void kreislinie(bool durchmesser)
{
    float a = 0;
    const Punkt k = p1();
    richtungswinkelberechnen(m().bogenmittex, m().bogenmittey, k.x, k.y, a);
    const double gerastert = std::trunc((double(a) + 7.5) / 15.0) * 15.0;
    const double b = (gerastert + 90.0) * grad;
    m().bogenendwinkel = float(b);
    const double r = m().bogenradiusx;
    const double cx = m().bogenmittex, cy = m().bogenmittey;
    if (durchmesser) {
        m().linie1x1 = cx - std::sin(b) * r;
        m().linie1y1 = cy - std::cos(b) * r;
    } else {
        m().linie1x1 = cx;
        m().linie1y1 = cy;
    }
    m().linie1x2 = cx + std::sin(b) * r;
    m().linie1y2 = cy + std::cos(b) * r;
}

// Picks the arc under the click into the state; false for none or an ellipse.
bool bogenwaehlen(int32_t x, int32_t y)
{
    bogensuchen(x, y, 1, global.gewaehltesobjekt);
    if (global.gewaehltesobjekt == 0)
        return false;
    float dreh = 0;
    bogenlesen(global.gewaehltesobjekt, m().bogenmittex, m().bogenmittey, m().bogenradiusx, m().bogenradiusy,
               m().bogenstartwinkel, m().bogenendwinkel, dreh);
    m().bogendrittwinkel = dreh;
    return m().bogenradiusx == m().bogenradiusy;
}

void liniewaehlen(int32_t position, int32_t segment, double &x1, double &y1, double &x2, double &y2)
{
    global.segmentnummer = uint16_t(segment);
    linienpunktelesen(position, x1, y1, x2, y2);
}

// Whether v lies strictly between a and b.
bool zwischen(double v, double a, double b) { return (v > a && v < b) || (v < a && v > b); }

// The arm of a line seen from the centre: its first end stays when the
// click lies between the centre and it, else the second end takes its place.
void armwaehlen(double &x1, double &y1, double x2, double y2, Punkt klick)
{
    const double cx = m().bogenmittex, cy = m().bogenmittey;
    if (zwischen(klick.x, cx, x1) || zwischen(klick.y, cy, y1))
        return;
    x1 = x2;
    y1 = y2;
}

// Second click of the angle tools 310 and 319; false sends the tool back.
bool winkelzweiterklick(int32_t x, int32_t y)
{
    liniesuchen(x, y, 1, global.zweitesobjekt);
    messklicks.segment2 = global.segmentnummer;
    if (global.zweitesobjekt == 0 ||
        (global.zweitesobjekt == global.gewaehltesobjekt && messklicks.segment2 == messklicks.segment1))
        return false;
    TMesszustand &z = m();
    liniewaehlen(global.gewaehltesobjekt, messklicks.segment1, z.linie1x1, z.linie1y1, z.linie1x2, z.linie1y2);
    liniewaehlen(global.zweitesobjekt, messklicks.segment2, z.linie2x1, z.linie2y1, z.linie2x2, z.linie2y2);
    hilfslinieclip(global.gewaehltesobjekt, z.linie1x1, z.linie1y1, z.linie1x2, z.linie1y2);
    hilfslinieclip(global.zweitesobjekt, z.linie2x1, z.linie2y1, z.linie2x2, z.linie2y2);
    // Parallel lines have no centre: the intersection's own flag says so
    // (a crossing at the origin is a valid centre).
    Punkt s;
    const bool gefunden = schnittpunktberechnen({z.linie1x1, z.linie1y1}, {z.linie1x2, z.linie1y2},
                                                {z.linie2x1, z.linie2y1}, {z.linie2x2, z.linie2y2}, s);
    z.bogenmittex = s.x;
    z.bogenmittey = s.y;
    if (!gefunden)
        return false;
    armwaehlen(z.linie1x1, z.linie1y1, z.linie1x2, z.linie1y2, p1());
    armwaehlen(z.linie2x1, z.linie2y1, z.linie2x2, z.linie2y2, p2());
    // An arm of no length gives no direction.
    if ((z.linie1x1 == z.bogenmittex && z.linie1y1 == z.bogenmittey) ||
        (z.linie2x1 == z.bogenmittex && z.linie2y1 == z.bogenmittey))
        return false;
    richtungswinkelberechnen(z.bogenmittex, z.bogenmittey, z.linie1x1, z.linie1y1, z.bogenstartwinkel);
    richtungswinkelberechnen(z.bogenmittex, z.bogenmittey, z.linie2x1, z.linie2y1, z.bogenendwinkel);
    if (z.bogenendwinkel < z.bogenstartwinkel)
        z.bogenendwinkel += 360.0f;
    return true;
}

// The point of the label arc of 310.
void winkelbogenpunkt()
{
    m().klickpunkt4x = m().bogenmittex + m().abstandswert;
    m().klickpunkt4y = m().bogenmittey;
}

// ---- chains 311 and multiple dimensions 312 ----

Punkt lotfuss() { return {m().messlotx, m().messloty}; }
Punkt kettenende() { return {messkette.kettenendex, messkette.kettenendey}; }

// The first member waits for its hand-placed label: its line P3 + V1 ...
// P3 + V2 and its points are kept for the fifth click.
void erstesgliedmerken()
{
    TMesszustand &z = m();
    TMesskette &k = messkette;
    const Punkt a = v1(p3()), b = v2(p3());
    z.linie2x1 = a.x;
    z.linie2y1 = a.y;
    z.linie2x2 = b.x;
    z.linie2y2 = b.y;
    k.kettenvorpunktx = global.klickpunkt2x;
    k.kettenvorpunkty = global.klickpunkt2y;
    k.kettenlagex = z.klickpunkt3x;
    k.kettenlagey = z.klickpunkt3y;
    k.kettenstartx = global.klickpunkt1x;
    k.kettenstarty = global.klickpunkt1y;
    k.kettenendex = global.klickpunkt2x;
    k.kettenendey = global.klickpunkt2y;
    k.kettenlinienx1 = z.linie2x1;
    k.kettenlinieny1 = z.linie2y1;
    k.kettenlinienx2 = z.linie2x2;
    k.kettenlinieny2 = z.linie2y2;
    k.kettenzaehler = 1;
}

// Third click of 311 and 312: the first member, then step 4 (or step 5 for
// its hand-placed label). 312's next member lies one line spacing further out.
void kettebeginnen(bool vonhand)
{
    TMesszustand &z = m();
    z.kettenabstand = z.abstandswert - massvorgaben.hilfslinienlaenge;
    z.kettenwinkel = z.bogenendwinkel;
    if (vonhand) {
        erstesgliedmerken();
        laengenlabel(2, linie2a(), linie2b());
        Werkzeugablauf::schrittsetzen(5);
    } else {
        Werkzeugablauf::schrittsetzen(4);
        oeffnungsmass() = 1;
        erzeugen(2, v1(p3()), v2(p3()), p1(), p2());
        Werkzeugablauf::bandstiftsetzen(false);
    }
    if (global.funktion == 312)
        z.abstandswert += massvorgaben.masslinienabstand;
}

// 318 after its dimension (or before it, with a hand-placed label): the
// tool continues as the chain 311 from the second point.
void zurkette(bool vonhand)
{
    global.funktion = 311;
    m().kettenwinkel = m().bogenendwinkel;
    if (vonhand) {
        erstesgliedmerken();
        laengenlabel(2, linie2a(), linie2b());
        Werkzeugablauf::schrittsetzen(5);
        return;
    }
    Werkzeugablauf::schrittsetzen(4);
    messkette.kettenendex = global.klickpunkt2x;
    messkette.kettenendey = global.klickpunkt2y;
}

// Fourth click: the next member up to the foot point of the pointer on the
// measured line, along the line the step-4 move left in linie2.
void kettengliedsetzen()
{
    TMesszustand &z = m();
    TMesskette &k = messkette;
    const bool mehrfach = global.funktion == 312;
    if (!labelvonhand()) {
        erzeugen(2, linie2a(), linie2b(), mehrfach ? p1() : p2(), lotfuss());
        Werkzeugablauf::bandstiftsetzen(false);
        if (!mehrfach) {
            global.klickpunkt2x = z.messlotx;
            global.klickpunkt2y = z.messloty;
        }
        Werkzeugablauf::schrittsetzen(4);
    } else {
        if (!mehrfach) {
            k.kettenvorpunktx = global.klickpunkt2x;
            k.kettenvorpunkty = global.klickpunkt2y;
            k.kettenendex = z.messlotx;
            k.kettenendey = z.messloty;
            k.kettenlinienx1 = z.linie2x1;
            k.kettenlinieny1 = z.linie2y1;
            k.kettenlinienx2 = z.linie2x2;
            k.kettenlinieny2 = z.linie2y2;
        }
        ++k.kettenzaehler;
        laengenlabel(2, linie2a(), linie2b());
        Werkzeugablauf::schrittsetzen(5);
    }
    if (mehrfach)
        z.abstandswert += massvorgaben.masslinienabstand;
}

// Fifth click of a chain member: it is created with its label at (tx, ty),
// window pixels, and the chain goes back to step 4.
void kettengliedbeschriften(double tx, double ty)
{
    const TMesskette &k = messkette;
    if (global.funktion == 312) {
        erzeugen(2, linie2a(), linie2b(), p1(), k.kettenzaehler == 1 ? kettenende() : lotfuss(), tx, ty);
    } else {
        const Punkt von = k.kettenzaehler == 1 ? Punkt{k.kettenstartx, k.kettenstarty}
                                               : Punkt{k.kettenvorpunktx, k.kettenvorpunkty};
        erzeugen(2, {k.kettenlinienx1, k.kettenlinieny1}, {k.kettenlinienx2, k.kettenlinieny2}, von, kettenende(),
                 tx, ty);
        global.klickpunkt2x = k.kettenendex;
        global.klickpunkt2y = k.kettenendey;
    }
    Werkzeugablauf::bandstiftsetzen(false);
    Werkzeugablauf::schrittsetzen(4);
}

// ---- adding dimensions 316 ----

// The dimension under the pointer; false when the pick finds none. The pick
// toggles the selection of what it finds.
bool massgreifen(int32_t x, int32_t y, int32_t &eintrag)
{
    eintrag = 0;
    objektsuchen(x, y, eintrag);
    return eintrag > 0 && objekttyplesen(eintrag) == 7;
}

// First click: a dimension with a value starts the total; a dimension
// without one starts nothing; a press beside every dimension drags a frame.
void summebeginnen(int32_t x, int32_t y)
{
    auswahlaufheben();
    meldewege().zeichnung->rahmenloeschen();
    int32_t eintrag = 0;
    if (!massgreifen(x, y, eintrag)) {
        m().summenrahmen = 1;
        return;
    }
    double wert = 0;
    if (masswertlesen(eintrag, wert)) {
        m().masanzeige = zahlzutext(wert);
        auswahlsetzen(eintrag, 1);
        meldewege().zeichnung->objektzeichnen(eintrag);
        return;
    }
    auswahlsetzen(eintrag, 0);
    meldewege().zeichnung->objektzeichnen(eintrag);
    Werkzeugablauf::ersterschritt();
}

// Further clicks: an unselected dimension is added and selected, a selected
// one subtracted and deselected. A dimension without a value is left
// deselected, as by the first click, so the selection shows what is summed.
void summeaendern(int32_t x, int32_t y)
{
    int32_t eintrag = 0;
    double wert = 0;
    if (!massgreifen(x, y, eintrag))
        return;
    if (!masswertlesen(eintrag, wert)) {
        auswahlsetzen(eintrag, 0);
        meldewege().zeichnung->objektzeichnen(eintrag);
        return;
    }
    double summe = 0;
    zahllesen(m().masanzeige, summe);
    // The pick has toggled the dimension's selection already: selected now
    // means it was not before.
    const bool dazu = auswahllesen(eintrag) != 0;
    summe += dazu ? wert : -wert;
    auswahlsetzen(eintrag, dazu ? 1 : 0);
    m().masanzeige = zahlzutext(summe);
    meldewege().zeichnung->objektzeichnen(eintrag);
}

// The released frame: the dimensions inside it are selected and the total
// becomes the sum of every selected dimension's value.
void summenrahmenauswerten()
{
    const Punkt a = p1(), b = p2();
    bemassungrahmenwaehlen(pixelx(a.x), pixely(a.y), pixelx(b.x), pixely(b.y));
    double summe = 0;
    for (int32_t i = 1; i <= speicher.objektanzahl; ++i) {
        double wert = 0;
        if (auswahllesen(i) == 0 || !masswertlesen(i, wert))
            continue;
        summe += wert;
        meldewege().zeichnung->objektzeichnen(i);
    }
    auswahlauswerten();
    m().masanzeige = zahlzutext(summe);
    if (summe > 0)
        Werkzeugablauf::schrittsetzen(2);
    m().summenrahmen = 0;
}

} // namespace

void Messfamilie::punktsetzen(int schritt, int32_t x, int32_t y)
{
    switch (schritt) {
    case 1: punkt1setzen(x, y); return;
    case 2: punkt2setzen(x, y); return;
    case 3: punkt3setzen(); return;
    case 4: punkt4setzen(); return;
    case 5: punkt5setzen(); return;
    default: return;
    }
}

void Messfamilie::punkt1setzen(int32_t x, int32_t y)
{
    bemassung.mehrfachzaehler = 0;
    m().gezogen = 0;
    vorschauzeichnen(1);
    global.gewaehltesobjekt = 0;
    global.zweitesobjekt = 0;
    naechsterschritt(2);
    // The snapped pointer of the step-1 move becomes the first point in drawing units.
    global.klickpunkt1x = zeichnungx(global.klickpunkt1x);
    global.klickpunkt1y = zeichnungy(global.klickpunkt1y);
    messklicks.segment1 = 0;
    messklicks.segment2 = 0;

    TMesszustand &z = m();
    switch (global.funktion) {
    case 307:
    case 310:
    case 319:
        liniesuchen(x, y, 1, global.gewaehltesobjekt);
        if (global.gewaehltesobjekt == 0) {
            ersterschritt();
            return;
        }
        messklicks.segment1 = global.segmentnummer;
        linienpunktelesen(global.gewaehltesobjekt, z.linie1x1, z.linie1y1, z.linie1x2, z.linie1y2);
        return;
    case 318: {
        liniesuchen(x, y, 1, global.gewaehltesobjekt);
        if (global.gewaehltesobjekt == 0) {
            ersterschritt();
            return;
        }
        linienpunktelesen(global.gewaehltesobjekt, z.linienpunktx1, z.linienpunkty1, z.linienpunktx2,
                          z.linienpunkty2);
        hilfslinieclip(global.gewaehltesobjekt, z.linienpunktx1, z.linienpunkty1, z.linienpunktx2,
                       z.linienpunkty2);
        Punkt lot{z.lotpunktx, z.lotpunkty};
        lotfusspunktberechnen({z.linienpunktx1, z.linienpunkty1}, {z.linienpunktx2, z.linienpunkty2}, p1(), lot);
        z.lotpunktx = lot.x;
        z.lotpunkty = lot.y;
        Zeichnungsanzeige &anzeige = *meldewege().zeichnung;
        anzeige.fangkreuzzeichnen();
        global.cursorx = z.lotpunktx / global.zoomfaktor;
        global.cursory = z.lotpunkty / global.zoomfaktor;
        anzeige.fangkreuzzeichnen();
        return;
    }
    case 304:
    case 305:
    case 306:
    case 308:
    case 309:
        if (!bogenwaehlen(x, y)) {
            ersterschritt();
            return;
        }
        if (global.funktion == 306) {
            if (z.bogenstartwinkel == z.bogenendwinkel || z.bogenstartwinkel + 360.0f == z.bogenendwinkel)
                ersterschritt();
            return;
        }
        kreislinie(global.funktion != 305);
        if (global.funktion == 305) {
            if (labelvonhand()) {
                laengenlabel(6, bogenmitte(), linie1b());
                schrittsetzen(5);
                return;
            }
            erzeugen(6, bogenmitte(), linie1b(), bogenmitte(), linie1b());
            ersterschritt();
        }
        return;
    case 313:
        flaechenmasspunkt1setzen();
        return;
    case 316:
        summebeginnen(x, y);
        return;
    default:
        return;
    }
}

void Messfamilie::punkt2setzen(int32_t x, int32_t y)
{
    if (global.funktion == 313) {
        flaechenmasspunkt2setzen(x, y);
        return;
    }
    vorschauzeichnen(2);
    schrittsetzen(3);
    bandvergessen();
    switch (global.funktion) {
    case 304:
        if (labelvonhand()) {
            laengenlabel(5, v1(p2()), v2(p2()));
            schrittsetzen(5);
            return;
        }
        erzeugen(5, v1(p2()), v2(p2()), linie1a(), linie1b());
        ersterschritt();
        return;
    case 306:
        if (labelvonhand()) {
            bogenlabel();
            schrittsetzen(5);
            return;
        }
        erzeugen(11, linie1a(), linie1b(), linie2a(), linie2b(), 0, 0, false);
        ersterschritt();
        return;
    case 310:
    case 319:
        if (!winkelzweiterklick(x, y))
            ersterschritt();
        return;
    case 316:
        summeaendern(x, y);
        schrittsetzen(2);
        return;
    case 311:
        if (werkzeugoptionen.kettehorizontal == 1)
            global.klickpunkt2y = global.klickpunkt1y;
        if (werkzeugoptionen.kettevertikal == 1)
            global.klickpunkt2x = global.klickpunkt1x;
        return;
    default:
        return;
    }
}

void Messfamilie::punkt3setzen()
{
    // The frame of 316 is released with the step-2 band still shown.
    vorschauzeichnen(global.funktion == 316 ? 2 : 3);
    ersterschritt();
    kopierstiftsetzen();
    bandvergessen();
    const bool vonhand = labelvonhand();
    switch (global.funktion) {
    case 301:
    case 318: {
        const bool kette = global.funktion == 318;
        if (vonhand) {
            if (kette)
                zurkette(true);
            else {
                laengenlabel(2, v1(p3()), v2(p3()));
                schrittsetzen(5);
            }
            return;
        }
        if (oeffnungsmass() == 1)
            oeffnungsmasserzeugen();
        else
            erzeugen(2, v1(p3()), v2(p3()), p1(), p2());
        if (kette)
            zurkette(false);
        return;
    }
    case 311:
    case 312:
        kettebeginnen(vonhand);
        return;
    case 316:
        summenrahmenauswerten();
        return;
    case 307:
    case 308:
    case 309: {
        const uint8_t typ = uint8_t(global.funktion - 300);
        if (vonhand) {
            laengenlabel(typ, global.funktion == 308 ? bogenmitte() : linie1a(), linie1b());
            schrittsetzen(5);
            return;
        }
        const Punkt a = global.funktion == 308 ? bogenmitte() : linie1a();
        erzeugen(typ, a, linie1b(), p2(), pfeilschulter());
        return;
    }
    case 310:
        winkelbogenpunkt();
        if (vonhand) {
            winkellabel();
            schrittsetzen(5);
            return;
        }
        erzeugen(10, bogenmitte(), linie1a(), linie2a(),
                 {massvorgaben.winkelsymbolgroesse / global.zoomfaktor, 0}, pixelx(m().klickpunkt3x),
                 pixely(m().klickpunkt3y));
        return;
    case 319:
        if (vonhand) {
            bogenlabel();
            schrittsetzen(5);
            return;
        }
        erzeugen(14, bogenmitte(), linie1a(), linie2a(), p3());
        return;
    default:
        return;
    }
}

void Messfamilie::punkt4setzen()
{
    vorschauzeichnen(4);
    kopierstiftsetzen();
    bandvergessen();
    if (global.funktion == 311 || global.funktion == 312)
        kettengliedsetzen();
}

void Messfamilie::punkt5setzen()
{
    vorschauzeichnen(5);
    ersterschritt();
    kopierstiftsetzen();
    bandvergessen();
    const double tx = m().klickpunkt5x, ty = m().klickpunkt5y;
    // The label offset of the dimension arrows: from the last step-5 figure.
    const auto pfeilversatz = [] {
        const auto &v = m().vorschaupixel;
        const double s = v[2] > v[0] ? v[2] - m().masstextbreite : v[2];
        bemassung.zusatzwertvorgabe = m().fusspunktx - s;
    };
    switch (global.funktion) {
    case 304:
        erzeugen(5, v1(p2()), v2(p2()), linie1a(), linie1b(), tx, ty);
        return;
    case 305:
        erzeugen(6, linie1a(), linie1b(), linie1a(), linie1b(), tx, ty);
        return;
    case 301:
        erzeugen(2, v1(p3()), v2(p3()), p1(), p2(), tx, ty);
        return;
    case 311:
    case 312:
        kettengliedbeschriften(tx, ty);
        return;
    case 307:
    case 308:
    case 309: {
        const uint8_t typ = uint8_t(global.funktion - 300);
        const Punkt a = global.funktion == 308 ? bogenmitte() : linie1a();
        undoschrittanlegen();
        bemassung.masszahltext.clear();
        pfeilversatz();
        massanlegen(typ, a, linie1b(), p2(), pfeilschulter());
        return;
    }
    case 306:
        undoschrittanlegen();
        bemassung.masszahltext.clear();
        bemassung.zusatzwertvorgabe = m().messrichtung;
        massanlegen(11, linie1a(), linie1b(), linie2a(), linie2b());
        return;
    case 313:
        flaechenmasslabelsetzen();
        return;
    case 310:
        winkelbogenpunkt();
        undoschrittanlegen();
        bemassung.masszahltext.clear();
        bemassung.zusatzwertvorgabe = m().messrichtung;
        massanlegen(10, bogenmitte(), linie1a(), linie2a(), {massvorgaben.winkelsymbolgroesse / global.zoomfaktor, 0});
        return;
    default:
        return;
    }
}

void Messfamilie::werkzeugbeenden()
{
    // A clicked area polygon is measured and waits for its label.
    if (flaechenmasspolygonbeenden()) {
        global.funktion = uint16_t(global.letztefunktion);
        return;
    }
    bandloeschen();
    zumanfang();
    // A chain's first member with automatic labels turned the opening
    // option on; it must not outlive the chain.
    if (global.funktion == 311 || global.funktion == 312)
        oeffnungsmass() = 0;
    if (global.funktion == 316) {
        auswahlaufheben();
        global.teilbild = 0;
        meldewege().zeichnung->figurzeichnen();
    }
    global.funktion = uint16_t(global.letztefunktion);
}

Messfamilie &messfamilie()
{
    static Messfamilie familie;
    return familie;
}

void messvorschauloeschen()
{
    messfamilie().vorschauloeschen();
}

void messfunktionenanmelden()
{
    familieanmelden(Werkzeugfamilie::mess, &messfamilie());
}
