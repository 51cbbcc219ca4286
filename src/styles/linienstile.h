// Line styles: the numbering of the styles and the main window's style list,
// the dash table (standard dashes and the 20 simple patterns), the 20 complex
// patterns of section symbols, the 34 built-in symbol patterns, and the files
// that carry them: .ZLM pattern files ("standard.zlm" among them), the list of
// offered styles "Linien2.dat" and the read-only pattern file "Linien.ini".
//
// Shipped files are read from the program's data folder; files the program
// writes go to the user's data folder, and a copy there takes precedence over
// the shipped one when both exist.
//
// The section symbols of the complex patterns are global.strichmuster, the
// pattern names global.linienmusternamen (1..20 complex, 21..40 simple).
#pragma once

#include <QString>
#include <QVector>
#include <array>
#include <cstdint>

#include "kernel/speicher/linienstilposition.h"
#include "platform/feld.h"

constexpr int linienmusteranzahl = 20;     // complex patterns, and simple patterns
constexpr int strichslotanzahl = 31;       // slots of the dash table
constexpr int strichsegmentanzahl = 12;    // segments per slot, sections per complex pattern
constexpr int symbolmusteranzahl = 34;     // built-in symbol patterns, styles 91..124
constexpr int linienstillistenlaenge = 87; // entries of the main window's full style list
constexpr int dxflinientypmaximum = 9;

// Pictures of the user patterns in the style lists.
constexpr int linienbildbreite = 112;
constexpr int linienbildhoehe = 12;
constexpr int linienbildanzahl = 74;       // complex 1..20, then styles 71..124
// Drawing a preview: millimetres per pixel, the pen of the preview strip and the
// pen of the pictures (both treated specially by the line painter).
constexpr double linienvorschauzoom = 0.125;
constexpr int8_t vorschaustiftstreifen = 98;
constexpr int8_t vorschaustiftbild = 99;

// What draws a line style number (negative = filled figure: no line).
enum class Linienstilart {
    Keine,         // 0, negative, 32..40, 43..49, 125 and above
    Durchgehend,   // 1
    Strichmuster,  // 2..9 and 70..90: the dash table
    Freihand,      // 10, 41, 42
    Punktreihe,    // 11
    Komplexmuster, // 12..31
    Hilfslinie,    // 50..69
    Symbolmuster,  // 91..124
};

// Start values of the tables: section length 1.0 for every complex pattern, the
// standard dashes in slots 2..9, six 2 mm segments in slots 12..31, every style offered.
Feld<float, linienmusteranzahl> abschnittlaengevorgabe();
Feld<Feld<double, 2>, strichslotanzahl> strichsummenvorgabe();
Feld<Feld<double, strichsegmentanzahl>, strichslotanzahl> strichlaengenvorgabe();
std::array<uint8_t, linienstillistenlaenge> alleangeboten();

// State of the line-style unit. The start values are the built-in tables; the
// start-up (linienmusterinitialisieren) sets them again before reading the files.
struct TLinienstile
{
    // Complex pattern n: 1 = every section has the fixed length abschnittlaenge,
    // 0 = the section length follows the pen width.
    Feld<uint8_t, linienmusteranzahl> abschnittfest;
    // Complex pattern n: the fixed section length in millimetres (0.01 to 10).
    Feld<float, linienmusteranzahl> abschnittlaenge = abschnittlaengevorgabe();
    // Slot s: [1] total length of one period, [2] number of segments used.
    // Slots 2..9 serve styles 2..9, slots 11..31 styles 70..90 (slot = style - 59).
    Feld<Feld<double, 2>, strichslotanzahl> strichsummen = strichsummenvorgabe();
    // Slot s: lengths of segments 1..12, drawn and gap in turn, starting drawn;
    // slots 2..9 in pen widths, the simple patterns (12..31) in millimetres.
    Feld<Feld<double, strichsegmentanzahl>, strichslotanzahl> strichlaengen = strichlaengenvorgabe();
    // Simple pattern n: the DXF line type 1..9 (0 = not chosen, taken as 1).
    Feld<uint8_t, linienmusteranzahl> dxflinientyp;
    // The .ZLM file last loaded or saved; its folder is where the file dialogs start.
    QString linienmusterdatei;

    // The check list of offered styles, by list position 0..86 (1 = offered).
    std::array<uint8_t, linienstillistenlaenge> linienstilangeboten = alleangeboten();
    // The style numbers of the offered styles in list order; the main window's
    // style lists map their positions through it.
    QVector<int16_t> angebotenelinienstile;

    // A damaged or missing style file is reported once per run.
    bool standardzlmgemeldet = false;
    bool linien2gemeldet = false;
    bool linieninigemeldet = false;
};

extern TLinienstile linienstile;

// ---------------------------------------------------------------- numbering

// List positions and style numbers: kernel/speicher/linienstilposition.h.
Linienstilart linienstilart(int16_t stil);
// Slot of the dash table for styles 2..9 (the style) and 70..90 (style - 59); 0 otherwise.
int strichtabellenindex(int16_t stil);
// Number of segments of a slot as the painter uses them, rounded and limited to
// 0..12; 0 for a slot outside 1..31.
int strichsegmente(int slot);
// Complex pattern 1..20 of styles 12..31, simple pattern 1..20 of styles 71..90,
// symbol pattern 1..34 of styles 91..124; 0 otherwise.
int komplexmusternummer(int16_t stil);
int einfachesmusternummer(int16_t stil);
int symbolmusternummer(int16_t stil);

// The steps of the symbol patterns (styles 91..124), 12 per pattern; bit 8000
// ends a pattern. Constant.
extern const std::array<std::array<uint16_t, strichsegmentanzahl>, symbolmusteranzahl> symbollinienmuster;
// Code of step 1..12 of symbol style 91..124; 0 outside.
uint16_t symbollinienmustercode(int16_t stil, int schritt);

// Style number that a style list's position p stands for: entry p of the
// offered-style list when that list is not empty (1 when p lies outside it),
// otherwise the position rule.
int16_t angebotenerlinienstil(int position);

// ---------------------------------------------------------------- symbols

// The symbol boxes of a section of a complex pattern.
enum Abschnittsymbol : unsigned {
    SymbolPunkt = 1u << 0,
    SymbolKurzeLinie = 1u << 1,
    SymbolLangeLinie = 1u << 2,
    SymbolSenkrecht = 1u << 3,
    SymbolSchraeg1 = 1u << 4,
    SymbolSchraeg2 = 1u << 5,
    SymbolQuadrat = 1u << 6,
    SymbolRaute = 1u << 7,
    SymbolKreis = 1u << 8,
    SymbolFuellung = 1u << 9,
};
// The symbols a section byte shows: "Punkt" for exactly 1; "kurze Linie" for
// bits 2 and 1; "lange Linie" for bit 2 without 1; bits 4, 8, 16, 32, 64, 128
// for the stroke and shape boxes; "Füllung" for bit 1 with a value of at least 33.
unsigned abschnittsymbole(uint8_t abschnitt);

// The columns of a section's symbol boxes in the line-style dialog: column c
// shows the symbol 1u << (c - 1) of Abschnittsymbol.
enum Abschnittspalte : int {
    SpaltePunkt = 1,
    SpalteKurzeLinie,
    SpalteLangeLinie,
    SpalteSenkrecht,
    SpalteSchraeg1,
    SpalteSchraeg2,
    SpalteQuadrat,
    SpalteRaute,
    SpalteKreis,
    SpalteFuellung,
};
constexpr int abschnittspaltenanzahl = 10;
constexpr unsigned abschnittsymbolderspalte(int spalte) { return 1u << (spalte - 1); }

// The byte of a section after a click on the box of column 'spalte':
// "Punkt" and "Füllung" toggle bit 1; "kurze Linie" makes 0, 1 or 2 a short
// line (3) and 3 empty; "lange Linie" makes 3 or 1 a long line (2), else adds
// bit 2 (dropping bit 1) or removes it; the strokes toggle bits 4, 8, 16; a
// shape of bit v (32, 64, 128) turns v + 1 into 0, else is removed when set,
// or added after dropping a point or a short line. Other columns change nothing.
uint8_t abschnittsymbolklicken(uint8_t abschnitt, int spalte);
// The boxes that may be used while a section shows 'symbole': "Füllung" only
// with a shape, "Punkt" only without any of "kurze Linie" to "Kreis", "kurze
// Linie" not with a shape. A box that may not be used shows unchecked.
unsigned abschnittsymbolefrei(unsigned symbole);

// ---------------------------------------------------------------- previews

// Style drawn in the preview of pattern n: complex pattern n (1..20) is style
// n + 11, the numbers 71..124 are the style itself; 0 otherwise.
int16_t linienvorschaustil(int n);

// ---------------------------------------------------------------- tables

// The user patterns as one set: what a .ZLM file holds, what the line-style
// dialog backs up, what a drawing carries.
struct Linienmustersatz
{
    Feld<QString, 2 * linienmusteranzahl> namen;               // 1..20 complex, 21..40 simple
    Feld<Feld<uint8_t, strichsegmentanzahl>, linienmusteranzahl> strichmuster;
    Feld<uint8_t, linienmusteranzahl> abschnittfest;
    Feld<float, linienmusteranzahl> abschnittlaenge;
    Feld<Feld<double, 2>, linienmusteranzahl> summen;          // simple pattern n = slot n + 11
    Feld<Feld<double, strichsegmentanzahl>, linienmusteranzahl> laengen;
    Feld<uint8_t, linienmusteranzahl> dxflinientyp;
    bool operator==(const Linienmustersatz &) const = default;
};
Linienmustersatz linienmustersatzholen();
void linienmustersatzsetzen(const Linienmustersatz &satz);

// "A&bbrechen" of the line-style dialog: the names, the section symbols and
// the simple patterns' totals, counts and lengths come back from the backup;
// the section-length choices, fixed lengths and DXF types keep their values.
void linienmustersicherungzurueckholen(const Linienmustersatz &sicherung);

// Stores simple pattern n (1..20) as the line-style dialog does: each length
// limited to 0..100 mm and rounded to 0.01 mm, the total their sum, 12
// segments; the DXF type becomes the list position + 1 (limited to 1..9).
void einfachesmusterspeichern(int n, const std::array<double, strichsegmentanzahl> &laengen, int dxfposition);

// ---------------------------------------------------------------- files

// Folders of the style files: the program's data folder (shipped files, never
// written) and the user's data folder (files the program writes).
struct Stilordner
{
    QString programm;
    QString daten;
};
Stilordner stilordner();

enum class Zlmergebnis {
    Gelesen,     // the file was read (an older file without simple patterns or DXF types too)
    Fehlt,       // no such file
    KeinZlm,     // the first line is not "ZLM"
    Beschaedigt, // unreadable, cut off inside a group, or a value that is no number
};

// Reads a .ZLM file into 'satz'. Values read replace those of 'satz'; what the
// file does not hold stays. On any result but Gelesen, 'satz' is unchanged.
// Section bytes must be 0..255; lengths are limited to 0..100 mm, section
// lengths to 0.01..10 mm, segment counts to 0..12, DXF types to 0..9.
Zlmergebnis linienmusterdateilesen(const QString &dateiname, Linienmustersatz &satz);
// Writes the .ZLM layout (621 lines, CR LF, Windows-1252). False on failure.
bool linienmusterdateischreiben(const QString &dateiname, const Linienmustersatz &satz);

// Before a .ZLM is loaded: true when the drawing is empty, otherwise the user
// is asked whether the drawing's own patterns may be overwritten (Ja/Nein).
bool linienmusterladenbestaetigen();
// Loading a .ZLM chosen by the user: the name becomes linienmusterdatei; a file
// that is read replaces the tables; a file whose first line is not "ZLM"
// changes nothing silently; a damaged file changes nothing and is reported.
Zlmergebnis linienmusterladen(const QString &dateiname);
// Saving the tables as a .ZLM chosen by the user; the name becomes
// linienmusterdatei. A failure is reported; false then.
bool linienmusterspeichern(const QString &dateiname);
// "als Standard": when a "standard.zlm" exists (the user's or the shipped one)
// the tables are written to the user's "standard.zlm"; otherwise nothing is
// written. True when written.
bool standardzlmspeichern(const Stilordner &ordner = stilordner());

// Reads "Linien.ini" of the program's data folder: version "1.03" in section
// "Linien", up to 20 pattern names as the keys of section "Namen", each with
// its section's "Abstand" (six lengths, rounded to whole numbers) and "DXF";
// they become simple patterns 1.. (names 21.., slots 12.., DXF types). A
// missing file or another version changes nothing and gives false; more than
// 20 names change nothing and give true. A value that is no number ends the
// reading: the patterns before it keep their new values, the error is
// reported once and the result is false.
bool linienstileladen(const Stilordner &ordner = stilordner());

// Sets up the line patterns at start-up and for a new display state: current
// style 1; the standard dashes of slots 2..9; simple patterns of six 2 mm
// segments named "Selbstdefiniert n"; "Linien.ini"; names "Komplexes Muster n"
// and "Einfaches Muster n", empty complex patterns of fixed-length flag 0 and
// length 1.0; then "standard.zlm" (the user's, else the shipped one). A missing
// or damaged "standard.zlm" leaves the built-in patterns and is reported once.
// linienmusterdatei, when still empty, becomes the user's "standard.zlm".
// The caller redraws the pattern pictures afterwards.
void linienmusterinitialisieren(const Stilordner &ordner = stilordner());

// Reads the offered styles from "Linien2.dat" (the user's, else the shipped
// one): line 2 the count N, then one line per list position, "1" offered. A
// missing or damaged file offers every style and is reported once; false then,
// and the check list need not be applied. True when the file was read: the
// caller applies the check list (linienstilauswahlanwenden(false)).
bool linien2datladen(const Stilordner &ordner = stilordner());
// Writes "Linien2.dat" to the user's data folder: "ZELA", the list length, one
// line "1" or "0" per position. A failure is reported; false then.
bool linien2datspeichern(const Stilordner &ordner = stilordner());
// Rebuilds the offered-style list from the check list in list order.
void angebotenelistebilden();
// Applies the check list: rebuilds the offered-style list and, when confirmed
// by the dialog's OK button, writes "Linien2.dat".
void linienstilauswahlanwenden(bool vomokknopf, const Stilordner &ordner = stilordner());
