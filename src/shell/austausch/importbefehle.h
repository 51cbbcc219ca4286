// The import commands of the File menu's "Importieren": CAD drawings (DXF,
// plot files, SVG, CGM) as drawing objects with the adjustment dialog,
// pictures and PDF pages as placed images, and scanned pictures. (Own
// drawings added to the current one are a file command, dateibefehle.h.)
#pragma once

#include <QByteArray>
#include <QImage>
#include <QSizeF>
#include <QString>
#include <QStringList>

class Bildvorschau;
class QWidget;

// "&DXF..." (DXFDWG1Click): CAD file as drawing objects.
void DXFDWG1Click();
// "SVG...": the same with the SVG filter chosen.
void SVG1Click();
// "DXF/DWG als Bild..." (DXFDWGalsBild1Click): a CAD, plot, SVG or CGM
// file as one picture (a metafile fitted to the sheet).
void DXFDWGalsBild1Click();
// "&Grafiken..." (Bitmap2Click): a picture or a PDF page as an image object.
void Bitmap2Click();
// "&TWAIN..." (Scannen1Click): a scanned picture as an image object.
void Scannen1Click();

// The sheet question of a CAD file with several sheets ("DWG/DXF-Importieren"),
// made once at start-up for the whole run.
QWidget *dwg2007dialoganlegen();
// Asks it: the index of the sheet the user chose among the names (the first
// one is chosen to start with).
int cadblattfragen(const QStringList &namen);

// The CAD import of a file (also a file dropped onto the canvas): version
// question, import, adjustment dialog, move onto the sheet.
void cadimportdatei(const QString &dateiname);
// The graphics import of a file: a picture or a PDF page by its extension.
// A picture keeps the resolution its file states.
void grafikdateiimportieren(const QString &dateiname);
// The preview of the file that is current in the picture-open dialog: a PDF
// file's first page at 72 DPI, any other picture file as it reads; empty for
// a folder or a file that cannot be read.
void grafikvorschauladen(Bildvorschau &vorschau, const QString &datei);
// Whether a file is one the drops onto the canvas import (CAD, plot, SVG,
// CGM, picture, PDF), by its extension.
bool importdatei(const QString &dateiname);
// The drop of such files onto the drawing surface, and of a symbol text
// (file, insertion point, angle on three lines).
void importablageanschliessen();

// Places a picture at the sheet's top-left corner, by its resolution (dots
// per inch, 0: none) or fitted to the sheet at 3 pixels per millimetre, as
// the selected image object of a new undo step. False when nothing could
// be created.
bool bildplatzieren(const QImage &bild, int dpi);
// Places a metafile of its own size (fitted to the sheet when larger) the
// same way.
bool metafileplatzieren(const QByteArray &metafile, QSizeF millimeter);
