// A paint device that records what is painted on it as a 16-bit Windows
// metafile with a placeable header (in place of the system's metafile device
// context): the form placed metafiles are kept in. Coordinates are logical
// units, one per device pixel; the frame is 0, 0 .. width, height.
//
// Written: window origin and extent, a clip to the frame, pens, brushes and
// fonts (created when first needed, selected, and deleted once another one
// replaces them, so at most four slots of the object table are ever used),
// the fill mode, polylines, polygons, poly-polygons, rectangles and ellipses
// (turned or sheared ones as polygons, curves flattened) and texts (TextOut
// at the baseline, turned by the font's escapement, Windows-1252).
// Not written: pixmaps and images, the painter's clipping, opacity and
// composition modes; gradients and texture brushes fill with one colour
// (a gradient's first stop). Coordinates beyond the 16-bit range are
// clamped to it.
#pragma once

#include <QByteArray>
#include <QPaintDevice>
#include <memory>
#include <optional>

class Metafilemaler;

class Metafileschreiber : public QPaintDevice
{
public:
    // A frame of breite × hoehe logical units (1 .. 32767), einheitenjezoll
    // logical units per inch (the picture's physical size; 1 .. 65535).
    Metafileschreiber(int breite, int hoehe, int einheitenjezoll = 1440);
    ~Metafileschreiber() override;
    Metafileschreiber(const Metafileschreiber &) = delete;
    Metafileschreiber &operator=(const Metafileschreiber &) = delete;

    QPaintEngine *paintEngine() const override;
    // The metafile painted so far: placeable header, metafile header, the
    // records and the end record. Complete once the painter has ended.
    QByteArray metafile() const;

protected:
    int metric(PaintDeviceMetric metrik) const override;

private:
    int breite_, hoehe_, einheitenjezoll_;
    std::unique_ptr<Metafilemaler> maler_;
};

// An SVG picture as a metafile: its stated size in millimetres (width and
// height in absolute units; pixels at 96 per inch; without a size the view
// box in pixels) and the picture rendered into a frame of at most 32000
// logical units on its longer side.
struct Svgmetafile
{
    QByteArray metafile;
    double breitemm = 0, hoehemm = 0;
};
// Nothing when the bytes are no SVG picture or it has no positive, finite size.
std::optional<Svgmetafile> svgalsmetafile(const QByteArray &svg);
