// The reader of MBA exchange drawings, which the batch converter calls for
// its source format "MBA-Zeichnungen". False when the file could not be read.
#pragma once

#include <QString>

bool ReadMbaDrawing(const QString &dateiname);
