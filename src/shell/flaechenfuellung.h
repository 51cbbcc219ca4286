// The fill controls of the area panel and the two side panels they open: the
// fill mode "Füllmodus" with "Rand", the transparency track bar, "In Vorder-
// oder Hintergrund legen", the hatch list with its rotation and the texture
// list with factor and rotation. The area tools read what these controls
// write: global.fuellart and the fill fields of werkzeugoptionen.
#pragma once

#include <QString>
#include <QStringList>
#include <cstdint>

class TFenster;

// The fill kind of new areas from the fill mode (0 "einfarbig gefüllt",
// 1 "mit Schraffur", 2 "mit Textur", 3 "transparent") and the border box:
// 1/4 plain, 3/2 hatched, 5/6 textured (without/with border). A mode outside
// 0..3 fills plainly.
uint8_t fuellartberechnen(int32_t fuellmodus, bool rand);

// A list entry's caption: names of 14 characters or more become their first
// 6 characters + ".." + their last 5.
QString listeneintragkurz(const QString &name);

// The display names of the hatch patterns of the standard folder: every .ZSC
// file's name less the "()" and installation code (or less ".ZSC" where it
// carries none), sorted, each once.
QStringList schraffurlistennamen();

// Builds the area panel's fill controls and the hatch and texture side
// panels (hidden) and connects them.
void flaechenfuellunganlegen(TFenster &f);

// "Füllmodus" changed: fill mode and kind, the side panel of the mode, the
// transparency panel, the display switch the mode needs, the panel's row.
void ComboBox1Change(TFenster &f);
// "Rand" clicked: the fill kind again, and the pen and line-style boxes shown
// only with a border.
void RandcheckboxClick(TFenster &f);
// The hatch list takes the pattern names of the standard folder again and
// selects the current pattern's entry.
void schraffurlistefuellen(TFenster &f);
// A hatch list entry was chosen: it becomes the shared pattern.
void schraffurlistboxClick(TFenster &f);
// The texture list takes the pictures of the current texture folder again.
void refreshtexturen(TFenster &f);
// Tidies the hatch library once at the first showing: converts the older
// hatch table "schraffur.ini" of the program folder when the user agrees,
// gives the .ZSC files of both hatch folders cleaned names, gives the
// standard folder's files without a code this installation's code, deletes
// its files under 10 bytes, and fills the hatch list.
void schraffuren_init(TFenster &f);
// Places the visible side panels at the right edge of the drawing area.
void seitenpanelesetzen(TFenster &f, int rechts, int oben, int hoehe);
