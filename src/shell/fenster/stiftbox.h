// The pen boxes of the window's panels and dialogs: each entry of a pen list
// carries its pen number and the picture of the pen's width beside its
// caption, and a pen the list does not hold gets an entry of its own.
#pragma once

#include <Qt>
#include <cstdint>

class QComboBox;

// Width of the pen boxes: "Stift 24   0,35 mm" is read in full.
constexpr int stiftboxbreite = 135;

// Roles of a pen list's entries beside the caption: the pen number, the
// picture of its width, and the mark of an entry added for a pen the list
// does not hold.
constexpr int stiftrolle = Qt::UserRole;
constexpr int stiftbildrolle = Qt::UserRole + 1;
constexpr int zusatzrolle = Qt::UserRole + 2;

// A pen box lists its entries with their pictures; the current-pen boxes
// show up to 99 of them at once.
void stiftboxeinrichten(QComboBox &box);
// Pen number of a pen list's entry (its item data); -1 when there is none.
int stifteintrag(const QComboBox &liste, int position);
// Chooses the pen's entry. A pen the list does not hold (beyond 24: the
// scale-true pens 101..199 and every other pen byte up to 255) gets an entry
// of its own at the end, so its number stays whatever box shows it.
void stiftzeigen(QComboBox &liste, uint8_t stift);
