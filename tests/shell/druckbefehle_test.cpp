// The print commands of the main window with a printer writing a PDF file:
// what the print dialog offers, the print flags and the sheets the job gets;
// no printer; printing stored views with the display restored also after a
// failure; the option commands opening their forms; the help mode; the
// recall of the stored views by the test menu's shortcuts.
#include <QAbstractPrintDialog>
#include <QAction>
#include <QDialog>
#include <QFile>
#include <QKeySequence>
#include <QLabel>
#include <QListWidget>
#include <QPrintDialog>
#include <QPrinter>
#include <QPushButton>
#include <QTabBar>
#include <QToolButton>
#include <functional>
#include <memory>
#include <stdexcept>
#include <string_view>
#include <vector>

#include "files/einstellungsdatei.h"
#include "gemeinsam/zeichnungsbau.h"
#include "kernel/auswahl/darstellbarkeit.h"
#include "kernel/speicher/ansichtstabelle.h"
#include "kernel/speicher/global.h"
#include "kernel/speicher/objektfarben.h"
#include "kernel/speicher/objektspeicher.h"
#include "kernel/speicher/meldewege.h"
#include "layers/ansichten.h"
#include "kernel/speicher/blaetter.h"
#include "platform/drucker.h"
#include "platform/formlauf.h"
#include "platform/hilfe.h"
#include "platform/inidatei.h"
#include "platform/meldung.h"
#include "render/druckauftrag.h"
#include "shell/druck/ansichtendruck.h"
#include "shell/druck/zeichnungdrucken.h"
#include "shell/fenster/fenster.h"
#include "shell/fenster/formen.h"
#include "shell/druck/optionsbefehle.h"
#include "shell/startumgebung.h"
#include "shell/stile/stiftauswahl.h"

namespace druckbefehle_test {

// One call of the print job with the flags it found.
struct Auftrag
{
    // Both numbers are the arguments of the call, first and last sheet. The other members are
    // copies of globals taken while the job runs, because the commands change several of them
    // again before control returns to the test.
    int32_t erstes, letztes;
    uint8_t angepasst, auswahl, bereichauswahl, kachelmarken, ansichtenausgabe, laeuft, stapel;
    QString status;
    double zoom;
};

// Swaps the global print job for a recorder, so a test sees which sheets and flags a command hands
// over without anything being rendered. Tests that want real output put altjob back in first.
class Druckbefehle : public Gemeinsamesfenster
{
protected:
    // One entry for each call of the recorder, in call order, so an index is the position in a
    // batch. Tests that loop over several cases clear it or expect it to stay empty.
    std::vector<Auftrag> auftraege;
    // The job found at SetUp. It has to go back in TearDown, because the recorder captures this
    // fixture and the job is held outside it.
    std::function<void(int32_t, int32_t)> altjob;
    // Topic numbers handed to the help service of the window, in the order they arrive.
    std::vector<int> themen;
    // Thrown by the job at this call (0: never).
    int scheiternbei = 0;

    // The base class goes first, since the folder and the window used below are inherited from it.
    // The printer comes before the tests trigger anything, because without one the commands only
    // report its absence.
    void SetUp() override
    {
        Gemeinsamesfenster::SetUp();
        millimeterzeichnung();
        auto drucker = std::make_unique<QPrinter>(QPrinter::HighResolution);
        // With the PDF format and a file name set, QPrinter writes to the test folder and needs no
        // device.
        drucker->setOutputFormat(QPrinter::PdfFormat);
        drucker->setOutputFileName(ordner.filePath(QStringLiteral("druck.pdf")));
        aktuellendruckersetzen(std::move(drucker));
        // Read before the next statement overwrites it; druckjob() gives access to the stored
        // function itself, so an assignment to it replaces the job for the whole program.
        altjob = druckjob();
        druckjob() = [this](int32_t erstes, int32_t letztes) {
            // The entry is stored before the failure is thrown, so a failing call counts as well:
            // with scheiternbei = 1 the list holds one entry afterwards.
            auftraege.push_back({erstes, letztes, druckauftrag.angepasstdrucken, darstellbarkeit.druckauswahl,
                                 druckauftrag.druckbereichauswahl, druckauftrag.kachelmarken,
                                 ansichtstabelle.ansichtenausgabe, objektfarben.druckenlaeuft,
                                 ansichtstabelle.ansichtenausgabe, fenster->statusanzeige->text(), global.zoomfaktor});
            // The size already includes the current call, which makes scheiternbei a number
            // counted from 1, and 0 can't match.
            if (static_cast<int>(auftraege.size()) == scheiternbei)
                throw std::runtime_error("Drucker antwortet nicht");
        };
        fenster->dienste.hilfethemazeigen = [this](int thema) { themen.push_back(thema); };
        global.blattanzahl = 1;
        global.aktuellesblatt = 1;
        // The order is x, y, width, height. Sheet 2 is filled in too although blattanzahl is 1, so
        // that a test gets a second sheet just by raising the count.
        global.blatttabelle[1] = {3000, 3000, 420, 297};
        global.blatttabelle[2] = {5000, 3000, 297, 210};
        // These flags are globals that outlive a test; without the reset a test could start with
        // what an earlier one left set.
        darstellbarkeit.druckauswahl = 0;
        objektfarben.druckenlaeuft = 0;
        ansichtstabelle.zuruecksetzen();
    }
    void TearDown() override
    {
        // Done before the base class tears down, while the recorder's captured fixture still
        // exists.
        druckjob() = altjob;
        druckerneusuchen();
        Gemeinsamesfenster::TearDown();
    }
    void ausloesen(const char *name)
    {
        // A failed ASSERT leaves only this helper, not the calling test, so a misspelt name shows
        // up here and is usually followed by failures in the caller.
        QAction *a = fenster->befehl(QString::fromLatin1(name));
        ASSERT_NE(a, nullptr) << name;
        // The call is synchronous: when it returns, the dialogs have been answered by the script
        // and the job has run, so the tests can check right away.
        a->trigger();
    }
};

// --- Print command --------------------------------------------------------

// What the print dialog shows, and the range it answers with.
struct Dialogfall
{
    const char *name;
    bool auswahl;       // something is selected
    int32_t blaetter;   // blattanzahl
    int32_t aktuelles;  // aktuellesblatt
    bool angepasst;     // "An&gepasst drucken..."
    // Offered by the dialog:
    bool auswahloption, seitenoption;
    QAbstractPrintDialog::PrintRange angebotenerbereich; // checked only when pruefen
    bool bereichpruefen;
    // Compared only when seitenoption is set; rows without page range leave both at 0.
    int32_t angebotenvon, angebotenbis;
    // The answer:
    QAbstractPrintDialog::PrintRange bereich;
    // Entered into the dialog only when bereich is PageRange.
    int32_t von, bis;
    // Expected:
    int32_t erstes, letztes;
    // Expected in both selection flags, the one in darstellbarkeit and the one in druckauftrag.
    uint8_t nurauswahl;
};

// Runs the command once per row and compares three stages: what the dialog offers, what the job
// receives and what is left afterwards. For "drei Blätter, 2 bis 3" the dialog allows pages 1 to 3
// and presets 1 to 1, the current sheet; the answer 2 to 3 reaches the job as one call with 2 and
// 3.
TEST_F(Druckbefehle, DruckdialogBereichFlaggenUndBlaetterJeBereich)
{
    using P = QAbstractPrintDialog;
    // The rows show the rules for the dialog: one sheet offers no page range, several sheets
    // preset the current one, and a selection replaces the page range even with three sheets. In
    // that last row the job gets 1 and 1 although sheet 2 is current, so the range carries no
    // sheet choice there.
    const Dialogfall faelle[] = {
        {"ein Blatt, alles", false, 1, 1, false, false, false, P::AllPages, true, 0, 0, P::AllPages, 0, 0, 1, 1, 0},
        {"ein Blatt, angepasst", false, 1, 1, true, false, false, P::AllPages, true, 0, 0, P::AllPages, 0, 0, 1, 1,
         0},
        {"zwei Blätter, alle", false, 2, 2, false, false, true, P::PageRange, true, 2, 2, P::AllPages, 0, 0, 1, 2, 0},
        {"drei Blätter, 2 bis 3", false, 3, 1, true, false, true, P::PageRange, true, 1, 1, P::PageRange, 2, 3, 2,
         3, 0},
        {"Auswahl auf drei Blättern", true, 3, 2, false, true, false, P::AllPages, false, 0, 0, P::Selection, 0, 0, 1,
         1, 1},
    };
    for (const Dialogfall &f : faelle) {
        SCOPED_TRACE(f.name);
        auftraege.clear();
        speicher.auswahlvorhanden = f.auswahl ? 1 : 0;
        global.blattanzahl = f.blaetter;
        global.aktuellesblatt = f.aktuelles;
        ansichtstabelle.ansichtenausgabe = 1; // the command clears it
        // The checks inside the script run only if a dialog opens. Without this flag a command
        // that shows none would skip them unnoticed.
        bool angeboten = false;
        Formskript skript({[&](QDialog &form) {
            // A cast to a reference throws when the form is of another class, so a wrong dialog
            // can't pass as the print dialog.
            auto &dialog = dynamic_cast<QPrintDialog &>(form);
            angeboten = true;
            EXPECT_EQ(dialog.testOption(P::PrintSelection), f.auswahloption);
            EXPECT_EQ(dialog.testOption(P::PrintPageRange), f.seitenoption);
            EXPECT_TRUE(dialog.testOption(P::PrintToFile));
            // The selection row leaves the preset range open, hence the separate switch.
            if (f.bereichpruefen)
                EXPECT_EQ(dialog.printRange(), f.angebotenerbereich);
            if (f.seitenoption) {
                EXPECT_EQ(dialog.minPage(), 1);
                EXPECT_EQ(dialog.maxPage(), f.blaetter);
                EXPECT_EQ(dialog.fromPage(), f.angebotenvon);
                EXPECT_EQ(dialog.toPage(), f.angebotenbis);
            }
            // The answer is put into the dialog itself; the return value below only says that it
            // was accepted.
            dialog.setPrintRange(f.bereich);
            if (f.bereich == P::PageRange)
                dialog.setFromTo(f.von, f.bis);
            return int(QDialog::Accepted);
        }});
        ausloesen(f.angepasst ? "AngepasstDrucken1" : "Drucken1");

        EXPECT_TRUE(angeboten);
        EXPECT_EQ(skript.formen(), QStringList{QStringLiteral("PrintDialog1")});
        // A range of several sheets is one call of the job, not one call per sheet.
        ASSERT_EQ(auftraege.size(), 1u);
        const Auftrag &a = auftraege[0];
        EXPECT_EQ(a.erstes, f.erstes);
        EXPECT_EQ(a.letztes, f.letztes);
        EXPECT_EQ(a.angepasst, f.angepasst ? 1 : 0);
        EXPECT_EQ(a.auswahl, f.nurauswahl);
        EXPECT_EQ(a.bereichauswahl, f.nurauswahl);
        EXPECT_EQ(a.kachelmarken, 1);
        EXPECT_EQ(a.ansichtenausgabe, 0);
        EXPECT_EQ(a.laeuft, 1);
        // Afterwards the job no longer counts as running and the sheet is the one from before.
        EXPECT_EQ(objektfarben.druckenlaeuft, 0);
        EXPECT_EQ(global.aktuellesblatt, f.aktuelles);
    }
    // The printer is remembered in the settings file.
    IniDatei ini(inipfadermitteln());
    // "fehlt" is handed in as the fallback text, so any other result means that the entry exists.
    // The printer's name itself depends on the machine and is not compared.
    EXPECT_NE(ini.textlesen(QStringLiteral("Druckereinstellungen"), QStringLiteral("Aktiver Drucker)"),
                            QStringLiteral("fehlt")),
              QStringLiteral("fehlt"));
}

// The recorder of the fixture leaves the current sheet alone and so can't show that the command
// restores it. This test uses a job that switches sheets.
TEST_F(Druckbefehle, NachAllenBlaetternIstDasVorherigeBlattWiederAktuell)
{
    global.blattanzahl = 2;
    blattaktivieren(2);
    // A copy, not a reference: compared with a reference, the table entry would equal itself
    // whatever the job did to it.
    const tblattdaten blatt2 = global.blatttabelle[2];
    // The job leaves another sheet current (it prints sheet by sheet).
    druckjob() = [this](int32_t erstes, int32_t letztes) {
        // The remaining members are value-initialised; this test looks only at the number of
        // calls.
        auftraege.push_back({erstes, letztes});
        blattaktivieren(1);
    };
    Formskript skript({[](QDialog &form) {
        dynamic_cast<QAbstractPrintDialog &>(form).setPrintRange(QAbstractPrintDialog::AllPages);
        return int(QDialog::Accepted);
    }});
    ausloesen("Drucken1");
    ASSERT_EQ(auftraege.size(), 1u);
    EXPECT_EQ(global.aktuellesblatt, 2);
    EXPECT_EQ(global.blatttabelle[2], blatt2);
    // Setting the number of the current sheet back isn't enough: the global position of the
    // current sheet has to match sheet 2 again as well.
    EXPECT_EQ(global.blattx, blatt2.x);
}

TEST_F(Druckbefehle, DerEchteAuftragSchreibtDieBlaetterInDieDruckdatei)
{
    // From here the command runs the real job against the PDF printer of the fixture.
    druckjob() = altjob;
    global.blattanzahl = 2;
    global.aktiverplanteil = 1;
    global.aktivefolie = 1;
    const tblattdaten &b = global.blatttabelle[1];
    // Placed relative to the sheet so that it lies inside it: sheet 1 starts at 3000, 3000 and
    // measures 420 by 297, so the line goes from 3010, 3010 to 3200, 3100.
    Zeichnungsbau::linie({double(b.x + 10), double(b.y + 10)}, {double(b.x + 200), double(b.y + 100)});
    // Collects the messages; if the file can't be opened, their texts explain the failure in the
    // output below.
    Meldungsskript meldungen;
    Formskript skript({[](QDialog &form) {
        dynamic_cast<QAbstractPrintDialog &>(form).setPrintRange(QAbstractPrintDialog::AllPages);
        return int(QDialog::Accepted);
    }});
    ausloesen("Drucken1");
    QFile pdf(ordner.filePath(QStringLiteral("druck.pdf")));
    ASSERT_TRUE(pdf.open(QIODevice::ReadOnly)) << meldungen.texte().join(QStringLiteral(" | ")).toStdString();
    // Every PDF file starts with these five characters. What is drawn on the pages isn't checked.
    EXPECT_TRUE(pdf.read(5) == "%PDF-");
    EXPECT_EQ(objektfarben.druckenlaeuft, 0);
    EXPECT_EQ(global.aktuellesblatt, 1);
}

TEST_F(Druckbefehle, AbgebrochenerDruckdialogDrucktNichtsUndLaesstDieFlaggen)
{
    global.blattanzahl = 2;
    // Each of the three flags gets the opposite of what an accepted "Drucken1" hands to the job:
    // there they are 0, 1 and 0, here 1, 0 and 1. A command that set them before the answer would
    // be noticed.
    druckauftrag.angepasstdrucken = 1;
    druckauftrag.kachelmarken = 0;
    darstellbarkeit.druckauswahl = 1;
    Formskript skript({Formskript::ergebnis(QDialog::Rejected)});
    ausloesen("Drucken1");
    EXPECT_EQ(skript.formen().size(), 1);
    EXPECT_TRUE(auftraege.empty());
    EXPECT_EQ(druckauftrag.angepasstdrucken, 1);
    EXPECT_EQ(druckauftrag.kachelmarken, 0);
    EXPECT_EQ(darstellbarkeit.druckauswahl, 1);
}

TEST_F(Druckbefehle, AuftragsfehlerWirdGemeldetUndDerDruckGiltAlsBeendet)
{
    global.blattanzahl = 2;
    global.aktuellesblatt = 2;
    // The first call throws after it was recorded, so one entry is expected below and a second one
    // would mean that the command tried again.
    scheiternbei = 1;
    Meldungsskript meldungen;
    Formskript skript({[](QDialog &form) {
        dynamic_cast<QAbstractPrintDialog &>(form).setPrintRange(QAbstractPrintDialog::AllPages);
        return int(QDialog::Accepted);
    }});
    ausloesen("Drucken1");
    ASSERT_EQ(auftraege.size(), 1u);
    // One failure gives one message. The exception must not leave the command, as trigger() would
    // pass it on into the test.
    ASSERT_EQ(meldungen.meldungen().size(), 1u);
    EXPECT_TRUE(meldungen.texte().first().contains(QStringLiteral("Fehler")));
    EXPECT_EQ(objektfarben.druckenlaeuft, 0);
    EXPECT_EQ(global.aktuellesblatt, 2);
}

TEST_F(Druckbefehle, OhneDruckerSagenDieDruckbefehleEsUndDruckenNichts)
{
    // Replaces the PDF printer of SetUp, which leaves the commands without a current printer.
    aktuellendruckersetzen(nullptr);
    for (const char *befehl : {"Drucken1", "AngepasstDrucken1", "DruckerInstallation1"}) {
        SCOPED_TRACE(befehl);
        Meldungsskript meldungen;
        // Holds no answers, because no form may open; the list of forms shown is checked for being
        // empty.
        Formskript skript;
        // A value that neither print command sets (they use 0 and 1), so any write to the flag
        // before the printer is checked would show.
        druckauftrag.angepasstdrucken = 7;
        ausloesen(befehl);
        EXPECT_TRUE(skript.formen().isEmpty());
        ASSERT_EQ(meldungen.meldungen().size(), 1u);
        EXPECT_TRUE(meldungen.texte().first().contains(QStringLiteral("kein Drucker installiert")));
        EXPECT_TRUE(auftraege.empty());
        EXPECT_EQ(druckauftrag.angepasstdrucken, 7);
    }
}

TEST_F(Druckbefehle, DruckereinrichtungMerktDenDrucker)
{
    // The setup is cancelled, and the settings file is still expected to hold the printer:
    // remembering it doesn't depend on the dialog being accepted.
    Formskript skript({Formskript::ergebnis(QDialog::Rejected)});
    ausloesen("DruckerInstallation1");
    EXPECT_EQ(skript.formen(), QStringList{QStringLiteral("Druckereinstellung")});
    IniDatei ini(inipfadermitteln());
    EXPECT_NE(ini.textlesen(QStringLiteral("Druckereinstellungen"), QStringLiteral("Aktiver Drucker)"),
                            QStringLiteral("fehlt")),
              QStringLiteral("fehlt"));
}

// --- Help mode --------------------------------------------------------------

TEST_F(Druckbefehle, HilfemodusZeigtDasThemaUndTutSonstNichts)
{
    ansichtstabelle.ansichtsnamen[1] = QStringLiteral("Grundriss");
    meldewege().ebenenlisten->ansichtsreiterfuellen(); // "Ansichten drucken..." needs a named view
    const struct
    {
        const char *befehl;
        int thema;
    } faelle[] = {
        {"Drucken1", 10112},          {"AngepasstDrucken1", 10115}, {"DruckerInstallation1", 10113},
        {"Ansichtendrucken1", 10125}, {"Darstellung1", 505},         {"Raster2", 527},
        {"EigeneLinienstile1", 541},  {"Zeichenstifte1", 530},       {"Linienstilbearbeiten1", 511},
        {"Stckliste1", 540},
    };
    for (const auto &f : faelle) {
        SCOPED_TRACE(f.befehl);
        themen.clear();
        Formskript skript;
        Meldungsskript meldungen;
        // Has to be pressed again for each command, because the help mode serves one command and
        // then releases the button, as checked below.
        fenster->ToolButton50->setChecked(true);
        ausloesen(f.befehl);
        // Compares the whole list, so a topic shown twice fails as well as a wrong one.
        EXPECT_EQ(themen, std::vector<int>{f.thema});
        EXPECT_FALSE(fenster->ToolButton50->isChecked());
        EXPECT_TRUE(skript.formen().isEmpty());
        EXPECT_TRUE(meldungen.meldungen().empty());
        EXPECT_TRUE(auftraege.empty());
    }
}

// --- Option commands ----------------------------------------------------------

TEST_F(Druckbefehle, OptionsbefehleZeigenIhreFormularModal)
{
    // The display and grid dialogs are in the program: shown modally.
    for (const char *befehl : {"Darstellung1", "Raster2"}) {
        SCOPED_TRACE(befehl);
        Formskript skript;
        ausloesen(befehl);
        // Only the number of forms matters here, not their names.
        EXPECT_EQ(skript.formen().size(), 1);
    }
    // The pen table is in the program: shown modally.
    {
        Formskript skript;
        ausloesen("Zeichenstifte1");
        EXPECT_EQ(skript.formen(), QStringList{QStringLiteral("stifte")});
    }
    // A form not in the program: nothing is shown, nothing breaks; once
    // registered it is shown modally. The pen table is put back at the end.
    bedarfsformanmelden("stifte", nullptr);
    {
        Formskript skript;
        ausloesen("Zeichenstifte1");
        EXPECT_TRUE(skript.formen().isEmpty());
    }
    // The plain dialog gets no name from this function, yet it is expected under "stifte" below:
    // the name comes from the registration. The parent handed in owns the dialog.
    bedarfsformanmelden("stifte", [](QWidget *eltern) -> QWidget * { return new QDialog(eltern); });
    Formskript skript;
    ausloesen("Zeichenstifte1");
    // The registration outlives this test, so the real pen table goes back in before the result is
    // checked.
    bedarfsformanmelden("stifte", [](QWidget *eltern) -> QWidget * { return new TStifte(eltern); });
    EXPECT_EQ(skript.formen(), QStringList{QStringLiteral("stifte")});
}

// The names of the view commands carry the view number followed by a 1: "A61" is view 6 on
// Shift+F6 and "A121" is view 12 on Shift+F12.
TEST_F(Druckbefehle, TestmenueHatSeineTastenkuerzel)
{
    const struct
    {
        const char *befehl;
        const char *taste;
    } faelle[] = {{"Drucken1", "Ctrl+P"},  {"Debugger1", "Ctrl+Shift+F7"}, {"A11", "Shift+F1"},
                  {"A61", "Shift+F6"},     {"A121", "Shift+F12"}};
    for (const auto &f : faelle) {
        SCOPED_TRACE(f.befehl);
        QAction *a = fenster->befehl(QString::fromLatin1(f.befehl));
        ASSERT_NE(a, nullptr);
        EXPECT_EQ(a->shortcut(), QKeySequence(QString::fromLatin1(f.taste)));
        // Reachable by the key although its menu is never shown.
        EXPECT_TRUE(fenster->actions().contains(a));
    }
}

// --- Stored views -------------------------------------------------------------

class Ansichtendruck : public Druckbefehle
{
protected:
    // Builds on the base fixture and then moves sheet 1 away from 3000, 3000. The batch tests
    // compare zoom, sheet and position with the state set here, so the table and the globals of
    // the current sheet must agree from the start.
    void SetUp() override
    {
        Druckbefehle::SetUp();
        global.blattanzahl = 2;
        global.aktuellesblatt = 1;
        global.zoomfaktor = 1.0;
        // Sheet 1 centred on the working area, as a sheet change leaves it.
        const auto mitte = [](int32_t ganz, int32_t teil) { return (ganz - teil) / 2; };
        // Half of what is left over, in whole numbers: on a working area 10000 wide a sheet of 420
        // would start at (10000 - 420) / 2 = 4790.
        global.blatttabelle[1] = {mitte(global.zeichnungsbreite, 420), mitte(global.zeichnungshoehe, 297), 420, 297};
        // These four repeat the table entry of the current sheet; change them together with it.
        global.blattx = global.blatttabelle[1].x;
        global.blatty = global.blatttabelle[1].y;
        global.blattbreite = 420;
        global.blatthoehe = 297;
        // Views 1 (sheet 2, zoom 2), 2 (sheet 1, zoom 4) and 3 (sheet 0 = 1, zoom 3).
        ansicht(1, "Grundriss", 2, 2.0);
        ansicht(2, "Ansicht", 1, 4.0);
        ansicht(3, "Schnitt", 0, 3.0);
        // The known starting zoom, different from the zoom of each stored view, so a display that
        // wasn't restored is recognised by its number.
        global.zoomfaktor = 1.0;
        // Comes after the names are entered, because the tabs are built from the named views.
        meldewege().ebenenlisten->ansichtsreiterfuellen();
        // Tab 0 belongs to no stored view; view 1 has tab 1.
        fenster->ansicht().ansichtencontrol->setCurrentIndex(0);
    }
    static void ansicht(int n, const char *name, uint8_t blatt, double zoom)
    {
        // Stores the current display in slot n first, which fills the whole entry. Name, sheet and
        // zoom are written afterwards so that the chosen values win over the stored ones.
        ansichtablegen(static_cast<uint8_t>(n));
        ansichtstabelle.ansichtsnamen[n] = QString::fromUtf8(name);
        ansichtstabelle.ansichten[n].blatt = blatt;
        ansichtstabelle.ansichten[n].zoomfaktor = zoom;
    }
    // Answers the dialog: ticks the lines, then presses "&Drucken".
    static Formskript::Antwort ankreuzenunddrucken(std::vector<int> zeilen, QStringList *texte = nullptr)
    {
        // The lines are captured by value because the script runs after this function has
        // returned. The list behind texte is only pointed to and must live until the command is
        // done.
        return [zeilen, texte](QDialog &form) {
            auto &dialog = dynamic_cast<TAnsichtendrucken &>(form);
            dialog.show();
            if (texte)
                for (int i = 0; i < dialog.CheckListBox2->count(); ++i)
                    *texte << dialog.CheckListBox2->item(i)->text();
            for (int z : zeilen)
                dialog.CheckListBox2->item(z)->setCheckState(Qt::Checked);
            dialog.Button25->click();
            return dialog.result();
        };
    }
};

TEST_F(Ansichtendruck, ZeilenNennenNameBlattUndGroesse)
{
    QStringList texte;
    Formskript skript({ankreuzenunddrucken({}, &texte)});
    ausloesen("Ansichtendrucken1");
    EXPECT_EQ(skript.formen(), QStringList{QStringLiteral("Ansichtendrucken")});
    // The size comes from the sheet, not from the view: sheet 2 is 297 by 210. "Schnitt" is stored
    // with sheet 0 and is listed under sheet 1.
    EXPECT_EQ(texte, (QStringList{QStringLiteral("Grundriss     Blatt 2     297 * 210 mm"),
                                  QStringLiteral("Ansicht     Blatt 1     420 * 297 mm"),
                                  QStringLiteral("Schnitt     Blatt 1     420 * 297 mm")}));
    // Nothing ticked: nothing printed, the display as before.
    EXPECT_TRUE(auftraege.empty());
    EXPECT_EQ(global.zoomfaktor, 1.0);
}

TEST_F(Ansichtendruck, GewaehlteAnsichtenInFolgeDanachDieAlteAnzeige)
{
    Formskript skript({ankreuzenunddrucken({0, 2})});
    // The display the batch starts from is that of view 1's tab.
    fenster->ansicht().ansichtencontrol->setCurrentIndex(1);
    const int tab = fenster->ansicht().ansichtencontrol->currentIndex();
    // Read only after the tab change, since that change sets the display to which the batch must
    // return; the fixture's 1.0 no longer applies.
    const double zoom = global.zoomfaktor;
    const int32_t blatt = global.aktuellesblatt;
    const int32_t blattx = global.blatttabelle[blatt].x;
    ausloesen("Ansichtendrucken1");

    ASSERT_EQ(auftraege.size(), 2u);
    // Each view is a job of its own, with its sheet as first and last. View 1 gives sheet 2 at
    // zoom 2; view 3, stored with sheet 0, gives sheet 1 at zoom 3.
    EXPECT_EQ(auftraege[0].erstes, 2);
    EXPECT_EQ(auftraege[0].letztes, 2);
    EXPECT_EQ(auftraege[0].zoom, 2.0);
    EXPECT_EQ(auftraege[0].status, QStringLiteral("Drucke Ansicht 1     "));
    EXPECT_EQ(auftraege[1].erstes, 1);
    EXPECT_EQ(auftraege[1].letztes, 1);
    EXPECT_EQ(auftraege[1].zoom, 3.0);
    // Counts by view number, not by place in the batch: the second job reads 3.
    EXPECT_EQ(auftraege[1].status, QStringLiteral("Drucke Ansicht 3     "));
    for (const Auftrag &a : auftraege) {
        EXPECT_EQ(a.stapel, 1);
        EXPECT_EQ(a.ansichtenausgabe, 1);
        EXPECT_EQ(a.kachelmarken, 1);
        EXPECT_EQ(a.laeuft, 1);
    }
    // Slot 0 applied: the display and the sheet from before, all flags off.
    EXPECT_EQ(global.zoomfaktor, zoom);
    EXPECT_EQ(global.aktuellesblatt, blatt);
    EXPECT_EQ(global.blatttabelle[blatt].x, blattx);
    EXPECT_EQ(ansichtstabelle.ansichtenausgabe, 0);
    EXPECT_EQ(ansichtstabelle.ansichtenausgabe, 0);
    EXPECT_EQ(objektfarben.druckenlaeuft, 0);
    EXPECT_EQ(fenster->statusanzeige->text(), QStringLiteral("     "));
    // Printing the views must not leave the tab of the last one selected.
    EXPECT_EQ(fenster->ansicht().ansichtencontrol->currentIndex(), tab);
}

TEST_F(Ansichtendruck, FehlerImStapelStelltDieAnzeigeWiederHerUndMeldetIhn)
{
    // The failure hits view 1, which lies on sheet 2, so the batch is away from the starting sheet
    // when it ends.
    scheiternbei = 1;
    // Both positions are kept because the batch changes from sheet 1 to sheet 2 and back, and
    // either change could move a sheet.
    const int32_t blattx = global.blatttabelle[1].x, blatt2x = global.blatttabelle[2].x;
    Meldungsskript meldungen;
    Formskript skript({ankreuzenunddrucken({0, 1, 2})});
    ausloesen("Ansichtendrucken1");

    // The batch ends at the failure ...
    ASSERT_EQ(auftraege.size(), 1u);
    EXPECT_EQ(auftraege[0].zoom, 2.0);
    // ... and slot 0 comes back all the same: zoom, sheet, its place.
    EXPECT_EQ(global.zoomfaktor, 1.0);
    EXPECT_EQ(global.aktuellesblatt, 1);
    EXPECT_EQ(global.blatttabelle[1].x, blattx);
    EXPECT_EQ(global.blatttabelle[2].x, blatt2x);
    EXPECT_EQ(ansichtstabelle.ansichtenausgabe, 0);
    EXPECT_EQ(ansichtstabelle.ansichtenausgabe, 0);
    EXPECT_EQ(objektfarben.druckenlaeuft, 0);
    EXPECT_EQ(fenster->statusanzeige->text(), QStringLiteral("     "));
    ASSERT_EQ(meldungen.meldungen().size(), 1u);
    EXPECT_TRUE(meldungen.texte().first().contains(QStringLiteral("Fehler")));
}

TEST_F(Ansichtendruck, DerEchteAuftragFragtNichtsNachDerAusrichtung)
{
    druckjob() = altjob;
    global.aktiverplanteil = 1;
    global.aktivefolie = 1;
    const tblattdaten &b = global.blatttabelle[1];
    Zeichnungsbau::linie({double(b.x + 10), double(b.y + 10)}, {double(b.x + 200), double(b.y + 100)});
    Meldungsskript meldungen;
    Formskript skript({ankreuzenunddrucken({0})});
    ausloesen("Ansichtendrucken1");
    // Looks at each message that appeared; none at all is fine too.
    for (const QString &text : meldungen.texte())
        EXPECT_FALSE(text.startsWith(QStringLiteral("Ausrichtung"))) << text.toStdString();
    EXPECT_TRUE(QFile::exists(ordner.filePath(QStringLiteral("druck.pdf"))));
    EXPECT_EQ(global.zoomfaktor, 1.0);
    EXPECT_EQ(global.aktuellesblatt, 1);
}

TEST_F(Ansichtendruck, FehlerImEchtenAuftragLaesstDieAlteAnzeigeZurueck)
{
    druckjob() = altjob;
    global.aktiverplanteil = 1;
    global.aktivefolie = 1;
    // A copy, because the position is compared after the batch; a reference would follow the table
    // and hide a shift.
    const tblattdaten b = global.blatttabelle[1];
    Zeichnungsbau::linie({double(b.x + 10), double(b.y + 10)}, {double(b.x + 200), double(b.y + 100)});
    int seiten = 0;
    // The real job calls this hook with the name of the place it has reached. The counter rises
    // only at "seite", as the && stops at other places, so the exception comes at the first page
    // and not at a later one.
    druckfehlertest = [&seiten](const char *stelle) {
        if (std::string_view(stelle) == "seite" && ++seiten == 1)
            throw std::runtime_error("Papierstau");
    };
    Meldungsskript meldungen;
    Formskript skript({ankreuzenunddrucken({0, 2})});
    ausloesen("Ansichtendrucken1");
    // Cleared before the function ends: the hook is global and refers to the local counter, which
    // a later job would otherwise reach after it is gone.
    druckfehlertest = nullptr;

    // The job reports its failure itself, in German.
    EXPECT_GE(meldungen.meldungen().size(), 1u);
    for (const Gezeigtemeldung &m : meldungen.meldungen())
        EXPECT_FALSE(m.text.startsWith(QStringLiteral("Ausrichtung"))) << m.text.toStdString();
    // Although the failure starts inside the real job, the same state is expected as after a
    // failure of the recorder.
    EXPECT_EQ(global.zoomfaktor, 1.0);
    EXPECT_EQ(global.aktuellesblatt, 1);
    EXPECT_EQ(global.blatttabelle[1].x, b.x);
    EXPECT_EQ(ansichtstabelle.ansichtenausgabe, 0);
    EXPECT_EQ(ansichtstabelle.ansichtenausgabe, 0);
    EXPECT_EQ(objektfarben.druckenlaeuft, 0);
}

TEST_F(Ansichtendruck, DruckereinrichtungUndHilfeAusDemDialog)
{
    // The script answers the forms in the order they open. The printer setup opens while this
    // dialog is still open and takes the second answer, which is why it comes second in the list
    // of forms.
    Formskript skript({[](QDialog &form) {
                           auto &dialog = dynamic_cast<TAnsichtendrucken &>(form);
                           dialog.show();
                           dialog.Button1->click();
                           dialog.Button28->click();
                           dialog.Button26->click();
                           return dialog.result();
                       },
                       Formskript::ergebnis(QDialog::Accepted)});
    Hilfeaufzeichnung hilfe;
    ausloesen("Ansichtendrucken1");
    EXPECT_EQ(skript.formen(),
              (QStringList{QStringLiteral("Ansichtendrucken"), QStringLiteral("Druckereinstellung")}));
    // The same topic that the menu command shows in help mode.
    EXPECT_EQ(hilfe.nummern(), std::vector<int>{10125});
    EXPECT_TRUE(auftraege.empty());
    IniDatei ini(inipfadermitteln());
    EXPECT_NE(ini.textlesen(QStringLiteral("Druckereinstellungen"), QStringLiteral("Aktiver Drucker)"),
                            QStringLiteral("fehlt")),
              QStringLiteral("fehlt"));
}

TEST_F(Ansichtendruck, OhneBenannteAnsichtOeffnetSichNichts)
{
    // Removes the names given in SetUp, so there is no view left to offer.
    ansichtstabelle.zuruecksetzen();
    Formskript skript;
    ausloesen("Ansichtendrucken1");
    EXPECT_TRUE(skript.formen().isEmpty());
}

TEST_F(Ansichtendruck, UmschaltTastenRufenDieAnsichtenAuf)
{
    // Added after the tabs were filled, and they aren't filled again: the shortcut has to find the
    // view in the table. Its zoom of 5 occurs in no other view.
    ansicht(12, "Zwölf", 1, 5.0);
    global.zoomfaktor = 1.0;
    ausloesen("A11");
    // The zoom was set to 1.0 before, so the 2.0 can only come from view 1, which also brings its
    // sheet 2.
    EXPECT_EQ(global.zoomfaktor, 2.0);
    EXPECT_EQ(global.aktuellesblatt, 2);
    ausloesen("A121");
    EXPECT_EQ(global.zoomfaktor, 5.0);
}

} // namespace druckbefehle_test
