// The common tool start, the reset of the transient drawing state and the
// cancel of a running construction. The tool buttons set the tool number
// and call the start; the families are reached through the routing table.
#include <QAbstractSlider>
#include <algorithm>
#include <initializer_list>
#include <QComboBox>
#include <QLabel>
#include <QWidget>

#include "files/zeichenhilfeneinstellungen.h"
#include "input/eingabezustand.h"
#include "input/werkzeugfamilien.h"
#include "input/werkzeugoptionen.h"
#include "input/werkzeugtabelle.h"
#include "kernel/auswahl/auswahl.h"
#include "kernel/auswahl/auswahlauswertung.h"
#include "kernel/speicher/global.h"
#include "kernel/speicher/meldewege.h"
#include "kernel/speicher/notsicherung.h"
#include "kernel/speicher/objektspeicher.h"
#include "platform/leinwand.h"
#include "platform/steuerelemente/fspinedit.h"
#include "platform/runden.h"
#include "platform/uhr.h"
#include "shell/ansicht/zeichnungsansicht.h"
#include "shell/fenster/raumfenster.h"
#include "shell/fenster/menues.h"
#include "shell/fenster/werkzeugbilder.h"
#include "shell/werkzeuge/werkzeugknoepfe.h"
#include "shell/werkzeuge/flaecheneingabe.h"
#include "shell/ansicht/cursorhilfen.h"
#include "shell/ansicht/flaechenzustand.h"
#include "shell/ansicht/zeichenflaeche.h"
#include "shell/werkzeuge/werkzeugstart.h"

namespace {

// Period of the integrity check at the tool start.
constexpr int64_t pruefabstand = 15000;

// The handles of a picked object are dropped unless the new tool keeps them.
bool griffebehalten(uint16_t f)
{
    return global.zoomauswahlhalten != 0 || global.nullpunktauswahlhalten != 0 ||
           werkzeugin(f, {601, 602, 142, 100}) || f == global.letztenullpunktfunktion ||
           (f == 139 && global.auswahlerweitern == 1);
}

} // namespace

// The option controls and object classes of the tool start.
static void startoptionenzeigen();
static void objektklassenzeigen();
static void werkzeugoptionennachstart();

void startparameter()
{
    eingabe.fuellenlaeuft = 0;
    const uint16_t f = global.funktion;
    try {
        global.auswahlaktiv = 0;
        if (global.rahmensichtbar == 1 && !griffebehalten(f)) {
            meldewege().zeichnung->punktmarkenloeschen();
            auswahlbereichvormerken();
            auswahlaufheben();
            raumfenster().ansicht().Figurzeichnen();
        }
        raumfenster().komponentesichtbar(QStringLiteral("CheckBox29"), f == 144); // "Ankerlinien anzeigen"
        if (!werkzeugin(f, {601, 602, 142})) {
            clr();
            toolboxcursor();
        }
        global.ersterpunkt = 1;
        global.gummibandx = -1.0;
        global.gummibandy = -1.0;
        // Every later rubber band toggles.
        xorstiftsetzen(raumfenster().ansicht().Zeichenflaeche->leinwand());
        // The coordinate entry panel, when shown, is relabelled for the new tool.
        Eingabepanel &listen = *meldewege().eingabepanel;
        if (listen.eingabepanelsichtbar())
            listen.eingabepanelbeschriften();
        if (laufzeitms() - global.letztedatenpruefung > pruefabstand) {
            datenstrukturpruefen();
            global.letztedatenpruefung = laufzeitms();
        }
        if (!werkzeugin(f, {119, 39, 100}) && global.importaktiv == 0 && speicher.beschaeftigt == 0)
            meldewege().plandatei->autosave();
    } catch (...) {
        datenstrukturpruefen();
    }
    startoptionenzeigen();
    objektklassenzeigen();
    werkzeugoptionennachstart();
}

void autosavenacheingabe()
{
    // Not while a macro runs or waits for a point, a selection follows the
    // pointer, an import runs, a file is read or written, or the pointer's
    // click is still held back for a possible double click. autosave()
    // itself asks for a due interval, a modified drawing, a tool at its
    // first step and no symbol being dragged.
    if (werkzeugin(global.funktion, {119, 39}) || global.makrolaeuft != 0 || global.importaktiv != 0 ||
        speicher.beschaeftigt != 0 || speicher.dateioperation != 0 || eingabe.doppelklickphase != 0)
        return;
    try {
        meldewege().plandatei->autosave();
    } catch (...) {
        datenstrukturpruefen();
    }
}

static void startoptionenzeigen()
{
    const uint16_t f = global.funktion;
    auto zeigen = [](const char *name, bool an) { raumfenster().komponentesichtbar(QString::fromLatin1(name), an); };
    // Dimension panel: the perimeter and the plaster options for 313 only
    // (shown again when 313 starts, else they stayed hidden for good once
    // another tool ran, and the program starts with the arrow tool).
    zeigen("CheckBox17", f == 313); // "Umfang angeben"
    for (const char *name : {"CheckBox26", "FSpinEdit21", "Putzeinheit"}) // "Mit Putzabzug ", "Putzstärke in cm"
        zeigen(name, f == 313);
    // Line panel.
    zeigen("ComboBox6", f != 54); // "Aktueller Linienstil"
    const bool linienenden = werkzeugin(f, {1, 7, 42, 8, 43, 53}) && werkzeugoptionen.mehrfachmodus == 0;
    for (const char *name : {"ComboBox27", "ComboBox28", "TrackBar5"})
        zeigen(name, linienenden);
    if (linienenden) {
        meldewege().stillisten->linienendenuebernehmen();
    } else {
        global.linienanfang = 0;
        global.linienende = 0;
    }
    // Dimension panel, height marks 314 and 315: the reference value in the
    // current unit.
    const bool bezug = f == 314 || f == 315;
    for (const char *name : {"CheckBox20", "Bezugaddierencheckbox", "Ohnemasslinicheckbox", "FSpinEdit20", "Bezugseinheit"})
        zeigen(name, bezug);
    if (bezug)
        if (auto *einheit = raumfenster().komponente<QLabel>(QStringLiteral("Bezugseinheit")))
            einheit->setText(global.einheitenname);
    // Guide-line panel.
    zeigen("winkelpanel", f == 804);
    zeigen("Teilerpanel", f == 806);
    zeigen("Anzahlpanel", f == 806);
    if (f == 807 || f == 812)
        initabstandpanel();
    zeigen("Abstandpanel", f == 807 || f == 812);
    // Construction panel.
    zeigen("Winkelpanel2", f == 209);
    if (f == 209)
        if (const auto *feld = raumfenster().komponente<TFSpinEdit>(QStringLiteral("FSpinEdit6")))
            zeichenhilfeneinstellungen.konstruktionswinkel = feld->Value();
    zeigen("Teilerpanel2", f == 210);
    zeigen("Anzahlpanel2", f == 210);
    if (f == 208 || f == 213)
        initabstandpanel2();
    zeigen("Abstandpanel2", f == 208 || f == 213);
    // Edit panel: chamfer and fillet with "Eigenschaften übernehmen" right
    // of their panel, "Negativ abrunden" right of that for the fillet.
    zeigen("CheckBox15", false);
    if (f == 103) {
        initfasenpanel();
        zeigen("fasenpanel", true);
        rechtsdaneben("CheckBox15", "fasenpanel");
        zeigen("CheckBox15", true);
    } else {
        zeigen("fasenpanel", false);
    }
    if (f == 102) {
        initabrundenpanel();
        zeigen("Abrundenpanel", true);
        rechtsdaneben("CheckBox15", "Abrundenpanel");
        zeigen("CheckBox15", true);
        rechtsdaneben("CheckBox30", "CheckBox15");
        zeigen("CheckBox30", true); // "Negativ abrunden"
    } else {
        zeigen("Abrundenpanel", false);
        zeigen("CheckBox30", false);
    }
    zeigen("teilerpanel3", f == 123);
    zeigen("ComboBox10", werkzeugin(f, {102, 103, 126, 127})); // "Aktueller Zeichenstift"
    zeigen("RadioButton7", f == 126 || f == 127);              // "Löschen"
    zeigen("RadioButton8", f == 126 || f == 127);              // "Ändern"
}

static void werkzeugoptionennachstart()
{
    const uint16_t f = global.funktion;
    auto zeigen = [](const char *name, bool an) { raumfenster().komponentesichtbar(QString::fromLatin1(name), an); };
    zeigen("CheckBox16", false); // "Füllen mit doppelter Genauigkeit"
    // The edit panel's line style goes with its pen.
    const auto *stift = raumfenster().komponente<QWidget>(QStringLiteral("ComboBox10"));
    zeigen("ComboBox11", stift && !stift->isHidden());
    if (f != 54)
        zeigen("TrackBar7", false); // "Größe der Markerpunkte"
    // Both "glätten": the freehand buttons show theirs after the start.
    zeigen("CheckBox32", false);
    zeigen("CheckBox33", false);
}

static void objektklassenzeigen()
{
    // A group's remembered tool chosen again while its objects are hidden
    // shows them again (the buttons write the remembered tool after the start).
    const uint32_t f = global.funktion;
    const struct
    {
        uint32_t werkzeug;
        uint8_t sichtbar;
        const char *schalter; // the display room's menu row
    } klassen[] = {
        {global.letztehilfslinienfunktion, global.hilfsliniensichtbar, "Hilfslinien2"},
        {global.letzteverlaufsfunktion, global.verlaeufesichtbar, "Farbverlufe1"},
        {global.letztetextfunktion, global.textesichtbar, "Beschriftungen1"},
        {global.letztefunktion, global.bemassungensichtbar, "Vermaung1"},
        {global.letztebitmapfunktion, global.bitmapssichtbar, "Bitmaps1"},
        {global.letzteflaechenfunktion, global.flaechensichtbar, "Flchen1"},
    };
    for (const auto &k : klassen)
        if (f == k.werkzeug && k.sichtbar == 0)
            befehlausfuehren(k.schalter);
}

void clr()
{
    try {
        if (global.bearbeitetertext != 0)
            return;
        global.blinkenbeenden = 1;
        flaeche.abbruchunterdruecken = 0;
        familienvorschauloeschen(loeschfamilie(global.funktion));
        global.tastaturschritt1 = global.tastaturschritt2 = global.tastaturschritt3 = 0;
        global.tastaturschritt4 = global.tastaturschritt5 = 0;
        global.gummibandx = -1.0;
        global.gummibandy = -1.0;
        if (global.auswahlaktiv == 1 && global.tastaturpunkt == 0) {
            if (global.zoomauswahlhalten != 1) {
                raumfenster().ansicht().rahmenloeschen();
                auswahlaufheben();
            }
            global.auswahlaktiv = 0;
            eingabe.markierungsanzeige = 0;
        }
    } catch (...) {
        // The reset stops where it failed.
    }
}

void toolboxcursor()
{
    if (flaeche.cursormodus != 1)
        return;
    raumfenster().ansicht().cursorclip(false);
    if (flaeche.abbruchunterdruecken == 1)
        return;
    funktionsabbruch();
    global.gummibandx = -1.0;
    global.gummibandy = -1.0;
}

void funktionsabbruch()
{
    global.abbruchlaeuft = 1;
    familienwerkzeugbeenden(abbruchfamilie(global.funktion));
    global.abbruchlaeuft = 0;
}
