/*
 * Turns the drawing into DXF or Windows metafile targets and answers a DWG request with a message.
 * Both DXF entries open a temporary entity store, build a Dxfwandler on it, feed it MBA records
 * from a file or straight from the writer, and end in dxfzielschreiben. The metafile is rendered
 * in memory first and only then handed to exportdateischreiben. A function that returns false has
 * already shown its message, so callers need not add one.
 */
#include "exchange/exportbruecke.h"

#include <QDir>
#include <QFile>
#include <QPainter>
#include <QTemporaryFile>
#include <algorithm>
#include <cmath>

#include "exchange/dxfkonverter.h"
#include "kernel/auswahl/darstellbarkeit.h"
#include "kernel/speicher/global.h"
#include "kernel/speicher/meldewege.h"
#include "kernel/speicher/objektspeicher.h"
#include "kernel/speicher/systemtexte.h"
#include "platform/dateiersetzen.h"
#include "platform/leihgabe.h"
#include "platform/leinwandmaler.h"
#include "platform/meldung.h"
#include "platform/metafileschreiber.h"
#include "platform/ordner.h"
#include "platform/runden.h"
#include "render/bildaufbau.h"

// The header's extern declaration gives this const pointer external linkage. dwgexportablehnen
// decodes the bytes as UTF-8, so the umlauts must be stored that way.
const char *const dwgnichtunterstuetzt =
    "Das DWG-Format wird nicht unterstützt. Bitte exportieren Sie die Zeichnung als DXF-Datei "
    "(Datei > Exportieren als > DXF...); DXF-Dateien öffnen alle gängigen CAD-Programme.";

namespace {

void fehlermelden(const QString &text)
{
    meldungzeigen(text, Meldungsart::Fehler, KnopfOk);
}

// The status line and wait cursor of the converter, put back however it ends.
class Konverteranzeige
{
public:
    Konverteranzeige()
    {
        Fortschrittsanzeige &f = *meldewege().fortschritt;
        f.wartecursor(true);
        f.statustextsetzen(systemtexte.konverteraktiv);
        // The export follows within the same call, so the new text is brought up before that work
        // starts.
        f.anzeigeauffrischen();
    }
    ~Konverteranzeige()
    {
        Fortschrittsanzeige &f = *meldewege().fortschritt;
        f.statustextsetzen(QString());
        f.wartecursor(false);
    }
    // A copy would clear the status text and release the wait cursor a second time.
    Konverteranzeige(const Konverteranzeige &) = delete;
    Konverteranzeige &operator=(const Konverteranzeige &) = delete;
};

} // namespace

bool exportdateischreiben(const QString &dateiname, const QByteArray &daten)
{
    if (dateiersetzen(dateiname, daten))
        return true;
    fehlermelden(QStringLiteral("Die Datei \"%1\" kann nicht geschrieben werden.")
                     .arg(QDir::toNativeSeparators(dateiname)));
    return false;
}

namespace {

// The target written from a converter that has taken all its records: a
// temporary file beside the target that replaces it only when complete.
bool dxfzielschreiben(Dxfwandler &wandler, const QString &ziel)
{
    // Has to run before fehler() is read, so that an error it records ends the export before the
    // target is touched.
    wandler.leerpruefen();
    if (!wandler.fehler().isEmpty()) {
        fehlermelden(QStringLiteral("DXF-Export: ") + wandler.fehler());
        return false;
    }
    Dateiersetzung datei(ziel);
    // The order matters: the short circuit reaches the last call, which completes the replacement,
    // only if the entity store took every write, the new file is open and the converter wrote it
    // in full.
    if (!wandler.schreibfehler() && datei.offen() && wandler.abschliessen(datei.geraet()) && datei.abschliessen())
        return true;
    fehlermelden(QStringLiteral("Die Datei \"%1\" kann nicht geschrieben werden.")
                     .arg(QDir::toNativeSeparators(ziel)));
    return false;
}

// The store of the converter's entities until the target is written: a
// file in the run's private temporary folder, gone with this object.
class Entitaetenlager
{
public:
    Entitaetenlager() : datei_(tempordner() + QStringLiteral("/dxfexport-XXXXXX")) {}
    bool oeffnen()
    {
        // QTemporaryFile opens for reading and writing, so the stored entities can be read back
        // through the same device.
        if (datei_.open())
            return true;
        fehlermelden(QStringLiteral("DXF-Export: Es kann keine temporäre Datei angelegt werden."));
        return false;
    }
    QIODevice &geraet() { return datei_; }

private:
    QTemporaryFile datei_;
};

} // namespace

bool dxfexportstarten(const QString &mbadatei, const QString &ziel)
{
    QFile datei(mbadatei);
    if (!datei.open(QIODevice::ReadOnly)) {
        fehlermelden(QStringLiteral("DXF-Export: Die Austauschdatei \"%1\" kann nicht gelesen werden.")
                         .arg(QDir::toNativeSeparators(mbadatei)));
        return false;
    }
    Entitaetenlager lager;
    if (!lager.oeffnen())
        return false;
    // Declared after the store, so it is destroyed before the device it was given.
    Dxfwandler wandler(lager.geraet());
    wandler.aufnehmen(datei.readAll());
    return dxfzielschreiben(wandler, ziel);
}

bool dxfexportausfuehren(const QString &ziel, Mbaumfang umfang)
{
    // Declared first and so destroyed last: the display is put back on every return, after the
    // converter and its store are gone.
    const Konverteranzeige anzeige;
    // The MBA writer hands its records straight to the converter, whose
    // entities wait in a private temporary file until the target is written.
    Entitaetenlager lager;
    if (!lager.oeffnen())
        return false;
    Dxfwandler wandler(lager.geraet());
    // Errors met while the records are taken are read from the converter in dxfzielschreiben.
    mbazeichnungweitergeben(umfang, wandler);
    return dxfzielschreiben(wandler, ziel);
}

QByteArray blattmetafileerzeugen(Metafilebilder *bilder)
{
    const double w = global.blattbreite, h = global.blatthoehe;
    // Millimetres per metafile unit, chosen so that the longer side gets 32000 units, within a
    // signed 16-bit coordinate. A sheet of 297 by 210 gives s = 0.00928, 32000 by 22626 units and
    // 2737 units per inch.
    const double s = std::max(w / 32000.0, h / 32000.0);
    // A sheet of 0 by 0 ends here, before anything is divided by s.
    if (!std::isfinite(s) || s <= 0.0)
        return {};
    const int breite = std::clamp(int(runden(w / s)), 1, 32000);
    // If just one side is 0, the clamp keeps it at 1 unit.
    const int hoehe = std::clamp(int(runden(h / s)), 1, 32000);
    // The picture's physical size is the sheet's: 25.4 mm per inch.
    const int zoll = std::clamp(int(runden(25.4 / s)), 1, 65535);
    Metafileschreiber metafile(breite, hoehe, zoll);
    {
        const Leihgabe exportlaeuft(darstellbarkeit.metafileexportlaeuft, uint8_t(1));
        QPainter p(&metafile);
        Leinwandmaler maler(&p, QSize(breite, hoehe));
        // A drawing without objects skips the rendering but still goes on to the metafile of the
        // sheet's size.
        if (speicher.objektanzahl > 0)
            bildaufbauen(maler, Zeichenziel::metafile, 1, speicher.objektanzahl, global.blattx, global.blatty, breite,
                         hoehe, 0, 0, breite, hoehe, s, global.massstab);
        // Painting must be finished before the picture counts and the bytes are taken from the
        // device below.
        p.end();
    }
    if (bilder)
        *bilder = metafile.bilder();
    return metafile.metafile();
}

bool wmfexportstarten(const QString &ziel)
{
    Metafilebilder bilder;
    const QByteArray wmf = blattmetafileerzeugen(&bilder);
    if (wmf.isEmpty()) {
        fehlermelden(QStringLiteral("Das Blatt hat keine Größe; es wurde kein Metafile geschrieben."));
        return false;
    }
    if (!exportdateischreiben(ziel, wmf))
        return false;
    // The file is written; what the size bounds took from its pictures is said.
    if (bilder.ausgelassen > 0)
        meldungzeigen(QStringLiteral("Das Metafile wurde geschrieben, aber %1 Bild(er) fehlen darin: Die Bilder "
                                     "der Zeichnung sind zusammen zu groß für ein Metafile.")
                          .arg(bilder.ausgelassen),
                      Meldungsart::Warnung, KnopfOk);
    else if (bilder.verkleinert > 0)
        meldungzeigen(QStringLiteral("%1 Bild(er) wurden im Metafile mit geringerer Auflösung geschrieben, weil "
                                     "sie für ein Metafile zu groß sind.")
                          .arg(bilder.verkleinert),
                      Meldungsart::Information, KnopfOk);
    // Pictures left out or reduced still count as success; if both happened, only the warning
    // about the missing ones is shown.
    return true;
}

void dwgexportablehnen()
{
    meldungzeigen(QString::fromUtf8(dwgnichtunterstuetzt), Meldungsart::Information, KnopfOk);
}
