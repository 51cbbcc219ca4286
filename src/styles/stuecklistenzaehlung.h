// Counting a parts list over the drawing: the symbols (groups named after a
// ".ZES" or ".DET" file), the named groups (nested ones marked by their
// depth), or the symbols whose information file names one input mask, with
// that mask's fields. The parts-list window shows and writes what this
// counts; the macro commands SETMASK and CREATESYMLIST count without it.
#pragma once

#include <QString>
#include <QStringList>
#include <cstdint>
#include <vector>

inline constexpr int stuecklistenspaltenanzahl = 12;

struct TStuecklistenzustand
{
    // The choice preselected at the next showing of the window; set by
    // Ctrl+1 .. Ctrl+9, by a macro's list and, on closing, to the choice
    // that was active.
    int32_t stuecklistenwahl = 0;
};
extern TStuecklistenzustand stuecklistenzustand;

// The choices of a parts list in their order: 0 "Alle Symbole", 1 "Alle
// benannten Gruppen", then the input masks.
QStringList stuecklistenwahlen();
// The twelve headers of the choice: "Anzahl", "Dateiname" ("Gruppenname" for
// choice 1), for a mask its ten captions; the others empty.
QStringList stuecklistenkopf(int wahl, const QString &maske);
// One row of twelve cells per counted name, in the order the names first
// occur: the count, the name, for a mask the symbol's ten field values. Only
// the entries shown on the screen count when nursichtbar is set.
std::vector<QStringList> stuecklistezaehlen(int wahl, const QString &maske, bool nursichtbar);

// The parts list of the choice whose text is the name (letter case ignored,
// the last of equal ones), counting every entry: row 0 the headers, then the
// rows. It becomes the window's preselected choice. False, with the table
// left as it was, when no choice has that name.
bool stuecklisteerstellen(const QString &name, std::vector<QStringList> &tabelle);
