/*
 * Moves groups of settings between the settings file and the program's live values, mostly as a
 * load and a save for one section. The work runs in a lambda given to einstellungenlesen() or
 * einstellungenaendern(), whose bool is handed on. Some groups travel in a record that the caller
 * takes over afterwards, others go straight into pfadeinstellungen, makroverzeichnis or
 * architektur. At start-up werkzeugvorgabenladen() clears the error marks, runs the loads in
 * order, sets the fixed values between them and reports whether an error was marked.
 */
#include "files/pfadeinstellungen.h"

#include <QDir>
#include <QFileInfo>
#include <algorithm>
#include <cmath>

#include "building/architektur.h"
#include "files/einstellungsdatei.h"
#include "files/werkzeugeinstellungen.h"
#include "files/zeichenhilfeneinstellungen.h"
#include "kernel/konstruktion/geometrie.h"
#include "kernel/speicher/global.h"
#include "platform/inidatei.h"
#include "platform/zahlen.h"
#include "kernel/auswahl/darstellbarkeit.h"
#include "platform/zustandsanmeldung.h"

// Each registration stands behind the object it refers to: objects of one source file are
// constructed in the order of their definition and destroyed in reverse.
TPfadeinstellungen pfadeinstellungen;
static const Zustandsanmeldung pfadeinstellungenanmeldung(pfadeinstellungen);
TMakroverzeichnis makroverzeichnis;
static const Zustandsanmeldung makroverzeichnisanmeldung(makroverzeichnis);

namespace {

// Section names as they stand in the settings file. Load and save share each constant; changing
// the text would leave values stored under the old name unread, and the defaults would apply.
const QString sektiondateien = QStringLiteral("Dateien");
const QString sektionpfade = QStringLiteral("Standardpfade");
const QString sektionimport = QStringLiteral("Skalierungs-Maßstab oder Blattformat einstellen");
const QString sektionbild = QStringLiteral("BitmapSpeichern");
const QString sektionebene = QStringLiteral("Ebene aktivieren");
const QString sektionfreihand = QStringLiteral("FreihandLinien");
const QString sektionarchitektur = QStringLiteral("Architektur");

// Entries 0 to 5 of a Feld<QString, 5>. The folder lists further down use the same type but count
// from 1 to 5.
constexpr int dateilistenlaenge = 6;

// Reads a text number of the settings file. A value that is no number (or not
// finite, or outside minimum..maximum) gives the key's default and is marked
// as a load error; the other keys of the section still load.
double textzahllesen(const IniDatei &ini, const QString &sektion, const QString &schluessel,
                     const QString &vorgabe, double minimum = -HUGE_VAL, double maximum = HUGE_VAL)
{
    // Converted outside the try block, so the default must itself be a readable number. The same
    // text stands in for a missing key, which therefore gives the default without being marked.
    const double vorgabewert = dezimaltextlesen(vorgabe);
    try {
        const double wert = dezimaltextlesen(ini.textlesen(sektion, schluessel, vorgabe).trimmed());
        // The check for finite values is needed besides the range: with the default bounds of plus
        // and minus HUGE_VAL an infinite value would pass both comparisons.
        if (std::isfinite(wert) && wert >= minimum && wert <= maximum)
            return wert;
    } catch (const Konvertierungsfehler &) {
    }
    // Reached by both kinds of failure, the swallowed conversion error and the value out of range.
    // With the bounds 1 to 30 and the default "10", a stored "45" ends here and gives 10.
    einstellungsfehlervermerken(sektion, schluessel);
    return vorgabewert;
}

QString nummeriert(const QString &name, int nummer)
{
    return name + QString::number(nummer);
}

} // namespace

// ---------------------------------------------------------------- "Dateien"

bool dateilisteladen(Feld<QString, 5> &liste, int anzahl)
{
    return einstellungenlesen([&](const IniDatei &ini) {
        // Limits the count to the entries the list has: 9 reads "Datei0" to "Datei5", a negative
        // count reads nothing. Entries from anzahl on keep what they held.
        anzahl = std::clamp(anzahl, 0, dateilistenlaenge);
        for (int i = 0; i < anzahl; ++i)
            liste[i] = ini.textlesen(sektiondateien, nummeriert(QStringLiteral("Datei"), i), QString());
    });
}

bool dateilistespeichern(const Feld<QString, 5> &liste, int anzahl)
{
    // Empty entries are written too, so after a list has become shorter the old names behind its
    // end are overwritten and do not come back at the next load.
    return einstellungenaendern([&](IniDatei &ini) {
        anzahl = std::clamp(anzahl, 0, dateilistenlaenge);
        for (int i = 0; i < anzahl; ++i)
            ini.textschreiben(sektiondateien, nummeriert(QStringLiteral("Datei"), i), liste[i]);
    });
}

void dateilistefiltern(Feld<QString, 5> &liste)
{
    // Next place to fill. It never runs ahead of i, so the list can be compacted in place without
    // overwriting a name that is still to be looked at. Example: A, gone, B, empty, C, gone
    // becomes A, B, C with frei = 3.
    int frei = 0;
    for (int i = 0; i < dateilistenlaenge; ++i) {
        const QString name = liste[i];
        // isFile() is also false for a folder, so a folder name is dropped like a missing file.
        if (!name.isEmpty() && QFileInfo(name).isFile())
            liste[frei++] = name;
    }
    // Clears the places behind the last name kept; without this, names that moved forward would
    // appear a second time at their old place.
    for (int i = frei; i < dateilistenlaenge; ++i)
        liste[i].clear();
}

// ---------------------------------------------------------------- "Standardpfade"

bool standardpfadeladen(tstandardpfade &pfade)
{
    return einstellungenlesen([&](const IniDatei &ini) {
        // The working folder at the moment of loading serves as default. The drawings folder gets
        // a subfolder and a closing slash, the import and bitmap folders are the plain path.
        const QString arbeitsordner = QDir::currentPath();
        pfade.zeichnungen =
            ini.textlesen(sektionpfade, QStringLiteral("Standard_Zeichnung"), arbeitsordner + QStringLiteral("/Zeichnungen/"));
        pfade.import = ini.textlesen(sektionpfade, QStringLiteral("Standard_Import"), arbeitsordner);
        pfade.bitmaps = ini.textlesen(sektionpfade, QStringLiteral("Standard_Bitmaps"), arbeitsordner);
        // The record's present value is the default here and for "Texturen", so the record has to
        // be filled before the call; the start-up passes the result of standardpfadeerfassen() for
        // this reason.
        pfade.symbole = ini.textlesen(sektionpfade, QStringLiteral("Standard_Symbole"), pfade.symbole);
        // Keys and entries both count from 1; entry 0 is neither read nor written in this section.
        for (int i = 1; i <= 5; ++i)
            pfade.bibliotheken[i] = ini.textlesen(sektionpfade, nummeriert(QStringLiteral("Bibliothek_"), i), QString());
        pfade.texturen = ini.textlesen(sektionpfade, QStringLiteral("Texturen"), pfade.texturen);
        for (int i = 1; i <= 5; ++i)
            pfade.texturbibliotheken[i] = ini.textlesen(sektionpfade, nummeriert(QStringLiteral("Texturen_"), i), QString());
        // Goes straight to the program-wide value, not through the record, so it holds even before
        // standardpfadeuebernehmen() runs. The copy in makroverzeichnis gets a closing slash,
        // "makros" becoming "makros/"; an empty path stays empty, because a lone slash would mean
        // the root folder.
        pfadeinstellungen.makropfad = ini.textlesen(sektionpfade, QStringLiteral("PSQ"), QString());
        // The macro language keeps the folder as the base of relative names.
        makroverzeichnis.makropfad =
            pfadeinstellungen.makropfad.isEmpty() || pfadeinstellungen.makropfad.endsWith(QLatin1Char('/'))
                ? pfadeinstellungen.makropfad
                : pfadeinstellungen.makropfad + QLatin1Char('/');
        pfadeinstellungen.autostartmakro = ini.textlesen(sektionpfade, QStringLiteral("Autostart"), QString());
        // Derived from the macro name and not stored: the menu item is enabled just when there is
        // an autostart macro to remove.
        pfadeinstellungen.autostartentfernenaktiv = !pfadeinstellungen.autostartmakro.isEmpty();
    });
}

bool standardpfadespeichern(const tstandardpfade &pfade)
{
    return einstellungenaendern([&](IniDatei &ini) {
        ini.textschreiben(sektionpfade, QStringLiteral("Standard_Zeichnung"), pfade.zeichnungen);
        ini.textschreiben(sektionpfade, QStringLiteral("Standard_Import"), pfade.import);
        ini.textschreiben(sektionpfade, QStringLiteral("Standard_Bitmaps"), pfade.bitmaps);
        ini.textschreiben(sektionpfade, QStringLiteral("Standard_Symbole"), pfade.symbole);
        for (int i = 1; i <= 5; ++i)
            ini.textschreiben(sektionpfade, nummeriert(QStringLiteral("Bibliothek_"), i), pfade.bibliotheken[i]);
        ini.textschreiben(sektionpfade, QStringLiteral("Texturen"), pfade.texturen);
        for (int i = 1; i <= 5; ++i)
            ini.textschreiben(sektionpfade, nummeriert(QStringLiteral("Texturen_"), i), pfade.texturbibliotheken[i]);
        // The folder the macros last used (the editor and the menus move it).
        if (!makroverzeichnis.makropfad.isEmpty() && makroverzeichnis.makropfadgemerkt == 0)
            pfadeinstellungen.makropfad = makroverzeichnis.makropfad;
        // After the step above this is usually the form with the closing slash, which the load
        // accepts without adding another. While a borrowed folder is in use, the previous value of
        // pfadeinstellungen.makropfad is written instead.
        ini.textschreiben(sektionpfade, QStringLiteral("PSQ"), pfadeinstellungen.makropfad);
        ini.textschreiben(sektionpfade, QStringLiteral("Autostart"), pfadeinstellungen.autostartmakro);
        // This key belongs to the import section but is saved with the folders.
        // importformatladen() reads it, and importformatspeichern() does not write it.
        ini.ganzzahlschreiben(sektionimport, QStringLiteral("Importfilter"), pfadeinstellungen.importfilter);
    });
}

// ---------------------------------------------------------------- import adjustment

bool importformatladen(timportformat &format)
{
    return einstellungenlesen([&](const IniDatei &ini) {
        // Errors here are absorbed: each key falls back to its own default.
        format.einheitindex = ini.ganzzahllesen(sektionimport, QStringLiteral("Import-EinheitIndex"), 0);
        double faktor = 1000.0;
        // A local try block instead of textzahllesen(): a factor that is no number becomes 1000
        // here without a mark, and the keys after it are still read.
        try {
            faktor = dezimaltextlesen(
                ini.textlesen(sektionimport, QStringLiteral("Import-EinheitFaktor"), QStringLiteral("1000")).trimmed());
        } catch (const Konvertierungsfehler &) {
            faktor = 1000.0;
        }
        // Catches a text that converts without an error but to no finite number.
        format.faktor = std::isfinite(faktor) ? faktor : 1000.0;
        // A missing key gives 1, not the 11 the field starts with.
        pfadeinstellungen.importfilter = ini.ganzzahllesen(sektionimport, QStringLiteral("Importfilter"), 1);
    });
}

bool importformatspeichern(const timportformat &format)
{
    return einstellungenaendern([&](IniDatei &ini) {
        ini.ganzzahlschreiben(sektionimport, QStringLiteral("Import-EinheitIndex"), format.einheitindex);
        ini.zahlschreiben(sektionimport, QStringLiteral("Import-EinheitFaktor"), format.faktor);
    });
}

// ---------------------------------------------------------------- "BitmapSpeichern"

bool bildexportladen(tbildexport &bild)
{
    return einstellungenlesen([&](const IniDatei &ini) {
        // Narrows the number read to the byte the record holds. Only the low eight bits remain, so
        // 4 stays 4 while 300 would become 44.
        const auto byte = [&](const QString &schluessel, int32_t vorgabe) {
            return static_cast<uint8_t>(ini.ganzzahllesen(sektionbild, schluessel, vorgabe));
        };
        // The defaults in this block repeat the member initialisers of tbildexport; change both
        // together, so that a fresh record and an empty section mean the same.
        bild.breite = ini.ganzzahllesen(sektionbild, QStringLiteral("Breite"), 640);
        bild.hoehe = ini.ganzzahllesen(sektionbild, QStringLiteral("Hoehe"), 480);
        bild.aufloesung = byte(QStringLiteral("Aufloesung"), 4);
        bild.format = byte(QStringLiteral("Format"), 0);
        bild.farben = byte(QStringLiteral("Farben"), 0);
        bild.qualitaet = byte(QStringLiteral("Qualitaet"), 0);
        bild.alsblatt = ini.schalterlesen(sektionbild, QStringLiteral("AlsBlatt"), false) ? 1 : 0;
        bild.dpi = byte(QStringLiteral("DPI"), 0);
    });
}

bool bildexportspeichern(const tbildexport &bild)
{
    return einstellungenaendern([&](IniDatei &ini) {
        ini.ganzzahlschreiben(sektionbild, QStringLiteral("Breite"), bild.breite);
        ini.ganzzahlschreiben(sektionbild, QStringLiteral("Hoehe"), bild.hoehe);
        ini.ganzzahlschreiben(sektionbild, QStringLiteral("Aufloesung"), bild.aufloesung);
        ini.ganzzahlschreiben(sektionbild, QStringLiteral("Format"), bild.format);
        ini.ganzzahlschreiben(sektionbild, QStringLiteral("Farben"), bild.farben);
        ini.ganzzahlschreiben(sektionbild, QStringLiteral("Qualitaet"), bild.qualitaet);
        // Written as a switch: a value other than 0 counts as on and comes back from the load as
        // 1.
        ini.schalterschreiben(sektionbild, QStringLiteral("AlsBlatt"), bild.alsblatt != 0);
        ini.ganzzahlschreiben(sektionbild, QStringLiteral("DPI"), bild.dpi);
    });
}

// ---------------------------------------------------------------- "Ebene aktivieren"

bool ebenenwechselladen()
{
    return einstellungenlesen([&](const IniDatei &ini) {
        // No record lies between file and program here; the values take effect as they are read.
        // The defaults equal the initial values of the three fields.
        pfadeinstellungen.objekttransfer = ini.ganzzahllesen(sektionebene, QStringLiteral("Objekttransfer"), 0);
        pfadeinstellungen.ebenenmassstabanpassen = ini.schalterlesen(sektionebene, QStringLiteral("anpassen"), true);
        pfadeinstellungen.objektekopieren = ini.schalterlesen(sektionebene, QStringLiteral("kopieren"), true);
    });
}

bool ebenenwechselspeichern()
{
    return einstellungenaendern([&](IniDatei &ini) {
        ini.ganzzahlschreiben(sektionebene, QStringLiteral("Objekttransfer"), pfadeinstellungen.objekttransfer);
        ini.schalterschreiben(sektionebene, QStringLiteral("anpassen"), pfadeinstellungen.ebenenmassstabanpassen);
        ini.schalterschreiben(sektionebene, QStringLiteral("kopieren"), pfadeinstellungen.objektekopieren);
    });
}

// ---------------------------------------------------------------- "FreihandLinien"

bool freihandwerteladen(TFreihandoptionen &werte)
{
    // The bounds given below belong to the valid range: "1" is accepted as relative overshoot,
    // while "0.5" gives 10 and marks the key.
    return einstellungenlesen([&](const IniDatei &ini) {
        // The ranges are the dialog's; a relative overshoot of 0 would divide by zero.
        werte.ueberstandrelativ =
            textzahllesen(ini, sektionfreihand, QStringLiteral("Überstand relativ"), QStringLiteral("10"), 1.0, 30.0);
        werte.ueberstandabsolut =
            textzahllesen(ini, sektionfreihand, QStringLiteral("Überstand absolut"), QStringLiteral("3"), 0.0, 30.0);
        werte.auslenkungen = textzahllesen(ini, sektionfreihand, QStringLiteral("Auslenkung"), QStringLiteral("8"), 0.0, 20.0);
        werte.auslenkungsfaktor =
            textzahllesen(ini, sektionfreihand, QStringLiteral("Faktor"), QStringLiteral("3"), 1.0, 15.0);
        // The two switches have opposite defaults: without stored keys the overshoot is absolute
        // and the accelerated display is on.
        werte.relativ = ini.schalterlesen(sektionfreihand, QStringLiteral("Relativer Überstand"), false) ? 1 : 0;
        werte.freihandbeschleunigt =
            ini.schalterlesen(sektionfreihand, QStringLiteral("Beschleunigte Bildschirmdarstellung"), true) ? 1 : 0;
    });
}

bool freihandwertespeichern(const TFreihandoptionen &werte)
{
    return einstellungenaendern([&](IniDatei &ini) {
        // Numbers are written as they are, without the ranges of the load. A value outside its
        // range would therefore be replaced by the default at the next load.
        ini.zahlschreiben(sektionfreihand, QStringLiteral("Überstand relativ"), werte.ueberstandrelativ);
        ini.zahlschreiben(sektionfreihand, QStringLiteral("Überstand absolut"), werte.ueberstandabsolut);
        ini.zahlschreiben(sektionfreihand, QStringLiteral("Auslenkung"), werte.auslenkungen);
        ini.zahlschreiben(sektionfreihand, QStringLiteral("Faktor"), werte.auslenkungsfaktor);
        ini.schalterschreiben(sektionfreihand, QStringLiteral("Relativer Überstand"), werte.relativ != 0);
        ini.schalterschreiben(sektionfreihand, QStringLiteral("Beschleunigte Bildschirmdarstellung"),
                              werte.freihandbeschleunigt != 0);
    });
}

// ---------------------------------------------------------------- "Architektur"

bool architekturladen()
{
    return einstellungenlesen([&](const IniDatei &ini) {
        // Each text goes into its combo box and is read back from it; a text that
        // is no number leaves that width at its previous value.
        const auto breite = [&](const QString &schluessel, const QString &vorgabe, QString &text, double &millimeter) {
            // The text is taken over before it is checked, so an unreadable entry stays in the
            // combo text while the width keeps its old value. textzahllesen() differs in that it
            // puts the default in place.
            text = ini.textlesen(sektionarchitektur, schluessel, vorgabe);
            try {
                const double wert = dezimaltextlesen(text.trimmed());
                if (std::isfinite(wert)) {
                    // The file holds centimetres: "36.5" becomes 365 mm.
                    millimeter = wert * 10.0;
                    return;
                }
            } catch (const Konvertierungsfehler &) {
            }
            // A good value has already returned, so only unreadable or infinite numbers and the
            // like arrive here.
            einstellungsfehlervermerken(sektionarchitektur, schluessel);
        };
        TArchitektur &a = architektur;
        // Without stored keys this gives a wall of 365 mm, a door of 1010 mm and a window of 1260
        // mm.
        breite(QStringLiteral("Wand"), QStringLiteral("36.5"), a.wandtext, a.wandstaerke);
        breite(QStringLiteral("Tür"), QStringLiteral("101"), a.tuertext, a.tuerbreite);
        breite(QStringLiteral("Fenster"), QStringLiteral("126"), a.fenstertext, a.fensterbreite);
        a.wandschraffiert = ini.schalterlesen(sektionarchitektur, QStringLiteral("Schraffur"), true);
    });
}

bool architekturwertespeichern()
{
    return einstellungenaendern([&](IniDatei &ini) {
        const TArchitektur &a = architektur;
        // Taken from the millimetre values, not from the combo texts: 365 mm is written as 36.5. A
        // text that could not be read is thus replaced by the width in use.
        einstellungzahlschreiben(ini, sektionarchitektur, QStringLiteral("Wand"), a.wandstaerke / 10.0);
        einstellungzahlschreiben(ini, sektionarchitektur, QStringLiteral("Tür"), a.tuerbreite / 10.0);
        einstellungzahlschreiben(ini, sektionarchitektur, QStringLiteral("Fenster"), a.fensterbreite / 10.0);
        ini.schalterschreiben(sektionarchitektur, QStringLiteral("Schraffur"), a.wandschraffiert);
        // A change to the running program inside the save, not a key of the file; the start-up
        // sets the same value.
        pfadeinstellungen.druckskalierung = 1.0;
    });
}

namespace {

// The standard folders of the record and where the program keeps them, each
// handed to feld(field of the record, field of the program) for both
// directions.
template <typename Pfade, typename Feld>
void standardpfadfelder(Pfade &pfade, Feld &&feld)
{
    // The one list of pairs for both directions: a folder added here is captured and taken over
    // alike. In this template Feld names the type of the callable, not the array type of the same
    // name.
    feld(pfade.zeichnungen, global.letzterordner);
    feld(pfade.import, pfadeinstellungen.importordner);
    feld(pfade.bitmaps, pfadeinstellungen.grafikordner);
    feld(pfade.symbole, pfadeinstellungen.symbolkatalogpfad);
    feld(pfade.bibliotheken, pfadeinstellungen.bibliotheksordner);
    feld(pfade.texturen, pfadeinstellungen.texturpfad);
    feld(pfade.texturbibliotheken, pfadeinstellungen.texturordner);
}

} // namespace

tstandardpfade standardpfadeerfassen()
{
    tstandardpfade pfade;
    // Copies from program to record. The const on the source makes a mix-up of the two directions
    // fail to compile.
    standardpfadfelder(pfade, [](auto &wert, const auto &quelle) { wert = quelle; });
    return pfade;
}

void standardpfadeuebernehmen(const tstandardpfade &pfade)
{
    standardpfadfelder(pfade, [](const auto &wert, auto &ziel) { ziel = wert; });
    // Assigned in both cases, so an empty texture folder also withdraws a reload that was still
    // pending. The five further texture folders have no influence.
    pfadeinstellungen.texturenneuladen = !pfade.texturen.isEmpty();
}

// ---------------------------------------------------------------- start-up

bool werkzeugvorgabenladen()
{
    // The marks of all three settings groups are cleared first; otherwise a repeated run would
    // report errors of the run before.
    einstellungsdatei.ladefehler = false;
    einstellungsdatei.fehlerschluessel.clear();
    werkzeugeinstellungen.ladefehler.clear();
    zeichenhilfeneinstellungen.ladefehler = false;
    zeichenhilfeneinstellungen.fehlerschluessel.clear();
    // Each load runs even when an earlier one met a value it could not read:
    // the values read stay, the failing key keeps its default.
    const auto schritt = [](auto &&laden) {
        // Only conversion errors stop here; an exception of another kind leaves the start-up load.
        try {
            laden();
        } catch (const Konvertierungsfehler &) {
            // The exception does not tell which key failed, so only the general flag is set and no
            // key is noted.
            einstellungsdatei.ladefehler = true;
        }
    };
    // A group read into its record and taken over only when it was read.
    const auto gruppe = [&schritt](auto werte, auto laden, auto uebernehmen) {
        // werte is the step's own copy. When the load returns false or throws, the copy is dropped
        // and the program keeps the values it had, with no half-read record taken over.
        schritt([&] {
            if (laden(werte))
                uebernehmen(werte);
        });
    };

    // 1. Standard folders.
    gruppe(standardpfadeerfassen(), standardpfadeladen, standardpfadeuebernehmen);

    // 2. Dimension style.
    gruppe(tvermassungsdaten(), vermassungladen, vermassungsdatenuebernehmen);

    // 3. Values that are not settings.
    global.einheit = 3;
    // Name and factor describe the same unit as the number set just above; change the three
    // together.
    global.einheitenname = QStringLiteral("m");
    global.einheitenfaktor = 0.001;
    // These repeat the initial values in TPfadeinstellungen, so that running the start-up load
    // again brings the working values back to them.
    pfadeinstellungen.massarbeitswert1 = 0.35;
    pfadeinstellungen.massarbeitswert2 = 0.35;
    pfadeinstellungen.massarbeitswert3 = 3.5;
    pfadeinstellungen.massarbeitswert4 = 2.0;
    pfadeinstellungen.massarbeitswert5 = 0.0;
    pfadeinstellungen.massarbeitswert6 = 2.5;
    pfadeinstellungen.massarbeitsschalter1 = 0;
    pfadeinstellungen.massarbeitsschalter2 = 0;

    // 4. Recent files; the names of files that are gone are dropped after the
    // clipboard mode and the display colours are read.
    bool dateilistegelesen = false;
    // The flag stays false when the load returns false or throws. The list is then left
    // unfiltered.
    schritt([&] { dateilistegelesen = dateilisteladen(global.dateiliste, dateilistenlaenge); });
    schritt([] { clipboardmodusladen(); });
    schritt([] { darstellungladen(); });
    if (dateilistegelesen)
        dateilistefiltern(global.dateiliste);

    // 5. Pens.
    global.normstifte = 1;
    schritt([] { stifteladen(); });

    // 6. Drawing aids.
    gruppe(tzeichenhilfen(), zeichenhilfenladen, zeichenhilfenuebernehmen);

    // 7. Fixed values after the drawing aids.
    pfadeinstellungen.mausklickschalter = 1;
    pfadeinstellungen.koordinateneingabeandocken = 1;
    // Set here because the axis angle is a fixed starting value, whatever the steps before have
    // left in it.
    global.achsenwinkel = 0.0f;
    pfadeinstellungen.konstruktionsbedingungen.fuellen(0);

    // 8. Tool values.
    gruppe(twerkzeugdaten(), werkzeugwerteladen, werkzeugdatenuebernehmen);

    // 9. Fixed values.
    pfadeinstellungen.waehlbarkeitschalter = 0;
    darstellbarkeit.kurvensichtbar = 1;
    pfadeinstellungen.freihandanzeige = 1;
    // Entry 1 is 18000, that is 1.8 mm in ten-thousandths of a millimetre; entry 0 is not set by
    // the function that builds the table.
    pfadeinstellungen.texthoehentabelle = texthoehenvorgabe();
    // The same number as entry 3 of the height table.
    pfadeinstellungen.symboltexthoehe = 35000;
    pfadeinstellungen.auswahlbefehlschalter.fuellen(0);
    pfadeinstellungen.druckskalierung = 1.0;

    // 10. Guide lines (the construction panel's angle and ratio are set with them).
    gruppe(thilfslinien(), hilfslinienladen, hilfslinienuebernehmen);

    // 11. Multi-lines.
    pfadeinstellungen.mehrfachlinienschalter = 0;
    // Runs between two fixed values: the switch is reset before the load, the display flag after
    // it, so the flag is 0 whatever the load does.
    schritt([] { mehrfachlinienladen(); });
    pfadeinstellungen.mehrfachlinienanzeige = 0;
    pfadeinstellungen.textprozent = 100;

    // 12. Architecture.
    schritt([] { architekturladen(); });

    // The three groups keep separate marks, one of them as a list or text that is empty when all
    // went well. False does not undo anything: the values read and the defaults are already in
    // use.
    return !einstellungsdatei.ladefehler && werkzeugeinstellungen.ladefehler.isEmpty() &&
           !zeichenhilfeneinstellungen.ladefehler;
}
