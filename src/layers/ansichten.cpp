#include "layers/ansichten.h"

#include <algorithm>
#include <cstring>
#include <utility>

#include "kernel/auswahl/auswahl.h"
#include "kernel/speicher/global.h"
#include "kernel/speicher/meldewege.h"
#include "kernel/speicher/objektspeicher.h"
#include "kernel/bearbeitung/verschieben.h"
#include "platform/runden.h"

namespace {

constexpr int blattmenuemaximum = 64;  // sheets with an item in the sheet menu

bool planteilbenannt(int l)
{
    return l >= 1 && l <= planteilmaximum && !global.planteilnamen[l].isEmpty();
}

bool foliebenannt(int l, int s)
{
    return l >= 1 && l <= planteilmaximum && s >= 1 && s <= folienmaximum &&
           !std::as_const(global.folienamen)[folienindex(l, s)].isEmpty();
}

// Moves everything that is tied to the drawing's position by (-dx, -dy): the
// objects, the user origin, the grid origin, the named views' origins and
// the sheet table.
void zeichnungumversatzschieben(int32_t dx, int32_t dy)
{
    auswahlmerken();
    allesauswaehlen();
    auswahlverschieben(-static_cast<double>(dx), -static_cast<double>(dy));
    auswahlwiederherstellen();

    global.nullpunktx -= dx;
    global.nullpunkty -= dy;
    global.rasterursprungx -= dx;
    global.rasterursprungy -= dy;
    for (int n = 1; n <= ansichtenmaximum; ++n) {
        if (ansichtstabelle.ansichtsnamen[n].isEmpty())
            continue;
        tansichtdaten &a = ansichtstabelle.ansichten[n];
        a.ursprungx = static_cast<int32_t>(runden(static_cast<double>(a.ursprungx) - dx));
        a.ursprungy = static_cast<int32_t>(runden(static_cast<double>(a.ursprungy) - dy));
    }
    const int anzahl = std::min<int>(global.blattanzahl, blattmaximum);
    for (int d = 1; d <= anzahl; ++d) {
        tblattdaten &b = global.blatttabelle[d];
        b.x = static_cast<int32_t>(runden(static_cast<double>(b.x) - dx));
        b.y = static_cast<int32_t>(runden(static_cast<double>(b.y) - dy));
    }
    global.blattx = global.blatttabelle[global.aktuellesblatt].x;
    global.blatty = global.blatttabelle[global.aktuellesblatt].y;
}

// Makes the record's sheet the current one and brings it to the centre of
// the working area; gives the offset the drawing moved by (negated).
void blattwechseln(uint8_t blatt, int32_t &dx, int32_t &dy)
{
    auto &ui = meldewege();
    global.aktuellesblatt = blatt;
    const int menue = std::min<int>(global.blattanzahl, blattmenuemaximum);
    for (int d = 1; d <= menue; ++d)
        ui.befehle->blattmenuemarkieren(d, d == blatt);

    // Load the sheet's rectangle; the scroll position stays.
    const tblattdaten &b = global.blatttabelle[blatt];
    global.blattx = b.x;
    global.blatty = b.y;
    global.blattbreite = b.breite;
    global.blatthoehe = b.hoehe;
    ui.listen->blattpanelsetzen();

    const auto cx = static_cast<int32_t>(runden(global.zeichnungsbreite / 2.0 - global.blattbreite / 2.0));
    const auto cy = static_cast<int32_t>(runden(global.zeichnungshoehe / 2.0 - global.blatthoehe / 2.0));
    if (global.blattx == cx && global.blatty == cy)
        return;
    dx = global.blattx - cx;
    dy = global.blatty - cy;
    zeichnungumversatzschieben(dx, dy);
}

// Steps that restore the record; any failure ends them early.
void ansichtwiederherstellen(uint8_t slot)
{
    auto &t = ansichtstabelle;
    if (slot > ansichtenmaximum || t.ansichtsnamen[slot].isEmpty() || t.ansichten[slot].zoomfaktor == 0.0)
        return;
    const tansichtdaten &a = t.ansichten[slot];
    auto &ui = meldewege();

    int leer = 0;
    for (int n = 1; n <= slot; ++n)
        if (t.ansichtsnamen[n].isEmpty())
            ++leer;
    ui.listen->ansichtsreiterwaehlen(slot - leer);

    const bool ausschnittbleibt = ui.befehle->bildausschnittbeibehalten();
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
    ui.befehle->heftrandmenuesetzen(global.heftrand != 0);

    for (int l = 1; l <= planteilmaximum; ++l) {
        global.planteilsichtbar[l] = a.planteilsichtbar[l - 1];
        std::memcpy(global.foliesichtbar.data() + folienindex(l, 1), a.foliesichtbar[l - 1], folienmaximum);
        if (foliebenannt(l, a.planteilfolie[l - 1]))
            global.planteilfolie[l] = a.planteilfolie[l - 1];
        global.planteilanzeige[l] = a.planteilanzeige[l - 1];
    }

    global.planteilmodus = a.planteilmodus;
    ui.befehle->planteilmodusknopfsetzen(global.planteilmodus);

    if (planteilbenannt(a.aktiverplanteil)) {
        global.aktiverplanteil = a.aktiverplanteil;
        ui.befehle->planteilaktivierenklick(global.aktiverplanteil);
        if (foliebenannt(global.aktiverplanteil, a.aktivefolie))
            global.aktivefolie = a.aktivefolie;
    }

    // Only a sheet that exists is activated (a record from a file may name
    // one the drawing no longer has).
    int32_t dx = 0, dy = 0;
    if (global.blattanzahl > 1 && a.blatt != global.aktuellesblatt && a.blatt >= 1 &&
        a.blatt <= std::min<int>(global.blattanzahl, blattmaximum))
        blattwechseln(a.blatt, dx, dy);

    if (!ausschnittbleibt) {
        speicher.ursprungx = a.ursprungx;
        speicher.ursprungy = a.ursprungy;
    } else {
        speicher.ursprungx = static_cast<int32_t>(runden(static_cast<double>(speicher.ursprungx) - dx));
        speicher.ursprungy = static_cast<int32_t>(runden(static_cast<double>(speicher.ursprungy) - dy));
        ui.zeichnung->rollbalkensetzen();
    }

    ui.befehle->ansichtsschalteranzeigen();
    ui.listen->ebenenlistefuellen();
    ui.listen->unterebenenlistefuellen();
    ui.befehle->planteilmodusknopfsetzen(global.planteilmodus);
    if (global.aktiverplanteil <= planteilmaximum)
        ui.befehle->foliemodusknopfsetzen(global.planteilanzeige[global.aktiverplanteil]);
}

} // namespace

void ansichtablegen(uint8_t slot)
{
    auto &t = ansichtstabelle;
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
    a.blatt = global.aktuellesblatt == 0 ? 1 : static_cast<uint8_t>(global.aktuellesblatt & 0xFF);
}

void ansichtzeigen(uint8_t slot)
{
    auto &t = ansichtstabelle;
    t.ansichtaufbau = 1;
    try {
        ansichtwiederherstellen(slot);
    } catch (...) {
        // A failure while restoring leaves the rest as it is; the closing
        // steps below still bring the window into a consistent state.
    }

    auto &ui = meldewege();
    if (global.aktiverplanteil <= planteilmaximum)
        global.planteilfolie[global.aktiverplanteil] = global.aktivefolie;
    t.ansichtaufbau = 0;
    if (t.stapelausgabe != 1)
        ui.zeichnung->figurzeichnen();
    ui.listen->ebenenmanageraktualisieren();
    ui.zeichnung->rollbalkensetzen();
    if (slot >= 1 && slot <= ansichtenmaximum)
        ui.listen->ansichtenmanagerzeilewaehlen(slot);
}

void blattaktivieren(uint8_t blatt)
{
    int32_t dx = 0, dy = 0;
    blattwechseln(blatt, dx, dy);
}
