// Dimension text boxes and extents: the value text as measured (prefix order
// of the pick box and of the extents, texts before and after, unit, typed
// values), the box placed centred, beside for lack of room and by hand, text
// turned so that it never reads upside down, height-mark texts and symbols
// (the drawing's unit of measure is left alone), and the arc and text of an
// angle dimension.
#include <gtest/gtest.h>

#include <ostream>
#include <vector>

#include "kernel/auswahl/auswahlauswertung.h"
#include "kernel/bemassung/bemassung.h"
#include "kernel/speicher/global.h"
#include "kernel/bemassung/masstextrahmen.h"
#include "kernel/speicher/objektspeicher.h"
#include "platform/schriftmass.h"
#include "platform/zahlen.h"
#include "platform/zustandsanmeldung.h"
#include "gemeinsam/punkt.h"

namespace masstextrahmen_test {
namespace {

void PrintTo(const Punkt &p, std::ostream *os)
{
    *os << "(" << p.x << ", " << p.y << ")";
}

// The fixed measure (texthoehe 10 at zoom 1: 6 pixels a character, 14 high)
// that also notes the last text and font it measured.
class Protokollmass : public Schriftmassfest
{
public:
    using Schriftmass::textgroesse;
    // Notes font and text first, then leaves the size to the fixed measure, so recording never
    // changes a result. The using line above keeps the other textgroesse overloads visible, which
    // this override would otherwise hide.
    QSize textgroesse(const Leinwandschrift &s, const QString &t) override
    {
        schrift = s;
        text = t;
        return Schriftmassfest::textgroesse(s, t);
    }
    // Both fields hold just the latest measurement. A test must compare them before it calls the
    // next function that measures text.
    Leinwandschrift schrift;
    QString text;
};

// Lies outside the fixture because sammeln is a plain function without an object to write to.
// Points from several calls pile up in call order until someone clears the vector.
std::vector<Punkt> gesammelt;
void sammeln(double x, double y)
{
    gesammelt.push_back({x, y});
}

// Copies the box out of slots 1 to 5 of the shared point store. The next box calculation
// overwrites these slots, so a box needed for a later comparison must be copied first.
std::vector<Punkt> rahmenpunkte()
{
    std::vector<Punkt> p;
    for (int i = 1; i <= 5; ++i)
        p.push_back({speicher.punktex[i], speicher.punktey[i]});
    return p;
}

// Repeats the first corner at the end, because the calculated box is a closed outline of five
// points.
std::vector<Punkt> rahmen(Punkt k1, Punkt k2, Punkt k3, Punkt k4)
{
    return {k1, k2, k3, k4, k1};
}

class MasstextrahmenTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // The reset has to come before the settings below, or it could undo them.
        zuruecksetzen();
        schriftmasssetzen(&mass);
        // The expected texts are written with a point. Setting it for each test also undoes the
        // comma that HeightMarkExtentsText leaves behind.
        dezimaltrennersetzen(QLatin1Char('.'));
        // At zoom 1 a pixel equals one drawing unit, so the expected corners can be worked out
        // directly from the pixel sizes of the text.
        global.zoomfaktor = 1.0;
        global.einheit = 1;
        global.einheitenfaktor = 1.0;
        global.massstab = 1.0;
        global.einheitenname = QStringLiteral("m");
        massstatus.schriftart = QStringLiteral("Arial");
        massstatus.texthoehe = 10.0f;
        massstatus.nachkommastellen = 2;
        massstatus.begrenzungsgroesse = 2.0f;
        massstatus.kotengroesse = 4.0;
    }
    void TearDown() override
    {
        zuruecksetzen();
        // mass is a member of the fixture and dies with it. The registered pointer must be
        // withdrawn here, or a later measurement would reach a destroyed object.
        schriftmasssetzen(nullptr);
    }
    // Runs before and after each test, so neither program state nor collected points pass from one
    // test to the next.
    static void zuruecksetzen()
    {
        programmzustandzuruecksetzen();
        gesammelt.clear();
    }
    Protokollmass mass;
};

// ---- value text of distance, radius and diameter dimensions ----

struct Textfall
{
    const char *name;
    uint8_t typ;
    double laenge;        // P1 (0, 0) to P2 (laenge, 0)
    // Factor from drawing units to the written unit: 1234.5678 * 0.001 = 1.2345678, written as
    // 1.23 with two decimals.
    double einheitenfaktor;
    // Goes into nachkommastellen, but is more than a count of decimals: with 4 the pick box also
    // leaves out the unit, while the extents keep it.
    uint8_t format;
    // m is not a plain switch. The pick box writes M for 1 and for 2, the extents write it for 1
    // but not for 2.
    uint8_t tilde, r, d, durchmesser, m;
    uint8_t einheitanzeigen;
    // toleranzoben is appended without a space of its own. In the pick box it follows the space
    // after the number, " 12.5 " + "5", in the extents the number itself, "12.5" + "5" = "12.55".
    const char *vortext, *nachtext, *masszahltext, *toleranzoben;
    const char *rahmentext;  // measured by the pick box
    const char *grenzentext; // measured by the extents
};

// GoogleTest finds this overload through the namespace of Textfall. Without it a failing case
// would be printed as raw bytes instead of its name.
void PrintTo(const Textfall &f, std::ostream *os)
{
    *os << f.name;
}

class Werttext : public MasstextrahmenTest, public ::testing::WithParamInterface<Textfall>
{
};

// The two functions build their texts separately and differ in spaces, prefixes and unit, so one
// set of inputs is checked against two expected texts. Each comparison must directly follow its
// own call.
TEST_P(Werttext, PickBoxAndExtentsMeasureTheirOwnText)
{
    const Textfall &f = GetParam();
    // The functions under test take just the type and the points as arguments. Everything else
    // about the text reaches them through the global state filled here.
    global.einheitenfaktor = f.einheitenfaktor;
    massstatus.nachkommastellen = f.format;
    massstatus.zeichentilde = f.tilde;
    massstatus.zeichenr = f.r;
    massstatus.zeichend = f.d;
    massstatus.zeichendurchmesser = f.durchmesser;
    massstatus.zeichenm = f.m;
    massstatus.einheitanzeigen = f.einheitanzeigen;
    massstatus.vortext = QString::fromUtf8(f.vortext);
    massstatus.nachtext = QString::fromUtf8(f.nachtext);
    massstatus.toleranzoben = QString::fromUtf8(f.toleranzoben);
    bemassung.masszahltext = QString::fromUtf8(f.masszahltext);

    masstextrahmenberechnen(f.typ, 0, 0, f.laenge, 0, 0, 50, f.laenge, 50);
    EXPECT_EQ(mass.text, QString::fromUtf8(f.rahmentext));
    bemassungsgrenzpunkte(sammeln, f.typ, 0, 0, f.laenge, 0, 0, 50, f.laenge, 50);
    EXPECT_EQ(mass.text, QString::fromUtf8(f.grenzentext));
}

// The pick box joins text before, space, prefixes, number, unit, space and text after: "ca. 1.23 m
// lang". Typ 8 loses the diameter sign and the D in the extents, typ 9 loses the R. 12.5 without
// decimals becomes 12, as the half goes to the even digit. The literals are split after \x98
// because the following D would otherwise be read as a further hex digit.
INSTANTIATE_TEST_SUITE_P(
    Faelle, Werttext,
    ::testing::Values(
        // 1234.5678 mm in metres with two decimals: 1.23, the empty texts
        // before and after still leave their spaces in the pick box.
        Textfall{"meter", 0, 1234.5678, 0.001, 2, 0, 0, 0, 0, 0, 0, "", "", "", "", " 1.23 ", "1.23"},
        Textfall{"meter_einheit", 0, 1234.5678, 0.001, 2, 0, 0, 0, 0, 0, 1, "", "", "", "", " 1.23 m ",
                 "1.23 m"},
        Textfall{"vor_nach", 0, 1234.5678, 0.001, 2, 0, 0, 0, 0, 0, 1, "ca.", "lang", "", "",
                 "ca. 1.23 m lang", "1.23 m"},
        // The architectural format shows no unit in the pick box.
        Textfall{"format4_ohne_einheit", 0, 1234.5678, 0.001, 4, 0, 0, 0, 0, 0, 1, "", "", "", "",
                 " 1.2346 ", "1.2346 m"},
        Textfall{"format0_halb_gerade", 0, 12.5, 1.0, 0, 0, 0, 0, 0, 0, 0, "", "", "", "", " 12 ", "12"},
        Textfall{"erhoehte_ziffer", 0, 12.5, 1.0, 1, 0, 0, 0, 0, 0, 0, "", "", "", "5", " 12.5 5", "12.55"},
        // A typed value is the whole text: no prefix, texts or unit.
        Textfall{"getippt", 5, 12.5, 1.0, 2, 1, 1, 1, 1, 1, 1, "ca.", "lang", "3.45", "", "3.45", "3.45"},
        Textfall{"getippt_erhoeht", 0, 12.5, 1.0, 4, 0, 0, 0, 0, 0, 0, "", "", "2.37", "5", "2.375", "2.375"},
        // Prefix orders: the pick box MØD~, the extents ~MØD.
        Textfall{"durchmesser", 5, 12.5, 1.0, 1, 1, 0, 1, 1, 1, 0, "", "", "", "",
                 " M\xC3\x98" "D~12.5 ", "~M\xC3\x98" "D12.5"},
        Textfall{"durchmesser_typ8", 8, 12.5, 1.0, 1, 1, 0, 1, 1, 1, 0, "", "", "", "",
                 " M\xC3\x98" "D~12.5 ", "~M12.5"},
        Textfall{"radius", 6, 12.5, 1.0, 1, 0, 1, 0, 0, 0, 0, "", "", "", "", " R12.5 ", "R12.5"},
        Textfall{"radius_typ9", 9, 12.5, 1.0, 1, 0, 1, 0, 0, 0, 0, "", "", "", "", " R12.5 ", "12.5"},
        Textfall{"m_zwei", 0, 12.5, 1.0, 1, 0, 0, 0, 0, 2, 0, "", "", "", "", " M12.5 ", "12.5"}),
    [](const ::testing::TestParamInfo<Textfall> &i) { return std::string(i.param.name); });

// SetUp leaves two decimals, yet the expected text is 12.5 and not 12.50: this display drops the
// trailing zero.
TEST_F(MasstextrahmenTest, DecimalImperialDisplayWritesDecimals)
{
    global.einheit = 6;
    massstatus.dezimalenglisch = 1;
    masstextrahmenberechnen(0, 0, 0, 12.5, 0, 0, 50, 12.5, 50);
    EXPECT_EQ(mass.text, QStringLiteral(" 12.5 "));
}

// ---- placement of the box ----

struct Lagefall
{
    const char *name;
    double d;          // P1 (0, 0), P2 (d, 0); text "12345": 30 x 14 pixels, t = 2
    // platzmangelrechts 1 lets the box move beside the line, with 0 it stays centred even if there
    // is no room. begrenzungsart is 0 for arrows and 1 for strokes, textlage 0 above, 1 on and 2
    // below the line.
    uint8_t platzmangelrechts, begrenzungsart, textlage;
    // Corners in the order top left, top right, bottom right, bottom left for level text; y grows
    // downwards. The box is 3 pixels wider and 1 higher than the measured text: 33 x 15 for 30 x
    // 14.
    std::vector<Punkt> ecken;
};

void PrintTo(const Lagefall &f, std::ostream *os)
{
    *os << f.name;
}

class Textlage : public MasstextrahmenTest, public ::testing::WithParamInterface<Lagefall>
{
};

TEST_P(Textlage, BoxCorners)
{
    const Lagefall &f = GetParam();
    bemassung.masszahltext = QStringLiteral("12345");
    massstatus.platzmangelrechts = f.platzmangelrechts;
    massstatus.begrenzungsart = f.begrenzungsart;
    massstatus.textlage = f.textlage;
    masstextrahmenberechnen(0, 0, 0, f.d, 0, 0, 50, f.d, 50);
    EXPECT_EQ(rahmenpunkte(), rahmen(f.ecken[0], f.ecken[1], f.ecken[2], f.ecken[3]));
    // The text point must be the same as the first corner of the box.
    EXPECT_EQ(bemassung.masstextpunktx, f.ecken[0].x);
    EXPECT_EQ(bemassung.masstextpunkty, f.ecken[0].y);
}

// Centred text starts at (D - 30) / 2: 35 for D = 100, and 3.5 rounded to 4 for D = 37. Each limit
// is tested from both sides. Arrows: 36 - 6 = 30 goes beside, 37 - 6 = 31 still fits. Strokes: 33
// - 3 = 30 goes beside, 36 - 3 = 33 still fits.
INSTANTIATE_TEST_SUITE_P(
    Faelle, Textlage,
    ::testing::Values(
        // Arrows: beside as soon as w >= D - 3t (30 >= 36 - 6), past P2 by
        // (D + 4t + 3) / 2 from the middle when the text sits on the line.
        Lagefall{"pfeil_grenze_daneben", 36, 1, 0, 1, {{42, -7}, {75, -7}, {75, 8}, {42, 8}}},
        Lagefall{"pfeil_passt", 37, 1, 0, 1, {{4, -7}, {37, -7}, {37, 8}, {4, 8}}},
        Lagefall{"ohne_platzmangelrechts", 36, 0, 0, 1, {{3, -7}, {36, -7}, {36, 8}, {3, 8}}},
        // Strokes need only w >= D - 1.5t.
        Lagefall{"strich_passt", 36, 1, 1, 1, {{3, -7}, {36, -7}, {36, 8}, {3, 8}}},
        Lagefall{"strich_grenze_daneben", 33, 1, 1, 1, {{36, -7}, {69, -7}, {69, 8}, {36, 8}}},
        Lagefall{"ueber_daneben", 36, 1, 0, 0, {{38, -15}, {71, -15}, {71, 0}, {38, 0}}},
        Lagefall{"unter_mittig", 100, 1, 0, 2, {{35, 1}, {68, 1}, {68, 16}, {35, 16}}}),
    [](const ::testing::TestParamInfo<Lagefall> &i) { return std::string(i.param.name); });

TEST_F(MasstextrahmenTest, RadiusTurnedAroundEndsItsTextBeforeTheArc)
{
    // The box itself reaches to 65, past the arc point at 64, because it is 3 wider than the text.
    // The gap of t is kept by the text, not by the box.
    bemassung.masszahltext = QStringLiteral("12345");
    massstatus.platzmangelrechts = 1;
    // Centre (100, 0), arc point (64, 0): drawn right to left, turned.
    masstextrahmenberechnen(6, 100, 0, 64, 0, 100, 0, 64, 0);
    EXPECT_EQ(rahmenpunkte(), rahmen({32, -15}, {65, -15}, {65, 0}, {32, 0}));
    // 30 pixels of text end at 62, t = 2 before P2.
}

TEST_F(MasstextrahmenTest, RightToLeftReadsLeftToRight)
{
    bemassung.masszahltext = QStringLiteral("12345");
    masstextrahmenberechnen(0, 0, 0, 100, 0, 0, 50, 100, 50);
    const auto vorwaerts = rahmenpunkte();
    EXPECT_EQ(mass.schrift.neigung, 0);
    masstextrahmenberechnen(0, 100, 0, 0, 0, 100, 50, 0, 50);
    // neigung counts tenths of a degree. The line runs at 1800, and turning the text adds another
    // 1800. The result is a full turn and is not reduced to 0, though it looks the same.
    EXPECT_EQ(mass.schrift.neigung, 3600);
    EXPECT_EQ(rahmenpunkte(), vorwaerts);
    EXPECT_EQ(vorwaerts[0], (Punkt{35, -15}));
    EXPECT_EQ(vorwaerts[1], (Punkt{68, -15}));
}

// With y growing downwards, (100, -100) points up at 45 degrees. Directions above 900 and up to
// 2700 get 1800 added: (-100, -100) goes from 1350 to 3150, and (0, 100) from 2700 to 4500.
// Exactly 900 and the 3150 of (100, 100) stay as they are. Values past 3600 are expected and not
// wrapped.
TEST_F(MasstextrahmenTest, TextNeverUpsideDown)
{
    struct Fall
    {
        double x2, y2;
        int32_t neigung;
    };
    bemassung.masszahltext = QStringLiteral("12345");
    for (const Fall &f : {Fall{100, -100, 450}, Fall{0, -100, 900}, Fall{-100, -100, 3150},
                          Fall{-100, 100, 4050}, Fall{0, 100, 4500}, Fall{100, 100, 3150}}) {
        masstextrahmenberechnen(0, 0, 0, f.x2, f.y2, 0, 0, f.x2, f.y2);
        EXPECT_EQ(mass.schrift.neigung, f.neigung) << f.x2 << ", " << f.y2;
    }
    // Vertical: the text reads upwards both ways.
    masstextrahmenberechnen(0, 0, 0, 0, 100, 0, 0, 0, 100);
    // Slot 1 is where the text starts and slot 2 where its top edge ends. A larger y in slot 1
    // means that the text starts lower down and runs upwards.
    EXPECT_GT(speicher.punktey[1], speicher.punktey[2]);
    masstextrahmenberechnen(0, 0, 100, 0, 0, 0, 100, 0, 0);
    EXPECT_GT(speicher.punktey[1], speicher.punktey[2]);
}

TEST_F(MasstextrahmenTest, ManualPositionOnTheZoomGrid)
{
    global.zoomfaktor = 2.0;
    massstatus.texthoehe = 20.0f; // 14 pixels cell at zoom 2, as above
    bemassung.masszahltext = QStringLiteral("12345");
    // The text position is relative to this origin, so a nonzero origin shows whether it is added.
    speicher.ursprungx = 10;
    speicher.ursprungy = 5;
    massstatus.textx = 50;
    massstatus.texty = 20; // (60, 25) absolute: pixels (30, 12.5 -> 12)
    masstextrahmenberechnen(0, 0, 0, 200, 0, 0, 100, 200, 100);
    EXPECT_EQ(mass.schrift.hoehe, 14);
    // The box of 33 x 15 pixels is scaled back by the zoom to 66 x 30 units: 60 + 66 = 126 and 24
    // + 30 = 54. The y of 25 has become 24 because corners lie on whole pixels.
    EXPECT_EQ(rahmenpunkte(), rahmen({60, 24}, {126, 24}, {126, 54}, {60, 54}));
    EXPECT_EQ(bemassung.masstextpunktx, 60);
    EXPECT_EQ(bemassung.masstextpunkty, 24);
}

// With zoom 0 there is no pixel size to convert back from. The box function then still fills its
// five slots, all with P1, while the extents functions report no point at all.
TEST_F(MasstextrahmenTest, NoZoomGivesAnEmptyBoxAtP1)
{
    global.zoomfaktor = 0.0;
    masstextrahmenberechnen(0, 7, 8, 100, 0, 0, 50, 100, 50);
    EXPECT_EQ(rahmenpunkte(), rahmen({7, 8}, {7, 8}, {7, 8}, {7, 8}));
    bemassungsgrenzpunkte(sammeln, 0, 7, 8, 100, 0, 0, 50, 100, 50);
    winkelmassgrenzpunkte(sammeln, 10, 0, 0, 100, 0, 0, -100, 20, 0);
    EXPECT_TRUE(gesammelt.empty());
}

// ---- extents of distance and radius dimensions ----

TEST_F(MasstextrahmenTest, ExtentsOfADistance)
{
    bemassung.masszahltext = QStringLiteral("12345");
    // Three different values, so that each can be recognised in the points: the dimension line
    // runs 2 past both ends, the extension lines go 3 beyond it and 5 towards the measured points.
    massstatus.masslinienueberstand = 2.0f;
    massstatus.hilfslinienueberstand = 3.0f;
    massstatus.hilfslinienlaenge = 5.0f;
    bemassungsgrenzpunkte(sammeln, 0, 0, 0, 100, 0, 0, 50, 100, 50);
    // The comparison covers the order as well as the values. The extents report four corners,
    // without the repeated first one of the pick box.
    const std::vector<Punkt> erwartet = {{35, -15}, {68, -15}, {68, 0}, {35, 0},   // text box
                                         {-2, 0},   {102, 0},                       // overshoot
                                         {0, -3},   {0, 5},     {100, -3}, {100, 5}}; // extension lines
    EXPECT_EQ(gesammelt, erwartet);

    global.auswahlxmin = global.auswahlymin = 1e9;
    global.auswahlxmax = global.auswahlymax = -1e9;
    bemassungsgrenzenermitteln(0, 0, 0, 100, 0, 0, 50, 100, 50);
    EXPECT_EQ(global.auswahlxmin, -2);
    EXPECT_EQ(global.auswahlymin, -15);
    EXPECT_EQ(global.auswahlxmax, 102);
    EXPECT_EQ(global.auswahlymax, 5);
}

TEST_F(MasstextrahmenTest, ExtentsOfARadiusBeside)
{
    bemassung.masszahltext = QStringLiteral("12345");
    massstatus.platzmangelrechts = 1;
    massstatus.masslinienueberstand = 2.0f; // not for radii
    bemassungsgrenzpunkte(sammeln, 6, 100, 0, 64, 0, 100, 0, 64, 0);
    // After the box come P1 and P2, then (60, 0), which is 4 beyond P2 on the side of the text,
    // and the first box corner again. An overshoot of 2 would show up at x = 102.
    const std::vector<Punkt> erwartet = {{32, -15}, {65, -15}, {65, 0}, {32, 0}, {100, 0},
                                         {64, 0},   {60, 0},   {32, -15}};
    EXPECT_EQ(gesammelt, erwartet);
}

// ---- height marks ----

struct Kotenfall
{
    const char *name;
    // Only the amount of a typed number counts, its sign comes from the points: "-1.5" with P2
    // above P1 becomes "+1.50". An empty text means that the height is measured.
    const char *masszahltext;
    // Negative y lies higher, so -1500 gives a plus sign, 1500 a minus sign and 0 the plus-minus
    // sign.
    double y2; // P1 (0, 0), P2 (0, y2)
    uint8_t format;
    uint8_t einheitanzeigen, tilde, m;
    const char *rahmentext;
};

void PrintTo(const Kotenfall &f, std::ostream *os)
{
    *os << f.name;
}

class Kotentext : public MasstextrahmenTest, public ::testing::WithParamInterface<Kotenfall>
{
};

TEST_P(Kotentext, PickBoxText)
{
    const Kotenfall &f = GetParam();
    // Millimetres to metres: a difference of 1500 is written as 1.50.
    global.einheitenfaktor = 0.001;
    bemassung.masszahltext = QString::fromUtf8(f.masszahltext);
    massstatus.nachkommastellen = f.format;
    massstatus.einheitanzeigen = f.einheitanzeigen;
    massstatus.zeichentilde = f.tilde;
    massstatus.zeichenm = f.m;
    massstatus.toleranzoben = QStringLiteral("5"); // not measured with height marks
    masstextrahmenberechnen(12, 0, 0, 0, f.y2, 0, 100, 0, 50);
    EXPECT_EQ(mass.text, QString::fromUtf8(f.rahmentext));
    // The text stays level although P1 and P2 lie on a vertical line.
    EXPECT_EQ(mass.schrift.neigung, 0);
}

// A typed value on the same level takes its decimals from the format, but format 4 gives 0.00. A
// measured one has two decimals even with format 3. Text that is no number is kept and still gets
// the sign, " +abc ". The unit appears with measured values but not with the typed 1.25, and M and
// tilde stand before the sign.
INSTANTIATE_TEST_SUITE_P(
    Faelle, Kotentext,
    ::testing::Values(
        Kotenfall{"getippt_oben", "-1.5", -1500, 2, 0, 0, 0, " +1.50 "},
        Kotenfall{"getippt_unten", "-1.5", 1500, 2, 0, 0, 0, " -1.50 "},
        Kotenfall{"getippt_format0", "+1.5", -1500, 0, 0, 0, 0, " +2 "},
        Kotenfall{"architektur", "+1.25", -1250, 4, 1, 0, 0, " +1.25 "},
        Kotenfall{"keine_zahl", "abc", -1500, 2, 0, 0, 0, " +abc "},
        Kotenfall{"gleich_format0", "1", 0, 0, 0, 0, 0, " \xC2\xB1" "0 "},
        Kotenfall{"gleich_format1", "1", 0, 1, 0, 0, 0, " \xC2\xB1" "0.0 "},
        Kotenfall{"gleich_format2", "1", 0, 2, 0, 0, 0, " \xC2\xB1" "0.00 "},
        Kotenfall{"gleich_format3", "1", 0, 3, 0, 0, 0, " \xC2\xB1" "0.000 "},
        Kotenfall{"gleich_format4", "1", 0, 4, 0, 0, 0, " \xC2\xB1" "0.00 "},
        Kotenfall{"gemessen_gleich", "", 0, 3, 0, 0, 0, " \xC2\xB1" "0.00 "},
        Kotenfall{"gemessen", "", -1500, 2, 1, 0, 0, " +1.50 m "},
        Kotenfall{"gemessen_format7", "", 1500, 7, 1, 0, 0, " -1.50 m "},
        Kotenfall{"tilde_m", "", -1500, 2, 0, 1, 1, " M~+1.50 "}),
    [](const ::testing::TestParamInfo<Kotenfall> &i) { return std::string(i.param.name); });

TEST_F(MasstextrahmenTest, HeightMarkBoxAboveAndBelowTheSymbol)
{
    bemassung.masszahltext = QStringLiteral("-1.5"); // " +1.50 ": 42 x 14 pixels
    // P4 above the level of P3: the text stands above the base's left corner.
    masstextrahmenberechnen(12, 0, 0, 0, -1500, 0, 100, 0, 50);
    // The height-mark box is 4 wider and 1 higher than the text: from -2 to 44 is 46 for 42
    // pixels, from 81 to 96 is 15 for 14.
    EXPECT_EQ(rahmenpunkte(), rahmen({-2, 81}, {44, 81}, {44, 96}, {-2, 96}));
    // Below: under the corner that then lies on the left.
    masstextrahmenberechnen(12, 0, 0, 0, -1500, 0, 100, 0, 150);
    EXPECT_EQ(rahmenpunkte(), rahmen({-2, 105}, {44, 105}, {44, 120}, {-2, 120}));
}

TEST_F(MasstextrahmenTest, HeightMarkNeverChangesTheDrawingsUnit)
{
    // A measured value with format 7 is written metric with two decimals,
    // the feet of the drawing and the loaded format stay.
    global.einheit = 6;
    global.einheitenfaktor = 0.001;
    massstatus.nachkommastellen = 7;
    masstextrahmenberechnen(12, 0, 0, 0, -1500, 0, 100, 0, 50);
    EXPECT_EQ(mass.text, QStringLiteral(" +1.50 "));
    // The extents measure the text without the spaces at both ends that the pick box includes.
    kotengrenzpunkte(sammeln, 0, 0, 0, -1500, 0, 100, 0, 50);
    EXPECT_EQ(mass.text, QStringLiteral("+1.50"));
    kotengrenzenermitteln(0, 0, 0, -1500, 0, 100, 0, 50);
    // Checked after all three calls, so a unit or format that one of them switched and did not put
    // back would be noticed here.
    EXPECT_EQ(global.einheit, 6);
    EXPECT_EQ(massstatus.nachkommastellen, 7);
}

TEST_F(MasstextrahmenTest, HeightMarkExtentsTriangle)
{
    bemassung.masszahltext = QStringLiteral("-1.5"); // "+1.50": 30 x 14
    kotengrenzpunkte(sammeln, 0, 0, 0, -1500, 0, 100, 0, 50);
    // The tip is reported twice, then the base corners 2 to each side and 3 higher. Of the text
    // just the top edge is reported, from -2 to -2 + 30 = 28, since it is the side farthest from
    // the symbol.
    const std::vector<Punkt> erwartet = {{0, 100}, {0, 100}, {-2, 97}, {2, 97}, {-2, 81}, {28, 81}};
    EXPECT_EQ(gesammelt, erwartet);
    EXPECT_EQ(massstatus.kotengroesse, 4.0);
}

TEST_F(MasstextrahmenTest, HeightMarkExtentsCrosshairBelow)
{
    bemassung.masszahltext = QStringLiteral("-1.5");
    massstatus.darstellungsart = 1;
    massstatus.kotengroesse = 6.0; // reduced to 4
    kotengrenzpunkte(sammeln, 0, 0, 0, -1500, 0, 100, 0, 150);
    // The centre comes first, then the ends of the arms, 6 away from it. With the text below the
    // symbol its lower edge is the outer one: the box starts at 105, and 105 + 14 = 119.
    const std::vector<Punkt> erwartet = {{0, 100}, {-6, 100}, {6, 100}, {0, 94},
                                         {0, 106}, {-2, 119}, {28, 119}};
    EXPECT_EQ(gesammelt, erwartet);
    // The reduced size is written back to massstatus and remains there after the call.
    EXPECT_EQ(massstatus.kotengroesse, 4.0);
}

TEST_F(MasstextrahmenTest, HeightMarkExtentsText)
{
    struct Fall
    {
        QChar trenner;
        uint8_t keinenullen;
        const char *vortext;
        const char *masszahltext;
        const char *text;
    };
    // A typed value has a point even when the output separator is a comma. keinenullen cuts 1.50
    // to 1.5 for typed and measured values alike. The text before adds its space only if it is not
    // empty.
    for (const Fall &f : {Fall{'.', 0, "", "-1.5", "+1.50"}, Fall{',', 0, "", "-1.5", "+1,50"},
                          Fall{'.', 1, "", "-1.5", "+1.5"}, Fall{'.', 1, "", "", "+1.5"},
                          Fall{'.', 0, "OK", "-1.5", "OK +1.50"}, Fall{',', 0, "", "", "+1,50"}}) {
        dezimaltrennersetzen(f.trenner);
        global.einheitenfaktor = 0.001;
        massstatus.keinenullen = f.keinenullen;
        massstatus.vortext = QString::fromUtf8(f.vortext);
        bemassung.masszahltext = QString::fromUtf8(f.masszahltext);
        kotengrenzpunkte(sammeln, 0, 0, 0, -1500, 0, 100, 0, 50);
        EXPECT_EQ(mass.text, QString::fromUtf8(f.text)) << f.masszahltext << " " << f.keinenullen;
    }
}

// ---- angle dimensions ----

TEST_F(MasstextrahmenTest, AngleArcAcrossZero)
{
    // Legs at 350 and 10 degrees: beta becomes 370, the arc runs 350..370.
    massstatus.nachkommastellen = 0;
    // For angles textx and texty give the vertex at which the arc is drawn, (200, 300), although
    // the legs are passed around (0, 0).
    massstatus.textx = 200;
    massstatus.texty = 300;
    winkelmassgrenzpunkte(sammeln, 10, 0, 0, 98.4807753, 17.3648178, 98.4807753, -17.3648178, 20, 0);
    // Three leading points, one arc point per degree with both ends included (370 - 350 + 1 = 21),
    // and four text corners. The point for 350 + k therefore has the index 3 + k.
    ASSERT_EQ(gesammelt.size(), 3u + 21u + 4u);
    EXPECT_EQ(gesammelt[0], (Punkt{200, 300}));
    // With radius 20: 200 + 20 cos 350 = 219.7 becomes 220, and 300 + 3.47 becomes 303, lower on
    // the sheet because y grows downwards.
    EXPECT_EQ(gesammelt[3], (Punkt{220, 303}));  // 350
    EXPECT_EQ(gesammelt[13], (Punkt{220, 300})); // 360
    EXPECT_EQ(gesammelt[23], (Punkt{220, 297})); // 370
    EXPECT_EQ(mass.text, QStringLiteral(" 20 "));
}

TEST_F(MasstextrahmenTest, AngleTextBox)
{
    struct Fall
    {
        const char *name;
        double x2, y2, x3, y3;
        std::vector<Punkt> ecken;
    };
    massstatus.nachkommastellen = 0;
    massstatus.textx = 200;
    massstatus.texty = 300;
    // " 90 ": 24 x 14, radius 20, anchor 12 along the first leg.
    for (const Fall &f :
         {Fall{"aufrecht", 100, 0, 0, -100, {{212, 286}, {238, 286}, {238, 301}, {212, 301}}},
          Fall{"gewendet", -100, 0, 0, 100, {{164, 300}, {190, 300}, {190, 315}, {164, 315}}}}) {
        // The size and the first index count from the start of the vector, so the points of the
        // previous case must go.
        gesammelt.clear();
        winkelmassgrenzpunkte(sammeln, 10, 0, 0, f.x2, f.y2, f.x3, f.y3, 20, 0);
        ASSERT_EQ(gesammelt.size(), 3u + 91u + 4u) << f.name;
        EXPECT_EQ(std::vector<Punkt>(gesammelt.end() - 4, gesammelt.end()), f.ecken) << f.name;
        EXPECT_EQ(mass.text, QStringLiteral(" 90 ")) << f.name;
    }
}

TEST_F(MasstextrahmenTest, AngleTextSignsAndHorizontalFigure)
{
    massstatus.nachkommastellen = 0;
    massstatus.gradzeichen = 1;
    massstatus.zeichentilde = 1;
    // Legs at 45 and 0 degrees.
    winkelmassgrenzpunkte(sammeln, 10, 0, 0, 100, -100, 100, 0, 20, 0);
    // The tilde stands before the leading space and the degree sign after the trailing one, so the
    // spaces around the number remain inside the text.
    EXPECT_EQ(mass.text, QString::fromUtf8("~ 45 \xC2\xBA"));
    // The text follows the first leg, which rises at 45 degrees, until the setting for level
    // figures below forces 0.
    EXPECT_EQ(mass.schrift.neigung, 450);
    massvorgaben.masszahlwaagerecht = 1;
    winkelmassgrenzpunkte(sammeln, 10, 0, 0, 100, -100, 100, 0, 20, 0);
    EXPECT_EQ(mass.schrift.neigung, 0);
    bemassung.masszahltext = QStringLiteral("45.0");
    winkelmassgrenzpunkte(sammeln, 10, 0, 0, 100, -100, 100, 0, 20, 0);
    // The tilde and the degree sign are still switched on here, but a typed value replaces the
    // whole text.
    EXPECT_EQ(mass.text, QStringLiteral("45.0"));
}

TEST_F(MasstextrahmenTest, AngleExtentsWidenTheSelectionBox)
{
    massstatus.textx = 200;
    massstatus.texty = 300;
    winkelmassgrenzpunkte(sammeln, 10, 0, 0, 100, 0, 0, -100, 20, 0);
    // Inverted limits again, so that the box afterwards covers exactly the points of this
    // dimension and can be compared with the minimum and maximum of the collected ones.
    global.auswahlxmin = global.auswahlymin = 1e9;
    global.auswahlxmax = global.auswahlymax = -1e9;
    winkelmassgrenzenermitteln(10, 0, 0, 100, 0, 0, -100, 20, 0);
    double xmin = 1e9, ymin = 1e9, xmax = -1e9, ymax = -1e9;
    for (const Punkt &p : gesammelt) {
        xmin = std::min(xmin, p.x), ymin = std::min(ymin, p.y);
        xmax = std::max(xmax, p.x), ymax = std::max(ymax, p.y);
    }
    EXPECT_EQ(global.auswahlxmin, xmin);
    EXPECT_EQ(global.auswahlymin, ymin);
    EXPECT_EQ(global.auswahlxmax, xmax);
    EXPECT_EQ(global.auswahlymax, ymax);
    // Fixed numbers guard against both functions being wrong in the same way: the vertex gives the
    // left limit 200, the top of the arc 300 - 20 = 280.
    EXPECT_EQ(xmin, 200);
    EXPECT_EQ(ymin, 280);
}

} // namespace

} // namespace masstextrahmen_test
