// Drops onto a control from drags of the program's own lists or of files:
// an event filter that takes the drags a test accepts (their enter and move,
// so the pointer shows the drop is possible) and hands their drop on, and
// lets every other drag pass to the control's further filters. Each kind of
// drop the canvas takes is one such filter.
#pragma once

#include <QPoint>
#include <functional>

class QMimeData;
class QWidget;

// Installs the filter on the control and lets it accept drops. 'annehmbar'
// tells whether the drag's data are this filter's; 'ablegen' takes the drop
// at its position in the control's pixels.
void ablagefilteranlegen(QWidget &ziel, std::function<bool(const QMimeData *)> annehmbar,
                         std::function<void(const QMimeData *, QPoint)> ablegen);
