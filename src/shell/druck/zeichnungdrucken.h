// The print job: prints the sheets erstes..letztes (1-based) of the drawing,
// or only the selection, at true scale tiled over as many pages as needed or
// fitted onto one page, as vector output of the renderer or rasterised in
// bands (druckauftrag holds the switches and the layout).
#pragma once

#include <cstdint>
#include <functional>

class QImage;
class QPrinter;

// Prints on drucker, or on the current printer when null. Without a printer
// it says so and prints nothing. After a failure every replaced value is put
// back, the printer document is aborted and the failure reported in German.
void zeichnungdrucken(int32_t erstes, int32_t letztes, QPrinter *drucker = nullptr);

// Rows of a print band for the segment setting (0..3: bands of at most 256,
// 64, 8 or 1 MByte of 24-bit pixels), a multiple of 8; 0 when the page is
// wider than the setting allows for 8 rows.
int32_t druckbandzeilen(int32_t seitenbreite, int32_t segment);
// Rows of 24-bit pixels of breite pixels that fit into 8 x grenze bytes, a
// multiple of 8 (0 when not even 8 rows fit). Printing and PDF export both
// size their raster bands by it.
int32_t bandzeilen(int32_t breite, int32_t grenze);
// Those rows rounded to whole millimetres at s millimetres per pixel, so that
// every band starts on the same drawing coordinate; at least 1 mm. Printing
// rounds its bands by it.
int32_t druckbandmillimeterzeilen(int32_t zeilen, double s);

// Clears band to white and renders the drawing into it: the band's top left
// pixel shows the drawing at (ursprungx, ursprungy) pixels, s millimetres per
// pixel. With an even zeilenversatz and the height of the whole picture
// (seitenhoehe, 0: the band's), the band holds exactly the rows from
// zeilenversatz on of that picture, patterns and cut figures included. Objects within rand rows
// above or below the band count as visible. The raster band of printing and
// of PDF export.
void bandaufbauen(QImage &band, int32_t ursprungx, int32_t ursprungy, double s, int32_t rand,
                  int32_t zeilenversatz = 0, int32_t seitenhoehe = 0);

// Tests make the job fail here: called with "seite" before every page and
// "band" before every raster band.
extern std::function<void(const char *stelle)> druckfehlertest;
