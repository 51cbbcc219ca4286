/*
 * An empty name marks a free slot: the two searches return the first such number, and the name
 * check compares only with filled slots. Layer names stand in global.planteilnamen, the sub-layer
 * names of all layers in one table addressed by folienindex(layer, sub-layer). Only the clearing
 * function writes; the default names are mere text that the caller has to store.
 */
#include "layers/ebenennamen.h"

#include <utility>

#include "kernel/speicher/global.h"
#include "platform/codepage.h"

void ebenennamenloeschen()
{
    for (int planteil = 1; planteil <= planteilmaximum; ++planteil)
        global.planteilnamen[planteil].clear();
    // Every sub-layer name empty: only the names ever written are touched.
    global.folienamen.zuruecksetzen();
}

int freiesplanteil()
{
    for (int p = 1; p <= planteilmaximum; ++p)
        if (global.planteilnamen[p].isEmpty())
            return p;
    return 0;
}

int freiefolie(int planteil)
{
    // as_const selects the reading operator[], so that a search does not go through the table's
    // writable access.
    for (int s = 1; s <= folienmaximum; ++s)
        if (std::as_const(global.folienamen)[folienindex(planteil, s)].isEmpty())
            return s;
    return 0;
}

QString ebenenvorgabename(int planteil) { return QStringLiteral("Ebene %1").arg(planteil); }

QString unterebenenvorgabename(int folie) { return QStringLiteral("Unterebene %1").arg(folie); }

// The first failing test gives the message, and planteil 0 switches both the table and the wording
// from sub-layers to layers.
QString ebenennamenfehler(const QString &name, uint8_t planteil, uint8_t ausgenommen)
{
    const bool folie = planteil != 0;
    const QString art = folie ? QStringLiteral("Unterebene") : QStringLiteral("Ebene");
    const QString gesucht = name.trimmed();
    if (gesucht.isEmpty())
        return QStringLiteral("Bitte geben Sie einen Namen für die %1 ein.").arg(art);
    // The untrimmed text is measured, so 250 letters with six blanks around them make 256 and are
    // refused.
    if (name.size() > ebenennamenlaenge)
        return QStringLiteral("Der Name der %1 ist zu lang (höchstens %2 Zeichen).").arg(art).arg(ebenennamenlaenge);
    for (QChar z : name) {
        bool gefunden = false;
        zeichenzucp1252(z, &gefunden);
        if (!gefunden)
            return QStringLiteral("Das Zeichen \"%1\" kann in einem Ebenennamen nicht gespeichert werden.").arg(z);
    }
    // folienindex needs an existing layer, and a uint8_t can also carry 251 to 255.
    if (folie && planteil > planteilmaximum)
        return QStringLiteral("Die Ebene %1 gibt es nicht.").arg(planteil);
    const int anzahl = folie ? folienmaximum : planteilmaximum;
    for (int n = 1; n <= anzahl; ++n) {
        // Counting starts at 1, so ausgenommen 0 skips nothing.
        if (n == ausgenommen)
            continue;
        const QString &vorhanden = folie ? std::as_const(global.folienamen)[folienindex(planteil, n)]
                                         : global.planteilnamen[n];
        if (!vorhanden.isEmpty() && vorhanden.trimmed().compare(gesucht, Qt::CaseInsensitive) == 0)
            return folie ? QStringLiteral("Die Ebene hat bereits eine Unterebene \"%1\".").arg(gesucht)
                         : QStringLiteral("Es gibt bereits eine Ebene \"%1\".").arg(gesucht);
    }
    return {};
}

QString dialogebenennamenfehler(const QString &name, uint8_t planteil, uint8_t ausgenommen)
{
    // Blanks alone are not empty here: they reach the full check and are refused.
    return name.isEmpty() ? QString() : ebenennamenfehler(name, planteil, ausgenommen);
}
