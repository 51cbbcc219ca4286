/*
 * Clears and exchanges slots of the view table, handling each record together with its name so
 * that the two arrays stay in step. Clearing the whole table also notifies the views' lists, after
 * the last slot is empty.
 */
#include "kernel/speicher/ansichtstabelle.h"

#include <bit>
#include <cstdint>
#include <utility>

#include "kernel/speicher/meldewege.h"
#include "platform/zustandsanmeldung.h"

TAnsichtstabelle ansichtstabelle;
static const Zustandsanmeldung ansichtstabelleanmeldung(ansichtstabelle);

void ansichtloeschen(uint8_t slot)
{
    if (slot > ansichtenmaximum)
        return;
    ansichtstabelle.ansichtsnamen[slot].clear();
    // A slot that is already empty is not written: clearing an unused table
    // then leaves nothing for the state reset to restore (4 MB).
    if (std::bit_cast<uint64_t>(std::as_const(ansichtstabelle.ansichten)[slot].zoomfaktor) != 0)
        ansichtstabelle.ansichten[slot].zoomfaktor = 0.0;
}

void ansichtenloeschen()
{
    // Starts at 1, so the scratch slot keeps its content.
    for (int n = 1; n <= ansichtenmaximum; ++n)
        ansichtloeschen(static_cast<uint8_t>(n));
    if (ansichtstabelle.ansichtenmanagergezeigt == 1)
        meldewege().ebenenlisten->ansichtenmanageraktualisieren();
    meldewege().ebenenlisten->ansichtsreiterfuellen();
}

void tauschen(uint8_t a, uint8_t b)
{
    if (a > ansichtenmaximum || b > ansichtenmaximum)
        return;
    auto &ansichten = ansichtstabelle.ansichten;
    auto &namen = ansichtstabelle.ansichtsnamen;
    // Slot 0 is overwritten first, so its old content is lost and neither argument may be 0. With
    // a equal to b the slot ends up unchanged.
    ansichten[0] = ansichten[a];
    namen[0] = namen[a];
    ansichten[a] = ansichten[b];
    namen[a] = namen[b];
    ansichten[b] = ansichten[0];
    namen[b] = namen[0];
}
