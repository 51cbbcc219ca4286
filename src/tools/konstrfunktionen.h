// The construction and guide-line tools (unit Konstruktionsfunktionen):
// perpendiculars, parallels, angled lines, middle lines, bisectors,
// parallelogram completion, tangents, tangential and concentric arcs, built on
// lines and circles already in the drawing, as drawing lines (tools 200-213)
// or as guide lines (803-812). One entry per click and per pointer move of the
// step the tool is in (x, y: window pixels of the canvas), a finish and a
// clear routine; the canvas input calls them through the tool-family table.
#pragma once

#include <cstdint>

// Clicks of steps 1 to 4.
void konstrpunkt1setzen(int32_t x, int32_t y);
void konstrpunkt2setzen(int32_t x, int32_t y);
void konstrpunkt3setzen(int32_t x, int32_t y);
void konstrpunkt4setzen(int32_t x, int32_t y);
// Pointer moves while step 1 to 4 is expected.
void konstrschritt1bewegen(int32_t x, int32_t y);
void konstrschritt2bewegen(int32_t x, int32_t y);
void konstrschritt3bewegen(int32_t x, int32_t y);
void konstrschritt4bewegen(int32_t x, int32_t y);
// Finish (right click, Esc, cancel): drops the construction, creates nothing.
void konstrwerkzeugbeenden();
// Erases the rubber band on the screen (the tool reset).
void konstrvorschauloeschen();

// Fills the construction family's row of the tool-family table.
void konstrfunktionenanmelden();

// The construction state the later clicks build on (drawing units unless
// pixels are said). Exposed for the tests and the status readout.
struct TKonstruktionszustand
{
    double bezugspunktx = 0.0, bezugspunkty = 0.0; // the first click (pixels for 210 and 806)
    double zielpunktx = 0.0, zielpunkty = 0.0;     // the constrained cursor of step 2
    double referenzx1 = 0.0, referenzy1 = 0.0, referenzx2 = 0.0, referenzy2 = 0.0;
    double fusspunktx = 0.0, fusspunkty = 0.0;     // anchor of the construction
    float konstrwinkel1 = 0.0f, konstrwinkel2 = 0.0f, konstrwinkel3 = 0.0f;
    double kreismittex = 0.0, kreismittey = 0.0, kreisradiusx = 0.0, kreisradiusy = 0.0;
    double kreisverhaeltnis = 1.0;
    double zielradiusx = 0.0, zielradiusy = 0.0;   // radii of the concentric result
    double bogenradius = 0.0;                      // cursor distance from the picked centre
    double radiusdifferenz = 0.0;
    double bandradiusy = 0.0;                      // vertical radius of the concentric band
    double versatzx1 = 0.0, versatzy1 = 0.0, versatzx2 = 0.0, versatzy2 = 0.0;
    bool winkelschnittgefunden = false;            // the angled line meets the reference
    double linienschnittx = 0.0, linienschnitty = 0.0; // vertex of the bisected angle
    float halbierungswinkel = 0.0f;
    double segmentanfangx = 0.0, segmentanfangy = 0.0; // start of the bisector segment, pixels
    int32_t linienanzahl = 1;
    double teilungsprozent = 50.0;
    double linienversatzx = 0.0, linienversatzy = 0.0; // pixels, first to second division point
    double hilfslinienabstand = 0.0;               // remembered fixed distance (208, 807, 213)
    double konzentrikabstand = 0.0;                // remembered distance of 812
    bool tangentenpunktgefunden = false;           // the tangent point belongs to the cursor
    double tangentenpunktx = 0.0, tangentenpunkty = 0.0;
    bool hilfsliniegefunden = false;               // the one-click guide line has a line
};

extern TKonstruktionszustand konstr;
