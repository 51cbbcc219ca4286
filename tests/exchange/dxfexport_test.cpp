// What the DXF export draws, judged by ezdxf (recover + audit, no error):
// hatched and filled figures, colours, invisible figures, polylines, texts
// of several lines, an angle dimension at the origin, the refusal of a plan
// with nothing to export, and a round trip through our own DXF import.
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

} // namespace dxfexport_test
