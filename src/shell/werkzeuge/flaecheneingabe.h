// The mouse handlers of the drawing surface: freehand strokes, panning with
// the middle button, the pointer tool's double click, the readiness guards
// and the dispatch of clicks and pointer moves to the tool families; and
// the scrolling with held arrow keys.
#pragma once

#include <QObject>
#include <cstdint>

#include "shell/ansicht/zeichenflaeche.h"

class QTimer;
class TZeichnungsansicht;

// The canvas input of the main window: the surface's mouse events and the
// canvas keys of the key preview go to the tool families, with the timers of
// the pointer's double click, of the panning and of the held arrow keys.
class TFlaecheneingabe : public QObject, public Flaecheneingabe
{
public:
    TFlaecheneingabe();
    ~TFlaecheneingabe() override;

    void ZeichenflaecheMouseDown(Qt::MouseButton knopf, Mauszustand zustand, int32_t x, int32_t y) override;
    void ZeichenflaecheMouseMove(Mauszustand zustand, int32_t x, int32_t y) override;
    void ZeichenflaecheMouseUp(Qt::MouseButton knopf, Mauszustand zustand, int32_t x, int32_t y) override;
    void leertastenzyklus() override;
    void escapekette() override;
    void flaechentaste(int taste, bool ziffernblock) override;
    // Decides the pointer's held-back first click once its time is up
    // (the double-click timer calls it; laufzeitms() decides).
    void doppelklicktimerTimer();
    // Scrolls the view while an arrow key is held (every 10 ms).
    void cursortimerTimer();
    // Panning ends when the pointer has left the surface.
    void pantimerTimer();
    // The timers as the window's start has them: the arrow keys' timer runs,
    // the others stand; or all stand.
    void zeitgeberstarten();
    void zeitgeberanhalten();

    QTimer *cursortimer = nullptr, *doppelklicktimer = nullptr, *pantimer = nullptr;

private:
    // The parts of the mouse handlers.
    void flaechenklick(Qt::MouseButton knopf, int32_t x, int32_t y);
    // The move routine of the current tool's family for its step (the
    // mouse move past its guards, and a click no move reached).
    void werkzeugbewegen(int32_t x, int32_t y);
    void doppelklickausfuehren(int32_t x, int32_t y);
    void rechtsklickmenue(int32_t x, int32_t y);
    void freihandverlaengern(int32_t x, int32_t y);
    void freihandbeenden(int32_t x, int32_t y);
    void zeigerformsetzen(int32_t x, int32_t y);
    // A part of Space's cycle: the marker button turns through its shapes.
    void markerweiterschalten(const char *knopfname);

    // The view of the window the input was made in.
    TZeichnungsansicht &ansicht_;
};

// The canvas input of the current main window (the one made last).
TFlaecheneingabe &flaecheneingabe();

// Makes the canvas input in the window and installs it in the surface; the
// surface's presses and the moves over the rulers and panels beside it let
// the window's command-state refresh run again; installs the key preview.
void eingabeanschliessen();
// The window's key preview (part of eingabeanschliessen).
void tastaturanschliessen();
// The window's key-down (tastedruecken) and its character (tastezeichen), as
// the key preview hands them on before the focused control: the modifier
// flags and the macro's function key are kept, Return applies the
// coordinate entry, the canvas keys go to the canvas input.
// taste: Qt::Key; the keypad comes with Qt::KeypadModifier in umschalter.
void tastedruecken(int taste, Qt::KeyboardModifiers umschalter);
void tastezeichen();
// Registers the object of every tool family but the text tools' (the text
// room adds those) in the family table, emptied first.
void werkzeugfamilienanmelden();

// The window's 100 ms command-state refresh (its timer "Timer6"), which
// the canvas, the panels beside it and the coordinate entry start again;
// null without a window.
QTimer *befehlsstandzeitgeber();

// The partial redraw of the selection box in absolute canvas pixels,
// widened by 10 pixels (after the object bounds are refreshed).
void auswahlbereichvormerken();
// Scroll step of the view keys: an eighth of the visible extent (pixels ×
// zoomfaktor), at least one drawing unit.
int rollschritt(int pixel);

// Edge of the current sheet (window pixels left, right, top, bottom) that
// the pointer at (x, y) is within 2 pixels of, in the order left, right,
// top, bottom: 1..4, 0 when none.
int blattkantetreffen(double x, double y, double links, double rechts, double oben, double unten);

// A freehand stroke's direction changes enough for a new vertex: the two
// directions (degrees 0..360) differ by more than 3 degrees, no wrap at 360.
bool freihandknick(float winkelvorher, float winkelneu);
