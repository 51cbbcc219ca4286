// The measuring and dimensioning tools 301-319: one entry per click, the
// finish and the clear routine, and the state the clicks share with the
// pointer moves (tools/messbaender). The canvas input calls the entries
// through the tool-family table; x, y are window pixels of the canvas.
//
// Points: global.klickpunkt1x/y is the snapped pointer in window pixels
// until the first click converts it to drawing units and keeps it as the
// first point; global.klickpunkt2x/y and messzustand.klickpunkt3x/y,
// klickpunkt4x/y are drawing units, messzustand.klickpunkt5x/y window
// pixels, all as the pointer moves leave them (tools/messzustand.h). The
// tool options are werkzeugoptionen.ohnemasslinie, kettehorizontal,
// kettevertikal, messwahlzustand (1: the distance tools 301 and 318 make
// opening dimensions) and flaechenwahlmodus; the running label text is
// bemassung.masszahltext, the running number of a multiple dimension
// bemassung.mehrfachzaehler and the label offset of the next dimension
// bemassung.zusatzwertvorgabe.
#pragma once

#include <cstdint>

#include "tools/messzustand.h"

// What only the clicks keep beside the shared state.
struct TMessklicks
{
    // Polygon edges of the first and second picked line.
    int32_t segment1 = 0, segment2 = 0;
    uint8_t hoehenangabe = 0;  // the dimension being created carries an opening height
    double oeffnungshoehe = 0; // last opening height, millimetres
};

extern TMessklicks messklicks;

// The chains 311 (each member from the previous one's end) and the multiple
// dimension 312 (each member from the common first point): what a member
// waiting for its hand-placed label needs. Drawing units. Not cleared by
// the finish; the next chain start overwrites it.
struct TMesskette
{
    int32_t kettenzaehler = 0;                   // members placed or waiting by a fifth click
    double kettenstartx = 0, kettenstarty = 0;   // first point of the chain
    double kettenvorpunktx = 0, kettenvorpunkty = 0; // start of the waiting member (311)
    double kettenendex = 0, kettenendey = 0;     // end of the waiting member; the next one starts here
    double kettenlagex = 0, kettenlagey = 0;     // third point of the first member
    double kettenlinienx1 = 0, kettenlinieny1 = 0, kettenlinienx2 = 0, kettenlinieny2 = 0; // its dimension line
};

extern TMesskette messkette;

void messpunkt1setzen(int32_t x, int32_t y);
void messpunkt2setzen(int32_t x, int32_t y);
void messpunkt3setzen(int32_t x, int32_t y);
void messpunkt4setzen(int32_t x, int32_t y);
void messpunkt5setzen(int32_t x, int32_t y);
// Ends whatever the tools do: step 1, previews erased, funktion :=
// letztefunktion (318 turned chain is 318 again).
void messwerkzeugbeenden();
// Erases the figures of every set step flag; the flags stay.
void messvorschauloeschen();

// Fills the measuring family's row of the tool-family table.
void messfunktionenanmelden();

