// The drawing surface Zeichenflaeche. It shows its screen image, which holds
// the drawing (copied from the main window's back buffer) and the XOR
// overlays the tools draw on it. Painting only copies the screen image; the
// drawing itself is rendered by the full redraw (TFenster::Figurzeichnen).
#pragma once

#include <QImage>
#include <QWidget>
#include <functional>
#include <memory>

class Leinwand;
class Leinwandbild;

class TZeichenflaeche : public QWidget
{
    Q_OBJECT
public:
    explicit TZeichenflaeche(QWidget *parent = nullptr);
    ~TZeichenflaeche() override;

    // The surface's own pixels, at least as large as the widget.
    QImage bildschirmbild;
    // The canvas on the screen image: what the tools and overlays draw on.
    // Everything drawn becomes visible at the next paint (see anzeigen).
    Leinwand &leinwand();
    // Copies a rectangle of the back buffer onto the screen image (source
    // copy, same position in both) and schedules its showing.
    void pufferkopieren(const QImage &puffer, const QRect &bereich);
    // Schedules the showing of the screen image (all of it when empty).
    void anzeigen(const QRect &bereich = QRect());
    // The window's paint handler, called for the paints the platform asks
    // for (uncovered, resized), before the screen image is shown; the
    // showings scheduled through anzeigen() only show the screen image.
    std::function<void()> beimfreilegen;

protected:
    void paintEvent(QPaintEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;
    void showEvent(QShowEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void mouseDoubleClickEvent(QMouseEvent *event) override;

private:
    void bildanpassen();
    std::unique_ptr<Leinwandbild> leinwand_;
    bool eigeneanzeige_ = false; // the pending paint was scheduled by anzeigen()
};
