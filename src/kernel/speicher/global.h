// Program-wide state that every subsystem reads and writes, as global.<name>,
// in two parts. TZeichnungsdaten is what a drawing is, what the plan file
// holds: sheets, units and scale, the layer and sub-layer tables, pen widths,
// line patterns and palette, the drawing-wide settings and its hatch and
// texture lists. TArbeitszustand is the session around it: the attributes of
// new objects, the tool state and clicked points, the view, the selection
// bounds and redraw request, the display switches, the shared text and curve
// buffers, files and the save settings. A member whose part is not obvious
// belongs to the drawing exactly when the plan file stores it. The object
// store keeps its own variables in kernel/objektspeicher.h.
//
// Every value starts zero, empty or false unless its initialiser says
// otherwise; the main window's start-up and the settings loader give the
// settings their values. Arrays are counted from 1 unless noted.
#pragma once

#include <QImage>
#include <QString>
#include <QStringList>
#include <QVector>
#include <cstdint>

#include "geometrie/punkt.h"
#include "platform/feld.h"
#include "platform/pixelrechteck.h"

// Position and size of one sheet in drawing units (16 bytes, stored so).
struct tblattdaten
{
    int32_t x = 0;
    int32_t y = 0;
    int32_t breite = 0;
    int32_t hoehe = 0;
    bool operator==(const tblattdaten &) const = default;
};
static_assert(sizeof(tblattdaten) == 16);

// One slot of the pen combinations of the quick-access panel. The memory
// layout is also the file layout of the pen-combination file (220 bytes).
struct tstiftmakrodaten
{
    int8_t stiftposition = 0;       // position in the pen combo box
    int8_t linienstilposition = 0;  // position in the line-style combo box
    uint8_t frei1[2] = {};
    uint32_t farbe = 0;
    uint32_t zweitfarbe = 0;
    uint8_t linienanfangposition = 0; // start symbol, without its size
    uint8_t linienendeposition = 0;   // end symbol
    int8_t linienendengroesse = 0;    // size track bar, -2..2
    uint8_t belegt = 0;               // 1: the slot holds a combination
    uint8_t zweifarbig = 0;
    uint8_t name[201] = {};           // length byte, then up to 200 Windows-1252 characters
    uint8_t frei2[2] = {};
    bool operator==(const tstiftmakrodaten &) const = default;
};
static_assert(sizeof(tstiftmakrodaten) == 220);

// What an information dialog's opener hands to the dialog's show handler.
struct tinfodaten
{
    int8_t stift = 0;
    int16_t linienstil = 0;
    uint8_t folie = 1;          // sub-layer 1..250
    uint8_t linienanfang = 0;   // lines: start and end mark codes
    uint8_t linienende = 0;
    bool operator==(const tinfodaten &) const = default;
};

constexpr int blattmaximum = 128;
constexpr int textzeilenmaximum = 256;
constexpr int kurvenpunktemaximum = 2048;
// Lines of a text or comment, or their per-line style strings.
using Textpuffer = Grossfeld<QString, textzeilenmaximum>;

template <std::size_t N> Feld<double, N> einsen()
{
    Feld<double, N> f;
    f.fuellen(1.0);
    return f;
}
inline Feld<double, 3> zusatzmassevorgabe()
{
    Feld<double, 3> f;
    f[1] = 10.0;
    f[2] = 10.0;
    f[3] = 7.5;
    return f;
}

// What a drawing is: what the plan file holds (files/plan*.cpp read and write
// it) and what reading derives from that. A new or loaded drawing replaces all
// of it; its stored views have their own table (kernel/speicher/ansichtstabelle.h).
struct TZeichnungsdaten
{
    // --- Sheets ---
    Feld<tblattdaten, blattmaximum> blatttabelle;
    Feld<QString, blattmaximum> blattnamen;
    int32_t blattanzahl = 0;
    int32_t aktuellesblatt = 0;  // from 1
    // Current sheet: its size is stored; reading places it in the working area.
    int32_t blattx = 0, blatty = 0, blattbreite = 0, blatthoehe = 0;
    uint8_t layoutansicht = 0;

    // --- Units of measure and scale ---
    // 1 mm, 2 cm, 3 m, 4 km, 5 Inch, 6 Feet, 7 Yard, 8 Miles
    uint8_t einheit = 0;
    double einheitenfaktor = 0.0; // factor of the unit relative to millimetres
    QString einheitenname;        // not stored itself: reading derives it from einheit
    double massstab = 0.0;        // denominator n of the scale 1:n

    // --- Layers and sub-layers ---
    // The active layer and sub-layer are stored with the plan, so they are
    // the drawing's, although every tool uses them.
    uint8_t aktiverplanteil = 0;   // active layer 1..250
    uint8_t aktivefolie = 0;       // active sub-layer 1..250
    // The per-sub-layer tables are addressed with folienindex(layer, sub-layer);
    // they live on the heap, so that a fresh instance stays small, and a reset
    // restores only the entries that were written.
    Feld<QString, planteilmaximum> planteilnamen;            // non-empty: the layer exists
    Grossfeld<QString, folientabellengroesse> folienamen;    // non-empty: the sub-layer exists
    Feld<uint8_t, planteilmaximum> planteilfolie;            // active sub-layer per layer
    Feld<double, planteilmaximum> planteilmassstab;          // 0: massstab applies
    Feld<uint8_t, planteilmaximum> planteileinheit;
    Feld<uint8_t, planteilmaximum> planteilsichtbar;
    Grossfeld<uint8_t, folientabellengroesse> foliesichtbar;
    Feld<uint8_t, planteilmaximum> planteilanzeige;          // 0 active, 1 all, 2 chosen sub-layers
    Feld<uint8_t, planteilmaximum> planteilgeschuetzt;
    Grossfeld<uint8_t, folientabellengroesse> foliegeschuetzt;
    uint8_t planteilmodus = 0;    // 0 active layer, 1 all, 2 chosen layers
    // Read from the plan's own records.
    Feld<uint8_t, planteilmaximum> schriftfeldebene; // the layer holds a title block
    Feld<uint8_t, 255> planteilzugeklappt;      // collapsed in the layer manager

    // --- Pens, line styles and colours ---
    Feld<double, 255> stiftbreiten;            // width in mm per pen, 0..255
    uint8_t normstifte = 1;                    // 0 once a plan's own widths are read
    Feld<Feld<uint8_t, 12>, 20> strichmuster;  // the 20 complex patterns, 12 sections each
    Feld<QString, 40> linienmusternamen;       // 1..20 complex, 21..40 simple patterns
    Feld<uint32_t, 45> farbpalette;            // the main window's palette

    // --- Drawing-wide settings ---
    uint8_t heftrand = 0;                       // "Heftrand immer links"
    // user coordinate origin, drawing units, and its rotation, degrees
    double nullpunktx = 0.0, nullpunkty = 0.0;
    float achsenwinkel = 0.0f;
    double rasterursprungx = 0.0, rasterursprungy = 0.0; // grid origin, drawing units
    float rasterwinkel = 0.0f;                  // grid rotation, degrees
    // Values the drawing carries from reading to writing; nothing else reads them.
    Feld<double, 10> zusatzwerte1;
    Feld<double, 10> zusatzwerte2;
    uint16_t zusatzwort1 = 0, zusatzwort2 = 0;
    double zusatzwert1 = 0.2, zusatzwert2 = 0.0;
    Feld<double, 5> zusatzfaktoren = einsen<5>();
    Feld<double, 3> zusatzmasse = zusatzmassevorgabe();

    // --- The drawing's hatch and texture lists ---
    QStringList bildschraffurnamen;  // hatch names the drawing uses, in order
    QStringList bildtexturnamen;     // texture picture names, index 0 first
    QVector<QImage> texturbilder;    // the texture pictures, parallel to bildtexturnamen
    uint16_t texturanzahl = 0;

    bool operator==(const TZeichnungsdaten &) const = default;
};

// The session around the drawing: nothing of it is in the plan file.
struct TArbeitszustand
{
    // --- Current attributes given to new objects ---
    uint32_t farbe = 0;            // primary colour (red in the low byte)
    uint32_t zweitfarbe = 0;       // second colour (fill or border)
    uint8_t zweifarbig = 0;        // new lines, arcs and polygons are two-coloured
    // The dimension tools' own colours: new dimensions and area labels take
    // massfarbe; the colour column shows both while the dimension group is on.
    uint32_t massfarbe = 0;
    uint32_t masszweitfarbe = 0;
    int8_t stift = 0;              // current pen, index into stiftbreiten
    int16_t linienstil = 0;        // 50..59 auxiliary, 60..69 construction, negative = filled
    uint8_t linienanfang = 0;      // start symbol of new lines (low 5 bits symbol, high 3 bits size)
    uint8_t linienende = 0;        // end symbol of new lines
    // Duplicating onto every (sub-)layer: while 1 each copy goes to the
    // active layer and the sub-layer zielfolie.
    uint8_t zielfolieaktiv = 0;
    uint8_t zielfolie = 0;
    uint16_t hilfslinienstil = 0;  // guide lines get line style 60 + this (1..5)
    uint8_t fuellart = 0;          // fill mode of the area tools
    uint8_t textausrichtung = 0;   // 0 left, 1 centred, 2 right

    // --- Tool state and clicked points ---
    uint16_t funktion = 0;                     // current tool number
    uint32_t letztefunktion = 0;               // remembered tool of the dimension group
    uint8_t ersterpunkt = 0;                   // the tool expects its first point
    uint8_t zweiterpunkt = 0;                  // ... its second point
    uint8_t dritterpunkt = 0;                  // ... its third point
    uint8_t vierterpunkt = 0;                  // ... its fourth point
    uint8_t fuenfterpunkt = 0;                 // ... its fifth point (dimension tools only)
    // A click of step n only carried its point into the coordinate entry
    // panel; the step still waits for typed values.
    uint8_t tastaturschritt1 = 0, tastaturschritt2 = 0, tastaturschritt3 = 0;
    uint8_t tastaturschritt4 = 0, tastaturschritt5 = 0;
    uint8_t tastaturpunkt = 0;                 // a click entry runs with a typed point
    uint8_t tastatureingabe = 0;               // the step's point is being typed in the panel
    uint8_t abbruchlaeuft = 0;                 // the running construction is cancelled: finish routines create nothing
    int32_t bearbeitetertext = 0;              // text entry open in the flow-text editor, 0 = none
    // Selection kept while particular buttons start their tool; the
    // selection was made for the running tool; tool 139 extends it.
    uint8_t zoomauswahlhalten = 0, nullpunktauswahlhalten = 0;
    uint8_t auswahlaktiv = 0, auswahlerweitern = 0;
    // Origin of the angle snap: every first click copies its point here.
    double winkelfangpunktx = 0.0, winkelfangpunkty = 0.0;
    // Remembered tool of each tool group, restored by the group buttons.
    uint32_t letztezeichenfunktion = 1, letztearchitekturfunktion = 701, letzteflaechenfunktion = 9;
    uint32_t letzteverlaufsfunktion = 400, letztebitmapfunktion = 450, letztetextfunktion = 500;
    uint32_t letztehilfslinienfunktion = 802, letztenullpunktfunktion = 132;
    int64_t letztedatenpruefung = 0;           // laufzeitms() of the tool start's last integrity check
    // Construction state of the drawing and area tools, window pixels.
    double bogenzentrumx = 0.0, bogenzentrumy = 0.0; // first point of the running tool (arc centre)
    double bogenradius = 0.0;                  // radius of the circle under construction
    double aktmassstab = 0.0;                  // scale of the active layer (its own, else massstab)
    uint8_t eckenanzahl = 6;                   // corners of the n-gon and star tools (3..99)
    uint8_t hilfsgeraden = 0;                  // new guide lines are infinite ("Hilfsgeraden")
    double punkt1x = 0.0, punkt1y = 0.0;       // clicked points, window pixels
    double punkt2x = 0.0, punkt2y = 0.0;
    double punkt3x = 0.0, punkt3y = 0.0;
    double fangpunktx = 0.0, fangpunkty = 0.0; // snapped cursor, window pixels
    // The second construction point of tools 200-204 and 805 as the
    // coordinate entry places it, drawing units.
    double messpunkt2x = 0.0, messpunkt2y = 0.0;
    double cursorx = 0.0, cursory = 0.0;       // cursor in pixels of the whole drawing
    double gummibandx = -1.0, gummibandy = -1.0; // last XOR rubber-band point; -1 = none shown
    float startwinkel = 0.0f, endwinkel = 0.0f; // degrees
    int32_t gewaehltesobjekt = 0;              // entry picked last, 0 = none
    int32_t zweitesobjekt = 0;                 // entry picked second by the two-object tools
    double klickpunkt1x = 0.0, klickpunkt1y = 0.0; // where those two were picked, drawing units
    double klickpunkt2x = 0.0, klickpunkt2y = 0.0;
    // Intersections the snap engine's trim routines found (0, 1 or 2), drawing units
    int32_t schnittanzahl = 0;
    double schnittpunkt1x = 0.0, schnittpunkt1y = 0.0;
    double schnittpunkt2x = 0.0, schnittpunkt2y = 0.0;
    uint32_t letztewerkzeugfunktion = 0;       // remembered tool of the edit tools
    uint32_t letztekonstruktionsfunktion = 0;  // remembered tool of the construction tools
    int8_t fangradius = 0;                     // pick and snap radius, window pixels

    // --- View ---
    double zoomfaktor = 0.0;     // drawing units per window pixel
    uint8_t mausstopp = 0;       // mouse moves skip previews and crosshair
    // Client size in pixels of the main window's drawing area Zeichenflaeche.
    int32_t zeichenflaechenbreite = 0;
    int32_t zeichenflaechenhoehe = 0;
    // Spacings in pixels of the main window's ruler ticks (small, medium,
    // labelled), kept from their last painting; snapping to the rulers reads
    // the small one.
    double linealteilungklein = 0.0, linealteilungmittel = 0.0, linealteilunggross = 0.0;
    // Size of the working area, drawing units (the plan file does not store it).
    int32_t zeichnungsbreite = 10000;
    int32_t zeichnungshoehe = 10000;

    // --- The sheet on the printer (not stored: the printer matching sets it) ---
    uint8_t blattvomdrucker = 0; // sheet format "vom Drucker vorgegeben"
    uint8_t blattmodus = 0;      // the drawing options dialog edits one sheet ("Blattoptionen")
    // Non-printable margins of the printer page, millimetres, and whether the
    // sheet needs none (set by the sheet/printer matching).
    int32_t druckrandlinks = 0, druckrandrechts = 0, druckrandoben = 0, druckrandunten = 0;
    uint8_t ohnedruckrand = 0;

    // --- Layer display (concerns the layers, but is not stored) ---
    uint8_t allessichtbar = 0;    // every layer and sub-layer counts as shown
    Feld<uint8_t, planteilmaximum> wandaenderung; // walls of the layer need intersecting again

    // --- Pen display (from the settings and the pen-combination file) ---
    Feld<uint32_t, 24> stiftfarben;            // display colour per pen, 0..24
    Feld<tstiftmakrodaten, 24> stiftmakros;    // pen combinations of the quick-access panel
    int8_t markierungsfarbe = 0;               // 0 red, 1 green, 2 blue, 3 not coloured

    // --- Selection and redraw control ---
    double auswahlxmin = 0.0, auswahlymin = 0.0; // selection box, drawing units
    double auswahlxmax = 0.0, auswahlymax = 0.0;
    Pixelrechteck neuzeichenbereich;            // area of the next partial redraw
    uint8_t teilbild = 0;                        // the next redraw repaints only that area
    uint8_t rahmensichtbar = 0;
    int32_t griffpunktanzahl = 0;                // edit grips shown
    // --- Object information dialogs (tool 120 and "Information...") ---
    // 1 from the start of an opener until its dialog has closed: the assign
    // routines of the current attributes take no snapshot of their own then.
    uint8_t infodialogaktiv = 0;
    tinfodaten infodaten;                 // the opener's hand-over to the dialog's show handler
    uint8_t hilfsobjektinfo = 0;          // the dialog shows an auxiliary line or arc (style 50..69)
    uint8_t radiermodus = 0;              // single-object drawing paints white: erases the object
    // The line shown is a member of a structural system: a wall of a bracing
    // core (layer "AK-System") or a thin-walled sheet (layer "DQ-System").
    uint8_t aksystemlinie = 0, dqsystemlinie = 0;
    uint8_t auswahlaktivefolie = 0;
    uint8_t auswahlsichtbarefolien = 0;
    uint8_t auswahlsichtbareplanteile = 0;
    uint8_t anklickenaktivieren = 0;
    uint8_t auswahlbereichfrei = 0;
    uint8_t hilfsgeradennichtmarkieren = 0;
    uint8_t auswahlunbeschraenkt = 0;
    uint8_t fixierungdeaktiviert = 0;
    // Marking box: the marked entries that are not selected, drawing units.
    double markierungxmin = 0.0, markierungymin = 0.0;
    double markierungxmax = 0.0, markierungymax = 0.0;
    uint8_t markierungvorhanden = 0;     // an unselected entry carries the marker byte
    // Outputs of the selection evaluation.
    int32_t auswahlelementanzahl = 0;    // selected top-level elements (a group counts once)
    int16_t auswahlgruppenanzahl = 0;    // selected top-level groups
    int32_t gewaehltesbild = 0;          // current picture entry (16, 39, 38)
    uint8_t flaecheausgewaehlt = 0;      // a filled figure is selected
    uint8_t verlaufausgewaehlt = 0;      // a gradient polygon is selected
    uint8_t schraffurausgewaehlt = 0;    // a filled polygon with a hatch is selected
    uint8_t textausgewaehlt = 0;         // a text or comment is selected
    uint8_t metafileausgewaehlt = 0;     // a metafile is selected (combined extents only)
    uint8_t rahmenvorschau = 0;          // move and scale previews draw only a frame
    uint8_t drehrahmenvorschau = 0;      // rotate preview draws only a frame
    uint8_t spiegelrahmenvorschau = 0;   // mirror preview draws only a frame
    uint8_t vorschauprobe = 0;           // the timed dry run of the selection preview runs
    uint8_t vorschauaktiv = 0;           // a selection outline walk runs: line styles keep their place
    uint8_t makroauswahlziehen = 0;      // a macro drags the selection: the preview keeps the caller's pen
    // Pending transform of the selection, drawing units; funktion says which
    // one applies: 600 rotate, 601/602/610 mirror, 608 move, 609 scale. The
    // transform panels and the arrow tool set it, the outline preview reads it.
    float drehwinkel = 360.0f;           // the negated typed angle, degrees; 360 = none entered
    double drehpunktx = 0.0, drehpunkty = 0.0;
    double spiegelachsex1 = 0.0, spiegelachsey1 = 0.0; // two points of the mirror axis
    double spiegelachsex2 = 0.0, spiegelachsey2 = 0.0;
    double skalierpunktx = 0.0, skalierpunkty = 0.0;   // fixed point of the scaling
    double skalierfaktorx = 1.0, skalierfaktory = 1.0;
    double verschiebungx = 0.0, verschiebungy = 0.0;   // move panel offset (typed along the user axes)
    // Construction-line clipping of the line examined last.
    uint8_t hilfslinieerkannt = 0;       // line style 50 or more
    uint8_t konstruktionslinie = 0;      // line style 60..69
    uint8_t konstruktionsliniegekappt = 0; // a construction line was clipped to the view
    uint8_t hilfslinienungeschnitten = 0;  // zoom extents: construction lines keep their ends
    // Situations during which selection changes leave the main window alone.
    uint8_t importaktiv = 0;             // a CAD import adds or places objects
    uint8_t importgruppenende = 0;       // the exchange reader closes a group
    uint8_t gruppenrahmenaktiv = 0;      // a group's box is being recomputed
    uint8_t ablagezielsuche = 0;         // a dropped texture or hatch picks its target
    uint8_t rahmenohneauswahl = 0;       // the frame stands for a moved layer or a picked dimension text
    uint8_t teilmarkiertverschieben = 0; // "&Verschieben teilmarkierter Objekte"
    uint8_t wandverschneidungaktiv = 0;  // the wall intersection runs
    uint8_t dateiladen = 0;              // a plan, exchange or symbol file is read
    int32_t importanfang = 0;            // objektanzahl before the current import
    uint8_t importmodus = 0;             // the exchange reader's import mode
    // Arrow-tool state the selection resets.
    uint8_t markensichtbar = 0;          // the point marks are on the canvas
    int32_t griffnummer = 0;             // grip 1..griffpunktanzahl dragged by the arrow tool, 0 = none
    int32_t griffzaehler = 0;            // F8 cycle over the grips while moving; 0 = the press point
    // The point-mark list of the selection tools: whole-drawing pixels
    // (drawing coordinate / zoomfaktor), entries 1..markenanzahl.
    Grossfeld<double, 32768> markenx;
    Grossfeld<double, 32768> markeny;
    int32_t markenanzahl = 0;
    // Corners of the dragged selection frame, drawing units (rahmenaufgezogen = 1).
    double rahmenx1 = 0.0, rahmeny1 = 0.0, rahmenx2 = 0.0, rahmeny2 = 0.0;
    uint8_t rahmengezeichnet = 0;        // the selection frame overlay is on the canvas now
    uint8_t blinkenbeenden = 0;          // a tool ends the blinking of its picked objects at the next tick
    uint8_t primaerfarbeanzeigen = 0;    // colour panel keeps its colour fields shown
    uint8_t sekundaerfarbeanzeigen = 0;
    uint8_t rahmenrechtslinks = 0;       // the frame was dragged from right to left
    uint8_t rahmenaufgezogen = 0;        // the selection was made with a dragged frame
    uint8_t ebeneverschieben = 0;        // the whole active layer or sub-layer is being moved
    uint8_t umschaltklick = 0;           // the click was made with Shift
    uint8_t gruppeninnenwahl = 0;        // Shift pick: group brackets do not count
    uint8_t inaktivgrau = 0;             // "Inaktive Ebenen grau darstellen"
    uint8_t ohneneuzeichnen = 0;         // layer activation does not redraw
    uint8_t infodialogmodus = 0;         // a dimension dialog shows one object's data
    uint8_t einzelobjektmodus = 0;       // a single object is edited without a selection
    uint8_t makrolaeuft = 0;             // a macro runs
    int16_t markerbildindex = 31;        // image index of the tool button "Markerpunkt"
    int16_t hilfsmarkerbildindex = 13;   // image index of the tool button "Hilfsmarker"
    uint8_t hilfslinienauslassen = 0;    // sub-layer selection drops auxiliary lines again
    uint8_t massstabsanpassung = 0;      // a scale change rescales a layer
    uint8_t texthoehenmassstabsabhaengig = 0; // "Texthöhen maßstabsabhängig": rescaling scales dimension sizes
    int32_t fliesstextx = 0, fliesstexty = 0;  // anchor of the text being re-wrapped, drawing units / zoomfaktor
    uint8_t auswahlvorhandengemerkt = 0; // remembered auswahlvorhanden
    QString waehlgruppenname;            // group name the selectability test met last
    // --- Arrow tool: the press, the drags it starts and the tools it serves ---
    int32_t pfeilklickx = 0, pfeilklicky = 0; // unsnapped window pixel of the first click
    uint8_t blattziehen = 0;             // the press caught an edge of the current sheet: 119 drags the sheet
    uint8_t importfrisch = 0;            // a DWG or DXF import just ended: no selection frame until the next press
    uint8_t eingefuegtplatzieren = 0;    // a pasted or loaded selection hangs at the cursor; the next move places it
    uint16_t funktionvorzoom = 100;      // tool the zoom tool (107) returns to when it ends
    double vorigerzoomfaktor = 0.0;      // zoom and scroll positions before the last zoom window
    int32_t vorigehscroll = 0, vorigevscroll = 0;
    uint8_t werkzeugneustart = 0;        // the tool restart after setting an origin runs
    QString benutzername;                // login name and comment initials of the user (tool 120)
    QString benutzerkuerzel;
    uint8_t benutzernummer = 0;          // the user's row 1..20 of the comment authors, 0 none
    double anfasspunktaltx = 0.0, anfasspunktalty = 0.0; // press point saved by the F8 cycle of a move

    // --- Display switches (1 = shown; stored views keep copies, the plan itself does not) ---
    uint8_t bemassungensichtbar = 0;
    uint8_t bitmapssichtbar = 0;
    uint8_t flaechensichtbar = 0;
    uint8_t hilfsliniensichtbar = 0;
    uint8_t liniensichtbar = 1;
    uint8_t markerpunktesichtbar = 0;
    uint8_t schraffurensichtbar = 0;
    uint8_t symbolesichtbar = 0;
    uint8_t textesichtbar = 0;
    uint8_t texturensichtbar = 0;
    uint8_t verlaeufesichtbar = 0;
    uint8_t kommentaresichtbar = 0;
    uint8_t linienstilanzeige = 0;            // 0: every style but the auxiliary ones solid
    uint8_t stiftfarbenanzeigen = 0;          // pens in their stiftfarben colours
    uint8_t transparenzanzeigen = 0;
    uint8_t editiertebemassunganzeigen = 0;
    uint8_t textvariablenersetzen = 0;        // 1: text variables show their values
    uint8_t randanzeigen = 0;                 // borders of hidden fills are drawn
    uint8_t blattrandanzeigen = 1;            // "Blatt&rand": the sheet border is drawn
    uint8_t rastersichtbar = 0;               // "&Raster": the grid is drawn
    uint8_t linealsichtbar = 0;               // "&Lineal": the rulers are shown
    uint8_t zeitmessung = 0;                  // the duration of every full redraw goes into the status line

    // --- Keyboard state (the key-down handler sets it, a key-up clears it) ---
    uint8_t shifttaste = 0;     // the last key-down came with Shift alone
    uint8_t strgtaste = 0;      // ... with Ctrl alone
    uint8_t alttaste = 0;       // ... with Alt alone
    uint8_t tastensperre = 0;   // a key is held: its auto-repeat is ignored

    // --- Status-line readout: five short texts the readout builders fill ---
    QString anzeigetext1, anzeigetext2, anzeigetext3, anzeigetext4, anzeigetext5;

    // --- Shared buffers (on the heap, like the sub-layer tables) ---
    Textpuffer textzeilen;
    Textpuffer textformate;
    Textpuffer speicherzeilen;
    Textpuffer speicherformate;
    Textpuffer bearbeitungszeilen;
    Textpuffer bearbeitungsformate;
    Grossfeld<double, kurvenpunktemaximum> kurvenpunktex;  // last flattened curve
    Grossfeld<double, kurvenpunktemaximum> kurvenpunktey;
    int32_t kurvenpunktanzahl = 0;
    uint8_t kurvennurberechnen = 0;   // the curve painter only computes points
    uint8_t splineart = 0;            // 0 through control points, 1 through the points
    uint16_t segmentnummer = 0;
    double radiusx = 0.0, radiusy = 0.0;
    float bogendrehwinkel = 0.0f;
    double mittelpunktx = 0.0, mittelpunkty = 0.0;
    double radius = 0.0;
    QString gruppenname;
    QString neuergruppenname;
    uint8_t gruppeohneauswahl = 0;
    uint8_t untergruppenaufloesen = 0;
    uint8_t symbolgeladen = 0;
    uint8_t pfeilanfang = 0;          // marks of the line or polygon last read
    uint8_t pfeilende = 0;

    // --- Files and folders ---
    QString programmpfad;
    // Folders of hatch patterns made here and of those that came with
    // drawings, and of symbol information and input masks (with a trailing "/").
    QString schraffurstandardpfad;
    QString schraffurzeichnungspfad;
    QString symbolinfopfad;
    // The symbol file whose information is edited (only its file-name part
    // names the information file), and 1 while storing that information
    // writes the captions and the mask but leaves the values alone.
    QString symbolinfodatei;
    uint8_t nurmaskeschreiben = 0;
    QString schraffurkennzahl; // this installation's hatch code, appended to hatch names as "()" + code
    QString letzterordner;
    Feld<QString, 5> dateiliste;      // recent files 0..5, entry 0 newest
    int32_t speicherzaehler = 0;

    // --- Save settings ---
    uint8_t autospeichern = 0;
    int32_t autospeicherintervall = 0; // milliseconds
    int64_t letztespeicherung = 0;     // laufzeitms() when the autosave interval started
    uint8_t autosaveloeschen = 0;
    uint8_t sicherheitskopie = 1;      // keep the previous file as ".BAK"
    uint8_t autosaveverzeichnis = 0;   // autosave into another folder ...
    QString autosavepfad;              // ... this one
    uint8_t beendenspeichern = 0;      // 0 save, 1 ask, 2 do not save
    int8_t undotiefe = 50;             // undo steps kept: 100, 50 or 10

    bool operator==(const TArbeitszustand &) const = default;
};

// Both together: every member keeps its one name, global.<name>.
struct TGlobal : TZeichnungsdaten, TArbeitszustand
{
    // To the fresh state; the heap tables and buffers keep their memory and
    // restore only what was written.
    void zuruecksetzen() { *this = TGlobal{}; }
    bool operator==(const TGlobal &) const = default;
};

extern TGlobal global;

// The drawing-state reset: the save counter to 0 and the first six values of
// the first user line style to 26, 2, 26, 2, 26, 2.
void strichmusterruecksetzen();

// Rules applied after the drawing defaults are loaded: scale 0 becomes 100,
// sheet width 0 becomes 297, height 0 becomes 210, a unit factor of 0 becomes
// unit 3 ("m", factor 0.001).
void zeichnungsvorgabenpruefen();

// Start values of the main window's start-up for the variables kept here:
// zoom 1.0, layer 0 with sub-layer 1, one sheet, undo depth 50, the
// remembered tools, fill mode 1, no rubber band, empty selection box and
// redraw area.
void hauptfensterstartwerte();

// The frame of the layout view in drawing units: 5 mm inside the sheet and
// 20 mm on the filing side, which is the left one when "landscape" and
// "small" (both sides under 300 mm) differ or the filing margin is set to
// always left, otherwise the top one.
struct Blattrahmen
{
    Rechteck rahmen;
    bool heftrandlinks;
};
Blattrahmen blattrahmen();
