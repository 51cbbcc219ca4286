// The dimension emitters of the MBA writer by the worked examples of their
// rules, with a text measure of fixed proportions: the height texts with
// their signs, the angle and arc texts with the degree sign and the blank
// behind, the legs, arcs and terminators, the dimension text record with
// the anchor the DXF converter expects, and the value texts of linear
// dimensions and dimension arrows.
#include "mbatest.h"

#include <cmath>
#include <functional>

#include "exchange/mbamasse.h"
#include "geometrie/winkel.h"
#include "kernel/bemassung/bemassung.h"
#include "kernel/speicher/exportschalter.h"

namespace mbamasse_test {

using namespace mbatest;

class Mbamasse : public Mbatest
{
protected:
    void SetUp() override
    {
        Mbatest::SetUp();
        TMassstatus &m = massstatus;
        m = TMassstatus{};
        m.schriftart = QStringLiteral("Arial");
        m.texthoehe = 2.5f;
        m.toleranzhoehe = 2.0f;
        m.nachkommastellen = 2;
        m.linienstil = 1;
        m.masslinienstift = 3;
        m.begrenzungsstift = 3;
        m.begrenzungsgroesse = 2.0f;
        m.hilfslinienueberstand = 2.0f;
        m.hilfslinienlaenge = 3.0f;
        bemassung.masszahltext.clear();
        mbaschreiber.objektstift = 3;
    }
    // The texts of the "D" records of the lines.
    static QStringList texte(const std::vector<Record> &r)
    {
        QStringList t;
        for (const Record &d : nur(r, QStringLiteral("D")))
            t << d.werte.value(8);
        return t;
    }
    static Punkt bei(Punkt p, double r, double winkel) { return punktinrichtung(p, r, winkel); }
};

// --- Height levels ------------------------------------------------------------

TEST_F(Mbamasse, HoehentexteMitVorzeichen)
{
    struct Fall
    {
        const char *name;
        double dy;        // P2 above P1 (positive) or below
        double bezug;     // reference value, drawing units
        uint8_t nk;
        const char *wert; // the edited value, or nullptr
        uint8_t kotenbezug;
        const char *text;
    };
    const Fall faelle[] = {
        {"200 darüber", 200, 0, 2, nullptr, 0, "+0.20"},
        {"200 darunter", -200, 0, 2, nullptr, 0, "-0.20"},
        {"gleiche Höhe", 0, 0, 2, nullptr, 0, "±0.00"},
        {"gleiche Höhe, drei Stellen", 0, 0, 3, nullptr, 0, "±0.00"},
        {"Bezug 3 m, darunter", -200, 3000, 2, nullptr, 0, "2.80"},
        {"Bezug 3 m, darüber", 200, 3000, 2, nullptr, 0, "3.20"},
        {"Zentimeter mit einer Stelle", 255, 0, 6, nullptr, 0, "+25.5"},
        {"editiert negativ", 0, 0, 2, "-0.45", 0, "-0.45"},
        {"editiert null", 0, 0, 2, "+0", 0, "±0.00"},
        {"editiert mit Bezug", 0, 3000, 2, "1.5", 0, "4.50"},
        {"editiert, Bezug nicht addieren", 0, 3000, 2, "1.5", 1, "1.50"},
        {"architektengerecht null", 0, 0, 4, "+0.00", 0, "±0.00"},
    };
    global.einheit = 3;
    global.einheitenfaktor = 0.001;
    global.einheitenname = QStringLiteral("m");
    for (const Fall &f : faelle) {
        SCOPED_TRACE(f.name);
        massstatus.bezugsgroesse = f.bezug;
        massstatus.nachkommastellen = f.nk;
        bemassung.masszahltext = f.wert ? QString::fromUtf8(f.wert) : QString();
        const std::vector<Record> r = records(zeilen([&] {
            hoehenkotenschreiben(12, 0, 1000, 0, 1000 - f.dy, 50, 500, 60, 480, 3, 0, f.kotenbezug);
        }));
        EXPECT_EQ(texte(r), QStringList{QString::fromUtf8(f.text)});
    }
    // On a machine writing the comma, the height carries it.
    dezimaltrennersetzen(QLatin1Char(','));
    massstatus.bezugsgroesse = 0;
    massstatus.nachkommastellen = 2;
    bemassung.masszahltext.clear();
    const std::vector<Record> komma =
        records(zeilen([] { hoehenkotenschreiben(12, 0, 1000, 0, 800, 50, 500, 60, 480, 3, 0, 0); }));
    EXPECT_EQ(texte(komma), QStringList{QStringLiteral("+0,20")});
    // A later object is written in the drawing's unit again.
    EXPECT_EQ(global.einheitenfaktor, 0.001);
}

TEST_F(Mbamasse, HoehenkoteDreieckUndFadenkreuz)
{
    // Symbol size 0: the triangle's sides are 4 long, its height 2·√3, its
    // apex on the level at (P4.x, P3.y), its base on the side of P4.
    std::vector<Record> r = records(zeilen([] { hoehenkotenschreiben(12, 0, 1000, 0, 800, 50, 500, 60, 480, 3, 0, 0); }));
    std::vector<Record> l = nur(r, QStringLiteral("L"));
    ASSERT_EQ(l.size(), 4u);
    EXPECT_EQ(l[0].werte, (QStringList{"50", "500", "60", "500"}));
    EXPECT_EQ(l[1].werte, (QStringList{"60", "500", "58", "496.5359"}));
    EXPECT_EQ(l[2].werte, (QStringList{"58", "496.5359", "62", "496.5359"}));
    EXPECT_EQ(l[3].werte, (QStringList{"62", "496.5359", "60", "500"}));
    // The text starts at the base's left corner, its top 1.1 t above it.
    const Record d = nur(r, QStringLiteral("D"))[0];
    const double t = std::lround(1.2 * 400) / 100.0; // cell of the 1.57 × 2.5 (rounded 4) × 100 font
    EXPECT_NEAR(d.zahl(0), 58, 1e-4);
    EXPECT_NEAR(d.zahl(1), 496.5359 - 1.1 * t, 1e-4);

    // The crosshair: a vertical and a horizontal line of 6 and a circle of radius 2.
    massstatus.darstellungsart = 1;
    r = records(zeilen([] { hoehenkotenschreiben(12, 0, 1000, 0, 800, 50, 500, 60, 480, 3, 0, 0); }));
    l = nur(r, QStringLiteral("L"));
    ASSERT_EQ(l.size(), 3u);
    EXPECT_EQ(l[1].werte, (QStringList{"60", "497", "60", "503"}));
    EXPECT_EQ(l[2].werte, (QStringList{"57", "500", "63", "500"}));
    ASSERT_EQ(nur(r, QStringLiteral("B")).size(), 1u);
    EXPECT_EQ(nur(r, QStringLiteral("B"))[0].werte, (QStringList{"60", "500", "2", "2", "0", "360", "0"}));

    // A single upper tolerance with "±": "±+0.05"; a suffix of one blank writes nothing.
    massstatus.darstellungsart = 0;
    massstatus.toleranzoben = QStringLiteral("+0.05");
    massstatus.zeichenplusminus = 1;
    r = records(zeilen([] { hoehenkotenschreiben(12, 0, 1000, 0, 800, 50, 500, 60, 480, 3, 0, 0); }));
    EXPECT_EQ(texte(r), (QStringList{"+200.00", QString::fromUtf8("±+0.05")}));
}

TEST_F(Mbamasse, HoehenkoteOhneZahlSchreibtNichts)
{
    bemassung.masszahltext = QStringLiteral("keine Zahl");
    bool geworfen = false;
    const QStringList z = zeilen([&] {
        try {
            hoehenkotenschreiben(12, 0, 1000, 0, 800, 50, 500, 60, 480, 3, 0, 0);
        } catch (const std::exception &) {
            geworfen = true;
        }
    });
    EXPECT_TRUE(geworfen);
    EXPECT_TRUE(z.isEmpty());
}

TEST_F(Mbamasse, TexthoehenAusFremdenDateienBleibenBegrenzt)
{
    // Rounded to whole units first, then in hundredths; a height near the
    // integer range (a foreign plan's) is held at 1,000,000 rather than
    // overflowing, not-a-number gives the least height.
    struct Fall
    {
        double h;
        int32_t ganz;
    };
    for (const Fall &f : {Fall{2.5, 400}, Fall{0.0, 1}, Fall{-3.0, 1}, Fall{0.3, 1}, Fall{1e30, 1000000},
                          Fall{9.2e18, 1000000}, Fall{-1e30, 1}, Fall{std::nan(""), 1}})
        EXPECT_EQ(masszeichenhoeheganz(1.57, f.h), f.ganz) << f.h;

    // Every emitter that measures a tolerance or an elevation text at such a
    // height still writes its texts.
    const float riesig = 3.0e38f;
    massstatus.texthoehe = riesig;
    massstatus.toleranzhoehe = riesig;
    massstatus.toleranzoben = QStringLiteral("+0.05");
    massstatus.toleranzunten = QStringLiteral("-0.05");
    const std::vector<std::function<void()>> emitter = {
        [] { hoehenkotenschreiben(12, 0, 1000, 0, 800, 50, 500, 60, 480, 3, 0, 0); },
        [] { vermassungslinienschreiben(0, 0, 0, 100, 0, 0, 10, 100, 10, 0); },
        [] { winkelbogenbemassungschreiben(14, 100, 100, 150, 100, 100, 50, 110, 110, 3, 0); },
        [] { winkelbogenbemassungschreiben(11, 100, 100, 150, 100, 100, 50, 110, 110, 3, 0); },
    };
    for (std::size_t i = 0; i < emitter.size(); ++i)
        EXPECT_GE(nur(records(zeilen(emitter[i])), QStringLiteral("D")).size(), 2u) << "Emitter " << i;
}

// --- Angle dimension with arc (type 14) and arc length (type 11) ------------

TEST_F(Mbamasse, WinkelMitBogenNeunzigGrad)
{
    massstatus.gradzeichen = 1;
    massstatus.begrenzungsart = 0;
    const Punkt p1{100, 100};
    const Punkt p4 = bei(p1, 20, 45);
    const auto schreiben = [&] {
        return records(zeilen([&] {
            winkelbogenbemassungschreiben(14, 100, 100, 150, 100, 100, 50, p4.x, p4.y, 3, 0);
        }));
    };
    std::vector<Record> r = schreiben();
    EXPECT_EQ(texte(r), QStringList{QString::fromUtf8("90.00º ")});
    // One arc from 0 to 90 (the text stands above, no gap), the terminators'
    // tips at the arc's ends, their bodies along the arc.
    const std::vector<Record> b = nur(r, QStringLiteral("B"));
    ASSERT_EQ(b.size(), 1u);
    EXPECT_EQ(b[0].werte, (QStringList{"100", "100", "20", "20", "0", "90", "0"}));
    const std::vector<Record> l = nur(r, QStringLiteral("L"));
    ASSERT_EQ(l.size(), 8u); // two triangles and two extension lines
    EXPECT_EQ(QStringList(l[0].werte.mid(2, 2)), (QStringList{"120", "100"}));
    EXPECT_EQ(QStringList(l[3].werte.mid(2, 2)), (QStringList{"100", "80"}));
    dezimaltrennersetzen(QLatin1Char(','));
    r = schreiben();
    EXPECT_EQ(texte(r), QStringList{QString::fromUtf8("90,00º ")});
}

TEST_F(Mbamasse, WinkelMitBogenGegenDenUhrzeigersinn)
{
    struct Fall
    {
        double s, e;
        const char *text;
        const char *von, *bis;
    };
    for (const Fall &f : {Fall{300, 30, "90.00 ", "300", "390"}, Fall{30, 300, "270.00 ", "30", "300"}}) {
        SCOPED_TRACE(f.text);
        const Punkt p1{100, 100}, p2 = bei(p1, 50, f.s), p3 = bei(p1, 50, f.e), p4 = bei(p1, 20, f.s + 10);
        const std::vector<Record> r = records(zeilen([&] {
            winkelbogenbemassungschreiben(14, p1.x, p1.y, p2.x, p2.y, p3.x, p3.y, p4.x, p4.y, 3, 0);
        }));
        EXPECT_EQ(texte(r), QStringList{QString::fromLatin1(f.text)});
        const std::vector<Record> b = nur(r, QStringLiteral("B"));
        ASSERT_EQ(b.size(), 1u);
        EXPECT_EQ(b[0].werte[4], QString::fromLatin1(f.von));
        EXPECT_EQ(b[0].werte[5], QString::fromLatin1(f.bis));
    }
    // Exactly one "~"; feet change nothing of the degrees.
    massstatus.zeichentilde = 1;
    global.einheit = 6;
    const Punkt p4 = bei({100, 100}, 20, 45);
    const std::vector<Record> r = records(
        zeilen([&] { winkelbogenbemassungschreiben(14, 100, 100, 150, 100, 100, 50, p4.x, p4.y, 3, 0); }));
    EXPECT_EQ(texte(r), QStringList{QStringLiteral("~90.00 ")});
}

TEST_F(Mbamasse, BogenlaengeUnabhaengigVomZoom)
{
    struct Fall
    {
        double radius;
        uint8_t nk, keinenullen;
        const char *text;
    };
    for (const Fall &f : {Fall{10, 2, 0, "15.71"}, Fall{10, 1, 1, "15.7"}, Fall{10, 1, 0, "15.7"},
                          Fall{10, 3, 0, "15.708"}, Fall{15.5 * 2 / 3.14159265358979323846, 3, 1, "15.5"}}) {
        SCOPED_TRACE(f.text);
        massstatus.nachkommastellen = f.nk;
        massstatus.keinenullen = f.keinenullen;
        global.zoomfaktor = 0.37; // the main window's zoom plays no part
        const double r = f.radius;
        const std::vector<Record> rec = records(zeilen([&] {
            bogenbemassungschreiben(11, 100 + r, 100, 105 + r, 100, 100, 100 - r, 100, 95 - r, 3, 0);
        }));
        ASSERT_FALSE(texte(rec).isEmpty());
        EXPECT_EQ(texte(rec)[0], QString::fromLatin1(f.text));
    }
    // The text after the value goes into a record of its own behind it.
    massstatus.nachkommastellen = 2;
    massstatus.keinenullen = 0;
    massstatus.nachtext = QString::fromUtf8("m²");
    massstatus.hilfslinienlaenge = -1;
    const std::vector<Record> rec =
        records(zeilen([] { bogenbemassungschreiben(11, 110, 100, 115, 100, 100, 90, 100, 85, 3, 0); }));
    EXPECT_EQ(texte(rec), (QStringList{"15.71", QString::fromUtf8(" m²")}));
    // With the length -1 each extension line ends on its measured point.
    const std::vector<Record> l = nur(rec, QStringLiteral("L"));
    ASSERT_EQ(l.size(), 2u);
    EXPECT_EQ(QStringList(l[0].werte.mid(2, 2)), (QStringList{"110", "100"}));
    EXPECT_EQ(QStringList(l[1].werte.mid(2, 2)), (QStringList{"100", "90"}));
}

TEST_F(Mbamasse, BogenMitLueckeFuerDenText)
{
    massstatus.textlage = 1;
    // "15.71" measured at 1.38 × 2.5 × 100 pixels: 10 drawing units wide.
    const double w = std::round(std::lround(0.6 * 345 * 5) / 100.0);
    struct Fall
    {
        double y4;   // the dimension arc's radius is 100 - y4
        double luecke; // half the gap in degrees: 0.6 w / k, k the arc length per degree, at least 1
    };
    for (const Fall &f : {Fall{70, 0.6 * w / 1.0}, Fall{0, 0.6 * w / (2 * 100 * 3.141592653589793 / 360)}}) {
        SCOPED_TRACE(f.y4);
        const std::vector<Record> r =
            records(zeilen([&] { bogenbemassungschreiben(11, 110, 100, 130, 100, 100, 90, 100, f.y4, 3, 0); }));
        const std::vector<Record> b = nur(r, QStringLiteral("B"));
        ASSERT_EQ(b.size(), 2u);
        EXPECT_EQ(b[0].werte[4], QStringLiteral("0"));
        EXPECT_NEAR(b[0].zahl(5), 45 - f.luecke, 1e-3);
        EXPECT_NEAR(b[1].zahl(4), 45 + f.luecke, 1e-3);
        EXPECT_EQ(b[1].werte[5], QStringLiteral("90"));
    }
}

// --- Angle dimension with symbol (type 10) -----------------------------------

TEST_F(Mbamasse, WinkelMitSymbol)
{
    massstatus.gradzeichen = 1;
    massstatus.textx = 100;
    massstatus.texty = 100;
    const auto schreiben = [](double s, double e) {
        const Punkt p2 = punktinrichtung({0, 0}, 10, s), p3 = punktinrichtung({0, 0}, 10, e);
        return records(zeilen([&] { winkelbemassungschreiben(10, 0, 0, p2.x, p2.y, p3.x, p3.y, 10, 0, 0); }));
    };
    std::vector<Record> r = schreiben(30, 120);
    std::vector<Record> l = nur(r, QStringLiteral("L"));
    ASSERT_EQ(l.size(), 2u);
    EXPECT_EQ(l[0].werte, (QStringList{"100", "100", "108.6603", "95"}));
    EXPECT_EQ(l[1].werte, (QStringList{"100", "100", "95", "91.3397"}));
    ASSERT_EQ(nur(r, QStringLiteral("B")).size(), 1u);
    EXPECT_EQ(nur(r, QStringLiteral("B"))[0].werte, (QStringList{"100", "100", "5", "5", "30", "120", "0"}));
    EXPECT_EQ(texte(r), QStringList{QString::fromUtf8("90.00º")});

    struct Fall
    {
        double s, e;
        const char *text, *von, *bis;
    };
    for (const Fall &f : {Fall{300, 10, "70.00º", "300", "370"}, Fall{10, 300, "70.00º", "300", "370"}}) {
        SCOPED_TRACE(f.s);
        r = schreiben(f.s, f.e);
        EXPECT_EQ(texte(r), QStringList{QString::fromUtf8(f.text)});
        ASSERT_EQ(nur(r, QStringLiteral("B")).size(), 1u);
        EXPECT_EQ(nur(r, QStringLiteral("B"))[0].werte[4], QString::fromLatin1(f.von));
        EXPECT_EQ(nur(r, QStringLiteral("B"))[0].werte[5], QString::fromLatin1(f.bis));
    }
    // No decimals: 89.99996 degrees read 90; an edited value stays as it is.
    massstatus.nachkommastellen = 0;
    EXPECT_EQ(texte(schreiben(0, 89.99996)), QStringList{QString::fromUtf8("90º")});
    bemassung.masszahltext = QStringLiteral("rechter Winkel");
    EXPECT_EQ(texte(schreiben(30, 120)), QStringList{QStringLiteral("rechter Winkel")});
}

TEST_F(Mbamasse, WinkelMitSymbolWaagerecht)
{
    massvorgaben.masszahlwaagerecht = 1;
    massstatus.textx = 100;
    massstatus.texty = 100;
    struct Fall
    {
        double s, e;
        const char *winkel;
    };
    for (const Fall &f : {Fall{45, 180, "360"}, Fall{90, 0, "0"}}) {
        SCOPED_TRACE(f.s);
        const Punkt p2 = punktinrichtung({0, 0}, 10, f.s), p3 = punktinrichtung({0, 0}, 10, f.e);
        const std::vector<Record> r = records(
            zeilen([&] { winkelbemassungschreiben(10, 0, 0, p2.x, p2.y, p3.x, p3.y, 10, 0, 0); }));
        ASSERT_EQ(nur(r, QStringLiteral("D")).size(), 1u);
        // The text angle as the DXF converter gets it (normalised).
        EXPECT_EQ(nur(r, QStringLiteral("D"))[0].werte[4], QString::fromLatin1(f.winkel));
    }
}

// --- The dimension text record -------------------------------------------------

TEST_F(Mbamasse, MasstextrecordUndAnkerFuerDenDxfKonverter)
{
    struct Fall
    {
        double winkel;
        bool dwg;
        double dx, dy; // the anchor's move in units of the height
        const char *geschrieben;
    };
    for (const Fall &f : {Fall{0, false, 0, 0, "0"}, Fall{90, false, 1, -1, "90"}, Fall{180, false, 0, -2, "180"},
                          Fall{450.5, false, 0.99996192, -1.2145486, "90.5"}, Fall{450.5, true, 0, 0, "450.5"}}) {
        SCOPED_TRACE(f.geschrieben);
        exportschalter.dwgexportziel = f.dwg ? 1 : 0;
        const std::vector<Record> r =
            records(zeilen([&] { masstextschreiben(QStringLiteral("12"), QStringLiteral("Arial"), 10, 20, 2.5, f.winkel); }));
        ASSERT_EQ(r.size(), 1u);
        const QStringList &w = r[0].werte;
        EXPECT_NEAR(w[0].toDouble(), 10 + f.dx * 2.5, 1e-4);
        EXPECT_NEAR(w[1].toDouble(), 20 + f.dy * 2.5, 2e-4);
        EXPECT_EQ(w.mid(2), (QStringList{"2.5", "1000", f.geschrieben, "Arial", "0", "1", "12", "00"}));
    }
    // -30 becomes 330 before the y correction.
    exportschalter.dwgexportziel = 0;
    EXPECT_EQ(records(zeilen([] { masstextschreiben("x", "Arial", 0, 0, 1, -30); }))[0].werte[4],
              QStringLiteral("330"));
    // "G" gets a blank; a CR goes, at the end or inside.
    for (const auto &[text, zeile, format] :
         {std::tuple{"G", "G ", "00"}, std::tuple{"12,5\r", "12,5", "0000"}, std::tuple{"1\r2", "12", "00"}}) {
        const std::vector<Record> r =
            records(zeilen([&] { masstextschreiben(QString::fromLatin1(text), "Arial", 0, 0, 1, 0); }));
        EXPECT_EQ(r[0].werte[8], QString::fromLatin1(zeile));
        EXPECT_EQ(r[0].werte[9], QString::fromLatin1(format));
    }
}

// --- Linear dimensions and dimension arrows ----------------------------------

TEST_F(Mbamasse, LineareBemassungTextwinkelUndPfeile)
{
    struct Fall
    {
        Punkt p1, p2;
        const char *winkel;
    };
    // A dimension pointing left reads upright; 91 is not turned, 91.5 is.
    for (const Fall &f : {Fall{{100, 50}, {0, 50}, "360"},
                          Fall{{0, 0}, punktinrichtung({0, 0}, 100, 91), "91"},
                          Fall{{0, 0}, punktinrichtung({0, 0}, 100, 91.5), "271.5"}}) {
        SCOPED_TRACE(f.winkel);
        const std::vector<Record> r = records(zeilen([&] {
            vermassungslinienschreiben(0, f.p1.x, f.p1.y, f.p2.x, f.p2.y, f.p1.x, f.p1.y + 10, f.p2.x, f.p2.y + 10,
                                       0);
        }));
        ASSERT_FALSE(nur(r, QStringLiteral("D")).empty());
        EXPECT_EQ(nur(r, QStringLiteral("D"))[0].werte[4], QString::fromLatin1(f.winkel));
    }
}

TEST_F(Mbamasse, LineareBemassungWerteUndHilfslinien)
{
    // An edited value alone: no prefix, no unit.
    massstatus.zeichenm = 1;
    massstatus.einheitanzeigen = 1;
    bemassung.masszahltext = QStringLiteral("1,00");
    std::vector<Record> r =
        records(zeilen([] { vermassungslinienschreiben(5, 0, 0, 100, 0, 0, 10, 100, 10, 0); }));
    EXPECT_EQ(texte(r), QStringList{QStringLiteral("1,00")});
    // A measured diameter: "M", "Ø" and "D" in front, the unit behind.
    bemassung.masszahltext.clear();
    massstatus.zeichend = 1;
    massstatus.zeichendurchmesser = 1;
    massstatus.zeichentilde = 1;
    r = records(zeilen([] { vermassungslinienschreiben(5, 0, 0, 100, 0, 0, 10, 100, 10, 0); }));
    EXPECT_EQ(texte(r), (QStringList{QString::fromUtf8("M~ØD100.00"), QStringLiteral(" mm ")}));

    // With the length -1 the extension lines end on the measured points;
    // with P1 = P3 the first is perpendicular to the dimension line.
    massstatus = TMassstatus{};
    massstatus.texthoehe = 2.5f;
    massstatus.linienstil = 1;
    massstatus.begrenzungsart = 3;
    massstatus.hilfslinienueberstand = 2;
    massstatus.hilfslinienlaenge = -1;
    r = records(zeilen([] { vermassungslinienschreiben(0, 0, 0, 100, 0, 0, 0, 100, 20, 0); }));
    std::vector<Record> l = nur(r, QStringLiteral("L"));
    ASSERT_EQ(l.size(), 3u); // the dimension line and two extension lines
    EXPECT_EQ(l[1].werte, (QStringList{"0", "2", "0", "0"}));
    EXPECT_EQ(l[2].werte, (QStringList{"100", "-2", "100", "20"}));
}

TEST_F(Mbamasse, RadiusUndManuellePfeile)
{
    massstatus.begrenzungsart = 3;
    // A radius dimension gets its arrowhead at P2 whatever the terminator
    // kind, and none at P1.
    std::vector<Record> r =
        records(zeilen([] { vermassungslinienschreiben(6, 0, 0, 100, 0, 0, 0, 100, 0, 0); }));
    std::vector<QStringList> linien;
    for (const Record &s : nur(r, QStringLiteral("L")))
        linien.push_back(s.werte);
    const std::vector<QStringList> erwartet = {
        {"0", "0", "100", "0"},                                                  // the dimension line
        {"102", "-0.5", "100", "0"}, {"100", "0", "102", "0.5"}, {"102", "-0.5", "102", "0.5"}, // at P2
        {"0", "2", "0", "-3"},       {"100", "2", "100", "-3"}};                 // the extension lines
    EXPECT_EQ(linien, erwartet);
    std::vector<Record> l;
    // With a manual text position and arrows, the arrowhead at P2 is one and
    // a half times the one at P1.
    massstatus.begrenzungsart = 0;
    massstatus.textx = 50;
    massstatus.texty = 30;
    r = records(zeilen([] { vermassungslinienschreiben(0, 0, 0, 100, 0, 0, 10, 100, 10, 0); }));
    l = nur(r, QStringLiteral("L"));
    ASSERT_GE(l.size(), 7u);
    // L(P1 -> P2), then the back edges W1 -> W2 of each arrowhead.
    EXPECT_EQ(l[1].werte, (QStringList{"2", "-0.5", "2", "0.5"}));
    EXPECT_EQ(l[4].werte, (QStringList{"97", "0.75", "97", "-0.75"}));
    // Manual: the lines come first, the text last, at the hand-placed point.
    EXPECT_EQ(r.back().art, QStringLiteral("D"));
    EXPECT_EQ(QStringList(r.back().werte.mid(0, 2)), (QStringList{"50", "30"}));
}

TEST_F(Mbamasse, MasspfeilWertUndFuehrung)
{
    massstatus.nachkommastellen = 2;
    massstatus.begrenzungsart = 0;
    std::vector<Record> r =
        records(zeilen([] { masspfeilschreiben(7, 0, 0, 2.5, 0, 20, -20, 40, -20, 0); }));
    EXPECT_EQ(texte(r), QStringList{QStringLiteral("2.50")});
    massstatus.keinenullen = 1;
    r = records(zeilen([] { masspfeilschreiben(7, 0, 0, 2.5, 0, 20, -20, 40, -20, 0); }));
    EXPECT_EQ(texte(r), QStringList{QStringLiteral("2.5")});
    dezimaltrennersetzen(QLatin1Char(','));
    r = records(zeilen([] { masspfeilschreiben(7, 0, 0, 2.5, 0, 20, -20, 40, -20, 0); }));
    EXPECT_EQ(texte(r), QStringList{QStringLiteral("2,5")});
    dezimaltrennersetzen(QLatin1Char('.'));

    // Centimetres with two decimals for the drawing in metres; the drawing's
    // unit stays.
    massstatus.keinenullen = 0;
    massstatus.nachkommastellen = 7;
    global.einheit = 3;
    global.einheitenfaktor = 0.001;
    r = records(zeilen([] { masspfeilschreiben(8, 0, 0, 1234, 0, 1300, -20, 1400, -20, 0); }));
    EXPECT_EQ(texte(r), QStringList{QStringLiteral("123.40")});
    EXPECT_EQ(global.einheitenfaktor, 0.001);

    // Type 7 starts its leader at the midpoint rounded to even neighbours;
    // the open arrowhead is two lines there.
    global.einheit = 1;
    global.einheitenfaktor = 1;
    massstatus.nachkommastellen = 2;
    r = records(zeilen([] { masspfeilschreiben(7, 0, 0, 5, 3, 20, -20, 40, -20, 0); }));
    const std::vector<Record> l = nur(r, QStringLiteral("L"));
    ASSERT_EQ(l.size(), 4u); // leader, shoulder, two terminator lines
    EXPECT_EQ(QStringList(l[0].werte.mid(0, 2)), (QStringList{"2", "2"}));
    EXPECT_EQ(QStringList(l[2].werte.mid(2, 2)), (QStringList{"2", "2"}));
    EXPECT_EQ(QStringList(l[3].werte.mid(0, 2)), (QStringList{"2", "2"}));
}

TEST_F(Mbamasse, MasspfeilPraefixe)
{
    massstatus.zeichenm = 1;
    massstatus.zeichend = 1;
    massstatus.zeichendurchmesser = 1;
    massstatus.zeichentilde = 1;
    massstatus.vortext = QStringLiteral("ca.");
    const std::vector<Record> r =
        records(zeilen([] { masspfeilschreiben(9, 0, 0, 10, 0, 20, -20, 40, -20, 0); }));
    EXPECT_EQ(texte(r), (QStringList{QString::fromUtf8("ca. MØD~10.00")}));
}

} // namespace mbamasse_test
