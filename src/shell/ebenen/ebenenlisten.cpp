/*
 * Turns the layer tables in global into the entries, the chosen item and the scale text for the
 * layer bar's pickers. Building either list also writes rows of projektdatentabelle, so a call has
 * an effect beyond its result. With no active layer the layer list returns early and leaves those
 * rows untouched, while the sub-layer list still writes the two numbers.
 */
#include "shell/ebenen/ebenenlisten.h"

#include <QFileInfo>

#include "files/plandatei.h"
#include "kernel/speicher/global.h"
#include "kernel/speicher/meldewege.h"
#include "kernel/speicher/projektdatentabelle.h"

namespace {

void ebenennummernsetzen()
{
    projektdatentabelle.wertsetzen(47, QString::number(global.aktiverplanteil));
    projektdatentabelle.wertsetzen(48, QString::number(global.aktivefolie));
}

} // namespace

Ebenenliste ebenenlistebilden()
{
    Ebenenliste liste;
    const int aktiv = global.aktiverplanteil;
    if (aktiv < 1)
        return liste;
    for (int p = 1; p <= planteilmaximum; ++p)
        if (!global.planteilnamen[p].isEmpty())
            liste.eintraege << global.planteilnamen[p];
    // Layer 3 becomes item 2, which fits the entries only while the numbers below the active one
    // all have names, since unnamed numbers are skipped above.
    liste.auswahl = aktiv - 1;
    double massstab = global.planteilmassstab[aktiv];
    // A stored 0 means the layer has no scale of its own; the drawing's scale stands in.
    if (massstab == 0.0)
        massstab = global.massstab;
    liste.massstabtext = QStringLiteral("M 1:") + QString::number(massstab, 'g', 15).replace(QLatin1Char('.'), QLatin1Char(','));
    projektdatentabelle.wertsetzen(28, QFileInfo(meldewege().plandatei->oeffnendateinamelesen()).fileName());
    projektdatentabelle.wertsetzen(30, liste.massstabtext);
    projektdatentabelle.wertsetzen(29, global.planteilnamen[aktiv]);
    ebenennummernsetzen();
    return liste;
}

Ebenenliste unterebenenlistebilden()
{
    Ebenenliste liste;
    const int planteil = global.aktiverplanteil, folie = global.aktivefolie;
    if (planteil >= 1 && folie >= 1) {
        for (int f = 1; f <= folienmaximum; ++f)
            if (!global.folienamen[folienindex(planteil, f)].isEmpty())
                liste.eintraege << global.folienamen[folienindex(planteil, f)];
        liste.auswahl = folie - 1;
    }
    ebenennummernsetzen();
    return liste;
}

bool unterebenensteuerungsichtbar()
{
    const int planteil = global.aktiverplanteil;
    return planteil >= 1 && !global.folienamen[folienindex(planteil, 2)].isEmpty();
}
