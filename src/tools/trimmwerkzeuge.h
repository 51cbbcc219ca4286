// The trim, fillet and chamfer tools (part of the edit tools' unit): the first
// click picks an object, the second click picks a second one, and the
// kernel's trim, fillet and chamfer routines change them. One entry per click
// and per pointer move of the step the tool is in (x, y: window pixels of the
// canvas), a finish and a clear routine; the edit tools' entries hand the
// clicks and moves of these tools on to them.
#pragma once

#include <cstdint>

// The start of a first click of the edit and trim tools: false while a
// cancel runs; else the band of step 1 is erased (vorschauloeschen), the
// picks and the remembered band are cleared and the band pen is set.
bool ersterklickbeginnen(void (*vorschauloeschen)());

// Clicks of steps 1 and 2. The second click also trims the collected lines
// of "Mehrere Linien trimmen" (the right click on the cutting line).
void trimmpunkt1setzen(int32_t x, int32_t y);
void trimmpunkt2setzen(int32_t x, int32_t y);
// Pointer moves while step 1 or 2 is expected: the snapped crosshair.
void trimmschritt1bewegen(int32_t x, int32_t y);
void trimmschritt2bewegen(int32_t x, int32_t y);
// The crosshair of step 1 or 2 drawn once more for the remembered point,
// which erases it.
void trimmvorschau1zeichnen();
void trimmvorschau2zeichnen();
// Finish (right click, cancel): back to step 1, or, with collected lines,
// to waiting for the cutting line.
void trimmbeenden();
// Erases the crosshair on screen (the tool reset).
void trimmvorschauloeschen();

// 101 to 106 and 137: the tools served here.
bool trimmwerkzeug(uint16_t funktion);

// Lines "Mehrere Linien trimmen" collects at most.
constexpr uint16_t trimmlistenmaximum = 1000;

// One collected line: its entry, the pick point in drawing units and the
// zoom at the pick.
struct Trimmeintrag
{
    double eintrag = 0.0;
    double x = 0.0;
    double y = 0.0;
    double zoom = 1.0;
};

// The collected records, in pick order; trimmen.trimmlinien mirrors their
// entry numbers for the highlight.
struct TTrimmwerkzeuge
{
    Trimmeintrag trimmliste[trimmlistenmaximum];
    // Entries 0..beschrieben-1 may have been written since the last reset.
    uint16_t beschrieben = 0;

    // Fresh state: only the written entries are rewritten, not the whole
    // table of 32 KB on every program reset (entries from the count
    // trimmen.werkzeugauswahlanzahl on are never read).
    void zuruecksetzen()
    {
        const uint16_t n = beschrieben < trimmlistenmaximum ? beschrieben : trimmlistenmaximum;
        for (uint16_t i = 0; i < n; ++i)
            trimmliste[i] = Trimmeintrag{};
        beschrieben = 0;
    }
};

extern TTrimmwerkzeuge trimmwerkzeuge;
