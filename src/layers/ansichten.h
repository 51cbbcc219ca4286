// Stored views: storing the current display into a slot of the view table
// and applying a stored view.
#pragma once

#include <QString>
#include <cstdint>

#include "kernel/speicher/ansichtstabelle.h"

// Stores the current display state into the slot (0..60) and names slot 0
// "Originalansicht"; the name of the slot itself is left to the caller.
void ansichtablegen(uint8_t slot);
// Applies a named and stored slot (0..60): switches, layer visibility and
// modes, active layer and sub-layer, sheet, zoom and scroll position. A slot
// that is not named or not stored restores nothing; the closing steps (redraw,
// layer manager, scroll bars, view manager row) always run.
void ansichtzeigen(uint8_t slot);

// --- The view manager's actions on its rows (row k is slot k, 1..60; 0 means
// no row is selected) ---

// The name a row takes when its description is empty: "Ansicht k".
QString ansichtsname(uint8_t zeile, const QString &beschreibung);
// Stores the current display in row k under its description (an empty one
// gives "Ansicht k") and rebuilds the tab bar; then every named slot that
// was never stored is stored from the current display too. Gives the name
// row k now has (empty without a row).
QString ansichtdefinieren(uint8_t zeile, const QString &beschreibung);
// Names row k by its description (an empty one gives "Ansicht k") without
// touching the record or the tab bar; gives the name.
QString ansichtumbenennen(uint8_t zeile, const QString &beschreibung);
// Clears row k and closes the gap: the later views move up one row in their
// order and row 60 becomes empty. Rebuilds the tab bar.
void ansichtloeschenaufruecken(uint8_t zeile);

// The four moves of a row in the view manager.
enum class Ansichtsschritt : uint8_t { hoch, zehnhoch, runter, zehnrunter };
// The row that row k exchanges with for the move; 0 when there is none
// (row 1 upwards, row 60 downwards).
uint8_t ansichtsziel(uint8_t zeile, Ansichtsschritt schritt);
// Exchanges row k with its target and rebuilds the tab bar; gives the
// target (0 when there is none: nothing is exchanged, the bar is rebuilt).
uint8_t ansichtverschieben(uint8_t zeile, Ansichtsschritt schritt);
