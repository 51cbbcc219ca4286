// The values of the MBA format: numbers read with either separator, the
// rounding of coordinates to 1/1000000 and 1/10000 with halves to even, the
// number forms of the dimension texts, the state caches of the writer
// primitives, and the line reader that never runs past the end.
#include "mbatest.h"

#include <limits>

namespace mbaformat_test {

using namespace mbatest;

// Parser and formatter share one decimal separator, set through a free function and not passed as
// an argument. The tests switch it as they go, so an expectation on written text holds for the
// setting last made above it.
class Mbaformat : public Mbatest
{
};

TEST_F(Mbaformat, ZahlenMitPunktOderKommaGleich)
{
    struct Fall
    {
        QChar trenner;
        const char *text;
        double wert;
    };
    for (const Fall &f : {Fall{'.', "12,5", 12.5}, Fall{'.', "12.5", 12.5}, Fall{',', "12.5", 12.5},
                          Fall{',', "12,5", 12.5}, Fall{'.', " -3 ", -3.0}, Fall{'.', "1E-5", 1e-5}}) {
        SCOPED_TRACE(f.text);
        dezimaltrennersetzen(f.trenner);
        EXPECT_DOUBLE_EQ(gleitkommalesen(QString::fromLatin1(f.text)), f.wert);
    }
    // The loop above leaves the point set. A second separator is refused in either form, so
    // neither character passes as a thousands mark, and "nan" and "inf" throw, which keeps
    // non-finite values out of coordinates.
    for (const char *falsch : {"", "x", "1.2.3", "nan", "inf", "1,2,3"})
        EXPECT_THROW(gleitkommalesen(QString::fromLatin1(falsch)), Mbafehler) << falsch;
}

TEST_F(Mbaformat, GanzzahlenUndSchalter)
{
    EXPECT_EQ(ganzzahllesen(QStringLiteral(" 42 ")), 42);
    EXPECT_EQ(ganzzahllesen(QStringLiteral("-360")), -360);
    EXPECT_THROW(ganzzahllesen(QStringLiteral("12 x")), Mbafehler);
    // Twenty digits exceed even 64 bits; the reader must throw and not wrap.
    EXPECT_THROW(ganzzahllesen(QStringLiteral("99999999999999999999")), Mbafehler);
    // Unlike ganzzahllesen, which refuses "12 x", this one takes the leading number and ignores
    // what follows it.
    EXPECT_EQ(ersteganzzahllesen(QStringLiteral("  17 Rest")), 17);
    EXPECT_THROW(ersteganzzahllesen(QStringLiteral("Rest")), Mbafehler);
    EXPECT_TRUE(booltextlesen(QStringLiteral("-1")));
    EXPECT_TRUE(booltextlesen(QStringLiteral("5")));
    EXPECT_FALSE(booltextlesen(QStringLiteral("0")));
    EXPECT_THROW(booltextlesen(QStringLiteral("ja")), Mbafehler);
    EXPECT_EQ(booltextbilden(true), QStringLiteral("-1"));
    EXPECT_EQ(booltextbilden(false), QStringLiteral("0"));
}

TEST_F(Mbaformat, RundungZumGeradenNachbarn)
{
    struct Fall
    {
        double wert;
        double sechs;
        double vier;
    };
    // The ties are exact in binary: 0.03125 is 312.5 ten-thousandths and goes down to the even
    // 312, while 0.09375 is 937.5 and goes up to 938. A decimal such as 0.00005 has no exact
    // binary form and would not test a tie reliably.
    for (const Fall &f : {Fall{0.03125, 0.03125, 0.0312}, Fall{0.09375, 0.09375, 0.0938},
                          Fall{1.23456789, 1.234568, 1.2346}, Fall{-0.00004, -0.00004, 0.0},
                          Fall{2.5e-7, 0.0, 0.0}, Fall{7.5e-7, 0.000001, 0.0}}) {
        SCOPED_TRACE(f.wert);
        EXPECT_DOUBLE_EQ(mbarunden6(f.wert), f.sechs);
        // This comparison takes -0.0 as equal to 0.0, so the sign left by -0.00004 shows only in
        // the text check below.
        EXPECT_DOUBLE_EQ(mbarunden4(f.wert), f.vier);
    }
    // Written, a negative zero is "0"; the comma where the machine writes one.
    EXPECT_EQ(mbarealtext(mbarunden4(-0.00004)), QStringLiteral("0"));
    dezimaltrennersetzen(QLatin1Char(','));
    EXPECT_EQ(mbarealtext(mbarunden4(0.03125)), QStringLiteral("0,0312"));
    // mbarealtext does not round by itself: 1e-5 keeps its value in exponent form, where
    // mbarunden4 would have made it 0.
    EXPECT_EQ(mbarealtext(1e-5), QStringLiteral("1E-5"));
}

TEST_F(Mbaformat, ZahlformenDerMasstexte)
{
    struct Fall
    {
        int64_t v;
        int d;
        const char *fest;
        int64_t abgeschnitten;
    };
    // The integers count ten-thousandths, so 157080 is 15.708. With two decimals it gives "15.71"
    // and 157100: mbaabschneiden rounds too, despite its name. Five decimals yield an empty text
    // and leave the value unchanged.
    for (const Fall &f : {Fall{25000, 2, "2.50", 25000}, Fall{157080, 2, "15.71", 157100},
                          Fall{157080, 1, "15.7", 157000}, Fall{157080, 3, "15.708", 157080},
                          Fall{155000, 3, "15.500", 155000}, Fall{899999, 0, "90", 900000},
                          Fall{-2000, 2, "-0.20", -2000}, Fall{1234, 5, "", 1234}}) {
        SCOPED_TRACE(f.fest);
        EXPECT_EQ(mbafesttext(f.v, f.d), QString::fromLatin1(f.fest));
        EXPECT_EQ(mbaabschneiden(f.v, f.d), f.abgeschnitten);
    }
    // The short form drops trailing zeros, where mbafesttext would pad 155000 to "15.500" at three
    // decimals.
    EXPECT_EQ(mbakurztext(157000), QStringLiteral("15.7"));
    EXPECT_EQ(mbakurztext(155000), QStringLiteral("15.5"));
    dezimaltrennersetzen(QLatin1Char(','));
    EXPECT_EQ(mbakurztext(25000), QStringLiteral("2,5"));
    EXPECT_EQ(mbatrennerangleichen(QStringLiteral("90.00")), QStringLiteral("90,00"));
    dezimaltrennersetzen(QLatin1Char('.'));
    EXPECT_EQ(mbatrennerangleichen(QStringLiteral("90,00")), QStringLiteral("90.00"));
}

TEST_F(Mbaformat, PrimitiveSchreibenZustandNurBeiAenderung)
{
    // All calls share one pass, so each result depends on the pen, style and colour left by the
    // calls before. Mind the arguments: WriteMbaLine takes style then pen, schraffurlinieschreiben
    // pen then style.
    const QStringList z = zeilen([] {
        WriteMbaLine(1, 3, 0.03125, 0, 10, 0);
        WriteMbaLine(1, 3, 0, 0, 1, 1);     // pen and style unchanged
        WriteMbaLine(-1, 200, 0, 0, 1, 1);  // a pen above 127 is written 0 .. 255
        schraffurlinieschreiben(200, 2, 1.23456789, 0, 10, 0, 255); // the same pen: no "P"
        // Pen 130 is written as 130 - 256 = -126. Style 2 and colour 255 are still current, so
        // only "P" precedes the line.
        schraffurlinieschreiben(130, 2, 0, 0, 1, 0, 255);
        streckeschreiben(1.23456789, 0, 10, 0);
    });
    const QStringList erwartet = {
        "P", "3", "S", "1", "L", "0.0312", "0", "10", "0",               // WriteMbaLine: 1/10000
        "L", "0", "0", "1", "1",                                           //
        "P", "200", "S", "-1", "L", "0", "0", "1", "1",                    //
        "S", "2", "C", "255", "L", "1.234568", "0", "10", "0",             // the hatch line: 1/1000000
        "P", "-126", "L", "0", "0", "1", "0",                              // its pen as a signed byte
        "L", "1.234568", "0", "10", "0"};
    EXPECT_EQ(z, erwartet);
    // A pass that is not open writes nothing.
    mbaschreiber.inhalt.clear();
    // With the buffer emptied first, the check below speaks for this call alone.
    streckeschreiben(1, 2, 3, 4);
    EXPECT_TRUE(mbaschreiber.inhalt.isEmpty());
}

TEST_F(Mbaformat, ZeilenleserEndetAmDateiende)
{
    // CR LF, a bare LF and a last line without any ending must all delimit correctly.
    Mbazeilen z(QByteArray("MB\r\nV 2.00\nletzte"));
    EXPECT_EQ(z.zeile(), QStringLiteral("MB"));
    EXPECT_EQ(z.zeile(), QStringLiteral("V 2.00"));
    EXPECT_EQ(z.zeile(), QStringLiteral("letzte"));
    EXPECT_TRUE(z.amende());
    EXPECT_THROW(z.zeile(), Mbafehler);
    EXPECT_THROW(z.real(), Mbafehler);
    // Windows-1252 bytes decode to their characters.
    Mbazeilen u(QByteArray("Grundri\xdf\r\n\xba\r\n"));
    EXPECT_EQ(u.zeile(), QString::fromUtf8("Grundriß"));
    // Byte 0xBA is the ordinal sign, not the degree sign, which is 0xB0 in this code page.
    EXPECT_EQ(u.zeile(), QString::fromUtf8("º"));
}

} // namespace mbaformat_test
