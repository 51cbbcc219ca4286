// What the drawing commands of a macro share: the path state (the current
// point and the path start, in drawing units, kept from run to run), the
// marker settings of POINT, the attributes the macro gives its figures and
// texts (reset at each run start), the group that collects the created
// objects and the paint block.
#pragma once

#include <QString>
#include <cstdint>

#include "geometrie/punkt.h"

struct TMakrozeichnung
{
    // --- Path state (drawing units; nothing resets it at a run start) ---
    double makropunktx = 0.0, makropunkty = 0.0;   // the current point
    double pfadanfangx = 0.0, pfadanfangy = 0.0;   // where MOVETO or RMOVETO put it last
    int8_t markergroesse = 0;  // -2..2: 50, 75, 100, 150, 200 % of the normal marker
    int8_t markertyp = 0;      // 0..14

    // --- Figure attributes ---
    uint32_t makrozweitfarbe = 0;  // second colour of two-coloured figures (SETMULTICOLOR)
    uint8_t makromehrfarbig = 0;   // two-colour flag
    int16_t makrolinienstil = 1;   // SETDASH
    uint8_t makrorand = 0;         // border of filled figures (SETBORDER)
    uint32_t makrorandfarbe = 0;   // border colour (SETBORDERCOLOR)
    QString makroschraffur;        // hatch of filled figures (SETPATTERN)
    uint8_t makrotransparenz = 0;  // SETTRANS
    uint32_t makrodialogfarbe = 0; // background of the macro's dialogs

    // --- Text attributes ---
    QString makrotextschrift = QStringLiteral("Arial");
    float makrotextgroesse = 3.5f;  // millimetres on the sheet
    float makrotextwinkel = 0.0f;   // degrees
    uint8_t makrotextstil = 0;      // 1 bold, 2 italic, 4 underlined, 16 background colour
    uint8_t makrotextart = 0;       // kind byte handed to the text creator

    // --- Collecting the created objects ---
    uint8_t makrogruppeoffen = 0;   // every object created is selected as well
    QString makrogruppenname;
    uint8_t makrogruppebegonnen = 0; // the open group is BEGINGROUP's (not a paint block's)
    // The paint block: its first entry (0 outside one) and the last rendered.
    int32_t malanfang = 0;
    int32_t malende = 0;
    // Inside a paint block bildaufbau.objektzeichnenaus is 1.

    Punkt aktuellerpunkt() const { return {makropunktx, makropunkty}; }
    void aktuellerpunktsetzen(Punkt p)
    {
        makropunktx = p.x;
        makropunkty = p.y;
    }

    // The attributes of a fresh run; the path state and the marker settings stay.
    void laufbeginnen(uint32_t farbe, uint32_t dialogfarbe);
};
extern TMakrozeichnung makrozeichnung;

// Closes an open paint block without rendering it: its objects become
// visible again (the drawing is redrawn) and later objects are no longer
// collected. Nothing when no block is open. A failed ENDPAINT and the end
// of every run call it.
void malblockschliessen();
// Ends the open group: its objects become the group, as ENDGROUP makes it.
// Nothing when no group is open. The end of every run calls it for a group
// BEGINGROUP opened and the macro left open.
void makrogruppeschliessen();
