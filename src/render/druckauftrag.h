// State of a print job: the switches the print commands set before they
// start it, and the page layout the job computes and the fold marks read.
// The flag "a print command runs" is objektfarben.druckenlaeuft, the flag
// "only the selected objects are printed" darstellbarkeit.druckauswahl.
#pragma once

#include <cstdint>

struct TDruckauftrag
{
    // --- Switches set by the caller (1 = on) ---
    uint8_t angepasstdrucken = 0;    // fit the printed area onto one page
    uint8_t druckbereichauswahl = 0; // the range is the selection: no sheet change, no fold marks
    uint8_t kachelmarken = 0;        // tiled prints get corner marks where pages join

    // --- State of the running job ---
    uint8_t druckausrichtung = 0;   // 1 = the printer was in landscape when the job started
    uint8_t massstabsgetreu = 0;    // 1 = true scale, 0 = fitted
    double druckmassstab = 0.0;     // millimetres per printer pixel
    double druckversatzx = 0.0;     // unprintable left and top margins, millimetres (0 when not applied)
    double druckversatzy = 0.0;
    int32_t seitenspalten = 1;      // pages across and down the printed area
    int32_t seitenzeilen = 1;
    int32_t seitenversatzx = 0;     // pixel offset of the page being printed within the area
    int32_t seitenversatzy = 0;
    uint8_t druckrastern = 0;       // the job rasterises its pages in bands
    uint8_t druckjoblaeuft = 0;     // the drawing surface ignores mouse moves meanwhile
    // Printed area: its top-left corner as negated drawing coordinates.
    double ausgabeursprungx = 0.0;
    double ausgabeursprungy = 0.0;
    // Device values of the printer the job prints on: the physical paper
    // height in pixels and the horizontal resolution in pixels per inch.
    int32_t physhoehepixel = 0;
    int32_t aufloesung = 0;
    // The printer bands by itself: pictures go to it in one piece, not in
    // tiles (no printer reached through Qt does).
    uint8_t druckerbandet = 0;
};

extern TDruckauftrag druckauftrag;
