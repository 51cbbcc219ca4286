// Settings groups of the drawing aids, the screen display colours, the grey
// display of inactive layers, the guide-line and construction panels, the
// multi-line tool and the clipboard export mode: sections "Zeichenhilfen"
// (with "Updates"), "Darstellung", "Graueinstellungen", "Hilfslinien",
// "Mehrfachlinien" and "Clipboard" of the user's settings file.
//
// Values that have a program-wide home elsewhere (global.farbe, the selection
// scope switches, ...) are copied there; the rest lives in the model below,
// which the main window's buttons and the dialogs show.
#pragma once

#include "kernel/speicher/zeichenhilfen.h"

#include <QString>
#include <QStringList>
#include <array>
#include <cstdint>

// The drawing-aids record handed between the loader, the saver and their
// callers, fields in the stored order.
struct tzeichenhilfen
{
    uint8_t koordinatenanzeige = 1;      // 0 none, 1 Cartesian, 2 polar
    uint8_t groessenangabenanzeigen = 1;
    uint8_t fadenkreuzanzeigen = 1;
    uint8_t nullpunktsichtbar = 1;
    uint8_t blattrandanzeigen = 1;
    uint8_t heftrandlinks = 0;           // binding margin always left
    uint8_t layoutansicht = 1;
    double rasterabstandx = 10.0;        // drawing units
    double rasterabstandy = 10.0;
    double rasterwinkel = 0.0;           // degrees
    uint8_t rasterabsolut = 0;           // grid depends on the scale ("Maßstabsabhängig")
    uint8_t winkelraster = 0;
    double winkelschritt = 15.0;         // degrees
    uint8_t winkelrasterimmer = 0;       // also for snapped points
    uint8_t orthogonal = 0;
    uint8_t laengenraster = 0;
    uint8_t fangaktiv = 1;
    uint8_t fangradius = 5;              // pixels
    uint8_t fangenafap = 1;              // snap on the active sub-layer
    uint8_t fangensfap = 1;              // ... the visible sub-layers of the active layer
    uint8_t fangensfsp = 1;              // ... all visible layers
    uint8_t a1 = 1;                      // selection on the active sub-layer
    uint8_t a2 = 1;                      // ... the visible sub-layers of the active layer
    uint8_t a3 = 0;                      // ... all visible layers
    uint8_t a4 = 1;                      // clicking an object activates its layer
    uint8_t a5 = 0;                      // scope not applied to "select all visible" / "by property"
    uint8_t a6 = 0;                      // crossing frame leaves guide lines unselected
    uint8_t editiertebemassunganzeigen = 1;
    uint8_t symbolesichtbar = 1;
    uint8_t platzhalter = 0;             // key "Projektdaten"
    uint32_t farbe = 0;
    uint32_t zweitfarbe = 16581375;
    uint8_t referenzpunktanzeigen = 1;
    bool operator==(const tzeichenhilfen &) const = default;
};

// The guide-line record, fields in the stored order.
struct thilfslinien
{
    int32_t stil = 5;                    // guide lines get line style 60 + this
    uint8_t verschiebbar = 1;
    uint32_t farbe = 0;
    double teilung = 50.0;               // division ratio, percent
    double winkel = 45.0;                // degrees
    bool operator==(const thilfslinien &) const = default;
};


// Section "Zeichenhilfen" into the record; "Updates"/"automatisch" straight
// into the model. False when there is no settings path.
bool zeichenhilfenladen(tzeichenhilfen &werte);
// Writes the record and "Updates"/"automatisch"; "Orthogonal" always as 0.
// False when there is no path or the file could not be written.
bool zeichenhilfenspeichern(const tzeichenhilfen &werte);
// Record -> program-wide values (globals and the model).
void zeichenhilfenuebernehmen(const tzeichenhilfen &werte);
// Program-wide values -> record, orthogonal mode switched off.
tzeichenhilfen zeichenhilfenerfassen();

// Section "Darstellung" into the model and global.markierungsfarbe.
bool darstellungladen();
bool darstellungspeichern();

// The four grey switches of "Graueinstellungen", then the four construction
// values of "Hilfslinien" into the model.
bool grauwerteladen(uint8_t &foliengrau, uint8_t &planteilegrau, uint8_t &foliengraudruck,
                    uint8_t &planteilgraudruck);
bool grauwertespeichern(uint8_t foliengrau, uint8_t planteilegrau, uint8_t foliengraudruck,
                        uint8_t planteilgraudruck);

// Section "Hilfslinien": the guide-line record; the save also writes the four
// construction values of the model.
bool hilfslinienladen(thilfslinien &werte);
bool hilfslinienspeichern(const thilfslinien &werte);
// Record -> global.hilfslinienstil and the model; the construction panel's
// angle and ratio start at 45 and 50.
void hilfslinienuebernehmen(const thilfslinien &werte);
thilfslinien hilfslinienerfassen();

// Section "Mehrfachlinien" into the model's six-line arrays.
bool mehrfachlinienladen();

// Section "Clipboard", key "Clipboardexport".
bool clipboardmodusladen();
bool clipboardmodusspeichern();
