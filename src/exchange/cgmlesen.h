// The CGM reader of the CAD import: binary CGM of versions 1 to 3, the
// elements that carry geometry, text and colour (polylines, polygons,
// rectangles, circles, arcs, ellipses, texts; line, fill and text colours by
// index or direct). Clear-text CGM is refused.
#pragma once

#include <QByteArray>
#include <QString>

#include "exchange/cadmodell.h"

bool cgmlesen(const QByteArray &daten, CadZeichnung &zeichnung, QString &fehler);
