// What the DXF export draws, judged by ezdxf (recover + audit, no error):
// hatched and filled figures, colours, invisible figures, polylines, curves
// exported from their definition points, texts of several lines, an angle
// dimension at the origin, the refusal of a plan with nothing to export, and
// a round trip through our own DXF import.
#include "mbatest.h"

#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QTemporaryDir>
#include <functional>
#include <map>

#include "exchange/cadimport.h"
#include "exchange/exportbruecke.h"
#include "exchange/mbaschreiben.h"
#include "kernel/bemassung/bemassung.h"
#include "kernel/speicher/attributzugriff.h"
#include "kernel/speicher/exportschalter.h"
#include "kernel/speicher/geometriezugriff.h"
#include "kernel/speicher/objekterzeugung.h"
#include "kernel/speicher/objektfarben.h"
#include "platform/meldung.h"

namespace dxfexport_test {

using namespace mbatest;

// The entities and extents ezdxf reads from a DXF file.
QJsonObject dxflesen(const QString &datei)
{
    QProcess python;
    python.start(QStringLiteral("/usr/bin/python3"),
                 {QStringLiteral(ZERAVIN_TESTDATEN "/exchange/dxfinhalt.py"), datei});
    if (!python.waitForFinished(60000) || python.exitCode() != 0) {
        ADD_FAILURE() << "ezdxf (python3-ezdxf) kann die Datei nicht lesen: "
                      << python.readAllStandardError().toStdString();
        return {};
    }
    const QJsonObject dxf = QJsonDocument::fromJson(python.readAllStandardOutput()).object();
    EXPECT_EQ(dxf[QStringLiteral("fehler")].toInt(), 0);
    return dxf;
}

std::vector<QJsonObject> entitaeten(const QJsonObject &dxf, const QString &art = QString())
{
    std::vector<QJsonObject> r;
    for (const QJsonValue &v : dxf[QStringLiteral("entitaeten")].toArray())
        if (art.isEmpty() || v.toObject()[QStringLiteral("art")].toString() == art)
            r.push_back(v.toObject());
    return r;
}

// DXF's true colour of a stored colour (red in the low byte).
int echtfarbe(uint32_t farbe)
{
    return int(((farbe & 0xFF) << 16) | (farbe & 0xFF00) | ((farbe >> 16) & 0xFF));
}

int32_t textanlegen(Punkt p, const QStringList &zeilen, float winkel = 0, uint8_t ausrichtung = 0)
{
    for (qsizetype k = 0; k < zeilen.size(); ++k) {
        global.textzeilen[int32_t(k + 1)] = zeilen[k];
        global.textformate[int32_t(k + 1)] = QString(zeilen[k].size(), QLatin1Char('0'));
    }
    return Zeichnungsbau::gestempelt(texterzeugen(QStringLiteral("Arial"), uint8_t(zeilen.size()), p.x, p.y, 60,
                                                  3.5f, winkel, ausrichtung, global.farbe, 0, 0, 0, 0, 0));
}

class Dxfexport : public Mbatest
{
protected:
    QTemporaryDir ordner;
    void SetUp() override
    {
        Mbatest::SetUp();
        global.blattx = 0;
        global.blatty = 0;
        global.blattbreite = 420;
        global.blatthoehe = 297;
        global.massstab = 100;
        global.farbe = 0x000000;
        global.linienstil = 1;
        // "Stiftbreiten & Farben" off: the view shows the pens' colours.
        global.stiftfarbenanzeigen = 0;
        for (int k = 1; k <= 24; ++k)
            global.stiftbreiten[k] = 0.1 * k;
    }
    QString ziel(const QString &name = QStringLiteral("plan.dxf")) const { return ordner.filePath(name); }
    QJsonObject exportieren()
    {
        EXPECT_TRUE(dxfexportausfuehren(ziel(), Mbaumfang::zeichnung));
        return dxflesen(ziel());
    }
};

int32_t flaeche(int16_t stil, const QString &schraffur, uint8_t rand)
{
    global.linienstil = stil;
    const int32_t p = Zeichnungsbau::polygon({{20, 20}, {100, 20}, {100, 60}, {20, 60}}, 0x00FF00);
    schraffurnamesetzen(p, schraffur);
    randsetzen(p, rand);
    zweitfarbesetzen(p, 0xFF0000);
    global.linienstil = 1;
    return p;
}
int32_t scheibe(float start, float ende, const QString &schraffur, uint8_t rand)
{
    const int32_t p = Zeichnungsbau::bogen({200, 100}, 20, 20, start, ende, 0, 0x00FF00);
    linienstilsetzen(p, -1);
    schraffurnamesetzen(p, schraffur);
    randsetzen(p, rand);
    zweitfarbesetzen(p, 0xFF0000);
    return p;
}

// Filled figures: what stands in the DXF for each.
struct Fuellfall
{
    const char *name;
    std::function<void()> bauen;
    int hatches;            // solid HATCH entities
    QStringList kanten;     // the edge types of the (first) hatch's boundary
    bool hatchlinien;       // LINEs of a hatch pattern
    int kreise, polylinien; // borders
    std::vector<double> ausmass = {}; // the DXF's extents, where checked
};

TEST_F(Dxfexport, GefuellteUndSchraffierteFiguren)
{
    const QString linien = QStringLiteral("Linien 45");
    const std::vector<Fuellfall> faelle = {
        {"schraffierte Fläche mit Rand", [&] { flaeche(-1, linien, 1); }, 0, {}, true, 0, 1},
        {"schraffierte Fläche ohne Rand", [&] { flaeche(-1, linien, 0); }, 0, {}, true, 0, 0},
        {"volle Fläche", [&] { flaeche(-1, QString(), 0); }, 1, {}, false, 0, 0},
        {"volle Fläche mit Rand", [&] { flaeche(-1, QString(), 1); }, 1, {}, false, 0, 1},
        {"voller Kreis", [&] { scheibe(0, 0, QString(), 0); }, 1, {"ArcEdge"}, false, 0, 0, {180, 177, 220, 217}},
        {"voller Kreis mit Rand", [&] { scheibe(0, 0, QString(), 1); }, 1, {"ArcEdge"}, false, 1, 0},
        // The sector from 0 to 90 degrees: counter-clockwise, up from the centre (y up in DXF).
        {"voller Sektor", [&] { scheibe(0, 90, QString(), 1); }, 1, {"LineEdge", "ArcEdge", "LineEdge"}, false, 0, 1,
         {200, 197, 220, 217}},
        {"schraffierter Kreis mit Rand", [&] { scheibe(0, 0, linien, 1); }, 0, {}, true, 1, 0},
        {"volle Ellipse", [&] {
             const int32_t p = Zeichnungsbau::bogen({200, 100}, 30, 10, 0, 0, 0, 0x00FF00);
             linienstilsetzen(p, -1);
         }, 1, {}, false, 0, 0},
        {"voller Spline", [&] {
             global.linienstil = -1;
             Zeichnungsbau::spline({{20, 100}, {60, 140}, {100, 100}, {60, 80}}, 1, 0x00FF00);
             global.linienstil = 1;
         }, 1, {}, false, 0, 0},
    };
    for (const Fuellfall &f : faelle) {
        SCOPED_TRACE(f.name);
        systemkerninitialisieren();
        speicher.undoschritt = 1;
        f.bauen();
        const QJsonObject dxf = exportieren();
        const std::vector<QJsonObject> hatches = entitaeten(dxf, QStringLiteral("HATCH"));
        ASSERT_EQ(int(hatches.size()), f.hatches);
        for (const QJsonObject &h : hatches) {
            EXPECT_TRUE(h[QStringLiteral("voll")].toBool());
            EXPECT_EQ(h[QStringLiteral("echtfarbe")].toInt(), echtfarbe(0x00FF00));
        }
        if (!f.kanten.isEmpty()) {
            QStringList kanten;
            for (const QJsonValue &k : hatches[0][QStringLiteral("kanten")].toArray())
                kanten << k.toString();
            EXPECT_EQ(kanten, f.kanten);
        }
        const size_t linien = entitaeten(dxf, QStringLiteral("LINE")).size();
        EXPECT_EQ(linien > 2, f.hatchlinien) << linien;
        const std::vector<QJsonObject> kreise = entitaeten(dxf, QStringLiteral("CIRCLE"));
        const std::vector<QJsonObject> polylinien = entitaeten(dxf, QStringLiteral("LWPOLYLINE"));
        EXPECT_EQ(int(kreise.size()), f.kreise);
        EXPECT_EQ(int(polylinien.size()), f.polylinien);
        // A border is closed and in the border colour.
        for (const auto *menge : {&kreise, &polylinien})
            for (const QJsonObject &r : *menge)
                EXPECT_EQ(r[QStringLiteral("echtfarbe")].toInt(), echtfarbe(0xFF0000));
        for (const QJsonObject &r : polylinien)
            EXPECT_TRUE(r[QStringLiteral("geschlossen")].toBool());
        const QJsonArray ausmass = dxf[QStringLiteral("ausmass")].toArray();
        for (size_t k = 0; k < f.ausmass.size(); ++k)
            EXPECT_NEAR(ausmass[qsizetype(k)].toDouble(), f.ausmass[k], 0.05) << k;
    }
}

TEST_F(Dxfexport, FarbenWieGespeichertNichtWieAngezeigt)
{
    // The default view: pens in their display colours, and the inactive
    // layers greyed; neither reaches the file.
    objektfarben.grauplanteile = 1;
    global.aktiverplanteil = 2;
    const std::vector<std::pair<const char *, uint32_t>> faelle = {
        {"LINE", 0x0000FF}, {"CIRCLE", 0x00C000}, {"LWPOLYLINE", 0xFF0000}, {"MTEXT", 0x00FFFF}};
    Zeichnungsbau::linie({10, 10}, {50, 10}, 0x0000FF);
    Zeichnungsbau::kreis({100, 100}, 10, 0x00C000);
    Zeichnungsbau::polygon({{10, 50}, {40, 60}, {70, 50}}, 0xFF0000);
    global.farbe = 0x00FFFF;
    textanlegen({10, 200}, {QStringLiteral("eins"), QStringLiteral("zwei")});
    global.aktiverplanteil = 1;
    const QJsonObject dxf = exportieren();
    for (const auto &[art, farbe] : faelle) {
        SCOPED_TRACE(art);
        const std::vector<QJsonObject> e = entitaeten(dxf, QString::fromLatin1(art));
        ASSERT_EQ(e.size(), 1u);
        EXPECT_EQ(e[0][QStringLiteral("echtfarbe")].toInt(), echtfarbe(farbe));
        EXPECT_NE(e[0][QStringLiteral("farbe")].toInt(), 7);
    }
}

TEST_F(Dxfexport, FigurenDesLinienstilsNullBleibenAus)
{
    // The screen draws no line, arc or polygon of style 0; a curve of style 0
    // it draws solid.
    Zeichnungsbau::linie({10, 10}, {50, 10});
    for (const int32_t p : {Zeichnungsbau::linie({10, 20}, {50, 20}), Zeichnungsbau::kreis({100, 100}, 10),
                            Zeichnungsbau::bogen({150, 100}, 10, 10, 0, 90),
                            Zeichnungsbau::bogen({200, 100}, 20, 10, 0, 0),
                            Zeichnungsbau::polygon({{10, 50}, {40, 60}, {70, 50}}),
                            Zeichnungsbau::spline({{20, 100}, {60, 140}, {100, 100}, {60, 80}}, 1)}) {
        linienstilsetzen(p, 0);
        ASSERT_EQ(linienstillesen(p), 0);
    }
    const QJsonObject dxf = exportieren();
    QStringList arten;
    for (const QJsonObject &e : entitaeten(dxf))
        arten << e[QStringLiteral("art")].toString();
    EXPECT_EQ(arten, (QStringList{"LINE", "LWPOLYLINE"}));
}

TEST_F(Dxfexport, OffenerLinienzugAlsEineLwpolyline)
{
    Zeichnungsbau::polygon({{10, 10}, {50, 10}, {50, 40}, {90, 40}});
    const QJsonObject dxf = exportieren();
    const std::vector<QJsonObject> alle = entitaeten(dxf);
    ASSERT_EQ(alle.size(), 1u);
    EXPECT_EQ(alle[0][QStringLiteral("art")].toString(), QStringLiteral("LWPOLYLINE"));
    EXPECT_EQ(alle[0][QStringLiteral("punkte")].toInt(), 4);
    EXPECT_FALSE(alle[0][QStringLiteral("geschlossen")].toBool());
}

TEST_F(Dxfexport, KurvenAusDefinitionspunktenWieGezeichnet)
{
    // Exported from their definition points, curves are the curves the
    // program draws, filled where they are filled: the same extents as the
    // curves the export computes.
    struct Fall
    {
        const char *name;
        int16_t stil;
        std::function<void()> bauen;
        const char *art;
    };
    const std::vector<Fall> faelle = {
        {"Bézierkurve", 1, [] { Zeichnungsbau::bezier({120, 200}, {130, 170}, {160, 230}, {170, 200}); }, "SPLINE"},
        {"volle Bézierkurve", -1, [] { Zeichnungsbau::bezier({120, 200}, {130, 170}, {160, 230}, {170, 200}); },
         "HATCH"},
        {"voller Spline", -1,
         [] { Zeichnungsbau::spline({{220, 240}, {260, 280}, {300, 240}, {260, 220}}, 1); }, "HATCH"},
    };
    for (const Fall &f : faelle) {
        SCOPED_TRACE(f.name);
        systemkerninitialisieren();
        speicher.undoschritt = 1;
        global.linienstil = f.stil;
        f.bauen();
        global.linienstil = 1;
        exportschalter.kurvenexportmodus = 2;
        const QJsonObject berechnet = exportieren();
        exportschalter.kurvenexportmodus = 0;
        const QJsonObject definiert = exportieren();
        const std::vector<QJsonObject> e = entitaeten(definiert);
        ASSERT_EQ(e.size(), 1u);
        EXPECT_EQ(e[0][QStringLiteral("art")].toString(), QLatin1String(f.art));
        const QJsonArray a = berechnet[QStringLiteral("ausmass")].toArray(),
                         b = definiert[QStringLiteral("ausmass")].toArray();
        ASSERT_EQ(a.size(), 4);
        ASSERT_EQ(b.size(), 4);
        // ezdxf measures a spline by an approximation of its own.
        for (qsizetype k = 0; k < 4; ++k)
            EXPECT_NEAR(a[k].toDouble(), b[k].toDouble(), 0.05) << k;
    }
}

TEST_F(Dxfexport, TextMitVierZeilen)
{
    const QStringList zeilen = {QStringLiteral("Erdgeschoss"), QStringLiteral("Wohnen"), QStringLiteral("24,5 m²"),
                                QStringLiteral("Parkett")};
    // Turned and aligned as the text tools place them.
    const std::vector<std::pair<float, uint8_t>> faelle = {{0, 0}, {90, 0}, {30, 1}, {0, 2}, {180, 4}};
    for (const auto &[winkel, ausrichtung] : faelle) {
        SCOPED_TRACE(winkel);
        SCOPED_TRACE(int(ausrichtung));
        systemkerninitialisieren();
        speicher.undoschritt = 1;
        Zeichnungsbau::linie({10, 10}, {300, 250});
        textanlegen({150, 150}, zeilen, winkel, ausrichtung);
        const QJsonObject dxf = exportieren();
        const std::vector<QJsonObject> texte = entitaeten(dxf, QStringLiteral("MTEXT"));
        ASSERT_EQ(texte.size(), 1u);
        QStringList gelesen;
        for (const QJsonValue &z : texte[0][QStringLiteral("zeilen")].toArray())
            gelesen << z.toString();
        EXPECT_EQ(gelesen, zeilen);
        // Our own import gives a text of each line.
        systemkerninitialisieren();
        speicher.undoschritt = 1;
        const Cadergebnis e = cadimportieren(ziel());
        ASSERT_TRUE(e.gelesen) << e.fehler.toStdString();
        QStringList importiert;
        for (int32_t i = 1; i <= speicher.objektanzahl; ++i) {
            if (speicher.objekttyp[i] != 17)
                continue;
            double x = 0, y = 0;
            uint8_t n = 0;
            textzeilenlesen(i, x, y, n);
            for (int k = 1; k <= n; ++k)
                importiert << global.textzeilen[k];
        }
        EXPECT_EQ(importiert, zeilen);
    }
}

TEST_F(Dxfexport, WinkelmassImUrsprungBleibtAnSeinemOrt)
{
    // The sheet lies away from the origin; the plan spans it.
    global.blattx = 1000;
    global.blatty = 1000;
    Zeichnungsbau::linie({-50, -50}, {50, 50});
    bemassungerzeugen(10, global.farbe, 0, 0, 10, 0, 0, -10, 10, 0, 0, 0);
    Zeichnungsbau::gestempelt(speicher.objektanzahl);
    ASSERT_EQ(speicher.objekttyp[speicher.objektanzahl], 7);
    const QJsonObject dxf = exportieren();
    const QJsonArray ausmass = dxf[QStringLiteral("ausmass")].toArray();
    ASSERT_EQ(ausmass.size(), 4);
    // The line alone: 100 × 100 mm; the dimension's legs and text within it.
    EXPECT_LE(ausmass[2].toDouble() - ausmass[0].toDouble(), 100.5);
    EXPECT_LE(ausmass[3].toDouble() - ausmass[1].toDouble(), 100.5);
    EXPECT_GT(entitaeten(dxf).size(), 3u);
}

TEST_F(Dxfexport, NichtsExportierbaresWirdAbgelehnt)
{
    global.textzeilen[1] = QStringLiteral("Notiz");
    global.textformate[1] = QStringLiteral("00000");
    Zeichnungsbau::gestempelt(kommentarerzeugen(QStringLiteral("Arial"), 1, 10, 10, 60, 3.5f, 0, 0, 0, 0, 0, 0, 0, 0));
    QFile alt(ziel());
    ASSERT_TRUE(alt.open(QIODevice::WriteOnly));
    alt.write("alt");
    alt.close();
    Meldungsskript meldungen;
    EXPECT_FALSE(dxfexportausfuehren(ziel(), Mbaumfang::zeichnung));
    ASSERT_EQ(meldungen.texte().size(), 1);
    EXPECT_TRUE(meldungen.texte()[0].contains(QStringLiteral("nichts, was als DXF exportiert werden kann")));
    // The previous file is left as it was.
    QFile danach(ziel());
    ASSERT_TRUE(danach.open(QIODevice::ReadOnly));
    EXPECT_EQ(danach.readAll(), QByteArray("alt"));
}

// What our own import makes of the entities of an export: a line of each
// LINE and each segment of a polyline (the import takes polylines apart),
// an arc of each CIRCLE and ARC, a text of each TEXT and of each line of an
// MTEXT; hatches it does not take.
std::map<uint8_t, int> importerwartung(const QJsonObject &dxf)
{
    std::map<uint8_t, int> r;
    for (const QJsonObject &e : entitaeten(dxf)) {
        const QString art = e[QStringLiteral("art")].toString();
        if (art == QLatin1String("LINE"))
            ++r[1];
        else if (art == QLatin1String("LWPOLYLINE"))
            r[1] += e[QStringLiteral("punkte")].toInt() - (e[QStringLiteral("geschlossen")].toBool() ? 0 : 1);
        else if (art == QLatin1String("CIRCLE") || art == QLatin1String("ARC"))
            ++r[2];
        else if (art == QLatin1String("TEXT"))
            ++r[17];
        else if (art == QLatin1String("MTEXT"))
            r[17] += int(e[QStringLiteral("zeilen")].toArray().size());
    }
    return r;
}

TEST_F(Dxfexport, RundreiseDurchDenEigenenImport)
{
    // One object of every kind the export writes (the fills inside the
    // others' extents: the import takes no hatches).
    Zeichnungsbau::linie({10, 10}, {110, 10});
    Zeichnungsbau::kreis({150, 50}, 20);
    Zeichnungsbau::bogen({220, 50}, 20, 20, 0, 90);
    Zeichnungsbau::polygon({{10, 100}, {50, 100}, {50, 140}, {90, 140}});
    flaeche(-1, QString(), 0);
    scheibe(0, 0, QString(), 0);
    textanlegen({200, 150}, {QStringLiteral("eins"), QStringLiteral("zwei"), QStringLiteral("drei"),
                             QStringLiteral("vier")});
    textanlegen({10, 200}, {QStringLiteral("Einzeln")});
    const QJsonObject hin = exportieren();
    ASSERT_EQ(entitaeten(hin).size(), 8u);
    const std::map<uint8_t, int> erwartet = importerwartung(hin);
    // The polyline comes back as its three segments, the four-line text as four texts.
    EXPECT_EQ(erwartet, (std::map<uint8_t, int>{{1, 1 + 3}, {2, 2}, {17, 1 + 4}}));

    systemkerninitialisieren();
    speicher.undoschritt = 1;
    const Cadergebnis e = cadimportieren(ziel());
    ASSERT_TRUE(e.gelesen) << e.fehler.toStdString();
    std::map<uint8_t, int> arten;
    for (int32_t i = 1; i <= speicher.objektanzahl; ++i)
        if (eintraglebt(i) && speicher.objekttyp[i] != 9)
            ++arten[speicher.objekttyp[i]];
    EXPECT_EQ(arten, erwartet);

    // Exported again: the same extents.
    ASSERT_TRUE(QFile::remove(ziel()));
    const QJsonObject zurueck = exportieren();
    const QJsonArray a = hin[QStringLiteral("geometrieausmass")].toArray(),
                     b = zurueck[QStringLiteral("geometrieausmass")].toArray();
    ASSERT_EQ(a.size(), 4);
    ASSERT_EQ(b.size(), 4);
    EXPECT_NEAR(a[2].toDouble() - a[0].toDouble(), b[2].toDouble() - b[0].toDouble(), 0.01);
    EXPECT_NEAR(a[3].toDouble() - a[1].toDouble(), b[3].toDouble() - b[1].toDouble(), 0.01);
}

} // namespace dxfexport_test
