// Creators of gradient polygons (kind 6) and metafile objects (kind 38), and
// exact copies of bitmap (16, 39) and metafile entries for the undo copy,
// duplication and the clipped cut and copy of a frame.
//
// Each inserts its entry at the insertion point (free slot searched from slot
// 1) and returns its position (= objektanzahl afterwards), or 0 when nothing
// was created; the caller stamps only a position it got back.
#pragma once

#include <QByteArray>
#include <cstdint>

// Gradient polygon from the shared point buffer (window coordinates). Type 7
// (also passed as 57 or 107) takes erzeugung.verlaufpunktanzahl points and
// keeps speicher.punktanzahl as the first polygon's count; other types take
// speicher.punktanzahl points. The gradient byte is the type, + 50 with hls,
// + a further 100 with hls and gegenuhrzeigersinn. punktanzahl is 0
// afterwards. An empty buffer creates nothing.
int32_t verlaufpolygonerzeugen(uint8_t art, uint32_t farbe1, uint32_t farbe2, uint8_t hls,
                               uint8_t gegenuhrzeigersinn);

// Metafile entry; the metafile stream is taken over; corners scaled (×
// zoomfaktor, no origin). wert: every caller passes 0.
int32_t metafileerzeugen(int32_t wert, QByteArray metafile, double x1, double y1, double x2, double y2,
                         double x3, double y3);

// Copy of a metafile entry: corners, stream, sub-layer and layer exactly as
// the source's. (Other units call this the metafile copy creator,
// "metafilekopieerzeugen".)
int32_t metafilekopieren(int32_t position);

// Copy of a bitmap or fill bitmap entry of the same kind: corners, flags,
// picture and mask streams; the decoded copy is not taken (cachegueltig 0).
// A stream that does not decode is copied as it is. (Other units call this
// "bitmapkopieerzeugen".)
int32_t bitmapkopieren(int32_t position);
