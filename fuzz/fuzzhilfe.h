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

// The program's full reset before each input (and the test hook of the plan
// writer cleared).
void zustandleeren();
// zustandleeren() and then a new, empty drawing as the
// start-up leaves it (no settings read), layer 1 with sub-layer 1 active.
void neuezeichnung();

// A digest of what an input leaves behind: the drawing order (kinds, steps,
// selection), the sheet, scale, unit, pens, current attributes, layer names
// and dimension pens. The replay compares it between two orders of the
// corpus: an input whose result depends on the one before differs.
QByteArray zustandsabdruck();

// Ends the run with a report when a check fails (a crash the fuzzer records).
[[noreturn]] void fehler(const char *was);

} // namespace fuzzhilfe
