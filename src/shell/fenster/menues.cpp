#include "shell/makro/makromenues.h"
#include "shell/fenster/menues.h"

#include <QAction>
#include <algorithm>
#include <QHash>
#include <QKeySequence>
#include <QMenu>
#include <QMenuBar>

#include "kernel/speicher/befehlsrahmen.h"
#include "raster/bitmapstatus.h"
#include "shell/anzeige/ansichtsschalter.h"
#include "shell/bearbeiten/auswahlbefehle.h"
#include "shell/bearbeiten/bearbeitenbefehle.h"
#include "shell/stile/bemassungsbefehle.h"
#include "shell/austausch/bildspeichern.h"
#include "shell/bilder/bitmapbefehle.h"
#include "shell/ebenen/blaetter.h"
#include "shell/dateien/dateibefehle.h"
#include "shell/ebenen/ebenendialoge.h"
#include "shell/ebenen/kleinedialoge.h"
#include "shell/druck/pdfexport.h"
#include "shell/druck/ansichtendruck.h"
#include "shell/ebenen/ebenenbefehle.h"
#include "shell/bearbeiten/eigenschaftsbefehle.h"
#include "shell/austausch/exportbefehle.h"
#include "shell/stile/farbspalte.h"
#include "shell/fenster/fenster.h"
#include "shell/austausch/importbefehle.h"
#include "shell/austausch/dateikonverter.h"
#include "shell/werkzeuge/koordinateneingabe.h"
#include "shell/bearbeiten/mehrfachkopien.h"
#include "shell/dateien/projektdatendialog.h"
#include "shell/stile/schraffurdialog.h"
#include "shell/symbole/symbolkatalog.h"
#include "shell/stile/texturendialog.h"
#include "shell/objektinfo/markerinfo.h"
#include "shell/druck/optionsbefehle.h"
#include "shell/objektinfo/texteigenschaften.h"
#include "shell/werkzeuge/transformpanele.h"
#include "shell/ansicht/uebersicht.h"
#include "shell/bearbeiten/werkzeugleistenbefehle.h"
#include "shell/bearbeiten/zwischenablagebefehle.h"

namespace {

using A = Menueart;

// Handlers of the rows; each forwards to the window.
void beenden(TFenster &f) { f.Beenden1Click(); }
void neustart(TFenster &f) { f.Reset1Click(); }
void hilfethemen(TFenster &f) { f.Hilfethemen1Click(); }
void tastenbelegung(TFenster &f) { f.Tastenbelegung1Click(); }
void kontexthilfe(TFenster &f) { f.Kontexthilfe1Click(); }
// The news of this version are help topic 8, in context-help mode too.
void neuesindieserversion(TFenster &f)
{
    if (f.hilfethemazeigen)
        f.hilfethemazeigen(8);
}
void importieren(TFenster &f) { f.Importieren1Click(); }
void exportieren(TFenster &f) { f.Exportieren1Click(); }
void gesamtesblatt(TFenster &f) { f.GesamtesBlatt1Click(); }
void vergroessern(TFenster &f) { f.Vergrern1Click(); }
void verkleinern(TFenster &f) { f.Verkleinern1Click(); }
void aktuelleebenezeigen(TFenster &f) { f.AllesZeigen1Click(); }
void alleszeigen(TFenster &f) { f.Alleszeigen2Click(); }
void schnellerrefresh(TFenster &f) { f.SchnellerRefresh1Click(); }
void langsamerrefresh(TFenster &f) { f.LangsamerRefresh1Click(); }
void undo(TFenster &f) { f.Undo1Click(); }
void redo(TFenster &f) { f.Redo1Click(); }
void ebenenmanager1(TFenster &f) { ebenenmanagerumschalten(f); }

// The kind families of the selection menus, in the column order of
// auswahlartentabelle(): a kind's first component goes into the first family
// and so on; a fifth component belongs to "Löschen aller doppelten".
const char *const auswahlfamilien[] = {"Auswahlaller1", "Lschenallersichtbaren1", "Auswahlaufhebenfralle1",
                                       "Auswahlaufhebenauerfralle1", "Lschenallerdoppelten1"};

} // namespace

namespace {

// Rows without a command are kept hidden until their command exists.
std::vector<Menuezeile> grundtabelle()
{
    return {
        {"", "Datei1", "&Datei", "", A::Untermenue},
        {"Datei1", "Neu1", "&Neue Zeichnung ", "Ctrl+N", A::Befehl, 10101, &Neu1Click},
        {"Datei1", "ffnen1", "Zeichnung &öffnen...", "Ctrl+O", A::Befehl, 10102, &ffnen1Click},
        {"Datei1", "PlanSchlieen1", "Zeichnung sch&ließen", "", A::Befehl, 10103, &PlanSchlieen1Click, true},
        {"Datei1", "N1", "", "", A::Trenner},
        {"Datei1", "Sichern1", "Zeichnung &speichern", "Ctrl+S", A::Befehl, 10104, &Sichern1Click},
        {"Datei1", "Sichernunter1", "Zeichnung speichern &unter...", "", A::Befehl, 10105, &Sichernunter1Click},
        {"Datei1", "AlsPDFspeichern1", "Als &PDF speichern...", "", A::Befehl, 10125, &AlsPDFspeichern1Click},
        {"Datei1", "N3", "", "", A::Trenner},
        {"Datei1", "Projektoptionen1", "&Zeichnungsoptionen...", "", A::Befehl, 526, &Projektoptionen1Click},
        {"Datei1", "Projektdatenbearbeiten1", "Zeichnungsin&formationen...", "Ctrl+I", A::Befehl, keinhilfethema,
         &Projektdatenbearbeiten1Click},
        {"Datei1", "Zeichnungsstatistik1", "Zeichnungsstatistik...", "", A::Befehl, 546, &Zeichnungsstatistik1Click},
        {"Datei1", "Importieren1", "&Importieren", "", A::Untermenue, keinhilfethema, &importieren},
        {"Importieren1", "Bitmap2", "&Grafiken...", "", A::Befehl, 10106, &Bitmap2Click},
        {"Importieren1", "DXFDWGalsBild1", "DXF/DWG als Bild...", "", A::Befehl, 10124, &DXFDWGalsBild1Click},
        {"Importieren1", "DXFDWG1", "&DXF...", "", A::Befehl, 10107, &DXFDWG1Click},
        {"Importieren1", "SVG1", "SVG...", "", A::Befehl, keinhilfethema, &SVG1Click},
        {"Importieren1", "Scannen1", "&TWAIN...", "", A::Befehl, 10108, &Scannen1Click},
        {"Importieren1", "ZeravinZeichnungen1", "Zeravin-Zeichnungen...", "", A::Befehl, 10123,
         &ZeravinZeichnungen1Click},
        {"Datei1", "Exportieren1", "E&xportieren als", "", A::Untermenue, keinhilfethema, &exportieren},
        {"Exportieren1", "DXF2", "&DXF...", "", A::Befehl, 10110, &DXF2Click},
        {"Exportieren1", "WMF3", "&Windows Metafile...", "", A::Befehl, 10111, &WMF3Click},
        // DWG is not written here; the hidden item answers so.
        {"Exportieren1", "DWG1", "DWG/D&XF...", "", A::Befehl, 10127, &DWG1Click, true},
        {"Exportieren1", "Mbaexport", "MBA...", ""},
        {"Exportieren1", "Pla1", "Plan...", ""},
        {"Exportieren1", "Schriftfeld1", "Schriftfeld...", ""},
        {"Datei1", "NeuesSchriftfeld1", "Neues Schrift&feld...", "", A::Befehl, 10129, &NeuesSchriftfeld1Click},
        {"Datei1", "Zeichnungenkonvertieren1", "Dateien konvertieren...", "", A::Befehl, 10128,
         &Zeichnungenkonvertieren1Click},
        {"Datei1", "AlsBildSpeichern1", "&Als Bild oder für's Web speichern...", "", A::Befehl, 502,
         &AlsBildSpeichern1Click},
        {"Datei1", "N4", "", "", A::Trenner},
        {"Datei1", "DruckerInstallation1", "Drucker &einrichten...", "", A::Befehl, 10113, &DruckerInstallation1Click},
        {"Datei1", "Drucken1", "&Drucken...", "Ctrl+P", A::Befehl, 10112, &Drucken1Click},
        {"Datei1", "AngepasstDrucken1", "An&gepasst drucken...", "", A::Befehl, 10115, &AngepasstDrucken1Click},
        {"Datei1", "Ansichtendrucken1", "Ansichten dru&cken...", "", A::Befehl, 10125, &Ansichtendrucken1Click},
        {"Datei1", "N2", "", "", A::Trenner},
        {"Datei1", "Datei11", "Datei1", "", A::Befehl, 18000, &DateiClick<0>},
        {"Datei1", "Datei21", "Datei2", "", A::Befehl, 18000, &DateiClick<1>},
        {"Datei1", "Datei31", "Datei3", "", A::Befehl, 18000, &DateiClick<2>},
        {"Datei1", "Datei41", "Datei4", "", A::Befehl, 18000, &DateiClick<3>},
        {"Datei1", "Datei51", "Datei5", "", A::Befehl, 18000, &DateiClick<4>},
        {"Datei1", "Datei61", "Datei6", "", A::Befehl, 18000, &DateiClick<5>},
        {"Datei1", "N14", "", "", A::Trenner},
        {"Datei1", "Beenden1", "&Beenden", "Alt+F4", A::Befehl, 10114, &beenden},

        {"", "Bearbeiten1", "&Bearbeiten", "", A::Untermenue},
        {"Bearbeiten1", "Undo1", "&Undo", "Ctrl+Z", A::Befehl, 10201, &undo},
        {"Bearbeiten1", "Redo1", "&Redo", "Ctrl+Y", A::Befehl, 10202, &redo},
        {"Bearbeiten1", "Ausschneiden1", "&Ausschneiden", ""},
        {"Bearbeiten1", "Kopieren1", "&Kopieren", ""},
        {"Bearbeiten1", "Einfgen1", "&Einfügen", ""},
        {"Bearbeiten1", "Lschen1", "&Löschen", "Del"},
        {"Bearbeiten1", "Lschenallersichtbaren1", "Löschen aller sichtbaren", "", A::Untermenue},
        {"Bearbeiten1", "Lschenallerdoppelten1", "Löschen aller doppelten", "", A::Untermenue},
        {"Bearbeiten1", "Duplizieren1", "D&uplizieren", ""},
        {"Bearbeiten1", "DuplizierenaufalleEbenen1", "Duplizieren auf alle Ebenen", "", A::Befehl, 10220,
         &DuplizierenaufalleEbenen1Click},
        {"Bearbeiten1", "DuplizierenaufalleUnterebenen1", "Duplizieren auf alle Unterebenen", "", A::Untermenue},
        {"DuplizierenaufalleUnterebenen1", "deraktivenEbene1", "der aktiven Ebene", "", A::Befehl, 10221,
         &deraktivenEbene1Click},
        {"DuplizierenaufalleUnterebenen1", "allersichtbarenEbenen1", "aller sichtbaren Ebenen", "", A::Befehl, 10221,
         &allersichtbarenEbenen1Click},
        {"DuplizierenaufalleUnterebenen1", "allerEbenen1", "aller Ebenen", "", A::Befehl, 10221, &allerEbenen1Click},
        {"Bearbeiten1", "Aufreihen1", "&Mehrfachkopie", "", A::Untermenue},
        {"Aufreihen1", "Linear1", "&Linear...", "", A::Befehl, 515, &Linear1Click},
        {"Aufreihen1", "Matrix1", "&Matrix...", "", A::Befehl, 517, &Matrix1Click},
        {"Aufreihen1", "Radial1", "&Radial...", "", A::Befehl, 535, &Radial1Click},
        {"Aufreihen1", "Rotieren2", "R&otation...", "", A::Befehl, 535, &Rotieren2Click},
        {"Bearbeiten1", "Drehen1", "&Drehen", "", A::Befehl, 10206, &Drehen1Click},
        {"Bearbeiten1", "Spiegeln1", "S&piegeln", ""},
        {"Bearbeiten1", "Fixieren1", "&Fixieren", ""},
        {"Bearbeiten1", "Ausrichten1", "Au&srichten", ""},
        {"Bearbeiten1", "Ordnen1", "&Ordnen", ""},
        {"Bearbeiten1", "Gruppieren1", "Gruppieren", ""},
        {"Bearbeiten1", "Gruppeauflsen1", "Gruppe auflösen", ""},
        {"Bearbeiten1", "GruppeauflseninklUntergruppen1", "Gruppe auflösen inkl. Untergruppen", ""},
        {"Bearbeiten1", "Rahmenheraustrennen1", "&Rahmen heraustrennen", ""},
        {"Bearbeiten1", "Eigenschaftenersetzen1", "Eigenschaften ersetzen...", ""},
        {"Bearbeiten1", "Marker1", "Mar&kerpunkte...", "", A::Befehl, 548, &Marker1Click},
        {"Bearbeiten1", "Farben1", "Farben bearbeiten", ""},

        {"", "Anzeige1", "A&nsicht", "", A::Untermenue},
        {"Anzeige1", "Normalansicht1", "&Normalansicht", "", A::Schalter, 1, &Normalansicht1Click},
        {"Anzeige1", "Layoutansicht1", "&Blatt darstellen", "Ctrl+Alt+B", A::Schalter, 10702, &Layoutansicht1Click},
        {"Anzeige1", "GesamtesBlatt1", "&Gesamtes Blatt", "Home", A::Befehl, 10706, &gesamtesblatt},
        {"Anzeige1", "Vergrern1", "Vergr&ößern", "Ctrl++", A::Befehl, 10703, &vergroessern},
        {"Anzeige1", "Verkleinern1", "Ver&kleinern", "Ctrl+-", A::Befehl, 10704, &verkleinern},
        {"Anzeige1", "AllesZeigen1", "Aktuelle &Ebene zeigen", "Ctrl+Alt+A", A::Befehl, 10705, &aktuelleebenezeigen},
        {"Anzeige1", "Alleszeigen2", "&Alles zeigen", "Ctrl+Home", A::Befehl, 10705, &alleszeigen},
        {"Anzeige1", "GesamteZeichnung2", "Gesamte Zeichnung", "", A::Befehl, 1, &alleszeigen},
        {"Anzeige1", "GesamterPlan1", "&Zeichnungsübersicht...", "F11", A::Schalter, 10707, &GesamterPlan1Click},
        {"Anzeige1", "SichtbareElemente1", "Sichtbare &Elemente", "", A::Untermenue},
        {"SichtbareElemente1", "Linien1", "&Linien", "", A::Schalter, 10708, &Linien1Click},
        {"SichtbareElemente1", "Flchen1", "&Flächen", "", A::Schalter, 10708, &Flchen1Click},
        {"SichtbareElemente1", "Schraffuren1", "&Schraffuren", "", A::Schalter, 10708, &Schraffuren1Click},
        {"SichtbareElemente1", "Beschriftungen1", "&Texte", "", A::Schalter, 10708, &Beschriftungen1Click},
        {"SichtbareElemente1", "Vermaung1", "&Bemaßungen", "", A::Schalter, 10708, &Vermaung1Click},
        {"SichtbareElemente1", "Bitmaps1", "B&itmaps", "", A::Schalter, 10708, &Bitmaps1Click},
        {"SichtbareElemente1", "Farbverlufe1", "&Verläufe", "", A::Schalter, 10708, &Farbverlufe1Click},
        {"SichtbareElemente1", "Texturen5", "T&exturen", "", A::Schalter, 10708, &Texturen5Click},
        {"SichtbareElemente1", "Details1", "S&ymbole ", "", A::Schalter, 10708, &Details1Click},
        {"SichtbareElemente1", "Markerpunkte5", "M&arkerpunkte", "", A::Schalter, keinhilfethema, &Markerpunkte5Click},
        // F7 belongs to the hidden "Hilfslinie", which ignores the guide-line tools' bar.
        {"SichtbareElemente1", "Hilfslinien2", "&Hilfslinien\tF7", "", A::Schalter, keinhilfethema,
         &Hilfslinien2Click},
        {"Anzeige1", "StiftbreitenFarben1", "Stiftbrei&ten && Farben", "", A::Schalter, 10709,
         &StiftbreitenFarben1Click},
        {"Anzeige1", "EditierteVermaung1", "&Editierte Bemaßung", "", A::Schalter, 10710, &EditierteVermaung1Click},
        {"Anzeige1", "Linienstile1", "Linienstile", "", A::Schalter, 10722, &Linienstile1Click},
        {"Anzeige1", "Kommentare1", "Kommentare", "", A::Schalter, 10714, &Kommentare1Click},
        {"Anzeige1", "Transparenz1", "Transparen&z", "", A::Schalter, 10714, &Transparenz1Click},
        {"Anzeige1", "Projektdaten1", "&Platzhalter", "", A::Schalter, 10711, &Projektdaten1Click},
        {"Anzeige1", "Blattrand1", "Blatt&rand", "", A::Schalter},
        {"Anzeige1", "Allesichtbar", "Alle Ebenen und Unterebenen sichtbar", "", A::Schalter, 10716,
         &AllesichtbarClick},
        {"Anzeige1", "Heftrand", "Heftrand immer links", "", A::Schalter},
        {"Anzeige1", "Symbolleiste1", "Symbolleiste", "", A::Schalter, 10715, &Symbolleiste1Click},
        {"Anzeige1", "Zeichenhilfen1", "Zeichen&hilfen", "", A::Untermenue},
        {"Zeichenhilfen1", "Lineal1", "&Lineal", "Ctrl+L", A::Schalter, 10712, &Lineal1Click},
        {"Zeichenhilfen1", "Raster3", "&Raster", "Ctrl+R", A::Schalter, 10712, &Raster3Click},
        {"Zeichenhilfen1", "Koordinaten1", "&Koordinaten", "", A::Untermenue},
        {"Koordinaten1", "kar1", "&Kartesisch", "", A::Schalter, 10712, &kar1Click},
        {"Koordinaten1", "polar1", "&Polar", "", A::Schalter, 10712, &polar1Click},
        {"Koordinaten1", "Keine1", "K&eine", "", A::Schalter, 10712, &Keine1Click},
        {"Zeichenhilfen1", "Grenangaben1", "&Größenangaben", "", A::Schalter, 10712, &Grenangaben1Click},
        // F6 belongs to the hidden "Fadenkreuz".
        {"Zeichenhilfen1", "Fadenkreuz1", "&Fadenkreuz\tF6", "", A::Schalter, 10712, &Fadenkreuz1Click},
        {"Zeichenhilfen1", "Nullpunkt1", "&Nullpunkt", "", A::Schalter, 10712, &Nullpunkt1Click},
        {"Zeichenhilfen1", "Referenzpunkt1", "Referenzpunkt", "", A::Schalter, 10712, &Referenzpunkt1Click},

        {"", "Planteile1", "&Ebenen", "", A::Untermenue},
        {"Planteile1", "NeuerPlanteil1", "&Neue Ebene...", "", A::Befehl, 521, &NeuerPlanteil1Click},
        {"Planteile1", "SichtbarePlanteile1", "&Sichtbare Ebenen...", "Ctrl+B", A::Befehl, 520,
         &SichtbarePlanteile1Click},
        {"Planteile1", "N53", "", "", A::Trenner},
        {"Planteile1", "AktuellenPlanteillschen1", "Aktuelle Ebene &löschen", "", A::Befehl, 10302,
         &AktuellenPlanteillschen1Click},
        {"Planteile1", "AktuellenPlanteilverschieben1", "Aktuelle Ebene &verschieben", "Ctrl+T", A::Befehl, 10303,
         &AktuellenPlanteilverschieben1Click},
        {"Planteile1", "AktuellenPlanteilbearbeiten1", "Aktuelle Ebene &bearbeiten...", "", A::Befehl, 519,
         &AktuellenPlanteilbearbeiten1Click},
        {"Planteile1", "AktuellenPlanteilspeichern1", "Aktuelle Ebene e&xportieren...", "", A::Befehl, 10304,
         &AktuellenPlanteilspeichern1Click},
        {"Planteile1", "NchsterPlanteil1", "Nächster Ebene", "", A::Befehl, 1, &NchsterPlanteil1Click, true},
        {"Planteile1", "VorherigerPlanteil1", "Vorherige Ebene", "", A::Befehl, 1, &VorherigerPlanteil1Click, true},
        {"Planteile1", "Sichtbarkeitwechseln2", "Sichtbarkeit wechseln", "Ctrl+H", A::Befehl, 1,
         &Sichtbarkeitwechseln2Click, true},
        {"Planteile1", "AktuelleEbeneschtzen1", "Aktuelle Ebene schützen", "Alt+Ctrl+E", A::Befehl, keinhilfethema,
         &AktuelleEbeneschtzen1Click, true},
        {"Planteile1", "Ebenenmanager1", "&Ebenenmanager...", "F10", A::Schalter, 10306, &ebenenmanager1},
        {"", "Ebenen1", "&Unterebenen", "", A::Untermenue},
        {"Ebenen1", "NeueFolie1", "&Neue Unterebene...", "", A::Befehl, 510, &NeueFolie1Click},
        {"Ebenen1", "SichtbareFolien1", "&Sichtbare Unterebenen...", "Ctrl+F", A::Befehl, 509, &SichtbareFolien1Click},
        {"Ebenen1", "AktuelleFolielschen1", "Aktuelle Unterebene &löschen", "", A::Befehl, 10402,
         &AktuelleFolielschen1Click},
        {"Ebenen1", "N52", "Aktuelle Unterebene &verschieben", "Ctrl+K", A::Befehl, 10403, &N52Click},
        {"Ebenen1", "AktuelleFoliebearbeiten1", "Aktuelle Unterebene &bearbeiten...", "", A::Befehl, 508,
         &AktuelleFoliebearbeiten1Click},
        {"Ebenen1", "AktuelleFoliespeichern1", "Aktuelle Unterebene exportieren...", "", A::Befehl, 10404,
         &AktuelleFoliespeichern1Click},
        {"Ebenen1", "Sichtbarkeitwechseln1", "Sichtbarkeit wechseln ", "Ctrl+J", A::Befehl, 1,
         &Sichtbarkeitwechseln1Click, true},
        {"Ebenen1", "AktuelleUnterebeneschtzen1", "Aktuelle Unterebene schützen", "Alt+Ctrl+U", A::Befehl,
         keinhilfethema, &AktuelleUnterebeneschtzen1Click, true},
        {"", "Bltter1", "Blätter", "", A::Untermenue},
        {"Bltter1", "AktuellesBlatt1", "&Aktuelles Blatt", "", A::Untermenue},
        {"", "Symbole1", "&Symbole", "", A::Untermenue},
        {"Symbole1", "Symbolmanager1", "&Katalog...", "F12", A::Schalter},
        {"Symbole1", "Laden1", "&Laden...", ""},
        {"Symbole1", "Definieren1", "&Speichern...", ""},

        {"", "Auswahl1", "Auswahl", "", A::Untermenue},
        {"Auswahl1", "Alles1", "&Alles", "Ctrl+A", A::Befehl, 10601, &Alles1Click},
        {"Auswahl1", "Auswahlaufheben1", "Auswahl auf&heben", "Ctrl+E", A::Befehl, 10602, &Auswahlaufheben1Click},
        {"Auswahl1", "Auswahlumkehren1", "Auswahl &umkehren", "Ctrl+U", A::Befehl, 10603, &Auswahlumkehren1Click},
        {"Auswahl1", "AktiverPlanteil1", "Aktive &Ebene", "", A::Befehl, 10604, &AktiverPlanteil1Click},
        {"Auswahl1", "AktiveEbene2", "A&ktive Unterebene", "", A::Befehl, 10605, &AktiveEbene2Click},
        {"Auswahl1", "Gruppe1", "&Gruppe...", "", A::Befehl, 513, &Gruppe1Click},
        {"Auswahl1", "Auswahlaller1", "A&uswahl aller sichtbaren", "", A::Untermenue},
        {"Auswahl1", "Auswahlaufhebenfralle1", "Auswahl aufheben für alle", "", A::Untermenue},
        {"Auswahl1", "Auswahlaufhebenauerfralle1", "Auswahl aufheben außer für alle", "", A::Untermenue},
        {"Auswahl1", "AuswahlnachEigenschaft1", "Auswahl nach Eigenschaft", "", A::Untermenue},
        {"AuswahlnachEigenschaft1", "AktuelleFarbe1", "Aktuelle Farbe", "", A::Befehl, keinhilfethema,
         &AktuelleFarbe1Click},
        {"AuswahlnachEigenschaft1", "AktuellerStift1", "Aktueller Stift", "", A::Befehl, keinhilfethema,
         &AktuellerStift1Click},
        {"AuswahlnachEigenschaft1", "AktuellerLinienstil1", "Aktueller Linienstil", "", A::Befehl, keinhilfethema,
         &AktuellerLinienstil1Click},
        {"AuswahlnachEigenschaft1", "AktuellerMarkertyp1", "Aktueller Markertyp", "", A::Befehl, keinhilfethema,
         &AktuellerMarkertyp1Click},
        {"AuswahlnachEigenschaft1", "AktuellerHilfsmarkertyp1", "Aktueller Hilfsmarkertyp", "", A::Befehl,
         keinhilfethema, &AktuellerHilfsmarkertyp1Click},
        {"AuswahlnachEigenschaft1", "NEigenschaft1", "", "", A::Trenner},
        {"AuswahlnachEigenschaft1", "Winkel1", "Winkel...", "", A::Befehl, keinhilfethema, &Winkel1Click},
        {"AuswahlnachEigenschaft1", "Lnge1", "Länge...", "", A::Befehl, keinhilfethema, &Lnge1Click},
        {"AuswahlnachEigenschaft1", "Durchmesser1", "Durchmesser...", "", A::Befehl, keinhilfethema,
         &Durchmesser1Click},
        {"AuswahlnachEigenschaft1", "Schriftgre1", "Schriftgröße...", "", A::Befehl, keinhilfethema,
         &Schriftgre1Click},
        {"AuswahlnachEigenschaft1", "Schriftart1", "Schriftart...", "", A::Befehl, keinhilfethema, &Schriftart1Click},

        {"", "Bitmap1", "B&itmaps", "", A::Untermenue},
        {"Bitmap1", "Importieren2", "&Importieren...", "", A::Befehl, 10106, &Bitmap2Click},
        {"Bitmap1", "N26", "", "", A::Trenner},
        {"", "Optionen1", "&Optionen", "", A::Untermenue},
        {"Optionen1", "Schraffur1", "Sch&raffuren...", "", A::Befehl, 528, &Schraffur1Click},
        {"Optionen1", "Texturen1", "Te&xturen...", "", A::Befehl, 532, &Texturen1Click},
        {"Optionen1", "Speichern1", "&Speichern...", "", A::Befehl, 529, &Speichern1Click},
        {"Optionen1", "Vermaung2", "&Bemaßung...", "", A::Befehl, 534, &Vermaung2Click},
        {"Optionen1", "Texteigenschaften1", "&Texteigenschaften...", "", A::Befehl, 543, &texteigenschaftenzeigen},
        {"", "Makros1", "&Makros", "", A::Untermenue},
        {"Makros1", "Editor1", "&Editor...", "", A::Befehl, 19999, &Editor1Click},
        {"Makros1", "Makroausfhren1", "Makro ausführen...", "", A::Befehl, 19995, &Makroausfhren1Click},
        {"Makros1", "N_makros1", "", "", A::Trenner},
        {"Makros1", "AutostartMakros1", "Autostart Makro...", "", A::Befehl, 19996, &AutostartMakros1Click},
        {"Makros1", "Autostartmakroentfernen1", "Autostart Makro entfernen", "", A::Befehl, 19993,
         &Autostartmakroentfernen1Click},
        {"Makros1", "N_makros2", "", "", A::Trenner},
        {"Makros1", "NeuesMenerstellen1", "Neues Menü erstellen...", "", A::Befehl, 19998, &NeuesMenerstellen1Click},
        {"", "M11", "M1", "", A::Untermenue},
        {"M11", "DiesesMenentfernen1", "Dieses Menü entfernen", "", A::Befehl, 19992, &DiesesMenentfernenClick<1>},
        {"M11", "NeueGruppeerstellen1", "Neues Untermenü erstellen...", "", A::Befehl, 19998,
         &NeueGruppeerstellenClick<1>},
        {"", "M21", "M2", "", A::Untermenue},
        {"M21", "DiesesMenentfernen2", "Dieses Menü entfernen", "", A::Befehl, 19992, &DiesesMenentfernenClick<2>},
        {"M21", "NeueGruppeerstellen2", "Neues Untermenü erstellen...", "", A::Befehl, 19998,
         &NeueGruppeerstellenClick<2>},
        {"", "M31", "M3", "", A::Untermenue},
        {"M31", "DiesesMenentfernen3", "Dieses Menü entfernen", "", A::Befehl, 19992, &DiesesMenentfernenClick<3>},
        {"M31", "NeueGruppeerstellen3", "Neues Untermenü erstellen...", "", A::Befehl, 19998,
         &NeueGruppeerstellenClick<3>},
        {"", "M41", "M4", "", A::Untermenue},
        {"M41", "DiesesMenentfernen4", "Dieses Menü entfernen", "", A::Befehl, 19992, &DiesesMenentfernenClick<4>},
        {"M41", "NeueGruppeerstellen4", "Neues Untermenü erstellen...", "", A::Befehl, 19998,
         &NeueGruppeerstellenClick<4>},
        {"", "M51", "M5", "", A::Untermenue},
        {"M51", "DiesesMenentfernen5", "Dieses Menü entfernen", "", A::Befehl, 19992, &DiesesMenentfernenClick<5>},
        {"M51", "NeueGruppeerstellen5", "Neues Untermenü erstellen...", "", A::Befehl, 19998,
         &NeueGruppeerstellenClick<5>},

        {"", "Hilfe1", "&Hilfe", "", A::Untermenue},
        {"Hilfe1", "Hilfethemen1", "&Hilfethemen...", "", A::Befehl, 1, &hilfethemen},
        {"Hilfe1", "Tastenbelegung1", "&Tastenbelegung...", "", A::Befehl, 2, &tastenbelegung},
        {"Hilfe1", "Kontexthilfe1", "Kontexthilfe", "F1", A::Befehl, keinhilfethema, &kontexthilfe},
        {"Hilfe1", "NeuesindieserVersion1", "&Neues in dieser Version...", "", A::Befehl, keinhilfethema,
         &neuesindieserversion},
        {"Hilfe1", "Info1", "&Info...", "", A::Befehl, 10904, &Info1Click},

        // Never shown; its entries work through their shortcut keys.
        {"", "Test1", "Test", "", A::Untermenue, keinhilfethema, nullptr, true},
        {"Test1", "Reset1", "Reset", "Alt+Backspace", A::Befehl, keinhilfethema, &neustart},
        {"Test1", "SchnellerRefresh1", "Schneller Refresh", "Ctrl+Shift+F5", A::Befehl, keinhilfethema,
         &schnellerrefresh},
        {"Test1", "LangsamerRefresh1", "Langsamer Refresh", "Ctrl+Shift+F6", A::Befehl, keinhilfethema,
         &langsamerrefresh, true},
        // Never shown either: the keys of the display switches.
        {"", "Fangen1", "Fangen", "", A::Untermenue, keinhilfethema, nullptr, true},
        {"Fangen1", "Tastatur1", "Tastatur", "Return", A::Befehl, keinhilfethema, &Tastatur1Click},
        {"Fangen1", "Bildschirmrefresh1", "Bildschirmrefresh", "F5", A::Befehl, keinhilfethema,
         &Bildschirmrefresh1Click},
        {"Fangen1", "Winkelraster1", "Winkelraster", "Ctrl+W", A::Befehl, keinhilfethema, &Winkelraster1Click},
        {"Fangen1", "Fadenkreuz2", "Fadenkreuz", "F6", A::Befehl, keinhilfethema, &Fadenkreuz2Click},
        {"Fangen1", "Fangeneinaus1", "Fangen ein/aus", "F3", A::Befehl, keinhilfethema, &Fangeneinaus1Click},
        {"Fangen1", "Hilfslinie1", "Hilfslinie", "F7", A::Befehl, keinhilfethema, &Hilfslinie1Click},
        {"Fangen1", "NchstesObjektsuchen1", "Nächstes Objekt suchen", "F9", A::Befehl, keinhilfethema,
         &NchstesObjektsuchen1Click},
    };
}

// A contributed row replaces the row of its name; a new row follows the last
// row of its parent menu (or the parent itself).
void ergaenzen(std::vector<Menuezeile> &tabelle, const std::vector<Menuezeile> &zeilen)
{
    for (const Menuezeile &zeile : zeilen) {
        const QLatin1String name(zeile.name), eltern(zeile.eltern);
        auto gleich = std::find_if(tabelle.begin(), tabelle.end(),
                                   [&](const Menuezeile &z) { return name == QLatin1String(z.name); });
        if (gleich != tabelle.end()) {
            *gleich = zeile;
            continue;
        }
        auto nach = tabelle.end();
        for (auto z = tabelle.begin(); z != tabelle.end(); ++z)
            if (eltern == QLatin1String(z->eltern) || eltern == QLatin1String(z->name))
                nach = z;
        tabelle.insert(nach == tabelle.end() ? nach : std::next(nach), zeile);
    }
}

} // namespace

const std::vector<Menuezeile> &menuetabelle()
{
    static const std::vector<Menuezeile> tabelle = [] {
        std::vector<Menuezeile> t = grundtabelle();
        ergaenzen(t, bearbeitenzeilen());
        ergaenzen(t, zwischenablagezeilen());
        ergaenzen(t, eigenschaftszeilen());
        ergaenzen(t, werkzeugleistenzeilen());
        ergaenzen(t, blattzeilen());
        ergaenzen(t, kleinedialogzeilen());
        ergaenzen(t, optionszeilen());
        ergaenzen(t, symbolkatalogzeilen());
        ergaenzen(t, bitmapzeilen());
        return t;
    }();
    return tabelle;
}

const std::vector<Auswahlart> &auswahlartentabelle()
{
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

QString tabellenkurzbefehl(const QString &name)
{
    for (const Menuezeile &zeile : menuetabelle())
        if (name == QLatin1String(zeile.name))
            return QString::fromUtf8(zeile.kurzbefehl);
    return {};
}

namespace {

// Whether a row is put into its menu. A hidden action would also count as
// disabled, so rows not shown are kept out of the menu instead: their
// actions live on as children of the menu and keep their state.
bool gezeigt(const Menuezeile &zeile, const QHash<QString, bool> &menuegezeigt)
{
    switch (zeile.art) {
    case Menueart::Untermenue: return !zeile.verborgen && menuegezeigt.value(QString::fromLatin1(zeile.name));
    case Menueart::Trenner: return true;
    default: return zeile.befehl && !zeile.verborgen;
    }
}

} // namespace

void menueleisteaufbauen(TFenster &fenster, QMenuBar &leiste)
{
    const auto &tabelle = menuetabelle();
    QHash<QString, QMenu *> menues;
    QHash<QString, QObject *> eintraege;
    for (const Menuezeile &zeile : tabelle) {
        const QString name = QString::fromLatin1(zeile.name);
        const QString beschriftung = QString::fromUtf8(zeile.beschriftung);
        QObject *eltern = menues.value(QString::fromLatin1(zeile.eltern), nullptr);
        if (!eltern)
            eltern = &leiste;
        QAction *eintrag = nullptr;
        if (zeile.art == Menueart::Untermenue) {
            auto *menue = new QMenu(beschriftung, static_cast<QWidget *>(eltern));
            menue->setObjectName(name);
            menues.insert(name, menue);
            eintrag = menue->menuAction();
        } else {
            eintrag = new QAction(beschriftung, eltern);
            eintrag->setSeparator(zeile.art == Menueart::Trenner);
            eintrag->setCheckable(zeile.art == Menueart::Schalter);
            if (*zeile.kurzbefehl)
                eintrag->setShortcut(QKeySequence(QString::fromLatin1(zeile.kurzbefehl)));
            // Shortcuts reach the window even while their menu is hidden.
            if (*zeile.kurzbefehl && zeile.befehl)
                fenster.addAction(eintrag);
        }
        eintrag->setObjectName(name);
        eintraege.insert(name, eintrag);
        if (zeile.befehl) {
            auto *befehl = zeile.befehl;
            const int thema = zeile.hilfethema;
            QObject::connect(eintrag, &QAction::triggered, &fenster, [&fenster, eintrag, befehl, thema] {
                // While a raster operation runs inside its progress form, no
                // other command (nor its shortcut) may run within it.
                if (bitmapvorganglaeuft()) {
                    if (eintrag->isCheckable())
                        eintrag->setChecked(!eintrag->isChecked());
                    return;
                }
                if (thema != keinhilfethema && hilfemoduspruefen()) {
                    if (fenster.hilfethemazeigen)
                        fenster.hilfethemazeigen(thema);
                    hilfemodusbeenden();
                    // The command did not run: its check mark stays as it was.
                    if (eintrag->isCheckable())
                        eintrag->setChecked(!eintrag->isChecked());
                    return;
                }
                // Memory running out takes the command back (befehlsrahmen.h).
                befehlimrahmen([&fenster, befehl] { befehl(fenster); });
            });
        }
    }

    // The kinds of the selection menus, each family a column of the kind table.
    for (const Auswahlart &art : auswahlartentabelle())
        for (std::size_t i = 0; i < art.namen.size(); ++i) {
            // A kind entry that is a row of the table already exists.
            if (eintraege.contains(QString::fromLatin1(art.namen[i])))
                continue;
            auto *eintrag = new QAction(QString::fromUtf8(art.art), menues.value(QString::fromLatin1(auswahlfamilien[i])));
            eintrag->setObjectName(QString::fromLatin1(art.namen[i]));
        }

    // A menu is shown when one of its rows is; children come after their
    // parents, so the table is walked from its end.
    QHash<QString, bool> menuegezeigt;
    // The four kind families hold the kind entries with a command.
    for (int i = 0; i < 4; ++i)
        menuegezeigt[QString::fromLatin1(auswahlfamilien[i])] = true;
    for (auto zeile = tabelle.rbegin(); zeile != tabelle.rend(); ++zeile)
        if (zeile->art != Menueart::Trenner && gezeigt(*zeile, menuegezeigt))
            menuegezeigt[QString::fromLatin1(zeile->eltern)] = true;

    // Put the rows shown into their menus; a separator only after something shown.
    for (const Menuezeile &zeile : tabelle) {
        if (!gezeigt(zeile, menuegezeigt))
            continue;
        QAction *eintrag = static_cast<QAction *>(eintraege.value(QString::fromLatin1(zeile.name)));
        QMenu *eltern = menues.value(QString::fromLatin1(zeile.eltern), nullptr);
        if (zeile.art == Menueart::Trenner && (!eltern || eltern->actions().isEmpty()))
            continue;
        if (eltern)
            eltern->addAction(eintrag);
        else
            leiste.addAction(eintrag);
    }
    auswahlartenanschliessen(fenster);
}
