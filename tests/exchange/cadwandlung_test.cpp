// The conversion of CAD entities on fixtures written by ezdxf: texts lie
// where the CAD program shows them and are kept in the clip window, their
// boxes follow their length at any height, arcs of mirrored and unevenly
// scaled blocks keep their true shape, the drawing's extents hold what its
// arcs sweep, numbers no drawing holds are refused, and an import that
// brings nothing leaves the user's drawing as it was.
#include <QFile>
#include <cmath>

#include "exchange/cadhilfen.h"
#include "exchange/cadimport.h"
#include "exchange/dxflesen.h"
#include "geometrie/winkel.h"
#include "kernel/speicher/geometriezugriff.h"
#include "kernel/speicher/importschalter.h"
#include "kernel/speicher/objekterzeugung.h"
#include "kernel/speicher/undo.h"

namespace cadwandlungtest {

const Tfliestextdaten *textmit(const QString &zeile)
{
    for (int32_t p : Importtest::eintraege(17)) {
        const Tfliestextdaten *t = recordansehen<Tfliestextdaten>(p);
        if (t->zeilen[1] == zeile)
            return t;
    }
    return nullptr;
}

// The point of the baseline a text is aligned on (window units, y down):
// its start, middle or end by the text's own alignment.
Punkt ausrichtpunkt(const Tfliestextdaten &t)
{
    const double a = t.drehwinkel * M_PI / 180.0, h = t.hoehe, b = t.breite;
    const double ux = std::cos(a), uy = -std::sin(a);  // along the baseline
    const double ox = -std::sin(a), oy = -std::cos(a); // up from it
    const double entlang = t.ausrichtung == 1 ? b / 2 : t.ausrichtung == 2 ? b : 0.0;
    return {t.x - ox * 1.05 * h + ux * entlang, t.y - oy * 1.05 * h + uy * entlang};
}

TEST_F(Importtest, TheExtentsHoldWhatArcsSweep)
{
    struct Fall
    {
        const char *fixture;
        double links, unten, rechts, oben;
    };
    const double s10 = 10 * std::sin(10 * M_PI / 180), c10 = 10 * std::cos(10 * M_PI / 180);
    const std::vector<Fall> faelle = {
        {"kurzbogen", -s10, c10, s10, 10},             // 80 to 100 degrees
        {"ellipsenviertel", 0, 0, 20, 10},             // the first quarter
        {"gedrehterbogen", 40, -s10, 50 - c10, s10},   // turned by 90 degrees in a block at (50, 0)
    };
    for (const Fall &f : faelle) {
        SCOPED_TRACE(f.fixture);
        CadZeichnung z;
        QString fehler;
        ASSERT_TRUE(cadzeichnungladen(dxfschreiben(QString::fromLatin1(f.fixture), QStringLiteral("g.dxf")), z, fehler));
        double links = 0, unten = 0, rechts = 0, oben = 0;
        ASSERT_TRUE(cadgrenzen(z, 0, links, unten, rechts, oben));
        EXPECT_NEAR(links, f.links, 1e-9);
        EXPECT_NEAR(unten, f.unten, 1e-9);
        EXPECT_NEAR(rechts, f.rechts, 1e-9);
        EXPECT_NEAR(oben, f.oben, 1e-9);
    }
}

TEST_F(Importtest, TextsLieOnTheirAlignmentPoints)
{
    ASSERT_TRUE(cadimportieren(dxfschreiben(QStringLiteral("ausrichtung"), QStringLiteral("a.dxf"))).gelesen);
    struct Fall
    {
        const char *text;
        uint8_t ausrichtung; // the text object's own: 1 centred, 2 right, else left
        double x, y;         // the CAD point the text's baseline is aligned on
    };
    const double h = 2.5, unter = 0.33 * h;
    const std::vector<Fall> faelle = {
        {"Links", 4, 10, 10},
        {"Mitte", 1, 100, 20},
        {"Rechts", 2, 100, 30},
        {"Mittig", 1, 100, 40 - (h - unter) / 2}, // centred on the middle of its whole height
        {"ObenLinks", 4, 10, 50 - h},
        {"UntenRechts", 2, 100, 60 + unter},
        {"MitteMitte", 1, 100, 70 - h / 2},
        {"Eingepasst", 1, 35, 90}, // the box spans both points, the line centred in it
        {"Ausgerichtet", 4, 10, 80},
        {"Senkrecht", 2, 200, 0},
    };
    for (const Fall &f : faelle) {
        SCOPED_TRACE(f.text);
        const Tfliestextdaten *t = textmit(QString::fromLatin1(f.text));
        ASSERT_NE(t, nullptr);
        EXPECT_EQ(t->ausrichtung, f.ausrichtung);
        const Punkt p = ausrichtpunkt(*t);
        EXPECT_NEAR(p.x, f.x, 1e-3);
        EXPECT_NEAR(p.y, -f.y, 1e-3);
    }
    EXPECT_NEAR(textmit(QStringLiteral("Senkrecht"))->drehwinkel, 90.0f, 1e-4);
    EXPECT_NEAR(textmit(QStringLiteral("Eingepasst"))->breite, 50.0, 1e-3);
    EXPECT_FLOAT_EQ(textmit(QStringLiteral("Eingepasst"))->hoehe, 2.5f);
    // An aligned text takes the height at which its line spans the points.
    const Tfliestextdaten *a = textmit(QStringLiteral("Ausgerichtet"));
    EXPECT_NE(a->hoehe, 2.5f);
    EXPECT_NEAR(a->breite - 0.69 * a->hoehe, 50.0, 0.01);
}

TEST_F(Importtest, TextsOnTheEdgeAndTextOnlyDrawingsArrive)
{
    struct Fall
    {
        const char *fixture;
        std::vector<const char *> texte;
    };
    for (const Fall &f : std::vector<Fall>{{"textrand", {"Oben", "Unten"}}, {"eintext", {"Allein"}}}) {
        SCOPED_TRACE(f.fixture);
        Zustandstest::zuruecksetzen();
        SetUp();
        const Cadergebnis e =
            cadimportieren(dxfschreiben(QString::fromLatin1(f.fixture), QString::fromLatin1(f.fixture) + ".dxf"));
        ASSERT_TRUE(e.gelesen) << e.fehler.toStdString();
        EXPECT_EQ(e.objekte, int32_t(f.texte.size()));
        for (const char *t : f.texte)
            EXPECT_NE(textmit(QString::fromLatin1(t)), nullptr) << t;
    }
}

TEST_F(Importtest, TextBoxesFollowTheLengthAtEveryHeight)
{
    ASSERT_TRUE(cadimportieren(dxfschreiben(QStringLiteral("textlaengen"), QStringLiteral("l.dxf"))).gelesen);
    // The line's length in heights: the box less its margin.
    auto laenge = [](const QString &zeile, float hoehe) {
        for (int32_t p : eintraege(17)) {
            const Tfliestextdaten *t = recordansehen<Tfliestextdaten>(p);
            if (t->zeilen[1] == zeile && t->hoehe == hoehe)
                return (t->breite - 0.69 * t->hoehe) / t->hoehe;
        }
        return -1.0;
    };
    const QString eins = QStringLiteral("M"), zwanzig = QString(20, QLatin1Char('M'));
    for (float h : {50.0f, 2.5f}) {
        SCOPED_TRACE(h);
        EXPECT_GT(laenge(eins, h), 0.3);
        EXPECT_NEAR(laenge(zwanzig, h), 20 * laenge(eins, h), 0.05 * 20 * laenge(eins, h));
    }
    EXPECT_NEAR(laenge(zwanzig, 50.0f), laenge(zwanzig, 2.5f), 0.01 * laenge(zwanzig, 2.5f));
}

// The point of an arc object halfway through its sweep.
Punkt bogenmitte(const tbogendaten &b)
{
    double ende = b.endwinkel;
    while (ende <= b.startwinkel)
        ende += 360.0;
    return bogenpunkt({b.mittex, b.mittey}, b.radiusx, b.radiusy, b.drehwinkel, (b.startwinkel + ende) / 2);
}

TEST_F(Importtest, MirroredHalfCirclesStayOnTheirSide)
{
    ASSERT_TRUE(cadimportieren(dxfschreiben(QStringLiteral("spiegelhalbkreis"), QStringLiteral("s.dxf"))).gelesen);
    // The upper half circle of the block; mirrored in x it stays above, in y it goes below.
    struct Fall
    {
        double x, mitte; // centre x, y of the arc's middle point (CAD)
    };
    const std::vector<int32_t> boegen = eintraege(2);
    ASSERT_EQ(boegen.size(), 3u);
    for (const Fall &f : std::vector<Fall>{{0, 10}, {100, 10}, {200, -10}}) {
        SCOPED_TRACE(f.x);
        const tbogendaten *b = nullptr;
        for (int32_t p : boegen)
            if (std::fabs(recordansehen<tbogendaten>(p)->mittex - f.x) < 1e-6)
                b = recordansehen<tbogendaten>(p);
        ASSERT_NE(b, nullptr);
        EXPECT_NEAR(std::fmod(double(b->endwinkel) - b->startwinkel + 360.0, 360.0), 180.0, 1e-3);
        const Punkt m = bogenmitte(*b);
        EXPECT_NEAR(m.x, f.x, 1e-3);
        EXPECT_NEAR(m.y, -f.mitte, 1e-3);
    }
}

TEST_F(Importtest, UnevenlyScaledCirclesAndArcsBecomeEllipses)
{
    ASSERT_TRUE(cadimportieren(dxfschreiben(QStringLiteral("ungleich"), QStringLiteral("u.dxf"))).gelesen);
    // Back from the window into the block: scaled 2 : 1 at (200, 0), and
    // turned by 45 degrees inside the scaled block at (400, 0).
    struct Fall
    {
        double x, drehung;
    };
    const std::vector<int32_t> boegen = eintraege(2);
    ASSERT_EQ(boegen.size(), 4u);
    for (const Fall &f : std::vector<Fall>{{200, 0}, {400, 45}}) {
        SCOPED_TRACE(f.x);
        auto imblock = [&](Punkt q) {
            const double x = (q.x - f.x) / 2, y = -q.y, a = -f.drehung * M_PI / 180;
            return Punkt{x * std::cos(a) - y * std::sin(a), x * std::sin(a) + y * std::cos(a)};
        };
        int kreise = 0, teilboegen = 0;
        for (int32_t p : boegen) {
            const tbogendaten *b = recordansehen<tbogendaten>(p);
            if (std::fabs(b->mittex - f.x) > 1e-6)
                continue;
            double ende = b->endwinkel;
            while (ende <= b->startwinkel)
                ende += 360.0;
            const bool voll = std::fabs(ende - b->startwinkel - 360.0) < 1e-3;
            const double radius = voll ? 10 : 5;
            (voll ? kreise : teilboegen)++;
            // Every point of the object lies on the block's circle, the arc's
            // within its quarter, from its start at 0 to its end at 90 degrees.
            for (int k = 0; k <= 36; ++k) {
                const Punkt q = imblock(bogenpunkt({b->mittex, b->mittey}, b->radiusx, b->radiusy, b->drehwinkel,
                                                   b->startwinkel + (ende - b->startwinkel) * k / 36));
                EXPECT_NEAR(std::hypot(q.x, q.y), radius, 1e-3) << k;
                if (!voll) {
                    const double w = std::atan2(q.y, q.x) * 180 / M_PI;
                    EXPECT_GE(w, -1e-3);
                    EXPECT_LE(w, 90 + 1e-3);
                    if (k == 0)
                        EXPECT_NEAR(w, 0, 1e-3);
                    if (k == 36)
                        EXPECT_NEAR(w, 90, 1e-3);
                }
            }
        }
        EXPECT_EQ(kreise, 1);
        EXPECT_EQ(teilboegen, 1);
    }
}

TEST_F(Importtest, ArcsOnTheEdgeOfTheExtentsArrive)
{
    // Alone in the drawing, each makes its extents: its ends lie on the edge
    // of the clip window, its centre on a corner of it or far outside.
    for (const char *fixture : {"kurzbogen", "ellipsenviertel", "fernbogen", "gedrehterbogen"}) {
        SCOPED_TRACE(fixture);
        Zustandstest::zuruecksetzen();
        SetUp();
        const Cadergebnis e = cadimportieren(dxfschreiben(QString::fromLatin1(fixture), QStringLiteral("r.dxf")));
        ASSERT_TRUE(e.gelesen) << e.fehler.toStdString();
        EXPECT_EQ(eintraege(2).size(), 1u);
    }
}

TEST_F(Importtest, NumbersNoDrawingHoldsAreRefused)
{
    // Rotations of 1e300 and NaN, heights of 1e300, arcs and ellipses beyond
    // any turn, a radius of 1e300: no undefined conversion, the rest arrives.
    const Cadergebnis e = cadimportieren(dxfschreiben(QStringLiteral("feindlich"), QStringLiteral("f.dxf")));
    ASSERT_TRUE(e.gelesen) << e.fehler.toStdString();
    for (const char *t : {"Gut", "Gedreht", "Unzahl"}) {
        const Tfliestextdaten *text = textmit(QString::fromLatin1(t));
        ASSERT_NE(text, nullptr) << t;
        EXPECT_GE(text->drehwinkel, 0.0f) << t;
        EXPECT_LT(text->drehwinkel, 360.0f) << t;
    }
    EXPECT_EQ(textmit(QStringLiteral("Riesig")), nullptr);
    for (int32_t p : eintraege(2)) {
        const tbogendaten *b = recordansehen<tbogendaten>(p);
        EXPECT_TRUE(std::isfinite(b->radiusx) && b->radiusx < 1e15);
    }
    // A view twist beyond any turn.
    Zustandstest::zuruecksetzen();
    SetUp();
    const Cadergebnis v = cadimportieren(dxfschreiben(QStringLiteral("verdreht"), QStringLiteral("v.dxf")));
    EXPECT_TRUE(v.gelesen || !v.fehler.isEmpty());
}

TEST_F(Importtest, AnImportThatBringsNothingChangesNothing)
{
    const QByteArray halb = [&] {
        QFile f(dxfschreiben(QStringLiteral("alles"), QStringLiteral("ganz.dxf")));
        f.open(QIODevice::ReadOnly);
        const QByteArray d = f.readAll();
        return d.left(d.size() / 2);
    }();
    struct Fall
    {
        const char *name;
        QString datei;
        bool leererschritt = false; // refused after the walk began: an empty undo step stays
    };
    const std::vector<Fall> faelle = {
        {"nichts", dxfschreiben(QStringLiteral("nichts"), QStringLiteral("nichts.dxf"))},
        {"halb", bytesschreiben(QStringLiteral("halb.dxf"), halb)},
        // A circle in an insert of scale 0: the trial walk counts it, the
        // creator refuses a radius of 0.
        {"nullskaliert", bytesschreiben(QStringLiteral("null.dxf"),
                                        "0\nSECTION\n2\nBLOCKS\n0\nBLOCK\n2\nK\n10\n0\n20\n0\n"
                                        "0\nCIRCLE\n8\n0\n10\n0\n20\n0\n40\n5\n0\nENDBLK\n0\nENDSEC\n"
                                        "0\nSECTION\n2\nENTITIES\n0\nINSERT\n8\n0\n2\nK\n10\n0\n20\n0\n"
                                        "41\n0\n42\n0\n0\nENDSEC\n0\nEOF\n"),
         true},
    };
    for (const Fall &f : faelle) {
        SCOPED_TRACE(f.name);
        Zustandstest::zuruecksetzen();
        SetUp();
        // The user's drawing: one line on its layer, which is active.
        global.planteilnamen[1] = QStringLiteral("Grundriss");
        global.planteilsichtbar[1] = 1;
        global.folienamen[folienindex(1, 1)] = QStringLiteral("Wände");
        undoschrittanlegen();
        const int32_t linie = linieerzeugen(0, 0, 0, 0, 100, 0, 0);
        erstellschrittsetzen(linie, speicher.undoschritt);
        const int8_t schritt = speicher.undoschritt, hoechster = speicher.undomaximum;

        const Cadergebnis e = cadimportieren(f.datei);
        EXPECT_FALSE(e.gelesen);
        EXPECT_FALSE(e.fehler.isEmpty());
        EXPECT_EQ(e.objekte, 0);
        EXPECT_EQ(speicher.objektanzahl, 1);
        EXPECT_EQ(speicher.objekttyp[1], 1);
        EXPECT_EQ(recordansehen<tliniendaten>(1)->x2, 100);
        EXPECT_EQ(global.planteilnamen[1], QStringLiteral("Grundriss"));
        EXPECT_TRUE(global.planteilnamen[2].isEmpty());
        EXPECT_EQ(global.folienamen[folienindex(1, 1)], QStringLiteral("Wände"));
        EXPECT_TRUE(global.folienamen[folienindex(1, 2)].isEmpty());
        EXPECT_EQ(global.aktiverplanteil, 1);
        EXPECT_EQ(global.aktivefolie, 1);
        if (!f.leererschritt) {
            EXPECT_EQ(speicher.undoschritt, schritt);
            EXPECT_EQ(speicher.undomaximum, hoechster);
        }
    }
    EXPECT_EQ(cadimportieren(dxfschreiben(QStringLiteral("nichts"), QStringLiteral("n.dxf"))).fehler,
              QStringLiteral("Die Datei enthält nichts, was importiert werden kann."));
}

// However an import ends, what it borrows of the program-wide state comes
// back as it was: the scroll origin, the zoom, the current colour, line
// style and pen, the block mode and the import flag. The ends: a hostile
// file whose walk fails in the middle, a file that brings nothing, no free
// layer, and a sheet question or a call to the window that gives up with an
// exception before or in the middle of the walk.
TEST_F(Importtest, EveryEndOfAnImportGivesTheBorrowedStateBack)
{
    struct Fall
    {
        const char *name;
        QString datei;
        const char *abbruchbei = nullptr; // the call to the window that throws
        bool blockweise = false;
        bool ebenenbelegt = false;
    };
    const QString alles = dxfschreiben(QStringLiteral("alles"), QStringLiteral("alles.dxf"));
    const std::vector<Fall> faelle = {
        {"feindlich mitten im Lauf", dxfschreiben(QStringLiteral("tiefebloecke"), QStringLiteral("tief.dxf")),
         nullptr, true},
        {"nichts", dxfschreiben(QStringLiteral("nichts"), QStringLiteral("nichts.dxf"))},
        {"keine Ebene frei", alles, nullptr, false, true},
        {"Blattfrage abgebrochen", dxfschreiben(QStringLiteral("blaetter"), QStringLiteral("blaetter.dxf")),
         "blattwaehlen"},
        {"Fenster bricht vor dem Lauf ab", alles, "planteilaktivierenklick"},
        {"Fenster bricht im Lauf ab", alles, "unterebenenlistefuellen"},
    };
    for (const Fall &f : faelle) {
        SCOPED_TRACE(f.name);
        Zustandstest::zuruecksetzen();
        SetUp();
        importschalter.blockweiseimport = f.blockweise ? 1 : 0;
        if (f.ebenenbelegt)
            for (int n = 1; n <= planteilmaximum; ++n)
                global.planteilnamen[n] = QStringLiteral("Ebene %1").arg(n);
        speicher.ursprungx = 1234;
        speicher.ursprungy = -567;
        global.zoomfaktor = 2.5;
        global.farbe = 0x123456;
        global.linienstil = 3;
        global.stift = 5;
        const char *abbruchbei = f.abbruchbei;
        protokoll.beiaufruf = [abbruchbei](const Aufruf &a) {
            if (abbruchbei && a.name == abbruchbei)
                throw std::runtime_error("abgebrochen");
        };
        Cadergebnis e;
        bool abgebrochen = false;
        try {
            e = cadimportieren(f.datei);
        } catch (const std::runtime_error &) {
            abgebrochen = true;
        }
        protokoll.beiaufruf = nullptr;
        EXPECT_FALSE(e.gelesen);
        EXPECT_EQ(abgebrochen, f.abbruchbei != nullptr);
        EXPECT_EQ(speicher.ursprungx, 1234);
        EXPECT_EQ(speicher.ursprungy, -567);
        EXPECT_EQ(global.zoomfaktor, 2.5);
        EXPECT_EQ(global.farbe, 0x123456u);
        EXPECT_EQ(global.linienstil, 3);
        EXPECT_EQ(global.stift, 5);
        EXPECT_EQ(cadimport.blockmodus, 0);
        EXPECT_EQ(global.importaktiv, 0);
    }
}

TEST_F(Importtest, DimensionBlocksArriveAsLinesArrowsAndTexts)
{
    QFile datei(dxfschreiben(QStringLiteral("pfeilbemassung"), QStringLiteral("pfeile.dxf")));
    ASSERT_TRUE(datei.open(QIODevice::ReadOnly));
    auto z = std::make_unique<CadZeichnung>();
    QString fehler;
    ASSERT_TRUE(dxflesen(datei.readAll(), *z, fehler)) << fehler.toStdString();
    // The dimensions' blocks *D1 and *D2, in their order, where the reader
    // has not named them.
    int n = 0;
    for (CadEintrag &e : z->modell)
        if (e.art == CadArt::Bemassung) {
            ++n;
            for (size_t k = 0; e.block < 0 && k < z->bloecke.size(); ++k)
                if (z->bloecke[k].name.compare(QStringLiteral("*D%1").arg(n), Qt::CaseInsensitive) == 0)
                    e.block = int32_t(k);
        }
    ASSERT_EQ(n, 2);
    const Cadergebnis e = cadmodellimportieren(std::move(z), datei.fileName());
    ASSERT_TRUE(e.gelesen) << e.fehler.toStdString();
    // The extension and dimension lines of both, the filled arrows (three
    // solids through the arrow block), the measured values as texts.
    EXPECT_GE(eintraege(1).size(), 6u);
    EXPECT_EQ(eintraege(3).size(), 3u);
    for (int32_t p : eintraege(3))
        EXPECT_LT(recordansehen<Tpolygondaten>(p)->linienstil, 1);
    const Tfliestextdaten *wert = textmit(QStringLiteral("100"));
    ASSERT_NE(wert, nullptr);
    EXPECT_NEAR(wert->x, 50, 10);
    EXPECT_NEAR(wert->y, -10, 10);
    EXPECT_NE(textmit(QStringLiteral("R20")), nullptr);
}

} // namespace cadwandlungtest
