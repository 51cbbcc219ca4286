// Fuzz target of the INI reader: the input is an INI file. Every section and
// key is read in every form; the file is written back with one more value and
// read again, and the second reading must hold the same sections, keys and
// values as the first.
#include <QDir>

#include "fuzzhilfe.h"
#include "platform/inidatei.h"

namespace {

struct Eintrag
{
    QString sektion, schluessel, wert;
    bool operator==(const Eintrag &) const = default;
};

std::vector<Eintrag> alleeintraege(const IniDatei &ini)
{
    std::vector<Eintrag> liste;
    for (const QString &sektion : ini.sektionen()) {
        if (!ini.sektionvorhanden(sektion))
            fuzzhilfe::fehler("gelistete Sektion nicht vorhanden");
        for (const QString &schluessel : ini.schluessel(sektion)) {
            if (!ini.schluesselvorhanden(sektion, schluessel))
                fuzzhilfe::fehler("gelisteter Schlüssel nicht vorhanden");
            liste.push_back({sektion, schluessel, ini.textlesen(sektion, schluessel, QString())});
            ini.ganzzahllesen(sektion, schluessel, 0);
            ini.schalterlesen(sektion, schluessel, false);
            ini.zahllesen(sektion, schluessel, 0.0);
        }
    }
    return liste;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *daten, size_t groesse)
{
    const QString pfad = fuzzhilfe::dateischreiben(QStringLiteral("eingabe.ini"), daten, groesse);
    std::vector<Eintrag> vorher;
    {
        IniDatei ini(pfad);
        vorher = alleeintraege(ini);
        ini.zahlschreiben(QStringLiteral("Fuzz"), QStringLiteral("Zahl"), 1.5);
        if (!ini.speichern())
            fuzzhilfe::fehler("INI-Datei nicht geschrieben");
    }
    IniDatei wieder(pfad);
    std::vector<Eintrag> nachher = alleeintraege(wieder);
    if (wieder.zahllesen(QStringLiteral("Fuzz"), QStringLiteral("Zahl"), 0.0) != 1.5)
        fuzzhilfe::fehler("geschriebene Zahl nicht wieder gelesen");
    // The written value is the only addition (in a section "Fuzz" of the file, or a new one).
    std::erase_if(nachher, [](const Eintrag &e) {
        return e.sektion.compare(QStringLiteral("Fuzz"), Qt::CaseInsensitive) == 0
            && e.schluessel.compare(QStringLiteral("Zahl"), Qt::CaseInsensitive) == 0;
    });
    std::erase_if(vorher, [](const Eintrag &e) {
        return e.sektion.compare(QStringLiteral("Fuzz"), Qt::CaseInsensitive) == 0
            && e.schluessel.compare(QStringLiteral("Zahl"), Qt::CaseInsensitive) == 0;
    });
    if (vorher != nachher)
        fuzzhilfe::fehler("INI-Datei liest sich nach dem Schreiben anders");
    return 0;
}
