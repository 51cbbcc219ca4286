// Names of the layers and sub-layers: clearing them all before a plan brings
// its own.
#pragma once

// Empties the names of the 250 layers and of the 250 sub-layers of each.
void ebenennamenloeschen();
