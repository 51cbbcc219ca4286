// The area tool 313: the corners a rectangle or a clicked polygon leaves in
// the shared point buffer (window pixels while clicking), the area,
// perimeter and living-area results, and the text object a fifth click
// places. The measuring tools' click entries and their finish call these
// when funktion is 313; werkzeugoptionen.flaechenwahlmodus 1 is the
// rectangle of two clicks, 0 the polygon closed by the finish.
#pragma once

#include <QString>
#include <cstdint>

// The options of the dimension panel the area tool reads: the panel writes
// them, the settings file reads and writes them.
struct TFlaechenoptionen
{
    bool umfang = false;      // "Umfang angeben"
    bool putzabzug = false;   // "Mit Putzabzug "
    double putzstaerke = 2.0; // "Putzstärke in cm"
};

// The last results, kept until the next measurement.
struct TFlaechenmessung
{
    QString flaechentext, umfangtext, wohnflaechentext;
};
extern TFlaechenmessung flaechenmessung;

extern TFlaechenoptionen flaechenoptionen;

// A fixed-point value (the value times 10000) as shown: cut (not rounded) to
// the dimension decimals with the unit name ("²" for an area); the
// architectural setting gives metres with two decimals.
QString flaechenzahltext(int64_t wert, bool flaeche);

// First click: the first corner from the snapped first point.
void flaechenmasspunkt1setzen();
// Second click: the rectangle's second corner and the results, or one more
// polygon corner (the tool stays in step 2).
void flaechenmasspunkt2setzen(int32_t x, int32_t y);
// The finish while polygon corners are being clicked: the band is erased and
// the results computed; false when there is no such polygon.
bool flaechenmasspolygonbeenden();
// Fifth click: the results as a text object at the click, one undo step.
void flaechenmasslabelsetzen();
