// Names of the layers and sub-layers: clearing them all before a plan brings
// its own, and checking a name typed for a new layer or sub-layer.
#pragma once

#include <QString>
#include <cstdint>

// Empties the names of the 250 layers and of the 250 sub-layers of each.
void ebenennamenloeschen();

// The first layer number without a name, 0 when all are taken.
int freiesplanteil();
// The first sub-layer number of the layer without a name, 0 when all are taken.
int freiefolie(int planteil);

// The name a new layer or sub-layer number gets when none is typed.
QString ebenenvorgabename(int planteil);
QString unterebenenvorgabename(int folie);

// The plan file keeps a layer or sub-layer name in a short text of 255 bytes.
constexpr int ebenennamenlaenge = 255;

// Why the name cannot be given to a new layer (planteil 0) or to a new
// sub-layer of the layer planteil: empty or blank, longer than the file
// keeps, holding a character the file's code page has not, or already used by another layer / sub-layer of that layer (names
// compared without surrounding blanks, case-insensitively). Empty when the
// name is fine. The slot ausgenommen (a layer or sub-layer number, 0 = none)
// is not compared, so that renaming keeps its own name.
QString ebenennamenfehler(const QString &name, uint8_t planteil, uint8_t ausgenommen = 0);
// The same check for the new-layer, new-sub-layer and properties dialogs:
// an empty name is taken there (they give it the default name).
QString dialogebenennamenfehler(const QString &name, uint8_t planteil, uint8_t ausgenommen);
