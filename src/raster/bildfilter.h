// The commands of the "B&itmaps" menu that change the pixels of the one
// current picture (global.gewaehltesbild): grey scale, inverted colours,
// fewer colour levels, lower resolution, removal of single pixels and areas
// turned into outlines. Each reads the picture, runs its rule row by row with
// the progress form (Esc, the close box and "&Ja" after "A&bbrechen" cancel),
// and only when it was not cancelled closes the form, takes one undo step,
// stores the picture and draws the object again. A cancel stores nothing and
// takes no undo step. The corner points and the alpha mask stay as they are
// (the resolution reduction scales the mask with the picture).
//
// The commands act only on a bitmap or fill bitmap; for any other entry
// (a metafile included) they do nothing.
#pragma once

#include <QString>
#include <cstdint>
#include <functional>

class Pixelbild;

// --- Pixel rules (pure, on colour values with red in the low byte) -----------

// Luminance (77 R + 151 G + 28 B) div 256.
constexpr int32_t luminanz(int32_t rot, int32_t gruen, int32_t blau)
{
    return (77 * rot + 151 * gruen + 28 * blau) / 256;
}
// The channel of "Farbanzahl reduzieren": 16 × round(b / 16 + 0.5), 256 → 255.
uint8_t stufenkanal(uint8_t wert);

// The rules over a whole picture (no progress, no store) through the same
// pixel rules the commands run row by row, for the tests and benchmarks.
void graustufenbild(Pixelbild &bild);
void invertiertesbild(Pixelbild &bild);
// The two clean-up rules: the result of one pass over the picture as it was.
Pixelbild einzelpixelbild(const Pixelbild &bild);
Pixelbild umrissbild(const Pixelbild &bild);
// The new pixel size of "Auflösung reduzieren": round(size / 100 × percent).
int32_t reduziertegroesse(int32_t groesse, int32_t prozent);

// The percentage of a row loop: round(y / hoehe × 100).
int32_t zeilenprozent(int32_t y, int32_t hoehe);

// --- Commands ---------------------------------------------------------------

void graustufenumwandeln();
void farbeninvertieren();
void farbanzahlreduzieren();
void aufloesungreduzieren(int32_t prozent);
void einzelpixelentfernen();
void flaechenaushoehlen();

// --- Shared by the picture commands ------------------------------------------

class Bitmapvorgang;
struct Bildobjekt;

// Runs a command on the current picture (global.gewaehltesbild) under the
// raster guard: the picture read, then befehl(vorgang, eintrag, objekt). For
// an entry that is no bitmap or fill bitmap, or a picture that does not
// decode, nothing happens.
void bildbefehlausfuehren(const std::function<void(Bitmapvorgang &, int32_t, Bildobjekt &)> &befehl);

// The undo snapshot of one picture entry: with the entry selected (the
// current selection when it is, the entry alone for a moment otherwise);
// abwaehlen leaves it unselected afterwards, as the image tools do. The
// snapshot may move entries (a discarded redo tail is purged, copies go in
// front): the entry's position afterwards is returned, 0 when it is gone.
int32_t bildschnappschuss(int32_t eintrag, bool abwaehlen = false);
