// The authors of comments: twenty rows of the login name, the initials
// ("Kürzel für Kommentare") and the comment colour as a decimal number. A
// comment refers to its author by row. The table is drawing data: the plan
// file reads and writes it, the arrow tool reads it.
#pragma once

#include <QString>
#include <array>

constexpr int kommentarautorenanzahl = 20;

struct TKommentarautoren
{
    // [row 1..20][column 0..2]; row 0 unused.
    std::array<std::array<QString, 3>, kommentarautorenanzahl + 1> zellen;
};
extern TKommentarautoren kommentarautoren;
