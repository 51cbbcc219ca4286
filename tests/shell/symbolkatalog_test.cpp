// The symbol catalogue on the real main window: the panel lists the symbol
// files and metafiles of its folder with their previews (damaged ones named
// once, foreign ones left out), a drag from the list carries the entry and
// a drop onto the canvas places it at the snapped drop point by the
// insertion point, at the layer's scale when "Anpassen" is checked; the
// symbol menu loads and saves by extension; the panel's buttons rotate,
// mirror, switch libraries, delete and show the symbol information.
#include <QApplication>
#include <QBuffer>
#include <QCheckBox>
#include <QDir>
#include <QDropEvent>
#include <QFile>
#include <QLabel>
#include <QListWidget>
#include <QMimeData>
#include <QMouseEvent>
#include <QPainter>
#include <QProgressBar>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <QToolButton>
#include <memory>

#include "files/einstellungsdatei.h"
#include "files/pfadeinstellungen.h"
#include "files/planstrom.h"
#include "files/symboldatei.h"
#include "files/werkzeugeinstellungen.h"
#include "files/zeichenhilfeneinstellungen.h"
#include "gemeinsam/zeichnungsbau.h"
#include "kernel/auswahl/auswahl.h"
#include "kernel/auswahl/auswahlauswertung.h"
#include "kernel/speicher/global.h"
#include "kernel/speicher/objektdaten.h"
#include "kernel/speicher/objektspeicher.h"
#include "kernel/speicher/undo.h"
#include "kernel/speicher/zeichenhilfen.h"
#include "platform/dateiwahl.h"
#include "platform/formlauf.h"
#include "platform/meldung.h"
#include "platform/metafileschreiber.h"
#include "platform/standarddialoge.h"
#include "shell/dateien/neuezeichnung.h"
#include "shell/fenster/fenster.h"
#include "shell/fenster/shellzustand.h"
#include "shell/fenster/statuszeile.h"
#include "shell/symbole/katalogablage.h"
#include "shell/symbole/symbolkatalog.h"
#include "shell/ansicht/zeichenflaeche.h"
#include "startumgebung.h"

namespace symbolkatalog_test {

// The box of the selection, drawing units.
struct Kasten
{
    // The order of the fields matters: auswahlkasten() and the tables of expected boxes fill them
    // by position. The y axis runs downwards like the pixels, so ymin is the upper edge.
    double xmin, ymin, xmax, ymax;
};

// Returns a copy, so a box taken before a rotation or an undo can still be compared with the one
// taken after it.
Kasten auswahlkasten()
{
    // Must come first: it brings the box in global up to date with the present selection.
    auswahlauswerten();
    return {global.auswahlxmin, global.auswahlymin, global.auswahlxmax, global.auswahlymax};
}

// Fixture with a catalogue folder of its own for each test, holding two symbols of the same
// drawing at different scales, a metafile, a detail file, a damaged symbol and a foreign file. The
// helpers work the real panel through its object names, so a renamed control shows up here as a
// null pointer.
class Symbolkatalog : public Gemeinsamesfenster
{
protected:
    QTemporaryDir katalog;
    // Full paths. The list keeps the full path as the text of an entry, so zeile() can compare
    // these directly.
    QString tisch, tisch50, moebel, kaputt, fremd, detail;

    void SetUp() override
    {
        Gemeinsamesfenster::SetUp();
        ASSERT_TRUE(katalog.isValid());
        leerezeichnungzeigen();
        // With snapping off a drop lands exactly at the converted pixel; the snapping test turns
        // it on for itself.
        zeichenhilfeneinstellungen.fangaktiv = 0;
        // The symbols are written before the view and scale are set below, because
        // symbolschreiben() starts a new drawing and changes global.massstab each time.
        tisch = symbolschreiben(QStringLiteral("Tisch.ZES"), 100.0);
        tisch50 = symbolschreiben(QStringLiteral("Tisch50.ZES"), 50.0);
        moebel = datei(QStringLiteral("Moebel.WMF"), metafile());
        // A preview said to be longer than the file.
        kaputt = datei(QStringLiteral("Kaputt.ZES"), [] {
            // A symbol file begins with a length byte, 13 characters and the preview's length as a
            // 32-bit number. Here that number is 0x7FFFFFF0, while only 100 bytes follow.
            Planschreiber s;
            s.u8(13);
            s.bytes("Zeravin900Sym", 13);
            s.i32(0x7FFFFFF0);
            s.bytes(QByteArray(100, 'x'));
            return s.daten();
        }());
        fremd = datei(QStringLiteral("Fremd.DET"), QByteArray("Tepona Detail und mehr"));
        detail = datei(QStringLiteral("Detail.DET"), [] {
            // The picture is a single green, so this preview has no pixel that differs from its
            // corner. The preview test makes its one exception for this entry.
            QImage bild(64, 64, QImage::Format_RGB888);
            bild.fill(Qt::green);
            QByteArray bmp;
            QBuffer puffer(&bmp);
            puffer.open(QIODevice::WriteOnly);
            bild.save(&puffer, "BMP");
            Planschreiber s;
            s.u8(13);
            s.bytes("krelia Detail", 13);
            s.i32(int32_t(bmp.size()));
            s.bytes(bmp);
            return s.daten();
        }());
        // Drops the rectangle left over from the last symbol written, so every test begins with no
        // live objects. The values below are set after this call so that it cannot disturb them.
        neuezeichnunganlegen();
        global.zoomfaktor = 2.0;
        speicher.ursprungx = 1000;
        speicher.ursprungy = 2000;
        global.massstab = 100.0;
        global.aktiverplanteil = 1;
        global.aktivefolie = 1;
        // The folder is kept with its closing slash; the load test compares the file dialog's
        // folder with this very string.
        pfadeinstellungen.symbolkatalogpfad = katalog.path() + QLatin1Char('/');
    }

    // Creates the file or replaces its whole content, which lets a test damage a file that is
    // already listed. The name may contain a subfolder, but that must exist already. The file is
    // closed on return, so the caller can read it at once.
    QString datei(const QString &name, const QByteArray &daten)
    {
        const QString pfad = katalog.filePath(name);
        QFile f(pfad);
        EXPECT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(daten);
        return pfad;
    }
    // A symbol of a 20 x 10 rectangle (and a diagonal, so that mirroring
    // shows) stored at the scale 1:massstab.
    QString symbolschreiben(const QString &name, double massstab)
    {
        // Replaces the current drawing, so call this only before the objects a test needs are
        // drawn.
        neuezeichnunganlegen();
        global.massstab = massstab;
        undoschrittanlegen();
        const int32_t a = Zeichnungsbau::linie({300, 400}, {320, 400});
        const int32_t b = Zeichnungsbau::linie({320, 400}, {320, 410});
        const int32_t c = Zeichnungsbau::linie({320, 410}, {300, 410});
        const int32_t d = Zeichnungsbau::linie({300, 410}, {300, 400});
        const int32_t e = Zeichnungsbau::linie({300, 400}, {305, 410});
        waehlen({a, b, c, d, e});
        // The writer takes its target from this field rather than from a parameter, so it must be
        // set before the call. It also serves as the returned path.
        symboldatei.speicherdateiname = katalog.filePath(name);
        EXPECT_TRUE(symboldateischreiben());
        return symboldatei.speicherdateiname;
    }
    // A placeable metafile of 100 x 50 millimetres.
    static QByteArray metafile()
    {
        // At 254 units per inch a millimetre has 10 units, so 1000 x 500 units make the 100 x 50
        // millimetres.
        Metafileschreiber schreiber(1000, 500, 254);
        QPainter maler(&schreiber);
        maler.setPen(Qt::black);
        // The rectangle covers only 80 x 30 millimetres of the frame. A placed size of 100 x 50
        // therefore proves that the frame counts and not the drawn content.
        maler.drawRect(100, 100, 800, 300);
        // The painter has to finish before the bytes are fetched, otherwise the metafile is not
        // complete.
        maler.end();
        return schreiber.metafile();
    }

    // Looked up anew on each call instead of being kept, so it also serves the restart test, which
    // asks for the panel again after formenzuruecksetzen().
    QWidget *panel() const { return fenster->findChild<QWidget *>(QStringLiteral("Detailpanel")); }
    template <typename T>
    T *element(const char *name) const
    {
        // Gives null when the name is missing or belongs to a control of another type; the callers
        // use the result without asking.
        return panel()->findChild<T *>(QString::fromLatin1(name));
    }
    QListWidget *liste() const { return element<QListWidget>("Symbollistbox"); }
    QStringList eintraege() const
    {
        QStringList namen;
        for (int i = 0; i < liste()->count(); ++i)
            namen << QFileInfo(liste()->item(i)->text()).fileName();
        return namen;
    }
    // Row of the entry with exactly this path, or -1 when it is not listed. anklicken() turns the
    // -1 into a test failure.
    int zeile(const QString &pfad) const
    {
        for (int i = 0; i < liste()->count(); ++i)
            if (liste()->item(i)->text() == pfad)
                return i;
        return -1;
    }
    // The catalogue shown (its messages recorded).
    void katalogzeigen()
    {
        // Opening the catalogue names Kaputt.ZES. This script takes that message and ends with the
        // helper, so a script the test sets up later starts at zero messages.
        Meldungsskript meldungen;
        // The command toggles the panel. The helper therefore expects it hidden; called a second
        // time it would hide it and fail at the next check.
        ausloesen("Symbolmanager1");
        ASSERT_FALSE(panel()->isHidden());
    }
    void anklicken(const QString &pfad)
    {
        const int z = zeile(pfad);
        ASSERT_GE(z, 0) << pfad.toStdString();
        // The rectangle is in coordinates of the viewport, so the click goes to the viewport and
        // not to the list itself. A real click is used so that the panel's own handling of a
        // choice runs as well.
        const QRect r = liste()->visualItemRect(liste()->item(z));
        QTest::mouseClick(liste()->viewport(), Qt::LeftButton, {}, r.center());
    }
    // Drags the data onto the canvas at the pixel, as a drag from the list
    // ends: enter, move, drop. True when the canvas took the drop.
    bool ablegen(const QMimeData &daten, QPoint punkt)
    {
        return ablageausfuehren(fenster->ansicht().Zeichenflaeche, daten, punkt);
    }
    // The data the list's drag of the entry carries.
    std::unique_ptr<QMimeData> ziehdaten(const QString &pfad) const
    {
        // Asks the list's model, the same source a started drag takes its data from. The model
        // hands over a new object, which the caller owns through the returned pointer.
        const QModelIndex index = liste()->model()->index(zeile(pfad), 0);
        return std::unique_ptr<QMimeData>(liste()->model()->mimeData({index}));
    }
    // Counts live entries rather than taking objektanzahl, since an entry can be present without
    // being alive, for instance after an undo. Entries are numbered from 1, so the last index is
    // objektanzahl itself.
    static int lebende()
    {
        int n = 0;
        for (int32_t i = 1; i <= speicher.objektanzahl; ++i)
            n += eintraglebt(i) ? 1 : 0;
        return n;
    }
};

// Opens the panel itself instead of calling katalogzeigen(), because that helper would swallow the
// message about the damaged file that is checked here.
TEST_F(Symbolkatalog, ZeigtDieSymboleSeinesOrdnersMitVorschauUndNenntBeschaedigteEinmal)
{
    Meldungsskript meldungen;
    ausloesen("Symbolmanager1");
    ASSERT_FALSE(panel()->isHidden());
    EXPECT_TRUE(fenster->befehl(QStringLiteral("Symbolmanager1"))->isChecked());
    EXPECT_GE(panel()->width(), 113);
    // By name without regard to case; the foreign detail file is left out
    // silently, the damaged symbol named.
    EXPECT_EQ(eintraege(), (QStringList{"Detail.DET", "Moebel.WMF", "Tisch.ZES", "Tisch50.ZES"}));
    ASSERT_EQ(meldungen.texte().size(), 1);
    EXPECT_TRUE(meldungen.texte().front().contains(QStringLiteral("Kaputt.ZES")));
    EXPECT_FALSE(meldungen.texte().front().contains(QStringLiteral("Fremd.DET")));
    for (int i = 0; i < liste()->count(); ++i) {
        SCOPED_TRACE(liste()->item(i)->text().toStdString());
        // The list keeps the preview in the entry's data under the role after Qt::UserRole.
        const QImage bild = liste()->item(i)->data(Qt::UserRole + 1).value<QImage>();
        // Stops the test on a wrong size, since the pixel reads below are valid only within 64 x
        // 64.
        ASSERT_EQ(bild.size(), QSize(64, 64));
        // Every preview shows something besides its background.
        const QRgb hintergrund = bild.pixel(0, 0);
        bool gezeichnet = false;
        for (int y = 0; y < 64 && !gezeichnet; ++y)
            for (int x = 0; x < 64 && !gezeichnet; ++x)
                gezeichnet = bild.pixel(x, y) != hintergrund;
        EXPECT_TRUE(gezeichnet || liste()->item(i)->text() == detail);
    }
    // A reload names the same damaged file no more; once it changes, again.
    refreshkatalog();
    // The script keeps collecting, so an unchanged count of 1 means that the reload was silent.
    EXPECT_EQ(meldungen.texte().size(), 1);
    // Still damaged, but with different content. The count of 18 takes in the literal's closing
    // zero as the fourth byte of the preview's length, and nothing follows that length.
    datei(QStringLiteral("Kaputt.ZES"), QByteArray("\x0dZeravin900Sym\x01\x00\x00", 18));
    refreshkatalog();
    EXPECT_EQ(meldungen.texte().size(), 2);
    ausloesen("Symbolmanager1");
    EXPECT_TRUE(panel()->isHidden());
    EXPECT_FALSE(fenster->befehl(QStringLiteral("Symbolmanager1"))->isChecked());
}

TEST_F(Symbolkatalog, ZiehenBeginntMitDemGewaehltenEintrag)
{
    katalogzeigen();
    // The drag's data: the entry's path under the catalogue's own type.
    const auto daten = ziehdaten(tisch50);
    ASSERT_NE(daten, nullptr);
    // Exactly one format: the entry is not offered as text or as a file address as well.
    EXPECT_EQ(daten->formats(), QStringList{QString::fromLatin1(katalogmimetyp)});
    EXPECT_EQ(katalogpfadlesen(daten.get()), tisch50);
    // Pressing on an entry and moving away starts the drag, which takes the
    // entry as the current symbol.
    symbolkatalog.aktsymbol.clear();
    const QRect r = liste()->visualItemRect(liste()->item(zeile(tisch50)));
    QTest::mousePress(liste()->viewport(), Qt::LeftButton, {}, r.center());
    // The first move stays below the distance at which Qt usually begins a drag; the second, 40
    // pixels each way, goes well beyond it.
    QTest::mouseMove(liste()->viewport(), r.center() + QPoint(2, 2));
    QTest::mouseMove(liste()->viewport(), r.center() + QPoint(40, 40));
    QTest::mouseRelease(liste()->viewport(), Qt::LeftButton, {}, r.center() + QPoint(40, 40));
    EXPECT_EQ(symbolkatalog.aktsymbol, tisch50);
}

// Drops the 20 x 10 symbol once for each insertion point button and compares the box that results
// with the drop point.
TEST_F(Symbolkatalog, SymbolLandetMitSeinemEinfuegepunktAmAblagepunkt)
{
    katalogzeigen();
    // Pixel (150, 120) at zoom 2 and origin (1000, 2000): (1300, 2240).
    const double px = 1300, py = 2240;
    // The buttons stand for the centre and then for the corners clockwise from the top left. With
    // SpeedButton55, the bottom right corner, the box ends at the drop point: 1280 to 1300 across
    // and 2230 to 2240 down.
    const struct
    {
        const char *knopf;
        Kasten erwartet;
    } faelle[] = {
        {"SpeedButton52", {px - 10, py - 5, px + 10, py + 5}},
        {"SpeedButton53", {px, py, px + 20, py + 10}},
        {"SpeedButton54", {px - 20, py, px, py + 10}},
        {"SpeedButton55", {px - 20, py - 10, px, py}},
        {"SpeedButton56", {px, py - 10, px + 20, py}},
    };
    for (const auto &f : faelle) {
        SCOPED_TRACE(f.knopf);
        // A new drawing for each button keeps the count of live entries independent of the case
        // before. Zoom and origin are set again after it, as the expected boxes rest on them.
        neuezeichnunganlegen();
        global.zoomfaktor = 2.0;
        speicher.ursprungx = 1000;
        speicher.ursprungy = 2000;
        // Read after the new drawing was made, so that the difference checked below belongs to the
        // drop alone.
        const int8_t schritt = speicher.undoschritt;
        element<QToolButton>(f.knopf)->click();
        const auto daten = ziehdaten(tisch);
        ASSERT_TRUE(ablegen(*daten, {150, 120}));
        // The symbol's five lines in one group, selected, in one new step.
        EXPECT_EQ(lebende(), 7);
        EXPECT_EQ(speicher.auswahlvorhanden, 1);
        const Kasten k = auswahlkasten();
        EXPECT_NEAR(k.xmin, f.erwartet.xmin, 1e-9);
        EXPECT_NEAR(k.ymin, f.erwartet.ymin, 1e-9);
        EXPECT_NEAR(k.xmax, f.erwartet.xmax, 1e-9);
        EXPECT_NEAR(k.ymax, f.erwartet.ymax, 1e-9);
        EXPECT_EQ(global.funktion, 100);
        EXPECT_EQ(symbolkatalog.aktsymbol, tisch);
        EXPECT_EQ(speicher.undoschritt, schritt + 1);
        // A single undo has to remove the lines and the group together.
        undoausfuehren();
        EXPECT_EQ(lebende(), 0);
    }
    // Returns to the centre. The snapping test chooses no button itself and compares the middle of
    // the box with the snapped point.
    element<QToolButton>("SpeedButton52")->click();
}

TEST_F(Symbolkatalog, AblagepunktFaengtDenNaechstenPunktDerZeichnung)
{
    katalogzeigen();
    zeichenhilfeneinstellungen.fangaktiv = 1;
    global.rastersichtbar = 0; // no grid to snap to
    zeichenhilfeneinstellungen.fangenbuttonsunten[fangendpunkte] = 1;
    global.fangradius = 10;
    // The line to snap to gets its own step before the drop. It does not disturb the measured box,
    // which covers only the selection, that is the placed symbol.
    undoschrittanlegen();
    // A line ending at pixel (150, 120): (1300, 2240).
    Zeichnungsbau::linie({1300, 2240}, {1400, 2240});
    const auto daten = ziehdaten(tisch);
    // Pixel (153, 118) is (1306, 2236) in the drawing, 3 and 2 pixels away from the line's end.
    // Without snapping the centre would lie there; with it, it must be exactly (1300, 2240).
    ASSERT_TRUE(ablegen(*daten, {153, 118}));
    const Kasten k = auswahlkasten();
    EXPECT_NEAR((k.xmin + k.xmax) / 2, 1300, 1e-9);
    EXPECT_NEAR((k.ymin + k.ymax) / 2, 2240, 1e-9);
}

// Adapting multiplies by the symbol's scale over the layer's: 20 units stored at 1:50 become 20 *
// 50 / 100 = 10 at 1:100. Without adapting, or at equal scales, they stay 20.
TEST_F(Symbolkatalog, AnpassenBringtDasSymbolAufDenMassstabDerEbene)
{
    katalogzeigen();
    const struct
    {
        const char *name;
        QString datei;
        bool anpassen;
        double breite;
    } faelle[] = {
        {"1:50 auf 1:100 angepasst", tisch50, true, 10.0},
        {"1:50 auf 1:100 nicht angepasst", tisch50, false, 20.0},
        {"1:100 auf 1:100", tisch, true, 20.0},
    };
    for (const auto &f : faelle) {
        SCOPED_TRACE(f.name);
        neuezeichnunganlegen();
        global.massstab = 100.0;
        // The entry is chosen before the check box is touched, because the choice decides whether
        // the box is enabled.
        anklicken(f.datei);
        auto *anpassen = element<QCheckBox>("CheckBox2");
        EXPECT_TRUE(anpassen->isEnabled());
        anpassen->setChecked(f.anpassen);
        const auto daten = ziehdaten(f.datei);
        ASSERT_TRUE(ablegen(*daten, {100, 100}));
        const Kasten k = auswahlkasten();
        EXPECT_NEAR(k.xmax - k.xmin, f.breite, 1e-9);
        EXPECT_NEAR(k.ymax - k.ymin, f.breite / 2, 1e-9);
    }
    // Checked again at the end, since SetUp() does not set this box for the tests that follow.
    element<QCheckBox>("CheckBox2")->setChecked(true);
}

TEST_F(Symbolkatalog, MetafileLandetInSeinerGroesseAmAblagepunkt)
{
    katalogzeigen();
    anklicken(moebel);
    // A metafile is placed unscaled: "Anpassen" does not apply to it.
    EXPECT_FALSE(element<QCheckBox>("CheckBox2")->isEnabled());
    element<QToolButton>("SpeedButton53")->click();
    const auto daten = ziehdaten(moebel);
    ASSERT_TRUE(ablegen(*daten, {150, 120}));
    // One entry only: unlike a symbol, the metafile comes without the two entries of a group.
    ASSERT_EQ(lebende(), 1);
    EXPECT_EQ(speicher.objekttyp[speicher.objektanzahl], 38);
    // Its top-left corner on the drop point, whatever the sheet's corner.
    const Kasten k = auswahlkasten();
    EXPECT_NEAR(k.xmin, 1300, 1e-6);
    EXPECT_NEAR(k.ymin, 2240, 1e-6);
    // The width of the whole frame, not the 80 of the rectangle drawn in it.
    EXPECT_NEAR(k.xmax - k.xmin, 100.0, 1e-6);
    EXPECT_NEAR(k.ymax - k.ymin, 50.0, 1e-6);
    element<QToolButton>("SpeedButton52")->click();
    anklicken(tisch);
    EXPECT_TRUE(element<QCheckBox>("CheckBox2")->isEnabled());
}

TEST_F(Symbolkatalog, BeschaedigteOderFremdeAblageAendertNichts)
{
    katalogzeigen();
    undoschrittanlegen();
    // One line of the drawing's own, which must be the only live entry after every drop below.
    Zeichnungsbau::linie({1000, 2000}, {1100, 2000});
    const QStringList vorher = [] {
        QStringList l;
        for (int32_t i = 1; i <= speicher.objektanzahl; ++i)
            l << QString::number(speicher.objekttyp[i]) + QLatin1Char(eintraglebt(i) ? '+' : '-');
        return l;
    }();
    // The listed file was damaged since it was listed.
    const auto daten = ziehdaten(tisch);
    // The drag data hold only the path, so the file is read at the drop and the damage done here
    // after the listing is met there.
    QFile(tisch).resize(200);
    Meldungsskript meldungen;
    // The canvas accepts the drop because the type of the data is its own; that the file proves
    // unreadable shows only in the message and in the unchanged drawing.
    EXPECT_TRUE(ablegen(*daten, {100, 100}));
    ASSERT_EQ(meldungen.texte().size(), 1);
    EXPECT_TRUE(meldungen.texte().front().contains(tisch));
    EXPECT_EQ(lebende(), 1);
    // A metafile without size is named and not placed.
    datei(QStringLiteral("Moebel.WMF"), QByteArray("kein Metafile"));
    EXPECT_TRUE(ablegen(*ziehdaten(moebel), {100, 100}));
    ASSERT_EQ(meldungen.texte().size(), 2);
    EXPECT_TRUE(meldungen.texte().back().contains(moebel));
    EXPECT_EQ(lebende(), 1);
    // Other data are not taken by the canvas.
    QMimeData text;
    text.setText(QStringLiteral("kein Symbol"));
    EXPECT_FALSE(ablegen(text, {100, 100}));
    EXPECT_EQ(lebende(), 1);
    EXPECT_EQ(speicher.datenfehlergemeldet, 0);
}

TEST_F(Symbolkatalog, LadenWaehltDenLeserNachDerEndung)
{
    QDir(katalog.path()).mkdir(QStringLiteral("DETAILS"));
    QDir(katalog.path()).mkdir(QStringLiteral("SYMBOLE"));
    // Only the heading line of the older format, with nothing after it.
    const QString alt = datei(QStringLiteral("DETAILS/alt.sym"), QByteArray("DESIGN SYMBOL\r\n"));
    const QString neu = katalog.filePath(QStringLiteral("SYMBOLE/tisch.zes"));
    // The copy ends in a small ".zes" while the catalogue's files have ".ZES": the case of the
    // extension must not matter.
    ASSERT_TRUE(QFile::copy(tisch, neu));
    global.cursorx = 200; // the last click, pixels
    global.cursory = 100;
    // Two answers for two requests, used in this order: the first "Laden1" receives the old file,
    // the second the new one.
    Dateiwahlskript wahl{{alt}, {neu}};
    Meldungsskript meldungen;
    ausloesen("Laden1");
    // The ".sym" in a folder named DETAILS goes to the older program's
    // symbol reader, which refuses the cut-off file.
    ASSERT_EQ(meldungen.texte().size(), 1);
    EXPECT_EQ(meldungen.texte().front(), QStringLiteral("Datei enthält keine gültige Zeichnung oder ist defekt!"));
    EXPECT_EQ(lebende(), 0);
    ausloesen("Laden1");
    // The count has not grown, so the second load ran without a message.
    EXPECT_EQ(meldungen.texte().size(), 1);
    EXPECT_EQ(lebende(), 7);
    // At the last click by its top-left corner.
    const Kasten k = auswahlkasten();
    // The expected corner is the click times the zoom, 200 * 2 = 400 and 100 * 2 = 200, without
    // the origin from SetUp().
    EXPECT_NEAR(k.xmin, 400, 1e-9);
    EXPECT_NEAR(k.ymin, 200, 1e-9);
    ASSERT_EQ(wahl.anfragen().size(), 2u);
    EXPECT_EQ(wahl.anfragen()[0].titel, QStringLiteral("Symbol laden"));
    EXPECT_EQ(wahl.anfragen()[0].ordner, pfadeinstellungen.symbolkatalogpfad);
}

TEST_F(Symbolkatalog, LadenLiestSymboleDesAelterenProgramms)
{
    QDir(katalog.path()).mkdir(QStringLiteral("DETAILS"));
    // "DESIGN SYMBOL", one font, eight numbers, the scale, one line record.
    QByteArray d = "DESIGN SYMBOL\r\n1\r\nSTANDARD.FNT\r\n";
    // Nine lines of text: eight zeros, then the scale of 100.
    for (int k = 0; k < 9; ++k)
        d += k == 8 ? "100\r\n" : "0\r\n";
    // The record is binary and contains zero bytes. Without the explicit count of 13 the text
    // would end at the first of them.
    d += QByteArray("\x4c\x00\x00\x00\x00\x00\x00\x10\x27\x00\x00\x00\x00", 13);
    const QString alt = datei(QStringLiteral("DETAILS/baum.sym"), d);
    Dateiwahlskript wahl{{alt}};
    Meldungsskript meldungen;
    ausloesen("Laden1");
    EXPECT_TRUE(meldungen.texte().isEmpty());
    EXPECT_EQ(lebende(), 1);
}

TEST_F(Symbolkatalog, SpeichernSchreibtNurSymboldateienUndSagtWennNicht)
{
    // The panel has to be open, as the saved symbol is expected to appear in its list without a
    // reload by the test.
    katalogzeigen();
    undoschrittanlegen();
    const int32_t a = Zeichnungsbau::linie({1000, 2000}, {1100, 2000});
    const int32_t b = Zeichnungsbau::linie({1100, 2000}, {1100, 2050});
    QDir(katalog.path()).mkdir(QStringLiteral("ZES-Ordner"));
    // A name without an extension gets ".zes"; one with another extension is refused. The third
    // case has "ZES" in the folder's name only, which must not pass for the extension.
    const struct
    {
        const char *antwort;
        const char *datei; // what is written, or nothing
    } faelle[] = {
        {"Neu", "Neu.zes"},
        {"Anders.sym", nullptr},
        {"ZES-Ordner/neu.txt", nullptr},
    };
    for (const auto &f : faelle) {
        SCOPED_TRACE(f.antwort);
        // Selected anew for each case, because a successful save clears the selection.
        waehlen({a, b});
        Dateiwahlskript wahl{{katalog.filePath(QString::fromLatin1(f.antwort))}};
        Meldungsskript meldungen;
        ausloesen("Definieren1");
        ASSERT_EQ(wahl.anfragen().size(), 1u);
        EXPECT_EQ(wahl.anfragen()[0].titel, QStringLiteral("Symbol speichern"));
        if (f.datei) {
            const QString pfad = katalog.filePath(QString::fromLatin1(f.datei));
            EXPECT_TRUE(meldungen.texte().isEmpty());
            // Read back with the preview reader, which proves that the file is a symbol with a
            // preview and not merely present.
            EXPECT_EQ(symbolvorschaudateilesen(pfad).art, Symbolvorschauart::vorschau);
            // The shown catalogue lists the new symbol.
            EXPECT_TRUE(eintraege().contains(QString::fromLatin1(f.datei)));
            EXPECT_EQ(speicher.auswahlvorhanden, 0);
        } else {
            ASSERT_EQ(meldungen.texte().size(), 1);
            EXPECT_TRUE(meldungen.texte().front().contains(katalog.filePath(QString::fromLatin1(f.antwort))));
            EXPECT_TRUE(meldungen.texte().front().contains(QStringLiteral("nicht geschrieben")));
            EXPECT_FALSE(QFile::exists(katalog.filePath(QString::fromLatin1(f.antwort))));
        }
    }
}

TEST_F(Symbolkatalog, DrehenUndSpiegelnWirkenAufDasGeradePlatzierteInEinemSchritt)
{
    katalogzeigen();
    ASSERT_TRUE(ablegen(*ziehdaten(tisch), {150, 120}));
    // The box after the drop, 1290 to 1310 across and 2235 to 2245 down. Everything below is
    // compared with it.
    const Kasten vorher = auswahlkasten();
    const double cx = (vorher.xmin + vorher.xmax) / 2, cy = (vorher.ymin + vorher.ymax) / 2;
    const int8_t schritt = speicher.undoschritt;
    // A quarter turn about the centre: the sides of 20 and 10 change places and the middle stays.
    element<QToolButton>("SpeedButton40")->click();
    Kasten k = auswahlkasten();
    EXPECT_NEAR(k.xmax - k.xmin, 10, 1e-9);
    EXPECT_NEAR(k.ymax - k.ymin, 20, 1e-9);
    EXPECT_NEAR((k.xmin + k.xmax) / 2, cx, 1e-9);
    EXPECT_NEAR((k.ymin + k.ymax) / 2, cy, 1e-9);
    EXPECT_EQ(speicher.undoschritt, schritt + 1);
    element<QToolButton>("SpeedButton41")->click();
    k = auswahlkasten();
    EXPECT_NEAR(k.xmax - k.xmin, 20, 1e-9);
    // Mirrored about the box's vertical centre line, the diagonal runs from
    // the top right corner.
    // The smaller x of the diagonal: the live line that is neither
    // horizontal nor vertical.
    const auto diagonalelinks = [] {
        // Only live entries of type 1 may be read as lines, so both checks come before the record
        // is read. The result of -1 at the end means that no slanted line was found.
        for (int32_t i = speicher.objektanzahl; i >= 1; --i)
            if (eintraglebt(i) && speicher.objekttyp[i] == 1) {
                const tliniendaten &l = *recordlesen<tliniendaten>(i);
                if (l.x1 != l.x2 && l.y1 != l.y2)
                    return std::min(l.x1, l.x2);
            }
        return -1.0;
    };
    // Back at 1290, so the second button turns the opposite way. A further quarter turn in the
    // same direction would have put the diagonal at 1305, although the box would look the same.
    EXPECT_NEAR(diagonalelinks(), vorher.xmin, 1e-9);
    element<QToolButton>("SpeedButton42")->click();
    // The diagonal ran from x 1290 to 1295. Mirrored it runs from 1310 to 1305, whose smaller
    // value is the right edge less 5.
    EXPECT_NEAR(diagonalelinks(), vorher.xmax - 5, 1e-9);
    EXPECT_EQ(global.funktion, 100);
    undoausfuehren();
    EXPECT_NEAR(diagonalelinks(), vorher.xmin, 1e-9);
}

TEST_F(Symbolkatalog, BibliothekenMerkenUndOeffnenIhrenOrdner)
{
    katalogzeigen();
    QTemporaryDir zweiter;
    // One symbol under a name the first folder lacks, so the entries tell which folder is shown.
    QFile::copy(tisch, zweiter.filePath(QStringLiteral("Stuhl.ZES")));
    // A right press stores the catalogue folder as library 2.
    auto *zwei = element<QToolButton>("SpeedButton34");
    QTest::mousePress(zwei, Qt::RightButton);
    QTest::mouseRelease(zwei, Qt::RightButton); // no button stays down for the tests after
    // SpeedButton34 belongs to index 2. A filled library shows its folder as the hint, an empty
    // one such as the third its description.
    EXPECT_EQ(pfadeinstellungen.bibliotheksordner[2], pfadeinstellungen.symbolkatalogpfad);
    EXPECT_EQ(zwei->toolTip(), pfadeinstellungen.symbolkatalogpfad);
    EXPECT_EQ(element<QToolButton>("SpeedButton35")->toolTip(), QStringLiteral("Dritte Symbolbibliothek"));
    // Another folder through "Symbolverzeichnis wählen".
    Standarddialogskript dialoge;
    dialoge.ordner({zweiter.path()});
    element<QToolButton>("SpeedButton32")->click();
    EXPECT_EQ(eintraege(), QStringList{"Stuhl.ZES"});
    ASSERT_EQ(dialoge.ordnerfragen().size(), 1u);
    EXPECT_EQ(dialoge.ordnerfragen()[0].titel, QStringLiteral("Verzeichnis für Symbolkatalog wählen"));
    // An empty library changes nothing and says how to fill it; library 2
    // opens its folder.
    element<QToolButton>("SpeedButton35")->click();
    EXPECT_EQ(eintraege(), QStringList{"Stuhl.ZES"});
    EXPECT_TRUE(fenster->statusanzeige->text().contains(QStringLiteral("Rechtsklick")));
    QTest::mouseClick(zwei, Qt::LeftButton);
    // The four entries of the first folder again: library 2 kept its folder although the catalogue
    // has moved to another since.
    EXPECT_EQ(eintraege().size(), 4);
    EXPECT_TRUE(zwei->isChecked());
}

TEST_F(Symbolkatalog, KnoepfeFolgenDerWahlLoeschenFragtUndInformationenZeigtDasSymbol)
{
    katalogzeigen();
    auto *informationen = element<QPushButton>("Button1");
    auto *loeschen = element<QToolButton>("SpeedButton60");
    // Timer3Timer() is what sets the two buttons according to the choice. Calling it directly
    // spares the test a wait; it is called again after the click for the same reason.
    Timer3Timer();
    EXPECT_FALSE(informationen->isEnabled());
    EXPECT_FALSE(loeschen->isEnabled());
    anklicken(tisch50);
    EXPECT_EQ(global.symbolinfodatei, tisch50);
    EXPECT_TRUE(fenster->statusanzeige->text().contains(tisch50));
    Timer3Timer();
    EXPECT_TRUE(informationen->isEnabled());
    EXPECT_TRUE(loeschen->isEnabled());

    Formskript formen;
    informationen->click();
    EXPECT_EQ(formen.formen(), QStringList{QStringLiteral("Symbolinfo")});

    // The answers are used in order: the first click on delete gets a no and must leave the file,
    // the second gets a yes.
    Meldungsskript meldungen{KnopfNein, KnopfJa};
    loeschen->click();
    EXPECT_TRUE(QFile::exists(tisch50));
    loeschen->click();
    ASSERT_EQ(meldungen.meldungen().size(), 2u);
    EXPECT_EQ(meldungen.texte().front(),
              QStringLiteral("Soll das gewählte Symbol wirklich aus dem Katalog gelöscht werden?"));
    EXPECT_FALSE(QFile::exists(tisch50));
    EXPECT_FALSE(eintraege().contains(QStringLiteral("Tisch50.ZES")));
}

TEST_F(Symbolkatalog, KatalogIstNachDemNeustartWiederDaWennErGezeigtWar)
{
    katalogzeigen();
    EXPECT_EQ(werkzeugeinstellungen.symbolkatalogzeigen, 1);
    // The value is written to the settings file directly, and formenzuruecksetzen() then stands
    // for the restart that reads it.
    eintragen(inipfadermitteln(), QStringLiteral("Symbolkatalog"), QStringLiteral("zeigen"), QStringLiteral("1"));
    {
        // Lives only for the reset, to take the messages that showing the catalogue can bring.
        Meldungsskript meldungen;
        formenzuruecksetzen();
    }
    EXPECT_FALSE(panel()->isHidden());
    EXPECT_TRUE(fenster->befehl(QStringLiteral("Symbolmanager1"))->isChecked());
    // The opposite value must leave the panel hidden, which shows that the file decides and not
    // the state before the reset.
    eintragen(inipfadermitteln(), QStringLiteral("Symbolkatalog"), QStringLiteral("zeigen"), QStringLiteral("0"));
    {
        Meldungsskript meldungen;
        formenzuruecksetzen();
    }
    EXPECT_TRUE(panel()->isHidden());
    EXPECT_FALSE(fenster->befehl(QStringLiteral("Symbolmanager1"))->isChecked());
}

TEST_F(Symbolkatalog, MauszeigerUeberDemPanelWirktWieUeberDerStatuszeile)
{
    katalogzeigen();
    const auto bewegen = [this] {
        // The event is built and sent by hand, so the result does not depend on where the real
        // mouse pointer is. Sending is immediate, and the checks can follow directly.
        QMouseEvent ereignis(QEvent::MouseMove, QPointF(3, 3), panel()->mapToGlobal(QPointF(3, 3)), Qt::NoButton,
                             Qt::NoButton, Qt::NoModifier);
        QApplication::sendEvent(panel(), &ereignis);
    };
    // Timer, flag and text are first put into the opposite state, so that each check below can
    // succeed only through the movement.
    fenster->Timer6->stop();
    shell.oberflaecheaktuell = 0;
    fenster->statusanzeige->setText(QStringLiteral("vorher"));
    bewegen();
    EXPECT_EQ(fenster->statusanzeige->text(), statuszeilenhinweis);
    EXPECT_TRUE(fenster->Timer6->isActive());
    EXPECT_EQ(shell.oberflaecheaktuell, 1);

    // A running gauge keeps its text there too.
    fenster->Fortschrittsanzeige->show();
    fenster->statusanzeige->setText(QStringLiteral("Lade Zeichnung"));
    bewegen();
    EXPECT_EQ(fenster->statusanzeige->text(), QStringLiteral("Lade Zeichnung"));
    // Hidden again, because a visible gauge would keep later hints from being shown.
    fenster->Fortschrittsanzeige->hide();
}

// A fresh installation opens the catalogue on the bathroom symbols the
// program ships.
class Symbolkatalogstart : public Gemeinsamesfenster
{
};

// Uses the fixture without a SetUp() of its own: no catalogue folder is set here, so the default
// one is shown.
TEST_F(Symbolkatalogstart, ZeigtDieMitgeliefertenSymbole)
{
    leerezeichnungzeigen();
    Meldungsskript meldungen;
    ausloesen("Symbolmanager1");
    const auto *liste = fenster->findChild<QWidget *>(QStringLiteral("Detailpanel"))
                            ->findChild<QListWidget *>(QStringLiteral("Symbollistbox"));
    QStringList namen;
    for (int i = 0; i < liste->count(); ++i)
        namen << QFileInfo(liste->item(i)->text()).fileName();
    // "Waschbecken" before "WC" shows the order without regard to case; by character codes the
    // capital C would come first.
    EXPECT_EQ(namen, (QStringList{"Badewanne.ZES", "Dusche.ZES", "Waschbecken.ZES", "WC.ZES"}));
    EXPECT_TRUE(meldungen.texte().isEmpty());
    // Toggles the panel back to hidden, so that it does not stay open after the test.
    ausloesen("Symbolmanager1");
}

} // namespace symbolkatalog_test
