// Object colours: the colour an object is shown in is not always its stored
// one. Selected and marked objects are highlighted on screen, the view can
// show objects in the colours of their pens, objects on inactive layers and
// sub-layers can be greyed, and a tool can flash the object it works on.
// Also the display colours of borders and gradients, the property pipette's
// recolouring and the queries whether transparent objects are to be drawn.
// Colours are RGB values with red in the low byte; values with the top bit
// set are system colours and are looked up before any arithmetic.
#pragma once

#include <cstdint>
#include <functional>

struct tliniendaten;

struct TObjektfarben
{
    // --- Switches read here ---
    uint8_t grauplanteile = 0;      // "Inaktive Ebenen grau darstellen"
    uint8_t graufolien = 0;         // "Inaktive Unterebenen grau darstellen"
    uint8_t grauplanteildruck = 0;  // ... "auch beim Drucken" for layers
    uint8_t graufoliedruck = 0;     // ... "auch beim Drucken" for sub-layers
    uint8_t aufgezogenerrahmen = 0; // marked entries are highlighted like selected ones
    uint8_t symbolvorschau = 0;     // the symbol writer draws its preview: no highlight
    uint8_t druckenlaeuft = 0;      // a print command runs
    uint8_t hauptfensterzeichnet = 0; // the main window's redraw or single-object drawing runs
    uint8_t werkzeugfarbeaktiv = 0; // the tool timer flashes the object a tool works on
    uint32_t werkzeugfarbe = 65280; // colour of that flash (green)
    // The Bitmap menu is enabled (the selection is one single picture); the
    // picture painter then shows the selected picture in its own colours.
    uint8_t bitmapbefehleaktiv = 0;

    // --- Outputs of objektfarbelesen / anzeigefarbeermitteln, read by the painters ---
    uint32_t ausgabezweitfarbe = 0;
    uint8_t ausgabezweifarbig = 0;
    uint8_t hervorgehoben = 0;  // the colour is a highlight colour
    uint8_t ausgegraut = 0;     // the colour is the grey of an inactive layer or sub-layer

    // --- Output of the transparency queries ---
    uint8_t transparenzvorhanden = 0;
};

extern TObjektfarben objektfarben;

// Highlight colours of "Farbe von markierten Objekten" (0 red, 1 green, 2 blue)
// and the grey of inactive borders and gradients.
constexpr uint32_t markierungsrot = 255;
constexpr uint32_t markierungsgruen = 32768;
constexpr uint32_t markierungsblau = 16711680;
constexpr uint32_t ausgrauungsfarbe = 12632256;

// The object's colour for output (printer, PDF, metafile, previews, writers):
// the stored primary colour (the caller's colour stays for kinds without one),
// with ausgabezweitfarbe / ausgabezweifarbig; greyed only while printing with
// the "auch beim Drucken" options.
void objektfarbelesen(int32_t position, uint32_t &farbe);
// The object's colour on the main window: highlight, pen colours, greying of
// inactive layers and sub-layers, and the tool flash.
void anzeigefarbeermitteln(int32_t position, uint32_t &farbe);
// The same for a line (kinds 1, 11, 12) whose record the caller holds.
void anzeigefarbeermitteln(int32_t position, const tliniendaten &linie, uint32_t &farbe);
// The property pipette: gives the object a new primary colour; auxiliary lines
// keep theirs; a fill bitmap has every pixel that is not pure white recoloured.
void pipettenfarbesetzen(int32_t position, uint32_t farbe);

// The border (second) colour to display, with the same highlight, pen-colour
// and grey rules.
void randfarbeermitteln(int32_t position, uint32_t &farbe);
// The two gradient colours to display (kinds 6, 17, 18).
void verlauffarbenermitteln(int32_t position, uint32_t &farbe1, uint32_t &farbe2);

// Whether an entry is drawn on the canvas in question (the renderer's draw
// test for that canvas). The queries call it for every live entry along the
// drawing order, one after another, up to the first transparent one drawn, so
// a test that counts group brackets stays right; dead entries are skipped
// before it is asked.
using Darstellbarkeit = std::function<bool(int32_t position)>;
// Set objektfarben.transparenzvorhanden: 1 when transparency is shown and an
// entry drawn on the canvas is transparent (closed figures and gradients with
// a transparency of 1..254; on screen also pictures with a transparent
// background or an alpha mask, on paper pictures with an alpha mask only).
void transparenzpruefen(const Darstellbarkeit &darstellbar);
void drucktransparenzpruefen(const Darstellbarkeit &darstellbar);

// The grey of an inactive layer for a colour: 191..255 in every channel,
// lighter for lighter colours.
uint32_t grauwertberechnen(uint32_t farbe);
