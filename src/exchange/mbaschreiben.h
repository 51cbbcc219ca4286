// The MBA writer: the drawing as an MBA exchange file, the first half of the
// DXF export. Coordinates are written relative to the current sheet's
// corner; groups are dissolved into their members; pictures, gradients,
// comments and metafiles are left out; umlauts in layer names are spelled
// out; auxiliary line styles become plain dash styles and user styles the
// DXF styles configured for them; hatches and curves are written as lines
// and polygons as the export options say.
//
// The writer reads the drawing and never changes it: the sheet offset is
// applied to each value as it is written, so the drawing, its selection,
// its colours and its modified state are as before whatever happens during
// the pass.
#pragma once

#include <QByteArray>
#include <QString>

class Mbaabnehmer;

// The scope of a pass: the whole drawing, only the active layer
// ("Aktuelle Ebene exportieren") or only the active sub-layer of the active
// layer ("Aktuelle Unterebene exportieren").
enum class Mbaumfang { zeichnung, ebene, unterebene };

// The scope that darstellbarkeit.exportnurebene / exportnurfolie choose.
Mbaumfang mbaumfangermitteln();

// The whole file of one pass in memory. Reads the export switches
// (exportschalter: the options, dwgexportziel) and sets konverterexport for
// its duration. An object that fails is reported with the message of its
// kind and left out; the pass goes on with the next.
// fuerdxf: the texts anchored for the DXF converter; an MBA file of its own
// keeps them as the drawing holds them, so that the reader takes them back.
QByteArray mbazeichnungerzeugen(Mbaumfang umfang, bool fuerdxf = true);

// The same pass handing its file on to 'abnehmer' piece by piece as it is
// written (the DXF export's converter), so that it is never held whole.
void mbazeichnungweitergeben(Mbaumfang umfang, Mbaabnehmer &abnehmer, bool fuerdxf = true);

// Writes the file of one pass to the name: through a temporary file that
// replaces the target only when it is complete. False, after a German
// message naming the file, when it cannot be written.
bool mbazeichnungschreiben(const QString &dateiname, Mbaumfang umfang, bool fuerdxf = true);

// The transliteration of layer and sub-layer names in the full export:
// ä ö ü ß Ä Ö Ü spelled out, "/" as "-".
QString mbanamebilden(const QString &name);

// Behind the end record the file carries the drawing information (rows 0 to
// 27 of the text-variable table), which the reader takes back.

// Writes the one text entry as a "D" record (the record step of texts).
void mbatextschreiben(int32_t eintrag);
