// The switches of the DXF export that the dialog "Im- und Export" sets and
// the MBA writer, the colour routines and the curve flattening read: what
// the export puts into its MBA file, and whether that export runs. The first
// five are save options (settings section "Speichern"), read at start-up and
// written only when the save options are confirmed.
#pragma once

#include <cstdint>

struct TExportschalter
{
    uint8_t hilfslinienexport = 1;  // "Mit Hilfslinien exportieren"
    uint8_t schraffurexport = 1;    // "Mit Schraffuren exportieren"
    uint8_t ausgeblendetexport = 1; // "Mit ausgeblendeten  Objekten exportieren"
    int32_t kurvenexportmodus = 1;  // "Splines && Bézierkurven": 0 definition points, 1 coarse, 2 exact
    uint8_t bogen360 = 0;           // "Bögen mit hoher Auflösung exportieren"
    // The DXF export writes its MBA file: colours without highlighting or
    // grey, curves at the export's resolution.
    uint8_t konverterexport = 0;
    // The MBA file is written for a DWG converter (whose rules differ in a
    // few records). No DWG converter exists here, so only tests set it.
    uint8_t dwgexportziel = 0;
};
extern TExportschalter exportschalter;
