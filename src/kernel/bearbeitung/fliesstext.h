// Flow texts (kinds 17 and 18): the per-character style code, the width of a
// styled line on the drawing surface, and the word wrap that re-breaks the
// text in hand (global.textzeilen / textformate) for a new frame width.
#pragma once

#include <QString>
#include <cstdint>

// The text in hand besides the line arrays of global.
struct TFliesstext
{
    uint8_t textzeilenanzahl = 0;  // lines in use in global.textzeilen / textformate
    int32_t textbreite = 0;        // frame width: tenths of a mm for the text tools, pixels for the wrap
    uint16_t textschrifthoehe = 0; // character height of the measuring font, pixels
    uint16_t textschriftwinkel = 0; // escapement of the measuring font, tenths of a degree
    QString textschriftname;       // face measured by textbreitemessen
    QString umbruchschriftname;    // face the wrap measures with, kept whole
};

extern TFliesstext fliesstext;

// A text record holds 255 lines; the wrap never writes more.
constexpr int32_t fliesstextzeilenmaximum = 255;

// Style bits of a style character.
constexpr uint8_t stilfett = 1;
constexpr uint8_t stilkursiv = 2;
constexpr uint8_t stilunterstrichen = 4;
constexpr uint8_t stildurchgestrichen = 8;
constexpr uint8_t stilhintergrund = 16;
constexpr uint8_t stilhochgestellt = 32;
constexpr uint8_t stiltiefgestellt = 64;

// The style character of a value: "0".."9", from 10 on the character of code
// value + 55 ("A" for 10, code 182 for 127).
void stilzeichenbilden(uint8_t wert, QString &zeichen);
// The value of a style character: "" reads 0, a digit its value, any other
// text its first character's code − 55 when that lies in 10..128, else 0.
uint8_t stilzeichenlesen(const QString &zeichen);

// Width in pixels of a line drawn in runs of equal style (bold, italic,
// underline and strike-out count) with the font textschrifthoehe /
// textschriftwinkel / textschriftname: 1.02 × the sum of the runs, rounded.
// A carriage return is never measured; styles beyond the style string are 0.
int32_t textbreitemessen(const QString &zeile, const QString &stile);
// Width of the first n characters of line k of global.textzeilen, styled by
// line k of global.textformate, in the face the wrap keeps.
int32_t zeilenbreitemessen(int32_t k, int32_t n);

// Re-wraps lines 1..textzeilenanzahl of global.textzeilen / textformate to the
// width textbreite (pixels): lines break only at blanks (the blank stays at the
// end of the line), a carriage return ends a paragraph and the next one starts
// on a new line, a word wider than the frame stands alone. At most 255 lines
// are written; what does not fit stays on the last line, so nothing is lost.
// Leaves textschrifthoehe at the given height.
void fliesstextumbrechen(uint16_t schrifthoehe, const QString &schriftname);
