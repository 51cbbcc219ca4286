// The CGM reader of the CAD import: binary CGM of versions 1 to 3 in every
// number precision the encoding allows, the elements that carry geometry,
// text and colour (polylines, polygons and polygon sets, rectangles,
// circles, circular and elliptical arcs, ellipses, Bézier curves, markers as
// points, texts with their orientation and alignment; line, marker, fill and
// text colours by index or direct; line width and type). Clear-text CGM is
// refused.
#pragma once

#include <QByteArray>
#include <QString>

#include "exchange/cadmodell.h"

bool cgmlesen(const QByteArray &daten, CadZeichnung &zeichnung, QString &fehler);
