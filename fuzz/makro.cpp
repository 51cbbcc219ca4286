// Fuzz target of the macro language: the input is a macro source (first byte
// even) or a compiled macro file (.MAK, first byte odd), compiled and run on
// an empty drawing with a step limit. A cursor input is answered with clicks
// derived from the input until the run ends. The run must end without a
// crash, leave no macro running or waiting, keep its tables within their
// limits and leave no paint block or group open. Inputs naming a
// command that starts programs or opens files for writing are skipped: the
// fuzzer must not act on the machine.
#include <QDir>

#include "files/pfadeinstellungen.h"
#include "fuzzhilfe.h"
#include "input/makrowarten.h"
#include "kernel/speicher/global.h"
#include "kernel/speicher/objektspeicher.h"
#include "macro/makrointerpreter.h"
#include "macro/makrolauf.h"
#include "macro/makrouebersetzer.h"
#include "macro/makrozeichnung.h"
#include "platform/codepage.h"
#include "render/bildaufbau.h"

namespace {

constexpr int64_t schrittgrenze = 20000;
constexpr int klickgrenze = 8;

bool gesperrt(const std::vector<Makrotoken> &programm)
{
    static const int16_t gesperrte[] = {befehlsuchen(QStringLiteral("RUNFILE")),
                                        befehlsuchen(QStringLiteral("FILEOPEN"))};
    for (const Makrotoken &t : programm)
        for (int16_t b : gesperrte)
            if (t.befehl == b)
                return true;
    return false;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *daten, size_t groesse)
{
    if (groesse == 0)
        return 0;
    fuzzhilfe::neuezeichnung();
    const bool datei = (daten[0] & 1) != 0;
    const QByteArray bytes(reinterpret_cast<const char *>(daten) + 1, qsizetype(groesse - 1));
    TMakrolauf &l = makrolauf;
    // INCLUDE finds the input itself (and nothing outside the private folder).
    makroverzeichnis.makropfad = fuzzhilfe::ordner() + QLatin1Char('/');
    const QString pfad = fuzzhilfe::dateischreiben(QStringLiteral("eingabe.mak"), daten + 1, groesse - 1);

    const QString quelle = datei ? QString() : cp1252zutext(bytes);
    if (datei) {
        if (makrodateiladen(pfad) != Makroladung::geladen)
            return 0;
    } else {
        quelltextuebersetzen(quelle);
    }
    if (gesperrt(l.programm))
        return 0;
    // INCLUDE may pull in the input itself, which was checked above.

    l.schrittgrenze = schrittgrenze;
    const bool gestartet = datei ? makrodateiausfuehren(pfad) : makroausfuehren(quelle);
    if (!gestartet)
        fuzzhilfe::fehler("Lauf abgelehnt, obwohl keiner lief");
    for (int klick = 0; klick < klickgrenze && makrowarten.makrowartet == 1; ++klick) {
        const uint8_t b = daten[(size_t(klick) * 7 + 1) % groesse];
        global.punkt1x = double(b % 64) * 10.0;
        global.punkt1y = double(b / 4) * 10.0;
        makrowarten.makromaustaste = uint8_t(1 + b % 3);
        makrowarten.makroobjekt = speicher.objektanzahl > 0 ? int32_t(b) % (speicher.objektanzahl + 1) : 0;
        l.schrittgrenze = l.schritte + schrittgrenze;
        makrofortsetzen();
    }
    makroabbrechen();
    if (makroaktiv())
        fuzzhilfe::fehler("Makro läuft nach dem Abbruch noch");
    if (l.stapelhoehe() > stapelmaximum || l.schleifentiefe() > schleifenmaximum ||
        l.ruecksprungtiefe() > ruecksprungmaximum || l.variablenanzahl() > variablenmaximum)
        fuzzhilfe::fehler("Tabelle über ihrer Grenze");
    if (makrozeichnung.makrogruppeoffen != 0 || bildaufbau.objektzeichnenaus != 0)
        fuzzhilfe::fehler("Gruppe oder Malblock nach dem Lauf offen");
    return 0;
}
