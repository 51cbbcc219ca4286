// Dimension objects: the current dimension settings, the creation of a
// dimension, the accessors of its record, and loading one dimension into the
// working state that the painters, the text boxes, the extents and the picks
// read, with its architectural value text.
#pragma once

#include <QString>
#include <cstdint>

#include "geometrie/punkt.h"
#include "kernel/speicher/objektdaten.h"

// The current dimension settings: what a new dimension copies into its
// record, and how the measuring tools write figures. Sizes in millimetres on
// the sheet, pens as pen-list indexes, colours RGB with red in the low byte.
struct TMassvorgaben
{
    uint8_t massnachkommastellen = 4;   // 0..3 decimals, 4 architectural
    uint8_t masskeinenullen = 0;        // "Keine Nullen anhängen"
    uint8_t masstextlage = 0;           // 0 above, 1 on, 2 below the dimension line
    uint8_t masstextmanuell = 0;        // figure placed by hand
    uint8_t platzmangelrechts = 0;      // "bei Platzmangel nach rechts"
    uint8_t masslinienende = 0;         // terminator: 0 arrow, 1 stroke, 2 circle, 3 none
    float begrenzungsgroesse = 1.414f;
    uint8_t massbegrenzunggefuellt = 0;
    uint8_t auchbeimmessen = 0;
    float masslinienueberstand = 1.5f;
    float hilfslinienlaenge = 2.5f;     // -1: down to the measured point
    float hilfslinienueberstand = 2.5f;
    double masslinienabstand = 10.0;    // spacing of the lines of a multiple dimension
    int8_t masslinienstift = 3;
    int8_t hilfslinienstift = 3;
    int8_t begrenzungsstift = 3;
    int8_t masslinienstil = 1;
    uint8_t masslinieausblenden = 0;    // "Maßlinie ausblenden"
    double winkelsymbolgroesse = 20.0;
    uint8_t masszahlwaagerecht = 0;     // angle figure kept horizontal when possible
    QString massschriftart = QStringLiteral("Arial");
    float bemassungtexthoehe = 3.5f;
    float bemassungtoleranzhoehe = 2.5f;
    uint8_t mastexthoeheabhaengig = 0;
    uint8_t masstextstil = 0;           // 1 bold, 2 italic, 4 underlined, 16 background
    uint32_t masshintergrundfarbe = 0xFFFFFF;
    uint8_t masseinheitanzeigen = 0;
    uint8_t massdezimalenglisch = 0;
    uint8_t massradiuszeichen = 0;
    uint8_t massdurchmesserzeichen = 0;
    uint8_t massdurchmessersymbol = 0;
    uint8_t massgradzeichen = 0;
    uint8_t massmzeichen = 0;
    uint8_t massplusminuszeichen = 0;
    uint8_t masstoleranznichthoch = 0;
    uint8_t masstildezeichen = 0;
    QString toleranzoben;
    QString toleranzunten;
    uint8_t vortextflag = 0;
    QString vortext;
    uint8_t nachtextflag = 0;
    QString nachtext;
    uint8_t masskotendarstellung = 0;   // height-mark symbol: 0 triangle, 1 crosshair
    double kotengroesse = 4.0;
    double bezugsgroesse = 0.0;         // reference value of height marks, drawing units
    uint32_t editfarbe = 16711871;
    uint8_t editdrucken = 0;
    uint16_t messtexthoehe = 16;

    bool operator==(const TMassvorgaben &) const = default;
};

extern TMassvorgaben massvorgaben;

// The loaded dimension: the style fields of the dimension last loaded by
// bemassungberechnen, under the record's field names. The painters, the text
// boxes and the length formatting read it.
struct TMassstatus
{
    uint8_t begrenzungsart = 0;
    uint8_t textlage = 0;
    QString schriftart;
    float texthoehe = 0;
    float toleranzhoehe = 0;
    uint8_t nachkommastellen = 0;
    uint8_t masslinienstift = 0;
    uint8_t hilfslinienstift = 0;
    uint8_t linienstil = 1;
    float begrenzungsgroesse = 0;
    uint8_t begrenzungsstift = 0;
    float masslinienueberstand = 0;
    float hilfslinienueberstand = 0;
    float hilfslinienlaenge = 0;
    uint8_t platzmangelrechts = 0;
    uint8_t keinenullen = 0;
    uint8_t masslinieausblenden = 0;
    uint8_t darstellungsart = 0;
    uint8_t begrenzunggefuellt = 0;
    uint8_t zeichenr = 0;
    uint8_t zeichend = 0;
    uint8_t zeichenm = 0;
    uint8_t zeichendurchmesser = 0;
    uint8_t einheitanzeigen = 0;
    uint8_t gradzeichen = 0;
    uint8_t zeichenplusminus = 0;
    uint8_t toleranznichthochstellen = 0;
    uint8_t zeichentilde = 0;
    uint8_t dezimalenglisch = 0;
    QString toleranzoben;   // also the raised "5" of the architectural value
    QString toleranzunten;
    QString vortext;
    QString nachtext;
    double bezugsgroesse = 0;
    uint8_t textstil = 0;
    double kotengroesse = 0;
    double textx = 0, texty = 0; // manual text position, origin subtracted; 0, 0 automatic
};

extern TMassstatus massstatus;

// Value text of the loaded dimension and the switches of the load.
struct TBemassung
{
    QString masszahltext;          // text shown instead of the measured value; empty: measured
    QString masszahlroh;           // the record's masszahl as stored
    uint8_t masszahlvorhanden = 0; // the dimension keeps a typed value
    QString masszahlanzeige;       // the typed value in display units, for the dialog
    uint8_t masszahleditiert = 0;  // a typed value is shown as edited
    uint8_t massrohladen = 0;      // writers and the info dialog: keep the stored text
    uint8_t planteileinheitaktiv = 0; // the renderer set decimals and unit from the layer
    uint8_t massfestwert = 0;      // the creating tool fixed the value text
    double zusatzwertvorgabe = 0;  // extra value of the next creation
    uint16_t mehrfachzaehler = 0;  // running number within a multiple dimension
    double masstextpunktx = 0, masstextpunkty = 0; // first corner of the last text box
};

extern TBemassung bemassung;


// Loads the dimension at the position into massstatus and the value-text
// variables and returns its four points (drawing units) and type. The origin
// is subtracted from a manual text position (pass 0, 0 to keep it absolute).
void bemassungberechnen(int32_t position, int32_t ursprungx, int32_t ursprungy, double &x1, double &y1,
                        double &x2, double &y2, double &x3, double &y3, double &x4, double &y4,
                        uint8_t &masstyp);
// Creates a dimension from window pixel positions with the current settings.
void bemassungerzeugen(uint8_t typ, uint32_t farbe, double x1, double y1, double x2, double y2, double x3,
                       double y3, double x4, double y4, double tx, double ty);
uint8_t bemassungstyplesen(int32_t position);

// What the dimension dialog hands to the routines that apply it: its text
// position, the colour of its background swatch, and for each control whether
// it shows a definite value (a check box not greyed, a list or radio group
// with a chosen item, an edit field not marked as mixed). With a selection of
// dimensions whose settings differ, the undecided controls leave the
// dimensions' own values alone. The typed value is bemassung.masszahlanzeige.
struct TMassdialogbestimmt
{
    bool begrenzunggefuellt = true;       // "gefüllt zeichnen"
    bool zeichenr = true;                 // "Zeichen "R" bei Radienbemaßung"
    bool zeichend = true;                 // "Zeichen "D" bei Durchmesserbemaßung"
    bool zeichenm = true;                 // "Zeichen "M" vor der Maßzahl"
    bool zeichendurchmesser = true;       // "Zeichen "Ø" bei Durchmesserbemaßung"
    bool einheitanzeigen = true;          // "Maßeinheit anzeigen"
    bool gradzeichen = true;              // "Gradzeichen bei Winkelbemaßung"
    bool zeichenplusminus = true;         // "Zeichen ± vor einzeiligen Toleranzen"
    bool toleranznichthochstellen = true; // "einzeilige Toleranzangaben nicht hochstellen"
    bool zeichentilde = true;             // "Zeichen ~ vor der Maßzahl"
    bool dezimalenglisch = true;          // "Dezimaldarstellung englischer Einheiten"
    bool keinenullen = true;              // "Keine Nullen anhängen"
    bool darstellungsart = true;          // "Darstellung" of height marks
    bool masslinienstift = true;          // pen lists
    bool hilfslinienstift = true;
    bool begrenzungsstift = true;
    bool linienstil = true;               // line-style list
    bool schriftart = true;               // font list
    bool masslinienueberstand = true;     // the four size fields
    bool hilfslinienlaenge = true;
    bool hilfslinienueberstand = true;
    bool begrenzungsgroesse = true;
    bool texthoehe = true;                // text heights of value and tolerance
    bool toleranzhoehe = true;
    bool winkelsymbolgroesse = true;      // the arc value field (type 10 only)
    bool toleranzoben = true;             // the two tolerance fields
    bool toleranzunten = true;
    bool vortextflag = true;              // "Text vor der Maßzahl" box
    bool nachtextflag = true;             // "Text hinter der Maßzahl" box
};

struct TMassdialog
{
    double textx = 0, texty = 0;          // absolute drawing units; 0, 0 when not placed by hand
    uint32_t hintergrundfarbe = 0xFFFFFF; // the background swatch
    TMassdialogbestimmt bestimmt;
};

extern TMassdialog massdialog;

// The pipette's copy of a dimension style (only the fields massstilkopieren
// takes are used).
extern tmessdaten massstilpuffer;

// --- Geometry --------------------------------------------------------------

// The arc of an arc-length dimension (type 11): its centre where the radial
// lines P1P2 and P3P4 meet, and the directions from there to P1 and P3
// (degrees; ende is not raised above start). Lines that do not meet give
// false and the middle of P1 and P3 as the centre.
bool bogenlaengenbogen(double x1, double y1, double x2, double y2, double x3, double y3, double x4, double y4,
                       Punkt &mitte, float &start, float &ende);

// --- Record accessors (entry number of the drawing order) -----------------
// Each does nothing (and leaves an output alone) unless the entry is a
// dimension with a record.

void bemassungpunktesetzen(int32_t position, double x1, double y1, double x2, double y2, double x3, double y3,
                           double x4, double y4);
void masstextpositionsetzen(int32_t position, double x, double y);
// vortext := the text before when its flag is 1, else empty; nachtext likewise.
void masszusatzsetzen(int32_t position, const QString &vortext, const QString &nachtext, uint8_t vortextflag,
                      uint8_t nachtextflag);
void masshintergrundsetzen(int32_t position, uint32_t farbe);
void masshintergrundlesen(int32_t position, uint32_t &farbe);
void kotenbezugsetzen(int32_t position, uint8_t wert);
void kotenbezuglesen(int32_t position, uint8_t &wert);
void ausblendungsetzen(int32_t position, uint8_t wert);
void masstextstilsetzen(int32_t position, uint8_t wert);
void bezugsgroessesetzen(int32_t position, double wert);
void kotengroessesetzen(int32_t position, double wert);
// Stores the dialog's text position, the typed value bemassung.masszahlanzeige
// (display units, at the scale of the entry's layer; empty or "0" clears it)
// and the current tolerance texts. A typed value that is no number shows a
// message and changes nothing; returns false then.
bool masszahlsetzen(int32_t position);

// --- Applied to every selected dimension ----------------------------------

// Height marks (types 12, 13) take the current reference value / symbol size.
void bezugsgroessezuweisen();
void kotengroessezuweisen();
// For each argument that is 1 the style bit (1 bold, 2 italic, 4 underlined,
// 16 background) is taken from massvorgaben.masstextstil; with the background
// argument also the colour of the dialog's swatch.
void masstextstilzuweisen(uint8_t fett, uint8_t kursiv, uint8_t unterstrichen, uint8_t hintergrund);
// The dialog's current settings, the three radio groups only when an item is
// chosen in them, the other controls as massdialog.bestimmt says.
void bemassungstilzuweisen(uint8_t textlagegewaehlt, uint8_t nachkommagewaehlt, uint8_t begrenzunggewaehlt);
// The texts before and behind the value, for each text box that is not greyed.
void masszusatztextzuweisen();

// --- Pipette ---------------------------------------------------------------

void massstilkopieren(int32_t position);
void massstileinfuegen(int32_t position);
