// The drawing grid: which pixels turn black at two zoom factors, for a
// turned grid and at the density limit; bad views paint nothing and never
// hang; the grid goes into the back buffer with double buffering.
#include <QImage>
#include <set>

#include "files/zeichenhilfeneinstellungen.h"
#include "gemeinsam/zustandstest.h"
#include "kernel/speicher/global.h"
#include "kernel/speicher/objektspeicher.h"
#include "platform/leinwandaufzeichnung.h"
#include "shell/startumgebung.h"
#include "shell/ansicht/raster.h"
#include "shell/fenster/shellzustand.h"
#include "shell/ansicht/zeichenflaeche.h"
#include "shell/ansicht/flaechenzustand.h"

namespace raster_test {

using Punkte = std::set<std::pair<int, int>>;

Punkte gitter(std::initializer_list<int> xs, std::initializer_list<int> ys)
{
    Punkte p;
    for (int y : ys)
        for (int x : xs)
            p.insert({x, y});
    return p;
}

class Raster : public Zustandstest
{
protected:
    void SetUp() override
    {
        Zustandstest::SetUp();
        global.zoomfaktor = 1.0;
        zeichenhilfeneinstellungen.rasterabstandx = 10.0;
        zeichenhilfeneinstellungen.rasterabstandy = 10.0;
    }

    // The black pixels inside a surface of breite x hoehe.
    static Punkte malen(int breite, int hoehe)
    {
        Leinwandaufzeichnung leinwand(QSize(breite, hoehe));
        rasterpunktezeichnen(leinwand, breite, hoehe);
        Punkte p;
        for (const Leinwandaufruf *a : leinwand.alle(Aufrufart::pixelsetzen)) {
            EXPECT_EQ(a->farbe, 0u);
            const QPoint q = a->punkte[0];
            if (q.x() >= 0 && q.y() >= 0 && q.x() < breite && q.y() < hoehe)
                p.insert({q.x(), q.y()});
        }
        return p;
    }
};

TEST_F(Raster, GeradesRasterBeiZweiZoomstufen)
{
    const struct
    {
        const char *name;
        double zoom, abstandx, abstandy, ursprungx, ursprungy;
        int32_t scrollx, scrolly;
        Punkte erwartet;
    } faelle[] = {
        // Points on the left and top edge (x = 0, y = 0) are left out.
        {"Zoom 1", 1.0, 10.0, 10.0, 0.0, 0.0, 0, 0, gitter({10, 20, 30, 40}, {10, 20})},
        {"Zoom 0,5", 0.5, 10.0, 10.0, 0.0, 0.0, 0, 0, gitter({20, 40}, {20})},
        {"versetzter Ursprung", 1.0, 10.0, 10.0, 5.0, 5.0, 0, 0, gitter({5, 15, 25, 35, 45}, {5, 15, 25})},
        {"ungleiche Abstaende", 1.0, 20.0, 6.0, 0.0, 0.0, 0, 0, gitter({20, 40}, {6, 12, 18, 24})},
        // Scrolling by whole spacings keeps the pixels; by less shifts them.
        {"gerollt um drei Abstaende", 1.0, 10.0, 10.0, 0.0, 0.0, 30, -20, gitter({10, 20, 30, 40}, {10, 20})},
        {"gerollt um 3", 1.0, 10.0, 10.0, 0.0, 0.0, 3, 0, gitter({7, 17, 27, 37, 47}, {10, 20})},
        // A grid origin far outside costs no walk.
        {"ferner Ursprung", 1.0, 10.0, 10.0, 1.0e12, -1.0e12, 0, 0, gitter({10, 20, 30, 40}, {10, 20})},
    };
    for (const auto &f : faelle) {
        SCOPED_TRACE(f.name);
        global.zoomfaktor = f.zoom;
        zeichenhilfeneinstellungen.rasterabstandx = f.abstandx;
        zeichenhilfeneinstellungen.rasterabstandy = f.abstandy;
        global.rasterursprungx = f.ursprungx;
        global.rasterursprungy = f.ursprungy;
        speicher.ursprungx = f.scrollx;
        speicher.ursprungy = f.scrolly;
        EXPECT_EQ(malen(50, 30), f.erwartet);
    }
}

TEST_F(Raster, DichtegrenzeFuenfPixel)
{
    global.zoomfaktor = 2.0;
    const struct
    {
        double abstandx, abstandy;
        bool gemalt;
    } faelle[] = {
        {10.0, 10.0, false}, // exactly 5 pixels
        {10.02, 10.02, true},
        {40.0, 10.0, false}, // one direction is enough
        {10.0, 40.0, false},
        {-20.0, 20.0, false},
    };
    for (const auto &f : faelle) {
        zeichenhilfeneinstellungen.rasterabstandx = f.abstandx;
        zeichenhilfeneinstellungen.rasterabstandy = f.abstandy;
        EXPECT_EQ(!malen(100, 100).empty(), f.gemalt) << f.abstandx << " " << f.abstandy;
    }
}

TEST_F(Raster, WinkelWerdenAufPlusMinusNeunzigGebracht)
{
    const auto mitwinkel = [](float winkel) {
        global.rasterwinkel = winkel;
        const Punkte p = malen(60, 40);
        EXPECT_EQ(global.rasterwinkel, winkel); // the stored angle keeps its value
        return p;
    };
    global.rasterursprungx = 20.0;
    global.rasterursprungy = 20.0;
    const Punkte gerade = mitwinkel(0.0f);
    const Punkte neunzig = mitwinkel(90.0f);
    // 90 is drawn turned: the lattice is the same, but the turned walk also
    // sets the points on the left and top edge.
    EXPECT_NE(neunzig, gerade);
    EXPECT_TRUE(neunzig.count({0, 10}) && neunzig.count({10, 0}));
    for (const auto &p : gerade)
        EXPECT_TRUE(neunzig.count(p)) << p.first << "," << p.second;
    EXPECT_EQ(mitwinkel(180.0f), neunzig);
    EXPECT_EQ(mitwinkel(-135.0f), mitwinkel(-45.0f));
    EXPECT_EQ(mitwinkel(135.0f), mitwinkel(45.0f));
    EXPECT_NE(mitwinkel(45.0f), gerade);
}

TEST_F(Raster, GedrehtesRasterDrehtUmDenUrsprung)
{
    // 45 degrees, counter-clockwise on the screen: the grid point one spacing
    // right of the origin goes up and right.
    zeichenhilfeneinstellungen.rasterabstandx = 20.0;
    zeichenhilfeneinstellungen.rasterabstandy = 20.0;
    global.rasterursprungx = 50.0;
    global.rasterursprungy = 50.0;
    global.rasterwinkel = 45.0f;
    const Punkte p = malen(100, 100);
    EXPECT_TRUE(p.count({50, 50}));
    EXPECT_TRUE(p.count({64, 36})); // (50 + 20 cos 45, 50 - 20 sin 45)
    EXPECT_TRUE(p.count({64, 64})); // one spacing down: (50 + 20 sin 45, 50 + 20 cos 45)
    EXPECT_FALSE(p.count({70, 50}));
}

TEST_F(Raster, UngueltigeAnsichtMaltNichts)
{
    for (double zoom : {0.0, -1.0, std::nan("")}) {
        global.zoomfaktor = zoom;
        EXPECT_TRUE(malen(50, 50).empty()) << zoom;
    }
    global.zoomfaktor = 1.0;
    global.rasterwinkel = std::nanf("");
    EXPECT_TRUE(malen(50, 50).empty());
}

using Rasterfenster = Gemeinsamesfenster;

TEST_F(Rasterfenster, MaltInDenRueckpufferOderAufDieFlaeche)
{
    // Only the call below draws the grid, and nothing else lies at (10, 10).
    ohnezeichenhilfen();
    fenster->ansicht().Zeichenflaeche->resize(200, 100);
    global.zoomfaktor = 1.0;
    speicher.ursprungx = 0;
    speicher.ursprungy = 0;
    zeichenhilfeneinstellungen.rasterabstandx = 10.0;
    zeichenhilfeneinstellungen.rasterabstandy = 10.0;
    global.rasterursprungx = 0.0;
    global.rasterursprungy = 0.0;
    global.rasterwinkel = 0.0f;
    fenster->ansicht().Figurzeichnen();
    const auto schwarz = [](const QImage &bild) { return (bild.pixel(10, 10) & 0xFFFFFF) == 0; };

    flaeche.schnellerrefresh = 1;
    fenster->ansicht().rasterzeichnen();
    EXPECT_TRUE(schwarz(fenster->ansicht().hintergrundbild));
    EXPECT_FALSE(schwarz(fenster->ansicht().Zeichenflaeche->bildschirmbild));

    fenster->ansicht().Figurzeichnen();
    flaeche.schnellerrefresh = 0;
    fenster->ansicht().rasterzeichnen();
    EXPECT_FALSE(schwarz(fenster->ansicht().hintergrundbild));
    EXPECT_TRUE(schwarz(fenster->ansicht().Zeichenflaeche->bildschirmbild));
}

} // namespace raster_test
