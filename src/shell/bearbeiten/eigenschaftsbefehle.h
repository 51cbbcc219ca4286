// The edit commands around object properties and duplicates: picking the
// properties of an object (tool 131), replacing properties in the selection
// ("Eigenschaften ersetzen...") and deleting duplicate lines or circles and
// ellipses ("Löschen aller doppelten").
#pragma once

// "&Eigenschaften auswählen " (hidden): tool off, the picking cursor, tool 131.
void Eigenschaftsuchen1Click();
// "Eigenschaften ersetzen...": the dialog "eigenschaftendialog", modal.
void Eigenschaftenersetzen1Click();
// "Löschen aller doppelten" > "&Linien..." and "&Kreise && Ellipsen...": the
// dialog "duplikate" asks for scope and strictness, then the search runs.
void DoppeltenLinien1Click();
void DoppeltenKreiseEllipsen1Click();
void DoppeltenPolygone1Click();
