// Taking a user's command back when memory runs out in it: what the steps
// it opened made, changed and deleted goes, the history is as before, also
// across a shift of the history window; where the state before the command
// is gone, the emergency save runs instead. Other exceptions pass unchanged.
#include <gtest/gtest.h>

#include <functional>
#include <new>
#include <stdexcept>

#include "gemeinsam/zeichnungsbau.h"
#include "kernel/auswahl/auswahl.h"
#include "kernel/bearbeitung/verschieben.h"
#include "kernel/speicher/befehlsrahmen.h"
#include "kernel/speicher/objektspeicher.h"
#include "kernel/speicher/recordpool.h"
#include "kernel/speicher/undo.h"
#include "platform/meldung.h"

namespace befehlsrahmen_test {

class Befehlsrahmen : public Protokolltest
{
protected:
    void SetUp() override
    {
        Protokolltest::SetUp();
        systemkerninitialisieren();
        global.zoomfaktor = 1.0;
        global.aktiverplanteil = 1;
        global.aktivefolie = 1;
        protokoll.plandateiname = QStringLiteral("/home/planer/haus/plan.zez");
    }
    void TearDown() override
    {
        speicherfehlertest = nullptr;
        Protokolltest::TearDown();
    }
    // Three lines, each drawn in a step of its own; saved.
    static void dreilinien()
    {
        for (int i = 0; i < 3; ++i) {
            undoschrittanlegen();
            Zeichnungsbau::linie({0, 10.0 * i}, {50, 10.0 * i});
        }
        speicher.geaendert = 0;
    }
};

TEST_F(Befehlsrahmen, WasDerBefehlTatGehtUndDieHistorieBleibt)
{
    const struct
    {
        const char *fall;
        int undotiefe;
        int8_t anfangsschritt; // the step the drawing is in before the command
        std::function<void()> befehl;
    } faelle[] = {
        {"neue Linien in einem Schritt", 50, 3,
         [] {
             undoschrittanlegen();
             for (int i = 0; i < 4; ++i)
                 Zeichnungsbau::linie({0, 100.0 + i}, {9, 100.0 + i});
         }},
        {"Undokopie und Verschiebung", 50, 3,
         [] {
             allesauswaehlen();
             undokopieanlegen();
             auswahlverschieben(25, 25);
         }},
        {"Löschen", 50, 3,
         [] {
             allesauswaehlen();
             auswahlloeschen();
         }},
        {"zwei Schritte", 50, 3,
         [] {
             undoschrittanlegen();
             Zeichnungsbau::linie({1, 1}, {2, 2});
             allesauswaehlen();
             auswahlloeschen();
         }},
        // Step 20 of depth 10: the command's step shifts the window by 10.
        {"über die Verschiebung des Fensters", 10, 20,
         [] {
             undoschrittanlegen();
             Zeichnungsbau::linie({1, 1}, {2, 2});
             undoschrittanlegen();
             Zeichnungsbau::linie({3, 3}, {4, 4});
         }},
        // A redo tail before the command goes with its first step.
        {"nach einem Undo", 50, 2,
         [] {
             undoschrittanlegen();
             Zeichnungsbau::linie({1, 1}, {2, 2});
         }},
    };
    for (const auto &f : faelle) {
        SCOPED_TRACE(f.fall);
        SetUp();
        global.undotiefe = static_cast<int8_t>(f.undotiefe);
        dreilinien();
        while (speicher.undoschritt < f.anfangsschritt) {
            undoschrittanlegen();
            Zeichnungsbau::linie({7, 7}, {8, double(speicher.undoschritt)});
        }
        if (std::string(f.fall) == "nach einem Undo")
            undoausfuehren();
        speicher.geaendert = 0;
        auswahlaufheben();
        const auto vorher = Zeichnungsbau::zeichnung();
        const int8_t schritt = speicher.undoschritt;
        const std::size_t records = recordpool<tliniendaten>().belegt();

        Meldungsskript skript;
        EXPECT_FALSE(befehlimrahmen([&] {
            f.befehl();
            throw std::bad_alloc();
        }));
        EXPECT_EQ(skript.texte().size(), 1);
        EXPECT_EQ(protokoll.anzahl("notsicherungschreiben"), 0);
        EXPECT_EQ(Zeichnungsbau::zeichnung(), vorher);
        // The command's records are gone (a redo tail before it too).
        EXPECT_LE(recordpool<tliniendaten>().belegt(), records);
        // Nothing of the command is left to redo; shifted by 10 where the window moved.
        const int8_t erwartet = std::string(f.fall) == "über die Verschiebung des Fensters" ? schritt - 10 : schritt;
        EXPECT_EQ(speicher.undoschritt, erwartet);
        EXPECT_EQ(speicher.undomaximum, erwartet);
        EXPECT_EQ(speicher.geaendert, 0);
        // The history before the command still works.
        undoausfuehren();
        EXPECT_EQ(Zeichnungsbau::zeichnung().size(), vorher.size() - 1);
    }
}

TEST_F(Befehlsrahmen, OhneDenStandVorDemBefehlRettetDieNotsicherung)
{
    const struct
    {
        const char *fall;
        std::function<void()> befehl;
    } faelle[] = {
        {"Historie geleert", [] { undozuruecksetzen(); }},
        {"ohne Schritt geändert", [] { Zeichnungsbau::linie({1, 1}, {2, 2}); }},
        // Depth 10 from step 3: step 3 is folded into the floor step.
        {"Anfang in den Boden gefaltet",
         [] {
             global.undotiefe = 10;
             for (int i = 0; i < 20; ++i)
                 undoschrittanlegen();
         }},
    };
    for (const auto &f : faelle) {
        SCOPED_TRACE(f.fall);
        SetUp();
        dreilinien();
        Meldungsskript skript;
        EXPECT_FALSE(befehlimrahmen([&] {
            f.befehl();
            throw std::bad_alloc();
        }));
        EXPECT_EQ(protokoll.anzahl("notsicherungschreiben"), 1);
        EXPECT_EQ(speicher.notsicherungerfolgt, 1);
    }
}

TEST_F(Befehlsrahmen, WachstumImRahmenGibtDenMangelWeiterSonstNotsicherung)
{
    dreilinien();
    speicherfehlertest = [](const char *stelle) {
        if (std::string(stelle) == "eintraegevergroessern")
            throw std::bad_alloc();
    };
    const auto vorher = Zeichnungsbau::zeichnung();
    Meldungsskript skript;
    // Inside a frame: the command is taken back, the store is whole.
    EXPECT_FALSE(befehlimrahmen([] {
        undoschrittanlegen();
        eintraegevergroessern();
    }));
    EXPECT_EQ(protokoll.anzahl("notsicherungschreiben"), 0);
    EXPECT_EQ(Zeichnungsbau::zeichnung(), vorher);
    EXPECT_FALSE(befehlsrahmenaktiv());
    // While a file is read, the growth ends in the emergency save as before.
    EXPECT_TRUE(befehlimrahmen([] {
        speicher.dateioperation = 1;
        eintraegevergroessern();
        speicher.dateioperation = 0;
    }));
    EXPECT_EQ(protokoll.anzahl("notsicherungschreiben"), 1);
}

TEST_F(Befehlsrahmen, AndereAusnahmenGehenUnveraendertWeiter)
{
    dreilinien();
    Meldungsskript skript;
    EXPECT_THROW(befehlimrahmen([] { throw std::runtime_error("anders"); }), std::runtime_error);
    EXPECT_TRUE(skript.texte().isEmpty());
    EXPECT_FALSE(befehlsrahmenaktiv());
    EXPECT_TRUE(befehlimrahmen([] {}));
}

} // namespace befehlsrahmen_test
