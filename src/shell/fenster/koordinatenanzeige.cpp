/*
 * Turns the points and radii of the running tool into text: the readouts global.anzeigetext1 to
 * anzeigetext5 and the contents of the coordinate input fields. The absolute and relative readouts
 * fill the first two texts, the step functions mainly the others, chosen by tool number. All share
 * massstatus.nachkommastellen, which the step functions read but do not set, so they use the
 * decimals of whoever ran last. Some step functions also clear the first two texts and must
 * therefore run after the function that fills these. Lengths are mostly measured in window pixels
 * and converted at the end by pixelfaktor.
 */
#include "shell/fenster/koordinatenanzeige.h"

#include <cmath>
#include <initializer_list>

#include "geometrie/winkel.h"
#include "kernel/bemassung/bemassung.h"
#include "kernel/bemassung/laengeformat.h"
#include "kernel/bemassung/masse.h"
#include "kernel/konstruktion/geometrie.h"
#include "kernel/speicher/global.h"
#include "kernel/speicher/objektspeicher.h"
#include "input/werkzeugoptionen.h"
#include "input/werkzeugtabelle.h"
#include "platform/steuerelemente/fspinedit.h"
#include "shell/fenster/fenster.h"
#include "tools/konstrfunktionen.h"
#include "tools/messzustand.h"
#include "tools/zeichengeometrie.h"

namespace {

constexpr int textlaenge = 20;

bool unter(int funktion, std::initializer_list<int> liste)
{
    for (int f : liste)
        if (f == funktion)
            return true;
    return false;
}

bool zwischen(int funktion, int von, int bis)
{
    return funktion >= von && funktion <= bis;
}

bool bemassungswerkzeug()
{
    return zwischen(global.funktion, 300, 399);
}

// Window pixels to user-unit length.
double pixelfaktor()
{
    // The zoom factor leads from pixels to drawing units, the scale to real size, the unit factor
    // to the user's unit. With 0.5, 50 and 0.1 the factor is 2.5, so 200 pixels read as 500.
    return global.zoomfaktor * anzeigemassstab() * global.einheitenfaktor;
}

double abstand(double x1, double y1, double x2, double y2)
{
    return std::hypot(x2 - x1, y2 - y1);
}

float winkel(double x1, double y1, double x2, double y2)
{
    float w = 0.0f;
    linienwinkelberechnen(x1, y1, x2, y2, w);
    return w;
}

QString einheitstext(double laenge)
{
    return anzeigelaenge(laenge) + QLatin1Char(' ') + global.einheitenname;
}

QString gradtext(double grad)
{
    return anzeigezahl(grad) + QStringLiteral("°");
}

void setzen(QString &text, const QString &wert)
{
    // Cut from the right, so an overlong text loses its unit first and keeps its label.
    text = wert.left(textlaenge);
}

// Decimals of the coordinate readouts: the dimension style's, the
// architectural format as two.
void koordinatendezimalensetzen()
{
    const uint8_t format = massvorgaben.massnachkommastellen;
    massstatus.nachkommastellen = format == 4 ? 2 : format;
}

// Window position of a drawing point.
void fensterpunkt(double x, double y, double &fx, double &fy)
{
    // The inverse of pixel * zoomfaktor + ursprung, which the other functions use to get from the
    // window to the drawing.
    fx = (x - speicher.ursprungx) / global.zoomfaktor;
    fy = (y - speicher.ursprungy) / global.zoomfaktor;
}

// Fixed-point text of a user value with d decimals (always decimal).
QString festtext(double wert, int d)
{
    QString text = QString::number(wert, 'f', d);
    // Rounding can leave a minus sign on zero: -0.004 with two decimals gives "-0.00". If nothing
    // but zeros and the point follows the sign, it is dropped; "-0.01" keeps it.
    if (text.startsWith(QLatin1Char('-')) && text.mid(1).remove(QLatin1Char('0')).remove(QLatin1Char('.')).isEmpty())
        text.remove(0, 1);
    return text;
}

// The radius the running tool constructs, window pixels: the circle tools'
// radius, the radius tool's (206) distance from the picked centre.
double konstruktionsradius()
{
    // Tool 206 holds its radius in drawing units; dividing by the zoom factor lets callers
    // multiply by pixelfaktor for every tool alike.
    return global.funktion == 206 ? konstr.bogenradius / global.zoomfaktor : global.bogenradius;
}

} // namespace

QString anzeigezahl(double wert)
{
    return festtext(wert, massstatus.nachkommastellen);
}

QString anzeigelaenge(double laenge)
{
    // Units numbered below 5, or the switch for decimal output, give a plain number. The rest go
    // to laengeformatieren as whole ten-thousandths, 12.5 as 125000, rounded so that a binary
    // fraction just below the value does not lose a step.
    if (global.einheit < 5 || massstatus.dezimalenglisch == 1)
        return anzeigezahl(laenge);
    return laengeformatieren(static_cast<int64_t>(std::nearbyint(laenge * 10000.0)));
}

double anzeigemassstab()
{
    const int planteil = global.aktiverplanteil;
    // The range check comes first because the part number is an array index. A part without a
    // scale of its own (0) falls back to the general scale, which also keeps lengths from
    // collapsing to 0.
    if (planteil >= 1 && planteil <= planteilmaximum && global.planteilmassstab[planteil] != 0.0)
        return global.planteilmassstab[planteil];
    return global.massstab;
}

// Gives the point belonging to the step the tool expects next, in window pixels. Note the order:
// step 3 is the snap point, and punkt3 comes with step 4. The dimension tools keep their points
// elsewhere and are passed on to messschrittpunkt; a step without a point gives (0, 0).
void anzeigepunkt(double &x, double &y)
{
    x = y = 0.0;
    const int schritt = erwarteterschritt();
    if (bemassungswerkzeug()) {
        messschrittpunkt(schritt, x, y);
        return;
    }
    switch (schritt) {
    case 1:
        x = global.punkt1x;
        y = global.punkt1y;
        break;
    case 2:
        x = global.punkt2x;
        y = global.punkt2y;
        break;
    case 3:
        x = global.fangpunktx;
        y = global.fangpunkty;
        break;
    case 4:
        x = global.punkt3x;
        y = global.punkt3y;
        break;
    default: break;
    }
}

void messschrittpunkt(int schritt, double &x, double &y)
{
    // The first point is a window pixel until its click turns it into a
    // drawing point; the second to fourth are drawing points; the label
    // position of step 5 is a window pixel.
    const TMesszustand &m = messzustand;
    x = y = 0.0;
    switch (schritt) {
    case 1:
        x = global.klickpunkt1x;
        y = global.klickpunkt1y;
        break;
    case 2: fensterpunkt(global.klickpunkt2x, global.klickpunkt2y, x, y); break;
    case 3: fensterpunkt(m.klickpunkt3x, m.klickpunkt3y, x, y); break;
    case 4: fensterpunkt(m.klickpunkt4x, m.klickpunkt4y, x, y); break;
    case 5:
        x = m.klickpunkt5x;
        y = m.klickpunkt5y;
        break;
    default: break;
    }
}

void absolutanzeigebilden()
{
    // Must come before the texts are built, since anzeigezahl reads the decimals from massstatus;
    // eingabetextebilden may have left others there.
    koordinatendezimalensetzen();
    double px = 0.0, py = 0.0;
    anzeigepunkt(px, py);
    double ux = 0.0, uy = 0.0;
    // The pixel is first made a drawing point, which koordinatenumrechnen turns into the user's
    // coordinates.
    koordinatenumrechnen(px * global.zoomfaktor + speicher.ursprungx, py * global.zoomfaktor + speicher.ursprungy,
                         ux, uy);
    setzen(global.anzeigetext1, QStringLiteral("X: ") + einheitstext(ux));
    setzen(global.anzeigetext2, QStringLiteral("Y: ") + einheitstext(uy));
}

void relativanzeigebilden()
{
    koordinatendezimalensetzen();
    double px = 0.0, py = 0.0;
    anzeigepunkt(px, py);
    const double z = global.zoomfaktor;
    // Both points are drawing coordinates divided by the zoom factor, so their distance is in
    // pixels and pixelfaktor applies. With px = 100, an origin of 20 and a zoom factor of 0.5, qx
    // is 140; a zero point at 10 gives ox = 20, so they lie 120 pixels apart.
    const double qx = px + speicher.ursprungx / z, qy = py + speicher.ursprungy / z;
    const double ox = global.nullpunktx / z, oy = global.nullpunkty / z;
    setzen(global.anzeigetext1, QStringLiteral("Abstand: ") + einheitstext(abstand(ox, oy, qx, qy) * pixelfaktor()));
    setzen(global.anzeigetext2, QStringLiteral("Winkel: ") + gradtext(winkel(ox, oy, qx, qy)));
}

void schritt1anzeigebilden()
{
    // Other tools have no readout in this step, and their third text stays as it is.
    if (global.funktion != 600)
        return;
    // The angle runs from the middle of the selection box to the cursor point; both are drawing
    // coordinates here.
    const double mx = (global.auswahlxmin + global.auswahlxmax) / 2.0;
    const double my = (global.auswahlymin + global.auswahlymax) / 2.0;
    const double px = global.punkt1x * global.zoomfaktor + speicher.ursprungx;
    const double py = global.punkt1y * global.zoomfaktor + speicher.ursprungy;
    setzen(global.anzeigetext3, QStringLiteral("Winkel: ") + gradtext(winkel(mx, my, px, py)));
}

// Fills the third to fifth text for the second step. The branches are tried in order and the first
// that lists the tool wins; a tool in none of them keeps its old texts. The lines after the chain
// then take back single texts for a few tools.
void schritt2anzeigebilden()
{
    auto &g = global;
    const int f = g.funktion;
    const double k = pixelfaktor();
    const double s = anzeigemassstab();
    if (f == 306) {
        // Shown in plain mm, without scale or unit factor, and in place of the coordinates, whose
        // two texts are cleared.
        setzen(g.anzeigetext3, QStringLiteral("Abstand: ") + anzeigezahl(g.bogenradius) + QStringLiteral(" mm"));
        g.anzeigetext1.clear();
        g.anzeigetext2.clear();
    } else if (unter(f, {1, 7, 8, 9, 29, 33, 42, 44, 45, 49, 50, 135, 209, 210, 301, 317, 318, 701}) ||
               zwischen(f, 800, 804)) {
        double laenge = 0.0;
        float w = 0.0f;
        if (unter(f, {301, 317, 318})) {
            // Both points are drawing points once the first click is taken.
            laenge = abstand(g.klickpunkt1x, g.klickpunkt1y, g.klickpunkt2x, g.klickpunkt2y) * s * g.einheitenfaktor;
            w = winkel(g.klickpunkt1x, g.klickpunkt1y, g.klickpunkt2x, g.klickpunkt2y);
            // Angles above 180 are shown as negative ones: 270 becomes -90, while 180 stays.
            if (w > 180.0f && w < 360.0f)
                w -= 360.0f;
        } else {
            // Tool 42 shows twice the distance between its two points.
            laenge = abstand(g.punkt1x, g.punkt1y, g.punkt2x, g.punkt2y) * k * (f == 42 ? 2.0 : 1.0);
            w = winkel(g.punkt1x, g.punkt1y, g.punkt2x, g.punkt2y);
        }
        if (f == 135) {
            // The coordinate-system angle field follows the direction; its
            // change handler ignores this write.
            if (auto *feld = Fenster ? Fenster->komponente<TFSpinEdit>(QStringLiteral("FSpinEdit4")) : nullptr) {
                // The lock has to enclose setValue, as the change handler runs during that call;
                // released too early, the handler would take the value for user input.
                werkzeugoptionen.winkelfeldsperre = 1;
                feld->setValue(w > 180.0f ? w - 360.0f : w);
                werkzeugoptionen.winkelfeldsperre = 0;
            }
        }
        // Tool 135 sets a direction, so it shows the angle without a length.
        if (f == 29 || f == 33)
            setzen(g.anzeigetext3, QStringLiteral("R1: ") + anzeigelaenge(laenge));
        else if (f != 135)
            setzen(g.anzeigetext3, QStringLiteral("Länge: ") + einheitstext(laenge));
        setzen(g.anzeigetext4, QStringLiteral("Winkel: ") + gradtext(w));
    } else if (unter(f, {3, 16, 43, 47, 51, 119, 700}) || zwischen(f, 110, 112) || zwischen(f, 114, 118)) {
        double breite = 0.0, hoehe = 0.0;
        if (f == 119) {
            // A drag shows signed distances. Window y grows downwards, so the sign is turned: from
            // pixel 300 up to 250 gives dy = +50 pixels.
            breite = g.fangpunktx - g.punkt1x;
            hoehe = -(g.fangpunkty - g.punkt1y);
        } else if (f >= 110) {
            // Tool numbers from 110 on, 700 included, measure from the first point to the snap
            // point; the lower ones use punkt2.
            breite = std::abs(g.fangpunktx - g.punkt1x);
            hoehe = std::abs(g.fangpunkty - g.punkt1y);
        } else if (g.achsenwinkel == 0.0f) {
            breite = std::abs(g.punkt2x - g.punkt1x);
            hoehe = std::abs(g.punkt2y - g.punkt1y);
        } else {
            // With turned axes the sides no longer run along the window, so differences in x and y
            // would be wrong. The sides are measured corner to corner instead, with punkt2 as the
            // corner they share.
            breite = abstand(g.fangpunktx, g.fangpunkty, g.punkt2x, g.punkt2y);
            hoehe = abstand(g.punkt2x, g.punkt2y, g.punkt3x, g.punkt3y);
        }
        // Tools 43, 47 and 51 show twice the measured width and height.
        const double doppelt = unter(f, {43, 47, 51}) ? 2.0 : 1.0;
        breite *= k * doppelt;
        hoehe *= k * doppelt;
        if (f == 119) {
            setzen(g.anzeigetext3, QStringLiteral("dx: ") + einheitstext(breite));
            setzen(g.anzeigetext4, QStringLiteral("dy: ") + einheitstext(hoehe));
        } else if (f == 700) {
            setzen(g.anzeigetext3, QStringLiteral("L: ") + anzeigelaenge(breite));
            setzen(g.anzeigetext4, QStringLiteral("B: ") + anzeigelaenge(hoehe));
        } else {
            setzen(g.anzeigetext3, QStringLiteral("Breite: ") + einheitstext(breite));
            setzen(g.anzeigetext4, QStringLiteral("Höhe: ") + einheitstext(hoehe));
        }
        if (zwischen(f, 110, 118)) {
            // Size of a handle drag: the pulled edge against the selection box.
            double xmin = 0, ymin = 0, xmax = 0, ymax = 0;
            // The selection box is in drawing units while punkt2 is in pixels, so the box is
            // converted before the two are compared.
            fensterpunkt(g.auswahlxmin, g.auswahlymin, xmin, ymin);
            fensterpunkt(g.auswahlxmax, g.auswahlymax, xmax, ymax);
            double zaehler = 0.0, nenner = 0.0;
            // The size is the distance of the pulled edge from the opposite, fixed edge, divided
            // by the old extent. For a box from 100 to 300, tool 110 with punkt2x = 200 gives (300
            // - 200) / 200 = 50%; tool 112 with punkt2x = 400 gives 150%.
            if (unter(f, {110, 111, 117})) {
                zaehler = xmax - g.punkt2x;
                nenner = xmax - xmin;
            } else if (unter(f, {112, 114, 118})) {
                zaehler = g.punkt2x - xmin;
                nenner = xmax - xmin;
            } else if (f == 115) {
                zaehler = ymax - g.punkt2y;
                nenner = ymax - ymin;
            } else {
                // Tool 116 alone arrives here: 113 lies in the range tested above but is not let
                // into the enclosing branch.
                zaehler = g.punkt2y - ymin;
                nenner = ymax - ymin;
            }
            // A box without extent in this direction, such as a level line pulled in height, shows
            // 0% instead of dividing by zero.
            const double q = nenner == 0.0 ? 0.0 : zaehler / nenner;
            setzen(g.anzeigetext5, QStringLiteral("Größe: ") + anzeigezahl(q * 100.0) + QStringLiteral("%"));
        }
    } else if (unter(f, {2, 5, 11, 17, 19, 20, 23, 24, 26, 36, 37, 46, 48, 52, 206, 404, 810})) {
        const double r = konstruktionsradius() * k;
        if (f == 26 || f == 52)
            setzen(g.anzeigetext3, QStringLiteral("Durchmesser: ") + einheitstext(2.0 * r));
        else
            setzen(g.anzeigetext3, QStringLiteral("Radius: ") + einheitstext(r));
    } else if (unter(f, {4, 6, 12, 18, 21, 22, 28, 32})) {
        setzen(g.anzeigetext3, QStringLiteral("X-Radius: ") + einheitstext(g.radiusx * k));
        setzen(g.anzeigetext4, QStringLiteral("Y-Radius: ") + einheitstext(g.radiusy * k));
    } else if (unter(f, {200, 201, 204, 211, 805, 808})) {
        double lx = 0.0, ly = 0.0;
        // The foot point is a drawing point and punkt2 a pixel; both must be pixels before the
        // distance is multiplied by k.
        fensterpunkt(konstr.fusspunktx, konstr.fusspunkty, lx, ly);
        const QString marke = unter(f, {200, 211, 808}) ? QStringLiteral("Länge: ") : QStringLiteral("Abstand: ");
        setzen(g.anzeigetext3, marke + einheitstext(abstand(lx, ly, g.punkt2x, g.punkt2y) * k));
    } else if (f == 300 || f == 304) {
        // Here bogenradius is taken as a drawing length, so scale and unit factor apply but the
        // zoom factor does not.
        setzen(g.anzeigetext3,
               QStringLiteral("Abstand: ") + einheitstext(g.bogenradius * s * g.einheitenfaktor));
    } else if (f == 202) {
        const double lx = konstr.fusspunktx / g.zoomfaktor, ly = konstr.fusspunkty / g.zoomfaktor;
        setzen(g.anzeigetext3, QStringLiteral("Länge: ") + einheitstext(abstand(lx, ly, g.punkt2x, g.punkt2y) * k));
        setzen(g.anzeigetext4, QStringLiteral("Winkel: ") + gradtext(winkel(lx, ly, g.punkt2x, g.punkt2y)));
    }
    // These tools went through the line branch above, which has written an angle; it is withdrawn
    // here.
    if (unter(f, {209, 803, 804}))
        g.anzeigetext4.clear();
    // An infinite guide line has no length.
    if (zwischen(f, 802, 804) && g.hilfsgeraden == 1)
        g.anzeigetext3.clear();
}

// Fills the texts for the third step, again by tool number. It overwrites what the second step
// left under the same labels or clears it, and tools without a branch keep those texts.
void schritt3anzeigebilden()
{
    auto &g = global;
    const int f = g.funktion;
    const double k = pixelfaktor();
    if (unter(f, {5, 6, 11, 12, 19, 20, 21, 22})) {
        setzen(g.anzeigetext3, QStringLiteral("Anfangswinkel: ") + gradtext(g.startwinkel));
    } else if (unter(f, {44, 45, 49, 50})) {
        // The second stretch of these tools, from punkt2 to the snap point, replaces the first
        // one's length and angle.
        setzen(g.anzeigetext3,
               QStringLiteral("Länge: ") + einheitstext(abstand(g.punkt2x, g.punkt2y, g.fangpunktx, g.fangpunkty) * k));
        setzen(g.anzeigetext4,
               QStringLiteral("Winkel: ") + gradtext(winkel(g.punkt2x, g.punkt2y, g.fangpunktx, g.fangpunkty)));
    } else if (f == 805 || f == 807) {
        setzen(g.anzeigetext3,
               QStringLiteral("Länge: ") + einheitstext(abstand(g.fangpunktx, g.fangpunkty, g.punkt3x, g.punkt3y) * k));
        g.anzeigetext4.clear();
    } else if (unter(f, {301, 311, 312, 317, 318})) {
        // A distance in plain mm, as for tool 306 in the second step; the coordinates are cleared
        // for it.
        setzen(g.anzeigetext3, QStringLiteral("Abstand: ") + anzeigezahl(g.bogenradius) + QStringLiteral(" mm"));
        g.anzeigetext1.clear();
        g.anzeigetext2.clear();
    } else if (unter(f, {23, 24, 29, 33, 46, 48})) {
        setzen(g.anzeigetext3, QStringLiteral(" Radius 1: ") + einheitstext(g.bogenradius * k));
        setzen(g.anzeigetext4, QStringLiteral(" Radius 2: ") + einheitstext(zeichenoptionen.bogenradius2 * k));
        // Tool 24 needs a start angle as well as both radii, so it goes into the fifth text.
        if (f == 24)
            setzen(g.anzeigetext5, QStringLiteral("Anfangswinkel: ") + gradtext(g.startwinkel));
    }
}

void schritt4anzeigebilden()
{
    auto &g = global;
    const int f = g.funktion;
    if (unter(f, {5, 6, 11, 12, 19, 20, 21, 22, 24})) {
        // Works on a copy and leaves the stored end angle alone. One turn is added or taken off:
        // -30 reads as 330, 400 as 40, and exactly 360 stays 360.
        double e = g.endwinkel;
        if (e < 0.0)
            e += 360.0;
        else if (e > 360.0)
            e -= 360.0;
        setzen(g.anzeigetext3, QStringLiteral("Anfangswinkel: ") + gradtext(g.startwinkel));
        setzen(g.anzeigetext4, QStringLiteral("Endwinkel: ") + gradtext(e));
    } else if (f == 212) {
        setzen(g.anzeigetext3, QStringLiteral("Länge: ") +
                                   einheitstext(abstand(g.fangpunktx, g.fangpunkty, g.punkt3x, g.punkt3y) * pixelfaktor()));
        g.anzeigetext4.clear();
    }
}

// Builds the texts for the two input fields and marks which of them are to be set. Tools that
// expect a radius or an angle are dealt with first and return early; what is left gets side
// lengths, radii, a distance or the point itself, in Cartesian or polar form, measured from the
// zero point or from the last position.
Eingabetexte eingabetextebilden(int schritt, bool relativ, bool polar)
{
    auto &g = global;
    const int f = g.funktion;
    const QString &name = g.einheitenname;
    // One decimal for mm, two for cm and in, three for every other unit.
    const int d = name == QStringLiteral("mm") ? 1 : (name == QStringLiteral("cm") || name == QStringLiteral("in")) ? 2 : 3;
    // This changes the shared decimals too, so readouts built afterwards use them until
    // koordinatendezimalensetzen runs again.
    massstatus.nachkommastellen = static_cast<uint8_t>(d);
    // Always decimal: the field's evaluation must read the text back.
    const auto zahl = [d](double wert) { return festtext(wert, d).left(textlaenge); };
    const double k = pixelfaktor();
    const bool bogen = unter(f, {5, 6, 11, 12, 19, 21});

    Eingabetexte t;
    if (schritt == 0)
        return t;
    // From the fourth step on, and for the dimension tools, the fields show absolute Cartesian
    // values whatever the caller asked for.
    if (schritt >= 4 || bemassungswerkzeug()) {
        relativ = false;
        polar = false;
    }
    double px = 0.0, py = 0.0;
    anzeigepunkt(px, py);

    // One value is enough here, so the radius goes into the first field and the second is not
    // marked.
    if (schritt == 2 && unter(f, {2, 5, 11, 17, 19, 206, 404, 810})) {
        t.x = zahl(konstruktionsradius() * k);
        t.xsetzen = true;
        return t;
    }
    if (bogen && schritt == 3) {
        t.x = zahl(g.startwinkel);
        t.xsetzen = true;
        return t;
    }
    if (bogen && schritt == 4) {
        double e = g.endwinkel;
        // An end angle that has run past a full turn is brought back: 400 becomes 40.
        if (e > 360.0)
            e -= 360.0;
        t.x = zahl(g.startwinkel);
        t.y = zahl(e);
        t.ysetzen = true;
        return t;
    }
    if (bogen && schritt == 5)
        return t;

    // From here on both fields are set, unless a branch withdraws the second one.
    t.xsetzen = t.ysetzen = true;
    // Tested before the choice between Cartesian and polar, so a relative entry with turned axes
    // shows the two side lengths in either mode.
    if (schritt == 2 && (f == 3 || f == 16) && relativ && g.achsenwinkel != 0.0f) {
        t.x = zahl(abstand(g.fangpunktx, g.fangpunkty, g.punkt2x, g.punkt2y) * k);
        t.y = zahl(abstand(g.punkt3x, g.punkt3y, g.punkt2x, g.punkt2y) * k);
    } else if (schritt == 2 && unter(f, {4, 6, 12, 18, 21})) {
        t.x = zahl(g.radiusx * k);
        t.y = zahl(g.radiusy * k);
    } else if (schritt == 2 && unter(f, {200, 201, 805})) {
        double lx = 0.0, ly = 0.0;
        fensterpunkt(konstr.fusspunktx, konstr.fusspunkty, lx, ly);
        t.x = zahl(abstand(lx, ly, g.punkt2x, g.punkt2y) * k);
        // A distance from the foot point is a single number, so the second field is left alone.
        t.ysetzen = false;
    } else if (!polar) {
        const double z = g.zoomfaktor;
        double dx = px * z + speicher.ursprungx, dy = py * z + speicher.ursprungy;
        // The base must be in drawing units like dx and dy: cursorx is multiplied by the zoom
        // factor to get there, nullpunktx already is.
        const double bx = relativ ? g.cursorx * z : g.nullpunktx;
        const double by = relativ ? g.cursory * z : g.nullpunkty;
        // Turns the offset about the base by the negative axis angle, so the values run along the
        // turned axes. With c = 0 and si = -1 the offset (0, -10) becomes (10, 0).
        if (g.achsenwinkel != 0.0f) {
            const double c = kosinusberechnen(-g.achsenwinkel);
            const double si = sinusberechnen(-g.achsenwinkel);
            const double ax = dx - bx, ay = dy - by;
            dx = bx + ax * c + ay * si;
            dy = by + ay * c - ax * si;
        }
        const double sf = anzeigemassstab() * g.einheitenfaktor;
        t.x = zahl((dx - bx) * sf);
        // The sign is turned because y grows downwards in the window while the user counts
        // upwards: an offset of -10 shows as a positive value.
        t.y = zahl(-(dy - by) * sf);
    } else {
        const double z = g.zoomfaktor;
        // The polar form works with drawing coordinates divided by the zoom factor, the measure
        // cursorx already has, so here it is nullpunktx that must be divided. The distance is then
        // in pixels and takes k.
        const double qx = px + speicher.ursprungx / z, qy = py + speicher.ursprungy / z;
        const double bx = relativ ? g.cursorx : g.nullpunktx / z;
        const double by = relativ ? g.cursory : g.nullpunkty / z;
        t.x = zahl(abstand(bx, by, qx, qy) * k);
        t.y = zahl(winkel(bx, by, qx, qy));
    }
    return t;
}
