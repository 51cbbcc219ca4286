// What the fuzz targets of the CAD readers share: the input, written as a
// file of the reader's extension, is imported into a new drawing through the
// CAD import (reader, walk of the sheet, conversion); either the import is
// refused with a message and the drawing stays empty, or the store must pass
// its integrity check. The drawing read is also painted as one picture.
#pragma once

#include "exchange/cadbild.h"
#include "exchange/cadimport.h"
#include "fuzzhilfe.h"
#include "kernel/speicher/notsicherung.h"
#include "kernel/speicher/objektspeicher.h"

inline int cadeingabepruefen(const QString &dateiname, const uint8_t *daten, size_t groesse)
{
    fuzzhilfe::neuezeichnung();
    const int32_t vorher = speicher.objektanzahl;
    const Cadergebnis e = cadimportieren(fuzzhilfe::dateischreiben(dateiname, daten, groesse));
    if (!e.gelesen && (e.fehler.isEmpty() || speicher.objektanzahl != vorher))
        fuzzhilfe::fehler("Abgelehnter Import ohne Meldung oder mit halbem Ergebnis");
    datenstrukturpruefen();
    if (speicher.datenfehlergemeldet)
        fuzzhilfe::fehler("Integritätsprüfung des Speichers schlug an");
    if (e.gelesen && cadimport.cadbild) {
        QString fehler;
        const std::optional<QByteArray> bild =
            cadalsmetafile(*cadimport.cadbild, cadimport.cadbild->aktuelleslayout, fehler);
        if (!bild && fehler.isEmpty())
            fuzzhilfe::fehler("Bild einer Zeichnung ohne Bild und ohne Meldung");
    }
    return 0;
}
