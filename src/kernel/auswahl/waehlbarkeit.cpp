/*
 * Judges whether an entry may be selected, in a full and a reduced form that share grundpruefung.
 * That function returns a verdict and a flag telling whether a refusal is final. The full test can
 * still overturn a refusal that is not, then applies the symbol rule and the display switches; the
 * reduced one returns the verdict as it stands. The full test also keeps state between calls: a
 * group start stores its name in global.waehlgruppenname and later entries are judged by it, so
 * the start has to be visited before its members.
 */
#include "kernel/auswahl/waehlbarkeit.h"

#include <QString>

#include "kernel/speicher/attributzugriff.h"
#include "kernel/speicher/global.h"
#include "kernel/speicher/objekterzeugung.h"
#include "kernel/speicher/objektspeicher.h"
#include "kernel/auswahl/darstellbarkeit.h"

namespace {

// Layer and sub-layer tables hold 1..250; a damaged record may name a layer or
// sub-layer beyond that, which then reads as unprotected and not shown.
bool planteilgueltig(int planteil)
{
    return planteil >= 1 && planteil <= planteilmaximum;
}

bool foliegueltig(int planteil, int folie)
{
    return planteilgueltig(planteil) && folie >= 1 && folie <= folienmaximum;
}

uint8_t planteilwert(const Feld<uint8_t, planteilmaximum> &tabelle, int planteil)
{
    return planteilgueltig(planteil) ? tabelle[planteil] : uint8_t{0};
}

uint8_t foliewert(const Grossfeld<uint8_t, folientabellengroesse> &tabelle, int planteil, int folie)
{
    return foliegueltig(planteil, folie) ? tabelle[folienindex(planteil, folie)] : uint8_t{0};
}

// The layer is shown by the layer visibility mode (without "Alle Ebenen und
// Unterebenen sichtbar").
bool planteilnachmodus(int planteil)
{
    return (global.planteilmodus == 2 && planteilwert(global.planteilsichtbar, planteil) == 1) ||
           global.planteilmodus == 1;
}

bool planteilgezeigt(int planteil)
{
    return planteilnachmodus(planteil) || global.allessichtbar == 1;
}

// The sub-layer held in planteilfolie passes in every mode. Beyond that, planteilanzeige 1 shows
// all sub-layers of the layer and 2 only those marked in foliesichtbar.
bool foliegezeigt(int planteil, int folie)
{
    return folie == planteilwert(global.planteilfolie, planteil) ||
           planteilwert(global.planteilanzeige, planteil) == 1 || global.allessichtbar == 1 ||
           (planteilwert(global.planteilanzeige, planteil) == 2 &&
            foliewert(global.foliesichtbar, planteil, folie) == 1);
}

bool istsymbolname(const QString &name)
{
    return name.contains(QLatin1String("SYM"), Qt::CaseInsensitive) ||
           name.contains(QLatin1String("ZES"), Qt::CaseInsensitive) ||
           name.contains(QLatin1String("SY2"), Qt::CaseInsensitive) ||
           name.contains(QLatin1String("DET"), Qt::CaseInsensitive);
}

// The steps both tests share: lock, undo state, layer protection, layer scope
// and the sub-layer rules. The reduced test of the group dialog (reduziert)
// ignores auswahlunbeschraenkt and tool 143 in the scopes and applies the
// sub-layer rules to auxiliary lines too. Returns the verdict; false from the
// first four steps or the layer scope is final (endgueltig).
bool grundpruefung(int32_t position, bool reduziert, bool &endgueltig, bool &hilfslinie)
{
    // Set first so that each early return below counts as final; it is cleared only once the layer
    // scope has passed.
    endgueltig = true;
    hilfslinie = false;
    if (position < 1 || position > speicher.eintraggesamt)
        return false;
    // The override lifts the lock and both protections, but not the test for a live entry.
    const bool ueberschrieben = global.auswahlunbeschraenkt == 1 || global.fixierungdeaktiviert == 1;
    if (speicher.objektfixiert[position] != 0 && !ueberschrieben)
        return false;
    if (!eintraglebt(position))
        return false;
    const int planteil = planteillesen(position);
    if (planteilwert(global.planteilgeschuetzt, planteil) != 0 && !ueberschrieben)
        return false;

    const bool unbeschraenkt = !reduziert && global.auswahlunbeschraenkt == 1;
    const bool bereichfrei = !reduziert && global.funktion == 143 && global.auswahlbereichfrei == 1;
    const bool pfeil = speicher.pfeilauswahlaktiv == 1;
    hilfslinie = hilfsliniepruefen(position);

    // One ground is enough. With layer 3 active, an entry on layer 5 passes if the arrow selection
    // is on and layer 5 is shown. The two tool grounds ask planteilnachmodus, so allessichtbar
    // does not help there.
    const bool ebenepasst =
        planteil == global.aktiverplanteil || (hilfslinie && darstellbarkeit.hilfslinienaufebenen == 0) ||
        ((pfeil || unbeschraenkt || global.auswahlsichtbareplanteile == 1 || bereichfrei) &&
         planteilgezeigt(planteil)) ||
        (global.funktion == global.letztewerkzeugfunktion && planteilnachmodus(planteil)) ||
        (global.funktion == global.letztekonstruktionsfunktion && planteilnachmodus(planteil));
    if (!ebenepasst)
        return false;

    endgueltig = false;
    // Auxiliary lines ignore sub-layers in the full test.
    if (hilfslinie && !reduziert)
        return true;

    const int folie = folielesen(position);
    if (foliewert(global.foliegeschuetzt, planteil, folie) != 0 && !ueberschrieben)
        return false;
    bool bereichpasst;
    // After the free scope the cases widen: active sub-layer, another sub-layer of the active
    // layer, another layer, each with its own switch. The arrow selection counts as a ground only
    // in the last two. Whatever the scope says, the sub-layer must also be shown.
    if (bereichfrei)
        bereichpasst = true;
    else if (planteil == global.aktiverplanteil && folie == global.aktivefolie)
        bereichpasst = global.auswahlaktivefolie == 1 || (!reduziert && global.auswahlunbeschraenkt != 0);
    else if (planteil == global.aktiverplanteil)
        bereichpasst = global.auswahlsichtbarefolien == 1 || unbeschraenkt || pfeil;
    else
        bereichpasst = global.auswahlsichtbareplanteile == 1 || unbeschraenkt || pfeil;
    return bereichpasst && foliegezeigt(planteil, folie);
}

// The display switches of the menu "Sichtbare &Elemente": true when the
// entry's kind is hidden now.
bool ausgeblendet(int32_t position, uint8_t typ)
{
    switch (typ) {
    case 7: return global.bemassungensichtbar == 0;
    case 39: return global.flaechensichtbar == 0;
    case 16: case 38: return global.bitmapssichtbar == 0;
    case 17: return global.textesichtbar == 0;
    case 6: return global.verlaeufesichtbar == 0;
    case 18: return global.kommentaresichtbar == 0;
    default: break;
    }
    // The style is read only for kinds 1 to 5; other kinds without a switch above are never
    // reported as hidden.
    if (typ != 1 && typ != 2 && typ != 3 && typ != 4 && typ != 5)
        return false;
    const int16_t stil = linienstillesen(position);
    if (typ == 1 || typ == 2) {
        if (stil >= 50 && stil < 70) {
            if (global.hilfsliniensichtbar == 0)
                return true;
        } else {
            const bool marker = markerpunktpruefen(position);
            if ((global.liniensichtbar == 0 && !marker) || (global.markerpunktesichtbar == 0 && marker))
                return true;
        }
    }
    // A line is settled at this point, while an arc (2) goes on to the fill and style rules it
    // shares with kinds 3 to 5.
    if (typ == 1)
        return false;
    if (stil < 0) {
        QString schraffur;
        schraffurnamelesen(position, schraffur);
        const uint8_t schalter = schraffur.isEmpty() ? global.flaechensichtbar : global.schraffurensichtbar;
        // A filled figure whose switch is off still stays selectable through its border, provided
        // randanzeigen is on and the figure has one.
        return schalter == 0 && !(global.randanzeigen != 0 && randlesen(position) != 0);
    }
    return stil > 0 && stil < 50 && global.liniensichtbar == 0;
}

} // namespace

bool waehlbarkeitpruefen(int32_t position, int32_t tiefe)
{
    bool endgueltig = false;
    bool hilfslinie = false;
    bool urteil = grundpruefung(position, false, endgueltig, hilfslinie);
    if (endgueltig)
        return false;
    const uint8_t typ = speicher.objekttyp[position];
    // Overturns a refusal by the sub-layer rules; final refusals have already returned. The
    // comment switch still applies in ausgeblendet.
    if (typ == 18)
        urteil = true;
    // Runs even when the verdict is false, so that the members are judged by this group's name and
    // not by an earlier one. It has to come before the symbol test, which reads the name. At depth
    // 2 or more the name already stored is kept.
    if (typ == 8 && (tiefe == 0 || tiefe == 1))
        gruppennamelesen(position, global.waehlgruppenname);
    if (urteil && tiefe > 0 && global.symbolesichtbar == 0 && istsymbolname(global.waehlgruppenname))
        urteil = false;
    if (!urteil)
        return false;
    return !ausgeblendet(position, typ);
}

bool gruppewaehlbarpruefen(int32_t position)
{
    bool endgueltig = false;
    bool hilfslinie = false;
    return grundpruefung(position, true, endgueltig, hilfslinie);
}

// Changes the caller's counter in place. Dead group marks are passed over, so they cannot
// unbalance the count; a live start and its live end cancel out, for example 1, 0, 1.
void gruppentiefefuehren(int32_t position, int32_t &tiefe)
{
    const uint8_t typ = speicher.objekttyp[position];
    if (typ == 8 && eintraglebt(position))
        --tiefe;
    else if (typ == 9 && eintraglebt(position))
        ++tiefe;
}
