// The tool families as the canvas's mouse handlers, the coordinate entry, the
// tool reset and the cancel reach them: one object per family
// (input/werkzeugablauf.h). Each family unit registers its object once at
// start-up (the main window's creation calls the families' registration); a
// family that is not there keeps an empty row, and the callers then do
// nothing for its tools.
#pragma once

#include <cstdint>

enum class Werkzeugfamilie : uint8_t {
    keine = 0,
    zeichen,   // line tools
    flaechen,  // area tools
    pfeil,     // selection and editing
    werkzeug,  // trim, fillet, chamfer, divide
    konstr,    // construction and guide lines
    mess,      // dimensions and measuring
    verlauf,   // gradients
    text,
    bitmap,
    wand,      // walls, doors, windows, insulation
};
constexpr int werkzeugfamilienanzahl = 11;

class Werkzeugablauf;

// The object of a family, nullptr when none is registered.
Werkzeugablauf *familienablauf(Werkzeugfamilie familie);
// Registers the object of a family (nullptr empties its row); the object
// outlives its registration.
void familieanmelden(Werkzeugfamilie familie, Werkzeugablauf *ablauf);
// Empties every row (tests register only the family they drive).
void familienleeren();

// Calls the click of step n of the family, when it has one; true if it did.
bool familienpunktsetzen(Werkzeugfamilie familie, int schritt, int32_t x, int32_t y);
bool familienschrittbewegen(Werkzeugfamilie familie, int schritt, int32_t x, int32_t y);
bool familienwerkzeugbeenden(Werkzeugfamilie familie);
bool familienvorschauloeschen(Werkzeugfamilie familie);
