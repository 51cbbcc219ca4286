// The fill controls of the area panel and the two side panels they open: the
// fill mode "Füllmodus" with "Rand", the transparency track bar, "In Vorder-
// oder Hintergrund legen", the hatch list with its rotation and the texture
// list with factor and rotation. The area tools read what these controls
// write: global.fuellart and the fill fields of werkzeugoptionen.
#pragma once

#include <QImage>
#include <QString>
#include <QStringList>
#include <cstdint>
#include <functional>

#include "shell/fenster/listeneintrag.h"
#include "styles/schraffurmuster.h"

class QToolButton;
class QWidget;

// The texture libraries of the panel (the chooser offers the first three).
constexpr int texturbibliothekenanzahl = 5;

// The fill kind of new areas from the fill mode (0 "einfarbig gefüllt",
// 1 "mit Schraffur", 2 "mit Textur", 3 "transparent") and the border box:
// 1/4 plain, 3/2 hatched, 5/6 textured (without/with border). A mode outside
// 0..3 fills plainly.
uint8_t fuellartberechnen(int32_t fuellmodus, bool rand);

// A texture entry's caption: the file name without folder and its last 4
// characters, shortened as listeneintragkurz.
QString texturbeschriftung(const QString &pfad);


// Builds the area panel's fill controls and the hatch and texture side
// panels (hidden), connects them and lets the lists' entries drop onto the
// drawing surface.
void flaechenfuellunganlegen();

// "Füllmodus" changed: fill mode and kind, the side panel of the mode, the
// transparency panel, the display switch the mode needs, the panel's row.
void ComboBox1Change();
// "Rand" clicked: the fill kind again, and the pen and line-style boxes shown
// only with a border.
void RandcheckboxClick();
// The hatch list takes the pattern names of the standard folder again and
// selects the current pattern's entry.
void schraffurlistefuellen();
// A hatch list entry was chosen: it becomes the shared pattern.
void schraffurlistboxClick();
// The texture list takes the pictures of the current texture folder again
// (BMP, PNG and JPG files 8 to 1024 pixels wide); pictures that do not
// decode are named in a message and left out.
void refreshtexturen();
// The picture the texture list holds for the library entry (0-based); null
// outside the list.
QImage texturlistenbild(int32_t position);
// The drawing's texture picture at the index (0-based) becomes what the
// texture list shows for the library file of its name, drawn into a new
// opaque bitmap of the picture's size on white, as every texture of the
// drawing is held: a PNG's transparency or a monochrome bitmap's colour
// table is not carried into the drawing. Without such a list entry the
// drawing's own picture is redrawn the same way.
void zeichnungstexturbildsetzen(int32_t index);
// "Pfad für Texturen auswählen": the folder dialog starts in the texture
// folder; a folder chosen becomes it and the list is reloaded. True then.
bool texturordnerwaehlen(QWidget *eltern);
// Library button k (1..5) with its name, number and hint (its folder once
// set); klick runs on a click, rechts on a right-button press.
QToolButton *bibliotheksknopfanlegen(QWidget *eltern, int k, std::function<void()> klick,
                                     std::function<void()> rechts);
// Library k's folder, when it has one, becomes the texture folder and the
// list is reloaded; true then. A library without a folder does nothing.
bool texturbibliothekwaehlen(int k);
// The texture folder becomes library k's folder (and the panel button's hint).
void texturbibliothekmerken(int k);
// A click on the panel's library button k: the library chosen (the button
// stays down, the others go up); one without a folder changes nothing.
void SpeedButton36Click(int k);
// A fresh install's hatch library: the shipped patterns go to the standard
// folder (mitgelieferteschraffureneinrichten); those that could not be
// written are told.
void schraffurbibliothekeinrichten();
// Tidies the hatch library once at the first showing: converts the older
// hatch table "schraffur.ini" of the program folder when the user agrees
// (put aside as "schraffur.old" only when every pattern was written), gives
// the .ZSC files of both hatch folders cleaned names and the standard
// folder's files without a code this installation's code
// (schraffurbibliothekaufraeumen; what it left alone is told, nothing is
// deleted), and fills the hatch lists.
void schraffuren_init();
