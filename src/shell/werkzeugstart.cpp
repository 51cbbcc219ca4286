// The common tool start, the reset of the transient drawing state and the
// cancel of a running construction. The tool buttons set the tool number
// and call the start; the families are reached through the routing table.
#include <QAbstractSlider>
#include <algorithm>
#include <initializer_list>
#include <QComboBox>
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
#include "platform/runden.h"
#include "platform/uhr.h"
#include "shell/ansichtsschalter.h"
#include "shell/dateien/speichern.h"
#include "shell/fenster.h"
#include "shell/werkzeugknoepfe.h"
#include "shell/flaecheneingabe.h"
#include "shell/flaechenzustand.h"
#include "shell/zeichenflaeche.h"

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

void TFenster::startparameter()
{
    eingabe.fuellenlaeuft = 0;
    const uint16_t f = global.funktion;
    try {
        global.auswahlaktiv = 0;
        if (global.rahmensichtbar == 1 && !griffebehalten(f)) {
            meldewege().zeichnung->punktmarkenloeschen();
            auswahlbereichvormerken();
            auswahlaufheben();
            Figurzeichnen();
        }
        komponentesichtbar(QStringLiteral("CheckBox29"), f == 144); // "Ankerlinien anzeigen"
        if (!werkzeugin(f, {601, 602, 142})) {
            clr();
            toolboxcursor();
        }
        global.ersterpunkt = 1;
        global.gummibandx = -1.0;
        global.gummibandy = -1.0;
        // Every later rubber band toggles.
        xorstiftsetzen(Zeichenflaeche->leinwand());
        // The coordinate entry panel, when shown, is relabelled for the new
        // tool here (eingabepanelbeschriften) once it exists.
        if (laufzeitms() - global.letztedatenpruefung > pruefabstand) {
            datenstrukturpruefen();
            global.letztedatenpruefung = laufzeitms();
        }
        if (!werkzeugin(f, {119, 39, 100}) && global.importaktiv == 0 && speicher.beschaeftigt == 0)
            autosave(this);
    } catch (...) {
        datenstrukturpruefen();
    }
    werkzeugoptionenzeigen();
    objektklassenzeigen();
}

void TFenster::werkzeugoptionenzeigen()
{
    const uint16_t f = global.funktion;
    // Dimension panel.
    komponentesichtbar(QStringLiteral("CheckBox17"), f == 313); // "Umfang angeben"
    if (f != 313)
        for (const char *name : {"CheckBox26", "FSpinEdit21"}) // "Mit Putzabzug ", "Putzstärke in cm"
            komponentesichtbar(QString::fromLatin1(name), false);
    // Line panel.
    komponentesichtbar(QStringLiteral("ComboBox6"), f != 54); // "Aktueller Linienstil"
    const bool linienenden = werkzeugin(f, {1, 7, 42, 8, 43, 53}) && werkzeugoptionen.mehrfachmodus == 0;
    for (const char *name : {"ComboBox27", "ComboBox28", "TrackBar5"})
        komponentesichtbar(QString::fromLatin1(name), linienenden);
    if (linienenden) {
        linienendenberechnen(*this);
    } else {
        global.linienanfang = 0;
        global.linienende = 0;
    }
    // Dimension panel, tools 314 and 315: "Ursprung beibehalten" and the
    // number field "Bezugsgröße" (the palette shows their neighbours).
    const bool bezug = f == 314 || f == 315;
    for (const char *name : {"CheckBox20", "FSpinEdit20"})
        komponentesichtbar(QString::fromLatin1(name), bezug);
    // Edit panel: "Eigenschaften übernehmen", the pen combo for fillet and chamfer.
    komponentesichtbar(QStringLiteral("CheckBox15"), f == 102 || f == 103);
    // "Füllen mit doppelter Genauigkeit", "Größe der Markerpunkte", both "glätten".
    komponentesichtbar(QStringLiteral("CheckBox16"), false);
    if (f != 54)
        komponentesichtbar(QStringLiteral("TrackBar7"), false);
    komponentesichtbar(QStringLiteral("CheckBox32"), false);
    komponentesichtbar(QStringLiteral("CheckBox33"), false);
    // The panels of the guide-line, construction and edit tools (angle,
    // divider, count, distance, chamfer and fillet panels, "Negativ
    // abrunden", "Löschen"/"Ändern") are shown by their own set-up routines
    // of the tool palette.
    if (f == 209) {
        // The angle of "Winkel konstruieren" follows its number field when it exists.
        if (const QWidget *feld = findChild<QWidget *>(QStringLiteral("FSpinEdit6")))
            zeichenhilfeneinstellungen.konstruktionswinkel = feld->property("Value").toFloat();
    }
}

void TFenster::objektklassenzeigen()
{
    // A group's remembered tool chosen again while its objects are hidden
    // shows them again (the buttons write the remembered tool after the start).
    const uint32_t f = global.funktion;
    const struct
    {
        uint32_t werkzeug;
        uint8_t sichtbar;
        void (*schalter)(TFenster &);
    } klassen[] = {
        {global.letztehilfslinienfunktion, global.hilfsliniensichtbar, Hilfslinien2Click},
        {global.letzteverlaufsfunktion, global.verlaeufesichtbar, Farbverlufe1Click},
        {global.letztetextfunktion, global.textesichtbar, Beschriftungen1Click},
        {global.letztefunktion, global.bemassungensichtbar, Vermaung1Click},
        {global.letztebitmapfunktion, global.bitmapssichtbar, Bitmaps1Click},
        {global.letzteflaechenfunktion, global.flaechensichtbar, Flchen1Click},
    };
    for (const auto &k : klassen)
        if (f == k.werkzeug && k.sichtbar == 0)
            k.schalter(*this);
}

void TFenster::clr()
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
                rahmenloeschen();
                auswahlaufheben();
            }
            global.auswahlaktiv = 0;
            eingabe.markierungsanzeige = 0;
        }
    } catch (...) {
        // The reset stops where it failed.
    }
}

void TFenster::funktionsabbruch()
{
    global.abbruchlaeuft = 1;
    familienwerkzeugbeenden(abbruchfamilie(global.funktion));
    global.abbruchlaeuft = 0;
}
