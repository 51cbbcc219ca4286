// The plot-file, SVG and CGM readers through the import: line counts and
// extents of small files written here, and damaged or hostile files that
// are refused with a German message and leave the drawing as it was.
#include <QBuffer>
#include <cmath>

#include "exchange/cadhilfen.h"
#include "exchange/cadimport.h"
#include "exchange/cgmlesen.h"
#include "exchange/hpgllesen.h"
#include "exchange/svglesen.h"
#include "exchange/dvglesen.h"
#include "exchange/vvglesen.h"
#include "platform/meldung.h"

namespace plotsvgcgmtest {

// The box of every created line and arc (stored drawing units).
struct Box
{
    // The bounds start inside out, so the first point sets all four. With no line at all they stay
    // at ±1e300 and every comparison with an expected extent fails.
    double xmin = 1e300, ymin = 1e300, xmax = -1e300, ymax = -1e300;
    void nehmen(double x, double y)
    {
        xmin = std::min(xmin, x);
        ymin = std::min(ymin, y);
        xmax = std::max(xmax, x);
        ymax = std::max(ymax, y);
    }
};
// Measures the entries of kind 1 by their two end points. Circles (kind 2) and texts (kind 17) do
// not widen the box, so the expected extents come from lines alone.
Box linienbox()
{
    Box b;
    for (int32_t p : Importtest::eintraege(1)) {
        const tliniendaten *l = recordansehen<tliniendaten>(p);
        b.nehmen(l->x1, l->y1);
        b.nehmen(l->x2, l->y2);
    }
    return b;
}

// Plotter units are 40 to the millimetre, so 4000 x 2000 units become 100 x 50 mm. The hex 03 ends
// the label text; without it the label would have no end mark.
TEST_F(Importtest, HpglLinesCirclesAndLabels)
{
    // A 100 x 50 mm rectangle in plotter units, a relative line, a circle and a label.
    const QByteArray hpgl = "IN;SP1;PU0,0;PD4000,0,4000,2000,0,2000,0,0;PU;PR400,400;PD400,0;PU;"
                            "PA2000,1000;CI400;SP2;LT2;PA0,0;PD0,-400;SI0.2,0.3;DI1,0;LBTest\x03;";
    const Cadergebnis e = cadimportieren(bytesschreiben(QStringLiteral("plot.plt"), hpgl));
    ASSERT_TRUE(e.gelesen) << e.fehler.toStdString();
    // Four sides of the rectangle, the relative line from (10, 10) to (20, 10) mm, and the line of
    // the second pen from the origin to −400 units.
    EXPECT_EQ(eintraege(1).size(), 6u);
    EXPECT_EQ(eintraege(2).size(), 1u);
    EXPECT_EQ(eintraege(17).size(), 1u);
    const Box b = linienbox();
    EXPECT_NEAR(b.xmin, 0, 1e-9);
    EXPECT_NEAR(b.xmax, 100, 1e-9);
    EXPECT_NEAR(b.ymin, -50, 1e-9); // y turned downward
    // The second pen's line goes down to −400 units, −10 mm, which is +10 once y is turned.
    EXPECT_NEAR(b.ymax, 10, 1e-9);
    // Each pen is a sub-layer.
    EXPECT_NE(folie(QStringLiteral("Stift 1")), 0);
    EXPECT_NE(folie(QStringLiteral("Stift 2")), 0);
}

TEST_F(Importtest, HpglInsidePclAndEncodedPolylines)
{
    // PCL around HP-GL/2: raster data with a binary count, then HP-GL/2.
    QByteArray pcl = "\x1b" "E\x1b*b4W";
    // The length is given because the first byte is zero and would end a plain C string. The
    // reader has to pass over exactly the four bytes announced by the PCL command, or the PD in
    // them would count as a pen command.
    pcl += QByteArray("\x00\x01PD", 4);                 // raster bytes that look like commands
    pcl += "\x1b%1BIN;SP1;PU0,0;PD400,0;";
    // PE: pen down to relative (40, 0), then (0, 40); base-64 terminal digits.
    auto kodiert = [](int v) {
        // The sign goes into the lowest bit: 40 becomes 80, −40 would become 81.
        const int z = v < 0 ? (-v) * 2 + 1 : v * 2;
        QByteArray r;
        int rest = z;
        // Digits go out lowest first, and only the last one comes from the upper range, which
        // marks the end of the number. For 80 the first is 63 + 80 % 64 = 79, the rest 1 gives 191
        // + 1 = 192; a plain 0 is the single byte 191.
        while (rest >= 64) {
            r += char(63 + rest % 64);
            rest /= 64;
        }
        r += char(191 + rest);
        return r;
    };
    pcl += "PE" + kodiert(40) + kodiert(0) + kodiert(0) + kodiert(40) + ";";
    // The literal is split before the E because E is a hex digit and would otherwise be drawn into
    // the escape.
    pcl += "\x1b%0A\x1b" "E";
    const Cadergebnis e = cadimportieren(bytesschreiben(QStringLiteral("druck.prn"), pcl));
    ASSERT_TRUE(e.gelesen) << e.fehler.toStdString();
    // One line from PD and two from PE. The encoded moves are relative to the end of the first
    // line: 400 + 40 units give x = 11 mm, then 40 units upward give y = −1.
    EXPECT_EQ(eintraege(1).size(), 3u);
    const Box b = linienbox();
    EXPECT_NEAR(b.xmax, 11, 1e-9);
    EXPECT_NEAR(b.ymin, -1, 1e-9);
}

TEST_F(Importtest, SvgShapesPathsTransformsAndGroups)
{
    const QByteArray svg =
        "<?xml version=\"1.0\"?>\n"
        "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"200mm\" height=\"100mm\" viewBox=\"0 0 200 100\">"
        "<line x1=\"0\" y1=\"0\" x2=\"200\" y2=\"0\" stroke=\"red\"/>"
        "<rect x=\"10\" y=\"10\" width=\"20\" height=\"10\" style=\"stroke:#0000ff;fill:none\"/>"
        "<g id=\"tuer\" transform=\"translate(100,50) scale(2)\">"
        "  <line x1=\"0\" y1=\"0\" x2=\"10\" y2=\"0\" stroke=\"black\"/>"
        "  <g transform=\"rotate(90)\"><line x1=\"0\" y1=\"0\" x2=\"5\" y2=\"0\" stroke=\"black\"/></g>"
        "</g>"
        "<path d=\"M 0 100 L 50 100 C 60 100 70 90 70 80 A 10 10 0 0 1 90 80 Z\" stroke=\"black\" fill=\"none\"/>"
        "<circle cx=\"150\" cy=\"20\" r=\"5\" stroke=\"green\"/>"
        "<text x=\"5\" y=\"95\" font-size=\"4\">Grundriss</text>"
        "<defs><line x1=\"0\" y1=\"0\" x2=\"999\" y2=\"999\"/></defs>"
        "</svg>";
    const Cadergebnis e = cadimportieren(bytesschreiben(QStringLiteral("bild.svg"), svg));
    ASSERT_TRUE(e.gelesen) << e.fehler.toStdString();
    const Box b = linienbox();
    EXPECT_NEAR(b.xmin, 0, 1e-6);
    // The line inside defs reaches to 999, so this bound also shows that definitions are not drawn
    // unless something refers to them.
    EXPECT_NEAR(b.xmax, 200, 1e-6);
    EXPECT_NEAR(b.ymin, 0, 1e-6); // SVG y grows downward like the drawing's
    EXPECT_NEAR(b.ymax, 100, 1e-6);
    // The group's lines through their transforms: (100,50)-(120,50), (100,50)-(100,60).
    bool gedreht = false, skaliert = false;
    for (int32_t p : eintraege(1)) {
        const tliniendaten *l = recordansehen<tliniendaten>(p);
        // Compares the end points in both directions, as the order in which a line is stored does
        // not matter here.
        auto ist = [&](double x1, double y1, double x2, double y2) {
            return (std::fabs(l->x1 - x1) < 1e-6 && std::fabs(l->y1 - y1) < 1e-6 && std::fabs(l->x2 - x2) < 1e-6 &&
                    std::fabs(l->y2 - y2) < 1e-6) ||
                   (std::fabs(l->x2 - x1) < 1e-6 && std::fabs(l->y2 - y1) < 1e-6 && std::fabs(l->x1 - x2) < 1e-6 &&
                    std::fabs(l->y1 - y2) < 1e-6);
        };
        skaliert = skaliert || ist(100, 50, 120, 50);
        // The innermost transform acts first: (5, 0) is turned to (0, 5), scaled to (0, 10) and
        // moved to (100, 60).
        gedreht = gedreht || ist(100, 50, 100, 60);
    }
    EXPECT_TRUE(skaliert);
    EXPECT_TRUE(gedreht);
    EXPECT_EQ(eintraege(2).size(), 1u);  // the circle
    EXPECT_EQ(eintraege(17).size(), 1u); // the text
    // line 1 + rect 4 + group 2 + path: 2 straight + 16 curve + 36 arc steps + close.
    EXPECT_GT(eintraege(1).size(), 7u + 20u);
}

TEST_F(Importtest, BinaryCgmPolylinesCirclesAndColours)
{
    QByteArray c;
    // Appends one element: a header word with class, id and length, then the parameters, padded to
    // an even number of bytes. The line colour (5, 4) with 3 bytes gets the header 0x5083 and one
    // zero byte at the end.
    auto element = [&](int klasse, int id, const QByteArray &parameter) {
        const int kopf = klasse << 12 | id << 5 | std::min<int>(int(parameter.size()), 31);
        c += char(kopf >> 8);
        c += char(kopf & 255);
        // A length field of 31 means that the real length follows in a word of its own, so 31
        // bytes already need the long form.
        if (parameter.size() >= 31) {
            c += char(parameter.size() >> 8);
            c += char(parameter.size() & 255);
        }
        c += parameter;
        if (parameter.size() & 1)
            c += '\0';
    };
    // Writes each value as 16 bits, high byte first: 1000 becomes 03 E8.
    auto i16 = [](std::initializer_list<int> werte) {
        QByteArray r;
        for (int v : werte) {
            r += char((v >> 8) & 255);
            r += char(v & 255);
        }
        return r;
    };
    element(0, 1, QByteArray("\x04test", 5));  // BEGIN METAFILE
    element(2, 2, i16({1}));                    // direct colours
    element(0, 3, QByteArray("\x01p", 2));      // BEGIN PICTURE
    element(0, 4, QByteArray());                // BEGIN PICTURE BODY
    element(5, 4, QByteArray("\xff\x00\x00", 3)); // line colour red
    element(4, 1, i16({0, 0, 1000, 0, 1000, 500, 0, 500}));
    element(4, 12, i16({500, 250, 100}));       // circle
    // Position (10, 10), the flag 1 for a text that is complete, then the string with its length
    // byte 3. The literal is split because abc are hex digits and would run into the escape.
    element(4, 4, i16({10, 10, 1}) + QByteArray("\x03" "abc", 4));
    element(0, 5, QByteArray());
    element(0, 2, QByteArray());
    const Cadergebnis e = cadimportieren(bytesschreiben(QStringLiteral("bild.cgm"), c));
    ASSERT_TRUE(e.gelesen) << e.fehler.toStdString();
    // Four points give three lines; a polyline is not closed back to its start.
    EXPECT_EQ(eintraege(1).size(), 3u);
    EXPECT_EQ(eintraege(2).size(), 1u);
    EXPECT_EQ(eintraege(17).size(), 1u);
    const Box b = linienbox();
    EXPECT_NEAR(b.xmax, 1000, 1e-9);
    EXPECT_NEAR(b.ymin, -500, 1e-9);
    // The stored colour has red in its lowest byte, so the bytes FF 00 00 of the file become
    // 0x0000FF.
    EXPECT_EQ(recordansehen<tliniendaten>(eintraege(1)[0])->farbe, 0x0000FFu);
}

TEST_F(Importtest, PlotSvgAndCgmRefuseDamagedAndHostileFiles)
{
    // Each entity names the one before it many times, so the sizes multiply and a few hundred
    // bytes would expand to a very long text.
    const QByteArray bombe =
        "<?xml version=\"1.0\"?><!DOCTYPE svg [<!ENTITY a \"aaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaa\">"
        "<!ENTITY b \"&a;&a;&a;&a;&a;&a;&a;&a;&a;&a;&a;&a;&a;&a;&a;&a;\"><!ENTITY c \"&b;&b;&b;&b;&b;&b;&b;&b;&b;&b;&b;&b;\">"
        "<!ENTITY d \"&c;&c;&c;&c;&c;&c;&c;&c;&c;&c;&c;&c;&c;&c;\"><!ENTITY e \"&d;&d;&d;&d;&d;&d;&d;&d;&d;&d;&d;\">]>"
        "<svg xmlns=\"http://www.w3.org/2000/svg\"><text x=\"0\" y=\"0\">&e;</text><line x1=\"0\" y1=\"0\" x2=\"1\" y2=\"1\"/></svg>";
    // Well-formed and with a drawable line inside; the 200 nested groups are the only thing to
    // refuse.
    QByteArray tief = "<svg xmlns=\"http://www.w3.org/2000/svg\">";
    for (int k = 0; k < 200; ++k)
        tief += "<g>";
    tief += "<line x1=\"0\" y1=\"0\" x2=\"1\" y2=\"1\"/>";
    for (int k = 0; k < 200; ++k)
        tief += "</g>";
    tief += "</svg>";
    struct Fall
    {
        const char *name, *datei;
        QByteArray daten;
    };
    // Each case breaks off or misleads at a different point. The PRN file announces 999999999
    // raster bytes and holds none. The cut CGM has the header 0x0025, class 0, id 1 and length 5,
    // with only three bytes behind it; its size is given because it starts with a zero byte.
    const std::vector<Fall> faelle = {
        {"hpgl ohne befehle", "a.plt", QByteArray(1000, ' ')},
        {"hpgl nur bewegung", "b.hpgl", "IN;PU100,100;"},
        {"pcl ohne hpgl", "c.prn", "\x1b" "E\x1b*b999999999W"},
        {"svg kaputt", "d.svg", "<svg xmlns=\"http://www.w3.org/2000/svg\"><line x1=\"0\""},
        {"kein svg", "e.svg", "<html/>"},
        {"entitaetenbombe", "f.svg", bombe},
        {"tief verschachtelt", "g.svg", tief},
        {"cgm klartext", "h.cgm", "BEGMF 'x';"},
        {"cgm abgeschnitten", "i.cgm", QByteArray("\x00\x25\x04te", 5)},
        {"cgm muell", "j.cgm", QByteArray(64, '\xff')},
    };
    for (const Fall &f : faelle) {
        SCOPED_TRACE(f.name);
        const Cadergebnis e = cadimportieren(bytesschreiben(QString::fromLatin1(f.datei), f.daten));
        EXPECT_FALSE(e.gelesen);
        EXPECT_FALSE(e.fehler.isEmpty());
        // A refusal must leave neither objects nor a name for part 1. The cases share one fixture
        // without a reset, so leftovers of one case would show in the following ones too.
        EXPECT_EQ(speicher.objektanzahl, 0);
        EXPECT_TRUE(global.planteilnamen[1].isEmpty());
    }
}

} // namespace plotsvgcgmtest

namespace plotsvgcgmtest {

// The good seeds of the fuzz corpora are read, so the fuzzers start from
// inputs that reach the conversion.
TEST_F(Importtest, TheCorpusSeedsAreRead)
{
    // The macro has to be a string literal, since it is joined to the relative path at compile
    // time.
    const QString korpus = QStringLiteral(ZERAVIN_TESTDATEN "/../../fuzz/korpus/");
    for (const char *seed : {"dxf/symbol.dxf", "dxf/r12.dxf", "dxf/zyklisch.dxf", "hpgl/plot.plt", "hpgl/druck.prn",
                             "svg/bild.svg", "svg/symbol_text.svg", "cgm/bild.cgm", "cgm/elemente.cgm"}) {
        // The fixture is set up once per test, not per seed. Without this reset, objects of an
        // earlier seed would satisfy the count below even if the current one gave none.
        Zustandstest::zuruecksetzen();
        SetUp();
        const Cadergebnis e = cadimportieren(korpus + QString::fromLatin1(seed));
        EXPECT_TRUE(e.gelesen) << seed << " " << e.fehler.toStdString();
        EXPECT_GT(speicher.objektanzahl, 0) << seed;
    }
    // Created before the two readers run, so that the messages they show can be looked through at
    // the end. They return only a bool, with no error text as in Cadergebnis.
    Meldungsskript meldungen;
    EXPECT_TRUE(dvgzeichnunglesen(korpus + QStringLiteral("dvg/plan.dvg")));
    EXPECT_GT(speicher.objektanzahl, 3);
    EXPECT_TRUE(vvgzeichnunglesen(korpus + QStringLiteral("vvg/plan.vvg")));
    EXPECT_GT(speicher.objektanzahl, 3);
    // The VVG seed leaves a group open on purpose: only the repair is reported.
    for (const Gezeigtemeldung &m : meldungen.meldungen())
        EXPECT_FALSE(m.text.contains(QStringLiteral("keine gültige Zeichnung"))) << m.text.toStdString();
}

} // namespace plotsvgcgmtest
