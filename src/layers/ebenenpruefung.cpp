/*
 * Returns the first message that applies: an empty name passes at once, then length and characters
 * are tested, then the other names of the table. The slot being named is left out of the
 * comparison, so that it can keep its name. Names are compared as typed, blanks included: "Dach "
 * and "dach" differ, "Dach" and "dach" do not.
 */
#include "layers/ebenenpruefung.h"

#include "kernel/speicher/global.h"
#include "platform/codepage.h"

namespace {

QString zeichenfehler(const QString &name)
{
    if (name.size() > ebenennamenlaenge)
        return QStringLiteral("Der Name ist zu lang (höchstens %1 Zeichen).").arg(ebenennamenlaenge);
    for (QChar z : name) {
        bool gefunden = false;
        zeichenzucp1252(z, &gefunden);
        if (!gefunden)
            return QStringLiteral("Das Zeichen \"%1\" kann in einem Ebenennamen nicht gespeichert werden.").arg(z);
    }
    return {};
}

} // namespace

QString ebenennamefehler(const QString &name, int planteil)
{
    if (name.isEmpty())
        return {};
    if (QString fehler = zeichenfehler(name); !fehler.isEmpty())
        return fehler;
    for (int p = 1; p <= planteilmaximum; ++p)
        if (p != planteil && global.planteilnamen[p].compare(name, Qt::CaseInsensitive) == 0)
            return QStringLiteral("Eine Ebene mit dem Namen \"%1\" gibt es bereits.").arg(name);
    return {};
}

QString unterebenennamefehler(const QString &name, int planteil, int folie)
{
    if (name.isEmpty())
        return {};
    if (QString fehler = zeichenfehler(name); !fehler.isEmpty())
        return fehler;
    // folienindex below is reached only with a layer in range; outside it there are no sibling
    // names to compare.
    if (planteil < 1 || planteil > planteilmaximum)
        return {};
    for (int s = 1; s <= folienmaximum; ++s)
        if (s != folie && global.folienamen[folienindex(planteil, s)].compare(name, Qt::CaseInsensitive) == 0)
            return QStringLiteral("Eine Unterebene mit dem Namen \"%1\" gibt es in dieser Ebene bereits.").arg(name);
    return {};
}
