// A new, empty drawing: what the menu command "&Neue Zeichnung ", closing a
// drawing and the main window's first showing leave behind.
#pragma once

class QWidget;

// Turns the current drawing into a new empty one (neuezeichnunganlegen): one
// layer "Ebene 1" with one sub-layer "Unterebene 1", one sheet "Blatt 1" of the
// current sheet size centred in the working area, the user and grid origin 20
// units in from the sheet's lower left corner, no views, no undo history, no
// file name, not modified. The sheet size and the settings stay.
void neuezeichnunganlegen();

// "&Neue Zeichnung " (Neu1Click): the save question, then a new drawing;
// Abbrechen, a cancelled or a failed save keep the current one.
void neuezeichnung(QWidget *eltern);

// One sheet "Blatt 1" of the current sheet size: the sheet menu's items
// emptied and hidden.
void blaetterzuruecksetzen();
