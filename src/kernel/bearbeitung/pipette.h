// The property pipette: a click on one object copies its properties, later
// clicks transfer them onto other objects. Every property is applied through
// the attribute setter of its kind, so an object takes only the properties
// its kind carries (a line takes the colour, pen and line style of a filled
// polygon and ignores the fill).
#pragma once

#include <QString>
#include <cstdint>

// The remembered properties, kept until the next copy.
struct TPipette
{
    uint32_t farbe = 0;
    uint8_t zweifarbig = 0;
    uint32_t zweitfarbe = 0;
    int8_t stift = 0;
    int16_t linienstil = 0;
    uint16_t texturnummer = 0;
    int16_t texturdrehung = 0;
    uint8_t texturparameter = 0;
    QString schraffurname;
    float schraffurwinkel = 0;
    uint8_t rand = 0;
    uint32_t randfarbe = 0;
    uint8_t transparenz = 0;
    // Start and end marks, taken only from lines (pfeilegenommen = 1 then).
    uint8_t pfeilanfang = 0;
    uint8_t pfeilende = 0;
    uint8_t pfeilegenommen = 0;
    // Gradient colours, taken only from gradient polygons, texts and
    // comments (verlaufgenommen = 1 then).
    uint32_t verlauffarbe1 = 0;
    uint32_t verlauffarbe2 = 0;
    uint8_t verlaufgenommen = 0;
    // Text attributes, taken only from texts and comments; the font name
    // stays empty otherwise.
    QString schriftart;
    float hoehe = 0;
    float breite = 0;
    float drehwinkel = 0;
    uint8_t ausrichtung = 0;
    uint8_t textoption = 0;
    uint8_t schattenrichtung = 0;
    uint8_t schattenabstand = 0;
    uint8_t zeilenabstand = 0;
    // The dimension style lives in massstilpuffer (kernel/bemassung.h).
};

extern TPipette pipette;

// Copies the properties of the entry.
void eigenschaftenkopieren(int32_t position);
// Applies the remembered properties to the entry (the caller takes the undo
// snapshot).
void eigenschafteneinfuegen(int32_t position);
