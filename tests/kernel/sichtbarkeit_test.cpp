// The visibility test of one entry: alive in the current undo step, on a
// shown layer and sub-layer (auxiliary lines pass both), and shown by the
// switch of its kind (marker points, filled and hatched figures apart).
#include <functional>

#include "gemeinsam/zeichnungsbau.h"
#include "kernel/auswahl/darstellbarkeit.h"
#include "kernel/auswahl/sichtbarkeit.h"
#include "kernel/speicher/global.h"
#include "kernel/speicher/objektdaten.h"
#include "kernel/speicher/objektspeicher.h"

namespace sichtbarkeit_test {

// Runs sichtbarkeitpruefen over a table in which a row builds an entry, flips some switches and
// states the expected answer. The switches are globals, so grundzustand puts them back before each
// row; without that a row would inherit what an earlier one changed. The order is reset, build,
// switch, check, since a reset after the switches would wipe them out. The store itself is not
// emptied between rows: entries pile up and the check goes to the number that the building step
// returns.
class Sichtbarkeit : public Zeichnungstest
{
protected:
    void SetUp() override
    {
        Zeichnungstest::SetUp();
        grundzustand();
    }
    // Layer 1 and its sub-layer 1 active and alone shown, every kind shown.
    static void grundzustand()
    {
        // The rows use three values: 0 shows the active layer only, 1 shows all of them, 2 asks
        // planteilsichtbar for each layer.
        global.planteilmodus = 0;
        // This flag and the two below are written by single rows, so they have to be cleared here
        // for the rows that follow.
        global.planteilsichtbar[2] = 0;
        global.planteilanzeige[1] = 0;
        global.foliesichtbar[folienindex(1, 3)] = 0;
        darstellbarkeit.kurvensichtbar = 1;
        // Layer 2 gets the same sub-layer as layer 1, so a line moved to layer 2 differs from the
        // plain line in its layer alone.
        global.planteilfolie[1] = 1;
        global.planteilfolie[2] = 1;
        global.liniensichtbar = 1;
        global.flaechensichtbar = 1;
        global.schraffurensichtbar = 1;
        global.textesichtbar = 1;
        global.hilfsliniensichtbar = 1;
        global.markerpunktesichtbar = 1;
    }
};

// Most kinds come as a row that hides the entry by its own switch. Some rows turn off a
// neighbouring switch instead and expect the entry to stay: a marker point without lines, a
// hatched area without fills, a style 0 polygon without lines.
TEST_F(Sichtbarkeit, Faelle)
{
    const struct
    {
        const char *name;
        // Returns the entry number: the comma expressions first create or change the entry and
        // then yield letztes().
        std::function<int32_t()> bauen;
        std::function<void()> schalten;
        bool sichtbar;
    } faelle[] = {
        {"Linie", [] { return (Zeichnungsbau::eintrag<tliniendaten>(1), Zeichnungsbau::letztes()); }, [] {}, true},
        {"in einem früheren Schritt gelöscht",
         [] { return (Zeichnungsbau::eintrag<tliniendaten>(1, -1), Zeichnungsbau::letztes()); }, [] {}, false},
        {"in einem rückgängig gemachten Schritt erzeugt",
         [] { return (Zeichnungsbau::eintrag<tliniendaten>(1, 2), Zeichnungsbau::letztes()); }, [] {}, false},
        {"andere Ebene, nur aktive gezeigt",
         [] { return (Zeichnungsbau::eintrag<tliniendaten>(1).planteil = 2, Zeichnungsbau::letztes()); },
         [] { global.planteilmodus = 0; }, false},
        {"andere Ebene, alle gezeigt",
         [] { return (Zeichnungsbau::eintrag<tliniendaten>(1).planteil = 2, Zeichnungsbau::letztes()); },
         [] { global.planteilmodus = 1; }, true},
        {"andere Ebene, gewählt gezeigt",
         [] { return (Zeichnungsbau::eintrag<tliniendaten>(1).planteil = 2, Zeichnungsbau::letztes()); },
         [] {
             // Mode 2 alone is not enough, the layer's own flag must be set as well.
             global.planteilmodus = 2;
             global.planteilsichtbar[2] = 1;
         },
         true},
        {"Hilfslinie auf verborgener Ebene",
         [] {
             // Neither layer 2 nor sub-layer 7 is shown in the base state; style 55 is what lets
             // the line through.
             auto &l = Zeichnungsbau::eintrag<tliniendaten>(1);
             l.planteil = 2;
             l.folie = 7;
             l.linienstil = 55;
             return Zeichnungsbau::letztes();
         },
         [] {}, true},
        {"Hilfslinie ausgeblendet",
         [] { return (Zeichnungsbau::eintrag<tliniendaten>(1).linienstil = 55, Zeichnungsbau::letztes()); },
         [] { global.hilfsliniensichtbar = 0; }, false},
        {"andere Unterebene",
         [] { return (Zeichnungsbau::eintrag<tliniendaten>(1).folie = 3, Zeichnungsbau::letztes()); }, [] {}, false},
        {"gewählte Unterebene",
         [] { return (Zeichnungsbau::eintrag<tliniendaten>(1).folie = 3, Zeichnungsbau::letztes()); },
         [] {
             // The same pair as for layers, one level down: the selecting mode for layer 1 and the
             // flag of its sub-layer 3.
             global.planteilanzeige[1] = 2;
             global.foliesichtbar[folienindex(1, 3)] = 1;
         },
         true},
        {"Markerpunkt ohne Linien",
         [] { return (Zeichnungsbau::eintrag<tliniendaten>(1).pfeilanfang = 22, Zeichnungsbau::letztes()); },
         [] { global.liniensichtbar = 0; }, true},
        {"Markerpunkt ausgeblendet",
         [] { return (Zeichnungsbau::eintrag<tliniendaten>(1).pfeilanfang = 22, Zeichnungsbau::letztes()); },
         [] { global.markerpunktesichtbar = 0; }, false},
        {"Linie ohne Linien",
         [] { return (Zeichnungsbau::eintrag<tliniendaten>(1), Zeichnungsbau::letztes()); },
         [] { global.liniensichtbar = 0; }, false},
        {"Fläche ohne Flächen, Linien an",
         [] { return (Zeichnungsbau::eintrag<Tpolygondaten>(3).linienstil = -1, Zeichnungsbau::letztes()); },
         [] { global.flaechensichtbar = 0; }, false},
        {"schraffierte Fläche ohne Flächen",
         [] {
             // With a hatch name the area follows the hatch switch and ignores the fill switch;
             // this row and the next one test both directions.
             auto &p = Zeichnungsbau::eintrag<Tpolygondaten>(3);
             p.linienstil = -1;
             p.schraffurname = QStringLiteral("ANSI31");
             return Zeichnungsbau::letztes();
         },
         [] { global.flaechensichtbar = 0; }, true},
        {"schraffierte Fläche ohne Schraffuren",
         [] {
             auto &p = Zeichnungsbau::eintrag<Tpolygondaten>(3);
             p.linienstil = -1;
             p.schraffurname = QStringLiteral("ANSI31");
             return Zeichnungsbau::letztes();
         },
         [] { global.schraffurensichtbar = 0; }, false},
        {"Polygon mit Stil 0 ohne Linien",
         [] { return (Zeichnungsbau::eintrag<Tpolygondaten>(3), Zeichnungsbau::letztes()); },
         [] { global.liniensichtbar = 0; }, true},
        {"Spline ohne Kurven",
         [] { return (Zeichnungsbau::eintrag<Tpolygondaten>(5), Zeichnungsbau::letztes()); },
         [] { darstellbarkeit.kurvensichtbar = 0; }, false},
        {"Text ausgeblendet",
         [] { return (Zeichnungsbau::eintrag<Tfliestextdaten>(17), Zeichnungsbau::letztes()); },
         [] { global.textesichtbar = 0; }, false},
    };
    for (const auto &fall : faelle) {
        SCOPED_TRACE(fall.name);
        grundzustand();
        const int32_t eintrag = fall.bauen();
        fall.schalten();
        EXPECT_EQ(sichtbarkeitpruefen(eintrag), fall.sichtbar);
    }
}

} // namespace sichtbarkeit_test
