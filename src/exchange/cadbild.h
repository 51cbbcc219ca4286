// A CAD drawing as one picture: the entities of a sheet of the entity model
// painted into a metafile (in place of the import kit's image rendering
// itself into one). The DXF/DWG and plot-file picture imports place it.
#pragma once

#include <QByteArray>
#include <QString>
#include <cstdint>
#include <optional>

struct CadZeichnung;

// The longer side of the picture's frame in logical units.
constexpr int cadbildrahmen = 32000;

// The sheet 'layout' painted into a metafile whose longer side is 800000
// pixels at 96 per inch (the picture is fitted to the sheet when placed);
// lines, arcs, circles, ellipses, polylines with their bulges, splines,
// solids and texts in their colours. Nothing, with a German text in
// 'fehler', for an empty drawing or one the walk gives up on.
std::optional<QByteArray> cadalsmetafile(const CadZeichnung &zeichnung, int32_t layout, QString &fehler);
