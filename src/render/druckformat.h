// Matching of the sheet and the printer page: the printer's orientation
// follows the sheet (or the sheet takes the printer's printable size when
// its format is "vom Drucker vorgegeben"), and the non-printable margins
// that the sheet display shows are computed.
#pragma once

class Druckerzugang;
class QWidget;

void druckformatabgleichen(Druckerzugang &drucker);
// With the current printer.
void druckformatabgleichen();

// At the first activation: the sheet follows the printer ("vom Drucker
// vorgegeben") when it has exactly the printer's printable size less 2 mm
// each way, as the match above computes it; without a printer that size is 0 × 0.
void blattvomdruckerpruefen(Druckerzugang &drucker);
// With the current printer, the sheet of the start; waits like the match.
void blattvomdruckerpruefen();

// The printer's driver loads at its first use, the slowest step of the
// start. While a Druckerabgleichaufschub lives, the matches and the check
// asked for wait until druckerabgleichnachholen() runs them once, in the
// order check, match; the window is drawn again when the sheet or its
// margins changed.
class Druckerabgleichaufschub
{
public:
    Druckerabgleichaufschub();
    ~Druckerabgleichaufschub();
    Druckerabgleichaufschub(const Druckerabgleichaufschub &) = delete;
    Druckerabgleichaufschub &operator=(const Druckerabgleichaufschub &) = delete;
    // Whether matches wait for druckerabgleichnachholen().
    static bool wartet();
};
void druckerabgleichnachholen(Druckerzugang &drucker);
