// The plot-file reader: HP-GL/2 files built here from the language's public
// description, read into the entity model (positions in millimetres, y
// upward) and, where the size in the drawing matters, through the import.
#include <cmath>

#include "exchange/cadhilfen.h"
#include "exchange/cadimport.h"
#include "exchange/hpgllesen.h"

namespace hpgltest {

CadZeichnung lesen(const QByteArray &daten)
{
    CadZeichnung z;
    QString fehler;
    EXPECT_TRUE(hpgllesen(daten, z, fehler)) << fehler.toStdString();
    return z;
}

std::vector<const CadEintrag *> arten(const std::vector<CadEintrag> &liste, CadArt art)
{
    std::vector<const CadEintrag *> r;
    for (const CadEintrag &e : liste)
        if (e.art == art)
            r.push_back(&e);
    return r;
}

void punktgleich(const CadPunkt &p, double x, double y, const char *was)
{
    EXPECT_NEAR(p.x, x, 1e-6) << was;
    EXPECT_NEAR(p.y, y, 1e-6) << was;
}

// The first line of the model, from and to.
void linie(const CadZeichnung &z, double x1, double y1, double x2, double y2)
{
    const auto l = arten(z.modell, CadArt::Linie);
    ASSERT_FALSE(l.empty());
    punktgleich(l.front()->punkte[0], x1, y1, "Anfang");
    punktgleich(l.front()->punkte[1], x2, y2, "Ende");
}

// Base-64 encoded number of an encoded polyline.
QByteArray kodiert(long long v)
{
    long long rest = v < 0 ? (-v) * 2 + 1 : v * 2;
    QByteArray r;
    while (rest >= 64) {
        r += char(63 + rest % 64);
        rest /= 64;
    }
    r += char(191 + rest);
    return r;
}

TEST(Hpgl, ScalingGivesTheSizeAPlotterDraws)
{
    struct Fall
    {
        const char *name;
        QByteArray hpgl;
        double x1, y1, x2, y2; // mm
    };
    const std::vector<Fall> faelle = {
        {"anisotrop", "IN;IP0,0,4000,4000;SC0,100,0,100;PU0,0;PD100,0;", 0, 0, 100, 0},
        {"anisotrop mit Art", "IN;IP0,0,4000,4000;SC0,100,0,100,0;PU0,0;PD100,0;", 0, 0, 100, 0},
        {"isotrop mittig", "IN;IP0,0,8000,4000;SC0,100,0,100,1;PU0,0;PD100,100;", 50, 0, 150, 100},
        {"isotrop links unten", "IN;IP0,0,8000,4000;SC0,100,0,100,1,0,0;PU0,0;PD100,100;", 0, 0, 100, 100},
        {"Punktfaktor", "IN;IP1000,1000;SC0,40,0,40,2;PU0,0;PD10,0;", 25, 25, 35, 25},
        {"gespiegelt", "IN;IP0,0,4000,4000;SC100,0,0,100;PU0,0;PD100,0;", 100, 0, 0, 0},
        {"IP nach SC", "IN;SC0,100,0,100;IP0,0,8000,8000;PU0,0;PD100,0;", 0, 0, 200, 0},
        {"SC aus", "IN;IP0,0,4000,4000;SC0,100,0,100;SC;PU0,0;PD100,0;", 0, 0, 2.5, 0},
        {"relativ in Benutzereinheiten", "IN;IP0,0,4000,4000;SC0,100,0,100;PU10,10;PR;PD20,0;", 10, 10, 30, 10},
        {"IR", "IN;PS8000,4000;IR0,0,50,100;SC0,100,0,100;PU0,0;PD100,100;", 0, 0, 100, 100},
        {"SC ohne Breite bleibt aus", "IN;SC0,0,0,100;PU0,0;PD4000,0;", 0, 0, 100, 0},
        {"kodierte Polylinie skaliert", "IN;IP0,0,4000,4000;SC0,100,0,100;PU0,0;PE" + kodiert(100) + kodiert(0) + ";",
         0, 0, 100, 0},
        // Line breaks and spaces inside the encoded numbers are passed over.
        {"kodierte Polylinie umbrochen", "IN;PU0,0;PE" + kodiert(4000).insert(1, "\r\n") + " " + kodiert(0) + ";", 0, 0,
         100, 0},
    };
    for (const Fall &f : faelle) {
        SCOPED_TRACE(f.name);
        linie(lesen(f.hpgl), f.x1, f.y1, f.x2, f.y2);
    }
}

TEST_F(Importtest, HpglLineInUserUnitsArrivesAtTrueSize)
{
    const Cadergebnis e =
        cadimportieren(bytesschreiben(QStringLiteral("m.plt"), "IN;IP0,0,4000,4000;SC0,100,0,100;PU0,0;PD100,0;"));
    ASSERT_TRUE(e.gelesen) << e.fehler.toStdString();
    ASSERT_EQ(eintraege(1).size(), 1u);
    const tliniendaten *l = recordansehen<tliniendaten>(eintraege(1).front());
    EXPECT_NEAR(std::hypot(l->x2 - l->x1, l->y2 - l->y1), 100.0, 1e-9);
}

TEST(Hpgl, RotationTurnsThePlotOnItsPage)
{
    // The default page is A4 across: 297 x 210 mm.
    struct Fall
    {
        const char *drehung;
        double x1, y1, x2, y2;
    };
    for (const Fall &f : std::vector<Fall>{{"0", 0, 0, 100, 0},
                                           {"90", 297, 0, 297, 100},
                                           {"180", 297, 210, 197, 210},
                                           {"270", 0, 210, 0, 110}}) {
        SCOPED_TRACE(f.drehung);
        linie(lesen(QByteArray("IN;RO") + f.drehung + ";PU0,0;PD4000,0;"), f.x1, f.y1, f.x2, f.y2);
    }
    // Labels turn with the page; a turn that is not a quarter is ignored.
    const CadZeichnung z = lesen("IN;RO90;PA0,0;LBX\x03");
    ASSERT_EQ(arten(z.modell, CadArt::Text).size(), 1u);
    EXPECT_NEAR(arten(z.modell, CadArt::Text)[0]->z().drehwinkel, 90.0, 1e-9);
    linie(lesen("IN;RO45;PU0,0;PD4000,0;"), 0, 0, 100, 0);
}

TEST(Hpgl, TheEncodedPolylineLeavesThePenAsItsLastMove)
{
    // Last move down: the following PA draws on; last move up: it does not.
    const CadZeichnung unten = lesen("IN;PU;PE=" + kodiert(0) + kodiert(0) + kodiert(400) + kodiert(0) + ";PA800,0;");
    EXPECT_EQ(arten(unten.modell, CadArt::Linie).size(), 2u);
    const CadZeichnung oben =
        lesen("IN;PD;PE" + kodiert(400) + kodiert(0) + "<" + kodiert(400) + kodiert(0) + ";PA1600,0;");
    EXPECT_EQ(arten(oben.modell, CadArt::Linie).size(), 1u);
    // Flags with their eighth bit set, and 7-bit numbers.
    const CadZeichnung acht = lesen(QByteArray("IN;PU400,0;PE<\xbd") + kodiert(0) + kodiert(0) + "7_a;");
    linie(acht, 0, 0, 0, 0.025);
}

TEST(Hpgl, ArcsCirclesAndWedges)
{
    struct Fall
    {
        const char *name;
        QByteArray hpgl;
        double mx, my, radius, w1, w2; // the one arc (mm, degrees)
        size_t linien;
        double lx1, ly1, lx2, ly2; // the last line
    };
    const std::vector<Fall> faelle = {
        // Three points over the top; the pen goes on from the end point.
        {"AT oben", "IN;PU0,0;PD;AT400,400,800,0;PD800,400;", 10, 0, 10, 0, 180, 1, 20, 0, 20, 10},
        {"AT unten", "IN;PU0,0;PD;AT400,-400,800,0;", 10, 0, 10, 180, 0, 0, 0, 0, 0, 0},
        {"AA", "IN;PU400,0;PD;AA0,0,90;PD0,800;", 0, 0, 10, 0, 90, 1, 0, 10, 0, 20},
        // A mirroring scale turns the sweep: the quarter from (100, 0) to
        // (50, 50) about (100, 50) runs clockwise on the page.
        {"gespiegelt", "IN;IP0,0,4000,4000;SC100,0,0,100;PU0,0;PD;AA0,50,90;", 100, 50, 50, 180, 270, 0, 0, 0, 0, 0},
        // Wedge outline: the arc and both radii about the pen, which stays
        // in the centre.
        {"EW", "IN;PA1000,1000;EW400,0,90;PD1000,2000;", 25, 25, 10, 0, 90, 3, 25, 25, 25, 50},
        // A negative radius starts half a turn on.
        {"WG negativ", "IN;PA1000,1000;WG-400,0,90;", 25, 25, 10, 180, 270, 2, 25, 15, 25, 25},
    };
    for (const Fall &f : faelle) {
        SCOPED_TRACE(f.name);
        const CadZeichnung z = lesen(f.hpgl);
        const auto b = arten(z.modell, CadArt::Bogen);
        ASSERT_EQ(b.size(), 1u);
        punktgleich(b[0]->punkte[0], f.mx, f.my, "Mitte");
        EXPECT_NEAR(b[0]->z().radius, f.radius, 1e-9);
        EXPECT_NEAR(b[0]->z().winkel1, f.w1, 1e-9);
        EXPECT_NEAR(b[0]->z().winkel2, f.w2, 1e-9);
        const auto l = arten(z.modell, CadArt::Linie);
        ASSERT_EQ(l.size(), f.linien);
        if (!l.empty()) {
            punktgleich(l.back()->punkte[0], f.lx1, f.ly1, "letzte Linie");
            punktgleich(l.back()->punkte[1], f.lx2, f.ly2, "letzte Linie");
        }
    }
    // A circle under unequal scaling is an ellipse.
    const CadZeichnung z = lesen("IN;IP0,0,8000,4000;SC0,100,0,100;PA50,50;CI10;");
    const auto e = arten(z.modell, CadArt::Ellipse);
    ASSERT_EQ(e.size(), 1u);
    punktgleich(e[0]->punkte[0], 100, 50, "Mitte");
    punktgleich(e[0]->z().achse, 20, 0, "Achse");
    EXPECT_NEAR(e[0]->z().verhaeltnis, 0.5, 1e-12);
}

TEST(Hpgl, BezierCurvesAbsoluteAndRelative)
{
    const CadZeichnung z = lesen("IN;PU0,0;PD;BZ0,400,400,400,400,0;");
    const auto l = arten(z.modell, CadArt::Linie);
    ASSERT_EQ(l.size(), 16u);
    punktgleich(l[0]->punkte[0], 0, 0, "Anfang");
    punktgleich(l[7]->punkte[1], 5, 7.5, "Kurvenmitte");
    punktgleich(l[15]->punkte[1], 10, 0, "Ende");

    // Each relative curve counts from its own start.
    const CadZeichnung r = lesen("IN;PU1000,0;PD;BR0,400,400,400,400,0,0,400,400,400,400,0;");
    const auto rl = arten(r.modell, CadArt::Linie);
    ASSERT_EQ(rl.size(), 32u);
    punktgleich(rl[23]->punkte[1], 40, 7.5, "Mitte der zweiten Kurve");
    punktgleich(rl[31]->punkte[1], 45, 0, "Ende der zweiten Kurve");
}

TEST(Hpgl, LabelsLieAsTheLabelOriginSaysAndThePenGoesOnAfterThem)
{
    // Characters 2 x 3 mm: 3 mm from one character origin to the next, so
    // the four characters are 12 mm long. The pen is at (100, 50).
    struct Fall
    {
        const char *ursprung;
        uint8_t h, v;
        double ax, ay; // where the text starts on its baseline
        double bx, by; // alignment point
        double ex, ey; // the pen after the label
    };
    const std::vector<Fall> faelle = {
        {"1", 0, 0, 100, 50, 100, 50, 112, 50},     {"5", 1, 2, 94, 48.5, 100, 50, 106, 48.5},
        {"3", 0, 3, 100, 47, 100, 50, 112, 47},     {"7", 2, 0, 88, 50, 100, 50, 100, 50},
        {"16", 1, 3, 94, 45.5, 100, 48.5, 106, 45.5}, {"11", 0, 0, 101, 51.5, 101, 51.5, 113, 51.5},
    };
    for (const Fall &f : faelle) {
        SCOPED_TRACE(f.ursprung);
        const CadZeichnung z =
            lesen(QByteArray("IN;PA4000,2000;SI0.2,0.3;LO") + f.ursprung + ";LBABCD\x03PD4800,2000;");
        const auto t = arten(z.modell, CadArt::Text);
        ASSERT_EQ(t.size(), 1u);
        EXPECT_EQ(t[0]->z().text, QStringLiteral("ABCD"));
        EXPECT_NEAR(t[0]->z().hoehe, 3.0, 1e-9);
        EXPECT_EQ(t[0]->z().ausrichtungh, f.h);
        EXPECT_EQ(t[0]->z().ausrichtungv, f.v);
        punktgleich(t[0]->punkte[0], f.ax, f.ay, "Einfügepunkt");
        if (f.h != 0 || f.v != 0) {
            ASSERT_EQ(t[0]->punkte.size(), 2u);
            punktgleich(t[0]->punkte[1], f.bx, f.by, "Ausrichtungspunkt");
        }
        linie(z, f.ex, f.ey, 120, 50);
    }
    // Carriage return and line feed: the next line 2 character heights
    // below the start; the pen goes on after its end.
    const CadZeichnung z = lesen("IN;PA0,0;SI0.2,0.3;LBAB\r\nC\x03PD4000,-240;");
    const auto t = arten(z.modell, CadArt::Text);
    ASSERT_EQ(t.size(), 2u);
    EXPECT_EQ(t[1]->z().text, QStringLiteral("C"));
    punktgleich(t[1]->punkte[0], 0, -6, "zweite Zeile");
    linie(z, 3, -6, 100, -6);
}

TEST(Hpgl, DeviceControlAndJobLanguageLeadIntoTheDrawing)
{
    const std::vector<std::pair<const char *, QByteArray>> faelle = {
        // A plotter driver's device control before and after HP-GL/2.
        {"ESC.(", "\x1b.(;\x1b.I81;;17:\x1b.N;19:\x1b.M500:IN;SP1;PU0,0;PD4000,0;PU;SP0;\x1b.)"},
        {"ESC.( ohne Parameter", "\x1b.(\x1b.@;0:IN;PU0,0;PD4000,0;\x1b.Z"},
        // Job language choosing HP-GL/2, or PCL that enters it.
        {"PJL HPGL2", "\x1b%-12345X@PJL JOB\r\n@PJL ENTER LANGUAGE = HPGL2\r\nIN;PU0,0;PD4000,0;\x1b%-12345X"},
        {"PJL PCL", "\x1b%-12345X@PJL ENTER LANGUAGE=PCL\r\n\x1b" "E\x1b%1BIN;PU0,0;PD4000,0;\x1b%0A\x1b" "E"},
        {"PCL mit Muster", "\x1b" "E\x1b*c3W" "PD9\x1b%1BIN;PU0,0;PD4000,0;\x1b%0A"},
        // The plot's name in quotes holds no commands.
        {"BP mit Namen", "BP1,\"LBPD Plan\",5,1;IN;PU0,0;PD4000,0;"},
        {"Anführungszeichen ohne Ende", "IN;PU0,0;\"" + QByteArray(2000, ' ') + "PD4000,0;"},
    };
    for (const auto &[name, daten] : faelle) {
        SCOPED_TRACE(name);
        const CadZeichnung z = lesen(daten);
        EXPECT_EQ(arten(z.modell, CadArt::Linie).size(), 1u);
        linie(z, 0, 0, 100, 0);
    }
}

TEST_F(Importtest, HpglPenWidthsBecomeLineWeights)
{
    const CadZeichnung z = lesen("IN;SP1;PD400,0;PW0.5;PD800,0;SP2;PD1200,0;PW0.7,2;PD1600,0;SP1;PD2000,0;"
                                 "WU1;PW1;PD2400,0;");
    const auto l = arten(z.modell, CadArt::Linie);
    ASSERT_EQ(l.size(), 6u);
    EXPECT_EQ(l[0]->staerke, cadstaerkevonebene); // no width given: the drawing's default
    EXPECT_DOUBLE_EQ(l[1]->staerke, 0.5);
    EXPECT_DOUBLE_EQ(l[2]->staerke, 0.5);
    EXPECT_DOUBLE_EQ(l[3]->staerke, 0.7);
    EXPECT_DOUBLE_EQ(l[4]->staerke, 0.5);
    // Relative: one percent of the diagonal from P1 to P2 (the page).
    EXPECT_NEAR(l[5]->staerke, std::hypot(297.0, 210.0) / 100.0, 1e-9);

    // Through the import each line takes the pen of its width.
    const Cadergebnis e =
        cadimportieren(bytesschreiben(QStringLiteral("w.plt"), "IN;SP1;PW0.5;PD400,0;PW0.7;PD800,0;"));
    ASSERT_TRUE(e.gelesen) << e.fehler.toStdString();
    ASSERT_EQ(eintraege(1).size(), 2u);
    EXPECT_EQ(recordansehen<tliniendaten>(eintraege(1)[0])->stift, 5);
    EXPECT_EQ(recordansehen<tliniendaten>(eintraege(1)[1])->stift, 7);
}

TEST_F(Importtest, HpglLineTypesArriveAsLineStyles)
{
    const Cadergebnis e = cadimportieren(bytesschreiben(
        QStringLiteral("t.plt"), "IN;SP1;LT1;PD400,0;LT2;PD800,0;LT4;PD1200,0;LT;PD1600,0;LT99;PD2000,0;"));
    ASSERT_TRUE(e.gelesen) << e.fehler.toStdString();
    ASSERT_EQ(eintraege(1).size(), 5u);
    const int16_t erwartet[5] = {4, 2, 6, 1, 6};
    for (int k = 0; k < 5; ++k)
        EXPECT_EQ(recordansehen<tliniendaten>(eintraege(1)[size_t(k)])->linienstil, erwartet[k]) << k;
}

TEST(Hpgl, TheInputWindowClips)
{
    linie(lesen("IN;IW0,0,2000,2000;PU0,1000;PD4000,1000;"), 0, 25, 50, 25);
    // In user units, kept in plotter units when the scaling changes.
    linie(lesen("IN;IP0,0,4000,4000;SC0,100,0,100;IW0,0,50,50;SC;PU0,1000;PD4000,1000;"), 0, 25, 50, 25);
    {
        // The window cuts the circle about (50, 50) along x = 50: the left half stays.
        const CadZeichnung z = lesen("IN;IW0,0,2000,4000;PA2000,2000;CI400;");
        EXPECT_TRUE(arten(z.modell, CadArt::Kreis).empty());
        const auto b = arten(z.modell, CadArt::Bogen);
        ASSERT_EQ(b.size(), 1u);
        EXPECT_NEAR(b[0]->z().winkel1, 90.0, 1e-9);
        EXPECT_NEAR(b[0]->z().winkel2, 270.0, 1e-9);
    }
    {
        // A label outside goes, what follows inside stays; IW; opens the page again.
        const CadZeichnung z = lesen("IN;IW0,0,100,100;PA4000,4000;LBX\x03PA50,50;PD60,60;IW;PD4000,4000;");
        EXPECT_TRUE(arten(z.modell, CadArt::Text).empty());
        EXPECT_EQ(arten(z.modell, CadArt::Linie).size(), 2u);
    }
}

// Polygon mode: closing a subpolygon (PM1, PM2) gives the edge back to the
// point its first edge began at, as EP draws it; a pen-up move between
// subpolygons draws nothing.
TEST(Hpgl, PolygonModeClosesEachSubpolygon)
{
    const CadZeichnung z = lesen("IN;PA0,0;PM0;PD400,0,400,400,0,400;PM1;PU800,0;PD1200,0,1200,400;PM2;EP;"
                                 "PU2000,0;PD2400,0;");
    const auto l = arten(z.modell, CadArt::Linie);
    ASSERT_EQ(l.size(), 8u);
    punktgleich(l[3]->punkte[0], 0, 10, "Schluss des Quadrats");
    punktgleich(l[3]->punkte[1], 0, 0, "Schluss des Quadrats");
    punktgleich(l[6]->punkte[0], 30, 10, "Schluss des Dreiecks");
    punktgleich(l[6]->punkte[1], 20, 0, "Schluss des Dreiecks");
    // After the polygon the pen goes on from where it stood.
    punktgleich(l[7]->punkte[0], 50, 0, "danach");
}

TEST_F(Importtest, HpglPagesBecomeSheets)
{
    {
        const CadZeichnung z = lesen("IN;PD400,0;PG;PU0,0;PD0,400;PG;");
        ASSERT_EQ(z.layouts.size(), 2u);
        EXPECT_EQ(z.layouts[0].name, QStringLiteral("Seite 1"));
        EXPECT_EQ(z.layouts[1].name, QStringLiteral("Seite 2"));
        EXPECT_EQ(z.modell.size(), 1u);
        EXPECT_EQ(z.layouts[1].eintraege.size(), 1u);
    }
    // A page advance with nothing after it makes no page.
    EXPECT_EQ(lesen("IN;PD400,0;PG;PG;IN;\x0c").layouts.size(), 1u);

    // The import asks for the page and brings the chosen one (one line on
    // page 1, two on page 2); an answer out of range takes the first page,
    // and the batch converter asks nothing and takes the first.
    const QString datei = bytesschreiben(QStringLiteral("p.plt"), "IN;PD400,0;PG;PU0,0;PD0,400,400,400;PG;");
    struct Fall
    {
        const char *name;
        int antwort;
        uint8_t stapel;
        int fragen;
        size_t linien;
    };
    const Fall faelle[] = {
        {"zweite Seite", 1, 0, 1, 2},
        {"erste Seite", 0, 0, 1, 1},
        {"Antwort zu groß", 2, 0, 1, 1},
        {"Antwort negativ", -1, 0, 1, 1},
        {"Stapel fragt nicht", 1, 1, 0, 1},
    };
    for (const Fall &f : faelle) {
        systemkerninitialisieren();
        protokoll.aufrufe.clear();
        protokoll.blattantwort = f.antwort;
        cadimport.stapelkonvertierung = f.stapel;
        const Cadergebnis e = cadimportieren(datei);
        cadimport.stapelkonvertierung = 0;
        ASSERT_TRUE(e.gelesen) << f.name << ": " << e.fehler.toStdString();
        EXPECT_EQ(protokoll.anzahl("blattwaehlen"), f.fragen) << f.name;
        if (f.fragen)
            EXPECT_EQ(protokoll.argumente("blattwaehlen"),
                      (QStringList{QStringLiteral("Seite 1"), QStringLiteral("Seite 2")}))
                << f.name;
        EXPECT_EQ(eintraege(1).size(), f.linien) << f.name;
    }
}

TEST(Hpgl, HostileNumbersAreRangeCheckedBeforeTheyBecomeIntegers)
{
    const QByteArray riesig(400, '9');
    struct Fall
    {
        const char *name;
        QByteArray hpgl;
        std::function<void(const CadZeichnung &)> pruefen;
    };
    auto stiftebene = [](const char *name) {
        return [name](const CadZeichnung &z) {
            ASSERT_FALSE(z.modell.empty());
            EXPECT_EQ(z.ebenen[size_t(z.modell.back().ebene)].name, QString::fromLatin1(name));
        };
    };
    auto durchgezogen = [](const CadZeichnung &z) {
        ASSERT_FALSE(z.modell.empty());
        EXPECT_EQ(z.modell.back().linientyp, cadtypvonebene);
    };
    auto linien = [](size_t n) {
        return [n](const CadZeichnung &z) { EXPECT_EQ(arten(z.modell, CadArt::Linie).size(), n); };
    };
    const std::vector<Fall> faelle = {
        {"SP gross", "IN;SP999999999999;PD400,0;", stiftebene("Stift 255")},
        {"SP negativ", "IN;SP-999999999999;PD400,0;", stiftebene("Stift 0")},
        {"SP ueber jeden Bereich", "IN;SP2;SP" + riesig + ";PD400,0;", stiftebene("Stift 2")},
        {"LT gross", "IN;LT999999999999;PD400,0;", durchgezogen},
        {"LT unter int", "IN;LT-3000000000;PD400,0;", durchgezogen},
        {"PE Stift gross", "IN;PE:" + kodiert(1ll << 35) + kodiert(400) + kodiert(0) + ";", stiftebene("Stift 255")},
        {"PE Bruchbits", "IN;PE>" + kodiert(1000000) + kodiert(400) + kodiert(0) + kodiert(0) + kodiert(400) + ";",
         linien(2)},
        {"PE lange Zahl", "IN;PE" + QByteArray(300, '?') + kodiert(1) + kodiert(400) + kodiert(0) + ";", linien(1)},
        {"CI winzige Sehne", "IN;PA1000,1000;CI400,0.0000001;",
         [](const CadZeichnung &z) { EXPECT_EQ(arten(z.modell, CadArt::Kreis).size(), 1u); }},
        {"AA riesiger Winkel", "IN;PU400,0;PD;AA0,0,999999999999;",
         [](const CadZeichnung &z) { EXPECT_EQ(arten(z.modell, CadArt::Kreis).size(), 1u); }},
        {"AT auf einem Punkt", "IN;PU0,0;PD;AT0,0,0,0;PD400,0;", linien(1)},
        {"winziger Punktfaktor", "IN;SC0,0.000000000001,0,0.000000000001,2;PD999999999999,0;", linien(1)},
        {"P1 gleich P2", "IN;IP0,0,0,0;SC0,100,0,100;PD100,100;", linien(1)},
        {"PW ausser Bereich", "IN;PW-1;PW99999999999;PW0.5,99999999999;PD400,0;",
         [](const CadZeichnung &z) { EXPECT_EQ(z.modell.back().staerke, cadstaerkevonebene); }},
        {"Schrift ohne Groesse", "IN;SI0,0;DI0,0;LO99999999999;LBX\x03",
         [](const CadZeichnung &z) {
             const auto t = arten(z.modell, CadArt::Text);
             ASSERT_EQ(t.size(), 1u);
             EXPECT_NEAR(t[0]->z().hoehe, 2.7, 1e-9);
             EXPECT_EQ(t[0]->z().drehwinkel, 0.0);
             EXPECT_EQ(t[0]->z().ausrichtungh, 0);
         }},
        {"PS ausser Bereich", "IN;PS0,0;PS99999999999999;RO180;PU0,0;PD4000,0;",
         [](const CadZeichnung &z) { linie(z, 297, 210, 197, 210); }},
        {"Zahl mit zwei Punkten", "IN;PD1.2.3,5;PD400,0;", linien(1)},
        {"Zeichenschritt weit", "IN;CP99999999999,99999999999;LBX\x03",
         [](const CadZeichnung &z) { EXPECT_EQ(arten(z.modell, CadArt::Text).size(), 1u); }},
        {"Gerätesteuerung ohne Ende", "\x1b.I" + QByteArray(1000, ';') + "IN;PD400,0;", linien(1)},
    };
    for (const Fall &f : faelle) {
        SCOPED_TRACE(f.name);
        f.pruefen(lesen(f.hpgl));
    }
}

} // namespace hpgltest
