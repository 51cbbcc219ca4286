// The drawing view of the main window: the drawing surface with its rulers,
// scroll bars, corner panel and view tab bar in the central container, and
// their layout. A child object of the main window, so that a search of the
// window by name finds its controls and timers; the window makes it first of
// all its controls.
#pragma once

#include <QObject>

class QMainWindow;
class QTabBar;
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

    // Lays out rulers, scroll bars, view tabs and the surface.
    void FormResize();
    // Shows the drawing area with its bars and, when switched on, the
    // rulers; the display buttons follow their settings.
    void zeichenflaechezeigen();
    // Cursor mode over the surface on or off.
    void cursorclip(bool an);
    // Point marker of the rubber bands at (x, y) drawing units from the origin.
    void marker(double x, double y);

private:
    void flaechenaufbauen();
    void hscrollpanelResize();
    void vscrollpanelResize();

    TFenster &fenster_;
};
