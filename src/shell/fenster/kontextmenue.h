// The drawing surface's context menus and the symbol drop: the menu
// "Kontextmenu" offered on a right click over something picked or selected
// (fitted to it by kontextmenuanpassen just before it opens), the menu
// "Kontextmenu2" over empty space, and the insertion of a symbol file
// dragged onto the surface.
#pragma once

class QMainWindow;
class TZeichnungsansicht;

// Builds both context menus as children of the window, with their commands,
// and makes the surface accept dropped symbol files.
void kontextmenueanlegen(QMainWindow &fenster, TZeichnungsansicht &ansicht);

// Sets enabled state, visibility and captions of "Kontextmenu" from the
// selection count and the kind of the picked entry.
void kontextmenuanpassen();

// Inserts the symbol file eingabe.ziehsymbol as the new selection, scaled
// to the active layer's scale and turned by eingabe.ziehwinkel, with
// punkt1 at its anchor point, and puts the arrow tool into its drag state
// 119. Nothing happens while no file is named.
void ziehsymboleinsetzen();

// Drops the symbol being dragged at the window pixel (x, y): the anchor
// point comes to lie there and the arrow tool becomes current.
void ziehsymbolablegen(int x, int y);
