// The drawing overview: zoom and area of the five choices and the window
// taking the area's proportions, the main view's frame and the sheets, the
// zoom put back when a repaint fails, single objects painted into it, the
// drags that move or zoom the main view, its rulers and its menu item.
#include <QAction>
#include <QCheckBox>
#include <QRadioButton>
#include <QTest>
#include <stdexcept>

#include "gemeinsam/zeichnungsbau.h"
#include "kernel/speicher/global.h"
#include "kernel/speicher/objektspeicher.h"
#include "render/bildaufbau.h"
#include "shell/ansicht/bildflaeche.h"
#include "shell/startumgebung.h"
#include "shell/ansicht/flaechendienste.h"
#include "shell/ansicht/flaechenzustand.h"
#include "shell/ansicht/uebersicht.h"
#include "shell/ansicht/zeichenflaeche.h"

namespace uebersicht_test {

constexpr QRgb weiss = 0xFFFFFF, schwarz = 0x000000, rot = 0xFF0000, blau = 0x0000FF, gruen = 0x008000;

// An overview whose rendering can be watched or made to fail.
class Pruefuebersicht : public TUebersicht
{
public:
    using TUebersicht::TUebersicht;
    int renderungen = 0;
    double zoomimrendern = 0.0;
    bool scheitern = false;

protected:
    void zeichnungrendern(Leinwand &leinwand, int32_t erster, int32_t letzter) override
    {
        ++renderungen;
        zoomimrendern = global.zoomfaktor;
        if (scheitern)
            throw std::runtime_error("Rendern gescheitert");
        TUebersicht::zeichnungrendern(leinwand, erster, letzter);
    }
};

class Uebersicht : public Gemeinsamesfenster
{
protected:
    Pruefuebersicht *uebersicht = nullptr;

    void SetUp() override
    {
        Gemeinsamesfenster::SetUp();
        fenster->ansicht().Zeichenflaeche->resize(200, 100);
        // A drawing of mm at 1:100 with a landscape A3 sheet in the middle of
        // the working area and a second sheet near its corner.
        speicher.undoschritt = 1;
        global.aktiverplanteil = 1;
        global.aktivefolie = 1;
        for (int p = 1; p <= planteilmaximum; ++p)
            global.planteilfolie[p] = 1;
        global.liniensichtbar = 1;
        global.stift = 1;
        global.stiftbreiten[1] = 0.25;
        global.farbe = 0;
        global.massstab = 100.0;
        global.einheit = 1;
        global.einheitenfaktor = 1.0;
        global.blattx = 4790;
        global.blatty = 4852;
        global.blattbreite = 420;
        global.blatthoehe = 297;
        global.blatttabelle[1] = {4790, 4852, 420, 297};
        global.blatttabelle[2] = {1000, 1000, 420, 297};
        global.blattanzahl = 2;
        global.aktuellesblatt = 1;
        global.nullpunktx = 0.0;
        global.nullpunkty = 0.0;
        // The main view: 1 unit per pixel at (4000, 4000).
        global.zoomfaktor = 1.0;
        speicher.ursprungx = 4000;
        speicher.ursprungy = 4000;
        uebersicht = new Pruefuebersicht(fenster.get());
        groessesetzen(500, 500);
    }
    // The form's size for a picture of breite x hoehe.
    void groessesetzen(int breite, int hoehe) { uebersicht->resize(breite + 23, hoehe + 53); }
    void gesamtwaehlen() { uebersicht->RadioButton2->setChecked(true); }
    QRgb pixel(int x, int y) const { return uebersicht->PaintBox1->bild.pixel(x, y) & 0xFFFFFF; }
    static void linie(Punkt a, Punkt b) { Zeichnungsbau::linie(a, b); }
};

TEST_F(Uebersicht, BereichsauswahlBestimmtZoomUrsprungUndFensterform)
{
    const struct
    {
        const char *name;
        QRadioButton *TUebersicht::*knopf;
        int breite, hoehe; // picture size before
        double zoom, x, y;
        QSize form;        // the form's size afterwards
    } faelle[] = {
        // Landscape A3 in a square picture: the width decides, the height shrinks.
        {"Aktuelles Blatt", &TUebersicht::RadioButton1, 500, 500, 0.84, 4790, 4852, QSize(523, 354 + 53)},
        {"Gesamte Zeichenfläche", &TUebersicht::RadioButton2, 500, 500, 20.0, 0, 0, QSize(523, 553)},
        {"5x5 m hochkant", &TUebersicht::RadioButton3, 400, 600, 12.5, 2500, 2500, QSize(423, 453)},
        {"2x2 m quer", &TUebersicht::RadioButton4, 800, 400, 5.0, 4000, 4000, QSize(423, 453)},
        {"1x1 m", &TUebersicht::RadioButton5, 500, 500, 2.0, 4500, 4500, QSize(523, 553)},
    };
    for (const auto &f : faelle) {
        SCOPED_TRACE(f.name);
        groessesetzen(f.breite, f.hoehe);
        (uebersicht->*f.knopf)->setChecked(true);
        uebersicht->PaintBox1Paint();
        EXPECT_DOUBLE_EQ(uebersicht->zoom, f.zoom);
        EXPECT_EQ(uebersicht->ursprungx, f.x);
        EXPECT_EQ(uebersicht->ursprungy, f.y);
        EXPECT_EQ(uebersicht->size(), f.form);
        EXPECT_EQ(uebersicht->PaintBox1->size(), f.form - QSize(23, 53));
        EXPECT_DOUBLE_EQ(global.zoomfaktor, 1.0); // the main zoom is back
    }
}

TEST_F(Uebersicht, ZoomKommtZurueckWennDasNeuzeichnenScheitert)
{
    linie({5000, 5000}, {5400, 5000});
    gesamtwaehlen();
    uebersicht->scheitern = true;
    uebersicht->PaintBox1Paint();
    EXPECT_EQ(uebersicht->renderungen, 1);
    EXPECT_DOUBLE_EQ(uebersicht->zoomimrendern, 20.0); // the renderer worked at the overview's zoom
    EXPECT_DOUBLE_EQ(global.zoomfaktor, 1.0);

    EXPECT_THROW(uebersicht->objektzeichnen(1), std::runtime_error);
    EXPECT_DOUBLE_EQ(global.zoomfaktor, 1.0);

    // The next repaint works as ever.
    uebersicht->scheitern = false;
    uebersicht->PaintBox1Paint();
    EXPECT_EQ(pixel(260, 250), schwarz);
}

TEST_F(Uebersicht, RahmenDerHauptansichtUndBlaetter)
{
    gesamtwaehlen();
    uebersicht->PaintBox1Paint();
    // The main view (200 x 100 pixels at zoom 1 from (4000, 4000)) at zoom 20.
    EXPECT_EQ(pixel(200, 202), rot);
    EXPECT_EQ(pixel(209, 200), rot);
    EXPECT_EQ(pixel(205, 202), weiss);
    // The current sheet in blue, the other in green.
    EXPECT_EQ(pixel(240, 250), blau);
    EXPECT_EQ(pixel(50, 55), gruen);

    uebersicht->CheckBox1->setChecked(false);
    uebersicht->CheckBox1Click();
    EXPECT_EQ(pixel(240, 250), weiss);
    EXPECT_EQ(pixel(50, 55), weiss);
    EXPECT_EQ(pixel(200, 202), rot);
}

TEST_F(Uebersicht, EinzelobjekteErscheinenImGezeigtenFenster)
{
    linie({5000, 5000}, {5400, 5000});
    gesamtwaehlen();
    uebersicht->show();
    EXPECT_EQ(flaeche.uebersichtoffen, 1);
    EXPECT_EQ(pixel(260, 250), schwarz);

    const int32_t neu = Zeichnungsbau::linie({5000, 5200}, {5400, 5200});
    EXPECT_EQ(pixel(260, 260), weiss);
    uebersichtobjektzeichnen(neu);
    EXPECT_EQ(pixel(260, 260), schwarz);
    EXPECT_DOUBLE_EQ(global.zoomfaktor, 1.0);
    EXPECT_EQ(global.gummibandx, -1.0);

    // In the blink's off phase the object is painted white.
    bildaufbau.blinkphase = 1;
    uebersichtobjektzeichnen(neu);
    EXPECT_EQ(pixel(260, 260), weiss);
    bildaufbau.blinkphase = 0;

    // Closed, the overview receives nothing.
    uebersicht->close();
    EXPECT_EQ(flaeche.uebersichtoffen, 0);
    uebersichtobjektzeichnen(neu);
    EXPECT_EQ(pixel(260, 260), weiss);
}

TEST_F(Uebersicht, RechtsZiehenVerschiebtDieHauptansicht)
{
    gesamtwaehlen();
    uebersicht->show();
    // Grab the frame (200, 200)-(210, 205) and drop it 10 pixels right and down.
    QTest::mousePress(uebersicht->PaintBox1, Qt::RightButton, {}, QPoint(205, 202));
    QTest::mouseMove(uebersicht->PaintBox1, QPoint(215, 212));
    QTest::mouseRelease(uebersicht->PaintBox1, Qt::RightButton, {}, QPoint(215, 212));
    EXPECT_EQ(speicher.ursprungx, 4200);
    EXPECT_EQ(speicher.ursprungy, 4200);
    // The overview was rendered anew: the frame is at its new place.
    EXPECT_EQ(pixel(210, 212), rot);

    // Grabbed and let go without a move: the view stays.
    QTest::mousePress(uebersicht->PaintBox1, Qt::RightButton, {}, QPoint(215, 212));
    QTest::mouseRelease(uebersicht->PaintBox1, Qt::RightButton, {}, QPoint(215, 212));
    EXPECT_EQ(speicher.ursprungx, 4200);
    EXPECT_EQ(speicher.ursprungy, 4200);
}

TEST_F(Uebersicht, ZiehenZoomtDieHauptansicht)
{
    linie({5000, 5000}, {5400, 5000});
    gesamtwaehlen();
    uebersicht->show();
    std::vector<std::vector<double>> eingepasst;
    uebersicht->ausschnitteinpassen = [&eingepasst](double x1, double y1, double x2, double y2) {
        eingepasst.push_back({x1, y1, x2, y2});
    };
    const struct
    {
        const char *name;
        Qt::MouseButton knopf;
        Qt::KeyboardModifiers tasten;
        QPoint von, bis;
        std::vector<std::vector<double>> erwartet;
        int renderungen; // repaints of the overview afterwards
    } faelle[] = {
        {"links", Qt::LeftButton, {}, {100, 100}, {150, 120}, {{2000, 2000, 3000, 2400}}, 1},
        {"links zu kurz", Qt::LeftButton, {}, {100, 100}, {150, 101}, {}, 0},
        {"rechts ausserhalb des Rahmens", Qt::RightButton, {}, {100, 100}, {120, 150}, {{2000, 2000, 2400, 3000}}, 1},
        {"rechts mit Umschalt im Rahmen", Qt::RightButton, Qt::ShiftModifier, {205, 202}, {225, 222},
         {{4100, 4040, 4500, 4440}}, 1},
    };
    for (const auto &f : faelle) {
        SCOPED_TRACE(f.name);
        eingepasst.clear();
        uebersicht->renderungen = 0;
        speicher.ursprungx = 4000;
        speicher.ursprungy = 4000;
        QTest::mousePress(uebersicht->PaintBox1, f.knopf, f.tasten, f.von);
        QTest::mouseMove(uebersicht->PaintBox1, f.bis);
        QTest::mouseRelease(uebersicht->PaintBox1, f.knopf, f.tasten, f.bis);
        EXPECT_EQ(eingepasst, f.erwartet);
        EXPECT_EQ(uebersicht->renderungen, f.renderungen);
        EXPECT_EQ(speicher.ursprungx, 4000); // a zoom rectangle never moves the view itself
    }
}

TEST_F(Uebersicht, LinealeZaehlenVomNullpunkt)
{
    gesamtwaehlen();
    const auto schwarzbei = [](const TBildflaeche *lineal, int x, int y) {
        return (lineal->bild.pixel(x, y) & 0xFFFFFF) == 0;
    };
    // Zoom 20 at 1:100: small ticks every 5, medium every 25 pixels, from the
    // drawing's zero at x = 23 on the top ruler and y = 0 on the left one.
    uebersicht->PaintBox1Paint();
    const TBildflaeche *oben = uebersicht->linealoben;
    const TBildflaeche *links = uebersicht->lineallinks;
    ASSERT_EQ(oben->height(), 23);
    ASSERT_EQ(links->width(), 23);
    EXPECT_TRUE(schwarzbei(oben, 48, 17));  // medium
    EXPECT_TRUE(schwarzbei(oben, 28, 21));  // small
    EXPECT_FALSE(schwarzbei(oben, 28, 17));
    EXPECT_FALSE(schwarzbei(oben, 50, 17));
    EXPECT_TRUE(schwarzbei(oben, 300, 22)); // the black edge line
    EXPECT_TRUE(schwarzbei(links, 17, 25));
    EXPECT_FALSE(schwarzbei(links, 17, 30));

    // A user origin 200 units right and down moves the ticks by 10 pixels.
    global.nullpunktx = 200.0;
    global.nullpunkty = 200.0;
    uebersicht->PaintBox1Paint();
    EXPECT_TRUE(schwarzbei(oben, 58, 17));
    EXPECT_FALSE(schwarzbei(oben, 48, 17));
    EXPECT_TRUE(schwarzbei(links, 17, 35));
    EXPECT_FALSE(schwarzbei(links, 17, 25));
}

TEST_F(Uebersicht, MenuepunktZeigtUndSchliesstDieUebersicht)
{
    delete uebersicht; // the menu makes its own
    uebersicht = nullptr;
    QAction *eintrag = fenster->befehl(QStringLiteral("GesamterPlan1"));
    ASSERT_NE(eintrag, nullptr);
    EXPECT_EQ(eintrag->text(), QStringLiteral("&Zeichnungsübersicht..."));
    EXPECT_EQ(eintrag->shortcut(), QKeySequence(Qt::Key_F11));

    eintrag->trigger();
    auto *form = fenster->findChild<TUebersicht *>();
    ASSERT_NE(form, nullptr);
    EXPECT_TRUE(form->isVisible());
    EXPECT_TRUE(eintrag->isChecked());
    EXPECT_EQ(flaeche.uebersichtoffen, 1);
    EXPECT_TRUE(form->windowFlags() & Qt::WindowStaysOnTopHint);

    global.mausstopp = 0;
    eintrag->trigger();
    EXPECT_FALSE(form->isVisible());
    EXPECT_FALSE(eintrag->isChecked());
    EXPECT_EQ(flaeche.uebersichtoffen, 0);
    EXPECT_EQ(global.mausstopp, 1);

    // Shown again, the same form comes back.
    eintrag->trigger();
    EXPECT_EQ(fenster->findChild<TUebersicht *>(), form);
    EXPECT_TRUE(form->isVisible());
}

} // namespace uebersicht_test
