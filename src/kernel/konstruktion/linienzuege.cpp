#include "kernel/konstruktion/linienzuege.h"

#include <QString>
#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <limits>

#include "kernel/konstruktion/geometrie.h"
#include "kernel/speicher/geometriezugriff.h"
#include "kernel/speicher/global.h"
#include "kernel/speicher/objekterzeugung.h"
#include "kernel/speicher/objektspeicher.h"
#include "platform/meldung.h"

namespace {

// End points of a line entry in drawing units; false when the entry has no
// line record. Reads through the accessor so that the arrow globals follow.
bool linieholen(int32_t position, double &x1, double &y1, double &x2, double &y2)
{
    if (!recordansehen<tliniendaten>(position))
        return false;
    linienpunktelesen(position, x1, y1, x2, y2);
    return true;
}

// A line of kind 1 that has a record.
bool istlinie(int32_t position)
{
    return speicher.objekttyp[position] == 1 && recordansehen<tliniendaten>(position) != nullptr;
}

// Appends one point, drawing units taken to window coordinates.
void puffern(double x, double y, double z)
{
    ++speicher.punktanzahl;
    speicher.punktex[speicher.punktanzahl] = (x - speicher.ursprungx) / z;
    speicher.punktey[speicher.punktanzahl] = (y - speicher.ursprungy) / z;
}

int16_t betrag(int16_t stil)
{
    // |-32768| does not fit the field; the nearest style that does is taken.
    return stil == std::numeric_limits<int16_t>::min() ? std::numeric_limits<int16_t>::max()
                                                       : static_cast<int16_t>(std::abs(stil));
}

} // namespace

void linienzugsammeln()
{
    TObjektspeicher &s = speicher;
    s.punktanzahl = 0;
    const int32_t gewaehlt = global.gewaehltesobjekt;
    const double z = global.zoomfaktor;
    if (gewaehlt < 1 || gewaehlt > s.objektanzahl || !(z > 0) || !std::isfinite(z))
        return;
    const uint8_t typ = s.objekttyp[gewaehlt];
    if (typ != 1 && typ != 11 && typ != 12)
        return;

    // The chain's ends are compared exactly as stored, in drawing units; only
    // the buffer and the click points are taken to window coordinates.
    double anfangx = 0, anfangy = 0, endex = 0, endey = 0;
    if (!linieholen(gewaehlt, anfangx, anfangy, endex, endey))
        return;

    // Back while the entry before ends where the chain starts.
    int32_t erste = gewaehlt;
    double x1 = 0, y1 = 0, x2 = 0, y2 = 0;
    for (int32_t i = gewaehlt - 1; i >= 1; --i) {
        if (!eintraglebt(i))
            continue;
        if (!istlinie(i))
            break;
        linieholen(i, x1, y1, x2, y2);
        if (x2 != anfangx || y2 != anfangy)
            break;
        anfangx = x1;
        anfangy = y1;
        erste = i;
    }

    // The chain's first line, then forward while the next entry starts where
    // the chain ends.
    linieholen(erste, anfangx, anfangy, endex, endey);
    puffern(anfangx, anfangy, z);
    puffern(endex, endey, z);
    auswahlsetzen(erste, 1);
    bool abgeschnitten = false;
    for (int32_t i = erste + 1; i <= s.objektanzahl; ++i) {
        if (!eintraglebt(i))
            continue;
        if (!istlinie(i))
            break;
        linieholen(i, x1, y1, x2, y2);
        if (x1 != endex || y1 != endey)
            break;
        if (s.punktanzahl + 2 > punktpuffermaximum) {
            abgeschnitten = true;
            break;
        }
        puffern(x1, y1, z);
        puffern(x2, y2, z);
        endex = x2;
        endey = y2;
        auswahlsetzen(i, 1);
    }

    global.punkt1x = (anfangx - s.ursprungx) / z;
    global.punkt1y = (anfangy - s.ursprungy) / z;
    global.punkt2x = (endex - s.ursprungx) / z;
    global.punkt2y = (endey - s.ursprungy) / z;

    if (abgeschnitten)
        meldungzeigen(QStringLiteral("Der Linienzug ist zu lang. Es wurden nur die ersten %1 Linien übernommen.")
                          .arg(linienzugmaximum),
                      Meldungsart::Warnung);
}

void figurfuellen(int32_t eintrag)
{
    if (eintrag < 1 || eintrag > speicher.eintraggesamt)
        return;
    int16_t *stil = nullptr;
    switch (speicher.objekttyp[eintrag]) {
    case 2:
        if (tbogendaten *b = recordlesen<tbogendaten>(eintrag))
            stil = &b->linienstil;
        break;
    case 4:
        if (Tbezierdaten *b = recordlesen<Tbezierdaten>(eintrag))
            stil = &b->linienstil;
        break;
    case 5:
        if (Tpolygondaten *p = recordlesen<Tpolygondaten>(eintrag))
            stil = &p->linienstil;
        break;
    default: break;
    }
    // -|style|: a style that is already negative stays as it is.
    if (stil && *stil > 0)
        *stil = static_cast<int16_t>(-*stil);
}

void fuellungaufheben(int32_t eintrag)
{
    if (eintrag < 1 || eintrag > speicher.eintraggesamt)
        return;
    switch (speicher.objekttyp[eintrag]) {
    case 2:
        if (tbogendaten *b = recordlesen<tbogendaten>(eintrag))
            b->linienstil = std::max<int16_t>(betrag(b->linienstil), 1);
        break;
    case 5:
        if (Tpolygondaten *p = recordlesen<Tpolygondaten>(eintrag))
            p->linienstil = std::max<int16_t>(betrag(p->linienstil), 1);
        break;
    case 4:
        if (Tbezierdaten *b = recordlesen<Tbezierdaten>(eintrag))
            b->linienstil = 1;
        break;
    default: break;
    }
}

void polygonzerlegen(int32_t eintrag)
{
    if (eintrag < 1 || eintrag > speicher.eintraggesamt || speicher.objekttyp[eintrag] != 3)
        return;
    uint16_t anzahl = 0;
    polygonpunktelesen(eintrag, anzahl);
    speicher.punktanzahl = anzahl;
    const double z = global.zoomfaktor;
    if (!(z > 0) || !std::isfinite(z))
        return;
    for (int32_t i = 1; i < anzahl; ++i) {
        const double x1 = (speicher.punktex[i] - speicher.ursprungx) / z;
        const double y1 = (speicher.punktey[i] - speicher.ursprungy) / z;
        const double x2 = (speicher.punktex[i + 1] - speicher.ursprungx) / z;
        const double y2 = (speicher.punktey[i + 1] - speicher.ursprungy) / z;
        // A stored point that is no number gives no line rather than a broken one.
        if (!std::isfinite(x1) || !std::isfinite(y1) || !std::isfinite(x2) || !std::isfinite(y2))
            continue;
        const int32_t linie = linieerzeugen(global.farbe, 0, x1, y1, x2, y2, 0);
        if (linie == 0)
            break;
        erstellschrittsetzen(linie, speicher.undoschritt);
        tauschschrittsetzen(linie, 0);
    }
}

uint8_t punktinpolygon(int32_t anzahl, double x, double y)
{
    return punktinflaechepruefen(anzahl, x, y) ? 1 : 0;
}
