// The exports that leave the office as other programs' files: DXF by way of
// the MBA writer and the DXF converter, both in-process; the Windows
// metafile of the current sheet; and the refusal of DWG, which no library
// here writes.
#pragma once

#include <QByteArray>
#include <QString>

#include "exchange/mbaschreiben.h"
#include "platform/metafileschreiber.h"

// The DXF export: the drawing (or the active layer or sub-layer) passed
// from the MBA writer to the DXF converter record by record, the entities
// kept in a private temporary file, and the DXF file written to the target
// through a temporary file beside it that replaces it only when complete.
// The status line shows "Konverter aktiv, bitte warten." meanwhile. Every
// failure (the temporary file, the conversion, the target) is reported in
// German, and the result is false; the target is then left as it was.
bool dxfexportausfuehren(const QString &ziel, Mbaumfang umfang);

// The converter's half: the MBA file into the DXF target.
bool dxfexportstarten(const QString &mbadatei, const QString &ziel);

// The current sheet as a Windows metafile (placeable, 16-bit), its size the
// sheet's; the drawing rendered from the sheet's corner as the renderer
// draws it for a metafile. Empty when the sheet has no size. bilder, when
// given, receives what the size bounds did to the pictures.
QByteArray blattmetafileerzeugen(Metafilebilder *bilder = nullptr);
// Writes it to the target through a temporary file; a failure is reported
// in German and gives false. Pictures scaled down or left out for their
// size are said in German once the file is written.
bool wmfexportstarten(const QString &ziel);

// "DWG wird nicht unterstützt": the German answer of the DWG export.
extern const char *const dwgnichtunterstuetzt;
void dwgexportablehnen();

// Writes the bytes to the name through a temporary file renamed over the
// target; false, after a German message naming the file, when that fails.
bool exportdateischreiben(const QString &dateiname, const QByteArray &daten);
