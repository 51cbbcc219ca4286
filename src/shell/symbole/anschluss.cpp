// The symbol room's part of the main window's tables, registered by name: its
// steps in the making of the window (shell/fenster/raum.h).
#include "shell/fenster/raum.h"

#include <QMainWindow>
#include <QTimer>

#include "shell/fenster/raumfenster.h"
#include "shell/symbole/symbolkatalog.h"

namespace {

// Timer3 (made with the catalogue panel) runs as at the window's start, or
// stands while the window lets go of the program.
QTimer *katalogzeitgeber()
{
    QMainWindow *fenster = raumfenster().hauptfenster();
    return fenster ? fenster->findChild<QTimer *>(QStringLiteral("Timer3"), Qt::FindDirectChildrenOnly) : nullptr;
}

void katalogzeitgeberstarten()
{
    if (QTimer *t = katalogzeitgeber())
        t->start();
}

void katalogzeitgeberanhalten()
{
    if (QTimer *t = katalogzeitgeber())
        t->stop();
}

const Raumschritt raumschritte[] = {
    {Raumphase::anlegen, 530, &symbolkataloganlegen},
    {Raumphase::anmelden, 370, &katalogzeitgeberstarten},
    {Raumphase::abmelden, 530, &katalogzeitgeberanhalten},
    // The catalogue is shown when it was shown at the last exit.
    {Raumphase::initialisierung, 100, &symbolkatalogwiederherstellen},
};

} // namespace
