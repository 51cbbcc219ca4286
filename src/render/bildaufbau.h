// The picture build-up: the one routine through which every visible result is
// painted. It walks a range of the drawing order, asks the draw test for each
// entry, converts the entry's geometry from drawing units into pixels of the
// canvas and hands it with the colour, line style, pen and fill that apply on
// that canvas to the painter of its kind. While it runs it owns the render
// state the painters read (pen widths in pixels, the render scale, the target
// size, the texture of the figure being painted).
//
// The target size, the render scale published for painters called outside a
// render and the group state of the walk live with the draw test
// (darstellbarkeit.bildbreite, .bildhoehe, .ausgabemassstab, .gruppentiefe,
// .gruppesichtbar); the flag "a render runs" is attributzugriff.zeichenlauf,
// which the line-style getter reads.
#pragma once

#include <QImage>
#include <QString>
#include <cstdint>

#include "geometrie/winkel.h"
#include "platform/feld.h"
#include "kernel/auswahl/darstellbarkeit.h"

class Leinwand;

constexpr int stiftpixelmaximum = 199;

struct TBildaufbau
{
    // --- Render state, kept after a call for painters called by tools ---
    // Pen width in pixels per pen number: 0, 1..24 and 101..199 are written by
    // every render, 25..100 never.
    Feld<int32_t, stiftpixelmaximum> stiftpixelbreiten;
    double bildmassstab = 0.0; // millimetres per pixel of the last render
    // Class of the canvas the render paints on; sonstiges outside a render.
    Zeichenziel zeichenziel = Zeichenziel::sonstiges;

    // --- Values of the figure being painted ---
    int16_t texturnummer = 0; // 0 = no texture
    uint8_t texturfaktor = 0;
    int16_t texturdrehung = 0;
    float schraffurwinkel = 0.0f; // hatch rotation, degrees
    double figurmassstab = 0.0;   // scale denominator of the figure's layer (0: the drawing's)
    uint8_t textplanteil = 0;     // layer and sub-layer of the text being painted
    uint8_t textfolie = 0;
    double textpositionx = 0.0; // its position, drawing units
    double textpositiony = 0.0;
    // Scratch picture of the target's size for transparent fills and
    // gradients; exists only during a render that may meet transparency.
    QImage transparenzbild;

    // --- Switches set by other operations (1 = on) ---
    int32_t bildaufbaustart = 0;     // above 1: replaces the first entry (macro paint mode)
    // 1 inside a macro's paint block: the main window's single-object drawing
    // draws nothing, and a render paints for the paint box (no clipping to
    // the visible area, coarser arcs, no progress); the main window's full
    // redraw sets it back to 0.
    uint8_t objektzeichnenaus = 0;
    uint8_t druckhochaufloesend = 0; // every pen at least 3 pixels wide
    uint8_t blinkphase = 0;          // the blinking object is painted white
    uint8_t markierungsichtbar = 0;  // the marking (second selection) is displayed
    uint8_t suchobjektanzeige = 0;   // the candidate of "Nächstes Objekt suchen" is shown
    uint8_t bitmapsausblenden = 0;   // the pixel fill renders its boundary image: no pictures
    uint8_t ankerlinienanzeigen = 0; // check box "Ankerlinien anzeigen" (CheckBox29)
    uint8_t dateiexportlaeuft = 0;   // export to a foreign file: hatches drawn whatever the View switch
    // Print setting "Texturen auf 64 KB begrenzen": on the printer texture
    // tiles are at most 147 pixels and painted through a polygon clip.
    uint8_t texturgrenze = 1;
};

extern TBildaufbau bildaufbau;

// Pen widths in pixels at massstab millimetres per pixel into
// bildaufbau.stiftpixelbreiten: pen 0 one pixel, pens 1..24 their width,
// the scale-true pens 101..199 their width at the drawing's scale, each
// rounded half to even (at least 3 pixels for a high-resolution print).
// Every render fills them; the list pictures fill them at their own scale.
void stiftpixelbreitenfuellen(double massstab);

// Paints the entries erster..letzter of the drawing order onto the canvas,
// whose class is ziel. A position becomes a pixel by (value - origin) /
// massstab (millimetres per pixel). The target size is what construction
// lines and filled areas are cut to and what groups are culled against; the
// clip rectangle is what the visibility tests compare with. A canvas may hold
// only the target's rows from zeilenversatz on (a raster band): positions
// then lose zeilenversatz rows in y, the target lies that far above the
// canvas, and the canvas gets exactly the pixels the whole target has there
// as long as zeilenversatz is even (halves round to the even neighbour, which
// an odd shift would move). zeichnungsmassstab is the scale of layers without their own. An
// entry whose painting fails is skipped, the canvas state and the shared
// values it changed are restored, and the walk goes on. A call made while a
// render runs (from inside a painter) returns at once and paints nothing.
void bildaufbauen(Leinwand &leinwand, Zeichenziel ziel, int32_t erster, int32_t letzter, int32_t ursprungx,
                  int32_t ursprungy, int32_t zielbreite, int32_t zielhoehe, int32_t cliplinks, int32_t clipoben,
                  int32_t cliprechts, int32_t clipunten, double massstab, double zeichnungsmassstab,
                  int32_t zeilenversatz = 0);

