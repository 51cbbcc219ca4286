// The values of the macro variables that plans of the ".A11" kind carry
// (rows 49..108 of the macro editor's variable table, column 1).
#pragma once

#include <QString>
#include <array>

constexpr int makrovariablenzeilen = 109;

struct TMakrovariablen
{
    std::array<QString, makrovariablenzeilen> werte; // value per row 0..108
};
extern TMakrovariablen makrovariablen;
