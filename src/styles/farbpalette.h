// The palette of the colour column: its 45 start colours, the palette file
// (".zep", 189 bytes: the signature "MTPAL" in an 8-byte field, the count
// and the colours as little-endian RGB values, red in the low byte) and the
// swatch row under a point of the palette's picture.
#pragma once

#include <QByteArray>
#include <QString>
#include <cstdint>

#include "platform/feld.h"

constexpr int palettenfarben = 45;
// Each swatch is 15 pixels high and starts 13 pixels below the one before,
// so neighbours overlap by 2 pixels; swatch i spans 13·i − 15 … 13·i − 1.
constexpr int palettenzeilenabstand = 13;
constexpr int palettenfeldhoehe = 15;
constexpr int palettenspaltenbreite = 30;
// The palette's picture: two columns of 30 pixels and the 45 rows.
constexpr int palettenbildbreite = 2 * palettenspaltenbreite;
constexpr int palettenbildhoehe = palettenzeilenabstand * palettenfarben;
constexpr int palettendateigroesse = 8 + 1 + 4 * palettenfarben;

using Farbpalette = Feld<uint32_t, palettenfarben>;

// global.farbpalette[1..45] takes the start colours.
void farbpalettestartwerte();

// The entry 1..45 whose swatch is seen at height y of the picture: the later
// swatch covers the 2 overlapping pixels, as it is drawn after the earlier
// one. Points above the first or below the last swatch give 1 or 45.
int palettentreffer(int32_t y);

// The palette as its file holds it, always with 45 colours.
QByteArray palettedateibilden(const Farbpalette &palette);

enum class Palettenlesung {
    gelesen,      // entries 1..N of the palette were taken
    keinepalette, // the signature is not "MTPAL": nothing was taken
    beschaedigt,  // the file ends before its colours: nothing was taken
};
// Reads the file's bytes into the palette. A count above 45 reads 45
// colours; a smaller count N changes entries 1..N only.
Palettenlesung palettedateilesen(const QByteArray &daten, Farbpalette &palette);

// Loads a palette file into global.farbpalette. A file that cannot be read,
// is no palette or is damaged leaves the palette as it was and says so in a
// German message naming the file; false then.
bool palettedateiladen(const QString &pfad);
// Writes global.farbpalette to a palette file through a temporary file, so
// that a failed write keeps the old file; a failure is reported. False then.
bool palettedateispeichern(const QString &pfad);
