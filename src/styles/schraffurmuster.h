// Hatch patterns: six line families of five lines each, held in one pattern
// object and stored one pattern per .ZSC text file. The renderer loads
// patterns by the names the figures carry; those names come from plan files
// and imports, so a name is only ever taken as a plain file name inside the
// hatch folders.
#pragma once

#include <QString>
#include <QStringList>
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
// The reading of schraffurladen on the bytes of a pattern file: the 26 lines
// into the pattern, bezeichnung := name. False for empty bytes (pattern
// unchanged) and for a file cut short or holding a spacing that is no finite
// number.
bool schraffurlesen(TMBSchraffur &muster, const QByteArray &inhalt, const QString &name);
// Whether the name has a pattern file that does not read: a file exists for
// it but schraffurladen fails on it. Its file name then, else empty.
QString schraffurdateibeschaedigt(const QString &name);
// Writes the pattern to the file of its bezeichnung in the standard folder
// (a name without "()" is cleaned and gets this installation's code) through
// a temporary file. False for a refused name or a file that could not be
// written; the old file, if any, stays as it was.
bool schraffurspeichern(TMBSchraffur &muster);
// Deletes the pattern file of the name when it exists.
void schraffurloeschen(const TMBSchraffur &muster, const QString &name);
// Reads the pattern from the older table at inipfad; a name the table does
// not list gives "Windows-Standard 1".
bool schraffurimportieren(TMBSchraffur &muster, const QString &name);

// A fresh install: the patterns shipped with the program (the .ZSC files of
// the shipped "Schraffuren" folder) become files of the standard folder with
// this installation's code. An existing file is never overwritten. The names
// of the patterns that could not be written; empty when all were (or the
// standard folder or the code is not known yet).
QStringList mitgelieferteschraffureneinrichten();

// What the start-up tidying of the hatch library left alone.
struct Schraffuraufraeumung
{
    QStringList belegt;      // "alt -> neu": a file of the new name exists
    QStringList umbenennung; // "alt -> neu": the rename failed
    QStringList zuklein;     // files under 10 bytes (or of unknown size): no pattern
    bool leer() const { return belegt.isEmpty() && umbenennung.isEmpty() && zuklein.isEmpty(); }
};
// The tidying: every .ZSC file of both hatch folders (extension in any case)
// whose name changes under name cleaning is renamed to the cleaned name with
// ".ZSC"; a file of the standard folder whose name holds neither this
// installation's code nor "()" gets "()" and the code. A rename whose target
// exists is skipped, no file is deleted; what was skipped is returned.
Schraffuraufraeumung schraffurbibliothekaufraeumen();

// The hatch code: exactly eight decimal digits.
bool schraffurkennzahlgueltig(const QString &kennzahl);
// The pattern files of the standard folder whose name holds "()" take the
// new code: the text between "()" and the extension is replaced. A file of
// the new name is kept, the old one then too; the files not renamed are
// returned ("alt -> neu").
QStringList schraffurdateienumbenennen(const QString &kennzahl);

// The shared pattern of the hatch editor; the editor creates it.
struct TSchraffurmuster
{
    std::optional<TMBSchraffur> geteilteschraffur;
    uint8_t schraffurausgeliehen = 0; // set by the first borrower, never cleared
};
extern TSchraffurmuster schraffurmuster;
// The full name of the shared pattern (empty while there is none).
QString gewaehlteschraffur();

// The display names of the hatch patterns of the standard folder: every .ZSC
// file's name (extension in any case) less the "()" and installation code
// (or less the extension where it carries none), sorted, each once.
QStringList schraffurlistennamen();

// The hatch editor's pattern (nullptr before the editor made it); sets the
// borrowed flag.
TMBSchraffur *schraffurobjektholen();
