/*
 * Moves the tool, dimension and program settings between the settings file and the global objects
 * that hold them at run time. Tool and dimension values pass through a record: a load fills it and
 * an apply function copies it into the globals, while a fill function builds it from the globals
 * for a later save. Some values skip the record, and the load and save functions then touch the
 * globals themselves. Program values have no record at all. A text that a noting reader cannot
 * convert is replaced by its default, and its key is collected in
 * werkzeugeinstellungen.ladefehler.
 */
#include "files/werkzeugeinstellungen.h"

#include <type_traits>

#include "files/einstellungsdatei.h"
#include "input/werkzeugoptionen.h"
#include "kernel/konstruktion/abrunden.h"
#include "kernel/bemassung/bemassung.h"
#include "kernel/konstruktion/geometrie.h"
#include "kernel/speicher/objektfarben.h"
#include "platform/inidatei.h"
#include "platform/zahlen.h"
#include "tools/flaechenmessung.h"
#include "kernel/auswahl/darstellbarkeit.h"
#include "platform/zustandsanmeldung.h"

TWerkzeugeinstellungen werkzeugeinstellungen;
// Must stay below werkzeugeinstellungen: objects of one source file are constructed in the order
// of their definition, so the registration receives an object that already exists.
static const Zustandsanmeldung werkzeugeinstellungenanmeldung(werkzeugeinstellungen);

namespace {

const QString werkzeugsektion = QStringLiteral("Werkzeugeinstellungen");
// Shared by two pairs of functions: the dimension load and save use this section, and the program
// values keep "Umfang", "Putzan", "Putz" and "Fensterhoehe" in it as well.
const QString vermassungsektion = QStringLiteral("Vermassung");
const QString textsektion = QStringLiteral("Texteinstellungen");
const QString projektsektion = QStringLiteral("Projektoptionen");

// Dimension keys joined from a group caption and a field caption.
const QString schluesselueberstand = QStringLiteral("Maßlinien") + QStringLiteral("Überstand:");
// The group caption keeps equal field captions apart: this key reads "MaßlinienStift:", the one
// for the line ends "MaßlinienbegrenzungenStift:". The joined text is what stands in the file, so
// a changed caption no longer finds values that are already stored.
const QString schluesselmassstift = QStringLiteral("Maßlinien") + QStringLiteral("Stift:");
const QString schluesselhilfsstift = QStringLiteral("Maßlinien") + QStringLiteral("Hilfslinienstift");
const QString schluesselhilfslaenge = QStringLiteral("Maßhilfslinien") + QStringLiteral("Länge:");
const QString schluesselhilfsueberstand = QStringLiteral("Maßhilfslinien") + QStringLiteral("Überstand:");
const QString schluesselbegrenzungsgroesse = QStringLiteral("Maßlinienbegrenzungen") + QStringLiteral("Größe:");
const QString schluesselbegrenzungsstift = QStringLiteral("Maßlinienbegrenzungen") + QStringLiteral("Stift:");

// Notes a value that did not convert: in the settings file's start-up report
// and in the list of this group.
void fehlervermerken(const QString &sektion, const QString &schluessel)
{
    einstellungsfehlervermerken(sektion, schluessel);
    // The list takes the bare key without its section. Every failing read appends, so a key that
    // two loaders read, such as "Putz", can stand here twice.
    werkzeugeinstellungen.ladefehler.append(schluessel);
}

// A strict integer: a value that is no whole number gives the default and,
// when melden is set, is noted.
int32_t strengeganzzahl(const IniDatei &ini, const QString &sektion, const QString &schluessel,
                        const QString &vorgabe, bool melden = true)
{
    int32_t wert = 0;
    // Blanks around the number are cut first, so " 4 " still counts as 4. A missing key yields the
    // default text, which converts, and is therefore not noted as an error.
    if (textzuganzzahlversuchen(ini.textlesen(sektion, schluessel, vorgabe).trimmed(), wert))
        return wert;
    if (melden)
        fehlervermerken(sektion, schluessel);
    // The default is converted from text as well, so callers must pass one that is itself a whole
    // number.
    return textzuganzzahl(vorgabe);
}

// A text number through the separator-tolerant reader; a value that does not
// convert gives the default and, when melden is set, is noted.
double textzahl(const IniDatei &ini, const QString &sektion, const QString &schluessel, const QString &vorgabe,
                bool melden = true)
{
    try {
        return dezimaltextlesen(ini.textlesen(sektion, schluessel, vorgabe));
    } catch (const Konvertierungsfehler &) {
        if (melden)
            fehlervermerken(sektion, schluessel);
        // This conversion runs inside the handler, where a second Konvertierungsfehler would leave
        // the function. The default therefore has to be a readable number; callers use both "1,5"
        // and "3.5".
        return dezimaltextlesen(vorgabe);
    }
}

// A text whose empty value counts as missing.
QString textodervorgabe(const IniDatei &ini, const QString &sektion, const QString &schluessel,
                        const QString &vorgabe)
{
    const QString text = ini.textlesen(sektion, schluessel, vorgabe);
    // The default handed to textlesen covers a missing key; this test adds the key that is present
    // with nothing after it. The text is not trimmed here, so one made of blanks is not replaced.
    return text.isEmpty() ? vorgabe : text;
}

// Takes 64 bits so that the signed and unsigned fields passed in, from uint8_t to int32_t, arrive
// with their value and sign unchanged.
void ganzzahlschreiben(IniDatei &ini, const QString &sektion, const QString &schluessel, int64_t wert)
{
    ini.textschreiben(sektion, schluessel, QString::number(wert));
}

// Reduces a masked bit to 0 or 1, whatever its position: for menge 6 a maske of 2 gives 1 and a
// maske of 1 gives 0.
uint8_t bit(uint8_t menge, uint8_t maske)
{
    return (menge & maske) ? 1 : 0;
}

} // namespace

// --- "Werkzeugeinstellungen" ----------------------------------------------

bool werkzeugwerteladen(twerkzeugdaten &daten)
{
    // The lambda writes straight into the caller's record, so daten keeps its previous contents if
    // einstellungenlesen does not run it. The result is passed on unchanged.
    return einstellungenlesen([&](const IniDatei &ini) {
        const QString &s = werkzeugsektion;
        daten.abrundungsradius = textzahl(ini, s, QStringLiteral("Abrundungsradius:"), QStringLiteral("5"));
        daten.fasenlaenge = textzahl(ini, s, QStringLiteral("Fasenlänge:"), QStringLiteral("5"));
        daten.blinkmodus = ini.schalterlesen(s, QStringLiteral("Blinkmodus"), false) ? 1 : 0;
        // Goes through ganzzahllesen and not strengeganzzahl, so this function adds no entry to
        // ladefehler for the colour.
        daten.farbe = static_cast<uint32_t>(ini.ganzzahllesen(s, QStringLiteral("Farbe"), 65280));
        daten.nuraktive = ini.schalterlesen(s, QStringLiteral("Nuraktive"), false) ? 1 : 0;
        // Bypasses the record: the switch takes effect during the load, before
        // werkzeugdatenuebernehmen and even when the caller drops the record.
        abrunden.eigenschaftenuebernehmen = ini.schalterlesen(s, QStringLiteral("Übernehmen"), false) ? 1 : 0;
    });
}

bool werkzeugwertespeichern(const twerkzeugdaten &daten)
{
    return einstellungenaendern([&](IniDatei &ini) {
        const QString &s = werkzeugsektion;
        ini.zahlschreiben(s, QStringLiteral("Abrundungsradius:"), daten.abrundungsradius);
        ini.zahlschreiben(s, QStringLiteral("Fasenlänge:"), daten.fasenlaenge);
        ini.schalterschreiben(s, QStringLiteral("Blinkmodus"), daten.blinkmodus != 0);
        einstellungfarbeschreiben(ini, s, QStringLiteral("Farbe"), daten.farbe);
        // Stored as off whatever the record holds, so the load that follows a save gives nuraktive
        // 0, the same value werkzeugdatenfuellen sets.
        ini.schalterschreiben(s, QStringLiteral("Nuraktive"), false);
        // Comes from the global and not from daten, the counterpart of the direct assignment in
        // werkzeugwerteladen. A caller who wants another value stored must change abrunden first.
        ini.schalterschreiben(s, QStringLiteral("Übernehmen"), abrunden.eigenschaftenuebernehmen != 0);
    });
}

// Spreads the record over three globals. nuraktive is not copied, so a caller who needs it must
// take it from the record itself.
void werkzeugdatenuebernehmen(const twerkzeugdaten &daten)
{
    abrunden.abrundungsradius = daten.abrundungsradius;
    abrunden.fasenlaenge = daten.fasenlaenge;
    werkzeugeinstellungen.werkzeugblinken = daten.blinkmodus;
    objektfarben.werkzeugfarbe = daten.farbe;
}

// The reverse of werkzeugdatenuebernehmen, used to get a record that matches the running state.
// nuraktive has no global behind it and starts at 0.
twerkzeugdaten werkzeugdatenfuellen()
{
    twerkzeugdaten daten;
    daten.abrundungsradius = abrunden.abrundungsradius;
    daten.fasenlaenge = abrunden.fasenlaenge;
    daten.blinkmodus = werkzeugeinstellungen.werkzeugblinken;
    daten.farbe = objektfarben.werkzeugfarbe;
    daten.nuraktive = 0;
    return daten;
}

// --- "Vermassung" -------------------------------------------------------------

bool vermassungladen(tvermassungsdaten &daten)
{
    // Fills the record and, for values without a field in it, massvorgaben, flaechenoptionen and
    // werkzeugeinstellungen directly. The record's part takes effect once
    // vermassungsdatenuebernehmen is called.
    return einstellungenlesen([&](const IniDatei &ini) {
        const QString &s = vermassungsektion;
        // Whole numbers with noted errors. The defaults pass through fromLatin1, so they have to
        // stay plain digits.
        auto streng = [&](const QString &schluessel, const char *vorgabe) {
            return strengeganzzahl(ini, s, schluessel, QString::fromLatin1(vorgabe));
        };
        auto zahl = [&](const QString &schluessel, const QString &vorgabe) {
            return textzahl(ini, s, schluessel, vorgabe);
        };
        // A missing switch counts as off. The switches read this way leave no entry in ladefehler.
        auto schalter = [&](const QString &schluessel) {
            return static_cast<uint8_t>(ini.schalterlesen(s, schluessel, false) ? 1 : 0);
        };

        // The key text does not describe its value: it holds the number of decimals, 4 by default,
        // and the "&" belongs to the key. vermassungspeichern repeats the same literal, so the two
        // must be changed together. The cast keeps the low eight bits: a stored 260 arrives as 4.
        daten.nachkommastellen = static_cast<uint8_t>(streng(QStringLiteral("&architektengerechte Darstellung"), "4"));
        daten.textmanuell = static_cast<uint8_t>(streng(QStringLiteral("&Maßtext automatisch positionieren"), "0"));
        daten.masslinienueberstand = static_cast<float>(zahl(schluesselueberstand, QStringLiteral("1,5")));
        daten.masslinienstift = static_cast<uint8_t>(streng(schluesselmassstift, "3"));
        daten.hilfslinienstift = static_cast<uint8_t>(streng(schluesselhilfsstift, "3"));
        daten.masslinienstil = static_cast<uint8_t>(streng(QStringLiteral("Masslinienstil"), "1"));
        daten.hilfslinienlaenge = static_cast<float>(zahl(schluesselhilfslaenge, QStringLiteral("2,5")));
        daten.hilfslinienueberstand = static_cast<float>(zahl(schluesselhilfsueberstand, QStringLiteral("2,5")));
        daten.begrenzungsgroesse = static_cast<float>(zahl(schluesselbegrenzungsgroesse, QStringLiteral("1,414")));
        daten.begrenzungsstift = static_cast<uint8_t>(streng(schluesselbegrenzungsstift, "3"));
        daten.symbollaenge = zahl(QStringLiteral("Symbollänge:"), QStringLiteral("20"));
        daten.schriftart = ini.textlesen(s, QStringLiteral("Font:"), QStringLiteral("Arial"));
        // The default is written with a dot here and with a comma further up; the
        // separator-tolerant reader takes both, so "3.5" and "3,5" give the same height.
        daten.texthoehe = static_cast<float>(zahl(QStringLiteral("Texthöhe:"), QStringLiteral("3.5")));
        daten.toleranzhoehe = static_cast<float>(zahl(QStringLiteral("tth"), QStringLiteral("2.5")));
        daten.editfarbe = static_cast<uint32_t>(streng(QStringLiteral("EditFarbe"), "16711871"));
        daten.editdrucken = schalter(QStringLiteral("EditDrucken"));
        daten.texthoeheabhaengig = schalter(QStringLiteral("mastexthoeheabhaengig"));
        // Has no field in the record and is live as soon as it is read. The measuring height and
        // the texts and switches for "Vortext" and "Nachtext" below work the same way.
        massvorgaben.auchbeimmessen = schalter(QStringLiteral("AuchbeimMessen"));
        // The spacing guards itself: any unreadable value gives 10.
        daten.masslinienabstand = textzahl(ini, s, QStringLiteral("Masslinienabstand"), QStringLiteral("10"), false);
        daten.textlage = static_cast<uint8_t>(streng(QStringLiteral("mtp"), "0"));
        // A set of bits packed into one number; vermassungsdatenuebernehmen splits it into single
        // switches, and "tol" on the next line likewise.
        daten.flags = static_cast<uint8_t>(streng(QStringLiteral("flags"), "0"));
        daten.tol = static_cast<uint8_t>(streng(QStringLiteral("tol"), "0"));
        daten.begrenzungsart = static_cast<uint8_t>(streng(QStringLiteral("ende"), "0"));
        daten.toleranzoben = ini.textlesen(s, QStringLiteral("tol1"), QString());
        daten.toleranzunten = ini.textlesen(s, QStringLiteral("tol2"), QString());
        // A second copy of the line spacing under its own key. Unlike "Masslinienabstand", an
        // unreadable value here is noted. It does not decide the spacing in use, since
        // vermassungsdatenuebernehmen overwrites it.
        daten.masslinienabstand2 = zahl(QStringLiteral("mlabstand"), QStringLiteral("10"));
        daten.kotengroesse = zahl(QStringLiteral("kotengroesse"), QStringLiteral("4"));
        // Loaded here but stored by programmwertespeichern, not by vermassungspeichern. A program
        // save before this load writes whatever werkzeugeinstellungen holds at that moment.
        werkzeugeinstellungen.fensterhoehe = zahl(QStringLiteral("Fensterhoehe"), QStringLiteral("1000"));
        massvorgaben.messtexthoehe = static_cast<uint16_t>(streng(QStringLiteral("messtexthoehe"), "16"));
        massvorgaben.vortextflag = schalter(QStringLiteral("Vortextflag"));
        massvorgaben.nachtextflag = schalter(QStringLiteral("Nachtextflag"));
        massvorgaben.vortext = ini.textlesen(s, QStringLiteral("Vortext"), QString());
        massvorgaben.nachtext = ini.textlesen(s, QStringLiteral("Nachtext"), QString());
        // programmwerteladen reads the same key into the same global, so the loader that runs last
        // decides. With the key missing, the value is 5 after this function and 2 after that one.
        flaechenoptionen.putzstaerke = zahl(QStringLiteral("Putz"), QStringLiteral("5"));
    });
}

// Writes the record plus the massvorgaben values that have no field in it. "Fensterhoehe" and
// "Putz" are left to programmwertespeichern, although vermassungladen reads them.
bool vermassungspeichern(const tvermassungsdaten &daten)
{
    return einstellungenaendern([&](IniDatei &ini) {
        const QString &s = vermassungsektion;
        auto ganz = [&](const QString &schluessel, int64_t wert) { ganzzahlschreiben(ini, s, schluessel, wert); };
        auto zahl = [&](const QString &schluessel, double wert) { ini.zahlschreiben(s, schluessel, wert); };
        auto schalter = [&](const QString &schluessel, uint8_t wert) { ini.schalterschreiben(s, schluessel, wert != 0); };

        ganz(QStringLiteral("&architektengerechte Darstellung"), daten.nachkommastellen);
        ganz(QStringLiteral("&Maßtext automatisch positionieren"), daten.textmanuell);
        zahl(schluesselueberstand, daten.masslinienueberstand);
        ganz(schluesselmassstift, daten.masslinienstift);
        ganz(QStringLiteral("Masslinienstil"), daten.masslinienstil);
        ganz(schluesselhilfsstift, daten.hilfslinienstift);
        zahl(schluesselhilfslaenge, daten.hilfslinienlaenge);
        zahl(schluesselhilfsueberstand, daten.hilfslinienueberstand);
        zahl(schluesselbegrenzungsgroesse, daten.begrenzungsgroesse);
        ganz(schluesselbegrenzungsstift, daten.begrenzungsstift);
        zahl(QStringLiteral("Symbollänge:"), daten.symbollaenge);
        ini.textschreiben(s, QStringLiteral("Font:"), daten.schriftart);
        zahl(QStringLiteral("Texthöhe:"), daten.texthoehe);
        zahl(QStringLiteral("tth"), daten.toleranzhoehe);
        // Colours take their own writer instead of ganz, as they do in the other save functions
        // here.
        einstellungfarbeschreiben(ini, s, QStringLiteral("EditFarbe"), daten.editfarbe);
        schalter(QStringLiteral("EditDrucken"), daten.editdrucken);
        // Taken from the global, as are the measuring height and the "Vortext" and "Nachtext"
        // values at the end. Changing the record has no effect on them.
        schalter(QStringLiteral("AuchbeimMessen"), massvorgaben.auchbeimmessen);
        schalter(QStringLiteral("mastexthoeheabhaengig"), daten.texthoeheabhaengig);
        zahl(QStringLiteral("Masslinienabstand"), daten.masslinienabstand);
        ganz(QStringLiteral("mtp"), daten.textlage);
        ganz(QStringLiteral("flags"), daten.flags);
        ganz(QStringLiteral("tol"), daten.tol);
        ganz(QStringLiteral("ende"), daten.begrenzungsart);
        ini.textschreiben(s, QStringLiteral("tol1"), daten.toleranzoben);
        ini.textschreiben(s, QStringLiteral("tol2"), daten.toleranzunten);
        // Both spacing keys are written from their own fields. They agree when the record comes
        // from vermassungsdatenfuellen, which sets the two fields from one value.
        zahl(QStringLiteral("mlabstand"), daten.masslinienabstand2);
        zahl(QStringLiteral("kotengroesse"), daten.kotengroesse);
        ganz(QStringLiteral("messtexthoehe"), massvorgaben.messtexthoehe);
        schalter(QStringLiteral("Vortextflag"), massvorgaben.vortextflag);
        schalter(QStringLiteral("Nachtextflag"), massvorgaben.nachtextflag);
        ini.textschreiben(s, QStringLiteral("Vortext"), massvorgaben.vortext);
        ini.textschreiben(s, QStringLiteral("Nachtext"), massvorgaben.nachtext);
    });
}

namespace {

// The fields the dialog record and the dimension defaults share one to one,
// each handed to feld(default, record field) in the record's order.
template <typename Vorgaben, typename Daten, typename Feld>
void gleichefelder(Vorgaben &m, Daten &daten, Feld &&feld)
{
    // One list serves both directions: feld decides which side is assigned, and Vorgaben is
    // deduced as const when the defaults are the source. A pair added here is copied both ways,
    // but it still needs its own lines in vermassungladen and vermassungspeichern.
    feld(m.massnachkommastellen, daten.nachkommastellen);
    feld(m.masstextmanuell, daten.textmanuell);
    feld(m.masslinienueberstand, daten.masslinienueberstand);
    feld(m.masslinienstift, daten.masslinienstift);
    feld(m.hilfslinienstift, daten.hilfslinienstift);
    feld(m.masslinienstil, daten.masslinienstil);
    feld(m.hilfslinienlaenge, daten.hilfslinienlaenge);
    feld(m.hilfslinienueberstand, daten.hilfslinienueberstand);
    feld(m.begrenzungsgroesse, daten.begrenzungsgroesse);
    feld(m.begrenzungsstift, daten.begrenzungsstift);
    // The two sides use different names for some values, as here and for the heights and decimals.
    // The pairing in this list is what ties them together, so a swapped pair of the same type
    // would still compile.
    feld(m.winkelsymbolgroesse, daten.symbollaenge);
    feld(m.bemassungtexthoehe, daten.texthoehe);
    feld(m.bemassungtoleranzhoehe, daten.toleranzhoehe);
    feld(m.massschriftart, daten.schriftart);
    feld(m.editfarbe, daten.editfarbe);
    feld(m.editdrucken, daten.editdrucken);
    feld(m.mastexthoeheabhaengig, daten.texthoeheabhaengig);
    feld(m.masstextlage, daten.textlage);
    feld(m.toleranzoben, daten.toleranzoben);
    feld(m.toleranzunten, daten.toleranzunten);
    feld(m.masslinienende, daten.begrenzungsart);
    feld(m.kotengroesse, daten.kotengroesse);
}

} // namespace

// Makes a loaded or edited record the current dimension defaults. Shared fields go through
// gleichefelder; the spacing, the flags and the tolerance bits need the separate steps below.
void vermassungsdatenuebernehmen(const tvermassungsdaten &daten)
{
    TMassvorgaben &m = massvorgaben;
    // The target is the first argument, and its own type is used for the cast. This allows a field
    // to have another arithmetic type in the defaults than in the record, while texts are simply
    // copied.
    gleichefelder(m, daten, [](auto &vorgabe, const auto &wert) {
        vorgabe = static_cast<std::remove_reference_t<decltype(vorgabe)>>(wert);
    });
    // The second copy first: "Masslinienabstand" decides.
    m.masslinienabstand = daten.masslinienabstand2;
    // With 12 in masslinienabstand2 and 8 here, the spacing ends at 8.
    m.masslinienabstand = daten.masslinienabstand;
    // Each switch is assigned outright, so a cleared bit turns it off instead of leaving the
    // earlier state. The masks must match the ones in vermassungsdatenfuellen.
    m.masseinheitanzeigen = bit(daten.flags, vermassungsflageinheit);
    m.massdezimalenglisch = bit(daten.flags, vermassungsflagdezimalenglisch);
    m.massradiuszeichen = bit(daten.flags, vermassungsflagr);
    m.massdurchmesserzeichen = bit(daten.flags, vermassungsflagd);
    m.massdurchmessersymbol = bit(daten.flags, vermassungsflagdurchmesser);
    m.massgradzeichen = bit(daten.flags, vermassungsflaggrad);
    m.massmzeichen = bit(daten.flags, vermassungsflagm);
    m.massbegrenzunggefuellt = bit(daten.flags, vermassungsflaggefuellt);
    // These three come from tol, a separate bit set. Its masks are tested against daten.tol and
    // may therefore reuse bit positions of daten.flags.
    m.massplusminuszeichen = bit(daten.tol, vermassungstolplusminus);
    m.masstoleranznichthoch = bit(daten.tol, vermassungstolnichthoch);
    m.masstildezeichen = bit(daten.tol, vermassungstoltilde);
}

// Builds the record from the current defaults, the reverse of vermassungsdatenuebernehmen. Filling
// a record and applying it again is meant to leave the switches as they were, so a new bit has to
// be added in both functions.
tvermassungsdaten vermassungsdatenfuellen()
{
    const TMassvorgaben &m = massvorgaben;
    tvermassungsdaten daten;
    gleichefelder(m, daten, [](const auto &vorgabe, auto &wert) {
        wert = static_cast<std::remove_reference_t<decltype(wert)>>(vorgabe);
    });
    daten.masslinienabstand = m.masslinienabstand;
    // Any nonzero switch sets its mask. The masks are combined as int and cast back to eight bits,
    // so a mask above 128 would be lost here.
    daten.flags = static_cast<uint8_t>(
        (m.masseinheitanzeigen ? vermassungsflageinheit : 0) |
        (m.massdezimalenglisch ? vermassungsflagdezimalenglisch : 0) | (m.massradiuszeichen ? vermassungsflagr : 0) |
        (m.massdurchmesserzeichen ? vermassungsflagd : 0) |
        (m.massdurchmessersymbol ? vermassungsflagdurchmesser : 0) | (m.massgradzeichen ? vermassungsflaggrad : 0) |
        (m.massmzeichen ? vermassungsflagm : 0) | (m.massbegrenzunggefuellt ? vermassungsflaggefuellt : 0));
    daten.tol = static_cast<uint8_t>((m.massplusminuszeichen ? vermassungstolplusminus : 0) |
                                     (m.masstoleranznichthoch ? vermassungstolnichthoch : 0) |
                                     (m.masstildezeichen ? vermassungstoltilde : 0));
    // Gives both copies the same spacing, so the two keys agree after the next save.
    daten.masslinienabstand2 = m.masslinienabstand;
    return daten;
}

// --- Program values -------------------------------------------------------------

bool programmwerteladen(const QString &sektion, std::span<uint8_t> buttonsunten)
{
    // Writes straight into the globals, without a record and without an apply step. The button
    // states are the exception: they go into the caller's array.
    return einstellungenlesen([&](const IniDatei &ini) {
        TWerkzeugeinstellungen &w = werkzeugeinstellungen;

        // The length of the span sets how many keys are read: three buttons use "Button0" to
        // "Button2". A missing key clears its entry.
        for (size_t i = 0; i < buttonsunten.size(); ++i)
            buttonsunten[i] =
                ini.schalterlesen(sektion, QStringLiteral("Button") + QString::number(i), false) ? 1 : 0;

        const QString &t = textsektion;
        w.deffontname = textodervorgabe(ini, t, QStringLiteral("DefFontName"), QStringLiteral("Arial"));
        // The text settings stay texts and are not checked as numbers, so an unreadable height
        // passes through here without an entry in ladefehler.
        w.deftextheigth = textodervorgabe(ini, t, QStringLiteral("DefTextHeigth"), QStringLiteral("3,5"));
        w.zeilenbreite = textodervorgabe(ini, t, QStringLiteral("Zeilenbreite"), QStringLiteral("150"));
        w.zeilenabstand = textodervorgabe(ini, t, QStringLiteral("Zeilenabstand"), QStringLiteral("100"));
        w.absatzformat = textodervorgabe(ini, t, QStringLiteral("Absatzformat"), QStringLiteral("4"));
        // These three fall back on their own; they are not load errors.
        w.editorzoom = static_cast<uint8_t>(strengeganzzahl(ini, t, QStringLiteral("Editorzoom"), QStringLiteral("5"), false));
        // The colour is parsed as a signed number and then cast, so a stored -1 becomes
        // 4294967295.
        w.farbe1 = static_cast<uint32_t>(strengeganzzahl(ini, t, QStringLiteral("Farbe1"), QStringLiteral("0"), false));
        w.farbe2 = static_cast<uint32_t>(strengeganzzahl(ini, t, QStringLiteral("Farbe2"), QStringLiteral("0"), false));

        const QString &v = vermassungsektion;
        flaechenoptionen.umfang = ini.schalterlesen(v, QStringLiteral("Umfang"), false);
        flaechenoptionen.putzabzug = ini.schalterlesen(v, QStringLiteral("Putzan"), false);
        // Unlike the two switches above, an unreadable value is noted, and the default 2 is used.
        flaechenoptionen.putzstaerke = textzahl(ini, v, QStringLiteral("Putz"), QStringLiteral("2"));

        // The catalogue command toggles the panel at the end, so it ends shown
        // exactly when "zeigen" is 1.
        w.symbolkatalogzeigen = ini.schalterlesen(QStringLiteral("Symbolkatalog"), QStringLiteral("zeigen"), false) ? 1 : 0;
        // On by default, unlike the other switches in this function, so a settings file without
        // this key turns group names on.
        w.gruppenmitnamen = ini.schalterlesen(QStringLiteral("Gruppen"), QStringLiteral("mit Namen"), true) ? 1 : 0;
        darstellbarkeit.keinehilfslinien =
            ini.schalterlesen(QStringLiteral("Drucken"), QStringLiteral("Keine Hilfslinien"), false) ? 1 : 0;
        darstellbarkeit.keinemarker =
            ini.schalterlesen(QStringLiteral("Drucken"), QStringLiteral("Keine Marker"), false) ? 1 : 0;
        // This one is noted when unreadable, in contrast to the editor values above, and falls
        // back to 3.
        w.mausradfaktor =
            strengeganzzahl(ini, QStringLiteral("Zoom"), QStringLiteral("Mausradfaktor"), QStringLiteral("3"));
        w.schutznichtzeichnen = ini.schalterlesen(QStringLiteral("Schutz"), QStringLiteral("nicht zeichnen"), false) ? 1 : 0;
    });
}

// Stores the current globals and the caller's button states. sektion has to be the name given to
// programmwerteladen, otherwise the buttons are not found again.
bool programmwertespeichern(const QString &sektion, std::span<const uint8_t> buttonsunten)
{
    return einstellungenaendern([&](IniDatei &ini) {
        const TWerkzeugeinstellungen &w = werkzeugeinstellungen;

        // Writes as many keys as the span has entries. Keys of higher numbers left by a longer
        // span are not touched by this loop.
        for (size_t i = 0; i < buttonsunten.size(); ++i)
            ini.schalterschreiben(sektion, QStringLiteral("Button") + QString::number(i), buttonsunten[i] != 0);

        const QString &t = textsektion;
        ini.textschreiben(t, QStringLiteral("DefFontName"), w.deffontname);
        ini.textschreiben(t, QStringLiteral("DefTextHeigth"), w.deftextheigth);
        ini.textschreiben(t, QStringLiteral("Zeilenbreite"), w.zeilenbreite);
        ini.textschreiben(t, QStringLiteral("Zeilenabstand"), w.zeilenabstand);
        ini.textschreiben(t, QStringLiteral("Absatzformat"), w.absatzformat);
        ganzzahlschreiben(ini, t, QStringLiteral("Editorzoom"), w.editorzoom);
        einstellungfarbeschreiben(ini, t, QStringLiteral("Farbe1"), w.farbe1);
        einstellungfarbeschreiben(ini, t, QStringLiteral("Farbe2"), w.farbe2);

        ini.schalterschreiben(QStringLiteral("Symbolkatalog"), QStringLiteral("zeigen"), w.symbolkatalogzeigen != 0);
        ini.schalterschreiben(QStringLiteral("Gruppen"), QStringLiteral("mit Namen"), w.gruppenmitnamen != 0);
        const QString &v = vermassungsektion;
        // Counterpart of the read in vermassungladen; programmwerteladen does not load this value.
        ini.zahlschreiben(v, QStringLiteral("Fensterhoehe"), w.fensterhoehe);
        ini.schalterschreiben(v, QStringLiteral("Umfang"), flaechenoptionen.umfang);
        ini.schalterschreiben(v, QStringLiteral("Putzan"), flaechenoptionen.putzabzug);
        ini.zahlschreiben(v, QStringLiteral("Putz"), flaechenoptionen.putzstaerke);
        ini.schalterschreiben(QStringLiteral("Drucken"), QStringLiteral("Keine Hilfslinien"),
                              darstellbarkeit.keinehilfslinien != 0);
        ganzzahlschreiben(ini, QStringLiteral("Zoom"), QStringLiteral("Mausradfaktor"), w.mausradfaktor);
        ini.schalterschreiben(QStringLiteral("Schutz"), QStringLiteral("nicht zeichnen"), w.schutznichtzeichnen != 0);
        ini.schalterschreiben(QStringLiteral("Drucken"), QStringLiteral("Keine Marker"), darstellbarkeit.keinemarker != 0);

        // programmwerteladen does not read this section, so the five values below keep their
        // run-time state across a call to it.
        const QString &p = projektsektion;
        ini.schalterschreiben(p, QStringLiteral("Blatt fix"), werkzeugoptionen.blattfix != 0);
        ini.schalterschreiben(p, QStringLiteral("Flächen in Hintergrund"), w.flaecheninhintergrund != 0);
        ini.schalterschreiben(p, QStringLiteral("Verläufe in Hintergrund"), w.verlaeufeinhintergrund != 0);
        ganzzahlschreiben(ini, p, QStringLiteral("Vieleck Definition"), w.vieleckdefinition);
        ganzzahlschreiben(ini, p, QStringLiteral("Gefülltes Vieleck Definition"), w.gefuelltesvieleckdefinition);
    });
}
