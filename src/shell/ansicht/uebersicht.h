// The drawing overview "Zeichnungsübersicht": a tool window on top of the
// main window that shows the current sheet, the whole drawing area or a
// fixed square of it at a scale of its own, through the same renderer as the
// main view, with the sheets outlined and the main view's part marked by a
// red frame. Dragging the frame with the right button moves the main view;
// dragging a rectangle zooms the main view to it. Rulers along the top and
// left edges give lengths in the current unit.
#pragma once

#include <QImage>
#include <QPoint>
#include <QWidget>
#include <cstdint>
#include <functional>

class QCheckBox;
class QRadioButton;
class Leinwand;
class TBildflaeche;

class TUebersicht : public QWidget
{
    Q_OBJECT
public:
    explicit TUebersicht(QWidget *parent = nullptr);
    ~TUebersicht() override;

    // --- Controls ---
    QWidget *Panel1 = nullptr;              // area choice, 30 pixels high
    QRadioButton *RadioButton1 = nullptr;   // "Aktuelles Blatt"
    QRadioButton *RadioButton2 = nullptr;   // "Gesamte Zeichenfläche"
    QRadioButton *RadioButton3 = nullptr;   // "5x5 m"
    QRadioButton *RadioButton4 = nullptr;   // "2x2 m"
    QRadioButton *RadioButton5 = nullptr;   // "1x1 m"
    QCheckBox *CheckBox1 = nullptr;         // "Blätter darstellen"
    TBildflaeche *linealoben = nullptr;     // top ruler, 23 pixels high
    TBildflaeche *lineallinks = nullptr;    // left ruler, 23 pixels wide
    QWidget *Image1 = nullptr;              // the empty corner
    TBildflaeche *PaintBox1 = nullptr;      // the overview picture

    // --- The overview's view, kept between repaints ---
    double zoom = 1.0;                      // drawing units per overview pixel
    double ursprungx = 0.0, ursprungy = 0.0; // drawing point of the picture's top-left corner
    // The rendered picture, without frame and sheet outlines.
    QImage uebersichtsbild;

    // Zooms the main view to the rectangle between two corners (drawing
    // units) after a left drag: the main window's fit by default.
    std::function<void(double, double, double, double)> ausschnitteinpassen;

    // The full repaint: area and zoom, picture, main-view frame, sheets,
    // rulers. global.zoomfaktor holds the overview's zoom while it runs and
    // is restored whatever happens; a failure ends the repaint silently.
    void PaintBox1Paint();
    // Paints one entry of the drawing order over the overview picture.
    void objektzeichnen(int32_t eintrag);
    // Paints both rulers.
    void linealzeichnen();
    // The area choices and "Blätter darstellen" repaint.
    void RadioButton1Click() { PaintBox1Paint(); }
    void CheckBox1Click() { PaintBox1Paint(); }

    // Mouse on the picture (positions in picture pixels).
    void PaintBox1MouseDown(Qt::MouseButtons knoepfe, Qt::KeyboardModifiers tasten, QPoint position);
    void PaintBox1MouseMove(QPoint position);
    void PaintBox1MouseUp(QPoint position);

    void FormShow();
    void FormActivate();
    void FormDeactivate();
    void FormClose();

protected:
    // Renders entries erster..letzter onto the canvas at the overview's view.
    virtual void zeichnungrendern(Leinwand &leinwand, int32_t erster, int32_t letzter);

    void showEvent(QShowEvent *event) override;
    void closeEvent(QCloseEvent *event) override;
    void changeEvent(QEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;
    void moveEvent(QMoveEvent *event) override;
    bool eventFilter(QObject *objekt, QEvent *event) override;

private:
    enum class Ziehen : uint8_t { keins, rahmen, zoomrechteck };

    // Zoom and origin of the chosen area; sets the window's client size to
    // the area's proportions.
    void bereichanpassen();
    void anordnen();
    // The main view's frame in picture pixels.
    void rahmenberechnen();
    void ziehfigurzeichnen(QPoint bis);

    Ziehen ziehen_ = Ziehen::keins;
    QPoint start_;
    QPoint letzter_{-1, -1};
    double rahmenlinks_ = 0.0, rahmenoben_ = 0.0, rahmenrechts_ = 0.0, rahmenunten_ = 0.0;
    bool geradegezeigt_ = false;
    bool zentriert_ = false;
    bool neuzeichnenlaeuft_ = false;
};

// The overview of the main window, when it has been made.
TUebersicht *uebersichtsuchen();
