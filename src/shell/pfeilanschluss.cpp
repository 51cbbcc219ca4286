// The main window's services for the arrow tool: the zooms, the tool start,
// the back buffer with its overlays, the colour swatches and the property
// transfer button.
#include <QToolButton>
#include <QWidget>

#include "files/werkzeugeinstellungen.h"
#include "kernel/speicher/global.h"
#include "platform/mauszeiger.h"
#include "shell/fenster.h"
#include "shell/flaecheneingabe.h"
#include "shell/shellzustand.h"
#include "shell/werkzeugknoepfe.h"
#include "shell/zeichenflaeche.h"
#include "tools/pfeilfunktionen.h"

void pfeildiensteanschliessen(TFenster &fenster)
{
    TFenster *f = &fenster;
    TPfeildienste &d = pfeildienste;
    d.mauspunktzoomen = [f](int32_t x, int32_t y, double faktor, bool hinein) {
        // The zoom keeps the drawing point under the pointer: the pointer
        // goes to the press first.
        mauszeigersetzen(f->Zeichenflaeche->mapToGlobal(QPoint(x, y)));
        if (hinein)
            f->mauspunktvergroessern(faktor);
        else
            f->mauspunktverkleinern(faktor);
    };
    d.ausschnitteinpassen = [f](double x1, double y1, double x2, double y2) { f->ausschnitteinpassen(x1, y1, x2, y2); };
    d.flaechengroesse = [f](int32_t &breite, int32_t &hoehe) {
        breite = f->Zeichenflaeche->width();
        hoehe = f->Zeichenflaeche->height();
    };
    d.startparameter = [f] { f->startparameter(); };
    d.rueckpufferzeigen = [f] {
        if (shell.schnellerrefresh == 1)
            f->rueckpufferzeigen();
    };
    d.blattfest = [] { return werkzeugeinstellungen.blattfix == 1; };
    d.farbfelderzeigen = [f] {
        for (const char *name : {"Primaerfarbe", "Sekundaerfarbe"})
            if (auto *w = f->findChild<QWidget *>(QString::fromLatin1(name)))
                w->update();
    };
    d.pipettezeigen = [f](bool voll) {
        if (auto *k = f->findChild<QToolButton *>(QStringLiteral("SpeedButton45"))) {
            k->setIcon(werkzeugbild(voll ? "p6,20,14,12 r13,4,7,9 l9,17,12,14 d10,16" : "p6,20,14,12 r13,4,7,9 l9,17,12,14"));
            k->setProperty("pipettevoll", voll);
        }
    };
    d.zoomknopfloesen = [f] {
        if (auto *k = f->findChild<QToolButton *>(QStringLiteral("ToolButton7")))
            k->setChecked(false);
    };
}
