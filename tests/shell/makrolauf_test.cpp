// A macro run on the real main window: the run panel with its stop button,
// a GETCURSOR that waits until a click on the surface resumes it, the line
// it then draws in the store, and what is refused or stopped meanwhile.
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <QToolButton>

#include "files/zeichenhilfeneinstellungen.h"
#include "gemeinsam/warten.h"
#include "input/makrowarten.h"
#include "kernel/bemassung/masse.h"
#include "kernel/speicher/geometriezugriff.h"
#include "kernel/speicher/global.h"
#include "kernel/speicher/objektspeicher.h"
#include "macro/makrointerpreter.h"
#include "macro/makrolauf.h"
#include "platform/mauszeiger.h"
#include "platform/meldung.h"
#include "shell/dateien/neuezeichnung.h"
#include "shell/dateien/oeffnen.h"
#include "shell/makro/makroeditor.h"
#include "shell/fenster/shellzustand.h"
#include "shell/startumgebung.h"
#include "shell/ansicht/zeichenflaeche.h"
#include "shell/werkzeugfenster.h"

namespace makrolauf_test {

// The tool window's 800 x 600 canvas with a new drawing at zoom 1.
class Makrolauf : public Werkzeugfenster
{
protected:
    TZeichenflaeche *flaeche_ = nullptr;

    void SetUp() override
    {
        Werkzeugfenster::SetUp();
        flaeche_ = fenster->ansicht().Zeichenflaeche;
        neuezeichnunganlegen();
        ohnezeichenhilfen();
        zeichenhilfeneinstellungen.fangaktiv = 0;
        zeichenhilfeneinstellungen.winkelraster = 0;
        global.zoomfaktor = 1.0;
        speicher.ursprungx = 0;
        speicher.ursprungy = 0;
        fenster->ansicht().Figurzeichnen();
        global.mausstopp = 0;
    }
    void TearDown() override
    {
        makroabbrechen();
        Werkzeugfenster::TearDown();
    }

    QWidget *panel() const { return fenster->findChild<QWidget *>(QStringLiteral("Makropanel")); }
    QToolButton *abbruchknopf() const
    {
        return fenster->findChild<QToolButton *>(QStringLiteral("MakroAbbruchbutton"));
    }
    void klicken(QPoint p, Qt::MouseButton knopf = Qt::LeftButton)
    {
        mauszeigersetzen(flaeche_->mapToGlobal(p));
        QTest::mouseMove(flaeche_, p);
        QTest::mouseClick(flaeche_, knopf, {}, p);
    }
    static int linienanzahl()
    {
        int n = 0;
        for (int32_t i = 1; i <= speicher.objektanzahl; ++i)
            n += eintraglebt(i) && speicher.objekttyp[i] == 1;
        return n;
    }
};

TEST_F(Makrolauf, GetcursorWartetAufDenKlickUndZeichnetDanach)
{
    Meldungsskript meldungen;
    ASSERT_TRUE(makroausfuehren(QStringLiteral("0 0 MOVETO GETCURSOR cursorx cursory LINETO")));
    // The macro waits: tool 39, the run panel with its stop button shown.
    EXPECT_EQ(global.funktion, 39);
    EXPECT_EQ(makrowarten.makrowartet, 1);
    ASSERT_NE(panel(), nullptr);
    EXPECT_TRUE(panel()->isVisible());
    ASSERT_NE(abbruchknopf(), nullptr);
    EXPECT_EQ(abbruchknopf()->toolTip(), QStringLiteral("Makro ausführung abbrechen"));
    EXPECT_EQ(linienanzahl(), 0);

    klicken({300, 200});
    WARTE_BIS(linienanzahl() == 1, 5000);
    EXPECT_TRUE(meldungen.texte().isEmpty()) << meldungen.texte().join('\n').toStdString();
    int32_t linie = 0;
    for (int32_t i = 1; i <= speicher.objektanzahl; ++i)
        if (eintraglebt(i) && speicher.objekttyp[i] == 1)
            linie = i;
    double x1, y1, x2, y2;
    linienpunktelesen(linie, x1, y1, x2, y2);
    // From the user origin to the clicked point.
    EXPECT_NEAR(x1, global.nullpunktx, 1e-6);
    EXPECT_NEAR(y1, global.nullpunkty, 1e-6);
    EXPECT_NEAR(x2, 300.0, 1e-6);
    EXPECT_NEAR(y2, 200.0, 1e-6);
    EXPECT_EQ(makrowarten.makrowartet, 0);
    EXPECT_NE(global.funktion, 39);
    EXPECT_FALSE(panel()->isVisible());
}

// A macro started from the editor waits for a click while the editor holds
// the input: the pointer's moves over the inactive main window reach no
// tool, and the click that makes the window active again gives the macro
// its own point, not the point of the last move the tool saw.
TEST_F(Makrolauf, KlickNachDemEditorGibtDemMakroSeinenPunkt)
{
    Meldungsskript meldungen;
    fenster->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(fenster.get()));
    mauszeigersetzen(flaeche_->mapToGlobal(QPoint(100, 100)));
    QTest::mouseMove(flaeche_, {100, 100}); // the last move a tool sees
    ausloesen("Editor1");
    auto *editor = fenster->findChild<TMakroeditor *>(QStringLiteral("Makroeditor"));
    ASSERT_NE(editor, nullptr);
    const struct Aufraeumen
    {
        TMakroeditor *e;
        ~Aufraeumen()
        {
            while (e->quelltextanzahl() > 0) {
                e->Quelltext()->document()->setModified(false);
                e->spbcloseClick();
            }
            e->hide();
        }
    } aufraeumen{editor};
    editor->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(editor));
    QTest::mouseClick(editor->spbNew, Qt::LeftButton);
    ASSERT_NE(editor->Quelltext(), nullptr);
    QTest::keyClicks(editor->Quelltext(), QStringLiteral("0 0 MOVETO GETCURSOR cursorx cursory LINETO"));
    QTest::mouseClick(editor->Button1, Qt::LeftButton);
    ASSERT_EQ(makrowarten.makrowartet, 1) << meldungen.texte().join('\n').toStdString();
    ASSERT_EQ(shell.fensteraktiv, 0);
    const QPoint punkt(300, 200);
    mauszeigersetzen(flaeche_->mapToGlobal(punkt));
    QTest::mouseMove(flaeche_, punkt);
    fenster->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(fenster.get()));
    QTest::mouseClick(flaeche_, Qt::LeftButton, {}, punkt);
    WARTE_BIS(linienanzahl() == 1, 5000);
    int32_t linie = 0;
    for (int32_t i = 1; i <= speicher.objektanzahl; ++i)
        if (eintraglebt(i) && speicher.objekttyp[i] == 1)
            linie = i;
    double x1, y1, x2, y2;
    linienpunktelesen(linie, x1, y1, x2, y2);
    EXPECT_NEAR(x2, 300.0, 1e-6);
    EXPECT_NEAR(y2, 200.0, 1e-6);
}

TEST_F(Makrolauf, RechtsklickSetztMitTaste2Fort)
{
    Meldungsskript meldungen;
    ASSERT_TRUE(makroausfuehren(QStringLiteral("GETCURSOR mousebutton")));
    klicken({100, 100}, Qt::RightButton);
    WARTE_BIS(makrowarten.makrowartet == 0, 5000);
    EXPECT_EQ(makrolauf.stapel, std::vector<QString>{QStringLiteral("2")});
}

TEST_F(Makrolauf, LinksklickDerDasSymbolSetztGibtTaste1)
{
    Meldungsskript meldungen;
    makrowarten.makromaustaste = 0;
    ASSERT_TRUE(makroausfuehren(QStringLiteral(
        "(Tisch) BEGINGROUP 0 0 MOVETO 10 10 LINETO ENDGROUP (Tisch) 0 0 0 MOVESYMBOL mousebutton")));
    ASSERT_EQ(makrowarten.makrosymbolverschieben, 1) << meldungen.texte().join('\n').toStdString();
    klicken({200, 150});
    WARTE_BIS(makrowarten.makrowartet == 0, 5000);
    EXPECT_EQ(makrolauf.stapel, std::vector<QString>{QStringLiteral("1")});
}

TEST_F(Makrolauf, WaehrendDesWartensBleibtDieZeichnung)
{
    Meldungsskript meldungen;
    ASSERT_TRUE(makroausfuehren(QStringLiteral("GETCURSOR 0 0 MOVETO 10 10 LINETO")));
    // Opening a plan and starting a second macro are refused.
    EXPECT_FALSE(zeichnungladen(QStringLiteral("/gibt/es/nicht.pla")));
    EXPECT_FALSE(makroausfuehren(QStringLiteral("1")));
    ASSERT_EQ(meldungen.texte().size(), 2);
    EXPECT_TRUE(meldungen.texte()[0].startsWith(QStringLiteral("Ein Makro läuft oder wartet")));
    EXPECT_TRUE(meldungen.texte()[1].startsWith(QStringLiteral("Es läuft bereits ein Makro.")));
    // The stop button ends the waiting macro: no line, the tool back.
    abbruchknopf()->click();
    EXPECT_EQ(makrowarten.makrowartet, 0);
    EXPECT_NE(global.funktion, 39);
    EXPECT_FALSE(panel()->isVisible());
    klicken({100, 100});
    QTest::qWait(300);
    EXPECT_EQ(linienanzahl(), 0);
}

TEST_F(Makrolauf, SchliessenDesFenstersBeendetDenWartendenMakro)
{
    Meldungsskript meldungen{KnopfNein};
    ASSERT_TRUE(makroausfuehren(QStringLiteral("GETCURSOR 0 0 MOVETO 10 10 LINETO")));
    ASSERT_EQ(makrowarten.makrowartet, 1);
    fenster->close();
    EXPECT_FALSE(fenster->isVisible());
    EXPECT_EQ(makrowarten.makrowartet, 0);
    EXPECT_EQ(global.makrolaeuft, 0);
    EXPECT_EQ(linienanzahl(), 0);
    // The next test gets a window of its own.
    fenster.reset(static_cast<TFenster *>(formenerzeugen()));
}

TEST_F(Makrolauf, AbbruchknopfHaeltEinenLaufendenMakroAn)
{
    Meldungsskript meldungen;
    bool geklickt = false;
    // The click reaches the button while the interpreter lets the window
    // messages through. It is given only once the macro runs: on a loaded
    // machine the start of the run can take longer than the timer, and a
    // click before it would leave the long loop to run to its end.
    QTimer klicker;
    klicker.setInterval(100);
    QObject::connect(&klicker, &QTimer::timeout, fenster.get(), [&] {
        if (global.makrolaeuft && !geklickt) {
            geklickt = true;
            abbruchknopf()->click();
        }
    });
    klicker.start();
    ASSERT_TRUE(makroausfuehren(QStringLiteral("2000000000 { 1 POP }")));
    klicker.stop();
    EXPECT_TRUE(geklickt);
    EXPECT_EQ(makrolauf.makrofehler, 1);
    EXPECT_EQ(global.makrolaeuft, 0);
    EXPECT_FALSE(panel()->isVisible());
    EXPECT_TRUE(meldungen.texte().isEmpty());
}

TEST_F(Makrolauf, HinweisUndFehlerboxImFenster)
{
    Meldungsskript meldungen;
    ASSERT_TRUE(makroausfuehren(QStringLiteral("(Bitte klicken) SHOWHINT GETCURSOR")));
    auto *hinweis = fenster->findChild<QLabel *>(QStringLiteral("Hintpanel"));
    ASSERT_NE(hinweis, nullptr);
    EXPECT_TRUE(hinweis->isVisible());
    EXPECT_EQ(hinweis->text(), QStringLiteral("Bitte klicken"));
    makroabbrechen();
    EXPECT_FALSE(hinweis->isVisible());

    ASSERT_TRUE(makroausfuehren(QStringLiteral("1\nADD")));
    ASSERT_EQ(meldungen.meldungen().size(), 1u);
    EXPECT_EQ(meldungen.meldungen()[0].text, QStringLiteral("Zuwenig Parameter für ADD"));
    EXPECT_EQ(meldungen.meldungen()[0].titel, QStringLiteral("Makrofehler in Zeile 2"));
}

} // namespace makrolauf_test
