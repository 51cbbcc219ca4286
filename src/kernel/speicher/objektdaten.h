// The object records of the drawing: one record per entry of the drawing order
// (group ends have none), owned by the object store's record tables.
// Coordinates and lengths are in drawing units, angles in degrees, colours are
// RGB values with red in the low byte. A field a creator is not given stays 0
// (empty for strings). Records are allocated from a pool per type
// (recordpool.h).
#pragma once

#include <QByteArray>
#include <QImage>
#include <QString>
#include <cstdint>
#include <optional>
#include <vector>

#include "kernel/speicher/recordpool.h"
#include "platform/feld.h"

// Lines (kind 1), wall sides (11) and wall outlines (12). The fields are
// ordered so that the record takes 64 bytes without padding.
struct tliniendaten
{
    double x1 = 0, y1 = 0;
    double z1 = 0; // height of the start point (3D lines of imported drawings)
    double x2 = 0, y2 = 0;
    double z2 = 0;
    uint32_t farbe = 0;
    int16_t linienstil = 0;
    uint8_t stift = 0;
    uint8_t pfeilanfang = 0; // 21..29: the line is a marker point
    uint8_t pfeilende = 0;   // marker type of a marker point
    uint8_t folie = 0;
    uint8_t planteil = 0;
    uint8_t zweifarbig = 0;
    uint32_t zweitfarbe = 0;

    ZERAVIN_RECORDPOOL(tliniendaten)
};

// Arcs, circles and ellipses (kind 2).
struct tbogendaten
{
    double mittex = 0, mittey = 0;
    double radiusx = 0, radiusy = 0; // always absolute values
    float startwinkel = 0;
    float endwinkel = 0;
    float drehwinkel = 0;
    int16_t linienstil = 0; // below 1: filled
    uint8_t stift = 0;
    uint32_t farbe = 0;
    uint8_t folie = 0;
    uint8_t planteil = 0;
    QString schraffurname;
    float schraffurwinkel = 0;
    uint8_t mitrand = 0;
    uint32_t zweitfarbe = 0;
    uint16_t texturnummer = 0;
    uint8_t texturparameter = 0; // 0 reads as 100
    int16_t texturdrehung = 0;
    uint8_t transparenz = 0;
    uint8_t zweifarbig = 0;

    ZERAVIN_RECORDPOOL(tbogendaten)
};

// Polygons (kind 3), splines (5) and gradient polygons (6). The three point
// arrays are 0-based and hold punktzahl + 1 elements, one spare for closing.
struct Tpolygondaten
{
    std::vector<double> xwerte;
    std::vector<double> ywerte;
    std::vector<uint8_t> punktmarken;
    uint16_t punktzahl = 0;
    uint16_t teilpunktzahl = 0; // kind 6 over two polygons: points of the first
    uint32_t farbe = 0;
    uint32_t verlaufendfarbe = 0;
    uint8_t verlaufart = 0;
    uint8_t folie = 0;
    uint8_t planteil = 0;
    uint8_t stift = 0;
    int16_t linienstil = 0;
    QString schraffurname;
    float schraffurwinkel = 0;
    uint8_t mitrand = 0;
    uint32_t zweitfarbe = 0;
    uint16_t texturnummer = 0;
    uint8_t texturparameter = 0;
    int16_t texturdrehung = 0;
    uint8_t transparenz = 0;
    uint8_t splineart = 0;
    uint32_t hintergrundfarbe = 0; // 555999 marks a freehand figure
    uint8_t mithintergrund = 0;
    uint8_t pfeilanfang = 0;
    uint8_t pfeilende = 0;
    uint8_t zweifarbig = 0;

    ZERAVIN_RECORDPOOL(Tpolygondaten)
};

// Gives a polygon record fresh point arrays for n points: n + 1 elements each,
// all 0, so that closing the figure never reallocates.
void polygonpunktfelderanlegen(Tpolygondaten &polygon, uint16_t punktzahl);

// Cubic Bézier curves (kind 4): start, two control points, end.
struct Tbezierdaten
{
    double x1 = 0, y1 = 0, x2 = 0, y2 = 0, x3 = 0, y3 = 0, x4 = 0, y4 = 0;
    int16_t linienstil = 0;
    uint8_t stift = 0;
    uint32_t farbe = 0;
    uint8_t folie = 0;
    uint8_t planteil = 0;
    QString schraffurname;
    float schraffurwinkel = 0;
    uint8_t mitrand = 0;
    uint32_t zweitfarbe = 0;
    uint16_t texturnummer = 0;
    uint8_t texturparameter = 0;
    int16_t texturdrehung = 0;
    uint8_t transparenz = 0;
    uint8_t zweifarbig = 0;

    ZERAVIN_RECORDPOOL(Tbezierdaten)
};

// Group starts (kind 8): bounding box of the members and the group's name.
struct tgruppendaten
{
    double xmin = 0, ymin = 0, xmax = 0, ymax = 0;
    uint8_t folie = 0;
    uint8_t planteil = 0;
    QString name;

    ZERAVIN_RECORDPOOL(tgruppendaten)
};

// Texts (kind 17) and comments (18). Line i is zeilen[i], from 1 to
// zeilenanzahl; element 0 is unused, lines above zeilenanzahl are empty.
struct Tfliestextdaten
{
    double x = 0, y = 0;
    Feld<QString, 256> zeilen;
    Feld<QString, 256> formate; // one attribute character per text character
    uint8_t zeilenanzahl = 0;
    float breite = 0;
    uint8_t ausrichtung = 0;
    QString schriftart;
    float hoehe = 0;
    float breitevorgabe = 0; // the width as given, with its sign
    float drehwinkel = 0;
    uint32_t farbe = 0;
    uint32_t zweitfarbe = 0;
    uint8_t textoption = 0;
    uint8_t schattenrichtung = 0;
    uint8_t schattenabstand = 0;
    uint8_t zeilenabstand = 0; // 0 reads as 100
    uint8_t folie = 0;
    uint8_t planteil = 0;

    ZERAVIN_RECORDPOOL(Tfliestextdaten)
};

// Bitmaps (kind 16) and fill bitmaps (39): a parallelogram given by three
// corners, the picture as PNG, an optional decoded copy and an alpha mask.
struct tbilddaten
{
    double x1 = 0, y1 = 0;
    double x2 = 0, y2 = 0;
    double x3 = 0, y3 = 0;
    QByteArray pngstrom;
    // The decoded copy, valid only while cachegueltig = 1: filled on reading
    // (it follows from pngstrom), so a reader of a const record may fill it.
    mutable std::optional<QImage> bildcache;
    mutable uint8_t cachegueltig = 0;
    QByteArray maskenstrom;
    uint8_t mitmaske = 0;
    uint8_t folie = 0;
    uint8_t planteil = 0;
    uint8_t transparent = 0;

    ZERAVIN_RECORDPOOL(tbilddaten)
};

// Placed metafiles (kind 38).
struct tmetafiledaten
{
    double x1 = 0, y1 = 0, x2 = 0, y2 = 0, x3 = 0, y3 = 0;
    QByteArray metafilestrom;
    uint8_t folie = 0;
    uint8_t planteil = 0;

    ZERAVIN_RECORDPOOL(tmetafiledaten)
};

// Dimensions (kind 7): the definition points, the value text's position and a
// full copy of the dimension style that was current when it was made.
struct tmessdaten
{
    double x1 = 0, y1 = 0;
    double x2 = 0, y2 = 0;
    double x3 = 0, y3 = 0;
    double x4 = 0, y4 = 0; // type 10: x4 is the angle symbol's size
    double zusatzwert = 0;
    double textx = 0, texty = 0; // both 0: automatic placement
    uint8_t masstyp = 0;
    uint32_t farbe = 0;
    uint8_t folie = 0;
    uint8_t planteil = 0;
    QString masszahl; // typed value in drawing units; empty: measured value
    QString toleranzoben;
    QString toleranzunten;
    uint8_t begrenzungsart = 0;
    uint8_t textlage = 0;
    QString schriftart;
    float texthoehe = 0;
    float toleranzhoehe = 0;
    uint8_t nachkommastellen = 0;
    uint8_t masslinienstift = 0;
    uint8_t hilfslinienstift = 0;
    uint8_t linienstil = 0;
    float begrenzungsgroesse = 0;
    uint8_t begrenzungsstift = 0;
    float masslinienueberstand = 0;
    float hilfslinienueberstand = 0;
    float hilfslinienlaenge = 0; // -1: up to the measured point
    uint8_t platzmangelrechts = 0;
    uint8_t keinenullen = 0;
    uint8_t masslinieausblenden = 0;
    uint8_t darstellungsart = 0;
    uint8_t begrenzunggefuellt = 0;
    uint8_t zeichenr = 0;
    uint8_t zeichend = 0;
    uint8_t zeichenm = 0;
    uint8_t zeichendurchmesser = 0;
    uint8_t einheitanzeigen = 0;
    uint8_t gradzeichen = 0;
    uint8_t zeichenplusminus = 0;
    uint8_t toleranznichthochstellen = 0;
    uint8_t zeichentilde = 0;
    uint8_t dezimalenglisch = 0;
    QString vortext;
    QString nachtext;
    double bezugsgroesse = 0;
    uint8_t textstil = 0; // 1 bold, 2 italic, 4 underlined, 16 background
    double kotengroesse = 0;
    uint8_t kotenbezug = 0;
    uint32_t hintergrundfarbe = 0;

    ZERAVIN_RECORDPOOL(tmessdaten)
};
