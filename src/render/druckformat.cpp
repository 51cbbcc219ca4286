/*
 * Fits sheet and printer page to each other, with global as the shared state: one of the two takes
 * its orientation or size from the other, then the margins the printer cannot reach are worked
 * out. The overloads without a parameter act on the current printer, but while a
 * Druckerabgleichaufschub lives they only note the request. druckerabgleichnachholen later runs
 * what was noted; the overloads that take a printer run at once, whatever is waiting.
 */
#include "render/druckformat.h"

#include <tuple>

#include "kernel/speicher/global.h"
#include "kernel/speicher/meldewege.h"
#include "platform/drucker.h"
#include "platform/zustandsanmeldung.h"

namespace {

// What waits for the first picture.
struct Wartenderabgleich
{
    int aufschuebe = 0;        // living Druckerabgleichaufschub objects
    bool geplant = false;      // matches may wait
    bool abgleich = false;     // a match waits
    bool pruefen = false;      // the check waits, for this sheet:
    int32_t breite = 0, hoehe = 0;
};

Wartenderabgleich wartenderabgleich;
const Zustandsanmeldung wartenderabgleichanmeldung(wartenderabgleich);

Wartenderabgleich &wartend()
{
    return wartenderabgleich;
}

auto druckrandstand()
{
    return std::make_tuple(global.druckrandlinks, global.druckrandrechts, global.druckrandoben, global.druckrandunten,
                           global.ohnedruckrand, global.blattbreite, global.blatthoehe);
}

bool blattgleichdruckflaeche(Druckerzugang &drucker, int32_t blattbreite, int32_t blatthoehe)
{
    int32_t breite = 0, hoehe = 0;
    if (const auto m = drucker.masse()) {
        breite = m->druckbreite - 2;
        hoehe = m->druckhoehe - 2;
    }
    return blattbreite == breite && blatthoehe == hoehe;
}

} // namespace

void druckerabgleichnachholen(Druckerzugang &drucker)
{
    // The requests are copied and cleared before they run, while the count is kept because living
    // Druckerabgleichaufschub objects will still decrement it.
    Wartenderabgleich &w = wartend();
    const Wartenderabgleich jetzt = w;
    w = Wartenderabgleich{};
    w.aufschuebe = jetzt.aufschuebe;
    const auto vorher = druckrandstand();
    // The check comes first because the match reads blattvomdrucker to decide which side follows.
    // It compares the sheet size noted at the request, not the present one.
    if (jetzt.pruefen)
        global.blattvomdrucker = blattgleichdruckflaeche(drucker, jetzt.breite, jetzt.hoehe) ? 1 : 0;
    if (jetzt.abgleich)
        druckformatabgleichen(drucker);
    if (druckrandstand() != vorher && meldewege().zeichnung)
        meldewege().zeichnung->figurzeichnen();
}

namespace {

bool aufgeschoben()
{
    return wartend().aufschuebe > 0;
}

} // namespace

Druckerabgleichaufschub::Druckerabgleichaufschub()
{
    ++wartend().aufschuebe;
    wartend().geplant = true;
}

Druckerabgleichaufschub::~Druckerabgleichaufschub()
{
    // Ending the deferral runs nothing: noted requests stay, and wartet() remains true, until
    // druckerabgleichnachholen clears them.
    --wartend().aufschuebe;
}

bool Druckerabgleichaufschub::wartet()
{
    return wartend().geplant;
}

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
    // A sheet larger than the paper itself keeps the zero margins set above.
    if (breite > m->physbreite || hoehe > m->physhoehe)
        return;
    if (breite == m->druckbreite - 2 && hoehe == m->druckhoehe - 2)
        return;
    // Each direction is judged alone, and one that fits the printable area sets the flag again. A
    // sheet 210 wide on a printable width of 200 with versatzx 4 gets 4 on the left and 210 - 200
    // - 4 = 6 on the right.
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
    if (aufgeschoben()) {
        wartend().abgleich = true;
        return;
    }
    druckformatabgleichen(druckerzugang());
}

void blattvomdruckerpruefen(Druckerzugang &drucker)
{
    global.blattvomdrucker = blattgleichdruckflaeche(drucker, global.blattbreite, global.blatthoehe) ? 1 : 0;
}

void blattvomdruckerpruefen()
{
    if (aufgeschoben()) {
        Wartenderabgleich &w = wartend();
        w.pruefen = true;
        w.breite = global.blattbreite;
        w.hoehe = global.blatthoehe;
        return;
    }
    blattvomdruckerpruefen(druckerzugang());
}
