/*
 * Decides from the object store and global switches whether an entry may be snapped to, and which
 * part of an endless line counts. The snap answer passes basic refusals, the layer test, the
 * sub-layer test and the display switches in turn, and one refusal ends it. The clipping half
 * rewrites end points its caller has already read, as the line picks do before measuring
 * distances, and reports its findings through global flags.
 */
#include "kernel/auswahl/hilfslinieclip.h"

#include <QString>

#include "kernel/speicher/attributzugriff.h"
#include "kernel/speicher/global.h"
#include "kernel/speicher/objektspeicher.h"
#include "kernel/speicher/zeichenhilfen.h"
#include "kernel/konstruktion/zuschneiden.h"
#include "platform/feld.h"

namespace {

// Positions count from 1; the picks use 0 for no object, so it is refused here.
bool gueltig(int32_t position) { return position >= 1 && position <= speicher.objektanzahl; }

// Layer test: the first rule that holds admits the entry.
bool planteilzulassen(uint8_t planteil, bool hilfslinie)
{
    const TZeichenhilfeneinstellungen &f = zeichenhilfeneinstellungen;
    const uint8_t aktiv = global.aktiverplanteil;
    if ((planteil == aktiv || hilfslinie) && (f.fangenafap == 1 || f.fangensfap == 1 || f.fangensfsp == 1))
        return true;
    if (global.allessichtbar == 1 && f.fangensfsp == 1)
        return true;
    if (planteil != aktiv && global.planteilmodus == 1 && f.fangensfsp == 1)
        return true;
    return global.planteilmodus == 2 && global.planteilsichtbar[planteil] == 1 && f.fangensfsp == 1;
}

// Sub-layer test, likewise.
bool foliezulassen(uint8_t planteil, uint8_t folie, bool hilfslinie)
{
    const TZeichenhilfeneinstellungen &f = zeichenhilfeneinstellungen;
    const uint8_t aktiv = global.aktiverplanteil;
    const bool aktiverteil = planteil == aktiv;
    // An auxiliary line skips the layer comparison only under fangenafap. With fangensfap alone,
    // one on another layer passes planteilzulassen but matches no rule here and is refused.
    if (((folie == global.aktivefolie && aktiverteil) || hilfslinie) && f.fangenafap == 1)
        return true;
    if (global.allessichtbar == 1 && !aktiverteil && f.fangensfsp == 1)
        return true;
    if (global.allessichtbar == 1 && aktiverteil && f.fangensfap == 1)
        return true;
    const uint8_t anzeige = global.planteilanzeige[planteil];
    const bool foliegezeigt = global.foliesichtbar[folienindex(planteil, folie)] == 1;
    if (aktiverteil && f.fangensfap == 1 && (anzeige == 1 || (anzeige == 2 && foliegezeigt)))
        return true;
    // On other layers a shown sub-layer counts whatever anzeige holds, while the active layer
    // needs anzeige 2 for that.
    return !aktiverteil && f.fangensfsp == 1
           && (folie == global.planteilfolie[planteil] || foliegezeigt || anzeige == 1);
}

// Display switches: kinds that are hidden on the canvas cannot be snapped to.
bool angezeigt(int32_t position, uint8_t typ, int16_t stil)
{
    switch (typ) {
    case 7:
        return global.bemassungensichtbar != 0;
    case 16:
        return global.bitmapssichtbar != 0;
    case 6:
        return global.verlaeufesichtbar != 0;
    case 17:
        return global.textesichtbar != 0;
    case 1:
    case 12:
        return !(stil >= 50 && stil <= 69) || global.hilfsliniensichtbar != 0;
    case 2:
    case 3:
    case 4:
    case 5: {
        // A negative style marks a filled figure; from 0 up only the outline counts.
        if (stil >= 0)
            return global.liniensichtbar != 0;
        if (global.flaechensichtbar != 0 && global.schraffurensichtbar != 0)
            return true;
        QString schraffur;
        schraffurnamelesen(position, schraffur);
        // Without a hatch name the fill follows the area switch, otherwise the hatch switch. A
        // hidden fill still leaves the entry snappable when edges are displayed and it has one.
        const bool fuellungverborgen =
            schraffur.isEmpty() ? global.flaechensichtbar == 0 : global.schraffurensichtbar == 0;
        return !fuellungverborgen || (global.randanzeigen == 1 && randlesen(position) != 0);
    }
    default:
        return true;
    }
}

} // namespace

bool fangbarkeitpruefen(int32_t position)
{
    if (!gueltig(position))
        return false;
    const uint8_t typ = speicher.objekttyp[position];
    if (typ == 8 || typ == 9 || !eintraglebt(position))
        return false;
    const uint8_t planteil = planteillesen(position);
    const uint8_t folie = folielesen(position);
    // Must precede the layer tests, which use both numbers as array indexes.
    if (planteil < 1 || planteil > planteilmaximum || folie < 1 || folie > 250)
        return false;
    const bool hilfslinie = hilfsliniepruefen(position);
    if (!planteilzulassen(planteil, hilfslinie) || !foliezulassen(planteil, folie, hilfslinie))
        return false;
    return angezeigt(position, typ, linienstillesen(position));
}

void hilfslinieclip(int32_t position, double &x1, double &y1, double &x2, double &y2)
{
    // Cleared before the position check, so an invalid position does not keep the previous line's
    // flags.
    global.hilfslinieerkannt = 0;
    global.konstruktionslinie = 0;
    if (!gueltig(position))
        return;
    // A grip of the picked line is dragged with edge snapping: the line
    // counts as infinite and is clipped like a construction line.
    const int32_t gewaehlt = global.gewaehltesobjekt;
    const bool griffzug = position == gewaehlt && zeichenhilfeneinstellungen.fangenbuttonsunten[fangkanten] == 1 && global.funktion == 606
                          && gueltig(gewaehlt) && speicher.objekttyp[gewaehlt] == 1 && global.markensichtbar == 1;
    const int16_t stil = linienstillesen(position);
    if (stil >= 50 || griffzug)
        global.hilfslinieerkannt = 1;
    const bool konstruktion = stil >= 60 && stil <= 69;
    // A grip drag clips even when construction lines are left uncut, and whatever the line's
    // style.
    if ((konstruktion && global.hilfslinienungeschnitten == 0) || griffzug) {
        global.konstruktionsliniegekappt = 1;
        const double zoom = global.zoomfaktor;
        // Zero, negative or NaN zoom leaves the end points untouched.
        if (zoom > 0) {
            const double ox = speicher.ursprungx, oy = speicher.ursprungy;
            // The clip rectangle is in window pixels, so the points are converted and later
            // converted back: with origin 100 and zoom 2, x 300 becomes pixel 100, and 100 * 2 +
            // 100 gives 300 again.
            Punkt p1{(x1 - ox) / zoom, (y1 - oy) / zoom};
            Punkt p2{(x2 - ox) / zoom, (y2 - oy) / zoom};
            geradezuschneiden(p1, p2,
                              {0, 0, double(global.zeichenflaechenbreite), double(global.zeichenflaechenhoehe)});
            x1 = p1.x * zoom + ox;
            y1 = p1.y * zoom + oy;
            x2 = p2.x * zoom + ox;
            y2 = p2.y * zoom + oy;
        }
    }
    if (konstruktion)
        global.konstruktionslinie = 1;
}
