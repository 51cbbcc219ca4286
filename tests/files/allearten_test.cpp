// The plan-file fixture that holds every kind of object, rendered whole into
// a picture and compared with a reference: every painter that a plan can
// reach draws its part, and a change in any of them shows.
#include <gtest/gtest.h>

#include <QImage>
#include <algorithm>
#include <cmath>

#include "files/planzeichnung.h"
#include "gemeinsam/vergleichsbild.h"
#include "kernel/auswahl/auswahlauswertung.h"
#include "kernel/speicher/global.h"
#include "kernel/speicher/objektspeicher.h"
#include "platform/leinwandbild.h"
#include "render/bildaufbau.h"

namespace allearten_test {

class AlleArten : public Planzeichnung
{
};

TEST_F(AlleArten, JedeArtDerPlandateiImGanzenBild)
{
    planzeichnung::allesanlegen();
    // Every kind on, every layer shown.
    global.allessichtbar = 1;
    for (uint8_t *schalter : {&global.bemassungensichtbar, &global.bitmapssichtbar, &global.flaechensichtbar,
                              &global.hilfsliniensichtbar, &global.liniensichtbar, &global.schraffurensichtbar,
                              &global.symbolesichtbar, &global.textesichtbar, &global.texturensichtbar,
                              &global.verlaeufesichtbar, &global.kommentaresichtbar})
        *schalter = 1;

    // The extent of the whole drawing, as "Alles zeigen" finds it.
    for (int32_t i = 1; i <= speicher.objektanzahl; ++i)
        if (eintraglebt(i)) {
            speicher.objektmarkiert[i] = 1;
            speicher.auswahlvorhanden = 1;
        }
    ASSERT_EQ(speicher.auswahlvorhanden, 1);
    markergrenzenermitteln();
    const double x1 = global.auswahlxmin, y1 = global.auswahlymin;
    const double x2 = global.auswahlxmax, y2 = global.auswahlymax;
    ASSERT_TRUE(std::isfinite(x1) && std::isfinite(x2) && x2 > x1 && y2 > y1);
    for (int32_t i = 1; i <= speicher.objektanzahl; ++i)
        speicher.objektmarkiert[i] = 0;
    speicher.auswahlvorhanden = 0;

    constexpr int breite = 800, hoehe = 600;
    const double zoom = std::max((x2 - x1) / (breite - 40), (y2 - y1) / (hoehe - 40));
    global.zoomfaktor = zoom;
    const auto ux = static_cast<int32_t>(std::floor(x1 - 20 * zoom));
    const auto uy = static_cast<int32_t>(std::floor(y1 - 20 * zoom));
    speicher.ursprungx = ux;
    speicher.ursprungy = uy;
    QImage bild(breite, hoehe, QImage::Format_RGB32);
    bild.fill(Qt::white);
    Leinwandbild leinwand(&bild);
    bildaufbauen(leinwand, Zeichenziel::bildpuffer, 1, speicher.objektanzahl, ux, uy, breite, hoehe, 0, 0, breite,
                 hoehe, zoom, global.massstab);
    vergleichsbildpruefen(bild, QStringLiteral("allearten_vorlage.png"));
}

} // namespace allearten_test
