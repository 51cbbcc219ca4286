// The status line of the main window: the readout line assembled from the
// five readout texts, and the handlers that keep the status line and the
// keyboard state (mouse over the status line, its resizing, the hidden focus
// field, key releases).
#pragma once

#include <QString>
#include <array>

// The readout builders of the canvas input, called through this table: each
// fills global.anzeigetext1 .. anzeigetext5 as it needs; an empty slot does
// nothing. The canvas input fills it with its builders.
struct Statusanzeigebildner
{
    void (*absolut)() = nullptr;              // cartesian coordinates into texts 1 and 2
    void (*relativ)() = nullptr;              // distance and angle from the last point into texts 1 and 2
    std::array<void (*)(), 4> schritt{};      // the running tool's values for steps 1 .. 4
    void (*eingabefelderfuellen)() = nullptr; // the coordinate-entry fields from the construction
};
extern Statusanzeigebildner statusanzeigebildner;

// The readout line: two blanks, text 1, then three blanks before each further
// text; each append is cut so that the line stays within 22, 25, 45, 48, 68,
// 71, 91, 94 and 114 characters.
QString statuszeilebilden(const std::array<QString, 5> &texte);

// Builds the readout by the coordinate and measure switches and shows it in
// statusanzeige at once; refreshes the coordinate-entry fields while their
// panel is shown.
void statusanzeigesetzen();

// The text the status line shows while the pointer is over it.
extern const QString statuszeilenhinweis;
