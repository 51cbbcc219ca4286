// Picture output: the current view rendered into the window's off-screen
// picture, that picture encoded and saved as a raster file (BMP, GIF, JPEG,
// PNG, TIFF) for the dialog "Als Bild oder fürs Web speichern", and the
// picture of a bitmap object saved from the context menu. Every file is
// written through a temporary file that replaces the target only when it is
// complete, so a failed save leaves the previous file whole.
#pragma once

#include <QByteArray>
#include <QImage>
#include <QString>
#include <cstdint>


struct TBildausgabe
{
    // Export size in pixels; 0 in either: the size of the drawing surface.
    int32_t bildexportbreite = 0;
    int32_t bildexporthoehe = 0;
    uint8_t bildexportformat = 0; // 0 BMP, 1 GIF, 2 JPG, 3 PNG
    // The save-as-image dialog's choices, as the save reads them: indices of
    // its colour and quality lists, "Blatt speichern" and "transparent".
    uint8_t farbenindex = 0;
    uint8_t qualitaetsindex = 0;
    uint8_t blattspeichern = 0;
    uint8_t transparent = 0;
    // The off-screen picture the view is rendered into; it keeps the size
    // the last caller gave it.
    QImage bild;
    // Last names of the picture save dialog and of the export dialog.
    QString bilddateiname;
    QString exportdateiname;
};

extern TBildausgabe bildausgabe;

// Sets speicher.beschaeftigt while a picture command or preview runs and
// clears it however that ends.
class Bildbeschaeftigt
{
public:
    Bildbeschaeftigt();
    ~Bildbeschaeftigt();
    Bildbeschaeftigt(const Bildbeschaeftigt &) = delete;
    Bildbeschaeftigt &operator=(const Bildbeschaeftigt &) = delete;
};

// Largest picture rendered (pixels); a larger one is refused with the
// memory message instead of asking for gigabytes.
constexpr int64_t bildpixelmaximum = int64_t(1) << 28;

// Renders the current view (zoomfaktor, origin, drawing scale) into
// bildausgabe.bild at the size the picture has: white ground, then every
// object of the drawing.
void ansichtsbilderzeugen();

// The scale rule of the picture export for a picture of w x h pixels from a
// surface of flaechebreite x flaechehoehe pixels: the sheet at the picture's
// width in sheet mode, else with w and h set the whole visible part fitted
// in, else the view unchanged. Sets zoomfaktor and the origin.
void bildmassstabsetzen(int32_t w, int32_t h, int32_t flaechebreite, int32_t flaechehoehe);

// Renders the view for the export size (the surface's size when either is 0)
// with the scale rule into bildausgabe.bild, and puts zoom and origin back in
// every case. False, with bildausgabe.bild null, when the picture is too
// large for the memory.
bool exportbildrendern(int32_t flaechebreite, int32_t flaechehoehe);

// The file extension (upper case, without the dot) that decides the format;
// "JPEG" and "TIFF" count as "JPG" and "TIF". Empty for any other.
QString bildformatendung(const QString &dateiname);
// The default extension of the format index: "BMP", "GIF", "JPG", "PNG".
QString bildformatstandardendung(uint8_t format);

// The picture encoded by extension ("BMP", "GIF", "JPG", "PNG", "TIF") with
// the colour and quality indices of the dialog's lists and the transparency
// choice (PNG only). Empty when it cannot be encoded.
QByteArray bildkodieren(const QImage &bild, const QString &endung, uint8_t farbenindex, uint8_t qualitaetsindex,
                        bool transparent);

// Writes the bytes through a temporary file renamed over the target. On
// failure a German message names the file, the previous file stays as it
// was, and the result is false.
bool bilddateischreiben(const QString &dateiname, const QByteArray &daten);

// Asks for the target file (the filter of bildexportformat), renders with the
// scale rule and writes the file by its extension; a name without a picture
// extension gets the format's one. A failure shows a German message.
void rasterbildspeichern();

// Context menu "Bitmap exportieren...": saves the picture of the picked
// bitmap object as JPEG (quality 100) or BMP.
void Bitmapexportieren1Click();

// The current sheet as an SVG picture: its stated size the sheet's in
// millimetres, the drawing rendered from the sheet's corner.
QByteArray blattsvgerzeugen();

// "Zeichnung exportieren": asks for the target and writes the drawing, or
// the active layer or sub-layer when the caller set
// darstellbarkeit.exportnurebene / exportnurfolie, by the name's extension:
// DXF (through the MBA writer and the DXF converter), a Windows metafile of
// the current sheet, an MBA file, a plan file, or a vector picture (SVG) of
// the sheet. A name without one of these extensions gets the one of the
// filter chosen; a DWG name is answered with the message that DWG is not
// written. The drawing keeps its own file name for the next save.
// filterindex: the filter proposed (1 DXF, 2 WMF, 3 MBA, 4 plan, 5 SVG);
// titel: the dialog's title (empty: "Zeichnung exportieren").
void exportschreiben(int filterindex = 1, const QString &titel = {});
