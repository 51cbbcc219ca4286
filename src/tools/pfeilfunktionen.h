// The arrow tool (unit Pfeilfunktionen): selecting by click, frame and
// polygon, moving and stretching the selection by its frame handles, dragging
// the edit grips of one picked object, moving the current sheet, and the
// picking tools that share its entries: zoom window (107), information (120),
// pick colour (130), pick properties (131), origins (132), reference point
// (134), polygon selection (139), property transfer (140), pixel fill (141),
// rotate parallel (142), mirror (601, 602) and the radial copies (604, 605).
// The first click of tool 100 writes its drag state into global.funktion:
// 110-112 and 114-118 the frame handles, 119 a move, 606 a grip drag. One
// entry per click and per pointer move of the step (x, y: window pixels of the
// canvas), a finish and a clear routine; the canvas input calls them through
// the tool-family table.
#pragma once

#include <QString>
#include <cstdint>

// First click: x, y the unsnapped press; global.punkt1x/y hold the snapped one.
void pfeilpunkt1setzen(int32_t x, int32_t y);
// Second click or the button release that applies the drag state.
void pfeilpunkt2setzen(int32_t x, int32_t y);
// Pointer moves before the first click and during step 2.
void pfeilschritt1bewegen(int32_t x, int32_t y);
void pfeilschritt2bewegen(int32_t x, int32_t y);
// The step-1 marker and the step-2 figure drawn once more at the remembered
// point (gummibandx/y), which erases them; nothing when none is shown.
void pfeilvorschau1zeichnen();
void pfeilvorschau2zeichnen();
// Finish (right click, Esc with the zoom tool, cancel).
void pfeilwerkzeugbeenden();
// Erases the previews on screen (the tool reset).
void pfeilvorschauloeschen();

// Fills the arrow family's row of the tool-family table.
void pfeilfunktionenanmelden();

// Who the user is among the comment authors (kommentarautoren): the last
// row 1..20 whose login name equals name (case-sensitive) gives the number
// and the initials; with none, the first row whose name is empty (initials
// empty), else 0.
struct Kommentarautor
{
    uint8_t nummer = 0;
    QString kuerzel;
};
Kommentarautor kommentarautorermitteln(const QString &name);
