// Creation of objects: the creators are the only way objects enter the
// drawing. Each finds a free record slot, inserts a new entry at the insertion
// point of the drawing order, fills a new record and sets geaendert.
//
// Two families: the tool creators take window coordinates (value × zoomfaktor
// + ursprungx / ursprungy) and stamp the current attributes of `global`; the
// reader variants (…datenerzeugen, splinekopieerzeugen) take a stored object's
// whole attribute set. Arguments called "scaled" are only multiplied by
// zoomfaktor.
//
// Every creator returns the position of the entry it created (= objektanzahl
// afterwards) or 0 when it created nothing; the caller stamps only a position
// it got back (erstellschrittsetzen(p, undoschritt), tauschschrittsetzen(p, 0)).
#pragma once

#include <QByteArray>
#include <QImage>
#include <QString>
#include <cstdint>

#include "kernel/speicher/global.h"
#include "kernel/speicher/objektdaten.h"
#include "kernel/speicher/objektspeicher.h"

// State that only the creators and the record accessors use.
struct TErzeugung
{
    // The plan, symbol and exchange-file readers and writers set it to 1
    // while they work: new polygons and splines take their background from
    // the two values below.
    uint8_t hintergrunderzwingen = 0;
    uint8_t hintergrundvorgabe = 0;        // mithintergrund of the next polygon or spline
    uint32_t hintergrundfarbevorgabe = 0;  // its hintergrundfarbe
    uint8_t fuellbitmap = 0;               // the next bitmap becomes a fill bitmap (kind 39); one-shot
    int32_t zursprung = 0;                 // origin of heights, added to z of 3D lines
    uint16_t verlaufpunktanzahl = 0;       // gradient type 7: total points in the point buffer
};

extern TErzeugung erzeugung;

// Size of the shared point buffer; creators never read past it.
constexpr int32_t punktpuffermaximum = 32768;
// Freehand mark in hintergrundfarbe of polygons and splines of tools 40 and 41.
constexpr uint32_t freihandmarke = 555999;

// The common frame of every creator: free slot (from the neighbouring entry's
// slot for lines and arcs when nachbarstart), insertion at the insertion point
// (moving objektmerker with the tail when mitmerker), a new record with all
// fields 0. Returns the record, or nullptr when the store could not grow
// (then nothing is changed).
template <class R> R *neuereintrag(uint8_t typ, bool nachbarstart, bool mitmerker)
{
    const int32_t slot = freienplatzsuchen(Recordtabelle<R>::art, nachbarstart);
    if (slot == 0)
        return nullptr;
    if (!eintrageinfuegen(typ, slot, mitmerker))
        return nullptr;
    return &recordanlegen<R>(slot);
}

// The three corners of a placed picture (bitmap, metafile) from scaled
// coordinates, each times the zoom.
template <class R>
void bildeckensetzen(R &record, double x1, double y1, double x2, double y2, double x3, double y3)
{
    const double z = global.zoomfaktor;
    record.x1 = x1 * z;
    record.y1 = y1 * z;
    record.x2 = x2 * z;
    record.y2 = y2 * z;
    record.x3 = x3 * z;
    record.y3 = y3 * z;
}

// Arc angles: s = e gives the full circle 0..360; then e is raised by full
// turns above s, both are lowered by full turns while both are >= 360, and
// e is lowered while e − s > 360. Afterwards 0 <= e − s <= 360.
// Returns false (and changes nothing) for a non-finite angle.
bool bogenwinkelnormieren(float &startwinkel, float &endwinkel);

// --- Lines -----------------------------------------------------------------

// Line (kind 1) in the current pen, line style (raised to 1 first, in `global`
// too), sub-layer and layer; z and arrow codes 0.
int32_t linieerzeugen(uint32_t farbe, uint32_t zweitfarbe, double x1, double y1, double x2, double y2,
                      uint8_t zweifarbig);
// As linieerzeugen with second colour 0 and flag 0, then kind 11 (wall side).
int32_t wandlinieerzeugen(uint32_t farbe, double x1, double y1, double x2, double y2);
// The same, then kind 12 (wall outline).
int32_t wandkanteerzeugen(uint32_t farbe, double x1, double y1, double x2, double y2);
// Three-dimensional line: z × zoomfaktor + zursprung; arrow codes from
// global.linienanfang / global.linienende.
int32_t linie3derzeugen(uint32_t farbe, double x1, double y1, double z1, double x2, double y2, double z2);

// --- Arcs ------------------------------------------------------------------

// Arc, circle or ellipse (kind 2); radii × zoomfaktor, stored absolute; the
// angles normalised. A radius of 0 creates nothing (0 returned) but geaendert
// is still set.
int32_t bogenerzeugen(uint32_t farbe, uint32_t zweitfarbe, double mittex, double mittey, double radiusx,
                      double radiusy, float startwinkel, float endwinkel, float drehwinkel,
                      uint8_t zweifarbig);
// Reader variant: every field from the arguments; the texture number only
// when below 32768, the texture parameter only when not 0.
int32_t bogendatenerzeugen(uint32_t farbe, uint8_t mitrand, double mittex, double mittey, double radiusx,
                           double radiusy, float startwinkel, float endwinkel, float drehwinkel,
                           uint32_t zweitfarbe, uint16_t texturnummer, uint8_t texturparameter,
                           int16_t texturdrehung, const QString &schraffurname, float schraffurwinkel,
                           uint8_t transparenz, uint8_t zweifarbig);

// --- Bézier curves, polygons, splines --------------------------------------

int32_t beziererzeugen(uint32_t farbe, uint32_t zweitfarbe, double x1, double y1, double x2, double y2,
                       double x3, double y3, double x4, double y4, uint8_t zweifarbig);
// Polygon (kind 3) from speicher.punktex/punktey, count speicher.punktanzahl
// (at most 32768 read); closed when the current line style is below 1 and
// the ends differ. punktanzahl is 0 afterwards. An empty buffer creates nothing.
int32_t polygonerzeugen(uint32_t farbe, uint8_t zweifarbig);
// Spline (kind 5) from the point buffer; a last point equal to the one
// before it is dropped; punktanzahl is left as it was.
int32_t splineerzeugen(uint32_t farbe, uint8_t zweifarbig);
int32_t splinedatenerzeugen(uint32_t farbe, uint8_t splineart, uint8_t mitrand, uint32_t zweitfarbe,
                            uint16_t texturnummer, uint8_t texturparameter, int16_t texturdrehung,
                            const QString &schraffurname, float schraffurwinkel, uint8_t transparenz,
                            uint8_t zweifarbig);
// The spline of the undo copy; its caller sets the texture fields afterwards.
int32_t splinekopieerzeugen(uint32_t farbe, uint8_t splineart, const QString &schraffurname,
                            float schraffurwinkel, uint8_t mitrand, uint32_t zweitfarbe, uint8_t zweifarbig);

// --- Texts -----------------------------------------------------------------

// Text (kind 17) from global.textzeilen / textformate, lines 1..zeilenanzahl:
// a carriage return is taken out of each line (and its format character);
// each format string is then cut or padded with "0" to its line's length,
// in the global array too.
int32_t texterzeugen(const QString &schriftart, uint8_t zeilenanzahl, double x, double y, float breite,
                     float hoehe, float drehwinkel, uint8_t ausrichtung, uint32_t farbe, uint32_t zweitfarbe,
                     uint8_t textoption, uint8_t schattenrichtung, uint8_t schattenabstand,
                     uint8_t zeilenabstand);
// Comment (kind 18), otherwise as texterzeugen.
int32_t kommentarerzeugen(const QString &schriftart, uint8_t zeilenanzahl, double x, double y, float breite,
                          float hoehe, float drehwinkel, uint8_t ausrichtung, uint32_t farbe,
                          uint32_t zweitfarbe, uint8_t textoption, uint8_t schattenrichtung,
                          uint8_t schattenabstand, uint8_t zeilenabstand);

// --- Pictures (see also kernel/bildobjekte.h) ------------------------------

// Bitmap (kind 16; 39 when funktion = 141 or fuellbitmap = 1, which is then
// reset) from a picture, stored as PNG at compression level 1; corners scaled.
// A picture that cannot be encoded (a null image) creates nothing.
int32_t bitmaperzeugen(QImage bild, double x1, double y1, double x2, double y2, double x3, double y3,
                       uint8_t transparent);
// Bitmap from a PNG stream taken over unchanged (kind 39 when fuellbitmap =
// 1, else 16; fuellbitmap unchanged). The stream is kept even when it does
// not decode, so that saving loses nothing.
int32_t bitmapstromerzeugen(QByteArray strom, double x1, double y1, double x2, double y2, double x3,
                            double y3, uint8_t transparent);

// --- Empty entries for copies ----------------------------------------------

// A line (kind 1) / arc (kind 2) entry with an empty record that the caller
// fills (the undo copy copies a whole record into it).
int32_t linienplatzanlegen();
int32_t bogenplatzanlegen();

// --- Update and test -------------------------------------------------------

// Rewrites the text or comment at the position in place: x, y scaled, lines
// and format strings 1..zeilenanzahl copied from global.textzeilen /
// textformate as they are (lines above are emptied), breite = |breite|,
// breitevorgabe = breite, the other attributes; sets geaendert.
void textaendern(int32_t position, const QString &schriftart, double x, double y, uint8_t zeilenanzahl,
                 float breite, float hoehe, float drehwinkel, uint8_t ausrichtung, uint32_t farbe,
                 uint32_t zweitfarbe, uint8_t textoption, uint8_t schattenrichtung, uint8_t schattenabstand,
                 uint8_t zeilenabstand);

// True when the entry is a line of kind 1 whose pfeilanfang lies in 21..29.
bool markerpunktpruefen(int32_t position);
