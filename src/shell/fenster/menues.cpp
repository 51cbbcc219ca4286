/*
 * Builds the main window's menu bar from a fixed table of rows and joins each row by its name to
 * the command registered for it. Menuebefehle and Menueanschluss objects fill shared lists when
 * they are constructed; menuetabelle() later combines rows and commands once and keeps the result.
 * menueleisteaufbauen() then makes a menu or action for each row, connects the commands, works out
 * what is shown, places it and finally runs the registered attachments. Registration has to be
 * complete before the first call of menuetabelle(), which tabellenkurzbefehl() makes as well.
 */
#include "shell/fenster/menues.h"

#include <QAction>
#include <QHash>
#include <QKeySequence>
#include <QMenu>
#include <QMenuBar>
#include <string_view>
#include <unordered_map>

#include "kernel/speicher/befehlsrahmen.h"
#include "raster/bitmapstatus.h"
#include "shell/fenster/fenster.h"
#include "shell/fenster/shellzustand.h"

namespace {

using A = Menueart;

// Handlers of the rows; each forwards to the window.
template <void (TFenster::*handler)()> void fensterbefehl()
{
    // The member function is a template argument, so each instantiation is a plain function
    // without captured state and its address fits into the registration list. The window pointer
    // is read when the command runs, not when it is registered, because registration happens
    // before a window exists; without a window the command does nothing.
    if (Fenster)
        (Fenster->*handler)();
}
// The help's contents (topic 1), the key assignments (topic 2) and the
// topic of the control used last (the context help, F1).
void Hilfethemen1Click() { raumfenster().hilfethemazeigen(1); }
void Tastenbelegung1Click() { raumfenster().hilfethemazeigen(2); }
// shell.hilfekontext is read at the moment of the call, so the topic follows the control used last
// although the command itself was registered once at start-up.
void Kontexthilfe1Click() { raumfenster().hilfethemazeigen(shell.hilfekontext); }
// The news of this version are help topic 8, in context-help mode too.
void neuesindieserversion() { raumfenster().hilfethemazeigen(8); }

// The window's own commands, for their rows below.
const Menuebefehle fensterbefehle = {
    {"Beenden1", &fensterbefehl<&TFenster::Beenden1Click>},
    {"Undo1", &fensterbefehl<&TFenster::Undo1Click>},
    {"Redo1", &fensterbefehl<&TFenster::Redo1Click>},
    {"Hilfethemen1", &Hilfethemen1Click},
    {"Tastenbelegung1", &Tastenbelegung1Click},
    {"Kontexthilfe1", &Kontexthilfe1Click},
    {"NeuesindieserVersion1", &neuesindieserversion},
    {"Reset1", &fensterbefehl<&TFenster::Reset1Click>},
};

// The kind families of the selection menus, in the column order of
// auswahlartentabelle(): a kind's first component goes into the first family
// and so on; a fifth component belongs to "Löschen aller doppelten".
const char *const auswahlfamilien[] = {"Auswahlaller1", "Lschenallersichtbaren1", "Auswahlaufhebenfralle1",
                                       "Auswahlaufhebenauerfralle1", "Lschenallerdoppelten1"};

// Rows without a command are kept hidden until their command exists.
std::vector<Menuezeile> grundtabelle()
{
    // Columns: parent, name, caption, shortcut, kind, help topic, hidden. A submenu's row must
    // stand before the rows that name it as parent, because menueleisteaufbauen() looks the parent
    // up among the menus made so far; a parent not found there puts the row under the bar itself.
    // Among rows of one parent, table order is menu order. A name may be used once, as it is the
    // key for the command, the parent lookup and the created action. Example: "kar1" names
    // "Koordinaten1", which names "Zeichenhilfen1", which names "Anzeige1", whose empty parent
    // means the bar.
    return {
        {"", "Datei1", "&Datei", "", A::Untermenue},
        {"Datei1", "Neu1", "&Neue Zeichnung ", "Ctrl+N", A::Befehl, 10101},
        {"Datei1", "ffnen1", "Zeichnung &öffnen...", "Ctrl+O", A::Befehl, 10102},
        {"Datei1", "PlanSchlieen1", "Zeichnung sch&ließen", "", A::Befehl, 10103, true},
        {"Datei1", "N1", "", "", A::Trenner},
        {"Datei1", "Sichern1", "Zeichnung &speichern", "Ctrl+S", A::Befehl, 10104},
        {"Datei1", "Sichernunter1", "Zeichnung speichern &unter...", "", A::Befehl, 10105},
        {"Datei1", "AlsPDFspeichern1", "Als &PDF speichern...", "", A::Befehl, 10125},
        {"Datei1", "N3", "", "", A::Trenner},
        {"Datei1", "Projektoptionen1", "&Zeichnungsoptionen...", "", A::Befehl, 526},
        {"Datei1", "Projektdatenbearbeiten1", "Zeichnungsin&formationen...", "Ctrl+I"},
        {"Datei1", "Zeichnungsstatistik1", "Zeichnungsstatistik...", "", A::Befehl, 546},
        {"Datei1", "Importieren1", "&Importieren", "", A::Untermenue},
        {"Importieren1", "Bitmap2", "&Grafiken...", "", A::Befehl, 10106},
        {"Importieren1", "DXFDWGalsBild1", "DXF/DWG als Bild...", "", A::Befehl, 10124},
        {"Importieren1", "DXFDWG1", "&DXF...", "", A::Befehl, 10107},
        {"Importieren1", "SVG1", "SVG...", ""},
        {"Importieren1", "Scannen1", "&TWAIN...", "", A::Befehl, 10108},
        {"Importieren1", "ZeravinZeichnungen1", "Zeravin-Zeichnungen...", "", A::Befehl, 10123},
        {"Datei1", "Exportieren1", "E&xportieren als", "", A::Untermenue},
        {"Exportieren1", "DXF2", "&DXF...", "", A::Befehl, 10110},
        {"Exportieren1", "WMF3", "&Windows Metafile...", "", A::Befehl, 10111},
        // DWG is not written here; the hidden item answers so.
        {"Exportieren1", "DWG1", "DWG/D&XF...", "", A::Befehl, 10127, true},
        {"Exportieren1", "Mbaexport", "MBA...", ""},
        {"Exportieren1", "Pla1", "Plan...", ""},
        {"Exportieren1", "Schriftfeld1", "Schriftfeld...", ""},
        {"Datei1", "NeuesSchriftfeld1", "Neues Schrift&feld...", "", A::Befehl, 10129},
        {"Datei1", "Zeichnungenkonvertieren1", "Dateien konvertieren...", "", A::Befehl, 10128},
        {"Datei1", "AlsBildSpeichern1", "&Als Bild oder für's Web speichern...", "", A::Befehl, 502},
        {"Datei1", "N4", "", "", A::Trenner},
        {"Datei1", "DruckerInstallation1", "Drucker &einrichten...", "", A::Befehl, 10113},
        {"Datei1", "Drucken1", "&Drucken...", "Ctrl+P", A::Befehl, 10112},
        {"Datei1", "AngepasstDrucken1", "An&gepasst drucken...", "", A::Befehl, 10115},
        {"Datei1", "Ansichtendrucken1", "Ansichten dru&cken...", "", A::Befehl, 10125},
        {"Datei1", "N2", "", "", A::Trenner},
        {"Datei1", "Datei11", "Datei1", "", A::Befehl, 18000},
        {"Datei1", "Datei21", "Datei2", "", A::Befehl, 18000},
        {"Datei1", "Datei31", "Datei3", "", A::Befehl, 18000},
        {"Datei1", "Datei41", "Datei4", "", A::Befehl, 18000},
        {"Datei1", "Datei51", "Datei5", "", A::Befehl, 18000},
        {"Datei1", "Datei61", "Datei6", "", A::Befehl, 18000},
        {"Datei1", "N14", "", "", A::Trenner},
        {"Datei1", "Beenden1", "&Beenden", "Alt+F4", A::Befehl, 10114},
        {"", "Bearbeiten1", "&Bearbeiten", "", A::Untermenue},
        {"Bearbeiten1", "Undo1", "&Undo", "Ctrl+Z", A::Befehl, 10201},
        {"Bearbeiten1", "Redo1", "&Redo", "Ctrl+Y", A::Befehl, 10202},
        {"Bearbeiten1", "Ausschneiden1", "&Ausschneiden", "Ctrl+X", A::Befehl, 10203},
        {"Bearbeiten1", "Kopieren1", "&Kopieren", "Ctrl+C", A::Befehl, 10204},
        {"Bearbeiten1", "Einfgen1", "&Einfügen", "Ctrl+V", A::Befehl, 10205},
        {"Bearbeiten1", "Lschen1", "&Löschen", "Del", A::Befehl, 10209},
        {"Bearbeiten1", "Lschenallersichtbaren1", "Löschen aller sichtbaren", "", A::Untermenue},
        {"Bearbeiten1", "Lschenallerdoppelten1", "Löschen aller doppelten", "", A::Untermenue},
        {"Lschenallerdoppelten1", "DoppeltenLinien1", "&Linien...", "", A::Befehl, 10210},
        {"Lschenallerdoppelten1", "DoppeltenKreiseEllipsen1", "&Kreise && Ellipsen...", "", A::Befehl, 10210},
        {"Lschenallerdoppelten1", "IdentischenObjekte1", "&Objekte", "", A::Befehl, 10211},
        {"Lschenallerdoppelten1", "DoppeltenPolygone1", "&Polygone...", "", A::Befehl, 10210},
        {"Bearbeiten1", "Duplizieren1", "D&uplizieren", "Ctrl+D", A::Befehl, 10208},
        {"Bearbeiten1", "DuplizierenaufalleEbenen1", "Duplizieren auf alle Ebenen", "", A::Befehl, 10220},
        {"Bearbeiten1", "DuplizierenaufalleUnterebenen1", "Duplizieren auf alle Unterebenen", "", A::Untermenue},
        {"DuplizierenaufalleUnterebenen1", "deraktivenEbene1", "der aktiven Ebene", "", A::Befehl, 10221},
        {"DuplizierenaufalleUnterebenen1", "allersichtbarenEbenen1", "aller sichtbaren Ebenen", "", A::Befehl, 10221},
        {"DuplizierenaufalleUnterebenen1", "allerEbenen1", "aller Ebenen", "", A::Befehl, 10221},
        {"Bearbeiten1", "Aufreihen1", "&Mehrfachkopie", "", A::Untermenue},
        {"Aufreihen1", "Linear1", "&Linear...", "", A::Befehl, 515},
        {"Aufreihen1", "Matrix1", "&Matrix...", "", A::Befehl, 517},
        {"Aufreihen1", "Radial1", "&Radial...", "", A::Befehl, 535},
        {"Aufreihen1", "Rotieren2", "R&otation...", "", A::Befehl, 535},
        {"Bearbeiten1", "Drehen1", "&Drehen", "", A::Befehl, 10206},
        {"Bearbeiten1", "Spiegeln1", "S&piegeln", "", A::Untermenue},
        {"Spiegeln1", "MitKopie1", "&Mit Kopie", "", A::Befehl, 1},
        {"Spiegeln1", "OhneKopie1", "&Ohne Kopie", "", A::Befehl, 1},
        {"Bearbeiten1", "Fixieren1", "&Fixieren", "", A::Befehl, 10216},
        {"Bearbeiten1", "Ausrichten1", "Au&srichten", "", A::Untermenue},
        {"Ausrichten1", "Links1", "&Links", ""},
        {"Ausrichten1", "Oben1", "&Oben", ""},
        {"Ausrichten1", "Rechts1", "&Rechts", ""},
        {"Ausrichten1", "Unten1", "&Unten", ""},
        {"Ausrichten1", "horizontalzentriert1", "&Horizontal zentriert", ""},
        {"Ausrichten1", "vertikalzentriert1", "&Vertikal zentriert", ""},
        {"Ausrichten1", "UmMittelpunktzentriert1", "Um den &Mittelpunkt zentriert", ""},
        {"Bearbeiten1", "Ordnen1", "&Ordnen", "", A::Untermenue},
        {"Ordnen1", "Nachvornebringen1", "Nach &vorne bringen", ""},
        {"Ordnen1", "Nachhintenbringen1", "Nach &hinten bringen", ""},
        {"Bearbeiten1", "Gruppieren1", "Gruppieren", "Ctrl+G", A::Befehl, 10211},
        {"Bearbeiten1", "Gruppeauflsen1", "Gruppe auflösen", "Ctrl+Alt+G", A::Befehl, 10212},
        {"Bearbeiten1", "GruppeauflseninklUntergruppen1", "Gruppe auflösen inkl. Untergruppen", "", A::Befehl, 10218},
        {"Bearbeiten1", "Rahmenheraustrennen1", "&Rahmen heraustrennen", "", A::Untermenue},
        {"Rahmenheraustrennen1", "Ausschneiden2", "&Ausschneiden", "Ctrl+F5"},
        {"Rahmenheraustrennen1", "Kopieren2", "&Kopieren", "Ctrl+F6"},
        {"Bearbeiten1", "Eigenschaftenersetzen1", "Eigenschaften ersetzen...", "", A::Befehl, 506},
        {"Bearbeiten1", "Marker1", "Mar&kerpunkte...", "", A::Befehl, 548},
        {"Bearbeiten1", "Farben1", "Farben bearbeiten", "", A::Untermenue},
        {"Farben1", "Farbton1", "Farbton", "", A::Untermenue},
        {"Farben1", "Helligkeit1", "Helligkeit", "", A::Untermenue},
        {"Farben1", "Kontrast1", "Kontrast", "", A::Untermenue},
        {"Farben1", "Reinheit1", "Reinheit", "", A::Untermenue},
        {"Farben1", "N44", "", "", A::Trenner},
        {"Farben1", "N45", "Rotanteil", "", A::Untermenue},
        {"Farben1", "Grnanteil1", "Grünanteil", "", A::Untermenue},
        {"Farben1", "Blauanteil1", "Blauanteil", "", A::Untermenue},
        {"Blauanteil1", "N1011", "-10%", ""},
        {"Blauanteil1", "N120", "-1%", ""},
        {"Blauanteil1", "N121", "+1%", ""},
        {"Blauanteil1", "N1012", "+10%", ""},
        {"Grnanteil1", "N1051", "-10%", ""},
        {"Grnanteil1", "N118", "-1%", ""},
        {"Grnanteil1", "N119", "+1%", ""},
        {"Grnanteil1", "N1010", "+10%", ""},
        {"N45", "N108", "-10%", ""},
        {"N45", "N116", "-1%", ""},
        {"N45", "N117", "+1%", ""},
        {"N45", "N109", "+10%", ""},
        {"Reinheit1", "N106", "-10%", ""},
        {"Reinheit1", "N114", "-1%", ""},
        {"Reinheit1", "N115", "+1%", ""},
        {"Reinheit1", "N107", "+10%", ""},
        {"Kontrast1", "N1015", "-10%", ""},
        {"Kontrast1", "N124", "-1%", ""},
        {"Kontrast1", "N125", "+1%", ""},
        {"Kontrast1", "N1016", "+10%", ""},
        {"Helligkeit1", "N103", "-10%", ""},
        {"Helligkeit1", "N110", "-1%", ""},
        {"Helligkeit1", "N111", "+1%", ""},
        {"Helligkeit1", "N102", "+10%", ""},
        {"Farbton1", "N104", "-10%", ""},
        {"Farbton1", "N112", "-1%", ""},
        {"Farbton1", "N113", "+1%", ""},
        {"Farbton1", "N105", "+10%", ""},
        {"Bearbeiten1", "Fixierunglsen1", "Fixierung auf&heben", "", A::Befehl, 10217},
        {"Bearbeiten1", "Fixierungtemporrdeaktivieren1", "Fixierung temporär deaktivieren", "Ctrl+Alt+F",
         A::Schalter, 10219},
        {"Bearbeiten1", "Farbesuchen1", "Farbe aus&wählen", "", A::Befehl, 10215},
        {"Bearbeiten1", "VerschiebenteilmarkierterObjekte1", "&Verschieben teilmarkierter Objekte", "Ctrl+F4",
         A::Schalter, 10222},
        {"Bearbeiten1", "Eigenschaftsuchen1", "&Eigenschaften auswählen ", "", A::Befehl, 1, true},
        {"", "Anzeige1", "A&nsicht", "", A::Untermenue},
        {"Anzeige1", "Normalansicht1", "&Normalansicht", "", A::Schalter, 1},
        {"Anzeige1", "Layoutansicht1", "&Blatt darstellen", "Ctrl+Alt+B", A::Schalter, 10702},
        {"Anzeige1", "GesamtesBlatt1", "&Gesamtes Blatt", "Home", A::Befehl, 10706},
        {"Anzeige1", "Vergrern1", "Vergr&ößern", "Ctrl++", A::Befehl, 10703},
        {"Anzeige1", "Verkleinern1", "Ver&kleinern", "Ctrl+-", A::Befehl, 10704},
        {"Anzeige1", "AllesZeigen1", "Aktuelle &Ebene zeigen", "Ctrl+Alt+A", A::Befehl, 10705},
        {"Anzeige1", "Alleszeigen2", "&Alles zeigen", "Ctrl+Home", A::Befehl, 10705},
        {"Anzeige1", "GesamteZeichnung2", "Gesamte Zeichnung", "", A::Befehl, 1},
        {"Anzeige1", "GesamterPlan1", "&Zeichnungsübersicht...", "F11", A::Schalter, 10707},
        {"Anzeige1", "SichtbareElemente1", "Sichtbare &Elemente", "", A::Untermenue},
        {"SichtbareElemente1", "Linien1", "&Linien", "", A::Schalter, 10708},
        {"SichtbareElemente1", "Flchen1", "&Flächen", "", A::Schalter, 10708},
        {"SichtbareElemente1", "Schraffuren1", "&Schraffuren", "", A::Schalter, 10708},
        {"SichtbareElemente1", "Beschriftungen1", "&Texte", "", A::Schalter, 10708},
        {"SichtbareElemente1", "Vermaung1", "&Bemaßungen", "", A::Schalter, 10708},
        {"SichtbareElemente1", "Bitmaps1", "B&itmaps", "", A::Schalter, 10708},
        {"SichtbareElemente1", "Farbverlufe1", "&Verläufe", "", A::Schalter, 10708},
        {"SichtbareElemente1", "Texturen5", "T&exturen", "", A::Schalter, 10708},
        {"SichtbareElemente1", "Details1", "S&ymbole ", "", A::Schalter, 10708},
        {"SichtbareElemente1", "Markerpunkte5", "M&arkerpunkte", "", A::Schalter},
        // F7 belongs to the hidden "Hilfslinie", which ignores the guide-line tools' bar.
        {"SichtbareElemente1", "Hilfslinien2", "&Hilfslinien\tF7", "", A::Schalter},
        {"Anzeige1", "StiftbreitenFarben1", "Stiftbrei&ten && Farben", "", A::Schalter, 10709},
        {"Anzeige1", "EditierteVermaung1", "&Editierte Bemaßung", "", A::Schalter, 10710},
        {"Anzeige1", "Linienstile1", "Linienstile", "", A::Schalter, 10722},
        {"Anzeige1", "Kommentare1", "Kommentare", "", A::Schalter, 10714},
        {"Anzeige1", "Transparenz1", "Transparen&z", "", A::Schalter, 10714},
        {"Anzeige1", "Projektdaten1", "&Platzhalter", "", A::Schalter, 10711},
        {"Anzeige1", "Blattrand1", "Blatt&rand", "Ctrl+Alt+R", A::Schalter, 10717},
        {"Anzeige1", "Allesichtbar", "Alle Ebenen und Unterebenen sichtbar", "", A::Schalter, 10716},
        {"Anzeige1", "Heftrand", "Heftrand immer links", "", A::Schalter},
        {"Anzeige1", "Symbolleiste1", "Symbolleiste", "", A::Schalter, 10715},
        {"Anzeige1", "Zeichenhilfen1", "Zeichen&hilfen", "", A::Untermenue},
        {"Anzeige1", "Ansichtmerken1", "Ansichten&manager....", "F4", A::Schalter, 525},
        {"Zeichenhilfen1", "Lineal1", "&Lineal", "Ctrl+L", A::Schalter, 10712},
        {"Zeichenhilfen1", "Raster3", "&Raster", "Ctrl+R", A::Schalter, 10712},
        {"Zeichenhilfen1", "Koordinaten1", "&Koordinaten", "", A::Untermenue},
        {"Koordinaten1", "kar1", "&Kartesisch", "", A::Schalter, 10712},
        {"Koordinaten1", "polar1", "&Polar", "", A::Schalter, 10712},
        {"Koordinaten1", "Keine1", "K&eine", "", A::Schalter, 10712},
        {"Zeichenhilfen1", "Grenangaben1", "&Größenangaben", "", A::Schalter, 10712},
        // F6 belongs to the hidden "Fadenkreuz".
        {"Zeichenhilfen1", "Fadenkreuz1", "&Fadenkreuz\tF6", "", A::Schalter, 10712},
        {"Zeichenhilfen1", "Nullpunkt1", "&Nullpunkt", "", A::Schalter, 10712},
        {"Zeichenhilfen1", "Referenzpunkt1", "Referenzpunkt", "", A::Schalter, 10712},
        {"", "Planteile1", "&Ebenen", "", A::Untermenue},
        {"Planteile1", "NeuerPlanteil1", "&Neue Ebene...", "", A::Befehl, 521},
        {"Planteile1", "SichtbarePlanteile1", "&Sichtbare Ebenen...", "Ctrl+B", A::Befehl, 520},
        {"Planteile1", "N53", "", "", A::Trenner},
        {"Planteile1", "AktuellenPlanteillschen1", "Aktuelle Ebene &löschen", "", A::Befehl, 10302},
        {"Planteile1", "AktuellenPlanteilverschieben1", "Aktuelle Ebene &verschieben", "Ctrl+T", A::Befehl, 10303},
        {"Planteile1", "AktuellenPlanteilbearbeiten1", "Aktuelle Ebene &bearbeiten...", "", A::Befehl, 519},
        {"Planteile1", "AktuellenPlanteilspeichern1", "Aktuelle Ebene e&xportieren...", "", A::Befehl, 10304},
        {"Planteile1", "NchsterPlanteil1", "Nächster Ebene", "", A::Befehl, 1, true},
        {"Planteile1", "VorherigerPlanteil1", "Vorherige Ebene", "", A::Befehl, 1, true},
        {"Planteile1", "Sichtbarkeitwechseln2", "Sichtbarkeit wechseln", "Ctrl+H", A::Befehl, 1, true},
        {"Planteile1", "AktuelleEbeneschtzen1", "Aktuelle Ebene schützen", "Alt+Ctrl+E",
         A::Befehl, keinhilfethema, true},
        {"Planteile1", "Ebenenmanager1", "&Ebenenmanager...", "F10", A::Schalter, 10306},
        {"", "Ebenen1", "&Unterebenen", "", A::Untermenue},
        {"Ebenen1", "NeueFolie1", "&Neue Unterebene...", "", A::Befehl, 510},
        {"Ebenen1", "SichtbareFolien1", "&Sichtbare Unterebenen...", "Ctrl+F", A::Befehl, 509},
        {"Ebenen1", "AktuelleFolielschen1", "Aktuelle Unterebene &löschen", "", A::Befehl, 10402},
        {"Ebenen1", "N52", "Aktuelle Unterebene &verschieben", "Ctrl+K", A::Befehl, 10403},
        {"Ebenen1", "AktuelleFoliebearbeiten1", "Aktuelle Unterebene &bearbeiten...", "", A::Befehl, 508},
        {"Ebenen1", "AktuelleFoliespeichern1", "Aktuelle Unterebene exportieren...", "", A::Befehl, 10404},
        {"Ebenen1", "Sichtbarkeitwechseln1", "Sichtbarkeit wechseln ", "Ctrl+J", A::Befehl, 1, true},
        {"Ebenen1", "AktuelleUnterebeneschtzen1", "Aktuelle Unterebene schützen", "Alt+Ctrl+U",
         A::Befehl, keinhilfethema, true},
        {"", "Bltter1", "Blätter", "", A::Untermenue},
        {"Bltter1", "AktuellesBlatt1", "&Aktuelles Blatt", "", A::Untermenue, 10751},
        {"Bltter1", "NeuesBlatt1", "&Neues Blatt...", "", A::Befehl, 10750},
        {"Bltter1", "AktuellesBlattlschen1", "Aktuelles Blatt &löschen", "", A::Befehl, 10752},
        {"Bltter1", "AktuellesBlattbearbeiten1", "Aktuelles Blatt &bearbeiten", "", A::Befehl, 10753},
        {"", "Symbole1", "&Symbole", "", A::Untermenue},
        {"Symbole1", "Symbolmanager1", "&Katalog...", "F12", A::Schalter, 10501},
        {"Symbole1", "Laden1", "&Laden...", "", A::Befehl, 10501},
        {"Symbole1", "Definieren1", "&Speichern...", "", A::Befehl, 10501},
        {"Symbole1", "Stckliste1", "Stückliste...", "", A::Befehl, 540},
        {"Symbole1", "Stckliste11", "Stückliste 1", "Ctrl+1", A::Befehl, keinhilfethema, true},
        {"Symbole1", "SL2", "SL2", "Ctrl+2", A::Befehl, keinhilfethema, true},
        {"Symbole1", "SL3", "SL3", "Ctrl+3", A::Befehl, keinhilfethema, true},
        {"Symbole1", "SL4", "SL4", "Ctrl+4", A::Befehl, keinhilfethema, true},
        {"Symbole1", "SL5", "SL5", "Ctrl+5", A::Befehl, keinhilfethema, true},
        {"Symbole1", "SL6", "SL6", "Ctrl+6", A::Befehl, keinhilfethema, true},
        {"Symbole1", "SL7", "SL7", "Ctrl+7", A::Befehl, keinhilfethema, true},
        {"Symbole1", "SL8", "SL8", "Ctrl+8", A::Befehl, keinhilfethema, true},
        {"Symbole1", "SL9", "SL9", "Ctrl+9", A::Befehl, keinhilfethema, true},
        {"", "Auswahl1", "Auswahl", "", A::Untermenue},
        {"Auswahl1", "Alles1", "&Alles", "Ctrl+A", A::Befehl, 10601},
        {"Auswahl1", "Auswahlaufheben1", "Auswahl auf&heben", "Ctrl+E", A::Befehl, 10602},
        {"Auswahl1", "Auswahlumkehren1", "Auswahl &umkehren", "Ctrl+U", A::Befehl, 10603},
        {"Auswahl1", "AktiverPlanteil1", "Aktive &Ebene", "", A::Befehl, 10604},
        {"Auswahl1", "AktiveEbene2", "A&ktive Unterebene", "", A::Befehl, 10605},
        {"Auswahl1", "Gruppe1", "&Gruppe...", "", A::Befehl, 513},
        {"Auswahl1", "Auswahlaller1", "A&uswahl aller sichtbaren", "", A::Untermenue},
        {"Auswahl1", "Auswahlaufhebenfralle1", "Auswahl aufheben für alle", "", A::Untermenue},
        {"Auswahl1", "Auswahlaufhebenauerfralle1", "Auswahl aufheben außer für alle", "", A::Untermenue},
        {"Auswahl1", "AuswahlnachEigenschaft1", "Auswahl nach Eigenschaft", "", A::Untermenue},
        {"AuswahlnachEigenschaft1", "AktuelleFarbe1", "Aktuelle Farbe", ""},
        {"AuswahlnachEigenschaft1", "AktuellerStift1", "Aktueller Stift", ""},
        {"AuswahlnachEigenschaft1", "AktuellerLinienstil1", "Aktueller Linienstil", ""},
        {"AuswahlnachEigenschaft1", "AktuellerMarkertyp1", "Aktueller Markertyp", ""},
        {"AuswahlnachEigenschaft1", "AktuellerHilfsmarkertyp1", "Aktueller Hilfsmarkertyp", ""},
        {"AuswahlnachEigenschaft1", "NEigenschaft1", "", "", A::Trenner},
        {"AuswahlnachEigenschaft1", "Winkel1", "Winkel...", ""},
        {"AuswahlnachEigenschaft1", "Lnge1", "Länge...", ""},
        {"AuswahlnachEigenschaft1", "Durchmesser1", "Durchmesser...", ""},
        {"AuswahlnachEigenschaft1", "Schriftgre1", "Schriftgröße...", ""},
        {"AuswahlnachEigenschaft1", "Schriftart1", "Schriftart...", ""},
        {"", "Bitmap1", "B&itmaps", "", A::Untermenue},
        {"Bitmap1", "Importieren2", "&Importieren...", "", A::Befehl, 10106},
        {"Bitmap1", "N26", "", "", A::Trenner},
        {"Bitmap1", "UmwandelninGraustufen1", "Umwandeln in &Graustufen", "", A::Befehl, 1},
        {"Bitmap1", "Stufenreduzieren1", "Farbanzahl &reduzieren", "", A::Befehl, 10802},
        {"Bitmap1", "Invertieren1", "Farben &invertieren", "", A::Befehl, 10803},
        {"Bitmap1", "N27", "", "", A::Trenner},
        {"Bitmap1", "Al1", "Alphatransparenz bearbeiten", "", A::Untermenue},
        {"Bitmap1", "WeicherRand1", "Weicher Rand", "", A::Untermenue},
        {"Bitmap1", "N28", "", "", A::Trenner},
        {"Bitmap1", "Aushhlen1", "&Flächen in Umrisse umwandeln", "", A::Befehl, 10805},
        {"Bitmap1", "Filtern1", "Einzelpixel &entfernen", "", A::Befehl, 10806},
        {"Bitmap1", "N29", "", "", A::Trenner},
        {"Bitmap1", "auflsungndern1", "Auflösung reduzieren", "", A::Untermenue},
        {"Bitmap1", "Vektorisieren1", "In &Vektoren umwandeln", "", A::Befehl, 10808},
        {"auflsungndern1", "N801", "80% (4/5)", ""},
        {"auflsungndern1", "N751", "75% (3/4)", ""},
        {"auflsungndern1", "N671", "67% (2/3)", ""},
        {"auflsungndern1", "N501", "50% (1/2)", ""},
        {"auflsungndern1", "N331", "33% (1/3)", ""},
        {"auflsungndern1", "N251", "25% (1/4)", ""},
        {"auflsungndern1", "N101", "20% (1/5)", ""},
        {"WeicherRand1", "Schmal1", "Schmal", ""},
        {"WeicherRand1", "Mittel1", "Mittel", ""},
        {"WeicherRand1", "Breit1", "Breit", ""},
        {"Al1", "N1013", "-10%", ""},
        {"Al1", "N122", "-1%", ""},
        {"Al1", "N123", "+1%", ""},
        {"Al1", "N1014", "+10%", ""},
        {"Al1", "N65", "", "", A::Trenner},
        {"Al1", "Transparenzmaskelschen1", "Transparenzmaske löschen", ""},
        {"", "Optionen1", "&Optionen", "", A::Untermenue},
        {"Optionen1", "Schraffur1", "Sch&raffuren...", "", A::Befehl, 528},
        {"Optionen1", "Texturen1", "Te&xturen...", "", A::Befehl, 532},
        {"Optionen1", "Speichern1", "&Speichern...", "", A::Befehl, 529},
        {"Optionen1", "Vermaung2", "&Bemaßung...", "", A::Befehl, 534},
        {"Optionen1", "Texteigenschaften1", "&Texteigenschaften...", "", A::Befehl, 543},
        {"Optionen1", "DXFDWGImport1", "Im- und Export...", ""},
        {"Optionen1", "Darstellung1", "B&ildschirmdarstellung...", "", A::Befehl, 505},
        {"Optionen1", "Raster2", "&Raster...", "", A::Befehl, 527},
        {"Optionen1", "Fangen2", "&Fangen...", "", A::Befehl, 507},
        {"Optionen1", "Auswahl2", "Aus&wahl...", "", A::Befehl, 539},
        {"Optionen1", "EigeneLinienstile1", "Lini&enstile...", "", A::Befehl, 541},
        {"Optionen1", "Zeichenstifte1", "&Stifte...", "", A::Befehl, 530},
        {"Optionen1", "Linienstilbearbeiten1", "&Freihandlinien...", "", A::Befehl, 511},
        {"Optionen1", "Drucken2", "&Drucken...", "", A::Befehl, 545},
        {"", "Makros1", "&Makros", "", A::Untermenue},
        {"Makros1", "Editor1", "&Editor...", "", A::Befehl, 19999},
        {"Makros1", "Makroausfhren1", "Makro ausführen...", "", A::Befehl, 19995},
        {"Makros1", "N_makros1", "", "", A::Trenner},
        {"Makros1", "AutostartMakros1", "Autostart Makro...", "", A::Befehl, 19996},
        {"Makros1", "Autostartmakroentfernen1", "Autostart Makro entfernen", "", A::Befehl, 19993},
        {"Makros1", "N_makros2", "", "", A::Trenner},
        {"Makros1", "NeuesMenerstellen1", "Neues Menü erstellen...", "", A::Befehl, 19998},
        {"", "M11", "M1", "", A::Untermenue},
        {"M11", "DiesesMenentfernen1", "Dieses Menü entfernen", "", A::Befehl, 19992},
        {"M11", "NeueGruppeerstellen1", "Neues Untermenü erstellen...", "", A::Befehl, 19998},
        {"", "M21", "M2", "", A::Untermenue},
        {"M21", "DiesesMenentfernen2", "Dieses Menü entfernen", "", A::Befehl, 19992},
        {"M21", "NeueGruppeerstellen2", "Neues Untermenü erstellen...", "", A::Befehl, 19998},
        {"", "M31", "M3", "", A::Untermenue},
        {"M31", "DiesesMenentfernen3", "Dieses Menü entfernen", "", A::Befehl, 19992},
        {"M31", "NeueGruppeerstellen3", "Neues Untermenü erstellen...", "", A::Befehl, 19998},
        {"", "M41", "M4", "", A::Untermenue},
        {"M41", "DiesesMenentfernen4", "Dieses Menü entfernen", "", A::Befehl, 19992},
        {"M41", "NeueGruppeerstellen4", "Neues Untermenü erstellen...", "", A::Befehl, 19998},
        {"", "M51", "M5", "", A::Untermenue},
        {"M51", "DiesesMenentfernen5", "Dieses Menü entfernen", "", A::Befehl, 19992},
        {"M51", "NeueGruppeerstellen5", "Neues Untermenü erstellen...", "", A::Befehl, 19998},
        {"", "Hilfe1", "&Hilfe", "", A::Untermenue},
        {"Hilfe1", "Hilfethemen1", "&Hilfethemen...", "", A::Befehl, 1},
        {"Hilfe1", "Tastenbelegung1", "&Tastenbelegung...", "", A::Befehl, 2},
        {"Hilfe1", "Kontexthilfe1", "Kontexthilfe", "F1"},
        {"Hilfe1", "NeuesindieserVersion1", "&Neues in dieser Version...", ""},
        {"Hilfe1", "Info1", "&Info...", "", A::Befehl, 10904},
        // Never shown; its entries work through their shortcut keys.
        {"", "Test1", "Test", "", A::Untermenue, keinhilfethema, true},
        {"Test1", "Reset1", "Reset", "Alt+Backspace"},
        {"Test1", "SchnellerRefresh1", "Schneller Refresh", "Ctrl+Shift+F5"},
        {"Test1", "LangsamerRefresh1", "Langsamer Refresh", "Ctrl+Shift+F6", A::Befehl, keinhilfethema, true},
        {"Test1", "Mauerseitewechsell1", "Mauerseite wechseln", "Ctrl+M"},
        {"Test1", "Wndeberechnen1", "Wände berechnen", ""},
        {"Test1", "Debugger1", "Debugger", "Ctrl+Shift+F7"},
        {"Test1", "A11", "A1", "Shift+F1"},
        {"Test1", "A21", "A2", "Shift+F2"},
        {"Test1", "A31", "A3", "Shift+F3"},
        {"Test1", "A41", "A4", "Shift+F4"},
        {"Test1", "A51", "A5", "Shift+F5"},
        {"Test1", "A61", "A6", "Shift+F6"},
        {"Test1", "A71", "A7", "Shift+F7"},
        {"Test1", "A81", "A8", "Shift+F8"},
        {"Test1", "A91", "A9", "Shift+F9"},
        {"Test1", "A101", "A10", "Shift+F10"},
        {"Test1", "A111", "A11", "Shift+F11"},
        {"Test1", "A121", "A12", "Shift+F12"},
        // Never shown either: the keys of the display switches.
        {"", "Fangen1", "Fangen", "", A::Untermenue, keinhilfethema, true},
        {"Fangen1", "Tastatur1", "Tastatur", "Return"},
        {"Fangen1", "Bildschirmrefresh1", "Bildschirmrefresh", "F5"},
        {"Fangen1", "Winkelraster1", "Winkelraster", "Ctrl+W"},
        {"Fangen1", "Fadenkreuz2", "Fadenkreuz", "F6"},
        {"Fangen1", "Fangeneinaus1", "Fangen ein/aus", "F3"},
        {"Fangen1", "Hilfslinie1", "Hilfslinie", "F7"},
        {"Fangen1", "NchstesObjektsuchen1", "Nächstes Objekt suchen", "F9"},
    };
}

// Access to the registered (name, command) pairs of one list. The result is a modifiable
// reference: the Menuebefehle constructor appends through it, and the lookups below read the same
// vector.
std::vector<std::pair<const char *, Menuebefehl>> &anmeldungen(Befehlsliste liste)
{
    // Local statics are created on first use. The registering objects are constructed during
    // static initialisation, whose order between translation units is not fixed, so vectors at
    // namespace scope could be appended to before they were constructed.
    static std::vector<std::pair<const char *, Menuebefehl>> listen[2];
    // The comparison is the array index: true gives 1 for the context menu, any other value gives
    // 0. A further kind of list would share entry 0 until the array and this index are extended.
    return listen[liste == Befehlsliste::kontextmenue];
}

// The functions to run once the menu bar stands, in order of registration. They are kept apart
// from the named commands because they are called by menueleisteaufbauen() itself and not by a
// row.
std::vector<Menuebefehl> &anschluesse()
{
    // Created on first use for the same reason as the command lists: a Menueanschluss at namespace
    // scope may be constructed before this file's own objects.
    static std::vector<Menuebefehl> liste;
    return liste;
}

} // namespace

// Registration is the effect of the construction, so a const object at namespace scope, such as
// fensterbefehle above, is enough to make its commands known before the menus are built. Nothing
// is checked here: a name without a row or one registered twice is accepted and dealt with by the
// lookups.
Menuebefehle::Menuebefehle(std::initializer_list<std::pair<const char *, Menuebefehl>> befehle,
                           Befehlsliste liste)
{
    // The pairs are copied, since the list's array does not outlive the constructor call. Of a
    // name only the pointer is copied, not the characters, so names must live as long as the
    // program does; string literals meet this.
    anmeldungen(liste).insert(anmeldungen(liste).end(), befehle.begin(), befehle.end());
}

// Gives the pairs in the order of their registration, names registered twice included. The
// reference shows the live vector, so a later registration appears in it and may invalidate
// iterators taken before.
const std::vector<std::pair<const char *, Menuebefehl>> &angemeldetemenuebefehle(Befehlsliste liste)
{
    return anmeldungen(liste);
}

// Looks the command up in the registrations and not in the menu table. It therefore also finds
// names that have no row in grundtabelle(), for example those of the context menu list or of the
// selection kinds, and it does not cause the table to be built.
Menuebefehl angemeldeterbefehl(Befehlsliste liste, const char *name)
{
    // Wrapping the name in a string_view compares characters; two char pointers would compare
    // addresses, which may differ for equal literals of different translation units. The name
    // passed in must not be null. The search stops at the first match, so the earliest
    // registration of a name wins.
    for (const auto &[n, befehl] : anmeldungen(liste))
        if (std::string_view(n) == name)
            return befehl;
    // A null result means "not registered", and callers have to test for it before they call the
    // command.
    return nullptr;
}

// Runs a menu bar command from code, by name and without its action. The steps of the triggered
// handler in menueleisteaufbauen() do not take place on this way: no test for a running raster
// operation, no help mode, no befehlimrahmen() and no change of a check mark. A caller that needs
// one of them has to provide it.
void befehlausfuehren(const char *name)
{
    // A name that is not registered is passed over silently, so a command may be called here
    // whether or not the code that registers it is linked in.
    if (const Menuebefehl befehl = angemeldeterbefehl(Befehlsliste::menueleiste, name))
        befehl();
}

// Registers a function that needs the finished menus, for example to fill or find entries. As with
// Menuebefehle, the construction is the registration.
Menueanschluss::Menueanschluss(Menuebefehl anschluss)
{
    // The pointer is stored untested and called later without a test, so it must not be null.
    anschluesse().push_back(anschluss);
}

// The rows of grundtabelle() with their commands filled in. Menu building and the shortcut lookup
// share this one table, and the returned reference stays valid until the program ends.
const std::vector<Menuezeile> &menuetabelle()
{
    // The initialiser runs once, at the first call. A command registered after that is still found
    // by angemeldeterbefehl(), but its row stays without it and is not shown; the first call must
    // therefore not happen during static initialisation, when other registrations may still be
    // outstanding.
    static const std::vector<Menuezeile> tabelle = [] {
        std::vector<Menuezeile> t = grundtabelle();
        // The index avoids searching the registrations again for each of the several hundred rows.
        // Its keys only refer to the registered names, which is enough as the map is gone at the
        // end of this initialiser.
        std::unordered_map<std::string_view, Menuebefehl> befehle;
        // emplace() leaves an existing key alone, so of two registrations under one name the first
        // counts, just as in angemeldeterbefehl(). Assigning with [] would let the last one win,
        // and the menu entry and befehlausfuehren() could then run different commands.
        for (const auto &[name, befehl] : anmeldungen(Befehlsliste::menueleiste))
            befehle.emplace(name, befehl);
        // The loop goes over the rows, not the commands: a registered name without a row is
        // ignored, and a row without a registration keeps no command. That is what later hides it,
        // so an entry appears in the menu as soon as some object registers its name, without a
        // change to the table.
        for (Menuezeile &zeile : t)
            if (const auto b = befehle.find(zeile.name); b != befehle.end())
                zeile.befehl = b->second;
        return t;
    }();
    return tabelle;
}

// One row for each kind of object that the selection and deletion menus offer: the caption shared
// by its entries, then the entries' names in the order of auswahlfamilien.
const std::vector<Auswahlart> &auswahlartentabelle()
{
    // The position of a name decides its menu, not the digit at its end: "Hilfslinien1" stands
    // third and so belongs to "Auswahl aufheben für alle". A fifth name, as for lines, polygons
    // and circles, is also a row of grundtabelle(). Symbols give two names and have no entry in
    // the later families. There must be no sixth name, since auswahlfamilien has five elements and
    // is indexed by this position.
    static const std::vector<Auswahlart> tabelle = {
        {"Transparenzen", {"Transparenzen1", "Transparenzen2", "Transparenzen3", "Transparenzen4"}},
        {"Texturen", {"Texturen2", "Texturen3", "Texturen4", "Texturen6"}},
        {"Wände", {"Wnde1", "Wnde2", "Wnde3", "Wnde4"}},
        {"Türen", {"Tren1", "Tren2", "Tren3", "Tren4"}},
        {"Fenster", {"Fenster1", "Fenster2", "Fenster3", "Fenster4"}},
        {"Dämmungen", {"Dmmungen1", "Dmmungen2", "Dmmungen3", "Dmmungen4"}},
        {"Bitmaps", {"Bitmaps2", "Bitmaps3", "Bitmaps4", "Bitmaps5"}},
        {"Höhenkoten", {"Hhenkoten1", "Hhenkoten2", "Hhenkoten3", "Hhenkoten4"}},
        {"Füllungen", {"Fllungen1", "Fllungen2", "Fllungen3", "Fllungen4"}},
        {"Flächen", {"Flchen2", "Flchen3", "Flchen4", "Flchen5"}},
        {"Bemaßungen", {"Vermaungen1", "Vermaungen2", "Bemaungen1", "Bemaungen2"}},
        {"Metafiles", {"Metafiles1", "Metafiles2", "Metafiles3", "Metafiles4"}},
        {"Freihandobjekte", {"Freihandobjekte1", "Freihandobjekte2", "Freihandobjekte3", "Freihandobjekte4"}},
        {"Polygone", {"Polygone1", "Polygone2", "Polygone3", "Polygone4", "DoppeltenPolygone1"}},
        {"Verläufe", {"Verlufe1", "Verlufe2", "Verlufe3", "Verlufe4"}},
        {"Schraffuren", {"Schraffuren2", "Schraffuren3", "Schraffuren4", "Schaffuren1"}},
        {"Texte", {"Beschriftungen2", "Beschriftungen3", "Texte1", "Texte2"}},
        {"Kommentare", {"Kommentare2", "Kommentare3", "Kommentare4", "Kommentare5"}},
        {"Hilfslinien", {"Hilfslinien3", "Hilfslinien4", "Hilfslinien1", "Hilfslinien5"}},
        {"Linien", {"Linien2", "Linien3", "Linien4", "Linien5", "DoppeltenLinien1"}},
        {"Markerpunkte", {"Markerpunkte1", "Markerpunkte2", "Markerpunkte3", "Markerpunkte4"}},
        {"Symbole", {"Symbole2", "Symbole3"}},
        {"Kreise & Ellipsen",
         {"KreiseEllipsen2", "KreiseEllipsen1", "KreiseEllipsen3", "KreiseundEllipsen1", "DoppeltenKreiseEllipsen1"}},
        {"Splines & Bézierkurven",
         {"SplinesBezerkurven1", "SplinesBezierkurven1", "SplinesBezerkurven2", "SplinesBzierkurven1"}},
    };
    return tabelle;
}

// The shortcut text of a row as written in the table, for example "Ctrl+Z" for "Undo1". It comes
// from the table and not from the action, so it does not follow a shortcut changed at run time and
// can be asked for before the menu bar is built.
QString tabellenkurzbefehl(const QString &name)
{
    // A linear search by exact, case-sensitive name. Keys that are merely written into a caption
    // after a tab are not found: "Hilfslinien2" gives an empty text, while "Hilfslinie1" gives
    // "F7".
    for (const Menuezeile &zeile : menuetabelle())
        if (name == QLatin1String(zeile.name))
            return QString::fromUtf8(zeile.kurzbefehl);
    // An unknown name gives the same empty text as a row without a shortcut, so the caller cannot
    // tell the two apart by the result.
    return {};
}

namespace {

// Whether a row is put into its menu. A hidden action would also count as
// disabled, so rows not shown are kept out of the menu instead: their
// actions live on as children of the menu and keep their state.
bool gezeigt(const Menuezeile &zeile, const QHash<QString, bool> &menuegezeigt)
{
    // The answer for a submenu depends on menuegezeigt, so it is final only after the rows below
    // that submenu have been dealt with. For the other kinds it depends on the row alone.
    switch (zeile.art) {
    // A menu missing from the hash reads as false, so a submenu with nothing to show is left out.
    // The hidden flag overrides its contents: "Test1" stays away although "Reset1" in it has a
    // command.
    case Menueart::Untermenue: return !zeile.verborgen && menuegezeigt.value(QString::fromLatin1(zeile.name));
    // Whether a separator is really placed also depends on what stands before it, which this
    // function cannot see; the placing loop decides that.
    case Menueart::Trenner: return true;
    // This covers single commands and switches alike. Both conditions are needed: rows such as
    // "PlanSchlieen1" are marked hidden, and for them a registered command serves the shortcut or
    // other callers without making the entry visible.
    default: return zeile.befehl && !zeile.verborgen;
    }
}

} // namespace

// Works in passes, because whether a menu is shown depends on rows that come after it: first the
// objects for the rows are made, then the visible menus are determined, then the visible rows are
// placed. Ownership follows the table: the bar owns the top menus and each menu its own entries,
// while the window merely gets the actions with shortcuts added. Call it once for a bar; another
// call would create a second set of objects with the same names and run the attachments again.
void menueleisteaufbauen(QMainWindow &fenster, QMenuBar &leiste)
{
    const auto &tabelle = menuetabelle();
    // The lookup tables by row name are needed during building only. Menus have a table of their
    // own because they serve as parents, whereas eintraege holds one action for each row, a
    // submenu's menuAction() included.
    QHash<QString, QMenu *> menues;
    QHash<QString, QObject *> eintraege;
    for (const Menuezeile &zeile : tabelle) {
        const QString name = QString::fromLatin1(zeile.name);
        // Captions contain umlauts and are decoded as UTF-8. Names are plain ASCII, with the
        // umlauts simply left out as in "Lschen1", so Latin-1 is enough for them.
        const QString beschriftung = QString::fromUtf8(zeile.beschriftung);
        // For a top row the parent name is empty and not in the table, which gives null and then
        // the bar. The variable is a QObject so that it can take either a menu or the bar.
        QObject *eltern = menues.value(QString::fromLatin1(zeile.eltern), nullptr);
        if (!eltern)
            eltern = &leiste;
        QAction *eintrag = nullptr;
        if (zeile.art == Menueart::Untermenue) {
            // The cast down to QWidget is valid because both possible parents, a QMenu and the
            // QMenuBar, are widgets.
            auto *menue = new QMenu(beschriftung, static_cast<QWidget *>(eltern));
            // The menu gets the row's name here and its menuAction() gets the same name further
            // down. A search by object name therefore has to state the type it wants, QMenu or
            // QAction.
            menue->setObjectName(name);
            menues.insert(name, menue);
            // A submenu is represented in its parent by this action, which the menu owns. Storing
            // it lets the placing loop treat submenus and commands alike.
            eintrag = menue->menuAction();
        } else {
            // A parent given to a QAction makes it the owner but does not put the action into the
            // menu. Rows that are not shown rely on this: they exist and can be found and
            // switched, yet appear nowhere.
            eintrag = new QAction(beschriftung, eltern);
            eintrag->setSeparator(zeile.art == Menueart::Trenner);
            // Qt flips the check mark of a checkable action before it emits triggered. The handler
            // below depends on that order when it takes a click back.
            eintrag->setCheckable(zeile.art == Menueart::Schalter);
            // The first character is read without a null test, so a row without a shortcut must
            // hold an empty string, not a null pointer. A row with a key but no command keeps the
            // key as a property; as it is added to no widget, the key does not fire.
            if (*zeile.kurzbefehl)
                eintrag->setShortcut(QKeySequence(QString::fromLatin1(zeile.kurzbefehl)));
            // Shortcuts reach the window even while their menu is hidden.
            if (*zeile.kurzbefehl && zeile.befehl)
                fenster.addAction(eintrag);
        }
        eintrag->setObjectName(name);
        // Stored for the placing loop and for the kind entries below, which must not create a
        // second action under a name that has a row, such as "DoppeltenLinien1".
        eintraege.insert(name, eintrag);
        // Rows without a command get no connection. Submenus pass through here too and are
        // connected only if a command is registered under their name.
        if (zeile.befehl) {
            // Command and topic are copied into locals so that the lambda can capture them by
            // value; the handler runs long after this loop, when its variables no longer exist.
            const Raumruf befehl = zeile.befehl;
            const int thema = zeile.hilfethema;
            // The action is also the context object of the connection, so the connection ends with
            // it and the captured pointer is never used after the action is gone. The order of the
            // tests matters: the raster test comes first, so that during such an operation not
            // even the help is opened.
            QObject::connect(eintrag, &QAction::triggered, eintrag, [eintrag, befehl, thema] {
                // While a raster operation runs inside its progress form, no
                // other command (nor its shortcut) may run within it.
                if (bitmapvorganglaeuft()) {
                    // Undoes the flip made by Qt: a switch that was on arrives here as off, and
                    // negating it turns it on again. setChecked() emits toggled but not triggered,
                    // so this handler is not entered a second time.
                    if (eintrag->isCheckable())
                        eintrag->setChecked(!eintrag->isChecked());
                    // The click is dropped, not queued: the user has to choose the command again
                    // once the raster operation has ended.
                    return;
                }
                // The topic is tested first, so hilfemoduspruefen() is not asked for rows without
                // one; their command runs as usual and the help mode is left as it is.
                if (thema != keinhilfethema && hilfemoduspruefen()) {
                    // In help mode the click explains the command instead of running it. The topic
                    // is the number in the row: choosing "Neu1" shows topic 10101.
                    raumfenster().hilfethemazeigen(thema);
                    // The mode serves one click; ending it here lets the next choice of an entry
                    // run its command again.
                    hilfemodusbeenden();
                    // The command did not run: its check mark stays as it was.
                    if (eintrag->isCheckable())
                        eintrag->setChecked(!eintrag->isChecked());
                    // Leaving here keeps the command from running after its help has been shown.
                    return;
                }
                // Memory running out takes the command back (befehlsrahmen.h).
                befehlimrahmen(befehl);
            });
        }
    }

    // The kinds of the selection menus, each family a column of the kind table.
    for (const Auswahlart &art : auswahlartentabelle())
        for (std::size_t i = 0; i < art.namen.size(); ++i) {
            // A kind entry that is a row of the table already exists.
            if (eintraege.contains(QString::fromLatin1(art.namen[i])))
                continue;
            // The caption is the kind's, shared by its entries, so only the menu tells the user
            // whether "Linien" selects or deletes. The action is neither placed in the menu nor
            // connected at this point; it can be found under its object name, which is set next.
            auto *eintrag = new QAction(QString::fromUtf8(art.art), menues.value(QString::fromLatin1(auswahlfamilien[i])));
            eintrag->setObjectName(QString::fromLatin1(art.namen[i]));
        }

    // A menu is shown when one of its rows is; children come after their
    // parents, so the table is walked from its end.
    QHash<QString, bool> menuegezeigt;
    // The four kind families hold the kind entries with a command.
    for (int i = 0; i < 4; ++i)
        menuegezeigt[QString::fromLatin1(auswahlfamilien[i])] = true;
    // Separators are left out because gezeigt() always accepts them, and a menu with nothing but
    // separators would then count as filled. Example: with a command for "kar1", "Koordinaten1" is
    // marked; when the walk reaches that row it marks "Zeichenhilfen1", and that one marks
    // "Anzeige1". Walking forwards would meet "Anzeige1" before anything had marked it. Top rows
    // mark the empty name, which no menu uses.
    for (auto zeile = tabelle.rbegin(); zeile != tabelle.rend(); ++zeile)
        if (zeile->art != Menueart::Trenner && gezeigt(*zeile, menuegezeigt))
            menuegezeigt[QString::fromLatin1(zeile->eltern)] = true;

    // Put the rows shown into their menus; a separator only after something shown.
    for (const Menuezeile &zeile : tabelle) {
        // menuegezeigt is complete by now, so submenus get their final answer. Table order is kept
        // because addAction() appends. Rows of a hidden menu are still put into it; the menu
        // itself is just not added to the bar.
        if (!gezeigt(zeile, menuegezeigt))
            continue;
        // The table stores QObject pointers, but each value put into it above is a QAction, so the
        // static cast is valid. Anything else added to it would break this line.
        QAction *eintrag = static_cast<QAction *>(eintraege.value(QString::fromLatin1(zeile.name)));
        // Null stands for a top row here, which goes into the bar below.
        QMenu *eltern = menues.value(QString::fromLatin1(zeile.eltern), nullptr);
        // The menu's list shows what has been placed so far, so a leading separator is dropped
        // when the rows before it are not shown: "N26" is skipped if "Importieren2" has no
        // command. A separator directly under the bar is skipped as well. Separators that follow
        // one another are added as they are; QMenu collapses them by default.
        if (zeile.art == Menueart::Trenner && (!eltern || eltern->actions().isEmpty()))
            continue;
        // Adding an action does not change its owner. An action with a shortcut that also belongs
        // to the window is still one object, so its check mark and enabled state agree in both
        // places.
        if (eltern)
            eltern->addAction(eintrag);
        else
            leiste.addAction(eintrag);
    }
    // Last, because an attachment may look for any menu or action by name and must find it made,
    // named and placed. Their order between source files follows static initialisation and is not
    // fixed, so none of them may rely on another having run before it.
    for (Menuebefehl anschluss : anschluesse())
        anschluss();
}
