// The text painter: draws one text or comment onto a canvas from the shared
// line buffers (global.textzeilen / textformate): several lines in one face
// with per-character bold, italic, underline, strike-out, filled background,
// superscript and subscript, aligned in the text's box, with a line spacing,
// a rotation, an optional relief drawn as a colour ramp and an optional colour
// gradient through the glyphs. A first line that names a drawing-information
// variable is drawn as the variable's value (or, on the back buffer with
// placeholders chosen, as the variable's meaning).
//
// Besides it: the font record every text and dimension painter makes its
// fonts from, and the styled width of a line.
#pragma once

#include <QString>
#include <QStringList>
#include <cstdint>

#include "kernel/auswahl/darstellbarkeit.h"
#include "platform/leinwand.h"

// The font record: the fields of a logical font, in their order.
struct Tschriftdaten
{
    int32_t hoehe = 0;       // negative: character height without internal leading, pixels
    int32_t breite = 0;      // 0 = natural
    int32_t neigung = 0;     // escapement, tenths of a degree
    int32_t ausrichtung = 0; // orientation, tenths of a degree
    int32_t gewicht = 0;     // 400 normal, 700 bold
    uint8_t kursiv = 0;
    uint8_t unterstrichen = 0;
    uint8_t durchgestrichen = 0;
    uint8_t zeichensatz = 0;        // 0 ANSI
    uint8_t ausgabegenauigkeit = 0; // 0 default
    uint8_t clipgenauigkeit = 0;    // 2 stroke
    uint8_t qualitaet = 0;          // 2 proof
    uint8_t abstandundfamilie = 0;  // 2 variable pitch
    QString name;                   // at most 31 characters
};

// The face names of a font record hold 31 characters and the terminating zero.
constexpr int schriftnamemaximum = 31;

// A text whose font would be taller than this many pixels is not drawn: no
// target is that large, and the measuring font (twenty times the height)
// must stay within what the font engine handles.
constexpr int32_t schrifthoehemaximum = 20000;

struct TTextmaler
{
    // Style bytes of the text being painted (textattributelesen fills them).
    uint8_t textzeilenabstand = 100; // line spacing, percent
    uint8_t text3deffekt = 0;        // relief direction 0 none, 1..8 for 0, 45, ..., 315 degrees
    uint8_t text3dtiefe = 0;         // relief depth, percent of the text height
    uint8_t textfarbverlauf = 0;     // 0 none, 1 horizontal, 2 vertical, +50 "HLS 1", +100 "HLS 2"
    Tschriftdaten schriftdaten;
};

extern TTextmaler textmaler;

// Fills textmaler.schriftdaten: height -hoehe, the width, escapement and
// orientation, weight 700 or 400, the three attributes (1 = on), ANSI,
// stroke clipping, proof quality, variable pitch, the name cut to 31
// characters.
void schriftdatenfuellen(int32_t hoehe, int32_t breite, const QString &name, uint8_t durchgestrichen,
                         uint8_t unterstrichen, uint8_t kursiv, uint8_t fett, int32_t neigung);
// The canvas font of a font record.
Leinwandschrift schriftausdaten(const Tschriftdaten &daten);

// Width in pixels of line 'zeile' of the line buffers drawn in runs of equal
// style (bold, italic, underline and strike-out shape the font; superscript
// and subscript are measured at full height), measured with fonts twenty
// times the pixel height so small fonts do not add up their rounding. 0 for
// an empty line. The canvas gets its font back.
int32_t textbreiteermitteln(Leinwand &leinwand, int32_t zeile, const QString &schriftname, int32_t pixelhoehe,
                            int32_t neigung);

// Draws a text. zeilenanzahl lines of the line buffers; (x, y) the anchor in
// pixels, the top-left corner of the first line; (x1, y1)..(x4, y4) the
// corners of the text's box (anchor, end of the first line's top edge,
// opposite corner, corner below the anchor); breite the box width, hoehe the
// text's capital height and winkel its rotation (degrees, counter-clockwise),
// all in pixels; ausrichtung 1 centred, 2 right, else left; verlaufmodus as
// textfarbverlauf. The style bytes come from textmaler, the text's layer and
// anchor from bildaufbau. Placeholders are shown only on the back buffer
// while global.textvariablenersetzen is 0. The canvas keeps its font and gets
// a solid brush style.
void DrawTextObject(Leinwand &leinwand, uint8_t zeilenanzahl, double x, double y, double x1, double y1, double x2,
                    double y2, double x3, double y3, double x4, double y4, double breite, uint8_t ausrichtung,
                    const QString &schriftname, float hoehe, float winkel, uint32_t farbe, uint32_t zweitfarbe,
                    uint8_t verlaufmodus, Zeichenziel ziel = Zeichenziel::sonstiges);

// The variable replacement of the text painter on the line buffers: with
// werte, a first line equal to the name of row 0..57 becomes the row's value
// (remarks and "$Koor" several lines, zeilenanzahl follows); without, a first
// line equal to the name of row 0..46 becomes "$" + meaning + "$". Line 1's
// style string is lengthened by its first character to the line's length.
void textvariablenaufloesen(uint8_t &zeilenanzahl, bool werte);

// A remark as the dialog's remark field shows it: split at line breaks and
// wrapped at 297 pixels in the field's 8-point font; at most 255 lines (the
// line count of a text is a byte).
QStringList bemerkungszeilen(const QString &bemerkung);

