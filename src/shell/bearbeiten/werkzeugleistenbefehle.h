// Controls and menu items of the main window that start no tool: the edit
// buttons of the arrow panel (order, delete, group, ungroup), the undo depth
// slider of the main tool bar, "Heftrand immer links", the deletion of
// identical objects and duplicate polygons, the scale and sheet status
// panels and the right click on the layer bar's visibility buttons. Each is
// a short handler around an operation of another unit.
#pragma once

// Creates the arrow panel's edit buttons and the undo depth slider and
// connects them (after the tool palette and the tool bars exist). An edit
// button (order, delete, group, ungroup) first cancels an open transform
// panel, then runs its command.
void werkzeugleistenbefehleanlegen();

// Slider "Undospeichereinstellung": position 1, 2, 3 keeps 100, 50, 10 undo steps.
void TrackBar2Change(int position);
// "Heftrand immer links": switches the filing margin; the layout view is redrawn.
void HeftrandClick();
// "Löschen aller doppelten" > "&Objekte": lines sharing one line record.
void IdentischenObjekte1Click();
// Right click on "Editierte Bemaßung": the colour that marks edited
// dimensions through the colour dialog; the drawing is redrawn in any case.
void ToolButton34MouseDown();
// "Im- und Export...": the import and export options, modal.
void DXFDWGImport1Click();
// Right click on a snap button: the snap options ("&Fangen..."); on a
// clipboard button: the import and export options.
void ToolButton24MouseDown();
void ToolButton138MouseDown();

// Status panel "Aktueller Maßstab": the drawing options when the active layer
// has no scale of its own, the active layer's dialog otherwise.
void Panel1Click();
// Status panel "Aktuelles Blatt": edits the active sheet.
void Panel24Click();
// Right click on one of the three layer / sub-layer visibility buttons: the
// visible-layers / visible-sub-layers dialog.
void SpeedButton74MouseDown();
void SpeedButton77MouseDown();
