// Reading and writing the geometry of one object by its position in the
// drawing order: line end points and arrow codes, heights of 3D lines, arcs,
// Bézier points, polygon points through the shared point buffers, text lines
// and attributes with the estimate of a text's outline, and group records.
// Values are in drawing units. The caller passes an entry of the right kind;
// an entry of another kind or without a record is left alone.
#pragma once

#include <QString>
#include <algorithm>
#include <cstdint>
#include <type_traits>

#include "kernel/speicher/objekterzeugung.h"
#include "kernel/speicher/objektspeicher.h"
#include "kernel/speicher/raumindex.h"
#include "platform/feld.h"

// State of the geometry getters (the rest of their out-values lives in global).
struct TGeometriezugriff
{
    // Second point buffer of the snap engine, 1-based.
    Grossfeld<double, punktpuffermaximum> punktex2;
    Grossfeld<double, punktpuffermaximum> punktey2;
    // Background flag and colour of the polygon last read by polygonpunktelesen.
    uint8_t ausgabehintergrund = 0;
    uint32_t ausgabehintergrundfarbe = 0;
    // Colour of the polygon last read by polygonpunkteholen or fangpolygonlesen.
    uint32_t polygonfarbe = 0;

    // To the fresh state, keeping the buffers' memory.
    void zuruecksetzen() { *this = TGeometriezugriff{}; }
    bool operator==(const TGeometriezugriff &) const = default;
};

extern TGeometriezugriff geometriezugriff;

// --- Lines (kinds 1, 11, 12) ---

// A line's end points, its arrow codes copied to global.pfeilanfang/-ende.
// For a polygon (kind 3): points global.segmentnummer and segmentnummer + 1,
// the arrow globals untouched.
void linienpunktelesen(int32_t position, double &x1, double &y1, double &x2, double &y2);
// The record of a line entry (kinds 1, 11, 12), nullptr for any other entry
// or an empty slot: for walks that read several values of one line.
const tliniendaten *linienrecordlesen(int32_t position);
// End points with heights; a height below 1e-5 or above 1e8 in magnitude reads
// as 0, and both read as 0 when one is not a number. Arrow codes as above.
void linienpunkte3dlesen(int32_t position, double &x1, double &y1, double &z1, double &x2, double &y2,
                         double &z2);
// Sets the end points; heights and attributes stay.
void linienpunktesetzen(int32_t position, double x1, double y1, double x2, double y2);
// Arrow codes of a line of kind 1 or a polygon of kind 3; other kinds unchanged.
void pfeilesetzen(int32_t position, uint8_t anfang, uint8_t ende);

// --- Arcs (kind 2) ---

// The stored geometry. A record holding a value that is not a number is
// repaired, in the outputs and in the record, to the full circle of radius 1
// at (-5,000,000, -5,000,000).
void bogenlesen(int32_t position, double &mittex, double &mittey, double &radiusx, double &radiusy,
                float &startwinkel, float &endwinkel, float &drehwinkel);
// Stores the centre, both radii as absolute values, the angles normalised as
// the arc creators do it, and the rotation.
void bogensetzen(int32_t position, double mittex, double mittey, double radiusx, double radiusy,
                 float startwinkel, float endwinkel, float drehwinkel);
// Stores the three angles exactly as given.
void bogenwinkelsetzen(int32_t position, float startwinkel, float endwinkel, float drehwinkel);
void bogendrehwinkellesen(int32_t position, float &drehwinkel);

// --- Bézier curves (kind 4): start, first control, second control, end ---

void bezierpunktelesen(int32_t position, double &x1, double &y1, double &x2, double &y2, double &x3,
                       double &y3, double &x4, double &y4);
void bezierpunktesetzen(int32_t position, double x1, double y1, double x2, double y2, double x3,
                        double y3, double x4, double y4);

// --- Polygons, splines and gradient polygons (kinds 3, 5, 6) ---
// A polygon of more points than the point buffer holds is read cut to the
// buffer's 32768 points, and anzahl is the number read.

// Points into speicher.punktex/-y 1..anzahl; the background flag and colour
// into ausgabehintergrund/-farbe, the arrow codes into global.pfeilanfang/-ende.
// No record: anzahl 0, nothing else changed. speicher.punktanzahl stays.
void polygonpunktelesen(int32_t position, uint16_t &anzahl);
// Points into speicher.punktex/-y and the colour into polygonfarbe.
void polygonpunkteholen(int32_t position, uint16_t &anzahl);
// Points into punktex2/-y2 and the colour into polygonfarbe.
void fangpolygonlesen(int32_t position, uint16_t &anzahl);
// Replaces the points by speicher.punktex/-y 1..anzahl: new arrays with one
// spare element, per-point bytes 0.
void polygonpunktesetzen(int32_t position, uint16_t anzahl);
void teilpunktzahllesen(int32_t position, uint16_t &anzahl);
// splineart of a spline (kind 5); other kinds leave art unchanged.
void splineartlesen(int32_t position, uint8_t &art);
void splineartsetzen(int32_t position, uint8_t art);

// --- Texts and comments (kinds 17, 18) ---

// Reference point and line count; lines and formats into global.textzeilen/-formate.
void textzeilenlesen(int32_t position, double &x, double &y, uint8_t &zeilenanzahl);
// The same into global.speicherzeilen/-formate (for the plan and symbol writers).
void speichertextlesen(int32_t position, double &x, double &y, uint8_t &zeilenanzahl);
// Line spacing 0 reads as 100. Other kinds leave the outputs unchanged.
void textattributelesen(int32_t position, QString &schriftart, float &hoehe, float &breite, float &drehwinkel,
                        uint8_t &ausrichtung, uint8_t &textoption, uint8_t &schattenrichtung,
                        uint8_t &schattenabstand, uint8_t &zeilenabstand);
void textattributesetzen(int32_t position, const QString &schriftart, float hoehe, float breite,
                         float drehwinkel, uint8_t ausrichtung, uint8_t textoption, uint8_t schattenrichtung,
                         uint8_t schattenabstand, uint8_t zeilenabstand);
void textbreitesetzen(int32_t position, float breite);
// The four corners of the text's outline: the reference point, then along the
// text direction by the width, then down by the depth of the line stack. A
// first line naming a text variable is measured by the text it stands for.
// Leaves the lines in global.textzeilen/-formate.
void textumrisslesen(int32_t position, double &x1, double &y1, double &x2, double &y2, double &x3, double &y3,
                     double &x4, double &y4);

// --- Groups (kind 8) ---

// The stored bounding box; the name into global.gruppenname.
void gruppendatenlesen(int32_t position, double &xmin, double &ymin, double &xmax, double &ymax);
void gruppennamesetzen(int32_t position, const QString &name);

// Calls punkt(x, y) on every stored point of an entry whose geometry is a
// plain list of points: lines (1, 11, 12), polygons, splines and gradient
// polygons (3, 5, 6), Bézier curves (4) and metafiles (38). The transforms
// of the selection share it; false for every other kind, which they treat
// themselves.
template <class F> bool punktlistebearbeiten(int32_t position, F &&punkt)
{
    // A visitor that can change the points changes the entry's box and the
    // store; one that only reads leaves both alone.
    constexpr bool nurlesen = std::is_invocable_v<F, const double &, const double &>;
    constexpr Recordzugriff zugriff = nurlesen ? Recordzugriff::lesen : Recordzugriff::aendern;
    if constexpr (!nurlesen)
        raumindexeintraggeaendert(position);
    switch (speicher.objekttyp[position]) {
    case 1:
    case 11:
    case 12:
        if (auto *l = recordzugreifen<tliniendaten, zugriff>(position)) {
            punkt(l->x1, l->y1);
            punkt(l->x2, l->y2);
        }
        return true;
    case 3:
    case 5:
    case 6:
        if (auto *p = recordzugreifen<Tpolygondaten, zugriff>(position)) {
            // A damaged record whose count exceeds its arrays gives what it holds.
            const size_t n = std::min<size_t>({p->punktzahl, p->xwerte.size(), p->ywerte.size()});
            for (size_t k = 0; k < n; ++k)
                punkt(p->xwerte[k], p->ywerte[k]);
        }
        return true;
    case 4:
        if (auto *b = recordzugreifen<Tbezierdaten, zugriff>(position)) {
            punkt(b->x1, b->y1);
            punkt(b->x2, b->y2);
            punkt(b->x3, b->y3);
            punkt(b->x4, b->y4);
        }
        return true;
    case 38:
        if (auto *m = recordzugreifen<tmetafiledaten, zugriff>(position)) {
            punkt(m->x1, m->y1);
            punkt(m->x2, m->y2);
            punkt(m->x3, m->y3);
        }
        return true;
    default:
        return false;
    }
}
