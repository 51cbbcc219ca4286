// The drawing information: 58 text variables ("$BauhName", "$ProjName", ...)
// in a table of three columns (name, current value, meaning). Rows 0..46 are
// entered by the user and stored with the plan; rows 47..57 are never stored,
// and the text painter works out rows 28, 29, 30, 34 and 49..57 itself when it
// draws. The dialog "Zeichnungsinformationen" is a view on this table.
#pragma once

#include <QString>
#include <array>

constexpr int projektdatenzeilen = 58;
constexpr int projektdatengespeichert = 47; // rows 0..46 go into the plan
// The plan file holds a value of at most this many bytes (Windows-1252).
constexpr int projektdatenhoechstlaenge = 32768;

struct TProjektdatentabelle
{
    // [row][column]: column 0 name, 1 value, 2 meaning.
    std::array<std::array<QString, 3>, projektdatenzeilen> zellen;

    // Writes the 58 names and meanings and the macro language's version
    // into row 32.
    void init();
    // Empties the values of rows 0..46.
    void clear();
    // A cell; empty outside rows 0..57 and columns 0..2.
    QString zelle(int zeile, int spalte) const;
    // Sets the value (column 1) of a row 0..57; other rows are ignored.
    void wertsetzen(int zeile, const QString &wert);
};
extern TProjektdatentabelle projektdatentabelle;
