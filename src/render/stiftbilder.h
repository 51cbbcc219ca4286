// The pictures of the pen, line-end and guide-line lists: each pen, end
// symbol and guide-line type drawn by the line painter and its end-symbol
// routine, as the canvas draws them, onto a white strip.
#pragma once

#include <QImage>
#include <cstdint>

#include "platform/feld.h"
#include "render/bildaufbau.h"

// Size of a pen picture; the pen's width is shown at stiftbildmassstab
// millimetres per pixel (1 mm = 5 pixels, a 2 mm pen 10 pixels).
constexpr int stiftbildbreite = 40;
constexpr int stiftbildhoehe = 12;
constexpr double stiftbildmassstab = 0.2;
// Size of a line-end picture: a short line with the symbol at one end.
constexpr int endenbildbreite = 50;
constexpr int endenbildhoehe = 13;
// Size of a guide-line picture: the line runs from x = 5 to 70 at y = 7.
constexpr int hilfslinienbildbreite = 76;
constexpr int hilfslinienbildhoehe = 16;

// While it lives, the painters draw for a list picture: the zoom and the
// output scale of the pictures, every pen one pixel wide. What the canvas had (with the pen switches
// and pixel widths a picture changes) is put back at its end.
class Listenbildzustand
{
public:
    Listenbildzustand();
    ~Listenbildzustand();
    // Pens drawn with their widths, in pixels at stiftbildmassstab.
    void stiftbreitenzeigen();
    Listenbildzustand(const Listenbildzustand &) = delete;
    Listenbildzustand &operator=(const Listenbildzustand &) = delete;

private:
    double zoom_, bildmassstab_, ausgabemassstab_;
    uint8_t stiftfarbenanzeigen_;
    Feld<int32_t, stiftpixelmaximum> stiftpixelbreiten_;
};

// Pen n (0..255) as a solid black line across the picture, as wide as the
// pen's width at stiftbildmassstab; pen 0 is the hairline of one pixel.
QImage stiftbildzeichnen(int stift);
// End symbol 'symbol' (list position 0..19, 0 none) at the right end of a
// line (ende) or at its left end (start), in black.
QImage linienendenbildzeichnen(uint8_t symbol, bool ende);
// Guide-line type 1..5 (line styles 51..55) in the colour (0x00BBGGRR).
QImage hilfslinienbildzeichnen(int typ, uint32_t farbe);
