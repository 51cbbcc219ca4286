// The rooms' steps in the making of the main window. The window builds its
// own controls and, at fixed points, runs the steps the rooms registered for
// a range of ranks, so the order of the whole build stands in one list (the
// ranks below) while the window names no room.
//   Raumphase::anlegen, from TFenster::steuerelementeanlegen and FormCreate:
//     100–199 after the file tool bar: tool palette 100 (werkzeuge), the
//             architecture panel's controls and the engineering bar 102
//             (bauen), the arrow panel's transform panels and the group
//             column 104 (werkzeuge), colour column 110 (stile);
//     200–299 in the status line: macro window 200, macro menus 210 (makro);
//     300–399 after the timers and the status line's wiring: view bars 300
//             (anzeige), layer bar 310, sheets 320 (ebenen), selection
//             buttons 330 (bearbeiten);
//     400–499 after the option panels' row: canvas input 400, coordinate
//             entry 410 (werkzeuge);
//     500–599 after the context menus: import drop 500 (austausch),
//             clipboard buttons 510, tool bar commands 520 (bearbeiten),
//             symbol catalogue 530 (symbole);
//     600–699 after all controls: file buttons 600 (dateien).
//   Raumphase::anmelden, from TFenster::anmelden before the window sets its
//     own registry slots: file commands 100, their state 110, the
//     registry's drawing file slot 120 (dateien), tool
//     families 200 (werkzeuge), text tools 205 (text),
//     the registry's tool slot 220 and tool buttons 230 (werkzeuge), the
//     registry's object information slot 300 (objektinfo), its printer slot
//     310 (druck), its import questions 315 (austausch), its display
//     switches 320 (anzeige), layer modes, sheet
//     menu and layer lists 330 (ebenen), settings store, style lists and
//     style choosers 340 (stile), text bar 350 (text), macro slot 360
//     (makro), the catalogue buttons' timer 370 and the registry's symbol
//     placement slot 375 (symbole), the canvas input's timers 400 (werkzeuge).
//   Raumphase::abmelden, from TFenster::abmelden before the window's own
//     timers stop: the canvas input's timers 400 (werkzeuge), the catalogue
//     buttons' timer 530 (symbole).
//   Raumphase::werkzeugoptionen, from the tool room's building of the option
//     panels, after the variant groups and before the controls placed by
//     them: fill controls 100, pen and style boxes 110, the line ends
//     of new lines 120 (stile).
//   Raumphase::bemassungsleiste, from the tool room's building of the
//     option panels, when the dimension panel's tool bar (ToolBar10_messen)
//     has its buttons, before it is sized and centred: the dimension
//     profile box 100 (stile).
//   Raumphase::gruppenvorstart, gruppennachwechsel, werkzeugnachstart: a
//     room's part of a tool group, rank = the help topic of the group button
//     and of the group's tool buttons (the architecture group 1700, bauen).
//     gruppenvorstart runs when the group button is clicked, before the
//     panels are switched; gruppennachwechsel after they are switched,
//     before the group's tool is started; werkzeugnachstart after a tool
//     was started by the group button or by one of the group's tool
//     buttons, before that button is pressed.
//   Raumphase::werkzeugpanels, when the panels that show lengths in the
//     active layer's unit take unit and values again: distance, chamfer and
//     fillet panels 100 (werkzeuge), the architecture panel 200 (bauen).
//   Raumphase::startwerte, inside the start stages, rank = stage × 100:
//     the autosave clock 700 (dateien), the autostart menu 900 (makro).
//   Raumphase::ersteinrichtung, in stage 3 when this start made the data
//     folders new: the shipped hatches 100 (stile).
//   Raumphase::initialisierung, from the window state's guarded parts, rank
//     = part × 100: the symbol catalogue 100 (symbole); the line style list
//     500 (werkzeuge), the pen choice 510 (stile) before the palette; the
//     text bar 550 (text) after the recent files.
//   Raumphase::ersteanzeige, at the first showing: the dimension profiles
//     100 (stile) before the new drawing, the hatch list 200 (stile) after.
//   Raumphase::aktivierung, at every activation: the recent files are open
//     again 100 (dateien).
//   Raumphase::ersteaktivierung, at the first activation before the command
//     line: the sheet from the printer 100 (druck), the line style offer 110
//     (stile).
//   Raumphase::beenden, when the program ends after the drawing was saved or
//     given up, unless a crash ends it: the autosave files 100 (dateien).
//   Raumphase::aufraeumen, at the tidying before the settings are written:
//     the temporary files 100 (dateien).
//   Raumphase::schliessen, as the window closes: the pen macros 100 (stile).
#pragma once

#include <vector>

#include "shell/fenster/raumruf.h"


enum class Raumphase
{
    anlegen,
    anmelden,
    abmelden,
    werkzeugoptionen,
    bemassungsleiste,
    gruppenvorstart,
    gruppennachwechsel,
    werkzeugnachstart,
    werkzeugpanels,
    startwerte,
    ersteinrichtung,
    initialisierung,
    ersteanzeige,
    aktivierung,
    ersteaktivierung,
    beenden,
    aufraeumen,
    schliessen,
};

// A room registers a step in a static object of this type (the shell is
// linked whole into every program that makes the window).
struct Raumschritt
{
    Raumschritt(Raumphase phase, int rang, Raumruf schritt);
};

// Runs the steps of the phase with von <= rank < bis, in rank order.
void raumschritteausfuehren(Raumphase phase, int von, int bis);

// The ranks registered for a phase, in order (for the check that each is
// there once).
std::vector<int> raumschrittraenge(Raumphase phase);

// A room's part of the 100 ms command-state refresh: it compares its own
// controls with the state and sets them where they differ. A unit registers
// it once from its own file; the refresh calls the parts in that order.
using Auffrischung = Raumruf;
void auffrischunganmelden(Auffrischung auffrischen);
