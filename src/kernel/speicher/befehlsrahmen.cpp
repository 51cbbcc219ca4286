/*
 * Runs a command so that running out of memory takes it back. befehlimrahmen notes the starting
 * state, counts a frame while the command runs, and hands a std::bad_alloc to zuruecknehmen, which
 * restores and redraws or falls back to the emergency save.
 */
#include "kernel/speicher/befehlsrahmen.h"

#include <new>

#include "kernel/auswahl/auswahlauswertung.h"
#include "kernel/speicher/meldewege.h"
#include "kernel/speicher/notsicherung.h"
#include "kernel/speicher/objektspeicher.h"
#include "kernel/speicher/raumindex.h"
#include "kernel/speicher/undo.h"
#include "platform/meldung.h"

namespace {

// A count instead of a flag, so the end of a nested command does not end the outer frame.
int rahmentiefe = 0;

class Rahmen
{
public:
    Rahmen() { ++rahmentiefe; }
    ~Rahmen() { --rahmentiefe; }
    Rahmen(const Rahmen &) = delete;
    Rahmen &operator=(const Rahmen &) = delete;
};

// After memory ran out: the store back to the command's beginning, or the
// emergency save when that cannot be.
void zuruecknehmen(const Befehlsanfang &anfang, uint8_t beschaeftigt)
{
    bool zurueck = false;
    try {
        zurueck = befehlzuruecknehmen(anfang);
        if (zurueck) {
            // Flags the command left set on its way out, and what it left
            // half evaluated.
            speicher.beschaeftigt = beschaeftigt;
            raumindexverwerfen();
            auswahlauswerten();
        }
    } catch (...) {
        // An exception while taking back counts as failure, so the emergency save still runs.
        zurueck = false;
    }
    if (!zurueck) {
        notsicherungspeichern();
        return;
    }
    meldewege().fortschritt->wartecursor(false);
    meldungzeigen(QStringLiteral("Der Arbeitsspeicher reicht für diesen Befehl nicht aus.\r"
                                 "Der Befehl wurde rückgängig gemacht, die Zeichnung ist unverändert."),
                  Meldungsart::Fehler, KnopfOk);
    meldewege().zeichnung->figurzeichnen();
}

} // namespace

bool befehlsrahmenaktiv()
{
    return rahmentiefe > 0 && !speicher.dateioperation;
}

bool befehlimrahmen(const std::function<void()> &befehl)
{
    const Befehlsanfang anfang = befehlsanfangmerken();
    const uint8_t beschaeftigt = speicher.beschaeftigt;
    try {
        const Rahmen rahmen;
        befehl();
        return true;
    } catch (const std::bad_alloc &) {
    }
    // Unwinding has already destroyed the Rahmen, so taking back does not run inside this frame.
    zuruecknehmen(anfang, beschaeftigt);
    return false;
}
