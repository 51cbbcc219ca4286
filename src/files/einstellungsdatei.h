// The settings file of the user: its path (with the command line's "-i"
// switch), the value encodings every settings group uses, the registry
// substitute, and the groups of the pens and of the visibility buttons.
#pragma once

#include <QString>
#include <QStringList>
#include <array>
#include <cstdint>
#include <span>

#include "platform/inidatei.h"

// Pens, line styles and small switches of the tools that the settings file
// keeps and that have no other home in the program. Pens are pen numbers
// (index into global.stiftbreiten), styles line style numbers. The pens,
// styles and background of the building elements and the insulation factor
// of the same sections live with the walls (building/architektur.h).
struct TStifteinstellungen
{
    uint8_t freihandstift = 5;
    uint8_t freihandglaetten = 0;        // "glätten" of both freehand tool panels
    int16_t hinweisstil = 0;
    uint8_t hinweisstift = 3;
    uint8_t hinweispfeil = 4;
    uint8_t mbaimportdialog = 1;          // "Importdialog beim  Programmstart"
    int8_t markergroesse = 0;             // "Größe der Markerpunkte", -2 .. 2
    int8_t hilfsmarkergroesse = 0;        // "Größe der Hilfsmarkerpunkte", -2 .. 2
    uint8_t ansichtfest = 0;              // "Bildauschnitt beibehalten"
};

// Number of the main window's visibility buttons (section "SichtbarButtons").
constexpr int sichtbarbuttonanzahl = 15;

struct TEinstellungsdatei
{
    // The settings may be written at exit: cleared when the main window is
    // created, set by every full redraw, cleared by configuration restore/reset.
    uint8_t einstellungenbereit = 0;
    // A value of a load did not convert and took its default ("Startfehler 9").
    bool ladefehler = false;
    QStringList fehlerschluessel;          // "Sektion/Schlüssel" of each such value
    bool speicherfehlergemeldet = false;   // a failed save has been reported this run
    // Down states of the visibility buttons, key "Button" + index (0-based).
    std::array<uint8_t, sichtbarbuttonanzahl> sichtbarbuttons = {1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1};
    TStifteinstellungen stifteinstellungen;
};
extern TEinstellungsdatei einstellungsdatei;

// Component names and hints of the visibility buttons in key order.
struct Sichtbarbutton
{
    const char *name;
    const char *hinweis;
};
extern const std::array<Sichtbarbutton, sichtbarbuttonanzahl> sichtbarbuttontabelle;

// --- Paths ---

// Path of the user's settings file: konfigurationsordner() + "/zeravin_" +
// user name + ".ini" ("zeravin.ini" without a user name).
QString inipfadermitteln();
// The INI file standing in for the registry (window positions, managers).
QString registrierungspfad();
// Evaluates the command-line parameters (without the program name): "-i" in
// any letter case followed by a folder puts the settings there; the last
// match wins, "-i" as the last parameter restores the default folder.
// Must run before anything reads settings.
void befehlszeileauswerten(const QStringList &parameter);
// The login name of the user.
QString benutzernamelesen();
// Size of a file in bytes; -1 when it does not exist.
int64_t dateigroesseermitteln(const QString &dateiname);

// --- Value encodings ---

// Marks a value that did not convert (it took its default).
void einstellungsfehlervermerken(const QString &sektion, const QString &schluessel);
// Integer: decimal, "0x" hexadecimal; anything else gives the default.
int32_t einstellungganzzahllesen(const IniDatei &ini, const QString &sektion, const QString &schluessel,
                                 int32_t vorgabe);
// Strict integer: a value that is not a whole number gives the default (given
// as text) and is marked as a conversion error.
int32_t einstellungstrengganzzahllesen(const IniDatei &ini, const QString &sektion,
                                       const QString &schluessel, const QString &vorgabe);
// Text number: "." or "," as decimal separator; the default is a text read
// the same way. A value that does not convert gives the default and is marked.
double einstellungzahllesen(const IniDatei &ini, const QString &sektion, const QString &schluessel,
                            const QString &vorgabe);
// Boolean: any integer other than 0 is true.
bool einstellungschalterlesen(const IniDatei &ini, const QString &sektion, const QString &schluessel,
                              bool vorgabe);
// Colour as integer (0x00BBGGRR).
uint32_t einstellungfarbelesen(const IniDatei &ini, const QString &sektion, const QString &schluessel,
                               uint32_t vorgabe);

// Text number in the float-to-text form with the current decimal separator.
void einstellungzahlschreiben(IniDatei &ini, const QString &sektion, const QString &schluessel, double wert);
// Colour resolved to RGB (system colours looked up), decimal text.
void einstellungfarbeschreiben(IniDatei &ini, const QString &sektion, const QString &schluessel,
                               uint32_t farbe);

// Writes the file; a failure is reported once per run in German and gives false.
bool einstellungenspeichern(IniDatei &ini);

// Reads the user's settings file through lesen(const IniDatei &). False
// without a settings path, true otherwise.
template <typename Lesen>
bool einstellungenlesen(Lesen &&lesen)
{
    const QString pfad = inipfadermitteln();
    if (pfad.isEmpty())
        return false;
    const IniDatei ini(pfad);
    lesen(ini);
    return true;
}

// Changes the user's settings file through aendern(IniDatei &) and writes it.
// False without a settings path or when the file cannot be written.
template <typename Aendern>
bool einstellungenaendern(Aendern &&aendern)
{
    const QString pfad = inipfadermitteln();
    if (pfad.isEmpty())
        return false;
    IniDatei ini(pfad);
    aendern(ini);
    return einstellungenspeichern(ini);
}

// --- The pen groups ---

// Reads "Stiftbreiten" into the tables and the standard-pens flag, then
// "Stifte", "Daemmung", "Kreise", "Rand", "Importdialog", "Marker",
// "Hilfsmarker" and "Ansicht". False without a settings path.
bool stifteladen(std::span<double> breiten, std::span<uint32_t> farben, uint8_t &normstifte);
// The same with global.stiftbreiten, global.stiftfarben and global.normstifte.
bool stifteladen();
// Writes "Stiftbreiten": "Normbreite", pens 0..24 widths and colours.
bool stiftbreitenspeichern(std::span<const double> breiten, std::span<const uint32_t> farben,
                           uint8_t normstifte);
bool stiftbreitenspeichern();
// Writes the button section (key "Button" + index for each Down state) and
// then the pen groups. False without a path or when the file cannot be written.
bool stiftespeichern(const QString &sektion, std::span<const uint8_t> buttons);
// The exit save: "SichtbarButtons" from einstellungsdatei.sichtbarbuttons.
bool stiftespeichern();
// Reads the Down states of a button section (default down).
bool buttonzustaendeladen(const QString &sektion, std::span<uint8_t> buttons);
// "SichtbarButtons" into einstellungsdatei.sichtbarbuttons.
bool buttonzustaendeladen();
