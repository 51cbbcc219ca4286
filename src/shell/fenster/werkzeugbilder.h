// The small kit that every room's controls are made with: the tool
// pictograms, drawn from a short description when a button first shows them,
// the checkable tool button that carries one, and two placement helpers for
// controls of the window.
#pragma once

#include <functional>

class QIcon;
class QSlider;
class QString;
class QToolButton;
class QWidget;
// The side of a pictogram, in pixels.
constexpr int werkzeugbildgroesse = 24;

// A 24 x 24 line pictogram from its description: commands separated by
// blanks, each a letter and comma-separated numbers: l line x1,y1,x2,y2;
// p polyline; g closed polygon; r rectangle x,y,w,h; c circle cx,cy,r;
// e ellipse cx,cy,rx,ry; a arc cx,cy,r,start,span (degrees); d dot x,y;
// F fills the closed figures after it; m marker shape 0..8 in the middle.
QIcon werkzeugbild(const char *beschreibung);
// The pictogram of a button's image index (variant images, marker shapes).
void knopfbildsetzen(QToolButton &knopf, int bildindex, const char *beschreibung);
// A checkable tool button with its hint, help topic and pictogram.
QToolButton *werkzeugknopfanlegen(QWidget &eltern, const char *name, const char *hinweis, int tag, const char *bild);

// Places a control 8 pixels right of its neighbour (left := neighbour's left
// + width + 8), at the given top unless it is negative.
void rechtsdaneben(const char *name, const char *nachbar, int oben = -1);
// Places a control at the neighbour's left edge.
void linksbuendig(const char *name, const char *nachbar);
// Places the area panel's variant groups after its fill controls.
void setflaechenschalterpos();

// A slider of 0 to 100 % in steps of 5 between its "0%" and "100%" labels
// on 'zeile', which takes the row's size. It starts at 'stufe' (0 to 20),
// its hint is 'hinweis' with the percentage and follows it, and 'aendern'
// gets each new step.
QSlider *prozentregleranlegen(QWidget &zeile, const char *name, const QString &hinweis, int stufe,
                              std::function<void(int)> aendern);

