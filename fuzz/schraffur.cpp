// Fuzz target of the hatch pattern files: the input is read as a .ZSC file
// (from bytes and from the library folder) and as the older hatch table
// "Schraffur.ini". A pattern that reads is saved; the file written must read
// again and write the same bytes once more.
#include <QDir>
#include <QFile>

#include "fuzzhilfe.h"
#include "kernel/speicher/global.h"
#include "styles/schraffurmuster.h"

namespace {

QByteArray dateiinhalt(const QString &pfad)
{
    QFile datei(pfad);
    if (!datei.open(QIODevice::ReadOnly))
        fuzzhilfe::fehler("geschriebene Schraffurdatei nicht lesbar");
    return datei.readAll();
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *daten, size_t groesse)
{
    fuzzhilfe::zustandleeren();
    const QString kennzahl = QStringLiteral("12345678");
    global.schraffurkennzahl = kennzahl;
    global.schraffurstandardpfad = fuzzhilfe::ordner() + QStringLiteral("/Standard/");
    global.schraffurzeichnungspfad = fuzzhilfe::ordner() + QStringLiteral("/Zeichnung/");
    QDir().mkpath(global.schraffurstandardpfad);
    const QByteArray bytes(reinterpret_cast<const char *>(daten), qsizetype(groesse));

    TMBSchraffur muster;
    if (schraffurlesen(muster, bytes, QStringLiteral("Eingabe"))) {
        if (!schraffurspeichern(muster))
            fuzzhilfe::fehler("gelesenes Muster nicht gespeichert");
        const QString datei = global.schraffurstandardpfad + QStringLiteral("Eingabe()") + kennzahl +
                              QStringLiteral(".ZSC");
        const QByteArray erste = dateiinhalt(datei);
        TMBSchraffur wieder;
        if (!schraffurladen(wieder, QStringLiteral("Eingabe")))
            fuzzhilfe::fehler("gespeichertes Muster liest sich nicht");
        if (!schraffurspeichern(wieder))
            fuzzhilfe::fehler("gelesenes Muster nicht gespeichert");
        if (dateiinhalt(datei) != erste)
            fuzzhilfe::fehler("Schraffurdatei ändert sich beim zweiten Schreiben");
    }

    // The same bytes as a pattern of the drawing folder and as the older table.
    QDir().mkpath(global.schraffurzeichnungspfad);
    fuzzhilfe::dateischreiben(QStringLiteral("Zeichnung/Fremd()87654321.ZSC"), daten, groesse);
    TMBSchraffur fremd;
    schraffurladen(fremd, QStringLiteral("Fremd()87654321"));
    schraffurdateibeschaedigt(QStringLiteral("Fremd()87654321"));
    TMBSchraffur tabelle;
    schraffurinipfadsetzen(tabelle, fuzzhilfe::dateischreiben(QStringLiteral("Schraffur.ini"), daten, groesse));
    for (const char *name : {"Windows-Standard 1", "Ziegel", ""})
        schraffurimportieren(tabelle, QString::fromLatin1(name));
    return 0;
}
