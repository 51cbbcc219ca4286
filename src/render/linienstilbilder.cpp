#include "render/linienstilbilder.h"

#include "kernel/auswahl/darstellbarkeit.h"
#include "kernel/speicher/global.h"
#include "platform/leinwandbild.h"
#include "render/bildaufbau.h"
#include "render/linienmaler.h"
#include "styles/linienstile.h"

QImage linienstilbildzeichnen(int16_t stil)
{
    QImage bild(linienbildbreite, linienbildhoehe, QImage::Format_RGB32);
    bild.fill(Qt::white);
    // The painter reads the zoom and the output scale; a picture has its own
    // and leaves the canvas's as they were.
    const double zoom = global.zoomfaktor;
    const double bildmassstab = bildaufbau.bildmassstab;
    const double ausgabemassstab = darstellbarkeit.ausgabemassstab;
    global.zoomfaktor = linienvorschauzoom;
    bildaufbau.bildmassstab = linienvorschauzoom;
    darstellbarkeit.ausgabemassstab = 0.0;
    {
        Leinwandbild leinwand(&bild);
        const double mitte = linienbildhoehe / 2;
        linieausgeben(leinwand, vorschaustiftbildmaler, 0.0, mitte, linienbildbreite, mitte, stil, 0);
    }
    global.zoomfaktor = zoom;
    bildaufbau.bildmassstab = bildmassstab;
    darstellbarkeit.ausgabemassstab = ausgabemassstab;
    return bild;
}
