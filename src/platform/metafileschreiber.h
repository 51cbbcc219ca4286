// A paint device that records what is painted on it as a 16-bit Windows
// metafile with a placeable header (in place of the system's metafile device
// context): the form placed metafiles are kept in. Coordinates are logical
// units, one per device pixel; the frame is 0, 0 .. width, height.
//
// Written: window origin and extent, a clip to the frame, pens, brushes and
// fonts (created when first needed, selected, and deleted once another one
// replaces them, so at most four slots of the object table are ever used),
// the fill mode, polylines, polygons, poly-polygons, rectangles and ellipses
// (turned or sheared ones as polygons, curves flattened), texts (TextOut
// at the baseline, turned by the font's escapement, Windows-1252) and
// pictures (images, pixmaps and tiled pixmaps as 24-bit DIBs in STRETCHDIB
// records, transparency laid on white; a turned or sheared picture is drawn
// turned first and written as the runs it covers; scaled down beyond about
// 33 million pixels, left out beyond 512 MB of pictures in one metafile).
// Not written: the painter's clipping, opacity and
// composition modes; gradients and texture brushes fill with one colour
// (a gradient's first stop). Coordinates beyond the 16-bit range are
// clamped to it.
#pragma once

#include <QByteArray>
#include <QPaintDevice>
#include <cstdint>
#include <memory>
#include <optional>

class Metafilemaler;

// What became of the pictures painted: written at a lower resolution than
// the picture has on the frame, and left out, because of the size bounds.
struct Metafilebilder
{
    int verkleinert = 0, ausgelassen = 0;
};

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
    Metafilebilder bilder() const;

    // The bounds of the pictures: pixels of one DIB (about 100 MB of 24-bit
    // bits) and bytes of all DIBs of the metafile. Tighter ones can be set
    // before painting; larger ones are not taken.
    static constexpr int64_t bildpunktegrenze = int64_t(1) << 25;
    static constexpr int64_t bildbytegrenze = int64_t(512) << 20;
    void bildgrenzensetzen(int64_t bildpunkte, int64_t bildbytes);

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
