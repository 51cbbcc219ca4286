// The plot-file reader of the CAD import: HP-GL and HP-GL/2, also inside PCL
// files (the PCL switches into and out of HP-GL/2 and the job-language
// switch are followed, PCL's own commands and raster data skipped, the
// plotter's device-control escapes passed over). Plotter units (0.025 mm)
// become millimetres, through the scaling, window and rotation of the file,
// so the drawing arrives at the size a plotter draws it; each pen is a layer
// of its own, and each page after the first a layout of its own.
#pragma once

#include <QByteArray>
#include <QString>

#include "exchange/cadmodell.h"

bool hpgllesen(const QByteArray &daten, CadZeichnung &zeichnung, QString &fehler);
