// The full redraw of the drawing surface: the drawing is rendered into the
// back buffer and copied to the surface in one step.
#include <QScreen>
#include <QGuiApplication>
#include <algorithm>

#include "files/einstellungsdatei.h"
#include "kernel/speicher/global.h"
#include "kernel/speicher/objektspeicher.h"
#include "platform/leinwandbild.h"
#include "render/bildaufbau.h"
#include "shell/fenster.h"
#include "shell/zeichenflaeche.h"

void TFenster::Figurzeichnen()
{
    const int breite = Zeichenflaeche->width();
    const int hoehe = Zeichenflaeche->height();
    if (hintergrundbild.width() < breite || hintergrundbild.height() < hoehe) {
        hintergrundbild = QImage(std::max(breite, hintergrundbild.width()),
                                 std::max(hoehe, hintergrundbild.height()), QImage::Format_RGB32);
        hintergrundbild.fill(Qt::white);
    }
    Leinwandbild puffer(&hintergrundbild);
    puffer.stiftfarbesetzen(0x000000);
    puffer.pinselfarbesetzen(0xFFFFFF);
    puffer.pinselstilsetzen(Pinselstil::voll);
    puffer.stiftmodussetzen(Stiftmodus::kopieren);
    puffer.stiftbreitesetzen(1);
    puffer.rechteck(0, 0, breite, hoehe);
    if (speicher.objektanzahl > 0 && global.zoomfaktor > 0.0)
        bildaufbauen(puffer, Zeichenziel::rueckpuffer, 0, speicher.objektanzahl, speicher.ursprungx,
                     speicher.ursprungy, breite, hoehe, 0, 0, breite, hoehe, global.zoomfaktor, global.massstab);
    Zeichenflaeche->pufferkopieren(hintergrundbild, QRect(0, 0, breite, hoehe));
    // The start-up has reached the first full redraw: the settings may be
    // saved at exit. A restored configuration cleared this and restarts.
    einstellungsdatei.einstellungenbereit = 1;
}
