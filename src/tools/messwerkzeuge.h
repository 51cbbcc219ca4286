// The measuring and dimensioning tools 301-319: one entry per click, the
// finish and the clear routine, and the state the clicks share with the
// pointer moves (tools/messbaender). The canvas input calls the entries
// through the tool-family table; x, y are window pixels of the canvas.
//
// Points: global.messpunkt1x/y .. messpunkt4x/y are the first to fourth
// point in drawing units once the first click has taken the tool on (before
// it, messpunkt1x/y is the snapped pointer in window pixels, as the step-1
// move leaves it); global.messpunkt5x/y is the fifth click in window pixels.
// The tool options are werkzeugoptionen.ohnemasslinie, kettehorizontal,
// kettevertikal, messwahlzustand (1: the distance tools 301 and 318 make
// opening dimensions) and flaechenwahlmodus; the running label text is
// bemassung.masszahltext, the running number of a multiple dimension
// bemassung.mehrfachzaehler and the label offset of the next dimension
// bemassung.zusatzwertvorgabe.
#pragma once

#include <QString>
#include <array>
#include <cstdint>
#include <functional>

struct TMesszustand
{
    // Offsets of the dimension line's ends from the pointer of the creating
    // click (each measured point minus the foot of the perpendicular from the
    // pointer onto the measured line), drawing units; set by the moves.
    double massversatz1x = 0, massversatz1y = 0, massversatz2x = 0, massversatz2y = 0;
    // Foot of the perpendicular from the pointer onto the reference
    // direction (the moves), drawing units.
    double messlotx = 0, messloty = 0;
    // Tool 318: the reference line and the foot from the first point onto it.
    double lotpunktx = 0, lotpunkty = 0;
    double linienpunktx1 = 0, linienpunkty1 = 0, linienpunktx2 = 0, linienpunkty2 = 0;
    // The picked line (or the radius or diameter line built from a circle)
    // and the second line of an angle dimension, drawing units.
    double linie1x1 = 0, linie1y1 = 0, linie1x2 = 0, linie1y2 = 0;
    double linie2x1 = 0, linie2y1 = 0, linie2x2 = 0, linie2y2 = 0;
    // Picked arc or circle; the centre of an angle dimension.
    double bogenmittex = 0, bogenmittey = 0, bogenradiusx = 0, bogenradiusy = 0;
    // Degrees: the picked arc's angles, the arms of an angle dimension.
    // bogenendwinkel also holds the radians of a radius or diameter line.
    float bogenstartwinkel = 0, bogenendwinkel = 0, bogendrittwinkel = 0;
    // Polygon edges of the first and second picked line.
    int32_t segment1 = 0, segment2 = 0;
    // Measured size of the hand-placed label, pixels.
    int32_t masstextbreite = 0, masstexthoehe = 0;
    // Radius of the label arc of an angle dimension (the step-3 move).
    double abstandswert = 0;
    // The last step-5 figure: points A, B, C, D in window pixels.
    std::array<int32_t, 8> vorschaupixel{};
    double fusspunktx = 0;   // set by the step-5 move
    float messrichtung = 0;  // degrees, centre to pointer (step-5 move of 306, 310)
    uint8_t gezogen = 0;     // the mouse was dragged since the first click
    uint8_t summenrahmen = 0; // 316 drags a frame from the first point
    uint8_t hoehenangabe = 0; // the dimension being created carries an opening height
    double oeffnungshoehe = 0; // last opening height, millimetres
    QString masanzeige = QStringLiteral("0"); // the running total of 316
};

extern TMesszustand messzustand;

void messpunkt1setzen(int32_t x, int32_t y);
void messpunkt2setzen(int32_t x, int32_t y);
void messpunkt3setzen(int32_t x, int32_t y);
void messpunkt4setzen(int32_t x, int32_t y);
void messpunkt5setzen(int32_t x, int32_t y);
// Ends whatever the tools do: step 1, previews erased, funktion :=
// letztefunktion (318 turned chain is 318 again).
void messwerkzeugbeenden();
// Erases the figures of every set step flag; the flags stay.
void messvorschauloeschen();

// Fills the measuring family's row of the tool-family table.
void messfunktionenanmelden();

// What the main window does for the measuring tools; empty members do
// nothing (tests fill only what they watch).
struct TMessdienste
{
    // The opening-height box ("Eingabe der Öffnungshöhe"): bounds, unit name
    // and proposal; the typed value, 0 when cancelled.
    std::function<double(double minimum, double maximum, const QString &einheit, double vorschlag)> oeffnungshoehe;
    // The running total of 316 is shown (messzustand.masanzeige).
    std::function<void()> masanzeigezeigen;
};
extern TMessdienste messdienste;
