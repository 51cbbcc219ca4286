// Attribute access by kind: sub-layer, layer, line style, pen and colour of
// any entry, and the fill attributes of the closed figures (polygons 3,
// splines 5, arcs 2, Bézier curves 4; transparency also gradient polygons 6),
// the gradient colours and type of gradient polygons and texts, the text
// background and the corners and stream of metafiles. Every accessor takes the
// entry's position in the drawing order and dispatches on its kind; a setter
// whose kind lacks the attribute does nothing, a getter leaves its out-value
// alone unless its comment says otherwise. Positions are not checked (callers
// pass 1..eintraggesamt); an entry whose record slot is empty counts as a kind
// without the attribute.
#pragma once

#include <QByteArray>
#include <QString>
#include <cstdint>
#include <cstdlib>

#include "kernel/speicher/global.h"

struct TAttributzugriff
{
    // 1 while the renderer or the live preview paints: the line-style remap of
    // the information dialogs is off then.
    uint8_t zeichenlauf = 0;
    // Auxiliary lines (line style 50..69) take new colours through
    // objektfarbesetzen only while this switch is on.
    uint8_t hilfslinienfaerbbar = 0;
};

extern TAttributzugriff attributzugriff;

// --- Sub-layer, layer, line style, pen ------------------------------------

// The entry's sub-layer; a group end gives the active sub-layer; 0 reads as 1.
uint8_t folielesen(int32_t position);
// The entry's layer; a group end gives the active layer; 0 reads as 1.
uint8_t planteillesen(int32_t position);
// Writes the layer of every kind with a record; a group end stays unchanged,
// a group start changes only its own record, not its members.
void planteilsetzen(int32_t position, uint8_t planteil);
// Writes the sub-layer of every kind with a record (group ends have none).
void foliesetzen(int32_t position, uint8_t folie);

// The stored line style (1 for kinds without one). While an information
// dialog is open (infodialogaktiv = 1) and nothing is painted (zeichenlauf =
// 0), the styles 70..99 (170.. above 100) read 39 lower, -70..-99 39 higher.
int16_t linienstillesen(int32_t position);
// The line style the renderer draws with: the stored one; while line styles
// are not shown (linienstilanzeige = 0) a filled figure reads -1, auxiliary
// and construction lines (50..69) keep theirs, every other style reads 1.
int16_t anzeigelinienstillesen(int32_t position);
// The pen, 0..199 as stored; a byte above 199 (a negative signed byte) reads
// as its absolute value. Kinds without a pen (gradients, groups, pictures,
// texts, metafiles) read 1.
int16_t stiftlesen(int32_t position);
// The same three from a stored style or pen byte, for callers that hold the
// record: linienstillesen, anzeigelinienstillesen and stiftlesen are these
// applied to the record's values. Inline: the redraw asks them for every
// line.
inline int16_t linienstilwert(int16_t v)
{
    if (global.infodialogaktiv == 1 && attributzugriff.zeichenlauf == 0) {
        if (std::abs(v) < 100) {
            if (v > 69)
                v = static_cast<int16_t>(v - 39);
            if (v < -69)
                v = static_cast<int16_t>(v + 39);
        } else {
            if (v > 169)
                v = static_cast<int16_t>(v - 39);
            if (v < -169)
                v = static_cast<int16_t>(v + 39);
        }
    }
    return v;
}
inline int16_t anzeigelinienstil(int16_t v)
{
    if (global.linienstilanzeige != 0)
        return v;
    if (v < 0)
        return -1;
    // Auxiliary and construction lines (50..69) keep theirs.
    if (v >= 50 && v <= 69)
        return v;
    return 1;
}
inline int16_t stiftwert(uint8_t gespeichert)
{
    // Pens go up to 199 (101..199 hold real-world widths); only the bytes
    // above, negative as a signed byte, read as their absolute value.
    if (gespeichert <= 199)
        return gespeichert;
    return int16_t(256 - gespeichert);
}

// Pen of lines (not of auxiliary lines), polygons, splines, arcs and Bézier
// curves; those keep a negative stored pen. Nothing when the drawing is empty.
void stiftsetzen(int32_t position, int8_t stift);
// Line style of lines (not of auxiliary lines, and never a negative style)
// and of polygons, splines, arcs and Bézier curves; a filled figure (stored
// style below 1) keeps its style unless the current tool is 120 or 140.
void linienstilsetzen(int32_t position, int16_t linienstil);
// Primary colour of lines, polygons, splines, arcs, Bézier curves,
// dimensions, texts and comments; auxiliary lines keep theirs unless
// attributzugriff.hilfslinienfaerbbar is on.
void objektfarbesetzen(int32_t position, uint32_t farbe);

// True when the entry's line style (linienstillesen) lies in 50..69: an
// auxiliary line (50..59) or an infinite construction line (60..69).
bool hilfsliniepruefen(int32_t position);

// --- Two colours -----------------------------------------------------------

// The property pipette: two-colour flag and second colour of lines (kinds 1
// and 12), polygons, splines, arcs and Bézier curves; wall sides (11) and
// gradient polygons are left alone.
void zweifarbigsetzen(int32_t position, uint8_t zweifarbig, uint32_t zweitfarbe);
// The "2farbig" check box: every selected line (1, 12), polygon, spline, arc
// and Bézier curve gets the current global.zweifarbig. No undo snapshot.
void zweifarbigsetzen();
// 1 when any selected line (1, 12), polygon, spline, arc or Bézier curve is
// two-coloured, else 0.
uint8_t zweifarbigpruefen();

// --- Closed-figure attributes (kinds 3, 5, 2, 4) -----------------------------

// The hatch name; empty = no hatch.
void schraffurnamelesen(int32_t position, QString &name);
// Cleans the name with the main window's hatch-name cleaner, stores it and
// adds a name missing from the main window's hatch list to that list. The
// empty name removes the hatch (and is never added to the list).
void schraffurnamesetzen(int32_t position, const QString &name);
// The hatch-name cleaner: makes a hatch name a valid file name in place
// ("/", "\\", "?" -> "-", "." -> "_", "*" -> "x", then "_ZSC" -> ".ZSC").
void schraffurbezeichnungbereinigen(QString &name);
// Adds a name to the drawing's list of hatch names (global.bildschraffurnamen)
// unless it is there.
void schraffurnameeintragen(const QString &name);
// Hatch rotation in degrees.
void schraffurwinkellesen(int32_t position, float &winkel);
void schraffurwinkelsetzen(int32_t position, float winkel);
// The border byte "Mit Rand"; 0 for other kinds.
uint8_t randlesen(int32_t position);
void randsetzen(int32_t position, uint8_t rand);
// The second (border) colour; 0 for other kinds.
uint32_t zweitfarbelesen(int32_t position);
void zweitfarbesetzen(int32_t position, uint32_t farbe);
// Texture number (0 = none), rotation and scale parameter; a stored
// parameter of 0 reads as 100.
void texturwertelesen(int32_t position, uint16_t &nummer, int16_t &drehung, uint8_t &parameter);
// Stores the number only when it lies in 0..32767, the parameter only when it
// is above 0; the rotation always.
void texturwertesetzen(int32_t position, int32_t nummer, int16_t drehung, uint8_t parameter);

// --- Transparency (kinds 3, 5, 6, 2, 4) ------------------------------------

// The transparency byte; 0 for other kinds and for a stored value above 254.
uint8_t transparenzlesen(int32_t position);
void transparenzsetzen(int32_t position, uint8_t wert);
// The transparency byte of a percentage p (0 = opaque ... 100), computed in
// whole numbers: half-even((25600 - 255 p) / 100) mod 256; p is clamped to
// 0..100. Track bars in steps of 5 % pass p = 5 * position.
uint8_t transparenzbyteberechnen(int32_t prozent);
// The percentage a transparency byte shows: round((256 - t) * 100 / 255) for
// t > 0 (never an exact half), 0 for an opaque object. Every percentage
// stored by transparenzbyteberechnen shows as itself again.
int32_t transparenzprozentberechnen(uint8_t wert);

// --- Gradients (kinds 6, 17, 18) --------------------------------------------

// Gradient polygon: its colour and second colour; text and comment: colour
// and second (background) colour.
void verlauffarbenlesen(int32_t position, uint32_t &farbe1, uint32_t &farbe2);
// Gradient polygon: both colours; text (17, not comments): colour 1, and
// colour 2 only when it differs from colour 1.
void verlauffarbensetzen(int32_t position, uint32_t farbe1, uint32_t farbe2);
// Decodes the gradient byte of a gradient polygon: up to 50 the type with
// both flags 0; 51..150 type = byte - 50 with hls 1; from 151 type = byte -
// 150 with hls and gegenuhrzeigersinn 1.
void verlaufartlesen(int32_t position, uint8_t &art, uint8_t &hls, uint8_t &gegenuhrzeigersinn);
// Encodes type (0..50) + 50 with hls + a further 100 with hls and
// gegenuhrzeigersinn together (counter-clockwise without HLS is not stored).
// A type above 50 would read back as another one and is not stored.
void verlaufartsetzen(int32_t position, uint8_t art, uint8_t hls, uint8_t gegenuhrzeigersinn);

// --- Texts and metafiles ----------------------------------------------------

// Sets (an) or clears bit 16 (background) in every style character of every
// line of a text or comment, then stores the colour as its second colour.
void texthintergrundsetzen(int32_t position, bool an, uint32_t farbe);

// The three corners of a metafile (kind 38) and a copy of its stream.
void metafilelesen(int32_t position, double &x1, double &y1, double &x2, double &y2, double &x3,
                   double &y3, QByteArray &metafile);
// (The corners alone: metafilepositionlesen in kernel/geometrie.h.)
