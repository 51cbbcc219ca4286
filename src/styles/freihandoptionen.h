// Options of the freehand look (line styles 10, 41, 42): the overshoot of a
// stroke, relative to its length (divisor) or absolute in millimetres, the
// number of deflections per line and the deflection factor. The dialog
// "Freihandlinien" edits them; the freehand painter and the plan file read
// them through the getters.
#pragma once

#include <cstdint>

// The ranges of the dialog's fields; the getters hold their values inside.
struct Freihandbereich
{
    double minimum;
    double maximum;
};
constexpr Freihandbereich ueberstandrelativbereich{1.0, 30.0};
constexpr Freihandbereich ueberstandabsolutbereich{0.0, 30.0};
constexpr Freihandbereich auslenkungenbereich{0.0, 20.0};
constexpr Freihandbereich auslenkungsfaktorbereich{1.0, 15.0};

struct TFreihandoptionen
{
    uint8_t relativ = 0;              // the overshoot is relative to the line length
    double ueberstandrelativ = 10.0;  // divisor, 1..30
    double ueberstandabsolut = 3.0;   // millimetres, 0..30
    double auslenkungen = 8.0;        // deflections per line, 0..20
    double auslenkungsfaktor = 3.0;   // 1..15
    uint8_t freihandbeschleunigt = 1; // "Beschleunigte Bildschirmdarstellung"
};
extern TFreihandoptionen freihandoptionen;

// The getters give the values held inside their fields' ranges (a plan file
// may bring any number); a value that is no number gives the start value.
// The divisor is therefore never 0.
bool ueberstandartpruefen();
// The overshoot of the chosen kind.
double ueberstandlesen();
double absolutueberstandlesen();
double relativueberstandlesen();
double auslenkungenlesen();
double auslenkungsfaktorlesen();
