// The text tools: a flow text placed at a click (500), turned along the
// direction of a second click (502, 503) or repeated without the editor
// (506), and a comment with its author's stamp (508). The text is typed in
// the flow-text editor, shown modally; what it gives back becomes a text
// record (kind 17, a comment kind 18) in one undo step. The canvas input calls the entries through the
// tool-family table (x, y: window pixels of the canvas).
#pragma once

#include <QString>
#include <cstdint>
#include <functional>

class Leinwand;
class TfTextEditor;

// The sample text of the text and note previews: the fixed word, written by
// 'schreiben' on the canvas surface in a 12-pixel Verdana turned by winkel
// (degrees). Nothing without a surface.
inline const QString beispieltext = QStringLiteral("Beispieltext");
void beispieltextzeigen(float winkel, const std::function<void(Leinwand &)> &schreiben);
// Erases a sample text standing on the surface by copying the back buffer of
// the window over it; nothing when none stands.
void beispieltextloeschen();

void textpunkt1setzen(int32_t x, int32_t y);
void textpunkt2setzen(int32_t x, int32_t y);
void textschritt1bewegen(int32_t x, int32_t y);
void textschritt2bewegen(int32_t x, int32_t y);
// Right click past the first step, cancel: back to the first step.
void textwerkzeugbeenden();
// Erases the crosshair and the step-2 preview (the tool reset).
void textvorschauloeschen();

// Presets the editor for a new text (font and height of the defaults, line
// width and spacing, proposed angle), clears it, shows it modally and reads
// the text back into global.textzeilen / textformate and the text state.
// False when the editor gave no text; winkel is the editor's angle then.
bool texteditoraufrufen(TfTextEditor &editor, float vorschlag, float &winkel);
// The preset of that call: size factor, proposed angle, default font and
// height (hundredths), line width, spacing and paragraph format; the editor
// emptied.
void texteditorvorbelegen(TfTextEditor &editor, float vorschlag);
// The read-back alone: the editor's lines, styles, font, height, format and
// frame width into the text in hand; false when its line list holds no text.
bool editortextlesen(TfTextEditor &editor, float &winkel);

// The editor's font, its height for measuring (1.38 x the height in tenths)
// and its paragraph format into the text in hand.
void editorschriftuebernehmen(const TfTextEditor &editor);
// The editor holds a non-empty line.
bool editorhattext(const TfTextEditor &editor);
// The editor's lines and styles (at most the flow-text maximum) into
// global.textzeilen / textformate and their number into the text in hand;
// the lines past them are emptied.
int editorzeilenuebernehmen(const TfTextEditor &editor);
// The width of the widest of the first 'anzahl' lines in hand with their
// styles (tenths of a millimetre).
int32_t breitestetextzeile(int anzahl);

// The text tool bar's font box gets the sorted font names, the height box the
// eight standard heights; both then show the font and height of new texts.
void textleistefuellen();
// The two boxes show the font and height of new texts again.
void textleistezeigen();
// The property pick (tool 131) of a text: its font and height (drawing
// units, shown to two decimals) become those of new texts and the text tool
// bar shows them.
void textschriftuebernehmen(const QString &schrift, double hoehe);

// Fills the text family's row of the tool-family table; the tools show the
// editor over the main window.
void textfunktionenanmelden();

// Opens the text or comment global.bearbeitetertext (0 or less:
// nothing) in the editor and writes it back into the same entry in one undo
// step; an emptied text deletes the entry undoably, cancel changes nothing.
// The sub-layer chosen in the editor becomes the active one and the entry's.
// The colours and text settings for new texts are the same afterwards.
// Leaves the arrow tool (100) current.
void fliesstextbearbeiten();
// The text entry (kind 17) in the editor, on its own sub-layer.
void textobjektbearbeiten(int32_t eintrag);
// The comment entry (kind 18): the editor captioned "Kommentar bearbeiten"
// without the text-only controls.
void kommentarbearbeiten(int32_t eintrag);
