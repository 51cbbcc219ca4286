// The entry routines of the tool families, as the canvas's mouse handlers,
// the coordinate entry, the tool reset and the cancel call them. Each family
// unit fills its row once at start-up (the main window's creation calls the
// families' registration); a family that is not there keeps empty entries,
// and the callers then do nothing for its tools.
#pragma once

#include <array>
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

// A click or pointer move at (x, y) window pixels of the canvas.
using Punktroutine = void (*)(int32_t x, int32_t y);
using Familienroutine = void (*)();

struct TFamilienroutinen
{
    // Click of step n and pointer move while step n is expected, n = 1..5
    // (index 0 unused).
    std::array<Punktroutine, 6> punktsetzen{};
    std::array<Punktroutine, 6> schrittbewegen{};
    // Finish (right click; also the cancel, with global.abbruchlaeuft set).
    Familienroutine werkzeugbeenden = nullptr;
    // Erases the family's previews (called by the tool reset).
    Familienroutine vorschauloeschen = nullptr;
};

// The row of one family (writable: the families register themselves).
TFamilienroutinen &familienroutinen(Werkzeugfamilie familie);
// Empties every row (tests register only the family they drive).
void familienroutinenleeren();

// Calls the click of step n of the family, when it has one; true if it did.
bool familienpunktsetzen(Werkzeugfamilie familie, int schritt, int32_t x, int32_t y);
bool familienschrittbewegen(Werkzeugfamilie familie, int schritt, int32_t x, int32_t y);
bool familienwerkzeugbeenden(Werkzeugfamilie familie);
bool familienvorschauloeschen(Werkzeugfamilie familie);
