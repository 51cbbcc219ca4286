// The drawing view of the main window: the drawing surface with its rulers,
// scroll bars, corner panel and view tab bar in the central container, and
// their layout. A child object of the main window, so that a search of the
// window by name finds its controls and timers; the window makes it first of
// all its controls.
#pragma once

#include <QImage>
#include <QObject>
#include <cstdint>
#include <memory>

class Leinwand;
class Leinwandbild;
class QTabBar;
class QTimer;
class QWidget;
class TBildflaeche;
class TFenster;
class TRollbalken;
class TZeichenflaeche;

class TZeichnungsansicht : public QObject
{
    Q_OBJECT
public:
    // Makes the drawing area as the window's central widget.
    explicit TZeichnungsansicht(TFenster &fenster);
    ~TZeichnungsansicht() override;

    TZeichenflaeche *Zeichenflaeche = nullptr;
    // The container of the drawing area (the central widget): the ruler and
    // scroll bar panels and the surface, placed by FormResize.
    QWidget *Zeichenbereich = nullptr;
    QWidget *linealobenpanel = nullptr;   // holds the top ruler "Linealoben"
    QWidget *lineallinkspanel = nullptr;  // holds the left ruler "Lineallinks"
    QWidget *vscrollpanel = nullptr;
    QWidget *hscrollpanel = nullptr;
    TRollbalken *vscrollbar = nullptr;    // positions = ursprungy, 0..10000
    TRollbalken *hscrollbar = nullptr;    // positions = ursprungx, 0..10000
    QWidget *Eckpanel = nullptr;          // corner between the scroll bars
    QWidget *Ansichtenpanel = nullptr;    // the view tab bar, 22 pixels high
    QTabBar *ansichtencontrol = nullptr;  // tab 0 "Freie Ansicht"
    // Spacers of the tool-family column, hidden in windows lower than 800 pixels.
    QWidget *Panel2 = nullptr, *Panel14 = nullptr, *Panel4 = nullptr;
    // The ruler paint boxes; the layout moves them into their panels.
    TBildflaeche *Linealoben = nullptr;
    TBildflaeche *Lineallinks = nullptr;
    // The back buffer: the drawing without the XOR overlays. Never resized
    // below the surface's size.
    QImage hintergrundbild;
    QTimer *repainttimer = nullptr; // one-shot: copies the back buffer after a paint
    QTimer *Timer5 = nullptr;       // blinking of the objects a tool picked
    // Tool previews resume after a dialog, a pan or a wheel turn (Timer1);
    // Timer2 stops itself. The redraw stops and starts both.
    QTimer *Timer1 = nullptr, *Timer2 = nullptr;

    // Lays out rulers, scroll bars, view tabs and the surface.
    void FormResize();
    // Shows the drawing area with its bars and, when switched on, the
    // rulers; the display buttons follow their settings.
    void zeichenflaechezeigen();
    // Cursor mode over the surface on or off.
    void cursorclip(bool an);
    // Point marker of the rubber bands at (x, y) drawing units from the origin.
    void marker(double x, double y);

    // Redraws the surface from the drawing and copies it to the screen.
    void Figurzeichnen();
    // Draws one entry of the drawing order over what is shown.
    void objektzeichnen(int32_t eintrag);
    // One entry over what is shown; aktualisieren = 1 also shows it with the
    // overlays (with double buffering), 0 only draws it into the target.
    void objektzeichnen(int32_t eintrag, uint8_t aktualisieren);
    // The selection frame, an XOR figure on the surface only.
    void rahmenzeichnen();
    void rahmenloeschen();
    // Grid and rulers over the current picture.
    void rasterzeichnen();
    void linealzeichnen();
    // The back buffer's canvas (the back buffer at least as large as the surface).
    Leinwand &rueckpufferleinwand();
    // The whole back buffer onto the surface, then the selection frame and
    // the point marks again.
    void rueckpufferzeigen();
    void ZeichenflaechePaint();
    void repainttimerTimer();
    void Timer5Timer();
    void Timer1Timer();
    void Timer2Timer();

    // The view's timers: made with the window's, started (those that run
    // from the start) and stopped with them.
    void zeitgeberanlegen();
    void zeitgeberstarten();
    void zeitgeberanhalten();
    // Connects the surface's paint handler and provides the back buffer.
    void neuzeichnenanlegen();
    // Back to the start: no back buffer canvas, the buffer white.
    void rueckpufferleeren();

private:
    void flaechenaufbauen();
    void rueckpufferbereitstellen();
    void auswahlueberlagern();
    void blattbeschriftungsetzen();
    std::unique_ptr<Leinwandbild> rueckpuffer_;
    void hscrollpanelResize();
    void vscrollpanelResize();

    TFenster &fenster_;
};
