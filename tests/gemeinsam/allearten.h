// The plan with every kind the MBA writer and the DXF export write: lines
// with line ends, guide and construction lines, arcs, circles, ellipses,
// splines and Bézier curves, open and filled polygons, a hatched area with a
// border, texts, every dimension type with height levels and a symbol (a
// named group), on the layers "Grundriß", "Vermaßung" (scale 1:50) and
// "Schraffuren", the first with two sub-layers, and two sheets, the first
// at (1000, 1000). Shared by the exchange tests and the export commands'.
#pragma once

// Builds it into an empty drawing in undo step 1 at zoom 1 with a scroll
// origin of 0.
void alleartenbauen();
