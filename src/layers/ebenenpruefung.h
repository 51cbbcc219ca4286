// Whether a typed layer or sub-layer name can be taken: the plan file keeps
// at most 255 Windows-1252 characters, and names are unique (ignoring case)
// among the layers, or among the sub-layers of one layer.
#pragma once

#include <QString>

constexpr int ebenennamenlaenge = 255;

// The German message why the name cannot name layer planteil; empty when it
// can. An empty name is taken: the dialogs give it the default name.
QString ebenennamefehler(const QString &name, int planteil);
// The same for sub-layer folie of layer planteil.
QString unterebenennamefehler(const QString &name, int planteil, int folie);
