// The application's message hook and its activate and deactivate hooks, in
// place of the platform's OnMessage, OnActivate and OnDeactivate: an event
// filter on the application sees every event first. It also keeps the state
// of the Esc and Ctrl keys, which long operations ask for while they run; a
// pressed Esc is forgotten when another window takes the input, since its
// release may go to a window that is gone.
// A wheel turn reaches the hook once, before the widget under the pointer,
// however far the application passes it on to the parent widgets.
#pragma once

#include <QObject>
#include <QPoint>
#include <QPointer>
#include <functional>

class QWheelEvent;

class Anwendungsfilter : public QObject
{
public:
    explicit Anwendungsfilter(QObject *eltern = nullptr);
    ~Anwendungsfilter() override;

    // Turns a wheel event into the program's own handling; true: consumed.
    // Called once per turn of the wheel (its first delivery).
    std::function<bool(QWheelEvent &)> rad;
    // The application became active / inactive.
    std::function<void()> aktiviert;
    std::function<void()> deaktiviert;

    bool escgedrueckt() const { return esc_; }
    // A pressed Esc has been answered: it asks no more until it is pressed again.
    void escvergessen() { esc_ = false; }
    bool strggedrueckt() const { return strg_; }

protected:
    bool eventFilter(QObject *ziel, QEvent *ereignis) override;

private:
    bool radweitergereicht(QObject *ziel, const QWheelEvent &rad) const;

    // The wheel event seen last and its receiver: a copy of it that goes to
    // an ancestor of that receiver is the same turn passed on.
    QPointer<QObject> radziel_;
    quint64 radzeit_ = 0;
    QPoint raddelta_;
    QPointF radposition_;
    bool esc_ = false;
    bool strg_ = false;
};
