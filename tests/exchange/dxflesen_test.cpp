// The DXF reader on its own and with the import: hostile group streams are
// read within bounds, a cut-off file is refused, dimensions bring the
// entities of their blocks, texts keep their alignment, the active
// viewport's twist arrives.
#include <cmath>

#include "exchange/cadhilfen.h"
#include "exchange/cadimport.h"
#include "exchange/dxflesen.h"
#include "kernel/speicher/geometriezugriff.h"

namespace dxflesentest {

// A DXF of the given ENTITIES groups (and TABLES, when given).
QByteArray dxf(const QByteArray &objekte, const QByteArray &tabellen = QByteArray())
{
    QByteArray d = "0\nSECTION\n2\nHEADER\n9\n$ACADVER\n1\nAC1015\n0\nENDSEC\n";
    if (!tabellen.isEmpty())
        d += "0\nSECTION\n2\nTABLES\n" + tabellen + "0\nENDSEC\n";
    return d + "0\nSECTION\n2\nENTITIES\n" + objekte + "0\nENDSEC\n0\nEOF\n";
}

QByteArray dateilesen(const QString &pfad)
{
    QFile f(pfad);
    EXPECT_TRUE(f.open(QIODevice::ReadOnly));
    return f.readAll();
}

bool nahe(const CadPunkt &p, double x, double y)
{
    return std::fabs(p.x - x) < 1e-9 && std::fabs(p.y - y) < 1e-9;
}

TEST(Dxflesen, HostileGroupStreamsAreReadWithinBounds)
{
    const QByteArray lang(5000, 'W');
    const QByteArray linie = "0\nLINE\n8\n0\n10\n0\n20\n0\n11\n1\n21\n1\n";
    struct Fall
    {
        const char *name;
        QByteArray daten;
        bool gelesen;
        size_t eintraege;
    };
    const std::vector<Fall> faelle = {
        // Values of 1024 bytes and more (a layer name, a text).
        {"langer wert", dxf("0\nLINE\n8\n" + lang + "\n10\n0\n20\n0\n11\n1\n21\n1\n0\nTEXT\n1\n" +
                            QByteArray(200000, 't') + "\n40\n1\n"),
         true, 2},
        // The second light-weight polyline claims 600,000,000 vertices.
        {"lwpolylinie mit riesenzahl",
         dxf("0\nLWPOLYLINE\n90\n2\n10\n0\n20\n0\n10\n1\n20\n1\n0\nLWPOLYLINE\n90\n600000000\n10\n0\n20\n0\n"), true,
         2},
        // A spline claims 600,000,000 knots, control and fit points.
        {"spline mit riesenzahl",
         dxf("0\nSPLINE\n70\n8\n71\n3\n72\n600000000\n73\n600000000\n74\n600000000\n40\n0\n10\n0\n20\n0\n30\n0\n"
             "10\n1\n20\n1\n30\n0\n10\n2\n20\n0\n30\n0\n"),
         true, 1},
        // Numbers beyond every range, not finite or no numbers at all.
        {"zahlen", dxf("0\nLINE\n62\n-2147483648\n370\n99999999999\n10\nnan\n20\ninf\n11\n1e999\n21\nx\n0\nINSERT\n2\nA\n"
                       "70\n-1e300\n71\n-5\n41\n-nan\n50\n1e18\n0\nCIRCLE\n62\n2147483647\n420\n-5\n40\n1\n"),
         true, 3},
        // Insert arrays that would copy a million times.
        {"einfuegefeld", dxf("0\nINSERT\n2\nA\n70\n1000\n71\n1000\n44\n1\n45\n1\n"), false, 0},
        // A code line that is no number.
        {"kaputter code", dxf(linie + "x1\n0\n"), false, 0},
    };
    for (const Fall &f : faelle) {
        SCOPED_TRACE(f.name);
        CadZeichnung z;
        QString fehler;
        const bool gelesen = dxflesen(f.daten, z, fehler);
        EXPECT_EQ(gelesen, f.gelesen) << fehler.toStdString();
        if (!gelesen) {
            EXPECT_FALSE(fehler.isEmpty());
            EXPECT_TRUE(z.modell.empty());
            continue;
        }
        EXPECT_EQ(z.modell.size(), f.eintraege);
        for (const CadEintrag &e : z.modell)
            for (const CadPunkt &p : e.punkte)
                EXPECT_TRUE(std::isfinite(p.x) && std::isfinite(p.y) && std::isfinite(p.z));
    }
    // What the first cases hold.
    CadZeichnung z;
    QString fehler;
    ASSERT_TRUE(dxflesen(faelle[0].daten, z, fehler));
    EXPECT_EQ(z.ebenen[size_t(z.modell[0].ebene)].name.size(), lang.size());
    EXPECT_LE(z.modell[1].z().text.size(), 1 << 16);
    ASSERT_TRUE(dxflesen(faelle[1].daten, z, fehler));
    EXPECT_EQ(z.modell[0].punkte.size(), 2u);
    EXPECT_EQ(z.modell[1].punkte.size(), 1u);
    ASSERT_TRUE(dxflesen(faelle[2].daten, z, fehler));
    EXPECT_EQ(z.modell[0].punkte.size(), 3u);
}

TEST(Dxflesen, NumbersAsWritersWriteThem)
{
    struct Fall
    {
        const char *wert;
        double zahl;
    };
    for (const Fall &f : std::vector<Fall>{{"1.5", 1.5}, {"1,5", 1.5}, {"  -2,25  ", -2.25}, {"+3", 3}, {"1e2", 100},
                                           {"1.5\r", 1.5}, {".5", 0.5}, {"-.5", -0.5}, {"7.", 7}, {"0.1", 0.1},
                                           {"123456789012345", 123456789012345.0},
                                           {"0.1234567890123456789", 0.1234567890123456789}, {"1,234.5", 1.234},
                                           {"2.5E-3", 0.0025}, {"-", 0}, {"1.2.3", 1.2}}) {
        CadZeichnung z;
        QString fehler;
        ASSERT_TRUE(dxflesen(dxf(QByteArray("0\r\nPOINT\r\n10\r\n") + f.wert + "\r\n20\r\n0\r\n"), z, fehler))
            << f.wert << fehler.toStdString();
        ASSERT_EQ(z.modell.size(), 1u);
        EXPECT_DOUBLE_EQ(z.modell[0].punkte[0].x, f.zahl) << f.wert;
    }
}

TEST(Dxflesen, CodeLinesAsWritersWriteThem)
{
    // Each form is given to every code line of the file: padded with spaces
    // as fixed-width writers do, with leading zeros, tabs, trailing blanks
    // and carriage returns.
    struct Fall
    {
        const char *vor, *nach;
    };
    const std::vector<Fall> formen = {{"", ""},    {" ", ""},     {"  ", ""},    {"   ", ""},  {"    ", ""},
                                      {"\t", ""},  {"0", ""},     {"000", ""},   {"", " "},   {"", "\r"},
                                      {"  ", "\r"}, {"", "\r\r"}, {" \t ", " \r"}};
    const std::vector<std::pair<int, QByteArray>> gruppen = {
        {0, "SECTION"}, {2, "HEADER"}, {9, "$ACADVER"}, {1, "AC1015"}, {0, "ENDSEC"}, {0, "SECTION"},
        {2, "ENTITIES"}, {0, "LINE"}, {8, "Mauern"}, {10, "1.5"}, {20, "2.5"}, {11, "3.5"}, {21, "4.5"},
        {62, "3"}, {999, "Anmerkung"}, {0, "ENDSEC"}, {0, "EOF"}};
    for (const Fall &f : formen) {
        QByteArray d;
        for (const auto &[code, wert] : gruppen)
            d += QByteArray(f.vor) + QByteArray::number(code) + f.nach + "\n" + wert + "\n";
        SCOPED_TRACE(d.left(40).toStdString());
        CadZeichnung z;
        QString fehler;
        ASSERT_TRUE(dxflesen(d, z, fehler)) << fehler.toStdString();
        ASSERT_EQ(z.modell.size(), 1u);
        const CadEintrag &e = z.modell[0];
        EXPECT_TRUE(nahe(e.punkte[0], 1.5, 2.5) && nahe(e.punkte[1], 3.5, 4.5));
        EXPECT_EQ(z.ebenen[size_t(e.ebene)].name, QStringLiteral("Mauern"));
        EXPECT_EQ(e.farbe, int64_t(cadindexfarbe(3)));
    }
    // Codes that are no numbers of the stream, and a code at the very end.
    for (const QByteArray &schlecht : {QByteArray("+10"), QByteArray("1 0"), QByteArray("10x"), QByteArray("x")}) {
        CadZeichnung z;
        QString fehler;
        EXPECT_FALSE(dxflesen("0\nSECTION\n2\nENTITIES\n0\nPOINT\n" + schlecht + "\n1\n0\nENDSEC\n0\nEOF\n", z,
                              fehler))
            << schlecht.toStdString();
        EXPECT_FALSE(fehler.isEmpty());
    }
    CadZeichnung z;
    QString fehler;
    EXPECT_FALSE(dxflesen("0\nSECTION\n2\nENTITIES\n0\nPOINT\n10\n", z, fehler));
    EXPECT_FALSE(fehler.isEmpty());
}

TEST_F(Importtest, ACutOffDxfIsRefusedWithAMessage)
{
    const QByteArray ganz = dateilesen(dxfschreiben(QStringLiteral("alles"), QStringLiteral("ganz.dxf")));
    const QString unvollstaendig = QStringLiteral("Die DXF-Datei ist unvollständig: sie endet vor ihrem Schluss.");
    const qsizetype entities = ganz.indexOf("ENTITIES");
    ASSERT_GT(entities, 0);
    struct Fall
    {
        const char *name;
        QByteArray daten;
    };
    const std::vector<Fall> faelle = {
        {"im kopf", ganz.left(300)},
        {"in den bloecken", ganz.left(entities - 200)},
        {"in den zeichnungsobjekten", ganz.left(entities + 2000)},
        {"nach der haelfte", ganz.left(ganz.size() / 2)},
        {"vor dem schluss", ganz.left(ganz.size() - 200)},
        {"zwischen code und wert", "0\nSECTION\n2\nENTITIES\n0\nLINE\n10\n"},
    };
    for (const Fall &f : faelle) {
        SCOPED_TRACE(f.name);
        CadZeichnung z;
        QString fehler;
        EXPECT_FALSE(dxflesen(f.daten, z, fehler));
        EXPECT_EQ(fehler, unvollstaendig);
        Zustandstest::zuruecksetzen();
        SetUp();
        const Cadergebnis e = cadimportieren(bytesschreiben(QStringLiteral("halb.dxf"), f.daten));
        EXPECT_FALSE(e.gelesen);
        EXPECT_EQ(e.fehler, unvollstaendig);
        EXPECT_EQ(speicher.objektanzahl, 0);
        EXPECT_TRUE(global.planteilnamen[1].isEmpty());
    }
    // Without its last group the file has lost no drawing.
    CadZeichnung z;
    QString fehler;
    EXPECT_TRUE(dxflesen(ganz.left(ganz.lastIndexOf("EOF")), z, fehler)) << fehler.toStdString();
}

class Bemassungen : public Importtest, public ::testing::WithParamInterface<bool>
{
};

TEST_P(Bemassungen, ArriveAsTheLinesArrowsAndTextsOfTheirBlocks)
{
    const QString datei = dxfschreiben(QStringLiteral("bemassung"), QStringLiteral("bemassung.dxf"), GetParam());
    CadZeichnung z;
    QString fehler;
    ASSERT_TRUE(dxflesen(dateilesen(datei), z, fehler)) << fehler.toStdString();
    int bemassungen = 0;
    for (const CadEintrag &e : z.modell)
        if (e.art == CadArt::Bemassung) {
            ++bemassungen;
            ASSERT_GE(e.block, 0) << e.z().text.toStdString();
            EXPECT_TRUE(z.bloecke[size_t(e.block)].name.startsWith(QLatin1String("*D")));
            EXPECT_FALSE(z.bloecke[size_t(e.block)].eintraege.empty());
        }
    EXPECT_EQ(bemassungen, 3);

    const Cadergebnis e = cadimportieren(datei);
    ASSERT_TRUE(e.gelesen) << e.fehler.toStdString();
    // The measured texts, one per dimension.
    QStringList texte;
    for (int32_t p : eintraege(17)) {
        double x = 0, y = 0;
        uint8_t zeilen = 0;
        textzeilenlesen(p, x, y, zeilen);
        texte << global.textzeilen[1];
    }
    texte.sort();
    EXPECT_EQ(texte, (QStringList{QStringLiteral("100"), QStringLiteral("45°"), QStringLiteral("R30")}));
    // Besides the drawn line and circle: the linear dimension's extension
    // and dimension lines with its two ticks (polylines), the radius's line
    // with its open arrow (a closed polyline of three sides), the angle's
    // two extension lines, its arc and its two filled arrows (solids).
    EXPECT_EQ(eintraege(1).size(), 1u + 5u + 4u + 2u);
    EXPECT_EQ(eintraege(2).size(), 1u + 1u);
    EXPECT_EQ(eintraege(3).size(), 2u);
}
INSTANTIATE_TEST_SUITE_P(AsciiUndBinaer, Bemassungen, ::testing::Values(false, true));

TEST_F(Importtest, TextsKeepTheirInsertionPointAndAlignment)
{
    CadZeichnung z;
    QString fehler;
    ASSERT_TRUE(dxflesen(dateilesen(dxfschreiben(QStringLiteral("texte"), QStringLiteral("texte.dxf"))), z, fehler))
        << fehler.toStdString();
    struct Fall
    {
        const char *text;
        int h, v;
        double x, y;   // insertion point
        double ax, ay; // alignment point (none for left on the baseline)
    };
    const std::vector<Fall> faelle = {
        {"Links", 0, 0, 0, 0, NAN, NAN},
        {"Zentriert", 1, 0, 40, 10, 50, 10},
        {"Rechts", 2, 0, 80, 20, 100, 20},
        {"Ausgerichtet", 3, 0, 0, 30, 40, 30},
        {"Mitte", 1, 2, 45, 39, 50, 40},
        // Multi-line texts: each line on its baseline, top right and middle centre.
        {"Oben", 2, 0, 200, 98, 200, 98},
        {"Rechts#2", 2, 0, 200, 98 - 2 * 1.667, 200, 98 - 2 * 1.667},
        {"Mitte#2", 1, 0, 200, 50 + (2 * 1.667 + 2) / 2 - 2, 200, 50 + (2 * 1.667 + 2) / 2 - 2},
        {"A1", 2, 3, 303, 4, 305, 5},
    };
    for (const Fall &f : faelle) {
        SCOPED_TRACE(f.text);
        QString name = QString::fromUtf8(f.text);
        int welcher = 1;
        if (name.contains(QLatin1Char('#'))) {
            welcher = name.section(QLatin1Char('#'), 1).toInt();
            name = name.section(QLatin1Char('#'), 0, 0);
        }
        const CadEintrag *t = nullptr;
        for (const CadEintrag &e : z.modell)
            if ((e.art == CadArt::Text || e.art == CadArt::Attrib) && e.z().text == name && --welcher == 0)
                t = &e;
        ASSERT_NE(t, nullptr);
        EXPECT_EQ(t->z().ausrichtungh, f.h);
        EXPECT_EQ(t->z().ausrichtungv, f.v);
        ASSERT_FALSE(t->punkte.empty());
        EXPECT_TRUE(nahe(t->punkte[0], f.x, f.y)) << t->punkte[0].x << " " << t->punkte[0].y;
        if (std::isnan(f.ax))
            EXPECT_EQ(t->punkte.size(), 1u);
        else {
            ASSERT_EQ(t->punkte.size(), 2u);
            EXPECT_TRUE(nahe(t->punkte[1], f.ax, f.ay)) << t->punkte[1].x << " " << t->punkte[1].y;
        }
    }
}

// The codes writers put in for diameter, plus-minus and degree signs count
// in single-line and multi-line texts alike (a title block's tolerance note
// "%%p IT" is a multi-line text).
TEST_F(Importtest, SpecialCharacterCodesBecomeTheirSignsInEveryText)
{
    const QByteArray datei = "0\nSECTION\n2\nENTITIES\n"
                             "0\nTEXT\n8\n0\n10\n0\n20\n0\n40\n2.5\n1\n%%c100\n"
                             "0\nMTEXT\n8\n0\n10\n0\n20\n10\n40\n2.5\n1\n\\U+00B1%%p0,5\\P45%%D\n"
                             "0\nENDSEC\n0\nEOF\n";
    CadZeichnung z;
    QString fehler;
    ASSERT_TRUE(dxflesen(datei, z, fehler)) << fehler.toStdString();
    QStringList texte;
    for (const CadEintrag &e : z.modell)
        if (e.art == CadArt::Text)
            texte << e.z().text;
    EXPECT_EQ(texte, (QStringList{QStringLiteral("Ø100"), QStringLiteral("±±0,5"), QStringLiteral("45°")}));
}

TEST_F(Importtest, TheActiveViewportsTwistArrivesWhateverItsCase)
{
    CadZeichnung z;
    QString fehler;
    ASSERT_TRUE(dxflesen(dateilesen(dxfschreiben(QStringLiteral("gedreht"), QStringLiteral("gedreht.dxf"))), z, fehler));
    EXPECT_DOUBLE_EQ(z.ansichtsdrehung, 30.0);
    struct Fall
    {
        const char *name;
        double drehung;
    };
    for (const Fall &f : std::vector<Fall>{{"*ACTIVE", 45}, {"*active", 45}, {"*Active", 45}, {"Andere", 0}}) {
        const QByteArray tabellen = QByteArray("0\nTABLE\n2\nVPORT\n70\n1\n0\nVPORT\n2\n") + f.name +
                                    "\n70\n0\n51\n45\n0\nENDTAB\n";
        ASSERT_TRUE(dxflesen(dxf("0\nPOINT\n10\n0\n20\n0\n", tabellen), z, fehler));
        EXPECT_DOUBLE_EQ(z.ansichtsdrehung, f.drehung) << f.name;
    }
}

} // namespace dxflesentest
