/*
 * Carries out the zoom and refresh commands as thin handlers over the drawing view, which does the
 * fitting, stepping and redrawing itself. The two refresh handlers also switch a shared flag in
 * flaeche and recolour the corner panel. The overview command keeps a menu item and a tool button
 * in step with whether the form is shown.
 */
#include "shell/anzeige/zoombefehle.h"

#include <QColor>
#include <QPalette>
#include <QWidget>

#include "shell/ansicht/flaechenzustand.h"
#include "shell/ansicht/uebersicht.h"
#include "shell/ansicht/zeichnungsansicht.h"
#include "shell/fenster/raumfenster.h"

namespace {

// The corner panel between the scroll bars shows the refresh mode (it exists
// once the window has its scroll panels).
void eckpanelfaerben(const QColor &farbe)
{
    auto *eck = raumfenster().komponente<QWidget>(QStringLiteral("Eckpanel"));
    if (!eck)
        return;
    // A plain QWidget fills its background from the palette only with this set; without it the
    // colour would not show.
    eck->setAutoFillBackground(true);
    QPalette farben = eck->palette();
    farben.setColor(QPalette::Window, farbe);
    eck->setPalette(farben);
}

} // namespace

void GesamtesBlatt1Click()
{
    raumfenster().ansicht().blatteinpassen();
}

void Vergrern1Click()
{
    raumfenster().ansicht().ansichtvergroessern();
}

void Verkleinern1Click()
{
    raumfenster().ansicht().ansichtverkleinern();
}

void AllesZeigen1Click()
{
    raumfenster().ansicht().alleszeigen(true);
}

void Alleszeigen2Click()
{
    raumfenster().ansicht().alleszeigen(false);
}

void SchnellerRefresh1Click()
{
    // The flag changes before the redraw, so this redraw already finds the new mode.
    flaeche.schnellerrefresh = 1;
    raumfenster().ansicht().Figurzeichnen();
    eckpanelfaerben(raumfenster().hauptfenster()->palette().color(QPalette::Button));
}

void LangsamerRefresh1Click()
{
    flaeche.schnellerrefresh = 0;
    raumfenster().ansicht().Figurzeichnen();
    eckpanelfaerben(QColor(0, 0, 255));
}

void Bildneuaufbauen1Click()
{
    raumfenster().ansicht().Figurzeichnen();
}

void GesamterPlan1Click()
{
    Raumfenster &f = raumfenster();
    TUebersicht *uebersicht = uebersichtsuchen();
    if (uebersicht && uebersicht->isVisible()) {
        uebersicht->close();
        f.komponentemarkieren(QStringLiteral("GesamterPlan1"), false);
        f.komponentemarkieren(QStringLiteral("ToolButton143"), false);
        return;
    }
    if (!f.formbereitstellen(QStringLiteral("uebersicht")))
        return;
    // Searched again, because the form may have been made just now, after the first search found
    // nothing.
    uebersicht = uebersichtsuchen();
    if (!uebersicht)
        return;
    uebersicht->show();
    f.komponentemarkieren(QStringLiteral("GesamterPlan1"), true);
    f.komponentemarkieren(QStringLiteral("ToolButton143"), true);
}
