// The menu "Auswahl" and its kin: select everything, nothing, the inverse,
// the active layer or sub-layer, a named group, the visible objects of a kind
// or of the current attribute or of a typed property; narrow a selection by
// kind; and "Löschen aller sichtbaren", which deletes the objects of a kind.
// The store routines decide the objects; these handlers decide which routine
// runs and how the result is shown.
#pragma once

#include <QString>

// Handlers of the menu rows.
void Alles1Click();
void Auswahlaufheben1Click();
void Auswahlumkehren1Click();
void AktiverPlanteil1Click();
void AktiveEbene2Click();
void Gruppe1Click();
void LetztesElement2Click();
void Winkel1Click();
void Lnge1Click();
void Durchmesser1Click();
void Schriftgre1Click();
void Schriftart1Click();
// "Auswahl nach Eigenschaft" by the current attribute.
void AktuelleFarbe1Click();
void AktuellerStift1Click();
void AktuellerLinienstil1Click();
void AktuellerMarkertyp1Click();
void AktuellerHilfsmarkertyp1Click();

// The kind families, in the order of the menu's kind table: select all
// visible, delete all visible, deselect all, deselect all but.
enum class Auswahlfamilie { auswaehlen, loeschen, abwaehlen, behalten };
// Runs the entry of the kind (the kind table's name, e.g. "Linien") in the family.
void auswahlartausfuehren(Auswahlfamilie familie, const QString &art);

// The three scope buttons of the upper tool bar ("Auswahl auf der aktiven
// Unterebene der aktiven Ebene", "... sichtbaren inaktiven Unterebenen der
// aktiven Ebene", "... allen sichtbaren inaktiven Ebenen"): each copies its
// Down state into its scope switch of the selectability test.
void auswahlknoepfeanlegen();
// The buttons' Down states from the switches (after the settings are read).
void auswahlknoepfezeigen();

// Gives the kind entries of the four family submenus their captions,
// commands and places (the menu bar runs it once it is built); an entry
// without a command in its family stays out of the menu.
void auswahlartenanschliessen();
