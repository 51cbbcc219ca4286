// The main window's picture commands: the menu "B&itmaps" (grey scale,
// colour levels, inverting, alpha transparency, soft edge, areas to
// outlines, single pixels, resolution, tracing) and the submenu "Farben
// bearbeiten" of "&Bearbeiten", each item calling its raster routine with its
// fixed step. The window switches these rows with the selection
// (shell/fenster/fensteroberflaeche.h, bitmapbefehlsnamen).
#pragma once

// "In &Vektoren umwandeln": the status line shows the tracing around it.
void Vektorisieren1Click();
