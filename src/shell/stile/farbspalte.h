// The colour column of the main window, left below the group buttons: the
// primary and secondary colour fields, loading, saving and swapping, the
// quick-access button with "2farbig", and the palette of 45 colours in a
// vertical page scroller; besides it the transparency field of the
// selection and the display switch "Transparen&z". Picking a colour sets
// the current colour and gives it to the selection in one undo step.
#pragma once

#include <QWidget>
#include <cstdint>
#include <functional>

#include "shell/fenster/farbfeld.h"
#include "styles/farbpalette.h"


// The colour fields "Primaerfarbe", "Sekundaerfarbe" are TFarbfeld
// (shell/fenster/farbfeld.h).

// The palette's paint box "PaintBox2": it shows the picture palettezeichnen
// made last, so the palette on screen changes only when it is drawn anew.
class TPalettenfeld : public QWidget
{
public:
    explicit TPalettenfeld(QWidget *eltern);
    void zeichnen(const Farbpalette &palette, bool links, bool rechts);
    const QImage &bild() const { return bild_; }
    std::function<void(Qt::MouseButton, int32_t x, int32_t y)> gedrueckt;

protected:
    void paintEvent(QPaintEvent *) override;
    void mousePressEvent(QMouseEvent *ereignis) override;

private:
    QImage bild_;
};

// The tool group whose button is down first in the order the colour column
// asks them (none: no group button is down).
enum class Farbgruppe : uint8_t {
    keine, bearbeitung, zoom, nullpunkt, hilfslinien, zeichnen, flaechen, konstruktion, werkzeug, verlauf,
    bitmap, text, bemassung, architektur,
};
Farbgruppe aktivefarbgruppe();

// Builds the column, the selection's transparency panel and their handlers.
void farbspalteanlegen();

// The palette drawn anew from global.farbpalette (the plan reader's notification).
void palettezeichnen();
// The colour fields for the current tool group: enabled or not, showing the
// group's colours (the text colours in the text group, the dimension
// colours in the dimension group, the guide-line colour in the guide-line
// group); then the palette. The 100 ms refresh calls it.
void refreshpalette();
// The colour fields show the current colours of the group again.
void farbfelderzeigen();

// Gives the colour fields' colours to the selection in one undo step: the
// primary one, the secondary one or both; after a palette pick the second
// colour of two-coloured objects too. Nothing without a selection.
void farbenzuweisen(bool primaer, bool sekundaer, bool auspalette);

// The handlers of the column.
void PaintBox2MouseDown(Qt::MouseButton knopf, int32_t x, int32_t y);
void PrimaerfarbeClick();
void SekundaerfarbeClick();
void PrimaerfarbeMouseDown();
void SekundaerfarbeMouseDown();
void SpeedButton1Click(); // load the palette
void SpeedButton2Click(); // save the palette
void SpeedButton3Click(); // swap the colours
void CheckBox31Click();   // "2farbig"
void SpeedButton39Click(); // the transparency to the selection
// The selection's transparency field shows no value of its own (white text,
// 0) when a selection is made; entering it or pressing the mouse on it turns
// its text black.
void auswahltransparenzleeren();
void SpinEdit3Enter();
void SpinEdit3MouseDown();
void Transparenz1Click();
