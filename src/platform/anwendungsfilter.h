// The application's message hook and its activate and deactivate hooks, in
// place of the platform's OnMessage, OnActivate and OnDeactivate: an event
// filter on the application sees every event first. It also keeps the state
// of the Esc and Ctrl keys, which long operations ask for while they run.
#pragma once

#include <QObject>
#include <functional>

class QWheelEvent;

class Anwendungsfilter : public QObject
{
public:
    explicit Anwendungsfilter(QObject *eltern = nullptr);
    ~Anwendungsfilter() override;

    // Turns a wheel event into the program's own handling; true: consumed.
    std::function<bool(QWheelEvent &)> rad;
    // The application became active / inactive.
    std::function<void()> aktiviert;
    std::function<void()> deaktiviert;

    bool escgedrueckt() const { return esc_; }
    bool strggedrueckt() const { return strg_; }

protected:
    bool eventFilter(QObject *ziel, QEvent *ereignis) override;

private:
    bool esc_ = false;
    bool strg_ = false;
};
