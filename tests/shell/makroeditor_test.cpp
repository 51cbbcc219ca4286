// The macro editor and the macro menus on the real main window: a macro
// typed and run, sources saved with their backup, compiled, run from a user
// menu, compiled in a batch, the autostart of a new drawing, the question
// before a changed source is closed, the colouring, the debug panel with its
// counts and the second window.
#include <QAction>
#include <QCheckBox>
#include <QDialog>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSplitter>
#include <QTabWidget>
#include <QTextBlock>
#include <QTextLayout>
#include <QToolButton>
#include <QListWidget>
#include <QRegularExpression>
#include <QTimer>
#include <QtTest/QTest>

#include "files/einstellungsdatei.h"
#include "files/pfadeinstellungen.h"
#include "gemeinsam/warten.h"
#include "input/makrowarten.h"
#include "kernel/speicher/geometriezugriff.h"
#include "macro/makrointerpreter.h"
#include "macro/makrolauf.h"
#include "kernel/speicher/meldewege.h"
#include "shell/makro/makrofenster.h"
#include "platform/codepage.h"
#include "platform/dateiwahl.h"
#include "platform/formlauf.h"
#include "platform/hilfe.h"
#include "platform/mauszeiger.h"
#include "platform/meldung.h"
#include "platform/uhr.h"
#include "shell/makro/makroeditor.h"
#include "shell/ansicht/zeichenflaeche.h"
#include "startumgebung.h"

namespace {

// Drives the editor through its own buttons and the window's menu actions. The editor is found as
// a child of the window, so the fixture borrows the pointer and does not delete it; it stays null
// in tests that never open the editor.
class Makroeditortest : public Gemeinsamesfenster
{
protected:
    TMakroeditor *editor = nullptr;

    void SetUp() override
    {
        Gemeinsamesfenster::SetUp();
        leerezeichnungzeigen();
        // With millimetres as the unit, the numbers in a macro can be compared directly with the
        // stored coordinates.
        millimeterzeichnung();
    }
    void TearDown() override
    {
        if (editor) {
            // Nothing asks when the test leaves its sources behind.
            while (editor->quelltextanzahl() > 0) {
                // A changed source would ask before closing, and a refused close would leave the
                // count as it is and the loop without an end. Quelltext() is asked again on each
                // pass, since closing one source brings up another.
                editor->Quelltext()->document()->setModified(false);
                editor->spbcloseClick();
            }
            editor->hide();
        }
        // Comes last: the editor belongs to the window, so it has to be emptied before the base
        // fixture cleans up.
        Gemeinsamesfenster::TearDown();
    }
    void editoroeffnen()
    {
        ausloesen("Editor1");
        editor = fenster->findChild<TMakroeditor *>(QStringLiteral("Makroeditor"));
        ASSERT_NE(editor, nullptr);
        ASSERT_TRUE(editor->isVisible());
    }
    // A new source typed into the editor.
    void tippen(const QString &text)
    {
        // The button opens a new source and the keys go to that source, as from a user, so the
        // text counts as changed. With an empty text this just opens an empty source, which some
        // tests then fill with setPlainText.
        QTest::mouseClick(editor->spbNew, Qt::LeftButton);
        ASSERT_NE(editor->Quelltext(), nullptr);
        QTest::keyClicks(editor->Quelltext(), text);
    }
    QString datei(const QString &name) const { return ordner.path() + QLatin1Char('/') + name; }
    static QByteArray lesen(const QString &pfad)
    {
        // A file that cannot be opened gives the same empty result as an empty file. Where that
        // difference matters, a test has to ask for it separately.
        QFile f(pfad);
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    }
    // Counts the lines that are visible at the current undo step. Entries are numbered from 1, and
    // a line whose step is 0 or less, or beyond undoschritt, does not count: at step 3 a line of
    // step 4 has been undone.
    static int linien()
    {
        int n = 0;
        for (int32_t i = 1; i <= speicher.objektanzahl; ++i)
            if (speicher.objekttyp[i] == 1 && speicher.objektschritt[i] > 0 &&
                speicher.objektschritt[i] <= speicher.undoschritt)
                ++n;
        return n;
    }
    static Formskript::Antwort antwort(const QString &text)
    {
        // The text is captured by value because the handler runs later, when the form opens and
        // the argument is gone. The form must have a field named "Antwort".
        return [text](QDialog &box) {
            box.findChild<QLineEdit *>(QStringLiteral("Antwort"))->setText(text);
            return int(QDialog::Accepted);
        };
    }
};

} // namespace

TEST_F(Makroeditortest, GetippterMakroZeichnetSeineLinie)
{
    editoroeffnen();
    tippen(QStringLiteral("0 0 MOVETO 10 20 LINETO"));
    QTest::mouseClick(editor->Button1, Qt::LeftButton);
    ASSERT_EQ(linien(), 1);
    double x1 = 0, y1 = 0, x2 = 0, y2 = 0;
    linienpunktelesen(speicher.objektanzahl, x1, y1, x2, y2);
    // Differences are compared, so the place of the origin does not matter. The stored y runs
    // against the macro's y: 20 up in the macro makes y2 smaller than y1 by 20.
    EXPECT_DOUBLE_EQ(x2 - x1, 10.0);
    EXPECT_DOUBLE_EQ(y1 - y2, 20.0);
}

TEST_F(Makroeditortest, ZweimalGespeichertHaeltDieSicherung)
{
    editoroeffnen();
    tippen(QStringLiteral("% erste Fassung"));
    const QString quelle = datei(QStringLiteral("linie.psq"));
    // One answer for each of the two saves, both with the same file and type 1, the source. The
    // second save therefore meets an existing file and has to keep its old content.
    Dateiwahlskript wahl({{quelle, 1}, {quelle, 1}});
    ASSERT_TRUE(editor->spbSaveClick());
    EXPECT_EQ(editor->PageControl1->tabText(0), QStringLiteral("linie.psq"));
    // With everything selected, the first key replaces the old text, so the second version holds
    // nothing of the first.
    editor->Quelltext()->selectAll();
    QTest::keyClicks(editor->Quelltext(), QStringLiteral("% zweite Fassung"));
    ASSERT_TRUE(editor->spbSaveClick());
    EXPECT_EQ(lesen(quelle), QByteArray("% zweite Fassung"));
    EXPECT_EQ(lesen(datei(QStringLiteral("linie.PSB"))), QByteArray("% erste Fassung"));
    // The macro folder is the folder the source was saved in.
    EXPECT_EQ(makroverzeichnis.makropfad, ordner.path() + QLatin1Char('/'));
}

TEST_F(Makroeditortest, EditorBefehlHoltDenMinimiertenEditorZurueck)
{
    editoroeffnen();
    // Run from the normal and from the maximized state, because bringing the editor back may clear
    // the minimized bit alone: an editor that was maximized has to come back maximized.
    for (const Qt::WindowStates vorher : {Qt::WindowStates(Qt::WindowNoState), Qt::WindowStates(Qt::WindowMaximized)}) {
        editor->setWindowState(vorher | Qt::WindowMinimized);
        ASSERT_TRUE(editor->isMinimized());
        ausloesen("Editor1");
        EXPECT_FALSE(editor->isMinimized());
        EXPECT_EQ(editor->windowState() & Qt::WindowMaximized, vorher & Qt::WindowMaximized);
        EXPECT_TRUE(editor->isVisible());
    }
    // The last pass leaves the editor maximized; this puts it back to normal before the teardown
    // hides it.
    editor->setWindowState(Qt::WindowNoState);
}

TEST_F(Makroeditortest, DieGetippteEndungEntscheidetDieArtDerDatei)
{
    editoroeffnen();
    tippen(QStringLiteral("1 POP"));
    // A compiled macro holds one token per line with CR and LF and ends with two lines "#". The
    // source "1 POP" therefore gives four lines.
    const QByteArray kompiliert = textzucp1252(QStringLiteral("1\r\nPOP\r\n#\r\n#\r\n"));
    // A typed ending wins over the chosen type and keeps its letter case: "c.psq" stays a source
    // although type 2 was chosen. The type decides when no ending was typed, so "d" with type 2
    // becomes "d.MAK" and "e" with type 1 becomes "e.PSQ".
    const struct
    {
        const char *getippt, *datei;
        int typ; // 1 source, 2 compiled macro
        bool makro;
    } faelle[] = {
        {"a.mak", "a.mak", 1, true},   {"b.MAK", "b.MAK", 1, true},  {"c.psq", "c.psq", 2, false},
        {"d", "d.MAK", 2, true},       {"e", "e.PSQ", 1, false},     {"f.Psq", "f.Psq", 1, false},
    };
    for (const auto &f : faelle) {
        SCOPED_TRACE(f.getippt);
        {
            // The same source is saved again on each pass. The script has one answer and ends with
            // this block, so a pass cannot use up the answer of the next.
            Dateiwahlskript wahl({{datei(QString::fromLatin1(f.getippt)), f.typ}});
            ASSERT_TRUE(editor->spbSaveClick());
        }
        const QByteArray inhalt = lesen(datei(QString::fromLatin1(f.datei)));
        if (f.makro)
            EXPECT_EQ(inhalt, kompiliert);
        else
            EXPECT_EQ(inhalt, QByteArray("1 POP"));
    }
}

TEST_F(Makroeditortest, KompiliertesMakroLaeuftAusDemBenutzermenue)
{
    editoroeffnen();
    tippen(QStringLiteral("0 0 MOVETO 5 5 LINETO (Wand) POP"));
    const QString mak = datei(QStringLiteral("wand.MAK"));
    {
        Dateiwahlskript wahl({{mak, 2}});
        ASSERT_TRUE(editor->spbSaveClick());
    }
    // A text literal loses its parentheses and is marked by the prefix "$@§" instead. The expected
    // text goes through the code page because the file holds "§" as a single byte.
    EXPECT_EQ(lesen(mak), textzucp1252(QStringLiteral("0\r\n0\r\nMOVETO\r\n5\r\n5\r\nLINETO\r\n$@\u00A7Wand\r\nPOP\r\n#\r\n#\r\n")));
    // Saving as a compiled macro translates the source without running it, so the drawing is still
    // empty.
    EXPECT_EQ(linien(), 0);

    // A menu of the user's own, a submenu and the macro in it.
    Formskript formen({antwort(QStringLiteral("Eigene")), antwort(QStringLiteral("Wände")),
                       antwort(QStringLiteral("Wand zeichnen"))});
    ausloesen("NeuesMenerstellen1");
    auto *menue = fenster->findChild<QMenu *>(QStringLiteral("M11"));
    ASSERT_NE(menue, nullptr);
    EXPECT_TRUE(menue->menuAction()->isVisible());
    EXPECT_EQ(menue->title(), QStringLiteral("Eigene"));
    ausloesen("NeueGruppeerstellen1");
    // The object names carry the position: menu 1 and submenu 1 here, and a third number for the
    // macro in it, as in "Makro1_1_1" below.
    auto *hinzufuegen = fenster->findChild<QAction *>(QStringLiteral("Makrohinzufuegen1_1"));
    ASSERT_NE(hinzufuegen, nullptr);
    {
        Dateiwahlskript wahl({{mak}});
        hinzufuegen->trigger();
    }
    auto *makro = fenster->findChild<QAction *>(QStringLiteral("Makro1_1_1"));
    ASSERT_NE(makro, nullptr);
    EXPECT_EQ(makro->text(), QStringLiteral("Wand zeichnen"));
    makro->trigger();
    EXPECT_EQ(linien(), 1);
}

TEST_F(Makroeditortest, EinundfuenfzigstesUntermenueWirdAbgelehnt)
{
    // Starts without answers and gets one just before each form, so a form that opens unasked
    // finds no answer left over.
    Formskript formen;
    formen.antworten({antwort(QStringLiteral("Viele"))});
    ausloesen("NeuesMenerstellen1");
    QAction *neu = fenster->befehl(QStringLiteral("NeueGruppeerstellen1"));
    ASSERT_NE(neu, nullptr);
    for (int i = 1; i <= 50; ++i) {
        formen.antworten({antwort(QStringLiteral("U%1").arg(i))});
        // The action must stay enabled up to and including the fiftieth submenu. The refusal is
        // then the disabled action itself, so no fifty-first form has to be answered.
        ASSERT_TRUE(neu->isEnabled()) << i;
        neu->trigger();
    }
    EXPECT_NE(fenster->findChild<QMenu *>(QStringLiteral("Untermenue1_50")), nullptr);
    EXPECT_FALSE(neu->isEnabled());
}

TEST_F(Makroeditortest, StapelGibtDasselbeMakWieDasEinzelneUebersetzen)
{
    const QByteArray quelltext = "(Text) 10 20 MOVETO % Kommentar\r\n1 2 ADD POP\r\n";
    // "b.psq" is named in the batch below but not written. The batch has to pass over it and still
    // compile "c.psq", which comes after it.
    for (const char *name : {"a.psq", "c.psq"}) {
        QFile f(datei(QString::fromLatin1(name)));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(quelltext);
    }
    editoroeffnen();
    QTest::mouseClick(editor->spbNew, Qt::LeftButton);
    // The file has CR and LF, while the editor's lines are parted by LF alone, so the CR is taken
    // out. Both ways must still compile to the same bytes.
    editor->Quelltext()->insertPlainText(QString::fromLatin1(quelltext).remove(QLatin1Char('\r')));
    {
        Dateiwahlskript wahl({{datei(QStringLiteral("einzeln.MAK")), 2}});
        ASSERT_TRUE(editor->spbSaveClick());
    }
    // Ctrl and a left click on the version label open the batch panel.
    QTest::mouseClick(editor->Label4, Qt::LeftButton, Qt::ControlModifier);
    ASSERT_TRUE(editor->Panel6->isVisible());
    editor->Memo2->setPlainText(datei(QStringLiteral("a.psq")) + QLatin1Char('\n') + datei(QStringLiteral("b.psq")) +
                                QLatin1Char('\n') + datei(QStringLiteral("c.psq")));
    QTest::mouseClick(editor->findChild<QPushButton *>(QStringLiteral("Button8")), Qt::LeftButton);
    const QByteArray einzeln = lesen(datei(QStringLiteral("einzeln.MAK")));
    // A missing file also reads as empty, so without this check two files that were never written
    // would compare as equal.
    ASSERT_FALSE(einzeln.isEmpty());
    EXPECT_EQ(lesen(datei(QStringLiteral("a.MAK"))), einzeln);
    EXPECT_EQ(lesen(datei(QStringLiteral("c.MAK"))), einzeln);
    EXPECT_FALSE(QFile::exists(datei(QStringLiteral("b.MAK"))));
}

TEST_F(Makroeditortest, AutostartMakroLaeuftBeiNeuerZeichnung)
{
    const QString mak = datei(QStringLiteral("start.mak"));
    {
        QFile f(mak);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        // Written directly in the compiled form, one token per line and two "#" at the end, so
        // this test does not depend on the editor or its compiler.
        f.write("0\r\n0\r\nMOVETO\r\n3\r\n4\r\nLINETO\r\n#\r\n#\r\n");
    }
    {
        Dateiwahlskript wahl({{mak}});
        ausloesen("AutostartMakros1");
    }
    EXPECT_EQ(pfadeinstellungen.autostartmakro, mak);
    EXPECT_TRUE(fenster->befehl(QStringLiteral("Autostartmakroentfernen1"))->isEnabled());
    Meldungsskript meldungen({KnopfNein});
    ausloesen("Neu1");
    EXPECT_EQ(linien(), 1);
    // Removed, the next new drawing stays empty.
    Meldungsskript frage({KnopfJa, KnopfNein});
    ausloesen("Autostartmakroentfernen1");
    EXPECT_TRUE(pfadeinstellungen.autostartmakro.isEmpty());
    ausloesen("Neu1");
    EXPECT_EQ(linien(), 0);
}

TEST_F(Makroeditortest, AutostartEntfernenFolgtDenEinstellungenBeimStart)
{
    // A fresh start without settings has no autostart macro to remove; a
    // start whose settings name one has.
    for (const bool gesetzt : {false, true}) {
        SCOPED_TRACE(gesetzt);
        // The old window is gone before the entry is written, and the new one is built after it,
        // so the new window meets the setting during its start.
        fenster.reset();
        if (gesetzt)
            eintragen(inipfadermitteln(), QStringLiteral("Standardpfade"), QStringLiteral("Autostart"),
                      datei(QStringLiteral("start.mak")));
        fenster.reset(static_cast<TFenster *>(formenerzeugen()));
        fenster->befehlszeile.clear();
        EXPECT_EQ(fenster->befehl(QStringLiteral("Autostartmakroentfernen1"))->isEnabled(), gesetzt);
    }
}

TEST_F(Makroeditortest, GeaenderterQuelltextFragtVorDemSchliessen)
{
    editoroeffnen();
    tippen(QStringLiteral("1 2 ADD"));
    {
        // Cancel makes the close return false and leaves the source with its text. The script sits
        // in a block of its own, so its end takes the answer away before the second close, which
        // is answered with No and drops the text.
        Meldungsskript meldungen({KnopfAbbrechen});
        EXPECT_FALSE(editor->spbcloseClick());
        EXPECT_EQ(meldungen.texte().size(), 1);
    }
    EXPECT_EQ(editor->quelltextanzahl(), 1);
    EXPECT_EQ(editor->Quelltext()->toPlainText(), QStringLiteral("1 2 ADD"));
    Meldungsskript meldungen({KnopfNein});
    EXPECT_TRUE(editor->spbcloseClick());
    EXPECT_EQ(editor->quelltextanzahl(), 0);
}

TEST_F(Makroeditortest, UnlesbarerQuelltextUndFehlendesMak)
{
    editoroeffnen();
    // A folder under the name of a source cannot be read as one.
    const QString falsch = datei(QStringLiteral("ordner.psq"));
    ASSERT_TRUE(QDir().mkpath(falsch));
    {
        Dateiwahlskript wahl({{falsch}});
        Meldungsskript meldungen;
        QTest::mouseClick(editor->spbOpen, Qt::LeftButton);
        // The failed open must not leave an empty source behind, so the count is checked as well
        // as the message.
        EXPECT_EQ(editor->quelltextanzahl(), 0);
        ASSERT_EQ(meldungen.texte().size(), 1);
        EXPECT_EQ(meldungen.texte()[0], QStringLiteral("Die Datei ") + falsch +
                                              QStringLiteral(" konnte nicht gelesen werden."));
    }
    // A macro item whose file was deleted reports it and draws nothing.
    Meldungsskript meldungen;
    // The path goes straight to the function that runs a macro file, without a menu item. Either
    // wording of the last message is accepted: the error code or the name of the file.
    makrodateiausfuehren(datei(QStringLiteral("fehlt.mak")));
    EXPECT_EQ(linien(), 0);
    ASSERT_FALSE(meldungen.texte().isEmpty());
    EXPECT_TRUE(meldungen.texte().back().contains(QStringLiteral("Fehlercode: 6")) ||
                meldungen.texte().back().contains(QStringLiteral("fehlt.mak")))
        << meldungen.texte().back().toStdString();
}

TEST_F(Makroeditortest, QuelltextWirdGefaerbt)
{
    editoroeffnen();
    tippen(QStringLiteral("(Text) 10 MOVETO % Notiz"));
    const QTextBlock zeile = editor->Quelltext()->document()->firstBlock();
    // The colouring lies in the layout's formats, on top of the text. The character formats of the
    // document itself would not show it.
    const QList<QTextLayout::FormatRange> formate = zeile.layout()->formats();
    // Looks up the first range that covers the position; a range ends before start + length.
    // Outside all ranges a default format comes back, which is not bold, so the check on the plain
    // number holds there too.
    const auto formatbei = [&](int stelle) {
        for (const QTextLayout::FormatRange &f : formate)
            if (stelle >= f.start && stelle < f.start + f.length)
                return f.format;
        return QTextCharFormat();
    };
    // The positions count from 0: "(" is 0, "Text" 1 to 4, "10" is 7 and 8, "MOVETO" starts at 10
    // and "%" stands at 17, so 20 lies inside the comment.
    EXPECT_EQ(formatbei(2).foreground().color(), QColor(0, 0, 255));  // the literal's text
    EXPECT_EQ(formatbei(0).fontWeight(), int(QFont::Bold));           // its parenthesis
    EXPECT_EQ(formatbei(10).fontWeight(), int(QFont::Bold));          // MOVETO
    EXPECT_NE(formatbei(8).fontWeight(), int(QFont::Bold));           // 10
    EXPECT_EQ(formatbei(20).foreground().color(), QColor(192, 192, 192)); // the comment
    // Without the check the source is plain.
    editor->CheckBox2->setChecked(false);
    EXPECT_TRUE(editor->Quelltext()->document()->firstBlock().layout()->formats().isEmpty());
}

TEST_F(Makroeditortest, SchliessenDesEditorsBrichtDenWartendenDialogAb)
{
    editoroeffnen();
    QTest::mouseClick(editor->spbNew, Qt::LeftButton);
    editor->Quelltext()->setPlainText(
        QStringLiteral("(Warten) 200 100 BEGINDIALOG (OK) 10 10 BUTTON ENDDIALOG 0 0 MOVETO 9 9 LINETO"));
    bool zweiterabgelehnt = false;
    bool gesehen = false;
    Meldungsskript meldungen;
    // Looks for the dialog every few milliseconds while the macro waits in it.
    QTimer takt;
    // Must run before the click below, because that click does not return while the macro waits in
    // its dialog. The timer fires inside this waiting and is what ends it.
    takt.start(10);
    int versuche = 0;
    QObject::connect(&takt, &QTimer::timeout, editor, [&] {
        QWidget *dialog = nullptr;
        for (QWidget *w : QApplication::topLevelWidgets())
            if (w->objectName() == QLatin1String("Makrodialog") && w->isVisible())
                dialog = w;
        // Gives up after 300 ticks of 10 ms, about three seconds. The editor is closed then as
        // well, and the test fails on "gesehen".
        if (!dialog && ++versuche < 300)
            return;
        takt.stop();
        gesehen = dialog != nullptr;
        // While the dialog waits, a second run is refused.
        zweiterabgelehnt = !makroausfuehren(QStringLiteral("0 0 MOVETO 1 1 LINETO"));
        // Closing the editor ends the waiting and the run with it, so the MOVETO and LINETO after
        // ENDDIALOG are not reached.
        editor->close();
    });
    QTest::mouseClick(editor->Button1, Qt::LeftButton);
    EXPECT_TRUE(gesehen);
    EXPECT_TRUE(zweiterabgelehnt);
    EXPECT_FALSE(makroaktiv());
    EXPECT_EQ(linien(), 0);
    for (QWidget *w : QApplication::topLevelWidgets())
        EXPECT_FALSE(w->objectName() == QLatin1String("Makrodialog") && w->isVisible());
}

TEST_F(Makroeditortest, HilfeZeigtDasThemaDesBefehls)
{
    editoroeffnen();
    Hilfeaufzeichnung hilfe;
    // The exact match keeps "ADD" from hitting a longer command. If the command is not in the
    // list, value(0) is null and no item is selected.
    editor->Memo1->setCurrentItem(editor->Memo1->findItems(QStringLiteral("ADD"), Qt::MatchExactly).value(0));
    QTest::mouseClick(editor->Button2, Qt::LeftButton);
    editor->Memo1->setCurrentItem(editor->Memo1->findItems(QStringLiteral("SETMULTICOLOR"), Qt::MatchExactly).value(0));
    QTest::mouseClick(editor->Button2, Qt::LeftButton);
    ASSERT_EQ(hilfe.themen().size(), 2u);
    EXPECT_EQ(hilfe.themen()[0].thema, 20006);
    EXPECT_EQ(hilfe.themen()[1].thema, 20226);
}

namespace {

// A source run with "Debugmodus": the counts of the balance check and the
// warnings of its mismatches.
struct Bilanzfall
{
    const char *quelltext;
    // IF, ENDIF, /var, DEF, "{", "}"
    const char *zaehler[6];
    // The messages expected from the run, in order; empty where the counts are in balance.
    QStringList warnungen;
};

QStringList zaehlertexte(const TMakroeditor &e)
{
    QStringList t;
    // This order has to match the one of "zaehler" in Bilanzfall and is not that of the label
    // numbers: Label14 with the count of /var comes before Label12 with that of DEF.
    for (const QLabel *l : {e.Label9, e.Label11, e.Label14, e.Label12, e.Label18, e.Label19})
        t << l->text();
    return t;
}

} // namespace

TEST_F(Makroeditortest, DebugmodusZaehltDieBilanzUndWarnt)
{
    // Lower and upper case count alike, so "if" and "IF" give 2. A mismatch warns for its own pair
    // alone: "/x /y 1 DEF" has two names and one DEF, and the other pairs stay silent.
    const std::vector<Bilanzfall> faelle = {
        {"1 IF 2 ENDIF", {"1", "1", "0", "0", "0", "0"}, {}},
        {"/a 5 DEF /b 6 DEF 3 { a b ADD POP }", {"0", "0", "2", "2", "1", "1"}, {}},
        {"1 if 2 endif 0 IF 3 ENDIF", {"2", "2", "0", "0", "0", "0"}, {}},
        {"1 IF 2", {"1", "0", "0", "0", "0", "0"}, {"Fehler: unterschiedliche Anzahl IF und ENDIF"}},
        {"/x /y 1 DEF", {"0", "0", "2", "1", "0", "0"}, {"Fehler: unterschiedliche Anzahl /var und DEF"}},
        {"2 { 1 POP", {"0", "0", "0", "0", "1", "0"}, {"Fehler: unterschiedliche Anzahl { und }"}},
        // A lone "/" declares nothing.
        {"(/) POP / POP", {"0", "0", "0", "0", "0", "0"}, {}},
    };
    editoroeffnen();
    EXPECT_FALSE(editor->Panel4->isVisible());
    QTest::mouseClick(editor->CheckBox1, Qt::LeftButton);
    ASSERT_TRUE(editor->Panel4->isVisible());
    EXPECT_EQ(editor->Panel4->minimumHeight(), 261);
    EXPECT_EQ(editor->Panel4->maximumHeight(), 261);
    QTest::mouseClick(editor->spbNew, Qt::LeftButton);
    for (const Bilanzfall &f : faelle) {
        SCOPED_TRACE(f.quelltext);
        editor->Quelltext()->setPlainText(QString::fromUtf8(f.quelltext));
        // A new script for each case, so the texts compared below come from this run alone.
        Meldungsskript meldungen;
        QTest::mouseClick(editor->Button1, Qt::LeftButton);
        QStringList erwartet;
        for (const char *z : f.zaehler)
            erwartet << QString::fromUtf8(z);
        EXPECT_EQ(zaehlertexte(*editor), erwartet);
        EXPECT_EQ(meldungen.texte(), f.warnungen);
        EXPECT_TRUE(editor->Label10->text().endsWith(QStringLiteral(" s")));
    }
}

TEST_F(Makroeditortest, DebugpanelZeigtTokensUnterprogrammeUndDialogelemente)
{
    editoroeffnen();
    QTest::mouseClick(editor->CheckBox1, Qt::LeftButton);
    tippen(QStringLiteral("1 (Teil) CALL 3 # teil# 2 RETURN"));
    QTest::mouseClick(editor->Button1, Qt::LeftButton);
    QStringList tokens;
    for (int i = 0; i < editor->Programm->count(); ++i)
        tokens << editor->Programm->item(i)->text();
    // The literal shows up with its prefix, and the compiler adds the two closing "#" after
    // RETURN. The first "#" is the one in the source, which ends the main part before the
    // subroutine "teil#".
    EXPECT_EQ(tokens, (QStringList{"1", QStringLiteral("$@§Teil"), "CALL", "3", "#", "teil#", "2", "RETURN", "#", "#"}));
    ASSERT_EQ(editor->Subprocs->count(), 1);
    EXPECT_EQ(editor->Subprocs->item(0)->text(), QStringLiteral("teil#"));

    // The elements the run's dialog used, also after it was freed at the end.
    editor->Quelltext()->setPlainText(
        QStringLiteral("(T) 100 100 BEGINDIALOG (L) 5 5 LABEL (M) 5 25 LABEL (a) 1 1 RADIOBUTTON "
                       "(c) 1 40 CHECKBOX 80 1 60 EDIT 80 1 80 EDIT"));
    // The source has two LABEL, one RADIOBUTTON, one CHECKBOX and two EDIT, which gives the counts
    // 2, 1, 1 and 2. The number after "von" is the limit shown for that kind of element.
    QTest::mouseClick(editor->Button1, Qt::LeftButton);
    EXPECT_EQ(editor->Label22->text(), QStringLiteral("2 von 1000"));
    EXPECT_EQ(editor->Label24->text(), QStringLiteral("1 von 200"));
    EXPECT_EQ(editor->Label28->text(), QStringLiteral("1 von 100"));
    EXPECT_EQ(editor->Label31->text(), QStringLiteral("2 von 100"));
    // The next run without a dialog used none.
    editor->Quelltext()->setPlainText(QStringLiteral("1 POP"));
    QTest::mouseClick(editor->Button1, Qt::LeftButton);
    EXPECT_EQ(editor->Label22->text(), QStringLiteral("0 von 1000"));
    EXPECT_EQ(editor->Label31->text(), QStringLiteral("0 von 100"));
    EXPECT_TRUE(editor->Subprocs->count() == 0);
}

TEST_F(Makroeditortest, BilanzErreichtDenEditorAuchOhneSeinenStartknopf)
{
    // A run the editor did not start (its timer resuming, another caller)
    // still fills the labels while the check runs.
    editoroeffnen();
    // Set directly in the shared run state, past the editor's check box. It is set back before the
    // results are compared, so a failed comparison cannot leave it on for later runs.
    makrolauf.debugmodus = 1;
    Meldungsskript meldungen;
    ASSERT_TRUE(makroausfuehren(QStringLiteral("1 IF 2 ENDIF 3 IF")));
    makrolauf.debugmodus = 0;
    // Two IF against one ENDIF, so this pair alone gives a warning.
    EXPECT_EQ(zaehlertexte(*editor), (QStringList{"2", "1", "0", "0", "0", "0"}));
    EXPECT_EQ(meldungen.texte(), QStringList{QStringLiteral("Fehler: unterschiedliche Anzahl IF und ENDIF")});
}

TEST_F(Makroeditortest, VariablensucheWaehltDieZeile)
{
    editoroeffnen();
    QTest::mouseClick(editor->CheckBox1, Qt::LeftButton);
    tippen(QStringLiteral("/laenge 5 DEF /breite 7 DEF"));
    QTest::mouseClick(editor->Button1, Qt::LeftButton);
    // The list begins with the predefined variables, and the macro's own follow at the end in the
    // order they were declared. So "breite" has to be the last row and PI keeps its fixed row 2.
    ASSERT_GT(editor->Variablen->count(), 44);
    // Typed with a capital although the macro declares it in small letters: the search ignores
    // letter case.
    QTest::keyClicks(editor->Edit2, QStringLiteral("Breite"));
    QTest::mouseClick(editor->Button9, Qt::LeftButton);
    ASSERT_NE(editor->Variablen->currentItem(), nullptr);
    EXPECT_EQ(editor->Variablen->currentItem()->text(), QStringLiteral("breite = 7"));
    EXPECT_EQ(editor->Variablen->currentRow(), editor->Variablen->count() - 1);
    // A predefined one; a name that is no variable leaves the row.
    editor->Edit2->setText(QStringLiteral("PI"));
    QTest::mouseClick(editor->Button9, Qt::LeftButton);
    EXPECT_EQ(editor->Variablen->currentRow(), 2);
    // An unknown name must not clear the selection, so the row of the search before stays.
    editor->Edit2->setText(QStringLiteral("hoehe"));
    QTest::mouseClick(editor->Button9, Qt::LeftButton);
    EXPECT_EQ(editor->Variablen->currentRow(), 2);
}

TEST_F(Makroeditortest, ZweitesFensterZeigtEineKopieUndSuchtDarin)
{
    editoroeffnen();
    EXPECT_TRUE(editor->Button12->isVisible());
    EXPECT_FALSE(editor->Button13->isVisible());
    EXPECT_FALSE(editor->Button14->isVisible());
    EXPECT_FALSE(editor->Memo4->isVisible());
    const QString quelltext = QStringLiteral("add 1 POP\n2 ADD\n% Notiz\n3 Add");
    tippen(QString());
    editor->Quelltext()->setPlainText(quelltext);
    QTest::mouseClick(editor->Button12, Qt::LeftButton);
    // The splitter lays out its handle on the next pass of the event loop.
    QCoreApplication::processEvents();
    ASSERT_TRUE(editor->Memo4->isVisible());
    EXPECT_TRUE(editor->Button13->isVisible());
    EXPECT_TRUE(editor->Button14->isVisible());
    EXPECT_TRUE(editor->Splitter1->handle(1)->isVisible());
    EXPECT_EQ(editor->Memo4->toPlainText(), quelltext);
    // The caret of the copy starts behind the first character. This is why the search below passes
    // over the "add" at position 0.
    EXPECT_EQ(editor->Memo4->textCursor().position(), 1);
    EXPECT_NEAR(editor->Memo4->width(), 185, 2);
    // The copy is not coloured.
    for (QTextBlock b = editor->Memo4->document()->begin(); b.isValid(); b = b.next())
        EXPECT_TRUE(b.layout()->formats().isEmpty());

    // The search in the copy starts after the caret and ignores letter case;
    // the source and its status line stay.
    editor->Quelltext()->moveCursor(QTextCursor::Start);
    const QString status = editor->Statuspanel->text();
    QTest::keyClicks(editor->Edit1, QStringLiteral("ADD"));
    std::vector<int> anfaenge;
    for (int i = 0; i < 3; ++i) {
        QTest::mouseClick(editor->Button14, Qt::LeftButton);
        anfaenge.push_back(editor->Memo4->textCursor().selectionStart());
    }
    // From position 1 the next hits are "ADD" at 12 and "Add" at 26. After that there is no
    // further one, the search does not wrap round, and the third click leaves the selection at 26.
    EXPECT_EQ(anfaenge, (std::vector<int>{12, 26, 26}));
    EXPECT_EQ(editor->Memo4->textCursor().selectedText(), QStringLiteral("Add"));
    EXPECT_EQ(editor->Quelltext()->textCursor().position(), 0);
    EXPECT_EQ(editor->Statuspanel->text(), status);

    // Closed, the copy keeps its text; the source is untouched.
    QTest::mouseClick(editor->Button13, Qt::LeftButton);
    EXPECT_FALSE(editor->Memo4->isVisible());
    EXPECT_FALSE(editor->Button13->isVisible());
    EXPECT_FALSE(editor->Button14->isVisible());
    EXPECT_EQ(editor->Memo4->toPlainText(), quelltext);
    EXPECT_EQ(editor->Quelltext()->toPlainText(), quelltext);
}

namespace {

// Every text the editor's status panel shows while it lives, each once: each
// progress step the macro services pass to the panel (the compile), as the
// panel then reads, and what a zero timer reads whenever messages run (the
// editor's own source check sets the panel itself).
class Editorstatusbeobachter : public Makrooberflaeche
{
public:
    // Takes the place of the registered services and puts them back when it ends, so observers
    // must end in the reverse order of their start. The label has to outlive the observer. Of the
    // services it passes on quelltextfortschritt; the others answer as Makrooberflaeche does
    // meanwhile.
    explicit Editorstatusbeobachter(const QLabel &status) : status_(status), vorher_(meldewege().makro)
    {
        meldewege().makro = this;
        QObject::connect(&uhr_, &QTimer::timeout, &uhr_, [this] { notieren(); });
        uhr_.start(0);
    }
    ~Editorstatusbeobachter() override { meldewege().makro = vorher_; }
    void quelltextfortschritt(const QString &text) override
    {
        // The old services have to go first: they set the panel, and notieren then reads the new
        // text from it.
        vorher_->quelltextfortschritt(text);
        notieren();
    }
    void notieren()
    {
        // Compared with the last text alone, so a text can be listed again once another has stood
        // in between.
        if (texte.isEmpty() || texte.back() != status_.text())
            texte << status_.text();
    }
    // The texts that begin so.
    QStringList mit(const QString &anfang) const
    {
        QStringList t;
        for (const QString &s : texte)
            if (s.startsWith(anfang))
                t << s;
        return t;
    }
    QStringList texte;

private:
    const QLabel &status_;
    // Borrowed, not owned: it receives the forwarded progress and is registered again at the end.
    Makrodienste *vorher_;
    QTimer uhr_;
};

// There is no line break after the last line, so the result has exactly as many lines as asked
// for.
QString quelltextzeilen(int anzahl, const QString &zeile)
{
    QStringList z;
    for (int i = 0; i < anzahl; ++i)
        z << zeile;
    return z.join(QLatin1Char('\n'));
}

} // namespace

TEST_F(Makroeditortest, DerEditorGehtAusDemBildSolangeSeinMakroWartet)
{
    editoroeffnen();
    editor->move(120, 60);
    QCoreApplication::processEvents();
    // Read back after the events have run and not taken as 120 and 60, since the window system may
    // place the window differently.
    const int links = editor->x();
    const int oben = editor->y();
    // GETCURSOR halts the run until the drawing is clicked, and the rest draws a line to that
    // point. Unlike a macro waiting in a dialog, this one lets the click on the start button
    // return.
    tippen(QStringLiteral("GETCURSOR 0 0 MOVETO cursorx cursory LINETO"));
    Meldungsskript meldungen;
    QTest::mouseClick(editor->Button1, Qt::LeftButton);
    ASSERT_EQ(makrowarten.makrowartet, 1);
    // 5000 pixels to the left, out of sight of the drawing it waits on (off
    // every screen the test platform drops the window frame of 2 pixels).
    EXPECT_NEAR(editor->x(), links - 5000, 2);
    EXPECT_LT(editor->frameGeometry().right(), 0);
    EXPECT_EQ(editor->y(), oben);
    EXPECT_TRUE(editor->isVisible());

    // The click resumes the macro; its end brings the editor back.
    QApplication::setActiveWindow(fenster.get());
    global.mausstopp = 0;
    TZeichenflaeche *flaeche = fenster->ansicht().Zeichenflaeche;
    // The pointer, the move and the click all use the same point, so the position the macro gets
    // does not depend on where the mouse was before.
    mauszeigersetzen(flaeche->mapToGlobal(QPoint(200, 150)));
    QTest::mouseMove(flaeche, {200, 150});
    QTest::mouseClick(flaeche, Qt::LeftButton, {}, {200, 150});
    // The macro resumes from the event loop after the click, so both flags are awaited: the
    // waiting has to be over and the run has to have ended.
    WARTE_BIS(makrowarten.makrowartet == 0 && global.makrolaeuft == 0, 5000);
    EXPECT_EQ(linien(), 1);
    EXPECT_EQ(editor->x(), links);
    EXPECT_EQ(editor->y(), oben);
    EXPECT_TRUE(meldungen.texte().isEmpty()) << meldungen.texte().join('\n').toStdString();

    // "Makros > Editor..." while the macro waits brings it into view at once,
    // and the end of the run leaves it there.
    QTest::mouseClick(editor->Button1, Qt::LeftButton);
    ASSERT_LT(editor->x(), 0);
    ausloesen("Editor1");
    EXPECT_NEAR(editor->x(), links, 2); // 5000 to the right of where it lay
    // The shift by 30 tells two outcomes apart: an editor put back by the end of the run would
    // stand at "links", one left alone at "links + 30".
    editor->move(links + 30, oben);
    makroabbrechen();
    EXPECT_EQ(editor->x(), links + 30);

    // In the debug mode the editor shows the run and stays.
    QTest::mouseClick(editor->CheckBox1, Qt::LeftButton);
    QTest::mouseClick(editor->Button1, Qt::LeftButton);
    ASSERT_EQ(makrowarten.makrowartet, 1);
    EXPECT_EQ(editor->x(), links + 30);
    makroabbrechen();
    // The second click switches the debug mode off again, so it does not last beyond this test.
    QTest::mouseClick(editor->CheckBox1, Qt::LeftButton);
}

TEST_F(Makroeditortest, LangerQuelltextZeigtDasUebersetzenInDerStatuszeile)
{
    editoroeffnen();
    tippen(QString());
    editor->Quelltext()->setPlainText(quelltextzeilen(350, QStringLiteral("1 POP")));
    {
        Editorstatusbeobachter status(*editor->Statuspanel);
        QTest::mouseClick(editor->Button1, Qt::LeftButton);
        // The values are multiples of 29: 100 of 350 lines are 28.57 percent, rounded once and
        // then added up. Shares taken afresh would read 57 and 86 for the second and third step.
        EXPECT_EQ(status.mit(QStringLiteral(" Compiliere")),
                  (QStringList{" Compiliere Quelltext: 29%", " Compiliere Quelltext: 58%", " Compiliere Quelltext: 87%"}));
    }
    // Emptied when the compile is done.
    EXPECT_TRUE(editor->Statuspanel->text().isEmpty());
    // Each line pushes a number and takes it off again, so an empty stack is what a complete run
    // leaves.
    EXPECT_TRUE(makrolauf.stapel.empty());
}

TEST_F(Makroeditortest, QuelltextpruefungZeigtFortschrittUndZeit)
{
    editoroeffnen();
    tippen(QString());
    // 349 lines and the last one make 350, the same length as in the compile test, so the same
    // percentages are expected. The keyword in the last line shows whether the check got to the
    // end.
    editor->Quelltext()->setPlainText(quelltextzeilen(349, QStringLiteral("1 POP")) + QStringLiteral("\n2 ADD"));
    // Switched off first, so that the click below switches it on and starts the check over the
    // whole source. It also removes the colours, which makes the later ones proof of this check.
    editor->CheckBox2->setChecked(false);
    const QTextBlock letzte = editor->Quelltext()->document()->lastBlock();
    ASSERT_TRUE(letzte.layout()->formats().isEmpty());
    {
        Editorstatusbeobachter status(*editor->Statuspanel);
        QTest::mouseClick(editor->CheckBox2, Qt::LeftButton);
        ASSERT_TRUE(editor->CheckBox2->isChecked());
        EXPECT_EQ(status.mit(QStringLiteral(" Pr")), (QStringList{QString::fromUtf8(" Prüfe Quelltext: 29%"),
                                                                   QString::fromUtf8(" Prüfe Quelltext: 58%"),
                                                                   QString::fromUtf8(" Prüfe Quelltext: 87%")}));
    }
    EXPECT_TRUE(editor->Statuspanel->text().isEmpty());
    // Coloured to its last line: ADD is a keyword.
    ASSERT_FALSE(letzte.layout()->formats().isEmpty());
    EXPECT_EQ(letzte.layout()->formats().front().format.fontWeight(), int(QFont::Bold));
    EXPECT_TRUE(QRegularExpression(QStringLiteral("^\\d+,\\d\\d s$")).match(editor->Label10->text()).hasMatch())
        << editor->Label10->text().toStdString();
    // Back from another source the check runs again.
    QTest::mouseClick(editor->spbNew, Qt::LeftButton);
    {
        Editorstatusbeobachter status(*editor->Statuspanel);
        // Going back to the first source is enough to run the check again, and it passes the same
        // three steps.
        editor->PageControl1->setCurrentIndex(0);
        EXPECT_EQ(status.mit(QStringLiteral(" Pr")).size(), 3);
    }

    // The time taken: hundredths of a second taken to the nearest.
    editor->Quelltext()->setPlainText(QStringLiteral("1 2 ADD"));
    editor->CheckBox2->setChecked(false);
    {
        // The scripted clock moves on by 50 ms with each reading, so start and end of the check
        // lie one step apart: 50 ms are 5 hundredths, shown as "0,05 s". The real duration has no
        // part in it.
        Uhrskript uhr(1000);
        uhr.jeablesung(50);
        editor->CheckBox2->setChecked(true);
    }
    EXPECT_EQ(editor->Label10->text(), QStringLiteral("0,05 s"));
}

TEST(Pruefzeit, SekundenMitZweiStellenUndKomma)
{
    // Halves go to the even neighbour: 15 ms are 1.5 hundredths and become 2, 1225 ms are 122.5
    // and become 122, 1235 ms are 123.5 and become 124. Longer times stay in seconds, so 61000 ms
    // do not turn into minutes.
    const std::pair<int64_t, const char *> faelle[] = {
        {0, "0,00 s"},      {4, "0,00 s"},      {5, "0,00 s"}, // 0.5 hundredths: to the even 0
        {15, "0,02 s"},     {50, "0,05 s"},     {1225, "1,22 s"},
        {1235, "1,24 s"},   {1234, "1,23 s"},   {61000, "61,00 s"},
    };
    for (const auto &[ms, text] : faelle)
        EXPECT_EQ(pruefzeittext(ms), QString::fromLatin1(text)) << ms;
}
