// The recording canvas for tests: every public call of the canvas is kept
// with its arguments and the pen, brush, font and colours in force, in call
// order. It may pass every call on to another canvas (for instance an image
// canvas) so a test can check the pixels as well.
#pragma once

#include <QStringList>
#include <vector>

#include "platform/leinwand.h"

class Leinwandaufzeichnung : public Leinwand
{
public:
    // Without a target the canvas has the given size and no pixels.
    explicit Leinwandaufzeichnung(QSize groesse = QSize(1000, 1000), Leinwand *weiter = nullptr);
    explicit Leinwandaufzeichnung(Leinwand *weiter);
    ~Leinwandaufzeichnung() override;

    QSize groesse() const override;
    QImage *bild() override { return weiter_ ? weiter_->bild() : nullptr; }

    // State changes (setters) are kept too when switched on; off at the start.
    void zustandaufzeichnen(bool ja) { zustandaufzeichnen_ = ja; }

    const std::vector<Leinwandaufruf> &aufrufe() const { return aufrufe_; }
    void leeren() { aufrufe_.clear(); }
    // Number of calls of one kind; all of them in order; the last (or nullptr).
    int anzahl(Aufrufart art) const;
    std::vector<const Leinwandaufruf *> alle(Aufrufart art) const;
    const Leinwandaufruf *letzter(Aufrufart art) const;
    // The names of the drawing calls and queries in order (state, clip and
    // path changes left out).
    QStringList folge() const;
    // All points of the drawing calls of one kind, in order.
    std::vector<QPoint> punkte(Aufrufart art) const;

protected:
    void protokoll(Leinwandaufruf &&aufruf) override;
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
    // Hands the state to the target before a call is passed on.
    Leinwand *weiter();

    QSize groesse_;
    Leinwand *weiter_;
    bool zustandaufzeichnen_ = false;
    std::vector<Leinwandaufruf> aufrufe_;
};
