// The plan file, the program's own binary drawing format: loading
// (pladateilesen), saving (pladateischreiben), the state of a load and of a
// save, and the record readers and writers. The units of this folder split
// the records by what they carry:
//
//   planladen        the load procedure, the head groups, the record loop
//   planspeichern    the save procedure, the head groups, the state section
//   planattribute    running attribute state, attribute records, fill block
//   planlinien       lines, wall lines, arcs, group brackets
//   planpolygone     polygons, splines, Bézier curves, gradient polygons
//   planmasse        dimensions and their setting records
//   plantexte        texts and comments
//   planansichten    stored views
//   planblaetter     sheets, protection, layer units and flags
//   planeinstellungen  dimension colour, origin and grid, palette, user line
//                    styles, pens 101..199, kept values
//   planinfo         drawing information, macro variables, comment authors
//   planeingebettet  embedded hatch, texture, symbol-information and mask files
//   planbilder       raster pictures and metafiles
//
// Every reader reads from plaladen.strom and every writer writes to
// plaspeichern.strom. A reader that meets a damaged record sets
// plaladen.plalesefehler and returns the stream to the position after its tag
// (plaladen.resyncposition); a read past the end of the data or a count that
// does not fit the data throws Lesefehler, which the record loop turns into
// the same state. Readers never allocate for a count before it is checked.
#pragma once

#include <QByteArray>
#include <QImage>
#include <QSet>
#include <QString>
#include <QStringList>
#include <QVector>
#include <cstdint>
#include <functional>

#include "files/planstrom.h"
#include "kernel/speicher/stiftliste.h"
#include "platform/feld.h"
#include "platform/ordner.h"

struct tmessdaten;

// The six signatures, and what the writer writes.
inline constexpr const char *signaturtepona = "Tepona";
inline constexpr const char *signaturtepona2 = "tEpona";
inline constexpr const char *signaturte101 = "tE1.01";
inline constexpr const char *signaturte102 = "tE1.02";
inline constexpr const char *signaturmt100 = "MT1.00";
inline constexpr const char *signaturzei01 = "ZEI.01";
constexpr uint16_t plaschreibunterversion = 11;
// Whether the signature's characters are one of the six.
bool signaturbekannt(const QString &signatur);
// The stored preview: 168 x 168 pixels, 24 bits.
constexpr int planvorschaugroesse = 168;

// Why a drawing holds only part of the file it was read from.
enum class Teillesegrund : uint8_t { vorzeitigesende, beschaedigt, speichermangel };

// Program-wide values of the plan file that the main window's commands set
// and read around a load or a save.
struct TPlandatei
{
    // The current drawing's file name (the main window's save dialog holds
    // it); the target of pladateischreiben.
    QString speicherdateiname;
    uint8_t einfuegemodus = 0;   // load into the current drawing
    uint8_t ladenverworfen = 0;  // the load failed or was abandoned: the open command closes the drawing
    uint8_t allesverwerfen = 0;  // "Alles verwerfen", or an unknown signature
    uint8_t restverwerfen = 0;   // "Alles Folgende verwerfen": stop reading, keep what was read
    uint8_t planladen = 0;       // 1 while a plan is read
    uint8_t planteilversatz = 0; // insert mode: layers in use before the insertion
    // "Laden im Fehlerfall abbrechen" of the kernel debugger window.
    uint8_t ladenimfehlerfallabbrechen = 0;
    // The last load could not read the file at all (missing, unreadable,
    // wrong signature): nothing of it was taken over.
    uint8_t dateiunlesbar = 0;
    // The file (full path) the current drawing was read from when it ended
    // before its end tag, when records in it were damaged or when memory ran
    // out while it was read: the drawing holds only part of it.
    QString teilgelesen;
    // Why it holds only part.
    Teillesegrund teilgelesengrund = Teillesegrund::vorzeitigesende;
};
extern TPlandatei plandatei;

// State of one load, reset at the start of pladateilesen.
struct TPlanladen
{
    Planleser strom;
    QString dateiname;
    QString dateiendung;        // upper case, with the dot (".PLA")
    QString plasignatur;        // the signature's characters (length byte and filler dropped)
    uint16_t plaunterversion = 0;
    uint8_t altrahmen = 0;      // an "MT1.00" file stored with sub-version 2 (read as 1)
    // The load decides once what the signature and the file name mean for
    // every record (while signaturentschieden is 1; otherwise the tests below
    // look at plasignatur and dateiendung themselves).
    uint8_t signaturentschieden = 0;
    uint8_t gerahmt = 0;        // plagerahmt()
    uint8_t zei01 = 0;          // plazei01()
    uint8_t a11 = 0;            // the file name ends in ".A11"
    uint8_t plalesefehler = 0;
    int64_t resyncposition = 0; // position after the tag of the record read last
    int32_t offenegruppen = 0;  // +1 per "G", -1 per "Y" passed to their readers
    int32_t plagruppenbilanz = 0; // group starts minus group ends, counted by the group readers
    int32_t anfangsanzahl = 0;  // entries in the drawing when the load began
    int32_t letzteanzahl = 0;   // entries after the previous record
    uint8_t datenende = 0;
    uint8_t stiftbreitenproblem = 0;
    Feld<uint8_t, 24> plastiftzuordnung; // insert mode: this drawing's pen per file pen

    // Running attribute state (the colour, pen, line style, layer and
    // sub-layer are the current attributes in `global`; the background of
    // polygons and splines is erzeugung.hintergrundvorgabe / hintergrundfarbevorgabe).
    uint32_t objektzweitfarbe = 0xFFFFFF;
    uint8_t objektzweifarbig = 0;
    uint8_t plasperrflag = 0;
    uint8_t linienpfeilanfang = 0, linienpfeilende = 0;   // record "q"
    uint8_t polygonpfeilanfang = 0, polygonpfeilende = 0; // record "9"
    float plaschraffurwinkel = 0.0f;
    uint16_t platexturwinkel = 0;

    // Texts: second colour and style bytes of the last "d".
    uint32_t textzweitfarbe = 0;
    uint8_t textoption = 0, schattenrichtung = 0, schattenabstand = 0, zeilenabstand = 0;
    // Dimensions: the texts of "ü" and the byte of "8", for the next dimension.
    QString massvortext, masshintertext;
    uint8_t kotenbezugstand = 0;
    // kotengroesse as the load puts it back at its end ("&" sets it).
    double kotengroessezurueck = 4.0;

    int32_t ansichtnummer = 0;  // view slot filled last
    int32_t letztesbild = 0;    // picture created last, for "Ü"
    uint8_t schraffurdateigeschrieben = 0;
    // Where the loop met damaged records (the position after the tag) and
    // unknown tags; kept for the plan dump tool and the tests.
    QVector<int64_t> fehlerpositionen;
    // The record read last had a tag no reader takes (set by the dispatch).
    uint8_t tagunbekannt = 0;
    // Memory ran out while a record was read: the reading stopped there.
    uint8_t speichermangel = 0;
    // Records of a known tag that could not be read and were passed over up
    // to the next end mark, the reading going on behind it: each is a
    // damaged place whose objects are missing from the drawing.
    int32_t beschaedigtestellen = 0;
};
extern TPlanladen plaladen;

// State of one save, reset at the start of pladateischreiben.
struct TPlanspeichern
{
    Planschreiber strom;
    int32_t fehlschlaege = 0;       // entries that could not be written
    uint8_t ansichtenvoll = 0;      // a layer or sub-layer above 64 has a name: views in the full form
    int32_t letzterprozent = -1;
    uint8_t ersterintrag = 1;       // the first written entry gets "P" and "S" in any case

    // Last written attribute values.
    uint8_t sperre = 0;
    uint32_t farbe = 4294967295u;
    uint32_t zweitfarbe = 16581375;
    uint8_t zweifarbig = 0;
    uint8_t planteil = 0;
    uint8_t folie = 0;
    uint8_t stift = 127;
    int16_t linienstil = 127;
    uint8_t linienpfeilanfang = 0, linienpfeilende = 0;
    uint8_t polygonpfeilanfang = 0, polygonpfeilende = 0;
    float schraffurwinkel = 0.0f;
    uint16_t texturwinkel = 0;
    uint32_t hintergrundfarbe = 0;
    uint8_t hintergrundflag = 0;
    // Dimensions: last "7" value and last "6" triple.
    uint8_t masslinienstil = 255;
    double bezugsgroesse = 0.0;
    uint8_t masstextstil = 0;
    double kotengroesse = 0.0;
    // Symbol-information and mask names embedded so far.
    QSet<QString> eingebettetenamen;
    // Colour and second colour of the entry before, for kinds without their own.
    int32_t metafilezaehler = 0;
};
extern TPlanspeichern plaspeichern;

// ---------------------------------------------------------------- frame

// What plagerahmt() and plazei01() find in plaladen.plasignatur itself.
bool plagerahmtnachsignatur();
bool plazei01nachsignatur();
// The file carries end marks behind its head groups and records ("MT1.00", "ZEI.01").
inline bool plagerahmt()
{
    return plaladen.signaturentschieden ? plaladen.gerahmt != 0 : plagerahmtnachsignatur();
}
// The signature is "ZEI.01".
inline bool plazei01()
{
    return plaladen.signaturentschieden ? plaladen.zei01 != 0 : plazei01nachsignatur();
}
// Sub-version above n, or the old framed layout flag (the readers' common test).
inline bool plaunterversionueber3oderaltrahmen()
{
    return plaladen.plaunterversion > 3 || plaladen.altrahmen != 0;
}
// Remembers the position after the tag of the record about to be read.
inline void plarecordbeginn()
{
    plaladen.resyncposition = plaladen.strom.position();
}
// The damaged end mark of plaendmarkeimmerpruefen: sets plalesefehler,
// returns to the remembered position, gives false.
bool plaendmarkefehlt();
// End mark of a record, checked whatever the signature.
inline bool plaendmarkeimmerpruefen()
{
    return plaladen.strom.endmarkelesen() || plaendmarkefehlt();
}
// End mark of a record: in a framed file reads three bytes; when they are not
// "{|}" sets plalesefehler, returns to the remembered position and gives
// false. In other files reads nothing and gives true.
inline bool plaendmarkepruefen()
{
    return !plagerahmt() || plaendmarkeimmerpruefen();
}
// Stamps a new entry: created in the current undo step, saved step 0.
void plastempeln(int32_t position);

// ---------------------------------------------------------------- load and save

// Loads a plan file (see TPlandatei for the outcome flags). Never throws.
void pladateilesen(const QString &dateiname);
// Saves the drawing as a plan file under plandatei.speicherdateiname.
// Returns false when the file could not be written (the previous file is
// then untouched and the failure was reported). A file written as a copy of
// the drawing's own file (the automatic save, the emergency save) names that
// file in 'rechtevon' and takes its permissions; otherwise an existing
// target keeps its own.
bool pladateischreiben(const QString &rechtevon = QString());
// Builds the whole plan file in memory, as pladateischreiben writes it.
QByteArray pladateierzeugen();
// The emergency save's writer: saves under that name.
void plannotsicherungschreiben(const QString &dateiname);
// Test hook: when set, called by the save before the records of each entry
// it writes (with the entry's position); it may throw to stand in for a
// writer that fails on that entry.
extern std::function<void(int32_t position)> plaeintragschreibtest;

// Record dispatch of the load loop: reads the record of one tag (the tag
// byte is already read). Unknown tags set plalesefehler.
void plarecordlesen(uint8_t tag);

// ---------------------------------------------------------------- attributes

// Reads the attribute records the loop handles itself.
void plasperrelesen();          // "N"
void plafarbelesen();           // "C"
void plazweitfarbelesen();      // "-"
void plaplanteillesen();        // "H"
void plafolielesen();           // "E"
void plastiftlesen();           // "P"
void plalinienstillesen(bool breit); // "S" (false) and "s" (true)
void plalinienpfeilelesen();    // "q"
void plapolygonpfeilelesen();   // "9"
void plaschraffurwinkellesen(); // "w"
void platexturwinkellesen();    // "y"
void plahintergrundlesen();     // "%"
void plaaltbytelesen();         // "m"
// The legacy line-style conversions after "S" and "s".
int16_t plalinienstilumrechnen(int16_t stil);

// The closed-figure block of "b", "f", "a" and "k", and the fill values of
// an entry (arc, polygon, spline, Bézier curve) that plan and symbol files
// write into it.
struct Plafuellblock
{
    QString schraffurname;
    uint8_t mitrand = 0;
    uint32_t zweitfarbe = 0;
    uint16_t texturnummer = 0;
    uint8_t texturparameter = 0;
    uint8_t transparenz = 0;
    int16_t texturdrehung = 0; // of an entry; the files carry it in "y"
    // A hatch, a border or a texture: the figure needs its extended record.
    bool voll() const { return !schraffurname.isEmpty() || mitrand != 0 || texturnummer != 0; }
};
// Reads the block with its rules (hatch name completion and cleaning, the
// legacy fill encoding applied to global.linienstil, texture bound).
Plafuellblock plafuellblocklesen();
// The fill values of an entry (its transparency stays 0).
Plafuellblock plafuellwertelesen(int32_t position);
// The block from the hatch name to the texture parameter, as both file
// kinds write it.
void plafuellwerteschreiben(Planschreiber &strom, const Plafuellblock &werte);
// The record of a closed figure (arc, polygon, spline, Bézier curve). An
// entry with a hatch, a border or a texture gets the extended record: "w"
// and "y" when they changed, the tag 'gefuellt', the body, the fill block.
// Any other gets the tag 'einfach', the body and its transparency. The
// caller writes what follows and the end mark.
void plafigurschreiben(int32_t position, uint8_t einfach, uint8_t gefuellt, const std::function<void()> &koerper);

// The attribute step of the writer for one entry.
void plaattributeschreiben(int32_t position);

// ---------------------------------------------------------------- objects

// Lines, arcs, groups.
void plalinielesen();           // "L"
void plaeinzellinielesen();     // "R"
void plawandkantelesen();       // "W"
void plawandlinielesen();       // "O"
void plalinie3dlesen();         // "3"
void plabogenlesen();           // "B"
void plabogendatenlesen();      // "b"
void plagruppenanfanglesen();   // "G"
void plagruppenendelesen();     // "Y"
void plalinieschreiben(int32_t position);     // kind 1 (with "q")
void plawandlinieschreiben(int32_t position); // kinds 11 and 12
void plabogenschreiben(int32_t position);
void plagruppenanfangschreiben(int32_t position); // "v", "t" then "G"
void plagruppenendeschreiben(int32_t position);

// Polygons, splines, Bézier curves, gradient polygons.
void plapolygonlesen();         // "F"
void plapolygondatenlesen();    // "f"
void plasplinelesen();          // "A"
void plasplinedatenlesen();     // "a"
void plabezierlesen();          // "K"
void plabezierdatenlesen();     // "k"
void plaverlauflesen();         // "V"
void plapolygonschreiben(int32_t position);
void plasplineschreiben(int32_t position);
void plabezierschreiben(int32_t position);
void plaverlaufschreiben(int32_t position);
// The gradient record "V" from its tag to its transparency, points relative to
// the origin (0, 0 in plan files); symbol files write the same body.
void verlaufrecordschreiben(Planschreiber &strom, int32_t position, double ursprungx, double ursprungy);
// The head of the gradient record "V" up to its points, as plan and symbol
// files read it: the point count (not above the point buffer), the gradient
// code, the first polygon's count of a two-polygon gradient (not above the
// point count) and the two colours.
struct Plaverlaufkopf
{
    int32_t anzahl = 0;
    uint8_t code = 0;
    int32_t teilzahl = 0;
    uint32_t farbe1 = 0, farbe2 = 0;
};
Plaverlaufkopf plaverlaufkopflesen(Planleser &strom);
// Creates the gradient polygon of a head from the first points of the point
// buffer; 0 when none was created.
int32_t plaverlaufanlegen(const Plaverlaufkopf &kopf);

// Dimensions.
void plamasslesen();            // "M"
void plamassdatenlesen();       // "e"
void plamasshintergrundlesen(); // "#"
void plakotendatenlesen();      // "6"
void plamasszusatzlesen();      // "ü"
void plamasszeichenlesen();     // "ä"
void plamassstiftelesen();      // "l"
void plamasslinienstillesen();  // "7"
void plakotenbezuglesen();      // "8"
void plaplatzmangellesen();     // "Ä"
void plamassschreiben(int32_t position);
// The middle of a dimension record as both file kinds write it: from the
// dimension figure to the extension-line length.
void plamassangabenschreiben(Planschreiber &strom, const tmessdaten &m);

// Texts and comments.
void platextattributelesen();   // "d"
void plafliestextlesen();       // "D"
void plakommentarlesen();       // "o"
void platextlesen();            // "T"
void platextschreiben(int32_t position); // kinds 17 and 18
// A text's records "d" and "D" (a comment's "o"), the position relative to the
// origin; plan files close "D" with an end mark, symbol files do not.
void textrecordsschreiben(Planschreiber &strom, int32_t position, double ursprungx, double ursprungy,
                          bool schlussmarke);

// Pictures and metafiles.
void plabildlesen(uint8_t tag);      // "I" and "Ö"
void plaalphamaskelesen();           // "Ü"
void plarohbildlesen(uint8_t tag);   // "i" and "ö"
void plametafilelesen(uint8_t tag);  // "J" and "j"
void plabildschreiben(int32_t position);     // kinds 16 and 39
void plametafileschreiben(int32_t position); // kind 38
// The corners of a picture or a metafile record, as both file kinds store
// them: the full form holds three corners, the short form, for a rectangle
// parallel to the axes, x1, y1, x2 and y3 only.
struct Plaecken
{
    double x1 = 0, y1 = 0, x2 = 0, y2 = 0, x3 = 0, y3 = 0;
};
// Reads the full or the short form; a corner outside the drawing makes the
// record damaged (throws Lesefehler).
Plaecken plaeckenlesen(Planleser &strom, bool voll);
// Writes kurztag and the short form when the corners round to a rectangle
// parallel to the axes, otherwise volltag and the full form, the corners
// relative to the origin.
void plaeckenschreiben(Planschreiber &strom, const Plaecken &e, uint8_t kurztag, uint8_t volltag,
                       double ursprungx = 0.0, double ursprungy = 0.0);

// ---------------------------------------------------------------- drawing state

// Views.
void plaansichtlesen();         // "Q" and "4"
void plaansichtstillesen();     // "5"
void plaansichtenschreiben();
// Sheets, protection, layer units and flags.
void plablaetterlesen();        // "u"
void plaschutzlesen(bool voll); // "U" (false) and "r" (true)
void plaeinheitenlesen();       // "1"
void plaschriftfeldlesen();     // "+"
void plazugeklapptlesen();      // "<"
void plablaetterschreiben();
void plaschutzschreiben();      // "U" then "r"
void plaeinheitenschreiben();
// Settings records.
void plamasseinstellungenlesen();  // "&"
void planullpunktlesen();          // "n"
void plapalettelesen();            // "c"
void plastrichmusterlesen();       // "g"
void plakomplexmusterlesen();      // "h"
void plazusatzwertelesen();        // "0"
void plastiftbreitenlesen();       // ">"
void plazusatzfaktorenlesen();     // "§"
void plazusatzmasselesen();        // "]"
void plamasseinstellungenschreiben();
void planullpunktschreiben();
void plapaletteschreiben();
void plalinienmusterschreiben();   // "g" and "h"
void plazusatzschreiben();         // "0", ">", "§", "]"
// Drawing information, macro variables, comment authors.
void plaprojektdatenlesen();       // "p"
void plamakrovariablenlesen();     // "["
void plakommentarautorenlesen();   // "2"
void plaprojektdatenschreiben();
void plamakrovariablenschreiben(); // only for ".A11" targets
void plakommentarautorenschreiben();
// Embedded files.
void plaschraffurdateilesen();     // "="
void platexturlesen(uint8_t tag);  // "x" and "X"
void plamaskendateilesen();        // "v"
void plasymbolinfolesen();         // "t"
void platexturenschreiben();
void plaschraffurdateienschreiben();
// "v" and "t" before a group start whose name has a symbol-information file.
void plasymbolinfoschreiben(int32_t position);
// Sets the hatch and symbol-information folders that are still empty to
// their places in the data folder and creates the folders when missing.
// True when the standard hatch folder did not exist before (a fresh install).
bool dateiordnerstartwerte();

// ---------------------------------------------------------------- pens and line styles

// Pattern matching of a symbol file's dash patterns against strichmuster.
struct TStiftzuordnung
{
    Feld<Feld<uint8_t, 12>, 20> dateimuster;  // the file's patterns, read last
    Feld<int16_t, 20> linienstilzuordnung;    // pattern of this system, 0 = none
    Feld<uint8_t, 255> stiftzuordnung;        // this system's pen per file pen
};
extern TStiftzuordnung stiftzuordnung;
void strichmusterzuordnen();
