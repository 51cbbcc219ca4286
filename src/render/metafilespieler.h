// The player of stored Windows metafiles (the 16-bit format with or without
// the placeable header, as placed metafiles and catalogue symbols keep them):
// it reads the records one by one and draws them onto our canvas, so that the
// metafile's frame fills a target rectangle. Every record length and every
// count inside a record is checked against the bytes at hand: a record that
// runs past the end of the file ends the playing, one whose counts do not fit
// its own length and one that is not known are skipped.
//
// Played: window origin and extent (the logical frame), pens, brushes and
// fonts (created, selected, deleted in the metafile's object table), text and
// background colours and modes, text alignment, fill mode, mix mode, saving
// and restoring of the drawing state, clip rectangles, lines, polylines,
// polygons, poly-polygons, rectangles, rounded rectangles (drawn square),
// ellipses, arcs, pies, chords and texts.
#pragma once

#include <QByteArray>
#include <QImage>
#include <cstdint>
#include <optional>

class Leinwand;
struct Pixelrechteck;

struct Metafilekopf
{
    bool platzierbar = false; // a placeable header precedes the metafile header
    // The frame in logical units (placeable header; 0 without one) and the
    // logical units per inch.
    int16_t links = 0, oben = 0, rechts = 0, unten = 0;
    uint16_t einheitenjezoll = 0;
    uint16_t objektanzahl = 0; // slots of the object table
    int32_t satzanfang = 0;    // byte offset of the first record
};

// The header of a metafile; nothing when the bytes are no metafile.
std::optional<Metafilekopf> metafilekopflesen(const QByteArray &daten);

// Plays the metafile onto the canvas so that its frame (the placeable
// header's box, replaced by the window the records set) fills the target
// rectangle. The canvas's pen, brush, font, colours, modes and clip are the
// same afterwards. False when the header does not decode (nothing drawn).
bool metafileabspielen(Leinwand &leinwand, const QByteArray &daten, const Pixelrechteck &ziel);

// The metafile drawn into a white picture of its own size (at 96 pixels per
// inch, at most 1000 pixels a side; 200 x 200 without a placeable header);
// verhaeltnis takes its width over height when its header gives a frame.
QImage metafilebild(const QByteArray &daten, double &verhaeltnis);
