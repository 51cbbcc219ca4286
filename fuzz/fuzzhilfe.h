// Shared frame of the fuzz targets: the Qt application they need (offscreen),
// a private temporary folder for readers that take a file name, and the reset
// of the program state between two inputs.
#pragma once

#include <QByteArray>
#include <QString>
#include <cstddef>
#include <cstdint>

// Called once before the first input (by libFuzzer, or by the replay main).
extern "C" int LLVMFuzzerInitialize(int *argc, char ***argv);

namespace fuzzhilfe {

// The target's private folder (created at start, removed at exit).
QString ordner();
// Writes the bytes to a file of that name in the folder and gives its path.
QString dateischreiben(const QString &name, const uint8_t *daten, size_t groesse);

// The groups of program state a target's readers touch.
enum Zustandsbereich : unsigned {
    zeichnungsbereich = 1,     // the drawing, its files and every state a load or save touches
    einstellungsbereich = 2,   // the settings groups and the values they fill
    linienmusterbereich = 4,   // the line patterns and styles
};
// VORLÄUFIG: assigns fresh instances of the state structs of the groups (an
// OR of Zustandsbereich). To be replaced by the program's full reset routine
// once that exists; until then these lists must follow new state the readers
// use. A group is reset only where its target needs it: the structs are
// large, and a full reset per input would cost most of a run.
void zustandleeren(unsigned bereiche);
// zustandleeren(zeichnungsbereich) and then a new, empty drawing as the
// start-up leaves it (no settings read), layer 1 with sub-layer 1 active.
void neuezeichnung();

// Ends the run with a report when a check fails (a crash the fuzzer records).
[[noreturn]] void fehler(const char *was);

} // namespace fuzzhilfe
