// The drawing area as a user first sees a plan: the stored ground plan opened
// through the window, fitted to its sheet in the layout view, with rulers and
// grid switched on. The whole area (rulers, surface, scroll bars) is compared
// with a reference picture.
#include <gtest/gtest.h>

#include <QApplication>
#include <QImage>
#include <QPixmap>

#include "gemeinsam/grundriss.h"
#include "gemeinsam/vergleichsbild.h"
#include "kernel/speicher/global.h"
#include "kernel/speicher/objektspeicher.h"
#include "shell/fenster/fenster.h"
#include "shell/startumgebung.h"
#include "shell/ansicht/zeichenflaeche.h"

namespace zeichenbereich_test {

class Zeichenbereich : public Gemeinsamesfenster
{
};

TEST_F(Zeichenbereich, GrundrissImBlattMitLinealenUndRaster)
{
    fenster->resize(860, 640);
    fenster->show();
    QApplication::processEvents();
    ASSERT_TRUE(fenster->dienste.zeichnungladen);
    ASSERT_TRUE(fenster->dienste.zeichnungladen(grundrissdatei()));
    ASSERT_GT(speicher.objektanzahl, 30);

    global.layoutansicht = 1;
    global.rastersichtbar = 1;
    global.linealsichtbar = 1;
    fenster->ansicht().zeichenflaechezeigen();
    fenster->ansicht().blatteinpassen();
    QApplication::processEvents();
    ASSERT_TRUE(fenster->ansicht().linealobenpanel->isVisible());

    const QImage bild = fenster->ansicht().Zeichenbereich->grab().toImage();
    vergleichsbildpruefen(bild, QStringLiteral("zeichenbereich_grundriss.png"));
}

} // namespace zeichenbereich_test
