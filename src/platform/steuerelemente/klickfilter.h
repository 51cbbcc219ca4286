// A left click on a control that has no click signal of its own (a label)
// runs a handler: installed as the control's event filter.
#pragma once

#include <QEvent>
#include <QMouseEvent>
#include <QObject>
#include <functional>

class Klickfilter : public QObject
{
public:
    Klickfilter(QObject *eltern, std::function<void()> klick) : QObject(eltern), klick_(std::move(klick)) {}

protected:
    bool eventFilter(QObject *ziel, QEvent *ereignis) override
    {
        if (ereignis->type() == QEvent::MouseButtonPress &&
            static_cast<QMouseEvent *>(ereignis)->button() == Qt::LeftButton) {
            klick_();
            return true;
        }
        return QObject::eventFilter(ziel, ereignis);
    }

private:
    std::function<void()> klick_;
};
