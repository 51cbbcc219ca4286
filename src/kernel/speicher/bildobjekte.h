// Picture objects: bitmaps (kind 16) and fill bitmaps (kind 39) keep their
// picture as a PNG stream with an optional alpha mask (a BMP stream) and a
// decoded copy `bildcache` used for redrawing until the picture changes.
// Corner points of bitmaps and metafiles (kind 38) are in drawing units.
//
// The creators bitmaperzeugen and bitmapstromerzeugen live in
// kernel/objekterzeugung.h. No routine here checks the kind; callers pass
// positions of bitmaps (metafiles to metafilepositionsetzen).
//
// A PNG stream that does not decode never throws and never crashes: the
// reads return false with a null picture and leave the cache invalid; the
// record keeps the stream so that saving loses nothing.
#pragma once

#include <QByteArray>
#include <QImage>
#include <cstdint>

// Compression levels of the PNG streams: quick when a picture is placed,
// tight when a raster tool replaces it.
constexpr int pngerzeugungsstufe = 1;
constexpr int pngersetzungsstufe = 9;

// Encodes a picture as PNG (8-bit RGB, or RGBA when it has an alpha channel)
// with zlib at exactly the level given (0..9); Qt's PNG writer takes a 0..100
// scale instead. Returns an empty array when the picture cannot be encoded
// (a null image).
QByteArray pngkodieren(const QImage &bild, int stufe);

// Corners, transparent flag and the picture in 24 bits per pixel (decoded
// once; later reads come from the decoded copy). False, with a null picture,
// when the stream does not decode.
bool bitmaplesen(int32_t position, double &x1, double &y1, double &x2, double &y2, double &x3, double &y3,
                 QImage &bild, uint8_t &transparent);
// The renderer's read: picture and transparent flag, no corners. A picture of
// width or height 0 leaves no decoded copy behind.
bool bitmapbildlesen(int32_t position, QImage &bild, uint8_t &transparent);
// Corners and transparent flag without touching the picture.
void bitmapattributelesen(int32_t position, double &x1, double &y1, double &x2, double &y2, double &x3,
                          double &y3, uint8_t &transparent);
void bitmappositionlesen(int32_t position, double &x1, double &y1, double &x2, double &y2, double &x3,
                         double &y3);
void bitmappositionsetzen(int32_t position, double x1, double y1, double x2, double y2, double x3, double y3);
// The three stored corners of any picture entry: a metafile (kind 38) or a
// bitmap or fill bitmap (16, 39).
void bildeckenlesen(int32_t position, double &x1, double &y1, double &x2, double &y2, double &x3, double &y3);
// Corners of a metafile entry (kind 38).
void metafilepositionsetzen(int32_t position, double x1, double y1, double x2, double y2, double x3,
                            double y3);
// Replaces the picture: PNG at compression level 9, the decoded copy
// dropped. Corners, mask and transparent stay. A picture that cannot be
// encoded (a null image) changes nothing and gives false.
bool bitmapersetzen(int32_t position, QImage bild);
void bitmaptransparentsetzen(int32_t position, uint8_t transparent);

// True for a bitmap of kind 16 whose mitmaske is 1; false for every other
// kind, fill bitmaps included.
bool alphamaskepruefen(int32_t position);
// The mask loaded from maskenstrom (kept even while mask use is off); false,
// with a null picture, when there is none or it does not load.
bool alphamaskelesen(int32_t position, QImage &maske);
// Gives mitmaske and a copy of the whole mask stream (empty when none).
void alphamaskekopieren(int32_t position, QByteArray &ziel, uint8_t &mitmaske);
// A picture stores it as a BMP stream and turns mitmaske and transparent on;
// a null picture turns both off and keeps the stored stream.
void alphamaskesetzen(int32_t position, QImage maske);
