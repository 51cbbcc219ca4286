// Label texts the measuring tools build while placing a dimension: the
// figure per format (decimals with halves to even, architectural, imperial),
// the signs in their order, the unit name (with a blank for lengths, without
// for arc lengths), angles across 0°, and the label size in the dimension font.
#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <numbers>

#include "gemeinsam/zeichnungsbau.h"
#include "gemeinsam/zustandstest.h"
#include "kernel/bemassung/bemassung.h"
#include "kernel/bemassung/laengeformat.h"
#include "kernel/speicher/global.h"
#include "measure/masstexte.h"
#include "platform/schriftmass.h"
#include "platform/zahlen.h"

namespace {

class Masstexte : public Zustandstest
{
protected:
    void SetUp() override
    {
        Zustandstest::SetUp();
        dezimaltrennersetzen(QLatin1Char(','));
        einheit(3);
        global.massstab = 1.0;
        global.zoomfaktor = 1.0;
    }

    static void einheit(uint8_t code)
    {
        struct Eintrag
        {
            double faktor;
            const char *name;
        };
        static const Eintrag tabelle[] = {{1, "mm"},          {0.1, "cm"},      {0.001, "m"},
                                          {0.000001, "km"},   {0.03937, "in"},  {0.0032786, "ft"},
                                          {0.001094, "yd"},   {5.399568e-7, "mls"}};
        global.einheit = code;
        global.einheitenfaktor = tabelle[code - 1].faktor;
        global.einheitenname = QString::fromLatin1(tabelle[code - 1].name);
    }

    static QString laenge(uint8_t typ, double mm)
    {
        QString text;
        masslaengentextbilden(typ, text, 10.0, 20.0, 10.0 + mm, 20.0);
        return text;
    }
};

// A drawing length of 1234.5 mm in each format and unit.
TEST_F(Masstexte, LaengePerFormatUndEinheit)
{
    struct Fall
    {
        uint8_t einheit;
        uint8_t format;
        uint8_t einheitanzeigen;
        const char *erwartet;
    };
    const Fall faelle[] = {
        {3, 0, 0, "1"},         {3, 1, 0, "1,2"},      {3, 2, 0, "1,23"},
        {3, 3, 0, "1,234"}, // 1234.5 rounds to the even 1234
        {3, 4, 0, "1,2345"},    {3, 4, 1, "1,2345 m"}, {1, 0, 0, "1234"},
        {1, 2, 0, "1234,5"}, // no trailing zero
        {2, 1, 1, "123,4 cm"}, // 123.45 rounds to the even 123.4
        {2, 4, 0, "123,45"},
    };
    for (const Fall &f : faelle) {
        SCOPED_TRACE(testing::Message() << int(f.einheit) << "/" << int(f.format) << "/" << int(f.einheitanzeigen));
        einheit(f.einheit);
        massvorgaben.massnachkommastellen = f.format;
        massvorgaben.masseinheitanzeigen = f.einheitanzeigen;
        EXPECT_EQ(laenge(2, 1234.5), QString::fromUtf8(f.erwartet));
    }
}

// The drawing scale multiplies the length; a diagonal is measured too.
TEST_F(Masstexte, MassstabUndSchraege)
{
    global.massstab = 50.0;
    massvorgaben.massnachkommastellen = 2;
    QString text;
    masslaengentextbilden(2, text, 0.0, 0.0, 30.0, 40.0); // 50 mm at 1:50
    EXPECT_EQ(text, QStringLiteral("2,5"));
    dezimaltrennersetzen(QLatin1Char('.'));
    masslaengentextbilden(3, text, 0.0, 0.0, 30.0, 40.0);
    EXPECT_EQ(text, QStringLiteral("2.5"));
}

// Imperial units give the imperial notation unless decimals are asked for;
// the unit name follows after a blank.
TEST_F(Masstexte, EnglischeEinheiten)
{
    einheit(6);
    massvorgaben.massnachkommastellen = 4;
    const int64_t f = std::llround(1234.5 * 0.0032786 * 10000.0);
    massstatus.nachkommastellen = 4;
    const QString imperial = laengeformatieren(f);
    massstatus.nachkommastellen = 0; // the builder uses the current setting, not the loaded one
    EXPECT_EQ(laenge(2, 1234.5), imperial);
    EXPECT_NE(imperial, QStringLiteral("4,0474"));
    massvorgaben.masseinheitanzeigen = 1;
    EXPECT_EQ(laenge(2, 1234.5), imperial + QStringLiteral(" ft"));
    massvorgaben.masseinheitanzeigen = 0;
    massvorgaben.massdezimalenglisch = 1;
    massvorgaben.massnachkommastellen = 2;
    EXPECT_EQ(laenge(2, 1234.5), QStringLiteral("4,05"));
}

// Signs by dimension type, in their fixed order, "~" always first.
TEST_F(Masstexte, ZeichenJeTyp)
{
    massvorgaben.massnachkommastellen = 1;
    struct Fall
    {
        uint8_t typ;
        uint8_t r, d, oe, m, tilde;
        const char *erwartet;
    };
    const Fall faelle[] = {
        {6, 1, 1, 1, 0, 0, "R1,5"},      {8, 1, 0, 0, 0, 0, "R1,5"},    {2, 1, 1, 1, 0, 0, "1,5"},
        {5, 1, 1, 1, 0, 0, "\u00D8D1,5"}, {9, 0, 1, 0, 0, 0, "D1,5"},   {9, 0, 0, 1, 0, 0, "\u00D81,5"},
        {5, 0, 1, 1, 0, 1, "~\u00D8D1,5"}, {3, 0, 0, 0, 1, 0, "M1,5"}, {6, 1, 0, 0, 1, 1, "~MR1,5"},
        {4, 0, 0, 0, 0, 2, "~1,5"},
    };
    for (const Fall &f : faelle) {
        SCOPED_TRACE(f.erwartet);
        massvorgaben.massradiuszeichen = f.r;
        massvorgaben.massdurchmesserzeichen = f.d;
        massvorgaben.massdurchmessersymbol = f.oe;
        massvorgaben.massmzeichen = f.m;
        massvorgaben.masstildezeichen = f.tilde;
        EXPECT_EQ(laenge(f.typ, 1500.0), QString::fromUtf8(f.erwartet));
    }
}

// Angles: counter-clockwise from A to B, across 0° when B lies below A;
// always decimal, no unit name, the degree sign after, "~" in front.
TEST_F(Masstexte, Winkel)
{
    struct Fall
    {
        double awinkel, bwinkel;
        uint8_t format, grad, tilde;
        const char *erwartet;
        float start, ende;
    };
    const Fall faelle[] = {
        {0, 90, 4, 0, 0, "90", 0, 90},
        {350, 10, 4, 0, 0, "20", 350, 370},
        {90, 0, 0, 1, 0, "270\u00BA", 90, 360},
        {30, 75.25, 1, 1, 1, "~45,2\u00BA", 30, 75.25}, // 45.25 rounds to the even 45.2
    };
    einheit(6);
    massvorgaben.masseinheitanzeigen = 1;
    for (const Fall &f : faelle) {
        SCOPED_TRACE(f.erwartet);
        massvorgaben.massnachkommastellen = f.format;
        massvorgaben.massgradzeichen = f.grad;
        massvorgaben.masstildezeichen = f.tilde;
        const double cx = 100, cy = 200, r = 50;
        const auto punkt = [&](double w, double &x, double &y) {
            x = cx + r * std::cos(w * std::numbers::pi / 180.0);
            y = cy - r * std::sin(w * std::numbers::pi / 180.0);
        };
        double ax, ay, bx, by;
        punkt(f.awinkel, ax, ay);
        punkt(f.bwinkel, bx, by);
        QString text;
        Masswinkel w;
        winkeltextbilden(10, text, cx, cy, ax, ay, bx, by, w);
        EXPECT_EQ(text, QString::fromUtf8(f.erwartet));
        EXPECT_NEAR(w.startwinkel, f.start, 1e-3);
        EXPECT_NEAR(w.endwinkel, f.ende, 1e-3);
        EXPECT_NEAR(w.drittwinkel, (f.start + f.ende) / 2.0f, 1e-3);
    }
}

// Arc lengths on the circle through P1 about the lines' intersection; the
// unit name follows without a blank; parallel lines give no label.
TEST_F(Masstexte, Bogenlaenge)
{
    // Quarter circle of radius 1000 mm about (0, 0): 1570.796... mm.
    const double p[8] = {1000, 0, 2000, 0, 0, -1000, 0, -2000};
    struct Fall
    {
        uint8_t einheit, format, einheitanzeigen, tilde;
        const char *erwartet;
    };
    const Fall faelle[] = {
        {3, 2, 1, 0, "1,57m"},
        {1, 1, 0, 0, "1570,8"},
        {1, 4, 0, 1, "~1570,7963"},
        {2, 0, 1, 1, "~157cm"},
    };
    for (const Fall &f : faelle) {
        SCOPED_TRACE(f.erwartet);
        einheit(f.einheit);
        massvorgaben.massnachkommastellen = f.format;
        massvorgaben.masseinheitanzeigen = f.einheitanzeigen;
        massvorgaben.masstildezeichen = f.tilde;
        massvorgaben.massradiuszeichen = massvorgaben.massmzeichen = 1; // never on arc lengths
        QString text;
        Massbogen b;
        ASSERT_TRUE(bogenlaengentextbilden(11, text, p[0], p[1], p[2], p[3], p[4], p[5], p[6], p[7], b));
        EXPECT_EQ(text, QString::fromUtf8(f.erwartet));
        EXPECT_NEAR(b.mittex, 0.0, 1e-9);
        EXPECT_NEAR(b.mittey, 0.0, 1e-9);
        EXPECT_NEAR(b.radius, 1000.0, 1e-9);
    }
    QString text = QStringLiteral("alt");
    Massbogen b;
    EXPECT_FALSE(bogenlaengentextbilden(11, text, 0, 0, 10, 0, 0, 5, 10, 5, b));
    EXPECT_TRUE(text.isEmpty());
}

// The label size follows the text, the text height and the zoom.
TEST_F(Masstexte, Ausmessen)
{
    Schriftmassfest fest;
    schriftmasssetzen(&fest);
    massvorgaben.bemassungtexthoehe = 3.5f;
    global.zoomfaktor = 0.5; // cell height round(1.57 * 3.5 / 0.5) = 11, em 10
    const QSize a = masstextausmessen(QStringLiteral("1,25"));
    EXPECT_EQ(a, QSize(4 * 5, 12));
    global.zoomfaktor = 0.25; // cell 22, em 19
    const QSize b = masstextausmessen(QStringLiteral("1,25"));
    EXPECT_EQ(b, QSize(4 * 10, 22));
    EXPECT_EQ(masstextausmessen(QStringLiteral("12,25")).width(), 5 * 10);
    schriftmasssetzen(nullptr);
}

// The value the adding tool reads back from a dimension: its length (types
// 0-9 from the measured points or the line, 11 the arc) at its layer's scale,
// rounded to its own decimals with halves to even; the edited figure when one
// is shown, in the architectural format in metres (centimetres below one
// metre, plus half a centimetre for the raised 5); no value for angles,
// height marks, other objects and an edited text that is no number.
class Masswert : public Zeichnungstest
{
protected:
    void SetUp() override
    {
        Zeichnungstest::SetUp();
        dezimaltrennersetzen(QLatin1Char(','));
        global.massstab = 1.0;
        global.einheit = 3;
        global.einheitenfaktor = 0.001;
    }
};

TEST_F(Masswert, WertJeTypFormatUndText)
{
    struct Fall
    {
        const char *name;
        uint8_t typ;
        std::array<double, 8> p;
        uint8_t nachkommastellen;
        double einheitenfaktor;
        double ebenenmassstab; // 0: the drawing's scale 1
        const char *masszahl;  // stored edited value, drawing units
        uint8_t editiertezeigen;
        bool ok;
        double wert;
    };
    // P3-P4 measured 1234.5 mm apart, the line P1-P2 somewhere else.
    const std::array<double, 8> strecke{0, 50, 999, 50, 100, 100, 1334.5, 100};
    // The architectural figure shows the shorter of the two lines: both alike.
    const std::array<double, 8> gleich{100, 50, 1334.5, 50, 100, 100, 1334.5, 100};
    // Quarter arc of radius 100 about (100, 100): P1 at 0°, P3 at 90°.
    const std::array<double, 8> viertel{200, 100, 100, 100, 100, 0, 100, 100};
    const Fall faelle[] = {
        {"m, 2 Stellen", 2, strecke, 2, 0.001, 0, "", 0, true, 1.23},
        {"m, 3 Stellen, Hälfte zur geraden", 2, strecke, 3, 0.001, 0, "", 0, true, 1.234},
        {"m, 0 Stellen", 4, strecke, 0, 0.001, 0, "", 0, true, 1.0},
        {"mm, Ebenenmaßstab 1:50", 3, {0, 0, 10, 0, 0, 0, 100, 0}, 1, 1.0, 50, "", 0, true, 5000.0},
        {"Radiuspfeil misst P1-P2", 8, {0, 0, 30, 40, 0, 0, 500, 0}, 2, 1.0, 0, "", 0, true, 50.0},
        {"Bogenlänge", 11, viertel, 2, 1.0, 0, "", 0, true, 157.08},
        {"architektonisch, hochgestellte 5", 2, gleich, 4, 0.001, 0, "", 0, true, 1.235},
        {"architektonisch, Zentimeter", 2, {0, 50, 850, 50, 0, 0, 850, 0}, 4, 0.001, 0, "", 0, true, 0.85},
        {"architektonisch, Zentimeter mit 5", 2, {0, 50, 856, 50, 0, 0, 856, 0}, 4, 0.001, 0, "", 0, true, 0.855},
        {"editiert", 2, strecke, 2, 0.001, 0, "2000", 1, true, 2.0},
        {"editiert, aber nicht gezeigt", 2, strecke, 2, 0.001, 0, "2000", 0, true, 1.23},
        {"editierter Text keine Zahl", 2, strecke, 2, 0.001, 0, "abc", 1, false, 0},
        {"Winkel mit Symbol", 10, strecke, 2, 0.001, 0, "", 0, false, 0},
        {"Höhenkote", 12, strecke, 2, 0.001, 0, "", 0, false, 0},
        {"Winkel mit Bogen", 14, viertel, 2, 0.001, 0, "", 0, false, 0},
    };
    for (const Fall &f : faelle) {
        SCOPED_TRACE(f.name);
        global.einheitenfaktor = f.einheitenfaktor;
        global.planteilmassstab[1] = f.ebenenmassstab;
        global.editiertebemassunganzeigen = f.editiertezeigen;
        tmessdaten &m = Zeichnungsbau::eintrag<tmessdaten>(7);
        m.masstyp = f.typ;
        m.x1 = f.p[0], m.y1 = f.p[1], m.x2 = f.p[2], m.y2 = f.p[3];
        m.x3 = f.p[4], m.y3 = f.p[5], m.x4 = f.p[6], m.y4 = f.p[7];
        m.nachkommastellen = f.nachkommastellen;
        m.masszahl = QString::fromLatin1(f.masszahl);
        m.texthoehe = 3.5f;
        double wert = -1;
        EXPECT_EQ(masswertlesen(Zeichnungsbau::letztes(), wert), f.ok);
        if (f.ok)
            EXPECT_NEAR(wert, f.wert, 1e-9);
    }
}

TEST_F(Masswert, KeinMassKeinWert)
{
    const int32_t linie = Zeichnungsbau::linie({0, 0}, {100, 0});
    double wert = 7;
    EXPECT_FALSE(masswertlesen(linie, wert));
    EXPECT_FALSE(masswertlesen(speicher.objektanzahl + 1, wert));
    EXPECT_EQ(wert, 7);
}

} // namespace
