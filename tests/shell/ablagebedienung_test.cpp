// Copy and paste as the user does it on the real main window: the arrow
// tool picks a circle by a click, Ctrl+C copies it, a click on empty canvas
// sets the insertion point, Ctrl+V pastes the circle centred there, Ctrl+Z
// takes the paste back and Del deletes the selection.
#include <QApplication>
#include <QClipboard>
#include <QTest>
#include <string>
#include <vector>

#include "gemeinsam/zeichnungsbau.h"
#include "kernel/speicher/global.h"
#include "kernel/speicher/objektspeicher.h"
#include "kernel/speicher/undo.h"
#include "input/eingabezustand.h"
#include "platform/meldung.h"
#include "platform/mauszeiger.h"
#include "shell/fenster/fenster.h"
#include "werkzeugfenster.h"
#include "gemeinsam/warten.h"

namespace ablagebedienung_test {

class Ablagebedienung : public Werkzeugfenster
{
protected:
    void SetUp() override
    {
        Werkzeugfenster::SetUp();
        QApplication::setActiveWindow(fenster.get());
        QGuiApplication::clipboard()->clear();
        global.massstab = 100.0;
        speicher.ursprungx = speicher.ursprungy = 0;
        undoschrittanlegen();
    }
    void TearDown() override
    {
        QGuiApplication::clipboard()->clear();
        Werkzeugfenster::TearDown();
    }
    QWidget *flaeche() const { return fenster->ansicht().Zeichenflaeche; }
    void bewegen(QPoint p) override
    {
        mauszeigersetzen(flaeche()->mapToGlobal(p));
        QTest::mouseMove(flaeche(), p);
    }
    // A click with real mouse events; the arrow tool holds the press back
    // for a double click until its timer decides it was a single one.
    void tippen(QPoint p)
    {
        bewegen(p);
        QTest::mousePress(flaeche(), Qt::LeftButton, {}, p);
        WARTE_GLEICH(int(eingabe.doppelklickphase), 0, 2000);
        QTest::mouseRelease(flaeche(), Qt::LeftButton, {}, p);
    }
    void taste(Qt::Key k, Qt::KeyboardModifiers m = Qt::ControlModifier)
    {
        fenster->Timer6Timer(); // the command state follows selection and clipboard
        QTest::keyClick(fenster.get(), k, m);
    }
};

TEST_F(Ablagebedienung, KlickenKopierenKlickenEinfuegenRueckgaengigLoeschen)
{
    Zeichnungsbau::kreis({150, 120}, 20);
    const std::vector<std::string> vorher = Zeichnungsbau::zeichnung();
    werkzeug(100);
    tippen({170, 120});
    ASSERT_EQ(speicher.auswahlvorhanden, 1);
    taste(Qt::Key_C);
    tippen({500, 400});
    EXPECT_EQ(global.cursorx, 500.0);
    EXPECT_EQ(global.cursory, 400.0);
    Meldungsskript skript;
    taste(Qt::Key_V);
    EXPECT_TRUE(skript.meldungen().empty());
    std::vector<std::string> danach = vorher;
    danach.push_back("2 500.000000 400.000000 20.000000 20.000000 0.000000 360.000000 0.000000 0.000000");
    EXPECT_EQ(Zeichnungsbau::zeichnung(), danach);

    taste(Qt::Key_Z);
    EXPECT_EQ(Zeichnungsbau::zeichnung(), vorher);

    tippen({170, 120});
    ASSERT_EQ(speicher.auswahlvorhanden, 1);
    taste(Qt::Key_Delete, {});
    EXPECT_TRUE(Zeichnungsbau::zeichnung().empty());
    ohnerest();
}

} // namespace ablagebedienung_test
