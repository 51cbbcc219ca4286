// The options of the tool palette that the tools read while they run: the
// tool buttons, the variant groups and the option fields of the main window
// write them; the tool units and the canvas input read them. The controls are
// the window's; what a tool needs of them is mirrored here, so no tool reaches
// into a widget.
#pragma once

#include <array>
#include <cstdint>

struct TWerkzeugoptionen
{
    // --- Line tools ---
    uint8_t mehrfachmodus = 0;            // "Mehrfachlinie", "Mehrfachpolygonzug " (1) or single lines (0)
    uint8_t polygonzuggeschlossen = 0;    // a multiple polyline is closed
    uint8_t flaechensplinedurchpunkte = 0; // the area spline likewise
    uint8_t erzeugenals = 0;              // "Erzeugen als": 0 "Liniengruppe", 1 "Polygonzug", 2 "Linien"
    uint8_t vieleckdefinition = 0;        // n-gon of the line panel: 0 "Außenkreis", 1 "Innenkreis", 2 "Höhe"
    uint8_t flaechenvieleckdefinition = 0; // the same for the area n-gon
    double festerradius = 1.0;            // fixed radius of tool 55, in the active layer's unit
    double flaechenfesterradius = 1.0;    // the same for tool 56
    int8_t markergroesse = 0;             // "Größe der Markerpunkte", -2..2
    int8_t hilfsmarkergroesse = 0;        // "Größe der Hilfsmarkerpunkte", -2..2
    uint8_t glaetten = 0;                 // freehand lines and areas are smoothed ("glätten")

    // --- Area tools: the fill attributes new areas get ---
    uint8_t flaecheneckenanzahl = 6;      // "Ecken:" of the area panel (3..99), taken at every first click
    uint8_t fuellmodus = 0;               // "Füllmodus": 0 "einfarbig gefüllt", 1 "mit Schraffur", 2 "mit Textur", 3 "transparent"
    uint8_t transparenzstufe = 10;        // "Transparenz" track bar, 0..20 (5 % each)
    uint8_t flaechenhinten = 0;           // "In Vorder- oder Hintergrund legen" is down: new areas go behind all
    double schraffurdrehung = 0.0;        // hatch "Drehen:", degrees; not a number counts as 0
    int32_t texturwahl = -1;              // chosen entry of the texture list (musterlisten.texturbibliothek), -1 none
    uint8_t texturfaktor = 100;           // texture "Faktor:", 1..250 %
    int16_t texturdrehung = 0;            // texture "Drehen:", a multiple of 90 in -270..270

    // --- Dimension tools ---
    uint8_t ohnemasslinie = 0;            // tool 301 measures without a dimension line
    uint8_t kettehorizontal = 0;          // direction of the dimension chain 311
    uint8_t kettevertikal = 0;
    uint8_t messwahlzustand = 0;          // pick state of the dimension tools
    uint8_t flaechenwahlmodus = 0;        // input mode of the area tool 313
    uint8_t bemassungsmerker = 0;         // one-shot flag the next dimension record takes

    // --- Pixel flood fill (141) ---
    uint8_t fuellendoppeltgenau = 0;      // "Füllen mit doppelter Genauigkeit": work picture at twice the size

    // --- Arrow tool ---
    uint8_t blattfix = 0;                 // "Blatt nicht verschieben": the sheet's edges are not dragged

    // --- Zoom and origin tools ---
    uint8_t zoommodus = 0;                // 107: 0 window, 1 centred window, 2 in, 3 out
    uint8_t koordinatennullpunktsetzen = 0; // 132 sets the coordinate origin
    uint8_t rasternullpunktsetzen = 0;    // 132 sets the grid origin
    uint8_t rasterdrehen = 0;             // 135 also turns the grid

    // --- Construction and guide-line fields ---
    double konstruktionsabstandintern = 1.0; // konstruktionsabstand in drawing units
    uint8_t hilfslinienanzahl = 1;        // "hlanzahl"
    uint8_t konstruktionslinienanzahl = 1; // "lanzahl"
    uint8_t teilstuecke = 2;              // pieces of "Linie in gleiche Segmente teilen"
    uint8_t fasenalslaenge = 1;           // chamfer value is the chamfer line's length ("Fasenlänge: ")
    uint8_t teilstueckaendern = 0;        // 126, 127: the piece is removed ("Löschen", 0) or changed ("Ändern", 1)

    // --- Gradient tools ---
    uint8_t verlaufeckenanzahl = 6;       // "Ecken:" of the n-corner gradient (3..99), taken at every first click
    uint8_t hlsverlauf = 0;               // "HLS" (1) or "RGB" (0) colour interpolation
    uint8_t gegenuhrzeigersinn = 0;       // "Farbkreis im Gegenuhrzeigersinn" (HLS only)
    uint8_t verlauftransparenz = 0;       // "Transparenz" track bar, 0..20
    uint8_t verlaufhinten = 0;            // "In Vorder- oder Hintergrund legen" is down: new gradients go behind all

    // --- Number-entry state of the option fields (the field being edited:
    // shell.feldeingabeaktiv) ---
    uint8_t winkelfeldsperre = 0;         // the readout writes the coordinate angle field
    std::array<double, 19> zahlenfeldwerte{}; // values saved on entering a field (Esc restores)
};

extern TWerkzeugoptionen werkzeugoptionen;
