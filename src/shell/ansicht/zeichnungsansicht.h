// The drawing view of the main window: the drawing surface with its rulers,
// scroll bars, corner panel and view tab bar in the central container, their
// layout, the redraw with its back buffer, zoom and scroll position. It is
// the registry's drawing display (Zeichnungsanzeige). A child object of the main window, so that a search of the
// window by name finds its controls and timers; the window makes it first of
// all its controls.
#pragma once

#include <QImage>
#include <QObject>
#include <cstdint>
#include <memory>

#include "kernel/speicher/meldewege.h"

class Leinwand;
class Leinwandbild;
class QTabBar;
class QTimer;
class QWidget;
class TBildflaeche;
class Fensterkomponenten;
class QLabel;
class TRollbalken;
class TZeichenflaeche;

// A panel at the right edge of the drawing area (bereich), right of the
// vertical scroll bar: the layout leaves room for its width and places it.
class Seitenleiste
{
public:
    virtual ~Seitenleiste() = default;
    // The width the panel takes now (0 while it is hidden or missing).
    virtual int breite(const QWidget &bereich) const = 0;
    // Places the panel with its right edge at rechts, oben, hoehe high.
    virtual void setzen(QWidget &bereich, int rechts, int oben, int hoehe) = 0;
};
// A room registers its side panel from its own file; the lower rank stands
// further right.
void seitenleisteanmelden(int rang, Seitenleiste &leiste);

class TZeichnungsansicht : public QObject, public Zeichnungsanzeige
{
    Q_OBJECT
public:
    // Makes the drawing area as the window's central widget.
    explicit TZeichnungsansicht(Fensterkomponenten &fenster);
    ~TZeichnungsansicht() override;
    // The window that holds the view.
    Fensterkomponenten &fenster() const { return fenster_; }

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
    QLabel *Panel24 = nullptr;            // status panel: current sheet's name and size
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
    // The scale panel "Panel1" of the layer bar (null before it exists).
    QLabel *massstabpanel() const;
    // Cursor mode over the surface on or off.
    void cursorclip(bool an) override;
    // Point marker of the rubber bands at (x, y) drawing units from the origin.
    void marker(double x, double y) override;

    // Redraws the surface from the drawing and copies it to the screen.
    void Figurzeichnen();
    // Draws one entry of the drawing order over what is shown.
    void objektzeichnen(int32_t eintrag) override;
    // One entry over what is shown; aktualisieren = 1 also shows it with the
    // overlays (with double buffering), 0 only draws it into the target.
    void objektzeichnen(int32_t eintrag, uint8_t aktualisieren);
    // The selection frame, an XOR figure on the surface only.
    void rahmenzeichnen() override;
    void rahmenloeschen() override;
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

    // --- Zoom and scroll position ---
    // Scrolls so that the drawing point (drawing units) is at the centre.
    void zentriere(double x, double y);
    // Whole current sheet with a margin.
    void blatteinpassen();
    void Vollbild() { blatteinpassen(); }
    // By 1.414 about the canvas centre.
    void ansichtvergroessern();
    void ansichtverkleinern();
    // By the factor about the drawing point under the mouse pointer.
    void mauspunktvergroessern(double faktor);
    void mauspunktverkleinern(double faktor);
    // The rectangle (drawing units, corners in any order) fills the canvas.
    void ausschnitteinpassen(double x1, double y1, double x2, double y2) override;
    // The extent of the active layer's objects (aktiveebene) or of all objects.
    void ausdehnungeinpassen(bool aktiveebene);
    // The same, or the sheet while the drawing holds no object.
    void alleszeigen(bool aktiveebene);
    // Scroll bars from origin and zoom, then a full redraw.
    void rollbalkensetzen() override;
    void hScrollBarChange();
    void vScrollBarChange();
    // The wheel part of the application's message hook (vorwaerts: turned
    // away from the user).
    void mausradbewegt(bool vorwaerts);

    // --- The rest of the drawing display ---
    void figurzeichnen() override;
    void auswahlvorschauzeichnen(double dx, double dy) override;
    void punktmarkenloeschen() override;
    void punktmarkenzeichnen() override;
    void griffpunktezeigen() override;
    void hervorhebungstarten() override;
    void hervorhebungbeenden() override;
    void fadenkreuzzeichnen(int32_t x, int32_t y) override;
    void fangkreuzzeichnen() override;
    Leinwand *flaechenleinwand() override;
    void flaecheanzeigen() override;
    bool zeigerimcursorbereich() override;
    void vollbild() override;
    void mauspunktzoomen(int32_t x, int32_t y, double faktor, bool hinein) override;
    QSize flaechengroesse() override;
    void pufferbildzeigen() override;
    // Red with the defect as its hint; without a defect the hint goes and
    // the corner takes back the colour it had before.
    void eckpanelsetzen(bool defekt, const QString &hinweis) override;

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

    Fensterkomponenten &fenster_;
};

// The view of the main window (null while there is none, and while the
// window has let go of the program): the view's free functions reach it here.
extern TZeichnungsansicht *Zeichnungsansicht;
