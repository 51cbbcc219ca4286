// The main window's picture commands: the menu "B&itmaps" (grey scale,
// colour levels, inverting, alpha transparency, soft edge, areas to
// outlines, single pixels, resolution, tracing) and the submenu "Farben
// bearbeiten" of "&Bearbeiten", each item calling its raster routine with its
// fixed step, and the switching of these commands with the selection: the
// picture commands only while exactly one bitmap or fill bitmap is selected,
// "Farben bearbeiten" while anything is.
#pragma once

#include <vector>

// The items bitmapfunktionenaktiv enables; bitmapfunktioneninaktiv disables
// them except "Farben1", which follows the selection commands.
const std::vector<const char *> &bitmapbefehlsnamen();
void bitmapfunktionen_aktiv();
void bitmapfunktionen_inaktiv();

// "In &Vektoren umwandeln": the status line shows the tracing around it.
void Vektorisieren1Click();
