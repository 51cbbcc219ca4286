// Settings groups of the recent-files list, the standard folders and the
// defaults of the import adjustment, save-as-image, activate-layer and
// freehand dialogs; and the start-up load of the tool, drawing-aid and
// architecture defaults, which runs the settings loads in their fixed order.
#pragma once

#include <QString>
#include <cstdint>

#include "platform/feld.h"
#include "styles/freihandoptionen.h"

// The fifteen folders of section "Standardpfade", in the order of its keys.
struct tstandardpfade
{
    QString zeichnungen;                // "Standard_Zeichnung" (letzterordner)
    QString import;                     // "Standard_Import"
    QString bitmaps;                    // "Standard_Bitmaps" (grafikordner)
    QString symbole;                    // "Standard_Symbole" (symbolkatalogpfad)
    Feld<QString, 5> bibliotheken;      // "Bibliothek_1" .. "Bibliothek_5"
    QString texturen;                   // "Texturen" (texturpfad)
    Feld<QString, 5> texturbibliotheken; // "Texturen_1" .. "Texturen_5"
    bool operator==(const tstandardpfade &) const = default;
};

// Import adjustment record ("Import anpassen").
struct timportformat
{
    int32_t einheitindex = 0;
    double faktor = 1000.0;
    bool operator==(const timportformat &) const = default;
};

// Save-as-image record ("Als Bild oder fürs Web speichern").
struct tbildexport
{
    int32_t breite = 640;      // pixels
    int32_t hoehe = 480;       // pixels
    uint8_t aufloesung = 4;    // size preset: 1 "wie Ansicht" .. 10 "320*200", 14 "beliebiges Format"
    uint8_t format = 0;        // 0 BMP, 1 GIF, 2 JPG, 3 PNG
    uint8_t farben = 0;        // 0 Truecolor, 1 Graustufen
    uint8_t qualitaet = 0;     // 0 Optimum .. 4 Minimum
    uint8_t alsblatt = 0;      // "Blatt speichern"
    uint8_t dpi = 0;           // 0 "75 DPI" .. 7 "600 DPI"
    bool operator==(const tbildexport &) const = default;
};

// The eight text heights of the text tool, 1.8 to 20 mm.
inline Feld<int64_t, 8> texthoehenvorgabe()
{
    Feld<int64_t, 8> t;
    const int64_t werte[8] = {18000, 25000, 35000, 50000, 70000, 100000, 140000, 200000};
    for (int i = 1; i <= 8; ++i)
        t[i] = werte[i - 1];
    return t;
}

// Values of this unit that have no program-wide home elsewhere yet; the
// forms built later are views on them.
struct TPfadeinstellungen
{
    // --- Folders ---
    QString importordner;
    QString grafikordner;
    QString symbolkatalogpfad;
    QString texturpfad;
    Feld<QString, 5> bibliotheksordner;   // hints of SpeedButton33, 34, 35, 65, 66
    Feld<QString, 5> texturordner;        // hints of SpeedButton36, 37, 38, 67, 68
    QString makropfad;                    // "PSQ": folder of macro sources
    QString autostartmakro;               // "Autostart": run when a new drawing starts
    bool autostartentfernenaktiv = false; // menu item "Autostart Makro entfernen" enabled
    bool texturenneuladen = false;        // the texture panel must be reloaded from texturpfad

    // --- Graphics import dialog ("Grafik importieren") ---
    // Its filter index: "Alle Grafikdateien" until the first showing of
    // "Import anpassen" reads the stored one (key "Importfilter"); then the
    // filter the user chose last. The settings save writes it back.
    int32_t importfilter = 11;

    // --- Activate-layer dialog ("Ebene aktivieren") ---
    int32_t objekttransfer = 0;  // 0 active sub-layer, 1 same-named sub-layers, 2 "Nein"
    bool ebenenmassstabanpassen = true; // "Objekte auf neuen Ebenenmaßstab skalieren"
    bool objektekopieren = true;        // "Objekte duplizieren und nur die Duplikate übertragen"

    // --- Values fixed by the start-up (not settings) ---
    // Working values of the dimension painting and their two switches.
    double massarbeitswert1 = 0.35, massarbeitswert2 = 0.35, massarbeitswert3 = 3.5;
    double massarbeitswert4 = 2.0, massarbeitswert5 = 0.0, massarbeitswert6 = 2.5;
    uint8_t massarbeitsschalter1 = 0, massarbeitsschalter2 = 0;
    Feld<int64_t, 8> texthoehentabelle = texthoehenvorgabe(); // ten-thousandths of a millimetre
    int64_t symboltexthoehe = 35000;
    uint8_t freihandanzeige = 1;          // freehand display switch
    Feld<uint8_t, 4> konstruktionsbedingungen; // the construction tools' four constraints
    Feld<uint8_t, 3> auswahlbefehlschalter;    // switches of the selection commands
    double druckskalierung = 1.0;
    uint8_t mausklickschalter = 1;        // switch of the canvas's mouse-down handling
    uint8_t koordinateneingabeandocken = 1; // the coordinate entry is docked at the lower edge
    uint8_t waehlbarkeitschalter = 0;     // switch of the selectability test
    uint8_t mehrfachlinienschalter = 0;
    uint8_t mehrfachlinienanzeige = 0;
    int32_t textprozent = 100;            // percentage of the text tool
};
extern TPfadeinstellungen pfadeinstellungen;

// The macro folder the macro language works in, base of relative macro file
// names: "PSQ" with a trailing separator after the settings load; while a
// macro file started from a menu, the tool bar or the autostart runs, that
// file's folder, and the folder to return to is kept meanwhile. The settings
// save writes it back unless it is such a borrowed folder.
struct TMakroverzeichnis
{
    QString makropfad;
    QString makropfadwiederherstellen; // restored when the running macro file ends
    uint8_t makropfadgemerkt = 0;      // makropfadwiederherstellen holds the folder to return to
};
extern TMakroverzeichnis makroverzeichnis;

// Each routine opens the settings file (inipfadermitteln()); with no path it
// returns false and changes nothing. Unreadable values take their key's
// default and are marked through einstellungsfehlervermerken(); saves return
// false when the file could not be written (reported once per run).

// Section "Dateien": keys "Datei0" .. "Datei" + (anzahl - 1) into entries 0 ..
// anzahl - 1 (at most 6), empty by default.
bool dateilisteladen(Feld<QString, 5> &liste, int anzahl = 6);
bool dateilistespeichern(const Feld<QString, 5> &liste, int anzahl = 6);
// Drops the names of files that no longer exist and moves the rest to the
// front in their order; the entries behind them become empty.
void dateilistefiltern(Feld<QString, 5> &liste);

// Section "Standardpfade". The incoming symbol and texture folders are the
// defaults of their keys. "PSQ" and "Autostart" go to pfadeinstellungen.
bool standardpfadeladen(tstandardpfade &pfade);
// Writes the same keys, then "Importfilter" from pfadeinstellungen.
bool standardpfadespeichern(const tstandardpfade &pfade);
// The record from the program-wide folders, and back (the texture panel is
// then marked for reloading when a texture folder is set).
tstandardpfade standardpfadeerfassen();
void standardpfadeuebernehmen(const tstandardpfade &pfade);

// Section "Skalierungs-Maßstab oder Blattformat einstellen". A value that
// cannot be read gives its key's default (0, 1000). The load also reads
// "Importfilter" into pfadeinstellungen.
bool importformatladen(timportformat &format);
bool importformatspeichern(const timportformat &format);

// Section "BitmapSpeichern".
bool bildexportladen(tbildexport &bild);
bool bildexportspeichern(const tbildexport &bild);

// Section "Ebene aktivieren", into and from pfadeinstellungen.
bool ebenenwechselladen();
bool ebenenwechselspeichern();

// Section "FreihandLinien". A number that cannot be read, or lies outside the
// dialog's range, gives its key's default and is marked as a load error.
bool freihandwerteladen(TFreihandoptionen &werte);
bool freihandwertespeichern(const TFreihandoptionen &werte);

// Section "Architektur" into architektur (building/architektur.h): the three
// combo texts and the hatch switch; the texts are converted into millimetres
// (text × 10).
bool architekturladen();
// Writes "Wand", "Tür" and "Fenster" in centimetres (the millimetre values /
// 10) and "Schraffur"; the print scale factor returns to 1.0.
bool architekturwertespeichern();

// The settings start-up: runs the loads in their fixed order, copies the
// records into the program-wide values, fixes the values that are not
// settings, filters the recent-files list and reads "Architektur". A value
// that cannot be read falls back to its default and the rest still loads;
// false then (the start-up shows "Startfehler 9").
bool werkzeugvorgabenladen();
