// The shared state of the measuring and dimensioning tools (301-319): the
// points of the five clicks, the picked lines and arcs, the offsets and
// distances the pointer moves settle, and the tool options the moves read.
// The first two points (global.klickpunkt1x/-y, klickpunkt2x/-y), the band
// point (global.gummibandx/-y) and the step flags are program-wide; the
// chain direction and the area mode are tool options (werkzeugoptionen).
#pragma once

#include <QString>
#include <cstdint>

struct TMesszustand
{
    double klickpunkt3x = 0.0, klickpunkt3y = 0.0; // dimension line position, drawing units
    double klickpunkt4x = 0.0, klickpunkt4y = 0.0; // next chain point, drawing units
    double klickpunkt5x = 0.0, klickpunkt5y = 0.0; // hand-placed label, window pixels
    // Foot of the perpendicular from the pointer onto the measured line.
    double messlotx = 0.0, messloty = 0.0;
    // Measured points minus that foot: the dimension line's ends are the
    // creating click's point plus these.
    double massversatz1x = 0.0, massversatz1y = 0.0, massversatz2x = 0.0, massversatz2y = 0.0;
    double lotpunktx = 0.0, lotpunkty = 0.0;   // 318: foot of the first point on the reference line
    // 318 step 2: foot of the free pointer on the reference line, drawing
    // units; step 5: the leader's foot, window pixels.
    double fusspunktx = 0.0, fusspunkty = 0.0;
    double linienpunktx1 = 0.0, linienpunkty1 = 0.0, linienpunktx2 = 0.0, linienpunkty2 = 0.0; // 318 reference line
    double linie1x1 = 0.0, linie1y1 = 0.0, linie1x2 = 0.0, linie1y2 = 0.0; // first picked line
    double linie2x1 = 0.0, linie2y1 = 0.0, linie2x2 = 0.0, linie2y2 = 0.0; // second line, chain member
    double bogenmittex = 0.0, bogenmittey = 0.0, bogenradiusx = 0.0, bogenradiusy = 0.0;
    // Degrees; bogenendwinkel also holds a direction in radians (chains).
    float bogenstartwinkel = 0.0f, bogenendwinkel = 0.0f, bogendrittwinkel = 0.0f;
    double abstandswert = 0.0;  // dimension line distance, leader shoulder, angle arc radius
    double kettenabstand = 0.0; // abstandswert minus the extension-line length (chains)
    float kettenwinkel = 0.0f;  // chain direction in radians; step 5 of 306/310: degrees
    float messrichtung = 0.0f;  // step 5 of 306/310: centre to pointer, degrees
    int32_t masstextbreite = 0, masstexthoehe = 0; // label size in pixels
    int32_t vorschaupixel[8] = {};                 // A, B, C, D of the last step-5 figure, pixels
    uint8_t summenrahmen = 0;                       // 316: the pick frame is dragged
    // 316: the running total the main window's readout Masanzeige shows
    // (its 100 ms refresh copies it there).
    QString masanzeige = QStringLiteral("0");
    uint8_t gezogen = 0;                            // a step-2 move happened
};

extern TMesszustand messzustand;
