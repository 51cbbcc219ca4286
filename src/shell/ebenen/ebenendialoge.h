// How the commands of the main window open the layer and sub-layer dialogs
// and ask the layer manager to show the tables again.
#pragma once

#include <cstdint>

class QBoxLayout;
class QDialog;
class QLineEdit;
class QPushButton;

// The "Bezeichnung" box with the name field (Edit1) of the layer and
// sub-layer dialogs, added to the dialog's layout.
QLineEdit *bezeichnungsfeldanlegen(QDialog *dialog, QBoxLayout *layout);

// Checks the typed name as dialogebenennamenfehler does; on a fault warns,
// puts the focus back into the field and answers false.
bool dialognamepruefen(QLineEdit *feld, uint8_t planteil, uint8_t ausgenommen);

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
bool neueebeneanlegen();

// "Ebene bearbeiten" ("planteilneu1") for the active layer. True on OK.
bool ebeneneigenschaftenbearbeiten();

// "Neue Unterebene erstellen" ("folieneu") in the active layer: when a
// sub-layer number is free, presets "Unterebene <n>", shows the dialog
// modally and sets the modified flag. True when a sub-layer was created.
bool neueunterebeneanlegen();

// "Unterebene bearbeiten" ("folieneu1") for the active sub-layer; sets the
// modified flag afterwards. True on OK.
bool unterebeneneigenschaftenbearbeiten();

// Refills the layer manager's grid from the tables (its lesedaten); nothing
// while the manager does not exist. Every command that changes layers or
// sub-layers calls it afterwards.
void ebenenmanagerlesedaten();

// Shows the layer manager at its stored placement (modeless), or hides it
// when it is shown: the command Ebenen > "&Ebenenmanager...".
void ebenenmanagerumschalten();
