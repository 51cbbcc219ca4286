/*
 * Watches the application's events to keep the state of Esc and Ctrl, to offer wheel turns to the
 * rad hook and to report changes of the application state. Events go on to their receivers unless
 * the hook consumes a wheel turn. The last turn offered and its receiver are remembered, so that
 * copies handed up to parent widgets skip the hook.
 */
#include "platform/anwendungsfilter.h"

#include <QApplication>
#include <QKeyEvent>
#include <QWheelEvent>
#include <QWidget>

Anwendungsfilter::Anwendungsfilter(QObject *eltern) : QObject(eltern)
{
    if (QCoreApplication *anwendung = QCoreApplication::instance())
        anwendung->installEventFilter(this);
}

Anwendungsfilter::~Anwendungsfilter()
{
    if (QCoreApplication *anwendung = QCoreApplication::instance())
        anwendung->removeEventFilter(this);
}

// The caller must have made sure that ziel is a widget, since its cast is unchecked. If the
// earlier receiver has been destroyed, the QPointer is null and the event counts as a new turn.
bool Anwendungsfilter::radweitergereicht(QObject *ziel, const QWheelEvent &rad) const
{
    const auto *vorher = qobject_cast<QWidget *>(radziel_.data());
    const auto *widget = static_cast<QWidget *>(ziel);
    return vorher && widget != vorher && widget->isAncestorOf(vorher) && rad.timestamp() == radzeit_ &&
           rad.angleDelta() == raddelta_ && rad.globalPosition() == radposition_;
}

bool Anwendungsfilter::eventFilter(QObject *ziel, QEvent *ereignis)
{
    switch (ereignis->type()) {
    case QEvent::KeyPress:
    case QEvent::KeyRelease: {
        // Every widget forwards a key to its parent, so only the first
        // delivery counts; auto-repeat keeps the key down.
        const auto *taste = static_cast<QKeyEvent *>(ereignis);
        const bool unten = ereignis->type() == QEvent::KeyPress;
        if (taste->key() == Qt::Key_Escape)
            esc_ = unten;
        else if (taste->key() == Qt::Key_Control)
            strg_ = unten;
        break;
    }
    case QEvent::WindowActivate:
    case QEvent::WindowDeactivate:
        esc_ = false;
        break;
    case QEvent::Wheel: {
        auto &radereignis = *static_cast<QWheelEvent *>(ereignis);
        if (!ziel->isWidgetType() || radweitergereicht(ziel, radereignis))
            break;
        // Stays at the first receiver while the turn climbs, so a grandparent is recognised as
        // well as a parent.
        radziel_ = ziel;
        radzeit_ = radereignis.timestamp();
        raddelta_ = radereignis.angleDelta();
        radposition_ = radereignis.globalPosition();
        if (rad && rad(radereignis))
            return true;
        break;
    }
    case QEvent::ApplicationStateChange: {
        const auto zustand = static_cast<QApplicationStateChangeEvent *>(ereignis)->applicationState();
        if (zustand == Qt::ApplicationActive) {
            if (aktiviert)
                aktiviert();
        } else if (deaktiviert) {
            // Reached for each state other than active, thus also for hidden or suspended.
            deaktiviert();
        }
        break;
    }
    default:
        break;
    }
    return QObject::eventFilter(ziel, ereignis);
}
