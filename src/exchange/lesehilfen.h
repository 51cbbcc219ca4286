// What the readers of foreign drawings share: the finishing of a new entry,
// the measuring of a text's width, the closing of a group, and taking back
// what a failed read created.
#pragma once

#include <QString>
#include <cstdint>

// Stamps a new entry with the current undo step (saved step 0); closed
// figures lose border, second colour, hatch, texture and transparency;
// selected when asked.
// Nothing for a position of 0 (the creator refused).
void eintragabschliessen(int32_t position, bool geschlossen, bool waehlen);

// The text's width from its measured lines: font height round(1.38 × h × 100)
// pixels, width round(widest / 100) drawing units.
void textbreitemessen(int32_t position, double hoehe);

// A group end for the innermost open group, finished, and the group's box.
void gruppeschliessen(bool waehlen);

// The sheet of a drawing read from another format: its size (at least 1
// by 1), centred in the working area and stored as the active sheet; the
// user and grid origin 20 mm in from its lower left corner; the scroll
// origin 0, so that positions handed to the creators are stored as read.
void fremdblatteinrichten(int breite, int hoehe);

// Notes the end of the drawing order; zurueck() removes every entry created
// since, behalten() keeps them.
class Importrueckbau
{
public:
    Importrueckbau();
    void zurueck();
    void behalten() { aktiv_ = false; }
    ~Importrueckbau();
    Importrueckbau(const Importrueckbau &) = delete;
    Importrueckbau &operator=(const Importrueckbau &) = delete;

private:
    int32_t anfang_;
    bool aktiv_ = true;
};
