/*
 * Turns a shared counter's crossings of zero into Qt override cursors; position calls pass to
 * QCursor.
 */
#include "platform/mauszeiger.h"

#include <QCursor>
#include <QGuiApplication>

namespace {
int zaehler = 0;
}

int mauszeigeranzeigen(bool zeigen)
{
    const bool vorhersichtbar = zaehler >= 0;
    zaehler += zeigen ? 1 : -1;
    const bool sichtbar = zaehler >= 0;
    // Qt stacks override cursors, so only a crossing acts: 0 to -1 pushes one, -1 to -2 nothing.
    if (vorhersichtbar && !sichtbar)
        QGuiApplication::setOverrideCursor(Qt::BlankCursor);
    else if (!vorhersichtbar && sichtbar)
        QGuiApplication::restoreOverrideCursor();
    return zaehler;
}

int mauszeigerzaehler()
{
    return zaehler;
}

QPoint mauszeigerposition()
{
    return QCursor::pos();
}

void mauszeigersetzen(const QPoint &bildschirmpunkt)
{
    QCursor::setPos(bildschirmpunkt);
}
