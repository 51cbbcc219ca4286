// Matching of the sheet and the printer page: the printer's orientation
// follows the sheet (or the sheet takes the printer's printable size when
// its format is "vom Drucker vorgegeben"), and the non-printable margins
// that the sheet display shows are computed.
#pragma once

class Druckerzugang;

void druckformatabgleichen(Druckerzugang &drucker);
// With the current printer.
void druckformatabgleichen();

// At the first activation: the sheet follows the printer ("vom Drucker
// vorgegeben") when it has exactly the printer's printable size less 2 mm
// each way, as the match above computes it; without a printer that size is 0 × 0.
void blattvomdruckerpruefen(Druckerzugang &drucker);
