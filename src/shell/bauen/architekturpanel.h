// The architecture panel of the main window and the engineering bar: the
// size boxes of walls, doors and windows in the current unit, the pen and
// line-style boxes that keep a pen and style per kind of building element,
// the reference side "Bezugspunkt", filled or hatched walls with their
// background, "Mauer-Nennmaß" and the insulation width factor; the commands
// "Mauerseite wechseln" and "Wände berechnen"; the engineering bar with its
// girder import.
#pragma once

class TBSimport;

// Builds the panel's option controls (the panel and its tool bar come with
// the tool palette, made just before) and the engineering bar's button, and
// connects them.
void architekturpanelanlegen();

// The three size boxes anew in the current unit: their items, hints and
// texts (a wall thickness of 0 counts as 365 mm).
void archi_init();
// The size boxes show the texts the wall tools keep.
void architekturtextezeigen();

// The architecture group's start ("Architekturfunktionen" and the panel's
// tool buttons, steps of the tool room's group start, shell/fenster/raum.h):
// before the panels switch the sizes anew; after they switched the hatch
// side panel for hatched walls; after the tool started the options, pen,
// style and background controls of that tool.
void architekturvorstart();
void architekturnachwechsel();
void architekturnachstart();
// The pen and line-style boxes show the element of the current tool.
void architekturstiftezeigen();
// The same while the panel is shown: the command-state refresh keeps the
// building elements' pen boxes in step with their pens (the pen lists are
// copied anew when the pen table changes); a building tool's start fills
// them anyway.
void architekturstiftenachziehen();

// "Bezugspunkt" clicked (0 "Links", 1 "Mitte", 2 "Rechts").
void RadioGroup1Click(int eintrag);
// "Mauerseite wechseln" (Ctrl+M).
void Mauerseitewechsell1Click();
// "Wände berechnen": every layer's walls intersected again.
void Wndeberechnen1Click();
// "Import von Brettschichtholzbindern" (SpeedButton115, and Button777): the
// girder import, then the girder drawn.
void SpeedButton115Click();
// The girder form of the window, made at its first use.
TBSimport &binderform();
