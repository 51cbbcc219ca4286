// How the commands of the main window open the layer and sub-layer dialogs
// and ask the layer manager to show the tables again.
#pragma once

class QBoxLayout;
class QDialog;
class QPushButton;
class TFenster;

// The "&OK" (default), "A&bbrechen" and "&Hilfe" row of the layer and
// sub-layer dialogs (Button1 to Button3), right-aligned at the end of the
// dialog's layout.
struct Dialogknoepfe
{
    QPushButton *ok, *abbrechen, *hilfe;
};
Dialogknoepfe dialogknoepfeanlegen(QDialog *dialog, QBoxLayout *layout);

// "Neue Ebene erstellen" ("planteilneu"): when a layer number is free, first
// drops the selection, presets the name "Ebene <n>", shows the dialog modally,
// sets the drawing's modified flag whatever the outcome and clears the
// protection of the sub-layers of that number. True when a layer was created;
// false when no number was free or the dialog was cancelled.
bool neueebeneanlegen(TFenster &fenster);

// "Ebene bearbeiten" ("planteilneu1") for the active layer. True on OK.
bool ebeneneigenschaftenbearbeiten(TFenster &fenster);

// "Neue Unterebene erstellen" ("folieneu") in the active layer: when a
// sub-layer number is free, presets "Unterebene <n>", shows the dialog
// modally and sets the modified flag. True when a sub-layer was created.
bool neueunterebeneanlegen(TFenster &fenster);

// "Unterebene bearbeiten" ("folieneu1") for the active sub-layer; sets the
// modified flag afterwards. True on OK.
bool unterebeneneigenschaftenbearbeiten(TFenster &fenster);

// Refills the layer manager's grid from the tables (its lesedaten); nothing
// while the manager does not exist. Every command that changes layers or
// sub-layers calls it afterwards.
void ebenenmanagerlesedaten();

// Shows the layer manager at its stored placement (modeless), or hides it
// when it is shown: the command Ebenen > "&Ebenenmanager...".
void ebenenmanagerumschalten(TFenster &fenster);
