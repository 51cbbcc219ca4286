// The program's current printer, in place of the platform's printer object:
// its name, the choice of an installed printer by name, the page orientation
// and the page measures. Without an installed printer there is no current
// printer and the measures are not available.
#pragma once

#include <QString>
#include <cstdint>
#include <optional>

class QPrinter;

// Measures of the printer page in whole millimetres.
struct Druckermasse
{
    int32_t physbreite = 0;  // the whole sheet of paper
    int32_t physhoehe = 0;
    int32_t druckbreite = 0; // the printable area
    int32_t druckhoehe = 0;
    int32_t versatzx = 0;    // the printable area's offset from the paper's corner
    int32_t versatzy = 0;
    bool operator==(const Druckermasse &) const = default;
};

// What the program asks of a printer; tests hand in their own.
class Druckerzugang
{
public:
    virtual ~Druckerzugang() = default;
    // The measures in the current orientation; none without a printer.
    virtual std::optional<Druckermasse> masse() = 0;
    virtual void querformatsetzen(bool quer) = 0;
};

// The printer as the plan files see it: the current printer's name, the
// choice of a printer by name and the match of sheet size and printer format.
// Reached through the registry in kernel/speicher/meldewege.h; does nothing by
// default, the shell installs the real one and tests install fakes.
class Druckerwahl
{
public:
    virtual ~Druckerwahl() = default;
    // The current printer's name (empty when none).
    virtual QString druckername() { return {}; }
    // Chooses an installed printer by name (false when no printer has that name).
    virtual bool druckerwaehlen(const QString & /*name*/) { return false; }
    // Matches sheet size and printer format.
    virtual void druckformatabgleichen() {}
};

// The current printer (the system's default printer until another is
// chosen); null when none is installed.
QPrinter *aktuellerdrucker();
// Access to the current printer through the interface above.
Druckerzugang &druckerzugang();
// Name of the current printer; empty without one.
QString aktuellerdruckername();
// Makes the installed printer of that name the current one; false when no
// printer has that name.
bool druckernachnamewaehlen(const QString &name);
