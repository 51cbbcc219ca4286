/*
 * Turns drag events on a control into two callbacks: one decides by the mime data, the other
 * receives the drop. Refused drags and all other events travel on, so several filters can share
 * one control.
 */
#include "platform/steuerelemente/ablagefilter.h"

#include <QDropEvent>
#include <QWidget>
#include <utility>

namespace {

class Ablagefilter : public QObject
{
public:
    Ablagefilter(QObject *eltern, std::function<bool(const QMimeData *)> annehmbar,
                 std::function<void(const QMimeData *, QPoint)> ablegen)
        : QObject(eltern), annehmbar_(std::move(annehmbar)), ablegen_(std::move(ablegen))
    {
    }

protected:
    bool eventFilter(QObject *ziel, QEvent *ereignis) override
    {
        const QEvent::Type art = ereignis->type();
        if (art != QEvent::DragEnter && art != QEvent::DragMove && art != QEvent::Drop)
            return QObject::eventFilter(ziel, ereignis);
        // Enter and move events derive from QDropEvent in Qt, so this cast fits all three types.
        auto *e = static_cast<QDropEvent *>(ereignis);
        // False lets the event continue to the remaining filters and the control itself.
        if (!annehmbar_(e->mimeData()))
            return false;
        e->acceptProposedAction();
        if (art == QEvent::Drop)
            ablegen_(e->mimeData(), e->position().toPoint());
        return true;
    }

private:
    std::function<bool(const QMimeData *)> annehmbar_;
    std::function<void(const QMimeData *, QPoint)> ablegen_;
};

} // namespace

void ablagefilteranlegen(QWidget &ziel, std::function<bool(const QMimeData *)> annehmbar,
                         std::function<void(const QMimeData *, QPoint)> ablegen)
{
    ziel.setAcceptDrops(true);
    // The control is the filter's parent and deletes it.
    ziel.installEventFilter(new Ablagefilter(&ziel, std::move(annehmbar), std::move(ablegen)));
}
