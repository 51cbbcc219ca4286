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
#include <optional>
#include <QTemporaryDir>
#include <unistd.h>

#include "exchange/dxfkonverter.h"
#include "gemeinsam/dateigrenze.h"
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

// The export hands the writer's records to the converter piece by piece
// and keeps the entities in a temporary file: its file must be byte for
// byte what the converter makes of the whole MBA file in memory, also when
// the records arrive in several pieces and a layer and a text style first
// appear in a late piece (the tables are written after the entities).
class Dxfstrom : public Dxfkonverter
{
protected:
    // linien: lines after the plan of every kind, so that the records come
    // in several pieces, then a layer and a text style not used before.
    void vergleichen(int32_t linien)
    {
        alleartenbauen();
        for (int32_t k = 0; k < linien; ++k)
            Zeichnungsbau::linie({double(k % 300), double(k / 300)}, {double(k % 300) + 0.5, double(k / 300) + 0.5},
                                 uint32_t(k % 7) * 0x102030);
        if (linien > 0) {
            global.planteilnamen[4] = QString::fromUtf8("Spät");
            global.aktiverplanteil = 4;
            Zeichnungsbau::linie({1, 1}, {2, 2});
            global.textzeilen[1] = QStringLiteral("Ende");
            global.textformate[1] = QStringLiteral("0000");
            Zeichnungsbau::gestempelt(texterzeugen(QStringLiteral("Courier New"), 1, 20, 20, 60, 2.5f, 0, 0,
                                                   global.farbe, 0, 0, 0, 0, 0));
        }
        const Dxfkonvertierung imspeicher = mbainsdxf(mbazeichnungerzeugen(Mbaumfang::zeichnung));
        ASSERT_TRUE(imspeicher.gut) << imspeicher.fehler.toStdString();
        const QString ziel = ordner.filePath(QStringLiteral("strom.dxf"));
        Meldungsskript meldungen;
        ASSERT_TRUE(dxfexportausfuehren(ziel, Mbaumfang::zeichnung));
        QFile datei(ziel);
        ASSERT_TRUE(datei.open(QIODevice::ReadOnly));
        const QByteArray geschrieben = datei.readAll();
        EXPECT_EQ(geschrieben.size(), imspeicher.dxf.size());
        EXPECT_TRUE(geschrieben == imspeicher.dxf);
        const QJsonObject dxf = ezdxfpruefen(ziel);
        EXPECT_EQ(dxf[QStringLiteral("fehler")].toInt(), 0);
        EXPECT_EQ(dxf[QStringLiteral("korrekturen")].toInt(), 0);
        if (linien > 0) {
            EXPECT_EQ(dxf[QStringLiteral("jeebene")].toObject()[QStringLiteral("Spaet")].toInt(), 2);
            EXPECT_TRUE(dxf[QStringLiteral("texte")].toArray().contains(QStringLiteral("Ende")));
            EXPECT_TRUE(geschrieben.contains("Courier New"));
        }
        // Nothing of the export is left behind: no temporary file beside
        // the target, none in the private temporary folder.
        EXPECT_EQ(QDir(ordner.path()).entryList(QDir::Files | QDir::Hidden), QStringList{QStringLiteral("strom.dxf")});
        EXPECT_TRUE(QDir(tempordner()).entryList({QStringLiteral("dxfexport-*")}, QDir::Files | QDir::Dirs).isEmpty());
    }
};

TEST_F(Dxfstrom, AlleArten)
{
    vergleichen(0);
}

TEST_F(Dxfstrom, VieleStueckeSpaeteEbeneUndSchrift)
{
    vergleichen(40000);
}

// A full disk, while the entities are stored or while the target is
// written, and a target that cannot be created: a German message, the
// previous file whole, no temporary file left.
TEST_F(Dxfkonverter, VollerDatentraegerUndUnbeschreibbaresZiel)
{
    for (int32_t k = 0; k < 3000; ++k)
        Zeichnungsbau::linie({double(k % 100), double(k / 100)}, {double(k % 100) + 1, double(k / 100) + 1});
    const qsizetype groesse = mbainsdxf(mbazeichnungerzeugen(Mbaumfang::zeichnung)).dxf.size();
    ASSERT_GT(groesse, 100000);
    const QByteArray alt = "der vorige Export\r\n";
    QFile(ordner.filePath(QStringLiteral("datei"))).open(QIODevice::WriteOnly); // a file where a folder should be

    struct Fall
    {
        const char *name;
        QString ziel;
        rlim_t grenze; // 0: none
    };
    const Fall faelle[] = {
        // The entities' store fills the disk first.
        {"voll beim Zwischenspeichern", ordner.filePath(QStringLiteral("a.dxf")), 20000},
        // The store fits, the target does not: it is larger by its tables.
        {"voll beim Zielschreiben", ordner.filePath(QStringLiteral("b.dxf")), rlim_t(groesse - 200)},
        {"Ordner ist eine Datei", ordner.filePath(QStringLiteral("datei/c.dxf")), 0},
    };
    for (const Fall &fall : faelle) {
        SCOPED_TRACE(fall.name);
        const bool vorhanden = fall.grenze != 0;
        if (vorhanden) {
            QFile vorig(fall.ziel);
            ASSERT_TRUE(vorig.open(QIODevice::WriteOnly));
            vorig.write(alt);
        }
        Meldungsskript meldungen;
        bool gut = true;
        {
            // SIGXFSZ ignored: a write beyond the limit fails as on a full disk.
            std::optional<Dateigrenze> grenze;
            if (fall.grenze != 0)
                grenze.emplace(fall.grenze);
            gut = dxfexportausfuehren(fall.ziel, Mbaumfang::zeichnung);
        }
        EXPECT_FALSE(gut);
        ASSERT_EQ(meldungen.texte().size(), 1);
        EXPECT_TRUE(meldungen.texte()[0].contains(QStringLiteral("kann nicht geschrieben werden")))
            << meldungen.texte()[0].toStdString();
        if (vorhanden) {
            QFile vorig(fall.ziel);
            ASSERT_TRUE(vorig.open(QIODevice::ReadOnly));
            EXPECT_EQ(vorig.readAll(), alt);
        } else {
            EXPECT_FALSE(QFile::exists(fall.ziel));
        }
        QStringList erwartet{QStringLiteral("datei")};
        for (const char *n : {"a.dxf", "b.dxf"})
            if (QFile::exists(ordner.filePath(QString::fromLatin1(n))))
                erwartet << QString::fromLatin1(n);
        erwartet.sort();
        EXPECT_EQ(QDir(ordner.path()).entryList(QDir::Files | QDir::Hidden, QDir::Name), erwartet);
        EXPECT_TRUE(QDir(tempordner()).entryList({QStringLiteral("dxfexport-*")}, QDir::Files | QDir::Dirs).isEmpty());
    }
    // After the limit is gone the same export succeeds over the old file.
    Meldungsskript meldungen;
    EXPECT_TRUE(dxfexportausfuehren(ordner.filePath(QStringLiteral("b.dxf")), Mbaumfang::zeichnung));
    EXPECT_EQ(QFile(ordner.filePath(QStringLiteral("b.dxf"))).size(), groesse);
}

// A write-protected folder (only where permissions hold: root ignores them).
TEST_F(Dxfkonverter, SchreibgeschuetzterOrdner)
{
    if (geteuid() == 0)
        GTEST_SKIP() << "als root gelten keine Schreibrechte; der Fall \"Ordner ist eine Datei\" prüft dasselbe";
    Zeichnungsbau::linie({0, 0}, {10, 10});
    const QString geschuetzt = ordner.filePath(QStringLiteral("geschuetzt"));
    ASSERT_TRUE(QDir().mkpath(geschuetzt));
    const QString ziel = geschuetzt + QStringLiteral("/plan.dxf");
    {
        QFile vorig(ziel);
        ASSERT_TRUE(vorig.open(QIODevice::WriteOnly));
        vorig.write("alt");
    }
    QFile::setPermissions(geschuetzt, QFileDevice::ReadOwner | QFileDevice::ExeOwner);
    Meldungsskript meldungen;
    EXPECT_FALSE(dxfexportausfuehren(ziel, Mbaumfang::zeichnung));
    QFile::setPermissions(geschuetzt, QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
    ASSERT_EQ(meldungen.texte().size(), 1);
    QFile vorig(ziel);
    ASSERT_TRUE(vorig.open(QIODevice::ReadOnly));
    EXPECT_EQ(vorig.readAll(), QByteArray("alt"));
    EXPECT_EQ(QDir(geschuetzt).entryList(QDir::Files | QDir::Hidden), QStringList{QStringLiteral("plan.dxf")});
}

// Damaged records reach the converter as a damaged MBA file: every kind of
// damage is reported in German, and a previous target stays whole.
TEST_F(Dxfkonverter, BeschaedigteRecordsLassenDasZielStehen)
{
    const QByteArray kopf = textzucp1252(QStringList{
        "MB", "V 2.00", "Blattformat", "420", "297", "Stifte", "1", "0.25", "Planteile", "1", "Wand", "-1", "100",
        "1", "1", "Teil", "-1", "", "", "1", "1", "Bemassung", "1", "1", "0", "0", "0", "100", "0", "0", "0",
        "0", "0", "0", "***Daten***", ""}.join(QStringLiteral("\r\n")));
    struct Fall
    {
        const char *name;
        QByteArray mba;
    };
    const Fall faelle[] = {
        {"ohne Kennung", "XY\r\nV 2.00\r\n"},
        {"leer", ""},
        {"Kopf abgebrochen", "MB\r\nV 2.00\r\nBlattformat\r\n420\r\n"},
        {"Linie abgebrochen", kopf + "L\r\n10\r\n20\r\n"},
        {"Zahl kaputt", kopf + "L\r\n10\r\nzwanzig\r\n30\r\n40\r\nZ\r\n"},
        {"Ebene ausser Bereich", kopf + "H\r\n0\r\nL\r\n1\r\n2\r\n3\r\n4\r\nZ\r\n"},
        {"Punktzahl ausser Bereich", kopf + "F\r\n99999999\r\nZ\r\n"},
    };
    const QString ziel = ordner.filePath(QStringLiteral("ziel.dxf"));
    const QString mba = ordner.filePath(QStringLiteral("kaputt.mba"));
    for (const Fall &fall : faelle) {
        SCOPED_TRACE(fall.name);
        ASSERT_TRUE(exportdateischreiben(ziel, "alt"));
        ASSERT_TRUE(exportdateischreiben(mba, fall.mba));
        EXPECT_FALSE(mbainsdxf(fall.mba).gut);
        Meldungsskript meldungen;
        EXPECT_FALSE(dxfexportstarten(mba, ziel));
        ASSERT_EQ(meldungen.texte().size(), 1);
        EXPECT_TRUE(meldungen.texte()[0].startsWith(QStringLiteral("DXF-Export: Die Austauschdatei")))
            << meldungen.texte()[0].toStdString();
        QFile vorig(ziel);
        ASSERT_TRUE(vorig.open(QIODevice::ReadOnly));
        EXPECT_EQ(vorig.readAll(), QByteArray("alt"));
    }
    // The same records made whole convert.
    EXPECT_TRUE(mbainsdxf(kopf + "L\r\n10\r\n20\r\n30\r\n40\r\nZ\r\n").gut);
}

} // namespace dxfkonverter_test
