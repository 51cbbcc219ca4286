// The DXF import on fixtures written by ezdxf: layers become sub-layers of
// a layer named after the file, every entity kind is converted with the
// transforms of nested, mirrored and turned inserts, ByBlock colours come
// from the insert, and damaged or hostile files leave the drawing as it was.
#include <cmath>

#include "exchange/cadimport.h"
#include "exchange/dxflesen.h"
#include "exchange/cadhilfen.h"
#include "geometrie/winkel.h"
#include "kernel/speicher/geometriezugriff.h"
#include "kernel/speicher/importschalter.h"
#include "platform/meldung.h"

namespace dxfimporttest {

class Dxfimport : public Importtest, public ::testing::WithParamInterface<bool>
{
};

bool linievon(double x1, double y1, double x2, double y2, uint32_t *farbe = nullptr, uint8_t folie = 0)
{
    for (int32_t p : Importtest::eintraege(1, folie)) {
        const tliniendaten *l = recordansehen<tliniendaten>(p);
        auto nahe = [](double a, double b) { return std::fabs(a - b) < 1e-6; };
        if ((nahe(l->x1, x1) && nahe(l->y1, y1) && nahe(l->x2, x2) && nahe(l->y2, y2)) ||
            (nahe(l->x1, x2) && nahe(l->y1, y2) && nahe(l->x2, x1) && nahe(l->y2, y1))) {
            if (farbe)
                *farbe = l->farbe;
            return true;
        }
    }
    return false;
}

TEST_P(Dxfimport, FillsTheImportLayerWithEveryEntityKind)
{
    const QString datei = dxfschreiben(QStringLiteral("alles"), QStringLiteral("Plan.DXF"), GetParam());
    const Cadergebnis e = cadimportieren(datei);
    ASSERT_TRUE(e.gelesen) << e.fehler.toStdString();
    // A new layer named after the file (extension kept), each CAD layer a
    // sub-layer in the order of its first entity.
    EXPECT_EQ(global.planteilnamen[1], QStringLiteral("Plan.DXF"));
    const uint8_t waende = folie(QStringLiteral("Wände")), tueren = folie(QStringLiteral("Türen")),
                  text = folie(QStringLiteral("Text"));
    EXPECT_EQ(waende, 1);
    EXPECT_EQ(tueren, 2);
    EXPECT_EQ(text, 3);
    EXPECT_EQ(cadimport.importebene, 1);

    // Wände: the plain line, the line at equal height, the closed polyline's
    // three straight sides and the dashed line; the sloping line is dropped.
    EXPECT_EQ(eintraege(1, waende).size(), 6u);
    EXPECT_TRUE(linievon(0, 0, 100, 0));
    EXPECT_TRUE(linievon(0, 0, 10, 0));
    EXPECT_TRUE(linievon(10, -100, 10, -110)); // y mirrored: CAD y grows upward
    // The arc from 350 to 10 degrees, the polyline's half circle (bulge 1).
    const std::vector<int32_t> boegen = eintraege(2, waende);
    ASSERT_EQ(boegen.size(), 2u);
    const tbogendaten *b = recordansehen<tbogendaten>(boegen[0]);
    EXPECT_NEAR(b->mittex, 50, 1e-9);
    EXPECT_NEAR(b->mittey, -50, 1e-9);
    EXPECT_NEAR(b->radiusx, 10, 1e-9);
    EXPECT_NEAR(std::fmod(double(b->endwinkel) - b->startwinkel + 360.0, 360.0), 20.0, 1e-3);
    const Punkt start = bogenpunkt({b->mittex, b->mittey}, b->radiusx, b->radiusy, b->drehwinkel, b->startwinkel);
    EXPECT_NEAR(start.x, 50 + 10 * std::cos(350 * M_PI / 180), 1e-4);
    EXPECT_NEAR(start.y, -(50 + 10 * std::sin(350 * M_PI / 180)), 1e-4);
    const tbogendaten *halb = recordansehen<tbogendaten>(boegen[1]);
    EXPECT_NEAR(halb->radiusx, 5, 1e-6);
    EXPECT_NEAR(std::fabs(double(halb->endwinkel) - halb->startwinkel), 180.0, 1e-3);
    // The solid is a closed filled polygon of four corners.
    const std::vector<int32_t> flaechen = eintraege(3, waende);
    ASSERT_EQ(flaechen.size(), 1u);
    EXPECT_LT(recordansehen<Tpolygondaten>(flaechen[0])->linienstil, 1);

    // Türen: the circle, the ellipse, the spline through its fit points and
    // the three inserts of the door (line, arc and the nested handle each).
    EXPECT_EQ(eintraege(1, tueren).size(), 6u);
    EXPECT_EQ(eintraege(2, tueren).size(), 5u);
    const std::vector<int32_t> splines = eintraege(5, tueren);
    ASSERT_EQ(splines.size(), 1u);
    EXPECT_EQ(recordansehen<Tpolygondaten>(splines[0])->splineart, 1);
    EXPECT_EQ(recordansehen<Tpolygondaten>(splines[0])->punktzahl, 4);

    // The door at (400, 0) in red: its line is ByBlock (red), the handle's
    // line ByBlock of an insert on layer 0, so the door layer's blue.
    uint32_t farbe = 0;
    ASSERT_TRUE(linievon(400, 0, 400, -10, &farbe));
    EXPECT_EQ(farbe, 0x0000FFu);
    ASSERT_TRUE(linievon(401, -5, 403, -5, &farbe));
    EXPECT_EQ(farbe, 0xFF0000u);
    // Turned by 90 degrees and scaled by 2 at (600, 0): the nested handle too.
    EXPECT_TRUE(linievon(600, 0, 580, 0));
    EXPECT_TRUE(linievon(590, -2, 590, -6));
    // Mirrored at (500, 0): its quarter arc lies on the other side, the
    // angles exchanged so that it still sweeps 90 degrees.
    bool gespiegelt = false;
    for (int32_t p : eintraege(2, tueren)) {
        const tbogendaten *a = recordansehen<tbogendaten>(p);
        if (std::fabs(a->mittex - 500) > 1e-6)
            continue;
        gespiegelt = true;
        EXPECT_NEAR(std::fmod(double(a->endwinkel) - a->startwinkel + 360.0, 360.0), 90.0, 1e-3);
        const double mitte = (double(a->startwinkel) + a->endwinkel) / 2;
        const Punkt m = bogenpunkt({a->mittex, a->mittey}, a->radiusx, a->radiusy, a->drehwinkel, mitte);
        EXPECT_NEAR(m.x, 500 - 10 / std::sqrt(2.0), 1e-3);
        EXPECT_NEAR(m.y, -10 / std::sqrt(2.0), 1e-3);
    }
    EXPECT_TRUE(gespiegelt);

    // The text with its height and turn.
    const std::vector<int32_t> texte = eintraege(17);
    ASSERT_EQ(texte.size(), 1u);
    QString schrift;
    float hoehe = 0, breite = 0, winkel = 0;
    uint8_t a1 = 0, a2 = 0, a3 = 0, a4 = 0, a5 = 0;
    textattributelesen(texte[0], schrift, hoehe, breite, winkel, a1, a2, a3, a4, a5);
    EXPECT_FLOAT_EQ(hoehe, 2.5f);
    EXPECT_NEAR(winkel, 30.0f, 1e-4);
    EXPECT_GT(breite, 0.0f);

    // Everything in one undo step, nothing selected, the switches untouched.
    for (int32_t p = 1; p <= speicher.objektanzahl; ++p)
        EXPECT_EQ(speicher.objektschritt[p], speicher.undoschritt);
    EXPECT_EQ(e.objekte, speicher.objektanzahl);
}
INSTANTIATE_TEST_SUITE_P(AsciiUndBinaer, Dxfimport, ::testing::Values(false, true));

TEST_F(Importtest, TheSwitchesOfTheOptionsDialogChangeWhatIsKept)
{
    const QString datei = dxfschreiben(QStringLiteral("alles"), QStringLiteral("plan.dxf"));
    importschalter.zkoordinatenungefiltert = 1;
    ASSERT_TRUE(cadimportieren(datei).gelesen);
    // The sloping line becomes a 3D line.
    bool dreid = false;
    for (int32_t p : eintraege(1)) {
        const tliniendaten *l = recordansehen<tliniendaten>(p);
        if (l->z2 != l->z1)
            dreid = true;
    }
    EXPECT_TRUE(dreid);
}

TEST_F(Importtest, BlockWiseImportMakesOneGroupPerBlock)
{
    const QString datei = dxfschreiben(QStringLiteral("alles"), QStringLiteral("plan.dxf"));
    importschalter.blockweiseimport = 1;
    ASSERT_TRUE(cadimportieren(datei).gelesen);
    // Griff and Tuer; the layout is not walked.
    EXPECT_EQ(eintraege(8).size(), 2u); // group starts
    EXPECT_EQ(eintraege(9).size(), 2u); // group ends
    for (int32_t p = 1; p <= speicher.objektanzahl; ++p)
        EXPECT_EQ(speicher.objektmarkiert[p], 0);
}

TEST_F(Importtest, ASecondSheetIsAskedFor)
{
    const QString datei = dxfschreiben(QStringLiteral("blaetter"), QStringLiteral("blaetter.dxf"));
    protokoll.blattantwort = 1;
    ASSERT_TRUE(cadimportieren(datei).gelesen);
    ASSERT_EQ(protokoll.anzahl("blattwaehlen"), 1);
    const QStringList gefragt = protokoll.argumente("blattwaehlen");
    ASSERT_EQ(gefragt.size(), 2);
    EXPECT_EQ(gefragt[0], QStringLiteral("Model"));
    EXPECT_EQ(eintraege(1).size(), 2u); // the two lines of the paper space
}

TEST_F(Importtest, HostileAndDamagedFilesLeaveTheDrawingAsItWas)
{
    const QByteArray gut = [&] {
        QFile f(dxfschreiben(QStringLiteral("symbol"), QStringLiteral("gut.dxf")));
        f.open(QIODevice::ReadOnly);
        return f.readAll();
    }();
    struct Fall
    {
        const char *name;
        QString datei;
    };
    const std::vector<Fall> faelle = {
        {"abgeschnitten", bytesschreiben(QStringLiteral("kurz.dxf"), gut.left(gut.size() / 3))},
        {"muell", bytesschreiben(QStringLiteral("muell.dxf"), QByteArray(5000, '\x7f'))},
        {"leer", bytesschreiben(QStringLiteral("leer.dxf"), QByteArray())},
        {"binaer abgeschnitten",
         bytesschreiben(QStringLiteral("bin.dxf"), QByteArray("AutoCAD Binary DXF\r\n\x1a\0\0\0SECT", 28))},
        {"tief", dxfschreiben(QStringLiteral("tief"), QStringLiteral("tief.dxf"))},
        {"dwg", bytesschreiben(QStringLiteral("plan.dwg"), QByteArray("AC1018"))},
        {"unbekannt", bytesschreiben(QStringLiteral("plan.dxb"), QByteArray("x"))},
    };
    for (const Fall &f : faelle) {
        SCOPED_TRACE(f.name);
        Zustandstest::zuruecksetzen();
        SetUp();
        const Cadergebnis e = cadimportieren(f.datei);
        if (e.gelesen) {
            // A cut-off file may still hold whole entities: what came is all on its layer.
            EXPECT_EQ(std::string(f.name), "abgeschnitten");
            continue;
        }
        EXPECT_FALSE(e.fehler.isEmpty());
        EXPECT_EQ(speicher.objektanzahl, 0);
        EXPECT_TRUE(global.planteilnamen[1].isEmpty());
    }
    // Block by block, the nesting fails only after the first blocks are
    // imported: they go again.
    Zustandstest::zuruecksetzen();
    SetUp();
    importschalter.blockweiseimport = 1;
    const Cadergebnis e = cadimportieren(dxfschreiben(QStringLiteral("tiefebloecke"), QStringLiteral("tief2.dxf")));
    EXPECT_FALSE(e.gelesen);
    EXPECT_FALSE(e.fehler.isEmpty());
    EXPECT_EQ(speicher.objektanzahl, 0);
    EXPECT_TRUE(global.planteilnamen[1].isEmpty());
}

TEST_F(Importtest, ABlockThatInsertsItselfIsWalkedOnce)
{
    const QString datei = dxfschreiben(QStringLiteral("zyklisch"), QStringLiteral("zyklisch.dxf"));
    const Cadergebnis e = cadimportieren(datei);
    ASSERT_TRUE(e.gelesen) << e.fehler.toStdString();
    EXPECT_EQ(eintraege(1).size(), 1u);
}

TEST_F(Importtest, DwgIsRefusedWithAHintToDxf)
{
    const QString datei = bytesschreiben(QStringLiteral("plan.dwg"), QByteArray("AC1018xxxx"));
    const Cadergebnis e = cadimportieren(datei);
    EXPECT_FALSE(e.gelesen);
    EXPECT_TRUE(e.fehler.contains(QStringLiteral("DWG")));
    EXPECT_TRUE(e.fehler.contains(QStringLiteral("DXF")));
}

TEST_F(Importtest, TheExtensionPicksTheReader)
{
    struct Fall
    {
        const char *name;
        Cadformat format;
    };
    for (const Fall &f : std::vector<Fall>{{"Haus.DXF", Cadformat::Dxf},  {"a.dwg", Cadformat::Dwg},
                                           {"b.hpgl2", Cadformat::Hpgl}, {"c.spl", Cadformat::Hpgl},
                                           {"d.SVG", Cadformat::Svg},    {"e.cgm", Cadformat::Cgm},
                                           {"f.dxb", Cadformat::Keines}, {"g.pdf", Cadformat::Keines},
                                           {"DET/h.plt", Cadformat::Hpgl}, {"ohne", Cadformat::Keines}})
        EXPECT_EQ(cadformatfuer(QString::fromLatin1(f.name)), f.format) << f.name;
}

TEST_F(Importtest, TheVersionTagDecidesTheQuestion)
{
    struct Fall
    {
        const char *kopf;
        int fragen;
        Knopf antwort;
        uint8_t abbruch;
    };
    const std::vector<Fall> faelle = {
        {"  0\nSECTION\n  2\nHEADER\n  9\n$ACADVER\n  1\nAC1018\n", 0, KnopfJa, 0},
        {"AC1032", 1, KnopfNein, 1},
        {"AC1032", 1, KnopfJa, 0},
        {"X1015", 0, KnopfJa, 0}, // characters 2 to 5
        {"IN;PU0,0;", 1, KnopfNein, 1},
    };
    for (const Fall &f : faelle) {
        Meldungsskript skript{f.antwort};
        checkdwgversion(bytesschreiben(QStringLiteral("v.dxf"), QByteArray(f.kopf)));
        EXPECT_EQ(int(skript.meldungen().size()), f.fragen) << f.kopf;
        EXPECT_EQ(cadimport.dwgimportabbruch, f.abbruch) << f.kopf;
        if (f.fragen && QByteArray(f.kopf) == "AC1032")
            EXPECT_TRUE(skript.meldungen()[0].text.contains(QStringLiteral("AutoCAD 2018")));
    }
}

TEST_F(Importtest, LineTypeNamesMapOnlyAsWholeNames)
{
    EXPECT_EQ(MapDxfLineType(QStringLiteral("LÜFTUNG")), 115);
    EXPECT_EQ(MapDxfLineType(QStringLiteral("Gestrichelt")), 2);
    EXPECT_EQ(MapDxfLineType(QStringLiteral("DASHED_Lüftung")), 0);
    EXPECT_EQ(MapDxfLineType(QStringLiteral("erdreich1")), 124);
    EXPECT_EQ(MapDxfLineType(QStringLiteral("psDashDot")), 6);
}

TEST_F(Importtest, LayerMappingOverflowsIntoNumberedLayers)
{
    for (int n = 1; n <= 3; ++n)
        global.planteilnamen[n] = QStringLiteral("E%1").arg(n);
    global.planteilnamen[4] = QStringLiteral("Plan.dxf");
    cadimport.ebenenversatz = 4;
    for (int k = 1; k <= 251; ++k)
        cadebenezuordnen(QStringLiteral("L%1").arg(k));
    EXPECT_EQ(global.aktiverplanteil, 5);
    EXPECT_EQ(global.aktivefolie, 1);
    EXPECT_EQ(global.planteilnamen[5], QStringLiteral("Plan.dxf1"));
    // Letter case makes another layer; a known name goes back to its place.
    cadebenezuordnen(QStringLiteral("l1"));
    EXPECT_EQ(global.aktiverplanteil, 5);
    EXPECT_EQ(global.aktivefolie, 2);
    cadebenezuordnen(QStringLiteral("L7"));
    EXPECT_EQ(global.aktiverplanteil, 4);
    EXPECT_EQ(global.aktivefolie, 7);
}

TEST_F(Importtest, BinaryDxfBecomesTheSameGroupStream)
{
    const QString a = dxfschreiben(QStringLiteral("symbol"), QStringLiteral("a.dxf"));
    const QString b = dxfschreiben(QStringLiteral("symbol"), QStringLiteral("b.dxf"), true);
    QFile fa(a), fb(b);
    ASSERT_TRUE(fa.open(QIODevice::ReadOnly) && fb.open(QIODevice::ReadOnly));
    CadZeichnung za, zb;
    QString fehler;
    ASSERT_TRUE(dxflesen(fa.readAll(), za, fehler));
    ASSERT_TRUE(dxflesen(fb.readAll(), zb, fehler));
    ASSERT_EQ(za.modell.size(), zb.modell.size());
    for (size_t k = 0; k < za.modell.size(); ++k)
        EXPECT_DOUBLE_EQ(za.modell[k].punkte[1].x, zb.modell[k].punkte[1].x);
}

} // namespace dxfimporttest
