// "Schritt zurück" / "Schritt vor" on the real main window: through Ctrl+Z and
// Ctrl+Y of the menu "&Bearbeiten" and through the tool buttons, with the
// selection dropped, the rotate panel cancelled and context help.
#include <QApplication>
#include <QAction>
#include <QLineEdit>
#include <QTest>
#include <QToolButton>
#include <functional>

#include "gemeinsam/zeichnungsbau.h"
#include "kernel/speicher/global.h"
#include "kernel/speicher/meldewege.h"
#include "kernel/speicher/objektspeicher.h"
#include "kernel/speicher/undo.h"
#include "shell/dateien/neuezeichnung.h"
#include "shell/fenster/fenster.h"
#include "shell/ansicht/zeichenflaeche.h"
#include "startumgebung.h"

namespace schrittbefehle_test {

class Schrittbefehle : public Gemeinsamesfenster
{
protected:
    QList<int> themen;
    int32_t linie = 0;

    void SetUp() override
    {
        Gemeinsamesfenster::SetUp();
        fenster->dienste.hilfethemazeigen = [this](int thema) { themen << thema; };
        fenster->show();
        QApplication::setActiveWindow(fenster.get());
        neuezeichnunganlegen();
        global.zoomfaktor = 1.0;
        speicher.ursprungx = 0;
        speicher.ursprungy = 0;
        undoschrittanlegen();
        linie = Zeichnungsbau::linie({10, 50}, {300, 50});
        fenster->Timer6Timer(); // enables "&Undo"
    }
    QToolButton *knopf(const char *name) const
    {
        return fenster->findChild<QToolButton *>(QString::fromLatin1(name));
    }
    bool liniegezeigt() const
    {
        return fenster->ansicht().Zeichenflaeche->bildschirmbild.pixel(100, 50) == qRgb(0, 0, 0);
    }
};

TEST_F(Schrittbefehle, TastenUndKnoepfeNehmenDenSchrittZurueckUndWiederHer)
{
    const auto knopfklick = [](TFenster &f, const char *name) {
        f.findChild<QToolButton *>(QString::fromLatin1(name))->click();
    };
    const struct
    {
        const char *name;
        std::function<void(TFenster &)> zurueck, vor;
    } wege[] = {
        {"Strg+Z / Strg+Y", [](TFenster &f) { QTest::keyClick(&f, Qt::Key_Z, Qt::ControlModifier); },
         [](TFenster &f) { QTest::keyClick(&f, Qt::Key_Y, Qt::ControlModifier); }},
        {"Knoepfe", [&](TFenster &f) { knopfklick(f, "ToolButton21"); },
         [&](TFenster &f) { knopfklick(f, "ToolButton22"); }},
    };
    for (const auto &weg : wege) {
        SCOPED_TRACE(weg.name);
        fenster->Timer6Timer();
        fenster->ansicht().Figurzeichnen();
        ASSERT_TRUE(liniegezeigt());
        speicher.objektmarkiert[linie] = 1;
        speicher.auswahlvorhanden = 1;
        weg.zurueck(*fenster);
        EXPECT_FALSE(eintraglebt(linie));
        EXPECT_EQ(speicher.auswahlvorhanden, 0);
        EXPECT_EQ(speicher.objektmarkiert[linie], 0);
        EXPECT_FALSE(liniegezeigt());
        fenster->Timer6Timer(); // enables "&Redo"
        weg.vor(*fenster);
        EXPECT_TRUE(eintraglebt(linie));
        EXPECT_TRUE(liniegezeigt());
    }
}

TEST_F(Schrittbefehle, TastenWirkenAuchAusDemFokushalter)
{
    // After a click on the canvas the hidden focus field holds the focus;
    // an edit field would keep Ctrl+Z, Ctrl+Y and Del for itself.
    fenster->setdummyfocus();
    ASSERT_TRUE(fenster->dummy->hasFocus());
    QTest::keyClick(fenster->dummy, Qt::Key_Z, Qt::ControlModifier);
    EXPECT_FALSE(eintraglebt(linie));
    fenster->Timer6Timer(); // enables "&Redo"
    QTest::keyClick(fenster->dummy, Qt::Key_Y, Qt::ControlModifier);
    EXPECT_TRUE(eintraglebt(linie));
    EXPECT_TRUE(fenster->dummy->text().isEmpty());
}

TEST_F(Schrittbefehle, DrehfeldWirdVorherAbgebrochen)
{
    struct Zaehler : Werkzeugstart
    {
        int abbrueche = 0;
        void drehungabbrechen() override { ++abbrueche; }
    } zaehler;
    Werkzeugstart *vorher = meldewege().werkzeugstart;
    meldewege().werkzeugstart = &zaehler;
    for (const uint16_t funktion : {1, 600, 608}) {
        global.funktion = funktion;
        fenster->Undo1Click();
        fenster->Redo1Click();
    }
    meldewege().werkzeugstart = vorher;
    EXPECT_EQ(zaehler.abbrueche, 2); // undo and redo, each with the rotate panel open
}

TEST_F(Schrittbefehle, KontexthilfeZeigtDasThema)
{
    // The menu item shows its topic and ends help mode.
    fenster->ToolButton50->click();
    fenster->befehl(QStringLiteral("Undo1"))->trigger();
    EXPECT_TRUE(eintraglebt(linie));
    EXPECT_FALSE(hilfemoduspruefen());
    // The button shows its Tag and leaves help mode on.
    fenster->ToolButton50->click();
    knopf("ToolButton21")->click();
    knopf("ToolButton22")->setEnabled(true); // nothing to redo: shown for its help
    knopf("ToolButton22")->click();
    EXPECT_TRUE(eintraglebt(linie));
    EXPECT_TRUE(hilfemoduspruefen());
    EXPECT_EQ(themen, (QList<int>{10201, 10201, 10202}));
}

} // namespace schrittbefehle_test
