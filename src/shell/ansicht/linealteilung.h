// The ruler painter shared by the main window's rulers and the overview's:
// tick spacings from the view, the unit of measure and the drawing scale,
// and the painting of one ruler (background, three kinds of ticks, labels)
// onto a canvas. Ticks fall on round real-world lengths of the current unit,
// counted from the user coordinate origin.
#pragma once

#include <QString>
#include <cstdint>

class Leinwand;

constexpr uint32_t linealknopfflaeche = 0x8000000F; // the system colour of button faces

// Spacings in pixels and the label step in the current unit.
struct Linealteilung
{
    double klein = 0.0;  // small ticks
    double mittel = 0.0; // medium ticks
    double gross = 0.0;  // labelled ticks
    long double schritt = 0.0L; // label value from one labelled tick to the next
    bool gueltig() const { return klein > 0.0 && mittel > 0.0 && gross > 0.0; }
};

// Millimetres of one imperial unit as the rulers count it (units 5..9). Miles
// (8) follow the stored unit factor, so that rulers and coordinate readouts
// agree; 0 for metric or unknown units.
double linealeinheitlaenge(uint8_t einheit, double einheitenfaktor);

// The spacings for zoom z (drawing units per pixel) and scale 1:massstab.
// Metric small ticks are multiplied by 10 while they are below
// metrischegrenze pixels (the main rulers use 4, the overview 2). An invalid
// view (zoom or scale not positive, not finite) or an unknown unit gives
// spacings that are not gueltig().
Linealteilung linealteilungberechnen(double zoom, double massstab, uint8_t einheit, double einheitenfaktor,
                                     bool dezimal, double metrischegrenze);

// How the labels of a ruler are written.
enum class Linealbeschriftung : uint8_t {
    hauptoben,  // main top ruler: metric labels to 2 decimals below a step of 1
    hauptlinks, // main left ruler: -v, metric labels to 3 decimals
    uebersicht, // overview rulers: metric labels unrounded
};

// The label text of value v (already negated for a left ruler).
QString linealbeschriftung(long double v, const Linealteilung &teilung, Linealbeschriftung art, uint8_t einheit,
                           bool dezimal);

// One ruler to paint. Positions are along the ruler: x for a top ruler, y for
// a left one.
struct Linealbild
{
    bool links = false;          // left ruler (ticks horizontal, labels turned upwards)
    int32_t laenge = 0;          // width of a top ruler, height of a left one
    int32_t dicke = 0;           // the other extent; ticks end at that edge
    double nullposition = 0.0;   // position of drawing zero
    double nullpunkt = 0.0;      // user origin relative to drawing zero, pixels; 0 = none
    int32_t untergrenze = 0;     // no tick before this position
    bool mindestenseinmal = false; // with a user origin, step back at least once
    Linealbeschriftung beschriftung = Linealbeschriftung::hauptoben;
    QString einheitenname;       // written left of a top ruler's start (main top ruler)
};

// The ruler's ground: a rectangle from (links, 0) to (rechts, hoehe) outlined
// in the button-face colour and filled with fuellung; the pen is black
// afterwards, for the ticks.
void linealgrundzeichnen(Leinwand &leinwand, int32_t links, int32_t rechts, int32_t hoehe, uint32_t fuellung);

// Paints the ticks and labels of one ruler with the current pen; the label
// font is Arial 14 (top) or 12 turned by 90 degrees (left), the canvas's font
// is restored afterwards. The unit name goes to (-22, dicke - 20), so that
// only the end of a name longer than 22 pixels shows on the ruler.
void linealtickszeichnen(Leinwand &leinwand, const Linealbild &bild, const Linealteilung &teilung,
                         uint8_t einheit, bool dezimal);
