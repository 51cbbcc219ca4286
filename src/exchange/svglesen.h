// The SVG reader of the CAD import: lines, rectangles, circles, ellipses,
// polylines, polygons, paths (curves and arcs flattened), and texts, with
// their transforms; every group is a block inserted with its transform, and
// <use> inserts the block of what it refers to (one block per element and
// inherited style), so a symbol placed many times is stored once. Each text
// chunk (a tspan with a position of its own, or a new line) is a text of
// its own, aligned by its text-anchor. Pictures are not imported. The user
// unit is a pixel at 96 per inch unless the root's size says otherwise.
// What a file can make the reader expand (entities, references, points)
// is bounded.
#pragma once

#include <QByteArray>
#include <QString>

#include "exchange/cadmodell.h"

bool svglesen(const QByteArray &daten, CadZeichnung &zeichnung, QString &fehler);
