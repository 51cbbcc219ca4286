// Fillet and chamfer of two picked lines: the first line (global.gewaehltesobjekt)
// and the second (global.zweitesobjekt), picked at global.klickpunkt1x/-y and
// klickpunkt2x/-y, are joined by an arc of the fillet radius or by a chamfer
// line. The lines can be trimmed to the new object; the new object is inserted
// right behind the first line; everything happens in one undo step.
#pragma once

#include <cstdint>

struct TAbrunden
{
    // Options of the fillet and chamfer tools, set by their buttons and panels.
    double abrundungsradius = 5.0;   // fillet radius, drawing units ("Abrundungsradius:")
    uint8_t abrundtrimmmodus = 0;    // 0 no line trimmed, 1 the first, 2 both
    double fasenlaenge = 5.0;        // chamfer value, drawing units ("Fasenlänge:")
    uint8_t fasentrimmmodus = 0;     // 0, 1, 2 as above
    // The chamfer panel's label: 0 reads "Fasenlänge: " (the value is the length
    // of the chamfer line), 1 reads "Abstand: " (the distance from the corner
    // along each line).
    uint8_t fasenabstand = 0;
    // "Eigenschaften übernehmen": the new object takes colour, pen and line
    // style of the first line.
    uint8_t eigenschaftenuebernehmen = 0;
    // "Negativ abrunden": the concave fillet arc (applied by the three-point arc creator).
    uint8_t negativabrunden = 0;

    // The polygon edge the first pick found (global.segmentnummer then): the
    // second pick's edge replaces the global one, so both can be polygon edges.
    uint16_t erstessegment = 0;

    // The corner of the last fillet or chamfer, drawing units; (0, 0) when the
    // lines did not meet.
    double schnittpunktx = 0.0;
    double schnittpunkty = 0.0;
};

extern TAbrunden abrunden;

// A picked line may be a polygon edge (the first at erstessegment, the second
// at global.segmentnummer) where that line is not trimmed: the first in mode
// 0, the second below mode 2. The polygon is left as it was.

// Fillet of the two picked lines with abrundungsradius (tool 102). Parallel or
// collinear lines show the parallel-lines message and change nothing.
void linienabrunden();

// Chamfer of the two picked lines with fasenlaenge (tool 103). Parallel or
// collinear lines show the parallel-lines message and change nothing; a
// chamfer point beyond the kept end of a finite line makes nothing.
void linienbefasen();
