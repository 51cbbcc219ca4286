// The symbol room's part of the main window's tables, registered by name: its
// steps in the making of the window (shell/fenster/raum.h), and its registry
// slot.
#include "shell/fenster/raum.h"

#include <QMainWindow>
#include <QTimer>

#include "kernel/speicher/meldewege.h"
#include "shell/fenster/raumfenster.h"
#include "shell/symbole/katalogablage.h"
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

// The registry's placement slot: the panel's insertion-point buttons.
class Platzierungsseite : public Symbolplatzierung
{
public:
    int einfuegepunkt() override { return ::einfuegepunkt(); }
};

Platzierungsseite platzierungsseite;

const Raumschritt raumschritte[] = {
    {Raumphase::anlegen, 530, &symbolkataloganlegen},
    {Raumphase::anmelden, 370, &katalogzeitgeberstarten},
    {Raumphase::anmelden, 375, [] { meldewege().symbolplatzierung = &platzierungsseite; }},
    {Raumphase::abmelden, 530, &katalogzeitgeberanhalten},
    // The catalogue is shown when it was shown at the last exit.
    {Raumphase::initialisierung, 100, &symbolkatalogwiederherstellen},
};

} // namespace
