// The switches of the DXF and DWG import that the dialog "Im- und Export"
// sets and the import of foreign drawings reads. They are not stored: every
// run starts with all of them off.
#pragma once

#include <cstdint>

struct TImportschalter
{
    uint8_t cliprahmenignorieren = 0;    // "Cliprahmen ignorieren"
    uint8_t zkoordinatenungefiltert = 0; // "Z-Koordinaten nicht filtern"
    uint8_t yzachsentausch = 0;          // "Y- und Z-Achse tauschen"
    uint8_t blockweiseimport = 0;        // "Blockweise importieren"
    uint8_t punkteimport = 0;            // "Punkte importieren"
};
extern TImportschalter importschalter;
