/*
 * Moves the button states and the remaining settings between the globals and the settings file at
 * start and at exit. At start fensterbuttonsladen fills einstellungsdatei.sichtbarbuttons and
 * passes the states on to the display switches in global. At exit the way is reversed: the
 * switches are captured into the same array before the pen group writes it. The exit save does
 * nothing until einstellungenbereit is 1, so settings that were never loaded cannot overwrite the
 * file.
 */
#include "files/einstellungsablauf.h"

#include <QCoreApplication>
#include <exception>

#include "files/einstellungsdatei.h"
#include "files/pfadeinstellungen.h"
#include "files/werkzeugeinstellungen.h"
#include "files/zeichenhilfeneinstellungen.h"
#include "kernel/speicher/global.h"
#include "platform/inidatei.h"
#include "platform/meldung.h"

namespace {

const QString fangenbuttons = QStringLiteral("FangenButtons");

// The display switch behind each visibility button, in key order; null for
// the buttons that keep only their own state.
uint8_t *sichtbarschalter(int knopf)
{
    // The case numbers are the indices of sichtbarbuttontabelle and of the "Button" keys. All
    // three must change together; 11 and 12 have no switch.
    switch (knopf) {
    case 0: return &global.linealsichtbar;
    case 1: return &global.rastersichtbar;
    case 2: return &global.hilfsliniensichtbar;
    case 3: return &global.flaechensichtbar;
    case 4: return &global.schraffurensichtbar;
    case 5: return &global.textesichtbar;
    case 6: return &global.bemassungensichtbar;
    case 7: return &global.bitmapssichtbar;
    case 8: return &global.stiftfarbenanzeigen;
    case 9: return &global.verlaeufesichtbar;
    case 10: return &global.texturensichtbar;
    case 13: return &global.markerpunktesichtbar;
    case 14: return &global.linienstilanzeige;
    default: return nullptr; // symbols, edited dimensions
    }
}

// A save group runs even when the one before it failed.
template <typename F>
void gruppespeichern(F &&speichern)
{
    // Catches what derives from std::exception; anything else would still end the whole save.
    try {
        speichern();
    } catch (const std::exception &) {
    }
}

} // namespace

bool undoschrittespeichern(int8_t undotiefe)
{
    return einstellungenaendern([&](IniDatei &ini) {
        ini.ganzzahlschreiben(QStringLiteral("Undoschritte"), QStringLiteral("Anzahl"), undotiefe);
    });
}

void sichtbarbuttonsuebernehmen()
{
    // No button stands for the lines, so the switch is set here and not in the loop.
    global.liniensichtbar = 1;
    for (int i = 0; i < sichtbarbuttonanzahl; ++i)
        if (uint8_t *schalter = sichtbarschalter(i))
            *schalter = einstellungsdatei.sichtbarbuttons[static_cast<std::size_t>(i)] ? 1 : 0;
}

void sichtbarbuttonserfassen()
{
    // Buttons without a switch are skipped and keep the state already in the array, so that state
    // is what gets saved.
    for (int i = 0; i < sichtbarbuttonanzahl; ++i)
        if (const uint8_t *schalter = sichtbarschalter(i))
            einstellungsdatei.sichtbarbuttons[static_cast<std::size_t>(i)] = *schalter ? 1 : 0;
}

bool fensterbuttonsladen()
{
    // Both loads run before the results are combined; a direct && would skip the visibility
    // buttons when the first load fails.
    const bool fangen = programmwerteladen(fangenbuttons, zeichenhilfeneinstellungen.fangenbuttonsunten);
    const bool sichtbar = buttonzustaendeladen();
    if (sichtbar)
        sichtbarbuttonsuebernehmen();
    return fangen && sichtbar;
}

bool einstellungenbeendenspeichern()
{
    if (einstellungsdatei.einstellungenbereit != 1)
        return false;
    // What is lost now was never reported: a failure reported earlier in the
    // run does not keep this one silent.
    einstellungsdatei.speicherfehlergemeldet = false;
    gruppespeichern([] { programmwertespeichern(fangenbuttons, zeichenhilfeneinstellungen.fangenbuttonsunten); });
    gruppespeichern([] { hilfslinienspeichern(hilfslinienerfassen()); });
    gruppespeichern([] { werkzeugwertespeichern(werkzeugdatenfuellen()); });
    // The capture must come first, because stiftespeichern writes the array and not the switches.
    // Both sit in one group, so a failed capture also skips the write.
    gruppespeichern([] {
        sichtbarbuttonserfassen();
        stiftespeichern();
    });
    gruppespeichern([] { dateilistespeichern(global.dateiliste); });
    gruppespeichern([] { zeichenhilfenspeichern(zeichenhilfenerfassen()); });
    gruppespeichern([] { standardpfadespeichern(standardpfadeerfassen()); });
    gruppespeichern([] {
        const auto &z = zeichenhilfeneinstellungen;
        grauwertespeichern(z.inaktivunterebenengrau, global.inaktivgrau, z.inaktivunterebenengraudrucken,
                           z.inaktivgraudrucken);
    });
    gruppespeichern([] { undoschrittespeichern(global.undotiefe); });
    gruppespeichern([] { architekturwertespeichern(); });
    // True means that the save was attempted; the results of the single groups are not passed on.
    return true;
}

void einstellungsdateifehlt()
{
    meldungzeigen(QStringLiteral("Ein interner Fehler ist aufgetreten: INI-Datei-Name nicht gesetzt!"),
                  Meldungsart::Fehler);
    // Queued because a direct quit has no effect before the event loop runs; the queued call waits
    // until the loop picks it up.
    QMetaObject::invokeMethod(QCoreApplication::instance(), &QCoreApplication::quit, Qt::QueuedConnection);
}
