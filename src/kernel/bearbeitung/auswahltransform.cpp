/*
 * Runs a caller-supplied change of the selection between an undo step and a redraw. The old pixel
 * area is recorded first, then the undo step is taken, copies are made on request and the callback
 * runs. Afterwards the selection is evaluated and global.neuzeichenbereich grows to cover both
 * places. global.funktion decides whether marked entries join the snapshot and which redraw path
 * ends the call.
 */
#include "kernel/bearbeitung/auswahltransform.h"

#include <QString>
#include <algorithm>
#include <exception>

#include "kernel/auswahl/auswahl.h"
#include "kernel/auswahl/auswahlauswertung.h"
#include "kernel/bearbeitung/duplizieren.h"
#include "kernel/speicher/global.h"
#include "kernel/speicher/meldewege.h"
#include "kernel/speicher/objektspeicher.h"
#include "kernel/speicher/undo.h"
#include "platform/meldung.h"

namespace {

// The tools whose execute differs: the move takes marked objects along, the
// mirror redraws whole.
constexpr uint16_t verschiebewerkzeug = 608, spiegelwerkzeug = 610;

// The undo snapshot of a move that takes the marked objects along
// ("Verschieben teilmarkierter Objekte"): the marked entries are selected
// for the snapshot so that undo restores them too, then the selection is
// as before.
void undokopiemitmarkierten()
{
    if (global.funktion != verschiebewerkzeug || global.markierungvorhanden != 1 ||
        global.teilmarkiertverschieben != 1) {
        undokopieanlegen();
        return;
    }
    // Saved before the loop widens the selection; without the later restore the marked entries
    // would still be selected when duplicating and transforming begin.
    auswahlmerken();
    for (int32_t i = 1; i <= speicher.eintraggesamt; ++i)
        if (markierunglesen(i) == 1)
            auswahlsetzen(i, 1);
    undokopieanlegen();
    auswahlwiederherstellen();
}

} // namespace

void transformausfuehren(bool kopie, bool griffe, const std::function<void()> &transform)
{
    const bool spiegelkopie = global.funktion == spiegelwerkzeug && kopie;
    // Must be read before the transform, while the selection still lies at its old place.
    global.neuzeichenbereich = auswahlpixelbereich();
    try {
        if (spiegelkopie)
            undoschrittanlegen();
        else
            undokopiemitmarkierten();
        if (kopie)
            auswahlduplizieren();
        transform();
    } catch (const std::exception &) {
        // Control continues below after the message, so the state after the undo is evaluated and
        // redrawn too.
        undoausfuehren();
        meldungzeigen(QStringLiteral("Die Auswahl konnte nicht verändert werden. Die Zeichnung bleibt wie "
                                     "zuvor."),
                      Meldungsart::Fehler);
    }
    if (global.markensichtbar == 1) {
        if (griffe)
            meldewege().zeichnung->griffpunktezeigen();
        objektgrenzenermitteln();
    } else {
        auswahlauswerten();
    }
    const Pixelrechteck neu = auswahlpixelbereich();
    Pixelrechteck &b = global.neuzeichenbereich;
    // Union of both areas: old 10..50 and new 40..90 horizontally give 10..90.
    b.links = std::min(b.links, neu.links);
    b.oben = std::min(b.oben, neu.oben);
    b.rechts = std::max(b.rechts, neu.rechts);
    b.unten = std::max(b.unten, neu.unten);
    // The mirror tool returns here, leaving the pauses and the gummiband reset to the other tools.
    if (global.funktion == spiegelwerkzeug) {
        global.teilbild = 0;
        meldewege().zeichnung->figurzeichnen();
        if (kopie && global.auswahlaktiv)
            meldewege().zeichnung->rahmenzeichnen();
        return;
    }
    global.teilbild = 1;
    meldewege().fortschritt->pause(1);
    meldewege().zeichnung->figurzeichnen();
    meldewege().fortschritt->pause(1);
    meldewege().werkzeugstart->clr();
    global.gummibandx = global.gummibandy = -1.0;
}
