// Fuzz target of the symbol and detail reader: the input is a symbol file (a
// signature of 15 characters is read as ".SY2", every other as ".ZES"). The
// symbol catalogue's preview is read from it first; then it is read into a
// new drawing, the new selection is written back as a symbol file and the
// store must pass its integrity check.
#include "files/symboldatei.h"
#include "fuzzhilfe.h"
#include "kernel/auswahl/auswahlauswertung.h"
#include "kernel/speicher/notsicherung.h"
#include "kernel/speicher/objektspeicher.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *daten, size_t groesse)
{
    fuzzhilfe::neuezeichnung();
    const QByteArray bytes(reinterpret_cast<const char *>(daten), qsizetype(groesse));
    const Symbolvorschau vorschau = symbolvorschaulesen(bytes);
    if (vorschau.bild.width() > symbolvorschaugroesse || vorschau.bild.height() > symbolvorschaugroesse)
        fuzzhilfe::fehler("Vorschau größer als die Katalogvorschau");
    const bool lang = groesse > 0 && daten[0] == 15;
    const bool gelesen = symboldatenlesen(bytes, lang ? QStringLiteral(".SY2") : QStringLiteral(".ZES"));
    if (gelesen) {
        auswahlauswerten();
        const QByteArray geschrieben = symboldatenerzeugen();
        if (geschrieben.isEmpty())
            fuzzhilfe::fehler("Schreiben des gelesenen Symbols ergab nichts");
    }
    datenstrukturpruefen();
    if (speicher.datenfehlergemeldet)
        fuzzhilfe::fehler("Integritätsprüfung des Speichers schlug an");
    return 0;
}
