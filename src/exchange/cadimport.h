// The CAD drawing import: DXF, HPGL/PCL, SVG and CGM files (DWG is not read)
// into the current drawing. The file's extension picks the reader, which
// fills the entity model; the chosen sheet (or every block) is walked and
// each entity converted into the object store's own objects on a new layer
// named after the file, each CAD layer on a sub-layer of it. Also the layer
// mapping, the clip test, the line-type map and the converters of every
// entity kind.
#pragma once

#include <QString>
#include <QStringList>
#include <cstdint>
#include <memory>

#include "exchange/cadmodell.h"

// The reader an extension picks (the import's extension table).
enum class Cadformat : uint8_t { Keines, Dxf, Dwg, Hpgl, Svg, Cgm };
// The lower-cased extension (from the last dot on) looked up in the table.
Cadformat cadformatfuer(const QString &dateiname);

// Reads a CAD file into the entity model by its extension. False with a
// German text in 'fehler' (also for DWG, which is not supported, and for
// an extension of no reader).
bool cadzeichnungladen(const QString &dateiname, CadZeichnung &zeichnung, QString &fehler);

// State of the running and of the last import.
struct TCadimport
{
    // The entity model of the last import; each import replaces it.
    std::unique_ptr<CadZeichnung> cadbild;
    // Clip window in window pixels.
    double clipxmin = 0.0, clipymin = 0.0, clipxmax = 0.0, clipymax = 0.0;
    double ansichtsdrehung = 0.0;
    uint8_t blockmodus = 0;
    QString blockname;
    int32_t startanzahl = 0, letzteanzahl = 0; // progress counters
    CadMatrix matrix;          // of the entity in work
    double iterationsskalierung = 1.0;
    double iterationsdrehung = 0.0;
    uint8_t ebenenversatz = 0; // the import layer
    uint8_t importebene = 0;   // first layer the import created
    uint8_t dwgimportabbruch = 0;
    uint8_t stapelkonvertierung = 0; // the batch converter runs
    int32_t einfuegeposition = 0;

    void zuruecksetzen();
};
extern TCadimport cadimport;

// What an import did.
struct Cadergebnis
{
    bool gelesen = false;  // the file was read and walked
    QString fehler;        // German message when it was not
    int32_t objekte = 0;   // objects created
};

// The import (importieren): reads the file, creates the import layer (not in
// a batch), begins an undo step and converts the chosen sheet or, with
// "Blockweise importieren", every block as a group. A file that cannot be
// read changes nothing. An error while walking removes what was created.
Cadergebnis cadimportieren(const QString &dateiname);
// The same for a drawing already read; the import layer is named after
// 'dateiname'. A drawing that holds nothing the conversion would create
// changes nothing: no layer, no undo step, a German message.
Cadergebnis cadmodellimportieren(std::unique_ptr<CadZeichnung> zeichnung, const QString &dateiname);

// The version test (checkdwgversion): the tag after "AC" in the first 512
// bytes; an unknown tag asks whether to import all the same.
// cadimport.dwgimportabbruch = 1 when the user declines.
void checkdwgversion(const QString &dateiname);

// The layer mapping of a CAD layer name to the sub-layer of the import layer
// (leaves the target in global.aktiverplanteil and global.aktivefolie).
void cadebenezuordnen(const QString &name);

// The clip test of a point in window pixels.
bool inviewport(double x, double y);

// The own line style of a CAD line-type name (0: none).
int8_t MapDxfLineType(const QString &name);

// The entity callback: converts one entity of the walk.
void ConvertCadEntity(const CadBesuch &besuch);
