// The figure primitives of the MBA writer: every arc, circle and ellipse of
// an export (the objects, the circular pieces of dimensions, the dot line
// end) as an arc record or a polygon of chords, with the colour, radius
// lines and hatch lines of a closed or hatched figure; the line ends of
// lines and polylines as short bare line records; and the hatch lines of a
// closed polygon. They write into the open file of the writer state
// (exchange/mbaformat.h), in sheet coordinates.
#pragma once

#include <QString>
#include <cstdint>
#include <span>
#include <vector>

#include "geometrie/punkt.h"

// Writes the figure: "P" and "S" where they differ from the caches; an arc
// record "B" (after "C" for a closed one) when the figure is a circle
// without rotation (in the DWG export also a full unturned ellipse, and any
// circle), its chords as "F" otherwise; a sector's radius lines beside an
// arc record; the hatch lines of a hatch name while hatches are exported.
// Afterwards the caches stand at colour -1, pen 127, line style 127.
// Returns the polygon built for the figure (its hatch outline).
std::vector<Punkt> bogenfigurschreiben(uint8_t stift, int8_t linienstil, double mittex, double mittey,
                                       double radiusx, double radiusy, double startwinkel, double endwinkel,
                                       float drehwinkel, bool sektor, const QString &schraffurname,
                                       uint32_t farbe, bool geschlossen);

// Writes the line end of the start byte at (x1, y1) and the one of the end
// byte at (x2, y2), both on the segment between them, sized by the width of
// the pen of the object being written (mbaschreiber.objektstift).
void pfeileschreiben(uint8_t anfang, uint8_t ende, double x1, double y1, double x2, double y2);

// The hatch lines of the named pattern inside the closed polygon (its last
// point repeats the first), turned by mbaschreiber.schraffurdrehung, at the
// layer scale massstab, each written with schraffurlinieschreiben in the
// colour given. A pattern that cannot be read writes nothing.
void schraffurlinienschreiben(std::span<const Punkt> polygon, const QString &schraffurname, double massstab,
                              uint32_t farbe);
