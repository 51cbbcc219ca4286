// The guard of the long raster operations: whatever way the work ends, the
// form is closed and the busy flag, the wait cursor and the main window's
// commands are put back; a lack of memory gives its message.
#include <QApplication>
#include <gtest/gtest.h>
#include <new>

#include "gemeinsam/meldeprotokoll.h"
#include "kernel/speicher/objektspeicher.h"
#include "platform/meldung.h"
#include "platform/zustandsanmeldung.h"
#include "raster/bitmapstatus.h"

namespace bitmapstatus_test {

// Runs commands through bitmapbefehlausfuehren and looks at what is left after they end by an
// exception, by a refusal or by Esc. A Bitmapvorgang living inside the command holds the busy
// state, and leaving its scope gives that state back. The fixture logs the calls to the platform
// in protokoll, so the tests can check their number and order. The program state is global and is
// therefore reset before and after each test.
class Bitmapvorgangtest : public ::testing::Test
{
protected:
    Meldeprotokoll protokoll;
    void SetUp() override
    {
        programmzustandzuruecksetzen();
        protokoll.anmelden({Meldeweg::fortschritt});
    }
    void TearDown() override { programmzustandzuruecksetzen(); }
    static bool formsichtbar()
    {
        // The form is found by its object name among the top-level windows, so renaming it would
        // make this return false at all times. A hidden form counts as closed.
        for (QWidget *w : QApplication::topLevelWidgets())
            if (w->objectName() == QLatin1String("Bitmapstatus") && w->isVisible())
                return true;
        return false;
    }
};

TEST_F(Bitmapvorgangtest, SpeichermangelSchliesstAllesUndMeldetIhn)
{
    Meldungsskript skript;
    // The result is true although the work threw: it tells that the command was started, not that
    // it succeeded.
    EXPECT_TRUE(bitmapbefehlausfuehren([] {
        Bitmapvorgang vorgang;
        vorgang.formzeigen(QStringLiteral("Umwandeln in Graustufen"));
        EXPECT_EQ(speicher.beschaeftigt, 1);
        EXPECT_TRUE(formsichtbar());
        throw std::bad_alloc();
    }));
    EXPECT_EQ(skript.texte(), QStringList{QStringLiteral("Der Speicher reicht nicht zum Durchführen dieser Funktion.")});
    EXPECT_FALSE(formsichtbar());
    EXPECT_EQ(speicher.beschaeftigt, 0);
    EXPECT_FALSE(bitmapvorganglaeuft());
    EXPECT_EQ(protokoll.anzahl("hauptbefehlesperren"), 2);
    // The calls nest like brackets: the wait cursor comes first and goes last, with the lock of
    // the main commands inside it.
    const std::vector<std::string> erwartet = {"wartecursor 1", "hauptbefehlesperren 1", "hauptbefehlesperren 0",
                                               "wartecursor 0"};
    std::vector<std::string> gesehen;
    for (const Aufruf &a : protokoll.aufrufe)
        if (a.name == "wartecursor" || a.name == "hauptbefehlesperren")
            gesehen.push_back(a.zeile());
    EXPECT_EQ(gesehen, erwartet);
}

TEST_F(Bitmapvorgangtest, AndereFehlerEndenStillUndEinZweiterBefehlWirdAbgewiesen)
{
    Meldungsskript skript;
    // Starts as true so that only the refusal of the inner call can turn it to false.
    bool zweiter = true;
    bitmapbefehlausfuehren([&] {
        Bitmapvorgang vorgang;
        zweiter = bitmapbefehlausfuehren([] {});
        // An int is no std::exception, so a handler for that class alone would let it through.
        throw 7;
    });
    EXPECT_FALSE(zweiter);
    EXPECT_TRUE(skript.texte().isEmpty());
    EXPECT_EQ(speicher.beschaeftigt, 0);
}

TEST_F(Bitmapvorgangtest, FortschrittLaesstNurBeiNeuemProzentNachrichtenDurch)
{
    Bitmapvorgang vorgang;
    vorgang.formzeigen(QStringLiteral("Invertieren"));
    // Drops the calls made while the form was opened, so the count below belongs to the loop.
    protokoll.aufrufe.clear();
    for (int p : {0, 0, 1, 1, 1, 2, 2, 50})
        EXPECT_TRUE(vorgang.fortschritt(p));
    // The values 1, 2 and 50 count as new. The leading 0 does not, since the progress already
    // stands at 0.
    EXPECT_EQ(protokoll.anzahl("nachrichtenverarbeiten"), 3);
    // Esc held while the work goes on cancels it.
    protokoll.escab = 0;
    // The form is already gone while vorgang still lives, so cancelling closes it without waiting
    // for the destructor.
    EXPECT_FALSE(vorgang.fortschritt(51));
    EXPECT_FALSE(formsichtbar());
}

} // namespace bitmapstatus_test
