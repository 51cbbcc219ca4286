#include "platform/erstesbild.h"

#include <QEvent>
#include <QGuiApplication>
#include <QTimer>
#include <QWidget>
#include <QWindow>

namespace {

// Watches the window's paint events and update requests and posts the work
// from the first.
class Bildwaechter : public QObject
{
public:
    Bildwaechter(QWidget &fenster, std::function<void()> tun)
        : QObject(&fenster), fenster_(&fenster), tun_(std::move(tun))
    {
        fenster.installEventFilter(this);
    }

protected:
    bool eventFilter(QObject *ziel, QEvent *ereignis) override
    {
        // An update request paints only a window on the screen.
        const bool malt = ereignis->type() == QEvent::Paint ||
                          (ereignis->type() == QEvent::UpdateRequest && fenster_->windowHandle() &&
                           fenster_->windowHandle()->isExposed());
        if (malt) {
            ziel->removeEventFilter(this);
            // Posted behind the handling of this paint; the window may go
            // first. The picture (and what else the window changed, its title)
            // goes to the screen before the work starts.
            QTimer::singleShot(0, this, [this] {
                const std::function<void()> tun = std::move(tun_);
                deleteLater();
                QGuiApplication::sync();
                tun();
            });
        }
        return false;
    }

private:
    QWidget *fenster_;
    std::function<void()> tun_;
};

} // namespace

void nachdemerstenbild(QWidget &fenster, std::function<void()> tun)
{
    new Bildwaechter(fenster, std::move(tun));
}
