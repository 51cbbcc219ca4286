/*
 * Exchanges two numbers wherever they occur: table rows by std::swap, fields that hold a number by
 * nummertauschen, stored entries by dreipassumnummern. The tables in global, the entries and the
 * stored views have to change together, or a layer would show up with its partner's settings.
 * Unusable or equal numbers return before anything is written. The lists are refilled last, when
 * the tables are complete.
 */
#include "layers/ebenentausch.h"

#include <utility>

#include "kernel/speicher/ansichtstabelle.h"
#include "kernel/speicher/attributzugriff.h"
#include "kernel/speicher/global.h"
#include "kernel/speicher/meldewege.h"
#include "kernel/speicher/objektspeicher.h"

namespace {

// Renumbers through a free go-between number, so that both directions land:
// a -> 255, b -> a, 255 -> b.
template <class Lesen, class Schreiben> void dreipassumnummern(uint8_t a, uint8_t b, Lesen lesen, Schreiben schreiben)
{
    // The bound takes in the undo copies as well, so that an undo after the exchange does not
    // bring objects back under the old number.
    const int32_t gesamt = speicher.eintraggesamt;
    // With a = 3 and b = 4 the 3s wait as 255, the 4s become 3 and the 255s become 4. Writing 4
    // over the 3s directly would mix both sets for good. 255 is free because valid numbers end at
    // 250.
    for (int32_t i = 1; i <= gesamt; ++i)
        if (lesen(i) == a)
            schreiben(i, 255);
    for (int32_t i = 1; i <= gesamt; ++i)
        if (lesen(i) == b)
            schreiben(i, a);
    for (int32_t i = 1; i <= gesamt; ++i)
        if (lesen(i) == 255)
            schreiben(i, b);
}

void listenauffrischen()
{
    Ebenenlisten &listen = *meldewege().ebenenlisten;
    listen.ebenenlistefuellen();
    listen.unterebenenlistefuellen();
    listen.ebenenmanageraktualisieren();
}

// A number naming a or b names the other one afterwards.
void nummertauschen(uint8_t &nummer, uint8_t a, uint8_t b)
{
    // The else is needed: with two plain ifs a would become b and at once a again.
    if (nummer == a)
        nummer = b;
    else if (nummer == b)
        nummer = a;
}

// Also used for sub-layer numbers, which have the same range.
bool gueltig(int n) { return n >= 1 && n <= planteilmaximum; }

} // namespace

void ebenetauschen(uint8_t a, uint8_t b)
{
    if (!gueltig(a) || !gueltig(b) || a == b)
        return;
    auto &g = global;
    std::swap(g.planteilnamen[a], g.planteilnamen[b]);
    std::swap(g.planteilmassstab[a], g.planteilmassstab[b]);
    std::swap(g.planteileinheit[a], g.planteileinheit[b]);
    std::swap(g.planteilsichtbar[a], g.planteilsichtbar[b]);
    std::swap(g.planteilgeschuetzt[a], g.planteilgeschuetzt[b]);
    std::swap(g.planteilfolie[a], g.planteilfolie[b]);
    std::swap(g.planteilanzeige[a], g.planteilanzeige[b]);
    std::swap(g.planteilzugeklappt[a], g.planteilzugeklappt[b]);
    std::swap(g.schriftfeldebene[a], g.schriftfeldebene[b]);
    nummertauschen(g.aktiverplanteil, a, b);
    for (int s = 1; s <= folienmaximum; ++s) {
        const int ia = folienindex(a, s), ib = folienindex(b, s);
        std::swap(g.folienamen[ia], g.folienamen[ib]);
        std::swap(g.foliesichtbar[ia], g.foliesichtbar[ib]);
        std::swap(g.foliegeschuetzt[ia], g.foliegeschuetzt[ib]);
    }
    // Has to follow the exchange of planteilfolie and aktiverplanteil. If layer 2 is active with
    // sub-layer 5 and trades with 3, the active layer is now 3, planteilfolie[3] is 5 and
    // aktivefolie stays 5.
    if (gueltig(g.aktiverplanteil))
        g.aktivefolie = g.planteilfolie[g.aktiverplanteil] != 0 ? g.planteilfolie[g.aktiverplanteil] : 1;

    dreipassumnummern(a, b, planteillesen, planteilsetzen);

    for (int v = 1; v <= ansichtenmaximum; ++v) {
        tansichtdaten &ansicht = ansichtstabelle.ansichten[v];
        // The views' arrays count layers from 0, hence a - 1; the numbers stored in them still
        // count from 1.
        std::swap(ansicht.planteilsichtbar[a - 1], ansicht.planteilsichtbar[b - 1]);
        for (int s = 0; s < folienmaximum; ++s)
            std::swap(ansicht.foliesichtbar[a - 1][s], ansicht.foliesichtbar[b - 1][s]);
        std::swap(ansicht.planteilanzeige[a - 1], ansicht.planteilanzeige[b - 1]);
        std::swap(ansicht.planteilfolie[a - 1], ansicht.planteilfolie[b - 1]);
        nummertauschen(ansicht.aktiverplanteil, a, b);
    }
    // The renumbering is part of the drawing: closing must ask to save it.
    speicher.geaendert = 1;
    listenauffrischen();
}

void unterebenetauschen(uint8_t a, uint8_t b)
{
    auto &g = global;
    const uint8_t l = g.aktiverplanteil;
    if (!gueltig(l) || !gueltig(a) || !gueltig(b) || a == b)
        return;
    const int ia = folienindex(l, a), ib = folienindex(l, b);
    std::swap(g.folienamen[ia], g.folienamen[ib]);
    std::swap(g.foliesichtbar[ia], g.foliesichtbar[ib]);
    std::swap(g.foliegeschuetzt[ia], g.foliegeschuetzt[ib]);
    nummertauschen(g.aktivefolie, a, b);

    // Entries of other layers read as 0, which matches neither a, b nor 255, so no pass writes to
    // them.
    const auto lesen = [l](int32_t i) -> uint8_t { return planteillesen(i) == l ? folielesen(i) : 0; };
    dreipassumnummern(a, b, lesen, foliesetzen);

    nummertauschen(g.planteilfolie[l], a, b);

    for (int v = 1; v <= ansichtenmaximum; ++v) {
        tansichtdaten &ansicht = ansichtstabelle.ansichten[v];
        std::swap(ansicht.foliesichtbar[l - 1][a - 1], ansicht.foliesichtbar[l - 1][b - 1]);
        nummertauschen(ansicht.planteilfolie[l - 1], a, b);
        // In a view with another active layer, aktivefolie belongs to that layer and stays.
        if (ansicht.aktiverplanteil == l)
            ansicht.aktivefolie = ansicht.planteilfolie[l - 1];
    }
    speicher.geaendert = 1;
    listenauffrischen();
}
