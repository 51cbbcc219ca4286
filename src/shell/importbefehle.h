// The import commands of the File menu's "Importieren": CAD drawings (DXF,
// plot files, SVG, CGM) as drawing objects with the adjustment dialog,
// pictures and PDF pages as placed images, own drawings added to the
// current one, and scanned pictures.
#pragma once

#include <QImage>
#include <QString>

class QWidget;
class TFenster;

// "&DXF..." (DXFDWG1Click): CAD file as drawing objects.
void DXFDWG1Click(TFenster &fenster);
// "SVG...": the same with the SVG filter chosen.
void SVG1Click(TFenster &fenster);
// "&Grafiken..." (Bitmap2Click): a picture or a PDF page as an image object.
void Bitmap2Click(TFenster &fenster);
// "Zeravin-Zeichnungen..." (ZeravinZeichnungen1Click): a drawing file added
// to the current drawing.
void ZeravinZeichnungen1Click(TFenster &fenster);
// "&TWAIN..." (Scannen1Click): a scanned picture as an image object.
void Scannen1Click(TFenster &fenster);

// Places a picture at the sheet's top-left corner, by its resolution (dots
// per inch, 0: none) or fitted to the sheet at 3 pixels per millimetre, as
// the selected image object of a new undo step. False when nothing could
// be created.
bool bildplatzieren(const QImage &bild, int dpi);
