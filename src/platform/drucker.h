// The program's current printer, in place of the platform's printer object:
// its name, the choice of an installed printer by name, the page orientation
// and the page measures. Without an installed printer there is no current
// printer and the measures are not available.
#pragma once

#include <QString>
#include <cstdint>
#include <memory>
#include <optional>

class QPrinter;
class QWidget;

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

// Replaces the current printer: tests hand in a printer writing a PDF file;
// null stands for "no printer installed".
void aktuellendruckersetzen(std::unique_ptr<QPrinter> drucker);
// Forgets the current printer; the next use looks for the system's default again.
void druckerneusuchen();

// The print dialog: what it offers and what was chosen.
enum class Druckbereich { AlleSeiten, Seitenzahlen, Auswahl };
struct Druckdialogwahl
{
    bool auswahlanbieten = false; // the selection can be printed
    bool seitenanbieten = false;  // sheet numbers can be given
    int32_t ersteseite = 1, letzteseite = 1; // the numbers that can be given
    // Offered range (when it is set, see bereichsetzen) and the chosen one.
    bool bereichsetzen = true;
    Druckbereich bereich = Druckbereich::AlleSeiten;
    int32_t von = 1, bis = 1;
};
// Shows the print dialog "PrintDialog1" for the printer modally (through
// formausfuehren, so that tests answer it); true when confirmed, the choice
// then in wahl and on the printer.
bool druckdialogausfuehren(QPrinter &drucker, Druckdialogwahl &wahl);
// Shows the printer set-up dialog "Druckereinstellung" for the printer
// modally over 'eltern'; true when confirmed.
bool druckereinrichtungausfuehren(QPrinter &drucker, QWidget *eltern = nullptr);
