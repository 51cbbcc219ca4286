// The sheets of a drawing: up to 64 named rectangles on the working area. The
// active sheet always lies centred on the working area; activating another
// one moves the whole drawing (objects, user and grid origin, the named
// views' scroll positions and every sheet rectangle) to bring it there.
#pragma once

#include <QString>
#include <cstdint>

// Sheets that can have an entry in the sheet menu.
constexpr int blattmenuemaximum = 64;

// Caption of a sheet's menu entry: name, five blanks, width, " * ", height.
QString blattmenuetext(const QString &name, int32_t breite, int32_t hoehe);

// Top-left corner at which a sheet of this size lies centred on the
// working area (rounded to the nearest integer).
int32_t blattmittex(int32_t breite);
int32_t blattmittey(int32_t hoehe);

// Centres a sheet of blattbreite x blatthoehe on the working area (blattx,
// blatty) and puts the user origin and the grid origin 20 units inside its
// lower left corner, as a freshly loaded drawing has them.
void blattmittigsetzen();

// Writes blattx, blatty, blattbreite, blatthoehe into the active sheet's
// record; the sheet panel and the entry's caption follow.
void setblatt();
// Loads the active sheet's record into blattx ... blatthoehe; the sheet
// panel follows.
void getblatt();

// Makes sheet 1..blattanzahl the active one (its menu entry alone checked)
// and moves the drawing so that it lies centred; dx, dy receive the offset
// the drawing moved by, negated (0, 0 when it was centred already). Nothing
// is redrawn. A number outside the sheets changes nothing.
void blattaktivieren(int32_t blatt, int32_t &dx, int32_t &dy);
void blattaktivieren(int32_t blatt);

// Whether a named stored view shows the sheet.
bool blattinansicht(int32_t blatt);

// Adds a sheet of the size and place in blattbreite ... blatty under the name
// (an empty name gives "Blatt n") and makes it the active one. With 64
// sheets none is added and the values go to the active sheet. The entries
// of the sheet menu and the sheet commands follow.
void blatthinzufuegen(const QString &name);

// Removes the active sheet from the tables (never the last one left): the
// views on it show sheet 1, those on later sheets keep their sheet; the
// later sheets move up one place; when the last sheet in the list went, the
// one before it becomes active. Then the active sheet is brought to the
// centre (blattaktivieren). False when there was only one sheet. The sheet
// panel's refresh follows the count (with one sheet the sheet commands go).
bool blattentfernen();
