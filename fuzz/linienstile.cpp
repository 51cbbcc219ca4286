// Fuzz target of the line-style files: the input is read as a pattern file
// (.ZLM), as "Linien.ini" and as "Linien2.dat". A pattern file that reads is
// written back; that file must read again and write the same bytes.
#include <QFile>

#include "fuzzhilfe.h"
#include "styles/linienstile.h"

namespace {

QByteArray dateiinhalt(const QString &pfad)
{
    QFile datei(pfad);
    if (!datei.open(QIODevice::ReadOnly))
        fuzzhilfe::fehler("geschriebene Musterdatei nicht lesbar");
    return datei.readAll();
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *daten, size_t groesse)
{
    fuzzhilfe::zustandleeren();
    const Stilordner ordner{fuzzhilfe::ordner(), fuzzhilfe::ordner()};

    const QString zlm = fuzzhilfe::dateischreiben(QStringLiteral("eingabe.zlm"), daten, groesse);
    Linienmustersatz satz = linienmustersatzholen();
    if (linienmusterdateilesen(zlm, satz) == Zlmergebnis::Gelesen) {
        const QString erste = ordner.daten + QStringLiteral("/erste.zlm");
        const QString zweite = ordner.daten + QStringLiteral("/zweite.zlm");
        if (!linienmusterdateischreiben(erste, satz))
            fuzzhilfe::fehler("Musterdatei nicht geschrieben");
        Linienmustersatz wieder = satz;
        if (linienmusterdateilesen(erste, wieder) != Zlmergebnis::Gelesen)
            fuzzhilfe::fehler("geschriebene Musterdatei liest sich nicht");
        if (!linienmusterdateischreiben(zweite, wieder))
            fuzzhilfe::fehler("Musterdatei nicht geschrieben");
        if (dateiinhalt(erste) != dateiinhalt(zweite))
            fuzzhilfe::fehler("Musterdatei ändert sich beim zweiten Schreiben");
    }

    // The same bytes as the start-up's style files.
    fuzzhilfe::dateischreiben(QStringLiteral("standard.zlm"), daten, groesse);
    fuzzhilfe::dateischreiben(QStringLiteral("Linien.ini"), daten, groesse);
    fuzzhilfe::dateischreiben(QStringLiteral("Linien2.dat"), daten, groesse);
    linienmusterinitialisieren(ordner);
    linienstileladen(ordner);
    if (linien2datladen(ordner))
        angebotenelistebilden();
    return 0;
}
