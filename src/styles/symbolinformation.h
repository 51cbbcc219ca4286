// Symbol information and input masks: the descriptive data of a symbol file
// (ten captioned fields) kept in "<symbol file>.ini" in the symbol-information
// folder, and the input masks "MASK_<name>.ini" (ten captions) beside it.
// Symbolinfoformular is the state and the handlers of the symbol-information
// dialog without any widget: the dialog shows it, and callers that must not
// show a dialog (the macro commands) drive it directly.
#pragma once

#include <QString>
#include <QStringList>

#include "platform/feld.h"

inline constexpr int symbolinfofeldanzahl = 10;

using Symbolinfotexte = Feld<QString, symbolinfofeldanzahl>;

// The captions of a symbol whose information file holds none.
Symbolinfotexte symbolinfostandardbeschriftungen();

// The section and file-name part of the information file: the file-name
// part of the symbol file with its extension ("\" read as "/").
QString symbolinfoname(const QString &symboldatei);
// The information file of a symbol file in the folder: an existing file of
// that name whatever its case, else the new name. Empty when the symbol file
// names no file.
QString symbolinfodateipfad(const QString &symboldatei);

// The values "e1" .. "e10" of a symbol's information file (the first five
// falling back on the older keys "N", "B", "M", "G", "P") and its "Mask"
// (empty when missing). A name holding a path separator has no information
// file: empty values then, as for a missing file.
Symbolinfotexte symbolinfowertelesen(const QString &name, QString &maske);

// A mask name is a plain file-name part: not empty, no path separator, no
// character a file name cannot hold.
bool maskennameerlaubt(const QString &name);
// The mask file of a name (an existing file whatever its case, else the new
// name); empty for a refused name.
QString maskendateipfad(const QString &name);
// The names of the masks in the folder (files "MASK_*.ini" whatever their
// case), sorted alphabetically without regard to case.
QStringList maskennamen();
// The captions of a mask; ten empty ones when its file is missing or unreadable.
Symbolinfotexte maskelesen(const QString &name);
// Writes the mask file (section "Eingabemaske", "l1" .. "l10"). False with a
// German message text in 'fehler' when the name is refused or the file cannot
// be written; no file is written then.
bool maskeschreiben(const QString &name, const Symbolinfotexte &beschriftungen, QString &fehler);

// The dialog's state and handlers. Rows are numbered 1 to 10.
class Symbolinfoformular
{
public:
    Symbolinfotexte beschriftungen; // Label1 .. Label10
    Symbolinfotexte werte;          // Edit1 .. Edit10
    Symbolinfotexte editoren;       // Edit11 .. Edit20, the caption editors
    QStringList masken;             // ComboBox3, sorted
    int maske = -1;                 // selected entry of masken, -1 none
    QString maskenname;             // Edit21
    bool maskenbearbeitung = false; // caption editors shown, OK and cancel disabled
    Symbolinfotexte altwerte;       // "N", "B", "M", "G", "P" of the file last read

    // FormShow: lists the masks and reads the information file of
    // global.symbolinfodatei. False with a German message text when the
    // symbol-information folder is missing and cannot be made.
    bool anzeigen(QString &fehler);
    // Button1Click (OK): writes the captions, the values (unless
    // global.nurmaskeschreiben is 1) and the selected mask's name. False with a
    // German message text when the file cannot be written.
    bool uebernehmen(QString &fehler);
    // Button3Click: mask editing starts with the current captions.
    void maskeanpassen();
    // Button5Click: the edited captions become the captions and are stored as
    // the mask 'maskenname', which is selected (added to the list when new).
    // A refused name keeps mask editing on and writes nothing; a failed write
    // leaves mask editing. False with a German message text in both cases.
    bool maskespeichern(QString &fehler);
    // ComboBox3Change: the captions of the selected mask; values stay.
    void maskewaehlen(int index);
    // Selects the mask-list entry that equals the name exactly, else none.
    void maskeauswaehlen(const QString &name);

    // The value field of a row is shown while its caption (its editor during
    // mask editing) is not empty.
    bool wertsichtbar(int zeile) const;
    // The row's web button is shown when the value begins with "HTTP" in any case.
    bool webknopfsichtbar(int zeile) const;
    // "Maske speichern" is enabled while a mask name is typed.
    bool speichernmoeglich() const { return !maskenname.isEmpty(); }
    // The dialog closes only outside mask editing.
    bool schliessenerlaubt() const { return !maskenbearbeitung; }
};
