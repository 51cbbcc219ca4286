// A scroll bar that counts like the platform's: position from Min to
// Max - PageSize + 1, the thumb PageSize long, a page click moving by
// LargeChange and an arrow click by SmallChange. QScrollBar ties the thumb
// length to the page step; this bar keeps the two apart.
#pragma once

#include <QScrollBar>

class TRollbalken : public QScrollBar
{
public:
    TRollbalken(Qt::Orientation richtung, QWidget *eltern = nullptr);

    // Sets range, page size and steps at once; the position is held inside the
    // range. A change of the position emits valueChanged once.
    void parametersetzen(int minimum, int maximum, int seite, int grossschritt, int kleinschritt);
    void positionsetzen(int position) { setValue(position); }
    int position() const { return value(); }
    int seite() const { return pageStep(); }
    int grossschritt() const { return grossschritt_; }

private:
    int grossschritt_ = 1;
};
