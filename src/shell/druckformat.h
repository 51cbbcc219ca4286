// Matching of the sheet and the printer page: the printer's orientation
// follows the sheet (or the sheet takes the printer's printable size when
// its format is "vom Drucker vorgegeben"), and the non-printable margins
// that the sheet display shows are computed.
#pragma once

class Druckerzugang;

void druckformatabgleichen(Druckerzugang &drucker);
// With the current printer.
void druckformatabgleichen();
