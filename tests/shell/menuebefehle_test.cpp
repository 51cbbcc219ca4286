// The menu bar's commands come from the rooms by name: every registration
// names a row of the table, none twice, and the rows that run a command are
// exactly the program's; a unit whose registration the linker dropped, or a
// name mistyped in a registration, leaves its rows hidden without a word.
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "shell/fenster/menues.h"

namespace menuebefehle_test {

// The rows of the menu bar that run a command.
const std::vector<std::string> &mitbefehl()
{
    // Built at the first call and handed out by reference from then on. The test below takes
    // begin() and end() from two separate calls, which is valid only because both refer to this
    // one vector. The names are compared letter by letter with the table, so they must be spelled
    // exactly as there, shortened forms such as "Lschen1" included. Order does not matter, and a
    // name entered twice would go unnoticed, since the list is read into a set.
    static const std::vector<std::string> namen = {
        "A101", "A11", "A111", "A121", "A21", "A31", "A41", "A51", "A61", "A71", "A81", "A91", "AktiveEbene2",
        "AktiverPlanteil1", "AktuelleEbeneschtzen1", "AktuelleFarbe1", "AktuelleFoliebearbeiten1",
        "AktuelleFolielschen1", "AktuelleFoliespeichern1", "AktuelleUnterebeneschtzen1",
        "AktuellenPlanteilbearbeiten1", "AktuellenPlanteillschen1", "AktuellenPlanteilspeichern1",
        "AktuellenPlanteilverschieben1", "AktuellerHilfsmarkertyp1", "AktuellerLinienstil1",
        "AktuellerMarkertyp1", "AktuellerStift1", "AktuellesBlatt1", "AktuellesBlattbearbeiten1",
        "AktuellesBlattlschen1", "Alles1", "AllesZeigen1", "Allesichtbar", "Alleszeigen2", "AlsBildSpeichern1",
        "AlsPDFspeichern1", "AngepasstDrucken1", "Ansichtendrucken1", "Ansichtmerken1", "Aushhlen1",
        "Ausschneiden1", "Ausschneiden2", "Auswahl2", "Auswahlaufheben1", "Auswahlumkehren1",
        "AutostartMakros1", "Autostartmakroentfernen1", "Beenden1", "Beschriftungen1", "Bildschirmrefresh1",
        "Bitmap2", "Bitmaps1", "Blattrand1", "Breit1", "DWG1", "DXF2", "DXFDWG1", "DXFDWGImport1",
        "DXFDWGalsBild1", "Darstellung1", "Datei11", "Datei21", "Datei31", "Datei41", "Datei51", "Datei61",
        "Debugger1", "Definieren1", "Details1", "DiesesMenentfernen1", "DiesesMenentfernen2",
        "DiesesMenentfernen3", "DiesesMenentfernen4", "DiesesMenentfernen5", "DoppeltenKreiseEllipsen1",
        "DoppeltenLinien1", "DoppeltenPolygone1", "Drehen1", "Drucken1", "Drucken2", "DruckerInstallation1",
        "Duplizieren1", "DuplizierenaufalleEbenen1", "Durchmesser1", "Ebenenmanager1", "EditierteVermaung1",
        "Editor1", "EigeneLinienstile1", "Eigenschaftenersetzen1", "Eigenschaftsuchen1", "Einfgen1",
        "Fadenkreuz1", "Fadenkreuz2", "Fangen2", "Fangeneinaus1", "Farbesuchen1",
        "Farbverlufe1", "Filtern1", "Fixieren1", "Fixierunglsen1", "Fixierungtemporrdeaktivieren1", "Flchen1",
        "GesamteZeichnung2", "GesamterPlan1", "GesamtesBlatt1", "Grenangaben1", "Gruppe1", "Gruppeauflsen1",
        "GruppeauflseninklUntergruppen1", "Gruppieren1", "Heftrand", "Hilfethemen1", "Hilfslinie1",
        "Hilfslinien2", "IdentischenObjekte1", "Importieren2", "Info1", "Invertieren1",
        "Keine1", "Kommentare1", "Kontexthilfe1", "Kopieren1", "Kopieren2", "Laden1", "LangsamerRefresh1",
        "Layoutansicht1", "Lineal1", "Linear1", "Linien1", "Linienstilbearbeiten1", "Linienstile1", "Links1",
        "Lnge1", "Lschen1", "Makroausfhren1", "Marker1", "Markerpunkte5", "Matrix1", "Mauerseitewechsell1",
        "MitKopie1", "Mittel1", "N101", "N1010", "N1011", "N1012", "N1013", "N1014", "N1015", "N1016", "N102",
        "N103", "N104", "N105", "N1051", "N106", "N107", "N108", "N109", "N110", "N111", "N112", "N113", "N114",
        "N115", "N116", "N117", "N118", "N119", "N120", "N121", "N122", "N123", "N124", "N125", "N251", "N331",
        "N501", "N52", "N671", "N751", "N801", "Nachhintenbringen1", "Nachvornebringen1", "NchsterPlanteil1",
        "NchstesObjektsuchen1", "Neu1", "NeueFolie1", "NeueGruppeerstellen1", "NeueGruppeerstellen2",
        "NeueGruppeerstellen3", "NeueGruppeerstellen4", "NeueGruppeerstellen5", "NeuerPlanteil1", "NeuesBlatt1",
        "NeuesMenerstellen1", "NeuesSchriftfeld1", "NeuesindieserVersion1", "Normalansicht1", "Nullpunkt1",
        "Oben1", "OhneKopie1", "PlanSchlieen1", "Projektdaten1", "Projektdatenbearbeiten1", "Projektoptionen1",
        "Radial1", "Raster2", "Raster3", "Rechts1", "Redo1", "Referenzpunkt1", "Reset1", "Rotieren2", "SL2",
        "SL3", "SL4", "SL5", "SL6", "SL7", "SL8", "SL9", "SVG1", "Scannen1", "Schmal1", "SchnellerRefresh1",
        "Schraffur1", "Schraffuren1", "Schriftart1", "Schriftgre1", "Sichern1", "Sichernunter1",
        "SichtbareFolien1", "SichtbarePlanteile1", "Sichtbarkeitwechseln1", "Sichtbarkeitwechseln2",
        "Speichern1", "Stckliste1", "Stckliste11", "StiftbreitenFarben1", "Stufenreduzieren1", "Symbolleiste1",
        "Symbolmanager1", "Tastatur1", "Tastenbelegung1", "Texteigenschaften1", "Texturen1", "Texturen5",
        "Transparenz1", "Transparenzmaskelschen1", "UmMittelpunktzentriert1", "UmwandelninGraustufen1", "Undo1",
        "Unten1", "Vektorisieren1", "Vergrern1", "Verkleinern1", "Vermaung1", "Vermaung2",
        "VerschiebenteilmarkierterObjekte1", "VorherigerPlanteil1", "WMF3", "Winkel1", "Winkelraster1",
        "Wndeberechnen1", "Zeichenstifte1", "Zeichnungenkonvertieren1", "Zeichnungsstatistik1",
        "ZeravinZeichnungen1", "allerEbenen1", "allersichtbarenEbenen1", "deraktivenEbene1", "ffnen1",
        "horizontalzentriert1", "kar1", "polar1", "vertikalzentriert1",
    };
    return namen;
}

// Looks from the registrations towards the table: each registered name is searched among the rows.
// It does not notice a registration that is absent altogether; the comparison with the fixed list
// in the next test does that.
TEST(Menuebefehle, JedeAnmeldungNenntEineZeileUndKeineZweimal)
{
    // All rows are collected, with or without a command, because the question here is only whether
    // the name exists.
    std::set<std::string> zeilen;
    for (const Menuezeile &zeile : menuetabelle())
        zeilen.insert(zeile.name);
    std::set<std::string> angemeldet;
    // The checks are EXPECTs, so one run reports every bad registration by name instead of
    // stopping at the first.
    for (const auto &[name, befehl] : angemeldetemenuebefehle()) {
        EXPECT_TRUE(zeilen.count(name)) << name << " is no row of the table";
        // insert reports false in second when the name is already in the set. The first
        // registration of "Undo1" would pass and a second one would fail, provided the list still
        // contains both.
        EXPECT_TRUE(angemeldet.insert(name).second) << name << " is registered twice";
        // A registration can carry a known and unique name and still have nothing to run, which
        // the two checks above would let through.
        EXPECT_NE(befehl, nullptr) << name;
    }
}

// Compares two sets in both directions, since a comparison of sizes alone would miss one command
// lost and another gained. Adding or removing a menu command on purpose therefore means changing
// the list in mitbefehl as well.
TEST(Menuebefehle, DieZeilenMitBefehlSindDieDesProgramms)
{
    std::set<std::string> ist;
    // Only rows whose befehl is set count here; a row without one is left out and shows up as
    // missing if the list names it.
    for (const Menuezeile &zeile : menuetabelle())
        if (zeile.befehl)
            ist.insert(zeile.name);
    const std::set<std::string> soll(mitbefehl().begin(), mitbefehl().end());
    // Names that are expected but have no command. If the unit that registers "Radial1" were not
    // linked in, its row would have no befehl, the name would be absent from ist, and the message
    // would say which one it is.
    for (const std::string &name : soll)
        EXPECT_TRUE(ist.count(name)) << name << " has lost its command";
    // The other direction: a row that has gained a command fails until its name is entered in the
    // list, so new commands cannot slip in unnoticed.
    for (const std::string &name : ist)
        EXPECT_TRUE(soll.count(name)) << name << " has a command it did not have";
}

} // namespace menuebefehle_test
