// Hatch patterns: six line families of five lines each, held in one pattern
// object and stored one pattern per .ZSC text file. The renderer loads
// patterns by the names the figures carry; those names come from plan files
// and imports, so a name is only ever taken as a plain file name inside the
// hatch folders.
#pragma once

#include <QString>
#include <cstdint>
#include <optional>

#include "platform/feld.h"

struct Schraffurlinie
{
    uint8_t aktiv = 0;      // 1 = drawn
    double abstand = 5.0;   // millimetres from the previous active line of the family
    uint8_t art = 0;        // line style - 1
    uint8_t stiftdicke = 0; // pen number
    bool operator==(const Schraffurlinie &) const = default;
};

struct Schraffurfamilie
{
    int32_t richtung = 0; // whole degrees, counter-clockwise on the screen
    Feld<Schraffurlinie, 5> linien;
    bool operator==(const Schraffurfamilie &) const = default;
};

constexpr int schraffurfamilienanzahl = 6;
constexpr int schraffurlinienanzahl = 5;

class TMBSchraffur
{
public:
    TMBSchraffur();
    QString bezeichnung = QStringLiteral("<Keine Angaben>");
    uint8_t masstab = 0; // 1: spacings are real-world millimetres, divided by the layer's scale
    Feld<Schraffurfamilie, schraffurfamilienanzahl> muster;
    QString inipfad; // the older hatch table read by schraffurimportieren
    bool operator==(const TMBSchraffur &) const = default;
};

// A fresh pattern: no active line, directions 0, 45, 90, 135, 30, 30.
TMBSchraffur schraffurerzeugen();
// Everything but inipfad to the reset values, bezeichnung to the name.
void schraffurruecksetzen(TMBSchraffur &muster, const QString &name);
void schraffurbezeichnungsetzen(TMBSchraffur &muster, const QString &name);
void schraffurinipfadsetzen(TMBSchraffur &muster, const QString &pfad);

// Whether a hatch name may become part of a file name: not empty, no path
// separator, no drive colon, no control character, no "..".
bool schraffurnameerlaubt(const QString &name);

// The file of a name on loading: with this installation's code in the
// standard folder, with another "()" code in the drawing folder, else the
// name with this installation's code in the standard folder. A name that
// finds no file there and carries no foreign code is looked up as a pattern
// shipped with the program (its display name + ".ZSC" in the shipped
// "Schraffuren" folder). Empty when the name is refused or no file exists.
QString schraffurladepfad(const QString &name);

// Reads the pattern file of the name. False for a refused name, a missing,
// empty or oversized file (pattern unchanged), or a file cut short or holding
// a spacing that is no finite number (the fields read so far and bezeichnung
// keep their new values).
bool schraffurladen(TMBSchraffur &muster, const QString &name);
// Writes the pattern to the file of its bezeichnung in the standard folder
// (a name without "()" is cleaned and gets this installation's code). True,
// also when the file cannot be written; a refused name writes nothing.
bool schraffurspeichern(TMBSchraffur &muster);
// The same write, reporting it: false for a refused name or a file that could
// not be written (the old file, if any, stays as it was).
bool schraffurdateispeichern(TMBSchraffur &muster);
// Deletes the pattern file of the name when it exists.
void schraffurloeschen(const TMBSchraffur &muster, const QString &name);
// Reads the pattern from the older table at inipfad; a name the table does
// not list gives "Windows-Standard 1".
bool schraffurimportieren(TMBSchraffur &muster, const QString &name);

// The shared pattern of the hatch editor; the editor creates it.
struct TSchraffurmuster
{
    std::optional<TMBSchraffur> geteilteschraffur;
    uint8_t schraffurausgeliehen = 0; // set by the first borrower, never cleared
};
extern TSchraffurmuster schraffurmuster;

// The hatch editor's pattern (nullptr before the editor made it); sets the
// borrowed flag.
TMBSchraffur *schraffurobjektholen();
