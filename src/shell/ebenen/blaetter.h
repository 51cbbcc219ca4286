// The main window's side of the sheets and the stored views: the menu
// "Blätter" (new, activate, delete, edit a sheet), the sheet panel with its
// back and forward buttons and number field, the View menu's "Blatt&rand"
// and "Ansichten&manager....", and the views tab bar below the drawing with
// its "Bildauschnitt beibehalten" button.
#pragma once

// Builds the sheet panel in the layer bar (which must exist by then) and the
// tab bar's button and connects the 64 sheet entries of the menu and the tab
// bar.
void blaetteranlegen();

void NeuesBlatt1Click();
void AktuellesBlatt1Click();
void AktuellesBlattlschen1Click();
void AktuellesBlattbearbeiten1Click();
void Blattrand1Click();
void Ansichtmerken1Click();
// A sheet entry of the menu was chosen: that sheet is activated (the
// drawing moves so that it lies centred) and the drawing is redrawn.
void blattaktivierenClick(int blatt);
// "Blatt zurück" and "Blatt vor": the neighbouring sheet, shown whole.
void SpeedButton63Click();
void SpeedButton64Click();
// A sheet number typed into the sheet panel's field.
void Edit2Change();
void Edit2Exit();

// The sheet panel shows the active sheet and the number of sheets; it is
// visible only with two or more sheets.
void blattpanelsetzen();
// The same when anything of it differs from the state; the command-state
// refresh calls it. A number being typed into the field stays while the
// current sheet is the one the field was last given.
void blattpanelauffrischen();
// The three commands of the current sheet.
void blattbefehlesetzen(bool an);

// The views tab bar: "Freie Ansicht" and one tab per named view; it is
// shown only while a named view exists.
void ansichtsreiterfuellen();
void ansichtsreiterwaehlen(int reiter);
// Tab t chosen: tab 0 selects the view manager's "Freie Ansicht", tab t the
// t-th named view, which is applied.
void ansichtencontrolChange(int reiter);
