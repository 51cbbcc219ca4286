// The area tool 313: corners, results and the label text object.
#include "tools/flaechenmessung.h"

#include <algorithm>
#include <cmath>

#include "input/werkzeugablauf.h"
#include "input/werkzeugoptionen.h"
#include "kernel/bemassung/bemassung.h"
#include "kernel/bemassung/masse.h"
#include "kernel/speicher/global.h"
#include "kernel/speicher/meldewege.h"
#include "kernel/speicher/objekterzeugung.h"
#include "kernel/speicher/objektspeicher.h"
#include "kernel/speicher/undo.h"
#include "measure/masstexte.h"
#include "platform/zahlen.h"
#include "platform/zustandsanmeldung.h"
#include "tools/messbaender.h"
#include "tools/messzustand.h"
#include "tools/zeichenfiguren.h"

// Objects of one source file are constructed in the order written, so each state object stands
// ahead of its registration.
TFlaechenmessung flaechenmessung;
static const Zustandsanmeldung flaechenmessunganmeldung(flaechenmessung);
TFlaechenoptionen flaechenoptionen;
static const Zustandsanmeldung flaechenoptionenanmeldung(flaechenoptionen);

namespace {

// Cuts a fixed-point value to k decimals.
int64_t abschneiden(int64_t v, int k)
{
    // Shifts k decimals in front of the point, drops the rest towards zero and shifts back: 123456
    // (12.3456) with k = 2 becomes 1234.56, then 1234, then 123400. The outer rounding only
    // removes the residue of the division.
    const long double p = std::pow(10.0L, k);
    return std::llround(std::trunc(static_cast<long double>(v) * p / 10000.0L) / p * 10000.0L);
}

// Widens the running maximum; the caller zeroes both fields before the first text of a
// measurement.
void merken(const QSize &g)
{
    messzustand.masstextbreite = std::max(messzustand.masstextbreite, g.width());
    messzustand.masstexthoehe = std::max(messzustand.masstexthoehe, g.height());
}

// Turns the collected corners into the result texts and moves the tool on to the label click. The
// corners are scaled in place from window pixels to drawing units, so this may run only once per
// measurement; a second run would scale them again.
void ergebnisseberechnen()
{
    const TFlaechenoptionen &o = flaechenoptionen;
    const int32_t n = speicher.punktanzahl;
    for (int32_t i = 1; i <= n; ++i) {
        speicher.punktex[i] *= global.zoomfaktor;
        speicher.punktey[i] *= global.zoomfaktor;
    }
    // Four decimals are kept as an integer: an area of 12.5 becomes 125000.
    const int64_t a = std::llround(flaecheberechnen(0, n) * 10000.0);
    QString text = flaechenzahltext(a, true);
    // The general prefix and suffix go onto the area text only while no perimeter is requested.
    if (!o.umfang) {
        if (massvorgaben.vortextflag == 1)
            text = massvorgaben.vortext + QLatin1Char(' ') + text;
        if (massvorgaben.nachtextflag == 1)
            text = text + QLatin1Char(' ') + massvorgaben.nachtext;
    }
    messzustand.masstextbreite = 0;
    messzustand.masstexthoehe = 0;
    merken(masstextausmessen(text));
    flaechenmessung.flaechentext = text;
    flaechenmessung.umfangtext.clear();
    flaechenmessung.wohnflaechentext.clear();
    // The plaster deduction needs the perimeter too, so umfangtext is filled even when the label
    // will not show it.
    if (o.umfang || o.putzabzug) {
        const int64_t u = std::llround(umfangberechnen(0, n, 1) * 10000.0);
        flaechenmessung.umfangtext = flaechenzahltext(u, false);
        merken(masstextausmessen(flaechenmessung.umfangtext));
        if (o.putzabzug) {
            // Thickness in millimetres, then in the current unit, fixed point.
            int64_t t = std::llround(o.putzstaerke * 10.0 * 10000.0);
            t = std::llround(double(t) * global.einheitenfaktor);
            // Moving all walls inwards by t leaves area − perimeter × t + 4t², exact for a
            // rectangle. For 5 by 4 with t = 0.02 that is 20 − 0.36 + 0.0016 = 19.6416, the same
            // as 4.96 × 3.96. Products of two fixed-point values carry the factor 10000 twice, so
            // the area is raised to match and the sum divided once; long double keeps these
            // products out of 64-bit integer overflow.
            const long double w = (static_cast<long double>(a) * 10000.0L - static_cast<long double>(u) * t +
                                   4.0L * t * t) /
                                  10000.0L;
            flaechenmessung.wohnflaechentext = flaechenzahltext(std::llround(w), true);
        }
    }
    Werkzeugablauf::schrittsetzen(5);
}

} // namespace

QString flaechenzahltext(int64_t v, bool flaeche)
{
    // The decimals setting doubles as a switch: up to 3 it is the number of decimals in the
    // current unit, above 3 it selects metres.
    const int k = massvorgaben.massnachkommastellen;
    if (k <= 3) {
        v = abschneiden(v, k);
        return zahlzutext(double(v) / 10000.0) + QLatin1Char(' ') + global.einheitenname +
               (flaeche ? QStringLiteral("²") : QString());
    }
    // The factor is current units per millimetre, so dividing by it gives millimetres; an area
    // needs it squared. A factor of zero skips the conversion.
    const double f = global.einheitenfaktor;
    if (f != 0.0)
        v = flaeche ? std::llround(double(v) / (f * f) * 1e-6) : std::llround(double(v) / f * 0.001);
    // In millimetres (factor 1), 12345678 mm² becomes 123457 after rounding to four decimals and
    // 123400 after the cut, shown as 12.34 m².
    v = abschneiden(v, 2);
    // The zeros to append are read from v: 50000 gets the separator and 00, 52000 one 0, 52500
    // none.
    QString text = zahlzutext(double(v) / 10000.0);
    // Always two decimals, written with the program's separator.
    if (v % 10000 == 0)
        text += dezimaltrenner() + QStringLiteral("00");
    else if ((v * 10) % 10000 == 0)
        text += QLatin1Char('0');
    return text + (flaeche ? QStringLiteral(" m²") : QStringLiteral(" m"));
}

void flaechenmasspunkt1setzen()
{
    // Corners count from index 1; setting the count to 1 drops those of the previous measurement.
    speicher.punktanzahl = 1;
    speicher.punktex[1] = (global.klickpunkt1x - speicher.ursprungx) / global.zoomfaktor;
    speicher.punktey[1] = (global.klickpunkt1y - speicher.ursprungy) / global.zoomfaktor;
}

void flaechenmasspunkt2setzen(int32_t x, int32_t y)
{
    const double x2 = (global.klickpunkt2x - speicher.ursprungx) / global.zoomfaktor;
    const double y2 = (global.klickpunkt2y - speicher.ursprungy) / global.zoomfaktor;
    if (werkzeugoptionen.flaechenwahlmodus == 1) {
        // The move settles the second corner; the band is erased whole.
        messschritt2bewegen(x, y);
        messvorschau2zeichnen();
        Werkzeugablauf::bandvergessen();
        // The second corner is read again below because the move may have changed klickpunkt2
        // since x2 and y2 were taken.
        const double ex = speicher.punktex[1], ey = speicher.punktey[1];
        const double qx = (global.klickpunkt2x - speicher.ursprungx) / global.zoomfaktor;
        const double qy = (global.klickpunkt2y - speicher.ursprungy) / global.zoomfaktor;
        // The two opposite corners are expanded into a closed outline: (10,20) and (110,80) give
        // (10,20), (110,20), (110,80), (10,80) and (10,20) again.
        const double px[] = {ex, qx, qx, ex, ex}, py[] = {ey, ey, qy, qy, ey};
        for (int i = 0; i < 5; ++i) {
            speicher.punktex[i + 1] = px[i];
            speicher.punktey[i + 1] = py[i];
        }
        speicher.punktanzahl = 5;
        ergebnisseberechnen();
        return;
    }
    // The old band goes while klickpunkt1 and klickpunkt2 still hold its side; only then does the
    // new corner become the start of the next side.
    messvorschau2zeichnen();
    Werkzeugablauf::bandvergessen();
    Werkzeugablauf::bandstiftsetzen(false);
    global.klickpunkt1x = global.klickpunkt2x;
    global.klickpunkt1y = global.klickpunkt2y;
    // One place stays free for the closing corner.
    if (speicher.punktanzahl + 1 < decltype(speicher.punktex)::obergrenze()) {
        ++speicher.punktanzahl;
        speicher.punktex[speicher.punktanzahl] = x2;
        speicher.punktey[speicher.punktanzahl] = y2;
    }
    // Keeps the tool in step 2 for further corners, and is the flag flaechenmasspolygonbeenden
    // tests.
    global.zweiterpunkt = 1;
}

bool flaechenmasspolygonbeenden()
{
    // Leaves band and corners untouched when another tool is active or no second step is pending.
    if (global.funktion != 313 || global.zweiterpunkt != 1)
        return false;
    messvorschau2zeichnen();
    Werkzeugablauf::bandvergessen();
    ergebnisseberechnen();
    return true;
}

void flaechenmasslabelsetzen()
{
    const TFlaechenoptionen &o = flaechenoptionen;
    // Opened before the text is created, so that the stamp below carries the new step's number.
    undoschrittanlegen();
    bemassung.masszahltext.clear();
    uint8_t zeilen = 0;
    QString gemessen;
    if (!o.umfang && !o.putzabzug) {
        // The counter is raised before use, so the lines start at index 1.
        global.textzeilen[++zeilen] = flaechenmessung.flaechentext;
        gemessen = flaechenmessung.flaechentext;
    } else {
        global.textzeilen[++zeilen] = QStringLiteral("F: ") + flaechenmessung.flaechentext;
        if (o.umfang)
            global.textzeilen[++zeilen] = QStringLiteral("U: ") + flaechenmessung.umfangtext;
        if (o.putzabzug)
            global.textzeilen[++zeilen] = QStringLiteral("WFl: ") + flaechenmessung.wohnflaechentext;
        const QString &a = global.textzeilen[1], &b = global.textzeilen[2];
        gemessen = a.size() > b.size() ? a : b;
    }
    for (uint8_t i = 1; i <= zeilen; ++i)
        global.textformate[i] = QStringLiteral("0");
    // The extra digit gives the text some spare width. The result is in pixels and replaces the
    // maximum from the measurement; the creation call scales it to drawing units.
    messzustand.masstextbreite = masstextausmessen(gemessen + QLatin1Char('1')).width();
    const int32_t neu = texterzeugen(massvorgaben.massschriftart, zeilen, messzustand.klickpunkt5x,
                                     messzustand.klickpunkt5y, float(messzustand.masstextbreite * global.zoomfaktor),
                                     massvorgaben.bemassungtexthoehe, 0.0f, 4, global.massfarbe, 0, 0, 0, 0, 100);
    // Without a new object there is nothing to stamp or draw.
    if (neu == 0)
        return;
    erstellschrittsetzen(neu, speicher.undoschritt);
    tauschschrittsetzen(neu, 0);
    meldewege().zeichnung->objektzeichnen(neu);
}
