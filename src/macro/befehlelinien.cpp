// The path state and the line commands: the current point that MOVETO and
// RMOVETO move (the interpreter carries out MOVETO and LINETO itself), the
// lines, marker points, boxes and the aligned dimension drawn from it, the
// sheet format and the user origin.
#include <cmath>

#include "geometrie/schnitt.h"
#include "geometrie/winkel.h"
#include "kernel/bemassung/bemassung.h"
#include "kernel/speicher/blaetter.h"
#include "kernel/speicher/geometriezugriff.h"
#include "kernel/speicher/global.h"
#include "kernel/speicher/meldewege.h"
#include "kernel/speicher/objekterzeugung.h"
#include "kernel/speicher/objektspeicher.h"
#include "macro/makrobefehle.h"
#include "macro/makroobjekte.h"
#include "macro/makrostapel.h"
#include "macro/makrowerte.h"
#include "macro/makrozeichnung.h"
#include "platform/leihgabe.h"
#include "platform/zahlen.h"

namespace {

// Moves the current point and also remembers it as the path start that CLOSEPATH draws back to.
// The line, marker and box commands move only the current point, so the start stays put while a
// path grows.
void pfadanfangsetzen(Punkt p)
{
    makrozeichnung.aktuellerpunktsetzen(p);
    makrozeichnung.pfadanfangx = p.x;
    makrozeichnung.pfadanfangy = p.y;
}

// The two top operands as a point (absolute) or as an offset from the
// current point (relative); both are popped.
Punkt zielpunktnehmen(bool relativ)
{
    // The x text lies below the y text, so x is operand(1) and y is the top. Both are read before
    // the pop, which removes their slots.
    const Punkt p = relativ ? makrozeichnung.aktuellerpunkt() + makroversatzlesen(operand(1), operand())
                            : makropunktlesen(operand(1), operand());
    operandenentfernen(2);
    return p;
}

void SETFORMAT(Befehlsrahmen &r)
{
    if (!operandenpruefen(2, r.wort))
        return;
    // Both texts are copied first, because the pop takes away the operands they come from.
    const QString breite = operand(1);
    const QString hoehe = operand();
    operandenentfernen(2);
    try {
        // Dividing by k turns macro lengths into sheet lengths: with k = 2 a width of 200 is
        // stored as 100.
        const double k = global.einheitenfaktor * r.massstab;
        global.blattbreite = makroganzgerundet(makrozahl(breite) / k);
        global.blatthoehe = makroganzgerundet(makrozahl(hoehe) / k);
        // The sheet position is derived from the size just stored, so the size has to be set
        // first.
        global.blattx = blattmittex(global.blattbreite);
        global.blatty = blattmittey(global.blatthoehe);
        setblatt();
        blattvariablensetzen(r.massstab, true);
        meldewege().zeichnung->figurzeichnen();
    } catch (const std::exception &) {
        psfehler(99, r.wort);
    }
}

void SETZEROPOINT(Befehlsrahmen &r)
{
    if (!operandenpruefen(2, r.wort))
        return;
    const Punkt p = zielpunktnehmen(false);
    // Only the current point moves here. The path start keeps its old place, so a later CLOSEPATH
    // still returns there.
    makrozeichnung.aktuellerpunktsetzen(p);
    global.nullpunktx = p.x;
    global.nullpunkty = p.y;
    blattvariablensetzen(r.massstab, false);
}

// Begins a new path: from (10, 5) an offset read as (3, 0) makes (13, 5) both the current point
// and the path start.
void RMOVETO(Befehlsrahmen &r)
{
    if (operandenpruefen(2, r.wort))
        pfadanfangsetzen(zielpunktnehmen(true));
}

void linienzug(Punkt ziel)
{
    // The line needs the old current point as its beginning, so the point advances only after the
    // line is created.
    makroundoanlegen();
    makrolinieerzeugen(makrozeichnung.aktuellerpunkt(), ziel);
    makrozeichnung.aktuellerpunktsetzen(ziel);
}

void RLINETO(Befehlsrahmen &r)
{
    if (operandenpruefen(2, r.wort))
        linienzug(zielpunktnehmen(true));
}

void CLOSEPATH(Befehlsrahmen &)
{
    // Takes no operands. The path start is left unchanged, and the current point ends up on it.
    linienzug({makrozeichnung.pfadanfangx, makrozeichnung.pfadanfangy});
}

void markerpunkt(Befehlsrahmen &r, bool relativ)
{
    if (!operandenpruefen(2, r.wort))
        return;
    const Punkt ziel = zielpunktnehmen(relativ);
    makroundoanlegen();
    const TMakrozeichnung &z = makrozeichnung;
    // A marker is stored as a line whose two ends coincide at the target; its size and type travel
    // in the two arrow fields.
    const int32_t position = linieerzeugen(global.farbe, z.makrozweitfarbe, 0, 0, 1, 1, z.makromehrfarbig);
    if (makroobjektstempeln(position)) {
        linienpunktesetzen(position, ziel.x, ziel.y, ziel.x, ziel.y);
        // With the limits kept by SETPOINT, sizes -2 to 2 give 21 to 25 and types 0 to 14 give 21
        // to 35, so both sums fit a byte.
        pfeilesetzen(position, uint8_t(23 + z.markergroesse), uint8_t(21 + z.markertyp));
        makroobjektzeigen(position);
    }
    // The current point moves even when the stamping failed and no marker was shown.
    makrozeichnung.aktuellerpunktsetzen(ziel);
}

void POINT(Befehlsrahmen &r)
{
    markerpunkt(r, false);
}

void RPOINT(Befehlsrahmen &r)
{
    markerpunkt(r, true);
}

void SETPOINT(Befehlsrahmen &r)
{
    if (!operandenpruefen(2, r.wort))
        return;
    const QString groessetext = operand();
    const QString typtext = operand(1);
    operandenentfernen(2);
    // A text that is no integer reports error 5 and counts as 0, so the command still sets both
    // marker values.
    const auto lesen = [&r](const QString &text) {
        int32_t wert = 0;
        if (!textzuganzzahlversuchen(text, wert)) {
            psfehler(5, r.wort);
            wert = 0;
        }
        return wert;
    };
    const int32_t typ = lesen(typtext);
    const int32_t groesse = lesen(groessetext);
    makrozeichnung.markertyp = int8_t(std::clamp(typ, 0, 14));
    makrozeichnung.markergroesse = int8_t(std::clamp(groesse, -2, 2));
}

void MEASURELINE(Befehlsrahmen &r)
{
    if (!operandenpruefen(6, r.wort))
        return;
    const Punkt p1 = makropunktlesen(operand(5), operand(4));
    const Punkt p2 = makropunktlesen(operand(3), operand(2));
    const Punkt p3 = makropunktlesen(operand(1), operand());
    operandenentfernen(6);
    // Starting from p3 gives f a defined value before the foot of the perpendicular is asked for.
    Punkt f = p3;
    lotfusspunktberechnen(p1, p2, p3, f);
    // Shifting p1 and p2 by p3 - f puts the dimension line through p3, parallel to the measured
    // one. For p1 (0, 0), p2 (10, 0) and p3 (4, 3) the foot is (4, 0), and the shifted ends are
    // (0, 3) and (10, 3).
    const Punkt a = fensterpixel(p3 + (p1 - f));
    const Punkt b = fensterpixel(p3 + (p2 - f));
    const Punkt c = fensterpixel(p1);
    const Punkt d = fensterpixel(p2);
    makroundoanlegen();
    bemassung.masszahltext.clear();
    const int32_t vorher = speicher.objektanzahl;
    {
        const Leihgabe mitmasslinie(massvorgaben.masslinieausblenden, uint8_t(0));
        bemassungerzeugen(2, global.farbe, a.x, a.y, b.x, b.y, c.x, c.y, d.x, d.y, 0, 0);
    }
    // An unchanged object count means that no dimension was created, so there is nothing to
    // finish.
    if (speicher.objektanzahl != vorher)
        makroobjektfertig(speicher.objektanzahl);
}

void box(Befehlsrahmen &r, bool relativ)
{
    if (!operandenpruefen(2, r.wort))
        return;
    const Punkt t = zielpunktnehmen(relativ);
    Punkt ecken[4];
    makroboxecken(makrozeichnung.aktuellerpunkt(), t, ecken);
    makroundoanlegen();
    // The modulo closes the outline: the last pass joins ecken[3] to ecken[0].
    for (int i = 0; i < 4; ++i)
        makrolinieerzeugen(ecken[i], ecken[(i + 1) % 4]);
    makrozeichnung.aktuellerpunktsetzen(t);
}

void BOX(Befehlsrahmen &r)
{
    box(r, false);
}

void RBOX(Befehlsrahmen &r)
{
    box(r, true);
}

const Befehlseintrag befehle[] = {
    {"SETFORMAT", &SETFORMAT}, {"SETZEROPOINT", &SETZEROPOINT}, {"RMOVETO", &RMOVETO},
    {"RLINETO", &RLINETO},     {"CLOSEPATH", &CLOSEPATH},       {"POINT", &POINT},
    {"RPOINT", &RPOINT},       {"SETPOINT", &SETPOINT},         {"MEASURELINE", &MEASURELINE},
    {"BOX", &BOX},             {"RBOX", &RBOX},
};

} // namespace

std::span<const Befehlseintrag> linienbefehle()
{
    // The span points into the constant table above, which lives as long as the program, so
    // callers may keep it.
    return befehle;
}
