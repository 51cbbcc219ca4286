/*
 * Walks the object store once and counts group names into rows of text cells. The number wahl
 * selects the rule: 0 for symbols, 1 for named groups, 2 and above for the symbols of one input
 * mask. stuecklisteerstellen turns a choice's text into that number, then puts the header and the
 * counted rows into one table.
 */
#include "styles/stuecklistenzaehlung.h"

#include "kernel/auswahl/darstellbarkeit.h"
#include "kernel/speicher/objektspeicher.h"
#include "platform/zustandsanmeldung.h"
#include "styles/symbolinformation.h"

TStuecklistenzustand stuecklistenzustand;
static const Zustandsanmeldung stuecklistenanmeldung(stuecklistenzustand);

namespace {

// All cells exist from the start because the callers assign them by index.
QStringList leerezeile()
{
    QStringList z;
    for (int s = 0; s < stuecklistenspaltenanzahl; ++s)
        z << QString();
    return z;
}

} // namespace

QStringList stuecklistenwahlen()
{
    // The position in this list is the number wahl used everywhere else, so the masks start at 2.
    QStringList wahlen{QStringLiteral("Alle Symbole"), QStringLiteral("Alle benannten Gruppen")};
    wahlen << maskennamen();
    return wahlen;
}

QStringList stuecklistenkopf(int wahl, const QString &maske)
{
    QStringList kopf = leerezeile();
    kopf[0] = QStringLiteral("Anzahl");
    kopf[1] = wahl == 1 ? QStringLiteral("Gruppenname") : QStringLiteral("Dateiname");
    if (wahl >= 2) {
        const Symbolinfotexte beschriftungen = maskelesen(maske);
        // Field n stands in column n + 1, behind count and name: field 1 in column 2, field 10 in
        // column 11, the last. stuecklistezaehlen places the values the same way.
        for (int n = 1; n <= symbolinfofeldanzahl; ++n)
            kopf[n + 1] = beschriftungen[n];
    }
    return kopf;
}

std::vector<QStringList> stuecklistezaehlen(int wahl, const QString &maske, bool nursichtbar)
{
    std::vector<QStringList> eintraege;
    QStringList abgelehnt;
    int32_t tiefe = 0;

    // The pointer leads into eintraege and is good only until the next push_back.
    auto zeilesuchen = [&eintraege](const QString &name) -> QStringList * {
        for (QStringList &z : eintraege)
            if (z[1] == name)
                return &z;
        return nullptr;
    };
    auto zaehlen = [&](const QString &name) {
        if (QStringList *z = zeilesuchen(name)) {
            (*z)[0] = QString::number((*z)[0].toInt() + 1);
            return;
        }
        QStringList neu = leerezeile();
        neu[0] = QStringLiteral("1");
        neu[1] = name;
        eintraege.push_back(neu);
    };

    if (nursichtbar)
        darstellbarkeitzuruecksetzen();
    for (int32_t i = 1; i <= speicher.objektanzahl; ++i) {
        uint8_t planteil = 0;
        if (nursichtbar && !darstellbarkeitpruefen(i, Zeichenziel::rueckpuffer, planteil))
            continue;
        const uint8_t typ = objekttyplesen(i);
        const int8_t schritt = erstellschrittlesen(i);
        // An object counts only if its step lies between 1 and the current undo step: at undo step
        // 3, an object of step 4 is passed over, as is one of step 0.
        const bool lebendig = schritt >= 1 && schritt <= speicher.undoschritt;
        if (!lebendig || (typ != 8 && typ != 9))
            continue;
        if (typ == 9) {
            --tiefe;
            continue;
        }
        // Type 8 opens a group and type 9 closes it. The depth rises before the name is looked at,
        // so an unnamed group is a level too.
        ++tiefe;
        QString name;
        gruppennamelesen(i, name);
        if (name.isEmpty())
            continue;
        if (wahl == 0) {
            const QString gross = name.toUpper();
            if (gross.contains(QLatin1String(".ZES")) || gross.contains(QLatin1String(".DET")))
                zaehlen(name);
        } else if (wahl == 1) {
            // The mark becomes part of the counted name: depth 3 gives "==> " before it, and the
            // same group at two depths gets two rows.
            if (tiefe > 1)
                name = QString(tiefe - 1, QLatin1Char('=')) + QStringLiteral("> ") + name;
            zaehlen(name);
        } else {
            if (QStringList *z = zeilesuchen(name)) {
                (*z)[0] = QString::number((*z)[0].toInt() + 1);
                continue;
            }
            if (abgelehnt.contains(name))
                continue;
            // Noted before the file is read, whatever the outcome, so each name's information file
            // is read at most once per count. A name that was accepted is found in its row above
            // and never gets here again.
            abgelehnt << name;
            QString symbolmaske;
            const Symbolinfotexte werte = symbolinfowertelesen(name, symbolmaske);
            if (symbolmaske != maske)
                continue;
            QStringList neu = leerezeile();
            neu[0] = QStringLiteral("1");
            neu[1] = name;
            for (int n = 1; n <= symbolinfofeldanzahl; ++n)
                neu[n + 1] = werte[n];
            eintraege.push_back(neu);
        }
    }
    return eintraege;
}

bool stuecklisteerstellen(const QString &name, std::vector<QStringList> &tabelle)
{
    const QStringList wahlen = stuecklistenwahlen();
    int wahl = -1;
    // Runs on after a match, so a mask called "Alle Symbole" wins over choice 0.
    for (int i = 0; i < wahlen.size(); ++i)
        if (wahlen[i].compare(name, Qt::CaseInsensitive) == 0)
            wahl = i;
    if (wahl < 0)
        return false;
    tabelle.clear();
    // Passes the list's own spelling, not the caller's, since the count compares mask names
    // exactly.
    tabelle.push_back(stuecklistenkopf(wahl, wahlen[wahl]));
    const std::vector<QStringList> zeilen = stuecklistezaehlen(wahl, wahlen[wahl], false);
    tabelle.insert(tabelle.end(), zeilen.begin(), zeilen.end());
    stuecklistenzustand.stuecklistenwahl = wahl;
    return true;
}
