// The fill controls of the area panel on the real main window: each fill mode
// with and without "Rand" gives its fill kind and side panel, and an area
// drawn afterwards carries the hatch with its rotation, the texture with
// factor and rotation, the transparency and the border; the hatch and texture
// lists and the hatch-name cleaning.
#include <QTemporaryDir>
#include <QImage>
#include <QFile>
#include <QDir>
#include <QCheckBox>
#include <QLabel>
#include <QComboBox>
#include <QListWidget>
#include <QSlider>
#include <QSpinBox>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QLineEdit>
#include <QMimeData>
#include <QPushButton>
#include <QTest>
#include <QToolButton>

#include "files/einstellungsdatei.h"
#include "files/pfadeinstellungen.h"
#include "gemeinsam/zeichnungsbau.h"
#include "files/zeichenhilfeneinstellungen.h"
#include "input/werkzeugoptionen.h"
#include "kernel/speicher/attributzugriff.h"
#include "kernel/speicher/global.h"
#include "kernel/speicher/musterlisten.h"
#include "kernel/speicher/objektspeicher.h"
#include "kernel/speicher/undo.h"
#include "platform/formlauf.h"
#include "platform/inidatei.h"
#include "platform/meldung.h"
#include "platform/ordner.h"
#include "platform/standarddialoge.h"
#include "platform/steuerelemente/fspinedit.h"
#include "shell/fenster/fenster.h"
#include "shell/ansicht/zeichenflaeche.h"
#include "shell/stile/flaechenfuellung.h"
#include "shell/ansicht/flaechenzustand.h"
#include "shell/stile/musterablage.h"
#include "shell/stile/schraffurdialog.h"
#include "shell/ansicht/zeichenflaechenablage.h"
#include "shell/fenster/shellzustand.h"
#include "shell/startumgebung.h"
#include "styles/schraffurmuster.h"
#include "shell/werkzeuge/flaecheneingabe.h"

namespace flaechenfuellung_test {

class Flaechenfuellung : public Gemeinsamesfenster
{
protected:
    QTemporaryDir muster;

    void SetUp() override
    {
        Gemeinsamesfenster::SetUp();
        ASSERT_TRUE(muster.isValid());
        flaeche = TFlaechenzustand{};
        schraffurmuster = TSchraffurmuster{};
        global.schraffurkennzahl = QStringLiteral("K1234567");
        // The folder names end in a separator.
        global.schraffurstandardpfad = muster.path() + QLatin1Char('/');
        fenster->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(fenster.get()));
        const QSize rand = fenster->size() - fenster->ansicht().Zeichenflaeche->size();
        fenster->resize(rand + QSize(800, 600));
        ohnezeichenhilfen();
        zeichenhilfeneinstellungen.fangaktiv = 0;
        shell.fensteraktiv = 1;
        global.aktiverplanteil = 1;
        global.aktivefolie = 1;
        global.zoomfaktor = 1.0;
        global.mausstopp = 0;
        global.linienstil = 1;
        global.gummibandx = global.gummibandy = -1.0;
        global.teilbild = 0;
        fenster->ansicht().Figurzeichnen();
    }
    void TearDown() override
    {
        fenster->ansicht().cursorclip(false);
        Gemeinsamesfenster::TearDown();
    }
    template <typename T = QWidget>
    T *element(const char *name)
    {
        auto *w = fenster->findChild<T *>(QString::fromLatin1(name));
        EXPECT_NE(w, nullptr) << name;
        return w;
    }
    bool sichtbar(const char *name) { return !element(name)->isHidden(); }
    // The user picks a fill mode and sets "Rand".
    void fuellen(int modus, bool rand)
    {
        auto *box = element<QCheckBox>("Randcheckbox");
        if (box->isChecked() != rand)
            box->click();
        auto *combo = element<QComboBox>("ComboBox1");
        combo->setCurrentIndex(modus);
        Q_EMIT combo->activated(modus);
    }
    // A rectangle drawn with two clicks; its entry.
    int32_t rechteck()
    {
        global.funktion = 16;
        global.ersterpunkt = 1;
        global.zweiterpunkt = global.dritterpunkt = global.vierterpunkt = 0;
        for (const QPoint p : {QPoint(100, 100), QPoint(200, 160)}) {
            flaecheneingabe().ZeichenflaecheMouseMove({{}, {}}, p.x(), p.y());
            flaecheneingabe().ZeichenflaecheMouseDown(Qt::LeftButton, {{}, Qt::LeftButton}, p.x(), p.y());
            flaecheneingabe().ZeichenflaecheMouseUp(Qt::LeftButton, {{}, {}}, p.x(), p.y());
        }
        return speicher.objektanzahl;
    }
    void schraffurdatei(const QString &name)
    {
        TMBSchraffur m = schraffurerzeugen();
        m.bezeichnung = name;
        m.muster[1].linien[1].aktiv = 1;
        ASSERT_TRUE(schraffurspeichern(m));
    }
    // The drag of list entry 'zeile' let go over the surface pixel: the
    // events the platform's drag sends there. Whether the surface took it.
    bool ablegen(QListWidget *liste, int zeile, QPoint punkt)
    {
        std::unique_ptr<QMimeData> daten(liste->model()->mimeData({liste->model()->index(zeile, 0)}));
        EXPECT_NE(daten, nullptr);
        if (!daten)
            return false;
        QDragEnterEvent hinein(punkt, Qt::CopyAction, daten.get(), Qt::LeftButton, {});
        QCoreApplication::sendEvent(fenster->ansicht().Zeichenflaeche, &hinein);
        if (!hinein.isAccepted())
            return false;
        QDropEvent los(QPointF(punkt), Qt::CopyAction, daten.get(), Qt::NoButton, {});
        QCoreApplication::sendEvent(fenster->ansicht().Zeichenflaeche, &los);
        return los.isAccepted();
    }
    // The drawing's origin at the surface's corner, the figures of a test
    // in view.
    static void ursprungnull()
    {
        speicher.ursprungx = speicher.ursprungy = 0;
    }
    // The surface pixel of a point in drawing units.
    static QPoint pixel(double x, double y)
    {
        return {int(Zeichnungsbau::pixelx(x)), int(Zeichnungsbau::pixely(y))};
    }
    // The live entries of the drawing order (an undo snapshot moves entries).
    static std::vector<int32_t> lebende()
    {
        std::vector<int32_t> e;
        for (int32_t i = 1; i <= speicher.objektanzahl; ++i)
            if (eintraglebt(i))
                e.push_back(i);
        return e;
    }
    static QString schraffur(int32_t i)
    {
        QString name;
        schraffurnamelesen(i, name);
        return name;
    }
    static bool nichtsgewaehlt()
    {
        for (int32_t i = 1; i <= speicher.objektanzahl; ++i)
            if (speicher.objektmarkiert[i] != 0)
                return false;
        return speicher.auswahlvorhanden == 0;
    }
};

// Every fill mode with and without "Rand": the fill kind of the table, the
// side panel of the mode, the transparency panel only for "transparent", the
// pen and style boxes only with a border; and a rectangle drawn then carries
// the border flag.
TEST_F(Flaechenfuellung, FuellmodusUndRandGebenDieFuellartDerTabelle)
{
    const struct
    {
        int modus;
        bool rand;
        uint8_t art;
    } faelle[] = {
        {0, false, 1}, {0, true, 4}, {1, false, 3}, {1, true, 2},
        {2, false, 5}, {2, true, 6}, {3, false, 1}, {3, true, 4},
    };
    global.flaechensichtbar = 1;
    for (const auto &fall : faelle) {
        SCOPED_TRACE(testing::Message() << fall.modus << " " << fall.rand);
        fuellen(fall.modus, fall.rand);
        EXPECT_EQ(global.fuellart, fall.art);
        EXPECT_EQ(fuellartberechnen(fall.modus, fall.rand), fall.art);
        EXPECT_EQ(werkzeugoptionen.fuellmodus, fall.modus);
        EXPECT_EQ(sichtbar("Schraffurpanel"), fall.modus == 1);
        EXPECT_EQ(sichtbar("Texturpanel"), fall.modus == 2);
        EXPECT_EQ(sichtbar("transparenzpanel"), fall.modus == 3);
        EXPECT_EQ(sichtbar("ComboBox3"), fall.rand);
        EXPECT_EQ(sichtbar("ComboBox20"), fall.rand);
        const int32_t p = rechteck();
        ASSERT_GT(p, 0);
        EXPECT_EQ(randlesen(p), fall.rand ? 1 : 0);
    }
    // The side panel narrows the canvas; back to plain fill it widens again.
    fuellen(1, false);
    const int schmal = fenster->ansicht().Zeichenflaeche->width();
    fuellen(0, false);
    EXPECT_GT(fenster->ansicht().Zeichenflaeche->width(), schmal);
    // A mode whose display is off switches it on.
    global.schraffurensichtbar = 0;
    fuellen(1, false);
    EXPECT_EQ(global.schraffurensichtbar, 1);
    global.flaechensichtbar = 0;
    fuellen(0, true);
    EXPECT_EQ(global.flaechensichtbar, 1);
}

// "mit Schraffur": the list shows the patterns of the standard folder; a
// click makes the entry the current pattern, and a rectangle drawn then gets
// its full name, the "Drehen:" angle and the border.
TEST_F(Flaechenfuellung, GewaehlteSchraffurUndDrehungGehenAnDieFlaeche)
{
    schraffurdatei(QStringLiteral("Beton"));
    schraffurdatei(QStringLiteral("Ziegelmauerwerk"));
    fuellen(1, true);
    auto *liste = element<QListWidget>("schraffurlistbox");
    ASSERT_EQ(liste->count(), 2);
    EXPECT_EQ(liste->item(0)->text(), QStringLiteral("Beton"));
    EXPECT_EQ(liste->item(1)->text(), QStringLiteral("Ziegelmauerwerk"));
    EXPECT_EQ(liste->visualItemRect(liste->item(0)).height(), 90);
    QTest::mouseClick(liste->viewport(), Qt::LeftButton, {}, liste->visualItemRect(liste->item(1)).center());
    ASSERT_TRUE(schraffurmuster.geteilteschraffur.has_value());
    EXPECT_EQ(schraffurmuster.geteilteschraffur->bezeichnung, QStringLiteral("Ziegelmauerwerk()K1234567"));
    EXPECT_EQ(schraffurmuster.geteilteschraffur->muster[1].linien[1].aktiv, 1);
    EXPECT_EQ(fenster->statusanzeige->text(), QStringLiteral("Ziegelmauerwerk"));
    // The list paints its entries with their previews without harm.
    EXPECT_FALSE(liste->grab().isNull());

    element<QSpinBox>("SpinEdit4")->setValue(30);
    const int32_t p = rechteck();
    ASSERT_GT(p, 0);
    QString name;
    schraffurnamelesen(p, name);
    EXPECT_EQ(name, QStringLiteral("Ziegelmauerwerk()K1234567"));
    float winkel = 0;
    schraffurwinkellesen(p, winkel);
    EXPECT_EQ(winkel, 30.0f);
    EXPECT_EQ(randlesen(p), 1);
    EXPECT_EQ(transparenzlesen(p), 0);

    // Coming back to the hatch mode selects the current pattern again.
    fuellen(0, false);
    fuellen(1, false);
    EXPECT_EQ(liste->currentRow(), 1);
}

// "mit Textur": the list holds the folder's usable pictures; factor and
// rotation (in quarter turns) go with the chosen texture to the new area.
TEST_F(Flaechenfuellung, TexturMitFaktorUndDrehungGehtAnDieFlaeche)
{
    QTemporaryDir texturen;
    ASSERT_TRUE(texturen.isValid());
    const auto bild = [&](const char *datei, int w, int h, const char *format) {
        QImage b(w, h, QImage::Format_RGB32);
        b.fill(Qt::red);
        ASSERT_TRUE(b.save(texturen.filePath(QString::fromLatin1(datei)), format));
    };
    bild("a.bmp", 64, 64, "BMP");
    bild("b.png", 2000, 10, "PNG");
    bild("c.jpeg", 64, 64, "JPG");
    bild("d.png", 4, 4, "PNG");
    pfadeinstellungen.texturpfad = texturen.path();
    fuellen(2, false);
    auto *liste = element<QListWidget>("texturListBox");
    ASSERT_EQ(liste->count(), 1);
    EXPECT_EQ(musterlisten.texturbibliothek, QStringList{texturen.filePath(QStringLiteral("a.bmp"))});
    EXPECT_EQ(werkzeugoptionen.texturwahl, 0);
    EXPECT_FALSE(liste->grab().isNull());

    element<QSpinBox>("SpinEdit2")->setValue(50);
    auto *drehung = element<TFSpinEdit>("FSpinEdit18");
    const struct
    {
        const char *text;
        int16_t grad;
    } drehungen[] = {{"100", 90}, {"-200", -180}, {"270", 270}, {"abc", 270}};
    for (const auto &d : drehungen) {
        drehung->setText(QString::fromLatin1(d.text));
        EXPECT_EQ(werkzeugoptionen.texturdrehung, d.grad) << d.text;
    }
    drehung->setText(QStringLiteral("100"));
    const int32_t p = rechteck();
    ASSERT_GT(p, 0);
    uint16_t nummer = 0;
    int16_t grad = 0;
    uint8_t faktor = 0;
    texturwertelesen(p, nummer, grad, faktor);
    EXPECT_EQ(nummer, 1);
    EXPECT_EQ(grad, 90);
    EXPECT_EQ(faktor, 50);
    EXPECT_EQ(randlesen(p), 0);

    // Another fill mode gives the area no texture.
    fuellen(0, false);
    texturwertelesen(rechteck(), nummer, grad, faktor);
    EXPECT_EQ(nummer, 0);
}

// "transparent" with the track bar, and "In Vorder- oder Hintergrund legen":
// the new area is transparent by the bar and goes behind all others.
TEST_F(Flaechenfuellung, TransparenzUndHintergrundGehenAnDieFlaeche)
{
    fuellen(3, false);
    auto *regler = element<QSlider>("TrackBar1");
    EXPECT_EQ(regler->value(), 10);
    EXPECT_EQ(regler->toolTip(), QStringLiteral("Transparenz 50%"));
    regler->setValue(4);
    EXPECT_EQ(regler->toolTip(), QStringLiteral("Transparenz 20%"));
    const int32_t erste = rechteck();
    ASSERT_EQ(erste, 1);
    EXPECT_EQ(transparenzlesen(erste), 205); // 256 - 4 x 12.75

    fuellen(0, false);
    element<QToolButton>("SpeedButton62")->click();
    EXPECT_EQ(werkzeugoptionen.flaechenhinten, 1);
    ASSERT_EQ(rechteck(), 2);
    EXPECT_EQ(transparenzlesen(1), 0);   // the new, plain area first
    EXPECT_EQ(transparenzlesen(2), 205); // the transparent one after it
}

// The freehand area takes the transparency of the fill mode like the other
// area tools; a hatch without border (fill kind 3) is no transparency.
TEST_F(Flaechenfuellung, FreihandflaecheNimmtDieTransparenzDesFuellmodus)
{
    const auto freihand = [&] {
        global.funktion = 41;
        global.ersterpunkt = 1;
        const Flaecheneingabe::Mauszustand links{{}, Qt::LeftButton};
        flaecheneingabe().ZeichenflaecheMouseDown(Qt::LeftButton, links, 100, 100);
        flaecheneingabe().ZeichenflaecheMouseMove(links, 200, 100);
        flaecheneingabe().ZeichenflaecheMouseMove(links, 200, 200);
        flaecheneingabe().ZeichenflaecheMouseUp(Qt::LeftButton, {{}, {}}, 150, 250);
        return speicher.objektanzahl;
    };
    fuellen(1, false);
    EXPECT_EQ(transparenzlesen(freihand()), 0);
    fuellen(3, false);
    element<QSlider>("TrackBar1")->setValue(2);
    EXPECT_EQ(transparenzlesen(freihand()), 230);
}

// The hatch list names and captions.
TEST_F(Flaechenfuellung, SchraffurlistennamenUndKurzeBeschriftung)
{
    for (const char *datei : {"Beton.ZSC", "Kies()K1234567.ZSC", "Kies()ANDERE12.ZSC", "notiz.txt", "alt.zsc"}) {
        QFile f(muster.filePath(QString::fromLatin1(datei)));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write("0\r\n");
    }
    // The extension counts in any case.
    EXPECT_EQ(schraffurlistennamen(),
              (QStringList{QStringLiteral("alt"), QStringLiteral("Beton"), QStringLiteral("Kies")}));
    global.schraffurstandardpfad.clear();
    EXPECT_TRUE(schraffurlistennamen().isEmpty());

    const std::pair<const char *, const char *> kurz[] = {
        {"Beton", "Beton"}, {"Ziegelmauerwe", "Ziegelmauerwe"}, {"Ziegelmauerwerk", "Ziegel..rwerk"}, {"", ""}};
    for (const auto &[name, text] : kurz)
        EXPECT_EQ(listeneintragkurz(QString::fromUtf8(name)), QString::fromUtf8(text)) << name;
}

// The library tidying at start-up: cleaned file names in both folders (the
// extension in any case), this installation's code for files without one;
// no file is deleted: a rename onto an existing file and a file too small
// for a pattern are left alone and told. The older table is converted only
// when the user agrees, and put aside only when every pattern was written.
TEST_F(Flaechenfuellung, SchraffurbibliothekWirdAufgeraeumt)
{
    QTemporaryDir zeichnung, programm;
    ASSERT_TRUE(zeichnung.isValid() && programm.isValid());
    global.schraffurzeichnungspfad = zeichnung.path() + QLatin1Char('/');
    global.programmpfad = programm.path();
    const auto datei = [](const QString &pfad, const QByteArray &inhalt) {
        QFile f(pfad);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(inhalt);
    };
    const auto inhalt = [](const QString &pfad) {
        QFile f(pfad);
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    };
    const QByteArray voll(40, '0');
    datei(muster.filePath(QStringLiteral("Beton.ZSC")), voll);
    datei(muster.filePath(QStringLiteral("Kies()ANDERE12.ZSC")), voll);
    datei(muster.filePath(QStringLiteral("a.b.ZSC")), voll);
    datei(muster.filePath(QStringLiteral("klein()K1234567.ZSC")), "0\r\n");
    datei(muster.filePath(QStringLiteral("leicht.zsc")), voll);
    // A rename target that exists already: both files stay as they are.
    datei(muster.filePath(QStringLiteral("Sand.ZSC")), QByteArray(40, '1'));
    datei(muster.filePath(QStringLiteral("Sand()K1234567.ZSC")), QByteArray(40, '2'));
    datei(zeichnung.filePath(QStringLiteral("x.y()ANDERE12.ZSC")), voll);

    // Without the older table nothing is asked; what was left alone is told,
    // and the default pattern (the first), which holds no pattern, is named.
    {
        Meldungsskript skript;
        schraffuren_init();
        ASSERT_EQ(skript.meldungen().size(), 2u);
        const QString text = skript.meldungen()[0].text;
        EXPECT_TRUE(text.contains(QStringLiteral("Sand.ZSC -> Sand()K1234567.ZSC"))) << text.toStdString();
        EXPECT_TRUE(text.contains(QStringLiteral("klein()K1234567.ZSC"))) << text.toStdString();
        EXPECT_EQ(skript.meldungen()[1].text,
                  QStringLiteral("Die Schraffurdatei \"a_b()K1234567.ZSC\" ist beschädigt und kann nicht gelesen werden."));
    }
    QStringList standard = QDir(muster.path()).entryList(QDir::Files, QDir::Name);
    EXPECT_EQ(standard, (QStringList{QStringLiteral("Beton()K1234567.ZSC"), QStringLiteral("Kies()ANDERE12.ZSC"),
                                     QStringLiteral("Sand()K1234567.ZSC"), QStringLiteral("Sand.ZSC"),
                                     QStringLiteral("a_b()K1234567.ZSC"), QStringLiteral("klein()K1234567.ZSC"),
                                     QStringLiteral("leicht()K1234567.ZSC")}));
    EXPECT_EQ(inhalt(muster.filePath(QStringLiteral("Sand.ZSC"))), QByteArray(40, '1'));
    EXPECT_EQ(inhalt(muster.filePath(QStringLiteral("Sand()K1234567.ZSC"))), QByteArray(40, '2'));
    EXPECT_EQ(QDir(zeichnung.path()).entryList(QDir::Files), QStringList{QStringLiteral("x_y()ANDERE12.ZSC")});
    auto *liste = element<QListWidget>("schraffurlistbox");
    EXPECT_EQ(liste->count(), 6);

    // The older table: "Nein" leaves it, "Ja" converts its patterns and keeps it as schraffur.old.
    eintragen(programm.filePath(QStringLiteral("schraffur.ini")), QStringLiteral("Schraffur-Namen"),
              QStringLiteral("Alt"), QStringLiteral("1"));
    {
        Meldungsskript skript{KnopfNein, KnopfOk};
        schraffuren_init();
        ASSERT_GE(skript.meldungen().size(), 1u);
        EXPECT_EQ(skript.meldungen()[0].text, QStringLiteral("Soll die vorhanden Schraffur.ini konvertiert werden?"));
    }
    EXPECT_TRUE(QFile::exists(programm.filePath(QStringLiteral("schraffur.ini"))));
    EXPECT_FALSE(QFile::exists(muster.filePath(QStringLiteral("Alt()K1234567.ZSC"))));

    // A pattern that cannot be written keeps the table where it is.
    const QString standardpfad = global.schraffurstandardpfad;
    global.schraffurstandardpfad = programm.filePath(QStringLiteral("schraffur.ini")) + QLatin1Char('/');
    {
        Meldungsskript skript{KnopfJa, KnopfOk, KnopfOk};
        schraffuren_init();
        ASSERT_GE(skript.meldungen().size(), 2u);
        EXPECT_TRUE(skript.meldungen()[1].text.contains(QStringLiteral("konnten nicht übernommen werden")));
        EXPECT_TRUE(skript.meldungen()[1].text.contains(QStringLiteral("Alt")));
    }
    EXPECT_TRUE(QFile::exists(programm.filePath(QStringLiteral("schraffur.ini"))));
    EXPECT_FALSE(QFile::exists(programm.filePath(QStringLiteral("schraffur.old"))));

    global.schraffurstandardpfad = standardpfad;
    {
        Meldungsskript skript{KnopfJa, KnopfOk};
        schraffuren_init();
    }
    EXPECT_FALSE(QFile::exists(programm.filePath(QStringLiteral("schraffur.ini"))));
    EXPECT_TRUE(QFile::exists(programm.filePath(QStringLiteral("schraffur.old"))));
    EXPECT_TRUE(QFile::exists(muster.filePath(QStringLiteral("Alt()K1234567.ZSC"))));
    EXPECT_EQ(liste->count(), 7);
}

// A hatch dragged from its list onto a figure: the figure alone takes it in
// one undo step, filled with its own line style, also when it was selected
// before (the pick toggles: it would have left the selection and its undo
// copy); a drop beside the figures or onto a line changes nothing.
TEST_F(Flaechenfuellung, SchraffurAusDerListeAufEineFigurZiehen)
{
    schraffurdatei(QStringLiteral("Beton"));
    fuellen(1, false);
    auto *liste = element<QListWidget>("schraffurlistbox");
    ASSERT_EQ(liste->count(), 1);
    ursprungnull();
    undoschrittanlegen();
    global.linienstil = -1;
    Zeichnungsbau::polygon({{100, 100}, {200, 100}, {150, 180}, {100, 100}}); // filled
    global.linienstil = 3;
    Zeichnungsbau::polygon({{300, 100}, {400, 100}, {400, 200}, {300, 100}}); // a dashed outline
    global.linienstil = 1;
    Zeichnungsbau::linie({100, 300}, {200, 300});
    fenster->ansicht().Figurzeichnen();
    waehlen({1, 3});

    const int8_t schritt = speicher.undoschritt;
    ASSERT_TRUE(ablegen(liste, 0, pixel(150, 130)));
    std::vector<int32_t> e = lebende();
    ASSERT_EQ(e.size(), 3u);
    EXPECT_EQ(schraffur(e[0]), QStringLiteral("Beton()K1234567"));
    EXPECT_EQ(linienstillesen(e[0]), -1);
    EXPECT_EQ(schraffur(e[1]), QString());
    EXPECT_EQ(speicher.undoschritt, schritt + 1);
    EXPECT_TRUE(nichtsgewaehlt());
    EXPECT_EQ(global.ablagezielsuche, 0);
    undoausfuehren();
    e = lebende();
    EXPECT_EQ(schraffur(e[0]), QString());

    // An outline takes it on its edge and becomes filled with its own style.
    ASSERT_TRUE(ablegen(liste, 0, pixel(350, 100)));
    e = lebende();
    EXPECT_EQ(schraffur(e[1]), QStringLiteral("Beton()K1234567"));
    EXPECT_EQ(linienstillesen(e[1]), -3);

    // Beside every figure and onto the line: no change, no undo step.
    const int8_t danach = speicher.undoschritt;
    for (const QPoint p : {pixel(600, 500), pixel(150, 300)}) {
        SCOPED_TRACE(testing::Message() << p.x() << "," << p.y());
        ASSERT_TRUE(ablegen(liste, 0, p));
        EXPECT_EQ(speicher.undoschritt, danach);
        EXPECT_TRUE(nichtsgewaehlt());
    }
    e = lebende();
    EXPECT_EQ(schraffur(e[0]), QString());
    EXPECT_EQ(linienstillesen(e[2]), 1);

    // The drag carries the entry under the list's own type, which nothing
    // else on the surface takes for a file.
    std::unique_ptr<QMimeData> daten(liste->model()->mimeData({liste->model()->index(0, 0)}));
    ASSERT_NE(daten, nullptr);
    EXPECT_EQ(daten->data(QString::fromLatin1(schraffurziehtyp)), QByteArray("Beton"));
    EXPECT_FALSE(daten->hasText());
    QMimeData fremd;
    fremd.setData(QStringLiteral("application/x-unbekannt"), "Beton");
    EXPECT_FALSE(ablageannehmbar(fremd));
}

// A texture dragged from its list onto a polygon: the drawing takes the
// picture (as an opaque bitmap), the polygon the texture with the panel's
// factor and rotation, in one undo step.
TEST_F(Flaechenfuellung, TexturAusDerListeAufEinPolygonZiehen)
{
    QTemporaryDir texturen;
    ASSERT_TRUE(texturen.isValid());
    for (const char *name : {"a.png", "b.png"}) {
        QImage b(32, 16, QImage::Format_ARGB32);
        b.fill(QColor(0, 0, 255, 0)); // transparent
        b.setPixelColor(0, 0, Qt::red);
        ASSERT_TRUE(b.save(texturen.filePath(QString::fromLatin1(name))));
    }
    pfadeinstellungen.texturpfad = texturen.path();
    fuellen(2, false);
    auto *liste = element<QListWidget>("texturListBox");
    ASSERT_EQ(liste->count(), 2);
    element<QSpinBox>("SpinEdit2")->setValue(50);
    element<TFSpinEdit>("FSpinEdit18")->setText(QStringLiteral("90"));
    ursprungnull();
    undoschrittanlegen();
    global.linienstil = 1;
    Zeichnungsbau::polygon({{100, 100}, {200, 100}, {150, 180}, {100, 100}});
    fenster->ansicht().Figurzeichnen();

    const int8_t schritt = speicher.undoschritt;
    ASSERT_TRUE(ablegen(liste, 1, pixel(150, 100)));
    uint16_t nummer = 0;
    int16_t drehung = 0;
    uint8_t faktor = 0;
    const int32_t lebend = lebende().front();
    texturwertelesen(lebend, nummer, drehung, faktor);
    EXPECT_EQ(nummer, 1);
    EXPECT_EQ(drehung, 90);
    EXPECT_EQ(faktor, 50);
    EXPECT_EQ(linienstillesen(lebend), -1);
    EXPECT_EQ(global.bildtexturnamen, QStringList{QStringLiteral("b.png")});
    ASSERT_EQ(global.texturbilder.size(), 1);
    EXPECT_EQ(global.texturbilder[0].format(), QImage::Format_RGB32);
    EXPECT_EQ(global.texturbilder[0].pixelColor(5, 5), QColor(Qt::white));
    EXPECT_EQ(global.texturbilder[0].pixelColor(0, 0), QColor(Qt::red));
    EXPECT_EQ(werkzeugoptionen.texturwahl, 1);
    EXPECT_EQ(speicher.undoschritt, schritt + 1);
    EXPECT_TRUE(nichtsgewaehlt());
    undoausfuehren();
    texturwertelesen(lebende().front(), nummer, drehung, faktor);
    EXPECT_EQ(nummer, 0);
    EXPECT_EQ(linienstillesen(lebende().front()), 1);
}

// The whole road of a new hatch: made in the editor, chosen in the hatch
// panel, an area drawn with it, and dropped onto another figure.
TEST_F(Flaechenfuellung, NeueSchraffurAusDemEditorFuelltEineFlaeche)
{
    schraffurdatei(QStringLiteral("Beton"));
    schraffurlistefuellen(*schraffurdialog());
    ursprungnull();
    Formskript skript({[](QDialog &form) {
                           auto &d = dynamic_cast<Tschraffur_dlg &>(form);
                           form.setResult(QDialog::Rejected);
                           form.show();
                           d.speichern_button->click();
                           // Family 1: line 1 at 2 mm under 45 degrees.
                           d.richtung_combo->setEditText(QStringLiteral("45"));
                           d.Linie[1]->setChecked(true);
                           d.abstand[1]->setText(QStringLiteral("2"));
                           d.ok_button->click();
                           form.hide();
                           return form.result();
                       },
                       [](QDialog &form) {
                           auto &d = dynamic_cast<Tschraffur_name &>(form);
                           form.setResult(QDialog::Rejected);
                           form.show();
                           d.schraffurname_neu->setText(QStringLiteral("Kies"));
                           d.Button1->click();
                           form.hide();
                           return form.result();
                       }});
    ausloesen("Schraffur1");
    ASSERT_EQ(skript.formen(), (QStringList{QStringLiteral("schraffur_dlg"), QStringLiteral("schraffur_name")}));

    fuellen(1, false);
    auto *liste = element<QListWidget>("schraffurlistbox");
    ASSERT_EQ(liste->count(), 2);
    ASSERT_EQ(liste->item(1)->text(), QStringLiteral("Kies"));
    QTest::mouseClick(liste->viewport(), Qt::LeftButton, {}, liste->visualItemRect(liste->item(1)).center());
    const int32_t flaeche = rechteck();
    ASSERT_GT(flaeche, 0);
    EXPECT_EQ(schraffur(flaeche), QStringLiteral("Kies()K1234567"));
    TMBSchraffur kies;
    ASSERT_TRUE(schraffurladen(kies, schraffur(flaeche)));
    EXPECT_EQ(kies.muster[1].richtung, 45);
    EXPECT_EQ(kies.muster[1].linien[1].aktiv, 1);
    EXPECT_EQ(kies.muster[1].linien[1].abstand, 2.0);

    // Redrawn, the area shows the pattern's lines: pixels of colour inside it.
    fenster->ansicht().Figurzeichnen();
    const QImage bild = fenster->ansicht().Zeichenflaeche->bildschirmbild.copy(110, 110, 80, 40);
    int farbig = 0;
    for (int y = 0; y < bild.height(); ++y)
        for (int x = 0; x < bild.width(); ++x)
            farbig += (bild.pixel(x, y) & 0xFFFFFFu) != 0xFFFFFFu;
    EXPECT_GT(farbig, 200);
    EXPECT_LT(farbig, bild.width() * bild.height() / 2); // lines, not a plain fill

    // Dropped onto a filled circle, the pattern goes there too.
    global.linienstil = -1;
    undoschrittanlegen();
    Zeichnungsbau::kreis({400, 300}, 40);
    fenster->ansicht().Figurzeichnen();
    ASSERT_TRUE(ablegen(liste, 1, pixel(400, 300)));
    EXPECT_EQ(schraffur(lebende().back()), QStringLiteral("Kies()K1234567"));
}

// The texture panel's folder button and its five libraries: the folder
// chosen is listed, a right click makes it a library's folder (and its
// hint), a click on that library brings it back with the button down and
// the others up, and a library without a folder changes nothing.
TEST_F(Flaechenfuellung, TexturordnerUndBibliothekenImPanel)
{
    QTemporaryDir erste, zweite;
    ASSERT_TRUE(erste.isValid() && zweite.isValid());
    const auto bild = [](const QTemporaryDir &ordner, const char *name) {
        QImage b(16, 16, QImage::Format_RGB32);
        b.fill(Qt::green);
        ASSERT_TRUE(b.save(ordner.filePath(QString::fromLatin1(name))));
    };
    bild(erste, "a.png");
    bild(zweite, "b.png");
    bild(zweite, "c.png");
    pfadeinstellungen.texturpfad = erste.path();
    fuellen(2, false);
    auto *liste = element<QListWidget>("texturListBox");
    ASSERT_EQ(liste->count(), 1);

    auto *ordner = element<QToolButton>("SpeedButton4");
    EXPECT_EQ(ordner->toolTip(), QStringLiteral("Pfad für Texturen auswählen"));
    {
        Standarddialogskript dialoge;
        dialoge.ordner({zweite.path()});
        ordner->click();
        ASSERT_EQ(dialoge.ordnerfragen().size(), 1u);
        EXPECT_EQ(dialoge.ordnerfragen()[0].titel, QStringLiteral("Verzeichnis für Texturkatalog wählen"));
        EXPECT_EQ(dialoge.ordnerfragen()[0].start, erste.path());
        // Cancelled: nothing changes.
        ordner->click();
    }
    EXPECT_EQ(pfadeinstellungen.texturpfad, zweite.path());
    EXPECT_EQ(liste->count(), 2);

    const char *namen[] = {"SpeedButton36", "SpeedButton37", "SpeedButton38", "SpeedButton67", "SpeedButton68"};
    const char *hinweise[] = {"Erste Texturbibliothek", "Zweite Texturbibliothek", "Dritte Texturbibliothek",
                              "Vierte Texturbibliothek", "Fünfte Texturbibliothek"};
    for (int k = 0; k < 5; ++k)
        EXPECT_EQ(element<QToolButton>(namen[k])->toolTip(), QString::fromUtf8(hinweise[k])) << namen[k];
    auto *vierte = element<QToolButton>("SpeedButton67");
    QTest::mousePress(vierte, Qt::RightButton);
    QTest::mouseRelease(vierte, Qt::RightButton);
    EXPECT_EQ(pfadeinstellungen.texturordner[4], zweite.path());
    EXPECT_EQ(vierte->toolTip(), zweite.path());
    pfadeinstellungen.texturordner[1] = erste.path();

    element<QToolButton>("SpeedButton36")->click();
    EXPECT_EQ(pfadeinstellungen.texturpfad, erste.path());
    EXPECT_EQ(liste->count(), 1);
    vierte->click();
    EXPECT_EQ(pfadeinstellungen.texturpfad, zweite.path());
    EXPECT_EQ(liste->count(), 2);
    EXPECT_TRUE(vierte->isChecked());
    EXPECT_FALSE(element<QToolButton>("SpeedButton36")->isChecked());
    // A library without a folder: nothing changes, the chosen one stays down.
    element<QToolButton>("SpeedButton68")->click();
    EXPECT_EQ(pfadeinstellungen.texturpfad, zweite.path());
    EXPECT_FALSE(element<QToolButton>("SpeedButton68")->isChecked());
    EXPECT_TRUE(vierte->isChecked());
}

// Damaged pictures in the texture folder are named and left out; the
// others stay usable. A folder that has gone empties the list.
TEST_F(Flaechenfuellung, BeschaedigteTexturenWerdenGenannt)
{
    auto texturen = std::make_unique<QTemporaryDir>();
    ASSERT_TRUE(texturen->isValid());
    QImage b(16, 16, QImage::Format_RGB32);
    b.fill(Qt::green);
    ASSERT_TRUE(b.save(texturen->filePath(QStringLiteral("gut.png"))));
    for (const char *name : {"kaputt.png", "leer.jpg"}) {
        QFile f(texturen->filePath(QString::fromLatin1(name)));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(name[0] == 'k' ? QByteArray("\x89PNG\r\n\x1a\nxxxx", 12) : QByteArray());
    }
    pfadeinstellungen.texturpfad = texturen->path();
    Meldungsskript meldungen;
    fuellen(2, false);
    ASSERT_EQ(meldungen.meldungen().size(), 1u);
    const QString text = meldungen.meldungen()[0].text;
    EXPECT_TRUE(text.contains(QStringLiteral("kaputt.png"))) << text.toStdString();
    EXPECT_TRUE(text.contains(QStringLiteral("leer.jpg"))) << text.toStdString();
    auto *liste = element<QListWidget>("texturListBox");
    ASSERT_EQ(liste->count(), 1);
    EXPECT_EQ(musterlisten.texturbibliothek, QStringList{texturen->filePath(QStringLiteral("gut.png"))});
    EXPECT_EQ(werkzeugoptionen.texturwahl, 0);

    texturen.reset();
    liste->viewport()->repaint();
    QCoreApplication::processEvents();
    EXPECT_EQ(liste->count(), 0);
    EXPECT_TRUE(musterlisten.texturbibliothek.isEmpty());
}

// A damaged pattern file: the panel's click and the editor name it, the
// current pattern stays, and nothing is written over the file.
TEST_F(Flaechenfuellung, BeschaedigteSchraffurWirdGenanntUndNichtUeberschrieben)
{
    schraffurdatei(QStringLiteral("Beton"));
    const QString kaputt = muster.filePath(QStringLiteral("Kaputt()K1234567.ZSC"));
    {
        QFile f(kaputt);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write("0\r\n0;45;90;135;30;60;\r\n1;0;0;0;0;\r\nkeine Zahl;5;5;5;5;\r\n");
    }
    const QByteArray vorher = [&] {
        QFile f(kaputt);
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    }();
    schraffurlistefuellen(*schraffurdialog());
    fuellen(1, false);
    auto *liste = element<QListWidget>("schraffurlistbox");
    ASSERT_EQ(liste->count(), 2);
    QTest::mouseClick(liste->viewport(), Qt::LeftButton, {}, liste->visualItemRect(liste->item(0)).center());
    ASSERT_EQ(schraffurmuster.geteilteschraffur->bezeichnung, QStringLiteral("Beton()K1234567"));
    const QString meldung = QStringLiteral("Die Schraffurdatei \"Kaputt()K1234567.ZSC\" ist beschädigt und kann "
                                           "nicht gelesen werden.");
    {
        Meldungsskript meldungen;
        QTest::mouseClick(liste->viewport(), Qt::LeftButton, {}, liste->visualItemRect(liste->item(1)).center());
        EXPECT_EQ(meldungen.texte(), QStringList{meldung});
    }
    EXPECT_EQ(schraffurmuster.geteilteschraffur->bezeichnung, QStringLiteral("Beton()K1234567"));
    EXPECT_EQ(liste->currentRow(), 0);
    EXPECT_EQ(IniDatei(inipfadermitteln()).ganzzahllesen(QStringLiteral("Schraffuren"), QStringLiteral("Standard"), -1),
              0);
    // The list paints the damaged entry without its pattern and without harm.
    EXPECT_FALSE(liste->grab().isNull());

    // The editor: choosing it names it and goes back to Beton; OK writes Beton only.
    Meldungsskript meldungen;
    Formskript skript({[](QDialog &form) {
        auto &d = dynamic_cast<Tschraffur_dlg &>(form);
        form.setResult(QDialog::Rejected);
        form.show();
        d.bezeichnung_combo->setCurrentIndex(d.bezeichnung_combo->findText(QStringLiteral("Kaputt")));
        d.bezeichnung_comboClick();
        EXPECT_EQ(d.bezeichnung_combo->currentText(), QStringLiteral("Beton"));
        d.ok_button->click();
        form.hide();
        return form.result();
    }});
    ausloesen("Schraffur1");
    EXPECT_EQ(meldungen.texte(), QStringList{meldung});
    QFile f(kaputt);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    EXPECT_EQ(f.readAll(), vorher);
}

// The start of a fresh install, with a data folder of its own: the hatch
// library gets the patterns the program ships, with this installation's
// code, and the hatch list offers them. A library that exists, even empty,
// is left as it is.
class Ersteinrichtung : public Gemeinsamesfenster
{
protected:
    QTemporaryDir daten;
    QByteArray vorher = qgetenv("XDG_DATA_HOME");

    void SetUp() override
    {
        ASSERT_TRUE(daten.isValid());
        qputenv("XDG_DATA_HOME", daten.path().toLocal8Bit());
        Gemeinsamesfenster::SetUp(); // runs the window's start-up stages again
    }
    void TearDown() override
    {
        Gemeinsamesfenster::TearDown();
        qputenv("XDG_DATA_HOME", vorher);
    }
    QStringList listennamen()
    {
        fenster->show();
        auto *combo = fenster->findChild<QComboBox *>(QStringLiteral("ComboBox1"));
        EXPECT_NE(combo, nullptr);
        if (!combo)
            return {};
        combo->setCurrentIndex(1);
        Q_EMIT combo->activated(1);
        QStringList namen;
        auto *liste = fenster->findChild<QListWidget *>(QStringLiteral("schraffurlistbox"));
        for (int i = 0; liste && i < liste->count(); ++i)
            namen << liste->item(i)->text();
        return namen;
    }
};

TEST_F(Ersteinrichtung, MitgelieferteSchraffurenStehenInDerListe)
{
    QStringList mitgeliefert;
    for (const QString &datei :
         QDir(programmdatenordner() + QStringLiteral("/Schraffuren")).entryList({QStringLiteral("*.ZSC")}, QDir::Files))
        mitgeliefert << datei.chopped(4);
    mitgeliefert.sort(Qt::CaseInsensitive);
    ASSERT_EQ(mitgeliefert.size(), 9);
    EXPECT_TRUE(global.schraffurstandardpfad.startsWith(daten.path()));
    EXPECT_EQ(listennamen(), mitgeliefert);
    EXPECT_TRUE(QFile::exists(global.schraffurstandardpfad + mitgeliefert.front() + QStringLiteral("()") +
                              global.schraffurkennzahl + QStringLiteral(".ZSC")));
    TMBSchraffur muster;
    EXPECT_TRUE(schraffurladen(muster, mitgeliefert.front()));
}

TEST_F(Ersteinrichtung, EineVorhandeneBibliothekBleibtWieSieIst)
{
    // The folder the first start made, emptied by the user.
    for (const QString &datei : QDir(global.schraffurstandardpfad).entryList(QDir::Files))
        ASSERT_TRUE(QFile::remove(global.schraffurstandardpfad + datei));
    // The next start.
    programmzustandzuruecksetzen();
    konfigurationsordnersetzen(ordner.path());
    LoadSystemTexts();
    ASSERT_EQ(formenzuruecksetzen(), fenster.get());
    EXPECT_TRUE(global.schraffurstandardpfad.startsWith(daten.path()));
    EXPECT_TRUE(listennamen().isEmpty());
}

// Name cleaning, step by step in its order; the extension survives only in
// capitals.
TEST(Schraffurnamen, BereinigungNachTabelle)
{
    const std::pair<const char *, const char *> faelle[] = {
        {"Kies/grob 1.5", "Kies-grob 1_5"}, {"a.ZSC", "a.ZSC"},   {"a.zsc", "a_zsc"},
        {"x\\y?z*2", "x-y-zx2"},            {"b.ZSC.ZSC", "b.ZSC.ZSC"}, {"", ""},
    };
    for (const auto &[vorher, nachher] : faelle) {
        QString name = QString::fromUtf8(vorher);
        schraffurbezeichnungbereinigen(name);
        EXPECT_EQ(name, QString::fromUtf8(nachher)) << vorher;
    }
}

} // namespace flaechenfuellung_test
