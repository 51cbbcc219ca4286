// The program's full reset: one call gives fresh instances of the state of
// every layer, each registered beside its definition.
#include <gtest/gtest.h>

#include "files/plandatei.h"
#include "kernel/auswahl/auswahl.h"
#include "kernel/speicher/global.h"
#include "platform/ordner.h"
#include "platform/zahlen.h"
#include "platform/zustandsanmeldung.h"
#include "render/bildaufbau.h"
#include "styles/linienstile.h"

namespace {

// State with its own reset: the registry calls it instead of rebuilding.
struct TProbezustand
{
    int wert = 3;
    int eigeneruecksetzungen = 0;
    void zuruecksetzen()
    {
        wert = 3;
        // A reset leaves this counter running, so a test can tell a call of this method from a
        // rebuild, which would put it back to 0.
        ++eigeneruecksetzungen;
    }
};
TProbezustand probezustand;
// Stands below probezustand because objects of one file are built in the order of their
// definition. The state is registered during start-up, before a test runs.
const Zustandsanmeldung probeanmeldung(probezustand);

TEST(Programmzustand, SetztDieZustaendeAllerEbenenZurueck)
{
    programmzustandzuruecksetzen();
    // Read straight after a reset, so the later comparison is with the default and not with what
    // an earlier test left behind.
    const float musterlaenge = linienstile.abschnittlaenge[1];

    global.zeichnungsbreite = 1;
    global.folienamen[folienindex(3, 4)] = QStringLiteral("Unterebene");
    griffpunkte.x[32768] = 5.0;
    ordnerzustand.konfigurationsordner = QStringLiteral("/irgendwo");
    dezimaltrennersetzen(QLatin1Char('.'));
    // Adding 1 gives a length that differs from the default, whatever the default is.
    linienstile.abschnittlaenge[1] = musterlaenge + 1.0f;
    bildaufbau.stiftpixelbreiten[199] = 9;
    plandatei.speicherdateiname = QStringLiteral("plan.zpl");

    programmzustandzuruecksetzen();

    EXPECT_EQ(global.zeichnungsbreite, 10000);
    EXPECT_TRUE(global.folienamen[folienindex(3, 4)].isEmpty());
    EXPECT_EQ(global.folienamen.obergrenze(), folientabellengroesse);
    EXPECT_EQ(griffpunkte.x[32768], 0.0);
    EXPECT_TRUE(ordnerzustand.konfigurationsordner.isEmpty());
    EXPECT_EQ(dezimaltrenner(), QLatin1Char(','));
    EXPECT_EQ(linienstile.abschnittlaenge[1], musterlaenge);
    EXPECT_EQ(bildaufbau.stiftpixelbreiten[199], 0);
    EXPECT_TRUE(plandatei.speicherdateiname.isEmpty());
}

TEST(Programmzustand, RuftDieEigeneRuecksetzungEinesZustandsAuf)
{
    // Sets the counter to 0 as well, since resets by other tests have already raised it; one reset
    // then gives exactly 1.
    probezustand = {7, 0};
    programmzustandzuruecksetzen();
    EXPECT_EQ(probezustand.wert, 3);
    EXPECT_EQ(probezustand.eigeneruecksetzungen, 1);
}

} // namespace
