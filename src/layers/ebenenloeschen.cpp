/*
 * Deletes a layer or a sub-layer together with its objects and closes the gap in the numbering.
 * Both deletions first ask their error function, where an empty text means allowed, then remove
 * the objects, renumber, and shift the stored views and the tables in global down by one. Last
 * they choose a new active layer or sub-layer. folieloeschen works on the active layer and passes
 * on to planteilloeschen when no active sub-layer is left.
 */
#include "layers/ebenenloeschen.h"

#include <utility>

#include "kernel/auswahl/auswahl.h"
#include "kernel/auswahl/auswahlnachart.h"
#include "kernel/bearbeitung/planteilzuweisung.h"
#include "kernel/speicher/ansichtstabelle.h"
#include "kernel/speicher/entfernen.h"
#include "kernel/speicher/global.h"
#include "kernel/speicher/objektspeicher.h"

namespace {

// A layer exists exactly when its number is in range and its name is not empty; the counts and
// error texts below rest on this.
bool planteilvorhanden(int planteil)
{
    return planteil >= 1 && planteil <= planteilmaximum && !global.planteilnamen[planteil].isEmpty();
}

// Selects exactly the live objects the callback chose and removes them.
template <class Auswaehlen> void objekteentfernen(Auswaehlen auswaehlen)
{
    // Emptied first so that earlier marks are not deleted along with the chosen objects. The
    // user's selection is therefore lost, even when nothing is found to remove.
    auswahlleeren();
    auswaehlen();
    bool etwas = false;
    // Stops at the first marked object, since it only decides whether auswahlentfernen has
    // anything to do.
    for (int32_t i = 1; i <= speicher.objektanzahl && !etwas; ++i)
        etwas = speicher.objektmarkiert[i] != 0;
    if (etwas)
        auswahlentfernen();
    auswahlleeren();
}

// Entry l of the per-sub-layer tables of layer p takes entry von.
template <class Tabelle> void folienwertnehmen(Tabelle &t, int p, int nach, int von)
{
    t[folienindex(p, nach)] = std::as_const(t)[folienindex(p, von)];
}

} // namespace

int planteilanzahl()
{
    int anzahl = 0;
    for (int p = 1; p <= planteilmaximum; ++p)
        anzahl += planteilvorhanden(p) ? 1 : 0;
    return anzahl;
}

// Counts named sub-layers, so gaps in the numbering do no harm; a layer that does not exist gives
// 0.
int folienanzahl(uint8_t planteil)
{
    if (!planteilvorhanden(planteil))
        return 0;
    int anzahl = 0;
    for (int f = 1; f <= folienmaximum; ++f)
        anzahl += std::as_const(global.folienamen)[folienindex(planteil, f)].isEmpty() ? 0 : 1;
    return anzahl;
}

// The number must belong to an existing layer, and at least one other layer must remain.
QString planteilloeschenfehler(uint8_t planteil)
{
    if (!planteilvorhanden(planteil))
        return QStringLiteral("Die Ebene %1 gibt es nicht.").arg(planteil);
    if (planteilanzahl() <= 1)
        return QStringLiteral("Die einzige Ebene der Zeichnung kann nicht gelöscht werden.");
    return {};
}

QString folieloeschenfehler(uint8_t folie)
{
    const uint8_t planteil = global.aktiverplanteil;
    if (!planteilvorhanden(planteil) || folie < 1 || folie > folienmaximum ||
        std::as_const(global.folienamen)[folienindex(planteil, folie)].isEmpty())
        return QStringLiteral("Die Unterebene %1 gibt es nicht.").arg(folie);
    // The last sub-layer takes its layer with it.
    if (folienanzahl(planteil) <= 1 && planteilanzahl() <= 1)
        return QStringLiteral("Die einzige Unterebene der einzigen Ebene kann nicht gelöscht werden.");
    return {};
}

bool planteilloeschen(uint8_t n)
{
    if (!planteilloeschenfehler(n).isEmpty())
        return false;
    // The objects go while n still means the layer to be deleted. After the tables have shifted,
    // the same number would mean its successor.
    objekteentfernen([n] { planteilauswaehlen(n, false); });
    planteilumnummerieren(n);

    // Every stored view: the layers above n move down with their sub-layers.
    for (int v = 1; v <= ansichtenmaximum; ++v) {
        tansichtdaten &a = ansichtstabelle.ansichten[v];
        // The record counts layers from 0, so index l - 1 is layer l and index l is the one after
        // it. For n = 2, index 1 takes the values of index 2, and so on upwards.
        for (int l = n; l < planteilmaximum; ++l) {
            a.planteilsichtbar[l - 1] = a.planteilsichtbar[l];
            a.planteilanzeige[l - 1] = a.planteilanzeige[l];
            a.planteilfolie[l - 1] = a.planteilfolie[l];
            for (int f = 0; f < folienmaximum; ++f)
                a.foliesichtbar[l - 1][f] = a.foliesichtbar[l][f];
        }
        a.planteilsichtbar[planteilmaximum - 1] = 0;
        a.planteilanzeige[planteilmaximum - 1] = 0;
        a.planteilfolie[planteilmaximum - 1] = 0;
        for (int f = 0; f < folienmaximum; ++f)
            a.foliesichtbar[planteilmaximum - 1][f] = 0;
    }

    auto &g = global;
    // Runs upwards so that each entry is read before it is overwritten; downwards, the last layer
    // would be copied into every slot from n on.
    for (int l = n; l < planteilmaximum; ++l) {
        g.planteilnamen[l] = g.planteilnamen[l + 1];
        for (int f = 1; f <= folienmaximum; ++f) {
            g.folienamen[folienindex(l, f)] = std::as_const(g.folienamen)[folienindex(l + 1, f)];
            g.foliesichtbar[folienindex(l, f)] = std::as_const(g.foliesichtbar)[folienindex(l + 1, f)];
            g.foliegeschuetzt[folienindex(l, f)] = std::as_const(g.foliegeschuetzt)[folienindex(l + 1, f)];
        }
        g.planteilfolie[l] = g.planteilfolie[l + 1];
        g.planteilmassstab[l] = g.planteilmassstab[l + 1];
        g.planteileinheit[l] = g.planteileinheit[l + 1];
        g.planteilsichtbar[l] = g.planteilsichtbar[l + 1];
        g.planteilanzeige[l] = g.planteilanzeige[l + 1];
        g.planteilgeschuetzt[l] = g.planteilgeschuetzt[l + 1];
        g.schriftfeldebene[l] = g.schriftfeldebene[l + 1];
        g.planteilzugeklappt[l] = g.planteilzugeklappt[l + 1];
    }
    const int letzter = planteilmaximum;
    g.planteilnamen[letzter].clear();
    for (int f = 1; f <= folienmaximum; ++f) {
        // The last layer has no successor to copy from, so its entries are emptied here. Only
        // those not already empty are written.
        if (!std::as_const(g.folienamen)[folienindex(letzter, f)].isEmpty())
            g.folienamen[folienindex(letzter, f)].clear();
        if (std::as_const(g.foliesichtbar)[folienindex(letzter, f)] != 0)
            g.foliesichtbar[folienindex(letzter, f)] = 0;
        if (std::as_const(g.foliegeschuetzt)[folienindex(letzter, f)] != 0)
            g.foliegeschuetzt[folienindex(letzter, f)] = 0;
    }
    g.planteilfolie[letzter] = 0;
    g.planteilmassstab[letzter] = 0.0;
    g.planteileinheit[letzter] = 0;
    g.planteilsichtbar[letzter] = 0;
    g.planteilanzeige[letzter] = 0;
    g.planteilgeschuetzt[letzter] = 0;
    g.schriftfeldebene[letzter] = 0;
    g.planteilzugeklappt[letzter] = 0;

    // The active layer: the same slot (now the next layer), or the one
    // before when the last layer went; layers above a deleted lower one
    // keep their layer.
    if (g.aktiverplanteil > n)
        --g.aktiverplanteil;
    else if (g.aktiverplanteil == n && g.planteilnamen[n].isEmpty())
        g.aktiverplanteil = static_cast<uint8_t>(n - 1);
    // For example, active layer 5 becomes 4 when layer 3 is deleted. The number can reach 0 if
    // layer 1 goes and no named layer moves into its slot; the sub-layer is then left as it is.
    if (g.aktiverplanteil != 0) {
        // Takes the sub-layer this layer last had active; 0 means none was remembered and becomes
        // 1.
        g.aktivefolie = g.planteilfolie[g.aktiverplanteil];
        if (g.aktivefolie == 0)
            g.aktivefolie = 1;
    }
    speicher.geaendert = 1;
    return true;
}

bool folieloeschen(uint8_t f)
{
    if (!folieloeschenfehler(f).isEmpty())
        return false;
    auto &g = global;
    const uint8_t l = g.aktiverplanteil;
    // Objects first, as in planteilloeschen, while f still names the sub-layer being deleted.
    objekteentfernen([f] { folieauswaehlen(f); });
    g.foliegeschuetzt[folienindex(l, f)] = 0;
    folieumnummerieren(f);

    for (int v = 1; v <= ansichtenmaximum; ++v) {
        tansichtdaten &a = ansichtstabelle.ansichten[v];
        // Only the row of layer l shifts; the other layers in the stored views keep theirs. For f
        // = 3, index 2 takes the value of index 3.
        for (int s = f; s < folienmaximum; ++s)
            a.foliesichtbar[l - 1][s - 1] = a.foliesichtbar[l - 1][s];
        a.foliesichtbar[l - 1][folienmaximum - 1] = 0;
    }
    for (int s = f; s < folienmaximum; ++s) {
        folienwertnehmen(g.folienamen, l, s, s + 1);
        folienwertnehmen(g.foliesichtbar, l, s, s + 1);
        folienwertnehmen(g.foliegeschuetzt, l, s, s + 1);
    }
    g.folienamen[folienindex(l, folienmaximum)].clear();
    g.foliesichtbar[folienindex(l, folienmaximum)] = 0;
    g.foliegeschuetzt[folienindex(l, folienmaximum)] = 0;
    speicher.geaendert = 1;

    // The active sub-layer: the same slot, or the one before when the last
    // sub-layer went; the layer is deleted with its last sub-layer.
    if (g.aktivefolie > f)
        --g.aktivefolie;
    // If sub-layer 4 was active and last, its slot is now unnamed and 3 becomes active. If 1 was
    // the only one, the result is 0.
    if (g.aktivefolie < 1 || std::as_const(g.folienamen)[folienindex(l, g.aktivefolie)].isEmpty())
        g.aktivefolie = static_cast<uint8_t>(g.aktivefolie > 1 ? g.aktivefolie - 1 : 0);
    // folieloeschenfehler has already refused the only sub-layer of the only layer, so another
    // layer remains when the last sub-layer takes its layer with it. planteilloeschen then chooses
    // the active layer and sub-layer anew.
    if (g.aktivefolie == 0) {
        if (l > 1)
            g.aktivefolie = g.planteilfolie[l - 1];
        return planteilloeschen(l);
    }
    // Keeps the layer's remembered sub-layer in step, since its old number may now mean another
    // one.
    g.planteilfolie[l] = g.aktivefolie;
    return true;
}
