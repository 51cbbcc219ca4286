// The tool protocol every family shares, driven through the tool-family
// table with a small three-step family of its own: the step flags, the band
// of the current step erased exactly once on the finish and on the clear,
// and nothing of a band left on the screen image afterwards.
#include <QImage>
#include <QTest>

#include "input/gummiband.h"
#include "input/werkzeugablauf.h"
#include "input/werkzeugfamilien.h"
#include "input/werkzeugtabelle.h"
#include "kernel/speicher/global.h"
#include "platform/mauszeiger.h"
#include "shell/fenster/fenster.h"
#include "werkzeugfenster.h"

namespace werkzeugablauf_test {

using F = Werkzeugfamilie;

// Step 1 shows the crosshair, step 2 a line from P1 to the pointer, step 3 a
// circle about P1 through the pointer; the third click makes the figure.
class Testfamilie : public Werkzeugablauf
{
public:
    Testfamilie() : Werkzeugablauf(3) {}
    int radiert[4] = {}; // bands drawn once more to erase them, by step
    int abschluesse = 0;
    int figuren = 0;

    void punktsetzen(int schritt, int32_t, int32_t) override
    {
        switch (schritt) {
        case 1:
            if (klickgueltig({punkt1()}))
                ersterklick(punkt1(), false);
            break;
        case 2:
            if (klickrahmen(2, punkt2()))
                naechsterschritt(3);
            break;
        case 3:
            if (klickrahmen(3, drittpunkt()))
                ++figuren;
            break;
        default: break;
        }
    }
    void schrittbewegen(int schritt, int32_t x, int32_t y) override
    {
        switch (schritt) {
        case 1: fadenkreuzverfolgen(x, y); break;
        case 2:
            global.punkt2x = x, global.punkt2y = y;
            bandverfolgen(2, punkt2());
            break;
        case 3:
            global.fangpunktx = x, global.fangpunkty = y;
            bandverfolgen(3, drittpunkt());
            break;
        default: break;
        }
    }

protected:
    void bandfigur(int schritt, Band &band, Punkt p, bool neu) override
    {
        if (!neu)
            ++radiert[schritt];
        if (schritt == 2)
            band.strecke(punkt1(), p);
        if (schritt == 3) {
            const double r = abstand(punkt1(), p);
            band.ellipse(punkt1(), r, r);
        }
    }
    void konstruktionabschliessen() override { ++abschluesse; }
};

class Werkzeugablauftest : public Werkzeugfenster
{
protected:
    Testfamilie familie;
    QImage leer;

    void SetUp() override
    {
        Werkzeugfenster::SetUp();
        // The family stands in the row of the walls, which have no unit yet.
        familieanmelden(F::wand, &familie);
        global.funktion = 700;
        Werkzeugablauf::ersterschritt();
        global.abbruchlaeuft = 0;
        global.tastaturpunkt = 0;
        global.tastatureingabe = 0;
        neuzeichnen();
        leer = fenster->ansicht().Zeichenflaeche->bildschirmbild.copy();
    }
    void TearDown() override
    {
        familieanmelden(F::wand, nullptr);
        Werkzeugfenster::TearDown();
    }
    void setzen(int schritt, QPoint p)
    {
        if (schritt == 1)
            global.punkt1x = p.x(), global.punkt1y = p.y();
        else if (schritt == 2)
            global.punkt2x = p.x(), global.punkt2y = p.y();
        else
            global.fangpunktx = p.x(), global.fangpunkty = p.y();
        ASSERT_TRUE(familienpunktsetzen(F::wand, schritt, p.x(), p.y()));
    }
    void ziehen(int schritt, QPoint p) { ASSERT_TRUE(familienschrittbewegen(F::wand, schritt, p.x(), p.y())); }
    // Up to step n with two moves of its band on the screen.
    void bisschritt(int n)
    {
        setzen(1, {200, 200});
        if (n == 3) {
            setzen(2, {260, 200});
            ASSERT_EQ(erwarteterschritt(), 3);
        }
        ziehen(n, {250, 150});
        ziehen(n, {270, 170});
        ASSERT_NE(fenster->ansicht().Zeichenflaeche->bildschirmbild, leer);
        ASSERT_TRUE(Werkzeugablauf::bandgezeigt());
    }
    bool ohneband() const { return fenster->ansicht().Zeichenflaeche->bildschirmbild == leer; }
};

TEST_F(Werkzeugablauftest, KlicksFuehrenDurchDieSchritteZurueckZuSchrittEins)
{
    setzen(1, {200, 200});
    EXPECT_EQ(erwarteterschritt(), 2);
    EXPECT_FALSE(Werkzeugablauf::bandgezeigt());
    // A second point on the first is no click.
    setzen(2, {200, 200});
    EXPECT_EQ(erwarteterschritt(), 2);
    ziehen(2, {260, 200});
    setzen(2, {260, 200});
    EXPECT_EQ(erwarteterschritt(), 3);
    EXPECT_EQ(familie.radiert[2], 1);
    ziehen(3, {230, 160});
    setzen(3, {230, 160});
    EXPECT_TRUE(inschritt1());
    EXPECT_EQ(familie.figuren, 1);
    EXPECT_EQ(familie.radiert[3], 1);
    EXPECT_FALSE(Werkzeugablauf::bandgezeigt());
    EXPECT_TRUE(ohneband());
    // A step the family does not have reaches nothing.
    EXPECT_FALSE(familienpunktsetzen(F::wand, 4, 0, 0));
    EXPECT_FALSE(familienschrittbewegen(F::wand, 4, 0, 0));
}

TEST_F(Werkzeugablauftest, BeendenLoeschtDasBandGenauEinmal)
{
    for (const int abbruch : {0, 1}) {
        for (const int n : {2, 3}) {
            SCOPED_TRACE(testing::Message() << "Schritt " << n << " Abbruch " << abbruch);
            Testfamilie frisch;
            familieanmelden(F::wand, &frisch);
            Werkzeugablauf::ersterschritt();
            global.gummibandx = global.gummibandy = -1.0;
            setzen(1, {200, 200});
            if (n == 3)
                setzen(2, {260, 200});
            ziehen(n, {250, 150});
            ziehen(n, {270, 170});
            ASSERT_NE(fenster->ansicht().Zeichenflaeche->bildschirmbild, leer);
            const int vorher = frisch.radiert[n];
            global.abbruchlaeuft = uint8_t(abbruch);
            ASSERT_TRUE(familienwerkzeugbeenden(F::wand));
            global.abbruchlaeuft = 0;
            EXPECT_EQ(frisch.radiert[n] - vorher, 1);
            EXPECT_EQ(frisch.abschluesse, abbruch ? 0 : 1);
            EXPECT_TRUE(inschritt1());
            EXPECT_FALSE(Werkzeugablauf::bandgezeigt());
            EXPECT_TRUE(ohneband());
            ohnerest();
        }
    }
}

TEST_F(Werkzeugablauftest, LoeschenNimmtDasBandUndLaesstDenSchritt)
{
    bisschritt(3);
    const int vorher = familie.radiert[3];
    ASSERT_TRUE(familienvorschauloeschen(F::wand));
    EXPECT_EQ(familie.radiert[3] - vorher, 1);
    EXPECT_EQ(erwarteterschritt(), 3);
    EXPECT_FALSE(Werkzeugablauf::bandgezeigt());
    EXPECT_TRUE(ohneband());
    // A second clear draws nothing more.
    ASSERT_TRUE(familienvorschauloeschen(F::wand));
    EXPECT_EQ(familie.radiert[3] - vorher, 1);
    EXPECT_TRUE(ohneband());
    ohnerest();
}

TEST_F(Werkzeugablauftest, NurDasBandDesErwartetenSchrittsWirdGeloeschtMitMauszeiger)
{
    // Esc sets step 1 and may leave the flag of step 2 standing; the band on
    // the screen is the crosshair of step 1 and only it may be drawn again.
    const QPoint im(300, 300);
    mauszeigersetzen(fenster->ansicht().Zeichenflaeche->mapToGlobal(im));
    if (mauszeigerposition() != fenster->ansicht().Zeichenflaeche->mapToGlobal(im))
        GTEST_SKIP() << "Die Plattform setzt den Mauszeiger nicht.";
    global.punkt1x = 200, global.punkt1y = 200;
    global.zweiterpunkt = 1;
    ziehen(1, im);
    ASSERT_TRUE(Werkzeugablauf::bandgezeigt());
    ASSERT_NE(fenster->ansicht().Zeichenflaeche->bildschirmbild, leer);
    ASSERT_TRUE(familienvorschauloeschen(F::wand));
    EXPECT_EQ(familie.radiert[1], 1);
    EXPECT_EQ(familie.radiert[2], 0);
    EXPECT_TRUE(ohneband());
}

TEST_F(Werkzeugablauftest, PunktAusserhalbDesSpeichersVerwirftDieEingabe)
{
    bisschritt(2);
    // A second point a world away: the band goes, step 1 and the arrow tool.
    setzen(2, {2000000000, 0});
    EXPECT_TRUE(inschritt1());
    EXPECT_EQ(familie.figuren, 0);
    EXPECT_FALSE(Werkzeugablauf::bandgezeigt());
    EXPECT_NE(global.funktion, 700);
    EXPECT_TRUE(ohneband());
}

} // namespace werkzeugablauf_test
