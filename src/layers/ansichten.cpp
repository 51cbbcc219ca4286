/*
 * Copies the display state from global and speicher into slots of ansichtstabelle and back again,
 * and keeps the rows of that table in order. ansichtablegen fills a slot; ansichtzeigen applies
 * one through ansichtwiederherstellen and then runs closing steps through the meldewege
 * interfaces, so that the window follows the new state. A slot can be applied only when it has a
 * name and a zoom factor other than 0, so a row that was merely renamed has to be stored first.
 * Layers count from 1 in global but from 0 in the arrays of a stored record.
 */
#include "layers/ansichten.h"

#include <algorithm>
#include <cstring>
#include <utility>

#include "kernel/speicher/global.h"
#include "kernel/speicher/meldewege.h"
#include "kernel/speicher/objektspeicher.h"
#include "kernel/speicher/blaetter.h"
#include "platform/runden.h"

namespace {

bool planteilbenannt(int l)
{
    return l >= 1 && l <= planteilmaximum && !global.planteilnamen[l].isEmpty();
}

bool foliebenannt(int l, int s)
{
    return l >= 1 && l <= planteilmaximum && s >= 1 && s <= folienmaximum &&
           !std::as_const(global.folienamen)[folienindex(l, s)].isEmpty();
}

// Steps that restore the record; any failure ends them early.
void ansichtwiederherstellen(uint8_t slot)
{
    auto &t = ansichtstabelle;
    // Slot 0 passes the range test because it holds the original view. A zoom factor of 0 stands
    // for a record that was not stored yet.
    if (slot > ansichtenmaximum || t.ansichtsnamen[slot].isEmpty() || t.ansichten[slot].zoomfaktor == 0.0)
        return;
    const tansichtdaten &a = t.ansichten[slot];
    auto &ui = meldewege();

    // The tab index leaves out unnamed rows: for slot 5 with rows 2 and 4 unnamed, leer is 2 and
    // tab 3 is chosen. Slot 0 skips the loop and gives tab 0.
    int leer = 0;
    for (int n = 1; n <= slot; ++n)
        if (t.ansichtsnamen[n].isEmpty())
            ++leer;
    ui.ebenenlisten->ansichtsreiterwaehlen(slot - leer);

    // Read once, so that zoom here and origin further down follow the same choice.
    const bool ausschnittbleibt = ui.ansichtsknoepfe->bildausschnittbeibehalten();
    if (!ausschnittbleibt)
        global.zoomfaktor = a.zoomfaktor;

    global.flaechensichtbar = a.flaechensichtbar;
    global.schraffurensichtbar = a.schraffurensichtbar;
    global.textesichtbar = a.textesichtbar;
    global.bemassungensichtbar = a.bemassungensichtbar;
    global.bitmapssichtbar = a.bitmapssichtbar;
    global.verlaeufesichtbar = a.verlaeufesichtbar;
    global.blattrandanzeigen = a.blattrandanzeigen;
    global.stiftfarbenanzeigen = a.stiftfarbenanzeigen;
    global.hilfsliniensichtbar = a.hilfsliniensichtbar;
    global.editiertebemassunganzeigen = a.editiertebemassunganzeigen;
    global.textvariablenersetzen = a.textvariablenersetzen;
    global.heftrand = a.heftrandlinks;
    global.markerpunktesichtbar = a.markerpunktesichtbar;
    global.linienstilanzeige = a.linienstilanzeige;
    ui.blattmenue->heftrandmenuesetzen(global.heftrand != 0);

    for (int l = 1; l <= planteilmaximum; ++l) {
        global.planteilsichtbar[l] = a.planteilsichtbar[l - 1];
        // Copies a layer's whole row at once, which relies on folienindex placing sub-layers 1 to
        // folienmaximum of one layer side by side in one-byte entries.
        std::memcpy(global.foliesichtbar.data() + folienindex(l, 1), a.foliesichtbar[l - 1], folienmaximum);
        // A remembered sub-layer that has no name any more is not taken over; the layer then keeps
        // its present one.
        if (foliebenannt(l, a.planteilfolie[l - 1]))
            global.planteilfolie[l] = a.planteilfolie[l - 1];
        global.planteilanzeige[l] = a.planteilanzeige[l - 1];
    }

    global.planteilmodus = a.planteilmodus;
    ui.ebenenmodus->planteilmodusknopfsetzen(global.planteilmodus);

    if (planteilbenannt(a.aktiverplanteil)) {
        global.aktiverplanteil = a.aktiverplanteil;
        ui.ebenenlisten->planteilaktivierenklick(global.aktiverplanteil);
        // Tested against the layer just made active, and set after planteilaktivierenklick so that
        // the stored sub-layer has the last word.
        if (foliebenannt(global.aktiverplanteil, a.aktivefolie))
            global.aktivefolie = a.aktivefolie;
    }

    // Only a sheet that exists is activated (a record from a file may name
    // one the drawing no longer has).
    int32_t dx = 0, dy = 0;
    if (global.blattanzahl > 1 && a.blatt != global.aktuellesblatt && a.blatt >= 1 &&
        a.blatt <= std::min<int>(global.blattanzahl, blattmaximum))
        blattaktivieren(a.blatt, dx, dy);

    // The stored origin is written after the sheet change, so it is the final one whatever the
    // activation did to it.
    if (!ausschnittbleibt) {
        speicher.ursprungx = a.ursprungx;
        speicher.ursprungy = a.ursprungy;
    } else {
        // dx and dy stay 0 unless a sheet was activated above, so the kept section does not move
        // without a sheet change. With dx 30, an origin of 100 becomes 70.
        speicher.ursprungx = static_cast<int32_t>(runden(static_cast<double>(speicher.ursprungx) - dx));
        speicher.ursprungy = static_cast<int32_t>(runden(static_cast<double>(speicher.ursprungy) - dy));
        ui.zeichnung->rollbalkensetzen();
    }

    ui.ansichtsknoepfe->ansichtsschalteranzeigen();
    ui.ebenenlisten->ebenenlistefuellen();
    ui.ebenenlisten->unterebenenlistefuellen();
    ui.ebenenmodus->planteilmodusknopfsetzen(global.planteilmodus);
    if (global.aktiverplanteil <= planteilmaximum)
        ui.ebenenmodus->foliemodusknopfsetzen(global.planteilanzeige[global.aktiverplanteil]);
}

} // namespace

void ansichtablegen(uint8_t slot)
{
    auto &t = ansichtstabelle;
    // Slot 0 gets its name on every call, even when the slot is out of range and nothing is
    // stored.
    t.ansichtsnamen[0] = QStringLiteral("Originalansicht");
    if (slot > ansichtenmaximum)
        return;
    tansichtdaten &a = t.ansichten[slot];

    a.ursprungx = speicher.ursprungx;
    a.ursprungy = speicher.ursprungy;
    a.zoomfaktor = global.zoomfaktor;
    a.flaechensichtbar = global.flaechensichtbar;
    a.schraffurensichtbar = global.schraffurensichtbar;
    a.textesichtbar = global.textesichtbar;
    a.bemassungensichtbar = global.bemassungensichtbar;
    a.bitmapssichtbar = global.bitmapssichtbar;
    a.verlaeufesichtbar = global.verlaeufesichtbar;
    a.blattrandanzeigen = global.blattrandanzeigen;
    a.stiftfarbenanzeigen = global.stiftfarbenanzeigen;
    a.hilfsliniensichtbar = global.hilfsliniensichtbar;
    a.editiertebemassunganzeigen = global.editiertebemassunganzeigen;
    a.textvariablenersetzen = global.textvariablenersetzen;
    a.heftrandlinks = global.heftrand;
    a.markerpunktesichtbar = global.markerpunktesichtbar;
    a.linienstilanzeige = global.linienstilanzeige;

    // Unnamed layers and sub-layers are stored hidden, so that a layer made
    // later stays hidden when the view is applied in mode 2.
    for (int l = 1; l <= planteilmaximum; ++l) {
        const bool benannt = !global.planteilnamen[l].isEmpty();
        a.planteilsichtbar[l - 1] = benannt ? global.planteilsichtbar[l] : 0;
        for (int s = 1; s <= folienmaximum; ++s) {
            const int i = folienindex(l, s);
            a.foliesichtbar[l - 1][s - 1] =
                std::as_const(global.folienamen)[i].isEmpty() ? 0 : std::as_const(global.foliesichtbar)[i];
        }
        a.planteilfolie[l - 1] = global.planteilfolie[l];
        a.planteilanzeige[l - 1] = benannt ? global.planteilanzeige[l] : 0;
    }

    a.planteilmodus = global.planteilmodus;
    a.aktivefolie = global.aktivefolie;
    a.aktiverplanteil = global.aktiverplanteil;
    // A current sheet of 0 is stored as 1, because ansichtwiederherstellen activates only sheet
    // numbers from 1 up.
    a.blatt = global.aktuellesblatt == 0 ? 1 : static_cast<uint8_t>(global.aktuellesblatt & 0xFF);
}

void ansichtzeigen(uint8_t slot)
{
    auto &t = ansichtstabelle;
    // Marks the time of the restore. The catch below swallows every exception, so the reset to 0
    // is reached in any case.
    t.ansichtaufbau = 1;
    try {
        ansichtwiederherstellen(slot);
    } catch (...) {
        // A failure while restoring leaves the rest as it is; the closing
        // steps below still bring the window into a consistent state.
    }

    auto &ui = meldewege();
    // The active layer remembers the active sub-layer, so the two agree even after a restore that
    // ended early.
    if (global.aktiverplanteil <= planteilmaximum)
        global.planteilfolie[global.aktiverplanteil] = global.aktivefolie;
    t.ansichtaufbau = 0;
    // With ansichtenausgabe at 1 only the redraw is left out; the layer manager, scroll bars and
    // row selection still follow.
    if (t.ansichtenausgabe != 1)
        ui.zeichnung->figurzeichnen();
    ui.ebenenlisten->ebenenmanageraktualisieren();
    ui.zeichnung->rollbalkensetzen();
    if (slot >= 1 && slot <= ansichtenmaximum)
        ui.ebenenlisten->ansichtenmanagerzeilewaehlen(slot);
}

// An empty description gives a numbered name, such as "Ansicht 7" for row 7. The result is
// therefore not empty, which matters because an empty name marks a free row.
QString ansichtsname(uint8_t zeile, const QString &beschreibung)
{
    return beschreibung.isEmpty() ? QStringLiteral("Ansicht %1").arg(zeile) : beschreibung;
}

// Names the row and then stores the display into it. A row out of range stores nothing of its own
// and returns an empty string, but the tabs are still refilled and the loop below still runs.
QString ansichtdefinieren(uint8_t zeile, const QString &beschreibung)
{
    auto &t = ansichtstabelle;
    const bool reihe = zeile >= 1 && zeile <= ansichtenmaximum;
    if (reihe) {
        t.ansichtsnamen[zeile] = ansichtsname(zeile, beschreibung);
        ansichtablegen(zeile);
    }
    meldewege().ebenenlisten->ansichtsreiterfuellen();
    // Rows that were only renamed so far take the current display as well.
    for (int n = 1; n <= ansichtenmaximum; ++n)
        if (!t.ansichtsnamen[n].isEmpty() && std::as_const(t.ansichten)[n].zoomfaktor == 0.0)
            ansichtablegen(static_cast<uint8_t>(n));
    return reihe ? t.ansichtsnamen[zeile] : QString();
}

// Changes the name only: the record keeps its content, and the tabs are not refilled here.
QString ansichtumbenennen(uint8_t zeile, const QString &beschreibung)
{
    if (zeile < 1 || zeile > ansichtenmaximum)
        return {};
    return ansichtstabelle.ansichtsnamen[zeile] = ansichtsname(zeile, beschreibung);
}

void ansichtloeschenaufruecken(uint8_t zeile)
{
    if (zeile < 1 || zeile > ansichtenmaximum)
        return;
    ansichtloeschen(zeile);
    // Works through neighbouring pairs up to the last slot, so the order of the later views is
    // kept. With 60 slots and row 58 the pairs are 58/59 and 59/60.
    for (int i = zeile; i < ansichtenmaximum; ++i)
        tauschen(static_cast<uint8_t>(i), static_cast<uint8_t>(i + 1));
    meldewege().ebenenlisten->ansichtsreiterfuellen();
}

// Gives the target row, or 0 when the row cannot move that way. Steps of ten stop at the ends: row
// 7 goes up to 1, and row 55 of 60 goes down to 60.
uint8_t ansichtsziel(uint8_t zeile, Ansichtsschritt schritt)
{
    if (zeile < 1 || zeile > ansichtenmaximum)
        return 0;
    switch (schritt) {
    case Ansichtsschritt::hoch: return zeile > 1 ? zeile - 1 : 0;
    case Ansichtsschritt::zehnhoch: return zeile > 10 ? zeile - 10 : (zeile > 1 ? 1 : 0);
    case Ansichtsschritt::runter: return zeile < ansichtenmaximum ? zeile + 1 : 0;
    case Ansichtsschritt::zehnrunter:
        return zeile <= ansichtenmaximum - 10 ? zeile + 10 : (zeile < ansichtenmaximum ? ansichtenmaximum : 0);
    }
    return 0;
}

// Trades places with the target row only, so a step of ten does not shift the rows between. The
// tabs are refilled even when the result is 0.
uint8_t ansichtverschieben(uint8_t zeile, Ansichtsschritt schritt)
{
    const uint8_t ziel = ansichtsziel(zeile, schritt);
    if (ziel != 0)
        tauschen(zeile, ziel);
    meldewege().ebenenlisten->ansichtsreiterfuellen();
    return ziel;
}
