// The readers of the older vector program's DVG drawings and DVG-format
// symbols: a text header (signature, fonts, paper, scale, unit, pens,
// dimension settings, 250 layer names), then a byte-coded record stream
// whose records set the current attributes or create objects. A file that
// is refused or damaged leaves the drawing as it was: a German message,
// nothing of the file taken over, the current colour, pen and line style
// kept.
#pragma once

#include <QByteArray>
#include <QString>
#include <cstdint>

#include "platform/feld.h"

struct TDvglesen
{
    Feld<QString, 256> dvgschriften; // slot 0..255 (element 0 used)
    uint8_t dvgsymbolmodus = 0;
    double symbolmassstab = 0.0;     // of the last symbol read
    // The file in work and the position in it.
    QByteArray daten;
    qsizetype position = 0;

    void zuruecksetzen() { *this = TDvglesen{}; }
};
extern TDvglesen dvglesen;

// Reads a DVG drawing into the (empty) drawing. False when the file was
// refused or could not be read; the message has been shown.
bool dvgzeichnunglesen(const QString &dateiname, bool stumm = false);
// With stumm the refusal is not reported (the batch converter lists it).

// Reads a DVG-format symbol ("DESIGN SYMBOL") as the new selection, its
// box's corner of the smallest x and y on the drawing's origin. False when
// the file was refused or damaged (nothing stays); the message has been
// shown unless 'stumm'.
bool sy2symbollesen(const QString &dateiname, bool stumm = false);

// The header primitives: the next text line (LF and double quotes dropped,
// the byte after the CR skipped) and the next number line ("." read as the
// decimal comma); false at a line that holds no number.
QString dvgzeilelesen();
bool dvgzahllesen(double &wert);

// The font name of a font file line of the header.
QString MapDvgFontName(const QString &zeile);

// The record stream from the current position to the end.
void ReadDvgRecords();

// The values of the record stream (exposed for the tests).
double dvgkoordinate(const uchar *b); // C: 3 bytes, first byte lowest
