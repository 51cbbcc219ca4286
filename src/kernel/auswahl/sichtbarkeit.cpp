/*
 * Decides for one entry of the drawing order whether it counts as visible, as a chain of early
 * rejections: entry number, undo step, layer, sub-layer and finally the switch for its kind. The
 * order matters, because the range test comes before the reads that use the entry number, and the
 * layer number is checked before it indexes the layer tables. The modes and switches come from
 * global and darstellbarkeit, the counts and the current undo step from speicher.
 */
#include "kernel/auswahl/sichtbarkeit.h"

#include <QString>

#include "kernel/auswahl/darstellbarkeit.h"
#include "kernel/speicher/attributzugriff.h"
#include "kernel/speicher/global.h"
#include "kernel/speicher/objekterzeugung.h"
#include "kernel/speicher/objektspeicher.h"

bool sichtbarkeitpruefen(int32_t eintrag)
{
    if (eintrag < 1 || eintrag > speicher.objektanzahl)
        return false;
    const int8_t schritt = erstellschrittlesen(eintrag);
    // An entry made in step 5 is hidden once undoschritt is back at 4; a step of 0 or below is
    // hidden at any undo step.
    if (schritt <= 0 || schritt > speicher.undoschritt)
        return false;

    // Auxiliary and construction lines pass the layer and sub-layer tests.
    const bool hilfslinie = hilfsliniepruefen(eintrag);
    const int planteil = planteillesen(eintrag);
    // This holds for auxiliary lines too: their exemption only comes afterwards, and planteil
    // indexes the tables below.
    if (planteil < 1 || planteil > planteilmaximum)
        return false;
    const bool planteilgezeigt = planteil == global.aktiverplanteil || hilfslinie || global.planteilmodus == 1 ||
                                 (global.planteilmodus == 2 && global.planteilsichtbar[planteil] == 1);
    if (!planteilgezeigt)
        return false;
    const int folie = folielesen(eintrag);
    const bool foliegezeigt =
        folie == global.planteilfolie[planteil] || hilfslinie || global.planteilanzeige[planteil] == 1 ||
        (global.planteilanzeige[planteil] == 2 && folie >= 1 && folie <= 250 &&
         global.foliesichtbar[folienindex(planteil, folie)] == 1);
    if (!foliegezeigt)
        return false;

    const uint8_t art = objekttyplesen(eintrag);
    switch (art) {
    case 7: return global.bemassungensichtbar != 0;
    case 16: return global.bitmapssichtbar != 0;
    case 39: return global.flaechensichtbar != 0;
    case 6: return global.verlaeufesichtbar != 0;
    case 17: return global.textesichtbar != 0;
    case 1: {
        const int16_t stil = linienstillesen(eintrag);
        if (stil >= 50 && stil <= 69)
            return global.hilfsliniensichtbar != 0;
        const bool marker = markerpunktpruefen(eintrag);
        if (global.liniensichtbar == 0 && !marker)
            return false;
        if (global.markerpunktesichtbar == 0 && marker)
            return false;
        return true;
    }
    case 2:
    case 3:
    case 4:
    case 5: {
        if ((art == 4 || art == 5) && darstellbarkeit.kurvensichtbar == 0)
            return false;
        const int16_t stil = linienstillesen(eintrag);
        // A negative style marks a filled figure, which follows the hatch switch if it has a hatch
        // name and the area switch if not. Style 0 falls through to true whatever liniensichtbar
        // says.
        if (stil < 0) {
            QString schraffur;
            schraffurnamelesen(eintrag, schraffur);
            return schraffur.isEmpty() ? global.flaechensichtbar != 0 : global.schraffurensichtbar != 0;
        }
        if (stil > 0)
            return global.liniensichtbar != 0;
        return true;
    }
    default: return true;
    }
}
