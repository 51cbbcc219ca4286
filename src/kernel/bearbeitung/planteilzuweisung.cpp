/*
 * Rewrites the layer and sub-layer numbers stored in the entries when the selection moves to the
 * active layer or a deletion leaves a gap in the numbering. The three routines walk the entries
 * from 1 up and pass over those without a record. Matching by name can also add a name to
 * global.folienamen. The renumbering routines must run once per deletion, since each call shifts
 * the numbers again.
 */
#include "kernel/bearbeitung/planteilzuweisung.h"

#include <QString>

#include "kernel/speicher/attributzugriff.h"
#include "kernel/speicher/global.h"
#include "kernel/speicher/objektspeicher.h"
#include "platform/feld.h"

namespace {

bool hatrecord(int32_t position)
{
    return recordartvontyp(speicher.objekttyp[position]) != Recordart::keine && speicher.objektindex[position] != 0;
}

// Returns a reference into the table, so assigning to the result names the sub-layer.
QString &foliename(uint8_t planteil, int folie)
{
    return global.folienamen[folienindex(planteil, folie)];
}

// The sub-layer of layer a that takes an entry from sub-layer s of layer p:
// the same number when both carry the same name, else the first sub-layer of
// a with the old name, else a new one at the first free number from 2 on, else 250.
uint8_t gleichnamigefolie(uint8_t a, uint8_t p, uint8_t s, bool ohnegrossklein)
{
    const QString alt = foliename(p, s);
    if (foliename(a, s) == alt)
        return s;
    const Qt::CaseSensitivity vergleich = ohnegrossklein ? Qt::CaseInsensitive : Qt::CaseSensitive;
    int k = 1;
    for (;;) {
        if (QString::compare(foliename(a, k), alt, vergleich) == 0)
            return static_cast<uint8_t>(k);
        ++k;
        // The first unnamed sub-layer ends the search, so names behind a gap are not found. With
        // "A", "B" and an empty third name, "C" is entered as 3, and the next entry coming from a
        // "C" finds it there.
        if (k > folienmaximum || foliename(a, k).isEmpty())
            break;
    }
    if (k <= folienmaximum) {
        foliename(a, k) = alt;
        return static_cast<uint8_t>(k);
    }
    return static_cast<uint8_t>(folienmaximum);
}

} // namespace

void planteilzuweisen(uint8_t modus)
{
    if (modus != planteilmodusaktivefolie && modus != planteilmodusgleichnamig)
        return;
    const uint8_t aktiv = global.aktiverplanteil;
    if (aktiv < 1 || aktiv > planteilmaximum)
        return;
    for (int32_t i = 1; i <= speicher.objektanzahl; ++i) {
        if (speicher.objektmarkiert[i] != 1 || !eintraglebt(i) || !hatrecord(i))
            continue;
        if (modus == planteilmodusaktivefolie) {
            planteilsetzen(i, aktiv);
            foliesetzen(i, global.aktivefolie);
            continue;
        }
        // Layer and sub-layer 0 of damaged records read as 1.
        const uint8_t alterplanteil = planteillesen(i);
        const uint8_t altefolie = folielesen(i);
        const uint8_t typ = speicher.objekttyp[i];
        const bool linie = typ == 1 || typ == 11 || typ == 12;
        // Set only after the old numbers are read: the name is looked up in the old layer, which
        // the entry no longer gives afterwards.
        planteilsetzen(i, aktiv);
        foliesetzen(i, gleichnamigefolie(aktiv, alterplanteil, altefolie, linie));
    }
}

void planteilumnummerieren(uint8_t geloeschterplanteil)
{
    if (speicher.objektanzahl <= 0 || speicher.eintraggesamt <= 0 || geloeschterplanteil < 1)
        return;
    for (int32_t i = 1; i <= speicher.eintraggesamt; ++i) {
        if (!hatrecord(i))
            continue;
        const uint8_t planteil = planteillesen(i);
        // After layer 3 is deleted, 4 becomes 3 and 5 becomes 4, while 2 and 3 stay.
        if (planteil > geloeschterplanteil)
            planteilsetzen(i, static_cast<uint8_t>(planteil - 1));
    }
}

void folieumnummerieren(uint8_t geloeschtefolie)
{
    if (geloeschtefolie < 1)
        return;
    const uint8_t aktiv = global.aktiverplanteil;
    for (int32_t i = 1; i <= speicher.objektanzahl; ++i) {
        // Sub-layers are numbered separately in each layer, so entries on other layers keep
        // theirs.
        if (!hatrecord(i) || planteillesen(i) != aktiv)
            continue;
        const uint8_t folie = folielesen(i);
        if (folie > geloeschtefolie)
            foliesetzen(i, static_cast<uint8_t>(folie - 1));
    }
}
