// The drawing commands: what a macro puts into the store, in drawing units,
// at the unit, scale, origin and axis rotation in force, in one undo step.
#include <cmath>

#include "input/werkzeugoptionen.h"
#include "kernel/speicher/attributzugriff.h"
#include "kernel/speicher/geometriezugriff.h"
#include "kernel/speicher/undo.h"
#include "macro/makrotest.h"
#include "macro/makrozeichnung.h"

namespace zeichnen_test {

using Z = Zeichnungsbau;

class Zeichnen : public Makrotest
{
protected:
    void SetUp() override
    {
        Makrotest::SetUp();
        // Window pixels differ from drawing units, so a lost conversion shows.
        global.zoomfaktor = 0.5;
        speicher.ursprungx = -100;
        speicher.ursprungy = -200;
    }
    static std::vector<Punkt> polygonpunkte(int32_t position)
    {
        const Tpolygondaten &p = *recordansehen<Tpolygondaten>(position);
        std::vector<Punkt> punkte;
        for (size_t i = 0; i < p.punktzahl; ++i)
            punkte.push_back({p.xwerte[i], p.ywerte[i]});
        return punkte;
    }
    static void naheeq(Punkt a, Punkt b, const char *was)
    {
        EXPECT_NEAR(a.x, b.x, 1e-9) << was;
        EXPECT_NEAR(a.y, b.y, 1e-9) << was;
    }
};

TEST_F(Zeichnen, LinienInMillimeternUndImMassstab)
{
    lauf(QStringLiteral("10 20 MOVETO 30 20 LINETO"));
    ASSERT_EQ(lebende().size(), 1u);
    EXPECT_EQ(Z::strecke(1), (Strecke{{10, -20}, {30, -20}}));
    EXPECT_EQ(makrozeichnung.makropunktx, 30.0);
    EXPECT_EQ(makrozeichnung.makropunkty, -20.0);

    // Metres at 1:100: 5 m are 50 drawing units.
    global.einheitenfaktor = 0.001;
    global.planteilmassstab[1] = 100;
    lauf(QStringLiteral("0 0 MOVETO 5 0 RLINETO"));
    EXPECT_EQ(Z::strecke(2), (Strecke{{0, 0}, {50, 0}}));

    // A turned user system: an offset along x points up on the sheet.
    millimeter();
    global.planteilmassstab[1] = 0;
    global.achsenwinkel = 90;
    lauf(QStringLiteral("0 0 MOVETO 10 0 RLINETO"));
    const Strecke s = Z::strecke(3);
    EXPECT_NEAR(s.b.x, 0, 1e-9);
    EXPECT_NEAR(s.b.y, -10, 1e-9);
}

TEST_F(Zeichnen, EinLaufIstEinUndoschritt)
{
    const int8_t vorher = speicher.undoschritt;
    QString quelle = QStringLiteral("0 0 MOVETO ");
    for (int i = 1; i <= 100; ++i)
        quelle += QStringLiteral("%1 0 LINETO ").arg(i);
    lauf(quelle);
    EXPECT_EQ(speicher.undoschritt, vorher + 1);
    lauf(QStringLiteral("0 0 MOVETO 1 1 LINETO"));
    EXPECT_EQ(speicher.undoschritt, vorher + 2);
    EXPECT_EQ(lebende().size(), 101u);
    undoausfuehren();
    EXPECT_EQ(lebende().size(), 100u);
    undoausfuehren();
    EXPECT_TRUE(lebende().empty());
    // A run that draws nothing opens no step.
    lauf(QStringLiteral("1 2 ADD"));
    EXPECT_EQ(speicher.undoschritt, vorher);
}

TEST_F(Zeichnen, ClosepathZiehtZumPfadanfang)
{
    lauf(QStringLiteral("0 0 MOVETO 10 0 LINETO 10 10 LINETO CLOSEPATH"));
    ASSERT_EQ(lebende().size(), 3u);
    EXPECT_EQ(Z::strecke(3), (Strecke{{10, -10}, {0, 0}}));
    lauf(QStringLiteral("5 5 MOVETO 1 0 RMOVETO 0 -3 RLINETO CLOSEPATH"));
    EXPECT_EQ(Z::strecke(5), (Strecke{{6, -2}, {6, -5}}));
}

TEST_F(Zeichnen, BoxUndMarkerpunkte)
{
    lauf(QStringLiteral("0 0 MOVETO 10 5 BOX"));
    ASSERT_EQ(lebende().size(), 4u);
    EXPECT_EQ(Z::strecke(1), (Strecke{{0, 0}, {10, 0}}));
    EXPECT_EQ(Z::strecke(2), (Strecke{{10, 0}, {10, -5}}));
    EXPECT_EQ(Z::strecke(3), (Strecke{{10, -5}, {0, -5}}));
    EXPECT_EQ(Z::strecke(4), (Strecke{{0, -5}, {0, 0}}));
    EXPECT_EQ(makrozeichnung.makropunktx, 10.0);

    lauf(QStringLiteral("99 1 SETPOINT 3 4 POINT"));
    EXPECT_EQ(makrozeichnung.markertyp, 14);
    EXPECT_EQ(makrozeichnung.markergroesse, 1);
    const tliniendaten &m = *recordansehen<tliniendaten>(5);
    EXPECT_EQ(m.pfeilanfang, 24);
    EXPECT_EQ(m.pfeilende, 35);
    EXPECT_TRUE(markerpunktpruefen(5));
    lauf(QStringLiteral("a b SETPOINT"));
    EXPECT_EQ(texte().size(), 2);
    EXPECT_EQ(letztemeldung(), QStringLiteral("Ungültiger Parameter bei SETPOINT"));
}

TEST_F(Zeichnen, KreiseBoegenUndEllipsen)
{
    global.achsenwinkel = 30;
    lauf(QStringLiteral("1 2 MOVETO 5 CIRCLE -3 CIRCLE 4 2 ELLIPSE 0 0 10 0 90 ARC 0 0 10 0 90 ARCN"));
    ASSERT_EQ(lebende().size(), 5u);
    double mx, my, rx, ry;
    float a, e, d;
    bogenlesen(1, mx, my, rx, ry, a, e, d);
    naheeq({mx, my}, {makrozeichnung.makropunktx, makrozeichnung.makropunkty}, "Kreismitte");
    EXPECT_EQ(rx, 5.0);
    EXPECT_EQ(a, 0.0f);
    EXPECT_EQ(e, 360.0f);
    bogenlesen(2, mx, my, rx, ry, a, e, d);
    EXPECT_EQ(rx, 3.0); // a negative radius is stored as its magnitude
    bogenlesen(3, mx, my, rx, ry, a, e, d);
    EXPECT_EQ(rx, 4.0);
    EXPECT_EQ(ry, 2.0);
    EXPECT_FLOAT_EQ(d, 30.0f);
    bogenlesen(4, mx, my, rx, ry, a, e, d);
    EXPECT_FLOAT_EQ(a, 30.0f);
    EXPECT_FLOAT_EQ(e, 120.0f);
    bogenlesen(5, mx, my, rx, ry, a, e, d);
    EXPECT_FLOAT_EQ(a, 120.0f);
    EXPECT_FLOAT_EQ(e, 390.0f);
    // The current point stays with the circle and arc commands.
    bogenlesen(3, mx, my, rx, ry, a, e, d);
    naheeq({mx, my}, {makrozeichnung.makropunktx, makrozeichnung.makropunkty}, "Ellipsenmitte");
}

TEST_F(Zeichnen, SegmentUndRing)
{
    // A half circle from 0 to 180 degrees through the top: the polygon has
    // the points at 0, 1, ..., 180 degrees, the end once more and the start.
    lauf(QStringLiteral("10 0 MOVETO -10 0 0 10 FSECTION"));
    ASSERT_EQ(lebende().size(), 1u);
    EXPECT_EQ(recordansehen<Tpolygondaten>(1)->punktzahl, 183);
    EXPECT_EQ(makrozeichnung.makropunktx, -10.0);
    EXPECT_LT(linienstillesen(1), 0);

    lauf(QStringLiteral("0 0 MOVETO 5 0 RING"));
    const std::vector<Punkt> ring = polygonpunkte(2);
    ASSERT_EQ(ring.size(), 726u);
    naheeq(ring[0], {5, 0}, "innen");
    naheeq(ring[362], {5, 0}, "aussen"); // w = 0: the outer circle is the inner one

    // Three points on one vertical line give no circle and no figure.
    lauf(QStringLiteral("0 0 MOVETO 0 10 0 5 SECTION"));
    EXPECT_EQ(lebende().size(), 2u);
    EXPECT_EQ(makrozeichnung.makropunktx, 0.0);
    EXPECT_EQ(makrozeichnung.makropunkty, 0.0);
}

TEST_F(Zeichnen, PunktlistenLaufenVomStapeloberstenAn)
{
    lauf(QStringLiteral("0 0 10 0 10 10 3 AREA"));
    ASSERT_EQ(lebende().size(), 1u);
    const std::vector<Punkt> flaeche = polygonpunkte(1);
    ASSERT_EQ(flaeche.size(), 4u); // closed by the creator
    naheeq(flaeche[0], {10, -10}, "erster");
    naheeq(flaeche[2], {0, 0}, "dritter");
    naheeq(flaeche[3], {10, -10}, "schluss");

    lauf(QStringLiteral("0 0 MOVETO 10 0 0 10 2 RPOLYLINE"));
    const std::vector<Punkt> zug = polygonpunkte(2);
    ASSERT_EQ(zug.size(), 2u);
    naheeq(zug[0], {0, -10}, "erster");
    naheeq(zug[1], {10, -10}, "zweiter");
    EXPECT_EQ(makrozeichnung.makropunktx, 10.0);

    // A list shorter than its count creates nothing.
    lauf(QStringLiteral("1 2 3 AREA"));
    EXPECT_EQ(letztemeldung(), QStringLiteral("Zuwenig Parameter für AREA"));
    EXPECT_EQ(lebende().size(), 2u);
}

TEST_F(Zeichnen, ZaehlerJenseitsDesPunktpuffersSindFehler)
{
    for (const char *quelle : {"40000 AREA", "-1 POLYLINE", "32769 0 0 CHECKAREA", "40000 MEASURE", "-2 SPLINE"}) {
        lauf(QString::fromLatin1(quelle));
        EXPECT_TRUE(letztemeldung().startsWith(QStringLiteral("Ungültiger Parameter bei "))) << quelle;
    }
    EXPECT_TRUE(lebende().empty());
}

TEST_F(Zeichnen, GefuellteBoxen)
{
    makrozeichnung.makrorandfarbe = 0x123456;
    lauf(QStringLiteral("0 0 MOVETO 0 0 255 SETBORDERCOLOR 10 10 FBOX 2 2 RFBOX"));
    ASSERT_EQ(lebende().size(), 2u);
    // FBOX keeps the current point and gives the border colour 0; RFBOX
    // moves the point to its corner and keeps the border colour.
    EXPECT_EQ(zweitfarbelesen(1), 0u);
    EXPECT_EQ(zweitfarbelesen(2), 0xFF0000u);
    EXPECT_EQ(makrozeichnung.makropunktx, 2.0);
    EXPECT_EQ(makrozeichnung.makropunkty, -2.0);
    EXPECT_EQ(polygonpunkte(1).size(), 5u);
}

TEST_F(Zeichnen, PunktUndLinientests)
{
    const struct
    {
        const char *quelle;
        const char *ergebnis;
    } faelle[] = {
        {"0 0 10 0 10 10 0 10 4 5 0 CHECKAREA", "-1"},  // on an edge
        {"0 0 10 0 10 10 0 10 4 5 5 CHECKAREA", "-1"},  // inside
        {"0 0 10 0 10 10 0 10 4 15 5 CHECKAREA", "0"},  // outside
        {"0 0 10 10 5 5,4 CHECKLINE", "-1"},            // 0.4 / sqrt 2 beside the middle of a slanted line
        {"0 0 10 10 5 5,9 CHECKLINE", "0"},
        {"0 0 10 0 5 0,00001 CHECKLINE", "0"},          // beside an axis-parallel segment
        {"0 0 0 0 0,1 0 CHECKLINE 0 0 0 0 0,3 0 CHECKLINE", "-1|0"},
    };
    for (const auto &f : faelle)
        EXPECT_EQ(lauf(QString::fromLatin1(f.quelle)).join('|'), QString::fromLatin1(f.ergebnis)) << f.quelle;
    EXPECT_TRUE(lebende().empty());
}

TEST_F(Zeichnen, MessungUndBemassung)
{
    EXPECT_EQ(lauf(QStringLiteral("0 0 1 0 1 1 0 1 4 MEASURE")).join('|'), QStringLiteral("1"));
    lauf(QStringLiteral("0 0 10 0 5 5 MEASURELINE"));
    ASSERT_EQ(lebende().size(), 1u);
    EXPECT_EQ(speicher.objekttyp[1], 7);
    const tmessdaten &m = *recordansehen<tmessdaten>(1);
    EXPECT_NEAR(m.x1, 0, 1e-9);
    EXPECT_NEAR(m.y1, -5, 1e-9);
    EXPECT_NEAR(m.x2, 10, 1e-9);
    EXPECT_NEAR(m.x3, 0, 1e-9);
    EXPECT_NEAR(m.y3, 0, 1e-9);
    // A dimension of zero length is refused, and nothing is stamped.
    lauf(QStringLiteral("1 1 1 1 5 5 MEASURELINE"));
    EXPECT_EQ(lebende().size(), 1u);
}

TEST_F(Zeichnen, KurvenUndSplines)
{
    lauf(QStringLiteral("0 0 MOVETO 5 5 10 0 CURVETO 0 0 5 5 10 0 3 FSPLINE"));
    ASSERT_EQ(lebende().size(), 2u);
    EXPECT_EQ(speicher.objekttyp[1], 5);
    EXPECT_EQ(speicher.objekttyp[2], 5);
    EXPECT_EQ(makrozeichnung.makropunktx, 10.0);
    EXPECT_GT(linienstillesen(1), 0);
    EXPECT_LT(linienstillesen(2), 0);
}

TEST_F(Zeichnen, FlaechenattributeDesMakros)
{
    lauf(QStringLiteral("1 SETBORDER 40 SETTRANS (Beton) SETPATTERN 0 0 5 FCIRCLE"));
    ASSERT_EQ(lebende().size(), 1u);
    EXPECT_EQ(randlesen(1), 1);
    EXPECT_EQ(transparenzlesen(1), 153);
    QString name;
    schraffurnamelesen(1, name);
    EXPECT_TRUE(name.startsWith(QStringLiteral("Beton")));
    // Beyond 0..100 the percentage is held at the end, not wrapped through
    // the low byte.
    lauf(QStringLiteral("150 SETTRANS"));
    EXPECT_EQ(makrozeichnung.makrotransparenz, 0);
    lauf(QStringLiteral("-20 SETTRANS"));
    EXPECT_EQ(makrozeichnung.makrotransparenz, 255);
}

// A run starts with the marker size of the tool options (-2..2), held within
// those bounds.
TEST_F(Zeichnen, LaufBeginntMitDerMarkergroesseDerWerkzeugoptionen)
{
    const std::pair<int8_t, int8_t> faelle[] = {{-1, -1}, {2, 2}, {5, 2}, {-7, -2}, {0, 0}};
    for (const auto &[option, erwartet] : faelle) {
        werkzeugoptionen.markergroesse = option;
        lauf(QStringLiteral("0 0 MOVETO"));
        EXPECT_EQ(makrozeichnung.markergroesse, erwartet) << int(option);
    }
}

} // namespace zeichnen_test
