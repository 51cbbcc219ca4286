/*
 * Reads and writes the per-user values through IniDatei, under section names that
 * registrierungssektion builds. The hatch number also lives in global.schraffurkennzahl, which
 * schraffurkennzahlermitteln fills, drawing and storing a new number where needed. Window
 * placements share one pair of helpers for their four common keys, and the public functions add
 * Visible or Maximal themselves. Without a settings folder the hatch functions throw, while
 * fensterplatzierungenschreiben returns false.
 */
#include "files/registrierung.h"

#include <QRandomGenerator>
#include <algorithm>

#include "files/einstellungsdatei.h"
#include "kernel/speicher/global.h"
#include "platform/inidatei.h"

namespace {

const QString programmschluessel = QStringLiteral("Zeravin");
const QString sektionfenster = QStringLiteral("Fenster");

// Opens the registry file; no folder for it is a failed access.
QString registrierungsdatei()
{
    // Only the path is returned; the hatch functions each build their own IniDatei from it.
    const QString pfad = registrierungspfad();
    if (pfad.isEmpty())
        throw Registrierungsfehler("Der Ordner der Einstellungen ist nicht verfügbar.");
    return pfad;
}

// A whole number stored as text, or the default when none or no number is stored.
int32_t platzierungswert(const IniDatei &ini, const QString &sektion, const QString &schluessel, int32_t vorgabe)
{
    bool ok = false;
    // An empty text, "12.5" or a number beyond 32 bits leaves ok false, so the default is used;
    // blanks around a number do no harm.
    const int32_t wert = ini.textlesen(sektion, schluessel, QString()).trimmed().toInt(&ok);
    return ok ? wert : vorgabe;
}

// Left, Top, Width and Height of a section, the values of 'vorgabe' where none is stored.
TFensterplatzierung platzierunglesen(const IniDatei &ini, const QString &sektion, TFensterplatzierung p)
{
    // p arrives as a copy of the defaults, so each field serves as its own fallback and the two
    // flags pass through unchanged.
    p.links = platzierungswert(ini, sektion, QStringLiteral("Left"), p.links);
    p.oben = platzierungswert(ini, sektion, QStringLiteral("Top"), p.oben);
    p.breite = platzierungswert(ini, sektion, QStringLiteral("Width"), p.breite);
    p.hoehe = platzierungswert(ini, sektion, QStringLiteral("Height"), p.hoehe);
    return p;
}

void platzierungschreiben(IniDatei &ini, const QString &sektion, const TFensterplatzierung &p)
{
    ini.textschreiben(sektion, QStringLiteral("Left"), QString::number(p.links));
    ini.textschreiben(sektion, QStringLiteral("Top"), QString::number(p.oben));
    ini.textschreiben(sektion, QStringLiteral("Width"), QString::number(p.breite));
    ini.textschreiben(sektion, QStringLiteral("Height"), QString::number(p.hoehe));
}

} // namespace

// Readers and writers both have to build the name here, or they would address different sections.
QString registrierungssektion(const QString &sektion)
{
    return programmschluessel + QLatin1Char('\\') + sektion;
}

void schraffurkennzahlermitteln()
{
    IniDatei ini(registrierungsdatei());
    const QString sektion = registrierungssektion(QStringLiteral("Schraffur"));
    const QString schluessel = QStringLiteral("Kennzahl");
    // The default doubles as the mark for "nothing stored", so a missing key and a stored "999999"
    // take the same path below.
    const QString gespeichert = ini.textlesen(sektion, schluessel, QStringLiteral("999999"));
    bool ganzzahl = false;
    const qint64 wert = gespeichert.trimmed().toLongLong(&ganzzahl);
    if (!ganzzahl) {
        // The text is kept before the throw, so a caller that catches the error still finds it in
        // global.
        global.schraffurkennzahl = gespeichert;
        throw Registrierungsfehler("Die gespeicherte Schraffurkennzahl ist keine ganze Zahl.");
    }
    // The mark is compared as text and the limit as a number: "12345678" is kept as it stands,
    // "100000000" is replaced.
    if (gespeichert != QLatin1String("999999") && wert <= 99999999) {
        global.schraffurkennzahl = gespeichert;
        return;
    }
    // bounded() excludes its limit, so the largest result is 10000000 + 88888887 = 98888887, still
    // eight digits.
    const quint32 neu = 10000000u + QRandomGenerator::global()->bounded(88888888u);
    // Set before the write, so the new number is in use for this run even when storing it fails
    // and throws.
    global.schraffurkennzahl = QString::number(neu);
    ini.textschreiben(sektion, schluessel, global.schraffurkennzahl);
    if (!ini.speichern())
        throw Registrierungsfehler("Die Schraffurkennzahl konnte nicht gespeichert werden.");
}

bool schraffurkennzahlschreiben(const QString &kennzahl)
{
    // A missing folder throws here; only a failed write is reported by the result.
    // global.schraffurkennzahl is not touched.
    IniDatei ini(registrierungsdatei());
    ini.textschreiben(registrierungssektion(QStringLiteral("Schraffur")), QStringLiteral("Kennzahl"), kennzahl);
    return ini.speichern();
}

TFensterplatzierung hauptfensterplatzierunglesen(int32_t bildschirmbreite, int32_t bildschirmhoehe,
                                                 int32_t taskleistenhoehe)
{
    // A screen height of 1080 with a task bar of 40 gives 1040, which is both the default height
    // and the upper limit for a stored one.
    const int32_t hoehemaximal = bildschirmhoehe - taskleistenhoehe;
    const IniDatei ini(registrierungspfad());
    const QString sektion = registrierungssektion(sektionfenster);
    TFensterplatzierung p = platzierunglesen(ini, sektion, {0, 0, bildschirmbreite, hoehemaximal, false, false});
    p.maximal = ini.schalterlesen(sektion, QStringLiteral("Maximal"), false);
    p.breite = std::min(p.breite, bildschirmbreite);
    p.hoehe = std::min(p.hoehe, hoehemaximal);
    // Each value is limited on its own: a stored Left of -8 becomes 0 and the width stays as read.
    p.links = std::max(p.links, 0);
    p.oben = std::max(p.oben, 0);
    return p;
}

TFensterplatzierung managerplatzierunglesen(const QString &sektion, const TFensterplatzierung &vorgabe)
{
    const IniDatei ini(registrierungspfad());
    const QString s = registrierungssektion(sektion);
    TFensterplatzierung p = platzierunglesen(ini, s, vorgabe);
    // Visible is read separately because the shared helper knows only the four numbers.
    p.sichtbar = ini.schalterlesen(s, QStringLiteral("Visible"), vorgabe.sichtbar);
    return p;
}

bool fensterplatzierungenschreiben(const TFensterplatzierung *ebenenmanager,
                                   const TFensterplatzierung *projektmanager,
                                   const TFensterplatzierung &hauptfenster)
{
    const QString pfad = registrierungspfad();
    if (pfad.isEmpty())
        return false;
    IniDatei ini(pfad);
    // Changes go into the one ini object only; the file is written once, after all sections are
    // set.
    const auto manager = [&](const QString &name, const TFensterplatzierung *p) {
        if (!p)
            return;
        const QString sektion = registrierungssektion(name);
        platzierungschreiben(ini, sektion, *p);
        ini.schalterschreiben(sektion, QStringLiteral("Visible"), p->sichtbar);
    };
    manager(QStringLiteral("Ebenenmanager"), ebenenmanager);
    manager(QStringLiteral("projektmanager"), projektmanager);
    const QString sektion = registrierungssektion(sektionfenster);
    platzierungschreiben(ini, sektion, hauptfenster);
    ini.schalterschreiben(sektion, QStringLiteral("Maximal"), hauptfenster.maximal);
    return einstellungenspeichern(ini);
}
