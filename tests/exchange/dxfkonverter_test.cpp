// The DXF converter judged by an independent reader: every DXF file the
// export writes is opened with ezdxf (python3-ezdxf), whose recovery and
// audit must find no error, and the entities per layer must be those of
// the plan. Beside it the mapping of single records: layers, colours, line
// weights, arcs and ellipses in the DXF axes, and texts at their anchors.
#include "mbatest.h"

#include <QDir>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QTemporaryDir>

#include "exchange/dxfkonverter.h"
#include "exchange/exportbruecke.h"
#include "exchange/mbaschreiben.h"
#include "kernel/speicher/attributzugriff.h"
#include "kernel/speicher/exportschalter.h"
#include "kernel/speicher/geometriezugriff.h"
#include "kernel/speicher/objekterzeugung.h"
#include "platform/codepage.h"
#include "platform/meldung.h"
#include "platform/ordner.h"

namespace dxfkonverter_test {

using namespace mbatest;

// What ezdxf reads from a DXF file.
QJsonObject ezdxfpruefen(const QString &datei)
{
    QProcess python;
    python.start(QStringLiteral("/usr/bin/python3"),
                 {QStringLiteral(ZERAVIN_TESTDATEN "/exchange/dxfpruefen.py"), datei});
    if (!python.waitForFinished(60000) || python.exitCode() != 0) {
        ADD_FAILURE() << "ezdxf (python3-ezdxf) kann die Datei nicht lesen: "
                      << python.readAllStandardError().toStdString();
        return {};
    }
    return QJsonDocument::fromJson(python.readAllStandardOutput()).object();
}

class Dxfkonverter : public Mbatest
{
protected:
    QTemporaryDir ordner;
    // The drawing exported as DXF, as ezdxf reads it.
    QJsonObject exportieren(const QString &name = QStringLiteral("plan.dxf"))
    {
        const QString ziel = ordner.filePath(name);
        EXPECT_TRUE(dxfexportausfuehren(ziel, Mbaumfang::zeichnung));
        return ezdxfpruefen(ziel);
    }
};

TEST_F(Dxfkonverter, AlleArtenOhneFehlerUndJeEbeneGezaehlt)
{
    alleartenbauen();
    Meldungsskript meldungen;
    const QJsonObject dxf = exportieren();
    EXPECT_TRUE(meldungen.texte().isEmpty());
    ASSERT_FALSE(dxf.isEmpty());
    EXPECT_EQ(dxf[QStringLiteral("fehler")].toInt(), 0);
    EXPECT_EQ(dxf[QStringLiteral("korrekturen")].toInt(), 0);
    EXPECT_EQ(dxf[QStringLiteral("version")].toString(), QStringLiteral("AC1015"));
    EXPECT_EQ(dxf[QStringLiteral("einheit")].toInt(), 4);
    // The layers under their spelled-out names.
    const QJsonArray ebenen = dxf[QStringLiteral("ebenen")].toArray();
    for (const char *name : {"0", "Grundriss", "Vermassung", "Schraffuren"})
        EXPECT_TRUE(ebenen.contains(QString::fromLatin1(name))) << name;

    // The plan's layers by kind: what the MBA file holds of each layer, one
    // entity per record.
    const QJsonObject arten = dxf[QStringLiteral("arten")].toObject();
    // Layer 1: three lines, a guide line, a construction line, the symbol's
    // line and the line ends' strokes; two circles (one the symbol's), an
    // arc, the ellipse, the polyline of four points (one polyline), the
    // spline's and the Bézier curve's polylines (coarsely computed); two texts.
    EXPECT_EQ(arten[QStringLiteral("Grundriss/CIRCLE")].toInt(), 3); // the circle, the symbol's, the dot line end
    EXPECT_EQ(arten[QStringLiteral("Grundriss/ARC")].toInt(), 1);
    EXPECT_EQ(arten[QStringLiteral("Grundriss/LWPOLYLINE")].toInt(), 4);
    EXPECT_EQ(arten[QStringLiteral("Grundriss/TEXT")].toInt(), 1);
    EXPECT_EQ(arten[QStringLiteral("Grundriss/MTEXT")].toInt(), 1);
    // Four lines, the strokes of the line ends (2 + 3 on the first line, 2
    // on the polyline's end) and the symbol's line.
    EXPECT_EQ(arten[QStringLiteral("Grundriss/LINE")].toInt(), 4 + 5 + 2 + 1);
    // Layer 3: the hatched area as its hatch lines and its border, the
    // filled circle as a solid hatch.
    EXPECT_EQ(arten[QStringLiteral("Schraffuren/HATCH")].toInt(), 1);
    EXPECT_GT(arten[QStringLiteral("Schraffuren/LINE")].toInt(), 3);
    EXPECT_EQ(arten[QStringLiteral("Schraffuren/LWPOLYLINE")].toInt(), 1);
    EXPECT_EQ(arten[QStringLiteral("Schraffuren/CIRCLE")].toInt(), 0);
    // Layer 2: every dimension as lines, arcs and texts.
    EXPECT_GT(arten[QStringLiteral("Vermassung/LINE")].toInt(), 40);
    EXPECT_EQ(arten[QStringLiteral("Vermassung/TEXT")].toInt(), 15);
    const QJsonArray texte = dxf[QStringLiteral("texte")].toArray();
    EXPECT_TRUE(texte.contains(QString::fromUtf8("Wohnküche 24,5 m²")));
    EXPECT_TRUE(texte.contains(QStringLiteral("2500.00")));
    EXPECT_TRUE(texte.contains(QStringLiteral("90.00 "))); // the angle with arc keeps its trailing blank
}

TEST_F(Dxfkonverter, ZaehlungenEinesKleinenPlans)
{
    global.planteilnamen[1] = QString::fromUtf8("Grundriß");
    global.planteilnamen[2] = QStringLiteral("Leitungen");
    for (int k = 0; k < 5; ++k)
        Zeichnungsbau::linie({10, 10.0 + k}, {100, 10.0 + k});
    Zeichnungsbau::kreis({50, 50}, 10);
    global.aktiverplanteil = 2;
    global.linienstil = 3;
    Zeichnungsbau::linie({0, 0}, {10, 10});
    Zeichnungsbau::bogen({80, 80}, 10, 10, 0, 90);
    const QJsonObject dxf = exportieren();
    EXPECT_EQ(dxf[QStringLiteral("fehler")].toInt(), 0);
    const QJsonObject jeebene = dxf[QStringLiteral("jeebene")].toObject();
    EXPECT_EQ(jeebene[QStringLiteral("Grundriss")].toInt(), 6);
    EXPECT_EQ(jeebene[QStringLiteral("Leitungen")].toInt(), 2);
    EXPECT_TRUE(dxf[QStringLiteral("linientypen")].toArray().contains(QStringLiteral("STRICH3")));
}

TEST_F(Dxfkonverter, RecordsInDxfAchsen)
{
    // The sheet 420 × 297: MBA y downward from the top, DXF y upward from the bottom.
    const QByteArray mba = textzucp1252(QStringList{
        "MB", "V 2.00", "Blattformat", "420", "297", "Stifte", "2", "0.25", "0.7", "Planteile", "1",
        "Wand/Außen", "-1", "100", "1", "1", "Teil", "-1", "", "", "1", "1", "Bemassung", "1", "1", "0", "0",
        "0", "100", "0", "0", "0", "0", "0", "0", "***Daten***",
        "C", "255", "H", "1", "P", "2", "S", "1",
        "L", "10", "20", "110", "20",
        "B", "100", "100", "20", "10", "0", "360", "0",
        "D", "50", "60", "2.5", "1000", "0", "Arial", "0", "1", "Hallo", "00000",
        "Z"}.join(QStringLiteral("\r\n")));
    const Dxfkonvertierung k = mbainsdxf(mba);
    ASSERT_TRUE(k.gut) << k.fehler.toStdString();
    EXPECT_EQ(k.objekte, 3);
    const QString text = cp1252zutext(k.dxf);
    // The line at y = 297 - 20, its true colour red (0xFF0000 in DXF's
    // order), the nearest basic colour 1, the pen's 0.7 mm as line weight 70.
    EXPECT_TRUE(text.contains(QStringLiteral("LINE\r\n  5\r\n")));
    EXPECT_TRUE(text.contains(QStringLiteral(" 10\r\n10.0\r\n 20\r\n277.0\r\n")));
    EXPECT_TRUE(text.contains(QStringLiteral("420\r\n16711680\r\n")));
    EXPECT_TRUE(text.contains(QStringLiteral(" 62\r\n1\r\n")));
    EXPECT_TRUE(text.contains(QStringLiteral("370\r\n70\r\n")));
    // The layer's name without the characters DXF does not take.
    EXPECT_TRUE(text.contains(QString::fromUtf8("Wand_Außen")));
    EXPECT_TRUE(text.contains(QStringLiteral("ELLIPSE")));
    QTemporaryDir ordner;
    const QString datei = ordner.filePath(QStringLiteral("r.dxf"));
    ASSERT_TRUE(exportdateischreiben(datei, k.dxf));
    const QJsonObject dxf = ezdxfpruefen(datei);
    EXPECT_EQ(dxf[QStringLiteral("fehler")].toInt(), 0);
    EXPECT_EQ(dxf[QStringLiteral("jeebene")].toObject()[QString::fromUtf8("Wand_Außen")].toInt(), 3);
}

TEST_F(Dxfkonverter, FehlerDesKonvertersWerdenGemeldet)
{
    QTemporaryDir ordner;
    const QString mba = ordner.filePath(QStringLiteral("kaputt.mba"));
    QFile datei(mba);
    ASSERT_TRUE(datei.open(QIODevice::WriteOnly));
    datei.write("MB\r\nV 2.00\r\nBlattformat\r\nbreit\r\n");
    datei.close();
    const QString ziel = ordner.filePath(QStringLiteral("ziel.dxf"));
    Meldungsskript meldungen;
    EXPECT_FALSE(dxfexportstarten(mba, ziel));
    ASSERT_EQ(meldungen.texte().size(), 1);
    EXPECT_TRUE(meldungen.texte()[0].startsWith(QStringLiteral("DXF-Export: ")));
    EXPECT_FALSE(QFile::exists(ziel));
    // A converter input that is missing is reported as well.
    EXPECT_FALSE(dxfexportstarten(ordner.filePath(QStringLiteral("fehlt.mba")), ziel));
    EXPECT_EQ(meldungen.texte().size(), 2);
    EXPECT_FALSE(QFile::exists(ziel));
}

TEST_F(Dxfkonverter, ZielnameAlsEinWertOhneKommandozeile)
{
    Zeichnungsbau::linie({0, 0}, {10, 10});
    // Blanks, quotes and a semicolon are part of the name, nothing else.
    const QString name = QStringLiteral("Plan \"A\"; rm -rf x.dxf");
    const QJsonObject dxf = exportieren(name);
    EXPECT_EQ(dxf[QStringLiteral("fehler")].toInt(), 0);
    EXPECT_TRUE(QFile::exists(ordner.filePath(name)));
    EXPECT_EQ(QDir(ordner.path()).entryList(QDir::Files), QStringList{name});
    // The temporary MBA file went with its private folder.
    EXPECT_TRUE(QDir(tempordner()).entryList({QStringLiteral("dxfexport-*")}, QDir::Dirs).isEmpty());
}

TEST_F(Dxfkonverter, UnbeschreibbaresZielOhneHalbeDatei)
{
    Zeichnungsbau::linie({0, 0}, {10, 10});
    const QString ziel = ordner.filePath(QStringLiteral("ziel.dxf"));
    ASSERT_TRUE(QDir().mkpath(ziel)); // a folder is in the way
    Meldungsskript meldungen;
    EXPECT_FALSE(dxfexportausfuehren(ziel, Mbaumfang::zeichnung));
    ASSERT_EQ(meldungen.texte().size(), 1);
    EXPECT_TRUE(meldungen.texte()[0].contains(QStringLiteral("kann nicht geschrieben werden")));
}

} // namespace dxfkonverter_test
