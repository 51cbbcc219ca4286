/*
 * Moves the drawing aids, display colours, grey switches, guide lines, multi-line lists and
 * clipboard mode between the settings file and the running program. Drawing aids and guide lines
 * travel in two steps: a load fills a record and a separate call applies it to
 * zeichenhilfeneinstellungen and global, while saving captures a record first and then writes it.
 * The other groups go between the file and the program without a record. Numbers and lists that
 * fail to convert fall back to their defaults and are noted in the model's error list.
 * grauwerteladen has to run after hilfslinienuebernehmen, which resets two of the values it loads.
 */
#include "files/zeichenhilfeneinstellungen.h"

#include "files/einstellungsdatei.h"
#include "kernel/konstruktion/geometrie.h"
#include "kernel/speicher/global.h"
#include "kernel/speicher/inicontrol.h"
#include "platform/inidatei.h"
#include "platform/meldung.h"
#include "platform/zahlen.h"

#include <algorithm>
#include <span>
#include <type_traits>

namespace {

// Section names of the settings file. The same key can stand in several sections with a different
// meaning: "Fadenkreuz" is an on/off switch in "Zeichenhilfen" but a colour index in
// "Darstellung", and "Farbe" is one number in "Hilfslinien" but a list in "Mehrfachlinien". A key
// therefore has to be passed with its own section.
const QString zeichenhilfen = QStringLiteral("Zeichenhilfen");
const QString darstellung = QStringLiteral("Darstellung");
const QString grau = QStringLiteral("Graueinstellungen");
const QString hilfslinien = QStringLiteral("Hilfslinien");
const QString mehrfachlinien = QStringLiteral("Mehrfachlinien");

// The shared readers of the settings family mark a value that did not convert
// (it took its default); the start-up also learns of it through this model.
void fehlerspiegeln(qsizetype vorher)
{
    auto &m = zeichenhilfeneinstellungen;
    const QStringList &alle = einstellungsdatei.fehlerschluessel;
    // vorher is the length of the shared list before the read, so only entries added since then
    // are copied. With 2 entries before and 3 after, the loop runs once, for index 2. With nothing
    // added it does not run and ladefehler keeps its state; the flag is set here but not cleared,
    // so one failure stays visible through later successful reads.
    for (qsizetype i = vorher; i < alle.size(); ++i) {
        m.ladefehler = true;
        m.fehlerschluessel << alle[i];
    }
}

// For failures this file catches itself, as mehrfachlisteladen does. The numeric helpers below do
// not need it, because the shared readers they call mark the key on their own.
void fehlervermerken(const QString &sektion, const QString &schluessel)
{
    // The length has to be taken before the failure is noted. Taken afterwards, it would already
    // count the new entry and nothing would be mirrored.
    const qsizetype vorher = einstellungsdatei.fehlerschluessel.size();
    einstellungsfehlervermerken(sektion, schluessel);
    fehlerspiegeln(vorher);
}

// Strict integer: a value that is no whole number gives the default.
int32_t strengganzzahl(const IniDatei &ini, const QString &sektion, const QString &schluessel,
                       int32_t vorgabe)
{
    const qsizetype vorher = einstellungsdatei.fehlerschluessel.size();
    // The shared reader takes its default as text, so a default of 5 is handed over as "5".
    const int32_t wert = einstellungstrengganzzahllesen(ini, sektion, schluessel, QString::number(vorgabe));
    fehlerspiegeln(vorher);
    return wert;
}

// Text number, "." or "," as decimal separator; unconvertible text gives the default.
double textzahl(const IniDatei &ini, const QString &sektion, const QString &schluessel, double vorgabe)
{
    // A key that is not in the file is a normal case, not an error. Returning here gives the
    // default as the exact double, without the detour through text and back, and leaves the error
    // list alone.
    if (!ini.schluesselvorhanden(sektion, schluessel))
        return vorgabe;
    const qsizetype vorher = einstellungsdatei.fehlerschluessel.size();
    // Only a key that exists gets this far. The default goes along as text for the case that the
    // stored value does not convert.
    const double wert = einstellungzahllesen(ini, sektion, schluessel, zahlzutext(vorgabe));
    fehlerspiegeln(vorher);
    return wert;
}

// Gives a switch as the byte 0 or 1 that the records and the model hold. This path does not mirror
// anything into the model's error list.
uint8_t schalter(const IniDatei &ini, const QString &sektion, const QString &schluessel, bool vorgabe)
{
    return ini.schalterlesen(sektion, schluessel, vorgabe) ? 1 : 0;
}

// An item index of a choice with 'anzahl' items; anything else gives the default.
uint8_t auswahlindex(const IniDatei &ini, const QString &sektion, const QString &schluessel,
                     int32_t vorgabe, int32_t anzahl)
{
    // The range is tested on the full integer, before the cast to a byte. With 4 items, 3 is kept
    // while 4 and -1 give the default; cast first, a stored 256 would turn into 0 and pass as a
    // valid choice. The default itself is not tested, so callers must pass one that lies within
    // the range. A value out of range is replaced without an entry in the error list.
    const int32_t wert = ini.ganzzahllesen(sektion, schluessel, vorgabe);
    return static_cast<uint8_t>(wert >= 0 && wert < anzahl ? wert : vorgabe);
}

void farbeschreiben(IniDatei &ini, const QString &sektion, const QString &schluessel, uint32_t farbe)
{
    // The file holds the colour as a signed number with the same 32 bits. 4294967295 is written as
    // -1, and the cast back to uint32_t in zeichenhilfenladen restores 4294967295.
    ini.ganzzahlschreiben(sektion, schluessel, static_cast<int32_t>(farbe));
}

// Reads one list of the multi-line tool; an item that does not convert gives
// the whole list its default (the lists before it keep their values).
template <typename T, typename Leser>
void mehrfachlisteladen(const IniDatei &ini, const QString &schluessel, const QString &vorgabe,
                        std::array<T, mehrfachlinienanzahl> &werte, Leser &&leser)
{
    // A missing key yields the default text, which then takes the same way through the reader as a
    // stored list and is not noted as an error.
    const QString liste = ini.textlesen(mehrfachlinien, schluessel, vorgabe);
    try {
        // The reader reports a bad item by throwing, possibly after some entries have been filled.
        // The handler therefore reads the complete default into the same array instead of mending
        // the one item, so stored and default values are not mixed. The default text must itself
        // convert, because an exception thrown inside the handler is not caught here.
        leser(liste, std::span<T>(werte), mehrfachlinienanzahl);
    } catch (const Konvertierungsfehler &) {
        fehlervermerken(mehrfachlinien, schluessel);
        leser(vorgabe, std::span<T>(werte), mehrfachlinienanzahl);
    }
}

} // namespace

// Fills the record key by key, with each key's default standing beside it. Apart from the update
// switch and the error list, the running program does not change until zeichenhilfenuebernehmen is
// called with the record.
bool zeichenhilfenladen(tzeichenhilfen &w)
{
    return einstellungenlesen([&](const IniDatei &ini) {
        const QString &s = zeichenhilfen;
        // Of the values read in this routine, those fetched through strengganzzahl and textzahl
        // can reach the model's error list. Switches and the two colours are read straight from
        // the file object and leave no entry there.
        w.koordinatenanzeige = static_cast<uint8_t>(strengganzzahl(ini, s, QStringLiteral("Koordinaten in"), 1));
        w.groessenangabenanzeigen = schalter(ini, s, QStringLiteral("Größenangaben"), true);
        w.fadenkreuzanzeigen = schalter(ini, s, QStringLiteral("Fadenkreuz"), true);
        w.referenzpunktanzeigen = schalter(ini, s, QStringLiteral("Refpoint"), true);
        w.nullpunktsichtbar = schalter(ini, s, QStringLiteral("Nullpunkt sichtbar"), true);
        w.blattrandanzeigen = schalter(ini, s, QStringLiteral("Blattrand"), true);
        w.heftrandlinks = schalter(ini, s, QStringLiteral("Heftrandlinks"), false);
        w.layoutansicht = schalter(ini, s, QStringLiteral("Layoutmodus"), true);
        w.rasterabstandx = textzahl(ini, s, QStringLiteral("Rasterabstand"), 10.0);
        w.rasterabstandy = textzahl(ini, s, QStringLiteral("YRasterabstand"), 10.0);
        w.rasterwinkel = textzahl(ini, s, QStringLiteral("Rasterwinkel"), 0.0);
        w.rasterabsolut = schalter(ini, s, QStringLiteral("RasterMasstabsabhaengig"), false);
        w.winkelraster = schalter(ini, s, QStringLiteral("WinkelRaster"), false);
        w.winkelschritt = textzahl(ini, s, QStringLiteral("Schrittweite"), 15.0);
        w.winkelrasterimmer = schalter(ini, s, QStringLiteral("ImmerBenutzen"), false);
        w.orthogonal = schalter(ini, s, QStringLiteral("Orthogonal"), false);
        w.laengenraster = schalter(ini, s, QStringLiteral("LaengenRaster"), false);
        w.fangaktiv = schalter(ini, s, QStringLiteral("Fangaktiv"), true);
        w.fangradius = static_cast<uint8_t>(strengganzzahl(ini, s, QStringLiteral("Fangradius"), 5));
        w.fangenafap = schalter(ini, s, QStringLiteral("Fangen_afap"), true);
        w.fangensfap = schalter(ini, s, QStringLiteral("Fangen_sfap"), true);
        w.fangensfsp = schalter(ini, s, QStringLiteral("Fangen_sfsp"), true);
        w.a1 = schalter(ini, s, QStringLiteral("a1"), true);
        w.a2 = schalter(ini, s, QStringLiteral("a2"), true);
        w.a3 = schalter(ini, s, QStringLiteral("a3"), false);
        w.a4 = schalter(ini, s, QStringLiteral("a4"), true);
        w.a5 = schalter(ini, s, QStringLiteral("a5"), false);
        w.a6 = schalter(ini, s, QStringLiteral("a6"), false);
        w.editiertebemassunganzeigen = schalter(ini, s, QStringLiteral("EditierteVermassung"), true);
        w.symbolesichtbar = schalter(ini, s, QStringLiteral("Gruppen"), true);
        // This switch has its own section and bypasses the record: it is loaded into the model
        // here, and zeichenhilfenspeichern takes it from the model again. Discarding the loaded
        // record does not undo it.
        zeichenhilfeneinstellungen.updatesautomatisch =
            schalter(ini, QStringLiteral("Updates"), QStringLiteral("automatisch"), true);
        w.platzhalter = schalter(ini, s, QStringLiteral("Projektdaten"), false);
        // The counterpart of farbeschreiben: a negative number in the file is the signed form of a
        // colour with its top bit set, and the cast brings the bits back.
        w.farbe = static_cast<uint32_t>(ini.ganzzahllesen(s, QStringLiteral("Primärfarbe"), 0));
        w.zweitfarbe = static_cast<uint32_t>(ini.ganzzahllesen(s, QStringLiteral("Sekundärfarbe"), 16581375));
    });
}

// The section and key texts must match those in zeichenhilfenladen letter for letter, umlauts
// included. If a key were renamed on one side only, the setting would be written but come back as
// its default at the next load.
bool zeichenhilfenspeichern(const tzeichenhilfen &w)
{
    return einstellungenaendern([&](IniDatei &ini) {
        const QString &s = zeichenhilfen;
        ini.ganzzahlschreiben(s, QStringLiteral("Koordinaten in"), w.koordinatenanzeige);
        ini.schalterschreiben(s, QStringLiteral("Größenangaben"), w.groessenangabenanzeigen);
        ini.schalterschreiben(s, QStringLiteral("Fadenkreuz"), w.fadenkreuzanzeigen);
        ini.schalterschreiben(s, QStringLiteral("Refpoint"), w.referenzpunktanzeigen);
        ini.schalterschreiben(s, QStringLiteral("Nullpunkt sichtbar"), w.nullpunktsichtbar);
        ini.schalterschreiben(s, QStringLiteral("Blattrand"), w.blattrandanzeigen);
        ini.schalterschreiben(s, QStringLiteral("Heftrandlinks"), w.heftrandlinks);
        ini.schalterschreiben(s, QStringLiteral("Layoutmodus"), w.layoutansicht);
        ini.zahlschreiben(s, QStringLiteral("Rasterabstand"), w.rasterabstandx);
        ini.zahlschreiben(s, QStringLiteral("YRasterabstand"), w.rasterabstandy);
        ini.zahlschreiben(s, QStringLiteral("Rasterwinkel"), w.rasterwinkel);
        ini.schalterschreiben(s, QStringLiteral("RasterMasstabsabhaengig"), w.rasterabsolut);
        ini.schalterschreiben(s, QStringLiteral("WinkelRaster"), w.winkelraster);
        ini.zahlschreiben(s, QStringLiteral("Schrittweite"), w.winkelschritt);
        ini.schalterschreiben(s, QStringLiteral("ImmerBenutzen"), w.winkelrasterimmer);
        // Orthogonal mode never survives the end of a run.
        ini.schalterschreiben(s, QStringLiteral("Orthogonal"), false);
        ini.schalterschreiben(s, QStringLiteral("LaengenRaster"), w.laengenraster);
        ini.schalterschreiben(s, QStringLiteral("Fangaktiv"), w.fangaktiv);
        ini.ganzzahlschreiben(s, QStringLiteral("Fangradius"), w.fangradius);
        ini.schalterschreiben(s, QStringLiteral("Fangen_afap"), w.fangenafap);
        ini.schalterschreiben(s, QStringLiteral("Fangen_sfap"), w.fangensfap);
        ini.schalterschreiben(s, QStringLiteral("Fangen_sfsp"), w.fangensfsp);
        ini.schalterschreiben(s, QStringLiteral("a1"), w.a1);
        ini.schalterschreiben(s, QStringLiteral("a2"), w.a2);
        ini.schalterschreiben(s, QStringLiteral("a3"), w.a3);
        ini.schalterschreiben(s, QStringLiteral("a4"), w.a4);
        ini.schalterschreiben(s, QStringLiteral("a5"), w.a5);
        ini.schalterschreiben(s, QStringLiteral("a6"), w.a6);
        ini.schalterschreiben(s, QStringLiteral("EditierteVermassung"), w.editiertebemassunganzeigen);
        ini.schalterschreiben(s, QStringLiteral("Gruppen"), w.symbolesichtbar);
        ini.schalterschreiben(s, QStringLiteral("Projektdaten"), w.platzhalter);
        farbeschreiben(ini, s, QStringLiteral("Primärfarbe"), w.farbe);
        farbeschreiben(ini, s, QStringLiteral("Sekundärfarbe"), w.zweitfarbe);
        // Comes from the model and not from w, so the value saved is the one current at the time
        // of the call, even if the record was captured earlier.
        ini.schalterschreiben(QStringLiteral("Updates"), QStringLiteral("automatisch"),
                              zeichenhilfeneinstellungen.updatesautomatisch);
    });
}

namespace {

// The fields the drawing-aid record and the program share one to one, each
// handed to feld(field of the record, field of the program) in one order for
// both directions. The orthogonal mode and the pick radius go their own ways.
template <typename Werte, typename Feld>
void zeichenhilfenfelder(Werte &w, Feld &&feld)
{
    // Werte is deduced as a const record when applying and as a writable one when capturing, so
    // one list serves both directions and the passed feld decides which side is assigned. A pair
    // added here is applied and captured at once, but it still needs its own lines in
    // zeichenhilfenladen and zeichenhilfenspeichern to reach the file. The program's side is split
    // between the model and global, so each pair has to name the right one.
    auto &m = zeichenhilfeneinstellungen;
    feld(w.koordinatenanzeige, m.koordinatenanzeige);
    feld(w.groessenangabenanzeigen, m.groessenangabenanzeigen);
    feld(w.fadenkreuzanzeigen, m.fadenkreuzanzeigen);
    feld(w.nullpunktsichtbar, m.nullpunktsichtbar);
    feld(w.blattrandanzeigen, global.blattrandanzeigen);
    feld(w.heftrandlinks, global.heftrand);
    feld(w.layoutansicht, global.layoutansicht);
    feld(w.rasterabstandx, m.rasterabstandx);
    feld(w.rasterabstandy, m.rasterabstandy);
    feld(w.rasterwinkel, global.rasterwinkel);
    feld(w.rasterabsolut, m.rasterabsolut);
    feld(w.winkelraster, m.winkelraster);
    feld(w.winkelschritt, m.winkelschritt);
    feld(w.winkelrasterimmer, m.winkelrasterimmer);
    feld(w.laengenraster, m.laengenraster);
    feld(w.fangaktiv, m.fangaktiv);
    feld(w.fangenafap, m.fangenafap);
    feld(w.fangensfap, m.fangensfap);
    feld(w.fangensfsp, m.fangensfsp);
    // The record and the file know these six switches only as a1 to a6; what they control is
    // settled by this pairing. Reordering the targets would give switches already stored in users'
    // files another effect.
    feld(w.a1, global.auswahlaktivefolie);
    feld(w.a2, global.auswahlsichtbarefolien);
    feld(w.a3, global.auswahlsichtbareplanteile);
    feld(w.a4, global.anklickenaktivieren);
    feld(w.a5, global.auswahlbereichfrei);
    feld(w.a6, global.hilfsgeradennichtmarkieren);
    feld(w.editiertebemassunganzeigen, global.editiertebemassunganzeigen);
    feld(w.symbolesichtbar, global.symbolesichtbar);
    feld(w.platzhalter, global.textvariablenersetzen);
    feld(w.farbe, global.farbe);
    feld(w.zweitfarbe, global.zweitfarbe);
    feld(w.referenzpunktanzeigen, m.referenzpunktanzeigen);
}

} // namespace

void zeichenhilfenuebernehmen(const tzeichenhilfen &w)
{
    // The two sides of a pair may differ in type, so the value is cast to the type of its target.
    // decltype(ziel) is a reference type, and the reference has to be removed to obtain the plain
    // value type for the cast.
    zeichenhilfenfelder(w, [](const auto &wert, auto &ziel) {
        ziel = static_cast<std::remove_reference_t<decltype(ziel)>>(wert);
    });
    // Applied here on its own because the shared list would also capture it, while
    // zeichenhilfenerfassen has to hand back 0.
    zeichenhilfeneinstellungen.orthogonal = w.orthogonal;
    // The pick radius is a signed byte program-wide; a larger stored value is
    // cut to its largest value rather than turning negative.
    global.fangradius = static_cast<int8_t>(std::min<int>(w.fangradius, 127));
}

// Builds the record from the current program state with the same field list that applies it, ready
// for zeichenhilfenspeichern.
tzeichenhilfen zeichenhilfenerfassen()
{
    tzeichenhilfen w;
    zeichenhilfenfelder(w, [](auto &wert, const auto &quelle) {
        wert = static_cast<std::remove_reference_t<decltype(wert)>>(quelle);
    });
    // Orthogonal mode is left out of the capture, in line with the save, which writes false
    // whatever the record holds.
    w.orthogonal = 0;
    // The radius comes back as limited by zeichenhilfenuebernehmen: a stored 200 is applied as 127
    // and is captured as 127, so the next save replaces the 200 in the file.
    w.fangradius = static_cast<uint8_t>(global.fangradius);
    return w;
}

// Loads without a record in between, so the new values are in force as soon as the call returns.
bool darstellungladen()
{
    return einstellungenlesen([&](const IniDatei &ini) {
        auto &m = zeichenhilfeneinstellungen;
        // Each of the four colour choices has the items 0 to 3. A stored 4 gives that key's own
        // default, which is 0 for the crosshair and the reference point, 2 for the objects and 3
        // for the marking.
        m.fadenkreuzfarbe = auswahlindex(ini, darstellung, QStringLiteral("Fadenkreuz"), 0, 4);
        m.referenzpunktfarbe = auswahlindex(ini, darstellung, QStringLiteral("Referenzpunkt"), 0, 4);
        m.vorschaufarbe = auswahlindex(ini, darstellung, QStringLiteral("Objekte"), 2, 4);
        // The marking colour lives in global as a signed byte; the index is already limited to 0
        // to 3, so the cast cannot change it.
        global.markierungsfarbe = static_cast<int8_t>(auswahlindex(ini, darstellung, QStringLiteral("Markierung"), 3, 4));
        m.bildaufbauoptimiert = schalter(ini, darstellung, QStringLiteral("optimiert"), false);
    });
}

// Writes the indices as they are held. The range is tested on loading only, so an index outside 0
// to 3 would be stored and then replaced by its default at the next load.
bool darstellungspeichern()
{
    return einstellungenaendern([&](IniDatei &ini) {
        const auto &m = zeichenhilfeneinstellungen;
        ini.ganzzahlschreiben(darstellung, QStringLiteral("Fadenkreuz"), m.fadenkreuzfarbe);
        ini.ganzzahlschreiben(darstellung, QStringLiteral("Referenzpunkt"), m.referenzpunktfarbe);
        ini.ganzzahlschreiben(darstellung, QStringLiteral("Objekte"), m.vorschaufarbe);
        ini.ganzzahlschreiben(darstellung, QStringLiteral("Markierung"), global.markierungsfarbe);
        ini.schalterschreiben(darstellung, QStringLiteral("optimiert"), m.bildaufbauoptimiert);
    });
}

// All four parameters have the same type, so swapped arguments compile without a warning. The
// order is layers before plan parts, first for the screen and then for printing, and
// grauwertespeichern uses the same order. The body reads the plan parts first, so its sequence is
// no guide for the call.
bool grauwerteladen(uint8_t &foliengrau, uint8_t &planteilegrau, uint8_t &foliengraudruck,
                    uint8_t &planteilgraudruck)
{
    return einstellungenlesen([&](const IniDatei &ini) {
        planteilegrau = schalter(ini, grau, QStringLiteral("Planteile"), false);
        foliengrau = schalter(ini, grau, QStringLiteral("Folien"), false);
        planteilgraudruck = schalter(ini, grau, QStringLiteral("grauplanteildruck"), false);
        foliengraudruck = schalter(ini, grau, QStringLiteral("graufoliedruck"), false);
        auto &m = zeichenhilfeneinstellungen;
        // These four values belong to section "Hilfslinien" but are loaded together with the grey
        // switches and go to the model, not to the parameters. hilfslinienuebernehmen overwrites
        // the angle and the divider but leaves the two spacings alone, so a wrong call order would
        // show only in those two.
        m.hilfslinienabstand = textzahl(ini, hilfslinien, QStringLiteral("Abstand"), 1.0);
        m.konstruktionsabstand = textzahl(ini, hilfslinien, QStringLiteral("PAbstand"), 1.0);
        m.konstruktionswinkel = textzahl(ini, hilfslinien, QStringLiteral("kwinkel"), 45.0);
        m.konstruktionsteiler = textzahl(ini, hilfslinien, QStringLiteral("kteiler"), 50.0);
    });
}

// Writes the grey switches only. The four construction values that grauwerteladen also reads are
// saved by hilfslinienspeichern.
bool grauwertespeichern(uint8_t foliengrau, uint8_t planteilegrau, uint8_t foliengraudruck,
                        uint8_t planteilgraudruck)
{
    return einstellungenaendern([&](IniDatei &ini) {
        ini.schalterschreiben(grau, QStringLiteral("Planteile"), planteilegrau);
        ini.schalterschreiben(grau, QStringLiteral("Folien"), foliengrau);
        ini.schalterschreiben(grau, QStringLiteral("grauplanteildruck"), planteilgraudruck);
        ini.schalterschreiben(grau, QStringLiteral("graufoliedruck"), foliengraudruck);
    });
}

bool hilfslinienladen(thilfslinien &w)
{
    return einstellungenlesen([&](const IniDatei &ini) {
        // The style is taken into the record as stored, without a range test;
        // hilfslinienuebernehmen limits it when the record is applied.
        w.stil = ini.ganzzahllesen(hilfslinien, QStringLiteral("Art"), 5);
        w.verschiebbar = schalter(ini, hilfslinien, QStringLiteral("verschiebbar"), true);
        w.farbe = static_cast<uint32_t>(strengganzzahl(ini, hilfslinien, QStringLiteral("Farbe"), 0));
        w.teilung = textzahl(ini, hilfslinien, QStringLiteral("Teilung"), 50.0);
        w.winkel = textzahl(ini, hilfslinien, QStringLiteral("Winkel"), 45.0);
    });
}

// Writes the whole section from two sources: the first five keys from the record, the other four
// from the model.
bool hilfslinienspeichern(const thilfslinien &w)
{
    return einstellungenaendern([&](IniDatei &ini) {
        const auto &m = zeichenhilfeneinstellungen;
        ini.ganzzahlschreiben(hilfslinien, QStringLiteral("Art"), w.stil);
        ini.schalterschreiben(hilfslinien, QStringLiteral("verschiebbar"), w.verschiebbar);
        einstellungfarbeschreiben(ini, hilfslinien, QStringLiteral("Farbe"), w.farbe);
        ini.zahlschreiben(hilfslinien, QStringLiteral("Teilung"), w.teilung);
        ini.zahlschreiben(hilfslinien, QStringLiteral("Winkel"), w.winkel);
        // From here on the model is written, so grauwerteladen must have filled it before the
        // first save. If only hilfslinienuebernehmen had run, the angle and the divider stored by
        // the user would be replaced by 45 and 50.
        ini.zahlschreiben(hilfslinien, QStringLiteral("Abstand"), m.hilfslinienabstand);
        ini.zahlschreiben(hilfslinien, QStringLiteral("PAbstand"), m.konstruktionsabstand);
        ini.zahlschreiben(hilfslinien, QStringLiteral("kwinkel"), m.konstruktionswinkel);
        ini.zahlschreiben(hilfslinien, QStringLiteral("kteiler"), m.konstruktionsteiler);
    });
}

void hilfslinienuebernehmen(const thilfslinien &w)
{
    auto &m = zeichenhilfeneinstellungen;
    // Guide lines use the line styles 61 to 65; another stored style would
    // name a style that does not exist.
    global.hilfslinienstil = static_cast<uint16_t>(w.stil >= 1 && w.stil <= 5 ? w.stil : 5);
    m.hilfslinienverschiebbar = w.verschiebbar;
    m.hilfslinienfarbe = w.farbe;
    // Divider and angle are rounded to float here, although the record holds doubles. The defaults
    // 50 and 45 survive exactly, but 0.1 comes back from hilfslinienerfassen as about
    // 0.1000000015, so captured values should not be compared for equality with those loaded.
    m.hilfslinienteiler = static_cast<float>(w.teilung);
    m.hilfslinienwinkel = static_cast<float>(w.winkel);
    // The construction panel's own values follow from grauwerteladen.
    m.konstruktionswinkel = 45.0;
    // Both fixed values equal the defaults that grauwerteladen uses for "kwinkel" and "kteiler",
    // so the result is the same as with a file that lacks these keys.
    m.konstruktionsteiler = 50.0;
}

thilfslinien hilfslinienerfassen()
{
    const auto &m = zeichenhilfeneinstellungen;
    thilfslinien w;
    // Takes the style after the limit applied in hilfslinienuebernehmen: a stored 7 was turned
    // into 5 there, and 5 is what the next save writes.
    w.stil = global.hilfslinienstil;
    w.verschiebbar = m.hilfslinienverschiebbar;
    w.farbe = m.hilfslinienfarbe;
    w.teilung = m.hilfslinienteiler;
    w.winkel = m.hilfslinienwinkel;
    return w;
}

// Loads the lists one after the other, each with its own fallback. If an item of "Stift" does not
// convert, all pens go back to 1 while "Abstand" and the lists after it still take the values from
// the file.
bool mehrfachlinienladen()
{
    return einstellungenlesen([&](const IniDatei &ini) {
        auto &m = zeichenhilfeneinstellungen;
        // The small lambdas bring the different list readers to the one call form
        // mehrfachlisteladen expects: text, target span and count. Each names its element type,
        // which must match the array passed before it, or the call does not compile.
        mehrfachlisteladen(ini, QStringLiteral("darstellen"), QStringLiteral("1;1;1;1;1;1;"),
                           m.mehrfachliniendarstellen,
                           [](const QString &l, std::span<uint8_t> w, int n) { return schalterlesen(l, w, n); });
        mehrfachlisteladen(ini, QStringLiteral("Abstand"), QStringLiteral("0;50;100;150,200;250;300;"),
                           m.mehrfachlinienabstand,
                           [](const QString &l, std::span<double> w, int n) { return kommazahlenlesen(l, w, n); });
        mehrfachlisteladen(ini, QStringLiteral("Stift"), QStringLiteral("1;1;1;1;1;1;"), m.mehrfachlinienstift,
                           [](const QString &l, std::span<uint8_t> w, int n) { return bytewertelesen(l, w, n); });
        mehrfachlisteladen(ini, QStringLiteral("Stil"), QStringLiteral("1;1;2;3;4;5;"), m.mehrfachlinienstil,
                           [](const QString &l, std::span<uint8_t> w, int n) { return bytewertelesen(l, w, n); });
        mehrfachlisteladen(ini, QStringLiteral("Farbe"), QStringLiteral("0;0;0;0;0;0;"), m.mehrfachlinienfarbe,
                           [](const QString &l, std::span<uint32_t> w, int n) { return farblistelesen(l, w, n); });
        // "Flag" is kept in the file but has no use.
    });
}

bool clipboardmodusladen()
{
    return einstellungenlesen([&](const IniDatei &ini) {
        // There are three modes, 0 to 2; a stored 3 or a negative number gives 0.
        zeichenhilfeneinstellungen.clipboardexport =
            auswahlindex(ini, QStringLiteral("Clipboard"), QStringLiteral("Clipboardexport"), 0, 3);
    });
}

bool clipboardmodusspeichern()
{
    return einstellungenaendern([&](IniDatei &ini) {
        // Stores the plain index, the same form that clipboardmodusladen tests against its range.
        ini.ganzzahlschreiben(QStringLiteral("Clipboard"), QStringLiteral("Clipboardexport"),
                              zeichenhilfeneinstellungen.clipboardexport);
    });
}
