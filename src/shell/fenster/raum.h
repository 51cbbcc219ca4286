// The rooms' steps in the making of the main window. The window builds its
// own controls and, at fixed points, runs the steps the rooms registered for
// a range of ranks, so the order of the whole build stands in one list (the
// ranks below) while the window names no room.
//   Raumphase::anlegen, from TFenster::steuerelementeanlegen and FormCreate:
//     100–199 after the file tool bar: tool palette 100 (werkzeuge),
//             colour column 110 (stile);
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
//     own registry slots: file commands 100, their state 110 (dateien), tool
//     families 200, transform panels 210, the registry's tool buttons 220
//     (werkzeuge), the registry's object information slot 300 (objektinfo),
//     its printer slot 310 (druck) and its style choosers 350 (stile).
//   Raumphase::werkzeugoptionen, from the tool room's building of the option
//     panels, after the variant groups and before the controls placed by
//     them: fill controls 100, pen and style boxes 110, the line ends
//     of new lines 120 (stile).
#pragma once

#include <vector>

class TFenster;

enum class Raumphase { anlegen, anmelden, werkzeugoptionen };

// A room registers a step in a static object of this type (the shell is
// linked whole into every program that makes the window).
struct Raumschritt
{
    Raumschritt(Raumphase phase, int rang, void (*schritt)(TFenster &));
};

// Runs the steps of the phase with von <= rank < bis, in rank order.
void raumschritteausfuehren(TFenster &fenster, Raumphase phase, int von, int bis);

// The ranks registered for a phase, in order (for the check that each is
// there once).
std::vector<int> raumschrittraenge(Raumphase phase);
