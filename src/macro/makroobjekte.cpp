/*
 * Turns macro operands into drawing geometry and takes created objects through their stamps.
 * Coordinates pass through the coordinate reader, lengths are divided by the factor k, and offsets
 * use the point path with the origin taken off again. Point lists go from the stack into the
 * shared point buffer. An object is stamped first and shown last, so that a caller can still set
 * its data in between.
 */
#include "macro/makroobjekte.h"

#include "geometrie/schnitt.h"
#include "geometrie/winkel.h"
#include "kernel/bemassung/masse.h"
#include "kernel/konstruktion/geometrie.h"
#include "kernel/speicher/geometriezugriff.h"
#include "kernel/speicher/global.h"
#include "kernel/speicher/meldewege.h"
#include "kernel/speicher/objekterzeugung.h"
#include "kernel/speicher/objektspeicher.h"
#include "kernel/speicher/undo.h"
#include "macro/makrolauf.h"
#include "macro/makrostapel.h"
#include "macro/makrowerte.h"
#include "macro/makrozeichnung.h"

namespace {

const QString null = QStringLiteral("0");

const QString &oderNull(const QString &text)
{
    return text.isEmpty() ? null : text;
}

// A coordinate operand as koordinatentextlesen reads it, from the number the
// value keeps where it keeps one.
double koordinatenwert(const Makrowert &wert)
{
    if (wert.zahlbekannt())
        return wert.zahlwert();
    // Only a truly empty operand reads as 0; one made of blanks stays as it is and is refused
    // below.
    const QString &text = oderNull(wert.text());
    if (text.trimmed().isEmpty())
        throw Konvertierungsfehler(QStringLiteral("'%1' ist kein gültiger Gleitkommawert").arg(text));
    return dezimaltextlesen(text);
}

} // namespace

double makrofaktor()
{
    return global.einheitenfaktor * massstabvonplanteil(global.aktiverplanteil);
}

Punkt makropunktlesen(const QString &x, const QString &y)
{
    Punkt p;
    koordinatentextlesen(oderNull(x), oderNull(y), p.x, p.y);
    return p;
}

Punkt makropunktlesen(const Makrowert &x, const Makrowert &y)
{
    Punkt p;
    if (!koordinatenzahlenlesen(koordinatenwert(x), koordinatenwert(y), p.x, p.y))
        throw Konvertierungsfehler(QStringLiteral("'%1; %2' ist kein gültiger Punkt").arg(x.text(), y.text()));
    return p;
}

Punkt makroversatzlesen(const QString &dx, const QString &dy)
{
    // The reader adds the origin, which an offset must not contain. With origin (100, 200), k = 1
    // and unturned axes, the offset (10, 5) reads as (110, 195) and leaves (10, -5).
    return makropunktlesen(dx, dy) - Punkt{global.nullpunktx, global.nullpunkty};
}

Punkt makroversatzlesen(const Makrowert &dx, const Makrowert &dy)
{
    return makropunktlesen(dx, dy) - Punkt{global.nullpunktx, global.nullpunkty};
}

double makrolaengelesen(const QString &laenge)
{
    // With a unit factor of 0.1 and a scale of 50, k is 5 and a length of 20 gives 4 drawing
    // units.
    return makrozahl(laenge) / makrofaktor();
}

double makrolaengelesen(const Makrowert &laenge)
{
    return makrozahl(laenge) / makrofaktor();
}

Punkt fensterpixel(Punkt zeichnung)
{
    // The zoom factor counts drawing units per pixel: at 0.5, a point 10 units right of the view's
    // origin lies at pixel 20.
    return {(zeichnung.x - speicher.ursprungx) / global.zoomfaktor,
            (zeichnung.y - speicher.ursprungy) / global.zoomfaktor};
}

Punkt makrokoordinaten(Punkt zeichnung)
{
    const double k = makrofaktor();
    return {(zeichnung.x - global.nullpunktx) * k, -(zeichnung.y - global.nullpunkty) * k};
}

void blattvariablensetzen(double s, bool mitgroesse)
{
    const TGlobal &g = global;
    const double k = g.einheitenfaktor * s;
    if (mitgroesse) {
        vordefiniertsetzen(makrozeile::workb, makrozahltext(g.blattbreite * k));
        vordefiniertsetzen(makrozeile::workh, makrozahltext(g.blatthoehe * k));
    }
    vordefiniertsetzen(makrozeile::paperleft, makrozahltext((g.blattx - g.nullpunktx) * k));
    vordefiniertsetzen(makrozeile::paperright, makrozahltext((g.blattx + g.blattbreite - g.nullpunktx) * k));
    // The y axis is flipped: origin y 50, sheet top 0, height 200 and k = 1 give papertop 50 and
    // paperbottom -150.
    vordefiniertsetzen(makrozeile::papertop, makrozahltext((g.nullpunkty - g.blatty) * k));
    vordefiniertsetzen(makrozeile::paperbottom, makrozahltext((g.nullpunkty - g.blatty - g.blatthoehe) * k));
}

void makroboxecken(Punkt c, Punkt t, Punkt ecken[4])
{
    ecken[0] = c;
    ecken[2] = t;
    const float a = global.achsenwinkel;
    if (a == 0.0f) {
        ecken[1] = {t.x, c.y};
        ecken[3] = {c.x, t.y};
        return;
    }
    // A direction along the turned x axis, its sine negated because drawing y runs downwards. The
    // length of 100 does not matter, as only the line through the two points counts.
    const Punkt u{100.0 * kosinusberechnen(a), -100.0 * sinusberechnen(a)};
    ecken[1] = t;
    ecken[3] = c;
    // K2 is the foot of the perpendicular from T on the axis line through C, K4 that from C on the
    // parallel through T.
    lotfusspunktberechnen(c, c + u, t, ecken[1]);
    lotfusspunktberechnen(t, t + u, c, ecken[3]);
}

bool makropunktanzahllesen(const QString &wort, const QString &text, int32_t &n)
{
    n = makroganzzahl(text);
    // A count of 0 passes. n is already overwritten when the count is refused, so it may be used
    // only after true.
    if (n < 0 || n > punktpuffermaximum) {
        psfehler(5, wort);
        return false;
    }
    return true;
}

bool makropunktanzahlnehmen(const QString &wort, int32_t &n)
{
    // The stack is checked before its top is read, and a count out of range stays on it.
    if (!operandenpruefen(1, wort) || !makropunktanzahllesen(wort, operand(), n))
        return false;
    operandenentfernen(1);
    speicher.punktanzahl = n;
    return true;
}

bool makropunktlistelesen(const QString &wort, int32_t n, bool relativ, bool pixel)
{
    TObjektspeicher &s = speicher;
    TMakrozeichnung &z = makrozeichnung;
    // Fills from index 1 and does not check n against the buffer; the count must have passed
    // makropunktanzahllesen.
    for (int32_t i = 1; i <= n; ++i) {
        if (!operandenpruefen(2, wort))
            return false;
        Punkt p;
        if (relativ) {
            // Each offset starts from the point before it: from x = 10, two offsets of 5 give 15
            // and 20. The current point is stored before the pixel conversion, so it stays in
            // drawing units. Absolute pairs leave it alone.
            p = Punkt{z.makropunktx, z.makropunkty} + makroversatzlesen(operand(1), operand());
            z.makropunktx = p.x;
            z.makropunkty = p.y;
        } else {
            p = makropunktlesen(operand(1), operand());
        }
        operandenentfernen(2);
        if (pixel)
            p = fensterpixel(p);
        s.punktex[i] = p.x;
        s.punktey[i] = p.y;
    }
    return true;
}

void makroundoanlegen()
{
    // Later calls do nothing while the flag is set; a reset of the run state clears it.
    if (makrolauf.makroundoangelegt == 0) {
        undoschrittanlegen();
        makrolauf.makroundoangelegt = 1;
    }
}

bool makroobjektstempeln(int32_t position)
{
    if (position <= 0)
        return false;
    erstellschrittsetzen(position, speicher.undoschritt);
    tauschschrittsetzen(position, 0);
    return true;
}

void makroobjektzeigen(int32_t position)
{
    if (position <= 0)
        return;
    meldewege().zeichnung->objektzeichnen(position);
    if (makrozeichnung.makrogruppeoffen == 1)
        auswahlsetzen(position, 1);
}

bool makroobjektfertig(int32_t position)
{
    if (!makroobjektstempeln(position))
        return false;
    makroobjektzeigen(position);
    return true;
}

int32_t makrolinieerzeugen(Punkt a, Punkt b)
{
    const TMakrozeichnung &z = makrozeichnung;
    const int32_t position = linieerzeugen(global.farbe, z.makrozweitfarbe, 0, 0, 1, 1, z.makromehrfarbig);
    if (!makroobjektstempeln(position))
        return 0;
    // The real ends are set only after the line exists, so showing it has to wait until here.
    linienpunktesetzen(position, a.x, a.y, b.x, b.y);
    makroobjektzeigen(position);
    return position;
}
