#include "kernel/bemassung/masse.h"

#include <cmath>

#include "kernel/speicher/attributzugriff.h"
#include "kernel/konstruktion/geometrie.h"
#include "kernel/speicher/global.h"
#include "kernel/speicher/objektspeicher.h"
#include "platform/zahlen.h"
#include "platform/zustandsanmeldung.h"

TMasse masse;
static const Zustandsanmeldung masseanmeldung(masse);

namespace {

constexpr double laengengrenze = 2000000000.0;
constexpr double koordinatengrenze = 20000000.0;

// Round to nearest, halves to even, kept as a floating value so that large
// values cannot overflow an integer.
long double rundengleit(long double wert)
{
    return std::nearbyintl(wert);
}

// The scale for an entry: the layer of the entry, or the active layer for 0
// (and for a position outside the store).
double massstabvonobjekt(int32_t objekt)
{
    if (objekt < 1 || objekt > speicher.eintraggesamt)
        return massstabvonplanteil(global.aktiverplanteil);
    return massstabvonplanteil(planteillesen(objekt));
}

// The text a number field shows after the program's number-field evaluation
// has run over a plain decimal number: written in general format with the
// current decimal separator, clamped to the limits.
QString zahlfeldtext(double wert, double minimum, double maximum)
{
    if (!std::isfinite(wert))
        return QStringLiteral("0");
    if (wert < minimum)
        wert = minimum;
    else if (wert > maximum)
        wert = maximum;
    return zahlzutext(wert);
}

// A value written with exactly three decimals, as read back: halves of the
// decimal expansion go away from zero.
double dreistellig(double wert)
{
    double ergebnis = 0.0;
    if (!textzuzahlversuchen(zahlzutextfest(wert, 3), ergebnis))
        return 0.0;
    return ergebnis;
}

// Text of one user coordinate as koordinatentextbilden shows it.
QString koordinatentext(double wert)
{
    if (global.infodialogaktiv)
        return zahlfeldtext(static_cast<double>(rundengleit(static_cast<long double>(wert) * 100000.0L)
                                                / 100000.0L),
                            -koordinatengrenze, koordinatengrenze);
    return zahlfeldtext(dreistellig(wert), -koordinatengrenze, koordinatengrenze);
}

double streifen(double f, double s, double x1, double y1, double x2, double y2)
{
    return std::fabs(x2 - x1) * f * s * (y1 * f * s + (y2 - y1) * f * s / 2.0);
}

constexpr int32_t punktkapazitaet = static_cast<int32_t>(decltype(speicher.punktex)::obergrenze());

// The first n points of the buffer as a polyline, closed when 'schliessen' is
// set and point n differs from point 1. The closing point is stored as point
// n + 1 when the buffer has room for it; past the buffer's end it is only
// counted, and x(), y() hand out point 1 for it.
struct Punktzug
{
    int32_t anzahl = 0;

    Punktzug(int32_t n, bool schliessen)
    {
        anzahl = n < 0 ? 0 : (n > punktkapazitaet ? punktkapazitaet : n);
        if (!schliessen || anzahl < 1)
            return;
        if (speicher.punktex[anzahl] == speicher.punktex[1] && speicher.punktey[anzahl] == speicher.punktey[1])
            return;
        if (anzahl < punktkapazitaet) {
            speicher.punktex[anzahl + 1] = speicher.punktex[1];
            speicher.punktey[anzahl + 1] = speicher.punktey[1];
        }
        ++anzahl;
    }
    double x(int32_t i) const { return speicher.punktex[i > punktkapazitaet ? 1 : i]; }
    double y(int32_t i) const { return speicher.punktey[i > punktkapazitaet ? 1 : i]; }
};

} // namespace

double massstabvonplanteil(int planteil)
{
    if (planteil >= 1 && planteil <= planteilmaximum && global.planteilmassstab[planteil] != 0.0)
        return global.planteilmassstab[planteil];
    return global.massstab;
}

void laengentextbilden(double laenge, QString &text)
{
    long double v = static_cast<long double>(laenge) * global.einheitenfaktor
                    * massstabvonplanteil(global.aktiverplanteil);
    // v rounded to millionths: k millionths. Its text with three decimals
    // rounds the decimal digits, halves away from zero; done on k itself so
    // that no digit is lost on the way through a double.
    const long double k = rundengleit(v * 1000000.0L + 0.000001L);
    double dreistellen = 0.0;
    if (std::isnan(k)) {
        dreistellen = 0.0;
    } else if (std::fabs(k) > 1e17L) {
        dreistellen = k < 0 ? -laengengrenze : laengengrenze; // far beyond the limits
    } else {
        const auto millionstel = static_cast<int64_t>(k);
        const int64_t betrag = millionstel < 0 ? -millionstel : millionstel;
        const int64_t tausendstel = (betrag + 500) / 1000;
        dreistellen = static_cast<double>(millionstel < 0 ? -tausendstel : tausendstel) / 1000.0;
    }
    text = zahlfeldtext(dreistellen, -laengengrenze, laengengrenze);
}

void koordinatenumrechnen(double x, double y, double &ux, double &uy)
{
    const double ox = global.nullpunktx;
    const double oy = global.nullpunkty;
    if (global.achsenwinkel != 0.0f) {
        const double a = -static_cast<double>(global.achsenwinkel) * M_PI / 180.0;
        const double c = std::cos(a);
        const double sn = std::sin(a);
        const double dx = x - ox;
        const double dy = y - oy;
        x = ox + dx * c + dy * sn;
        y = oy + dy * c - dx * sn;
    }
    const double s = massstabvonplanteil(global.aktiverplanteil);
    const double f = global.einheitenfaktor;
    ux = (x - ox) * f * s;
    uy = -(y - oy) * f * s;
}

void koordinatentextbilden(double x, double y, QString &textx, QString &texty)
{
    double ux = 0.0;
    double uy = 0.0;
    koordinatenumrechnen(x, y, ux, uy);
    textx = koordinatentext(ux);
    texty = koordinatentext(uy);
}

void koordinatentextlesen(const QString &textx, const QString &texty, double &x, double &y)
{
    // An empty text is no coordinate (the reader of typed numbers refuses it).
    for (const QString *text : {&textx, &texty})
        if (text->trimmed().isEmpty())
            throw Konvertierungsfehler(QStringLiteral("'%1' ist kein gültiger Gleitkommawert").arg(*text));
    const double ux = dezimaltextlesen(textx);
    const double uy = dezimaltextlesen(texty);
    if (!koordinatenzahlenlesen(ux, uy, x, y))
        throw Konvertierungsfehler(QStringLiteral("'%1; %2' ist kein gültiger Punkt").arg(textx, texty));
}

bool koordinatenzahlenlesen(double ux, double uy, double &x, double &y)
{
    double nx = ux;
    double ny = uy;
    const double ox = global.nullpunktx;
    const double oy = global.nullpunkty;
    const double s = massstabvonplanteil(global.aktiverplanteil);
    const double f = global.einheitenfaktor;
    nx = nx / f / s + ox;
    ny = -(ny / f / s) + oy;
    if (global.achsenwinkel != 0.0f) {
        const double a = static_cast<double>(global.achsenwinkel) * M_PI / 180.0;
        const double dx = nx - ox;
        const double dy = ny - oy;
        nx = ox + dx * std::cos(a) + dy * std::sin(a);
        ny = oy + dy * std::cos(a) - dx * std::sin(a);
    }
    if (!std::isfinite(nx) || !std::isfinite(ny))
        return false;
    x = nx;
    y = ny;
    return true;
}

double streifenflaecheberechnen(int32_t objekt, double x1, double y1, double x2, double y2)
{
    return streifen(global.einheitenfaktor, massstabvonobjekt(objekt), x1, y1, x2, y2);
}

double flaecheberechnen(int32_t objekt, int32_t n)
{
    const Punktzug zug(n, true);
    long double summe = 0.0L;
    for (int32_t i = 1; i < zug.anzahl; ++i) {
        const double x1 = zug.x(i);
        const double y1 = zug.y(i);
        const double x2 = zug.x(i + 1);
        const double y2 = zug.y(i + 1);
        if (x1 > x2)
            summe += streifenflaecheberechnen(objekt, x1, y1, x2, y2);
        else if (x1 < x2)
            summe -= streifenflaecheberechnen(objekt, x1, y1, x2, y2);
    }
    if (!std::isfinite(summe))
        return 0.0;
    if (masse.rohflaeche)
        return static_cast<double>(summe);
    return static_cast<double>(std::fabs(rundengleit(summe * 1000.0L) / 1000.0L));
}

double umfangberechnen(int32_t objekt, int32_t n, uint8_t schliessen)
{
    const double s = massstabvonobjekt(objekt);
    const Punktzug zug(n, schliessen == 1);
    const double f = global.einheitenfaktor;
    long double laenge = 0.0L;
    for (int32_t i = 1; i < zug.anzahl; ++i) {
        const double dx = zug.x(i + 1) - zug.x(i);
        const double dy = zug.y(i + 1) - zug.y(i);
        laenge += std::sqrt(dx * dx + dy * dy) * f * s;
    }
    if (!std::isfinite(laenge))
        return 0.0;
    return static_cast<double>(std::fabs(rundengleit(laenge * 1000.0L) / 1000.0L));
}

void flaechenfaktorberechnen(double gewuenscht, double &faktor)
{
    faktor = 1.0;
    masse.rohflaeche = 1;
    const double a = std::fabs(flaecheberechnen(global.gewaehltesobjekt, speicher.punktanzahl));
    masse.rohflaeche = 0;
    // An area of 0 (or a wanted area below 0) has no factor; it stays 1.
    if (a > 0.0 && std::isfinite(a)) {
        const double ergebnis = std::sqrt(gewuenscht / a);
        if (std::isfinite(ergebnis))
            faktor = ergebnis;
    }
}
