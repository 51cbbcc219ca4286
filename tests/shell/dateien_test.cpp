// The file commands as the menu drives them: new, open (by name, from the
// recent list, through the dialog), save, save-as, autosave, backup copies,
// close, and what they do with files they cannot use.
#include <QDir>
#include <map>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include "files/einstellungsdatei.h"
#include "files/plandatei.h"
#include "kernel/speicher/global.h"
#include "kernel/speicher/meldewege.h"
#include "kernel/speicher/objekterzeugung.h"
#include "kernel/speicher/objektspeicher.h"
#include "kernel/speicher/projektdatentabelle.h"
#include "kernel/speicher/systemtexte.h"
#include "kernel/speicher/undo.h"
#include "platform/dateiwahl.h"
#include "platform/meldung.h"
#include "platform/ordner.h"
#include "platform/uhr.h"
#include "platform/zustandsanmeldung.h"
#include "shell/dateien/dateizustand.h"
#include "shell/dateien/neuezeichnung.h"
#include "shell/dateien/oeffnen.h"
#include "shell/dateien/speichern.h"

namespace dateien_test {

// Drives the file commands against a temporary folder, with scripted answers in place of message
// boxes and file dialogs. The commands take no drawing as an argument: they work on the shared
// state in global, speicher, plandatei and dateizustand, which the fixture sets up anew before
// each test. Tests put lines into the drawing, run a command, then compare the live lines, file
// name, caption, recent list and modified flag. Plan files mostly come from planschreiben(), which
// resets the drawing, so a test adds its own lines only after calling it.
const QString speicherfrage = QStringLiteral("Wollen Sie die aktuelle Zeichnung jetzt speichern?");
const QString ungueltig = QStringLiteral("Datei enthält keine gültige Zeichnung oder ist defekt!");
const QString defekt = QStringLiteral("Die gewählte Datei ist defekt und kann nicht verwendet werden.");

// Records how often the window was asked to show the whole sheet.
struct Fensterprotokoll : Dateifenster
{
    // Tests compare this with a value taken earlier, so calls made by previous commands do not
    // disturb them.
    int eingepasst = 0;
    void blatteinpassen() override { ++eingepasst; }
};

// Fixture with its own folder, a recording window and a fresh drawing on an A4 landscape sheet.
// The state it prepares is global, so whatever a test hooks in or switches has to be undone in
// TearDown() or by the test itself.
class Dateibefehle : public ::testing::Test
{
protected:
    QTemporaryDir ordner;
    // dateizustand.fenster points at this member from the end of SetUp() on, so the pointer is
    // good only as long as the fixture object exists.
    Fensterprotokoll fenster;

    void SetUp() override
    {
        // A fatal failure here leaves SetUp() and the test body is skipped; TearDown() still runs.
        ASSERT_TRUE(ordner.isValid());
        // Comes before the state reset and the commands, so that the configuration folder is
        // already the temporary one when they run.
        konfigurationsordnersetzen(ordner.path());
        programmzustandzuruecksetzen();
        LoadSystemTexts();
        projektdatentabelle.init();
        hauptfensterstartwerte();
        systemkerninitialisieren();
        // The line creator takes window pixels. At zoom 1 a pixel is one drawing unit, which is
        // why linie(5) can be expected back as "10 5 110 5".
        global.zoomfaktor = 1.0;
        global.undotiefe = 50;
        undoschrittanlegen();
        global.massstab = 100.0;
        global.einheitenfaktor = 1.0;
        global.blattbreite = 297;
        global.blatthoehe = 210;
        // Counted from 0 here but from 1 in stiftbreiten: pen 1 gets breiten[0] = 0.13 and pen 24
        // gets breiten[23] = 0.45.
        const double breiten[24] = {0.13, 0.18, 0.25, 0.35, 0.5, 0.7, 1.0, 1.4, 2.0, 0.1, 0.15, 0.2,
                                    0.3,  0.4,  0.6,  0.8,  0.9, 1.2, 1.6, 1.8, 2.5, 3.0, 0.05, 0.45};
        for (int i = 1; i <= 24; ++i)
            global.stiftbreiten[i] = breiten[i - 1];
        // Needs the sheet size set above, because the origin of a new drawing is worked out from
        // it.
        neuezeichnunganlegen();
        global.stift = 1;
        global.linienstil = 1;
        // Attached last, so that nothing the setup itself does to the window is counted in
        // eingepasst.
        dateizustand.fenster = &fenster;
    }
    void TearDown() override
    {
        // Tests hang pointers to their own local objects into meldewege(). Those objects are gone
        // once the test body has returned, so the pointers must not survive into the next test.
        meldewegezuruecksetzen();
        konfigurationsordnersetzen(QString());
        programmzustandzuruecksetzen();
    }

    QString pfad(const QString &name) const { return QDir(ordner.path()).filePath(name); }

    // The live lines as "x1 y1 x2 y2".
    static QStringList linien()
    {
        QStringList ergebnis;
        // Entries count from 1. Deleted or undone ones keep their number, so eintraglebt() has to
        // filter them; type 1 is a line.
        for (int32_t i = 1; i <= speicher.objektanzahl; ++i)
            if (eintraglebt(i) && speicher.objekttyp[i] == 1) {
                const tliniendaten *l = recordlesen<tliniendaten>(i);
                // Whole coordinates print without decimals, so the expected strings can be written
                // as "10 5 110 5".
                ergebnis << QStringLiteral("%1 %2 %3 %4").arg(l->x1).arg(l->y1).arg(l->x2).arg(l->y2);
            }
        return ergebnis;
    }
    // A line created in an undo step of its own, as a tool leaves it.
    static void linie(double y)
    {
        // Adding a line this way also leaves speicher.geaendert at 1; several tests rely on that
        // to have a modified drawing without setting the flag.
        undoschrittanlegen();
        // The x values are fixed at 10 and 110, so the height y alone tells the lines of a test
        // apart.
        plastempeln(linieerzeugen(0x0000FF, 0, 10, y, 110, y, 0));
    }

    // A plan of the given lines written by the plan writer; the drawing in
    // memory is left as it was.
    QString planschreiben(const QString &name, std::initializer_list<double> hoehen)
    {
        // Must be read before the reset below, which discards the drawing without asking. The
        // check at the end then reports a caller that already had lines.
        const QStringList vorher = linien();
        neuezeichnunganlegen();
        for (double y : hoehen)
            linie(y);
        // The writer takes its target from this global name, not from an argument.
        plandatei.speicherdateiname = pfad(name);
        EXPECT_TRUE(pladateischreiben());
        // The second reset drops the written lines and also the file name, so the caller does not
        // start out with the plan as its current file.
        neuezeichnunganlegen();
        EXPECT_TRUE(vorher.isEmpty()) << "planschreiben() expects an empty drawing";
        return pfad(name);
    }
    static QByteArray inhalt(const QString &datei)
    {
        QFile f(datei);
        // A file that is missing or cannot be opened gives the same empty result as an empty file.
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    }
    static void schreiben(const QString &datei, const QByteArray &daten)
    {
        // WriteOnly truncates, so existing content is replaced. A failed ASSERT leaves only this
        // helper; the calling test goes on.
        QFile f(datei);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(daten);
    }
};

TEST_F(Dateibefehle, NeuOeffnenSpeichernunterNeuladenUndSchliessenMitAbbrechen)
{
    const QString plan = planschreiben(QStringLiteral("Plan.ZEZ"), {5, 25});
    // Makes the drawing modified; without it neuezeichnung() would have no reason to ask.
    linie(99);
    {
        // Kept in a block of its own so that this script has ended before the next one is set up.
        // Nein discards the line at 99.
        Meldungsskript meldungen{KnopfNein};
        neuezeichnung(nullptr);
        EXPECT_EQ(meldungen.texte(), QStringList{speicherfrage});
    }
    EXPECT_TRUE(linien().isEmpty());
    EXPECT_EQ(dateizustand.fenstertitel, systemtexte.fenstertitelneu);

    // Open through the dialog: no question, the drawing is the file's.
    Meldungsskript meldungen;
    // Baseline for the check below: opening must fit the sheet exactly once more, whatever the
    // count is by now.
    const int eingepasst = fenster.eingepasst;
    {
        Dateiwahlskript wahl{{plan}};
        zeichnungoeffnen(nullptr);
        // ASSERT rather than EXPECT, because the next line indexes the first request.
        ASSERT_EQ(wahl.anfragen().size(), 1u);
        EXPECT_TRUE(wahl.anfragen()[0].dateiname.isEmpty());
    }
    EXPECT_TRUE(meldungen.texte().isEmpty());
    const QStringList geladen = linien();
    EXPECT_EQ(geladen, (QStringList{"10 5 110 5", "10 25 110 25"}));
    EXPECT_EQ(global.dateiliste[0], plan);
    EXPECT_EQ(plandatei.speicherdateiname, plan);
    EXPECT_EQ(dateizustand.fenstertitel, systemtexte.fenstertitel + " - " + plan);
    // 1 means a plain save has a file to write to. A .bak file leaves it at 0, as a later test
    // shows.
    EXPECT_EQ(dateizustand.sichern1, 1);
    EXPECT_EQ(speicher.geaendert, 0);
    EXPECT_EQ(fenster.eingepasst, eingepasst + 1);

    // Save as: the new name leads the recent list, the drawing is unmodified.
    const QString kopie = pfad(QStringLiteral("kopie.zez"));
    // Set by hand so that the 0 expected afterwards can only come from the save.
    speicher.geaendert = 1;
    {
        Dateiwahlskript wahl{{kopie}};
        EXPECT_TRUE(sichernunter(nullptr));
    }
    ASSERT_TRUE(QFile::exists(kopie));
    EXPECT_EQ(global.dateiliste[0], kopie);
    EXPECT_EQ(global.dateiliste[1], plan);
    EXPECT_EQ(speicher.geaendert, 0);

    // Reloaded from the recent list it is the same drawing.
    neuezeichnunganlegen();
    // Entry 0 is the copy just saved. The drawing was emptied before, so the lines compared next
    // must come from that file.
    zuletztoeffnen(0, nullptr);
    EXPECT_EQ(linien(), geladen);
    EXPECT_EQ(plandatei.speicherdateiname, kopie);

    // Closing a modified drawing asks; Abbrechen twice keeps everything.
    linie(77);
    // One close command puts the question a second time after the first Abbrechen, so the script
    // needs two answers.
    meldungen.antworten({KnopfAbbrechen, KnopfAbbrechen});
    zeichnungschliessen(nullptr);
    EXPECT_EQ(meldungen.texte(), (QStringList{speicherfrage, speicherfrage}));
    // The two lines from the file, at 5 and 25, plus the new one at 77.
    EXPECT_EQ(linien().size(), 3);
    EXPECT_EQ(speicher.geaendert, 1);
    EXPECT_EQ(plandatei.speicherdateiname, kopie);
}

TEST_F(Dateibefehle, RingspeicherFuehrtDieLetztenSechsDateien)
{
    struct Fall
    {
        const char *name;
        QStringList vorher;
        QString neu;
        QStringList nachher;
    };
    const QStringList sechs{"/a", "/b", "/c", "/d", "/e", "/f"};
    // Example: "/d" sits at index 3, moves to the front and pushes only entries 0 to 2 down; "/e"
    // and "/f" keep their places. Names match without regard to case, so "/E" replaces "/e". A
    // match at index 0 leaves the list alone, including the old spelling.
    const Fall faelle[] = {
        {"neuer Name schiebt alle weiter, der älteste fällt", sechs, "/g", {"/g", "/a", "/b", "/c", "/d", "/e"}},
        {"vorhandener Name rückt nach vorn", sechs, "/d", {"/d", "/a", "/b", "/c", "/e", "/f"}},
        {"andere Schreibung rückt nach vorn, neu geschrieben", sechs, "/E", {"/E", "/a", "/b", "/c", "/d", "/f"}},
        {"Eintrag 0 bleibt wie er ist", sechs, "/A", sechs},
        {"leere Liste", {"", "", "", "", "", ""}, "/x", {"/x", "", "", "", "", ""}},
    };
    for (const Fall &fall : faelle) {
        // Refilled for each case, so no case depends on the result of the one before.
        for (int i = 0; i < 6; ++i)
            global.dateiliste[i] = fall.vorher[i];
        ringspeicher(fall.neu);
        QStringList liste;
        for (int i = 0; i < 6; ++i)
            liste << global.dateiliste[i];
        EXPECT_EQ(liste, fall.nachher) << fall.name;
    }
    // While the lock is set nothing is entered; the list still begins with "/x" from the last
    // case.
    dateizustand.ringspeichergesperrt = 1;
    ringspeicher(QStringLiteral("/gesperrt"));
    EXPECT_NE(global.dateiliste[0], QStringLiteral("/gesperrt"));
}

// A file that cannot be used changes nothing: not the drawing, not its name,
// not the recent list, not the modified flag.
TEST_F(Dateibefehle, UnbrauchbareDateiLaesstZeichnungUndListeUnveraendert)
{
    const QString plan = planschreiben(QStringLiteral("gut.ZEZ"), {1});
    // The literal is split because a hex escape takes in all hex digits that follow, and A, B, C
    // and 1 are such digits. The length 7 is the \x06 byte plus six characters.
    const QByteArray fremd = QByteArray("\x06" "ABC1.0", 7) + QByteArray(40, 'x');
    struct Fall
    {
        const char *name;
        QByteArray daten; // empty: the file is not created
        QString meldung;
    };
    // The extension is judged as well as the content: a valid plan named .MBA, .WMF, .VVG or
    // without extension is refused. fremd and kurz have accepted extensions but unusable content.
    // Only the file that does not exist gets the other message.
    const Fall faelle[] = {
        {"zeichnung.MBA", inhalt(plan), ungueltig},
        {"zeichnung.DXF", "0\nSECTION\n", ungueltig},
        {"zeichnung.WMF", inhalt(plan), ungueltig},
        {"zeichnung.VVG", inhalt(plan), ungueltig},
        {"ohneendung", inhalt(plan), ungueltig},
        {"fehlt.ZEZ", {}, defekt},
        {"fremd.ZEZ", fremd, ungueltig},
        {"kurz.PLA", "\x06MT1", ungueltig},
        {"fremd.BAK", fremd, ungueltig},
    };
    linie(42);
    // Marker values that no load of these files would produce, so any overwriting shows. Neither
    // bisher.ZEZ nor /zuletzt.ZEZ has to exist.
    plandatei.speicherdateiname = pfad(QStringLiteral("bisher.ZEZ"));
    dateizustand.fenstertitel = QStringLiteral("bisher");
    dateizustand.sichern1 = 1;
    global.dateiliste[0] = QStringLiteral("/zuletzt.ZEZ");
    for (const Fall &fall : faelle) {
        const QString datei = pfad(QString::fromLatin1(fall.name));
        if (!fall.daten.isEmpty())
            schreiben(datei, fall.daten);
        // Way 0 loads by name, way 1 goes through the dialog. Both must refuse alike, and the
        // state is not rebuilt in between, so damage done by one run would also show in the next.
        for (int weg = 0; weg < 2; ++weg) {
            Meldungsskript meldungen;
            if (weg == 0) {
                EXPECT_FALSE(zeichnungladen(datei));
            } else {
                Dateiwahlskript wahl{{datei}};
                EXPECT_FALSE(zeichnungoeffnendialog(nullptr));
            }
            EXPECT_EQ(meldungen.texte(), QStringList{fall.meldung}) << fall.name << " Weg " << weg;
            EXPECT_EQ(linien(), QStringList{"10 42 110 42"}) << fall.name;
            EXPECT_EQ(speicher.geaendert, 1) << fall.name;
            EXPECT_EQ(plandatei.speicherdateiname, pfad(QStringLiteral("bisher.ZEZ"))) << fall.name;
            EXPECT_EQ(dateizustand.fenstertitel, QStringLiteral("bisher")) << fall.name;
            EXPECT_EQ(dateizustand.sichern1, 1) << fall.name;
            EXPECT_EQ(global.dateiliste[0], QStringLiteral("/zuletzt.ZEZ")) << fall.name;
            // Still empty, so the old first entry was not pushed down either. A null and an empty
            // QString compare equal.
            EXPECT_EQ(global.dateiliste[1], QString()) << fall.name;
        }
    }
}

// Esc during the load, answered with "Alles verwerfen".
struct Escabbruch : Fortschrittsanzeige, Rueckfragen
{
    int escabfragen = 0, fragen = 0;
    // True only on the first poll, since the counter is raised after the comparison: one key
    // press, not a key held down.
    bool escgedrueckt() override { return escabfragen++ == 0; }
    int ladenabbruchfragen() override
    {
        ++fragen;
        // The answers are 1 to discard the rest, 2 to go on loading and 3 to discard everything.
        return 3;
    }
};

TEST_F(Dateibefehle, AllesVerwerfenStelltDieVorherigeZeichnungWiederHer)
{
    const QString plan = planschreiben(QStringLiteral("verworfen.ZEZ"), {8, 9});
    linie(42);
    plandatei.speicherdateiname = pfad(QStringLiteral("bisher.ZEZ"));
    dateizustand.fenstertitel = QStringLiteral("bisher");
    Escabbruch abbruch;
    // Both pointers refer to a local object; TearDown() takes them out again.
    meldewege().fortschritt = &abbruch;
    meldewege().fragen = &abbruch;
    Meldungsskript meldungen;
    EXPECT_FALSE(zeichnungladen(plan));
    EXPECT_EQ(abbruch.fragen, 1);
    // The load had already begun when it was stopped, so the earlier drawing, name and caption
    // must come back, not an empty sheet or a part of the plan.
    EXPECT_EQ(linien(), QStringList{"10 42 110 42"});
    EXPECT_EQ(speicher.geaendert, 1);
    EXPECT_EQ(plandatei.speicherdateiname, pfad(QStringLiteral("bisher.ZEZ")));
    EXPECT_EQ(dateizustand.fenstertitel, QStringLiteral("bisher"));
    EXPECT_TRUE(global.dateiliste[0].isEmpty());
}

TEST_F(Dateibefehle, BakWirdGelesenAberNichtZurueckgeschrieben)
{
    const QString plan = planschreiben(QStringLiteral("alt.ZEZ"), {3});
    const QString sicherung = pfad(QStringLiteral("alt.bak"));
    ASSERT_TRUE(QFile::copy(plan, sicherung));
    // Set to 1 first, so that the 0 below proves the load switched it off. With 0, Save cannot
    // write over the backup; the file still enters the recent list.
    dateizustand.sichern1 = 1;
    Meldungsskript meldungen;
    EXPECT_TRUE(zeichnungladen(sicherung));
    EXPECT_EQ(linien(), QStringList{"10 3 110 3"});
    EXPECT_EQ(dateizustand.sichern1, 0);
    EXPECT_EQ(global.dateiliste[0], sicherung);
    EXPECT_TRUE(meldungen.texte().isEmpty());
}

TEST_F(Dateibefehle, RelativerNameGiltImArbeitsordner)
{
    planschreiben(QStringLiteral("relativ.ZEZ"), {7});
    const QString vorher = QDir::currentPath();
    ASSERT_TRUE(QDir::setCurrent(ordner.path()));
    Meldungsskript meldungen;
    // The result is kept and checked later, so the working folder, which belongs to the whole
    // process, is restored at once and never stays inside the temporary folder.
    const bool gelesen = zeichnungladen(QStringLiteral("relativ.ZEZ"));
    QDir::setCurrent(vorher);
    EXPECT_TRUE(gelesen);
    EXPECT_EQ(linien(), QStringList{"10 7 110 7"});
    // The name is stored as an absolute path, so it stays usable after the working folder changes.
    EXPECT_EQ(global.dateiliste[0], QFileInfo(pfad(QStringLiteral("relativ.ZEZ"))).absoluteFilePath());
    EXPECT_EQ(plandatei.speicherdateiname, global.dateiliste[0]);
}

// Abbrechen, a cancelled save-as and a failed save all keep the modified
// drawing, whichever command would have replaced it.
TEST_F(Dateibefehle, AbgebrochenesOderGescheitertesSpeichernHaeltJedenBefehlAuf)
{
    const QString plan = planschreiben(QStringLiteral("ziel.ZEZ"), {9});
    global.dateiliste[0] = plan;
    struct Befehl
    {
        const char *name;
        std::function<void()> ausfuehren;
    };
    const Befehl befehle[] = {
        {"Neu", [] { neuezeichnung(nullptr); }},
        {"Öffnen", [] { zeichnungoeffnen(nullptr); }},
        {"Datei1", [] { zuletztoeffnen(0, nullptr); }},
    };
    enum class Art { Abbrechen, SpeichernunterAbgebrochen, SchreibenScheitert };
    for (const Befehl &befehl : befehle)
        for (Art art : {Art::Abbrechen, Art::SpeichernunterAbgebrochen, Art::SchreibenScheitert}) {
            // Rebuilds the state for each of the nine combinations. It also clears the file name
            // and sichern1, so both have to be set after it.
            neuezeichnunganlegen();
            linie(50);
            // With 1, Ja writes straight to the current file name, here in a folder that does not
            // exist, and fails. With 0, Ja leads to the save-as dialog, which the script cancels.
            dateizustand.sichern1 = art == Art::SchreibenScheitert;
            if (art == Art::SchreibenScheitert)
                plandatei.speicherdateiname = pfad(QStringLiteral("fehlt/ziel.ZEZ"));
            Meldungsskript meldungen{art == Art::Abbrechen ? KnopfAbbrechen : KnopfJa};
            Dateiwahlskript wahl; // cancels every dialog
            befehl.ausfuehren();
            EXPECT_EQ(linien(), QStringList{"10 50 110 50"}) << befehl.name << int(art);
            EXPECT_EQ(speicher.geaendert, 1) << befehl.name << int(art);
            EXPECT_EQ(global.dateiliste[0], plan) << befehl.name << int(art);
            // Only the cancelled save-as shows a dialog. For "Öffnen" a second request would mean
            // that the open dialog came up although the save had been stopped.
            const size_t dialoge = art == Art::SpeichernunterAbgebrochen ? 1u : 0u;
            EXPECT_EQ(wahl.anfragen().size(), dialoge) << befehl.name << ": no open dialog after a stop";
        }
}

TEST_F(Dateibefehle, GescheitertesSchreibenBehaeltNameTitelUndAlteDatei)
{
    const QString plan = planschreiben(QStringLiteral("bleibt.ZEZ"), {4});
    Meldungsskript meldungen;
    ASSERT_TRUE(zeichnungladen(plan));
    linie(60);
    const QString titel = dateizustand.fenstertitel;
    // The load put the plan at the front. This marker makes it visible if a failed save enters the
    // name again.
    global.dateiliste[0] = QStringLiteral("/anderes.ZEZ");
    // The writer cannot write an entry: the file lacks it, so the drawing
    // stays modified and the save counts as failed.
    plaeintragschreibtest = [](int32_t) { throw std::runtime_error("voll"); };
    const bool gespeichert = sichern(nullptr);
    // The hook is global and would make later saves fail too, so it is cleared before any check.
    plaeintragschreibtest = nullptr;
    EXPECT_FALSE(gespeichert);
    EXPECT_FALSE(meldungen.texte().isEmpty());
    EXPECT_EQ(speicher.geaendert, 1);
    EXPECT_EQ(global.dateiliste[0], QStringLiteral("/anderes.ZEZ"));
    EXPECT_EQ(dateizustand.speicherabgebrochen, 1);

    // Save-as into a folder that does not exist: name and caption stay.
    {
        Dateiwahlskript wahl{{pfad(QStringLiteral("fehlt/neu.ZEZ"))}};
        EXPECT_FALSE(sichernunter(nullptr));
    }
    EXPECT_EQ(plandatei.speicherdateiname, plan);
    EXPECT_EQ(dateizustand.fenstertitel, titel);
    EXPECT_EQ(speicher.geaendert, 1);
    EXPECT_EQ(global.dateiliste[0], QStringLiteral("/anderes.ZEZ"));
    // A failed save-as must not create the missing folder either.
    EXPECT_FALSE(QFile::exists(pfad(QStringLiteral("fehlt"))));
}

TEST_F(Dateibefehle, SpeichernSchreibtImmerZez)
{
    // Only names are formed here, no file is touched. An existing .zez keeps its spelling, another
    // extension is replaced, and a dot in a folder name does not count: "/z.d/plan" becomes
    // "/z.d/plan.ZEZ", not "/z.ZEZ".
    const std::pair<const char *, const char *> faelle[] = {
        {"/z/plan.dxf", "/z/plan.ZEZ"},
        {"/z/plan", "/z/plan.ZEZ"},
        {"/z/plan.zez", "/z/plan.zez"},
        {"/z.d/plan", "/z.d/plan.ZEZ"},
    };
    for (const auto &[name, erwartet] : faelle)
        EXPECT_EQ(speichernamebilden(QString::fromLatin1(name)), QString::fromLatin1(erwartet)) << name;
}

TEST_F(Dateibefehle, SicherheitskopieVorDemUeberschreiben)
{
    Meldungsskript meldungen;
    const QString plan = pfad(QStringLiteral("kopiert.ZEZ"));
    const QString bak = pfad(QStringLiteral("kopiert.BAK"));
    // An older backup lies ready, to show that the first save leaves it alone: there is no
    // kopiert.ZEZ yet that could be copied.
    schreiben(bak, "uralt");
    linie(1);
    plandatei.speicherdateiname = plan;
    global.sicherheitskopie = 1;
    ASSERT_TRUE(zeichnungspeichern());
    EXPECT_EQ(inhalt(bak), QByteArray("uralt")) << "no copy without an old file";
    const QByteArray erste = inhalt(plan);
    linie(2);
    ASSERT_TRUE(zeichnungspeichern());
    // The backup holds the state before the last save, with one line, while the plan now has two.
    EXPECT_EQ(inhalt(bak), erste);
    EXPECT_NE(inhalt(plan), erste);

    global.sicherheitskopie = 0;
    const QByteArray zweite = inhalt(plan);
    linie(3);
    ASSERT_TRUE(zeichnungspeichern());
    // With copies switched off the backup stays at the first state and does not move on to the
    // second.
    EXPECT_EQ(inhalt(bak), erste);
    EXPECT_NE(inhalt(plan), zweite);
}

TEST_F(Dateibefehle, TemporaereDateienVerschwindenBisZurErstenLuecke)
{
    // The pictures are numbered from 1; the first missing number ends the
    // search, so a picture after the gap and other files stay.
    const char *vorhanden[] = {"prog.bkp", "prog_1.png", "prog_2.png", "prog_3.png", "prog_5.png",
                               "prog.ZEZ", "prog_a.png"};
    for (const char *name : vorhanden)
        schreiben(pfad(QString::fromLatin1(name)), "x");
    // prog.bin itself does not exist; only its base name counts, giving prog.bkp and prog_1.png
    // onwards. Number 4 is missing, so prog_5.png is not reached.
    temporaeredateienloeschen(pfad(QStringLiteral("prog.bin")));
    const std::pair<const char *, bool> erwartet[] = {
        {"prog.bkp", false},  {"prog_1.png", false}, {"prog_2.png", false}, {"prog_3.png", false},
        {"prog_5.png", true}, {"prog.ZEZ", true},    {"prog_a.png", true},
    };
    for (const auto &[name, bleibt] : erwartet)
        EXPECT_EQ(QFile::exists(pfad(QString::fromLatin1(name))), bleibt) << name;
}

TEST_F(Dateibefehle, AutosaveSchreibtNachDemIntervall)
{
    // Far beyond 2^32 ms: the clock does not wrap.
    Uhrskript uhr(int64_t{1} << 33);
    Meldungsskript meldungen;
    const QString plan = pfad(QStringLiteral("auto.ZEZ"));
    const QString autodatei = pfad(QStringLiteral("auto_autosave.ZEZ"));
    linie(1);
    plandatei.speicherdateiname = plan;
    // Gives the plan its file and clears the modified flag, so the line at 2 is the change the
    // autosave has to pick up.
    ASSERT_TRUE(zeichnungspeichern());
    global.autospeichern = 1;
    global.autospeicherintervall = 60000;
    global.letztespeicherung = laufzeitms();
    global.ersterpunkt = 1;
    linie(2);

    // Exactly the interval is not enough; at 60001 ms the save is due.
    uhr.vorstellen(60000);
    autosave(nullptr);
    EXPECT_FALSE(QFile::exists(autodatei)) << "not before the interval has passed";
    uhr.vorstellen(1);
    global.ersterpunkt = 0;
    autosave(nullptr);
    EXPECT_FALSE(QFile::exists(autodatei)) << "not while a tool waits for a later point";
    global.ersterpunkt = 1;
    autosave(nullptr);
    EXPECT_TRUE(QFile::exists(autodatei));
    EXPECT_EQ(dateizustand.autosavedatei, autodatei);
    // An autosave is not a save of the plan: the file name stays and the drawing still counts as
    // modified. Only the time of the last save moves on.
    EXPECT_EQ(plandatei.speicherdateiname, plan);
    EXPECT_EQ(speicher.geaendert, 1);
    EXPECT_EQ(global.letztespeicherung, laufzeitms());

    // The next one only after another interval, into the other folder.
    QTemporaryDir anderer;
    global.autosaveverzeichnis = 1;
    global.autosavepfad = anderer.path();
    // 59999 ms is still too early; the 2 ms added below make 60001 since the last autosave.
    uhr.vorstellen(59999);
    autosave(nullptr);
    EXPECT_FALSE(QFile::exists(QDir(anderer.path()).filePath(QStringLiteral("auto_autosave.ZEZ"))));
    uhr.vorstellen(2);
    autosave(nullptr);
    EXPECT_TRUE(QFile::exists(QDir(anderer.path()).filePath(QStringLiteral("auto_autosave.ZEZ"))));

    // An unmodified drawing is never saved automatically.
    QFile::remove(QDir(anderer.path()).filePath(QStringLiteral("auto_autosave.ZEZ")));
    // The interval has passed and no tool is waiting, so the cleared flag is the one thing left to
    // hold the autosave back. The file was removed first because an old one would hide the result.
    speicher.geaendert = 0;
    uhr.vorstellen(100000);
    autosave(nullptr);
    EXPECT_FALSE(QFile::exists(QDir(anderer.path()).filePath(QStringLiteral("auto_autosave.ZEZ"))));
}

TEST_F(Dateibefehle, NeueZeichnungRaeumtEbenenAufUndSetztUrsprung)
{
    // Names, locks and the active layer are all moved off their starting values, so the checks
    // below cannot pass by chance.
    for (int p = 1; p <= 30; ++p)
        global.planteilnamen[p] = QStringLiteral("E%1").arg(p);
    global.foliegeschuetzt[folienindex(3, 2)] = 1;
    global.planteilgeschuetzt[4] = 1;
    global.aktiverplanteil = 12;
    linie(5);
    neuezeichnunganlegen();
    EXPECT_EQ(global.planteilnamen[1], QStringLiteral("Ebene 1"));
    EXPECT_EQ(global.folienamen[folienindex(1, 1)], QStringLiteral("Unterebene 1"));
    EXPECT_TRUE(global.planteilnamen[2].isEmpty());
    EXPECT_EQ(global.foliegeschuetzt[folienindex(3, 2)], 0);
    EXPECT_EQ(global.planteilgeschuetzt[4], 0);
    EXPECT_EQ(global.aktiverplanteil, 1);
    EXPECT_TRUE(linien().isEmpty());
    // A4 landscape: round(5000 - 148.5) = 4852 (half to even), + 20.
    EXPECT_EQ(global.nullpunktx, 4872);
    // Half the height is 105, and 5000 + 105 - 20 gives 5085.
    EXPECT_EQ(global.nullpunkty, 5085);
    EXPECT_EQ(global.rasterursprungx, 4872);
    EXPECT_EQ(dateizustand.sichern1, 0);
    EXPECT_TRUE(plandatei.speicherdateiname.isEmpty());
    EXPECT_EQ(global.blattanzahl, 1);
    EXPECT_EQ(global.blattnamen[1], QStringLiteral("Blatt 1"));
}

// Records the sheet menu entries the reset gives.
struct Blatteintraege : Blattmenue
{
    // Keyed by sheet number: setting a sheet twice overwrites its entry, so the size counts
    // different sheets, not calls.
    std::map<int, std::pair<QString, bool>> eintraege;
    void blattmenueeintragsetzen(int blatt, const QString &beschriftung, bool sichtbar) override
    {
        eintraege[blatt] = {beschriftung, sichtbar};
    }
};

TEST_F(Dateibefehle, BlattruecksetzungLeertDasBlattmenue)
{
    Blatteintraege menue;
    meldewege().blattmenue = &menue;
    // Differs from the fixture's 297 by 210, so the label must be built from the current sheet
    // size.
    global.blattbreite = 420;
    global.blatthoehe = 297;
    global.blattanzahl = 5;
    blaetterzuruecksetzen();
    EXPECT_EQ(global.blattanzahl, 1);
    // ASSERT, because reading the map with [] would insert an absent sheet. The reset covers 64
    // entries although only five sheets were in use.
    ASSERT_EQ(menue.eintraege.size(), 64u);
    EXPECT_EQ(menue.eintraege[1].first, QStringLiteral("Blatt 1     420 * 297"));
    // Sheet 1 is hidden too, even though it keeps its label.
    for (const auto &[blatt, eintrag] : menue.eintraege)
        EXPECT_FALSE(eintrag.second) << blatt;
    EXPECT_TRUE(menue.eintraege[2].first.isEmpty());
}

} // namespace dateien_test
