// The clicks of the wall tools, the finish that closes a chain, the reading
// of the panel's sizes and the reference side, and the registration in the
// tool-family table. The pointer moves and their bands are in
// wandvorschau.cpp.
#include "building/wandwerkzeuge.h"

#include <algorithm>
#include <cmath>
#include <exception>

#include "building/architektur.h"
#include "building/wandintern.h"
#include "building/wandverschneidung.h"
#include "geometrie/schnitt.h"
#include "geometrie/winkel.h"
#include "input/fangen.h"
#include "input/werkzeugfamilien.h"
#include "input/werkzeugoptionen.h"
#include "kernel/auswahl/auswahl.h"
#include "kernel/auswahl/auswahlauswertung.h"
#include "kernel/auswahl/objektsuche.h"
#include "kernel/bearbeitung/duplizieren.h"
#include "kernel/bearbeitung/gruppierung.h"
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
#include "platform/zahlen.h"
#include "platform/runden.h"
#include "styles/schraffurmuster.h"

namespace {

// The one object behind the wall tools: wandfunktionenanmelden hands its address to the table, so
// it must live as long as the program, and bezugsseitesetzen calls it directly.
Wandfamilie familie;

constexpr uint32_t weiss = 16777215;

// A created entry: stamped with the current step, saved step 0, selected.
void stempeln(int32_t position)
{
    // Position 0 means that nothing was created; linie and the wall and arc creations pass their
    // result straight in, so the test stands here.
    if (position != 0)
        neueneintragstempeln(position, 1);
}

int32_t linie(uint32_t farbe, Punkt a, Punkt b)
{
    const int32_t p = linieerzeugen(farbe, 0, a.x, a.y, b.x, b.y, 0);
    stempeln(p);
    return p;
}

// A white masking polygon over the wall (closed, filled, no border).
int32_t maskeerzeugen(std::initializer_list<Punkt> punkte)
{
    TGlobal &g = global;
    const Leihgabe farbe(g.farbe, weiss);
    const int16_t stil = g.linienstil;
    // The polygon is created with a negative line style. A style of 0 has no sign to turn and
    // becomes 1 first, one already negative keeps its sign: 3 gives -3, 0 gives -1, -2 stays -2.
    const Leihgabe linienstil(g.linienstil, int16_t(-std::abs(stil == 0 ? int16_t(1) : stil)));
    int32_t n = 0;
    for (const Punkt &p : punkte) {
        ++n;
        speicher.punktex[n] = p.x;
        speicher.punktey[n] = p.y;
    }
    speicher.punktanzahl = n;
    const int32_t position = polygonerzeugen(weiss, 0);
    if (position != 0) {
        randsetzen(position, 0);
        schraffurnamesetzen(position, QString());
        zweitfarbesetzen(position, 0);
        texturwertesetzen(position, 0, 0, 0);
        transparenzsetzen(position, 0);
        stempeln(position);
    }
    return position;
}

// The element's members as one group of the name, the selection then
// cleared, the cursor free and the drawing redrawn.
void gruppeabschliessen(const char *name)
{
    // The group is made of what is selected, that is the entries stempeln selected. The callers
    // therefore clear the selection before they create the first member, or older selected objects
    // would join the group.
    auswahlauswerten();
    global.gruppeohneauswahl = 1;
    global.neuergruppenname = QString::fromUtf8(name);
    auswahlgruppieren();
    auswahlaufheben();
    meldewege().zeichnung->cursorclip(false);
    global.teilbild = 0;
    meldewege().zeichnung->figurzeichnen();
}

// The size texts: read in the current unit, or the default written back.
bool groesselesen(QString &text, double vorgabemm, double &wert)
{
    try {
        const double v = dezimaltextlesen(text.trimmed());
        // NaN, infinity, zero and negative numbers take the same way as a text that throws. The
        // default goes back in both forms: 240 mm at an einheitenfaktor of 0.1 makes wert 24 and
        // the text that number. The result false tells the caller that the text was replaced.
        if (std::isfinite(v) && v > 0.0) {
            wert = v;
            return true;
        }
    } catch (const std::exception &) {
    }
    text = groessentext(vorgabemm);
    wert = vorgabemm * global.einheitenfaktor;
    return false;
}

void feldergezeigt(bool gelesen)
{
    if (!gelesen)
        meldewege().eingabepanel->werkzeugpanelsauffrischen();
}

} // namespace

// --- Shared geometry ---------------------------------------------------------------

double wandebenenmassstab()
{
    const double m = global.planteilmassstab[global.aktiverplanteil];
    return m != 0.0 ? m : global.massstab;
}

Punkt fensterpunkt(Punkt zeichnung)
{
    const double z = global.zoomfaktor;
    // Inverse of zeichnungspunkt: with origin 100 and zoom 2 the drawing value 300 is the window
    // value 100, and 100 * 2 + 100 leads back to 300.
    return {(zeichnung.x - speicher.ursprungx) / z, (zeichnung.y - speicher.ursprungy) / z};
}

Punkt zeichnungspunkt(Punkt fenster)
{
    const double z = global.zoomfaktor;
    return {fenster.x * z + speicher.ursprungx, fenster.y * z + speicher.ursprungy};
}

Punkt wandlot(Punkt q, Punkt e1, Punkt e2)
{
    Punkt f = q;
    lotfusspunktberechnen(e1, e2, q, f);
    return f;
}

Wandecken wandeckenberechnen(Punkt p1, Punkt p2, double h, uint8_t bezugsseite)
{
    const float a = richtungswinkel(p1, p2);
    // n stands at right angles to the wall and serves both ends, so the outlines run parallel. h
    // is half the thickness. For a wall from (0,0) along +x and h = 12, the y of a1, b1 and c1 is
    // 12, -12, 0 with side 0, then 24, 0, 12 with side 1 and 0, -24, -12 with side 2.
    const Punkt n{sinusberechnen(a), kosinusberechnen(a)};
    auto ecken = [&](Punkt p, Punkt &pa, Punkt &pb, Punkt &pc) {
        switch (bezugsseite) {
        case 1:
            pa = p + (2 * h) * n, pb = p, pc = p + h * n;
            break;
        case 2:
            pa = p, pb = p - (2 * h) * n, pc = p - h * n;
            break;
        default:
            pa = p + h * n, pb = p - h * n, pc = p;
            break;
        }
    };
    Wandecken e;
    ecken(p1, e.a1, e.b1, e.c1);
    ecken(p2, e.a2, e.b2, e.c2);
    return e;
}

Punkt oeffnungklemmen(Punkt f, Punkt d, Punkt e1, Punkt e2)
{
    if (e1 == e2)
        return f;
    // The x coordinates, or the y coordinates when E is vertical.
    const bool senkrecht = e1.x == e2.x;
    // f, e1 and e2 lie on one line, so a single coordinate orders them; x would be the same
    // everywhere on a vertical edge.
    auto teil = [senkrecht](Punkt p) { return senkrecht ? p.y : p.x; };
    const double s = teil(d), a = teil(e1), b = teil(e2);
    // A function and not a value, because the first test can move f before the second reads it.
    auto fw = [&] { return teil(f); };
    // Four cases from the edge's direction and the opening's sign. With the edge from 0 to 100 and
    // s = 30, f = 90 would end at 120 and moves to 70; with s = -30, f = 10 moves to 30. The test
    // against e2 comes last in each case, so an opening longer than the edge lies flush at e2 and
    // reaches beyond e1.
    if (a < b) {
        if (s > 0) {
            if (fw() < a)
                f = e1;
            if (fw() + s > b)
                f = e2 - d;
        } else {
            if (fw() + s < a)
                f = e1 - d;
            if (fw() > b)
                f = e2;
        }
    } else {
        if (s <= 0) {
            if (fw() > a)
                f = e1;
            if (fw() + s < b)
                f = e2 - d;
        } else {
            if (fw() + s > a)
                f = e1 - d;
            if (fw() < b)
                f = e2;
        }
    }
    return f;
}

Oeffnungsachsen oeffnungsachsen()
{
    const double q = double(wandwerkzeug.querwinkel);
    Oeffnungsachsen o;
    // u runs along the wall and v across it, from the opposite outline out through the picked one,
    // both of length 1. A step against v thus leads into the wall. An angle of 90 degrees gives u
    // = (1, 0) and v = (0, -1). querwinkel and wandkante must belong to the same face: whoever
    // swaps the edges must also renew the angle, as tuerseitewaehlen does.
    o.u = {std::sin(q), std::cos(q)};
    o.v = {std::cos(q), -std::sin(q)};
    const TWandwerkzeug &w = wandwerkzeug;
    o.e1 = fensterpunkt({w.wandkante[0], w.wandkante[1]});
    o.e2 = fensterpunkt({w.wandkante[2], w.wandkante[3]});
    return o;
}

// --- The panel's sizes -----------------------------------------------------------------

QString groessentext(double millimeter)
{
    return zahlzutext(millimeter * global.einheitenfaktor);
}

namespace {

// A width of the panel: centimetres, millimetres and window pixels of real
// size from the text (the default when it gives none).
bool breitelesen(QString &text, double &einstellung, double vorgabe, double &cm, double &mm, double &pixel)
{
    double v = 0;
    const bool gelesen = groesselesen(text, vorgabe, v);
    if (!gelesen)
        einstellung = vorgabe;
    // v is in the user's unit, the fields are not: with a factor of 0.1 the text 120 is 1200 mm
    // and 120 cm; at scale 50 and zoom 2 that makes 12 pixels.
    cm = v / global.einheitenfaktor / 10.0;
    mm = cm * 10.0;
    pixel = cm * 10.0 / wandebenenmassstab() / global.zoomfaktor;
    return gelesen;
}

} // namespace

bool fensterbreitelesen()
{
    TWandwerkzeug &w = wandwerkzeug;
    return breitelesen(architektur.fenstertext, architektur.fensterbreite, fensterbreitevorgabe, w.fensterbreitecm,
                       w.fensterbreitemm, w.fensterbreitepixel);
}

bool tuerbreitelesen()
{
    TWandwerkzeug &w = wandwerkzeug;
    return breitelesen(architektur.tuertext, architektur.tuerbreite, tuerbreitevorgabe, w.tuerbreitecm,
                       w.tuerbreitemm, w.tuerbreitepixel);
}

bool wandstaerkelesen()
{
    TWandwerkzeug &w = wandwerkzeug;
    // An empty box would read as the thickness 0: a wall of three lines on
    // top of each other without area, which doors and windows do not find.
    // It takes the default like a text that is no number, and says so.
    const bool leer = architektur.wandtext.trimmed().isEmpty();
    double v = 0;
    const bool gelesen = groesselesen(architektur.wandtext, wandstaerkevorgabe, v);
    if (!gelesen)
        architektur.wandstaerke = wandstaerkevorgabe;
    // leer was noted before the read, which fills an empty text with the default.
    if (leer)
        meldewege().fortschritt->statushinweiszeigen(
            QStringLiteral("Keine Wandstärke angegeben: die Wand wird %1 %2 stark.")
                .arg(groessentext(wandstaerkevorgabe), global.einheitenname));
    // Half the thickness, because wandeckenberechnen measures from the axis: 240 mm at scale 10
    // and zoom 2 are 12 pixels, stored as 6. wandstaerkemm keeps the whole thickness.
    w.wandmasspixel = v / global.einheitenfaktor / wandebenenmassstab() / global.zoomfaktor / 2.0;
    w.wandstaerkemm = v / global.einheitenfaktor;
    return gelesen;
}

namespace {

void textlesen(const QString &text, QString &ziel, double vorgabe, double &millimeter)
{
    // The text is kept exactly as typed, even half finished, so that it does not change under the
    // user's hands. A blank one leaves the last number in place, one that is no number sets the
    // default; the text itself is replaced later, when groesselesen reads it.
    ziel = text;
    if (text.trimmed().isEmpty())
        return;
    try {
        const double v = dezimaltextlesen(text.trimmed()) / global.einheitenfaktor;
        millimeter = std::isfinite(v) ? v : vorgabe;
    } catch (const std::exception &) {
        millimeter = vorgabe;
    }
}

} // namespace

void wandtextgeaendert(const QString &text)
{
    textlesen(text, architektur.wandtext, wandstaerkevorgabe, architektur.wandstaerke);
}

void tuertextgeaendert(const QString &text)
{
    textlesen(text, architektur.tuertext, tuerbreitevorgabe, architektur.tuerbreite);
}

void fenstertextgeaendert(const QString &text)
{
    textlesen(text, architektur.fenstertext, fensterbreitevorgabe, architektur.fensterbreite);
}

// --- The reference side --------------------------------------------------------------------

void bezugsseitesetzen(uint8_t seite)
{
    if (global.funktion != werkzeugeinzelwand && global.funktion != werkzeugwandzug)
        return;
    const bool zweiter = global.zweiterpunkt == 1;
    // The old band must go while the old side still holds: drawn once more with the new side, it
    // would not meet its own lines.
    if (zweiter && Werkzeugablauf::bandgezeigt())
        familie.vorschauzeichnen(2);
    wandwerkzeug.bezugsseite = seite;
    if (!zweiter)
        return;
    Werkzeugablauf::bandvergessen();
    // The band is drawn again at the second point as it stands.
    global.punkt2x = double(runden(global.punkt2x));
    global.punkt2y = double(runden(global.punkt2y));
    // The loan makes schrittbewegen keep point 2; otherwise it would search the snap point anew
    // and the wall's end could jump. The coordinates were rounded because the call takes whole
    // pixels, and with Shift held it compares them with point 1.
    const Leihgabe getippt(global.tastatureingabe, uint8_t(1));
    familie.schrittbewegen(2, int32_t(global.punkt2x), int32_t(global.punkt2y));
}

bool mauerseitewechseln()
{
    if (global.funktion != werkzeugeinzelwand && global.funktion != werkzeugwandzug)
        return false;
    // Goes round 0, 1, 2 and back to 0. The result tells whether a wall tool was there to take the
    // change.
    bezugsseitesetzen(uint8_t((wandwerkzeug.bezugsseite + 1) % 3));
    return true;
}

// --- The entries ----------------------------------------------------------------------------

void wandfunktionenanmelden()
{
    familieanmelden(Werkzeugfamilie::wand, &familie);
}

namespace {

// A click of the canvas takes the snapped point under the pointer, also when
// no pointer move came before it (a second click on the spot of the first);
// a point typed in the coordinate-entry panel stays as the panel set it.
void klickpunktnehmen(int32_t x, int32_t y, double &px, double &py)
{
    TGlobal &g = global;
    if (g.tastaturpunkt != 0 || g.tastatureingabe == 1)
        return;
    fangpunktsuchen(x, y, px, py);
    // The address tells that this is the second point. The Shift rule is the one of
    // schrittbewegen, so the wall ends where the band showed it.
    if (&px == &g.punkt2x && (g.funktion == werkzeugeinzelwand || g.funktion == werkzeugwandzug) &&
        g.shifttaste == 1) {
        if (std::fabs(x - g.punkt1x) > std::fabs(y - g.punkt1y))
            g.punkt2y = g.punkt1y;
        else
            g.punkt2x = g.punkt1x;
    }
    // The snap cross moves with the point.
    Zeichnungsanzeige &z = *meldewege().zeichnung;
    // The first call takes the cross away at its old place, the second draws it at the new one, so
    // cursorx and cursory must change between them. They count from the drawing's zero in pixels:
    // origin 100, zoom 2 and px 100 give 150.
    z.fangkreuzzeichnen();
    g.cursorx = px + speicher.ursprungx / g.zoomfaktor;
    g.cursory = py + speicher.ursprungy / g.zoomfaktor;
    z.fangkreuzzeichnen();
}

} // namespace

void Wandfamilie::punktsetzen(int schritt, int32_t x, int32_t y)
{
    TGlobal &g = global;
    if (schritt == 1)
        klickpunktnehmen(x, y, g.punkt1x, g.punkt1y);
    else if (schritt == 2)
        klickpunktnehmen(x, y, g.punkt2x, g.punkt2y);
    else if (schritt == 3)
        klickpunktnehmen(x, y, g.fangpunktx, g.fangpunkty);
    switch (schritt) {
    case 1: anfangsetzen(x, y); break;
    case 2: erzeugen(); break;
    case 3: daemmungsetzen(); break;
    default: break;
    }
}

void Wandfamilie::anfangsetzen(int32_t x, int32_t y)
{
    TWandwerkzeug &w = wandwerkzeug;
    const uint16_t f = global.funktion;
    const Punkt p1 = punkt1();
    if (!klickgueltig({p1}))
        return;
    w.gewaehltewandstaerke = 24;
    w.fensterbreitecm = 120;
    w.tuerbreitecm = 90;
    if (!ersterklick(p1, false)) {
        // The point went to the coordinate-entry panel.
        meldewege().zeichnung->cursorclip(true);
        return;
    }
    // Each read guarded: a size that is no number takes its default.
    bool gelesen = fensterbreitelesen();
    // The read stands before the && so that it also runs when the window's width has failed; the
    // other way round the door's text would be skipped.
    gelesen = tuerbreitelesen() && gelesen;
    if (f == werkzeugeinzelwand || f == werkzeugwandzug)
        gelesen = wandstaerkelesen() && gelesen;
    feldergezeigt(gelesen);
    // A chain starts with its first corner in slot 1. kettenpunktzahl counts corners, so it is one
    // more than the walls made, and kettenanfang is kept for the closing wall.
    if (f == werkzeugwandzug) {
        speicher.punktanzahl = 1;
        speicher.punktex[1] = p1.x;
        speicher.punktey[1] = p1.y;
        w.kettenpunktzahl = 1;
        w.kettenanfang = p1;
    }
    if (f == werkzeugeinzelwand)
        auswahlaufheben();
    if (f == werkzeugdaemmung)
        w.daemmunganfang = p1;
    if (f == werkzeugnische || f == werkzeugtuer || f == werkzeugfenster) {
        auswahlaufheben();
        int32_t kante = 0, partner = 0;
        wandkantesuchen(x, y, kante, partner);
        global.gewaehltesobjekt = kante;
        w.partnerobjekt = partner;
        if (kante == 0 || partner == 0) {
            // No wall under the click: the next click is a first click again.
            ersterschritt();
            meldewege().zeichnung->cursorclip(false);
            meldewege().zeichnung->cursorclip(true);
            return;
        }
        auswahlsetzen(kante, 1);
        auswahlsetzen(partner, 1);
        speicher.auswahlvorhanden = 1;
        double k[4], gk[4];
        linienpunktelesen(kante, k[0], k[1], k[2], k[3]);
        linienpunktelesen(partner, gk[0], gk[1], gk[2], gk[3]);
        const Punkt e1{k[0], k[1]}, e2{k[2], k[3]};
        const Punkt g1{gk[0], gk[1]}, g2{gk[2], gk[3]};
        // The opposite outline laid exactly parallel over the picked one's
        // length: the picked one moved across the wall onto its line.
        const Punkt f1 = wandlot({20.0, 20.0}, e1, e2);
        // Between parallel outlines the thickness can be measured at an arbitrary foot; the normal
        // through it is cut with the opposite line. From (0,0) to (100,0) with the partner at y =
        // 24: f1 is (20,0), quer (0,100), s (20,24) and d 24, so the opposite edge runs from
        // (0,24) to (100,24).
        const Punkt quer = Punkt{e1.y - e2.y, e2.x - e1.x};
        Punkt s = f1;
        schnittpunktberechnen(g1, g2, f1, f1 + quer, s);
        const double d = abstand(f1, s);
        const float phi = richtungswinkel(f1, s);
        const Punkt n1 = punktbeiwinkel(e1, d, phi), n2 = punktbeiwinkel(e2, d, phi);
        for (int i = 0; i < 4; ++i)
            w.wandkante[i] = k[i];
        w.gegenkante[0] = n1.x, w.gegenkante[1] = n1.y, w.gegenkante[2] = n2.x, w.gegenkante[3] = n2.y;
        const Punkt h = wandlot(n1, e1, e2);
        w.gewaehltewandstaerke = abstand(h, n1);
        global.startwinkel = richtungswinkel(n1, h);
        w.querwinkel = float(double(global.startwinkel) * 3.14159265358979323846 / 180.0);
    }
    meldewege().zeichnung->cursorclip(true);
}

void Wandfamilie::erzeugen()
{
    TGlobal &g = global;
    const uint16_t f = g.funktion;
    const Punkt p2 = punkt2();
    if (g.abbruchlaeuft != 0 || !eingabegueltig({punkt1(), p2}))
        return;
    meldewege().zeichnung->cursorclip(false);
    if (klickuebergeben(2, p2)) {
        meldewege().zeichnung->cursorclip(true);
        return;
    }
    // Remembers the pen for the rest of the function: the branches here and the drawing methods
    // they lead to set g.stift as they need, and it comes back on leaving.
    const Leihgabe stift(g.stift);
    if (f == werkzeugeinzelwand || f == werkzeugwandzug)
        g.stift = int8_t(architektur.wandstift);
    else if (f == werkzeugtuer)
        g.stift = int8_t(architektur.tuerstift);
    else if (f == werkzeugfenster)
        g.stift = int8_t(architektur.fensterstift);
    // The band goes before the drawing changes and while its state still holds. The step returns
    // to the first one ahead of the creation; a wall chain and the insulation then choose their
    // next step themselves.
    bandloeschen();
    ersterschritt();
    kopierstiftsetzen();
    try {
        switch (f) {
        case werkzeugeinzelwand:
        case werkzeugwandzug: wanderzeugen(); break;
        case werkzeugfenster: fenstererzeugen(); break;
        case werkzeugtuer: tuererzeugen(); break;
        case werkzeugnische: nischeerzeugen(); break;
        case werkzeugdaemmung:
            wandwerkzeug.daemmungende = p2;
            schrittsetzen(3);
            break;
        default: break;
        }
    } catch (const std::exception &) {
        // What was created stays in its undo step; the tool starts afresh.
        ersterschritt();
    }
    bandstiftsetzen(false);
    bandvergessen();
    if (g.zweiterpunkt == 1 || g.dritterpunkt == 1)
        meldewege().zeichnung->cursorclip(true);
}

void Wandfamilie::wanderzeugen()
{
    TGlobal &g = global;
    TWandwerkzeug &w = wandwerkzeug;
    const uint16_t f = g.funktion;
    const Leihgabe linienstil(g.linienstil, architektur.wandstil);
    const Punkt p1 = punkt1(), p2 = punkt2();
    bool erzeugt = false;
    // Two equal points make no wall, since they give no direction; the code after the block runs
    // all the same and keeps a chain going.
    if (!(p1 == p2)) {
        const Wandecken e = wandeckenberechnen(p1, p2, w.wandmasspixel, w.bezugsseite);
        g.startwinkel = richtungswinkel(p1, p2);
        bool zurueck = false;
        if (f == werkzeugwandzug && w.kettenpunktzahl > 1) {
            // The previous wall of the chain: the newest live side lines.
            int32_t neueste = 0;
            // Counting down finds the newest one first. It stops at 3 because a wall has three
            // side lines and neueste - 2 is looked at below.
            for (int32_t i = speicher.objektanzahl; i >= 3 && neueste == 0; --i)
                if (speicher.objekttyp[i] == 11 && eintraglebt(i))
                    neueste = i;
            if (neueste != 0) {
                int32_t ha = 0, hb = 0, hc = 0;
                const bool treffer =
                    wandanschlusssuchen(g.aktiverplanteil, 0, 0, 0, zeichnungspunkt(e.a2), zeichnungspunkt(e.b2),
                                        zeichnungspunkt(e.c2), ha, hb, hc);
                // The new wall's far end meets one of the last wall's three lines: with neueste =
                // 12 these are the entries 10 to 12. Such a wall would run back onto its
                // predecessor and is not made.
                for (int32_t h : {ha, hb, hc})
                    zurueck = zurueck || (treffer && h != 0 && h >= neueste - 2 && h <= neueste);
            }
        }
        if (!zurueck) {
            auswahlaufheben();
            undoschrittanlegen();
            const int32_t n = speicher.objektanzahl;
            for (auto [a, b] : {std::pair{e.a1, e.a2}, std::pair{e.b1, e.b2}, std::pair{e.c1, e.c2}})
                stempeln(wandlinieerzeugen(g.farbe, a.x, a.y, b.x, b.y));
            // Six points: the corners and, between them, the middles of both ends, where the axis
            // stops. Point k goes to slot k + 1, as the buffer counts from 1.
            const Punkt punkte[] = {e.a1, e.a2, mitte(e.a2, e.b2), e.b2, e.b1, mitte(e.b1, e.a1)};
            for (int k = 0; k < 6; ++k) {
                speicher.punktex[k + 1] = punkte[k].x;
                speicher.punktey[k + 1] = punkte[k].y;
            }
            speicher.punktanzahl = 6;
            // The presets are cleared right after this polygon, or later ones would take over the
            // wall's background.
            erzeugung.hintergrundvorgabe = architektur.mauerhintergrund;
            erzeugung.hintergrundfarbevorgabe = architektur.mauerhintergrundfarbe;
            // Negative for the creation, as in maskeerzeugen; the second turn restores the sign
            // before the edges are made.
            g.linienstil = int16_t(-g.linienstil);
            const int32_t polygon = polygonerzeugen(g.zweitfarbe, 0);
            g.linienstil = int16_t(-g.linienstil);
            erzeugung.hintergrundvorgabe = 0;
            erzeugung.hintergrundfarbevorgabe = 0;
            if (polygon != 0) {
                randsetzen(polygon, 0);
                transparenzsetzen(polygon, 0);
                texturwertesetzen(polygon, 0, 0, 0);
                const TMBSchraffur *muster = architektur.wandschraffiert ? schraffurobjektholen() : nullptr;
                if (muster) {
                    schraffurnamesetzen(polygon, muster->bezeichnung);
                    const double drehung = werkzeugoptionen.schraffurdrehung;
                    schraffurwinkelsetzen(polygon, std::isfinite(drehung) ? float(drehung) : 0.0f);
                } else {
                    schraffurnamesetzen(polygon, QString());
                }
                zweitfarbesetzen(polygon, g.zweitfarbe);
                stempeln(polygon);
            }
            for (auto [a, b] : {std::pair{e.a1, e.a2}, std::pair{e.a2, e.b2}, std::pair{e.b1, e.b2},
                                std::pair{e.b1, e.a1}})
                stempeln(wandkanteerzeugen(g.farbe, a.x, a.y, b.x, b.y));
            auswahlauswerten();
            g.gruppeohneauswahl = 1;
            g.neuergruppenname = QStringLiteral("Mauerlinien");
            auswahlgruppieren();
            auswahlaufheben();
            // The engine sees the new wall as selected.
            for (int32_t i = n + 1; i <= speicher.objektanzahl; ++i)
                auswahlsetzen(i, 1);
            speicher.auswahlvorhanden = 1;
            erzeugt = true;
        }
    }
    meldewege().zeichnung->cursorclip(false);
    if (f == werkzeugwandzug) {
        schrittsetzen(2);
        // The next wall starts where this one ended. When none was made the start stays, so the
        // user can choose another end. punktanzahl returns to the chain's count because the
        // polygon used the same field for its six points.
        if (erzeugt) {
            g.punkt1x = g.punkt2x;
            g.punkt1y = g.punkt2y;
            ++w.kettenpunktzahl;
            speicher.punktanzahl = w.kettenpunktzahl;
        }
    }
    waendeverschneiden(g.aktiverplanteil);
    auswahlaufheben();
    g.teilbild = 0;
    meldewege().zeichnung->figurzeichnen();
}

namespace {

// The wall outline picked by the first click of a niche, door or window: its
// pen and colour; its colour is the second colour while the element is made,
// and the second colour comes back afterwards.
class GewaehlteWand
{
public:
    GewaehlteWand()
        : position(global.gewaehltesobjekt), stift(uint8_t(std::clamp<int16_t>(stiftlesen(position), 0, 255)))
    {
        objektfarbelesen(position, farbe);
        global.zweitfarbe = farbe;
    }

    const int32_t position;
    const uint8_t stift;
    uint32_t farbe = 0;

private:
    // A member is set up before the constructor's body runs, so this one remembers the user's
    // second colour before the body overwrites it.
    const Leihgabe<uint32_t> zweitfarbe_{global.zweitfarbe};
};

} // namespace

void Wandfamilie::fenstererzeugen()
{
    TGlobal &g = global;
    const TWandwerkzeug &w = wandwerkzeug;
    const GewaehlteWand gw;
    const int32_t wand = gw.position;
    const uint8_t k = gw.stift;
    const uint32_t wandfarbe = gw.farbe;
    const Oeffnungsachsen o = oeffnungsachsen();
    const double l = w.fensterbreitepixel, t = w.wandmasspixel;
    const double m = wandebenenmassstab(), z = g.zoomfaktor;
    const double rand = oeffnungsrand(wand);
    // The same clamping and corners as in fensterfigur, so the window is made where its band
    // stood; a change must go into both.
    const Punkt fa = oeffnungklemmen(wandlot(punkt2(), o.e1, o.e2), l * o.u, o.e1, o.e2);
    // The gap between the two frame lines: 100 mm in pixels, but at most half the wall.
    const double df = std::min(t / 2, 100.0 / m / z);
    const Punkt pb = fa + l * o.u, pc = pb - t * o.v, pd = fa - t * o.v;
    auswahlaufheben();
    undoschrittanlegen();
    // The mask reaches beyond both outlines by rand, but not along the wall. It is made ahead of
    // the lines so that they lie on top of it.
    maskeerzeugen({fa + rand * o.v, pb + rand * o.v, pc - rand * o.v, pd - rand * o.v, fa + rand * o.v});
    g.stift = int8_t(architektur.bruestungsstift);
    linie(g.farbe, fa, pb);
    linie(g.farbe, pc, pd);
    {
        const Leihgabe linienstil(g.linienstil);
        g.stift = int8_t(architektur.fensterstift);
        g.linienstil = architektur.fensterstil;
        // Both lines lie evenly about the wall's middle: t = 24 and df = 8 put them 8 and 16
        // pixels from the picked face.
        const Punkt r1a = fa - (t / 2 - df / 2) * o.v, r1b = pb - (t / 2 - df / 2) * o.v;
        const Punkt r2a = fa - (t / 2 + df / 2) * o.v, r2b = pb - (t / 2 + df / 2) * o.v;
        linie(g.farbe, r1a, r1b);
        linie(g.farbe, r2a, r2b);
        const double c = 120.0 / m / z;
        linie(g.farbe, r1a + c * o.u, r2a + c * o.u);
        linie(g.farbe, r1b - c * o.u, r2b - c * o.u);
        g.stift = int8_t(k);
        linie(wandfarbe, pb, pc);
        linie(wandfarbe, pd, fa);
    }
    gruppeabschliessen("Fenster");
}

void Wandfamilie::tuererzeugen()
{
    TGlobal &g = global;
    const TWandwerkzeug &w = wandwerkzeug;
    const GewaehlteWand gw;
    const int32_t wand = gw.position;
    const uint8_t k = gw.stift;
    const uint32_t wandfarbe = gw.farbe;
    auswahlaufheben();
    undoschrittanlegen();
    const Oeffnungsachsen o = oeffnungsachsen();
    const double l = w.tuerbreitepixel, t = w.wandmasspixel;
    const double rand = oeffnungsrand(wand);
    // Face and thickness are those the last new band left in wandwerkzeug; the steps here repeat
    // tuerfigur.
    const Punkt d = (w.tueranschlag == 1 ? -l : l) * o.u;
    const Punkt f = oeffnungklemmen(wandlot(punkt2(), o.e1, o.e2), d, o.e1, o.e2);
    const Punkt pb = f + d, pc = pb - t * o.v, pd = f - t * o.v, q = f + l * o.v;
    {
        const Leihgabe linienstil(g.linienstil, int16_t(1));
        maskeerzeugen({f + rand * o.v, pb + rand * o.v, pc - rand * o.v, pd - rand * o.v, f + rand * o.v});
        g.stift = int8_t(k);
        g.linienstil = architektur.tuerstil;
        linie(wandfarbe, pb, pc);
        linie(wandfarbe, pd, f);
        g.stift = int8_t(architektur.tuerstift);
        linie(g.farbe, f, q);
        g.stift = int8_t(architektur.tuerbogenstift);
        float b1 = richtungswinkel(f, pb), b2 = richtungswinkel(f, q);
        float anfang = b1, ende = b2;
        // The arc is given a start below its end. With tueranschlag 0 it runs from the closed leaf
        // to the open one, else from the open to the closed, and an end that passed 360 is raised:
        // 270 and 0 become 270 to 360, 300 and 30 become 300 to 390.
        if (w.tueranschlag == 0) {
            if (b2 < b1)
                b2 += 360.0f;
            anfang = b1, ende = b2;
        } else {
            if (b1 < b2)
                b1 += 360.0f;
            anfang = b2, ende = b1;
        }
        stempeln(bogenerzeugen(g.farbe, 0, f.x, f.y, l, l, anfang, ende, 0.0f, 0));
    }
    gruppeabschliessen("Tür");
}

void Wandfamilie::nischeerzeugen()
{
    TGlobal &g = global;
    const TWandwerkzeug &w = wandwerkzeug;
    const GewaehlteWand gw;
    const int32_t wand = gw.position;
    const Oeffnungsachsen o = oeffnungsachsen();
    const double t = w.wandmasspixel;
    const Punkt f = wandlot(punkt1(), o.e1, o.e2), gp = wandlot(punkt2(), o.e1, o.e2);
    const double tiefe = std::min(abstand(punkt2(), gp), t);
    // A niche without width or depth is no niche.
    if (!(abstand(f, gp) > 1e-9) || !(tiefe > 1e-9)) {
        // Leaves ahead of undoschrittanlegen, so no empty undo step arises.
        auswahlaufheben();
        meldewege().zeichnung->cursorclip(false);
        return;
    }
    // tiefe was cut to t, so a pointer as far away as the wall is thick, or farther, gives exactly
    // t and an opening right through.
    const bool durch = tiefe >= t;
    const Punkt f2 = f - tiefe * o.v, g2 = gp - tiefe * o.v;
    const uint32_t wandfarbe = gw.farbe;
    const uint8_t k = gw.stift;
    const int16_t wandstil = linienstillesen(wand);
    const double rand = oeffnungsrand(wand);
    auswahlaufheben();
    undoschrittanlegen();
    // Right through, the mask also covers the opposite outline's stroke; otherwise it ends at the
    // niche's back and leaves that outline standing.
    if (durch)
        maskeerzeugen({gp + rand * o.v, f + rand * o.v, f2 - rand * o.v, g2 - rand * o.v, gp + rand * o.v});
    else
        maskeerzeugen({gp + rand * o.v, f + rand * o.v, f2, g2, gp + rand * o.v});
    {
        // The colour, line style and pen of the user come back before the group.
        const Zeichenattributewahren attribute;
        g.stift = int8_t(k);
        if (durch) {
            // The back line in white covers the opposite outline inside the opening.
            g.linienstil = wandstil;
            linie(weiss, f2, g2);
        } else {
            g.linienstil = 1;
            linie(wandfarbe, f2, g2);
        }
        g.linienstil = 1;
        linie(wandfarbe, f, f2);
        linie(wandfarbe, g2, gp);
    }
    gruppeabschliessen("Mauerdurchbruch");
}

void Wandfamilie::daemmungsetzen()
{
    TGlobal &g = global;
    const TWandwerkzeug &w = wandwerkzeug;
    const Punkt p3 = drittpunkt();
    if (g.abbruchlaeuft != 0 || !eingabegueltig({w.daemmunganfang, w.daemmungende, p3}))
        return;
    meldewege().zeichnung->cursorclip(false);
    if (klickuebergeben(3, p3)) {
        meldewege().zeichnung->cursorclip(true);
        return;
    }
    bandloeschen();
    ersterschritt();
    kopierstiftsetzen();
    const Daemmungsband band = daemmungsbandberechnen(w.daemmunganfang, w.daemmungende, p3);
    // An invalid band makes nothing: the tool already stands at its first step, and the band's pen
    // and state are still reset at the end.
    if (band.gueltig) {
        const Leihgabe stift(g.stift, int8_t(architektur.daemmungstift));
        const Leihgabe linienstil(g.linienstil, int16_t(1));
        try {
            auswahlaufheben();
            undoschrittanlegen();
            linie(g.farbe, band.rand1a, band.rand1b);
            linie(g.farbe, band.rand2a, band.rand2b);
            int32_t n = 0;
            for (const Punkt &p : band.welle) {
                // The buffer is filled up to slot 32767 at most; daemmungsbandberechnen makes no
                // more than 30001 points, so the wave is not cut short.
                if (n >= 32767)
                    break;
                ++n;
                speicher.punktex[n] = p.x;
                speicher.punktey[n] = p.y;
            }
            speicher.punktanzahl = n;
            const int32_t welle = splineerzeugen(g.farbe, 0);
            if (welle != 0) {
                splineartsetzen(welle, 1);
                stempeln(welle);
            }
            speicher.punktanzahl = 0;
            gruppeabschliessen("Dämmung");
        } catch (const std::exception &) {
        }
    }
    bandstiftsetzen(false);
    bandvergessen();
}

void Wandfamilie::werkzeugbeenden()
{
    TGlobal &g = global;
    const uint16_t f = g.funktion;
    auswahlaufheben();
    bandloeschen();
    ersterschritt();
    bandvergessen();
    meldewege().zeichnung->cursorclip(false);
    if (f == werkzeugwandzug) {
        // More than two corners means at least two walls, so there is something to close; a
        // cancelled tool closes nothing. An exception from the closing wall must not stop the
        // resetting below.
        if (wandwerkzeug.kettenpunktzahl > 2 && g.abbruchlaeuft == 0) {
            try {
                kettenschluss();
            } catch (const std::exception &) {
            }
        }
        wandwerkzeug.kettenpunktzahl = 0;
        auswahlaufheben();
        g.teilbild = 0;
        meldewege().zeichnung->figurzeichnen();
    }
    speicher.punktanzahl = 0;
    eingabepanelzuruecksetzen();
}

// The closing wall from the end of the last wall back to the chain's first
// point: side lines and axis only, in the step of the chain's last wall.
void Wandfamilie::kettenschluss()
{
    TGlobal &g = global;
    const TWandwerkzeug &w = wandwerkzeug;
    // wanderzeugen moved punkt1 to the last wall's end. A chain that the user already led back to
    // its start needs no closing wall.
    const Punkt p1 = punkt1(), p2 = w.kettenanfang;
    if (p1 == p2)
        return;
    const Wandecken e = wandeckenberechnen(p1, p2, w.wandmasspixel, w.bezugsseite);
    {
        const Leihgabe stift(g.stift, int8_t(architektur.wandstift));
        const Leihgabe linienstil(g.linienstil, architektur.wandstil);
        auswahlaufheben();
        const int32_t n = speicher.objektanzahl;
        for (auto [a, b] : {std::pair{e.a1, e.a2}, std::pair{e.b1, e.b2}, std::pair{e.c1, e.c2}})
            stempeln(wandlinieerzeugen(g.farbe, a.x, a.y, b.x, b.y));
        auswahlauswerten();
        g.neuergruppenname = QStringLiteral("Mauerlinien");
        auswahlgruppieren();
        auswahlauswerten();
        if (speicher.auswahlvorhanden == 1)
            meldewege().zeichnung->rahmenloeschen();
        for (int32_t i = n + 1; i <= speicher.objektanzahl; ++i)
            auswahlsetzen(i, 1);
        speicher.auswahlvorhanden = 1;
        // Grouped twice: first the lines as Mauerlinien, then everything appended since n as
        // Mauer, which is why the entries were selected again.
        g.neuergruppenname = QStringLiteral("Mauer");
        auswahlgruppieren();
        auswahlaufheben();
        meldewege().zeichnung->cursorclip(false);
    }
    // Runs once the lines are grouped and the loans of pen and line style have ended with the
    // block.
    waendeverschneiden(g.aktiverplanteil);
}

void Wandfamilie::vorschauloeschen()
{
    bandloeschen();
}
