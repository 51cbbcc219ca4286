// The symbol room's part of the main window's tables, registered by name: its
// steps in the making of the window (shell/fenster/raum.h).
#include "shell/fenster/raum.h"

#include <QTimer>

#include "shell/fenster/fenster.h"
#include "shell/symbole/symbolkatalog.h"

namespace {

// Timer3 (made with the catalogue panel) runs as at the window's start, or
// stands while the window lets go of the program.
QTimer *katalogzeitgeber(TFenster &fenster)
{
    return fenster.findChild<QTimer *>(QStringLiteral("Timer3"), Qt::FindDirectChildrenOnly);
}

void katalogzeitgeberstarten(TFenster &fenster)
{
    if (QTimer *t = katalogzeitgeber(fenster))
        t->start();
}

void katalogzeitgeberanhalten(TFenster &fenster)
{
    if (QTimer *t = katalogzeitgeber(fenster))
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
