// The drawing surface Zeichenflaeche. It shows its screen image, which holds
// the drawing (copied from the main window's back buffer) and the XOR
// overlays the tools draw on it. Painting only copies the screen image; the
// drawing itself is rendered by the full redraw (TZeichnungsansicht::Figurzeichnen).
#pragma once

#include <QImage>
#include <QWidget>
#include <cstdint>
#include <functional>
#include <memory>

class Leinwand;
class Leinwandbild;

// The receiver of the surface's mouse events and of the canvas keys the
// window's key preview passes on: the canvas input of the tools, which
// installs itself in the surface (TZeichenflaeche::empfaenger).
class Flaecheneingabe
{
public:
    virtual ~Flaecheneingabe() = default;
    // The Shift set of the handlers is the modifier keys together with the
    // mouse buttons held; a platform double click carries its marker.
    struct Mauszustand
    {
        Qt::KeyboardModifiers tasten;
        Qt::MouseButtons knoepfe;
        bool doppelklick = false;
    };
    virtual void ZeichenflaecheMouseDown(Qt::MouseButton knopf, Mauszustand zustand, int32_t x, int32_t y) = 0;
    virtual void ZeichenflaecheMouseMove(Mauszustand zustand, int32_t x, int32_t y) = 0;
    virtual void ZeichenflaecheMouseUp(Qt::MouseButton knopf, Mauszustand zustand, int32_t x, int32_t y) = 0;
    // Space: the visible option groups turn to their next item.
    virtual void leertastenzyklus() = 0;
    // Esc: the cancel chain (field entry, transform panels, context menu, tool).
    virtual void escapekette() = 0;
    // A key while the hidden focus holder has the focus: scrolling, zoom,
    // grip change and layer paging (taste: Qt::Key; ziffernblock: keypad).
    virtual void flaechentaste(int taste, bool ziffernblock) = 0;
};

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
    // Where the mouse events go; none while nothing is installed.
    Flaecheneingabe *empfaenger = nullptr;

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
