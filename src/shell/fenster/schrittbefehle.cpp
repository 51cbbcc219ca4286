// "Schritt zurück" and "Schritt vor": the undo and redo commands of the tool
// bar and of the menu "&Bearbeiten". One step of the undo history is taken
// back or done again, the walls it touched are joined again, the selection
// is dropped and the drawing redrawn.
#include <QToolButton>

#include "building/wandverschneidung.h"
#include "kernel/auswahl/auswahl.h"
#include "kernel/auswahl/auswahlauswertung.h"
#include "kernel/speicher/global.h"
#include "kernel/speicher/meldewege.h"
#include "kernel/speicher/objektspeicher.h"
#include "kernel/speicher/undo.h"
#include "shell/fenster/fenster.h"
#include "shell/fenster/raumfenster.h"

namespace {

constexpr uint16_t werkzeugdrehen = 600; // the rotate panel

void schrittausfuehren(const char *knopfname, void (*ausfuehren)())
{
    if (hilfemoduspruefen()) {
        // The button's Tag; help mode stays on, as with every tool button.
        if (const auto *knopf = raumfenster().komponente<QToolButton>(QString::fromLatin1(knopfname)))
            raumfenster().hilfethemazeigen(knopf->property("Tag").toInt());
        return;
    }
    // An open rotate panel is cancelled first; the other panels stay.
    if (global.funktion == werkzeugdrehen)
        meldewege().werkzeugstart->drehungabbrechen();
    ausfuehren();
    // The walls the step brought back or took away are joined again with
    // those that are there now. This opens no step: the outline takes the
    // stamps of its walls, so the next undo or redo stays exact.
    waendeberechnen();
    if (speicher.auswahlvorhanden == 1) {
        meldewege().zeichnung->rahmenloeschen();
        auswahlaufheben();
    }
    // Handles were shown: they go with the objects the step restored.
    if (global.rahmensichtbar == 1) {
        markergrenzenermitteln();
        speicher.auswahlvorhanden = 1;
        auswahlaufheben();
    }
    global.teilbild = 0;
    meldewege().zeichnung->figurzeichnen();
}

} // namespace

void TFenster::ToolButton21Click()
{
    schrittausfuehren("ToolButton21", &undoausfuehren);
}

void TFenster::ToolButton22Click()
{
    schrittausfuehren("ToolButton22", &redoausfuehren);
}

void TFenster::Undo1Click()
{
    ToolButton21Click();
}

void TFenster::Redo1Click()
{
    ToolButton22Click();
}
