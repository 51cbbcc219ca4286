// Picture output on the real main window: the drawing saved as an image in
// every format and read back with Qt (exact for the lossless formats, within
// a tolerance for JPEG), a name without the format's extension getting it, a
// write that fails (disk full, missing folder) saying so in German and
// leaving the previous file whole, the scale rule of the export size, and
// the context menu's "Bitmap exportieren..." writing the pixels of the
// picked picture.
#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QImageReader>
#include <QMenu>
#include <QPainter>
#include <QSvgRenderer>
#include <QString>
#include <QTemporaryDir>
#include <csignal>
#include <cstdlib>
#include <sys/resource.h>

#include "files/plandatei.h"
#include "gemeinsam/zeichnungsbau.h"
#include "kernel/speicher/global.h"
#include "kernel/speicher/objekterzeugung.h"
#include "kernel/speicher/objektspeicher.h"
#include "kernel/speicher/undo.h"
#include "platform/dateiwahl.h"
#include "platform/meldung.h"
#include "shell/austausch/bildausgabe.h"
#include "shell/dateien/dateizustand.h"
#include "shell/fenster/fenster.h"
#include "shell/ansicht/zeichenflaeche.h"
#include "startumgebung.h"

namespace bildausgabe_test {

// Per pixel the largest share difference; the count of pixels beyond 'grenze'.
int abweichendepixel(const QImage &a, const QImage &b, int grenze)
{
    const QImage x = a.convertToFormat(QImage::Format_RGB32), y = b.convertToFormat(QImage::Format_RGB32);
    int n = 0;
    for (int j = 0; j < x.height(); ++j)
        for (int i = 0; i < x.width(); ++i) {
            const QRgb p = x.pixel(i, j), q = y.pixel(i, j);
            if (std::max({std::abs(qRed(p) - qRed(q)), std::abs(qGreen(p) - qGreen(q)),
                          std::abs(qBlue(p) - qBlue(q))}) > grenze)
                ++n;
        }
    return n;
}

bool enthaelt(const QImage &bild, QRgb farbe)
{
    for (int y = 0; y < bild.height(); ++y)
        for (int x = 0; x < bild.width(); ++x)
            if ((bild.pixel(x, y) & 0xFFFFFF) == (farbe & 0xFFFFFF))
                return true;
    return false;
}

// Whether the picture holds a strongly coloured pixel of the hue (degrees).
bool enthaeltfarbton(const QImage &bild, int farbton)
{
    for (int y = 0; y < bild.height(); ++y)
        for (int x = 0; x < bild.width(); ++x) {
            const QColor c = QColor::fromRgb(bild.pixel(x, y));
            if (c.hsvSaturation() > 128 && std::abs(c.hsvHue() - farbton) < 20)
                return true;
        }
    return false;
}

QImage grau(const QImage &bild)
{
    return bild.convertToFormat(QImage::Format_Grayscale8).convertToFormat(QImage::Format_RGB32);
}

class Bildausgabe : public Gemeinsamesfenster
{
protected:
    QTemporaryDir ziel;

    void SetUp() override
    {
        Gemeinsamesfenster::SetUp();
        ASSERT_TRUE(ziel.isValid());
        leerezeichnungzeigen();
        ohnezeichenhilfen();
        global.massstab = 100.0;
        speicher.ursprungx = 0;
        speicher.ursprungy = 0;
        undoschrittanlegen();
        // A small fixture: a red and a blue line, a black polygon outline.
        Zeichnungsbau::linie({10, 10}, {150, 90}, 0x0000FF);
        Zeichnungsbau::linie({20, 100}, {180, 20}, 0xFF0000);
        Zeichnungsbau::polygon({{30, 30}, {120, 30}, {120, 110}, {30, 110}, {30, 30}}, 0x000000);
        bildausgabe.bildexportbreite = 200;
        bildausgabe.bildexporthoehe = 150;
    }

    QString pfad(const char *name) const { return ziel.filePath(QString::fromUtf8(name)); }

    // Saves through the command with the file dialog answered by 'name'.
    QStringList speichern(const QString &name)
    {
        Meldungsskript meldungen;
        Dateiwahlskript dateien({{name}});
        rasterbildspeichern();
        return meldungen.texte();
    }
};

TEST_F(Bildausgabe, JedesFormatKommtZurueck)
{
    struct Fall
    {
        const char *name;
        uint8_t format, farben, qualitaet, transparent;
        const char *eingabe;   // typed file name
        const char *datei;     // file that must exist afterwards
        const char *qtformat;  // what Qt's reader recognises
        int grenze;            // per-share tolerance
        int ausreisser;        // pixels allowed beyond it
        bool graustufen;       // compare with the grey picture
    };
    const Fall faelle[] = {
        {"BMP 24 Bit", 0, 0, 0, 0, "a.bmp", "a.bmp", "bmp", 0, 0, false},
        {"BMP 256 Farben", 0, 1, 0, 0, "b.BMP", "b.BMP", "bmp", 0, 0, false},
        {"GIF ohne Endung", 1, 0, 0, 0, "c", "c.gif", "gif", 0, 0, false},
        {"JPG Minimum", 2, 0, 0, 0, "d.jpg", "d.jpg", "jpeg", 64, 150, false},
        {"JPG Maximum", 2, 0, 4, 0, "e.jpeg", "e.jpeg", "jpeg", 128, 600, false},
        {"JPG Graustufen", 2, 1, 0, 0, "f.jpg", "f.jpg", "jpeg", 64, 150, true},
        {"PNG Hoch", 3, 0, 2, 0, "g.png", "g.png", "png", 0, 0, false},
        {"PNG mit anderer Endung", 3, 0, 0, 0, "h.txt", "h.txt.png", "png", 0, 0, false},
        {"TIFF", 0, 0, 0, 0, "i.tif", "i.tif", "tiff", 0, 0, false},
    };
    for (const Fall &fall : faelle) {
        SCOPED_TRACE(fall.name);
        bildausgabe.bildexportformat = fall.format;
        bildausgabe.farbenindex = fall.farben;
        bildausgabe.qualitaetsindex = fall.qualitaet;
        bildausgabe.transparent = fall.transparent;
        const double zoom = global.zoomfaktor;
        EXPECT_TRUE(speichern(pfad(fall.eingabe)).isEmpty());
        // The view is back as it was.
        EXPECT_EQ(global.zoomfaktor, zoom);
        EXPECT_EQ(speicher.ursprungx, 0);
        EXPECT_EQ(speicher.beschaeftigt, 0);

        const QImage original = bildausgabe.bild;
        ASSERT_EQ(original.size(), QSize(200, 150));
        // The rendering holds the fixture: red, blue and black ink on white.
        EXPECT_TRUE(enthaelt(original, qRgb(255, 0, 0)));
        EXPECT_TRUE(enthaelt(original, qRgb(0, 0, 255)));
        EXPECT_TRUE(enthaelt(original, qRgb(0, 0, 0)));
        EXPECT_TRUE(enthaelt(original, qRgb(255, 255, 255)));

        QImageReader leser(pfad(fall.datei));
        EXPECT_EQ(leser.format(), QByteArray(fall.qtformat));
        const QImage zurueck = leser.read();
        ASSERT_FALSE(zurueck.isNull()) << leser.errorString().toStdString();
        ASSERT_EQ(zurueck.size(), original.size());
        if (fall.graustufen)
            EXPECT_TRUE(zurueck.isGrayscale());
        EXPECT_LE(abweichendepixel(zurueck, fall.graustufen ? grau(original) : original, fall.grenze),
                  fall.ausreisser);
    }
}

TEST_F(Bildausgabe, EinfarbigeUndTransparenteBilder)
{
    bildausgabe.bildexportformat = 0;
    bildausgabe.farbenindex = 3; // "Monochrom"
    ASSERT_TRUE(speichern(pfad("m.bmp")).isEmpty());
    // Qt's reader reorders a two-colour table, so the file itself is read:
    // 1 bit per pixel, palette entry 0 black, entry 1 white.
    QFile datei(pfad("m.bmp"));
    ASSERT_TRUE(datei.open(QIODevice::ReadOnly));
    const QByteArray bmp = datei.readAll();
    ASSERT_GT(bmp.size(), 62);
    EXPECT_EQ(uint8_t(bmp[28]), 1u);
    EXPECT_EQ(bmp.mid(54, 8), QByteArray("\0\0\0\0\xff\xff\xff\0", 8));
    const QImage mono(pfad("m.bmp"));
    EXPECT_EQ(mono.depth(), 1);
    EXPECT_EQ(mono.size(), QSize(200, 150));

    bildausgabe.bildexportformat = 3;
    bildausgabe.farbenindex = 0;
    bildausgabe.transparent = 1;
    ASSERT_TRUE(speichern(pfad("t.png")).isEmpty());
    const QImage png = QImage(pfad("t.png")).convertToFormat(QImage::Format_ARGB32);
    const QImage original = bildausgabe.bild;
    ASSERT_EQ(png.size(), original.size());
    int weiss = 0, tinte = 0;
    for (int y = 0; y < png.height(); ++y)
        for (int x = 0; x < png.width(); ++x) {
            const bool istweiss = (original.pixel(x, y) & 0xFFFFFF) == 0xFFFFFF;
            (istweiss ? weiss : tinte)++;
            EXPECT_EQ(qAlpha(png.pixel(x, y)), istweiss ? 0 : 255) << x << "," << y;
            if (!istweiss)
                EXPECT_EQ(png.pixel(x, y) & 0xFFFFFF, original.pixel(x, y) & 0xFFFFFF);
        }
    EXPECT_GT(weiss, 0);
    EXPECT_GT(tinte, 0);
}

TEST_F(Bildausgabe, WieAnsichtSpeichertDieSichtbareFlaeche)
{
    bildausgabe.bildexportbreite = 0;
    bildausgabe.bildexporthoehe = 480;
    bildausgabe.bildexportformat = 3;
    ASSERT_TRUE(speichern(pfad("ansicht.png")).isEmpty());
    const QImage gespeichert(pfad("ansicht.png"));
    ASSERT_EQ(gespeichert.size(), fenster->ansicht().Zeichenflaeche->size());
    // Pixel for pixel what the window shows, but for the black frame the
    // window draws round its surface (the picture's ground is all white).
    global.teilbild = 0;
    fenster->ansicht().Figurzeichnen();
    const QRect innen = QRect(QPoint(0, 0), gespeichert.size()).adjusted(1, 1, -1, -1);
    EXPECT_EQ(abweichendepixel(gespeichert.copy(innen), fenster->ansicht().hintergrundbild.copy(innen), 0), 0);
    EXPECT_EQ(gespeichert.pixel(0, 0) & 0xFFFFFF, 0xFFFFFFu);
}

TEST_F(Bildausgabe, AbgebrochenerDialogSchreibtNichts)
{
    const QStringList meldungen = speichern(QString());
    EXPECT_TRUE(meldungen.isEmpty());
    EXPECT_TRUE(QDir(ziel.path()).entryList(QDir::Files).isEmpty());
    EXPECT_EQ(speicher.beschaeftigt, 0);
}

TEST_F(Bildausgabe, FehlschlagMeldetUndLaesstDieAlteDateiGanz)
{
    bildausgabe.bildexportformat = 0; // BMP: about 90 KB
    const QString alt = pfad("alt.bmp");
    {
        QFile datei(alt);
        ASSERT_TRUE(datei.open(QIODevice::WriteOnly));
        datei.write("vorher");
    }
    // Disk full: the process may write no more than 1 KB into a file.
    rlimit vorher{};
    ASSERT_EQ(getrlimit(RLIMIT_FSIZE, &vorher), 0);
    const auto signal = std::signal(SIGXFSZ, SIG_IGN);
    rlimit knapp = vorher;
    knapp.rlim_cur = 1024;
    ASSERT_EQ(setrlimit(RLIMIT_FSIZE, &knapp), 0);
    const QStringList voll = speichern(alt);
    setrlimit(RLIMIT_FSIZE, &vorher);
    std::signal(SIGXFSZ, signal);
    ASSERT_EQ(voll.size(), 1);
    EXPECT_TRUE(voll.front().contains(QStringLiteral("konnte nicht geschrieben werden"))) << voll.front().toStdString();
    QFile datei(alt);
    ASSERT_TRUE(datei.open(QIODevice::ReadOnly));
    EXPECT_EQ(datei.readAll(), QByteArray("vorher"));
    EXPECT_EQ(QDir(ziel.path()).entryList(QDir::Files), QStringList{QStringLiteral("alt.bmp")});

    // A folder that does not exist.
    const QStringList fehlt = speichern(pfad("fehlt/x.png"));
    ASSERT_EQ(fehlt.size(), 1);
    EXPECT_TRUE(fehlt.front().contains(QStringLiteral("x.png")));
}

TEST_F(Bildausgabe, ZuGrossesBildMeldetSpeichermangel)
{
    bildausgabe.bildexportbreite = 100000;
    bildausgabe.bildexporthoehe = 100000;
    const QStringList meldungen = speichern(pfad("riesig.png"));
    ASSERT_EQ(meldungen.size(), 1);
    EXPECT_TRUE(meldungen.front().startsWith(QStringLiteral("Der Speicher reicht nicht")));
    EXPECT_FALSE(QFile::exists(pfad("riesig.png")));
    EXPECT_EQ(global.zoomfaktor, 1.0);
}

TEST(Bildmassstab, RegelDerExportgroesse)
{
    struct Fall
    {
        const char *name;
        uint8_t blatt;
        int32_t w, h;
        double zoom;
        int32_t x, y;
    };
    // Surface 800 x 600 at zoom 2, origin (50, 60); sheet at (1000, 2000), 420 mm wide.
    const Fall faelle[] = {
        {"Blatt", 1, 840, 594, 0.5, 1000, 2000},
        {"breiter als die Fläche", 0, 1600, 600, 2.0, 50, 60},
        {"höher als die Fläche", 0, 400, 1200, 4.0, 50, 60},
        {"wie Ansicht", 0, 0, 0, 2.0, 50, 60},
    };
    for (const Fall &fall : faelle) {
        SCOPED_TRACE(fall.name);
        global.zoomfaktor = 2.0;
        speicher.ursprungx = 50;
        speicher.ursprungy = 60;
        global.blattx = 1000;
        global.blatty = 2000;
        global.blattbreite = 420;
        bildausgabe.blattspeichern = fall.blatt;
        bildmassstabsetzen(fall.w, fall.h, 800, 600);
        EXPECT_DOUBLE_EQ(global.zoomfaktor, fall.zoom);
        EXPECT_EQ(speicher.ursprungx, fall.x);
        EXPECT_EQ(speicher.ursprungy, fall.y);
    }
    bildausgabe = TBildausgabe{};
}

TEST_F(Bildausgabe, BitmapExportierenSchreibtDieBildpunkte)
{
    QImage bild(24, 16, QImage::Format_RGB32);
    for (int y = 0; y < bild.height(); ++y)
        for (int x = 0; x < bild.width(); ++x)
            bild.setPixel(x, y, qRgb(x * 10, y * 15, 128));
    const int32_t eintrag = Zeichnungsbau::gestempelt(bitmaperzeugen(bild, 300, 300, 348, 300, 300, 332, 0));
    const int32_t linie = Zeichnungsbau::linie({0, 0}, {5, 5});

    QMenu *menue = fenster->findChild<QMenu *>(QStringLiteral("Kontextmenu"));
    ASSERT_NE(menue, nullptr);
    QAction *befehl = menue->findChild<QAction *>(QStringLiteral("Bitmapexportieren1"));
    ASSERT_NE(befehl, nullptr);
    befehl->setEnabled(true);

    struct Fall
    {
        const char *eingabe, *datei;
        int grenze;
    };
    for (const Fall &fall : {Fall{"p.bmp", "p.bmp", 0}, Fall{"q", "q.jpg", 12}, Fall{"r.JPG", "r.JPG", 12}}) {
        SCOPED_TRACE(fall.eingabe);
        global.gewaehltesobjekt = eintrag;
        Meldungsskript meldungen;
        Dateiwahlskript dateien({{pfad(fall.eingabe)}});
        befehl->trigger();
        ASSERT_EQ(dateien.anfragen().size(), 1u);
        EXPECT_EQ(dateien.anfragen().front().filter, QStringLiteral("JPEG (*.jpg)|*.jpg"));
        EXPECT_TRUE(meldungen.texte().isEmpty());
        const QImage zurueck(pfad(fall.datei));
        ASSERT_EQ(zurueck.size(), bild.size());
        EXPECT_EQ(abweichendepixel(zurueck, bild, fall.grenze), 0);
    }

    // A line picked: nothing is asked, nothing written.
    global.gewaehltesobjekt = linie;
    Dateiwahlskript dateien({{pfad("s.jpg")}});
    befehl->trigger();
    EXPECT_TRUE(dateien.anfragen().empty());
    EXPECT_FALSE(QFile::exists(pfad("s.jpg")));
}

} // namespace bildausgabe_test

namespace bildausgabe_test {

TEST_F(Bildausgabe, ExportAlsVektorbildUndPlan)
{
    global.blattx = 0;
    global.blatty = 0;
    global.blattbreite = 200;
    global.blatthoehe = 120;
    plandatei.speicherdateiname = pfad("eigen.zez");
    speicher.geaendert = 1;
    // The drawing's own file state, which an exported copy leaves alone.
    dateizustand.fenstertitel = QStringLiteral("Zeravin - eigen.zez");
    dateizustand.oeffnendateiname = pfad("eigen.zez");
    dateizustand.sichern1 = 0;
    dateizustand.oeffnenfilterindex = 2;
    dateizustand.speicherfilterindex = 1;

    struct Fall
    {
        const char *eingabe;
        int filter;
        const char *datei;
    };
    for (const Fall &fall : {Fall{"v", 5, "v.svg"}, Fall{"w.SVG", 2, "w.SVG"}, Fall{"p", 4, "p.zez"}}) {
        SCOPED_TRACE(fall.eingabe);
        Meldungsskript meldungen;
        Dateiwahlskript dateien({{pfad(fall.eingabe), fall.filter}});
        exportschreiben(1);
        EXPECT_TRUE(meldungen.texte().isEmpty());
        ASSERT_TRUE(QFile::exists(pfad(fall.datei)));
        // The drawing keeps its own name and stays modified.
        EXPECT_EQ(plandatei.speicherdateiname, pfad("eigen.zez"));
        EXPECT_EQ(speicher.geaendert, 1);
        EXPECT_EQ(speicher.beschaeftigt, 0);
        EXPECT_EQ(dateizustand.fenstertitel, QStringLiteral("Zeravin - eigen.zez"));
        EXPECT_EQ(dateizustand.oeffnendateiname, pfad("eigen.zez"));
        EXPECT_EQ(dateizustand.sichern1, 0);
        EXPECT_EQ(dateizustand.oeffnenfilterindex, 2);
    }

    // The sheet's picture: its size in millimetres, the lines drawn in it.
    QSvgRenderer svg(pfad("v.svg"));
    ASSERT_TRUE(svg.isValid());
    const QRectF box = svg.viewBoxF();
    EXPECT_NEAR(box.width() / box.height(), 200.0 / 120.0, 0.01);
    QFile datei(pfad("v.svg"));
    ASSERT_TRUE(datei.open(QIODevice::ReadOnly));
    const QByteArray text = datei.readAll();
    EXPECT_TRUE(text.contains("width=\"200mm\"") || text.contains("width=\"200.0")) << text.left(400).toStdString();
    QImage bild(400, 240, QImage::Format_RGB32);
    bild.fill(Qt::white);
    {
        QPainter maler(&bild);
        svg.render(&maler);
    }
    EXPECT_TRUE(enthaeltfarbton(bild, 0));   // the red line
    EXPECT_TRUE(enthaeltfarbton(bild, 240)); // the blue line

    // The plan file holds the drawing.
    QFile plan(pfad("p.zez"));
    EXPECT_GT(plan.size(), 0);
}

} // namespace bildausgabe_test
