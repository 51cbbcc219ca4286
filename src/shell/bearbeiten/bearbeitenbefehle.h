// The edit commands of the menu "&Bearbeiten" and their context-menu twins:
// delete, order, lock, group, duplicate, align and mirror the selection, and
// the node editing that "Löschen" and "Duplizieren" do while one object's
// nodes are being dragged (tool 606). Each command decides its undo step,
// calls the object store and redraws.
#pragma once

#include <cstdint>

// "&Löschen": a node in node editing, else the selection in a new undo step.
void MarkiertenBereich1Click();
// Context menu "Löschen": snapshot, evaluate, remove the selected entries.
void Lschen2Click();
void Nachvornebringen1Click();
void Nachhintenbringen1Click();
void Fixieren1Click();
void Fixierunglsen1Click();
void Fixierungtemporrdeaktivieren1Click();
// "Gruppieren" (Ctrl+G) and "Gruppe auflösen" (Ctrl+Alt+G) of the menu.
void Gruppieren2Click();
void Gruppeauflsen2Click();
// Context menu "Gruppieren..." and "Gruppe auflösen".
void Gruppieren1Click();
void Gruppeauflsen1Click();
// "Gruppe auflösen inkl. Untergruppen" of the menu and of the context menu:
// the selected groups lose every bracket level, nested groups included.
void GruppeauflsenUntergruppen2Click();
void GruppeauflseninklUntergruppen1Click();
// "D&uplizieren": a node in node editing, else the selection in a new step.
void Duplizieren1Click();
void Duplizieren2Click();
// Aligning: modes 1 left .. 6 vertically centred.
void ausrichtenbefehl(uint8_t modus);
// "Um den &Mittelpunkt zentriert": centred horizontally, then vertically, in
// one undo step.
void UmMittelpunktzentriert1Click();
// Mirroring starts the arrow tool's mirror state (601 without, 602 with copy).
void MitKopie1Click();
void OhneKopie1Click();
void SpiegelnmitKopie1Click();
void SpiegelnohneKopie1Click();
// Context menu "Drehen": the rotate command of the menu.
void Drehen3Click();
// "Farbe aus&wählen": the pick-colour tool 130.
void Farbesuchen1Click();

// Node editing on the point marks of the picked object (griffpunkte,
// global.griffpunktanzahl), the current node given by its number. False when
// nothing was changed. Duplication refuses with a German message when the
// mark list is full.
bool knotenloeschen(int32_t knoten);
bool knotenduplizieren(int32_t knoten);
