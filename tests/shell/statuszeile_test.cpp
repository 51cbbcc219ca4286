// The status line's readout line, its handlers, the hidden focus field, the
// key-up reset of the keyboard state and the help topics of tool buttons.
#include <QApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QProgressBar>
#include <QTest>
#include <QTimer>
#include <QToolButton>

#include "files/zeichenhilfeneinstellungen.h"
#include "kernel/speicher/global.h"
#include "shell/fenster/fenster.h"
#include "shell/fenster/shellzustand.h"
#include "shell/fenster/statuszeile.h"
#include "startumgebung.h"

namespace statuszeile_test {

// Spells out runs of one character, so the expected lines below state their widths as counts
// instead of long literals.
QString zeichen(char c, int anzahl)
{
    return QString(anzahl, QLatin1Char(c));
}

// Uses no fixture: statuszeilebilden works from the five texts alone and needs no window. The
// expected lines fix the layout: two leading blanks, each text cut to 20 characters, three blanks
// between neighbours. An empty text still keeps its separator, so two texts followed by three
// empty ones end in 3 × 3 = 9 blanks. Texts aren't padded to columns, so a short one pulls the
// following ones to the left. Fifty times "a" is cut to 20, and "b" still follows after three
// blanks.
TEST(Statuszeilenbildung, TexteMitAbstaendenUndSchnittgrenzen)
{
    const struct
    {
        const char *fall;
        std::array<QString, 5> texte;
        QString zeile;
    } faelle[] = {
        {"nur Koordinaten",
         {QStringLiteral("X: 1.5"), QStringLiteral("Y: -2"), {}, {}, {}},
         QStringLiteral("  X: 1.5   Y: -2") + zeichen(' ', 9)},
        {"fünf volle Texte",
         {zeichen('a', 23), zeichen('b', 23), zeichen('c', 23), zeichen('d', 23), zeichen('e', 23)},
         QStringLiteral("  ") + zeichen('a', 20) + QStringLiteral("   ") + zeichen('b', 20) + QStringLiteral("   ") +
             zeichen('c', 20) + QStringLiteral("   ") + zeichen('d', 20) + QStringLiteral("   ") + zeichen('e', 20)},
        {"kurze Texte rücken nach links",
         {QStringLiteral("a"), {}, QStringLiteral("c"), {}, QStringLiteral("e")},
         QStringLiteral("  a      c      e")},
        {"ein langer Text verdrängt den nächsten",
         {zeichen('a', 50), QStringLiteral("b"), {}, {}, {}},
         QStringLiteral("  ") + zeichen('a', 20) + QStringLiteral("   b") + zeichen(' ', 9)},
    };
    for (const auto &f : faelle) {
        SCOPED_TRACE(f.fall);
        const QString zeile = statuszeilebilden(f.texte);
        EXPECT_EQ(zeile, f.zeile);
        // The longest possible line is 2 + 5 × 20 + 4 × 3 = 114 characters, which the case with
        // five full texts reaches exactly.
        EXPECT_LE(zeile.size(), 114);
    }
}

class Statuszeile : public Gemeinsamesfenster
{
protected:
    // Copied while the fixture is constructed, thus before SetUp replaces the builders; TearDown
    // puts this copy back.
    Statusanzeigebildner vorher = statusanzeigebildner;
    // Static so that the builder lambdas, which capture nothing, can reach it. It therefore
    // outlives a single test and has to be emptied in SetUp.
    static inline QStringList aufrufe;

    void SetUp() override
    {
        Gemeinsamesfenster::SetUp();
        aufrufe.clear();
        statusanzeigebildner.absolut = [] {
            aufrufe << QStringLiteral("absolut");
            global.anzeigetext1 = QStringLiteral("X");
            global.anzeigetext2 = QStringLiteral("Y");
        };
        statusanzeigebildner.relativ = [] {
            aufrufe << QStringLiteral("relativ");
            global.anzeigetext1 = QStringLiteral("L");
            global.anzeigetext2 = QStringLiteral("W");
        };
        // One builder for each of the four point flags, in their order. They log no call; the
        // number in the text shows which one ran.
        statusanzeigebildner.schritt = {[] { global.anzeigetext3 = QStringLiteral("S1"); },
                                        [] { global.anzeigetext3 = QStringLiteral("S2"); },
                                        [] { global.anzeigetext3 = QStringLiteral("S3"); },
                                        [] { global.anzeigetext3 = QStringLiteral("S4"); }};
        statusanzeigebildner.eingabefelderfuellen = [] { aufrufe << QStringLiteral("felder"); };
    }
    void TearDown() override
    {
        // Restored before the base class hides the window and runs the pending events, so nothing
        // handled there meets the test's builders.
        statusanzeigebildner = vorher;
        Gemeinsamesfenster::TearDown();
    }
};

// Coordinate mode 1 calls the absolute builder, 2 the relative one, 0 neither. With size mode 1
// the first point flag set picks the step builder: second and third set give S2, first and second
// give S1, none leaves the third text blank. When neither display is on, as with 0/0 or 0/2, the
// line isn't touched.
TEST_F(Statuszeile, AnzeigeNachKoordinatenUndGroessenangaben)
{
    const struct
    {
        uint8_t koordinaten, groessen, erster, zweiter, dritter, vierter;
        const char *zeile; // null: the status line keeps its text
    } faelle[] = {
        {1, 0, 1, 0, 0, 0, "  X   Y         "},
        {2, 0, 1, 0, 0, 0, "  L   W         "},
        {1, 1, 0, 1, 1, 0, "  X   Y   S2      "},
        {0, 1, 0, 0, 0, 1, "        S4      "},
        {0, 1, 1, 1, 0, 0, "        S1      "},
        {0, 1, 0, 0, 0, 0, "              "},
        {0, 0, 1, 0, 0, 0, nullptr},
        {0, 2, 1, 0, 0, 0, nullptr},
    };
    for (const auto &f : faelle) {
        SCOPED_TRACE(testing::Message() << int(f.koordinaten) << int(f.groessen));
        zeichenhilfeneinstellungen.koordinatenanzeige = f.koordinaten;
        zeichenhilfeneinstellungen.groessenangabenanzeigen = f.groessen;
        global.ersterpunkt = f.erster;
        global.zweiterpunkt = f.zweiter;
        global.dritterpunkt = f.dritter;
        global.vierterpunkt = f.vierter;
        // Texts 1 and 2 also still hold what an earlier case wrote; the cases with coordinate mode
        // 0 expect blanks there, so these must be emptied as well.
        global.anzeigetext3 = QStringLiteral("alt"); // emptied before the builders run
        // A marker no builder produces, so an untouched line can be told from one rebuilt with
        // blanks.
        fenster->statusanzeige->setText(QStringLiteral("vorher"));
        statusanzeigesetzen();
        EXPECT_EQ(fenster->statusanzeige->text(),
                  f.zeile ? QString::fromLatin1(f.zeile) : QStringLiteral("vorher"));
    }
}

TEST_F(Statuszeile, EingabefelderNurBeiSichtbaremEingabepanel)
{
    // A plain widget is enough, as it carries the object name of the input panel. The main window
    // isn't shown in this test, so what counts is the panel's own shown or hidden setting, not
    // whether it is on the screen.
    auto *panel = new QWidget(fenster.get());
    panel->setObjectName(QStringLiteral("Koordinateneingabe"));
    for (const uint8_t koordinaten : {0, 1}) {
        zeichenhilfeneinstellungen.koordinatenanzeige = koordinaten;
        zeichenhilfeneinstellungen.groessenangabenanzeigen = 0;
        panel->hide();
        aufrufe.clear();
        statusanzeigesetzen();
        EXPECT_FALSE(aufrufe.contains(QStringLiteral("felder")));
        panel->show();
        statusanzeigesetzen();
        // With coordinate mode 0 the line itself stays as it is, yet the fields are still filled.
        // With mode 1 the absolute builder logs first, so being last proves that the filling comes
        // after the texts are built.
        EXPECT_EQ(aufrufe.last(), QStringLiteral("felder"));
    }
}

TEST_F(Statuszeile, MauszeigerUeberDerStatuszeileZeigtDenHinweis)
{
    fenster->show();
    const auto bewegen = [this] {
        QMouseEvent ereignis(QEvent::MouseMove, QPointF(5, 5), fenster->statusanzeige->mapToGlobal(QPointF(5, 5)),
                             Qt::NoButton, Qt::NoButton, Qt::NoModifier);
        QApplication::sendEvent(fenster->statusanzeige, &ereignis);
    };
    // Timer and flag are put into the opposite state first, so the checks below can only pass
    // through the mouse move.
    fenster->Timer6->stop();
    shell.oberflaecheaktuell = 0;
    bewegen();
    EXPECT_EQ(fenster->statusanzeige->text(), statuszeilenhinweis);
    EXPECT_TRUE(fenster->Timer6->isActive());
    EXPECT_EQ(shell.oberflaecheaktuell, 1);

    // A running gauge keeps its text.
    fenster->Fortschrittsanzeige->show();
    fenster->statusanzeige->setText(QStringLiteral("Lade Zeichnung"));
    bewegen();
    EXPECT_EQ(fenster->statusanzeige->text(), QStringLiteral("Lade Zeichnung"));
}

// The gauge is a child of the status line, so its x counts from the line's left edge: 400 wide
// gives 290, 250 gives 140. The window is shown first because Qt delivers the resize event of a
// hidden widget only when it is shown.
TEST_F(Statuszeile, BildaufbauanzeigeAmRechtenEnde)
{
    fenster->show();
    for (const int breite : {400, 250}) {
        fenster->statusanzeige->resize(breite, 20);
        EXPECT_EQ(fenster->Fortschrittsanzeige2->x(), breite - 110);
        EXPECT_EQ(fenster->Fortschrittsanzeige2->parentWidget(), fenster->statusanzeige);
    }
}

TEST_F(Statuszeile, VerborgenesFeldBehaeltKeineEingabe)
{
    QTest::keyClicks(fenster->dummy, QStringLiteral("abc"));
    EXPECT_TRUE(fenster->dummy->text().isEmpty());
}

// A modifier flag is set only if that modifier is held alone: Shift with Control clears all three,
// while the keypad modifier doesn't count, so Shift with it still gives Shift. The key lock and
// the stored modifiers are cleared in every case.
TEST_F(Statuszeile, TastenloslassenSetztDenTastenzustandZurueck)
{
    const struct
    {
        Qt::KeyboardModifiers gehalten;
        uint8_t shift, strg, alt;
    } faelle[] = {
        {Qt::NoModifier, 0, 0, 0},
        {Qt::ShiftModifier, 1, 0, 0},
        {Qt::ControlModifier, 0, 1, 0},
        {Qt::AltModifier, 0, 0, 1},
        {Qt::ShiftModifier | Qt::ControlModifier, 0, 0, 0},
        {Qt::ShiftModifier | Qt::KeypadModifier, 1, 0, 0},
    };
    for (const auto &f : faelle) {
        SCOPED_TRACE(int(f.gehalten));
        // All flags start at 1, so each expected 0 has to be written by the key release.
        global.shifttaste = global.strgtaste = global.alttaste = global.tastensperre = 1;
        shell.tastenumschalter = Qt::ShiftModifier;
        // The focus field gets the key; the window sees it first.
        QKeyEvent loslassen(QEvent::KeyRelease, Qt::Key_A, f.gehalten);
        QApplication::sendEvent(fenster->dummy, &loslassen);
        EXPECT_EQ(global.shifttaste, f.shift);
        EXPECT_EQ(global.strgtaste, f.strg);
        EXPECT_EQ(global.alttaste, f.alt);
        EXPECT_EQ(global.tastensperre, 0);
        EXPECT_EQ(shell.tastenumschalter, Qt::KeyboardModifiers());
    }

    // Releasing the modifier itself leaves it no longer held.
    global.shifttaste = 1;
    QTest::keyRelease(fenster->dummy, Qt::Key_Shift);
    EXPECT_EQ(global.shifttaste, 0);

    // The auto-repeat of a held key is no release.
    global.tastensperre = 1;
    // The last argument marks the event as auto-repeat; apart from that it equals the first case
    // above, which does clear the lock.
    QKeyEvent wiederholung(QEvent::KeyRelease, Qt::Key_A, Qt::NoModifier, QString(), true);
    QApplication::sendEvent(fenster->dummy, &wiederholung);
    EXPECT_EQ(global.tastensperre, 1);
}

TEST_F(Statuszeile, WerkzeugknopfMerktSeinHilfethema)
{
    QList<int> themen;
    fenster->dienste.hilfethemazeigen = [&themen](int thema) { themen << thema; };
    auto *knopf = fenster->findChild<QToolButton *>(QStringLiteral("ToolButton139"));
    ASSERT_NE(knopf, nullptr);
    // click() does nothing on a disabled button, and no topic would be noted.
    knopf->setEnabled(true); // "Kopieren" waits for a selection
    knopf->click();
    EXPECT_EQ(shell.hilfekontext, 10204);
    fenster->befehl(QStringLiteral("Kontexthilfe1"))->trigger();
    EXPECT_EQ(themen, QList<int>{10204});
    // Emits only the pressed signal, without a click: the topic is noted on the press already, and
    // it replaces the one before.
    fenster->findChild<QToolButton *>(QStringLiteral("ToolButton2"))->pressed();
    EXPECT_EQ(shell.hilfekontext, 10102);
}

} // namespace statuszeile_test
