// The export commands on the real main window: "E&xportieren als" > "&DXF..."
// through the menus (keyboard) writes the plan with every kind as DXF that
// ezdxf opens without error, its layers spelled out, the drawing, its
// selection, colours and modified flag as before; the Windows metafile of
// the sheet; an MBA file through the export dialog; the DWG export's answer;
// and "Neues Schrift&feld...".
#include <QAction>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>

#include "exchange/exportbruecke.h"
#include "gemeinsam/allearten.h"
#include "gemeinsam/wmfleser.h"
#include "gemeinsam/zeichnungsbau.h"
#include "kernel/auswahl/auswahl.h"
#include "kernel/speicher/exportschalter.h"
#include "kernel/speicher/global.h"
#include "kernel/speicher/objekterzeugung.h"
#include "kernel/speicher/objektspeicher.h"
#include "layers/dateneingabe.h"
#include "platform/dateiwahl.h"
#include "platform/formlauf.h"
#include "platform/meldung.h"
#include "platform/metafileschreiber.h"
#include "startumgebung.h"

namespace exportbefehle_test {

class Exportbefehle : public Gemeinsamesfenster
{
protected:
    QTemporaryDir ziel;
    Meldungsskript meldungen;

    void SetUp() override
    {
        Gemeinsamesfenster::SetUp();
        leerezeichnungzeigen();
        ohnezeichenhilfen();
        speicher.ursprungx = speicher.ursprungy = 0.0;
        speicher.undoschritt = 1;
    }
    // The menu path by keyboard: Alt+D opens "&Datei", then the mnemonics.
    void menuewaehlen(std::initializer_list<Qt::Key> tasten)
    {
        QTest::keyClick(fenster.get(), Qt::Key_D, Qt::AltModifier);
        for (Qt::Key t : tasten) {
            QWidget *offen = QApplication::activePopupWidget();
            ASSERT_NE(offen, nullptr);
            QTest::keyClick(offen, t);
        }
    }
    static QJsonObject ezdxf(const QString &datei)
    {
        QProcess python;
        python.start(QStringLiteral("/usr/bin/python3"),
                     {QStringLiteral(ZERAVIN_TESTDATEN "/exchange/dxfpruefen.py"), datei});
        if (!python.waitForFinished(60000) || python.exitCode() != 0) {
            ADD_FAILURE() << "ezdxf: " << python.readAllStandardError().toStdString();
            return {};
        }
        return QJsonDocument::fromJson(python.readAllStandardOutput()).object();
    }
};

TEST_F(Exportbefehle, DxfUeberDasMenue)
{
    alleartenbauen();
    auswahlsetzen(1, 1);
    speicher.auswahlvorhanden = 1;
    speicher.geaendert = 1;
    const std::vector<std::string> vorher = Zeichnungsbau::zeichnung();
    const uint32_t farbe = global.farbe;
    const QString datei = ziel.filePath(QStringLiteral("Erdgeschoss.dxf"));
    Dateiwahlskript dateien({{ziel.filePath(QStringLiteral("Erdgeschoss"))}});
    menuewaehlen({Qt::Key_X, Qt::Key_D});
    ASSERT_EQ(dateien.anfragen().size(), 1u);
    EXPECT_EQ(dateien.anfragen()[0].filterindex, 1);
    EXPECT_TRUE(dateien.anfragen()[0].filter.startsWith(QStringLiteral("Autocad (*.DXF)|*.DXF|Windows-Metafile")));
    EXPECT_TRUE(meldungen.texte().isEmpty());
    ASSERT_TRUE(QFile::exists(datei));
    const QJsonObject dxf = ezdxf(datei);
    EXPECT_EQ(dxf[QStringLiteral("fehler")].toInt(), 0);
    EXPECT_TRUE(dxf[QStringLiteral("ebenen")].toArray().contains(QStringLiteral("Grundriss")));
    EXPECT_TRUE(dxf[QStringLiteral("ebenen")].toArray().contains(QStringLiteral("Vermassung")));
    EXPECT_GT(dxf[QStringLiteral("jeebene")].toObject()[QStringLiteral("Grundriss")].toInt(), 20);
    // The export left the drawing as it was.
    EXPECT_EQ(Zeichnungsbau::zeichnung(), vorher);
    EXPECT_EQ(speicher.objektmarkiert[1], 1);
    EXPECT_EQ(speicher.geaendert, 1);
    EXPECT_EQ(global.farbe, farbe);
    EXPECT_EQ(exportschalter.konverterexport, 0);
    EXPECT_TRUE(fenster->statusanzeige->text().isEmpty());
}

TEST_F(Exportbefehle, MetafileDesBlatts)
{
    global.blattx = 0;
    global.blatty = 0;
    global.blattbreite = 200;
    global.blatthoehe = 100;
    Zeichnungsbau::linie({10, 10}, {190, 90});
    Dateiwahlskript dateien({{ziel.filePath(QStringLiteral("blatt"))}});
    ausloesen("WMF3");
    ASSERT_EQ(dateien.anfragen().size(), 1u);
    EXPECT_EQ(dateien.anfragen()[0].filterindex, 2);
    QFile datei(ziel.filePath(QStringLiteral("blatt.wmf")));
    ASSERT_TRUE(datei.open(QIODevice::ReadOnly));
    const QByteArray wmf = datei.readAll();
    ASSERT_GT(wmf.size(), 40);
    // The placeable header's key, then the frame of the sheet.
    EXPECT_EQ(wmf.left(4), QByteArray("\xd7\xcd\xc6\x9a", 4));
    EXPECT_TRUE(meldungen.texte().isEmpty());
}

// Pictures on the sheet reach the metafile: libwmf draws the sheet's
// metafile with each picture's colours where it lies, an upright one and
// one turned by 90 degrees.
TEST_F(Exportbefehle, MetafileDesBlattsZeigtDieBilder)
{
    if (!QFile::exists(wmf2gdprogramm))
        GTEST_SKIP() << "wmf2gd fehlt (libwmf-bin)";
    global.blattx = 0;
    global.blatty = 0;
    global.blattbreite = 200;
    global.blatthoehe = 100;
    global.bitmapssichtbar = 1; // the view shows pictures
    // Quadrants of 20 x 10 pixels: red, green / blue, yellow.
    QImage bild(40, 20, QImage::Format_RGB32);
    const QRgb farben[] = {0xFFFF0000u, 0xFF00FF00u, 0xFF0000FFu, 0xFFFFFF00u};
    for (int y = 0; y < 20; ++y)
        for (int x = 0; x < 40; ++x)
            bild.setPixel(x, y, farben[(y >= 10 ? 2 : 0) + (x >= 20 ? 1 : 0)]);
    // White pixels at the sheet's corners make libwmf map the whole sheet.
    QImage weiss(1, 1, QImage::Format_RGB32);
    weiss.fill(Qt::white);
    // The creator takes the corners in window pixels.
    const auto bildsetzen = [](const QImage &b, double x1, double y1, double x2, double y2, double x3, double y3) {
        const double z = global.zoomfaktor;
        const int32_t position = bitmaperzeugen(b, x1 / z, y1 / z, x2 / z, y2 / z, x3 / z, y3 / z, 0);
        return position > 0 ? Zeichnungsbau::gestempelt(position) : 0;
    };
    ASSERT_GT(bildsetzen(weiss, 0, 0, 1, 0, 0, 1), 0);
    ASSERT_GT(bildsetzen(weiss, 199, 99, 200, 99, 199, 100), 0);
    ASSERT_GT(bildsetzen(bild, 50, 20, 150, 20, 50, 70), 0);
    // The first row runs downwards from 190, 10; the last one at x = 170.
    ASSERT_GT(bildsetzen(bild, 190, 10, 190, 50, 170, 10), 0);
    Dateiwahlskript dateien({{ziel.filePath(QStringLiteral("bilder"))}});
    ausloesen("WMF3");
    QFile datei(ziel.filePath(QStringLiteral("bilder.wmf")));
    ASSERT_TRUE(datei.open(QIODevice::ReadOnly));
    const std::optional<QImage> gezeigt = wmfvonlibwmf(datei.readAll(), 400, 200);
    ASSERT_TRUE(gezeigt);
    ASSERT_EQ(gezeigt->size(), QSize(400, 200));
    const struct
    {
        int x, y; // sheet units
        QRgb farbe;
    } punkte[] = {{75, 32, 0xFF0000}, {125, 32, 0x00FF00}, {75, 58, 0x0000FF}, {125, 58, 0xFFFF00},
                  {40, 45, 0xFFFFFF}, {160, 45, 0xFFFFFF}, {100, 10, 0xFFFFFF}, {100, 80, 0xFFFFFF},
                  {185, 20, 0xFF0000}, {185, 40, 0x00FF00}, {175, 20, 0x0000FF}, {175, 40, 0xFFFF00},
                  {180, 60, 0xFFFFFF}, {195, 30, 0xFFFFFF}};
    for (const auto &p : punkte) {
        const QRgb ist = gezeigt->pixel(2 * p.x, 2 * p.y);
        const int abstand = std::abs(qRed(ist) - qRed(p.farbe)) + std::abs(qGreen(ist) - qGreen(p.farbe)) +
                            std::abs(qBlue(ist) - qBlue(p.farbe));
        EXPECT_LE(abstand, 24) << p.x << ", " << p.y << ": " << std::hex << (ist & 0xFFFFFF);
    }
    EXPECT_TRUE(meldungen.texte().isEmpty());
}

TEST_F(Exportbefehle, MbaDateiUeberDenExportdialog)
{
    Zeichnungsbau::linie({10, 10}, {20, 20});
    Dateiwahlskript dateien({{ziel.filePath(QStringLiteral("partner")), 3}});
    ausloesen("DXF2");
    QFile datei(ziel.filePath(QStringLiteral("partner.mba")));
    ASSERT_TRUE(datei.open(QIODevice::ReadOnly));
    EXPECT_TRUE(datei.readAll().startsWith("MB\r\nV 2.00\r\n"));
}

TEST_F(Exportbefehle, DwgWirdNichtGeschrieben)
{
    Zeichnungsbau::linie({10, 10}, {20, 20});
    // The item is kept out of the menu.
    QAction *dwg = fenster->befehl(QStringLiteral("DWG1"));
    ASSERT_NE(dwg, nullptr);
    auto *exportmenue = fenster->findChild<QMenu *>(QStringLiteral("Exportieren1"));
    ASSERT_NE(exportmenue, nullptr);
    EXPECT_FALSE(exportmenue->actions().contains(dwg));
    EXPECT_TRUE(exportmenue->actions().contains(fenster->befehl(QStringLiteral("DXF2"))));
    ausloesen("DWG1");
    ASSERT_EQ(meldungen.texte().size(), 1);
    EXPECT_EQ(meldungen.texte()[0], QString::fromUtf8(dwgnichtunterstuetzt));
    // A DWG name in the export dialog gets the same answer and no file.
    Dateiwahlskript dateien({{ziel.filePath(QStringLiteral("plan.dwg"))}});
    ausloesen("DXF2");
    EXPECT_EQ(meldungen.texte().size(), 2);
    EXPECT_FALSE(QFile::exists(ziel.filePath(QStringLiteral("plan.dwg"))));
    EXPECT_FALSE(QFile::exists(ziel.filePath(QStringLiteral("plan.dwg.dxf"))));
}

TEST_F(Exportbefehle, NeuesSchriftfeld)
{
    global.massstab = 50;
    global.planteilnamen[2] = QStringLiteral("Belegt");
    const auto antwort = [](const char *name) {
        return [name](QDialog &form) {
            if (auto *box = dynamic_cast<TDateneingabe *>(&form)) {
                EXPECT_EQ(box->windowTitle(), QStringLiteral("Neues Schriftfeld erstellen"));
                EXPECT_EQ(box->Frage->text(),
                          QStringLiteral("Bitte geben Sie den Namen für das neue Schriftfeld ein."));
                box->Antwort->setText(QString::fromUtf8(name));
            }
            return int(QDialog::Accepted);
        };
    };
    Formskript formen({antwort("Stempel"), antwort("")});
    ausloesen("NeuesSchriftfeld1");
    // The first free layer (3: layer 1 has its start name, 2 is taken).
    const int n = global.aktiverplanteil;
    EXPECT_EQ(global.planteilnamen[n], QStringLiteral("Stempel"));
    EXPECT_EQ(global.schriftfeldebene[n], 1);
    EXPECT_EQ(global.planteilmassstab[n], 50);
    EXPECT_EQ(global.aktivefolie, 1);
    ausloesen("NeuesSchriftfeld1");
    EXPECT_EQ(global.planteilnamen[global.aktiverplanteil], QStringLiteral("Neues Schriftfeld"));
    EXPECT_EQ(global.aktiverplanteil, n + 1);
    EXPECT_TRUE(meldungen.texte().isEmpty());
    // With every layer taken nothing is made, and the user is told.
    for (int k = 1; k <= 250; ++k)
        if (global.planteilnamen[k].isEmpty())
            global.planteilnamen[k] = QStringLiteral("E%1").arg(k);
    formen.antworten({Formskript::ergebnis(QDialog::Accepted)});
    ausloesen("NeuesSchriftfeld1");
    EXPECT_EQ(meldungen.texte().size(), 1);
}

} // namespace exportbefehle_test
