// What the layers below the shell reach through the registry of notification
// interfaces, driven on the real main window: each call here goes through a
// slot the window fills at start-up, so a slot left at its do-nothing
// default shows as a failure.
#include <QLabel>
#include <QRectF>
#include <gtest/gtest.h>

#include "kernel/konstruktion/abrunden.h"
#include "kernel/speicher/global.h"
#include "kernel/speicher/meldewege.h"
#include "kernel/speicher/objektspeicher.h"
#include "platform/steuerelemente/fspinedit.h"
#include "shell/startumgebung.h"
#include "shell/zeichenflaeche.h"

namespace fensterdienste_test {

class Fensterdienste : public Fensterumgebung
{
protected:
    void SetUp() override
    {
        Fensterumgebung::SetUp();
        leerezeichnungzeigen();
    }
};

// The drawing options' OK shows the whole sheet: the sheet fits the surface.
TEST_F(Fensterdienste, VollbildPasstDasBlattEin)
{
    global.zoomfaktor = 0.05; // far in, the sheet mostly outside
    speicher.ursprungx = speicher.ursprungy = 0.0;
    meldewege().zeichnung->vollbild();
    const auto pixel = [](double x, double y) {
        return QPointF((x - speicher.ursprungx) / global.zoomfaktor, (y - speicher.ursprungy) / global.zoomfaktor);
    };
    const QRectF blatt(pixel(global.blattx, global.blatty),
                       pixel(double(global.blattx) + global.blattbreite, double(global.blatty) + global.blatthoehe));
    const QRectF flaeche(fenster->Zeichenflaeche->rect());
    EXPECT_TRUE(flaeche.contains(blatt));
    EXPECT_GT(std::max(blatt.width() / flaeche.width(), blatt.height() / flaeche.height()), 0.5);
}

// A new unit reaches the length fields of the tool panels: the fillet
// radius shows in centimetres with the unit's name beside it.
TEST_F(Fensterdienste, WerkzeugpanelsZeigenDieNeueEinheit)
{
    global.massstab = 1.0;
    global.planteilmassstab[global.aktiverplanteil] = 0.0;
    global.einheitenname = QStringLiteral("cm");
    global.einheitenfaktor = 0.1;
    abrunden.abrundungsradius = 50.0;
    meldewege().listen->werkzeugpanelsauffrischen();
    for (const char *name : {"Label26", "Label28", "Label36", "Label38"}) {
        auto *einheit = fenster->findChild<QLabel *>(QString::fromLatin1(name));
        ASSERT_NE(einheit, nullptr) << name;
        EXPECT_EQ(einheit->text(), QStringLiteral("cm")) << name;
    }
    auto *radius = fenster->findChild<TFSpinEdit *>(QStringLiteral("FSpinEdit9"));
    ASSERT_NE(radius, nullptr);
    EXPECT_NEAR(radius->Value(), 5.0, 1e-6);
}

} // namespace fensterdienste_test
