// The canvas over any paint device through QPainter (in place of the device
// contexts of the printer and of metafiles): printer pages, PDF pages, SVG
// export. The same drawing calls as on the image canvas, in vector form.
// Mix modes have no pixels to work on here: XOR, NOT and the other mixes
// draw as copy, "nichts" draws nothing, "schwarz" and "weiss" draw in that
// colour. Reading pixels gives 0xFFFFFFFF. Antialiasing stays off.
#pragma once

#include <QPainter>

#include "platform/leinwand.h"

class Leinwandmaler : public Leinwand
{
public:
    // Paints with the caller's painter (for instance one running through the
    // pages of a print); size is the page in device pixels.
    Leinwandmaler(QPainter *maler, QSize groesse);

    QSize groesse() const override { return groesse_; }
    QPainter *maler() { return maler_; }

protected:
    void linienzuegezeichnen(std::span<const QPoint> punkte, std::span<const int32_t> anzahlen) override;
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
    // Sets clip, pen and brush for a figure; false when nothing is to be drawn.
    bool vorbereiten(bool mitstift, bool mitpinsel);
    void clipanwenden();

    QPainter *maler_;
    QSize groesse_;
    uint64_t clipstand_ = 0;
};
