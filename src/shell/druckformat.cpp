#include "shell/druckformat.h"

#include "kernel/speicher/global.h"
#include "platform/drucker.h"

void druckformatabgleichen(Druckerzugang &drucker)
{
    global.druckrandlinks = 0;
    global.druckrandrechts = 0;
    global.druckrandoben = 0;
    global.druckrandunten = 0;

    // The printer follows the sheet, unless the sheet follows the printer.
    if (!global.blattvomdrucker)
        drucker.querformatsetzen(global.blattbreite > global.blatthoehe);
    // Without a printer there is nothing the sheet could not print on.
    const auto m = drucker.masse();
    if (!m) {
        global.ohnedruckrand = 1;
        return;
    }
    // A sheet given by the printer is its printable area less a millimetre on each side.
    if (global.blattvomdrucker) {
        global.blattbreite = m->druckbreite - 2;
        global.blatthoehe = m->druckhoehe - 2;
    }
    const int32_t breite = global.blattbreite, hoehe = global.blatthoehe;
    if (breite > m->physbreite || hoehe > m->physhoehe)
        return;
    if (breite == m->druckbreite - 2 && hoehe == m->druckhoehe - 2)
        return;
    global.ohnedruckrand = 0;
    if (breite > m->druckbreite) {
        global.druckrandlinks = m->versatzx;
        global.druckrandrechts = breite - m->druckbreite - global.druckrandlinks;
    } else {
        global.ohnedruckrand = 1;
    }
    if (hoehe > m->druckhoehe) {
        global.druckrandoben = m->versatzy;
        global.druckrandunten = hoehe - m->druckhoehe - global.druckrandoben;
    } else {
        global.ohnedruckrand = 1;
    }
}

void druckformatabgleichen()
{
    druckformatabgleichen(druckerzugang());
}

void blattvomdruckerpruefen(Druckerzugang &drucker)
{
    int32_t breite = 0, hoehe = 0;
    if (const auto m = drucker.masse()) {
        breite = m->druckbreite - 2;
        hoehe = m->druckhoehe - 2;
    }
    global.blattvomdrucker = global.blattbreite == breite && global.blatthoehe == hoehe ? 1 : 0;
}
