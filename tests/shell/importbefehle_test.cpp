// The import commands of the File menu on the real main window: a DXF
// written by ezdxf through "&DXF..." with the adjustment dialog's factor,
// moved onto the sheet and taken back by one undo; DVG and VVG drawings
// through the open command; PDF pages, pictures and the scanner through
// "&Grafiken..." and "&TWAIN...".
#include <QAbstractItemView>
#include <QBuffer>
#include <QFileDialog>
#include <QTest>
#include <QTimer>
#include <QPainter>
#include <QPdfWriter>
#include <QProcess>
#include <QPushButton>
#include <QRadioButton>
#include <QLabel>
#include <cmath>

#include "exchange/cadimport.h"
#include "files/einstellungsdatei.h"
#include "files/pfadeinstellungen.h"
#include "gemeinsam/bildbau.h"
#include "gemeinsam/zeichnungsbau.h"
#include "shell/fenster/fensteroberflaeche.h"
#include "exchange/importanpassen.h"
#include "files/plandatei.h"
#include "kernel/speicher/bildobjekte.h"
#include "kernel/speicher/objektdaten.h"
#include "kernel/speicher/undo.h"
#include "platform/bildvorschau.h"
#include "platform/dateiwahl.h"
#include "platform/metafileschreiber.h"
#include "platform/formlauf.h"
#include "platform/meldung.h"
#include "shell/austausch/dateikonverter.h"
#include "shell/startumgebung.h"
#include <QListWidget>
#include <QMimeData>
#include <QUrl>
#include <QDragEnterEvent>

namespace importbefehletest {

// Runs the import commands through the real main window and reads the outcome back from the global
// object store. The fixture's tests start from an empty drawing, build script objects that hold
// the answers for file dialogs, messages and forms, and then trigger a command by its name. The
// scripts must exist before the trigger, since the dialogs open inside that call, and a script in
// an inner block ends with it, so that the next command gets its own. Results are found by object
// type through art and counted through lebende, which both leave out undone entries.
class Importbefehle : public Gemeinsamesfenster
{
protected:
    QString pfad(const QString &name) const { return ordner.filePath(name); }
    // Returns the full path, so a call can stand directly in a file dialog's answer list. The file
    // is closed when f goes out of scope, before the caller uses the path. A failed open is
    // reported with EXPECT because ASSERT cannot be used in a function that returns a value.
    QString schreiben(const QString &name, const QByteArray &daten) const
    {
        QFile f(pfad(name));
        EXPECT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(daten);
        return pfad(name);
    }
    // SANE's test backend alone: one device that scans a page of the size
    // (millimetres) at the resolution.
    static void testscannereinrichten(const char *aufloesung, const char *breite, const char *hoehe)
    {
        const QDir sane(saneordner());
        // The top left corner is fixed at 0, so br_x and br_y are the page's width and height in
        // millimetres. With resolution 50.0, width 80.0 and height 100.0 the page has 157 x 196
        // pixels.
        const QByteArray einstellungen = QByteArray("number_of_devices 1\nmode Gray\ndepth 8\nresolution_min 1.0\n"
                                                    "resolution_max 1200.0\nresolution_quant 1.0\nresolution ") +
                                         aufloesung +
                                         "\ngeometry_min 0.0\ngeometry_max 800.0\ngeometry_quant 1.0\ntl_x 0.0\n"
                                         "tl_y 0.0\nbr_x " + breite + "\nbr_y " + hoehe + "\n";
        // dll.conf lists the backends SANE loads. With "test" as its one entry no real scanner on
        // the machine can answer, and test.conf then describes the simulated device.
        for (const auto &[name, inhalt] :
             std::vector<std::pair<const char *, QByteArray>>{{"dll.conf", "test\n"}, {"test.conf", einstellungen}}) {
            QFile datei(sane.filePath(QString::fromLatin1(name)));
            // A failure here leaves this helper alone, not the calling test, which goes on and
            // then fails at its own checks.
            ASSERT_TRUE(datei.open(QIODevice::WriteOnly)) << name;
            datei.write(inhalt);
        }
    }
    // The DXF of every entity kind, written by ezdxf; empty when that failed.
    QString grundriss() const
    {
        const QString datei = pfad(QStringLiteral("Grundriss.dxf"));
        // Blocks until the script has ended. A script that cannot be started or crashes gives a
        // negative code, so these cases end in the empty string just like an error exit; callers
        // must check for it before they import.
        const int ende = QProcess::execute(QStringLiteral("/usr/bin/python3"),
                                           {QStringLiteral(ZERAVIN_TESTDATEN "/../exchange/dxfbau.py"),
                                            QStringLiteral("alles"), datei});
        return ende == 0 ? datei : QString();
    }
    // An entry counts when its step is positive and not above the current undo step: one made in
    // step 3 is left out while undoschritt is 2. Undone entries stay in the store for a while, so
    // objektanzahl would still include them. Positions start at 1.
    static int lebende()
    {
        int n = 0;
        for (int32_t p = 1; p <= speicher.objektanzahl; ++p)
            if (speicher.objektschritt[p] > 0 && speicher.objektschritt[p] <= speicher.undoschritt)
                ++n;
        return n;
    }
    // Positions of the live objects of one type, by the same rule as lebende. They come in
    // ascending order, so back() is the object added last, and each can be handed to
    // recordansehen. The record type must fit the number asked for: tliniendaten for 1, tbilddaten
    // for 16, tmetafiledaten for 38.
    static std::vector<int32_t> art(uint8_t typ)
    {
        std::vector<int32_t> r;
        for (int32_t p = 1; p <= speicher.objektanzahl; ++p)
            if (speicher.objekttyp[p] == typ && speicher.objektschritt[p] > 0 &&
                speicher.objektschritt[p] <= speicher.undoschritt)
                r.push_back(p);
        return r;
    }
};

// Follows one DXF through the whole command: scale factor, layer names, position on the sheet,
// leftover state and undo. The count taken before the import is what the undo at the end must
// restore.
TEST_F(Importbefehle, DxfThroughTheMenuIsScaledMovedOntoTheSheetAndUndoneInOneStep)
{
    leerezeichnungzeigen();
    const QString datei = grundriss();
    ASSERT_FALSE(datei.isEmpty());
    const int vorher = lebende();
    Dateiwahlskript dateien({{datei}});
    Meldungsskript meldungen;
    // "Import anpassen": the preset 10, then OK.
    bool gezeigt = false;
    // The callback plays the user. It notes which form opened, picks the preset, presses OK and
    // returns the dialog's result, which tells the command whether the form was accepted.
    Formskript formen({[&](QDialog &form) {
        gezeigt = form.objectName() == QLatin1String("importformat");
        form.show();
        form.findChild<QRadioButton *>(QStringLiteral("RadioButton5"))->click();
        form.findChild<QPushButton *>(QStringLiteral("BitBtn1"))->click();
        form.hide();
        return form.result();
    }});
    ausloesen("DXFDWG1");
    ASSERT_TRUE(gezeigt);
    EXPECT_TRUE(meldungen.meldungen().empty());
    EXPECT_DOUBLE_EQ(importanpassen.importfaktor, 10.0);
    // A new layer named after the file, each DXF layer a sub-layer.
    const uint8_t ebene = cadimport.importebene;
    ASSERT_GE(ebene, 1);
    EXPECT_EQ(global.planteilnamen[ebene], QStringLiteral("Grundriss.dxf"));
    // Sub-layers are addressed through folienindex with the layer and a number from 1. The names
    // with umlauts also show that the DXF's text encoding is read correctly.
    EXPECT_EQ(global.folienamen[folienindex(ebene, 1)], QStringLiteral("Wände"));
    EXPECT_EQ(global.folienamen[folienindex(ebene, 2)], QStringLiteral("Türen"));
    EXPECT_EQ(global.aktiverplanteil, ebene);
    // The 100 mm wall line is now 1000 long; the whole import's lower-left
    // corner lies on the sheet's lower-left corner.
    bool lang = false;
    double xmin = 1e300, ymax = -1e300;
    for (int32_t p : art(1)) {
        const tliniendaten *l = recordansehen<tliniendaten>(p);
        // Length and direction are tested together: 100 mm times the factor 10 gives 1000, and
        // equal y values make it the horizontal wall. Once a line has matched, lang stays true for
        // the rest of the loop.
        lang = lang || (std::fabs(std::hypot(l->x2 - l->x1, l->y2 - l->y1) - 1000.0) < 1e-6 && l->y1 == l->y2);
        xmin = std::min({xmin, l->x1, l->x2});
        ymax = std::max({ymax, l->y1, l->y2});
    }
    EXPECT_TRUE(lang);
    global.auswahlxmin = 0;
    // The bounds are taken from a selection of everything, since arcs and texts can reach further
    // out than the lines. The sheet's y axis points down, so the lower edge is blatty + blatthoehe
    // and is compared with the largest y.
    allesauswaehlen();
    auswahlauswerten();
    EXPECT_NEAR(global.auswahlxmin, global.blattx, 1e-6);
    EXPECT_NEAR(global.auswahlymax, global.blatty + global.blatthoehe, 1e-6);
    auswahlaufheben();
    // Arcs and texts came with it; nothing selected afterwards, insert mode off.
    EXPECT_FALSE(art(2).empty());
    EXPECT_EQ(art(17).size(), 1u);
    EXPECT_EQ(plandatei.einfuegemodus, 0);
    EXPECT_EQ(global.importaktiv, 0);
    // One undo step removes the import.
    ausloesen("Undo1");
    // Compared through lebende because undo does not have to shrink the store at once; what
    // matters is that no entry of the import is live any more.
    EXPECT_EQ(lebende(), vorher);
}

// Cancel in the adjustment form gives up the scaling, not the import: the plot still arrives, at
// factor 1. A DWG is turned away with one message and adds no object.
TEST_F(Importbefehle, CancellingTheAdjustmentKeepsTheSizeAndADwgIsRefused)
{
    leerezeichnungzeigen();
    // An HPGL plotter unit is 1/40 mm, so the pen stroke of 4000 units must come out as a line of
    // 100 mm.
    const QString datei = schreiben(QStringLiteral("plot.plt"), "IN;SP1;PU0,0;PD4000,0;");
    {
        Dateiwahlskript dateien({{datei}});
        Meldungsskript meldungen({KnopfJa}); // the unknown version tag: import all the same
        Formskript formen({Formskript::klicken(QStringLiteral("Cancel_Btn"))});
        ausloesen("DXFDWG1");
        EXPECT_DOUBLE_EQ(importanpassen.importfaktor, 1.0);
        ASSERT_EQ(art(1).size(), 1u);
        const tliniendaten *l = recordansehen<tliniendaten>(art(1)[0]);
        EXPECT_NEAR(std::fabs(l->x2 - l->x1), 100.0, 1e-9);
    }
    const int vorher = lebende();
    // The content begins like a real DWG, with a version tag, so the file is refused for its kind
    // and not as an unknown one.
    Dateiwahlskript dateien({{schreiben(QStringLiteral("haus.dwg"), "AC1018xxxxxxxx")}});
    Meldungsskript meldungen;
    ausloesen("DXFDWG1");
    ASSERT_EQ(meldungen.meldungen().size(), 1u);
    EXPECT_TRUE(meldungen.meldungen()[0].text.contains(QStringLiteral("DWG-Dateien werden nicht unterstützt")));
    EXPECT_EQ(lebende(), vorher);
}

// --- DVG and VVG through "Zeichnung öffnen" ---

QByteArray dvgdatei(bool gut)
{
    // Text lines ended by CR LF come first, then a block of 250 bytes and one binary line record.
    // The refused variant differs by a single blank at the end of the first line, so the signature
    // alone decides between the two.
    QByteArray b;
    auto z = [&](const QByteArray &t) { b += t + "\r\n"; };
    z(gut ? "Vellumcrafts DVG" : "Vellumcrafts DVG ");
    z("");
    z("0");
    z("104");
    z("0");
    for (int k = 0; k < 4; ++k)
        z("10");
    z("1");
    z("0");
    z("0,001");
    z("");
    z("0");
    z("0");
    z("0");
    z("0");
    z("1");
    for (int k = 0; k < 14; ++k)
        z("0");
    z("0");
    for (int k = 0; k < 250; ++k)
        b += char(255);
    // The length 13 must be given because the record contains zero bytes; without it the array
    // would end after the first byte. The bytes 10 27 hold the end point with the low byte first:
    // 0x2710 = 10000 micrometres, which is 10 mm. The batch converter test overwrites this value
    // by its distance from the end, so the record has to stay last.
    b += QByteArray("\x4c\x00\x00\x00\x00\x00\x00\x10\x27\x00\x00\x00\x00", 13); // line 0..10 mm
    return b;
}

// The first file replaces the empty drawing and brings its own scale. The second must be rejected
// before anything of the open drawing is given up, so object count and scale are compared with the
// values noted before.
TEST_F(Importbefehle, DvgOpensAndARefusedOneKeepsTheDrawing)
{
    leerezeichnungzeigen();
    {
        Dateiwahlskript dateien({{schreiben(QStringLiteral("alt.dvg"), dvgdatei(true))}});
        Meldungsskript meldungen;
        ausloesen("ffnen1");
        EXPECT_TRUE(meldungen.meldungen().empty());
        ASSERT_EQ(art(1).size(), 1u);
        const tliniendaten *l = recordansehen<tliniendaten>(art(1)[0]);
        EXPECT_DOUBLE_EQ(l->x2 - l->x1, 10.0);
        EXPECT_DOUBLE_EQ(global.massstab, 1000.0);
        EXPECT_EQ(global.planteilnamen[1], QStringLiteral("Ebene 1"));
        // Saved as a plan of its own, never over the DVG file.
        EXPECT_TRUE(plandatei.speicherdateiname.endsWith(QStringLiteral("alt.ZEZ")));
    }
    const int vorher = lebende();
    const double massstab = global.massstab;
    // With the modified flag cleared no save question is due, so the one message expected below is
    // the refusal itself.
    speicher.geaendert = 0;
    Dateiwahlskript dateien({{schreiben(QStringLiteral("kaputt.dvg"), dvgdatei(false))}});
    Meldungsskript meldungen;
    ausloesen("ffnen1");
    ASSERT_EQ(meldungen.meldungen().size(), 1u);
    EXPECT_EQ(meldungen.meldungen()[0].text, QStringLiteral("Datei enthält keine gültige Zeichnung oder ist defekt!"));
    EXPECT_EQ(lebende(), vorher);
    EXPECT_DOUBLE_EQ(global.massstab, massstab);
}

// --- PDF pages, pictures, the scanner ---

QString dreiseitenpdf(const QString &pfad)
{
    // At 72 DPI one painter unit is one point. The writer starts with its first page open, so
    // newPage is called between pages and not after the last; otherwise a fourth, blank page would
    // follow. The painter is destroyed before the writer, so the file is complete when the caller
    // gets the path.
    QPdfWriter pdf(pfad);
    pdf.setPageSize(QPageSize(QPageSize::A5));
    pdf.setResolution(72);
    QPainter p(&pdf);
    for (int k = 1; k <= 3; ++k) {
        p.drawText(100, 100, QStringLiteral("Seite %1").arg(k));
        if (k < 3)
            pdf.newPage();
    }
    return pfad;
}

// Checks the page dialog's counter before and after one step forward, then the size of the placed
// page, which depends on the resolution chosen there.
TEST_F(Importbefehle, PdfPageIsChosenAndPlacedAtItsResolution)
{
    leerezeichnungzeigen();
    const QString pdf = dreiseitenpdf(pfad(QStringLiteral("plan.pdf")));
    QString seitentext, nachvor;
    Dateiwahlskript dateien({{pdf}});
    Formskript formen({[&](QDialog &form) {
        form.show();
        seitentext = form.findChild<QLabel *>(QStringLiteral("Label1"))->text();
        form.findChild<QPushButton *>(QStringLiteral("SpeedButton2"))->click();
        nachvor = form.findChild<QLabel *>(QStringLiteral("Label1"))->text();
        form.findChild<QRadioButton *>(QStringLiteral("Aufloesung2"))->click(); // 100 DPI
        form.findChild<QPushButton *>(QStringLiteral("Button1"))->click();
        form.hide();
        return form.result();
    }});
    ausloesen("Bitmap2");
    EXPECT_EQ(seitentext, QStringLiteral("1 von 3"));
    EXPECT_EQ(nachvor, QStringLiteral("2 von 3"));
    ASSERT_EQ(art(16).size(), 1u);
    const tbilddaten *b = recordansehen<tbilddaten>(art(16)[0]);
    // A5 at 100 DPI, placed at its real size on the sheet's corner.
    EXPECT_NEAR(b->x2 - b->x1, 148.0, 0.6);
    // The picture record holds corner points: the width is read between corners 1 and 2, the
    // height between 1 and 3. At 100 DPI a pixel measures 0.254 mm and the page is rendered in
    // whole pixels, hence the tolerance of 0.6.
    EXPECT_NEAR(b->y3 - b->y1, 210.0, 0.6);
    EXPECT_DOUBLE_EQ(b->x1, global.blattx);
    EXPECT_EQ(speicher.objektmarkiert[art(16)[0]], 1);
}

// Closing the page dialog counts as a cancel, because closing a QDialog rejects it. A file with
// nothing but a PDF header has to fail earlier, before any page dialog appears.
TEST_F(Importbefehle, PdfCloseBoxAndBrokenFilesPlaceNothing)
{
    leerezeichnungzeigen();
    const QString pdf = dreiseitenpdf(pfad(QStringLiteral("plan.pdf")));
    {
        Dateiwahlskript dateien({{pdf}});
        Formskript formen({[](QDialog &form) {
            form.show();
            form.close(); // the close box
            return form.result();
        }});
        ausloesen("Bitmap2");
        EXPECT_TRUE(art(16).empty());
    }
    Dateiwahlskript dateien({{schreiben(QStringLiteral("kaputt.pdf"), "%PDF-1.4 kaputt")}});
    Meldungsskript meldungen;
    // Holds no answers and serves as a record: its list of forms must still be empty after the
    // command.
    Formskript formen;
    ausloesen("Bitmap2");
    EXPECT_TRUE(formen.formen().isEmpty());
    ASSERT_EQ(meldungen.meldungen().size(), 1u);
    EXPECT_EQ(meldungen.meldungen()[0].text, QStringLiteral("Die PDF-Datei konnte nicht gelesen werden."));
    EXPECT_TRUE(art(16).empty());
}

// Covers a half-transparent picture, a file of unknown kind, a PNG with damaged content and a
// palette picture. Refused files must leave the count of pictures at the one placed first.
TEST_F(Importbefehle, PicturesKeepTheirAlphaAndUnknownOrBrokenFilesAreRefused)
{
    leerezeichnungzeigen();
    QImage bild(300, 150, QImage::Format_ARGB32);
    bild.fill(qRgba(255, 0, 0, 128));
    // 300 dpi are 11811.02 pixels per metre, stored as the whole number 11811. Taken literally,
    // 300 pixels would then measure 25.40005 mm; the tolerance of 1e-6 below is met only when the
    // import comes back to 300 dpi.
    bild.setDotsPerMeterX(11811); // 300 dpi
    bild.setDotsPerMeterY(11811);
    ASSERT_TRUE(bild.save(pfad(QStringLiteral("stempel.png"))));
    {
        Dateiwahlskript dateien({{pfad(QStringLiteral("stempel.png"))}});
        ausloesen("Bitmap2");
        ASSERT_EQ(art(16).size(), 1u);
        const tbilddaten *b = recordansehen<tbilddaten>(art(16)[0]);
        EXPECT_NEAR(b->x2 - b->x1, 25.4, 1e-6); // 300 px at 300 dpi
        EXPECT_EQ(b->mitmaske, 1);
    }
    struct Fall
    {
        const char *name;
        QByteArray daten;
        const char *meldung;
    };
    for (const Fall &f : std::vector<Fall>{{"plan.xyz", "egal", "können nicht als Grafik importiert werden"},
                                           {"kaputt.png", "\x89PNG kaputt", "kann nicht gelesen werden"}}) {
        Dateiwahlskript dateien({{schreiben(QString::fromLatin1(f.name), f.daten)}});
        Meldungsskript meldungen;
        ausloesen("Bitmap2");
        ASSERT_EQ(meldungen.meldungen().size(), 1u) << f.name;
        // Compared by a part of the text, so the rest of the message may vary. The conversion from
        // UTF-8 is needed for the umlaut in the first case.
        EXPECT_TRUE(meldungen.meldungen()[0].text.contains(QString::fromUtf8(f.meldung))) << f.name;
        EXPECT_EQ(art(16).size(), 1u) << f.name;
    }
    {
        // A palette picture with a transparent entry: its mask follows the
        // palette's alpha (its rows are a quarter of the 32-bit width).
        QImage palette(301, 40, QImage::Format_Indexed8);
        // Entry 0 is opaque blue, entry 1 fully transparent. The loop below sets columns 150 to
        // 300 to entry 1, so the mask must be 255 at x = 10 and 0 at x = 200.
        palette.setColorTable({qRgba(0, 0, 255, 255), qRgba(0, 0, 0, 0)});
        palette.fill(0);
        for (int y = 0; y < palette.height(); ++y)
            for (int x = 150; x < palette.width(); ++x)
                palette.setPixel(x, y, 1);
        ASSERT_TRUE(palette.save(pfad(QStringLiteral("palette.png"))));
        Dateiwahlskript dateien({{pfad(QStringLiteral("palette.png"))}});
        ausloesen("Bitmap2");
        ASSERT_EQ(art(16).size(), 2u);
        QImage maske;
        ASSERT_TRUE(alphamaskelesen(art(16)[1], maske));
        ASSERT_EQ(maske.size(), QSize(301, 40));
        EXPECT_EQ(qGray(maske.pixel(10, 20)), 255);
        // Row 39 is the last one. A mask read with a wrong row length drifts further with each
        // row, so the error would show here most clearly.
        EXPECT_EQ(qGray(maske.pixel(200, 39)), 0);
    }
}

// No scanner is set up here, unlike in the scan tests further down. The window must also accept
// input again after the failed attempt, or the user would be locked out.
TEST_F(Importbefehle, ScanWithoutADeviceSaysTheDriverIsMissing)
{
    leerezeichnungzeigen();
    Meldungsskript meldungen;
    ausloesen("Scannen1");
    ASSERT_EQ(meldungen.meldungen().size(), 1u);
    EXPECT_EQ(meldungen.meldungen()[0].text, QStringLiteral("Twaintreiber ist nicht installiert."));
    EXPECT_TRUE(fenster->isEnabled());
    EXPECT_TRUE(art(16).empty());
}

} // namespace importbefehletest

namespace importbefehletest {

// Converts a folder of four files, one of them damaged. The damaged one must neither stop the
// others nor leave a target file, and it is named in the closing message.
TEST_F(Importbefehle, BatchConverterWritesEachTargetAloneAndListsTheDamagedFile)
{
    leerezeichnungzeigen();
    QDir(ordner.path()).mkdir(QStringLiteral("quelle"));
    QDir(ordner.path()).mkdir(QStringLiteral("ziel"));
    const QString quelle = pfad(QStringLiteral("quelle")), ziel = pfad(QStringLiteral("ziel"));
    // Three drawings with a line of 10, 20 and 30 mm, one damaged.
    for (int k = 1; k <= 3; ++k) {
        QByteArray d = dvgdatei(true);
        const int x2 = 10000 * k; // micrometres
        // Overwrites the end point in the line record, low byte first, at 6, 5 and 4 bytes before
        // the end of the file. For k = 2 the value is 20000 = 0x4E20, so the bytes are 20, 4E and
        // 00 and the line is 20 mm long.
        d[d.size() - 6] = char(x2 & 255);
        d[d.size() - 5] = char((x2 >> 8) & 255);
        d[d.size() - 4] = char((x2 >> 16) & 255);
        QFile f(quelle + QStringLiteral("/plan%1.dvg").arg(k));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(d);
    }
    // The upper-case ending is deliberate: the form's list must show four files, so it has to
    // match endings without regard to case.
    QFile kaputt(quelle + QStringLiteral("/kaputt.DVG"));
    ASSERT_TRUE(kaputt.open(QIODevice::WriteOnly));
    kaputt.write(dvgdatei(false));
    // Must be closed here, since the object lives until the end of the test and its data could
    // otherwise still be in the buffer when the converter reads the file.
    kaputt.close();
    dateikonverterzustand.quellverzeichnis = quelle;
    dateikonverterzustand.zielverzeichnis = ziel;
    // Marks the drawing as modified so that the save question appears; the scripted answer is No,
    // and the batch goes on.
    speicher.geaendert = 1;
    bool aktiv = false;
    int dateien = 0;
    Meldungsskript meldungen({KnopfNein});
    Formskript formen({[&](QDialog &form) {
        aktiv = form.findChild<QPushButton *>(QStringLiteral("Button1"))->isEnabled();
        dateien = form.findChild<QListWidget *>(QStringLiteral("FileListBox1"))->count();
        form.findChild<QPushButton *>(QStringLiteral("Button1"))->click();
        return int(QDialog::Accepted);
    }});
    ausloesen("Zeichnungenkonvertieren1");
    EXPECT_TRUE(aktiv);
    EXPECT_EQ(dateien, 4);
    // The save question first, then the list of what was not converted.
    ASSERT_EQ(meldungen.meldungen().size(), 2u);
    EXPECT_TRUE(meldungen.meldungen()[1].text.contains(QStringLiteral("kaputt.DVG")));
    EXPECT_FALSE(QFile::exists(ziel + QStringLiteral("/kaputt.ZEZ")));
    for (int k = 1; k <= 3; ++k) {
        const QString datei = ziel + QStringLiteral("/plan%1.ZEZ").arg(k);
        ASSERT_TRUE(QFile::exists(datei)) << k;
        // Each target is loaded into a new drawing. Exactly one line of 10 * k mm then proves that
        // no target also holds objects of the files converted before it.
        neuezeichnunganlegen();
        pladateilesen(datei);
        ASSERT_EQ(art(1).size(), 1u) << k;
        const tliniendaten *l = recordansehen<tliniendaten>(art(1)[0]);
        EXPECT_NEAR(l->x2 - l->x1, 10.0 * k, 1e-9) << k;
    }
}

// "Abbrechen" at the save question before the batch: nothing is converted
// and the modified drawing stays as it is.
TEST_F(Importbefehle, BatchConverterStopsWhenTheSaveQuestionIsCancelled)
{
    leerezeichnungzeigen();
    QDir(ordner.path()).mkdir(QStringLiteral("quelle"));
    QDir(ordner.path()).mkdir(QStringLiteral("ziel"));
    const QString quelle = pfad(QStringLiteral("quelle")), ziel = pfad(QStringLiteral("ziel"));
    QFile f(quelle + QStringLiteral("/plan.dvg"));
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(dvgdatei(true));
    f.close();
    dateikonverterzustand.quellverzeichnis = quelle;
    dateikonverterzustand.zielverzeichnis = ziel;
    // Opens the undo step the line belongs to. lebende counts entries with a positive step, so the
    // line is part of the number compared at the end.
    undoschrittanlegen();
    Zeichnungsbau::linie({10, 10}, {50, 10});
    speicher.geaendert = 1;
    const int vorher = lebende();
    Meldungsskript meldungen({KnopfAbbrechen});
    Formskript formen({[&](QDialog &form) {
        // The click starts the batch, which asks the save question first. The scripted Cancel must
        // end it there, before the target file is written.
        form.findChild<QPushButton *>(QStringLiteral("Button1"))->click();
        return int(QDialog::Accepted);
    }});
    ausloesen("Zeichnungenkonvertieren1");
    ASSERT_EQ(meldungen.meldungen().size(), 1u);
    EXPECT_EQ(meldungen.meldungen()[0].text, QStringLiteral("Wollen Sie die aktuelle Zeichnung jetzt speichern?"));
    EXPECT_FALSE(QFile::exists(ziel + QStringLiteral("/plan.ZEZ")));
    EXPECT_EQ(lebende(), vorher);
    EXPECT_EQ(speicher.geaendert, 1);
}

// "Zeravin-Zeichnungen..." adds a drawing file to the current drawing: its
// objects join those there, the drawing keeps its own file name and counts
// as modified, the insert mode ends and the arrow tool is active.
TEST_F(Importbefehle, AnOwnDrawingIsAddedToTheCurrentOne)
{
    leerezeichnungzeigen();
    undoschrittanlegen();
    Zeichnungsbau::linie({10, 10}, {50, 10});
    Zeichnungsbau::linie({10, 20}, {50, 20});
    plandatei.speicherdateiname = pfad(QStringLiteral("teil.ZEZ"));
    // Writes the two lines under the name set just before. The new drawing that follows clears
    // them, so they can come back only through the import.
    ASSERT_TRUE(pladateischreiben());
    neuezeichnunganlegen();
    undoschrittanlegen();
    Zeichnungsbau::linie({0, 0}, {0, 80});
    plandatei.speicherdateiname = pfad(QStringLiteral("haupt.ZEZ"));
    speicher.geaendert = 0;
    // Set to a tool other than 100, so that the check at the end proves the command switched the
    // tool.
    global.funktion = 1;
    Meldungsskript meldungen;
    Dateiwahlskript dateien({{pfad(QStringLiteral("teil.ZEZ"))}});
    ausloesen("ZeravinZeichnungen1");
    ASSERT_EQ(dateien.anfragen().size(), 1u);
    EXPECT_EQ(dateien.anfragen()[0].titel, QStringLiteral("Zeichnung importieren"));
    EXPECT_EQ(dateien.anfragen()[0].filter, QStringLiteral("Zeichnungen (*.ZEZ)|*.ZEZ"));
    EXPECT_TRUE(meldungen.meldungen().empty());
    // Two lines from the file and the one already there.
    EXPECT_EQ(art(1).size(), 3u);
    EXPECT_EQ(plandatei.speicherdateiname, pfad(QStringLiteral("haupt.ZEZ")));
    EXPECT_EQ(plandatei.einfuegemodus, 0);
    EXPECT_EQ(speicher.geaendert, 1);
    EXPECT_EQ(global.funktion, 100);
}

// The start button must be disabled while no folders are chosen. aktiv starts as true, so the test
// also fails if the form never opens.
TEST_F(Importbefehle, BatchConverterStaysOffWithoutFolders)
{
    leerezeichnungzeigen();
    bool aktiv = true;
    Formskript formen({[&](QDialog &form) {
        aktiv = form.findChild<QPushButton *>(QStringLiteral("Button1"))->isEnabled();
        return int(QDialog::Rejected);
    }});
    ausloesen("Zeichnungenkonvertieren1");
    EXPECT_FALSE(aktiv);
}

} // namespace importbefehletest

namespace importbefehletest {

// Hands dropped files straight to the drop handler. The plot must take the CAD route, with version
// question, adjustment form and a layer of its own; the PNG must become a picture object.
TEST_F(Importbefehle, DroppedDrawingsAndPicturesAreImported)
{
    leerezeichnungzeigen();
    fenster->resize(900, 700);
    // Lets the window lay itself out at its new size before the drop point in the drawing area is
    // used.
    QApplication::processEvents();
    QMimeData plot;
    plot.setUrls({QUrl::fromLocalFile(schreiben(QStringLiteral("abwurf.plt"), "IN;SP1;PU0,0;PD400,0;"))});
    Meldungsskript meldungen({KnopfJa});
    Formskript formen({Formskript::klicken(QStringLiteral("BitBtn1"))});
    ASSERT_TRUE(ablageausfuehren(fenster->ansicht().Zeichenflaeche, plot, {200, 200}));
    EXPECT_EQ(art(1).size(), 1u);
    EXPECT_EQ(global.planteilnamen[cadimport.importebene], QStringLiteral("abwurf.plt"));
    QImage bild(30, 30, QImage::Format_RGB32);
    bild.fill(Qt::blue);
    ASSERT_TRUE(bild.save(pfad(QStringLiteral("abwurf.png"))));
    QMimeData png;
    png.setUrls({QUrl::fromLocalFile(pfad(QStringLiteral("abwurf.png")))});
    ASSERT_TRUE(ablageausfuehren(fenster->ansicht().Zeichenflaeche, png, {200, 200}));
    EXPECT_EQ(art(16).size(), 1u);
    // A file of no import kind is left to the symbol drop, which refuses it.
    QMimeData anderes;
    anderes.setUrls({QUrl::fromLocalFile(schreiben(QStringLiteral("notiz.txt"), "x"))});
    ablageausfuehren(fenster->ansicht().Zeichenflaeche, anderes, {200, 200});
    EXPECT_EQ(art(16).size(), 1u);
}

} // namespace importbefehletest

namespace importbefehletest {

// A metafile goes through the same command as bitmaps but becomes an object of type 38. At 254
// units per inch one unit is 0.1 mm, so 1000 x 500 units must measure 100 x 50 mm.
TEST_F(Importbefehle, AMetafileKeepsItsSizeOnTheSheet)
{
    leerezeichnungzeigen();
    Metafileschreiber schreiber(1000, 500, 254); // 100 x 50 mm
    QPainter maler(&schreiber);
    maler.drawRect(100, 100, 800, 300);
    // Painting has to be finished before metafile() is called, or the bytes taken would not hold
    // the complete drawing.
    maler.end();
    Dateiwahlskript dateien({{schreiben(QStringLiteral("stempel.wmf"), schreiber.metafile())}});
    Meldungsskript meldungen;
    ausloesen("Bitmap2");
    EXPECT_TRUE(meldungen.meldungen().empty());
    ASSERT_EQ(art(38).size(), 1u);
    const tmetafiledaten *m = recordansehen<tmetafiledaten>(art(38)[0]);
    EXPECT_NEAR(m->x2 - m->x1, 100.0, 1e-6);
    EXPECT_NEAR(m->y3 - m->y1, 50.0, 1e-6);
    EXPECT_DOUBLE_EQ(m->x1, global.blattx);
}

// The DXF that the ordinary import splits into objects and layers must arrive here as one selected
// picture. Files that yield no picture end with an error message and leave the object count as it
// was.
TEST_F(Importbefehle, ACadFileAsAPictureIsOneMetafileFittedToTheSheet)
{
    leerezeichnungzeigen();
    const QString datei = grundriss();
    ASSERT_FALSE(datei.isEmpty());
    const int vorher = lebende();
    {
        Dateiwahlskript dateien({{datei}});
        Meldungsskript meldungen;
        ausloesen("DXFDWGalsBild1");
        EXPECT_TRUE(meldungen.meldungen().empty());
        // One picture and no drawing objects or layers of the file.
        EXPECT_EQ(lebende(), vorher + 1);
        ASSERT_EQ(art(38).size(), 1u);
        const int32_t pos = art(38)[0];
        const tmetafiledaten *m = recordansehen<tmetafiledaten>(pos);
        EXPECT_DOUBLE_EQ(m->x1, global.blattx);
        EXPECT_DOUBLE_EQ(m->y1, global.blatty);
        // The longer side at the metafile's pixel size over 3 fitted to the
        // sheet: 25.4 / 96 * 3 of it in millimetres.
        const double w = m->x2 - m->x1, h = m->y3 - m->y1;
        // The larger of the two ratios belongs to the side that limits the fit. 3 * 25.4 / 96 is
        // 0.79375, so that side covers a little over 79 percent of the sheet.
        EXPECT_NEAR(std::max(w / global.blattbreite, h / global.blatthoehe), 3 * 25.4 / 96, 1e-3);
        EXPECT_EQ(speicher.objektmarkiert[pos], 1);
        EXPECT_EQ(global.gewaehltesobjekt, pos);
        for (int n = 1; n <= planteilmaximum; ++n)
            EXPECT_NE(global.planteilnamen[n], QStringLiteral("Grundriss.dxf"));
    }
    // An empty, a damaged and an unknown file: a message, nothing placed.
    struct Fall
    {
        const char *name;
        QByteArray daten;
    };
    for (const Fall &f : std::vector<Fall>{{"leer.plt", "IN;SP1;"},
                                           {"kaputt.dxf", "0\nSECTION\n2\nENTITIES\n0\nLINE\n10\nxx"},
                                           {"plan.abc", "egal"}}) {
        Dateiwahlskript dateien({{schreiben(QString::fromLatin1(f.name), f.daten)}});
        // Two Yes answers are held ready for questions that may come before the error. For the
        // same reason only the last message is checked for its kind.
        Meldungsskript meldungen({KnopfJa, KnopfJa});
        const int davor = lebende();
        ausloesen("DXFDWGalsBild1");
        EXPECT_FALSE(meldungen.meldungen().empty()) << f.name;
        EXPECT_EQ(meldungen.meldungen().back().art, Meldungsart::Fehler) << f.name;
        EXPECT_EQ(lebende(), davor) << f.name;
    }
}

TEST_F(Importbefehle, AStaleInsertModeIsClearedByTheCadImport)
{
    leerezeichnungzeigen();
    plandatei.einfuegemodus = 1; // left over from an insert that ended early
    Dateiwahlskript dateien({{schreiben(QStringLiteral("plot.plt"), "IN;SP1;PU0,0;PD4000,0;")}});
    Meldungsskript meldungen({KnopfJa});
    Formskript formen({Formskript::klicken(QStringLiteral("Cancel_Btn"))});
    ausloesen("DXFDWG1");
    EXPECT_EQ(art(1).size(), 1u);
    EXPECT_EQ(plandatei.einfuegemodus, 0);
}

} // namespace importbefehletest

namespace importbefehletest {

// The size a picture of w x h pixels that states no resolution gets: 3
// pixels per millimetre, shrunk to the sheet with its proportions kept.
QSizeF eingepasst(double w, double h)
{
    // k is the stronger of the two reductions and at least 1, so a small picture is never
    // enlarged. On a sheet of 297 x 210, 3000 x 2000 pixels give 1000 x 666.67 mm; the ratios are
    // 3.367 and 3.175, so k is 3.367 and the result 297 x 198. 300 x 150 pixels stay at 100 x 50
    // mm.
    const double k = std::max({w / 3 / global.blattbreite, h / 3 / global.blatthoehe, 1.0});
    return {w / 3 / k, h / 3 / k};
}

// Pairs files that state a resolution with ones that do not, for PNG, JPEG and BMP. The sheet is
// set to fixed measures first because the expected sizes in the table depend on it.
TEST_F(Importbefehle, PicturesKeepTheResolutionTheirFileStatesAndOthersAreFittedToTheSheet)
{
    leerezeichnungzeigen();
    global.blattbreite = 297; // A4 landscape
    global.blatthoehe = 210;
    using bildbau::Phys;
    const QByteArray jpeg = bildbau::qtbild("JPEG", 600, 300, 11811), bmp = bildbau::qtbild("BMP", 600, 300, 11811);
    ASSERT_FALSE(jpeg.isEmpty() || bmp.isEmpty());
    struct Fall
    {
        const char *name;
        QByteArray daten;
        QSizeF mm;
    };
    // The last value of Phys is the unit in PNG's resolution chunk: 1 means pixels per metre, 0
    // states a mere aspect ratio. verhaeltnis.png must therefore be treated like a file without a
    // resolution; read as 300 dpi it would be 254 mm wide instead of 297.
    const std::vector<Fall> faelle = {
        // 1000 x 666.67 mm at 3 pixels per mm, shrunk to the sheet's width.
        {"ohne.png", bildbau::png(3000, 2000), {297.0, 198.0}},
        {"verhaeltnis.png", bildbau::png(3000, 2000, Phys{11811, 11811, 0}), {297.0, 198.0}},
        {"klein.png", bildbau::png(300, 150), {100.0, 50.0}},
        {"fein.png", bildbau::png(300, 150, Phys{11811, 11811, 1}), {25.4, 12.7}},
        {"fein.jpg", jpeg, {50.8, 25.4}},
        {"ohne.jpg", bildbau::jfifsetzen(jpeg, 0, 1), eingepasst(600, 300)},
        {"fein.bmp", bmp, {50.8, 25.4}},
        {"ohne.bmp", bildbau::bmpaufloesungsetzen(bmp, 0), eingepasst(600, 300)},
    };
    for (const Fall &f : faelle) {
        Dateiwahlskript dateien({{schreiben(QString::fromLatin1(f.name), f.daten)}});
        Meldungsskript meldungen;
        // The pictures pile up in one drawing, so the count is compared with the one before and
        // the newest is taken from the end of the list.
        const size_t vorher = art(16).size();
        ausloesen("Bitmap2");
        EXPECT_TRUE(meldungen.meldungen().empty()) << f.name;
        ASSERT_EQ(art(16).size(), vorher + 1) << f.name;
        const tbilddaten *b = recordansehen<tbilddaten>(art(16).back());
        EXPECT_NEAR(b->x2 - b->x1, f.mm.width(), 1e-6) << f.name;
        EXPECT_NEAR(b->y3 - b->y1, f.mm.height(), 1e-6) << f.name;
        EXPECT_DOUBLE_EQ(b->x1, global.blattx) << f.name;
        EXPECT_DOUBLE_EQ(b->y1, global.blatty) << f.name;
    }
}

// The size on the sheet must follow from the scanner's resolution and the pixels delivered, not
// from the 3 pixels per millimetre used for pictures that state none.
TEST_F(Importbefehle, AScanIsPlacedAtTheResolutionTheScannerStates)
{
    leerezeichnungzeigen();
    testscannereinrichten("50.0", "80.0", "100.0");
    Meldungsskript meldungen;
    ausloesen("Scannen1");
    EXPECT_TRUE(meldungen.meldungen().empty());
    EXPECT_TRUE(fenster->isEnabled());
    ASSERT_EQ(art(16).size(), 1u);
    QImage bild;
    uint8_t transparent = 0;
    ASSERT_TRUE(bitmapbildlesen(art(16)[0], bild, transparent));
    EXPECT_EQ(bild.size(), QSize(157, 196));
    const tbilddaten *b = recordansehen<tbilddaten>(art(16)[0]);
    // Computed from the pixels received, not from the page asked for: 80 mm at 50 dpi would be
    // 157.48 pixels, 157 arrive, and these measure 79.756 mm.
    EXPECT_NEAR(b->x2 - b->x1, bild.width() / 50.0 * 25.4, 1e-6);
    EXPECT_NEAR(b->y3 - b->y1, bild.height() / 50.0 * 25.4, 1e-6);
    EXPECT_EQ(speicher.objektmarkiert[art(16)[0]], 1);
}

TEST_F(Importbefehle, AScanOf32768PixelsASideIsNotPlaced)
{
    leerezeichnungzeigen();
    // 700 mm at 1200 dpi are 33071 pixels across, one millimetre 47 rows.
    testscannereinrichten("1200.0", "700.0", "1.0");
    Meldungsskript meldungen;
    ausloesen("Scannen1");
    EXPECT_TRUE(meldungen.meldungen().empty());
    EXPECT_TRUE(fenster->isEnabled());
    EXPECT_TRUE(art(16).empty());
    // Checks the store itself and not just the live entries: the oversized scan must not even have
    // left an undone object behind.
    EXPECT_EQ(speicher.objektanzahl, 0);
}

// An import must leave the new picture selected, since the bitmap commands are enabled for a
// selection. One of them is then run to show that it works on that picture.
TEST_F(Importbefehle, AfterAPictureImportTheBitmapsCommandsServeTheSelectedPicture)
{
    leerezeichnungzeigen();
    QImage blau(30, 20, QImage::Format_RGB32);
    blau.fill(qRgb(0, 0, 255));
    ASSERT_TRUE(blau.save(pfad(QStringLiteral("blau.png"))));
    // Through the Bitmaps menu's own "&Importieren...", as the user picks it.
    QAction *importieren = fenster->befehl(QStringLiteral("Importieren2"));
    ASSERT_NE(importieren, nullptr);
    EXPECT_EQ(importieren->text(), QStringLiteral("&Importieren..."));
    ASSERT_TRUE(importieren->isEnabled());
    Dateiwahlskript dateien({{pfad(QStringLiteral("blau.png"))}});
    importieren->trigger();
    ASSERT_EQ(dateien.anfragen().size(), 1u);
    EXPECT_EQ(dateien.anfragen()[0].titel, QStringLiteral("Grafik importieren"));
    ASSERT_EQ(art(16).size(), 1u);
    EXPECT_EQ(speicher.objektmarkiert[art(16)[0]], 1);
    ASSERT_NE(fenster->befehl(QStringLiteral("Bitmap1")), nullptr);
    EXPECT_TRUE(fenster->befehl(QStringLiteral("Bitmap1"))->isEnabled());
    for (const char *name : bitmapbefehlsnamen()) {
        QAction *befehl = fenster->befehl(QString::fromLatin1(name));
        ASSERT_NE(befehl, nullptr) << name;
        EXPECT_TRUE(befehl->isEnabled()) << name;
    }
    // The menu item works as the user picks it: the blue picture turns yellow.
    fenster->befehl(QStringLiteral("Invertieren1"))->trigger();
    QImage bild;
    uint8_t transparent = 0;
    ASSERT_TRUE(bitmapbildlesen(art(16).back(), bild, transparent));
    // The mask drops the alpha byte, so only the colour is compared: blue (0, 0, 255) inverted is
    // (255, 255, 0).
    EXPECT_EQ(bild.pixel(5, 5) & 0xFFFFFF, qRgb(255, 255, 0) & 0xFFFFFF);
}

// Follows the filter number through its life: 11 at first, 7 from the settings file once the
// adjustment form was shown, 2 after the user's choice, and 2 again in the file after saving.
TEST_F(Importbefehle, TheStoredImportFilterBecomesTheGraphicsDialogsFilterAtTheFirstAdjustment)
{
    leerezeichnungzeigen();
    const QString ini = inipfadermitteln();
    const QString sektion = QStringLiteral("Skalierungs-Maßstab oder Blattformat einstellen");
    eintragen(ini, sektion, QStringLiteral("Importfilter"), QStringLiteral("7"));
    const QString plot = schreiben(QStringLiteral("plot.plt"), "IN;SP1;PU0,0;PD4000,0;");
    // Runs a CAD import just to bring up the adjustment form, whose first showing takes over the
    // stored filter. Inside this test the name hides the global cadimport.
    auto cadimport = [&] {
        Dateiwahlskript dateien({{plot}});
        Meldungsskript meldungen({KnopfJa, KnopfJa});
        Formskript formen({Formskript::klicken(QStringLiteral("Cancel_Btn"))});
        ausloesen("DXFDWG1");
    };
    // Returns the filter the picture dialog was opened with, not the one chosen in it; the choice
    // shows in the next call. An empty answer places no picture, and -1 means that no dialog
    // appeared.
    auto filter = [&](const QString &antwort, int gewaehlt) {
        Dateiwahlskript dateien({{antwort, gewaehlt}});
        Meldungsskript meldungen;
        ausloesen("Bitmap2");
        return dateien.anfragen().empty() ? -1 : dateien.anfragen()[0].filterindex;
    };
    // Before "Import anpassen" was shown the dialog offers all graphics files.
    EXPECT_EQ(filter(QString(), 0), 11);
    cadimport();
    QImage bild(10, 10, QImage::Format_RGB32);
    bild.fill(Qt::red);
    ASSERT_TRUE(bild.save(pfad(QStringLiteral("rot.png"))));
    // The stored filter; the user picks the second one and places a picture.
    EXPECT_EQ(filter(pfad(QStringLiteral("rot.png")), 2), 7);
    EXPECT_EQ(art(16).size(), 1u);
    // Later showings do not read the setting again: the dialog keeps the
    // user's choice, and the settings save writes it.
    eintragen(ini, sektion, QStringLiteral("Importfilter"), QStringLiteral("3"));
    cadimport();
    EXPECT_EQ(filter(QString(), 0), 2);
    ASSERT_TRUE(standardpfadespeichern(standardpfadeerfassen()));
    // The default 0 differs from the expected 2, so a missing entry cannot pass. The 3 written
    // above must have been replaced by the save.
    EXPECT_EQ(IniDatei(ini).ganzzahllesen(sektion, QStringLiteral("Importfilter"), 0), 2);
}

} // namespace importbefehletest

namespace importbefehletest {

// The open dialog as the user sees it: the file list's row of that name
// clicked once it is listed (the folder is read in the background).
bool dateianklicken(QFileDialog &dialog, const QString &name)
{
    // The file dialog owns a list view and a tree view and shows one of them at a time; the
    // visible one is the one the user could click.
    QAbstractItemView *liste = nullptr;
    for (auto *ansicht : dialog.findChildren<QAbstractItemView *>())
        if (ansicht->isVisible() && (ansicht->objectName() == QLatin1String("listView") ||
                                     ansicht->objectName() == QLatin1String("treeView")))
            liste = ansicht;
    if (!liste)
        return false;
    QModelIndex zeile;
    // Polls for up to 5 seconds and keeps events running, which the background reading needs to
    // deliver its rows. Rows are searched below the view's root index, the folder being shown.
    const bool gefunden = QTest::qWaitFor(
        [&] {
            const QAbstractItemModel *m = liste->model();
            for (int r = 0; m && r < m->rowCount(liste->rootIndex()); ++r) {
                const QModelIndex i = m->index(r, 0, liste->rootIndex());
                if (i.data().toString() == name) {
                    zeile = i;
                    return true;
                }
            }
            return false;
        },
        5000);
    if (!gefunden)
        return false;
    // The row must be scrolled into view before its rectangle is asked for, or the click could
    // land outside the visible part. Item rectangles are in viewport coordinates, so the click
    // goes to the viewport.
    liste->scrollTo(zeile);
    QTest::mouseClick(liste->viewport(), Qt::LeftButton, {}, liste->visualRect(zeile).center());
    return true;
}

// Works the real open dialog instead of a scripted one. Files are clicked in turn and the state of
// the preview is noted after each click; the checks follow once the dialog is closed.
TEST_F(Importbefehle, ThePictureDialogPreviewsThePdfsFirstPageAndPictures)
{
    leerezeichnungzeigen();
    dreiseitenpdf(pfad(QStringLiteral("plan.pdf"))); // A5: 148 x 210 mm
    QImage bild(64, 32, QImage::Format_RGB32);
    bild.fill(Qt::blue);
    ASSERT_TRUE(bild.save(pfad(QStringLiteral("bild.png"))));
    schreiben(QStringLiteral("kaputt.png"), "\x89PNG kaputt");
    QDir(ordner.path()).mkdir(QStringLiteral("unterordner"));
    Metafileschreiber schreiber(1000, 500, 254); // 100 x 50 mm
    // The temporary painter is destroyed at the end of this statement, which finishes the painting
    // before metafile() is read below.
    QPainter(&schreiber).drawRect(100, 100, 800, 300);
    schreiben(QStringLiteral("stempel.wmf"), schreiber.metafile());
    pfadeinstellungen.grafikordner = ordner.path();
    struct Gesehen
    {
        QString datei, text;
        bool knopf = false;
        QSize bild;
    };
    std::vector<Gesehen> gesehen;
    bool vorschauda = false, vollbild = false;
    Formskript formen({[&](QDialog &form) {
        vollbild = form.objectName() == QLatin1String("Vorschaufenster");
        return int(QDialog::Rejected);
    }});
    // Queued before the command is triggered, because ausloesen does not return while the dialog
    // is open. The function runs in the dialog's own event loop and must end with reject(), or the
    // test would hang there.
    QTimer::singleShot(0, fenster.get(), [&] {
        auto *dialog = qobject_cast<QFileDialog *>(QApplication::activeModalWidget());
        if (!dialog)
            return;
        auto *vorschau = dialog->findChild<Bildvorschau *>();
        vorschauda = vorschau && vorschau->isVisible();
        if (vorschau)
            for (const char *datei : {"plan.pdf", "unterordner", "bild.png", "kaputt.png", "stempel.wmf", "bild.png"}) {
                const bool geklickt = dateianklicken(*dialog, QString::fromLatin1(datei));
                // A file that could not be clicked is noted with an addition to its name, so the
                // failed check tells which one it was.
                gesehen.push_back({QString::fromLatin1(datei) + (geklickt ? "" : " nicht gefunden"),
                                   vorschau->PictureLabel->text(), vorschau->PreviewButton->isEnabled(),
                                   vorschau->bild().size()});
            }
        if (vorschau && vorschau->PreviewButton->isEnabled())
            vorschau->PreviewButton->click();
        dialog->reject();
    });
    ausloesen("Bitmap2");
    EXPECT_TRUE(vorschauda);
    // Stops the test when the dialog or its preview was not found, since the checks below index
    // into the list.
    ASSERT_EQ(gesehen.size(), 6u);
    EXPECT_EQ(gesehen[0].datei, QStringLiteral("plan.pdf"));
    // The first page at 72 DPI: 148 x 210 mm are 420 x 595 pixels.
    EXPECT_NEAR(gesehen[0].bild.width(), 148 / 25.4 * 72, 1.0);
    EXPECT_NEAR(gesehen[0].bild.height(), 210 / 25.4 * 72, 1.0);
    EXPECT_EQ(gesehen[0].text,
              QStringLiteral(" (%1x%2)").arg(gesehen[0].bild.width()).arg(gesehen[0].bild.height()));
    EXPECT_TRUE(gesehen[0].knopf);
    // The folder and the damaged PNG each follow a file with a good preview. They must therefore
    // clear the old picture, its size text and the button, not just leave them as they were.
    for (int i : {1, 3}) {
        EXPECT_EQ(gesehen[i].text, QStringLiteral("Grafik:")) << gesehen[i].datei.toStdString();
        EXPECT_FALSE(gesehen[i].knopf) << gesehen[i].datei.toStdString();
        EXPECT_TRUE(gesehen[i].bild.isEmpty()) << gesehen[i].datei.toStdString();
    }
    EXPECT_EQ(gesehen[2].text, QStringLiteral(" (64x32)"));
    // The metafile at 96 pixels per inch.
    EXPECT_EQ(gesehen[4].text, QStringLiteral(" (378x189)"));
    EXPECT_EQ(gesehen[5].text, QStringLiteral(" (64x32)"));
    EXPECT_TRUE(gesehen[5].knopf);
    // The button shows the picture at full size; cancelling places nothing.
    EXPECT_TRUE(vollbild);
    EXPECT_TRUE(art(16).empty());
}

// Checks the placing rule alone, without a window. 400 x 200 in a box of 200 x 200 is halved to
// 200 x 100 and starts at y = 50; 50 x 20 keeps its size and starts at (75, 90). A side that would
// shrink to nothing stays one pixel: 3000 x 1 becomes 200 x 1. An empty picture gives an empty
// rectangle.
TEST(Bildvorschaurechteck, LargerPicturesShrinkWithTheirProportionsSmallerOnesStayCentred)
{
    struct Fall
    {
        QSize bild, kasten;
        QRect rechteck;
    };
    for (const Fall &f : std::vector<Fall>{{{400, 200}, {200, 200}, {0, 50, 200, 100}},
                                           {{100, 400}, {200, 200}, {75, 0, 50, 200}},
                                           {{50, 20}, {200, 200}, {75, 90, 50, 20}},
                                           {{3000, 1}, {200, 200}, {0, 99, 200, 1}},
                                           {{0, 0}, {200, 200}, {}}})
        EXPECT_EQ(Bildvorschau::bildrechteck(f.bild, f.kasten), f.rechteck) << f.bild.width();
}

} // namespace importbefehletest
