// The measuring and dimensioning tools 301-319: the family object with one
// click and one pointer move per step, the finish, and the state the clicks
// share with the moves. The canvas input calls the entries through the
// tool-family table; x, y are window pixels of the canvas.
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

#include "input/werkzeugablauf.h"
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

// The measuring family: steps 1 to 5. The clicks and the finish live in
// messwerkzeuge.cpp, the moves and their bands in messbaender.cpp. The band
// point is window pixels in steps 1 and 5 and drawing units in steps 2 to 4,
// so each step's figure draws its own crosshair.
class Messfamilie : public Werkzeugablauf
{
public:
    Messfamilie() : Werkzeugablauf(5) {}
    void punktsetzen(int schritt, int32_t x, int32_t y) override;
    // Snaps the pointer into the step's point, erases the band on the screen
    // and draws the band of the next click.
    void schrittbewegen(int schritt, int32_t x, int32_t y) override;
    // Ends whatever the tools do: step 1, the band erased, funktion :=
    // letztefunktion (318 turned chain is 318 again); also on the cancel.
    void werkzeugbeenden() override;

protected:
    void bandfigur(int schritt, Band &band, Punkt p, bool neu) override;
    bool mitfadenkreuz(int) const override { return false; }

private:
    void punkt1setzen(int32_t x, int32_t y);
    void punkt2setzen(int32_t x, int32_t y);
    void punkt3setzen();
    void punkt4setzen();
    void punkt5setzen();
    void schritt1bewegen(int32_t x, int32_t y);
    // The new band of a step at p (drawing units in steps 2 to 4); the point
    // the figure settles on goes to (px, py) before the readout and is
    // remembered as the band point.
    void bandzeichnen(int schritt, Punkt p, double &px, double &py);
};

// The measuring family's object.
Messfamilie &messfamilie();
// Erases the band of the current step; the flags stay.
void messvorschauloeschen();

// Registers the measuring family in the tool-family table.
void messfunktionenanmelden();
