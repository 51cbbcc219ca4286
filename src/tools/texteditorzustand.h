// Settings of the text object that the flow-text editor shows and writes and
// the text tools give to the texts they create, and the editor's result flag.
// The two text colours, the zoom index and the default font and height are
// settings-file values and live in werkzeugeinstellungen.
#pragma once

#include <cstdint>

struct TTexteditorzustand
{
    uint8_t texteditorabbruch = 1; // 1: the editor was cancelled or closed, 0: OK
    uint8_t zeilenabstand = 100;   // line spacing, percent (a byte: at most 255)
    uint8_t dreidtiefe = 10;       // depth of the 3D effect, percent
    uint8_t dreideffekt = 0;       // 0 none, 1..8 direction 0°..315°
    uint8_t textverlauf = 0;       // 0 none, 1 horizontal, 2 vertical; +50 HLS 1, +100 HLS 2
    uint8_t verlaufhls = 0;        // colour model of the gradient preview
    uint8_t verlaufhls2 = 0;
    uint8_t absatzformat = 4;      // 0 left, 1 centred, 2 right, 4 free lines without wrap
    uint8_t objektfolie = 1;       // sub-layer 1..250 preselected in the editor
    double editorzoomfaktor = 1.0; // display scale of the editor
    float letztertextwinkel = 0.0f; // angle of the last text placed, proposed for the next one
};

extern TTexteditorzustand texteditorzustand;
