// The canvas over an image (in place of a bitmap's device context): the
// screen image, the back buffer, previews and off-screen pictures. Pixels
// follow the platform's rules through our own rasteriser; every mix mode
// works, and XOR and NOT touch each pixel of one figure exactly once, so a
// figure drawn twice leaves the image as it was. Text, rotated copies and
// wide pens in copy mode go through a QPainter without antialiasing that is
// opened and closed within the one call.
//
// Images of 32 bits per pixel (Format_RGB32, the screen format, and the ARGB
// formats) and 24 bits (Format_BGR888, the platform's 24-bit scan lines in
// blue-green-red order, and Format_RGB888) are written directly; any other
// format pixel by pixel.
#pragma once

#include <QPen>
#include <vector>

#include "platform/leinwand.h"
#include "platform/rasterung.h"

class Leinwandbild : public Leinwand
{
public:
    // The image is not owned and must live as long as the canvas. Its size
    // may change between calls (the canvas always draws on what it finds).
    explicit Leinwandbild(QImage *bild);
    ~Leinwandbild() override;

    QSize groesse() const override;
    QImage *bild() override { return bild_; }
    // Brush patterns (hatches, bitmaps) continue as if the image began at
    // (x, y) of a larger one, so that pieces of a picture drawn one after
    // another (raster bands) join without a step in their patterns.
    void musterursprungsetzen(QPoint ursprung) { musterursprung_ = ursprung; }

protected:
    void linienzuegezeichnen(std::span<const QPoint> punkte, std::span<const int32_t> anzahlen) override;
    void linienfolgezeichnen(QPoint von, std::span<const QPoint> punkte) override;
    void farbstreckenzeichnen(std::span<const Farbstrecke> strecken) override;
    bool farbstreckeneigen() const override;
    void vieleckezeichnen(std::span<const QPoint> punkte, std::span<const int32_t> anzahlen) override;
    void rechteckzeichnen(const Pixelrechteck &r) override;
    void rechteckfuellenzeichnen(const Pixelrechteck &r) override;
    void rechteckrahmenzeichnen(const Pixelrechteck &r) override;
    void bogenzeichnen(Bogenart art, const Pixelrechteck &box, QPoint start, QPoint ende) override;
    void textzeichnen(int32_t x, int32_t y, const QString &text) override;
    void pixelschreiben(int32_t x, int32_t y, uint32_t farbe) override;
    uint32_t pixelholen(int32_t x, int32_t y) override;
    void bildkopierenzeichnen(const Pixelrechteck &ziel, const QImage &quelle, const Pixelrechteck &quellrechteck,
                              Rasterop op, std::optional<uint32_t> transparentfarbe) override;
    void parallelogrammzeichnen(QPoint p1, QPoint p2, QPoint p3, const QImage &quelle,
                                const Pixelrechteck &quellrechteck, std::optional<uint32_t> transparentfarbe) override;

private:
    struct Ziel;
    Ziel zielholen();
    void clipvorbereiten();
    // An image and a clip box that is not empty (the clip prepared).
    bool clipbereit();
    // An image, a pen that marks and a clip box that is not empty (the clip
    // prepared): the line calls draw something.
    bool stiftzeichnet();
    // The thin segments on a 32- or 24-bit image without a clip mask.
    void duennestreckenzeichnen(std::span<const Farbstrecke> strecken, const Ziel &z, Pixelrechteck box,
                                Stiftmodus modus);
    // The segments ordered by the band of rows of their start point within
    // the box (stable within a band), in gebaendert_.
    std::span<const Farbstrecke> nachbaendern(std::span<const Farbstrecke> strecken, const Pixelrechteck &box);
    bool imclip(int32_t x, int32_t y) const;
    int32_t wirksamebreite() const;
    bool pinselfuellt() const;

    // Coverage of one figure over its box: 0 nothing, 1 brush, 2 pen, 3 the
    // background of a styled pen's gaps. Each covered pixel is mixed once.
    bool abdeckungbeginnen(Pixelrechteck box);
    void abdeckungspanne(int32_t y, int32_t x1, int32_t x2, uint8_t code);
    void abdeckungpixel(int32_t x, int32_t y, uint8_t code);
    void abdeckungstrich(int32_t x0, int32_t y0, int32_t x1, int32_t y1, bool endpunkt);
    void abdeckungpfad(const QPainterPath &pfad, int32_t breite);
    void abdeckunganwenden(Stiftmodus pinselmodus, Stiftmodus stiftmodus);
    // A wide solid pen in copy mode on a 32-bit image with a rectangular clip
    // touches each pixel with the same colour however often it is covered, so
    // its stroke goes straight onto the image: the cost follows the stroke's
    // pixels, not its box. direktbox clips the figure's box like
    // abdeckungbeginnen but allocates nothing.
    bool direktmoeglich() const;
    bool direktbox(Pixelrechteck box);
    void direktpfad(const QPainterPath &pfad, int32_t breite);
    // The pieces of direktpfad, for several strokes through one painter:
    // the pen (breite < 0: the canvas pen's width), the painter's set-up and
    // one stroke limited to the box of the last direktbox.
    QPen direktstift(int32_t breite = -1) const;
    static void direktmalerbeginnen(QPainter &maler);
    void direktstrich(QPainter &maler, const QPainterPath &pfad, const QPen &stift);
    // A figure in the box: direct when its wide pen may go straight onto the
    // image and no brush fills it, else through the coverage; false when
    // nothing of the box is left.
    bool figurbeginnen(const Pixelrechteck &box, bool direkt, bool fuellt);
    // A rectangle in the brush: an image, a brush that fills and a box left
    // by the clip, whose coverage has begun.
    bool pinselrechteckbeginnen(const Pixelrechteck &r);
    // Strokes a figure's outline in the pen and applies what the figure
    // covered; a direct figure applies its brush first, then strokes the
    // outline straight onto the image.
    void umrissauftragen(const QPainterPath &pfad, int32_t breite, bool direkt, bool fuellt);
    // The pixels of the stroke of the line a -> b in a wide pen, as spans
    // relative to a, for short lines near the image; nullptr for others.
    // Kept per offset and width, so arcs of short steps cost a copy of
    // spans per step.
    struct Stempelspanne
    {
        int32_t zeile, x1, x2;
    };
    struct Strichstempel
    {
        std::vector<Stempelspanne> spannen;
    };
    const Strichstempel *strichstempel(QPoint a, QPoint b, int32_t breite) const;
    // The stroke path of polylines in a wide pen and the box it stays in.
    QPainterPath breiterzug(std::span<const QPoint> punkte, std::span<const int32_t> anzahlen,
                            Pixelrechteck &box) const;

    QImage *bild_;
    // Clip: box within the image, and for a clip of several rectangles a mask
    // over that box.
    uint64_t clipstand_ = 0;
    QSize clipgroesse_;
    Pixelrechteck clipbox_;
    std::vector<uint8_t> clipmaske_;
    bool clipmaskeaktiv_ = false;
    QPoint musterursprung_;
    // Coverage of the figure being drawn.
    Pixelrechteck abdeckungbox_;
    int32_t abdeckungzeile_ = 0;
    int64_t strichpos_ = 0; // position in the pen's dash pattern along the figure
    std::vector<uint8_t> abdeckung_;
    rasterung::Vieleckfueller fueller_;
    std::vector<QPoint> folge_; // the points of linienfolgezeichnen as one polyline
    // The band order of duennestreckenzeichnen.
    std::vector<size_t> bandanfaenge_;
    std::vector<Farbstrecke> gebaendert_;
};
