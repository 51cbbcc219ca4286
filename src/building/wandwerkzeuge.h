// The wall tools 701 to 706 as one tool family: single wall, wall chain,
// niche or opening, door, window and insulation. The canvas input calls the
// entries through the tool-family table (x, y: window pixels of the canvas);
// the coordinate-entry panel calls the same clicks with typed points.
//
// Step 1 shows the crosshair; the first click takes the first point (walls,
// insulation) or picks the wall to cut into (niche, door, window); step 2
// shows the element the second click would make as an XOR band; the second
// click creates it in one undo step (a chain stays in step 2 with the wall's
// end as the next start; the insulation goes on to step 3, whose click gives
// the side). The finish (right click, Esc in the chain) closes a chain of
// three points or more with a closing wall.
#pragma once

#include <QString>
#include <cstdint>

#include "geometrie/punkt.h"
#include "input/werkzeugablauf.h"

class Wandfamilie : public Werkzeugablauf
{
public:
    Wandfamilie() : Werkzeugablauf(3) {}
    void punktsetzen(int schritt, int32_t x, int32_t y) override;
    void schrittbewegen(int schritt, int32_t x, int32_t y) override;
    // Closes a running chain of three points or more; every tool back to
    // its first step.
    void werkzeugbeenden() override;
    void vorschauloeschen() override;

protected:
    void bandfigur(int schritt, Band &band, Punkt p, bool neu) override;

private:
    void anfangsetzen(int32_t x, int32_t y);
    void erzeugen();
    void daemmungsetzen();
    void wanderzeugen();
    void fenstererzeugen();
    void tuererzeugen();
    void nischeerzeugen();
    void kettenschluss();
};

// Registers it in the tool-family table.
void wandfunktionenanmelden();

// --- The panel's values -------------------------------------------------------

// Reads the three size texts of the panel in the current unit at the active
// layer's scale into the tool state (at the first click and at every
// step-2 move). A text that is no number, or no positive size, takes the
// default (wall 365 mm, door 1010 mm, window 1260 mm) and the text is
// rewritten with it in the current unit; false then, and the panel is asked
// to show the new text.
bool fensterbreitelesen();
bool tuerbreitelesen();
bool wandstaerkelesen();
// A size in millimetres as the panel's text in the current unit ("36,5"
// with the unit cm).
QString groessentext(double millimeter);
// The panel's reading of a typed size (ComboBox14/16/17 changed): the text is
// kept; a number in the current unit gives the size in millimetres, a text
// that is no number the default; an empty text changes nothing.
void wandtextgeaendert(const QString &text);
void tuertextgeaendert(const QString &text);
void fenstertextgeaendert(const QString &text);

// --- The reference side ---------------------------------------------------------

// "Bezugspunkt" chose a side (0 "Mitte", 1 "Links", 2 "Rechts"); acts only
// in tools 701 and 702: a preview of the second step is drawn again on the
// new side at once.
void bezugsseitesetzen(uint8_t seite);
// "Mauerseite wechseln": 0 → 1 → 2 → 0 in tools 701 and 702. True when it
// acted (the panel then shows the new side).
bool mauerseitewechseln();

// --- The geometry the clicks and previews share (window pixels) ------------------

// The corners of a wall from P1 to P2: sides A (right of the direction) and
// B, axis C, by the reference side and half the thickness h.
struct Wandecken
{
    Punkt a1, a2, b1, b2, c1, c2;
};
Wandecken wandeckenberechnen(Punkt p1, Punkt p2, double h, uint8_t bezugsseite);

// The start of an opening of direction and length D onto the picked outline
// E1 → E2 (window pixels): the clamping rule keeps it within E, and an
// opening longer than E ends flush with E2.
Punkt oeffnungklemmen(Punkt f, Punkt d, Punkt e1, Punkt e2);
