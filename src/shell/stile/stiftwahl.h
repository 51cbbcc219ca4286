// The current pen, line style and line ends of the tool panels: the pen
// boxes "Aktueller Zeichenstift" of the line, area, construction and edit
// panels, their style boxes "Aktueller Linienstil", the start and end symbols
// of new lines with their size, the leader line of the note texts (pen,
// style, start symbol and its size) and the guide-line panel's type, colour
// and layer switch. The handlers set the program-wide current attributes the
// tools give to new objects and keep the twin boxes showing the same choice;
// they never change selected objects. A choice of the user releases the slot
// buttons of the quick-access window (resetstifte).
#pragma once

#include <QString>
#include <cstdint>

#include "shell/fenster/stiftbox.h"

class QComboBox;

// --- Pen lists ---

// Entry n of the main window's pen list "Aktueller Zeichenstift": the caption
// and the pen's picture.
void stiftlisteeintragsetzen(int stift, const QString &text);
// The pen lists of the other panels (ComboBox3, ComboBox4, ComboBox10,
// ComboBox12, ComboBox15, ComboBox19, ComboBox29) take copies of the entries
// of "Aktueller Zeichenstift", which shows the current pen; ComboBox29 shows
// the leader's pen, ComboBox15 and ComboBox19 the building elements' pens.
void stiftlistekopieren();
// The whole pen list from the pen table ("Haarlinie", then pens 1..24 with
// their widths and pictures), then its copies.
void stiftlistenfuellen();

// --- Handlers ---

// A pen chosen in "Aktueller Zeichenstift" of the line (ComboBox9), area
// (ComboBox3), construction (ComboBox4) or edit panel (ComboBox10): it
// becomes the current pen and the four boxes show it. In context-help mode
// the construction panel's box shows its help topic instead.
void ComboBox9Click(QComboBox &sender);
// A key pressed in a pen box while the right mouse button is held: the pen
// table opens (form "stifte").
void ComboBox9KeyDown();
// A style chosen in "Aktueller Linienstil" (ComboBox6, ComboBox7, ComboBox11,
// ComboBox20): the current line style by the offered-style list (then the
// four boxes show the same position) or by the position rule.
void ComboBox6Change(QComboBox &sender);
// The four "Aktueller Linienstil" boxes show the current line style (a
// macro's SETDASH chose it): its entry of the offered-style list, or its
// list position; a style without an entry leaves the boxes without a choice.
void linienstilzeigen();
// Line ends of new lines from "Aktueller Linienanfang", "Aktuelles
// Linienende" and "Größe der Linienenden": the position plus the size code.
void linienendenberechnen();
// "Größe der Linienenden" moved: its hint names the size, both ends follow.
void TrackBar5Change();
// The note leader: pen, style (position rule), start symbol with its size.
void ComboBox29Click();
void ComboBox30Change();
void ComboBox31Change();
void TrackBar6Change();
// The marker size track bars: hint and size of new markers.
void TrackBar7Change();
void TrackBar8Change();
// The guide-line type "Hilfslinienstil" (1..5), its colour swatch "Farbe für
// Hilfslinien" (the colour dialog; the type list repainted in the colour) and
// "Hilfslinien auf Ebenen" (full redraw).
void ComboBox2Change();
void hlfarbenpanelMouseDown();
void CheckBox10Click();

// --- Set-up ---

// Creates the construction panel's pen and style boxes, the note leader's
// controls and the guide-line panel's type list, swatch and layer switch;
// fills the line-end lists with their pictures and connects every pen, style
// and end control of the tool panels.
void stiftwahlanlegen();
// After the style lists are filled: the leader's boxes and the guide-line
// panel show the current settings.
void stiftwahlzeigen();
