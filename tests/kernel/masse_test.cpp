// Lengths, coordinates, areas and perimeters in user units: unit factors and
// layer scales, the user origin and turned axes, the number-field form of the
// texts, typed coordinates, signed areas, perimeters and the area factor.
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "kernel/speicher/attributzugriff.h"
#include "kernel/speicher/global.h"
#include "kernel/bemassung/masse.h"
#include "kernel/speicher/objekterzeugung.h"
#include "kernel/speicher/objektspeicher.h"
#include "layers/ansichten.h"
#include "platform/zahlen.h"
#include "platform/zustandsanmeldung.h"
#include "gemeinsam/punkt.h"

namespace masse_test {
namespace {

// Tests start from factor 1 and scale 1, where a drawing unit equals a user unit, and change only
// the settings they are about. Points go through the shared buffer, lengths through laengentext.
class MasseTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // The reset must come before the assignments, which it would otherwise undo.
        zuruecksetzen();
        global.einheit = 1;
        global.einheitenfaktor = 1.0;
        global.massstab = 1.0;
        global.aktiverplanteil = 1;
        global.zoomfaktor = 1.0;
    }
    void TearDown() override { zuruecksetzen(); }
    static void zuruecksetzen()
    {
        programmzustandzuruecksetzen();
        // The expected texts are written with a comma, so the separator is fixed here and put back
        // after tests that switch it.
        dezimaltrennersetzen(QLatin1Char(','));
    }
    static void puffer(const std::vector<Punkt> &punkte)
    {
        // Slots count from 1, and the final i is both the count and the last used index.
        int32_t i = 0;
        for (const Punkt &p : punkte) {
            ++i;
            speicher.punktex[i] = p.x;
            speicher.punktey[i] = p.y;
        }
        speicher.punktanzahl = i;
    }
    static QString laengentext(double laenge)
    {
        QString text;
        laengentextbilden(laenge, text);
        return text;
    }
};

// --- Length texts ------------------------------------------------------------

struct Laengenfall
{
    const char *name;
    uint8_t einheit;
    double faktor;
    // Replaces massstab when it is not 0; the two are not multiplied.
    double planteilmassstab; // of the active layer; 0 = the drawing's
    double massstab;
    double laenge;           // drawing units
    const char *text;        // with the decimal comma
};

// The value is length * unit factor * scale: 1234.5678 * 0.001 * 50 = 61.728. It is rounded twice,
// to six decimals and then to three: 2.0004996 becomes 2.000500 and then 2.001, where a single
// rounding would give 2. Beyond 2000000000 in either direction the text stops at that limit.
TEST_F(MasseTest, LaengentextInJederEinheitUndJedemMassstab)
{
    // Unit codes and factors: 6 Feet, 7 Yard, Miles the nautical mile.
    const Laengenfall faelle[] = {
        {"Meter, Beispiel mit Rundung", 3, 0.001, 1, 1, 1234.5678, "1,235"},
        {"Millimeter, Nullen fallen weg", 1, 1.0, 1, 1, 12.5, "12,5"},
        {"Zentimeter", 2, 0.1, 1, 1, 1234.5678, "123,457"},
        {"Kilometer", 4, 0.000001, 1, 1, 1234.5678, "0,001"},
        {"Inch", 5, 0.03937, 1, 1, 100.0, "3,937"},
        {"Feet dezimal, nicht in Fuß und Zoll", 6, 0.0032786, 1, 1, 1234.5, "4,047"},
        {"Yard", 7, 0.001094, 1, 1, 1000.0, "1,094"},
        {"Miles (Seemeile)", 8, 5.399568e-7, 1, 1, 1852000.0, "1"},
        {"Ebenenmaßstab", 3, 0.001, 50, 100, 1234.5678, "61,728"},
        {"Ebenenmaßstab 0: Zeichnungsmaßstab", 3, 0.001, 0, 100, 1234.5678, "123,457"},
        {"negativ", 1, 1.0, 1, 1, -2.5, "-2,5"},
        {"null", 1, 1.0, 1, 1, 0.0, "0"},
        {"erst auf Millionstel, dann auf Tausendstel", 3, 0.001, 1, 1, 2000.4996, "2,001"},
        {"unter einem halben Tausendstel", 1, 1.0, 1, 1, 0.00049, "0"},
        {"oberhalb der Feldgrenze", 1, 1.0, 1, 1, 3e9, "2000000000"},
        {"unterhalb der Feldgrenze", 1, 1.0, 1, 1, -3e12, "-2000000000"},
    };
    for (const Laengenfall &fall : faelle) {
        global.einheit = fall.einheit;
        global.einheitenfaktor = fall.faktor;
        global.aktiverplanteil = 7;
        // The scale is stored under the same number as the active layer set above. With 0 in this
        // slot the drawing's scale of 100 applies, giving 123.457.
        global.planteilmassstab[7] = fall.planteilmassstab;
        global.massstab = fall.massstab;
        EXPECT_EQ(laengentext(fall.laenge), QString::fromUtf8(fall.text)) << fall.name;
    }
}

TEST_F(MasseTest, LaengentextFolgtDemDezimaltrennerUndBleibtEndlich)
{
    global.einheitenfaktor = 0.001;
    dezimaltrennersetzen(QLatin1Char('.'));
    EXPECT_EQ(laengentext(1234.5678), QStringLiteral("1.235"));
    dezimaltrennersetzen(QLatin1Char(','));
    // Not a number is written as 0 and infinity as the upper limit, so the text is a readable
    // number in both cases.
    EXPECT_EQ(laengentext(std::nan("")), QStringLiteral("0"));
    EXPECT_EQ(laengentext(INFINITY), QStringLiteral("2000000000"));
}

TEST_F(MasseTest, LaengentextOhneGewaehlteEbeneNimmtDenZeichnungsmassstab)
{
    // Layer 0 (none chosen yet) has no table entry of its own.
    global.aktiverplanteil = 0;
    // A decoy: if slot 0 were read as the scale, the text would be 70 instead of 10 * 2 = 20.
    global.planteilmassstab[0] = 7;
    global.massstab = 2;
    EXPECT_EQ(laengentext(10.0), QStringLiteral("20"));
}

// --- Coordinates ---------------------------------------------------------------

struct Koordinatenfall
{
    const char *name;
    // In degrees. A positive angle turns the axes anticlockwise on the screen: at 90 a point 10 to
    // the right of the origin has the user y -10.
    float achsenwinkel;
    double faktor;
    double massstab;
    // Drawing y grows downwards and user y upwards, so a positive dy gives a negative uy while the
    // axes are not turned.
    double dx, dy;      // point minus origin, drawing units
    double ux, uy;      // user coordinates
    const char *textx, *texty;
};

TEST_F(MasseTest, KoordinatenRelativZumNullpunktUndZuGedrehtenAchsen)
{
    // cos 30 is half the root of 3, so a point 10 along the turned x axis lies 5 * root 3 to the
    // right and 5 up. Converted back, x is 7.5 + 2.5 = 10 and y is -4.33 + 4.33 = 0.
    const double wurzel3 = std::sqrt(3.0);
    const Koordinatenfall faelle[] = {
        {"der Nullpunkt selbst", 0, 1, 1, 0, 0, 0, 0, "0", "0"},
        {"10 mm unterhalb: y zeigt nach oben", 0, 1, 1, 0, 10, 0, -10, "0", "-10"},
        {"rechts oberhalb", 0, 1, 1, 12.25, -3.5, 12.25, 3.5, "12,25", "3,5"},
        {"Achsen um 90 Grad gedreht", 90, 1, 1, 10, 0, 0, -10, "0", "-10"},
        {"auf der um 30 Grad gedrehten x-Achse", 30, 1, 1, 5 * wurzel3, -5, 10, 0, "10", "0"},
        {"Einheit und Ebenenmaßstab", 0, 0.001, 50, 10, -20, 0.5, 1, "0,5", "1"},
        {"jenseits der Feldgrenze", 0, 1, 1, 3e7, -3e7, 3e7, 3e7, "20000000", "20000000"},
    };
    for (const Koordinatenfall &fall : faelle) {
        // An origin away from 0, with different x and y, reveals a missing subtraction or swapped
        // axes.
        global.nullpunktx = 100;
        global.nullpunkty = 200;
        global.achsenwinkel = fall.achsenwinkel;
        global.einheitenfaktor = fall.faktor;
        global.aktiverplanteil = 3;
        global.planteilmassstab[3] = fall.massstab;
        double ux = 0, uy = 0;
        koordinatenumrechnen(100 + fall.dx, 200 + fall.dy, ux, uy);
        // A tolerance is needed because sine and cosine leave tiny remainders, at 90 degrees for
        // example. The texts below are compared exactly, since rounding to three decimals removes
        // such remainders without leaving a minus sign before the 0.
        EXPECT_NEAR(ux, fall.ux, 1e-9) << fall.name;
        EXPECT_NEAR(uy, fall.uy, 1e-9) << fall.name;
        QString tx, ty;
        // The limit belongs to the text alone: 30000000 comes back unchanged as a number but is
        // written as 20000000, a lower limit than that of the length texts.
        koordinatentextbilden(100 + fall.dx, 200 + fall.dy, tx, ty);
        EXPECT_EQ(tx, QString::fromUtf8(fall.textx)) << fall.name;
        EXPECT_EQ(ty, QString::fromUtf8(fall.texty)) << fall.name;
    }
}

TEST_F(MasseTest, KoordinatentexteImInformationsdialogMitFuenfStellen)
{
    QString tx, ty;
    koordinatentextbilden(1.234567, -0.0000049, tx, ty);
    EXPECT_EQ(tx, QStringLiteral("1,235"));
    EXPECT_EQ(ty, QStringLiteral("0"));

    // The switch raises the coordinate texts from three decimals to five: 1.234567 becomes 1,23457
    // instead of 1,235. Trailing zeros are still dropped, so 2.000004 is written as 2.
    global.infodialogaktiv = 1;
    koordinatentextbilden(1.234567, -2.000004, tx, ty);
    EXPECT_EQ(tx, QStringLiteral("1,23457"));
    EXPECT_EQ(ty, QStringLiteral("2"));
}

TEST_F(MasseTest, GetippteKoordinatenSindDieUmkehrung)
{
    global.nullpunktx = 100;
    global.nullpunkty = 200;
    global.achsenwinkel = 30;
    global.einheitenfaktor = 0.001;
    global.aktiverplanteil = 4;
    global.planteilmassstab[4] = 50;
    // Includes the origin itself and a point a thousandth away from it, where a text with too few
    // digits would lose the offset.
    const Punkt punkte[] = {{100, 200}, {137.5, 180.25}, {-4000, 9000}, {100.001, 199.999}};
    for (const Punkt &p : punkte) {
        double ux = 0, uy = 0;
        koordinatenumrechnen(p.x, p.y, ux, uy);
        double x = 0, y = 0;
        // Factor 0.001 and scale 50 make one drawing unit 0.05 user units, so reading back
        // enlarges an error in the text twentyfold. To meet 1e-9 the numbers have to be written
        // with far more digits than the three of the coordinate texts.
        koordinatentextlesen(zahlzutext(ux), zahlzutext(uy), x, y);
        EXPECT_NEAR(x, p.x, 1e-9);
        EXPECT_NEAR(y, p.y, 1e-9);
    }
}

TEST_F(MasseTest, GetippteKoordinatenMitPunktOderKomma)
{
    global.nullpunktx = 100;
    global.nullpunkty = 200;
    double x = 0, y = 0;
    // The separator is set to the comma, yet the point is accepted too. Typed y counts upwards, so
    // 2.5 leads to 200 - 2.5 = 197.5.
    koordinatentextlesen(QStringLiteral("1,5"), QStringLiteral("2.5"), x, y);
    EXPECT_DOUBLE_EQ(x, 101.5);
    EXPECT_DOUBLE_EQ(y, 197.5);
}

TEST_F(MasseTest, UnlesbareGetippteKoordinatenGebenDenKonvertierungsfehler)
{
    const char *texte[][2] = {{"abc", "1"}, {"1", "1,2,3"}, {"", "1"}, {"1", " "}};
    for (const auto &paar : texte) {
        // Start values that must survive the exception. In the pairs with a good first text, x may
        // not be written before the second text has been read as well.
        double x = 7, y = 8;
        EXPECT_THROW(koordinatentextlesen(QString::fromUtf8(paar[0]), QString::fromUtf8(paar[1]), x, y),
                     Konvertierungsfehler)
            << paar[0] << " / " << paar[1];
        EXPECT_EQ(x, 7);
        EXPECT_EQ(y, 8);
    }
    // A unit factor of 0 has no inverse: refused, never an infinite point.
    global.einheitenfaktor = 0.0;
    double x = 7, y = 8;
    EXPECT_THROW(koordinatentextlesen(QStringLiteral("1"), QStringLiteral("0"), x, y), Konvertierungsfehler);
    EXPECT_EQ(x, 7);
}

// --- Areas and perimeters ------------------------------------------------------

const std::vector<Punkt> quadrat = {{0, 0}, {10, 0}, {10, 10}, {0, 10}};
// The repeated first point adds an edge of length 0, so area and perimeter must equal those of the
// open list.
const std::vector<Punkt> quadratgeschlossen = {{0, 0}, {10, 0}, {10, 10}, {0, 10}, {0, 0}};
// The same corners in the opposite direction, which turns the sign of the raw area.
const std::vector<Punkt> quadratgegenlaeufig = {{0, 0}, {0, 10}, {10, 10}, {10, 0}};

struct Flaechenfall
{
    const char *name;
    std::vector<Punkt> punkte;
    // 1 asks for the signed area, 0 for its absolute value.
    uint8_t roh;
    double flaeche;
};

// With y pointing down, a clockwise figure has a positive area. The triangle (0, 0), (4, 0), (0,
// -3) runs the other way: half of 4 * -3 gives -6.
TEST_F(MasseTest, FlaecheMitVorzeichenUndGerundet)
{
    const Flaechenfall faelle[] = {
        {"Quadrat im Uhrzeigersinn", quadrat, 0, 100},
        {"erster Punkt am Ende wiederholt", quadratgeschlossen, 0, 100},
        {"gegenläufig, roh", quadratgegenlaeufig, 1, -100},
        {"gegenläufig, Betrag", quadratgegenlaeufig, 0, 100},
        {"im Uhrzeigersinn, roh", quadrat, 1, 100},
        {"ein Punkt", {{5, 5}}, 0, 0},
        {"Dreieck unter der x-Achse", {{0, 0}, {4, 0}, {0, -3}}, 1, -6},
        {"auf Tausendstel gerundet", {{0, 0}, {1, 0}, {0, 1.0 / 3.0}}, 0, 0.167},
    };
    for (const Flaechenfall &fall : faelle) {
        puffer(fall.punkte);
        // The switch is shared program state and keeps its value between calls, so it is set anew
        // for each case.
        masse.rohflaeche = fall.roh;
        EXPECT_NEAR(flaecheberechnen(0, speicher.punktanzahl), fall.flaeche, 1e-12) << fall.name;
        // Closing the figure must not lengthen the list: the count stays that of the points put
        // in.
        EXPECT_EQ(speicher.punktanzahl, static_cast<int32_t>(fall.punkte.size())) << fall.name;
    }
}

TEST_F(MasseTest, FlaecheSchreibtDenSchlusspunktHinterDenLetzten)
{
    puffer(quadrat);
    flaecheberechnen(0, 4);
    EXPECT_EQ(speicher.punktex[5], 0);
    EXPECT_EQ(speicher.punktey[5], 0);
}

TEST_F(MasseTest, FlaecheInEinheitUndMassstabDerEbeneDesObjekts)
{
    // This test creates a real entry, so the entry store is initialised first.
    systemkerninitialisieren();
    global.aktiverplanteil = 5;
    const int32_t linie = linieerzeugen(0, 0, 0, 0, 1, 1, 0);
    ASSERT_GT(linie, 0);
    ASSERT_EQ(planteillesen(linie), 5);
    // The active layer moves away from the line's layer 5, so using the wrong one of the two shows
    // in the result.
    global.aktiverplanteil = 2;
    global.planteilmassstab[2] = 1;
    // Layer 5 has no scale of its own and falls back to the drawing's 20. One unit is then 0.01 *
    // 20 = 0.2, so the side of 10 measures 2, the area 4 and the perimeter 8.
    global.planteilmassstab[5] = 0;
    global.massstab = 20;
    global.einheitenfaktor = 0.01; // dm-like factor: 10 mm -> 0.1, times 20 -> 2
    puffer(quadrat);
    EXPECT_NEAR(flaecheberechnen(linie, 4), 4, 1e-12);
    EXPECT_NEAR(umfangberechnen(linie, 4, 1), 8, 1e-12);
    EXPECT_NEAR(streifenflaecheberechnen(linie, 0, 10, 10, 10), 4, 1e-12);
    // Entry 0: the active layer.
    EXPECT_NEAR(flaecheberechnen(0, 4), 0.01, 1e-12);
    // Layer 2 has scale 1, so the side measures only 0.1 and the perimeter 0.4.
    EXPECT_NEAR(umfangberechnen(0, 4, 1), 0.4, 1e-12);
}

TEST_F(MasseTest, StreifenHatKeinVorzeichen)
{
    // The strip lies between an edge and the x axis: width times mean height. From (0, 0) to (10,
    // 10) that is 10 * 5 = 50, a vertical edge has no width and gives 0, and the direction of the
    // edge does not matter.
    EXPECT_DOUBLE_EQ(streifenflaecheberechnen(0, 10, 10, 0, 10), 100);
    EXPECT_DOUBLE_EQ(streifenflaecheberechnen(0, 0, 10, 10, 10), 100);
    EXPECT_DOUBLE_EQ(streifenflaecheberechnen(0, 0, 0, 10, 10), 50);
    EXPECT_DOUBLE_EQ(streifenflaecheberechnen(0, 5, 0, 5, 10), 0);
}

struct Umfangfall
{
    const char *name;
    std::vector<Punkt> punkte;
    // Only the value 1 adds the edge back to the first point; the table checks that 2 does not.
    uint8_t schliessen;
    double umfang;
};

TEST_F(MasseTest, Umfang)
{
    const Umfangfall faelle[] = {
        {"offen", quadrat, 0, 30},
        {"geschlossen", quadrat, 1, 40},
        {"schon geschlossen", quadratgeschlossen, 1, 40},
        {"Schalter 2 schließt nicht", quadrat, 2, 30},
        {"ein Punkt", {{3, 4}}, 1, 0},
        {"3-4-5-Dreieck", {{0, 0}, {3, 0}, {3, 4}}, 1, 12},
        {"auf Tausendstel gerundet", {{0, 0}, {1, 1}}, 0, 1.414},
    };
    for (const Umfangfall &fall : faelle) {
        puffer(fall.punkte);
        EXPECT_NEAR(umfangberechnen(0, speicher.punktanzahl, fall.schliessen), fall.umfang, 1e-12) << fall.name;
    }
}

TEST_F(MasseTest, VollerPunktpufferWirdNichtUeberschrieben)
{
    // A buffer filled to its last slot: the closing edge still counts, but no
    // point is written past the end (the bounds check of test builds would
    // stop the program). A triangle with n - 1 points along its base.
    const int32_t n = static_cast<int32_t>(decltype(speicher.punktex)::obergrenze());
    for (int32_t i = 1; i < n; ++i) {
        speicher.punktex[i] = i - 1;
        speicher.punktey[i] = 0;
    }
    // The last point stands 10 above the end of the base. For n = 5 the base runs from 0 to 3 and
    // the apex is (3, 10): area 3 * 10 / 2 = 15, which is 5 * basis.
    speicher.punktex[n] = n - 2;
    speicher.punktey[n] = 10;
    speicher.punktanzahl = n;
    const double basis = n - 2;
    masse.rohflaeche = 1;
    EXPECT_DOUBLE_EQ(flaecheberechnen(0, n), 5 * basis);
    masse.rohflaeche = 0;
    const double umfang = basis + 10 + std::hypot(basis, 10.0);
    // The perimeter is rounded to thousandths, so it may differ from the exact sum by half a
    // thousandth.
    EXPECT_NEAR(umfangberechnen(0, n, 1), umfang, 0.0005);
    // A count beyond the buffer is cut to it.
    EXPECT_NEAR(umfangberechnen(0, n + 100, 1), umfang, 0.0005);
    EXPECT_DOUBLE_EQ(flaecheberechnen(0, n + 100), 5 * basis);
}

TEST_F(MasseTest, Flaechenfaktor)
{
    struct Fall
    {
        const char *name;
        std::vector<Punkt> punkte;
        double gewuenscht;
        double faktor;
    };
    // The factor applies to lengths, so it is the root of wanted area over present area: 200 / 50
    // = 4 gives 2, and 12.5 / 50 = 0.25 gives 0.5. Where no such root exists, because the figure
    // has no area or the wanted area is negative, the factor is 1.
    const Fall faelle[] = {
        {"Fläche 50 auf 200", {{0, 0}, {10, 0}, {10, 5}, {0, 5}}, 200, 2},
        {"gegenläufig zählt der Betrag", {{0, 0}, {0, 5}, {10, 5}, {10, 0}}, 12.5, 0.5},
        {"Fläche 0 bleibt 1", {{0, 0}, {10, 0}, {20, 0}}, 200, 1},
        {"ein Punkt bleibt 1", {{3, 3}}, 200, 1},
        {"negative Wunschfläche bleibt 1", {{0, 0}, {10, 0}, {10, 5}, {0, 5}}, -200, 1},
    };
    for (const Fall &fall : faelle) {
        puffer(fall.punkte);
        masse.rohflaeche = 0;
        // An impossible start value, so the cases that expect 1 prove that the factor is written
        // there too.
        double faktor = 99;
        flaechenfaktorberechnen(fall.gewuenscht, faktor);
        EXPECT_DOUBLE_EQ(faktor, fall.faktor) << fall.name;
        // The sign switch has to be 0 again afterwards, or later area calls would return signed
        // values.
        EXPECT_EQ(masse.rohflaeche, 0) << fall.name;
    }
}

} // namespace

} // namespace masse_test
