// A catalogue entry dropped onto the canvas: the drag's data (the entry's
// path under its own MIME type), whether the canvas takes a drag, and the
// placing of the symbol or metafile at the snapped drop point by the
// insertion point. The insertion point the panel's buttons choose is shared
// with the clipboard's paste.
#pragma once

#include <QByteArray>
#include <QSizeF>
#include <QString>
#include <optional>

#include "files/symboldatei.h"

class QMimeData;

// MIME type of a catalogue drag: the full path of the entry, UTF-8.
inline constexpr const char *katalogmimetyp = "application/x-zeravin-katalogsymbol";

// The kind of a file by its extension alone (upper or lower case), never by
// the rest of its path: symbol and detail files the symbol reader reads
// (.ZES, .DET, .SY1, .SY2), metafiles (.WMF), symbols of the older vector
// program (.SYM), anything else.
enum class Katalogart { symbol, metafile, altsymbol, fremd };
Katalogart katalogart(const QString &pfad);

// The data a drag of the entry carries.
QMimeData *katalogmimedatenerzeugen(const QString &pfad);
// The path of a catalogue drag; empty for any other data.
QString katalogpfadlesen(const QMimeData *daten);

// Lets the canvas take catalogue drags: an event filter on it accepts their
// enter and move (ZeichenflaecheDragOver) and places their drop; every other
// drag goes on to the canvas's other drop handlers.
void katalogablageanschliessen();
// The drag test: a catalogue drag is taken.
bool katalogablageannehmbar(const QMimeData *daten);
// The drop onto the canvas at (x, y) window pixels (SymbollistboxEndDrag):
// a symbol file is read, scaled to the active layer when "Anpassen" is
// checked, a metafile placed at its own size; then the new selection goes to
// the snapped drop point by the insertion point. The integrity check runs in
// any case. False when the data are no catalogue drag (nothing done).
bool katalogablegen(const QMimeData *daten, int x, int y);

// Reads a file of the catalogue into the drawing as the new selection, by
// its extension: a symbol or detail file through the symbol reader (at the
// active layer's scale when "Anpassen" is checked), a metafile (when
// 'metafile' is set) as an object of its own size at the sheet's top-left
// corner. Any other file, a refused one, or an older ".SYM" symbol is named
// in a message and changes nothing; false then.
bool katalogeintrageinsetzen(const QString &pfad, bool metafile);

// The metafile readers katalogmetafilelesen and metafilemillimeter are in
// files/symboldatei.h.

// Insertion point of a dropped or pasted symbol (the buttons of the symbol
// panel): 1 centre, 2 top left, 3 top right, 4 bottom right, 5 bottom left.
// The clipboard's paste asks it through meldewege().symbolplatzierung. The
// placing itself (symbolhinsetzen) is in files/symboldatei.h.
int einfuegepunkt();
