// The picture commands through the real main window: the "B&itmaps" menu and
// "Farben bearbeiten" on a placed picture (a filter, its cancel by the form's
// buttons, its close box and Esc, one undo restoring it, the commands only
// for pictures), and the image tools driven with the mouse (crop in every
// click order, straightening, the round crop, the fit, the outline buffer).
#include <QApplication>
#include <QClipboard>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QSlider>
#include <QTest>
#include <QTimer>
#include <cmath>
#include <functional>

#include "gemeinsam/zeichnungsbau.h"
#include "kernel/speicher/bildobjekte.h"
#include "kernel/speicher/geometriezugriff.h"
#include "kernel/speicher/meldewege.h"
#include "kernel/speicher/objekterzeugung.h"
#include "kernel/speicher/objektfarben.h"
#include "kernel/speicher/undo.h"
#include "shell/bearbeiten/zwischenablagebefehle.h"
#include "platform/meldung.h"
#include "raster/bildwerkzeuge.h"
#include "raster/bitmapstatus.h"
#include "raster/pixelbild.h"
#include "raster/vektorliste.h"
#include "shell/werkzeugfenster.h"
#include "shell/werkzeuge/flaecheneingabe.h"

namespace bitmapbefehle_test {

// A picture with a colour ramp: every pixel differs from its neighbours.
QImage verlauf(int breite, int hoehe)
{
    // The channels wrap at 256, so the colours repeat after 256 columns or rows. RGB32 is also the
    // format pixel() converts to, which lets a result be compared with verlauf() by ==.
    QImage bild(breite, hoehe, QImage::Format_RGB32);
    for (int y = 0; y < hoehe; ++y)
        for (int x = 0; x < breite; ++x)
            bild.setPixel(x, y, qRgb(x % 256, y % 256, (x + y) % 256));
    return bild;
}

// A new QImage holds uninitialised memory, so fill() is needed to give the pixels a known value.
// The tests also use the result as an alpha mask, where a grey such as qRgb(200, 200, 200) stands
// for one mask value.
QImage einfarbig(int breite, int hoehe, QRgb farbe)
{
    QImage bild(breite, hoehe, QImage::Format_RGB32);
    bild.fill(farbe);
    return bild;
}

// The tests place a picture with bild(), select it with waehlen(), take a Stand, run a command
// with ausloesen() and compare. waehrenddessen() has to be called before ausloesen(), because its
// action must be waiting when the command starts to let messages through.
class Bitmapbefehle : public Werkzeugfenster
{
protected:
    void SetUp() override
    {
        Werkzeugfenster::SetUp();
        millimeterzeichnung();
        global.aktiverplanteil = 1;
        global.aktivefolie = 1;
    }
    // A picture placed with its top-left corner at (x, y), one drawing unit per pixel.
    static int32_t bild(const QImage &inhalt, double x = 100, double y = 100)
    {
        // Three corners describe the frame: top left, top right and bottom left. A 300 x 200
        // picture at (100, 100) gives (100, 100), (400, 100) and (100, 300).
        bitmaperzeugen(inhalt, x, y, x + inhalt.width(), y, x, y + inhalt.height(), 0);
        // The new picture is taken to be the last entry, so no other object may be created between
        // these two lines.
        return Zeichnungsbau::gestempelt(speicher.objektanzahl);
    }
    static QImage pixel(int32_t e)
    {
        QImage b;
        uint8_t t = 0;
        // EXPECT and not ASSERT, because gtest allows ASSERT only in functions that return void.
        // After a failed read the helper therefore goes on with whatever b holds.
        EXPECT_TRUE(bitmapbildlesen(e, b, t));
        // One common format makes whole images comparable with ==, which in Qt also compares the
        // format, whatever format the picture is stored in.
        return b.convertToFormat(QImage::Format_RGB32);
    }
    static QImage maske(int32_t e)
    {
        QImage m;
        EXPECT_TRUE(alphamaskelesen(e, m));
        return m.convertToFormat(QImage::Format_RGB32);
    }
    bool aktiv(const char *name) const { return fenster->komponenteaktiv(QString::fromLatin1(name)); }
    // The progress form while it is shown.
    static TBitmapstatus *form()
    {
        // The object name identifies the form, as static_cast checks no type. A hidden form does
        // not count, so nullptr means that no progress form is on the screen.
        for (QWidget *w : QApplication::topLevelWidgets())
            if (w->objectName() == QLatin1String("Bitmapstatus") && w->isVisible())
                return static_cast<TBitmapstatus *>(w);
        return nullptr;
    }
    // What the test does at the first moment the running command lets
    // messages through.
    static void waehrenddessen(std::function<void(TBitmapstatus &)> tun)
    {
        // A zero timer fires as soon as events are processed, here from inside the running
        // command. The function is copied into the timer, but what it captured by reference must
        // still exist when it runs; the tests keep those variables alive across ausloesen().
        QTimer::singleShot(0, [tun] {
            TBitmapstatus *f = form();
            // In the lambda ASSERT leaves just the lambda: the failure is recorded and the command
            // carries on without the test's action.
            ASSERT_NE(f, nullptr);
            tun(*f);
        });
    }
    // The member initialisers read the global state when the object is constructed, so the place
    // of the line "const Stand vorher;" decides which moment is kept. It has to stand after the
    // set-up and before the command.
    struct Stand
    {
        std::vector<std::string> zeichnung = Zeichnungsbau::zeichnung();
        int8_t schritt = speicher.undoschritt, maximum = speicher.undomaximum;
        uint8_t geaendert = speicher.geaendert;
    };
    static void unveraendert(const Stand &vorher)
    {
        EXPECT_EQ(Zeichnungsbau::zeichnung(), vorher.zeichnung);
        EXPECT_EQ(speicher.undoschritt, vorher.schritt);
        EXPECT_EQ(speicher.undomaximum, vorher.maximum);
        EXPECT_EQ(speicher.geaendert, vorher.geaendert);
        // The last two checks compare with the idle state and not with the snapshot: a refused or
        // cancelled command must not leave the program marked as busy or a picture operation open.
        EXPECT_EQ(speicher.beschaeftigt, 0);
        EXPECT_FALSE(bitmapvorganglaeuft());
    }
};

TEST_F(Bitmapbefehle, NurFuerBilderFreigegeben)
{
    const int32_t b = bild(einfarbig(4, 3, qRgb(255, 0, 0)));
    Zeichnungsbau::eintrag<tmetafiledaten>(38).metafilestrom = QByteArray("wmf");
    // The metafile just added is the last entry; its number is kept here because eintrag() is used
    // for its data and not for its index.
    const int32_t m = speicher.objektanzahl;
    waehlen({b});
    for (const char *name : {"UmwandelninGraustufen1", "Vektorisieren1", "Al1", "auflsungndern1", "Farben1"})
        EXPECT_TRUE(aktiv(name)) << name;
    waehlen({m});
    for (const char *name : {"UmwandelninGraustufen1", "Filtern1", "Vektorisieren1", "Al1", "WeicherRand1"})
        EXPECT_FALSE(aktiv(name)) << name;
    // Of the commands checked here this one is enabled for the metafile as well as for the
    // picture, so the lock is per command and not for the whole menu.
    EXPECT_TRUE(aktiv("Farben1"));
    // The command run all the same on the metafile changes nothing.
    const Stand vorher;
    for (const char *name : {"UmwandelninGraustufen1", "Filtern1", "N1014", "Schmal1", "N501", "Vektorisieren1"})
        ausloesen(name);
    unveraendert(vorher);
}

TEST_F(Bitmapbefehle, GraustufenUndEinUndo)
{
    const int32_t b = bild(einfarbig(4, 3, qRgb(255, 0, 0)));
    waehlen({b});
    const Stand vorher;
    ausloesen("UmwandelninGraustufen1");
    // The mask drops the alpha byte that QImage::pixel() delivers above red, green and blue. 76 is
    // 0x4C, the same in the three channels, so the red has become a grey.
    EXPECT_EQ(pixel(b).pixel(2, 1) & 0xFFFFFFu, 0x4C4C4Cu); // 76
    // The command takes exactly one undo step, so the single Undo1Click below must bring the whole
    // drawing back.
    EXPECT_EQ(speicher.undoschritt, vorher.schritt + 1);
    EXPECT_EQ(speicher.geaendert, 1);
    // After the command has returned, the progress form is gone from the screen and the file menu,
    // locked during the run, is enabled again.
    EXPECT_EQ(form(), nullptr);
    EXPECT_TRUE(aktiv("Datei1"));
    fenster->Undo1Click();
    EXPECT_EQ(Zeichnungsbau::zeichnung(), vorher.zeichnung);
}

// A pasted picture is an undo step of its own and the filter a second one:
// two undos take the filter and then the picture away.
TEST_F(Bitmapbefehle, FilterNachEinfuegenIstEinEigenerSchritt)
{
    const Stand leer;
    QGuiApplication::clipboard()->setImage(einfarbig(4, 3, qRgb(255, 0, 0)));
    Einfgen1Click();
    const Stand gepastet;
    // ASSERT, because the two undos below can be judged only if the paste added exactly one entry
    // and one step. With leer at step n, the paste leads to n + 1 and the filter to n + 2.
    ASSERT_EQ(gepastet.zeichnung.size(), leer.zeichnung.size() + 1);
    ASSERT_EQ(gepastet.schritt, leer.schritt + 1);
    ausloesen("UmwandelninGraustufen1");
    EXPECT_EQ(speicher.undoschritt, gepastet.schritt + 1);
    fenster->Undo1Click();
    EXPECT_EQ(Zeichnungsbau::zeichnung(), gepastet.zeichnung);
    fenster->Undo1Click();
    EXPECT_EQ(Zeichnungsbau::zeichnung(), leer.zeichnung);
}

TEST_F(Bitmapbefehle, AbbruchMitJaLaesstAllesWieEsWar)
{
    const int32_t b = bild(verlauf(60, 50));
    waehlen({b});
    const Stand vorher;
    // Starts as false and is set in the callback, so the check after the command also fails if the
    // callback was not run.
    bool gesperrt = false;
    waehrenddessen([&](TBitmapstatus &f) {
        gesperrt = !aktiv("Datei1") && !aktiv("Bitmap1");
        // The first button only asks whether to cancel; gefragt() is then true and the work is not
        // yet given up. BitBtn2 answers yes.
        QTest::mouseClick(f.BitBtn1, Qt::LeftButton);
        EXPECT_TRUE(f.gefragt());
        QTest::mouseClick(f.BitBtn2, Qt::LeftButton);
    });
    ausloesen("Invertieren1");
    EXPECT_TRUE(gesperrt);
    unveraendert(vorher);
    EXPECT_EQ(form(), nullptr);
    EXPECT_TRUE(aktiv("Datei1"));
    // The next command runs normally.
    ausloesen("Invertieren1");
    // The ramp's pixel (0, 0) is black, so a completed inversion gives 255 - 0 = 255 in each
    // channel.
    EXPECT_EQ(pixel(b).pixel(0, 0) & 0xFFFFFFu, 0xFFFFFFu);
}

TEST_F(Bitmapbefehle, NeinLaesstDenFilterWeiterlaufen)
{
    const int32_t b = bild(verlauf(60, 50));
    waehlen({b});
    waehrenddessen([](TBitmapstatus &f) {
        QTest::mouseClick(f.BitBtn1, Qt::LeftButton);
        // BitBtn3 answers no: the question is withdrawn, gefragt() is false again, and the filter
        // has to run to its end. The white pixel checked below proves that it did, as it was black
        // before.
        QTest::mouseClick(f.BitBtn3, Qt::LeftButton);
        EXPECT_FALSE(f.gefragt());
    });
    ausloesen("Invertieren1");
    EXPECT_EQ(pixel(b).pixel(0, 0) & 0xFFFFFFu, 0xFFFFFFu);
}

TEST_F(Bitmapbefehle, SchliessfeldBrichtAbUndNichtsLaeuftDazwischen)
{
    const int32_t b = bild(verlauf(60, 50));
    waehlen({b});
    const Stand vorher;
    bool nochgesperrt = false;
    waehrenddessen([&](TBitmapstatus &f) {
        // The close box cancels without a question. The command is still on the call stack beneath
        // this callback, so it can end only after the callback has returned.
        f.close();
        // The work is not over yet: the menus stay locked, and a command
        // reached by its shortcut is refused.
        nochgesperrt = !aktiv("Bearbeiten1");
        // An undo that got through here would work on a half-finished command; the drawing and the
        // undo step compared below would show it.
        ausloesen("Undo1");
    });
    ausloesen("UmwandelninGraustufen1");
    EXPECT_TRUE(nochgesperrt);
    unveraendert(vorher);
}

TEST_F(Bitmapbefehle, EscBrichtAb)
{
    const int32_t b = bild(verlauf(60, 50));
    waehlen({b});
    const Stand vorher;
    // The key goes to the form itself and not to the main window. Like the close box, Esc needs no
    // further answer.
    waehrenddessen([](TBitmapstatus &f) { QTest::keyClick(&f, Qt::Key_Escape); });
    ausloesen("Filtern1");
    unveraendert(vorher);
}

TEST_F(Bitmapbefehle, AufloesungUndLeeresBild)
{
    const int32_t b = bild(verlauf(300, 200));
    waehlen({b});
    ausloesen("N331");
    // 33 percent of the pixels in both directions: 300 gives 99 and 200 gives 66.
    EXPECT_EQ(pixel(b).size(), QSize(99, 66));
    const std::vector<double> ecken = Zeichnungsbau::koordinaten(b);
    // The frame keeps its size in the drawing, from (100, 100) to (400, 300), while the picture
    // holds fewer pixels; each of them now covers about three units.
    EXPECT_EQ(ecken, (std::vector<double>{100, 100, 400, 100, 100, 300}));
    // A picture that would keep no pixel is refused.
    const int32_t klein = bild(einfarbig(1, 1, qRgb(0, 0, 0)), 500, 500);
    waehlen({klein});
    const Stand vorher;
    Meldungsskript skript;
    ausloesen("N101");
    // The refusal shows exactly one message. ASSERT stops here if it is missing, before the state
    // is compared.
    ASSERT_EQ(skript.texte().size(), 1);
    unveraendert(vorher);
}

TEST_F(Bitmapbefehle, MaskeAndererGroesseWirdAngepasst)
{
    const int32_t b = bild(einfarbig(20, 10, qRgb(0, 0, 255)));
    // The mask is 5 x 5 and the picture 20 x 10. One grey throughout keeps the expected value
    // independent of how the mask is scaled.
    alphamaskesetzen(b, einfarbig(5, 5, qRgb(200, 200, 200)));
    waehlen({b});
    ausloesen("N1014"); // "+10%": 200 - 25.5 = 174.5 -> 174
    const QImage m = maske(b);
    ASSERT_EQ(m.size(), QSize(20, 10));
    // (19, 9) is the last pixel and lies outside the old 5 x 5 mask, so it has a value only if the
    // mask was fitted to the picture. 174 is 0xAE.
    EXPECT_EQ(m.pixel(19, 9) & 0xFFFFFFu, 0xAEAEAEu);
}

TEST_F(Bitmapbefehle, FarbenDerAuswahlInEinemSchritt)
{
    const int32_t b = bild(einfarbig(4, 4, qRgb(255, 0, 0)));
    const int32_t l = Zeichnungsbau::linie({0, 0}, {50, 50}, 255);
    waehlen({b, l});
    const Stand vorher;
    ausloesen("N102"); // "Helligkeit" "+10%"
    // Red is at 255 and cannot rise; green and blue go from 0 to 53, which is 0x35.
    EXPECT_EQ(pixel(b).pixel(0, 0) & 0xFFFFFFu, 0xFF3535u);
    uint32_t farbe = 0;
    objektfarbelesen(l, farbe);
    // The line's colour 255 is pure red too, with red in the low byte, unlike QRgb. It has to come
    // out as the same colour as the picture.
    EXPECT_EQ(farbe, rgbfarbe(255, 53, 53));
    // Picture and line change within one step, so one undo restores both.
    EXPECT_EQ(speicher.undoschritt, vorher.schritt + 1);
    fenster->Undo1Click();
    EXPECT_EQ(Zeichnungsbau::zeichnung(), vorher.zeichnung);
}

TEST_F(Bitmapbefehle, VektorisierenLegtLinienUeberDasBild)
{
    QImage plan = einfarbig(40, 20, qRgb(255, 255, 255));
    // A black run from x = 10 to x = 20 in row 5. With the picture at (100, 100) and one unit per
    // pixel it becomes the line (110, 105) - (120, 105).
    for (int x = 10; x <= 20; ++x)
        plan.setPixel(x, 5, qRgb(0, 0, 0));
    const int32_t b = bild(plan);
    waehlen({b});
    const std::vector<std::string> bildvorher = {Zeichnungsbau::zeichnung()};
    ausloesen("Vektorisieren1");
    std::vector<int32_t> linien;
    for (int32_t i : lebende())
        if (speicher.objekttyp[i] == 1)
            linien.push_back(i);
    ASSERT_EQ(linien.size(), 1u);
    const Strecke s = Zeichnungsbau::strecke(linien[0]);
    EXPECT_EQ(s.a, (Punkt{110, 105}));
    EXPECT_EQ(s.b, (Punkt{120, 105}));
    EXPECT_EQ(speicher.auswahlvorhanden, 0);
    fenster->Undo1Click();
    fenster->Undo1Click();
    // The drawing is compared after the second undo, and the picture is still part of it, since
    // bildvorher was taken with the picture in place.
    EXPECT_EQ(Zeichnungsbau::zeichnung(), bildvorher);
}

TEST_F(Bitmapbefehle, ZuBreitesBildWirdNichtVektorisiert)
{
    // One pixel wider than the limit of 65535 that the message must name. A single row keeps the
    // test picture small.
    const int32_t b = bild(einfarbig(65536, 1, qRgb(0, 0, 0)), 0, 0);
    waehlen({b});
    const Stand vorher;
    Meldungsskript skript;
    ausloesen("Vektorisieren1");
    ASSERT_EQ(skript.texte().size(), 1);
    EXPECT_TRUE(skript.texte()[0].contains(QStringLiteral("65535")));
    unveraendert(vorher);
}

TEST_F(Bitmapbefehle, AbbruchDesZweitenVonDreiBildern)
{
    // The first picture has one row: it lets no message through, so the
    // cancel meets the second one.
    const int32_t a = bild(einfarbig(5, 1, qRgb(255, 0, 0)), 0, 0);
    const int32_t b = bild(verlauf(60, 50), 100, 0);
    const int32_t c = bild(einfarbig(5, 1, qRgb(255, 0, 0)), 200, 0);
    waehlen({a, b, c});
    const QImage zweitesvorher = pixel(b);
    const Stand vorher;
    waehrenddessen([](TBitmapstatus &f) { f.close(); });
    ausloesen("N109"); // "Rotanteil" "+10%"
    // Red is already 255 and has no room to rise, so the first picture shows the same value after
    // the command.
    EXPECT_EQ(pixel(a).pixel(0, 0) & 0xFFFFFFu, 0xFF0000u);
    EXPECT_EQ(pixel(b), zweitesvorher);
    // The cancel takes back the picture being worked on but not the one finished before it. The
    // command therefore still counts as one step, and a single undo returns to the start.
    EXPECT_EQ(speicher.undoschritt, vorher.schritt + 1);
    fenster->Undo1Click();
    EXPECT_EQ(Zeichnungsbau::zeichnung(), vorher.zeichnung);
    (void)c;
}

TEST_F(Bitmapbefehle, VolleVektorlisteBeendetNurDasVektorisieren)
{
    QImage punkte = einfarbig(100, 100, qRgb(255, 255, 255));
    // The values 1, 4, ... 97 are 33 per direction, giving 33 * 33 = 1089 separate black pixels,
    // enough to make the vector list grow more than once.
    for (int y = 1; y < 100; y += 3)
        for (int x = 1; x < 100; x += 3)
            punkte.setPixel(x, y, qRgb(0, 0, 0)); // over a thousand single runs
    const int32_t b = bild(punkte);
    waehlen({b});
    int wachstum = 0;
    // The hook lets the first growth pass and throws at the second, so memory runs out when part
    // of the vectors is already stored.
    vektorlistefehlertest = [&wachstum] {
        if (++wachstum > 1)
            throw std::bad_alloc();
    };
    Meldungsskript skript;
    ausloesen("Vektorisieren1");
    // The hook is global and refers to the local counter. It must be cleared before the test ends,
    // or a later growth would call it with a dangling reference.
    vektorlistefehlertest = nullptr;
    EXPECT_EQ(skript.texte(), QStringList{QStringLiteral("Der Speicher reicht nicht zum Durchführen dieser Funktion.")});
    for (int32_t i : lebende())
        EXPECT_NE(speicher.objekttyp[i], 1) << i;
    // The vectors gathered before the failure are dropped as well, so they cannot turn up in the
    // next vectorising.
    EXPECT_EQ(vektorliste.vektoranzahl(), 0);
    EXPECT_EQ(speicher.beschaeftigt, 0);
    EXPECT_TRUE(fenster->isVisible());
}

// --- The image tools ---------------------------------------------------------------

class Bildwerkzeuge : public Bitmapbefehle
{
protected:
    std::vector<double> ecken(int32_t e) { return Zeichnungsbau::koordinaten(e); }
    // The outline of tools 455 and 456 clicked around the rectangle
    // (120, 120) - (280, 230), the picture's pixels (20, 20) - (180, 130).
    void rechteckumriss()
    {
        // Four left clicks leave the outline open; the tests finish it with a right click.
        for (QPoint p : {QPoint(120, 120), QPoint(280, 120), QPoint(280, 230), QPoint(120, 230)})
            klicken(p);
    }
    // The entry that holds the picture now (the live one of its kind).
    static int32_t lebendesbild()
    {
        // Gives the first live picture, or 0 if there is none. The tests of this class work with a
        // single picture, so the answer is unambiguous.
        for (int32_t i : lebende())
            if (speicher.objekttyp[i] == 16)
                return i;
        return 0;
    }
};

TEST_F(Bildwerkzeuge, BeschneidenInAllenKlickfolgen)
{
    // The same rectangle along both diagonals, each in both directions, so that left and right or
    // top and bottom are exchanged in three of the four cases.
    const std::pair<QPoint, QPoint> folgen[] = {{{150, 130}, {250, 200}}, {{250, 200}, {150, 130}},
                                                {{250, 130}, {150, 200}}, {{150, 200}, {250, 130}}};
    std::vector<double> ersteecken;
    QImage erstesbild;
    for (const auto &[a, b] : folgen) {
        millimeterzeichnung();
        bild(verlauf(200, 150));
        werkzeug(451);
        klicken(a);
        klicken(b);
        EXPECT_TRUE(inschritt1());
        // Looked up again after the tool has run, because the number returned by bild() need not
        // be the entry that holds the result.
        const int32_t e = lebendesbild();
        const std::vector<double> k = ecken(e);
        ASSERT_EQ(k.size(), 6u);
        const std::vector<double> soll = {150, 130, 250, 130, 150, 200};
        for (int i = 0; i < 6; ++i)
            EXPECT_NEAR(k[i], soll[i], 1e-9) << i;
        const QImage p = pixel(e);
        EXPECT_EQ(p.size(), QSize(100, 70));
        // The result starts at (150, 130) in the drawing. Less the picture's corner (100, 100)
        // this is pixel (50, 30) of the source.
        EXPECT_EQ(p.pixel(0, 0), verlauf(200, 150).pixel(50, 30));
        if (erstesbild.isNull())
            erstesbild = p;
        EXPECT_EQ(p, erstesbild);
    }
}

TEST_F(Bildwerkzeuge, BeschneidenOhnePixelWirdAbgelehnt)
{
    bild(verlauf(200, 150));
    const Stand vorher;
    Meldungsskript skript;
    werkzeug(451);
    klicken({150, 130});
    // Both clicks have x = 150, so the crop would be zero pixels wide.
    klicken({150, 200});
    EXPECT_EQ(skript.texte().size(), 1);
    unveraendert(vorher);
}

// Dark pixels of the picture in the row (waagerecht) or column through its centre.
int dunkleaufachse(const QImage &b, bool waagerecht)
{
    int n = 0;
    for (int i = 0; i < (waagerecht ? b.width() : b.height()); ++i) {
        const QRgb p = waagerecht ? b.pixel(i, b.height() / 2) : b.pixel(b.width() / 2, i);
        n += qRed(p) < 128;
    }
    return n;
}

TEST_F(Bildwerkzeuge, GeraderichtenAufDieNaehereAchse)
{
    struct Fall
    {
        double winkel;
        bool waagerecht;
    };
    // 45 and 135 degrees are ties: the rounded steps are 42 in both directions. The first must go
    // to the horizontal axis, the second to the vertical one.
    for (const Fall &f : {Fall{30, true}, Fall{45, true}, Fall{60, false}, Fall{135, false}}) {
        millimeterzeichnung();
        QImage inhalt = einfarbig(200, 150, qRgb(255, 255, 255));
        const QPoint mitte(200, 175);
        const QPoint ziel(mitte.x() + int(std::lround(60 * std::cos(f.winkel * M_PI / 180))),
                          mitte.y() - int(std::lround(60 * std::sin(f.winkel * M_PI / 180))));
        // The line of the clicks, three pixels thick, through the picture's centre.
        const double w = std::atan2(-(ziel.y() - mitte.y()), ziel.x() - mitte.x());
        for (int t = -60; t <= 60; ++t)
            for (int d = -1; d <= 1; ++d)
                inhalt.setPixel(std::clamp(100 + int(std::lround(t * std::cos(w) - d * std::sin(w))), 0, 199),
                                std::clamp(75 - int(std::lround(t * std::sin(w) + d * std::cos(w))), 0, 149),
                                qRgb(0, 0, 0));
        bild(inhalt);
        werkzeug(454);
        klicken(mitte);
        klicken(ziel);
        const int32_t e = lebendesbild();
        const QImage p = pixel(e);
        EXPECT_EQ(p.size(), QSize(200, 150)) << f.winkel;
        // The line is about 121 pixels long. Requiring 100 leaves room for rounding in the
        // rotation but fails if the line is turned to the wrong axis.
        EXPECT_GE(dunkleaufachse(p, f.waagerecht), 100) << f.winkel;
        EXPECT_EQ(p.pixel(0, 0) & 0xFFFFFFu, 0u) << f.winkel; // the corners turn black
        EXPECT_EQ(ecken(e), (std::vector<double>{100, 100, 300, 100, 100, 250}));
    }
}

TEST_F(Bildwerkzeuge, RundBeschneidenGibtEineEllipsenmaske)
{
    bild(verlauf(200, 150));
    werkzeug(457);
    klicken({120, 120});
    klicken({280, 230});
    const int32_t e = lebendesbild();
    ASSERT_TRUE(alphamaskepruefen(e));
    const QImage m = maske(e);
    EXPECT_EQ(m.size(), QSize(200, 150));
    EXPECT_EQ(m.pixel(100, 75) & 0xFFFFFFu, 0xFFFFFFu);
    // The clicks span the pixels (20, 20) - (180, 130), an ellipse about (100, 75) with half axes
    // 80 and 55. Row 30 is 45 above the centre and inside; row 15 is 60 above and outside.
    EXPECT_EQ(m.pixel(100, 30) & 0xFFFFFFu, 0xFFFFFFu);
    EXPECT_EQ(m.pixel(100, 15) & 0xFFFFFFu, 0u);
    EXPECT_EQ(m.pixel(2, 2) & 0xFFFFFFu, 0u);
    EXPECT_EQ(pixel(e), verlauf(200, 150)); // the pixels stay
    fenster->Undo1Click();
    EXPECT_FALSE(alphamaskepruefen(lebendesbild()));
}

TEST_F(Bildwerkzeuge, EinpassenVerdoppeltDenRahmen)
{
    const int32_t b = bild(verlauf(200, 150));
    werkzeug(450);
    klicken({100, 100});
    klicken({299, 249});
    klicken({50, 60});
    // The first two clicks span 199 x 149, the last two 398 x 298, a factor of 2. The 200 x 150
    // frame becomes 400 x 300 with its corner at (50, 60).
    klicken({448, 358});
    EXPECT_TRUE(inschritt1());
    const std::vector<double> k = ecken(lebendesbild());
    const std::vector<double> soll = {50, 60, 450, 60, 50, 360};
    ASSERT_EQ(k.size(), 6u);
    for (int i = 0; i < 6; ++i)
        EXPECT_NEAR(k[i], soll[i], 1e-9) << i;
    (void)b;
}

TEST_F(Bildwerkzeuge, VolleUmrisslisteNimmtKeinenPunktMehr)
{
    bild(verlauf(200, 150));
    werkzeug(456);
    klicken({150, 130});
    ASSERT_EQ(global.zweiterpunkt, 1);
    // The counter is set straight to the limit, which saves clicking that many points. The next
    // click must then be ignored and the outline stay open.
    speicher.punktanzahl = umrissgrenze;
    klicken({200, 140});
    EXPECT_EQ(speicher.punktanzahl, umrissgrenze);
    EXPECT_EQ(global.zweiterpunkt, 1);
}

TEST_F(Bildwerkzeuge, MaskierenMitDerTransparenzDesReglers)
{
    bild(verlauf(200, 150));
    auto *regler = fenster->findChild<QSlider *>(QStringLiteral("alphatrackbar"));
    ASSERT_NE(regler, nullptr);
    regler->setValue(20);
    // Position 20 of the slider is full transparency, which is why the mask inside the outline is
    // expected to be 0.
    EXPECT_EQ(regler->toolTip(), QStringLiteral("Alphatransparenz 100%"));
    werkzeug(455);
    rechteckumriss();
    klicken({200, 175}, Qt::RightButton);
    const QImage m = maske(lebendesbild());
    EXPECT_EQ(m.pixel(100, 75) & 0xFFFFFFu, 0u);        // inside: fully transparent
    EXPECT_EQ(m.pixel(5, 5) & 0xFFFFFFu, 0xFFFFFFu);    // outside: opaque as before
    regler->setValue(10);
}

TEST_F(Bildwerkzeuge, SpiegelnZweimalUndMitMaske)
{
    const QImage inhalt = verlauf(200, 150);
    const int32_t b = bild(inhalt);
    QImage m = einfarbig(200, 150, qRgb(255, 255, 255));
    // One black mask pixel in the top-left corner marks the direction: mirrored left to right it
    // must turn up at x = 199, together with the picture's pixels.
    m.setPixel(0, 0, qRgb(0, 0, 0));
    alphamaskesetzen(b, m);
    const std::vector<std::string> vorher = Zeichnungsbau::zeichnung();
    werkzeug(452);
    klicken({150, 130});
    EXPECT_TRUE(inschritt1());
    EXPECT_EQ(pixel(lebendesbild()), inhalt.mirrored(true, false));
    EXPECT_EQ(maske(lebendesbild()).pixel(199, 0) & 0xFFFFFFu, 0u);
    EXPECT_EQ(ecken(lebendesbild()), (std::vector<double>{100, 100, 300, 100, 100, 250}));
    fenster->Undo1Click();
    EXPECT_EQ(Zeichnungsbau::zeichnung(), vorher);
    werkzeug(453);
    klicken({150, 130});
    EXPECT_EQ(pixel(lebendesbild()), inhalt.mirrored(false, true));
    klicken({150, 130});
    // Mirroring leaves one live object, so the earlier state of the picture does not remain beside
    // the new one.
    EXPECT_EQ(lebende().size(), 1u);
    EXPECT_EQ(pixel(lebendesbild()), inhalt);
}

TEST_F(Bildwerkzeuge, UmrissBleibtBeimZoomenAufDemBild)
{
    bild(verlauf(200, 150));
    werkzeug(456);
    rechteckumriss();
    // Zoomed in about the picture between the clicks: the outline keeps its
    // place on the picture.
    meldewege().zeichnung->mauspunktzoomen(200, 175, 2.0, true);
    const double z = global.zoomfaktor;
    // Without a real change of zoom the checks below would pass and prove nothing.
    ASSERT_NE(z, 1.0);
    flaecheneingabe().ZeichenflaecheMouseDown(Qt::RightButton, {{}, Qt::RightButton}, 10, 10);
    const QImage m = maske(lebendesbild());
    EXPECT_EQ(m.pixel(100, 75) & 0xFFFFFFu, 0xFFFFFFu);
    // The outline runs from pixel (20, 20) to (180, 130). The points tested lie five pixels inside
    // or outside its corners, so a small shift by the zoom would show.
    EXPECT_EQ(m.pixel(25, 25) & 0xFFFFFFu, 0xFFFFFFu);
    EXPECT_EQ(m.pixel(15, 15) & 0xFFFFFFu, 0u);
    EXPECT_EQ(m.pixel(185, 135) & 0xFFFFFFu, 0u);
}

TEST_F(Bildwerkzeuge, PolygonalBeschneidenMitRechtsklick)
{
    bild(verlauf(200, 150));
    werkzeug(456);
    rechteckumriss();
    klicken({200, 175}, Qt::RightButton);
    EXPECT_TRUE(inschritt1());
    const QImage m = maske(lebendesbild());
    // Tool 456 keeps the inside and makes the outside transparent, the reverse of the mask that
    // tool 455 cuts at full transparency.
    EXPECT_EQ(m.pixel(100, 75) & 0xFFFFFFu, 0xFFFFFFu);
    EXPECT_EQ(m.pixel(5, 5) & 0xFFFFFFu, 0u);
}

} // namespace bitmapbefehle_test
