// The settings file: its path, the value encodings and the pen groups.
#include "files/einstellungsdatei.h"

#include <QFileInfo>
#include <algorithm>

#include "building/architektur.h"
#include "kernel/konstruktion/geometrie.h"
#include "kernel/speicher/global.h"
#include "platform/inidatei.h"
#include "platform/meldung.h"
#include "platform/ordner.h"
#include "platform/systemfarben.h"
#include "platform/zahlen.h"
#include "render/bogenmaler.h"
#include "platform/zustandsanmeldung.h"

// The shared state of the settings code: load errors, the flag for a reported save failure, button
// states and pen settings are all kept here.
TEinstellungsdatei einstellungsdatei;
// Must stay below einstellungsdatei: objects of one source file are initialised in the order of
// their definition, so the registration receives a finished object.
static const Zustandsanmeldung einstellungsdateianmeldung(einstellungsdatei);

// The position in this table is the button's index in sichtbarbuttons and the number in its key,
// so "Raster" at index 1 belongs to "Button1". Inserting or moving an entry would assign the
// states in existing files to other buttons, and the cases of sichtbarschalter follow the same
// order.
const std::array<Sichtbarbutton, sichtbarbuttonanzahl> sichtbarbuttontabelle = {{
    {"ToolButton10", "Randlineale"},
    {"ToolButton11", "Raster"},
    {"ToolButton12", "Hilfslinien sichtbar"},
    {"ToolButton14", "Flächen sichtbar"},
    {"ToolButton15", "Schraffuren sichtbar"},
    {"ToolButton16", "Text sichtbar"},
    {"ToolButton17", "Bemaßung sichtbar"},
    {"ToolButton18", "Grafiken sichtbar"},
    {"ToolButton19", "Stifteigenschaften sichtbar"},
    {"ToolButton152", "Verläufe sichtbar"},
    {"ToolButton178", "Texturen sichtbar"},
    {"ToolButton84", "Symbole sichtbar"},
    {"ToolButton34", "Editierte Bemaßung"},
    {"ToolButton73", "Markerpunkte sichtbar"},
    {"ToolButton209", "Linienstile sichtbar"},
}};

namespace {

// Pens 1..24 are user settings; the file holds pens 0..24.
constexpr int letzterstift = 24;

// This section holds the pen colours and "Normbreite" as well as the widths; the pens chosen for
// each purpose are in "Stifte".
const QString stiftbreitensektion = QStringLiteral("Stiftbreiten");
const QString stiftesektion = QStringLiteral("Stifte");

// A user name must not carry path separators into the file name.
QString dateinamensicher(QString name)
{
    name.replace(QLatin1Char('/'), QLatin1Char('_'));
    name.replace(QLatin1Char('\\'), QLatin1Char('_'));
    // These two names contain no separator but mean folders. Each character is replaced, so ".."
    // becomes "__".
    if (name == QLatin1String(".") || name == QLatin1String(".."))
        name.fill(QLatin1Char('_'));
    return name;
}

// The number is appended without padding: "StiftFarbe" and 7 give "StiftFarbe7".
QString stiftschluessel(const char *art, int stift)
{
    return QLatin1String(art) + QString::number(stift);
}

} // namespace

// --- Paths ---

QString inipfadermitteln()
{
    // An empty folder gives an empty path, which callers have to treat as no settings file.
    // Otherwise the cleaned user name becomes part of the file name: the user "a/b" gets a name
    // ending in "_a_b.ini", and an empty user name gets the file without a suffix.
    const QString ordner = konfigurationsordner();
    if (ordner.isEmpty())
        return QString();
    const QString name = dateinamensicher(benutzernamelesen());
    if (name.isEmpty())
        return ordner + QStringLiteral("/zeravin.ini");
    return ordner + QStringLiteral("/zeravin_") + name + QStringLiteral(".ini");
}

QString registrierungspfad()
{
    const QString ordner = konfigurationsordner();
    if (ordner.isEmpty())
        return QString();
    return ordner + QStringLiteral("/zeravin_registry.ini");
}

// Looks for "-i" in either case and takes the parameter after it as the configuration folder. When
// it occurs more than once the last one counts, and as the last parameter it yields an empty
// folder. Without "-i" the setter is not called and the folder stays as it was.
void befehlszeileauswerten(const QStringList &parameter)
{
    bool gefunden = false;
    QString ordner;
    for (qsizetype i = 0; i < parameter.size(); ++i) {
        if (parameter[i].toLower() != QLatin1String("-i"))
            continue;
        gefunden = true;
        ordner = i + 1 < parameter.size() ? parameter[i + 1] : QString();
    }
    if (gefunden)
        konfigurationsordnersetzen(ordner);
}

QString benutzernamelesen()
{
    return benutzername();
}

// -1 stands for an empty name or a missing file, which keeps it apart from an empty file with size
// 0. Something that exists but is no regular file, such as a folder, also gives 0.
int64_t dateigroesseermitteln(const QString &dateiname)
{
    if (dateiname.isEmpty())
        return -1;
    const QFileInfo info(dateiname);
    if (!info.exists())
        return -1;
    return info.isFile() ? static_cast<int64_t>(info.size()) : 0;
}

// --- Value encodings ---

void einstellungsfehlervermerken(const QString &sektion, const QString &schluessel)
{
    einstellungsdatei.ladefehler = true;
    einstellungsdatei.fehlerschluessel << sektion + QLatin1Char('/') + schluessel;
}

int32_t einstellungganzzahllesen(const IniDatei &ini, const QString &sektion, const QString &schluessel,
                                 int32_t vorgabe)
{
    return ini.ganzzahllesen(sektion, schluessel, vorgabe);
}

// Unlike einstellungganzzahllesen this reads the entry as text and converts it here, so text that
// is no number is noted in fehlerschluessel before the default is used. The default is text as
// well and must itself be a valid number.
int32_t einstellungstrengganzzahllesen(const IniDatei &ini, const QString &sektion,
                                       const QString &schluessel, const QString &vorgabe)
{
    int32_t wert = 0;
    if (textzuganzzahlversuchen(ini.textlesen(sektion, schluessel, vorgabe), wert))
        return wert;
    einstellungsfehlervermerken(sektion, schluessel);
    textzuganzzahlversuchen(vorgabe, wert);
    return wert;
}

// The default is passed as text so that it takes the same conversion as a stored value. An
// unreadable entry is noted and the default converted instead; 0.0 remains only when the default
// is unreadable too. No conversion error leaves this function.
double einstellungzahllesen(const IniDatei &ini, const QString &sektion, const QString &schluessel,
                            const QString &vorgabe)
{
    try {
        return dezimaltextlesen(ini.textlesen(sektion, schluessel, vorgabe));
    } catch (const Konvertierungsfehler &) {
        einstellungsfehlervermerken(sektion, schluessel);
    }
    try {
        return dezimaltextlesen(vorgabe);
    } catch (const Konvertierungsfehler &) {
        return 0.0;
    }
}

bool einstellungschalterlesen(const IniDatei &ini, const QString &sektion, const QString &schluessel,
                              bool vorgabe)
{
    return ini.schalterlesen(sektion, schluessel, vorgabe);
}

uint32_t einstellungfarbelesen(const IniDatei &ini, const QString &sektion, const QString &schluessel,
                               uint32_t vorgabe)
{
    // Colours are unsigned but go through the signed reader. A default above 2147483647 becomes
    // negative on the way in, and the outer cast restores the same bits.
    return static_cast<uint32_t>(ini.ganzzahllesen(sektion, schluessel, static_cast<int32_t>(vorgabe)));
}

void einstellungzahlschreiben(IniDatei &ini, const QString &sektion, const QString &schluessel, double wert)
{
    ini.textschreiben(sektion, schluessel, zahlzutext(wert));
}

void einstellungfarbeschreiben(IniDatei &ini, const QString &sektion, const QString &schluessel,
                               uint32_t farbe)
{
    // The colour passes through farbeinrgb before it is written, so the file holds that result and
    // not necessarily the value in memory.
    ini.textschreiben(sektion, schluessel, QString::number(farbeinrgb(farbe)));
}

// The result tells of each failure, but the message appears only for the first one while
// speicherfehlergemeldet is set. einstellungenbeendenspeichern clears the flag so that the save at
// exit can report again.
bool einstellungenspeichern(IniDatei &ini)
{
    if (ini.speichern())
        return true;
    if (!einstellungsdatei.speicherfehlergemeldet) {
        einstellungsdatei.speicherfehlergemeldet = true;
        meldungzeigen(QStringLiteral("Die Einstellungen konnten nicht gespeichert werden: ") + ini.dateiname(),
                      Meldungsart::Fehler);
    }
    return false;
}

// --- The pen groups ---

bool stifteladen(std::span<double> breiten, std::span<uint32_t> farben, uint8_t &normstifte)
{
    return einstellungenlesen([&](const IniDatei &ini) {
        const QString &sb = stiftbreitensektion;

        normstifte = einstellungschalterlesen(ini, sb, QStringLiteral("Normbreite"), true) ? 1 : 0;
        // Pen 0 has the fixed width 0. stiftbreitenspeichern writes a "StiftBreite0", but it is
        // not read back.
        if (!breiten.empty())
            breiten[0] = 0.0;
        // The widths start at pen 1, hence the index stift - 1: pen 4 gets 0.5 and pen 8 gets 2.0.
        // The colours below start at pen 0 and are indexed directly.
        static const double breitenvorgabe[] = {0.18, 0.25, 0.35, 0.5, 0.7, 1.0, 1.4, 2.0};
        for (int stift = 1; stift <= 8; ++stift)
            if (static_cast<std::size_t>(stift) < breiten.size())
                breiten[stift] = einstellungzahllesen(ini, sb, stiftschluessel("StiftBreite", stift),
                                                      zahlzutext(breitenvorgabe[stift - 1]));
        static const uint32_t farbvorgabe[] = {8421504, 33023, 0, 65535, 255, 16711680, 16711935, 16776960, 65280};
        for (int stift = 0; stift <= 8; ++stift)
            if (static_cast<std::size_t>(stift) < farben.size())
                farben[stift] = einstellungfarbelesen(ini, sb, stiftschluessel("StiftFarbe", stift), farbvorgabe[stift]);
        // Pens 9 to 24 share one default width and one default colour. Their colours use the
        // strict reader, so an unreadable "StiftFarbe12" is noted as a load error and replaced by
        // the default.
        for (int stift = 9; stift <= letzterstift; ++stift) {
            if (static_cast<std::size_t>(stift) < breiten.size())
                breiten[stift] = einstellungzahllesen(ini, sb, stiftschluessel("StiftBreite", stift), QStringLiteral("1.0"));
            if (static_cast<std::size_t>(stift) < farben.size())
                farben[stift] = static_cast<uint32_t>(einstellungstrengganzzahllesen(
                    ini, sb, stiftschluessel("StiftFarbe", stift), QStringLiteral("8421504")));
        }

        auto &s = einstellungsdatei.stifteinstellungen;
        const QString &st = stiftesektion;
        // QLatin1String takes the key byte by byte, so this helper and the next suit plain ASCII
        // keys only. The keys with umlauts, such as "Brüstungsstift", are therefore read
        // separately through QStringLiteral; passed in here they would name a different key.
        auto stiftlesen = [&](const char *schluessel, int32_t vorgabe) {
            return static_cast<uint8_t>(einstellungganzzahllesen(ini, st, QLatin1String(schluessel), vorgabe));
        };
        // Styles are kept in 16 bits and signed, unlike the pens, which are unsigned bytes.
        auto stillesen = [&](const char *schluessel, int32_t vorgabe) {
            return static_cast<int16_t>(einstellungganzzahllesen(ini, st, QLatin1String(schluessel), vorgabe));
        };
        // The value passes through an unsigned byte, matching the cast in stiftespeichern: a pen
        // of -1 is written as 255 and becomes -1 again here.
        global.stift = static_cast<int8_t>(stiftlesen("Zeichenstift", 3));
        TArchitektur &a = architektur;
        a.wandstift = stiftlesen("Wandstift", 3);
        a.tuerstift = stiftlesen("Tuerstift", 3);
        a.fensterstift = stiftlesen("Fensterstift", 3);
        s.freihandstift = stiftlesen("Freihandstift", 5);
        s.freihandglaetten = einstellungschalterlesen(ini, st, QStringLiteral("Freihandglätten"), false) ? 1 : 0;
        a.nischenstift = stiftlesen("Nischenstift", 3);
        a.daemmungstift = stiftlesen("Daemmungstift", 3);
        // The factor has a section of its own, "Daemmung", while the pen for it is in "Stifte".
        a.daemmungfaktor = einstellungzahllesen(ini, QStringLiteral("Daemmung"), QStringLiteral("Faktor"),
                                                QStringLiteral("1"));
        a.nischenstil = stillesen("Nischenstil", 1);
        a.wandstil = stillesen("Wandstil", 1);
        a.bruestungsstift = static_cast<uint8_t>(
            einstellungganzzahllesen(ini, st, QStringLiteral("Brüstungsstift"), 3));
        a.tuerbogenstift = static_cast<uint8_t>(
            einstellungganzzahllesen(ini, st, QStringLiteral("Türbogenstift"), 0));
        s.hinweisstil = stillesen("Hinweisstil", 0);
        s.hinweisstift = stiftlesen("Hinweisstift", 3);
        s.hinweispfeil = stiftlesen("Hinweispfeil", 4);
        a.tuerstil = stillesen("Tuerstil", 1);
        a.fensterstil = stillesen("Fensterstil", 1);
        a.mauerhintergrundfarbe = einstellungfarbelesen(ini, st, QStringLiteral("Hintergrundfarbe"), 16776960);
        a.mauerhintergrund = einstellungschalterlesen(ini, st, QStringLiteral("Hintergrund"), false) ? 1 : 0;
        bogenmaler.mittelpunktmarkierung = static_cast<uint8_t>(
            einstellungganzzahllesen(ini, QStringLiteral("Kreise"), QStringLiteral("Mittelpunkte"), 0));
        global.randanzeigen = einstellungschalterlesen(ini, QStringLiteral("Rand"), QStringLiteral("sichtbar"), false) ? 1 : 0;
        s.mbaimportdialog =
            einstellungschalterlesen(ini, QStringLiteral("Importdialog"), QStringLiteral("sichtbar"), true) ? 1 : 0;
        // The track bars keep their position within -2 .. 2.
        s.markergroesse = static_cast<int8_t>(std::clamp(
            einstellungganzzahllesen(ini, QStringLiteral("Marker"), QStringLiteral("Groesse"), 0), -2, 2));
        global.markerbildindex = static_cast<int16_t>(
            einstellungganzzahllesen(ini, QStringLiteral("Marker"), QStringLiteral("Typ"), 31));
        // The limit is applied before narrowing to 8 bits. With 200 in the file the result is 2;
        // narrowed first, it would be -56 and end at -2.
        s.hilfsmarkergroesse = static_cast<int8_t>(std::clamp(
            einstellungganzzahllesen(ini, QStringLiteral("Hilfsmarker"), QStringLiteral("Groesse"), 0), -2, 2));
        global.hilfsmarkerbildindex = static_cast<int16_t>(
            einstellungganzzahllesen(ini, QStringLiteral("Hilfsmarker"), QStringLiteral("Typ"), 13));
        s.ansichtfest = einstellungschalterlesen(ini, QStringLiteral("Ansicht"), QStringLiteral("fest"), false) ? 1 : 0;
    });
}

bool stifteladen()
{
    // obergrenze is the highest index, so the number of elements is one more: an upper bound of 24
    // makes a span of 25.
    return stifteladen(std::span<double>(global.stiftbreiten.data(), global.stiftbreiten.obergrenze() + 1),
                       std::span<uint32_t>(global.stiftfarben.data(), global.stiftfarben.obergrenze() + 1),
                       global.normstifte);
}

// Writes all pens from 0 to 24 whatever the length of the spans. For a pen beyond the end the
// width is 0.0 and the colour starts from 0, so a short span replaces the stored values of the
// later pens.
bool stiftbreitenspeichern(std::span<const double> breiten, std::span<const uint32_t> farben, uint8_t normstifte)
{
    return einstellungenaendern([&](IniDatei &ini) {
        const QString &sb = stiftbreitensektion;
        ini.schalterschreiben(sb, QStringLiteral("Normbreite"), normstifte != 0);
        for (int stift = 0; stift <= letzterstift; ++stift) {
            const auto i = static_cast<std::size_t>(stift);
            einstellungzahlschreiben(ini, sb, stiftschluessel("StiftBreite", stift), i < breiten.size() ? breiten[i] : 0.0);
            einstellungfarbeschreiben(ini, sb, stiftschluessel("StiftFarbe", stift), i < farben.size() ? farben[i] : 0);
        }
    });
}

bool stiftbreitenspeichern()
{
    return stiftbreitenspeichern(
        std::span<const double>(global.stiftbreiten.data(), global.stiftbreiten.obergrenze() + 1),
        std::span<const uint32_t>(global.stiftfarben.data(), global.stiftfarben.obergrenze() + 1),
        global.normstifte);
}

// Writes the button states and the counterpart of the second half of stifteladen; widths and
// colours are left to stiftbreitenspeichern. Sections and keys must match those in stifteladen
// exactly, otherwise a setting falls back to its default at the next start.
bool stiftespeichern(const QString &sektion, std::span<const uint8_t> buttons)
{
    return einstellungenaendern([&](IniDatei &ini) {
        for (std::size_t i = 0; i < buttons.size(); ++i)
            ini.schalterschreiben(sektion, QStringLiteral("Button") + QString::number(i), buttons[i] != 0);

        const auto &s = einstellungsdatei.stifteinstellungen;
        const QString &st = stiftesektion;
        // The keys are converted from UTF-8 here, so those with umlauts can go through the same
        // helper, unlike in stifteladen.
        auto zahl = [&](const QString &sektion_, const char *schluessel, int32_t wert) {
            ini.ganzzahlschreiben(sektion_, QString::fromUtf8(schluessel), wert);
        };
        // Through the unsigned byte a negative pen is written as a value from 128 to 255, so no
        // minus sign gets into the file.
        zahl(st, "Zeichenstift", static_cast<uint8_t>(global.stift));
        zahl(st, "Freihandstift", s.freihandstift);
        ini.schalterschreiben(st, QStringLiteral("Freihandglätten"), s.freihandglaetten != 0);
        const TArchitektur &a = architektur;
        zahl(st, "Wandstift", a.wandstift);
        zahl(st, "Wandstil", a.wandstil);
        zahl(st, "Tuerstift", a.tuerstift);
        zahl(st, "Fensterstift", a.fensterstift);
        zahl(st, "Nischenstift", a.nischenstift);
        zahl(st, "Daemmungstift", a.daemmungstift);
        einstellungzahlschreiben(ini, QStringLiteral("Daemmung"), QStringLiteral("Faktor"), a.daemmungfaktor);
        zahl(st, "Nischenstil", a.nischenstil);
        zahl(st, "Brüstungsstift", a.bruestungsstift);
        zahl(st, "Türbogenstift", a.tuerbogenstift);
        zahl(st, "Hinweisstift", s.hinweisstift);
        zahl(st, "Hinweisstil", s.hinweisstil);
        zahl(st, "Hinweispfeil", s.hinweispfeil);
        zahl(st, "Wandstil", a.wandstil);
        zahl(st, "Nischenstil", a.nischenstil);
        zahl(st, "Tuerstil", a.tuerstil);
        zahl(st, "Fensterstil", a.fensterstil);
        einstellungfarbeschreiben(ini, st, QStringLiteral("Hintergrundfarbe"), a.mauerhintergrundfarbe);
        ini.schalterschreiben(st, QStringLiteral("Hintergrund"), a.mauerhintergrund != 0);
        zahl(QStringLiteral("Kreise"), "Mittelpunkte", bogenmaler.mittelpunktmarkierung);
        ini.schalterschreiben(QStringLiteral("Rand"), QStringLiteral("sichtbar"), global.randanzeigen != 0);
        ini.schalterschreiben(QStringLiteral("Importdialog"), QStringLiteral("sichtbar"), s.mbaimportdialog != 0);
        zahl(QStringLiteral("Marker"), "Groesse", s.markergroesse);
        zahl(QStringLiteral("Marker"), "Typ", global.markerbildindex);
        zahl(QStringLiteral("Hilfsmarker"), "Groesse", s.hilfsmarkergroesse);
        zahl(QStringLiteral("Hilfsmarker"), "Typ", global.hilfsmarkerbildindex);
        ini.schalterschreiben(QStringLiteral("Ansicht"), QStringLiteral("fest"), s.ansichtfest != 0);
    });
}

bool stiftespeichern()
{
    // The array is written as it stands; whoever changed display switches has to call
    // sichtbarbuttonserfassen first.
    return stiftespeichern(QStringLiteral("SichtbarButtons"), einstellungsdatei.sichtbarbuttons);
}

bool buttonzustaendeladen(const QString &sektion, std::span<uint8_t> buttons)
{
    return einstellungenlesen([&](const IniDatei &ini) {
        // A button without an entry counts as pressed, so with a new settings file everything is
        // visible. The length of the span decides how many keys are read.
        for (std::size_t i = 0; i < buttons.size(); ++i)
            buttons[i] = einstellungschalterlesen(ini, sektion, QStringLiteral("Button") + QString::number(i), true) ? 1 : 0;
    });
}

bool buttonzustaendeladen()
{
    // The section must be the one stiftespeichern writes. This fills the button states only; the
    // display switches follow when fensterbuttonsladen calls sichtbarbuttonsuebernehmen.
    return buttonzustaendeladen(QStringLiteral("SichtbarButtons"), einstellungsdatei.sichtbarbuttons);
}
