// The main window's dimension commands: the dimension settings dialog of the
// options menu and the dimension profile box of the measuring panel.
#pragma once

#include <QStringList>

// "&Bemaßung...": the dimension style dialog in its settings mode, modal;
// after OK the drawing is repainted.
void Vermaung2Click();

// The profile box "Bemaßungsprofile" (ComboBox21) in the measuring panel's
// tool bar (ToolBar10_messen), 8 pixels right of its last tool button ("Maße
// addieren"); a step of the tool palette's building, which sizes the bar.
void massprofilboxanlegen();
// The box takes the names and chooses the item (-1 none).
void massprofilboxfuellen(const QStringList &namen, int index);
// At the first showing: the box lists the profiles of the profile folder.
void massprofileeinlesen();
// A profile chosen in the box is applied at once: with a selection to the
// selected dimensions, without one as the current settings, which also go to
// the settings file. A file gone meanwhile does nothing.
void ComboBox21Click(int index);
