// Fuzz target of the dimension profile reader: the input is a profile file.
// A profile that reads is written back and read again, and must come back
// the same; one that does not read must leave the profile as it was.
#include <QDir>

#include "fuzzhilfe.h"
#include "measure/vermassungsprofil.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *daten, size_t groesse)
{
    fuzzhilfe::zustandleeren();
    const QString datei = fuzzhilfe::dateischreiben(QStringLiteral("eingabe.zeb"), daten, groesse);
    Tmassprofil profil;
    if (!massprofillesen(datei, profil).isEmpty()) {
        if (!(profil == Tmassprofil()))
            fuzzhilfe::fehler("beschädigtes Profil hat Werte geändert");
        return 0;
    }
    const QString zurueck = QDir(fuzzhilfe::ordner()).filePath(QStringLiteral("zurueck.zeb"));
    if (!massprofilschreiben(zurueck, profil).isEmpty())
        fuzzhilfe::fehler("gelesenes Profil nicht schreibbar");
    Tmassprofil wieder;
    if (!massprofillesen(zurueck, wieder).isEmpty())
        fuzzhilfe::fehler("geschriebenes Profil nicht lesbar");
    // The writer writes every line: an older file's shorter count is not kept.
    wieder.zeilen = profil.zeilen;
    if (!(wieder == profil))
        fuzzhilfe::fehler("Profil kam verändert zurück");
    return 0;
}
