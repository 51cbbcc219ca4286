// A paint box that shows an image of its own size: what is painted goes into
// the image through its canvas, and paint events only copy the image, as the
// drawing surface does. The rulers and the overview's picture are such boxes.
#pragma once

#include <QImage>
#include <QWidget>
#include <functional>
#include <memory>

class Leinwand;
class Leinwandbild;

class TBildflaeche : public QWidget
{
    Q_OBJECT
public:
    explicit TBildflaeche(const QString &name, QWidget *parent = nullptr);
    ~TBildflaeche() override;

    // The box's pixels, kept at the widget's size (new pixels white).
    QImage bild;
    // The canvas on the image; everything drawn shows at the next paint.
    Leinwand &leinwand();
    // Brings the image to the widget's size.
    void bildanpassen();
    // Called after the widget's size changed, to paint the image anew.
    std::function<void()> groessegeaendert;

protected:
    void paintEvent(QPaintEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;

private:
    std::unique_ptr<Leinwandbild> leinwand_;
};
