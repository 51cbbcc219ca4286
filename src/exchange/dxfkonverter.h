// The DXF converter of the DXF export: an MBA file as the MBA writer wrote
// it becomes a DXF drawing in the AutoCAD 2000 format, written through
// dxflib. The MBA layers become DXF layers of the same names, the line
// styles line types, the pens line weights, the colours true colours (with
// the nearest of the basic colour numbers beside them), lines, arcs,
// circles, ellipses, polygons, Bézier curves and texts the DXF entities of
// their kind; the dimensions arrive as the lines and texts the writer broke
// them into. The sheet's lower left corner is the DXF origin, y upward, in
// millimetres.
#pragma once

#include <QByteArray>
#include <QString>

struct Dxfkonvertierung
{
    bool gut = false;
    QString fehler;  // German, when the MBA file could not be converted
    // The file holds nothing the DXF carries (gut is false, fehler says so):
    // no empty drawing is written without a word.
    bool leer = false;
    QByteArray dxf;  // the DXF file
    int32_t objekte = 0;
};

// Converts the bytes of an MBA file.
Dxfkonvertierung mbainsdxf(const QByteArray &mba);

// A DXF layer name from an MBA layer name: the characters DXF does not
// allow in names ( < > / \ " : ; ? * | = ` ) become "_".
QString dxfebenenname(const QString &name);
