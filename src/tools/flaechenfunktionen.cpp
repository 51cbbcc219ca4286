// The area tools' first click (with the one-click filled circle 56), the
// finish that creates the collected polygon or spline area, the creation
// sequence every area shares with its fill attributes, and the registration
// in the tool-family table.
#include "tools/flaechenfunktionen.h"

#include <QFileInfo>
#include <algorithm>
#include <cmath>

#include "input/werkzeugfamilien.h"
#include "input/werkzeugoptionen.h"
#include "kernel/speicher/attributzugriff.h"
#include "kernel/speicher/geometriezugriff.h"
#include "kernel/speicher/global.h"
#include "kernel/speicher/meldewege.h"
#include "kernel/speicher/musterlisten.h"
#include "kernel/speicher/objekterzeugung.h"
#include "kernel/speicher/objektspeicher.h"
#include "kernel/speicher/undo.h"
#include "platform/runden.h"
#include "styles/schraffurmuster.h"
#include "tools/zeichenfiguren.h"

namespace {

// Finish of the polygon 9: a filled polygon through the clicked points
// (three at least); the cursor point is not added.
void polygonabschliessen()
{
    TObjektspeicher &s = speicher;
    const int32_t n = std::min(s.punktanzahl, punktlistenmaximum);
    if (n <= 2)
        return;
    s.punktanzahl = n;
    flaecheerzeugen([](uint32_t farbe) { return polygonerzeugen(farbe, 0); });
}

// Finish of the spline area 35: the cursor point closes the control points.
void splineflaecheabschliessen()
{
    TObjektspeicher &s = speicher;
    if (s.punktanzahl <= 1)
        return;
    s.punktanzahl = std::min(s.punktanzahl, punktlistenmaximum) + 1;
    s.punktex[s.punktanzahl] = global.punkt2x;
    s.punktey[s.punktanzahl] = global.punkt2y;
    flaecheerzeugen([](uint32_t farbe) {
        const int32_t position = splineerzeugen(farbe, 0);
        if (position != 0)
            splineartsetzen(position, werkzeugoptionen.flaechensplinedurchpunkte);
        return position;
    });
}

} // namespace

// --- The creation sequence -----------------------------------------------------

uint8_t flaechentransparenz()
{
    if (werkzeugoptionen.fuellmodus != 3)
        return 0;
    const int stufe = std::clamp<int>(werkzeugoptionen.transparenzstufe, 0, 20);
    // runden() rounds half to even: stufe 2 gives 230.5 → 230.
    return static_cast<uint8_t>(runden(256.0 - 12.75 * stufe) & 0xFF);
}

void flaechentexturzuweisen(int32_t position)
{
    const uint8_t art = global.fuellart;
    if (art != 5 && art != 6) {
        texturwertesetzen(position, 0, 0, 0);
        return;
    }
    const int32_t wahl = werkzeugoptionen.texturwahl;
    if (wahl < 0 || wahl >= musterlisten.texturbibliothek.size()) {
        // No texture chosen in the list: the area gets none.
        texturwertesetzen(position, 0, 0, 0);
        return;
    }
    const QString name = QFileInfo(musterlisten.texturbibliothek[wahl]).fileName().toUpper();
    // A texture is kept once: an entry whose name differs only in the
    // extension (the last four characters) is the same texture.
    int32_t index = -1;
    for (qsizetype i = 0; i < global.bildtexturnamen.size() && index < 0; ++i)
        if (global.bildtexturnamen[i].chopped(std::min<qsizetype>(4, global.bildtexturnamen[i].size()))
                .compare(name.chopped(std::min<qsizetype>(4, name.size())), Qt::CaseInsensitive) == 0)
            index = int32_t(i);
    if (index < 0)
        index = zeichnungstexturanmelden(wahl);
    if (index < 0) {
        texturwertesetzen(position, 0, 0, 0);
        return;
    }
    texturwertesetzen(position, index + 1, werkzeugoptionen.texturdrehung, werkzeugoptionen.texturfaktor);
}

int32_t flaecheerzeugen(const std::function<int32_t(uint32_t farbe)> &erzeuger)
{
    TObjektspeicher &s = speicher;
    global.linienstil = int16_t(-global.linienstil);
    undoschrittanlegen();
    const bool hinten = werkzeugoptionen.flaechenhinten == 1;
    const int32_t ende = s.objektanzahl;
    if (hinten)
        s.objektanzahl = 0;
    const int32_t position = erzeuger(global.zweitfarbe);
    global.linienstil = int16_t(-global.linienstil);
    if (position == 0) {
        // Nothing was created: no entry to give attributes to, and the end
        // of the drawing order stays where it was.
        s.objektanzahl = ende;
        meldewege().zeichnung->cursorclip(false);
        return 0;
    }
    const uint8_t art = global.fuellart;
    if (art == 2 || art == 3) {
        const TMBSchraffur *muster = schraffurobjektholen();
        schraffurnamesetzen(position, muster ? muster->bezeichnung : QString());
        const double winkel = werkzeugoptionen.schraffurdrehung;
        schraffurwinkelsetzen(position, std::isfinite(winkel) ? float(winkel) : 0.0f);
    }
    randsetzen(position, art == 2 || art == 4 || art == 6 ? 1 : 0);
    transparenzsetzen(position, flaechentransparenz());
    flaechentexturzuweisen(position);
    zweitfarbesetzen(position, global.farbe);
    eintragzeigen(position, hinten, ende);
    meldewege().zeichnung->cursorclip(false);
    return position;
}

// --- Entries ---------------------------------------------------------------------

double Flaechenfamilie::festradiuspixel()
{
    const double r =
        werkzeugoptionen.flaechenfesterradius / global.einheitenfaktor / aktivermassstab() / global.zoomfaktor;
    return std::isfinite(r) && r > 0.0 ? r : 0.0;
}

void Flaechenfamilie::punktsetzen(int schritt, int32_t, int32_t)
{
    switch (schritt) {
    case 1: punkt1setzen(); break;
    case 2: punkt2setzen(); break;
    case 3: punkt3setzen(); break;
    case 4: punkt4setzen(); break;
    default: break;
    }
}

void Flaechenfamilie::punkt1setzen()
{
    const Punkt p1 = punkt1();
    if (!klickgueltig({p1}))
        return;
    // The pen colour stays: only the line tools set it.
    if (ersterklick(p1, false)) {
        const uint16_t f = global.funktion;
        // The n-gon and the star count the corners the area panel shows.
        global.eckenanzahl = std::clamp<uint8_t>(werkzeugoptionen.flaecheneckenanzahl, 3, 99);
        if (f == 9 || f == 35) {
            speicher.punktanzahl = 1;
            speicher.punktex[1] = p1.x;
            speicher.punktey[1] = p1.y;
        }
        if (f == 56) {
            // The radius the field shows now (the band of the last move drew the same).
            const double r = festradiuspixel();
            global.bogenradius = r;
            flaecheerzeugen([&](uint32_t farbe) {
                return bogenerzeugen(farbe, 0, p1.x, p1.y, r, r, 0.0f, 360.0f, global.achsenwinkel, 0);
            });
            ersterschritt();
        }
        meldewege().zeichnung->cursorclip(true);
    }
    global.winkelfangpunktx = p1.x;
    global.winkelfangpunkty = p1.y;
}

void Flaechenfamilie::konstruktionabschliessen()
{
    if (global.funktion == 9 && global.ersterpunkt != 1)
        polygonabschliessen();
    else if (global.funktion == 35 && global.ersterpunkt != 1)
        splineflaecheabschliessen();
}

Flaechenfamilie &flaechenfamilie()
{
    static Flaechenfamilie familie;
    return familie;
}

void flaechenfunktionenanmelden()
{
    familieanmelden(Werkzeugfamilie::flaechen, &flaechenfamilie());
}
