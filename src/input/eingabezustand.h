// State of the canvas input: the freehand stroke, middle-button panning,
// the clicks a context menu or the overview swallow, the pointer tool's
// double click, the symbol drag from the catalogue, the key state of the
// canvas keys and the flags that macros and the drag tools leave for the
// canvas handlers. The tool number, step flags and clicked points live in
// global; the pointer position and panning flag in the surface's state.
#pragma once

#include <QString>
#include <cstdint>

#include "platform/feld.h"

// One mouse event as the handlers keep it for later (the pointer tool's
// double-click test holds back its single click).
struct tmausereignis
{
    int knopf = 0;        // Qt::MouseButton
    int knoepfe = 0;      // Qt::MouseButtons held
    int tasten = 0;       // Qt::KeyboardModifiers
    int32_t x = 0, y = 0; // window pixels of the canvas
};

struct TEingabezustand
{
    // --- Freehand strokes (tools 40 and 41) in the shared point buffer ---
    uint8_t freihandaktiv = 0;
    // --- Mouse-down ---
    uint8_t gruppenignorieren = 0;   // the pick ignores group nesting
    int32_t panstartx = 0, panstarty = 0;     // last point of the middle-button pan
    int32_t mittelklickx = 0, mittelklicky = 0; // where the middle button went down
    uint8_t kontextmenuoffen = 0;    // a canvas context menu opened; the next click only closes it
    uint8_t fuellenlaeuft = 0;       // the pixel-based area fill renders
    uint8_t markierungsanzeige = 0;  // the pick shows marked objects in the highlight colour
    // The pointer tool's double-click test: 0 none, 1 the first press is
    // held back (up to 150 ms), 2 it was released (a second press within
    // 250 ms is the double click).
    uint8_t doppelklickphase = 0;
    int64_t doppelklickzeit = 0;     // laufzeitms() of the press or of the release
    tmausereignis zurueckgehaltenerdruck;
    tmausereignis zurueckgehaltenesloslassen;
    // --- Mouse move ---
    uint8_t mausbewegungsperre = 0;  // a macro locked the canvas's mouse handling
    QString ziehsymbol;              // symbol file dragged from the catalogue, empty: none
    uint8_t ziehankerpunkt = 1;      // point of the dragged symbol held at the pointer: 1 centre, 2 top left,
                                     // 3 top right, 4 bottom left, 5 bottom right
    float ziehwinkel = 0.0f;         // degrees the dragged symbol is turned by on insertion
    uint8_t mausgezogen = 0;         // dragged with a button held since the step began: the release finishes it
    uint8_t symbolziehen = 0;        // a symbol is being dragged into the drawing
    uint8_t blattkantenzug = 0;      // the pointer drags an edge of the current sheet
    int32_t zeigerform = 0;          // the canvas's current cursor shape (Qt::CursorShape, 256 + n: own cursor n)
    // --- Mouse-up ---
    uint8_t zugbewegt = 0;           // the pointer moved since the drag began
    QString makroprogramm;           // the macro started from the menu, empty: from the editor
    // --- Keys ---
    int32_t mauspositionx = 0, mauspositiony = 0; // pointer on the screen at the last canvas key
    uint8_t griffwechsel = 0;        // the selection drag hands the pointer the next grip
    uint8_t pfeiltastengehalten = 0; // arrow keys held: bit 0 left, 1 right, 2 up, 3 down
};

extern TEingabezustand eingabe;
