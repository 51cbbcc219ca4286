// The quick-access window "Schnellzugriff": 24 buttons, one per pen
// combination. A click applies the slot's pen, line style, colours and line
// ends to the main window; a right click stores the current ones in the slot
// under a name. The window is stretched into six arrangements of its
// buttons; its place and size are kept with the slots in the
// pen-combination file. The toggle button of the colour column opens and
// closes it.
#pragma once

#include <QWidget>
#include <array>

class QToolButton;

class TSchnellzugriff : public QWidget
{
public:
    explicit TSchnellzugriff(QWidget *besitzer);

    // SpeedButton1 ... SpeedButton24, slot n = button n.
    std::array<QToolButton *, 24> knoepfe{};

    // Reads the file, takes its place and refreshes the buttons.
    void FormShow();
    // Glyph and hint of each button from its slot.
    void refreshbuttons();
    // A left click on slot n applies it when it is taken.
    void SpeedButton1Click(int n);
    // A right or middle button stores the current attributes in slot n and
    // asks for its name.
    void SpeedButton1MouseDown(int n, Qt::MouseButton knopf);
    // The buttons in the arrangement the client size asks for.
    void FormResize();
    // Every button up.
    void knoepfeloesen();
    // Whether the window was shown in this run (its place is then the one kept).
    bool gezeigt() const { return gezeigt_; }

protected:
    void showEvent(QShowEvent *ereignis) override;
    void resizeEvent(QResizeEvent *ereignis) override;
    void moveEvent(QMoveEvent *ereignis) override;
    void closeEvent(QCloseEvent *ereignis) override;
    bool eventFilter(QObject *ziel, QEvent *ereignis) override;

private:
    void knopfdruecken(int n);
    void lagemerken();
    bool gezeigt_ = false;
    bool ordnet_ = false;
};

// The start-up form (null when it is not there).
TSchnellzugriff *schnellzugriff();

// Releases all 24 slot buttons: the current attributes no longer match a slot.
void resetstifte();
// Stores the current attributes in slot n (1..24) when the drawing or the
// construction group is active; false when no group stores.
bool setzestift(int n);
// Applies slot n (1..24) to the current attributes and the main window's controls.
void holestift(int n);
// The file with the window's place and size.
bool stiftmakrosspeichern();
void stiftmakrosladen();
// The main window closes: the slots are written when they are the file's.
void stiftmakrosbeimschliessen();
// The toggle of the colour column: shows the window while it is down.
void SpeedButton92Click();
