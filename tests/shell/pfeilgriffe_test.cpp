// The edit grips on the real main window: a right click on an object shows
// its grips through the window's notification, the marks stand on the
// surface as a full redraw paints them, a grip drag leaves no XOR trace, and
// the dragged grip ends up in the stored object.
#include <QImage>
#include <QMenu>
#include <QPoint>
#include <QTest>
#include <functional>
#include <vector>

#include "gemeinsam/punkt.h"
#include "input/eingabezustand.h"
#include "gemeinsam/zeichnungsbau.h"
#include "kernel/auswahl/auswahl.h"
#include "kernel/speicher/attributzugriff.h"
#include "kernel/speicher/global.h"
#include "kernel/speicher/meldewege.h"
#include "kernel/speicher/objektdaten.h"
#include "kernel/speicher/objektspeicher.h"
#include "kernel/speicher/undo.h"
#include "platform/mauszeiger.h"
#include "shell/fenster/fenster.h"
#include "shell/fenster/shellzustand.h"
#include "shell/werkzeugfenster.h"
#include "shell/ansicht/zeichenflaeche.h"
#include "shell/ansicht/flaechenzustand.h"
#include "tools/pfeilgriffe.h"
#include "gemeinsam/warten.h"
#include "input/gummiband.h"
#include "shell/werkzeuge/flaecheneingabe.h"

namespace pfeilgriffe_fenster_test {

class Griffefenster : public Werkzeugfenster
{
protected:
    void SetUp() override
    {
        Werkzeugfenster::SetUp();
        systemkerninitialisieren();
        speicher.undoschritt = 1;
        werkzeug(100);
    }
    void TearDown() override
    {
        if (auto *menue = fenster->findChild<QMenu *>(QStringLiteral("Kontextmenu")))
            menue->hide();
        Werkzeugfenster::TearDown();
    }
    QImage bildschirm() const { return fenster->ansicht().Zeichenflaeche->bildschirmbild.copy(); }
    // Pixels that differ between two pictures of the surface.
    static int unterschiede(const QImage &a, const QImage &b)
    {
        int n = 0;
        for (int y = 0; y < a.height(); ++y)
            for (int x = 0; x < a.width(); ++x)
                n += a.pixel(x, y) != b.pixel(x, y);
        return n;
    }
    // The drawing point under window pixel (x, y) at zoom 1.
    static Punkt zeichnung(double x, double y) { return {x + speicher.ursprungx, y + speicher.ursprungy}; }
    // The stored points relative to the window's origin.
    static std::vector<double> imfenster(int32_t e)
    {
        std::vector<double> k = Zeichnungsbau::koordinaten(e);
        k.pop_back(); // the hatch angle
        for (size_t i = 0; i < k.size(); ++i)
            k[i] -= i % 2 == 0 ? speicher.ursprungx : speicher.ursprungy;
        return k;
    }
    // A triangle whose record repeats its first point, corners at the
    // window pixels (100, 100), (300, 100), (200, 260).
    int32_t dreieck()
    {
        Tpolygondaten &p = Zeichnungsbau::eintrag<Tpolygondaten>(3);
        const std::vector<Punkt> punkte{zeichnung(100, 100), zeichnung(300, 100), zeichnung(200, 260),
                                        zeichnung(100, 100)};
        polygonpunktfelderanlegen(p, 4);
        for (size_t i = 0; i < punkte.size(); ++i) {
            p.xwerte[i] = punkte[i].x;
            p.ywerte[i] = punkte[i].y;
        }
        p.linienstil = 1;
        return Zeichnungsbau::letztes();
    }
};

TEST_F(Griffefenster, RechtsklickZeigtDieGriffeMitIhrenMarken)
{
    const int32_t e = dreieck();
    neuzeichnen();
    const QImage ohnemarken = bildschirm();

    flaecheneingabe().ZeichenflaecheMouseDown(Qt::RightButton, {{}, Qt::RightButton}, 200, 100);
    flaecheneingabe().ZeichenflaecheMouseUp(Qt::RightButton, {{}, {}}, 200, 100);
    ASSERT_EQ(global.gewaehltesobjekt, e);
    EXPECT_EQ(global.griffpunktanzahl, 4);
    EXPECT_EQ(global.rahmensichtbar, 1);
    EXPECT_EQ(global.markensichtbar, 1);
    // Three inverted 7 x 7 outlines of 24 pixels, the repeated point marked once.
    const QImage mitmarken = bildschirm();
    EXPECT_EQ(unterschiede(ohnemarken, mitmarken), 3 * 24);
    for (const QPoint p : {QPoint(100, 100), QPoint(300, 100), QPoint(200, 260)})
        EXPECT_NE(ohnemarken.pixel(p.x() - 3, p.y() - 3), mitmarken.pixel(p.x() - 3, p.y() - 3));
    // A full redraw paints the same marks again.
    ohnerest();
    // Shown again on a surface without double buffering: no second set.
    flaeche.schnellerrefresh = 0;
    global.gewaehltesobjekt = e;
    meldewege().zeichnung->griffpunktezeigen();
    EXPECT_EQ(bildschirm(), mitmarken);
}

TEST_F(Griffefenster, GriffZiehenHinterlaesstKeineSpurUndLandetImObjekt)
{
    struct Fall
    {
        const char *name;
        int32_t griff;
        std::vector<double> danach;
    };
    const std::vector<Fall> faelle{
        {"Ecke der Mitte", 3, {100, 100, 300, 100, 250, 300, 100, 100}},
        {"letzter, wiederholter Punkt", 4, {100, 100, 300, 100, 200, 260, 250, 300}},
    };
    for (const Fall &f : faelle) {
        SCOPED_TRACE(f.name);
        speicher.undoschritt = 1;
        systemkerninitialisieren();
        speicher.undoschritt = 1;
        const int32_t e = dreieck();
        global.rahmensichtbar = 0;
        global.markensichtbar = 0;
        neuzeichnen();
        global.gewaehltesobjekt = e;
        meldewege().zeichnung->griffpunktezeigen();
        const QImage vorher = bildschirm();

        global.griffnummer = f.griff;
        Band band;
        Punkt alt{-1, -1};
        // As the move draws it: crosshair and figure, erased at the old
        // point before the grip follows the pointer.
        for (const Punkt p : {Punkt{230.4, 280.6}, Punkt{240, 290}, Punkt{250, 300}}) {
            if (alt.x >= 0) {
                band.fadenkreuz(alt);
                griffvorschaufigur(band, alt);
            }
            griffpunktbewegen(p);
            band.fadenkreuz(p);
            griffvorschaufigur(band, p);
            alt = p;
        }
        EXPECT_NE(bildschirm(), vorher);
        band.fadenkreuz(alt);
        griffvorschaufigur(band, alt);
        EXPECT_EQ(bildschirm(), vorher);

        griffezurueckschreiben();
        EXPECT_EQ(imfenster(e), f.danach);
    }
}

// The whole drag through mouse events: the picked object's grip pressed,
// dragged and released lands exactly in the object in one undo step, the
// screen then shows what a redraw paints, and undo brings the object back.
class Griffziehen : public Griffefenster
{
protected:
    void SetUp() override
    {
        Griffefenster::SetUp();
        speicher.ursprungx = speicher.ursprungy = 0; // drawing units = window pixels
        global.linienstil = 1;
        undoschrittanlegen();
    }
    void bewegen(QPoint p) override
    {
        mauszeigersetzen(fenster->ansicht().Zeichenflaeche->mapToGlobal(p));
        QTest::mouseMove(fenster->ansicht().Zeichenflaeche, p);
    }
    // The arrow tool holds a press back until it is sure no double click follows.
    void druecken(QPoint p)
    {
        bewegen(p);
        QTest::mousePress(fenster->ansicht().Zeichenflaeche, Qt::LeftButton, {}, p);
        WARTE_GLEICH(int(eingabe.doppelklickphase), 0, 2000);
    }
    void loslassen(QPoint p) { QTest::mouseRelease(fenster->ansicht().Zeichenflaeche, Qt::LeftButton, {}, p); }
};

std::vector<double> punkte(int32_t e)
{
    if (speicher.objekttyp[e] == 7) {
        const tmessdaten &m = *recordlesen<tmessdaten>(e);
        return {m.x1, m.y1, m.x2, m.y2, m.x3, m.y3, m.x4, m.y4};
    }
    std::vector<double> k = Zeichnungsbau::koordinaten(e);
    if (speicher.objekttyp[e] == 1)
        return {k[0], k[1], k[3], k[4]};
    k.resize(8); // a Bézier curve's four points, without its hatch angle
    return k;
}

TEST_F(Griffziehen, GriffMitDerMausGezogen)
{
    struct Fall
    {
        const char *name;
        std::function<int32_t()> bauen;
        bool anklicken; // picked by a click on it, else shown directly
        QPoint griff, ziel;
        std::vector<double> danach;
    };
    const std::vector<Fall> faelle{
        {"Linienende", [] { return Zeichnungsbau::linie({100, 100}, {300, 200}); }, true, {300, 200}, {350, 250},
         {100, 100, 350, 250}},
        // The measured point (400, 300) pulled down to (400, 400): the
        // dimension line stays 50 pixels off the slanted segment.
        {"Messpunkt eines Abstandsmaßes",
         [] {
             tmessdaten &m = Zeichnungsbau::eintrag<tmessdaten>(7);
             m.masstyp = 2;
             m.x1 = 200, m.y1 = 250, m.x2 = 400, m.y2 = 250;
             m.x3 = 200, m.y3 = 300, m.x4 = 400, m.y4 = 300;
             m.texthoehe = 3;
             return Zeichnungsbau::letztes();
         },
         false, {400, 300}, {400, 400}, {222, 255, 422, 355, 200, 300, 400, 400}},
        {"Stützpunkt einer Bézierkurve",
         [] { return Zeichnungsbau::bezier({100, 100}, {150, 20}, {250, 20}, {300, 100}); }, false, {150, 20},
         {160, 60}, {100, 100, 160, 60, 250, 20, 300, 100}},
    };
    for (const Fall &f : faelle) {
        SCOPED_TRACE(f.name);
        speicher = TObjektspeicher{};
        undozuruecksetzen();
        undoschrittanlegen();
        global.rahmensichtbar = 0;
        global.markensichtbar = 0;
        werkzeug(100);
        const int32_t e = f.bauen();
        const std::vector<double> vorher = punkte(e);
        neuzeichnen();
        if (f.anklicken) {
            druecken(QPoint(200, 150));
            loslassen(QPoint(200, 150));
        } else {
            global.gewaehltesobjekt = e;
            auswahlsetzen(e, 1);
            meldewege().zeichnung->griffpunktezeigen();
        }
        ASSERT_EQ(global.gewaehltesobjekt, e);
        ASSERT_EQ(global.rahmensichtbar, 1);
        const int8_t schritt = speicher.undoschritt;

        druecken(f.griff);
        EXPECT_EQ(global.funktion, 606);
        bewegen((f.griff + f.ziel) / 2 + QPoint(7, -5));
        bewegen(f.ziel);
        loslassen(f.ziel);
        EXPECT_EQ(global.funktion, 100);
        EXPECT_EQ(speicher.undoschritt, schritt + 1);
        EXPECT_EQ(punkte(e), f.danach);
        ohnerest();
        undoausfuehren();
        int32_t lebend = 0;
        for (const int32_t p : lebende())
            if (speicher.objekttyp[p] == speicher.objekttyp[e])
                lebend = p;
        ASSERT_NE(lebend, 0);
        EXPECT_EQ(punkte(lebend), vorher);
    }
}

} // namespace pfeilgriffe_fenster_test
