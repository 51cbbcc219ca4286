#include "shell/anzeige/zoombefehle.h"

#include <QColor>
#include <QPalette>
#include <QWidget>

#include "shell/fenster/fenster.h"
#include "shell/ansicht/flaechenzustand.h"

namespace {

// The corner panel between the scroll bars shows the refresh mode (it exists
// once the window has its scroll panels).
void eckpanelfaerben(TFenster &fenster, const QColor &farbe)
{
    auto *eck = fenster.komponente<QWidget>(QStringLiteral("Eckpanel"));
    if (!eck)
        return;
    eck->setAutoFillBackground(true);
    QPalette farben = eck->palette();
    farben.setColor(QPalette::Window, farbe);
    eck->setPalette(farben);
}

} // namespace

void GesamtesBlatt1Click(TFenster &fenster)
{
    fenster.ansicht().blatteinpassen();
}

void Vergrern1Click(TFenster &fenster)
{
    fenster.ansicht().ansichtvergroessern();
}

void Verkleinern1Click(TFenster &fenster)
{
    fenster.ansicht().ansichtverkleinern();
}

void AllesZeigen1Click(TFenster &fenster)
{
    fenster.ansicht().alleszeigen(true);
}

void Alleszeigen2Click(TFenster &fenster)
{
    fenster.ansicht().alleszeigen(false);
}

void SchnellerRefresh1Click(TFenster &fenster)
{
    flaeche.schnellerrefresh = 1;
    fenster.ansicht().Figurzeichnen();
    eckpanelfaerben(fenster, fenster.palette().color(QPalette::Button));
}

void LangsamerRefresh1Click(TFenster &fenster)
{
    flaeche.schnellerrefresh = 0;
    fenster.ansicht().Figurzeichnen();
    eckpanelfaerben(fenster, QColor(0, 0, 255));
}

void Bildneuaufbauen1Click(TFenster &fenster)
{
    fenster.ansicht().Figurzeichnen();
}
