// The cursor mode of the drawing surface: while the tools draw their own
// cursor over it, the surface's screen rectangle is kept for their pointer
// test and, with the crosshair option, the system pointer is hidden. Also
// the point marker of the rubber bands.
#include <QGuiApplication>
#include <QScreen>

#include "files/zeichenhilfeneinstellungen.h"
#include "kernel/speicher/global.h"
#include "platform/leinwand.h"
#include "platform/mauszeiger.h"
#include "platform/runden.h"
#include "shell/ansicht/flaechenzustand.h"
#include "shell/ansicht/zeichenflaeche.h"
#include "shell/ansicht/zeichnungsansicht.h"

namespace {

Pixelrechteck ganzerbildschirm()
{
    const QScreen *bildschirm = QGuiApplication::primaryScreen();
    const QSize groesse = bildschirm ? bildschirm->geometry().size() : QSize();
    return {0, 0, groesse.width(), groesse.height()};
}

// The pointer is hidden in cursor mode only with the crosshair option, and
// never for the pick tools (colour, property, origin).
bool zeigerverbergen()
{
    return zeichenhilfeneinstellungen.fadenkreuzanzeigen == 1 && (global.funktion < 130 || global.funktion > 132);
}

} // namespace

void TZeichnungsansicht::cursorclip(bool an)
{
    if (an && flaeche.cursormodus == 0) {
        const QPoint ursprung = Zeichenflaeche->mapToGlobal(QPoint(0, 0));
        flaeche.cursorbereich = {ursprung.x(), ursprung.y(), ursprung.x() + Zeichenflaeche->width(),
                                 ursprung.y() + Zeichenflaeche->height()};
        flaeche.cursormodus = 1;
        if (zeigerverbergen())
            while (mauszeigeranzeigen(false) >= 0) {
            }
    } else if (!an && flaeche.cursormodus == 1) {
        flaeche.cursorbereich = ganzerbildschirm();
        flaeche.cursormodus = 0;
        if (zeigerverbergen())
            while (mauszeigeranzeigen(true) < 0) {
            }
    }
    // While typed values are awaited the pointer's position never ends the mode.
    if (global.tastatureingabe == 1)
        flaeche.cursorbereich = ganzerbildschirm();
}

void TZeichnungsansicht::marker(double x, double y)
{
    const auto px = static_cast<int32_t>(runden(x / global.zoomfaktor));
    const auto py = static_cast<int32_t>(runden(y / global.zoomfaktor));
    Leinwand &leinwand = Zeichenflaeche->leinwand();
    // Two arms that share no pixel, so that the XOR mark is whole and a
    // second call erases it.
    leinwand.bewegezu(px - 5, py - 5);
    leinwand.liniezu(px + 6, py + 6);
    leinwand.bewegezu(px + 6, py - 5);
    leinwand.liniezu(px - 5, py + 6);
    Zeichenflaeche->anzeigen(QRect(px - 5, py - 5, 12, 12));
}
