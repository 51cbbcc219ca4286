// The integrity check of the group brackets: what counts as defect (order,
// unclosed starts, dead entries), the messages and the corner panel, the
// emergency save it ends in, and when it stands back.
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "kernel/speicher/global.h"
#include "kernel/speicher/notsicherung.h"
#include "kernel/speicher/meldewege.h"
#include "kernel/speicher/objektspeicher.h"
#include "platform/meldung.h"
#include "platform/zustandsanmeldung.h"
#include "gemeinsam/zustandstest.h"

namespace {

// One recorded call of eckpanelsetzen. The hook in SetUp builds it while the call is running, so
// flags that the check resets afterwards can still be read from it.
struct Eckpanel
{
    // True if the call's first argument was the text "1".
    bool defekt;
    QString hinweis;
    uint8_t pruefungaktiv; // speicher.datenpruefungaktiv at the call
};


// A plan name with a folder: the expected emergency path keeps the folder and replaces the file
// name, so erdgeschoss.zez becomes Notsicherung.zez beside it.
const QString plan = QStringLiteral("/home/planer/haus/erdgeschoss.zez");
const QString defektmeldung =
    QStringLiteral("Die Gruppenstruktur der Zeichnung ist defekt! Die Zeichnung wird unter "
                   "/home/planer/haus/Notsicherung.zez gespeichert und das Programm beendet");

const QString defekthinweis = QStringLiteral("Störung: Gruppenstruktur defekt");

// Works on kinds and steps alone: zeichnung writes the per-entry arrays and creates no records, so
// these tests cover the bracket walk and its consequences without real objects.
class Datenstrukturpruefen : public Protokolltest
{
protected:
    // Every setting of the corner panel.
    std::vector<Eckpanel> eckpanel;

    void SetUp() override
    {
        // The base class goes first, as the hook and the plan name are then set on the protokoll
        // it has prepared.
        Protokolltest::SetUp();
        eckpanel.clear();
        // The name is compared before the arguments are touched, because other logged calls need
        // not have two of them.
        protokoll.beiaufruf = [this](const Aufruf &a) {
            if (a.name == "eckpanelsetzen")
                eckpanel.push_back({a.argumente[0] == QStringLiteral("1"), a.argumente[1], speicher.datenpruefungaktiv});
        };
        systemkerninitialisieren();
        // Starts at 3 so that each lowering shows up: 2 after one emergency save, 1 after a second
        // run, still 3 where the check stands back.
        speicher.undoschritt = 3;
        protokoll.plandateiname = plan;
    }
    // The drawing order as kinds; a negative kind is a dead entry (deleted
    // in an undo step) of that kind.
    static void zeichnung(const std::vector<int> &arten)
    {
        // A failed ASSERT leaves just this helper, not the test that called it. The bound keeps
        // the writes below inside the per-entry arrays.
        ASSERT_LE(static_cast<long long>(arten.size()), speicher.objekttyp.obergrenze());
        int32_t p = 0;
        for (int art : arten) {
            ++p;
            speicher.objekttyp[p] = static_cast<uint8_t>(art < 0 ? -art : art);
            // The sign moves from the kind to the step: -8 is stored as kind 8 with step -2, while
            // 8 is stored as kind 8 with step 1.
            speicher.objektschritt[p] = static_cast<int8_t>(art < 0 ? -2 : 1);
        }
        // Entries count from 1, so p is both the last position and the number of entries. Both
        // counters agree, which means there is no tail behind the drawing order.
        speicher.objektanzahl = speicher.eintraggesamt = p;
    }
};

struct Strukturfall
{
    // Becomes the suffix of the test name through the generator below. Googletest wants it unique
    // and made of letters, digits and underscores.
    const char *name;
    // Kinds in drawing order as zeichnung takes them: 8 opens a group, 9 closes one, other numbers
    // stand for ordinary objects.
    std::vector<int> arten;
    bool defekt;
};

class Gruppenstruktur : public Datenstrukturpruefen, public ::testing::WithParamInterface<Strukturfall>
{
};

// A defect must show in every channel at once: message, corner panel, flags, undo step, written
// file and close request. The intact branch checks that the same channels stay quiet, so a new
// side effect belongs in both branches.
TEST_P(Gruppenstruktur, DefektFuehrtZurNotsicherung)
{
    const Strukturfall &f = GetParam();
    zeichnung(f.arten);
    // Has to exist before the check runs, since it collects the messages that the assertions read
    // back.
    Meldungsskript skript;
    datenstrukturpruefen();
    ASSERT_FALSE(eckpanel.empty());
    const Eckpanel &panel = eckpanel.back();
    EXPECT_EQ(speicher.datenpruefungaktiv, 0);
    // The panel is set while the check is still marked active, and the line before shows the mark
    // gone once the check has returned.
    EXPECT_EQ(panel.pruefungaktiv, 1);
    if (f.defekt) {
        ASSERT_EQ(skript.meldungen().size(), 1u);
        EXPECT_EQ(skript.meldungen()[0].text, defektmeldung);
        EXPECT_EQ(skript.meldungen()[0].art, Meldungsart::Warnung);
        EXPECT_EQ(skript.meldungen()[0].knoepfe, Knoepfe{KnopfOk});
        EXPECT_TRUE(panel.defekt);
        EXPECT_EQ(panel.hinweis, defekthinweis);
        EXPECT_EQ(speicher.datenfehlergemeldet, 1);
        EXPECT_EQ(speicher.notsicherungerfolgt, 1);
        EXPECT_EQ(speicher.undoschritt, 2);
        EXPECT_EQ(protokoll.texte("notsicherungschreiben"), QStringList{QStringLiteral("/home/planer/haus/Notsicherung.zez")});
        // At least one close request is demanded, not an exact number.
        EXPECT_GE(protokoll.anzahl("hauptfensterschliessen"), 1);
    } else {
        EXPECT_TRUE(skript.meldungen().empty());
        EXPECT_FALSE(panel.defekt);
        EXPECT_TRUE(panel.hinweis.isEmpty());
        EXPECT_EQ(speicher.datenfehlergemeldet, 0);
        EXPECT_EQ(speicher.notsicherungerfolgt, 0);
        EXPECT_EQ(speicher.undoschritt, 3);
        EXPECT_TRUE(protokoll.anzahl("notsicherungschreiben") == 0);
        EXPECT_EQ(protokoll.anzahl("hauptfensterschliessen"), 0);
    }
}

// Equal numbers of 8 and 9 are not enough. In {8, 1, 9, 9, 2, 8} the depth runs 1, 1, 0, -1 and is
// a defect at the fourth entry, although both kinds occur twice. Dead entries count like live
// ones: {8, 1, -9} closes its group, while {-8, 8, 1, 9} ends at depth 1.
INSTANTIATE_TEST_SUITE_P(
    Tabelle, Gruppenstruktur,
    ::testing::Values(Strukturfall{"ohnegruppen", {1, 2, 3}, false},
                      Strukturfall{"gruppe", {1, 8, 1, 2, 9, 3}, false},
                      Strukturfall{"verschachtelt", {8, 8, 1, 9, 8, 2, 9, 9}, false},
                      Strukturfall{"leeregruppe", {8, 9}, false},
                      Strukturfall{"endevoranfang", {9, 1, 8}, true},
                      Strukturfall{"endevoranfangspaeter", {8, 1, 9, 9, 2, 8}, true},
                      Strukturfall{"offeneranfang", {8, 1, 2}, true},
                      Strukturfall{"offenerinnereranfang", {8, 8, 1, 9}, true},
                      Strukturfall{"ueberzaehligesende", {8, 1, 9, 9}, true},
                      // An undoably deleted group keeps its stored brackets.
                      Strukturfall{"totegruppe", {1, -8, -1, -9, 2}, false},
                      Strukturfall{"totesende", {8, 1, -9}, false},
                      Strukturfall{"totesendefehlt", {8, 1, -1}, true},
                      Strukturfall{"toterueberzaehligeranfang", {-8, 8, 1, 9}, true}),
    [](const ::testing::TestParamInfo<Strukturfall> &i) { return std::string(i.param.name); });

TEST_F(Datenstrukturpruefen, LeereZeichnungWirdNichtGeprueftUndLoeschtDenHinweis)
{
    // Preset as if a defect had been reported, so the 0 expected below must come from the check
    // itself.
    speicher.datenfehlergemeldet = 1;
    Meldungsskript skript;
    datenstrukturpruefen();
    EXPECT_TRUE(skript.meldungen().empty());
    EXPECT_EQ(speicher.datenfehlergemeldet, 0);
    ASSERT_EQ(eckpanel.size(), 1u);
    EXPECT_FALSE(eckpanel[0].defekt);
    EXPECT_TRUE(eckpanel[0].hinweis.isEmpty());
    EXPECT_TRUE(protokoll.anzahl("notsicherungschreiben") == 0);
}

// Round 0 sets dateioperation, round 1 beschaeftigt; each assignment also clears the flag of the
// other round, so either one alone has to hold the check back.
TEST_F(Datenstrukturpruefen, WaehrendDateivorgangUndLangemVorgangKeinePruefung)
{
    for (int fall = 0; fall < 2; ++fall) {
        // The same order counts as a defect in the table above, so the silence here can only come
        // from the flags.
        zeichnung({9, 1, 8});
        speicher.dateioperation = fall == 0;
        speicher.beschaeftigt = fall == 1;
        Meldungsskript skript;
        datenstrukturpruefen();
        EXPECT_TRUE(skript.meldungen().empty()) << fall;
        EXPECT_TRUE(protokoll.anzahl("notsicherungschreiben") == 0) << fall;
        EXPECT_EQ(speicher.notsicherungerfolgt, 0) << fall;
        EXPECT_EQ(speicher.undoschritt, 3) << fall;
        EXPECT_EQ(protokoll.anzahl("hauptfensterschliessen"), 0) << fall;
        ASSERT_FALSE(eckpanel.empty());
        EXPECT_FALSE(eckpanel.back().defekt) << fall;
    }
}

// The report flag silences the message and nothing else: the panel still turns to defect and the
// file is still written.
TEST_F(Datenstrukturpruefen, GemeldeterDefektZeigtNichtsMehrAberSichert)
{
    zeichnung({8, 1});
    speicher.datenfehlergemeldet = 1;
    Meldungsskript skript;
    datenstrukturpruefen();
    EXPECT_TRUE(skript.meldungen().empty());
    EXPECT_EQ(speicher.datenfehlergemeldet, 1);
    EXPECT_EQ(protokoll.anzahl("notsicherungschreiben"), 1);
    ASSERT_FALSE(eckpanel.empty());
    EXPECT_TRUE(eckpanel.back().defekt);
    EXPECT_EQ(eckpanel.back().hinweis, defekthinweis);
}

// The file is written once, yet the undo step falls in both runs, from 3 to 2 to 1. The second
// message is held back as well.
TEST_F(Datenstrukturpruefen, ZweiterDefektNachNotsicherungSchreibtNichts)
{
    zeichnung({8, 1});
    {
        // The inner block ends this script before the second one is created, so each collects the
        // messages of its own run.
        Meldungsskript skript;
        datenstrukturpruefen();
        ASSERT_EQ(skript.meldungen().size(), 1u);
    }
    ASSERT_EQ(protokoll.anzahl("notsicherungschreiben"), 1);
    Meldungsskript skript;
    datenstrukturpruefen();
    EXPECT_TRUE(skript.meldungen().empty());
    EXPECT_EQ(protokoll.anzahl("notsicherungschreiben"), 1);
    EXPECT_EQ(speicher.undoschritt, 1); // each emergency save lowers the step
}

TEST_F(Datenstrukturpruefen, NieGespeicherteZeichnungImAktuellenOrdner)
{
    // Undoes the name given in SetUp. Without a folder to take over, the expected path is the bare
    // file name.
    protokoll.plandateiname.clear();
    zeichnung({1, 9});
    Meldungsskript skript;
    datenstrukturpruefen();
    ASSERT_EQ(skript.meldungen().size(), 1u);
    EXPECT_EQ(skript.meldungen()[0].text,
              QStringLiteral("Die Gruppenstruktur der Zeichnung ist defekt! Die Zeichnung wird unter "
                             "Notsicherung.zez gespeichert und das Programm beendet"));
    EXPECT_EQ(protokoll.texte("notsicherungschreiben"), QStringList{QStringLiteral("Notsicherung.zez")});
}

TEST_F(Datenstrukturpruefen, NichtLesbareReihenfolgeIstSchwererFehler)
{
    // A drawing order longer than the per-entry arrays cannot be walked.
    zeichnung({8, 9});
    // The brackets {8, 9} are well formed, so the error arises from the count alone, one more than
    // the arrays can hold.
    speicher.objektanzahl = static_cast<int32_t>(speicher.objekttyp.obergrenze() + 1);
    Meldungsskript skript;
    datenstrukturpruefen();
    ASSERT_EQ(skript.meldungen().size(), 1u);
    EXPECT_EQ(skript.meldungen()[0].text,
              QStringLiteral("Schwerer Fehler in der Datenstruktur! Der Plan wird unter "
                             "/home/planer/haus/Notsicherung.zez gespeichert und das Programm beendet"));
    EXPECT_EQ(skript.meldungen()[0].art, Meldungsart::Warnung);
    ASSERT_FALSE(eckpanel.empty());
    EXPECT_TRUE(eckpanel.back().defekt);
    EXPECT_EQ(eckpanel.back().hinweis, QStringLiteral("Störung: schwerer Fehler in der Datenstruktur"));
    EXPECT_EQ(speicher.datenfehlergemeldet, 1);
    EXPECT_EQ(protokoll.anzahl("notsicherungschreiben"), 1);
    EXPECT_EQ(speicher.notsicherungerfolgt, 1);
}

TEST_F(Datenstrukturpruefen, IntakteZeichnungLoeschtFruehereMeldung)
{
    zeichnung({8, 1, 9});
    // No message script is needed here, because an intact order resets the flag and the panel
    // without showing anything.
    speicher.datenfehlergemeldet = 1;
    datenstrukturpruefen();
    EXPECT_EQ(speicher.datenfehlergemeldet, 0);
    ASSERT_EQ(eckpanel.size(), 1u);
    EXPECT_FALSE(eckpanel[0].defekt);
}

} // namespace
